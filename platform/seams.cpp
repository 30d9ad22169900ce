/*
 * Keeps the test-mode state in file-local globals: FIFO queues of preset answers, file names and
 * print files, and logs of what was shown. Each record call appends to its log and takes the front
 * of its queue, or cancels (mrCancel or an empty string) once the queue is empty; clearBoxes
 * empties every queue and log but leaves test mode and the data folder as they are.
 */
#include "platform/seams.h"

#include <deque>

#include "platform/seams_internal.h"

namespace seams {
namespace {
bool testModeOn = false;
// Answers are used first in, first out: presetAnswer(mrYes) then presetAnswer(mrNo) makes the
// first box answer yes and the second no.
std::deque<int> answers;
std::vector<ShownMessage> messages;
QStringList errors;
QString datenordner;
std::deque<QString> dateinamen;
std::vector<ShownFileDialog> dateidialoge;
std::deque<QString> druckdateien;
int druckdialoge = 0;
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
  dateinamen.clear();
  dateidialoge.clear();
  druckdateien.clear();
  druckdialoge = 0;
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

void setDataFolder(const QString& folder) {
  datenordner = folder;
}
QString dataFolderSet() {
  return datenordner;
}

void presetFileName(const QString& path) {
  dateinamen.push_back(path);
}
const std::vector<ShownFileDialog>& shownFileDialogs() {
  return dateidialoge;
}
QString recordFileDialog(const ShownFileDialog& dialog) {
  dateidialoge.push_back(dialog);
  if (dateinamen.empty()) return {};
  const QString name = dateinamen.front();
  dateinamen.pop_front();
  return name;
}

void presetPrintFile(const QString& path) {
  druckdateien.push_back(path);
}
int printDialogsShown() {
  return druckdialoge;
}
QString recordPrintDialog() {
  // Counted before the queue is checked, so cancelled print dialogs are counted too.
  ++druckdialoge;
  if (druckdateien.empty()) return {};
  const QString datei = druckdateien.front();
  druckdateien.pop_front();
  return datei;
}

}  // namespace seams
