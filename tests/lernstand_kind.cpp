// A copy of the program's record in a process of its own, for the tests of lernstand_tests
// that need one: another copy writing into the same file, or a program killed while it
// writes.
//
//   lernstand_kind ORDNER ANZAHL NAME
//
// opens the record in ORDNER and gives ANZAHL verdicts (0: until it is killed), each on a
// task "NAME N", through a task as the windows do. After each verdict has been written it
// prints N on a line of its own: what a pupil would have seen. It ends with 3 when a
// verdict could not be written to the file.
#include <QCoreApplication>
#include <cstdio>

#include "common/aufgabe.h"
#include "lernstand/aufzeichnung.h"
#include "platform/seams.h"

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc != 4) return 2;
  seams::setTestMode(true);
  Aufzeichnung aufzeichnung;
  aufzeichnung.oeffnen(QString::fromLocal8Bit(argv[1]));
  if (aufzeichnung.imSpeicher()) return 3;
  setzeUrteilsschreiber([&](const Urteilseintrag& e) { aufzeichnung.schreiben(e); });
  const long anzahl = std::strtol(argv[2], nullptr, 10);
  const QString name = QString::fromLocal8Bit(argv[3]);
  Aufgabe aufgabe;
  for (long n = 0; anzahl == 0 || n < anzahl; ++n) {
    aufgabe.stellen(QStringLiteral("rechnen.ganz.plus"),
                    name + QLatin1Char(' ') + QString::number(n));
    aufgabe.urteilen(QString::number(n), n % 3 == 0, QStringLiteral("0"));
    if (aufzeichnung.wartende() != 0 || aufzeichnung.imSpeicher()) return 3;
    std::printf("%ld\n", n);
    std::fflush(stdout);
  }
  setzeUrteilsschreiber({});
  return 0;
}
