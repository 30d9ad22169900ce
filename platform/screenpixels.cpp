#include "platform/screenpixels.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace {

bool immer = false;
// The object whose own interface is being made, to be wrapped.
QObject* innen = nullptr;

// The screen a position lies on, and how it maps: Qt keeps each screen's top-left corner
// where the screen's pixels have it and scales from there.
QScreen* bildschirm(QPoint logisch) {
  QScreen* screen = QGuiApplication::screenAt(logisch);
  return screen ? screen : QGuiApplication::primaryScreen();
}

bool gebraucht() {
  if (immer) return true;
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
  for (const QScreen* screen : QGuiApplication::screens())
    if (screen->devicePixelRatio() != 1) return true;
  return false;
}

// An object as its own interface describes it, with its rectangle in the screen's pixels.
class ScreenPixels : public QAccessibleInterface {
 public:
  explicit ScreenPixels(QAccessibleInterface* inner) : inner_(inner) {}

  bool isValid() const override { return inner_->isValid(); }
  QObject* object() const override { return inner_->object(); }
  QWindow* window() const override { return inner_->window(); }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    return inner_->relations(match);
  }
  QAccessibleInterface* focusChild() const override { return inner_->focusChild(); }
  // The children's rectangles are in the screen's pixels, too; an object that finds its
  // children otherwise (a menu's items) is asked in its own pixels.
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = childCount() - 1; i >= 0; --i) {
      QAccessibleInterface* kind = child(i);
      if (kind && kind->isValid() && kind->rect().contains(x, y)) return kind;
    }
    const QPoint p = fromScreenPixels(QPoint(x, y));
    return inner_->childAt(p.x(), p.y());
  }
  QAccessibleInterface* parent() const override { return inner_->parent(); }
  QAccessibleInterface* child(int index) const override { return inner_->child(index); }
  int childCount() const override { return inner_->childCount(); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return inner_->indexOfChild(child);
  }
  QString text(QAccessible::Text t) const override { return inner_->text(t); }
  void setText(QAccessible::Text t, const QString& text) override { inner_->setText(t, text); }
  QRect rect() const override { return toScreenPixels(inner_->rect()); }
  QAccessible::Role role() const override { return inner_->role(); }
  QAccessible::State state() const override { return inner_->state(); }
  QColor foregroundColor() const override { return inner_->foregroundColor(); }
  QColor backgroundColor() const override { return inner_->backgroundColor(); }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return inner_->interface_cast(type);
  }
  void virtual_hook(int id, void* data) override { inner_->virtual_hook(id, data); }

 private:
  // Qt's cache holds and deletes it.
  QAccessibleInterface* inner_;
};

// Asked before every other factory: the object's own interface, made by the factories
// behind this one, wrapped. The application itself has no place.
QAccessibleInterface* factory(const QString&, QObject* object) {
  if (object == innen || object == qApp || !gebraucht()) return nullptr;
  QObject* const vorher = innen;
  innen = object;
  QAccessibleInterface* inner = QAccessible::queryAccessibleInterface(object);
  innen = vorher;
  return inner ? new ScreenPixels(inner) : nullptr;
}

}  // namespace

void installScreenPixels(bool always) {
  immer = immer || always;
  static const bool installed = [] {
    QAccessible::installFactory(factory);
    return true;
  }();
  Q_UNUSED(installed);
}

QRect toScreenPixels(const QRect& rect) {
  if (rect.isNull()) return rect;
  const QScreen* screen = bildschirm(rect.center());
  const qreal s = screen->devicePixelRatio();
  const QPoint ecke = screen->geometry().topLeft();
  const QPointF links = QPointF(ecke) + QPointF(rect.topLeft() - ecke) * s;
  return QRect(qRound(links.x()), qRound(links.y()), qRound(rect.width() * s),
               qRound(rect.height() * s));
}

QPoint fromScreenPixels(const QPoint& point) {
  for (const QScreen* screen : QGuiApplication::screens()) {
    const qreal s = screen->devicePixelRatio();
    const QPoint ecke = screen->geometry().topLeft();
    const QPointF logisch = QPointF(ecke) + QPointF(point - ecke) / s;
    if (screen->geometry().contains(logisch.toPoint())) return logisch.toPoint();
  }
  return point;
}
