#pragma once

#include <QPoint>
#include <QPointF>
#include <array>

#include "platform/controls.h"
#include "platform/form.h"

// The geometry workbench: a white drawing with a movable set square and compass, tools
// that mark points and join them, and four kinds of task told by the caption:
// reflections, rotations, perpendicular bisectors and angle bisectors.
class TForm10 : public Form {
  Q_OBJECT

 public:
  explicit TForm10(QWidget* parent = nullptr);

  Image* Image1;  // the drawing
  Image* Image2;  // the set square
  Image* Image3;  // the compass
  Shape* Shape1;  // the compass's pencil handle
  Shape* Shape2;  // the compass's knee handle
  Shape* shape3;  // the set square's rotation handle
  Panel* Panel1;
  Button* button3;
  Button* Button2;
  BitBtn* HelpBtn;
  BitBtn* CancelBtn;
  Button* Button1;
  Button* Button4;
  Button* Button6;
  UpDown* UpDown1;
  Edit* Edit1;
  Button* Button5;
  Button* Button7;
  Button* Button8;
  Edit* Edit2;
  Edit* Edit3;
  Edit* Edit4;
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
  void zeichnen();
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

 private:
  void weissmachen();
  void aufgabezeigen();
  void dreieck(const std::array<QPoint, 3>& ecken);
  void drehungpruefen();
  void winkelhalbierende();
  QPoint drehzentrum() const;

  // Set square and compass.
 public:
  double winkel = 0;
  int zentrumx = 0;
  int zentrumy = 0;
  int letzterpixel = -1;
  bool shape1gedrueckt = false;
  bool shape3gedrueckt = false;

  // Steps of FormMouseMove: the rotation handle to the end of the long side, the set
  // square's centre and the compass's needle to the pointer.
  void griffsetzen();
  void geoverschieben(int x, int y);
  void zirkelverschieben(int x, int y);

  // The set square, drawn into Image2 at the angle in Edit1 and turned about
  // (zentrumx, zentrumy).
  int dx(int x, int y, double w) const;
  int dy(int x, int y, double w) const;
  void line(int x1, int y1, int x2, int y2);
  void geoclear();
  void geodreieck();
  void Button1Click();
  void Edit1Change();
  void UpDown1Click(UpDown::Arrow arrow);
  void shape3MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void shape3MouseMove(Qt::KeyboardModifiers shift, int x, int y);
  void shape3MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void shape3ContextPopup();

  // The compass, drawn into Image3 in units of 40 pixels about the compass pixel
  // (200, 200), the unit y axis pointing up.
  void zzeichnen(double p1, double p2, double p3, double p4);
  static double xtr(int c);
  static QPoint zirkelpunkt(double x, double y);
  void Button5Click();
  void Shape1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void Shape1MouseMove(Qt::KeyboardModifiers shift, int x, int y);
  void Shape1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void Shape2MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

 private:
  // A segment of the set square given at angle 0, turned by the angle in degrees.
  QPoint drehe(int x, int y, double w) const;
  void strecke(int x1, int y1, int x2, int y2, double w);
  void instrumenteVerbinden();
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

// Set square and compass.
extern bool geoschieben;
extern bool zirkelschieben;
extern int stiftx;
extern int stifty;
extern std::array<QPoint, 561> ziffernpixel;

// Every unit variable back to its first value, as at the start of a run.
void geometrieNullen();
