/*
 * Tests the number-line window Form9, opened through the main window's menu. It covers the layout,
 * the drawn line with its ticks and labels, the arrow of placing and the hop of adding, and how
 * verdicts and new tasks come about. Random draws are queued with ziehe, so each task is known
 * beforehand, and the globals dezimal and dezfaktor choose whole numbers or tenths. Pictures are
 * checked pixel by pixel on Image1's canvas: the line runs along row 60 from column 10, and a
 * value v sits at column 30*v + 320. The keyboard cursor Zeiger must place and hop exactly as the
 * mouse does, giving the same verdict and picture.
 */
#include <QTest>
#include <algorithm>
#include <vector>

#include "common/programmzustand.h"
#include "common/zufall.h"
#include "numberline/Unit9.h"
#include "platform/colours.h"
#include "platform/fonts.h"
#include "shell/Unit1.h"
#include "tests/support/testlauf.h"

namespace {

const QString richtig = QStringLiteral("Das Ergebnis ist richtig");
const QString falsch = QStringLiteral("Das Ergebnis ist falsch");

// Gives the colour of one pixel of the picture, in the picture's own coordinates.
QColor punkt(int x, int y) {
  return Form9->Image1->canvas().pixel(x, y);
}

// The menu command also shows the window, as the tests that follow it rely on.
void platzieren() {
  waehle(Form1->Zahlenstrahl1);
}
void addieren() {
  waehle(Form1->AddierenamZahlenstrahl1);
}

// Like a pupil: press at one column of the picture and let go at another.
void maus(int von, int bis, int zeile = 60, Qt::MouseButton taste = Qt::LeftButton) {
  // Only the columns decide the result; the tests use rows from 5 to 120.
  QTest::mousePress(Form9->Image1, taste, {}, QPoint(von, zeile));
  QTest::mouseRelease(Form9->Image1, taste, {}, QPoint(bis, zeile));
}

// The draws are queued before the new-task button is pressed, so the task it poses is known.
void neueAufgabe(const std::vector<int>& werte) {
  ziehe(werte);
  klicke(Form9->button3);
}

// A white picture of the image's size with only the given text on it, to compare with.
QImage nurText(int x, int y, const QString& text) {
  // Has the picture's own size, so it can be compared with Image1 pixel for pixel.
  QImage bild(660, 130, QImage::Format_RGB32);
  bild.fill(Qt::white);
  // Drawn with the same Canvas::textOut, so the glyphs match those on the picture wherever nothing
  // else lies.
  Canvas(&bild).textOut(x, y, text);
  return bild;
}

// The arrow of the placing mode: a shaft in rows 45..54 and two diagonals meeting above
// the line; the tip pixel (x, 55) is the end of each line and is left out.
void erwartePfeil(int x, const QColor& farbe) {
  SCOPED_TRACE(testing::Message() << "arrow at column " << x);
  EXPECT_EQ(punkt(x, 44), colours::white);
  for (int y = 45; y <= 54; ++y) EXPECT_EQ(punkt(x, y), farbe) << "row " << y;
  // NE rather than white: on the line this pixel keeps the line's or the tick's black.
  EXPECT_NE(punkt(x, 55), farbe) << "the tip is left out";
  for (int k = 0; k <= 4; ++k) {
    // The diagonals run from (x∓5, 50) to (x∓1, 54); for x = 410, for example, the left one covers
    // (405, 50) to (409, 54).
    EXPECT_EQ(punkt(x - 5 + k, 50 + k), farbe) << "left diagonal " << k;
    EXPECT_EQ(punkt(x + 5 - k, 50 + k), farbe) << "right diagonal " << k;
  }
}

// The hop from x1 to x2: the upper half of the ellipse over the columns min..max-1,
// reaching row 15 in the middle, with an arrowhead at x2 and none at x1.
void erwarteBogen(int x1, int x2, const QColor& farbe) {
  SCOPED_TRACE(testing::Message() << "hop from " << x1 << " to " << x2);
  // rechts is max-1 because the ellipse spans the columns min to max-1; a hop from 230 to 380
  // spans 230 to 379, with mitte 305.
  const int links = std::min(x1, x2), rechts = std::max(x1, x2) - 1;
  const int mitte = (x1 + x2) / 2;
  EXPECT_EQ(punkt(links, 57), farbe);
  EXPECT_EQ(punkt(rechts, 57), farbe);
  // In the middle column only row 15 is coloured, so the top of the arc is one pixel thick there.
  EXPECT_EQ(punkt(mitte, 15), farbe);
  EXPECT_EQ(punkt(mitte, 14), colours::white);
  EXPECT_EQ(punkt(mitte, 16), colours::white);
  // The arrowhead's lines leave (x2, 57) upwards to both sides and must reach six pixels out; the
  // seventh, checked next, stays white.
  for (int k = 2; k <= 6; ++k) {
    EXPECT_EQ(punkt(x2 + k, 57 - k), farbe) << "arrowhead right " << k;
    EXPECT_EQ(punkt(x2 - k, 57 - k), farbe) << "arrowhead left " << k;
  }
  EXPECT_EQ(punkt(x2 + 7, 50), colours::white);
  EXPECT_EQ(punkt(x2 - 7, 50), colours::white);
  // Outside the ellipse's columns the start has no arrowhead.
  const int aussen = x1 < x2 ? -1 : 1;
  // Three to six pixels out from the start, where an arrowhead's lines would lie, the picture
  // stays white.
  for (int k = 3; k <= 6; ++k) EXPECT_EQ(punkt(x1 + aussen * k, 57 - k), colours::white);
}

}  // namespace

TEST_F(Lauf, FensterStehtAmEntwurfsplatzMitSeinenSteuerelementen) {
  EXPECT_EQ(Form9->caption(), QStringLiteral("Zahlen am Zahlenstrahl"));
  EXPECT_EQ(Form9->palette().color(QPalette::Window), colours::white);
  EXPECT_NE(Form9->minimumSize(), Form9->maximumSize()) << "the border is sizeable";
  platzieren();
  EXPECT_EQ(Form9->pos(), QPoint(214, 251));
  // The window's designed outer size minus the frame gives the client size it must have.
  EXPECT_EQ(Form9->size(), QSize(677 - Form::frameWidth, 269 - Form::frameHeight));

  EXPECT_EQ(Form9->Image1->parentWidget(), Form9);
  EXPECT_EQ(Form9->Image1->geometry(), QRect(0, 8, 660, 130));
  EXPECT_EQ(Form9->Image1->bitmap().size(), QSize(660, 130));
  EXPECT_EQ(Form9->Panel1->parentWidget(), Form9);
  EXPECT_EQ(Form9->Panel1->geometry(), QRect(0, 149, 669, 93));

  struct Feld {
    QWidget* control;
    QPoint platz;
    int schrift;
    bool fett;
  };
  // Each entry holds a control's place within Panel1, its pixel font size and whether it is bold.
  const std::vector<Feld> felder = {
      {Form9->Label2, {14, 55}, 19, true},    {Form9->Label4, {18, 19}, 16, false},
      {Form9->Label1, {8, 56}, 16, false},    {Form9->Edit1, {72, 16}, 16, false},
      {Form9->button3, {544, 8}, 11, false},  {Form9->CancelBtn, {572, 56}, 13, true},
      {Form9->HelpBtn, {488, 56}, 11, false}, {Form9->Button2, {360, 55}, 11, false},
  };
  for (const Feld& feld : felder) {
    SCOPED_TRACE(feld.control->objectName().toStdString());
    EXPECT_EQ(feld.control->parentWidget(), Form9->Panel1);
    EXPECT_EQ(feld.control->pos(), feld.platz);
    EXPECT_EQ(feld.control->font().pixelSize(), feld.schrift);
    EXPECT_EQ(feld.control->font().bold(), feld.fett);
  }
  EXPECT_EQ(Form9->Label2->font().family(), QStringLiteral("System"));
  EXPECT_EQ(Form9->CancelBtn->font().family(), QStringLiteral("System"));
  EXPECT_EQ(Form9->Edit1->font().family(), QStringLiteral("MS Sans Serif"));
  EXPECT_EQ(Form9->Edit1->size(), QSize(113, 28));
  EXPECT_EQ(Form9->Button2->caption(), QStringLiteral("&Prüfen"));
  EXPECT_EQ(Form9->CancelBtn->caption(), QStringLiteral("&Abbruch"));
  EXPECT_EQ(Form9->HelpBtn->caption(), QStringLiteral("&Hilfe"));
  // The window opens with its first task.
  EXPECT_FALSE(Form9->Edit1->text().isEmpty());
  EXPECT_TRUE(Form9->Label1->caption().isEmpty());
  EXPECT_TRUE(Form9->Label2->caption().isEmpty());
}

TEST_F(Lauf, AbbruchUndEscapeSchliessenHilfeLaesstDasFensterOffen) {
  platzieren();
  klicke(Form9->HelpBtn);
  EXPECT_TRUE(Form9->isVisible());
  klicke(Form9->CancelBtn);
  EXPECT_FALSE(Form9->isVisible());
  EXPECT_EQ(Form9->modalResult(), mrCancel);
  addieren();
  ASSERT_TRUE(Form9->isVisible());
  // Escape in the task field closes the window just as Cancel does.
  QTest::keyClick(Form9->Edit1, Qt::Key_Escape);
  EXPECT_FALSE(Form9->isVisible());
  EXPECT_EQ(Form9->modalResult(), mrCancel);
}

// Each command sets its mode; a window that shows no task of that mode poses one, on a
// fresh line.
TEST_F(Lauf, DieMenuebefehleStellenDieArtEinUndEineAufgabeDerArt) {
  // Copied before anything is drawn: only the line with its ticks and labels.
  const QImage leererStrahl = Form9->Image1->bitmap().copy();
  // In placing a whole number is the draw minus 10, so 13 gives 3. The second draw is taken as
  // well.
  ziehe({13, 0});
  platzieren();
  EXPECT_EQ(Form9->caption(), QStringLiteral("Zahlenstrahl"));
  EXPECT_EQ(Form9->Label4->caption(), QStringLiteral("Zahl"));
  EXPECT_EQ(Form9->button3->caption(), QStringLiteral("&Neue Zahl"));
  EXPECT_EQ(Form9->Edit1->text(), QStringLiteral("3.00"));
  // Releasing at 410, the column of 3, and checking give a verdict in placing, which adding must
  // not take over.
  maus(410, 410);
  klicke(Form9->Button2);
  klicke(Form9->CancelBtn);
  EXPECT_FALSE(Form9->isVisible());

  // The third draw, of range 2, picks the operation: 0 for a sum, 1 for a difference.
  ziehe({7, 15, 0});  // -3 + 5
  addieren();
  EXPECT_EQ(Form9->caption(), QStringLiteral("Addieren und Subtrahieren am Zahlenstrahl"));
  EXPECT_TRUE(Form9->Label4->caption().isEmpty());
  EXPECT_EQ(Form9->button3->caption(), QStringLiteral("&Neue Aufgabe"));
  EXPECT_EQ(Form9->Edit1->text(), QStringLiteral("-3.00+5.00"));
  // Switching the mode starts a fresh line, so the arrows of placing are gone.
  EXPECT_EQ(Form9->Image1->bitmap(), leererStrahl);
  EXPECT_TRUE(Form9->Label1->caption().isEmpty()) << "the verdict of placing is not for adding";
}

TEST_F(Lauf, DerZahlenstrahlSteht) {
  EXPECT_EQ(Form9->strahlx, 10);
  EXPECT_EQ(Form9->strahly, 60);
  for (int i = 0; i <= 20; ++i) {
    // Ticks stand every 30 columns from 20, so value v lies at column 30*v + 320; 0, for example,
    // is at 320.
    const int x = 30 * i + 20;
    SCOPED_TRACE(testing::Message() << "tick at column " << x);
    EXPECT_EQ(punkt(x, 54), colours::white);
    for (int y = 55; y <= 64; ++y) EXPECT_EQ(punkt(x, y), colours::black) << "row " << y;
    EXPECT_EQ(punkt(x, 65), colours::white) << "a line leaves out its end pixel";
  }
  // The line starts at strahlx, 10, and runs to 649.
  EXPECT_EQ(punkt(9, 60), colours::white);
  for (int x = 10; x <= 649; ++x) EXPECT_EQ(punkt(x, 60), colours::black) << "column " << x;
  // Beyond the line's end only the ">" is left; with the stand-in font its tip itself
  // covers (650, 60).
  const QImage pfeilspitze = nurText(647, 53, QStringLiteral(">"));
  for (int x = 650; x < 660; ++x)
    EXPECT_EQ(punkt(x, 60), QColor(pfeilspitze.pixel(x, 60))) << "column " << x;
}

TEST_F(Lauf, DieZahlenStehenDreiPixelLinksVonIhremStrich) {
  struct Beschriftung {
    QString text;
    int x;
  };
  // A label stands three columns left of its tick, e.g. 0 at 320 - 3 = 317. The "x" stands at 647,
  // two rows higher than the numbers, in row 65 rather than 67.
  const std::vector<Beschriftung> beschriftungen = {
      {QStringLiteral("-10"), 12}, {QStringLiteral("-9"), 47}, {QStringLiteral("-1"), 287},
      {QStringLiteral("0"), 317},  {QStringLiteral("7"), 527}, {QStringLiteral("10"), 617},
      {QStringLiteral("x"), 647}};
  const Canvas& bild = Form9->Image1->canvas();
  for (const Beschriftung& b : beschriftungen) {
    SCOPED_TRACE(b.text.toStdString());
    const int y = b.text == QStringLiteral("x") ? 65 : 67;
    const QImage allein = nurText(b.x, y, b.text);
    int schwarz = 0;
    // The text's box must match the text drawn alone, so nothing else overlaps it, and it must
    // hold at least one black pixel, so the label is really there.
    for (int px = b.x; px < b.x + bild.textWidth(b.text); ++px)
      for (int py = y; py < y + bild.textHeight(b.text); ++py) {
        ASSERT_EQ(punkt(px, py), QColor(allein.pixel(px, py))) << px << "," << py;
        schwarz += punkt(px, py) == colours::black;
      }
    EXPECT_GT(schwarz, 0);
  }
}

TEST_F(Lauf, LoslassenSetztImPlatzierenEinenGruenenPfeil) {
  platzieren();
  // The press at 100 sets startx and the release at 400 sets zielx; the arrow stands only at the
  // release.
  maus(100, 400, 120);
  EXPECT_EQ(Form9->startx, 100);
  EXPECT_EQ(Form9->zielx, 400);
  erwartePfeil(400, colours::green);
  EXPECT_EQ(punkt(100, 50), colours::white) << "the press draws nothing";
  // The pen is black again after the green arrow.
  EXPECT_EQ(Form9->Image1->canvas().penColor(), colours::black);
  // The tip stands on the line; the tick keeps its black there.
  maus(410, 410);
  EXPECT_EQ(punkt(410, 55), colours::black);
  erwartePfeil(400, colours::green);
  erwartePfeil(410, colours::green);
  EXPECT_TRUE(Form9->Label1->caption().isEmpty()) << "nothing is judged on release";
}

TEST_F(Lauf, JedeMaustasteZaehlt) {
  platzieren();
  neueAufgabe({13, 0});
  for (Qt::MouseButton taste : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    SCOPED_TRACE(int(taste));
    // Each round first releases at 300; each button then releases at 410, the column of 3, and
    // must move zielx there even in row 5.
    maus(300, 300, 60, Qt::LeftButton);
    maus(410, 410, 5, taste);
    EXPECT_EQ(Form9->zielx, 410);
    klicke(Form9->Button2);
    EXPECT_EQ(Form9->Label1->caption(), richtig);
  }
}

TEST_F(Lauf, PlatzierenUrteiltNachDerSpalteDesLetztenLoslassens) {
  struct Fall {
    bool dezimalzahlen;
    int zug;
    QString aufgabe;
    int spalte;
    int loslassen;
    bool richtig;
  };
  // Whole numbers are right only on their exact column. Tenths allow two columns either side, e.g.
  // 243 to 247 for 245, while 242 and 248 are wrong.
  const std::vector<Fall> faelle = {
      {false, 13, QStringLiteral("3.00"), 410, 410, true},
      {false, 13, QStringLiteral("3.00"), 410, 409, false},
      {false, 13, QStringLiteral("3.00"), 410, 411, false},
      {false, 0, QStringLiteral("-10.00"), 20, 20, true},
      {false, 20, QStringLiteral("10.00"), 620, 621, false},
      {true, 75, QStringLiteral("-2.50"), 245, 242, false},
      {true, 75, QStringLiteral("-2.50"), 245, 243, true},
      {true, 75, QStringLiteral("-2.50"), 245, 245, true},
      {true, 75, QStringLiteral("-2.50"), 245, 247, true},
      {true, 75, QStringLiteral("-2.50"), 245, 248, false},
      // 30 * -8.3 + 320 lies just below 71; rounding still finds the tick's column.
      {true, 17, QStringLiteral("-8.30"), 71, 69, true},
      {true, 17, QStringLiteral("-8.30"), 71, 68, false},
      {true, 200, QStringLiteral("10.00"), 620, 622, true},
  };
  platzieren();
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(testing::Message()
                 << fall.aufgabe.toStdString() << " released at " << fall.loslassen);
    // dezimal and dezfaktor are globals read when a task is made, so they are set before
    // neueAufgabe.
    dezimal = fall.dezimalzahlen;
    dezfaktor = fall.dezimalzahlen ? 10 : 0;
    // For tenths the number is (zug - 100) / 10; 75 gives -2.50, at column 30 * -2.5 + 320 = 245.
    neueAufgabe({fall.zug, 10});
    EXPECT_EQ(Form9->Edit1->text(), fall.aufgabe);
    // The press at column 0 plays no part in placing; only the release is judged.
    maus(0, fall.loslassen);
    klicke(Form9->Button2);
    EXPECT_EQ(Form9->Label1->caption(), fall.richtig ? richtig : falsch);
    // The check redraws the arrow in red at the number's true column, wherever the pupil released.
    erwartePfeil(fall.spalte, colours::red);
    EXPECT_EQ(Form9->Image1->canvas().penColor(), colours::black);
  }
}

TEST_F(Lauf, PruefenVorDemErstenLoslassenUrteiltUeberSpalteNull) {
  ziehe({13, 0});  // the first task: 3
  platzieren();
  klicke(Form9->Button2);
  // With no release yet zielx is still 0, which is not the column of 3.
  EXPECT_EQ(Form9->zielx, 0);
  EXPECT_EQ(Form9->Label1->caption(), falsch);
  erwartePfeil(410, colours::red);
}

TEST_F(Lauf, PruefenUrteiltUeberDasLetzteLoslassenAuchEinerFrueherenAufgabe) {
  platzieren();
  neueAufgabe({13, 0});
  maus(410, 410);
  klicke(Form9->Button2);
  EXPECT_EQ(Form9->Label1->caption(), richtig);
  // 15 gives 5. The release at 410 still counts, so the check says wrong until a new release at
  // 470, the column of 5.
  neueAufgabe({15, 0});
  EXPECT_EQ(Form9->Label1->caption(), richtig) << "a new task keeps the verdict";
  klicke(Form9->Button2);
  EXPECT_EQ(Form9->Label1->caption(), falsch);
  maus(470, 470);
  klicke(Form9->Button2);
  // Checking twice gives the same verdict; a check does not reset the release.
  klicke(Form9->Button2);
  EXPECT_EQ(Form9->Label1->caption(), richtig);
}

TEST_F(Lauf, DasAufgabenfeldWirdNieGelesen) {
  platzieren();
  neueAufgabe({13, 0});
  // Typing -7 into the field changes nothing, because the verdict comes from the drawn number 3.
  tippe(Form9->Edit1, QStringLiteral("-7"));
  maus(410, 410);
  klicke(Form9->Button2);
  EXPECT_EQ(Form9->Label1->caption(), richtig);
}

TEST_F(Lauf, EineNeueAufgabeZiehtNachDenEinstellungen) {
  struct Fall {
    bool dezimalzahlen;
    int faktor;
    bool addiermodus;
    std::vector<int> anfragen;
  };
  const std::vector<Fall> faelle = {
      {false, 0, false, {21, 21}},      {true, 10, false, {201, 201}},
      {true, 100, false, {201, 201}},   {false, 0, true, {21, 21, 2}},
      {true, 100, true, {201, 201, 2}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(testing::Message() << fall.dezimalzahlen << fall.faktor << fall.addiermodus);
    dezimal = fall.dezimalzahlen;
    dezfaktor = fall.faktor;
    fall.addiermodus ? addieren() : platzieren();
    // Clears the list of random requests, so each case counts only its own.
    seams::zufallZuruecksetzen();
    // Draws of the number 0, so that a sum 0 + 0 fits at once.
    const int null = fall.dezimalzahlen ? 100 : 10;
    neueAufgabe({null, null, 0});
    // Placing asks for two numbers of range 21 for whole numbers or 201 for tenths, with either
    // factor; adding also asks for range 2 to pick the operation.
    EXPECT_EQ(seams::zufallsanfragen(), fall.anfragen);
    EXPECT_EQ(Form9->Edit1->text(),
              fall.addiermodus ? QStringLiteral("0.00+0.00") : QStringLiteral("0.00"));
    // Exactly one seeding happens since the reset.
    EXPECT_EQ(seams::zufallsstarts(), 1);
  }
}

TEST_F(Lauf, AufgabentexteMitZweiNachkommastellen) {
  struct Fall {
    bool dezimalzahlen;
    bool addiermodus;
    std::vector<int> zuege;
    QString aufgabe;
    double zahl1, zahl2;
    int subtraktion;
  };
  // A negative second number is set in brackets. A sum with 0 shows "+0.00" and a difference shows
  // "-0.00".
  const std::vector<Fall> faelle = {
      {false, false, {7, 20}, QStringLiteral("-3.00"), -3, 10, 0},
      {true, false, {175, 0}, QStringLiteral("7.50"), 7.5, -10, 0},
      {false, true, {13, 8, 0}, QStringLiteral("3.00+(-2.00)"), 3, -2, 0},
      {true, true, {125, 175, 1}, QStringLiteral("2.50-7.50"), 2.5, 7.5, 1},
      {true, true, {99, 95, 1}, QStringLiteral("-0.10-(-0.50)"), -0.1, -0.5, 1},
      {false, true, {20, 10, 0}, QStringLiteral("10.00+0.00"), 10, 0, 0},
      {false, true, {0, 10, 1}, QStringLiteral("-10.00-0.00"), -10, 0, 1},
      {false, true, {0, 20, 0}, QStringLiteral("-10.00+10.00"), -10, 10, 0},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.aufgabe.toStdString());
    dezimal = fall.dezimalzahlen;
    // Every case uses factor 10. For tenths, 125 gives (125 - 100) / 10 = 2.5.
    dezfaktor = 10;
    fall.addiermodus ? addieren() : platzieren();
    neueAufgabe(fall.zuege);
    EXPECT_EQ(Form9->Edit1->text(), fall.aufgabe);
    EXPECT_DOUBLE_EQ(Form9->zahl1, fall.zahl1);
    EXPECT_DOUBLE_EQ(Form9->zahl2, fall.zahl2);
    EXPECT_EQ(Form9->subtraktion, fall.subtraktion);
  }
}

TEST_F(Lauf, AddierenZiehtNeuBisDasErgebnisAufDemStrahlLiegt) {
  struct Fall {
    bool dezimalzahlen;
    std::vector<int> ersterVersuch;
  };
  const std::vector<Fall> faelle = {
      {false, {20, 11, 0}},   // 10 + 1
      {false, {0, 11, 1}},    // -10 - 1
      {false, {20, 0, 1}},    // 10 - (-10)
      {true, {200, 101, 0}},  // 10.0 + 0.1
      {true, {0, 99, 0}},     // -10.0 + (-0.1)
  };
  addieren();
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(testing::Message() << fall.ersterVersuch[0] << "," << fall.ersterVersuch[1]);
    dezimal = fall.dezimalzahlen;
    dezfaktor = 10;
    seams::zufallZuruecksetzen();
    // Each attempt asks for the three ranges again, so a rejected task shows as a second run of
    // requests.
    const int n = fall.dezimalzahlen ? 201 : 21;
    ziehe(fall.ersterVersuch);
    // The second attempt fits: 3 - 5, or -9.7 + 0.5.
    ziehe(fall.dezimalzahlen ? std::vector<int>{3, 105, 0} : std::vector<int>{13, 15, 1});
    klicke(Form9->button3);
    // Exactly two attempts: the first result lies beyond -10 or 10, off the line.
    EXPECT_EQ(seams::zufallsanfragen(), (std::vector<int>{n, n, 2, n, n, 2}));
    EXPECT_EQ(seams::zufallsstarts(), 1) << "a new attempt does not reseed";
    EXPECT_EQ(Form9->Edit1->text(),
              fall.dezimalzahlen ? QStringLiteral("-9.70+0.50") : QStringLiteral("3.00-5.00"));
  }
}

TEST_F(Lauf, PruefenZeichnetImAddierenDenRotenSprung) {
  struct Fall {
    bool dezimalzahlen;
    std::vector<int> zuege;
    QString aufgabe;
    int von, bis;
  };
  // A sum hops from the first number to the result, e.g. -3 + 5 from 230 to 380.
  const std::vector<Fall> faelle = {
      {false, {7, 15, 0}, QStringLiteral("-3.00+5.00"), 230, 380},
      // A difference hops from the result to the first number.
      {false, {14, 16, 1}, QStringLiteral("4.00-6.00"), 260, 440},
      {true, {125, 175, 1}, QStringLiteral("2.50-7.50"), 170, 395},
      {false, {12, 7, 0}, QStringLiteral("2.00+(-3.00)"), 380, 290},
  };
  addieren();
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.aufgabe.toStdString());
    dezimal = fall.dezimalzahlen;
    dezfaktor = 10;
    neueAufgabe(fall.zuege);
    EXPECT_EQ(Form9->Edit1->text(), fall.aufgabe);
    klicke(Form9->Button2);
    erwarteBogen(fall.von, fall.bis, colours::red);
    EXPECT_TRUE(Form9->Label1->caption().isEmpty()) << "no verdict in words";
    // Unlike placing, adding leaves the pen red after drawing the solution.
    EXPECT_EQ(Form9->Image1->canvas().penColor(), colours::red) << "the pen stays red";
  }
}

TEST_F(Lauf, ZiehenZeichnetImAddierenDenSprungDesSchuelers) {
  addieren();
  neueAufgabe({7, 15, 0});
  // The pupil's hop runs from the press column to the release column and is drawn black.
  maus(100, 251, 110);
  EXPECT_EQ(Form9->startx, 100);
  EXPECT_EQ(Form9->zielx, 251);
  erwarteBogen(100, 251, colours::black);
  // Leftwards, after the red solution: the pupil's pen is black again.
  klicke(Form9->Button2);
  maus(551, 401);
  erwarteBogen(551, 401, colours::black);
  erwarteBogen(100, 251, colours::black);
  EXPECT_TRUE(Form9->Label1->caption().isEmpty());
}

TEST_F(Lauf, DasBildBleibtBisZurNaechstenAufgabe) {
  const QImage leererStrahl = Form9->Image1->bitmap().copy();
  addieren();
  neueAufgabe({7, 15, 0});
  EXPECT_EQ(Form9->Image1->bitmap(), leererStrahl);
  maus(230, 381);
  klicke(Form9->Button2);
  const QImage bild = Form9->Image1->bitmap().copy();
  EXPECT_NE(bild, leererStrahl);
  // Neither a repaint nor closing the window clears the picture; reopening shows the same hop.
  Form9->repaint();
  klicke(Form9->CancelBtn);
  addieren();
  EXPECT_EQ(Form9->Image1->bitmap(), bild);
  // A new task starts a fresh line.
  klicke(Form9->button3);
  EXPECT_EQ(Form9->Image1->bitmap(), leererStrahl);
}

// A task belongs to its mode: the other mode opens with a task of its own, which its check
// judges.
TEST_F(Lauf, JedeArtStelltIhreEigeneAufgabe) {
  addieren();
  neueAufgabe({7, 15, 0});  // -3 + 5
  klicke(Form9->CancelBtn);
  ziehe({14, 16});  // 4, and 6 is drawn as well
  platzieren();
  EXPECT_EQ(Form9->Edit1->text(), QStringLiteral("4.00"));
  maus(440, 440);
  klicke(Form9->Button2);
  EXPECT_EQ(Form9->Label1->caption(), richtig);
  erwartePfeil(440, colours::red);

  klicke(Form9->CancelBtn);
  // Back in adding, the old -3 + 5 is not reused: 4 + 6 is drawn as a new task and its hop runs
  // from 440 to 620.
  ziehe({14, 16, 0});  // 4 + 6
  addieren();
  EXPECT_EQ(Form9->Edit1->text(), QStringLiteral("4.00+6.00"));
  klicke(Form9->Button2);
  erwarteBogen(440, 620, colours::red);
}

// ---- The keyboard cursor ----

namespace {

// Sends each key with its modifiers to the cursor widget, in order.
void tasten(const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>& folge) {
  for (const auto& [taste, umschalt] : folge) QTest::keyClick(Form9->Zeiger, taste, umschalt);
}

}  // namespace

// The cursor starts at 0 and moves by the small division; Return places the arrow or
// starts and ends the hop where the mouse would, with the same picture and the same verdict.
TEST_F(Lauf, DerTastaturzeigerSetztWieDieMaus) {
  using Folge = std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>;
  const Qt::KeyboardModifiers ohne = Qt::NoModifier;
  const Qt::KeyboardModifiers gross = Qt::ShiftModifier;
  struct Fall {
    const char* name;
    bool adding;
    bool dez;
    std::vector<int> zuege;
    Folge bisStart;  // adding: to the start of the hop
    Folge bisZiel;
    int start, ziel;
    QString stelle;
  };
  // An arrow key moves by one small division and Shift moves by five. From 0 at column 320, three
  // presses of Right reach 410, and in tenths Shift+Left then five Right reach 185. The cursor
  // stops at the line's end, 20.
  const std::vector<Fall> faelle = {
      {"die Zahl 3",
       false,
       false,
       {13, 0},
       {},
       Folge{{Qt::Key_Right, ohne}, {Qt::Key_Right, ohne}, {Qt::Key_Right, ohne}},
       0,
       410,
       QStringLiteral("3")},
      {"daneben",
       false,
       false,
       {13, 0},
       {},
       Folge{{Qt::Key_Right, gross}, {Qt::Key_Left, ohne}},
       0,
       440,
       QStringLiteral("4")},
      {"nicht über das Ende",
       false,
       false,
       {13, 0},
       {},
       Folge{
           {Qt::Key_Left, gross}, {Qt::Key_Left, gross}, {Qt::Key_Left, gross}, {Qt::Key_Up, ohne}},
       0,
       20,
       QStringLiteral("-10")},
      {"Zehntel",
       false,
       true,
       {75, 0},
       {},
       Folge{{Qt::Key_Left, gross},
             {Qt::Key_Right, ohne},
             {Qt::Key_Right, ohne},
             {Qt::Key_Right, ohne},
             {Qt::Key_Right, ohne},
             {Qt::Key_Right, ohne}},
       0,
       185,
       QStringLiteral("-4.5")},
      {"ein Sprung",
       true,
       false,
       {7, 15, 0},
       Folge{{Qt::Key_Left, ohne}, {Qt::Key_Left, ohne}, {Qt::Key_Left, ohne}},
       Folge{{Qt::Key_Right, gross}},
       230,
       380,
       QStringLiteral("2")},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    dezimal = fall.dez;
    dezfaktor = fall.dez ? 10 : 0;
    fall.adding ? addieren() : platzieren();
    neueAufgabe(fall.zuege);
    // A new task gives the cursor the focus, so keys reach it without a click.
    ASSERT_TRUE(Form9->Zeiger->hasFocus());
    tasten(fall.bisStart);
    if (fall.adding) {
      tasten({{Qt::Key_Return, ohne}});
      // In adding the first Return starts the hop, which is held until the second Return.
      EXPECT_TRUE(Form9->Zeiger->holding());
    }
    tasten(fall.bisZiel);
    EXPECT_EQ(Form9->Zeiger->position().x(), fall.ziel);
    // stelle turns a column into the value it shows, e.g. 185 into -4.5.
    EXPECT_EQ(TForm9::stelle(Form9->Zeiger->position().x()), fall.stelle);
    tasten({{Qt::Key_Return, ohne}});
    EXPECT_FALSE(Form9->Zeiger->holding());
    if (fall.adding) {
      EXPECT_EQ(Form9->startx, fall.start);
    }
    EXPECT_EQ(Form9->zielx, fall.ziel);
    klicke(Form9->Button2);
    const QString mitTasten = Form9->Label1->caption();
    const QImage bildMitTasten = Form9->Image1->bitmap().copy();

    // The same task is posed again and done with the mouse; its verdict and whole picture must
    // equal those made with the keys.
    neueAufgabe(fall.zuege);
    // In placing the press column plays no part, so 0 is used.
    maus(fall.adding ? fall.start : 0, fall.ziel);
    klicke(Form9->Button2);
    EXPECT_EQ(Form9->Label1->caption(), mitTasten);
    EXPECT_EQ(Form9->Image1->bitmap(), bildMitTasten);
    klicke(Form9->CancelBtn);
  }
}
