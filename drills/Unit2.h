#pragma once

#include <QString>
#include <cstdint>

#include "common/aufgabe.h"
#include "drills/rechenweg.h"
#include "platform/controls.h"
#include "platform/form.h"

// Signed integers and decimals: addition and subtraction, multiplication, and division
// (after the "Division" command, `rechenart` 2). Every check is counted in the score table,
// a division in the row of multiplication.
class TBtnBottomDlg : public Form {
  Q_OBJECT

 public:
  explicit TBtnBottomDlg(QWidget* parent = nullptr);

  Bevel* Bevel1;
  Label* Label1;  // sign of the first operand
  Label* Label2;  // magnitude of the first operand
  Label* Label3;  // operator
  Label* Label4;  // sign of the second operand
  Label* Label5;  // magnitude of the second operand
  Label* Label6;
  Label* Label7;
  Label* Label8;
  Label* Label9;
  Label* Label10;
  Label* Label11;  // verdict
  Edit* Edit1;
  Button* Button1;
  Button* Button2;
  BitBtn* HelpBtn;
  BitBtn* CancelBtn;

  // Entry operation of the drill commands: caption and operator, no task shown.
  void leeren(const QString& operatorText, const QString& caption);
  void Button1Click();
  void Button2Click();
  void CancelBtnClick();

  // The window poses divisions: the command, not the caption, tells it.
  bool divisionsmodus() const;

  // The current task.
  uint8_t rechenzeichen = 0;  // 0 addition, 1 subtraction, 2 multiplication, 3 division
  uint8_t vorzeichen1 = 0;    // 1 when the first operand is negative
  uint8_t vorzeichen2 = 0;
  double betrag1 = 0;
  double betrag2 = 0;
  int32_t bereich = 0;  // magnitudes lie below it: 100, or 20 for multiplication
  // The task shown, its verdicts and what of it counts.
  Aufgabe aufgabe;

  // The task as it stands in the labels, for its hints and worked solution.
  Rechenaufgabe aufgabenwert() const;

 private:
  double betrag() const;
  double teiler() const;
  static QString betragtext(double wert);
  static QString dividendtext(double wert);
  void zeileAnordnen();
  // The exercise's key in the pupil's record, the task as it stands in the labels, and the
  // right result as the pupil would type it.
  QString uebung() const;
  QString aufgabentext() const;
  QString ergebnistext(double erwartet) const;
};

// "+", "-", "*" or ":" for the operations 0 (addition), 1 (subtraction), 2 (multiplication),
// 3 (division).
QString operatortext(uint8_t zeichen);

// The answer with its last comma turned into a point.
QString kommazupunkt(const QString& s);

extern TBtnBottomDlg* BtnBottomDlg;
