#pragma once

#include <vector>

// R(n): a uniform whole number from 0 to n - 1; R(0) is 0 (and so is R of a negative n).
int zufall(int n);

// Reseeds the generator from the clock: the milliseconds of the time of day.
void zufallsstart();

// Seams for tests: scripted draws are returned in order before the generator is asked
// again; every draw records its n.
namespace seams {
void scriptZufall(const std::vector<int>& werte);
const std::vector<int>& zufallsanfragen();
int zufallsstarts();
void zufallZuruecksetzen();
}  // namespace seams
