#pragma once

#include <QPoint>
#include <QPointF>
#include <array>
#include <vector>

#include "common/loesungsweg.h"

// The way of a geometry task: its hints and its worked solution with the set square's and
// the compass's numbers.

struct Geometrieaufgabe {
  enum Art { keine, spiegelung, drehung, mittelsenkrechte, winkelhalbierende };
  int art = keine;  // none without a task of the window's present mode
  // The task's points on the drawing, as the window draws and judges them: the triangle
  // ABC, the segment AB, or the vertex S and a point on each arm.
  std::array<QPointF, 3> ecken{};
  // Reflections and rotations: the images of the vertices, exactly as the check computes
  // them.
  std::array<QPointF, 3> bilder{};
  QPointF drehpunkt;
  int drehwinkel = 0;
  // How far the mark of each image point may lie beside it, or the line beside the true
  // one at the start and at the end of the stretch that is graded, in pixels.
  std::array<double, 3> toleranzen{};
};

// The solution on the drawing: the marks to set with "Punkte zeichnen", in their order, and
// whether "2 Punkte Linie" then joins the last two (the bisectors) rather than "3 Punkte
// Dreieck" the three (reflections and rotations). No marks without a task.
struct Geometrieloesung {
  std::vector<QPoint> marken;
  bool linie = false;
};
Geometrieloesung geometrieloesung(const Geometrieaufgabe& aufgabe);

Tipps tipps(const Geometrieaufgabe& aufgabe);
Loesungsweg loesungsweg(const Geometrieaufgabe& aufgabe);

// The direction from a to b as the set square's angle field counts it: degrees
// counter-clockwise from pointing right, from 0 to 359.
int richtungsgrad(QPointF a, QPointF b);
