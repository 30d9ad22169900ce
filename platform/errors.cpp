/*
 * Builds the German messages of the conversion and floating-point errors; the conversion errors
 * quote the offending text, so notAnInteger("12a") gives "'12a' ist kein gültiger Integerwert".
 */
#include "platform/errors.h"

ConversionError ConversionError::notAFloat(const QString& text) {
  return ConversionError(QStringLiteral("'") + text +
                         QStringLiteral("' ist kein gültiger Gleitkommawert"));
}

ConversionError ConversionError::notAnInteger(const QString& text) {
  return ConversionError(QStringLiteral("'") + text +
                         QStringLiteral("' ist kein gültiger Integerwert"));
}

FloatError FloatError::divisionByZero() {
  return FloatError(QStringLiteral("Gleitkommadivision durch Null"));
}

FloatError FloatError::invalidOperation() {
  return FloatError(QStringLiteral("Ungültige Gleitkommaoperation"));
}
