#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "common/loesungsweg.h"

// The way of a term task, k0·a·(k1·b+s1)+(s2+k3·a)·k2·b multiplied out: its hints, its
// worked solution and the typical mistakes a wrong final result can show.

struct Termaufgabe {
  bool gestellt = false;
  // The numbers as the term shows them, a negative one in brackets: "(-3,5)".
  std::array<QString, 4> koeff;  // k0 to k3
  QString summand1, summand2;
  // What the check accepts, as the window builds it from these numbers.
  QString term;
  QString form1, form2;             // the intermediate calculation, two orders
  std::array<QString, 4> produkte;  // k0·k1, k0·s1, s2·k2 and k3·k2 worked out
  QString endergebnis;
};

Tipps tipps(const Termaufgabe& aufgabe);
// eingaben: the intermediate calculation and the final result.
Loesungsweg loesungsweg(const Termaufgabe& aufgabe);

// A final result read as its summands: the number before each product of letters, by the
// letters ("ab", "a", "b"); none for a text that is not such a sum.
struct Summand {
  QString buchstaben;
  long double zahl = 0;
};
std::optional<std::vector<Summand>> summanden(const QString& ergebnis);

const std::vector<Fehlerregel<Termaufgabe, std::vector<Summand>>>& termfehler();
// The word on a wrong final result; nothing for a right one or when unsure.
std::optional<Fehlerbild> fehlerbild(const Termaufgabe& aufgabe, const QString& endergebnis);
