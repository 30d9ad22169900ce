#pragma once

#include <string>

// A number's leading significant decimal digits, correctly rounded:
// |zahl| = d1.d2d3... * 10^exponent. Independent of the C library's locale, which
// may write a comma for the point.
struct Ziffern {
  std::string ziffern;
  int exponent;
};

Ziffern signifikanteZiffern(long double zahl, int anzahl);
