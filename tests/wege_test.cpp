// Each exercise's way, from its task as a value: the hints one step at a time (the rule
// first, the answer last), and the typical mistakes each rule recognises, with the answers
// it must leave alone.

#include <gtest/gtest.h>

#include <QPoint>
#include <QStringList>
#include <optional>
#include <vector>

#include "common/aufgabe.h"
#include "common/tippzeile.h"
#include "drills/bruchweg.h"
#include "drills/ordnungsweg.h"
#include "drills/rechenweg.h"
#include "functions/dreisatzweg.h"
#include "functions/koordinatenweg.h"
#include "functions/wertetabellenweg.h"
#include "geometry/geometrieweg.h"
#include "numberline/Unit9.h"
#include "numberline/zahlenstrahlweg.h"
#include "percent/prozentweg.h"
#include "platform/accessible.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "terms/termweg.h"
#include "tests/support/testlauf.h"

namespace {

// Reads the literal as UTF-8, so the umlauts, "·", "≙", "„“" and no-break spaces in the expected
// texts compare equal to the QStrings that the ways produce.
QString u(const char* text) {
  return QString::fromUtf8(text);
}

// The rule that speaks about the answer, or "" when none does.
template <class Aufgabe, class Antwort>
QString regelFuer(const Aufgabe& aufgabe, const Antwort& antwort) {
  // When no rule speaks, the result is a null QString. Qt compares it equal to an empty one, so a
  // "" in the case tables below means that the answer must get no rule.
  const std::optional<Fehlerbild> bild = fehlerbild(aufgabe, antwort);
  return bild ? bild->regel : QString();
}

// The hints with their fixed blanks as blanks.
Tipps lesbar(Tipps tipps) {
  // The hints arrive by value, so the caller's list keeps its no-break spaces. Turning U+00A0 into
  // a plain space lets the expected pieces be written with ordinary spaces.
  for (QString& tipp : tipps) tipp.replace(QChar(0x00a0), QLatin1Char(' '));
  return tipps;
}

// Every hint contains its piece, in order, and there are as many hints as pieces.
void erwarteTipps(const Tipps& roh, const std::vector<const char*>& teile) {
  // The count is checked with ASSERT so that a length mismatch stops here, before the loop indexes
  // a hint that does not exist. The failure message prints every hint, one per line.
  const Tipps tipps = lesbar(roh);
  ASSERT_EQ(tipps.size(), qsizetype(teile.size()))
      << tipps.join(QStringLiteral("\n")).toStdString();
  // Each piece is matched with contains, not equality, so a piece only has to be a substring of
  // its hint. Piece i must lie in hint i, which fixes their order.
  for (size_t i = 0; i < teile.size(); ++i)
    EXPECT_TRUE(tipps[qsizetype(i)].contains(u(teile[i])))
        << "hint " << i + 1 << ": " << tipps[qsizetype(i)].toStdString()
        << "\nexpected: " << teile[i];
}

}  // namespace

// ---- Integer and decimal drill ----

namespace {

// The braces give the sign first, then both operands. Each Dezimal::aus result is dereferenced at
// once, so every literal passed here must be one it accepts.
Rechenaufgabe rechnung(const char* a, int zeichen, const char* b) {
  return {zeichen, *Dezimal::aus(u(a)), *Dezimal::aus(u(b))};
}

}  // namespace

// A case lists one piece per expected hint. The first piece is the rule, and the last piece is the
// line with the full result.
TEST(Rechenweg, TippsNennenZuerstDieRegelUndZuletztDasErgebnis) {
  struct Fall {
    Rechenaufgabe aufgabe;
    std::vector<const char*> teile;
  };
  // Worked through for -5 + 3: the signs differ, so 5 - 3 = 2, and the result takes the sign of
  // -5, giving -2. The hints must give exactly these four steps, in this order.
  const std::vector<Fall> faelle = {
      {rechnung("-5", Rechenaufgabe::plus, "3"),
       {"Verschiedene Vorzeichen: Subtrahiere die Beträge, das Ergebnis bekommt das Vorzeichen "
        "der Zahl mit dem größeren Betrag.",
        "Die Beträge: 5 - 3 = 2.", "-5 hat den größeren Betrag und ist negativ",
        "Das Ergebnis: -5 + 3 = -2."}},
      {rechnung("5", Rechenaufgabe::minus, "-3"),
       {"Minus eine Zahl heißt plus ihre Gegenzahl",
        "Aus 5 - (-3) wird 5 + 3. Gleiche Vorzeichen: Addiere die Beträge",
        "Die Beträge: 5 + 3 = 8.", "Beide Zahlen sind positiv", "Das Ergebnis: 5 - (-3) = 8."}},
      {rechnung("-2.5", Rechenaufgabe::plus, "-1.25"),
       {"Gleiche Vorzeichen", "Die Beträge: 2,5 + 1,25 = 3,75.", "Beide Zahlen sind negativ",
        "Das Ergebnis: -2,5 + (-1,25) = -3,75."}},
      // The places as the window shows them: 16.0 has one, the product three before the
      // zeros go.
      {rechnung("16.0", Rechenaufgabe::mal, "-0.05"),
       {"Gleiche Vorzeichen ergeben Plus, verschiedene Vorzeichen ergeben Minus",
        "Plus mal Minus ergibt Minus: Das Ergebnis ist negativ.",
        "160 · 5 = 800. 16,0 hat 1 Stelle nach dem Komma, 0,05 hat 2 Stellen, zusammen 3 Stellen. "
        "Also 0,800 = 0,8",
        "Das Ergebnis: 16,0 · (-0,05) = -0,8."}},
      {rechnung("-4", Rechenaufgabe::mal, "-3"),
       {"Multiplizieren", "Minus mal Minus ergibt Plus", "Multipliziere die Beträge: 4 · 3 = 12.",
        "Das Ergebnis: -4 · (-3) = 12."}},
      {rechnung("7", Rechenaufgabe::mal, "0"),
       {"Multiplizieren", "Eine der Zahlen ist 0", "Das Ergebnis: 7 · 0 = 0."}},
  };
  // The last piece, the result line, is used as the trace, so a failure shows which case it came
  // from.
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.teile.back());
    erwarteTipps(tipps(fall.aufgabe), fall.teile);
  }
}

// Each case pairs a task with a typed answer and the one rule name that fehlerbild must report, or
// none.
TEST(Rechenweg, JederFehlerHatSeineRegel) {
  struct Fall {
    Rechenaufgabe aufgabe;
    const char* antwort;
    const char* regel;  // "" for none
  };
  // For example, -5 + 3 answered with -8 or 8 is 5 + 3 where 5 - 3 belonged. "6" for 1,5 · 0,4 is
  // named stellen-zu-wenig, while "60" and "0,06" are named komma-falsch. "2,7" is the true 2,25 ·
  // 1,2 and gets nothing.
  const std::vector<Fall> faelle = {
      // The absolute values added where they must be subtracted.
      {rechnung("-5", Rechenaufgabe::plus, "3"), "-8", "betraege-addiert"},
      {rechnung("-5", Rechenaufgabe::plus, "3"), "8", "betraege-addiert"},
      {rechnung("5", Rechenaufgabe::minus, "12"), "17", "betraege-addiert"},
      {rechnung("-5", Rechenaufgabe::minus, "-3"), "-8", "minus-minus"},
      // ... and subtracted where they must be added.
      {rechnung("-5", Rechenaufgabe::minus, "3"), "-2", "betraege-subtrahiert"},
      // The sign of the result.
      {rechnung("-5", Rechenaufgabe::plus, "3"), "2", "vorzeichen-falsch"},
      {rechnung("-4", Rechenaufgabe::mal, "-3"), "-12", "vorzeichen-falsch"},
      {rechnung("-2.5", Rechenaufgabe::plus, "-1.25"), "3,75", "vorzeichen-falsch"},
      // "Minus minus" missed.
      {rechnung("5", Rechenaufgabe::minus, "-3"), "2", "minus-minus"},
      {rechnung("0", Rechenaufgabe::minus, "-3"), "-3", "minus-minus"},
      // The decimal point in a product.
      {rechnung("1.5", Rechenaufgabe::mal, "0.4"), "6", "stellen-zu-wenig"},
      {rechnung("1.5", Rechenaufgabe::mal, "0.4"), "60", "komma-falsch"},
      {rechnung("1.5", Rechenaufgabe::mal, "0.4"), "0,06", "komma-falsch"},
      {rechnung("16.0", Rechenaufgabe::mal, "-0.05"), "-8", "stellen-zu-wenig"},
      {rechnung("2.25", Rechenaufgabe::mal, "1.2"), "2,7", ""},
      {rechnung("2.25", Rechenaufgabe::mal, "1.2"), "27", "stellen-zu-wenig"},
      // Right answers, whatever their form, and guesses say nothing.
      {rechnung("-5", Rechenaufgabe::plus, "3"), "-2", ""},
      {rechnung("1.5", Rechenaufgabe::mal, "0.4"), "0,60", ""},
      {rechnung("1.5", Rechenaufgabe::mal, "0.4"), "0.6", ""},
      {rechnung("-5", Rechenaufgabe::plus, "3"), "7", ""},
      {rechnung("-5", Rechenaufgabe::plus, "3"), "zwei", ""},
      {rechnung("-5", Rechenaufgabe::plus, "3"), "", ""},
      // Integers have no decimal point to set.
      {rechnung("12", Rechenaufgabe::mal, "3"), "360", ""},
  };
  // There are two traces: the typed answer, and the task with its operator printed as its integer
  // value between the two operands.
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.antwort);
    SCOPED_TRACE(komma(fall.aufgabe.a).toStdString() + " " +
                 QString::number(fall.aufgabe.zeichen).toStdString() + " " +
                 komma(fall.aufgabe.b).toStdString());
    EXPECT_EQ(regelFuer(fall.aufgabe, u(fall.antwort)), u(fall.regel));
  }
}

// The window shows 16.0 with one decimal place even though its value is 16. So the counted places
// are 1 + 1 = 2: 160 · 5 = 800 becomes 8,00 = 8. The only expected entry is "8".
TEST(Rechenweg, DerLoesungswegZaehltDieStellenWieDasFensterSieZeigt) {
  const Loesungsweg weg = loesungsweg(rechnung("16.0", Rechenaufgabe::mal, "0.5"));
  EXPECT_TRUE(
      weg.html.contains(u("160 · 5 = 800. 16,0 hat 1 Stelle nach dem Komma, 0,5 hat 1 "
                          "Stelle, zusammen 2 Stellen. Also 8,00 = 8")))
      << weg.html.toStdString();
  // The operands appear as typed, with a point and no-break spaces inside the brackets, not in the
  // comma form of the hint text.
  EXPECT_TRUE(weg.html.contains(u("(\u00a016.0\u00a0)\u00a0·\u00a0(\u00a00.5\u00a0)")))
      << "as the window shows it";
  EXPECT_EQ(weg.eingaben, QStringList{QStringLiteral("8")});
}

// ---- Fraction drill ----

namespace {

// A mixed number is given as sign flag, whole part, numerator and denominator. For example,
// gemischt(true, 0, 1, 4) is -1/4.
Gemischt gemischt(bool negativ, int ganz, int zaehler, int nenner) {
  return {negativ, ganz, zaehler, nenner};
}

// These are the three entry fields exactly as typed: whole part, numerator, denominator. A lone
// "-" in the whole field is how a negative proper fraction is entered.
Bruchantwort felder(const char* ganz, const char* zaehler, const char* nenner) {
  return {u(ganz), u(zaehler), u(nenner)};
}

}  // namespace

// Unlike erwarteTipps, each piece is searched for in all hints joined together, so the number of
// hints is not fixed. Only the first hint must start with the rule and the last with "Das
// Ergebnis:".
TEST(Bruchweg, TippsNennenZuerstDieRegelUndZuletztDasErgebnis) {
  struct Fall {
    Bruchaufgabe aufgabe;
    std::vector<const char*> teile;
  };
  // Worked through: 1 2/3 = 5/3 = 20/12, and -1/4 = -3/12, so 20 + (-3) = 17 gives 17/12 = 1 5/12.
  // In the second case, 18/7 · (-6/8) is cancelled to 9/7 · (-3/2) = -27/14 = -1 13/14.
  const std::vector<Fall> faelle = {
      {{Bruchaufgabe::plus, gemischt(false, 1, 2, 3), gemischt(true, 0, 1, 4)},
       {"Brüche addieren: Bringe sie auf einen gemeinsamen Nenner", "1 2/3 = (1 · 3 + 2)/3 = 5/3",
        "kleinste gemeinsame Vielfache von 3 und 4: 12. Erweitere: 5/3 = 20/12",
        "20 + (-3) = 17, also 17/12", "17 : 12 = 1 Rest 5",
        "Das Ergebnis: 1 2/3 + (-1/4) = 1 5/12."}},
      // Cancelled before multiplying, the negative factor in brackets.
      {{Bruchaufgabe::mal, gemischt(false, 2, 4, 7), gemischt(true, 0, 6, 8)},
       {"Brüche multiplizieren", "2 4/7 = (2 · 7 + 4)/7 = 18/7",
        "Verschiedene Vorzeichen ergeben Minus",
        "Kürze vor dem Multiplizieren (auch über Kreuz): 6 und 8 durch 2, 18 und 4 durch 2. Aus "
        "18/7 · (-6/8) wird 9/7 · (-3/2).",
        "Zähler mal Zähler, Nenner mal Nenner: 9/7 · (-3/2) = -27/14.", "27 : 14 = 1 Rest 13",
        "Das Ergebnis: 2 4/7 · (-6/8) = -1 13/14."}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.teile.back());
    const Tipps t = lesbar(tipps(fall.aufgabe));
    for (const char* teil : fall.teile)
      EXPECT_TRUE(t.join(QStringLiteral("\n")).contains(u(teil)))
          << teil << "\n"
          << t.join(QStringLiteral("\n")).toStdString();
    EXPECT_TRUE(t.front().startsWith(u(fall.teile.front())));
    EXPECT_TRUE(t.back().startsWith(u("Das Ergebnis:")));
  }
}

// The right results are: summe 7/12, differenz 5/6 - 1/3 = 1/2, gemischteSumme -5/3 + 5/2 = 5/6,
// and produkt 3/2 · 7/3 = 7/2 = 3 1/2.
TEST(Bruchweg, JederFehlerHatSeineRegel) {
  struct Fall {
    Bruchaufgabe aufgabe;
    Bruchantwort antwort;
    const char* regel;
  };
  const Bruchaufgabe summe{Bruchaufgabe::plus, gemischt(false, 0, 1, 3), gemischt(false, 0, 1, 4)};
  const Bruchaufgabe differenz{Bruchaufgabe::minus, gemischt(false, 0, 5, 6),
                               gemischt(false, 0, 1, 3)};
  const Bruchaufgabe gemischteSumme{Bruchaufgabe::plus, gemischt(true, 1, 2, 3),
                                    gemischt(false, 2, 1, 2)};
  const Bruchaufgabe produkt{Bruchaufgabe::mal, gemischt(false, 1, 1, 2), gemischt(false, 2, 1, 3)};
  // For example, 2/7 for summe is (1+1)/(3+4). The answer 2 1/6 is named minus-nur-vor-den-ganzen
  // for gemischteSumme, via -1 + 2/3 + 2 1/2, and ganze-und-brueche-einzeln for produkt, via 2 +
  // 1/6. Unreduced 14/24 and improper 7/2 are right and get nothing.
  const std::vector<Fall> faelle = {
      {summe, felder("", "2", "7"), "zaehler-und-nenner-addiert"},
      {differenz, felder("", "4", "9"), "zaehler-und-nenner-addiert"},
      {differenz, felder("", "4", "3"), "zaehler-und-nenner-addiert"},
      {summe, felder("-", "7", "12"), "vorzeichen-verloren"},
      {produkt, felder("-3", "1", "2"), "vorzeichen-verloren"},
      // -1 2/3 + 2 1/2 taken as -1 + 2/3 + 2 1/2.
      {gemischteSumme, felder("2", "1", "6"), "minus-nur-vor-den-ganzen"},
      // 1 1/2 · 2 1/3 taken as 1 · 2 + 1/2 · 1/3.
      {produkt, felder("2", "1", "6"), "ganze-und-brueche-einzeln"},
      // Right, reduced or not, and guesses.
      {summe, felder("", "7", "12"), ""},
      {summe, felder("", "14", "24"), ""},
      {produkt, felder("", "7", "2"), ""},
      {produkt, felder("3", "1", "2"), ""},
      {summe, felder("", "1", "2"), ""},
      {summe, felder("x", "1", "2"), ""},
  };
  for (const Fall& fall : faelle) {
    // The trace shows the answer as "whole numerator/denominator", including any empty fields.
    SCOPED_TRACE((fall.antwort.ganz + QLatin1Char(' ') + fall.antwort.zaehler + QLatin1Char('/') +
                  fall.antwort.nenner)
                     .toStdString());
    EXPECT_EQ(regelFuer(fall.aufgabe, fall.antwort), u(fall.regel));
  }
}

// The window counts any entry of the right value as right; a right but untidy one gets a
// word on its tidier form, never one on a mistake.
TEST(Bruchweg, EinRichtigesUngekuerztesErgebnisBekommtEinWortZumKuerzen) {
  // kuerzhinweis returns an optional text. 14/24 gets a note on cancelling it to 7/12. Both the
  // reduced 7/12 and the wrong 2/7 get nullopt. The improper 7/2 gets its mixed form, written with
  // a no-break space.
  const Bruchaufgabe summe{Bruchaufgabe::plus, gemischt(false, 0, 1, 3), gemischt(false, 0, 1, 4)};
  EXPECT_EQ(kuerzhinweis(summe, felder("", "14", "24")), u("Du kannst noch kürzen: 14/24 = 7/12."));
  EXPECT_EQ(kuerzhinweis(summe, felder("", "7", "12")), std::nullopt);
  EXPECT_EQ(kuerzhinweis(summe, felder("", "2", "7")), std::nullopt) << "wrong answers get none";
  const Bruchaufgabe produkt{Bruchaufgabe::mal, gemischt(false, 1, 1, 2), gemischt(false, 2, 1, 3)};
  EXPECT_EQ(kuerzhinweis(produkt, felder("", "7", "2")),
            u("Als gemischte Zahl geschrieben: 3\u00a01/2."));
}

// ---- Ordering ----

TEST(Ordnungsweg, TippsUndFehler) {
  // The values are listed unsorted. Their order is -21 < -12 < -3 < 3 < 5, with the negatives
  // ranked by falling absolute value: 21 > 12 > 3.
  const Ordnungsaufgabe a{{-12, 3, -21, 5, -3}, 0};
  erwarteTipps(tipps(a), {"Ordnen: Jede negative Zahl ist kleiner als 0",
                          "zuerst die negativen Zahlen (-12, -21, -3), dann die positiven (3, 5)",
                          "Die Beträge: 21 > 12 > 3. Also -21 < -12 < -3.",
                          "auch die größere: 3 < 5.", "Der Größe nach: -21 < -12 < -3 < 3 < 5."});
  // With 1 as the second field, the stored -5, 12, -120, 7 and 0 are shown as -0,5, 1,2, -12,0,
  // 0,7 and 0,0. The hints then compare the numbers place by place and end in that shown form.
  const Ordnungsaufgabe d{{-5, 12, -120, 7, 0}, 1};
  EXPECT_TRUE(tipps(d).join(QLatin1Char('\n')).contains(u("Stelle für Stelle")));
  EXPECT_TRUE(tipps(d).back().contains(u("-12,0 < -0,5 < 0,0 < 0,7 < 1,2"))) << "as shown";

  struct Fall {
    QStringList antwort;
    const char* regel;
  };
  // Negatives ordered by absolute value, everything ordered by absolute value, and the full
  // reverse each have a rule. Swapping the last two values, or leaving a field empty, is wrong but
  // is named by no rule.
  const std::vector<Fall> faelle = {
      {{"-3", "-12", "-21", "3", "5"}, "negative-nach-betrag"},
      {{"-3", "3", "5", "-12", "-21"}, "alle-nach-betrag"},
      {{"5", "3", "-3", "-12", "-21"}, "umgekehrt"},
      {{"-21", "-12", "-3", "3", "5"}, ""},
      {{"-21", "-12", "-3", "5", "3"}, ""},
      {{"-21", "-12", "-3", "3", ""}, ""},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.antwort.join(QLatin1Char(' ')).toStdString());
    EXPECT_EQ(regelFuer(a, fall.antwort), u(fall.regel));
  }
  // Decimals as typed, with a comma or a point.
  EXPECT_EQ(regelFuer(d, QStringList{"0", "-0,5", "-12", "0.7", "1,2"}), u(""));
  // The same values typed with a comma or a point are read alike. Putting -0,5 before -12 is
  // ranked as negatives by absolute value, while a misplaced 0 gets no rule.
  EXPECT_EQ(regelFuer(d, QStringList{"-0,5", "-12", "0", "0.7", "1,2"}), u("negative-nach-betrag"));
}

// ---- Number line ----

TEST(Zahlenstrahlweg, TippsUndFehler) {
  // For this task the hints work out 3,5 - (-2): start at 3,5, hop 2 to the right, and land at
  // 5,5.
  const Zahlenstrahlaufgabe minus{true, false, 3.5, -2, true, true};
  erwarteTipps(
      tipps(minus),
      {"Plus eine positive Zahl heißt nach rechts hüpfen", "Starte bei der ersten Zahl: 3,5.",
       "Minus eine negative Zahl heißt: nach rechts hüpfen, und zwar 2 Schritte.",
       "Du landest bei 5,5: 3,5 - (-2) = 5,5."});
  const Zahlenstrahlaufgabe platz{true, true, -3.4, 0, false, true};
  erwarteTipps(tipps(platz), {"Negative Zahlen liegen links von 0", "zwischen -4 und -3",
                              "6 Zehntel rechts von -4", "Lass die Maustaste dort los"});

  // Answers are pixel columns. Building them with TForm9::spalte keeps the cases on the number
  // line's own scale.
  auto spalte = [](double zahl) { return int(TForm9::spalte(zahl)); };
  struct Fall {
    Zahlenstrahlaufgabe aufgabe;
    Zahlenstrahlantwort antwort;
    const char* regel;
  };
  // Ending at 1,5, on the wrong side of 3,5, is falsche-richtung, even one or two columns off. A
  // wrong start at 0 gets nothing. Placing 3,4 instead of -3,4 is vorzeichen-uebersehen, and the
  // nearby -3 gets no rule.
  const std::vector<Fall> faelle = {
      {minus, {spalte(3.5), spalte(1.5)}, "falsche-richtung"},
      {minus, {spalte(3.5) + 1, spalte(1.5) - 2}, "falsche-richtung"},
      {minus, {spalte(3.5), spalte(5.5)}, ""},
      {minus, {spalte(0), spalte(1.5)}, ""},
      {platz, {0, spalte(3.4)}, "vorzeichen-uebersehen"},
      {platz, {0, spalte(-3.4)}, ""},
      {platz, {0, spalte(-3)}, ""},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(std::to_string(fall.antwort.startx) + " to " + std::to_string(fall.antwort.zielx));
    EXPECT_EQ(regelFuer(fall.aufgabe, fall.antwort), u(fall.regel));
  }
}

// ---- Percent ----

TEST(Prozentweg, TippsUndFehler) {
  // The fields are: which value is sought, then percentage, base and percentage value, with
  // nullopt for the sought one. For example, W = 40 · 25 : 100 = 10, and G = 1 · 100 : 32 = 3,125,
  // which is rounded to 3,13 because the third decimal is a 5.
  const Prozentaufgabe w{Prozentaufgabe::prozentwert, 25, 40, std::nullopt};
  erwarteTipps(tipps(w), {"Gesucht ist der Prozentwert W", "W = 40 · 25 : 100 = 1000 : 100 = 10",
                          "Runden musst du nicht", "Tippe in das Feld „Prozentwert“: 10."});
  const Prozentaufgabe g{Prozentaufgabe::grundwert, 32, std::nullopt, 1};
  erwarteTipps(tipps(g), {"Gesucht ist der Grundwert G", "G = 1 · 100 : 32 = 100 : 32 = 3,125",
                          "hier eine 5", "Tippe in das Feld „Grundwert“: 3,13."});
  const Prozentaufgabe p{Prozentaufgabe::prozentsatz, std::nullopt, 30, 90};
  EXPECT_TRUE(tipps(p).back().contains(u("300 (ohne das Prozentzeichen)")));

  struct Fall {
    Prozentaufgabe aufgabe;
    const char* antwort;
    const char* regel;
  };
  const Prozentaufgabe drittel{Prozentaufgabe::grundwert, 3, std::nullopt, 1};
  // 160 is 40 · 100 : 25 and 0,32 is 1 · 32 : 100, each the other formula. 1000, 0,03 and 3 are
  // off by a factor of 100. Rounding down to 3,12 is named separately. 3.130 is right in another
  // form, and 11 is wrong without a rule.
  const std::vector<Fall> faelle = {
      // W sought with 40 · 100 : 25.
      {w, "160", "andere-formel"},
      {g, "0,32", "andere-formel"},
      {g, "3,125", "nicht-gerundet"},
      {drittel, "33,333", "nicht-gerundet"},
      {g, "3,12", "abgerundet"},
      {w, "1000", "faktor-100"},
      {g, "0,03", "faktor-100"},
      {p, "3", "faktor-100"},
      {g, "3,13", ""},
      {g, "3.130", ""},
      {w, "10", ""},
      {w, "11", ""},
      {w, "zehn", ""},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.antwort);
    EXPECT_EQ(regelFuer(fall.aufgabe, u(fall.antwort)), u(fall.regel));
  }
}

// ---- Rule of three ----

TEST(Dreisatzweg, TippsUndFehler) {
  // 12 ≙ 36, so 1 ≙ 3, and 18 gives 18 · 3 = 54. For anti, 12 ≙ 5 gives 1 ≙ 60, and 20 ≙ 60 : 20 =
  // 3.
  const Dreisatzaufgabe prop{true, false, 12, 36, 18};
  erwarteTipps(tipps(prop), {"Proportional: Je mehr x, desto mehr y",
                             "Teile beide Seiten durch 12. Links 12 : 12 = 1, rechts 36 : 12 = 3",
                             "Nimm beide Seiten mal 18", "x --> 3 · x"});
  const Dreisatzaufgabe anti{true, true, 12, 5, 20};
  erwarteTipps(tipps(anti),
               {"Antiproportional: Je mehr x, desto weniger y", "rechts 5 · 12 = 60. Also 1 ≙ 60",
                "rechts 60 : 20 = 3. Also 20 ≙ 3", "x --> 60/x"});
  struct Fall {
    Dreisatzaufgabe aufgabe;
    Dreisatzantwort antwort;
    const char* regel;
  };
  // The proportional 5 : 12 · 20 ≈ 8,33 in the third field is named even when every other field is
  // empty. For prop, 432 = 36 · 12 and 24 = 432 : 18 come from the antiproportional reading. A
  // plain wrong 4, or all fields empty, gets nothing.
  const std::vector<Fall> faelle = {
      // 5 : 12 · 20 = 8,33 instead of 3.
      {anti, {"1", "0,42", "8,33", "0,42"}, "proportional-statt-antiproportional"},
      {anti, {"", "", "8,33", ""}, "proportional-statt-antiproportional"},
      {anti, {"1", "60", "3", "60"}, ""},
      {anti, {"1", "60", "4", "60"}, ""},
      {prop, {"1", "432", "24", "432"}, "antiproportional-statt-proportional"},
      {prop, {"6", "18", "54", "3"}, ""},
      {prop, {"", "", "", ""}, ""},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.antwort.gesucht.toStdString());
    EXPECT_EQ(regelFuer(fall.aufgabe, fall.antwort), u(fall.regel));
  }
}

// ---- Value tables ----

TEST(Wertetabellenweg, TippsUndFehler) {
  // The quotients y : x are 8, 8, 24, 8, 8, so only column 3 breaks proportionality. Of the eight
  // hints, this checks the rule, two column quotients, the verdict on column 3 and the finished
  // q-row.
  Wertetabelle testen{true, true, true, {3, 14, 25, 36, 47}, {24, 112, 600, 288, 376}, 1, 0};
  const Tipps t = tipps(testen);
  ASSERT_EQ(t.size(), 8);
  EXPECT_TRUE(t[0].startsWith(u("Proportional heißt: In jeder Spalte ist der Quotient")));
  EXPECT_EQ(t[1], u("Spalte 1: 24 : 3 = 8."));
  EXPECT_EQ(t[3], u("Spalte 3: 600 : 25 = 24."));
  EXPECT_TRUE(t[6].contains(u("In Spalte 3 ist q = 24: Dort passt der y-Wert 600 nicht")));
  EXPECT_EQ(t[7], u("q-Zeile: 8, 8, 24, 8, 8."));

  // In the antiproportional table, the known pair x = 6, y = 6 gives p = 36. From it the y-row
  // becomes 36 : x, that is 18, 6, 4, 3, 2.
  Wertetabelle berechnen{true, false, false, {2, 6, 9, 12, 18}, {}, 2, 6};
  erwarteTipps(tipps(berechnen),
               {"Antiproportional heißt", "p = x · y = 6 · 6 = 36. Tippe 36",
                "in Spalte 1: 36 : 2 = 18.", "y-Zeile: 18, 6, 4, 3, 2; p-Zeile: 36."});

  struct Fall {
    Wertetabelle tabelle;
    Tabellenantwort antwort;
    const char* regel;
  };
  // Products such as 72 = 3 · 24 or 15000 = 25 · 600, where quotients belong, are named
  // q-und-p-vertauscht even when only the first field is filled. A wrong first field with correct
  // quotients after it gets nothing.
  const std::vector<Fall> faelle = {
      {testen, {{}, {"72", "1568", "15000", "10368", "17672"}}, "q-und-p-vertauscht"},
      {testen, {{}, {"72", "", "", "", ""}}, "q-und-p-vertauscht"},
      {testen, {{}, {"8", "8", "24", "8", "8"}}, ""},
      {testen, {{}, {"72", "8", "24", "8", "8"}}, ""},
      {berechnen, {{"", "6", "", "", ""}, {"1", "1", "1", "1", "1"}}, "q-und-p-vertauscht"},
      {berechnen, {{"2", "6", "9", "12", "18"}, {}}, "q-und-p-vertauscht"},
      {berechnen, {{"18", "6", "4", "3", "2"}, {"36", "36", "36", "36", "36"}}, ""},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.antwort.dritte[0].toStdString());
    EXPECT_EQ(regelFuer(fall.tabelle, fall.antwort), u(fall.regel));
  }
}

// ---- Coordinate window ----

TEST(Koordinatenweg, TippsUndFehler) {
  // The task is the point (-3 | 2): 3 to the left, because x is negative, then 2 up.
  Koordinatenaufgabe punkt;
  punkt.art = Koordinatenaufgabe::punkt;
  punkt.versatz = -5;
  punkt.xtext = u("-3");
  punkt.ytext = u("2");
  erwarteTipps(tipps(punkt), {"Ein Punkt P(x | y)", "also negativ: Gehe 3 nach links",
                              "also positiv: Gehe 2 nach oben", "beim Punkt (-3 | 2)"});

  Koordinatenaufgabe lesen;
  lesen.art = Koordinatenaufgabe::vorschrift;
  lesen.faktor = 2.5;
  erwarteTipps(tipps(lesen),
               {"m = y : x", "(2 | 5)", "m = y : x = 5 : 2 = 2,5.", "Tippe ein: 2,5."});

  struct Fall {
    QPoint gedrueckt;  // in tenths
    const char* regel;
  };
  // Presses are in tenths, so (-30, 20) is the right point, and (-29, 20) near it gets no rule. (2
  // | -3) and a point one tenth beside it count as x and y swapped. Flipping only one sign gets
  // vorzeichen-uebersehen, and the origin gets nothing.
  const std::vector<Fall> faelle = {
      {{20, -30}, "x-und-y-vertauscht"},
      {{21, -30}, "x-und-y-vertauscht"},
      {{30, 20}, "vorzeichen-uebersehen"},
      {{-30, -20}, "vorzeichen-uebersehen"},
      {{-30, 20}, ""},
      {{-29, 20}, ""},
      {{0, 0}, ""},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(std::to_string(fall.gedrueckt.x()) + "," + std::to_string(fall.gedrueckt.y()));
    EXPECT_EQ(regelFuer(punkt, fall.gedrueckt), u(fall.regel));
  }
}

// The question after five points: the definition as mathematics, the program's rule for a
// point named twice as the program's.
TEST(Koordinatenweg, DieFunktionsfrageUnterscheidetMathematikUndDieRegelDesProgramms) {
  Koordinatenaufgabe a;
  a.art = Koordinatenaufgabe::punkt;
  a.xtext = u("1");
  a.ytext = u("1");
  a.punktnummer = 5;
  // Pixel positions are 30 per unit, offset by 50. The five points are (1|1), (2|4), (3|0), (2|5)
  // and (1|1) again, so x = 2 has two different y-values, and point (1|1) is named twice.
  auto pixel = [](int zahl) { return 30 * zahl + 50; };
  a.punktx = {pixel(1), pixel(2), pixel(3), pixel(2), pixel(1)};
  a.punkty = {pixel(1), pixel(4), pixel(0), pixel(5), pixel(1)};
  const QString html = loesungsweg(a).html;
  EXPECT_TRUE(
      html.contains(u("Eine Zuordnung ist eine Funktion, wenn zu jedem x genau ein y gehört.")));
  EXPECT_TRUE(html.contains(u("Zu x = 2 gehören zwei verschiedene y-Werte")));
  EXPECT_TRUE(
      html.contains(u("kommt zweimal vor. Mathematisch gehört zu seinem x dann immer noch "
                      "genau ein y")));
  EXPECT_TRUE(html.contains(u("nach der Regel des Programms „Nein“")));
  EXPECT_TRUE(html.contains(u("Antworte <b>Nein</b>")));
  // With x-values 1 to 5, no x repeats, and the solution must now answer "Ja".
  a.punktx = {pixel(1), pixel(2), pixel(3), pixel(4), pixel(5)};
  EXPECT_TRUE(loesungsweg(a).html.contains(u("Antworte <b>Ja</b>")));
}

// ---- Terms ----

namespace {

// The coefficient products are 2 · 3 = 6, 2 · (-1) = -2, 6 · (-4) = -24 and 5 · (-4) = -20. form2
// equals form1, because no step between them changes the term.
Termaufgabe termaufgabe() {
  Termaufgabe t;
  t.gestellt = true;
  t.koeff = {u("2"), u("3"), u("(-4)"), u("5")};
  t.summand1 = u("(-1)");
  t.summand2 = u("6");
  t.term = u("2·a·(3·b+(-1))+(6+5·a)·(-4)·b");
  t.form1 = u("2·a·3·b+2·a·(-1)+6·(-4)·b+5·a·(-4)·b");
  t.form2 = t.form1;
  t.produkte = {u("6"), u("-2"), u("-24"), u("-20")};
  t.endergebnis = u("6·a·b-2·a-24·b-20·a·b");
  return t;
}

}  // namespace

TEST(Termweg, TippsUndFehler) {
  const Termaufgabe t = termaufgabe();
  erwarteTipps(tipps(t), {"Ausmultiplizieren", "2·a·(3·b+(-1)) = 2·a·3·b+2·a·(-1)",
                          "(6+5·a)·(-4)·b = 6·(-4)·b+5·a·(-4)·b",
                          "Die Zwischenrechnung: ", "2·(-1) = -2", "6·a·b-2·a-24·b-20·a·b"});
  struct Fall {
    const char* antwort;
    const char* regel;
  };
  // A single flipped product sign is named, also when typed with "*" and spaces, and so is a
  // missing product. Reordered terms, and 6ab - 20ab merged into -14ab, are right. Two flipped
  // signs get no rule.
  const std::vector<Fall> faelle = {
      {"6·a·b+2·a-24·b-20·a·b", "vorzeichen-eines-produkts"},
      {"6*a*b - 2*a + 24*b - 20*a*b", "vorzeichen-eines-produkts"},
      {"6·a·b-24·b-20·a·b", "produkt-vergessen"},
      {"6·a·b-2·a-24·b", "produkt-vergessen"},
      {"6·a·b-2·a-24·b-20·a·b", ""},
      {"-2·a+6·a·b-24·b-20·a·b", ""},
      {"-14·a·b-2·a-24·b", ""},
      {"6·a·b+2·a+24·b-20·a·b", ""},
      {"Quatsch", ""},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.antwort);
    EXPECT_EQ(regelFuer(t, u(fall.antwort)), u(fall.regel));
  }
}

// ---- Geometry ----

TEST(Geometrieweg, TippsMitDenZahlenDerAufgabe) {
  Geometrieaufgabe w;
  w.art = Geometrieaufgabe::winkelhalbierende;
  // The vertex is at (300, 300). Screen y grows downward, so the second leg points up from the
  // vertex.
  w.ecken = {QPointF(300, 300), QPointF(420, 300), QPointF(300, 180)};
  erwarteTipps(tipps(w), {"Die Winkelhalbierende teilt den Winkel", "Stelle den Zirkel auf 2 cm",
                          "einen Kreis um P und einen um Q", "Markiere S und T"});
  // 0° inside the angle: from 350° the short way round to 40°.
  w.ecken = {QPointF(300, 300), QPointF(300 + 118.2, 300 + 20.8), QPointF(300 + 92, 300 - 77.1)};
  const QString html = loesungsweg(w).html.replace(QChar(0x00a0), QLatin1Char(' '));
  EXPECT_TRUE(
      html.contains(u("Gehe vom Schenkel bei 350° gegen den Uhrzeigersinn zum Schenkel bei "
                      "40°, den kurzen Weg: Das sind 50° (über 0° hinweg), die Hälfte ist "
                      "25°. Tippe 350° + 25° = 375°, also eine ganze Drehung weniger: 15°")))
      << html.toStdString();
  const Geometrieloesung l = geometrieloesung(w);
  ASSERT_EQ(l.marken.size(), 2u);
  // The direction from the first mark to the second must itself measure 15°, so the marks lie on
  // the bisector that the text names.
  const QPointF richtung = QPointF(l.marken[1] - l.marken[0]);
  EXPECT_EQ(richtungsgrad(QPointF(0, 0), richtung), 15) << "the marks lie on the bisector too";

  Geometrieaufgabe d;
  d.art = Geometrieaufgabe::drehung;
  // A is 100 pixels to the right of the centre Z, and the hint states it as 3,3 cm. The angle
  // field starts at 0°, so 90° is typed.
  d.ecken = {QPointF(400, 300), QPointF(460, 300), QPointF(400, 240)};
  d.drehpunkt = QPointF(300, 300);
  d.drehwinkel = 90;
  const Tipps t = lesbar(tipps(d));
  ASSERT_EQ(t.size(), 5);
  EXPECT_TRUE(
      t[1].contains(u("Das Winkelfeld zeigt etwa 0°. A ist 3,3 cm von Z entfernt. "
                      "Tippe 0° + 90° = 90° ins Winkelfeld")))
      << t[1].toStdString();
}

// Divisions: the sign as for products, a decimal divisor made whole, and for fractions the
// reciprocal.
TEST(Rechenweg, DivisionenTeilenMitDerProbe) {
  // -7,5 : 2,5 has different signs, so the result is negative. Moving the comma one place makes
  // the divisor whole: 75 : 25 = 3, and the check 3 · 2,5 = 7,5 confirms it, giving -3. The answer
  // 3 is named as a sign mistake.
  erwarteTipps(tipps(rechnung("-7.5", Rechenaufgabe::geteilt, "2.5")),
               {"Dividieren: Gleiche Vorzeichen ergeben Plus",
                "Minus durch Plus ergibt Minus: Das Ergebnis ist negativ.",
                "Verschiebe das Komma bei beiden Zahlen um 1 Stelle nach rechts, bis der Teiler "
                "ganz ist: 7,5 : 2,5 = 75 : 25 = 3. Probe: 3 · 2,5 = 7,5.",
                "Das Ergebnis: -7,5 : 2,5 = -3."});
  EXPECT_EQ(regelFuer(rechnung("-7.5", Rechenaufgabe::geteilt, "2.5"), u("3")),
            u("vorzeichen-falsch"));
  EXPECT_EQ(regelFuer(rechnung("-7.5", Rechenaufgabe::geteilt, "2.5"), u("-3")), u(""));
}

TEST(Bruchweg, DivisionenNehmenDenKehrwert) {
  // 3/4 : (-1/2) = 3/4 · (-2/1) = -6/4 = -1 1/2. Multiplying without the reciprocal gives -3/8,
  // named kehrwert-vergessen, and 1 1/2 without the minus is named vorzeichen-verloren.
  const Bruchaufgabe a{Bruchaufgabe::geteilt, gemischt(false, 0, 3, 4), gemischt(true, 0, 1, 2)};
  const Tipps t = lesbar(tipps(a));
  EXPECT_TRUE(t.front().startsWith(u("Durch einen Bruch teilst du, indem du mit seinem Kehrwert")));
  EXPECT_TRUE(
      t.join(QLatin1Char('\n'))
          .contains(u("Der Kehrwert von -1/2 ist -2/1. Aus 3/4 : (-1/2) wird 3/4 · (-2/1).")))
      << t.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(t.back(), u("Das Ergebnis: 3/4 : (-1/2) = -1 1/2."));
  EXPECT_EQ(regelFuer(a, felder("-", "3", "8")), u("kehrwert-vergessen"));
  EXPECT_EQ(regelFuer(a, felder("1", "1", "2")), u("vorzeichen-verloren"));
  EXPECT_EQ(regelFuer(a, felder("-1", "1", "2")), u(""));
}

// ---- The hint line ----

TEST(Tippzeile, JederDruckZeigtDenNaechstenSchrittUndZaehltIhn) {
  // The label is announced like a verdict. Before any task is set, a press shows the no-task text
  // and is not counted.
  Form fenster;
  auto* zeile = new Label(&fenster, QStringLiteral("Tippzeile"), {8, 8, 0, 13});
  Tippzeile tippzeile;
  tippzeile.einrichten(zeile, 300);
  EXPECT_TRUE(isVerdict(zeile)) << "announced like a verdict";
  Aufgabe aufgabe;
  const Tipps drei = {u("Die Regel."), u("Ein Schritt."), u("Die Antwort.")};

  tippzeile.naechsterTipp(aufgabe, drei);
  EXPECT_EQ(zeile->caption(), u("Es gibt noch keine Aufgabe."));
  EXPECT_EQ(aufgabe.tipps(), 0);

  // With a task set, each press shows the next hint as "Tipp n von 3". The solution is freed only
  // once all three hints have been shown.
  aufgabe.stellen(u("x"), u("1 + 1"));
  EXPECT_FALSE(Tippzeile::loesungFrei(aufgabe, drei));
  tippzeile.naechsterTipp(aufgabe, drei);
  EXPECT_EQ(zeile->caption(), u("Tipp 1 von 3: Die Regel."));
  tippzeile.naechsterTipp(aufgabe, drei);
  EXPECT_FALSE(Tippzeile::loesungFrei(aufgabe, drei));
  tippzeile.naechsterTipp(aufgabe, drei);
  EXPECT_EQ(zeile->caption(), u("Tipp 3 von 3: Die Antwort."));
  EXPECT_TRUE(Tippzeile::loesungFrei(aufgabe, drei)) << "every hint asked for";
  // A press beyond the last hint shows the last one again, and the count stays at 3.
  tippzeile.naechsterTipp(aufgabe, drei);
  EXPECT_EQ(zeile->caption(), u("Tipp 3 von 3: Die Antwort.")) << "the last again";
  EXPECT_EQ(aufgabe.tipps(), 3) << "counted once";

  // A check without a mistake to name keeps the hint; a word replaces it and goes with the
  // next check that has none.
  tippzeile.nachDemUrteil(std::nullopt);
  EXPECT_EQ(zeile->caption(), u("Tipp 3 von 3: Die Antwort."));
  tippzeile.nachDemUrteil(u("Das Vorzeichen."));
  EXPECT_EQ(zeile->caption(), u("Das Vorzeichen."));
  tippzeile.nachDemUrteil(std::nullopt);
  EXPECT_EQ(zeile->caption(), QString());

  // A new task starts afresh; an answer frees the solution without hints.
  aufgabe.stellen(u("x"), u("2 + 2"));
  tippzeile.leeren();
  EXPECT_EQ(aufgabe.tipps(), 0);
  EXPECT_FALSE(Tippzeile::loesungFrei(aufgabe, drei));
  aufgabe.urteilen(QString(), false);
  EXPECT_FALSE(Tippzeile::loesungFrei(aufgabe, drei)) << "a check of empty fields";
  aufgabe.antwortGegeben();
  EXPECT_TRUE(Tippzeile::loesungFrei(aufgabe, drei));
  tippzeile.naechsterTipp(aufgabe, {});
  EXPECT_EQ(zeile->caption(), u("Zu dieser Aufgabe gibt es keinen Tipp."));
}
