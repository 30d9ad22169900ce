#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/loesungsweg.h"

// The way of a value table: its hints, its worked solution and the typical mistakes a wrong
// answer can show.

struct Wertetabelle {
  bool gestellt = false;  // a table stands in the cells
  bool proportional = true;
  bool testen = false;  // a whole table to test rather than one to complete
  std::array<int64_t, 5> x{};
  std::array<int64_t, 5> y{};  // testing: the y row as shown
  int spalte = 1;              // completing: the column whose y value is given
  int64_t vorgabe = 0;         // and that value
};

// The cells the pupil fills: the y row (completing only) and the third row.
struct Tabellenantwort {
  std::array<QString, 5> y, dritte;
};

// Completing: q or p as the given pair makes it. Testing: the value of each column.
int64_t faktorwert(const Wertetabelle& tabelle);
std::array<int64_t, 5> spaltenwerte(const Wertetabelle& tabelle);

Tipps tipps(const Wertetabelle& tabelle);
// eingaben: completing the y row then the third row, testing the third row.
Loesungsweg loesungsweg(const Wertetabelle& tabelle);

const std::vector<Fehlerregel<Wertetabelle, Tabellenantwort>>& tabellenfehler();
std::optional<Fehlerbild> fehlerbild(const Wertetabelle& tabelle, const Tabellenantwort& antwort);
