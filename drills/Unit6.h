#pragma once

#include <QString>
#include <cstdint>

#include "common/aufgabe.h"
#include "drills/bruchweg.h"
#include "platform/controls.h"
#include "platform/form.h"

// Signed mixed numbers: addition and subtraction, multiplication or division, judged by
// value and counted in the score table (a division in the row of multiplication).
class TBtnBottomDlg4 : public Form {
  Q_OBJECT

 public:
  explicit TBtnBottomDlg4(QWidget* parent = nullptr);

  Bevel* Bevel1;
  Label* Label1;  // whole part or lone minus of the first number
  Label* Label3;  // operator
  Label* Label4;  // whole part or lone minus of the second number
  Label* Label6;
  Label* Label7;
  Label* Label8;
  Label* Label9;
  Label* Label10;
  Label* Label11;  // verdict
  Label* Label12;  // fraction bars
  Label* Label13;
  Label* Label14;
  Label* Label15;  // denominator of the first number
  Label* Label16;  // denominator of the second number
  Label* Label2;   // numerator of the first number
  Label* Label5;   // numerator of the second number
  Edit* Edit1;     // answer: whole part
  Button* Button1;
  Button* Button2;
  BitBtn* HelpBtn;
  Edit* Edit2;  // answer: numerator
  Edit* Edit3;  // answer: denominator
  BitBtn* CancelBtn;

  // Entry operation of the drill commands: operator and caption, no task shown.
  void leeren(const QString& operatorText, const QString& caption);
  void Button1Click();
  void Button2Click();
  void CancelBtnClick();

  // The current task.
  uint8_t bruchzeichen = 0;  // 0 addition, 1 subtraction, 2 multiplication, 3 division
  int32_t ganz1 = 0, ganz2 = 0;
  QString minus1, minus2;
  int32_t zaehler1 = 0, zaehler2 = 0;
  int32_t nenner1 = 0, nenner2 = 0;
  // The task shown, its verdicts and what of it counts.
  Aufgabe aufgabe;

  // The task as the check reads it back from the labels.
  Bruchaufgabe aufgabenwert() const;

 private:
  // The exercise's key in the pupil's record, the task as it stands in the labels, the
  // answer as typed and the right result as a reduced mixed number.
  QString uebung() const;
  QString aufgabentext() const;
  QString antworttext() const;
  QString ergebnistext() const;
};

// The value of a mixed number written as whole part, numerator and denominator.
double bruchwert(const QString& ganz, const QString& zaehler, const QString& nenner);

extern TBtnBottomDlg4* BtnBottomDlg4;
