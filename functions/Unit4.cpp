#include "functions/Unit4.h"

#include <QFontMetrics>
#include <QShowEvent>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/festformat.h"
#include "common/lesen.h"
#include "common/programmzustand.h"
#include "common/rechnen.h"
#include "common/urteil.h"
#include "common/zufall.h"
#include "platform/accessible.h"
#include "platform/boxes.h"
#include "platform/colours.h"
#include "platform/fonts.h"

TFunktion* Funktion = nullptr;

namespace {

const QString knopfPunkt = QStringLiteral("Neuer &Punkt");
const QString knopfFunktion = QStringLiteral("&Neue Funktion");
const QString knopfGraph = QStringLiteral("Neuer &Graph");

// The prompts of the message line, which say what to do; a verdict replaces them.
const QString punktAnklicken =
    QStringLiteral("Klicke den angegebenen Punkt mit der linken Maustaste an");
const QString vorschriftAngeben =
    QStringLiteral("Gib die Zuordnungsvorschrift an, die zu dem Graphen gehört");
const QStringList hinweise = {QStringLiteral("Markiere 5 Punkte im Koordinatensystem"),
                              QStringLiteral("Markiere 2 Punkte im Koordinatensystem"),
                              punktAnklicken, vorschriftAngeben};

// The first-quadrant system: origin at (50, 320), 30 pixels to the unit.
constexpr int links = 50;
constexpr int unten = 320;
constexpr int einheit = 30;

// A press reads in tenths of a unit, 3 pixels to the tenth; (X - 50) / 3 never ends in
// one half, so the rounding never ties.
int64_t zehntelX(int x) {
  return runden((x - links) / 3.0);
}
int64_t zehntelY(int y) {
  return runden((unten - y) / 3.0);
}

// One decimal and a point, as the coordinates are shown and compared: 3.0, -2.5, 10.0.
QString koordinatentext(double zahl) {
  return festformat(zahl, 2, 1);
}

// Rounds a pixel coordinate that a typed factor may have sent very far; beyond this the
// drawing looks the same and the whole numbers stay in range.
int64_t pixel(double wert) {
  constexpr double grenze = 1e12;
  if (std::isnan(wert)) return 0;
  return runden(std::clamp(wert, -grenze, grenze));
}

}  // namespace

TFunktion::TFunktion(QWidget* parent) : Form(parent) {
  setObjectName(QStringLiteral("Funktion"));
  setFont(platformFont(QStringLiteral("System"), 13));
  const QFont fettSystem = platformFont(QStringLiteral("System"), 13, true);

  auto schwarz = [](QWidget* control, QPalette::ColorRole rolle) {
    QPalette farben = control->palette();
    farben.setColor(rolle, colours::black);
    control->setPalette(farben);
  };

  Panel1 = new Panel(this, QStringLiteral("Panel1"), {0, 294, 761, 93});
  Label1 = new Label(Panel1, QStringLiteral("Label1"), {30, 20, 116, 16},
                     QStringLiteral("Punktkoordinaten:"));
  // The message line sizes itself to its text; empty, it still has its font's height.
  const QFont meldung = platformFont(QStringLiteral("System"), 19, true);
  Label2 = new Label(Panel1, QStringLiteral("Label2"), {14, 55, 0, QFontMetrics(meldung).height()});
  Label2->setFont(meldung);
  schwarz(Label2, QPalette::WindowText);
  Label3 = new Label(Panel1, QStringLiteral("Label3"), {160, 14, 101, 22},
                     QStringLiteral("P(       ¦       )"));
  Label3->setFont(platformFont(QStringLiteral("Arial"), 19));
  schwarz(Label3, QPalette::WindowText);
  Label4 = new Label(Panel1, QStringLiteral("Label4"), {18, 19, 216, 16},
                     QStringLiteral("Funktionsvorschrift: x ->           · x"));
  // Not transparent: when shown it hides Label1 beneath it.
  Label4->setAutoFillBackground(true);
  // The stand-in for "System" is narrower, which would put the "* x" of the rule under
  // Edit1; a little room between the letters brings it right of the field again, where it
  // stands in the designed 216 pixels.
  const QString vorDemFeld = QStringLiteral("Funktionsvorschrift:  x ->         ");
  QFont regelschrift = font();
  regelschrift.setLetterSpacing(
      QFont::AbsoluteSpacing,
      std::max(0.0,
               (198.0 - QFontMetrics(font()).horizontalAdvance(vorDemFeld)) / vorDemFeld.size()));
  Label4->setFont(regelschrift);
  // The brackets around the fields and the rule around Edit1 only draw; the fields' names
  // say what they are.
  markDecorative(Label3);
  markDecorative(Label4);
  Edit1 = new Edit(Panel1, QStringLiteral("Edit1"), {182, 16, 30, 24});
  button3 = new Button(Panel1, QStringLiteral("button3"), {640, 8, 113, 33},
                       QStringLiteral("Neuer &Punkt "));
  Edit2 = new Edit(Panel1, QStringLiteral("Edit2"), {224, 16, 30, 24});
  Edit2->setFont(fettSystem);
  schwarz(Edit2, QPalette::Text);
  Button1 = new Button(Panel1, QStringLiteral("Button1"), {424, 9, 201, 33},
                       QStringLiteral("Neues &Koordinatensystem"));
  CancelBtn =
      new BitBtn(Panel1, QStringLiteral("CancelBtn"), {668, 56, 85, 29}, BitBtn::Kind::Cancel);
  CancelBtn->setCaption(QStringLiteral("&Abbruch"));
  CancelBtn->setFont(fettSystem);
  schwarz(CancelBtn, QPalette::ButtonText);
  HelpBtn = new BitBtn(Panel1, QStringLiteral("HelpBtn"), {584, 56, 77, 29}, BitBtn::Kind::Help);
  HelpBtn->setCaption(QStringLiteral("&Hilfe"));
  Button2 =
      new Button(Panel1, QStringLiteral("Button2"), {456, 55, 113, 31}, QStringLiteral("&Prüfen"));
  Button4 = new Button(Panel1, QStringLiteral("Button4"), {272, 9, 145, 33},
                       QStringLiteral("Graph &beschreiben"));
  Button4->setVisible(false);
  // Over the whole system and its labels; the keyboard comes to it after the panel.
  Zeiger = new KeyboardCursor(this, QStringLiteral("Zeiger"), {0, 0, 400, 345});
  nameAfter(Zeiger, {"Koordinatensystem"});
  Zeiger->setAccessibleDescription(
      QStringLiteral("Pfeiltasten bewegen den Zeiger, mit Umschalt 5 Einheiten weit. Leertaste "
                     "oder Eingabetaste klickt."));
  Zeiger->setDescription([this](QPoint p) { return stelle(p); });
  // The message line shows the prompts and the verdicts on presses and on the factor; a
  // prompt is no news, the task that comes with it is announced instead.
  markVerdict(Label2, hinweise);
  connect(Label2, &Label::captionSet, this, &TFunktion::meldungszeile);
  feldnamen();

  connectGuarded(this, &Form::mouseDown, this, &TFunktion::FormMouseDown);
  connectGuarded(this, &Form::mouseMove, this, &TFunktion::FormMouseMove);
  connectGuarded(this, &Form::mouseUp, this, &TFunktion::FormMouseUp);
  connectGuarded(button3, &QPushButton::clicked, this, &TFunktion::button3Click);
  announceTask(button3, [this] { return aufgabentext(); });
  // The pupil answers on the drawing, or in the rule modes in the factor field.
  focusAfterNewTask(button3, [this] { return antwortort(); });
  connectGuarded(Button1, &QPushButton::clicked, this, &TFunktion::Button1Click);
  connectGuarded(Button2, &QPushButton::clicked, this, &TFunktion::Button2Click);
  connectGuarded(Button4, &QPushButton::clicked, this, &TFunktion::Button4Click);
  connectGuarded(Zeiger, &KeyboardCursor::pressed, this, &TFunktion::ZeigerDown);
  connectGuarded(Zeiger, &KeyboardCursor::released, this, &TFunktion::ZeigerUp);
  CancelBtn->onClick(this, &TFunktion::CancelBtnClick);
  setCancelButton(CancelBtn);
  // The drawing area opens with a new coordinate system and the task of the mode.
  setActiveControl(Button1);
  setNewTaskButton(button3, [this] { return aufgabeDa(); });

  setCaption(QStringLiteral("Koordinatensystem"));
  setColor(colours::white);
  setOuterBounds(0, 0, 769, 414);
  setPosition(Position::Default);
  setMaximized(true);
  Panel1->alignBottom();
  // The coordinate system with its numbers; maximised on a large screen, it is shown a
  // whole number of times larger.
  setPictureSize(QSize(400, 350));

  // Texts on the drawing: the window's font on the window's colour.
  Canvas& c = canvas();
  c.setFont(font());
  c.setBrushColor(colours::white);
}

// The drawing never outlives the window's showing: it opens blank. A window restored
// from its icon keeps what was drawn.
void TFunktion::showEvent(QShowEvent* event) {
  Form::showEvent(event);
  if (!event->spontaneous()) {
    graphGezeichnet = false;
    Button1Click();
    zeigerEinrichten();
    // A task kept from the last opening is answered where a new one would be.
    if (aufgabeDa()) antwortort()->setFocus();
  }
  feldnamen();
  meldungszeile();
}

// The pupil answers on the drawing, or in the rule modes in the factor field.
QWidget* TFunktion::antwortort() const {
  return button3->caption() == knopfGraph ? static_cast<QWidget*>(Edit1) : Zeiger;
}

// The cursor moves by the grid of the exercise, a tenth in decimal mode and a unit in
// integer mode, over the drawn system, and starts at its origin at every opening.
void TFunktion::zeigerEinrichten() {
  const int schritt = dezimal ? 3 : einheit;
  Zeiger->setGrid(QPoint(links, unten), schritt, 5 * einheit, QRect(links, 20, 301, 301));
  const int o = versatz();
  Zeiger->setPosition(QPoint(links - einheit * o, unten + einheit * o));
}

// A press of the keyboard cursor goes the way of a mouse press on that pixel.
void TFunktion::ZeigerDown(QPoint p) {
  emit mouseDown(Qt::LeftButton, Qt::NoModifier, p.x(), p.y());
}

void TFunktion::ZeigerUp(QPoint p) {
  emit mouseUp(Qt::LeftButton, Qt::NoModifier, p.x(), p.y());
}

QString TFunktion::stelle(QPoint p) const {
  const int o = versatz();
  auto zahl = [](int64_t zehntel) {
    return zehntel % 10 == 0 ? QString::number(zehntel / 10)
                             : QString::number(double(zehntel) / 10, 'f', 1);
  };
  return QStringLiteral("x ") + zahl(zehntelX(p.x()) + 10 * o) + QStringLiteral(", y ") +
         zahl(zehntelY(p.y()) + 10 * o);
}

// Points with whole coordinates where the graph has them in the drawing: of a line the
// origin and the first such point right of it, of a hyperbola (1 | m) and (m | 1).
QString TFunktion::graphbeschreibung() const {
  const double m = faktor();
  if (m == 0) return QStringLiteral("Es ist noch kein Graph gezeichnet.");
  auto zahl = [](double wert) { return QString::number(wert, 'g', 6); };
  auto punkt = [&](double x, double y) {
    return QStringLiteral("(") + zahl(x) + QStringLiteral(" ¦ ") + zahl(y) + QStringLiteral(")");
  };
  QString erster, zweiter;
  if (hyperbelmodus()) {
    erster = punkt(1, m);
    zweiter = m == 1 ? punkt(2, 0.5) : punkt(m, 1);
  } else {
    erster = punkt(0, 0);
    const bool ganz = m == std::floor(m);
    zweiter = ganz || 2 * m > 10 ? punkt(1, m) : punkt(2, 2 * m);
  }
  return QStringLiteral("Der Graph geht durch ") + erster + QStringLiteral(" und ") + zweiter;
}

void TFunktion::Button4Click() {
  Label2->setVisible(true);
  Label2->setCaption(graphbeschreibung());
}

// The fields are the point's coordinates after "Punktkoordinaten:", or in the graph
// exercises Edit1 is the gap for the factor of the function rule. The exercise is known
// only once an entry operation has set the captions, so the names follow at every opening,
// and so does the check button: only in the rule modes is Edit1 an answer that Return
// hands to "&Prüfen".
void TFunktion::feldnamen() {
  const bool graph = button3->caption() == knopfFunktion || button3->caption() == knopfGraph;
  nameAfter(Edit1, {graph ? "Funktionsvorschrift, Faktor" : "Punktkoordinaten, x"});
  nameAfter(Edit2, {"Punktkoordinaten, y"});
  setCheckButton(button3->caption() == knopfGraph ? Button2 : nullptr);
  Button4->setVisible(button3->caption() == knopfGraph);
}

// The message line stays clear of the buttons to its right: a longer text breaks into
// two lines, which start higher so that both stay on the panel.
void TFunktion::meldungszeile() {
  const QWidget* rechts = Button2->isVisibleTo(Panel1) ? static_cast<QWidget*>(Button2) : HelpBtn;
  Label2->setWrapWidth(rechts->x() - Label2->x() - 8);
  Label2->move(Label2->x(), std::min(55, Panel1->height() - Label2->height() - 2));
}

// The task as a screen reader announces it: the point to find, the rule whose graph the
// pupil marks, or the prompt to read the drawn graph's rule, which is all it shows in words.
QString TFunktion::aufgabentext() const {
  const QString aufgabe = button3->caption();
  if (aufgabe == knopfPunkt)
    return QStringLiteral("Punkt: x ") + Edit1->text() + QStringLiteral(", y ") + Edit2->text();
  if (aufgabe == knopfFunktion) return regeltext(Edit1->text());
  if (aufgabe == knopfGraph) return Label2->caption();
  return {};
}

// The factor stands in the gap after the arrow: "x ->  3  * x"; the blanks around it are
// tidied when it is announced.
QString TFunktion::regeltext(const QString& faktortext) const {
  const QString regel = Label4->caption();
  const qsizetype pfeil = regel.indexOf(QLatin1String("->"));
  if (pfeil < 0) return regel;
  return regel.left(pfeil + 2) + QLatin1Char(' ') + faktortext + QLatin1Char(' ') +
         regel.mid(pfeil + 2);
}

QString TFunktion::faktortext() const {
  return dezimal ? festformat(mdez, 0, 1) : QString::number(mganz);
}

QString TFunktion::uebung() const {
  const QString knopf = button3->caption();
  if (knopf == knopfPunkt)
    return ersterQuadrant() ? QStringLiteral("koordinaten.punkte.quadrant")
                            : QStringLiteral("koordinaten.punkte.alle");
  const QString art =
      hyperbelmodus() ? QStringLiteral("antiproportional") : QStringLiteral("proportional");
  if (knopf == knopfFunktion) return QStringLiteral("graphen.") + art;
  if (knopf == knopfGraph) return QStringLiteral("vorschrift.") + art;
  return {};
}

// A point or a function of the mode, kept across openings; the graph of a rule mode only
// while it stands on the drawing, which every opening wipes.
bool TFunktion::aufgabeDa() const {
  if (!aufgabe.gestellt() || aufgabe.uebung() != uebung()) return false;
  return button3->caption() != knopfGraph || graphGezeichnet;
}

bool TFunktion::punktaufgabe() const {
  return button3->caption() == knopfPunkt;
}

bool TFunktion::ersterQuadrant() const {
  const QString titel = caption();
  return titel.startsWith(QLatin1Char('K')) || titel.startsWith(QLatin1Char('G')) ||
         titel.startsWith(QLatin1Char('Z'));
}

// The coordinate on the drawing's left column 50 and bottom row 320.
int TFunktion::versatz() const {
  return ersterQuadrant() ? 0 : -5;
}

// The graph is y = m / x in the antiproportional graph-drawing mode, whose caption has
// "A" as its 9th character, and in the antiproportional rule mode, told from the
// proportional one by the 34th character of the caption, "a" or "p".
bool TFunktion::hyperbelmodus() const {
  if (button3->caption() == knopfFunktion) return captionChar(9) == QLatin1Char('A');
  if (button3->caption() == knopfGraph) return captionChar(34) == QLatin1Char('a');
  return false;
}

double TFunktion::faktor() const {
  return dezimal ? mdez : double(mganz);
}

Koordinatenaufgabe TFunktion::aufgabenwert() const {
  Koordinatenaufgabe a;
  const QString aufgabe = button3->caption();
  a.art = aufgabe == knopfPunkt      ? Koordinatenaufgabe::punkt
          : aufgabe == knopfFunktion ? Koordinatenaufgabe::graph
          : aufgabe == knopfGraph    ? Koordinatenaufgabe::vorschrift
                                     : Koordinatenaufgabe::keine;
  a.versatz = versatz();
  a.dezimal = dezimal;
  a.hyperbel = hyperbelmodus();
  a.xtext = Edit1->text();
  a.ytext = Edit2->text();
  // Graphs to mark are judged by the rule in the field, the rule modes by the drawn graph.
  a.faktor = a.art == Koordinatenaufgabe::vorschrift ? faktor() : punktlesen(Edit1->text()).wert;
  a.punktnummer = punktnummer;
  a.punktx = punktx;
  a.punkty = punkty;
  return a;
}

void TFunktion::Button1Click() {
  repaintSurface();
  if (ersterQuadrant()) {
    if (dezimal) halbeEinheiten();
    koordinatensystem(einheit, 0, 10, 0, 10);
  } else {
    koordinatensystem(einheit, -5, 5, -5, 5);
  }
}

// The lines x = 0.5 ... 9.5 and y = 0.5 ... 9.5 of the first-quadrant system.
void TFunktion::halbeEinheiten() {
  Canvas& c = canvas();
  c.setPenColor(colours::gray);
  for (int i = 1; i <= 10; ++i) {
    c.line(50, 30 * i + 5, 350, 30 * i + 5);
    c.line(30 * i + 35, 20, 30 * i + 35, 320);
  }
}

void TFunktion::koordinatensystem(int e, int xmin, int xmax, int ymin, int ymax) {
  koordinatensystemZeichnen(canvas(), e, xmin, xmax, ymin, ymax);
}

void koordinatensystemZeichnen(Canvas& c, int e, int xmin, int xmax, int ymin, int ymax) {
  const int ox = 50 - e * xmin;
  const int oy = 20 + e * ymax;

  c.setPenColor(colours::red);
  for (int i = ymin; i <= ymax; ++i)
    if (i != 0) c.line(ox + e * xmin, oy - e * i, ox + e * xmax, oy - e * i);
  for (int j = xmin; j <= xmax; ++j)
    if (j != 0) c.line(ox + e * j, oy - e * ymin, ox + e * j, oy - e * ymax);

  c.setPenColor(colours::black);
  c.textOut(ox - 2, 2, QStringLiteral("^"));
  c.line(ox, 4, ox, oy - e * ymin + 10);
  c.textOut(ox + 5, 0, QStringLiteral("y"));

  c.textOut(ox + e * xmax + 12, oy - 8, QStringLiteral(">"));
  c.line(ox + e * xmin - 10, oy, ox + e * xmax + 15, oy);
  c.textOut(ox + e * xmax + 14, oy + 5, QStringLiteral("x"));

  for (int i = ymin; i <= ymax; ++i) {
    if (i == 0) continue;
    c.line(ox - 5, oy - e * i, ox + 5, oy - e * i);
    c.textOut(i > 0 ? ox - 18 : ox - 20, oy - e * i - 8, QString::number(i));
  }
  for (int j = xmin; j <= xmax; ++j) {
    if (j == 0) continue;
    c.line(ox + e * j, oy - 5, ox + e * j, oy + 5);
    c.textOut(j == 10 ? ox + e * j - 7 : ox + e * j - 3, oy + 5, QString::number(j));
  }
}

// Any button counts, the shift state does not.
void TFunktion::FormMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
  Canvas& c = canvas();
  ++klicks;
  if (!punktaufgabe() && klicks == 2) {
    c.line(mausx, mausy, x, y);
    klicks = 0;
  }
  mausx = x;
  mausy = y;
  c.textOut(x - 4, y - 9, QStringLiteral("x"));
  pruefen();
}

void TFunktion::FormMouseMove(Qt::KeyboardModifiers, int, int) {}

void TFunktion::FormMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}

// A rule task is the factor, which "&Prüfen" judges; a press there is no verdict.
void TFunktion::pruefen() {
  if (punktaufgabe())
    punktPruefen(mausx, mausy);
  else
    graphPunktPruefen(mausx, mausy);
}

void TFunktion::punktPruefen(int x, int y) {
  Label2->setVisible(true);
  const int o = versatz();
  const int64_t zx = zehntelX(x) + 10 * o;
  const int64_t zy = zehntelY(y) + 10 * o;
  const QString sx = koordinatentext(double(zehntelX(x)) / 10 + o);
  const QString sy = koordinatentext(double(zehntelY(y)) / 10 + o);

  bool richtig;
  if (dezimal) {
    richtig = sx == Edit1->text() && sy == Edit2->text();
  } else {
    // The fields as far as they read; an empty field is 0.
    const double feldx = punktlesen(Edit1->text()).wert;
    const int64_t feldy = ganzlesen(Edit2->text()).wert;
    richtig = double(zx) == 10 * feldx && zy == 10 * feldy;
  }
  const QString gedrueckt = QStringLiteral("P ( ") + sx.trimmed() + QStringLiteral(" ¦ ") +
                            sy.trimmed() + QStringLiteral(" )");
  const bool zaehlt =
      aufgabeDa() &&
      aufgabe.urteilen(gedrueckt, richtig,
                       QStringLiteral("P ( ") + Edit1->text().trimmed() + QStringLiteral(" ¦ ") +
                           Edit2->text().trimmed() + QStringLiteral(" )"));
  punktGedrueckt = true;
  if (zaehlt) zaehleFunktion(gebietPunkte, richtig);
  if (richtig)
    Label2->setCaption(ergebnisurteil(true));
  else
    Label2->setCaption(QStringLiteral("Das Ergebnis ist falsch, angeklickt wurde: P ( ") + sx +
                       QStringLiteral(" ¦ ") + sy + QStringLiteral(" )"));
}

// A press is right when the graph runs through the cell it reads as. The rule modes
// judge by the graph the program drew; drawing graphs, by the rule in Edit1, where an
// empty or altered field reads as far as it goes.
void TFunktion::graphPunktPruefen(int x, int y) {
  const double v = punktlesen(Edit1->text()).wert;
  const double m = button3->caption() == knopfGraph ? faktor() : v;
  const bool richtig = trifftZelle(hyperbelmodus(), m, zehntelX(x), zehntelY(y));

  if (klicks != 1 && klicks != 0) return;
  // The presses of the first pair on a function count; later ones are judged and kept in
  // the record only.
  Aufgabe& graph = button3->caption() == knopfGraph ? punkteAmGraph : aufgabe;
  if (graph.gestellt() && aufgabeDa()) {
    const QString gedrueckt = QStringLiteral("P ( ") +
                              koordinatentext(zehntelX(x) / 10.0).trimmed() +
                              QStringLiteral(" ¦ ") +
                              koordinatentext(zehntelY(y) / 10.0).trimmed() + QStringLiteral(" )");
    graph.urteilen(gedrueckt, richtig);
    if (gezaehlteGraphpunkte < 2 && !graph.loesungGesehen()) {
      ++gezaehlteGraphpunkte;
      zaehleFunktion(gebietGraphen, richtig);
    }
  }
  if (klicks == 1) {
    Label2->setCaption(richtig ? QStringLiteral("Der 1.Punkt ist richtig")
                               : QStringLiteral("Der 1. Punkt ist falsch"));
  } else {
    Label2->setCaption(richtig ? QStringLiteral("Der 2.Punkt ist richtig")
                               : QStringLiteral("Der 2. Punkt ist falsch"));
    vergleichslinie(v);
  }
}

// In twentieths of a unit the cell's corners are whole numbers, X = 2a ± 1 and
// Y = 2b ± 1. y - w · x is linear and x · y - w bilinear, so over the cell each takes
// its least and greatest value at corners, and the graph passes through the cell exactly
// when the signs at the corners are not all the same: Y - w · X for the line, X · Y - 400 w
// for the hyperbola. The signs are exact, whatever w is.
bool TFunktion::trifftZelle(bool hyperbel, double w, int64_t a, int64_t b) {
  // A factor beyond every number has no graph.
  if (!std::isfinite(w)) return false;
  // y = 0 / x is the x axis without its origin, which every cell on the axis still meets.
  if (hyperbel && w == 0) return b == 0;
  bool unter = false;
  bool ueber = false;
  for (const int64_t X : {2 * a - 1, 2 * a + 1}) {
    for (const int64_t Y : {2 * b - 1, 2 * b + 1}) {
      const int vorzeichen = hyperbel ? -vorzeichenProduktMinus(w, 400, double(X * Y))
                                      : -vorzeichenProduktMinus(w, double(X), double(Y));
      unter = unter || vorzeichen <= 0;
      ueber = ueber || vorzeichen >= 0;
    }
  }
  return unter && ueber;
}

// The graph of the factor in Edit1, in green, to compare the pupil's pair with. Of a
// hyperbola it is the curve y = v / x, without the join far above: that point belongs to
// the program's graph, and for a typed factor of 0 or less it would not even lie above.
void TFunktion::vergleichslinie(double v) {
  Canvas& c = canvas();
  c.setPenColor(colours::green);
  if (hyperbelmodus())
    hyperbel(v, false);
  else
    strecke(QPointF(links, unten), QPointF(350, double(unten - einheit * pixel(10 * v))));
  c.setPenColor(colours::black);
}

// y = m / x up to x = 10, from x = 0.1, or for the graph of a task from the y axis, up
// which it climbs out of the drawing as the join to far above. Straight pieces between
// tenths would leave the curve where it bends sharply, and a press on such a pixel would
// not meet the graph: each pixel set here holds a point of the curve itself, the nearest
// to the middle of a column or a row it crosses, so that it is a line one pixel wide
// without gaps and a press on any of its pixels is right.
void TFunktion::hyperbel(double m, bool mitAnschluss) {
  if (!std::isfinite(m)) return;
  Canvas& c = canvas();
  const double anfang = mitAnschluss ? 0 : 0.1;
  constexpr double ende = 10;
  auto setze = [&](double px, double py) {
    const int64_t x = pixel(px), y = pixel(py);
    if (x >= 0 && y >= 0 && x < c.width() && y < c.height())
      c.setPixel(int(x), int(y), c.penColor());
  };
  // Where the curve crosses the middle of each column,
  for (int spalte = int(std::ceil(links + einheit * anfang)); spalte < links + einheit * ende;
       ++spalte) {
    const double x = double(spalte - links) / einheit;
    if (x > 0) setze(spalte, unten - einheit * m / x);
  }
  // and of each row; the start of the curve from 0.1 is a point of its own.
  if (!mitAnschluss) setze(links + einheit * anfang, unten - einheit * m / anfang);
  for (int zeile = 0; zeile < c.height(); ++zeile) {
    const double y = double(unten - zeile) / einheit;
    if (y == 0) continue;
    const double x = m / y;
    if (x > anfang && x < ende) setze(links + einheit * x, zeile);
  }
}

// Lines run from the first point up to, not including, the second, so joined pieces set
// every corner once, as one polyline does. A piece that reaches far beyond any window is
// cut short along its own direction first, so it costs no more than a visible one.
void TFunktion::strecke(QPointF von, QPointF bis) {
  constexpr double weit = 100000;
  auto draussen = [](QPointF p) { return std::abs(p.x()) > weit || std::abs(p.y()) > weit; };
  if (draussen(von) && draussen(bis)) {
    // Both ends far out: only a piece that passes the window would show, and none of the
    // program's pieces does.
    if ((von.y() > weit && bis.y() > weit) || (von.y() < -weit && bis.y() < -weit) ||
        (von.x() > weit && bis.x() > weit) || (von.x() < -weit && bis.x() < -weit))
      return;
  }
  auto kuerzen = [&](QPointF innen, QPointF aussen) {
    const QPointF d = aussen - innen;
    double t = 1;
    if (std::abs(aussen.x()) > weit)
      t = std::min(t, (std::copysign(weit, d.x()) - innen.x()) / d.x());
    if (std::abs(aussen.y()) > weit)
      t = std::min(t, (std::copysign(weit, d.y()) - innen.y()) / d.y());
    return innen + t * d;
  };
  if (draussen(bis) && !draussen(von)) bis = kuerzen(von, bis);
  if (draussen(von) && !draussen(bis)) von = kuerzen(bis, von);
  canvas().line(int(std::lround(von.x())), int(std::lround(von.y())), int(std::lround(bis.x())),
                int(std::lround(bis.y())));
}

void TFunktion::button3Click() {
  const QString knopf = button3->caption();
  if (knopf == knopfPunkt)
    naechsterPunkt();
  else if (knopf == knopfFunktion)
    neueFunktion();
  else if (knopf == knopfGraph)
    neuerGraph();
  else
    return;
  // A drawn graph is the task of a rule mode: the pupil sees no words, the record keeps
  // its rule.
  aufgabe.stellen(uebung(), knopf == knopfGraph
                                ? QStringLiteral("Graph von ") + regeltext(faktortext())
                                : aufgabentext());
}

void TFunktion::naechsterPunkt() {
  // A point never pressed is replaced: only points the pupil worked on make the five.
  if (punktGedrueckt || punktnummer == 0) {
    if (punktnummer == 5) {
      funktionsfrage();
      punktnummer = 0;
    }
    ++punktnummer;
  }
  punktGedrueckt = false;
  Label2->setVisible(true);
  Label2->setCaption(punktAnklicken);
  Edit1->clear();
  Edit2->clear();

  zufallsstart();
  const int o = caption().startsWith(QLatin1Char('K')) ? 0 : -5;
  double x, y;
  if (dezimal) {
    x = zufall(101) / 10.0 + o;
    y = zufall(101) / 10.0 + o;
    Edit1->setText(koordinatentext(x));
    Edit2->setText(koordinatentext(y));
  } else {
    const int gx = zufall(11) + o;
    const int gy = zufall(11) + o;
    x = gx;
    y = gy;
    Edit1->setText(QString::number(gx));
    Edit2->setText(QString::number(gy));
  }
  punktx.at(size_t(punktnummer - 1)) = int(runden(30 * x + 50));
  punkty.at(size_t(punktnummer - 1)) = int(runden(30 * y + 50));
}

// The five points handed out form a function when no two share their x.
void TFunktion::funktionsfrage() {
  bool funktion = true;
  for (size_t i = 0; i < punktx.size(); ++i)
    for (size_t j = i + 1; j < punktx.size(); ++j)
      if (punktx[i] == punktx[j]) funktion = false;

  // A box closed without "Ja" or "Nein" is no right answer.
  const int antwort =
      messageBox(QStringLiteral("Ist die Zuordnung eine Funktion?"), MessageKind::Confirmation);
  const bool richtig = (antwort == mrYes && funktion) || (antwort == mrNo && !funktion);
  // A question of its own beside the points: asked once, so its verdict always counts.
  Aufgabe frage;
  QStringList punkte;
  for (const int x : punktx) punkte << koordinatentext((x - 50) / 30.0).trimmed();
  frage.stellen(
      QStringLiteral("koordinaten.funktion"),
      QStringLiteral("Ist die Zuordnung eine Funktion? x: ") + punkte.join(QStringLiteral(", ")));
  const QString ja = QStringLiteral("Ja");
  const QString nein = QStringLiteral("Nein");
  if (frage.urteilen(antwort == mrYes  ? ja
                     : antwort == mrNo ? nein
                                       : QString(),
                     richtig, funktion ? ja : nein))
    zaehleFunktion(gebietFunktionOderNicht, richtig);
  messageBox(richtig ? QStringLiteral("Die Antwort ist richtig")
                     : QStringLiteral("Die Antwort ist falsch"),
             MessageKind::Information);
}

void TFunktion::neueFunktion() {
  gezaehlteGraphpunkte = 0;
  zufallsstart();
  if (dezimal) {
    mdez = (zufall(19) + 1) / 2.0;
    Edit1->setText(festformat(mdez, 3, 1));
  } else {
    mganz = zufall(9) + 1;
    Edit1->setText(QString::number(mganz));
  }
}

void TFunktion::neuerGraph() {
  gezaehlteGraphpunkte = 0;
  Label2->setCaption(vorschriftAngeben);
  zufallsstart();
  // One half less than in the graph-drawing mode.
  if (dezimal)
    mdez = (zufall(18) + 1) / 2.0;
  else
    mganz = zufall(9) + 1;
  Edit1->clear();

  Canvas& c = canvas();
  c.setPenColor(colours::black);
  const double m = faktor();
  const QChar art = captionChar(34);
  if (art == QLatin1Char('p')) {
    std::vector<QPoint> punkte{{links, unten}};
    for (int i = 1; i <= 10; ++i)
      punkte.emplace_back(einheit * i + links, int(runden(unten - einheit * i * m)));
    c.polyline(punkte);
  } else if (art == QLatin1Char('a')) {
    hyperbel(m, true);
  }
  graphGezeichnet = true;
  punkteAmGraph.stellen(hyperbelmodus() ? QStringLiteral("graphen.antiproportional")
                                        : QStringLiteral("graphen.proportional"),
                        QStringLiteral("Punkte auf dem Graphen von ") + regeltext(faktortext()));
}

void TFunktion::Button2Click() {
  canvas().setPenColor(colours::blue);
  if (button3->caption() != knopfGraph) return;

  QString text = Edit1->text();
  if (text.size() >= 2 && text.at(1) == QLatin1Char(',')) {
    text = text.left(1) + QLatin1Char('.') + text.mid(2, 1);
    Edit1->setText(text);
  }
  const double v = punktlesen(Edit1->text()).wert;
  // A factor of 0 is no task: no graph of this number mode has been drawn yet, and an
  // empty field, which reads as 0, must not pass.
  const bool richtig = faktor() != 0 && v == faktor();
  if (!aufgabeDa()) {
    Label2->setCaption(ergebnisurteil(richtig));
    return;
  }
  if (aufgabe.urteilen(Edit1->text(), richtig, faktortext()))
    zaehleFunktion(gebietZuordnungsvorschrift, richtig);
  Label2->setCaption(ergebnisurteil(richtig));
}

void TFunktion::CancelBtnClick() {
  hide();
}
