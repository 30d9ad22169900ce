// The long run of the random pupil:
//
//   guifuzz EREIGNISSE SEEDS [ERSTER_SEED]
//       sends EREIGNISSE events in all, shared among SEEDS runs with the seeds ERSTER_SEED
//       (1 unless given) and on, and prints the events per second, per window and per kind,
//       the error boxes and message boxes reached and every failure;
//   guifuzz --wiederhole SEED EREIGNISSE [AB] [--zustand]
//       sends the events of one seed again and prints each from event AB on (by default
//       the last 30), to follow a failure up to the event that failed; with --zustand
//       also the texts of the window's labels and fields after each.
//
// It ends with 1 when a run failed.
#include <QApplication>
#include <QStandardPaths>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <string>

#include "platform/application.h"
#include "tests/fuzz/guifuzz.h"

namespace {

int gebrauch() {
  std::cerr << "Gebrauch: guifuzz EREIGNISSE SEEDS [ERSTER_SEED]\n"
               "          guifuzz --wiederhole SEED EREIGNISSE [AB] [--zustand]\n";
  return 2;
}

bool zahl(const char* text, int64_t& wert) {
  char* ende = nullptr;
  const long long gelesen = std::strtoll(text, &ende, 10);
  if (!ende || *ende || gelesen < 0) return false;
  wert = gelesen;
  return true;
}

template <typename Schluessel>
void addiere(std::map<Schluessel, int64_t>& summe, const std::map<Schluessel, int64_t>& teil) {
  for (const auto& [schluessel, anzahl] : teil) summe[schluessel] += anzahl;
}

void tabelle(const char* titel, const std::map<QString, int64_t>& werte, int64_t gesamt) {
  std::cout << "\n" << titel << ":\n";
  for (const auto& [name, anzahl] : werte)
    std::cout << std::setw(10) << anzahl << "  " << std::fixed << std::setprecision(1)
              << std::setw(5) << 100.0 * double(anzahl) / double(std::max<int64_t>(gesamt, 1))
              << " %  " << name.toStdString() << "\n";
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  initPlatform();
  // Nothing a test does reaches the user's own folders; the record of a run stays in memory
  // unless a test gives it a folder (platform/files.h).
  QStandardPaths::setTestModeEnabled(true);

  if (argc >= 2 && std::string(argv[1]) == "--wiederhole") {
    guifuzz::Einstellung einstellung;
    if (std::string(argv[argc - 1]) == "--zustand") {
      einstellung.zustand = true;
      --argc;
    }
    int64_t seed = 0, ab = 0;
    if (argc < 4 || !zahl(argv[2], seed) || !zahl(argv[3], einstellung.ereignisse))
      return gebrauch();
    einstellung.seed = uint64_t(seed);
    einstellung.spurAb = std::max<int64_t>(1, einstellung.ereignisse - 29);
    if (argc >= 5) {
      if (!zahl(argv[4], ab)) return gebrauch();
      einstellung.spurAb = ab;
    }
    einstellung.spur = &std::cout;
    const guifuzz::Bericht bericht = guifuzz::fuzze(einstellung);
    guifuzz::schreibe(std::cout, bericht);
    return bericht.fehler ? 1 : 0;
  }

  int64_t ereignisse = 0, seeds = 0, erster = 1;
  if (argc < 3 || !zahl(argv[1], ereignisse) || !zahl(argv[2], seeds) || seeds < 1)
    return gebrauch();
  if (argc >= 4 && !zahl(argv[3], erster)) return gebrauch();

  guifuzz::Bericht summe;
  int fehler = 0;
  for (int64_t i = 0; i < seeds; ++i) {
    guifuzz::Einstellung einstellung;
    einstellung.seed = uint64_t(erster + i);
    einstellung.ereignisse = ereignisse / seeds + (i < ereignisse % seeds ? 1 : 0);
    const guifuzz::Bericht bericht = guifuzz::fuzze(einstellung);
    guifuzz::schreibe(std::cout, bericht);
    std::cout.flush();
    if (bericht.fehler) ++fehler;
    summe.ereignisse += bericht.ereignisse;
    summe.sekunden += bericht.sekunden;
    summe.neustarts += bericht.neustarts;
    addiere(summe.proFenster, bericht.proFenster);
    addiere(summe.proAufgabe, bericht.proAufgabe);
    addiere(summe.proArt, bericht.proArt);
    addiere(summe.fehlerboxen, bericht.fehlerboxen);
    addiere(summe.meldungen, bericht.meldungen);
    addiere(summe.befunde, bericht.befunde);
    for (const auto& [schluessel, text] : bericht.fehlerboxBeispiel)
      summe.fehlerboxBeispiel.emplace(schluessel, text);
  }

  std::cout << "\nInsgesamt " << summe.ereignisse << " Ereignisse über " << seeds << " Seeds in "
            << std::fixed << std::setprecision(1) << summe.sekunden
            << " s: " << int64_t(double(summe.ereignisse) / std::max(summe.sekunden, 1e-9))
            << " Ereignisse je Sekunde, " << summe.neustarts << " Neustarts, " << fehler
            << " Läufe mit Fehler\n";
  tabelle("Ereignisse je Fenster", summe.proFenster, summe.ereignisse);
  tabelle("Ereignisse je Fenster und Titel", summe.proAufgabe, summe.ereignisse);
  tabelle("Ereignisse je Art", summe.proArt, summe.ereignisse);
  std::cout << "\nFehlerboxen (Fenster, Text, Anzahl, ein Beispiel):\n";
  for (const auto& [schluessel, anzahl] : summe.fehlerboxen)
    std::cout << "  " << schluessel.first.toStdString() << ": " << schluessel.second.toStdString()
              << "  ×" << anzahl << "  z. B. " << summe.fehlerboxBeispiel[schluessel].toStdString()
              << "\n";
  std::cout << "\nMeldungen (Fenster, Titel: Text, Anzahl):\n";
  for (const auto& [schluessel, anzahl] : summe.meldungen)
    std::cout << "  " << schluessel.first.toStdString() << ": " << schluessel.second.toStdString()
              << "  ×" << anzahl << "\n";
  std::cout << "\nBefunde:\n";
  for (const auto& [text, anzahl] : summe.befunde)
    std::cout << "  ×" << anzahl << "  " << text.toStdString() << "\n";
  return fehler ? 1 : 0;
}
