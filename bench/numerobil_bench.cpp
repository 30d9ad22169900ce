// The hot spots of the shared code: the flood fill that clears a whole drawing (and the
// set square's picture at every turn), the number formats every check goes through, and
// the geometry window's instruments, check and taking back.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QStringList>

#include "common/festformat.h"
#include "common/lesen.h"
#include "geometry/Unit10.h"
#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/colours.h"
#include "platform/fonts.h"
#include "platform/seams.h"

namespace {

// A drawing the size of the geometry window's, with lines, circles and text on it.
QImage zeichnung() {
  QImage bild(1017, 627, QImage::Format_RGB32);
  bild.fill(Qt::white);
  Canvas canvas(&bild);
  canvas.setBrushClear(true);
  for (int i = 0; i < 20; ++i) {
    canvas.line(20 + 40 * i, 10, 600 - 25 * i, 600);
    canvas.ellipse(100 + 30 * i, 100, 300 + 30 * i, 300 + 10 * i);
  }
  canvas.textOut(400, 400, QStringLiteral("Geometrie"));
  return bild;
}

// "Bildschirm löschen": all of the drawing becomes white, as no pixel is blue.
void BM_FloodFillWholeDrawing(benchmark::State& state) {
  const QImage vorlage = zeichnung();
  for (auto _ : state) {
    state.PauseTiming();
    QImage bild = vorlage.copy();
    Canvas canvas(&bild);
    canvas.setBrushColor(colours::white);
    state.ResumeTiming();
    canvas.floodFill(0, 0, colours::blue);
    benchmark::DoNotOptimize(bild.constBits());
  }
  state.SetItemsProcessed(state.iterations() * 1017 * 627);
}
BENCHMARK(BM_FloodFillWholeDrawing)->Unit(benchmark::kMillisecond);

// Filling inside a circle up to its black outline.
void BM_FloodFillInsideCircle(benchmark::State& state) {
  QImage bild(600, 600, QImage::Format_RGB32);
  bild.fill(Qt::white);
  Canvas canvas(&bild);
  canvas.setBrushClear(true);
  canvas.ellipse(20, 20, 580, 580);
  bool rot = false;
  for (auto _ : state) {
    canvas.setBrushColor((rot = !rot) ? colours::red : colours::white);
    canvas.floodFill(300, 300, colours::black);
    benchmark::DoNotOptimize(bild.constBits());
  }
}
BENCHMARK(BM_FloodFillInsideCircle)->Unit(benchmark::kMillisecond);

void BM_Festformat(benchmark::State& state) {
  const double zahlen[] = {7, -3.5, 0.125, 2.675, 1234.5678, 1.0 / 3, -0.001, 1e20};
  for (auto _ : state)
    for (const double zahl : zahlen) benchmark::DoNotOptimize(festformat(zahl, 6, 2));
  state.SetItemsProcessed(state.iterations() * int64_t(std::size(zahlen)));
}
BENCHMARK(BM_Festformat);

void BM_Punktlesen(benchmark::State& state) {
  const QStringList texte{QStringLiteral("-3.5"),   QStringLiteral("42"),
                          QStringLiteral("0.125"),  QStringLiteral("  -12.75"),
                          QStringLiteral("1.5E-2"), QStringLiteral("3.5 "),
                          QStringLiteral("12,5"),   QStringLiteral("")};
  for (auto _ : state)
    for (const QString& text : texte) benchmark::DoNotOptimize(punktlesen(text));
  state.SetItemsProcessed(state.iterations() * texte.size());
}
BENCHMARK(BM_Punktlesen);

void BM_Ganzlesen(benchmark::State& state) {
  const QStringList texte{QStringLiteral("42"), QStringLiteral("-2147483648"), QStringLiteral(" 7"),
                          QStringLiteral("12x")};
  for (auto _ : state)
    for (const QString& text : texte) benchmark::DoNotOptimize(ganzlesen(text));
  state.SetItemsProcessed(state.iterations() * texte.size());
}
BENCHMARK(BM_Ganzlesen);

// The geometry window on the screen with a reflection task, as the pupil has it.
TForm10& geometriefenster() {
  static TForm10* fenster = [] {
    seams::setTestMode(true);
    auto* f = new TForm10;
    f->setCaption(QStringLiteral("Geometrie - Spiegelungen"));
    figur = {QPointF(2, 3), QPointF(10, 5), QPointF(4, 12)};
    f->achsex1 = 260;
    f->achsey1 = 30;
    f->achsex2 = 330;
    f->achsey2 = 480;
    f->showModal();
    f->zeichnen();
    return f;
  }();
  return *fenster;
}

// What the event loop does after a move: the window repaints what changed into its
// backing store and shows it.
void neuZeigen() {
  QCoreApplication::processEvents();
}

void maus(QWidget* ziel, QEvent::Type art, QPoint stelle, Qt::MouseButtons knoepfe) {
  QMouseEvent ereignis(art, stelle, ziel->mapToGlobal(stelle),
                       art == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, knoepfe,
                       Qt::NoModifier);
  QApplication::sendEvent(ziel, &ereignis);
}

// One drawing of the set square at 30 degrees with its number band full: 561 captured
// pixels (large bold numbers at 0) to turn and set.
void BM_GeodreieckGedreht(benchmark::State& state) {
  TForm10& f = geometriefenster();
  Canvas& canvas = f.Image2->canvas();
  const QFont schrift = canvas.font();
  canvas.setFont(platformFont(QStringLiteral("Arial"), 27, true));
  f.Edit1->setText(QStringLiteral("0"));
  f.geodreieck();
  canvas.setFont(schrift);
  if (f.letzterpixel != 560) state.SkipWithError("the number band is not full");
  f.Edit1->setText(QStringLiteral("30"));
  for (auto _ : state) {
    f.geodreieck();
    benchmark::DoNotOptimize(f.Image2->bitmap().constBits());
  }
}
BENCHMARK(BM_GeodreieckGedreht)->Unit(benchmark::kMillisecond);

// The same drawing and its display for a screen at 150 %: every line drawn again two
// device pixels wide, the turned numbers as squares.
void BM_GeodreieckGedrehtBei150(benchmark::State& state) {
  TForm10& f = geometriefenster();
  Canvas& canvas = f.Image2->canvas();
  f.Edit1->setText(QStringLiteral("0"));
  f.geodreieck();
  f.Edit1->setText(QStringLiteral("30"));
  canvas.setDisplayScale(1.5);
  for (auto _ : state) {
    f.geodreieck();
    benchmark::DoNotOptimize(canvas.display().constBits());
  }
  canvas.setDisplayScale(1);
}
BENCHMARK(BM_GeodreieckGedrehtBei150)->Unit(benchmark::kMillisecond);

// One mouse move of the window drag with the set square shown at 30 degrees: the handle
// placed, the square moved, the figure drawn and the window repainted.
void BM_GeodreieckZiehen(benchmark::State& state) {
  TForm10& f = geometriefenster();
  f.Edit1->setText(QStringLiteral("30"));
  if (f.Image2->isHidden()) f.Button1Click();
  maus(&f, QEvent::MouseButtonPress, {700, 500}, Qt::LeftButton);
  if (!geoschieben) state.SkipWithError("the set square was not taken up");
  bool hin = false;
  for (auto _ : state) {
    hin = !hin;
    maus(&f, QEvent::MouseMove, hin ? QPoint(400, 350) : QPoint(403, 352), Qt::LeftButton);
    neuZeigen();
  }
  maus(&f, QEvent::MouseButtonRelease, {403, 352}, Qt::NoButton);
}
BENCHMARK(BM_GeodreieckZiehen)->Unit(benchmark::kMillisecond);

// One move of the compass's pencil handle: the old compass wiped out, the new one drawn,
// the knee handle placed and the window repainted.
void BM_ZirkelStift(benchmark::State& state) {
  TForm10& f = geometriefenster();
  if (f.Image3->isHidden()) f.Button5Click();
  maus(f.Shape1, QEvent::MouseButtonPress, {8, 7}, Qt::LeftButton);
  if (!f.shape1gedrueckt) state.SkipWithError("the pencil was not taken up");
  const QPoint bild = f.Image3->pos();
  bool hin = false;
  for (auto _ : state) {
    hin = !hin;
    const QPoint stift = bild + (hin ? QPoint(330, 200) : QPoint(240, 160));
    maus(f.Shape1, QEvent::MouseMove, f.Shape1->mapFrom(&f, stift), Qt::LeftButton);
    neuZeigen();
  }
  maus(f.Shape1, QEvent::MouseButtonRelease, {8, 7}, Qt::NoButton);
}
BENCHMARK(BM_ZirkelStift)->Unit(benchmark::kMillisecond);

// The pupil marks a point: "Punkte zeichnen", then a press on the drawing.
void markiere(TForm10& f, QPoint p) {
  f.Button2Click();
  f.FormMouseDown(Qt::LeftButton, Qt::NoModifier, p.x(), p.y());
  f.FormMouseUp(Qt::LeftButton, Qt::NoModifier, p.x(), p.y());
}

// "Prüfen" on a reflection task with the three image points marked: the image drawn in
// red with its names over the marks, the verdict written and counted, the window
// repainted.
void BM_Pruefen(benchmark::State& state) {
  TForm10& f = geometriefenster();
  f.aufgabenmodus = TForm10::Modus::spiegelung;
  for (const QPointF& ecke : figur) {
    const QPointF e(10 * ecke.x() + 200, 10 * ecke.y() + 200);
    const QPointF bild = f.spiegelbild(e);
    markiere(f, QPoint(int(bild.x()), int(bild.y())));
  }
  for (auto _ : state) {
    f.Button4Click();
    neuZeigen();
  }
  if (f.Label2->caption().isEmpty()) state.SkipWithError("no verdict");
}
BENCHMARK(BM_Pruefen)->Unit(benchmark::kMillisecond);

// "Rückgängig" after twenty steps of the pupil's (marks, lines, circles, a triangle): the
// last step taken back by drawing all the others again from white, the window repainted.
void BM_Rueckgaengig(benchmark::State& state) {
  TForm10& f = geometriefenster();
  if (f.Image3->isHidden()) f.Button5Click();
  for (int i = 0; i < 5; ++i) {
    markiere(f, QPoint(450 + 40 * i, 100 + 30 * i));
    markiere(f, QPoint(700 - 30 * i, 400 + 20 * i));
    f.Button7Click();
    f.Shape2MouseDown(Qt::LeftButton, Qt::NoModifier, 8, 8);
  }
  f.Button6Click();
  for (auto _ : state) {
    state.PauseTiming();
    markiere(f, QPoint(800, 300));
    neuZeigen();
    state.ResumeTiming();
    f.Button9Click();
    neuZeigen();
  }
}
BENCHMARK(BM_Rueckgaengig)->Unit(benchmark::kMillisecond);
}  // namespace

// The canvas needs fonts, and fonts need the application.
int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  initPlatform();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
