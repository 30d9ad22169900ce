#include <QApplication>

#include "platform/application.h"
#include "shell/Unit1.h"
#include "shell/start.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  initPlatform();
  programmstart();
  Form1->showMaximized();
  const int exitCode = QApplication::exec();
  programmende();
  return exitCode;
}
