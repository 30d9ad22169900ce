#include "hilfe/loesungswege.h"

#include <cmath>
#include <cstdint>
#include <numeric>

#include "common/festformat.h"
#include "common/programmzustand.h"
#include "common/rechnen.h"
#include "drills/Unit2.h"
#include "drills/Unit6.h"
#include "numberline/Unit9.h"
#include "terms/Unit11.h"

namespace {

// The minus the windows show and the pupil types; a blank that keeps a task on one line.
const QString minus = QStringLiteral("-");
const QString mal = QStringLiteral("·");
const QString fest = QStringLiteral("\u00a0");

// A number written exactly as a whole number of units of its last decimal: 53.75 is 5375
// with 2 places. The tasks' numbers have few decimals, so every step stays exact.
struct Dezimal {
  int64_t einheiten = 0;
  int stellen = 0;
};

int64_t zehnHoch(int n) {
  int64_t z = 1;
  while (n-- > 0) z *= 10;
  return z;
}

Dezimal gekuerzt(Dezimal d) {
  while (d.stellen > 0 && d.einheiten % 10 == 0) {
    d.einheiten /= 10;
    --d.stellen;
  }
  return d;
}

// The number of a task; they have at most a few decimals, eight are plenty.
Dezimal dezimalAus(double zahl) {
  const QString text = festformat(zahl, 0, 8).trimmed();
  const qsizetype punkt = text.indexOf(QLatin1Char('.'));
  Dezimal d;
  d.stellen = punkt < 0 ? 0 : int(text.size() - punkt - 1);
  d.einheiten = QString(text).remove(QLatin1Char('.')).toLongLong();
  return gekuerzt(d);
}

Dezimal aufStellen(Dezimal d, int stellen) {
  d.einheiten *= zehnHoch(stellen - d.stellen);
  d.stellen = stellen;
  return d;
}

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

Dezimal produkt(Dezimal a, Dezimal b) {
  return gekuerzt({a.einheiten * b.einheiten, a.stellen + b.stellen});
}

// With a point, as the drill shows its numbers; a minus sign for negatives.
QString text(Dezimal d, const QString& trenner = QStringLiteral(".")) {
  QString ziffern = QString::number(std::abs(d.einheiten));
  if (d.stellen > 0) {
    ziffern = ziffern.rightJustified(d.stellen + 1, QLatin1Char('0'));
    ziffern.insert(ziffern.size() - d.stellen, trenner);
  }
  return d.einheiten < 0 ? minus + ziffern : ziffern;
}

// What the pupil types: the decimal comma.
QString eingabe(Dezimal d) {
  return text(d, QStringLiteral(","));
}

double wert(Dezimal d) {
  return double(d.einheiten) / double(zehnHoch(d.stellen));
}

// A signed number in brackets as the task line shows it: ( -35 ).
QString geklammert(const QString& zahl) {
  return QStringLiteral("(") + fest + zahl + fest + QStringLiteral(")");
}

QString schritte(const QStringList& liste) {
  QString html = QStringLiteral("<ol>");
  for (const QString& schritt : liste)
    html += QStringLiteral("<li>") + schritt + QStringLiteral("</li>");
  return html + QStringLiteral("</ol>");
}

QString kopf(const QString& aufgabe) {
  return QStringLiteral("<h2>Lösungsweg deiner Aufgabe</h2><p>Deine Aufgabe: <b>") + aufgabe +
         QStringLiteral("</b></p>");
}

QString tippeEin(const QString& was) {
  return QStringLiteral("<p>Tippe ein: <b>") + was + QStringLiteral("</b></p>");
}

// ---- Integer and decimal drill ----

// Adding two signed numbers, told by the sign rule.
QString addiert(Dezimal a, Dezimal b, Dezimal summe) {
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
  if (ba.einheiten * zehnHoch(bb.stellen) == bb.einheiten * zehnHoch(ba.stellen))
    return QStringLiteral(
        "Die beiden Zahlen sind Gegenzahlen: gleicher Betrag, verschiedene Vorzeichen. Eine Zahl "
        "plus ihre Gegenzahl ergibt 0.");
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

Loesungsweg loesungsweg(const TBtnBottomDlg& drill) {
  const Dezimal a =
      drill.vorzeichen1 == 1 ? gegenzahl(dezimalAus(drill.betrag1)) : dezimalAus(drill.betrag1);
  const Dezimal b =
      drill.vorzeichen2 == 1 ? gegenzahl(dezimalAus(drill.betrag2)) : dezimalAus(drill.betrag2);
  // The task as the window shows it, with its operator.
  auto zeile = [](Dezimal x, const QString& op, Dezimal y) {
    return geklammert(text(x)) + fest + op + fest + geklammert(text(y)) + fest +
           QStringLiteral("=");
  };
  QStringList liste;
  Dezimal ergebnis;
  QString aufgabe;
  QString vorweg;
  switch (drill.rechenzeichen) {
    case 0:
      aufgabe = zeile(a, QStringLiteral("+"), b);
      ergebnis = plus(a, b);
      liste << addiert(a, b, ergebnis);
      break;
    case 1:
      aufgabe = zeile(a, minus, b);
      ergebnis = plus(a, gegenzahl(b));
      liste << QStringLiteral(
                   "Eine Zahl abziehen ist dasselbe wie ihre Gegenzahl addieren. Die Gegenzahl "
                   "von ") +
                   text(b) + QStringLiteral(" ist ") + text(gegenzahl(b)) +
                   QStringLiteral(". Aus ") + aufgabe.chopped(2) + QStringLiteral(" wird ") +
                   zeile(a, QStringLiteral("+"), gegenzahl(b)).chopped(2) + QStringLiteral(".");
      liste << addiert(a, gegenzahl(b), ergebnis);
      break;
    default:
      aufgabe = zeile(a, mal, b);
      ergebnis = produkt(a, b);
      if (drill.caption() == QStringLiteral("Division"))
        vorweg = QStringLiteral(
            "<p>Das Fenster heißt „Division“, aber die Aufgabe ist eine Malaufgabe: Die erste "
            "Zahl ist schon selbst ein Produkt. Rechne sie wie jede Malaufgabe.</p>");
      liste << multipliziert(a, b, ergebnis);
      break;
  }
  liste << QStringLiteral("Das Ergebnis: ") + aufgabe + QStringLiteral(" ") + text(ergebnis);

  Loesungsweg weg;
  weg.eingaben << eingabe(ergebnis);
  weg.html = kopf(aufgabe) + vorweg + schritte(liste) + tippeEin(weg.eingaben.front());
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
  int64_t z = 0;
  int64_t n = 1;
};

Bruch kuerzen(Bruch b) {
  const int64_t g = std::gcd(b.z, b.n);
  return g > 1 ? Bruch{b.z / g, b.n / g} : b;
}

QString bruchtext(Bruch b) {
  const QString zahl = QString::number(std::abs(b.z)) + QStringLiteral("/") + QString::number(b.n);
  return b.z < 0 ? minus + zahl : zahl;
}

// A mixed number as the task shows it, read back from its labels the way the window reads
// it: a leading "-" makes the whole number negative, an empty or zero denominator is 1.
struct Gemischt {
  bool negativ = false;
  int64_t ganz = 0;
  int64_t zaehler = 0;
  int64_t nenner = 1;
};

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

QString gemischttext(const Gemischt& g) {
  QString text = g.ganz != 0 ? QString::number(g.ganz) + fest : QString();
  text += QString::number(g.zaehler) + QStringLiteral("/") + QString::number(g.nenner);
  return g.negativ ? minus + text : text;
}

Bruch alsBruch(const Gemischt& g) {
  const int64_t z = g.ganz * g.nenner + g.zaehler;
  return {g.negativ ? -z : z, g.nenner};
}

QString umwandlung(const Gemischt& g) {
  const Bruch b = alsBruch(g);
  if (g.ganz == 0) return gemischttext(g) + QStringLiteral(" ist schon ein Bruch.");
  const QString rechnung =
      QStringLiteral("(%1 %2 %3 + %4)/%3").arg(g.ganz).arg(mal).arg(g.nenner).arg(g.zaehler);
  return gemischttext(g) + QStringLiteral(" = ") + (g.negativ ? minus : QString()) + rechnung +
         QStringLiteral(" = ") + bruchtext(b);
}

}  // namespace

Loesungsweg loesungsweg(const TBtnBottomDlg4& d) {
  const Gemischt g1 = gemischtAus(d.Label1->caption(), d.Label2->caption(), d.Label15->caption());
  const Gemischt g2 = gemischtAus(d.Label4->caption(), d.Label5->caption(), d.Label16->caption());
  const Bruch p = alsBruch(g1), q = alsBruch(g2);
  const QString op = d.bruchzeichen == 0 ? QStringLiteral("+") : d.bruchzeichen == 1 ? minus : mal;
  const QString aufgabe = geklammert(gemischttext(g1)) + fest + op + fest +
                          geklammert(gemischttext(g2)) + fest + QStringLiteral("=");

  QStringList liste;
  liste << QStringLiteral(
               "Schreibe beide Zahlen als Brüche: ganze Zahl mal Nenner plus Zähler "
               "gibt den neuen Zähler.<br>") +
               umwandlung(g1) + QStringLiteral("<br>") + umwandlung(g2);
  Bruch ergebnis;
  if (d.bruchzeichen == 2) {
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
    const int64_t nenner = std::lcm(p.n, q.n);
    const Bruch p2{p.z * (nenner / p.n), nenner}, q2{q.z * (nenner / q.n), nenner};
    if (p.n == q.n) {
      liste << QStringLiteral("Beide Brüche haben schon denselben Nenner: ") +
                   QString::number(nenner) + QStringLiteral(".");
    } else {
      auto erweitert = [&](Bruch alt, Bruch neu) {
        const int64_t faktor = neu.n / alt.n;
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
    const int64_t z = d.bruchzeichen == 0 ? p2.z + q2.z : p2.z - q2.z;
    ergebnis = {z, nenner};
    const QString zweiter = q2.z < 0
                                ? QStringLiteral("(") + QString::number(q2.z) + QStringLiteral(")")
                                : QString::number(q2.z);
    liste << QStringLiteral("Rechne nur mit den Zählern, der Nenner bleibt: ") +
                 QString::number(p2.z) + fest + op + fest + zweiter + QStringLiteral(" = ") +
                 QString::number(z) + QStringLiteral(", also ") + bruchtext(ergebnis) +
                 QStringLiteral(".");
  }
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
  const int64_t rest = std::abs(gekuerzt.z) % gekuerzt.n;
  const bool negativ = gekuerzt.z < 0;
  Loesungsweg weg;
  QString ergebnistext;
  if (gekuerzt.z == 0) {
    weg.eingaben = {QStringLiteral("0"), QString(), QString()};
    ergebnistext = QStringLiteral("0");
  } else if (rest == 0) {
    weg.eingaben = {(negativ ? QStringLiteral("-") : QString()) + QString::number(ganz), QString(),
                    QString()};
    ergebnistext = (negativ ? minus : QString()) + QString::number(ganz);
    liste << QStringLiteral("Der Nenner geht im Zähler auf: ") + bruchtext(gekuerzt) +
                 QStringLiteral(" = ") + ergebnistext + QStringLiteral(".");
  } else {
    const QString vorne = ganz != 0 ? QString::number(ganz) : QString();
    weg.eingaben = {(negativ ? QStringLiteral("-") : QString()) + vorne, QString::number(rest),
                    QString::number(gekuerzt.n)};
    ergebnistext = (negativ ? minus : QString()) + (ganz != 0 ? vorne + fest : QString()) +
                   QString::number(rest) + QStringLiteral("/") + QString::number(gekuerzt.n);
    if (ganz != 0)
      liste << QStringLiteral("Als gemischte Zahl: %1 : %2 = %3 Rest %4, also ")
                       .arg(std::abs(gekuerzt.z))
                       .arg(gekuerzt.n)
                       .arg(ganz)
                       .arg(rest) +
                   bruchtext(gekuerzt) + QStringLiteral(" = ") + ergebnistext + QStringLiteral(".");
  }
  liste << QStringLiteral("Das Ergebnis: ") + aufgabe + QStringLiteral(" ") + ergebnistext;

  QString felder = QStringLiteral("ganze Zahl „") + weg.eingaben[0] + QStringLiteral("“");
  if (!weg.eingaben[1].isEmpty())
    felder += QStringLiteral(", Zähler „") + weg.eingaben[1] + QStringLiteral("“, Nenner „") +
              weg.eingaben[2] + QStringLiteral("“");
  else
    felder += QStringLiteral(", Zähler und Nenner leer");
  weg.html = kopf(aufgabe) + schritte(liste) + tippeEin(felder);
  if (negativ && ganz == 0)
    weg.html += QStringLiteral(
        "<p>Ein negatives Ergebnis zwischen -1 und 0 bekommt ein einzelnes Minus ins Feld der "
        "ganzen Zahl.</p>");
  return weg;
}

// ---- Terms ----

Loesungsweg loesungsweg(const TForm11& terme) {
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
  weg.eingaben = {l.form1, l.endergebnis};
  weg.html = kopf(l.term) + schritte(liste) +
             QStringLiteral("<p>In der Zwischenrechnung ist auch richtig: ") + l.form2 +
             QStringLiteral("</p>");
  return weg;
}

// ---- Number line ----

Zahlenstrahlloesung zahlenstrahlloesung(const TForm9& f) {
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

Loesungsweg loesungsweg(const TForm9& f) {
  const Zahlenstrahlloesung l = zahlenstrahlloesung(f);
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
  const bool rechts = (f.zahl2 >= 0) != minusRechnen;
  const QString aufgabe =
      TForm9::zahltext(f.zahl1) + (minusRechnen ? QStringLiteral("-") : QStringLiteral("+")) +
      (f.zahl2 < 0 ? QStringLiteral("(") + TForm9::zahltext(f.zahl2) + QStringLiteral(")")
                   : TForm9::zahltext(f.zahl2));
  QStringList liste;
  liste << QStringLiteral("Starte bei der ersten Zahl: ") + zahl(f.zahl1) + QStringLiteral(".");
  const QString art = minusRechnen ? QStringLiteral("Minus") : QStringLiteral("Plus");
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
