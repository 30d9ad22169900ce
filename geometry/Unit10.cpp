#include "geometry/Unit10.h"

#include <QStringList>

#include <QFontMetrics>
#include <QHash>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QShortcut>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/programmzustand.h"
#include "common/rechnen.h"
#include "common/systemformat.h"
#include "common/urteil.h"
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

// The kinds of the window's own drawing in the Verlauf: a figure and a solution for each
// mode.
int figurart(TForm10::Modus modus) {
  return 1 + int(modus);
}
int loesungsart(TForm10::Modus modus) {
  return 20 + int(modus);
}

// The pixels a text sets, as a rectangle from the corner of its text, measured once for
// each font and text, so that marks and names sit where they should in whatever font the
// system gives. Null for a text that sets no pixel.
QRect tintenrahmen(const QFont& schrift, const QString& text) {
  static QHash<QString, QRect> gemessen;
  const QString schluessel = schrift.key() + QLatin1Char('|') + text;
  const auto bekannt = gemessen.constFind(schluessel);
  if (bekannt != gemessen.constEnd()) return *bekannt;
  // Written with room around it, for glyphs that reach beyond their box.
  const QFontMetrics masse(schrift);
  const int rand = masse.height();
  QImage bild(masse.horizontalAdvance(text) + 2 * rand, 3 * rand, QImage::Format_RGB32);
  bild.fill(Qt::white);
  Canvas c(&bild);
  c.setFont(schrift);
  c.setBrushClear(true);
  c.textOut(rand, rand, text);
  QRect rahmen;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x)
      if (bild.pixel(x, y) != 0xffffffffu) rahmen |= QRect(x - rand, y - rand, 1, 1);
  gemessen.insert(schluessel, rahmen);
  return rahmen;
}

// Where the crossing of an "x" lies from the corner of its text: the middle of the pixels
// the font sets for it.
QPointF kreuzung(const QFont& schrift) {
  const QRect r = tintenrahmen(schrift, QStringLiteral("x"));
  if (r.isNull()) {
    const QFontMetrics masse(schrift);
    return QPointF(masse.horizontalAdvance(QLatin1Char('x')) / 2.0, masse.height() / 2.0);
  }
  return QPointF((r.left() + r.right()) / 2.0, (r.top() + r.bottom()) / 2.0);
}

// The font the drawing writes in, without making the drawing's bitmap before its time.
const QFont& zeichenschrift() {
  static const QFont schrift = [] {
    QImage bild(1, 1, QImage::Format_RGB32);
    return Canvas(&bild).font();
  }();
  return schrift;
}

// The corner of an "x" that has its crossing on the point, as near as whole pixels allow.
QPoint markenecke(const Canvas& c, QPoint punkt) {
  const QPointF k = kreuzung(c.font());
  return punkt - QPoint(int(runden(k.x())), int(runden(k.y())));
}

void marke(Canvas& c, QPoint ecke) {
  c.textOut(ecke.x(), ecke.y(), QStringLiteral("x"));
}

void dreieck(Canvas& c, const std::array<QPoint, 3>& ecken) {
  for (size_t i = 0; i < ecken.size(); ++i) {
    const QPoint& von = ecken[i];
    const QPoint& bis = ecken[(i + 1) % ecken.size()];
    c.line(von.x(), von.y(), bis.x(), bis.y());
  }
}

double laenge(QPointF v) {
  return std::hypot(v.x(), v.y());
}

// The names of the vertices at the corners worked out for them, without a background.
void beschriften(Canvas& c, const std::array<QPoint, 3>& ecken,
                 const std::array<QString, 3>& namen) {
  const bool klar = c.brushClear();
  c.setBrushClear(true);
  for (size_t i = 0; i < ecken.size(); ++i) c.textOut(ecken[i].x(), ecken[i].y(), namen[i]);
  c.setBrushClear(klar);
}

const std::array<QString, 3> eckennamen = {QStringLiteral("A"), QStringLiteral("B"),
                                           QStringLiteral("C")};
const std::array<QString, 3> bildnamen = {QStringLiteral("A'"), QStringLiteral("B'"),
                                          QStringLiteral("C'")};

bool innen(QPointF p) {
  const int r = TForm10::zeichenrand;
  return p.x() >= r && p.y() >= r && p.x() <= TForm10::kleinstebreite - 1 - r &&
         p.y() <= TForm10::kleinstehoehe - 1 - r;
}

// The angle between two directions, in degrees from 0 to 180.
double winkelzwischen(QPointF u, QPointF v) {
  const double kreuz = u.x() * v.y() - u.y() * v.x();
  const double skalar = u.x() * v.x() + u.y() * v.y();
  return std::abs(std::atan2(kreuz, skalar)) * 180 / std::numbers::pi;
}

// Two centimetres on the set square's scale of 30 pixels to the centimetre.
constexpr double zweiZentimeter = 60;

// A triangle a pupil can construct with: sides of at least 2 cm and no angle so small
// that it looks like a line.
bool dreieckgut(const std::array<QPoint, 3>& e) {
  for (size_t i = 0; i < 3; ++i) {
    const QPointF a = e[i], b = e[(i + 1) % 3], c = e[(i + 2) % 3];
    if (laenge(b - a) < zweiZentimeter) return false;
    if (winkelzwischen(b - a, c - a) < 15) return false;
  }
  return true;
}

// Within the tolerance; the last bits of a sine or a square root do not decide.
bool nahGenug(double abstand, double toleranz) {
  return abstand <= toleranz + 1e-9;
}

double abstandZurGeraden(QPointF p, QPointF a, QPointF b) {
  const QPointF richtung = b - a;
  const QPointF zu = p - a;
  return std::abs(richtung.x() * zu.y() - richtung.y() * zu.x()) / laenge(richtung);
}

// Each image point has a mark of its own within its tolerance, in whatever order the
// pupil marked them.
bool getroffen(const std::array<QPoint, 3>& marken, const std::array<QPointF, 3>& ziele,
               const std::array<double, 3>& toleranzen) {
  std::array<size_t, 3> reihe = {0, 1, 2};
  do {
    bool alle = true;
    for (size_t i = 0; i < 3 && alle; ++i)
      alle = nahGenug(laenge(QPointF(marken[reihe[i]]) - ziele[i]), toleranzen[i]);
    if (alle) return true;
  } while (std::next_permutation(reihe.begin(), reihe.end()));
  return false;
}

// The segment passes through the rectangle or along its edge.
bool trifft(QLineF strecke, QRectF rahmen) {
  double t0 = 0, t1 = 1;
  const double dx = strecke.dx(), dy = strecke.dy();
  const auto schneide = [&](double p, double q) {
    if (p == 0) return q >= 0;
    const double t = q / p;
    if (p < 0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
    return true;
  };
  return schneide(-dx, strecke.x1() - rahmen.left()) &&
         schneide(dx, rahmen.right() - strecke.x1()) &&
         schneide(-dy, strecke.y1() - rahmen.top()) &&
         schneide(dy, rahmen.bottom() - strecke.y1()) && t0 <= t1;
}

// Two rectangles share a point, edges included, also where one has no width or height.
bool ueberlappen(const QRectF& a, const QRectF& b) {
  return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() &&
         b.top() <= a.bottom();
}

// The sides of a closed triangle.
void seiten(std::vector<QLineF>& linien, const std::array<QPoint, 3>& e) {
  for (size_t i = 0; i < e.size(); ++i) linien.emplace_back(e[i], e[(i + 1) % e.size()]);
}

// The pixels of a text written with its corner there, as the rectangle of their middles.
QRectF tinte(const QString& text, QPoint ecke) {
  const QRect r = tintenrahmen(zeichenschrift(), text).translated(ecke);
  return QRectF(r.left(), r.top(), r.width() - 1, r.height() - 1);
}

// Places the names of a triangle's vertices: each just outside its vertex, on the ray
// from the triangle's middle or turned from it as little as will do, so that no pixel of
// it touches a line (a line's pixels lie within half a pixel of it, so a line keeps one
// and a half from the name's) or another name, and the drawing holds it. False when a
// name finds no such place.
bool namenSetzen(const std::array<QPoint, 3>& ecken, const std::array<QString, 3>& namen,
                 const std::vector<QLineF>& linien, std::vector<QRectF>& belegt,
                 std::array<QPoint, 3>& stellen) {
  const QFontMetrics masse(zeichenschrift());
  const QPointF mitte = (QPointF(ecken[0]) + QPointF(ecken[1]) + QPointF(ecken[2])) / 3;
  const QRectF zeichnung(0, 0, TForm10::kleinstebreite - 1, TForm10::kleinstehoehe - 1);
  for (size_t i = 0; i < ecken.size(); ++i) {
    const QPointF ecke = ecken[i];
    QPointF aussen = ecke - mitte;
    aussen = laenge(aussen) < 1e-9 ? QPointF(0, -1) : aussen / laenge(aussen);
    bool gesetzt = false;
    for (const double abstand : {11.0, 14.0, 17.0}) {
      for (const double grad : {0.0, 20.0, -20.0, 40.0, -40.0, 60.0, -60.0}) {
        const double b = grad * std::numbers::pi / 180;
        const QPointF weg(aussen.x() * std::cos(b) - aussen.y() * std::sin(b),
                          aussen.x() * std::sin(b) + aussen.y() * std::cos(b));
        const QPointF stelle = ecke + weg * abstand;
        const QPoint eckpunkt(int(runden(stelle.x() - masse.horizontalAdvance(namen[i]) / 2.0)),
                              int(runden(stelle.y() - masse.height() / 2.0)));
        const QRectF t = tinte(namen[i], eckpunkt);
        const QRectF nah = t.adjusted(-1.5, -1.5, 1.5, 1.5);
        // The name lies beyond its vertex as seen from the middle, and near it.
        bool frei = zeichnung.contains(t);
        for (const QPointF& p : {t.topLeft(), t.topRight(), t.bottomLeft(), t.bottomRight()})
          frei = frei && QPointF::dotProduct(p - ecke, aussen) > 0 && laenge(p - ecke) <= 20;
        for (const QLineF& l : linien) frei = frei && !trifft(l, nah);
        for (const QRectF& r : belegt)
          frei = frei && !ueberlappen(r, t.adjusted(-1.5, -1.5, 1.5, 1.5));
        if (!frei) continue;
        stellen[i] = eckpunkt;
        belegt.push_back(t);
        gesetzt = true;
        break;
      }
      if (gesetzt) break;
    }
    if (!gesetzt) return false;
  }
  return true;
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
                       QStringLiteral("P&unkte zeichnen"));
  HelpBtn = new BitBtn(Panel1, QStringLiteral("HelpBtn"), {833, 54, 77, 30}, BitBtn::Kind::Help);
  HelpBtn->setCaption(QStringLiteral("&Hilfe"));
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
                       QStringLiteral("&Bildschirm löschen"));
  // The read-outs, each after its caption; the pupil reads them and types nothing there.
  Label3 =
      new Label(Panel1, QStringLiteral("Label3"), {200, 60, 0, 13}, QStringLiteral("waagerecht"));
  Edit2 = new Edit(Panel1, QStringLiteral("Edit2"), {262, 56, 50, 21});
  Label4 =
      new Label(Panel1, QStringLiteral("Label4"), {324, 60, 0, 13}, QStringLiteral("senkrecht"));
  Edit3 = new Edit(Panel1, QStringLiteral("Edit3"), {380, 56, 50, 21});
  Label5 = new Label(Panel1, QStringLiteral("Label5"), {442, 60, 0, 13}, QStringLiteral("Winkel"));
  Edit4 = new Edit(Panel1, QStringLiteral("Edit4"), {482, 56, 60, 21});
  for (Edit* ablesung : {Edit2, Edit3, Edit4}) ablesung->setReadOnly(true);
  // The set square starts at angle 0, its handle 280 pixels right of the centre.
  anzeigen(280, 0, 0);
  // The task's words and the verdict in the free part of the upper row, between the tools
  // and "Bildschirm löschen"; taking back beside the compass.
  Label1 = new Label(Panel1, QStringLiteral("Label1"), {522, 9, 0, 13});
  Label2 = new Label(Panel1, QStringLiteral("Label2"), {522, 26, 0, 13});
  markVerdict(Label2);
  Button9 = new Button(Panel1, QStringLiteral("Button9"), {105, 49, 88, 32},
                       QStringLiteral("&Rückgängig"));
  auto* zurueck = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this);
  verlauf = std::make_unique<Verlauf>(Image1);

  connectGuarded(this, &Form::mouseDown, this, &TForm10::FormMouseDown);
  connectGuarded(this, &Form::mouseMove, this, &TForm10::FormMouseMove);
  connectGuarded(this, &Form::mouseUp, this, &TForm10::FormMouseUp);
  connectGuarded(button3, &QPushButton::clicked, this, &TForm10::button3Click);
  // Every task says in words what to do.
  announceTask(button3, {Label1});
  connectGuarded(Button2, &QPushButton::clicked, this, &TForm10::Button2Click);
  connectGuarded(Button4, &QPushButton::clicked, this, &TForm10::Button4Click);
  connectGuarded(Button6, &QPushButton::clicked, this, &TForm10::Button6Click);
  connectGuarded(Button7, &QPushButton::clicked, this, &TForm10::Button7Click);
  connectGuarded(Button8, &QPushButton::clicked, this, &TForm10::Button8Click);
  connectGuarded(Button9, &QPushButton::clicked, this, &TForm10::Button9Click);
  connectGuarded(zurueck, &QShortcut::activated, this, &TForm10::Button9Click);
  geodreieckEinrichten(this);
  zirkelEinrichten(this);

  // The keyboard's ways: a cursor on the drawing, a pixel a key, for marks and line points;
  // the instruments take the focus while shown and move and turn by keys.
  Zeiger = new KeyboardCursor(this, QStringLiteral("Zeiger"), Image1->geometry());
  nameAfter(Zeiger, {"Zeichnung, Zeiger"});
  Zeiger->setAccessibleDescription(
      QStringLiteral("Pfeiltasten bewegen den Zeiger um einen Bildpunkt, mit Umschalt um 10. "
                     "Leertaste oder Eingabetaste klickt."));
  Zeiger->setDescription(
      [](QPoint p) { return QStringLiteral("x %1, y %2").arg(p.x()).arg(p.y()); });
  connectGuarded(Zeiger, &KeyboardCursor::pressed, this, &TForm10::ZeigerDown);
  connectGuarded(Zeiger, &KeyboardCursor::released, this, &TForm10::ZeigerUp);
  Image2->setAccessibleDescription(
      QStringLiteral("Pfeiltasten verschieben, Steuerung mit Pfeil links oder rechts dreht, mit "
                     "Umschalt weiter."));
  Image3->setAccessibleDescription(
      QStringLiteral("Pfeiltasten verschieben, Steuerung mit Pfeil links oder rechts dreht, "
                     "Steuerung mit Pfeil hoch oder runter öffnet und schließt, Leertaste "
                     "zeichnet den Kreis."));
  for (Image* instrument : {Image2, Image3}) {
    instrument->setFocusPolicy(Qt::TabFocus);
    instrument->installEventFilter(this);
  }
  // Shown by its button, an instrument takes the keys at once.
  connect(Button1, &QPushButton::clicked, this, [this] {
    if (sichtbar(Image2)) Image2->setFocus();
  });
  connect(Button5, &QPushButton::clicked, this, [this] {
    if (sichtbar(Image3)) Image3->setFocus();
  });

  setCaption(QStringLiteral("Geometrie"));
  setColor(colours::white);
  setOuterBounds(175, 116, 1025, 743);
  setPosition(Position::Designed);
  setMaximized(true);
  Panel1->alignBottom();
  // Maximised on a large screen, the drawing is shown a whole number of times larger.
  setPictureSize(QSize(kleinstebreite, kleinstehoehe));

  FormCreate();

  nameAfter(Image1, {"Zeichnung"});
}

TForm10::~TForm10() = default;

// The drawing fills the window above the panel, also when the window is maximised, and
// its bitmap follows: what was drawn is drawn again on one of the new size, so nothing
// lies beyond what the pupil sees.
void TForm10::resizeEvent(QResizeEvent* event) {
  Form::resizeEvent(event);
  Image1->setGeometry(QRect(QPoint(0, 0), pictureArea()));
  Zeiger->setArea(Image1->geometry());
  Zeiger->setGrid(QPoint(0, 0), 1, 10, QRect(QPoint(0, 0), Image1->size()));
  zeichnungAnpassen();
}

void TForm10::zeichnungAnpassen() {
  const QImage& bild = Image1->bitmap();
  if (bild.isNull() || bild.size() == Image1->size()) return;
  Image1->newBitmap(Image1->width(), Image1->height());
  verlauf->neuZeichnen();
}

void TForm10::modusWechseln(Modus neu) {
  if (neu == gezeigterModus) return;
  Modusstand& alt = modusstaende[gezeigterModus];
  alt.figur = figur;
  alt.achsex1 = achsex1;
  alt.achsey1 = achsey1;
  alt.achsex2 = achsex2;
  alt.achsey2 = achsey2;
  alt.drehpunktx = drehpunktx;
  alt.drehpunkty = drehpunkty;
  alt.drehwinkel = drehwinkel;
  alt.aufgabenmodus = aufgabenmodus;
  alt.namenstellen = namenstellen;
  alt.bildnamenstellen = bildnamenstellen;
  alt.schueler = schuelerstand();
  alt.aufgabe = aufgabe;
  alt.verlauf = std::move(verlauf);

  Modusstand& stand = modusstaende[neu];
  if (!stand.verlauf) {
    stand = Modusstand();
    stand.verlauf = std::make_unique<Verlauf>(Image1);
    stand.verlauf->anfangen();
  }
  figur = stand.figur;
  achsex1 = stand.achsex1;
  achsey1 = stand.achsey1;
  achsex2 = stand.achsex2;
  achsey2 = stand.achsey2;
  drehpunktx = stand.drehpunktx;
  drehpunkty = stand.drehpunkty;
  drehwinkel = stand.drehwinkel;
  aufgabenmodus = stand.aufgabenmodus;
  namenstellen = stand.namenstellen;
  bildnamenstellen = stand.bildnamenstellen;
  schuelerstandSetzen(stand.schueler);
  aufgabe = stand.aufgabe;
  verlauf = std::move(stand.verlauf);
  gezeigterModus = neu;
  if (Image1->bitmap().size() != Image1->size())
    Image1->newBitmap(Image1->width(), Image1->height());
  verlauf->neuZeichnen();
}

// A press of the keyboard cursor goes the way of a mouse press on that pixel.
void TForm10::ZeigerDown(QPoint p) {
  emit mouseDown(Qt::LeftButton, Qt::NoModifier, p.x(), p.y());
}

void TForm10::ZeigerUp(QPoint p) {
  emit mouseUp(Qt::LeftButton, Qt::NoModifier, p.x(), p.y());
}

bool TForm10::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (watched == Image2 || watched == Image3)) {
    const auto* taste = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers umschalt = taste->modifiers() & ~Qt::KeypadModifier;
    bool genommen = false;
    runGuarded([&] {
      genommen = watched == Image2 ? geodreieckTaste(taste->key(), umschalt)
                                   : zirkelTaste(taste->key(), umschalt);
    });
    if (genommen) return true;
  }
  return Form::eventFilter(watched, event);
}

namespace {

// The direction of an arrow key, and whether it is one.
QPoint richtung(int taste) {
  switch (taste) {
    case Qt::Key_Left:
      return {-1, 0};
    case Qt::Key_Right:
      return {1, 0};
    case Qt::Key_Up:
      return {0, -1};
    case Qt::Key_Down:
      return {0, 1};
    default:
      return {};
  }
}

}  // namespace

// Moving is the mouse's drag of the set square by that many pixels; turning writes the
// angle into Edit1 as typing it would.
bool TForm10::geodreieckTaste(int taste, Qt::KeyboardModifiers umschalt) {
  const QPoint r = richtung(taste);
  if (r.isNull()) return false;
  const bool weit = umschalt & Qt::ShiftModifier;
  const Qt::KeyboardModifiers rest = umschalt & ~Qt::ShiftModifier;
  if (rest == Qt::NoModifier) {
    const QPoint mitte = Image2->pos() + QPoint(300, 300) + r * (weit ? 10 : 1);
    geoverschieben(mitte.x(), mitte.y());
    griffsetzen();
    zeichnen();
    return true;
  }
  if (rest != Qt::ControlModifier || r.x() == 0) return false;
  // Left turns counter-clockwise on the screen, as the angle counts.
  const int schritt = (weit ? 10 : 1) * -r.x();
  const int alt = int(runden(winkel));
  Edit1->setText(intToText(((alt + schritt) % 360 + 360) % 360));
  griffsetzen();
  announceText(Image2, QStringLiteral("Winkel ") + Edit1->text() + QStringLiteral(" Grad"));
  return true;
}

// Moving is the mouse's drag of the compass; turning and opening are the drag of the
// pencil's handle to the point turned about the needle or moved along the leg; Space or
// Return presses the knee's handle, which draws the circle.
bool TForm10::zirkelTaste(int taste, Qt::KeyboardModifiers umschalt) {
  if ((taste == Qt::Key_Space || taste == Qt::Key_Return || taste == Qt::Key_Enter) &&
      umschalt == Qt::NoModifier) {
    emit Shape2->mouseDown(Qt::LeftButton, Qt::NoModifier, 8, 8);
    emit Shape2->mouseUp(Qt::LeftButton, Qt::NoModifier, 8, 8);
    return true;
  }
  const QPoint r = richtung(taste);
  if (r.isNull()) return false;
  const bool weit = umschalt & Qt::ShiftModifier;
  const Qt::KeyboardModifiers rest = umschalt & ~Qt::ShiftModifier;
  const int schritt = weit ? 10 : 1;
  if (rest == Qt::NoModifier) {
    // The needle stands one pixel above the pointer that drags the compass.
    const QPoint nadel = Image3->pos() + QPoint(80, 240) + r * schritt;
    zirkelverschieben(nadel.x(), nadel.y() + 1);
    return true;
  }
  if (rest != Qt::ControlModifier) return false;
  const QPointF von(stiftx - 80, stifty - 240);
  QPointF nach = von;
  if (r.x() != 0) {
    // Left turns counter-clockwise on the screen, whose rows count downwards.
    const double w = qDegreesToRadians(double(schritt) * -r.x());
    nach = QPointF(von.x() * std::cos(w) + von.y() * std::sin(w),
                   -von.x() * std::sin(w) + von.y() * std::cos(w));
  } else {
    const double laenge = std::hypot(von.x(), von.y());
    const double neu = std::max(1.0, laenge - r.y() * schritt);
    nach = laenge > 0 ? von * (neu / laenge) : QPointF(neu, 0);
  }
  // The handle's centre is the pencil: drag it there.
  const QPoint ziel = Image3->pos() + QPoint(80, 240) + nach.toPoint();
  const QPoint griff = ziel - Shape1->pos();
  emit Shape1->mouseDown(Qt::LeftButton, Qt::NoModifier, 8, 8);
  emit Shape1->mouseMove(Qt::NoModifier, griff.x(), griff.y());
  emit Shape1->mouseUp(Qt::LeftButton, Qt::NoModifier, griff.x(), griff.y());
  return true;
}

TForm10::Modus TForm10::modus() const {
  switch (captionChar(13).unicode()) {
    case 'S':
      return Modus::spiegelung;
    case 'D':
      return Modus::drehung;
    case 'K':
      switch (captionChar(30).unicode()) {
        case 'M':
          return Modus::mittelsenkrechte;
        case 'W':
          return Modus::winkelhalbierende;
        case 'F':
          return Modus::frei;
      }
  }
  return Modus::keiner;
}

bool TForm10::spiegelmodus() const {
  return modus() == Modus::spiegelung;
}

bool TForm10::drehmodus() const {
  return modus() == Modus::drehung;
}

bool TForm10::mittelsenkrechtemodus() const {
  return modus() == Modus::mittelsenkrechte;
}

bool TForm10::winkelhalbierendemodus() const {
  return modus() == Modus::winkelhalbierende;
}

bool TForm10::freimodus() const {
  return modus() == Modus::frei;
}

// Every mode keeps its task and its drawing across visits of the others; free
// construction starts on a blank drawing. Without a task there is nothing to ask for and
// nothing to check.
void TForm10::oeffnen(const QString& text) {
  setCaption(text);
  Image2->hide();
  Image3->hide();
  Edit1->setText(QStringLiteral("0"));
  modusWechseln(modus());
  button3->setVisible(!freimodus());
  Button4->setVisible(!freimodus());
  Label2->setCaption(QString());
  aufgabezeigen();
  showModal();
}

void TForm10::FormCreate() {
  shape1gedrueckt = false;
  shape3gedrueckt = false;
  punktmodus = false;
}

// Any button places a point in points mode; otherwise a press takes up the instruments
// that are shown, so that one drag moves them together. The mark's crossing lies on the
// point pressed.
void TForm10::FormMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
  if (punktmodus) {
    // The figure drawn over the mark belongs to the step: taken back, both go.
    schuelerschritt([ecke = markenecke(Image1->canvas(), QPoint(x, y)),
                     figurbild = figurzeichnung()](Canvas& c) {
      marke(c, ecke);
      figurbild(c);
    });
    punktnr += 1;
    liniennr += 1;
    if (punktnr == 4) punktnr = 1;
    punkte[punktnr - 1] = QPoint(x, y);
    if (liniennr == 3) liniennr = 1;
    linienpunkte[liniennr - 1] = QPoint(x, y);
    if (linienpunktzahl < 2) linienpunktzahl += 1;
    markenzahl += 1;
    punktmodus = false;
    Image2->hide();
    aufgabezeigen();
    if (markenzahl > 3 && (spiegelmodus() || drehmodus()))
      Label2->setCaption(QStringLiteral("Drei Punkte genügen, es zählen die letzten drei"));
    return;
  }
  if (sichtbar(Image2)) geoschieben = true;
  if (sichtbar(Image3)) zirkelschieben = true;
}

// The handle is placed after the set square has moved, so that it is where the set
// square is however fast the drag.
void TForm10::FormMouseMove(Qt::KeyboardModifiers, int x, int y) {
  if (geoschieben) {
    geoverschieben(x, y);
    zeichnen();
  }
  if (sichtbar(Image2)) griffsetzen();
  if (zirkelschieben) zirkelverschieben(x, y);
}

void TForm10::FormMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  if (sichtbar(Image2)) geoschieben = false;
  if (sichtbar(Image3)) zirkelschieben = false;
}

void TForm10::Button2Click() {
  punktmodus = !punktmodus;
}

// With fewer than three points since the last new task only the figure is drawn; with
// them the figure and the triangle are one step of the pupil's.
void TForm10::Button6Click() {
  if (punkte[2].x() == 0) return zeichnen();
  schuelerschritt([figurbild = figurzeichnung(), ecken = punkte](Canvas& c) {
    figurbild(c);
    dreieck(c, ecken);
  });
  aufgabezeigen();
}

// Until two points have been placed an empty slot would send the line to the corner of
// the drawing, so nothing is drawn then.
void TForm10::Button7Click() {
  if (linienpunktzahl < 2) return;
  const QLine linie(linienpunkte[0], linienpunkte[1]);
  schuelerschritt([linie](Canvas& c) { c.line(linie.x1(), linie.y1(), linie.x2(), linie.y2()); });
  letzteLinie = linie;
}

// Nothing on the drawing is blue, so all of it becomes white.
void TForm10::Button8Click() {
  schuelerschritt([](Canvas& c) {
    c.setBrushColor(colours::white);
    c.floodFill(0, 0, colours::blue);
  });
}

// The pupil's last mark, line, triangle, circle or clearing goes, and with it what it
// changed: a mark leaves the point slots, a line is no longer the last. The verdict
// judged what is no longer there.
void TForm10::Button9Click() {
  if (verlauf->zuruecknehmen()) Label2->setCaption(QString());
}

TForm10::Schuelerstand TForm10::schuelerstand() const {
  return {punkte, punktnr, linienpunkte, liniennr, linienpunktzahl, letzteLinie, markenzahl};
}

void TForm10::schuelerstandSetzen(const Schuelerstand& stand) {
  punkte = stand.punkte;
  punktnr = stand.punktnr;
  linienpunkte = stand.linienpunkte;
  liniennr = stand.liniennr;
  linienpunktzahl = stand.linienpunktzahl;
  letzteLinie = stand.letzteLinie;
  markenzahl = stand.markenzahl;
}

// Every step of the pupil's changes the drawing that a verdict judged: the verdict goes.
void TForm10::schuelerschritt(Verlauf::Zeichenschritt schritt) {
  Label2->setCaption(QString());
  verlauf->schuelerschritt(std::move(schritt),
                           [this, vorher = schuelerstand()] { schuelerstandSetzen(vorher); });
}

void TForm10::kreis(int x1, int y1, int x2, int y2) {
  schuelerschritt([=](Canvas& c) { c.ellipse(x1, y1, x2, y2); });
}

void TForm10::geodreieckVerbergen() {
  Image2->hide();
}

void TForm10::button3Click() {
  figur = {};
  punkte = {};
  verlauf->anfangen();
  punktnr = 0;
  markenzahl = 0;
  letzteLinie.reset();
  Label2->setCaption(QString());
  aufgabestellen();
  zeichnen();
  aufgabe.stellen(uebung(), aufgabentext());
}

// Drawn again until the task can be finished; with no finishable task in so many tries,
// which the draws make next to impossible, a fixed one that can.
void TForm10::aufgabestellen() {
  constexpr int versuche = 200;
  zufallsstart();
  aufgabenmodus = modus();
  for (int versuch = 0; versuch < versuche; ++versuch) {
    ziehen();
    if (loesbar()) break;
    if (versuch == versuche - 1) ersatzaufgabe();
  }
  if (!beschriftung(namenstellen, bildnamenstellen)) {
    // Only a task of another mode drawn this mode's way gets here; its names go just
    // outside the vertices, wherever the lines run.
    std::vector<QRectF> belegt;
    namenSetzen(ecken(), eckennamen, {}, belegt, namenstellen);
    namenSetzen(bildecken(), bildnamen, {}, belegt, bildnamenstellen);
  }
}

// One try of random values, in the order of their draws.
void TForm10::ziehen() {
  const bool spiegelung = spiegelmodus();
  for (QPointF& punkt : figur) {
    for (qreal* koordinate : {&punkt.rx(), &punkt.ry()}) {
      if (spiegelung) {
        *koordinate = 25 - zufall(40);
      } else {
        *koordinate = 30 - zufall(20);
        drehpunktx = 250 + zufall(100);
        drehpunkty = 250 + zufall(100);
        // An angle that the set square's degree scale shows.
        drehwinkel = 10 + zufall(161);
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

void TForm10::ersatzaufgabe() {
  if (spiegelmodus()) {
    figur = {QPointF(-4, 3), QPointF(4, 5), QPointF(-2, 12)};
    achsex1 = 260;
    achsey1 = 30;
    achsex2 = 330;
    achsey2 = 480;
  } else {
    figur = {QPointF(12, 12), QPointF(20, 13), QPointF(14, 22)};
    drehpunktx = 290;
    drehpunkty = 280;
    drehwinkel = 120;
  }
}

std::array<QPoint, 3> TForm10::ecken() const {
  std::array<QPoint, 3> e;
  for (size_t i = 0; i < e.size(); ++i) e[i] = QPoint(pixel(figur[i].x()), pixel(figur[i].y()));
  return e;
}

std::array<QPoint, 3> TForm10::bildecken() const {
  const std::array<QPoint, 3> e = ecken();
  std::array<QPoint, 3> bild;
  for (size_t i = 0; i < e.size(); ++i) {
    if (spiegelmodus())
      spiegeln(bild[i].rx(), bild[i].ry(), e[i]);
    else
      bild[i] = gedreht(e[i], QPoint(drehpunktx, drehpunkty), drehwinkel);
  }
  return bild;
}

// The names of the vertices first, then those of the images, each clear of every line
// the figure and the solution draw, of the other names and of the centre's mark.
bool TForm10::beschriftung(std::array<QPoint, 3>& namenorte,
                           std::array<QPoint, 3>& bildnamenorte) const {
  if (!spiegelmodus() && !drehmodus()) return true;
  const std::array<QPoint, 3> e = ecken();
  const std::array<QPoint, 3> bild = bildecken();
  std::vector<QLineF> linien;
  seiten(linien, e);
  seiten(linien, bild);
  std::vector<QRectF> belegt;
  if (spiegelmodus()) {
    linien.emplace_back(achsex1, achsey1, achsex2, achsey2);
  } else {
    const QPointF k = kreuzung(zeichenschrift());
    const QPoint zentrum(drehpunktx, drehpunkty);
    belegt.push_back(
        tinte(QStringLiteral("x"), zentrum - QPoint(int(runden(k.x())), int(runden(k.y())))));
  }
  return namenSetzen(e, eckennamen, linien, belegt, namenorte) &&
         namenSetzen(bild, bildnamen, linien, belegt, bildnamenorte);
}

double TForm10::toleranzSpiegelung(double abstandZurAchse) {
  return millimeter + 2 * abstandZurAchse * std::tan(std::numbers::pi / 360);
}

double TForm10::toleranzDrehung(double abstandZumZentrum) {
  return millimeter + 2 * abstandZumZentrum * std::sin(std::numbers::pi / 720);
}

double TForm10::toleranzLinie(double abstand) {
  return millimeter + abstand * std::tan(std::numbers::pi / 360);
}

bool TForm10::loesbar() const {
  const std::array<QPoint, 3> e = ecken();
  const auto alleInnen = [&](auto bild) {
    for (const QPoint& ecke : e)
      if (!innen(ecke) || !innen(bild(QPointF(ecke)))) return false;
    return true;
  };
  const auto abstaende = [&](auto abstand, double groesster) {
    for (const QPoint& ecke : e) {
      const double d = abstand(QPointF(ecke));
      if (d < kleinsterAbstand || d > groesster) return false;
    }
    return true;
  };
  std::array<QPoint, 3> namenorte, bildnamenorte;
  switch (modus()) {
    case Modus::spiegelung: {
      const QPointF a(achsex1, achsey1), b(achsex2, achsey2);
      return dreieckgut(e) && alleInnen([this](QPointF p) { return spiegelbild(p); }) &&
             abstaende([&](QPointF p) { return abstandZurGeraden(p, a, b); },
                       groessterAchsenabstand) &&
             beschriftung(namenorte, bildnamenorte);
    }
    case Modus::drehung: {
      const QPointF z(drehpunktx, drehpunkty);
      return dreieckgut(e) && drehwinkel >= 10 && drehwinkel <= 170 &&
             alleInnen([&](QPointF p) { return drehung(p, z, drehwinkel); }) &&
             abstaende([&](QPointF p) { return laenge(p - z); }, groessterZentrumsabstand) &&
             beschriftung(namenorte, bildnamenorte);
    }
    case Modus::mittelsenkrechte:
      return laenge(QPointF(e[1] - e[0])) >= zweiZentimeter;
    case Modus::winkelhalbierende: {
      const QPointF arm1 = e[1] - e[0], arm2 = e[2] - e[0];
      const double w = winkelzwischen(arm1, arm2);
      return laenge(arm1) >= zweiZentimeter && laenge(arm2) >= zweiZentimeter && w >= 20 &&
             w <= 160;
    }
    default:
      return true;
  }
}

// Drawn over what the drawing holds, so the pupil's lines stay.
void TForm10::zeichnen() {
  if (modus() != Modus::keiner) verlauf->zeichne(figurart(modus()), figurzeichnung());
  aufgabezeigen();
}

// The task figure of the present mode; the vertices of a triangle are named A, B and C.
// Without a mode (before the window was first opened) nothing is drawn.
Verlauf::Zeichenschritt TForm10::figurzeichnung() const {
  const Modus m = modus();
  if (m == Modus::keiner) return [](Canvas&) {};
  return [m, e = ecken(), achse = QLine(achsex1, achsey1, achsex2, achsey2),
          zentrum = QPoint(drehpunktx, drehpunkty), namen = namenstellen](Canvas& c) {
    c.setBrushClear(true);
    switch (m) {
      case Modus::spiegelung:
      case Modus::drehung:
        c.polygon({e[0], e[1], e[2]});
        if (m == Modus::spiegelung)
          c.line(achse.x1(), achse.y1(), achse.x2(), achse.y2());
        else
          marke(c, markenecke(c, zentrum));
        beschriften(c, namen, eckennamen);
        break;
      case Modus::mittelsenkrechte:
        c.line(e[0].x(), e[0].y(), e[1].x(), e[1].y());
        break;
      case Modus::winkelhalbierende:
        c.line(e[0].x(), e[0].y(), e[1].x(), e[1].y());
        c.line(e[0].x(), e[0].y(), e[2].x(), e[2].y());
        break;
      default:
        break;
    }
  };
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

QPointF TForm10::spiegelbild(QPointF punkt) const {
  const QPointF a(achsex1, achsey1);
  const QPointF richtung = QPointF(achsex2, achsey2) - a;
  const double l2 = richtung.x() * richtung.x() + richtung.y() * richtung.y();
  if (l2 == 0) return punkt;
  const QPointF zu = punkt - a;
  const QPointF fuss = a + richtung * ((zu.x() * richtung.x() + zu.y() * richtung.y()) / l2);
  return 2 * fuss - punkt;
}

// The solution in red over the pupil's work and over its marks; the pen and the font
// colour black again after it.
void TForm10::loesung(Verlauf::Zeichenschritt schritt) {
  // Once the solution is on the drawing, copying it counts nothing.
  if (aufgabenmodus == modus()) aufgabe.loesungGezeigt();
  verlauf->zeichne(loesungsart(modus()), [schritt = std::move(schritt)](Canvas& c) {
    c.setPenColor(colours::red);
    c.setFontColor(colours::red);
    schritt(c);
    c.setPenColor(colours::black);
    c.setFontColor(colours::black);
  });
}

// The verdict first, so that it counts before any red solution is on the drawing.
void TForm10::Button4Click() {
  urteilen();
  if (mittelsenkrechtemodus())
    loesung([this, p = figur[0], q = figur[1]](Canvas& c) { mittelsenkrechte(c, p, q); });
  if (spiegelmodus()) {
    for (size_t i = 0; i < figur.size(); ++i)
      spiegeln(bildpunkte[i].rx(), bildpunkte[i].ry(),
               QPoint(pixel(figur[i].x()), pixel(figur[i].y())));
    if (punkte[2].x() != 0)
      loesung([bild = bildpunkte, namen = bildnamenstellen](Canvas& c) {
        dreieck(c, bild);
        beschriften(c, namen, bildnamen);
      });
  } else if (drehmodus()) {
    drehungpruefen();
  } else if (winkelhalbierendemodus()) {
    winkelhalbierende();
  }
}

// As long as PQ, its middle on PQ's midpoint: the stretch that is graded, end pixel and
// all.
void TForm10::mittelsenkrechte(Canvas& c, QPointF p, QPointF q) const {
  const QPointF m(0.5 * p.x() + 0.5 * q.x(), 0.5 * p.y() + 0.5 * q.y());
  const QPointF v(p.y() - q.y(), q.x() - p.x());
  const QPoint von = pixelpunkt(m - v / 2);
  const QPoint bis = pixelpunkt(m + v / 2);
  c.line(von.x(), von.y(), bis.x(), bis.y());
  c.setPixel(bis.x(), bis.y(), c.penColor());
}

// The image triangle turned about the centre by the task's angle, counter-clockwise on
// the screen like the set square, shown as the reflection's image is: once the pupil
// has marked three points.
void TForm10::drehungpruefen() {
  if (punkte[2].x() == 0) return;
  const QPoint zentrum(drehpunktx, drehpunkty);
  std::array<QPoint, 3> bild;
  const std::array<QPoint, 3> e = ecken();
  for (size_t i = 0; i < e.size(); ++i) bild[i] = gedreht(e[i], zentrum, drehwinkel);
  loesung([bild, namen = bildnamenstellen](Canvas& c) {
    dreieck(c, bild);
    beschriften(c, namen, bildnamen);
  });
}

// The bisector of the angle at P1, from P1 as long as the shorter arm: the stretch that
// is graded, end pixel and all. An arm of length 0 makes no angle; a straight angle is
// halved by the perpendicular, turned a right angle counter-clockwise from the arm to P2.
void TForm10::winkelhalbierende() {
  const QLineF strecke = bewerteteStrecke();
  if (strecke.p1() == strecke.p2()) return;
  const auto gerundet = [](QPointF p) { return QPoint(int(runden(p.x())), int(runden(p.y()))); };
  loesung([von = gerundet(strecke.p1()), bis = gerundet(strecke.p2())](Canvas& c) {
    c.line(von.x(), von.y(), bis.x(), bis.y());
    c.setPixel(bis.x(), bis.y(), c.penColor());
  });
}

QLineF TForm10::bewerteteStrecke() const {
  if (mittelsenkrechtemodus()) {
    const QPointF p(einheit * figur[0].x() + nullpunkt, einheit * figur[0].y() + nullpunkt);
    const QPointF q(einheit * figur[1].x() + nullpunkt, einheit * figur[1].y() + nullpunkt);
    const QPointF mitte = (p + q) / 2;
    const QPointF quer(p.y() - q.y(), q.x() - p.x());
    return QLineF(mitte - quer / 2, mitte + quer / 2);
  }
  const QPointF scheitel(einheit * figur[0].x() + nullpunkt, einheit * figur[0].y() + nullpunkt);
  const QPointF arm1 = (figur[1] - figur[0]) * einheit;
  const QPointF arm2 = (figur[2] - figur[0]) * einheit;
  const double laenge1 = laenge(arm1);
  const double laenge2 = laenge(arm2);
  if (laenge1 == 0 || laenge2 == 0) return QLineF(scheitel, scheitel);
  QPointF richtung = arm1 / laenge1 + arm2 / laenge2;
  if (laenge(richtung) < 1e-9) richtung = QPointF(arm1.y(), -arm1.x()) / laenge1;
  return QLineF(scheitel, scheitel + richtung / laenge(richtung) * std::min(laenge1, laenge2));
}

// A verdict only on a task of the present mode and only when the pupil's answer is
// there; otherwise the label says what is missing. Reflections and rotations are right
// when each image point has a mark; bisectors when the pupil's last line keeps to the
// true bisector along the stretch where it crosses the figure: a segment's length about
// its midpoint, or from the vertex as far as the shorter arm.
void TForm10::urteilen() {
  const Modus m = modus();
  if (m == Modus::keiner || m == Modus::frei) return;
  if (aufgabenmodus != m) return fehlt(QStringLiteral("Wähle zuerst „Neue Aufgabe“"));
  const std::array<QPoint, 3> e = ecken();
  bool richtig = false;
  if (m == Modus::spiegelung || m == Modus::drehung) {
    if (punkte[2].x() == 0) {
      const int fehlend = 3 - punktnr;
      return fehlt(fehlend == 1 ? QStringLiteral("Markiere noch einen Bildpunkt")
                                : QStringLiteral("Markiere noch %1 Bildpunkte").arg(fehlend));
    }
    std::array<QPointF, 3> bild;
    std::array<double, 3> toleranzen;
    const QPointF zentrum(drehpunktx, drehpunkty);
    for (size_t i = 0; i < e.size(); ++i) {
      if (m == Modus::spiegelung) {
        bild[i] = spiegelbild(e[i]);
        toleranzen[i] = toleranzSpiegelung(laenge(bild[i] - QPointF(e[i])) / 2);
      } else {
        bild[i] = drehung(e[i], zentrum, drehwinkel);
        toleranzen[i] = toleranzDrehung(laenge(QPointF(e[i]) - zentrum));
      }
    }
    richtig = getroffen(punkte, bild, toleranzen);
  } else {
    if (!letzteLinie || letzteLinie->p1() == letzteLinie->p2())
      return fehlt(QStringLiteral("Zeichne zuerst eine Linie mit „2 Punkte Linie“"));
    // Near the true bisector at both ends of the graded stretch, each within the tolerance
    // for its distance from the midpoint or the vertex, and running along it inside the
    // figure, not only beyond it.
    const QLineF soll = bewerteteStrecke();
    const QPointF a = letzteLinie->p1(), b = letzteLinie->p2();
    const QPointF anfang = m == Modus::mittelsenkrechte ? soll.center() : soll.p1();
    const double lang = soll.length();
    if (lang == 0) return fehlt(QStringLiteral("Wähle zuerst „Neue Aufgabe“"));
    const QPointF richtung = (soll.p2() - soll.p1()) / lang;
    const double ta = QPointF::dotProduct(a - soll.p1(), richtung);
    const double tb = QPointF::dotProduct(b - soll.p1(), richtung);
    const double ueberdeckung = std::min(std::max(ta, tb), lang) - std::max(std::min(ta, tb), 0.0);
    richtig =
        ueberdeckung >= std::min(kleinsteUeberdeckung, lang) &&
        nahGenug(abstandZurGeraden(soll.p1(), a, b), toleranzLinie(laenge(soll.p1() - anfang))) &&
        nahGenug(abstandZurGeraden(soll.p2(), a, b), toleranzLinie(laenge(soll.p2() - anfang)));
  }
  if (aufgabe.urteilen(antworttext(), richtig)) zaehleFunktion(gebietGeometrie, richtig);
  Label2->setCaption(ergebnisurteil(richtig));
}

QString TForm10::uebung() const {
  switch (modus()) {
    case Modus::spiegelung:
      return QStringLiteral("geometrie.spiegelung");
    case Modus::drehung:
      return QStringLiteral("geometrie.drehung");
    case Modus::mittelsenkrechte:
      return QStringLiteral("geometrie.mittelsenkrechte");
    case Modus::winkelhalbierende:
      return QStringLiteral("geometrie.winkelhalbierende");
    default:
      return {};
  }
}

namespace {

QString punkttext(QPoint p) {
  return QStringLiteral("(%1 ¦ %2)").arg(p.x()).arg(p.y());
}

}  // namespace

QString TForm10::aufgabentext() const {
  QStringList ecken;
  const std::array<QPoint, 3> e = this->ecken();
  const QStringList namen = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
  for (size_t i = 0; i < e.size(); ++i) ecken << namen[qsizetype(i)] + punkttext(e[i]);
  const QString figurtext = ecken.join(QLatin1Char(' '));
  switch (modus()) {
    case Modus::spiegelung:
      return figurtext + QStringLiteral(", Achse ") + punkttext({achsex1, achsey1}) +
             QStringLiteral(" bis ") + punkttext({achsex2, achsey2});
    case Modus::drehung:
      return figurtext + QStringLiteral(", Zentrum ") + punkttext({drehpunktx, drehpunkty}) +
             QStringLiteral(", %1° gegen den Uhrzeigersinn").arg(drehwinkel);
    default:
      return figurtext;
  }
}

QString TForm10::antworttext() const {
  if (modus() == Modus::spiegelung || modus() == Modus::drehung) {
    QStringList marken;
    for (const QPoint& p : punkte)
      if (p.x() != 0) marken << punkttext(p);
    return marken.join(QLatin1Char(' '));
  }
  if (!letzteLinie) return {};
  return punkttext(letzteLinie->p1()) + QStringLiteral(" bis ") + punkttext(letzteLinie->p2());
}

Geometrieaufgabe TForm10::aufgabenwert() const {
  Geometrieaufgabe a;
  const Modus m = modus();
  if (m == Modus::keiner || m == Modus::frei || aufgabenmodus != m) return a;
  a.art = m == Modus::spiegelung         ? Geometrieaufgabe::spiegelung
          : m == Modus::drehung          ? Geometrieaufgabe::drehung
          : m == Modus::mittelsenkrechte ? Geometrieaufgabe::mittelsenkrechte
                                         : Geometrieaufgabe::winkelhalbierende;
  const std::array<QPoint, 3> e = ecken();
  const QPointF zentrum(drehpunktx, drehpunkty);
  for (size_t i = 0; i < e.size(); ++i) {
    a.ecken[i] = e[i];
    if (m == Modus::spiegelung) {
      a.bilder[i] = spiegelbild(e[i]);
      a.toleranzen[i] = toleranzSpiegelung(laenge(a.bilder[i] - QPointF(e[i])) / 2);
    }
    if (m == Modus::drehung) {
      a.bilder[i] = drehung(e[i], zentrum, drehwinkel);
      a.toleranzen[i] = toleranzDrehung(laenge(QPointF(e[i]) - zentrum));
    }
  }
  if (m == Modus::mittelsenkrechte || m == Modus::winkelhalbierende) {
    const QLineF soll = bewerteteStrecke();
    const QPointF anfang = m == Modus::mittelsenkrechte ? soll.center() : soll.p1();
    a.toleranzen = {toleranzLinie(laenge(soll.p1() - anfang)),
                    toleranzLinie(laenge(soll.p2() - anfang)), 0};
  }
  a.drehpunkt = zentrum;
  a.drehwinkel = drehwinkel;
  return a;
}

void TForm10::fehlt(const QString& was) {
  Label2->setCaption(was);
}

int TForm10::pixel(double c) const {
  return int(abschneiden(einheit * c + nullpunkt));
}

QPoint TForm10::pixelpunkt(QPointF p) const {
  return QPoint(int(runden(einheit * p.x() + nullpunkt)), int(runden(einheit * p.y() + nullpunkt)));
}

QPointF TForm10::drehung(QPointF punkt, QPointF zentrum, double grad) {
  const double bogen = grad * 2 * std::numbers::pi / 360;
  const double rechts = punkt.x() - zentrum.x();
  const double hoch = zentrum.y() - punkt.y();
  return QPointF(zentrum.x() + rechts * std::cos(bogen) - hoch * std::sin(bogen),
                 zentrum.y() - (rechts * std::sin(bogen) + hoch * std::cos(bogen)));
}

// Rounded half to even.
QPoint TForm10::gedreht(QPoint punkt, QPoint zentrum, double grad) {
  const QPointF bild = drehung(punkt, zentrum, grad);
  return QPoint(int(runden(bild.x())), int(runden(bild.y())));
}

// Every task says in one line what to construct, a rotation also its angle and direction;
// nothing is said of a task made for another mode.
void TForm10::aufgabezeigen() {
  QString anweisung;
  if (aufgabenmodus == modus()) {
    switch (modus()) {
      case Modus::spiegelung:
        anweisung = QStringLiteral("Spiegle das Dreieck an der Geraden");
        break;
      case Modus::drehung:
        anweisung = QStringLiteral("Drehe um %1° gegen den Uhrzeigersinn").arg(drehwinkel);
        break;
      case Modus::mittelsenkrechte:
        anweisung = QStringLiteral("Konstruiere die Mittelsenkrechte");
        break;
      case Modus::winkelhalbierende:
        anweisung = QStringLiteral("Konstruiere die Winkelhalbierende");
        break;
      default:
        break;
    }
  }
  Label1->setCaption(anweisung);
}
