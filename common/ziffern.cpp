/*
 * Formats the magnitude in scientific notation with anzahl significant digits, then collects the
 * mantissa's digits and parses the exponent after the 'e'.
 */
#include "common/ziffern.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

Ziffern signifikanteZiffern(long double zahl, int anzahl) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(zahl),
                                    std::chars_format::scientific, anzahl - 1);
  Ziffern z{{}, 0};
  const char* p = buffer;
  // Keeping only the digits drops the point: 12.5 with anzahl 3 gives "1.25e+01", so ziffern is
  // "125" and exponent is 1.
  for (; p != result.ptr && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') z.ziffern += *p;
  if (p != result.ptr)
    z.exponent = std::atoi(std::string(p + 1, static_cast<const char*>(result.ptr)).c_str());
  return z;
}
