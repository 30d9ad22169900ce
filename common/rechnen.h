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

// a / b rounded to the nearest whole number, a half away from zero as at school (the
// quotient of two whole numbers, so nothing is lost on the way). Division by zero and
// 0 / 0 raise the floating-point error, as teile does.
int64_t teileGerundet(int64_t a, int64_t b);

// The sign of w · k - c, -1, 0 or 1, exact also where the product does not fit a double;
// k and c are whole numbers that a double holds exactly, k is not 0.
int vorzeichenProduktMinus(double w, double k, double c);
