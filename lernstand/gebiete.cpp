/*
 * Maps exercise keys to the area names shown in the tables, and gives each key a rank from one
 * ordered table. A key's rank is its index in that table, gathered once into a hash on first use.
 * The name is looked up through that rank; unknown keys fall back to their key as name and to a
 * rank past every known one. Reordering the table changes both the order of the areas and their
 * ranks.
 */
#include "lernstand/gebiete.h"

#include <QHash>
#include <utility>
#include <vector>

namespace {

const std::vector<std::pair<QString, QString>>& gebiete() {
  // The order here is the menu's and sets the ranks: koordinaten.punkte.quadrant is 0, prozent is
  // 13 and geometrie.winkelhalbierende is 33, the last of 34 entries. Keys must stay distinct,
  // since a repeated key would keep only its last index in the hash.
  static const std::vector<std::pair<QString, QString>> tabelle = {
      {QStringLiteral("koordinaten.punkte.quadrant"), QStringLiteral("Koordinatensystem")},
      {QStringLiteral("koordinaten.punkte.alle"),
       QStringLiteral("Vollständiges Koordinatensystem")},
      {QStringLiteral("koordinaten.funktion"), QStringLiteral("Funktion oder nicht")},
      {QStringLiteral("dreisatz.proportional"), QStringLiteral("Proportionaler Dreisatz")},
      {QStringLiteral("wertetabellen.proportional.berechnen"),
       QStringLiteral("Proportionale Wertetabellen berechnen")},
      {QStringLiteral("wertetabellen.proportional.testen"),
       QStringLiteral("Proportionale Wertetabellen testen")},
      {QStringLiteral("graphen.proportional"), QStringLiteral("Graphen proportionaler Funktionen")},
      {QStringLiteral("vorschrift.proportional"),
       QStringLiteral("Zuordnungsvorschrift proportionaler Funktionen")},
      {QStringLiteral("dreisatz.antiproportional"), QStringLiteral("Antiproportionaler Dreisatz")},
      {QStringLiteral("wertetabellen.antiproportional.berechnen"),
       QStringLiteral("Antiproportionale Wertetabellen berechnen")},
      {QStringLiteral("wertetabellen.antiproportional.testen"),
       QStringLiteral("Antiproportionale Wertetabellen testen")},
      {QStringLiteral("graphen.antiproportional"),
       QStringLiteral("Graphen antiproportionaler Funktionen")},
      {QStringLiteral("vorschrift.antiproportional"),
       QStringLiteral("Zuordnungsvorschrift antiproportionaler Funktionen")},
      {QStringLiteral("prozent"), QStringLiteral("Prozentrechnung")},
      {QStringLiteral("zahlenstrahl.zahlen"), QStringLiteral("Zahlen am Zahlenstrahl")},
      {QStringLiteral("ordnen"), QStringLiteral("Zahlen ordnen")},
      {QStringLiteral("zahlenstrahl.addieren"), QStringLiteral("Addieren am Zahlenstrahl")},
      {QStringLiteral("rechnen.ganz.plus"), QStringLiteral("Ganze Zahlen (+)")},
      {QStringLiteral("rechnen.ganz.minus"), QStringLiteral("Ganze Zahlen (-)")},
      {QStringLiteral("rechnen.ganz.mal"), QStringLiteral("Ganze Zahlen (*)")},
      {QStringLiteral("rechnen.ganz.geteilt"), QStringLiteral("Ganze Zahlen (:)")},
      {QStringLiteral("rechnen.dezimal.plus"), QStringLiteral("Dezimalzahlen (+)")},
      {QStringLiteral("rechnen.dezimal.minus"), QStringLiteral("Dezimalzahlen (-)")},
      {QStringLiteral("rechnen.dezimal.mal"), QStringLiteral("Dezimalzahlen (*)")},
      {QStringLiteral("rechnen.dezimal.geteilt"), QStringLiteral("Dezimalzahlen (:)")},
      {QStringLiteral("brueche.plus"), QStringLiteral("Brüche (+)")},
      {QStringLiteral("brueche.minus"), QStringLiteral("Brüche (-)")},
      {QStringLiteral("brueche.mal"), QStringLiteral("Brüche (*)")},
      {QStringLiteral("brueche.geteilt"), QStringLiteral("Brüche (:)")},
      {QStringLiteral("terme"), QStringLiteral("Termberechnung")},
      {QStringLiteral("geometrie.spiegelung"), QStringLiteral("Spiegelungen")},
      {QStringLiteral("geometrie.drehung"), QStringLiteral("Drehungen")},
      {QStringLiteral("geometrie.mittelsenkrechte"), QStringLiteral("Mittelsenkrechte")},
      {QStringLiteral("geometrie.winkelhalbierende"), QStringLiteral("Winkelhalbierende")},
  };
  return tabelle;
}

const QHash<QString, int>& raenge() {
  // Filled once by the lambda on the first call; C++11 makes the initialisation of a
  // function-local static thread-safe.
  static const QHash<QString, int> nachSchluessel = [] {
    QHash<QString, int> h;
    int rang = 0;
    for (const auto& [schluessel, name] : gebiete()) h.insert(schluessel, rang++);
    return h;
  }();
  return nachSchluessel;
}

}  // namespace

QString gebietsname(const QString& uebung) {
  // -1 marks a key missing from the table.
  const int rang = raenge().value(uebung, -1);
  // "prozent" gives rank 13 and so "Prozentrechnung"; an unknown key comes back unchanged.
  return rang < 0 ? uebung : gebiete()[size_t(rang)].second;
}

int gebietsrang(const QString& uebung) {
  // Unknown keys all get rank 34, the table's size, so they sort after every known area but tie
  // among themselves.
  return raenge().value(uebung, int(gebiete().size()));
}

QStringList gebietsschluessel() {
  // Builds a fresh list on each call, in table order.
  QStringList alle;
  for (const auto& [schluessel, name] : gebiete()) alle << schluessel;
  return alle;
}
