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
  programmstart();
  Form1->showMaximized();
  const int exitCode = QApplication::exec();
  programmende();
  return exitCode;
}
