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

}  // namespace seams
