// Presses go through the window system, so they reach the control under the pointer as
// a pupil's do.
#define QTEST_QPA_MOUSE_HANDLING

#include "tests/support/geometrie.h"

#include <gtest/gtest.h>
#include <QLineF>
#include <QSet>
#include <QTest>

#include "geometry/Unit10.h"
#include "tests/support/testlauf.h"

// Reads the colour straight from the image's canvas rather than from a capture of the screen.
QColor punkt(int x, int y) {
  return Form10->Image1->canvas().pixel(x, y);
}

QColor punkt(QPoint p) {
  return punkt(p.x(), p.y());
}

// Each bitmap pixel becomes a QColor, and whole QColor values are compared, so alpha must match as
// well as red, green and blue.
int zaehle(const QColor& farbe) {
  const QImage& bild = Form10->Image1->bitmap();
  int anzahl = 0;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x)
      if (QColor(bild.pixel(x, y)) == farbe) ++anzahl;
  return anzahl;
}

// ASSERT_TRUE inside a void helper ends only this helper on failure; the calling test goes on
// unless it checks for a fatal failure itself.
void oeffne(QAction* befehl) {
  waehle(befehl);
  ASSERT_TRUE(Form10->isVisible());
}

// Corner coordinate c is scripted as 25 - c, so c = 10 becomes 15 and c = -14 becomes 39. The axis
// follows as top x - 150, top y - 25, bottom x - 150 and 500 - bottom y.
std::vector<int> spiegelaufgabe(const std::array<QPoint, 3>& ecken, QPoint oben, QPoint unten) {
  std::vector<int> werte;
  for (const QPoint& ecke : ecken) {
    werte.push_back(25 - ecke.x());
    werte.push_back(25 - ecke.y());
  }
  werte.insert(werte.end(), {oben.x() - 150, oben.y() - 25, unten.x() - 150, 500 - unten.y()});
  return werte;
}

// There are four draws for each of the six coordinates: 30 - c, centre x - 250, centre y - 250 and
// angle - 10. With the defaults, a corner x of 12 gives 18, 50, 50, 80.
std::vector<int> andereaufgabe(const std::array<QPoint, 3>& ecken, QPoint zentrum, int winkel) {
  std::vector<int> werte;
  for (const QPoint& ecke : ecken)
    for (int koordinate : {ecke.x(), ecke.y()})
      werte.insert(werte.end(),
                   {30 - koordinate, zentrum.x() - 250, zentrum.y() - 250, winkel - 10});
  werte.insert(werte.end(), {0, 0, 10, 0});
  return werte;
}

// The draws are scripted before the click, because the button's new task consumes them.
void neueAufgabe(const std::vector<int>& werte) {
  ziehe(werte);
  klicke(Form10->button3);
}

// Button2 is clicked before every press. The press and the release both fall at p in Form10's own
// coordinates.
void setzePunkt(QPoint p, Qt::MouseButton taste) {
  klicke(Form10->Button2);
  QTest::mousePress(Form10, taste, {}, p);
  QTest::mouseRelease(Form10, taste, {}, p);
}

void zieheLinie(QPoint a, QPoint b) {
  setzePunkt(a);
  setzePunkt(b);
  klicke(Form10->Button7);
}

// Drawn into a picture just large enough, its corner at the segment's top left.
std::vector<QPoint> strecke(QPoint a, QPoint b) {
  // Offsetting by the top-left corner keeps the picture small. For a = (3, 5) and b = (0, 1), the
  // corner is (0, 1) and the picture is 4 by 5; each pixel found is shifted back by the corner.
  const QPoint ecke(std::min(a.x(), b.x()), std::min(a.y(), b.y()));
  QImage bild(std::abs(a.x() - b.x()) + 1, std::abs(a.y() - b.y()) + 1, QImage::Format_RGB32);
  bild.fill(Qt::white);
  Canvas(&bild).line(a.x() - ecke.x(), a.y() - ecke.y(), b.x() - ecke.x(), b.y() - ecke.y());
  std::vector<QPoint> pixel;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x)
      if (bild.pixel(x, y) != 0xffffffffu) pixel.emplace_back(ecke + QPoint(x, y));
  return pixel;
}

void erwarteStrecke(QPoint a, QPoint b, const QColor& farbe) {
  SCOPED_TRACE(testing::Message() << "segment (" << a.x() << ", " << a.y() << ")-(" << b.x() << ", "
                                  << b.y() << ")");
  const std::vector<QPoint> pixel = strecke(a, b);
  // A segment with no pixels would pass without checking anything, so it stops the helper.
  ASSERT_FALSE(pixel.empty());
  int falsch = 0;
  // Every mismatch is counted instead of stopping at the first, so the failure tells how many of
  // the segment's pixels are wrong.
  for (const QPoint& p : pixel)
    if (punkt(p) != farbe) ++falsch;
  EXPECT_EQ(falsch, 0) << "of " << pixel.size() << " pixels";
}

QRect tinte(const QRect& bereich) {
  QRect rahmen;
  // Both edges are inclusive. Uniting a 1 by 1 rectangle for each non-white pixel grows the box,
  // and the default QRect stays null when none is found.
  for (int y = bereich.top(); y <= bereich.bottom(); ++y)
    for (int x = bereich.left(); x <= bereich.right(); ++x)
      if (punkt(x, y) != QColor(Qt::white)) rahmen |= QRect(x, y, 1, 1);
  return rahmen;
}

QPointF tintenmitte(const QRect& bereich) {
  const QRect r = tinte(bereich);
  // The midpoint of the inclusive edges: left 10 and right 13 give 11.5.
  return QPointF((r.left() + r.right()) / 2.0, (r.top() + r.bottom()) / 2.0);
}

void erwarteNamen(const std::array<QPoint, 3>& ecken,
                  const std::vector<std::vector<QPoint>>& linien, const QColor& farbe) {
  // The pixels of the given lines are set aside, so only the colour left over is judged as names.
  QSet<QPair<int, int>> aufLinien;
  for (const std::vector<QPoint>& linie : linien)
    for (const QPoint& p : linie) aufLinien.insert({p.x(), p.y()});
  const QPointF mitte = (QPointF(ecken[0]) + QPointF(ecken[1]) + QPointF(ecken[2])) / 3;
  std::array<int, 3> namenpixel{};
  const QImage& bild = Form10->Image1->bitmap();
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x) {
      if (QColor(bild.pixel(x, y)) != farbe || aufLinien.contains({x, y})) continue;
      // The nearest of the three vertices by straight distance; a tie keeps the lower index.
      size_t naechste = 0;
      for (size_t i = 1; i < 3; ++i)
        if (QLineF(QPointF(x, y), ecken[i]).length() <
            QLineF(QPointF(x, y), ecken[naechste]).length())
          naechste = i;
      const QPointF weg = QPointF(x, y) - QPointF(ecken[naechste]);
      const QPointF aussen = QPointF(ecken[naechste]) - mitte;
      // The pixel must lie within 22 pixels of that vertex. A positive dot product with the
      // vertex's direction from the centroid puts it on the outer side.
      ASSERT_LE(QLineF(QPointF(), weg).length(), 22) << x << ", " << y;
      ASSERT_GT(weg.x() * aussen.x() + weg.y() * aussen.y(), 0) << x << ", " << y;
      ++namenpixel[naechste];
    }
  // Each vertex needs more than five name pixels.
  for (size_t i = 0; i < 3; ++i) EXPECT_GT(namenpixel[i], 5) << "vertex " << i;
}
