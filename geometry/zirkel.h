#pragma once

#include <QPoint>

#include "platform/accessible.h"
#include "platform/controls.h"
#include "platform/guard.h"

// The compass of the geometry window: two legs of 5 units joined at a knee, drawn into
// the transparent Image3 over the drawing. The needle is fixed in the picture; the pupil
// opens the compass by dragging the pencil's blue handle Shape1, draws the circle about
// the needle through the pencil with a press on the knee's red handle Shape2, and shows
// and hides it with Button5. The window moves it with the mouse and creates its controls
// among its own, in the window's order.
//
// Its geometry is worked out in units of 40 pixels about the picture's pixel (200, 200),
// the unit y axis pointing up.
class Zirkel {
 public:
  virtual ~Zirkel() = default;

  Image* Image3 = nullptr;  // the picture, 600 x 600 pixels
  Shape* Shape1 = nullptr;  // the pencil's handle
  Shape* Shape2 = nullptr;  // the knee's handle
  Button* Button5 = nullptr;

  bool shape1gedrueckt = false;

  // Draws the compass from the needle (p1, p2) to the pencil (p3, p4), in units, with the
  // picture's pen, and puts the knee's handle on the knee.
  void zzeichnen(double p1, double p2, double p3, double p4);
  // A picture column in units; a row's unit y is the negative of it.
  static double xtr(int c);
  // A point in units as a picture pixel.
  static QPoint zirkelpunkt(double x, double y);
  void Button5Click();
  void Shape1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void Shape1MouseMove(Qt::KeyboardModifiers shift, int x, int y);
  void Shape1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void Shape2MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

  // A step of the window's mouse moves: the needle one pixel above the pointer.
  void zirkelverschieben(int x, int y);

 protected:
  // Connects the handlers and names the controls for screen readers, once the window
  // has created them.
  template <typename Fenster>
  void zirkelEinrichten(Fenster* fenster);

  // What the compass needs of its window: the set square's picture out of the way when
  // the compass is shown, and the circle in the box from (x1, y1) to (x2, y2) on the
  // drawing, with the drawing's present pen and brush.
  virtual void geodreieckVerbergen() = 0;
  virtual void kreis(int x1, int y1, int x2, int y2) = 0;
};

// The compass is being moved with the mouse.
extern bool zirkelschieben;
// The pencil point in picture pixels.
extern int stiftx;
extern int stifty;

// The compass's unit variables back to their first values.
void zirkelNullen();

template <typename Fenster>
void Zirkel::zirkelEinrichten(Fenster* fenster) {
  connectGuarded(Button5, &QPushButton::clicked, fenster, &Zirkel::Button5Click);
  connectGuarded(Shape1, &MouseControl::mouseDown, fenster, &Zirkel::Shape1MouseDown);
  connectGuarded(Shape1, &MouseControl::mouseMove, fenster, &Zirkel::Shape1MouseMove);
  connectGuarded(Shape1, &MouseControl::mouseUp, fenster, &Zirkel::Shape1MouseUp);
  connectGuarded(Shape2, &MouseControl::mouseDown, fenster, &Zirkel::Shape2MouseDown);

  nameAfter(Image3, {"Zirkel"});
  nameAfter(Shape1, {"Zirkel, Bleistiftgriff"});
  nameAfter(Shape2, {"Zirkel, Gelenkgriff"});
}
