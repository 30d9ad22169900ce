/*
 * Builds the hints, the worked solution and the mistake check for a five-column value table in two
 * modes. In testing, each column's q = y : x or p = x · y is worked out and compared with the
 * others. In completing, one given pair fixes the factor and the missing y values follow from it.
 * faktorwert, spaltenwert and ywert do the arithmetic, and tipps and loesungsweg turn it into
 * German sentences and HTML tables; loesungsweg also fills eingaben with the numbers to type. The
 * one mistake rule asks whether the pupil's cells hold the values of the other rule, and
 * fehlerbild runs it through erkenneFehler.
 */
#include "functions/wertetabellenweg.h"

#include <algorithm>

#include "common/dezimal.h"
#include "common/rechnen.h"

using weg::mal;

namespace {

QString n(int64_t zahl) {
  return QString::number(zahl);
}

// Gives the letter of the third row, q for a proportional table and p otherwise; it serves both as
// the row's label and as the symbol in sentences.
QString zeichen(const Wertetabelle& t) {
  return t.proportional ? QStringLiteral("q") : QStringLiteral("p");
}

// Columns are numbered 1 to 5 throughout this file, so the array index is i - 1.
int64_t xs(const Wertetabelle& t, int i) {
  return t.x[size_t(i - 1)];
}

// The value of a column by the rule of the table, as the check works it out.
int64_t spaltenwert(const Wertetabelle& t, int i) {
  // In column i, a column with x = 0 gives 0 instead of dividing. Proportional tables take the
  // quotient through runden to a whole number. Antiproportional ones take the exact product, for
  // example x = 4 and y = 6 give 24.
  const int64_t x = xs(t, i), y = t.y[size_t(i - 1)];
  if (x == 0) return 0;
  return t.proportional ? runden(double(y) / double(x)) : x * y;
}

// The y value of a column of a table to complete.
int64_t ywert(const Wertetabelle& t, int i) {
  // Proportional y is v · x. Antiproportional y is v / x in integer division, which truncates: p =
  // 24 and x = 5 give 4.
  const int64_t v = faktorwert(t), x = xs(t, i);
  if (x == 0) return 0;
  return t.proportional ? x * v : v / x;
}

QString regel(const Wertetabelle& t) {
  // The testing text asks for the value of every column. The completing text says how to get the
  // one factor from the given pair.
  if (t.testen)
    return t.proportional
               ? QStringLiteral(
                     "Proportional heißt: In jeder Spalte ist der Quotient q = y : x "
                     "gleich. Rechne ihn in jeder Spalte aus und schreibe ihn in die "
                     "q-Zeile.")
               : QStringLiteral("Antiproportional heißt: In jeder Spalte ist das Produkt p = x ") +
                     mal +
                     QStringLiteral(
                         " y gleich. Rechne es in jeder Spalte aus und schreibe es in "
                         "die p-Zeile.");
  return t.proportional ? QStringLiteral("Proportional heißt: y = q ") + mal +
                              QStringLiteral(
                                  " x mit demselben q in jeder Spalte. Aus dem gegebenen Paar "
                                  "bekommst du q = y : x.")
                        : QStringLiteral("Antiproportional heißt: x ") + mal +
                              QStringLiteral(
                                  " y = p in jeder Spalte, also y = p : x. Aus dem gegebenen Paar "
                                  "bekommst du p = x ") +
                              mal + QStringLiteral(" y.");
}

// Yields text such as "10 : 5 = 2" or "4 · 6 = 24", with " = " only once, before the result;
// loesungsweg relies on that to bold the result.
QString spaltenrechnung(const Wertetabelle& t, int i) {
  const int64_t x = xs(t, i), y = t.y[size_t(i - 1)];
  return (t.proportional ? n(y) + QStringLiteral(" : ") + n(x)
                         : n(x) + QStringLiteral(" ") + mal + QStringLiteral(" ") + n(y)) +
         QStringLiteral(" = ") + n(spaltenwert(t, i));
}

// The value most columns share; a column with another one has a wrong y value.
int64_t haeufigster(const std::array<int64_t, 5>& werte) {
  // Each value's occurrences are counted. The strict > keeps the first value that reaches the
  // highest count, so on a tie the earlier column wins: {6, 6, 8, 8, 5} gives 6.
  int64_t haeufig = werte[0];
  int meiste = 0;
  for (const int64_t w : werte) {
    const int anzahl = int(std::count(werte.begin(), werte.end(), w));
    if (anzahl > meiste) {
      meiste = anzahl;
      haeufig = w;
    }
  }
  return haeufig;
}

// The factor comes from faktorwert, so a proportional q is vorgabe / x truncated: y = 10 and x = 4
// show "10 : 4 = 2".
QString faktorSchritt(const Wertetabelle& t) {
  const int s = t.spalte;
  return QStringLiteral("In Spalte %1 kennst du x = %2 und y = %3: ")
             .arg(s)
             .arg(xs(t, s))
             .arg(t.vorgabe) +
         (t.proportional
              ? QStringLiteral("q = y : x = ") + n(t.vorgabe) + QStringLiteral(" : ") + n(xs(t, s))
              : QStringLiteral("p = x ") + mal + QStringLiteral(" y = ") + n(xs(t, s)) +
                    QStringLiteral(" ") + mal + QStringLiteral(" ") + n(t.vorgabe)) +
         QStringLiteral(" = ") + n(faktorwert(t)) + QStringLiteral(".");
}

QString yRechnung(const Wertetabelle& t, int i) {
  const int64_t v = faktorwert(t);
  return (t.proportional ? n(v) + QStringLiteral(" ") + mal + QStringLiteral(" ") + n(xs(t, i))
                         : n(v) + QStringLiteral(" : ") + n(xs(t, i))) +
         QStringLiteral(" = ") + n(ywert(t, i));
}

// Builds one HTML row: a header cell with the title, then one data cell per entry.
QString zeile(const QString& titel, const QStringList& zellen) {
  QString html = QStringLiteral("<tr><th>") + titel + QStringLiteral("</th>");
  for (const QString& zelle : zellen)
    html += QStringLiteral("<td>") + zelle + QStringLiteral("</td>");
  return html + QStringLiteral("</tr>");
}

// Only the opening tag is shared; every caller appends its own "</table>".
const QString tabelleAuf =
    QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">");

QStringList xzeile(const Wertetabelle& t) {
  QStringList z;
  for (const int64_t x : t.x) z << n(x);
  return z;
}

// A column whose value differs from the most common one is named with its corrected y. That y is
// haeufig · x, or haeufig / x in integer division, with 0 for x = 0. Example: antiproportional x
// {1,2,3,4,6} and y {12,6,4,4,2} give p {12,12,12,16,12}, so column 4 is named, with 12 : 4 = 3.
QString pruefSatz(const Wertetabelle& t) {
  const std::array<int64_t, 5> werte = spaltenwerte(t);
  const int64_t haeufig = haeufigster(werte);
  QString falsche;
  for (int i = 1; i <= 5; ++i) {
    if (werte[size_t(i - 1)] == haeufig) continue;
    const int64_t richtig = t.proportional  ? haeufig * xs(t, i)
                            : xs(t, i) == 0 ? 0
                                            : haeufig / xs(t, i);
    falsche +=
        QStringLiteral(" In Spalte %1 ist %2 = %3")
            .arg(i)
            .arg(zeichen(t))
            .arg(werte[size_t(i - 1)]) +
        QStringLiteral(": Dort passt der y-Wert ") + n(t.y[size_t(i - 1)]) +
        QStringLiteral(" nicht. Richtig wäre ") +
        (t.proportional ? n(haeufig) + QStringLiteral(" ") + mal + QStringLiteral(" ") + n(xs(t, i))
                        : n(haeufig) + QStringLiteral(" : ") + n(xs(t, i))) +
        QStringLiteral(" = ") + n(richtig) + QStringLiteral(".");
  }
  // No column differed, so every y fits the common value.
  if (falsche.isEmpty())
    return QStringLiteral("In allen Spalten ist ") + zeichen(t) + QStringLiteral(" = ") +
           n(haeufig) +
           (t.proportional
                ? QStringLiteral(". Die Tabelle ist proportional: Jeder y-Wert passt.")
                : QStringLiteral(". Die Tabelle ist antiproportional: Jeder y-Wert passt."));
  return QStringLiteral("In den anderen Spalten ist ") + zeichen(t) + QStringLiteral(" = ") +
         n(haeufig) + QStringLiteral(".") + falsche +
         (t.proportional ? QStringLiteral(" Die Tabelle ist nicht proportional.")
                         : QStringLiteral(" Die Tabelle ist nicht antiproportional."));
}

}  // namespace

// Works from the given column: proportional q is vorgabe / x in integer division, antiproportional
// p is x · vorgabe, and x = 0 gives 0.
int64_t faktorwert(const Wertetabelle& t) {
  const int64_t x = xs(t, t.spalte);
  if (x == 0) return 0;
  return t.proportional ? t.vorgabe / x : x * t.vorgabe;
}

std::array<int64_t, 5> spaltenwerte(const Wertetabelle& t) {
  std::array<int64_t, 5> werte{};
  // In testing, each cell gets its own column's value. In completing, all five cells get
  // faktorwert, because the third row repeats one factor.
  for (int i = 1; i <= 5; ++i) werte[size_t(i - 1)] = t.testen ? spaltenwert(t, i) : faktorwert(t);
  return werte;
}

Tipps tipps(const Wertetabelle& t) {
  // Without a table there are no hints at all.
  if (!t.gestellt) return {};
  Tipps tipps{regel(t)};
  // Testing hints run: the rule, one calculation per column, the judgement from pruefSatz, then
  // the whole third row.
  if (t.testen) {
    for (int i = 1; i <= 5; ++i)
      tipps << QStringLiteral("Spalte %1: ").arg(i) + spaltenrechnung(t, i) + QStringLiteral(".");
    tipps << pruefSatz(t);
    QStringList werte;
    for (const int64_t w : spaltenwerte(t)) werte << n(w);
    tipps << zeichen(t) + QStringLiteral("-Zeile: ") + werte.join(QStringLiteral(", ")) +
                 QStringLiteral(".");
    return tipps;
  }
  tipps << faktorSchritt(t) + QStringLiteral(" Tippe ") + n(faktorwert(t)) +
               QStringLiteral(" in die ") + zeichen(t) + QStringLiteral("-Zeile.");
  // The example column is 1 unless 1 is the given column, then 2, so the example is always a
  // computed column.
  const int beispiel = t.spalte == 1 ? 2 : 1;
  tipps << (t.proportional ? QStringLiteral("Jeder fehlende y-Wert ist y = ") + n(faktorwert(t)) +
                                 QStringLiteral(" ") + mal + QStringLiteral(" x")
                           : QStringLiteral("Jeder fehlende y-Wert ist y = ") + n(faktorwert(t)) +
                                 QStringLiteral(" : x")) +
               QStringLiteral(", in Spalte %1: ").arg(beispiel) + yRechnung(t, beispiel) +
               QStringLiteral(".");
  QStringList y;
  for (int i = 1; i <= 5; ++i) y << n(ywert(t, i));
  tipps << QStringLiteral("y-Zeile: ") + y.join(QStringLiteral(", ")) + QStringLiteral("; ") +
               zeichen(t) + QStringLiteral("-Zeile: ") + n(faktorwert(t)) + QStringLiteral(".");
  return tipps;
}

Loesungsweg loesungsweg(const Wertetabelle& t) {
  Loesungsweg w;
  if (!t.gestellt) {
    w.html = weg::ohneAufgabe(QStringLiteral("Neu"));
    return w;
  }
  QStringList liste;
  // Testing shows x, y and the bolded calculation of each column in one table, then the judgement.
  // eingaben is the third row alone.
  if (t.testen) {
    QStringList yzeile, rechnungen;
    for (int i = 1; i <= 5; ++i) {
      yzeile << n(t.y[size_t(i - 1)]);
      // Replacing "= " puts the result in bold; this works because the text has " = " only once.
      rechnungen << spaltenrechnung(t, i).replace(QStringLiteral("= "), QStringLiteral("= <b>")) +
                        QStringLiteral("</b>");
    }
    liste << regel(t) + tabelleAuf + zeile(QStringLiteral("x"), xzeile(t)) +
                 zeile(QStringLiteral("y"), yzeile) + zeile(zeichen(t), rechnungen) +
                 QStringLiteral("</table>");
    liste << pruefSatz(t);
    for (const int64_t v : spaltenwerte(t)) w.eingaben << n(v);
    // Tells the pupil that a column with a wrong y still counts when its value in the third row is
    // worked out correctly.
    liste << QStringLiteral(
        "Das Programm prüft deine Zahlen in der unteren Zeile. Auch in einer Spalte mit falschem "
        "y-Wert ist deine Zahl richtig, wenn du sie richtig ausgerechnet hast.");
    w.html = weg::kopf(QStringLiteral("x: ") + xzeile(t).join(QStringLiteral(", ")) +
                       QStringLiteral("; y: ") + yzeile.join(QStringLiteral(", "))) +
             weg::schritte(liste) +
             weg::tippeEin(zeichen(t) + QStringLiteral("-Zeile: ") +
                           w.eingaben.join(QStringLiteral(", ")));
    return w;
  }
  const int64_t v = faktorwert(t);
  liste << regel(t) << faktorSchritt(t);
  liste << QStringLiteral("Tippe ") + n(v) + QStringLiteral(" in ein Feld der ") + zeichen(t) +
               QStringLiteral(
                   "-Zeile und gehe mit der Tabulatortaste weiter. Dann schreibt das Programm "
                   "die ") +
               n(v) + QStringLiteral(" in alle fünf Felder.");
  QStringList yzeile, qzeile, ytexte;
  for (int i = 1; i <= 5; ++i) {
    ytexte << n(ywert(t, i));
    qzeile << n(v);
    // The given column shows its value marked as given instead of a calculation.
    yzeile << (i == t.spalte
                   ? n(ywert(t, i)) + QStringLiteral(" (gegeben)")
                   : yRechnung(t, i).replace(QStringLiteral("= "), QStringLiteral("= <b>")) +
                         QStringLiteral("</b>"));
  }
  liste << (t.proportional ? QStringLiteral("Rechne jeden fehlenden y-Wert: y = q ") + mal +
                                 QStringLiteral(" x.")
                           : QStringLiteral("Rechne jeden fehlenden y-Wert: y = p : x.")) +
               tabelleAuf + zeile(QStringLiteral("x"), xzeile(t)) +
               zeile(QStringLiteral("y"), yzeile) + zeile(zeichen(t), qzeile) +
               QStringLiteral("</table>");
  // eingaben holds the five y values first, then the five factor cells, the order the header
  // promises.
  w.eingaben = ytexte + qzeile;
  w.html = weg::kopf(QStringLiteral("x: ") + xzeile(t).join(QStringLiteral(", ")) +
                     QStringLiteral("; in Spalte %1 ist y = %2").arg(t.spalte).arg(t.vorgabe)) +
           weg::schritte(liste) +
           weg::tippeEin(QStringLiteral("y-Zeile: ") + ytexte.join(QStringLiteral(", ")) +
                         QStringLiteral("; ") + zeichen(t) + QStringLiteral("-Zeile: ") + n(v));
  return w;
}

// ---- Typical mistakes ----

namespace {

using Regel = Fehlerregel<Wertetabelle, Tabellenantwort>;

// A number as a fraction z / n, n > 0.
struct Wert {
  // The numerator; the denominator n is set positive by every construction in this file.
  int64_t z = 0;
  int64_t n = 1;
};

// The cell holds the value, exactly or rounded to hundredths (with a comma or a point).
bool haelt(const QString& zelle, Wert w) {
  // A cell that cannot be read as Dezimal fails at once.
  const std::optional<Dezimal> d = Dezimal::aus(zelle);
  if (!d || w.n == 0) return false;
  // The exact test multiplies instead of dividing, so no rounding enters. For w = 10/3 the cell
  // 3,33 fails here, because 3.33 · 3 = 9.99.
  if (gleich(produkt(*d, Dezimal{w.n, 0}), Dezimal{w.z, 0})) return true;
  // Otherwise the cell may have at most two decimal places and must equal z · 100 / n divided by
  // teileGerundet and read at two places.
  return gekuerzt(*d).stellen <= 2 && gleich(*d, Dezimal{teileGerundet(w.z * 100, w.n), 2});
}

// The cells filled all hold the values of the other rule, and one of them is therefore
// wrong; empty cells say nothing.
bool alleVertauscht(const std::array<QString, 5>& zellen, const std::array<int64_t, 5>& richtig,
                    const std::array<std::optional<Wert>, 5>& vertauscht) {
  // Every filled cell must hold the other rule's value, or the answer fails. verraten is set only
  // when a cell also differs from the right value. Where both rules agree, as x = 1 in a
  // proportional table, a cell proves nothing. All cells empty gives false.
  bool verraten = false;
  for (size_t i = 0; i < 5; ++i) {
    if (zellen[i].trimmed().isEmpty()) continue;
    if (!vertauscht[i] || !haelt(zellen[i], *vertauscht[i])) return false;
    if (!haelt(zellen[i], {richtig[i], 1})) verraten = true;
  }
  return verraten;
}

std::optional<QString> qUndPVertauscht(const Wertetabelle& t, const Tabellenantwort& antwort) {
  if (!t.gestellt) return std::nullopt;
  bool gefunden = false;
  if (t.testen) {
    // The other rule in each column: x · y in a proportional table, y : x (as the pupil
    // works it out, or rounded to a whole number as the check rounds the quotient).
    std::array<std::optional<Wert>, 5> vertauscht, gerundet;
    // Columns with x = 0 get no value, so a filled cell there makes alleVertauscht false.
    for (int i = 1; i <= 5; ++i) {
      const int64_t x = xs(t, i), y = t.y[size_t(i - 1)];
      if (x == 0) continue;
      vertauscht[size_t(i - 1)] = t.proportional ? Wert{x * y, 1} : Wert{y, x};
      gerundet[size_t(i - 1)] =
          t.proportional ? Wert{x * y, 1} : Wert{runden(double(y) / double(x)), 1};
    }
    // There are two tries because the pupil may write y : x exactly or as a decimal, or rounded
    // the way the check rounds. For a proportional table both arrays are equal.
    gefunden = alleVertauscht(antwort.dritte, spaltenwerte(t), vertauscht) ||
               alleVertauscht(antwort.dritte, spaltenwerte(t), gerundet);
  } else {
    const int64_t x = xs(t, t.spalte);
    if (x == 0) return std::nullopt;
    // The other rule's number from the given pair: x · y for a proportional table, y : x
    // for an antiproportional one; and the y values it gives.
    const Wert anders = t.proportional ? Wert{x * t.vorgabe, 1} : Wert{t.vorgabe, x};
    std::array<std::optional<Wert>, 5> faktoren, ywerte;
    std::array<int64_t, 5> richtigeY{};
    for (int i = 1; i <= 5; ++i) {
      faktoren[size_t(i - 1)] = anders;
      richtigeY[size_t(i - 1)] = ywert(t, i);
      const int64_t xi = xs(t, i);
      if (xi != 0)
        ywerte[size_t(i - 1)] = t.proportional ? Wert{anders.z, xi} : Wert{anders.z * xi, anders.n};
    }
    // The given column stays as given.
    ywerte[size_t(t.spalte - 1)] = Wert{t.vorgabe, 1};
    // Either the third row is full of the other number, or the y row was built from it.
    gefunden = alleVertauscht(antwort.dritte, spaltenwerte(t), faktoren) ||
               alleVertauscht(antwort.y, richtigeY, ywerte);
  }
  if (!gefunden) return std::nullopt;
  return t.proportional
             ? QStringLiteral(
                   "q und p verwechselt: Bei einer proportionalen Zuordnung ist der "
                   "Quotient q = y : x in jeder Spalte gleich, nicht das Produkt x ") +
                   mal + QStringLiteral(" y.")
             : QStringLiteral(
                   "q und p verwechselt: Bei einer antiproportionalen Zuordnung ist das "
                   "Produkt p = x ") +
                   mal + QStringLiteral(" y in jeder Spalte gleich, nicht der Quotient y : x.");
}

}  // namespace

// The list is built once on the first call and holds one rule; erkenneFehler receives it whole.
const std::vector<Fehlerregel<Wertetabelle, Tabellenantwort>>& tabellenfehler() {
  static const std::vector<Regel> regeln = {
      {QStringLiteral("q-und-p-vertauscht"), qUndPVertauscht},
  };
  return regeln;
}

std::optional<Fehlerbild> fehlerbild(const Wertetabelle& tabelle, const Tabellenantwort& antwort) {
  return erkenneFehler(tabellenfehler(), tabelle, antwort);
}
