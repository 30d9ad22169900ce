#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <vector>

#include "lernstand/aufzeichnung.h"

// What "Lernstand" and the report show of a pupil's record for a period: per area the tasks,
// each counted once by its first verdict, right and wrong; the same per day, week or month;
// and the last wrong answers with the right ones.

// The days from von to bis, both included.
struct Zeitraum {
  enum class Art { Woche, Monat, Alles, VonBis };
  Art art = Art::Woche;
  QDate von;
  QDate bis;

  // This week from Monday, this month from its first, everything from the pupil's first
  // day; each up to today.
  static Zeitraum woche(const QDate& heute);
  static Zeitraum monat(const QDate& heute);
  static Zeitraum alles(const QDate& ersterTag, const QDate& heute);
  // "vom 03.06.2024 bis 09.06.2024", or "am 03.06.2024" for one day.
  QString text() const;
};

struct Gebietszahlen {
  QString uebung;  // the exercise's key; empty for the sum
  QString name;
  int aufgaben = 0;
  int richtig = 0;  // right at the first verdict
  int falsch() const { return aufgaben - richtig; }
  // The share right in whole percent, "75 %"; "–" without tasks.
  QString anteil() const;
};

struct Verlaufsabschnitt {
  QDate beginn;
  QDate ende;
  QString kurz;  // under the bar: "03.06.", "KW 23", "Jun 24"
  QString lang;  // in the table: "Mo 03.06.2024", "KW 23: 03.06. bis 09.06.2024", "Juni 2024"
  int richtig = 0;
  int falsch = 0;
};

struct FalscheAntwort {
  QDateTime zeit;
  QString uebung;
  QString aufgabe;
  QString antwort;
  QString loesung;
};

struct Lernstandsbild {
  enum class Einteilung { Tag, Woche, Monat };

  QString schueler;
  Zeitraum zeitraum;
  std::vector<Gebietszahlen> gebiete;  // the areas practised, in the order of the menu
  Gebietszahlen summe;
  Einteilung einteilung = Einteilung::Tag;
  std::vector<Verlaufsabschnitt> verlauf;
  std::vector<FalscheAntwort> falsche;  // the last wrong answers, the newest first
  qint64 falscheInsgesamt = 0;          // all wrong answers of the period
};

// The picture of the present pupil's period; at most falscheHoechstens wrong answers.
Lernstandsbild lernstandLesen(Aufzeichnung& aufzeichnung, const Zeitraum& zeitraum,
                              int falscheHoechstens);
// The first day the present pupil practised; today for a pupil who has not yet.
QDate ersterTag(Aufzeichnung& aufzeichnung, const QDate& heute);

// A verdict as the spreadsheet file has it.
struct Urteilszeile {
  QDateTime zeit;
  QString uebung;
  QString aufgabe;
  QString antwort;
  QString loesung;
  bool richtig = false;
  bool erstes = false;
  double sekunden = 0;
  int tipps = 0;
  bool loesungGesehen = false;
};
// Every verdict of the present pupil in the period, in the order given.
std::vector<Urteilszeile> urteileLesen(Aufzeichnung& aufzeichnung, const Zeitraum& zeitraum);
