#include "shell/Unitaust.h"

#include <tuple>

#include "common/programmzustand.h"
#include "common/systemformat.h"
#include "platform/fonts.h"

TBtnBottomDlg3* BtnBottomDlg3 = nullptr;

const std::array<QString, 10> gebiete = {
    QStringLiteral("Ganze Zahlen (+)"),  QStringLiteral("Ganze Zahlen (-)"),
    QStringLiteral("Ganze Zahlen (*)"),  QStringLiteral("Dezimalzahlen (+)"),
    QStringLiteral("Dezimalzahlen (-)"), QStringLiteral("Dezimalzahlen (*)"),
    QStringLiteral("Brüche (+)"),        QStringLiteral("Brüche (-)"),
    QStringLiteral("Brüche (*)"),        QString()};

TBtnBottomDlg3::TBtnBottomDlg3(QWidget* parent) : Form(parent) {
  setObjectName(QStringLiteral("BtnBottomDlg3"));
  setFont(platformFont(QStringLiteral("MS Sans Serif"), 11, true));
  const QFont labelFont = platformFont(QStringLiteral("MS Sans Serif"), 19);

  auto label = [&](int nummer, const QRect& bounds, const QString& caption = {}) {
    auto* created = new Label(this, QStringLiteral("Label%1").arg(nummer), bounds, caption);
    created->setFont(labelFont);
    return created;
  };
  Label1 = label(1, {24, 40, 60, 24}, QStringLiteral("Gebiet:"));
  Label2 = label(2, {248, 40, 148, 24}, QStringLiteral("richtige Aufgaben"));
  Label3 = label(3, {528, 40, 5, 24});
  Label4 = label(4, {432, 40, 60, 24}, QStringLiteral("Fehler:"));
  // Four columns of ten rows, 24 pixels apart.
  const std::array<int, 4> spalten = {24, 312, 456, 544};
  std::array<std::array<Label*, 10>*, 4> gruppen = {&namen_, &richtige_, &fehler_, &vierte_};
  for (int spalte = 0; spalte < 4; ++spalte)
    for (int zeile = 0; zeile < 10; ++zeile)
      (*gruppen[size_t(spalte)])[size_t(zeile)] =
          label(9 + 10 * spalte + zeile, {spalten[size_t(spalte)], 88 + 24 * zeile, 5, 24});
  std::tie(Label9, Label10, Label11, Label12, Label13, Label14, Label15, Label16, Label17,
           Label18) = std::tuple_cat(namen_);
  std::tie(Label19, Label20, Label21, Label22, Label23, Label24, Label25, Label26, Label27,
           Label28) = std::tuple_cat(richtige_);
  std::tie(Label29, Label30, Label31, Label32, Label33, Label34, Label35, Label36, Label37,
           Label38) = std::tuple_cat(fehler_);
  std::tie(Label39, Label40, Label41, Label42, Label43, Label44, Label45, Label46, Label47,
           Label48) = std::tuple_cat(vierte_);

  Button1 =
      new Button(this, QStringLiteral("Button1"), {336, 356, 73, 27}, QStringLiteral("&Löschen"));
  CancelBtn =
      new BitBtn(this, QStringLiteral("CancelBtn"), {420, 356, 77, 27}, BitBtn::Kind::Cancel);
  CancelBtn->setCaption(QStringLiteral("&Abbruch"));
  HelpBtn = new BitBtn(this, QStringLiteral("HelpBtn"), {504, 356, 77, 27}, BitBtn::Kind::Help);
  HelpBtn->setCaption(QStringLiteral("Hilfe"));

  connectGuarded(Button1, &QPushButton::clicked, this, &TBtnBottomDlg3::Button1Click);
  CancelBtn->onClick(this, &TBtnBottomDlg3::CancelBtnClick);

  setCaption(QStringLiteral("Auswertung"));
  setDialogClientSize(592, 391);
  setPosition(Position::ScreenCenter);
}

// Names and counts of rows 0 to 8; row 9 stays blank.
void TBtnBottomDlg3::fill() {
  for (size_t zeile = 0; zeile < 9; ++zeile) {
    namen_[zeile]->setCaption(gebiete[zeile]);
    richtige_[zeile]->setCaption(intToText(ergebnisse[zeile][richtigeSpalte]));
    fehler_[zeile]->setCaption(intToText(ergebnisse[zeile][falscheSpalte]));
  }
}

void TBtnBottomDlg3::loeschen() {
  ergebnisse = {};
}

void TBtnBottomDlg3::Button1Click() {
  loeschen();
  fill();
}

void TBtnBottomDlg3::CancelBtnClick() {
  hide();
}
