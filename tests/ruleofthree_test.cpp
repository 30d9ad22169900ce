/*
 * Drives the rule-of-three dialog through the main form's two entry actions. It checks the
 * dialog's layout, task drawing, answer checking, answer counting and lifetime against fixed
 * expectations. Most tests run in the Lauf fixture: ziehe queues the random draws, waehle opens a
 * mode, klicke presses buttons and tippe fills fields, so each task is fixed before it is posed.
 * The namespace helpers pose a task with Button1, enter an answer and press Button2, then read
 * back the three verdict labels or the seven edits. Verdict strings, counts in funktionsergebnisse
 * and the requested random ranges are all compared as exact values.
 */
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <array>
#include <limits>
#include <ostream>
#include <vector>

#include "common/programmzustand.h"
#include "common/zufall.h"
#include "functions/Unit7.h"
#include "platform/seams.h"
#include "shell/Unit1.h"
#include "shell/start.h"
#include "tests/support/testlauf.h"

namespace {

// Expected captions of the three verdict labels; comparisons are exact, so any change to the
// dialog's wording must be made here too.
const QString schrittRichtig = QStringLiteral("Der Zwischenschritt ist richtig");
const QString schrittFalsch = QStringLiteral("Der Zwischenschritt ist falsch");
const QString schlussRichtig = QStringLiteral("Der Schluss auf die gesuchte Größe ist richtig");
const QString schlussFalsch = QStringLiteral("Der Schluss auf die gesuchte Größe ist falsch");
const QString vorschriftRichtig = QStringLiteral("Die Funktionsvorschrift ist richtig");
const QString vorschriftFalsch = QStringLiteral("Die Funktionsvorschrift ist falsch");
// Shown instead of verdicts when Prüfen is pressed before any task exists.
const QString zuerstNeu = QStringLiteral("Bitte zuerst \"Neu\" drücken");
// The hint on the first verdict line, the other two empty.
const QStringList nurDerHinweis = {zuerstNeu, QString(), QString()};

// Reads the global dialog pointer on each call rather than keeping a copy.
TBtnBottomDlg5* dlg() {
  return BtnBottomDlg5;
}

// R(50) + 1 is x1 and x3, R(20) + 1 the factor or y1: a draw is the number minus 1.
void proportionaleAufgabe(int x1, int q, int x3) {
  waehle(Form1->Dreisatz2);
  ziehe({x1 - 1, q - 1, x3 - 1});
  klicke(dlg()->Button1);
}

// Here the second draw is y1 itself, not a factor: (12, 5, 20) shows 12 ≙ 5, 20 ≙ ?. The x3 passed
// must divide x1 · y1 and differ from 1 and x1, or the drawing rejects it and requests more draws.
void antiproportionaleAufgabe(int x1, int y1, int x3) {
  waehle(Form1->Dreisatz1);
  ziehe({x1 - 1, y1 - 1, x3 - 1});
  klicke(dlg()->Button1);
}

// One answer: d is the intermediate x value, wert its y value, gesucht the y sought for x3, and
// vorschrift the factor or the numerator of the rule.
struct Antwort {
  QString d, wert, gesucht, vorschrift;
};

// Fills the four answer fields in window order, then presses Button2 (Prüfen) once, so each call
// is exactly one check.
void antworte(const Antwort& a) {
  tippe(dlg()->Edit3, a.d);
  tippe(dlg()->Edit4, a.wert);
  tippe(dlg()->Edit6, a.gesucht);
  tippe(dlg()->edit7, a.vorschrift);
  klicke(dlg()->Button2);
}

// The three verdict lines in order: step, conclusion, rule.
QStringList urteile() {
  return {dlg()->Label9->caption(), dlg()->Label10->caption(), dlg()->Label11->caption()};
}

// All seven edits in window order: the given pair, the step pair, x3, the sought value and the
// rule field.
QStringList felder() {
  QStringList texte;
  for (QLineEdit* feld : {dlg()->Edit1, dlg()->Edit2, dlg()->Edit3, dlg()->Edit4, dlg()->Edit5,
                          dlg()->Edit6, dlg()->edit7})
    texte << feld->text();
  return texte;
}

}  // namespace

// ---- The window ----

// The window opens with its first task: 12 ≙ 36, 18 ≙ ?.
TEST_F(Lauf, DreisatzfensterStehtWieEntworfen) {
  // Draws 11, 2, 17 give x1 = 12, q = 3 and x3 = 18. They are queued before the window opens,
  // because opening poses the task.
  ziehe({11, 2, 17});
  waehle(Form1->Dreisatz2);
  TBtnBottomDlg5* d = dlg();
  ASSERT_TRUE(d->isVisible());
  EXPECT_EQ(d->size(), QSize(426, 307));
  EXPECT_EQ(d->minimumSize(), d->maximumSize()) << "a dialog border is not resizable";
  EXPECT_EQ(d->frameGeometry().topLeft(), mittigeEcke(d));
  EXPECT_EQ(d->font().family(), QStringLiteral("MS Sans Serif"));
  EXPECT_EQ(d->font().pixelSize(), 11);
  EXPECT_TRUE(d->font().bold());

  // One expected control: its bounds, its text (empty for the verdict labels and the answer
  // fields) and its font pixel size.
  struct Zeile {
    QWidget* control;
    QRect bounds;
    QString text;
    int pixel;
  };
  const QString gleich = QStringLiteral("=");
  const QString dach = QStringLiteral("^");
  const std::vector<Zeile> tabelle = {
      {d->Label1, {159, 42, 11, 20}, gleich, 16},
      {d->Label2, {160, 30, 9, 20}, dach, 16},
      {d->Label3, {160, 72, 9, 20}, dach, 16},
      {d->Label4, {159, 80, 11, 20}, gleich, 16},
      {d->Label5, {160, 112, 9, 20}, dach, 16},
      {d->Label6, {159, 122, 11, 20}, gleich, 16},
      {d->Label7, {64, 160, 186, 16}, QStringLiteral("Zuordnungsvorschrift:  x -->"), 13},
      {d->Label8, {320, 160, 16, 16}, QStringLiteral("· x"), 13},
      {d->Label9, {16, 192, 0, 20}, {}, 16},
      {d->Label10, {16, 216, 0, 20}, {}, 16},
      {d->Label11, {16, 240, 0, 20}, {}, 16},
      {d->Label12, {264, 157, 50, 13}, QStringLiteral("_______"), 11},
      {d->CancelBtn, {332, 276, 93, 27}, QStringLiteral("Abbrechen"), 11},
      {d->HelpBtn, {249, 276, 77, 27}, QStringLiteral("&Hilfe"), 11},
      {d->Edit1, {83, 32, 60, 28}, QStringLiteral("12"), 16},
      {d->Edit2, {184, 32, 60, 28}, QStringLiteral("36"), 16},
      {d->Edit3, {83, 72, 60, 28}, {}, 16},
      {d->Edit4, {184, 72, 60, 28}, {}, 16},
      {d->Edit5, {83, 112, 60, 28}, QStringLiteral("18"), 16},
      {d->Edit6, {184, 112, 60, 28}, {}, 16},
      {d->edit7, {264, 152, 49, 28}, {}, 16},
      {d->Button1, {184, 276, 59, 27}, QStringLiteral("&Neu"), 11},
      {d->Button2, {120, 276, 59, 27}, QStringLiteral("&Prüfen"), 11},
  };
  // Every control must be a direct child of the dialog and use bold MS Sans Serif at the row's
  // pixel size.
  for (const Zeile& zeile : tabelle) {
    SCOPED_TRACE(zeile.control->objectName().toStdString());
    EXPECT_EQ(zeile.control->parentWidget(), d);
    EXPECT_EQ(zeile.control->font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(zeile.control->font().pixelSize(), zeile.pixel);
    EXPECT_TRUE(zeile.control->font().bold());
    // For a label, only position and height come from the row. The width of 0 in the empty verdict
    // labels' rows is never compared.
    if (auto* label = qobject_cast<Label*>(zeile.control)) {
      // Labels are as wide as their text.
      EXPECT_EQ(label->pos(), zeile.bounds.topLeft());
      EXPECT_EQ(label->height(), zeile.bounds.height());
      EXPECT_EQ(label->caption(), zeile.text);
      if (!zeile.text.isEmpty()) {
        EXPECT_EQ(label->width(), label->fontMetrics().horizontalAdvance(zeile.text));
      }
      // Labels skip the geometry, button and edit checks below.
      continue;
    }
    EXPECT_EQ(zeile.control->geometry(), zeile.bounds);
    if (auto* knopf = qobject_cast<QAbstractButton*>(zeile.control)) {
      EXPECT_EQ(knopf->text(), zeile.text);
    }
    if (auto* feld = qobject_cast<QLineEdit*>(zeile.control)) {
      EXPECT_EQ(feld->text(), zeile.text);
      // The given pair and the sought x value can be read and selected, not changed.
      const bool gegeben = feld == d->Edit1 || feld == d->Edit2 || feld == d->Edit5;
      EXPECT_EQ(feld->isReadOnly(), gegeben);
    }
  }
  EXPECT_LT(d->Button2->x(), d->Button1->x()) << "\"&Prüfen\" stands left of \"&Neu\"";
}

TEST_F(Lauf, DreisatzCancelAndEscapeCloseHelpLeavesTheWindowOpen) {
  waehle(Form1->Dreisatz2);
  // Help must not close the window, so the later Cancel is what hides it.
  klicke(dlg()->HelpBtn);
  EXPECT_TRUE(dlg()->isVisible());
  klicke(dlg()->CancelBtn);
  EXPECT_FALSE(dlg()->isVisible());
  // Cancel is tried in the proportional mode and Escape in the antiproportional one; both must end
  // with mrCancel.
  EXPECT_EQ(dlg()->modalResult(), mrCancel);

  waehle(Form1->Dreisatz1);
  QTest::keyClick(dlg(), Qt::Key_Escape);
  EXPECT_FALSE(dlg()->isVisible());
  EXPECT_EQ(dlg()->modalResult(), mrCancel);
}

// ---- Entry operations ----

TEST_F(Lauf, DreisatzEntryOperationsSwitchTheRuleLayout) {
  // One opening: the member action to trigger and the layout it must leave. That layout is
  // Label8's text and place, edit7's top edge, and whether the fraction bar Label12 shows.
  struct Fall {
    QAction* TForm1::*befehl;
    QString caption;
    QString label8;
    QPoint label8Ort;
    int edit7Oben;
    bool bruchstrich;
  };
  // Antiproportional comes twice, so the layout must also switch back after the proportional mode,
  // not only start right.
  const std::vector<Fall> faelle = {
      {&TForm1::Dreisatz1, "Antiproportionaler Dreisatz", "x", {280, 172}, 138, true},
      {&TForm1::Dreisatz2, "Proportionaler Dreisatz", "· x", {320, 160}, 152, false},
      {&TForm1::Dreisatz1, "Antiproportionaler Dreisatz", "x", {280, 172}, 138, true},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.caption.toStdString());
    waehle(Form1->*fall.befehl);
    ASSERT_TRUE(dlg()->isVisible());
    EXPECT_EQ(dlg()->caption(), fall.caption);
    EXPECT_EQ(dlg()->Label8->caption(), fall.label8);
    EXPECT_EQ(dlg()->Label8->pos(), fall.label8Ort);
    EXPECT_EQ(dlg()->edit7->geometry(), QRect(264, fall.edit7Oben, 49, 28));
    EXPECT_EQ(dlg()->Label12->isVisible(), fall.bruchstrich);
    // Label12 keeps its place in both modes; only its visibility changes.
    EXPECT_EQ(dlg()->Label12->pos(), QPoint(264, 157));
    klicke(dlg()->CancelBtn);
  }
  // Every opening empties the fields, so the window poses a new task of its mode.
  EXPECT_EQ(seams::zufallsstarts(), 3);
}

// Reopening empties the fields and verdicts and poses a new task: the old answer is judged
// against the task shown.
TEST_F(Lauf, DreisatzReopeningPosesANewTask) {
  // For 12 ≙ 36, 18 ≙ ?, the unit step 1 ≙ 3, the value 54 and the factor 3 are all right.
  proportionaleAufgabe(12, 3, 18);
  antworte({"1", "3", "54", "3"});
  ASSERT_EQ(urteile(), QStringList({schrittRichtig, schlussRichtig, vorschriftRichtig}));
  klicke(dlg()->CancelBtn);

  ziehe({5, 3, 9});  // 6 ≙ 24, 10 ≙ ?
  waehle(Form1->Dreisatz2);
  EXPECT_EQ(felder(), QStringList({"6", "24", "", "", "10", "", ""}));
  EXPECT_EQ(urteile(), QStringList(3, QString()));
  // The old answer is now wrong in all three parts. For 6 ≙ 24, 1 ≙ 4, 40 = 10 · 4 and the factor
  // 4 fit.
  antworte({"1", "3", "54", "3"});
  EXPECT_EQ(urteile(), QStringList({schrittFalsch, schlussFalsch, vorschriftFalsch}));
  antworte({"1", "4", "40", "4"});
  EXPECT_EQ(urteile(), QStringList({schrittRichtig, schlussRichtig, vorschriftRichtig}));
}

// Before the first task there is nothing to judge: the hint, no error box, whatever the
// fields hold. The window poses its first task as it opens, so this is a check on the
// window not yet shown.
TEST_F(Lauf, DreisatzCheckBeforeTheFirstTaskAsksForNeu) {
  // Calls click() on the hidden window instead of klicke, so no task has been posed yet.
  dlg()->Button2->click();
  EXPECT_EQ(urteile(), nurDerHinweis);
  // Even a filled step with a zero value gives only the hint, no verdict and no error box.
  dlg()->Edit3->setText(QStringLiteral("1"));
  dlg()->Edit4->setText(QStringLiteral("0"));
  dlg()->Button2->click();
  EXPECT_EQ(urteile(), nurDerHinweis);
  EXPECT_TRUE(seams::shownErrors().isEmpty());
  // funktionsergebnisse must still equal an empty table: the hint counts as neither right nor
  // wrong.
  EXPECT_EQ(funktionsergebnisse, Funktionstabelle{}) << "a hint is no verdict";
}

// The pupil starts on the intermediate step; Return in any answer field checks, and the
// window stays open.
TEST_F(Lauf, DreisatzStartsOnTheFirstAnswerAndReturnChecks) {
  ziehe({11, 2, 17});
  waehle(Form1->Dreisatz2);
  // Opening puts the focus on Edit3, the first answer field.
  EXPECT_EQ(dlg()->focusWidget(), dlg()->Edit3);
  // Return on empty fields already checks and judges all three parts wrong.
  QTest::keyClick(dlg()->Edit3, Qt::Key_Return);
  EXPECT_TRUE(dlg()->isVisible()) << "Return no longer closes the window";
  EXPECT_EQ(urteile(), QStringList({schrittFalsch, schlussFalsch, vorschriftFalsch}));
  // Answer through the ggt: ggt(12, 18) = 6 and 6 ≙ 6 · 3 = 18, then 18 ≙ 54 with factor 3.
  tippe(dlg()->Edit3, QStringLiteral("6"));
  tippe(dlg()->Edit4, QStringLiteral("18"));
  tippe(dlg()->Edit6, QStringLiteral("54"));
  tippe(dlg()->edit7, QStringLiteral("3"));
  QTest::keyClick(dlg()->edit7, Qt::Key_Return);
  EXPECT_EQ(urteile(), QStringList({schrittRichtig, schlussRichtig, vorschriftRichtig}));
  // The check leaves the focus in the field where Return was pressed.
  EXPECT_TRUE(dlg()->edit7->hasFocus());
  // The given numbers show whole in their fields.
  for (QLineEdit* feld : {dlg()->Edit1, dlg()->Edit2, dlg()->Edit5}) {
    EXPECT_TRUE(zeigtGanzenText(feld)) << feld->objectName().toStdString();
  }
}

// One answer per task, by its first check: right when all three parts are right, wrong
// when any is wrong; a check after a change counts nothing more.
TEST_F(Lauf, DreisatzCountsOneAnswerPerTask) {
  // One task and its first answer, which must count once, as right or as wrong.
  struct Fall {
    const char* name;
    Antwort antwort;
    bool richtig;
  };
  const std::vector<Fall> faelle = {
      {"all three right", {"6", "18", "54", "3"}, true},
      {"the step wrong", {"2", "6", "54", "3"}, false},
      {"the sought value wrong", {"1", "3", "55", "3"}, false},
      {"the rule wrong", {"1", "3", "54", "4"}, false},
      {"all wrong", {"", "", "", ""}, false},
      {"all right again", {"1", "3", "54", "3"}, true},
  };
  waehle(Form1->Dreisatz2);
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // Each case draws the same task anew with Neu, so the counter may move once per case.
    ziehe({11, 2, 17});  // 12 ≙ 36, 18 ≙ ?
    klicke(dlg()->Button1);
    Funktionstabelle erwartet = funktionsergebnisse;
    // erwartet[gebietDreisatz] holds [right, wrong]: index 0 moves for a right first check, index
    // 1 otherwise.
    ++erwartet[gebietDreisatz][fall.richtig ? 0 : 1];
    antworte(fall.antwort);
    EXPECT_EQ(funktionsergebnisse, erwartet);
    // A second, wrong check of the same task must leave the table unchanged.
    antworte({"", "", "", ""});
    EXPECT_EQ(funktionsergebnisse, erwartet) << "a second check counted";
  }
  // The first and last cases are right and the four between are wrong, giving 2 and 4.
  EXPECT_EQ(funktionsergebnisse[gebietDreisatz], (std::array<int32_t, 2>{2, 4}));
}

// ---- ggt ----

TEST(Dreisatz, GgtIsTheGreatestCommonDivisorAndOneWithoutPositiveM) {
  // m, n and the expected result.
  struct Fall {
    int32_t m, n, ggt;
  };
  const int32_t gross = std::numeric_limits<int32_t>::max();
  const int32_t klein = std::numeric_limits<int32_t>::min();
  // n = 0 gives m (5, 0 → 5), and n's sign is ignored (12, −18 → 6). Any m ≤ 0 gives 1, even 0, 0.
  // At the int32 limits, max, max gives max, and n = min gives 1 for m = max or m = 1.
  const std::vector<Fall> faelle = {
      {12, 18, 6},       {12, 20, 4},
      {18, 12, 6},       {7, 5, 1},
      {12, 1, 1},        {12, 12, 12},
      {50, 25, 25},      {5, 0, 5},
      {12, -18, 6},      {0, 5, 1},
      {0, 0, 1},         {-12, 18, 1},
      {klein, 6, 1},     {gross, gross, gross},
      {gross, klein, 1}, {1, klein, 1},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(testing::Message() << "ggt(" << fall.m << ", " << fall.n << ")");
    EXPECT_EQ(TBtnBottomDlg5::ggt(fall.m, fall.n), fall.ggt);
  }
}

// ---- New task ----

struct Ziehung {
  const char* name;
  QAction* TForm1::*befehl;
  std::vector<int> ziehungen;
  std::vector<int> anfragen;
  int x1, y1, x3;
};

TEST_F(Lauf, DreisatzNewTaskDrawsWithItsRetryRules) {
  std::vector<int> neunzehnFehlschlaege(19, 10);  // 11 is x1 in that case
  std::vector<int> antiUmweg = {10, 10};  // x1 = 11, y1 = 11: 121 has no divisor in 2 … 50 but 11
  // Pair 11, 11 gives 121, whose only divisor in range is 11 = x1, so all 19 x3 draws fail. Then a
  // fresh pair 12, 5 is drawn, and x3 = 20 divides 60.
  antiUmweg.insert(antiUmweg.end(), neunzehnFehlschlaege.begin(), neunzehnFehlschlaege.end());
  antiUmweg.insert(antiUmweg.end(), {11, 4, 19});
  // Requests: x1 and y1, 19 for x3, then x1, y1 and x3 again.
  std::vector<int> umwegAnfragen = {50, 20};
  umwegAnfragen.insert(umwegAnfragen.end(), 19, 50);
  umwegAnfragen.insert(umwegAnfragen.end(), {50, 20, 50});

  // 18 misses, then the 19th draw still counts.
  std::vector<int> achtzehn = {11, 4};
  // Eighteen zeros give x3 = 1, which is rejected each time. The 19th draw, 19, gives 20, which
  // divides 60, so no new pair is drawn and only 21 requests are made.
  achtzehn.insert(achtzehn.end(), 18, 0);
  achtzehn.push_back(19);
  std::vector<int> achtzehnAnfragen = {50, 20};
  achtzehnAnfragen.insert(achtzehnAnfragen.end(), 19, 50);

  // Proportional 0, 11, 0, 2, 17 rejects x1 = 1 and q = 1 before taking 12, 3, 18.
  // Antiproportional 11, 4 gives 12 ≙ 5 with product 60. It then rejects x3 = 1, x3 = 12 = x1 and
  // 7 (no divisor of 60) before taking 20.
  const std::vector<Ziehung> faelle = {
      // 1 is drawn again for x1 and q; x3 may be 1 and may equal x1.
      {"proportional", &TForm1::Dreisatz2, {0, 11, 0, 2, 17}, {50, 50, 20, 20, 50}, 12, 36, 18},
      {"proportional x3 = 1", &TForm1::Dreisatz2, {49, 19, 0}, {50, 20, 50}, 50, 1000, 1},
      {"proportional x3 = x1", &TForm1::Dreisatz2, {6, 1, 6}, {50, 20, 50}, 7, 14, 7},
      // x3 = 1, x3 = x1 and a non-divisor are drawn again.
      {"antiproportional",
       &TForm1::Dreisatz1,
       {11, 4, 0, 11, 6, 19},
       {50, 20, 50, 50, 50, 50},
       12,
       5,
       20},
      {"antiproportional y1 redrawn", &TForm1::Dreisatz1, {1, 0, 1, 3}, {50, 20, 20, 50}, 2, 2, 4},
      {"antiproportional new pair after 19 misses", &TForm1::Dreisatz1, antiUmweg, umwegAnfragen,
       12, 5, 20},
      {"antiproportional 19th draw", &TForm1::Dreisatz1, achtzehn, achtzehnAnfragen, 12, 5, 20},
  };
  for (const Ziehung& fall : faelle) {
    SCOPED_TRACE(fall.name);
    waehle(Form1->*fall.befehl);
    // Typing and checking first leaves text and verdicts that the new task must clear.
    tippe(dlg()->Edit4, QStringLiteral("alt"));
    klicke(dlg()->Button2);
    // Resets the random counters after the opening has posed its own task, so only Neu's drawing
    // is counted.
    seams::zufallZuruecksetzen();
    ziehe(fall.ziehungen);
    klicke(dlg()->Button1);
    // Neu must start the generator exactly once per task, however many draws it takes.
    EXPECT_EQ(seams::zufallsstarts(), 1);
    EXPECT_EQ(seams::zufallsanfragen(), fall.anfragen);
    EXPECT_EQ(dlg()->x1, fall.x1);
    EXPECT_EQ(dlg()->y1, fall.y1);
    EXPECT_EQ(dlg()->x3, fall.x3);
    const QString x1 = QString::number(fall.x1), y1 = QString::number(fall.y1),
                  x3 = QString::number(fall.x3);
    EXPECT_EQ(felder(), QStringList({x1, y1, "", "", x3, "", ""}));
    EXPECT_EQ(urteile(), QStringList(3, QString())) << "a new task clears the verdicts";
    klicke(dlg()->CancelBtn);
  }
}

// Over many real draws: the ranges hold and an antiproportional x3 divides the product.
TEST_F(Lauf, DreisatzTasksStayInTheirRanges) {
  int zeit = 0;
  // The random clock returns zeit, so each loop pass sets a new clock value before Neu is pressed.
  seams::setZufallsuhr([&] { return zeit; });
  for (QAction* befehl : {Form1->Dreisatz2, Form1->Dreisatz1}) {
    waehle(befehl);
    const bool anti = befehl == Form1->Dreisatz1;
    for (zeit = 0; zeit < 400; ++zeit) {
      klicke(dlg()->Button1);
      const int32_t x1 = dlg()->x1, y1 = dlg()->y1, x3 = dlg()->x3;
      // x1 is at least 2 in both modes, since a drawn 1 is redrawn.
      ASSERT_GE(x1, 2);
      ASSERT_LE(x1, 50);
      ASSERT_GE(x3, 1);
      ASSERT_LE(x3, 50);
      if (anti) {
        ASSERT_GE(y1, 2);
        ASSERT_LE(y1, 20);
        // x1 · y1 is at most 50 · 20 = 1000, so the product stays small.
        ASSERT_EQ(x1 * y1 % x3, 0);
        ASSERT_NE(x3, 1);
        ASSERT_NE(x3, x1);
      } else {
        // A proportional y1 is x1 times a factor between 2 and 20.
        ASSERT_EQ(y1 % x1, 0);
        ASSERT_GE(y1 / x1, 2);
        ASSERT_LE(y1 / x1, 20);
      }
    }
    klicke(dlg()->CancelBtn);
  }
}

// ---- Check ----

struct Pruefung {
  const char* name;
  Antwort antwort;
  bool schritt, schluss, vorschrift;
};

// Answers each case in turn on the task already posed and compares all three verdicts; no error
// box may appear over the whole run.
void pruefeFaelle(const std::vector<Pruefung>& faelle) {
  for (const Pruefung& fall : faelle) {
    SCOPED_TRACE(fall.name);
    antworte(fall.antwort);
    EXPECT_EQ(urteile(), QStringList({fall.schritt ? schrittRichtig : schrittFalsch,
                                      fall.schluss ? schlussRichtig : schlussFalsch,
                                      fall.vorschrift ? vorschriftRichtig : vorschriftFalsch}));
  }
  EXPECT_TRUE(seams::shownErrors().isEmpty());
}

// x1 = 12, y1 = 36 (q = 3), x3 = 18, ggt 6.
TEST_F(Lauf, DreisatzProportionalVerdicts) {
  proportionaleAufgabe(12, 3, 18);
  // A run of 400 ones, far beyond the int32 range.
  const QString lang(400, QLatin1Char('1'));
  // Value fields are strict: blanks, leading zeros and signs make them wrong. The divisor is read
  // leniently: blanks and leading zeros pass, reading stops at the first non-digit ("6x" → 6,
  // "1,5" → 1), and an empty divisor reads 0. The step is right only for d = 1, or d = ggt with
  // value d · 3 such as 6 ≙ 18; 2 ≙ 6 fits the proportion but is judged wrong.
  pruefeFaelle({
      {"unit step", {"1", "3", "54", "3"}, true, true, true},
      {"step through the ggt", {"6", "18", "54", "3"}, true, true, true},
      {"another common divisor", {"2", "6", "54", "3"}, false, true, true},
      {"a divisor of the ggt with the ggt's value", {"2", "18", "54", "3"}, false, true, true},
      {"x3 with the sought value", {"18", "54", "54", "3"}, false, true, true},
      {"unit step, wrong value", {"1", "4", "54", "3"}, false, true, true},
      {"ggt, unit value", {"6", "3", "54", "3"}, false, true, true},
      {"x1 again", {"12", "36", "54", "3"}, false, true, true},
      {"trailing blank in the value", {"1", "3 ", "54 ", "3 "}, false, false, false},
      {"leading zero in the value", {"1", "03", "054", "03"}, false, false, false},
      {"signs", {"1", "+3", "+54", "-3"}, false, false, false},
      {"divisor with blanks", {" 1", "3", "54", "3"}, true, true, true},
      {"divisor with trailing blank", {"1 ", "3", "54", "3"}, true, true, true},
      {"divisor with a leading zero", {"06", "18", "54", "3"}, true, true, true},
      {"divisor cut at a bad character", {"6x", "18", "54", "3"}, true, true, true},
      {"divisor cut at a comma", {"1,5", "3", "5,4", "3,0"}, true, false, false},
      {"empty divisor reads 0", {"", "18", "54", "3"}, false, true, true},
      {"empty divisor, unit value", {"", "3", "54", "3"}, false, true, true},
      {"long texts", {lang, lang, lang, lang}, false, false, false},
      {"all empty", {"", "", "", ""}, false, false, false},
  });
}

TEST_F(Lauf, DreisatzProportionalWithX3OneOrX1) {
  // With x3 = 1, the sought value is q = 3 itself.
  proportionaleAufgabe(12, 3, 1);
  pruefeFaelle({
      {"x3 = 1: the sought value is q", {"1", "3", "3", "3"}, true, true, true},
  });
  klicke(dlg()->CancelBtn);
  // With x3 = x1 = 12, the ggt is 12, so repeating row 1 counts as the step. In the 18 case, where
  // the ggt is 6, 12 ≙ 36 is wrong.
  proportionaleAufgabe(12, 3, 12);
  pruefeFaelle({
      {"x3 = x1: row 1 again", {"12", "36", "36", "3"}, true, true, true},
      {"x3 = x1: unit step", {"1", "3", "36", "3"}, true, true, true},
  });
}

// x1 = 12, y1 = 5 (p = 60), x3 = 20, ggt 4.
TEST_F(Lauf, DreisatzAntiproportionalVerdicts) {
  antiproportionaleAufgabe(12, 5, 20);
  // With p = 60, the step is d ≙ 60 / d, the sought value is 60 / 20 = 3 and the rule's numerator
  // is 60. Only d = 1 or ggt(12, 20) = 4 counts, so 4 ≙ 15 is right, while 2 ≙ 30 and the
  // proportional 4 ≙ 20 are not. The factor 5 is wrong as the rule.
  pruefeFaelle({
      {"unit step", {"1", "60", "3", "60"}, true, true, true},
      {"step through the ggt", {"4", "15", "3", "60"}, true, true, true},
      {"another common divisor", {"2", "30", "3", "60"}, false, true, true},
      {"a divisor of the ggt with the ggt's value", {"2", "15", "3", "60"}, false, true, true},
      {"the proportional step", {"4", "20", "3", "60"}, false, true, true},
      {"the proportional factor", {"1", "60", "3", "5"}, true, true, false},
      {"empty divisor", {"", "60", "3", "60"}, false, true, true},
      {"all empty", {"", "", "", ""}, false, false, false},
  });
}

// A task made in one mode is no task of the other: opening the other mode empties the
// fields, and the check asks for a new task.
// The other mode opens with a task of its own kind, which its check judges.
TEST_F(Lauf, DreisatzEachModeOpensWithATaskOfItsOwn) {
  // The proportional task is posed and left open; the antiproportional opening must replace it
  // rather than judge against it.
  proportionaleAufgabe(12, 3, 7);
  klicke(dlg()->CancelBtn);
  ziehe({11, 2, 5});  // 12 ≙ 3, 6 ≙ ? antiproportional: 6 divides 36
  waehle(Form1->Dreisatz1);
  // aufgabe names the exercise of the task now shown.
  EXPECT_EQ(dlg()->aufgabe.uebung(), QStringLiteral("dreisatz.antiproportional"));
  EXPECT_EQ(felder(), QStringList({"12", "3", "", "", "6", "", ""}));
  // 1 ≙ 36 = 12 · 3, then 36 / 6 = 6, with numerator 36.
  antworte({"1", "36", "6", "36"});
  EXPECT_EQ(urteile(), QStringList({schrittRichtig, schlussRichtig, vorschriftRichtig}));
  EXPECT_TRUE(seams::shownErrors().isEmpty());
}

// ---- Start-up ----

TEST_F(Lauf, DreisatzWindowLivesFromStartToEnd) {
  ASSERT_NE(BtnBottomDlg5, nullptr);
  EXPECT_EQ(BtnBottomDlg5->objectName(), QStringLiteral("BtnBottomDlg5"));
  EXPECT_EQ(BtnBottomDlg5->caption(), QStringLiteral("Proportionaler Dreisatz"));
  // At start-up no task has been drawn, so x1, y1 and x3 are still 0.
  EXPECT_EQ(BtnBottomDlg5->x1, 0);
  EXPECT_EQ(BtnBottomDlg5->y1, 0);
  EXPECT_EQ(BtnBottomDlg5->x3, 0);
  // programmende clears the global pointer and programmstart sets it again, tying the dialog's
  // life to the program's start and end.
  programmende();
  EXPECT_EQ(BtnBottomDlg5, nullptr);
  programmstart();
  ASSERT_NE(BtnBottomDlg5, nullptr);
}
