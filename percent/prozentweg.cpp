/*
 * Explains the three percent tasks and recognises typical wrong answers, working from a
 * Prozentaufgabe whose given fields are optional integers. The sought value is kept as an exact
 * fraction zaehler : nenner built by quotient, and hundertstel rounds it once to hundredths. The
 * hints, the worked solution and every mistake rule therefore compare against the same rounded
 * figure. tipps and loesungsweg turn the fraction into German sentences, and loesungsweg falls
 * back to keineRechnung when a field is unusable or a divisor is 0. fehlerbild parses the pupil's
 * text and runs it through the rules of prozentfehler, but only for a wrong answer to a task that
 * can be computed.
 */
#include "percent/prozentweg.h"

#include <cstdlib>

#include "common/dezimal.h"
#include "common/rechnen.h"

using weg::mal;

namespace {

QString zahl(int64_t n) {
  return QString::number(n);
}

// A non-breaking space, so a number and its percent sign stay on one line.
const QString prozent = QStringLiteral("\u00a0%");

// Numbers the pupil may have typed into a given field beyond the tasks' own stay out, so
// that every step stays within 64 bits.
bool passend(const std::optional<int64_t>& zahl) {
  // An empty optional fails too; with the limit of 10000000, G · p · 100 stays at or below 10^16.
  return zahl && std::abs(*zahl) <= 10000000;
}

// Only the two fields given for the kind are checked, and the sought field is never read. Any
// other art is never complete.
bool vollstaendig(const Prozentaufgabe& a) {
  switch (a.art) {
    case Prozentaufgabe::prozentwert:
      return passend(a.p) && passend(a.g);
    case Prozentaufgabe::grundwert:
      return passend(a.p) && passend(a.w);
    case Prozentaufgabe::prozentsatz:
      return passend(a.w) && passend(a.g);
    default:
      return false;
  }
}

// The sought value as zaehler : nenner.
struct Quotient {
  int64_t zaehler = 0;
  int64_t nenner = 1;
};

// Needs the two given fields set, as vollstaendig checks. For W, G 40 and p 25 give 1000 : 100.
// For G and p the divisor is a given field that may be 0, which hundertstel rejects before any
// division.
Quotient quotient(const Prozentaufgabe& a) {
  if (a.art == Prozentaufgabe::prozentwert) return {*a.g * *a.p, 100};
  if (a.art == Prozentaufgabe::grundwert) return {*a.w * 100, *a.p};
  return {*a.w * 100, *a.g};
}

// Any art other than W and G falls through to p.
QString gesuchtZeichen(int art) {
  return art == Prozentaufgabe::prozentwert ? QStringLiteral("W")
         : art == Prozentaufgabe::grundwert ? QStringLiteral("G")
                                            : QStringLiteral("p");
}

QString gesuchtName(int art) {
  return art == Prozentaufgabe::prozentwert ? QStringLiteral("Prozentwert")
         : art == Prozentaufgabe::grundwert ? QStringLiteral("Grundwert")
                                            : QStringLiteral("Prozentsatz");
}

QString formel(int art) {
  if (art == Prozentaufgabe::prozentwert)
    return QStringLiteral("W = G ") + mal + QStringLiteral(" p : 100");
  if (art == Prozentaufgabe::grundwert)
    return QStringLiteral("G = W ") + mal + QStringLiteral(" 100 : p");
  return QStringLiteral("p = W ") + mal + QStringLiteral(" 100 : G");
}

QString regel(int art) {
  if (art == Prozentaufgabe::prozentwert)
    return QStringLiteral(
               "Gesucht ist der Prozentwert W, der Anteil. p % von G heißt: G mal p "
               "Hundertstel. Die Formel: ") +
           formel(art) + QStringLiteral(".");
  if (art == Prozentaufgabe::grundwert)
    return QStringLiteral(
               "Gesucht ist der Grundwert G, das Ganze. W ist p % von G, also ist 1 % "
               "von G gleich W : p, und 100 % sind 100-mal so viel. Die Formel: ") +
           formel(art) + QStringLiteral(".");
  return QStringLiteral(
             "Gesucht ist der Prozentsatz p: Welcher Teil von G ist W, in "
             "Hundertsteln? Die Formel: ") +
         formel(art) + QStringLiteral(".");
}

// For example "p = 25 %, G = 40, W = ?".
QString aufgabentext(const Prozentaufgabe& a) {
  if (a.art == Prozentaufgabe::prozentwert)
    return QStringLiteral("p = ") + zahl(*a.p) + prozent + QStringLiteral(", G = ") + zahl(*a.g) +
           QStringLiteral(", W = ?");
  if (a.art == Prozentaufgabe::grundwert)
    return QStringLiteral("p = ") + zahl(*a.p) + prozent + QStringLiteral(", W = ") + zahl(*a.w) +
           QStringLiteral(", G = ?");
  return QStringLiteral("W = ") + zahl(*a.w) + QStringLiteral(", G = ") + zahl(*a.g) +
         QStringLiteral(", p = ?");
}

// With G 40 and p 25 this reads W = 40 × 25 : 100 = 1000 : 100; the other kinds show the given W
// times 100 over their divisor.
QString eingesetzt(const Prozentaufgabe& a) {
  const Quotient q = quotient(a);
  const QString s = gesuchtZeichen(a.art) + QStringLiteral(" = ");
  if (a.art == Prozentaufgabe::prozentwert)
    return s + zahl(*a.g) + QStringLiteral(" ") + mal + QStringLiteral(" ") + zahl(*a.p) +
           QStringLiteral(" : 100 = ") + zahl(q.zaehler) + QStringLiteral(" : 100");
  return s + zahl(*a.w) + QStringLiteral(" ") + mal + QStringLiteral(" 100 : ") + zahl(q.nenner) +
         QStringLiteral(" = ") + zahl(q.zaehler) + QStringLiteral(" : ") + zahl(q.nenner);
}

// The quotient z : n as it is written down: the whole part, up to three decimals with the
// comma, and "…" when more follow.
QString quotienttext(int64_t z, int64_t n) {
  // The sign is decided apart from the digits; zero is never negative, even over a negative
  // divisor.
  const bool negativ = z != 0 && (z < 0) != (n < 0);
  // Magnitudes are taken in unsigned arithmetic, which also covers the most negative int64_t.
  // Callers reach this only after hundertstel succeeded, so n is not 0.
  const uint64_t teiler = n < 0 ? 0 - uint64_t(n) : uint64_t(n);
  const uint64_t geteilt = z < 0 ? 0 - uint64_t(z) : uint64_t(z);
  QString text = QString::number(geteilt / teiler);
  uint64_t rest = geteilt % teiler;
  QString ziffern;
  // Long division for at most three decimals: 700 : 3 gives 233, then the digits 3, 3 and 3 with
  // remainder 1, so the text reads 233,333….
  for (int i = 0; i < 3 && rest != 0; ++i) {
    rest *= 10;
    ziffern += QChar(u'0' + char16_t(rest / teiler));
    rest %= teiler;
  }
  if (!ziffern.isEmpty()) text += QStringLiteral(",") + ziffern;
  if (rest != 0) text += QStringLiteral("…");
  return negativ ? weg::minus + text : text;
}

QString antworttext(int64_t hundertstel) {
  return komma(gekuerzt({hundertstel, 2}));
}

int dritteStelle(Quotient q) {
  // The third decimal of |z : n| by integer division: 700 : 3 gives 700000 / 3 = 233333, whose
  // last digit is 3.
  const uint64_t z = q.zaehler < 0 ? 0 - uint64_t(q.zaehler) : uint64_t(q.zaehler);
  const uint64_t n = q.nenner < 0 ? 0 - uint64_t(q.nenner) : uint64_t(q.nenner);
  return int(z * 1000 / n % 10);
}

QString rundungsschritt(const Prozentaufgabe& a) {
  const Quotient q = quotient(a);
  // Exact in hundredths when zaehler · 100 divides by nenner: 1000 · 100 over 100 needs no
  // rounding, while 100 · 100 over 7 does.
  if ((q.zaehler * 100) % q.nenner == 0)
    return QStringLiteral(
        "Das Ergebnis hat nicht mehr als zwei Stellen nach dem Komma. Runden musst du nicht.");
  // With p 7 and W 1 the fraction is 100 : 7 = 14,2857…, its third decimal is 5, and the hint
  // rounds up to 14,29.
  const int dritte = dritteStelle(q);
  return QStringLiteral(
             "Runde auf zwei Stellen nach dem Komma. Dafür zählt die dritte Stelle nach dem "
             "Komma, hier eine %1. Bei 0, 1, 2, 3 oder 4 rundest du ab, bei 5, 6, 7, 8 oder 9 "
             "rundest du auf. ")
             .arg(dritte) +
         (dritte >= 5 ? QStringLiteral("Also rundest du auf: ")
                      : QStringLiteral("Also rundest du ab: ")) +
         gesuchtZeichen(a.art) + QStringLiteral(" ≈ ") + antworttext(*hundertstel(a)) +
         QStringLiteral(".");
}

QString rechenschritt(const Prozentaufgabe& a) {
  const Quotient q = quotient(a);
  return QStringLiteral("Setze die Zahlen ein und rechne: ") + eingesetzt(a) +
         QStringLiteral(" = ") + quotienttext(q.zaehler, q.nenner) + QStringLiteral(".");
}

// Only reached when hundertstel fails: there is no task yet, a given field holds no usable
// integer, or a divisor is 0.
QString keineRechnung(const Prozentaufgabe& a) {
  if (a.art < Prozentaufgabe::prozentwert || a.art > Prozentaufgabe::prozentsatz)
    return weg::ohneAufgabe(QStringLiteral("Neu"));
  const QString kopf = QStringLiteral(
      "<h2><a name=\"loesungsweg\"></a>Lösungsweg deiner "
      "Aufgabe</h2>");
  // Names the first unusable given field, checking Prozentsatz and then Grundwert; Prozentwert is
  // named when neither of those is at fault.
  if (!vollstaendig(a)) {
    QString feld;
    if (a.art != Prozentaufgabe::prozentsatz && !passend(a.p))
      feld = QStringLiteral("Prozentsatz");
    else if (a.art != Prozentaufgabe::grundwert && !passend(a.g))
      feld = QStringLiteral("Grundwert");
    else
      feld = QStringLiteral("Prozentwert");
    return kopf + QStringLiteral(
                      "<p>Im Feld „%1“ steht keine passende ganze Zahl mehr. Drücke "
                      "„Neu“ für eine neue Aufgabe.</p>")
                      .arg(feld);
  }
  // A complete task that still cannot be computed has a divisor of 0. Prozentwert divides by 100,
  // so only the other kinds get here: p is the divisor for G, and G is the divisor for p.
  return kopf + QStringLiteral(
                    "<p>Im Feld „%1“ steht 0, und durch 0 kann man nicht teilen. "
                    "Drücke „Neu“ für eine neue Aufgabe.</p>")
                    .arg(a.art == Prozentaufgabe::grundwert ? QStringLiteral("Prozentsatz")
                                                            : QStringLiteral("Grundwert"));
}

}  // namespace

// The task's single rounding: zaehler · 100 : nenner through teileGerundet. G 40 and p 25 give
// 100000 : 100 = 1000 hundredths, that is 10,00; W 1 and p 7 give 10000 : 7, rounded to 1429.
std::optional<int64_t> hundertstel(const Prozentaufgabe& a) {
  if (!vollstaendig(a)) return std::nullopt;
  const Quotient q = quotient(a);
  if (q.nenner == 0) return std::nullopt;
  return teileGerundet(q.zaehler * 100, q.nenner);
}

// Empty unless the task can be computed; otherwise the hints are rule, calculation, rounding and
// what to type, in that order.
Tipps tipps(const Prozentaufgabe& a) {
  if (!hundertstel(a)) return {};
  Tipps t;
  t << regel(a.art) << rechenschritt(a) << rundungsschritt(a);
  t << QStringLiteral("Tippe in das Feld „") + gesuchtName(a.art) + QStringLiteral("“: ") +
           antworttext(*hundertstel(a)) +
           (a.art == Prozentaufgabe::prozentsatz ? QStringLiteral(" (ohne das Prozentzeichen).")
                                                 : QStringLiteral("."));
  return t;
}

Loesungsweg loesungsweg(const Prozentaufgabe& a) {
  Loesungsweg w;
  const std::optional<int64_t> h = hundertstel(a);
  if (!h) {
    w.html = keineRechnung(a);
    return w;
  }
  const QString ergebnis = antworttext(*h);
  QStringList liste;
  liste << regel(a.art) << rechenschritt(a) << rundungsschritt(a);
  auto feld = [&](int art, const std::optional<int64_t>& wert) {
    return a.art == art ? ergebnis : zahl(wert.value_or(0));
  };
  // The three fields go in the order Prozentsatz, Grundwert, Prozentwert, with the sought one
  // filled with the result; the two given ones hold values because vollstaendig held.
  w.eingaben << feld(Prozentaufgabe::prozentsatz, a.p) << feld(Prozentaufgabe::grundwert, a.g)
             << feld(Prozentaufgabe::prozentwert, a.w);
  w.html = weg::kopf(aufgabentext(a)) + weg::schritte(liste) +
           QStringLiteral("<p>Tippe in das Feld „") + gesuchtName(a.art) +
           QStringLiteral("“: <b>") + ergebnis + QStringLiteral("</b></p>");
  if (a.art == Prozentaufgabe::prozentsatz)
    w.html += QStringLiteral("<p>Tippe nur die Zahl, ohne das Prozentzeichen.</p>");
  w.html += weg::kommaOderPunkt(ergebnis);
  return w;
}

// ---- Typical mistakes ----

namespace {

using Regel = Fehlerregel<Prozentaufgabe, Prozentantwort>;

// The answer equals the value a wrong way gives, as the pupil would round it to
// hundredths: exactly, or rounded half away from zero.
bool trifft(const Prozentantwort& antwort, int64_t zaehler, int64_t nenner) {
  // A way that divides by 0 cannot match.
  if (nenner == 0) return false;
  const Dezimal a{antwort.einheiten, antwort.stellen};
  // Exactly: antwort · nenner = zaehler.
  const Dezimal links = produkt(a, Dezimal{nenner, 0});
  if (gleich(links, Dezimal{zaehler, 0})) return true;
  // Otherwise the answer must equal the value rounded to hundredths, the way teileGerundet rounds
  // the task's own answer.
  return gleich(a, Dezimal{teileGerundet(zaehler * 100, nenner), 2});
}

// The given numbers: the two that the formula takes, in the order x ∘ y.
struct Gegeben {
  int64_t erste, zweite;
  QString erstesZeichen, zweitesZeichen;
};

// For each kind, the two given numbers in formula order: G and p for W, W and p for G, W and G for
// p.
Gegeben gegeben(const Prozentaufgabe& a) {
  if (a.art == Prozentaufgabe::prozentwert)
    return {*a.g, *a.p, QStringLiteral("G"), QStringLiteral("p")};
  if (a.art == Prozentaufgabe::grundwert)
    return {*a.w, *a.p, QStringLiteral("W"), QStringLiteral("p")};
  return {*a.w, *a.g, QStringLiteral("W"), QStringLiteral("G")};
}

bool istRichtig(const Prozentaufgabe& a, const Prozentantwort& antwort) {
  const std::optional<int64_t> h = hundertstel(a);
  return h && gleich({antwort.einheiten, antwort.stellen}, {*h, 2});
}

std::optional<QString> andereFormel(const Prozentaufgabe& a, const Prozentantwort& antwort) {
  // Tried only on wrong answers to tasks that can be computed.
  if (!hundertstel(a) || istRichtig(a, antwort)) return std::nullopt;
  const Gegeben g = gegeben(a);
  // The three ways of combining the two given numbers; the right one is left out.
  struct Weg {
    int64_t zaehler, nenner;
    QString text;
  };
  const QString m = QStringLiteral(" ") + mal + QStringLiteral(" ");
  // The ways are x · y : 100, x · 100 : y and y · 100 : x; for W with G 40 and p 25 they give 10,
  // 160 and 62,5.
  std::vector<Weg> wege = {
      {g.erste * g.zweite, 100, g.erstesZeichen + m + g.zweitesZeichen + QStringLiteral(" : 100")},
      {g.erste * 100, g.zweite, g.erstesZeichen + m + QStringLiteral("100 : ") + g.zweitesZeichen},
      {g.zweite * 100, g.erste, g.zweitesZeichen + m + QStringLiteral("100 : ") + g.erstesZeichen},
  };
  const Quotient richtig = quotient(a);
  for (const Weg& f : wege) {
    // Cross-multiplied, this skips the way equal in value to the right formula, here the first
    // one.
    if (f.zaehler * richtig.nenner == richtig.zaehler * f.nenner) continue;
    // A way that divides by 0, or that rounds to the right hundredths, points at no mistake;
    // nenner is tested before the division.
    if (f.nenner == 0 || teileGerundet(f.zaehler * 100, f.nenner) == *hundertstel(a)) continue;
    // An answer of 160 for G 40 and p 25 matches the second way, and the message names that
    // formula.
    if (!trifft(antwort, f.zaehler, f.nenner)) continue;
    return QStringLiteral("Du hast ") + f.text +
           QStringLiteral(" gerechnet, das ist die Formel für eine andere Größe. Gesucht ist ") +
           gesuchtName(a.art) + QStringLiteral(": ") + formel(a.art) + QStringLiteral(".");
  }
  return std::nullopt;
}

std::optional<QString> nichtGerundet(const Prozentaufgabe& a, const Prozentantwort& antwort) {
  const std::optional<int64_t> h = hundertstel(a);
  // Only answers typed with more than two decimals are considered. After gekuerzt an answer may
  // have two decimals or fewer, and it is then left to the other rules.
  if (!h || antwort.stellen <= 2) return std::nullopt;
  const Dezimal d = gekuerzt({antwort.einheiten, antwort.stellen});
  if (d.stellen <= 2) return std::nullopt;
  // 100 : 7 answered as 14,2857 has four decimals; teileGerundet of 142857 by 10^2 gives 1429, the
  // right hundredths, so the pupil only failed to round.
  const int64_t gerundet = teileGerundet(d.einheiten, zehnHoch(d.stellen - 2));
  if (gerundet != *h) return std::nullopt;
  return QStringLiteral(
      "Runde auf zwei Stellen nach dem Komma: Die dritte Stelle entscheidet, ob "
      "du auf- oder abrundest.");
}

std::optional<QString> abgerundet(const Prozentaufgabe& a, const Prozentantwort& antwort) {
  const std::optional<int64_t> h = hundertstel(a);
  if (!h || gekuerzt({antwort.einheiten, antwort.stellen}).stellen > 2) return std::nullopt;
  const Quotient q = quotient(a);
  // Integer division truncates, so this is the value cut off after two decimals: 10000 / 7 = 1428,
  // while the right answer is 1429.
  const int64_t abgeschnitten = q.zaehler * 100 / q.nenner;
  // Fires when the cut value is not already right and is what the pupil typed; for 14,28 the hint
  // names the third decimal, 5.
  if (abgeschnitten == *h || !gleich({antwort.einheiten, antwort.stellen}, {abgeschnitten, 2}))
    return std::nullopt;
  return QStringLiteral(
             "Du hast abgerundet. Die dritte Stelle nach dem Komma ist eine %1: Bei 5 "
             "und mehr rundest du auf.")
      .arg(dritteStelle(q));
}

std::optional<QString> faktorHundert(const Prozentaufgabe& a, const Prozentantwort& antwort) {
  if (!hundertstel(a) || istRichtig(a, antwort)) return std::nullopt;
  const Quotient q = quotient(a);
  // Without the 100 of the percent sign: a hundred times too much, or too little.
  for (const auto& [zaehler, nenner] :
       {std::pair{q.zaehler * 100, q.nenner}, std::pair{q.zaehler, q.nenner * 100}}) {
    if (!trifft(antwort, zaehler, nenner)) continue;
    return a.art == Prozentaufgabe::prozentsatz
               ? QStringLiteral(
                     "Denk an die 100: p % heißt p Hundertstel. W : G gibt den Anteil, "
                     "mal 100 den Prozentsatz.")
               : QStringLiteral(
                     "Denk an die 100: p % heißt p Hundertstel, also rechnest du mit "
                     "p : 100. Die Formel: ") +
                     formel(a.art) + QStringLiteral(".");
  }
  return std::nullopt;
}

}  // namespace

const std::vector<Fehlerregel<Prozentaufgabe, Prozentantwort>>& prozentfehler() {
  // Built once on first use; the key strings name the rules passed to erkenneFehler.
  static const std::vector<Regel> regeln = {
      {QStringLiteral("andere-formel"), andereFormel},
      {QStringLiteral("nicht-gerundet"), nichtGerundet},
      {QStringLiteral("abgerundet"), abgerundet},
      {QStringLiteral("faktor-100"), faktorHundert},
  };
  return regeln;
}

std::optional<Fehlerbild> fehlerbild(const Prozentaufgabe& aufgabe, const QString& antwort) {
  const std::optional<Dezimal> zahl = Dezimal::aus(antwort);
  // Text that Dezimal::aus cannot read as a number gets no diagnosis.
  if (!zahl) return std::nullopt;
  const Prozentantwort a{zahl->einheiten, zahl->stellen};
  // Right answers and tasks with no value are never diagnosed, so the rules see only wrong
  // answers.
  if (!hundertstel(aufgabe) || istRichtig(aufgabe, a)) return std::nullopt;
  return erkenneFehler(prozentfehler(), aufgabe, a);
}
