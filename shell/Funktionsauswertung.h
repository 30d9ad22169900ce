#pragma once

#include <QString>
#include <array>

#include "common/programmzustand.h"
#include "shell/Unitaust.h"

// "Auswertung Funktionen": right and wrong answers of the function, percent and geometry
// exercises per area, and clearing them.
class TFunktionsauswertung : public Auswertungsdialog {
  Q_OBJECT

 public:
  explicit TFunktionsauswertung(QWidget* parent = nullptr);

  // Area names (Label9 to Label17), right answers (Label18 to Label26) and wrong answers
  // (Label27 to Label35), one label a row.
  Label *Label9, *Label10, *Label11, *Label12, *Label13, *Label14, *Label15, *Label16, *Label17;
  Label *Label18, *Label19, *Label20, *Label21, *Label22, *Label23, *Label24, *Label25, *Label26;
  Label *Label27, *Label28, *Label29, *Label30, *Label31, *Label32, *Label33, *Label34, *Label35;

  void fill() override;
  void loeschen() override;
};

// Names of the areas of the function exercises, one for each row of funktionsergebnisse.
extern const std::array<QString, funktionsgebiete> funktionsgebietsnamen;

extern TFunktionsauswertung* Funktionsauswertung;
