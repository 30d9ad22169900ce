#include "platform/guard.h"

#include "platform/boxes.h"
#include "platform/errors.h"

bool runGuarded(const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (const PlatformError& error) {
    showErrorBox(error.message());
  } catch (const std::exception& error) {
    showErrorBox(QString::fromLocal8Bit(error.what()));
  }
  return false;
}
