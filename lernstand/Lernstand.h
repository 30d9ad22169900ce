#pragma once

#include "lernstand/auswertung.h"
#include "lernstand/diagramm.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/lists.h"

// "Lernstand": what the present pupil practised in a period. Per area the tasks, each
// counted once by its first verdict, the right and the wrong ones and the share right;
// the chart of right and wrong per day, week or month with its numbers in a table; and
// the last wrong answers, each opening the help page of its exercise. The report for the
// teacher and the spreadsheet file are saved and printed from here.
class TLernstand : public Form {
  Q_OBJECT

 public:
  explicit TLernstand(QWidget* parent = nullptr);

  Label* Label1;
  Label* Label2;  // the pupil's name
  Label* Label3;
  ComboBox* ComboBox1;  // the period
  Label* Label4;
  DateEdit* DateEdit1;  // from
  Label* Label5;
  DateEdit* DateEdit2;  // to
  Label* Label6;
  Grid* Grid1;  // per area
  Label* Label7;
  Diagramm* Diagramm1;
  Grid* Grid2;  // the chart's numbers
  Label* Label8;
  Grid* Grid3;  // the last wrong answers
  Button* Button4;
  Button* Button1;
  Button* Button2;
  Button* Button3;
  BitBtn* HelpBtn;
  BitBtn* CancelBtn;

  // The periods of ComboBox1, in its order.
  static const QStringList zeitraeume;
  // How many wrong answers the window lists.
  static constexpr int falscheImFenster = 50;

  // Entry operation: the present pupil's week.
  void oeffnen();
  void ComboBox1Change();
  void DateEditChange();
  void Grid3Activated(int zeile);
  void Button4Click();
  void Button1Click();
  void Button2Click();
  void Button3Click();

  const Lernstandsbild& bild() const { return bild_; }

 private:
  void fuellen();
  QString vorschlag(const QString& endung) const;

  Lernstandsbild bild_;
  bool stellt_ = false;  // the program sets the dates; they are no choice of the pupil's
};

extern TLernstand* Lernstand;
