#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <array>
#include <ostream>
#include <vector>

#include "common/programmzustand.h"
#include "common/zufall.h"
#include "percent/Unit8.h"
#include "platform/seams.h"
#include "shell/Unit1.h"
#include "shell/start.h"
#include "tests/support/testlauf.h"

namespace {

const QString hinweis = QStringLiteral("Wert auf die 2. Nachkommastelle gerundet eingeben");
const QString richtig = QStringLiteral("Das Ergebnis ist richtig");
const QString falsch = QStringLiteral("Das Ergebnis ist falsch");
const QString zuerstNeu = QStringLiteral("Bitte zuerst \"Neu\" drücken");

TBtnBottomDlg6* dlg() {
  return BtnBottomDlg6;
}

// A task of the kind with Prozentsatz p, Grundwert g and Prozentwert w; the sought one
// is not shown. The draws are R(3) for the kind, then R(100) three times.
void aufgabe(int art, int p, int g, int w) {
  ziehe({art - 1, p - 1, g - 1, w - 1});
  klicke(dlg()->Button1);
}

QLineEdit* gesuchtesFeld(int art) {
  return art == 1 ? dlg()->Edit3 : art == 2 ? dlg()->Edit2 : dlg()->Edit1;
}

// Writes into a field: typed like a pupil into the answer field; into a given number, which
// the pupil cannot change, as the program would, to show what the check reads.
void schreibe(QLineEdit* feld, const QString& text) {
  if (feld->isReadOnly())
    feld->setText(text);
  else
    tippe(feld, text);
}

QStringList felder() {
  return {dlg()->Edit1->text(), dlg()->Edit2->text(), dlg()->Edit3->text()};
}

class Prozentfenster : public Lauf {
 protected:
  void SetUp() override {
    Lauf::SetUp();
    // The window opens with its first task: Prozentsatz 25, Grundwert 40, Prozentwert sought.
    ziehe({0, 24, 39, 6});
    waehle(Form1->Berechnen1);
  }
};

}  // namespace

// ---- The window ----

TEST_F(Prozentfenster, WindowMatchesItsTable) {
  TBtnBottomDlg6* d = dlg();
  ASSERT_TRUE(d->isVisible());
  EXPECT_EQ(d->caption(), QStringLiteral("Prozentrechnung"));
  EXPECT_EQ(d->size(), QSize(345, 214));
  EXPECT_EQ(d->minimumSize(), d->maximumSize()) << "a fixed dialog border";
  EXPECT_EQ(d->frameGeometry().topLeft(), mittigeEcke(d));
  EXPECT_EQ(d->font().family(), QStringLiteral("MS Sans Serif"));
  EXPECT_EQ(d->font().pixelSize(), 11);
  EXPECT_TRUE(d->font().bold());

  struct Zeile {
    QWidget* control;
    QRect bounds;
    QString text;
    int pixel;
  };
  const std::vector<Zeile> tabelle = {
      {d->Bevel1, {8, 8, 329, 121}, {}, 11},
      {d->Label1, {72, 32, 102, 20}, QStringLiteral("Prozentsatz:"), 16},
      {d->Label2, {72, 56, 90, 20}, QStringLiteral("Grundwert:"), 16},
      {d->Label3, {72, 80, 102, 20}, QStringLiteral("Prozentwert:"), 16},
      {d->Label4, {8, 144, 0, 13}, hinweis, 11},
      {d->CancelBtn, {172, 180, 89, 27}, QStringLiteral("Abbrechen"), 11},
      {d->HelpBtn, {266, 180, 77, 27}, QStringLiteral("&Hilfe"), 11},
      {d->Edit1, {192, 29, 65, 28}, QStringLiteral("25"), 16},
      {d->Edit2, {192, 53, 65, 28}, QStringLiteral("40"), 16},
      {d->Button1, {91, 181, 75, 26}, QStringLiteral("&Neu"), 11},
      {d->Button2, {5, 181, 82, 26}, QStringLiteral("&Prüfen"), 11},
      {d->Edit3, {192, 77, 65, 28}, {}, 16},
  };
  for (const Zeile& zeile : tabelle) {
    SCOPED_TRACE(zeile.control->objectName().toStdString());
    EXPECT_EQ(zeile.control->parentWidget(), d);
    EXPECT_EQ(zeile.control->font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(zeile.control->font().pixelSize(), zeile.pixel);
    EXPECT_TRUE(zeile.control->font().bold());
    EXPECT_TRUE(zeile.control->isVisible());
    if (auto* label = qobject_cast<Label*>(zeile.control)) {
      // Labels are as wide as their text.
      EXPECT_EQ(label->pos(), zeile.bounds.topLeft());
      EXPECT_EQ(label->height(), zeile.bounds.height());
      EXPECT_EQ(label->caption(), zeile.text);
      EXPECT_EQ(label->width(), label->fontMetrics().horizontalAdvance(zeile.text));
      continue;
    }
    EXPECT_EQ(zeile.control->geometry(), zeile.bounds);
    if (auto* knopf = qobject_cast<QAbstractButton*>(zeile.control)) {
      EXPECT_EQ(knopf->text(), zeile.text);
    }
    if (auto* feld = qobject_cast<QLineEdit*>(zeile.control)) {
      EXPECT_EQ(feld->text(), zeile.text);
      // The given numbers stay as they are; the pupil types only the answer.
      EXPECT_EQ(feld->isReadOnly(), !zeile.text.isEmpty());
    }
  }
}

// Form order without the bevel and the labels, so Cancel comes first.
TEST_F(Prozentfenster, TabOrderFollowsTheFormOrder) {
  QStringList folge;
  QWidget* w = dlg()->CancelBtn;
  do {
    if (w->focusPolicy() & Qt::TabFocus) folge << w->objectName();
    w = w->nextInFocusChain();
  } while (w != dlg()->CancelBtn);
  EXPECT_EQ(folge,
            QStringList({"CancelBtn", "HelpBtn", "Edit1", "Edit2", "Button1", "Button2", "Edit3"}));
}

// Cancel holds the focus at every opening, wherever the pupil left it.
// After a task, and whenever the window opens again, the pupil is in the answer field; the
// two given numbers can be read and selected but not changed by a stray key.
TEST_F(Prozentfenster, TheAnswerFieldHoldsTheFocusAndTheGivenNumbersStay) {
  aufgabe(1, 25, 40, 7);
  EXPECT_EQ(dlg()->focusWidget(), dlg()->Edit3);
  EXPECT_TRUE(dlg()->Edit1->isReadOnly());
  EXPECT_TRUE(dlg()->Edit2->isReadOnly());
  EXPECT_FALSE(dlg()->Edit3->isReadOnly());
  QTest::keyClick(dlg()->Edit3, Qt::Key_Escape);
  ASSERT_FALSE(dlg()->isVisible());
  waehle(Form1->Berechnen1);
  EXPECT_EQ(dlg()->focusWidget(), dlg()->Edit3);

  aufgabe(3, 25, 36, 9);
  EXPECT_EQ(dlg()->focusWidget(), dlg()->Edit1);
  QTest::keyClicks(dlg()->Edit1, QStringLiteral("25"));
  tippe(dlg()->Edit2, QStringLiteral("5"));
  EXPECT_EQ(dlg()->Edit2->text(), QStringLiteral("36"));
  dlg()->Edit2->selectAll();
  EXPECT_EQ(dlg()->Edit2->selectedText(), QStringLiteral("36"));
  EXPECT_EQ(dlg()->Edit1->text(), QStringLiteral("25"));
  // Enter in the answer field checks.
  QTest::keyClick(dlg()->Edit1, Qt::Key_Return);
  EXPECT_EQ(dlg()->Label4->caption(), richtig);
}

TEST_F(Prozentfenster, CancelClosesHelpLeavesTheWindowOpen) {
  klicke(dlg()->HelpBtn);
  EXPECT_TRUE(dlg()->isVisible());
  klicke(dlg()->CancelBtn);
  EXPECT_FALSE(dlg()->isVisible());
  EXPECT_EQ(dlg()->modalResult(), mrCancel);
}

// ---- Entry operation and lifecycle ----

// Reopening brings the hint back and keeps the task, its kind and the pupil's answer.
TEST_F(Prozentfenster, ReopeningKeepsTheTaskAndShowsTheHint) {
  aufgabe(2, 32, 77, 1);
  tippe(dlg()->Edit2, QStringLiteral("3.12"));
  klicke(dlg()->Button2);
  ASSERT_EQ(dlg()->Label4->caption(), falsch);
  klicke(dlg()->CancelBtn);

  const int starts = seams::zufallsstarts();
  waehle(Form1->Berechnen1);
  EXPECT_EQ(dlg()->Label4->caption(), hinweis);
  EXPECT_EQ(felder(), QStringList({"32", "3.12", "1"}));
  EXPECT_EQ(dlg()->aufgabenart, 2);
  EXPECT_EQ(seams::zufallsstarts(), starts) << "reopening makes no task";
  tippe(dlg()->Edit2, QStringLiteral("3,13"));
  klicke(dlg()->Button2);
  EXPECT_EQ(dlg()->Label4->caption(), richtig);
}

TEST_F(Prozentfenster, NewTaskDrawsThreeNumbersAndLeavesTheSoughtFieldEmpty) {
  struct Fall {
    int art;
    QStringList felder;
  };
  const std::vector<Fall> faelle = {
      {1, {"25", "40", ""}},
      {2, {"25", "", "7"}},
      {3, {"", "40", "7"}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.art);
    klicke(dlg()->Button2);  // a verdict, or nothing before the first task
    tippe(gesuchtesFeld(fall.art), QStringLiteral("alt"));
    seams::zufallZuruecksetzen();
    aufgabe(fall.art, 25, 40, 7);
    EXPECT_EQ(seams::zufallsstarts(), 1);
    EXPECT_EQ(seams::zufallsanfragen(), std::vector<int>({3, 100, 100, 100}));
    EXPECT_EQ(dlg()->aufgabenart, fall.art);
    EXPECT_EQ(felder(), fall.felder);
    EXPECT_EQ(dlg()->Label4->caption(), hinweis);
  }
}

TEST_F(Prozentfenster, NewTaskNumbersRunFromOneToHundred) {
  int zeit = 0;
  seams::setZufallsuhr([&] { return zeit; });
  std::vector<bool> gesehen(101, false);
  for (zeit = 0; zeit < 300; ++zeit) {
    klicke(dlg()->Button1);
    ASSERT_GE(dlg()->aufgabenart, 1);
    ASSERT_LE(dlg()->aufgabenart, 3);
    for (const QString& text : felder()) {
      if (text.isEmpty()) continue;
      const int zahl = text.toInt();
      ASSERT_GE(zahl, 1);
      ASSERT_LE(zahl, 100);
      gesehen[size_t(zahl)] = true;
    }
    ASSERT_TRUE(gesuchtesFeld(dlg()->aufgabenart)->text().isEmpty());
  }
  EXPECT_TRUE(gesehen[1]);
  EXPECT_TRUE(gesehen[100]);
}

// ---- Check ----

struct Pruefung {
  const char* name;
  int art;
  int p, g, w;  // the sought one is not used
  QString antwort;
  bool richtig;
};

// The expected value rounded to hundredths as at school, a half away from zero; the
// answer with a comma or a point, blanks around it ignored, and a number as a whole.
TEST_F(Prozentfenster, CheckRoundsAsAtSchoolAndReadsCommaAndPoint) {
  const QString lang = QString(300, QLatin1Char('9'));
  const std::vector<Pruefung> faelle = {
      {"Prozentwert 10", 1, 25, 40, 0, "10", true},
      {"10.0", 1, 25, 40, 0, "10.0", true},
      {"10,00", 1, 25, 40, 0, "10,00", true},
      {"10.001", 1, 25, 40, 0, "10.001", false},
      {"10,001", 1, 25, 40, 0, "10,001", false},
      {"9.99", 1, 25, 40, 0, "9.99", false},
      {"10,99 is not 10", 1, 25, 40, 0, "10,99", false},
      {"empty answer", 1, 25, 40, 0, "", false},
      {"3.125 to 3.13", 2, 32, 0, 1, "3.13", true},
      {"3,125 to 3,13", 2, 32, 0, 1, "3,13", true},
      {"3.125 not to 3.12", 2, 32, 0, 1, "3.12", false},
      {"3.125 unrounded", 2, 32, 0, 1, "3.125", false},
      {"9.375 to 9.38", 2, 32, 0, 3, "9.38", true},
      {"9.375 not to 9.37", 2, 32, 0, 3, "9.37", false},
      {"15.625 to 15.63", 2, 32, 0, 5, "15,63", true},
      {"15.625 not to 15.62", 2, 32, 0, 5, "15.62", false},
      {"33.333... to 33.33", 2, 3, 0, 1, "33.33", true},
      {"33.333... not 33.333", 2, 3, 0, 1, "33.333", false},
      {"33.333... not 33.34", 2, 3, 0, 1, "33.34", false},
      {"66.666... to 66.67", 2, 3, 0, 2, "66,67", true},
      {"Prozentsatz above 100", 3, 0, 30, 90, "300", true},
      {"Prozentsatz 300.00", 3, 0, 30, 90, "300.00", true},
      {"Prozentsatz 7/11", 3, 0, 11, 7, "63,64", true},
      {"Prozentsatz 1/8 is 12.5", 3, 0, 8, 1, "12,5", true},
      {"Prozentsatz 1/16 is 6.25", 3, 0, 16, 1, "6,25", true},
      {"Prozentsatz 1/32 to 3.13", 3, 0, 32, 1, "3,13", true},
      {"comma, expected 12.5", 1, 25, 50, 0, "12,5", true},
      {"comma is no longer read up to 12", 1, 50, 24, 0, "12,5", false},
      {"point, expected 12.5", 1, 25, 50, 0, "12.5", true},
      {"12.50", 1, 25, 50, 0, "12.50", true},
      {"leading blank", 1, 25, 50, 0, " 12.5", true},
      {"trailing blank", 1, 25, 50, 0, "12,5 ", true},
      {"blanks around", 1, 25, 50, 0, "  12,5  ", true},
      {"blank inside", 1, 25, 50, 0, "12, 5", false},
      {"a letter after the number", 1, 50, 24, 0, "12x", false},
      {"10x", 1, 10, 100, 0, "10x", false},
      {"two commas", 1, 10, 100, 0, "10,5,1", false},
      {"comma and point", 1, 10, 100, 0, "10.5,1", false},
      {"leading zero", 1, 50, 24, 0, "012", true},
      {"plus sign", 1, 50, 24, 0, "+12", true},
      {"exponent", 1, 50, 24, 0, "1.2e1", false},
      {"long text", 1, 50, 24, 0, lang, false},
  };
  for (const Pruefung& fall : faelle) {
    SCOPED_TRACE(fall.name);
    aufgabe(fall.art, fall.p, fall.g, fall.w);
    tippe(gesuchtesFeld(fall.art), fall.antwort);
    klicke(dlg()->Button2);
    EXPECT_EQ(dlg()->Label4->caption(), fall.richtig ? richtig : falsch);
  }
  EXPECT_TRUE(seams::shownErrors().isEmpty());
}

// Over the tasks the window makes, the school-rounded value is right, with a comma and
// with a point, and the value one hundredth below it is wrong: every task whose value
// lies halfway between two hundredths, and a sample of the others.
TEST_F(Prozentfenster, EveryTaskTakesItsSchoolRoundedValue) {
  auto hundertstel = [](int64_t wert, QChar trenner) {
    return QStringLiteral("%1%2%3")
        .arg(wert / 100)
        .arg(trenner)
        .arg(wert % 100, 2, 10, QLatin1Char('0'));
  };
  auto urteil = [](int art, const QString& antwort) {
    gesuchtesFeld(art)->setText(antwort);
    dlg()->Button2->click();
    return dlg()->Label4->caption();
  };
  int gleichstaende = 0;
  for (int art = 2; art <= 3; ++art)
    for (int teiler = 1; teiler <= 100; ++teiler)
      for (int w = 1; w <= 100; ++w) {
        // W × 100 / teiler in hundredths, a half up: all numbers are positive.
        const int64_t zaehler = int64_t(w) * 10000;
        const int64_t erwartet = (2 * zaehler + teiler) / (2 * teiler);
        const bool gleichstand = (2 * zaehler) % (2 * teiler) == teiler;
        gleichstaende += gleichstand;
        if (!gleichstand && (w + teiler) % 23 != 0) continue;
        SCOPED_TRACE(testing::Message() << "kind " << art << ", " << w << " · 100 / " << teiler);
        ziehe({art - 1, (art == 2 ? teiler : 1) - 1, (art == 3 ? teiler : 1) - 1, w - 1});
        dlg()->Button1->click();
        ASSERT_EQ(urteil(art, hundertstel(erwartet, QLatin1Char(','))), richtig);
        ASSERT_EQ(urteil(art, hundertstel(erwartet, QLatin1Char('.'))), richtig);
        ASSERT_EQ(urteil(art, hundertstel(erwartet - 1, QLatin1Char('.'))), falsch);
      }
  EXPECT_EQ(gleichstaende, 2 * 92) << "the ties between two hundredths";
}

// The check reads the given fields as they stand (the pupil cannot change them any more).
TEST_F(Prozentfenster, CheckReadsTheGivenFieldsAsTheyStand) {
  aufgabe(1, 25, 40, 0);
  schreibe(dlg()->Edit1, QStringLiteral("05"));
  schreibe(dlg()->Edit2, QStringLiteral(" 20"));
  schreibe(dlg()->Edit3, QStringLiteral("1"));
  klicke(dlg()->Button2);
  EXPECT_EQ(dlg()->Label4->caption(), richtig);

  schreibe(dlg()->Edit1, QStringLiteral("-10"));
  schreibe(dlg()->Edit3, QStringLiteral("-2"));
  klicke(dlg()->Button2);
  EXPECT_EQ(dlg()->Label4->caption(), richtig);
  EXPECT_TRUE(seams::shownErrors().isEmpty());
}

// W × 100 is taken in 64 bits: a large Prozentwert gives its true result instead of one
// that has run over the 32-bit range.
TEST_F(Prozentfenster, LargeGivenNumbersDoNotOverflow) {
  aufgabe(2, 100, 1, 1);
  schreibe(dlg()->Edit3, QStringLiteral("30000000"));
  schreibe(dlg()->Edit2, QStringLiteral("30000000"));
  klicke(dlg()->Button2);
  EXPECT_EQ(dlg()->Label4->caption(), richtig);

  aufgabe(3, 1, 100, 1);
  schreibe(dlg()->Edit3, QStringLiteral("2147483647"));
  schreibe(dlg()->Edit1, QStringLiteral("2147483647"));
  klicke(dlg()->Button2);
  EXPECT_EQ(dlg()->Label4->caption(), richtig);

  // The largest product of two given integers still rounds without a range error.
  aufgabe(1, 1, 1, 1);
  schreibe(dlg()->Edit1, QStringLiteral("-2147483648"));
  schreibe(dlg()->Edit2, QStringLiteral("2147483647"));
  klicke(dlg()->Button2);
  EXPECT_EQ(dlg()->Label4->caption(), falsch);
  EXPECT_TRUE(seams::shownErrors().isEmpty());
}

// ---- Errors ----

struct Fehlerfall {
  const char* name;
  int art;
  QString edit1, edit2, edit3;  // the sought field holds the answer
  QString meldung;
};

// The platform's error box names the first given field that is no integer, or the
// division; the check stops, Label4 keeps its text and the window goes on.
TEST_F(Prozentfenster, BadGivenFieldsShowThePlatformsErrorBox) {
  const QString kein = QStringLiteral("'%1' ist kein gültiger Integerwert");
  const QString lang = QString(40, QLatin1Char('7'));
  const std::vector<Fehlerfall> faelle = {
      {"Prozentsatz emptied", 1, "", "40", "10", kein.arg("")},
      {"Grundwert not a number", 1, "25", "4x", "10", kein.arg("4x")},
      {"Prozentsatz with a point", 2, "2.5", "1", "1", kein.arg("2.5")},
      {"Prozentsatz with a comma", 2, "2,5", "1", "1", kein.arg("2,5")},
      {"both bad: Edit1 is read first", 1, "a", "b", "10", kein.arg("a")},
      {"both bad: Edit3 is read first", 3, "300", "b", "a", kein.arg("a")},
      {"beyond the integers", 3, "1", "30", lang, kein.arg(lang)},
      {"Prozentsatz 0", 2, "0", "", "5", "Gleitkommadivision durch Null"},
      {"Prozentsatz 0, Prozentwert 0", 2, "0", "", "0", "Ungültige Gleitkommaoperation"},
      {"Grundwert 0", 3, "", "0", "5", "Gleitkommadivision durch Null"},
      {"Grundwert 0, Prozentwert 0", 3, "", "0", "0", "Ungültige Gleitkommaoperation"},
  };
  for (const Fehlerfall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    for (const QString& vorher : {hinweis, falsch}) {
      aufgabe(fall.art, 25, 40, 10);
      if (vorher == falsch) {
        tippe(gesuchtesFeld(fall.art), QStringLiteral("0.001"));
        klicke(dlg()->Button2);
        ASSERT_EQ(dlg()->Label4->caption(), falsch);
      }
      schreibe(dlg()->Edit1, fall.edit1);
      schreibe(dlg()->Edit2, fall.edit2);
      schreibe(dlg()->Edit3, fall.edit3);
      seams::clearBoxes();
      klicke(dlg()->Button2);
      EXPECT_EQ(seams::shownErrors(), QStringList{fall.meldung});
      EXPECT_EQ(dlg()->Label4->caption(), vorher);
      EXPECT_TRUE(dlg()->isVisible());
    }
    klicke(dlg()->Button1);  // the window goes on
    EXPECT_EQ(dlg()->Label4->caption(), hinweis);
  }
}

// Before the first task there is nothing to judge: no field is read, no error box, and
// the pupil is asked for "Neu", which brings the hint back. The window poses its first task
// as it opens, so this is a check on the window not yet shown.
TEST_F(Lauf, PercentCheckBeforeTheFirstTaskAsksForNeu) {
  dlg()->Button2->click();
  EXPECT_EQ(dlg()->Label4->caption(), zuerstNeu);
  dlg()->Edit1->setText(QStringLiteral("x"));
  dlg()->Edit2->setText(QStringLiteral("0"));
  dlg()->Edit3->setText(QStringLiteral("0"));
  dlg()->Button2->click();
  EXPECT_EQ(dlg()->Label4->caption(), zuerstNeu);
  EXPECT_EQ(dlg()->aufgabenart, 0);
  EXPECT_TRUE(seams::shownErrors().isEmpty());
  EXPECT_EQ(funktionsergebnisse, Funktionstabelle{}) << "a hint is no verdict";
  ziehe({0, 24, 39, 6});
  dlg()->Button1->click();
  EXPECT_EQ(dlg()->Label4->caption(), hinweis);
}

// Return in a field checks; the window stays open and the focus in the field. The task's
// first verdict counts one answer, a check after a change shows its verdict and counts
// nothing more; an error box gives none and counts none.
TEST_F(Prozentfenster, ReturnChecksAndTheFirstVerdictCounts) {
  aufgabe(1, 25, 40, 7);
  schreibe(dlg()->Edit3, QStringLiteral("10"));
  QTest::keyClick(dlg()->Edit3, Qt::Key_Return);
  EXPECT_EQ(dlg()->Label4->caption(), richtig);
  EXPECT_TRUE(dlg()->isVisible());
  EXPECT_TRUE(dlg()->Edit3->hasFocus());
  EXPECT_EQ(funktionsergebnisse[gebietProzentrechnung], (std::array<int32_t, 2>{1, 0}));
  schreibe(dlg()->Edit3, QStringLiteral("10,5"));
  QTest::keyClick(dlg()->Edit3, Qt::Key_Return);
  EXPECT_EQ(dlg()->Label4->caption(), falsch);
  EXPECT_EQ(funktionsergebnisse[gebietProzentrechnung], (std::array<int32_t, 2>{1, 0}));
  schreibe(dlg()->Edit1, QStringLiteral("x"));
  klicke(dlg()->Button2);
  EXPECT_EQ(seams::shownErrors().size(), 1);
  EXPECT_EQ(funktionsergebnisse[gebietProzentrechnung], (std::array<int32_t, 2>{1, 0}));
  aufgabe(1, 25, 40, 7);
  tippe(dlg()->Edit3, QStringLiteral("11"));
  klicke(dlg()->Button2);
  Funktionstabelle nurProzent{};
  nurProzent[gebietProzentrechnung] = {1, 1};
  EXPECT_EQ(funktionsergebnisse, nurProzent);
}

// ---- Start-up ----

TEST_F(Lauf, ProzentWindowIsCreatedLastAndLivesFromStartToEnd) {
  ASSERT_NE(BtnBottomDlg6, nullptr);
  EXPECT_EQ(BtnBottomDlg6->objectName(), QStringLiteral("BtnBottomDlg6"));
  EXPECT_EQ(BtnBottomDlg6->aufgabenart, 0);
  EXPECT_EQ(BtnBottomDlg6->Label4->caption(), QString());
  programmende();
  EXPECT_EQ(BtnBottomDlg6, nullptr);
  programmstart();
  ASSERT_NE(BtnBottomDlg6, nullptr);
}
