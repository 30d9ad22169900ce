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
#include "tests/support/testlauf.h"

namespace {

const QString spiegelung = QStringLiteral("Geometrie - Spiegelungen");
const QString drehung = QStringLiteral("Geometrie - Drehungen");
const QString mittelsenkrechte = QStringLiteral("Geometrie - Konstruktionen - Mittelsenkrechte");
const QString winkelhalbierende = QStringLiteral("Geometrie - Konstruktionen - Winkelhalbierende");

QColor punkt(int x, int y) {
  return Form10->Image1->canvas().pixel(x, y);
}
QColor punkt(QPoint p) {
  return punkt(p.x(), p.y());
}
// The window's own surface, over the drawing; the window's white where nothing is drawn.
QColor fensterpunkt(int x, int y) {
  return Form10->canvas().pixel(x, y);
}

void oeffne(QAction* befehl) {
  waehle(befehl);
  ASSERT_TRUE(Form10->isVisible());
}

// The draws of a reflection task: six coordinates from -14 to 25, then the axis.
std::vector<int> spiegelaufgabe(const std::array<QPoint, 3>& ecken, QPoint oben, QPoint unten) {
  std::vector<int> werte;
  for (const QPoint& ecke : ecken) {
    werte.push_back(25 - ecke.x());
    werte.push_back(25 - ecke.y());
  }
  werte.insert(werte.end(), {oben.x() - 150, oben.y() - 25, unten.x() - 150, 500 - unten.y()});
  return werte;
}

// The draws of any other task: each coordinate from 11 to 30 followed by the centre and
// the angle, the last of which stay; then an axis, which these modes do not use.
std::vector<int> andereaufgabe(const std::array<QPoint, 3>& ecken, QPoint zentrum = {300, 300},
                               int winkel = 90) {
  std::vector<int> werte;
  for (const QPoint& ecke : ecken)
    for (int koordinate : {ecke.x(), ecke.y()})
      werte.insert(werte.end(), {30 - koordinate, zentrum.x() - 250, zentrum.y() - 250, winkel});
  werte.insert(werte.end(), {0, 0, 10, 0});
  return werte;
}

void neueAufgabe(const std::vector<int>& werte) {
  ziehe(werte);
  klicke(Form10->button3);
}

// Like a pupil: "Punkte zeichnen", then a press where the point goes.
void setzePunkt(QPoint p, Qt::MouseButton taste = Qt::LeftButton) {
  klicke(Form10->Button2);
  QTest::mousePress(Form10, taste, {}, p);
  QTest::mouseRelease(Form10, taste, {}, p);
}

// The pixels of a segment as the canvas draws it, end pixel left out.
std::vector<QPoint> strecke(QPoint a, QPoint b) {
  QImage bild(1100, 700, QImage::Format_RGB32);
  bild.fill(Qt::white);
  Canvas(&bild).line(a.x(), a.y(), b.x(), b.y());
  std::vector<QPoint> pixel;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x)
      if (bild.pixel(x, y) != 0xffffffffu) pixel.emplace_back(x, y);
  return pixel;
}

void erwarteStrecke(QPoint a, QPoint b, const QColor& farbe) {
  SCOPED_TRACE(testing::Message() << "segment (" << a.x() << ", " << a.y() << ")-(" << b.x() << ", "
                                  << b.y() << ")");
  const std::vector<QPoint> pixel = strecke(a, b);
  ASSERT_FALSE(pixel.empty());
  int falsch = 0;
  for (const QPoint& p : pixel)
    if (punkt(p) != farbe) ++falsch;
  EXPECT_EQ(falsch, 0) << "of " << pixel.size() << " pixels";
}

int zaehle(const QColor& farbe) {
  const QImage& bild = Form10->Image1->bitmap();
  int anzahl = 0;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x)
      if (QColor(bild.pixel(x, y)) == farbe) ++anzahl;
  return anzahl;
}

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
      {Form10->Button8, {765, 7, 113, 34}},   {Form10->Edit2, {200, 56, 121, 21}},
      {Form10->Edit3, {368, 56, 121, 21}},    {Form10->Edit4, {520, 56, 121, 21}},
  };
  for (const Stelle& s : stellen)
    EXPECT_EQ(s.control->geometry(), s.bounds) << s.control->objectName().toStdString();

  EXPECT_EQ(Form10->Button1->caption(), QStringLiteral("&Geodreieck                  "));
  EXPECT_EQ(Form10->Button6->caption(), QStringLiteral(" 3 Punkte &Dreieck"));
  EXPECT_EQ(Form10->Edit1->text(), QStringLiteral("0"));
  EXPECT_EQ(Form10->Edit4->text(), QStringLiteral("Edit4"));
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
  ziehe({0, 1, 2, 3, 4, 5, 50, 10, 50, 20, 60, 30});
  klicke(Form10->button3);
  EXPECT_EQ(seams::zufallsstarts(), 1);
  const std::vector<int> erwartet = {40, 40, 40, 40, 40, 40, 200, 25, 200, 50, 200, 50};
  EXPECT_EQ(seams::zufallsanfragen(), erwartet);
  EXPECT_EQ(figur[0], QPointF(25, 24));
  EXPECT_EQ(figur[2], QPointF(21, 20));
  EXPECT_EQ(Form10->achsex1, 200);
  EXPECT_EQ(Form10->achsey1, 35);
  EXPECT_EQ(Form10->achsex2, 210);
  EXPECT_EQ(Form10->achsey2, 470);
}

TEST_F(Geometrie, DrawsOfARotationTaskRenewCentreAndAngleWithEachCoordinate) {
  oeffne(Form1->Drehungen1);
  seams::zufallZuruecksetzen();
  std::vector<int> werte;
  for (int i = 0; i < 6; ++i) werte.insert(werte.end(), {i, 10 * i, 20 * i, 30 * i});
  werte.insert(werte.end(), {0, 0, 1, 0});
  ziehe(werte);
  Form10->winkel = 12;
  klicke(Form10->button3);
  std::vector<int> erwartet;
  for (int i = 0; i < 6; ++i) erwartet.insert(erwartet.end(), {20, 100, 100, 180});
  erwartet.insert(erwartet.end(), {200, 25, 200, 50});
  EXPECT_EQ(seams::zufallsanfragen(), erwartet);
  EXPECT_EQ(figur[0], QPointF(30, 29));
  EXPECT_EQ(figur[2], QPointF(26, 25));
  EXPECT_EQ(Form10->drehpunktx, 300);
  EXPECT_EQ(Form10->drehpunkty, 350);
  EXPECT_EQ(Form10->drehwinkel, 150);
  // The set square keeps its own angle.
  EXPECT_EQ(Form10->winkel, 12.0);
  EXPECT_EQ(Form10->Label1->caption(), QStringLiteral("Drehwinkel: 150°"));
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
        EXPECT_TRUE(Form10->drehwinkel >= 0 && Form10->drehwinkel <= 179);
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

// The figure of a reflection task: only the triangle and the axis, black, on white.
TEST_F(Geometrie, ReflectionTaskShowsTriangleAndAxis) {
  oeffne(Form1->Spiegelungen1);
  neueAufgabe(spiegelaufgabe({QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)}, {180, 30}, {200, 480}));
  erwarteStrecke({200, 200}, {300, 200}, colours::black);
  erwarteStrecke({300, 200}, {200, 300}, colours::black);
  erwarteStrecke({200, 300}, {200, 200}, colours::black);
  erwarteStrecke({180, 30}, {200, 480}, colours::black);
  EXPECT_EQ(punkt(200, 480), colours::white) << "the axis leaves its end out";
  const int dreieck = 100 + 100 + 100;
  EXPECT_EQ(zaehle(colours::black), dreieck + int(strecke({180, 30}, {200, 480}).size()));
  EXPECT_EQ(zaehle(colours::red), 0);
  EXPECT_TRUE(Form10->Label1->caption().isEmpty());
}

TEST_F(Geometrie, RotationTaskShowsTriangleCentreMarkAndAngle) {
  oeffne(Form1->Drehungen1);
  neueAufgabe(andereaufgabe({QPoint(11, 11), QPoint(21, 11), QPoint(11, 21)}, {260, 270}, 120));
  erwarteStrecke({310, 310}, {410, 310}, colours::black);
  erwarteStrecke({410, 310}, {310, 410}, colours::black);
  erwarteStrecke({310, 410}, {310, 310}, colours::black);
  // The "x" stands with its top-left corner at the centre, on nothing else.
  int mark = 0;
  for (int y = 270; y < 290; ++y)
    for (int x = 260; x < 275; ++x)
      if (punkt(x, y) == colours::black) ++mark;
  EXPECT_GT(mark, 4);
  for (int y = 250; y < 270; ++y)
    for (int x = 250; x < 300; ++x) ASSERT_EQ(punkt(x, y), colours::white);
  EXPECT_EQ(Form10->Label1->caption(), QStringLiteral("Drehwinkel: 120°"));
  EXPECT_TRUE(Form10->Label1->isVisible());
}

TEST_F(Geometrie, ConstructionFigures) {
  oeffne(Form1->Mittelsenkrechte1);
  neueAufgabe(andereaufgabe({QPoint(11, 11), QPoint(15, 11), QPoint(20, 20)}));
  erwarteStrecke({310, 310}, {350, 310}, colours::black);
  EXPECT_EQ(zaehle(colours::black), 40);
  EXPECT_TRUE(Form10->Label1->caption().isEmpty());
  Form10->CancelBtn->click();

  oeffne(Form1->Winkelhalbierende1);
  neueAufgabe(andereaufgabe({QPoint(11, 11), QPoint(15, 11), QPoint(11, 20)}));
  erwarteStrecke({310, 310}, {350, 310}, colours::black);
  erwarteStrecke({310, 310}, {310, 400}, colours::black);
  EXPECT_EQ(zaehle(colours::black), 40 + 90 - 1);
}

TEST_F(Geometrie, PerpendicularBisectorCheck) {
  oeffne(Form1->Mittelsenkrechte1);
  neueAufgabe(andereaufgabe({QPoint(11, 11), QPoint(15, 11), QPoint(20, 20)}));
  klicke(Form10->Button4);
  erwarteStrecke({330, 270}, {330, 350}, colours::red);
  EXPECT_EQ(punkt(330, 350), colours::white);
  EXPECT_EQ(zaehle(colours::red), 80);
  EXPECT_EQ(Form10->Image1->canvas().penColor(), colours::black);
  // Again and again: the same red line, nothing else changes.
  klicke(Form10->Button4);
  EXPECT_EQ(zaehle(colours::red), 80);
  // The figure over the red crossing: the crossing pixel is black again.
  klicke(Form10->Button6);
  EXPECT_EQ(punkt(330, 310), colours::black);
}

TEST_F(Geometrie, EqualEndsGiveNeitherSegmentNorBisector) {
  oeffne(Form1->Mittelsenkrechte1);
  neueAufgabe(andereaufgabe({QPoint(17, 13), QPoint(17, 13), QPoint(20, 20)}));
  klicke(Form10->Button4);
  EXPECT_EQ(zaehle(colours::black), 0);
  EXPECT_EQ(zaehle(colours::red), 0);
}

TEST_F(Geometrie, AngleBisectorCheck) {
  struct Fall {
    const char* name;
    std::array<QPoint, 3> figur;
    QPoint von, bis;  // expected red segment; von == bis for none
  };
  const std::vector<Fall> faelle = {
      // A right angle: the diagonal, as long as the longer arm (9 units).
      {"right angle",
       {QPoint(11, 11), QPoint(15, 11), QPoint(11, 20)},
       {310, 310},
       QPoint(310 + 64, 310 + 64)},
      {"arms of equal length",
       {QPoint(20, 20), QPoint(26, 20), QPoint(20, 14)},
       {400, 400},
       QPoint(400 + 42, 400 - 42)},
      // A straight angle: the perpendicular, turned counter-clockwise from P1-P2.
      {"straight angle", {QPoint(20, 20), QPoint(25, 20), QPoint(12, 20)}, {400, 400}, {400, 320}},
      {"arm of length 0", {QPoint(20, 20), QPoint(20, 20), QPoint(25, 25)}, {}, {}},
      {"other arm of length 0", {QPoint(20, 20), QPoint(25, 25), QPoint(20, 20)}, {}, {}},
  };
  oeffne(Form1->Winkelhalbierende1);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    neueAufgabe(andereaufgabe(f.figur));
    klicke(Form10->Button4);
    if (f.von == f.bis) {
      EXPECT_EQ(zaehle(colours::red), 0);
    } else {
      erwarteStrecke(f.von, f.bis, colours::red);
      EXPECT_EQ(zaehle(colours::red), int(strecke(f.von, f.bis).size()));
    }
    EXPECT_EQ(Form10->Image1->canvas().penColor(), colours::black);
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
  neueAufgabe(spiegelaufgabe({QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)}, {150, 40}, {349, 480}));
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

TEST_F(Geometrie, VertexOnTheAxisIsItsOwnImage) {
  oeffne(Form1->Spiegelungen1);
  // The axis from (200, 30) to (300, 480) runs through (220, 120): the vertex (2, -8).
  neueAufgabe(spiegelaufgabe({QPoint(2, -8), QPoint(15, 5), QPoint(5, 15)}, {200, 30}, {300, 480}));
  setzePunkt({600, 100});
  setzePunkt({620, 100});
  setzePunkt({640, 120});
  klicke(Form10->Button4);
  EXPECT_EQ(bildpunkte[0], QPoint(220, 120));
  EXPECT_EQ(punkt(220, 120), colours::red);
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
  // Centre mark at (287, 291): the centre is (290, 300), where the mark shows.
  neueAufgabe(andereaufgabe({QPoint(14, 11), QPoint(19, 11), QPoint(14, 16)}, {287, 291}, 90));
  klicke(Form10->Button4);
  EXPECT_EQ(zaehle(colours::red), 0) << "nothing before three points";
  setzePunkt({600, 100});
  setzePunkt({620, 100});
  setzePunkt({640, 120});
  klicke(Form10->Button4);
  // (340, 310) -> (300, 250), (390, 310) -> (300, 200), (340, 360) -> (350, 250).
  erwarteStrecke({300, 250}, {300, 200}, colours::red);
  erwarteStrecke({300, 200}, {350, 250}, colours::red);
  erwarteStrecke({350, 250}, {300, 250}, colours::red);
  EXPECT_EQ(zaehle(colours::red), 50 + 50 + 50);
  EXPECT_EQ(Form10->Image1->canvas().penColor(), colours::black);
  // The set square's angle plays no part.
  EXPECT_EQ(Form10->winkel, 0.0);
}

// A press places exactly one point, with any button; the next press places nothing.
TEST_F(Geometrie, PointsModeEndsAfterOnePress) {
  oeffne(Form1->Spiegelungen1);
  neueAufgabe(spiegelaufgabe({QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)}, {180, 30}, {200, 480}));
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
  EXPECT_GT(schwarz, int(strecke({180, 30}, {200, 480}).size()) + 300);
  QTest::mouseClick(Form10, Qt::LeftButton, {}, QPoint(600, 400));
  EXPECT_EQ(punktnr, 1);
  EXPECT_EQ(punkte[1], QPoint(0, 0));
  EXPECT_EQ(zaehle(colours::black), schwarz);
}

TEST_F(Geometrie, PointMarksInTheDrawingAndOnTheWindow) {
  oeffne(Form1->Spiegelungen1);
  neueAufgabe(spiegelaufgabe({QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)}, {180, 30}, {200, 480}));
  setzePunkt({500, 400});
  // The "x" in the drawing with its top-left corner at (497, 391).
  int inZeichnung = 0;
  for (int y = 391; y < 391 + 13; ++y)
    for (int x = 497; x < 497 + 8; ++x)
      if (punkt(x, y) == colours::black) ++inZeichnung;
  EXPECT_GT(inZeichnung, 4);
  for (int y = 380; y < 391; ++y) EXPECT_EQ(punkt(499, y), colours::white);
  // The reflection figure marks the point again on the window's surface.
  int aufFenster = 0;
  for (int y = 391; y < 391 + 13; ++y)
    for (int x = 497; x < 497 + 8; ++x)
      if (fensterpunkt(x, y) == colours::black) ++aufFenster;
  EXPECT_EQ(aufFenster, inZeichnung);
  // Clearing the drawing takes the window's marks, too; the next figure brings them back.
  klicke(Form10->Button8);
  EXPECT_EQ(fensterpunkt(499, 397), colours::white);
  klicke(Form10->Button6);
  int wieder = 0;
  for (int y = 391; y < 391 + 13; ++y)
    for (int x = 497; x < 497 + 8; ++x)
      if (fensterpunkt(x, y) == colours::black) ++wieder;
  EXPECT_EQ(wieder, inZeichnung);
}

// The pixels of a segment that lie in the rows of a mark's box above its glyph.
std::vector<QPoint> unterDerMarke(QPoint a, QPoint b, QPoint marke) {
  const QPoint ecke = marke - QPoint(3, 9);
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
  neueAufgabe(andereaufgabe({QPoint(11, 11), QPoint(12, 11), QPoint(20, 20)}));
  EXPECT_TRUE(Form10->Image1->canvas().brushClear());
  setzePunkt({500, 100});
  setzePunkt({600, 100});
  klicke(Form10->Button7);
  const QPoint c(520, 107);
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
  const QPoint d(570, 112);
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
  neueAufgabe(spiegelaufgabe({QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)}, {180, 30}, {200, 480}));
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
  neueAufgabe(spiegelaufgabe({QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)}, {180, 30}, {200, 480}));
  setzePunkt({500, 100});
  setzePunkt({600, 100});
  setzePunkt({550, 200});
  neueAufgabe(spiegelaufgabe({QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)}, {180, 30}, {200, 480}));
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
  neueAufgabe(spiegelaufgabe({QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)}, {180, 30}, {200, 480}));
  // Before two points: nothing, not a line to the corner.
  klicke(Form10->Button7);
  setzePunkt({500, 100});
  klicke(Form10->Button7);
  // (250, 50) and (100, 20) lie on the way from the point to the corner.
  EXPECT_EQ(punkt(250, 50), colours::white);
  EXPECT_EQ(punkt(100, 20), colours::white);

  setzePunkt({600, 100});
  setzePunkt({650, 300});
  neueAufgabe(spiegelaufgabe({QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)}, {180, 30}, {200, 480}));
  EXPECT_EQ(liniennr, 1);
  klicke(Form10->Button7);
  erwarteStrecke({650, 300}, {600, 100}, colours::black);
  EXPECT_EQ(punkt(550, 100), colours::white);
}

TEST_F(Geometrie, ClearingKeepsTaskAndSlots) {
  oeffne(Form1->Spiegelungen1);
  neueAufgabe(spiegelaufgabe({QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)}, {180, 30}, {200, 480}));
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
  neueAufgabe(spiegelaufgabe({QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)}, {180, 30}, {200, 480}));
  setzePunkt({500, 100});
  const QImage vorher = Form10->Image1->bitmap();
  Form10->CancelBtn->click();
  oeffne(Form1->Spiegelungen1);
  EXPECT_EQ(Form10->Image1->bitmap(), vorher);
  EXPECT_EQ(punkte[0], QPoint(500, 100));
  EXPECT_EQ(Form10->achsex1, 180);
  // In another mode the old task is drawn that mode's way: the triangle and the centre
  // mark at (0, 0), where no rotation task has put it yet.
  Form10->CancelBtn->click();
  oeffne(Form1->Drehungen1);
  EXPECT_EQ(Form10->Label1->caption(), QStringLiteral("Drehwinkel: 0°"));
  klicke(Form10->Button6);
  int mark = 0;
  for (int y = 0; y < 13; ++y)
    for (int x = 0; x < 8; ++x)
      if (punkt(x, y) == colours::black) ++mark;
  EXPECT_GT(mark, 4);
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
  neueAufgabe(spiegelaufgabe({QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)}, {180, 30}, {200, 480}));
  setzePunkt({500, 100});
  setzePunkt({600, 100});
  setzePunkt({550, 200});
  klicke(Form10->Button4);
  const std::array<QPoint, 3> bild = bildpunkte;
  neueAufgabe(spiegelaufgabe({QPoint(5, 5), QPoint(10, 5), QPoint(5, 10)}, {190, 30}, {210, 480}));
  EXPECT_EQ(zaehle(colours::red), 0);
  EXPECT_EQ(punkt(500, 100), colours::white);
  EXPECT_EQ(punkte, (std::array<QPoint, 3>{}));
  EXPECT_EQ(punktnr, 0);
  EXPECT_EQ(liniennr, 1);
  EXPECT_EQ(bildpunkte, bild);
  EXPECT_EQ(Form10->Image1->canvas().penColor(), colours::black);
}

}  // namespace
