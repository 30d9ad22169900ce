#include "geometry/Unit10.h"

#include <QApplication>
#include <QResizeEvent>
#include <cmath>

#include "common/rechnen.h"
#include "common/zufall.h"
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

// The character at a position counted from 1; none past the end.
QChar zeichen(const QString& text, int stelle) {
  return stelle <= text.size() ? text.at(stelle - 1) : QChar();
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

  setCaption(QStringLiteral("Geometrie"));
  setColor(colours::white);
  // The panel keeps the face colour of dialogs on the white window.
  QPalette panelfarben = Panel1->palette();
  panelfarben.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
  Panel1->setPalette(panelfarben);
  setOuterBounds(175, 116, 1025, 743);
  setPosition(Position::Designed);
  setMaximized(true);
  Panel1->alignBottom();

  FormCreate();
}

// The drawing fills the window above the panel, also when the window is maximised.
void TForm10::resizeEvent(QResizeEvent* event) {
  Form::resizeEvent(event);
  Image1->setGeometry(0, 0, width(), Panel1->y());
}

bool TForm10::spiegelmodus() const {
  return zeichen(caption(), 13) == QLatin1Char('S');
}

bool TForm10::drehmodus() const {
  return zeichen(caption(), 13) == QLatin1Char('D');
}

bool TForm10::mittelsenkrechtemodus() const {
  return zeichen(caption(), 13) == QLatin1Char('K') && zeichen(caption(), 30) == QLatin1Char('M');
}

bool TForm10::winkelhalbierendemodus() const {
  return zeichen(caption(), 13) == QLatin1Char('K') && zeichen(caption(), 30) == QLatin1Char('W');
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

void TForm10::Button2Click() {}

void TForm10::Button6Click() {}

void TForm10::Button7Click() {}

void TForm10::Button8Click() {}

void TForm10::button3Click() {}

void TForm10::aufgabestellen() {}

void TForm10::zeichnen() {}

void TForm10::spiegeln(int& x, int& y, QPoint punkt) const {
  x = punkt.x();
  y = punkt.y();
}

void TForm10::Button4Click() {}

void TForm10::mittelsenkrechte(QPointF, QPointF) {}

int TForm10::pixel(double c) const {
  return int(abschneiden(einheit * c + nullpunkt));
}

QPoint TForm10::pixelpunkt(QPointF p) const {
  return QPoint(int(runden(einheit * p.x() + nullpunkt)), int(runden(einheit * p.y() + nullpunkt)));
}

void TForm10::weissmachen() {}

void TForm10::aufgabezeigen() {}

// ---------------------------------------------------------------------------------------
// Set square and compass.

void TForm10::griffsetzen() {}

void TForm10::geoverschieben(int, int) {}

void TForm10::zirkelverschieben(int, int) {}
