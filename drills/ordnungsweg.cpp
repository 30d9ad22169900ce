/*
 * Builds the hints, the worked solution and the mistake check for a task of putting numbers in
 * order. All of it works on whole numbers of units of the task's last place and turns them into
 * comma text only for display. Most steps start from geordnet, an ascending copy of the shown
 * numbers, and use auswahl to pick out the negatives, the zeros or the positives. tipps and
 * loesungsweg share the step sentences from schritte and the closing sentence. fehlerbild reads
 * the pupil's fields into units the same way, then hands the whole order to the rules of
 * ordnungsfehler, each comparing it with one wrong order built from the task.
 */
#include "drills/ordnungsweg.h"

#include <algorithm>
#include <cstdlib>

#include "common/dezimal.h"

namespace {

const QString kleiner = QStringLiteral(" < ");
const QString komma_ = QStringLiteral(", ");

// Pairs the units with the task's place count. One value of stellen holds for every number of a
// task, so all numbers read with the same places.
QString zahltext(const Ordnungsaufgabe& a, int64_t e) {
  return komma(Dezimal{e, a.stellen});
}

QString liste(const Ordnungsaufgabe& a, const std::vector<int64_t>& zahlen,
              const QString& trenner) {
  QStringList texte;
  for (const int64_t e : zahlen) texte << zahltext(a, e);
  return texte.join(trenner);
}

// Keeps the numbers whose sign equals vorzeichen (-1, 0 or 1), in their given order. (e > 0) - (e
// < 0) is that sign, so passing 0 selects only zeros.
std::vector<int64_t> auswahl(const std::vector<int64_t>& zahlen, int vorzeichen) {
  std::vector<int64_t> teil;
  for (const int64_t e : zahlen)
    if ((e > 0) - (e < 0) == vorzeichen) teil.push_back(e);
  return teil;
}

// Returns a sorted copy because the task itself keeps its shown order, which vorzeichenSchritt and
// the heading of loesungsweg rely on.
std::vector<int64_t> geordnet(const Ordnungsaufgabe& a) {
  std::vector<int64_t> g = a.einheiten;
  std::sort(g.begin(), g.end());
  return g;
}

QString regel() {
  return QStringLiteral(
      "Ordnen: Jede negative Zahl ist kleiner als 0, und 0 ist kleiner als jede positive Zahl. "
      "Bei negativen Zahlen ist die mit dem größeren Betrag die kleinere: Sie liegt auf dem "
      "Zahlenstrahl weiter links.");
}

// Lists negatives and positives in the order the task shows them, not sorted, since this step only
// splits by sign. The zero is named only when present. The words for negatives and positives
// always appear, and only their bracketed list is left out when that group is empty.
QString vorzeichenSchritt(const Ordnungsaufgabe& a) {
  const std::vector<int64_t> neg = auswahl(a.einheiten, -1), pos = auswahl(a.einheiten, 1);
  QString s = QStringLiteral("Sortiere zuerst nach dem Vorzeichen: zuerst die negativen Zahlen");
  if (!neg.empty()) s += QStringLiteral(" (") + liste(a, neg, komma_) + QStringLiteral(")");
  if (!auswahl(a.einheiten, 0).empty()) s += QStringLiteral(", dann die 0");
  s += QStringLiteral(", dann die positiven");
  if (!pos.empty()) s += QStringLiteral(" (") + liste(a, pos, komma_) + QStringLiteral(")");
  return s + QStringLiteral(".");
}

// schritte calls this only when a negative exists, so neg is never empty. The ascending negatives
// run from the largest magnitude down. For -3, -7, -1 the magnitudes read 7 > 3 > 1 and the order
// reads -7 < -3 < -1, both built from the same list.
QString negativSchritt(const Ordnungsaufgabe& a) {
  const std::vector<int64_t> neg = auswahl(geordnet(a), -1);
  if (neg.size() == 1)
    return QStringLiteral("Es gibt nur eine negative Zahl: ") + liste(a, neg, komma_) +
           QStringLiteral(". Sie ist die kleinste.");
  std::vector<int64_t> betraege;
  for (const int64_t e : neg) betraege.push_back(-e);
  return QStringLiteral(
             "Bei den negativen Zahlen ist die mit dem größeren Betrag die kleinere. "
             "Die Beträge: ") +
         liste(a, betraege, QStringLiteral(" > ")) + QStringLiteral(". Also ") +
         liste(a, neg, kleiner) + QStringLiteral(".");
}

// Also reached only with a positive present. The ascending positives already give the order, so no
// separate list of magnitudes is needed.
QString positivSchritt(const Ordnungsaufgabe& a) {
  const std::vector<int64_t> pos = auswahl(geordnet(a), 1);
  if (pos.size() == 1)
    return QStringLiteral("Es gibt nur eine positive Zahl: ") + liste(a, pos, komma_) +
           QStringLiteral(". Sie ist die größte.");
  return QStringLiteral(
             "Bei den positiven Zahlen ist die mit dem größeren Betrag auch die "
             "größere: ") +
         liste(a, pos, kleiner) + QStringLiteral(".");
}

QString stellenSchritt() {
  return QStringLiteral(
      "Bei Dezimalzahlen vergleichst du die Beträge Stelle für Stelle von links: zuerst die "
      "Einer, dann die Zehntel, dann die Hundertstel.");
}

// The sign step always comes first. The negative and positive steps follow only when such numbers
// exist, and the place step only for decimals.
QStringList schritte(const Ordnungsaufgabe& a) {
  QStringList s{vorzeichenSchritt(a)};
  if (!auswahl(a.einheiten, -1).empty()) s << negativSchritt(a);
  if (!auswahl(a.einheiten, 1).empty()) s << positivSchritt(a);
  if (a.stellen > 0) s << stellenSchritt();
  return s;
}

// Joins the whole ascending order with " < ". Callers add the full stop or the bold markup.
QString ergebnissatz(const Ordnungsaufgabe& a) {
  return QStringLiteral("Der Größe nach: ") + liste(a, geordnet(a), kleiner);
}

}  // namespace

Tipps tipps(const Ordnungsaufgabe& a) {
  // An empty list means no task, so there are no hints at all.
  if (a.einheiten.empty()) return {};
  Tipps t{regel()};
  t << schritte(a) << ergebnissatz(a) + QStringLiteral(".");
  return t;
}

Loesungsweg loesungsweg(const Ordnungsaufgabe& a) {
  Loesungsweg w;
  // Without numbers the way only asks for a new task.
  if (a.einheiten.empty()) {
    w.html = weg::ohneAufgabe(QStringLiteral("Neu"));
    return w;
  }
  // The steps are plain text, with "<" and ">" between the numbers.
  QStringList l;
  for (const QString& schritt : schritte(a)) l << schritt.toHtmlEscaped();
  // Each step is escaped so its comparison signs show as text in the HTML instead of opening tags.
  // The result sentence is escaped before its bold tags are added around it.
  l << QStringLiteral("<b>") + ergebnissatz(a).toHtmlEscaped() + QStringLiteral("</b>");
  QStringList felder;
  // eingaben holds the ascending values in field order. felder quotes the same texts for the
  // sentence that says what to type.
  for (const int64_t e : geordnet(a)) {
    w.eingaben << komma(Dezimal{e, a.stellen});
    felder << QStringLiteral("„") + w.eingaben.back() + QStringLiteral("“");
  }
  // The heading lists the numbers in their shown order, separated by semicolons because the comma
  // is the decimal sign.
  w.html = weg::kopf(liste(a, a.einheiten, QStringLiteral("; "))) + QStringLiteral("<p>") +
           regel() + QStringLiteral("</p>") + weg::schritte(l) +
           weg::tippeEin(QStringLiteral("von links nach rechts ") + felder.join(komma_));
  // Only tasks with decimals get the note that comma and point are both accepted.
  if (a.stellen > 0)
    w.html += QStringLiteral("<p>Ein Komma oder ein Punkt, beides ist richtig.</p>");
  return w;
}

// ---- Typical mistakes ----

namespace {

using Antwort = std::vector<int64_t>;
using Regel = Fehlerregel<Ordnungsaufgabe, Antwort>;

// The negative numbers ordered by their magnitude, -1 < -3 < -7, the rest right.
std::vector<int64_t> negativeNachBetragGeordnet(const Ordnungsaufgabe& a);

// Speaks only when ordering the negatives by magnitude differs from the right order, which needs
// two different negatives, and only for exactly that wrong order. The message takes the smallest
// and the largest negative from the sorted list. For -3, 2, -7, -1 it says -7 < -1.
std::optional<QString> negativeNachBetrag(const Ordnungsaufgabe& a, const Antwort& antwort) {
  const std::vector<int64_t> falsch = negativeNachBetragGeordnet(a);
  if (falsch == geordnet(a) || antwort != falsch) return std::nullopt;
  const std::vector<int64_t> neg = auswahl(geordnet(a), -1);
  return QStringLiteral(
             "Du hast die negativen Zahlen nach ihrem Betrag geordnet. Bei negativen "
             "Zahlen ist die mit dem größeren Betrag die kleinere: ") +
         zahltext(a, neg.front()) + QStringLiteral(" < ") + zahltext(a, neg.back()) +
         QStringLiteral(".");
}

// Negatives sort before all other numbers and, among themselves, by rising magnitude, so -1 comes
// before -3. Zero and the positives keep their ascending order, since l < 0 is false for 0.
std::vector<int64_t> negativeNachBetragGeordnet(const Ordnungsaufgabe& a) {
  std::vector<int64_t> falsch = a.einheiten;
  std::sort(falsch.begin(), falsch.end(), [](int64_t l, int64_t r) {
    if ((l < 0) != (r < 0)) return l < 0;
    return l < 0 ? -l < -r : l < r;
  });
  return falsch;
}

// All numbers ordered by their magnitude, the signs left aside: -1 < 2 < -3. Where that
// order is the one of the negatives by magnitude, that rule speaks alone: its word is
// true either way.
std::optional<QString> alleNachBetrag(const Ordnungsaufgabe& a, const Antwort& antwort) {
  // On equal magnitudes the negative goes first, so -2 comes before 2. For -3, 2, -1 the wrong
  // order is -1, 2, -3.
  std::vector<int64_t> falsch = a.einheiten;
  std::stable_sort(falsch.begin(), falsch.end(), [](int64_t l, int64_t r) {
    return std::abs(l) < std::abs(r) || (std::abs(l) == std::abs(r) && l < r);
  });
  // When all numbers are negative, this order equals the one from negativeNachBetragGeordnet, and
  // only negativeNachBetrag answers.
  if (falsch == geordnet(a) || falsch == negativeNachBetragGeordnet(a) || antwort != falsch)
    return std::nullopt;
  return QStringLiteral(
      "Du hast nach dem Betrag geordnet und die Vorzeichen übersehen. Jede "
      "negative Zahl ist kleiner als jede positive.");
}

// The right order backwards, greatest first.
std::optional<QString> umgekehrt(const Ordnungsaufgabe& a, const Antwort& antwort) {
  // Reversing the sorted copy gives 2, -1, -7 for the task -7, -1, 2.
  std::vector<int64_t> falsch = geordnet(a);
  std::reverse(falsch.begin(), falsch.end());
  if (antwort != falsch) return std::nullopt;
  return QStringLiteral(
      "Die Reihenfolge ist umgekehrt: Links steht die kleinste Zahl, rechts die "
      "größte.");
}

}  // namespace

const std::vector<Fehlerregel<Ordnungsaufgabe, std::vector<int64_t>>>& ordnungsfehler() {
  // The rules go to erkenneFehler in this order. Each returns a message only for the one wrong
  // order it builds.
  static const std::vector<Regel> regeln = {
      {QStringLiteral("negative-nach-betrag"), negativeNachBetrag},
      {QStringLiteral("alle-nach-betrag"), alleNachBetrag},
      {QStringLiteral("umgekehrt"), umgekehrt},
  };
  return regeln;
}

std::optional<Fehlerbild> fehlerbild(const Ordnungsaufgabe& aufgabe,
                                     const Ordnungsantwort& antwort) {
  // An answer whose field count differs from the task's count of numbers gets no diagnosis.
  if (aufgabe.einheiten.empty() || antwort.size() != qsizetype(aufgabe.einheiten.size()))
    return std::nullopt;
  // Each field read exactly in units of the task's last place.
  std::vector<int64_t> zahlen;
  for (const QString& feld : antwort) {
    const std::optional<Dezimal> d = Dezimal::aus(feld);
    if (!d) return std::nullopt;
    // Trailing zeros are dropped first, so 1,50 is still read in a task with one place. An entry
    // that needs more places than the task has cannot be exact in units and gets no diagnosis.
    const Dezimal g = gekuerzt(*d);
    if (g.stellen > aufgabe.stellen) return std::nullopt;
    // aufStellen brings the value to the task's places: with two places, 1,5 becomes 150.
    zahlen.push_back(aufStellen(g, aufgabe.stellen).einheiten);
  }
  // A right order gets no word. The rules compare whole orders, so fields holding numbers other
  // than the task's match none of them.
  if (zahlen == geordnet(aufgabe)) return std::nullopt;
  return erkenneFehler(ordnungsfehler(), aufgabe, zahlen);
}
