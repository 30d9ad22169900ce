/*
 * Draws uniform numbers from one shared Mersenne Twister, which zufallsstart reseeds from the time
 * of day. Tests can queue scripted values, which are returned first, read each requested n and
 * count reseedings.
 */
#include "common/zufall.h"

#include <QTime>
#include <deque>
#include <random>
#include <utility>

namespace {
std::mt19937 generator;
std::deque<int> script;
std::vector<int> anfragen;
int starts = 0;
// When empty, the real clock is used.
std::function<int()> uhr;

int millisekundenDesTages() {
  return uhr ? uhr() : QTime::currentTime().msecsSinceStartOfDay();
}
}  // namespace

int zufall(int n) {
  // Every call is recorded, including scripted ones and those with n of 0 or less.
  anfragen.push_back(n);
  if (!script.empty()) {
    const int wert = script.front();
    script.pop_front();
    return wert;
  }
  // Without this guard the distribution would get an empty range.
  if (n <= 0) return 0;
  return std::uniform_int_distribution<int>(0, n - 1)(generator);
}

void zufallsstart() {
  ++starts;
  generator.seed(std::mt19937::result_type(millisekundenDesTages()));
}

namespace seams {

void scriptZufall(const std::vector<int>& werte) {
  script.insert(script.end(), werte.begin(), werte.end());
}
const std::vector<int>& zufallsanfragen() {
  return anfragen;
}
int zufallsstarts() {
  return starts;
}

void zufallZuruecksetzen() {
  script.clear();
  anfragen.clear();
  starts = 0;
  uhr = nullptr;
}

void setZufallsuhr(std::function<int()> neueUhr) {
  uhr = std::move(neueUhr);
}

}  // namespace seams
