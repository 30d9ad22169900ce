// "Zahlen ordnen": five signed numbers to be written in ascending order.

#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "common/programmzustand.h"
#include "common/systemformat.h"
#include "common/zufall.h"
#include "drills/Unit2.h"
#include "drills/Zahlenordnen.h"
#include "platform/seams.h"
#include "shell/Unit1.h"
#include "shell/Unit3.h"
#include "tests/support/testlauf.h"

namespace {

// Expected Label11 caption when all five fields hold the right order; it is compared verbatim
// after Button2.
const QString richtig = QStringLiteral("Das Ergebnis ist richtig");

// Builds the wrong-answer verdict for a 1-based position, so falschAn(2) reads "... die 2. Zahl
// stimmt nicht"; the answer tables feed it their falscheStelle.
QString falschAn(int stelle) {
  return QStringLiteral("Das Ergebnis ist falsch, die %1. Zahl stimmt nicht").arg(stelle);
}

// Sets the level through the main menu's dialog: the radio item is chosen by index and only takes
// effect with the OK click. The tests use the indices 0 to 3.
void stelleEin(int stufeIndex) {
  waehle(Form1->Schwierigkeitsgrad1);
  BtnBottomDlg1->RadioGroup1->setItemIndex(stufeIndex);
  klicke(BtnBottomDlg1->OKBtn);
}

// The five number labels in the order they are shown, read from the global Zahlenordnen at each
// call.
std::array<Label*, 5> zahlenlabels() {
  TZahlenordnen* d = Zahlenordnen;
  return {d->Label1, d->Label2, d->Label3, d->Label4, d->Label5};
}

// The pupil's five answer fields from left to right; field i takes the i-th number of the ordered
// answer.
std::array<Edit*, 5> felder() {
  TZahlenordnen* d = Zahlenordnen;
  return {d->Edit1, d->Edit2, d->Edit3, d->Edit4, d->Edit5};
}

// Captions of the five number labels in the order they are shown, compared against the expected
// task texts.
QStringList gezeigt() {
  QStringList texte;
  for (Label* label : zahlenlabels()) texte << label->caption();
  return texte;
}

// Types answer i into field i; antworten needs at least five entries, because at() is used for
// each of them.
void tippeReihe(const QStringList& antworten) {
  for (size_t i = 0; i < 5; ++i) tippe(felder()[i], antworten.at(qsizetype(i)));
}

// Every cell of the score table that changed since `vorher`, with its change.
std::vector<std::tuple<int, int, int>> aenderungen(const Ergebnistabelle& vorher) {
  // Compares the global ergebnisse with a snapshot over 10 rows and 3 columns and records (row,
  // column, difference) for each cell that differs. One counted check in row 9 gives exactly one
  // tuple, such as (9, richtigeSpalte, 1).
  std::vector<std::tuple<int, int, int>> geaendert;
  for (size_t zeile = 0; zeile < 10; ++zeile)
    for (size_t spalte = 0; spalte < 3; ++spalte)
      if (const int32_t d = ergebnisse[zeile][spalte] - vorher[zeile][spalte]; d != 0)
        geaendert.emplace_back(int(zeile), int(spalte), d);
  return geaendert;
}

// The task of this window's road: (-12, 0, 3, -21, -3), whole numbers.
void aufgabeGanz() {
  // The draws are queued before Button1, so the click poses this fixed task.
  ziehe({0, 2, 12, 1, 21, 1, 0, 1, 0, 3, 1, 0});
  klicke(Zahlenordnen->Button1);
}

// (-0.05, -0.50, 0.05, 1.23, -9.99) with two decimal places set.
void aufgabeZweiStellen() {
  // Queued the same way, but for two decimal places; the callers set level 2 first, so the texts
  // come out with two places.
  ziehe({2, 4, 5, 1, 5, 0, 123, 0, 999, 1, 4, 3, 2, 1});
  klicke(Zahlenordnen->Button1);
}

}  // namespace

// The window opens with its first task: -12, 0, 3, -21, -3.
TEST_F(Lauf, ZahlenordnenStehtWieDieDrills) {
  // Queued before the window opens, because opening poses the first task and uses these draws.
  ziehe({0, 2, 12, 1, 21, 1, 0, 1, 0, 3, 1, 0});
  waehle(Form1->Ordnen1);
  TZahlenordnen* d = Zahlenordnen;
  ASSERT_TRUE(d->isVisible());
  EXPECT_EQ(d->caption(), QStringLiteral("Zahlen ordnen"));
  EXPECT_EQ(d->size(), QSize(548, 238));
  // Equal minimum and maximum sizes keep the window from being resized.
  EXPECT_EQ(d->minimumSize(), d->maximumSize()) << "fixed dialog border";
  EXPECT_EQ(d->color(), BtnBottomDlg->color());
  EXPECT_EQ(d->font(), BtnBottomDlg->font());
  // Opening leaves the cursor in the first answer field.
  EXPECT_EQ(d->focusWidget(), d->Edit1);

  // One expected control with its rectangle, caption and font. For labels the width is given as 0
  // and never compared; only the top-left corner and the caption are checked.
  struct Platz {
    QWidget* control;
    QRect bounds;
    QString caption;
    QFont schrift;
  };
  // The reference dialog's task-label font, which the labels and fields here must share.
  const QFont aufgabe = BtnBottomDlg->Label2->font();
  const std::vector<Platz> plaetze = {
      {d->Bevel1, {4, 8, 540, 185}, {}, d->font()},
      {d->Label6, {16, 20, 0, 24}, QStringLiteral("Ordne die Zahlen der Größe nach:"), aufgabe},
      {d->Label1, {26, 60, 0, 24}, QStringLiteral("-12"), aufgabe},
      {d->Label5, {458, 60, 0, 24}, QStringLiteral("-3"), aufgabe},
      {d->Edit1, {18, 104, 80, 32}, {}, aufgabe},
      {d->Label7, {107, 108, 0, 24}, QStringLiteral("<"), aufgabe},
      {d->Edit2, {126, 104, 80, 32}, {}, aufgabe},
      {d->Label10, {431, 108, 0, 24}, QStringLiteral("<"), aufgabe},
      {d->Edit5, {450, 104, 80, 32}, {}, aufgabe},
      {d->Label11, {16, 156, 0, 24}, {}, aufgabe},
      {d->Button1, {199, 204, 73, 27}, QStringLiteral("&Neu"), d->font()},
      {d->Button2, {279, 204, 81, 27}, QStringLiteral("&Kontrolle"), d->font()},
      {d->HelpBtn, {367, 204, 77, 27}, QStringLiteral("&Hilfe"), BtnBottomDlg->HelpBtn->font()},
      {d->CancelBtn,
       {452, 204, 92, 27},
       QStringLiteral("&Abbruch"),
       BtnBottomDlg->CancelBtn->font()},
  };
  // Labels are checked by position and caption, other controls by full geometry, and buttons by
  // their text as well; every control must also match its font.
  for (const Platz& platz : plaetze) {
    SCOPED_TRACE(platz.control->objectName().toStdString());
    if (auto* label = qobject_cast<Label*>(platz.control)) {
      EXPECT_EQ(label->pos(), platz.bounds.topLeft());
      EXPECT_EQ(label->caption(), platz.caption);
    } else {
      EXPECT_EQ(platz.control->geometry(), platz.bounds);
      if (auto* knopf = qobject_cast<QAbstractButton*>(platz.control)) {
        EXPECT_EQ(knopf->text(), platz.caption);
      }
    }
    EXPECT_EQ(platz.control->font(), platz.schrift);
  }
  // The fields and their "<" in one row, the pupil's order from left to right.
  for (Label* zeichen : {d->Label7, d->Label8, d->Label9, d->Label10})
    EXPECT_EQ(zeichen->caption(), QStringLiteral("<"));
  // Each field must lie strictly to the left of the next one.
  for (size_t i = 0; i + 1 < 5; ++i) EXPECT_LT(felder()[i]->x(), felder()[i + 1]->x());
  EXPECT_EQ(d->CancelBtn->kind(), BitBtn::Kind::Cancel);
  EXPECT_EQ(d->HelpBtn->kind(), BitBtn::Kind::Help);

  // Tab order: the fields in their order, then the buttons.
  QStringList folge;
  // Walks the focus chain once around, from Edit1 back to Edit1, and keeps only widgets that take
  // Tab focus, so the labels and the bevel drop out.
  QWidget* w = d->Edit1;
  do {
    if (w->focusPolicy() & Qt::TabFocus) folge << w->objectName();
    w = w->nextInFocusChain();
  } while (w != d->Edit1);
  EXPECT_EQ(folge, QStringList({"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Button1", "Button2",
                                "HelpBtn", "CancelBtn"}));
}

// One draw case: a setup step run before opening, the queued draws, the random requests expected
// from one Neu, and the five texts shown.
struct Ordnungsfall {
  const char* name;
  std::function<void()> einstellen;
  std::vector<int> ziehungen;
  std::vector<int> anfragen;
  QStringList texte;
};

// The draws in their order and the numbers shown, for every kind of pair and setting.
TEST_F(Lauf, NeuZiehtFuenfZahlenInFesterReihenfolge) {
  // `mit` appends these four requests to every expected list, after the requests for the numbers
  // themselves.
  const std::vector<int> mischen = {5, 4, 3, 2};
  auto mit = [&](std::vector<int> anfragen) {
    anfragen.insert(anfragen.end(), mischen.begin(), mischen.end());
    return anfragen;
  };
  const std::vector<Ordnungsfall> faelle = {
      // -3 and 3; -0 is 0; the order shuffled.
      {"ganz, Gegenzahlen",
       [] {},
       {0, 2, 12, 1, 21, 1, 0, 1, 0, 3, 1, 0},
       mit({4, 99, 100, 2, 100, 2, 100, 2}),
       {"-12", "0", "3", "-21", "-3"}},
      // -1.2 and -2.1; all negative, so the first further number turns positive.
      {"eine Stelle, Ziffern vertauscht",
       [] { stelleEin(1); },
       {1, 0, 0, 5, 1, 50, 1, 99, 1, 4, 3, 2, 1},
       mit({4, 9, 8, 100, 2, 100, 2, 100, 2}),
       {"-1.2", "-2.1", "0.5", "-5.0", "-9.9"}},
      // -0.05 and -0.50; -0.05 drawn again is replaced.
      {"zwei Stellen, zehnfach",
       [] { stelleEin(2); },
       {2, 4, 5, 1, 5, 0, 123, 0, 999, 1, 4, 3, 2, 1},
       mit({4, 99, 1000, 2, 1000, 2, 1000, 2, 1000, 2}),
       {"-0.05", "-0.50", "0.05", "1.23", "-9.99"}},
      // No pair; 0 twice; all positive, so the first number that is not 0 turns negative.
      {"ganz, ohne Paar",
       [] { stelleEin(0); },
       {3, 7, 0, 0, 1, 0, 0, 99, 0, 42, 0, 13, 0, 4, 3, 2, 1},
       mit({4, 100, 2, 100, 2, 100, 2, 100, 2, 100, 2, 100, 2}),
       {"-7", "0", "99", "42", "13"}},
      // -9 and -90: the largest tenfold pair of whole numbers.
      {"ganz, zehnfach",
       [] {},
       {2, 8, 1, 0, 2, 0, 3, 0, 4, 3, 2, 1},
       mit({4, 9, 100, 2, 100, 2, 100, 2}),
       {"-9", "-90", "1", "2", "3"}},
      // One decimal place confirmed, then a fraction level: the places follow the decimal
      // setting, not the level.
      {"Bruchstufe nach einer Stelle",
       [] {
         // Two confirmations in a row: the second picks a fraction level, yet the expected texts
         // keep one decimal place.
         stelleEin(1);
         stelleEin(3);
       },
       {0, 24, 30, 0, 3, 1, 1, 0, 4, 3, 2, 1},
       mit({4, 99, 100, 2, 100, 2, 100, 2}),
       {"-2.5", "2.5", "3.0", "-0.3", "0.1"}},
  };
  // All cases use the same window; each case closes it with Cancel, so the next one reopens it
  // after its own setup.
  for (const Ordnungsfall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    fall.einstellen();
    waehle(Form1->Ordnen1);
    TZahlenordnen* d = Zahlenordnen;
    ASSERT_TRUE(d->isVisible());
    // An old answer and an old verdict are planted so the test can see that Neu clears both.
    tippe(d->Edit3, QStringLiteral("1"));
    d->Label11->setCaption(QStringLiteral("alt"));
    // The counters are reset after opening, so only the draws and seeding of the Button1 click are
    // compared.
    seams::zufallZuruecksetzen();
    ziehe(fall.ziehungen);

    klicke(d->Button1);

    // Each new task seeds once.
    EXPECT_EQ(seams::zufallsstarts(), 1);
    EXPECT_EQ(seams::zufallsanfragen(), fall.anfragen);
    EXPECT_EQ(gezeigt(), fall.texte);
    for (Edit* feld : felder()) EXPECT_EQ(feld->text(), QString());
    EXPECT_EQ(d->Label11->caption(), QString());
    klicke(d->CancelBtn);
  }
}

// One answer row with its expected verdict; falscheStelle is the 1-based first wrong field.
struct Ordnungsantwortfall {
  const char* name;
  QStringList antworten;
  int falscheStelle;  // 0: right
};

// Typed like a pupil and checked: the verdict names the first place that is wrong, and
// every check counts once in row 9, whatever the system's decimal separator.
TEST_F(Lauf, KontrolleNenntDieErsteFalscheStelleUndZaehltInZeile9) {
  // Answers to the task -12, 0, 3, -21, -3. For example, "3x" in the last field reads as no
  // number, so position 5 is named, and with all fields empty the verdict stops at position 1.
  const std::vector<Ordnungsantwortfall> ganz = {
      {"richtig", {"-21", "-12", "-3", "0", "3"}, 0},
      {"Blanks und Vorzeichen", {" -21 ", "-12", "-3", "-0", "+3"}, 0},
      {"mit Komma und Punkt", {"-21,0", "-12.0", "-3", "0", "3,"}, 0},
      {"-12 vor -21", {"-12", "-21", "-3", "0", "3"}, 1},
      {"ohne Vorzeichen", {"21", "12", "3", "0", "-3"}, 1},
      {"3 und 0 vertauscht", {"-21", "-12", "-3", "3", "0"}, 4},
      {"letztes leer", {"-21", "-12", "-3", "0", ""}, 5},
      {"alle leer", {"", "", "", "", ""}, 1},
      {"-12x liest nicht 12", {"-21", "-12x", "-3", "0", "3"}, 2},
      {"3x liest nicht 3", {"-21", "-12", "-3", "0", "3x"}, 5},
      {"Minus allein", {"-21", "-12", "-", "0", "3"}, 3},
      {"zwei Kommas", {"-21", "-12", "-3", "0", "3,0,0"}, 5},
      {"Blank in der Zahl", {"-21", "-1 2", "-3", "0", "3"}, 2},
      {"eine Zahl doppelt", {"-21", "-12", "-3", "-3", "3"}, 4},
  };
  // Answers to -0.05, -0.50, 0.05, 1.23, -9.99, whose right order is -9.99, -0.5, -0.05, 0.05,
  // 1.23; "1,2" in place of 1.23 is wrong at position 5.
  const std::vector<Ordnungsantwortfall> zweiStellen = {
      {"richtig mit Komma", {"-9,99", "-0,5", "-0,05", "0,05", "1,23"}, 0},
      {"richtig mit Punkt", {"-9.99", "-0.50", "-0.05", "0.05", "1.23"}, 0},
      {"-0,05 vor -0,5", {"-9,99", "-0,05", "-0,5", "0,05", "1,23"}, 2},
      {"0,5 statt 0,05", {"-9,99", "-0,5", "-0,05", "0,5", "1,23"}, 4},
      {"gerundet", {"-9,99", "-0,5", "-0,05", "0,05", "1,2"}, 5},
  };
  // Pairs each level index with its task function, its answer table and the texts that task must
  // show.
  const struct {
    int stufe;
    void (*aufgabe)();
    const std::vector<Ordnungsantwortfall>* faelle;
    QStringList zahlen;
  } aufgaben[] = {
      {0, aufgabeGanz, &ganz, {"-12", "0", "3", "-21", "-3"}},
      {2, aufgabeZweiStellen, &zweiStellen, {"-0.05", "-0.50", "0.05", "1.23", "-9.99"}}};
  // The whole run repeats with a comma and then a point as the system decimal separator; in both
  // rounds the ASSERT on gezeigt requires the shown numbers to keep a point.
  for (QChar trenner : {QLatin1Char(','), QLatin1Char('.')}) {
    setDezimaltrenner(trenner);
    for (const auto& [stufe, aufgabe, faelle, zahlen] : aufgaben) {
      // Each task kind sets its level and reopens the window before its task is drawn.
      stelleEin(stufe);
      waehle(Form1->Ordnen1);
      aufgabe();
      ASSERT_EQ(gezeigt(), zahlen);
      for (const Ordnungsantwortfall& fall : *faelle) {
        SCOPED_TRACE(std::string(fall.name) + " mit Trenner " + char(trenner.unicode()));
        // Only a task's first check counts: each answer gets the task anew.
        aufgabe();
        tippeReihe(fall.antworten);
        // The snapshot is taken after typing and right before the check, so only the check's own
        // change is compared.
        const Ergebnistabelle vorher = ergebnisse;

        klicke(Zahlenordnen->Button2);

        EXPECT_EQ(Zahlenordnen->Label11->caption(),
                  fall.falscheStelle == 0 ? richtig : falschAn(fall.falscheStelle));
        const int spalte = fall.falscheStelle == 0 ? richtigeSpalte : falscheSpalte;
        // Exactly one cell may change: row 9, in the right or the wrong column, by one.
        EXPECT_EQ(aenderungen(vorher), (std::vector<std::tuple<int, int, int>>{{9, spalte, 1}}));
        // A wrong or unreadable answer yields only a verdict in Label11, with no error or message
        // box.
        EXPECT_TRUE(seams::shownErrors().isEmpty());
        EXPECT_TRUE(seams::shownMessages().empty());
      }
      // The window closes before the next level is set.
      klicke(Zahlenordnen->CancelBtn);
    }
  }
}

// A task's first check counts; checking again, also after a change, counts nothing.
TEST_F(Lauf, NurDieErsteKontrolleEinerAufgabeZaehlt) {
  // Opening draws its own first task; aufgabeGanz then replaces it with the fixed one.
  waehle(Form1->Ordnen1);
  aufgabeGanz();
  tippeReihe({"-21", "-12", "-3", "0", "3"});
  // Three checks of the right answer, then one check after Edit1 is changed to a wrong value; only
  // the first check counts, so the table ends with 1 in row 9, column 0 and zeros everywhere else.
  for (int i = 0; i < 3; ++i) klicke(Zahlenordnen->Button2);
  tippe(Zahlenordnen->Edit1, QStringLiteral("-22"));
  klicke(Zahlenordnen->Button2);
  Ergebnistabelle erwartet{};
  erwartet[9] = {1, 0, 0};
  EXPECT_EQ(ergebnisse, erwartet);
  // A new task and closing count nothing.
  klicke(Zahlenordnen->Button1);
  klicke(Zahlenordnen->CancelBtn);
  EXPECT_EQ(ergebnisse, erwartet);
}

// Without numbers shown there is nothing to order: the check asks for a task and counts
// nothing (the window not yet shown, or emptied by the menu command). Opening poses a task.
TEST_F(Lauf, KontrolleOhneAufgabeBittetUmNeuUndZaehltNichts) {
  // Button2 is clicked on a window that has never been opened, so no task exists yet and the table
  // stays all zero.
  TZahlenordnen* d = Zahlenordnen;
  d->Button2->click();
  EXPECT_EQ(d->Label11->caption(), QStringLiteral("Bitte zuerst \"Neu\" drücken"));
  EXPECT_EQ(ergebnisse, Ergebnistabelle{});

  waehle(Form1->Ordnen1);
  aufgabeGanz();
  tippeReihe({"-21", "-12", "-3", "0", "3"});
  klicke(d->Button2);
  ASSERT_EQ(d->Label11->caption(), richtig);
  klicke(d->CancelBtn);

  // After leeren the check answers with the class constant ersterSchritt, and the table keeps only
  // the single check counted before.
  d->leeren();
  d->Button2->click();
  EXPECT_EQ(d->Label11->caption(), TZahlenordnen::ersterSchritt);
  Ergebnistabelle erwartet{};
  erwartet[9][0] = 1;
  EXPECT_EQ(ergebnisse, erwartet);

  // Reopening poses a task again: the labels are filled, the fields and the verdict are empty, and
  // the focus is on Edit1.
  waehle(Form1->Ordnen1);
  for (Label* label : zahlenlabels()) EXPECT_NE(label->caption(), QString());
  for (Edit* feld : felder()) EXPECT_EQ(feld->text(), QString());
  EXPECT_EQ(d->Label11->caption(), QString());
  EXPECT_EQ(d->focusWidget(), d->Edit1);
}

// Help leaves the window open; Cancel and Escape both close it with mrCancel, and none of the
// three touches the score table.
TEST_F(Lauf, AbbruchUndEscapeSchliessenHilfeTutNichts) {
  waehle(Form1->Ordnen1);
  TZahlenordnen* d = Zahlenordnen;
  klicke(d->HelpBtn);
  EXPECT_TRUE(d->isVisible());
  klicke(d->CancelBtn);
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(d->modalResult(), mrCancel);

  waehle(Form1->Ordnen1);
  QTest::keyClick(d->Edit3, Qt::Key_Escape);
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(d->modalResult(), mrCancel);
  EXPECT_EQ(ergebnisse, Ergebnistabelle{});
}

// ---- Many tasks from the real generator ----

namespace {

// Whether two numbers (in units of the last place) are a pair that pupils confuse.
enum class Paar { keins, gegenzahlen, vertauscht, zehnfach };

// Works in units of the last place. Opposites need a nonzero value, so (0, 0) is no pair; the
// other two kinds need both numbers negative. Swapped digits need two-digit magnitudes without a
// zero digit: for -12 and -21, x=12 and y=21, 12/10 = 1 = 21%10 and 12%10 = 2 = 21/10. Tenfold
// covers -9 and -90, or -0.05 and -0.50 as 5 and 50.
Paar paarArt(int a, int b) {
  if (a == -b && a != 0) return Paar::gegenzahlen;
  if (a >= 0 || b >= 0) return Paar::keins;
  const int x = -a, y = -b;
  if (x >= 10 && x < 100 && y >= 10 && y < 100 && x % 10 != 0 && y % 10 != 0 && x != y &&
      x / 10 == y % 10 && x % 10 == y / 10)
    return Paar::vertauscht;
  if (x == 10 * y || y == 10 * x) return Paar::zehnfach;
  return Paar::keins;
}

}  // namespace

TEST_F(Lauf, VieleAufgabenSindVerschiedenGemischtUndOftVerwechselbar) {
  int millisekunde = 0;
  // Each read of the clock returns a value 7 higher than the last, so every task gets a different
  // start value and the run repeats identically.
  seams::setZufallsuhr([&] { return millisekunde += 7; });
  const struct {
    const char* name;
    int stufe;
    int stellen;
    // 100 units for whole numbers and for one place, 1000 for two places.
    int grenze;  // magnitudes in units of the last place lie below it
  } faelle[] = {
      {"ganz", 0, 0, 100},
      {"eine Stelle", 1, 1, 100},
      {"zwei Stellen", 2, 2, 1000},
  };
  constexpr int aufgaben = 400;
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    stelleEin(fall.stufe);
    waehle(Form1->Ordnen1);
    // An optional minus, digits, and on decimal levels a point followed by exactly the set number
    // of places, such as "-1.2" for one place.
    const QRegularExpression form(fall.stellen == 0
                                      ? QStringLiteral("^-?\\d+$")
                                      : QStringLiteral("^-?\\d+\\.\\d{%1}$").arg(fall.stellen));
    const double faktor = std::pow(10.0, fall.stellen);
    int mitPaar = 0;
    std::map<Paar, int> arten;
    std::set<int> stellenDerKleinsten;
    for (int aufgabe = 0; aufgabe < aufgaben; ++aufgabe) {
      klicke(Zahlenordnen->Button1);
      std::vector<int> einheiten;
      for (const QString& text : gezeigt()) {
        ASSERT_TRUE(form.match(text).hasMatch()) << text.toStdString();
        ASSERT_NE(text, QStringLiteral("-0")) << "no signed zero";
        // Converts each text to last-place units; "-0.05" times 100 is about -5, and lround
        // removes the floating-point error.
        einheiten.push_back(int(std::lround(text.toDouble() * faktor)));
      }
      // The five numbers of a task must all differ.
      ASSERT_EQ(std::set<int>(einheiten.begin(), einheiten.end()).size(), 5u) << "all different";
      for (int n : einheiten) ASSERT_LT(std::abs(n), fall.grenze);
      // Every task must mix negative and positive numbers.
      EXPECT_TRUE(std::any_of(einheiten.begin(), einheiten.end(), [](int n) { return n < 0; }));
      EXPECT_TRUE(std::any_of(einheiten.begin(), einheiten.end(), [](int n) { return n > 0; }));
      // The shown numbers are the ones checked.
      for (size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(Zahlenordnen->zahlen.at(i) * faktor, einheiten[i], 1e-6);
      // Records the position of the smallest number; over 400 tasks all five positions must occur.
      stellenDerKleinsten.insert(
          int(std::min_element(einheiten.begin(), einheiten.end()) - einheiten.begin()));
      // All ten pairs of a task are classified; keins is then removed, so a task counts once
      // toward mitPaar if any pair is confusable, and each kind counts at most once per task.
      std::set<Paar> gefunden;
      for (size_t i = 0; i < 5; ++i)
        for (size_t j = i + 1; j < 5; ++j) gefunden.insert(paarArt(einheiten[i], einheiten[j]));
      gefunden.erase(Paar::keins);
      mitPaar += !gefunden.empty();
      for (Paar art : gefunden) ++arten[art];
    }
    // At least 240 of the 400 tasks need a pair, and each kind must appear in at least 50 tasks.
    EXPECT_GE(mitPaar, aufgaben * 6 / 10) << "three tasks in four are made with a pair";
    for (Paar art : {Paar::gegenzahlen, Paar::vertauscht, Paar::zehnfach})
      EXPECT_GE(arten[art], aufgaben / 8) << int(art);
    EXPECT_EQ(stellenDerKleinsten.size(), 5u) << "the smallest number stands anywhere";
    klicke(Zahlenordnen->CancelBtn);
  }
}

// ---- Reading a field ----

TEST(Feldzahl, NurEineZahlAlsGanzesZaehlt) {
  // Each text with the number feldzahl must read from it, or nullopt when the text is rejected as
  // a whole. A comma reads as a point, blanks around the number are ignored and an exponent is
  // accepted; a trailing letter, an inner blank, a second separator or a lone sign gives no
  // number.
  const std::vector<std::pair<QString, std::optional<double>>> faelle = {
      {"3", 3.0},
      {"-3", -3.0},
      {"+3", 3.0},
      {" -0,5 ", -0.5},
      {"-0.05", -0.05},
      {"3,", 3.0},
      {",5", 0.5},
      {"1,2,3", std::nullopt},
      {"3x", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {" ", std::nullopt},
      {"- 3", std::nullopt},
      {"3 4", std::nullopt},
      {"1e1", 10.0},
  };
  // has_value must match first; the value is compared only when one is expected, so a nullopt
  // result is never dereferenced.
  for (const auto& [text, erwartet] : faelle) {
    SCOPED_TRACE(text.toStdString());
    const std::optional<double> gelesen = feldzahl(text);
    ASSERT_EQ(gelesen.has_value(), erwartet.has_value());
    if (erwartet) {
      EXPECT_DOUBLE_EQ(*gelesen, *erwartet);
    }
  }
}
