#include "platform/form.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/seams.h"

Form::Form(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFont(defaultFont());
  surface_ = QImage(1, 1, QImage::Format_RGB32);
  surface_.fill(palette().color(QPalette::Window));
  canvas_ = std::make_unique<Canvas>(&surface_, [this] { update(); });
}

Form::~Form() = default;

void Form::setDialogClientSize(int width, int height) {
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(width, height);
}

void Form::setOuterBounds(int left, int top, int width, int height) {
  designedBounds_ = QRect(left, top, width, height);
  resize(width - frameWidth, height - frameHeight);
}

void Form::setColor(const QColor& colour) {
  QPalette p = palette();
  p.setColor(QPalette::Window, colour);
  setPalette(p);
  repaintSurface();
}

void Form::placeOnScreen() {
  if (position_ == Position::Designed) {
    move(designedBounds_.topLeft());
  } else if (position_ == Position::ScreenCenter) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->availableGeometry();
      move(area.center() - QPoint(width() / 2, height() / 2));
    }
  }
}

int Form::showModal() {
  placeOnScreen();
  setResult(mrNone);
  if (seams::testMode()) {
    setWindowModality(Qt::ApplicationModal);
    show();
    return mrNone;
  }
  return exec();
}

void Form::closeModal(int result) { done(result); }

void Form::reject() { done(mrCancel); }

void Form::repaintSurface() {
  surface_.fill(palette().color(QPalette::Window));
  update();
}

void Form::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, surface_);
}

// The surface grows with the window and keeps what was drawn on it.
void Form::resizeEvent(QResizeEvent* event) {
  if (width() > surface_.width() || height() > surface_.height()) {
    QImage larger(qMax(width(), surface_.width()), qMax(height(), surface_.height()),
                  QImage::Format_RGB32);
    larger.fill(palette().color(QPalette::Window));
    QPainter(&larger).drawImage(0, 0, surface_);
    surface_ = larger;
  }
  QDialog::resizeEvent(event);
}

// Escape presses the Cancel button; a window without one ignores it.
void Form::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    if (cancelButton_ && cancelButton_->isVisible() && cancelButton_->isEnabled())
      cancelButton_->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void Form::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit mouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void Form::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit mouseMove(event->modifiers(), p.x(), p.y());
}

void Form::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit mouseUp(event->button(), event->modifiers(), p.x(), p.y());
}
