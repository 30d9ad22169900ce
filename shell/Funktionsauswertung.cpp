/*
 * Shows the function evaluation from funktionsergebnisse. The constructor hands the three label
 * columns to the base class, fill writes one row per area from the name table and that area's
 * right and wrong counts, and loeschen resets the counts.
 */
#include "shell/Funktionsauswertung.h"

TFunktionsauswertung* Funktionsauswertung = nullptr;

const std::array<QString, funktionsgebiete> funktionsgebietsnamen = {
    QStringLiteral("Punkte im Koordinatensystem"),
    QStringLiteral("Funktion oder nicht"),
    QStringLiteral("Graphen zeichnen"),
    QStringLiteral("Zuordnungsvorschrift"),
    QStringLiteral("Wertetabellen berechnen"),
    QStringLiteral("Wertetabellen testen"),
    QStringLiteral("Dreisatz"),
    QStringLiteral("Prozentrechnung"),
    QStringLiteral("Geometrie")};

TFunktionsauswertung::TFunktionsauswertung(QWidget* parent)
    : Auswertungsdialog(QStringLiteral("Funktionsauswertung"),
                        QStringLiteral("Auswertung Funktionen"), funktionsgebiete, parent) {
  // The order of each list must match the rows of funktionsgebietsnamen, since a label's place in
  // the list decides which area it shows.
  verteile(namen_, {&Label9, &Label10, &Label11, &Label12, &Label13, &Label14, &Label15, &Label16,
                    &Label17});
  verteile(richtige_, {&Label18, &Label19, &Label20, &Label21, &Label22, &Label23, &Label24,
                       &Label25, &Label26});
  verteile(fehler_, {&Label27, &Label28, &Label29, &Label30, &Label31, &Label32, &Label33, &Label34,
                     &Label35});
}

void TFunktionsauswertung::fill() {
  // The row count comes from the name table, so area zero fills the first row of each column.
  for (size_t zeile = 0; zeile < funktionsgebietsnamen.size(); ++zeile)
    zeige(zeile, funktionsgebietsnamen[zeile], funktionsergebnisse[zeile][richtigeSpalte],
          funktionsergebnisse[zeile][falscheSpalte]);
}

void TFunktionsauswertung::loeschen() {
  funktionsergebnisse = {};
}
