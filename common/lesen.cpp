#include "common/lesen.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Skips the leading blanks; returns the index of the first other character.
int skipBlanks(const QString& text) {
  int i = 0;
  while (i < text.size() && text.at(i) == QLatin1Char(' ')) ++i;
  return i;
}

}  // namespace

Punktwert punktlesen(const QString& text) {
  if (text.isEmpty()) return {0.0, 1};

  double digitsSoFar = 0;  // every digit read, as one whole number: the value of a failure
  auto fail = [&](int index) { return Punktwert{digitsSoFar, index + 1}; };

  std::string cleaned;  // the number as from_chars reads it
  int i = skipBlanks(text);
  const int n = int(text.size());
  if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
    if (text.at(i) == QLatin1Char('-')) cleaned += '-';
    ++i;
  }
  auto readDigits = [&]() {
    int count = 0;
    while (i < n && isDigit(text.at(i))) {
      const char digit = char(text.at(i).unicode());
      cleaned += digit;
      digitsSoFar = digitsSoFar * 10 + (digit - '0');
      ++i;
      ++count;
    }
    return count;
  };
  int mantissaDigits = readDigits();
  if (i < n && text.at(i) == QLatin1Char('.')) {
    cleaned += '.';
    ++i;
    mantissaDigits += readDigits();
  }
  if (mantissaDigits == 0) return fail(i);
  bool negativeExponent = false;
  if (i < n && (text.at(i) == QLatin1Char('E') || text.at(i) == QLatin1Char('e'))) {
    cleaned += 'e';
    ++i;
    if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
      negativeExponent = text.at(i) == QLatin1Char('-');
      cleaned += char(text.at(i).unicode());
      ++i;
    }
    if (readDigits() == 0) return fail(i);
  }
  if (i < n) return fail(i);

  if (cleaned.front() == '.' || (cleaned.front() == '-' && cleaned.size() > 1 && cleaned[1] == '.'))
    cleaned.insert(cleaned.front() == '-' ? 1 : 0, "0");
  double value = 0;
  const auto [end, error] = std::from_chars(cleaned.data(), cleaned.data() + cleaned.size(), value);
  (void)end;
  if (error == std::errc::result_out_of_range) {
    // Too small rounds to zero; too large cannot be read.
    if (negativeExponent) return {cleaned.front() == '-' ? -0.0 : 0.0, 0};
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
  const int64_t limit = negative ? int64_t(std::numeric_limits<int32_t>::max()) + 1
                                 : std::numeric_limits<int32_t>::max();
  int64_t magnitude = 0;
  int digits = 0;
  while (i < n && isDigit(text.at(i))) {
    const int64_t next = magnitude * 10 + (text.at(i).unicode() - '0');
    if (next > limit) break;  // the digit that would overflow does not fit
    magnitude = next;
    ++digits;
    ++i;
  }
  const auto digitsSoFar = int32_t(std::min<int64_t>(magnitude, std::numeric_limits<int32_t>::max()));
  if (digits == 0 || i < n) return {digitsSoFar, i + 1};
  return {int32_t(negative ? -magnitude : magnitude), 0};
}
