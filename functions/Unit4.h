#pragma once

#include <QPointF>
#include <array>
#include <cstdint>

#include "common/aufgabe.h"
#include "functions/koordinatenweg.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/keycursor.h"

// The coordinate-system window: points to click in the first quadrant (caption
// "Koordinatensystem") or in all four ("Vollständiges Koordinatensystem"), graph points of
// x -> m · x or x -> m / x to mark ("Graphen Proportionaler Funktionen", "Graphen
// Antiproportionaler Funktionen") and the factor of a drawn graph to read
// ("Zuordnungsvorschrift von Graphen ..."). The window keeps no variable for its
// exercise: the first letter of its caption and the caption of button3 tell it.
class TFunktion : public Form {
  Q_OBJECT

 public:
  explicit TFunktion(QWidget* parent = nullptr);

  Panel* Panel1;
  Label* Label1;
  Label* Label2;  // the message line
  Label* Label3;  // P(  ¦  ) around the two coordinate fields
  Label* Label4;  // the function rule, with Edit1 in its gap
  Edit* Edit1;
  Button* button3;
  Edit* Edit2;
  Button* Button1;
  BitBtn* CancelBtn;
  BitBtn* HelpBtn;
  Button* Button2;
  // The rule modes: the drawn graph in words, two points of it.
  Button* Button4;
  // The keyboard's way to press on the drawing.
  KeyboardCursor* Zeiger;

  void koordinatensystem(int e, int xmin, int xmax, int ymin, int ymax);
  void pruefen();
  void FormMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void FormMouseMove(Qt::KeyboardModifiers shift, int x, int y);
  void FormMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void button3Click();
  void Button1Click();
  void Button2Click();
  void CancelBtnClick();
  void Button4Click();
  void ZeigerDown(QPoint p);
  void ZeigerUp(QPoint p);

  // The position of a pixel of the drawing in words, as the keyboard cursor announces it:
  // "x 3, y -2" (spoken "x 3, y minus 2").
  QString stelle(QPoint p) const;
  // Two points of the graph drawn in the rule modes, from which its factor can be read.
  QString graphbeschreibung() const;

  // Whether the graph y = w · x, or y = w / x for a hyperbola, passes through the cell of
  // the point (a / 10 | b / 10): the square x ± 0.05, y ± 0.05, borders included, that the
  // 3 × 3 pixels reading as that point cover.
  static bool trifftZelle(bool hyperbel, double w, int64_t a, int64_t b);

  // The last press on the drawing and the presses since the last completed pair.
  int mausx = 0;
  int mausy = 0;
  int klicks = 0;

  // The round of five points, kept for the whole run: how many were handed out, and
  // 30·x + 50 of each (only equality between them matters).
  int punktnummer = 0;
  std::array<int, 5> punktx{};
  std::array<int, 5> punkty{};  // 30·y + 50 of each, for the worked answer to the question

  // The factor of the current graph task, in integer and in decimal mode.
  int mganz = 0;
  double mdez = 0;

  // The task shown (a point, the function whose graph the pupil marks, or the drawn graph
  // whose factor the pupil reads), its verdicts and what of it counts.
  Aufgabe aufgabe;
  // The point shown has been pressed at least once: only such a point counts toward the
  // round of five.
  bool punktGedrueckt = true;
  // Presses on the graph of a rule mode, judged beside its factor as in the graph exercises.
  Aufgabe punkteAmGraph;
  // Presses on the present graph that have counted: only its first pair does.
  int gezaehlteGraphpunkte = 0;
  // The graph of the rule modes stands on the drawing: drawn since the window opened.
  bool graphGezeichnet = false;

  // The exercise, as the captions tell it: points to click (not a graph), the coordinate on
  // the drawing's left and bottom edge, a hyperbola rather than a line, and the factor of
  // the graph the program drew in the rule modes.
  bool punktaufgabe() const;
  int versatz() const;
  bool hyperbelmodus() const;
  double faktor() const;

  // The present task, for its hints and worked solution.
  Koordinatenaufgabe aufgabenwert() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QString aufgabentext() const;
  // The function rule of the window with a factor in its gap, and the present factor.
  QString regeltext(const QString& faktortext) const;
  QString faktortext() const;
  // The exercise's key in the pupil's record; whether the window shows a task of its mode.
  QString uebung() const;
  bool aufgabeDa() const;
  void feldnamen();
  void zeigerEinrichten();
  QWidget* antwortort() const;
  void meldungszeile();
  bool ersterQuadrant() const;
  void halbeEinheiten();
  void naechsterPunkt();
  void funktionsfrage();
  void neueFunktion();
  void neuerGraph();
  void punktPruefen(int x, int y);
  void graphPunktPruefen(int x, int y);
  void hyperbel(double m, bool mitAnschluss);
  void vergleichslinie(double v);
  // A line between two points of the drawing that may lie far outside it.
  void strecke(QPointF von, QPointF bis);
};

// The grid, the axes, the ticks and their numbers of a coordinate system with the unit e
// pixels, on any canvas: the window's surface or a picture of the help.
void koordinatensystemZeichnen(Canvas& c, int e, int xmin, int xmax, int ymin, int ymax);

extern TFunktion* Funktion;
