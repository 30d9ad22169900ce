#pragma once

#include <QChar>
#include <QString>
#include <cstdint>

// Numbers in the system's format, with the system's decimal separator.

// The decimal separator in force: the system locale's unless a test has set one.
QChar dezimaltrenner();
void setDezimaltrenner(QChar trenner);
// Back to the system locale's separator.
void dezimaltrennerVomSystem();

// General format: up to 15 significant digits, trailing zeros dropped, no separator
// for whole numbers, scientific notation below 0.00001 or from 15 digits before the
// separator on; zero is "0".
QString floatToText(long double zahl);
// Blanks around the number are allowed; anything else that is not a number raises the
// conversion error.
double textToFloat(const QString& text);

QString intToText(int64_t zahl);
int32_t textToInt(const QString& text);
