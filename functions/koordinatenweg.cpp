/*
 * Works out the solutions, hints and mistake diagnoses for three coordinate exercises: placing a
 * given point, clicking points of a graph, and reading a graph's factor. koordinatenloesung is the
 * common first step. It turns a Koordinatenaufgabe into the expected points, in tenths of a unit,
 * and their pixel positions. tipps and loesungsweg both start from that result. Points stay
 * QPoints in tenths throughout; zehnteltext and punkttext turn them into text, and pixelVon alone
 * turns them into pixels. The mistake rules re-read the right point from the fields and compare it
 * with a pressed point, also in tenths.
 */
#include "functions/koordinatenweg.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "common/dezimal.h"
#include "common/festformat.h"
#include "common/lesen.h"
#include "common/rechnen.h"
#include "functions/Unit4.h"

using weg::fest;
using weg::mal;

namespace {

// A coordinate in tenths of a unit with the comma: 3, 2,5, -0,3.
QString zehnteltext(int64_t zehntel) {
  return komma(gekuerzt({zehntel, 1}));
}

QString punkttext(QPoint p) {
  return QStringLiteral("(") + zehnteltext(p.x()) + fest + QStringLiteral("|") + fest +
         zehnteltext(p.y()) + QStringLiteral(")");
}

// Where a point lies on the drawing: 30 pixels to the unit, 3 to the tenth.
QPoint pixelVon(QPoint zehntel, int versatz) {
  // z − 10 · versatz counts tenths from the drawing's lower-left corner, in the range 0 … 100 that
  // aufgabenpunkt enforces. Screen rows grow downward, so the y pixel is subtracted from 320.
  // Example, versatz 0 and point (25, 10): pixel (125, 290).
  return {50 + 3 * (zehntel.x() - 10 * versatz), 320 - 3 * (zehntel.y() - 10 * versatz)};
}

// The point of a point task, as the check reads the fields: in decimal mode their texts
// must be the coordinates of a tenth, in integer mode their values. None when the fields
// name no point of the drawn system (empty, or changed by the pupil).
std::optional<QPoint> aufgabenpunkt(const Koordinatenaufgabe& a) {
  const QString tx = a.xtext, ty = a.ytext;
  // Blank fields give no point, so the hints and the solution page fall back to their no-task
  // text.
  if (tx.trimmed().isEmpty() || ty.trimmed().isEmpty()) return std::nullopt;
  const int o = a.versatz;
  // Accepts only a finite value of at most 1000 in size that is an exact tenth. 2,5 gives 25; 2,55
  // is rejected, because 25,5 is not whole.
  auto zehntel = [](double wert) -> std::optional<int64_t> {
    if (!std::isfinite(wert) || std::fabs(wert) > 1000) return std::nullopt;
    const int64_t z = runden(wert * 10);
    return double(z) == wert * 10 ? std::optional<int64_t>(z) : std::nullopt;
  };
  std::optional<int64_t> x, y;
  if (a.dezimal) {
    x = zehntel(punktlesen(tx).wert);
    y = zehntel(punktlesen(ty).wert);
    // The check compares the texts with those of the press.
    auto gleich = [o](std::optional<int64_t> z, const QString& t) {
      // Rebuilds the value from the tenths and the offset and formats it with festformat(…, 2, 1).
      // Any field text that differs from that result yields no point.
      return z && festformat(double(*z - 10 * o) / 10 + o, 2, 1) == t;
    };
    if (!gleich(x, tx) || !gleich(y, ty)) return std::nullopt;
  } else {
    // In integer mode x is still read as a tenth, but y is read as a whole number through
    // ganzlesen and then scaled to tenths.
    x = zehntel(punktlesen(tx).wert);
    y = int64_t(ganzlesen(ty).wert) * 10;
  }
  auto imSystem = [o](std::optional<int64_t> z) {
    // Both coordinates must lie within the 0 … 100 tenths of the drawn system, counted from its
    // corner.
    return z && *z - 10 * o >= 0 && *z - 10 * o <= 100;
  };
  if (!imSystem(x) || !imSystem(y)) return std::nullopt;
  return QPoint(int(*x), int(*y));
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
  // x runs over tenths 0 … 100. It starts at 1 for the hyperbola, which would divide by zero, and
  // when the origin is not wanted.
  for (int x = hyperbel || !mitNullpunkt ? 1 : 0; x <= 100; ++x) {
    // y is in tenths: w · x for the line, and 100 · w / x for the hyperbola, because both
    // coordinates are tenths. Example, hyperbola w = 6 and x = 20: 30, the point (2 | 3).
    const double genau = hyperbel ? 100 * w / x : w * x;
    // Values more than half a tenth outside 0 … 100 cannot round into the system and are skipped
    // early.
    if (!std::isfinite(genau) || genau < -0.5 || genau > 100.5) continue;
    const int y = int(std::lround(genau));
    // Besides lying in the system, the rounded point must pass TFunktion::trifftZelle for this
    // graph.
    if (y < 0 || y > 100 || !TFunktion::trifftZelle(hyperbel, w, x, y)) continue;
    const bool exakt = double(y) == genau;
    const bool ganzX = x % 10 == 0, ganzY = y % 10 == 0, halbX = x % 5 == 0, halbY = y % 5 == 0;
    // Lower ranks come first: grid crossings 0, whole x with half y 1, the origin 2 (tested before
    // the crossing case), then whole x, half–half, half x, and anything else. Example, w = 0,5: x
    // = 20 gives (2 | 1), rank 0; x = 10 gives (1 | 0,5), rank 1.
    int rang = x == 0 && y == 0 ? 2
               : ganzX && ganzY ? 0
               : ganzX && halbY ? 1
               : ganzX          ? 3
               : halbX && halbY ? 4
               : halbX          ? 5
                                : 6;
    // Points that are only rounded onto the tenth grid rank after every exact one.
    if (!exakt) rang += 10;
    alle.push_back({QPoint(x, y), rang});
  }
  // stable_sort keeps tied ranks in rising x, so ties go to the smaller x. Fewer than two
  // candidates give fewer points, possibly none.
  std::stable_sort(alle.begin(), alle.end(),
                   [](const Kandidat& l, const Kandidat& r) { return l.rang < r.rang; });
  std::vector<QPoint> punkte;
  for (size_t i = 0; i < alle.size() && i < 2; ++i) punkte.push_back(alle[i].p);
  return punkte;
}

// Compares every pair in punktx, so a repeat of the very same point also counts as a repeated x.
bool alleXVerschieden(const Koordinatenaufgabe& a) {
  for (size_t i = 0; i < a.punktx.size(); ++i)
    for (size_t j = i + 1; j < a.punktx.size(); ++j)
      if (a.punktx[i] == a.punktx[j]) return false;
  return true;
}

// The way from the origin along one axis: "3 nach rechts".
QString schritt(int64_t zehntel, const QString& plus, const QString& minus) {
  // Uses the amount, with the plus direction for 0 and above: −25 gives "2,5 nach links".
  return zehnteltext(std::abs(zehntel)) + QStringLiteral(" nach ") + (zehntel >= 0 ? plus : minus);
}

QString achsenschritt(const QString& name, int64_t zehntel, const QString& plus,
                      const QString& minus, const QString& achse) {
  QString satz =
      QStringLiteral("Der ") + name + QStringLiteral("-Wert ist ") + zehnteltext(zehntel);
  // A zero coordinate means staying on the other axis, so no step is described.
  if (zehntel == 0)
    return satz + QStringLiteral(": Du bleibst auf der ") + achse + QStringLiteral(".");
  satz += zehntel > 0 ? QStringLiteral(", also positiv: Gehe ")
                      : QStringLiteral(", also negativ: Gehe ");
  satz += schritt(zehntel, plus, minus);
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
  const Dezimal m = Dezimal::ausWert(w);
  const QString mt = komma(m), xt = zehnteltext(p.x()), yt = zehnteltext(p.y());
  // The test works in tenths. For the hyperbola, x · y in tenths is 100 times the product in
  // units, so it is compared with 100 · w. A point that only passed the cell test gets the 3 × 3
  // pixel sentence instead.
  const bool exakt = hyperbel ? double(p.x()) * p.y() == 100 * w : double(p.y()) == w * p.x();
  QString satz = QStringLiteral("Der Punkt ") + punkttext(p) + QStringLiteral(": ");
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

QString vorschrifttext(const Koordinatenaufgabe& a, double faktor) {
  return QStringLiteral("x -> ") + komma(Dezimal::ausWert(faktor)) + fest +
         (a.hyperbel ? QStringLiteral("/") : mal) + fest + QStringLiteral("x");
}

QString punktregel() {
  return QStringLiteral(
      "Ein Punkt P(x | y): Gehe vom Nullpunkt x nach rechts, bei negativem x "
      "nach links; dann y nach oben, bei negativem y nach unten.");
}

QString graphregel(const Koordinatenaufgabe& a) {
  return a.hyperbel ? QStringLiteral(
                          "Ein Punkt liegt auf dem Graphen von x -> m/x, wenn y = m : x "
                          "ist, also x · y = m. Suche dir x-Werte, durch die du m gut "
                          "teilen kannst.")
                    : QStringLiteral(
                          "Ein Punkt liegt auf dem Graphen von x -> m · x, wenn "
                          "y = m · x ist. Suche dir einfache x-Werte aus und rechne y "
                          "aus.");
}

QString leseregel(const Koordinatenaufgabe& a) {
  return a.hyperbel ? QStringLiteral(
                          "Bei einer antiproportionalen Funktion x -> m/x ist m = x · y "
                          "für jeden Punkt des Graphen. Lies einen Punkt ab, den du "
                          "genau erkennst.")
                    : QStringLiteral(
                          "Bei einer proportionalen Funktion x -> m · x ist m = y : x "
                          "für jeden Punkt des Graphen außer dem Nullpunkt. Lies einen "
                          "Punkt ab, den du genau erkennst.");
}

QString faktorSatz(const Koordinatenaufgabe& a, QPoint p, Dezimal m) {
  const QString xt = zehnteltext(p.x()), yt = zehnteltext(p.y());
  if (a.hyperbel)
    return QStringLiteral("m = x ") + mal + QStringLiteral(" y = ") + xt + QStringLiteral(" ") +
           mal + QStringLiteral(" ") + yt + QStringLiteral(" = ") + komma(m) + QStringLiteral(".");
  // At x = 1, that is 10 tenths, m is read straight off y, so the sentence says that instead of a
  // general division.
  if (p.x() == 10)
    return QStringLiteral("Bei x = 1 ist y = m ") + mal + QStringLiteral(" 1 = m. Also m = ") + yt +
           QStringLiteral(" : 1 = ") + komma(m) + QStringLiteral(".");
  return QStringLiteral("m = y : x = ") + yt + QStringLiteral(" : ") + xt + QStringLiteral(" = ") +
         komma(m) + QStringLiteral(".");
}

// The round of five points and the question that follows it. Mathematically a set of
// points is a function when no x has two different y; the program asks about five
// assignments and wants "Nein" as soon as an x comes twice, even as the same point.
QString runde(const Koordinatenaufgabe& a, const std::optional<bool>& funktion) {
  // Outside 1 … 5 points there is no round to describe, and the text is empty.
  if (a.punktnummer < 1 || a.punktnummer > 5) return {};
  // Turns a stored punktx or punkty value into tenths as (v − 50) / 3.
  auto zehntel = [](int pixel) { return (pixel - 50) / 3; };
  QStringList punkte;
  for (int i = 0; i < a.punktnummer; ++i)
    punkte << punkttext(QPoint(zehntel(a.punktx[size_t(i)]), zehntel(a.punkty[size_t(i)])));
  QString html = QStringLiteral(
                     "<h3>Die Frage nach fünf Punkten</h3><p>In dieser Runde hat das Programm %1 "
                     "genannt: ")
                     .arg(a.punktnummer == 1 ? QStringLiteral("einen Punkt")
                                             : QStringLiteral("%1 Punkte").arg(a.punktnummer)) +
                 punkte.join(QStringLiteral(", ")) +
                 QStringLiteral(
                     ". Eine Zuordnung ist eine Funktion, wenn zu jedem x genau ein y "
                     "gehört. ");
  // The x values that come more than once, and whether with different y.
  QStringList zweiY, gleicherPunkt;
  // Each earlier point with the same stored x is compared with the current one. A different y adds
  // that x once to zweiY; the same y adds the point once to gleicherPunkt. A point repeated three
  // times is still named only once.
  for (int i = 0; i < a.punktnummer; ++i)
    for (int j = 0; j < i; ++j) {
      if (a.punktx[size_t(i)] != a.punktx[size_t(j)]) continue;
      const QString x = zehnteltext(zehntel(a.punktx[size_t(i)]));
      if (a.punkty[size_t(i)] != a.punkty[size_t(j)]) {
        if (!zweiY.contains(x)) zweiY << x;
      } else if (!gleicherPunkt.contains(punkte[i])) {
        gleicherPunkt << punkte[i];
      }
    }
  QString befund;
  if (!zweiY.isEmpty())
    befund += QStringLiteral("Zu x = ") + zweiY.join(QStringLiteral(" und zu x = ")) +
              QStringLiteral(" gehören zwei verschiedene y-Werte: Das ist keine Funktion. ");
  if (!gleicherPunkt.isEmpty())
    befund += QStringLiteral("Der Punkt ") + gleicherPunkt.join(QStringLiteral(" und der Punkt ")) +
              QStringLiteral(
                  " kommt zweimal vor. Mathematisch gehört zu seinem x dann immer noch "
                  "genau ein y. Das Programm fragt aber nach fünf verschiedenen "
                  "x-Werten: Kommt ein x-Wert zweimal vor, auch als derselbe Punkt, "
                  "ist nach der Regel des Programms „Nein“ richtig. ");
  // Without funktion the question is still ahead, and only the findings so far are told. With it
  // the answer is given, and "Ja" only when alleXVerschieden held.
  if (!funktion) {
    html += QStringLiteral(
        "Nach dem fünften Punkt fragt das Programm: „Ist die Zuordnung eine "
        "Funktion?“ ");
    html += befund.isEmpty() ? QStringLiteral("Bis jetzt sind alle x-Werte verschieden.") : befund;
  } else {
    html += QStringLiteral(
        "Beim nächsten „Neuer Punkt“ fragt das Programm: „Ist die Zuordnung "
        "eine Funktion?“ ");
    html += *funktion ? QStringLiteral(
                            "Alle fünf x-Werte sind verschieden: Zu jedem x gehört genau "
                            "ein y. Das ist eine Funktion. Antworte <b>Ja</b>.")
                      : befund + QStringLiteral("Antworte <b>Nein</b>.");
  }
  return html + QStringLiteral("</p>");
}

}  // namespace

Koordinatenloesung koordinatenloesung(const Koordinatenaufgabe& a) {
  Koordinatenloesung l;
  // Art keine is handled as a point task without a point, so its page still shows the no-task text
  // and the round.
  l.punktaufgabe = a.art == Koordinatenaufgabe::punkt || a.art == Koordinatenaufgabe::keine;
  l.versatz = a.versatz;
  if (a.art == Koordinatenaufgabe::punkt) {
    // Gives at most one point, and none when the fields no longer name a point of the system.
    if (const std::optional<QPoint> p = aufgabenpunkt(a)) l.zehntel.push_back(*p);
    // The function question is prepared only once the fifth point is shown.
    if (a.punktnummer == 5) l.funktion = alleXVerschieden(a);
  } else if (a.art != Koordinatenaufgabe::keine) {
    l.hyperbel = a.hyperbel;
    l.faktor = a.faktor;
    // Only the drawing task (art graph) may offer the origin; reading the factor skips it, because
    // 0 : 0 gives no factor.
    l.zehntel = graphpunkte(l.hyperbel, l.faktor, a.art == Koordinatenaufgabe::graph);
  }
  // klicks holds the pixel position of each point in zehntel, in the same order.
  for (const QPoint p : l.zehntel) l.klicks.push_back(pixelVon(p, l.versatz));
  return l;
}

Tipps tipps(const Koordinatenaufgabe& a) {
  const Koordinatenloesung l = koordinatenloesung(a);
  // front() below needs a point, so an empty list gives no hints.
  if (l.zehntel.empty()) return {};
  const QPoint p = l.zehntel.front();
  // A point task gets the rule, one axis step each for x and y, and then where to click.
  // loesungsweg takes entries 1 and 2 of this list.
  if (a.art == Koordinatenaufgabe::punkt)
    return {punktregel(),
            achsenschritt(QStringLiteral("x"), p.x(), QStringLiteral("rechts"),
                          QStringLiteral("links"), QStringLiteral("y-Achse")),
            achsenschritt(QStringLiteral("y"), p.y(), QStringLiteral("oben"),
                          QStringLiteral("unten"), QStringLiteral("x-Achse")),
            QStringLiteral("Klicke dort: beim Punkt ") + punkttext(p) + QStringLiteral(".")};
  if (a.art == Koordinatenaufgabe::graph) {
    Tipps t{graphregel(a)};
    for (const QPoint q : l.zehntel) t << graphpunktSatz(a.hyperbel, a.faktor, q);
    QStringList namen;
    for (const QPoint q : l.zehntel) namen << punkttext(q);
    t << QStringLiteral("Klicke die Punkte ") + namen.join(QStringLiteral(" und ")) +
             QStringLiteral(" an.");
    return t;
  }
  // The remaining art is reading the factor. It uses the first, best-ranked point, and faktorSatz
  // derives m from it.
  const Dezimal m = Dezimal::ausWert(a.faktor);
  return {leseregel(a),
          QStringLiteral("Ein Punkt, den du gut ablesen kannst: ") + punkttext(p) +
              QStringLiteral(". Gehe ") +
              schritt(p.x(), QStringLiteral("rechts"), QStringLiteral("links")) +
              QStringLiteral(" und ") +
              schritt(p.y(), QStringLiteral("oben"), QStringLiteral("unten")) + QStringLiteral("."),
          faktorSatz(a, p, m), QStringLiteral("Tippe ein: ") + komma(m) + QStringLiteral(".")};
}

Loesungsweg loesungsweg(const Koordinatenaufgabe& a) {
  const Koordinatenloesung l = koordinatenloesung(a);
  Loesungsweg w;
  const QString bild = QStringLiteral(
      "<p><img src=\"bild:loesung-koordinaten\" alt=\"Das Koordinatensystem mit dem Weg zur "
      "Lösung\"></p>");
  const QString zelle = QStringLiteral(
      "Das Programm zählt einen Klick, wenn der Graph durch das kleine Quadrat aus 3 mal 3 "
      "Bildpunkten um den Punkt läuft, den dein Klick trifft. Ein Punkt genau auf dem Graphen "
      "zählt also, wenn du ihn höchstens einen Bildpunkt daneben triffst.");

  // Point tasks and art keine share this page, and it always ends with the round text from runde.
  if (a.art == Koordinatenaufgabe::punkt || a.art == Koordinatenaufgabe::keine) {
    // The point as the window shows it, with its own separator.
    const QString aufgabe = QStringLiteral("P(") + a.xtext + fest + QStringLiteral("¦") + fest +
                            a.ytext + QStringLiteral(")");
    if (l.zehntel.empty()) {
      // A blank x field means no task. A filled one that names no point means the fields were
      // changed.
      w.html = a.xtext.trimmed().isEmpty()
                   ? weg::ohneAufgabe(QStringLiteral("Neuer Punkt"))
                   : weg::kopf(aufgabe) + QStringLiteral(
                                              "<p>In den Feldern steht kein Punkt des "
                                              "Koordinatensystems mehr. Drücke „Neuer Punkt“.</p>");
    } else {
      const QPoint p = l.zehntel.front();
      QStringList liste;
      liste << (l.versatz == 0
                    ? QStringLiteral(
                          "Starte im Nullpunkt, unten links, wo sich die Achsen kreuzen.")
                    : QStringLiteral(
                          "Starte im Nullpunkt in der Mitte, wo sich die Achsen kreuzen."));
      // Here l.zehntel is non-empty and the art is punkt, so tipps returns its four point hints;
      // t[1] and t[2] are the x and y steps.
      const Tipps t = tipps(a);
      liste << t[1] << t[2];
      liste << QStringLiteral(
          "Klicke dort. Dein Klick zählt, wenn er höchstens einen Bildpunkt neben dem Punkt "
          "liegt.");
      w.html = weg::kopf(aufgabe) + QStringLiteral("<p>") + punktregel() + QStringLiteral("</p>") +
               weg::schritte(liste) + bild + QStringLiteral("<p class=\"bild\">Der blaue Weg: ") +
               schritt(p.x(), QStringLiteral("rechts"), QStringLiteral("links")) +
               QStringLiteral(", dann ") +
               schritt(p.y(), QStringLiteral("oben"), QStringLiteral("unten")) +
               QStringLiteral(". Das rote x ist der Punkt.</p>");
    }
    w.html += runde(a, l.funktion);
    return w;
  }

  // Escaped for HTML, because the rule text contains "->".
  const QString vorschrift = vorschrifttext(a, l.faktor).toHtmlEscaped();
  if (a.art == Koordinatenaufgabe::vorschrift) {
    // A factor of 0, or no readable point, leaves nothing to read the factor from.
    if (l.faktor == 0 || l.zehntel.empty()) {
      w.html = weg::ohneAufgabe(QStringLiteral("Neuer Graph"));
      return w;
    }
    const Dezimal m = Dezimal::ausWert(l.faktor);
    const QPoint p = l.zehntel.front();
    // A grid crossing is named as such; any other point is only called easy to read.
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
    liste << faktorSatz(a, p, m);
    // When graphpunkte found a second point, it checks m: its x · y or y : x must give the same
    // value.
    if (l.zehntel.size() > 1) {
      const QPoint q = l.zehntel[1];
      liste << QStringLiteral("Probe mit einem zweiten Punkt, ") + punkttext(q) +
                   QStringLiteral(": ") +
                   (l.hyperbel ? zehnteltext(q.x()) + QStringLiteral(" ") + mal +
                                     QStringLiteral(" ") + zehnteltext(q.y())
                               : zehnteltext(q.y()) + QStringLiteral(" : ") + zehnteltext(q.x())) +
                   QStringLiteral(" = ") + komma(m) + QStringLiteral(".");
    }
    liste << QStringLiteral("Die Funktionsvorschrift ist ") + vorschrift + QStringLiteral(".");
    // The single expected entry is m, written with a comma.
    w.eingaben << komma(m);
    w.html = weg::kopf(QStringLiteral("Lies den Faktor m des Graphen ab.")) +
             QStringLiteral("<p>") + leseregel(a) + QStringLiteral("</p>") + weg::schritte(liste) +
             bild + QStringLiteral("<p class=\"bild\">Der blaue Weg führt zum Punkt ") +
             punkttext(p) + QStringLiteral(".</p>") + weg::tippeEin(w.eingaben.front()) +
             weg::kommaOderPunkt(w.eingaben.front());
    return w;
  }

  // Drawing a graph: two of its points.
  if (l.zehntel.empty()) {
    // The drawing task's graph has no point in the system, so the page shows only the task and a
    // pointer to a new function.
    w.html = weg::kopf(vorschrift) +
             QStringLiteral(
                 "<p>Zu dieser Funktionsvorschrift liegt kein Punkt des Graphen im "
                 "Koordinatensystem. Drücke „Neue Funktion“.</p>");
    return w;
  }
  QStringList liste;
  for (const QPoint p : l.zehntel) liste << graphpunktSatz(l.hyperbel, l.faktor, p);
  liste << QStringLiteral("Klicke diese Punkte an: Gehe zum Beispiel für ") +
               punkttext(l.zehntel.front()) + QStringLiteral(" vom Nullpunkt ") +
               schritt(l.zehntel.front().x(), QStringLiteral("rechts"), QStringLiteral("links")) +
               QStringLiteral(" und ") +
               schritt(l.zehntel.front().y(), QStringLiteral("oben"), QStringLiteral("unten")) +
               QStringLiteral(".");
  // Every suggested point is explained, and the first is walked to from the origin. zelle tells
  // how close a click must land.
  w.html = weg::kopf(vorschrift) + QStringLiteral("<p>") + graphregel(a).toHtmlEscaped() +
           QStringLiteral("</p>") + weg::schritte(liste) + QStringLiteral("<p>") + zelle +
           QStringLiteral("</p>") + bild +
           QStringLiteral("<p class=\"bild\">Der Graph und die roten Punkte darauf.</p>");
  return w;
}

// ---- Typical mistakes ----

namespace {

using Regel = Fehlerregel<Koordinatenaufgabe, QPoint>;

// The press meant the point q: it reads as q or one tenth beside it, and q lies clearly
// apart from the right point p.
bool gemeint(QPoint gedrueckt, QPoint q, QPoint p) {
  // nah: the press is within one tenth of q on each axis. weitWeg: q lies at least 3 tenths from
  // p, counted along both axes, so a near-miss of the right point is never read as a mistake.
  // Example, p at tenths (20, 30): the swapped q (30, 20) lies 20 apart. p at (21, 20) gives q
  // (20, 21), only 2 apart, so no verdict.
  const bool nah = std::abs(gedrueckt.x() - q.x()) <= 1 && std::abs(gedrueckt.y() - q.y()) <= 1;
  const bool weitWeg = std::abs(q.x() - p.x()) + std::abs(q.y() - p.y()) >= 3;
  return nah && weitWeg && gedrueckt != p;
}

std::optional<QString> vertauscht(const Koordinatenaufgabe& a, const QPoint& gedrueckt) {
  if (a.art != Koordinatenaufgabe::punkt) return std::nullopt;
  const std::optional<QPoint> p = aufgabenpunkt(a);
  // The swapped point is p mirrored at the diagonal; points on or near the diagonal fail weitWeg.
  if (!p || !gemeint(gedrueckt, QPoint(p->y(), p->x()), *p)) return std::nullopt;
  return QStringLiteral("Du hast x und y vertauscht. Die erste Zahl, ") + zehnteltext(p->x()) +
         QStringLiteral(
             ", ist der x-Wert: Mit ihr gehst du nach rechts oder links, erst mit der "
             "zweiten nach oben oder unten.");
}

std::optional<QString> vorzeichenUebersehen(const Koordinatenaufgabe& a, const QPoint& gedrueckt) {
  if (a.art != Koordinatenaufgabe::punkt) return std::nullopt;
  const std::optional<QPoint> p = aufgabenpunkt(a);
  if (!p) return std::nullopt;
  // Mirror images in x, in y and in both. A coordinate of 0 makes its mirror fall onto p itself,
  // which weitWeg rejects. All three give the same sentence.
  for (const QPoint q :
       {QPoint(-p->x(), p->y()), QPoint(p->x(), -p->y()), QPoint(-p->x(), -p->y())}) {
    if (!gemeint(gedrueckt, q, *p)) continue;
    return QStringLiteral(
        "Achte auf die Vorzeichen: Ein negativer x-Wert heißt nach links, ein "
        "negativer y-Wert nach unten.");
  }
  return std::nullopt;
}

}  // namespace

const std::vector<Fehlerregel<Koordinatenaufgabe, QPoint>>& punktfehler() {
  // Built once, with the swap rule listed before the sign rule.
  static const std::vector<Regel> regeln = {
      {QStringLiteral("x-und-y-vertauscht"), vertauscht},
      {QStringLiteral("vorzeichen-uebersehen"), vorzeichenUebersehen},
  };
  return regeln;
}

std::optional<Fehlerbild> fehlerbild(const Koordinatenaufgabe& aufgabe, QPoint gedrueckt) {
  // There is no task guard here; each rule checks for a point task itself and returns nothing
  // otherwise.
  return erkenneFehler(punktfehler(), aufgabe, gedrueckt);
}
