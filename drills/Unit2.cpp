#include "drills/Unit2.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <utility>

#include "common/festformat.h"
#include "common/lesen.h"
#include "common/programmzustand.h"
#include "common/urteil.h"
#include "common/zufall.h"
#include "platform/accessible.h"
#include "platform/fonts.h"

TBtnBottomDlg* BtnBottomDlg = nullptr;

TBtnBottomDlg::TBtnBottomDlg(QWidget* parent) : Form(parent) {
  setObjectName(QStringLiteral("BtnBottomDlg"));
  setFont(platformFont(QStringLiteral("MS Sans Serif"), 11, true));
  const QFont aufgabenschrift = platformFont(QStringLiteral("MS Sans Serif"), 19, true);

  auto label = [&](const char* name, const QRect& bounds, const QString& caption = {}) {
    auto* created = new Label(this, QString::fromLatin1(name), bounds, caption);
    created->setFont(aufgabenschrift);
    return created;
  };
  Bevel1 = new Bevel(this, QStringLiteral("Bevel1"), {4, 8, 405, 161});
  Label1 = label("Label1", {32, 34, 7, 24});
  Label2 = label("Label2", {48, 34, 7, 24});
  Label3 = label("Label3", {128, 35, 13, 24}, QStringLiteral("+"));
  Label4 = label("Label4", {161, 34, 7, 24});
  Label5 = label("Label5", {176, 34, 7, 24});
  Label6 = label("Label6", {264, 35, 13, 24}, QStringLiteral("="));
  Label7 = label("Label7", {16, 34, 8, 24}, QStringLiteral("("));
  Label8 = label("Label8", {112, 34, 8, 24}, QStringLiteral(")"));
  Label9 = label("Label9", {152, 34, 8, 24}, QStringLiteral("("));
  Label10 = label("Label10", {248, 34, 8, 24}, QStringLiteral(")"));
  Label11 = label("Label11", {64, 104, 7, 24});
  markVerdict(Label11);
  Edit1 = new Edit(this, QStringLiteral("Edit1"), {296, 32, 89, 32});
  Edit1->setFont(aufgabenschrift);
  // The field is named by the task in front of it, and every new task is announced.
  const std::vector<NamePart> aufgabenteile = {Label7, Label1, Label2, Label8,  Label3,
                                               Label9, Label4, Label5, Label10, Label6};
  nameAfter(Edit1, aufgabenteile, QStringLiteral("Ergebnis"));
  Button1 = new Button(this, QStringLiteral("Button1"), {64, 180, 73, 27}, QStringLiteral("&Neu"));
  Button2 =
      new Button(this, QStringLiteral("Button2"), {144, 180, 81, 27}, QStringLiteral("&Kontrolle"));
  HelpBtn = new BitBtn(this, QStringLiteral("HelpBtn"), {232, 180, 77, 27}, BitBtn::Kind::Help);
  HelpBtn->setCaption(QStringLiteral("&Hilfe"));
  HelpBtn->setFont(platformFont(QStringLiteral("System"), 13, true));
  CancelBtn =
      new BitBtn(this, QStringLiteral("CancelBtn"), {317, 179, 92, 27}, BitBtn::Kind::Cancel);
  CancelBtn->setCaption(QStringLiteral("&Abbruch"));
  CancelBtn->setFont(platformFont(QStringLiteral("System"), 11, true));

  connectGuarded(Button1, &QPushButton::clicked, this, &TBtnBottomDlg::Button1Click);
  announceTask(Button1, aufgabenteile);
  focusAfterNewTask(Button1, [this] { return Edit1; });
  connectGuarded(Button2, &QPushButton::clicked, this, &TBtnBottomDlg::Button2Click);
  CancelBtn->onClick(this, &TBtnBottomDlg::CancelBtnClick);
  setCheckButton(Button2);
  setActiveControl(Edit1);
  setNewTaskButton(Button1, [this] { return aufgabe.gestellt(); });

  setCaption(QStringLiteral("Addieren und Subtrahieren"));
  setDialogClientSize(413, 214);
  setPosition(Position::ScreenCenter);
}

void TBtnBottomDlg::leeren(const QString& operatorText, const QString& caption) {
  setCaption(caption);
  Label3->setCaption(operatorText);
  Label1->setCaption({});
  Label2->setCaption({});
  Label4->setCaption({});
  Label5->setCaption({});
  Label11->setCaption({});
  Edit1->clear();
  zeileAnordnen();
  aufgabe.vergessen();
}

bool TBtnBottomDlg::divisionsmodus() const {
  return rechenart == 2;
}

double TBtnBottomDlg::betrag() const {
  if (!dezimal) return zufall(bereich);
  return double(zufall(dezfaktor * bereich)) / dezfaktor;
}

// A divisor is a magnitude like the others, but never 0.
double TBtnBottomDlg::teiler() const {
  const int faktor = dezimal ? dezfaktor : 1;
  return double(zufall(faktor * bereich - 1) + 1) / faktor;
}

// Integers take 4 places, decimals 5 with `stufe` decimals; no text is longer than 5.
QString TBtnBottomDlg::betragtext(double wert) {
  const QString text = dezimal ? festformat(wert, 5, stufe) : festformat(wert, 4, 0);
  return text.left(5);
}

// The dividend, a product of two magnitudes, with every decimal place it has: twice the
// decimals of the divisor at most, and no zeros after the divisor's places.
QString TBtnBottomDlg::dividendtext(double wert) {
  if (!dezimal) return festformat(wert, 4, 0);
  QString text = festformat(wert, 5, 2 * stufe);
  const qsizetype punkt = text.indexOf(QLatin1Char('.'));
  if (punkt < 0) return text;
  while (text.size() > punkt + 1 + stufe && text.endsWith(QLatin1Char('0'))) text.chop(1);
  if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  return text;
}

// A dividend wider than the place of the first operand moves the rest of the task line
// and the window's right edge by the difference, for the whole visit.
void TBtnBottomDlg::zeileAnordnen() {
  int mehr = 0;
  if (divisionsmodus() && dezimal) {
    const QString breitester = QStringLiteral("000.") + QString(2 * stufe, QLatin1Char('0'));
    const int breite = Label2->fontMetrics().horizontalAdvance(breitester);
    mehr = std::max(0, Label2->x() + breite + 2 - 112);
  }
  const std::pair<QWidget*, int> rechts[] = {{Label8, 112}, {Label3, 128}, {Label9, 152},
                                             {Label4, 161}, {Label5, 176}, {Label10, 248},
                                             {Label6, 264}, {Edit1, 296}};
  for (const auto& [steuerelement, links] : rechts)
    steuerelement->move(links + mehr, steuerelement->y());
  Bevel1->resize(405 + mehr, Bevel1->height());
  setDialogClientSize(413 + mehr, 214);
}

void TBtnBottomDlg::Button1Click() {
  zufallsstart();
  Label11->setCaption({});
  Edit1->clear();
  vorzeichen1 = uint8_t(zufall(2));
  vorzeichen2 = uint8_t(zufall(2));
  rechenzeichen = uint8_t(zufall(2));
  if (rechenart != 0) {
    rechenzeichen = 2;
    bereich = 20;
  } else {
    bereich = 100;
  }
  // A division is a multiplication turned round: the dividend is the product of the
  // quotient and the divisor, so it always comes out even.
  if (divisionsmodus()) rechenzeichen = 3;
  betrag1 = betrag();
  betrag2 = divisionsmodus() ? teiler() : betrag();
  Label1->setCaption(vorzeichen1 == 1 ? QStringLiteral("-") : QString());
  Label4->setCaption(vorzeichen2 == 1 ? QStringLiteral("-") : QString());
  Label3->setCaption(operatortext(rechenzeichen));
  if (divisionsmodus()) {
    betrag1 = betrag1 * betrag2;
    Label2->setCaption(dividendtext(betrag1));
    // The check divides the number the pupil sees, not the product with its rounding.
    betrag1 = punktlesen(Label2->caption().trimmed()).wert;
  } else {
    Label2->setCaption(betragtext(betrag1));
  }
  Label5->setCaption(betragtext(betrag2));
  aufgabe.stellen(uebung(), aufgabentext());
}

QString TBtnBottomDlg::uebung() const {
  static const QString arten[] = {QStringLiteral("plus"), QStringLiteral("minus"),
                                  QStringLiteral("mal")};
  return (dezimal ? QStringLiteral("rechnen.dezimal.") : QStringLiteral("rechnen.ganz.")) +
         (divisionsmodus() ? QStringLiteral("geteilt")
                           : arten[rechenzeichen < 3 ? rechenzeichen : 2]);
}

// "( -12 ) + ( 3 ) =", the labels in the order they stand.
QString TBtnBottomDlg::aufgabentext() const {
  QStringList teile;
  for (const Label* teil :
       {Label7, Label1, Label2, Label8, Label3, Label9, Label4, Label5, Label10, Label6})
    teile << teil->caption();
  return teile.join(QLatin1Char(' ')).simplified();
}

// With the decimals a product of two numbers of the task can have (a quotient has those of
// its dividend at most), trailing zeros dropped.
QString TBtnBottomDlg::ergebnistext(double erwartet) const {
  const int stellen = !dezimal ? 0 : rechenzeichen >= 2 ? 2 * stufe : stufe;
  QString text = festformat(erwartet, 0, stellen).trimmed();
  if (text.contains(QLatin1Char('.'))) {
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  }
  return text;
}

void TBtnBottomDlg::Button2Click() {
  // Before a task there is nothing to judge, and nothing counts.
  if (!aufgabe.gestellt()) {
    Label11->setCaption(zuerstNeu());
    return;
  }
  const double u = vorzeichen1 == 1 ? -betrag1 : betrag1;
  const double v = vorzeichen2 == 1 ? -betrag2 : betrag2;
  double erwartet = 0;
  switch (rechenzeichen) {
    case 0:
      erwartet = u + v;
      break;
    case 1:
      erwartet = u - v;
      break;
    case 3:
      // Before the first division of a run the divisor is still 0.
      erwartet = v != 0 ? u / v : 0;
      break;
    default:
      erwartet = u * v;
      break;
  }
  const double antwort = punktlesen(kommazupunkt(Edit1->text())).wert;
  const bool richtig = std::fabs(erwartet - antwort) < 0.00001;
  // Divisions count with the multiplications, in the "(*)" rows.
  if (aufgabe.urteilen(Edit1->text(), richtig, ergebnistext(erwartet)))
    zaehle((dezimal ? 3 : 0) + std::min<int>(rechenzeichen, 2), richtig);
  Label11->setCaption(ergebnisurteil(richtig));
}

Rechenaufgabe TBtnBottomDlg::aufgabenwert() const {
  auto zahl = [](const Label* vorzeichen, const Label* betrag) {
    const Dezimal d = Dezimal::aus(betrag->caption()).value_or(Dezimal{});
    return vorzeichen->caption() == QStringLiteral("-") ? gegenzahl(d) : d;
  };
  Rechenaufgabe a;
  a.zeichen = rechenzeichen;
  a.a = zahl(Label1, Label2);
  a.b = zahl(Label4, Label5);
  return a;
}

void TBtnBottomDlg::CancelBtnClick() {
  hide();
}

QString operatortext(uint8_t zeichen) {
  static const QString texte[] = {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("*"),
                                  QStringLiteral(":")};
  return texte[zeichen < 4 ? zeichen : 2];
}

// Every comma restarts from the original text, so only the last one becomes a point.
QString kommazupunkt(const QString& s) {
  QString ergebnis = s;
  for (qsizetype i = 0; i < s.size(); ++i)
    if (s.at(i) == QLatin1Char(',')) ergebnis = s.left(i) + QLatin1Char('.') + s.mid(i + 1);
  return ergebnis;
}
