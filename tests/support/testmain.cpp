#include <gtest/gtest.h>
#include <QApplication>
#include <QStandardPaths>

#include "platform/application.h"

// Headless unless a platform is chosen.
int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  initPlatform();
  // Nothing a test does reaches the user's own folders; the record of a run stays in memory
  // unless a test gives it a folder (platform/files.h).
  QStandardPaths::setTestModeEnabled(true);
  return RUN_ALL_TESTS();
}
