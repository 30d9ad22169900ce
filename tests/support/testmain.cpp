#include <gtest/gtest.h>
#include <QApplication>

#include "platform/application.h"

// Headless unless a platform is chosen.
int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  initPlatform();
  return RUN_ALL_TESTS();
}
