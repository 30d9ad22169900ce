#pragma once

#include <optional>
#include <vector>

#include "common/loesungsweg.h"

// The way of a number-line task: its hints, its worked solution and the typical mistakes a
// hop or a placing can show.

struct Zahlenstrahlaufgabe {
  bool gestellt = false;
  bool platzieren = true;  // placing a number rather than a hop of a sum or difference
  double zahl1 = 0;
  double zahl2 = 0;
  bool subtraktion = false;
  bool dezimal = false;  // tenths; the check then allows 2 pixels either side
};

// The number line's solution in columns of its picture: where the pupil lets go of the
// mouse to place the number, or the hop from the first number to the result.
struct Zahlenstrahlloesung {
  bool platzieren = false;
  int ziel = 0;  // placing: the number's column
  int von = 0;   // adding: the hop, its arrowhead at bis
  int bis = 0;
  double ergebnis = 0;
};
Zahlenstrahlloesung zahlenstrahlloesung(const Zahlenstrahlaufgabe& aufgabe);

Tipps tipps(const Zahlenstrahlaufgabe& aufgabe);
Loesungsweg loesungsweg(const Zahlenstrahlaufgabe& aufgabe);

// The pupil's press and release on the picture, in its columns.
struct Zahlenstrahlantwort {
  int startx = 0;
  int zielx = 0;
};
const std::vector<Fehlerregel<Zahlenstrahlaufgabe, Zahlenstrahlantwort>>& zahlenstrahlfehler();
std::optional<Fehlerbild> fehlerbild(const Zahlenstrahlaufgabe& aufgabe,
                                     const Zahlenstrahlantwort& antwort);
