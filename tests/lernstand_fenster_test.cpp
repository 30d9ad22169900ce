/*
 * Tests the pupil dialog, the learning-status window, its area names, its CSV export and its PDF
 * report, each against a record kept in a temporary folder. The fixture sets the data folder
 * before the record opens and gives the record a clock that reads the fixture's `jetzt`, so moving
 * `jetzt` dates every later verdict. The derived fixture fills that record with verdicts over two
 * weeks and for two pupils. Tests drive the windows through the runner's helpers. The `seams`
 * functions preset answers, file names and print targets, and record the messages and dialogs that
 * were shown.
 */
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <map>

#include "common/aufgabe.h"
#include "hilfe/wegweiser.h"
#include "lernstand/Lernstand.h"
#include "lernstand/Schuelerwahl.h"
#include "lernstand/bericht.h"
#include "lernstand/einrichten.h"
#include "lernstand/gebiete.h"
#include "platform/help.h"
#include "platform/seams.h"
#include "shell/Unit1.h"
#include "tests/support/testlauf.h"

namespace {

// A run whose record lies in a folder of the test's own and whose clock the test sets.
class Lernstandlauf : public Lauf {
 protected:
  void SetUp() override {
    Lauf::SetUp();
    ASSERT_TRUE(ordner.isValid());
    // The folder has to be set before the record opens; otherwise the record and its files would
    // land outside the temporary directory that the deletion test scans.
    seams::setDataFolder(ordner.path());
    lernstandOeffnen();
    // The record must live on disk, not in memory, so that the file contents can be inspected
    // after a pupil is deleted.
    ASSERT_FALSE(aufzeichnung()->imSpeicher());
    // The lambda reads `jetzt` on every call rather than copying it once, so assigning `jetzt`
    // later moves the time of every following verdict.
    aufzeichnung()->uhr = [this] { return jetzt; };
  }
  void TearDown() override {
    // Clearing the folder keeps the next test from writing into this test's directory, which is
    // removed with `ordner`.
    seams::setDataFolder({});
    Lauf::TearDown();
  }

  // A task judged at the present time of the test's clock: each answer in turn, the first
  // one the task's first verdict.
  void uebe(const QString& uebung, const QString& aufgabe, const QStringList& antworten,
            const QString& loesung) {
    // Each `urteilen` call records one verdict, and correctness is plain string equality with the
    // solution. For example, answers {"4", "5", "3"} with solution "3" record two wrong verdicts
    // and then a right one.
    Aufgabe a;
    a.stellen(uebung, aufgabe);
    for (const QString& antwort : antworten) a.urteilen(antwort, antwort == loesung, loesung);
  }

  QString zelle(Grid* g, int zeile, int spalte) const { return g->cell(zeile, spalte); }
  // Copies the whole grid row by row, so a test can compare it with a literal table in one
  // expectation.
  std::vector<QStringList> zeilen(Grid* g) const {
    std::vector<QStringList> alle;
    for (int z = 0; z < g->rowCount(); ++z) {
      QStringList zeile;
      for (int s = 0; s < g->columnCount(); ++s) zeile << g->cell(z, s);
      alle.push_back(zeile);
    }
    return alle;
  }

  // The directory and everything in it are removed when the fixture is destroyed.
  QTemporaryDir ordner;
  // Wednesday, 12 June 2024, 10:00.
  QDateTime jetzt{QDate(2024, 6, 12), QTime(10, 0)};
};

// Every control the pupil can reach has a name a screen reader speaks, without the "&" of
// its access key; the names expected are checked where given.
void jedesBedienelementHatEinenNamen(QWidget* fenster, const std::map<QWidget*, QString>& namen) {
  int geprueft = 0;
  // Only controls a pupil can tab to are checked: those without focus, Qt's internal `qt_`
  // children and hidden ones are skipped.
  for (QWidget* w : fenster->findChildren<QWidget*>()) {
    if (w->focusPolicy() == Qt::NoFocus || w->objectName().startsWith(QLatin1String("qt_")) ||
        !w->isVisibleTo(fenster))
      continue;
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    // An `ASSERT` inside a void helper returns only from this helper, not from the test.
    ASSERT_NE(i, nullptr);
    const QString name = i->text(QAccessible::Name);
    EXPECT_FALSE(name.isEmpty()) << w->objectName().toStdString();
    EXPECT_FALSE(name.contains(QLatin1Char('&'))) << name.toStdString();
    ++geprueft;
  }
  // Guards against a walk that found fewer focusable controls than were named, for example because
  // the window was not shown.
  EXPECT_GE(geprueft, int(namen.size()));
  for (const auto& [w, name] : namen)
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name), name)
        << w->objectName().toStdString();
}

}  // namespace

// ---- Pupils

TEST_F(Lernstandlauf, DerSchuelerdialogKommtUeberDieVoreinstellungenUndSeineElementeHabenNamen) {
  EXPECT_EQ(Form1->Schueler1->text(), QStringLiteral("Sc&hüler…"));
  // The pupil entry must be the second action of the settings menu.
  EXPECT_EQ(Form1->Voreinstellungen1->actions().indexOf(Form1->Schueler1), 1);
  waehle(Form1->Schueler1);
  ASSERT_TRUE(Schuelerwahl->isVisible());
  // The dialog opens with the list focused, so a keyboard user starts on the pupils.
  EXPECT_EQ(QApplication::focusWidget(), Schuelerwahl->ListBox1);
  jedesBedienelementHatEinenNamen(Schuelerwahl, {{Schuelerwahl->ListBox1, "Schüler"},
                                                 {Schuelerwahl->Edit1, "Name"},
                                                 {Schuelerwahl->Button1, "Hinzufügen"},
                                                 {Schuelerwahl->Button3, "Löschen…"}});
}

TEST_F(Lernstandlauf, EinNeuerSchuelerWirdGewaehltUndSeineUrteileGehorenIhm) {
  waehle(Form1->Schueler1);
  ASSERT_TRUE(Schuelerwahl && Schuelerwahl->isVisible());
  EXPECT_EQ(Schuelerwahl->caption(), QStringLiteral("Schüler"));
  // A fresh record holds one pupil, named after the login.
  ASSERT_EQ(Schuelerwahl->ListBox1->count(), 1);
  EXPECT_EQ(Schuelerwahl->ListBox1->item(0)->text(), Aufzeichnung::anmeldename());
  EXPECT_EQ(Schuelerwahl->ListBox1->itemIndex(), 0);

  tippe(Schuelerwahl->Edit1, QStringLiteral("Anna"));
  QTest::keyClick(Schuelerwahl->Edit1, Qt::Key_Return);  // Return adds
  ASSERT_EQ(Schuelerwahl->ListBox1->count(), 2);
  EXPECT_EQ(Schuelerwahl->ListBox1->currentItem()->text(), QStringLiteral("Anna"));
  EXPECT_EQ(Schuelerwahl->Label3->caption(), QStringLiteral("„Anna“ ist hinzugefügt."));
  klicke(Schuelerwahl->OKBtn);
  EXPECT_FALSE(Schuelerwahl->isVisible());
  // OK makes the newly added pupil the one who practises.
  EXPECT_EQ(aufzeichnung()->aktuellerSchueler().name, QStringLiteral("Anna"));
  EXPECT_EQ(Form1->Label1->caption(), QStringLiteral("Schüler: Anna"));

  uebe(QStringLiteral("prozent"), QStringLiteral("20 % von 50"), {"10"}, QStringLiteral("10"));
  // The join proves that the verdict was stored under Anna's id, not under the login pupil's.
  QSqlQuery q(aufzeichnung()->datenbank());
  q.exec(QStringLiteral("SELECT s.name FROM urteile u JOIN schueler s ON s.id = u.schueler"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), QStringLiteral("Anna"));
}

TEST_F(Lernstandlauf, EinNameGibtEsNurEinmalUndEinLeererGarNicht) {
  waehle(Form1->Schueler1);
  const QString login = Aufzeichnung::anmeldename();
  tippe(Schuelerwahl->Edit1, login);
  klicke(Schuelerwahl->Button1);
  EXPECT_EQ(Schuelerwahl->Label3->caption(), QStringLiteral("„%1“ gibt es schon.").arg(login));
  tippe(Schuelerwahl->Edit1, QStringLiteral("   "));
  klicke(Schuelerwahl->Button1);
  EXPECT_EQ(Schuelerwahl->Label3->caption(), QStringLiteral("Bitte zuerst einen Namen eingeben."));
  // Neither the duplicate nor the blank name was added, so only the login pupil remains.
  EXPECT_EQ(aufzeichnung()->schueler().size(), 1u);
}

TEST_F(Lernstandlauf, UmbenennenAendertDenNamenAuchImHauptfenster) {
  waehle(Form1->Schueler1);
  tippe(Schuelerwahl->Edit1, QStringLiteral("Ben"));
  // `Button2` renames the selected pupil at once, without waiting for OK.
  klicke(Schuelerwahl->Button2);
  EXPECT_EQ(Schuelerwahl->ListBox1->currentItem()->text(), QStringLiteral("Ben"));
  EXPECT_EQ(Form1->Label1->caption(), QStringLiteral("Schüler: Ben"));
  klicke(Schuelerwahl->CancelBtn);
  // Cancel closes the dialog but does not undo the rename.
  EXPECT_EQ(aufzeichnung()->aktuellerSchueler().name, QStringLiteral("Ben"));
}

TEST_F(Lernstandlauf, LoeschenFragtMitDerZahlDerUrteileUndLaesstNichtsVomSchuelerInDerDatei) {
  const qint64 anna = aufzeichnung()->anlegen(QStringLiteral("Anna"));
  aufzeichnung()->waehlen(anna);
  // Two answers here plus one in the next task make the 3 results the question names.
  uebe(QStringLiteral("terme"), QStringLiteral("GEHEIMAUFGABE"), {"x", "y"}, QStringLiteral("y"));
  uebe(QStringLiteral("terme"), QStringLiteral("GEHEIMAUFGABE"), {"y"}, QStringLiteral("y"));
  waehle(Form1->Schueler1);
  ASSERT_EQ(Schuelerwahl->ListBox1->currentItem()->text(), QStringLiteral("Anna"));

  // The first attempt is refused, so both pupils, the login one and Anna, must remain.
  seams::presetAnswer(mrNo);
  klicke(Schuelerwahl->Button3);
  ASSERT_EQ(seams::shownMessages().size(), 1u);
  EXPECT_EQ(seams::shownMessages()[0].text,
            QStringLiteral("Soll „Anna“ mit allen 3 gespeicherten Ergebnissen gelöscht werden? "
                           "Das lässt sich nicht rückgängig machen."));
  EXPECT_EQ(seams::shownMessages()[0].kind, MessageKind::Confirmation);
  EXPECT_EQ(aufzeichnung()->schueler().size(), 2u);

  seams::presetAnswer(mrYes);
  klicke(Schuelerwahl->Button3);
  EXPECT_EQ(aufzeichnung()->schueler().size(), 1u);
  EXPECT_EQ(Schuelerwahl->ListBox1->count(), 1);
  // The present pupil was deleted: the other one practises now.
  EXPECT_EQ(aufzeichnung()->aktuellerSchueler().name, Aufzeichnung::anmeldename());
  EXPECT_EQ(Form1->Label1->caption(), QStringLiteral("Schüler: ") + Aufzeichnung::anmeldename());
  EXPECT_EQ(aufzeichnung()->urteileVon(anna), 0);

  // Nothing of the pupil is left in the file or its log.
  for (const QString& name : QDir(ordner.path()).entryList(QDir::Files)) {
    QFile f(ordner.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhalt = f.readAll();
    EXPECT_FALSE(inhalt.contains("GEHEIMAUFGABE")) << name.toStdString();
    EXPECT_FALSE(inhalt.contains("Anna")) << name.toStdString();
  }
}

TEST_F(Lernstandlauf, WerDenLetztenSchuelerLoeschtUebtAlsSchuelerDerAnmeldung) {
  // Renaming the only pupil leaves none named after the login, so the deletion must create one
  // again.
  aufzeichnung()->umbenennen(aufzeichnung()->aktuellerSchueler().id, QStringLiteral("Carla"));
  waehle(Form1->Schueler1);
  seams::presetAnswer(mrYes);
  klicke(Schuelerwahl->Button3);
  // A pupil without verdicts gets the shorter question, which has no count.
  EXPECT_EQ(seams::shownMessages().back().text,
            QStringLiteral("Soll „Carla“ gelöscht werden? Es sind keine Ergebnisse gespeichert."));
  ASSERT_EQ(Schuelerwahl->ListBox1->count(), 1);
  EXPECT_EQ(Schuelerwahl->ListBox1->item(0)->text(), Aufzeichnung::anmeldename());
  EXPECT_EQ(aufzeichnung()->aktuellerSchueler().name, Aufzeichnung::anmeldename());
}

// ---- Lernstand

namespace {

// A week of practice: Monday and Wednesday of this week, Thursday of the last, and a task of
// another pupil who shares the computer.
class Lernstandsfenster : public Lernstandlauf {
 protected:
  void SetUp() override {
    Lernstandlauf::SetUp();
    // The clock is kept so that it can be restored after stepping back to last Thursday and to
    // this Monday.
    const QDateTime mittwoch = jetzt;
    const qint64 ich = aufzeichnung()->aktuellerSchueler().id;
    jetzt = QDateTime(QDate(2024, 6, 6), QTime(16, 30));
    // This wrong first answer lies in the previous week, so it appears only under "Alles" or in a
    // chosen range that covers 6 June.
    uebe(QStringLiteral("terme"), QStringLiteral("3(x + 2)"), {"3x + 2"}, QStringLiteral("3x + 6"));
    jetzt = QDateTime(QDate(2024, 6, 10), QTime(9, 0));
    uebe(QStringLiteral("rechnen.ganz.plus"), QStringLiteral("( -3 ) + ( 5 ) ="), {"2"},
         QStringLiteral("2"));
    uebe(QStringLiteral("rechnen.ganz.plus"), QStringLiteral("( 4 ) + ( -9 ) ="), {"5", "-5"},
         QStringLiteral("-5"));
    jetzt = mittwoch;
    uebe(QStringLiteral("prozent"), QStringLiteral("20 % von 50"), {"10"}, QStringLiteral("10"));
    uebe(QStringLiteral("prozent"), QStringLiteral("10 % von 30"), {"4", "5", "3"},
         QStringLiteral("3"));
    uebe(QStringLiteral("prozent"), QStringLiteral("50 % von 8"), {"4"}, QStringLiteral("4"));
    // The new pupil's verdict is recorded under that pupil; switching back afterwards leaves the
    // login pupil current for the tests.
    aufzeichnung()->waehlen(aufzeichnung()->anlegen(QStringLiteral("Anna")));
    uebe(QStringLiteral("prozent"), QStringLiteral("1 % von 100"), {"2"}, QStringLiteral("1"));
    aufzeichnung()->waehlen(ich);
  }
};

}  // namespace

TEST_F(Lernstandsfenster, JedeAufgabeZaehltEinmalMitIhrerErstenAntwortImGewaehltenZeitraum) {
  waehle(Form1->Lernstand1);
  ASSERT_TRUE(Lernstand && Lernstand->isVisible());
  EXPECT_EQ(Lernstand->caption(), QStringLiteral("Lernstand"));
  EXPECT_EQ(Lernstand->ComboBox1->currentText(), QStringLiteral("Diese Woche"));
  using Z = std::vector<QStringList>;
  // This week covers Monday to Wednesday. Percent: three tasks with first answers 10 (right), 4
  // (wrong) and 4 (right) give 3, 2, 1 and 67 %. Integers: 2 (right) and 5 (wrong) give 2, 1, 1
  // and 50 %. The total row is 5, 3, 2 and 60 %. Later answers to the same task do not count.
  EXPECT_EQ(zeilen(Lernstand->Grid1), (Z{{"Prozentrechnung", "3", "2", "1", "67 %"},
                                         {"Ganze Zahlen (+)", "2", "1", "1", "50 %"},
                                         {"Zusammen", "5", "3", "2", "60 %"}}));
  // The chart's numbers, a day a row.
  EXPECT_EQ(zeilen(Lernstand->Grid2), (Z{{"Mo. 10.06.2024", "1", "1"},
                                         {"Di. 11.06.2024", "0", "0"},
                                         {"Mi. 12.06.2024", "2", "1"}}));

  Lernstand->ComboBox1->setItemIndex(2);  // "Alles"
  // "Alles" moves the start date to the earliest verdict, the Thursday task. Adding it gives 6
  // tasks, 3 right and 3 wrong, 50 %.
  EXPECT_EQ(Lernstand->DateEdit1->date(), QDate(2024, 6, 6));
  EXPECT_EQ(zeilen(Lernstand->Grid1).back(), (QStringList{"Zusammen", "6", "3", "3", "50 %"}));
  EXPECT_EQ(zeilen(Lernstand->Grid1).at(2), (QStringList{"Termberechnung", "1", "0", "1", "0 %"}));

  // Dates of the pupil's own make the period "Von – bis".
  Lernstand->DateEdit1->setDate(QDate(2024, 6, 1));
  Lernstand->DateEdit2->setDate(QDate(2024, 6, 9));
  // Grid2 then has one row for each day from 1 to 9 June inclusive, 9 in all; only the Thursday
  // task falls inside the range.
  EXPECT_EQ(Lernstand->ComboBox1->currentText(), QStringLiteral("Von – bis"));
  EXPECT_EQ(zeilen(Lernstand->Grid1),
            (Z{{"Termberechnung", "1", "0", "1", "0 %"}, {"Zusammen", "1", "0", "1", "0 %"}}));
  EXPECT_EQ(zeilen(Lernstand->Grid2).size(), 9u);
}

TEST_F(Lernstandsfenster, EineFalscheAntwortZeigtAufgabeUndLoesungUndOeffnetDieHilfeDerUebung) {
  waehle(Form1->Lernstand1);
  using Z = std::vector<QStringList>;
  // Every wrong answer, the newest first; the other pupil's is not among them.
  EXPECT_EQ(zeilen(Lernstand->Grid3),
            (Z{{"12.06.2024 10:00", "Prozentrechnung", "10 % von 30", "5", "3"},
               {"12.06.2024 10:00", "Prozentrechnung", "10 % von 30", "4", "3"},
               {"10.06.2024 09:00", "Ganze Zahlen (+)", "( 4 ) + ( -9 ) =", "5", "-5"}}));
  Lernstand->Grid3->setFocus();
  Lernstand->Grid3->setCurrentCell(2, 0);
  // Return on a row opens the help page of that row's exercise; row 2 is the integer addition.
  QTest::keyClick(Lernstand->Grid3, Qt::Key_Return);
  ASSERT_TRUE(helpWindow() && helpWindow()->isVisible());
  EXPECT_EQ(helpWindow()->page(), hilfeseite(QStringLiteral("rechnen-ganz-addieren")));
  Lernstand->Grid3->setCurrentCell(0, 0);
  // `Button4` does the same for the selected row, and `HelpBtn` opens the window's own page.
  klicke(Lernstand->Button4);
  EXPECT_EQ(helpWindow()->page(), hilfeseite(QStringLiteral("prozentrechnung")));
  klicke(Lernstand->HelpBtn);
  EXPECT_EQ(helpWindow()->page(), hilfeseite(QStringLiteral("lernstand")));

  // The list of periods is named by what it shows and labelled "Zeitraum" (its buddy), as
  // screen readers on Linux read a drop-down list.
  jedesBedienelementHatEinenNamen(Lernstand,
                                  {{Lernstand->Grid1, "Gebiete"},
                                   {Lernstand->Grid2, "Verlauf"},
                                   {Lernstand->Grid3, "Die letzten falschen Antworten"}});
}

// Every exercise the windows record is an area with a name and a help page.
TEST(Gebiete, JedesGebietHatEinenNamenUndEineHilfeseite) {
  const QStringList alle = gebietsschluessel();
  // The count pins the list of area keys, so adding an exercise without a name or help page fails
  // here.
  EXPECT_EQ(alle.size(), 34);
  for (const QString& schluessel : alle) {
    EXPECT_NE(gebietsname(schluessel), schluessel);
    EXPECT_FALSE(seiteFuerUebung(schluessel).isEmpty()) << schluessel.toStdString();
  }
  // An unknown key falls back to itself as its name; that is why the loop expects every known name
  // to differ from its key.
  EXPECT_EQ(gebietsname(QStringLiteral("neu.unbekannt")), QStringLiteral("neu.unbekannt"));
}

// ---- The report and the spreadsheet file

namespace {

QByteArray dateiinhalt(const QString& pfad) {
  QFile f(pfad);
  // An empty result on failure lets the content checks fail normally instead of aborting the test.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST_F(Lernstandsfenster, DieCsvDateiHatJedesUrteilDesZeitraumsSoWieTabellenSieLesen) {
  // A verdict with a decimal time, a field with a semicolon and an answer a spreadsheet
  // would take for a formula.
  Urteilseintrag e;
  e.uebung = QStringLiteral("terme");
  e.aufgabe = QStringLiteral("2(a; b)");
  e.antwort = QStringLiteral("=2*a");
  e.loesung = QStringLiteral("2a; 2b");
  e.erstes = true;
  e.sekunden = 12.46;
  e.tipps = 2;
  // The verdict is written directly for Tuesday morning, between the Monday and Wednesday ones.
  aufzeichnung()->schreiben(e, QDateTime(QDate(2024, 6, 11), QTime(8, 5, 7)));

  waehle(Form1->Lernstand1);
  const QString pfad = ordner.filePath(QStringLiteral("woche.csv"));
  seams::presetFileName(pfad);
  klicke(Lernstand->Button3);
  ASSERT_EQ(seams::shownFileDialogs().size(), 1u);
  EXPECT_EQ(seams::shownFileDialogs()[0].caption, QStringLiteral("Als CSV speichern"));
  EXPECT_TRUE(seams::shownMessages().empty());

  const QByteArray inhalt = dateiinhalt(pfad);
  // The UTF-8 byte order mark comes first, and the three bytes are cut off before the lines are
  // split on CRLF.
  ASSERT_TRUE(inhalt.startsWith("\xEF\xBB\xBF"));
  const QStringList zeilen =
      QString::fromUtf8(inhalt.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  // The headings and every verdict of this week, also the second and third of a task;
  // none of last week's and none of the other pupil's.
  ASSERT_EQ(zeilen.size(), 1 + 9);
  EXPECT_EQ(zeilen[0], QStringLiteral("Schüler;Datum;Uhrzeit;Gebiet;Übung;Aufgabe;Antwort;"
                                      "Richtige Antwort;Richtig;Erste Antwort;Sekunden;Tipps;"
                                      "Lösung gesehen"));
  const QString ich = aufzeichnung()->aktuellerSchueler().name;
  // Row 2 is the first answer 5 to "( 4 ) + ( -9 ) =": wrong, first. Row 3 is the later -5: right,
  // not first. The rows follow the time of the verdict.
  EXPECT_TRUE(zeilen[2].startsWith(
      ich + QStringLiteral(";10.06.2024;09:00:00;Ganze Zahlen (+);"
                           "rechnen.ganz.plus;( 4 ) + ( -9 ) =;5;-5;nein;ja;")));
  // Fields containing a semicolon are quoted, the formula-like answer gets a leading apostrophe,
  // and 12.46 seconds is written as 12,5 with a decimal comma.
  EXPECT_EQ(zeilen[4], ich + QStringLiteral(";11.06.2024;08:05:07;Termberechnung;terme;"
                                            "\"2(a; b)\";'=2*a;\"2a; 2b\";nein;ja;12,5;2;nein"));
  EXPECT_TRUE(zeilen[3].startsWith(ich + QStringLiteral(";10.06.2024;09:00:00;Ganze Zahlen (+);"
                                                        "rechnen.ganz.plus;( 4 ) + ( -9 ) =;-5;-5;"
                                                        "ja;nein;")));
  for (const QString& zeile : zeilen)
    EXPECT_EQ(zeile.count(QLatin1Char(';')), 12 + 2 * (zeile == zeilen[4]));
}

TEST_F(Lernstandsfenster, DerBerichtWirdAlsPdfGespeichertUndGedruckt) {
  waehle(Form1->Lernstand1);
  const QString pfad = ordner.filePath(QStringLiteral("bericht"));
  seams::presetFileName(pfad);
  klicke(Lernstand->Button1);
  ASSERT_EQ(seams::shownFileDialogs().size(), 1u);
  // The proposed name carries the pupil and this week's first and last day with verdicts.
  EXPECT_TRUE(seams::shownFileDialogs()[0].proposed.endsWith(
      QStringLiteral("Lernstand %1 2024-06-10 bis 2024-06-12.pdf")
          .arg(aufzeichnung()->aktuellerSchueler().name)));
  EXPECT_TRUE(seams::shownMessages().empty());
  // The ending is added to a name given without one.
  const QByteArray pdf = dateiinhalt(pfad + QStringLiteral(".pdf"));
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  // One week of this size fits on a single page.
  EXPECT_EQ(pdf.count("/Type /Page\n"), 1);

  const QString druck = ordner.filePath(QStringLiteral("druck.pdf"));
  seams::presetPrintFile(druck);
  klicke(Lernstand->Button2);
  // The dialog is counted even though the page goes to the preset file.
  EXPECT_EQ(seams::printDialogsShown(), 1);
  EXPECT_TRUE(dateiinhalt(druck).startsWith("%PDF-"));
  // Cancelled: nothing printed, nothing said.
  klicke(Lernstand->Button2);
  EXPECT_EQ(seams::printDialogsShown(), 2);
  EXPECT_TRUE(seams::shownMessages().empty());
}

// A long period: the wrong answers go on over pages, each page with its headings and foot.
TEST_F(Lernstandsfenster, EinLangerBerichtGehtUeberMehrereSeiten) {
  // 120 extra wrong tasks on Wednesday make the list of wrong answers long enough to overflow
  // several pages.
  for (int i = 0; i < 120; ++i)
    uebe(QStringLiteral("rechnen.ganz.mal"), QStringLiteral("( %1 ) * ( -2 ) =").arg(i), {"1"},
         QString::number(-2 * i));
  const Lernstandsbild bild =
      lernstandLesen(*aufzeichnung(), Zeitraum::woche(jetzt.date()), falscheImBericht);
  int seiten = 0;
  // The page count comes back through the last argument; `erste` is page 1.
  const QImage erste = berichtsseite(bild, 1, 50, jetzt, &seiten);
  EXPECT_GE(seiten, 3);
  EXPECT_EQ(erste.size(), QSize(413, 585));
  const QString pfad = ordner.filePath(QStringLiteral("lang.pdf"));
  ASSERT_TRUE(berichtAlsPdf(bild, pfad, jetzt));
  // The PDF must hold exactly the number of pages the renderer reported.
  EXPECT_EQ(dateiinhalt(pfad).count("/Type /Page\n"), seiten);
}
