#pragma once

#include <QString>

// "Das Ergebnis ist richtig" or "Das Ergebnis ist falsch": the verdict on one result.
QString ergebnisurteil(bool richtig);
