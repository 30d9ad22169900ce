#include <QTest>
#include <functional>
#include <vector>

#include "common/aufgabe.h"
#include "common/programmzustand.h"
#include "drills/Unit2.h"
#include "drills/Unit6.h"
#include "drills/Zahlenordnen.h"
#include "functions/Unit4.h"
#include "functions/Unit5.h"
#include "functions/Unit7.h"
#include "numberline/Unit9.h"
#include "percent/Unit8.h"
#include "platform/seams.h"
#include "shell/Unit1.h"
#include "shell/Unit3.h"
#include "terms/Unit11.h"
#include "tests/support/testlauf.h"

namespace {

// Every verdict the windows hand to the record, in order.
class Aufgaben : public Lauf {
 protected:
  void SetUp() override {
    Lauf::SetUp();
    setzeUrteilsschreiber([this](const Urteilseintrag& eintrag) { urteile.push_back(eintrag); });
  }
  void TearDown() override {
    setzeUrteilsschreiber({});
    Lauf::TearDown();
  }
  std::vector<Urteilseintrag> urteile;
};

int gezaehlt() {
  int summe = 0;
  for (const auto& zeile : ergebnisse) summe += zeile[richtigeSpalte] + zeile[falscheSpalte];
  for (const auto& zeile : funktionsergebnisse) summe += zeile[0] + zeile[1];
  return summe;
}

// The field of the percent task that is sought.
Edit* gesuchtesFeld() {
  const int art = BtnBottomDlg6->aufgabenart;
  return art == 1 ? BtnBottomDlg6->Edit3 : art == 2 ? BtnBottomDlg6->Edit2 : BtnBottomDlg6->Edit1;
}

// One exercise as a pupil meets it: the menu command that opens it, a wrong answer
// checked (the text varies, so that each check is a change), the button for a new task,
// the window's task, and whether its verdicts count in an evaluation table.
struct Uebung {
  const char* name;
  std::function<QAction*()> befehl;
  std::function<void(int versuch)> falschPruefen;
  std::function<QAbstractButton*()> neu;
  std::function<const Aufgabe&()> aufgabe;
  const char* schluessel;
  bool zaehlt;
};

std::vector<Uebung> uebungen() {
  return {
      {"Addieren", [] { return Form1->AddierenundSubtrahieren1; },
       [](int versuch) {
         tippe(BtnBottomDlg->Edit1, QString::number(9000 + versuch));
         klicke(BtnBottomDlg->Button2);
       },
       [] { return BtnBottomDlg->Button1; },
       []() -> const Aufgabe& { return BtnBottomDlg->aufgabe; }, "rechnen.ganz.", true},
      {"Brueche",
       [] {
         waehle(Form1->Schwierigkeitsgrad1);
         BtnBottomDlg1->RadioGroup1->setItemIndex(3);
         klicke(BtnBottomDlg1->OKBtn);
         return Form1->AddierenundSubtrahieren1;
       },
       [](int versuch) {
         tippe(BtnBottomDlg4->Edit1, QString::number(900 + versuch));
         klicke(BtnBottomDlg4->Button2);
       },
       [] { return BtnBottomDlg4->Button1; },
       []() -> const Aufgabe& { return BtnBottomDlg4->aufgabe; }, "brueche.", true},
      {"Ordnen", [] { return Form1->Ordnen1; },
       [](int versuch) {
         for (Edit* feld : {Zahlenordnen->Edit1, Zahlenordnen->Edit2, Zahlenordnen->Edit3,
                            Zahlenordnen->Edit4, Zahlenordnen->Edit5})
           tippe(feld, QString::number(500 + versuch));
         klicke(Zahlenordnen->Button2);
       },
       [] { return Zahlenordnen->Button1; },
       []() -> const Aufgabe& { return Zahlenordnen->aufgabe; }, "ordnen", true},
      {"Prozent", [] { return Form1->Berechnen1; },
       [](int versuch) {
         tippe(gesuchtesFeld(), QString::number(-1 - versuch));
         klicke(BtnBottomDlg6->Button2);
       },
       [] { return BtnBottomDlg6->Button1; },
       []() -> const Aufgabe& { return BtnBottomDlg6->aufgabe; }, "prozent", true},
      {"Dreisatz", [] { return Form1->Dreisatz2; },
       [](int versuch) {
         tippe(BtnBottomDlg5->Edit6, QString::number(-1 - versuch));
         klicke(BtnBottomDlg5->Button2);
       },
       [] { return BtnBottomDlg5->Button1; },
       []() -> const Aufgabe& { return BtnBottomDlg5->aufgabe; }, "dreisatz.proportional", true},
      {"Wertetabelle", [] { return Form1->Wertetabellen1; },
       [](int versuch) {
         tippe(BtnBottomDlg2->Edit6, QString::number(-1 - versuch));
         klicke(BtnBottomDlg2->Button1);
       },
       [] { return BtnBottomDlg2->Button2; },
       []() -> const Aufgabe& { return BtnBottomDlg2->aufgabe; },
       "wertetabellen.proportional.berechnen", true},
      {"Vorschrift", [] { return Form1->ZuordnungsvorschriftenvonGraphen1; },
       [](int versuch) {
         tippe(Funktion->Edit1, QString::number(-1 - versuch));
         klicke(Funktion->Button2);
       },
       [] { return Funktion->button3; }, []() -> const Aufgabe& { return Funktion->aufgabe; },
       "vorschrift.proportional", true},
      {"Terme", [] { return Form1->Termberechnung1; },
       [](int versuch) {
         tippe(Form11->Edit3, QString::number(versuch));
         klicke(Form11->Button4);
       },
       [] { return Form11->button3; }, []() -> const Aufgabe& { return Form11->aufgabe; }, "terme",
       false},
      {"Zahlenstrahl", [] { return Form1->Zahlenstrahl1; },
       [](int versuch) {
         // A press far left of the line, a little further each time.
         QTest::mouseClick(Form9->Image1, Qt::LeftButton, {}, QPoint(2 + versuch, 60));
         klicke(Form9->Button2);
       },
       [] { return Form9->button3; }, []() -> const Aufgabe& { return Form9->aufgabe; },
       "zahlenstrahl.zahlen", false},
  };
}

class JedeUebung : public Aufgaben, public ::testing::WithParamInterface<Uebung> {};

// The window poses a task as it opens; its first verdict counts, a check after a change
// only goes to the record, and a new task counts again.
TEST_P(JedeUebung, CountsEachTaskOnceByItsFirstVerdict) {
  const Uebung& uebung = GetParam();
  waehle(uebung.befehl());
  ASSERT_TRUE(uebung.aufgabe().gestellt()) << "no task at the first opening";
  const QString ersteUebung = uebung.aufgabe().uebung();
  EXPECT_TRUE(QString(uebung.aufgabe().uebung()).startsWith(QLatin1String(uebung.schluessel)));
  ASSERT_TRUE(urteile.empty());

  const int vorher = gezaehlt();
  uebung.falschPruefen(1);
  EXPECT_EQ(gezaehlt(), vorher + (uebung.zaehlt ? 1 : 0));
  uebung.falschPruefen(2);
  uebung.falschPruefen(3);
  EXPECT_EQ(gezaehlt(), vorher + (uebung.zaehlt ? 1 : 0)) << "a second check counted";

  klicke(uebung.neu());
  uebung.falschPruefen(4);
  EXPECT_EQ(gezaehlt(), vorher + (uebung.zaehlt ? 2 : 0));

  ASSERT_EQ(urteile.size(), 4u);
  const std::vector<bool> erste = {true, false, false, true};
  for (size_t i = 0; i < urteile.size(); ++i) {
    EXPECT_EQ(urteile[i].erstes, erste[i]) << "verdict " << i;
    EXPECT_FALSE(urteile[i].richtig);
    EXPECT_EQ(urteile[i].uebung, i < 3 ? ersteUebung : uebung.aufgabe().uebung());
    EXPECT_FALSE(urteile[i].aufgabe.isEmpty());
    EXPECT_FALSE(urteile[i].antwort.isEmpty());
    EXPECT_GE(urteile[i].sekunden, 0.0);
  }
  EXPECT_NE(urteile[0].antwort, urteile[1].antwort);
}

INSTANTIATE_TEST_SUITE_P(Fenster, JedeUebung, ::testing::ValuesIn(uebungen()),
                         [](const auto& info) { return std::string(info.param.name); });

// Judging, seeing the solution and counting of one task, as a table of what happened
// before each verdict.
TEST(Aufgabe, CountsOnlyAFirstVerdictGivenWithoutTheSolution) {
  struct Fall {
    const char* was;
    std::function<void(Aufgabe&)> vorher;
    std::vector<bool> zaehlen;  // of three verdicts in a row
  };
  const std::vector<Fall> faelle = {
      {"new task", [](Aufgabe&) {}, {true, false, false}},
      {"solution seen first", [](Aufgabe& a) { a.loesungGezeigt(); }, {false, false, false}},
      {"hints seen",
       [](Aufgabe& a) {
         a.tippGesehen();
         a.tippGesehen();
       },
       {true, false, false}},
      {"no task", [](Aufgabe& a) { a.vergessen(); }, {false, false, false}},
      {"posed again",
       [](Aufgabe& a) {
         a.urteilen({}, true);
         a.stellen(QStringLiteral("x"), QStringLiteral("y"));
       },
       {true, false, false}},
  };
  for (const Fall& fall : faelle) {
    Aufgabe aufgabe;
    aufgabe.stellen(QStringLiteral("rechnen.ganz.plus"), QStringLiteral("1 + 1 ="));
    fall.vorher(aufgabe);
    std::vector<bool> gezaehlt;
    for (int i = 0; i < 3; ++i) gezaehlt.push_back(aufgabe.urteilen(QStringLiteral("2"), true));
    EXPECT_EQ(gezaehlt, fall.zaehlen) << fall.was;
    EXPECT_TRUE(aufgabe.geprueft()) << fall.was;
  }
}

// What the record gets of a drill task: the task as shown, the answer as typed, the right
// result, the hints seen and whether the solution was shown.
TEST_F(Aufgaben, RecordsTheTaskAsShownAndTheAnswerAsTyped) {
  waehle(Form1->AddierenundSubtrahieren1);
  // -12 + 3
  ziehe({1, 0, 0, 12, 3});
  klicke(BtnBottomDlg->Button1);
  BtnBottomDlg->aufgabe.tippGesehen();
  tippe(BtnBottomDlg->Edit1, QStringLiteral("-9"));
  klicke(BtnBottomDlg->Button2);
  ASSERT_EQ(urteile.size(), 1u);
  const Urteilseintrag& e = urteile[0];
  EXPECT_EQ(e.uebung, QStringLiteral("rechnen.ganz.plus"));
  EXPECT_EQ(e.aufgabe, QStringLiteral("( - 12 ) + ( 3 ) ="));
  EXPECT_EQ(e.antwort, QStringLiteral("-9"));
  EXPECT_EQ(e.loesung, QStringLiteral("-9"));
  EXPECT_TRUE(e.richtig);
  EXPECT_TRUE(e.erstes);
  EXPECT_EQ(e.tipps, 1);
  EXPECT_FALSE(e.loesungGesehen);
  EXPECT_EQ(ergebnisse[0][richtigeSpalte], 1);
}

// A check before any task is shown (the window emptied, not yet shown) judges nothing and
// counts nothing.
TEST_F(Aufgaben, ACheckBeforeATaskCountsNothing) {
  BtnBottomDlg->leeren(QStringLiteral("+"), QStringLiteral("Addieren und Subtrahieren"));
  BtnBottomDlg->Button2->click();
  BtnBottomDlg4->leeren(QStringLiteral("+"), QStringLiteral("Addieren und Subtrahieren"));
  BtnBottomDlg4->Button2->click();
  Zahlenordnen->leeren();
  Zahlenordnen->Button2->click();
  BtnBottomDlg6->Button2->click();
  BtnBottomDlg5->clear();
  BtnBottomDlg5->Button2->click();
  BtnBottomDlg2->reset();
  BtnBottomDlg2->Button1->click();
  Form9->Button2->click();
  EXPECT_EQ(gezaehlt(), 0);
  EXPECT_TRUE(urteile.empty());
  EXPECT_EQ(BtnBottomDlg->Label11->caption(), QStringLiteral("Bitte zuerst \"Neu\" drücken"));
}

// Reopening keeps the task where the window keeps its fields; the drills are emptied by
// their command and start with a new one.
TEST_F(Aufgaben, ReopeningKeepsTheTaskWhereTheWindowKeepsIt) {
  waehle(Form1->Berechnen1);
  const QString prozent = BtnBottomDlg6->aufgabe.text();
  klicke(BtnBottomDlg6->CancelBtn);
  waehle(Form1->Berechnen1);
  EXPECT_EQ(BtnBottomDlg6->aufgabe.text(), prozent);

  waehle(Form1->Zahlenstrahl1);
  const QString zahl = Form9->Edit1->text();
  klicke(Form9->CancelBtn);
  waehle(Form1->Zahlenstrahl1);
  EXPECT_EQ(Form9->Edit1->text(), zahl);
  // The other mode has a task of its own kind.
  klicke(Form9->CancelBtn);
  waehle(Form1->AddierenamZahlenstrahl1);
  EXPECT_EQ(Form9->aufgabe.uebung(), QStringLiteral("zahlenstrahl.addieren"));
  EXPECT_TRUE(Form9->Edit1->text().contains(QLatin1Char('+')) ||
              Form9->Edit1->text().indexOf(QLatin1Char('-'), 1) > 0);

  waehle(Form1->Koordinatensystem1);
  const QString punkt = Funktion->Edit1->text() + Funktion->Edit2->text();
  klicke(Funktion->CancelBtn);
  waehle(Form1->Koordinatensystem1);
  EXPECT_EQ(Funktion->Edit1->text() + Funktion->Edit2->text(), punkt);

  waehle(Form1->AddierenundSubtrahieren1);
  EXPECT_TRUE(BtnBottomDlg->aufgabe.gestellt());
  EXPECT_FALSE(BtnBottomDlg->Label2->caption().trimmed().isEmpty());
}

// The coordinate window opens with its system drawn: the axes stand on the drawing.
TEST_F(Aufgaben, TheCoordinateWindowOpensWithItsSystemAndAPoint) {
  waehle(Form1->Graphen1);
  EXPECT_FALSE(Funktion->Edit1->text().isEmpty());
  EXPECT_FALSE(Funktion->Edit2->text().isEmpty());
  // The y axis runs up column 50 of the first-quadrant system.
  EXPECT_EQ(Funktion->canvas().pixel(50, 200), QColor(Qt::black));
}

// Only points the pupil pressed make the round of five before the function question.
TEST_F(Aufgaben, APointNeverPressedDoesNotCountTowardTheFive) {
  waehle(Form1->Graphen1);
  for (int i = 0; i < 8; ++i) klicke(Funktion->button3);
  EXPECT_TRUE(seams::shownMessages().empty()) << "asked after points never pressed";
  EXPECT_EQ(Funktion->punktnummer, 1);

  for (int i = 0; i < 5; ++i) {
    QTest::mouseClick(Funktion, Qt::LeftButton, {}, QPoint(200, 200));
    klicke(Funktion->button3);
  }
  // The first four new points followed pressed points; the fifth press completes the
  // round, so the next new point asks.
  EXPECT_EQ(seams::shownMessages().size(), 2u);  // the question and its verdict
}

}  // namespace
