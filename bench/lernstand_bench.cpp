// The pupils' record: writing one verdict (the window waits for it before it shows the
// verdict), opening "Lernstand" on a file of 100,000 verdicts of one pupil, and the bytes
// the file grows by a verdict.
//
//   lernstand_bench [Google Benchmark options]
//
// Each benchmark runs in a file of its own in a temporary folder.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

#include "common/aufgabe.h"
#include "common/zufall.h"
#include "lernstand/Lernstand.h"
#include "lernstand/einrichten.h"
#include "platform/application.h"
#include "platform/seams.h"
#include "shell/start.h"

namespace {

const QStringList uebungen = {"rechnen.ganz.plus",
                              "rechnen.ganz.minus",
                              "rechnen.dezimal.mal",
                              "brueche.plus",
                              "ordnen",
                              "zahlenstrahl.addieren",
                              "koordinaten.punkte.alle",
                              "wertetabellen.proportional.berechnen",
                              "dreisatz.antiproportional",
                              "prozent",
                              "terme",
                              "geometrie.spiegelung"};

// A verdict as the drills give them: a task of some twenty characters, a short answer.
Urteilseintrag eintrag(int n) {
  Urteilseintrag e;
  e.uebung = uebungen.at(n % uebungen.size());
  e.aufgabe = QStringLiteral("( -%1 ) + ( %2 ) =").arg(n % 97).arg(n % 89);
  e.richtig = n % 3 != 0;
  e.antwort = QString::number(n % 97 - n % 89 + (e.richtig ? 0 : 1));
  e.loesung = QString::number(n % 97 - n % 89);
  e.erstes = n % 4 != 3;
  e.sekunden = 4.5 + n % 30;
  e.tipps = n % 7 == 0;
  return e;
}

// The verdicts of a pupil who practised 100,000 tasks over the last 200 days.
std::vector<std::pair<Urteilseintrag, QDateTime>> verlauf(int anzahl) {
  std::vector<std::pair<Urteilseintrag, QDateTime>> alle;
  const QDateTime jetzt = QDateTime::currentDateTime();
  for (int n = 0; n < anzahl; ++n)
    alle.push_back({eintrag(n), jetzt.addSecs(-qint64(anzahl - n) * 200 * 86400 / anzahl)});
  return alle;
}

// One verdict, written and committed, into a file that already holds 10,000.
void BM_UrteilSchreiben(benchmark::State& state) {
  QTemporaryDir ordner;
  Aufzeichnung a;
  a.oeffnen(ordner.path());
  a.nachtragen(verlauf(10'000));
  int n = 0;
  for (auto _ : state) a.schreiben(eintrag(n++));
  if (a.imSpeicher() || a.wartende() != 0) state.SkipWithError("the file was not written");
}
BENCHMARK(BM_UrteilSchreiben)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly();

// "Auswertung", "Lernstand" on 100,000 verdicts of the pupil: the window opens on this
// week (its entry operation), and shows all of them ("Alles").
void fensterOeffnen(benchmark::State& state, bool alles) {
  QTemporaryDir ordner;
  seams::setTestMode(true);
  seams::setDataFolder(ordner.path());
  programmstart();
  lernstandOeffnen();
  aufzeichnung()->nachtragen(verlauf(100'000));
  for (auto _ : state) {
    lernstandZeigen();
    if (alles) Lernstand->ComboBox1->setCurrentIndex(2);
    benchmark::DoNotOptimize(Lernstand->bild().summe.aufgaben);
    state.PauseTiming();
    Lernstand->CancelBtn->click();
    state.ResumeTiming();
  }
  if (Lernstand->bild().summe.aufgaben == 0) state.SkipWithError("no tasks shown");
  programmende();
  seams::setDataFolder({});
}
void BM_LernstandOeffnenWoche(benchmark::State& state) {
  fensterOeffnen(state, false);
}
void BM_LernstandOeffnenAlles(benchmark::State& state) {
  fensterOeffnen(state, true);
}
BENCHMARK(BM_LernstandOeffnenWoche)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_LernstandOeffnenAlles)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// The file's growth by a verdict, over 100,000 verdicts written one by one: the counter
// "Bytes_je_Urteil".
void BM_DateigroesseJeUrteil(benchmark::State& state) {
  for (auto _ : state) {
    QTemporaryDir ordner;
    double leer = 0;
    {
      Aufzeichnung a;
      a.oeffnen(ordner.path());
      leer = double(QFileInfo(a.datei()).size());
      for (const auto& [e, zeit] : verlauf(100'000)) a.schreiben(e, zeit);
    }
    // Closed: the log is in the file.
    const double voll = double(QFileInfo(ordner.filePath(Aufzeichnung::dateiname)).size());
    state.counters["Bytes_je_Urteil"] = (voll - leer) / 100'000;
  }
}
BENCHMARK(BM_DateigroesseJeUrteil)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  initPlatform();
  QStandardPaths::setTestModeEnabled(true);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
