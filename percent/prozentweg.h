#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/loesungsweg.h"

// The way of a percent task: its hints, its worked solution and the typical mistakes a
// wrong answer can show. A change to the percent rules touches this file alone.

struct Prozentaufgabe {
  enum Art { keine = 0, prozentwert = 1, grundwert = 2, prozentsatz = 3 };
  int art = keine;  // what is sought
  // The given numbers as the check reads them: whole numbers, none where a given field
  // holds something else; the sought one is none.
  std::optional<int64_t> p, g, w;
};

// The right answer in hundredths, rounded half away from zero as the check rounds; none
// without a task, with a given field that is no whole number, or a divisor 0.
std::optional<int64_t> hundertstel(const Prozentaufgabe& aufgabe);

Tipps tipps(const Prozentaufgabe& aufgabe);
// eingaben: the three fields Prozentsatz, Grundwert, Prozentwert as they are to stand.
Loesungsweg loesungsweg(const Prozentaufgabe& aufgabe);

// The pupil's answer exactly, as typed with a comma or a point.
struct Prozentantwort {
  int64_t einheiten = 0;
  int stellen = 0;
};
const std::vector<Fehlerregel<Prozentaufgabe, Prozentantwort>>& prozentfehler();
std::optional<Fehlerbild> fehlerbild(const Prozentaufgabe& aufgabe, const QString& antwort);
