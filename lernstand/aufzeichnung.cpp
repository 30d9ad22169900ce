#include "lernstand/aufzeichnung.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <algorithm>

#include "platform/boxes.h"

const QString Aufzeichnung::dateiname = QStringLiteral("lernstand.sqlite");

namespace {

// SQLite's primary result codes, as Qt's driver hands them on.
enum : int {
  sqlitePerm = 3,
  sqliteBusy = 5,
  sqliteLocked = 6,
  sqliteReadonly = 8,
  sqliteCorrupt = 11,
  sqliteFull = 13,
  sqliteCantopen = 14,
  sqliteAuth = 23,
  sqliteNotadb = 26,
};

Aufzeichnung::Stoerung einordnen(const QSqlError& fehler) {
  switch (fehler.nativeErrorCode().toInt() & 0xff) {
    case sqliteBusy:
    case sqliteLocked:
      return Aufzeichnung::Stoerung::Gesperrt;
    case sqlitePerm:
    case sqliteReadonly:
    case sqliteCantopen:
    case sqliteAuth:
      return Aufzeichnung::Stoerung::Schreibgeschuetzt;
    case sqliteCorrupt:
    case sqliteNotadb:
      return Aufzeichnung::Stoerung::Beschaedigt;
    case sqliteFull:
      return Aufzeichnung::Stoerung::Voll;
    default:
      return Aufzeichnung::Stoerung::Fehler;
  }
}

// Qt binds a null text as NULL; the record's texts are never NULL.
QString text(const QString& s) {
  return s.isNull() ? QStringLiteral("") : s;
}

const QStringList schema = {
    QStringLiteral("CREATE TABLE schueler ("
                   "id INTEGER PRIMARY KEY, "
                   "name TEXT NOT NULL UNIQUE)"),
    // The exercises' keys once each: a verdict carries the number.
    QStringLiteral("CREATE TABLE uebungen ("
                   "id INTEGER PRIMARY KEY, "
                   "schluessel TEXT NOT NULL UNIQUE)"),
    // zeit: seconds since 1970 (UTC); dauer: tenths of a second since the task appeared.
    QStringLiteral("CREATE TABLE urteile ("
                   "id INTEGER PRIMARY KEY, "
                   "schueler INTEGER NOT NULL REFERENCES schueler(id) ON DELETE CASCADE, "
                   "zeit INTEGER NOT NULL, "
                   "uebung INTEGER NOT NULL REFERENCES uebungen(id), "
                   "aufgabe TEXT NOT NULL, "
                   "antwort TEXT NOT NULL, "
                   "loesung TEXT NOT NULL, "
                   "richtig INTEGER NOT NULL, "
                   "erstes INTEGER NOT NULL, "
                   "dauer INTEGER NOT NULL, "
                   "tipps INTEGER NOT NULL, "
                   "loesung_gesehen INTEGER NOT NULL)"),
    QStringLiteral("CREATE INDEX urteile_nach_schueler ON urteile(schueler, zeit)"),
    QStringLiteral("CREATE TABLE einstellungen ("
                   "name TEXT PRIMARY KEY, "
                   "wert) WITHOUT ROWID"),
};

const QString urteilsspalten = QStringLiteral(
    "id, schueler, zeit, uebung, aufgabe, antwort, loesung, richtig, erstes, dauer, tipps, "
    "loesung_gesehen");

const QString imSpeicherSatz = QStringLiteral(
    " Deine Ergebnisse werden bis zum Ende des Programms nur im Arbeitsspeicher behalten. "
    "Unter „Auswertung“, „Lernstand“ kannst du sie als Bericht oder CSV-Datei sichern.");

int naechsteVerbindung = 0;

}  // namespace

Aufzeichnung::Aufzeichnung(QObject* parent)
    : QObject(parent), verbindung_(QStringLiteral("aufzeichnung-%1").arg(++naechsteVerbindung)) {
  // The file is made durable a moment after the last verdict, not at every verdict: an
  // ended or killed program loses nothing that was committed; a power cut only what was
  // given in the last seconds (see lernstand/README.md).
  sicherung_.setSingleShot(true);
  sicherung_.setInterval(2000);
  connect(&sicherung_, &QTimer::timeout, this, &Aufzeichnung::sichern);
}

Aufzeichnung::~Aufzeichnung() {
  sicherung_.stop();
  trennen();
}

QString Aufzeichnung::datei() const {
  return ordner_.isEmpty() ? QString() : QDir(ordner_).filePath(dateiname);
}

QSqlDatabase Aufzeichnung::datenbank() const {
  return QSqlDatabase::database(verbindung_, false);
}

QString Aufzeichnung::anmeldename() {
  for (const char* variable : {"USER", "USERNAME", "LOGNAME"}) {
    const QString name = qEnvironmentVariable(variable).trimmed();
    if (!name.isEmpty()) return name;
  }
  const QString heim = QDir::home().dirName();
  return heim.isEmpty() ? QStringLiteral("Schüler") : heim;
}

void Aufzeichnung::setzeSeitengrenze(int seiten) {
  seitengrenze_ = seiten;
  if (geoeffnet_ && !imSpeicher_)
    ausfuehren(QStringLiteral("PRAGMA max_page_count = %1").arg(seiten));
}

// ---- Opening

void Aufzeichnung::oeffnen(const QString& ordner) {
  ordner_ = ordner;
  geoeffnet_ = ordner.isEmpty() ? speicherOeffnen(false) : dateiOeffnen();
  if (!geoeffnet_) return;
  wartendeSchreiben();
  emit schuelerGewechselt(aktuell_.name);
}

bool Aufzeichnung::verbinden(const QString& pfad, const QString& optionen) {
  trennen();
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), verbindung_);
  db.setDatabaseName(pfad);
  db.setConnectOptions(optionen);
  if (db.open()) return true;
  fehler_ = db.lastError();
  return false;
}

void Aufzeichnung::trennen() {
  uebungen_.clear();
  if (!QSqlDatabase::contains(verbindung_)) return;
  {
    QSqlDatabase db = QSqlDatabase::database(verbindung_, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(verbindung_);
}

bool Aufzeichnung::dateiOeffnen(bool nachBeschaedigung) {
  imSpeicher_ = false;
  if (!QDir().mkpath(ordner_)) {
    melden(Stoerung::Schreibgeschuetzt,
           QStringLiteral("Numerobil kann im Ordner „%1“ nicht schreiben.")
                   .arg(QDir::toNativeSeparators(ordner_)) +
               imSpeicherSatz);
    return speicherOeffnen(true);
  }
  const Einrichtung e =
      verbinden(datei(), QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(wartezeit_))
          ? einrichten()
          : Einrichtung::Fehler;
  if (e == Einrichtung::Bereit) return true;
  if (e == Einrichtung::Neuer) {
    melden(Stoerung::Neuer, QStringLiteral("Die Datei „%1“ stammt von einer neueren Version von "
                                           "Numerobil. Diese Version liest sie nur und ändert "
                                           "sie nicht.")
                                    .arg(QDir::toNativeSeparators(datei())) +
                                imSpeicherSatz);
    return speicherOeffnen(true);
  }
  // A file with tables of another program is handled as a damaged one: moved aside.
  if (e == Einrichtung::Fremd)
    fehler_ = QSqlError({}, {}, QSqlError::UnknownError, QString::number(sqliteNotadb));
  // A new file that fails at once is no damaged file; it is not moved aside again.
  if (nachBeschaedigung && einordnen(fehler_) == Stoerung::Beschaedigt)
    fehler_ = QSqlError(fehler_.driverText(), fehler_.databaseText(), fehler_.type(),
                        QStringLiteral("-1"));
  return stoerungBehandeln(fehler_);
}

Aufzeichnung::Einrichtung Aufzeichnung::einrichten() {
  // A file of a newer program is left as it is: nothing is written before this.
  const QVariant gelesen = wert(QStringLiteral("PRAGMA user_version"));
  if (!gelesen.isValid()) return Einrichtung::Fehler;
  if (gelesen.toInt() > version) return Einrichtung::Neuer;
  // Write-ahead logging: another copy of the program reads and writes beside this one,
  // and a killed program leaves every committed verdict in the file.
  if (!ausfuehren(QStringLiteral("PRAGMA journal_mode = WAL"))) return Einrichtung::Fehler;
  ausfuehren(QStringLiteral("PRAGMA synchronous = NORMAL"));
  ausfuehren(QStringLiteral("PRAGMA foreign_keys = ON"));
  // What is deleted (a pupil) is overwritten, not only let go.
  ausfuehren(QStringLiteral("PRAGMA secure_delete = ON"));
  if (seitengrenze_ > 0)
    ausfuehren(QStringLiteral("PRAGMA max_page_count = %1").arg(seitengrenze_));
  if (!ausfuehren(QStringLiteral("BEGIN IMMEDIATE"))) return Einrichtung::Fehler;
  Einrichtung ergebnis = Einrichtung::Bereit;
  const QVariant v = wert(QStringLiteral("PRAGMA user_version"));
  if (!v.isValid()) {
    ergebnis = Einrichtung::Fehler;
  } else if (v.toInt() > version) {
    ergebnis = Einrichtung::Neuer;
  } else if (v.toInt() == 0) {
    // A file of version 0 is new and empty; one with tables is no file of this program.
    const QVariant tabellen = wert(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    if (!tabellen.isValid())
      ergebnis = Einrichtung::Fehler;
    else if (tabellen.toInt() > 0)
      ergebnis = Einrichtung::Fremd;
    else if (!schemaAnlegen())
      ergebnis = Einrichtung::Fehler;
  }
  if (ergebnis == Einrichtung::Bereit && !ersterSchueler()) ergebnis = Einrichtung::Fehler;
  if (ergebnis == Einrichtung::Bereit && !ausfuehren(QStringLiteral("COMMIT")))
    ergebnis = Einrichtung::Fehler;
  if (ergebnis != Einrichtung::Bereit) {
    const QSqlError f = fehler_;
    ausfuehren(QStringLiteral("ROLLBACK"));
    fehler_ = f;
    return ergebnis;
  }
  schuelerBestimmen();
  return Einrichtung::Bereit;
}

bool Aufzeichnung::schemaAnlegen() {
  for (const QString& sql : schema)
    if (!ausfuehren(sql)) return false;
  return ausfuehren(QStringLiteral("PRAGMA user_version = %1").arg(version));
}

// A record without pupils gets one: the present pupil's name where there is one (a new
// file after a damaged one), else the login's.
bool Aufzeichnung::ersterSchueler() {
  const QVariant anzahl = wert(QStringLiteral("SELECT count(*) FROM schueler"));
  if (!anzahl.isValid()) return false;
  if (anzahl.toInt() > 0) return true;
  return ausfuehren(QStringLiteral("INSERT INTO schueler(name) VALUES (?)"),
                    {aktuell_.name.isEmpty() ? anmeldename() : aktuell_.name});
}

// The pupil of this run so far, else the one of the last run, else the first.
void Aufzeichnung::schuelerBestimmen() {
  auto laden = [this](const QVariant& id) {
    if (!id.isValid()) return false;
    const QVariant name = wert(QStringLiteral("SELECT name FROM schueler WHERE id = ?"), {id});
    if (!name.isValid()) return false;
    aktuell_ = {id.toLongLong(), name.toString()};
    return true;
  };
  if (aktuell_.id && laden(aktuell_.id)) return;
  if (laden(wert(QStringLiteral("SELECT wert FROM einstellungen WHERE name = 'schueler'")))) return;
  laden(wert(QStringLiteral("SELECT min(id) FROM schueler")));
}

// Memory holds the record of this run, with what could be read of the file.
bool Aufzeichnung::speicherOeffnen(bool ausDerDatei) {
  imSpeicher_ = true;
  if (!verbinden(QStringLiteral(":memory:"),
                 QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(wartezeit_)))
    return false;
  ausfuehren(QStringLiteral("PRAGMA foreign_keys = ON"));
  if (!schemaAnlegen()) return false;
  if (ausDerDatei && QFile::exists(datei()) &&
      ausfuehren(QStringLiteral("ATTACH DATABASE ? AS datei"), {datei()})) {
    ausfuehren(QStringLiteral("BEGIN"));
    const bool kopiert =
        ausfuehren(QStringLiteral("INSERT INTO schueler(id, name) SELECT id, name FROM "
                                  "datei.schueler")) &&
        ausfuehren(QStringLiteral("INSERT INTO uebungen(id, schluessel) SELECT id, schluessel "
                                  "FROM datei.uebungen")) &&
        ausfuehren(QStringLiteral("INSERT INTO urteile(%1) SELECT %1 FROM datei.urteile")
                       .arg(urteilsspalten)) &&
        ausfuehren(QStringLiteral("INSERT INTO einstellungen(name, wert) SELECT name, wert FROM "
                                  "datei.einstellungen"));
    ausfuehren(kopiert ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"));
    ausfuehren(QStringLiteral("DETACH DATABASE datei"));
  }
  if (!ersterSchueler()) return false;
  schuelerBestimmen();
  return true;
}

// The damaged file, with its log, under a name of its own beside it.
bool Aufzeichnung::beiseitelegen(QString& neuerName) {
  const QDir ordner(ordner_);
  const QString stamm = QStringLiteral("lernstand-beschaedigt-") +
                        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
  QString name = stamm + QStringLiteral(".sqlite");
  for (int n = 2; QFile::exists(ordner.filePath(name)); ++n)
    name = stamm + QStringLiteral("-%1.sqlite").arg(n);
  if (!QFile::rename(ordner.filePath(dateiname), ordner.filePath(name))) return false;
  for (const QString& anhang :
       {QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")})
    if (QFile::exists(ordner.filePath(dateiname + anhang)))
      QFile::rename(ordner.filePath(dateiname + anhang), ordner.filePath(name + anhang));
  neuerName = name;
  return true;
}

// ---- Faults

// After a failed step: a damaged file is moved aside and a new one started; any other
// fault makes the record go on in memory. Tells whether the step may be tried again.
bool Aufzeichnung::stoerungBehandeln(const QSqlError& fehler) {
  if (imSpeicher_) return false;
  const QString pfad = QDir::toNativeSeparators(datei());
  switch (einordnen(fehler)) {
    case Stoerung::Beschaedigt: {
      trennen();
      QString neu;
      if (beiseitelegen(neu)) {
        melden(Stoerung::Beschaedigt,
               QStringLiteral("Die Datei „%1“ mit deinen Ergebnissen war beschädigt. Sie wurde "
                              "unter dem Namen „%2“ beiseitegelegt, nicht gelöscht. Numerobil "
                              "hat eine neue Datei angelegt und speichert deine Ergebnisse nun "
                              "dort.")
                   .arg(pfad, neu));
        geoeffnet_ = dateiOeffnen(true);
        return geoeffnet_;
      }
      melden(Stoerung::Beschaedigt,
             QStringLiteral("Die Datei „%1“ mit deinen Ergebnissen ist beschädigt und lässt sich "
                            "nicht beiseitelegen.")
                     .arg(pfad) +
                 imSpeicherSatz);
      break;
    }
    case Stoerung::Schreibgeschuetzt:
      melden(Stoerung::Schreibgeschuetzt,
             QStringLiteral("Numerobil kann die Datei „%1“ nicht beschreiben.").arg(pfad) +
                 imSpeicherSatz);
      break;
    case Stoerung::Gesperrt:
      melden(Stoerung::Gesperrt,
             QStringLiteral("Die Datei „%1“ ist zu lange von einem anderen Programm gesperrt.")
                     .arg(pfad) +
                 imSpeicherSatz);
      break;
    case Stoerung::Voll:
      melden(
          Stoerung::Voll,
          QStringLiteral("Auf dem Datenträger ist kein Platz mehr für die Datei „%1“.").arg(pfad) +
              imSpeicherSatz);
      break;
    default:
      melden(Stoerung::Fehler,
             QStringLiteral("Beim Speichern in der Datei „%1“ ist ein Fehler aufgetreten: %2.")
                     .arg(pfad, fehler.databaseText()) +
                 imSpeicherSatz);
      break;
  }
  geoeffnet_ = speicherOeffnen(true);
  return geoeffnet_;
}

// Each kind of fault is told once a run, after the verdict that met it is shown.
void Aufzeichnung::melden(Stoerung art, const QString& text) {
  if (gemeldet_.contains(art)) return;
  gemeldet_.insert(art);
  QTimer::singleShot(0, this, [text] { messageBox(text, MessageKind::Information); });
}

// ---- Statements

bool Aufzeichnung::abfragen(QSqlQuery& q, const QString& sql, const QVariantList& werte) {
  q = QSqlQuery(datenbank());
  bool ok = q.prepare(sql);
  if (ok) {
    for (const QVariant& w : werte) q.addBindValue(w);
    ok = q.exec();
  }
  if (!ok) fehler_ = q.lastError();
  return ok;
}

bool Aufzeichnung::ausfuehren(const QString& sql, const QVariantList& werte) {
  QSqlQuery q;
  return abfragen(q, sql, werte);
}

// The first column of the first row; invalid when there is none or the statement failed.
QVariant Aufzeichnung::wert(const QString& sql, const QVariantList& werte) {
  QSqlQuery q;
  if (!abfragen(q, sql, werte)) return {};
  if (!q.next()) {
    if (q.lastError().isValid()) fehler_ = q.lastError();
    return {};
  }
  const QVariant v = q.value(0);
  return v.isNull() ? QVariant() : v;
}

// Runs the steps in one transaction. A step that fails for a fault of the file makes the
// record handle it and try once more where it went on (a new file, or memory). Steps that
// refuse without a fault (a name taken) roll back and tell false.
bool Aufzeichnung::transaktion(const std::function<bool()>& schritte) {
  for (int versuch = 0; versuch < 3 && geoeffnet_; ++versuch) {
    fehler_ = QSqlError();
    if (ausfuehren(QStringLiteral("BEGIN IMMEDIATE"))) {
      if (schritte() && ausfuehren(QStringLiteral("COMMIT"))) return true;
      const QSqlError f = fehler_;
      ausfuehren(QStringLiteral("ROLLBACK"));
      fehler_ = f;
    }
    uebungen_.clear();
    if (!fehler_.isValid()) return false;
    if (!stoerungBehandeln(fehler_)) return false;
  }
  return false;
}

// ---- Verdicts

void Aufzeichnung::schreiben(const Urteilseintrag& eintrag) {
  schreiben(eintrag, uhr());
}

void Aufzeichnung::schreiben(const Urteilseintrag& eintrag, const QDateTime& zeit) {
  wartend_.push_back({eintrag, zeit});
  if (geoeffnet_) wartendeSchreiben();
}

void Aufzeichnung::wartendeSchreiben() {
  while (!wartend_.empty()) {
    const Wartend& w = wartend_.front();
    if (!transaktion([&] { return einfuegen(w.eintrag, w.zeit); })) return;
    wartend_.pop_front();
  }
  if (!imSpeicher_) sicherung_.start();
}

void Aufzeichnung::nachtragen(const std::vector<std::pair<Urteilseintrag, QDateTime>>& urteile) {
  if (!geoeffnet_) {
    for (const auto& [eintrag, zeit] : urteile) wartend_.push_back({eintrag, zeit});
    return;
  }
  transaktion([&] {
    for (const auto& [eintrag, zeit] : urteile)
      if (!einfuegen(eintrag, zeit)) return false;
    return true;
  });
}

bool Aufzeichnung::einfuegen(const Urteilseintrag& e, const QDateTime& zeit) {
  const qint64 uebung = uebungId(e.uebung);
  if (uebung <= 0) return false;
  // A pupil that another copy of the program deleted comes back under the same name.
  if (!wert(QStringLiteral("SELECT 1 FROM schueler WHERE id = ?"), {aktuell_.id}).isValid()) {
    if (fehler_.isValid()) return false;
    if (!ausfuehren(QStringLiteral("INSERT OR IGNORE INTO schueler(name) VALUES (?)"),
                    {aktuell_.name}))
      return false;
    const QVariant id =
        wert(QStringLiteral("SELECT id FROM schueler WHERE name = ?"), {aktuell_.name});
    if (!id.isValid()) return false;
    aktuell_.id = id.toLongLong();
  }
  return ausfuehren(
      QStringLiteral("INSERT INTO urteile(schueler, zeit, uebung, aufgabe, antwort, loesung, "
                     "richtig, erstes, dauer, tipps, loesung_gesehen) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
      {aktuell_.id, zeit.toSecsSinceEpoch(), uebung, text(e.aufgabe), text(e.antwort),
       text(e.loesung), int(e.richtig), int(e.erstes), qRound64(e.sekunden * 10), e.tipps,
       int(e.loesungGesehen)});
}

qint64 Aufzeichnung::uebungId(const QString& schluessel) {
  const auto gefunden = uebungen_.find(schluessel);
  if (gefunden != uebungen_.end()) return gefunden->second;
  if (!ausfuehren(QStringLiteral("INSERT OR IGNORE INTO uebungen(schluessel) VALUES (?)"),
                  {text(schluessel)}))
    return 0;
  const QVariant id =
      wert(QStringLiteral("SELECT id FROM uebungen WHERE schluessel = ?"), {text(schluessel)});
  if (!id.isValid()) return 0;
  uebungen_[schluessel] = id.toLongLong();
  return id.toLongLong();
}

// Copies the log into the file and makes both durable, at a quiet moment.
void Aufzeichnung::sichern() {
  if (geoeffnet_ && !imSpeicher_) ausfuehren(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
}

// ---- Pupils

std::vector<Schueler> Aufzeichnung::schueler() {
  std::vector<Schueler> alle;
  if (!geoeffnet_) return alle;
  QSqlQuery q;
  if (!abfragen(q, QStringLiteral("SELECT id, name FROM schueler"))) return alle;
  while (q.next()) alle.push_back({q.value(0).toLongLong(), q.value(1).toString()});
  QCollator ordnung;
  ordnung.setCaseSensitivity(Qt::CaseInsensitive);
  ordnung.setNumericMode(true);
  std::sort(alle.begin(), alle.end(), [&](const Schueler& a, const Schueler& b) {
    return ordnung.compare(a.name, b.name) < 0;
  });
  return alle;
}

bool Aufzeichnung::waehlen(qint64 id) {
  QString name;
  const bool ok = transaktion([&] {
    const QVariant n = wert(QStringLiteral("SELECT name FROM schueler WHERE id = ?"), {id});
    if (!n.isValid()) return false;
    name = n.toString();
    return ausfuehren(QStringLiteral("INSERT OR REPLACE INTO einstellungen(name, wert) "
                                     "VALUES ('schueler', ?)"),
                      {id});
  });
  if (!ok) return false;
  aktuell_ = {id, name};
  emit schuelerGewechselt(name);
  return true;
}

qint64 Aufzeichnung::anlegen(const QString& name) {
  const QString n = name.trimmed();
  if (n.isEmpty()) return 0;
  qint64 id = 0;
  transaktion([&] {
    if (wert(QStringLiteral("SELECT 1 FROM schueler WHERE name = ?"), {n}).isValid() ||
        fehler_.isValid())
      return false;
    QSqlQuery q;
    if (!abfragen(q, QStringLiteral("INSERT INTO schueler(name) VALUES (?)"), {n})) return false;
    id = q.lastInsertId().toLongLong();
    return true;
  });
  return id;
}

bool Aufzeichnung::umbenennen(qint64 id, const QString& name) {
  const QString n = name.trimmed();
  if (n.isEmpty()) return false;
  const bool ok = transaktion([&] {
    const QVariant anderer = wert(QStringLiteral("SELECT id FROM schueler WHERE name = ?"), {n});
    if (fehler_.isValid()) return false;
    if (anderer.isValid()) return anderer.toLongLong() == id;
    QSqlQuery q;
    return abfragen(q, QStringLiteral("UPDATE schueler SET name = ? WHERE id = ?"), {n, id}) &&
           q.numRowsAffected() == 1;
  });
  if (ok && id == aktuell_.id && aktuell_.name != n) {
    aktuell_.name = n;
    emit schuelerGewechselt(n);
  }
  return ok;
}

void Aufzeichnung::loeschen(qint64 id) {
  const bool war = id == aktuell_.id;
  const bool ok = transaktion([&] {
    return ausfuehren(QStringLiteral("DELETE FROM urteile WHERE schueler = ?"), {id}) &&
           ausfuehren(QStringLiteral("DELETE FROM schueler WHERE id = ?"), {id});
  });
  if (!ok) return;
  // Nor do the log's older copies of the pupil's pages stay.
  if (!imSpeicher_) ausfuehren(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
  if (!war) return;
  aktuell_ = {};
  transaktion([&] { return ersterSchueler(); });
  const std::vector<Schueler> andere = schueler();
  if (andere.empty() || !waehlen(andere.front().id)) emit schuelerGewechselt(QString());
}

qint64 Aufzeichnung::urteileVon(qint64 id) {
  if (!geoeffnet_) return 0;
  return wert(QStringLiteral("SELECT count(*) FROM urteile WHERE schueler = ?"), {id}).toLongLong();
}
