#pragma once

#include <cstdint>

// Arithmetic as the program's handlers use it: what cannot be computed raises the
// floating-point error instead of going on with infinity or NaN.

// Nearest whole number; a half goes to the even neighbour.
int64_t runden(double zahl);
// Cuts the fraction off towards zero.
int64_t abschneiden(double zahl);
// a / b; division by zero and 0 / 0 raise the floating-point error.
double teile(double a, double b);
double wurzel(double zahl);
