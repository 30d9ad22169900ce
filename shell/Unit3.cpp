#include "shell/Unit3.h"

#include <QRadioButton>
#include <QShowEvent>

#include "common/programmzustand.h"
#include "platform/fonts.h"
#include "platform/guard.h"

TBtnBottomDlg1* BtnBottomDlg1 = nullptr;

TBtnBottomDlg1::TBtnBottomDlg1(QWidget* parent) : Form(parent) {
  setObjectName(QStringLiteral("BtnBottomDlg1"));
  setFont(platformFont(QStringLiteral("MS Sans Serif"), 11, true));

  const QFont buttonFont = platformFont(QStringLiteral("System"), 11, true);
  Bevel1 = new Bevel(this, QStringLiteral("Bevel1"), {8, 8, 313, 161});
  OKBtn = new BitBtn(this, QStringLiteral("OKBtn"), {64, 180, 77, 27}, BitBtn::Kind::Ok);
  OKBtn->setFont(buttonFont);
  CancelBtn =
      new BitBtn(this, QStringLiteral("CancelBtn"), {236, 180, 85, 27}, BitBtn::Kind::Cancel);
  CancelBtn->setFont(buttonFont);
  HelpBtn = new BitBtn(this, QStringLiteral("HelpBtn"), {152, 180, 77, 27}, BitBtn::Kind::Help);
  HelpBtn->setFont(buttonFont);
  RadioGroup1 = new RadioGroup(
      this, QStringLiteral("RadioGroup1"), {24, 16, 281, 137},
      QStringLiteral("&Schwierigkeitsgrad"),
      {QStringLiteral("Ganze Zahlen"), QStringLiteral("Dezimalzahlen (1 Nachkommastelle)"),
       QStringLiteral("Dezimalzahlen (2 Nachkommastellen)"), QStringLiteral("Brüche (bis 1/10)"),
       QStringLiteral("Brüche (bis 1/100)")});
  RadioGroup1->setItemIndex(0);

  OKBtn->onClick(this, &TBtnBottomDlg1::OKBtnClick);

  setCaption(QStringLiteral("Voreinstellungen"));
  setDialogClientSize(336, 221);
  setPosition(Position::ScreenCenter);
}

// Every showing starts on the level chosen, so the arrow keys choose another at once and
// Enter confirms it (OK is the default button).
void TBtnBottomDlg1::showEvent(QShowEvent* event) {
  Form::showEvent(event);
  if (event->spontaneous()) return;
  const int gewaehlt = RadioGroup1->itemIndex();
  RadioGroup1->item(gewaehlt >= 0 ? gewaehlt : 0)->setFocus();
}

void TBtnBottomDlg1::OKBtnClick() {
  const int auswahl = RadioGroup1->itemIndex();
  switch (auswahl) {
    case 0:
      dezimal = false;
      break;
    case 1:
      dezimal = true;
      dezfaktor = 10;
      break;
    case 2:
      dezimal = true;
      dezfaktor = 100;
      break;
    case 3:
      nennergrenze = 10;
      break;
    case 4:
      nennergrenze = 100;
      break;
    default:
      break;
  }
  stufe = auswahl;
}

// A level clicked and then cancelled was never chosen: the dialog shows the confirmed one
// again, and nothing that reads the level sees the cancelled click.
void TBtnBottomDlg1::done(int result) {
  if (result != mrOk) RadioGroup1->setItemIndex(stufe);
  Form::done(result);
}
