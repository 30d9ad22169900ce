/*
 * Builds the score dialogs. Auswertungsdialog lays out the headings, a grid of row labels and the
 * buttons, and TBtnBottomDlg3 adds a fourth column and hands every row label to a member of its
 * own. fill writes each area of gebiete and its counts from ergebnisse through zeige, which also
 * gives the name label a spoken summary of the whole row. Button1Click clears the counts with
 * loeschen, refills the table and announces it. The subclass constructor runs after the base one,
 * so the column vectors are already full when verteile reads them.
 */
#include "shell/Unitaust.h"

#include <initializer_list>

#include "common/programmzustand.h"
#include "common/systemformat.h"
#include "platform/accessible.h"
#include "platform/fonts.h"

// Created and destroyed by the start code; it is null before creation and after programmende.
TBtnBottomDlg3* BtnBottomDlg3 = nullptr;

// Row order of the score table: entry i is written into row i by fill and picks row i of
// ergebnisse.
const std::array<QString, 10> gebiete = {
    QStringLiteral("Ganze Zahlen (+)"),  QStringLiteral("Ganze Zahlen (-)"),
    QStringLiteral("Ganze Zahlen (*)"),  QStringLiteral("Dezimalzahlen (+)"),
    QStringLiteral("Dezimalzahlen (-)"), QStringLiteral("Dezimalzahlen (*)"),
    QStringLiteral("Brüche (+)"),        QStringLiteral("Brüche (-)"),
    QStringLiteral("Brüche (*)"),        QStringLiteral("Zahlen ordnen")};

Auswertungsdialog::Auswertungsdialog(const QString& name, const QString& caption, int zeilen,
                                     QWidget* parent)
    : Form(parent) {
  setObjectName(name);
  setFont(platformFont(QStringLiteral("MS Sans Serif"), 11, true));

  Label1 = zeilenlabel(1, {24, 40, 60, 24}, QStringLiteral("Gebiet:"));
  Label2 = zeilenlabel(2, {248, 40, 148, 24}, QStringLiteral("richtige Aufgaben"));
  Label4 = zeilenlabel(4, {432, 40, 60, 24}, QStringLiteral("Fehler:"));
  const std::array<int, 3> spalten = {24, 312, 456};
  std::array<std::vector<Label*>*, 3> gruppen = {&namen_, &richtige_, &fehler_};
  // Labels are numbered column by column. With zeilen = 10, names get Label9 to Label18, right
  // answers Label19 to Label28 and mistakes Label29 to Label38, so the mistake label of row 2 is 9
  // + 10·2 + 2 = 31. Each row sits 24 pixels below the one before.
  for (int spalte = 0; spalte < 3; ++spalte)
    for (int zeile = 0; zeile < zeilen; ++zeile)
      gruppen[size_t(spalte)]->push_back(zeilenlabel(
          9 + zeilen * spalte + zeile, {spalten[size_t(spalte)], ersteZeile + 24 * zeile, 5, 24}));

  // A screen reader reads the table row by row: each area's name says its counts, and the
  // headings and the counts beside it only draw.
  for (Label* zeichen : {Label1, Label2, Label4}) markDecorative(zeichen);
  for (const auto* spalte : {&richtige_, &fehler_})
    for (Label* zahl : *spalte) markDecorative(zahl);

  Button1 =
      new Button(this, QStringLiteral("Button1"), {336, 356, 73, 27}, QStringLiteral("&Löschen"));
  CancelBtn =
      new BitBtn(this, QStringLiteral("CancelBtn"), {420, 356, 77, 27}, BitBtn::Kind::Cancel);
  CancelBtn->setCaption(QStringLiteral("&Abbruch"));
  HelpBtn = new BitBtn(this, QStringLiteral("HelpBtn"), {504, 356, 77, 27}, BitBtn::Kind::Help);
  HelpBtn->setCaption(QStringLiteral("&Hilfe"));

  connectGuarded(Button1, &QPushButton::clicked, this, &Auswertungsdialog::Button1Click);
  CancelBtn->onClick(this, &Auswertungsdialog::CancelBtnClick);
  // Enter on opening closes the dialog: the counts are only cleared on purpose.
  setActiveControl(CancelBtn);

  setCaption(caption);
  setDialogClientSize(592, 391);
  setPosition(Position::ScreenCenter);
}

// The object name is "Label" plus the number, the same name as the member that verteile later
// hands the label to.
Label* Auswertungsdialog::zeilenlabel(int nummer, const QRect& bounds, const QString& caption) {
  auto* label = new Label(this, QStringLiteral("Label%1").arg(nummer), bounds, caption);
  label->setFont(platformFont(QStringLiteral("MS Sans Serif"), 19));
  return label;
}

void Auswertungsdialog::verteile(const std::vector<Label*>& spalte,
                                 std::initializer_list<Label**> mitglieder) {
  // The first member gets row 0, the next row 1, and so on. at() throws std::out_of_range if more
  // members are listed than the column has rows.
  size_t zeile = 0;
  for (Label** mitglied : mitglieder) *mitglied = spalte.at(zeile++);
}

// All three columns are read with at(), so a row past the table throws instead of writing out of
// bounds. The name label's accessible name holds the whole row, e.g. "Brüche (+): 3 richtig, 1
// falsch", passed through spokenForm.
void Auswertungsdialog::zeige(size_t zeile, const QString& name, int32_t richtige, int32_t fehler) {
  namen_.at(zeile)->setCaption(name);
  richtige_.at(zeile)->setCaption(intToText(richtige));
  fehler_.at(zeile)->setCaption(intToText(fehler));
  namen_.at(zeile)->setAccessibleName(spokenForm(name + QStringLiteral(": ") + intToText(richtige) +
                                                 QStringLiteral(" richtig, ") + intToText(fehler) +
                                                 QStringLiteral(" falsch")));
}

// The counts show as zeros at once, and a screen reader says so.
void Auswertungsdialog::Button1Click() {
  // Clear first, then fill: the labels only change once fill writes the cleared counts back.
  loeschen();
  fill();
  announceText(this, QStringLiteral("Alle Ergebnisse sind gelöscht."));
}

// Only hides the dialog; the counts and labels stay as they are.
void Auswertungsdialog::CancelBtnClick() {
  hide();
}

// Ten rows, one for each entry of gebiete, which fill walks through; the fourth column continues
// the numbering at 39.
TBtnBottomDlg3::TBtnBottomDlg3(QWidget* parent)
    : Auswertungsdialog(QStringLiteral("BtnBottomDlg3"), QStringLiteral("Auswertung"), 10, parent) {
  // A heading and a fourth column that nothing writes.
  Label3 = zeilenlabel(3, {528, 40, 5, 24});
  markDecorative(Label3);
  for (int zeile = 0; zeile < 10; ++zeile) {
    vierte_.push_back(zeilenlabel(39 + zeile, {544, ersteZeile + 24 * zeile, 5, 24}));
    markDecorative(vierte_.back());
  }

  // The base constructor has already filled namen_, richtige_ and fehler_, so each list of ten
  // members takes its column's ten labels in row order.
  verteile(namen_, {&Label9, &Label10, &Label11, &Label12, &Label13, &Label14, &Label15, &Label16,
                    &Label17, &Label18});
  verteile(richtige_, {&Label19, &Label20, &Label21, &Label22, &Label23, &Label24, &Label25,
                       &Label26, &Label27, &Label28});
  verteile(fehler_, {&Label29, &Label30, &Label31, &Label32, &Label33, &Label34, &Label35, &Label36,
                     &Label37, &Label38});
  verteile(vierte_, {&Label39, &Label40, &Label41, &Label42, &Label43, &Label44, &Label45, &Label46,
                     &Label47, &Label48});
}

// Every row of the score table, with its name and its counts.
void TBtnBottomDlg3::fill() {
  // The bound is gebiete.size(), 10, and each column holds 10 labels, so zeige's at() calls stay
  // in range.
  for (size_t zeile = 0; zeile < gebiete.size(); ++zeile)
    zeige(zeile, gebiete[zeile], ergebnisse[zeile][richtigeSpalte],
          ergebnisse[zeile][falscheSpalte]);
}

void TBtnBottomDlg3::loeschen() {
  // Assigning {} zeroes every count of every area; the labels keep the old numbers until fill
  // runs.
  ergebnisse = {};
}
