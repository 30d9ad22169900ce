#pragma once

#include "platform/seams.h"

// Used by the box functions in test mode.
namespace seams {
int recordMessage(const ShownMessage& message);
void recordError(const QString& message);
QString dataFolderSet();
QString recordFileDialog(const ShownFileDialog& dialog);
QString recordPrintDialog();
}  // namespace seams
