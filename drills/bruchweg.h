#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/loesungsweg.h"

// The way of a task of the fraction drill: its hints, its worked solution and the typical
// mistakes a wrong answer can show.

// A fraction with a positive denominator.
struct Bruch {
  int64_t z = 0;
  int64_t n = 1;
};

// A signed mixed number as the task shows it: a minus before the whole part makes the
// whole number negative, fraction included.
struct Gemischt {
  bool negativ = false;
  int64_t ganz = 0;
  int64_t zaehler = 0;
  int64_t nenner = 1;
};

struct Bruchaufgabe {
  enum Zeichen { plus = 0, minus = 1, mal = 2, geteilt = 3 };
  int zeichen = plus;
  Gemischt x, y;
};

// The three answer fields as typed: whole part (or a lone minus), numerator, denominator.
struct Bruchantwort {
  QString ganz, zaehler, nenner;
};

Bruch alsBruch(const Gemischt& g);
Bruch kuerzen(Bruch b);
// The right result, reduced.
Bruch ergebnis(const Bruchaufgabe& aufgabe);

Tipps tipps(const Bruchaufgabe& aufgabe);
Loesungsweg loesungsweg(const Bruchaufgabe& aufgabe);

// The answer's value as the window reads it, exactly; none for fields that are not whole
// numbers (or a lone minus, or empty).
std::optional<Bruch> antwortwert(const Bruchantwort& antwort);

const std::vector<Fehlerregel<Bruchaufgabe, Bruch>>& bruchfehler();
// What the window says about a wrong answer; nothing for a right one or when unsure.
std::optional<Fehlerbild> fehlerbild(const Bruchaufgabe& aufgabe, const Bruchantwort& antwort);
// A right answer that can still be reduced, or has a numerator not below its denominator,
// gets a word on its tidier form; nothing otherwise. It finds no fault: the window counts
// any entry of the right value as right.
std::optional<QString> kuerzhinweis(const Bruchaufgabe& aufgabe, const Bruchantwort& antwort);
