#include "geometry/Unit10.h"

#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "common/festformat.h"
#include "common/rechnen.h"
#include "common/systemformat.h"
#include "common/zufall.h"
#include "platform/accessible.h"
#include "platform/colours.h"
#include "platform/errors.h"
#include "platform/fonts.h"

TForm10* Form10 = nullptr;

int nullpunkt = 200;
int einheit = 10;
bool punktmodus = false;
std::array<QPoint, 3> punkte{};
std::array<QPoint, 2> linienpunkte{};
int punktnr = 0;
int liniennr = 0;
int linienpunktzahl = 0;
std::array<QPoint, 3> bildpunkte{};
std::array<QPointF, 3> figur{};

bool geoschieben = false;
bool zirkelschieben = false;
int stiftx = 0;
int stifty = 0;
std::array<QPoint, 561> ziffernpixel{};

void geometrieNullen() {
  nullpunkt = 200;
  einheit = 10;
  punktmodus = false;
  punkte = {};
  linienpunkte = {};
  punktnr = 0;
  liniennr = 0;
  linienpunktzahl = 0;
  bildpunkte = {};
  figur = {};
  geoschieben = false;
  zirkelschieben = false;
  stiftx = 0;
  stifty = 0;
  ziffernpixel = {};
}

namespace {

// Shown by the program's own wish, whether or not the window is on the screen.
bool sichtbar(const QWidget* control) {
  return !control->isHidden();
}

}  // namespace

TForm10::TForm10(QWidget* parent) : Form(parent) {
  setObjectName(QStringLiteral("Form10"));
  // A run starts with the unit's first values; there is one window per run.
  geometrieNullen();

  // Created from the bottom up: the drawing, the set square, the compass, the handles.
  Image1 = new Image(this, QStringLiteral("Image1"), {0, 0, 1017, 627});
  Image1->setMouseInput(false);
  Image2 = new Image(this, QStringLiteral("Image2"), {8, 8, 600, 600});
  Image2->setTransparent(true);
  Image2->setMouseInput(false);
  Image2->hide();
  Image3 = new Image(this, QStringLiteral("Image3"), {16, 16, 600, 600});
  Image3->setTransparent(true);
  Image3->setMouseInput(false);
  Image3->hide();
  Shape1 = new Shape(this, QStringLiteral("Shape1"), {240, 166, 17, 14});
  Shape1->setPenColor(colours::blue);
  Shape1->setBrushClear(true);
  Shape1->hide();
  Shape2 = new Shape(this, QStringLiteral("Shape2"), {168, 72, 17, 17});
  Shape2->setPenColor(colours::red);
  Shape2->setBrushColor(colours::white);
  Shape2->hide();
  shape3 = new Shape(this, QStringLiteral("shape3"), {352, 96, 17, 17});
  shape3->setPenColor(colours::lime);
  shape3->setBrushColor(colours::white);
  shape3->hide();

  Panel1 = new Panel(this, QStringLiteral("Panel1"), {0, 627, 1017, 89});
  button3 = new Button(Panel1, QStringLiteral("button3"), {889, 6, 113, 34},
                       QStringLiteral("&Neue Aufgabe"));
  Button2 = new Button(Panel1, QStringLiteral("Button2"), {161, 9, 113, 32},
                       QStringLiteral("Punkte &zeichnen"));
  HelpBtn = new BitBtn(Panel1, QStringLiteral("HelpBtn"), {833, 54, 77, 30}, BitBtn::Kind::Help);
  HelpBtn->setCaption(QStringLiteral("Hilfe"));
  CancelBtn =
      new BitBtn(Panel1, QStringLiteral("CancelBtn"), {917, 54, 85, 30}, BitBtn::Kind::Cancel);
  CancelBtn->setCaption(QStringLiteral("&Abbruch"));
  CancelBtn->setFont(platformFont(QStringLiteral("System"), 13, true));
  QPalette schwarz = CancelBtn->palette();
  schwarz.setColor(QPalette::ButtonText, colours::black);
  CancelBtn->setPalette(schwarz);
  // The blanks keep the caption clear of the angle field and spinner on the button.
  Button1 = new Button(Panel1, QStringLiteral("Button1"), {9, 9, 144, 32},
                       QStringLiteral("&Geodreieck") + QString(18, QLatin1Char(' ')));
  Button4 =
      new Button(Panel1, QStringLiteral("Button4"), {705, 53, 113, 31}, QStringLiteral("&Prüfen"));
  Button6 = new Button(Panel1, QStringLiteral("Button6"), {281, 9, 113, 32},
                       QStringLiteral(" 3 Punkte &Dreieck"));
  UpDown1 = new UpDown(Panel1, QStringLiteral("UpDown1"), {134, 13, 16, 24});
  UpDown1->setRange(0, 360);
  UpDown1->setIncrement(10);
  UpDown1->setPosition(0);
  UpDown1->setWrap(false);
  Edit1 = new Edit(Panel1, QStringLiteral("Edit1"), {88, 14, 36, 21});
  Edit1->setText(QStringLiteral("0"));
  Button5 =
      new Button(Panel1, QStringLiteral("Button5"), {9, 49, 88, 32}, QStringLiteral("&Zirkel"));
  Button7 = new Button(Panel1, QStringLiteral("Button7"), {401, 9, 113, 32},
                       QStringLiteral("2 Punkte &Linie"));
  Button8 = new Button(Panel1, QStringLiteral("Button8"), {765, 7, 113, 34},
                       QStringLiteral("Bildschirm löschen"));
  Edit2 = new Edit(Panel1, QStringLiteral("Edit2"), {200, 56, 121, 21});
  Edit2->setText(QStringLiteral("Edit2"));
  Edit3 = new Edit(Panel1, QStringLiteral("Edit3"), {368, 56, 121, 21});
  Edit3->setText(QStringLiteral("Edit3"));
  Edit4 = new Edit(Panel1, QStringLiteral("Edit4"), {520, 56, 121, 21});
  Edit4->setText(QStringLiteral("Edit4"));
  // In the free part of the upper row, between the tools and "Bildschirm löschen".
  Label1 = new Label(Panel1, QStringLiteral("Label1"), {530, 17, 0, 13});

  connectGuarded(this, &Form::mouseDown, this, &TForm10::FormMouseDown);
  connectGuarded(this, &Form::mouseMove, this, &TForm10::FormMouseMove);
  connectGuarded(this, &Form::mouseUp, this, &TForm10::FormMouseUp);
  connectGuarded(button3, &QPushButton::clicked, this, &TForm10::button3Click);
  connectGuarded(Button2, &QPushButton::clicked, this, &TForm10::Button2Click);
  connectGuarded(Button4, &QPushButton::clicked, this, &TForm10::Button4Click);
  connectGuarded(Button6, &QPushButton::clicked, this, &TForm10::Button6Click);
  connectGuarded(Button7, &QPushButton::clicked, this, &TForm10::Button7Click);
  connectGuarded(Button8, &QPushButton::clicked, this, &TForm10::Button8Click);
  instrumenteVerbinden();

  setCaption(QStringLiteral("Geometrie"));
  setColor(colours::white);
  setOuterBounds(175, 116, 1025, 743);
  setPosition(Position::Designed);
  setMaximized(true);
  Panel1->alignBottom();

  FormCreate();

  // What a screen reader speaks for the drawing, the instruments and their fields.
  // The blanks that keep Button1's caption clear of the angle field are not read out.
  nameAfter(Button1, {"Geodreieck"});
  nameAfter(Image1, {"Zeichnung"});
  nameAfter(Image2, {"Geodreieck"});
  nameAfter(Image3, {"Zirkel"});
  nameAfter(Shape1, {"Zirkel, Bleistiftgriff"});
  nameAfter(Shape2, {"Zirkel, Gelenkgriff"});
  nameAfter(shape3, {"Geodreieck, Drehgriff"});
  nameAfter(Edit1, {"Geodreieck, Winkel in Grad"});
  nameAfter(UpDown1, {"Geodreieck, Winkel"});
  nameAfter(Edit2, {"Drehgriff, waagerecht"});
  nameAfter(Edit3, {"Drehgriff, senkrecht"});
  nameAfter(Edit4, {"Drehgriff, Winkel in Grad"});
}

// The drawing fills the window above the panel, also when the window is maximised.
void TForm10::resizeEvent(QResizeEvent* event) {
  Form::resizeEvent(event);
  Image1->setGeometry(0, 0, width(), Panel1->y());
}

bool TForm10::spiegelmodus() const {
  return captionChar(13) == QLatin1Char('S');
}

bool TForm10::drehmodus() const {
  return captionChar(13) == QLatin1Char('D');
}

bool TForm10::mittelsenkrechtemodus() const {
  return captionChar(13) == QLatin1Char('K') && captionChar(30) == QLatin1Char('M');
}

bool TForm10::winkelhalbierendemodus() const {
  return captionChar(13) == QLatin1Char('K') && captionChar(30) == QLatin1Char('W');
}

void TForm10::oeffnen(const QString& text) {
  setCaption(text);
  Image2->hide();
  Image3->hide();
  Edit1->setText(QStringLiteral("0"));
  aufgabezeigen();
  showModal();
}

void TForm10::FormCreate() {
  shape1gedrueckt = false;
  shape3gedrueckt = false;
  punktmodus = false;
}

// Any button places a point in points mode; otherwise a press takes up the instruments
// that are shown, so that one drag moves them together.
void TForm10::FormMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
  if (punktmodus) {
    punktnr += 1;
    liniennr += 1;
    if (punktnr == 4) punktnr = 1;
    Canvas& c = Image1->canvas();
    c.textOut(x - 3, y - 9, QStringLiteral("x"));
    punkte[punktnr - 1] = QPoint(x, y);
    if (liniennr == 3) liniennr = 1;
    linienpunkte[liniennr - 1] = QPoint(x, y);
    if (linienpunktzahl < 2) linienpunktzahl += 1;
    punktmodus = false;
    Image2->hide();
    zeichnen();
    return;
  }
  if (sichtbar(Image2)) geoschieben = true;
  if (sichtbar(Image3)) zirkelschieben = true;
}

void TForm10::FormMouseMove(Qt::KeyboardModifiers, int x, int y) {
  if (sichtbar(Image2)) griffsetzen();
  if (geoschieben) {
    geoverschieben(x, y);
    zeichnen();
  }
  if (zirkelschieben) zirkelverschieben(x, y);
}

void TForm10::FormMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  if (sichtbar(Image2)) geoschieben = false;
  if (sichtbar(Image3)) zirkelschieben = false;
}

void TForm10::Button2Click() {
  punktmodus = !punktmodus;
}

// With fewer than three points since the last new task only the figure is drawn.
void TForm10::Button6Click() {
  zeichnen();
  if (punkte[2].x() != 0) dreieck(punkte);
}

// Until two points have been placed an empty slot would send the line to the corner of
// the drawing, so nothing is drawn then.
void TForm10::Button7Click() {
  if (linienpunktzahl < 2) return;
  Image1->canvas().line(linienpunkte[0].x(), linienpunkte[0].y(), linienpunkte[1].x(),
                        linienpunkte[1].y());
}

void TForm10::Button8Click() {
  weissmachen();
}

void TForm10::button3Click() {
  figur = {};
  punkte = {};
  weissmachen();
  punktnr = 0;
  aufgabestellen();
  zeichnen();
}

void TForm10::aufgabestellen() {
  zufallsstart();
  const bool spiegelung = spiegelmodus();
  for (QPointF& punkt : figur) {
    for (qreal* koordinate : {&punkt.rx(), &punkt.ry()}) {
      if (spiegelung) {
        *koordinate = 25 - zufall(40);
      } else {
        *koordinate = 30 - zufall(20);
        drehpunktx = 250 + zufall(100);
        drehpunkty = 250 + zufall(100);
        drehwinkel = zufall(180);
      }
    }
  }
  achsex1 = 150 + zufall(200);
  achsey1 = 25 + zufall(25);
  // Never a vertical axis.
  do {
    achsex2 = 150 + zufall(200);
    achsey2 = 500 - zufall(50);
  } while (achsex2 == achsex1 || std::abs(achsey2 - achsey1) <= 100);
}

// Drawn over what the drawing holds, so the pupil's lines stay.
void TForm10::zeichnen() {
  Canvas& c = Image1->canvas();
  const QPoint p1(pixel(figur[0].x()), pixel(figur[0].y()));
  const QPoint p2(pixel(figur[1].x()), pixel(figur[1].y()));
  const QPoint p3(pixel(figur[2].x()), pixel(figur[2].y()));
  if (spiegelmodus() || drehmodus()) {
    c.setBrushClear(true);
    c.polygon({p1, p2, p3});
    if (spiegelmodus()) {
      c.line(achsex1, achsey1, achsex2, achsey2);
      // The marks lie on the window over the drawing, not in it.
      for (const QPoint& punkt : punkte)
        if (punkt.x() != 0) canvas().textOut(punkt.x() - 3, punkt.y() - 9, QStringLiteral("x"));
    } else {
      c.textOut(drehpunktx, drehpunkty, QStringLiteral("x"));
    }
  } else if (mittelsenkrechtemodus()) {
    c.setBrushClear(true);
    c.line(p1.x(), p1.y(), p2.x(), p2.y());
  } else if (winkelhalbierendemodus()) {
    c.setBrushClear(true);
    c.line(p1.x(), p1.y(), p2.x(), p2.y());
    c.line(p1.x(), p1.y(), p3.x(), p3.y());
  }
  aufgabezeigen();
}

void TForm10::spiegeln(int& x, int& y, QPoint punkt) const {
  const double u = achsex2 - achsex1;
  const double w = achsey2 - achsey1;
  const double l = std::sqrt(u * u + w * w);
  // Before the first task the axis is a single point and mirrors nothing.
  if (l == 0) {
    x = punkt.x();
    y = punkt.y();
    return;
  }
  const double t = double(punkt.x() - achsex1) * w - double(punkt.y() - achsey1) * u;
  const double k = (-1 / l) * t * 2;
  x = int(runden(k / l * w + punkt.x()));
  y = int(runden(k / l * (-u) + punkt.y()));
}

void TForm10::Button4Click() {
  Canvas& c = Image1->canvas();
  if (mittelsenkrechtemodus()) {
    c.setPenColor(colours::red);
    mittelsenkrechte(figur[0], figur[1]);
    c.setPenColor(colours::black);
  }
  if (spiegelmodus()) {
    for (size_t i = 0; i < figur.size(); ++i)
      spiegeln(bildpunkte[i].rx(), bildpunkte[i].ry(),
               QPoint(pixel(figur[i].x()), pixel(figur[i].y())));
    if (punkte[2].x() != 0) {
      c.setPenColor(colours::red);
      dreieck(bildpunkte);
    }
    c.setPenColor(colours::black);
  } else if (drehmodus()) {
    drehungpruefen();
  } else if (winkelhalbierendemodus()) {
    winkelhalbierende();
  }
}

void TForm10::mittelsenkrechte(QPointF p, QPointF q) {
  const QPointF m(0.5 * p.x() + 0.5 * q.x(), 0.5 * p.y() + 0.5 * q.y());
  const QPointF v(p.y() - q.y(), q.x() - p.x());
  const QPoint von = pixelpunkt(m - v);
  const QPoint bis = pixelpunkt(m + v);
  Image1->canvas().line(von.x(), von.y(), bis.x(), bis.y());
}

// The image triangle turned about the centre by the task's angle, counter-clockwise on
// the screen like the set square, shown as the reflection's image is: once the pupil
// has marked three points. The centre is where its mark shows, taken the way a pupil's
// mark stands for the point it was placed at.
void TForm10::drehungpruefen() {
  if (punkte[2].x() == 0) return;
  const QPoint zentrum = drehzentrum();
  std::array<QPoint, 3> bild;
  for (size_t i = 0; i < figur.size(); ++i)
    bild[i] = gedreht(QPoint(pixel(figur[i].x()), pixel(figur[i].y())), zentrum, drehwinkel);
  Canvas& c = Image1->canvas();
  c.setPenColor(colours::red);
  dreieck(bild);
  c.setPenColor(colours::black);
}

// The bisector of the angle at P1, from P1 as long as the longer arm. An arm of length 0
// makes no angle; a straight angle is halved by the perpendicular, turned a right angle
// counter-clockwise from the arm to P2.
void TForm10::winkelhalbierende() {
  const QPointF scheitel = figur[0];
  const QPointF arm1 = figur[1] - scheitel;
  const QPointF arm2 = figur[2] - scheitel;
  const double laenge1 = std::hypot(arm1.x(), arm1.y());
  const double laenge2 = std::hypot(arm2.x(), arm2.y());
  if (laenge1 == 0 || laenge2 == 0) return;
  QPointF richtung = arm1 / laenge1 + arm2 / laenge2;
  double laenge = std::hypot(richtung.x(), richtung.y());
  if (laenge < 1e-9) {
    richtung = QPointF(arm1.y(), -arm1.x()) / laenge1;
    laenge = 1;
  }
  const QPointF ende = scheitel + richtung * (std::max(laenge1, laenge2) / laenge);
  const QPoint von = pixelpunkt(scheitel);
  const QPoint bis = pixelpunkt(ende);
  Canvas& c = Image1->canvas();
  c.setPenColor(colours::red);
  c.line(von.x(), von.y(), bis.x(), bis.y());
  c.setPenColor(colours::black);
}

int TForm10::pixel(double c) const {
  return int(abschneiden(einheit * c + nullpunkt));
}

QPoint TForm10::pixelpunkt(QPointF p) const {
  return QPoint(int(runden(einheit * p.x() + nullpunkt)), int(runden(einheit * p.y() + nullpunkt)));
}

QPoint TForm10::drehzentrum() const {
  return QPoint(drehpunktx + 3, drehpunkty + 9);
}

// Turned counter-clockwise on the screen (rows count downwards), rounded half to even.
QPoint TForm10::gedreht(QPoint punkt, QPoint zentrum, double grad) {
  const double bogen = grad * 2 * std::numbers::pi / 360;
  const double rechts = punkt.x() - zentrum.x();
  const double hoch = zentrum.y() - punkt.y();
  const double x = zentrum.x() + rechts * std::cos(bogen) - hoch * std::sin(bogen);
  const double y = zentrum.y() - (rechts * std::sin(bogen) + hoch * std::cos(bogen));
  return QPoint(int(runden(x)), int(runden(y)));
}

void TForm10::dreieck(const std::array<QPoint, 3>& ecken) {
  Canvas& c = Image1->canvas();
  for (size_t i = 0; i < ecken.size(); ++i) {
    const QPoint& von = ecken[i];
    const QPoint& bis = ecken[(i + 1) % ecken.size()];
    c.line(von.x(), von.y(), bis.x(), bis.y());
  }
}

// The whole drawing white; nothing on it is blue. The marks on the window go with it,
// as the drawing beneath them is painted anew.
void TForm10::weissmachen() {
  Canvas& c = Image1->canvas();
  c.setBrushColor(colours::white);
  c.floodFill(0, 0, colours::blue);
  repaintSurface();
}

// Without its angle a rotation task could not be solved.
void TForm10::aufgabezeigen() {
  Label1->setCaption(drehmodus() ? QStringLiteral("Drehwinkel: %1°").arg(drehwinkel) : QString());
}

// ---------------------------------------------------------------------------------------
// Set square and compass.

namespace {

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

void TForm10::instrumenteVerbinden() {
  connectGuarded(Button1, &QPushButton::clicked, this, &TForm10::Button1Click);
  connectGuarded(Edit1, &Edit::changed, this, &TForm10::Edit1Change);
  connectGuarded(UpDown1, &UpDown::clicked, this, &TForm10::UpDown1Click);
  connectGuarded(shape3, &MouseControl::mouseDown, this, &TForm10::shape3MouseDown);
  connectGuarded(shape3, &MouseControl::mouseMove, this, &TForm10::shape3MouseMove);
  connectGuarded(shape3, &MouseControl::mouseUp, this, &TForm10::shape3MouseUp);
  connectGuarded(shape3, &MouseControl::contextPopup, this, &TForm10::shape3ContextPopup);
  connectGuarded(Button5, &QPushButton::clicked, this, &TForm10::Button5Click);
  connectGuarded(Shape1, &MouseControl::mouseDown, this, &TForm10::Shape1MouseDown);
  connectGuarded(Shape1, &MouseControl::mouseMove, this, &TForm10::Shape1MouseMove);
  connectGuarded(Shape1, &MouseControl::mouseUp, this, &TForm10::Shape1MouseUp);
  connectGuarded(Shape2, &MouseControl::mouseDown, this, &TForm10::Shape2MouseDown);
}

int TForm10::dx(int x, int y, double w) const {
  return drehe(x, y, w).x();
}

int TForm10::dy(int x, int y, double w) const {
  return drehe(x, y, w).y();
}

// Column and row at once: the set square turns every point in both, and the distance
// and the direction need working out only once for the two.
QPoint TForm10::drehe(int x, int y, double w) const {
  const double r = abstand(x, y, zentrumx, zentrumy);
  const double psi = richtung(x, y, zentrumx, zentrumy) + bogen(w);
  return QPoint(int(runden(zentrumx + r * std::cos(psi))),
                int(runden(zentrumy - r * std::sin(psi))));
}

void TForm10::line(int x1, int y1, int x2, int y2) {
  Image2->canvas().line(x1, y1, x2, y2);
}

void TForm10::strecke(int x1, int y1, int x2, int y2, double w) {
  const QPoint von = drehe(x1, y1, w);
  const QPoint bis = drehe(x2, y2, w);
  line(von.x(), von.y(), bis.x(), bis.y());
}

// Nothing in the picture is blue, so all of it becomes white.
void TForm10::geoclear() {
  Canvas& c = Image2->canvas();
  c.setBrushColor(colours::white);
  c.floodFill(0, 0, colours::blue);
}

// Text is written only at angle 0; there the black pixels of the number band are taken
// up, and every other angle sets them turned, so that the numbers turn with the square.
void TForm10::geodreieck() {
  // A text that is no number stops here, before anything has changed.
  winkel = textToFloat(Edit1->text());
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

void TForm10::griffsetzen() {
  const QPoint ende = drehe(580, 300, winkel);
  shape3->move(ende.x() + Image2->x() - 7, ende.y() + Image2->y() - 7);
}

// The centre of the set square under the pointer; the picture itself stays as it is.
void TForm10::geoverschieben(int x, int y) {
  Image2->move(x - 300, y - 300);
}

void TForm10::Button1Click() {
  if (sichtbar(Image2)) {
    Image2->hide();
    shape3->hide();
    zeichnen();
    return;
  }
  punktmodus = false;
  geodreieck();
  Image2->show();
  shape3->show();
}

// An emptied field stands for 0. The 0 is selected, so that what the pupil types next
// takes its place instead of following it ("0-30").
void TForm10::Edit1Change() {
  if (Edit1->text().isEmpty()) {
    Edit1->setText(QStringLiteral("0"));
    Edit1->selectAll();
  }
  geodreieck();
}

// The angle always comes from the text, never from the spinner's own position.
void TForm10::UpDown1Click(UpDown::Arrow arrow) {
  int64_t v = abschneiden(textToFloat(Edit1->text()) / 10);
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

void TForm10::shape3MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  shape3gedrueckt = true;
}

// The set square turns towards the pointer in the right half, away from it in the left.
// Straight above or below the centre the ratio has no value: the pointer's side gives 90
// or -90; on the centre itself there is no direction and nothing turns.
void TForm10::shape3MouseMove(Qt::KeyboardModifiers, int x, int y) {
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
  Edit2->setText(intToText(b));
  Edit3->setText(intToText(y - shape3->y() - Image2->y() + 292));
  Edit4->setText(festformat(g, 4, 2));
  geodreieck();
}

void TForm10::shape3MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  shape3gedrueckt = false;
}

// No menu: while the handle is held the field takes the angle as the square has it.
void TForm10::shape3ContextPopup() {
  if (shape3gedrueckt) Edit1->setText(floatToText(winkel));
}

double TForm10::xtr(int c) {
  return (c - 200) / 40.0;
}

QPoint TForm10::zirkelpunkt(double x, double y) {
  return QPoint(int(runden(40 * x + 200)), int(runden(200 - 40 * y)));
}

// Both legs 5 units long: the knee lies h from the middle of the tips, on the left seen
// from the needle. Opened wider than 10 units the legs give way and grow instead.
void TForm10::zzeichnen(double p1, double p2, double p3, double p4) {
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

void TForm10::Button5Click() {
  Canvas& c = Image3->canvas();
  if (sichtbar(Image3)) {
    c.floodFill(0, 0, colours::blue);
    Image3->hide();
    Shape1->hide();
    Shape2->hide();
    return;
  }
  Image2->hide();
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

void TForm10::Shape1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  shape1gedrueckt = true;
}

// The handle's centre follows the pointer; the old compass is wiped out in white before
// the new one is drawn.
void TForm10::Shape1MouseMove(Qt::KeyboardModifiers, int x, int y) {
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

void TForm10::Shape1MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  shape1gedrueckt = false;
}

// The circle about the needle through the pencil, with the drawing's present pen and
// brush: filled white after a clear, an outline after any figure drawing.
void TForm10::Shape2MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  const int cx = 80 + Image3->x();
  const int cy = 240 + Image3->y();
  const int r = int(runden(abstand(stiftx, stifty, 80, 240)));
  Image1->canvas().ellipse(cx - r, cy - r, cx + r, cy + r);
}

// The needle one pixel above the pointer; both handles keep their places on the compass.
void TForm10::zirkelverschieben(int x, int y) {
  const QPoint weg = QPoint(x - 80, y - 241) - Image3->pos();
  Image3->move(Image3->pos() + weg);
  Shape1->move(Shape1->pos() + weg);
  Shape2->move(Shape2->pos() + weg);
}
