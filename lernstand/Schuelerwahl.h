#pragma once

#include <vector>

#include "lernstand/aufzeichnung.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/lists.h"

// "Schüler": the pupils who share the computer account. The pupil chosen with OK practises
// from now on; adding, renaming and deleting take effect at once.
class TSchuelerwahl : public Form {
  Q_OBJECT

 public:
  explicit TSchuelerwahl(QWidget* parent = nullptr);

  Label* Label1;
  ListBox* ListBox1;  // the pupils, by name
  Label* Label2;
  Edit* Edit1;    // a name to add, or the new name of the pupil chosen
  Label* Label3;  // what could not be done
  Button* Button1;
  Button* Button2;
  Button* Button3;
  BitBtn* OKBtn;
  BitBtn* CancelBtn;
  BitBtn* HelpBtn;

  // Entry operation: the pupils of the record, the present one chosen.
  void oeffnen();
  void ListBox1Change();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void OKBtnClick();

  // The pupil chosen in the list; 0 for none.
  qint64 gewaehlt() const;

 private:
  void zeigen(qint64 waehlen);

  std::vector<Schueler> schueler_;
};

extern TSchuelerwahl* Schuelerwahl;
