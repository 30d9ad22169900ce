#include "terms/Unit11.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QSysInfo>

#include "common/systemformat.h"
#include "common/zufall.h"
#include "platform/accessible.h"
#include "platform/colours.h"
#include "platform/fonts.h"

TForm11* Form11 = nullptr;

// Every keyboard has "*", and the buttons beside the fields need no keyboard at all.
const QString TForm11::ersterHinweis = QStringLiteral(
    "Für den Malpunkt \"·\" tippe * oder x, oder drücke den Knopf \"·\" neben dem Feld");

namespace {

const QString mal = QStringLiteral("·");

// The keyboard the pupil types with, as the input method knows it.
QString tastaturhinweisHier() {
  return TForm11::tastaturhinweis(QGuiApplication::inputMethod()->locale(), QSysInfo::kernelType());
}

}  // namespace

// Windows types the dot from its code page with Alt 250 whatever the layout; the German
// layouts of X11 and Wayland (xkb) have it on AltGr + comma, the Swiss German one not.
QString TForm11::tastaturhinweis(const QLocale& tastatur, const QString& system) {
  if (system == QStringLiteral("winnt"))
    return QStringLiteral(
        "Unter Windows auch: Alt gedrückt halten, 250 im Ziffernblock tippen, Alt loslassen");
  const bool xkb = system == QStringLiteral("linux") || system == QStringLiteral("freebsd");
  const bool deutsch = tastatur.language() == QLocale::German &&
                       tastatur.territory() != QLocale::Switzerland &&
                       tastatur.territory() != QLocale::Liechtenstein;
  if (xkb && deutsch)
    return QStringLiteral(
        "Auf der deutschen Tastatur auch: AltGr gedrückt halten und Komma drücken");
  return QString();
}

// A digit, a bracket or a variable on both sides: the x stands between two factors.
QString TForm11::malpunkte(const QString& text) {
  QString ergebnis = text;
  ergebnis.replace(QLatin1Char('*'), mal);
  auto ziffer = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
  auto variable = [](QChar c) { return c == QLatin1Char('a') || c == QLatin1Char('b'); };
  for (qsizetype i = 1; i + 1 < ergebnis.size(); ++i) {
    const QChar vor = ergebnis.at(i - 1);
    const QChar nach = ergebnis.at(i + 1);
    if (ergebnis.at(i) == QLatin1Char('x') &&
        (ziffer(vor) || variable(vor) || vor == QLatin1Char(')')) &&
        (ziffer(nach) || variable(nach) || nach == QLatin1Char('(')))
      ergebnis[i] = mal.at(0);
  }
  return ergebnis;
}

TForm11::TForm11(QWidget* parent) : Form(parent) {
  setObjectName(QStringLiteral("Form11"));
  const QFont gross = platformFont(QStringLiteral("MS Sans Serif"), 19);
  const QFont hinweis = platformFont(QStringLiteral("MS Sans Serif"), 16);

  Label1 = new Label(this, QStringLiteral("Label1"), {128, 72, 55, 24}, QStringLiteral("Term: "));
  Label1->setFont(gross);
  Label2 = new Label(this, QStringLiteral("Label2"), {8, 139, 169, 24},
                     QStringLiteral("Zwischenrechnung:"));
  Label2->setFont(gross);
  Label3 =
      new Label(this, QStringLiteral("Label3"), {8, 203, 114, 24}, QStringLiteral("Endergebnis:"));
  Label3->setFont(gross);
  Label4 = new Label(this, QStringLiteral("Label4"), {32, 288, 678, 20}, ersterHinweis);
  Label4->setFont(hinweis);
  Label5 = new Label(this, QStringLiteral("Label5"), {32, 320, 668, 20}, tastaturhinweisHier());
  Label5->setFont(hinweis);
  // The hint lines are shown again with every new term; only the verdicts are news.
  markVerdict(Label4, {ersterHinweis});
  markVerdict(Label5, {Label5->caption()});
  Edit1 = new Edit(this, QStringLiteral("Edit1"), {192, 72, 513, 32});
  Edit1->setFont(gross);
  nameAfter(Edit1, {Label1});

  Panel1 = new Panel(this, QStringLiteral("Panel1"), {0, 376, 720, 77});
  button3 = new Button(Panel1, QStringLiteral("button3"), {599, 6, 113, 34},
                       QStringLiteral("&Neue Aufgabe"));
  Button4 =
      new Button(Panel1, QStringLiteral("Button4"), {431, 42, 113, 31}, QStringLiteral("&Prüfen"));
  HelpBtn = new BitBtn(Panel1, QStringLiteral("HelpBtn"), {547, 43, 77, 30}, BitBtn::Kind::Help);
  HelpBtn->setCaption(QStringLiteral("&Hilfe"));
  CancelBtn =
      new BitBtn(Panel1, QStringLiteral("CancelBtn"), {627, 43, 85, 30}, BitBtn::Kind::Cancel);
  CancelBtn->setCaption(QStringLiteral("&Abbruch"));
  CancelBtn->setFont(platformFont(QStringLiteral("System"), 13, true));
  QPalette schwarz = CancelBtn->palette();
  schwarz.setColor(QPalette::ButtonText, colours::black);
  CancelBtn->setPalette(schwarz);
  Button1 = new Button(Panel1, QStringLiteral("Button1"), {7, 44, 113, 31},
                       QStringLiteral("&Richtige Lösung"));

  Edit2 = new Edit(this, QStringLiteral("Edit2"), {192, 136, 473, 32});
  Edit2->setFont(gross);
  Edit3 = new Edit(this, QStringLiteral("Edit3"), {192, 200, 473, 32});
  Edit3->setFont(gross);
  nameAfter(Edit2, {Label2});
  nameAfter(Edit3, {Label3});
  // The dot for every keyboard, beside each answer field. The buttons take no focus, so
  // the dot goes to the caret of the field and the pupil types on.
  auto malpunktKnopf = [&](const char* name, int top) {
    auto* knopf = new Button(this, QString::fromLatin1(name), {673, top, 32, 32}, mal);
    knopf->setFont(gross);
    knopf->setFocusPolicy(Qt::NoFocus);
    knopf->setAccessibleName(QStringLiteral("Malpunkt"));
    return knopf;
  };
  Button5 = malpunktKnopf("Button5", 136);
  Button6 = malpunktKnopf("Button6", 200);

  connectGuarded(button3, &QPushButton::clicked, this, &TForm11::button3Click);
  announceTask(button3, {Label1, Edit1});
  // The pupil starts with the intermediate step.
  focusAfterNewTask(button3, [this] { return Edit2; });
  connectGuarded(Button4, &QPushButton::clicked, this, &TForm11::Button4Click);
  connectGuarded(Button1, &QPushButton::clicked, this, &TForm11::Button1Click);
  connectGuarded(Button5, &QPushButton::clicked, this, &TForm11::Button5Click);
  connectGuarded(Button6, &QPushButton::clicked, this, &TForm11::Button6Click);
  setCheckButton(Button4);
  setNewTaskButton(button3, [this] { return aufgabeDa(); });

  setCaption(QStringLiteral("Termberechnung"));
  setOuterBounds(0, 0, 728, 480);
  Panel1->alignBottom();
  setPosition(Position::ScreenCenter);
}

// n/10 for n from -50 to 49; a negative number is bracketed so that it can follow a dot.
QString TForm11::zufallszahl() {
  const int n = zufall(100) - 50;
  const double zahl = n / 10.0;
  const QString text = floatToText(zahl);
  return zahl < 0 ? QStringLiteral("(") + text + QStringLiteral(")") : text;
}

QString TForm11::klammerweg(const QString& text) {
  if (!text.startsWith(QLatin1Char('('))) return text;
  return text.mid(1, text.size() - 2);
}

QString TForm11::vorzeichen(const QString& text) {
  QString ergebnis = text;
  return ergebnis.replace(QStringLiteral("+-"), QStringLiteral("-"));
}

void TForm11::button3Click() {
  Edit2->clear();
  Edit3->clear();
  Label4->setCaption(QString());
  Label5->setCaption(QString());
  Label4->setCaption(ersterHinweis);
  Label5->setCaption(tastaturhinweisHier());

  zufallsstart();
  summand1 = zufallszahl();
  summand2 = zufallszahl();
  koeff[0] = zufallszahl();
  koeff[1] = zufallszahl();
  koeff[2] = zufallszahl();
  koeff[3] = zufallszahl();

  Edit1->setText(loesung().term);
  aufgabe.stellen(QStringLiteral("terme"), Edit1->text());
}

TForm11::Loesung TForm11::loesung() const {
  const QString& k0 = koeff[0];
  const QString& k1 = koeff[1];
  const QString& k2 = koeff[2];
  const QString& k3 = koeff[3];
  const QString& s1 = summand1;
  const QString& s2 = summand2;
  const QString a = mal + "a";
  const QString b = mal + "b";

  Loesung l;
  l.term = k0 + a + mal + "(" + k1 + b + "+" + s1 + ")+(" + s2 + "+" + k3 + a + ")" + mal + k2 + b;
  const QString ersteZeile = k0 + a + mal + k1 + b + "+" + k0 + a + mal + s1;
  l.form1 = ersteZeile + "+" + s2 + mal + k2 + b + "+" + k3 + a + mal + k2 + b;
  l.form2 = ersteZeile + "+" + k2 + b + mal + s2 + "+" + k2 + b + mal + k3 + a;

  auto wert = [](const QString& text) -> long double { return textToFloat(klammerweg(text)); };
  const QString r1 = floatToText(wert(k0) * wert(k1));
  const QString r2 = floatToText(wert(k0) * wert(s1));
  const QString r3 = floatToText(wert(s2) * wert(k2));
  const QString r4 = floatToText(wert(k3) * wert(k2));
  l.produkte = {r1, r2, r3, r4};
  l.endergebnis = vorzeichen(r1 + a + b + "+" + r2 + a + "+" + r3 + b + "+" + r4 + a + b);
  return l;
}

Termaufgabe TForm11::aufgabenwert() const {
  Termaufgabe t;
  t.gestellt = aufgabeDa();
  if (!t.gestellt) return t;
  const Loesung l = loesung();
  t.koeff = koeff;
  t.summand1 = summand1;
  t.summand2 = summand2;
  t.term = l.term;
  t.form1 = l.form1;
  t.form2 = l.form2;
  t.produkte = l.produkte;
  t.endergebnis = l.endergebnis;
  return t;
}

void TForm11::Button4Click() {
  // Before the first task of the run there is nothing to judge, so the button does nothing.
  if (!aufgabeDa()) return;
  const Loesung erwartet = loesung();
  // "*" and an "x" between two factors are read as "·".
  const QString zwischen = malpunkte(Edit2->text());
  const QString ende = malpunkte(Edit3->text());
  // Only an answer judged is a verdict. The task is solved once its final result is right
  // and no line the pupil filled is wrong.
  if (zwischen.isEmpty() && ende.isEmpty()) return;
  const bool zwischenRichtig = zwischen == erwartet.form1 || zwischen == erwartet.form2;
  const bool endeRichtig = ende == erwartet.endergebnis;
  aufgabe.urteilen(Label2->caption() + QLatin1Char(' ') + Edit2->text() + QStringLiteral("; ") +
                       Label3->caption() + QLatin1Char(' ') + Edit3->text(),
                   (zwischen.isEmpty() || zwischenRichtig) && endeRichtig, erwartet.endergebnis);
  if (!zwischen.isEmpty())
    Label4->setCaption(zwischenRichtig ? QStringLiteral("Das Zwischenergebnis ist richtig")
                                       : QStringLiteral("Das Zwischenergebnis ist falsch"));
  if (!ende.isEmpty())
    Label5->setCaption(endeRichtig ? QStringLiteral("Das Endergebnis ist richtig")
                                   : QStringLiteral("Das Endergebnis ist falsch"));
}

void TForm11::Button1Click() {
  // Before the first task of the run there is no solution to show, so the button does nothing.
  if (!aufgabeDa()) return;
  const Loesung erwartet = loesung();
  aufgabe.loesungGezeigt();
  Edit2->setText(erwartet.form1);
  Edit3->setText(erwartet.endergebnis);
}

void TForm11::Button5Click() {
  Edit2->insert(mal);
  Edit2->setFocus();
}

void TForm11::Button6Click() {
  Edit3->insert(mal);
  Edit3->setFocus();
}
