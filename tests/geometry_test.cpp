// Presses go through the window system, so they reach the control under the pointer as
// a pupil's do.
#define QTEST_QPA_MOUSE_HANDLING

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/zufall.h"
#include "geometry/Unit10.h"
#include "platform/colours.h"
#include "platform/seams.h"
#include "shell/Unit1.h"
#include "tests/support/geometrie.h"
#include "tests/support/testlauf.h"

namespace {

class Geometrie : public Lauf {};

TEST_F(Geometrie, WindowControlsAtTheirPlacesAndInTheirStackingOrder) {
  EXPECT_EQ(Form10->objectName(), QStringLiteral("Form10"));
  EXPECT_EQ(Form10->size(), QSize(1017, 716));
  EXPECT_TRUE(Form10->maximized());
  EXPECT_EQ(Form10->color(), colours::white);
  struct Stelle {
    QWidget* control;
    QRect bounds;
  };
  const std::vector<Stelle> stellen = {
      {Form10->Image1, {0, 0, 1017, 627}},    {Form10->Image2, {8, 8, 600, 600}},
      {Form10->Image3, {16, 16, 600, 600}},   {Form10->Shape1, {240, 166, 17, 14}},
      {Form10->Shape2, {168, 72, 17, 17}},    {Form10->shape3, {352, 96, 17, 17}},
      {Form10->Panel1, {0, 627, 1017, 89}},   {Form10->button3, {889, 6, 113, 34}},
      {Form10->Button2, {161, 9, 113, 32}},   {Form10->HelpBtn, {833, 54, 77, 30}},
      {Form10->CancelBtn, {917, 54, 85, 30}}, {Form10->Button1, {9, 9, 144, 32}},
      {Form10->Button4, {705, 53, 113, 31}},  {Form10->Button6, {281, 9, 113, 32}},
      {Form10->UpDown1, {134, 13, 16, 24}},   {Form10->Edit1, {88, 14, 36, 21}},
      {Form10->Button5, {9, 49, 88, 32}},     {Form10->Button7, {401, 9, 113, 32}},
      {Form10->Button8, {765, 7, 113, 34}},   {Form10->Edit2, {262, 56, 50, 21}},
      {Form10->Edit3, {380, 56, 50, 21}},     {Form10->Edit4, {482, 56, 60, 21}},
  };
  for (const Stelle& s : stellen)
    EXPECT_EQ(s.control->geometry(), s.bounds) << s.control->objectName().toStdString();

  EXPECT_EQ(Form10->Button1->caption(), QStringLiteral("&Geodreieck                  "));
  EXPECT_EQ(Form10->Button6->caption(), QStringLiteral(" 3 Punkte &Dreieck"));
  EXPECT_EQ(Form10->Edit1->text(), QStringLiteral("0"));
  EXPECT_EQ(Form10->UpDown1->maximum(), 360);
  EXPECT_EQ(Form10->UpDown1->increment(), 10);

  for (QWidget* verborgen : std::initializer_list<QWidget*>{
           Form10->Image2, Form10->Image3, Form10->Shape1, Form10->Shape2, Form10->shape3})
    EXPECT_TRUE(verborgen->isHidden()) << verborgen->objectName().toStdString();
  for (Image* bild : {Form10->Image1, Form10->Image2, Form10->Image3})
    EXPECT_FALSE(bild->mouseInput()) << bild->objectName().toStdString();
  EXPECT_TRUE(Form10->Image2->transparent());
  EXPECT_TRUE(Form10->Image3->transparent());

  // Drawing, set square, compass, then the handles; the panel above them all.
  oeffne(Form1->Spiegelungen1);
  const QObjectList kinder = Form10->children();
  auto stelle = [&](QWidget* w) { return kinder.indexOf(w); };
  const std::vector<QWidget*> vonUnten = {Form10->Image1, Form10->Image2, Form10->Image3,
                                          Form10->Shape1, Form10->Shape2, Form10->shape3,
                                          Form10->Panel1};
  for (size_t i = 1; i < vonUnten.size(); ++i)
    EXPECT_LT(stelle(vonUnten[i - 1]), stelle(vonUnten[i]))
        << vonUnten[i]->objectName().toStdString();
  // The angle field and the spinner lie on the set-square button.
  const QObjectList tafel = Form10->Panel1->children();
  EXPECT_LT(tafel.indexOf(Form10->Button1), tafel.indexOf(Form10->UpDown1));
  EXPECT_LT(tafel.indexOf(Form10->Button1), tafel.indexOf(Form10->Edit1));
}

// Maximised, the drawing fills the window above the docked panel.
TEST_F(Geometrie, DrawingFillsTheWindowAboveThePanel) {
  oeffne(Form1->Spiegelungen1);
  Form10->resize(1280, 900);
  QApplication::processEvents();
  EXPECT_EQ(Form10->Panel1->geometry(), QRect(0, 900 - 89, 1280, 89));
  EXPECT_EQ(Form10->Image1->geometry(), QRect(0, 0, 1280, 900 - 89));
  // Its bitmap takes the size the drawing has when it is first drawn on.
  klicke(Form10->button3);
  EXPECT_EQ(Form10->Image1->bitmap().size(), QSize(1280, 811));
}

TEST_F(Geometrie, UnitStateStartsWithItsFirstValues) {
  EXPECT_EQ(Form10->letzterpixel, -1);
  EXPECT_EQ(Form10->winkel, 0.0);
  EXPECT_FALSE(Form10->shape1gedrueckt);
  EXPECT_FALSE(Form10->shape3gedrueckt);
  EXPECT_EQ(nullpunkt, 200);
  EXPECT_EQ(einheit, 10);
  EXPECT_FALSE(punktmodus);
  EXPECT_EQ(punktnr, 0);
  EXPECT_EQ(liniennr, 0);
  EXPECT_EQ(punkte[2], QPoint(0, 0));
  EXPECT_EQ(figur[0], QPointF(0, 0));
  EXPECT_EQ(ziffernpixel[560], QPoint(0, 0));
}

// Each menu command opens the window with its caption, both instruments hidden and the
// angle field at "0"; the handles keep their visibility.
TEST_F(Geometrie, MenuCommandsOpenTheWindowInTheirMode) {
  struct Befehl {
    QAction* aktion;
    QString caption;
    bool spiegeln, drehen, senkrechte, halbierende;
  };
  const std::vector<Befehl> befehle = {
      {Form1->Spiegelungen1, spiegelung, true, false, false, false},
      {Form1->Drehungen1, drehung, false, true, false, false},
      {Form1->Mittelsenkrechte1, mittelsenkrechte, false, false, true, false},
      {Form1->Winkelhalbierende1, winkelhalbierende, false, false, false, true},
      {Form1->FreiesKonstruieren1, freiesKonstruieren, false, false, false, false},
  };
  for (const Befehl& b : befehle) {
    SCOPED_TRACE(b.caption.toStdString());
    Form10->Image2->show();
    Form10->Image3->show();
    Form10->Shape1->show();
    Form10->Edit1->setText(QStringLiteral("30"));
    oeffne(b.aktion);
    EXPECT_EQ(Form10->caption(), b.caption);
    EXPECT_TRUE(Form10->Image2->isHidden());
    EXPECT_TRUE(Form10->Image3->isHidden());
    EXPECT_FALSE(Form10->Shape1->isHidden());
    EXPECT_EQ(Form10->Edit1->text(), QStringLiteral("0"));
    EXPECT_EQ(Form10->spiegelmodus(), b.spiegeln);
    EXPECT_EQ(Form10->drehmodus(), b.drehen);
    EXPECT_EQ(Form10->mittelsenkrechtemodus(), b.senkrechte);
    EXPECT_EQ(Form10->winkelhalbierendemodus(), b.halbierende);
    // Free construction has no task to ask for or to check.
    const bool frei = b.caption == freiesKonstruieren;
    EXPECT_EQ(Form10->freimodus(), frei);
    EXPECT_EQ(Form10->button3->isVisible(), !frei);
    EXPECT_EQ(Form10->Button4->isVisible(), !frei);
    EXPECT_TRUE(Form10->Button9->isVisible());
    EXPECT_TRUE(Form10->Label2->caption().isEmpty());
    Form10->CancelBtn->click();
    EXPECT_FALSE(Form10->isVisible());
  }
}

// Only the 13th and 30th characters count, read afresh by every operation.
TEST_F(Geometrie, ModeFollowsTheCaptionsCharacters) {
  Form10->setCaption(QStringLiteral("123456789012S"));
  EXPECT_TRUE(Form10->spiegelmodus());
  Form10->setCaption(QStringLiteral("............K................W"));
  EXPECT_TRUE(Form10->winkelhalbierendemodus());
  Form10->setCaption(QStringLiteral("............K................F"));
  EXPECT_TRUE(Form10->freimodus());
  Form10->setCaption(QStringLiteral("............K"));
  EXPECT_FALSE(Form10->mittelsenkrechtemodus());
  EXPECT_FALSE(Form10->winkelhalbierendemodus());
  Form10->setCaption(QStringLiteral("Geometrie"));
  EXPECT_FALSE(Form10->spiegelmodus() || Form10->drehmodus());
}

TEST_F(Geometrie, DrawsOfAReflectionTaskInTheirOrder) {
  oeffne(Form1->Spiegelungen1);
  seams::zufallZuruecksetzen();
  // The first second end of the axis lies straight below the first: drawn again.
  ziehe({30, 22, 20, 20, 28, 13, 50, 10, 50, 20, 60, 30});
  klicke(Form10->button3);
  EXPECT_EQ(seams::zufallsstarts(), 1);
  const std::vector<int> erwartet = {40, 40, 40, 40, 40, 40, 200, 25, 200, 50, 200, 50};
  EXPECT_EQ(seams::zufallsanfragen(), erwartet);
  EXPECT_EQ(figur[0], QPointF(-5, 3));
  EXPECT_EQ(figur[2], QPointF(-3, 12));
  EXPECT_EQ(Form10->achsex1, 200);
  EXPECT_EQ(Form10->achsey1, 35);
  EXPECT_EQ(Form10->achsex2, 210);
  EXPECT_EQ(Form10->achsey2, 470);
}

TEST_F(Geometrie, DrawsOfARotationTaskRenewCentreAndAngleWithEachCoordinate) {
  oeffne(Form1->Drehungen1);
  seams::zufallZuruecksetzen();
  // The triangle (12, 12), (20, 13), (14, 22); the last centre (300, 275), the last angle
  // 10 + 100.
  const std::array<int, 6> koordinaten = {12, 12, 20, 13, 14, 22};
  std::vector<int> werte;
  for (int i = 0; i < 6; ++i)
    werte.insert(werte.end(), {30 - koordinaten[size_t(i)], 10 * i, 5 * i, 20 * i});
  werte.insert(werte.end(), {0, 0, 1, 0});
  ziehe(werte);
  Form10->winkel = 12;
  klicke(Form10->button3);
  std::vector<int> erwartet;
  for (int i = 0; i < 6; ++i) erwartet.insert(erwartet.end(), {20, 100, 100, 161});
  erwartet.insert(erwartet.end(), {200, 25, 200, 50});
  EXPECT_EQ(seams::zufallsanfragen(), erwartet);
  EXPECT_EQ(figur[0], QPointF(12, 12));
  EXPECT_EQ(figur[2], QPointF(14, 22));
  EXPECT_EQ(Form10->drehpunktx, 300);
  EXPECT_EQ(Form10->drehpunkty, 275);
  EXPECT_EQ(Form10->drehwinkel, 110);
  // The set square keeps its own angle.
  EXPECT_EQ(Form10->winkel, 12.0);
  EXPECT_EQ(Form10->Label1->caption(), QStringLiteral("Drehe um 110° gegen den Uhrzeigersinn"));
}

// Over many real draws: vertices, centre, angle and axis in their ranges, never vertical.
TEST_F(Geometrie, RandomTasksStayInTheirRanges) {
  for (const QString& caption : {spiegelung, drehung}) {
    Form10->setCaption(caption);
    for (int uhr = 0; uhr < 300; ++uhr) {
      seams::setZufallsuhr([uhr] { return uhr * 37; });
      Form10->aufgabestellen();
      const double klein = caption == spiegelung ? -14 : 11;
      const double gross = caption == spiegelung ? 25 : 30;
      for (const QPointF& p : figur) {
        EXPECT_TRUE(p.x() >= klein && p.x() <= gross && p.y() >= klein && p.y() <= gross);
      }
      EXPECT_TRUE(Form10->achsey1 >= 25 && Form10->achsey1 <= 49);
      EXPECT_TRUE(Form10->achsey2 >= 451 && Form10->achsey2 <= 500);
      EXPECT_TRUE(Form10->achsex1 >= 150 && Form10->achsex1 <= 349);
      EXPECT_TRUE(Form10->achsex2 >= 150 && Form10->achsex2 <= 349);
      EXPECT_NE(Form10->achsex1, Form10->achsex2);
      if (caption == drehung) {
        EXPECT_TRUE(Form10->drehwinkel >= 10 && Form10->drehwinkel <= 170);
        EXPECT_TRUE(Form10->drehpunktx >= 250 && Form10->drehpunktx <= 349);
      }
    }
  }
}

// Random reflection tasks as the pupil gets them: the drawing's topmost black row is the
// axis's start in rows 25 to 49, its lowest the row before the axis's end in 451 to 500.
TEST_F(Geometrie, AxisRowsOfRandomReflectionTasks) {
  oeffne(Form1->Spiegelungen1);
  for (int uhr : {0, 1234, 59999, 86399999}) {
    SCOPED_TRACE(uhr);
    seams::setZufallsuhr([uhr] { return uhr; });
    klicke(Form10->button3);
    const QImage& bild = Form10->Image1->bitmap();
    int oben = -1, unten = -1;
    for (int y = 0; y < bild.height(); ++y)
      for (int x = 0; x < bild.width(); ++x)
        if (bild.pixel(x, y) == 0xff000000u) {
          if (oben < 0) oben = y;
          unten = y;
        }
    EXPECT_EQ(oben, Form10->achsey1);
    EXPECT_GE(oben, 25);
    EXPECT_LE(oben, 49);
    EXPECT_EQ(unten, Form10->achsey2 - 1);
    EXPECT_GE(unten + 1, 451);
    EXPECT_LE(unten + 1, 500);
    EXPECT_EQ(punkt(Form10->achsex1, Form10->achsey1), colours::black);
  }
}

TEST_F(Geometrie, PixelOfATaskCoordinate) {
  EXPECT_EQ(Form10->pixel(11), 310);
  EXPECT_EQ(Form10->pixel(-14), 60);
  EXPECT_EQ(Form10->pixel(-20.25), -2);  // -2.5 cut towards zero
  EXPECT_EQ(Form10->pixel(1.25), 212);
  EXPECT_EQ(Form10->pixel(-0.75), 192);
  // Halves go to the even neighbour.
  EXPECT_EQ(Form10->pixelpunkt({1.25, 1.75}), QPoint(212, 218));
  EXPECT_EQ(Form10->pixelpunkt({-0.75, 0.25}), QPoint(192, 202));
}

// The figure of a reflection task: the triangle with its vertices named and the axis,
// black, on white.
TEST_F(Geometrie, ReflectionTaskShowsTriangleAndAxis) {
  oeffne(Form1->Spiegelungen1);
  neueAufgabe(spiegelaufgabe({QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)}, {349, 30}, {348, 480}));
  erwarteStrecke({200, 200}, {300, 200}, colours::black);
  erwarteStrecke({300, 200}, {200, 300}, colours::black);
  erwarteStrecke({200, 300}, {200, 200}, colours::black);
  erwarteStrecke({349, 30}, {348, 480}, colours::black);
  EXPECT_EQ(punkt(348, 480), colours::white) << "the axis leaves its end out";
  erwarteNamen({QPoint(200, 200), QPoint(300, 200), QPoint(200, 300)},
               {strecke({200, 200}, {300, 200}),
                strecke({300, 200}, {200, 300}),
                strecke({200, 300}, {200, 200}),
                {{200, 200}, {300, 200}, {200, 300}},
                strecke({349, 30}, {348, 480})},
               colours::black);
  EXPECT_EQ(zaehle(colours::red), 0);
  EXPECT_EQ(Form10->Label1->caption(), QStringLiteral("Spiegle das Dreieck an der Geraden"));
}

TEST_F(Geometrie, RotationTaskShowsTriangleCentreMarkAndAngle) {
  oeffne(Form1->Drehungen1);
  neueAufgabe(andereaufgabe({QPoint(11, 11), QPoint(21, 11), QPoint(11, 21)}, {260, 270}, 120));
  erwarteStrecke({310, 310}, {410, 310}, colours::black);
  erwarteStrecke({410, 310}, {310, 410}, colours::black);
  erwarteStrecke({310, 410}, {310, 310}, colours::black);
  // The "x" has its crossing on the centre, as near as whole pixels allow.
  const QPointF mitte = tintenmitte(QRect(250, 258, 21, 25));
  EXPECT_LE(std::abs(mitte.x() - 260), 0.5);
  EXPECT_LE(std::abs(mitte.y() - 270), 0.5);
  EXPECT_EQ(tinte(QRect(240, 240, 60, 60)), tinte(QRect(250, 258, 21, 25)))
      << "nothing else near the centre";
  EXPECT_EQ(Form10->Label1->caption(), QStringLiteral("Drehe um 120° gegen den Uhrzeigersinn"));
  EXPECT_TRUE(Form10->Label1->isVisible());
}

TEST_F(Geometrie, ConstructionFigures) {
  oeffne(Form1->Mittelsenkrechte1);
  neueAufgabe(andereaufgabe({QPoint(11, 11), QPoint(19, 11), QPoint(20, 20)}));
  erwarteStrecke({310, 310}, {390, 310}, colours::black);
  EXPECT_EQ(zaehle(colours::black), 80);
  EXPECT_EQ(Form10->Label1->caption(), QStringLiteral("Konstruiere die Mittelsenkrechte"));
  Form10->CancelBtn->click();

  oeffne(Form1->Winkelhalbierende1);
  neueAufgabe(andereaufgabe({QPoint(11, 11), QPoint(19, 11), QPoint(11, 20)}));
  erwarteStrecke({310, 310}, {390, 310}, colours::black);
  erwarteStrecke({310, 310}, {310, 400}, colours::black);
  EXPECT_EQ(zaehle(colours::black), 80 + 90 - 1);
  EXPECT_EQ(Form10->Label1->caption(), QStringLiteral("Konstruiere die Winkelhalbierende"));
  EXPECT_TRUE(Form10->Label1->isVisible());
  EXPECT_LT(Form10->Label1->geometry().right(), Form10->Button8->x());
}

TEST_F(Geometrie, PerpendicularBisectorCheck) {
  oeffne(Form1->Mittelsenkrechte1);
  neueAufgabe(andereaufgabe({QPoint(11, 11), QPoint(17, 11), QPoint(20, 20)}));
  klicke(Form10->Button4);
  // Over the stretch that is graded, end pixel and all: as long as the segment, about its
  // midpoint.
  erwarteStrecke({340, 280}, {340, 340}, colours::red);
  EXPECT_EQ(punkt(340, 340), colours::red);
  EXPECT_EQ(punkt(340, 279), colours::white);
  EXPECT_EQ(punkt(340, 341), colours::white);
  EXPECT_EQ(zaehle(colours::red), 61);
  EXPECT_EQ(Form10->Image1->canvas().penColor(), colours::black);
  // Again and again: the same red line, nothing else changes.
  klicke(Form10->Button4);
  EXPECT_EQ(zaehle(colours::red), 61);
  // The figure over the red crossing: the crossing pixel is black again.
  klicke(Form10->Button6);
  EXPECT_EQ(punkt(340, 310), colours::black);
}

// A try that a pupil could not finish is drawn again from the draws that follow it.
TEST_F(Geometrie, DegenerateTasksAreDrawnAgain) {
  struct Fall {
    const char* name;
    QAction* befehl;
    std::vector<int> erster;
  };
  const std::array<QPoint, 3> gut = {QPoint(12, 12), QPoint(20, 13), QPoint(14, 22)};
  const std::vector<Fall> faelle = {
      {"equal ends", Form1->Mittelsenkrechte1,
       andereaufgabe({QPoint(17, 13), QPoint(17, 13), QPoint(20, 20)})},
      {"segment under 2 cm", Form1->Mittelsenkrechte1,
       andereaufgabe({QPoint(11, 11), QPoint(16, 11), QPoint(20, 20)})},
      {"arm under 2 cm", Form1->Winkelhalbierende1,
       andereaufgabe({QPoint(11, 11), QPoint(19, 11), QPoint(11, 15)})},
      {"angle under 20 degrees", Form1->Winkelhalbierende1,
       andereaufgabe({QPoint(11, 11), QPoint(30, 11), QPoint(30, 16)})},
      {"angle over 160 degrees", Form1->Winkelhalbierende1,
       andereaufgabe({QPoint(20, 20), QPoint(28, 20), QPoint(12, 19)})},
      {"straight angle", Form1->Winkelhalbierende1,
       andereaufgabe({QPoint(20, 20), QPoint(28, 20), QPoint(12, 20)})},
      {"vertices on a line", Form1->Drehungen1,
       andereaufgabe({QPoint(11, 11), QPoint(17, 11), QPoint(23, 11)})},
      {"side under 2 cm", Form1->Drehungen1,
       andereaufgabe({QPoint(11, 11), QPoint(13, 11), QPoint(11, 20)})},
      {"image above the drawing", Form1->Drehungen1,
       andereaufgabe({QPoint(28, 28), QPoint(30, 22), QPoint(22, 30)}, {250, 250}, 135)},
      {"angle the scale cannot show", Form1->Drehungen1, andereaufgabe(gut, {300, 300}, 175)},
      {"vertices on a line", Form1->Spiegelungen1,
       spiegelaufgabe({QPoint(0, 0), QPoint(6, 6), QPoint(12, 12)}, {150, 30}, {160, 480})},
      {"image left of the drawing", Form1->Spiegelungen1,
       spiegelaufgabe({QPoint(25, 0), QPoint(18, 10), QPoint(25, 15)}, {150, 30}, {160, 480})},
      // The axis from (200, 30) to (300, 480) runs through (220, 120), the vertex (2, -8).
      {"vertex on the axis", Form1->Spiegelungen1,
       spiegelaufgabe({QPoint(2, -8), QPoint(15, 5), QPoint(5, 15)}, {200, 30}, {300, 480})},
      {"vertex 12 pixels from the axis", Form1->Spiegelungen1,
       spiegelaufgabe({QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)}, {180, 30}, {200, 480})},
      {"vertex 158 pixels from the axis", Form1->Spiegelungen1,
       spiegelaufgabe({QPoint(-1, 0), QPoint(9, 0), QPoint(-1, 10)}, {349, 30}, {347, 480})},
      {"vertex 7 pixels from the centre", Form1->Drehungen1,
       andereaufgabe({QPoint(14, 11), QPoint(20, 11), QPoint(14, 17)}, {345, 315}, 90)},
      {"vertex 325 pixels from the centre", Form1->Drehungen1,
       andereaufgabe({QPoint(28, 28), QPoint(30, 22), QPoint(22, 30)}, {250, 250}, 30)},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    oeffne(f.befehl);
    const bool spiegeln = Form10->spiegelmodus();
    ziehe(f.erster);
    neueAufgabe(spiegeln ? spiegelaufgabe({QPoint(-4, 3), QPoint(4, 5), QPoint(-2, 12)}, {260, 30},
                                          {330, 480})
                         : andereaufgabe(gut, {290, 280}, 120));
    EXPECT_EQ(figur[0], spiegeln ? QPointF(-4, 3) : QPointF(12, 12));
    EXPECT_EQ(figur[2], spiegeln ? QPointF(-2, 12) : QPointF(14, 22));
    EXPECT_TRUE(Form10->loesbar());
    Form10->CancelBtn->click();
  }
}

TEST_F(Geometrie, AngleBisectorCheck) {
  struct Fall {
    const char* name;
    std::array<QPoint, 3> figur;
    QPoint von, bis;  // expected red segment
  };
  const std::vector<Fall> faelle = {
      // A right angle: the diagonal, as long as the shorter arm (8 units), the stretch
      // that is graded.
      {"right angle", {QPoint(11, 11), QPoint(19, 11), QPoint(11, 20)}, {310, 310}, {367, 367}},
      {"arms of equal length",
       {QPoint(20, 20), QPoint(26, 20), QPoint(20, 14)},
       {400, 400},
       {442, 358}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    oeffne(Form1->Winkelhalbierende1);
    neueAufgabe(andereaufgabe(f.figur));
    klicke(Form10->Button4);
    erwarteStrecke(f.von, f.bis, colours::red);
    EXPECT_EQ(punkt(f.bis), colours::red) << "the end pixel, too";
    EXPECT_EQ(zaehle(colours::red), int(strecke(f.von, f.bis).size()) + 1);
    EXPECT_EQ(Form10->Image1->canvas().penColor(), colours::black);
    Form10->CancelBtn->click();
  }
}

TEST_F(Geometrie, MirroringRoundsAndKeepsPointsOnTheAxis) {
  Form10->achsex1 = 200;
  Form10->achsey1 = 30;
  Form10->achsex2 = 300;
  Form10->achsey2 = 480;
  int x = 0, y = 0;
  // On the axis: its own image.
  Form10->spiegeln(x, y, {220, 120});
  EXPECT_EQ(QPoint(x, y), QPoint(220, 120));
  // A 45-degree axis through (0, 0): (3, 0) goes to (0, 3); a point off by one half.
  Form10->achsex1 = 0;
  Form10->achsey1 = 0;
  Form10->achsex2 = 100;
  Form10->achsey2 = 100;
  Form10->spiegeln(x, y, {3, 0});
  EXPECT_EQ(QPoint(x, y), QPoint(0, 3));
  // Axis x = 2y: the image of (5, 0) is (3, 4); of (1, 0) it is (0.6, 0.8) -> (1, 1).
  Form10->achsex2 = 200;
  Form10->spiegeln(x, y, {5, 0});
  EXPECT_EQ(QPoint(x, y), QPoint(3, 4));
  Form10->spiegeln(x, y, {1, 0});
  EXPECT_EQ(QPoint(x, y), QPoint(1, 1));
}

TEST_F(Geometrie, ReflectionCheckDrawsTheImageOnlyAfterThreePoints) {
  oeffne(Form1->Spiegelungen1);
  neueAufgabe(spiegelaufgabe({QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)}, {349, 30}, {348, 480}));
  std::array<QPoint, 3> bild;
  const std::array<QPoint, 3> ecken = {QPoint(200, 200), QPoint(300, 200), QPoint(200, 300)};
  for (size_t i = 0; i < 3; ++i) Form10->spiegeln(bild[i].rx(), bild[i].ry(), ecken[i]);

  klicke(Form10->Button4);
  EXPECT_EQ(zaehle(colours::red), 0);
  EXPECT_EQ(bildpunkte, bild) << "the image points are worked out all the same";

  setzePunkt({500, 100});
  setzePunkt({520, 140});
  klicke(Form10->Button4);
  EXPECT_EQ(zaehle(colours::red), 0);
  setzePunkt({560, 110});
  klicke(Form10->Button4);
  erwarteStrecke(bild[0], bild[1], colours::red);
  erwarteStrecke(bild[1], bild[2], colours::red);
  erwarteStrecke(bild[2], bild[0], colours::red);
  EXPECT_EQ(Form10->Image1->canvas().penColor(), colours::black);
  // A fourth point leaves the check working.
  setzePunkt({600, 100});
  klicke(Form10->Button8);
  klicke(Form10->Button4);
  erwarteStrecke(bild[0], bild[1], colours::red);
  erwarteStrecke(bild[2], bild[0], colours::red);
}

// A point on the axis is its own image; no task has a vertex there.
TEST_F(Geometrie, PointOnTheAxisIsItsOwnImage) {
  oeffne(Form1->Spiegelungen1);
  Form10->achsex1 = 200;
  Form10->achsey1 = 30;
  Form10->achsex2 = 300;
  Form10->achsey2 = 480;
  int x = 0, y = 0;
  Form10->spiegeln(x, y, {220, 120});
  EXPECT_EQ(QPoint(x, y), QPoint(220, 120));
  EXPECT_EQ(Form10->spiegelbild({220, 120}), QPointF(220, 120));
}

// Before any task the axis is a single point: the check mirrors nothing and shows no
// error.
TEST_F(Geometrie, CheckBeforeTheFirstTaskIsQuiet) {
  oeffne(Form1->Spiegelungen1);
  klicke(Form10->Button4);
  EXPECT_TRUE(seams::shownErrors().isEmpty());
  EXPECT_EQ(bildpunkte[0], QPoint(200, 200));
  oeffne(Form1->Drehungen1);
  klicke(Form10->Button4);
  oeffne(Form1->Winkelhalbierende1);
  klicke(Form10->Button4);
  EXPECT_TRUE(seams::shownErrors().isEmpty());
  EXPECT_EQ(zaehle(colours::red), 0);
}

TEST_F(Geometrie, TurningIsCounterClockwiseOnTheScreen) {
  const QPoint z(300, 300);
  EXPECT_EQ(TForm10::gedreht({400, 300}, z, 90), QPoint(300, 200));
  EXPECT_EQ(TForm10::gedreht({400, 300}, z, 180), QPoint(200, 300));
  EXPECT_EQ(TForm10::gedreht({300, 250}, z, 90), QPoint(250, 300));
  EXPECT_EQ(TForm10::gedreht({400, 300}, z, 0), QPoint(400, 300));
  EXPECT_EQ(TForm10::gedreht({400, 300}, z, 60), QPoint(350, 213));  // 213.4
}

TEST_F(Geometrie, RotationCheckTurnsTheTriangleAboutTheMarkedCentre) {
  oeffne(Form1->Drehungen1);
  // The mark's crossing lies on the centre (290, 300), and the triangle turns about it.
  neueAufgabe(andereaufgabe({QPoint(14, 11), QPoint(20, 11), QPoint(14, 17)}, {290, 300}, 90));
  klicke(Form10->Button4);
  EXPECT_EQ(zaehle(colours::red), 0) << "nothing before three points";
  setzePunkt({600, 100});
  setzePunkt({620, 100});
  setzePunkt({640, 120});
  klicke(Form10->Button4);
  // (340, 310) -> (300, 250), (400, 310) -> (300, 190), (340, 370) -> (360, 250), named A',
  // B' and C'.
  const std::array<QPoint, 3> bild = {QPoint(300, 250), QPoint(300, 190), QPoint(360, 250)};
  erwarteStrecke(bild[0], bild[1], colours::red);
  erwarteStrecke(bild[1], bild[2], colours::red);
  erwarteStrecke(bild[2], bild[0], colours::red);
  erwarteNamen(bild,
               {strecke(bild[0], bild[1]), strecke(bild[1], bild[2]), strecke(bild[2], bild[0])},
               colours::red);
  EXPECT_EQ(Form10->Image1->canvas().penColor(), colours::black);
  EXPECT_EQ(Form10->Image1->canvas().fontColor(), colours::black);
  // The set square's angle plays no part.
  EXPECT_EQ(Form10->winkel, 0.0);
}

// A press places exactly one point, with any button; the next press places nothing.
TEST_F(Geometrie, PointsModeEndsAfterOnePress) {
  oeffne(Form1->Spiegelungen1);
  neueAufgabe(spiegelaufgabe({QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)}, {349, 30}, {348, 480}));
  klicke(Form10->Button2);
  EXPECT_TRUE(punktmodus);
  klicke(Form10->Button2);
  EXPECT_FALSE(punktmodus) << "the button turns the mode over";
  klicke(Form10->Button2);
  QTest::mouseClick(Form10, Qt::RightButton, {}, QPoint(500, 400));
  EXPECT_FALSE(punktmodus);
  EXPECT_EQ(punktnr, 1);
  EXPECT_EQ(punkte[0], QPoint(500, 400));
  EXPECT_EQ(liniennr, 1);
  EXPECT_EQ(linienpunkte[0], QPoint(500, 400));
  const int schwarz = zaehle(colours::black);
  EXPECT_GT(schwarz, int(strecke({349, 30}, {348, 480}).size()) + 300);
  QTest::mouseClick(Form10, Qt::LeftButton, {}, QPoint(600, 400));
  EXPECT_EQ(punktnr, 1);
  EXPECT_EQ(punkte[1], QPoint(0, 0));
  EXPECT_EQ(zaehle(colours::black), schwarz);
}

// Read back from the drawing, each "x" has its crossing on the point pressed, as near as
// whole pixels allow, in every mode; the marks lie in the drawing only, so "Bildschirm
// löschen" takes them and no figure brings them back.
TEST_F(Geometrie, MarksSitOnTheirPoints) {
  for (QAction* befehl : {Form1->Spiegelungen1, Form1->Drehungen1, Form1->Mittelsenkrechte1}) {
    SCOPED_TRACE(befehl->text().toStdString());
    oeffne(befehl);
    klicke(Form10->Button8);
    for (const QPoint& p : {QPoint(700, 400), QPoint(801, 123), QPoint(655, 520)}) {
      setzePunkt(p);
      const QRect umgebung(p.x() - 10, p.y() - 12, 21, 25);
      const QPointF mitte = tintenmitte(umgebung);
      EXPECT_LE(std::abs(mitte.x() - p.x()), 0.5) << p.x() << ", " << p.y();
      EXPECT_LE(std::abs(mitte.y() - p.y()), 0.5) << p.x() << ", " << p.y();
      EXPECT_EQ(punkt(p), colours::black) << "the crossing itself";
      EXPECT_TRUE(Form10->canvas().pixel(p.x(), p.y()) != colours::black) << "not on the window";
    }
    klicke(Form10->Button8);
    // Hiding the set square draws the figure.
    klicke(Form10->Button1);
    klicke(Form10->Button1);
    EXPECT_TRUE(tinte(QRect(640, 100, 200, 440)).isNull());
    Form10->CancelBtn->click();
  }
}

// The corner of an "x" whose crossing lies on the point, measured from the drawing's font.
QPoint markenecke(QPoint marke) {
  QImage bild(64, 64, QImage::Format_RGB32);
  bild.fill(Qt::white);
  Canvas c(&bild);
  c.setFont(Form10->Image1->canvas().font());
  c.setBrushClear(true);
  c.textOut(16, 16, QStringLiteral("x"));
  QRect rahmen;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      if (bild.pixel(x, y) != 0xffffffffu) rahmen |= QRect(x, y, 1, 1);
  const double mx = (rahmen.left() + rahmen.right()) / 2.0 - 16;
  const double my = (rahmen.top() + rahmen.bottom()) / 2.0 - 16;
  return marke - QPoint(int(std::nearbyint(mx)), int(std::nearbyint(my)));
}

// The pixels of a segment that lie in the rows of a mark's box above its glyph.
std::vector<QPoint> unterDerMarke(QPoint a, QPoint b, QPoint marke) {
  const QPoint ecke = markenecke(marke);
  const int breite = Form10->Image1->canvas().textWidth(QStringLiteral("x"));
  std::vector<QPoint> pixel;
  for (const QPoint& p : strecke(a, b))
    if (p.x() >= ecke.x() && p.x() < ecke.x() + breite && p.y() >= ecke.y() && p.y() < ecke.y() + 3)
      pixel.push_back(p);
  return pixel;
}

// While the brush is clear (after any figure drawing) a mark leaves the line beneath it;
// after "Bildschirm löschen" the brush is solid and the mark's white box covers it.
TEST_F(Geometrie, MarksAreWhiteBackedOnlyWhileTheBrushIsSolid) {
  oeffne(Form1->Mittelsenkrechte1);
  neueAufgabe(andereaufgabe({QPoint(11, 11), QPoint(18, 11), QPoint(20, 20)}));
  EXPECT_TRUE(Form10->Image1->canvas().brushClear());
  setzePunkt({500, 100});
  setzePunkt({600, 100});
  klicke(Form10->Button7);
  // Marks placed so that the lines run through the top rows of their boxes.
  const QPoint kreuzung = -markenecke({0, 0});
  const QPoint c = QPoint(520, 99) + kreuzung;
  const std::vector<QPoint> gerade = unterDerMarke({500, 100}, {600, 100}, c);
  ASSERT_FALSE(gerade.empty());
  setzePunkt(c);
  for (const QPoint& p : gerade) EXPECT_EQ(punkt(p), colours::black);

  klicke(Form10->Button8);
  EXPECT_FALSE(Form10->Image1->canvas().brushClear());
  EXPECT_EQ(Form10->Image1->canvas().brushColor(), colours::white);
  EXPECT_EQ(zaehle(colours::black), 0);
  // The two newest points now are (600, 100) and c.
  klicke(Form10->Button7);
  const std::vector<QPoint> linie = strecke(c, {600, 100});
  const QPoint d = linie[linie.size() / 2] + kreuzung - QPoint(0, 1);
  const std::vector<QPoint> schraeg = unterDerMarke(c, {600, 100}, d);
  ASSERT_FALSE(schraeg.empty());
  for (const QPoint& p : schraeg) ASSERT_EQ(punkt(p), colours::black);
  setzePunkt(d);
  for (const QPoint& p : schraeg) EXPECT_EQ(punkt(p), colours::white);
  // Placing the point drew the figure, which leaves the brush clear again.
  EXPECT_TRUE(Form10->Image1->canvas().brushClear());
}

TEST_F(Geometrie, FourthPointGoesIntoSlotOne) {
  oeffne(Form1->Spiegelungen1);
  neueAufgabe(spiegelaufgabe({QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)}, {349, 30}, {348, 480}));
  const std::vector<QPoint> gesetzt = {{500, 100}, {600, 100}, {550, 200}, {700, 300}};
  for (const QPoint& p : gesetzt) setzePunkt(p);
  EXPECT_EQ(punktnr, 1);
  EXPECT_EQ(punkte[0], QPoint(700, 300));
  EXPECT_EQ(liniennr, 2);
  EXPECT_EQ(linienpunkte[0], QPoint(550, 200));
  EXPECT_EQ(linienpunkte[1], QPoint(700, 300));
  klicke(Form10->Button6);
  erwarteStrecke({700, 300}, {600, 100}, colours::black);
  erwarteStrecke({600, 100}, {550, 200}, colours::black);
  erwarteStrecke({550, 200}, {700, 300}, colours::black);
  // The first triangle's side from the first point is not there.
  EXPECT_EQ(punkt(520, 100), colours::white);
}

TEST_F(Geometrie, TriangleToolNeedsThreePointsSinceTheNewTask) {
  oeffne(Form1->Spiegelungen1);
  neueAufgabe(spiegelaufgabe({QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)}, {349, 30}, {348, 480}));
  setzePunkt({500, 100});
  setzePunkt({600, 100});
  setzePunkt({550, 200});
  neueAufgabe(spiegelaufgabe({QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)}, {349, 30}, {348, 480}));
  EXPECT_EQ(punktnr, 0);
  EXPECT_EQ(punkte[2], QPoint(0, 0));
  setzePunkt({500, 100});
  setzePunkt({600, 100});
  const int vorher = zaehle(colours::black);
  klicke(Form10->Button6);
  EXPECT_EQ(zaehle(colours::black), vorher) << "only the figure, drawn over itself";
  EXPECT_EQ(punkt(550, 100), colours::white);
}

TEST_F(Geometrie, LineToolJoinsTheTwoNewestPointsAcrossTasks) {
  oeffne(Form1->Spiegelungen1);
  neueAufgabe(spiegelaufgabe({QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)}, {349, 30}, {348, 480}));
  // Before two points: nothing, not a line to the corner.
  klicke(Form10->Button7);
  setzePunkt({500, 100});
  klicke(Form10->Button7);
  // (250, 50) and (100, 20) lie on the way from the point to the corner.
  EXPECT_EQ(punkt(250, 50), colours::white);
  EXPECT_EQ(punkt(100, 20), colours::white);

  setzePunkt({600, 100});
  setzePunkt({650, 300});
  neueAufgabe(spiegelaufgabe({QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)}, {349, 30}, {348, 480}));
  EXPECT_EQ(liniennr, 1);
  klicke(Form10->Button7);
  erwarteStrecke({650, 300}, {600, 100}, colours::black);
  EXPECT_EQ(punkt(550, 100), colours::white);
}

TEST_F(Geometrie, ClearingKeepsTaskAndSlots) {
  oeffne(Form1->Spiegelungen1);
  neueAufgabe(spiegelaufgabe({QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)}, {349, 30}, {348, 480}));
  setzePunkt({500, 100});
  setzePunkt({600, 100});
  setzePunkt({550, 200});
  klicke(Form10->Button8);
  EXPECT_EQ(zaehle(colours::black), 0);
  EXPECT_EQ(punktnr, 3);
  EXPECT_EQ(figur[1], QPointF(10, 0));
  klicke(Form10->Button6);
  erwarteStrecke({200, 200}, {300, 200}, colours::black);
  erwarteStrecke({600, 100}, {550, 200}, colours::black);
}

TEST_F(Geometrie, ReopeningKeepsTheTaskAndTheDrawing) {
  oeffne(Form1->Spiegelungen1);
  neueAufgabe(spiegelaufgabe({QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)}, {349, 30}, {348, 480}));
  setzePunkt({500, 100});
  const QImage vorher = Form10->Image1->bitmap();
  Form10->CancelBtn->click();
  oeffne(Form1->Spiegelungen1);
  EXPECT_EQ(Form10->Image1->bitmap(), vorher);
  EXPECT_EQ(punkte[0], QPoint(500, 100));
  EXPECT_EQ(Form10->achsex1, 349);
  // In another mode the old task is drawn that mode's way: the triangle and the centre
  // mark on (0, 0), where no rotation task has put it yet. Nothing is said of a rotation.
  Form10->CancelBtn->click();
  oeffne(Form1->Drehungen1);
  EXPECT_TRUE(Form10->Label1->caption().isEmpty());
  klicke(Form10->Button6);
  EXPECT_EQ(punkt(0, 0), colours::black);
  EXPECT_EQ(tinte(QRect(0, 0, 8, 8)).topLeft(), QPoint(0, 0));
}

// Presses on the drawing and the pictures reach the window; presses on a shown handle
// are the handle's.
TEST_F(Geometrie, MouseRoutingOnTheSurface) {
  oeffne(Form1->Spiegelungen1);
  Form10->Image2->show();
  QTest::mousePress(Form10, Qt::LeftButton, {}, QPoint(100, 100));
  EXPECT_TRUE(geoschieben);
  EXPECT_FALSE(zirkelschieben);
  QTest::mouseRelease(Form10, Qt::LeftButton, {}, QPoint(100, 100));
  EXPECT_FALSE(geoschieben);

  Form10->Image3->show();
  QTest::mousePress(Form10, Qt::LeftButton, {}, QPoint(300, 300));
  EXPECT_TRUE(geoschieben);
  EXPECT_TRUE(zirkelschieben);
  QTest::mouseRelease(Form10, Qt::LeftButton, {}, QPoint(300, 300));
  EXPECT_FALSE(geoschieben);
  EXPECT_FALSE(zirkelschieben);

  // A release while the set square is hidden leaves its flag.
  QTest::mousePress(Form10, Qt::LeftButton, {}, QPoint(300, 300));
  Form10->Image2->hide();
  QTest::mouseRelease(Form10, Qt::LeftButton, {}, QPoint(300, 300));
  EXPECT_TRUE(geoschieben);
  EXPECT_FALSE(zirkelschieben);
  geoschieben = false;

  // On a shown handle the press is not the window's: no point is placed there. (The
  // moves above with the set square shown have put the handle at its end.)
  Form10->shape3->show();
  const QPoint griff = Form10->shape3->geometry().center();
  klicke(Form10->Button2);
  QTest::mousePress(Form10, Qt::LeftButton, {}, griff);
  QTest::mouseRelease(Form10, Qt::LeftButton, {}, griff);
  EXPECT_TRUE(punktmodus);
  EXPECT_EQ(punktnr, 0);
  // Hidden, the same place belongs to the window.
  Form10->shape3->hide();
  QTest::mousePress(Form10, Qt::LeftButton, {}, griff);
  QTest::mouseRelease(Form10, Qt::LeftButton, {}, griff);
  EXPECT_FALSE(punktmodus);
  EXPECT_EQ(punkte[0], griff);
}

// While a handle is held with the left button, the moves and the release are its own,
// wherever the pointer goes; the window sees none of them.
TEST_F(Geometrie, HeldHandleKeepsMovesAndRelease) {
  oeffne(Form1->Spiegelungen1);
  Form10->Image2->show();
  Form10->shape3->show();
  QSignalSpy fensterDruck(Form10, &Form::mouseDown);
  QSignalSpy fensterZug(Form10, &Form::mouseMove);
  QSignalSpy fensterLos(Form10, &Form::mouseUp);
  QSignalSpy griffZug(Form10->shape3, &Shape::mouseMove);
  QSignalSpy griffLos(Form10->shape3, &Shape::mouseUp);
  QTest::mousePress(Form10, Qt::LeftButton, {}, QPoint(360, 104));
  QTest::mouseMove(Form10, QPoint(500, 300));
  QTest::mouseRelease(Form10, Qt::LeftButton, {}, QPoint(500, 300));
  EXPECT_EQ(fensterDruck.size(), 0);
  EXPECT_EQ(fensterZug.size(), 0);
  EXPECT_EQ(fensterLos.size(), 0);
  EXPECT_GE(griffZug.size(), 1);
  EXPECT_EQ(griffLos.size(), 1);
  EXPECT_FALSE(geoschieben);
}

// Placing a point hides the set square picture and leaves its handle on the screen.
TEST_F(Geometrie, PlacingAPointHidesTheSetSquareOnly) {
  oeffne(Form1->Spiegelungen1);
  Form10->Image2->show();
  Form10->shape3->show();
  Form10->Image3->show();
  setzePunkt({400, 400});
  EXPECT_TRUE(Form10->Image2->isHidden());
  EXPECT_FALSE(Form10->shape3->isHidden());
  EXPECT_FALSE(Form10->Image3->isHidden());
}

TEST_F(Geometrie, NewTaskEmptiesTheDrawingAndThePointSlots) {
  oeffne(Form1->Spiegelungen1);
  neueAufgabe(spiegelaufgabe({QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)}, {349, 30}, {348, 480}));
  setzePunkt({500, 100});
  setzePunkt({600, 100});
  setzePunkt({550, 200});
  klicke(Form10->Button4);
  const std::array<QPoint, 3> bild = bildpunkte;
  neueAufgabe(spiegelaufgabe({QPoint(0, 2), QPoint(10, 2), QPoint(0, 12)}, {349, 30}, {348, 480}));
  EXPECT_EQ(zaehle(colours::red), 0);
  EXPECT_EQ(punkt(500, 100), colours::white);
  EXPECT_EQ(punkte, (std::array<QPoint, 3>{}));
  EXPECT_EQ(punktnr, 0);
  EXPECT_EQ(liniennr, 1);
  EXPECT_EQ(bildpunkte, bild);
  EXPECT_EQ(Form10->Image1->canvas().penColor(), colours::black);
}

}  // namespace

// ---- Taking steps back ----

// Taking back step after step leaves exactly the drawing there would be had the steps
// never happened, also where the history draws again from a picture it kept, pen, brush
// and pen position included.
TEST(Verlauf, TakingBackFromAKeptPictureDrawsAsFromWhite) {
  QWidget fenster;
  auto* bild = new Image(&fenster, QStringLiteral("Image1"), {0, 0, 160, 120});
  // Each step depends on the state the steps before left: the pen's colour and place,
  // the brush.
  auto schritt = [](int i) {
    return [i](Canvas& c) {
      if (i % 3 == 0) c.setPenColor(i % 2 ? colours::red : colours::blue);
      if (i % 7 == 0) c.setBrushClear(!c.brushClear());
      if (i % 5 == 0) c.setBrushColor(colours::green);
      c.lineTo((i * 37) % 160, (i * 53) % 120);
      if (i % 4 == 0) c.ellipse(i % 150, i % 110, i % 150 + 12, i % 110 + 9);
    };
  };
  auto figur = [](Canvas& c) {
    c.setPenColor(colours::gray);
    c.rectangle(20, 20, 140, 100);
  };
  const int anzahl = 5 * Verlauf::bildabstand + 3;
  Verlauf verlauf(bild);
  verlauf.anfangen();
  verlauf.zeichne(1, figur);
  for (int i = 0; i < anzahl; ++i) verlauf.schuelerschritt(schritt(i), [] {});
  EXPECT_GT(verlauf.speicher(), 0);

  for (int bleiben = anzahl - 1; bleiben >= 0; --bleiben) {
    SCOPED_TRACE(bleiben);
    ASSERT_TRUE(verlauf.zuruecknehmen());
    QImage erwartet(160, 120, QImage::Format_RGB32);
    Canvas c(&erwartet);
    c.setPenColor(colours::black);
    c.setBrushColor(colours::white);
    c.fillRect(0, 0, 160, 120);
    figur(c);
    for (int i = 0; i < bleiben; ++i) schritt(i)(c);
    ASSERT_EQ(bild->bitmap(), erwartet);
    // The next step drawn from here goes on from the same pen and brush.
    EXPECT_EQ(bild->canvas().penPos(), c.penPos());
    EXPECT_EQ(bild->canvas().penColor(), c.penColor());
    EXPECT_EQ(bild->canvas().brushClear(), c.brushClear());
  }
  EXPECT_FALSE(verlauf.zuruecknehmen());
  EXPECT_EQ(verlauf.speicher(), 0);
}

// However long the drawing grows, the pictures kept stay within their memory, and taking
// back past the oldest of them still draws from white.
TEST(Verlauf, KeptPicturesStayWithinTheirMemory) {
  QWidget fenster;
  auto* bild = new Image(&fenster, QStringLiteral("Image1"), {0, 0, 1017, 627});
  Verlauf verlauf(bild);
  verlauf.anfangen();
  const qsizetype jedes = qsizetype(1017) * 627 * 4;
  const int anzahl = int(Verlauf::bildspeicher / jedes + 4) * Verlauf::bildabstand;
  for (int i = 0; i < anzahl; ++i)
    verlauf.schuelerschritt([i](Canvas& c) { c.line(i % 1000, 0, i % 1000, 600); }, [] {});
  EXPECT_LE(verlauf.speicher(), Verlauf::bildspeicher);
  EXPECT_GE(verlauf.speicher(), Verlauf::bildspeicher - 2 * jedes);
  for (int i = 0; i < anzahl; ++i) ASSERT_TRUE(verlauf.zuruecknehmen());
  QImage weiss(1017, 627, QImage::Format_RGB32);
  weiss.fill(Qt::white);
  EXPECT_EQ(bild->bitmap(), weiss);
}
