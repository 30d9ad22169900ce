#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// Readers for numbers written with a point. fehlerposition is 0 on success, else the
// position (from 1) of the first character that does not fit; the callers use the
// value whatever it is.
struct Punktwert {
  double wert;
  int fehlerposition;
};

struct Ganzwert {
  int32_t wert;
  int fehlerposition;
};

// Blanks, an optional sign, digits, optionally a point and digits, optionally an
// exponent. On failure the value is all digits read so far taken as a whole number.
Punktwert punktlesen(const QString& text);

// Blanks, an optional sign and digits. On failure the value is the digits read so far,
// without the sign.
Ganzwert ganzlesen(const QString& text);

// A decimal as pupils write it: blanks around it, an optional sign, and digits with at
// most one decimal comma or point among them (at least one digit). The whole text must be
// that number. Gives its value in units of 10^-stellen when it is a whole number of them
// and fits in 64 bits; nothing otherwise, also for every text that is not such a number.
std::optional<int64_t> dezimallesen(const QString& text, int stellen);
