/*
 * Works out tasks of the form mixed number, operator, mixed number with exact 64-bit fractions:
 * alsBruch turns each Gemischt into a Bruch, rechne applies the operator and kuerzen reduces with
 * the sign on the numerator. On top of that it writes the worked solution and hints as German step
 * texts (rechenschritte, tipps, loesungsweg), reads a pupil's three answer fields into a Bruch
 * (antwortwert), and matches wrong answers against a list of typical mistakes (bruchfehler,
 * fehlerbild) or right but unreduced ones (kuerzhinweis). Every text is recomputed from the
 * Bruchaufgabe; apart from the static rule list no state is kept between calls.
 */
#include "drills/bruchweg.h"

#include <cstdlib>
#include <numeric>

using weg::fest;
using weg::mal;

namespace {

// Writes the sign in front and then the numerator's magnitude: {-6, 4} gives weg::minus followed
// by "6/4"; the denominator is written as it is, so callers pass it positive.
QString bruchtext(Bruch b) {
  const QString zahl = QString::number(std::abs(b.z)) + QStringLiteral("/") + QString::number(b.n);
  return b.z < 0 ? weg::minus + zahl : zahl;
}

// A fraction as a factor or a second summand: in brackets when negative, "(-6/4)".
QString faktor(Bruch b) {
  return weg::klammerWennNegativ(bruchtext(b));
}

// The whole part is left out when it is 0 and the sign comes from negativ alone, so a negative 2/5
// with whole part 0 reads as the minus followed by "2/5".
QString gemischttext(const Gemischt& g) {
  QString text = g.ganz != 0 ? QString::number(g.ganz) + fest : QString();
  text += QString::number(g.zaehler) + QStringLiteral("/") + QString::number(g.nenner);
  return g.negativ ? weg::minus + text : text;
}

// Any zeichen other than plus, minus or geteilt is written as the multiplication sign.
QString zeichentext(int zeichen) {
  return zeichen == Bruchaufgabe::plus      ? QStringLiteral("+")
         : zeichen == Bruchaufgabe::minus   ? weg::minus
         : zeichen == Bruchaufgabe::geteilt ? QStringLiteral(":")
                                            : mal;
}

// The reciprocal, its sign on the numerator; of 0 there is none, and 0 stands for it.
Bruch kehrwert(Bruch b) {
  if (b.z == 0) return {0, 1};
  // {-3, 4} becomes {-4, 3}, so the denominator stays positive.
  return b.z < 0 ? Bruch{-b.n, -b.z} : Bruch{b.n, b.z};
}

// The task as the window shows it, each number in brackets.
QString aufgabenzeile(const Bruchaufgabe& a) {
  return weg::geklammert(gemischttext(a.x)) + fest + zeichentext(a.zeichen) + fest +
         weg::geklammert(gemischttext(a.y)) + fest + QStringLiteral("=");
}

// Moves a negative denominator's sign onto the numerator without reducing: {3, -4} becomes {-3,
// 4}.
Bruch normiert(int64_t z, int64_t n) {
  if (n < 0) {
    z = -z;
    n = -n;
  }
  return {z, n};
}

// Cross-multiplies for plus and minus, multiplies straight otherwise, and reduces each result: 1/2
// + 1/3 gives {5, 6}, and 1/2 : (-2/3) multiplies by {-3, 2} to {-3, 4}. A divisor of 0 meets
// kehrwert's {0, 1} and so yields 0.
Bruch rechne(int zeichen, Bruch p, Bruch q) {
  switch (zeichen) {
    case Bruchaufgabe::plus:
      return kuerzen({p.z * q.n + q.z * p.n, p.n * q.n});
    case Bruchaufgabe::minus:
      return kuerzen({p.z * q.n - q.z * p.n, p.n * q.n});
    case Bruchaufgabe::geteilt: {
      const Bruch k = kehrwert(q);
      return kuerzen({p.z * k.z, p.n * k.n});
    }
    default:
      return kuerzen({p.z * q.z, p.n * q.n});
  }
}

// Compares by cross products, so unreduced forms and denominators of either sign match: 2/4 equals
// 1/2 since 2·2 = 1·4.
bool gleich(Bruch a, Bruch b) {
  return a.z * b.n == b.z * a.n;
}

// A reduced fraction as a mixed number, as the pupil types it and as one writes it.
struct Gemischte {
  QString ganz, zaehler, nenner;  // the fields
  QString text;
};

// Expects a reduced fraction with a positive denominator. {-7, 3} gives the fields minus+"2", "1",
// "3"; {-1, 3} gives a lone minus in the whole field with "1" and "3"; {4, 1} gives "4" with
// numerator and denominator left empty.
Gemischte gemischtAus(Bruch b) {
  const int64_t ganz = std::abs(b.z) / b.n, rest = std::abs(b.z) % b.n;
  const QString vz = b.z < 0 ? weg::minus : QString();
  if (b.z == 0) return {QStringLiteral("0"), {}, {}, QStringLiteral("0")};
  if (rest == 0) return {vz + QString::number(ganz), {}, {}, vz + QString::number(ganz)};
  const QString vorne = ganz != 0 ? QString::number(ganz) : QString();
  return {vz + vorne, QString::number(rest), QString::number(b.n),
          vz + (ganz != 0 ? vorne + fest : QString()) + QString::number(rest) +
              QStringLiteral("/") + QString::number(b.n)};
}

// "1 2/3 = (1 · 3 + 2)/3 = 5/3"
QString umwandlung(const Gemischt& g) {
  // g.ganz is a magnitude and negativ puts the sign before the bracket: -1 2/3 is written as the
  // minus followed by (1 · 3 + 2)/3 and then -5/3.
  const Bruch b = alsBruch(g);
  if (g.ganz == 0) return gemischttext(g) + QStringLiteral(" ist schon ein Bruch.");
  return gemischttext(g) + QStringLiteral(" = ") + (g.negativ ? weg::minus : QString()) +
         QStringLiteral("(%1 %2 %3 + %4)/%3").arg(g.ganz).arg(mal).arg(g.nenner).arg(g.zaehler) +
         QStringLiteral(" = ") + bruchtext(b);
}

bool hatGanze(const Bruchaufgabe& a) {
  return a.x.ganz != 0 || a.y.ganz != 0;
}

// Called only where hatGanze holds, so at least one conversion is listed; a number without a whole
// part is not mentioned.
QString alsBruecheSchritt(const Bruchaufgabe& a) {
  QStringList teile;
  for (const Gemischt& g : {a.x, a.y})
    if (g.ganz != 0) teile << umwandlung(g);
  return QStringLiteral("Schreibe die gemischten Zahlen als Brüche: ") +
         teile.join(QStringLiteral("; ")) + QStringLiteral(".");
}

// ---- Adding and subtracting ----

struct Gleichnamig {
  int64_t nenner;
  Bruch p2, q2;
};

// Extends both fractions to the least common multiple of the denominators: 1/4 and 5/6 give nenner
// 12, p2 3/12 and q2 10/12. Both denominators are taken as positive.
Gleichnamig gleichnamig(Bruch p, Bruch q) {
  const int64_t nenner = std::lcm(p.n, q.n);
  return {nenner, {p.z * (nenner / p.n), nenner}, {q.z * (nenner / q.n), nenner}};
}

QString nennerSchritt(Bruch p, Bruch q) {
  const Gleichnamig g = gleichnamig(p, q);
  // Equal denominators get a sentence of their own; otherwise each fraction is shown extended, and
  // one whose denominator already is the common one (factor 1) is said to stay as it is.
  if (p.n == q.n)
    return QStringLiteral("Beide Brüche haben schon denselben Nenner: %1.").arg(g.nenner);
  auto erweitert = [&](Bruch alt, Bruch neu) {
    const int64_t f = neu.n / alt.n;
    return f == 1 ? bruchtext(alt) + QStringLiteral(" bleibt, wie er ist")
                  : bruchtext(alt) + QStringLiteral(" = ") + bruchtext(neu) +
                        QStringLiteral(" (Zähler und Nenner mal %1)").arg(f);
  };
  return QStringLiteral(
             "Der gemeinsame Nenner ist das kleinste gemeinsame Vielfache von %1 und "
             "%2: %3. Erweitere: ")
             .arg(p.n)
             .arg(q.n)
             .arg(g.nenner) +
         erweitert(p, g.p2) + QStringLiteral("; ") + erweitert(q, g.q2) + QStringLiteral(".");
}

QString zaehlerSchritt(int zeichen, Bruch p, Bruch q) {
  const Gleichnamig g = gleichnamig(p, q);
  // Subtraction takes the extended numerators with their signs: 3/12 - 10/12 is written 3 - 10 =
  // -7 and then -7/12; a negative second numerator is put in brackets.
  const int64_t z = zeichen == Bruchaufgabe::plus ? g.p2.z + g.q2.z : g.p2.z - g.q2.z;
  return QStringLiteral("Rechne nur mit den Zählern, der Nenner bleibt: ") +
         QString::number(g.p2.z) + fest + zeichentext(zeichen) + fest +
         weg::klammerWennNegativ(QString::number(g.q2.z)) + QStringLiteral(" = ") +
         QString::number(z) + QStringLiteral(", also ") + bruchtext({z, g.nenner}) +
         QStringLiteral(".");
}

// Gives the sum or difference over the common denominator before reducing, for schluss to reduce;
// for mal and geteilt it returns a default Bruch, and rechenschritte calls it only for plus and
// minus.
Bruch ungekuerzt(const Bruchaufgabe& a) {
  const Bruch p = alsBruch(a.x), q = alsBruch(a.y);
  if (a.zeichen >= Bruchaufgabe::mal) return {};
  const Gleichnamig g = gleichnamig(p, q);
  return {a.zeichen == Bruchaufgabe::plus ? g.p2.z + g.q2.z : g.p2.z - g.q2.z, g.nenner};
}

// ---- Multiplying ----

// Cancelling crosswise and straight before multiplying: the numerator of each fraction
// against both denominators.
struct Gekuerzt {
  Bruch p, q;
  QStringList schritte;
};

// Cancels in a fixed order, each numerator against its own denominator and then crosswise, always
// on the values already cancelled. For 4/9 · 3/8 nothing cancels straight, then 4 and 8 by 4, then
// 3 and 9 by 3, leaving 1/3 · 1/2.
Gekuerzt vorKuerzen(Bruch p, Bruch q) {
  Gekuerzt k{p, q, {}};
  auto kuerze = [&k](int64_t& zaehler, int64_t& nenner) {
    const int64_t g = std::gcd(std::abs(zaehler), nenner);
    // A zero numerator is skipped because gcd(0, n) is n and would list a step for a factor that
    // is 0; only magnitudes enter gcd, so the sign stays on the numerator.
    if (g <= 1 || zaehler == 0) return;
    k.schritte << QStringLiteral("%1 und %2 durch %3").arg(std::abs(zaehler)).arg(nenner).arg(g);
    zaehler /= g;
    nenner /= g;
  };
  kuerze(k.p.z, k.p.n);
  kuerze(k.q.z, k.q.n);
  kuerze(k.p.z, k.q.n);
  kuerze(k.q.z, k.p.n);
  return k;
}

QString vorzeichenSchritt(Bruch p, Bruch q) {
  if (p.z == 0 || q.z == 0)
    return QStringLiteral("Eine der Zahlen ist 0, also ist das Ergebnis 0.");
  return (p.z < 0) == (q.z < 0)
             ? QStringLiteral("Das Vorzeichen: Gleiche Vorzeichen ergeben Plus.")
             : QStringLiteral("Das Vorzeichen: Verschiedene Vorzeichen ergeben Minus.");
}

QString kuerzSchritt(Bruch p, Bruch q) {
  const Gekuerzt k = vorKuerzen(p, q);
  if (k.schritte.isEmpty())
    return QStringLiteral("Vor dem Multiplizieren lässt sich nichts kürzen: ") + bruchtext(p) +
           fest + mal + fest + faktor(q) + QStringLiteral(".");
  return QStringLiteral("Kürze vor dem Multiplizieren (auch über Kreuz): ") +
         k.schritte.join(QStringLiteral(", ")) + QStringLiteral(". Aus ") + bruchtext(p) + fest +
         mal + fest + faktor(q) + QStringLiteral(" wird ") + bruchtext(k.p) + fest + mal + fest +
         faktor(k.q) + QStringLiteral(".");
}

// kuerzSchritt, malSchritt and malUngekuerzt each rerun vorKuerzen on the same pair, so their
// texts and the product handed to schluss agree.
QString malSchritt(Bruch p, Bruch q) {
  const Gekuerzt k = vorKuerzen(p, q);
  const Bruch e{k.p.z * k.q.z, k.p.n * k.q.n};
  return QStringLiteral("Zähler mal Zähler, Nenner mal Nenner: ") + bruchtext(k.p) + fest + mal +
         fest + faktor(k.q) + QStringLiteral(" = ") + bruchtext(e) + QStringLiteral(".");
}

Bruch malUngekuerzt(Bruch p, Bruch q) {
  const Gekuerzt k = vorKuerzen(p, q);
  return {k.p.z * k.q.z, k.p.n * k.q.n};
}

// The last steps: reducing what is left and writing a mixed number.
QStringList schluss(Bruch roh) {
  QStringList liste;
  const Bruch r = kuerzen(roh);
  if (roh.z == 0) {
    liste << QStringLiteral("Der Zähler ist 0, also ist das Ergebnis 0.");
    return liste;
  }
  if (r.n != roh.n)
    liste << QStringLiteral("Kürze durch %1: ").arg(roh.n / r.n) + bruchtext(roh) +
                 QStringLiteral(" = ") + bruchtext(r) + QStringLiteral(".");
  const int64_t ganz = std::abs(r.z) / r.n, rest = std::abs(r.z) % r.n;
  if (ganz != 0 && rest == 0)
    liste << QStringLiteral("Der Nenner geht im Zähler auf: ") + bruchtext(r) +
                 QStringLiteral(" = ") + gemischtAus(r).text + QStringLiteral(".");
  else if (ganz != 0)
    liste << QStringLiteral("Als gemischte Zahl: %1 : %2 = %3 Rest %4, also ")
                     .arg(std::abs(r.z))
                     .arg(r.n)
                     .arg(ganz)
                     .arg(rest) +
                 bruchtext(r) + QStringLiteral(" = ") + gemischtAus(r).text + QStringLiteral(".");
  return liste;
}

QString regel(const Bruchaufgabe& a) {
  const QString ganze =
      hatGanze(a) ? QStringLiteral(" Gemischte Zahlen schreibst du vorher als Brüche.") : QString();
  // Division and multiplication have rules of their own; every other zeichen gets the
  // common-denominator rule, titled as addition only for plus.
  if (a.zeichen == Bruchaufgabe::geteilt)
    return QStringLiteral(
               "Durch einen Bruch teilst du, indem du mit seinem Kehrwert malnimmst: Zähler und "
               "Nenner tauschen die Plätze. Dann Zähler mal Zähler, Nenner mal Nenner; kürze "
               "vorher, was sich kürzen lässt. Gleiche Vorzeichen ergeben Plus, verschiedene "
               "Minus.") +
           ganze;
  if (a.zeichen == Bruchaufgabe::mal)
    return QStringLiteral(
               "Brüche multiplizieren: Zähler mal Zähler, Nenner mal Nenner; kürze vorher, was "
               "sich kürzen lässt. Gleiche Vorzeichen ergeben Plus, verschiedene Minus.") +
           ganze;
  return (a.zeichen == Bruchaufgabe::plus ? QStringLiteral("Brüche addieren: ")
                                          : QStringLiteral("Brüche subtrahieren: ")) +
         QStringLiteral(
             "Bringe sie auf einen gemeinsamen Nenner und rechne dann nur mit den Zählern. Der "
             "Nenner bleibt.") +
         ganze;
}

// The right side is gemischtAus of the reduced result, the same text the solution asks to be
// typed.
QString ergebnissatz(const Bruchaufgabe& a) {
  const Bruch p = alsBruch(a.x), q = alsBruch(a.y);
  return QStringLiteral("Das Ergebnis: ") + gemischttext(a.x) + fest + zeichentext(a.zeichen) +
         fest + weg::klammerWennNegativ(gemischttext(a.y)) + QStringLiteral(" = ") +
         gemischtAus(rechne(a.zeichen, p, q)).text + QStringLiteral(".");
}

// The steps from the fractions to the unreduced result, for hints and the solution alike.
QStringList rechenschritte(const Bruchaufgabe& a) {
  // Conversion of mixed numbers comes first if there are any; division then shows the reciprocal
  // and continues with the multiplication steps on p and that reciprocal, multiplication shows
  // sign, cancelling and product, and plus and minus show denominator and numerator steps.
  // Cancelling and multiplying are left out when a factor is 0, and schluss always closes.
  const Bruch p = alsBruch(a.x), q = alsBruch(a.y);
  QStringList liste;
  if (hatGanze(a)) liste << alsBruecheSchritt(a);
  if (a.zeichen == Bruchaufgabe::geteilt) {
    const Bruch k = kehrwert(q);
    liste << QStringLiteral("Der Kehrwert von ") + bruchtext(q) + QStringLiteral(" ist ") +
                 bruchtext(k) + QStringLiteral(". Aus ") + bruchtext(p) + fest +
                 QStringLiteral(":") + fest + faktor(q) + QStringLiteral(" wird ") + bruchtext(p) +
                 fest + mal + fest + faktor(k) + QStringLiteral(".");
    liste << vorzeichenSchritt(p, k);
    if (p.z != 0 && k.z != 0) liste << kuerzSchritt(p, k) << malSchritt(p, k);
    liste << schluss(malUngekuerzt(p, k));
  } else if (a.zeichen == Bruchaufgabe::mal) {
    liste << vorzeichenSchritt(p, q);
    if (p.z != 0 && q.z != 0) liste << kuerzSchritt(p, q) << malSchritt(p, q);
    liste << schluss(malUngekuerzt(p, q));
  } else {
    liste << nennerSchritt(p, q) << zaehlerSchritt(a.zeichen, p, q);
    liste << schluss(ungekuerzt(a));
  }
  return liste;
}

}  // namespace

// -1 2/5 gives z = 1·5 + 2 = 7 and then -7/5: the sign applies to the whole mixed number, and the
// denominator is taken as it is.
Bruch alsBruch(const Gemischt& g) {
  const int64_t z = g.ganz * g.nenner + g.zaehler;
  return {g.negativ ? -z : z, g.nenner};
}

// Normalises the sign first, then divides by the gcd of the magnitudes: {6, -4} becomes {-6, 4}
// and then {-3, 2}; {0, 5} becomes {0, 1} since gcd(0, 5) is 5.
Bruch kuerzen(Bruch b) {
  b = normiert(b.z, b.n);
  const int64_t g = std::gcd(std::abs(b.z), b.n);
  return g > 1 ? Bruch{b.z / g, b.n / g} : b;
}

Bruch ergebnis(const Bruchaufgabe& a) {
  return rechne(a.zeichen, alsBruch(a.x), alsBruch(a.y));
}

Tipps tipps(const Bruchaufgabe& a) {
  Tipps t;
  t << regel(a) << rechenschritte(a) << ergebnissatz(a);
  return t;
}

// The expected fields come from gemischtAus of the reduced result, and the step list ends with the
// same result sentence as the hints; the note on a lone minus is added only when the whole field
// holds just the sign, which happens for results between -1 and 0.
Loesungsweg loesungsweg(const Bruchaufgabe& a) {
  const Gemischte e = gemischtAus(ergebnis(a));
  Loesungsweg w;
  w.eingaben = {e.ganz, e.zaehler, e.nenner};
  QStringList liste = rechenschritte(a);
  liste << ergebnissatz(a);
  QString felder = QStringLiteral("ganze Zahl „") + e.ganz + QStringLiteral("“");
  if (!e.zaehler.isEmpty())
    felder += QStringLiteral(", Zähler „") + e.zaehler + QStringLiteral("“, Nenner „") + e.nenner +
              QStringLiteral("“");
  else
    felder += QStringLiteral(", Zähler und Nenner leer");
  w.html = weg::kopf(aufgabenzeile(a)) + QStringLiteral("<p>") + regel(a) + QStringLiteral("</p>") +
           weg::schritte(liste) + weg::tippeEin(felder);
  if (e.ganz == weg::minus)
    w.html += QStringLiteral(
        "<p>Ein negatives Ergebnis zwischen -1 und 0 bekommt ein einzelnes Minus ins Feld der "
        "ganzen Zahl.</p>");
  return w;
}

// Only the whole-part field may carry a minus; each field must be empty, read as 0, or up to 6
// ASCII digits, or there is no value. A denominator of 0 counts as 1, as in bruchwert. "-1", "2",
// "4" gives 1·4 + 2 = 6, then -6/4, reduced to -3/2.
std::optional<Bruch> antwortwert(const Bruchantwort& antwort) {
  QString ganz = antwort.ganz.trimmed();
  const bool negativ = ganz.startsWith(QLatin1Char('-'));
  if (negativ) ganz.remove(0, 1);
  auto ganzzahl = [](const QString& text) -> std::optional<int64_t> {
    const QString t = text.trimmed();
    if (t.isEmpty()) return 0;
    // Six digits keep w·n + z below 10^12, far inside int64_t.
    if (t.size() > 6) return std::nullopt;
    for (const QChar c : t)
      if (!c.isDigit() || c.unicode() > 127) return std::nullopt;
    return t.toLongLong();
  };
  const std::optional<int64_t> w = ganzzahl(ganz), z = ganzzahl(antwort.zaehler),
                               n = ganzzahl(antwort.nenner);
  if (!w || !z || !n) return std::nullopt;
  const int64_t nenner = *n == 0 ? 1 : *n;
  const int64_t zaehler = *w * nenner + *z;
  return kuerzen({negativ ? -zaehler : zaehler, nenner});
}

// ---- Typical mistakes ----

namespace {

using Regel = Fehlerregel<Bruchaufgabe, Bruch>;

// Only for plus and minus: the wrong result combines the numerators and adds the denominators, and
// for a subtraction with different denominators also subtracts them, normiert moving a negative
// sign up. 1/2 + 1/3 gives 2/5. A wrong result that happens to equal the right one is never
// reported.
std::optional<QString> zaehlerUndNennerAddiert(const Bruchaufgabe& a, const Bruch& antwort) {
  if (a.zeichen >= Bruchaufgabe::mal) return std::nullopt;
  const Bruch p = alsBruch(a.x), q = alsBruch(a.y), richtig = ergebnis(a);
  const int64_t z = a.zeichen == Bruchaufgabe::plus ? p.z + q.z : p.z - q.z;
  std::vector<Bruch> falsch = {normiert(z, p.n + q.n)};
  if (a.zeichen == Bruchaufgabe::minus && p.n != q.n) falsch.push_back(normiert(z, p.n - q.n));
  for (const Bruch f : falsch) {
    if (gleich(f, richtig) || !gleich(f, antwort)) continue;
    return (a.zeichen == Bruchaufgabe::plus
                ? QStringLiteral("Du hast Zähler und Nenner einzeln addiert. ")
                : QStringLiteral("Du hast Zähler und Nenner einzeln subtrahiert. ")) +
           QStringLiteral(
               "Bringe die Brüche erst auf den gemeinsamen Nenner %1; der Nenner bleibt, "
               "du rechnest nur mit den Zählern.")
               .arg(std::lcm(p.n, q.n));
  }
  return std::nullopt;
}

std::optional<QString> vorzeichenVerloren(const Bruchaufgabe& a, const Bruch& antwort) {
  const Bruch richtig = ergebnis(a);
  // Matches an answer equal to the negated right result; a right result of 0 is skipped, since its
  // negation is itself.
  if (richtig.z == 0 || !gleich(antwort, {-richtig.z, richtig.n})) return std::nullopt;
  const Bruch p = alsBruch(a.x), q = alsBruch(a.y);
  if (a.zeichen >= Bruchaufgabe::mal)
    return QStringLiteral("Der Betrag stimmt, aber das Vorzeichen nicht. ") +
           vorzeichenSchritt(p, q);
  // For plus and minus the hint reuses zaehlerSchritt's text from after its first ": ".
  return QStringLiteral(
             "Der Betrag stimmt, aber das Vorzeichen nicht. Rechne die Zähler mit "
             "ihren Vorzeichen: ") +
         zaehlerSchritt(a.zeichen, p, q).section(QStringLiteral(": "), 1);
}

// -1 2/3 taken as -1 + 2/3: the minus only for the whole part.
std::optional<QString> minusNurGanze(const Bruchaufgabe& a, const Bruch& antwort) {
  // Reads a negative mixed number as minus the whole part plus the fraction: -1 2/3 becomes -1·3 +
  // 2 = -1/3 instead of -5/3. Numbers without a minus or without a whole part stay as alsBruch
  // gives them.
  auto falsch = [](const Gemischt& g) {
    if (!g.negativ || g.ganz == 0) return alsBruch(g);
    return Bruch{-g.ganz * g.nenner + g.zaehler, g.nenner};
  };
  const bool x = a.x.negativ && a.x.ganz != 0, y = a.y.negativ && a.y.ganz != 0;
  if (!x && !y) return std::nullopt;
  const Bruch f = rechne(a.zeichen, falsch(a.x), falsch(a.y));
  if (gleich(f, ergebnis(a)) || !gleich(f, antwort)) return std::nullopt;
  // When both numbers qualify, the message explains the first one.
  const Gemischt& g = x ? a.x : a.y;
  return QStringLiteral("Das Minus gilt für die ganze gemischte Zahl: ") + gemischttext(g) +
         QStringLiteral(" heißt -(%1 + %2/%3), nicht -%1 + %2/%3. Also ")
             .arg(g.ganz)
             .arg(g.zaehler)
             .arg(g.nenner) +
         umwandlung(g) + QStringLiteral(".");
}

std::optional<QString> teileEinzelnMultipliziert(const Bruchaufgabe& a, const Bruch& antwort) {
  if (a.zeichen != Bruchaufgabe::mal || !hatGanze(a)) return std::nullopt;
  const bool negativ = a.x.negativ != a.y.negativ;
  // Multiplies whole parts and fractions separately and adds them: 1 1/2 · 2 1/3 gives 1·2 + 1/6 =
  // 13/6 instead of 7/2; the sign is minus when exactly one factor is negative.
  const Bruch teil{a.x.ganz * a.y.ganz * a.x.nenner * a.y.nenner + a.x.zaehler * a.y.zaehler,
                   a.x.nenner * a.y.nenner};
  const Bruch f{negativ ? -teil.z : teil.z, teil.n};
  if (gleich(f, ergebnis(a)) || !gleich(f, antwort)) return std::nullopt;
  return QStringLiteral(
             "Du hast die ganzen Zahlen und die Brüche einzeln multipliziert. Schreibe die "
             "gemischten Zahlen zuerst als Brüche: ") +
         alsBruecheSchritt(a).section(QStringLiteral(": "), 1);
}

// Dividing by multiplying with the divisor itself instead of its reciprocal.
std::optional<QString> kehrwertVergessen(const Bruchaufgabe& a, const Bruch& antwort) {
  if (a.zeichen != Bruchaufgabe::geteilt) return std::nullopt;
  const Bruch p = alsBruch(a.x), q = alsBruch(a.y);
  // For 1/2 : 3/4 the mistaken product is 3/8, while the right quotient is 2/3.
  const Bruch f = rechne(Bruchaufgabe::mal, p, q);
  if (gleich(f, ergebnis(a)) || !gleich(f, antwort)) return std::nullopt;
  return QStringLiteral("Du hast malgenommen, ohne den Kehrwert zu nehmen. Teile durch ") +
         bruchtext(q) + QStringLiteral(", indem du mit dem Kehrwert ") + bruchtext(kehrwert(q)) +
         QStringLiteral(" malnimmst.");
}

}  // namespace

const std::vector<Fehlerregel<Bruchaufgabe, Bruch>>& bruchfehler() {
  // Built once on first use; each entry pairs a rule name with its test, in the order handed to
  // erkenneFehler.
  static const std::vector<Regel> regeln = {
      {QStringLiteral("zaehler-und-nenner-addiert"), zaehlerUndNennerAddiert},
      {QStringLiteral("vorzeichen-verloren"), vorzeichenVerloren},
      {QStringLiteral("minus-nur-vor-den-ganzen"), minusNurGanze},
      {QStringLiteral("ganze-und-brueche-einzeln"), teileEinzelnMultipliziert},
      {QStringLiteral("kehrwert-vergessen"), kehrwertVergessen},
  };
  return regeln;
}

std::optional<Fehlerbild> fehlerbild(const Bruchaufgabe& aufgabe, const Bruchantwort& antwort) {
  const std::optional<Bruch> wert = antwortwert(antwort);
  // Mistakes are looked for only when the answer is readable and its value is wrong.
  if (!wert || gleich(*wert, ergebnis(aufgabe))) return std::nullopt;
  return erkenneFehler(bruchfehler(), aufgabe, *wert);
}

std::optional<QString> kuerzhinweis(const Bruchaufgabe& aufgabe, const Bruchantwort& antwort) {
  const std::optional<Bruch> wert = antwortwert(antwort);
  // Only right answers get a note: numerator and denominator with a common factor, "1 2/4" giving
  // 2/4 = 1/2, or an improper fraction, "7/4" giving 1 3/4. A numerator or denominator read as 0
  // gives no note.
  if (!wert || !gleich(*wert, ergebnis(aufgabe))) return std::nullopt;
  const Gemischte schoen = gemischtAus(*wert);
  QString ganz = antwort.ganz.trimmed();
  const bool negativ = ganz.startsWith(QLatin1Char('-'));
  if (negativ) ganz.remove(0, 1);
  const int64_t z = antwort.zaehler.trimmed().toLongLong();
  const int64_t n = antwort.nenner.trimmed().toLongLong();
  if (z == 0 || n == 0) return std::nullopt;
  if (std::gcd(z, n) > 1)
    return QStringLiteral("Du kannst noch kürzen: %1/%2 = %3/%4.")
        .arg(z)
        .arg(n)
        .arg(z / std::gcd(z, n))
        .arg(n / std::gcd(z, n));
  if (z >= n)
    return QStringLiteral("Als gemischte Zahl geschrieben: ") + schoen.text + QStringLiteral(".");
  return std::nullopt;
}
