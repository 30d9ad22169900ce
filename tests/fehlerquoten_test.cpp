// How well each rule of a typical mistake works, measured on random tasks as the windows
// pose them: on 10,000 tasks answered right no rule may speak, and on 10,000 tasks each
// answered with a rule's mistake that rule should be the one that speaks. Prints the rates
// of every rule; a measurement, not a timed test.

#include <QStringList>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/programmzustand.h"
#include "common/rechnen.h"
#include "common/zufall.h"
#include "drills/Unit2.h"
#include "drills/Unit6.h"
#include "drills/Zahlenordnen.h"
#include "functions/Unit4.h"
#include "functions/Unit5.h"
#include "functions/Unit7.h"
#include "numberline/Unit9.h"
#include "percent/Unit8.h"
#include "platform/seams.h"
#include "shell/Unit1.h"
#include "shell/Unit3.h"
#include "terms/Unit11.h"
#include "tests/support/testlauf.h"

namespace {

// Number of tasks measured per exercise: aufgabenAus stops collecting at this count, and miss
// asserts that exactly this many arrived, so both depend on it.
constexpr int aufgaben = 10000;

// Opens the difficulty dialog from the main form, clicks the radio item at stufeIndex and confirms
// with OK. The index is a position in RadioGroup1, so the order of its items decides which setting
// each Modus means.
void stelleEin(int stufeIndex) {
  waehle(Form1->Schwierigkeitsgrad1);
  BtnBottomDlg1->RadioGroup1->item(stufeIndex)->click();
  klicke(BtnBottomDlg1->OKBtn);
}

// Every new task with another seed of the clock, so that the tasks differ.
void jedesMalAndereZufaelle() {
  // The counter lives in a shared_ptr so that the copy captured by the lambda outlives this
  // function. It starts at zero in each test that calls this, and each call to the clock advances
  // it: seeds 0, 7919, 15838, and so on, always kept below 86400000 by the modulo.
  auto zaehler = std::make_shared<int>(0);
  seams::setZufallsuhr([zaehler] { return (*zaehler)++ * 7919 % 86400000; });
}

// A way to make tasks: a setting, a menu command, then the new-task button, each time.
struct Modus {
  // Position in the difficulty radio group, passed straight to stelleEin.
  int stufe;
  // Pointer to a QAction member of TForm1, applied to Form1 with ->* so that one table of modes
  // can name different menu entries.
  QAction* TForm1::*befehl;
};

// Tasks taken round the modes in turn.
template <class Aufgabe>
std::vector<Aufgabe> aufgabenAus(const std::vector<Modus>& modi, QAbstractButton* neu,
                                 const std::function<Aufgabe()>& wert) {
  // Tasks from all modes in the order they were posed, which is also the order in which miss
  // numbers them.
  std::vector<Aufgabe> alle;
  // Ceiling of aufgaben divided by the number of modes, so the modes together reach the total.
  // With 9 modes this is (10000+8)/9 = 1112; 9·1112 = 10008, so the last mode stops after 1104
  // tasks.
  const int jeModus = (aufgaben + int(modi.size()) - 1) / int(modi.size());
  for (const Modus& m : modi) {
    stelleEin(m.stufe);
    waehle(Form1->*m.befehl);
    // The second condition caps the total at aufgaben once the earlier modes have taken their full
    // share.
    for (int i = 0; i < jeModus && int(alle.size()) < aufgaben; ++i) {
      neu->click();
      // The value is read right after the click, so it describes the task the window has just
      // posed.
      alle.push_back(wert());
    }
    // Closes the exercise window after each mode, so the next mode starts again from the
    // difficulty dialog and the menu command.
    neu->window()->close();
  }
  return alle;
}

// Per-rule counters for one exercise. trifft plus andere never exceeds anwendbar; the remainder
// are wrong answers about which no rule spoke.
struct Quote {
  int anwendbar = 0;      // tasks where the mistake changes the answer
  int trifft = 0;         // the rule itself spoke
  int andere = 0;         // another rule spoke
  int beimRichtigen = 0;  // the rule spoke about the right answer
};

// Prints one line per rule. The hit rate is trifft/anwendbar in percent, for example 850 of 1000
// gives 85.0 %. It falls back to 0.0 when no task applied, which avoids a division by zero.
void drucke(const char* uebung, const QString& regel, const Quote& q) {
  std::printf("%-12s %-38s richtig: %5d/%d   Fehler: %5d/%5d = %5.1f %%   andere Regel: %d\n",
              uebung, regel.toUtf8().constData(), q.beimRichtigen, aufgaben, q.trifft, q.anwendbar,
              q.anwendbar == 0 ? 0.0 : 100.0 * q.trifft / q.anwendbar, q.andere);
}

// Measures every rule of an exercise: its own test on the right answer of every task, and
// what the window would say about the answer with the rule's mistake.
template <class Aufgabe, class Roh, class Gelesen>
void miss(const char* uebung, const std::vector<Aufgabe>& alle,
          const std::vector<Fehlerregel<Aufgabe, Gelesen>>& regeln,
          const std::function<Gelesen(const Aufgabe&)>& richtig,
          const std::function<std::optional<Roh>(const Aufgabe&, const QString& regel, int nummer)>&
              mitFehler,
          const std::map<QString, double>& mindestens = {}) {
  // A fatal assertion, so a short task list stops the measurement instead of skewing every rate.
  ASSERT_EQ(int(alle.size()), aufgaben);
  for (const auto& r : regeln) {
    // Attaches the rule's name to every failure reported inside this loop.
    SCOPED_TRACE(r.regel.toStdString());
    Quote q;
    for (size_t i = 0; i < alle.size(); ++i) {
      const Aufgabe& a = alle[i];
      // The rule's own test applied to the correct answer counts false alarms, which must stay at
      // zero.
      if (r.erkennt(a, richtig(a))) ++q.beimRichtigen;
      // The task index goes in as nummer, so mistake builders with several variants can alternate
      // between them from task to task.
      const std::optional<Roh> falsch = mitFehler(a, r.regel, int(i));
      // An empty result means the mistake does not apply to this task or gives the right value;
      // such tasks count neither way.
      if (!falsch) continue;
      ++q.anwendbar;
      // The window's own diagnosis of the raw wrong answer. It may name any rule, or none when it
      // is empty.
      const std::optional<Fehlerbild> bild = fehlerbild(a, *falsch);
      if (bild && bild->regel == r.regel)
        ++q.trifft;
      else if (bild)
        ++q.andere;
    }
    drucke(uebung, r.regel, q);
    // Three demands per rule: no false alarms, at least one task where the mistake applies, and a
    // hit share of at least 0.9. A per-rule entry in mindestens lowers that share; with 0.85 and
    // 1000 applicable tasks, 850 hits are needed.
    EXPECT_EQ(q.beimRichtigen, 0) << "a rule never speaks about a right answer";
    EXPECT_GT(q.anwendbar, 0);
    const auto ausnahme = mindestens.find(r.regel);
    EXPECT_GE(q.trifft, (ausnahme == mindestens.end() ? 0.9 : ausnahme->second) * q.anwendbar);
  }
}

QString text(Dezimal d) {
  return komma(d);
}

// A value rounded to hundredths, half away from zero, as a pupil types it.
QString hundertstel(int64_t zaehler, int64_t nenner) {
  // The exact quotient, scaled to hundredths and divided with rounding, then given two decimal
  // places. For example, 2/3 gives 200/3, which rounds to 67 hundredths, so 0.67.
  return komma(gekuerzt({teileGerundet(zaehler * 100, nenner), 2}));
}

}  // namespace

TEST_F(Lauf, FehlerquotenDesRechnens) {
  jedesMalAndereZufaelle();
  std::vector<Modus> modi;
  // 3 levels times 3 operations make 9 modes, which at 1112 tasks each fill the 10000.
  for (const int stufe : {0, 1, 2})
    for (QAction* TForm1::*befehl :
         {&TForm1::AddierenundSubtrahieren1, &TForm1::Multiplizieren1, &TForm1::Division1})
      modi.push_back({stufe, befehl});
  const std::vector<Rechenaufgabe> alle = aufgabenAus<Rechenaufgabe>(
      modi, BtnBottomDlg->Button1, [] { return BtnBottomDlg->aufgabenwert(); });
  miss<Rechenaufgabe, QString, Dezimal>(
      "Rechnen", alle, rechenfehler(), [](const Rechenaufgabe& a) { return ergebnis(a); },
      [](const Rechenaufgabe& a, const QString& regel, int) -> std::optional<QString> {
        const Dezimal richtig = ergebnis(a);
        // Subtraction is treated as adding the opposite, so va and vb are the signs of the two
        // numbers actually combined. For example, 5 - (-3) is handled with b = 3.
        const Dezimal b = a.zeichen == Rechenaufgabe::minus ? gegenzahl(a.b) : a.b;
        // The sign as -1, 0 or 1. A zero operand makes the product va·vb zero, so neither rule
        // about absolute values applies to it.
        const int va = (a.a.einheiten > 0) - (a.a.einheiten < 0);
        const int vb = (b.einheiten > 0) - (b.einheiten < 0);
        const bool summeOderDifferenz =
            a.zeichen == Rechenaufgabe::plus || a.zeichen == Rechenaufgabe::minus;
        std::optional<Dezimal> falsch;
        // Opposite signs: the pupil adds the absolute values and keeps the sign of the true
        // result. For example, -5 + 3 = -2 is answered -8.
        if (regel == QStringLiteral("betraege-addiert") && summeOderDifferenz && va * vb == -1) {
          const Dezimal s = summe(betrag(a.a), betrag(b));
          falsch = richtig.negativ() ? gegenzahl(s) : s;
        } else if (regel == QStringLiteral("betraege-subtrahiert") && summeOderDifferenz &&
                   va * vb == 1) {
          // Same signs: the pupil subtracts the absolute values and takes the sign of the first
          // number. For example, -5 + (-3) = -8 is answered -2.
          const Dezimal d = betrag(differenz(betrag(a.a), betrag(b)));
          falsch = va < 0 ? gegenzahl(d) : d;
        } else if (regel == QStringLiteral("vorzeichen-falsch")) {
          falsch = gegenzahl(richtig);
        } else if (regel == QStringLiteral("minus-minus") && a.zeichen == Rechenaufgabe::minus &&
                   a.b.negativ()) {
          // The pupil subtracts the absolute value of the negative subtrahend, so 5 - (-3) is
          // answered 2 instead of 8.
          falsch = differenz(a.a, betrag(a.b));
        } else if (regel == QStringLiteral("komma-falsch") && a.zeichen == Rechenaufgabe::mal &&
                   a.a.stellen + a.b.stellen > 0) {
          // One place too many.
          falsch = Dezimal{richtig.einheiten, richtig.stellen + 1};
        } else if (regel == QStringLiteral("stellen-zu-wenig") && a.zeichen == Rechenaufgabe::mal) {
          // Only the places of the factor with more of them.
          const int k = a.a.stellen + a.b.stellen - std::max(a.a.stellen, a.b.stellen);
          // Multiplying by 10^k removes the places of the factor with fewer of them. For 0.25 ·
          // 0.3 = 0.075, k = 1, so the answer is 0.75.
          if (k > 0) falsch = produkt(richtig, Dezimal{zehnHoch(k), 0});
        }
        // Mistakes that land on the right value are dropped, for example a flipped sign on a
        // result of 0.
        if (!falsch || gleich(*falsch, richtig)) return std::nullopt;
        return text(*falsch);
      },
      // -5 - (-3) answered -8 is the absolute values added or minus minus missed; the rule
      // of minus minus speaks there, and its word (-5 - (-3) becomes -5 + 3, then subtract
      // the absolute values) covers both. So, too, for 5 - (-3) answered 2.
      {{QStringLiteral("betraege-addiert"), 0.85}, {QStringLiteral("betraege-subtrahiert"), 0.8}});
}

TEST_F(Lauf, FehlerquotenDerBrueche) {
  jedesMalAndereZufaelle();
  std::vector<Modus> modi;
  // 2 levels times 3 operations make 6 modes of 1667 tasks; the last mode gets 1665.
  for (const int stufe : {3, 4})
    for (QAction* TForm1::*befehl :
         {&TForm1::AddierenundSubtrahieren1, &TForm1::Multiplizieren1, &TForm1::Division1})
      modi.push_back({stufe, befehl});
  const std::vector<Bruchaufgabe> alle = aufgabenAus<Bruchaufgabe>(
      modi, BtnBottomDlg4->Button1, [] { return BtnBottomDlg4->aufgabenwert(); });
  // Splits a fraction into the three fields a pupil fills in: the sign, the numerator without its
  // sign, and the denominator.
  auto felder = [](Bruch b) {
    return Bruchantwort{b.z < 0 ? QStringLiteral("-") : QString(), QString::number(std::abs(b.z)),
                        QString::number(b.n)};
  };
  miss<Bruchaufgabe, Bruchantwort, Bruch>(
      "Brüche", alle, bruchfehler(), [](const Bruchaufgabe& a) { return ergebnis(a); },
      [&felder](const Bruchaufgabe& a, const QString& regel, int) -> std::optional<Bruchantwort> {
        // alsBruch turns a mixed number into an improper fraction, so the mistakes below can work
        // on plain numerator and denominator.
        const Bruch p = alsBruch(a.x), q = alsBruch(a.y), richtig = ergebnis(a);
        std::optional<Bruch> falsch;
        if (regel == QStringLiteral("zaehler-und-nenner-addiert") &&
            (a.zeichen == Bruchaufgabe::plus || a.zeichen == Bruchaufgabe::minus))
          falsch = kuerzen({a.zeichen == Bruchaufgabe::plus ? p.z + q.z : p.z - q.z, p.n + q.n});
        else if (regel == QStringLiteral("vorzeichen-verloren"))
          falsch = Bruch{-richtig.z, richtig.n};
        else if (regel == QStringLiteral("minus-nur-vor-den-ganzen")) {
          auto mitFehler = [](const Gemischt& g) {
            // The minus is applied only to the whole part: -2 1/3 is read as -2 + 1/3 = (-6+1)/3 =
            // -5/3 instead of -7/3.
            return g.negativ && g.ganz != 0 ? Bruch{-g.ganz * g.nenner + g.zaehler, g.nenner}
                                            : alsBruch(g);
          };
          // Only a negative mixed number with a nonzero whole part is changed by this reading; for
          // any other task the rule does not apply.
          if ((a.x.negativ && a.x.ganz != 0) || (a.y.negativ && a.y.ganz != 0)) {
            const Bruch x = mitFehler(a.x), y = mitFehler(a.y);
            // The misread operands are combined by the task's own operation; division multiplies
            // by the reciprocal of y.
            falsch =
                kuerzen(a.zeichen == Bruchaufgabe::plus    ? Bruch{x.z * y.n + y.z * x.n, x.n * y.n}
                        : a.zeichen == Bruchaufgabe::minus ? Bruch{x.z * y.n - y.z * x.n, x.n * y.n}
                        : a.zeichen == Bruchaufgabe::mal   ? Bruch{x.z * y.z, x.n * y.n}
                                                           : Bruch{x.z * y.n, x.n * y.z});
          }
        } else if (regel == QStringLiteral("kehrwert-vergessen") &&
                   a.zeichen == Bruchaufgabe::geteilt) {
          // Division carried out as multiplication: 1/2 : 1/3 is answered 1/6 instead of 3/2.
          falsch = kuerzen({p.z * q.z, p.n * q.n});
        } else if (regel == QStringLiteral("ganze-und-brueche-einzeln") &&
                   a.zeichen == Bruchaufgabe::mal && (a.x.ganz != 0 || a.y.ganz != 0)) {
          // Wholes times wholes plus fraction parts times fraction parts. For 1 1/2 · 2 1/3 this
          // gives 2 + 1/6 = 13/6 instead of 21/6 = 7/2.
          const Bruch teil{
              a.x.ganz * a.y.ganz * a.x.nenner * a.y.nenner + a.x.zaehler * a.y.zaehler,
              a.x.nenner * a.y.nenner};
          // The sign is taken from the two operands, since teil works on magnitudes only.
          falsch = kuerzen({a.x.negativ != a.y.negativ ? -teil.z : teil.z, teil.n});
        }
        // A cross-multiplication test, so an unreduced wrong fraction equal in value to the right
        // one is also dropped.
        if (!falsch || falsch->z * richtig.n == richtig.z * falsch->n) return std::nullopt;
        return felder(*falsch);
      });
}

TEST_F(Lauf, FehlerquotenDesOrdnens) {
  jedesMalAndereZufaelle();
  // Three modes of 3334 tasks each; the last mode gets 3332.
  const std::vector<Ordnungsaufgabe> alle = aufgabenAus<Ordnungsaufgabe>(
      {{0, &TForm1::Ordnen1}, {1, &TForm1::Ordnen1}, {2, &TForm1::Ordnen1}}, Zahlenordnen->Button1,
      [] { return Zahlenordnen->aufgabenwert(); });
  // Ascending order of the units is the right answer; all numbers of a task share the same number
  // of decimal places.
  auto geordnet = [](const Ordnungsaufgabe& a) {
    std::vector<int64_t> g = a.einheiten;
    std::sort(g.begin(), g.end());
    return g;
  };
  miss<Ordnungsaufgabe, QStringList, std::vector<int64_t>>(
      "Ordnen", alle, ordnungsfehler(), geordnet,
      [&geordnet](const Ordnungsaufgabe& a, const QString& regel,
                  int) -> std::optional<QStringList> {
        std::vector<int64_t> f = a.einheiten;
        if (regel == QStringLiteral("negative-nach-betrag"))
          std::sort(f.begin(), f.end(), [](int64_t l, int64_t r) {
            // A negative always comes before a positive.
            if ((l < 0) != (r < 0)) return l < 0;
            // Within the same sign, negatives go by absolute value, so -1 comes before -2, and
            // positives go ascending.
            return l < 0 ? -l < -r : l < r;
          });
        else if (regel == QStringLiteral("alle-nach-betrag"))
          std::sort(f.begin(), f.end(), [](int64_t l, int64_t r) {
            // Ordered by absolute value, with ties put negative first: {3, -1, -3} becomes -1, -3,
            // 3.
            return std::abs(l) < std::abs(r) || (std::abs(l) == std::abs(r) && l < r);
          });
        else if (regel == QStringLiteral("umgekehrt"))
          std::sort(f.begin(), f.end(), std::greater<>());
        // If the wrong order equals the right one, as with all positive numbers, the task does not
        // count for this rule.
        if (f == geordnet(a)) return std::nullopt;
        QStringList felder;
        // Each unit value is written as a decimal with the task's own count of places, one field
        // per number.
        for (const int64_t e : f) felder << komma(Dezimal{e, a.stellen});
        return felder;
      },
      // Where all numbers by their magnitude come in the order of the negatives by their
      // magnitude (-1 < -2 < 5 < 7), the rule of the negatives speaks, which is true either
      // way.
      {{QStringLiteral("alle-nach-betrag"), 0.75}});
}

TEST_F(Lauf, FehlerquotenAmZahlenstrahl) {
  jedesMalAndereZufaelle();
  // Four modes of 2500 tasks each.
  const std::vector<Zahlenstrahlaufgabe> alle =
      aufgabenAus<Zahlenstrahlaufgabe>({{0, &TForm1::Zahlenstrahl1},
                                        {1, &TForm1::Zahlenstrahl1},
                                        {0, &TForm1::AddierenamZahlenstrahl1},
                                        {1, &TForm1::AddierenamZahlenstrahl1}},
                                       Form9->button3, [] { return Form9->aufgabenwert(); });
  // Turns a value into the rounded column that TForm9::spalte gives, the form in which answers are
  // compared.
  auto spalte = [](double zahl) { return int(runden(TForm9::spalte(zahl))); };
  miss<Zahlenstrahlaufgabe, Zahlenstrahlantwort, Zahlenstrahlantwort>(
      "Zahlenstrahl", alle, zahlenstrahlfehler(),
      [](const Zahlenstrahlaufgabe& a) {
        const Zahlenstrahlloesung l = zahlenstrahlloesung(a);
        // A placing task is answered by the target alone; an adding task is answered by its start
        // and end columns.
        return a.platzieren ? Zahlenstrahlantwort{0, l.ziel} : Zahlenstrahlantwort{l.von, l.bis};
      },
      [&spalte](const Zahlenstrahlaufgabe& a, const QString& regel,
                int) -> std::optional<Zahlenstrahlantwort> {
        if (regel == QStringLiteral("falsche-richtung") && !a.platzieren && a.zahl2 != 0) {
          const double ergebnis = a.subtraktion ? a.zahl1 - a.zahl2 : a.zahl1 + a.zahl2;
          // The move goes the other way from the start: 3 + 4 ends at 7, and mirrored about 3 it
          // ends at -1. A zahl2 of 0 is excluded because its mirror equals the right end.
          const double gespiegelt = 2 * a.zahl1 - ergebnis;
          // Mirrored ends outside -10 to 10 are not posed.
          if (gespiegelt < -10 || gespiegelt > 10) return std::nullopt;
          return Zahlenstrahlantwort{spalte(a.zahl1), spalte(gespiegelt)};
        }
        if (regel == QStringLiteral("vorzeichen-uebersehen") && a.platzieren && a.zahl1 != 0)
          return Zahlenstrahlantwort{0, spalte(-a.zahl1)};
        return std::nullopt;
      });
}

TEST_F(Lauf, FehlerquotenDerProzentrechnung) {
  jedesMalAndereZufaelle();
  const std::vector<Prozentaufgabe> alle =
      aufgabenAus<Prozentaufgabe>({{0, &TForm1::Berechnen1}}, BtnBottomDlg6->Button1,
                                  [] { return BtnBottomDlg6->aufgabenwert(); });
  miss<Prozentaufgabe, QString, Prozentantwort>(
      "Prozent", alle, prozentfehler(),
      [](const Prozentaufgabe& a) {
        // The right answer in hundredths with two places; the same task-taking hundertstel also
        // gives richtig below.
        return Prozentantwort{*hundertstel(a), 2};
      },
      [](const Prozentaufgabe& a, const QString& regel, int nummer) -> std::optional<QString> {
        const int64_t richtig = *hundertstel(a);
        // The two given numbers, in the order the formula takes them, and the exact quotient.
        const int64_t x = a.art == Prozentaufgabe::prozentwert ? *a.g : *a.w;
        const int64_t y = a.art == Prozentaufgabe::prozentsatz ? *a.g : *a.p;
        // Prozentwert is g·p/100; the others are w·100 over g (Prozentsatz) or over p (Grundwert).
        // For example, w = 30 and g = 120 give 3000/120 = 25.
        const int64_t z = a.art == Prozentaufgabe::prozentwert ? x * y : x * 100;
        const int64_t n = a.art == Prozentaufgabe::prozentwert ? 100 : y;
        std::optional<QString> falsch;
        if (regel == QStringLiteral("andere-formel")) {
          // One of the two other ways of combining the two numbers, in turn.
          const std::vector<std::pair<int64_t, int64_t>> andere =
              a.art == Prozentaufgabe::prozentwert
                  ? std::vector<std::pair<int64_t, int64_t>>{{x * 100, y}, {y * 100, x}}
                  : std::vector<std::pair<int64_t, int64_t>>{{x * y, 100}, {y * 100, x}};
          // Even task numbers take the first wrong formula and odd ones the second.
          const auto [az, an] = andere[size_t(nummer % 2)];
          // Only kept where the wrong formula rounds to a different value than the right one.
          if (teileGerundet(az * 100, an) != richtig) falsch = hundertstel(az, an);
        } else if (regel == QStringLiteral("nicht-gerundet") && (z * 100) % n != 0) {
          // Truncated to three places instead of rounded to two: 100/3 becomes 33333 thousandths,
          // so 33.333.
          falsch = komma(gekuerzt({z * 1000 / n, 3}));
        } else if (regel == QStringLiteral("abgerundet") && z * 100 / n != richtig) {
          // Truncated to hundredths: 2/3 gives 66 where rounding gives 67. This only applies where
          // the two differ.
          falsch = komma(gekuerzt({z * 100 / n, 2}));
        } else if (regel == QStringLiteral("faktor-100")) {
          // Prozentwert without the division by 100 (g·p); for the other kinds the result is
          // divided by 100 once more.
          falsch = a.art == Prozentaufgabe::prozentwert ? komma(Dezimal{x * y, 0})
                                                        : hundertstel(z, n * 100);
        }
        // Drops a wrong text that parses to the right value.
        if (falsch && Dezimal::aus(*falsch) && gleich(*Dezimal::aus(*falsch), {richtig, 2}))
          return std::nullopt;
        return falsch;
      });
}

TEST_F(Lauf, FehlerquotenDesDreisatzes) {
  jedesMalAndereZufaelle();
  // Two modes of 5000 tasks each.
  const std::vector<Dreisatzaufgabe> alle = aufgabenAus<Dreisatzaufgabe>(
      {{0, &TForm1::Dreisatz2}, {0, &TForm1::Dreisatz1}}, BtnBottomDlg5->Button1,
      [] { return BtnBottomDlg5->aufgabenwert(); });
  miss<Dreisatzaufgabe, Dreisatzantwort, Dreisatzantwort>(
      "Dreisatz", alle, dreisatzfehler(),
      [](const Dreisatzaufgabe& a) {
        const QString v = QString::number(vorschriftwert(a));
        // The four answer fields are 1, the value per unit, the sought value, and the value per
        // unit once more.
        return Dreisatzantwort{QStringLiteral("1"), v, QString::number(gesuchtwert(a)), v};
      },
      [](const Dreisatzaufgabe& a, const QString& regel, int) -> std::optional<Dreisatzantwort> {
        if (regel == QStringLiteral("proportional-statt-antiproportional") && a.anti)
          return Dreisatzantwort{QStringLiteral("1"), hundertstel(a.y1, a.x1),
                                 hundertstel(a.y1 * a.x3, a.x1), hundertstel(a.y1, a.x1)};
        if (regel == QStringLiteral("antiproportional-statt-proportional") && !a.anti)
          return Dreisatzantwort{QStringLiteral("1"), QString::number(a.x1 * a.y1),
                                 hundertstel(a.x1 * a.y1, a.x3), QString::number(a.x1 * a.y1)};
        return std::nullopt;
      });
}

TEST_F(Lauf, FehlerquotenDerWertetabellen) {
  jedesMalAndereZufaelle();
  const std::vector<Wertetabelle> alle = aufgabenAus<Wertetabelle>(
      {{0, &TForm1::Wertetabellen1},
       {0, &TForm1::Testen1},
       {0, &TForm1::Wertetabellen2},
       {0, &TForm1::Testen2}},
      BtnBottomDlg2->Button2, [] { return BtnBottomDlg2->aufgabenwert(); });
  auto richtig = [](const Wertetabelle& t) {
    Tabellenantwort r;
    // The third row comes from spaltenwerte. The y row is only filled outside the test modes, as
    // x·v when proportional and v/x otherwise.
    const std::array<int64_t, 5> werte = spaltenwerte(t);
    for (size_t i = 0; i < 5; ++i) {
      r.dritte[i] = QString::number(werte[i]);
      if (!t.testen) {
        const int64_t v = faktorwert(t);
        r.y[i] = QString::number(t.proportional ? t.x[i] * v : v / t.x[i]);
      }
    }
    return r;
  };
  miss<Wertetabelle, Tabellenantwort, Tabellenantwort>(
      "Wertetabelle", alle, tabellenfehler(), richtig,
      [](const Wertetabelle& t, const QString&, int) -> std::optional<Tabellenantwort> {
        Tabellenantwort f;
        if (t.testen) {
          for (size_t i = 0; i < 5; ++i)
            f.dritte[i] = QString::number(t.proportional ? t.x[i] * t.y[i]
                                                         : runden(double(t.y[i]) / double(t.x[i])));
        } else {
          // The other number from the given pair, and the y values by the other rule.
          const int64_t xs = t.x[size_t(t.spalte - 1)];
          for (size_t i = 0; i < 5; ++i) {
            f.dritte[i] =
                t.proportional ? hundertstel(xs * t.vorgabe, 1) : hundertstel(t.vorgabe, xs);
            // The y values follow the opposite relation to the given pair: constant product when
            // the table is proportional, constant quotient otherwise.
            f.y[i] = t.proportional ? hundertstel(xs * t.vorgabe, t.x[i])
                                    : hundertstel(t.vorgabe * t.x[i], xs);
          }
        }
        return f;
      });
}

TEST_F(Lauf, FehlerquotenImKoordinatensystem) {
  jedesMalAndereZufaelle();
  const std::vector<Koordinatenaufgabe> alle =
      aufgabenAus<Koordinatenaufgabe>({{0, &TForm1::Graphen1},
                                       {1, &TForm1::Graphen1},
                                       {0, &TForm1::Koordinatensystem1},
                                       {1, &TForm1::Koordinatensystem1}},
                                      Funktion->button3, [] { return Funktion->aufgabenwert(); });
  // The first point of the solution, in tenths.
  auto punkt = [](const Koordinatenaufgabe& a) { return koordinatenloesung(a).zehntel.front(); };
  miss<Koordinatenaufgabe, QPoint, QPoint>(
      "Koordinaten", alle, punktfehler(), punkt,
      [&punkt](const Koordinatenaufgabe& a, const QString& regel, int) -> std::optional<QPoint> {
        const QPoint p = punkt(a);
        if (regel == QStringLiteral("x-und-y-vertauscht")) {
          // A swap is only posed when the coordinates differ by 3 tenths or more; (12, 11) is
          // skipped.
          if (std::abs(p.x() - p.y()) < 3) return std::nullopt;
          return QPoint(p.y(), p.x());
        }
        if (regel == QStringLiteral("vorzeichen-uebersehen") && a.versatz != 0) {
          // The sign of x is flipped, or the sign of y when x is 0. A change of less than 3 tenths
          // in total, such as x = 1 becoming -1, is skipped.
          const QPoint f = p.x() != 0 ? QPoint(-p.x(), p.y()) : QPoint(p.x(), -p.y());
          if (std::abs(f.x() - p.x()) + std::abs(f.y() - p.y()) < 3) return std::nullopt;
          return f;
        }
        return std::nullopt;
      });
}

TEST_F(Lauf, FehlerquotenDerTerme) {
  jedesMalAndereZufaelle();
  const std::vector<Termaufgabe> alle = aufgabenAus<Termaufgabe>(
      {{0, &TForm1::Termberechnung1}}, Form11->button3, [] { return Form11->aufgabenwert(); });
  // Joins the four products with their letter parts, leaving out the product at position ohne (-1
  // keeps all four), and passes the sum to TForm11::vorzeichen.
  auto ergebnis = [](const std::array<QString, 4>& r, int ohne) {
    const std::array<QString, 4> buchstaben = {QStringLiteral("·a·b"), QStringLiteral("·a"),
                                               QStringLiteral("·b"), QStringLiteral("·a·b")};
    QStringList teile;
    for (int i = 0; i < 4; ++i)
      if (i != ohne) teile << r[size_t(i)] + buchstaben[size_t(i)];
    return TForm11::vorzeichen(teile.join(QLatin1Char('+')));
  };
  miss<Termaufgabe, QString, std::vector<Summand>>(
      "Terme", alle, termfehler(), [](const Termaufgabe& t) { return *summanden(t.endergebnis); },
      [&ergebnis](const Termaufgabe& t, const QString& regel,
                  int nummer) -> std::optional<QString> {
        std::array<QString, 4> r = t.produkte;
        if (regel == QStringLiteral("vorzeichen-eines-produkts")) {
          // The sign of the second product, k0 · s1.
          if (r[1] == QStringLiteral("0")) return std::nullopt;
          // Toggles a leading minus on the second product.
          r[1] = r[1].startsWith(QLatin1Char('-')) ? r[1].mid(1) : QLatin1Char('-') + r[1];
          return ergebnis(r, -1);
        }
        // The task number cycles through the four products, so each one is left out in turn.
        if (regel == QStringLiteral("produkt-vergessen")) return ergebnis(r, nummer % 4);
        return std::nullopt;
      });
}
