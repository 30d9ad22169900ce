/*
 * Builds the hints, the worked solution and the mistake diagnosis for a rule-of-three task held in
 * a Dreisatzaufgabe. vorschriftwert and gesuchtwert compute the factor and the sought value. The
 * sentence helpers zeile2, zeile3 and vorschriftsatz turn them into text that tipps lists and that
 * loesungsweg reuses in its HTML steps, its table and its eingaben. The mistake part compares the
 * pupil's fields with the values the opposite kind of function would give, and fehlerbild hands
 * the two resulting rules to erkenneFehler.
 */
#include "functions/dreisatzweg.h"

#include <numeric>

#include "common/dezimal.h"

using weg::fest;
using weg::mal;

namespace {

// The no-break spaces keep a pair such as 4 ≙ 12 from being split at the sign when the text wraps.
const QString entspricht = QStringLiteral("\u00a0≙\u00a0");
const QString durch = QStringLiteral(":");

QString n(int64_t zahl) {
  return QString::number(zahl);
}

QString paar(int64_t x, int64_t y) {
  return n(x) + entspricht + n(y);
}

// Writes one worked operation: mit(12, durch, 4, 3) gives "12 : 4 = 3". The result c is passed in,
// not computed, so the caller must supply the matching value.
QString mit(int64_t a, const QString& op, int64_t b, int64_t c) {
  return n(a) + QStringLiteral(" ") + op + QStringLiteral(" ") + n(b) + QStringLiteral(" = ") +
         n(c);
}

// Example: x1 = 6 and x3 = 4 give 2. When x1 is 0 or less the result is 1, so loesungsweg shows
// only the way over 1.
int64_t ggt(const Dreisatzaufgabe& a) {
  return a.x1 <= 0 ? 1 : std::gcd(a.x1, a.x3);
}

QString regel(const Dreisatzaufgabe& a) {
  return a.anti ? QStringLiteral(
                      "Antiproportional: Je mehr x, desto weniger y; das Produkt x · y bleibt "
                      "gleich. Teilst du links, nimmst du rechts mal, und umgekehrt. Schließe "
                      "über die 1.")
                : QStringLiteral(
                      "Proportional: Je mehr x, desto mehr y; der Quotient y : x bleibt gleich. "
                      "Was du links rechnest, rechnest du rechts genauso. Schließe über die 1.");
}

// Proportional: the right side is divided as well, so 4 ≙ 12 gives 12 : 4 = 3. Antiproportional:
// the right side is multiplied, so 4 ≙ 6 gives 6 · 4 = 24. In both cases the value shown is
// vorschriftwert.
QString zeile2(const Dreisatzaufgabe& a) {
  const int64_t f = vorschriftwert(a);
  if (!a.anti)
    return QStringLiteral("Zeile 2, der Schritt auf 1: Teile beide Seiten durch ") + n(a.x1) +
           QStringLiteral(". Links ") + mit(a.x1, durch, a.x1, 1) + QStringLiteral(", rechts ") +
           mit(a.y1, durch, a.x1, f) + QStringLiteral(". Also ") + paar(1, f) + QStringLiteral(".");
  return QStringLiteral("Zeile 2, der Schritt auf 1: Links teilst du durch ") + n(a.x1) +
         QStringLiteral(", rechts nimmst du mal ") + n(a.x1) + QStringLiteral(". Links ") +
         mit(a.x1, durch, a.x1, 1) + QStringLiteral(", rechts ") + mit(a.y1, mal, a.x1, f) +
         QStringLiteral(". Also ") + paar(1, f) + QStringLiteral(".");
}

// Proportional: 3 · 5 = 15. Antiproportional: 24 : 3 = 8. The right side is gesuchtwert, the same
// value loesungsweg puts into eingaben.
QString zeile3(const Dreisatzaufgabe& a) {
  const int64_t f = vorschriftwert(a), y = gesuchtwert(a);
  if (!a.anti)
    return QStringLiteral("Zeile 3, der Schluss: Nimm beide Seiten mal ") + n(a.x3) +
           QStringLiteral(". Links ") + mit(1, mal, a.x3, a.x3) + QStringLiteral(", rechts ") +
           mit(f, mal, a.x3, y) + QStringLiteral(". Also ") + paar(a.x3, y) + QStringLiteral(".");
  return QStringLiteral("Zeile 3, der Schluss: Links nimmst du mal ") + n(a.x3) +
         QStringLiteral(", rechts teilst du durch ") + n(a.x3) + QStringLiteral(". Links ") +
         mit(1, mal, a.x3, a.x3) + QStringLiteral(", rechts ") + mit(f, durch, a.x3, y) +
         QStringLiteral(". Also ") + paar(a.x3, y) + QStringLiteral(".");
}

QString vorschriftsatz(const Dreisatzaufgabe& a) {
  const int64_t f = vorschriftwert(a);
  if (!a.anti)
    return QStringLiteral("Die Funktionsvorschrift: Zu 1 gehört ") + n(f) +
           QStringLiteral(", also wird jeder x-Wert mal ") + n(f) +
           QStringLiteral(" genommen: x --> ") + n(f) + fest + mal + fest +
           QStringLiteral("x. Der Faktor ist q = ") + mit(a.y1, durch, a.x1, f) +
           QStringLiteral(".");
  return QStringLiteral("Die Funktionsvorschrift: Das Produkt x ") + mal +
         QStringLiteral(" y ist immer p = ") + mit(a.x1, mal, a.y1, f) +
         QStringLiteral(". Also x --> ") + n(f) + QStringLiteral("/x. Tippe ") + n(f) +
         QStringLiteral(" über den Bruchstrich.");
}

}  // namespace

// Integer arithmetic: y1 / x1 truncates, so x1 = 4, y1 = 10 gives 2. The guard on x1 returns 0 and
// also keeps the division away from zero.
int64_t vorschriftwert(const Dreisatzaufgabe& a) {
  if (a.x1 <= 0) return 0;
  return a.anti ? a.x1 * a.y1 : a.y1 / a.x1;
}

// Antiproportional p / x3 truncates; for example 24 / 3 = 8. Proportional q · x3 needs no
// rounding.
int64_t gesuchtwert(const Dreisatzaufgabe& a) {
  if (a.x3 == 0) return 0;
  return a.anti ? vorschriftwert(a) / a.x3 : vorschriftwert(a) * a.x3;
}

Tipps tipps(const Dreisatzaufgabe& a) {
  if (!a.gestellt || a.x1 <= 0) return {};
  return {regel(a), zeile2(a), zeile3(a), vorschriftsatz(a)};
}

Loesungsweg loesungsweg(const Dreisatzaufgabe& a) {
  Loesungsweg w;
  // Without a task the page only points to the "Neu" button, and eingaben stays empty.
  if (!a.gestellt || a.x1 <= 0) {
    w.html = weg::ohneAufgabe(QStringLiteral("Neu"));
    return w;
  }
  const int64_t x1 = a.x1, y1 = a.y1, x3 = a.x3, g = ggt(a);
  const int64_t faktor = vorschriftwert(a), gesucht = gesuchtwert(a);
  QStringList liste;
  liste << QStringLiteral("Zeile 1 ist das gegebene Paar: ") + paar(x1, y1) + QStringLiteral(".")
        << zeile2(a) << zeile3(a) << vorschriftsatz(a);
  // The table's last column names the operation on each side; in antiproportional tasks the two
  // sides get opposite operations.
  const QString zeile2Rechts = a.anti ? QStringLiteral("links : ") + n(x1) +
                                            QStringLiteral(", rechts ") + mal +
                                            QStringLiteral(" ") + n(x1)
                                      : QStringLiteral("beide Seiten : ") + n(x1);
  const QString zeile3Rechts =
      a.anti ? QStringLiteral("links ") + mal + QStringLiteral(" ") + n(x3) +
                   QStringLiteral(", rechts : ") + n(x3)
             : QStringLiteral("beide Seiten ") + mal + QStringLiteral(" ") + n(x3);
  auto tabellenzeile = [&](int64_t x, int64_t y, const QString& wie) {
    return QStringLiteral("<tr><td>") + n(x) + QStringLiteral("</td><td>≙</td><td>") + n(y) +
           QStringLiteral("</td><td>") + wie + QStringLiteral("</td></tr>");
  };
  const QString tabelle =
      QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">") +
      tabellenzeile(x1, y1, QStringLiteral("gegeben")) + tabellenzeile(1, faktor, zeile2Rechts) +
      tabellenzeile(x3, gesucht, zeile3Rechts) + QStringLiteral("</table>");

  // The other way the check accepts: through the greatest common divisor of x1 and x3.
  QString ggtWeg;
  if (g > 1) {
    // Antiproportional 6 ≙ 4 with x3 = 3: g = 3, so the right side is 2 · 4 = 8. The proportional
    // branch truncates, as vorschriftwert does.
    const int64_t rechts = a.anti ? (x1 / g) * y1 : y1 / (x1 / g);
    const QString zweite =
        x1 / g == 1
            ? QStringLiteral("Zeile 2 ist dann dasselbe Paar wie Zeile 1: ") + paar(g, rechts)
        : a.anti ? QStringLiteral("In Zeile 2 teilst du links durch ") + n(x1 / g) +
                       QStringLiteral(" und nimmst rechts mal ") + n(x1 / g) +
                       QStringLiteral(": ") + paar(g, rechts)
                 : QStringLiteral("In Zeile 2 teilst du beide Seiten durch ") + n(x1 / g) +
                       QStringLiteral(": ") + paar(g, rechts);
    const QString dritte =
        x3 / g == 1 ? QStringLiteral("Das ist schon die gesuchte Zeile 3: ") + paar(x3, gesucht)
        : a.anti    ? QStringLiteral("In Zeile 3 nimmst du links mal ") + n(x3 / g) +
                       QStringLiteral(" und teilst rechts durch ") + n(x3 / g) +
                       QStringLiteral(": ") + paar(x3, gesucht)
                 : QStringLiteral("In Zeile 3 nimmst du beide Seiten mal ") + n(x3 / g) +
                       QStringLiteral(": ") + paar(x3, gesucht);
    ggtWeg = QStringLiteral(
                 "<p>Auch richtig ist der Weg über den größten gemeinsamen Teiler von %1 und "
                 "%2. Der ggT ist %3. ")
                 .arg(x1)
                 .arg(x3)
                 .arg(g) +
             zweite + QStringLiteral(". ") + dritte +
             QStringLiteral(
                 ". Andere Zahlen links in Zeile 2 zählt das Programm als falsch, auch wenn "
                 "das Paar stimmt.</p>");
  } else {
    ggtWeg = QStringLiteral(
                 "<p>Der größte gemeinsame Teiler von %1 und %2 ist 1. Hier gibt es nur den Weg "
                 "über 1.</p>")
                 .arg(x1)
                 .arg(x3);
  }

  w.eingaben = {QStringLiteral("1"), n(faktor), n(gesucht), n(faktor)};
  w.html =
      weg::kopf(paar(x1, y1) + QStringLiteral(" und ") + n(x3) + entspricht + QStringLiteral("?")) +
      QStringLiteral("<p>") + regel(a) + QStringLiteral("</p>") + weg::schritte(liste) + tabelle +
      weg::tippeEin(QStringLiteral("Zeile 2 „1“ und „") + n(faktor) +
                    QStringLiteral("“, Zeile 3 rechts „") + n(gesucht) +
                    QStringLiteral("“, in die Funktionsvorschrift „") + n(faktor) +
                    QStringLiteral("“")) +
      ggtWeg;
  return w;
}

// ---- Typical mistakes ----

namespace {

using Regel = Fehlerregel<Dreisatzaufgabe, Dreisatzantwort>;

// A field's number, exactly, with a comma or a point.
std::optional<Dezimal> zahl(const QString& text) {
  return Dezimal::aus(text);
}

// The field holds z : n, exactly or rounded to hundredths.
bool ist(const QString& text, int64_t z, int64_t nenner) {
  const std::optional<Dezimal> d = zahl(text);
  if (!d || nenner == 0) return false;
  // Exact test first: d · nenner = z. For example, 4,5 counts as 18 : 4.
  if (gleich(produkt(*d, Dezimal{nenner, 0}), Dezimal{z, 0})) return true;
  // Rounds z : nenner half away from zero to hundredths. For example, 10 : 3 gives h = 1001 / 3 =
  // 333, so 3,33 counts. Every caller here passes a positive nenner.
  const int64_t h = (z * 100 + (z >= 0 ? nenner / 2 : -nenner / 2)) / nenner;
  return gekuerzt(*d).stellen <= 2 && gleich(*d, Dezimal{h, 2});
}

// The lines worked out the other way, proportional in an antiproportional task or the other
// way round; every line that shows it must be wrong, and at least one must show it.
bool andererWeg(const Dreisatzaufgabe& a, const Dreisatzantwort& antwort) {
  // Every wrong way divides by x1 or x3, so nothing is judged unless both are positive.
  if (!a.gestellt || a.x1 <= 0 || a.x3 <= 0) return false;
  int gesehen = 0;
  // Line 3, the sought value: y1 · x3 : x1 against x1 · y1 : x3.
  const int64_t z3 = a.anti ? a.y1 * a.x3 : a.x1 * a.y1;
  const int64_t n3 = a.anti ? a.x1 : a.x3;
  // Example, antiproportional 4 ≙ 6 with x3 = 3: the right value is 8 and the proportional way
  // gives 18 : 4 = 4,5.
  if (ist(antwort.gesucht, z3, n3) && !ist(antwort.gesucht, gesuchtwert(a), 1)) ++gesehen;
  // Line 2 on the left side the pupil chose.
  const std::optional<Dezimal> links = zahl(antwort.links2);
  // Only a whole positive left side other than x1 is tested. At d = x1 both ways give y1 and
  // cannot be told apart.
  if (links && links->stellen == 0 && links->einheiten > 0 && links->einheiten != a.x1) {
    const int64_t d = links->einheiten;
    const int64_t z2 = a.anti ? a.y1 * d : a.x1 * a.y1;
    const int64_t n2 = a.anti ? a.x1 : d;
    const int64_t richtigZ = a.anti ? a.x1 * a.y1 : a.y1 * d;
    const int64_t richtigN = a.anti ? d : a.x1;
    if (ist(antwort.rechts2, z2, n2) && !ist(antwort.rechts2, richtigZ, richtigN)) ++gesehen;
  }
  // The function rule: q = y1 : x1 in an antiproportional task, p = x1 · y1 in a
  // proportional one.
  const int64_t zv = a.anti ? a.y1 : a.x1 * a.y1;
  const int64_t nv = a.anti ? a.x1 : 1;
  if (ist(antwort.vorschrift, zv, nv) && !ist(antwort.vorschrift, vorschriftwert(a), 1)) ++gesehen;
  return gesehen > 0;
}

std::optional<QString> proportionalStattAnti(const Dreisatzaufgabe& a,
                                             const Dreisatzantwort& antwort) {
  // Only antiproportional tasks reach this rule, and only proportional ones reach its partner, so
  // at most one of the two applies to a task.
  if (!a.anti || !andererWeg(a, antwort)) return std::nullopt;
  return QStringLiteral(
             "Du hast wie bei einer proportionalen Zuordnung gerechnet. Hier ist sie "
             "antiproportional: Teilst du links durch ") +
         n(a.x1) + QStringLiteral(", nimmst du rechts mal ") + n(a.x1) + QStringLiteral(".");
}

std::optional<QString> antiStattProportional(const Dreisatzaufgabe& a,
                                             const Dreisatzantwort& antwort) {
  if (a.anti || !andererWeg(a, antwort)) return std::nullopt;
  return QStringLiteral(
             "Du hast wie bei einer antiproportionalen Zuordnung gerechnet. Hier ist sie "
             "proportional: Teilst du links durch ") +
         n(a.x1) + QStringLiteral(", teilst du rechts auch durch ") + n(a.x1) + QStringLiteral(".");
}

}  // namespace

const std::vector<Fehlerregel<Dreisatzaufgabe, Dreisatzantwort>>& dreisatzfehler() {
  // Built on the first call and kept for the rest of the run.
  static const std::vector<Regel> regeln = {
      {QStringLiteral("proportional-statt-antiproportional"), proportionalStattAnti},
      {QStringLiteral("antiproportional-statt-proportional"), antiStattProportional},
  };
  return regeln;
}

std::optional<Fehlerbild> fehlerbild(const Dreisatzaufgabe& aufgabe,
                                     const Dreisatzantwort& antwort) {
  // Without a task no rule is consulted.
  if (!aufgabe.gestellt) return std::nullopt;
  return erkenneFehler(dreisatzfehler(), aufgabe, antwort);
}
