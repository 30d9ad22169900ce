#pragma once

#include <QPoint>
#include <QString>
#include <array>

#include "platform/accessible.h"
#include "platform/controls.h"
#include "platform/guard.h"

// The set square of the geometry window: the picture of a right isosceles triangle with a
// centimetre scale on its long side and a degree scale inside, drawn into the transparent
// Image2 over the drawing. The pupil turns it by typing an angle into Edit1, with the
// spinner UpDown1 in steps of 10 or by dragging the lime handle shape3 at the right end
// of the long side; Edit2 to Edit4, captioned by Label3 to Label5, read out where the
// handle (or, while it is dragged, the pointer) lies from the centre and the angle. The window
// moves it with the mouse and creates its controls among its own, in the window's order.
class Geodreieck {
 public:
  virtual ~Geodreieck() = default;

  Image* Image2 = nullptr;  // the picture, 600 x 600 pixels
  Shape* shape3 = nullptr;  // the rotation handle
  Button* Button1 = nullptr;
  UpDown* UpDown1 = nullptr;
  Edit* Edit1 = nullptr;  // the angle in degrees
  Edit* Edit2 = nullptr;  // to the right of the centre, in pixels
  Edit* Edit3 = nullptr;  // above the centre, in pixels
  Edit* Edit4 = nullptr;  // the angle in degrees with two decimals
  Label* Label3 = nullptr;
  Label* Label4 = nullptr;
  Label* Label5 = nullptr;

  double winkel = 0;  // degrees, counter-clockwise on the screen
  int zentrumx = 0;   // the turning centre of dx and dy, in picture pixels
  int zentrumy = 0;
  int letzterpixel = -1;  // the last entry of ziffernpixel, -1 for none
  bool shape3gedrueckt = false;

  // The picture's point (x, y) turned by w degrees about (zentrumx, zentrumy).
  int dx(int x, int y, double w) const;
  int dy(int x, int y, double w) const;
  void line(int x1, int y1, int x2, int y2);
  void geoclear();
  // Draws the set square at the angle written in Edit1.
  void geodreieck();
  void Button1Click();
  void Edit1Change();
  void Edit1Exit();
  void UpDown1Click(UpDown::Arrow arrow);
  void shape3MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void shape3MouseMove(Qt::KeyboardModifiers shift, int x, int y);
  void shape3MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void shape3ContextPopup();

  // Steps of the window's mouse moves: the handle to the right end of the long side, and
  // the set square's centre to the pointer.
  void griffsetzen();
  void geoverschieben(int x, int y);

 protected:
  // Connects the handlers and names the controls for screen readers, once the window
  // has created them.
  template <typename Fenster>
  void geodreieckEinrichten(Fenster* fenster);

  // The window's task figure, drawn again when the set square is hidden.
  virtual void zeichnen() = 0;

  // The read-outs of a point so far right of and above the centre, at the angle g.
  void anzeigen(int rechts, int oben, double g);

 private:
  // The text in Edit1 is one whose error box the pupil has already seen.
  bool schonGemeldet() const;
  // The angle for the text in Edit1: the last one while the text is only the start of a
  // number (blanks, a sign, a decimal separator), which waits for the rest.
  double winkelAusText() const;
  QString gemeldeterText;

  // Column and row of the point turned at once.
  QPoint drehe(int x, int y, double w) const;
  // A segment given at angle 0, turned by w degrees.
  void strecke(int x1, int y1, int x2, int y2, double w);
};

// The set square is being moved with the mouse.
extern bool geoschieben;
// The black pixels of the number band at angle 0, turned with the square at every other.
extern std::array<QPoint, 561> ziffernpixel;

// The set square's unit variables back to their first values.
void geodreieckNullen();

template <typename Fenster>
void Geodreieck::geodreieckEinrichten(Fenster* fenster) {
  connectGuarded(Button1, &QPushButton::clicked, fenster, &Geodreieck::Button1Click);
  connectGuarded(Edit1, &Edit::changed, fenster, &Geodreieck::Edit1Change);
  connectGuarded(Edit1, &Edit::exited, fenster, &Geodreieck::Edit1Exit);
  connectGuarded(Edit1, &QLineEdit::returnPressed, fenster, &Geodreieck::Edit1Exit);
  connectGuarded(UpDown1, &UpDown::clicked, fenster, &Geodreieck::UpDown1Click);
  connectGuarded(shape3, &MouseControl::mouseDown, fenster, &Geodreieck::shape3MouseDown);
  connectGuarded(shape3, &MouseControl::mouseMove, fenster, &Geodreieck::shape3MouseMove);
  connectGuarded(shape3, &MouseControl::mouseUp, fenster, &Geodreieck::shape3MouseUp);
  connectGuarded(shape3, &MouseControl::contextPopup, fenster, &Geodreieck::shape3ContextPopup);

  // The blanks that keep Button1's caption clear of the angle field are not read out.
  nameAfter(Button1, {"Geodreieck"});
  nameAfter(Image2, {"Geodreieck"});
  nameAfter(shape3, {"Geodreieck, Drehgriff"});
  nameAfter(Edit1, {"Geodreieck, Winkel in Grad"});
  nameAfter(UpDown1, {"Geodreieck, Winkel"});
  // The read-outs of a drag of the handle say what they show, not their first texts.
  nameAfter(Edit2, {"Drehgriff, waagerechter Abstand zur Mitte in Pixeln"});
  nameAfter(Edit3, {"Drehgriff, senkrechter Abstand zur Mitte in Pixeln"});
  nameAfter(Edit4, {"Drehgriff, Winkel in Grad mit zwei Nachkommastellen"});
}
