#pragma once

#include <QString>
#include <cstdint>

#include "common/aufgabe.h"
#include "functions/dreisatzweg.h"
#include "platform/controls.h"
#include "platform/form.h"

// The rule of three of proportional (caption "Proportionaler Dreisatz") and
// antiproportional functions (caption "Antiproportionaler Dreisatz"): from x1 ≙ y1 to the
// y value of x3 through an intermediate step, and the factor of the function rule. The
// three parts are judged on three lines.
class TBtnBottomDlg5 : public Form {
  Q_OBJECT

 public:
  explicit TBtnBottomDlg5(QWidget* parent = nullptr);

  // Each correspondence sign ≙ is a "^" laid over a "=".
  Label* Label1;
  Label* Label2;
  Label* Label3;
  Label* Label4;
  Label* Label5;
  Label* Label6;
  Label* Label7;   // left part of the function rule
  Label* Label8;   // right part: "· x", or "x" under the fraction bar
  Label* Label9;   // verdict on the intermediate step
  Label* Label10;  // verdict on the sought value
  Label* Label11;  // verdict on the function rule
  Label* Label12;  // fraction bar of the antiproportional rule
  BitBtn* CancelBtn;
  BitBtn* HelpBtn;
  Edit* Edit1;  // x1
  Edit* Edit2;  // y1
  Edit* Edit3;  // the pupil's divisor
  Edit* Edit4;  // the pupil's value for it
  Edit* Edit5;  // x3
  Edit* Edit6;  // the pupil's sought value
  Edit* edit7;  // the pupil's factor q or product p
  Button* Button1;
  Button* Button2;

  void clear();
  void Button1Click();
  void Button2Click();
  // The largest i in 1 … m that divides both m and n; 1 when m is 0 or less.
  static int32_t ggt(int32_t m, int32_t n);

  // The task; 0 until the first one of the run is made.
  int32_t x1 = 0;
  int32_t y1 = 0;
  int32_t x3 = 0;
  // The task stands in the fields: made by "&Neu" and not emptied since by clear.
  bool aufgabeGezeigt = false;
  // The task shown, its verdicts and what of it counts.
  Aufgabe aufgabe;

  // The mode stands in the first letter of the caption the menu set.
  bool antiproportional() const;
  // The task, for its hints and worked solution.
  Dreisatzaufgabe aufgabenwert() const;

 private:
  // The exercise's key in the pupil's record, the task as the fields show it, and the
  // three answer lines as one text.
  QString uebung() const;
  QString aufgabentext() const;
  QString zeilentext(const QString& zwischen, const QString& links, const QString& schluss,
                     const QString& regel) const;
};

extern TBtnBottomDlg5* BtnBottomDlg5;
