#include "common/festformat.h"

#include <cmath>
#include <string>

#include "common/ziffern.h"

namespace {

constexpr int significantDigits = 18;

QString padded(const QString& text, int breite) {
  return text.size() >= breite ? text : QString(breite - text.size(), QLatin1Char(' ')) + text;
}

}  // namespace

QString festformat(double zahl, int breite, int stellen) {
  if (stellen < 0) stellen = 0;
  if (std::isnan(zahl)) return padded(QStringLiteral("Nan"), breite);
  if (std::isinf(zahl))
    return padded(zahl < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf"), breite);

  // The 18 significant digits d1 d2 ... and the exponent: |zahl| = d1.d2... * 10^exponent.
  const Ziffern z = signifikanteZiffern(zahl, significantDigits);
  const std::string& digits = z.ziffern;
  int exponent = zahl == 0 ? 0 : z.exponent;

  // Keep the digits up to the last decimal shown, rounding half up on the next one.
  const int keep = exponent + 1 + stellen;
  std::string kept;
  if (keep > 0) {
    kept = digits.substr(0, size_t(std::min(keep, significantDigits)));
    if (keep < significantDigits && digits[size_t(keep)] >= '5') {
      int j = int(kept.size()) - 1;
      while (j >= 0 && kept[size_t(j)] == '9') kept[size_t(j--)] = '0';
      if (j >= 0) {
        ++kept[size_t(j)];
      } else {
        kept.insert(kept.begin(), '1');
        ++exponent;
      }
    }
    kept.append(size_t(std::max(0, exponent + 1 + stellen - int(kept.size()))), '0');
  } else if (keep == 0 && digits[0] >= '5') {
    kept = "1";  // rounds up to one unit of the last decimal
  }
  // kept holds the value in units of 10^-stellen; spread it over whole part and decimals.
  if (int(kept.size()) < stellen + 1) kept.insert(0, size_t(stellen + 1 - int(kept.size())), '0');
  std::string text = kept.substr(0, kept.size() - size_t(stellen));
  if (stellen > 0) text += "." + kept.substr(kept.size() - size_t(stellen));
  if (zahl < 0) text.insert(0, "-");
  return padded(QString::fromLatin1(text.c_str()), breite);
}
