#include "percent/Unit8.h"

#include <QStringList>
#include <optional>
#include <utility>

#include "common/lesen.h"
#include "common/programmzustand.h"
#include "common/rechnen.h"
#include "common/systemformat.h"
#include "common/urteil.h"
#include "common/zufall.h"
#include "platform/accessible.h"
#include "platform/errors.h"
#include "platform/fonts.h"

TBtnBottomDlg6* BtnBottomDlg6 = nullptr;

const QString TBtnBottomDlg6::hinweis =
    QStringLiteral("Wert auf die 2. Nachkommastelle gerundet eingeben");

TBtnBottomDlg6::TBtnBottomDlg6(QWidget* parent) : Form(parent) {
  setObjectName(QStringLiteral("BtnBottomDlg6"));
  setFont(platformFont(QStringLiteral("MS Sans Serif"), 11, true));
  const QFont gross = platformFont(QStringLiteral("MS Sans Serif"), 16, true);

  // Created in form order, which is the tab order.
  Bevel1 = new Bevel(this, QStringLiteral("Bevel1"), {8, 8, 329, 121});
  auto zeilenkopf = [&](const char* name, const QRect& bounds, const QString& caption) {
    auto* created = new Label(this, QString::fromLatin1(name), bounds);
    created->setFont(gross);
    created->setCaption(caption);
    return created;
  };
  Label1 = zeilenkopf("Label1", {72, 32, 102, 20}, QStringLiteral("Prozentsatz:"));
  Label2 = zeilenkopf("Label2", {72, 56, 90, 20}, QStringLiteral("Grundwert:"));
  Label3 = zeilenkopf("Label3", {72, 80, 102, 20}, QStringLiteral("Prozentwert:"));
  Label4 = new Label(this, QStringLiteral("Label4"), {8, 144, 5, 13});
  // The hint comes back with every task: no news, the task is announced instead.
  markVerdict(Label4, {hinweis});
  CancelBtn =
      new BitBtn(this, QStringLiteral("CancelBtn"), {172, 180, 89, 27}, BitBtn::Kind::Cancel);
  HelpBtn = new BitBtn(this, QStringLiteral("HelpBtn"), {266, 180, 77, 27}, BitBtn::Kind::Help);
  auto feld = [&](const char* name, const QRect& bounds) {
    auto* created = new Edit(this, QString::fromLatin1(name), bounds);
    created->setFont(gross);
    return created;
  };
  Edit1 = feld("Edit1", {192, 29, 65, 28});
  Edit2 = feld("Edit2", {192, 53, 65, 28});
  Button1 = new Button(this, QStringLiteral("Button1"), {91, 181, 75, 26}, QStringLiteral("&Neu"));
  Button2 =
      new Button(this, QStringLiteral("Button2"), {5, 181, 82, 26}, QStringLiteral("&Prüfen"));
  Edit3 = feld("Edit3", {192, 77, 65, 28});
  nameAfter(Edit1, {Label1});
  nameAfter(Edit2, {Label2});
  nameAfter(Edit3, {Label3});

  connectGuarded(Button1, &QPushButton::clicked, this, &TBtnBottomDlg6::Button1Click);
  announceTask(Button1, [this] { return aufgabentext(); });
  focusAfterNewTask(Button1, [this] { return activeControl(); });
  connectGuarded(Button2, &QPushButton::clicked, this, &TBtnBottomDlg6::Button2Click);
  setCheckButton(Button2);
  setActiveControl(CancelBtn);
  setNewTaskButton(Button1, [this] { return aufgabe.gestellt(); });

  setCaption(QStringLiteral("Prozentrechnung"));
  setDialogClientSize(345, 214);
  setPosition(Position::ScreenCenter);
}

void TBtnBottomDlg6::Button1Click() {
  zufallsstart();
  aufgabenart = zufall(3) + 1;
  neueaufgabe();
  Label4->setCaption(hinweis);
  aufgabe.stellen(QStringLiteral("prozent"), aufgabentext());
}

// All three numbers are drawn whatever the kind, so the draws always come in this order.
void TBtnBottomDlg6::neueaufgabe() {
  const int32_t p = zufall(100) + 1;
  const int32_t g = zufall(100) + 1;
  const int32_t w = zufall(100) + 1;
  Edit1->setText(aufgabenart == 3 ? QString() : intToText(p));
  Edit2->setText(aufgabenart == 2 ? QString() : intToText(g));
  Edit3->setText(aufgabenart == 1 ? QString() : intToText(w));
  // The two given numbers can be read and selected but not changed; the pupil answers in
  // the third field, where the window opens from now on.
  for (Edit* feld : {Edit1, Edit2, Edit3}) feld->setReadOnly(!feld->text().isEmpty());
  Edit* antwortfeld = aufgabenart == 1 ? Edit3 : aufgabenart == 2 ? Edit2 : Edit1;
  setActiveControl(antwortfeld);
}

// The two given numbers and the one sought, as a screen reader announces the task:
// "Prozentsatz 25, Grundwert 40, gesucht: Prozentwert".
QString TBtnBottomDlg6::aufgabentext() const {
  QStringList gegeben;
  QString gesucht;
  for (const auto& [titel, feld] : {std::pair{Label1, Edit1}, {Label2, Edit2}, {Label3, Edit3}}) {
    const QString name = NamePart(titel).text();
    if (feld->text().trimmed().isEmpty())
      gesucht = name;
    else
      gegeben << name + QLatin1Char(' ') + feld->text().trimmed();
  }
  if (!gesucht.isEmpty()) gegeben << QStringLiteral("gesucht: ") + gesucht;
  return gegeben.join(QStringLiteral(", "));
}

Prozentaufgabe TBtnBottomDlg6::aufgabenwert() const {
  Prozentaufgabe a;
  if (aufgabenart < 1 || aufgabenart > 3) return a;
  a.art = aufgabenart;
  auto gegeben = [](const Edit* feld) -> std::optional<int64_t> {
    try {
      return textToInt(feld->text());
    } catch (const ConversionError&) {
      return std::nullopt;
    }
  };
  if (aufgabenart != Prozentaufgabe::prozentsatz) a.p = gegeben(Edit1);
  if (aufgabenart != Prozentaufgabe::grundwert) a.g = gegeben(Edit2);
  if (aufgabenart != Prozentaufgabe::prozentwert) a.w = gegeben(Edit3);
  return a;
}

void TBtnBottomDlg6::Button2Click() {
  // Before the first task of the run there is nothing to judge.
  if (aufgabenart < 1 || aufgabenart > 3) {
    Label4->setCaption(zuerstNeu());
    return;
  }
  // The expected value in hundredths, exact: P / 100 × G is P · G hundredths; W × 100 / P
  // is 10000 · W / P of them, rounded half away from zero as at school (3.125 to 3.13).
  // The given fields are read in this order, so a field that is no integer stops the
  // check before the next one is read; a divisor of 0 raises the floating-point error.
  int64_t erwartet = 0;
  Edit* antwortfeld = nullptr;
  if (aufgabenart == 1) {
    const int32_t p = textToInt(Edit1->text());
    const int32_t g = textToInt(Edit2->text());
    erwartet = int64_t(p) * g;
    antwortfeld = Edit3;
  } else if (aufgabenart == 2) {
    const int32_t p = textToInt(Edit1->text());
    const int32_t w = textToInt(Edit3->text());
    erwartet = teileGerundet(int64_t(w) * 10000, p);
    antwortfeld = Edit2;
  } else {
    const int32_t w = textToInt(Edit3->text());
    const int32_t g = textToInt(Edit2->text());
    erwartet = teileGerundet(int64_t(w) * 10000, g);
    antwortfeld = Edit1;
  }
  // With a comma or a point; a text that is no number as a whole, or has a third decimal
  // other than 0, is no right answer.
  const std::optional<int64_t> antwort = dezimallesen(antwortfeld->text(), 2);
  const bool richtig = antwort == erwartet;
  const QString loesung =
      QStringLiteral("%1.%2").arg(erwartet / 100).arg(erwartet % 100, 2, 10, QLatin1Char('0'));
  if (aufgabe.urteilen(antwortfeld->text(), richtig, loesung))
    zaehleFunktion(gebietProzentrechnung, richtig);
  Label4->setCaption(ergebnisurteil(richtig));
}
