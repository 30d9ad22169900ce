#include "geometry/zirkel.h"

#include <cmath>

#include "common/rechnen.h"
#include "platform/colours.h"

bool zirkelschieben = false;
int stiftx = 0;
int stifty = 0;

void zirkelNullen() {
  zirkelschieben = false;
  stiftx = 0;
  stifty = 0;
}

namespace {

// Shown by the program's own wish, whether or not the window is on the screen.
bool sichtbar(const QWidget* control) {
  return !control->isHidden();
}

}  // namespace

double Zirkel::xtr(int c) {
  return (c - 200) / 40.0;
}

QPoint Zirkel::zirkelpunkt(double x, double y) {
  return QPoint(int(runden(40 * x + 200)), int(runden(200 - 40 * y)));
}

// Both legs 5 units long: the knee lies h from the middle of the tips, on the left seen
// from the needle. Opened wider than 10 units the legs give way and grow instead.
void Zirkel::zzeichnen(double p1, double p2, double p3, double p4) {
  const double m = 25 - (p3 - p1) * (p3 - p1) / 4 - (p4 - p2) * (p4 - p2) / 4;
  const double h = m > 0 ? std::sqrt(m) : std::sqrt(-m);
  const double d = std::sqrt((p3 - p1) * (p3 - p1) + (p4 - p2) * (p4 - p2));
  if (d == 0) return;
  const double kx = (p1 + p3) / 2 + (h / d) * (p2 - p4);
  const double ky = (p2 + p4) / 2 + (h / d) * (p3 - p1);
  const QPoint knie = zirkelpunkt(kx, ky);
  Image3->canvas().polyline({zirkelpunkt(p1, p2), knie, zirkelpunkt(p3, p4)});
  Shape2->move(knie.x() + Image3->x() - 8, knie.y() + Image3->y() - 8);
}

void Zirkel::Button5Click() {
  Canvas& c = Image3->canvas();
  if (sichtbar(Image3)) {
    c.floodFill(0, 0, colours::blue);
    Image3->hide();
    Shape1->hide();
    Shape2->hide();
    return;
  }
  geodreieckVerbergen();
  c.setPenColor(colours::black);
  const QPoint stift = zirkelpunkt(1, 1);
  stiftx = stift.x();
  stifty = stift.y();
  c.setBrushColor(colours::white);
  c.floodFill(0, 0, colours::blue);
  zzeichnen(-3, -1, 1, 1);
  Shape1->move(Image3->x() + stiftx - 8, Image3->y() + stifty - 8);
  Image3->show();
  Shape1->show();
  Shape2->show();
}

void Zirkel::Shape1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  shape1gedrueckt = true;
}

// The handle's centre follows the pointer; the old compass is wiped out in white before
// the new one is drawn.
void Zirkel::Shape1MouseMove(Qt::KeyboardModifiers, int x, int y) {
  if (!shape1gedrueckt) return;
  Shape1->move(Shape1->x() + x - 8, Shape1->y() + y - 8);
  Canvas& c = Image3->canvas();
  c.setPenColor(colours::white);
  zzeichnen(-3, -1, xtr(stiftx), -xtr(stifty));
  c.setPenColor(colours::black);
  stiftx = Shape1->x() - Image3->x() + 8;
  stifty = Shape1->y() - Image3->y() + 8;
  zzeichnen(-3, -1, xtr(stiftx), -xtr(stifty));
}

void Zirkel::Shape1MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  shape1gedrueckt = false;
}

// The circle about the needle through the pencil, with the drawing's present pen and
// brush: filled white after a clear, an outline after any figure drawing.
void Zirkel::Shape2MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  const int cx = 80 + Image3->x();
  const int cy = 240 + Image3->y();
  const int u = stiftx - 80, v = stifty - 240;
  const int r = int(runden(std::sqrt(double(u * u + v * v))));
  kreis(cx - r, cy - r, cx + r, cy + r);
}

// The needle one pixel above the pointer; both handles keep their places on the compass.
void Zirkel::zirkelverschieben(int x, int y) {
  const QPoint weg = QPoint(x - 80, y - 241) - Image3->pos();
  Image3->move(Image3->pos() + weg);
  Shape1->move(Shape1->pos() + weg);
  Shape2->move(Shape2->pos() + weg);
}
