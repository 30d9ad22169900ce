/*
 * Tests the record of pupils' verdicts. Verdicts given through tasks, or written directly, must
 * reach the SQLite file together with their pupil and exercise. Each fault must be told once while
 * the record goes on, in memory where needed, without losing a verdict: a folder that cannot
 * exist, a read-only folder, a damaged file or table, a lock held too long, a full disk, or a file
 * of a newer version. Leser reads the file from outside through a Qt SQL connection of its own.
 * Kind runs lernstand_kind as a second process to check two writers at once and a kill during
 * writing. Aufzeichnungslauf points a whole run's data folder at a temporary folder, while
 * Aufzeichnungstest keeps a record of the test's own and clears the boxes before and after.
 */
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "common/aufgabe.h"
#include "lernstand/aufzeichnung.h"
#include "lernstand/einrichten.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/seams.h"
#include "shell/Unit1.h"
#include "tests/support/testlauf.h"

namespace {

// Reads a file of the record beside the program, as another program would.
class Leser {
 public:
  // The connection is registered under the fixed name "leser", so two Leser objects must not be
  // alive at once. The result of open() is not checked here; a failed open shows up later as the
  // "FEHLER: " row of zeilen.
  explicit Leser(const QString& datei) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db.setDatabaseName(datei);
    db.open();
  }
  // The connection is looked up without opening it (false) and closed before it is removed. The
  // handle made in the constructor is already gone by then.
  ~Leser() {
    QSqlDatabase::database(name_, false).close();
    QSqlDatabase::removeDatabase(name_);
  }
  // Every row of the statement, its columns joined by "|".
  QStringList zeilen(const QString& sql) const {
    // The connection is fetched by name on each call, unopened, rather than kept as a member.
    QSqlQuery q(QSqlDatabase::database(name_, false));
    QStringList ergebnis;
    // A failed statement yields one row starting with "FEHLER: " instead of an empty list, so a
    // comparison with the expected rows shows the SQL error. A successful statement that returns
    // no rows, such as BEGIN IMMEDIATE, gives an empty list.
    if (!q.exec(sql)) return {QStringLiteral("FEHLER: ") + q.lastError().text()};
    while (q.next()) {
      QStringList spalten;
      // Every column goes through toString, so a NULL reads as an empty field and flags stored as
      // integers read 0 or 1. In the first test, a verdict without a solution therefore shows
      // "||".
      for (int i = 0; i < q.record().count(); ++i) spalten << q.value(i).toString();
      ergebnis << spalten.join(QLatin1Char('|'));
    }
    return ergebnis;
  }
  QString wert(const QString& sql) const {
    const QStringList z = zeilen(sql);
    return z.isEmpty() ? QString() : z.first();
  }

 private:
  QString name_ = QStringLiteral("leser");
};

// Gives every verdict with the pupil's name and the exercise key resolved through the two joins,
// in the order written. The nine columns are name, key, task, answer, solution, right, first,
// hints and solution seen.
const QString urteilsabfrage = QStringLiteral(
    "SELECT s.name, e.schluessel, u.aufgabe, u.antwort, u.loesung, u.richtig, u.erstes, "
    "u.tipps, u.loesung_gesehen FROM urteile u JOIN schueler s ON s.id = u.schueler "
    "JOIN uebungen e ON e.id = u.uebung ORDER BY u.id");

// Makes a verdict on rechnen.ganz.plus with answer and solution both "1", marked as a first
// attempt. Only the task text and the right flag vary, so the tests tell verdicts apart by their
// task.
Urteilseintrag eintrag(const QString& aufgabe, bool richtig = true) {
  Urteilseintrag e;
  e.uebung = QStringLiteral("rechnen.ganz.plus");
  e.aufgabe = aufgabe;
  e.antwort = QStringLiteral("1");
  e.loesung = QStringLiteral("1");
  e.richtig = richtig;
  e.erstes = true;
  return e;
}

// The tasks of the verdicts in the record, in their order.
QStringList aufgaben(Aufzeichnung& a) {
  // Reads through the record's own connection, so it also sees a record kept in memory, which a
  // Leser on the file could not.
  QSqlQuery q(a.datenbank());
  q.exec(QStringLiteral("SELECT aufgabe FROM urteile ORDER BY id"));
  QStringList alle;
  while (q.next()) alle << q.value(0).toString();
  return alle;
}

QStringList meldungen() {
  // Events are processed first, so that any message queued as an event has been shown before the
  // list is read.
  QCoreApplication::processEvents();
  QStringList texte;
  for (const seams::ShownMessage& m : seams::shownMessages()) texte << m.text;
  return texte;
}

// A run of the program with its record in a folder of the test's own.
class Aufzeichnungslauf : public Lauf {
 protected:
  // The folder is set after Lauf::SetUp and before any test opens the record, so lernstandOeffnen
  // puts the file into the temporary folder.
  void SetUp() override {
    Lauf::SetUp();
    ASSERT_TRUE(ordner.isValid());
    seams::setDataFolder(ordner.path());
  }
  void TearDown() override {
    // Cleared before Lauf's own tear-down, so that no later test inherits a folder that is removed
    // together with this fixture.
    seams::setDataFolder({});
    Lauf::TearDown();
  }
  QString datei() const { return ordner.filePath(Aufzeichnung::dateiname); }
  QTemporaryDir ordner;
};

// A record of the test's own, outside a run.
class Aufzeichnungstest : public ::testing::Test {
 protected:
  // Boxes are cleared before each test, so the single message that meldungen expects is counted
  // from zero.
  void SetUp() override {
    seams::setTestMode(true);
    seams::clearBoxes();
    ASSERT_TRUE(ordner.isValid());
  }
  void TearDown() override { seams::clearBoxes(); }
  QString datei() const { return ordner.filePath(Aufzeichnung::dateiname); }
  QTemporaryDir ordner;
};

}  // namespace

TEST_F(Aufzeichnungslauf, JedesUrteilEinerAufgabeStehtMitSchuelerUndUebungInDerDatei) {
  lernstandOeffnen();
  ASSERT_TRUE(aufzeichnung()->geoeffnet());
  ASSERT_FALSE(aufzeichnung()->imSpeicher());
  // Taken before the first verdict, so the stored time, in seconds since the epoch, can be checked
  // to lie between this moment and the end of the test.
  const qint64 vorher = QDateTime::currentSecsSinceEpoch();
  Aufgabe aufgabe;
  aufgabe.stellen(QStringLiteral("rechnen.ganz.plus"), QStringLiteral("( -3 ) + ( 5 ) ="));
  // A wrong first answer is stored with richtig 0 and erstes 1. The hint seen afterwards counts
  // for the next verdict, whose row shows erstes 0 and tipps 1.
  aufgabe.urteilen(QStringLiteral("8"), false, QStringLiteral("2"));
  aufgabe.tippGesehen();
  aufgabe.urteilen(QStringLiteral("2"), true, QStringLiteral("2"));
  // A new task starts the first attempt anew: the third row shows erstes 1 again and
  // loesung_gesehen 1 from loesungGezeigt. Its solution field is empty because urteilen gets no
  // solution.
  aufgabe.stellen(QStringLiteral("terme"), QStringLiteral("2·a·(3·b+1)"));
  aufgabe.loesungGezeigt();
  aufgabe.urteilen(QStringLiteral("6·a·b+2·a"), true);

  const QString name = Aufzeichnung::anmeldename();
  Leser leser(datei());
  EXPECT_EQ(leser.zeilen(urteilsabfrage),
            QStringList({name + "|rechnen.ganz.plus|( -3 ) + ( 5 ) =|8|2|0|1|0|0",
                         name + "|rechnen.ganz.plus|( -3 ) + ( 5 ) =|2|2|1|0|1|0",
                         name + "|terme|2·a·(3·b+1)|6·a·b+2·a||1|1|0|1"}));
  const qint64 zeit = leser.wert(QStringLiteral("SELECT min(zeit) FROM urteile")).toLongLong();
  EXPECT_GE(zeit, vorher);
  EXPECT_LE(zeit, QDateTime::currentSecsSinceEpoch());
  // The file must be in write-ahead-log mode and carry the record's schema version in
  // user_version.
  EXPECT_EQ(leser.wert(QStringLiteral("PRAGMA journal_mode")), QStringLiteral("wal"));
  EXPECT_EQ(leser.wert(QStringLiteral("PRAGMA user_version")),
            QString::number(Aufzeichnung::version));
  EXPECT_TRUE(seams::shownMessages().empty());
}

TEST_F(Aufzeichnungslauf, UrteileVorDemOeffnenWerdenBeimOeffnenGeschrieben) {
  Aufgabe aufgabe;
  aufgabe.stellen(QStringLiteral("prozent"), QStringLiteral("erste"));
  aufgabe.urteilen(QStringLiteral("1"), true);
  aufgabe.stellen(QStringLiteral("prozent"), QStringLiteral("zweite"));
  aufgabe.urteilen(QStringLiteral("2"), false);
  // With no record open yet, both verdicts wait in memory and no file exists.
  EXPECT_EQ(aufzeichnung()->wartende(), 2u);
  EXPECT_FALSE(QFile::exists(datei()));

  // Opening writes the waiting verdicts in the order given and empties the queue.
  lernstandOeffnen();
  EXPECT_EQ(aufzeichnung()->wartende(), 0u);
  EXPECT_EQ(Leser(datei()).zeilen(QStringLiteral("SELECT aufgabe FROM urteile ORDER BY id")),
            QStringList({"erste", "zweite"}));
}

TEST_F(Aufzeichnungslauf, DieAufzeichnungOeffnetSichNachDemErstenBildDesHauptfensters) {
  EXPECT_FALSE(aufzeichnung()->geoeffnet());
  Form1->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
  // Polled, because the record opens only once the main window has been shown and exposed, not
  // within show() itself.
  QTRY_VERIFY(aufzeichnung()->geoeffnet());
  EXPECT_TRUE(QFile::exists(datei()));
  // The pupil's name stands in the client area; the caption stays the program's.
  EXPECT_EQ(Form1->Label1->caption(), QStringLiteral("Schüler: ") + Aufzeichnung::anmeldename());
  EXPECT_TRUE(Form1->Label1->isVisible());
  EXPECT_EQ(Form1->windowTitle(), QStringLiteral("Numerobil"));
}

TEST_F(Aufzeichnungslauf, OhneGegebenenOrdnerBleibtDieAufzeichnungEinesTestsImSpeicher) {
  // With no data folder, opening keeps the record in memory without a file name. Verdicts are
  // still stored and can be read through its connection, and nothing is told to the pupil.
  seams::setDataFolder({});
  EXPECT_EQ(dataFolder(), QString());
  lernstandOeffnen();
  EXPECT_TRUE(aufzeichnung()->geoeffnet());
  EXPECT_TRUE(aufzeichnung()->imSpeicher());
  EXPECT_EQ(aufzeichnung()->datei(), QString());
  Aufgabe aufgabe;
  aufgabe.stellen(QStringLiteral("ordnen"), QStringLiteral("1, 2"));
  aufgabe.urteilen(QStringLiteral("1 < 2"), true);
  EXPECT_EQ(aufgaben(*aufzeichnung()), QStringList({"1, 2"}));
  EXPECT_TRUE(seams::shownMessages().empty());
}

TEST_F(Aufzeichnungstest, DerErsteLaufLegtDenSchuelerDerAnmeldungAnUndDerNaechsteNimmtDenLetzten) {
  {
    Aufzeichnung a;
    a.oeffnen(ordner.path());
    // A new file gets exactly one pupil, named after the login name.
    ASSERT_EQ(a.schueler().size(), 1u);
    EXPECT_EQ(a.aktuellerSchueler().name, Aufzeichnung::anmeldename());
    const qint64 anna = a.anlegen(QStringLiteral("Anna"));
    ASSERT_GT(anna, 0);
    // Choosing Anna and writing a verdict for her makes her the last pupil chosen; the next
    // opening of the same folder takes her up again.
    ASSERT_TRUE(a.waehlen(anna));
    a.schreiben(eintrag(QStringLiteral("von Anna")));
  }
  Aufzeichnung b;
  QString gezeigt;
  // Connected before oeffnen, so the signal sent while opening with the last pupil is caught.
  QObject::connect(&b, &Aufzeichnung::schuelerGewechselt, [&](const QString& n) { gezeigt = n; });
  b.oeffnen(ordner.path());
  EXPECT_EQ(b.aktuellerSchueler().name, QStringLiteral("Anna"));
  EXPECT_EQ(gezeigt, QStringLiteral("Anna"));
  EXPECT_EQ(b.schueler().size(), 2u);
  EXPECT_EQ(aufgaben(b), QStringList({"von Anna"}));
}

// ---- Faults: each told once, in German; the pupil goes on, and no verdict is lost.

namespace {

// Gives three verdicts and checks that each is in the record and that the fault was told
// once, with the words expected.
void dreiUrteileNachDerStoerung(Aufzeichnung& a, const QStringList& vorher,
                                const QString& wortDerMeldung) {
  a.schreiben(eintrag(QStringLiteral("a")));
  a.schreiben(eintrag(QStringLiteral("b"), false));
  a.schreiben(eintrag(QStringLiteral("c")));
  // wartende 0 proves that no verdict is still queued. aufgaben reads through the record's own
  // connection, so this works whether the record is now in memory or on file.
  EXPECT_EQ(a.wartende(), 0u);
  EXPECT_EQ(aufgaben(a), vorher + QStringList({"a", "b", "c"}));
  const QStringList texte = meldungen();
  // If the count is not one, every message text is printed.
  ASSERT_EQ(texte.size(), 1) << texte.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(texte.first().contains(wortDerMeldung)) << texte.first().toStdString();
  // Faults are told as messages, never as error boxes.
  EXPECT_TRUE(seams::shownErrors().isEmpty());
}

// Makes a folder unwritable even for root (the immutable flag); false where the file
// system does not allow it.
bool unveraenderlich(const QString& pfad, bool ein) {
  // The folder is opened read-only only to get a descriptor for the flag ioctls. Reading the flags
  // first and changing one bit keeps the inode's other flags.
  const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY);
  if (fd < 0) return false;
  int flags = 0;
  bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (ok) {
    // ein sets the immutable flag and false clears it; on Linux, changing this flag needs the
    // CAP_LINUX_IMMUTABLE capability.
    flags = ein ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  return ok;
}

// Writes one right verdict per task text, in the order of the list.
void fuelle(Aufzeichnung& a, const QStringList& aufgabenliste) {
  for (const QString& t : aufgabenliste) a.schreiben(eintrag(t));
}

}  // namespace

TEST_F(Aufzeichnungstest, EinOrdnerDerKeinerSeinKannHaeltDieAufzeichnungImSpeicher) {
  // A plain file named "datei" makes the folder datei/numerobil impossible to create, since no
  // directory can exist below a file.
  QFile sperre(ordner.filePath(QStringLiteral("datei")));
  ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
  sperre.close();
  Aufzeichnung a;
  a.oeffnen(ordner.filePath(QStringLiteral("datei/numerobil")));
  // Opening still succeeds, though only in memory, and the login's pupil is still chosen.
  ASSERT_TRUE(a.geoeffnet());
  EXPECT_TRUE(a.imSpeicher());
  EXPECT_EQ(a.aktuellerSchueler().name, Aufzeichnung::anmeldename());
  dreiUrteileNachDerStoerung(a, {}, QStringLiteral("schreiben"));
}

TEST_F(Aufzeichnungstest, EinSchreibgeschuetzterOrdnerHaeltDieAufzeichnungImSpeicher) {
  const QString unter = ordner.filePath(QStringLiteral("geschuetzt"));
  ASSERT_TRUE(QDir().mkpath(unter));
  ::chmod(QFile::encodeName(unter).constData(), 0555);
  const bool gesperrt = geteuid() != 0 || unveraenderlich(unter, true);
  if (!gesperrt) GTEST_SKIP() << "this file system lets root write into every folder";
  Aufzeichnung a;
  a.oeffnen(unter);
  EXPECT_TRUE(a.imSpeicher());
  dreiUrteileNachDerStoerung(a, {}, QStringLiteral("schreiben"));
  // The flag and the mode are lifted again so that the folder can be listed and checked for a
  // record file, and so that QTemporaryDir can remove it.
  if (geteuid() == 0) unveraenderlich(unter, false);
  ::chmod(QFile::encodeName(unter).constData(), 0755);
  EXPECT_FALSE(QFile::exists(QDir(unter).filePath(Aufzeichnung::dateiname)));
}

TEST_F(Aufzeichnungstest, EineZerstoerteDateiWirdBeiseitegelegtUndEineNeueBegonnen) {
  QFile kaputt(datei());
  ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
  // Bytes that are not SQLite at all, repeated 500 times.
  const QByteArray muell = QByteArray("kein SQLite, nur Müll ").repeated(500);
  kaputt.write(muell);
  kaputt.close();

  Aufzeichnung a;
  a.oeffnen(ordner.path());
  // A damaged file does not force the record into memory: the file is set aside and a new one is
  // begun in the same place.
  ASSERT_FALSE(a.imSpeicher());
  dreiUrteileNachDerStoerung(a, {}, QStringLiteral("beiseitegelegt"));
  // The damaged file lies beside the new one, unchanged.
  const QStringList beiseite =
      QDir(ordner.path()).entryList({QStringLiteral("lernstand-beschaedigt-*.sqlite")});
  ASSERT_EQ(beiseite.size(), 1);
  QFile alt(ordner.filePath(beiseite.first()));
  ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
  EXPECT_EQ(alt.readAll(), muell);
  // The message names the file that the damaged one was set aside as.
  EXPECT_TRUE(meldungen().first().contains(beiseite.first()));
  EXPECT_EQ(Leser(datei()).zeilen(QStringLiteral("SELECT aufgabe FROM urteile ORDER BY id")),
            QStringList({"a", "b", "c"}));
}

TEST_F(Aufzeichnungstest,
       EineImLaufBeschaedigteTabelleWirdBeiseitegelegtUndDasUrteilNeuGeschrieben) {
  int seite = 0;
  {
    Aufzeichnung a;
    a.oeffnen(ordner.path());
    a.anlegen(QStringLiteral("Berta"));
    a.waehlen(a.schueler().front().id);
    fuelle(a, {"alt 1", "alt 2"});
    QSqlQuery q(a.datenbank());
    // rootpage is the 1-based number of the page holding the table's root. It is read through the
    // record's own connection before the record is closed.
    q.exec(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'urteile'"));
    ASSERT_TRUE(q.next());
    seite = q.value(0).toInt();
  }
  // The table's page is garbled; the file's head and the pupils are whole.
  QFile f(datei());
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  // With pages of 4096 bytes, page n starts at byte (n-1)*4096; for example, rootpage 3 is
  // overwritten from byte 8192 on.
  ASSERT_TRUE(f.seek(qint64(seite - 1) * 4096));
  f.write(QByteArray(4096, '\xA5'));
  f.close();

  Aufzeichnung b;
  b.oeffnen(ordner.path());
  ASSERT_FALSE(b.imSpeicher());
  const QString schueler = b.aktuellerSchueler().name;
  // The damage shows only when a verdict meets the garbled table. vorher is empty because the new
  // file does not take over "alt 1" and "alt 2".
  dreiUrteileNachDerStoerung(b, {}, QStringLiteral("beschädigt"));
  EXPECT_FALSE(b.imSpeicher());
  // The new file goes on with the same pupil.
  EXPECT_EQ(b.aktuellerSchueler().name, schueler);
  EXPECT_EQ(QDir(ordner.path()).entryList({QStringLiteral("lernstand-beschaedigt-*")}).size(), 1);
}

TEST_F(Aufzeichnungstest, EineZuLangeGesperrteDateiLaesstDieAufzeichnungImSpeicherWeitergehen) {
  Aufzeichnung a;
  // The record is given a wait of 200 before it gives up on a locked file.
  a.setzeWartezeit(200);
  a.oeffnen(ordner.path());
  fuelle(a, {"vorher"});
  {
    // Another program holds the file for writing and does not let go.
    Leser anderes(datei());
    // BEGIN IMMEDIATE takes the write lock at once and returns no rows, so an empty list means the
    // lock is now held; it stays held until the ROLLBACK.
    ASSERT_TRUE(anderes.zeilen(QStringLiteral("BEGIN IMMEDIATE")).isEmpty());
    dreiUrteileNachDerStoerung(a, {"vorher"}, QStringLiteral("gesperrt"));
    // After giving up on the lock the record goes on in memory, which still holds "vorher".
    EXPECT_TRUE(a.imSpeicher());
    anderes.zeilen(QStringLiteral("ROLLBACK"));
  }
}

TEST_F(Aufzeichnungstest, EinVollerDatentraegerLaesstDieAufzeichnungImSpeicherWeitergehen) {
  Aufzeichnung a;
  a.oeffnen(ordner.path());
  fuelle(a, {"vorher"});
  QSqlQuery q(a.datenbank());
  q.exec(QStringLiteral("PRAGMA page_count"));
  ASSERT_TRUE(q.next());
  const int seiten = q.value(0).toInt();
  // Assigning an empty query ends the statement on the record's connection before the limit is
  // changed.
  q = QSqlQuery();
  // The file may not grow any more, as on a full disk.
  a.setzeSeitengrenze(seiten);
  std::vector<std::pair<Urteilseintrag, QDateTime>> viele;
  for (int i = 0; i < 200; ++i)
    viele.push_back({eintrag(QStringLiteral("viel %1").arg(i)), QDateTime::currentDateTime()});
  // Adds 200 verdicts in one call, each with its own time. They no longer fit in the file, yet all
  // must follow "vorher" in order, ahead of a, b and c, with a single message.
  a.nachtragen(viele);
  QStringList erwartet = {"vorher"};
  for (int i = 0; i < 200; ++i) erwartet << QStringLiteral("viel %1").arg(i);
  dreiUrteileNachDerStoerung(a, erwartet, QStringLiteral("kein Platz"));
  EXPECT_TRUE(a.imSpeicher());
}

TEST_F(Aufzeichnungstest, EineDateiEinerNeuerenVersionWirdNurGelesen) {
  {
    Aufzeichnung a;
    a.oeffnen(ordner.path());
    fuelle(a, {"alt"});
  }
  {
    Leser l(datei());
    l.zeilen(QStringLiteral("PRAGMA user_version = 99"));
  }
  QFile f(datei());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The whole file is kept, to prove afterwards that opening it did not change one byte.
  const QByteArray inhalt = f.readAll();
  f.close();

  {
    Aufzeichnung a;
    a.oeffnen(ordner.path());
    // A file of a newer version is only read: its verdict "alt" appears in the in-memory record,
    // and new verdicts stay there.
    EXPECT_TRUE(a.imSpeicher());
    dreiUrteileNachDerStoerung(a, {"alt"}, QStringLiteral("neueren Version"));
  }
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), inhalt);
}

// ---- Other programs beside the record

namespace {

// Runs lernstand_kind, found at the path LERNSTAND_KIND, on a folder and gathers the numbers it
// prints.
struct Kind {
  QProcess prozess;
  QStringList gezeigt;  // the numbers the child printed, whole lines only

  void starte(const QString& ordner, int anzahl, const QString& name) {
    prozess.start(QStringLiteral(LERNSTAND_KIND), {ordner, QString::number(anzahl), name});
  }
  // Output can arrive mid-line. Text after the last newline is kept in rest_ and joined to the
  // next read, so gezeigt only gets numbers whose whole line, and so whose verdict, has been
  // written. For example, reads "0\n1\n2" and then "\n3\n" give 0 and 1 first, then 2 and 3.
  void lies() {
    const QString alles = QString::fromLatin1(prozess.readAllStandardOutput());
    rest_ += alles;
    // -1 when the text holds no newline; everything then waits in rest_.
    const qsizetype ende = rest_.lastIndexOf(QLatin1Char('\n'));
    if (ende < 0) return;
    gezeigt += rest_.left(ende).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    rest_ = rest_.mid(ende + 1);
  }

 private:
  // The tail of the output that no newline has ended yet.
  QString rest_;
};

}  // namespace

TEST_F(Aufzeichnungstest, ZweiLaufendeProgrammeBehaltenJedesUrteilInDerselbenDatei) {
  Kind eins, zwei;
  // Both children start at once on the same file, which does not exist yet, each giving 300
  // verdicts on task names of its own.
  eins.starte(ordner.path(), 300, QStringLiteral("eins"));
  zwei.starte(ordner.path(), 300, QStringLiteral("zwei"));
  // Each child gets up to 60 seconds. Exit code 0 means none of its verdicts was left waiting or
  // kept in memory.
  ASSERT_TRUE(eins.prozess.waitForFinished(60000));
  ASSERT_TRUE(zwei.prozess.waitForFinished(60000));
  EXPECT_EQ(eins.prozess.exitCode(), 0);
  EXPECT_EQ(zwei.prozess.exitCode(), 0);

  Leser l(datei());
  EXPECT_EQ(l.wert(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
  EXPECT_EQ(l.wert(QStringLiteral("SELECT count(*) FROM urteile WHERE aufgabe LIKE 'eins %'")),
            QStringLiteral("300"));
  EXPECT_EQ(l.wert(QStringLiteral("SELECT count(*) FROM urteile WHERE aufgabe LIKE 'zwei %'")),
            QStringLiteral("300"));
  // 600 distinct task texts prove that no verdict was written twice in place of another.
  EXPECT_EQ(l.wert(QStringLiteral("SELECT count(DISTINCT aufgabe) FROM urteile")),
            QStringLiteral("600"));
  // Both started on a new file; they made one pupil between them.
  EXPECT_EQ(l.zeilen(QStringLiteral("SELECT name FROM schueler")),
            QStringList({Aufzeichnung::anmeldename()}));
}

TEST_F(Aufzeichnungstest, NachSigkillStehtJedesGezeigteUrteilInDerDatei) {
  Kind kind;
  // With anzahl 0 the child keeps writing until it is killed.
  kind.starte(ordner.path(), 0, QStringLiteral("k"));
  ASSERT_TRUE(kind.prozess.waitForStarted(10000));
  QElapsedTimer uhr;
  uhr.start();
  // Reads until 2000 numbers have been shown, a minute has passed, or the child has ended by
  // itself.
  while (kind.gezeigt.size() < 2000 && uhr.elapsed() < 60000 &&
         kind.prozess.state() == QProcess::Running) {
    kind.prozess.waitForReadyRead(1000);
    kind.lies();
  }
  // If the child stopped early, its exit code tells why; 3 means a verdict could not be written.
  ASSERT_GE(kind.gezeigt.size(), 2000) << "exit code " << kind.prozess.exitCode();
  kind.prozess.kill();  // SIGKILL: no handler, no clean-up
  ASSERT_TRUE(kind.prozess.waitForFinished(10000));
  EXPECT_EQ(kind.prozess.exitStatus(), QProcess::CrashExit);
  // Lines printed just before the kill are read as well; a half line stays out of gezeigt.
  kind.lies();

  Leser l(datei());
  EXPECT_EQ(l.wert(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
  // The answers are the numbers n, so each shown number must be among the stored answers.
  const QStringList inDerDatei = l.zeilen(QStringLiteral("SELECT antwort FROM urteile"));
  const QSet<QString> gespeichert(inDerDatei.begin(), inDerDatei.end());
  int fehlen = 0;
  for (const QString& n : kind.gezeigt) fehlen += !gespeichert.contains(n);
  EXPECT_EQ(fehlen, 0) << "of " << kind.gezeigt.size() << " shown";
  // The file may hold more than was shown: a verdict can be written and the child killed before
  // printing its number.
  EXPECT_GE(gespeichert.size(), kind.gezeigt.size());
}
