#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/boxes.h"

// Seams for tests: in test mode modal windows are shown without a nested event loop,
// and message and error boxes are recorded and answered instead of shown.
namespace seams {

void setTestMode(bool on);
bool testMode();

struct ShownMessage {
  QString title;
  QString text;
  MessageKind kind;
};

// The answer the next message box gives (mrYes, mrNo, mrCancel). Without a preset
// answer a box of either kind answers as if closed without an answer: mrCancel.
void presetAnswer(int result);
const std::vector<ShownMessage>& shownMessages();
const QStringList& shownErrors();
void clearBoxes();

// The data folder of the run (platform/files.h): in test mode the program keeps its data
// only in a folder a test gives, and in none without one.
void setDataFolder(const QString& folder);

// The save dialog is recorded and answered with the next preset path, or cancelled
// without one. clearBoxes forgets both.
struct ShownFileDialog {
  QString caption;
  QString proposed;
  QString filter;
};
void presetFileName(const QString& path);
const std::vector<ShownFileDialog>& shownFileDialogs();

// The print dialog is counted and answered with the next preset file, into which the
// printer then writes a PDF; without one it is cancelled. clearBoxes forgets both.
void presetPrintFile(const QString& path);
int printDialogsShown();

}  // namespace seams
