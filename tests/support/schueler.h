#pragma once

#include <QPoint>
#include <vector>

class TForm10;

// A careful pupil in the geometry window, who works with the instruments as the help
// pages teach and as precisely as they allow: the set square turned to the whole degree
// nearest to what it is laid on, lengths read and measured in whole millimetres, every
// constructed point marked on the pixel it falls on. The measurement of the tolerance
// (tests/geometriemessung.cpp) and the tests run it over random tasks.
namespace sorgfalt {

struct Antwort {
  std::vector<QPoint> marken;  // the three image points, or the two points of a line
  bool linie = false;
};

// The pupil's construction for the window's present task, in the window's present mode.
Antwort konstruktion(const TForm10& f);
// The construction with one image point, or the line, at least 2 mm (6 pixels) off the
// true one; the variant chooses which point, which way, or whether the line is shifted
// or turned.
Antwort daneben(const TForm10& f, int variante);
// How many such variants there are in the window's present mode.
int danebenVarianten(const TForm10& f);

// Marks the answer as a pupil does ("Punkte zeichnen" and a press for each point, "2
// Punkte Linie" for a line), presses "Prüfen" and tells whether the verdict was right.
// The marks and the line are taken back afterwards, so that the task takes the next
// answer.
bool pruefen(TForm10& f, const Antwort& antwort);

struct Ergebnis {
  int aufgaben = 0;
  int richtig = 0;        // careful constructions judged right
  int daneben = 0;        // answers 2 mm off
  int danebenFalsch = 0;  // of them judged wrong
};

// n new tasks in the window's present mode, the clock read at different times for each
// (from the reading start on): each constructed carefully and checked, then each variant
// 2 mm off checked.
Ergebnis messen(TForm10& f, int n, int start);

}  // namespace sorgfalt
