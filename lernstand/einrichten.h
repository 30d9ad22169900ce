#pragma once

#include "lernstand/aufzeichnung.h"

// The pupil's record of the run: made at start-up, where every verdict then goes, and
// opened in the data folder once the main window has shown, so that start-up does not
// wait for the file. Verdicts given before are written on opening.
void lernstandEinrichten();
// Opens the record now, if it is not open yet (the program does it after the main window
// has shown; tests call it themselves).
void lernstandOeffnen();
void lernstandBeenden();

// The windows of the record, made when first asked for: "Schüler" and "Lernstand".
void schuelerwahlZeigen();
void lernstandZeigen();

// The record of the run; nullptr outside a run.
Aufzeichnung* aufzeichnung();
