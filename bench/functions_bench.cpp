// The coordinate-system window draws straight onto its surface inside its handlers, so
// drawing the whole system and answering one press must each stay far below a frame.
#include <benchmark/benchmark.h>

#include "common/programmzustand.h"
#include "functions/Unit4.h"

namespace {

// "Neues Koordinatensystem" in the first quadrant in decimal mode, the fullest drawing:
// wiping the surface, the half-unit grid, the unit grid, the axes and every number.
void BM_KoordinatensystemZeichnen(benchmark::State& state) {
  TFunktion fenster;
  fenster.resize(1024, 700);
  fenster.setCaption(QStringLiteral("Koordinatensystem"));
  dezimal = true;
  for (auto _ : state) fenster.Button1Click();
  dezimal = false;
}
BENCHMARK(BM_KoordinatensystemZeichnen)->Unit(benchmark::kMicrosecond);

// The heaviest press: the second of a pair in the graph-drawing mode, with its pair line,
// its "x", the judging and the green comparison line up to far above the drawing.
void BM_EinDruckImGraphen(benchmark::State& state) {
  TFunktion fenster;
  fenster.resize(1024, 700);
  fenster.setCaption(QStringLiteral("Graphen Proportionaler Funktionen"));
  fenster.button3->setCaption(QStringLiteral("&Neue Funktion"));
  fenster.Edit1->setText(QStringLiteral("9"));
  fenster.Button1Click();
  for (auto _ : state) {
    fenster.klicks = 1;
    fenster.FormMouseDown(Qt::LeftButton, Qt::NoModifier, 110, 140);
  }
}
BENCHMARK(BM_EinDruckImGraphen)->Unit(benchmark::kMicrosecond);

// A press in the point exercise: the "x" and the check against the two fields.
void BM_EinDruckAufEinenPunkt(benchmark::State& state) {
  TFunktion fenster;
  fenster.resize(1024, 700);
  fenster.setCaption(QStringLiteral("Vollständiges Koordinatensystem"));
  fenster.button3->setCaption(QStringLiteral("Neuer &Punkt"));
  fenster.Edit1->setText(QStringLiteral("-3"));
  fenster.Edit2->setText(QStringLiteral("2"));
  fenster.Button1Click();
  for (auto _ : state) fenster.FormMouseDown(Qt::LeftButton, Qt::NoModifier, 112, 110);
}
BENCHMARK(BM_EinDruckAufEinenPunkt)->Unit(benchmark::kMicrosecond);

}  // namespace
