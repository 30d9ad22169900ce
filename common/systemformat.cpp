/*
 * Converts numbers to and from text with a decimal separator that is either the system locale's or
 * one set explicitly, which takes precedence until it is reset. floatToText takes up to 15
 * significant digits from signifikanteZiffern and places the separator according to their
 * exponent. textToFloat and textToInt trim surrounding blanks and pass the text to punktlesen or
 * ganzlesen, throwing a conversion error on empty text or on any error position other than 0.
 */
#include "common/systemformat.h"

#include <QLocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "common/lesen.h"
#include "common/ziffern.h"
#include "platform/errors.h"

namespace {

// While empty, the separator follows the system locale.
std::optional<QChar> gesetzterTrenner;

QString trimmedBlanks(const QString& text) {
  int start = 0, end = int(text.size());
  while (start < end && text.at(start).isSpace()) ++start;
  while (end > start && text.at(end - 1).isSpace()) --end;
  return text.mid(start, end - start);
}

}  // namespace

QChar dezimaltrenner() {
  if (gesetzterTrenner) return *gesetzterTrenner;
  const QString point = QLocale::system().decimalPoint();
  // A locale that reports no decimal point falls back to a point.
  return point.isEmpty() ? QLatin1Char('.') : point.at(0);
}

void setDezimaltrenner(QChar trenner) {
  gesetzterTrenner = trenner;
}

void dezimaltrennerVomSystem() {
  gesetzterTrenner.reset();
}

QString floatToText(long double zahl) {
  if (std::isnan(zahl)) return QStringLiteral("NAN");
  if (std::isinf(zahl)) return zahl < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
  if (zahl == 0) return QStringLiteral("0");

  const Ziffern z = signifikanteZiffern(zahl, 15);
  std::string digits = z.ziffern;
  const int exponent = z.exponent;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  const std::string separator = QString(dezimaltrenner()).toStdString();
  std::string text;
  // Examples: 1.5e20 gives "1.5E20"; 0.00012 (digits "12", exponent -4) takes the second branch
  // and gives "0.00012"; 1200 (digits "12", exponent 3) pads to "1200"; 3.25 (digits "325",
  // exponent 0) gives "3.25" with the separator in force.
  if (exponent >= 15 || exponent < -5) {
    text = digits.substr(0, 1);
    if (digits.size() > 1) text += separator + digits.substr(1);
    text += "E" + std::to_string(exponent);
  } else if (exponent < 0) {
    text = "0" + separator + std::string(size_t(-exponent - 1), '0') + digits;
  } else if (int(digits.size()) <= exponent + 1) {
    text = digits + std::string(size_t(exponent + 1 - int(digits.size())), '0');
  } else {
    text = digits.substr(0, size_t(exponent + 1)) + separator + digits.substr(size_t(exponent + 1));
  }
  // The digits come from the magnitude, so the sign is added here.
  if (zahl < 0) text.insert(0, "-");
  return QString::fromStdString(text);
}

double textToFloat(const QString& text) {
  // The separator in force becomes a point; a point in the text is then no longer
  // allowed unless it is the separator itself.
  const QString number = trimmedBlanks(text);
  const QChar trenner = dezimaltrenner();
  // With a comma in force, "3.5" is rejected, while "3,5" becomes "3.5" before reading.
  if (trenner != QLatin1Char('.') && number.contains(QLatin1Char('.')))
    throw ConversionError::notAFloat(text);
  QString withPoint = number;
  withPoint.replace(trenner, QLatin1Char('.'));
  const Punktwert gelesen = punktlesen(withPoint);
  if (number.isEmpty() || gelesen.fehlerposition != 0) throw ConversionError::notAFloat(text);
  return gelesen.wert;
}

QString intToText(int64_t zahl) {
  return QString::number(zahl);
}

int32_t textToInt(const QString& text) {
  const QString number = trimmedBlanks(text);
  const Ganzwert gelesen = ganzlesen(number);
  if (number.isEmpty() || gelesen.fehlerposition != 0) throw ConversionError::notAnInteger(text);
  return gelesen.wert;
}
