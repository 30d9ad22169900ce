#pragma once

#include <functional>
#include <vector>

// R(n): a uniform whole number from 0 to n - 1; R(0) is 0 (and so is R of a negative n).
int zufall(int n);

// Reseeds the generator from the clock: the milliseconds of the time of day.
void zufallsstart();

// Seams for tests: scripted draws are returned in order (whatever n is asked for) before
// the generator is asked again; every draw records its n, every reseeding is counted.
namespace seams {
void scriptZufall(const std::vector<int>& werte);
const std::vector<int>& zufallsanfragen();
int zufallsstarts();
void zufallZuruecksetzen();
// The clock zufallsstart reads: the milliseconds of the time of day. An empty function
// puts the real clock back; zufallZuruecksetzen does so, too.
void setZufallsuhr(std::function<int()> uhr);
}  // namespace seams
