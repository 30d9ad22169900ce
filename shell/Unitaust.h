#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"

// What the evaluation dialogs share: the headings "Gebiet:", "richtige Aufgaben" and
// "Fehler:", one row of labels per area (its name, its right answers, its mistakes) and
// the buttons "&Löschen", "&Abbruch" and "Hilfe". The row labels are numbered from Label9
// on, column by column.
class Auswertungsdialog : public Form {
  Q_OBJECT

 public:
  Label* Label1;
  Label* Label2;
  Label* Label4;
  Button* Button1;
  BitBtn* CancelBtn;
  BitBtn* HelpBtn;

  // Writes the name and the counts of every area into its row.
  virtual void fill() = 0;
  // Sets every count of the dialog's table to 0.
  virtual void loeschen() = 0;
  void Button1Click();
  void CancelBtnClick();

 protected:
  Auswertungsdialog(const QString& name, const QString& caption, int zeilen, QWidget* parent);

  // A label in the dialog's look: "MS Sans Serif", 19 pixels, sized to its text.
  Label* zeilenlabel(int nummer, const QRect& bounds, const QString& caption = {});
  // Hands the labels of a column to the members named after them, from the first row on.
  static void verteile(const std::vector<Label*>& spalte,
                       std::initializer_list<Label**> mitglieder);
  void zeige(size_t zeile, const QString& name, int32_t richtige, int32_t fehler);

  static constexpr int ersteZeile = 88;  // top of the first row; the rows are 24 apart
  std::vector<Label*> namen_, richtige_, fehler_;
};

// "Auswertung": right and wrong answers of the drills and of ordering numbers per area,
// and clearing them.
class TBtnBottomDlg3 : public Auswertungsdialog {
  Q_OBJECT

 public:
  explicit TBtnBottomDlg3(QWidget* parent = nullptr);

  Label* Label3;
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

  void fill() override;
  void loeschen() override;

 private:
  std::vector<Label*> vierte_;
};

// Names of the areas of practice, one for each row of the score table.
extern const std::array<QString, 10> gebiete;

extern TBtnBottomDlg3* BtnBottomDlg3;
