#include <QImage>

#include "platform/canvas.h"
#include "platform/colours.h"
#include "tests/support/testlauf.h"

TEST(Canvas, LineLeavesOutItsEndPixel) {
  QImage image(20, 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  Canvas canvas(&image);
  canvas.line(2, 5, 10, 5);
  EXPECT_EQ(canvas.pixel(2, 5), colours::black);
  EXPECT_EQ(canvas.pixel(9, 5), colours::black);
  EXPECT_EQ(canvas.pixel(10, 5), colours::white);
}
