#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <map>

#include "common/aufgabe.h"
#include "lernstand/Schuelerwahl.h"
#include "lernstand/einrichten.h"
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
    seams::setDataFolder(ordner.path());
    lernstandOeffnen();
    ASSERT_FALSE(aufzeichnung()->imSpeicher());
    aufzeichnung()->uhr = [this] { return jetzt; };
  }
  void TearDown() override {
    seams::setDataFolder({});
    Lauf::TearDown();
  }

  // A task judged at the present time of the test's clock: each answer in turn, the first
  // one the task's first verdict.
  void uebe(const QString& uebung, const QString& aufgabe, const QStringList& antworten,
            const QString& loesung) {
    Aufgabe a;
    a.stellen(uebung, aufgabe);
    for (const QString& antwort : antworten) a.urteilen(antwort, antwort == loesung, loesung);
  }

  QString zelle(Grid* g, int zeile, int spalte) const { return g->cell(zeile, spalte); }
  std::vector<QStringList> zeilen(Grid* g) const {
    std::vector<QStringList> alle;
    for (int z = 0; z < g->rowCount(); ++z) {
      QStringList zeile;
      for (int s = 0; s < g->columnCount(); ++s) zeile << g->cell(z, s);
      alle.push_back(zeile);
    }
    return alle;
  }

  QTemporaryDir ordner;
  // Wednesday, 12 June 2024, 10:00.
  QDateTime jetzt{QDate(2024, 6, 12), QTime(10, 0)};
};

// Every control the pupil can reach has a name a screen reader speaks, without the "&" of
// its access key; the names expected are checked where given.
void jedesBedienelementHatEinenNamen(QWidget* fenster, const std::map<QWidget*, QString>& namen) {
  int geprueft = 0;
  for (QWidget* w : fenster->findChildren<QWidget*>()) {
    if (w->focusPolicy() == Qt::NoFocus || w->objectName().startsWith(QLatin1String("qt_")) ||
        !w->isVisibleTo(fenster))
      continue;
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(i, nullptr);
    const QString name = i->text(QAccessible::Name);
    EXPECT_FALSE(name.isEmpty()) << w->objectName().toStdString();
    EXPECT_FALSE(name.contains(QLatin1Char('&'))) << name.toStdString();
    ++geprueft;
  }
  EXPECT_GE(geprueft, int(namen.size()));
  for (const auto& [w, name] : namen)
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name), name)
        << w->objectName().toStdString();
}

}  // namespace

// ---- Pupils

TEST_F(Lernstandlauf, DerSchuelerdialogKommtUeberDieVoreinstellungenUndSeineElementeHabenNamen) {
  EXPECT_EQ(Form1->Schueler1->text(), QStringLiteral("Sc&hüler…"));
  EXPECT_EQ(Form1->Voreinstellungen1->actions().indexOf(Form1->Schueler1), 1);
  waehle(Form1->Schueler1);
  ASSERT_TRUE(Schuelerwahl->isVisible());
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
  EXPECT_EQ(aufzeichnung()->aktuellerSchueler().name, QStringLiteral("Anna"));
  EXPECT_EQ(Form1->Label1->caption(), QStringLiteral("Schüler: Anna"));

  uebe(QStringLiteral("prozent"), QStringLiteral("20 % von 50"), {"10"}, QStringLiteral("10"));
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
  EXPECT_EQ(aufzeichnung()->schueler().size(), 1u);
}

TEST_F(Lernstandlauf, UmbenennenAendertDenNamenAuchImHauptfenster) {
  waehle(Form1->Schueler1);
  tippe(Schuelerwahl->Edit1, QStringLiteral("Ben"));
  klicke(Schuelerwahl->Button2);
  EXPECT_EQ(Schuelerwahl->ListBox1->currentItem()->text(), QStringLiteral("Ben"));
  EXPECT_EQ(Form1->Label1->caption(), QStringLiteral("Schüler: Ben"));
  klicke(Schuelerwahl->CancelBtn);
  EXPECT_EQ(aufzeichnung()->aktuellerSchueler().name, QStringLiteral("Ben"));
}

TEST_F(Lernstandlauf, LoeschenFragtMitDerZahlDerUrteileUndLaesstNichtsVomSchuelerInDerDatei) {
  const qint64 anna = aufzeichnung()->anlegen(QStringLiteral("Anna"));
  aufzeichnung()->waehlen(anna);
  uebe(QStringLiteral("terme"), QStringLiteral("GEHEIMAUFGABE"), {"x", "y"}, QStringLiteral("y"));
  uebe(QStringLiteral("terme"), QStringLiteral("GEHEIMAUFGABE"), {"y"}, QStringLiteral("y"));
  waehle(Form1->Schueler1);
  ASSERT_EQ(Schuelerwahl->ListBox1->currentItem()->text(), QStringLiteral("Anna"));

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
  aufzeichnung()->umbenennen(aufzeichnung()->aktuellerSchueler().id, QStringLiteral("Carla"));
  waehle(Form1->Schueler1);
  seams::presetAnswer(mrYes);
  klicke(Schuelerwahl->Button3);
  EXPECT_EQ(seams::shownMessages().back().text,
            QStringLiteral("Soll „Carla“ gelöscht werden? Es sind keine Ergebnisse gespeichert."));
  ASSERT_EQ(Schuelerwahl->ListBox1->count(), 1);
  EXPECT_EQ(Schuelerwahl->ListBox1->item(0)->text(), Aufzeichnung::anmeldename());
  EXPECT_EQ(aufzeichnung()->aktuellerSchueler().name, Aufzeichnung::anmeldename());
}
