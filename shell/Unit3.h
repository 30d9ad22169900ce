#pragma once

#include "platform/controls.h"
#include "platform/form.h"

// "Voreinstellungen": the pupil chooses one of five levels of difficulty; OK turns it
// into the program-wide settings. Leaving it any other way ("Abbrechen", Escape, the close
// box) puts the selection back to the level last confirmed.
class TBtnBottomDlg1 : public Form {
  Q_OBJECT

 public:
  explicit TBtnBottomDlg1(QWidget* parent = nullptr);

  Bevel* Bevel1;
  BitBtn* OKBtn;
  BitBtn* CancelBtn;
  BitBtn* HelpBtn;
  RadioGroup* RadioGroup1;

  void OKBtnClick();

 public slots:
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;
};

extern TBtnBottomDlg1* BtnBottomDlg1;
