#pragma once

#include <QPoint>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "common/loesungsweg.h"

// The way of the coordinate window's tasks: points to click, graphs to mark, the factor of
// a drawn graph to read, and the function question after five points.

struct Koordinatenaufgabe {
  enum Art { keine, punkt, graph, vorschrift };
  int art = keine;
  int versatz = 0;        // the coordinate on the drawing's left and bottom edge
  bool dezimal = false;   // the point's coordinates have tenths
  bool hyperbel = false;  // the graph is y = m / x rather than y = m · x
  // Point tasks: the coordinate fields as they stand, which the check compares with.
  QString xtext, ytext;
  // Graphs to mark: the factor as the check reads the rule's field; the factor to read: the
  // one of the graph the program drew.
  double faktor = 0;
  // The round of five points: how many were handed out, and 30·x + 50 and 30·y + 50 of each.
  int punktnummer = 0;
  std::array<int, 5> punktx{};
  std::array<int, 5> punkty{};
};

// The solution on the drawing: the point of a point task, or two points of the graph (the
// first is the one to read the factor from in the rule modes), and where the presses on
// them go; and the answer to the function question that the next new point asks after the
// fifth.
struct Koordinatenloesung {
  bool punktaufgabe = true;
  int versatz = 0;
  bool hyperbel = false;
  double faktor = 0;
  std::vector<QPoint> zehntel;  // in tenths of a unit
  std::vector<QPoint> klicks;   // in the drawing's pixels
  std::optional<bool> funktion;
};
Koordinatenloesung koordinatenloesung(const Koordinatenaufgabe& aufgabe);

Tipps tipps(const Koordinatenaufgabe& aufgabe);
// In the rule modes eingaben is the factor to type; elsewhere one presses on the drawing.
Loesungsweg loesungsweg(const Koordinatenaufgabe& aufgabe);

// A press of a point task, in tenths of a unit.
const std::vector<Fehlerregel<Koordinatenaufgabe, QPoint>>& punktfehler();
std::optional<Fehlerbild> fehlerbild(const Koordinatenaufgabe& aufgabe, QPoint gedrueckt);
