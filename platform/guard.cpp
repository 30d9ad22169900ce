/*
 * Runs handlers so that a PlatformError or std::exception ends in the error box and a failure
 * count.
 */
#include "platform/guard.h"

#include "platform/boxes.h"
#include "platform/errors.h"

namespace {
int failures = 0;
}  // namespace

bool runGuarded(const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (const PlatformError& error) {
    ++failures;
    showErrorBox(error.message());
  } catch (const std::exception& error) {
    ++failures;
    showErrorBox(QString::fromLocal8Bit(error.what()));
  }
  return false;
}

int failedHandlers() {
  return failures;
}
