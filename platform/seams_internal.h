#pragma once

#include "platform/seams.h"

// Used by the box functions in test mode.
namespace seams {
int recordMessage(const ShownMessage& message);
void recordError(const QString& message);
}  // namespace seams
