// The set square and the compass of the geometry window, driven like a pupil: buttons
// clicked, angles typed, handles and the window dragged with the mouse; the pictures
// are read back pixel by pixel.
#include <QApplication>
#include <QContextMenuEvent>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "common/systemformat.h"
#include "geometry/Unit10.h"
#include "platform/colours.h"
#include "platform/fonts.h"
#include "platform/seams.h"
#include "shell/Unit1.h"
#include "tests/support/testlauf.h"

namespace {

using Pixelmenge = std::set<std::pair<int, int>>;

Pixelmenge schwarze(const QImage& bild) {
  Pixelmenge menge;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x)
      if ((bild.pixel(x, y) & 0xffffffu) == 0) menge.insert({x, y});
  return menge;
}

QColor geo(int x, int y) {
  return Form10->Image2->canvas().pixel(x, y);
}
QColor zeichnung(int x, int y) {
  return Form10->Image1->canvas().pixel(x, y);
}

// The pixels of a line through the points as the canvas draws it, in a blank picture.
Pixelmenge zuglinie(const std::vector<QPoint>& punkte) {
  QImage bild(600, 600, QImage::Format_RGB32);
  bild.fill(Qt::white);
  Canvas(&bild).polyline(punkte);
  return schwarze(bild);
}

// Like a pupil: a press on a handle, moves with the button held and the release. The
// handle holds the mouse, so the moves go to it wherever the pointer is; positions are
// given in the window.
void halte(QWidget* control, Qt::MouseButton taste = Qt::LeftButton) {
  QTest::mousePress(control, taste, {}, QPoint(8, 7));
}
void fuehre(QWidget* control, QPoint fensterstelle) {
  QTest::mouseMove(control, control->mapFrom(Form10, fensterstelle));
}
void lasse(QWidget* control, QPoint fensterstelle, Qt::MouseButton taste = Qt::LeftButton) {
  QTest::mouseRelease(control, taste, {}, control->mapFrom(Form10, fensterstelle));
}

// Marks the old angle and types over it.
void ueberschreibe(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, text);
}

// The pupil's drag on the free window: press, moves, release.
void ziehefenster(QPoint von, QPoint bis) {
  QTest::mousePress(Form10, Qt::LeftButton, {}, von);
  QTest::mouseMove(Form10, (von + bis) / 2);
  QTest::mouseMove(Form10, bis);
  QTest::mouseRelease(Form10, Qt::LeftButton, {}, bis);
}

class Instrumente : public Lauf {
 protected:
  void SetUp() override {
    Lauf::SetUp();
    waehle(Form1->Spiegelungen1);
    ASSERT_TRUE(Form10->isVisible());
  }
};

// ---------------------------------------------------------------------------------------
// Turning

TEST_F(Instrumente, TurningAPointAboutTheCentre) {
  Form10->zentrumx = 300;
  Form10->zentrumy = 300;
  struct Fall {
    QPoint punkt;
    double w;
    QPoint bild;
  };
  // The last rows lie exactly halfway between two pixels and go to the even one (300 +
  // 92.5 and 300 - 92.5 for the 1-degree marks at 30 and 120 degrees, 300 - 103.5), also
  // a whole turn further on.
  const std::vector<Fall> faelle = {
      {{580, 300}, 0, {580, 300}},   {{123, 456}, 0, {123, 456}},    {{580, 300}, 90, {300, 20}},
      {{580, 300}, 180, {20, 300}},  {{580, 300}, -90, {300, 580}},  {{200, 300}, 90, {300, 400}},
      {{300, 250}, 90, {250, 300}},  {{300, 350}, 90, {350, 300}},   {{300, 250}, 0, {300, 250}},
      {{300, 300}, 37, {300, 300}},  {{400, 200}, 45, {300, 159}},   {{580, 300}, 360, {580, 300}},
      {{480, 300}, -10, {477, 331}}, {{490, 300}, -10, {487, 333}},  {{100, 500}, 30, {227, 573}},
      {{485, 300}, -30, {460, 392}}, {{485, 300}, -120, {208, 460}}, {{93, 300}, -30, {121, 196}},
      {{485, 300}, 330, {460, 392}}, {{485, 300}, 240, {208, 460}},  {{93, 300}, 690, {121, 196}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "(" << f.punkt.x() << ", " << f.punkt.y() << ") by " << f.w);
    EXPECT_EQ(Form10->dx(f.punkt.x(), f.punkt.y(), f.w), f.bild.x());
    EXPECT_EQ(Form10->dy(f.punkt.x(), f.punkt.y(), f.w), f.bild.y());
  }
  Form10->zentrumx = 10;
  Form10->zentrumy = 20;
  EXPECT_EQ(Form10->dx(20, 20, 90), 10);
  EXPECT_EQ(Form10->dy(20, 20, 90), 10);
}

// ---------------------------------------------------------------------------------------
// Drawing the set square

TEST_F(Instrumente, SetSquareAtAngleZero) {
  klicke(Form10->Button1);
  EXPECT_FALSE(Form10->Image2->isHidden());
  EXPECT_FALSE(Form10->shape3->isHidden());
  EXPECT_EQ(Form10->zentrumx, 300);
  EXPECT_EQ(Form10->zentrumy, 300);
  ASSERT_EQ(Form10->Image2->bitmap().size(), QSize(600, 600));

  // The long side, the short sides meeting at (300, 580), the centre line.
  for (int x = 20; x < 580; ++x) ASSERT_EQ(geo(x, 300), colours::black) << x;
  EXPECT_EQ(geo(580, 300), colours::white);
  EXPECT_EQ(geo(19, 300), colours::white);
  for (int y = 320; y < 580; ++y) ASSERT_EQ(geo(300, y), colours::black) << y;
  EXPECT_EQ(geo(300, 580), colours::black);
  EXPECT_EQ(geo(160, 440), colours::black);
  EXPECT_EQ(geo(440, 440), colours::black);
  // Centimetre marks 10 pixels long, millimetre marks 5, none after the 7.
  for (int y = 300; y < 309; ++y) EXPECT_EQ(geo(330, y), colours::black) << y;
  for (int y = 300; y < 305; ++y) EXPECT_EQ(geo(303, y), colours::black) << y;
  EXPECT_EQ(geo(303, 305), colours::white);
  EXPECT_EQ(geo(507, 301), colours::black);
  EXPECT_EQ(geo(513, 301), colours::white);
  // The 10-degree mark at 10 degrees, a 1-degree mark at 45 degrees.
  for (const QPoint& p : {QPoint(477, 331), QPoint(486, 333), QPoint(427, 427), QPoint(430, 430)})
    EXPECT_EQ(geo(p.x(), p.y()), colours::black) << p.x() << ", " << p.y();
  EXPECT_EQ(geo(431, 431), colours::white);
  // The short parallel marks and the long parallel lines.
  for (int x = 205; x < 215; ++x) EXPECT_EQ(geo(x, 324), colours::black);
  EXPECT_EQ(geo(215, 324), colours::white);
  EXPECT_EQ(geo(204, 324), colours::white);
  for (int x = 220; x < 380; ++x) ASSERT_EQ(geo(x, 450), colours::black) << x;
  EXPECT_EQ(geo(380, 450), colours::white);
  EXPECT_EQ(geo(250, 327), colours::white);
}

// The numbers -7 to 7 below the scale, the zero without one; the band's black pixels
// are taken up in the order of their columns.
TEST_F(Instrumente, NumbersAtAngleZeroAreCaptured) {
  klicke(Form10->Button1);
  Canvas& c = Form10->Image2->canvas();
  for (int n = -7; n <= 7; ++n) {
    if (n == 0) continue;
    const QString text = QString::number(n);
    const int links = n < 0 ? 294 + 30 * n : 297 + 30 * n;
    int schwarz = 0;
    for (int y = 309; y < 309 + c.textHeight(text); ++y)
      for (int x = links; x < links + c.textWidth(text); ++x)
        if (geo(x, y) == colours::black && x != 300 + 30 * n) ++schwarz;
    EXPECT_GT(schwarz, 5) << n;
  }
  for (int y = 311; y <= 319; ++y)
    for (int x = 285; x <= 315; ++x)
      EXPECT_EQ(geo(x, y), x == 300 ? colours::black : colours::white) << x << ", " << y;

  std::vector<QPoint> band;
  for (int x = 0; x < 600; ++x)
    for (int y = 311; y <= 319; ++y)
      if (geo(x, y) == colours::black) band.emplace_back(x, y);
  ASSERT_LE(band.size(), 561u);
  ASSERT_EQ(Form10->letzterpixel, int(band.size()) - 1);
  EXPECT_TRUE(std::equal(band.begin(), band.end(), ziffernpixel.begin()));
}

// A band of more than 561 black pixels: the list stays at 561, and each further pixel
// takes the last place, so the last place holds the last pixel of the band.
TEST_F(Instrumente, CaptureStopsAt561Pixels) {
  // Large bold numbers fill the band beyond the list.
  Form10->Image2->canvas().setFont(platformFont(QStringLiteral("Arial"), 27, true));
  Form10->geodreieck();
  QPoint letztes;
  int anzahl = 0;
  for (int x = 0; x < 600; ++x)
    for (int y = 311; y <= 319; ++y)
      if (geo(x, y) == colours::black) {
        ++anzahl;
        if (anzahl <= 560) {
          EXPECT_EQ(ziffernpixel[size_t(anzahl - 1)], QPoint(x, y));
        }
        letztes = QPoint(x, y);
      }
  ASSERT_GT(anzahl, 561);
  EXPECT_EQ(Form10->letzterpixel, 560);
  EXPECT_EQ(ziffernpixel[560], letztes);
}

// At 90 degrees the long side stands upright with its right end at the top, and the
// numbers are the captured pixels turned, not text.
TEST_F(Instrumente, NinetyDegreesFromTheCapturedPixels) {
  klicke(Form10->Button1);
  const int erfasst = Form10->letzterpixel;
  const std::array<QPoint, 561> band = ziffernpixel;
  ueberschreibe(Form10->Edit1, QStringLiteral("90"));
  EXPECT_EQ(Form10->winkel, 90.0);
  EXPECT_EQ(Form10->letzterpixel, erfasst) << "nothing captured at 90";
  for (int y = 21; y <= 580; ++y) ASSERT_EQ(geo(300, y), colours::black) << y;
  EXPECT_EQ(geo(300, 20), colours::white);
  EXPECT_EQ(geo(200, 300), colours::white);
  // (x, y) turned a right angle counter-clockwise: (y, 600 - x).
  for (int i = 0; i <= erfasst; ++i)
    ASSERT_EQ(geo(band[size_t(i)].y(), 600 - band[size_t(i)].x()), colours::black) << i;
  // The handle on the right end of the long side, now at the top.
  EXPECT_EQ(Form10->shape3->pos(), QPoint(300 + 8 - 7, 20 + 8 - 7));
}

// Before any drawing at 0 there is nothing to turn; afterwards the numbers turn along.
TEST_F(Instrumente, NumbersTurnOnlyAfterADrawingAtZero) {
  ueberschreibe(Form10->Edit1, QStringLiteral("30"));
  EXPECT_EQ(Form10->winkel, 30.0);
  EXPECT_TRUE(Form10->Image2->isHidden()) << "drawn, not shown";
  EXPECT_EQ(Form10->letzterpixel, -1);
  const Pixelmenge ohne = schwarze(Form10->Image2->bitmap());

  ueberschreibe(Form10->Edit1, QStringLiteral("0"));
  ASSERT_GT(Form10->letzterpixel, 100);
  ueberschreibe(Form10->Edit1, QStringLiteral("30"));
  const Pixelmenge mit = schwarze(Form10->Image2->bitmap());
  EXPECT_TRUE(std::includes(mit.begin(), mit.end(), ohne.begin(), ohne.end()));
  Form10->zentrumx = Form10->zentrumy = 300;
  Pixelmenge gedreht;
  for (int i = 0; i <= Form10->letzterpixel; ++i) {
    const QPoint& p = ziffernpixel[size_t(i)];
    gedreht.insert({Form10->dx(p.x(), p.y(), 30), Form10->dy(p.x(), p.y(), 30)});
  }
  Pixelmenge neu;
  std::set_difference(mit.begin(), mit.end(), ohne.begin(), ohne.end(),
                      std::inserter(neu, neu.end()));
  EXPECT_GT(neu.size(), 100u);
  EXPECT_TRUE(std::includes(gedreht.begin(), gedreht.end(), neu.begin(), neu.end()));
}

// 360 draws the picture of 0, but its numbers are the captured pixels: with the list
// emptied it shows none, and it captures nothing.
TEST_F(Instrumente, ThreeSixtyIsZeroWithoutCapture) {
  klicke(Form10->Button1);
  const QImage null = Form10->Image2->bitmap().copy();
  const int erfasst = Form10->letzterpixel;
  ueberschreibe(Form10->Edit1, QStringLiteral("360"));
  EXPECT_EQ(Form10->Image2->bitmap(), null);
  EXPECT_EQ(Form10->letzterpixel, erfasst);

  // Emptied, the list gives no numbers at 360: the band holds only the lines crossing it.
  Form10->letzterpixel = -1;
  ueberschreibe(Form10->Edit1, QStringLiteral("360"));
  EXPECT_EQ(Form10->letzterpixel, -1);
  for (int y = 311; y <= 319; ++y)
    for (int x = 0; x < 600; ++x) {
      const bool linie = x == 300 || x == 20 + (y - 300) || x == 580 - (y - 300);
      EXPECT_EQ(geo(x, y), linie ? colours::black : colours::white) << x << ", " << y;
    }
}

// Opening the window sets the field to "0", which draws the hidden set square at 0.
TEST_F(Instrumente, OpeningDrawsTheHiddenSetSquareAtZero) {
  ueberschreibe(Form10->Edit1, QStringLiteral("30"));
  klicke(Form10->Button1);
  Form10->CancelBtn->click();
  waehle(Form1->Drehungen1);
  EXPECT_TRUE(Form10->Image2->isHidden());
  EXPECT_FALSE(Form10->shape3->isHidden());
  EXPECT_EQ(Form10->winkel, 0.0);
  EXPECT_GT(Form10->letzterpixel, 100);
  for (int x = 20; x < 580; ++x) ASSERT_EQ(geo(x, 300), colours::black) << x;
}

// ---------------------------------------------------------------------------------------
// The angle field and the spinner

// While the pupil types, a text that is no number yet waits without a box, which would
// take the keys that follow; every key goes into the field and the set square follows
// each number the text becomes.
TEST_F(Instrumente, TypingAnAngleWaitsWithoutABox) {
  struct Fall {
    QString tasten;
    QChar trenner;
    double winkel;
  };
  const QChar punkt = QLatin1Char('.'), komma = QLatin1Char(',');
  const std::vector<Fall> faelle = {
      {"-30", punkt, -30}, {" 45", punkt, 45},   {"+20", punkt, 20},
      {",5", komma, 0.5},  {"-,5", komma, -0.5}, {"12,5", komma, 12.5},
  };
  klicke(Form10->Button1);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.tasten.toStdString());
    setDezimaltrenner(f.trenner);
    tippe(Form10->Edit1, f.tasten);
    EXPECT_EQ(Form10->Edit1->text(), f.tasten);
    EXPECT_EQ(Form10->winkel, f.winkel);
    EXPECT_TRUE(seams::shownErrors().isEmpty());
  }
  // A field emptied by the pupil waits, too: the set square stays at the last angle.
  tippe(Form10->Edit1, QString());
  EXPECT_EQ(Form10->Edit1->text(), QString());
  EXPECT_EQ(Form10->winkel, 12.5);
  EXPECT_TRUE(seams::shownErrors().isEmpty());
}

// Once the pupil has finished (left the field or pressed Return), an empty field stands
// for 0 and a text that is no number shows its error box once; nothing else changes.
TEST_F(Instrumente, FinishedTextThatIsNoNumberShowsItsBoxOnce) {
  klicke(Form10->Button1);
  tippe(Form10->Edit1, QStringLiteral("30"));
  tippe(Form10->Edit1, QString());
  QTest::keyClick(Form10->Edit1, Qt::Key_Tab);
  EXPECT_EQ(Form10->Edit1->text(), QStringLiteral("0"));
  EXPECT_EQ(Form10->winkel, 0.0);

  tippe(Form10->Edit1, QStringLiteral("30"));
  const QImage vorher = Form10->Image2->bitmap().copy();
  tippe(Form10->Edit1, QStringLiteral("3x5"));
  EXPECT_EQ(Form10->Edit1->text(), QStringLiteral("3x5")) << "no key lost";
  EXPECT_EQ(Form10->winkel, 3.0) << "the last number the text was";
  EXPECT_TRUE(seams::shownErrors().isEmpty());
  QTest::keyClick(Form10->Edit1, Qt::Key_Return);
  EXPECT_EQ(seams::shownErrors(),
            QStringList{QStringLiteral("'3x5' ist kein gültiger Gleitkommawert")});
  EXPECT_EQ(Form10->winkel, 3.0);
  // Leaving the field, showing the set square again or the spinner: no second box for it.
  QTest::keyClick(Form10->Edit1, Qt::Key_Tab);
  klicke(Form10->Button1);
  klicke(Form10->Button1);
  QTest::mouseClick(Form10->UpDown1->upButton(), Qt::LeftButton);
  EXPECT_EQ(seams::shownErrors().size(), 1);
  EXPECT_EQ(Form10->Edit1->text(), QStringLiteral("3x5"));
  // A new text that is no number gets its own box.
  tippe(Form10->Edit1, QStringLiteral("-x"));
  QTest::keyClick(Form10->Edit1, Qt::Key_Tab);
  EXPECT_EQ(seams::shownErrors().size(), 2);
  EXPECT_EQ(seams::shownErrors().last(), QStringLiteral("'-x' ist kein gültiger Gleitkommawert"));
  tippe(Form10->Edit1, QStringLiteral("30"));
  EXPECT_EQ(Form10->Image2->bitmap(), vorher);
}

// The start of a number, a sign or a decimal separator without a digit yet, waits
// silently however the pupil leaves the field: no box, the text stays for the rest, the
// set square stays at its last angle, is shown there and steps from there.
TEST_F(Instrumente, StartOfAnAngleWaitsSilentlyWhenTheFieldIsLeft) {
  struct Fall {
    QString text;
    QChar trenner;
  };
  const QChar punkt = QLatin1Char('.'), komma = QLatin1Char(',');
  const std::vector<Fall> faelle = {{"-", komma}, {",", komma},  {"+", punkt},  {"-,", komma},
                                    {".", punkt}, {"+.", punkt}, {" - ", komma}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text.toStdString());
    setDezimaltrenner(f.trenner);
    tippe(Form10->Edit1, QStringLiteral("40"));
    const QImage vierzig = Form10->Image2->bitmap().copy();
    tippe(Form10->Edit1, f.text);
    QTest::keyClick(Form10->Edit1, Qt::Key_Return);
    QTest::keyClick(Form10->Edit1, Qt::Key_Tab);
    EXPECT_EQ(Form10->Edit1->text(), f.text);
    EXPECT_EQ(Form10->winkel, 40.0);
    klicke(Form10->Button1);
    EXPECT_FALSE(Form10->Image2->isHidden());
    EXPECT_EQ(Form10->Image2->bitmap(), vierzig);
    klicke(Form10->Button1);
    QTest::mouseClick(Form10->UpDown1->upButton(), Qt::LeftButton);
    EXPECT_EQ(Form10->Edit1->text(), QStringLiteral("50"));
    EXPECT_TRUE(seams::shownErrors().isEmpty());
  }
}

// A text that is no number changes nothing: the angle, the picture and a hidden set
// square stay as they were; showing the set square shows the conversion error.
TEST_F(Instrumente, TextThatIsNoNumberChangesNothing) {
  setDezimaltrenner(QLatin1Char(','));
  klicke(Form10->Button1);
  Form10->Edit1->setText(QStringLiteral("12,5"));
  EXPECT_EQ(Form10->winkel, 12.5);
  const QImage vorher = Form10->Image2->bitmap().copy();
  const QPoint griff = Form10->shape3->pos();

  Form10->Edit1->setText(QStringLiteral("12.5"));
  EXPECT_TRUE(seams::shownErrors().isEmpty());
  EXPECT_EQ(Form10->winkel, 12.5);
  EXPECT_EQ(Form10->Image2->bitmap(), vorher);
  EXPECT_EQ(Form10->shape3->pos(), griff);

  klicke(Form10->Button1);
  EXPECT_TRUE(Form10->Image2->isHidden());
  klicke(Form10->Button1);
  EXPECT_EQ(seams::shownErrors(),
            QStringList{QStringLiteral("'12.5' ist kein gültiger Gleitkommawert")});
  EXPECT_TRUE(Form10->Image2->isHidden());
  EXPECT_TRUE(Form10->shape3->isHidden());

  // The window goes on working.
  ueberschreibe(Form10->Edit1, QStringLiteral("20"));
  klicke(Form10->Button1);
  EXPECT_FALSE(Form10->Image2->isHidden());
  EXPECT_EQ(Form10->winkel, 20.0);
  EXPECT_EQ(seams::shownErrors().size(), 1);
}

TEST_F(Instrumente, SpinnerStepsFromTheTextInTens) {
  struct Fall {
    QString text;
    QChar trenner;
    UpDown::Arrow pfeil;
    QString ergebnis;
  };
  const QChar punkt = QLatin1Char('.'), komma = QLatin1Char(',');
  const auto hoch = UpDown::Arrow::Up, runter = UpDown::Arrow::Down;
  const std::vector<Fall> faelle = {
      {"47", punkt, hoch, "50"},     {"47", punkt, runter, "30"}, {"365", punkt, hoch, "360"},
      {"365", punkt, runter, "350"}, {"-15", punkt, hoch, "0"},   {"-15", punkt, runter, "0"},
      {"2,5", komma, hoch, "10"},    {"2,5", komma, runter, "0"}, {"0", punkt, runter, "0"},
      {"360", punkt, hoch, "360"},   {"-47", punkt, hoch, "0"},   {"9.9", punkt, hoch, "10"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE((f.text + (f.pfeil == hoch ? " up" : " down")).toStdString());
    setDezimaltrenner(f.trenner);
    Form10->Edit1->setText(f.text);
    QTest::mouseClick(f.pfeil == hoch ? Form10->UpDown1->upButton() : Form10->UpDown1->downButton(),
                      Qt::LeftButton);
    EXPECT_EQ(Form10->Edit1->text(), f.ergebnis);
    EXPECT_EQ(Form10->winkel, textToFloat(f.ergebnis));
  }
  EXPECT_TRUE(seams::shownErrors().isEmpty());

  // A text that is no number: one box, the text stays.
  Form10->Edit1->setText(QStringLiteral("abc"));
  seams::clearBoxes();
  QTest::mouseClick(Form10->UpDown1->upButton(), Qt::LeftButton);
  EXPECT_EQ(Form10->Edit1->text(), QStringLiteral("abc"));
  EXPECT_EQ(seams::shownErrors().size(), 1);
}

// The spinner's own position plays no part: the angle always comes from the text.
TEST_F(Instrumente, SpinnerIgnoresItsOwnPosition) {
  for (int i = 0; i < 3; ++i) QTest::mouseClick(Form10->UpDown1->upButton(), Qt::LeftButton);
  EXPECT_EQ(Form10->Edit1->text(), QStringLiteral("30"));
  ueberschreibe(Form10->Edit1, QStringLiteral("100"));
  QTest::mouseClick(Form10->UpDown1->downButton(), Qt::LeftButton);
  EXPECT_EQ(Form10->Edit1->text(), QStringLiteral("90"));
}

// ---------------------------------------------------------------------------------------
// The rotation handle

TEST_F(Instrumente, DraggingTheHandleTurnsTheSetSquare) {
  klicke(Form10->Button1);
  // The picture at (8, 8): its centre is the window's (308, 308), the handle sits on the
  // right end of the long side.
  const QPoint mitte(308, 308);
  ASSERT_EQ(Form10->shape3->pos(), QPoint(580 + 8 - 7, 300 + 8 - 7));
  halte(Form10->shape3);
  EXPECT_TRUE(Form10->shape3gedrueckt);
  struct Fall {
    QPoint zeiger;  // relative to the centre
    QString winkel, edit2, edit4;
  };
  const std::vector<Fall> faelle = {
      {{200, 0}, "0", "200", "0.00"},      {{100, -100}, "45", "100", "45.00"},
      {{50, -150}, "72", "50", "71.57"},   {{-100, -100}, "-45", "-100", "-45.00"},
      {{0, -200}, "90", "0", "90.00"},     {{0, 150}, "-90", "0", "-90.00"},
      {{100, 30}, "-17", "100", "-16.70"}, {{-3, 1}, "18", "-3", "18.43"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.zeiger.x() << ", " << f.zeiger.y());
    fuehre(Form10->shape3, mitte + f.zeiger);
    EXPECT_EQ(Form10->Edit1->text(), f.winkel);
    EXPECT_EQ(Form10->winkel, f.winkel.toDouble());
    EXPECT_EQ(Form10->Edit2->text(), f.edit2);
    EXPECT_EQ(Form10->Edit3->text(), QString::number(-f.zeiger.y())) << "above the centre";
    EXPECT_EQ(Form10->Edit4->text(), f.edit4);
    EXPECT_EQ(Form10->shape3->pos(), QPoint(581, 301)) << "held where it was pressed";
  }
  // On the centre itself the pointer gives no direction: nothing turns, nothing fails.
  fuehre(Form10->shape3, mitte);
  EXPECT_EQ(Form10->Edit1->text(), QStringLiteral("18"));
  EXPECT_TRUE(seams::shownErrors().isEmpty());

  fuehre(Form10->shape3, mitte + QPoint(100, -100));
  lasse(Form10->shape3, mitte + QPoint(100, -100));
  EXPECT_FALSE(Form10->shape3gedrueckt);
  // Released, the handle goes to the end of the turned long side at the next move.
  QTest::mouseMove(Form10, QPoint(700, 500));
  EXPECT_EQ(Form10->shape3->pos(), QPoint(498 + 8 - 7, 102 + 8 - 7));
  // At 45 degrees the right end of the long side points up to the right.
  EXPECT_EQ(geo(496, 104), colours::black);
  EXPECT_EQ(geo(104, 496), colours::black);
}

// Moves over the handle without a press change nothing.
TEST_F(Instrumente, HandleMovesWithoutAPressDoNothing) {
  klicke(Form10->Button1);
  QTest::mouseMove(Form10->shape3, QPoint(3, 3));
  EXPECT_EQ(Form10->Edit1->text(), QStringLiteral("0"));
  EXPECT_EQ(Form10->Edit2->text(), QStringLiteral("280"));
}

// The read-outs say what they show from the first moment: each stands after its caption,
// in the row of the compass and "Rückgängig", and holds where the handle lies from the
// centre and the angle, also when the set square is turned by typing or the spinner. The
// pupil types nothing there.
TEST_F(Instrumente, ReadOutsShowTheirValuesUnderACaption) {
  struct Ablesung {
    Label* beschriftung;
    Edit* feld;
    QString text;
  };
  const std::vector<Ablesung> ablesungen = {{Form10->Label3, Form10->Edit2, "waagerecht"},
                                            {Form10->Label4, Form10->Edit3, "senkrecht"},
                                            {Form10->Label5, Form10->Edit4, "Winkel"}};
  for (size_t i = 0; i < ablesungen.size(); ++i) {
    const Ablesung& a = ablesungen[i];
    SCOPED_TRACE(a.text.toStdString());
    EXPECT_EQ(a.beschriftung->caption(), a.text);
    EXPECT_TRUE(a.beschriftung->isVisible());
    EXPECT_EQ(a.beschriftung->parentWidget(), a.feld->parentWidget());
    // Beside its field, clear of it, on the field's row.
    EXPECT_LT(a.beschriftung->geometry().right(), a.feld->x());
    EXPECT_GT(a.beschriftung->geometry().right(), a.feld->x() - 12);
    EXPECT_GE(a.beschriftung->y(), a.feld->y());
    EXPECT_LE(a.beschriftung->geometry().bottom(), a.feld->geometry().bottom());
    if (i > 0) {
      EXPECT_GT(a.beschriftung->x(), ablesungen[i - 1].feld->geometry().right());
    }
    EXPECT_TRUE(a.feld->isReadOnly());
    // A value that is never shown wider than its field.
    const QString breit = QStringLiteral("-280.00");
    EXPECT_LE(a.feld->fontMetrics().horizontalAdvance(breit), a.feld->width() - 6);
  }
  EXPECT_LT(Form10->Edit4->geometry().right(), Form10->Button4->x());
  struct Fall {
    std::function<void()> tun;
    QString rechts, oben, winkel;
  };
  const std::vector<Fall> faelle = {
      {[] {}, "280", "0", "0.00"},
      {[] { klicke(Form10->Button1); }, "280", "0", "0.00"},
      {[] { ueberschreibe(Form10->Edit1, QStringLiteral("90")); }, "0", "280", "90.00"},
      {[] { QTest::mouseClick(Form10->UpDown1->downButton(), Qt::LeftButton); }, "49", "276",
       "80.00"},
      {[] { ueberschreibe(Form10->Edit1, QStringLiteral("-30")); }, "242", "-140", "-30.00"},
  };
  for (const Fall& f : faelle) {
    f.tun();
    EXPECT_EQ(Form10->Edit2->text(), f.rechts);
    EXPECT_EQ(Form10->Edit3->text(), f.oben);
    EXPECT_EQ(Form10->Edit4->text(), f.winkel);
  }
}

// No menu. While the handle is held, a request for one writes the square's angle into
// the field in the system's format.
TEST_F(Instrumente, ContextRequestOnTheHandle) {
  setDezimaltrenner(QLatin1Char(','));
  klicke(Form10->Button1);
  // A right click: the release frees the handle first, so the request changes nothing.
  QTest::mouseClick(Form10->shape3, Qt::RightButton, {}, QPoint(8, 8));
  EXPECT_EQ(Form10->Edit1->text(), QStringLiteral("0"));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

  halte(Form10->shape3);
  Form10->winkel = 12.5;
  QContextMenuEvent anfrage(QContextMenuEvent::Keyboard, QPoint(8, 8),
                            Form10->shape3->mapToGlobal(QPoint(8, 8)));
  QApplication::sendEvent(Form10->shape3, &anfrage);
  EXPECT_EQ(Form10->Edit1->text(), QStringLiteral("12,5"));
  EXPECT_EQ(Form10->winkel, 12.5);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  lasse(Form10->shape3, QPoint(100, 100));
  Form10->winkel = 7;
  QApplication::sendEvent(Form10->shape3, &anfrage);
  EXPECT_EQ(Form10->Edit1->text(), QStringLiteral("12,5"));
}

// ---------------------------------------------------------------------------------------
// Showing, hiding and moving the set square

TEST_F(Instrumente, SetSquareButtonShowsAndHides) {
  klicke(Form10->Button2);
  ASSERT_TRUE(punktmodus);
  klicke(Form10->Button1);
  EXPECT_FALSE(punktmodus);
  EXPECT_FALSE(Form10->Image2->isHidden());
  klicke(Form10->Button1);
  EXPECT_TRUE(Form10->Image2->isHidden());
  EXPECT_TRUE(Form10->shape3->isHidden());
}

// On a low screen (1920 × 1080 at 150 % with a desktop panel of 60 pixels leaves a
// drawing of 566 pixels above the panel) the set square is shown high enough for its
// right angle to stay in sight; where the drawing is high enough it stays where it was.
TEST_F(Instrumente, TheRightAngleStaysAboveThePanel) {
  Form10->resize(Form10->width(), 566 + Form10->Panel1->height());
  ASSERT_EQ(Form10->Image1->height(), 566);
  klicke(Form10->Button1);
  EXPECT_LE(Form10->Image2->y() + 580, 566 - 5);
  EXPECT_EQ(Form10->Image2->x(), 8);
  EXPECT_LT(Form10->Image2->y() + 580, Form10->Panel1->y());
  klicke(Form10->Button1);

  Form10->resize(Form10->width(), 627 + Form10->Panel1->height());
  Form10->Image2->move(8, 8);
  klicke(Form10->Button1);
  EXPECT_EQ(Form10->Image2->pos(), QPoint(8, 8));
}

TEST_F(Instrumente, DraggingTheWindowMovesTheSetSquare) {
  ziehe({29, 22, 21, 20, 27, 13, 110, 5, 180, 20});
  klicke(Form10->button3);
  ueberschreibe(Form10->Edit1, QStringLiteral("30"));
  klicke(Form10->Button1);
  QTest::mousePress(Form10, Qt::LeftButton, {}, QPoint(700, 500));
  EXPECT_TRUE(geoschieben);
  // However far the pointer jumps from one move to the next, the handle is where the set
  // square is after each.
  for (const QPoint& zeiger :
       {QPoint(400, 350), QPoint(400, 351), QPoint(650, 120), QPoint(310, 560), QPoint(900, 330)}) {
    SCOPED_TRACE(testing::Message() << zeiger.x() << ", " << zeiger.y());
    QTest::mouseMove(Form10, zeiger);
    const QPoint bild = zeiger - QPoint(300, 300);
    EXPECT_EQ(Form10->Image2->pos(), bild);
    EXPECT_EQ(Form10->shape3->pos(), QPoint(Form10->dx(580, 300, 30) + bild.x() - 7,
                                            Form10->dy(580, 300, 30) + bild.y() - 7));
  }
  QTest::mouseMove(Form10, QPoint(400, 351));
  QTest::mouseRelease(Form10, Qt::LeftButton, {}, QPoint(400, 351));
  EXPECT_FALSE(geoschieben);
  QTest::mouseMove(Form10, QPoint(200, 200));
  EXPECT_EQ(Form10->Image2->pos(), QPoint(100, 51));
  EXPECT_EQ(Form10->shape3->pos(),
            QPoint(Form10->dx(580, 300, 30) + 100 - 7, Form10->dy(580, 300, 30) + 51 - 7));
}

// White is see-through: the figure shows through the set square and the compass, and
// their lines show over the drawing's white.
TEST_F(Instrumente, WhiteOfBothPicturesIsTransparent) {
  // The axis from (260, 30) to (330, 480) runs beneath both pictures.
  ziehe({29, 22, 21, 20, 27, 13, 110, 5, 180, 20});
  klicke(Form10->button3);
  klicke(Form10->Button5);
  klicke(Form10->Button1);
  QCoreApplication::processEvents();
  const QImage fenster = Form10->grab().toImage();
  const QPoint set = Form10->Image2->pos(), zirk = Form10->Image3->pos();
  int durch = 0;
  for (int y = 100; y < 450; ++y)
    for (int x = 200; x < 400; ++x) {
      if (zeichnung(x, y) != colours::black) continue;
      if (geo(x - set.x(), y - set.y()) != colours::white) continue;
      if (Form10->Image3->canvas().pixel(x - zirk.x(), y - zirk.y()) != colours::white) continue;
      EXPECT_EQ(QColor(fenster.pixel(x, y)), colours::black) << x << ", " << y;
      ++durch;
    }
  EXPECT_GT(durch, 300);
  // The long side of the set square and the needle's leg.
  EXPECT_EQ(QColor(fenster.pixel(400, 308)), colours::black);
  EXPECT_EQ(QColor(fenster.pixel(96, 150)), colours::black);
  EXPECT_EQ(QColor(fenster.pixel(120, 150)), colours::white);
}

// ---------------------------------------------------------------------------------------
// The compass

TEST_F(Instrumente, CompassUnitsAndPixels) {
  EXPECT_EQ(TForm10::zirkelpunkt(1, 1), QPoint(240, 160));
  EXPECT_EQ(TForm10::zirkelpunkt(-3, -1), QPoint(80, 240));
  EXPECT_EQ(TForm10::zirkelpunkt(-3, 4), QPoint(80, 40));
  // Halves to the even neighbour: 40 * 0.0125 = 0.5, 40 * 0.0375 = 1.5.
  EXPECT_EQ(TForm10::zirkelpunkt(0.0125, -0.0375), QPoint(200, 202));
  EXPECT_EQ(TForm10::zirkelpunkt(0.0375, 0.0125), QPoint(202, 200));
  EXPECT_EQ(TForm10::xtr(240), 1.0);
  EXPECT_EQ(TForm10::xtr(80), -3.0);
  EXPECT_EQ(TForm10::xtr(210), 0.25);
}

TEST_F(Instrumente, CompassJustAfterShowing) {
  klicke(Form10->Button1);
  klicke(Form10->Button5);
  EXPECT_TRUE(Form10->Image2->isHidden()) << "the compass hides the set square";
  EXPECT_FALSE(Form10->shape3->isHidden()) << "but not its handle";
  EXPECT_FALSE(Form10->Image3->isHidden());
  EXPECT_FALSE(Form10->Shape1->isHidden());
  EXPECT_FALSE(Form10->Shape2->isHidden());
  EXPECT_EQ(stiftx, 240);
  EXPECT_EQ(stifty, 160);
  // Needle (80, 240), knee (80, 40) straight above it, pencil (240, 160).
  EXPECT_EQ(schwarze(Form10->Image3->bitmap()),
            zuglinie({QPoint(80, 240), QPoint(80, 40), QPoint(240, 160)}));
  const QPoint bild = Form10->Image3->pos();
  EXPECT_EQ(Form10->Shape2->pos(), bild + QPoint(80, 40) - QPoint(8, 8));
  EXPECT_EQ(Form10->Shape1->pos(), bild + QPoint(240, 160) - QPoint(8, 8));
}

// A press on the knee draws the circle about the needle through the pencil: radius 179.
TEST_F(Instrumente, KneeDrawsTheCircle) {
  klicke(Form10->Button5);
  QTest::mousePress(Form10->Shape2, Qt::LeftButton, {}, QPoint(8, 8));
  QTest::mouseRelease(Form10->Shape2, Qt::LeftButton, {}, QPoint(8, 8));
  const QPoint c = Form10->Image3->pos() + QPoint(80, 240);
  QImage erwartet(Form10->Image1->bitmap().size(), QImage::Format_RGB32);
  erwartet.fill(Qt::white);
  Canvas(&erwartet).ellipse(c.x() - 179, c.y() - 179, c.x() + 179, c.y() + 179);
  EXPECT_EQ(schwarze(Form10->Image1->bitmap()), schwarze(erwartet));
  EXPECT_EQ(zeichnung(c.x(), c.y() - 179), colours::black);
  EXPECT_EQ(zeichnung(c.x(), c.y() - 180), colours::white);
  EXPECT_EQ(zeichnung(c.x() + 178, c.y()), colours::black);
}

// The pencil follows the pointer; the old compass is wiped out and the new one drawn
// with both legs 200 pixels long and the knee on the left seen from the needle.
TEST_F(Instrumente, DraggingThePencilOpensTheCompass) {
  klicke(Form10->Button5);
  const QPoint bild = Form10->Image3->pos();
  const QPoint nadel(80, 240);
  halte(Form10->Shape1);
  for (const double grad : {30.0, 100.0, 180.0, 250.0, 330.0, 10.0}) {
    SCOPED_TRACE(grad);
    const double b = grad * std::acos(-1.0) / 180;
    const QPoint stift =
        nadel + QPoint(int(std::lround(150 * std::cos(b))), int(std::lround(-150 * std::sin(b))));
    fuehre(Form10->Shape1, bild + stift);
    EXPECT_EQ(QPoint(stiftx, stifty), stift);
    EXPECT_EQ(Form10->Shape1->pos(), bild + stift - QPoint(8, 8));
    const QPoint knie = Form10->Shape2->pos() - bild + QPoint(8, 8);
    EXPECT_NEAR(std::hypot(knie.x() - nadel.x(), knie.y() - nadel.y()), 200, 1);
    EXPECT_NEAR(std::hypot(knie.x() - stift.x(), knie.y() - stift.y()), 200, 1);
    // Left of the way from the needle to the pencil, with rows counted downwards.
    const QPoint weg = stift - nadel, zumKnie = knie - nadel;
    EXPECT_LT(weg.x() * zumKnie.y() - weg.y() * zumKnie.x(), 0);
    EXPECT_EQ(schwarze(Form10->Image3->bitmap()), zuglinie({nadel, knie, stift}));
  }
  lasse(Form10->Shape1, bild + QPoint(100, 100));
  EXPECT_FALSE(Form10->shape1gedrueckt);
  const QPoint vorher = Form10->Shape1->pos();
  fuehre(Form10->Shape1, bild + QPoint(100, 100));
  EXPECT_EQ(Form10->Shape1->pos(), vorher);
}

// Wider than 10 units the knee is √(d²/4 - 25) from the middle and the legs grow.
TEST_F(Instrumente, CompassOpenedWiderThanItsLegs) {
  klicke(Form10->Button5);
  const QPoint bild = Form10->Image3->pos();
  halte(Form10->Shape1);
  fuehre(Form10->Shape1, bild + QPoint(520, 240));
  // d = 11 units, h = √5.25: the knee at (2.5, -1 + h) in units.
  const QPoint knie(300, int(std::lround(200 - 40 * (-1 + std::sqrt(5.25)))));
  EXPECT_EQ(Form10->Shape2->pos(), bild + knie - QPoint(8, 8));
  EXPECT_EQ(schwarze(Form10->Image3->bitmap()),
            zuglinie({QPoint(80, 240), knie, QPoint(520, 240)}));
}

// On the needle the tips meet: the compass is wiped out, nothing drawn, the knee handle
// stays at the last knee, and the knee draws no circle.
TEST_F(Instrumente, PencilOnTheNeedle) {
  klicke(Form10->Button5);
  const QPoint bild = Form10->Image3->pos();
  const QPoint knieGriff = Form10->Shape2->pos();
  halte(Form10->Shape1);
  fuehre(Form10->Shape1, bild + QPoint(80, 240));
  EXPECT_EQ(QPoint(stiftx, stifty), QPoint(80, 240));
  EXPECT_TRUE(schwarze(Form10->Image3->bitmap()).empty());
  EXPECT_EQ(Form10->Shape2->pos(), knieGriff);
  QTest::mouseClick(Form10->Shape2, Qt::LeftButton, {}, QPoint(8, 8));
  EXPECT_TRUE(schwarze(Form10->Image1->bitmap()).empty());
  EXPECT_TRUE(seams::shownErrors().isEmpty());
}

// Hidden with its button, the compass is wiped white with both handles hidden; shown
// again it starts with the same opening where it was last moved.
TEST_F(Instrumente, CompassButtonHidesAndResets) {
  klicke(Form10->Button5);
  halte(Form10->Shape1);
  fuehre(Form10->Shape1, Form10->Image3->pos() + QPoint(300, 300));
  lasse(Form10->Shape1, Form10->Image3->pos() + QPoint(300, 300));
  klicke(Form10->Button5);
  EXPECT_TRUE(Form10->Image3->isHidden());
  EXPECT_TRUE(Form10->Shape1->isHidden());
  EXPECT_TRUE(Form10->Shape2->isHidden());
  EXPECT_TRUE(schwarze(Form10->Image3->bitmap()).empty());
  EXPECT_EQ(QPoint(stiftx, stifty), QPoint(300, 300)) << "kept while hidden";

  ziehefenster({700, 500}, {600, 400});  // nothing shown: nothing moves
  EXPECT_EQ(Form10->Image3->pos(), QPoint(16, 16));
  klicke(Form10->Button5);
  EXPECT_EQ(QPoint(stiftx, stifty), QPoint(240, 160));
  EXPECT_EQ(schwarze(Form10->Image3->bitmap()),
            zuglinie({QPoint(80, 240), QPoint(80, 40), QPoint(240, 160)}));
}

// One drag moves both instruments; the needle lies one pixel above the pointer.
TEST_F(Instrumente, OneDragMovesBothInstruments) {
  klicke(Form10->Button5);
  klicke(Form10->Button1);
  ASSERT_FALSE(Form10->Image3->isHidden());
  const QPoint stift = Form10->Shape1->pos() - Form10->Image3->pos();
  const QPoint knie = Form10->Shape2->pos() - Form10->Image3->pos();
  ziehefenster({800, 500}, {400, 400});
  EXPECT_EQ(Form10->Image2->pos(), QPoint(100, 100));
  EXPECT_EQ(Form10->Image3->pos(), QPoint(320, 159));
  EXPECT_EQ(Form10->Shape1->pos() - Form10->Image3->pos(), stift);
  EXPECT_EQ(Form10->Shape2->pos() - Form10->Image3->pos(), knie);
  EXPECT_FALSE(geoschieben);
  EXPECT_FALSE(zirkelschieben);
  // The circle's centre is the needle: one pixel above where the pointer let go.
  QTest::mouseClick(Form10->Shape2, Qt::LeftButton, {}, QPoint(8, 8));
  EXPECT_EQ(zeichnung(400, 399 - 179), colours::black);
  EXPECT_EQ(zeichnung(400, 399 + 178), colours::black);
}

// After "Bildschirm löschen" the brush is solid white and the circle covers what lies
// inside it; after any drawing of the figure it is an outline only.
TEST_F(Instrumente, CircleFilledWhiteOnlyAfterAClear) {
  klicke(Form10->Button5);
  const QPoint c = Form10->Image3->pos() + QPoint(80, 240);
  auto setze = [](QPoint p) {
    klicke(Form10->Button2);
    QTest::mouseClick(Form10, Qt::LeftButton, {}, p);
  };
  setze(c + QPoint(-60, 0));
  setze(c + QPoint(60, 0));
  klicke(Form10->Button8);
  klicke(Form10->Button7);
  ASSERT_EQ(zeichnung(c.x(), c.y()), colours::black);
  QTest::mouseClick(Form10->Shape2, Qt::LeftButton, {}, QPoint(8, 8));
  for (int x = c.x() - 60; x < c.x() + 60; ++x) ASSERT_EQ(zeichnung(x, c.y()), colours::white) << x;

  klicke(Form10->Button6);  // the figure, which makes the brush clear
  klicke(Form10->Button7);
  QTest::mouseClick(Form10->Shape2, Qt::LeftButton, {}, QPoint(8, 8));
  for (int x = c.x() - 60; x < c.x() + 60; ++x) ASSERT_EQ(zeichnung(x, c.y()), colours::black) << x;
  EXPECT_EQ(zeichnung(c.x(), c.y() - 179), colours::black);
}

}  // namespace

namespace {

// ---- The instruments by keyboard ----

void taste(QWidget* instrument, Qt::Key k, Qt::KeyboardModifiers umschalt = Qt::NoModifier) {
  QTest::keyClick(instrument, k, umschalt);
}

// Shown by its button the set square has the keys: arrows move it a pixel or ten, as a
// drag of the window by as much does, Ctrl+Left and Ctrl+Right turn it a degree or ten.
TEST_F(Instrumente, TheSetSquareByKeyboard) {
  klicke(Form10->Button1);
  ASSERT_TRUE(Form10->Image2->hasFocus());
  const QPoint anfang = Form10->Image2->pos();
  taste(Form10->Image2, Qt::Key_Right);
  taste(Form10->Image2, Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(Form10->Image2->pos(), anfang + QPoint(1, 10));
  const QPoint mitTasten = Form10->Image2->pos();
  // The same way by mouse: a drag of the window from the centre by as much.
  Form10->geoverschieben(anfang.x() + 300, anfang.y() + 300);
  ziehefenster(anfang + QPoint(300, 300), anfang + QPoint(301, 310));
  EXPECT_EQ(Form10->Image2->pos(), mitTasten);

  taste(Form10->Image2, Qt::Key_Left, Qt::ControlModifier);
  EXPECT_EQ(Form10->Edit1->text(), QStringLiteral("1"));
  taste(Form10->Image2, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Form10->Edit1->text(), QStringLiteral("11"));
  EXPECT_DOUBLE_EQ(Form10->winkel, 11);
  taste(Form10->Image2, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
  taste(Form10->Image2, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Form10->Edit1->text(), QStringLiteral("351")) << "past 0 to 351";
  // The picture is the one the typed angle draws.
  const QImage gedreht = Form10->Image2->bitmap().copy();
  ueberschreibe(Form10->Edit1, QStringLiteral("351"));
  EXPECT_EQ(Form10->Image2->bitmap(), gedreht);
  EXPECT_EQ(Form10->shape3->pos(), QPoint(Form10->dx(580, 300, 351) + mitTasten.x() - 7,
                                          Form10->dy(580, 300, 351) + mitTasten.y() - 7));
}

// The compass by keyboard: arrows move it, Ctrl+Left and Ctrl+Right turn the pencil about
// the needle, Ctrl+Up and Ctrl+Down open and close it, Space draws the circle as a press on
// the knee does.
TEST_F(Instrumente, TheCompassByKeyboard) {
  klicke(Form10->Button5);
  ASSERT_TRUE(Form10->Image3->hasFocus());
  const QPoint bild = Form10->Image3->pos();
  taste(Form10->Image3, Qt::Key_Left, Qt::ShiftModifier);
  taste(Form10->Image3, Qt::Key_Up);
  EXPECT_EQ(Form10->Image3->pos(), bild + QPoint(-10, -1));
  EXPECT_EQ(Form10->Shape1->pos() - Form10->Image3->pos(), QPoint(stiftx, stifty) - QPoint(8, 8));

  const QPoint nadel(80, 240);
  const double radius = std::hypot(stiftx - nadel.x(), stifty - nadel.y());
  const double richtung = std::atan2(-(stifty - nadel.y()), stiftx - nadel.x());
  taste(Form10->Image3, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_NEAR(std::hypot(stiftx - nadel.x(), stifty - nadel.y()), radius, 1);
  EXPECT_NEAR(std::atan2(-(stifty - nadel.y()), stiftx - nadel.x()) - richtung,
              10 * std::acos(-1.0) / 180, 0.01)
      << "ten degrees counter-clockwise";
  taste(Form10->Image3, Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_NEAR(std::hypot(stiftx - nadel.x(), stifty - nadel.y()), radius + 10, 1);
  EXPECT_EQ(Form10->Shape1->pos() - Form10->Image3->pos(), QPoint(stiftx, stifty) - QPoint(8, 8));

  klicke(Form10->Button8);  // a white drawing, the figure gone
  Form10->Image3->setFocus();
  taste(Form10->Image3, Qt::Key_Space);
  const QImage mitTasten = Form10->Image1->bitmap().copy();
  klicke(Form10->Button8);
  QTest::mousePress(Form10->Shape2, Qt::LeftButton, {}, QPoint(8, 8));
  QTest::mouseRelease(Form10->Shape2, Qt::LeftButton, {}, QPoint(8, 8));
  EXPECT_EQ(schwarze(Form10->Image1->bitmap()), schwarze(mitTasten));
  EXPECT_FALSE(schwarze(mitTasten).empty());
}

// The cursor on the drawing places marks and line points where the mouse would.
TEST_F(Instrumente, MarksAndLinesByTheKeyboardCursor) {
  klicke(Form10->Button2);  // "Punkte zeichnen"
  Form10->Zeiger->setFocus();
  Form10->Zeiger->setPosition(QPoint(300, 200));
  taste(Form10->Zeiger, Qt::Key_Right, Qt::ShiftModifier);
  taste(Form10->Zeiger, Qt::Key_Down);
  taste(Form10->Zeiger, Qt::Key_Space);
  EXPECT_EQ(linienpunkte[size_t(liniennr - 1)], QPoint(310, 201));
  const QImage mitTasten = Form10->Image1->bitmap().copy();
  klicke(Form10->Button9);  // taken back
  klicke(Form10->Button2);
  QTest::mousePress(Form10, Qt::LeftButton, {}, QPoint(310, 201));
  QTest::mouseRelease(Form10, Qt::LeftButton, {}, QPoint(310, 201));
  EXPECT_EQ(Form10->Image1->bitmap(), mitTasten);
}

}  // namespace
