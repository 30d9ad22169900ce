/*
 * Turns a number-line task into hints, an HTML worked solution, the picture columns of the
 * expected answer and the recognition of two typical wrong answers. The task's numbers become
 * columns through TForm9::spalte and sentences through the small text helpers in the anonymous
 * namespace. fehlerbild runs a pupil's press and release columns through the rule list of
 * zahlenstrahlfehler. Placing tasks and hop tasks take separate branches throughout, switched by
 * platzieren. While gestellt is false, tipps and the rules return nothing, and loesungsweg returns
 * only the ohneAufgabe page.
 */
#include "numberline/zahlenstrahlweg.h"

#include <cmath>
#include <cstdlib>

#include "common/dezimal.h"
#include "common/rechnen.h"
#include "numberline/Unit9.h"

namespace {

QString zahl(double x) {
  return komma(Dezimal::ausWert(x));
}

// The landing point of the hop: for 3.5 - (-2) it is 5.5.
double ergebnis(const Zahlenstrahlaufgabe& a) {
  return a.subtraktion ? a.zahl1 - a.zahl2 : a.zahl1 + a.zahl2;
}

// The task as the window shows it: "3.50-(-2.00)", "-3.40".
QString aufgabentext(const Zahlenstrahlaufgabe& a) {
  // Each part is trimmed before joining, and a negative second number is bracketed, so the text
  // never shows two signs side by side.
  if (a.platzieren) return TForm9::zahltext(a.zahl1).trimmed();
  return TForm9::zahltext(a.zahl1).trimmed() +
         (a.subtraktion ? QStringLiteral("-") : QStringLiteral("+")) +
         (a.zahl2 < 0
              ? QStringLiteral("(") + TForm9::zahltext(a.zahl2).trimmed() + QStringLiteral(")")
              : TForm9::zahltext(a.zahl2).trimmed());
}

// The sign of zahl2 gives the direction and subtraction flips it: 2 + (-3) gives false (left), 2 -
// (-3) gives true (right). For zahl2 == 0 this is true, which is why richtungsschritt handles 0
// before asking.
bool nachRechts(const Zahlenstrahlaufgabe& a) {
  return (a.zahl2 >= 0) != a.subtraktion;
}

// Singular only for exactly 1; 0.5 and 2 both take the plural.
QString schritte(double n) {
  return zahl(n) + (n == 1 ? QStringLiteral(" Schritt") : QStringLiteral(" Schritte"));
}

QString richtungsregel() {
  return QStringLiteral(
      "Am Zahlenstrahl: Plus eine positive Zahl heißt nach rechts hüpfen, plus "
      "eine negative Zahl nach links. Minus dreht die Richtung um.");
}

QString richtungsschritt(const Zahlenstrahlaufgabe& a) {
  const QString art = a.subtraktion ? QStringLiteral("Minus") : QStringLiteral("Plus");
  // Zero has no direction, so the hint says to stay put instead of naming one.
  if (a.zahl2 == 0) return art + QStringLiteral(" 0 heißt: Du bleibst stehen.");
  return art +
         (a.zahl2 > 0 ? QStringLiteral(" eine positive Zahl")
                      : QStringLiteral(" eine negative Zahl")) +
         QStringLiteral(" heißt: nach ") +
         (nachRechts(a) ? QStringLiteral("rechts") : QStringLiteral("links")) +
         QStringLiteral(" hüpfen, und zwar ") + schritte(std::fabs(a.zahl2)) + QStringLiteral(".");
}

// The press at zahl1 and the release at the result are the same two numbers whose columns
// zahlenstrahlloesung gives as von and bis.
QString landeSchritt(const Zahlenstrahlaufgabe& a) {
  return QStringLiteral("Du landest bei ") + zahl(ergebnis(a)) + QStringLiteral(": ") +
         zahl(a.zahl1) + (a.subtraktion ? QStringLiteral(" - ") : QStringLiteral(" + ")) +
         weg::klammerWennNegativ(zahl(a.zahl2)) + QStringLiteral(" = ") + zahl(ergebnis(a)) +
         QStringLiteral(". Drücke die Maustaste über ") + zahl(a.zahl1) +
         QStringLiteral(", halte sie gedrückt und lass sie über ") + zahl(ergebnis(a)) +
         QStringLiteral(" los.");
}

QString lageregel() {
  return QStringLiteral(
      "Negative Zahlen liegen links von 0, positive rechts. Von einem Strich "
      "zum nächsten ist es 1.");
}

QStringList lageschritte(const Zahlenstrahlaufgabe& a) {
  const Dezimal d = Dezimal::ausWert(a.zahl1);
  // No decimals means the number sits on a tick of its own, so there are no tenths to count.
  if (d.stellen == 0)
    return {
        QStringLiteral("Die Zahl ") + zahl(a.zahl1) +
            QStringLiteral(" ist eine ganze Zahl. Sie hat einen eigenen Strich, unter dem die ") +
            zahl(a.zahl1) + QStringLiteral(" steht."),
        QStringLiteral("Lass die Maustaste genau über dem Strich der ") + zahl(a.zahl1) +
            QStringLiteral(" los. Der grüne Pfeil muss genau auf den Strich zeigen.")};
  // floor rather than truncation, so a negative number counts from the tick to its left: -2.5 lies
  // between -3 and -2, and (-2.5 + 3) · 10 rounds to 5 tenths, the middle case.
  const double unten = std::floor(a.zahl1);
  const int zehntel = int(runden((a.zahl1 - unten) * 10));
  return {QStringLiteral("Die Zahl ") + zahl(a.zahl1) + QStringLiteral(" liegt zwischen ") +
              zahl(unten) + QStringLiteral(" und ") + zahl(unten + 1) + QStringLiteral("."),
          QStringLiteral("Zwischen zwei Strichen liegen 10 Zehntel. ") + zahl(a.zahl1) +
              QStringLiteral(" liegt %1 Zehntel rechts von ").arg(zehntel) + zahl(unten) +
              (zehntel == 5 ? QStringLiteral(", also genau in der Mitte.") : QStringLiteral(".")),
          QStringLiteral("Lass die Maustaste dort los. Der grüne Pfeil darf höchstens 2 "
                         "Bildpunkte neben der richtigen Stelle stehen.")};
}

}  // namespace

Zahlenstrahlloesung zahlenstrahlloesung(const Zahlenstrahlaufgabe& a) {
  Zahlenstrahlloesung l;
  l.platzieren = a.platzieren;
  if (l.platzieren) {
    l.ergebnis = a.zahl1;
    // Placing rounds the column with runden; by the line's scale, 10 becomes column 620 and -10
    // column 20.
    l.ziel = int(runden(TForm9::spalte(a.zahl1)));
    return l;
  }
  l.ergebnis = ergebnis(a);
  // Both ends of the hop go through abschneiden rather than runden; the arrowhead is drawn at bis,
  // the result's column.
  l.von = int(abschneiden(TForm9::spalte(a.zahl1)));
  l.bis = int(abschneiden(TForm9::spalte(l.ergebnis)));
  return l;
}

Tipps tipps(const Zahlenstrahlaufgabe& a) {
  if (!a.gestellt) return {};
  if (a.platzieren) {
    Tipps t{lageregel()};
    t << lageschritte(a);
    return t;
  }
  // A hop gets four hints in a fixed order: the direction rule, the start, the direction and
  // length of the hop, then the landing with the mouse instructions.
  return {richtungsregel(),
          QStringLiteral("Starte bei der ersten Zahl: ") + zahl(a.zahl1) + QStringLiteral("."),
          richtungsschritt(a), landeSchritt(a)};
}

Loesungsweg loesungsweg(const Zahlenstrahlaufgabe& a) {
  Loesungsweg w;
  if (!a.gestellt) {
    w.html = weg::ohneAufgabe(QStringLiteral("Neue Zahl"));
    return w;
  }
  // The picture is referred to only by its name; it is not built here.
  const QString bild = QStringLiteral(
      "<p><img src=\"bild:loesung-zahlenstrahl\" alt=\"Der Zahlenstrahl mit der Lösung in "
      "Rot\"></p>");
  if (a.platzieren) {
    w.html = weg::kopf(aufgabentext(a)) + QStringLiteral("<p>") + lageregel() +
             QStringLiteral("</p>") + weg::schritte(lageschritte(a)) + bild +
             QStringLiteral("<p>Der rote Pfeil zeigt die richtige Stelle.</p>");
    return w;
  }
  QStringList liste{
      QStringLiteral("Starte bei der ersten Zahl: ") + zahl(a.zahl1) + QStringLiteral("."),
      richtungsschritt(a),
      landeSchritt(a) + QStringLiteral(" Dann zeichnet das Programm deinen Sprung als Bogen.")};
  w.html = weg::kopf(aufgabentext(a)) + QStringLiteral("<p>") + richtungsregel() +
           QStringLiteral("</p>") + weg::schritte(liste) + bild;
  // Only differences get this note, which says that the red check arc runs from the result back to
  // zahl1 and that a pupil's arc counts if it joins the same two places.
  if (a.subtraktion)
    w.html +=
        QStringLiteral(
            "<p>Der rote Bogen von „Prüfen“ zeigt bei Minusaufgaben die Probe: Er springt vom "
            "Ergebnis ") +
        zahl(ergebnis(a)) + QStringLiteral(" zurück zur ersten Zahl ") + zahl(a.zahl1) +
        QStringLiteral(". Darum steht seine Pfeilspitze bei ") + zahl(a.zahl1) +
        QStringLiteral(". Dein Bogen ist richtig, wenn er dieselben zwei Stellen verbindet.</p>");
  return w;
}

// ---- Typical mistakes ----

namespace {

using Regel = Fehlerregel<Zahlenstrahlaufgabe, Zahlenstrahlantwort>;

// A press or release at the column of a number, as near as a pupil aiming at it lands: the
// window's own 2 pixels either side.
bool bei(int spalte, double zahl) {
  // The line spans 600 columns for 20 units, so a tenth is 3 columns and every tenth has a whole
  // column; a tolerance of 2.5 then admits whole columns up to 2 away. Numbers outside -10 to 10
  // have no place on the line and never match.
  return zahl >= -10 && zahl <= 10 && std::abs(spalte - TForm9::spalte(zahl)) <= 2.5;
}

std::optional<QString> falscheRichtung(const Zahlenstrahlaufgabe& a, const Zahlenstrahlantwort& h) {
  if (!a.gestellt || a.platzieren || a.zahl2 == 0) return std::nullopt;
  // The result mirrored around zahl1: for 3 - (-2) = 5 it is 2 · 3 - 5 = 1, where a hop of 2 to
  // the left lands. zahl2 == 0 is ruled out above because the mirror and the result would then
  // coincide.
  const double gespiegelt = 2 * a.zahl1 - ergebnis(a);
  // The press must be at zahl1 and the release at the mirror and not at the result, so a right
  // answer never gets this message.
  if (!bei(h.startx, a.zahl1) || !bei(h.zielx, gespiegelt) || bei(h.zielx, ergebnis(a)))
    return std::nullopt;
  return QStringLiteral("Du bist in die falsche Richtung gehüpft. ") + richtungsschritt(a);
}

std::optional<QString> vorzeichenUebersehen(const Zahlenstrahlaufgabe& a,
                                            const Zahlenstrahlantwort& h) {
  if (!a.gestellt || !a.platzieren || a.zahl1 == 0) return std::nullopt;
  // Fires when the release lands where the number with its sign flipped belongs, such as column
  // 20, the place of -10, for the number 10. zahl1 == 0 is excluded because its flip is itself.
  if (!bei(h.zielx, -a.zahl1) || bei(h.zielx, a.zahl1)) return std::nullopt;
  return QStringLiteral("Achte auf das Vorzeichen: ") + zahl(a.zahl1) +
         (a.zahl1 < 0 ? QStringLiteral(" ist negativ und liegt links von 0.")
                      : QStringLiteral(" ist positiv und liegt rechts von 0."));
}

}  // namespace

const std::vector<Fehlerregel<Zahlenstrahlaufgabe, Zahlenstrahlantwort>>& zahlenstrahlfehler() {
  // Built once on first use; the key strings name the rules, and each rule returns a message only
  // for the answer it recognises.
  static const std::vector<Regel> regeln = {
      {QStringLiteral("falsche-richtung"), falscheRichtung},
      {QStringLiteral("vorzeichen-uebersehen"), vorzeichenUebersehen},
  };
  return regeln;
}

std::optional<Fehlerbild> fehlerbild(const Zahlenstrahlaufgabe& aufgabe,
                                     const Zahlenstrahlantwort& antwort) {
  return erkenneFehler(zahlenstrahlfehler(), aufgabe, antwort);
}
