#pragma once

#include <QString>
#include <optional>

#include "common/aufgabe.h"
#include "common/loesungsweg.h"

class Label;

// The line of an exercise window that shows the hints of its present task one at a time,
// and after a wrong answer the word on the pupil's mistake. It is marked as a verdict, so
// that a screen reader announces each hint and each word. A window holds one, gives it its
// label once, and calls it from the "Tipp" button, its check and its new task.
class Tippzeile {
 public:
  // The label that shows the line, breaking it at this width.
  void einrichten(Label* zeile, int breite);

  // The next hint of the present task, counted in the task; after the last one the last
  // again, counted no more.
  void naechsterTipp(Aufgabe& aufgabe, const Tipps& tipps);
  // After a check: the word on a recognised mistake takes the line. Without one the line
  // keeps a hint, but no word of an earlier check.
  void nachDemUrteil(const std::optional<QString>& wort);
  // A new task, or none: the line is empty.
  void leeren();

  // All hints of the present task have been shown.
  static bool alleGesehen(const Aufgabe& aufgabe, const Tipps& tipps);
  // The full solution may be shown: the pupil has answered, seen it already, or asked for
  // every hint.
  static bool loesungFrei(const Aufgabe& aufgabe, const Tipps& tipps);

 private:
  void zeige(const QString& text);

  Label* zeile_ = nullptr;
  bool wortSteht_ = false;
};
