#include "geometry/geodreieck.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "common/festformat.h"
#include "common/rechnen.h"
#include "common/systemformat.h"
#include "geometry/Unit10.h"
#include "platform/colours.h"
#include "platform/errors.h"

bool geoschieben = false;
std::array<QPoint, 561> ziffernpixel{};

void geodreieckNullen() {
  geoschieben = false;
  ziffernpixel = {};
}

namespace {

// Shown by the program's own wish, whether or not the window is on the screen.
bool sichtbar(const QWidget* control) {
  return !control->isHidden();
}

bool istZahl(const QString& text) {
  try {
    textToFloat(text);
    return true;
  } catch (const ConversionError&) {
    return false;
  }
}

// Blanks, a sign or a decimal separator, alone or together: the pupil has begun a number
// and not yet typed a digit.
bool zahlanfang(const QString& text) {
  const QString rest = text.trimmed();
  int i = 0;
  if (i < rest.size() && (rest[i] == QLatin1Char('-') || rest[i] == QLatin1Char('+'))) ++i;
  if (i < rest.size() && rest[i] == dezimaltrenner()) ++i;
  return i == rest.size();
}

// The direction of (x, y) seen from the centre (cx, cy), rows counted upwards; straight
// down for the centre itself.
double richtung(int x, int y, int cx, int cy) {
  if (x != cx) {
    const double phi = std::atan(double(cy - y) / double(x - cx));
    return x < cx ? phi + std::numbers::pi : phi;
  }
  return y < cy ? std::numbers::pi / 2 : 3 * std::numbers::pi / 2;
}

double abstand(int x, int y, int cx, int cy) {
  const int64_t u = int64_t(x) - cx, v = int64_t(y) - cy;
  return std::sqrt(double(u * u + v * v));
}

// Whole turns come off first, so that 360 and 0 (and -10 and 350) give the very same
// pixels and not ones that differ in the last bit of a cosine. The rest lies between -180
// and 180, so the scale's own angles at 0 (-170 to 0) stay as they are and a point that
// lies exactly halfway between two pixels still goes to the even one.
double bogen(double grad) {
  double rest = std::remainder(grad, 360.0);
  if (rest == -180) rest = 180;
  return rest * 2 * std::numbers::pi / 360;
}

}  // namespace

int Geodreieck::dx(int x, int y, double w) const {
  return drehe(x, y, w).x();
}

int Geodreieck::dy(int x, int y, double w) const {
  return drehe(x, y, w).y();
}

// Column and row at once: the set square turns every point in both, and the distance
// and the direction need working out only once for the two.
QPoint Geodreieck::drehe(int x, int y, double w) const {
  const double r = abstand(x, y, zentrumx, zentrumy);
  const double psi = richtung(x, y, zentrumx, zentrumy) + bogen(w);
  return QPoint(int(runden(zentrumx + r * std::cos(psi))),
                int(runden(zentrumy - r * std::sin(psi))));
}

void Geodreieck::line(int x1, int y1, int x2, int y2) {
  Image2->canvas().line(x1, y1, x2, y2);
}

void Geodreieck::strecke(int x1, int y1, int x2, int y2, double w) {
  const QPoint von = drehe(x1, y1, w);
  const QPoint bis = drehe(x2, y2, w);
  line(von.x(), von.y(), bis.x(), bis.y());
}

// Nothing in the picture is blue, so all of it becomes white.
void Geodreieck::geoclear() {
  Canvas& c = Image2->canvas();
  c.setBrushColor(colours::white);
  c.floodFill(0, 0, colours::blue);
}

// Text is written only at angle 0; there the black pixels of the number band are taken
// up, and every other angle sets them turned, so that the numbers turn with the square.
void Geodreieck::geodreieck() {
  // A text that is no number stops here, before anything has changed.
  winkel = winkelAusText();
  zentrumx = 300;
  zentrumy = 300;
  geoclear();
  strecke(20, 300, 580, 300, winkel);
  if (!shape3gedrueckt) griffsetzen();
  Canvas& c = Image2->canvas();
  if (winkel != 0)
    for (int i = 0; i <= letzterpixel; ++i) {
      const QPoint& p = ziffernpixel[size_t(i)];
      const QPoint bild = drehe(p.x(), p.y(), winkel);
      c.setPixel(bild.x(), bild.y(), colours::black);
    }
  // The scale: centimetres of 30 pixels from -7 to 7, millimetres of 3.
  for (int n = -7; n <= 7; ++n) {
    const int x = 300 + 30 * n;
    if (winkel == 0 && n != 0) c.textOut(n < 0 ? x - 6 : x - 3, 309, QString::number(n));
    strecke(x, 300, x, 310, winkel);
    if (n != 7)
      for (int i = 1; i <= 9; ++i) strecke(x + 3 * i, 300, x + 3 * i, 305, winkel);
  }
  strecke(20, 300, 300, 580, winkel);
  strecke(300, 580, 580, 300, winkel);
  // The degree scale, 180 to 190 pixels from the centre, clockwise from the right.
  for (int k = 1; k <= 17; ++k) strecke(480, 300, 490, 300, winkel - 10 * k);
  for (int k = 10; k <= 170; ++k) strecke(480, 300, 485, 300, winkel - k);
  strecke(300, 300, 300, 580, winkel);
  for (int i = 8; i <= 50; ++i) {
    const int y = 300 + 3 * i;
    strecke(205, y, 215, y, winkel);
    strecke(385, y, 395, y, winkel);
  }
  for (int i = 2; i <= 10; ++i) {
    const int y = 300 + 15 * i;
    strecke(220, y, 380, y, winkel);
  }
  if (winkel == 0) {
    // At most 561 pixels; once the list is full each further one takes the last place.
    letzterpixel = -1;
    for (int x = 0; x <= 600; ++x)
      for (int y = 311; y <= 319; ++y)
        if (c.pixel(x, y) == colours::black) {
          if (letzterpixel != 560) ++letzterpixel;
          ziffernpixel[size_t(letzterpixel)] = QPoint(x, y);
        }
  }
}

// While the handle is held the read-outs follow the pointer instead.
void Geodreieck::griffsetzen() {
  const QPoint ende = drehe(580, 300, winkel);
  shape3->move(ende.x() + Image2->x() - 7, ende.y() + Image2->y() - 7);
  anzeigen(ende.x() - 300, 300 - ende.y(), winkel);
}

void Geodreieck::anzeigen(int rechts, int oben, double g) {
  Edit2->setText(intToText(rechts));
  Edit3->setText(intToText(oben));
  Edit4->setText(festformat(g, 4, 2));
}

double Geodreieck::winkelAusText() const {
  const QString text = Edit1->text();
  return zahlanfang(text) ? winkel : textToFloat(text);
}

// The centre of the set square under the pointer; the picture itself stays as it is.
void Geodreieck::geoverschieben(int x, int y) {
  Image2->move(x - 300, y - 300);
}

void Geodreieck::Button1Click() {
  if (sichtbar(Image2)) {
    Image2->hide();
    shape3->hide();
    zeichnen();
    return;
  }
  punktmodus = false;
  if (schonGemeldet()) return;
  geodreieck();
  Image2->show();
  shape3->show();
}

// The set square follows the angle while the pupil types. A text that is no number yet
// ("", "-", "+", a lone comma, or anything else the pupil is still typing) waits: a box
// now would take the keys that follow. It is judged once the pupil has finished.
void Geodreieck::Edit1Change() {
  gemeldeterText = QString();
  if (!istZahl(Edit1->text())) return;
  geodreieck();
}

// The pupil has finished typing (left the field or pressed Return): an empty field
// stands for 0, the start of a number ("-", ",") waits silently for the rest, and a text
// that is no number shows its error box, once.
void Geodreieck::Edit1Exit() {
  const QString text = Edit1->text();
  if (text.trimmed().isEmpty()) {
    Edit1->setText(QStringLiteral("0"));
    return;
  }
  if (zahlanfang(text) || istZahl(text) || schonGemeldet()) return;
  gemeldeterText = text;
  geodreieck();
}

bool Geodreieck::schonGemeldet() const {
  return !gemeldeterText.isNull() && Edit1->text() == gemeldeterText;
}

// The angle always comes from the text, never from the spinner's own position.
void Geodreieck::UpDown1Click(UpDown::Arrow arrow) {
  if (schonGemeldet()) return;
  int64_t v = abschneiden(winkelAusText() / 10);
  // Far beyond any angle ten times the number would not fit in a whole number.
  if (v > std::numeric_limits<int64_t>::max() / 10 || v < std::numeric_limits<int64_t>::min() / 10)
    throw FloatError::invalidOperation();
  v *= 10;
  if (arrow == UpDown::Arrow::Up && v < 360)
    v += UpDown1->increment();
  else if (arrow == UpDown::Arrow::Down && v > 0)
    v -= 10;
  if (v < 0) v = 0;
  Edit1->setText(intToText(v));
  geodreieck();
}

void Geodreieck::shape3MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  shape3gedrueckt = true;
}

// The set square turns towards the pointer in the right half, away from it in the left.
// Straight above or below the centre the ratio has no value: the pointer's side gives 90
// or -90; on the centre itself there is no direction and nothing turns.
void Geodreieck::shape3MouseMove(Qt::KeyboardModifiers, int x, int y) {
  if (!shape3gedrueckt) return;
  const int a = (Image2->y() + 300) - (shape3->y() + y);
  const int b = (shape3->x() + x) - (Image2->x() + 300);
  double g = 0;
  if (b != 0)
    g = std::atan(double(a) / double(b)) * 180 / std::numbers::pi;
  else if (a != 0)
    g = a > 0 ? 90 : -90;
  else
    return;
  Edit1->setText(intToText(runden(g)));
  anzeigen(b, a, g);
  geodreieck();
}

void Geodreieck::shape3MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  shape3gedrueckt = false;
}

// No menu: while the handle is held the field takes the angle as the square has it.
void Geodreieck::shape3ContextPopup() {
  if (shape3gedrueckt) Edit1->setText(floatToText(winkel));
}
