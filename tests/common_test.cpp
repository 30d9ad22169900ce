/*
 * Table-driven checks of the readers, the fixed and system number formats, rounding, guarded
 * arithmetic, the random generator and the program state. Each parameter struct holds one input
 * with its expected result, and every row runs as its own named test. Fixtures restore shared
 * global state after each test: the system decimal separator, and the random seams before and
 * after. Tests that change the separator or the C locale themselves restore them at their end.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "common/festformat.h"
#include "common/lesen.h"
#include "common/programmzustand.h"
#include "common/rechnen.h"
#include "common/systemformat.h"
#include "common/zufall.h"
#include "platform/errors.h"

// ---------------------------------------------------------------- punktlesen

struct Punktfall {
  const char* name;
  const char* text;
  double wert;
  // 0 means success. Otherwise it is the 1-based position of the first misfit, or one past the end
  // when the text stops before a number is complete.
  int fehlerposition;
};

class Punktlesen : public ::testing::TestWithParam<Punktfall> {};

TEST_P(Punktlesen, ReadsValueAndErrorPosition) {
  const Punktfall fall = GetParam();
  const Punktwert gelesen = punktlesen(QString::fromUtf8(fall.text));
  EXPECT_EQ(gelesen.wert, fall.wert);
  EXPECT_EQ(gelesen.fehlerposition, fall.fehlerposition);
}

// Test names come from the name field and must be unique. On failure, "2.5e-" stops one past its
// five characters (position 6) with the digits 2 and 5 joined to 25.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Punktlesen,
    ::testing::Values(
        // Success: the number, error position 0.
        Punktfall{"ganz", "42", 42, 0}, Punktfall{"dezimal", "3.5", 3.5, 0},
        Punktfall{"negativ", "-3.5", -3.5, 0}, Punktfall{"plus", "+7.25", 7.25, 0},
        Punktfall{"fuehrende_blanks", "   12.5", 12.5, 0}, Punktfall{"zehntel", "0.1", 0.1, 0},
        Punktfall{"exponent", "1e3", 1000, 0},
        Punktfall{"exponent_gross_negativ", "1.5E-2", 0.015, 0},
        Punktfall{"exponent_plus", "-2.5e+1", -25, 0}, Punktfall{"nur_nachkomma", ".5", 0.5, 0},
        Punktfall{"punkt_am_ende", "5.", 5, 0}, Punktfall{"nullen_vorn", "007", 7, 0},
        Punktfall{"winzig", "1e-400", 0, 0},
        // Empty: 0 at position 1.
        Punktfall{"leer", "", 0, 1},
        // Blanks only or a lone sign: one past the end.
        Punktfall{"nur_blanks", "   ", 0, 4}, Punktfall{"nur_minus", "-", 0, 2},
        Punktfall{"nur_plus", "+", 0, 2}, Punktfall{"blanks_und_minus", "  -", 0, 4},
        Punktfall{"nur_punkt", ".", 0, 2},
        // Failure: the digits read so far as a whole number, at the first misfit.
        Punktfall{"blank_am_ende", "3.5 ", 35, 4}, Punktfall{"buchstabe", "-12x", 12, 4},
        Punktfall{"komma", "12,5", 12, 3}, Punktfall{"zweiter_punkt", "1.2.3", 12, 4},
        Punktfall{"blank_innen", "1 2", 1, 2}, Punktfall{"blanks_um", " 7 ", 7, 3},
        Punktfall{"exponent_ohne_ziffer", "1e", 1, 3},
        Punktfall{"exponent_nur_vorzeichen", "2.5e-", 25, 6},
        Punktfall{"nach_exponent", "1e5x", 15, 4}, Punktfall{"buchstabe_vorn", "x", 0, 1},
        Punktfall{"zwei_vorzeichen", "--1", 0, 2}, Punktfall{"blank_nach_minus", "- 5", 0, 2},
        Punktfall{"minus_komma", "-0,75", 0, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- dezimallesen

struct Dezimalfall {
  const char* text;
  int stellen;
  // Empty when the whole text is not a number of the allowed form, or when it does not fit.
  std::optional<int64_t> wert;
};

class Dezimallesen : public ::testing::TestWithParam<Dezimalfall> {};

TEST_P(Dezimallesen, ReadsTheWholeTextOrNothing) {
  const Dezimalfall& fall = GetParam();
  EXPECT_EQ(dezimallesen(QString::fromUtf8(fall.text), fall.stellen), fall.wert);
}

// The value is the text times 10^stellen. "3,13" with 2 gives 313, and "3,125" needs a third
// decimal and gives nothing. Zeros beyond are dropped: "10,000000" gives 1000. The last rows meet
// the 64-bit limit exactly: 92233720368547758.07 times 100 is INT64_MAX, and .08 is one past it.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Dezimallesen,
    ::testing::Values(
        Dezimalfall{"12,5", 2, 1250}, Dezimalfall{"12.5", 2, 1250}, Dezimalfall{"12", 2, 1200},
        Dezimalfall{"3,13", 2, 313}, Dezimalfall{"3.130", 2, 313}, Dezimalfall{"3,125", 2, {}},
        Dezimalfall{"10,001", 2, {}}, Dezimalfall{"10,000000", 2, 1000},
        Dezimalfall{" 12,5 ", 2, 1250}, Dezimalfall{"\t7\n", 2, 700}, Dezimalfall{"012", 2, 1200},
        Dezimalfall{"-0,5", 2, -50}, Dezimalfall{"+4", 2, 400}, Dezimalfall{",5", 2, 50},
        Dezimalfall{"5,", 2, 500}, Dezimalfall{"12,5", 0, {}}, Dezimalfall{"12,0", 0, 12},
        Dezimalfall{"1,5", 3, 1500},
        // Not a number as a whole.
        Dezimalfall{"", 2, {}}, Dezimalfall{"  ", 2, {}}, Dezimalfall{",", 2, {}},
        Dezimalfall{"-", 2, {}}, Dezimalfall{"10x", 2, {}}, Dezimalfall{"x10", 2, {}},
        Dezimalfall{"10,5,1", 2, {}}, Dezimalfall{"10.5,1", 2, {}}, Dezimalfall{"1 0", 2, {}},
        Dezimalfall{"- 5", 2, {}}, Dezimalfall{"1.2e1", 2, {}}, Dezimalfall{"--5", 2, {}},
        Dezimalfall{"1'000", 2, {}},
        // Beyond 64 bits.
        Dezimalfall{"92233720368547758.07", 2, 9223372036854775807},
        Dezimalfall{"92233720368547758.08", 2, {}},
        Dezimalfall{"99999999999999999999999999", 2, {}}),
    [](const auto& info) { return std::to_string(info.index); });

// ---------------------------------------------------------------- ganzlesen

struct Ganzfall {
  const char* name;
  const char* text;
  int32_t wert;
  int fehlerposition;
};

class Ganzlesen : public ::testing::TestWithParam<Ganzfall> {};

TEST_P(Ganzlesen, ReadsValueAndErrorPosition) {
  const Ganzfall fall = GetParam();
  const Ganzwert gelesen = ganzlesen(QString::fromUtf8(fall.text));
  EXPECT_EQ(gelesen.wert, fall.wert);
  EXPECT_EQ(gelesen.fehlerposition, fall.fehlerposition);
}

// On failure the value is the digits before the misfit, without sign. For "2147483648" that is
// 214748364: the tenth digit would overflow and is the misfit, at position 10, or 11 behind a
// minus sign.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Ganzlesen,
    ::testing::Values(Ganzfall{"ganz", "42", 42, 0}, Ganzfall{"negativ", "-42", -42, 0},
                      Ganzfall{"plus", "+42", 42, 0}, Ganzfall{"fuehrende_blanks", "  7", 7, 0},
                      Ganzfall{"nullen_vorn", "0042", 42, 0}, Ganzfall{"leer", "", 0, 1},
                      Ganzfall{"nur_blanks", "   ", 0, 4}, Ganzfall{"nur_minus", "-", 0, 2},
                      Ganzfall{"blank_am_ende", "7 ", 7, 2}, Ganzfall{"buchstabe", "-12x", 12, 4},
                      Ganzfall{"komma", "12,5", 12, 3}, Ganzfall{"punkt", "3.5", 3, 2},
                      Ganzfall{"exponent", "1e3", 1, 2},
                      Ganzfall{"groesste", "2147483647", std::numeric_limits<int32_t>::max(), 0},
                      Ganzfall{"kleinste", "-2147483648", std::numeric_limits<int32_t>::min(), 0},
                      // The digit that no longer fits is the misfit.
                      Ganzfall{"zu_gross", "2147483648", 214748364, 10},
                      Ganzfall{"zu_klein", "-2147483649", 214748364, 11},
                      Ganzfall{"viel_zu_gross", "99999999999", 999999999, 10}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- festformat

struct Festfall {
  const char* name;
  double zahl;
  int breite;
  int stellen;
  const char* text;
};

class Festformat : public ::testing::TestWithParam<Festfall> {};

TEST_P(Festformat, WritesFixedNotation) {
  const Festfall fall = GetParam();
  EXPECT_EQ(festformat(fall.zahl, fall.breite, fall.stellen), QString::fromUtf8(fall.text));
}

// The width pads on the left and never cuts: 123456 in width 3 stays whole.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Festformat,
    ::testing::Values(
        Festfall{"breite_4", 7, 4, 0, "   7"}, Festfall{"eine_stelle", 7.5, 5, 1, "  7.5"},
        Festfall{"passt_genau", 42.25, 5, 2, "42.25"},
        Festfall{"ohne_breite", 42.25, 0, 2, "42.25"}, Festfall{"negativ", -3.5, 6, 2, " -3.50"},
        Festfall{"negativ_ganz", -12, 0, 0, "-12"}, Festfall{"null", 0, 3, 0, "  0"},
        Festfall{"null_stellen", 0, 0, 2, "0.00"},
        Festfall{"nicht_abgeschnitten", 123456, 3, 0, "123456"},
        Festfall{"aufgefuellt", 1234.5678, 10, 2, "   1234.57"},
        // Half up on the decimal expansion to 18 significant digits.
        Festfall{"halb_exakt", 0.125, 0, 2, "0.13"}, Festfall{"halb_null", 0.5, 0, 0, "1"},
        Festfall{"halb_eins", 1.5, 0, 0, "2"}, Festfall{"halb_zwei", 2.5, 0, 0, "3"},
        Festfall{"halb_negativ", -2.5, 0, 0, "-3"},
        // 2.675 is 2.67499999999999982236431605997495353221893310546875.
        Festfall{"binaer_darunter", 2.675, 0, 2, "2.67"},
        // 1.005 is 1.00499999999999989341858963598497211933135986328125.
        Festfall{"binaer_darunter_2", 1.005, 0, 2, "1.00"},
        // 0.05 is 0.05000000000000000277555756156289135105907917022705078125.
        Festfall{"binaer_darueber", 0.05, 0, 1, "0.1"},
        // 9.995 is 9.9949999999999992184029906638897955417633056640625.
        Festfall{"binaer_darunter_3", 9.995, 0, 2, "9.99"},
        Festfall{"uebertrag", 9.996, 0, 2, "10.00"},
        Festfall{"uebertrag_stelle", 99.96, 0, 1, "100.0"},
        Festfall{"summe", 0.1 + 0.2, 0, 2, "0.30"}, Festfall{"drittel", 1.0 / 3, 0, 5, "0.33333"},
        Festfall{"zwei_drittel", 2.0 / 3, 0, 5, "0.66667"},
        Festfall{"klein_gerundet", 0.001, 0, 1, "0.0"},
        // A negative number keeps its sign even when it rounds to zero.
        Festfall{"klein_negativ", -0.001, 0, 1, "-0.0"},
        // Beyond the 18th significant digit only zeros follow.
        Festfall{"achtzehn_ziffern", 0.1, 0, 20, "0.10000000000000000600"},
        Festfall{"gross", 1e20, 0, 0, "100000000000000000000"},
        Festfall{"gross_gerundet", 123456789012345678901.0, 0, 1, "123456789012345684000.0"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- system format

class Systemformat : public ::testing::Test {
 protected:
  // Restores the system separator, since one set in a test would carry into later tests.
  void TearDown() override { dezimaltrennerVomSystem(); }
};

struct Textfall {
  const char* name;
  // A long double, so that the exact product 4.9L * 4.9L and the double product both round to the
  // same text.
  long double zahl;
  const char* komma;  // with a decimal comma; the point system writes a point instead
};

class FloatToText : public Systemformat, public ::testing::WithParamInterface<Textfall> {};

TEST_P(FloatToText, WritesTheGeneralFormatWithEitherSeparator) {
  const Textfall fall = GetParam();
  setDezimaltrenner(QLatin1Char(','));
  // Each row is checked under both separators; the point form comes from replacing the commas.
  EXPECT_EQ(floatToText(fall.zahl), QString::fromUtf8(fall.komma));
  setDezimaltrenner(QLatin1Char('.'));
  EXPECT_EQ(floatToText(fall.zahl),
            QString::fromUtf8(fall.komma).replace(QLatin1Char(','), QLatin1Char('.')));
}

// The general format shows at most fifteen significant digits. Values below 1e-5 are written in
// exponent form (0.000001 gives "1E-6"), and so are values from 1e15 up (1e15 gives "1E15"). The
// exponent has a capital E and no plus sign or leading zeros. Negative zero is written "0".
// 123456789012345678 rounds to 1,23456789012346E17.
INSTANTIATE_TEST_SUITE_P(
    Faelle, FloatToText,
    ::testing::Values(Textfall{"null", 0.0L, "0"}, Textfall{"negative_null", -0.0L, "0"},
                      Textfall{"ganz", 100.0L, "100"}, Textfall{"negativ_ganz", -7.0L, "-7"},
                      Textfall{"halb", 1.5L, "1,5"}, Textfall{"negativ", -1.5L, "-1,5"},
                      Textfall{"unter_eins", -0.5L, "-0,5"}, Textfall{"zehntel", 0.1L, "0,1"},
                      Textfall{"produkt", 4.9L * 4.9L, "24,01"},
                      Textfall{"produkt_double", static_cast<long double>(4.9 * 4.9), "24,01"},
                      Textfall{"summe", static_cast<long double>(0.1 + 0.2), "0,3"},
                      Textfall{"drittel", 1.0L / 3, "0,333333333333333"},
                      Textfall{"zwei_drittel", 2.0L / 3, "0,666666666666667"},
                      Textfall{"viele_stellen", 12345.678L, "12345,678"},
                      Textfall{"klein", 0.0001L, "0,0001"},
                      Textfall{"kleiner", 0.00001L, "0,00001"},
                      Textfall{"winzig", 0.000001L, "1E-6"},
                      Textfall{"winzig_mantisse", -1.5e-10L, "-1,5E-10"},
                      Textfall{"vierzehn_stellen", 1e14L, "100000000000000"},
                      Textfall{"fuenfzehn_stellen", 123456789012345.0L, "123456789012345"},
                      Textfall{"zu_gross", 1e15L, "1E15"},
                      Textfall{"zu_gross_mantisse", 123456789012345678.0L, "1,23456789012346E17"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Lesefall {
  const char* name;
  QChar trenner;
  const char* text;
  double wert;
};

class TextToFloat : public Systemformat, public ::testing::WithParamInterface<Lesefall> {};

TEST_P(TextToFloat, ReadsANumberWithTheSystemSeparator) {
  const Lesefall fall = GetParam();
  setDezimaltrenner(fall.trenner);
  EXPECT_EQ(textToFloat(QString::fromUtf8(fall.text)), fall.wert);
}

// Blanks on both sides, a sign and an exponent are accepted with the configured separator.
INSTANTIATE_TEST_SUITE_P(Faelle, TextToFloat,
                         ::testing::Values(Lesefall{"komma", QLatin1Char(','), "1,5", 1.5},
                                           Lesefall{"punkt", QLatin1Char('.'), "1.5", 1.5},
                                           Lesefall{"ganz", QLatin1Char(','), "-3", -3},
                                           Lesefall{"plus", QLatin1Char(','), "+3", 3},
                                           Lesefall{"blanks", QLatin1Char(','), "  2,5  ", 2.5},
                                           Lesefall{"exponent", QLatin1Char(','), "1,5E3", 1500},
                                           Lesefall{"zehntel", QLatin1Char(','), "0,1", 0.1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Fehlerfall {
  const char* name;
  QChar trenner;
  const char* text;
};

class TextToFloatFehler : public Systemformat, public ::testing::WithParamInterface<Fehlerfall> {};

TEST_P(TextToFloatFehler, RaisesTheConversionError) {
  const Fehlerfall fall = GetParam();
  setDezimaltrenner(fall.trenner);
  const QString text = QString::fromUtf8(fall.text);
  try {
    textToFloat(text);
    FAIL() << "no error for " << fall.text;
  } catch (const ConversionError& fehler) {
    // The message is the text in single quotes followed by the fixed sentence, even for an empty
    // text.
    EXPECT_EQ(fehler.message(),
              QStringLiteral("'") + text + QStringLiteral("' ist kein gültiger Gleitkommawert"));
  }
}

// The wrong separator fails, and an overflow such as 1E999 fails instead of giving infinity.
INSTANTIATE_TEST_SUITE_P(Faelle, TextToFloatFehler,
                         ::testing::Values(Fehlerfall{"wort", QLatin1Char(','), "abc"},
                                           Fehlerfall{"leer", QLatin1Char(','), ""},
                                           Fehlerfall{"nur_blanks", QLatin1Char(','), "   "},
                                           Fehlerfall{"nur_minus", QLatin1Char(','), "-"},
                                           Fehlerfall{"punkt_bei_komma", QLatin1Char(','), "1.5"},
                                           Fehlerfall{"komma_bei_punkt", QLatin1Char('.'), "1,5"},
                                           Fehlerfall{"zwei_kommas", QLatin1Char(','), "1,2,3"},
                                           Fehlerfall{"rest", QLatin1Char(','), "12a"},
                                           Fehlerfall{"ueberlauf", QLatin1Char(','), "1E999"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Systemformat, FloatTextReadsBackWithTheSameSeparator) {
  for (const QChar trenner : {QLatin1Char(','), QLatin1Char('.')}) {
    setDezimaltrenner(trenner);
    for (const double zahl : {0.1, -2.75, 1.0 / 7, 123456.789, 3e-9, -4.5e20})
      EXPECT_NEAR(textToFloat(floatToText(zahl)), zahl, std::abs(zahl) * 1e-14) << zahl;
  }
}

TEST(TextToInt, ReadsWholeNumbers) {
  EXPECT_EQ(textToInt(QStringLiteral("42")), 42);
  EXPECT_EQ(textToInt(QStringLiteral("-7")), -7);
  EXPECT_EQ(textToInt(QStringLiteral("+7")), 7);
  // Blanks are accepted on both sides here, while ganzlesen stops at a trailing blank.
  EXPECT_EQ(textToInt(QStringLiteral(" 15 ")), 15);
  EXPECT_EQ(textToInt(QStringLiteral("-2147483648")), std::numeric_limits<int32_t>::min());
}

TEST(TextToInt, RaisesTheConversionErrorOnAnythingElse) {
  // 2147483648 is one past int32. ADD_FAILURE lets the loop go on with the other texts.
  for (const char* text : {"x", "", "1,5", "1.5", "2147483648", "12 3", "-"}) {
    try {
      textToInt(QString::fromUtf8(text));
      ADD_FAILURE() << "no error for '" << text << "'";
    } catch (const ConversionError& fehler) {
      EXPECT_EQ(fehler.message(),
                QStringLiteral("'%1' ist kein gültiger Integerwert").arg(QString::fromUtf8(text)));
    }
  }
}

TEST(IntToText, WritesPlainDigits) {
  EXPECT_EQ(intToText(0), QStringLiteral("0"));
  EXPECT_EQ(intToText(-5), QStringLiteral("-5"));
  EXPECT_EQ(intToText(1234567), QStringLiteral("1234567"));
}

// ---------------------------------------------------------------- rounding and arithmetic

TEST(Runden, GoesHalfToEven) {
  // Halves go to the even neighbour: 0.5 gives 0, 2.5 gives 2, 3.5 gives 4. 1e15 + 0.5 is exact in
  // a double and goes down to the even 1e15.
  const std::vector<std::pair<double, int64_t>> faelle{
      {0.5, 0},    {1.5, 2},    {2.5, 2},       {3.5, 4},
      {-0.5, 0},   {-1.5, -2},  {-2.5, -2},     {2.4999, 2},
      {2.5001, 3}, {-3.51, -4}, {178.885, 179}, {1e15 + 0.5, 1000000000000000}};
  for (const auto& [zahl, erwartet] : faelle) EXPECT_EQ(runden(zahl), erwartet) << zahl;
}

TEST(Abschneiden, CutsTowardsZero) {
  const std::vector<std::pair<double, int64_t>> faelle{
      {2.7, 2}, {-2.7, -2}, {0.99, 0}, {-0.99, 0}, {5, 5}, {-1e10 - 0.5, -10000000000}};
  for (const auto& [zahl, erwartet] : faelle) EXPECT_EQ(abschneiden(zahl), erwartet) << zahl;
}

TEST(Runden, RaisesTheInvalidOperationOutsideTheRange) {
  // NaN, infinity and values beyond int64 throw from both functions.
  for (const double zahl : {std::nan(""), std::numeric_limits<double>::infinity(), 1e19, -1e19}) {
    EXPECT_THROW(runden(zahl), FloatError) << zahl;
    EXPECT_THROW(abschneiden(zahl), FloatError) << zahl;
  }
}

TEST(Teile, DividesOrRaisesTheFloatingPointError) {
  EXPECT_EQ(teile(6, 3), 2);
  EXPECT_EQ(teile(-1, 4), -0.25);
  // A nonzero dividend over zero gives one message. 0 / 0 and NaN / 0 give the other.
  const std::vector<std::tuple<double, double, const char*>> fehler{
      {1, 0, "Gleitkommadivision durch Null"},
      {-5, 0, "Gleitkommadivision durch Null"},
      {0, 0, "Ungültige Gleitkommaoperation"},
      {std::nan(""), 0, "Ungültige Gleitkommaoperation"}};
  for (const auto& [a, b, text] : fehler) {
    try {
      teile(a, b);
      ADD_FAILURE() << a << " / " << b;
    } catch (const FloatError& e) {
      EXPECT_EQ(e.message(), QString::fromUtf8(text)) << a << " / " << b;
    }
  }
}

TEST(Wurzel, OfANegativeNumberIsAnInvalidOperation) {
  EXPECT_EQ(wurzel(16), 4);
  EXPECT_EQ(wurzel(0), 0);
  EXPECT_THROW(wurzel(-1), FloatError);
}

// A school division of whole numbers: a half goes away from zero.
TEST(TeileGerundet, RoundsAHalfAwayFromZero) {
  // Halves go away from zero: 31250 / 100 = 312.5 gives 313 under every sign pair, and 50000 / 32
  // = 1562.5 gives 1563. The last row shows a dividend beyond 32 bits is kept whole.
  const std::vector<std::tuple<int64_t, int64_t, int64_t>> faelle{
      {31250, 100, 313},
      {-31250, 100, -313},
      {31250, -100, -313},
      {-31250, -100, 313},
      {31249, 100, 312},
      {31251, 100, 313},
      {10000, 3, 3333},
      {20000, 3, 6667},
      {10000, 32, 313},
      {30000, 32, 938},
      {50000, 32, 1563},
      {0, 7, 0},
      {1, 2, 1},
      {-1, 2, -1},
      {1, 3, 0},
      {7, 1, 7},
      {21474836470000, 1, 21474836470000}};
  for (const auto& [a, b, erwartet] : faelle)
    EXPECT_EQ(teileGerundet(a, b), erwartet) << a << " / " << b;
  // A zero divisor throws FloatError with the same two messages as teile: one for a nonzero
  // dividend, one for zero.
  const std::vector<std::tuple<int64_t, const char*>> fehler{{5, "Gleitkommadivision durch Null"},
                                                             {0, "Ungültige Gleitkommaoperation"}};
  for (const auto& [a, text] : fehler) {
    try {
      teileGerundet(a, 0);
      ADD_FAILURE() << a << " / 0";
    } catch (const FloatError& e) {
      EXPECT_EQ(e.message(), QString::fromUtf8(text)) << a << " / 0";
    }
  }
}

// Also where the rounded product is c, the sign is the exact one.
TEST(VorzeichenProduktMinus, IsExactWhereTheProductRoundsToC) {
  const double maximal = std::numeric_limits<double>::max();
  // The sign of w * k - c comes out exact even where the double product rounds to c. For example,
  // 1/3 times 3 rounds to 1, yet the true product is below 1, giving -1. maximal * 400 overflows a
  // double but still gives 1.
  const std::vector<std::tuple<double, double, double, int>> faelle{
      {2.5, 4, 10, 0},
      {2.5, 4, 9, 1},
      {2.5, 4, 11, -1},
      {0.5, -3, -1, -1},
      {0, 7, 0, 0},
      {0, 7, -1, 1},
      {1.0 / 3, 3, 1, -1},  // 1/3 as a double is a little
                            // less than a third
      {0.1, 10, 1, 1},      // 0.1 as a double is a little more than a tenth
      {-0.1, 10, -1, -1},
      {1e300, 3, 5, 1},
      {-1e300, 3, 5, -1},
      {maximal, 400, 0, 1},
      {1e-300, 1, 0, 1},
      {-1e-300, 1, 0, -1}};
  for (const auto& [w, k, c, erwartet] : faelle)
    EXPECT_EQ(vorzeichenProduktMinus(w, k, c), erwartet) << w << " * " << k << " - " << c;
}

// ---------------------------------------------------------------- random numbers

class Zufall : public ::testing::Test {
 protected:
  // Resetting on both sides keeps scripted values, recorded requests and a set clock from reaching
  // other tests.
  void SetUp() override { seams::zufallZuruecksetzen(); }
  void TearDown() override { seams::zufallZuruecksetzen(); }
};

TEST_F(Zufall, OfZeroIsZero) {
  zufallsstart();
  for (int i = 0; i < 100; ++i) {
    // Any n of 1 or less, negative included, gives 0.
    EXPECT_EQ(zufall(0), 0);
    EXPECT_EQ(zufall(1), 0);
    EXPECT_EQ(zufall(-3), 0);
  }
}

TEST_F(Zufall, CoversItsWholeRangeAndNoMore) {
  // A fixed clock makes the drawn sequence the same on every run, so the count bounds cannot
  // flake.
  seams::setZufallsuhr([] { return 4711; });
  zufallsstart();
  for (const int n : {2, 6, 21, 201}) {
    std::vector<int> anzahl(size_t(n), 0);
    // 200 draws are expected per value; the bounds allow from half to one and a half times that.
    const int ziehungen = n * 200;
    for (int i = 0; i < ziehungen; ++i) {
      const int r = zufall(n);
      ASSERT_GE(r, 0);
      ASSERT_LT(r, n);
      ++anzahl[size_t(r)];
    }
    // Every value comes up, none far more often than its share.
    for (int k = 0; k < n; ++k) {
      EXPECT_GT(anzahl[size_t(k)], 100) << n << ": " << k;
      EXPECT_LT(anzahl[size_t(k)], 300) << n << ": " << k;
    }
  }
}

TEST_F(Zufall, ScriptedValuesComeInOrderAndRequestsAreRecorded) {
  // Scripted lists queue up and are used in order across calls. Once they run out, zufall draws
  // from the generator again, so zufall(2) gives 0 or 1.
  seams::scriptZufall({3, 1});
  seams::scriptZufall({4});
  EXPECT_EQ(zufall(10), 3);
  EXPECT_EQ(zufall(5), 1);
  EXPECT_EQ(zufall(7), 4);
  const int danach = zufall(2);
  EXPECT_TRUE(danach == 0 || danach == 1);
  // Every requested n is recorded, whether scripted or drawn.
  EXPECT_EQ(seams::zufallsanfragen(), (std::vector<int>{10, 5, 7, 2}));
  seams::zufallZuruecksetzen();
  EXPECT_TRUE(seams::zufallsanfragen().empty());
}

TEST_F(Zufall, StartReseedsFromTheMillisecondsOfTheDay) {
  int millisekunden = 12345;
  seams::setZufallsuhr([&] { return millisekunden; });
  // Each run calls zufallsstart, so the same clock gives the same sequence and a changed
  // millisecond a different one. The three runs count as three starts.
  auto folge = [] {
    zufallsstart();
    std::vector<int> werte;
    for (int i = 0; i < 20; ++i) werte.push_back(zufall(1000));
    return werte;
  };
  const std::vector<int> erste = folge();
  EXPECT_EQ(folge(), erste);
  millisekunden = 12346;
  EXPECT_NE(folge(), erste);
  EXPECT_EQ(seams::zufallsstarts(), 3);
}

// ---------------------------------------------------------------- program state

TEST(Programmzustand, CountsOneCellAndClearsAll) {
  // The state is global, so it is cleared first in case other tests left counts.
  programmzustandNullen();
  zaehle(4, true);
  zaehle(4, true);
  zaehle(8, false);
  EXPECT_EQ(ergebnisse[4][richtigeSpalte], 2);
  EXPECT_EQ(ergebnisse[8][falscheSpalte], 1);
  int summe = 0;
  // The sum of all cells is 3, so no cell beyond the two counted ones moved.
  for (const auto& zeile : ergebnisse)
    for (const int32_t zelle : zeile) summe += zelle;
  EXPECT_EQ(summe, 3);
  stufe = 3;
  dezimal = true;
  programmzustandNullen();
  EXPECT_EQ(stufe, 0);
  EXPECT_FALSE(dezimal);
  EXPECT_EQ(ergebnisse, Ergebnistabelle{});
}

// Qt puts the C library into the user's locale, which on a German system writes a comma
// for the point; the program's own formats must not follow it.
TEST(Formate, HangenNichtAmLocaleDerCBibliothek) {
  // The name is copied, since the string setlocale returns may be overwritten by the next call.
  const std::string vorher = std::setlocale(LC_NUMERIC, nullptr);
  // Both common spellings of the German locale are tried; without either, the test is skipped.
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.utf8"))
    GTEST_SKIP() << "no German locale on this machine";
  setDezimaltrenner(QLatin1Char('.'));
  const QString fest = festformat(42.25, 6, 2);
  const QString allgemein = floatToText(4.9L * 4.9L);
  // Locale and separator are restored right after formatting, so later tests run with the earlier
  // settings.
  std::setlocale(LC_NUMERIC, vorher.c_str());
  dezimaltrennerVomSystem();
  EXPECT_EQ(fest, QStringLiteral(" 42.25"));
  EXPECT_EQ(allgemein, QStringLiteral("24.01"));
}
