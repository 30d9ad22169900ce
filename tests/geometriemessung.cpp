// How the geometry window judges careful work and work 2 mm off:
//
//   geometriemessung [AUFGABEN]
//       poses AUFGABEN random tasks (1000 unless given) in each of the four modes, lets a
//       careful pupil construct each with the set square at whole degrees and lengths in
//       whole millimetres (tests/support/schueler.h), then puts one image point or the
//       line 2 mm off in every way the pupil has, and prints how many were judged right
//       and wrong.
//
// It ends with 1 when a careful construction was judged wrong or one 2 mm off right.
#include <QApplication>
#include <cstdlib>
#include <iomanip>
#include <iostream>

#include "geometry/Unit10.h"
#include "platform/application.h"
#include "platform/seams.h"
#include "shell/Unit1.h"
#include "shell/start.h"
#include "tests/support/schueler.h"

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  initPlatform();
  const int aufgaben = argc >= 2 ? std::atoi(argv[1]) : 1000;
  if (aufgaben <= 0) {
    std::cerr << "Gebrauch: geometriemessung [AUFGABEN]\n";
    return 2;
  }
  seams::setTestMode(true);
  programmstart();

  bool fehler = false;
  std::cout << std::left << std::setw(20) << "Modus" << std::right << std::setw(9) << "Aufgaben"
            << std::setw(22) << "sorgfältig richtig" << std::setw(24) << "2 mm daneben falsch"
            << "\n";
  for (QAction* befehl : {Form1->Spiegelungen1, Form1->Drehungen1, Form1->Mittelsenkrechte1,
                          Form1->Winkelhalbierende1}) {
    befehl->trigger();
    const sorgfalt::Ergebnis e = sorgfalt::messen(*Form10, aufgaben, 1234567);
    Form10->CancelBtn->click();
    const auto anteil = [](int teil, int ganz) { return 100.0 * teil / std::max(ganz, 1); };
    std::cout << std::left << std::setw(20) << befehl->text().remove(QLatin1Char('&')).toStdString()
              << std::right << std::setw(9) << e.aufgaben << std::setw(9) << e.richtig << " ("
              << std::fixed << std::setprecision(1) << std::setw(5) << anteil(e.richtig, e.aufgaben)
              << " %)" << std::setw(10) << e.danebenFalsch << "/" << e.daneben << " ("
              << std::setw(5) << anteil(e.danebenFalsch, e.daneben) << " %)\n";
    fehler = fehler || e.richtig != e.aufgaben || e.danebenFalsch != e.daneben;
  }
  programmende();
  return fehler ? 1 : 0;
}
