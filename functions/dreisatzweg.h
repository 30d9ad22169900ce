#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/loesungsweg.h"

// The way of a rule-of-three task: its hints, its worked solution and the typical mistakes
// a wrong answer can show.

struct Dreisatzaufgabe {
  bool gestellt = false;  // a task stands in the fields
  bool anti = false;      // antiproportional rather than proportional
  int64_t x1 = 0, y1 = 0, x3 = 0;
};

// The pupil's four fields: the intermediate step's left and right side, the sought value
// and the factor of the function rule.
struct Dreisatzantwort {
  QString links2, rechts2, gesucht, vorschrift;
};

// The factor q (proportional) or the product p (antiproportional), and the sought value.
int64_t vorschriftwert(const Dreisatzaufgabe& aufgabe);
int64_t gesuchtwert(const Dreisatzaufgabe& aufgabe);

Tipps tipps(const Dreisatzaufgabe& aufgabe);
// eingaben: line 2 left and right, line 3 right, the function rule.
Loesungsweg loesungsweg(const Dreisatzaufgabe& aufgabe);

const std::vector<Fehlerregel<Dreisatzaufgabe, Dreisatzantwort>>& dreisatzfehler();
// The word on the pupil's wrong lines; nothing when all are right or when unsure.
std::optional<Fehlerbild> fehlerbild(const Dreisatzaufgabe& aufgabe,
                                     const Dreisatzantwort& antwort);
