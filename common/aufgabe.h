#pragma once

#include <QElapsedTimer>
#include <QString>
#include <functional>

// What the program keeps of one verdict: which exercise, the task as the pupil saw it, the
// answer as typed or pressed, and how the pupil came to it.
struct Urteilseintrag {
  QString uebung;   // the exercise's key, stable across versions: "rechnen.ganz.plus"
  QString aufgabe;  // the task as shown
  QString antwort;  // the pupil's answer as typed, or the press ("(2 ¦ -3)")
  QString loesung;  // the right answer, where the window knows one
  bool richtig = false;
  bool erstes = false;          // the task's first verdict
  double sekunden = 0;          // since the task appeared
  int tipps = 0;                // hints the pupil saw before this verdict
  bool loesungGesehen = false;  // the whole solution was shown before this verdict
};

// Where verdicts go besides the window: the pupil's record, installed at start-up. A
// writer handles its own faults and throws nothing; without one a verdict is only shown.
using Urteilsschreiber = std::function<void(const Urteilseintrag&)>;
void setzeUrteilsschreiber(Urteilsschreiber schreiber);

// The present task of a window, from the moment it appears to the next one.
//
// Counting: a task's first verdict counts in the score tables, right or wrong. Checking
// again after a change shows the verdict but counts nothing more, and once the pupil has
// seen the whole solution nothing of the task counts until a new one. Every verdict goes
// to the record, with whether it was the first.
class Aufgabe {
 public:
  // A new task is shown: its clock starts, it is not judged, no hint or solution seen.
  void stellen(const QString& uebung, const QString& text);
  // The window shows no task any more (emptied by its entry operation).
  void vergessen();

  // Records the verdict on the present task (before the window shows it) and tells
  // whether it counts in the score tables.
  bool urteilen(const QString& antwort, bool richtig, const QString& loesung = {});

  void tippGesehen() { ++tipps_; }
  void loesungGezeigt() { loesungGesehen_ = true; }
  // The pupil gave something to judge, not only empty fields: the help may then show the
  // whole solution.
  void antwortGegeben() { beantwortet_ = true; }

  bool gestellt() const { return gestellt_; }
  // Judged at least once, or its solution shown already: the help may show the worked
  // solution.
  bool geprueft() const { return geprueft_ || loesungGesehen_; }
  int tipps() const { return tipps_; }
  bool beantwortet() const { return beantwortet_; }
  bool loesungGesehen() const { return loesungGesehen_; }
  const QString& uebung() const { return uebung_; }
  const QString& text() const { return text_; }

 private:
  QString uebung_;
  QString text_;
  QElapsedTimer seit_;
  bool gestellt_ = false;
  bool geprueft_ = false;
  bool gezaehlt_ = false;
  int tipps_ = 0;
  bool loesungGesehen_ = false;
  bool beantwortet_ = false;
};
