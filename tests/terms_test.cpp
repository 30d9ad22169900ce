/*
 * Tests the term window: its layout against a table, how six scripted draws become a term in
 * tenths written in the system's decimal format, how the typed intermediate and final results are
 * judged, the dot buttons, the keyboard hints, and the static text helpers the window uses. Most
 * tests run in the Termfenster fixture, which opens the window and then resets the random seam, so
 * each test scripts its own draws with ziehe before pressing "Neue Aufgabe". Pruefen adds a fixed
 * worked task on the comma separator, whose right answers are form1 and ende.
 */
#include <QGuiApplication>
#include <QInputMethod>
#include <QScreen>
#include <QSysInfo>
#include <QTest>
#include <cmath>
#include <ostream>
#include <tuple>
#include <vector>

#include "common/systemformat.h"
#include "common/zufall.h"
#include "platform/form.h"
#include "platform/seams.h"
#include "shell/Unit1.h"
#include "terms/Unit11.h"
#include "tests/support/testlauf.h"

namespace {

const QString hinweis1 = QStringLiteral(
    "Für den Malpunkt \"·\" tippe * oder x, oder drücke den Knopf \"·\" neben dem Feld");
// The second hint follows the keyboard of the machine the test runs on.
QString hinweis2() {
  // The expected hint comes from the input method's locale and the kernel type, so it is whatever
  // this machine's keyboard yields.
  return TForm11::tastaturhinweis(QGuiApplication::inputMethod()->locale(), QSysInfo::kernelType());
}
const QString zwischenRichtig = QStringLiteral("Das Zwischenergebnis ist richtig");
const QString zwischenFalsch = QStringLiteral("Das Zwischenergebnis ist falsch");
const QString endeRichtig = QStringLiteral("Das Endergebnis ist richtig");
const QString endeFalsch = QStringLiteral("Das Endergebnis ist falsch");

// A task in tenths, in the order of the term: k0·a·(k1·b+s1)+(s2+k3·a)·k2·b.
struct Zehntel {
  // Each field is ten times its number, from -50 to 49 as the draws allow; k2 is the factor in
  // front of b in the second product.
  int k0, k1, s1, s2, k3, k2;
};

// R(100) gives n + 50 for the number n/10; the draws come as s1, s2, k0, k1, k2, k3.
void zieheAufgabe(const Zehntel& z) {
  // The worked task {20, -15, 32, -40, 5, 12} is scripted as 82, 10, 70, 35, 62, 55.
  ziehe({z.s1 + 50, z.s2 + 50, z.k0 + 50, z.k1 + 50, z.k2 + 50, z.k3 + 50});
}

void oeffne() {
  waehle(Form1->Termberechnung1);
}

void neueAufgabe(const Zehntel& z) {
  zieheAufgabe(z);
  // The click consumes the scripted draws, so they must be set first.
  klicke(Form11->button3);
}

// The texts below are written with a comma; on a point system every comma is a point.
QString mitTrenner(QString text) {
  // Every comma is rewritten, so these texts use commas only inside numbers.
  return text.replace(QLatin1Char(','), dezimaltrenner());
}

void pruefe(const QString& zwischen, const QString& ende) {
  tippe(Form11->Edit2, zwischen);
  tippe(Form11->Edit3, ende);
  // Both fields are filled before the single Prüfen click, which writes its two verdicts into
  // Label4 and Label5.
  klicke(Form11->Button4);
}

class Termfenster : public Lauf {
 protected:
  void SetUp() override {
    Lauf::SetUp();
    // Opening must come before the reset, or the opening task's requests would show up in
    // zufallsanfragen and zufallsstarts.
    oeffne();
    // The draws of the task the window opens with are not the test's.
    seams::zufallZuruecksetzen();
  }
};

TEST_F(Termfenster, WindowMatchesItsTable) {
  EXPECT_EQ(Form11->caption(), QStringLiteral("Termberechnung"));
  // The table gives outer sizes, so the frame is added to the client size.
  EXPECT_EQ(Form11->width() + Form::frameWidth, 728);
  EXPECT_EQ(Form11->height() + Form::frameHeight, 480);
  EXPECT_NE(Form11->minimumSize(), Form11->maximumSize()) << "the border is sizeable";
  // Compared with the frame's top-left corner, because mittigeEcke centres the whole framed window
  // on the available screen area.
  EXPECT_EQ(Form11->frameGeometry().topLeft(), mittigeEcke(Form11));

  struct Zeile {
    QWidget* control;
    QRect bounds;
    QWidget* parent;
    int schrift;
  };
  QWidget* fenster = Form11;
  QWidget* panel = Form11->Panel1;
  // Bounds are relative to the parent: the buttons of Panel1 are placed inside the panel, not
  // inside the window.
  const std::vector<Zeile> tabelle = {
      {Form11->Label1, {128, 72, 55, 24}, fenster, 19},
      {Form11->Label2, {8, 139, 169, 24}, fenster, 19},
      {Form11->Label3, {8, 203, 114, 24}, fenster, 19},
      {Form11->Label4, {32, 288, 678, 20}, fenster, 16},
      {Form11->Label5, {32, 320, 668, 20}, fenster, 16},
      {Form11->Edit1, {192, 72, 513, 32}, fenster, 19},
      {Form11->Panel1, {0, 376, 720, 77}, fenster, 11},
      {Form11->button3, {599, 6, 113, 34}, panel, 11},
      {Form11->Button4, {431, 42, 113, 31}, panel, 11},
      {Form11->HelpBtn, {547, 43, 77, 30}, panel, 11},
      {Form11->CancelBtn, {627, 43, 85, 30}, panel, 13},
      {Form11->Button1, {7, 44, 113, 31}, panel, 11},
      {Form11->Edit2, {192, 136, 473, 32}, fenster, 19},
      {Form11->Edit3, {192, 200, 473, 32}, fenster, 19},
      {Form11->Button5, {673, 136, 32, 32}, fenster, 19},
      {Form11->Button6, {673, 200, 32, 32}, fenster, 19},
  };
  for (const Zeile& zeile : tabelle) {
    SCOPED_TRACE(zeile.control->objectName().toStdString());
    // Labels are as wide as their text; an empty one (no hint for this keyboard) keeps its
    // placed width.
    if (auto* label = qobject_cast<Label*>(zeile.control)) {
      EXPECT_EQ(label->pos(), zeile.bounds.topLeft());
      EXPECT_EQ(label->height(), zeile.bounds.height());
      EXPECT_EQ(label->width(), label->caption().isEmpty()
                                    ? zeile.bounds.width()
                                    : label->fontMetrics().horizontalAdvance(label->caption()));
    } else {
      EXPECT_EQ(zeile.control->geometry(), zeile.bounds);
    }
    EXPECT_EQ(zeile.control->parentWidget(), zeile.parent);
    // Fonts are compared by pixelSize, which Qt gives as -1 for a font set in points, so this also
    // checks that each font is set in pixels.
    EXPECT_EQ(zeile.control->font().pixelSize(), zeile.schrift);
    EXPECT_TRUE(zeile.control->isVisible());
  }
  EXPECT_TRUE(Form11->CancelBtn->font().bold());

  EXPECT_EQ(Form11->Label1->caption(), QStringLiteral("Term: "));
  EXPECT_EQ(Form11->Label2->caption(), QStringLiteral("Zwischenrechnung:"));
  EXPECT_EQ(Form11->Label3->caption(), QStringLiteral("Endergebnis:"));
  EXPECT_EQ(Form11->Label4->caption(), hinweis1);
  EXPECT_EQ(TForm11::ersterHinweis, hinweis1);
  // The window opened with its first task.
  EXPECT_EQ(Form11->Label5->caption(), hinweis2());
  EXPECT_EQ(Form11->Button5->caption(), QStringLiteral("·"));
  EXPECT_EQ(Form11->Button6->caption(), QStringLiteral("·"));
  EXPECT_EQ(Form11->button3->caption(), QStringLiteral("&Neue Aufgabe"));
  EXPECT_EQ(Form11->Button4->caption(), QStringLiteral("&Prüfen"));
  EXPECT_EQ(Form11->HelpBtn->caption(), QStringLiteral("&Hilfe"));
  EXPECT_EQ(Form11->CancelBtn->caption(), QStringLiteral("&Abbruch"));
  EXPECT_EQ(Form11->Button1->caption(), QStringLiteral("&Richtige Lösung"));

  // The panel stays docked at the bottom when the pupil enlarges the window.
  Form11->resize(900, 600);
  // The height of 600 minus the panel's 77 puts its top at 523, and the panel spans the full new
  // width.
  EXPECT_EQ(Form11->Panel1->geometry(), QRect(0, 600 - 77, 900, 77));
}

TEST_F(Termfenster, CancelAndEscapeCloseTheWindowHelpLeavesItOpen) {
  // Help is pressed first to show that it leaves the window open, before Cancel closes it.
  klicke(Form11->HelpBtn);
  EXPECT_TRUE(Form11->isVisible());
  klicke(Form11->CancelBtn);
  EXPECT_FALSE(Form11->isVisible());
  EXPECT_EQ(Form11->modalResult(), mrCancel);
  // The window is reopened through the menu so that Escape is tried on a shown window.
  oeffne();
  QTest::keyClick(Form11, Qt::Key_Escape);
  EXPECT_FALSE(Form11->isVisible());
}

TEST_F(Termfenster, NewTaskWritesHintsAndTermAndEmptiesAnswers) {
  // Old answers and wrong verdicts are put in place first, so the new task is seen to replace
  // them.
  tippe(Form11->Edit2, QStringLiteral("alt"));
  tippe(Form11->Edit3, QStringLiteral("alt"));
  Form11->Label4->setCaption(zwischenFalsch);
  Form11->Label5->setCaption(endeFalsch);
  setDezimaltrenner(QChar(','));
  neueAufgabe({20, -15, 32, -40, 5, 12});

  EXPECT_EQ(Form11->Edit1->text(), QStringLiteral("2·a·((-1,5)·b+3,2)+((-4)+0,5·a)·1,2·b"));
  EXPECT_EQ(Form11->Edit2->text(), QString());
  EXPECT_EQ(Form11->Edit3->text(), QString());
  EXPECT_EQ(Form11->Label4->caption(), hinweis1);
  EXPECT_EQ(Form11->Label5->caption(), hinweis2());
  // The fixture's reset left the count at zero, so one new task accounts for exactly one start.
  EXPECT_EQ(seams::zufallsstarts(), 1);
}

TEST_F(Termfenster, DrawsSixNumbersInTermOrderS1S2K0K1K2K3) {
  setDezimaltrenner(QChar(','));
  ziehe({0, 99, 50, 49, 51, 65});
  klicke(Form11->button3);
  // Six requests, each with a bound of 100.
  EXPECT_EQ(seams::zufallsanfragen(), std::vector<int>(6, 100));
  // Draw 0 gives -5, bracketed like every negative; 99 gives 4,9; and 50 gives a bare 0.
  EXPECT_EQ(Form11->summand1, QStringLiteral("(-5)"));
  EXPECT_EQ(Form11->summand2, QStringLiteral("4,9"));
  EXPECT_EQ(Form11->koeff[0], QStringLiteral("0"));
  EXPECT_EQ(Form11->koeff[1], QStringLiteral("(-0,1)"));
  EXPECT_EQ(Form11->koeff[2], QStringLiteral("0,1"));
  EXPECT_EQ(Form11->koeff[3], QStringLiteral("1,5"));
  EXPECT_EQ(Form11->Edit1->text(), QStringLiteral("0·a·((-0,1)·b+(-5))+(4,9+1,5·a)·0,1·b"));
}

// Every R(100) value gives the tenth n/10 for n = value - 50, read back in the system's
// format; negatives and only they are bracketed.
TEST_F(Termfenster, EveryDrawGivesATenthFromMinusFiveToFourNine) {
  // Both separators over all hundred values, hence the 200 requests checked at the end.
  for (const QChar trenner : {QChar(','), QChar('.')}) {
    setDezimaltrenner(trenner);
    for (int r = 0; r < 100; ++r) {
      ziehe({r});
      const QString text = Form11->zufallszahl();
      SCOPED_TRACE(text.toStdString());
      const QString zahl = TForm11::klammerweg(text);
      // r = 50 is the first value without brackets, and it gives 0.
      EXPECT_EQ(text.startsWith(QLatin1Char('(')), r < 50);
      EXPECT_EQ(zahl.startsWith(QLatin1Char('-')), r < 50);
      EXPECT_NEAR(textToFloat(zahl), (r - 50) / 10.0, 1e-12);
      // A whole number carries no separator: r = 60 gives 1, not 1,0.
      EXPECT_FALSE(zahl.endsWith(QLatin1Char('0')) && zahl.contains(trenner)) << "no trailing zero";
    }
  }
  EXPECT_EQ(seams::zufallsanfragen(), std::vector<int>(200, 100));
}

TEST_F(Termfenster, ZufallszahlWritesTenthsInTheSystemFormat) {
  struct Fall {
    int r;
    QChar trenner;
    QString text;
  };
  // r = 40 gives (-1) with no decimals, and r = 25 on a point system gives (-2.5).
  const std::vector<Fall> faelle = {
      {0, ',', "(-5)"}, {99, ',', "4,9"},    {50, ',', "0"},   {49, ',', "(-0,1)"},
      {65, ',', "1,5"}, {40, ',', "(-1)"},   {77, ',', "2,7"}, {0, '.', "(-5)"},
      {99, '.', "4.9"}, {25, '.', "(-2.5)"}, {60, '.', "1"},
  };
  for (const Fall& fall : faelle) {
    setDezimaltrenner(fall.trenner);
    ziehe({fall.r});
    EXPECT_EQ(Form11->zufallszahl(), fall.text) << fall.r;
  }
}

TEST(TermHilfen, KlammerwegAndVorzeichen) {
  // klammerweg strips the outer brackets; text without them, and an empty string, come back
  // unchanged.
  EXPECT_EQ(TForm11::klammerweg(QStringLiteral("(-2,5)")), QStringLiteral("-2,5"));
  EXPECT_EQ(TForm11::klammerweg(QStringLiteral("(-4)")), QStringLiteral("-4"));
  EXPECT_EQ(TForm11::klammerweg(QStringLiteral("3,2")), QStringLiteral("3,2"));
  EXPECT_EQ(TForm11::klammerweg(QStringLiteral("0")), QStringLiteral("0"));
  EXPECT_EQ(TForm11::klammerweg(QString()), QString());
  // vorzeichen turns each +- into -, so +-+- becomes --, while a plain - is left alone.
  EXPECT_EQ(TForm11::vorzeichen(QStringLiteral("-3·a·b+6,4·a+-4,8·b+-0,6·a·b")),
            QStringLiteral("-3·a·b+6,4·a-4,8·b-0,6·a·b"));
  EXPECT_EQ(TForm11::vorzeichen(QStringLiteral("1+2-3")), QStringLiteral("1+2-3"));
  EXPECT_EQ(TForm11::vorzeichen(QStringLiteral("+-+-")), QStringLiteral("--"));
}

// The worked examples: the term, form 1 and the final result, on both separators.
struct Beispiel {
  const char* name;
  Zehntel aufgabe;
  QString term;
  QString form1;
  QString endergebnis;
};

// The parameter pairs an example with a separator. The fixture is Lauf rather than Termfenster, so
// the window opens only after the separator is set.
class Beispiele : public Lauf, public ::testing::WithParamInterface<std::tuple<Beispiel, char>> {};

TEST_P(Beispiele, PupilTypingTheExpectedTextsIsRightAndSolutionShowsThem) {
  const auto& [beispiel, trenner] = GetParam();
  // Set before opening, so the task and every text already use this separator.
  setDezimaltrenner(QChar(trenner));
  oeffne();
  neueAufgabe(beispiel.aufgabe);
  EXPECT_EQ(Form11->Edit1->text(), mitTrenner(beispiel.term));

  // Typing exactly the expected texts must bring both verdicts right.
  pruefe(mitTrenner(beispiel.form1), mitTrenner(beispiel.endergebnis));
  EXPECT_EQ(Form11->Edit2->text(), mitTrenner(beispiel.form1)) << "typed as given";
  EXPECT_EQ(Form11->Label4->caption(), zwischenRichtig);
  EXPECT_EQ(Form11->Label5->caption(), endeRichtig);

  // The fields are cleared directly, leaving the verdicts in place, so the solution is seen to
  // fill the fields without touching the labels.
  Form11->Edit2->clear();
  Form11->Edit3->clear();
  klicke(Form11->Button1);
  EXPECT_EQ(Form11->Edit2->text(), mitTrenner(beispiel.form1));
  EXPECT_EQ(Form11->Edit3->text(), mitTrenner(beispiel.endergebnis));
  EXPECT_EQ(Form11->Label4->caption(), zwischenRichtig) << "the solution leaves the labels";
  EXPECT_EQ(Form11->Label5->caption(), endeRichtig);
  EXPECT_TRUE(seams::shownErrors().isEmpty());
}

// Each row holds tenths in Zehntel order. Largest multiplies 4,9 by 4,9 into 24,01 and 4,9 by -5
// into -24,5. Zero and ZeroLast show that zero products stay written out, as in 0·a·b, and that a
// zero term is joined with a plus.
const Beispiel beispiele[] = {
    {"Worked",
     {20, -15, 32, -40, 5, 12},
     "2·a·((-1,5)·b+3,2)+((-4)+0,5·a)·1,2·b",
     "2·a·(-1,5)·b+2·a·3,2+(-4)·1,2·b+0,5·a·1,2·b",
     "-3·a·b+6,4·a-4,8·b+0,6·a·b"},
    {"AllNegative",
     {20, -15, -32, -40, -5, 12},
     "2·a·((-1,5)·b+(-3,2))+((-4)+(-0,5)·a)·1,2·b",
     "2·a·(-1,5)·b+2·a·(-3,2)+(-4)·1,2·b+(-0,5)·a·1,2·b",
     "-3·a·b-6,4·a-4,8·b-0,6·a·b"},
    {"Largest",
     {49, 49, -50, 1, 49, -1},
     "4,9·a·(4,9·b+(-5))+(0,1+4,9·a)·(-0,1)·b",
     "4,9·a·4,9·b+4,9·a·(-5)+0,1·(-0,1)·b+4,9·a·(-0,1)·b",
     "24,01·a·b-24,5·a-0,01·b-0,49·a·b"},
    {"Zero",
     {0, -15, 32, -40, 0, 12},
     "0·a·((-1,5)·b+3,2)+((-4)+0·a)·1,2·b",
     "0·a·(-1,5)·b+0·a·3,2+(-4)·1,2·b+0·a·1,2·b",
     "0·a·b+0·a-4,8·b+0·a·b"},
    {"ZeroLast",
     {-50, 0, 0, 0, -50, 0},
     "(-5)·a·(0·b+0)+(0+(-5)·a)·0·b",
     "(-5)·a·0·b+(-5)·a·0+0·0·b+(-5)·a·0·b",
     "0·a·b+0·a+0·b+0·a·b"},
};

// Test names join the example's name with Komma or Punkt, as in WorkedPunkt.
INSTANTIATE_TEST_SUITE_P(Terme, Beispiele,
                         ::testing::Combine(::testing::ValuesIn(beispiele),
                                            ::testing::Values(',', '.')),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == ',' ? "Komma" : "Punkt");
                         });

class Pruefen : public Termfenster {
 protected:
  // Every test here starts from the worked task on the comma separator.
  void SetUp() override {
    Termfenster::SetUp();
    setDezimaltrenner(QChar(','));
    neueAufgabe({20, -15, 32, -40, 5, 12});
  }
  // form1 multiplies out each bracket and keeps the factors in the order of the term.
  const QString form1 = QStringLiteral("2·a·(-1,5)·b+2·a·3,2+(-4)·1,2·b+0,5·a·1,2·b");
  const QString ende = QStringLiteral("-3·a·b+6,4·a-4,8·b+0,6·a·b");
};

TEST_F(Pruefen, FormTwoIsRightToo) {
  // Form 2 writes the second half's factor 1,2·b in front: 1,2·b·(-4) and 1,2·b·0,5·a.
  pruefe(QStringLiteral("2·a·(-1,5)·b+2·a·3,2+1,2·b·(-4)+1,2·b·0,5·a"), ende);
  EXPECT_EQ(Form11->Label4->caption(), zwischenRichtig);
  EXPECT_EQ(Form11->Label5->caption(), endeRichtig);
}

TEST_F(Pruefen, EveryOtherSpellingIsWrong) {
  // Only forms 1 and 2 written exactly count. Spaces, a point separator on a comma system,
  // reordered summands, unbracketed negatives, capital letters and a trailing space are all judged
  // wrong.
  const std::vector<QString> zwischen = {
      "(-1,5)·b·2·a+2·a·3,2+(-4)·1,2·b+0,5·a·1,2·b",  // first product reversed
      "2·a·(-1,5)·b+2·a·3,2+1,2·b·(-4)+0,5·a·1,2·b",  // forms 1 and 2 mixed
      "2·a·(-1,5)·b + 2·a·3,2+(-4)·1,2·b+0,5·a·1,2·b",
      "2·a·(-1,5)·b+2·a·3,2+(-4)·1,2·b+0,5·a·1,2·bx",  // an x after the last factor
      "2·a·(-1,5)·b+2·a·3,2+(-4)·1,2·b+0,5·a·1,2·b*",
      "2·a·(-1,5)·b+2·a·3,2+(-4)·1,2·b+0,5·a·1,2·X·b",
      "2·a·-1,5·b+2·a·3,2+(-4)·1,2·b+0,5·a·1,2·b",
      "2·a·(-1.5)·b+2·a·3.2+(-4)·1.2·b+0.5·a·1.2·b",
      "2·a·3,2+2·a·(-1,5)·b+(-4)·1,2·b+0,5·a·1,2·b",
      "2·A·(-1,5)·B+2·A·3,2+(-4)·1,2·B+0,5·A·1,2·B",
      "2·a·(-1,5)·b+2·a·3,2+(-4)·1,2·b+0,5·a·1,2·b ",
  };
  for (const QString& text : zwischen) {
    // The caption is cleared before each check, so a verdict left over from the previous text
    // cannot make the check pass.
    Form11->Label4->setCaption(QString());
    pruefe(text, ende);
    EXPECT_EQ(Form11->Label4->caption(), zwischenFalsch) << text.toStdString();
  }
  const std::vector<QString> endergebnisse = {
      "-3·a·b+6,4·a+-4,8·b+0,6·a·b", "-2,4·a·b+6,4·a-4,8·b",      "-3·a·b+6,4·a-4,8·b+0,60·a·b",
      "-3ab+6,4a-4,8b+0,6ab",        "6,4·a-3·a·b-4,8·b+0,6·a·b", "-3·a·b+6.4·a-4.8·b+0.6·a·b",
  };
  for (const QString& text : endergebnisse) {
    Form11->Label5->setCaption(QString());
    pruefe(form1, text);
    EXPECT_EQ(Form11->Label5->caption(), endeFalsch) << text.toStdString();
  }
}

// Keyboards without a key for "·": a star, or an x between two factors, stands for it.
TEST_F(Pruefen, StarAndXBetweenFactorsAreRight) {
  // Star, x and dot may be mixed within one answer.
  const std::vector<std::pair<QString, QString>> antworten = {
      {"2*a*(-1,5)*b+2*a*3,2+(-4)*1,2*b+0,5*a*1,2*b", "-3*a*b+6,4*a-4,8*b+0,6*a*b"},
      {"2xax(-1,5)xb+2xax3,2+(-4)x1,2xb+0,5xax1,2xb", "-3xaxb+6,4xa-4,8xb+0,6xaxb"},
      {"2·a*(-1,5)xb+2*a·3,2+(-4)x1,2·b+0,5*a·1,2xb", "-3·axb+6,4*a-4,8·b+0,6xa*b"},
  };
  for (const auto& [zwischen, endergebnis] : antworten) {
    SCOPED_TRACE(zwischen.toStdString());
    Form11->Label4->setCaption(QString());
    Form11->Label5->setCaption(QString());
    pruefe(zwischen, endergebnis);
    EXPECT_EQ(Form11->Label4->caption(), zwischenRichtig);
    EXPECT_EQ(Form11->Label5->caption(), endeRichtig);
    EXPECT_EQ(Form11->Edit2->text(), zwischen) << "the field keeps what the pupil typed";
  }
}

TEST(TermHilfen, MalpunkteTurnsStarAndXBetweenFactorsIntoTheDot) {
  // An x becomes a dot only between two factors and only in lower case. With nothing before or
  // after it, before a plus, between spaces, as a capital or doubled, it stays. A star always
  // becomes a dot, even in **.
  const std::vector<std::pair<QString, QString>> faelle = {
      {"2*a", "2·a"},
      {"2xa", "2·a"},
      {"ax(-1,5)", "a·(-1,5)"},
      {"(-4)x1,2", "(-4)·1,2"},
      {"axb", "a·b"},
      {"bx3", "b·3"},
      {"xa", "xa"},
      {"ax", "ax"},
      {"2x+a", "2x+a"},
      {"2 x a", "2 x a"},
      {"2Xa", "2Xa"},
      {"2xxa", "2xxa"},
      {"**", "··"},
      {"2x3xa", "2·3·a"},
      {QString(), QString()},
  };
  for (const auto& [text, erwartet] : faelle)
    EXPECT_EQ(TForm11::malpunkte(text), erwartet) << text.toStdString();
}

// Alt 250 only where it types the dot: on Windows, whatever the layout; AltGr + comma on a
// German layout of X11 or Wayland, not the Swiss one; elsewhere no second hint.
TEST(TermHilfen, TheKeyboardHintFollowsTheKeyboardAtHand) {
  const QString altgr =
      QStringLiteral("Auf der deutschen Tastatur auch: AltGr gedrückt halten und Komma drücken");
  const QString alt250 = QStringLiteral(
      "Unter Windows auch: Alt gedrückt halten, 250 im Ziffernblock tippen, Alt loslassen");
  struct Fall {
    QLocale tastatur;
    const char* system;
    QString hinweis;
  };
  // The locale stands for the keyboard layout and the string for the kernel type. The Austrian
  // layout counts as German, the Swiss one does not, and darwin gets no hint.
  const std::vector<Fall> faelle = {
      {QLocale(QLocale::German, QLocale::Germany), "linux", altgr},
      {QLocale(QLocale::German, QLocale::Austria), "linux", altgr},
      {QLocale(QLocale::German, QLocale::Germany), "freebsd", altgr},
      {QLocale(QLocale::German, QLocale::Switzerland), "linux", QString()},
      {QLocale(QLocale::English, QLocale::UnitedStates), "linux", QString()},
      {QLocale(QLocale::German, QLocale::Germany), "winnt", alt250},
      {QLocale(QLocale::English, QLocale::UnitedStates), "winnt", alt250},
      {QLocale(QLocale::German, QLocale::Germany), "darwin", QString()},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.tastatur.name().toStdString() + " " + fall.system);
    EXPECT_EQ(TForm11::tastaturhinweis(fall.tastatur, QString::fromLatin1(fall.system)),
              fall.hinweis);
  }
  EXPECT_FALSE(hinweis1.contains(QStringLiteral("250")))
      << "the first line holds on every keyboard";
}

// The buttons put the dot at the caret and leave the focus in the field.
TEST_F(Pruefen, DotButtonsWriteIntoTheirFieldAtTheCaret) {
  tippe(Form11->Edit2, QStringLiteral("2a"));
  // The caret sits after the 2, so the dot lands between 2 and a.
  Form11->Edit2->setCursorPosition(1);
  klicke(Form11->Button5);
  // The focus is still in Edit2, so the x typed next follows the dot.
  QTest::keyClicks(Form11->focusWidget(), QStringLiteral("x"));
  EXPECT_EQ(Form11->Edit2->text(), QStringLiteral("2·xa"));
  tippe(Form11->Edit3, QStringLiteral("3"));
  klicke(Form11->Button6);
  EXPECT_EQ(Form11->focusWidget(), Form11->Edit3);
  EXPECT_EQ(Form11->Edit3->text(), QStringLiteral("3·"));
  EXPECT_EQ(Form11->Edit2->text(), QStringLiteral("2·xa"));
  // NoFocus keeps a click on the button from taking the focus away from the field.
  EXPECT_EQ(Form11->Button5->focusPolicy(), Qt::NoFocus);
}

TEST_F(Pruefen, EmptyFieldLeavesItsLabel) {
  // With both fields empty, both labels keep their hints.
  klicke(Form11->Button4);
  EXPECT_EQ(Form11->Label4->caption(), hinweis1);
  EXPECT_EQ(Form11->Label5->caption(), hinweis2());

  pruefe(QString(), ende);
  EXPECT_EQ(Form11->Label4->caption(), hinweis1);
  EXPECT_EQ(Form11->Label5->caption(), endeRichtig);

  // The empty final field leaves endeRichtig from the previous check in place.
  pruefe(QStringLiteral("falsch"), QString());
  EXPECT_EQ(Form11->Label4->caption(), zwischenFalsch);
  EXPECT_EQ(Form11->Label5->caption(), endeRichtig);
}

// The window poses its first task as it opens, so this is the window not yet shown.
TEST_F(Lauf, TermsBeforeTheFirstTaskCheckAndSolutionDoNothing) {
  // setText and click are used instead of tippe and klicke, because klicke asserts that the button
  // is shown.
  Form11->Edit2->setText(QStringLiteral("2·a"));
  Form11->Edit3->setText(QStringLiteral("3·b"));
  Form11->Button4->click();
  Form11->Button1->click();
  EXPECT_EQ(Form11->Edit2->text(), QStringLiteral("2·a"));
  EXPECT_EQ(Form11->Edit3->text(), QStringLiteral("3·b"));
  EXPECT_EQ(Form11->Label4->caption(), hinweis1);
  EXPECT_EQ(Form11->Label5->caption(), hinweis2());
  EXPECT_TRUE(seams::shownErrors().isEmpty());
  EXPECT_TRUE(seams::shownMessages().empty());
  // No draws at all, because no task was posed.
  EXPECT_TRUE(seams::zufallsanfragen().empty());
}

// The menu command empties the term and the answers; the window opens with a new task,
// its hints, and the solution of that task.
TEST_F(Pruefen, ReopeningPosesANewTaskWithItsHints) {
  // A wrong check comes first, so the hints are seen to return.
  pruefe(QStringLiteral("x"), QStringLiteral("x"));
  klicke(Form11->CancelBtn);
  // Scripted before reopening, since opening poses the task.
  zieheAufgabe({10, 10, 10, 10, 10, 10});
  oeffne();
  EXPECT_TRUE(Form11->isVisible());
  // Tenths of 10 give 1 throughout.
  EXPECT_EQ(Form11->Edit1->text(), QStringLiteral("1·a·(1·b+1)+(1+1·a)·1·b"));
  EXPECT_EQ(Form11->Edit2->text(), QString());
  EXPECT_EQ(Form11->Edit3->text(), QString());
  EXPECT_EQ(Form11->Label4->caption(), hinweis1);
  EXPECT_EQ(Form11->Label5->caption(), hinweis2());
  klicke(Form11->Button1);
  EXPECT_EQ(Form11->Edit2->text(), QStringLiteral("1·a·1·b+1·a·1+1·1·b+1·a·1·b"));
  EXPECT_EQ(Form11->Edit3->text(), QStringLiteral("1·a·b+1·a+1·b+1·a·b"));
}

}  // namespace
