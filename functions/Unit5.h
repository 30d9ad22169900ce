#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "common/aufgabe.h"
#include "functions/wertetabellenweg.h"
#include "platform/controls.h"
#include "platform/form.h"

// Value tables of proportional (y = q·x) and antiproportional (x·y = p) functions, to
// complete or to test. The menu command sets the mode and a caption that says it.
class TBtnBottomDlg2 : public Form {
  Q_OBJECT

 public:
  explicit TBtnBottomDlg2(QWidget* parent = nullptr);

  // The texts expected in the five cells of a row.
  using Zeilentexte = std::array<QString, 5>;

  Bevel* Bevel1;
  Label* Label1;  // verdict
  Label* Label2;
  Label* Label3;
  Label* Label4;  // "q" or "p"
  BitBtn* CancelBtn;
  BitBtn* HelpBtn;
  Edit* Edit1;  // x row: Edit1 to Edit5
  Edit* Edit2;
  Edit* Edit3;
  Edit* Edit4;
  Edit* Edit5;
  Edit* Edit6;  // y row: Edit6 to Edit10
  Edit* Edit7;
  Edit* Edit8;
  Edit* Edit9;
  Edit* Edit10;
  Edit* Edit11;  // q/p row: Edit11 to Edit15
  Edit* Edit12;
  Edit* Edit13;
  Edit* Edit14;
  Edit* Edit15;
  Button* Button1;
  Button* Button2;

  void reset();
  void fill(int column, int32_t value);
  void Button2Click();
  void Edit11Exit(Edit* Sender);
  void Button1Click();
  int32_t kgv() const;
  bool qpruefen(const Zeilentexte& erwartet);
  bool ypruefen(const Zeilentexte& erwartet);

  // The current table; column i is index i - 1. Only "&Neu" changes it.
  std::array<int32_t, 5> xwerte{};
  std::array<int32_t, 5> ywerte{};  // test mode only
  int32_t spalte = 0;               // the column whose y value is given
  int32_t vorgabe = 0;              // the y value given in that column
  int32_t faktor = 0;               // q, or p
  int32_t fehlerspalte = 0;         // 1 to 5: the column made wrong; 6 to 10: none
  QString fehlertext;
  // The table stands in the cells: made by "&Neu" and not emptied since by an opening.
  bool tabelleGezeigt = false;
  // The table shown, its verdicts and what of it counts.
  Aufgabe aufgabe;
  // The text of the q or p cell last judged on leaving it, for the table shown.
  std::optional<QString> beurteilterFaktor;

  // The table, for its hints and worked solution.
  Wertetabelle aufgabenwert() const;

  // The mode the menu command set: y = q·x rather than x·y = p, and a table to test rather
  // than to complete.
  void setzeModus(bool proportional, bool testen) {
    proportional_ = proportional;
    testmodus_ = testen;
  }
  bool proportional() const { return proportional_; }
  bool testmodus() const { return testmodus_; }

 private:
  bool proportional_ = true;
  bool testmodus_ = false;

  std::array<Edit*, 5> xzeile() const { return {Edit1, Edit2, Edit3, Edit4, Edit5}; }
  std::array<Edit*, 5> yzeile() const { return {Edit6, Edit7, Edit8, Edit9, Edit10}; }
  std::array<Edit*, 5> qzeile() const { return {Edit11, Edit12, Edit13, Edit14, Edit15}; }

  int32_t x(int i) const { return xwerte[size_t(i - 1)]; }
  int32_t y(int i) const { return ywerte[size_t(i - 1)]; }
  void zeigeX(int i, int32_t wert);
  QString aufgabentext() const;
  // The exercise's key in the pupil's record, and a row of cells as one text.
  QString uebung() const;
  static QString zeilentext(const std::array<Edit*, 5>& zeile);
  void falscheSpalte();
  bool zeilePruefen(const std::array<Edit*, 5>& zeile, const Zeilentexte& erwartet);
};

extern TBtnBottomDlg2* BtnBottomDlg2;
