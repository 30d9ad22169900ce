#include "functions/Unit7.h"

#include <numeric>

#include "common/lesen.h"
#include "common/programmzustand.h"
#include "common/urteil.h"
#include "common/zufall.h"
#include "platform/accessible.h"
#include "platform/fonts.h"

TBtnBottomDlg5* BtnBottomDlg5 = nullptr;

namespace {

// A whole number from 2 to `bis`: 1 is drawn again.
int32_t ohneEins(int bis) {
  int32_t zahl = 1;
  while (zahl == 1) zahl = zufall(bis) + 1;
  return zahl;
}

QString text(int64_t zahl) {
  return QString::number(zahl);
}

}  // namespace

TBtnBottomDlg5::TBtnBottomDlg5(QWidget* parent) : Form(parent) {
  setObjectName(QStringLiteral("BtnBottomDlg5"));
  setFont(platformFont(QStringLiteral("MS Sans Serif"), 11, true));
  const QFont gross = platformFont(QStringLiteral("MS Sans Serif"), 16, true);
  const QFont vorschrift = platformFont(QStringLiteral("MS Sans Serif"), 13, true);

  auto label = [&](const char* name, const QRect& bounds, const QString& caption,
                   const QFont& font) {
    auto* created = new Label(this, QString::fromLatin1(name), bounds);
    created->setFont(font);
    created->setCaption(caption);
    return created;
  };
  const QString gleich = QStringLiteral("=");
  const QString dach = QStringLiteral("^");
  Label1 = label("Label1", {159, 42, 11, 20}, gleich, gross);
  Label2 = label("Label2", {160, 30, 9, 20}, dach, gross);
  Label3 = label("Label3", {160, 72, 9, 20}, dach, gross);
  Label4 = label("Label4", {159, 80, 11, 20}, gleich, gross);
  Label5 = label("Label5", {160, 112, 9, 20}, dach, gross);
  Label6 = label("Label6", {159, 122, 11, 20}, gleich, gross);
  Label7 = label("Label7", {64, 160, 186, 16}, QStringLiteral("Zuordnungsvorschrift:  x -->"),
                 vorschrift);
  Label8 = label("Label8", {320, 160, 16, 16}, QStringLiteral("· x"), vorschrift);
  Label9 = label("Label9", {16, 192, 5, 20}, {}, gross);
  Label10 = label("Label10", {16, 216, 5, 20}, {}, gross);
  Label11 = label("Label11", {16, 240, 5, 20}, {}, gross);
  for (Label* urteil : {Label9, Label10, Label11}) markVerdict(urteil);
  Label12 =
      new Label(this, QStringLiteral("Label12"), {264, 157, 50, 13}, QStringLiteral("_______"));
  // The signs between the fields and the rule around edit7 only draw: the fields' names
  // say what they are.
  for (Label* zeichen : {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label12})
    markDecorative(zeichen);
  CancelBtn =
      new BitBtn(this, QStringLiteral("CancelBtn"), {332, 276, 93, 27}, BitBtn::Kind::Cancel);
  HelpBtn = new BitBtn(this, QStringLiteral("HelpBtn"), {249, 276, 77, 27}, BitBtn::Kind::Help);

  auto edit = [&](const char* name, const QRect& bounds) {
    auto* created = new Edit(this, QString::fromLatin1(name), bounds);
    created->setFont(gross);
    return created;
  };
  Edit1 = edit("Edit1", {83, 32, 60, 28});
  Edit2 = edit("Edit2", {184, 32, 60, 28});
  Edit3 = edit("Edit3", {83, 72, 60, 28});
  Edit4 = edit("Edit4", {184, 72, 60, 28});
  Edit5 = edit("Edit5", {83, 112, 60, 28});
  Edit6 = edit("Edit6", {184, 112, 60, 28});
  edit7 = edit("edit7", {264, 152, 49, 28});
  // The rows have no titles of their own: the given pair, the intermediate step and the
  // sought value, each an x value that corresponds to a y value.
  // The given pair and the sought x value can be read and selected but not changed.
  for (Edit* gegeben : {Edit1, Edit2, Edit5}) gegeben->setReadOnly(true);
  nameAfter(Edit1, {"Gegeben, x-Wert"});
  nameAfter(Edit2, {"Gegeben, y-Wert"});
  nameAfter(Edit3, {"Zwischenschritt, x-Wert"});
  nameAfter(Edit4, {"Zwischenschritt, y-Wert"});
  nameAfter(Edit5, {"Gesucht, x-Wert"});
  nameAfter(Edit6, {"Gesuchte Größe"});
  nameAfter(edit7, {"Zuordnungsvorschrift"});
  Button1 = new Button(this, QStringLiteral("Button1"), {184, 276, 59, 27}, QStringLiteral("&Neu"));
  Button2 =
      new Button(this, QStringLiteral("Button2"), {120, 276, 59, 27}, QStringLiteral("&Prüfen"));

  connectGuarded(Button1, &QPushButton::clicked, this, &TBtnBottomDlg5::Button1Click);
  // The given pair and the x value whose y value is sought, with "entspricht" for the sign
  // that the two labels of a row draw.
  announceTask(Button1, {"Gegeben:", Edit1, "entspricht", Edit2, ", gesucht:", Edit5,
                         "entspricht wie viel"});
  focusAfterNewTask(Button1, [this] { return Edit3; });
  connectGuarded(Button2, &QPushButton::clicked, this, &TBtnBottomDlg5::Button2Click);
  setCheckButton(Button2);
  // The pupil starts on the intermediate step, the first field to fill.
  setActiveControl(Edit3);
  setNewTaskButton(Button1, [this] { return aufgabeGezeigt && aufgabe.uebung() == uebung(); });

  setCaption(QStringLiteral("Proportionaler Dreisatz"));
  setDialogClientSize(426, 307);
  setPosition(Position::ScreenCenter);
}

bool TBtnBottomDlg5::antiproportional() const {
  return caption().startsWith(QLatin1Char('A'));
}

Dreisatzaufgabe TBtnBottomDlg5::aufgabenwert() const {
  return {aufgabeGezeigt, antiproportional(), x1, y1, x3};
}

int32_t TBtnBottomDlg5::ggt(int32_t m, int32_t n) {
  if (m <= 0) return 1;
  // Widened, so that the magnitude of the smallest integer can be taken.
  return int32_t(std::gcd(int64_t(m), int64_t(n)));
}

void TBtnBottomDlg5::clear() {
  Edit1->clear();
  Edit2->clear();
  Edit3->clear();
  Edit4->clear();
  Edit5->clear();
  Edit6->clear();
  edit7->clear();
  Label9->setCaption({});
  Label10->setCaption({});
  Label11->setCaption({});
  aufgabeGezeigt = false;
  aufgabe.vergessen();
}

QString TBtnBottomDlg5::uebung() const {
  return antiproportional() ? QStringLiteral("dreisatz.antiproportional")
                            : QStringLiteral("dreisatz.proportional");
}

// "6 ≙ 18, 10 ≙ ?", as the fields show the task.
QString TBtnBottomDlg5::aufgabentext() const {
  return Edit1->text() + QStringLiteral(" ≙ ") + Edit2->text() + QStringLiteral(", ") +
         Edit5->text() + QStringLiteral(" ≙ ?");
}

// The three lines as the pupil filled them: the intermediate step, the result, the rule.
QString TBtnBottomDlg5::zeilentext(const QString& zwischen, const QString& links,
                                   const QString& schluss, const QString& regel) const {
  return zwischen + QStringLiteral(" ≙ ") + links + QStringLiteral("; ") + Edit5->text() +
         QStringLiteral(" ≙ ") + schluss + QStringLiteral("; ") + Label7->caption() +
         QLatin1Char(' ') + regel + QLatin1Char(' ') + Label8->caption();
}

void TBtnBottomDlg5::Button1Click() {
  zufallsstart();
  clear();
  if (!antiproportional()) {
    x1 = ohneEins(50);
    Edit1->setText(text(x1));
    const int32_t q = ohneEins(20);
    y1 = x1 * q;
    Edit2->setText(text(y1));
    x3 = zufall(50) + 1;
    Edit5->setText(text(x3));
    aufgabeGezeigt = true;
    aufgabe.stellen(uebung(), aufgabentext());
    return;
  }
  // x3 must divide the product and be neither 1 nor x1; after 19 draws that miss, the
  // pair x1 ≙ y1 is drawn anew.
  for (;;) {
    x1 = ohneEins(50);
    Edit1->setText(text(x1));
    y1 = ohneEins(20);
    Edit2->setText(text(y1));
    const int32_t p = x1 * y1;
    for (int versuch = 0; versuch < 19; ++versuch) {
      const int32_t zahl = zufall(50) + 1;
      if (p % zahl == 0 && zahl != 1 && zahl != x1) {
        x3 = zahl;
        Edit5->setText(text(x3));
        aufgabeGezeigt = true;
        aufgabe.stellen(uebung(), aufgabentext());
        return;
      }
    }
  }
}

void TBtnBottomDlg5::Button2Click() {
  // Without a task in the fields there is nothing the pupil could have worked out: before
  // the first one of the run (whose values would divide by zero), and after an opening,
  // which empties the fields. The hint takes the first verdict line.
  if (!aufgabeGezeigt) {
    Label9->setCaption(zuerstNeu());
    Label10->setCaption({});
    Label11->setCaption({});
    return;
  }

  int64_t vorschrift = 0;  // q, or p
  int64_t gesucht = 0;     // the y value of x3
  int64_t rechts = 0;      // the accepted right side of the intermediate step
  const int32_t d = ganzlesen(Edit3->text()).wert;
  int32_t g = 0;
  if (!antiproportional()) {
    const int64_t q = y1 / x1;
    vorschrift = q;
    gesucht = q * x3;
    rechts = q;
    if (d != 1) {
      g = ggt(x1, x3);
      rechts = y1 / (x1 / g);
    }
  } else {
    const int64_t p = int64_t(x1) * y1;
    vorschrift = p;
    gesucht = p / x3;
    rechts = p;
    if (d != 1) {
      g = ggt(x1, x3);
      rechts = int64_t(x1 / g) * y1;
    }
  }

  const bool schrittRichtig = (d == 1 || d == g) && Edit4->text() == text(rechts);
  const bool schlussRichtig = Edit6->text() == text(gesucht);
  const bool vorschriftRichtig = edit7->text() == text(vorschrift);
  // One answer per check: right only when all three parts are.
  const bool richtig = schrittRichtig && schlussRichtig && vorschriftRichtig;
  if (aufgabe.urteilen(
          zeilentext(Edit3->text(), Edit4->text(), Edit6->text(), edit7->text()), richtig,
          zeilentext(QStringLiteral("1"), text(vorschrift), text(gesucht), text(vorschrift))))
    zaehleFunktion(gebietDreisatz, richtig);
  Label9->setCaption(schrittRichtig ? QStringLiteral("Der Zwischenschritt ist richtig")
                                    : QStringLiteral("Der Zwischenschritt ist falsch"));
  Label10->setCaption(schlussRichtig
                          ? QStringLiteral("Der Schluss auf die gesuchte Größe ist richtig")
                          : QStringLiteral("Der Schluss auf die gesuchte Größe ist falsch"));
  Label11->setCaption(vorschriftRichtig ? QStringLiteral("Die Funktionsvorschrift ist richtig")
                                        : QStringLiteral("Die Funktionsvorschrift ist falsch"));
}
