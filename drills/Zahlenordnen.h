#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "common/aufgabe.h"
#include "drills/ordnungsweg.h"
#include "platform/controls.h"
#include "platform/form.h"

// "Zahlen ordnen": five different signed numbers, whole or decimal by the settings, to be
// written in ascending order. Every check is counted in the score table.
class TZahlenordnen : public Form {
  Q_OBJECT

 public:
  explicit TZahlenordnen(QWidget* parent = nullptr);

  Bevel* Bevel1;
  Label* Label6;  // what to do
  Label* Label1;  // the five numbers, in the order drawn
  Label* Label2;
  Label* Label3;
  Label* Label4;
  Label* Label5;
  Edit* Edit1;    // the pupil's order, smallest first
  Label* Label7;  // "<" between the fields
  Edit* Edit2;
  Label* Label8;
  Edit* Edit3;
  Label* Label9;
  Edit* Edit4;
  Label* Label10;
  Edit* Edit5;
  Label* Label11;  // verdict
  Button* Button1;
  Button* Button2;
  BitBtn* HelpBtn;
  BitBtn* CancelBtn;

  // Entry operation: no task shown and none to check.
  void leeren();
  void Button1Click();
  void Button2Click();
  void CancelBtnClick();

  // The current task: the numbers in the order shown, and their decimal places. Empty
  // until "&Neu" and again after leeren.
  std::vector<double> zahlen;
  int stellen = 0;
  // The task shown, its verdicts and what of it counts.
  Aufgabe aufgabe;

  static const QString ersterSchritt;  // the hint of a check without a task

  // The task in units of its last place, for its hints and worked solution.
  Ordnungsaufgabe aufgabenwert() const;

 private:
  QString aufgabentext() const;

  std::array<Label*, 5> zahlenlabels_{};
  std::array<Edit*, 5> felder_{};
};

// Five different numbers in units of the last decimal place, |n| < grenze, in the order
// drawn: often with a pair that pupils confuse, always with both signs.
std::vector<int> ordnungsaufgabe(int grenze);

// A field's number, read with a comma or a point; none when the text is not a number as a
// whole (blanks around it aside).
std::optional<double> feldzahl(const QString& text);

extern TZahlenordnen* Zahlenordnen;
