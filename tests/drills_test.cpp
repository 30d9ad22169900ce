/*
 * Drives the integer/decimal drill window (TBtnBottomDlg) and the fraction drill window
 * (TBtnBottomDlg4) the way a pupil does. A level is confirmed in the settings dialog, and a menu
 * command of Form1 opens a window. ziehe scripts the random draws of the next task, and clicks and
 * typed text go through the shared helpers. Each test then reads the labels, the verdict in
 * Label11 and the shared results table ergebnisse, where gezaehlteZelle finds the single cell a
 * check counted. Cases in one test share the program state, so their order matters: a level or
 * caption left by one case is what the next meets.
 */
#include <QTest>
#include <functional>
#include <set>

#include "common/programmzustand.h"
#include "common/systemformat.h"
#include "common/zufall.h"
#include "drills/Unit2.h"
#include "drills/Unit6.h"
#include "platform/seams.h"
#include "shell/Unit1.h"
#include "shell/Unit3.h"
#include "tests/support/testlauf.h"

namespace {

// The two verdicts Label11 shows after "&Kontrolle"; the tests compare them verbatim.
const QString richtig = QStringLiteral("Das Ergebnis ist richtig");
const QString falsch = QStringLiteral("Das Ergebnis ist falsch");

// Confirms a level in the settings dialog, as the pupil does with OK.
void stelleEin(int stufeIndex) {
  // Going through the menu and OK, not writing the level directly, also sets nennergrenze: after
  // stelleEin(3) it is 10, after stelleEin(4) it is 100. Index 0 is whole numbers, 1 and 2 are one
  // and two decimals, and 3 and 4 are fractions up to 1/10 and 1/100, as the cases below use them.
  waehle(Form1->Schwierigkeitsgrad1);
  BtnBottomDlg1->RadioGroup1->setItemIndex(stufeIndex);
  klicke(BtnBottomDlg1->OKBtn);
}

// A fraction level without its bound: a state the settings dialog never leaves, which
// the fraction drill still meets with the easier bound.
void nurStufe(int stufeIndex) {
  // Writes only the shared level, so nennergrenze keeps whatever it held; the "Grenze 0" case
  // expects it to be still 0 after a new task.
  stufe = stufeIndex;
}

// The only cell that changed since `vorher`, or {-1, -1}.
std::pair<int, int> gezaehlteZelle(const Ergebnistabelle& vorher) {
  // {-1, -1} is also what an unchanged table, or a change in several cells, returns.
  std::pair<int, int> zelle{-1, -1};
  int aenderungen = 0;
  // Ten rows by three columns. The tests read column 0 as right answers and column 1 as wrong
  // ones, and rows 0 to 8 as the kinds of task.
  for (int zeile = 0; zeile < 10; ++zeile)
    for (int spalte = 0; spalte < 3; ++spalte) {
      const int32_t differenz =
          ergebnisse[size_t(zeile)][size_t(spalte)] - vorher[size_t(zeile)][size_t(spalte)];
      if (differenz != 0) {
        // A rise of exactly one weighs 1 and any other change weighs 2, so only a single cell that
        // rose by one gives a sum of 1. Example: one cell +1 and another −1 sum to 3, and one cell
        // +2 sums to 2; both return {-1, -1}.
        aenderungen += differenz == 1 ? 1 : 2;
        zelle = {zeile, spalte};
      }
    }
  return aenderungen == 1 ? zelle : std::pair<int, int>{-1, -1};
}

// The total over every cell; a test that expects one count in all uses it to show that no other
// cell moved.
int summe(const Ergebnistabelle& tabelle) {
  int gesamt = 0;
  for (const auto& zeile : tabelle)
    for (int32_t wert : zeile) gesamt += wert;
  return gesamt;
}

// The focusable controls in tab order, starting from the first one.
QStringList tabfolge(QWidget* erstes) {
  QStringList namen;
  QWidget* w = erstes;
  // A do-while, so the start widget itself is checked before the walk; Qt's focus chain is a ring,
  // so the loop ends when it comes back to erstes. Only widgets that take Tab focus and are
  // visible inside their window are named, in the order Tab reaches them.
  do {
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(w->window())) namen << w->objectName();
    w = w->nextInFocusChain();
  } while (w != erstes);
  return namen;
}

// One designed control: its object name, its rectangle, its expected text ({} for empty), its font
// family, its pixel size and its boldness.
struct Steuerelement {
  const char* name;
  QRect bounds;
  QString caption;
  const char* schrift;
  int pixel;
  bool fett;
};

// Labels size themselves to their text, so only their corner is fixed.
void pruefeSteuerelemente(Form* fenster, const std::vector<Steuerelement>& tabelle) {
  for (const auto& soll : tabelle) {
    SCOPED_TRACE(soll.name);
    // Looked up by object name among all the window's descendants; a missing control fails the
    // ASSERT, which returns from this function and leaves the rest of the table unchecked.
    auto* control = fenster->findChild<QWidget*>(QString::fromLatin1(soll.name));
    ASSERT_NE(control, nullptr);
    if (auto* label = qobject_cast<QLabel*>(control)) {
      // Labels compare only their corner and text; the width and height in the table are not
      // compared.
      EXPECT_EQ(label->pos(), soll.bounds.topLeft());
      EXPECT_EQ(label->text(), soll.caption);
    } else {
      // Every other control must match the rectangle exactly. Buttons and line edits also compare
      // their text, while a bevel compares only its rectangle and font.
      EXPECT_EQ(control->geometry(), soll.bounds);
      if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        EXPECT_EQ(button->text(), soll.caption);
      }
      if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        EXPECT_EQ(edit->text(), soll.caption);
      }
    }
    EXPECT_EQ(control->font().family(), QString::fromLatin1(soll.schrift));
    EXPECT_EQ(control->font().pixelSize(), soll.pixel);
    EXPECT_EQ(control->font().bold(), soll.fett);
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Integer and decimal drill

// The window opens with its first task: here 5 + 7, drawn from the script.
TEST_F(Lauf, GanzzahlfensterStehtWieEntworfen) {
  // Scripted before the window opens, since the window draws its first task as it opens. The five
  // values are the first sign, the second sign, the operation, then the two numbers: 0, 0, 0 gives
  // a plus between two positive numbers, so Label2 shows 5 and Label5 shows 7.
  ziehe({0, 0, 0, 5, 7});
  waehle(Form1->AddierenundSubtrahieren1);
  TBtnBottomDlg* d = BtnBottomDlg;
  ASSERT_TRUE(d->isVisible());
  EXPECT_EQ(d->caption(), QStringLiteral("Addieren und Subtrahieren"));
  EXPECT_EQ(d->size(), QSize(413, 214));
  EXPECT_EQ(d->font().family(), QStringLiteral("MS Sans Serif"));
  EXPECT_EQ(d->font().pixelSize(), 11);
  EXPECT_TRUE(d->font().bold());

  // Shorthand for the font most controls carry; in this window HelpBtn and CancelBtn expect
  // "System" instead.
  const char* ms = "MS Sans Serif";
  pruefeSteuerelemente(d, {
                              {"Bevel1", {4, 8, 405, 161}, {}, ms, 11, true},
                              {"Label1", {32, 34, 7, 24}, {}, ms, 19, true},
                              {"Label2", {48, 34, 7, 24}, "   5", ms, 19, true},
                              {"Label3", {128, 35, 13, 24}, "+", ms, 19, true},
                              {"Label4", {161, 34, 7, 24}, {}, ms, 19, true},
                              {"Label5", {176, 34, 7, 24}, "   7", ms, 19, true},
                              {"Label6", {264, 35, 13, 24}, "=", ms, 19, true},
                              {"Label7", {16, 34, 8, 24}, "(", ms, 19, true},
                              {"Label8", {112, 34, 8, 24}, ")", ms, 19, true},
                              {"Label9", {152, 34, 8, 24}, "(", ms, 19, true},
                              {"Label10", {248, 34, 8, 24}, ")", ms, 19, true},
                              {"Label11", {64, 104, 7, 24}, {}, ms, 19, true},
                              {"Edit1", {296, 32, 89, 32}, {}, ms, 19, true},
                              {"Button1", {64, 180, 73, 27}, "&Neu", ms, 11, true},
                              {"Button2", {144, 180, 81, 27}, "&Kontrolle", ms, 11, true},
                              {"HelpBtn", {232, 180, 77, 27}, "&Hilfe", "System", 13, true},
                              {"CancelBtn", {317, 179, 92, 27}, "&Abbruch", "System", 11, true},
                          });
  // The focus starts in the answer field, and Tab walks from it through the buttons from left to
  // right.
  EXPECT_EQ(d->focusWidget(), d->Edit1);
  EXPECT_EQ(tabfolge(d->Edit1),
            QStringList({"Edit1", "Button1", "Button2", "HelpBtn", "CancelBtn"}));
}

// One "&Neu" case: how to set the level, which command opens the window, the scripted draws, the
// range of each random request, and the caption and five label texts expected afterwards.
struct Ganzaufgabe {
  const char* name;
  std::function<void()> einstellen;
  QAction* TForm1::*befehl;
  std::vector<int> ziehungen;
  std::vector<int> anfragen;
  QString caption, label1, label2, label3, label4, label5;
};

// Draw order and ranges per mode, and the texts the labels show. The cases run one after
// the other in one run, so "Addieren" after "Division" also shows the caption coming back.
TEST_F(Lauf, NeueAufgabeZiehtInFesterReihenfolgeUndSchreibtDieLabels) {
  const QString addsub = QStringLiteral("Addieren und Subtrahieren");
  const QString mul = QStringLiteral("Multiplizieren");
  const QString div = QStringLiteral("Division");
  // Read each case like "ganz Division": draws 19 and 18 under requests R(20) and R(19) give the
  // divisor 18 + 1 = 19 and the dividend 19 × 19 = 361, so the task is 361 : 19. The decimal
  // levels draw in tenths or hundredths: at one decimal, 199 and 198 give 19.9 and 19.9, and the
  // dividend becomes 396.01.
  const std::vector<Ganzaufgabe> faelle = {
      {"ganz +",
       [] {},
       &TForm1::AddierenundSubtrahieren1,
       {1, 0, 1, 42, 7},
       {2, 2, 2, 100, 100},
       addsub,
       "-",
       "  42",
       "-",
       "",
       "   7"},
      {"ganz *",
       [] {},
       &TForm1::Multiplizieren1,
       {0, 1, 0, 19, 0},
       {2, 2, 2, 20, 20},
       mul,
       "",
       "  19",
       "*",
       "-",
       "   0"},
      // The divisor is never 0: R(19) + 1.
      {"ganz Division",
       [] {},
       &TForm1::Division1,
       {0, 0, 1, 19, 18},
       {2, 2, 2, 20, 19},
       div,
       "",
       " 361",
       ":",
       "",
       "  19"},
      {"ganz Division kleinster Teiler",
       [] {},
       &TForm1::Division1,
       {0, 1, 0, 0, 0},
       {2, 2, 2, 20, 19},
       div,
       "",
       "   0",
       ":",
       "-",
       "   1"},
      {"ganz + nach Division",
       [] {},
       &TForm1::AddierenundSubtrahieren1,
       {0, 0, 0, 99, 0},
       {2, 2, 2, 100, 100},
       addsub,
       "",
       "  99",
       "+",
       "",
       "   0"},
      {"1 Stelle +",
       [] { stelleEin(1); },
       &TForm1::AddierenundSubtrahieren1,
       {0, 0, 0, 999, 75},
       {2, 2, 2, 1000, 1000},
       addsub,
       "",
       " 99.9",
       "+",
       "",
       "  7.5"},
      {"1 Stelle *",
       [] { stelleEin(1); },
       &TForm1::Multiplizieren1,
       {0, 0, 0, 199, 0},
       {2, 2, 2, 200, 200},
       mul,
       "",
       " 19.9",
       "*",
       "",
       "  0.0"},
      // The dividend shows every decimal it has, none after the divisor's beyond that.
      {"1 Stelle Division",
       [] { stelleEin(1); },
       &TForm1::Division1,
       {0, 0, 0, 199, 198},
       {2, 2, 2, 200, 199},
       div,
       "",
       "396.01",
       ":",
       "",
       " 19.9"},
      {"1 Stelle Division ohne Nullen",
       [] { stelleEin(1); },
       &TForm1::Division1,
       {0, 0, 0, 15, 19},
       {2, 2, 2, 200, 199},
       div,
       "",
       " 3.0",
       ":",
       "",
       "  2.0"},
      {"2 Stellen +",
       [] { stelleEin(2); },
       &TForm1::AddierenundSubtrahieren1,
       {0, 1, 1, 4225, 9999},
       {2, 2, 2, 10000, 10000},
       addsub,
       "",
       "42.25",
       "-",
       "-",
       "99.99"},
      {"2 Stellen *",
       [] { stelleEin(2); },
       &TForm1::Multiplizieren1,
       {0, 0, 0, 1999, 5},
       {2, 2, 2, 2000, 2000},
       mul,
       "",
       "19.99",
       "*",
       "",
       " 0.05"},
      {"2 Stellen Division",
       [] { stelleEin(2); },
       &TForm1::Division1,
       {0, 0, 0, 1999, 1998},
       {2, 2, 2, 2000, 1999},
       div,
       "",
       "399.6001",
       ":",
       "",
       "19.99"},
      {"2 Stellen Division, 0.05 mal 1.25",
       [] { stelleEin(2); },
       &TForm1::Division1,
       {0, 0, 0, 5, 124},
       {2, 2, 2, 2000, 1999},
       div,
       "",
       "0.0625",
       ":",
       "",
       " 1.25"},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // The level is set anew for each case, so cases at different levels can follow each other.
    fall.einstellen();
    waehle(Form1->*fall.befehl);
    TBtnBottomDlg* d = BtnBottomDlg;
    ASSERT_TRUE(d->isVisible());
    // Text and a stale verdict are put in first, so the checks after "&Neu" prove that both are
    // cleared.
    tippe(d->Edit1, QStringLiteral("12"));
    d->Label11->setCaption(QStringLiteral("alt"));
    // Resets the draw counters after the window has opened, so zufallsstarts and zufallsanfragen
    // count only the "&Neu" click below.
    seams::zufallZuruecksetzen();
    ziehe(fall.ziehungen);

    klicke(d->Button1);

    // One seeding for the task. The requests come in the order sign, sign, operation, first
    // number, second number: R(2) three times, then the two number ranges of the level, such as
    // R(100) for whole sums and R(20) for whole products.
    EXPECT_EQ(seams::zufallsstarts(), 1);
    EXPECT_EQ(seams::zufallsanfragen(), fall.anfragen);
    EXPECT_EQ(d->caption(), fall.caption);
    EXPECT_EQ(d->Label1->caption(), fall.label1);
    EXPECT_EQ(d->Label2->caption(), fall.label2);
    EXPECT_EQ(d->Label3->caption(), fall.label3);
    EXPECT_EQ(d->Label4->caption(), fall.label4);
    EXPECT_EQ(d->Label5->caption(), fall.label5);
    EXPECT_EQ(d->Label11->caption(), QString());
    EXPECT_EQ(d->Edit1->text(), QString());
    // The brackets around both numbers stay, whatever sign was drawn.
    EXPECT_EQ(d->Label7->caption(), QStringLiteral("("));
    EXPECT_EQ(d->Label10->caption(), QStringLiteral(")"));
    klicke(d->CancelBtn);
  }
}

// One "&Kontrolle" case: level, command, draws, the typed answer, the expected verdict and the row
// of ergebnisse it must count in.
struct Ganzantwort {
  const char* name;
  std::function<void()> einstellen;
  QAction* TForm1::*befehl;
  std::vector<int> ziehungen;
  QString antwort;
  bool richtig;
  int zeile;
};

// Answers typed like a pupil, judged and counted; the comma is turned into a point
// whatever the system's separator is.
TEST_F(Lauf, KontrolleUrteiltUndZaehltInDieZeileDerRechenart) {
  auto ganz = [] { stelleEin(0); };
  auto eineStelle = [] { stelleEin(1); };
  auto zweiStellen = [] { stelleEin(2); };
  const auto add = &TForm1::AddierenundSubtrahieren1;
  const auto mal = &TForm1::Multiplizieren1;
  const auto div = &TForm1::Division1;
  // Rows by case: whole addition 0, whole subtraction 1, whole multiplication and division 2,
  // one-decimal addition 3, one-decimal subtraction 4, and decimal multiplication and division 5.
  // Example "ganz -": 3 − (−8) = 11 counts right in row 1.
  const std::vector<int> plus35 = {0, 0, 0, 30, 5};      // 30 + 5
  const std::vector<int> minus35 = {1, 0, 0, 50, 15};    // (-5.0) + 1.5
  const std::vector<int> nullNegativ = {1, 0, 0, 0, 5};  // (-0) + 5
  // The cases pin down parsing as it stands. "3.5 " with a trailing blank is read as 35 and is
  // right for 30 + 5, while "3.5" without the blank is wrong; "35,0" and "-3,50" are right. "ganz
  // * falsch" draws −19 × 19, so 361 is wrong there.
  const std::vector<Ganzantwort> faelle = {
      {"35", ganz, add, plus35, "35", true, 0},
      {"35,0", ganz, add, plus35, "35,0", true, 0},
      {"3.5 blank liest 35", ganz, add, plus35, "3.5 ", true, 0},
      {"3.5", ganz, add, plus35, "3.5", false, 0},
      {"leer", ganz, add, plus35, "", false, 0},
      {"-0 zaehlt als 0", ganz, add, nullNegativ, "5", true, 0},
      {"ganz -", ganz, add, {0, 1, 1, 3, 8}, "11", true, 1},
      {"ganz *", ganz, mal, {1, 1, 0, 19, 19}, "361", true, 2},
      {"ganz * falsch", ganz, mal, {1, 0, 0, 19, 19}, "361", false, 2},
      {"-3,5", eineStelle, add, minus35, "-3,5", true, 3},
      {"-3.5", eineStelle, add, minus35, "-3.5", true, 3},
      {"-3,50", eineStelle, add, minus35, "-3,50", true, 3},
      {"3,5", eineStelle, add, minus35, "3,5", false, 3},
      {"-3.5 blank liest 35", eineStelle, add, minus35, "-3.5 ", false, 3},
      {"dezimal -", eineStelle, add, {1, 1, 1, 12, 34}, "2,2", true, 4},
      {"dezimal *", zweiStellen, mal, {0, 1, 0, 1999, 1001}, "-200,0999", true, 5},
      {"dezimal * knapp daneben", zweiStellen, mal, {0, 1, 0, 1999, 1001}, "-200,1", false, 5},
      // Divisions ask for the quotient and count with the multiplications.
      {"Division", zweiStellen, div, {0, 0, 0, 1999, 1998}, "19,99", true, 5},
      {"Division mal statt geteilt", zweiStellen, div, {0, 0, 0, 1999, 1998}, "7988,004", false, 5},
      {"Division eine Stelle", eineStelle, div, {1, 1, 0, 15, 24}, "1,5", true, 5},
      {"Division null", eineStelle, div, {1, 0, 0, 0, 4}, "0", true, 5},
      {"Division ganz", ganz, div, {0, 1, 0, 7, 2}, "-7", true, 2},
      {"Division ganz Produkt", ganz, div, {0, 1, 0, 7, 2}, "-63", false, 2},
  };
  // Every case runs once with a comma and once with a point as the system separator, and expects
  // the same verdict both times.
  for (QChar trenner : {QLatin1Char(','), QLatin1Char('.')}) {
    setDezimaltrenner(trenner);
    for (const auto& fall : faelle) {
      SCOPED_TRACE(std::string(fall.name) + " mit Trenner " + char(trenner.unicode()));
      fall.einstellen();
      waehle(Form1->*fall.befehl);
      TBtnBottomDlg* d = BtnBottomDlg;
      ziehe(fall.ziehungen);
      klicke(d->Button1);
      tippe(d->Edit1, fall.antwort);
      // Snapshot taken after the task is posed and the answer typed, so gezaehlteZelle sees only
      // what this click counted.
      const Ergebnistabelle vorher = ergebnisse;

      klicke(d->Button2);

      EXPECT_EQ(d->Label11->caption(), fall.richtig ? richtig : falsch);
      // Right answers count in column 0 and wrong ones in column 1 of the case's row.
      EXPECT_EQ(gezaehlteZelle(vorher), std::make_pair(fall.zeile, fall.richtig ? 0 : 1));
      klicke(d->CancelBtn);
    }
  }
}

// The draws 6 and 4 (R(19) gives 3) make the dividend 24: ( -24 ) : ( 4 ) = -6.
TEST_F(Lauf, DivisionMitSechsUndVierFragtNach24Durch4) {
  waehle(Form1->Division1);
  TBtnBottomDlg* d = BtnBottomDlg;
  // 1, 0, 0 makes the dividend negative and the divisor positive; Label3 shows ":" here whatever
  // the third draw is.
  ziehe({1, 0, 0, 6, 3});
  klicke(d->Button1);
  EXPECT_EQ(d->caption(), QStringLiteral("Division"));
  EXPECT_EQ(d->Label1->caption(), QStringLiteral("-"));
  EXPECT_EQ(d->Label2->caption(), QStringLiteral("  24"));
  EXPECT_EQ(d->Label3->caption(), QStringLiteral(":"));
  EXPECT_EQ(d->Label4->caption(), QString());
  EXPECT_EQ(d->Label5->caption(), QStringLiteral("   4"));

  // −96 is the product −24 × 4 and is judged wrong. The later right answer changes only the
  // verdict, so the one count stays in row 2, column 1.
  tippe(d->Edit1, QStringLiteral("-96"));
  klicke(d->Button2);
  EXPECT_EQ(d->Label11->caption(), falsch);
  tippe(d->Edit1, QStringLiteral("-6"));
  klicke(d->Button2);
  EXPECT_EQ(d->Label11->caption(), richtig);
  // The task's first verdict is the one that counts.
  EXPECT_EQ(ergebnisse[2][1], 1);
  EXPECT_EQ(summe(ergebnisse), 1);
}

// A dividend with four decimals pushes the rest of the line and the window's edge to the
// right; the other modes keep the window as designed.
TEST_F(Lauf, DerDividendStehtGanzVorSeinerKlammer) {
  TBtnBottomDlg* d = BtnBottomDlg;
  // Each level uses its largest draws: 19 and 18 under R(20), 199 and 198 under R(200), and 1999
  // and 1998 under R(2000). They give the largest dividends the levels can draw: 361, 396.01 and
  // 399.6001.
  for (int stellen : {0, 1, 2}) {
    SCOPED_TRACE(stellen);
    stelleEin(stellen);
    waehle(Form1->Division1);
    ziehe({1, 1, 0,
           stellen == 0   ? 19
           : stellen == 1 ? 199
                          : 1999,
           stellen == 0   ? 18
           : stellen == 1 ? 198
                          : 1998});
    klicke(d->Button1);
    // The dividend ends before its closing bracket, that bracket stands before ":", the divisor
    // ends before its own bracket, and the answer field stays inside the bevel, which in turn
    // stays inside the window.
    EXPECT_LE(d->Label2->geometry().right(), d->Label8->x()) << d->Label2->caption().toStdString();
    EXPECT_LT(d->Label8->x(), d->Label3->x());
    EXPECT_LE(d->Label5->geometry().right(), d->Label10->x());
    EXPECT_LE(d->Edit1->geometry().right(), d->Bevel1->geometry().right());
    EXPECT_LT(d->Bevel1->geometry().right(), d->width());
    klicke(d->CancelBtn);
  }
  // Still at the two-decimal level, a multiplication puts Edit1 and the window size back to their
  // designed values.
  waehle(Form1->Multiplizieren1);
  EXPECT_EQ(d->Edit1->geometry(), QRect(296, 32, 89, 32));
  EXPECT_EQ(d->size(), QSize(413, 214));
}

// Checking the same task again shows the verdict and counts nothing more, until "&Neu".
TEST_F(Lauf, NurDieErsteKontrolleEinerAufgabeZaehlt) {
  waehle(Form1->AddierenundSubtrahieren1);
  TBtnBottomDlg* d = BtnBottomDlg;
  // The third draw 1 makes the operation a subtraction, so the right answer is 6.
  ziehe({0, 0, 1, 10, 4});  // 10 - 4
  klicke(d->Button1);
  tippe(d->Edit1, QStringLiteral("5"));
  // Three checks of the wrong answer 5 count only once, in row 1, column 1.
  for (int i = 0; i < 3; ++i) klicke(d->Button2);
  EXPECT_EQ(ergebnisse[1][1], 1);
  tippe(d->Edit1, QStringLiteral("6"));
  klicke(d->Button2);
  EXPECT_EQ(d->Label11->caption(), richtig);
  EXPECT_EQ(summe(ergebnisse), 1);
  // A new task from "&Neu" counts again: this time the right 6 lands in column 0.
  ziehe({0, 0, 1, 10, 4});
  klicke(d->Button1);
  tippe(d->Edit1, QStringLiteral("6"));
  klicke(d->Button2);
  EXPECT_EQ(ergebnisse[1][0], 1);
  EXPECT_EQ(summe(ergebnisse), 2);
}

// The drill command empties the window of the last task and the window poses a new one
// for the command as it opens.
TEST_F(Lauf, DerDrillbefehlLeertDasFensterUndStelltEineNeueAufgabe) {
  waehle(Form1->AddierenundSubtrahieren1);
  TBtnBottomDlg* d = BtnBottomDlg;
  // 3 + 4 answered with 7 counts right in row 0 before the window closes.
  ziehe({0, 0, 0, 3, 4});
  klicke(d->Button1);
  tippe(d->Edit1, QStringLiteral("7"));
  klicke(d->Button2);
  klicke(d->CancelBtn);

  // Scripted before the command, since the window draws its task as it opens. 7 is wrong for −24 :
  // 4 and is counted in row 2.
  ziehe({1, 0, 0, 6, 3});  // -24 : 4
  waehle(Form1->Division1);
  EXPECT_EQ(d->caption(), QStringLiteral("Division"));
  EXPECT_EQ(d->Label1->caption(), QStringLiteral("-"));
  EXPECT_EQ(d->Label2->caption(), QStringLiteral("  24"));
  EXPECT_EQ(d->Label3->caption(), QStringLiteral(":"));
  EXPECT_EQ(d->Label5->caption(), QStringLiteral("   4"));
  EXPECT_EQ(d->Label11->caption(), QString());
  EXPECT_EQ(d->Edit1->text(), QString());

  tippe(d->Edit1, QStringLiteral("7"));
  klicke(d->Button2);
  EXPECT_EQ(d->Label11->caption(), falsch);
  EXPECT_EQ(ergebnisse[0][0], 1);
  EXPECT_EQ(ergebnisse[2][1], 1);
}

// Both drill windows close with "&Abbruch" and with Escape from an answer field; "Hilfe"
// leaves them open beside the help. Neither counts anything.
TEST_F(Lauf, AbbruchUndEscapeSchliessenDieDrillfensterHilfeLaesstSieOffen) {
  // Both windows open from the same addition command: level 0 brings the integer window and level
  // 3 the fraction window, whose Escape is pressed in Edit2.
  const struct {
    int auswahl;
    Form* fenster;
    BitBtn* abbruch;
    BitBtn* hilfe;
    Edit* feld;
  } faelle[] = {
      {0, BtnBottomDlg, BtnBottomDlg->CancelBtn, BtnBottomDlg->HelpBtn, BtnBottomDlg->Edit1},
      {3, BtnBottomDlg4, BtnBottomDlg4->CancelBtn, BtnBottomDlg4->HelpBtn, BtnBottomDlg4->Edit2},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.fenster->objectName().toStdString());
    stelleEin(fall.auswahl);
    waehle(Form1->AddierenundSubtrahieren1);
    ASSERT_TRUE(fall.fenster->isVisible());
    // Help keeps the drill window visible; Cancel hides it and sets modalResult to mrCancel.
    klicke(fall.hilfe);
    EXPECT_TRUE(fall.fenster->isVisible());
    klicke(fall.abbruch);
    EXPECT_FALSE(fall.fenster->isVisible());
    EXPECT_EQ(fall.fenster->modalResult(), mrCancel);

    waehle(Form1->AddierenundSubtrahieren1);
    ASSERT_TRUE(fall.fenster->isVisible());
    QTest::keyClick(fall.feld, Qt::Key_Escape);
    EXPECT_FALSE(fall.fenster->isVisible());
    EXPECT_EQ(fall.fenster->modalResult(), mrCancel);
  }
  // Across all four closings, nothing is counted and no message is shown.
  EXPECT_EQ(summe(ergebnisse), 0);
  EXPECT_TRUE(seams::shownMessages().empty());
}

// Only the last comma becomes a point, so "1,2,3" gives "1,2.3". Points and text without a comma
// stay as they are, and a lone "," becomes ".".
TEST(Kommazupunkt, NurDasLetzteKommaWirdZumPunkt) {
  const std::vector<std::pair<QString, QString>> faelle = {
      {"1,5", "1.5"}, {"-3,5", "-3.5"}, {"1,2,3", "1,2.3"}, {"3.5", "3.5"},
      {",", "."},     {"", ""},         {"12,", "12."},     {"1.5,", "1.5."},
  };
  for (const auto& [text, erwartet] : faelle)
    EXPECT_EQ(kommazupunkt(text), erwartet) << text.toStdString();
}

// ---------------------------------------------------------------------------------------
// Fraction drill

// The window opens with its first task: here 1 2/5 + 3/7, drawn from the script.
TEST_F(Lauf, BruchfensterStehtWieEntworfen) {
  // Level 3 makes the addition command open the fraction window instead of the integer one. The
  // nine draws are both whole parts, both signs, the operation, both denominators, then both
  // numerators. Here that means wholes 1 and 0, both positive, a plus, denominators 4 + 1 = 5 and
  // 6 + 1 = 7, and numerators 1 + 1 = 2 and 2 + 1 = 3.
  stelleEin(3);
  ziehe({1, 0, 0, 0, 0, 4, 6, 1, 2});
  waehle(Form1->AddierenundSubtrahieren1);
  TBtnBottomDlg4* d = BtnBottomDlg4;
  ASSERT_TRUE(d->isVisible());
  EXPECT_FALSE(BtnBottomDlg->isVisible());
  EXPECT_EQ(d->caption(), QStringLiteral("Addieren und Subtrahieren"));
  EXPECT_EQ(d->size(), QSize(432, 214));
  EXPECT_EQ(d->font().pixelSize(), 11);
  EXPECT_TRUE(d->font().bold());

  const char* ms = "MS Sans Serif";
  // Label4 stays empty for the whole part 0. Label2 and Label15 hold the numerator and denominator
  // of the first fraction, and Label5 and Label16 those of the second.
  pruefeSteuerelemente(d, {
                              {"Bevel1", {4, 8, 421, 161}, {}, ms, 11, true},
                              {"Label1", {40, 56, 7, 24}, "1", ms, 19, true},
                              {"Label3", {128, 56, 13, 24}, "+", ms, 19, true},
                              {"Label4", {169, 56, 7, 24}, {}, ms, 19, true},
                              {"Label6", {264, 56, 13, 24}, "=", ms, 19, true},
                              {"Label7", {16, 54, 8, 24}, "(", ms, 19, true},
                              {"Label8", {112, 54, 8, 24}, ")", ms, 19, true},
                              {"Label9", {152, 54, 8, 24}, "(", ms, 19, true},
                              {"Label10", {248, 54, 8, 24}, ")", ms, 19, true},
                              {"Label11", {64, 128, 7, 24}, {}, ms, 19, true},
                              {"Label12", {62, 56, 50, 13}, "_______", ms, 11, true},
                              {"Label13", {198, 56, 50, 13}, "_______", ms, 11, true},
                              {"Label14", {350, 56, 57, 13}, "________", ms, 11, true},
                              {"Label15", {72, 72, 7, 24}, "5", ms, 19, true},
                              {"Label16", {200, 72, 7, 24}, "7", ms, 19, true},
                              {"Label2", {72, 40, 7, 24}, "2", ms, 19, true},
                              {"Label5", {200, 40, 7, 24}, "3", ms, 19, true},
                              {"Edit1", {288, 52, 49, 32}, {}, ms, 19, true},
                              {"Button1", {88, 180, 73, 27}, "&Neu", ms, 11, true},
                              {"Button2", {168, 180, 81, 27}, "&Kontrolle", ms, 11, true},
                              {"HelpBtn", {256, 180, 77, 27}, "&Hilfe", ms, 11, true},
                              {"Edit2", {352, 28, 49, 32}, {}, ms, 19, true},
                              {"Edit3", {352, 76, 49, 32}, {}, ms, 19, true},
                              {"CancelBtn", {347, 179, 77, 27}, "&Abbruch", ms, 11, true},
                          });
  // Tab runs through the answer's whole part, numerator and denominator before it reaches the
  // buttons.
  EXPECT_EQ(d->focusWidget(), d->Edit1);
  EXPECT_EQ(tabfolge(d->Edit1),
            QStringList({"Edit1", "Edit2", "Edit3", "Button1", "Button2", "HelpBtn", "CancelBtn"}));
}

// The label fields follow the task as it reads: first whole part, numerator, denominator,
// operation, second whole part, numerator, denominator. grenzeDanach is the nennergrenze expected
// after the task.
struct NeueBruchaufgabe {
  const char* name;
  std::function<void()> einstellen;
  QAction* TForm1::*befehl;
  std::vector<int> ziehungen;
  std::vector<int> anfragen;
  QString label1, label2, label15, label3, label4, label5, label16;
  uint16_t grenzeDanach;
};

TEST_F(Lauf, NeueBruchaufgabeZiehtInFesterReihenfolge) {
  // The requests show the ranges: R(3) for each whole part, R(2) for both signs and the operation,
  // R(bound − 1) for each denominator, then R(denominator − 1) for each numerator; denominators
  // and numerators are the draw + 1. In "bis 1/10", R(4) returns 3 for the numerator 4 over 5, and
  // R(8) returns 0 for 1 over 9.
  const std::vector<NeueBruchaufgabe> faelle = {
      // No bound: the easier level stands in. A lone minus.
      {"Grenze 0",
       [] { nurStufe(3); },
       &TForm1::Division1,
       {0, 0, 1, 0, 0, 4, 2, 0, 1},
       {3, 3, 2, 2, 2, 9, 9, 4, 2},
       "-",
       "1",
       "5",
       ":",
       "",
       "2",
       "3",
       0},
      // ganz 2, 0; first negative; subtraction; denominators 5, 9; numerators 4, 1.
      {"bis 1/10",
       [] { stelleEin(3); },
       &TForm1::AddierenundSubtrahieren1,
       {2, 0, 1, 0, 1, 4, 8, 3, 0},
       {3, 3, 2, 2, 2, 9, 9, 4, 8},
       "-2",
       "4",
       "5",
       "-",
       "",
       "1",
       "9",
       10},
      // A denominator of 1 asks R(0) for its numerator and gets 1/1.
      {"bis 1/100",
       [] { stelleEin(4); },
       &TForm1::Multiplizieren1,
       {1, 2, 0, 1, 0, 98, 0, 50, 0},
       {3, 3, 2, 2, 2, 99, 99, 98, 0},
       "1",
       "51",
       "99",
       "*",
       "-2",
       "1",
       "1",
       100},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    fall.einstellen();
    waehle(Form1->*fall.befehl);
    TBtnBottomDlg4* d = BtnBottomDlg4;
    ASSERT_TRUE(d->isVisible());
    // All three fields get text, so the checks prove that "&Neu" clears each one.
    tippe(d->Edit1, QStringLiteral("1"));
    tippe(d->Edit2, QStringLiteral("2"));
    tippe(d->Edit3, QStringLiteral("3"));
    d->Label11->setCaption(QStringLiteral("alt"));
    seams::zufallZuruecksetzen();
    ziehe(fall.ziehungen);

    klicke(d->Button1);

    EXPECT_EQ(seams::zufallsstarts(), 1);
    EXPECT_EQ(seams::zufallsanfragen(), fall.anfragen);
    EXPECT_EQ(d->Label1->caption(), fall.label1);
    EXPECT_EQ(d->Label2->caption(), fall.label2);
    EXPECT_EQ(d->Label15->caption(), fall.label15);
    EXPECT_EQ(d->Label3->caption(), fall.label3);
    EXPECT_EQ(d->Label4->caption(), fall.label4);
    EXPECT_EQ(d->Label5->caption(), fall.label5);
    EXPECT_EQ(d->Label16->caption(), fall.label16);
    for (QLineEdit* feld : {d->Edit1, d->Edit2, d->Edit3}) EXPECT_EQ(feld->text(), QString());
    EXPECT_EQ(d->Label11->caption(), QString());
    // Captioned for what the command asks.
    EXPECT_EQ(d->caption(), (Form1->*fall.befehl)->text().remove(QLatin1Char('&')));
    // nurStufe leaves the bound at 0, stelleEin(3) sets 10 and stelleEin(4) sets 100.
    EXPECT_EQ(nennergrenze, fall.grenzeDanach);
    klicke(d->CancelBtn);
  }
}

// Unscripted draws stay in range, also while the bound is still 0, and reach its top.
TEST_F(Lauf, NennerUndZaehlerBleibenImBereich) {
  // Every new task reseeds from another millisecond.
  int millisekunde = 0;
  // The seam gives the seed clock a rising count, so each of the 200 tasks per level seeds
  // differently.
  seams::setZufallsuhr([&] { return millisekunde++; });
  const struct {
    const char* name;
    std::function<void()> einstellen;
    int grenze;
  } faelle[] = {
      {"ohne Grenze", [] { nurStufe(3); }, 10},
      {"bis 1/10", [] { stelleEin(3); }, 10},
      {"bis 1/100", [] { stelleEin(4); }, 100},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    fall.einstellen();
    waehle(Form1->AddierenundSubtrahieren1);
    TBtnBottomDlg4* d = BtnBottomDlg4;
    std::set<int> nenner;
    for (int i = 0; i < 200; ++i) {
      klicke(d->Button1);
      // Both fractions of every task are checked. Denominators run from 1 to bound − 1, and
      // numerators start at 1 and stay below their denominator, except the 1/1 that a denominator
      // of 1 gives.
      for (auto [z, n] : {std::pair{d->zaehler1, d->nenner1}, std::pair{d->zaehler2, d->nenner2}}) {
        EXPECT_GE(n, 1);
        EXPECT_LT(n, fall.grenze);
        EXPECT_GE(z, 1);
        EXPECT_TRUE(z < n || (z == 1 && n == 1)) << z << "/" << n;
        nenner.insert(n);
      }
    }
    // At bound 10 all nine denominators 1 to 9 turn up; at bound 100, more than 80 of the 99 do.
    if (fall.grenze == 10)
      EXPECT_EQ(nenner.size(), 9u);
    else
      EXPECT_GT(nenner.size(), 80u);
    klicke(d->CancelBtn);
  }
}

// One fraction answer: the command, the draws, the texts typed into Edit1, Edit2 and Edit3, the
// expected verdict and the row it counts in (6 addition, 7 subtraction, 8 multiplication and
// division).
struct Bruchantwortfall {
  const char* name;
  QAction* TForm1::*befehl;
  std::vector<int> ziehungen;
  QString ganz, zaehler, nenner;
  bool richtig;
  int zeile;
};

TEST_F(Lauf, BruchantwortZaehltNachIhremWert) {
  const auto add = &TForm1::AddierenundSubtrahieren1;
  const auto mal = &TForm1::Multiplizieren1;
  const auto div = &TForm1::Division1;
  const std::vector<int> einhalbPlusEins = {0, 0, 0, 0, 0, 1, 0, 0, 0};          // 1/2 + 1/1 = 1.5
  const std::vector<int> einhalbMinusEins = {0, 0, 0, 0, 1, 1, 0, 0, 0};         // 1/2 - 1/1 = -0.5
  const std::vector<int> einsPlusEins = {0, 0, 0, 0, 0, 0, 0, 0, 0};             // 1/1 + 1/1 = 2
  const std::vector<int> eindrittelMalEins = {0, 0, 0, 0, 0, 2, 0, 0, 0};        // 1/3 * 1/1
  const std::vector<int> minusZweiEinhalbUndZwei = {2, 1, 1, 0, 0, 1, 0, 0, 0};  // -2 1/2, 1 1/1
  const std::vector<int> dreiViertelDurchEinhalb = {0, 0, 0, 0, 0, 3, 1, 2, 0};  // 3/4 : 1/2
  // Answers count by value, so 3/2, 6/4, 1.5 and "1" with "0.5" all equal 1 1/2. With the second
  // fraction 1 1/1 = 2, −2 1/2 × 2 = −5 and −2 1/2 : 2 = −1 1/4. "0.333333" passes for 1/3, while
  // "0.33333" does not.
  const std::vector<Bruchantwortfall> faelle = {
      {"1 1/2", add, einhalbPlusEins, "1", "1", "2", true, 6},
      {"3/2", add, einhalbPlusEins, "", "3", "2", true, 6},
      {"1.5", add, einhalbPlusEins, "1.5", "", "", true, 6},
      {"6/4", add, einhalbPlusEins, "", "6", "4", true, 6},
      {"1 0.5", add, einhalbPlusEins, "1", "0.5", "", true, 6},
      {"1,5 liest 1", add, einhalbPlusEins, "1,5", "", "", false, 6},
      {"1 1/0 ist 2", add, einhalbPlusEins, "1", "1", "0", false, 6},
      {"- 1/2", add, einhalbMinusEins, "-", "1", "2", true, 7},
      {"-1/2", add, einhalbMinusEins, "", "-1", "2", true, 7},
      {"-0.5", add, einhalbMinusEins, "-0.5", "", "", true, 7},
      {"1/2", add, einhalbMinusEins, "", "1", "2", false, 7},
      {"- allein", add, einhalbMinusEins, "-", "", "", false, 7},
      {"2", add, einsPlusEins, "2", "", "", true, 6},
      {"2/1", add, einsPlusEins, "", "2", "", true, 6},
      {"0.333333", mal, eindrittelMalEins, "0.333333", "", "", true, 8},
      {"0.33333", mal, eindrittelMalEins, "0.33333", "", "", false, 8},
      {"1/3", mal, eindrittelMalEins, "", "1", "3", true, 8},
      {"-5 beim Multiplizieren", mal, minusZweiEinhalbUndZwei, "-5", "", "", true, 8},
      {"-4 2/2 beim Multiplizieren", mal, minusZweiEinhalbUndZwei, "-4", "2", "2", true, 8},
      // Divisions ask for the quotient and count with the multiplications.
      {"-1 1/4 nach Division", div, minusZweiEinhalbUndZwei, "-1", "1", "4", true, 8},
      {"-5/4 nach Division", div, minusZweiEinhalbUndZwei, "", "-5", "4", true, 8},
      {"-5 nach Division", div, minusZweiEinhalbUndZwei, "-5", "", "", false, 8},
      {"1 1/2 nach Division", div, dreiViertelDurchEinhalb, "1", "1", "2", true, 8},
      {"3/8 nach Division", div, dreiViertelDurchEinhalb, "", "3", "8", false, 8},
  };
  // Level 3 is set once for all cases; only the separator changes between the two passes.
  stelleEin(3);
  for (QChar trenner : {QLatin1Char(','), QLatin1Char('.')}) {
    setDezimaltrenner(trenner);
    for (const auto& fall : faelle) {
      SCOPED_TRACE(std::string(fall.name) + " mit Trenner " + char(trenner.unicode()));
      waehle(Form1->*fall.befehl);
      TBtnBottomDlg4* d = BtnBottomDlg4;
      ziehe(fall.ziehungen);
      klicke(d->Button1);
      tippe(d->Edit1, fall.ganz);
      tippe(d->Edit2, fall.zaehler);
      tippe(d->Edit3, fall.nenner);
      const Ergebnistabelle vorher = ergebnisse;

      klicke(d->Button2);

      EXPECT_EQ(d->Label11->caption(), fall.richtig ? richtig : falsch);
      EXPECT_EQ(gezaehlteZelle(vorher), std::make_pair(fall.zeile, fall.richtig ? 0 : 1));
      klicke(d->CancelBtn);
    }
  }
}

// The task shown with a lone minus and a negative whole part.
TEST_F(Lauf, NegativeZahlenZeigenIhrMinus) {
  stelleEin(3);
  waehle(Form1->AddierenundSubtrahieren1);
  TBtnBottomDlg4* d = BtnBottomDlg4;
  // −2/3 + −2 3/4 = −8/12 − 33/12 = −41/12, so the answer −3 5/12 is right and counts in row 6,
  // column 0.
  ziehe({0, 2, 1, 1, 0, 2, 3, 1, 2});  // -(0 + 2/3) + -(2 + 3/4)
  klicke(d->Button1);
  EXPECT_EQ(d->Label1->caption(), QStringLiteral("-"));
  EXPECT_EQ(d->Label4->caption(), QStringLiteral("-2"));
  // minus1 holds the lone sign of a first whole part 0; ganz2 holds the signed second whole part.
  EXPECT_EQ(d->minus1, QStringLiteral("-"));
  EXPECT_EQ(d->ganz2, -2);
  tippe(d->Edit1, QStringLiteral("-3"));
  tippe(d->Edit2, QStringLiteral("5"));
  tippe(d->Edit3, QStringLiteral("12"));
  klicke(d->Button2);
  EXPECT_EQ(d->Label11->caption(), richtig);
  EXPECT_EQ(ergebnisse[6][0], 1);
}

// Empty fields count as 0, and an empty or 0 denominator leaves the numerator whole, so 1 with 1/0
// gives 2. A negative whole part negates whole plus fraction: −2 with 1/2 gives −2.5, −1 with −1/2
// gives −(1 − 0.5) = −0.5, and "-" alone negates the fraction alone. "1,5" with a comma reads only
// 1.
TEST(Bruchwert, LiestGanzesZaehlerUndNenner) {
  struct Fall {
    QString ganz, zaehler, nenner;
    double wert;
  };
  const std::vector<Fall> faelle = {
      {"1", "1", "2", 1.5},    {"", "3", "2", 1.5},    {"1.5", "", "", 1.5}, {"", "6", "4", 1.5},
      {"-", "1", "2", -0.5},   {"", "-1", "2", -0.5},  {"-", "", "", 0.0},   {"2", "", "", 2.0},
      {"1", "1", "0", 2.0},    {"-2", "1", "2", -2.5}, {"", "", "", 0.0},    {"3.5 ", "", "", 35.0},
      {"-1", "-1", "2", -0.5}, {"1", "1", "-2", 0.5},  {"1,5", "", "", 1.0},
  };
  for (const auto& f : faelle)
    EXPECT_DOUBLE_EQ(bruchwert(f.ganz, f.zaehler, f.nenner), f.wert)
        << f.ganz.toStdString() << " " << f.zaehler.toStdString() << "/" << f.nenner.toStdString();
}
