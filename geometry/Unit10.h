#pragma once

#include <QPoint>
#include <QPointF>
#include <array>

#include "geometry/geodreieck.h"
#include "geometry/zirkel.h"
#include "platform/controls.h"
#include "platform/form.h"

// The geometry workbench: a white drawing with a movable set square and compass, tools
// that mark points and join them, and four kinds of task told by the caption:
// reflections, rotations, perpendicular bisectors and angle bisectors. The set square and
// the compass are parts of it of their own (geometry/geodreieck.h, geometry/zirkel.h).
class TForm10 : public Form, public Geodreieck, public Zirkel {
  Q_OBJECT

 public:
  explicit TForm10(QWidget* parent = nullptr);

  Image* Image1;  // the drawing
  Panel* Panel1;
  Button* button3;
  Button* Button2;
  BitBtn* HelpBtn;
  BitBtn* CancelBtn;
  Button* Button4;
  Button* Button6;
  Button* Button7;
  Button* Button8;
  Label* Label1;  // the angle of a rotation task

  void oeffnen(const QString& text);
  void FormCreate();
  void FormMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void FormMouseMove(Qt::KeyboardModifiers shift, int x, int y);
  void FormMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void Button2Click();
  void Button6Click();
  void Button7Click();
  void Button8Click();

  void button3Click();
  void aufgabestellen();
  void zeichnen() override;
  void spiegeln(int& x, int& y, QPoint punkt) const;
  void Button4Click();
  void mittelsenkrechte(QPointF p, QPointF q);

  // Drawing pixel of a task coordinate, cut towards zero; of a task point, rounded.
  int pixel(double c) const;
  QPoint pixelpunkt(QPointF p) const;

  // The four modes, read from the caption's 13th and 30th characters.
  bool spiegelmodus() const;
  bool drehmodus() const;
  bool mittelsenkrechtemodus() const;
  bool winkelhalbierendemodus() const;

  // The point turned about the centre by the angle in degrees, counter-clockwise on the
  // screen.
  static QPoint gedreht(QPoint punkt, QPoint zentrum, double grad);

  int drehpunktx = 0;
  int drehpunkty = 0;
  // The angle of a rotation task in degrees, kept apart from the set square's angle.
  int drehwinkel = 0;
  int achsex1 = 0;
  int achsey1 = 0;
  int achsex2 = 0;
  int achsey2 = 0;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void geodreieckVerbergen() override;
  void kreis(int x1, int y1, int x2, int y2) override;

 private:
  void weissmachen();
  void aufgabezeigen();
  void dreieck(const std::array<QPoint, 3>& ecken);
  void drehungpruefen();
  void winkelhalbierende();
  QPoint drehzentrum() const;
};

extern TForm10* Form10;

// The unit's state, one set for the one window; it lives for the whole run.
extern int nullpunkt;  // drawing pixel of the task coordinate 0
extern int einheit;    // drawing pixels per task unit
extern bool punktmodus;
extern std::array<QPoint, 3> punkte;        // the triangle tool's slots 1..3
extern std::array<QPoint, 2> linienpunkte;  // the line tool's slots 1..2
extern int punktnr;                         // slot of the newest point, 0 for none
extern int liniennr;
extern int linienpunktzahl;  // points placed in the run, counted up to 2
extern std::array<QPoint, 3> bildpunkte;
extern std::array<QPointF, 3> figur;  // the task's points in task units

// Every unit variable back to its first value, as at the start of a run.
void geometrieNullen();
