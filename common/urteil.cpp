/*
 * Fixed German texts: the verdict on a result, and the request to press "Neu" first.
 */
#include "common/urteil.h"

QString ergebnisurteil(bool richtig) {
  return richtig ? QStringLiteral("Das Ergebnis ist richtig")
                 : QStringLiteral("Das Ergebnis ist falsch");
}

QString zuerstNeu() {
  return QStringLiteral("Bitte zuerst \"Neu\" drücken");
}
