#include "platform/application.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include "platform/accessible.h"
#include "platform/focusframe.h"
#include "platform/fonts.h"
#include "platform/screenpixels.h"

namespace {

QPointer<QWidget> hauptfenster;
bool endet = false;

// Once the main window has agreed to close, the run ends at once: Qt's own quit after the
// last window would wait behind queued input, and a window opened by that input would
// cancel it and leave the program running without a window.
class MainWindowClose : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != hauptfenster || event->type() != QEvent::Close) return false;
    watched->event(event);
    if (event->isAccepted()) endRun();
    return true;
  }

 private:
  static void endRun() {
    endet = true;
    for (QWidget* fenster : QApplication::topLevelWidgets())
      if (fenster != hauptfenster && fenster->isVisible()) fenster->hide();
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
  }
};

// Whether a modal window blocks a window: it blocks the windows it belongs to, one above
// the other, and no other (the help beside an exercise stays free).
bool blocks(const QWidget* modal, const QWidget* fenster) {
  const QWindow* blockiert = fenster->windowHandle();
  if (!blockiert || !modal->windowHandle()) return false;
  for (const QWindow* w = modal->windowHandle()->transientParent(); w; w = w->transientParent())
    if (w == blockiert) return true;
  return false;
}

// The menus of a window that a modal window blocks take no input. A click queued behind
// the one that opened the modal window (a double click on a menu item) would otherwise
// reach the menu and run its command a second time.
class BlockedMenus : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        break;
      default:
        return false;
    }
    if (!qobject_cast<QMenu*>(watched) && !qobject_cast<QMenuBar*>(watched)) return false;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return false;
    // The menu's own window: a drop-down menu belongs to the window of its menu bar.
    QWidget* wurzel = static_cast<QWidget*>(watched);
    while (QWidget* oben = wurzel->parentWidget()) wurzel = oben;
    // A popup without an owner (a context menu opened by the modal window) is free, and so
    // is a menu of a window the modal window does not block (the help text's context menu).
    if (wurzel == modal || wurzel->windowType() == Qt::Popup) return false;
    return modal->windowModality() == Qt::ApplicationModal || blocks(modal, wurzel);
  }
};

// A window that a window-modal window blocks can still be activated by the window manager
// (Qt hands the activation on to the modal window only for application-modal ones); the
// modal window takes it back at once, so that the keys go where the pupil works.
class ModalKeepsActivation : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::WindowActivate) return false;
    auto* fenster = qobject_cast<QWidget*>(watched);
    QWidget* modal = QApplication::activeModalWidget();
    if (!fenster || !fenster->isWindow() || !modal || !blocks(modal, fenster)) return false;
    QPointer<QWidget> ziel = modal;
    QMetaObject::invokeMethod(
        qApp,
        [ziel] {
          if (ziel && ziel->isVisible()) ziel->activateWindow();
        },
        Qt::QueuedConnection);
    return false;
  }
};

// Ends a wait once its window has been painted: after the paint event, when the painted
// picture has gone to the screen.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QEventLoop* loop) : loop_(loop) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      QMetaObject::invokeMethod(loop_, &QEventLoop::quit, Qt::QueuedConnection);
    return false;
  }

 private:
  QEventLoop* loop_;
};

}  // namespace

void initPlatform() {
  static QTranslator* translator = nullptr;
  if (!translator) {
    translator = new QTranslator(qApp);
    if (translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QCoreApplication::installTranslator(translator);
    qApp->installEventFilter(new BlockedMenus(qApp));
    qApp->installEventFilter(new ModalKeepsActivation(qApp));
  }
  installFontSubstitutes();
  installFocusFrameStyle();
  QApplication::setFont(defaultFont());
  // Asked first, so that it reports every object's place, the labels' too.
  installLabelAccessibility();
  installScreenPixels();
}

void setMainWindow(QWidget* window) {
  hauptfenster = window;
  endet = false;
  if (window) window->installEventFilter(new MainWindowClose(window));
}

QWidget* mainWindow() {
  return hauptfenster;
}

bool runEnding() {
  return endet;
}

void showAndWaitUntilPainted(QWidget* window) {
  if (window->isVisible()) return;
  QEventLoop loop;
  FirstPaint paint(&loop);
  window->installEventFilter(&paint);
  window->show();
  QTimer::singleShot(3000, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  window->removeEventFilter(&paint);
}
