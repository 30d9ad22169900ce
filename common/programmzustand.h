#pragma once

#include <array>
#include <cstdint>

// The program-wide state of one run. Everything else belongs to a single window.

// Difficulty settings, written only by the settings dialog when confirmed.
extern int32_t stufe;          // index of the level last confirmed, 0 to 4
extern bool dezimal;           // tasks use decimals instead of integers
extern int32_t dezfaktor;      // 10 for one decimal place, 100 for two
extern uint16_t nennergrenze;  // fraction denominators lie below it: 10 or 100

// Operation of the drills: 0 addition and subtraction, 1 multiplication, 2 division.
extern uint8_t rechenart;

// Right (column 0) and wrong (column 1) answers per area of practice (rows 0 to 8:
// integers, decimals, fractions, each with +, - and *; row 9: ordering numbers).
// Column 2 stays 0.
using Ergebnistabelle = std::array<std::array<int32_t, 3>, 10>;
extern Ergebnistabelle ergebnisse;

inline constexpr int richtigeSpalte = 0;
inline constexpr int falscheSpalte = 1;
inline constexpr int ordnenZeile = 9;

// Counts one verdict in row `zeile` of the score table.
void zaehle(int zeile, bool richtig);

// Right and wrong answers of the exercises that the table above does not count, one row
// an area (shown by "Auswertung Funktionen"). Column 0 right, column 1 wrong.
enum Funktionsgebiet : int {
  gebietPunkte,                  // "Punkte im Koordinatensystem": a judged point press
  gebietFunktionOderNicht,       // "Funktion oder nicht": the answer to the function question
  gebietGraphen,                 // "Graphen zeichnen": a judged graph press
  gebietZuordnungsvorschrift,    // "Zuordnungsvorschrift": a factor check
  gebietWertetabellenBerechnen,  // "Wertetabellen berechnen": a table check
  gebietWertetabellenTesten,     // "Wertetabellen testen": a table check
  gebietDreisatz,                // "Dreisatz": a rule-of-three check
  gebietProzentrechnung,         // "Prozentrechnung": a percent check
  gebietGeometrie,               // "Geometrie": a construction check with a verdict
  funktionsgebiete
};
using Funktionstabelle = std::array<std::array<int32_t, 2>, funktionsgebiete>;
extern Funktionstabelle funktionsergebnisse;

// Counts one verdict of an area of the table above.
void zaehleFunktion(Funktionsgebiet gebiet, bool richtig);

// Everything back to zero, as at the start of a run.
void programmzustandNullen();
