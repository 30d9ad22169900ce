/*
 * Turns a geometry task into its hints, its worked solution as HTML and the marks that solve it on
 * the drawing. Reflections and rotations are walked vertex by vertex with the set square. The two
 * bisector tasks share halbierende, whose compass points, radius and helper points feed both the
 * marks and the step texts. Lengths go from pixels to the scale at 30 per centimetre, and
 * richtungsgrad gives directions as the set square's angle field reads them. A task of art keine
 * yields no marks, no hints and a page without a task.
 */
#include "geometry/geometrieweg.h"

#include <QStringList>
#include <cmath>
#include <numbers>

#include "common/dezimal.h"

using weg::fest;

namespace {

// The set square's scale: 30 pixels to the centimetre, 3 to the millimetre.
constexpr double proZentimeter = 30;

// A length in pixels as read on the scale, to the millimetre: "3,5 cm".
QString zentimeter(double pixel) {
  // pixel / 3 is whole millimetres, read as tenths of a centimetre with one decimal: 105 pixels
  // give 35, shown as 3,5 cm.
  return komma(gekuerzt({std::llround(pixel / 3), 1})) + fest + QStringLiteral("cm");
}

double strecke(QPointF a, QPointF b) {
  return std::hypot(b.x() - a.x(), b.y() - a.y());
}

QPoint gerundet(QPointF p) {
  return {int(std::lround(p.x())), int(std::lround(p.y()))};
}

// The perpendicular bisector by compass: the radius a little more than half the segment,
// in whole millimetres, so that the two crossings lie well apart and on the drawing.
double mittelsenkrechteRadius(QPointF a, QPointF b) {
  // Half the segment is rounded up to whole millimetres (3 pixels), then 1,5 cm (45 pixels) is
  // added. For AB = 100 pixels: 100 / 2 / 3 = 16.67, rounded up to 17, so 51 + 45 = 96 pixels. The
  // radius thus always exceeds half the segment by at least 45 pixels.
  return 3 * std::ceil(strecke(a, b) / 2 / 3) + 1.5 * proZentimeter;
}

// The angle bisector by compass: circles of 2 cm, which fit on the shortest arm.
constexpr double winkelRadius = 2 * proZentimeter;

// The compass construction of either bisector: the line through von and bis is the answer, and
// radius is the compass setting the steps name.
struct Halbierende {
  QPointF von, bis;      // the two points to join
  QPointF hilf1, hilf2;  // the crossings on the arms (angle) or the segment's ends
  double radius = 0;
};

// Anything not a perpendicular bisector is taken as an angle bisector. The callers reach this only
// for the two bisector kinds.
Halbierende halbierende(const Geometrieaufgabe& a) {
  const std::array<QPointF, 3>& e = a.ecken;
  Halbierende h;
  if (a.art == Geometrieaufgabe::mittelsenkrechte) {
    const QPointF mitte = (e[0] + e[1]) / 2;
    const double d = strecke(e[0], e[1]);
    h.radius = mittelsenkrechteRadius(e[0], e[1]);
    // Pythagoras with the radius as hypotenuse and half of AB as a leg. For d = 100 and radius 96
    // this is sqrt(9216 - 2500), about 81.95 pixels. The root is always real because the radius
    // exceeds d / 2.
    const double abstand = std::sqrt(h.radius * h.radius - d * d / 4);
    // AB turned a quarter turn and divided by its length: the unit normal of the segment. The two
    // crossings lie at abstand along it on either side of the middle.
    const QPointF quer = QPointF(e[0].y() - e[1].y(), e[1].x() - e[0].x()) / d;
    h.von = mitte - quer * abstand;
    h.bis = mitte + quer * abstand;
    h.hilf1 = e[0];
    h.hilf2 = e[1];
  } else {
    h.radius = winkelRadius;
    // Unit vectors along both arms from the vertex S = e[0]. The crossings P and Q lie one radius
    // (60 pixels) out on each arm.
    const QPointF u1 = (e[1] - e[0]) / strecke(e[0], e[1]);
    const QPointF u2 = (e[2] - e[0]) / strecke(e[0], e[2]);
    h.hilf1 = e[0] + u1 * h.radius;
    h.hilf2 = e[0] + u2 * h.radius;
    // The two circles about the crossings meet again where the rhombus closes.
    h.von = e[0];
    // S, P, T and Q form a rhombus because SP and SQ both equal the radius. T = P + Q - S is its
    // fourth corner, and the diagonal ST halves the angle.
    h.bis = h.hilf1 + h.hilf2 - e[0];
  }
  return h;
}

// Indexed like ecken and bilder: 0 is A, 1 is B, 2 is C.
const std::array<QString, 3> eckname = {QStringLiteral("A"), QStringLiteral("B"),
                                        QStringLiteral("C")};

bool dreieckaufgabe(const Geometrieaufgabe& a) {
  return a.art == Geometrieaufgabe::spiegelung || a.art == Geometrieaufgabe::drehung;
}

// The default case also covers winkelhalbierende.
QString regel(const Geometrieaufgabe& a) {
  switch (a.art) {
    case Geometrieaufgabe::spiegelung:
      return QStringLiteral(
          "Spiegeln an einer Achse: Jeder Bildpunkt liegt auf der Senkrechten "
          "zur Achse durch seinen Punkt, genauso weit hinter der Achse wie der "
          "Punkt davor.");
    case Geometrieaufgabe::drehung:
      return QStringLiteral(
          "Drehen um Z: Jeder Bildpunkt ist genauso weit von Z entfernt wie sein "
          "Punkt, und der Winkel zwischen ZA und ZA' ist der Drehwinkel, gegen "
          "den Uhrzeigersinn.");
    case Geometrieaufgabe::mittelsenkrechte:
      return QStringLiteral(
          "Die Mittelsenkrechte steht senkrecht auf AB und geht durch die Mitte. "
          "Jeder ihrer Punkte ist von A und von B gleich weit entfernt.");
    default:
      return QStringLiteral(
          "Die Winkelhalbierende teilt den Winkel bei S in zwei gleiche Hälften. "
          "Mit dem Zirkel findest du einen zweiten Punkt auf ihr: Kreise mit "
          "gleichem Radius bilden eine Raute.");
  }
}

// One step a vertex, with the numbers of the task.
QString eckschritt(const Geometrieaufgabe& a, size_t i) {
  const QString x = eckname[i], bx = x + QStringLiteral("'");
  const QPointF e = a.ecken[i];
  if (a.art == Geometrieaufgabe::spiegelung) {
    const double d = strecke(e, a.bilder[i]) / 2;
    // Half the distance from point to image is the distance to the axis. Below half a millimetre
    // (1.5 pixels) it rounds to 0, and the vertex counts as lying on the axis.
    if (std::llround(d / 3) == 0)
      return x + QStringLiteral(" liegt auf der Achse. Dann ist ") + bx + QStringLiteral(" = ") +
             x + QStringLiteral(": Markiere ") + x + QStringLiteral(" selbst.");
    return QStringLiteral(
               "Lege das Geodreieck mit der Mittellinie auf die Achse, die lange Seite "
               "durch ") +
           x + QStringLiteral(". ") + x + QStringLiteral(" ist ") + zentimeter(d) +
           QStringLiteral(" von der Achse entfernt. Miss ") + zentimeter(d) +
           QStringLiteral(" auf der anderen Seite der Achse ab und markiere dort ") + bx +
           QStringLiteral(".");
  }
  const int richtung = richtungsgrad(a.drehpunkt, e);
  // The image's direction as the angle field shows it. For a vertex at 300° and a turn of 90°, 390
  // % 360 gives 30, and the text below also names 390° and the whole turn subtracted.
  const int neu = (richtung + a.drehwinkel) % 360;
  return QStringLiteral(
             "Lege die 0 des Geodreiecks auf Z und drehe es, bis die lange Seite rechts "
             "von der 0 durch ") +
         x + QStringLiteral(" geht: Das Winkelfeld zeigt etwa ") + QString::number(richtung) +
         QStringLiteral("°. ") + x + QStringLiteral(" ist ") + zentimeter(strecke(a.drehpunkt, e)) +
         QStringLiteral(" von Z entfernt. Tippe ") + QString::number(richtung) +
         QStringLiteral("° + ") + QString::number(a.drehwinkel) + QStringLiteral("° = ") +
         (richtung + a.drehwinkel >= 360
              ? QString::number(richtung + a.drehwinkel) +
                    QStringLiteral("°, also eine ganze Drehung weniger: ")
              : QString()) +
         QString::number(neu) + QStringLiteral("° ins Winkelfeld. Markiere ") + bx +
         QStringLiteral(" auf der langen Seite ") + zentimeter(strecke(a.drehpunkt, e)) +
         QStringLiteral(" von Z entfernt.");
}

QStringList konstruktionsschritte(const Geometrieaufgabe& a) {
  const Halbierende h = halbierende(a);
  const std::array<QPointF, 3>& e = a.ecken;
  if (a.art == Geometrieaufgabe::mittelsenkrechte) {
    // Here strecke(h.von, middle) is the same distance that halbierende found by Pythagoras.
    const double d = strecke(e[0], e[1]);
    return {
        QStringLiteral("Die Strecke AB ist ") + zentimeter(d) +
            QStringLiteral(" lang, die Hälfte ist ") + zentimeter(d / 2) +
            QStringLiteral(". Stelle den Zirkel auf etwas mehr ein, auf ") + zentimeter(h.radius) +
            QStringLiteral("."),
        QStringLiteral("Zeichne einen Kreis um A und mit demselben Radius einen Kreis um B. Die "
                       "beiden Kreise schneiden sich in zwei Punkten, einer auf jeder Seite "
                       "der Strecke, je ") +
            zentimeter(strecke(h.von, (e[0] + e[1]) / 2)) +
            QStringLiteral(" von der Mitte M der Strecke."),
        QStringLiteral("Markiere beide Schnittpunkte mit „Punkte zeichnen“ und drücke „2 Punkte "
                       "Linie“. Dann „Prüfen“.")};
  }
  // One radius serves all three circles, which is what makes SPTQ a rhombus.
  return {QStringLiteral("Stelle den Zirkel auf ") + zentimeter(h.radius) +
              QStringLiteral(" und zeichne einen Kreis um den Scheitel S. Er schneidet jeden "
                             "Schenkel in einem Punkt, P und Q, beide ") +
              zentimeter(h.radius) + QStringLiteral(" von S entfernt."),
          QStringLiteral("Zeichne mit demselben Radius, ") + zentimeter(h.radius) +
              QStringLiteral(", einen Kreis um P und einen um Q. Sie schneiden sich in S und in "
                             "einem zweiten Punkt T im Inneren des Winkels."),
          QStringLiteral("Markiere S und T mit „Punkte zeichnen“ und drücke „2 Punkte Linie“. "
                         "Dann „Prüfen“.")};
}

// The bisector with the set square, in a way that holds for every angle: from the arm
// where the angle starts, counter-clockwise the short way round to the other arm, half
// of it added to the first arm's direction.
QString geodreieckWeg(const Geometrieaufgabe& a) {
  const std::array<QPointF, 3>& e = a.ecken;
  const int d1 = richtungsgrad(e[0], e[1]), d2 = richtungsgrad(e[0], e[2]);
  // The counter-clockwise turn from the first arm to the second, in 0 to 359. If it is at most
  // 180, the angle runs from the first arm; otherwise it runs from the second, the short way
  // round.
  const int von1 = (d2 - d1 + 360) % 360;
  const bool abErstem = von1 <= 180;
  const int anfang = abErstem ? d1 : d2, ende = abErstem ? d2 : d1;
  // Example: d1 = 350 and d2 = 20 give von1 = 30. The angle starts at 350 and ends at 20, spans
  // 30° and crosses 0°.
  const int winkel = abErstem ? von1 : 360 - von1;
  // winkel * 5 tenths is half the angle, kept exact at half degrees: 35° gives 175 tenths, shown
  // as 17,5.
  const Dezimal haelfte = gekuerzt({winkel * 5, 1});
  const Dezimal mitte = summe(Dezimal{anfang, 0}, haelfte);
  QString satz = QStringLiteral(
                     "<p>Mit dem Geodreieck geht es so: Lege die 0 auf S und drehe das "
                     "Geodreieck, bis die lange Seite rechts von der 0 auf einem Schenkel liegt; "
                     "lies das Winkelfeld ab. Hier zeigt es für den einen Schenkel etwa %1°, für "
                     "den anderen etwa %2°. Gehe vom Schenkel bei %3° gegen den Uhrzeigersinn "
                     "zum Schenkel bei %4°, den kurzen Weg: Das sind ")
                     .arg(d1)
                     .arg(d2)
                     .arg(anfang)
                     .arg(ende) +
                 QString::number(winkel) + QStringLiteral("°");
  if (anfang > ende) satz += QStringLiteral(" (über 0° hinweg)");
  satz += QStringLiteral(", die Hälfte ist ") + komma(haelfte) + QStringLiteral("°. Tippe ") +
          QString::number(anfang) + QStringLiteral("° + ") + komma(haelfte) +
          QStringLiteral("° = ") + komma(mitte) + QStringLiteral("°");
  // The start is at most 359 and the half at most 90, so subtracting one whole turn always
  // suffices. In the example above, 350 + 15 = 365 becomes 5.
  if (vergleiche(mitte, Dezimal{360, 0}) >= 0)
    satz += QStringLiteral(", also eine ganze Drehung weniger: ") +
            komma(differenz(mitte, Dezimal{360, 0})) + QStringLiteral("°,");
  satz += QStringLiteral(
      " ins Winkelfeld. Die lange Seite rechts von der 0 liegt dann auf der Winkelhalbierenden: "
      "Markiere dort einen Punkt und verbinde ihn mit S. Nimm nicht einfach die Mitte der beiden "
      "abgelesenen Zahlen: Liegt 0° im Winkel, zeigt sie in die Gegenrichtung.</p>");
  return satz;
}

// A tolerance in millimetres to the tenth, never more than it is.
QString zehntelmillimeter(double pixel) {
  // The tolerance is rounded down to the tenth of a millimetre, so the text never promises more
  // than the check allows. For 4 pixels: 1.333 mm is 13.33 tenths, floored to 13, shown as 1,3 mm.
  return komma(gekuerzt({std::llround(std::floor(pixel / 3 * 10)), 1})) + fest +
         QStringLiteral("mm");
}

QString genauigkeit(const Geometrieaufgabe& a) {
  const std::array<double, 3>& t = a.toleranzen;
  // For triangle tasks, t holds one tolerance per image point, A' to C'.
  if (dreieckaufgabe(a))
    return QStringLiteral(
               "<p>Das Programm zählt deine Punkte als richtig, wenn jeder nahe genug an "
               "der richtigen Stelle liegt: A' höchstens %1, B' höchstens %2, C' höchstens "
               "%3 daneben. Das ist 1%4mm und dazu, so weit wie ein Geodreieck, das einen "
               "halben Grad schief liegt, den Punkt bei seinem Abstand %5 verschiebt.</p>")
        .arg(zehntelmillimeter(t[0]), zehntelmillimeter(t[1]), zehntelmillimeter(t[2]), fest,
             a.art == Geometrieaufgabe::spiegelung ? QStringLiteral("von der Achse")
                                                   : QStringLiteral("vom Drehzentrum"));
  // For bisectors, t[0] is the tolerance at one end of the graded stretch (the vertex for an
  // angle) and t[1] at the other.
  return QStringLiteral(
             "<p>Das Programm zählt deine Linie als richtig, wenn sie dort, wo sie die Figur "
             "kreuzt, nahe genug an der richtigen Linie liegt: %1 höchstens %2, am anderen "
             "Ende höchstens %3 daneben. Mindestens 1%4cm deiner Linie muss dort verlaufen. "
             "Die rote Linie zeigt genau dieses Stück.</p>")
      .arg(a.art == Geometrieaufgabe::mittelsenkrechte ? QStringLiteral("An einem Ende")
                                                       : QStringLiteral("Am Scheitel"),
           zehntelmillimeter(t[0]), zehntelmillimeter(t[1]), fest);
}

}  // namespace

int richtungsgrad(QPointF a, QPointF b) {
  // Screen rows grow downward, so a.y - b.y makes "up" positive. atan2 gives -180 to 180 degrees,
  // measured counter-clockwise from pointing right.
  const double grad = std::atan2(a.y() - b.y(), b.x() - a.x()) * 180 / std::numbers::pi;
  // Adding 360 before the remainder keeps the result in 0 to 359. Straight down gives -90, which
  // becomes 270. -0.4 rounds to 360 and wraps to 0.
  return int(std::lround(grad + 360)) % 360;
}

Geometrieloesung geometrieloesung(const Geometrieaufgabe& a) {
  Geometrieloesung l;
  if (a.art == Geometrieaufgabe::keine) return l;
  if (dreieckaufgabe(a)) {
    // Marks are the exact images rounded to whole pixels, in the order A', B', C'.
    for (const QPointF p : a.bilder) l.marken.push_back(gerundet(p));
  } else {
    const Halbierende h = halbierende(a);
    // The two points that "2 Punkte Linie" joins, in the order von, bis.
    l.marken = {gerundet(h.von), gerundet(h.bis)};
    l.linie = true;
  }
  return l;
}

Tipps tipps(const Geometrieaufgabe& a) {
  if (a.art == Geometrieaufgabe::keine) return {};
  // The rule comes first, then the construction steps.
  Tipps t{regel(a)};
  if (dreieckaufgabe(a)) {
    for (size_t i = 0; i < 3; ++i) t << eckschritt(a, i);
    t << QStringLiteral("Drücke „3 Punkte Dreieck“ und dann „Prüfen“.");
  } else {
    t << konstruktionsschritte(a);
  }
  return t;
}

Loesungsweg loesungsweg(const Geometrieaufgabe& a) {
  Loesungsweg w;
  if (a.art == Geometrieaufgabe::keine) {
    w.html = weg::ohneAufgabe(QStringLiteral("Neue Aufgabe"));
    return w;
  }
  QStringList liste;
  QString aufgabe;
  switch (a.art) {
    case Geometrieaufgabe::spiegelung:
      aufgabe = QStringLiteral("Spiegle das Dreieck ABC an der Achse.");
      break;
    case Geometrieaufgabe::drehung:
      aufgabe = QStringLiteral("Drehe das Dreieck ABC um Z, um %1° gegen den Uhrzeigersinn.")
                    .arg(a.drehwinkel);
      break;
    case Geometrieaufgabe::mittelsenkrechte:
      aufgabe = QStringLiteral("Zeichne die Mittelsenkrechte der Strecke AB.");
      break;
    default:
      aufgabe = QStringLiteral("Zeichne die Winkelhalbierende des Winkels bei S.");
      break;
  }
  // The same steps as the hints, placed after the task heading and the rule.
  if (dreieckaufgabe(a)) {
    for (size_t i = 0; i < 3; ++i) liste << eckschritt(a, i);
    liste << QStringLiteral("Drücke „3 Punkte Dreieck“ und dann „Prüfen“.");
  } else {
    liste << konstruktionsschritte(a);
  }
  w.html = weg::kopf(aufgabe) + QStringLiteral("<p>") + regel(a) + QStringLiteral("</p>") +
           weg::schritte(liste);
  // Only the perpendicular bisector gets the midpoint remark, and only the angle bisector gets the
  // set square's way. Both get the tolerances.
  if (a.art == Geometrieaufgabe::mittelsenkrechte)
    w.html += QStringLiteral("<p>Mit dem Geodreieck geht es auch: Die Mitte M liegt ") +
              zentimeter(strecke(a.ecken[0], a.ecken[1]) / 2) +
              QStringLiteral(
                  " von A entfernt, die Mittellinie des Geodreiecks steht dort "
                  "senkrecht.</p>");
  if (a.art == Geometrieaufgabe::winkelhalbierende) w.html += geodreieckWeg(a);
  w.html += genauigkeit(a);
  return w;
}
