#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <array>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <ostream>
#include <set>
#include <vector>

#include "common/programmzustand.h"
#include "common/urteil.h"
#include "common/zufall.h"
#include "functions/Unit5.h"
#include "platform/seams.h"
#include "shell/Unit1.h"
#include "shell/start.h"
#include "tests/support/testlauf.h"

namespace {

using Zeile = std::array<QString, 5>;

const QString propBerechnen = QStringLiteral("Proportional: Tabelle berechnen");
const QString propTesten = QStringLiteral("Proportional: Tabelle testen");
const QString antiBerechnen = QStringLiteral("Antiproportional: Tabelle berechnen");
const QString antiTesten = QStringLiteral("Antiproportional: Tabelle testen");

const QString richtigPunkt = QStringLiteral("Das Ergebnis ist richtig.");
const QString falschPunkt = QStringLiteral("Das Ergebnis ist falsch.");
const QString richtigOhnePunkt = QStringLiteral("Das Ergebnis ist richtig");
const QString bitteEingeben = QStringLiteral("Bitte alle Werte eingeben");
const QString qRichtig = QStringLiteral("Der Proportionalitätsfaktor ist richtig.");
const QString qFalsch = QStringLiteral("Der Proportionalitätsfaktor ist falsch.");
const QString zuerstNeuDruecken = QStringLiteral("Bitte zuerst \"Neu\" drücken");

TBtnBottomDlg2* d() {
  return BtnBottomDlg2;
}

std::array<Edit*, 5> xzellen() {
  return {d()->Edit1, d()->Edit2, d()->Edit3, d()->Edit4, d()->Edit5};
}
std::array<Edit*, 5> yzellen() {
  return {d()->Edit6, d()->Edit7, d()->Edit8, d()->Edit9, d()->Edit10};
}
std::array<Edit*, 5> qzellen() {
  return {d()->Edit11, d()->Edit12, d()->Edit13, d()->Edit14, d()->Edit15};
}

Zeile texte(const std::array<Edit*, 5>& zellen) {
  Zeile zeile;
  for (size_t i = 0; i < 5; ++i) zeile[i] = zellen[i]->text();
  return zeile;
}

Zeile zahlen(const std::array<int, 5>& werte) {
  Zeile zeile;
  for (size_t i = 0; i < 5; ++i) zeile[i] = QString::number(werte[i]);
  return zeile;
}

// Writes a row without moving the focus, so no exit check runs.
void setze(const std::array<Edit*, 5>& zellen, const Zeile& zeile) {
  for (size_t i = 0; i < 5; ++i) zellen[i]->setText(zeile[i]);
}

Zeile alle(const QString& text) {
  return {text, text, text, text, text};
}

QString label1() {
  return d()->Label1->caption();
}

// The draws of a proportional table: q, the given column, then x1 to x5 from their
// ranges 1..10, 11..20, ..., 41..50.
void zieheProportional(int q, int spalte, const std::array<int, 5>& x,
                       const std::vector<int>& danach = {}) {
  std::vector<int> werte = {q - 1, spalte - 1};
  for (size_t i = 0; i < 5; ++i) werte.push_back(x[i] - 10 * int(i) - 1);
  werte.insert(werte.end(), danach.begin(), danach.end());
  ziehe(werte);
}

// The draws of one round of an antiproportional table: the given column, then x1 to x5
// from 1..4, 5..8, ..., 17..20.
std::vector<int> antiRunde(int spalte, const std::array<int, 5>& x) {
  std::vector<int> werte = {spalte - 1};
  for (size_t i = 0; i < 5; ++i) werte.push_back(x[i] - 4 * int(i) - 1);
  return werte;
}

void neu() {
  klicke(d()->Button2);
}

void pruefen() {
  klicke(d()->Button1);
}

// Types into a cell of the third row and leaves it with Tab, like a pupil.
void faktorEingeben(Edit* zelle, const QString& text) {
  tippe(zelle, text);
  QTest::keyClick(zelle, Qt::Key_Tab);
}

class Wertetabelle : public Lauf {
 protected:
  // Faktor 7, x row 3, 14, 25, 36, 47, the y value of column 2 given.
  // Each opens its window, which poses a table of its own, and makes the example table
  // with the draws counted from there.
  void beispielProportional() {
    waehle(Form1->Wertetabellen1);
    seams::zufallZuruecksetzen();
    zieheProportional(7, 2, {3, 14, 25, 36, 47});
    neu();
  }
  // x row 2, 6, 9, 15, 18: p = 90, column 3 given.
  void beispielAnti() {
    waehle(Form1->Wertetabellen2);
    seams::zufallZuruecksetzen();
    ziehe(antiRunde(3, {2, 6, 9, 15, 18}));
    neu();
  }
  // q = 3, x row 5, 12, 24, 33, 45, column 4 made wrong with the multiplier 2.
  void beispielTest() {
    waehle(Form1->Testen1);
    seams::zufallZuruecksetzen();
    zieheProportional(3, 1, {5, 12, 24, 33, 45}, {3, 0});
    neu();
  }
};

// ---- The window ----

TEST_F(Wertetabelle, WindowMatchesItsTable) {
  waehle(Form1->Wertetabellen1);
  EXPECT_EQ(d()->size(), QSize(371, 296));
  EXPECT_EQ(d()->minimumSize(), d()->maximumSize()) << "dialog border";
  EXPECT_EQ(d()->frameGeometry().topLeft(), mittigeEcke(d()));
  EXPECT_EQ(d()->font().family(), QStringLiteral("MS Sans Serif"));
  EXPECT_EQ(d()->font().pixelSize(), 11);
  EXPECT_FALSE(d()->font().bold());

  struct Soll {
    QWidget* control;
    QRect bounds;
    const char* schrift;
    int groesse;
  };
  const std::vector<Soll> tabelle = {
      {d()->Bevel1, {8, 8, 353, 209}, "MS Sans Serif", 11},
      {d()->Label1, {16, 264, 0, 0}, "MS Sans Serif", 13},
      {d()->Label2, {32, 72, 0, 0}, "MS Sans Serif", 13},
      {d()->Label3, {32, 104, 0, 0}, "MS Sans Serif", 13},
      {d()->Label4, {32, 136, 0, 0}, "MS Sans Serif", 13},
      {d()->CancelBtn, {284, 220, 77, 27}, "System", 13},
      {d()->HelpBtn, {200, 220, 77, 27}, "System", 13},
      {d()->Button1, {12, 220, 89, 27}, "MS Sans Serif", 13},
      {d()->Button2, {104, 220, 89, 27}, "MS Sans Serif", 13},
  };
  for (const Soll& soll : tabelle) {
    SCOPED_TRACE(soll.control->objectName().toStdString());
    if (auto* label = qobject_cast<Label*>(soll.control)) {
      EXPECT_EQ(label->pos(), soll.bounds.topLeft());
      EXPECT_EQ(label->width(), label->fontMetrics().horizontalAdvance(label->caption()));
      EXPECT_TRUE(label->font().bold());
    } else {
      EXPECT_EQ(soll.control->geometry(), soll.bounds);
    }
    EXPECT_EQ(soll.control->parentWidget(), d());
    EXPECT_EQ(soll.control->font().family(), QString::fromLatin1(soll.schrift));
    EXPECT_EQ(soll.control->font().pixelSize(), soll.groesse);
    EXPECT_TRUE(soll.control->isVisible());
  }
  const std::array<int, 5> links = {64, 112, 160, 208, 256};
  const std::array<std::array<Edit*, 5>, 3> zeilen = {xzellen(), yzellen(), qzellen()};
  for (size_t z = 0; z < 3; ++z) {
    for (size_t i = 0; i < 5; ++i) {
      Edit* zelle = zeilen[z][i];
      SCOPED_TRACE(zelle->objectName().toStdString());
      EXPECT_EQ(zelle->objectName(), QStringLiteral("Edit%1").arg(5 * z + i + 1));
      EXPECT_EQ(zelle->geometry(), QRect(links[i], 64 + 32 * int(z), i == 4 ? 50 : 45, 28));
      EXPECT_EQ(zelle->font().pixelSize(), 16);
      EXPECT_TRUE(zelle->font().bold());
      // The numbers the table gives stay as they are; the pupil fills the others.
      EXPECT_EQ(zelle->isReadOnly(), !zelle->text().isEmpty());
    }
  }
  EXPECT_EQ(d()->Label2->caption(), QStringLiteral("x"));
  EXPECT_EQ(d()->Label3->caption(), QStringLiteral("y"));
  EXPECT_EQ(d()->Button1->caption(), QStringLiteral("&Prüfen"));
  EXPECT_EQ(d()->Button2->caption(), QStringLiteral("&Neu"));
  EXPECT_EQ(d()->HelpBtn->caption(), QStringLiteral("&Hilfe"));
  EXPECT_EQ(d()->CancelBtn->caption(), QStringLiteral("&Esc"));
  EXPECT_EQ(d()->CancelBtn->kind(), BitBtn::Kind::Cancel);
  EXPECT_EQ(d()->HelpBtn->kind(), BitBtn::Kind::Help);
  // Tab walks along a row, then on to the next one.
  EXPECT_EQ(d()->Edit5->nextInFocusChain(), d()->Edit6);
  EXPECT_EQ(d()->Edit13->nextInFocusChain(), d()->Edit14);
}

TEST_F(Lauf, ValueTableStartsInProportionalComputeModeWithAnEmptyTable) {
  EXPECT_EQ(BtnBottomDlg2->caption(), propBerechnen);
  EXPECT_EQ(BtnBottomDlg2->Label4->caption(), QStringLiteral("q"));
  EXPECT_EQ(BtnBottomDlg2->Label1->caption(), QString());
  EXPECT_EQ(BtnBottomDlg2->xwerte, (std::array<int32_t, 5>{}));
  EXPECT_EQ(BtnBottomDlg2->ywerte, (std::array<int32_t, 5>{}));
  EXPECT_EQ(BtnBottomDlg2->spalte, 0);
  EXPECT_EQ(BtnBottomDlg2->vorgabe, 0);
  EXPECT_EQ(BtnBottomDlg2->faktor, 0);
  EXPECT_EQ(BtnBottomDlg2->fehlerspalte, 0);
}

// The dialog lives for the run: the end destroys it, a new run starts with no table until
// the dialog opens and poses one.
TEST_F(Wertetabelle, ANewRunStartsWithoutATable) {
  beispielProportional();
  klicke(d()->CancelBtn);
  programmende();
  EXPECT_EQ(BtnBottomDlg2, nullptr);
  programmstart();
  ASSERT_NE(BtnBottomDlg2, nullptr);
  EXPECT_EQ(d()->faktor, 0);
  EXPECT_EQ(d()->spalte, 0);
  EXPECT_FALSE(d()->tabelleGezeigt);
  waehle(Form1->Wertetabellen1);
  EXPECT_EQ(label1(), bitteEingeben);
  EXPECT_NE(d()->faktor, 0);
}

TEST_F(Wertetabelle, CancelEscapeAndCloseKeepTheTableHelpLeavesItOpen) {
  beispielProportional();
  klicke(d()->HelpBtn);
  EXPECT_TRUE(d()->isVisible());
  klicke(d()->CancelBtn);
  EXPECT_FALSE(d()->isVisible());
  EXPECT_EQ(d()->modalResult(), mrCancel);
  waehle(Form1->Wertetabellen1);
  QTest::keyClick(d(), Qt::Key_Escape);
  EXPECT_FALSE(d()->isVisible());
  waehle(Form1->Wertetabellen1);
  // Every opening empties the cells and poses a new table.
  EXPECT_EQ(label1(), bitteEingeben);
  EXPECT_NE(texte(xzellen()), alle({}));
  d()->close();
  EXPECT_FALSE(d()->isVisible());
}

// ---- Entry operations ----

// Each entry operation empties the cells and sets the mode; the dialog then poses a table
// of that mode.
TEST_F(Wertetabelle, EntryOperationsResetAndSetModeAndATableOfTheModeIsPosed) {
  struct Fall {
    QAction* aktion;
    QString caption;
    QString zeilenname;
    bool proportional, testen;
  };
  const std::vector<Fall> faelle = {
      {Form1->Wertetabellen1, propBerechnen, QStringLiteral("q"), true, false},
      {Form1->Testen1, propTesten, QStringLiteral("q"), true, true},
      {Form1->Wertetabellen2, antiBerechnen, QStringLiteral("p"), false, false},
      {Form1->Testen2, antiTesten, QStringLiteral("p"), false, true},
  };
  beispielTest();
  const auto tabelle = std::make_tuple(d()->xwerte, d()->ywerte, d()->spalte, d()->vorgabe,
                                       d()->faktor, d()->fehlerspalte);
  klicke(d()->CancelBtn);
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.caption.toStdString());
    for (const auto& zeile : {xzellen(), yzellen(), qzellen()}) setze(zeile, alle("9"));
    d()->Label1->setCaption(QStringLiteral("alt"));
    d()->Label4->setCaption(QStringLiteral("?"));
    const size_t zuege = seams::zufallsanfragen().size();
    waehle(fall.aktion);
    EXPECT_TRUE(d()->isVisible());
    EXPECT_EQ(d()->caption(), fall.caption);
    EXPECT_EQ(d()->proportional(), fall.proportional);
    EXPECT_EQ(d()->testmodus(), fall.testen);
    // The whole caption fits the title bar beside the window's icon and its buttons, in a
    // title font a fifth larger than the window's, bold (about 110 pixels for the rest).
    QFont titel = QApplication::font();
    titel.setBold(true);
    titel.setPixelSize(QFontInfo(titel).pixelSize() * 6 / 5);
    EXPECT_LE(QFontMetrics(titel).horizontalAdvance(fall.caption) + 110,
              d()->frameGeometry().width());
    EXPECT_EQ(d()->Label4->caption(), fall.zeilenname);
    EXPECT_EQ(label1(), bitteEingeben);
    EXPECT_EQ(texte(qzellen()), alle({}));
    EXPECT_NE(texte(yzellen()), alle("9"));
    EXPECT_GT(seams::zufallsanfragen().size(), zuege) << "no table is made";
    EXPECT_NE(std::make_tuple(d()->xwerte, d()->ywerte, d()->spalte, d()->vorgabe, d()->faktor,
                              d()->fehlerspalte),
              tabelle);
    EXPECT_EQ(d()->aufgabe.uebung(),
              QStringLiteral("wertetabellen.%1.%2")
                  .arg(fall.zeilenname == QStringLiteral("q") ? "proportional" : "antiproportional",
                       fall.caption.endsWith(QStringLiteral("testen")) ? "testen" : "berechnen"));
    klicke(d()->CancelBtn);
  }
}

TEST_F(Wertetabelle, ResetAndFill) {
  waehle(Form1->Wertetabellen1);
  for (const auto& zeile : {xzellen(), yzellen(), qzellen()}) setze(zeile, alle("1"));
  d()->reset();
  for (const auto& zeile : {xzellen(), yzellen(), qzellen()}) EXPECT_EQ(texte(zeile), alle({}));
  EXPECT_EQ(label1(), QString(27, QLatin1Char(' ')));

  for (int spalte = 1; spalte <= 5; ++spalte) d()->fill(spalte, 10 * spalte);
  EXPECT_EQ(texte(yzellen()), zahlen({10, 20, 30, 40, 50}));
  for (int spalte : {0, 6, -1, 100}) d()->fill(spalte, 7);
  EXPECT_EQ(texte(yzellen()), zahlen({10, 20, 30, 40, 50}));
  EXPECT_EQ(texte(xzellen()), alle({}));
  EXPECT_EQ(texte(qzellen()), alle({}));
}

// ---- New table ----

TEST_F(Wertetabelle, NewProportionalTableShowsXRowAndOneYValue) {
  d()->Label1->setCaption(QStringLiteral("alt"));
  beispielProportional();
  EXPECT_EQ(seams::zufallsstarts(), 1);
  EXPECT_EQ(seams::zufallsanfragen(), (std::vector<int>{20, 5, 10, 10, 10, 10, 10}));
  EXPECT_EQ(label1(), bitteEingeben);
  EXPECT_EQ(texte(xzellen()), zahlen({3, 14, 25, 36, 47}));
  EXPECT_EQ(texte(yzellen()),
            (Zeile{QString(), QStringLiteral("98"), QString(), QString(), QString()}));
  EXPECT_EQ(texte(qzellen()), alle({}));
  EXPECT_EQ(d()->faktor, 7);
  EXPECT_EQ(d()->vorgabe, 98);
}

TEST_F(Wertetabelle, NewTableEmptiesThePupilsEntries) {
  beispielProportional();
  setze(yzellen(), alle("5"));
  setze(qzellen(), alle("5"));
  zieheProportional(20, 5, {10, 20, 30, 40, 50});
  neu();
  EXPECT_EQ(texte(yzellen()),
            (Zeile{QString(), QString(), QString(), QString(), QStringLiteral("1000")}));
  EXPECT_EQ(texte(qzellen()), alle({}));
  EXPECT_EQ(texte(xzellen()), zahlen({10, 20, 30, 40, 50}));
}

// Over many clock seeds: the ranges of every draw hold and the given pair fits q.
TEST_F(Wertetabelle, ProportionalDrawsStayInTheirRanges) {
  waehle(Form1->Testen1);
  std::set<int> faktoren;
  int falsche = 0;
  for (int ms = 0; ms < 400; ++ms) {
    seams::setZufallsuhr([ms] { return ms * 37; });
    neu();
    SCOPED_TRACE(ms);
    ASSERT_GE(d()->faktor, 1);
    ASSERT_LE(d()->faktor, 20);
    faktoren.insert(d()->faktor);
    for (int i = 0; i < 5; ++i) {
      ASSERT_GE(d()->xwerte[size_t(i)], 10 * i + 1);
      ASSERT_LE(d()->xwerte[size_t(i)], 10 * i + 10);
    }
    ASSERT_EQ(d()->vorgabe, d()->xwerte[size_t(d()->spalte - 1)] * d()->faktor);
    ASSERT_GE(d()->fehlerspalte, 1);
    ASSERT_LE(d()->fehlerspalte, 10);
    for (int i = 1; i <= 5; ++i) {
      const int richtig = d()->xwerte[size_t(i - 1)] * d()->faktor;
      const int y = d()->ywerte[size_t(i - 1)];
      if (i == d()->fehlerspalte) {
        EXPECT_TRUE(y == 2 * richtig || y == 3 * richtig || y == 4 * richtig);
        ++falsche;
      } else {
        EXPECT_EQ(y, richtig);
      }
      EXPECT_EQ(yzellen()[size_t(i - 1)]->text(), QString::number(y));
    }
  }
  EXPECT_EQ(faktoren.size(), 20u);
  EXPECT_GT(falsche, 100);
  EXPECT_LT(falsche, 300);
}

TEST_F(Wertetabelle, NewAntiproportionalTableDrawsAgainUntilPIsAtMost200) {
  waehle(Form1->Wertetabellen2);
  seams::zufallZuruecksetzen();
  // 4, 7, 11, 13, 19 have the common multiple 76076: drawn again.
  std::vector<int> werte = antiRunde(1, {4, 7, 11, 13, 19});
  const std::vector<int> zweite = antiRunde(3, {2, 6, 9, 15, 18});
  werte.insert(werte.end(), zweite.begin(), zweite.end());
  ziehe(werte);
  neu();
  EXPECT_EQ(seams::zufallsanfragen(), (std::vector<int>{5, 4, 4, 4, 4, 4, 5, 4, 4, 4, 4, 4}));
  EXPECT_EQ(d()->faktor, 90);
  EXPECT_EQ(d()->spalte, 3);
  EXPECT_EQ(d()->vorgabe, 10);
  EXPECT_EQ(label1(), bitteEingeben);
  EXPECT_EQ(texte(xzellen()), zahlen({2, 6, 9, 15, 18}));
  EXPECT_EQ(texte(yzellen()),
            (Zeile{QString(), QString(), QStringLiteral("10"), QString(), QString()}));
}

TEST_F(Wertetabelle, AntiproportionalTestTableWithAndWithoutAWrongValue) {
  waehle(Form1->Testen2);
  std::vector<int> werte = antiRunde(1, {2, 6, 9, 15, 18});
  werte.push_back(6);  // fehlerspalte 7: the table is right, no multiplier drawn
  ziehe(werte);
  neu();
  EXPECT_EQ(d()->fehlerspalte, 7);
  EXPECT_EQ(texte(yzellen()), zahlen({45, 15, 10, 6, 5}));

  werte = antiRunde(1, {2, 6, 9, 15, 18});
  werte.insert(werte.end(), {1, 2});  // column 2 times 4
  ziehe(werte);
  neu();
  EXPECT_EQ(d()->fehlerspalte, 2);
  EXPECT_EQ(texte(yzellen()), zahlen({45, 60, 10, 6, 5}));
  EXPECT_EQ(d()->ywerte, (std::array<int32_t, 5>{45, 60, 10, 6, 5}));
}

// ---- kgv ----

TEST_F(Wertetabelle, KgvIsTheLeastCommonMultipleOfTheXRow) {
  struct Fall {
    std::array<int32_t, 5> x;
    int32_t kgv;
  };
  const std::vector<Fall> faelle = {
      {{2, 6, 9, 15, 18}, 90},
      {{4, 8, 12, 16, 20}, 240},
      {{1, 5, 9, 13, 17}, 9945},
      {{1, 1, 1, 1, 1}, 1},
      {{3, 5, 10, 15, 20}, 60},
      {{16, 8, 4, 2, 1}, 16},
      {{4, 7, 11, 13, 19}, 76076},
      // Beyond the primes up to 23 and below 1 nothing is counted.
      {{29, 1, 1, 1, 1}, 1},
      {{0, 0, 0, 0, 0}, 1},
      {{-4, 3, 0, 1, 1}, 3},
  };
  for (const Fall& fall : faelle) {
    d()->xwerte = fall.x;
    EXPECT_EQ(d()->kgv(), fall.kgv) << fall.x[0] << " " << fall.x[1] << " " << fall.x[2];
  }
}

// Every x row the antiproportional table can draw: the accepted ones give exactly the
// products of the description, about one draw in eleven.
TEST_F(Wertetabelle, AcceptedAntiproportionalProductsOverAllXRows) {
  std::map<int32_t, int> haeufigkeit;
  int alleReihen = 0;
  for (int a = 1; a <= 4; ++a)
    for (int b = 5; b <= 8; ++b)
      for (int c = 9; c <= 12; ++c)
        for (int e = 13; e <= 16; ++e)
          for (int f = 17; f <= 20; ++f) {
            d()->xwerte = {a, b, c, e, f};
            const int32_t p = d()->kgv();
            ASSERT_EQ(p, std::lcm(std::lcm(std::lcm(std::lcm(a, b), c), e), f));
            ++alleReihen;
            if (p <= 200) ++haeufigkeit[p];
          }
  std::set<int32_t> produkte;
  int angenommen = 0;
  for (const auto& [p, anzahl] : haeufigkeit) {
    produkte.insert(p);
    angenommen += anzahl;
  }
  EXPECT_EQ(produkte, (std::set<int32_t>{60, 80, 90, 120, 126, 140, 144, 180}));
  EXPECT_EQ(alleReihen, 1024);
  EXPECT_NEAR(double(angenommen) / alleReihen, 1.0 / 11, 0.02);
}

// ---- The factor check ----

TEST_F(Wertetabelle, FactorCheckOnTabFillsTheRowAndJudges) {
  beispielProportional();
  faktorEingeben(d()->Edit13, QStringLiteral("7"));
  EXPECT_EQ(label1(), qRichtig);
  EXPECT_EQ(texte(qzellen()), alle(QStringLiteral("7")));
  EXPECT_EQ(QApplication::focusWidget(), d()->Edit14);
}

// What the check reads: the leading digits, an empty text as 0; the row takes the text
// as typed.
TEST_F(Wertetabelle, FactorCheckReadsTheLeadingDigits) {
  struct Fall {
    const char* text;
    bool richtig;
  };
  const std::vector<Fall> faelle = {
      {"7", true},   {"7x", true},
      {"07", true},  {" 7", true},
      {"7,5", true}, {"7 ", true},
      {"+7", true},  {"", false},
      {"8", false},  {"x7", false},
      {"-7", false}, {"70", false},
      {",7", false}, {"7777777777777777777777", false},
  };
  beispielProportional();
  for (const Fall& fall : faelle) {
    const QString text = QString::fromUtf8(fall.text);
    SCOPED_TRACE(fall.text);
    faktorEingeben(d()->Edit11, text);
    EXPECT_EQ(label1(), fall.richtig ? qRichtig : qFalsch);
    EXPECT_EQ(texte(qzellen()), alle(text));
  }
  const QString lang(300, QLatin1Char('9'));
  faktorEingeben(d()->Edit15, lang);
  EXPECT_EQ(label1(), qFalsch);
  EXPECT_EQ(texte(qzellen()), alle(lang));
  EXPECT_TRUE(seams::shownErrors().isEmpty());
}

TEST_F(Wertetabelle, LeavingAnEmptyCellJudgesFalseAndEmptiesTheRow) {
  beispielProportional();
  setze(qzellen(), alle("7"));
  d()->Edit12->setFocus();
  d()->Edit12->clear();
  QTest::keyClick(d()->Edit12, Qt::Key_Tab);
  EXPECT_EQ(label1(), qFalsch);
  EXPECT_EQ(texte(qzellen()), alle({}));
}

TEST_F(Wertetabelle, AntiproportionalFactorCheckSpeaksOfP) {
  beispielAnti();
  faktorEingeben(d()->Edit11, QStringLiteral("90"));
  EXPECT_EQ(label1(), QStringLiteral("p ist richtig."));
  EXPECT_EQ(texte(qzellen()), alle(QStringLiteral("90")));
  faktorEingeben(d()->Edit14, QStringLiteral("45"));
  EXPECT_EQ(label1(), QStringLiteral("p ist falsch."));
  EXPECT_EQ(texte(qzellen()), alle(QStringLiteral("45")));
}

TEST_F(Wertetabelle, InTestModeLeavingACellChangesNothing) {
  for (QAction* aktion : {Form1->Testen1, Form1->Testen2}) {
    SCOPED_TRACE(aktion->objectName().toStdString());
    waehle(aktion);
    ziehe({2, 0, 0, 0, 0, 0, 0, 9});
    neu();
    faktorEingeben(d()->Edit11, QStringLiteral("3"));
    EXPECT_EQ(texte(qzellen()), (Zeile{QStringLiteral("3"), {}, {}, {}, {}}));
    EXPECT_EQ(label1(), bitteEingeben);
    klicke(d()->CancelBtn);
  }
}

// A pupil who types q into one cell and clicks "Prüfen" at once: the check fills the
// row first, then the click judges the filled row.
TEST_F(Wertetabelle, MouseClickOnPruefenRunsTheFactorCheckFirst) {
  beispielProportional();
  setze(yzellen(), zahlen({21, 98, 175, 252, 329}));
  tippe(d()->Edit13, QStringLiteral("7"));
  ASSERT_EQ(QApplication::focusWidget(), d()->Edit13);
  pruefen();
  EXPECT_EQ(texte(qzellen()), alle(QStringLiteral("7")));
  EXPECT_EQ(label1(), richtigPunkt);

  // The check's message is there for the moment of the click, then the verdict follows.
  std::vector<QString> folge;
  QObject::connect(d()->Button1, &QPushButton::pressed, d(), [&] { folge.push_back(label1()); });
  tippe(d()->Edit11, QStringLiteral("8"));
  pruefen();
  EXPECT_EQ(folge, std::vector<QString>{qFalsch});
  EXPECT_EQ(label1(), falschPunkt);
  EXPECT_EQ(texte(qzellen()), alle(QStringLiteral("8")));
}

TEST_F(Wertetabelle, MouseClickOnNeuRunsTheFactorCheckBeforeTheNewTable) {
  beispielProportional();
  tippe(d()->Edit12, QStringLiteral("7"));
  zieheProportional(2, 1, {1, 11, 21, 31, 41});
  neu();
  EXPECT_EQ(label1(), bitteEingeben);
  EXPECT_EQ(texte(qzellen()), alle({}));
  EXPECT_EQ(d()->faktor, 2);
}

// ---- "Prüfen" in compute mode ----

TEST_F(Wertetabelle, ProportionalComputeVerdicts) {
  struct Fall {
    const char* name;
    Zeile y;
    Zeile q;
    QString urteil;
  };
  const Zeile yRichtig = zahlen({21, 98, 175, 252, 329});
  const QString fehler = falschPunkt + QStringLiteral(" Fehler in Spalte");
  const std::vector<Fall> faelle = {
      {"all right", yRichtig, alle("7"), richtigPunkt},
      {"y 2 and 5 wrong", zahlen({21, 99, 175, 252, 330}), alle("7"), fehler + " 2; 5;"},
      {"y row empty", alle({}), alle("7"), fehler + " 1; 2; 3; 4; 5;"},
      {"q wrong", yRichtig, alle("8"), falschPunkt},
      {"q wrong, y wrong too", zahlen({1, 2, 3, 4, 5}), alle("8"), falschPunkt},
      {"one q cell empty", yRichtig, {"7", "7", "", "7", "7"}, falschPunkt},
      {"q empty", yRichtig, alle({}), falschPunkt},
      {"q 7x", yRichtig, alle("7x"), falschPunkt},
      {"q 07", yRichtig, alle("07"), falschPunkt},
      {"q with a blank", yRichtig, alle(" 7"), falschPunkt},
      {"y with a leading zero", {"021", "98", "175", "252", "329"}, alle("7"), fehler + " 1;"},
      {"y with blanks", {" 21", "98", "175 ", "252", "329"}, alle("7"), fehler + " 1; 3;"},
      {"y 7x-like", {"21", "98", "175", "252x", "329"}, alle("7"), fehler + " 4;"},
      {"y with a comma", {"21", "98", "175,0", "252", "329"}, alle("7"), fehler + " 3;"},
      {"y signed", {"+21", "98", "175", "252", "329"}, alle("7"), fehler + " 1;"},
      {"given cell changed", {"21", "97", "175", "252", "329"}, alle("7"), fehler + " 2;"},
      {"very long text",
       {QString(10000, QLatin1Char('2')), "98", "175", "252", "329"},
       alle("7"),
       fehler + " 1;"},
  };
  beispielProportional();
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    setze(yzellen(), fall.y);
    setze(qzellen(), fall.q);
    pruefen();
    EXPECT_EQ(label1(), fall.urteil);
  }
  EXPECT_TRUE(seams::shownErrors().isEmpty());
}

TEST_F(Wertetabelle, WorkedExampleTypedLikeAPupil) {
  beispielProportional();
  faktorEingeben(d()->Edit13, QStringLiteral("7"));
  const Zeile y = zahlen({21, 98, 175, 252, 329});
  for (size_t i = 0; i < 5; ++i) tippe(yzellen()[i], y[i]);
  pruefen();
  EXPECT_EQ(label1(), richtigPunkt);
  // "Prüfen" may be pressed again; it changes only the verdict.
  tippe(d()->Edit10, QStringLiteral("330"));
  pruefen();
  EXPECT_EQ(label1(), falschPunkt + QStringLiteral(" Fehler in Spalte 5;"));
  EXPECT_EQ(texte(qzellen()), alle(QStringLiteral("7")));
  EXPECT_EQ(texte(xzellen()), zahlen({3, 14, 25, 36, 47}));
}

TEST_F(Wertetabelle, AntiproportionalComputeVerdicts) {
  beispielAnti();
  const Zeile yRichtig = zahlen({45, 15, 10, 6, 5});
  setze(yzellen(), yRichtig);
  setze(qzellen(), alle("90"));
  pruefen();
  EXPECT_EQ(label1(), richtigPunkt);
  setze(yzellen(), zahlen({45, 16, 10, 6, 4}));
  pruefen();
  EXPECT_EQ(label1(), falschPunkt + QStringLiteral(" Fehler in Spalte 2; 5;"));
  setze(yzellen(), yRichtig);
  setze(qzellen(), alle("9"));
  pruefen();
  EXPECT_EQ(label1(), falschPunkt);
}

// The expected factor comes from the given pair, so a changed `faktor` does not count.
TEST_F(Wertetabelle, ComputeCheckDerivesTheFactorFromTheGivenPair) {
  beispielProportional();
  d()->faktor = 3;
  setze(yzellen(), zahlen({21, 98, 175, 252, 329}));
  setze(qzellen(), alle("7"));
  pruefen();
  EXPECT_EQ(label1(), richtigPunkt);
}

// ---- "Prüfen" in test mode ----

TEST_F(Wertetabelle, ProportionalTestTableWithColumnFourDoubled) {
  beispielTest();
  EXPECT_EQ(seams::zufallsanfragen(), (std::vector<int>{20, 5, 10, 10, 10, 10, 10, 10, 3}));
  EXPECT_EQ(texte(xzellen()), zahlen({5, 12, 24, 33, 45}));
  EXPECT_EQ(texte(yzellen()), zahlen({15, 36, 72, 198, 135}));
  EXPECT_EQ(d()->fehlerspalte, 4);
  EXPECT_EQ(label1(), bitteEingeben);

  struct Fall {
    Zeile q;
    QString urteil;
  };
  const std::vector<Fall> faelle = {
      {alle("3"), QStringLiteral(" Fehler in Spalte 4;")},
      {zahlen({3, 3, 3, 6, 3}), richtigOhnePunkt},
      {alle({}), QStringLiteral(" Fehler in Spalte 1; 2; 3; 4; 5;")},
      {{"3", "03", "3 ", "6", "3,0"}, QStringLiteral(" Fehler in Spalte 2; 3; 5;")},
      {{"3", "3", "3", "6", QString(20000, QLatin1Char('3'))},
       QStringLiteral(" Fehler in Spalte 5;")},
  };
  for (const Fall& fall : faelle) {
    setze(qzellen(), fall.q);
    pruefen();
    EXPECT_EQ(label1(), fall.urteil);
  }
  EXPECT_TRUE(seams::shownErrors().isEmpty());
}

// The expected row comes from the stored table, not from the cells.
TEST_F(Wertetabelle, TestCheckReadsTheStoredTableNotTheCells) {
  beispielTest();
  setze(yzellen(), alle("1"));
  setze(xzellen(), alle("1"));
  setze(qzellen(), zahlen({3, 3, 3, 6, 3}));
  pruefen();
  EXPECT_EQ(label1(), richtigOhnePunkt);
}

TEST_F(Wertetabelle, AntiproportionalTestExpectsTheProducts) {
  waehle(Form1->Testen2);
  std::vector<int> werte = antiRunde(2, {2, 6, 9, 15, 18});
  werte.insert(werte.end(), {2, 1});  // column 3 times 3
  ziehe(werte);
  neu();
  EXPECT_EQ(texte(yzellen()), zahlen({45, 15, 30, 6, 5}));
  setze(qzellen(), alle("90"));
  pruefen();
  EXPECT_EQ(label1(), QStringLiteral(" Fehler in Spalte 3;"));
  setze(qzellen(), zahlen({90, 90, 270, 90, 90}));
  pruefen();
  EXPECT_EQ(label1(), richtigOhnePunkt);
}

// Rounding of the quotient, for tables whose stored values do not divide evenly.
TEST_F(Wertetabelle, TestQuotientIsRoundedHalfToEven) {
  waehle(Form1->Testen1);
  d()->tabelleGezeigt = true;
  d()->spalte = 1;
  d()->xwerte = {2, 2, 4, 3, 2};
  d()->ywerte = {5, 7, 10, 5, 3};  // 2.5, 3.5, 2.5, 1.67, 1.5
  setze(qzellen(), zahlen({2, 4, 2, 2, 2}));
  pruefen();
  EXPECT_EQ(label1(), richtigOhnePunkt);
}

// ---- Without "Neu" ----

// Opening empties the cells: the table the pupil worked on is no longer to be seen, so
// the dialog asks for a new one instead of judging the empty cells, in every mode, and
// judges nothing.
// Reopening empties the cells and shows a new table, which the check judges.
TEST_F(Wertetabelle, ReopenedDialogShowsANewTable) {
  for (QAction* befehl :
       {Form1->Wertetabellen1, Form1->Testen1, Form1->Wertetabellen2, Form1->Testen2}) {
    SCOPED_TRACE(befehl->objectName().toStdString());
    waehle(befehl);
    klicke(d()->CancelBtn);
    waehle(befehl);
    EXPECT_EQ(label1(), bitteEingeben);
    EXPECT_TRUE(d()->tabelleGezeigt);
    const Funktionstabelle vorher = funktionsergebnisse;
    pruefen();
    EXPECT_NE(label1(), zuerstNeuDruecken);
    EXPECT_NE(funktionsergebnisse, vorher);
    klicke(d()->CancelBtn);
  }
}

// Before the first table of the run there is no number to judge against: the pupil is
// asked to press "Neu", in every mode, and no error box appears. The dialog poses its
// first table as it opens, so this is a check on the dialog not yet shown.
TEST_F(Wertetabelle, PruefenBeforeTheFirstTableAsksForNeu) {
  for (const QString& caption : {propBerechnen, propTesten, antiBerechnen, antiTesten}) {
    SCOPED_TRACE(caption.toStdString());
    d()->setCaption(caption);
    setze(yzellen(), alle("0"));
    setze(qzellen(), alle("0"));
    d()->Button1->click();
    EXPECT_EQ(label1(), zuerstNeuDruecken);
    EXPECT_EQ(label1(), zuerstNeu());
  }
  EXPECT_TRUE(seams::shownErrors().isEmpty());
  EXPECT_TRUE(seams::shownMessages().empty());
  EXPECT_EQ(funktionsergebnisse, Funktionstabelle{});
}

TEST_F(Wertetabelle, FactorCheckBeforeTheFirstTableAsksForNeu) {
  d()->setCaption(propBerechnen);
  d()->Edit11->setText(QStringLiteral("0"));
  d()->Edit11Exit(d()->Edit11);
  EXPECT_EQ(label1(), zuerstNeuDruecken);
  EXPECT_EQ(texte(qzellen()), alle(QStringLiteral("0")));
}

// ---- Keyboard ----

// The pupil starts in the third row; Return there presses "Prüfen" after the row has
// taken q, as a click on the button would.
TEST_F(Wertetabelle, ReturnInACellPressesPruefenAfterTheFactorCheck) {
  beispielProportional();
  const Zeile y = zahlen({21, 98, 175, 252, 329});
  for (size_t i = 0; i < 5; ++i) tippe(yzellen()[i], y[i]);
  tippe(d()->Edit13, QStringLiteral("7"));
  std::vector<QString> folge;
  QObject::connect(d()->Button1, &QPushButton::pressed, d(), [&] { folge.push_back(label1()); });
  QTest::keyClick(d()->Edit13, Qt::Key_Return);
  EXPECT_EQ(folge, std::vector<QString>{qRichtig}) << "the factor check comes first";
  EXPECT_EQ(texte(qzellen()), alle(QStringLiteral("7")));
  EXPECT_EQ(label1(), richtigPunkt);
  EXPECT_TRUE(d()->Edit13->hasFocus());
  EXPECT_TRUE(d()->isVisible());
  // In a y cell Return judges, too.
  tippe(d()->Edit10, QStringLiteral("330"));
  QTest::keyClick(d()->Edit10, Qt::Key_Return);
  EXPECT_EQ(label1(), falschPunkt + QStringLiteral(" Fehler in Spalte 5;"));
}

// The numbers the dialog writes show whole in their cells, also the largest ones.
TEST_F(Wertetabelle, WrittenNumbersShowWhole) {
  // q = 20, x row 10, 20, 30, 40, 50, column 5 given, its y value made four times too big.
  waehle(Form1->Testen1);
  zieheProportional(20, 5, {10, 20, 30, 40, 50}, {4, 2});
  neu();
  ASSERT_EQ(texte(yzellen()), zahlen({200, 400, 600, 800, 4000}));
  for (const auto& zeile : {xzellen(), yzellen()})
    for (Edit* zelle : zeile) {
      SCOPED_TRACE(zelle->objectName().toStdString());
      EXPECT_TRUE(zeigtGanzenText(zelle));
    }
}

// ---- Counting ----

// A table's first check counts one answer in the row of its mode; checks after a change
// and hints count nothing.
TEST_F(Wertetabelle, EveryTableCheckCountsOnceInTheRowOfItsMode) {
  struct Fall {
    const char* name;
    std::function<void()> tun;
    std::optional<Funktionsgebiet> gebiet;
    bool richtig;
  };
  auto berechnen = [this] { beispielProportional(); };
  const std::vector<Fall> faelle = {
      {"check of the table the dialog opens with",
       [] {
         waehle(Form1->Wertetabellen1);
         pruefen();
       },
       gebietWertetabellenBerechnen, false},
      {"a new table", berechnen, {}, false},
      {"the factor check", [] { faktorEingeben(d()->Edit11, QStringLiteral("7")); }, {}, false},
      {"compute, wrong",
       [] {
         setze(yzellen(), zahlen({21, 98, 175, 252, 330}));
         pruefen();
       },
       gebietWertetabellenBerechnen, false},
      {"compute, right after a change",
       [] {
         setze(yzellen(), zahlen({21, 98, 175, 252, 329}));
         pruefen();
       },
       {},
       true},
      {"compute, right again by Return",
       [] { QTest::keyClick(d()->Edit11, Qt::Key_Return); },
       {},
       true},
      {"closed and opened to test",
       [this] {
         klicke(d()->CancelBtn);
         beispielTest();
       },
       {},
       false},
      {"test, right",
       [] {
         setze(qzellen(), zahlen({3, 3, 3, 6, 3}));
         pruefen();
       },
       gebietWertetabellenTesten, true},
      {"test, wrong after a change",
       [] {
         setze(qzellen(), alle("3"));
         pruefen();
       },
       {},
       false},
      {"reopened, a new table",
       [] {
         klicke(d()->CancelBtn);
         waehle(Form1->Testen1);
         pruefen();
       },
       gebietWertetabellenTesten, false},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Funktionstabelle erwartet = funktionsergebnisse;
    if (fall.gebiet) ++erwartet[*fall.gebiet][fall.richtig ? 0 : 1];
    fall.tun();
    EXPECT_EQ(funktionsergebnisse, erwartet);
  }
}

// ---- The mode from the command ----

// The mode the command set decides, whatever the caption says.
TEST_F(Wertetabelle, ModeComesFromTheCommandNotFromTheCaption) {
  beispielProportional();
  struct Fall {
    bool proportional, testen;
    const char* testmodus;  // "q" judges quotients, "p" products, "" compute mode
    bool faktorcheck;
  };
  const std::vector<Fall> faelle = {
      {true, true, "q", false},
      {true, false, "", true},
      {false, true, "p", false},
      {false, false, "", true},
  };
  d()->ywerte = {6, 28, 50, 72, 94};
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(std::to_string(fall.proportional) + std::to_string(fall.testen));
    d()->setzeModus(fall.proportional, fall.testen);
    // A caption of the other mode changes nothing.
    d()->setCaption(fall.testen ? propBerechnen : antiTesten);
    const std::string modus = fall.testmodus;
    setze(qzellen(), modus == "p" ? zahlen({18, 392, 1250, 2592, 4418}) : alle("2"));
    d()->Label1->setCaption({});
    pruefen();
    if (modus.empty())
      EXPECT_EQ(label1(), falschPunkt);
    else
      EXPECT_EQ(label1(), richtigOhnePunkt);
    faktorEingeben(d()->Edit11, QStringLiteral("9"));
    EXPECT_EQ(texte(qzellen())[4] == QStringLiteral("9"), fall.faktorcheck);
  }
}

}  // namespace

namespace {

// ---- Given numbers and the factor's verdict by keyboard ----

// The numbers the table gives can be read and selected but not overtyped; the pupil's cells
// can, and a new table gives other cells.
TEST_F(Wertetabelle, GivenNumbersAreReadOnlyAndSelectable) {
  beispielProportional();
  for (Edit* zelle : xzellen())
    EXPECT_TRUE(zelle->isReadOnly()) << zelle->objectName().toStdString();
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(yzellen()[i]->isReadOnly(), i == 1) << i;
  for (Edit* zelle : qzellen()) EXPECT_FALSE(zelle->isReadOnly());
  tippe(d()->Edit7, QStringLiteral("5"));
  EXPECT_EQ(d()->Edit7->text(), QStringLiteral("98"));
  d()->Edit7->selectAll();
  EXPECT_EQ(d()->Edit7->selectedText(), QStringLiteral("98"));

  beispielTest();
  for (Edit* zelle : yzellen()) EXPECT_TRUE(zelle->isReadOnly());
  waehle(Form1->Wertetabellen1);
  for (Edit* zelle : yzellen()) EXPECT_FALSE(zelle->isReadOnly()) << "emptied for the pupil";
}

// The factor is judged once for each value typed, not again at every cell the pupil tabs
// through, so a screen reader does not repeat it; a new value is judged anew.
TEST_F(Wertetabelle, TheFactorIsJudgedOnceForEachValue) {
  beispielProportional();
  int gesetzt = 0;
  QObject::connect(d()->Label1, &Label::captionSet, d()->Label1, [&] { ++gesetzt; });
  faktorEingeben(d()->Edit11, QStringLiteral("7"));
  EXPECT_EQ(label1(), qRichtig);
  EXPECT_EQ(gesetzt, 1);
  for (Edit* zelle : {d()->Edit12, d()->Edit13, d()->Edit14}) {
    zelle->setFocus();
    QTest::keyClick(zelle, Qt::Key_Tab);
  }
  EXPECT_EQ(gesetzt, 1);
  faktorEingeben(d()->Edit13, QStringLiteral("6"));
  EXPECT_EQ(label1(), qFalsch);
  EXPECT_EQ(gesetzt, 2);
  neu();
  faktorEingeben(d()->Edit11, QStringLiteral("6"));
  EXPECT_EQ(gesetzt, 5) << "a new table judges the same value again";
}

}  // namespace
