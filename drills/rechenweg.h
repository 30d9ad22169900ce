#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "common/dezimal.h"
#include "common/loesungsweg.h"

// The way of a task of the integer and decimal drill: its hints, its worked solution and
// the typical mistakes a wrong answer can show.

// The task as the window shows it: two signed numbers with the places they are shown with
// (16.0 has one), and the operation.
struct Rechenaufgabe {
  enum Zeichen { plus = 0, minus = 1, mal = 2, geteilt = 3 };
  int zeichen = plus;
  Dezimal a, b;
};

// The right result, exactly, with the places the operation gives (a product keeps the
// places of both factors, 16.0 · 0.5 = 8.00); a quotient that comes out even with up to six
// places, as the drill's divisions do.
Dezimal ergebnis(const Rechenaufgabe& aufgabe);

Tipps tipps(const Rechenaufgabe& aufgabe);
Loesungsweg loesungsweg(const Rechenaufgabe& aufgabe);

// The typical mistakes, each a rule of its own; the answer as the pupil typed it, read
// with a comma or a point.
const std::vector<Fehlerregel<Rechenaufgabe, Dezimal>>& rechenfehler();
// What the window says about a wrong answer; nothing for a right one, for text that is no
// number, or when no mistake is recognised for sure.
std::optional<Fehlerbild> fehlerbild(const Rechenaufgabe& aufgabe, const QString& antwort);
