// Presses go through the window system, so they reach the control under the pointer as
// a pupil's do.
#define QTEST_QPA_MOUSE_HANDLING

#include "tests/support/schueler.h"

#include <QLineF>
#include <QTest>
#include <cmath>
#include <numbers>

#include "common/zufall.h"
#include "geometry/Unit10.h"
#include "platform/seams.h"

namespace sorgfalt {

namespace {

constexpr double mm = 3;
constexpr double zentimeter = 30;

// The direction of a vector as the set square's angle field counts it: degrees
// counter-clockwise on the screen from pointing right.
double grad(QPointF v) {
  return std::atan2(-v.y(), v.x()) * 180 / std::numbers::pi;
}

// The way the long side points, right of the 0, at an angle in degrees.
QPointF richtung(double w) {
  const double b = w * std::numbers::pi / 180;
  return QPointF(std::cos(b), -std::sin(b));
}

QPoint pixel(QPointF p) {
  return QPoint(int(std::lround(p.x())), int(std::lround(p.y())));
}

double kreuz(QPointF a, QPointF b) {
  return a.x() * b.y() - a.y() * b.x();
}

double laenge(QPointF v) {
  return std::hypot(v.x(), v.y());
}

std::array<QPointF, 3> ecken(const TForm10& f) {
  std::array<QPointF, 3> e;
  for (size_t i = 0; i < e.size(); ++i)
    e[i] = QPointF(f.pixel(figur[i].x()), f.pixel(figur[i].y()));
  return e;
}

// Where a mark can go: on the drawing of the window's smallest size, clear of its edge.
bool aufDerZeichnung(QPoint p) {
  return p.x() >= 5 && p.y() >= 5 && p.x() < TForm10::kleinstebreite - 5 &&
         p.y() < TForm10::kleinstehoehe - 5;
}

// A point on the long side as far from the start as whole centimetres allow on the
// drawing, 9 cm at most; either way along the side if both are open.
QPoint weiterPunkt(QPointF anfang, QPointF weg, bool beideRichtungen) {
  for (int cm = 9; cm >= 1; --cm)
    for (const double seite : {1.0, -1.0}) {
      if (seite < 0 && !beideRichtungen) continue;
      const QPoint p = pixel(anfang + weg * (seite * cm * zentimeter));
      if (aufDerZeichnung(p)) return p;
    }
  return pixel(anfang + weg * zentimeter);
}

// The true image points of the present task.
std::array<QPointF, 3> bilder(const TForm10& f) {
  const std::array<QPointF, 3> e = ecken(f);
  std::array<QPointF, 3> b;
  for (size_t i = 0; i < e.size(); ++i)
    b[i] = f.spiegelmodus()
               ? f.spiegelbild(e[i])
               : TForm10::drehung(e[i], QPointF(f.drehpunktx, f.drehpunkty), f.drehwinkel);
  return b;
}

// The pixel nearest to the point so far along the way, or beyond it, that lies at least
// so far from the start.
QPoint mindestens(QPointF start, QPointF weg, double abstand) {
  for (double s = abstand;; s += 0.25) {
    const QPoint p = pixel(start + weg * s);
    if (laenge(QPointF(p) - start) >= abstand) return p;
  }
}

double abstandZurGeraden(QPointF p, QPointF a, QPointF b) {
  return std::abs(kreuz(b - a, p - a)) / laenge(b - a);
}

}  // namespace

Antwort konstruktion(const TForm10& f) {
  Antwort antwort;
  const std::array<QPointF, 3> e = ecken(f);
  if (f.spiegelmodus()) {
    // The centre line on the axis: the long side stands at the whole degree nearest to
    // the perpendicular. Moved until it runs through the vertex with the 0 on the axis,
    // it shows the vertex's distance, and the image lies as far on the other side.
    const QPointF a(f.achsex1, f.achsey1), b(f.achsex2, f.achsey2);
    const QPointF u = richtung(std::round(grad(b - a) + 90));
    for (const QPointF& p : e) {
      const double t = kreuz(a - p, b - a) / kreuz(u, b - a);
      const QPointF null = p + u * t;
      const double millimeter = std::round(std::abs(t) / mm);
      antwort.marken.push_back(pixel(null + u * (std::copysign(1.0, t) * millimeter * mm)));
    }
  } else if (f.drehmodus()) {
    // The 0 on the centre, the long side turned through the vertex to the nearest whole
    // degree; that angle and the task's typed in, the image lies on the long side as far
    // from the centre as the vertex, in whole millimetres.
    const QPointF z(f.drehpunktx, f.drehpunkty);
    for (const QPointF& p : e) {
      const double w = std::round(grad(p - z)) + f.drehwinkel;
      const double millimeter = std::round(laenge(p - z) / mm);
      antwort.marken.push_back(pixel(z + richtung(w) * (millimeter * mm)));
    }
  } else if (f.mittelsenkrechtemodus()) {
    // The long side on the segment at the nearest whole degree, moved until both ends
    // read the same number: the 0 at half the length measured in whole millimetres. One
    // point there, one farther down the centre line.
    const QPointF a = e[0], b = e[1];
    const double w = std::round(grad(b - a));
    const QPointF u = richtung(w);
    const double millimeter = std::round(QPointF::dotProduct(b - a, u) / mm);
    const QPointF mitte = a + u * (millimeter * mm / 2);
    antwort.marken = {pixel(mitte), weiterPunkt(mitte, richtung(w - 90), true)};
    antwort.linie = true;
  } else if (f.winkelhalbierendemodus()) {
    // The 0 on the vertex, the long side on each arm at the nearest whole degree; the
    // middle of the two angles typed in (a half degree where they differ by an odd
    // number), a point on the long side and one on the vertex.
    const QPointF s = e[0];
    double w1 = std::round(grad(e[1] - s)), w2 = std::round(grad(e[2] - s));
    if (std::abs(w1 - w2) > 180) (w1 < w2 ? w1 : w2) += 360;
    antwort.marken = {pixel(s), weiterPunkt(s, richtung((w1 + w2) / 2), false)};
    antwort.linie = true;
  }
  return antwort;
}

int danebenVarianten(const TForm10& f) {
  return f.spiegelmodus() || f.drehmodus() ? 3 : 2;
}

Antwort daneben(const TForm10& f, int variante) {
  Antwort antwort = konstruktion(f);
  if (f.spiegelmodus() || f.drehmodus()) {
    // One image point 2 mm off, the others as constructed; the way turns with the variant.
    const size_t welcher = size_t(variante % 3);
    const QPointF weg = richtung(20 + 47 * variante);
    antwort.marken[welcher] = mindestens(bilder(f)[welcher], weg, 2 * mm);
    return antwort;
  }
  // The true bisector over the graded stretch, shifted 2 mm to one side, or turned about
  // one end so that the other lies 2 mm off.
  const QLineF soll = f.bewerteteStrecke();
  const QPointF quer = QPointF(-soll.dy(), soll.dx()) / soll.length();
  const bool verschoben = variante % 2 == 0;
  for (double k = 2 * mm;; k += 0.25) {
    const QPoint von = pixel(soll.p1() + (verschoben ? quer * k : QPointF()));
    const QPoint bis = pixel(soll.p2() + quer * k);
    if (abstandZurGeraden(soll.p2(), von, bis) >= 2 * mm &&
        (!verschoben || abstandZurGeraden(soll.p1(), von, bis) >= 2 * mm)) {
      antwort.marken = {von, bis};
      return antwort;
    }
  }
}

bool pruefen(TForm10& f, const Antwort& antwort) {
  for (const QPoint& p : antwort.marken) {
    QTest::mouseClick(f.Button2, Qt::LeftButton);
    QTest::mousePress(&f, Qt::LeftButton, {}, p);
    QTest::mouseRelease(&f, Qt::LeftButton, {}, p);
  }
  if (antwort.linie) QTest::mouseClick(f.Button7, Qt::LeftButton);
  QTest::mouseClick(f.Button4, Qt::LeftButton);
  const bool richtig = f.Label2->caption() == QStringLiteral("Das Ergebnis ist richtig");
  const int schritte = int(antwort.marken.size()) + (antwort.linie ? 1 : 0);
  for (int i = 0; i < schritte; ++i) QTest::mouseClick(f.Button9, Qt::LeftButton);
  return richtig;
}

Ergebnis messen(TForm10& f, int n, int start) {
  Ergebnis ergebnis;
  for (int i = 0; i < n; ++i) {
    // Readings of the clock far apart, so that every task is drawn from another seed.
    const int uhr = int((int64_t(start) + int64_t(i) * 86413) % 86400000);
    seams::setZufallsuhr([uhr] { return uhr; });
    QTest::mouseClick(f.button3, Qt::LeftButton);
    ++ergebnis.aufgaben;
    if (pruefen(f, konstruktion(f))) ++ergebnis.richtig;
    for (int v = 0; v < danebenVarianten(f); ++v) {
      ++ergebnis.daneben;
      if (!pruefen(f, daneben(f, v + i))) ++ergebnis.danebenFalsch;
    }
  }
  return ergebnis;
}

}  // namespace sorgfalt
