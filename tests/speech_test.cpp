#include <gtest/gtest.h>

#include <QString>
#include <ostream>

#include "common/sprechen.h"

namespace {

struct Fall {
  const char* text;
  const char* gesprochen;
};

void PrintTo(const Fall& fall, std::ostream* out) {
  *out << '"' << fall.text << '"';
}

class Gesprochen : public ::testing::TestWithParam<Fall> {};

TEST_P(Gesprochen, LiestMatheInWorten) {
  const Fall fall = GetParam();
  EXPECT_EQ(gesprochen(QString::fromUtf8(fall.text)).toStdString(), fall.gesprochen);
}

// The tasks of the integer and decimal drill as its answer field is named: brackets only
// keep a sign apart from the operator, so they are not read.
INSTANTIATE_TEST_SUITE_P(
    Drill, Gesprochen,
    ::testing::Values(Fall{"( 96 ) + ( - 90 ) =", "96 plus minus 90 gleich"},
                      Fall{"( - 12 ) - ( 3 ) =", "minus 12 minus 3 gleich"},
                      Fall{"( 7 ) * ( - 0 ) =", "7 mal minus 0 gleich"},
                      Fall{"( - 7.5 ) * ( 42.25 ) =", "minus 7 Komma 5 mal 42 Komma 2 5 gleich"},
                      Fall{"( 361 ) * ( - 19 ) =", "361 mal minus 19 gleich"},
                      Fall{"( 0.05 ) - ( 99.9 ) =", "0 Komma 0 5 minus 99 Komma 9 gleich"},
                      // after a drill command, before the first task
                      Fall{"( ) + ( ) =", ""}));

// The fraction drill: a lone minus or a whole part before the fraction, and the part of the
// answer behind the task.
INSTANTIATE_TEST_SUITE_P(
    Bruchdrill, Gesprochen,
    ::testing::Values(
        Fall{"( -1 2 / 5 ) + ( 3 / 7 ) =", "minus eins und zwei Fünftel plus drei Siebtel gleich"},
        Fall{"( - 1 / 2 ) - ( 2 3 / 4 ) = Zähler",
             "minus ein Halb minus zwei und drei Viertel gleich Zähler"},
        Fall{"( 2 1 / 1 ) * ( -2 98 / 99 ) = Nenner",
             "zwei und ein Ganzes mal minus zwei und achtundneunzig Neunundneunzigstel gleich "
             "Nenner"},
        Fall{"( 21 / 40 ) + ( 13 / 17 ) = ganze Zahl",
             "einundzwanzig Vierzigstel plus dreizehn Siebzehntel gleich ganze Zahl"},
        Fall{"( 3 / 8 ) * ( 5 / 6 ) =", "drei Achtel mal fünf Sechstel gleich"},
        Fall{"( / ) + ( / ) = ganze Zahl", "ganze Zahl"}));

// Number words up to 99; beyond them digits, and "durch" where German has no noun for the
// denominator.
INSTANTIATE_TEST_SUITE_P(
    Brueche, Gesprochen,
    ::testing::Values(Fall{"3/2", "drei Halbe"}, Fall{"1/3", "ein Drittel"},
                      Fall{"5/11", "fünf Elftel"}, Fall{"7/12", "sieben Zwölftel"},
                      Fall{"1/16", "ein Sechzehntel"}, Fall{"1/20", "ein Zwanzigstel"},
                      Fall{"31/60", "einunddreißig Sechzigstel"}, Fall{"1/100", "ein Hundertstel"},
                      Fall{"0/9", "null Neuntel"}, Fall{"2 1/2", "zwei und ein Halb"},
                      Fall{"150/7", "150 Siebtel"}, Fall{"5/101", "5 durch 101"},
                      Fall{"7/0", "7 durch 0"}, Fall{"100 1/4", "100 und ein Viertel"},
                      Fall{"123456789012345678901/2", "123456789012345678901 Halbe"},
                      Fall{"1/123456789012345678901", "1 durch 123456789012345678901"},
                      // a fraction right after a fraction is no mixed number
                      Fall{"1/2 3/4", "ein Halb drei Viertel"}));

// The number line: numbers with two decimals after a point, the second operand bracketed
// when negative.
INSTANTIATE_TEST_SUITE_P(
    Zahlenstrahl, Gesprochen,
    ::testing::Values(Fall{"3.00+(-2.00)", "3 plus minus 2"},
                      Fall{"2.50-7.50", "2 Komma 5 minus 7 Komma 5"},
                      Fall{"-10.00-0.00", "minus 10 minus 0"},
                      Fall{"-0.50-(-9.50)", "minus 0 Komma 5 minus minus 9 Komma 5"},
                      Fall{"Zahl -3.00", "Zahl minus 3"}, Fall{"10.00", "10"},
                      Fall{"0.05", "0 Komma 0 5"}, Fall{"-7.10", "minus 7 Komma 1"},
                      Fall{"Zahlenstrahl von -10 bis 10", "Zahlenstrahl von minus 10 bis 10"}));

// Terms with the middle dot, in the system's format with a comma or a point: the brackets
// that group are read, those around a negative coefficient are not.
INSTANTIATE_TEST_SUITE_P(
    Terme, Gesprochen,
    ::testing::Values(Fall{"Term 1,6·a·(1,8·b+2)+((-4)+0,5·a)·1,2·b",
                           "Term 1 Komma 6 mal a mal Klammer auf 1 Komma 8 mal b plus 2 Klammer zu "
                           "plus Klammer auf minus 4 "
                           "plus 0 Komma 5 mal a Klammer zu mal 1 Komma 2 mal b"},
                      Fall{"1.6·a·(1.8·b+2)",
                           "1 Komma 6 mal a mal Klammer auf 1 Komma 8 mal b plus 2 Klammer zu"},
                      Fall{"2·a·(-1,5)·b+2·a·3,2+(-4)·1,2·b+0,5·a·1,2·b",
                           "2 mal a mal minus 1 Komma 5 mal b plus 2 mal a mal 3 Komma 2 plus "
                           "minus 4 mal 1 Komma 2 mal b plus 0 Komma 5 "
                           "mal a mal 1 Komma 2 mal b"},
                      Fall{"-3·a·b+6,4·a-4,8·b+0,6·a·b",
                           "minus 3 mal a mal b plus 6 Komma 4 mal a minus 4 Komma 8 mal b plus 0 "
                           "Komma 6 mal a mal b"},
                      Fall{"(-0,1)·a·((-5)·b+0)",
                           "minus 0 Komma 1 mal a mal Klammer auf minus 5 mal b plus 0 Klammer zu"},
                      Fall{"3*4×5", "3 mal 4 mal 5"}));

// Function rules with an arrow, as the coordinate window and the rule of three show them.
INSTANTIATE_TEST_SUITE_P(
    Zuordnungen, Gesprochen,
    ::testing::Values(Fall{"Funktionsvorschrift: x -> 3 * x",
                           "Funktionsvorschrift, x zugeordnet 3 mal x"},
                      Fall{"Funktionsvorschrift: x -> 2.5 · x",
                           "Funktionsvorschrift, x zugeordnet 2 Komma 5 mal x"},
                      Fall{"Funktionsvorschrift: x -> 12 / x",
                           "Funktionsvorschrift, x zugeordnet 12 geteilt durch x"},
                      Fall{"x --> -4 · x", "x zugeordnet minus 4 mal x"},
                      Fall{"x->x", "x zugeordnet x"}, Fall{"x → 3 · x", "x zugeordnet 3 mal x"},
                      Fall{"x ↦ 0,5 · x", "x zugeordnet 0 Komma 5 mal x"},
                      // a minus before a comparison is no arrow
                      Fall{"x - > 3", "x minus größer als 3"}));

INSTANTIATE_TEST_SUITE_P(
    Rechenzeichen, Gesprochen,
    ::testing::Values(
        Fall{"12 : 4 = 3", "12 geteilt durch 4 gleich 3"}, Fall{"12:4", "12 geteilt durch 4"},
        Fall{"12÷(-4)", "12 geteilt durch minus 4"}, Fall{"x/2", "x geteilt durch 2"},
        Fall{"2,5 / 0,5", "2 Komma 5 geteilt durch 0 Komma 5"}, Fall{"a-b", "a minus b"},
        Fall{"−5", "minus 5"}, Fall{"-3 < 2", "minus 3 kleiner als 2"},
        Fall{"5 > -1", "5 größer als minus 1"},
        Fall{"1 ≤ 2 ≥ 0", "1 kleiner oder gleich 2 größer oder gleich 0"},
        Fall{"(2+3)*4", "Klammer auf 2 plus 3 Klammer zu mal 4"}, Fall{"((-4))", "minus 4"},
        Fall{"-(3+4)", "minus Klammer auf 3 plus 4 Klammer zu"},
        Fall{"(2+3", "Klammer auf 2 plus 3"}, Fall{"2+3)", "2 plus 3 Klammer zu"}));

// Verdicts and names: words, hyphens, punctuation and remarks in brackets stay as written;
// only the maths in them is read out.
INSTANTIATE_TEST_SUITE_P(
    Saetze, Gesprochen,
    ::testing::Values(
        Fall{"Das Ergebnis ist falsch, angeklickt wurde: P ( 3.0 ¦ 4.0 )",
             "Das Ergebnis ist falsch, angeklickt wurde, Punkt x 3, y 4"},
        Fall{"Das Ergebnis ist falsch, angeklickt wurde: P ( -2.5 ¦ -0.1 )",
             "Das Ergebnis ist falsch, angeklickt wurde, Punkt x minus 2 Komma 5, y minus 0 Komma "
             "1"},
        Fall{"Der Graph geht durch (0 ¦ 0) und (2 ¦ 8.5)",
             "Der Graph geht durch x 0, y 0 und x 2, y 8 Komma 5"},
        Fall{"x 3, y -2", "x 3, y minus 2"},
        Fall{"Das Ergebnis ist richtig.", "Das Ergebnis ist richtig."},
        Fall{" Fehler in Spalte 4;", "Fehler in Spalte 4"},
        Fall{"Das Ergebnis ist falsch. Fehler in Spalte 1; 5;",
             "Das Ergebnis ist falsch. Fehler in Spalte 1, 5"},
        Fall{"Wähle zuerst „Neue Aufgabe“", "Wähle zuerst Neue Aufgabe"},
        Fall{"Gesucht, x-Wert", "Gesucht, x-Wert"}, Fall{"x, Spalte 1", "x, Spalte 1"},
        Fall{"Geodreieck, Winkel in Grad", "Geodreieck, Winkel in Grad"},
        Fall{"Der Malpunkt \"·\" ist Sonderzeichen Alt 250 (Alt-taste gedrückt halten und "
             "Ziffernfolge eingeben )",
             "Der Malpunkt \"·\" ist Sonderzeichen Alt 250 (Alt-taste gedrückt halten und "
             "Ziffernfolge eingeben )"},
        Fall{"Ziffern im rechten Block u.die Num-Kontrolllampe darf nicht leuchten, sonst "
             "Num-Taste drücken:",
             "Ziffern im rechten Block u.die Num-Kontrolllampe darf nicht leuchten, sonst "
             "Num-Taste drücken"},
        Fall{"Zeit: 12 Uhr", "Zeit, 12 Uhr"}, Fall{"und/oder", "und/oder"},
        Fall{"Brüche (bis 1/10)", "Brüche (bis ein Zehntel)"},
        Fall{"Ganze Zahlen (+): 3 richtig, 1 falsch", "Ganze Zahlen plus, 3 richtig, 1 falsch"},
        Fall{"Brüche (*): 0 richtig, 0 falsch", "Brüche mal, 0 richtig, 0 falsch"},
        Fall{"Dezimalzahlen (-)", "Dezimalzahlen minus"}, Fall{"  12 ", "12"}, Fall{"", ""}));

}  // namespace
