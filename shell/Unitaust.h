#pragma once

#include <array>

#include "platform/controls.h"
#include "platform/form.h"

// "Auswertung": right and wrong answers of the drills per area, and clearing them.
class TBtnBottomDlg3 : public Form {
  Q_OBJECT

 public:
  explicit TBtnBottomDlg3(QWidget* parent = nullptr);

  Label* Label1;
  Label* Label2;
  Label* Label3;
  Label* Label4;
  // Area names (Label9 to Label18), right answers (Label19 to Label28), wrong answers
  // (Label29 to Label38) and a fourth column that stays empty (Label39 to Label48),
  // one label a row.
  Label *Label9, *Label10, *Label11, *Label12, *Label13, *Label14, *Label15, *Label16, *Label17,
      *Label18;
  Label *Label19, *Label20, *Label21, *Label22, *Label23, *Label24, *Label25, *Label26, *Label27,
      *Label28;
  Label *Label29, *Label30, *Label31, *Label32, *Label33, *Label34, *Label35, *Label36, *Label37,
      *Label38;
  Label *Label39, *Label40, *Label41, *Label42, *Label43, *Label44, *Label45, *Label46, *Label47,
      *Label48;
  Button* Button1;
  BitBtn* CancelBtn;
  BitBtn* HelpBtn;

  void fill();
  void loeschen();
  void Button1Click();
  void CancelBtnClick();

 private:
  std::array<Label*, 10> namen_{}, richtige_{}, fehler_{}, vierte_{};
};

// Names of the areas of practice, one for each row of the score table.
extern const std::array<QString, 10> gebiete;

extern TBtnBottomDlg3* BtnBottomDlg3;
