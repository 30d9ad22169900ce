#pragma once

#include <QString>

// Fixed notation with exactly `stellen` decimals after a point (none when 0), a leading
// "-" for negatives, padded with blanks on the left to `breite`; never cut. The last
// digit is rounded half up on the number's 18 significant digits.
QString festformat(double zahl, int breite, int stellen);
