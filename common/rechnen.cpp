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
