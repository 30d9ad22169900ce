#include "numberline/Unit9.h"

#include <QFontMetrics>
#include <QShowEvent>

#include "common/festformat.h"
#include "common/programmzustand.h"
#include "common/rechnen.h"
#include "common/urteil.h"
#include "common/zufall.h"
#include "platform/accessible.h"
#include "platform/colours.h"
#include "platform/fonts.h"

TForm9* Form9 = nullptr;

namespace {

constexpr int bildbreite = 660;
constexpr int bildhoehe = 130;

// A whole number -10..10, or in decimal mode tenths from -10.0 to 10.0.
double zufallszahl() {
  if (dezimal) return (zufall(201) - 100) / 10.0;
  return zufall(21) - 10;
}

}  // namespace

double TForm9::spalte(double n) {
  return 30 * n + 320;
}

QString TForm9::zahltext(double zahl) {
  return festformat(zahl, 3, 2);
}

void TForm9::strahlZeichnen(Canvas& c) {
  c.setPenColor(colours::black);
  c.textOut(647, 53, QStringLiteral(">"));
  c.line(10, 60, 650, 60);
  c.textOut(647, 65, QStringLiteral("x"));
  for (int i = 0; i <= 20; ++i) {
    const int x = 30 * i + 20;
    c.line(x, 55, x, 65);
    // "-10" is wider than the other numbers, so it starts further left of its tick.
    c.textOut(i == 0 ? 12 : x - 3, 67, QString::number(i - 10));
  }
}

void TForm9::pfeilZeichnen(Canvas& c, int x) {
  c.line(x, 45, x, 55);
  c.line(x - 5, 50, x, 55);
  c.line(x + 5, 50, x, 55);
}

// The upper half of the ellipse between the two columns, from its right end to its left
// end; the arrowhead stands at x2.
void TForm9::bogenZeichnen(Canvas& c, int x1, int x2) {
  c.arc(x1, 15, x2, 100, 800, 57, 0, 57);
  c.line(x2, 57, x2 + 7, 50);
  c.line(x2, 57, x2 - 7, 50);
}

TForm9::TForm9(QWidget* parent) : Form(parent) {
  setObjectName(QStringLiteral("Form9"));
  const QFont feldFont = platformFont(QStringLiteral("MS Sans Serif"), 16);

  // An empty label sized to its text still needs the height of its font.
  auto label = [](QWidget* parent, const QString& name, int left, int top, const QFont& font,
                  const QString& caption = {}) {
    const QFontMetrics metrics(font);
    auto* created = new Label(
        parent, name, {left, top, metrics.horizontalAdvance(caption), metrics.height()}, caption);
    created->setFont(font);
    return created;
  };

  Image1 = new Image(this, QStringLiteral("Image1"), {0, 8, bildbreite, bildhoehe});
  nameAfter(Image1, {"Zahlenstrahl von -10 bis 10"});
  Panel1 = new Panel(this, QStringLiteral("Panel1"), {0, 149, 669, 93});
  Label2 = label(Panel1, QStringLiteral("Label2"), 14, 55,
                 platformFont(QStringLiteral("System"), 19, true));
  Label4 = new Label(Panel1, QStringLiteral("Label4"), {18, 19, 35, 20}, QStringLiteral("Zahl:"));
  Label4->setFont(feldFont);
  Label1 = label(Panel1, QStringLiteral("Label1"), 8, 56, feldFont);
  markVerdict(Label1);
  Edit1 = new Edit(Panel1, QStringLiteral("Edit1"), {72, 16, 113, 28});
  Edit1->setFont(feldFont);
  // Adding on the line leaves Label4 empty; the field then shows the task.
  nameAfter(Edit1, {Label4}, QStringLiteral("Aufgabe"));
  button3 = new Button(Panel1, QStringLiteral("button3"), {544, 8, 113, 33},
                       QStringLiteral("&Neue Zahl"));
  CancelBtn =
      new BitBtn(Panel1, QStringLiteral("CancelBtn"), {572, 56, 85, 29}, BitBtn::Kind::Cancel);
  CancelBtn->setCaption(QStringLiteral("&Abbruch"));
  CancelBtn->setFont(platformFont(QStringLiteral("System"), 13, true));
  HelpBtn = new BitBtn(Panel1, QStringLiteral("HelpBtn"), {488, 56, 77, 29}, BitBtn::Kind::Help);
  HelpBtn->setCaption(QStringLiteral("&Hilfe"));
  Button2 =
      new Button(Panel1, QStringLiteral("Button2"), {360, 55, 113, 31}, QStringLiteral("&Prüfen"));

  connectGuarded(Image1, &Image::mouseDown, this, &TForm9::Image1MouseDown);
  connectGuarded(Image1, &Image::mouseUp, this, &TForm9::Image1MouseUp);
  connectGuarded(button3, &QPushButton::clicked, this, &TForm9::button3Click);
  announceTask(button3, {Label4, Edit1});
  connectGuarded(Button2, &QPushButton::clicked, this, &TForm9::Button2Click);
  setCheckButton(Button2);
  setNewTaskButton(button3, [this] { return aufgabe.gestellt() && aufgabe.uebung() == uebung(); });

  Zeiger = new KeyboardCursor(this, QStringLiteral("Zeiger"), Image1->geometry());
  Zeiger->setHorizontalOnly(true);
  nameAfter(Zeiger, {"Zahlenstrahl"});
  Zeiger->setDescription([](QPoint p) { return stelle(p.x()); });
  connectGuarded(Zeiger, &KeyboardCursor::pressed, this, &TForm9::ZeigerDown);
  connectGuarded(Zeiger, &KeyboardCursor::released, this, &TForm9::ZeigerUp);
  // The pupil answers on the line, and the window opens there; the task field can be read
  // and selected but not changed.
  focusAfterNewTask(button3, [this] { return Zeiger; });
  setActiveControl(Zeiger);
  Edit1->setReadOnly(true);

  setCaption(QStringLiteral("Zahlen am Zahlenstrahl"));
  setColor(colours::white);
  setOuterBounds(214, 251, 677, 269);
  setPosition(Position::Designed);
  Panel1->alignBottom();

  FormCreate();
}

// The cursor moves by the small division of the number mode, a unit or a tenth, from -10
// to 10, and starts at 0 at every opening. Adding, it drags: the first press starts the
// hop, the second ends it.
void TForm9::showEvent(QShowEvent* event) {
  Form::showEvent(event);
  if (event->spontaneous()) return;
  // The verdict of placing stays for placing; adding, the window has none to show.
  if (caption() != urteilsmodus) Label1->setCaption(QString());
  Zeiger->setGrid(QPoint(int(spalte(0)), 60), dezimal ? 3 : 30, 150, QRect(20, 60, 601, 1));
  Zeiger->setDragging(addieren());
  Zeiger->setAccessibleDescription(
      addieren() ? QStringLiteral("Pfeiltasten bewegen den Zeiger, mit Umschalt 5 weit. "
                                  "Eingabetaste beginnt den Sprung und beendet ihn.")
                 : QStringLiteral("Pfeiltasten bewegen den Zeiger, mit Umschalt 5 weit. "
                                  "Eingabetaste setzt den Pfeil."));
  Zeiger->setPosition(QPoint(int(spalte(0)), 60));
}

QString TForm9::stelle(int x) {
  const int64_t zehntel = runden((x - spalte(0)) / 3.0);
  return zehntel % 10 == 0 ? QString::number(zehntel / 10)
                           : QString::number(double(zehntel) / 10, 'f', 1);
}

// Presses of the keyboard cursor go the way of the mouse's on the image; the pupil hears
// what they drew.
void TForm9::ZeigerDown(QPoint p) {
  emit Image1->mouseDown(Qt::LeftButton, Qt::NoModifier, p.x(), p.y());
  if (addieren()) announceText(this, QStringLiteral("Sprung ab ") + stelle(p.x()));
}

void TForm9::ZeigerUp(QPoint p) {
  emit Image1->mouseUp(Qt::LeftButton, Qt::NoModifier, p.x(), p.y());
  if (addieren())
    announceText(this, QStringLiteral("Sprung von ") + stelle(startx) + QStringLiteral(" bis ") +
                           stelle(p.x()));
  else if (platzieren())
    announceText(this, QStringLiteral("Pfeil bei ") + stelle(p.x()));
}

bool TForm9::platzieren() const {
  return caption().startsWith(QLatin1Char('Z'));
}

bool TForm9::addieren() const {
  return caption().startsWith(QLatin1Char('A'));
}

Zahlenstrahlaufgabe TForm9::aufgabenwert() const {
  Zahlenstrahlaufgabe a;
  a.gestellt = platzieren() || addieren();
  a.platzieren = platzieren();
  a.zahl1 = zahl1;
  a.zahl2 = zahl2;
  a.subtraktion = subtraktion != 0;
  a.dezimal = dezimal;
  return a;
}

// The number line is drawn when the window first shows it: a window that is never opened
// costs no picture.
void TForm9::FormCreate() {
  strahlx = 10;
  strahly = 60;
  Image1->newBitmapLater(bildbreite, bildhoehe, &TForm9::strahlZeichnen);
}

void TForm9::zahlenstrahl() {
  strahlx = 10;
  strahly = 60;
  strahlZeichnen(Image1->canvas());
}

void TForm9::pfeil(int x) {
  pfeilZeichnen(Image1->canvas(), x);
}

void TForm9::rpfeil(int x1, int x2) {
  bogenZeichnen(Image1->canvas(), x1, x2);
}

void TForm9::button3Click() {
  Image1->newBitmap(bildbreite, bildhoehe);
  zahlenstrahl();
  zufallsstart();
  QString text;
  for (;;) {
    zahl1 = zufallszahl();
    zahl2 = zufallszahl();
    if (platzieren()) {
      text = zahltext(zahl1);
      break;
    }
    // Any other caption makes no task text, as the window never poses one there.
    if (!addieren()) break;
    subtraktion = zufall(2);
    const double ergebnis = subtraktion == 0 ? zahl1 + zahl2 : zahl1 - zahl2;
    if (ergebnis > 10 || ergebnis < -10) continue;
    const QString zweite =
        zahl2 < 0 ? QStringLiteral("(%1)").arg(zahltext(zahl2)) : zahltext(zahl2);
    text =
        zahltext(zahl1) + (subtraktion == 0 ? QStringLiteral("+") : QStringLiteral("-")) + zweite;
    break;
  }
  Edit1->setText(text);
  aufgabe.stellen(uebung(), text);
}

QString TForm9::uebung() const {
  return addieren() ? QStringLiteral("zahlenstrahl.addieren")
                    : QStringLiteral("zahlenstrahl.zahlen");
}

void TForm9::Image1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int) {
  startx = x;
}

// Any button counts; only the column matters.
void TForm9::Image1MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int x, int) {
  zielx = x;
  Canvas& c = Image1->canvas();
  if (platzieren()) {
    c.setPenColor(colours::green);
    pfeil(x);
    c.setPenColor(colours::black);
  } else if (addieren()) {
    c.setPenColor(colours::black);
    rpfeil(startx, x);
  }
}

void TForm9::Button2Click() {
  // Before a task there is nothing to judge.
  if (!aufgabe.gestellt()) return;
  Canvas& c = Image1->canvas();
  if (platzieren()) {
    const int p = int(runden(spalte(zahl1)));
    c.setPenColor(colours::red);
    pfeil(p);
    c.setPenColor(colours::black);
    // A click between ticks cannot hit a tenth exactly, so decimals get 2 pixels either side.
    const bool richtig = dezimal ? (p - 3 < zielx && zielx < p + 3) : zielx == p;
    aufgabe.urteilen(zahltext((zielx - spalte(0)) / 30.0), richtig, zahltext(zahl1));
    aufgabe.loesungGezeigt();
    Label1->setCaption(ergebnisurteil(richtig));
    urteilsmodus = caption();
  } else if (addieren()) {
    aufgabe.loesungGezeigt();
    c.setPenColor(colours::red);
    if (subtraktion == 0)
      rpfeil(int(abschneiden(spalte(zahl1))), int(abschneiden(spalte(zahl1 + zahl2))));
    else
      // The hop of a difference ends at the first number, as the sum result + second = first.
      rpfeil(int(abschneiden(spalte(zahl1 - zahl2))), int(abschneiden(spalte(zahl1))));
  }
}
