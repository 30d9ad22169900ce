// Mouse events go through the window, as a real pointer's do: the window picks the control
// beneath the pointer (passing over controls that take no mouse input) and a press
// captures the mouse.
#define QTEST_QPA_MOUSE_HANDLING

#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>
#include <QApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QtMath>
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "platform/application.h"
#include "platform/boxes.h"
#include "platform/canvas.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/errors.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/guard.h"
#include "platform/help.h"
#include "platform/keycursor.h"
#include "platform/seams.h"

namespace {

// A white image in a format without alpha, so a pixel read back compares as an opaque colour; the
// 40 by 40 default is the size that the counts such as 40 * 40 in the canvas checks rely on.
QImage weissesBild(int breite = 40, int hoehe = 40) {
  QImage bild(breite, hoehe, QImage::Format_RGB32);
  bild.fill(Qt::white);
  return bild;
}

// Visits every pixel, row by row, and keeps the places whose colour equals the given one exactly.
// A set makes comparisons with expected places independent of order, and its size is the number of
// such pixels.
std::set<std::pair<int, int>> pixelDerFarbe(const QImage& bild, const QColor& farbe) {
  std::set<std::pair<int, int>> gefunden;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x)
      if (QColor(bild.pixel(x, y)) == farbe) gefunden.insert({x, y});
  return gefunden;
}

// The smallest rectangle around all pixels of the colour.
QRect umriss(const QImage& bild, const QColor& farbe) {
  // The empty QRect joined with a one-pixel rectangle gives that rectangle, so a colour that is
  // not there leaves r empty. Pixels at (5,5) and (15,15) give QRect(5, 5, 11, 11), because both
  // ends count.
  QRect r;
  for (const auto& [x, y] : pixelDerFarbe(bild, farbe)) r |= QRect(x, y, 1, 1);
  return r;
}

// grab() paints the widget with its child controls, so the result is what the window shows, not
// what a canvas holds underneath.
QImage bildVon(QWidget* widget) {
  return widget->grab().toImage();
}

// Reads one pixel as a QColor, for comparison with the named colours.
QColor pixelIn(const QImage& bild, int x, int y) {
  return QColor(bild.pixel(x, y));
}

// Test mode, no boxes recorded yet; every window made here is deleted after the test.
class Plattform : public ::testing::Test {
 protected:
  // Test mode records message boxes and errors instead of showing them, and clearing them first
  // makes each test start with no recorded messages or errors.
  void SetUp() override {
    seams::setTestMode(true);
    seams::clearBoxes();
  }
  // The forms go first. The controls that the tests create with new under a form are never deleted
  // anywhere else, so they depend on going with their form.
  void TearDown() override {
    fenster_.clear();
    seams::clearBoxes();
  }

  // A dialog of the given client size; without a size, a window with a sizeable border.
  Form* neuesFenster(int breite = 200, int hoehe = 150) {
    fenster_.push_back(std::make_unique<Form>());
    Form* form = fenster_.back().get();
    if (breite > 0) form->setDialogClientSize(breite, hoehe);
    return form;
  }

 private:
  // Each form is owned through its own unique_ptr, so the pointers already handed out stay valid
  // when the vector grows.
  std::vector<std::unique_ptr<Form>> fenster_;
};

}  // namespace

// ---------------------------------------------------------------- canvas

struct Linie {
  // The name also names the test case through the lambda at the instantiation, so it may hold only
  // letters, digits and underscores.
  const char* name;
  QPoint von, bis;
};

class CanvasLinie : public ::testing::TestWithParam<Linie> {};

// Every line has exactly one pixel per step along its longer axis, starts on its first
// point, never reaches its second and stays within the box of both.
TEST_P(CanvasLinie, LeavesOutItsEndPixel) {
  // Each case draws one line onto a fresh white image and checks the whole set of black pixels
  // against the line's end points.
  const Linie linie = GetParam();
  QImage bild = weissesBild();
  Canvas canvas(&bild);
  canvas.line(linie.von.x(), linie.von.y(), linie.bis.x(), linie.bis.y());

  const auto schwarz = pixelDerFarbe(bild, colours::black);
  // The step count is the longer axis: "steil" from (3,2) to (6,14) has 3 across and 12 down, so
  // 12 pixels.
  const int schritte =
      std::max(std::abs(linie.bis.x() - linie.von.x()), std::abs(linie.bis.y() - linie.von.y()));
  // Equal to the step count means one pixel for each step, with no doubled or missing steps; the
  // second point is not among them.
  EXPECT_EQ(int(schwarz.size()), schritte);
  EXPECT_TRUE(schwarz.count({linie.von.x(), linie.von.y()}));
  EXPECT_FALSE(schwarz.count({linie.bis.x(), linie.bis.y()}));
  // The box has both points as corners, so a pixel that steps past either end fails the check
  // below.
  const QRect box(
      QPoint(std::min(linie.von.x(), linie.bis.x()), std::min(linie.von.y(), linie.bis.y())),
      QPoint(std::max(linie.von.x(), linie.bis.x()), std::max(linie.von.y(), linie.bis.y())));
  for (const auto& [x, y] : schwarz) EXPECT_TRUE(box.contains(x, y)) << x << "," << y;
  // The pen stands on the second point even though that pixel was not set, so a following lineTo
  // sets it as its own first pixel.
  EXPECT_EQ(canvas.penPos(), linie.bis);
}

// The cases cover all four axis directions, both diagonal directions, and one steep and one flat
// slope.
INSTANTIATE_TEST_SUITE_P(
    Richtungen, CanvasLinie,
    ::testing::Values(Linie{"rechts", {2, 5}, {10, 5}}, Linie{"links", {30, 7}, {21, 7}},
                      Linie{"runter", {5, 2}, {5, 12}}, Linie{"hoch", {6, 30}, {6, 20}},
                      Linie{"diagonal", {2, 2}, {8, 8}},
                      Linie{"diagonal_zurueck", {30, 30}, {24, 24}},
                      Linie{"steil", {3, 2}, {6, 14}}, Linie{"flach", {1, 20}, {25, 26}}),
    [](const auto& info) { return std::string(info.param.name); });

// The diagonal sets (2,2) to (7,7), which is six pixels, and leaves (8,8) out. The vertical line
// sets (10,3) to (10,5) and leaves (10,6) out.
TEST(Canvas, LineHitsTheExpectedPixels) {
  QImage bild = weissesBild();
  Canvas canvas(&bild);
  canvas.line(2, 2, 8, 8);
  canvas.line(10, 3, 10, 6);
  const std::set<std::pair<int, int>> erwartet{{2, 2}, {3, 3},  {4, 4},  {5, 5}, {6, 6},
                                               {7, 7}, {10, 3}, {10, 4}, {10, 5}};
  EXPECT_EQ(pixelDerFarbe(bild, colours::black), erwartet);
}

// Four sides of 10 steps give 40 pixels. Each side leaves out its end pixel, and the next side
// starts there, so every corner is set once. The last side closes on (5,5), which the first side
// already set. Lines only outline, so (10,10) stays white.
TEST(Canvas, JoinedLinesSetEveryCornerOnce) {
  QImage bild = weissesBild();
  Canvas canvas(&bild);
  canvas.setPenColor(colours::red);
  canvas.moveTo(5, 5);
  canvas.lineTo(15, 5);
  canvas.lineTo(15, 15);
  canvas.lineTo(5, 15);
  canvas.lineTo(5, 5);
  EXPECT_EQ(pixelDerFarbe(bild, colours::red).size(), 40u);
  EXPECT_EQ(canvas.pixel(15, 5), colours::red);
  EXPECT_EQ(canvas.pixel(15, 15), colours::red);
  EXPECT_EQ(canvas.pixel(10, 10), colours::white);
}

// The polyline starts at its own first point, not at the pen at (1,1). It gives 8 pixels from
// (2,2) to (10,2) and 8 more down to (10,9), which is 16. Its last point (10,10) is not set, and
// unlike lineTo the pen does not move.
TEST(Canvas, PolylineLeavesOutItsLastPointAndKeepsThePen) {
  QImage bild = weissesBild();
  Canvas canvas(&bild);
  canvas.moveTo(1, 1);
  canvas.polyline({{2, 2}, {10, 2}, {10, 10}});
  const auto schwarz = pixelDerFarbe(bild, colours::black);
  EXPECT_EQ(schwarz.size(), 16u);
  EXPECT_TRUE(schwarz.count({2, 2}));
  EXPECT_TRUE(schwarz.count({10, 2}));
  EXPECT_TRUE(schwarz.count({10, 9}));
  EXPECT_FALSE(schwarz.count({10, 10}));
  EXPECT_EQ(canvas.penPos(), QPoint(1, 1));
}

// The outline closes back to the first point, so all four corners are black and the outline spans
// 5..15 inclusive, 11 pixels each way. The brush fills only the inside, 6..14, which is 9 by 9 =
// 81 pixels, and nothing outside the outline changes.
TEST(Canvas, PolygonFillsWithTheBrushAndClosesTheOutline) {
  QImage bild = weissesBild();
  Canvas canvas(&bild);
  canvas.setBrushColor(colours::red);
  canvas.polygon({{5, 5}, {15, 5}, {15, 15}, {5, 15}});
  EXPECT_EQ(umriss(bild, colours::black), QRect(5, 5, 11, 11));
  for (const QPoint ecke : {QPoint(5, 5), QPoint(15, 5), QPoint(15, 15), QPoint(5, 15)})
    EXPECT_EQ(canvas.pixel(ecke.x(), ecke.y()), colours::black);
  EXPECT_EQ(umriss(bild, colours::red), QRect(6, 6, 9, 9));
  EXPECT_EQ(pixelDerFarbe(bild, colours::red).size(), 81u);
  EXPECT_EQ(canvas.pixel(16, 10), colours::white);
  EXPECT_EQ(canvas.pixel(4, 10), colours::white);
}

// With a clear brush the inside keeps its white, and the outline includes both end points of every
// side, 5..25. The point (15,15) has x + y = 30, which puts it on the side from (25,5) to (5,25).
TEST(Canvas, PolygonWithClearBrushDrawsOnlyTheOutline) {
  QImage bild = weissesBild();
  Canvas canvas(&bild);
  canvas.setBrushClear(true);
  canvas.polygon({{5, 5}, {25, 5}, {5, 25}});
  EXPECT_EQ(umriss(bild, colours::black), QRect(5, 5, 21, 21));
  EXPECT_EQ(canvas.pixel(8, 8), colours::white);
  EXPECT_EQ(canvas.pixel(25, 5), colours::black);
  EXPECT_EQ(canvas.pixel(5, 25), colours::black);
  EXPECT_EQ(canvas.pixel(15, 15), colours::black);  // on the slanted side
}

// The slanted side runs from (35,5) to (5,35), along x + y = 40. Every blue pixel lying below 40
// shows that the fill stays strictly inside that side, where the outline is.
TEST(Canvas, PolygonFillsATriangleInside) {
  QImage bild = weissesBild();
  Canvas canvas(&bild);
  canvas.setBrushColor(colours::blue);
  canvas.polygon({{5, 5}, {35, 5}, {5, 35}});
  EXPECT_EQ(canvas.pixel(10, 10), colours::blue);
  EXPECT_EQ(canvas.pixel(25, 25), colours::white);
  for (const auto& [x, y] : pixelDerFarbe(bild, colours::blue)) EXPECT_LT(x + y, 40);
}

// The ellipse's corner points are exclusive on the right and bottom, so the box (10,10)-(30,20)
// covers x 10..29 and y 10..19, which is 20 by 10 pixels.
TEST(Canvas, EllipseFitsItsBoxWithoutRightAndBottomEdge) {
  QImage bild = weissesBild();
  Canvas canvas(&bild);
  canvas.setBrushClear(true);
  canvas.ellipse(10, 10, 30, 20);
  EXPECT_EQ(umriss(bild, colours::black), QRect(10, 10, 20, 10));
  EXPECT_EQ(canvas.pixel(20, 15), colours::white);
}

// The corners are put in order first, so either order gives the same pixels.
TEST(Canvas, EllipseWithCornersSwappedIsTheSame) {
  QImage eins = weissesBild(), zwei = weissesBild();
  Canvas(&eins).ellipse(4, 6, 33, 27);
  Canvas(&zwei).ellipse(33, 27, 4, 6);
  EXPECT_EQ(eins, zwei);
}

// The box 5..25 has its middle at 15 in both directions, so the mirror image of x is 30 - x, and
// likewise for y. Every black pixel needs its mirror image to be black too.
TEST(Canvas, FilledEllipseIsSymmetricAndLeavesTheCornersOut) {
  QImage bild = weissesBild();
  Canvas canvas(&bild);
  canvas.setBrushColor(colours::red);
  canvas.ellipse(5, 5, 26, 26);  // a circle of 21 pixels across
  EXPECT_EQ(umriss(bild, colours::black), QRect(5, 5, 21, 21));
  EXPECT_EQ(canvas.pixel(15, 15), colours::red);
  EXPECT_EQ(canvas.pixel(5, 5), colours::white);
  EXPECT_EQ(canvas.pixel(25, 25), colours::white);
  for (const auto& [x, y] : pixelDerFarbe(bild, colours::black)) {
    EXPECT_EQ(canvas.pixel(30 - x, y), colours::black) << x << "," << y;
    EXPECT_EQ(canvas.pixel(x, 30 - y), colours::black) << x << "," << y;
  }
}

// Pixel by pixel: inside when its centre lies in the ellipse through the box's outer
// edges; on the outline when it ends its row's run or has no pixel above or below it.
// Boxes reaching over the image's edges are cut there.
TEST(Canvas, EllipsePixelsFollowTheRowRule) {
  // The boxes include ones that reach over the top left, over the right and bottom of the 70 by 60
  // image, one a single pixel wide, and one of only 2 by 2. Each is drawn with a solid brush and
  // with a clear one.
  const std::vector<QRect> boxen = {{10, 10, 20, 10},  {5, 5, 21, 21},   {3, 40, 1, 7},
                                    {-15, -8, 40, 30}, {50, 30, 30, 45}, {20, 20, 2, 2}};
  for (const QRect& box : boxen) {
    for (const bool klar : {false, true}) {
      SCOPED_TRACE(testing::Message() << box.x() << ", " << box.y() << ", " << box.width() << " x "
                                      << box.height() << (klar ? ", clear" : ", solid"));
      QImage bild = weissesBild(70, 60);
      Canvas canvas(&bild);
      canvas.setBrushColor(colours::red);
      canvas.setBrushClear(klar);
      // ellipse takes exclusive right and bottom coordinates, so right() + 1 and bottom() + 1 give
      // back the box's own pixels.
      canvas.ellipse(box.left(), box.top(), box.right() + 1, box.bottom() + 1);
      // These are the centre of the pixel centres. For the box at 10, 20 wide, cx = 10 + 19 / 2 =
      // 19.5.
      const double cx = box.left() + (box.width() - 1) / 2.0,
                   cy = box.top() + (box.height() - 1) / 2.0;
      // The half axes reach to the outer edges of the box's edge pixels. For width 20, a = 10, so
      // the pixel at x = 10 gives u = (10 - 19.5) / 10 = -0.95, which is inside.
      const double a = box.width() / 2.0, b = box.height() / 2.0;
      // Rows outside the box count as outside, whatever the formula gives. The image's edges are
      // not checked here, so an ellipse cut off by an edge has no outline drawn along the cut.
      auto innen = [&](int x, int y) {
        if (y < box.top() || y > box.bottom()) return false;
        const double u = (x - cx) / a, v = (y - cy) / b;
        // The small tolerance keeps pixel centres that lie exactly on the ellipse inside, despite
        // rounding in the divisions.
        return u * u + v * v <= 1 + 1e-12;
      };
      for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
          QColor erwartet = colours::white;
          if (innen(x, y)) {
            // A pixel is outline when any of its four neighbours is outside. Diagonal neighbours
            // do not count, so the outline is connected by corners and stays one pixel thick.
            const bool umriss =
                !innen(x - 1, y) || !innen(x + 1, y) || !innen(x, y - 1) || !innen(x, y + 1);
            erwartet = umriss ? colours::black : klar ? colours::white : colours::red;
          }
          // ASSERT ends the whole test at the first wrong pixel, rather than reporting thousands
          // of pixels for one mistake.
          ASSERT_EQ(canvas.pixel(x, y), erwartet) << x << ", " << y;
        }
    }
  }
}

struct Bogen {
  const char* name;
  QPoint start, ende;
  // Arcs start and end on rays from the centre, which the test gives as far-off points.
  bool oben;  // the arc runs through the upper half
};

class CanvasBogen : public ::testing::TestWithParam<Bogen> {};

// Counterclockwise from the start ray to the end ray.
TEST_P(CanvasBogen, RunsCounterclockwiseFromStartToEnd) {
  // The box 10..30 has its centre at (20,20). Screen y grows downwards, so counterclockwise from
  // the ray to the right goes over the top.
  const Bogen bogen = GetParam();
  QImage bild = weissesBild();
  Canvas canvas(&bild);
  canvas.arc(10, 10, 31, 31, bogen.start.x(), bogen.start.y(), bogen.ende.x(), bogen.ende.y());
  const QRect r = umriss(bild, colours::black);
  // An empty outline means nothing was drawn, and the bounds below would then mean nothing.
  ASSERT_FALSE(r.isEmpty());
  EXPECT_EQ(r.left(), 10);
  EXPECT_EQ(r.right(), 30);
  if (bogen.oben) {
    EXPECT_EQ(r.top(), 10);
    // The bottom may reach a row or so past the centre row, 20, where the arc's end pixels lie.
    EXPECT_LE(r.bottom(), 21);
  } else {
    EXPECT_GE(r.top(), 19);
    EXPECT_EQ(r.bottom(), 30);
  }
}

// The same two rays in both orders: from right to left the arc takes the upper half, and from left
// to right it takes the lower half.
INSTANTIATE_TEST_SUITE_P(Strahlen, CanvasBogen,
                         ::testing::Values(Bogen{"rechts_nach_links", {39, 20}, {0, 20}, true},
                                           Bogen{"links_nach_rechts", {0, 20}, {39, 20}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Canvas, ArcQuarterStaysInItsQuadrant) {
  QImage bild = weissesBild();
  Canvas canvas(&bild);
  // From the ray to the right to the ray upwards: the upper right quarter.
  canvas.arc(10, 10, 31, 31, 39, 20, 20, 0);
  // Only the upper right quarter is drawn, so nothing lies left of the centre column, apart from a
  // pixel of slack at 19, or below the centre row, apart from slack at 21.
  const QRect r = umriss(bild, colours::black);
  EXPECT_GE(r.left(), 19);
  EXPECT_EQ(r.right(), 30);
  EXPECT_EQ(r.top(), 10);
  EXPECT_LE(r.bottom(), 21);
}

// Equal start and end rays draw the whole outline, not nothing.
TEST(Canvas, ArcWithEqualRaysIsTheWholeEllipse) {
  QImage bogen = weissesBild(), ellipse = weissesBild();
  Canvas(&bogen).arc(10, 10, 31, 31, 39, 20, 39, 20);
  Canvas ganz(&ellipse);
  ganz.setBrushClear(true);
  ganz.ellipse(10, 10, 31, 31);
  EXPECT_EQ(umriss(bogen, colours::black), umriss(ellipse, colours::black));
  // Comparing only the outlines' bounds would also pass with a few scattered pixels, so the pixel
  // count rules out a nearly empty arc.
  EXPECT_GT(pixelDerFarbe(bogen, colours::black).size(), 50u);
}

// The outline covers x 5..14 and y 5..11, which is 10 by 7. The brush fills the inside, 6..13 by
// 6..10, which is 8 by 5.
TEST(Canvas, RectangleLeavesOutRightAndBottomEdge) {
  QImage bild = weissesBild();
  Canvas canvas(&bild);
  canvas.setBrushColor(colours::green);
  canvas.rectangle(5, 5, 15, 12);
  EXPECT_EQ(umriss(bild, colours::black), QRect(5, 5, 10, 7));
  EXPECT_EQ(umriss(bild, colours::green), QRect(6, 6, 8, 5));
}

// floodFill spreads from its start point over every colour except the border colour, so the red
// line and the green pixel are filled over too. The inside is 6..23, so 18 * 18 = 324 blue pixels.
// The border is left as it was: the perimeter of 20 by 20 is 4 * 20 - 4 = 76 = 4 * 19 pixels.
TEST(Canvas, FloodFillStopsAtTheBorderColourAndFillsOverOtherColours) {
  QImage bild = weissesBild();
  Canvas canvas(&bild);
  canvas.setBrushClear(true);
  canvas.rectangle(5, 5, 25, 25);  // black border 5..24
  canvas.setPenColor(colours::red);
  canvas.line(6, 15, 24, 15);  // red across the inside
  canvas.setPixel(10, 10, colours::green);
  canvas.setBrushColor(colours::blue);
  canvas.floodFill(10, 8, colours::black);

  EXPECT_EQ(umriss(bild, colours::blue), QRect(6, 6, 18, 18));
  EXPECT_EQ(pixelDerFarbe(bild, colours::blue).size(), 18u * 18u);
  EXPECT_EQ(pixelDerFarbe(bild, colours::black).size(), 4u * 19u);
  EXPECT_TRUE(pixelDerFarbe(bild, colours::red).empty());
  EXPECT_TRUE(pixelDerFarbe(bild, colours::green).empty());
  EXPECT_EQ(canvas.pixel(4, 4), colours::white);
  EXPECT_EQ(canvas.pixel(30, 30), colours::white);
}

// The line ends at (40,40), off the 40 by 40 image, and leaves its end out, so it sets (0,0) to
// (39,39). The fill spreads only sideways and up and down, never across the diagonal steps, so it
// covers exactly the pixels with x > y: 40 * 39 / 2 = 780.
TEST(Canvas, FloodFillDoesNotSlipThroughADiagonalBorder) {
  QImage bild = weissesBild();
  Canvas canvas(&bild);
  canvas.line(0, 0, 40, 40);  // a staircase of single pixels from corner to corner
  canvas.setBrushColor(colours::red);
  canvas.floodFill(30, 5, colours::black);
  const auto rot = pixelDerFarbe(bild, colours::red);
  EXPECT_EQ(rot.size(), size_t(40 * 39 / 2));
  for (const auto& [x, y] : rot) EXPECT_GT(x, y);
  EXPECT_EQ(canvas.pixel(5, 30), colours::white);
}

// No pixel has the border colour, so the fill reaches every pixel, the red outline and the inside
// of the ellipse included, and the 300 by 200 image ends up all white.
TEST(Canvas, FloodFillFillsEverythingWithoutABorder) {
  QImage bild = weissesBild(300, 200);
  Canvas canvas(&bild);
  canvas.setPenColor(colours::red);
  canvas.ellipse(20, 20, 120, 120);
  canvas.setBrushColor(colours::white);
  canvas.floodFill(0, 0, colours::blue);
  EXPECT_EQ(pixelDerFarbe(bild, colours::white).size(), size_t(300 * 200));
}

// Each operation tells the area it may have changed, so that an image repaints and
// makes see-through only that part; text and flood fill count as the whole image.
TEST(Canvas, TellsTheAreaOfEachChange) {
  // Each drawing call below raises the callback once; the count is checked at the end.
  QImage bild = weissesBild(100, 80);
  int meldungen = 0;
  Canvas canvas(&bild, [&] { ++meldungen; });
  canvas.line(30, 20, 10, 50);
  // For a line the area is the box of both points, the second included, although that pixel is not
  // set.
  EXPECT_EQ(canvas.lastChange(), QRect(QPoint(10, 20), QPoint(30, 50)));
  canvas.polyline({QPoint(5, 5), QPoint(60, 9), QPoint(40, 70)});
  EXPECT_EQ(canvas.lastChange(), QRect(QPoint(5, 5), QPoint(60, 70)));
  canvas.ellipse(10, 10, 30, 20);
  // For the ellipse the area is its box with the right and bottom edges left out, as drawn.
  EXPECT_EQ(canvas.lastChange(), QRect(10, 10, 20, 10));
  canvas.setPixel(7, 8, colours::red);
  EXPECT_EQ(canvas.lastChange(), QRect(7, 8, 1, 1));
  canvas.textOut(3, 3, QStringLiteral("x"));
  EXPECT_EQ(canvas.lastChange(), bild.rect());
  canvas.line(90, 70, 95, 70);
  // This line is not checked on its own. It only adds one more change before the fill, which
  // reports the whole image.
  canvas.floodFill(0, 0, colours::blue);
  EXPECT_EQ(canvas.lastChange(), bild.rect());
  // Seven drawing calls, seven reports: line, polyline, ellipse, setPixel, textOut, line and
  // floodFill.
  EXPECT_EQ(meldungen, 7);
}

// Four fills that must leave the image as it was: x = -1 and y = 40 lie outside the 40 by 40
// image, the start pixel has the border colour itself, and the last fill has a clear brush.
TEST(Canvas, FloodFillDoesNothingOnTheBorderOutsideOrWithAClearBrush) {
  QImage bild = weissesBild();
  Canvas canvas(&bild);
  canvas.setBrushColor(colours::red);
  canvas.floodFill(-1, 3, colours::black);
  canvas.floodFill(3, 40, colours::black);
  canvas.floodFill(3, 3, colours::white);
  canvas.setBrushClear(true);
  canvas.floodFill(3, 3, colours::black);
  EXPECT_EQ(pixelDerFarbe(bild, colours::white).size(), size_t(40 * 40));
}

// Choosing a brush colour ends a clear brush, even when the colour is white.
TEST(Canvas, SettingTheBrushColourMakesTheBrushSolid) {
  QImage bild = weissesBild();
  Canvas canvas(&bild);
  canvas.setBrushClear(true);
  canvas.setBrushColor(colours::white);
  EXPECT_FALSE(canvas.brushClear());
}

// The first fill makes the whole image red, so any part of the text box not written with the white
// brush or the black text would show red.
TEST(Canvas, TextWithASolidBrushCoversWhatLiesBeneath) {
  QImage bild = weissesBild(80, 40);
  Canvas canvas(&bild);
  canvas.setBrushColor(colours::red);
  canvas.fillRect(0, 0, 80, 40);
  canvas.setBrushColor(colours::white);
  canvas.textOut(5, 5, QStringLiteral("x7"));
  // The text's box is taken from the canvas's own measurements, so the check does not depend on
  // the font in use.
  const QRect kasten(5, 5, canvas.textWidth(QStringLiteral("x7")),
                     canvas.textHeight(QStringLiteral("x7")));
  ASSERT_GT(kasten.width(), 5);
  int schwarz = 0;
  for (int y = kasten.top(); y <= kasten.bottom(); ++y)
    for (int x = kasten.left(); x <= kasten.right(); ++x) {
      const QColor farbe = canvas.pixel(x, y);
      EXPECT_TRUE(farbe == colours::white || farbe == colours::black) << x << "," << y;
      schwarz += farbe == colours::black;
    }
  EXPECT_GT(schwarz, 5);
  // The red just right of the box and just left of its start shows that the background stops at
  // the text's extent.
  EXPECT_EQ(canvas.pixel(kasten.right() + 1, 5), colours::red);
  EXPECT_EQ(canvas.pixel(4, 5), colours::red);
  // textOut moves the pen to the right of the text, on its top line: x = 5 + textWidth.
  EXPECT_EQ(canvas.penPos(), QPoint(kasten.right() + 1, 5));
}

// With a clear brush only the glyphs are set, so every pixel is either the red beneath or black
// text, and none is white.
TEST(Canvas, TextWithAClearBrushLeavesWhatLiesBeneath) {
  QImage bild = weissesBild(80, 40);
  Canvas canvas(&bild);
  canvas.setBrushColor(colours::red);
  canvas.fillRect(0, 0, 80, 40);
  canvas.setBrushClear(true);
  canvas.textOut(5, 5, QStringLiteral("x7"));
  const auto schwarz = pixelDerFarbe(bild, colours::black);
  EXPECT_GT(schwarz.size(), 5u);
  EXPECT_TRUE(pixelDerFarbe(bild, colours::white).empty());
  EXPECT_EQ(pixelDerFarbe(bild, colours::red).size() + schwarz.size(), size_t(80 * 40));
}

// The glyphs lie within textWidth by textHeight from the given point, so that point is the text's
// top left corner.
TEST(Canvas, TextStandsByItsTopLeftCorner) {
  QImage bild = weissesBild(80, 40);
  Canvas canvas(&bild);
  canvas.setBrushClear(true);
  canvas.textOut(20, 10, QStringLiteral("H"));
  const QRect r = umriss(bild, colours::black);
  EXPECT_GE(r.left(), 20);
  EXPECT_GE(r.top(), 10);
  EXPECT_LT(r.right(), 20 + canvas.textWidth(QStringLiteral("H")));
  EXPECT_LT(r.bottom(), 10 + canvas.textHeight(QStringLiteral("H")));
}

// Writes outside the 10 by 10 image change nothing. A read outside, such as (10,4), gives an
// invalid colour rather than a pixel.
TEST(Canvas, SinglePixelsAreSetAndReadAndOutsideIsIgnored) {
  QImage bild = weissesBild(10, 10);
  Canvas canvas(&bild);
  canvas.setPixel(3, 4, colours::lime);
  canvas.setPixel(-1, 4, colours::red);
  canvas.setPixel(10, 4, colours::red);
  EXPECT_EQ(canvas.pixel(3, 4), colours::lime);
  EXPECT_EQ(QColor(bild.pixel(3, 4)), colours::lime);
  EXPECT_EQ(canvas.pixel(4, 4), colours::white);
  EXPECT_FALSE(canvas.pixel(10, 4).isValid());
  EXPECT_NE(canvas.pixel(-1, 0), colours::black);
  EXPECT_TRUE(pixelDerFarbe(bild, colours::red).empty());
}

// Each call reaches over an edge: the ellipse box runs from -20 to 29, so its centre (4.5, 4.5)
// lies inside the image and (0,0) is filled. The parts inside the image must still be drawn.
TEST(Canvas, DrawingBeyondTheEdgeIsClipped) {
  QImage bild = weissesBild(10, 10);
  Canvas canvas(&bild);
  canvas.setBrushColor(colours::red);
  canvas.ellipse(-20, -20, 30, 30);
  canvas.textOut(8, 8, QStringLiteral("Wort"));
  canvas.line(-5, 5, 20, 5);
  EXPECT_EQ(canvas.pixel(0, 5), colours::black);
  EXPECT_EQ(canvas.pixel(9, 5), colours::black);
  EXPECT_EQ(canvas.pixel(0, 0), colours::red);
}

// lineTo, setPixel and textOut each report once.
TEST(Canvas, ChangedIsToldAfterEveryOperation) {
  QImage bild = weissesBild(10, 10);
  int meldungen = 0;
  Canvas canvas(&bild, [&] { ++meldungen; });
  canvas.lineTo(5, 5);
  canvas.setPixel(1, 1, colours::red);
  canvas.textOut(0, 0, QStringLiteral("a"));
  EXPECT_EQ(meldungen, 3);
}

// ---------------------------------------------------------------- the display

namespace {

// The runs of pen-coloured pixels across a line: along each display row (for a line that
// runs up or down) or column (for one that runs sideways) within the range, how many.
std::vector<int> breiten(const QImage& bild, const QColor& farbe, bool senkrecht, int von,
                         int bis) {
  // With senkrecht set, i walks rows and counts along x, which gives the width of a line running
  // up or down. Otherwise i walks columns and counts along y. At scale 2 a one-pixel line gives a
  // 2 in each entry.
  std::vector<int> gefunden;
  for (int i = von; i < bis; ++i) {
    int anzahl = 0;
    const int laenge = senkrecht ? bild.width() : bild.height();
    for (int k = 0; k < laenge; ++k)
      anzahl += QColor(senkrecht ? bild.pixel(k, i) : bild.pixel(i, k)) == farbe;
    gefunden.push_back(anzahl);
  }
  return gefunden;
}

}  // namespace

// At 2, 1.5 and 3 device pixels to the pixel, a line is as many device pixels wide as the
// scale rounds to, all along it: not 1 and 2 by turns as an enlarged bitmap would show it.
TEST(CanvasDisplay, LinesHaveTheSameWidthAllAlong) {
  // 1.5 is the case where device pixels do not match whole image pixels, and qRound(1.5) is 2, so
  // the line is expected to be 2 device pixels wide.
  for (const qreal s : {2.0, 1.5, 3.0}) {
    SCOPED_TRACE(testing::Message() << "scale " << s);
    QImage bild = weissesBild(60, 60);
    Canvas canvas(&bild);
    canvas.line(5, 10, 55, 10);
    canvas.setPenColor(colours::red);
    canvas.line(30, 20, 30, 58);
    canvas.setDisplayScale(s);
    const QImage& anzeige = canvas.display();
    // A fractional size is rounded up: 60 * 1.5 gives 90.
    ASSERT_EQ(anzeige.size(), QSize(qCeil(60 * s), qCeil(60 * s)));
    const int breite = qRound(s);
    // The black line sets x 5..54. The range skips the first and last image pixel, so the ends of
    // the line are not counted.
    for (int n : breiten(anzeige, colours::black, false, qCeil(6 * s), int(54 * s)))
      EXPECT_EQ(n, breite);
    // The red line sets y 20..57. Its rows are counted only for red, so the black line at y 10
    // does not disturb the count.
    for (int n : breiten(anzeige, colours::red, true, qCeil(21 * s), int(57 * s)))
      EXPECT_EQ(n, breite);
  }
}

// At a whole scale a line covers exactly the device pixels of the pixels it sets, and a
// slanted line is drawn slanted at the device's resolution, as wide across as the scale.
TEST(CanvasDisplay, AtAWholeScaleLinesCoverTheirPixelsExactly) {
  // At scale 2 each device pixel (x,y) must equal image pixel (x / 2, y / 2), which is exact pixel
  // doubling for lines along the axes.
  QImage bild = weissesBild(40, 40);
  Canvas canvas(&bild);
  canvas.line(3, 5, 30, 5);
  canvas.line(8, 9, 8, 30);
  canvas.setDisplayScale(2);
  const QImage& anzeige = canvas.display();
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 80; ++x)
      EXPECT_EQ(pixelIn(anzeige, x, y), pixelIn(bild, x / 2, y / 2)) << x << "," << y;

  QImage schraeg = weissesBild(40, 40);
  Canvas c2(&schraeg);
  c2.line(2, 2, 38, 20);
  c2.setDisplayScale(4);
  const QImage& fein = c2.display();
  // Every pixel of the line has some of its device pixels on the display, and the display
  // is no bitmap enlarged: it has pixels of the line where the bitmap has none.
  int nurAufDerAnzeige = 0;
  // Counts black device pixels whose image pixel is white: they show that the slanted line was
  // drawn at the device's resolution.
  for (int y = 0; y < fein.height(); ++y)
    for (int x = 0; x < fein.width(); ++x)
      nurAufDerAnzeige +=
          pixelIn(fein, x, y) == colours::black && pixelIn(schraeg, x / 4, y / 4) != colours::black;
  // Every image pixel of the line owns a 4 by 4 block on the display, and some of that block must
  // be black.
  for (const auto& [x, y] : pixelDerFarbe(schraeg, colours::black))
    EXPECT_FALSE(pixelDerFarbe(fein.copy(4 * x, 4 * y, 4, 4), colours::black).empty())
        << x << "," << y;
  EXPECT_GT(nurAufDerAnzeige, 0);
  // Columns 12..139 stay away from the line's ends, which lie at device x 8 and 152. A slope of 18
  // over 36 and a width of 4 across give about 4.5 device pixels down each column, so 4 to 6 are
  // allowed.
  for (int x = 12; x < 140; ++x) {
    int n = 0;
    for (int y = 0; y < fein.height(); ++y) n += pixelIn(fein, x, y) == colours::black;
    EXPECT_GE(n, 4) << "column " << x;
    EXPECT_LE(n, 6) << "column " << x;
  }
}

// Text on the display is written in a font of the scaled height, not enlarged: at 2 it is
// about twice as large, and its strokes are as fine as the font draws them at that size.
TEST(CanvasDisplay, TextIsWrittenAtTheDisplaysResolution) {
  // The text's black pixels in the image, and their bounds, serve as the measure for the display.
  QImage bild = weissesBild(120, 40);
  Canvas canvas(&bild);
  canvas.textOut(10, 10, QStringLiteral("-10 7 x"));
  const QRect klein = umriss(bild, colours::black);
  canvas.setDisplayScale(2);
  const QImage anzeige = canvas.display();
  const QRect gross = umriss(anzeige, colours::black);
  // Outlines of glyphs at twice the size need not be exactly twice as large, hence the small
  // tolerances.
  EXPECT_NEAR(gross.height(), 2 * klein.height(), 3);
  EXPECT_NEAR(gross.width(), 2 * klein.width(), 6);
  EXPECT_NEAR(gross.left(), 2 * klein.left(), 3);
  // A doubled bitmap would match the display pixel for pixel, so the two must differ. Both are
  // converted to one format first, so that only the pixels are compared.
  QImage vergroessert = bild.scaled(bild.size() * 2);
  EXPECT_NE(anzeige.convertToFormat(QImage::Format_RGB32),
            vergroessert.convertToFormat(QImage::Format_RGB32));
}

// A flood fill fills on the display what it filled in the image, up to the border's
// display pixels; a figure drawn again in white wipes itself out to the last pixel.
TEST(CanvasDisplay, FloodFillAndWipingOutFollowTheImage) {
  // The blue fill inside the black outline is made first in the image; the display at 1.5 is made
  // after it.
  QImage bild = weissesBild(50, 50);
  Canvas canvas(&bild);
  canvas.setBrushClear(true);
  canvas.ellipse(5, 5, 45, 40);
  canvas.setBrushColor(colours::blue);
  canvas.floodFill(25, 22, colours::black);
  canvas.setDisplayScale(1.5);
  const QImage& anzeige = canvas.display();
  // Away from the outline, which is as wide as a line on the display.
  const auto umrandung = pixelDerFarbe(bild, colours::black);
  // At 1.5 the outline is 2 device pixels wide, so image pixels within 2 of the outline are left
  // out of the comparison.
  auto nahDemRand = [&](int x, int y) {
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx)
        if (umrandung.count({x + dx, y + dy})) return true;
    return false;
  };
  int verglichen = 0;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 50; ++x) {
      if (nahDemRand(x, y)) continue;
      ++verglichen;
      // Each image pixel is compared with the device pixel under its centre: x = 25 gives int(25.5
      // * 1.5) = 38.
      EXPECT_EQ(pixelIn(anzeige, int((x + 0.5) * 1.5), int((y + 0.5) * 1.5)), pixelIn(bild, x, y))
          << x << "," << y;
    }
  // More than 1500 of the 2500 pixels compared means the check covers most of the picture.
  EXPECT_GT(verglichen, 1500);
  EXPECT_EQ(pixelIn(anzeige, int(25.5 * 1.5), int(22.5 * 1.5)), colours::blue);

  // The display is asked for before the white lines, so the wiping out is done on an existing
  // display and not only drawn afresh.
  QImage zirkel = weissesBild(50, 50);
  Canvas c(&zirkel);
  const std::vector<QPoint> beine = {{5, 45}, {20, 3}, {44, 31}};
  c.setDisplayScale(1.5);
  c.polyline(beine);
  c.display();
  c.setPenColor(colours::white);
  c.polyline(beine);
  // The display must be white everywhere, with no fringe of the black lines left behind.
  EXPECT_EQ(pixelDerFarbe(c.display(), colours::white).size(),
            size_t(c.display().width() * c.display().height()));
}

// What was drawn before the display was first asked for, or at another scale, is drawn
// anew at the new one from what the canvas kept, as sharp as if drawn there; a whole
// fill starts afresh.
TEST(CanvasDisplay, ANewScaleDrawsEverythingAnew) {
  // This black line is drawn before the display exists and is kept at scale 2.
  QImage bild = weissesBild(60, 30);
  Canvas canvas(&bild);
  canvas.line(2, 10, 58, 10);
  canvas.setDisplayScale(2);
  canvas.display();
  canvas.setPenColor(colours::red);
  canvas.line(2, 20, 58, 20);
  canvas.setDisplayScale(1.5);
  const QImage& anzeige = canvas.display();
  // Both lines, the one from before the first display and the one drawn at 2, must be 2 device
  // pixels wide at 1.5, as a line drawn there would be.
  for (int n : breiten(anzeige, colours::black, false, 5, 85)) EXPECT_EQ(n, 2);
  for (int n : breiten(anzeige, colours::red, false, 5, 85)) EXPECT_EQ(n, 2);

  // After a fill of the whole image the display at 1.5, 90 by 45, must be all green, with nothing
  // of the earlier lines left.
  canvas.setBrushColor(colours::green);
  canvas.fillRect(0, 0, 60, 30);
  EXPECT_EQ(pixelDerFarbe(canvas.display(), colours::green).size(), size_t(90 * 45));
}

// A canvas drawn on for long without a whole fill keeps what it drew, also on a display
// asked for only then.
TEST(CanvasDisplay, LongDrawingsStayOnTheDisplay) {
  // i / 200 runs 0..119 and i % 200 runs 0..199, so the 24000 calls set each of the 200 * 120
  // pixels once, and the doubled display must be red everywhere.
  QImage bild = weissesBild(200, 120);
  Canvas canvas(&bild);
  for (int i = 0; i < 24000; ++i) canvas.setPixel(i % 200, (i / 200) % 120, colours::red);
  canvas.setDisplayScale(2);
  EXPECT_EQ(pixelDerFarbe(canvas.display(), colours::red).size(), size_t(400 * 240));
}

// A drawing put back to a snapshot shows on the display what it showed then, pen and
// all, as sharp as a drawing that never went further.
TEST(CanvasDisplay, ASnapshotPutBackShowsTheDrawingOfThen) {
  // The snapshot holds the black line and the red pen. The red line, the green pen and the display
  // made afterwards must all go with restore.
  QImage bild = weissesBild(60, 30);
  Canvas canvas(&bild);
  canvas.setDisplayScale(2);
  canvas.line(2, 10, 58, 10);
  canvas.setPenColor(colours::red);
  const Canvas::Snapshot damals = canvas.snapshot();
  canvas.line(2, 20, 58, 20);
  canvas.setPenColor(colours::green);
  canvas.display();
  canvas.restore(damals);
  EXPECT_EQ(canvas.penColor(), colours::red);

  // A second canvas draws only what the snapshot held. Both the image and the display must match
  // it exactly.
  QImage frisch = weissesBild(60, 30);
  Canvas nur(&frisch);
  nur.setDisplayScale(2);
  nur.line(2, 10, 58, 10);
  EXPECT_EQ(bild, frisch);
  EXPECT_EQ(canvas.display(), nur.display());
}

// ---------------------------------------------------------------- images and shapes

TEST_F(Plattform, NewBitmapIsWhite) {
  // newBitmap gives a bitmap of its own size, all white, whatever was drawn before. It also puts
  // the pen back to black.
  Form* form = neuesFenster();
  auto* bild = new Image(form, QStringLiteral("Image1"), {0, 0, 50, 40});
  bild->newBitmap(30, 20);
  EXPECT_EQ(bild->bitmap().size(), QSize(30, 20));
  EXPECT_EQ(pixelDerFarbe(bild->bitmap(), colours::white).size(), size_t(30 * 20));
  bild->canvas().setPenColor(colours::red);
  bild->canvas().line(0, 0, 10, 0);
  bild->newBitmap(30, 20);
  EXPECT_EQ(pixelDerFarbe(bild->bitmap(), colours::white).size(), size_t(30 * 20));
  EXPECT_EQ(bild->canvas().penColor(), colours::black);
}

// Before any newBitmap the image takes its bitmap from its bounds, 50 by 40, so the far corner
// (49,39) can be drawn on.
TEST_F(Plattform, ImageGetsABitmapOfItsSizeWhenFirstDrawnOn) {
  Form* form = neuesFenster();
  auto* bild = new Image(form, QStringLiteral("Image1"), {0, 0, 50, 40});
  Canvas& canvas = bild->canvas();
  EXPECT_EQ(bild->bitmap().size(), QSize(50, 40));
  canvas.setPixel(49, 39, colours::red);
  EXPECT_EQ(QColor(bild->bitmap().pixel(49, 39)), colours::red);
  bild->newBitmap(60, 60);
  // The canvas is the same object after a new bitmap, so a reference taken earlier stays usable.
  EXPECT_EQ(&bild->canvas(), &canvas);
}

// A picture put off until it is needed is there, drawn, whenever it is looked at; a new
// bitmap before that replaces it unseen.
TEST_F(Plattform, BitmapPutOffIsDrawnAtItsFirstUse) {
  // The counter shows when, and how often, the drawing function runs.
  Form* form = neuesFenster();
  auto* bild = new Image(form, QStringLiteral("Image1"), {0, 0, 50, 40});
  int gezeichnet = 0;
  auto strich = [&gezeichnet](Canvas& c) {
    ++gezeichnet;
    c.setPenColor(colours::red);
    c.line(0, 5, 30, 5);
  };
  // Each way of looking at the picture, reading one pixel.
  using Zugriff = std::function<QColor(Image*, int, int)>;
  // Each access must run the pending drawing first: the bitmap itself, a read through the canvas,
  // and grab(), which paints the image.
  const std::vector<std::pair<const char*, Zugriff>> zugriffe = {
      {"bitmap", [](Image* b, int x, int y) { return pixelIn(b->bitmap(), x, y); }},
      {"canvas", [](Image* b, int x, int y) { return b->canvas().pixel(x, y); }},
      {"shown", [](Image* b, int x, int y) { return pixelIn(b->grab().toImage(), x, y); }},
  };
  for (const auto& [name, zugriff] : zugriffe) {
    SCOPED_TRACE(name);
    gezeichnet = 0;
    // The drawing is only stored here; the checks below show that it runs at the first access and
    // not again later.
    bild->newBitmapLater(30, 20, strich);
    EXPECT_EQ(gezeichnet, 0);
    EXPECT_EQ(zugriff(bild, 10, 5), colours::red);
    EXPECT_EQ(gezeichnet, 1);
    EXPECT_EQ(zugriff(bild, 10, 6), colours::white);
    EXPECT_EQ(bild->bitmap().size(), QSize(30, 20));
    EXPECT_EQ(gezeichnet, 1);
  }
  gezeichnet = 0;
  // A new bitmap before any access throws the pending drawing away unrun, and leaves a plain white
  // bitmap.
  bild->newBitmapLater(30, 20, strich);
  bild->newBitmap(25, 10);
  EXPECT_EQ(bild->bitmap().size(), QSize(25, 10));
  EXPECT_EQ(pixelDerFarbe(bild->bitmap(), colours::white).size(), size_t(25 * 10));
  EXPECT_EQ(gezeichnet, 0);
}

// The lower image is red all over. The upper one covers (10,10) to (70,70) and has a black line in
// its row 5, which is window row 15.
TEST_F(Plattform, TransparentImageShowsWhatLiesBeneathThroughItsWhite) {
  Form* form = neuesFenster(100, 100);
  auto* unten = new Image(form, QStringLiteral("Image1"), {0, 0, 100, 100});
  unten->canvas().setBrushColor(colours::red);
  unten->canvas().fillRect(0, 0, 100, 100);
  auto* oben = new Image(form, QStringLiteral("Image2"), {10, 10, 60, 60});
  oben->newBitmap(60, 60);
  oben->canvas().line(0, 5, 60, 5);
  oben->setTransparent(true);
  form->showModal();

  // With transparency, white in the upper image lets the red beneath show through, while the black
  // line stays.
  QImage bild = bildVon(form);
  EXPECT_EQ(pixelIn(bild, 30, 15), colours::black);
  EXPECT_EQ(pixelIn(bild, 30, 40), colours::red);
  EXPECT_EQ(pixelIn(bild, 5, 5), colours::red);

  // Without transparency the upper image's white covers the red again.
  oben->setTransparent(false);
  bild = bildVon(form);
  EXPECT_EQ(pixelIn(bild, 30, 15), colours::black);
  EXPECT_EQ(pixelIn(bild, 30, 40), colours::white);

  oben->setTransparent(true);
  oben->canvas().line(0, 30, 60, 30);  // a change after the first showing shows, too
  bild = bildVon(form);
  EXPECT_EQ(pixelIn(bild, 30, 40), colours::black);
  // The new line in the image's row 30 shows in window row 40, and the white row just below it
  // shows the red beneath again.
  EXPECT_EQ(pixelIn(bild, 30, 41), colours::red);
}

// Changes in different places, each shown after the last: the see-through picture is
// renewed where each change was, and nowhere else is anything lost.
TEST_F(Plattform, TransparentImageShowsEachChangeInItsPlace) {
  // Both images cover the whole window. The upper one is see-through from the start, and its
  // changes begin after the first showing.
  Form* form = neuesFenster(100, 100);
  auto* unten = new Image(form, QStringLiteral("Image1"), {0, 0, 100, 100});
  unten->canvas().setBrushColor(colours::red);
  unten->canvas().fillRect(0, 0, 100, 100);
  auto* oben = new Image(form, QStringLiteral("Image2"), {0, 0, 100, 100});
  oben->setTransparent(true);
  form->showModal();
  Canvas& c = oben->canvas();
  c.line(10, 10, 90, 10);
  QImage bild = bildVon(form);
  EXPECT_EQ(pixelIn(bild, 50, 10), colours::black);
  c.setPixel(20, 60, colours::green);
  c.setPenColor(colours::white);
  // Drawing white over part of the black line makes that part see-through again. The check below
  // wants red at x 50, but black left of 40 and right of 60.
  c.line(40, 10, 60, 10);  // white again: see-through again
  bild = bildVon(form);
  EXPECT_EQ(pixelIn(bild, 20, 60), colours::green);
  EXPECT_EQ(pixelIn(bild, 50, 10), colours::red);
  EXPECT_EQ(pixelIn(bild, 30, 10), colours::black);
  EXPECT_EQ(pixelIn(bild, 70, 10), colours::black);
  // A new, smaller bitmap is all white, so everything seen before shows the red beneath, also the
  // green pixel at (20,60), which lies outside the new 50 by 50 bitmap.
  oben->newBitmap(50, 50);
  bild = bildVon(form);
  EXPECT_EQ(pixelIn(bild, 30, 10), colours::red);
  EXPECT_EQ(pixelIn(bild, 20, 60), colours::red);
}

// The image lies at (20,30), so the window point (50,60) is over it.
TEST_F(Plattform, ImageWithoutMouseInputPassesPressesToTheWindow) {
  Form* form = neuesFenster();
  auto* bild = new Image(form, QStringLiteral("Image1"), {20, 30, 100, 80});
  QSignalSpy fensterDruck(form, &Form::mouseDown);
  QSignalSpy bildDruck(bild, &Image::mouseDown);
  form->showModal();

  // Without mouse input the press goes to the window. The signal carries the button, the modifiers
  // and then the point, in window coordinates.
  bild->setMouseInput(false);
  QTest::mouseClick(form, Qt::LeftButton, Qt::ShiftModifier, QPoint(50, 60));
  ASSERT_EQ(fensterDruck.size(), 1);
  EXPECT_EQ(fensterDruck[0][0].value<Qt::MouseButton>(), Qt::LeftButton);
  EXPECT_EQ(fensterDruck[0][1].value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
  EXPECT_EQ(fensterDruck[0][2].toInt(), 50);
  EXPECT_EQ(fensterDruck[0][3].toInt(), 60);
  EXPECT_EQ(bildDruck.size(), 0);

  // With mouse input the image takes the press, in its own coordinates: (50 - 20, 60 - 30) =
  // (30,30). The window gets nothing.
  bild->setMouseInput(true);
  QTest::mouseClick(form, Qt::RightButton, {}, QPoint(50, 60));
  ASSERT_EQ(bildDruck.size(), 1);
  EXPECT_EQ(bildDruck[0][0].value<Qt::MouseButton>(), Qt::RightButton);
  EXPECT_EQ(bildDruck[0][2].toInt(), 30);
  EXPECT_EQ(bildDruck[0][3].toInt(), 30);
  EXPECT_EQ(fensterDruck.size(), 1);
}

// A move without a button held is reported, with x and y as its second and third arguments. The
// click's release is reported too.
TEST_F(Plattform, WindowReportsMovesWithoutAButtonAndReleases) {
  Form* form = neuesFenster();
  QSignalSpy bewegt(form, &Form::mouseMove);
  QSignalSpy losgelassen(form, &Form::mouseUp);
  form->showModal();
  QTest::mouseMove(form, QPoint(40, 50));
  ASSERT_GE(bewegt.size(), 1);
  EXPECT_EQ(bewegt.last()[1].toInt(), 40);
  EXPECT_EQ(bewegt.last()[2].toInt(), 50);
  QTest::mouseClick(form, Qt::LeftButton, {}, QPoint(41, 51));
  ASSERT_EQ(losgelassen.size(), 1);
  EXPECT_EQ(losgelassen[0][2].toInt(), 41);
}

// The panel lies along the bottom from y 100, with a label on it, and another label stands on the
// window itself.
TEST_F(Plattform, PressesOnOtherControlsDoNotReachTheWindow) {
  Form* form = neuesFenster(200, 150);
  auto* panel = new Panel(form, QStringLiteral("Panel1"), {0, 100, 200, 50});
  new Label(panel, QStringLiteral("Label2"), {10, 10, 50, 20}, QStringLiteral("Zahl:"));
  new Label(form, QStringLiteral("Label1"), {10, 10, 80, 20}, QStringLiteral("Koordinaten"));
  QSignalSpy gedrueckt(form, &Form::mouseDown);
  QSignalSpy bewegt(form, &Form::mouseMove);
  QSignalSpy losgelassen(form, &Form::mouseUp);
  form->showModal();

  QTest::mouseClick(form, Qt::LeftButton, {}, QPoint(150, 120));  // panel
  QTest::mouseClick(form, Qt::LeftButton, {}, QPoint(20, 115));   // label on the panel
  QTest::mouseClick(form, Qt::RightButton, {}, QPoint(20, 15));   // label on the window
  // None of the three presses reaches the window, neither on the panel nor on either label.
  EXPECT_EQ(gedrueckt.size(), 0);
  EXPECT_EQ(losgelassen.size(), 0);

  // A drag from the free surface keeps reporting over the panel.
  QTest::mousePress(form, Qt::LeftButton, {}, QPoint(100, 60));
  // The press at (100,60) was on the free surface and captures the mouse, so the move over the
  // panel and the release there still go to the window.
  QTest::mouseMove(form, QPoint(100, 130));
  QTest::mouseRelease(form, Qt::LeftButton, {}, QPoint(100, 130));
  ASSERT_EQ(gedrueckt.size(), 1);
  ASSERT_GE(bewegt.size(), 1);
  EXPECT_EQ(bewegt.last()[2].toInt(), 130);
  ASSERT_EQ(losgelassen.size(), 1);
  EXPECT_EQ(losgelassen[0][3].toInt(), 130);
}

// The form is red, so any pixel the shapes leave alone reads red.
TEST_F(Plattform, ShapeDrawsACircleCentredInItsBounds) {
  Form* form = neuesFenster(100, 100);
  form->setColor(colours::red);
  auto* hohl = new Shape(form, QStringLiteral("Shape1"), {10, 10, 17, 14});
  hohl->setPenColor(colours::blue);
  hohl->setBrushClear(true);
  auto* voll = new Shape(form, QStringLiteral("Shape2"), {50, 50, 17, 17});
  voll->setPenColor(colours::lime);
  voll->setBrushColor(colours::white);
  form->showModal();

  const QImage bild = bildVon(form);
  // The diameter is the smaller side, 14, centred across the 17 pixels.
  EXPECT_EQ(umriss(bild, colours::blue), QRect(11, 10, 14, 14));
  EXPECT_EQ(pixelIn(bild, 18, 17), colours::red);  // hollow
  EXPECT_EQ(umriss(bild, colours::lime), QRect(50, 50, 17, 17));
  EXPECT_EQ(pixelIn(bild, 58, 58), colours::white);
  EXPECT_EQ(pixelIn(bild, 50, 50), colours::red);  // outside the circle
  // Setting a brush colour made the brush solid, which is why the inside at (58,58) is white.
  EXPECT_FALSE(voll->brushClear());
}

// The shape covers (50,50) to (67,67), so the press at (58,58) lands on it.
TEST_F(Plattform, ShapeCapturesTheMouseWithTheLeftButton) {
  Form* form = neuesFenster();
  auto* griff = new Shape(form, QStringLiteral("shape3"), {50, 50, 17, 17});
  QSignalSpy gedrueckt(griff, &Shape::mouseDown);
  QSignalSpy bewegt(griff, &Shape::mouseMove);
  QSignalSpy losgelassen(griff, &Shape::mouseUp);
  QSignalSpy fensterBewegt(form, &Form::mouseMove);
  QSignalSpy fensterLos(form, &Form::mouseUp);
  form->showModal();

  QTest::mousePress(form, Qt::LeftButton, {}, QPoint(58, 58));
  ASSERT_EQ(gedrueckt.size(), 1);
  // The press is given in the shape's coordinates: 58 - 50 = 8.
  EXPECT_EQ(gedrueckt[0][2].toInt(), 8);
  const qsizetype fensterVorher = fensterBewegt.size();
  QTest::mouseMove(form, QPoint(150, 20));
  ASSERT_GE(bewegt.size(), 1);
  // While the left button holds the capture, moves far outside still go to the shape, in its
  // coordinates: (150 - 50, 20 - 50) = (100,-30). The window gets none of them.
  EXPECT_EQ(bewegt.last()[1].toInt(), 100);
  EXPECT_EQ(bewegt.last()[2].toInt(), -30);
  EXPECT_EQ(fensterBewegt.size(), fensterVorher);
  QTest::mouseRelease(form, Qt::LeftButton, {}, QPoint(150, 20));
  // The release goes to the shape as well, and the window gets no release.
  ASSERT_EQ(losgelassen.size(), 1);
  EXPECT_EQ(losgelassen[0][2].toInt(), 100);
  EXPECT_EQ(fensterLos.size(), 0);
}

// The right button takes no capture, so moves and the release outside the shape go to the window,
// in window coordinates.
TEST_F(Plattform, ShapePressedWithTheRightButtonLetsMovesOutsideGoToTheWindow) {
  Form* form = neuesFenster();
  auto* griff = new Shape(form, QStringLiteral("shape3"), {50, 50, 17, 17});
  QSignalSpy gedrueckt(griff, &Shape::mouseDown);
  QSignalSpy bewegt(griff, &Shape::mouseMove);
  QSignalSpy losgelassen(griff, &Shape::mouseUp);
  QSignalSpy popup(griff, &Shape::contextPopup);
  QSignalSpy fensterBewegt(form, &Form::mouseMove);
  QSignalSpy fensterLos(form, &Form::mouseUp);
  form->showModal();

  QTest::mousePress(form, Qt::RightButton, {}, QPoint(58, 58));
  ASSERT_EQ(gedrueckt.size(), 1);
  EXPECT_EQ(gedrueckt[0][0].value<Qt::MouseButton>(), Qt::RightButton);
  const qsizetype griffVorher = bewegt.size();
  QTest::mouseMove(form, QPoint(150, 20));
  EXPECT_EQ(bewegt.size(), griffVorher);
  ASSERT_GE(fensterBewegt.size(), 1);
  EXPECT_EQ(fensterBewegt.last()[1].toInt(), 150);
  EXPECT_EQ(fensterBewegt.last()[2].toInt(), 20);
  QTest::mouseRelease(form, Qt::RightButton, {}, QPoint(150, 20));
  EXPECT_EQ(losgelassen.size(), 0);
  ASSERT_EQ(fensterLos.size(), 1);
  EXPECT_EQ(fensterLos[0][2].toInt(), 150);
  // No popup, because the right button was released away from the shape.
  EXPECT_EQ(popup.size(), 0);
}

// The handlers record the order of the signals and the popup's point.
TEST_F(Plattform, ContextPopupFollowsTheRightReleaseOverTheShape) {
  Form* form = neuesFenster();
  auto* griff = new Shape(form, QStringLiteral("shape3"), {50, 50, 17, 17});
  std::vector<QString> folge;
  QObject::connect(griff, &Shape::mouseDown, [&] { folge.push_back(QStringLiteral("down")); });
  QObject::connect(griff, &Shape::mouseUp, [&] { folge.push_back(QStringLiteral("up")); });
  QObject::connect(griff, &Shape::contextPopup, [&](int x, int y) {
    folge.push_back(QStringLiteral("popup %1 %2").arg(x).arg(y));
  });
  form->showModal();
  QTest::mouseClick(form, Qt::RightButton, {}, QPoint(55, 60));
  // A right click over the shape gives down, up, and then the popup, in the shape's coordinates:
  // (55 - 50, 60 - 50) = (5,10).
  EXPECT_EQ(folge, (std::vector<QString>{QStringLiteral("down"), QStringLiteral("up"),
                                         QStringLiteral("popup 5 10")}));
}

// The range is 0..360 with steps of 10.
TEST_F(Plattform, UpDownTellsWhichArrowWasPressed) {
  Form* form = neuesFenster();
  auto* spinner = new UpDown(form, QStringLiteral("UpDown1"), {134, 13, 16, 24});
  spinner->setRange(0, 360);
  spinner->setIncrement(10);
  std::vector<UpDown::Arrow> pfeile;
  QObject::connect(spinner, &UpDown::clicked,
                   [&](UpDown::Arrow pfeil) { pfeile.push_back(pfeil); });
  form->showModal();

  QTest::mouseClick(spinner->upButton(), Qt::LeftButton);
  QTest::mouseClick(spinner->upButton(), Qt::LeftButton);
  QTest::mouseClick(spinner->downButton(), Qt::LeftButton);
  EXPECT_EQ(pfeile, (std::vector<UpDown::Arrow>{UpDown::Arrow::Up, UpDown::Arrow::Up,
                                                UpDown::Arrow::Down}));
  // Up, up, down from the start at 0 gives 10 + 10 - 10 = 10.
  EXPECT_EQ(spinner->position(), 10);
  EXPECT_LT(spinner->upButton()->geometry().top(), spinner->downButton()->geometry().top());
}

// The range is 0..20 with steps of 10, so the third and fourth up clicks find the position already
// at its end.
TEST_F(Plattform, UpDownClicksAlsoAtTheEndsOfItsRange) {
  Form* form = neuesFenster();
  auto* spinner = new UpDown(form, QStringLiteral("UpDown1"), {0, 0, 16, 24});
  spinner->setRange(0, 20);
  spinner->setIncrement(10);
  int klicks = 0;
  QObject::connect(spinner, &UpDown::clicked, [&] { ++klicks; });
  form->showModal();
  for (int i = 0; i < 4; ++i) QTest::mouseClick(spinner->upButton(), Qt::LeftButton);
  // Without wrap the position stays at 20, yet each click still reports.
  EXPECT_EQ(spinner->position(), 20);
  spinner->setWrap(true);
  QTest::mouseClick(spinner->upButton(), Qt::LeftButton);
  // With wrap, one step up from the end goes round to the lower end, 0.
  EXPECT_EQ(spinner->position(), 0);
  // Four clicks without wrap and one with it make five reports in all.
  EXPECT_EQ(klicks, 5);
}

// ---------------------------------------------------------------- buttons and windows

TEST(BitBtn, KindsCarryTheGermanCaptions) {
  // Each kind brings its own caption, and the help caption marks its access key with &.
  const std::vector<std::pair<BitBtn::Kind, QString>> arten{
      {BitBtn::Kind::Ok, QStringLiteral("OK")},
      {BitBtn::Kind::Cancel, QStringLiteral("Abbrechen")},
      {BitBtn::Kind::Help, QStringLiteral("&Hilfe")}};
  Form form;
  for (const auto& [art, text] : arten) {
    auto* knopf = new BitBtn(&form, QStringLiteral("Btn"), {0, 0, 77, 27}, art);
    EXPECT_EQ(knopf->caption(), text);
    EXPECT_EQ(BitBtn::defaultCaption(art), text);
    // Only the OK kind is the default button, the one that Return presses.
    EXPECT_EQ(knopf->isDefault(), art == BitBtn::Kind::Ok);
  }
}

namespace {

// A dialog with the three bitmap buttons and an edit field that holds the focus.
class Dialog : public Form {
 public:
  // The edit field comes first and is the one the tests give the focus to. The client size is set
  // after the controls.
  Dialog() {
    Edit1 = new Edit(this, QStringLiteral("Edit1"), {8, 8, 100, 21});
    OKBtn = new BitBtn(this, QStringLiteral("OKBtn"), {8, 100, 77, 27}, BitBtn::Kind::Ok);
    CancelBtn =
        new BitBtn(this, QStringLiteral("CancelBtn"), {90, 100, 77, 27}, BitBtn::Kind::Cancel);
    HelpBtn = new BitBtn(this, QStringLiteral("HelpBtn"), {172, 100, 77, 27}, BitBtn::Kind::Help);
    setDialogClientSize(260, 140);
  }

  // Records whether the dialog was still open when the handler ran. The checks expect true: the
  // button's result closes the window only after its handler.
  void OKBtnClick() {
    offenBeimKlick.push_back(isVisible());
    // When fehler is set the handler fails, to show that the error stops the closing.
    if (fehler) throw ConversionError::notAFloat(QStringLiteral("abc"));
  }
  void CancelBtnClick() { offenBeimKlick.push_back(isVisible()); }

  Edit* Edit1;
  BitBtn* OKBtn;
  BitBtn* CancelBtn;
  BitBtn* HelpBtn;
  std::vector<bool> offenBeimKlick;
  bool fehler = false;
};

}  // namespace

// The same closing rules must hold whether a handler is connected through onClick or through
// connectGuarded.
struct Verbindung {
  const char* name;
  bool mitOnClick;  // else through connectGuarded on clicked
};

class BitBtnSchliesst : public Plattform, public ::testing::WithParamInterface<Verbindung> {
 protected:
  // Only OK and Cancel get handlers; the help button is never connected.
  void verbinde(Dialog& dialog) {
    if (GetParam().mitOnClick) {
      dialog.OKBtn->onClick(&dialog, &Dialog::OKBtnClick);
      dialog.CancelBtn->onClick(&dialog, &Dialog::CancelBtnClick);
    } else {
      connectGuarded(dialog.OKBtn, &QPushButton::clicked, &dialog, &Dialog::OKBtnClick);
      connectGuarded(dialog.CancelBtn, &QPushButton::clicked, &dialog, &Dialog::CancelBtnClick);
    }
  }
};

TEST_P(BitBtnSchliesst, OkClosesWithItsResultAfterTheHandler) {
  Dialog dialog;
  verbinde(dialog);
  // showModal does not wait for an answer here. It returns at once with no result, and the window
  // is then shown.
  EXPECT_EQ(dialog.showModal(), mrNone);
  ASSERT_TRUE(dialog.isVisible());
  QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  // One handler call, made while the window was still open.
  EXPECT_EQ(dialog.offenBeimKlick, std::vector<bool>{true});
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.modalResult(), mrOk);
}

TEST_P(BitBtnSchliesst, CancelClosesWithItsResultAfterTheHandler) {
  Dialog dialog;
  verbinde(dialog);
  dialog.showModal();
  QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
  EXPECT_EQ(dialog.offenBeimKlick, std::vector<bool>{true});
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.modalResult(), mrCancel);
}

// The handler's error is shown as its message text. The window stays open and gets no result.
TEST_P(BitBtnSchliesst, HandlerErrorIsShownAndTheWindowStaysOpen) {
  Dialog dialog;
  verbinde(dialog);
  dialog.fehler = true;
  dialog.showModal();
  QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  EXPECT_EQ(seams::shownErrors(),
            QStringList{QStringLiteral("'abc' ist kein gültiger Gleitkommawert")});
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.modalResult(), mrNone);
  // The next press without the error closes it.
  dialog.fehler = false;
  QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  // The second press closes the window, and the error count is still 1, so no new error was shown.
  EXPECT_EQ(seams::shownErrors().size(), 1);
}

// Return in the edit field presses the default button, OK, with its handler and result.
TEST_P(BitBtnSchliesst, EnterPressesTheDefaultButton) {
  Dialog dialog;
  verbinde(dialog);
  dialog.showModal();
  dialog.Edit1->setFocus();
  QTest::keyClick(dialog.Edit1, Qt::Key_Return);
  EXPECT_EQ(dialog.offenBeimKlick, std::vector<bool>{true});
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.modalResult(), mrOk);
}

// Escape presses the Cancel button, handler and all.
TEST_P(BitBtnSchliesst, EscapePressesTheCancelButton) {
  Dialog dialog;
  verbinde(dialog);
  dialog.showModal();
  dialog.Edit1->setFocus();
  QTest::keyClick(dialog.Edit1, Qt::Key_Escape);
  EXPECT_EQ(dialog.offenBeimKlick, std::vector<bool>{true});
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.modalResult(), mrCancel);
}

// Each BitBtnSchliesst test runs once with each way of connecting.
INSTANTIATE_TEST_SUITE_P(Handler, BitBtnSchliesst,
                         ::testing::Values(Verbindung{"onClick", true},
                                           Verbindung{"connectGuarded", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Return presses the button that has the focus, not the default: the focused Neu button leaves the
// window open, and the focused Cancel closes it with mrCancel.
TEST_F(Plattform, EnterPressesTheFocusedButtonRatherThanTheDefault) {
  Dialog dialog;
  dialog.CancelBtn->onClick(&dialog, &Dialog::CancelBtnClick);
  dialog.OKBtn->onClick(&dialog, &Dialog::OKBtnClick);
  auto* knopf =
      new Button(&dialog, QStringLiteral("Button1"), {8, 40, 80, 25}, QStringLiteral("&Neu"));
  int neu = 0;
  QObject::connect(knopf, &QPushButton::clicked, [&] { ++neu; });
  dialog.showModal();
  knopf->setFocus();
  QTest::keyClick(knopf, Qt::Key_Return);
  EXPECT_EQ(neu, 1);
  EXPECT_TRUE(dialog.isVisible());
  dialog.CancelBtn->setFocus();
  QTest::keyClick(dialog.CancelBtn, Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.modalResult(), mrCancel);
}

// The help button has no handler and no help context, so the window stays open without a result.
TEST_F(Plattform, HelpWithoutHelpContextDoesNothing) {
  Dialog dialog;
  dialog.showModal();
  QTest::mouseClick(dialog.HelpBtn, Qt::LeftButton);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.modalResult(), mrNone);
}

// The help costs nothing at start-up: its window is made when the pupil first asks for
// it, and goes again with the help.
TEST_F(Plattform, TheHelpWindowIsMadeWhenFirstAskedFor) {
  // Counts the help windows among the top-level windows, to show when one is made and when it
  // goes.
  auto hilfefenster = [] {
    int anzahl = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      anzahl += qobject_cast<HelpWindow*>(w) != nullptr;
    return anzahl;
  };
  HelpContent inhalt;
  inhalt.contents = QUrl(QStringLiteral("qrc:/hilfe/inhalt.html"));
  setHelpContent(inhalt);
  // Setting the help content makes no window yet.
  EXPECT_EQ(hilfefenster(), 0);
  Form* form = neuesFenster();
  form->showModal();
  QTest::keyClick(form, Qt::Key_F1);
  EXPECT_EQ(hilfefenster(), 1);
  ASSERT_NE(helpWindow(), nullptr);
  EXPECT_TRUE(helpWindow()->isVisible());
  EXPECT_EQ(helpWindow()->page(), inhalt.contents);
  // Empty help content removes the window, and helpWindow() then gives null.
  setHelpContent({});
  EXPECT_EQ(hilfefenster(), 0);
  EXPECT_EQ(helpWindow(), nullptr);
}

// A page is filled in anew each time it is shown, so the page the pupil goes back to may
// have become shorter meanwhile (the task changed): the place of the link last followed
// there is not put back into it, and Qt has nothing to warn about.
TEST_F(Plattform, GoingBackToAPageThatBecameShorterKeepsTheCursorInIt) {
  // QtMessageHandler is a plain function pointer, so the lambda cannot capture. It reaches the
  // list through this static pointer, which is reset before the test ends.
  QStringList warnungen;
  static QStringList* gesammelt = nullptr;
  gesammelt = &warnungen;
  const QtMessageHandler vorher =
      qInstallMessageHandler([](QtMsgType typ, const QMessageLogContext&, const QString& text) {
        if (typ != QtDebugMsg && typ != QtInfoMsg) gesammelt->append(text);
      });
  bool lang = true;
  HelpContent inhalt;
  inhalt.contents = QUrl(QStringLiteral("qrc:/hilfe/inhalt.html"));
  // The contents page is filled in each time it is shown. While lang holds it is 60 paragraphs
  // with a link at the end; afterwards it is one short paragraph. Other pages keep their text.
  inhalt.fill = [&lang](const QUrl& seite, const QString& text) {
    if (!seite.path().endsWith(QLatin1String("inhalt.html"))) return text;
    if (!lang) return QStringLiteral("<p>Kurz.</p>");
    return QStringLiteral("<p>Ein langer Text.</p>").repeated(60) +
           QStringLiteral("<p><a href=\"qrc:/hilfe/ueber.html\">Weiter</a></p>");
  };
  setHelpContent(inhalt);
  showHelpPage(inhalt.contents);
  HelpWindow* hilfe = helpWindow();
  ASSERT_NE(hilfe, nullptr);
  // The link at the end chosen with Tab, as a pupil at the keyboard does, and then another
  // page asked for (F1 in an exercise).
  hilfe->browser()->setFocus();
  // Tab moves to the link at the end of the long page and selects it, so the cursor stands far
  // into that page.
  QTest::keyClick(hilfe->browser(), Qt::Key_Tab);
  ASSERT_TRUE(hilfe->browser()->textCursor().hasSelection());
  showHelpPage(QUrl(QStringLiteral("qrc:/hilfe/ueber.html")));
  // From here on the contents page is short. Back, forward and back fill it in anew, short.
  lang = false;
  for (QPushButton* knopf : {hilfe->backButton(), hilfe->forwardButton(), hilfe->backButton()})
    QTest::mouseClick(knopf, Qt::LeftButton);
  EXPECT_TRUE(hilfe->page().path().endsWith(QLatin1String("inhalt.html")));
  // The cursor must stand within the short page, whatever position it held in the long one.
  EXPECT_LE(hilfe->browser()->textCursor().position(),
            hilfe->browser()->document()->characterCount());
  // The previous message handler is put back before the checks, so that later tests log as before.
  qInstallMessageHandler(vorher);
  gesammelt = nullptr;
  setHelpContent({});
  EXPECT_TRUE(warnungen.filter(QStringLiteral("QTextCursor")).isEmpty())
      << warnungen.join(QLatin1Char('\n')).toStdString();
}

// What a pupil does while the main window is being put on the screen waits until the
// program is ready for it.
TEST_F(Plattform, ShowingAWindowUntilPaintedKeepsTheInputQueued) {
  // Counts paint events and mouse presses reaching the window. Returning false lets every event
  // through.
  struct Zaehler : QObject {
    int bilder = 0, klicks = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      bilder += event->type() == QEvent::Paint;
      klicks += event->type() == QEvent::MouseButtonPress;
      return false;
    }
  } zaehler;
  QWidget fenster;
  fenster.resize(120, 80);
  fenster.installEventFilter(&zaehler);
  // winId() creates the native window now, so windowHandle() below gives a window to send the
  // press to.
  fenster.winId();
  QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
      fenster.windowHandle(), QPointF(10, 10), QPointF(10, 10), Qt::LeftButton, Qt::LeftButton,
      QEvent::MouseButtonPress);
  // The press was queued before the window was shown. It must still wait after the window has
  // painted at least once.
  showAndWaitUntilPainted(&fenster);
  EXPECT_TRUE(fenster.isVisible());
  EXPECT_GE(zaehler.bilder, 1);
  EXPECT_EQ(zaehler.klicks, 0);
  // Only the next round of event processing delivers the press.
  QCoreApplication::processEvents();
  EXPECT_EQ(zaehler.klicks, 1);
}

// No Cancel button in the window, so Escape has nothing to press and the window stays.
TEST_F(Plattform, EscapeWithoutACancelButtonKeepsTheWindowOpen) {
  Form* form = neuesFenster();
  auto* feld = new Edit(form, QStringLiteral("Edit1"), {8, 8, 100, 21});
  form->showModal();
  feld->setFocus();
  QTest::keyClick(feld, Qt::Key_Escape);
  EXPECT_TRUE(form->isVisible());
}

// Closing gives mrCancel. Showing the window again starts over with no result.
TEST_F(Plattform, CloseBoxClosesWithCancel) {
  Form* form = neuesFenster();
  form->showModal();
  form->close();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(form->modalResult(), mrCancel);
  form->showModal();
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->modalResult(), mrNone);
}

// The dialog's size is its client size, 336 by 221.
TEST_F(Plattform, WindowPlacesAndSizesItselfAsTold) {
  Form* dialog = neuesFenster(336, 221);
  EXPECT_EQ(dialog->size(), QSize(336, 221));
  dialog->setPosition(Form::Position::ScreenCenter);
  dialog->showModal();
  const QRect bildschirm = QGuiApplication::primaryScreen()->availableGeometry();
  // Within the frame, which is not known before the window is first shown.
  EXPECT_LE(std::abs(dialog->geometry().center().x() - bildschirm.center().x()), 3);
  // Centred on the available area of the primary screen, within 3 pixels.
  EXPECT_LE(std::abs(dialog->geometry().center().y() - bildschirm.center().y()), 3);

  // This window is sized by its outer bounds, which include the frame. Its client size is those
  // bounds less the frame's width and height.
  Form* fenster = neuesFenster(0, 0);
  fenster->setOuterBounds(214, 251, 677, 269);
  fenster->setPosition(Form::Position::Designed);
  fenster->setMaximized(true);
  EXPECT_EQ(fenster->size(), QSize(677 - Form::frameWidth, 269 - Form::frameHeight));
  fenster->showModal();
  EXPECT_TRUE(fenster->maximized());
  // Being maximized leaves the client size unchanged, as set by the outer bounds.
  EXPECT_EQ(fenster->size(), QSize(677 - Form::frameWidth, 269 - Form::frameHeight));
}

// The window is white, a green image fills it, and a button covers (60,40) to (110,70).
TEST_F(Plattform, SurfaceDrawingLiesOverImagesAndUnderButtons) {
  Form* form = neuesFenster(120, 100);
  form->setColor(colours::white);
  auto* bild = new Image(form, QStringLiteral("Image1"), {0, 0, 120, 100});
  bild->canvas().setBrushColor(colours::green);
  bild->canvas().fillRect(0, 0, 120, 100);
  auto* knopf = new Button(form, QStringLiteral("Button1"), {60, 40, 50, 30}, QString());
  form->showModal();
  // Drawing on the window's surface after it is shown.
  form->canvas().setPenColor(colours::red);
  form->canvas().line(0, 50, 120, 50);

  QImage bild1 = bildVon(form);
  // The red line shows over the image, and the row below it shows the image's green.
  EXPECT_EQ(pixelIn(bild1, 20, 50), colours::red);
  EXPECT_EQ(pixelIn(bild1, 20, 51), colours::green);
  EXPECT_NE(pixelIn(bild1, 85, 50), colours::red);  // the button covers it
  // The surface holds the line also where the button covers it; pixel() reads the surface, not the
  // screen.
  EXPECT_EQ(form->canvas().pixel(85, 50), colours::red);
  EXPECT_EQ(form->canvas().pixel(20, 20), colours::white);  // nothing drawn: the window's colour

  // repaintSurface wipes the surface's drawing. The image shows through again, and the surface
  // reads as the window's colour.
  form->repaintSurface();
  bild1 = bildVon(form);
  EXPECT_EQ(pixelIn(bild1, 20, 50), colours::green);
  EXPECT_EQ(form->canvas().pixel(20, 50), colours::white);
  EXPECT_TRUE(knopf->isVisible());
}

// The drawing and the fill are made on the surface before the window is shown, and the showing
// keeps them.
TEST_F(Plattform, SurfaceShowsTheWindowColourAndFloodFillWorksOnIt) {
  Form* form = neuesFenster(60, 60);
  form->setColor(colours::white);
  Canvas& canvas = form->canvas();
  canvas.setBrushClear(true);
  canvas.ellipse(10, 10, 50, 50);
  canvas.setBrushColor(colours::blue);
  // The fill stops at the ellipse's black outline.
  canvas.floodFill(30, 30, colours::black);
  form->showModal();
  const QImage bild = bildVon(form);
  EXPECT_EQ(pixelIn(bild, 30, 30), colours::blue);
  EXPECT_EQ(pixelIn(bild, 2, 2), colours::white);
  EXPECT_EQ(canvas.pixel(30, 30), colours::blue);
  EXPECT_EQ(canvas.pixel(2, 2), colours::white);
}

// Where nothing is drawn the surface reads as the window's colour, also as a border.
TEST_F(Plattform, SurfaceFloodFillStopsAtTheWindowColourWhereNothingIsDrawn) {
  // Only the red square 10..29 is drawn; the rest of the surface has nothing drawn on it.
  Form* form = neuesFenster(60, 60);
  form->setColor(colours::white);
  Canvas& canvas = form->canvas();
  canvas.setBrushColor(colours::red);
  canvas.fillRect(10, 10, 30, 30);
  canvas.setBrushColor(colours::blue);
  // White as the border works because the undrawn surface reads as the white window colour. The
  // fill covers the square up to (29,29) and stops at (30,30).
  canvas.floodFill(15, 15, colours::white);
  EXPECT_EQ(canvas.pixel(15, 15), colours::blue);
  EXPECT_EQ(canvas.pixel(29, 29), colours::blue);
  EXPECT_EQ(canvas.pixel(30, 30), colours::white);
  EXPECT_EQ(canvas.pixel(2, 2), colours::white);
}

// The placed width of 7 does not matter: the label takes the width of its text, and its place
// stays.
TEST_F(Plattform, LabelSizesItselfToItsCaption) {
  Form* form = neuesFenster();
  auto* label = new Label(form, QStringLiteral("Label1"), {10, 10, 7, 24}, QString());
  label->setCaption(QStringLiteral("Das Ergebnis ist richtig"));
  EXPECT_EQ(label->caption(), QStringLiteral("Das Ergebnis ist richtig"));
  EXPECT_EQ(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->caption()));
  EXPECT_EQ(label->pos(), QPoint(10, 10));
}

// Edit2 is there to take the focus, so that Edit1 is left.
TEST_F(Plattform, EditTellsChangesAndExitsToAnotherControl) {
  Form* form = neuesFenster();
  auto* eins = new Edit(form, QStringLiteral("Edit1"), {8, 8, 80, 21});
  auto* zwei = new Edit(form, QStringLiteral("Edit2"), {8, 40, 80, 21});
  QSignalSpy geaendert(eins, &Edit::changed);
  QSignalSpy verlassen(eins, &Edit::exited);
  form->showModal();
  eins->setText(QStringLiteral("12"));
  EXPECT_EQ(geaendert.size(), 1);
  // Setting the same text again reports nothing.
  eins->setText(QStringLiteral("12"));  // the same text is no change
  EXPECT_EQ(geaendert.size(), 1);
  eins->setFocus();
  QTest::keyClick(eins, Qt::Key_End);
  QTest::keyClicks(eins, QStringLiteral("3"));
  // Typing is a change too.
  EXPECT_EQ(geaendert.size(), 2);
  EXPECT_EQ(eins->text(), QStringLiteral("123"));
  EXPECT_EQ(verlassen.size(), 0);
  zwei->setFocus();
  // Leaving is reported once the focus moves to another control in the window, and not before.
  EXPECT_EQ(verlassen.size(), 1);

  // Another window taking the focus is no exit.
  eins->setFocus();
  // A new window taking the focus reports no leaving of Edit1.
  Form* anderes = neuesFenster();
  anderes->showModal();
  EXPECT_EQ(verlassen.size(), 1);
}

// Return in a field presses the window's check button, once the field is done with as
// leaving it would; without a check button that is shown and enabled, Return keeps its
// meaning, which here is the default OK.
TEST_F(Plattform, ReturnInAFieldPressesTheCheckButton) {
  // Each case says whether there is a check button, whether it is visible and enabled, which key
  // is pressed, and whether the check button or OK should act.
  struct Fall {
    const char* name;
    bool pruefknopf;
    bool sichtbar;
    bool aktiv;
    Qt::Key taste;
    Qt::KeyboardModifiers zusatz;
    bool geprueft;  // else OK closed the window
  };
  // The keypad's Enter comes with the keypad modifier, and must act like Return.
  const std::vector<Fall> faelle = {
      {"Return", true, true, true, Qt::Key_Return, Qt::NoModifier, true},
      {"Enter on the keypad", true, true, true, Qt::Key_Enter, Qt::KeypadModifier, true},
      {"hidden check button", true, false, true, Qt::Key_Return, Qt::NoModifier, false},
      {"disabled check button", true, true, false, Qt::Key_Return, Qt::NoModifier, false},
      {"no check button", false, true, true, Qt::Key_Return, Qt::NoModifier, false},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Dialog dialog;
    auto* pruefen =
        new Button(&dialog, QStringLiteral("Button1"), {8, 40, 80, 25}, QStringLiteral("&Prüfen"));
    std::vector<QString> folge;
    QObject::connect(dialog.Edit1, &Edit::exited, [&] { folge.push_back("verlassen"); });
    QObject::connect(pruefen, &QPushButton::clicked, [&] { folge.push_back("geprüft"); });
    // Only the cases with a check button tell the dialog about it; in the others it is an ordinary
    // button.
    if (fall.pruefknopf) dialog.setCheckButton(pruefen);
    pruefen->setVisible(fall.sichtbar);
    pruefen->setEnabled(fall.aktiv);
    dialog.showModal();
    dialog.Edit1->setFocus();
    QTest::keyClicks(dialog.Edit1, QStringLiteral("12"));
    QTest::keyClick(dialog.Edit1, fall.taste, fall.zusatz);
    if (fall.geprueft) {
      // The field reports its leaving before the check button's click, and the window stays open.
      EXPECT_EQ(folge, (std::vector<QString>{"verlassen", "geprüft"}));
      EXPECT_TRUE(dialog.isVisible());
      EXPECT_TRUE(dialog.Edit1->hasFocus()) << "the pupil may correct the answer at once";
    } else {
      // Without a usable check button, OK closes the window, and the field reports no leaving,
      // although the window is gone.
      EXPECT_EQ(folge, std::vector<QString>{});
      EXPECT_FALSE(dialog.isVisible());
      EXPECT_EQ(dialog.modalResult(), mrOk);
    }
  }
}

// A wrap width breaks a long caption at its blanks; the label is then that wide and as
// high as its lines, and comes back to its placed height with a short one.
TEST_F(Plattform, LabelBreaksALongCaptionAtItsWrapWidth) {
  // The placed width of 0 is replaced by the caption, and the height of 20 is the placed height.
  Form* form = neuesFenster(400, 200);
  auto* label = new Label(form, QStringLiteral("Label1"), {10, 10, 0, 20});
  const QFontMetrics schrift(label->font());
  const QString lang =
      QStringLiteral("Gebe die Zuordnungsvorschrift an, die zu dem Graphen gehört");
  // Two thirds of the text's width in one line, so broken at blanks it needs two lines.
  const int breite = schrift.horizontalAdvance(lang) * 2 / 3;
  label->setWrapWidth(breite);
  label->setCaption(lang);
  // With a wrap width the label is exactly that wide, whatever the lines need.
  EXPECT_EQ(label->width(), breite);
  EXPECT_GE(label->height(), 2 * schrift.lineSpacing()) << "two lines";
  EXPECT_LT(label->height(), 3 * schrift.lineSpacing());
  // Every word is shown: the broken text fits the label.
  EXPECT_TRUE(QRect(QPoint(), label->size())
                  .contains(schrift.boundingRect(QRect(0, 0, breite, 1000),
                                                 Qt::TextWordWrap | Qt::AlignLeft, lang)));
  // A short caption does not fill the wrap width, so the label takes its text's width and goes
  // back to its placed height of 20.
  label->setCaption(QStringLiteral("Der 1.Punkt ist richtig"));
  EXPECT_EQ(label->size(), QSize(schrift.horizontalAdvance(label->caption()), 20));
  label->setCaption(lang);
  // An empty caption also brings the placed height back.
  label->setCaption(QString());
  EXPECT_EQ(label->height(), 20);
  // Without a wrap width the label only follows the width of its text.
  label->setWrapWidth(0);
  label->setCaption(lang);
  // With the wrap width at 0 the long caption stays on one line, and the label is as wide as that
  // line.
  EXPECT_EQ(label->size(), QSize(schrift.horizontalAdvance(lang), 20));
}

// A text the program writes into a field that is wide enough shows whole, with the caret
// after it: not at the start, where it would stand over a sign. A longer text shows its
// beginning.
TEST_F(Plattform, TextWrittenByTheProgramShowsWholeWithTheCaretAfterIt) {
  // The narrow field is 40 pixels wide, the wide one 300; both show the same text.
  Form* form = neuesFenster(400, 100);
  // Holds the focus, so that neither field shows a caret or a focus frame.
  new Button(form, QStringLiteral("Button1"), {320, 8, 60, 24}, QStringLiteral("OK"));
  // The button is created first and holds the focus, as the comment above says.
  auto* feld = new Edit(form, QStringLiteral("Edit1"), {8, 8, 40, 24});
  auto* breit = new Edit(form, QStringLiteral("Edit2"), {8, 40, 300, 24});
  form->showModal();
  for (const QString& text : {QStringLiteral("-3"), QStringLiteral("-2.3"), QStringLiteral("10.0"),
                              QStringLiteral("-123456789")}) {
    SCOPED_TRACE(text.toStdString());
    feld->setText(text);
    breit->setText(text);
    // What the narrow field shows, the wide one shows in the same place, and the wide one
    // shows no more of the text than fits in the narrow one.
    const QImage schmal = feld->grab().toImage();
    // The wide field shows the text from its start in any case, so it shows what a whole text
    // looks like there.
    const QImage weit = breit->grab().toImage();
    // The inner width of the narrow field, keeping 3 pixels off each side for the frame.
    const int innen = feld->width() - 3;
    bool gleich = true;
    for (int x = 3; x < innen; ++x)
      for (int y = 3; y < feld->height() - 3; ++y) gleich &= schmal.pixel(x, y) == weit.pixel(x, y);
    // A dark pixel in the wide field beyond the narrow field's inner width means the text is
    // longer than the narrow field can show.
    bool dahinter = false;
    for (int x = innen; x < weit.width() - 3; ++x)
      for (int y = 3; y < weit.height() - 3; ++y)
        dahinter |= QColor(weit.pixel(x, y)).lightness() < 128;
    // The narrow field shows the whole text only when it matches the wide field and the wide field
    // shows nothing beyond. Then the caret stands after the text; otherwise it stands at 0.
    const bool ganz = gleich && !dahinter;
    EXPECT_EQ(feld->showsWholeText(), ganz);
    EXPECT_EQ(feld->cursorPosition(), ganz ? text.size() : 0);
    EXPECT_EQ(ganz, text.size() <= 4) << "the short ones fit in 40 pixels";
  }
}

// -1 means that no item is chosen, before any choice and again after setItemIndex(-1).
TEST_F(Plattform, RadioGroupTellsItsItemIndex) {
  Form* form = neuesFenster(300, 150);
  auto* gruppe = new RadioGroup(
      form, QStringLiteral("RadioGroup1"), {8, 8, 280, 130}, QStringLiteral("&Schwierigkeitsgrad"),
      {QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei")});
  EXPECT_EQ(gruppe->itemIndex(), -1);
  gruppe->setItemIndex(2);
  EXPECT_EQ(gruppe->itemIndex(), 2);
  form->showModal();
  // The click lands 5 pixels in from the item's left, halfway down, on its round button.
  QTest::mouseClick(gruppe->item(0), Qt::LeftButton, {}, QPoint(5, gruppe->item(0)->height() / 2));
  EXPECT_EQ(gruppe->itemIndex(), 0);
  gruppe->setItemIndex(-1);
  EXPECT_EQ(gruppe->itemIndex(), -1);
}

// Outer bounds of 408 by 327 leave a client area of 400 by 300.
TEST_F(Plattform, PanelDockedAtTheBottomFollowsTheWindow) {
  Form* form = neuesFenster(0, 0);
  form->setOuterBounds(0, 0, 408, 327);
  auto* panel = new Panel(form, QStringLiteral("Panel1"), {0, 200, 300, 89});
  panel->alignBottom();
  // Docked at the bottom, the panel keeps its height of 89, takes the full width and moves to the
  // bottom: 300 - 89 = 211.
  EXPECT_EQ(panel->geometry(), QRect(0, 300 - 89, 400, 89));
  form->showModal();
  form->resize(500, 400);
  // After a resize to 500 by 400 the panel follows: full width at 500, bottom at 400.
  EXPECT_EQ(panel->geometry(), QRect(0, 400 - 89, 500, 89));
}

// A window made for a picture shows it a whole number of times larger where the room
// above its docked panel holds that many: the surface, images and shapes, and presses
// that read in the picture's pixels. The program goes on in picture pixels.
TEST_F(Plattform, WindowShowsItsPictureAWholeNumberOfTimesLarger) {
  // Outer bounds of 208 by 227 leave 200 by 200. The docked panel takes 50, so the room for the
  // picture is 200 by 150.
  Form* form = neuesFenster(0, 0);
  form->setOuterBounds(0, 0, 208, 227);
  form->setColor(colours::white);
  auto* panel = new Panel(form, QStringLiteral("Panel1"), {0, 150, 200, 50});
  panel->alignBottom();
  auto* bild = new Image(form, QStringLiteral("Image1"), {10, 20, 40, 30});
  bild->setMouseInput(true);
  auto* zeiger = new KeyboardCursor(form, QStringLiteral("Zeiger"), {10, 20, 40, 30});
  // The keyboard cursor covers the same area as the image.
  zeiger->setPosition(QPoint(35, 25));  // its crosshair away from the lines drawn below
  form->setPictureSize(QSize(100, 70));
  // 200 / 100 = 2 across and 150 / 70 = 2.1 down, so the picture fits twice over.
  EXPECT_EQ(form->pictureScale(), 2);
  // The room in picture pixels: 200 / 2 by 150 / 2.
  EXPECT_EQ(form->pictureArea(), QSize(100, 75));
  EXPECT_EQ(bild->geometry(), QRect(10, 20, 40, 30));
  // geometry() answers in picture pixels, and QWidget's own geometry in window pixels, twice as
  // large.
  EXPECT_EQ(bild->QWidget::geometry(), QRect(20, 40, 80, 60));
  EXPECT_EQ(zeiger->area(), QRect(10, 20, 40, 30));
  EXPECT_EQ(zeiger->geometry(), QRect(20, 40, 80, 60));

  QSignalSpy fensterDruck(form, &Form::mouseDown);
  QSignalSpy bildDruck(bild, &Image::mouseDown);
  form->showModal();
  // Window pixels are halved and rounded down: (161 / 2, 123 / 2) = (80,61).
  QTest::mouseClick(form, Qt::LeftButton, {}, QPoint(161, 123));
  ASSERT_EQ(fensterDruck.size(), 1);
  EXPECT_EQ(fensterDruck[0][2].toInt(), 80);
  EXPECT_EQ(fensterDruck[0][3].toInt(), 61);
  // In the image, window (27,49) less its place (20,40) gives (7,9), halved to (3,4).
  QTest::mouseClick(form, Qt::LeftButton, {}, QPoint(20 + 7, 40 + 9));
  ASSERT_EQ(bildDruck.size(), 1);
  EXPECT_EQ(bildDruck[0][2].toInt(), 3);
  EXPECT_EQ(bildDruck[0][3].toInt(), 4);

  form->canvas().setPenColor(colours::red);
  // The line in picture row 5 must cover window rows 10 and 11, and stop there.
  form->canvas().line(60, 5, 90, 5);
  bild->canvas().line(0, 0, 40, 0);
  QImage gross = bildVon(form);
  EXPECT_EQ(pixelIn(gross, 150, 10), colours::red);
  EXPECT_EQ(pixelIn(gross, 150, 11), colours::red);
  EXPECT_EQ(pixelIn(gross, 150, 12), colours::white);
  // The image's top row, row 0, is picture row 20, which is window rows 40 and 41. Window x 30 is
  // image pixel 5.
  EXPECT_EQ(pixelIn(gross, 30, 40), colours::black);
  EXPECT_EQ(pixelIn(gross, 30, 41), colours::black);
  EXPECT_EQ(pixelIn(gross, 30, 42), colours::white);
  // The keyboard's crosshair, two window pixels wide, right of the picture pixel it is on.
  zeiger->setFocus();
  // The position is set again after the focus is taken, so that the crosshair is painted.
  zeiger->setPosition(QPoint(35, 25));
  gross = bildVon(form);
  // The crosshair's column, two picture pixels right of its point, is twice (10 + 35 + 2) = 94.
  // Its row covers window rows 90 and 91, and not 92.
  EXPECT_EQ(pixelIn(gross, 2 * (10 + 35 + 2), 2 * (20 + 25)), QColor(255, 0, 255));
  EXPECT_EQ(pixelIn(gross, 2 * (10 + 35 + 2), 2 * (20 + 25) + 1), QColor(255, 0, 255));
  EXPECT_NE(pixelIn(gross, 2 * (10 + 35 + 2), 2 * (20 + 25) + 2), QColor(255, 0, 255));

  // Smaller again: each picture pixel is one window pixel, where it was.
  form->resize(150, 120);
  // Resized to 150 by 120, the room is 150 by 70, which holds the 100 by 70 picture only once.
  EXPECT_EQ(form->pictureScale(), 1);
  EXPECT_EQ(bild->QWidget::geometry(), QRect(10, 20, 40, 30));
  EXPECT_EQ(zeiger->geometry(), QRect(10, 20, 40, 30));
  gross = bildVon(form);
  // The line in row 5 now covers window row 5 alone.
  EXPECT_EQ(pixelIn(gross, 70, 5), colours::red);
  EXPECT_EQ(pixelIn(gross, 70, 6), colours::white);
  // At scale 1 the window point is the picture point itself.
  QTest::mouseClick(form, Qt::LeftButton, {}, QPoint(80, 61));
  ASSERT_EQ(fensterDruck.size(), 2);
  EXPECT_EQ(fensterDruck[1][2].toInt(), 80);
  EXPECT_EQ(fensterDruck[1][3].toInt(), 61);
}

// The panel covers the lower half and has a label on it.
TEST_F(Plattform, PanelKeepsTheFaceColourOnAWhiteWindow) {
  Form* form = neuesFenster(300, 200);
  auto* panel = new Panel(form, QStringLiteral("Panel1"), {0, 100, 300, 100});
  auto* label = new Label(panel, QStringLiteral("Label1"), {8, 8, 40, 16}, QStringLiteral("Zahl"));
  form->setColor(Qt::white);
  form->showModal();
  const QColor flaeche = QApplication::palette().color(QPalette::Window);
  // The check needs the face colour to differ from white. Otherwise the panel would read white
  // whether or not it kept its colour.
  ASSERT_NE(flaeche, QColor(Qt::white));
  const QImage bild = form->grab().toImage();
  EXPECT_EQ(bild.pixelColor(150, 50), QColor(Qt::white));
  // The window is white above, while the panel below shows the face colour, and its label takes
  // the same colour.
  EXPECT_EQ(bild.pixelColor(150, 160), flaeche);
  EXPECT_EQ(label->palette().color(QPalette::Window), flaeche);
}

// ---------------------------------------------------------------- boxes, errors, fonts

TEST_F(Plattform, MessageBoxesAreRecordedWithTheirTitlesAndAnswered) {
  // In test mode a box without a preset answer answers mrCancel, the answer for a box closed
  // without an answer.
  EXPECT_EQ(messageBox(QStringLiteral("Dieser Programmpunkt ist leider noch nicht fertig"),
                       MessageKind::Information),
            mrCancel);
  // Unanswered, a box answers as if closed without an answer, also a confirmation.
  EXPECT_EQ(
      messageBox(QStringLiteral("Ist die Zuordnung eine Funktion?"), MessageKind::Confirmation),
      mrCancel);
  // The preset answer is given by the next box.
  seams::presetAnswer(mrYes);
  EXPECT_EQ(messageBox(QStringLiteral("Noch einmal?"), MessageKind::Confirmation), mrYes);

  // Every box is recorded with the title of its kind, its text and its kind. Boxes are recorded
  // apart from errors, so no error appears.
  const auto& boxen = seams::shownMessages();
  ASSERT_EQ(boxen.size(), 3u);
  EXPECT_EQ(boxen[0].title, QStringLiteral("Information"));
  EXPECT_EQ(boxen[0].text, QStringLiteral("Dieser Programmpunkt ist leider noch nicht fertig"));
  EXPECT_EQ(boxen[0].kind, MessageKind::Information);
  EXPECT_EQ(boxen[1].title, QStringLiteral("Bestätigen"));
  EXPECT_EQ(boxen[2].kind, MessageKind::Confirmation);
  EXPECT_TRUE(seams::shownErrors().isEmpty());
}

// The real box: "Ja" and "Nein" answer, Escape and the close box (also Alt+F4) do not.
TEST_F(Plattform, AConfirmationClosedWithoutJaOrNeinAnswersCancel) {
  // Each case acts on the box, which is shown for real, and gives the answer expected.
  struct Fall {
    const char* name;
    std::function<void(QMessageBox*)> tun;
    int antwort;
  };
  const std::vector<Fall> faelle = {
      {"Ja", [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); }, mrYes},
      {"Nein", [](QMessageBox* box) { box->button(QMessageBox::No)->click(); }, mrNo},
      {"Escape", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }, mrCancel},
      {"close box", [](QMessageBox* box) { box->close(); }, mrCancel},
      {"Return on the default Ja", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); },
       mrYes},
  };
  // Test mode off, so that messageBox shows a real QMessageBox. It is put back on after the loop.
  seams::setTestMode(false);
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    QString titel;
    // Runs once the box's own event loop has started.
    QTimer::singleShot(0, [&] {
      // The timer's call runs inside the box's own event loop, where the box is the active modal
      // widget.
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) {
        ADD_FAILURE() << "no box is showing";
        return;
      }
      titel = box->windowTitle();
      fall.tun(box);
    });
    // messageBox returns only after the timer's action has closed the box.
    EXPECT_EQ(
        messageBox(QStringLiteral("Ist die Zuordnung eine Funktion?"), MessageKind::Confirmation),
        fall.antwort);
    // The title was taken while the box was open, and it is the one of a confirmation.
    EXPECT_EQ(titel, QStringLiteral("Bestätigen"));
  }
  seams::setTestMode(true);
}

// The real information box, the answer to the function question: one button, "OK".
TEST_F(Plattform, AnInformationBoxHasOneOkButton) {
  // Test mode off, so that the box is shown for real; it is put back at the end.
  seams::setTestMode(false);
  QStringList knoepfe;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      ADD_FAILURE() << "no box is showing";
      return;
    }
    // Records the text of every button the box has, before OK answers it.
    for (QAbstractButton* knopf : box->buttons()) knoepfe << knopf->text();
    box->button(QMessageBox::Ok)->click();
  });
  EXPECT_EQ(messageBox(QStringLiteral("Die Antwort ist richtig"), MessageKind::Information), mrOk);
  EXPECT_EQ(knoepfe, QStringList({QStringLiteral("OK")}));
  seams::setTestMode(true);
}

// Qt's own button texts come out in German, so German translations must be loaded. A box with
// standard buttons shows them.
TEST(Boxen, QtSpeaksGerman) {
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&No"), QStringLiteral("&Nein"));
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
  QMessageBox box;
  box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
  EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("&Nein"));
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Abbrechen"));
}

// Each error gives its message text, and what() gives the same text. An empty input shows as a
// pair of empty quotes.
TEST(Fehler, CarryTheGermanMessages) {
  EXPECT_EQ(ConversionError::notAFloat(QStringLiteral("1,5x")).message(),
            QStringLiteral("'1,5x' ist kein gültiger Gleitkommawert"));
  EXPECT_EQ(ConversionError::notAnInteger(QString()).message(),
            QStringLiteral("'' ist kein gültiger Integerwert"));
  EXPECT_EQ(FloatError::divisionByZero().message(),
            QStringLiteral("Gleitkommadivision durch Null"));
  EXPECT_EQ(FloatError::invalidOperation().message(),
            QStringLiteral("Ungültige Gleitkommaoperation"));
  EXPECT_STREQ(FloatError::divisionByZero().what(), "Gleitkommadivision durch Null");
}

// A family asked for with a pixel height and boldness, and the installed family expected to stand
// in for it.
struct Schrift {
  const char* familie;
  int hoehe;
  bool fett;
  const char* ersatz;
};

class Schriften : public ::testing::TestWithParam<Schrift> {};

TEST_P(Schriften, StandInThroughAnInstalledFont) {
  const Schrift s = GetParam();
  const QFontInfo info(platformFont(QString::fromUtf8(s.familie), s.hoehe, s.fett));
  EXPECT_EQ(info.family(), QString::fromUtf8(s.ersatz));
  EXPECT_EQ(info.pixelSize(), s.hoehe);
  EXPECT_EQ(info.bold(), s.fett);
}

INSTANTIATE_TEST_SUITE_P(Familien, Schriften,
                         ::testing::Values(Schrift{"MS Sans Serif", 11, false, "Liberation Sans"},
                                           Schrift{"MS Sans Serif", 19, true, "Liberation Sans"},
                                           Schrift{"Arial", 16, false, "Liberation Sans"},
                                           Schrift{"System", 13, true, "Liberation Sans"}),
                         [](const auto& info) {
                           // Test names allow only letters, digits and underscores, so the blanks
                           // in a family name become underscores. The height is added, so the two
                           // cases of one family get different names.
                           std::string name = std::string(info.param.familie) + "_" +
                                              std::to_string(info.param.hoehe);
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

// The default font is this family at 11 pixels, and the application font has the same size.
TEST(Schriften, DefaultFontIsMsSansSerif11) {
  EXPECT_EQ(defaultFont().family(), QStringLiteral("MS Sans Serif"));
  EXPECT_EQ(defaultFont().pixelSize(), 11);
  EXPECT_EQ(QFontInfo(QApplication::font()).pixelSize(), 11);
}

// ---------------------------------------------------------------- guarded handlers

namespace {

// A receiver with one handler that always fails, one that takes a text, and one that throws a
// standard exception. The counters show how far the failing handler got.
struct Empfaenger : QObject {
  void wirft() {
    ++aufrufe;
    // aufrufe was just raised from at least 0, so the throw always comes before danach is counted.
    if (aufrufe > 0) throw FloatError::divisionByZero();
    ++danach;  // never reached
  }
  void nimmtText(const QString& text) { texte.append(text); }
  // The text of a standard exception is what gets shown as the error.
  void wirftStdAusnahme() { throw std::out_of_range("Bereich"); }
  int aufrufe = 0;
  int danach = 0;
  QStringList texte;
};

// Adds nothing, so that members of the base class are connected on a derived object.
struct AbgeleiteterEmpfaenger : Empfaenger {};

}  // namespace

// Two buttons: one whose handler fails, and one with an ordinary handler.
TEST_F(Plattform, GuardedHandlerErrorIsShownOnceAndTheProgramGoesOn) {
  Form* form = neuesFenster();
  auto* knopf = new Button(form, QStringLiteral("Button1"), {8, 8, 80, 25}, QStringLiteral("&Neu"));
  auto* anderer =
      new Button(form, QStringLiteral("Button2"), {8, 40, 80, 25}, QStringLiteral("&Prüfen"));
  Empfaenger empfaenger;
  connectGuarded(knopf, &QPushButton::clicked, &empfaenger, &Empfaenger::wirft);
  int zweiter = 0;
  QObject::connect(anderer, &QPushButton::clicked, [&] { ++zweiter; });
  form->showModal();

  // failedHandlers counts every failed guarded handler so far, so only the difference is checked.
  const int vorher = failedHandlers();
  QTest::mouseClick(knopf, Qt::LeftButton);
  // The error is shown once, as its message text. The handler ran once and stopped at the throw,
  // and the window stays open.
  EXPECT_EQ(seams::shownErrors(), QStringList{QStringLiteral("Gleitkommadivision durch Null")});
  EXPECT_EQ(empfaenger.aufrufe, 1);
  EXPECT_EQ(empfaenger.danach, 0);
  EXPECT_EQ(failedHandlers(), vorher + 1);
  EXPECT_TRUE(form->isVisible());
  // After the failure the other button still works.
  QTest::mouseClick(anderer, Qt::LeftButton);
  EXPECT_EQ(zweiter, 1);
  // Each failure shows its own error, so a second press adds a second one.
  QTest::mouseClick(knopf, Qt::LeftButton);
  EXPECT_EQ(seams::shownErrors().size(), 2);
}

// Both signals are connected to members of the base class, on a derived object. One handler takes
// the text, the other takes no argument.
TEST_F(Plattform, GuardedHandlerTakesFewerArgumentsAndMayBelongToABaseClass) {
  Form* form = neuesFenster();
  auto* feld = new Edit(form, QStringLiteral("Edit1"), {8, 8, 80, 21});
  AbgeleiteterEmpfaenger empfaenger;
  connectGuarded(feld, &QLineEdit::textChanged, &empfaenger, &Empfaenger::nimmtText);
  connectGuarded(feld, &Edit::changed, &empfaenger, &Empfaenger::wirftStdAusnahme);
  feld->setText(QStringLiteral("7"));
  EXPECT_EQ(empfaenger.texte, QStringList{QStringLiteral("7")});
  // setText sets off both signals. The text reaches the handler, and the std::out_of_range text is
  // shown as the error.
  EXPECT_EQ(seams::shownErrors(), QStringList{QStringLiteral("Bereich")});
}

// Without the fixture the test sets test mode and clears the records itself, before and after.
TEST(Guard, RunGuardedTellsWhetherTheHandlerWentThrough) {
  seams::setTestMode(true);
  seams::clearBoxes();
  // A handler that returns gives true. A throwing one gives false, and its message is shown.
  EXPECT_TRUE(runGuarded([] {}));
  EXPECT_FALSE(runGuarded([] { throw ConversionError::notAnInteger(QStringLiteral("x")); }));
  EXPECT_EQ(seams::shownErrors(), QStringList{QStringLiteral("'x' ist kein gültiger Integerwert")});
  seams::clearBoxes();
}

// The system shows each window's title as the program sets it, with nothing appended.
TEST_F(Plattform, WindowTitlesStandAlone) {
  // A form made on the stack, as TearDown deletes only the forms made by neuesFenster.
  Form form;
  form.setCaption(QStringLiteral("Voreinstellungen"));
  form.showModal();
  ASSERT_NE(form.windowHandle(), nullptr);
  // The native window's title is exactly the caption set.
  EXPECT_EQ(form.windowHandle()->title(), QStringLiteral("Voreinstellungen"));
  // The form has no maximize button.
  EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  form.close();
}
