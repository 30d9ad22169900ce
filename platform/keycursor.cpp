#include "platform/keycursor.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/accessible.h"
#include "platform/form.h"

namespace {

// Screen readers know the cursor as the drawing it moves on.
QAccessibleInterface* factory(const QString& className, QObject* object) {
  if (className == QLatin1String("KeyboardCursor"))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Canvas);
  return nullptr;
}

// Far enough out to be seen beside a mark, short enough not to hide the grid around it.
constexpr int arm = 9;
constexpr int gap = 2;
const QColor crosshairColour(255, 0, 255);

int nearest(int value, int origin, int step) {
  return origin + int(std::lround(double(value - origin) / step)) * step;
}

}  // namespace

KeyboardCursor::KeyboardCursor(QWidget* parent, const QString& name, const QRect& area)
    : QWidget(parent) {
  static const bool installed = [] {
    QAccessible::installFactory(factory);
    return true;
  }();
  Q_UNUSED(installed);
  setObjectName(name);
  setArea(area);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::TabFocus);
  bounds_ = QRect(QPoint(0, 0), area.size());
}

int KeyboardCursor::pictureScale() const {
  const auto* form = qobject_cast<const Form*>(window());
  return form ? form->pictureScale() : 1;
}

void KeyboardCursor::setArea(const QRect& area) {
  area_ = area;
  const int scale = pictureScale();
  setGeometry(QRect(area.topLeft() * scale, area.size() * scale));
}

void KeyboardCursor::fitPictureScale() {
  setArea(area_);
  update();
}

void KeyboardCursor::setGrid(QPoint origin, int step, int largeStep, const QRect& bounds) {
  origin_ = origin;
  step_ = std::max(1, step);
  largeStep_ = std::max(step_, largeStep);
  bounds_ = bounds;
}

void KeyboardCursor::setDragging(bool dragging) {
  dragging_ = dragging;
  if (!dragging_) holding_ = false;
  update();
}

void KeyboardCursor::setPosition(QPoint position) {
  if (position == position_) return;
  position_ = position;
  update();
  emit moved(position_);
}

// The nearest grid point inside the bounds.
QPoint KeyboardCursor::snapped(QPoint p) const {
  auto inside = [this](int value, int low, int high, int origin) {
    value = nearest(value, origin, step_);
    while (value < low) value += step_;
    while (value > high) value -= step_;
    return value;
  };
  return {inside(p.x(), bounds_.left(), bounds_.right(), origin_.x()),
          inside(p.y(), bounds_.top(), bounds_.bottom(), origin_.y())};
}

void KeyboardCursor::move(int dx, int dy, bool large) {
  const int weit = large ? largeStep_ : step_;
  QPoint ziel = snapped(position_) + QPoint(dx * weit, dy * weit);
  // A large step that would leave the bounds stops at their last grid point.
  ziel.setX(std::clamp(ziel.x(), bounds_.left(), bounds_.right()));
  ziel.setY(std::clamp(ziel.y(), bounds_.top(), bounds_.bottom()));
  setPosition(snapped(ziel));
  announcePosition();
}

void KeyboardCursor::announcePosition() {
  announceText(this, description());
}

void KeyboardCursor::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  const bool large = mods == Qt::ShiftModifier;
  if (mods != Qt::NoModifier && !large) {
    QWidget::keyPressEvent(event);
    return;
  }
  switch (event->key()) {
    case Qt::Key_Left:
      move(-1, 0, large);
      return;
    case Qt::Key_Right:
      move(1, 0, large);
      return;
    case Qt::Key_Up:
      if (horizontalOnly_) break;
      move(0, -1, large);
      return;
    case Qt::Key_Down:
      if (horizontalOnly_) break;
      move(0, 1, large);
      return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (large || event->isAutoRepeat()) break;
      if (!dragging_) {
        emit pressed(position_);
        emit released(position_);
      } else if (!holding_) {
        holding_ = true;
        heldAt_ = position_;
        update();
        emit pressed(position_);
      } else {
        holding_ = false;
        update();
        emit released(position_);
      }
      return;
    default:
      break;
  }
  // Keys the cursor does not use, and arrows it cannot use, are the window's.
  if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Coming to the cursor by Tab, the pupil hears where it stands; a window that hands it the
// focus with a new task announces the task instead.
void KeyboardCursor::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
  // A dialog that opens hands its focus on as if by Tab, before it is active.
  if ((event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) &&
      window()->isActiveWindow())
    announcePosition();
}

void KeyboardCursor::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

// A crosshair with a gap at its centre, so the pixel it points at stays visible; where a
// drag holds, a small square marks its start. Drawn in picture pixels, each as large as
// the window shows it.
void KeyboardCursor::paintEvent(QPaintEvent*) {
  if (!hasFocus()) return;
  QPainter p(this);
  const int s = pictureScale();
  const auto pixels = [&](int x, int y, int w, int h) {
    p.fillRect(QRect(x * s, y * s, w * s, h * s), crosshairColour);
  };
  const QPoint c = position_;
  const int lang = arm - gap + 1;
  pixels(c.x() - arm, c.y(), lang, 1);
  pixels(c.x() + gap, c.y(), lang, 1);
  pixels(c.x(), c.y() - arm, 1, lang);
  pixels(c.x(), c.y() + gap, 1, lang);
  if (holding_) {
    const QPoint h = heldAt_ - QPoint(3, 3);
    pixels(h.x(), h.y(), 7, 1);
    pixels(h.x(), h.y() + 6, 7, 1);
    pixels(h.x(), h.y(), 1, 7);
    pixels(h.x() + 6, h.y(), 1, 7);
  }
}
