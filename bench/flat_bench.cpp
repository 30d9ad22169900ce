// Costs that must stay flat however long a pupil works: taking back a step after a long
// construction, the help with the worked solution of the present task, every verdict, and
// the memory of many tasks in a row. The program runs as at start-up, in test mode (modal
// windows shown without nested loops, boxes recorded).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <functional>
#include <string>
#include <vector>

#include "drills/Unit6.h"
#include "geometry/Unit10.h"
#include "lernstand/einrichten.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/help.h"
#include "platform/seams.h"
#include "shell/Unit1.h"
#include "shell/Unit3.h"
#include "shell/start.h"

namespace {

constexpr double mib = 1024.0 * 1024.0;

// The bytes the program holds on its heap, large blocks included.
double heap() {
  const struct mallinfo2 info = mallinfo2();
  return double(info.uordblks + info.hblkhd);
}

// The program as a pupil runs it: every verdict written to the record, here in a folder
// of its own that goes when the benchmark ends.
void programm() {
  static QTemporaryDir ordner;
  static const bool gestartet = [] {
    seams::setTestMode(true);
    seams::setDataFolder(ordner.path());
    programmstart();
    lernstandOeffnen();
    return true;
  }();
  (void)gestartet;
}

void neuZeigen() {
  QCoreApplication::processEvents();
}

// The window the menu command opens, as the pupil finds it.
QWidget* oeffne(QAction* befehl) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != Form1 && w->isVisible()) w->close();
  befehl->trigger();
  return QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                           : qobject_cast<Form*>(Form10);
}

QAbstractButton* knopf(QWidget* fenster, const std::function<bool(const QString&)>& passt) {
  for (auto* b : fenster->findChildren<QAbstractButton*>())
    if (b->isVisible() && passt(b->text().remove(QLatin1Char('&')))) return b;
  return nullptr;
}

// One exercise: its menu command, and whether the fraction level is selected first.
struct Uebung {
  const char* name;
  std::function<QAction*()> befehl;
  bool brueche = false;
};

const std::vector<Uebung>& uebungen() {
  static const std::vector<Uebung> alle = {
      {"GanzeZahlenAddieren", [] { return Form1->AddierenundSubtrahieren1; }},
      {"GanzeZahlenMultiplizieren", [] { return Form1->Multiplizieren1; }},
      {"BruecheAddieren", [] { return Form1->AddierenundSubtrahieren1; }, true},
      {"ZahlenOrdnen", [] { return Form1->Ordnen1; }},
      {"Zahlenstrahl", [] { return Form1->Zahlenstrahl1; }},
      {"AddierenAmZahlenstrahl", [] { return Form1->AddierenamZahlenstrahl1; }},
      {"WertetabellenBerechnen", [] { return Form1->Wertetabellen1; }},
      {"WertetabellenTesten", [] { return Form1->Testen1; }},
      {"Dreisatz", [] { return Form1->Dreisatz2; }},
      {"Prozentrechnung", [] { return Form1->Berechnen1; }},
      {"Terme", [] { return Form1->Termberechnung1; }},
      {"Zuordnungsvorschrift", [] { return Form1->ZuordnungsvorschriftenvonGraphen1; }},
      {"Spiegelungen", [] { return Form1->Spiegelungen1; }},
      {"Mittelsenkrechte", [] { return Form1->Mittelsenkrechte1; }},
  };
  return alle;
}

// A window open on an exercise, with its buttons for a new task and for the check.
struct Offen {
  QWidget* fenster = nullptr;
  QAbstractButton* neu = nullptr;
  QAbstractButton* pruefen = nullptr;
  QList<Edit*> felder;

  void aufgabe() {
    neu->click();
    for (Edit* feld : felder)
      if (feld->isVisible() && feld->isEnabled() && !feld->isReadOnly())
        feld->setText(QStringLiteral("1"));
  }
  void urteil() {
    pruefen->click();
    seams::clearBoxes();
  }
};

Offen oeffneUebung(const Uebung& uebung) {
  programm();
  BtnBottomDlg1->RadioGroup1->setItemIndex(uebung.brueche ? 3 : 0);
  Offen offen;
  offen.fenster = oeffne(uebung.befehl());
  offen.neu =
      knopf(offen.fenster, [](const QString& t) { return t.startsWith(QLatin1String("Neu")); });
  offen.pruefen = knopf(offen.fenster, [](const QString& t) {
    return t == QLatin1String("Prüfen") || t == QLatin1String("Kontrolle");
  });
  offen.felder = offen.fenster->findChildren<Edit*>();
  return offen;
}

// A verdict, from the press of the check button to the window showing it.
void BM_Urteil(benchmark::State& state, const Uebung& uebung) {
  Offen offen = oeffneUebung(uebung);
  if (!offen.neu || !offen.pruefen) {
    state.SkipWithError("no new-task or check button");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    offen.aufgabe();
    neuZeigen();
    state.ResumeTiming();
    offen.urteil();
    neuZeigen();
  }
}

// The help opened on the window's page with the worked solution of its task, just checked:
// the page filled in, laid out and shown. The page's length in characters is given.
void BM_HilfeMitLoesungsweg(benchmark::State& state, const Uebung& uebung) {
  Offen offen = oeffneUebung(uebung);
  if (!offen.neu || !offen.pruefen) {
    state.SkipWithError("no new-task or check button");
    return;
  }
  offen.aufgabe();
  offen.urteil();
  for (auto _ : state) {
    showHelpFor(offen.fenster);
    neuZeigen();
    state.PauseTiming();
    helpWindow()->hide();
    neuZeigen();
    state.ResumeTiming();
  }
  state.counters["Zeichen"] = double(helpWindow()->browser()->document()->characterCount());
}

// 100,000 tasks in a row, each answered and checked: the heap after the first 1,000 and
// after all of them, and what it grew by in between.
void BM_HunderttausendAufgaben(benchmark::State& state, const Uebung& uebung) {
  Offen offen = oeffneUebung(uebung);
  if (!offen.neu || !offen.pruefen) {
    state.SkipWithError("no new-task or check button");
    return;
  }
  double nachTausend = 0;
  for (auto _ : state) {
    for (int i = 1; i <= 100'000; ++i) {
      offen.aufgabe();
      offen.urteil();
      if (i % 10 == 0) neuZeigen();
      if (i == 1'000) nachTausend = heap();
    }
  }
  const double zuwachs = heap() - nachTausend;
  state.counters["Heap_MiB"] = heap() / mib;
  state.counters["Zuwachs_KiB"] = zuwachs / 1024.0;
  if (zuwachs > mib) state.SkipWithError("the heap grew by more than 1 MiB");
}

// "Rückgängig" after 1,000 steps of the pupil's (marks, lines, circles): the last step
// taken back and the window repainted. The history's memory is given; it must stay below
// 64 MiB.
void BM_RueckgaengigNachTausendSchritten(benchmark::State& state) {
  programm();
  oeffne(Form1->Spiegelungen1);
  TForm10& f = *Form10;
  f.button3Click();
  if (f.Image3->isHidden()) f.Button5Click();
  auto markiere = [&f](QPoint p) {
    f.Button2Click();
    f.FormMouseDown(Qt::LeftButton, Qt::NoModifier, p.x(), p.y());
    f.FormMouseUp(Qt::LeftButton, Qt::NoModifier, p.x(), p.y());
  };
  neuZeigen();
  const double vorher = heap();
  for (int i = 0; i < 250; ++i) {
    markiere(QPoint(450 + (37 * i) % 400, 100 + (23 * i) % 400));
    markiere(QPoint(700 - (29 * i) % 300, 400 - (31 * i) % 300));
    f.Button7Click();
    f.Shape2MouseDown(Qt::LeftButton, Qt::NoModifier, 8, 8);
  }
  neuZeigen();
  const double verlauf = (heap() - vorher) / mib;
  for (auto _ : state) {
    state.PauseTiming();
    markiere(QPoint(800, 300));
    neuZeigen();
    state.ResumeTiming();
    f.Button9Click();
    neuZeigen();
  }
  state.counters["Verlauf_MiB"] = verlauf;
  if (verlauf > 64) state.SkipWithError("the history takes more than 64 MiB");
}
BENCHMARK(BM_RueckgaengigNachTausendSchritten)->Unit(benchmark::kMillisecond);

const bool angemeldet = [] {
  for (const Uebung& uebung : uebungen()) {
    benchmark::RegisterBenchmark((std::string("BM_Urteil/") + uebung.name).c_str(), BM_Urteil,
                                 uebung)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("BM_HilfeMitLoesungsweg/") + uebung.name).c_str(),
                                 BM_HilfeMitLoesungsweg, uebung)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("BM_HunderttausendAufgaben/") + uebung.name).c_str(),
                                 BM_HunderttausendAufgaben, uebung)
        ->Unit(benchmark::kSecond)
        ->Iterations(1);
  }
  return true;
}();

}  // namespace
