#pragma once

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "platform/canvas.h"
#include "platform/guard.h"

// The controls of the program's windows. Each is created with its parent, its name and
// its bounds (left, top, width, height) within the parent.

// A label that sizes its width to its text.
class Label : public QLabel {
  Q_OBJECT
 public:
  Label(QWidget* parent, const QString& name, const QRect& bounds, const QString& caption = {});
  void setCaption(const QString& caption);
  QString caption() const { return text(); }
};

// A single-line edit field. changed follows every change of the text; exited is sent
// when the focus leaves the field.
class Edit : public QLineEdit {
  Q_OBJECT
 public:
  Edit(QWidget* parent, const QString& name, const QRect& bounds);
 signals:
  void changed();
  void exited();

 protected:
  void focusOutEvent(QFocusEvent* event) override;
};

class Button : public QPushButton {
  Q_OBJECT
 public:
  Button(QWidget* parent, const QString& name, const QRect& bounds, const QString& caption);
  void setCaption(const QString& caption) { setText(caption); }
  QString caption() const { return text(); }
};

// A button with a glyph. OK and Cancel close their modal window with their result after
// the click handler has run; Help without a help context does nothing.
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

 private:
  void pressed();

  Kind kind_;
  std::function<void()> handler_;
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

 private:
  void placeItems();
  QButtonGroup group_;
  std::vector<QRadioButton*> items_;
};

// Two arrow buttons above each other; clicked tells which one was pressed.
class UpDown : public QWidget {
  Q_OBJECT
 public:
  enum class Arrow { Up, Down };
  UpDown(QWidget* parent, const QString& name, const QRect& bounds);
  QToolButton* upButton() const { return up_; }
  QToolButton* downButton() const { return down_; }
 signals:
  void clicked(UpDown::Arrow arrow);

 private:
  QToolButton* up_;
  QToolButton* down_;
};

// Mouse events of the drawing controls: button, shift state and position in the control.
class MouseControl : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
  // A control that takes no mouse input passes it to what lies beneath.
  void setMouseInput(bool on) { setAttribute(Qt::WA_TransparentForMouseEvents, !on); }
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
};

// A circle drawn with pen and brush, centred in its bounds. A press captures the mouse,
// so moves and the release come to the shape even outside it.
class Shape : public MouseControl {
  Q_OBJECT
 public:
  Shape(QWidget* parent, const QString& name, const QRect& bounds);
  void setPenColor(const QColor& colour);
  void setBrushColor(const QColor& colour);
  void setBrushClear(bool clear);
  QColor penColor() const { return penColor_; }
  QColor brushColor() const { return brushColor_; }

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
  // Replaces the bitmap by a new white one; its canvas starts with the default pen,
  // brush and font.
  void newBitmap(int width, int height);
  const QImage& bitmap() const { return bitmap_; }
  Canvas& canvas() { return *canvas_; }
  void setTransparent(bool transparent);
  bool transparent() const { return transparent_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage bitmap_;
  std::unique_ptr<Canvas> canvas_;
  bool transparent_ = false;
};
