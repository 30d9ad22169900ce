#include "common/rechnen.h"

#include <cmath>

#include "platform/errors.h"

namespace {

// Whole numbers beyond 64 bits cannot be held.
void pruefeGanzzahlbereich(double zahl) {
  if (!std::isfinite(zahl) || zahl >= 9223372036854775808.0 || zahl < -9223372036854775808.0)
    throw FloatError::invalidOperation();
}

}  // namespace

int64_t runden(double zahl) {
  const double gerundet = std::nearbyint(zahl);  // the default mode rounds half to even
  pruefeGanzzahlbereich(gerundet);
  return int64_t(gerundet);
}

int64_t abschneiden(double zahl) {
  const double geschnitten = std::trunc(zahl);
  pruefeGanzzahlbereich(geschnitten);
  return int64_t(geschnitten);
}

double teile(double a, double b) {
  if (b == 0) {
    if (a == 0 || std::isnan(a)) throw FloatError::invalidOperation();
    throw FloatError::divisionByZero();
  }
  return a / b;
}

double wurzel(double zahl) {
  if (zahl < 0 || std::isnan(zahl)) throw FloatError::invalidOperation();
  return std::sqrt(zahl);
}

int64_t teileGerundet(int64_t a, int64_t b) {
  if (b == 0) {
    if (a == 0) throw FloatError::invalidOperation();
    throw FloatError::divisionByZero();
  }
  int64_t quotient = a / b;
  const int64_t rest = a % b;
  // |rest| against the half of |b|, without doubling anything that might overflow.
  const uint64_t restBetrag = rest < 0 ? 0 - uint64_t(rest) : uint64_t(rest);
  const uint64_t teilerBetrag = b < 0 ? 0 - uint64_t(b) : uint64_t(b);
  if (restBetrag >= teilerBetrag - restBetrag) quotient += (a < 0) == (b < 0) ? 1 : -1;
  return quotient;
}

// Rounding to the nearest double never passes a number the double holds exactly, so the
// rounded product tells the sign unless it equals c; then the rounding error, which fma
// gives exactly, does.
int vorzeichenProduktMinus(double w, double k, double c) {
  const double produkt = w * k;
  if (produkt > c) return 1;
  if (produkt < c) return -1;
  const double fehler = std::fma(w, k, -produkt);
  return (fehler > 0) - (fehler < 0);
}
