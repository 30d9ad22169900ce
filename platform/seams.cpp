#include "platform/seams.h"

#include <deque>

#include "platform/seams_internal.h"

namespace seams {
namespace {
bool testModeOn = false;
std::deque<int> answers;
std::vector<ShownMessage> messages;
QStringList errors;
}  // namespace

void setTestMode(bool on) {
  testModeOn = on;
}
bool testMode() {
  return testModeOn;
}

void presetAnswer(int result) {
  answers.push_back(result);
}
const std::vector<ShownMessage>& shownMessages() {
  return messages;
}
const QStringList& shownErrors() {
  return errors;
}

void clearBoxes() {
  answers.clear();
  messages.clear();
  errors.clear();
}

int recordMessage(const ShownMessage& message) {
  messages.push_back(message);
  if (answers.empty()) return mrCancel;
  const int answer = answers.front();
  answers.pop_front();
  return answer;
}

void recordError(const QString& message) {
  errors.append(message);
}

}  // namespace seams
