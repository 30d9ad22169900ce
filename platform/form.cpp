#include "platform/form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <array>
#include <cmath>
#include <cstdlib>
#include <new>
#include <optional>
#include <utility>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/keycursor.h"
#include "platform/seams.h"

namespace {

// Shows what was drawn on the window's surface, at the screen's resolution and the
// window's picture scale; transparent where nothing was.
class SurfaceLayer : public QWidget {
 public:
  SurfaceLayer(Form* form, const bool* drawn) : QWidget(form), form_(form), drawn_(drawn) {
    setObjectName(QStringLiteral("surface"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!*drawn_) return;
    Canvas& canvas = form_->canvas();
    const qreal dpr = devicePixelRatioF();
    canvas.setDisplayScale(dpr * form_->pictureScale());
    const QImage& shown = canvas.display();
    QPainter(this).drawImage(QRectF(0, 0, shown.width() / dpr, shown.height() / dpr), shown);
  }

 private:
  Form* form_;
  const bool* drawn_;
};

// Labels, images, shapes and bevels draw on their window like its own surface does;
// every other control lies above all of them.
bool drawsOnWindow(const QObject* child) {
  return qobject_cast<const Label*>(child) || qobject_cast<const MouseControl*>(child) ||
         qobject_cast<const Bevel*>(child);
}

// The frames the window manager has given to windows with a dialog border (0) and with
// a sizeable border (1) in this run.
std::array<std::optional<QMargins>, 2> learntFrames;

size_t borderKind(const QWidget* window) {
  return window->minimumSize() == window->maximumSize() ? 0 : 1;
}

}  // namespace

Form::Form(QWidget* parent) : QDialog(parent) {
  // A dialog border: title and close box only (Qt ignores the hints without Customize).
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFont(defaultFont());
  // Moves come without a button held, too.
  setMouseTracking(true);
  surface_ = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
  surface_.fill(Qt::transparent);
  surfaceLayer_ = new SurfaceLayer(this, &surfaceDrawn_);
  canvas_ = std::make_unique<Canvas>(&surface_, [this] {
    surfaceDrawn_ = true;
    surfaceLayer_->update();
  });
  canvas_->setBackground(color());
}

Form::~Form() = default;

void Form::setDialogClientSize(int width, int height) {
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(width, height);
}

void Form::setOuterBounds(int left, int top, int width, int height) {
  designedBounds_ = QRect(left, top, width, height);
  // A sizeable border has the minimise and maximise boxes, too.
  setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
  resize(width - frameWidth, height - frameHeight);
}

void Form::setColor(const QColor& colour) {
  QPalette p = palette();
  p.setColor(QPalette::Window, colour);
  setPalette(p);
  repaintSurface();
}

void Form::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange && canvas_) canvas_->setBackground(color());
  QDialog::changeEvent(event);
}

// Controls created after the window was shown are put in their layer, too.
bool Form::event(QEvent* event) {
  const bool handled = QDialog::event(event);
  if (event->type() == QEvent::ChildPolished && isVisible()) stackControls();
  if (centrePending_) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Move || type == QEvent::WindowActivate || type == QEvent::UpdateRequest)
      centreWithOwnFrame();
  }
  return handled;
}

void Form::showEvent(QShowEvent* event) {
  stackControls();
  // Every opening, not only the first, starts on the window's first control.
  if (!event->spontaneous()) {
    if (QWidget* first = activeControl_ ? activeControl_ : firstInTabOrder()) first->setFocus();
    // Asked once the window's own show handling is done, which may change what it shows.
    if (newTaskButton_)
      QMetaObject::invokeMethod(
          this, [this] { poseMissingTask(); }, Qt::QueuedConnection);
  }
  QDialog::showEvent(event);
}

void Form::setNewTaskButton(QAbstractButton* button, std::function<bool()> hasTask) {
  newTaskButton_ = button;
  hasTask_ = std::move(hasTask);
}

void Form::poseMissingTask() {
  if (isVisible() && newTaskButton_ && hasTask_ && !hasTask_()) newTaskButton_->click();
}

QWidget* Form::firstInTabOrder() const {
  for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
    if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this) &&
        isAncestorOf(w))
      return w;
  }
  return nullptr;
}

// From the bottom: the controls that draw on the window, the surface, the other controls;
// each group in the order of creation.
void Form::stackControls() {
  surfaceLayer_->raise();
  for (QObject* child : children()) {
    auto* control = qobject_cast<QWidget*>(child);
    if (control && control != surfaceLayer_ && !control->isWindow() && !drawsOnWindow(control))
      control->raise();
  }
}

void Form::placeOnScreen() {
  centrePending_ = false;
  if (position_ == Position::Designed) {
    move(designedBounds_.topLeft());
  } else if (position_ == Position::ScreenCenter) {
    // Some systems know a window's frame once the window exists, others only once the
    // window manager has framed it; until then the frame of the same border kind seen
    // before stands in, and the window is centred again when its own frame is known.
    create();
    QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull()) {
      centrePending_ = true;
      frame = learntFrames[borderKind(this)].value_or(QMargins());
    }
    centreWith(frame);
  }
}

// Centres the whole window, frame included, and places its client area inside the frame.
void Form::centreWith(const QMargins& frame) {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QSize outer = size().grownBy(frame);
  const QPoint frameCorner = area.topLeft() + QPoint((area.width() - outer.width()) / 2,
                                                     (area.height() - outer.height()) / 2);
  assumedFrame_ = frame;
  setGeometry(QRect(frameCorner + QPoint(frame.left(), frame.top()), size()));
}

// Once the window manager has framed a window centred with a stand-in frame, the window
// is centred with its own.
void Form::centreWithOwnFrame() {
  if (!centrePending_ || !isVisible() || !windowHandle()) return;
  const QMargins frame = windowHandle()->frameMargins();
  if (frame.isNull()) return;
  centrePending_ = false;
  learntFrames[borderKind(this)] = frame;
  if (frame != assumedFrame_) centreWith(frame);
}

// A modal window belongs to the window it blocks: the modal window showing already, or
// else the main window. The window manager keeps it above that window, gives it no
// taskbar entry of its own and does not minimise it alone.
void Form::belongToOwner() {
  QWidget* owner = QApplication::activeModalWidget();
  if (!owner || owner == this) owner = mainWindow();
  if (!owner || owner == this || !owner->windowHandle()) return;
  create();
  windowHandle()->setTransientParent(owner->windowHandle());
}

int Form::showModal() {
  // A second request while the window is showing modally changes nothing; once the main
  // window has closed, nothing opens any more.
  if (isVisible() && isModal()) return mrNone;
  if (runEnding()) return mrCancel;
  belongToOwner();
  placeOnScreen();
  setResult(mrNone);
  surfacePressed_ = false;
  // Modal to the windows it belongs to, not to the whole program: a window that belongs to
  // none of them, such as the help beside an exercise, keeps taking input.
  setWindowModality(Qt::WindowModal);
  if (seams::testMode()) {
    show();
    // Focus moves (and so the exit events of edit fields) need the active window.
    activateWindow();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return mrNone;
  }
  if (maximized_) setWindowState(windowState() | Qt::WindowMaximized);
  return exec();
}

void Form::closeModal(int result) {
  done(result);
}

void Form::reject() {
  done(mrCancel);
}

void Form::repaintSurface() {
  canvas_->fill(Qt::transparent);
  surfaceDrawn_ = false;
}

Canvas& Form::canvas() {
  growSurface();
  return *canvas_;
}

// The surface grows with the window and keeps what was drawn on it. A hidden window
// gets its resize event only when shown, so drawing asks for the size, too.
void Form::growSurface() {
  // In picture pixels: a window that shows its picture larger draws it at its own size.
  const int w = (width() + pictureScale_ - 1) / pictureScale_;
  const int h = (height() + pictureScale_ - 1) / pictureScale_;
  if (w > surface_.width() || h > surface_.height()) {
    // Zeroed memory is transparent already, and a large block of it takes up memory only
    // where something is drawn: a window that is made but never drawn on costs next to
    // nothing for its surface.
    const int breite = qMax(w, surface_.width());
    const int hoehe = qMax(h, surface_.height());
    const qsizetype zeile = qsizetype(breite) * 4;
    void* pixel = std::calloc(size_t(zeile) * size_t(hoehe), 1);
    if (!pixel) throw std::bad_alloc();
    QImage larger(
        static_cast<uchar*>(pixel), breite, hoehe, zeile, QImage::Format_ARGB32_Premultiplied,
        [](void* p) { std::free(p); }, pixel);
    QPainter(&larger).drawImage(0, 0, surface_);
    surface_ = larger;
  }
}

void Form::resizeEvent(QResizeEvent* event) {
  fitPicture();
  growSurface();
  surfaceLayer_->setGeometry(rect());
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

// Qt hands a press that a control ignores (a label, a panel) on to its window; here it
// belongs to that control. Once a press on the free surface holds a button, the moves
// and the release belong to the window wherever they are.
bool Form::onSurface(const QMouseEvent* event) const {
  return childAt(event->position().toPoint()) == nullptr;
}

// In picture pixels: each covers pictureScale × pictureScale window pixels. A position
// comes as the corner of the screen's pixel under the pointer; its middle decides.
QPoint Form::picturePosition(const QMouseEvent* event) const {
  const QPointF p = event->position() + QPointF(0.5, 0.5) / devicePixelRatioF();
  return QPoint(int(std::floor(p.x() / pictureScale_)), int(std::floor(p.y() / pictureScale_)));
}

void Form::setPictureSize(const QSize& size) {
  pictureSize_ = size;
  fitPicture();
}

// The top of the highest panel docked at the bottom, or the window's height.
int Form::roomAbovePanels() const {
  int top = height();
  for (const Panel* panel : findChildren<const Panel*>(Qt::FindDirectChildrenOnly))
    if (panel->docked() && !panel->isHidden()) top = std::min(top, panel->y());
  return top;
}

QSize Form::pictureArea() const {
  return QSize(width() / pictureScale_, roomAbovePanels() / pictureScale_);
}

// The whole factor by which the picture fits into the room above the panels, and the
// images and shapes placed and sized by it.
void Form::fitPicture() {
  int scale = 1;
  if (!pictureSize_.isEmpty())
    scale = std::max(
        1, std::min(width() / pictureSize_.width(), roomAbovePanels() / pictureSize_.height()));
  if (scale == pictureScale_) return;
  pictureScale_ = scale;
  for (MouseControl* control : findChildren<MouseControl*>()) control->fitPictureScale();
  for (KeyboardCursor* cursor : findChildren<KeyboardCursor*>()) cursor->fitPictureScale();
  growSurface();
  surfaceLayer_->update();
}

void Form::mousePressEvent(QMouseEvent* event) {
  if (!onSurface(event)) return;
  surfacePressed_ = true;
  const QPoint p = picturePosition(event);
  emit mouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void Form::mouseMoveEvent(QMouseEvent* event) {
  if (!surfacePressed_ && !onSurface(event)) return;
  const QPoint p = picturePosition(event);
  emit mouseMove(event->modifiers(), p.x(), p.y());
}

void Form::mouseReleaseEvent(QMouseEvent* event) {
  const bool mine = surfacePressed_ || onSurface(event);
  if (event->buttons() == Qt::NoButton) surfacePressed_ = false;
  if (!mine) return;
  const QPoint p = picturePosition(event);
  emit mouseUp(event->button(), event->modifiers(), p.x(), p.y());
}

void focusAfterNewTask(QAbstractButton* newTask, std::function<QWidget*()> answer) {
  QObject::connect(newTask, &QAbstractButton::clicked, newTask, [answer] {
    QWidget* feld = answer();
    if (feld && feld->isVisible() && feld->isEnabled()) feld->setFocus();
  });
}
