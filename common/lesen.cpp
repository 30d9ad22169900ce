/*
 * Parses three kinds of number text by hand, one character at a time, so that a failure can name
 * the first character that does not fit. punktlesen checks the shape itself and only then hands a
 * rebuilt string to std::from_chars. ganzlesen builds a 64-bit magnitude held within the 32-bit
 * range. dezimallesen turns a pupil's decimal into a whole count of units. skipBlanks serves the
 * first two readers; isDigit serves all three.
 */
#include "common/lesen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool isDigit(QChar c) {
  return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Skips the leading blanks; returns the index of the first other character.
int skipBlanks(const QString& text) {
  int i = 0;
  while (i < text.size() && text.at(i) == QLatin1Char(' ')) ++i;
  return i;
}

// The power of ten of the first significant digit of a number that is not zero.
int64_t decimalExponent(const std::string& whole, const std::string& fraction,
                        const std::string& exponent, bool negativeExponent) {
  int64_t power = 0;
  // Example: whole "120" gives 2; whole "0" with fraction "05" gives -2. It is reached only after
  // from_chars reports out of range, which a zero never does.
  const size_t first = whole.find_first_not_of('0');
  if (first != std::string::npos)
    power = int64_t(whole.size() - first) - 1;
  else
    power = -int64_t(fraction.find_first_not_of('0')) - 1;
  int64_t shift = 0;
  for (const char digit : exponent)
    shift = std::min<int64_t>(shift * 10 + (digit - '0'), 1000000000);
  return power + (negativeExponent ? -shift : shift);
}

}  // namespace

Punktwert punktlesen(const QString& text) {
  if (text.isEmpty()) return {0.0, 1};

  // It runs on through whole part, fraction and exponent: "1.5x" fails at position 4 with the
  // value 15.
  double digitsSoFar = 0;  // every digit read, as one whole number: the value of a failure
  // Turns the 0-based index into the 1-based position of the header.
  auto fail = [&](int index) { return Punktwert{digitsSoFar, index + 1}; };

  const int n = int(text.size());
  int i = skipBlanks(text);
  bool negative = false;
  if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
    negative = text.at(i) == QLatin1Char('-');
    ++i;
  }
  auto readDigits = [&](std::string& into) {
    const size_t before = into.size();
    while (i < n && isDigit(text.at(i))) {
      const char digit = char(text.at(i).unicode());
      into += digit;
      digitsSoFar = digitsSoFar * 10 + (digit - '0');
      ++i;
    }
    return into.size() - before;
  };
  std::string whole, fraction, exponent;
  readDigits(whole);
  if (i < n && text.at(i) == QLatin1Char('.')) {
    ++i;
    readDigits(fraction);
  }
  // A lone sign or point is no number: "-x" fails at position 2.
  if (whole.empty() && fraction.empty()) return fail(i);
  bool negativeExponent = false;
  if (i < n && (text.at(i) == QLatin1Char('E') || text.at(i) == QLatin1Char('e'))) {
    ++i;
    if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
      negativeExponent = text.at(i) == QLatin1Char('-');
      ++i;
    }
    if (readDigits(exponent) == 0) return fail(i);
  }
  // Anything left over, trailing blanks included, fails at its own position.
  if (i < n) return fail(i);

  // The number as from_chars reads it.
  std::string cleaned = (negative ? "-" : "") + (whole.empty() ? "0" : whole);
  if (!fraction.empty()) cleaned += "." + fraction;
  if (!exponent.empty()) cleaned += (negativeExponent ? "e-" : "e") + exponent;
  double value = 0;
  // from_chars takes no leading blanks and no "+", which is why cleaned is rebuilt without them.
  const auto [end, error] = std::from_chars(cleaned.data(), cleaned.data() + cleaned.size(), value);
  (void)end;
  if (error == std::errc::result_out_of_range) {
    // Too small rounds to zero; too large cannot be read.
    if (decimalExponent(whole, fraction, exponent, negativeExponent) < 0)
      return {negative ? -0.0 : 0.0, 0};
    return fail(n);
  }
  return {value, 0};
}

Ganzwert ganzlesen(const QString& text) {
  if (text.isEmpty()) return {0, 1};
  int i = skipBlanks(text);
  const int n = int(text.size());
  bool negative = false;
  if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
    negative = text.at(i) == QLatin1Char('-');
    ++i;
  }
  // A minus allows one more, so that -2147483648 fits.
  const int64_t limit = negative ? int64_t(std::numeric_limits<int32_t>::max()) + 1
                                 : std::numeric_limits<int32_t>::max();
  int64_t magnitude = 0;
  int digits = 0;
  while (i < n && isDigit(text.at(i))) {
    const int64_t next = magnitude * 10 + (text.at(i).unicode() - '0');
    // The digit is not consumed, so the error points at it: "2147483648" stops at position 10 with
    // the value 214748364.
    if (next > limit) break;  // the digit that would overflow does not fit
    magnitude = next;
    ++digits;
    ++i;
  }
  // Only a negative magnitude can reach 2^31; here it is clamped to the largest int32.
  const auto digitsSoFar =
      int32_t(std::min<int64_t>(magnitude, std::numeric_limits<int32_t>::max()));
  if (digits == 0 || i < n) return {digitsSoFar, i + 1};
  // Negating 2^31 gives exactly the smallest int32.
  return {int32_t(negative ? -magnitude : magnitude), 0};
}

std::optional<int64_t> dezimallesen(const QString& text, int stellen) {
  // trimmed strips all whitespace at both ends, not just blanks.
  const QString zahl = text.trimmed();
  int i = 0;
  const int n = int(zahl.size());
  bool negativ = false;
  if (i < n && (zahl.at(i) == QLatin1Char('-') || zahl.at(i) == QLatin1Char('+'))) {
    negativ = zahl.at(i) == QLatin1Char('-');
    ++i;
  }
  // The digits without the separator, and how many of them stand after it.
  std::string ziffern;
  // -1 means no separator yet; a second separator falls into the else branch and gives nothing.
  int nachkomma = -1;
  for (; i < n; ++i) {
    const QChar c = zahl.at(i);
    if (isDigit(c)) {
      ziffern += char(c.unicode());
      if (nachkomma >= 0) ++nachkomma;
    } else if ((c == QLatin1Char(',') || c == QLatin1Char('.')) && nachkomma < 0) {
      nachkomma = 0;
    } else {
      return std::nullopt;
    }
  }
  if (ziffern.empty()) return std::nullopt;
  nachkomma = std::max(nachkomma, 0);
  // Decimals beyond the unit must be zeros; missing ones are filled with zeros.
  while (nachkomma > stellen) {
    if (ziffern.back() != '0') return std::nullopt;
    ziffern.pop_back();
    --nachkomma;
  }
  ziffern.append(size_t(stellen - nachkomma), '0');
  int64_t wert = 0;
  for (const char ziffer : ziffern) {
    // Checks before multiplying, so the value never passes the int64 maximum; negating that value
    // cannot overflow either.
    if (wert > (std::numeric_limits<int64_t>::max() - (ziffer - '0')) / 10) return std::nullopt;
    wert = wert * 10 + (ziffer - '0');
  }
  return negativ ? -wert : wert;
}
