// What the program's start-up is measured against (bench/startup): a bare Qt 6 main window
// with a menu bar, titled and shown maximised as the program's main window is, nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow w;
  w.setWindowTitle("Numerobil");
  for (auto t : {"&Datei", "&Negative Zahlen", "&Funktionen", "&Geometrie"})
    w.menuBar()->addMenu(t)->addAction("x");
  w.showMaximized();
  return app.exec();
}
