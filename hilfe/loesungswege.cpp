/*
 * Builds the worked solution of each exercise window's present task: an HTML page of numbered
 * steps, plus the texts to type in eingaben. One loesungsweg overload per window reads the task as
 * that window's check reads it and returns a page made of kopf, schritte and mostly tippeEin.
 * Numbers stay exact: decimals as Dezimal, a whole count of units of the last place, and fractions
 * as Bruch with int64 parts, so no page shows a rounding artefact of double. zahlenstrahlloesung
 * and koordinatenloesung also give the positions for the help pictures the pages embed through
 * "bild:" sources; geometrieloesung gives the marks of a geometry task.
 */
#include "hilfe/loesungswege.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <numeric>

#include "common/festformat.h"
#include "common/lesen.h"
#include "common/programmzustand.h"
#include "common/rechnen.h"
#include "common/systemformat.h"
#include "drills/Unit2.h"
#include "drills/Unit6.h"
#include "drills/Zahlenordnen.h"
#include "functions/Unit4.h"
#include "functions/Unit5.h"
#include "functions/Unit7.h"
#include "geometry/Unit10.h"
#include "numberline/Unit9.h"
#include "percent/Unit8.h"
#include "platform/errors.h"
#include "terms/Unit11.h"

namespace {

// The minus the windows show and the pupil types; a blank that keeps a task on one line.
const QString minus = QStringLiteral("-");
// The raised dot the pages write for multiplication.
const QString mal = QStringLiteral("·");
const QString fest = QStringLiteral("\u00a0");

// A number written exactly as a whole number of units of its last decimal: 53.75 is 5375
// with 2 places. The tasks' numbers have few decimals, so every step stays exact.
struct Dezimal {
  // The digits without the point, negative for a negative number; the sign is kept nowhere else.
  int64_t einheiten = 0;
  // Places after the point, never below 0: gekuerzt lowers it only while it is positive, and
  // aufStellen only raises it.
  int stellen = 0;
};

// 10 to the n by repeated multiplication; an n of 0 or less gives 1. zehnHoch(3) is 1000.
int64_t zehnHoch(int n) {
  int64_t z = 1;
  while (n-- > 0) z *= 10;
  return z;
}

// Drops trailing zeros one place at a time, so each value has one form: {5300, 2} becomes {53, 0},
// and 0 with any places becomes {0, 0}. plus, produkt and quotient end with it, so text() shows no
// trailing zero after them.
Dezimal gekuerzt(Dezimal d) {
  while (d.stellen > 0 && d.einheiten % 10 == 0) {
    d.einheiten /= 10;
    --d.stellen;
  }
  return d;
}

// The number of a task; they have at most a few decimals, eight are plenty.
Dezimal dezimalAus(double zahl) {
  // The text is trimmed, the places counted after the point, and the rest read as one integer with
  // the point removed; a leading minus survives toLongLong. A text "2.50000000" would give
  // 250000000 with 8 places, shortened to {25, 1}.
  const QString text = festformat(zahl, 0, 8).trimmed();
  const qsizetype punkt = text.indexOf(QLatin1Char('.'));
  Dezimal d;
  d.stellen = punkt < 0 ? 0 : int(text.size() - punkt - 1);
  d.einheiten = QString(text).remove(QLatin1Char('.')).toLongLong();
  return gekuerzt(d);
}

// Raises the places by multiplying the units; plus calls it only with at least as many places as d
// has. {25, 1} at 2 places is {250, 2}.
Dezimal aufStellen(Dezimal d, int stellen) {
  d.einheiten *= zehnHoch(stellen - d.stellen);
  d.stellen = stellen;
  return d;
}

// Both numbers go to the larger number of places before adding: 2.5 + 0.75 is 250 + 75 = 325 with
// 2 places, 3.25.
Dezimal plus(Dezimal a, Dezimal b) {
  const int stellen = std::max(a.stellen, b.stellen);
  return gekuerzt({aufStellen(a, stellen).einheiten + aufStellen(b, stellen).einheiten, stellen});
}

Dezimal gegenzahl(Dezimal d) {
  return {-d.einheiten, d.stellen};
}

Dezimal betrag(Dezimal d) {
  return {std::abs(d.einheiten), d.stellen};
}

// Units multiply and places add: 1.5 · 0.3 is 15 · 3 = 45 with 2 places, 0.45; 0.5 · 0.4 gives 20
// with 2 places, shortened to 0.2.
Dezimal produkt(Dezimal a, Dezimal b) {
  return gekuerzt({a.einheiten * b.einheiten, a.stellen + b.stellen});
}

// With a point, as the drill shows its numbers; a minus sign for negatives.
QString text(Dezimal d, const QString& trenner = QStringLiteral(".")) {
  // Zeros are padded in front so that a digit stands before the point: {5, 2} is "5", padded to
  // "005", written "0.05".
  QString ziffern = QString::number(std::abs(d.einheiten));
  if (d.stellen > 0) {
    ziffern = ziffern.rightJustified(d.stellen + 1, QLatin1Char('0'));
    ziffern.insert(ziffern.size() - d.stellen, trenner);
  }
  return d.einheiten < 0 ? minus + ziffern : ziffern;
}

// What the pupil types: the decimal comma.
QString eingabe(Dezimal d) {
  // The same digits with a comma, the form given in eingaben and the typing hints.
  return text(d, QStringLiteral(","));
}

// Approximate, used only to compare two magnitudes.
double wert(Dezimal d) {
  return double(d.einheiten) / double(zehnHoch(d.stellen));
}

// A signed number in brackets as the task line shows it: ( -35 ).
QString geklammert(const QString& zahl) {
  return QStringLiteral("(") + fest + zahl + fest + QStringLiteral(")");
}

// Each step is one list item; geteilt and multipliziert join their parts with "</li><li>", so one
// of their steps shows as several items.
QString schritte(const QStringList& liste) {
  QString html = QStringLiteral("<ol>");
  for (const QString& schritt : liste)
    html += QStringLiteral("<li>") + schritt + QStringLiteral("</li>");
  return html + QStringLiteral("</ol>");
}

// The heading and task line that open every page with a task.
QString kopf(const QString& aufgabe) {
  return QStringLiteral("<h2>Lösungsweg deiner Aufgabe</h2><p>Deine Aufgabe: <b>") + aufgabe +
         QStringLiteral("</b></p>");
}

// The closing line that names what to type.
QString tippeEin(const QString& was) {
  return QStringLiteral("<p>Tippe ein: <b>") + was + QStringLiteral("</b></p>");
}

// ---- Integer and decimal drill ----

// Adding two signed numbers, told by the sign rule.
QString addiert(Dezimal a, Dezimal b, Dezimal summe) {
  // Four cases, in order: a zero operand, equal signs, opposite numbers, and different signs with
  // different magnitudes.
  const Dezimal ba = betrag(a), bb = betrag(b);
  if (a.einheiten == 0 || b.einheiten == 0)
    return QStringLiteral("Eine der Zahlen ist 0, und plus 0 ändert nichts. Das Ergebnis ist ") +
           text(summe) + QStringLiteral(".");
  if ((a.einheiten > 0) == (b.einheiten > 0)) {
    if (a.einheiten > 0)
      return QStringLiteral("Beide Zahlen sind positiv. Addiere sie: ") + text(ba) +
             QStringLiteral(" + ") + text(bb) + QStringLiteral(" = ") + text(summe) +
             QStringLiteral(".");
    return QStringLiteral("Beide Zahlen sind negativ. Addiere ihre Beträge: ") + text(ba) +
           QStringLiteral(" + ") + text(bb) + QStringLiteral(" = ") + text(betrag(summe)) +
           QStringLiteral(". Das Ergebnis ist auch negativ: ") + text(summe) + QStringLiteral(".");
  }
  // Magnitudes with different places are compared exactly by cross-multiplying with the other's
  // power of ten: 3 {3, 0} against 0.3 {3, 1} gives 30 against 3, not equal.
  if (ba.einheiten * zehnHoch(bb.stellen) == bb.einheiten * zehnHoch(ba.stellen))
    return QStringLiteral(
        "Die beiden Zahlen sind Gegenzahlen: gleicher Betrag, verschiedene Vorzeichen. Eine Zahl "
        "plus ihre Gegenzahl ergibt 0.");
  // The magnitudes differ here, so comparing their doubles only picks the larger; the result takes
  // that number's sign.
  const bool aGroesser = wert(ba) > wert(bb);
  const Dezimal groesser = aGroesser ? ba : bb;
  const Dezimal kleiner = aGroesser ? bb : ba;
  const Dezimal mitVorzeichen = aGroesser ? a : b;
  return QStringLiteral(
             "Die Zahlen haben verschiedene Vorzeichen. Ziehe den kleineren Betrag vom größeren "
             "ab: ") +
         text(groesser) + QStringLiteral(" ") + minus + QStringLiteral(" ") + text(kleiner) +
         QStringLiteral(" = ") + text(betrag(summe)) +
         QStringLiteral(
             ". Das Ergebnis bekommt das Vorzeichen der Zahl mit dem größeren Betrag, "
             "hier von ") +
         text(mitVorzeichen) + QStringLiteral(": also ") + text(summe) + QStringLiteral(".");
}

// The quotient of a division that comes out even with a few decimals, as the drill's
// divisions do.
Dezimal quotient(Dezimal a, Dezimal b) {
  // a : b is written as a.einheiten · 10^(b.stellen + k) over b.einheiten · 10^a.stellen, and k =
  // 0 to 6 extra places are tried until it divides evenly. 7.5 : 0.25 is {75, 1} : {25, 2}: the
  // divisor is 250, and at k = 0 the numerator 7500 gives 30. 1 : 8 first divides at k = 3, 1000 :
  // 8 = 125, so 0.125. A zero divisor, or no even quotient within 6 places, gives 0.
  if (b.einheiten == 0) return {};
  const int64_t teiler = b.einheiten * zehnHoch(a.stellen);
  for (int stellen = 0; stellen <= 6; ++stellen) {
    const int64_t zaehler = a.einheiten * zehnHoch(b.stellen + stellen);
    if (zaehler % teiler == 0) return gekuerzt({zaehler / teiler, stellen});
  }
  return {};
}

QString geteilt(Dezimal a, Dezimal b, Dezimal quotientwert) {
  // Zero divided by anything gets one sentence and no sign rule.
  if (a.einheiten == 0) return QStringLiteral("0 geteilt durch eine Zahl ergibt immer 0.");
  const bool aNeg = a.einheiten < 0, bNeg = b.einheiten < 0;
  const QString regel = aNeg == bNeg ? (aNeg ? QStringLiteral("Minus durch Minus ergibt Plus")
                                             : QStringLiteral("Plus durch Plus ergibt Plus"))
                                     : (aNeg ? QStringLiteral("Minus durch Plus ergibt Minus")
                                             : QStringLiteral("Plus durch Minus ergibt Minus"));
  QStringList teile;
  teile << QStringLiteral("Zuerst das Vorzeichen: ") + regel +
               QStringLiteral(". (Beim Teilen gelten dieselben Regeln wie beim Malnehmen.)");
  const Dezimal ba = betrag(a), bb = betrag(b), bq = betrag(quotientwert);
  QString betraege = QStringLiteral("Dann teilst du die Beträge: ") + text(ba) +
                     QStringLiteral(" : ") + text(bb) + QStringLiteral(" = ") + text(bq) +
                     QStringLiteral(".");
  // With a decimal divisor both points move by its places: 7.5 : 0.25 becomes 750 : 25 = 30, the
  // 750 being 7.5 times 100. The replace turns the text into the singular for one place.
  if (bb.stellen > 0)
    betraege += QStringLiteral(
                    " Verschiebe dazu bei beiden Zahlen das Komma um %1 Stellen nach rechts, "
                    "bis der Teiler keine Stelle nach dem Komma mehr hat: ")
                    .arg(bb.stellen)
                    .replace(QStringLiteral("1 Stellen"), QStringLiteral("1 Stelle")) +
                text(ba) + QStringLiteral(" : ") + text(bb) + QStringLiteral(" = ") +
                text(produkt(ba, {zehnHoch(bb.stellen), 0})) + QStringLiteral(" : ") +
                QString::number(bb.einheiten) + QStringLiteral(" = ") + text(bq) +
                QStringLiteral(".");
  // The check multiplies back: quotient times divisor gives the dividend.
  betraege += QStringLiteral(" Probe: ") + text(bq) + QStringLiteral(" ") + mal +
              QStringLiteral(" ") + text(bb) + QStringLiteral(" = ") + text(ba) +
              QStringLiteral(".");
  teile << betraege;
  return teile.join(QStringLiteral("</li><li>"));
}

// Zero gives one sentence; otherwise the sign rule and then the magnitudes, two list items joined
// for schritte.
QString multipliziert(Dezimal a, Dezimal b, Dezimal produktwert) {
  QStringList teile;
  if (a.einheiten == 0 || b.einheiten == 0)
    return QStringLiteral("Eine der Zahlen ist 0, und eine Zahl mal 0 ergibt immer 0.");
  const bool aNeg = a.einheiten < 0, bNeg = b.einheiten < 0;
  QString regel = aNeg == bNeg ? (aNeg ? QStringLiteral("Minus mal Minus ergibt Plus")
                                       : QStringLiteral("Plus mal Plus ergibt Plus"))
                               : (aNeg ? QStringLiteral("Minus mal Plus ergibt Minus")
                                       : QStringLiteral("Plus mal Minus ergibt Minus"));
  teile << QStringLiteral("Zuerst das Vorzeichen: ") + regel +
               QStringLiteral(
                   ". (Gleiche Vorzeichen ergeben Plus, verschiedene Vorzeichen "
                   "ergeben Minus.)");
  const Dezimal ba = betrag(a), bb = betrag(b);
  QString betraege = QStringLiteral("Dann multiplizierst du die Beträge: ") + text(ba) +
                     QStringLiteral(" ") + mal + QStringLiteral(" ") + text(bb) +
                     QStringLiteral(" = ") + text(betrag(produktwert)) + QStringLiteral(".");
  const int stellen = ba.stellen + bb.stellen;
  // For decimals the digits are multiplied without their points and the places counted: 1.5 · 0.3
  // is 15 · 3 = 45, with 1 + 1 = 2 places.
  if (stellen > 0) {
    betraege += QStringLiteral(" Rechne dazu erst ohne Komma: ") + QString::number(ba.einheiten) +
                QStringLiteral(" ") + mal + QStringLiteral(" ") + QString::number(bb.einheiten) +
                QStringLiteral(" = ") + QString::number(ba.einheiten * bb.einheiten) +
                QStringLiteral(
                    ". Die beiden Zahlen haben zusammen %1 Stellen nach dem Komma, "
                    "also bekommt auch das Ergebnis %1 Stellen nach dem Komma.")
                    .arg(stellen);
    if (stellen == 1) betraege.replace(QStringLiteral("1 Stellen"), QStringLiteral("1 Stelle"));
  }
  teile << betraege;
  return teile.join(QStringLiteral("</li><li>"));
}

}  // namespace

// vorzeichen 1 makes a number negative. rechenzeichen picks the case: 0 adds, 1 subtracts by
// adding the opposite, 3 divides through quotient, every other value multiplies. The result is
// typed with a decimal comma, and a result with places also gets the note that a point is
// accepted.
Loesungsweg loesungsweg(const TBtnBottomDlg& drill) {
  const Dezimal a =
      drill.vorzeichen1 == 1 ? gegenzahl(dezimalAus(drill.betrag1)) : dezimalAus(drill.betrag1);
  const Dezimal b =
      drill.vorzeichen2 == 1 ? gegenzahl(dezimalAus(drill.betrag2)) : dezimalAus(drill.betrag2);
  // The task as the window shows it, with its operator.
  auto zeile = [](Dezimal x, const QString& op, Dezimal y) {
    // The line ends in a fixed blank and "=", which is why quoting it inside a sentence takes two
    // characters off.
    return geklammert(text(x)) + fest + op + fest + geklammert(text(y)) + fest +
           QStringLiteral("=");
  };
  QStringList liste;
  Dezimal ergebnis;
  QString aufgabe;
  switch (drill.rechenzeichen) {
    case 0:
      aufgabe = zeile(a, QStringLiteral("+"), b);
      ergebnis = plus(a, b);
      liste << addiert(a, b, ergebnis);
      break;
    case 1:
      aufgabe = zeile(a, minus, b);
      ergebnis = plus(a, gegenzahl(b));
      // chopped(2) drops the blank and "=" of both lines, so the sentence reads "Aus (a) − (b)
      // wird (a) + (−b)".
      liste << QStringLiteral(
                   "Eine Zahl abziehen ist dasselbe wie ihre Gegenzahl addieren. Die Gegenzahl "
                   "von ") +
                   text(b) + QStringLiteral(" ist ") + text(gegenzahl(b)) +
                   QStringLiteral(". Aus ") + aufgabe.chopped(2) + QStringLiteral(" wird ") +
                   zeile(a, QStringLiteral("+"), gegenzahl(b)).chopped(2) + QStringLiteral(".");
      liste << addiert(a, gegenzahl(b), ergebnis);
      break;
    case 3:
      aufgabe = zeile(a, QStringLiteral(":"), b);
      ergebnis = quotient(a, b);
      liste << geteilt(a, b, ergebnis);
      break;
    default:
      aufgabe = zeile(a, mal, b);
      ergebnis = produkt(a, b);
      liste << multipliziert(a, b, ergebnis);
      break;
  }
  // The last step repeats the task line with the result after its "=".
  liste << QStringLiteral("Das Ergebnis: ") + aufgabe + QStringLiteral(" ") + text(ergebnis);

  Loesungsweg weg;
  weg.eingaben << eingabe(ergebnis);
  weg.html = kopf(aufgabe) + schritte(liste) + tippeEin(weg.eingaben.front());
  // Only a result with places gets the note that a point works too; the text to type keeps the
  // comma.
  if (ergebnis.stellen > 0)
    weg.html += QStringLiteral("<p>Ein Komma oder ein Punkt, beides ist richtig: ") +
                weg.eingaben.front() + QStringLiteral(" oder ") +
                QString(weg.eingaben.front()).replace(QLatin1Char(','), QLatin1Char('.')) +
                QStringLiteral(".</p>");
  return weg;
}

// ---- Fraction drill ----

namespace {

// A fraction with a positive denominator.
struct Bruch {
  // Numerator; it carries the sign.
  int64_t z = 0;
  // Denominator, kept positive: the reciprocal below moves a sign into the numerator.
  int64_t n = 1;
};

Bruch kuerzen(Bruch b) {
  // std::gcd works on magnitudes, so -6/8 becomes -3/4, and 0/n, whose gcd is n, becomes 0/1.
  const int64_t g = std::gcd(b.z, b.n);
  return g > 1 ? Bruch{b.z / g, b.n / g} : b;
}

// The minus stands before the whole fraction: "-3/4".
QString bruchtext(Bruch b) {
  const QString zahl = QString::number(std::abs(b.z)) + QStringLiteral("/") + QString::number(b.n);
  return b.z < 0 ? minus + zahl : zahl;
}

// A mixed number as the task shows it, read back from its labels the way the window reads
// it: a leading "-" makes the whole number negative, an empty or zero denominator is 1.
struct Gemischt {
  // Applies to the whole mixed number, fraction part included.
  bool negativ = false;
  int64_t ganz = 0;
  int64_t zaehler = 0;
  int64_t nenner = 1;
};

// The minus is taken off before the whole part is read. toLongLong gives 0 for an empty or
// unreadable text, which is how an empty denominator becomes 0 and then 1.
Gemischt gemischtAus(const QString& ganz, const QString& zaehler, const QString& nenner) {
  Gemischt g;
  QString w = ganz;
  g.negativ = w.startsWith(QLatin1Char('-'));
  if (g.negativ) w.remove(0, 1);
  g.ganz = w.toLongLong();
  g.zaehler = zaehler.toLongLong();
  g.nenner = nenner.toLongLong();
  if (g.nenner == 0) g.nenner = 1;
  return g;
}

// The whole part is left out when it is 0: -2 3/4 is written with a fixed blank between 2 and 3/4,
// and 3/4 alone as "3/4".
QString gemischttext(const Gemischt& g) {
  QString text = g.ganz != 0 ? QString::number(g.ganz) + fest : QString();
  text += QString::number(g.zaehler) + QStringLiteral("/") + QString::number(g.nenner);
  return g.negativ ? minus + text : text;
}

// Whole part times denominator plus numerator, then the sign: -2 3/4 gives 2 · 4 + 3 = 11, so
// -11/4.
Bruch alsBruch(const Gemischt& g) {
  const int64_t z = g.ganz * g.nenner + g.zaehler;
  return {g.negativ ? -z : z, g.nenner};
}

// Shows the conversion as "(2 · 4 + 3)/4 = 11/4", with the minus before the bracket for a negative
// number.
QString umwandlung(const Gemischt& g) {
  const Bruch b = alsBruch(g);
  if (g.ganz == 0) return gemischttext(g) + QStringLiteral(" ist schon ein Bruch.");
  const QString rechnung =
      QStringLiteral("(%1 %2 %3 + %4)/%3").arg(g.ganz).arg(mal).arg(g.nenner).arg(g.zaehler);
  return gemischttext(g) + QStringLiteral(" = ") + (g.negativ ? minus : QString()) + rechnung +
         QStringLiteral(" = ") + bruchtext(b);
}

}  // namespace

// The two mixed numbers are read back from the labels the task shows. bruchzeichen 0 adds, 1
// subtracts, 3 divides and every other value multiplies. Each branch leaves an unshortened result,
// which the steps after it shorten and split into whole number, numerator and denominator.
Loesungsweg loesungsweg(const TBtnBottomDlg4& d) {
  const Gemischt g1 = gemischtAus(d.Label1->caption(), d.Label2->caption(), d.Label15->caption());
  const Gemischt g2 = gemischtAus(d.Label4->caption(), d.Label5->caption(), d.Label16->caption());
  const Bruch p = alsBruch(g1), q = alsBruch(g2);
  const QString op = d.bruchzeichen == 0   ? QStringLiteral("+")
                     : d.bruchzeichen == 1 ? minus
                     : d.bruchzeichen == 3 ? QStringLiteral(":")
                                           : mal;
  const QString aufgabe = geklammert(gemischttext(g1)) + fest + op + fest +
                          geklammert(gemischttext(g2)) + fest + QStringLiteral("=");

  QStringList liste;
  liste << QStringLiteral(
               "Schreibe beide Zahlen als Brüche: ganze Zahl mal Nenner plus Zähler "
               "gibt den neuen Zähler.<br>") +
               umwandlung(g1) + QStringLiteral("<br>") + umwandlung(g2);
  Bruch ergebnis;
  if (d.bruchzeichen == 3) {
    // Dividing is multiplying by the reciprocal; its sign goes to the numerator.
    const Bruch kehrwert = q.z < 0 ? Bruch{-q.n, -q.z} : Bruch{q.n, q.z};
    // For q = -3/4 the reciprocal is {-4, 3}, so the denominator stays positive. The product is
    // not shortened yet; the shortening step after the branches explains it.
    ergebnis = {p.z * kehrwert.z, p.n * kehrwert.n};
    // The signs are compared only for the rule text; the numerator already carries the result's
    // sign.
    const bool gleich = (p.z < 0) == (q.z < 0);
    liste << QStringLiteral(
                 "Durch einen Bruch teilst du, indem du mit seinem Kehrwert "
                 "malnimmst: Der Kehrwert von ") +
                 bruchtext(q) + QStringLiteral(" ist ") + bruchtext(kehrwert) + QStringLiteral(".");
    liste << QStringLiteral("Das Vorzeichen: ") +
                 (p.z == 0 ? QStringLiteral("0 geteilt durch eine Zahl ergibt 0.")
                  : gleich ? QStringLiteral("gleiche Vorzeichen ergeben Plus.")
                           : QStringLiteral("verschiedene Vorzeichen ergeben Minus."));
    liste << QStringLiteral("Zähler mal Zähler und Nenner mal Nenner: ") + bruchtext(p) +
                 QStringLiteral(" ") + mal + QStringLiteral(" ") + bruchtext(kehrwert) +
                 QStringLiteral(" = ") + bruchtext(ergebnis);
  } else if (d.bruchzeichen == 2) {
    // Numerator times numerator and denominator times denominator, unshortened.
    ergebnis = {p.z * q.z, p.n * q.n};
    const bool gleich = (p.z < 0) == (q.z < 0);
    liste << QStringLiteral("Das Vorzeichen: ") +
                 (p.z == 0 || q.z == 0
                      ? QStringLiteral("Eine der Zahlen ist 0, also ist das Ergebnis 0.")
                  : gleich ? QStringLiteral("gleiche Vorzeichen ergeben Plus.")
                           : QStringLiteral("verschiedene Vorzeichen ergeben Minus."));
    liste << QStringLiteral("Zähler mal Zähler und Nenner mal Nenner: ") + bruchtext(p) +
                 QStringLiteral(" ") + mal + QStringLiteral(" ") + bruchtext(q) +
                 QStringLiteral(" = ") + bruchtext(ergebnis);
  } else {
    // The common denominator is the least common multiple: for 1/4 and 1/6 it is 12, and each
    // fraction is raised by 12 over its own denominator, to 3/12 and 2/12.
    const int64_t nenner = std::lcm(p.n, q.n);
    const Bruch p2{p.z * (nenner / p.n), nenner}, q2{q.z * (nenner / q.n), nenner};
    // Equal denominators need no raising, so the page says so instead.
    if (p.n == q.n) {
      liste << QStringLiteral("Beide Brüche haben schon denselben Nenner: ") +
                   QString::number(nenner) + QStringLiteral(".");
    } else {
      auto erweitert = [&](Bruch alt, Bruch neu) {
        const int64_t faktor = neu.n / alt.n;
        // A factor of 1 means this fraction already has the common denominator.
        return faktor == 1 ? bruchtext(alt) + QStringLiteral(" bleibt, wie er ist")
                           : bruchtext(alt) + QStringLiteral(" = ") + bruchtext(neu) +
                                 QStringLiteral(" (Zähler und Nenner mal %1)").arg(faktor);
      };
      liste << QStringLiteral(
                   "Suche den gemeinsamen Nenner: das kleinste gemeinsame Vielfache "
                   "von %1 und %2 ist %3. Erweitere beide Brüche auf diesen Nenner:<br>")
                       .arg(p.n)
                       .arg(q.n)
                       .arg(nenner) +
                   erweitert(p, p2) + QStringLiteral("<br>") + erweitert(q, q2);
    }
    // Only the numerators are added or subtracted; the common denominator stays.
    const int64_t z = d.bruchzeichen == 0 ? p2.z + q2.z : p2.z - q2.z;
    ergebnis = {z, nenner};
    // A negative second numerator is bracketed, so the step reads 3 − (-2).
    const QString zweiter = q2.z < 0
                                ? QStringLiteral("(") + QString::number(q2.z) + QStringLiteral(")")
                                : QString::number(q2.z);
    liste << QStringLiteral("Rechne nur mit den Zählern, der Nenner bleibt: ") +
                 QString::number(p2.z) + fest + op + fest + zweiter + QStringLiteral(" = ") +
                 QString::number(z) + QStringLiteral(", also ") + bruchtext(ergebnis) +
                 QStringLiteral(".");
  }
  // Three cases: a zero numerator, a fraction that shortens (6/8 by 2 to 3/4), or one that does
  // not.
  const Bruch gekuerzt = kuerzen(ergebnis);
  if (ergebnis.z == 0) {
    liste << QStringLiteral("Der Zähler ist 0, also ist das Ergebnis 0.");
  } else if (gekuerzt.n != ergebnis.n) {
    liste << QStringLiteral("Kürze durch %1 (Zähler und Nenner geteilt durch %1): ")
                     .arg(ergebnis.n / gekuerzt.n) +
                 bruchtext(ergebnis) + QStringLiteral(" = ") + bruchtext(gekuerzt);
  } else {
    liste << QStringLiteral("Der Bruch ") + bruchtext(ergebnis) +
                 QStringLiteral(" lässt sich nicht kürzen.");
  }

  // As a mixed number: the whole part (a lone "-" for a negative number below 1), the rest.
  const int64_t ganz = std::abs(gekuerzt.z) / gekuerzt.n;
  // 11/4 gives the whole part 2 and the remainder 3; -1/2 gives 0 and 1, marked negative.
  const int64_t rest = std::abs(gekuerzt.z) % gekuerzt.n;
  const bool negativ = gekuerzt.z < 0;
  Loesungsweg weg;
  QString ergebnistext;
  if (gekuerzt.z == 0) {
    // The three fields are whole number, numerator and denominator; unused ones stay empty. A
    // result of 0 fills only the first.
    weg.eingaben = {QStringLiteral("0"), QString(), QString()};
    ergebnistext = QStringLiteral("0");
  } else if (rest == 0) {
    // A whole result also fills only the first field, with its minus, as in "-3".
    weg.eingaben = {(negativ ? QStringLiteral("-") : QString()) + QString::number(ganz), QString(),
                    QString()};
    ergebnistext = (negativ ? minus : QString()) + QString::number(ganz);
    liste << QStringLiteral("Der Nenner geht im Zähler auf: ") + bruchtext(gekuerzt) +
                 QStringLiteral(" = ") + ergebnistext + QStringLiteral(".");
  } else {
    const QString vorne = ganz != 0 ? QString::number(ganz) : QString();
    // A negative result below 1 in magnitude puts a lone "-" in the whole-number field: -1/2 gives
    // "-", "1", "2", and -11/4 gives "-2", "3", "4".
    weg.eingaben = {(negativ ? QStringLiteral("-") : QString()) + vorne, QString::number(rest),
                    QString::number(gekuerzt.n)};
    ergebnistext = (negativ ? minus : QString()) + (ganz != 0 ? vorne + fest : QString()) +
                   QString::number(rest) + QStringLiteral("/") + QString::number(gekuerzt.n);
    // The division step comes only with a whole part: 11 : 4 = 2 remainder 3.
    if (ganz != 0)
      liste << QStringLiteral("Als gemischte Zahl: %1 : %2 = %3 Rest %4, also ")
                       .arg(std::abs(gekuerzt.z))
                       .arg(gekuerzt.n)
                       .arg(ganz)
                       .arg(rest) +
                   bruchtext(gekuerzt) + QStringLiteral(" = ") + ergebnistext + QStringLiteral(".");
  }
  liste << QStringLiteral("Das Ergebnis: ") + aufgabe + QStringLiteral(" ") + ergebnistext;

  // Names the fields in German quotation marks; an empty numerator means the result has no
  // fraction part.
  QString felder = QStringLiteral("ganze Zahl „") + weg.eingaben[0] + QStringLiteral("“");
  if (!weg.eingaben[1].isEmpty())
    felder += QStringLiteral(", Zähler „") + weg.eingaben[1] + QStringLiteral("“, Nenner „") +
              weg.eingaben[2] + QStringLiteral("“");
  else
    felder += QStringLiteral(", Zähler und Nenner leer");
  weg.html = kopf(aufgabe) + schritte(liste) + tippeEin(felder);
  // Only the answers of the "-", "1", "2" kind get this note.
  if (negativ && ganz == 0)
    weg.html += QStringLiteral(
        "<p>Ein negatives Ergebnis zwischen -1 und 0 bekommt ein einzelnes Minus ins Feld der "
        "ganzen Zahl.</p>");
  return weg;
}

// ---- Terms ----

Loesungsweg loesungsweg(const TForm11& terme) {
  // The page explains k0·a·(k1·b + s1) + (s2 + k3·a)·k2·b from the coefficient and summand strings
  // as they stand; the forms and the four products come from the window's loesung().
  const TForm11::Loesung l = terme.loesung();
  const QString& k0 = terme.koeff[0];
  const QString& k1 = terme.koeff[1];
  const QString& k2 = terme.koeff[2];
  const QString& k3 = terme.koeff[3];
  const QString& s1 = terme.summand1;
  const QString& s2 = terme.summand2;
  const QString a = mal + QStringLiteral("a");
  const QString b = mal + QStringLiteral("b");

  QStringList liste;
  // Each bracket is multiplied out by the factor beside it, written from the raw strings, so a
  // negative summand follows its "+" as it stands; the last step says to keep only the minus
  // there.
  liste << QStringLiteral("Die erste Klammer: Vor ihr steht ") + k0 + a +
               QStringLiteral(". Nimm jeden Summanden in der Klammer mal ") + k0 + a +
               QStringLiteral(":<br>") + k0 + a + mal + QStringLiteral("(") + k1 + b +
               QStringLiteral("+") + s1 + QStringLiteral(") = ") + k0 + a + mal + k1 + b +
               QStringLiteral("+") + k0 + a + mal + s1;
  liste << QStringLiteral("Die zweite Klammer: Hinter ihr steht ") + k2 + b +
               QStringLiteral(". Nimm jeden Summanden in der Klammer mal ") + k2 + b +
               QStringLiteral(":<br>(") + s2 + QStringLiteral("+") + k3 + a + QStringLiteral(")") +
               mal + k2 + b + QStringLiteral(" = ") + s2 + mal + k2 + b + QStringLiteral("+") + k3 +
               a + mal + k2 + b;
  liste << QStringLiteral("Beides hintereinander ist die Zwischenrechnung:<br><b>") + l.form1 +
               QStringLiteral("</b>");
  // The products pair k0·k1, k0·s1, s2·k2 and k3·k2, in the order of the intermediate form.
  liste << QStringLiteral("Rechne in jedem Produkt die Zahlen aus:<br>") + k0 + mal + k1 +
               QStringLiteral(" = ") + l.produkte[0] + QStringLiteral("<br>") + k0 + mal + s1 +
               QStringLiteral(" = ") + l.produkte[1] + QStringLiteral("<br>") + s2 + mal + k2 +
               QStringLiteral(" = ") + l.produkte[2] + QStringLiteral("<br>") + k3 + mal + k2 +
               QStringLiteral(" = ") + l.produkte[3];
  liste << QStringLiteral(
               "Schreibe die Produkte mit ihren Buchstaben in derselben Reihenfolge "
               "hin. Wo ein Plus vor einer negativen Zahl steht, bleibt nur das Minus. "
               "Das ist das Endergebnis:<br><b>") +
               l.endergebnis + QStringLiteral("</b>");

  Loesungsweg weg;
  // Two texts to type: the intermediate form and the final result; form2 is named on the page as
  // also right for the intermediate form.
  weg.eingaben = {l.form1, l.endergebnis};
  weg.html = kopf(l.term) + schritte(liste) +
             QStringLiteral("<p>In der Zwischenrechnung ist auch richtig: ") + l.form2 +
             QStringLiteral("</p>");
  return weg;
}

// ---- Number line ----

Zahlenstrahlloesung zahlenstrahlloesung(const TForm9& f) {
  // A placing task needs only the number and its rounded column. A hop task's result is zahl1 plus
  // zahl2, or zahl1 minus zahl2 when subtraktion is not 0; its start and end columns go through
  // abschneiden, not runden.
  Zahlenstrahlloesung l;
  l.platzieren = f.platzieren();
  if (l.platzieren) {
    l.ergebnis = f.zahl1;
    l.ziel = int(runden(TForm9::spalte(f.zahl1)));
    return l;
  }
  l.ergebnis = f.subtraktion == 0 ? f.zahl1 + f.zahl2 : f.zahl1 - f.zahl2;
  l.von = int(abschneiden(TForm9::spalte(f.zahl1)));
  l.bis = int(abschneiden(TForm9::spalte(l.ergebnis)));
  return l;
}

// A whole number to place points at its own mark; a decimal is placed by its tenths beyond the
// whole number below it. A hop is told as start, direction and length, landing point, and how to
// drag.
Loesungsweg loesungsweg(const TForm9& f) {
  const Zahlenstrahlloesung l = zahlenstrahlloesung(f);
  // Written through Dezimal, so 2.5 shows as "2.5" without the digits a double might add.
  auto zahl = [](double x) { return text(dezimalAus(x)); };
  Loesungsweg weg;
  const QString bild = QStringLiteral("<p><img src=\"bild:loesung-zahlenstrahl\"></p>");
  if (l.platzieren) {
    QStringList liste;
    const Dezimal d = dezimalAus(f.zahl1);
    if (d.stellen == 0) {
      liste << QStringLiteral("Die Zahl ") + zahl(f.zahl1) +
                   QStringLiteral(
                       " ist eine ganze Zahl. Sie hat einen eigenen Strich, unter dem "
                       "die ") +
                   zahl(f.zahl1) + QStringLiteral(" steht.");
      liste << QStringLiteral(
          "Lass die Maustaste genau über diesem Strich los. Der grüne Pfeil "
          "muss genau auf den Strich zeigen.");
    } else {
      const double unten = std::floor(f.zahl1);
      // floor makes this hold for negatives too: -2.3 lies between -3 and -2, and (-2.3 + 3) · 10
      // gives 7 tenths right of -3.
      const int zehntel = int(runden((f.zahl1 - unten) * 10));
      liste << QStringLiteral("Die Zahl ") + zahl(f.zahl1) + QStringLiteral(" liegt zwischen ") +
                   zahl(unten) + QStringLiteral(" und ") + zahl(unten + 1) + QStringLiteral(".");
      liste << QStringLiteral("Zwischen zwei Strichen liegen 10 Zehntel. ") + zahl(f.zahl1) +
                   QStringLiteral(" liegt %1 Zehntel rechts von ").arg(zehntel) + zahl(unten) +
                   (zehntel == 5 ? QStringLiteral(", also genau in der Mitte.")
                                 : QStringLiteral("."));
      liste << QStringLiteral(
          "Lass die Maustaste dort los. Der grüne Pfeil darf höchstens 2 "
          "Bildpunkte neben der richtigen Stelle stehen.");
    }
    weg.html = kopf(TForm9::zahltext(f.zahl1)) + schritte(liste) + bild +
               QStringLiteral("<p>Der rote Pfeil zeigt die richtige Stelle.</p>");
    return weg;
  }

  const bool minusRechnen = f.subtraktion != 0;
  const double schritte_ = std::fabs(f.zahl2);
  // The hop goes right when adding a non-negative number or subtracting a negative one: 3 − (-2)
  // has zahl2 < 0 and a minus task, so it goes right 2 steps, to 5.
  const bool rechts = (f.zahl2 >= 0) != minusRechnen;
  const QString aufgabe =
      TForm9::zahltext(f.zahl1) + (minusRechnen ? QStringLiteral("-") : QStringLiteral("+")) +
      (f.zahl2 < 0 ? QStringLiteral("(") + TForm9::zahltext(f.zahl2) + QStringLiteral(")")
                   : TForm9::zahltext(f.zahl2));
  QStringList liste;
  liste << QStringLiteral("Starte bei der ersten Zahl: ") + zahl(f.zahl1) + QStringLiteral(".");
  const QString art = minusRechnen ? QStringLiteral("Minus") : QStringLiteral("Plus");
  // A hop of 0 is told as standing still instead of as a direction and a length.
  if (f.zahl2 == 0) {
    liste << art + QStringLiteral(" 0 heißt: du bleibst stehen.");
  } else {
    liste << art +
                 (f.zahl2 > 0 ? QStringLiteral(" eine positive Zahl")
                              : QStringLiteral(" eine negative Zahl")) +
                 QStringLiteral(" heißt: nach ") +
                 (rechts ? QStringLiteral("rechts") : QStringLiteral("links")) +
                 QStringLiteral(" hüpfen, und zwar ") + zahl(schritte_) +
                 (schritte_ == 1 ? QStringLiteral(" Schritt.") : QStringLiteral(" Schritte."));
  }
  liste << QStringLiteral("Du landest bei ") + zahl(l.ergebnis) + QStringLiteral(". Also ") +
               zahl(f.zahl1) + (minusRechnen ? QStringLiteral(" ") + minus : QStringLiteral(" +")) +
               QStringLiteral(" ") +
               (f.zahl2 < 0 ? QStringLiteral("(") + zahl(f.zahl2) + QStringLiteral(")")
                            : zahl(f.zahl2)) +
               QStringLiteral(" = ") + zahl(l.ergebnis) + QStringLiteral(".");
  liste << QStringLiteral("Drücke die Maustaste über ") + zahl(f.zahl1) +
               QStringLiteral(", halte sie gedrückt und lass sie über ") + zahl(l.ergebnis) +
               QStringLiteral(" los. Dann zeichnet das Programm deinen Sprung als Bogen.");
  weg.html = kopf(aufgabe) + schritte(liste) + bild;
  // Only minus tasks get the note on the red checking arc, which runs from the result back to the
  // first number.
  if (minusRechnen)
    weg.html += QStringLiteral(
                    "<p>Der rote Bogen von „Prüfen“ zeigt bei Minusaufgaben die Probe: Er "
                    "springt vom Ergebnis ") +
                zahl(l.ergebnis) + QStringLiteral(" zurück zur ersten Zahl ") + zahl(f.zahl1) +
                QStringLiteral(". Darum steht seine Pfeilspitze bei ") + zahl(f.zahl1) +
                QStringLiteral(
                    ". Dein Bogen ist richtig, wenn er dieselben zwei Stellen "
                    "verbindet.</p>");
  return weg;
}

// ---- Percent ----

namespace {

// The quotient z : n as it is written down: the whole part, up to three decimals, and
// "…" when more follow.
QString quotienttext(int64_t z, int64_t n) {
  // Sign and magnitudes are taken apart in unsigned arithmetic, which also holds the magnitude of
  // the smallest int64. Long division gives the whole part and at most three digits after a comma;
  // a remainder left after them adds "…". 200 : 3 gives "66,666…", 5000 : 30 gives "166,666…". n
  // must not be 0; the percent page returns before that.
  const bool negativ = z != 0 && (z < 0) != (n < 0);
  const uint64_t teiler = n < 0 ? 0 - uint64_t(n) : uint64_t(n);
  const uint64_t geteilt = z < 0 ? 0 - uint64_t(z) : uint64_t(z);
  QString zahl = QString::number(geteilt / teiler);
  uint64_t rest = geteilt % teiler;
  QString ziffern;
  for (int i = 0; i < 3 && rest != 0; ++i) {
    rest *= 10;
    ziffern += QChar(u'0' + char16_t(rest / teiler));
    rest %= teiler;
  }
  if (!ziffern.isEmpty()) zahl += QStringLiteral(",") + ziffern;
  if (rest != 0) zahl += QStringLiteral("…");
  return negativ ? minus + zahl : zahl;
}

// A given field as the check reads it: a whole number, else none.
std::optional<int64_t> gegeben(const Edit* feld) {
  // A field that textToInt rejects with ConversionError counts as not given.
  try {
    return textToInt(feld->text());
  } catch (const ConversionError&) {
    return std::nullopt;
  }
}

// The page for a window without a task, naming the button that starts one.
QString ohneAufgabe(const QString& knopf) {
  return QStringLiteral(
             "<h2>Lösungsweg deiner Aufgabe</h2><p>Es gibt gerade keine Aufgabe. "
             "Drücke zuerst „%1“.</p>")
      .arg(knopf);
}

}  // namespace

// aufgabenart 1 seeks the percentage value W from p and G, 2 the base G from p and W, 3 the rate p
// from W and G; any other value means no task. Edit1 holds p, Edit2 G and Edit3 W; erste and
// zweite are the two given fields in the order the check reads them.
Loesungsweg loesungsweg(const TBtnBottomDlg6& d) {
  Loesungsweg weg;
  const int art = d.aufgabenart;
  if (art < 1 || art > 3) {
    weg.html = ohneAufgabe(QStringLiteral("Neu"));
    return weg;
  }
  // The fields in the order the check reads them, and what the sought value is.
  struct Groesse {
    const Edit* feld;
    QString name;
    QString zeichen;
  };
  const Groesse satz{d.Edit1, QStringLiteral("Prozentsatz"), QStringLiteral("p")};
  const Groesse grund{d.Edit2, QStringLiteral("Grundwert"), QStringLiteral("G")};
  const Groesse anteil{d.Edit3, QStringLiteral("Prozentwert"), QStringLiteral("W")};
  const Groesse& erste = art == 3 ? anteil : satz;
  const Groesse& zweite = art == 2 ? anteil : grund;
  const Groesse& gesucht = art == 1 ? anteil : art == 2 ? grund : satz;

  const std::optional<int64_t> a = gegeben(erste.feld);
  // The second field is read only when the first is a whole number, so the message names the first
  // field that fails.
  const std::optional<int64_t> b = a ? gegeben(zweite.feld) : std::nullopt;
  if (!a || !b) {
    weg.html = QStringLiteral(
                   "<h2>Lösungsweg deiner Aufgabe</h2><p>Im Feld „%1“ steht keine ganze Zahl "
                   "mehr. Drücke „Neu“ für eine neue Aufgabe.</p>")
                   .arg(a ? zweite.name : erste.name);
    return weg;
  }
  // Negatives are written with the page's minus string.
  auto zahl = [](int64_t n) { return n < 0 ? minus + QString::number(-n) : QString::number(n); };
  // The sought value is zaehler : nenner.
  int64_t zaehler = 0;
  int64_t nenner = 100;
  QString formel, eingesetzt;
  const QString prozent = QStringLiteral("\u00a0%");
  QString aufgabe;
  if (art == 1) {
    // W = G · p : 100: p = 15 and G = 80 give 1200 over 100, so W = 12.
    const int64_t p = *a, g = *b;
    aufgabe = QStringLiteral("p = ") + zahl(p) + prozent + QStringLiteral(", G = ") + zahl(g) +
              QStringLiteral(", W = ?");
    formel = QStringLiteral("W = G ") + mal + QStringLiteral(" p : 100");
    zaehler = g * p;
    eingesetzt = QStringLiteral("W = ") + zahl(g) + QStringLiteral(" ") + mal +
                 QStringLiteral(" ") + zahl(p) + QStringLiteral(" : 100 = ") + zahl(zaehler) +
                 QStringLiteral(" : 100");
  } else {
    // For G and for p the formula is W · 100 over the other given value: W = 12 with p = 15 gives
    // G = 1200 : 15 = 80, and W = 12 with G = 80 gives p = 1200 : 80 = 15.
    const int64_t w = art == 2 ? *b : *a;
    nenner = art == 2 ? *a : *b;
    zaehler = w * 100;
    const QString teiler = art == 2 ? QStringLiteral("p") : QStringLiteral("G");
    aufgabe = art == 2 ? QStringLiteral("p = ") + zahl(nenner) + prozent +
                             QStringLiteral(", W = ") + zahl(w) + QStringLiteral(", G = ?")
                       : QStringLiteral("W = ") + zahl(w) + QStringLiteral(", G = ") +
                             zahl(nenner) + QStringLiteral(", p = ?");
    formel = gesucht.zeichen + QStringLiteral(" = W ") + mal + QStringLiteral(" 100 : ") + teiler;
    eingesetzt = gesucht.zeichen + QStringLiteral(" = ") + zahl(w) + QStringLiteral(" ") + mal +
                 QStringLiteral(" 100 : ") + zahl(nenner) + QStringLiteral(" = ") + zahl(zaehler) +
                 QStringLiteral(" : ") + zahl(nenner);
  }
  // Only the base and rate cases divide by a given value, so the message names the p field or the
  // G field.
  if (nenner == 0) {
    weg.html = QStringLiteral(
                   "<h2>Lösungsweg deiner Aufgabe</h2><p>Im Feld „%1“ steht 0, und durch 0 kann "
                   "man nicht teilen. Drücke „Neu“ für eine neue Aufgabe.</p>")
                   .arg(art == 2 ? satz.name : grund.name);
    return weg;
  }
  // The result in hundredths, rounded by teileGerundet, then shortened and written with a comma:
  // 12 is 1200 hundredths, {1200, 2}, shortened to "12".
  const int64_t hundertstel = teileGerundet(zaehler * 100, nenner);
  const QString ergebnis = eingabe(gekuerzt({hundertstel, 2}));

  const QString beschreibung = art == 1   ? QStringLiteral("der Prozentwert W, der Anteil")
                               : art == 2 ? QStringLiteral("der Grundwert G, das Ganze")
                                          : QStringLiteral("der Prozentsatz p");
  QStringList liste;
  liste << QStringLiteral("Gesucht ist ") + beschreibung + QStringLiteral(". Die Formel: <b>") +
               formel + QStringLiteral("</b>");
  liste << QStringLiteral("Setze die Zahlen ein und rechne:<br>") + eingesetzt +
               QStringLiteral(" = ") + quotienttext(zaehler, nenner);
  // Exact when the hundredths divide evenly; otherwise the third decimal decides the rounding.
  if ((zaehler * 100) % nenner == 0) {
    liste << QStringLiteral(
        "Das Ergebnis hat nicht mehr als zwei Stellen nach dem Komma. Runden musst du "
        "nicht.");
  } else {
    const uint64_t betragZ = zaehler < 0 ? 0 - uint64_t(zaehler) : uint64_t(zaehler);
    const uint64_t betragN = nenner < 0 ? 0 - uint64_t(nenner) : uint64_t(nenner);
    // The third decimal from the magnitudes: 5000 : 30 becomes 5000000 : 30 = 166666, whose last
    // digit 6 means rounding up.
    const int dritte = int(betragZ * 1000 / betragN % 10);
    liste << QStringLiteral(
                 "Runde auf zwei Stellen nach dem Komma. Dafür zählt die dritte Stelle nach dem "
                 "Komma, hier eine %1. Bei 0, 1, 2, 3 oder 4 rundest du ab, bei 5, 6, 7, 8 oder 9 "
                 "rundest du auf. ")
                     .arg(dritte) +
                 (dritte >= 5 ? QStringLiteral("Also rundest du auf: ")
                              : QStringLiteral("Also rundest du ab: ")) +
                 gesucht.zeichen + QStringLiteral(" ≈ ") + ergebnis + QStringLiteral(".");
  }

  // All three fields in their order: the given ones as the pupil's texts, the sought one as the
  // result.
  for (const Edit* feld : {d.Edit1, d.Edit2, d.Edit3})
    weg.eingaben << (feld == gesucht.feld ? ergebnis : feld->text());
  weg.html = kopf(aufgabe) + schritte(liste) + QStringLiteral("<p>Tippe in das Feld „") +
             gesucht.name + QStringLiteral("“: <b>") + ergebnis + QStringLiteral("</b></p>");
  // Only the rate gets the note to leave out the percent sign.
  if (art == 3) weg.html += QStringLiteral("<p>Tippe nur die Zahl, ohne das Prozentzeichen.</p>");
  if (ergebnis.contains(QLatin1Char(',')))
    weg.html += QStringLiteral("<p>Ein Komma oder ein Punkt, beides ist richtig: ") + ergebnis +
                QStringLiteral(" oder ") +
                QString(ergebnis).replace(QLatin1Char(','), QLatin1Char('.')) +
                QStringLiteral(".</p>");
  return weg;
}

// ---- Rule of three ----

Loesungsweg loesungsweg(const TBtnBottomDlg5& d) {
  // Without a shown task, or with x1 not positive, there is nothing to solve. Proportional tasks
  // divide both sides down to 1 and multiply up to x3; antiproportional ones do the opposite on
  // the right. 4 ≙ 12 and 7 gives 1 ≙ 3 and 7 ≙ 21; antiproportional, 4 ≙ 12 and 6 gives 1 ≙ 48
  // and 6 ≙ 8.
  Loesungsweg weg;
  if (!d.aufgabeGezeigt || d.x1 <= 0) {
    weg.html = ohneAufgabe(QStringLiteral("Neu"));
    return weg;
  }
  const bool anti = d.antiproportional();
  const int64_t x1 = d.x1, y1 = d.y1, x3 = d.x3;
  const int64_t g = TBtnBottomDlg5::ggt(d.x1, d.x3);
  const int64_t faktor = anti ? x1 * y1 : y1 / x1;
  const int64_t gesucht = anti ? faktor / x3 : faktor * x3;
  const QString entspricht = QStringLiteral("\u00a0≙\u00a0");
  auto n = [](int64_t zahl) { return QString::number(zahl); };
  auto paar = [&](int64_t x, int64_t y) { return n(x) + entspricht + n(y); };
  // One calculation as text: mit(12, ":", 4, 3) is "12 : 4 = 3".
  auto mit = [&](int64_t a, const QString& op, int64_t b, int64_t c) {
    return n(a) + QStringLiteral(" ") + op + QStringLiteral(" ") + n(b) + QStringLiteral(" = ") +
           n(c);
  };
  const QString durch = QStringLiteral(":");

  QStringList liste;
  liste << QStringLiteral("Zeile 1 ist das gegebene Paar: ") + paar(x1, y1) + QStringLiteral(".");
  QString zeile2Rechts, zeile3Rechts;
  if (!anti) {
    liste << QStringLiteral("Zeile 2, der Schritt auf 1: Teile beide Seiten durch ") + n(x1) +
                 QStringLiteral(". Links ") + mit(x1, durch, x1, 1) + QStringLiteral(", rechts ") +
                 mit(y1, durch, x1, faktor) + QStringLiteral(". Also ") + paar(1, faktor) +
                 QStringLiteral(".");
    liste << QStringLiteral("Zeile 3, der Schluss: Nimm beide Seiten mal ") + n(x3) +
                 QStringLiteral(". Links ") + mit(1, mal, x3, x3) + QStringLiteral(", rechts ") +
                 mit(faktor, mal, x3, gesucht) + QStringLiteral(". Also ") + paar(x3, gesucht) +
                 QStringLiteral(".");
    liste << QStringLiteral("Die Funktionsvorschrift: Zu 1 gehört ") + n(faktor) +
                 QStringLiteral(", also wird jeder x-Wert mal ") + n(faktor) +
                 QStringLiteral(" genommen: x&nbsp;--&gt;&nbsp;") + n(faktor) + fest + mal + fest +
                 QStringLiteral("x. Der Faktor ist q = ") + mit(y1, durch, x1, faktor) +
                 QStringLiteral(".");
    zeile2Rechts = QStringLiteral("beide Seiten : ") + n(x1);
    zeile3Rechts = QStringLiteral("beide Seiten ") + mal + QStringLiteral(" ") + n(x3);
  } else {
    liste << QStringLiteral("Zeile 2, der Schritt auf 1: Links teilst du durch ") + n(x1) +
                 QStringLiteral(". Antiproportional heißt: zum ") + n(x1) +
                 QStringLiteral("-ten Teil gehört das ") + n(x1) +
                 QStringLiteral("-fache. Rechts nimmst du also mal ") + n(x1) +
                 QStringLiteral(". Links ") + mit(x1, durch, x1, 1) + QStringLiteral(", rechts ") +
                 mit(y1, mal, x1, faktor) + QStringLiteral(". Also ") + paar(1, faktor) +
                 QStringLiteral(".");
    liste << QStringLiteral("Zeile 3, der Schluss: Links nimmst du mal ") + n(x3) +
                 QStringLiteral(", rechts teilst du durch ") + n(x3) + QStringLiteral(". Links ") +
                 mit(1, mal, x3, x3) + QStringLiteral(", rechts ") +
                 mit(faktor, durch, x3, gesucht) + QStringLiteral(". Also ") + paar(x3, gesucht) +
                 QStringLiteral(".");
    liste << QStringLiteral("Die Funktionsvorschrift: Das Produkt x ") + mal +
                 QStringLiteral(" y ist immer p = ") + mit(x1, mal, y1, faktor) +
                 QStringLiteral(". Also x&nbsp;--&gt;&nbsp;") + n(faktor) +
                 QStringLiteral("/x. Tippe ") + n(faktor) +
                 QStringLiteral(" über den Bruchstrich.");
    zeile2Rechts = QStringLiteral("links : ") + n(x1) + QStringLiteral(", rechts ") + mal +
                   QStringLiteral(" ") + n(x1);
    zeile3Rechts = QStringLiteral("links ") + mal + QStringLiteral(" ") + n(x3) +
                   QStringLiteral(", rechts : ") + n(x3);
  }
  auto tabellenzeile = [&](int64_t x, int64_t y, const QString& wie) {
    return QStringLiteral("<tr><td>") + n(x) + QStringLiteral("</td><td>≙</td><td>") + n(y) +
           QStringLiteral("</td><td>") + wie + QStringLiteral("</td></tr>");
  };
  // The three rows of the scheme, each with how it follows: given, the step to 1, the step to x3.
  const QString tabelle =
      QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">") +
      tabellenzeile(x1, y1, QStringLiteral("gegeben")) + tabellenzeile(1, faktor, zeile2Rechts) +
      tabellenzeile(x3, gesucht, zeile3Rechts) + QStringLiteral("</table>");

  // The other way the check accepts: through the greatest common divisor of x1 and x3.
  QString ggtWeg;
  // The way through g = ggT(x1, x3) goes to g on the left instead of 1. For 4 ≙ 12 and 6, g is 2:
  // proportional gives 2 ≙ 6 and then times 3 to 6 ≙ 18, antiproportional gives 2 ≙ 24 and then
  // divided by 3 to 6 ≙ 8. A step by 1 is told as no step at all.
  if (g > 1) {
    const int64_t rechts = anti ? (x1 / g) * y1 : y1 / (x1 / g);
    const QString zweite =
        x1 / g == 1
            ? QStringLiteral("Zeile 2 ist dann dasselbe Paar wie Zeile 1: ") + paar(g, rechts)
        : anti ? QStringLiteral("In Zeile 2 teilst du links durch ") + n(x1 / g) +
                     QStringLiteral(" und nimmst rechts mal ") + n(x1 / g) + QStringLiteral(": ") +
                     paar(g, rechts)
               : QStringLiteral("In Zeile 2 teilst du beide Seiten durch ") + n(x1 / g) +
                     QStringLiteral(": ") + paar(g, rechts);
    const QString dritte =
        x3 / g == 1 ? QStringLiteral("Das ist schon die gesuchte Zeile 3: ") + paar(x3, gesucht)
        : anti      ? QStringLiteral("In Zeile 3 nimmst du links mal ") + n(x3 / g) +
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

  weg.eingaben = {QStringLiteral("1"), n(faktor), n(gesucht), n(faktor)};
  weg.html =
      kopf(paar(x1, y1) + QStringLiteral(" und ") + n(x3) + entspricht + QStringLiteral("?")) +
      schritte(liste) + tabelle +
      tippeEin(QStringLiteral("Zeile 2 „1“ und „") + n(faktor) +
               QStringLiteral("“, Zeile 3 rechts „") + n(gesucht) +
               QStringLiteral("“, in die Funktionsvorschrift „") + n(faktor) +
               QStringLiteral("“")) +
      ggtWeg;
  return weg;
}

// ---- Value tables ----

Loesungsweg loesungsweg(const TBtnBottomDlg2& d) {
  // Without a shown table there is nothing to solve. x(i) counts columns from 1. Proportional
  // tables use the quotient q = y : x, the others the product p = x · y.
  Loesungsweg weg;
  if (!d.tabelleGezeigt) {
    weg.html = ohneAufgabe(QStringLiteral("Neu"));
    return weg;
  }
  const bool prop = d.proportional();
  auto n = [](int64_t zahl) { return QString::number(zahl); };
  auto x = [&](int i) { return int64_t(d.xwerte[size_t(i - 1)]); };
  auto zeile = [](const QString& titel, const QStringList& zellen) {
    QString html = QStringLiteral("<tr><th>") + titel + QStringLiteral("</th>");
    for (const QString& zelle : zellen)
      html += QStringLiteral("<td>") + zelle + QStringLiteral("</td>");
    return html + QStringLiteral("</tr>");
  };
  const QString tabelleAuf =
      QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">");
  QStringList xzeile;
  for (int i = 1; i <= 5; ++i) xzeile << n(x(i));
  const QString zeichen = prop ? QStringLiteral("q") : QStringLiteral("p");

  QStringList liste;
  if (d.testmodus()) {
    // The check compares the third row with the quotient or product of every column.
    std::array<int64_t, 5> werte{};
    QStringList rechnungen;
    for (int i = 1; i <= 5; ++i) {
      const int64_t y = d.ywerte[size_t(i - 1)];
      // The quotient is rounded by runden; the product is exact.
      werte[size_t(i - 1)] = prop ? runden(double(y) / double(x(i))) : x(i) * y;
      rechnungen << (prop ? n(y) + QStringLiteral(" : ") + n(x(i))
                          : n(x(i)) + QStringLiteral(" ") + mal + QStringLiteral(" ") + n(y)) +
                        QStringLiteral(" = <b>") + n(werte[size_t(i - 1)]) + QStringLiteral("</b>");
    }
    QStringList yzeile;
    for (const int32_t y : d.ywerte) yzeile << n(y);
    liste << (prop ? QStringLiteral("Rechne in jeder Spalte den Quotienten q = y : x:")
                   : QStringLiteral("Rechne in jeder Spalte das Produkt p = x ") + mal +
                         QStringLiteral(" y:")) +
                 tabelleAuf + zeile(QStringLiteral("x"), xzeile) +
                 zeile(QStringLiteral("y"), yzeile) + zeile(zeichen, rechnungen) +
                 QStringLiteral("</table>");
    // The value most columns share; a column with another one has a wrong y value.
    int64_t haeufig = werte[0];
    int meiste = 0;
    // A value wins only with a strictly larger count, so on a tie the one met first stays: 3, 3,
    // 4, 3, 3 gives 3 with column 3 apart, and 2, 2, 5, 5, 7 gives 2.
    for (const int64_t w : werte) {
      const int anzahl = int(std::count(werte.begin(), werte.end(), w));
      if (anzahl > meiste) {
        meiste = anzahl;
        haeufig = w;
      }
    }
    QStringList abweichend;
    for (int i = 1; i <= 5; ++i)
      if (werte[size_t(i - 1)] != haeufig) abweichend << QString::number(i);
    if (abweichend.isEmpty()) {
      liste << QStringLiteral("In allen Spalten ist ") + zeichen + QStringLiteral(" = ") +
                   n(haeufig) +
                   (prop ? QStringLiteral(". Die Tabelle ist proportional: Jeder y-Wert passt.")
                         : QStringLiteral(
                               ". Die Tabelle ist antiproportional: Jeder y-Wert passt."));
    } else {
      QString falsche;
      for (int i = 1; i <= 5; ++i) {
        if (werte[size_t(i - 1)] == haeufig) continue;
        // The y that would fit the common value: q times x, or p divided by x; q = 3 at x = 4
        // gives 12.
        const int64_t richtig = prop ? haeufig * x(i) : haeufig / x(i);
        falsche += QStringLiteral(" In Spalte %1 ist %2 = %3")
                       .arg(i)
                       .arg(zeichen)
                       .arg(werte[size_t(i - 1)]) +
                   QStringLiteral(": Dort passt der y-Wert ") + n(d.ywerte[size_t(i - 1)]) +
                   QStringLiteral(" nicht. Richtig wäre ") +
                   (prop ? n(haeufig) + QStringLiteral(" ") + mal + QStringLiteral(" ") + n(x(i))
                         : n(haeufig) + QStringLiteral(" : ") + n(x(i))) +
                   QStringLiteral(" = ") + n(richtig) + QStringLiteral(".");
      }
      liste << QStringLiteral("In den anderen Spalten ist ") + zeichen + QStringLiteral(" = ") +
                   n(haeufig) + QStringLiteral(".") + falsche +
                   (prop ? QStringLiteral(" Die Tabelle ist nicht proportional.")
                         : QStringLiteral(" Die Tabelle ist nicht antiproportional."));
    }
    // Each column's own value is the input, in a deviating column too, since there the pupil's
    // correct calculation is what counts.
    for (const int64_t w : werte) weg.eingaben << n(w);
    liste << QStringLiteral(
        "Das Programm prüft deine Zahlen in der unteren Zeile. Auch in einer Spalte mit falschem "
        "y-Wert ist deine Zahl richtig, wenn du sie richtig ausgerechnet hast.");
    weg.html =
        kopf(QStringLiteral("x: ") + xzeile.join(QStringLiteral(", ")) + QStringLiteral("; y: ") +
             yzeile.join(QStringLiteral(", "))) +
        schritte(liste) +
        tippeEin(zeichen + QStringLiteral("-Zeile: ") + weg.eingaben.join(QStringLiteral(", ")));
    return weg;
  }

  // Completing: the factor follows from the given pair, as the check derives it.
  const int s = d.spalte;
  // The common value comes from the given column: y = 12 at x = 4 gives q = 3, or p = 48 in a
  // product table. Every y then follows from it.
  const int64_t v = prop ? d.vorgabe / x(s) : x(s) * d.vorgabe;
  liste << QStringLiteral("In Spalte %1 kennst du x = %2 und y = %3. ")
                   .arg(s)
                   .arg(x(s))
                   .arg(d.vorgabe) +
               (prop
                    ? QStringLiteral("Rechne q = y : x = ") + n(d.vorgabe) + QStringLiteral(" : ") +
                          n(x(s)) + QStringLiteral(" = <b>") + n(v) + QStringLiteral("</b>.")
                    : QStringLiteral("Rechne p = x ") + mal + QStringLiteral(" y = ") + n(x(s)) +
                          QStringLiteral(" ") + mal + QStringLiteral(" ") + n(d.vorgabe) +
                          QStringLiteral(" = <b>") + n(v) + QStringLiteral("</b>."));
  liste << QStringLiteral("Tippe ") + n(v) + QStringLiteral(" in ein Feld der ") + zeichen +
               QStringLiteral(
                   "-Zeile und gehe mit der Tabulatortaste weiter. Dann schreibt das Programm "
                   "die ") +
               n(v) + QStringLiteral(" in alle fünf Felder.");
  QStringList yzeile, qzeile;
  QStringList ytexte;
  for (int i = 1; i <= 5; ++i) {
    // q times x, or p divided by x: p = 48 at x = 6 gives 8.
    const int64_t y = prop ? x(i) * v : v / x(i);
    ytexte << n(y);
    qzeile << n(v);
    if (i == s)
      yzeile << n(y) + QStringLiteral(" (gegeben)");
    else
      yzeile << (prop ? n(v) + QStringLiteral(" ") + mal + QStringLiteral(" ") + n(x(i))
                      : n(v) + QStringLiteral(" : ") + n(x(i))) +
                    QStringLiteral(" = <b>") + n(y) + QStringLiteral("</b>");
  }
  liste << (prop ? QStringLiteral("Rechne jeden fehlenden y-Wert: y = q ") + mal +
                       QStringLiteral(" x.")
                 : QStringLiteral("Rechne jeden fehlenden y-Wert: y = p : x.")) +
               tabelleAuf + zeile(QStringLiteral("x"), xzeile) +
               zeile(QStringLiteral("y"), yzeile) + zeile(zeichen, qzeile) +
               QStringLiteral("</table>");
  // Five y texts first, then five copies of the value for the lower row.
  weg.eingaben = ytexte + qzeile;
  weg.html = kopf(QStringLiteral("x: ") + xzeile.join(QStringLiteral(", ")) +
                  QStringLiteral("; in Spalte %1 ist y = %2").arg(s).arg(d.vorgabe)) +
             schritte(liste) +
             tippeEin(QStringLiteral("y-Zeile: ") + ytexte.join(QStringLiteral(", ")) +
                      QStringLiteral("; ") + zeichen + QStringLiteral("-Zeile: ") + n(v));
  return weg;
}

// ---- Ordering numbers ----

Loesungsweg loesungsweg(const TZahlenordnen& d) {
  // Without numbers there is no task. Each number becomes whole units of its last place through
  // llround, so sorting and sign tests are exact: at 2 places, -3.5, 2, 0 and -1.25 become -350,
  // 200, 0 and -125, sorted -350, -125, 0, 200. Every number is written back with all d.stellen
  // places, so -350 shows as "-3.50".
  Loesungsweg weg;
  if (d.zahlen.empty()) {
    weg.html = ohneAufgabe(QStringLiteral("Neu"));
    return weg;
  }
  // As the window shows them, and in units of the last place, so that nothing is rounded.
  const int64_t einheit = zehnHoch(d.stellen);
  auto zahltext = [&](int64_t e) { return text(Dezimal{e, d.stellen}); };
  auto liste_ = [&](const std::vector<int64_t>& zahlen, const QString& trenner) {
    QStringList texte;
    for (const int64_t e : zahlen) texte << zahltext(e);
    return texte.join(trenner);
  };
  std::vector<int64_t> gezeigt;
  for (const double z : d.zahlen) gezeigt.push_back(int64_t(std::llround(z * double(einheit))));
  std::vector<int64_t> geordnet = gezeigt;
  std::sort(geordnet.begin(), geordnet.end());
  // The numbers of each sign, in the order shown and in ascending order.
  auto auswahl = [](const std::vector<int64_t>& zahlen, int vorzeichen) {
    std::vector<int64_t> teil;
    for (const int64_t e : zahlen)
      if ((e > 0) - (e < 0) == vorzeichen) teil.push_back(e);
    return teil;
  };
  const std::vector<int64_t> negative = auswahl(geordnet, -1), positive = auswahl(geordnet, 1);
  const bool null = !auswahl(geordnet, 0).empty();
  const QString kleiner = QStringLiteral(" &lt; ");
  const QString komma = QStringLiteral(", ");

  QStringList liste;
  QString sortiert = QStringLiteral(
      "Sortiere zuerst nach dem Vorzeichen. Jede negative Zahl ist kleiner als 0, und 0 ist "
      "kleiner als jede positive Zahl. Also kommen zuerst die negativen Zahlen");
  // The groups by sign list their numbers in the order shown; the comparisons below use the sorted
  // order.
  if (!negative.empty())
    sortiert += QStringLiteral(" (") + liste_(auswahl(gezeigt, -1), komma) + QStringLiteral(")");
  if (null) sortiert += QStringLiteral(", dann die 0");
  sortiert += QStringLiteral(", dann die positiven");
  if (!positive.empty())
    sortiert += QStringLiteral(" (") + liste_(auswahl(gezeigt, 1), komma) + QStringLiteral(")");
  liste << sortiert + QStringLiteral(".");
  if (negative.size() >= 2) {
    std::vector<int64_t> betraege;
    // The magnitudes of the sorted negatives fall while the numbers rise: 350 > 125, shown as 3.50
    // > 1.25, while -3.50 < -1.25.
    for (const int64_t e : negative) betraege.push_back(-e);
    liste << QStringLiteral(
                 "Bei den negativen Zahlen ist die mit dem <b>größeren</b> Betrag die "
                 "<b>kleinere</b>: Sie liegt auf dem Zahlenstrahl weiter links. Die Beträge: ") +
                 liste_(betraege, QStringLiteral(" &gt; ")) + QStringLiteral(". Also ") +
                 liste_(negative, kleiner) + QStringLiteral(".");
  } else if (negative.size() == 1) {
    liste << QStringLiteral("Es gibt nur eine negative Zahl: ") + liste_(negative, komma) +
                 QStringLiteral(". Sie ist die kleinste.");
  }
  if (positive.size() >= 2)
    liste << QStringLiteral(
                 "Bei den positiven Zahlen ist die mit dem größeren Betrag auch die größere: ") +
                 liste_(positive, kleiner) + QStringLiteral(".");
  else if (positive.size() == 1)
    liste << QStringLiteral("Es gibt nur eine positive Zahl: ") + liste_(positive, komma) +
                 QStringLiteral(". Sie ist die größte.");
  if (d.stellen > 0)
    liste << QStringLiteral(
        "Bei Dezimalzahlen vergleichst du die Beträge Stelle für Stelle von links: zuerst die "
        "Einer, dann die Zehntel, dann die Hundertstel.");
  liste << QStringLiteral("Der Größe nach: <b>") + liste_(geordnet, kleiner) +
               QStringLiteral("</b>");

  QStringList felder;
  for (const int64_t e : geordnet) {
    // The answer fields from left to right hold the sorted numbers with a decimal comma.
    weg.eingaben << eingabe(Dezimal{e, d.stellen});
    felder << QStringLiteral("„") + weg.eingaben.back() + QStringLiteral("“");
  }
  weg.html = kopf(liste_(gezeigt, komma)) + schritte(liste) +
             tippeEin(QStringLiteral("von links nach rechts ") + felder.join(komma));
  if (d.stellen > 0)
    weg.html += QStringLiteral("<p>Ein Komma oder ein Punkt, beides ist richtig.</p>");
  return weg;
}

// ---- Coordinate system ----

namespace {

// Compared with button3's caption, accelerator "&" included, to tell the mode that reads a factor
// off a drawn graph.
const QString knopfGraph = QStringLiteral("Neuer &Graph");

// A coordinate in tenths of a unit as the window shows it: 3, 2.5, -0.3.
QString zehnteltext(int64_t zehntel) {
  // Tenths with one place, shortened: 25 gives "2.5", 30 gives "3", -3 gives "-0.3".
  return text(gekuerzt({zehntel, 1}));
}

// Written as "(2.5 ¦ 3)", with fixed blanks around the bar.
QString punkttext(QPoint p) {
  return QStringLiteral("(") + zehnteltext(p.x()) + fest + QStringLiteral("¦") + fest +
         zehnteltext(p.y()) + QStringLiteral(")");
}

// Where a point lies on the drawing: 30 pixels to the unit, 3 to the tenth.
QPoint pixelVon(QPoint zehntel, int versatz) {
  // A system starting at versatz o has its origin at (50 − 30o, 320 + 30o); with o = -5 the point
  // (2.5 | 2), tenths (25, 20), lands at (50 + 3 · 75, 320 − 3 · 70) = (275, 110).
  return {50 + 3 * (zehntel.x() - 10 * versatz), 320 - 3 * (zehntel.y() - 10 * versatz)};
}

// The point of a point task, as the check reads the fields: in decimal mode their texts
// must be the coordinates of a tenth, in integer mode their values. None when the fields
// name no point of the drawn system (empty, or changed by the pupil).
std::optional<QPoint> aufgabenpunkt(const TFunktion& f) {
  // Empty fields mean no point.
  const QString tx = f.Edit1->text(), ty = f.Edit2->text();
  if (tx.trimmed().isEmpty() || ty.trimmed().isEmpty()) return std::nullopt;
  const int o = f.versatz();
  auto zehntel = [](double wert) -> std::optional<int64_t> {
    // A value counts only when it is finite, at most 1000 in magnitude, and ten times it is
    // exactly a whole number: 2.5 gives 25, 2.55 gives none.
    if (!std::isfinite(wert) || std::fabs(wert) > 1000) return std::nullopt;
    const int64_t z = runden(wert * 10);
    return double(z) == wert * 10 ? std::optional<int64_t>(z) : std::nullopt;
  };
  std::optional<int64_t> a, b;
  // In decimal mode each field must read exactly as festformat writes that tenth, so any other
  // spelling of the same value gives no point. In integer mode x may still be a tenth, while y is
  // read as a whole number and multiplied by 10.
  if (dezimal) {
    a = zehntel(punktlesen(tx).wert);
    b = zehntel(punktlesen(ty).wert);
    // The check compares the texts with those of the press.
    auto gleich = [o](std::optional<int64_t> z, const QString& t) {
      return z && festformat(double(*z - 10 * o) / 10 + o, 2, 1) == t;
    };
    if (!gleich(a, tx) || !gleich(b, ty)) return std::nullopt;
  } else {
    a = zehntel(punktlesen(tx).wert);
    b = int64_t(ganzlesen(ty).wert) * 10;
  }
  auto imSystem = [o](std::optional<int64_t> z) {
    // Inside means 0 to 100 tenths from the system's start 10 · o: with o = -5, from -50 to 50,
    // that is from -5 to 5.
    return z && *z - 10 * o >= 0 && *z - 10 * o <= 100;
  };
  if (!imSystem(a) || !imSystem(b)) return std::nullopt;
  return QPoint(int(*a), int(*b));
}

// Two points of the graph y = w · x, or y = w / x, in the drawn first quadrant, that a
// press judged by the cell rule hits: of the nearest tenths to the graph for every tenth of
// x those exactly on the graph and with whole or half coordinates come first. The origin
// tells no factor, so it is left out where one reads the factor.
std::vector<QPoint> graphpunkte(bool hyperbel, double w, bool mitNullpunkt) {
  struct Kandidat {
    QPoint p;
    int rang;
  };
  std::vector<Kandidat> alle;
  // Candidates are the tenths a of x from 0.1 to 10, plus 0 for a line whose origin may count. In
  // tenths a line is b = w · a and the hyperbola b = 100 · w / a, since y = w / x with y = b / 10
  // and x = a / 10. b is rounded and kept only inside 0 to 100 and when the window's cell test
  // accepts it.
  for (int a = hyperbel || !mitNullpunkt ? 1 : 0; a <= 100; ++a) {
    const double genau = hyperbel ? 100 * w / a : w * a;
    if (!std::isfinite(genau) || genau < -0.5 || genau > 100.5) continue;
    const int b = int(std::lround(genau));
    if (b < 0 || b > 100 || !TFunktion::trifftZelle(hyperbel, w, a, b)) continue;
    const bool exakt = double(b) == genau;
    const bool ganzX = a % 10 == 0, ganzY = b % 10 == 0, halbX = a % 5 == 0, halbY = b % 5 == 0;
    // Lower ranks come first: whole coordinates 0, whole x with half y 1, the origin 2, whole x 3,
    // half both 4, half x 5, the rest 6, plus 10 when the point is not exactly on the graph.
    int rang = a == 0 && b == 0 ? 2
               : ganzX && ganzY ? 0
               : ganzX && halbY ? 1
               : ganzX          ? 3
               : halbX && halbY ? 4
               : halbX          ? 5
                                : 6;
    if (!exakt) rang += 10;
    alle.push_back({QPoint(a, b), rang});
  }
  // stable_sort keeps equal ranks in order of x: for w = 2 the first two are (1 | 2) and (2 | 4);
  // for the hyperbola with w = 4, (1 | 4) and (2 | 2).
  std::stable_sort(alle.begin(), alle.end(),
                   [](const Kandidat& l, const Kandidat& r) { return l.rang < r.rang; });
  std::vector<QPoint> punkte;
  for (size_t i = 0; i < alle.size() && i < 2; ++i) punkte.push_back(alle[i].p);
  return punkte;
}

// The answer to the function question about the five points of the round.
bool alleXVerschieden(const TFunktion& f) {
  // Any repeated pixel column among the round's points makes the answer no.
  for (size_t i = 0; i < f.punktx.size(); ++i)
    for (size_t j = i + 1; j < f.punktx.size(); ++j)
      if (f.punktx[i] == f.punktx[j]) return false;
  return true;
}

// The way from the origin along one axis: "3 nach rechts".
QString schritt(int64_t zehntel, const QString& plus, const QString& minus_) {
  // Zero counts as the plus direction.
  return zehnteltext(std::abs(zehntel)) + QStringLiteral(" nach ") + (zehntel >= 0 ? plus : minus_);
}

// 0 stays on the other axis; a whole value goes to its grid line; otherwise whole boxes plus
// tenths: 25 tenths is 2 boxes and 5 tenths, the middle between two lines.
QString achsenschritt(const QString& name, int64_t zehntel, const QString& plus,
                      const QString& minus_, const QString& achse) {
  QString satz =
      QStringLiteral("Der ") + name + QStringLiteral("-Wert ist ") + zehnteltext(zehntel);
  if (zehntel == 0)
    return satz + QStringLiteral(": Du bleibst auf der ") + achse + QStringLiteral(".");
  satz += zehntel > 0 ? QStringLiteral(", also positiv: Gehe ")
                      : QStringLiteral(", also negativ: Gehe ");
  satz += QStringLiteral("<b>") + schritt(zehntel, plus, minus_) + QStringLiteral("</b>");
  const int64_t rest = std::abs(zehntel) % 10;
  if (rest == 0)
    return satz + QStringLiteral(" bis zur Gitterlinie ") + zehnteltext(zehntel) +
           QStringLiteral(".");
  const int64_t ganze = std::abs(zehntel) / 10;
  satz +=
      QStringLiteral(": %1 Kästchen und dann noch %2 Zehntel eines Kästchens").arg(ganze).arg(rest);
  if (rest == 5) satz += QStringLiteral(", genau in die Mitte zwischen zwei Gitterlinien");
  return satz + QStringLiteral(". Ein Zehntel sind 3 Bildpunkte.");
}

// The points of a graph and why they lie on it.
QString graphpunktSatz(bool hyperbel, double w, QPoint p) {
  const Dezimal m = dezimalAus(w), x{p.x(), 1}, y{p.y(), 1};
  const QString mt = text(m), xt = text(gekuerzt(x)), yt = text(gekuerzt(y));
  // Checked in tenths: for the hyperbola x · y = 100 · m, so (10, 40) with m = 4 gives 400 on both
  // sides; for a line y = m · x.
  const bool exakt = hyperbel ? double(p.x()) * p.y() == 100 * w : double(p.y()) == w * p.x();
  QString satz = QStringLiteral("Der Punkt <b>") + punkttext(p) + QStringLiteral("</b>: ");
  if (exakt) {
    satz += hyperbel ? QStringLiteral("y = m : x = ") + mt + QStringLiteral(" : ") + xt +
                           QStringLiteral(" = ") + yt + QStringLiteral(". Probe: x ") + mal +
                           QStringLiteral(" y = ") + xt + QStringLiteral(" ") + mal +
                           QStringLiteral(" ") + yt + QStringLiteral(" = ") + mt
                     : QStringLiteral("y = m ") + mal + QStringLiteral(" x = ") + mt +
                           QStringLiteral(" ") + mal + QStringLiteral(" ") + xt +
                           QStringLiteral(" = ") + yt;
    return satz + QStringLiteral(". Er liegt genau auf dem Graphen.");
  }
  return satz + QStringLiteral(
                    "Der Graph geht nicht genau durch diesen Punkt, aber durch sein kleines "
                    "Quadrat aus 3 mal 3 Bildpunkten. Darum zählt er auch.");
}

}  // namespace

// A point task reads its point with aufgabenpunkt and answers the function question only at the
// fifth point of a round; otherwise funktion stays empty. Each point found is also given as its
// pixel, for the picture.
Koordinatenloesung koordinatenloesung(const TFunktion& f) {
  Koordinatenloesung l;
  l.punktaufgabe = f.punktaufgabe();
  l.versatz = f.versatz();
  if (l.punktaufgabe) {
    if (const std::optional<QPoint> p = aufgabenpunkt(f)) l.zehntel.push_back(*p);
    if (f.punktnummer == 5) l.funktion = alleXVerschieden(f);
  } else {
    l.hyperbel = f.hyperbelmodus();
    // The rule modes judge by the graph the program drew, drawing graphs by the rule shown.
    const bool regel = f.button3->caption() == knopfGraph;
    // The rule mode takes the factor of the window's own graph; otherwise it is read from Edit1.
    // The origin is offered only when drawing, since it tells no factor.
    l.faktor = regel ? f.faktor() : punktlesen(f.Edit1->text()).wert;
    l.zehntel = graphpunkte(l.hyperbel, l.faktor, !regel);
  }
  for (const QPoint p : l.zehntel) l.klicks.push_back(pixelVon(p, l.versatz));
  return l;
}

Loesungsweg loesungsweg(const TFunktion& f) {
  const Koordinatenloesung l = koordinatenloesung(f);
  Loesungsweg weg;
  const QString bild = QStringLiteral("<p><img src=\"bild:loesung-koordinaten\"></p>");
  const QString zelle = QStringLiteral(
      "Das Programm zählt einen Klick, wenn der Graph durch das kleine Quadrat aus 3 mal 3 "
      "Bildpunkten um den Punkt läuft, den dein Klick trifft. Ein Punkt genau auf dem Graphen "
      "zählt also, wenn du ihn höchstens einen Bildpunkt daneben triffst.");

  if (l.punktaufgabe) {
    const QString aufgabe = QStringLiteral("P(") + f.Edit1->text() + fest + QStringLiteral("¦") +
                            fest + f.Edit2->text() + QStringLiteral(")");
    // An empty x field means no task yet; a filled one no longer names a point of the system.
    if (l.zehntel.empty()) {
      weg.html =
          f.Edit1->text().trimmed().isEmpty()
              ? ohneAufgabe(QStringLiteral("Neuer Punkt"))
              : kopf(aufgabe) + QStringLiteral(
                                    "<p>In den Feldern steht kein Punkt des Koordinatensystems "
                                    "mehr. Drücke „Neuer Punkt“.</p>");
    } else {
      const QPoint p = l.zehntel.front();
      QStringList liste;
      liste << (l.versatz == 0
                    ? QStringLiteral(
                          "Starte im Nullpunkt, unten links, wo sich die Achsen kreuzen.")
                    : QStringLiteral(
                          "Starte im Nullpunkt in der Mitte, wo sich die Achsen kreuzen."));
      liste << achsenschritt(QStringLiteral("x"), p.x(), QStringLiteral("rechts"),
                             QStringLiteral("links"), QStringLiteral("y-Achse"));
      liste << achsenschritt(QStringLiteral("y"), p.y(), QStringLiteral("oben"),
                             QStringLiteral("unten"), QStringLiteral("x-Achse"));
      liste << QStringLiteral(
          "Klicke dort. Dein Klick zählt, wenn er höchstens einen Bildpunkt neben dem Punkt "
          "liegt.");
      weg.html = kopf(aufgabe) + schritte(liste) + bild +
                 QStringLiteral("<p class=\"bild\">Der blaue Weg: ") +
                 schritt(p.x(), QStringLiteral("rechts"), QStringLiteral("links")) +
                 QStringLiteral(", dann ") +
                 schritt(p.y(), QStringLiteral("oben"), QStringLiteral("unten")) +
                 QStringLiteral(". Das rote x ist der Punkt.</p>");
    }
    // The round of five points and the question that follows it.
    if (f.punktnummer >= 1 && f.punktnummer <= 5) {
      QStringList xwerte;
      // Pixel columns back to tenths, with column 50 as x = 0: column 80 gives 10, written "1".
      for (int i = 0; i < f.punktnummer; ++i) xwerte << zehnteltext((f.punktx[size_t(i)] - 50) / 3);
      QString runde =
          QStringLiteral(
              "<h3>Die Frage nach fünf Punkten</h3><p>In dieser Runde hat "
              "das Programm %1 genannt, mit den x-Werten ")
              .arg(f.punktnummer == 1 ? QStringLiteral("einen Punkt")
                                      : QStringLiteral("%1 Punkte").arg(f.punktnummer)) +
          xwerte.join(QStringLiteral(", ")) + QStringLiteral(". ");
      QStringList doppelt;
      // A value counts as doubled when it already appeared at an earlier index; each doubled value
      // is named once.
      for (int i = 0; i < xwerte.size(); ++i)
        if (xwerte.indexOf(xwerte[i]) < i && !doppelt.contains(xwerte[i])) doppelt << xwerte[i];
      // With funktion empty, before the fifth point, the question is previewed; after it, the
      // answer follows alleXVerschieden.
      if (!l.funktion) {
        runde += QStringLiteral(
            "Nach dem fünften Punkt fragt das Programm: „Ist die Zuordnung eine "
            "Funktion?“ ");
        runde += doppelt.isEmpty()
                     ? QStringLiteral("Bis jetzt sind alle x-Werte verschieden.")
                     : QStringLiteral("Der x-Wert ") + doppelt.join(QStringLiteral(" und ")) +
                           QStringLiteral(" kommt schon mehrmals vor: Das wird keine Funktion.");
      } else {
        runde += QStringLiteral(
            "Beim nächsten „Neuer Punkt“ fragt das Programm: „Ist die "
            "Zuordnung eine Funktion?“ ");
        runde += *l.funktion
                     ? QStringLiteral(
                           "Alle fünf x-Werte sind verschieden: Zu jedem x gehört nur "
                           "ein Punkt. Das ist eine Funktion. Antworte <b>Ja</b>.")
                     : QStringLiteral("Der x-Wert ") + doppelt.join(QStringLiteral(" und ")) +
                           QStringLiteral(
                               " kommt mehrmals vor: Zu einem x gehören dann zwei Punkte. Das ist "
                               "keine Funktion. Antworte <b>Nein</b>.");
      }
      weg.html += runde + QStringLiteral("</p>");
    }
    return weg;
  }

  // m is the factor written exactly; the rule reads "x -> m · x" or "x -> m / x".
  const Dezimal m = dezimalAus(l.faktor);
  const QString vorschrift = QStringLiteral("x&nbsp;-&gt;&nbsp;") + text(m) + fest +
                             (l.hyperbel ? QStringLiteral("/") : mal) + fest + QStringLiteral("x");
  const bool regel = f.button3->caption() == knopfGraph;
  if (regel) {
    // A zero factor or no usable point means there is no graph to read.
    if (l.faktor == 0 || l.zehntel.empty()) {
      weg.html = ohneAufgabe(QStringLiteral("Neuer Graph"));
      return weg;
    }
    const QPoint p = l.zehntel.front();
    const QString xt = zehnteltext(p.x()), yt = zehnteltext(p.y());
    // A grid crossing when both coordinates are whole.
    const QString art = p.x() % 10 == 0 && p.y() % 10 == 0
                            ? QStringLiteral("auf einer Kreuzung der Gitterlinien")
                            : QStringLiteral("an einer Stelle, die du gut ablesen kannst");
    QStringList liste;
    liste << (l.hyperbel ? QStringLiteral("Suche einen Punkt der Kurve ")
                         : QStringLiteral("Suche einen Punkt der Geraden ")) +
                 art + QStringLiteral(": <b>") + punkttext(p) + QStringLiteral("</b>. Gehe dazu ") +
                 schritt(p.x(), QStringLiteral("rechts"), QStringLiteral("links")) +
                 QStringLiteral(" und ") +
                 schritt(p.y(), QStringLiteral("oben"), QStringLiteral("unten")) +
                 QStringLiteral(".");
    // m read off: x · y for the hyperbola, y itself at x = 1, otherwise y : x.
    if (l.hyperbel)
      liste << QStringLiteral("Bei einer antiproportionalen Funktion ist m = x ") + mal +
                   QStringLiteral(" y. Also m = ") + xt + QStringLiteral(" ") + mal +
                   QStringLiteral(" ") + yt + QStringLiteral(" = <b>") + text(m) +
                   QStringLiteral("</b>.");
    else if (p.x() == 10)
      liste << QStringLiteral("Bei x = 1 ist y = m ") + mal + QStringLiteral(" 1 = m. Also m = ") +
                   yt + QStringLiteral(" : 1 = <b>") + text(m) + QStringLiteral("</b>.");
    else
      liste << QStringLiteral("Bei einer proportionalen Funktion ist m = y : x. Also m = ") + yt +
                   QStringLiteral(" : ") + xt + QStringLiteral(" = <b>") + text(m) +
                   QStringLiteral("</b>.");
    // A second point, when there is one, checks m again.
    if (l.zehntel.size() > 1) {
      const QPoint q = l.zehntel[1];
      liste << QStringLiteral("Probe mit einem zweiten Punkt, ") + punkttext(q) +
                   QStringLiteral(": ") +
                   (l.hyperbel ? zehnteltext(q.x()) + QStringLiteral(" ") + mal +
                                     QStringLiteral(" ") + zehnteltext(q.y())
                               : zehnteltext(q.y()) + QStringLiteral(" : ") + zehnteltext(q.x())) +
                   QStringLiteral(" = ") + text(m) + QStringLiteral(".");
    }
    liste << QStringLiteral("Die Funktionsvorschrift ist ") + vorschrift + QStringLiteral(".");
    weg.eingaben << eingabe(m);
    weg.html = kopf(QStringLiteral("Lies den Faktor m des Graphen ab.")) + schritte(liste) + bild +
               QStringLiteral("<p class=\"bild\">Der blaue Weg führt zum Punkt ") + punkttext(p) +
               QStringLiteral(".</p>") + tippeEin(weg.eingaben.front());
    // The point form is offered through text(m); the comma form is the one to type.
    if (m.stellen > 0)
      weg.html += QStringLiteral("<p>Ein Komma oder ein Punkt, beides ist richtig: ") +
                  weg.eingaben.front() + QStringLiteral(" oder ") + text(m) +
                  QStringLiteral(".</p>");
    return weg;
  }

  // Drawing a graph: two of its points.
  if (l.zehntel.empty()) {
    weg.html =
        kopf(vorschrift) + QStringLiteral(
                               "<p>Zu dieser Funktionsvorschrift liegt kein Punkt des Graphen im "
                               "Koordinatensystem. Drücke „Neue Funktion“.</p>");
    return weg;
  }
  QStringList liste;
  liste << (l.hyperbel
                ? QStringLiteral(
                      "Suche dir x-Werte, durch die du m gut teilen kannst, und rechne y = m "
                      ": x.")
                : QStringLiteral("Suche dir einfache x-Werte aus und rechne y = m ") + mal +
                      QStringLiteral(" x."));
  // One sentence per point, with its calculation or, off the graph, the cell it lies in.
  for (const QPoint p : l.zehntel) liste << graphpunktSatz(l.hyperbel, l.faktor, p);
  liste << QStringLiteral("Klicke diese Punkte an: Gehe zum Beispiel für ") +
               punkttext(l.zehntel.front()) + QStringLiteral(" vom Nullpunkt ") +
               schritt(l.zehntel.front().x(), QStringLiteral("rechts"), QStringLiteral("links")) +
               QStringLiteral(" und ") +
               schritt(l.zehntel.front().y(), QStringLiteral("oben"), QStringLiteral("unten")) +
               QStringLiteral(".");
  weg.html = kopf(vorschrift) + schritte(liste) + QStringLiteral("<p>") + zelle +
             QStringLiteral("</p>") + bild +
             QStringLiteral("<p class=\"bild\">Der Graph und die roten Punkte darauf.</p>");
  return weg;
}

// ---- Geometry ----

namespace {

// The set square's scale: 30 pixels to the centimetre, 3 to the millimetre.
constexpr double proZentimeter = 30;

// A length in pixels as read on the scale, to the millimetre: "3,5 cm".
QString zentimeter(double pixel) {
  // Pixels to millimetres at 3 per millimetre, rounded, written in centimetres with a comma: 105
  // pixels are 35 mm, "3,5 cm"; 30 pixels give "1 cm".
  return eingabe(gekuerzt({std::llround(pixel / 3), 1})) + fest + QStringLiteral("cm");
}

double strecke(QPointF a, QPointF b) {
  return std::hypot(b.x() - a.x(), b.y() - a.y());
}

QPoint gerundet(QPointF p) {
  return {int(std::lround(p.x())), int(std::lround(p.y()))};
}

// The task's points on the drawing, as the window draws and judges them.
std::array<QPointF, 3> ecken(const TForm10& f) {
  // The task's three points, each coordinate turned into pixels by the window's pixel().
  std::array<QPointF, 3> e;
  for (size_t i = 0; i < e.size(); ++i)
    e[i] = QPointF(f.pixel(figur[i].x()), f.pixel(figur[i].y()));
  return e;
}

// The direction from a to b as the set square's angle field counts it: degrees
// counter-clockwise from pointing right, from 0 to 359.
int richtungsgrad(QPointF a, QPointF b) {
  // The y difference is taken upside down because screen rows grow downward; adding 360 before the
  // modulo turns -90° into 270°, and 359.6° rounds to 360 and wraps to 0.
  const double grad = std::atan2(a.y() - b.y(), b.x() - a.x()) * 180 / std::numbers::pi;
  return int(std::lround(grad + 360)) % 360;
}

// The perpendicular bisector by compass: the radius a little more than half the segment,
// in whole millimetres, so that the two crossings lie well apart and on the drawing.
double mittelsenkrechteRadius(QPointF a, QPointF b) {
  // Half the segment, rounded up to whole millimetres, plus 1.5 cm: a 200-pixel segment gives 3 ·
  // 34 = 102, plus 45, so 147 pixels, "4,9 cm".
  return 3 * std::ceil(strecke(a, b) / 2 / 3) + 1.5 * proZentimeter;
}

// The angle bisector by compass: circles of 2 cm, which fit on the shortest arm.
constexpr double winkelRadius = 2 * proZentimeter;

struct Halbierende {
  QPointF von, bis;      // the two points to join
  QPointF hilf1, hilf2;  // the crossings on the arms (angle) or the segment's ends
  double radius = 0;
};

Halbierende halbierende(const TForm10& f) {
  const std::array<QPointF, 3> e = ecken(f);
  Halbierende h;
  if (f.mittelsenkrechtemodus()) {
    // The crossings of the two circles lie on the perpendicular through the middle, √(r² − d²/4)
    // from it: d = 200 and r = 147 give about 107.7 pixels each way; quer is the unit vector
    // across AB.
    const QPointF mitte = (e[0] + e[1]) / 2;
    const double d = strecke(e[0], e[1]);
    h.radius = mittelsenkrechteRadius(e[0], e[1]);
    const double abstand = std::sqrt(h.radius * h.radius - d * d / 4);
    const QPointF quer = QPointF(e[0].y() - e[1].y(), e[1].x() - e[0].x()) / d;
    h.von = mitte - quer * abstand;
    h.bis = mitte + quer * abstand;
    h.hilf1 = e[0];
    h.hilf2 = e[1];
  } else {
    h.radius = winkelRadius;
    // For the angle, P and Q lie 2 cm along the arms from S; the rhombus S, P, T, Q closes at T =
    // P + Q − S, the second crossing of the circles about P and Q.
    const QPointF u1 = (e[1] - e[0]) / strecke(e[0], e[1]);
    const QPointF u2 = (e[2] - e[0]) / strecke(e[0], e[2]);
    h.hilf1 = e[0] + u1 * h.radius;
    h.hilf2 = e[0] + u2 * h.radius;
    // The two circles about the crossings meet again where the rhombus closes.
    h.von = e[0];
    h.bis = h.hilf1 + h.hilf2 - e[0];
  }
  return h;
}

// The images of the vertices, exactly as the check computes them.
std::array<QPointF, 3> bildecken(const TForm10& f) {
  // The rotation is about (drehpunktx, drehpunkty) by drehwinkel degrees.
  const std::array<QPointF, 3> e = ecken(f);
  std::array<QPointF, 3> bild;
  for (size_t i = 0; i < e.size(); ++i)
    bild[i] = f.spiegelmodus()
                  ? f.spiegelbild(e[i])
                  : TForm10::drehung(e[i], QPointF(f.drehpunktx, f.drehpunkty), f.drehwinkel);
  return bild;
}

// A task exists only in a task mode, neither keiner nor frei, and only while the window is still
// in the mode the task was set in.
bool hatAufgabe(const TForm10& f) {
  return f.modus() != TForm10::Modus::keiner && f.modus() != TForm10::Modus::frei &&
         f.aufgabenmodus == f.modus();
}

const std::array<QString, 3> eckname = {QStringLiteral("A"), QStringLiteral("B"),
                                        QStringLiteral("C")};

}  // namespace

// Without a task the result stays empty; reflections and rotations mark the three image corners,
// the bisector tasks the two points to join, with linie set.
Geometrieloesung geometrieloesung(const TForm10& f) {
  Geometrieloesung l;
  if (!hatAufgabe(f)) return l;
  if (f.spiegelmodus() || f.drehmodus()) {
    for (const QPointF p : bildecken(f)) l.marken.push_back(gerundet(p));
  } else {
    const Halbierende h = halbierende(f);
    l.marken = {gerundet(h.von), gerundet(h.bis)};
    l.linie = true;
  }
  return l;
}

Loesungsweg loesungsweg(const TForm10& f) {
  Loesungsweg weg;
  if (!hatAufgabe(f)) {
    weg.html = ohneAufgabe(QStringLiteral("Neue Aufgabe"));
    return weg;
  }
  const std::array<QPointF, 3> e = ecken(f);
  const QString genau = QStringLiteral(
      "<p>Das Programm zählt deine Punkte als richtig, wenn jeder höchstens 3 Bildpunkte, "
      "also 1&nbsp;mm auf dem Geodreieck, von der richtigen Stelle entfernt ist.</p>");
  QStringList liste;
  if (f.spiegelmodus() || f.drehmodus()) {
    const std::array<QPointF, 3> bild = bildecken(f);
    const QPointF z(f.drehpunktx, f.drehpunkty);
    for (size_t i = 0; i < e.size(); ++i) {
      const QString x = eckname[i], bx = x + QStringLiteral("'");
      if (f.spiegelmodus()) {
        // Half the distance from corner to image is the corner's distance from the axis; when d /
        // 3 rounds to 0, under half a millimetre, the corner counts as lying on the axis.
        const double d = strecke(e[i], bild[i]) / 2;
        liste << (std::llround(d / 3) == 0
                      ? x + QStringLiteral(" liegt auf der Achse. Dann ist ") + bx +
                            QStringLiteral(" = ") + x + QStringLiteral(": Markiere ") + x +
                            QStringLiteral(" selbst.")
                      : QStringLiteral("Lege das Geodreieck mit der Mittellinie auf die Achse, "
                                       "die lange Seite durch ") +
                            x + QStringLiteral(". Lies ab: ") + x + QStringLiteral(" ist <b>") +
                            zentimeter(d) +
                            QStringLiteral("</b> von der Achse entfernt. Miss auf der langen "
                                           "Seite ") +
                            zentimeter(d) +
                            QStringLiteral(" auf der anderen Seite der Achse ab und markiere "
                                           "dort <b>") +
                            bx + QStringLiteral("</b>."));
      } else {
        // The direction from Z to the corner as the angle field shows it.
        const int richtung = richtungsgrad(z, e[i]);
        // The new angle is the old direction plus the turn, less a full turn when needed: 300° +
        // 90° is 390°, typed as 30°.
        const int neu = (richtung + f.drehwinkel) % 360;
        liste << QStringLiteral(
                     "Lege die 0 des Geodreiecks auf Z und drehe es, bis die lange "
                     "Seite rechts von der 0 durch ") +
                     x + QStringLiteral(" geht: Das Winkelfeld zeigt etwa ") +
                     QString::number(richtung) + QStringLiteral("°. ") + x +
                     QStringLiteral(" ist <b>") + zentimeter(strecke(z, e[i])) +
                     QStringLiteral("</b> von Z entfernt. Tippe ") + QString::number(richtung) +
                     QStringLiteral("° + ") + QString::number(f.drehwinkel) +
                     QStringLiteral("° = ") +
                     (richtung + f.drehwinkel >= 360
                          ? QString::number(richtung + f.drehwinkel) +
                                QStringLiteral("°, also eine ganze Drehung weniger: ")
                          : QString()) +
                     QStringLiteral("<b>") + QString::number(neu) +
                     QStringLiteral("°</b> ins Winkelfeld. Markiere <b>") + bx +
                     QStringLiteral("</b> auf der langen Seite ") + zentimeter(strecke(z, e[i])) +
                     QStringLiteral(" von Z entfernt.");
      }
    }
    liste << QStringLiteral("Drücke „3 Punkte Dreieck“ und dann „Prüfen“.");
    const QString aufgabe = f.spiegelmodus()
                                ? QStringLiteral("Spiegle das Dreieck ABC an der Achse.")
                                : QStringLiteral(
                                      "Drehe das Dreieck ABC um Z, um %1° gegen den "
                                      "Uhrzeigersinn.")
                                      .arg(f.drehwinkel);
    const QString regel =
        f.spiegelmodus() ? QStringLiteral(
                               "<p>Jeder Bildpunkt liegt genauso weit hinter der Achse wie sein "
                               "Punkt davor, auf einer Linie senkrecht zur Achse.</p>")
                         : QStringLiteral(
                               "<p>Jeder Bildpunkt ist genauso weit von Z entfernt wie sein "
                               "Punkt, und der Winkel zwischen ZA und ZA' ist der Drehwinkel.</p>");
    weg.html = kopf(aufgabe) + regel + schritte(liste) + genau;
    return weg;
  }

  const Halbierende h = halbierende(f);
  if (f.mittelsenkrechtemodus()) {
    // The page gives the radius from halbierende and the crossings' distance from M, measured from
    // h.von to the midpoint of AB.
    const double d = strecke(e[0], e[1]);
    liste << QStringLiteral("Die Strecke AB ist ") + zentimeter(d) +
                 QStringLiteral(" lang, die Hälfte ist ") + zentimeter(d / 2) +
                 QStringLiteral(". Stelle den Zirkel auf etwas mehr ein, auf <b>") +
                 zentimeter(h.radius) + QStringLiteral("</b>.");
    liste << QStringLiteral(
        "Zeichne einen Kreis um A und mit demselben Radius einen Kreis um "
        "B. Die beiden Kreise schneiden sich in zwei Punkten, einer auf "
        "jeder Seite der Strecke.");
    liste << QStringLiteral("Jeder der beiden Schnittpunkte ist ") + zentimeter(h.radius) +
                 QStringLiteral(
                     " von A und von B entfernt. Darum liegen sie auf der "
                     "Mittelsenkrechten, je ") +
                 zentimeter(strecke(h.von, (e[0] + e[1]) / 2)) +
                 QStringLiteral(" von der Mitte M der Strecke.");
    liste << QStringLiteral(
        "Markiere beide Schnittpunkte mit „Punkte zeichnen“ und drücke "
        "„2 Punkte Linie“. Dann „Prüfen“.");
    weg.html = kopf(QStringLiteral("Zeichne die Mittelsenkrechte der Strecke AB.")) +
               schritte(liste) +
               QStringLiteral("<p>Mit dem Geodreieck geht es auch: Die Mitte M liegt ") +
               zentimeter(d / 2) +
               QStringLiteral(
                   " von A entfernt, die Mittellinie des Geodreiecks steht dort "
                   "senkrecht.</p>");
  } else {
    // The angle between the arms' screen directions, folded to at most 180°: directions of 170°
    // and -170° differ by 340°, so the angle is 20°. Its half is written with a comma: 45° gives
    // "22,5".
    const double w1 = std::atan2(e[0].y() - e[1].y(), e[1].x() - e[0].x());
    const double w2 = std::atan2(e[0].y() - e[2].y(), e[2].x() - e[0].x());
    double winkel = std::abs(w1 - w2) * 180 / std::numbers::pi;
    if (winkel > 180) winkel = 360 - winkel;
    const int ganz = int(std::lround(winkel));
    liste << QStringLiteral("Stelle den Zirkel auf <b>") + zentimeter(h.radius) +
                 QStringLiteral(
                     "</b> und zeichne einen Kreis um den Scheitel S. Er schneidet "
                     "jeden Schenkel in einem Punkt, P und Q, beide ") +
                 zentimeter(h.radius) + QStringLiteral(" von S entfernt.");
    liste << QStringLiteral("Zeichne mit demselben Radius, ") + zentimeter(h.radius) +
                 QStringLiteral(
                     ", einen Kreis um P und einen um Q. Sie schneiden sich in S und "
                     "in einem zweiten Punkt T im Inneren des Winkels.");
    liste << QStringLiteral(
        "SPTQ ist eine Raute: Die Linie von S durch T teilt den Winkel in "
        "zwei gleiche Hälften.");
    liste << QStringLiteral(
        "Markiere S und T mit „Punkte zeichnen“ und drücke „2 Punkte "
        "Linie“. Dann „Prüfen“.");
    weg.html = kopf(QStringLiteral("Zeichne die Winkelhalbierende des Winkels bei S.")) +
               schritte(liste) +
               QStringLiteral(
                   "<p>Mit dem Geodreieck kannst du nachmessen: Der Winkel ist etwa %1°, "
                   "jede Hälfte etwa %2°.</p>")
                   .arg(ganz)
                   .arg(QString::number(ganz / 2.0).replace(QLatin1Char('.'), QLatin1Char(',')));
  }
  // The closing rule for both bisector tasks.
  weg.html += QStringLiteral(
      "<p>Das Programm zählt deine Linie als richtig, wenn sie überall dort, wo sie die Figur "
      "kreuzt, höchstens 3 Bildpunkte, also 1&nbsp;mm, neben der richtigen Linie liegt.</p>");
  return weg;
}
