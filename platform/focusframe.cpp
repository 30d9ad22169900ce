#include "platform/focusframe.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

void FocusFrameStyle::drawFrame(QPainter* painter, const QRect& rect, const QPalette& palette) {
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->setBrush(Qt::NoBrush);
  painter->setPen(Qt::NoPen);
  const QColor farbe = palette.color(QPalette::Active, QPalette::Highlight);
  // Four filled bands, so that the width is exact at every scale.
  painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), width), farbe);
  painter->fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), farbe);
  painter->fillRect(QRect(rect.left(), rect.top(), width, rect.height()), farbe);
  painter->fillRect(QRect(rect.right() - width + 1, rect.top(), width, rect.height()), farbe);
  painter->restore();
}

// As the desktops do, a button shows its focus once the keyboard has moved it in its
// window (Tab), not after a click; a field shows it always.
bool FocusFrameStyle::keyboardFocus(const QStyleOption* option) {
  return (option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange);
}

void FocusFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
  if (element == PE_FrameFocusRect) {
    if (keyboardFocus(option)) drawFrame(painter, option->rect, option->palette);
    return;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
  // A focused field gets the frame on its border, over the style's thinner one.
  if (element == PE_FrameLineEdit && (option->state & State_HasFocus) &&
      (option->state & State_Enabled))
    drawFrame(painter, option->rect, option->palette);
}

// Some styles show a button's focus only by a tint of its outline; the frame comes on top.
void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  if (element == CE_PushButton && keyboardFocus(option))
    drawFrame(painter, subElementRect(SE_PushButtonFocusRect, option, widget), option->palette);
}

void installFocusFrameStyle() {
  if (qobject_cast<FocusFrameStyle*>(QApplication::style())) return;
  // The same style again by its key: the proxy owns its base, the application the old one.
  QApplication::setStyle(new FocusFrameStyle(QApplication::style()->name()));
}
