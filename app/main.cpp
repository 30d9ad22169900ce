#include <QApplication>

#include "platform/application.h"
#include "shell/Unit1.h"
#include "shell/befehlszeile.h"
#include "shell/start.h"

int main(int argc, char* argv[]) {
  // --help and --version answer on the terminal, before any window or display is needed.
  if (const std::optional<int> ende = befehlszeile(argc, argv)) return *ende;
  QApplication app(argc, argv);
  initPlatform();
  // The main window is on the screen as soon as a bare window would be; the other windows
  // are made while it shows, before the pupil's first input is taken.
  hauptfensterErzeugen();
  showAndWaitUntilPainted(Form1);
  fensterErzeugen();
  nachDemStart();
  const int exitCode = runEnding() ? 0 : QApplication::exec();
  programmende();
  return exitCode;
}
