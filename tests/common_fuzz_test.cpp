// Random texts and numbers through the readers and formats, with a fixed seed so that a
// failure can be repeated. Under the sanitizer build this also checks for undefined
// behaviour; here every result is checked against a simple model of the rule.
#include <gtest/gtest.h>

#include <locale.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <regex>
#include <string>

#include "common/festformat.h"
#include "common/lesen.h"
#include "common/rechnen.h"
#include "common/systemformat.h"
#include "platform/errors.h"

namespace {

// A fixed seed makes any failing text repeat. Each test adds its own offset to the seed, so the
// tests draw different streams.
constexpr unsigned seed = 20240607;
constexpr int texte = 20000;
constexpr int zahlen = 20000;

// A text made of the characters that matter to the readers, now and then a letter from
// beyond ASCII or a long run of digits.
std::string zufallstext(std::mt19937& zufall) {
  // Digits stand four times in the set, so most drawn characters are digits and many texts come
  // out as numbers. Signs, point, comma, both exponent letters, blanks, a letter and a tab give
  // the misfits.
  static const std::string zeichen = "0123456789012345678901234567890123456789+-.,eE  x\t";
  std::uniform_int_distribution<int> laenge(0, 14);
  std::uniform_int_distribution<size_t> welches(0, zeichen.size() - 1);
  // A throw below 5 in 0..199 (2.5%) appends a run of nines, at most 400 long on 0 and at most 40
  // otherwise. A throw of 5..9 appends a non-ASCII letter, which is two UTF-8 bytes but one QChar
  // after fromStdString.
  std::uniform_int_distribution<int> wurf(0, 199);
  std::string text;
  const int n = laenge(zufall);
  for (int i = 0; i < n; ++i) {
    const int w = wurf(zufall);
    if (w < 5)
      text.append(size_t(std::uniform_int_distribution<int>(10, w == 0 ? 400 : 40)(zufall)), '9');
    else if (w < 10)
      text += "ä";
    else
      text += zeichen[welches(zufall)];
  }
  return text;
}

// Every digit in the first `vor` characters, read as one whole number: the value a failed
// read gives.
double ziffernVor(const QString& text, int vor) {
  // This models the value a failed read reports: every ASCII digit before the misfit joined into
  // one number, ignoring sign, point and exponent. For example, "2.5e-" with vor 5 gives 25, and
  // "1e5x" with vor 3 gives 15. The unicode() < 128 check keeps out digits from other scripts that
  // isDigit accepts.
  double wert = 0;
  for (int i = 0; i < vor && i < text.size(); ++i)
    if (text.at(i).isDigit() && text.at(i).unicode() < 128)
      wert = wert * 10 + (text.at(i).unicode() - '0');
  return wert;
}

// The C library's reading in the "C" locale, whatever locale the program runs in.
double cZahl(const std::string& text) {
#ifdef _WIN32
  // The "C" locale is created once and kept. Plain strtod follows the current locale, which may
  // expect a comma.
  static const _locale_t c = _create_locale(LC_ALL, "C");
  return _strtod_l(text.c_str(), nullptr, c);
#else
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
  return strtod_l(text.c_str(), nullptr, c);
#endif
}

double zufallsdouble(std::mt19937_64& zufall) {
  switch (std::uniform_int_distribution<int>(0, 5)(zufall)) {
    // Copying the 64 random bits with memcpy reinterprets them as a double without breaking
    // aliasing rules.
    case 0: {  // any bit pattern: NaNs, infinities, subnormals, huge and tiny numbers
      const uint64_t bits = zufall();
      double zahl;
      std::memcpy(&zahl, &bits, sizeof zahl);
      return zahl;
    }
    case 1:
      return std::uniform_real_distribution<double>(-1000, 1000)(zufall);
    case 2:
      // Three-decimal values such as 12345 / 1000 = 12.345 have no exact binary form.
      return std::uniform_int_distribution<int>(-100000, 100000)(zufall) / 1000.0;
    case 3: {
      const double specials[] = {0.0,
                                 -0.0,
                                 std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity(),
                                 std::numeric_limits<double>::quiet_NaN(),
                                 std::numeric_limits<double>::max(),
                                 std::numeric_limits<double>::lowest(),
                                 std::numeric_limits<double>::denorm_min(),
                                 std::numeric_limits<double>::min(),
                                 0.5,
                                 -0.5,
                                 9.999999999999999e22};
      return specials[std::uniform_int_distribution<size_t>(0, std::size(specials) - 1)(zufall)];
    }
    default:
      // ldexp scales a value in (-1, 1) by 2^-80..2^80, covering about 1e-24 to 1e24.
      return std::ldexp(std::uniform_real_distribution<double>(-1, 1)(zufall),
                        std::uniform_int_distribution<int>(-80, 80)(zufall));
  }
}

}  // namespace

TEST(Zufallstexte, PunktlesenFollowsItsRule) {
  std::mt19937 zufall(seed);
  // A valid point number has optional leading blanks, an optional sign, digits with an optional
  // point or a point followed by digits, and an optional exponent. There are no trailing blanks.
  // regex_match must match the whole text.
  const std::regex zahl(R"( *[-+]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)?)");
  for (int i = 0; i < texte; ++i) {
    const std::string roh = zufallstext(zufall);
    const QString text = QString::fromStdString(roh);
    const Punktwert gelesen = punktlesen(text);
    // The error position is 0 on success and otherwise 1-based. It can be one past the end (size +
    // 1) when the text ends too early.
    ASSERT_GE(gelesen.fehlerposition, 0) << roh;
    ASSERT_LE(gelesen.fehlerposition, text.size() + 1) << roh;
    const bool gueltig = std::regex_match(roh, zahl);
    if (gelesen.fehlerposition == 0) {
      ASSERT_TRUE(gueltig) << roh;
      const double erwartet = cZahl(roh);
      // Only normal finite values are compared exactly. Underflow to zero or to subnormals and
      // overflow to infinity are left to the other branch or skipped.
      if (std::isfinite(erwartet) && std::abs(erwartet) >= std::numeric_limits<double>::min()) {
        ASSERT_EQ(gelesen.wert, erwartet) << roh;
      }
    } else {
      // Valid texts fail only when the number is beyond what a double holds.
      if (gueltig) {
        // A text that fits the pattern may fail only when strtod overflows it to infinity.
        ASSERT_TRUE(std::isinf(cZahl(roh))) << roh;
      }
      // fehlerposition - 1 is the count of characters before the misfit.
      ASSERT_EQ(gelesen.wert, ziffernVor(text, gelesen.fehlerposition - 1)) << roh;
    }
  }
}

TEST(Zufallstexte, GanzlesenFollowsItsRule) {
  std::mt19937 zufall(seed + 1);
  // A valid integer has optional leading blanks, an optional sign and digits only.
  const std::regex zahl(R"( *[-+]?[0-9]+)");
  for (int i = 0; i < texte; ++i) {
    const std::string roh = zufallstext(zufall);
    const QString text = QString::fromStdString(roh);
    const Ganzwert gelesen = ganzlesen(text);
    ASSERT_GE(gelesen.fehlerposition, 0) << roh;
    ASSERT_LE(gelesen.fehlerposition, text.size() + 1) << roh;
    if (gelesen.fehlerposition == 0) {
      ASSERT_TRUE(std::regex_match(roh, zahl)) << roh;
      ASSERT_EQ(gelesen.wert, std::stoll(roh)) << roh;
    } else {
      // Digits that do not fit give the largest integer.
      ASSERT_EQ(gelesen.wert, std::min(ziffernVor(text, gelesen.fehlerposition - 1),
                                       double(std::numeric_limits<int32_t>::max())))
          << roh;
      // A text that fits the pattern may fail only when its exact value lies outside int32.
      if (std::regex_match(roh, zahl)) {
        const double genau = cZahl(roh);
        ASSERT_TRUE(genau > std::numeric_limits<int32_t>::max() ||
                    genau < std::numeric_limits<int32_t>::min())
            << roh;
      }
    }
  }
}

TEST(Zufallstexte, SystemConversionsReadOrRaiseTheConversionError) {
  std::mt19937 zufall(seed + 2);
  // The separator is global state, so both settings are tried and the system one is restored at
  // the end.
  for (const QChar trenner : {QLatin1Char(','), QLatin1Char('.')}) {
    setDezimaltrenner(trenner);
    for (int i = 0; i < texte; ++i) {
      const QString text = QString::fromStdString(zufallstext(zufall));
      try {
        const double wert = textToFloat(text);
        // A successful read never yields NaN. A failure must be a ConversionError with this
        // message ending. Any other exception escapes and fails the test.
        ASSERT_FALSE(std::isnan(wert)) << text.toStdString();
      } catch (const ConversionError& fehler) {
        ASSERT_TRUE(
            fehler.message().endsWith(QStringLiteral("' ist kein gültiger Gleitkommawert")));
      }
      try {
        // The result is ignored; only the kind of exception and its message matter.
        textToInt(text);
      } catch (const ConversionError& fehler) {
        ASSERT_TRUE(fehler.message().endsWith(QStringLiteral("' ist kein gültiger Integerwert")));
      }
    }
  }
  dezimaltrennerVomSystem();
}

TEST(Zufallszahlen, FestformatKeepsWidthAndDecimals) {
  std::mt19937_64 zufall(seed + 3);
  for (int i = 0; i < zahlen; ++i) {
    const double zahl = zufallsdouble(zufall);
    const int breite = std::uniform_int_distribution<int>(0, 30)(zufall);
    const int stellen = std::uniform_int_distribution<int>(0, 25)(zufall);
    const QString text = festformat(zahl, breite, stellen);
    // The width is a minimum; the text is never shorter than it.
    ASSERT_GE(text.size(), breite);
    // For infinities and NaN only the width is checked.
    if (!std::isfinite(zahl)) continue;
    const QString zahltext = text.trimmed();
    const qsizetype blanks = text.size() - zahltext.size();
    // Padding is leading blanks only, and a padded text has exactly the asked width.
    ASSERT_EQ(text.left(blanks), QString(blanks, QLatin1Char(' ')));
    ASSERT_TRUE(blanks == 0 || text.size() == breite) << text.toStdString();
    const qsizetype punkt = zahltext.indexOf(QLatin1Char('.'));
    // Zero decimals means no point at all. Otherwise exactly stellen digits follow the point.
    if (stellen == 0)
      ASSERT_EQ(punkt, -1) << zahl;
    else
      ASSERT_EQ(zahltext.size() - punkt - 1, stellen) << zahl;
    // Below 1e15 the text reads back within half a unit of the last decimal plus a relative 1e-15.
    // With stellen 2, for example, that is 0.005 plus the slack.
    if (std::abs(zahl) < 1e15) {
      const Punktwert gelesen = punktlesen(zahltext);
      ASSERT_EQ(gelesen.fehlerposition, 0) << zahltext.toStdString();
      ASSERT_LE(std::abs(gelesen.wert - zahl),
                0.5 * std::pow(10.0, -stellen) + std::abs(zahl) * 1e-15)
          << zahl << " " << zahltext.toStdString();
    }
  }
}

TEST(Zufallszahlen, FestformatWritesShortDecimalsExactly) {
  std::mt19937 zufall(seed + 4);
  for (int i = 0; i < zahlen; ++i) {
    const int hundertstel = std::uniform_int_distribution<int>(-10000000, 10000000)(zufall);
    const double zahl = hundertstel / 100.0;
    const int betrag = std::abs(hundertstel);
    // The expected text is built by integer arithmetic, independent of any formatting. For
    // example, -1234 gives "-12.34" and -5 gives "-0.05", because the remainder is padded to two
    // digits.
    const QString erwartet = QStringLiteral("%1%2.%3")
                                 .arg(hundertstel < 0 ? QStringLiteral("-") : QString())
                                 .arg(betrag / 100)
                                 .arg(betrag % 100, 2, 10, QLatin1Char('0'));
    const QString text = festformat(zahl, 0, 2);
    ASSERT_EQ(text, erwartet) << zahl;
    const Punktwert gelesen = punktlesen(text);
    ASSERT_EQ(gelesen.fehlerposition, 0);
    // Two decimals within ±100000 read back to the very same double.
    ASSERT_EQ(gelesen.wert, zahl);
  }
}

TEST(Zufallszahlen, FloatToTextReadsBack) {
  std::mt19937_64 zufall(seed + 5);
  for (const QChar trenner : {QLatin1Char(','), QLatin1Char('.')}) {
    setDezimaltrenner(trenner);
    for (int i = 0; i < zahlen; ++i) {
      const double zahl = zufallsdouble(zufall);
      const QString text = floatToText(zahl);
      ASSERT_FALSE(text.isEmpty());
      // The separator that is not set must never appear.
      ASSERT_FALSE(text.contains(trenner == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',')))
          << text.toStdString();
      // Fifteen digits of the largest numbers round beyond what a double holds.
      if (!std::isfinite(zahl) || std::abs(zahl) < std::numeric_limits<double>::min() ||
          std::abs(zahl) > 1e307)
        continue;
      const double gelesen = textToFloat(text);
      // A relative 6e-15 fits a text of fifteen significant digits.
      ASSERT_LE(std::abs(gelesen - zahl), std::abs(zahl) * 6e-15) << text.toStdString();
    }
  }
  dezimaltrennerVomSystem();
}

TEST(Zufallszahlen, RoundingGivesAWholeNumberOrTheFloatingPointError) {
  std::mt19937_64 zufall(seed + 6);
  for (int i = 0; i < zahlen; ++i) {
    const double zahl = zufallsdouble(zufall);
    try {
      // Both calls either return a whole number or throw FloatError. A throw is allowed only at or
      // beyond 9e18, near the int64 limit. NaN passes the check too, since abs(NaN) < 9e18 is
      // false.
      const int64_t gerundet = runden(zahl);
      ASSERT_LE(std::abs(double(gerundet) - zahl), 0.5 + std::abs(zahl) * 1e-15) << zahl;
      const int64_t geschnitten = abschneiden(zahl);
      // Truncation stays strictly within one unit of the value; rounding stays within a half.
      ASSERT_LT(std::abs(double(geschnitten) - zahl), 1.0 + std::abs(zahl) * 1e-15) << zahl;
    } catch (const FloatError&) {
      ASSERT_FALSE(std::abs(zahl) < 9e18) << zahl;
    }
  }
}

TEST(Zufallstexte, DezimallesenReadsWholeNumbersOrNothing) {
  std::mt19937 zufall(seed + 7);
  // The model accepts blanks on both sides, an optional sign, and a comma or point with digits on
  // at least one side.
  const std::regex zahl(R"(\s*[-+]?([0-9]+[.,]?[0-9]*|[.,][0-9]+)\s*)");
  for (int i = 0; i < texte; ++i) {
    const std::string roh = zufallstext(zufall);
    const std::optional<int64_t> gelesen = dezimallesen(QString::fromStdString(roh), 2);
    if (!std::regex_match(roh, zahl)) {
      ASSERT_FALSE(gelesen.has_value()) << roh;
      continue;
    }
    // Short numbers are held exactly by a double: the value a hundred times over must be
    // whole exactly when the text has no decimal beyond the second but zeros.
    std::string kern = roh;
    // The text is put into strtod's form: point for comma, and leading and trailing blanks and
    // tabs removed.
    std::replace(kern.begin(), kern.end(), ',', '.');
    kern.erase(0, kern.find_first_not_of(" \t"));
    kern.erase(kern.find_last_not_of(" \t") + 1);
    const size_t ziffern = size_t(std::count_if(kern.begin(), kern.end(), ::isdigit));
    // Beyond fifteen digits the double model is no longer exact.
    if (ziffern > 15) continue;
    const double hundertstel = cZahl(kern) * 100;
    const size_t punkt = kern.find('.');
    const std::string nachkomma =
        punkt == std::string::npos ? std::string() : kern.substr(punkt + 1);
    // The search starts at the third decimal. "3.130" has only a zero there and is whole; "3.125"
    // has a 5 there and is not.
    const bool ganz =
        nachkomma.size() <= 2 || nachkomma.find_first_not_of('0', 2) == std::string::npos;
    ASSERT_EQ(gelesen.has_value(), ganz) << roh;
    if (gelesen) {
      // nearbyint absorbs products such as 3.13 * 100 that land just off the whole number.
      ASSERT_EQ(double(*gelesen), std::nearbyint(hundertstel)) << roh;
    }
  }
}

// Where long double holds the product exactly, it is the model of the sign.
TEST(Zufallszahlen, VorzeichenProduktMinusIsTheExactSign) {
  // A double has 53 mantissa bits and |k| ≤ 2001 < 2^11. The exact product therefore needs at most
  // 64 bits, which an x87-style long double holds.
  if constexpr (std::numeric_limits<long double>::digits < 64) {
    GTEST_SKIP() << "long double holds no product exactly here";
  } else {
    std::mt19937_64 zufall(seed + 8);
    for (int i = 0; i < zahlen; ++i) {
      const double w = zufallsdouble(zufall);
      if (!std::isfinite(w)) continue;
      // k is odd, from -1999 to 2001.
      const double k = std::uniform_int_distribution<int>(-1000, 1000)(zufall) * 2 + 1;
      // c near the product, where the sign is close to tip.
      const long double genau = static_cast<long double>(w) * k;
      double c = std::uniform_int_distribution<int>(-3, 3)(zufall);
      // Small products put c within 3 of the rounded product, where the sign is close. Large ones
      // keep c small, so the sign is that of w * k.
      if (std::abs(genau) < 1e15) c += std::nearbyint(double(genau));
      const long double differenz = genau - c;
      // The sign of the exact difference as -1, 0 or 1.
      const int erwartet = (differenz > 0) - (differenz < 0);
      ASSERT_EQ(vorzeichenProduktMinus(w, k, c), erwartet) << w << " * " << k << " - " << c;
    }
  }
}
