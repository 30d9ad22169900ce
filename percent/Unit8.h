#pragma once

#include <cstdint>

#include "common/aufgabe.h"
#include "percent/prozentweg.h"
#include "platform/controls.h"
#include "platform/form.h"

// The three basic percent calculations: two of Prozentsatz, Grundwert and Prozentwert are
// given, the third is sought and judged after rounding to two decimals.
class TBtnBottomDlg6 : public Form {
  Q_OBJECT

 public:
  explicit TBtnBottomDlg6(QWidget* parent = nullptr);

  // The line under the fields: the hint, then the verdict.
  static const QString hinweis;

  Bevel* Bevel1;
  Label* Label1;
  Label* Label2;
  Label* Label3;
  Label* Label4;  // hint, then verdict
  BitBtn* CancelBtn;
  BitBtn* HelpBtn;
  Edit* Edit1;  // Prozentsatz
  Edit* Edit2;  // Grundwert
  Button* Button1;
  Button* Button2;
  Edit* Edit3;  // Prozentwert

  void Button1Click();
  void neueaufgabe();
  void Button2Click();

  // 1 Prozentwert sought, 2 Grundwert sought, 3 Prozentsatz sought; 0 before the first
  // task of the run.
  int32_t aufgabenart = 0;
  // The task shown, its verdicts and what of it counts.
  Aufgabe aufgabe;

  // The task as the check reads the given fields, for its hints and worked solution.
  Prozentaufgabe aufgabenwert() const;

 private:
  QString aufgabentext() const;
};

extern TBtnBottomDlg6* BtnBottomDlg6;
