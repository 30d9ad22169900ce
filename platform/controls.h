#pragma once

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "platform/canvas.h"
#include "platform/guard.h"

// The controls of the program's windows. Each is created with its parent, its name and
// its bounds (left, top, width, height) within the parent.

// A label that sizes its width to its text. Given a wrap width, a text wider than that
// is broken into lines at its blanks: the label is then that wide and as high as its
// lines, and back at its placed height when the text fits on one line again.
class Label : public QLabel {
  Q_OBJECT
 public:
  Label(QWidget* parent, const QString& name, const QRect& bounds, const QString& caption = {});
  void setCaption(const QString& caption);
  QString caption() const { return text(); }
  void setWrapWidth(int width);

 signals:
  // Follows every setCaption, also one that leaves the caption as it was.
  void captionSet();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void fitWidth();
  int wrapWidth_ = 0;
  int lineHeight_;
};

// A single-line edit field. changed follows every change of the text, also one made by
// the program; exited is sent when the focus moves from the field to another control of
// its window (not when another window or a box takes the focus), and when Return
// presses the window's check button: the field is done with, as if the pupil had
// clicked that button.
class Edit : public QLineEdit {
  Q_OBJECT
 public:
  Edit(QWidget* parent, const QString& name, const QRect& bounds);
  // A text the program writes shows whole where the field is wide enough, with the caret
  // after it, clear of a leading sign; a longer one shows its beginning, with the caret
  // at its start. Typing moves the caret as usual.
  void setText(const QString& text);
  // The whole text fits between the field's margins.
  bool showsWholeText() const;
 signals:
  void changed();
  void exited();

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

// A push button. Enter presses the button that holds the focus; with the focus
// elsewhere it presses the window's default button.
class Button : public QPushButton {
  Q_OBJECT
 public:
  Button(QWidget* parent, const QString& name, const QRect& bounds, const QString& caption);
  void setCaption(const QString& caption) { setText(caption); }
  QString caption() const { return text(); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// A button with a glyph. OK and Cancel close their modal window with their result after
// every click handler has run (the one given to onClick and any connected to clicked),
// unless one of them failed; Help opens the help at its window's page (platform/help.h),
// and does nothing while the program has no help. OK is the window's default button
// (Enter), Cancel its cancel button (Escape).
class BitBtn : public QPushButton {
  Q_OBJECT
 public:
  enum class Kind { Ok, Cancel, Help };

  BitBtn(QWidget* parent, const QString& name, const QRect& bounds, Kind kind);
  Kind kind() const { return kind_; }
  void setCaption(const QString& caption) { setText(caption); }
  QString caption() const { return text(); }

  template <typename Receiver>
  void onClick(Receiver* receiver, void (Receiver::*handler)()) {
    handler_ = [receiver, handler] { (receiver->*handler)(); };
  }

  static QString defaultCaption(Kind kind);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void connectNotify(const QMetaMethod& signal) override;

 private:
  void clickStarts();
  void clickEnds();

  Kind kind_;
  std::function<void()> handler_;
  QMetaObject::Connection endConnection_;
  bool reconnecting_ = false;
  int failuresBefore_ = 0;
};

// A frame around a group of controls; it takes no input.
class Bevel : public QFrame {
  Q_OBJECT
 public:
  Bevel(QWidget* parent, const QString& name, const QRect& bounds);
};

// A raised panel. Docked at the bottom it keeps its height and spans its parent's width.
class Panel : public QFrame {
  Q_OBJECT
 public:
  Panel(QWidget* parent, const QString& name, const QRect& bounds);
  void alignBottom();
  bool docked() const { return docked_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void dock();
  bool docked_ = false;
};

// A group of radio buttons in one column; itemIndex is -1 while none is selected.
class RadioGroup : public QGroupBox {
  Q_OBJECT
 public:
  RadioGroup(QWidget* parent, const QString& name, const QRect& bounds, const QString& caption,
             const QStringList& items);
  int itemIndex() const;
  void setItemIndex(int index);
  QRadioButton* item(int index) const { return items_.at(size_t(index)); }
  int count() const { return int(items_.size()); }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void placeItems();
  QButtonGroup group_;
  std::vector<QRadioButton*> items_;
};

// Two arrow buttons above each other; clicked tells which one was pressed, also at the
// ends of the range. Each click first moves the position by the increment within the
// range (or round it with wrap). Held down, an arrow repeats. It takes no focus.
class UpDown : public QWidget {
  Q_OBJECT
 public:
  enum class Arrow { Up, Down };
  UpDown(QWidget* parent, const QString& name, const QRect& bounds);
  QToolButton* upButton() const { return up_; }
  QToolButton* downButton() const { return down_; }

  void setRange(int minimum, int maximum);
  int minimum() const { return minimum_; }
  int maximum() const { return maximum_; }
  void setIncrement(int increment) { increment_ = increment; }
  int increment() const { return increment_; }
  void setPosition(int position);
  int position() const { return position_; }
  void setWrap(bool wrap) { wrap_ = wrap; }
  bool wrap() const { return wrap_; }

 signals:
  void clicked(UpDown::Arrow arrow);

 private:
  void step(Arrow arrow);

  QToolButton* up_;
  QToolButton* down_;
  int minimum_ = 0;
  int maximum_ = 100;
  int increment_ = 1;
  int position_ = 0;
  bool wrap_ = false;
};

// Mouse events of the drawing controls: button, shift state and position in the control.
// A press of the left button captures the mouse: moves and the release come to the
// control wherever the pointer is. With only other buttons held, a move or release
// outside the control goes to what lies beneath the pointer there. The context popup
// follows the release of the right button over the control, after mouseUp.
//
// The drawing controls lie in their window's picture (Form::setPictureSize): their place
// and size, and the mouse positions they report, are in picture pixels, which the window
// may show larger. x(), pos(), move(), setGeometry() and their kin here hide QWidget's
// own, which stay in the window's pixels.
class MouseControl : public QWidget {
  Q_OBJECT
 public:
  explicit MouseControl(QWidget* parent = nullptr);
  // A control that takes no mouse input passes it to what lies beneath.
  void setMouseInput(bool on) { setAttribute(Qt::WA_TransparentForMouseEvents, !on); }
  bool mouseInput() const { return !testAttribute(Qt::WA_TransparentForMouseEvents); }

  int x() const { return bounds_.x(); }
  int y() const { return bounds_.y(); }
  QPoint pos() const { return bounds_.topLeft(); }
  int width() const { return bounds_.width(); }
  int height() const { return bounds_.height(); }
  QSize size() const { return bounds_.size(); }
  QRect geometry() const { return bounds_; }
  void setGeometry(const QRect& bounds);
  void setGeometry(int left, int top, int width, int height) {
    setGeometry(QRect(left, top, width, height));
  }
  void move(const QPoint& to) { setGeometry(QRect(to, bounds_.size())); }
  void move(int left, int top) { move(QPoint(left, top)); }
  void resize(const QSize& size) { setGeometry(QRect(bounds_.topLeft(), size)); }
  void resize(int width, int height) { resize(QSize(width, height)); }

  // Window pixels per picture pixel: the window's picture scale, 1 outside a window.
  int pictureScale() const;
  // Placed anew after the window's picture scale changed.
  void fitPictureScale();
 signals:
  void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void mouseMove(Qt::KeyboardModifiers shift, int x, int y);
  void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void contextPopup(int x, int y);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 protected:
  // A position in the control's window pixels, in picture pixels.
  QPoint inPicture(QPointF position) const;

 private:
  bool passedOn(QMouseEvent* event);
  bool captured_ = false;
  QRect bounds_;
};

// A circle drawn with a one-pixel pen and a brush, its diameter the smaller side of its
// bounds, centred in them; outside the circle (and inside it with a clear brush) what
// lies beneath shows. Mouse events come from all of its bounds.
class Shape : public MouseControl {
  Q_OBJECT
 public:
  Shape(QWidget* parent, const QString& name, const QRect& bounds);
  void setPenColor(const QColor& colour);
  // Setting a brush colour also makes the brush solid again.
  void setBrushColor(const QColor& colour);
  void setBrushClear(bool clear);
  QColor penColor() const { return penColor_; }
  QColor brushColor() const { return brushColor_; }
  bool brushClear() const { return brushClear_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor penColor_{0, 0, 0};
  QColor brushColor_{255, 255, 255};
  bool brushClear_ = false;
};

// An image holding a bitmap, drawn at its top-left corner. A transparent image lets
// its white pixels show what lies beneath.
class Image : public MouseControl {
  Q_OBJECT
 public:
  Image(QWidget* parent, const QString& name, const QRect& bounds);
  // Replaces the bitmap by a new white one; its canvas starts again with the default
  // pen, brush and font. The canvas object stays the same.
  void newBitmap(int width, int height);
  // The same, but the bitmap is made, and draw draws its first picture, only when it is
  // first shown, drawn on or read: a window made at start-up and never opened costs
  // nothing for its picture.
  void newBitmapLater(int width, int height, std::function<void(Canvas&)> draw);
  const QImage& bitmap() const;
  // The bitmap's canvas. An image that has no bitmap yet gets a white one of its own
  // size when it is first drawn on.
  Canvas& canvas();
  void setTransparent(bool transparent);
  bool transparent() const { return transparent_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The bitmap changed in the area: only that part is shown anew.
  void changed(const QRect& area);
  // Makes the bitmap that newBitmapLater has put off.
  void drawLater();

  QImage bitmap_;
  QSize laterSize_;
  std::function<void(Canvas&)> later_;
  std::unique_ptr<Canvas> canvas_;
  bool transparent_ = false;
  QImage shown_;          // the display with white made see-through, for a transparent image
  QRect stale_;           // where shown_ no longer matches the bitmap, in bitmap pixels
  qreal shownScale_ = 0;  // the display scale shown_ was made at
};
