/*
 * Runs a drill window for signed mixed numbers: "&Neu" draws two mixed numbers and an operator
 * into labels, the pupil types a whole part, numerator and denominator, and "&Kontrolle" judges
 * the answer by value. The drawn parts are kept in the public fields bruchzeichen, ganz, minus,
 * zaehler and nenner, while the check and aufgabenwert read the task back from the label captions,
 * so Button1Click sets both together. aufgabe records whether a task is posed; Button2Click judges
 * only then, and scores only when aufgabe.urteilen accepts the verdict. leeren is the entry
 * operation that sets operator and caption and clears the task.
 */
#include "drills/Unit6.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <utility>

#include "common/lesen.h"
#include "common/programmzustand.h"
#include "common/urteil.h"
#include "common/zufall.h"
#include "drills/Unit2.h"
#include "platform/accessible.h"
#include "platform/fonts.h"

// Global instance pointer, null until assigned.
TBtnBottomDlg4* BtnBottomDlg4 = nullptr;

TBtnBottomDlg4::TBtnBottomDlg4(QWidget* parent) : Form(parent) {
  setObjectName(QStringLiteral("BtnBottomDlg4"));
  setFont(platformFont(QStringLiteral("MS Sans Serif"), 11, true));
  // Larger bold font for every task label and answer field; the fraction bars and buttons keep the
  // smaller window font set just above.
  const QFont aufgabenschrift = platformFont(QStringLiteral("MS Sans Serif"), 19, true);

  // Creates a task label in the larger font; the caption defaults to empty so Button1Click can
  // fill in the numbers later.
  auto label = [&](const char* name, const QRect& bounds, const QString& caption = {}) {
    auto* created = new Label(this, QString::fromLatin1(name), bounds, caption);
    created->setFont(aufgabenschrift);
    return created;
  };
  auto feld = [&](const char* name, const QRect& bounds) {
    auto* created = new Edit(this, QString::fromLatin1(name), bounds);
    created->setFont(aufgabenschrift);
    return created;
  };
  Bevel1 = new Bevel(this, QStringLiteral("Bevel1"), {4, 8, 421, 161});
  Label1 = label("Label1", {40, 56, 7, 24});
  Label3 = label("Label3", {128, 56, 13, 24}, QStringLiteral("+"));
  Label4 = label("Label4", {169, 56, 7, 24});
  Label6 = label("Label6", {264, 56, 13, 24}, QStringLiteral("="));
  Label7 = label("Label7", {16, 54, 8, 24}, QStringLiteral("("));
  Label8 = label("Label8", {112, 54, 8, 24}, QStringLiteral(")"));
  Label9 = label("Label9", {152, 54, 8, 24}, QStringLiteral("("));
  Label10 = label("Label10", {248, 54, 8, 24}, QStringLiteral(")"));
  Label11 = label("Label11", {64, 128, 7, 24});
  markVerdict(Label11);
  // The fraction bars are underscores in the window's small font.
  Label12 = new Label(this, QStringLiteral("Label12"), {62, 56, 50, 13}, QStringLiteral("_______"));
  Label13 =
      new Label(this, QStringLiteral("Label13"), {198, 56, 50, 13}, QStringLiteral("_______"));
  Label14 =
      new Label(this, QStringLiteral("Label14"), {350, 56, 57, 13}, QStringLiteral("________"));
  Label15 = label("Label15", {72, 72, 7, 24});
  Label16 = label("Label16", {200, 72, 7, 24});
  Label2 = label("Label2", {72, 40, 7, 24});
  Label5 = label("Label5", {200, 40, 7, 24});
  Edit1 = feld("Edit1", {288, 52, 49, 32});
  Button1 = new Button(this, QStringLiteral("Button1"), {88, 180, 73, 27}, QStringLiteral("&Neu"));
  Button2 =
      new Button(this, QStringLiteral("Button2"), {168, 180, 81, 27}, QStringLiteral("&Kontrolle"));
  HelpBtn = new BitBtn(this, QStringLiteral("HelpBtn"), {256, 180, 77, 27}, BitBtn::Kind::Help);
  HelpBtn->setCaption(QStringLiteral("&Hilfe"));
  Edit2 = feld("Edit2", {352, 28, 49, 32});
  Edit3 = feld("Edit3", {352, 76, 49, 32});
  CancelBtn =
      new BitBtn(this, QStringLiteral("CancelBtn"), {347, 179, 77, 27}, BitBtn::Kind::Cancel);
  CancelBtn->setCaption(QStringLiteral("&Abbruch"));

  // Each answer field is named by the task and its part of the answer, and every new task
  // is announced.
  const std::vector<NamePart> aufgabenteile = {Label7, Label1,  Label2,  "/",    Label15,
                                               Label8, Label3,  Label9,  Label4, Label5,
                                               "/",    Label16, Label10, Label6};
  // The part list is copied for each field, so every name gets only its own suffix, for example
  // the whole task followed by "Zähler" for Edit2.
  auto aufgabeUnd = [&aufgabenteile](QWidget* feld, const char* teil) {
    std::vector<NamePart> name = aufgabenteile;
    name.emplace_back(teil);
    nameAfter(feld, name);
  };
  aufgabeUnd(Edit1, "ganze Zahl");
  aufgabeUnd(Edit2, "Zähler");
  aufgabeUnd(Edit3, "Nenner");

  connectGuarded(Button1, &QPushButton::clicked, this, &TBtnBottomDlg4::Button1Click);
  announceTask(Button1, aufgabenteile);
  focusAfterNewTask(Button1, [this] { return Edit1; });
  connectGuarded(Button2, &QPushButton::clicked, this, &TBtnBottomDlg4::Button2Click);
  CancelBtn->onClick(this, &TBtnBottomDlg4::CancelBtnClick);
  setCheckButton(Button2);
  setActiveControl(Edit1);
  setNewTaskButton(Button1, [this] { return aufgabe.gestellt(); });
  // Tab goes through the answer as it is written, whole part, numerator, denominator, and
  // then to the buttons.
  setTabOrder(Edit1, Edit2);
  setTabOrder(Edit2, Edit3);

  setCaption(QStringLiteral("Addieren und Subtrahieren"));
  setDialogClientSize(432, 214);
  setPosition(Position::ScreenCenter);
}

// Clears every number label, answer field and the verdict and forgets the task, but leaves
// bruchzeichen and the drawn number fields as they were; the operator label shows operatorText
// instead of a drawn sign.
void TBtnBottomDlg4::leeren(const QString& operatorText, const QString& caption) {
  setCaption(caption);
  Label3->setCaption(operatorText);
  Label1->setCaption({});
  Label2->setCaption({});
  Label15->setCaption({});
  Label4->setCaption({});
  Label5->setCaption({});
  Label16->setCaption({});
  Label11->setCaption({});
  Edit1->clear();
  Edit2->clear();
  Edit3->clear();
  aufgabe.vergessen();
}

// The old answer and verdict are cleared before drawing, so an old verdict never stands next to a
// new task.
void TBtnBottomDlg4::Button1Click() {
  zufallsstart();
  Label11->setCaption({});
  Edit1->clear();
  Edit2->clear();
  Edit3->clear();
  // Whole parts are drawn as magnitudes; the sign is drawn separately and, when set, both negates
  // ganz and records a minus text, so a whole part of 0 still carries its sign through minus1 or
  // minus2.
  ganz1 = zufall(3);
  ganz2 = zufall(3);
  minus1.clear();
  minus2.clear();
  if (zufall(2) == 1) {
    ganz1 = -ganz1;
    minus1 = QStringLiteral("-");
  }
  if (zufall(2) == 1) {
    ganz2 = -ganz2;
    minus2 = QStringLiteral("-");
  }
  // Only addition or subtraction is drawn here; the setting rechenart then overrides it: any value
  // other than 0 gives multiplication (2), and the value 2 gives division (3).
  bruchzeichen = uint8_t(zufall(2));
  if (rechenart != 0) bruchzeichen = 2;
  // Every numerator is at least 1, so no divisor is 0.
  if (rechenart == 2) bruchzeichen = 3;
  // Before a fraction level has been confirmed the bound is still 0; the tasks then
  // follow the easier level, without changing the setting itself.
  const int grenze = nennergrenze != 0 ? nennergrenze : 10;
  // Denominators are zufall(grenze - 1) + 1 and numerators zufall(nenner - 1) + 1, so neither is
  // below 1.
  nenner1 = zufall(grenze - 1) + 1;
  nenner2 = zufall(grenze - 1) + 1;
  zaehler1 = zufall(nenner1 - 1) + 1;
  zaehler2 = zufall(nenner2 - 1) + 1;
  Label3->setCaption(operatortext(bruchzeichen));
  // The first label shows the whole part with its sign, or, when the whole part is 0, only the
  // minus text: ganz1 = 0 with minus1 "-" shows a lone "-" before 2/5, while ganz1 = -1 shows
  // "-1".
  Label1->setCaption(ganz1 == 0 ? minus1 : QString::number(ganz1));
  Label2->setCaption(QString::number(zaehler1));
  Label15->setCaption(QString::number(nenner1));
  Label4->setCaption(ganz2 == 0 ? minus2 : QString::number(ganz2));
  Label5->setCaption(QString::number(zaehler2));
  Label16->setCaption(QString::number(nenner2));
  // The exercise key and the spoken task text are built from the captions just set, so this call
  // must come after all of them are filled.
  aufgabe.stellen(uebung(), aufgabentext());
}

// Maps bruchzeichen 0 to 3 to "brueche.plus", "brueche.minus", "brueche.mal" and
// "brueche.geteilt"; any larger value falls back to "mal".
QString TBtnBottomDlg4::uebung() const {
  static const QString arten[] = {QStringLiteral("plus"), QStringLiteral("minus"),
                                  QStringLiteral("mal"), QStringLiteral("geteilt")};
  return QStringLiteral("brueche.") + arten[bruchzeichen < 4 ? bruchzeichen : 2];
}

// "( -1 2/5 ) + ( 3/7 ) =", the labels in the order they stand.
QString TBtnBottomDlg4::aufgabentext() const {
  // A lone minus stands before the fraction: "-2/5"; a whole part apart from it: "-1 2/5".
  auto zahl = [](const Label* ganz, const Label* zaehler, const Label* nenner) {
    const QString bruch = zaehler->caption() + QLatin1Char('/') + nenner->caption();
    const QString vorn = ganz->caption().trimmed();
    return vorn == QLatin1String("-") ? vorn + bruch : vorn + QLatin1Char(' ') + bruch;
  };
  const QStringList teile = {
      Label7->caption(), zahl(Label1, Label2, Label15), Label8->caption(),  Label3->caption(),
      Label9->caption(), zahl(Label4, Label5, Label16), Label10->caption(), Label6->caption()};
  // simplified collapses the double blanks and removes the leading blank an empty whole part
  // leaves, so the text reads "( 3/7 )" rather than "(  3/7 )".
  return teile.join(QLatin1Char(' ')).simplified();
}

// The fraction part is added only when numerator or denominator is filled: fields "", "3", "4"
// give "3/4" after trimming, and "2", "", "" give "2".
QString TBtnBottomDlg4::antworttext() const {
  QString text = Edit1->text().trimmed();
  if (!Edit2->text().trimmed().isEmpty() || !Edit3->text().trimmed().isEmpty())
    text += QLatin1Char(' ') + Edit2->text().trimmed() + QLatin1Char('/') + Edit3->text().trimmed();
  return text.trimmed();
}

// Computes the exact result in 64-bit integers from the stored draws, not from the labels, then
// reduces it and writes it as a mixed number.
QString TBtnBottomDlg4::ergebnistext() const {
  // Each number as a fraction of its own: sign · (whole · denominator + numerator) / denominator.
  auto bruch = [](int32_t ganz, const QString& minus, int32_t zaehler, int32_t nenner) {
    const bool negativ = ganz < 0 || !minus.isEmpty();
    const int64_t z = int64_t(std::abs(ganz)) * nenner + zaehler;
    return std::pair<int64_t, int64_t>{negativ ? -z : z, nenner};
  };
  // For ( -1 2/5 ) + ( 3/7 ): a = -7, b = 5, c = 3, d = 7, so zaehler = -7·7 + 3·5 = -34 and
  // nenner = 35; gcd 1 leaves the text "-34/35".
  const auto [a, b] = bruch(ganz1, minus1, zaehler1, nenner1);
  const auto [c, d] = bruch(ganz2, minus2, zaehler2, nenner2);
  int64_t zaehler = bruchzeichen == 3   ? a * d
                    : bruchzeichen == 2 ? a * c
                    : bruchzeichen == 1 ? a * d - c * b
                                        : a * d + c * b;
  // Division multiplies by the reciprocal, so its denominator is b·c, which is negative when the
  // divisor is; the block below moves that sign to the numerator.
  int64_t nenner = bruchzeichen == 3 ? b * c : b * d;
  if (nenner < 0) {
    zaehler = -zaehler;
    nenner = -nenner;
  }
  // A zero denominator yields an empty result text instead of a division by zero.
  if (nenner == 0) return {};
  // std::gcd works on magnitudes, so a negative numerator reduces the same way: -12/8 becomes
  // -3/2.
  const int64_t teiler = std::gcd(zaehler, nenner);
  if (teiler > 1) {
    zaehler /= teiler;
    nenner /= teiler;
  }
  const QString vorzeichen = zaehler < 0 ? QStringLiteral("-") : QString();
  const int64_t betrag = zaehler < 0 ? -zaehler : zaehler;
  // -3/2 splits into sign "-", ganze 1 and rest 1, giving "-1 1/2"; -4/2 has already become -2/1
  // and returns "-2".
  const int64_t ganze = betrag / nenner;
  const int64_t rest = betrag % nenner;
  if (rest == 0) return vorzeichen + QString::number(ganze);
  const QString bruchteil = QString::number(rest) + QLatin1Char('/') + QString::number(nenner);
  return vorzeichen +
         (ganze == 0 ? bruchteil : QString::number(ganze) + QLatin1Char(' ') + bruchteil);
}

// The task is read back from its labels, so a check right after the entry operation
// compares with 0 op 0.
void TBtnBottomDlg4::Button2Click() {
  // Before a task there is nothing to judge, and nothing counts.
  if (!aufgabe.gestellt()) {
    Label11->setCaption(zuerstNeu());
    return;
  }
  // Task and answer are both read through bruchwert, so the check compares values: "1", "2", "4"
  // counts as right for 3/2 just like "1", "1", "2".
  const double p = bruchwert(Label1->caption(), Label2->caption(), Label15->caption());
  const double q = bruchwert(Label4->caption(), Label5->caption(), Label16->caption());
  const double a = bruchwert(Edit1->text(), Edit2->text(), Edit3->text());
  double erwartet = 0;
  switch (bruchzeichen) {
    case 0:
      erwartet = p + q;
      break;
    case 1:
      erwartet = p - q;
      break;
    case 3:
      // Before the first task the labels are empty and read as 0.
      erwartet = q != 0 ? p / q : 0;
      break;
    default:
      erwartet = p * q;
      break;
  }
  // The values are doubles, so they are compared within 0.000001 instead of exactly; a result like
  // 1/3 would seldom match to the last bit.
  const bool richtig = std::fabs(a - erwartet) < 0.000001;
  // Divisions count with the multiplications, in the "(*)" row.
  if (aufgabe.urteilen(antworttext(), richtig, ergebnistext()))
    zaehle(6 + std::min<int>(bruchzeichen, 2), richtig);
  Label11->setCaption(ergebnisurteil(richtig));
}

// Keeps the magnitude of the whole part and puts its sign in negativ, the form alsBruch in
// bruchweg.cpp turns into a fraction.
Bruchaufgabe TBtnBottomDlg4::aufgabenwert() const {
  // As bruchwert reads a number: a leading "-" makes it negative, a denominator of 0 is 1.
  auto zahl = [](const Label* ganz, const Label* zaehler, const Label* nenner) {
    Gemischt g;
    QString w = ganz->caption();
    g.negativ = w.startsWith(QLatin1Char('-'));
    if (g.negativ) w.remove(0, 1);
    g.ganz = w.toLongLong();
    g.zaehler = zaehler->caption().toLongLong();
    g.nenner = nenner->caption().toLongLong();
    if (g.nenner == 0) g.nenner = 1;
    return g;
  };
  return {bruchzeichen, zahl(Label1, Label2, Label15), zahl(Label4, Label5, Label16)};
}

void TBtnBottomDlg4::CancelBtnClick() {
  hide();
}

// A leading "-" makes the whole number negative, fraction included; an empty or zero
// denominator counts as 1.
double bruchwert(const QString& ganz, const QString& zaehler, const QString& nenner) {
  QString g = ganz;
  const bool negativ = g.startsWith(QLatin1Char('-'));
  if (negativ) g.remove(0, 1);
  const double w = punktlesen(g).wert;
  const double z = punktlesen(zaehler).wert;
  double n = punktlesen(nenner).wert;
  if (n == 0) n = 1;
  return negativ ? -w - z / n : z / n + w;
}
