#pragma once

#include <QProxyStyle>

// The desktop's own style with a focus frame that a pupil sees at a glance: at least
// 2 pixels wide, in the desktop's highlight colour, around the focused edit field, and
// around the focused button and radio button once the keyboard moves the focus. Everything
// else the style draws as it would.
class FocusFrameStyle : public QProxyStyle {
  Q_OBJECT
 public:
  static constexpr int width = 2;

  using QProxyStyle::QProxyStyle;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;

  static bool keyboardFocus(const QStyleOption* option);
  // Draws the frame just inside the rectangle.
  static void drawFrame(QPainter* painter, const QRect& rect, const QPalette& palette);
};

// Puts the focus frame over the application's present style; once is enough.
void installFocusFrameStyle();
