/*
 * Defines the run-wide globals, all starting at zero, and their counters. Because at() checks
 * bounds, a row or column outside a table throws std::out_of_range.
 */
#include "common/programmzustand.h"

int32_t stufe = 0;
bool dezimal = false;
int32_t dezfaktor = 0;
uint16_t nennergrenze = 0;
uint8_t rechenart = 0;
Ergebnistabelle ergebnisse{};
Funktionstabelle funktionsergebnisse{};

void zaehle(int zeile, bool richtig) {
  ++ergebnisse.at(size_t(zeile)).at(richtig ? richtigeSpalte : falscheSpalte);
}

void zaehleFunktion(Funktionsgebiet gebiet, bool richtig) {
  ++funktionsergebnisse.at(size_t(gebiet)).at(richtig ? richtigeSpalte : falscheSpalte);
}

// It must set every global above, or a value would outlive the reset.
void programmzustandNullen() {
  stufe = 0;
  dezimal = false;
  dezfaktor = 0;
  nennergrenze = 0;
  rechenart = 0;
  ergebnisse = {};
  funktionsergebnisse = {};
}
