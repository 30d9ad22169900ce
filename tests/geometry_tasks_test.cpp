// The geometry window as a pupil finishes its tasks: every random task can be done, the
// check gives its verdict in words and counts it, steps are taken back one by one, and
// free construction has no task at all.
#define QTEST_QPA_MOUSE_HANDLING

#include <QPainter>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "common/programmzustand.h"
#include "common/zufall.h"
#include "geometry/Unit10.h"
#include "platform/colours.h"
#include "platform/seams.h"
#include "shell/Unit1.h"
#include "tests/support/geometrie.h"
#include "tests/support/schueler.h"
#include "tests/support/testlauf.h"

namespace {

class Aufgaben : public Lauf {};

const QString richtig = QStringLiteral("Das Ergebnis ist richtig");
const QString falsch = QStringLiteral("Das Ergebnis ist falsch");

double abstand(QPointF a, QPointF b) {
  return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// The drawing at the window's restored size, less a margin of 20 pixels.
bool sichtbar(QPointF p) {
  return p.x() >= 20 && p.y() >= 20 && p.x() <= 1017 - 21 && p.y() <= 627 - 21;
}

// The angle at a between the rays to b and c, in degrees.
double winkelBei(QPointF a, QPointF b, QPointF c) {
  const QPointF u = b - a, v = c - a;
  return std::acos((u.x() * v.x() + u.y() * v.y()) / (abstand(b, a) * abstand(c, a))) * 180 /
         std::numbers::pi;
}

// Reflection at the line through a and b, worked out in the test's own way.
QPointF gespiegelt(QPointF p, QPointF a, QPointF b) {
  const double winkel = std::atan2(b.y() - a.y(), b.x() - a.x());
  const QPointF q = p - a;
  const double c = std::cos(2 * winkel), s = std::sin(2 * winkel);
  return a + QPointF(c * q.x() + s * q.y(), s * q.x() - c * q.y());
}

// Turned counter-clockwise as the pupil sees it, rows counting downwards.
QPointF gedreht(QPointF p, QPointF z, double grad) {
  const double b = -grad * std::numbers::pi / 180;
  const QPointF q = p - z;
  return z + QPointF(q.x() * std::cos(b) - q.y() * std::sin(b),
                     q.x() * std::sin(b) + q.y() * std::cos(b));
}

std::array<QPointF, 3> ecken() {
  std::array<QPointF, 3> e;
  for (size_t i = 0; i < 3; ++i) e[i] = QPointF(10 * figur[i].x() + 200, 10 * figur[i].y() + 200);
  return e;
}

// A triangle a pupil can work with: sides of 2 cm (60 pixels) and more, no angle below
// 15 degrees, so no two vertices equal and no three on a line.
void erwarteDreieck(const std::array<QPointF, 3>& e) {
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_GE(abstand(e[i], e[(i + 1) % 3]), 60);
    EXPECT_GE(winkelBei(e[i], e[(i + 1) % 3], e[(i + 2) % 3]), 15);
  }
}

// Ten thousand tasks of each mode from as many clock readings, checked against the
// conditions under which a pupil can finish them.
TEST_F(Aufgaben, EveryTaskCanBeFinished) {
  for (const QString& caption : {spiegelung, drehung, mittelsenkrechte, winkelhalbierende}) {
    SCOPED_TRACE(caption.toStdString());
    Form10->setCaption(caption);
    long long anfragen = 0;
    for (int n = 0; n < 10000; ++n) {
      const int uhr = int((n * 8641LL) % 86400000);
      seams::zufallZuruecksetzen();
      seams::setZufallsuhr([uhr] { return uhr; });
      Form10->aufgabestellen();
      anfragen += qsizetype(seams::zufallsanfragen().size());
      const std::array<QPointF, 3> e = ecken();
      if (caption == spiegelung) {
        for (const QPointF& p : figur)
          ASSERT_TRUE(p.x() >= -14 && p.x() <= 25 && p.y() >= -14 && p.y() <= 25);
      } else {
        for (const QPointF& p : figur)
          ASSERT_TRUE(p.x() >= 11 && p.x() <= 30 && p.y() >= 11 && p.y() <= 30);
      }
      if (caption == spiegelung || caption == drehung) {
        erwarteDreieck(e);
        for (const QPointF& ecke : e) {
          const QPointF bild = caption == spiegelung
                                   ? gespiegelt(ecke, QPointF(Form10->achsex1, Form10->achsey1),
                                                QPointF(Form10->achsex2, Form10->achsey2))
                                   : gedreht(ecke, QPointF(Form10->drehpunktx, Form10->drehpunkty),
                                             Form10->drehwinkel);
          ASSERT_TRUE(sichtbar(ecke)) << n;
          ASSERT_TRUE(sichtbar(bild)) << n << ": " << bild.x() << ", " << bild.y();
          // 1 cm to 5 cm from the axis, 1 cm to 10 cm from the centre: the image is a
          // point of its own, and its tolerance stays below 2 mm.
          const double weit = caption == spiegelung ? abstand(ecke, bild) / 2
                                                    : std::hypot(ecke.x() - Form10->drehpunktx,
                                                                 ecke.y() - Form10->drehpunkty);
          ASSERT_GE(weit, 30) << n;
          ASSERT_LE(weit, caption == spiegelung ? 150 : 300) << n;
        }
      }
      if (caption == drehung) {
        ASSERT_GE(Form10->drehwinkel, 10);
        ASSERT_LE(Form10->drehwinkel, 170);
      }
      if (caption == mittelsenkrechte) {
        ASSERT_GE(abstand(e[0], e[1]), 60) << n;
      }
      if (caption == winkelhalbierende) {
        ASSERT_GE(abstand(e[0], e[1]), 60) << n;
        ASSERT_GE(abstand(e[0], e[2]), 60) << n;
        const double w = winkelBei(e[0], e[1], e[2]);
        ASSERT_TRUE(w >= 20 && w <= 160) << n << ": " << w;
      }
    }
    // Most tasks come within a few tries; a reflection's vertices must lie near its axis,
    // which about one try in nine gives.
    const int jeVersuch = caption == spiegelung ? 10 : 28;
    EXPECT_LT(double(anfragen) / 10000 / jeVersuch, caption == spiegelung ? 12 : 4);
  }
}

// The names A, B, C and A', B', C' of random tasks, with the solution drawn, touch no
// line: no pixel of a name has a pixel of a side, of the axis or of the image beside it.
// The marks go far away, so that only names and lines are near the triangles.
TEST_F(Aufgaben, NamesTouchNoLine) {
  for (QAction* befehl : {Form1->Spiegelungen1, Form1->Drehungen1}) {
    oeffne(befehl);
    SCOPED_TRACE(Form10->caption().toStdString());
    for (int n = 0; n < 300; ++n) {
      SCOPED_TRACE(n);
      const int uhr = int((n * 7919LL) % 86400000);
      seams::setZufallsuhr([uhr] { return uhr; });
      klicke(Form10->button3);
      for (int i = 0; i < 3; ++i) setzePunkt({940 + 20 * i, 595});
      klicke(Form10->Button4);
      std::array<QPoint, 3> e, bild = bildpunkte;
      for (size_t i = 0; i < 3; ++i)
        e[i] = QPoint(int(10 * figur[i].x() + 200), int(10 * figur[i].y() + 200));
      if (Form10->drehmodus())
        for (size_t i = 0; i < 3; ++i)
          bild[i] =
              TForm10::gedreht(e[i], {Form10->drehpunktx, Form10->drehpunkty}, Form10->drehwinkel);
      QSet<QPair<int, int>> linie;
      auto dazu = [&](QPoint a, QPoint b) {
        for (const QPoint& p : strecke(a, b)) linie.insert({p.x(), p.y()});
      };
      for (size_t i = 0; i < 3; ++i) {
        dazu(e[i], e[(i + 1) % 3]);
        dazu(bild[i], bild[(i + 1) % 3]);
      }
      if (Form10->spiegelmodus())
        dazu({Form10->achsex1, Form10->achsey1}, {Form10->achsex2, Form10->achsey2});
      const QImage& zeichnung = Form10->Image1->bitmap();
      const QPoint zentrum(Form10->drehpunktx, Form10->drehpunkty);
      int namenpixel = 0;
      for (const QPoint& ecke : {e[0], e[1], e[2], bild[0], bild[1], bild[2]})
        for (int y = ecke.y() - 22; y <= ecke.y() + 22; ++y)
          for (int x = ecke.x() - 22; x <= ecke.x() + 22; ++x) {
            if (zeichnung.pixel(x, y) == 0xffffffffu || linie.contains({x, y})) continue;
            // The centre's mark.
            if (Form10->drehmodus() && std::abs(x - zentrum.x()) <= 6 &&
                std::abs(y - zentrum.y()) <= 7)
              continue;
            ++namenpixel;
            for (int dy = -1; dy <= 1; ++dy)
              for (int dx = -1; dx <= 1; ++dx)
                ASSERT_FALSE(linie.contains({x + dx, y + dy}))
                    << "name pixel " << x << ", " << y << " beside a line";
          }
      ASSERT_GT(namenpixel, 6 * 8);
    }
    Form10->CancelBtn->click();
  }
}

// However the draws fall, the tries end: after 200 tries that cannot be finished the
// window poses a fixed task that can.
TEST_F(Aufgaben, TriesAreBounded) {
  for (const QString& caption : {spiegelung, drehung, mittelsenkrechte, winkelhalbierende}) {
    SCOPED_TRACE(caption.toStdString());
    Form10->setCaption(caption);
    seams::zufallZuruecksetzen();
    // Every try draws three equal vertices; the axis is taken at once.
    std::vector<int> ziehungen;
    for (int versuch = 0; versuch < 200; ++versuch) {
      if (caption == spiegelung)
        ziehungen.insert(ziehungen.end(), {0, 0, 0, 0, 0, 0});
      else
        ziehungen.insert(ziehungen.end(), 24, 0);
      ziehungen.insert(ziehungen.end(), {0, 0, 10, 0});
    }
    ziehe(ziehungen);
    Form10->aufgabestellen();
    EXPECT_EQ(seams::zufallsanfragen().size(), ziehungen.size());
    EXPECT_TRUE(Form10->loesbar());
    EXPECT_NE(figur[0], figur[1]);
  }
}

// ---------------------------------------------------------------------------------------
// The verdict

// How far a mark may lie from its image point, worked out here in the test's own way: a
// millimetre (3 pixels) and what a set square half a degree off moves the image, twice
// the foot's shift at the axis, or the arc of half a degree about the centre.
double toleranz(bool spiegelung, double abstand) {
  const double halbgrad = std::numbers::pi / 360;
  return spiegelung ? 3 + 2 * abstand * std::tan(halbgrad)
                    : 3 + 2 * abstand * std::sin(halbgrad / 2);
}

// A whole-pixel offset whose length lies just inside or just outside the tolerance.
QPoint versatz(double laenge, bool innen, int richtung) {
  QPoint bester;
  double abstand = 1e9;
  for (int x = -9; x <= 9; ++x)
    for (int y = -9; y <= 9; ++y) {
      const double l = std::hypot(x, y);
      if (innen ? l > laenge - 0.02 : l < laenge + 0.02) continue;
      // Each mark off in its own direction: the quadrant turns with the mark.
      const bool gedreht =
          (richtung % 4 == 1 && x >= 0 && y >= 0) || (richtung % 4 == 2 && x <= 0 && y >= 0) ||
          (richtung % 4 == 3 && x <= 0 && y <= 0) || (richtung % 4 == 0 && x >= 0 && y <= 0);
      if (!gedreht || std::abs(l - laenge) >= abstand) continue;
      abstand = std::abs(l - laenge);
      bester = QPoint(x, y);
    }
  return bester;
}

// Each mark counts as right within its own tolerance, which grows with its vertex's
// distance from the axis or the centre; in any order; marks just beyond a tolerance, 2 mm
// off or two on one point are wrong.
TEST_F(Aufgaben, ReflectionAndRotationVerdictsAtTheTolerance) {
  enum class Art { genau, innen, aussen, zweiMillimeter };
  struct Fall {
    const char* name;
    std::array<Art, 3> art;       // how each mark lies from its image point
    std::array<size_t, 3> reihe;  // the image points in the order they are marked
    bool stimmt;
  };
  const auto g = Art::genau, i = Art::innen, a = Art::aussen, z = Art::zweiMillimeter;
  const std::vector<Fall> faelle = {
      {"on the points", {g, g, g}, {0, 1, 2}, true},
      {"in another order", {g, g, g}, {2, 0, 1}, true},
      {"each just inside its tolerance", {i, i, i}, {0, 1, 2}, true},
      {"inside, in another order", {i, i, i}, {1, 2, 0}, true},
      {"the first just outside", {a, i, i}, {0, 1, 2}, false},
      {"the second just outside", {i, a, g}, {0, 1, 2}, false},
      {"the third just outside", {g, i, a}, {0, 1, 2}, false},
      {"one 2 mm off", {g, z, g}, {0, 1, 2}, false},
      {"two marks on one point", {g, g, g}, {0, 0, 2}, false},
  };
  struct Modus {
    QAction* befehl;
    std::vector<int> ziehungen;
    std::array<QPoint, 3> bild;
    std::array<double, 3> abstand;  // of each vertex from the axis or the centre
  };
  // An upright axis at x = 350 (set after the task is made) mirrors (200, 200),
  // (300, 200), (200, 300), 150, 50 and 150 pixels from it, into whole pixels; a right
  // angle about (290, 300) turns (340, 310), (400, 310), (340, 370) into whole pixels, too.
  const std::vector<Modus> modi = {
      {Form1->Spiegelungen1,
       spiegelaufgabe({QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)}, {349, 30}, {348, 480}),
       {QPoint(500, 200), QPoint(400, 200), QPoint(500, 300)},
       {150, 50, 150}},
      {Form1->Drehungen1,
       andereaufgabe({QPoint(14, 11), QPoint(20, 11), QPoint(14, 17)}, {290, 300}, 90),
       {QPoint(300, 250), QPoint(300, 190), QPoint(360, 250)},
       {std::hypot(50, 10), std::hypot(110, 10), std::hypot(50, 70)}},
  };
  for (const Modus& modus : modi) {
    oeffne(modus.befehl);
    const bool spiegeln = Form10->spiegelmodus();
    for (const Fall& f : faelle) {
      SCOPED_TRACE(Form10->caption().toStdString() + ": " + f.name);
      neueAufgabe(modus.ziehungen);
      if (spiegeln) {
        Form10->achsex1 = Form10->achsex2 = 350;
        Form10->achsey1 = 25;
        Form10->achsey2 = 500;
      }
      for (size_t k = 0; k < 3; ++k) {
        const size_t n = f.reihe[k];
        const double t = toleranz(spiegeln, modus.abstand[n]);
        QPoint weg;
        if (f.art[k] == Art::innen) weg = versatz(t, true, int(k));
        if (f.art[k] == Art::aussen) weg = versatz(t, false, int(k));
        if (f.art[k] == Art::zweiMillimeter) weg = versatz(6, false, int(k));
        // Tolerances of these tasks lie between 3.4 and 5.7 pixels, all below 2 mm.
        ASSERT_LT(t, 6);
        setzePunkt(modus.bild[n] + weg);
      }
      klicke(Form10->Button4);
      EXPECT_EQ(Form10->Label2->caption(), f.stimmt ? richtig : falsch);
    }
    Form10->CancelBtn->click();
  }
}

// Maximised on a screen that holds the drawing twice, each pixel of it is 2 × 2 window
// pixels: marks pressed anywhere on those give the verdicts they give at their pixel.
TEST_F(Aufgaben, VerdictsInTheWindowShownTwiceAsLarge) {
  oeffne(Form1->Spiegelungen1);
  Form10->resize(2100, 1400);
  ASSERT_EQ(Form10->pictureScale(), 2);
  EXPECT_EQ(Form10->Image1->geometry(), QRect(0, 0, 1050, (1400 - 89) / 2));
  const std::array<QPoint, 3> bild = {QPoint(500, 200), QPoint(400, 200), QPoint(500, 300)};
  struct Fall {
    QPoint verschoben;
    QPoint teil;  // which of the pixel's window pixels is pressed
    bool stimmt;
  };
  // The second image point lies 50 pixels from the axis.
  const double t = toleranz(true, 50);
  for (const Fall& f :
       {Fall{{0, 0}, {0, 0}, true}, Fall{versatz(t, true, 1), {1, 1}, true},
        Fall{versatz(t, false, 1), {0, 1}, false}, Fall{versatz(t, false, 3), {1, 0}, false}}) {
    SCOPED_TRACE(testing::Message() << f.verschoben.x() << "," << f.verschoben.y());
    neueAufgabe(
        spiegelaufgabe({QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)}, {349, 30}, {348, 480}));
    Form10->achsex1 = Form10->achsex2 = 350;
    Form10->achsey1 = 25;
    Form10->achsey2 = 500;
    for (size_t i = 0; i < 3; ++i)
      setzePunkt(2 * (bild[i] + (i == 1 ? f.verschoben : QPoint())) + f.teil);
    EXPECT_EQ(punkte[1], bild[1] + f.verschoben);
    klicke(Form10->Button4);
    EXPECT_EQ(Form10->Label2->caption(), f.stimmt ? richtig : falsch);
  }
  // The keyboard's cursor lies over the drawing as large as it is shown, and marks the
  // picture pixel it stands on.
  EXPECT_EQ(Form10->Zeiger->geometry(), Form10->Image1->QWidget::geometry());
  neueAufgabe(spiegelaufgabe({QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)}, {349, 30}, {348, 480}));
  klicke(Form10->Button2);  // "Punkte zeichnen"
  Form10->Zeiger->setFocus();
  Form10->Zeiger->setPosition(bild[0]);
  QTest::keyClick(Form10->Zeiger, Qt::Key_Right);
  QTest::keyClick(Form10->Zeiger, Qt::Key_Space);
  EXPECT_EQ(punkte[0], bild[0] + QPoint(1, 0));
  Form10->CancelBtn->click();
}

// A pupil who works as the help pages teach, with the set square at whole degrees and
// lengths in whole millimetres, finishes every random task; an image point or a line
// 2 mm off, found by eye, is always wrong. (geometriemessung runs the same over a
// thousand tasks of each mode.)
TEST_F(Aufgaben, CarefulPupilPassesEveryTaskAndTwoMillimetresOffFail) {
  for (QAction* befehl : {Form1->Spiegelungen1, Form1->Drehungen1, Form1->Mittelsenkrechte1,
                          Form1->Winkelhalbierende1}) {
    oeffne(befehl);
    SCOPED_TRACE(Form10->caption().toStdString());
    const sorgfalt::Ergebnis e = sorgfalt::messen(*Form10, 100, 4711);
    EXPECT_EQ(e.aufgaben, 100);
    EXPECT_EQ(e.richtig, e.aufgaben);
    EXPECT_EQ(e.daneben, e.aufgaben * (Form10->spiegelmodus() || Form10->drehmodus() ? 3 : 2));
    EXPECT_EQ(e.danebenFalsch, e.daneben);
    Form10->CancelBtn->click();
  }
}

// The pupil's last line is right when it keeps to the true bisector where that crosses
// the figure, within 1 mm and what half a degree gives at the distance from the midpoint
// or the vertex, and runs along it there for at least 1 cm: for the segment
// (310, 310)-(370, 310) the bisector x = 340 from row 280 to row 340 (3.26 pixels at both
// ends), for the right angle at (310, 310) with arms of 80 and 90 pixels the diagonal
// from the vertex (3 pixels) to (366.6, 366.6) (3.70 pixels).
TEST_F(Aufgaben, BisectorVerdictsAtTheTolerance) {
  struct Fall {
    QAction* befehl;
    QPoint a, b;  // the pupil's line
    bool stimmt;
  };
  const std::vector<Fall> faelle = {
      {Form1->Mittelsenkrechte1, {340, 250}, {340, 400}, true},
      {Form1->Mittelsenkrechte1, {343, 250}, {343, 330}, true},
      {Form1->Mittelsenkrechte1, {344, 200}, {344, 330}, false},
      {Form1->Mittelsenkrechte1, {337, 280}, {343, 340}, true},   // 2.99 at both ends
      {Form1->Mittelsenkrechte1, {336, 280}, {344, 340}, false},  // 3.97 at both ends
      {Form1->Mittelsenkrechte1, {335, 280}, {345, 340}, false},  // through the midpoint
      {Form1->Mittelsenkrechte1, {310, 310}, {370, 310}, false},  // the segment itself
      {Form1->Mittelsenkrechte1, {340, 200}, {340, 310}, true},   // 1 cm into the stretch
      {Form1->Mittelsenkrechte1, {340, 150}, {340, 270}, false},  // on it, beyond the figure
      {Form1->Winkelhalbierende1, {310, 310}, {400, 400}, true},
      {Form1->Winkelhalbierende1, {420, 420}, {330, 330}, true},
      {Form1->Winkelhalbierende1, {314, 310}, {404, 400}, true},   // 2.83 off
      {Form1->Winkelhalbierende1, {315, 310}, {405, 400}, false},  // 3.54 off at the vertex
      {Form1->Winkelhalbierende1, {310, 310}, {378, 384}, true},   // 3.38 off at the end
      {Form1->Winkelhalbierende1, {310, 310}, {377, 385}, false},  // 4.50 off at the end
      {Form1->Winkelhalbierende1, {310, 310}, {400, 380}, false},  // through the vertex
      {Form1->Winkelhalbierende1, {310, 310}, {250, 250}, false},  // away from the angle
      {Form1->Winkelhalbierende1, {220, 220}, {311, 311}, false},  // ending at the vertex
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.befehl->text().toStdString() << " (" << f.a.x() << ", "
                                    << f.a.y() << ")-(" << f.b.x() << ", " << f.b.y() << ")");
    oeffne(f.befehl);
    neueAufgabe(andereaufgabe(Form10->mittelsenkrechtemodus()
                                  ? std::array{QPoint(11, 11), QPoint(17, 11), QPoint(20, 20)}
                                  : std::array{QPoint(11, 11), QPoint(19, 11), QPoint(11, 20)}));
    // Another line before the last one does not count.
    zieheLinie({700, 100}, {800, 150});
    zieheLinie(f.a, f.b);
    klicke(Form10->Button4);
    EXPECT_EQ(Form10->Label2->caption(), f.stimmt ? richtig : falsch);
    Form10->CancelBtn->click();
  }
}

// Without a task of the mode, enough marks or a line the label says what is missing, and
// nothing is judged or counted.
TEST_F(Aufgaben, WhatIsMissingInsteadOfAVerdict) {
  const QString aufgabe = QStringLiteral("Wähle zuerst „Neue Aufgabe“");
  const QString linie = QStringLiteral("Zeichne zuerst eine Linie mit „2 Punkte Linie“");
  oeffne(Form1->Spiegelungen1);
  klicke(Form10->Button4);
  EXPECT_EQ(Form10->Label2->caption(), aufgabe);
  neueAufgabe(spiegelaufgabe({QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)}, {349, 30}, {348, 480}));
  EXPECT_TRUE(Form10->Label2->caption().isEmpty());
  const QStringList fehlend = {QStringLiteral("Markiere noch 3 Bildpunkte"),
                               QStringLiteral("Markiere noch 2 Bildpunkte"),
                               QStringLiteral("Markiere noch einen Bildpunkt")};
  for (const QString& text : fehlend) {
    klicke(Form10->Button4);
    EXPECT_EQ(Form10->Label2->caption(), text);
    setzePunkt({600, 100 + 50 * int(fehlend.indexOf(text))});
  }
  // The reflection task in another mode is no task of that mode.
  Form10->CancelBtn->click();
  oeffne(Form1->Drehungen1);
  klicke(Form10->Button4);
  EXPECT_EQ(Form10->Label2->caption(), aufgabe);
  Form10->CancelBtn->click();

  oeffne(Form1->Winkelhalbierende1);
  neueAufgabe(andereaufgabe({QPoint(11, 11), QPoint(19, 11), QPoint(11, 20)}));
  setzePunkt({600, 100});
  klicke(Form10->Button4);
  EXPECT_EQ(Form10->Label2->caption(), linie);
  // The longest text stays clear of "Bildschirm löschen".
  EXPECT_LT(Form10->Label2->geometry().right(), Form10->Button8->x());
  // Both points of the line in one place make no line.
  setzePunkt({600, 100});
  klicke(Form10->Button7);
  klicke(Form10->Button4);
  EXPECT_EQ(Form10->Label2->caption(), linie);

  for (const auto& zeile : funktionsergebnisse) EXPECT_EQ(zeile, (std::array<int32_t, 2>{0, 0}));
}

// Every verdict counts one right or one wrong answer in the geometry row, once; checking
// again counts again, as a new verdict is shown.
// A task's first verdict counts; once the red solution stands on the drawing, checking
// again (also after copying it) shows the verdict and counts nothing, until a new task.
TEST_F(Aufgaben, EachTaskCountsOnce) {
  oeffne(Form1->Mittelsenkrechte1);
  neueAufgabe(andereaufgabe({QPoint(11, 11), QPoint(17, 11), QPoint(20, 20)}));
  zieheLinie({340, 250}, {340, 400});
  klicke(Form10->Button4);
  EXPECT_EQ(funktionsergebnisse[gebietGeometrie], (std::array<int32_t, 2>{1, 0}));
  klicke(Form10->Button4);
  EXPECT_EQ(funktionsergebnisse[gebietGeometrie], (std::array<int32_t, 2>{1, 0}));
  zieheLinie({350, 250}, {350, 400});
  klicke(Form10->Button4);
  EXPECT_EQ(funktionsergebnisse[gebietGeometrie], (std::array<int32_t, 2>{1, 0}));
  EXPECT_EQ(Form10->Label2->caption(), falsch);
  neueAufgabe(andereaufgabe({QPoint(11, 11), QPoint(17, 11), QPoint(20, 20)}));
  zieheLinie({350, 250}, {350, 400});
  klicke(Form10->Button4);
  EXPECT_EQ(funktionsergebnisse[gebietGeometrie], (std::array<int32_t, 2>{1, 1}));
  for (int gebiet = 0; gebiet < funktionsgebiete; ++gebiet)
    if (gebiet != gebietGeometrie) {
      EXPECT_EQ(funktionsergebnisse[size_t(gebiet)], (std::array<int32_t, 2>{0, 0}));
    }
  const Ergebnistabelle leer{};
  EXPECT_EQ(ergebnisse, leer);
}

// The solution lies over the pupil's marks, right up to each image point, and names the
// image's vertices A', B' and C'.
TEST_F(Aufgaben, SolutionLiesOverTheMarks) {
  oeffne(Form1->Spiegelungen1);
  neueAufgabe(spiegelaufgabe({QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)}, {349, 30}, {348, 480}));
  klicke(Form10->Button8);  // the brush solid: the marks with their white boxes
  std::array<QPoint, 3> bild;
  const std::array<QPoint, 3> e = {QPoint(200, 200), QPoint(300, 200), QPoint(200, 300)};
  for (size_t i = 0; i < 3; ++i) Form10->spiegeln(bild[i].rx(), bild[i].ry(), e[i]);
  for (const QPoint& p : bild) setzePunkt(p);
  klicke(Form10->Button4);
  EXPECT_EQ(Form10->Label2->caption(), richtig);
  for (size_t i = 0; i < 3; ++i) {
    erwarteStrecke(bild[i], bild[(i + 1) % 3], colours::red);
    EXPECT_EQ(punkt(bild[i]), colours::red);
  }
  std::vector<std::vector<QPoint>> linien;
  for (size_t i = 0; i < 3; ++i) linien.push_back(strecke(bild[i], bild[(i + 1) % 3]));
  erwarteNamen(bild, linien, colours::red);
}

// A mark beyond the third says that three are needed and that the last three count; a
// stray one then makes the answer wrong until it is taken back.
TEST_F(Aufgaben, AFourthMarkSaysWhichCount) {
  const QString hinweis = QStringLiteral("Drei Punkte genügen, es zählen die letzten drei");
  for (QAction* befehl : {Form1->Spiegelungen1, Form1->Drehungen1}) {
    oeffne(befehl);
    SCOPED_TRACE(Form10->caption().toStdString());
    neueAufgabe(
        Form10->spiegelmodus()
            ? spiegelaufgabe({QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)}, {349, 30}, {348, 480})
            : andereaufgabe({QPoint(14, 11), QPoint(20, 11), QPoint(14, 17)}, {290, 300}, 90));
    // The images of (200, 200), (300, 200), (200, 300), or the rotation's in whole pixels.
    std::array<QPoint, 3> bild = {QPoint(300, 250), QPoint(300, 190), QPoint(360, 250)};
    if (Form10->spiegelmodus()) {
      const std::array<QPoint, 3> e = {QPoint(200, 200), QPoint(300, 200), QPoint(200, 300)};
      for (size_t i = 0; i < 3; ++i) Form10->spiegeln(bild[i].rx(), bild[i].ry(), e[i]);
    }
    setzePunkt({700, 500});  // a first try, far off
    for (const QPoint& p : bild) {
      setzePunkt(p);
      EXPECT_EQ(Form10->Label2->caption().isEmpty(), Form10->markenzahl <= 3);
    }
    EXPECT_EQ(Form10->Label2->caption(), hinweis);
    EXPECT_LT(Form10->Label2->geometry().right(), Form10->Button8->x());
    klicke(Form10->Button4);
    EXPECT_EQ(Form10->Label2->caption(), richtig) << "the last three";
    setzePunkt({650, 80});  // a stray click
    EXPECT_EQ(Form10->Label2->caption(), hinweis);
    klicke(Form10->Button4);
    EXPECT_EQ(Form10->Label2->caption(), falsch);
    klicke(Form10->Button9);
    klicke(Form10->Button4);
    EXPECT_EQ(Form10->Label2->caption(), richtig);
    Form10->CancelBtn->click();
  }
}

// A verdict judged the drawing as it was: every step of the pupil's afterwards, and
// taking one back, takes it away.
TEST_F(Aufgaben, TheVerdictGoesWithTheNextStep) {
  struct Fall {
    const char* name;
    std::function<void()> schritt;
  };
  const std::vector<Fall> faelle = {
      {"a mark",
       [] {
         setzePunkt({700, 100});
       }},
      {"a line", [] { klicke(Form10->Button7); }},
      {"a triangle", [] { klicke(Form10->Button6); }},
      {"a circle",
       [] {
         klicke(Form10->Button5);
         QTest::mouseClick(Form10->Shape2, Qt::LeftButton);
         klicke(Form10->Button5);
       }},
      {"clearing", [] { klicke(Form10->Button8); }},
      {"taking back", [] { klicke(Form10->Button9); }},
      {"Ctrl+Z", [] { QTest::keyClick(Form10, Qt::Key_Z, Qt::ControlModifier); }},
  };
  oeffne(Form1->Mittelsenkrechte1);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    neueAufgabe(andereaufgabe({QPoint(11, 11), QPoint(17, 11), QPoint(20, 20)}));
    setzePunkt({700, 100});
    setzePunkt({600, 200});
    zieheLinie({340, 250}, {340, 400});
    klicke(Form10->Button4);
    ASSERT_EQ(Form10->Label2->caption(), richtig);
    f.schritt();
    EXPECT_TRUE(Form10->Label2->caption().isEmpty());
  }
}

// ---------------------------------------------------------------------------------------
// Taking back

// Each press of "Rückgängig" (or Ctrl+Z) takes back one step of the pupil's: the drawing
// and the point slots are as they were before it, down to the task as drawn.
TEST_F(Aufgaben, UndoGoesBackStepByStepToTheTask) {
  struct Stand {
    QImage bild;
    std::array<QPoint, 3> punkte;
    int punktnr;
    std::array<QPoint, 2> linienpunkte;
    std::optional<QLine> linie;
  };
  auto stand = [] {
    return Stand{Form10->Image1->bitmap().copy(), punkte, punktnr, linienpunkte,
                 Form10->letzteLinie};
  };
  oeffne(Form1->Spiegelungen1);
  neueAufgabe(spiegelaufgabe({QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)}, {349, 30}, {348, 480}));
  std::vector<Stand> vorher;
  auto schritt = [&](auto tun) {
    vorher.push_back(stand());
    tun();
    ASSERT_NE(Form10->Image1->bitmap(), vorher.back().bild);
  };
  schritt([] { setzePunkt({500, 150}); });
  schritt([] { setzePunkt({620, 220}); });
  schritt([] { klicke(Form10->Button7); });
  schritt([] {
    klicke(Form10->Button5);
    QTest::mouseClick(Form10->Shape2, Qt::LeftButton);
  });
  schritt([] { setzePunkt({560, 330}); });
  schritt([] { klicke(Form10->Button6); });
  // Moving the set square draws the figure again and again, over the pupil's work.
  klicke(Form10->Button1);
  QTest::mousePress(Form10, Qt::LeftButton, {}, QPoint(700, 500));
  QTest::mouseMove(Form10, QPoint(650, 450));
  QTest::mouseMove(Form10, QPoint(640, 440));
  QTest::mouseRelease(Form10, Qt::LeftButton, {}, QPoint(640, 440));
  klicke(Form10->Button1);
  schritt([] { klicke(Form10->Button8); });
  schritt([] { setzePunkt({450, 450}); });

  bool mitTasten = false;
  while (!vorher.empty()) {
    SCOPED_TRACE(vorher.size());
    if (mitTasten)
      QTest::keyClick(Form10, Qt::Key_Z, Qt::ControlModifier);
    else
      klicke(Form10->Button9);
    mitTasten = !mitTasten;
    const Stand& s = vorher.back();
    EXPECT_EQ(Form10->Image1->bitmap(), s.bild);
    EXPECT_EQ(punkte, s.punkte);
    EXPECT_EQ(punktnr, s.punktnr);
    EXPECT_EQ(linienpunkte, s.linienpunkte);
    EXPECT_EQ(Form10->letzteLinie, s.linie);
    vorher.pop_back();
  }
  // The task as drawn stays.
  const QImage aufgabe = Form10->Image1->bitmap().copy();
  klicke(Form10->Button9);
  EXPECT_EQ(Form10->Image1->bitmap(), aufgabe);
  EXPECT_GT(zaehle(colours::black), 300);
  EXPECT_TRUE(seams::shownErrors().isEmpty());
}

// Taking back a mark after a check leaves the solution drawn, takes the verdict away and
// the mark out of the slots, so the next check misses it.
TEST_F(Aufgaben, UndoAfterACheck) {
  oeffne(Form1->Drehungen1);
  neueAufgabe(andereaufgabe({QPoint(14, 11), QPoint(20, 11), QPoint(14, 17)}, {290, 300}, 90));
  for (const QPoint& p : {QPoint(300, 250), QPoint(300, 190), QPoint(360, 250)}) setzePunkt(p);
  klicke(Form10->Button4);
  ASSERT_EQ(Form10->Label2->caption(), richtig);
  const int rot = zaehle(colours::red);
  klicke(Form10->Button9);
  EXPECT_TRUE(Form10->Label2->caption().isEmpty());
  EXPECT_EQ(zaehle(colours::red), rot);
  EXPECT_EQ(punktnr, 2);
  klicke(Form10->Button4);
  EXPECT_EQ(Form10->Label2->caption(), QStringLiteral("Markiere noch einen Bildpunkt"));
}

// ---------------------------------------------------------------------------------------
// Free construction

TEST_F(Aufgaben, FreeConstructionStartsBlankWithEveryTool) {
  oeffne(Form1->Spiegelungen1);
  neueAufgabe(spiegelaufgabe({QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)}, {349, 30}, {348, 480}));
  setzePunkt({500, 100});
  const std::array<QPointF, 3> aufgabe = figur;
  Form10->CancelBtn->click();

  oeffne(Form1->FreiesKonstruieren1);
  EXPECT_EQ(Form10->caption(), freiesKonstruieren);
  EXPECT_EQ(zaehle(colours::black), 0) << "a blank drawing";
  EXPECT_FALSE(Form10->button3->isVisible());
  EXPECT_FALSE(Form10->Button4->isVisible());
  EXPECT_TRUE(Form10->Label1->caption().isEmpty());
  for (QAbstractButton* werkzeug : std::initializer_list<QAbstractButton*>{
           Form10->Button1, Form10->Button2, Form10->Button5, Form10->Button6, Form10->Button7,
           Form10->Button8, Form10->Button9})
    EXPECT_TRUE(werkzeug->isVisible()) << werkzeug->objectName().toStdString();
  // Points, a line, a triangle, a circle; the brush stays clear, so the circle is an
  // outline over the triangle.
  setzePunkt({400, 100});
  setzePunkt({500, 300});
  klicke(Form10->Button7);
  // Free construction has slots of its own: the line runs from the first point.
  erwarteStrecke({400, 100}, {500, 300}, colours::black);
  setzePunkt({300, 300});
  klicke(Form10->Button6);
  erwarteStrecke({500, 300}, {300, 300}, colours::black);
  klicke(Form10->Button5);
  QTest::mouseClick(Form10->Shape2, Qt::LeftButton);
  erwarteStrecke({500, 300}, {300, 300}, colours::black);
  klicke(Form10->Button1);
  EXPECT_FALSE(Form10->Image2->isHidden());
  EXPECT_EQ(zaehle(colours::red), 0);
  // Taken back step by step to the blank drawing.
  for (int i = 0; i < 6; ++i) klicke(Form10->Button9);
  EXPECT_EQ(zaehle(colours::black), 0);

  // Closed and opened again it keeps its drawing.
  for (int i = 0; i < 3; ++i) setzePunkt({100 + 100 * i, 500});
  const QImage wieder = Form10->Image1->bitmap().copy();
  Form10->CancelBtn->click();
  oeffne(Form1->FreiesKonstruieren1);
  EXPECT_EQ(Form10->Image1->bitmap(), wieder);
  Form10->CancelBtn->click();

  // Reflections afterwards: their buttons again, their task with its one mark to go on
  // with, or a new one.
  oeffne(Form1->Spiegelungen1);
  EXPECT_TRUE(Form10->button3->isVisible());
  EXPECT_TRUE(Form10->Button4->isVisible());
  EXPECT_EQ(figur, aufgabe);
  klicke(Form10->Button4);
  EXPECT_EQ(Form10->Label2->caption(), QStringLiteral("Markiere noch 2 Bildpunkte"));
  neueAufgabe(spiegelaufgabe({QPoint(-4, 3), QPoint(4, 5), QPoint(-2, 12)}, {260, 30}, {330, 480}));
  EXPECT_EQ(figur[0], QPointF(-4, 3));
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Modes side by side

// Each mode's task and the pupil's work on it wait while the others are used, also when
// the window has grown meanwhile: back in the mode the pupil finishes the task.
TEST_F(Aufgaben, EachModeKeepsItsTaskAndDrawingAcrossTheOthers) {
  struct Modus {
    QAction* befehl;
    std::vector<int> aufgabe;
    std::vector<QPoint> vorher;   // marks, or a line's two ends, before the visits
    std::vector<QPoint> nachher;  // marks after them
    std::array<QPointF, 3> figur{};
    QString text{};
    QImage bild{};
  };
  std::vector<Modus> modi = {
      {Form1->Spiegelungen1,
       spiegelaufgabe({QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)}, {349, 30}, {348, 480}),
       {{500, 200}, {400, 200}},
       {{500, 300}}},
      {Form1->Drehungen1,
       andereaufgabe({QPoint(14, 11), QPoint(20, 11), QPoint(14, 17)}, {290, 300}, 90),
       {{300, 250}, {300, 190}},
       {{360, 250}}},
      {Form1->Mittelsenkrechte1,
       andereaufgabe({QPoint(11, 20), QPoint(19, 20), QPoint(15, 12)}),
       {{350, 330}, {350, 470}},
       {}},
      {Form1->Winkelhalbierende1,
       andereaufgabe({QPoint(11, 11), QPoint(19, 11), QPoint(11, 20)}),
       {{310, 310}, {370, 370}},
       {}},
  };
  for (Modus& m : modi) {
    oeffne(m.befehl);
    neueAufgabe(m.aufgabe);
    if (m.nachher.empty())
      zieheLinie(m.vorher[0], m.vorher[1]);
    else
      for (const QPoint& p : m.vorher) setzePunkt(p);
    m.figur = figur;
    m.text = Form10->Label1->caption();
    m.bild = Form10->Image1->bitmap().copy();
    ASSERT_FALSE(m.text.isEmpty());
    Form10->CancelBtn->click();
  }
  // Free construction in between, drawn on, and the window made larger there.
  oeffne(Form1->FreiesKonstruieren1);
  EXPECT_EQ(zaehle(colours::black), 0);
  zieheLinie({600, 100}, {700, 500});
  Form10->resize(1280, 900);
  QApplication::processEvents();
  Form10->CancelBtn->click();

  for (const Modus& m : modi) {
    oeffne(m.befehl);
    SCOPED_TRACE(Form10->caption().toStdString());
    EXPECT_EQ(figur, m.figur);
    EXPECT_EQ(Form10->Label1->caption(), m.text);
    EXPECT_EQ(Form10->Image1->bitmap().size(), Form10->Image1->size());
    // The same drawing, white beyond its old size.
    QImage erwartet(Form10->Image1->size(), m.bild.format());
    erwartet.fill(Qt::white);
    QPainter(&erwartet).drawImage(0, 0, m.bild);
    EXPECT_EQ(Form10->Image1->bitmap(), erwartet);
    for (const QPoint& p : m.nachher) setzePunkt(p);
    klicke(Form10->Button4);
    EXPECT_EQ(Form10->Label2->caption(), richtig);
    Form10->CancelBtn->click();
  }
  // Free construction's own drawing is there again, too.
  oeffne(Form1->FreiesKonstruieren1);
  erwarteStrecke({600, 100}, {700, 500}, colours::black);
}

// Free construction as the run's first geometry window, then a larger window: every mode
// draws over the whole of it, and a mark far right and low shows where it was set.
TEST_F(Aufgaben, FreeConstructionFirstThenALargerWindowDrawsEverywhere) {
  oeffne(Form1->FreiesKonstruieren1);
  setzePunkt({300, 300});
  Form10->resize(1280, 900);
  QApplication::processEvents();
  ASSERT_EQ(Form10->Image1->size(), QSize(1280, 900 - 89));
  EXPECT_EQ(Form10->Image1->bitmap().size(), Form10->Image1->size());
  EXPECT_FALSE(tinte(QRect(290, 290, 21, 21)).isNull()) << "the mark set before";
  setzePunkt({1200, 780});
  EXPECT_FALSE(tinte(QRect(1190, 770, 21, 21)).isNull());
  Form10->CancelBtn->click();

  for (QAction* befehl : {Form1->Spiegelungen1, Form1->Drehungen1}) {
    oeffne(befehl);
    SCOPED_TRACE(Form10->caption().toStdString());
    klicke(Form10->button3);
    EXPECT_EQ(Form10->Image1->bitmap().size(), QSize(1280, 900 - 89));
    setzePunkt({1250, 800});
    EXPECT_FALSE(tinte(QRect(1240, 790, 21, 21)).isNull());
    EXPECT_EQ(punkte[0], QPoint(1250, 800));
    Form10->CancelBtn->click();
  }
}
