#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>

// A cursor on a drawing for the keyboard: a crosshair that the arrow keys move where a
// mouse would press, and Space or Return press there. It lies over the drawing (its own
// coordinates are the drawing's), takes the focus like any control and no mouse input,
// and draws only the crosshair, over the picture, without changing it. Each move and each
// focus on it announces the position in words the window gives (see platform/README.md).
class KeyboardCursor : public QWidget {
  Q_OBJECT

 public:
  // `area`: where the drawing lies in the parent; positions are counted from its corner.
  KeyboardCursor(QWidget* parent, const QString& name, const QRect& area);

  // Where the drawing lies, in the window's picture pixels: in a window that shows its
  // picture larger the cursor covers the drawing there, and its positions stay picture
  // pixels.
  void setArea(const QRect& area);
  QRect area() const { return area_; }
  // Placed anew after the window's picture scale changed.
  void fitPictureScale();

  // The positions the cursor may take: the points origin + k · step inside bounds. An arrow
  // moves by one step, with Shift by the large step; a cursor off the grid (the step has
  // changed) goes to the nearest grid point first.
  void setGrid(QPoint origin, int step, int largeStep, const QRect& bounds);
  // Left and right only, as along a number line.
  void setHorizontalOnly(bool horizontal) { horizontalOnly_ = horizontal; }
  // Space and Return press and release at once (a click), or, as a drag, press at the first
  // and release at the second, which may lie elsewhere.
  void setDragging(bool dragging);
  bool holding() const { return holding_; }

  QPoint position() const { return position_; }
  void setPosition(QPoint position);

  // The words for a position, announced after each move and on taking the focus.
  void setDescription(std::function<QString(QPoint)> description) {
    description_ = std::move(description);
  }
  QString description() const { return description_ ? description_(position_) : QString(); }

 signals:
  void pressed(QPoint position);
  void released(QPoint position);
  void moved(QPoint position);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QPoint snapped(QPoint p) const;
  int pictureScale() const;
  void move(int dx, int dy, bool large);
  void announcePosition();

  QRect area_;
  QPoint position_;
  QPoint origin_;
  int step_ = 1;
  int largeStep_ = 10;
  QRect bounds_;
  bool horizontalOnly_ = false;
  bool dragging_ = false;
  bool holding_ = false;
  QPoint heldAt_;
  std::function<QString(QPoint)> description_;
};
