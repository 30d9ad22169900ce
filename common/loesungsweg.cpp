/*
 * Builds pieces of a worked solution's HTML by joining fixed German markup with the text passed
 * in, which is inserted unchanged. kopf and ohneAufgabe both set the anchor "loesungsweg", so a
 * link to it finds whichever heading the page shows.
 */
#include "common/loesungsweg.h"

namespace weg {

QString kopf(const QString& aufgabe) {
  return QStringLiteral(
             "<h2><a name=\"loesungsweg\"></a>Lösungsweg deiner Aufgabe</h2>"
             "<p>Deine Aufgabe: <b>") +
         aufgabe + QStringLiteral("</b></p>");
}

QString schritte(const QStringList& liste) {
  QString html = QStringLiteral("<ol>");
  for (const QString& schritt : liste)
    html += QStringLiteral("<li>") + schritt + QStringLiteral("</li>");
  return html + QStringLiteral("</ol>");
}

QString tippeEin(const QString& was) {
  return QStringLiteral("<p>Tippe ein: <b>") + was + QStringLiteral("</b></p>");
}

QString kommaOderPunkt(const QString& eingabe) {
  // An answer without a comma adds nothing. "-3,5" gives "-3,5 oder -3.5", with every comma
  // replaced.
  if (!eingabe.contains(QLatin1Char(','))) return {};
  return QStringLiteral("<p>Ein Komma oder ein Punkt, beides ist richtig: ") + eingabe +
         QStringLiteral(" oder ") + QString(eingabe).replace(QLatin1Char(','), QLatin1Char('.')) +
         QStringLiteral(".</p>");
}

QString ohneAufgabe(const QString& knopf) {
  return QStringLiteral(
             "<h2><a name=\"loesungsweg\"></a>Lösungsweg deiner Aufgabe</h2><p>Es gibt gerade "
             "keine Aufgabe. Drücke zuerst „%1“.</p>")
      .arg(knopf);
}

QString geklammert(const QString& zahl) {
  // The no-break blanks keep "( -35 )" from breaking across lines.
  return QStringLiteral("(") + fest + zahl + fest + QStringLiteral(")");
}

QString klammerWennNegativ(const QString& zahl) {
  // Only a leading minus counts: "-3" becomes "(-3)", "3" stays.
  return zahl.startsWith(QLatin1Char('-')) ? QStringLiteral("(") + zahl + QStringLiteral(")")
                                           : zahl;
}

}  // namespace weg
