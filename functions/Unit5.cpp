#include "functions/Unit5.h"

#include <QStringList>
#include <algorithm>
#include <tuple>
#include <utility>

#include "common/lesen.h"
#include "common/programmzustand.h"
#include "common/rechnen.h"
#include "common/urteil.h"
#include "common/zufall.h"
#include "platform/accessible.h"
#include "platform/fonts.h"
#include "platform/guard.h"

TBtnBottomDlg2* BtnBottomDlg2 = nullptr;

namespace {

QString zahltext(int64_t zahl) {
  return QString::number(zahl);
}

// The line under a new table, until the pupil's first check replaces it.
const QString alleWerte = QStringLiteral("Bitte alle Werte eingeben");

}  // namespace

TBtnBottomDlg2::TBtnBottomDlg2(QWidget* parent) : Form(parent) {
  setObjectName(QStringLiteral("BtnBottomDlg2"));
  setFont(platformFont(QStringLiteral("MS Sans Serif"), 11));
  const QFont labelschrift = platformFont(QStringLiteral("MS Sans Serif"), 13, true);
  const QFont zellenschrift = platformFont(QStringLiteral("MS Sans Serif"), 16, true);
  const QFont knopfschrift = platformFont(QStringLiteral("System"), 13, true);

  auto label = [&](const char* name, const QRect& bounds, const QString& caption = {}) {
    auto* created = new Label(this, QString::fromLatin1(name), bounds, caption);
    created->setFont(labelschrift);
    return created;
  };
  Bevel1 = new Bevel(this, QStringLiteral("Bevel1"), {8, 8, 353, 209});
  Label1 = label("Label1", {16, 264, 5, 16});
  markVerdict(Label1, {alleWerte});
  Label2 = label("Label2", {32, 72, 5, 16}, QStringLiteral("x"));
  Label3 = label("Label3", {32, 104, 5, 16}, QStringLiteral("y"));
  Label4 = label("Label4", {32, 136, 5, 16}, QStringLiteral("q"));

  // Row by row, so that Tab walks along a row and then to the next one.
  const std::array<int, 5> links = {64, 112, 160, 208, 256};
  auto zeile = [&](int ersteNummer, int oben) {
    std::array<Edit*, 5> zellen{};
    for (size_t i = 0; i < 5; ++i) {
      const int breite = i == 4 ? 50 : 45;
      zellen[i] = new Edit(this, QStringLiteral("Edit%1").arg(ersteNummer + int(i)),
                           {links[i], oben, breite, 28});
      zellen[i]->setFont(zellenschrift);
    }
    return zellen;
  };
  std::tie(Edit1, Edit2, Edit3, Edit4, Edit5) = std::tuple_cat(zeile(1, 64));
  std::tie(Edit6, Edit7, Edit8, Edit9, Edit10) = std::tuple_cat(zeile(6, 96));
  std::tie(Edit11, Edit12, Edit13, Edit14, Edit15) = std::tuple_cat(zeile(11, 128));
  // A cell is named by its row's title and its column: "x, Spalte 1"; the third row
  // follows its title, "q" or "p".
  const std::array<std::pair<Label*, std::array<Edit*, 5>>, 3> zeilen = {
      {{Label2, xzeile()}, {Label3, yzeile()}, {Label4, qzeile()}}};
  for (const auto& [titel, zellen] : zeilen)
    for (size_t i = 0; i < zellen.size(); ++i)
      nameAfter(zellen[i], {titel, QStringLiteral(", Spalte %1").arg(i + 1)});

  Button1 =
      new Button(this, QStringLiteral("Button1"), {12, 220, 89, 27}, QStringLiteral("&Prüfen"));
  Button1->setFont(labelschrift);
  Button2 = new Button(this, QStringLiteral("Button2"), {104, 220, 89, 27}, QStringLiteral("&Neu"));
  Button2->setFont(labelschrift);
  HelpBtn = new BitBtn(this, QStringLiteral("HelpBtn"), {200, 220, 77, 27}, BitBtn::Kind::Help);
  HelpBtn->setFont(knopfschrift);
  CancelBtn =
      new BitBtn(this, QStringLiteral("CancelBtn"), {284, 220, 77, 27}, BitBtn::Kind::Cancel);
  CancelBtn->setCaption(QStringLiteral("&Esc"));
  CancelBtn->setFont(knopfschrift);

  connectGuarded(Button1, &QPushButton::clicked, this, &TBtnBottomDlg2::Button1Click);
  connectGuarded(Button2, &QPushButton::clicked, this, &TBtnBottomDlg2::Button2Click);
  announceTask(Button2, [this] { return aufgabentext(); });
  focusAfterNewTask(Button2, [this] { return Edit11; });
  setCheckButton(Button1);
  // The pupil starts in the third row: q or p first when completing a table, the
  // quotients or products when testing one.
  setActiveControl(Edit11);
  setNewTaskButton(Button2, [this] { return tabelleGezeigt && aufgabe.uebung() == uebung(); });
  // All five cells of the third row share one exit handler, which needs to know the cell.
  for (Edit* zelle : qzeile())
    connect(zelle, &Edit::exited, this,
            [this, zelle] { runGuarded([this, zelle] { Edit11Exit(zelle); }); });

  setCaption(QStringLiteral("Proportional: Tabelle berechnen"));
  setDialogClientSize(371, 296);
  setPosition(Position::ScreenCenter);
}

Wertetabelle TBtnBottomDlg2::aufgabenwert() const {
  Wertetabelle t;
  t.gestellt = tabelleGezeigt;
  t.proportional = proportional();
  t.testen = testmodus();
  for (size_t i = 0; i < 5; ++i) {
    t.x[i] = xwerte[i];
    t.y[i] = ywerte[i];
  }
  t.spalte = spalte >= 1 && spalte <= 5 ? spalte : 1;
  t.vorgabe = vorgabe;
  return t;
}

// The numbers the table gives can be read and selected but not changed; the other cells
// are the pupil's.
void TBtnBottomDlg2::reset() {
  for (const auto& zeile : {xzeile(), yzeile(), qzeile()})
    for (Edit* zelle : zeile) {
      zelle->clear();
      zelle->setReadOnly(false);
    }
  Label1->setCaption(QString(27, QLatin1Char(' ')));
  beurteilterFaktor.reset();
  tabelleGezeigt = false;
  aufgabe.vergessen();
}

void TBtnBottomDlg2::fill(int column, int32_t value) {
  if (column < 1 || column > 5) return;
  yzeile()[size_t(column - 1)]->setText(zahltext(value));
  yzeile()[size_t(column - 1)]->setReadOnly(true);
}

void TBtnBottomDlg2::zeigeX(int i, int32_t wert) {
  xwerte[size_t(i - 1)] = wert;
  xzeile()[size_t(i - 1)]->setText(zahltext(wert));
  xzeile()[size_t(i - 1)]->setReadOnly(true);
}

// In half of the test tables one y value is made two to four times too big.
void TBtnBottomDlg2::falscheSpalte() {
  fehlerspalte = zufall(10) + 1;
  if (fehlerspalte <= 5) {
    int32_t& falsch = ywerte[size_t(fehlerspalte - 1)];
    falsch = falsch * (zufall(3) + 2);
    fill(fehlerspalte, falsch);
  }
}

void TBtnBottomDlg2::Button2Click() {
  reset();
  Label1->setCaption(alleWerte);
  zufallsstart();
  if (proportional()) {
    faktor = zufall(20) + 1;
    spalte = zufall(5) + 1;
    for (int i = 1; i <= 5; ++i) zeigeX(i, 10 * (i - 1) + zufall(10) + 1);
    vorgabe = x(spalte) * faktor;
    fill(spalte, vorgabe);
    if (testmodus()) {
      for (int i = 1; i <= 5; ++i) {
        ywerte[size_t(i - 1)] = x(i) * faktor;
        fill(i, y(i));
      }
      falscheSpalte();
    }
  } else {
    // Only about one draw in eleven has a common multiple of at most 200.
    do {
      spalte = zufall(5) + 1;
      for (int i = 1; i <= 5; ++i) zeigeX(i, 4 * (i - 1) + zufall(4) + 1);
      faktor = kgv();
    } while (faktor < 0 || faktor > 200);
    vorgabe = faktor / x(spalte);
    fill(spalte, vorgabe);
    if (testmodus()) {
      for (int i = 1; i <= 5; ++i) {
        ywerte[size_t(i - 1)] = faktor / x(i);
        fill(i, y(i));
      }
      falscheSpalte();
    }
  }
  tabelleGezeigt = true;
  aufgabe.stellen(uebung(), aufgabentext());
}

QString TBtnBottomDlg2::uebung() const {
  return QStringLiteral("wertetabellen.") +
         (proportional() ? QStringLiteral("proportional.") : QStringLiteral("antiproportional.")) +
         (testmodus() ? QStringLiteral("testen") : QStringLiteral("berechnen"));
}

QString TBtnBottomDlg2::zeilentext(const std::array<Edit*, 5>& zeile) {
  QStringList werte;
  for (const Edit* zelle : zeile) werte << zelle->text().trimmed();
  return werte.join(QStringLiteral(", "));
}

// The table as a screen reader announces it: the x row and the y values given, the whole
// y row of a table to test, "x 3, 14, 25, 36, 47; y in Spalte 2: 98" of one to complete.
QString TBtnBottomDlg2::aufgabentext() const {
  auto zeile = [](const Label* titel, const std::array<Edit*, 5>& zellen) {
    QStringList werte;
    for (const Edit* zelle : zellen) werte << zelle->text();
    return titel->caption() + QLatin1Char(' ') + werte.join(QStringLiteral(", "));
  };
  const QString text = zeile(Label2, xzeile()) + QStringLiteral("; ");
  const std::array<Edit*, 5> y = yzeile();
  if (std::none_of(y.begin(), y.end(), [](const Edit* zelle) { return zelle->text().isEmpty(); }))
    return text + zeile(Label3, y);
  QStringList gegeben;
  for (size_t i = 0; i < y.size(); ++i)
    if (!y[i]->text().isEmpty())
      gegeben << QStringLiteral("%1 in Spalte %2: %3")
                     .arg(Label3->caption(), QString::number(i + 1), y[i]->text());
  return text + gegeben.join(QStringLiteral(", "));
}

// Over the primes up to 23, each with the highest exponent among the x values; for x
// values from 1 to 20 this is their least common multiple. Values below 1 have no prime
// factors and count as 1.
int32_t TBtnBottomDlg2::kgv() const {
  static constexpr std::array<int32_t, 9> primzahlen = {2, 3, 5, 7, 11, 13, 17, 19, 23};
  int64_t produkt = 1;
  for (const int32_t primzahl : primzahlen) {
    int hoechster = 0;
    for (const int32_t wert : xwerte) {
      int exponent = 0;
      for (int32_t rest = wert; rest >= 1 && rest % primzahl == 0; rest /= primzahl) ++exponent;
      hoechster = std::max(hoechster, exponent);
    }
    for (int k = 0; k < hoechster; ++k) produkt *= primzahl;
  }
  return int32_t(produkt);
}

void TBtnBottomDlg2::Edit11Exit(Edit* Sender) {
  if (testmodus()) return;
  const QString text = Sender->text();
  if (!tabelleGezeigt) {
    Label1->setCaption(zuerstNeu());
  } else if (text != beurteilterFaktor) {
    // Judged once for each value typed, not again at every cell the pupil tabs through.
    beurteilterFaktor = text;
    const bool richtig = ganzlesen(text).wert == faktor;
    if (proportional())
      Label1->setCaption(richtig ? QStringLiteral("Der Proportionalitätsfaktor ist richtig.")
                                 : QStringLiteral("Der Proportionalitätsfaktor ist falsch."));
    else
      Label1->setCaption(richtig ? QStringLiteral("p ist richtig.")
                                 : QStringLiteral("p ist falsch."));
  }
  // The pupil types q or p once and the whole row takes it.
  for (Edit* zelle : qzeile()) zelle->setText(text);
}

bool TBtnBottomDlg2::zeilePruefen(const std::array<Edit*, 5>& zeile, const Zeilentexte& erwartet) {
  fehlertext = QStringLiteral(" Fehler in Spalte");
  bool fehler = false;
  for (size_t i = 0; i < 5; ++i) {
    if (zeile[i]->text() != erwartet[i]) {
      fehlertext += QStringLiteral(" %1;").arg(i + 1);
      fehler = true;
    }
  }
  return fehler;
}

bool TBtnBottomDlg2::qpruefen(const Zeilentexte& erwartet) {
  return zeilePruefen(qzeile(), erwartet);
}

bool TBtnBottomDlg2::ypruefen(const Zeilentexte& erwartet) {
  return zeilePruefen(yzeile(), erwartet);
}

void TBtnBottomDlg2::Button1Click() {
  // Without a table in the cells there is nothing the pupil could have checked: before
  // the first one of the run, and after an opening, which empties them.
  if (!tabelleGezeigt) {
    Label1->setCaption(zuerstNeu());
    return;
  }
  Zeilentexte erwartet;
  if (testmodus()) {
    for (int i = 1; i <= 5; ++i) {
      const int64_t wert = proportional() ? runden(double(y(i)) / x(i)) : int64_t(x(i)) * y(i);
      erwartet[size_t(i - 1)] = zahltext(wert);
    }
    const bool fehler = qpruefen(erwartet);
    if (aufgabe.urteilen(
            Label4->caption() + QLatin1Char(' ') + zeilentext(qzeile()), !fehler,
            Label4->caption() + QLatin1Char(' ') +
                QStringList(erwartet.begin(), erwartet.end()).join(QStringLiteral(", "))))
      zaehleFunktion(gebietWertetabellenTesten, !fehler);
    Label1->setCaption(fehler ? fehlertext : QStringLiteral("Das Ergebnis ist richtig"));
    return;
  }

  fehlertext.clear();
  // The factor follows from the given pair; for a table made by "Neu" it is `faktor`.
  const int64_t v = proportional() ? vorgabe / x(spalte) : int64_t(x(spalte)) * vorgabe;
  for (int i = 1; i <= 5; ++i)
    erwartet[size_t(i - 1)] = zahltext(proportional() ? x(i) * v : v / x(i));
  bool faktorRichtig = true;
  for (Edit* zelle : qzeile()) faktorRichtig = faktorRichtig && zelle->text() == zahltext(v);
  const bool richtig = faktorRichtig && !ypruefen(erwartet);
  const QString antwort = Label4->caption() + QLatin1Char(' ') + zeilentext(qzeile()) +
                          QStringLiteral("; ") + Label3->caption() + QLatin1Char(' ') +
                          zeilentext(yzeile());
  const QString loesung = Label4->caption() + QLatin1Char(' ') + zahltext(v) +
                          QStringLiteral("; ") + Label3->caption() + QLatin1Char(' ') +
                          QStringList(erwartet.begin(), erwartet.end()).join(QStringLiteral(", "));
  if (aufgabe.urteilen(antwort, richtig, loesung))
    zaehleFunktion(gebietWertetabellenBerechnen, richtig);
  if (richtig)
    Label1->setCaption(QStringLiteral("Das Ergebnis ist richtig."));
  else
    Label1->setCaption(QStringLiteral("Das Ergebnis ist falsch.") + fehlertext);
}
