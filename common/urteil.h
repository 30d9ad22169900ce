#pragma once

#include <QString>

// "Das Ergebnis ist richtig" or "Das Ergebnis ist falsch": the verdict on one result.
QString ergebnisurteil(bool richtig);

// The hint of a window asked to judge while it shows no task: judged is nothing.
QString zuerstNeu();
