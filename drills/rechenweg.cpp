/*
 * Builds the hints, the worked solution and the mistake check for one arithmetic task on two
 * signed decimals: a sum, difference, product or quotient. ergebnis computes the exact result.
 * tipps and loesungsweg assemble sentences from shared helpers, treating a subtraction as the sum
 * with the opposite of b (zweiterSummand), and a product or quotient as a sign step followed by a
 * step on the magnitudes. fehlerbild parses the answer and, if it differs from ergebnis, passes it
 * through the rules of rechenfehler. Several rules skip answers that also fit a forgotten double
 * minus, so minusMinus alone names that case.
 */
#include "drills/rechenweg.h"

#include <cstdlib>

using weg::fest;
using weg::klammerWennNegativ;

namespace {

// The number with a comma, in brackets when negative: as one writes it after an operator.
QString k(Dezimal d) {
  return klammerWennNegativ(komma(d));
}

QString zeichentext(int zeichen) {
  // Any sign that is not plus, minus or geteilt is written with the multiplication sign, just as
  // ergebnis multiplies in its default case.
  return zeichen == Rechenaufgabe::plus      ? QStringLiteral("+")
         : zeichen == Rechenaufgabe::minus   ? weg::minus
         : zeichen == Rechenaufgabe::geteilt ? QStringLiteral(":")
                                             : weg::mal;
}

// The task as the window shows it: "( -35 ) + ( 12 ) =".
QString aufgabenzeile(const Rechenaufgabe& a) {
  // Uses punkt rather than komma and brackets both numbers, matching the window's task line rather
  // than the written form built by rechnung.
  return weg::geklammert(punkt(a.a)) + fest + zeichentext(a.zeichen) + fest +
         weg::geklammert(punkt(a.b)) + fest + QStringLiteral("=");
}

// The task written as one writes it: "-35 + 12", "4 · (-3)".
QString rechnung(Dezimal a, int zeichen, Dezimal b) {
  // Only the second number gets brackets when negative. The first stands at the start and needs
  // none.
  return komma(a) + QStringLiteral(" ") + zeichentext(zeichen) + QStringLiteral(" ") + k(b);
}

// The sum the task comes to: a subtraction adds the opposite number.
Dezimal zweiterSummand(const Rechenaufgabe& a) {
  // For 5 - (-3) this gives 3, so the sum helpers see 5 + 3.
  return a.zeichen == Rechenaufgabe::minus ? gegenzahl(a.b) : a.b;
}

int vorzeichen(Dezimal d) {
  // Gives the sign of the units as -1, 0 or 1. Zero has a sign of its own, which is why the sum
  // helpers test for zero before comparing signs.
  return (d.einheiten > 0) - (d.einheiten < 0);
}

QString stellenText(int n) {
  return n == 1 ? QStringLiteral("1 Stelle") : QStringLiteral("%1 Stellen").arg(n);
}

// ---- Adding two signed numbers ----

// The rule of the sum a + b.
QString summenregel(Dezimal a, Dezimal b) {
  // The zero test comes first because vorzeichen(0) is 0. Otherwise 0 + 5 would be treated as a
  // sum of different signs.
  if (a.null() || b.null())
    return QStringLiteral("Plus 0 ändert nichts: Das Ergebnis ist die andere Zahl.");
  if (vorzeichen(a) == vorzeichen(b))
    return QStringLiteral(
        "Gleiche Vorzeichen: Addiere die Beträge, das Ergebnis bekommt das gemeinsame "
        "Vorzeichen.");
  return QStringLiteral(
      "Verschiedene Vorzeichen: Subtrahiere die Beträge, das Ergebnis bekommt das Vorzeichen "
      "der Zahl mit dem größeren Betrag.");
}

// The steps of the sum a + b with its numbers, before the result.
QStringList summenschritte(Dezimal a, Dezimal b) {
  const Dezimal ba = betrag(a), bb = betrag(b), s = summe(a, b);
  // With a zero summand the rule sentence already says everything, so no steps follow.
  if (a.null() || b.null()) return {};
  // Same signs: the magnitudes add, and a's sign stands for both, so a.negativ() picks the
  // sentence.
  if (vorzeichen(a) == vorzeichen(b)) {
    return {QStringLiteral("Die Beträge: ") + komma(ba) + QStringLiteral(" + ") + komma(bb) +
                QStringLiteral(" = ") + komma(betrag(s)) + QStringLiteral("."),
            a.negativ() ? QStringLiteral("Beide Zahlen sind negativ, also ist auch das Ergebnis "
                                         "negativ.")
                        : QStringLiteral("Beide Zahlen sind positiv, also ist auch das Ergebnis "
                                         "positiv.")};
  }
  // Different signs with equal magnitudes give a sum of 0, so no sign is named.
  if (gleich(ba, bb))
    return {QStringLiteral("Die Beträge sind gleich: ") + komma(ba) + QStringLiteral(" - ") +
            komma(bb) + QStringLiteral(" = 0. Eine Zahl plus ihre Gegenzahl ergibt 0.")};
  // Otherwise the larger magnitude decides the sign. For -35 + 12 the steps read 35 - 12 = 23, and
  // -35 passes its minus to the result.
  const bool aGroesser = vergleiche(ba, bb) > 0;
  const Dezimal groesser = aGroesser ? ba : bb, kleiner = aGroesser ? bb : ba;
  const Dezimal traeger = aGroesser ? a : b;
  return {QStringLiteral("Die Beträge: ") + komma(groesser) + QStringLiteral(" - ") +
              komma(kleiner) + QStringLiteral(" = ") + komma(betrag(s)) + QStringLiteral("."),
          komma(traeger) + QStringLiteral(" hat den größeren Betrag und ist ") +
              (traeger.negativ() ? QStringLiteral("negativ, also ist das Ergebnis negativ.")
                                 : QStringLiteral("positiv, also ist das Ergebnis positiv."))};
}

// ---- Multiplying ----

QString produktregel() {
  return QStringLiteral(
      "Multiplizieren: Gleiche Vorzeichen ergeben Plus, verschiedene Vorzeichen ergeben Minus. "
      "Die Beträge multiplizierst du wie gewohnt.");
}

QString vorzeichenschritt(Dezimal a, Dezimal b, const QString& art = QStringLiteral("mal")) {
  // art is the word between the signs, either mal or durch. A zero dividend is reported only in
  // the division form; after that, any zero gives the zero sentence. For -4 and 3 with mal the
  // sentence reads Minus mal Plus ergibt Minus.
  if (art != QStringLiteral("mal") && a.null())
    return QStringLiteral("0 geteilt durch eine Zahl ergibt 0.");
  if (a.null() || b.null())
    return QStringLiteral("Eine der Zahlen ist 0, also ist das Ergebnis 0.");
  const QString links = a.negativ() ? QStringLiteral("Minus ") : QStringLiteral("Plus ");
  const QString rechts = b.negativ() ? QStringLiteral(" Minus") : QStringLiteral(" Plus");
  return links + art + rechts +
         (a.negativ() == b.negativ() ? QStringLiteral(" ergibt Plus: Das Ergebnis ist positiv.")
                                     : QStringLiteral(" ergibt Minus: Das Ergebnis ist negativ."));
}

QString quotientregel() {
  return QStringLiteral(
      "Dividieren: Gleiche Vorzeichen ergeben Plus, verschiedene Vorzeichen ergeben Minus, wie "
      "beim Multiplizieren. Die Beträge teilst du wie gewohnt.");
}

// The product of the magnitudes; with decimals first without the comma, then the places of
// both factors as the window shows them counted together (16,0 has one), the trailing zeros
// dropped last: 160 · 5 = 800, 2 Stellen: 8,00 = 8.
QString betragsschritt(Dezimal a, Dezimal b) {
  const Dezimal ba = betrag(a), bb = betrag(b);
  const Dezimal p = produkt(ba, bb);
  // A product without places needs no comma step and shows the plain multiplication.
  if (p.stellen == 0)
    return QStringLiteral("Multipliziere die Beträge: ") + komma(ba) + QStringLiteral(" ") +
           weg::mal + QStringLiteral(" ") + komma(bb) + QStringLiteral(" = ") + komma(p) +
           QStringLiteral(".");
  // The units are the digits without the comma. 1,6 · 0,5 shows 16 · 5 = 80, then one place plus
  // one place makes 2, so the product is 0,80.
  QString satz = QStringLiteral("Multipliziere die Beträge erst ohne Komma: ") +
                 QString::number(ba.einheiten) + QStringLiteral(" ") + weg::mal +
                 QStringLiteral(" ") + QString::number(bb.einheiten) + QStringLiteral(" = ") +
                 QString::number(p.einheiten) + QStringLiteral(". ") + komma(ba) +
                 QStringLiteral(" hat ") + stellenText(ba.stellen) +
                 QStringLiteral(" nach dem Komma, ") + komma(bb) + QStringLiteral(" hat ") +
                 stellenText(bb.stellen) + QStringLiteral(", zusammen ") + stellenText(p.stellen) +
                 QStringLiteral(". Also ") + komma(p);
  // When the product ends in zeros after the comma, the reduced form is added, as in 0,80 = 0,8.
  if (gekuerzt(p).stellen != p.stellen)
    satz += QStringLiteral(" = ") + komma(gekuerzt(p)) +
            QStringLiteral(" (Nullen am Ende nach dem Komma fallen weg)");
  return satz + QStringLiteral(".");
}

// The quotient of the magnitudes; a divisor with decimals first made whole by moving the
// comma of both numbers, then the check by multiplying back.
QString quotientschritt(Dezimal a, Dezimal b, Dezimal q) {
  const Dezimal ba = betrag(a), bb = betrag(b), bq = betrag(q);
  QString satz;
  // A divisor with places is made whole by multiplying both numbers by 10 to the divisor's place
  // count. For 7,5 : 0,25 the dividend becomes 750 and the divisor's units are 25, giving 7,5 :
  // 0,25 = 750 : 25 = 30.
  if (bb.stellen > 0) {
    const Dezimal verschoben = gekuerzt(produkt(ba, Dezimal{zehnHoch(bb.stellen), 0}));
    satz = QStringLiteral("Verschiebe das Komma bei beiden Zahlen um ") + stellenText(bb.stellen) +
           QStringLiteral(" nach rechts, bis der Teiler ganz ist: ") + komma(ba) +
           QStringLiteral(" : ") + komma(bb) + QStringLiteral(" = ") + komma(verschoben) +
           QStringLiteral(" : ") + QString::number(bb.einheiten) + QStringLiteral(" = ") +
           komma(bq) + QStringLiteral(".");
  } else {
    satz = QStringLiteral("Teile die Beträge: ") + komma(ba) + QStringLiteral(" : ") + komma(bb) +
           QStringLiteral(" = ") + komma(bq) + QStringLiteral(".");
  }
  // The check multiplies the quotient's magnitude back by the divisor's magnitude and shows it
  // reduced: 30 · 0,25 = 7,5.
  return satz + QStringLiteral(" Probe: ") + komma(bq) + QStringLiteral(" ") + weg::mal +
         QStringLiteral(" ") + komma(bb) + QStringLiteral(" = ") +
         komma(gekuerzt(produkt(bq, bb))) + QStringLiteral(".");
}

QString ergebnissatz(const Rechenaufgabe& a) {
  // The result is shown reduced, without trailing zeros after the comma.
  return QStringLiteral("Das Ergebnis: ") + rechnung(a.a, a.zeichen, a.b) + QStringLiteral(" = ") +
         komma(gekuerzt(ergebnis(a))) + QStringLiteral(".");
}

QString umschreiben(const Rechenaufgabe& a) {
  // Turns the subtraction into the sum with the opposite number, so 5 - (-3) becomes 5 + 3.
  return QStringLiteral("Aus ") + rechnung(a.a, Rechenaufgabe::minus, a.b) +
         QStringLiteral(" wird ") + rechnung(a.a, Rechenaufgabe::plus, gegenzahl(a.b)) +
         QStringLiteral(".");
}

}  // namespace

Dezimal ergebnis(const Rechenaufgabe& a) {
  // Sums, differences and products come straight from the Dezimal helpers. Any sign other than
  // plus, minus and geteilt multiplies.
  switch (a.zeichen) {
    case Rechenaufgabe::plus:
      return summe(a.a, a.b);
    case Rechenaufgabe::minus:
      return differenz(a.a, a.b);
    case Rechenaufgabe::geteilt: {
      // A zero divisor returns a default Dezimal instead of dividing.
      if (a.b.null()) return {};
      // The quotient of ea/10^sa by eb/10^sb, written with k places, has the units ea·10^(sb+k) /
      // (eb·10^sa). The loop tries k from 0 to 6 and takes the first exact division. For 1 : 4
      // both 1 and 10 leave a remainder, but 100 / 4 = 25, so the result is 25 units with two
      // places, that is 0,25.
      const int64_t teiler = a.b.einheiten * zehnHoch(a.a.stellen);
      for (int stellen = 0; stellen <= 6; ++stellen) {
        const int64_t zaehler = a.a.einheiten * zehnHoch(a.b.stellen + stellen);
        if (zaehler % teiler == 0) return gekuerzt({zaehler / teiler, stellen});
      }
      // A quotient that needs more than six places, such as 1 : 3, also returns a default Dezimal.
      return {};
    }
    default:
      return produkt(a.a, a.b);
  }
}

Tipps tipps(const Rechenaufgabe& a) {
  Tipps t;
  if (a.zeichen == Rechenaufgabe::geteilt) {
    t << quotientregel() << vorzeichenschritt(a.a, a.b, QStringLiteral("durch"));
    // The magnitude step is left out when either number is zero, because the sign step already
    // states the result 0.
    if (!a.a.null() && !a.b.null()) t << quotientschritt(a.a, a.b, ergebnis(a));
  } else if (a.zeichen == Rechenaufgabe::mal) {
    t << produktregel() << vorzeichenschritt(a.a, a.b);
    if (!a.a.null() && !a.b.null()) t << betragsschritt(a.a, a.b);
  } else {
    // A subtraction first explains the rewrite, then applies the sum rule to a and the opposite of
    // b.
    const Dezimal b = zweiterSummand(a);
    if (a.zeichen == Rechenaufgabe::minus)
      t << QStringLiteral(
               "Minus eine Zahl heißt plus ihre Gegenzahl. Aus minus minus wird plus, aus minus "
               "plus wird minus.")
        << umschreiben(a) + QStringLiteral(" ") + summenregel(a.a, b);
    else
      t << summenregel(a.a, b);
    // summenschritte adds nothing when a summand is zero.
    t << summenschritte(a.a, b);
  }
  t << ergebnissatz(a);
  return t;
}

// Uses the same steps as tipps, but joins the sum rule and its steps into one list item and opens
// products and quotients with the sign.
Loesungsweg loesungsweg(const Rechenaufgabe& a) {
  QStringList liste;
  if (a.zeichen == Rechenaufgabe::geteilt) {
    liste << QStringLiteral("Zuerst das Vorzeichen. ") +
                 vorzeichenschritt(a.a, a.b, QStringLiteral("durch")) +
                 QStringLiteral(" (Beim Teilen gelten dieselben Regeln wie beim Malnehmen.)");
    if (!a.a.null() && !a.b.null()) liste << quotientschritt(a.a, a.b, ergebnis(a));
  } else if (a.zeichen == Rechenaufgabe::mal) {
    liste << QStringLiteral("Zuerst das Vorzeichen. ") + vorzeichenschritt(a.a, a.b) +
                 QStringLiteral(
                     " (Gleiche Vorzeichen ergeben Plus, verschiedene Vorzeichen "
                     "ergeben Minus.)");
    if (!a.a.null() && !a.b.null()) liste << betragsschritt(a.a, a.b);
  } else {
    const Dezimal b = zweiterSummand(a);
    if (a.zeichen == Rechenaufgabe::minus)
      liste << QStringLiteral(
                   "Eine Zahl abziehen ist dasselbe wie ihre Gegenzahl addieren. Die Gegenzahl "
                   "von ") +
                   komma(a.b) + QStringLiteral(" ist ") + komma(b) + QStringLiteral(". ") +
                   umschreiben(a);
    liste << summenregel(a.a, b) + QStringLiteral(" ") +
                 summenschritte(a.a, b).join(QStringLiteral(" "));
  }
  liste << ergebnissatz(a);
  Loesungsweg w;
  // The only field expects the reduced result. Its text is also used in the typing instruction and
  // in the comma-or-point note.
  w.eingaben << komma(gekuerzt(ergebnis(a)));
  w.html = weg::kopf(aufgabenzeile(a)) + weg::schritte(liste) + weg::tippeEin(w.eingaben.front()) +
           weg::kommaOderPunkt(w.eingaben.front());
  return w;
}

// ---- Typical mistakes ----

namespace {

using Regel = Fehlerregel<Rechenaufgabe, Dezimal>;

bool ist(Dezimal antwort, Dezimal wert) {
  return gleich(antwort, wert);
}

// A subtraction of a negative number taken as a subtraction of its magnitude: 5 - (-3)
// answered 5 - 3 = 2.
bool minusMinusVergessen(const Rechenaufgabe& a, Dezimal antwort) {
  // Holds when a - |b| was answered. Other rules check it so that such an answer is left to
  // minusMinus.
  return a.zeichen == Rechenaufgabe::minus && a.b.negativ() &&
         ist(antwort, differenz(a.a, betrag(a.b)));
}

std::optional<QString> betraegeAddiert(const Rechenaufgabe& a, const Dezimal& antwort) {
  // Only sums and differences reach the magnitude checks; operators from mal on get no word here.
  if (a.zeichen >= Rechenaufgabe::mal) return std::nullopt;
  const Dezimal b = zweiterSummand(a);
  // Needs different signs, as in -35 + 12. The answer's sign is ignored, so both 47 and -47 match
  // 35 + 12.
  if (a.a.null() || b.null() || vorzeichen(a.a) == vorzeichen(b)) return std::nullopt;
  const Dezimal falsch = summe(betrag(a.a), betrag(b));
  // An answer that also fits a forgotten double minus, such as -5 - (-3) answered -8, is left to
  // minusMinus.
  if (!ist(betrag(antwort), falsch) || minusMinusVergessen(a, antwort)) return std::nullopt;
  return QStringLiteral(
             "Du hast die Beträge addiert. Bei verschiedenen Vorzeichen ziehst du den kleineren "
             "Betrag vom größeren ab: ") +
         komma(vergleiche(betrag(a.a), betrag(b)) >= 0 ? betrag(a.a) : betrag(b)) +
         QStringLiteral(" - ") +
         komma(vergleiche(betrag(a.a), betrag(b)) >= 0 ? betrag(b) : betrag(a.a)) +
         QStringLiteral(".");
}

std::optional<QString> betraegeSubtrahiert(const Rechenaufgabe& a, const Dezimal& antwort) {
  if (a.zeichen >= Rechenaufgabe::mal) return std::nullopt;
  const Dezimal b = zweiterSummand(a);
  // Needs same signs, as in -5 + (-3), where 2 or -2 matches.
  if (a.a.null() || b.null() || vorzeichen(a.a) != vorzeichen(b)) return std::nullopt;
  const Dezimal falsch = differenz(betrag(a.a), betrag(b));
  // Equal magnitudes give a difference of 0 and no word. For 5 - (-3), the difference 2 is also
  // the forgotten double minus, so that answer goes to minusMinus.
  if (falsch.null() || !ist(betrag(antwort), betrag(falsch)) || minusMinusVergessen(a, antwort))
    return std::nullopt;
  return QStringLiteral(
             "Du hast die Beträge subtrahiert. Bei gleichen Vorzeichen addierst du die Beträge: ") +
         komma(betrag(a.a)) + QStringLiteral(" + ") + komma(betrag(b)) + QStringLiteral(".");
}

std::optional<QString> vorzeichenFalsch(const Rechenaufgabe& a, const Dezimal& antwort) {
  const Dezimal richtig = ergebnis(a);
  // Matches only the exact opposite of the right result. A result of 0 is skipped because it is
  // its own opposite. 0 - (-3) answered -3 also fits a forgotten double minus and is left to
  // minusMinus.
  if (richtig.null() || !ist(antwort, gegenzahl(richtig)) || minusMinusVergessen(a, antwort))
    return std::nullopt;
  // Products and quotients repeat the sign step with the matching word.
  if (a.zeichen >= Rechenaufgabe::mal)
    return QStringLiteral("Der Betrag stimmt, aber das Vorzeichen nicht: ") +
           vorzeichenschritt(
               a.a, a.b,
               a.zeichen == Rechenaufgabe::mal ? QStringLiteral("mal") : QStringLiteral("durch"));
  const Dezimal b = zweiterSummand(a);
  if (a.a.null() || b.null())
    return QStringLiteral("Der Betrag stimmt, aber das Vorzeichen nicht.");
  // Same signs: a's sign is the sign of both, so one negative means both are negative.
  if (vorzeichen(a.a) == vorzeichen(b))
    return QStringLiteral("Der Betrag stimmt, aber das Vorzeichen nicht: ") +
           (a.a.negativ() || b.negativ() ? QStringLiteral("Negativ plus negativ bleibt negativ.")
                                         : QStringLiteral("Positiv plus positiv bleibt positiv."));
  // Equal magnitudes cannot reach this line, because their sum is 0 and returned above. So the
  // larger magnitude always picks the sign.
  const Dezimal traeger = vergleiche(betrag(a.a), betrag(b)) > 0 ? a.a : b;
  return QStringLiteral(
             "Der Betrag stimmt, aber das Vorzeichen nicht: Das Ergebnis bekommt das Vorzeichen "
             "der Zahl mit dem größeren Betrag, hier von ") +
         komma(traeger) + QStringLiteral(".");
}

std::optional<QString> minusMinus(const Rechenaufgabe& a, const Dezimal& antwort) {
  if (!minusMinusVergessen(a, antwort)) return std::nullopt;
  QString wort = QStringLiteral("Minus minus ergibt plus: ") + umschreiben(a);
  // With a negative a, the rewritten sum has different signs, so the next step is named as well.
  if (a.a.negativ())
    wort += QStringLiteral(
        " Dann sind die Vorzeichen verschieden: Ziehe den kleineren Betrag vom größeren ab.");
  return wort;
}

// The product's digits with the comma elsewhere: the answer is the product times 10^k.
std::optional<int> kommaVerschoben(const Rechenaufgabe& a, Dezimal antwort) {
  const Dezimal richtig = ergebnis(a);
  // Only products with a decimal factor and a result other than 0 are checked.
  if (a.zeichen != Rechenaufgabe::mal || richtig.null() || a.a.stellen + a.b.stellen == 0)
    return std::nullopt;
  // Tries moving the comma up to four places either way. k > 0 multiplies by 10^k; k < 0 adds
  // places, which divides by 10^-k. For 1,6 · 0,5 = 0,8, an answer of 8 gives k = 1 and an answer
  // of 0,08 gives k = -1.
  for (int k = -4; k <= 4; ++k) {
    if (k == 0) continue;
    const Dezimal verschoben = k > 0 ? produkt(richtig, Dezimal{zehnHoch(k), 0})
                                     : Dezimal{richtig.einheiten, richtig.stellen - k};
    if (ist(antwort, verschoben)) return k;
  }
  return std::nullopt;
}

// Fewer places than both factors have together: those of one factor only, as when adding.
bool stellenEinesFaktors(const Rechenaufgabe& a, int k) {
  const int zusammen = a.a.stellen + a.b.stellen;
  // zusammen minus one factor's places is the other factor's places, so this holds when k equals
  // either factor's place count. For 1,6 · 0,5, answering 8 gives k = 1, as if only one factor's
  // places were counted.
  return k > 0 && (k == zusammen - a.a.stellen || k == zusammen - a.b.stellen);
}

std::optional<QString> stellenZuWenig(const Rechenaufgabe& a, const Dezimal& antwort) {
  const std::optional<int> k = kommaVerschoben(a, antwort);
  // Takes the shifts that match one factor's places. kommaFalsch takes every other shift, so the
  // two rules never both answer.
  if (!k || !stellenEinesFaktors(a, *k)) return std::nullopt;
  return QStringLiteral(
             "Du hast zu wenige Stellen nach dem Komma gezählt. Zähle die Stellen "
             "beider Zahlen zusammen: ") +
         komma(betrag(a.a)) + QStringLiteral(" hat ") + stellenText(a.a.stellen) +
         QStringLiteral(", ") + komma(betrag(a.b)) + QStringLiteral(" hat ") +
         stellenText(a.b.stellen) + QStringLiteral(", das Ergebnis bekommt ") +
         stellenText(a.a.stellen + a.b.stellen) + QStringLiteral(".");
}

std::optional<QString> kommaFalsch(const Rechenaufgabe& a, const Dezimal& antwort) {
  const std::optional<int> k = kommaVerschoben(a, antwort);
  if (!k || stellenEinesFaktors(a, *k)) return std::nullopt;
  return QStringLiteral(
             "Die Ziffern stimmen, aber das Komma steht an der falschen Stelle. Rechne ohne "
             "Komma und gib dem Ergebnis so viele Stellen nach dem Komma, wie beide Zahlen "
             "zusammen haben: ") +
         stellenText(a.a.stellen + a.b.stellen) + QStringLiteral(".");
}

}  // namespace

const std::vector<Fehlerregel<Rechenaufgabe, Dezimal>>& rechenfehler() {
  // The rules are passed to erkenneFehler in this order.
  static const std::vector<Regel> regeln = {
      {QStringLiteral("betraege-addiert"), betraegeAddiert},
      {QStringLiteral("betraege-subtrahiert"), betraegeSubtrahiert},
      {QStringLiteral("vorzeichen-falsch"), vorzeichenFalsch},
      {QStringLiteral("minus-minus"), minusMinus},
      {QStringLiteral("komma-falsch"), kommaFalsch},
      {QStringLiteral("stellen-zu-wenig"), stellenZuWenig},
  };
  return regeln;
}

std::optional<Fehlerbild> fehlerbild(const Rechenaufgabe& aufgabe, const QString& antwort) {
  const std::optional<Dezimal> zahl = Dezimal::aus(antwort);
  // An answer that does not parse, or that equals the result, gets no diagnosis.
  if (!zahl || gleich(*zahl, ergebnis(aufgabe))) return std::nullopt;
  return erkenneFehler(rechenfehler(), aufgabe, *zahl);
}
