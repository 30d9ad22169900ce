#include "geometry/Unit10.h"

#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/rechnen.h"
#include "common/zufall.h"
#include "platform/accessible.h"
#include "platform/colours.h"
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
  geodreieckNullen();
  zirkelNullen();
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
  geodreieckEinrichten(this);
  zirkelEinrichten(this);

  setCaption(QStringLiteral("Geometrie"));
  setColor(colours::white);
  setOuterBounds(175, 116, 1025, 743);
  setPosition(Position::Designed);
  setMaximized(true);
  Panel1->alignBottom();

  FormCreate();

  nameAfter(Image1, {"Zeichnung"});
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

void TForm10::geodreieckVerbergen() {
  Image2->hide();
}

void TForm10::kreis(int x1, int y1, int x2, int y2) {
  Image1->canvas().ellipse(x1, y1, x2, y2);
}
