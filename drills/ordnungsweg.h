#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/loesungsweg.h"

// The way of a "Zahlen ordnen" task: its hints, its worked solution and the typical mistakes
// a wrong order can show.

struct Ordnungsaufgabe {
  // The numbers in the order shown, in units of their last place; empty without a task.
  std::vector<int64_t> einheiten;
  int stellen = 0;
};

Tipps tipps(const Ordnungsaufgabe& aufgabe);
// eingaben: the five fields from left to right.
Loesungsweg loesungsweg(const Ordnungsaufgabe& aufgabe);

// The pupil's five fields, left to right.
using Ordnungsantwort = QStringList;
const std::vector<Fehlerregel<Ordnungsaufgabe, std::vector<int64_t>>>& ordnungsfehler();
std::optional<Fehlerbild> fehlerbild(const Ordnungsaufgabe& aufgabe,
                                     const Ordnungsantwort& antwort);
