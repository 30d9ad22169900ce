// The drawings on a screen of more device pixels to the pixel, as at 150 % and 200 %: the
// test runs at a scale factor of 2 unless one is given (CTest runs it at 1.5, too). The
// verdicts are those of a screen at 1; on the screen every line of a drawing is as many
// device pixels wide as the scale rounds to, all along it.
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QUrl>
#include <QtMath>
#include <array>
#include <cmath>
#include <vector>

#include "common/programmzustand.h"
#include "functions/Unit4.h"
#include "geometry/Unit10.h"
#include "hilfe/bilder.h"
#include "numberline/Unit9.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/screenpixels.h"
#include "shell/Unit1.h"
#include "tests/support/geometrie.h"
#include "tests/support/testlauf.h"

namespace {

// Before the application is made: a screen of 2 device pixels to the pixel.
const bool skaliert = [] {
  if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) qputenv("QT_SCALE_FACTOR", "2");
  return true;
}();

const QString richtig = QStringLiteral("Das Ergebnis ist richtig");
const QString falsch = QStringLiteral("Das Ergebnis ist falsch");

qreal verhaeltnis() {
  return qApp->devicePixelRatio();
}

// How wide a line is on the screen.
int breite() {
  return qRound(verhaeltnis());
}

// The device pixel in the middle of the pixel.
int geraet(int pixel) {
  return int((pixel + 0.5) * verhaeltnis());
}

// The widget as the screen shows it, a device pixel to a pixel of the image.
QImage geraetebild(QWidget* widget) {
  QImage bild = widget->grab().toImage();
  EXPECT_EQ(bild.size(), widget->size() * verhaeltnis());
  return bild.convertToFormat(QImage::Format_RGB32);
}

// The lengths of the runs of the colour along a row of device pixels, from column von to
// column bis of the window's pixels; or down a column, from row von to row bis.
std::vector<int> laeufe(const QImage& bild, const QColor& farbe, bool zeile, int stelle, int von,
                        int bis) {
  std::vector<int> gefunden;
  int lauf = 0;
  for (int i = int(von * verhaeltnis()); i < int(bis * verhaeltnis()); ++i) {
    const QColor c(zeile ? bild.pixel(i, stelle) : bild.pixel(stelle, i));
    if (c == farbe) {
      ++lauf;
    } else if (lauf > 0) {
      gefunden.push_back(lauf);
      lauf = 0;
    }
  }
  if (lauf > 0) gefunden.push_back(lauf);
  return gefunden;
}

void erwarteBreite(const std::vector<int>& gefunden, size_t anzahl) {
  EXPECT_EQ(gefunden.size(), anzahl);
  for (int n : gefunden) EXPECT_EQ(n, breite());
}

}  // namespace

TEST_F(Lauf, ScreenHasMoreDevicePixels) {
  ASSERT_TRUE(skaliert);
  EXPECT_GT(verhaeltnis(), 1.2);
}

// Placing the number 3: released on its tick's column right, one beside it wrong; the line
// and the 21 ticks as wide as the scale.
TEST_F(Lauf, NumberLine) {
  waehle(Form1->Zahlenstrahl1);
  ziehe({13, 10});
  klicke(Form9->button3);
  ASSERT_EQ(Form9->Edit1->text(), QStringLiteral("3.00"));
  for (const auto& [spalte, urteil] : {std::pair{410, richtig}, std::pair{409, falsch}}) {
    QTest::mousePress(Form9->Image1, Qt::LeftButton, {}, QPoint(100, 60));
    QTest::mouseRelease(Form9->Image1, Qt::LeftButton, {}, QPoint(spalte, 60));
    klicke(Form9->Button2);
    EXPECT_EQ(Form9->Label1->caption(), urteil) << spalte;
  }
  const QImage bild = geraetebild(Form9->Image1);
  for (int x = 35; x < 620; x += 30)
    erwarteBreite(laeufe(bild, colours::black, false, geraet(x), 50, 66), 1);
  erwarteBreite(laeufe(bild, colours::black, true, geraet(57), 15, 640), 21);
}

// The point (3 | 4): pressed on it right, a tenth beside it wrong, as at 1; the grid's red
// lines as wide as the scale.
TEST_F(Lauf, CoordinateSystem) {
  waehle(Form1->Graphen1);
  Funktion->resize(800, 600);
  klicke(Funktion->Button1);
  ziehe({3, 4});
  klicke(Funktion->button3);
  QTest::mousePress(Funktion, Qt::LeftButton, {}, QPoint(141, 199));
  EXPECT_EQ(Funktion->Label2->caption(), richtig);
  QTest::mousePress(Funktion, Qt::LeftButton, {}, QPoint(142, 200));
  EXPECT_EQ(Funktion->Label2->caption(),
            QStringLiteral("Das Ergebnis ist falsch, angeklickt wurde: P ( 3.1 ¦ 4.0 )"));
  const QImage bild = geraetebild(Funktion);
  erwarteBreite(laeufe(bild, colours::red, true, geraet(250), 60, 349), 9);
  erwarteBreite(laeufe(bild, colours::red, false, geraet(95), 25, 315), 9);
}

// A reflection marked on its image points is right and 2 mm off wrong, as at 1; the
// set square's long side and the compass's legs as wide as the scale.
TEST_F(Lauf, Geometry) {
  oeffne(Form1->Spiegelungen1);
  const std::array<QPoint, 3> bild = {QPoint(500, 200), QPoint(400, 200), QPoint(500, 300)};
  for (const auto& [weg, urteil] : {std::pair{0, richtig}, std::pair{6, falsch}}) {
    neueAufgabe(
        spiegelaufgabe({QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)}, {349, 30}, {348, 480}));
    Form10->achsex1 = Form10->achsex2 = 350;
    Form10->achsey1 = 25;
    Form10->achsey2 = 500;
    for (const QPoint& p : bild) setzePunkt(p + QPoint(0, p == bild[2] ? weg : 0));
    klicke(Form10->Button4);
    EXPECT_EQ(Form10->Label2->caption(), urteil);
  }
  klicke(Form10->Button1);
  ASSERT_EQ(Form10->Image2->pos(), QPoint(8, 8));
  QImage fenster = geraetebild(Form10);
  // Across the long side, between two millimetre marks.
  erwarteBreite(laeufe(fenster, colours::black, false, geraet(8 + 301), 300, 312), 1);
  klicke(Form10->Button5);
  ASSERT_EQ(Form10->Image3->pos(), QPoint(16, 16));
  fenster = geraetebild(Form10);
  // The leg from the needle up to the knee, straight up at picture column 80.
  erwarteBreite(laeufe(fenster, colours::black, true, geraet(16 + 150), 16 + 60, 16 + 100), 1);
}

// A help picture comes at the screen's resolution, marked with its device pixel ratio.
TEST_F(Lauf, HelpPicture) {
  const QImage bild = hilfebild(QUrl(QStringLiteral("bild:zahlenstrahl-zahl")), verhaeltnis());
  EXPECT_EQ(bild.devicePixelRatio(), verhaeltnis());
  // The stretch from -5 to 5, half a unit beyond either end; its line, crossed between two
  // marks, one pixel thick.
  const int links = int(std::lround(TForm9::spalte(-5))) - 15;
  const int breit = int(std::lround(TForm9::spalte(5))) + 16 - links;
  EXPECT_EQ(bild.size(), QSize(qCeil(breit * verhaeltnis()), qCeil(100 * verhaeltnis())));
  const int strich = int(std::lround(TForm9::spalte(-4.5))) - links;
  erwarteBreite(laeufe(bild.convertToFormat(QImage::Format_RGB32), colours::black, false,
                       geraet(strich), 50, 66),
                1);
}

// Assistive technology is told where a control is in the screen's pixels: a magnifier at
// 150 % goes to the place on the screen, and a point there finds the control.
TEST_F(Lauf, PositionsForAssistiveTechnology) {
  installScreenPixels(true);
  Form fenster;
  fenster.setOuterBounds(100, 60, 308, 227);
  fenster.setPosition(Form::Position::Designed);
  auto* knopf =
      new Button(&fenster, QStringLiteral("Button1"), {40, 30, 90, 30}, QStringLiteral("&Neu"));
  fenster.showModal();
  const QPoint ecke = knopf->mapToGlobal(QPoint(0, 0));
  QAccessibleInterface* bedienung = QAccessible::queryAccessibleInterface(knopf);
  ASSERT_NE(bedienung, nullptr);
  EXPECT_EQ(bedienung->rect(), QRect((QPointF(ecke) * verhaeltnis()).toPoint(),
                                     (QSizeF(90, 30) * verhaeltnis()).toSize()));
  EXPECT_EQ(bedienung->role(), QAccessible::Button);
  EXPECT_EQ(bedienung->text(QAccessible::Name), QStringLiteral("Neu"));
  QAccessibleInterface* ganz = QAccessible::queryAccessibleInterface(&fenster);
  const QPoint mitte = bedienung->rect().center();
  EXPECT_EQ(ganz->childAt(mitte.x(), mitte.y()), bedienung);
  fenster.close();
}
