/*
 * Turns a posed term task into hints, a worked HTML solution and a diagnosis of a wrong final
 * result. tipps and loesungsweg build their steps from shared helpers that write out both brackets
 * and the four number products from the task's coefficient texts. summanden parses a typed final
 * result into summands, each a number with sorted letters. The mistake rules compare that sum with
 * the right one, itself parsed from the stored final result: they apply one change to one product
 * at a time and check whether the result is the pupil's sum.
 */
#include "terms/termweg.h"

#include <algorithm>
#include <cmath>

#include "common/dezimal.h"

using weg::mal;

namespace {

const QString a_ = mal + QStringLiteral("a");
const QString b_ = mal + QStringLiteral("b");

QString regel() {
  return QStringLiteral(
      "Ausmultiplizieren: Jeder Summand in der Klammer wird mit dem Faktor vor "
      "oder hinter der Klammer multipliziert, a · (b + c) = a · b + a · c. "
      "Achte bei jedem Produkt auf das Vorzeichen.");
}

QString ersteKlammer(const Termaufgabe& t) {
  const QString& k0 = t.koeff[0];
  return QStringLiteral("Die erste Klammer: ") + k0 + a_ + mal + QStringLiteral("(") + t.koeff[1] +
         b_ + QStringLiteral("+") + t.summand1 + QStringLiteral(") = ") + k0 + a_ + mal +
         t.koeff[1] + b_ + QStringLiteral("+") + k0 + a_ + mal + t.summand1;
}

QString zweiteKlammer(const Termaufgabe& t) {
  const QString& k2 = t.koeff[2];
  return QStringLiteral("Die zweite Klammer: (") + t.summand2 + QStringLiteral("+") + t.koeff[3] +
         a_ + QStringLiteral(")") + mal + k2 + b_ + QStringLiteral(" = ") + t.summand2 + mal + k2 +
         b_ + QStringLiteral("+") + t.koeff[3] + a_ + mal + k2 + b_;
}

// The four products of numbers, as they are worked out.
std::array<QString, 4> zahlenprodukte(const Termaufgabe& t) {
  return {t.koeff[0] + mal + t.koeff[1], t.koeff[0] + mal + t.summand1,
          t.summand2 + mal + t.koeff[2], t.koeff[3] + mal + t.koeff[2]};
}

// With a space as separator, the products are joined by "; " so they read as one sentence; with
// "<br>", each stands on its own line.
QString zahlenSchritt(const Termaufgabe& t, const QString& trenner) {
  const std::array<QString, 4> p = zahlenprodukte(t);
  QStringList teile;
  for (size_t i = 0; i < 4; ++i) teile << p[i] + QStringLiteral(" = ") + t.produkte[i];
  return QStringLiteral("Rechne in jedem Produkt die Zahlen aus:") + trenner +
         teile.join(trenner == QStringLiteral(" ") ? QStringLiteral("; ") : trenner);
}

}  // namespace

Tipps tipps(const Termaufgabe& t) {
  // Without a task, there are no hints at all.
  if (!t.gestellt) return {};
  return {regel(),
          ersteKlammer(t),
          zweiteKlammer(t),
          QStringLiteral("Die Zwischenrechnung: ") + t.form1,
          zahlenSchritt(t, QStringLiteral(" ")) + QStringLiteral("."),
          QStringLiteral("Das Endergebnis, die Produkte in derselben Reihenfolge; wo ein Plus vor "
                         "einer negativen Zahl steht, bleibt nur das Minus: ") +
              t.endergebnis};
}

Loesungsweg loesungsweg(const Termaufgabe& t) {
  Loesungsweg w;
  // Without a task, only the note from weg::ohneAufgabe, pointing to "Neue Aufgabe"; eingaben
  // stays empty.
  if (!t.gestellt) {
    w.html = weg::ohneAufgabe(QStringLiteral("Neue Aufgabe"));
    return w;
  }
  QStringList liste;
  // The only ": " in these texts follows the heading, so each equation moves to its own line below
  // the heading.
  liste << ersteKlammer(t).replace(QStringLiteral(": "), QStringLiteral(":<br>"))
        << zweiteKlammer(t).replace(QStringLiteral(": "), QStringLiteral(":<br>"));
  liste << QStringLiteral("Beides hintereinander ist die Zwischenrechnung:<br><b>") + t.form1 +
               QStringLiteral("</b>");
  liste << zahlenSchritt(t, QStringLiteral("<br>"));
  liste << QStringLiteral(
               "Schreibe die Produkte mit ihren Buchstaben in derselben Reihenfolge "
               "hin. Wo ein Plus vor einer negativen Zahl steht, bleibt nur das Minus. "
               "Das ist das Endergebnis:<br><b>") +
               t.endergebnis + QStringLiteral("</b>");
  // The intermediate calculation and the final result, in the order of the two answer fields.
  w.eingaben = {t.form1, t.endergebnis};
  w.html = weg::kopf(t.term) + QStringLiteral("<p>") + regel() + QStringLiteral("</p>") +
           weg::schritte(liste) + QStringLiteral("<p>In der Zwischenrechnung ist auch richtig: ") +
           t.form2 + QStringLiteral("</p>");
  return w;
}

std::optional<std::vector<Summand>> summanden(const QString& ergebnis) {
  // Spaces are dropped and "*" becomes the dot, so "2 * a" and "2·a" parse the same; empty input
  // gives nullopt.
  QString text = ergebnis;
  text.remove(QLatin1Char(' '));
  text.replace(QLatin1Char('*'), mal.front());
  if (text.isEmpty()) return std::nullopt;
  // Split before every sign that does not stand right after a dot or an opening bracket.
  QStringList teile;
  qsizetype anfang = 0;
  // For "-1·a·b+(-2)·a", index 0 is never tested and the "-" inside the bracket follows "(", so
  // the parts are "-1·a·b" and "+(-2)·a".
  for (qsizetype i = 1; i < text.size(); ++i) {
    const QChar c = text[i], vor = text[i - 1];
    if ((c == QLatin1Char('+') || c == QLatin1Char('-')) && vor != mal.front() &&
        vor != QLatin1Char('(')) {
      teile << text.mid(anfang, i - anfang);
      anfang = i;
    }
  }
  teile << text.mid(anfang);
  std::vector<Summand> ergebnisse;
  for (QString teil : teile) {
    // A leading "+" is dropped; a leading "-" stays and is read with the first factor.
    if (teil.startsWith(QLatin1Char('+'))) teil.remove(0, 1);
    Summand s;
    long double zahl = 1;
    bool zahlGesehen = false;
    // A factor is either a letter a or b, possibly signed, or a single number read by
    // Dezimal::aus. A second number or any other text rejects the whole answer. For example,
    // "(-2)·a·-b" gives letters "ab" and the number (-2)·(-1) = 2.
    for (const QString& faktor : teil.split(mal.front())) {
      QString f = faktor;
      if (f.startsWith(QLatin1Char('(')) && f.endsWith(QLatin1Char(')')))
        f = f.mid(1, f.size() - 2);
      // Letters, with a sign before them: "-a".
      QString ohne = f;
      long double vz = 1;
      if (ohne.startsWith(QLatin1Char('-'))) {
        vz = -1;
        ohne.remove(0, 1);
      }
      if (ohne == QStringLiteral("a") || ohne == QStringLiteral("b")) {
        s.buchstaben += ohne;
        zahl *= vz;
        continue;
      }
      const std::optional<Dezimal> d = Dezimal::aus(f);
      if (!d || zahlGesehen) return std::nullopt;
      zahlGesehen = true;
      zahl *= d->wert();
    }
    // Sorting makes "b·a" and "a·b" the same summand "ab", so the order of the letters never
    // counts.
    std::sort(s.buchstaben.begin(), s.buchstaben.end());
    // A summand needs a letter or a number; with letters alone, the number stays 1 or -1.
    if (s.buchstaben.isEmpty() && !zahlGesehen) return std::nullopt;
    s.zahl = zahl;
    ergebnisse.push_back(s);
  }
  return ergebnisse;
}

// ---- Typical mistakes ----

namespace {

using Antwort = std::vector<Summand>;
using Regel = Fehlerregel<Termaufgabe, Antwort>;

// The tolerance absorbs rounding in long double products of decimals, so 0.1·0.2 still equals
// 0.02.
bool gleich(long double x, long double y) {
  return std::fabs(x - y) < 1e-9;
}

// The two sums hold the same summands, in any order.
bool gleicheSummen(Antwort x, Antwort y) {
  if (x.size() != y.size()) return false;
  // y is a copy, so each matched summand is erased to stop it matching twice: {2ab, 2ab} does not
  // equal {2ab, 3a}.
  for (const Summand& s : x) {
    const auto treffer = std::find_if(y.begin(), y.end(), [&s](const Summand& t) {
      return t.buchstaben == s.buchstaben && gleich(t.zahl, s.zahl);
    });
    if (treffer == y.end()) return false;
    y.erase(treffer);
  }
  return true;
}

// The right final result's summands, in their order: k0·k1·ab, k0·s1·a, s2·k2·b, k3·k2·ab.
std::optional<Antwort> richtig(const Termaufgabe& t) {
  // Parses the stored text, so the rules compare against exactly the final result the check
  // accepts.
  if (!t.gestellt) return std::nullopt;
  return summanden(t.endergebnis);
}

// The products of which a change of the answer would account: the indices whose change
// turns the right sum into the pupil's.
template <class Aendern>
std::vector<size_t> welche(const Antwort& recht, const Antwort& antwort, Aendern aendern) {
  std::vector<size_t> treffer;
  for (size_t i = 0; i < recht.size(); ++i) {
    const std::optional<Antwort> geaendert = aendern(recht, i);
    if (geaendert && gleicheSummen(*geaendert, antwort)) treffer.push_back(i);
  }
  return treffer;
}

// The letters follow the order of the right result (ab, a, b, ab); product 1 reads k0·s1 followed
// by "·a".
QString produktname(const Termaufgabe& t, size_t i) {
  const std::array<QString, 4> p = zahlenprodukte(t);
  const std::array<QString, 4> buchstaben = {a_ + b_, a_, b_, a_ + b_};
  return p[i] + buchstaben[i];
}

std::optional<QString> vorzeichenEinesProdukts(const Termaufgabe& t, const Antwort& antwort) {
  const std::optional<Antwort> recht = richtig(t);
  // Only a right result with four summands and a wrong answer are examined.
  if (!recht || recht->size() != 4 || gleicheSummen(*recht, antwort)) return std::nullopt;
  const std::vector<size_t> i =
      welche(*recht, antwort, [](Antwort r, size_t k) -> std::optional<Antwort> {
        // Flipping a zero product changes nothing, so it can never account for a difference.
        if (gleich(r[k].zahl, 0)) return std::nullopt;
        r[k].zahl = -r[k].zahl;
        return r;
      });
  // Exactly one flipped product must give the pupil's sum; if several do, the mistake cannot be
  // pinned on one product and the rule stays silent.
  if (i.size() != 1) return std::nullopt;
  return QStringLiteral("Ein Vorzeichen stimmt nicht: bei ") + produktname(t, i.front()) +
         QStringLiteral(". Gleiche Vorzeichen ergeben Plus, verschiedene Minus.");
}

std::optional<QString> produktVergessen(const Termaufgabe& t, const Antwort& antwort) {
  const std::optional<Antwort> recht = richtig(t);
  // Removing a product leaves three summands, so only a three-summand answer can match; a right
  // answer never does.
  if (!recht || recht->size() != 4) return std::nullopt;
  const std::vector<size_t> i =
      welche(*recht, antwort, [](Antwort r, size_t k) -> std::optional<Antwort> {
        r.erase(r.begin() + std::ptrdiff_t(k));
        return r;
      });
  if (i.empty()) return std::nullopt;
  // Two products of the same value and letters: either may be the one left out.
  return QStringLiteral("Es fehlt ein Produkt: ") + produktname(t, i.front()) +
         QStringLiteral(
             ". Jeder Summand in der Klammer wird mit dem Faktor vor oder hinter der "
             "Klammer multipliziert.");
}

}  // namespace

const std::vector<Fehlerregel<Termaufgabe, std::vector<Summand>>>& termfehler() {
  // Built on the first call and returned by reference, so the list lives for the rest of the run.
  static const std::vector<Regel> regeln = {
      {QStringLiteral("vorzeichen-eines-produkts"), vorzeichenEinesProdukts},
      {QStringLiteral("produkt-vergessen"), produktVergessen},
  };
  return regeln;
}

std::optional<Fehlerbild> fehlerbild(const Termaufgabe& aufgabe, const QString& endergebnis) {
  // An answer that matches the right text exactly is no mistake, and one that summanden cannot
  // parse gets no diagnosis either.
  if (!aufgabe.gestellt || endergebnis == aufgabe.endergebnis) return std::nullopt;
  const std::optional<Antwort> antwort = summanden(endergebnis);
  if (!antwort) return std::nullopt;
  return erkenneFehler(termfehler(), aufgabe, *antwort);
}
