#pragma once

#include <QColor>

// The colours the program draws with.
namespace colours {
inline const QColor black{0, 0, 0};
inline const QColor white{255, 255, 255};
inline const QColor red{255, 0, 0};
inline const QColor green{0, 128, 0};
inline const QColor blue{0, 0, 255};
inline const QColor gray{128, 128, 128};
inline const QColor lime{0, 255, 0};
}  // namespace colours
