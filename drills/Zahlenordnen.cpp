#include "drills/Zahlenordnen.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "common/dezimal.h"
#include "common/festformat.h"
#include "common/lesen.h"
#include "common/programmzustand.h"
#include "common/urteil.h"
#include "common/zufall.h"
#include "drills/Unit2.h"
#include "platform/accessible.h"
#include "platform/fonts.h"

TZahlenordnen* Zahlenordnen = nullptr;

const QString TZahlenordnen::ersterSchritt = QStringLiteral("Bitte zuerst \"Neu\" drücken");

namespace {

constexpr int anzahl = 5;

// Five fields of 80 pixels, 28 apart, with "<" in each gap.
constexpr int feldLinks = 18;
constexpr int feldAbstand = 108;

}  // namespace

TZahlenordnen::TZahlenordnen(QWidget* parent) : Form(parent) {
  setObjectName(QStringLiteral("Zahlenordnen"));
  setFont(platformFont(QStringLiteral("MS Sans Serif"), 11, true));
  const QFont aufgabenschrift = platformFont(QStringLiteral("MS Sans Serif"), 19, true);

  auto label = [&](const QString& name, const QRect& bounds, const QString& caption = {}) {
    auto* created = new Label(this, name, bounds, caption);
    created->setFont(aufgabenschrift);
    return created;
  };
  Bevel1 = new Bevel(this, QStringLiteral("Bevel1"), {4, 8, 540, 185});
  Label6 = label(QStringLiteral("Label6"), {16, 20, 7, 24},
                 QStringLiteral("Ordne die Zahlen der Größe nach:"));
  for (int i = 0; i < anzahl; ++i)
    zahlenlabels_[size_t(i)] =
        label(QStringLiteral("Label%1").arg(i + 1), {feldLinks + 8 + feldAbstand * i, 60, 7, 24});
  std::tie(Label1, Label2, Label3, Label4, Label5) = std::tuple_cat(zahlenlabels_);

  std::array<Label*, anzahl - 1> kleiner{};
  for (int i = 0; i < anzahl; ++i) {
    const int links = feldLinks + feldAbstand * i;
    auto* feld = new Edit(this, QStringLiteral("Edit%1").arg(i + 1), {links, 104, 80, 32});
    feld->setFont(aufgabenschrift);
    felder_[size_t(i)] = feld;
    if (i + 1 < anzahl)
      kleiner[size_t(i)] = label(QStringLiteral("Label%1").arg(7 + i), {links + 89, 108, 11, 24},
                                 QStringLiteral("<"));
  }
  std::tie(Edit1, Edit2, Edit3, Edit4, Edit5) = std::tuple_cat(felder_);
  std::tie(Label7, Label8, Label9, Label10) = std::tuple_cat(kleiner);
  // The first field also carries the task, so that it is heard on entering the window.
  // Commas keep the numbers apart: "-33 -81" would be heard as a subtraction.
  nameAfter(Edit1, {Label6, ",", Label1, ",", Label2, ",", Label3, ",", Label4, ",", Label5,
                    ", 1. Zahl, die kleinste"});
  nameAfter(Edit2, {"2. Zahl"});
  nameAfter(Edit3, {"3. Zahl"});
  nameAfter(Edit4, {"4. Zahl"});
  nameAfter(Edit5, {"5. Zahl, die größte"});

  Label11 = label(QStringLiteral("Label11"), {16, 156, 7, 24});
  markVerdict(Label11);

  Button1 = new Button(this, QStringLiteral("Button1"), {199, 204, 73, 27}, QStringLiteral("&Neu"));
  Button2 =
      new Button(this, QStringLiteral("Button2"), {279, 204, 81, 27}, QStringLiteral("&Kontrolle"));
  HelpBtn = new BitBtn(this, QStringLiteral("HelpBtn"), {367, 204, 77, 27}, BitBtn::Kind::Help);
  HelpBtn->setCaption(QStringLiteral("&Hilfe"));
  HelpBtn->setFont(platformFont(QStringLiteral("System"), 13, true));
  CancelBtn =
      new BitBtn(this, QStringLiteral("CancelBtn"), {452, 204, 92, 27}, BitBtn::Kind::Cancel);
  CancelBtn->setCaption(QStringLiteral("&Abbruch"));
  CancelBtn->setFont(platformFont(QStringLiteral("System"), 11, true));

  connectGuarded(Button1, &QPushButton::clicked, this, &TZahlenordnen::Button1Click);
  announceTask(Button1, [this] { return aufgabentext(); });
  focusAfterNewTask(Button1, [this] { return Edit1; });
  connectGuarded(Button2, &QPushButton::clicked, this, &TZahlenordnen::Button2Click);
  CancelBtn->onClick(this, &TZahlenordnen::CancelBtnClick);
  setCheckButton(Button2);
  setActiveControl(Edit1);
  setNewTaskButton(Button1, [this] { return aufgabe.gestellt(); });

  setCaption(QStringLiteral("Zahlen ordnen"));
  setDialogClientSize(548, 238);
  setPosition(Position::ScreenCenter);
}

// The numbers are no longer shown, so there is no task left to check.
void TZahlenordnen::leeren() {
  for (Label* zahl : zahlenlabels_) zahl->setCaption({});
  for (Edit* feld : felder_) feld->clear();
  Label11->setCaption({});
  zahlen.clear();
  aufgabe.vergessen();
}

// Whole numbers from -99 to 99, or decimals from -9.9 to 9.9 or -9.99 to 9.99 by the
// decimal places of the settings.
void TZahlenordnen::Button1Click() {
  zufallsstart();
  Label11->setCaption({});
  for (Edit* feld : felder_) feld->clear();
  stellen = !dezimal ? 0 : dezfaktor == 100 ? 2 : 1;
  const int faktor = stellen == 0 ? 1 : stellen == 1 ? 10 : 100;
  const int grenze = (stellen == 0 ? 100 : 10) * faktor;
  zahlen.clear();
  for (int einheiten : ordnungsaufgabe(grenze)) zahlen.push_back(double(einheiten) / faktor);
  for (size_t i = 0; i < zahlen.size(); ++i)
    zahlenlabels_[i]->setCaption(festformat(zahlen[i], 0, stellen));
  aufgabe.stellen(QStringLiteral("ordnen"), aufgabentext());
}

// The numbers to order, with commas between them so that "-12, 0, 3" is heard as three.
QString TZahlenordnen::aufgabentext() const {
  QStringList gezeigt;
  for (const Label* zahl : zahlenlabels_)
    if (!zahl->caption().isEmpty()) gezeigt << zahl->caption();
  if (gezeigt.isEmpty()) return {};
  return Label6->caption() + QLatin1Char(' ') + gezeigt.join(QStringLiteral(", "));
}

void TZahlenordnen::Button2Click() {
  if (zahlen.empty()) {
    Label11->setCaption(ersterSchritt);
    return;
  }
  std::vector<double> geordnet = zahlen;
  std::sort(geordnet.begin(), geordnet.end());
  int falscheStelle = 0;
  for (size_t i = 0; i < geordnet.size() && falscheStelle == 0; ++i) {
    const std::optional<double> antwort = feldzahl(felder_[i]->text());
    if (!antwort || std::fabs(*antwort - geordnet[i]) >= 0.00001) falscheStelle = int(i) + 1;
  }
  const bool richtig = falscheStelle == 0;
  QStringList antwort, loesung;
  for (size_t i = 0; i < geordnet.size(); ++i) {
    antwort << felder_[i]->text().trimmed();
    loesung << festformat(geordnet[i], 0, stellen);
  }
  if (aufgabe.urteilen(antwort.join(QStringLiteral(" < ")), richtig,
                       loesung.join(QStringLiteral(" < "))))
    zaehle(ordnenZeile, richtig);
  Label11->setCaption(richtig
                          ? ergebnisurteil(true)
                          : ergebnisurteil(false) +
                                QStringLiteral(", die %1. Zahl stimmt nicht").arg(falscheStelle));
}

Ordnungsaufgabe TZahlenordnen::aufgabenwert() const {
  Ordnungsaufgabe a;
  a.stellen = stellen;
  for (const double z : zahlen) a.einheiten.push_back(int64_t(std::llround(z * zehnHoch(stellen))));
  return a;
}

void TZahlenordnen::CancelBtnClick() {
  hide();
}

// The draws, in this order: the kind of pair (0 opposites, 1 digits swapped, 2 one ten
// times the other, 3 none), the pair's own draws, then for each further number its
// magnitude and its sign (drawn again while the number is already there), then the
// shuffle. A set of one sign gets the sign of its first further number that is not 0
// turned round.
std::vector<int> ordnungsaufgabe(int grenze) {
  std::vector<int> einheiten;
  switch (zufall(4)) {
    case 0: {  // -3 and 3
      const int betrag = zufall(grenze - 1) + 1;
      einheiten = {-betrag, betrag};
      break;
    }
    case 1: {  // -12 and -21, -1.2 and -2.1, -0.12 and -0.21
      const int a = zufall(9) + 1;
      int b = zufall(8) + 1;
      if (b >= a) ++b;
      einheiten = {-(10 * a + b), -(10 * b + a)};
      break;
    }
    case 2: {  // -3 and -30, -0.5 and -5.0, -0.05 and -0.5
      const int betrag = zufall(grenze / 10 - 1) + 1;
      einheiten = {-betrag, -10 * betrag};
      break;
    }
    default:
      break;
  }
  const size_t paar = einheiten.size();
  while (einheiten.size() < anzahl) {
    int zahl = zufall(grenze);
    if (zufall(2) == 1) zahl = -zahl;
    if (std::find(einheiten.begin(), einheiten.end(), zahl) == einheiten.end())
      einheiten.push_back(zahl);
  }
  const bool negative =
      std::any_of(einheiten.begin(), einheiten.end(), [](int n) { return n < 0; });
  const bool positive =
      std::any_of(einheiten.begin(), einheiten.end(), [](int n) { return n > 0; });
  if (!negative || !positive) {
    // Of the further numbers at most one is 0; turning another round cannot meet a number
    // already there, since all of them have the same sign.
    const auto weitere = std::find_if(einheiten.begin() + std::ptrdiff_t(paar), einheiten.end(),
                                      [](int n) { return n != 0; });
    *weitere = -*weitere;
  }
  for (int i = anzahl - 1; i > 0; --i)
    std::swap(einheiten.at(size_t(i)), einheiten.at(size_t(zufall(i + 1))));
  return einheiten;
}

std::optional<double> feldzahl(const QString& text) {
  const Punktwert gelesen = punktlesen(kommazupunkt(text.trimmed()));
  if (gelesen.fehlerposition != 0) return std::nullopt;
  return gelesen.wert;
}
