#pragma once

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <deque>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "common/aufgabe.h"

class QSqlQuery;

struct Schueler {
  qint64 id = 0;
  QString name;
};

// The pupils' record: every verdict of every pupil, kept in one SQLite file in the data
// folder (see lernstand/README.md). Each verdict is written in a transaction of its own
// before the window shows it. The record handles its own faults: it tells each kind once
// and goes on, in memory where the file cannot be written.
class Aufzeichnung : public QObject {
  Q_OBJECT

 public:
  // The faults the record tells the user of, each once a run.
  enum class Stoerung { Schreibgeschuetzt, Beschaedigt, Gesperrt, Voll, Neuer, Fehler };

  // The version of the file's layout that this program writes.
  static constexpr int version = 1;
  static const QString dateiname;

  explicit Aufzeichnung(QObject* parent = nullptr);
  ~Aufzeichnung() override;

  // Opens the record in the folder (folder and file are made where they are missing) and
  // writes the verdicts given so far. Without a folder the record lives in memory only.
  void oeffnen(const QString& ordner);
  bool geoeffnet() const { return geoeffnet_; }
  // The file's path in the folder; empty without a folder.
  QString datei() const;
  // The file could not be used: the record of this run lives in memory.
  bool imSpeicher() const { return imSpeicher_; }

  // Keeps a verdict of the present pupil. Once the record is open it is written at once,
  // in a transaction of its own; before, it waits and is written on opening.
  void schreiben(const Urteilseintrag& eintrag);
  void schreiben(const Urteilseintrag& eintrag, const QDateTime& zeit);
  // Many verdicts of the present pupil in one transaction (sample data, benchmarks).
  void nachtragen(const std::vector<std::pair<Urteilseintrag, QDateTime>>& urteile);
  // Verdicts given and not written yet.
  size_t wartende() const { return wartend_.size(); }

  // The pupils, by name.
  std::vector<Schueler> schueler();
  const Schueler& aktuellerSchueler() const { return aktuell_; }
  bool waehlen(qint64 id);
  // A new pupil; 0 when the name is empty or taken.
  qint64 anlegen(const QString& name);
  bool umbenennen(qint64 id, const QString& name);
  // The pupil and every verdict of the pupil. Deleting the present pupil makes the first
  // of the others present, or a new one named after the login when none is left.
  void loeschen(qint64 id);
  qint64 urteileVon(qint64 id);

  // The open database, for reading. Hold no copy beyond the call.
  QSqlDatabase datenbank() const;

  // The name of the computer account: the first pupil's.
  static QString anmeldename();

  // Seams: how long a write waits for another program holding the file (before opening),
  // the clock that times the verdicts, and a size the file may not grow beyond.
  void setzeWartezeit(int millisekunden) { wartezeit_ = millisekunden; }
  std::function<QDateTime()> uhr = [] { return QDateTime::currentDateTime(); };
  void setzeSeitengrenze(int seiten);

 signals:
  // The present pupil changed (chosen, renamed, deleted, or the record opened).
  void schuelerGewechselt(const QString& name);

 private:
  struct Wartend {
    Urteilseintrag eintrag;
    QDateTime zeit;
  };

  enum class Einrichtung { Bereit, Fehler, Neuer, Fremd };

  bool dateiOeffnen(bool nachBeschaedigung = false);
  bool speicherOeffnen(bool ausDerDatei);
  bool verbinden(const QString& pfad, const QString& optionen);
  void trennen();
  Einrichtung einrichten();
  bool schemaAnlegen();
  bool ersterSchueler();
  void schuelerBestimmen();
  bool beiseitelegen(QString& neuerName);

  bool ausfuehren(const QString& sql, const QVariantList& werte = {});
  bool abfragen(QSqlQuery& q, const QString& sql, const QVariantList& werte = {});
  QVariant wert(const QString& sql, const QVariantList& werte = {});
  bool transaktion(const std::function<bool()>& schritte);
  bool stoerungBehandeln(const QSqlError& fehler);
  void melden(Stoerung art, const QString& text);
  bool einfuegen(const Urteilseintrag& eintrag, const QDateTime& zeit);
  qint64 uebungId(const QString& schluessel);
  void wartendeSchreiben();
  void sichern();

  QString ordner_;
  QString verbindung_;
  bool geoeffnet_ = false;
  bool imSpeicher_ = false;
  int wartezeit_ = 5000;
  int seitengrenze_ = 0;
  QSqlError fehler_;
  Schueler aktuell_;
  std::deque<Wartend> wartend_;
  std::map<QString, qint64> uebungen_;
  QSet<Stoerung> gemeldet_;
  QTimer sicherung_;
};
