#include "platform/controls.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/boxes.h"
#include "platform/form.h"

namespace {

template <typename Control>
void place(Control* control, const QString& name, const QRect& bounds) {
  control->setObjectName(name);
  control->setGeometry(bounds);
}

}  // namespace

Label::Label(QWidget* parent, const QString& name, const QRect& bounds, const QString& caption)
    : QLabel(parent) {
  place(this, name, bounds);
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setText(caption);
}

void Label::setCaption(const QString& caption) {
  setText(caption);
  resize(QFontMetrics(font()).horizontalAdvance(caption), height());
}

Edit::Edit(QWidget* parent, const QString& name, const QRect& bounds) : QLineEdit(parent) {
  place(this, name, bounds);
  connect(this, &QLineEdit::textChanged, this, &Edit::changed);
}

void Edit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  emit exited();
}

Button::Button(QWidget* parent, const QString& name, const QRect& bounds, const QString& caption)
    : QPushButton(caption, parent) {
  place(this, name, bounds);
  setAutoDefault(false);
}

QString BitBtn::defaultCaption(Kind kind) {
  switch (kind) {
    case Kind::Ok:
      return QStringLiteral("OK");
    case Kind::Cancel:
      return QStringLiteral("Abbrechen");
    case Kind::Help:
      return QStringLiteral("&Hilfe");
  }
  return {};
}

BitBtn::BitBtn(QWidget* parent, const QString& name, const QRect& bounds, Kind kind)
    : QPushButton(defaultCaption(kind), parent), kind_(kind) {
  place(this, name, bounds);
  setAutoDefault(false);
  if (kind == Kind::Ok) setDefault(true);
  if (kind == Kind::Cancel) {
    if (auto* form = qobject_cast<Form*>(parent->window())) form->setCancelButton(this);
  }
  connect(this, &QPushButton::clicked, this, &BitBtn::pressed);
}

void BitBtn::pressed() {
  if (handler_ && !runGuarded(handler_)) return;
  if (kind_ == Kind::Help) return;
  if (auto* dialog = qobject_cast<QDialog*>(window())) dialog->done(kind_ == Kind::Ok ? mrOk : mrCancel);
}

// The glyph stands 2 pixels from the left edge; the text is centred in the rest.
void BitBtn::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  option.icon = QIcon();
  painter.drawControl(QStyle::CE_PushButton, option);

  constexpr int glyph = 16;
  const QRect glyphBox(2, (height() - glyph) / 2, glyph, glyph);
  painter.save();
  switch (kind_) {
    case Kind::Ok:
      painter.setPen(QPen(QColor(0, 128, 0), 2));
      painter.drawPolyline(QPolygon({glyphBox.topLeft() + QPoint(3, 8), glyphBox.topLeft() + QPoint(7, 12),
                                     glyphBox.topLeft() + QPoint(13, 3)}));
      break;
    case Kind::Cancel:
      painter.setPen(QPen(QColor(255, 0, 0), 2));
      painter.drawLine(glyphBox.topLeft() + QPoint(3, 3), glyphBox.topLeft() + QPoint(12, 12));
      painter.drawLine(glyphBox.topLeft() + QPoint(12, 3), glyphBox.topLeft() + QPoint(3, 12));
      break;
    case Kind::Help:
      painter.setPen(QColor(0, 0, 255));
      painter.drawText(glyphBox, Qt::AlignCenter, QStringLiteral("?"));
      break;
  }
  painter.restore();

  const QRect textBox(glyphBox.right() + 1, 0, width() - glyphBox.right() - 1, height());
  painter.drawItemText(textBox, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                       text(), QPalette::ButtonText);
}

Bevel::Bevel(QWidget* parent, const QString& name, const QRect& bounds) : QFrame(parent) {
  place(this, name, bounds);
  setFrameStyle(QFrame::Box | QFrame::Sunken);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

Panel::Panel(QWidget* parent, const QString& name, const QRect& bounds) : QFrame(parent) {
  place(this, name, bounds);
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setAutoFillBackground(true);
}

void Panel::alignBottom() {
  docked_ = true;
  parentWidget()->installEventFilter(this);
  dock();
}

void Panel::dock() {
  const QWidget* parent = parentWidget();
  setGeometry(0, parent->height() - height(), parent->width(), height());
}

bool Panel::eventFilter(QObject* watched, QEvent* event) {
  if (docked_ && watched == parentWidget() && event->type() == QEvent::Resize) dock();
  return QFrame::eventFilter(watched, event);
}

RadioGroup::RadioGroup(QWidget* parent, const QString& name, const QRect& bounds,
                       const QString& caption, const QStringList& items)
    : QGroupBox(caption, parent) {
  place(this, name, bounds);
  group_.setExclusive(true);
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items.at(i), this);
    button->setObjectName(name + QStringLiteral("Item") + QString::number(i));
    group_.addButton(button, i);
    items_.push_back(button);
  }
  placeItems();
}

int RadioGroup::itemIndex() const { return group_.checkedId(); }

void RadioGroup::setItemIndex(int index) {
  if (index >= 0 && index < count()) {
    items_[size_t(index)]->setChecked(true);
  } else if (QAbstractButton* checked = group_.checkedButton()) {
    group_.setExclusive(false);
    checked->setChecked(false);
    group_.setExclusive(true);
  }
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  placeItems();
}

// The items share the height below the caption evenly.
void RadioGroup::placeItems() {
  if (items_.empty()) return;
  const int textHeight = QFontMetrics(font()).height();
  const int room = height() - textHeight - 5;
  const int itemHeight = room / count();
  const int topMargin = textHeight + 1 + (room % count()) / 2;
  for (int i = 0; i < count(); ++i)
    items_[size_t(i)]->setGeometry(8, topMargin + i * itemHeight, width() - 10, itemHeight);
}

UpDown::UpDown(QWidget* parent, const QString& name, const QRect& bounds) : QWidget(parent) {
  place(this, name, bounds);
  up_ = new QToolButton(this);
  up_->setArrowType(Qt::UpArrow);
  up_->setGeometry(0, 0, bounds.width(), bounds.height() / 2);
  down_ = new QToolButton(this);
  down_->setArrowType(Qt::DownArrow);
  down_->setGeometry(0, bounds.height() / 2, bounds.width(), bounds.height() - bounds.height() / 2);
  connect(up_, &QToolButton::clicked, this, [this] { emit clicked(Arrow::Up); });
  connect(down_, &QToolButton::clicked, this, [this] { emit clicked(Arrow::Down); });
}

void MouseControl::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit mouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void MouseControl::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit mouseMove(event->modifiers(), p.x(), p.y());
}

void MouseControl::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit mouseUp(event->button(), event->modifiers(), p.x(), p.y());
}

void MouseControl::contextMenuEvent(QContextMenuEvent* event) {
  emit contextPopup(event->pos().x(), event->pos().y());
}

Shape::Shape(QWidget* parent, const QString& name, const QRect& bounds) : MouseControl(parent) {
  place(this, name, bounds);
  setMouseTracking(true);
}

void Shape::setPenColor(const QColor& colour) {
  penColor_ = colour;
  update();
}

void Shape::setBrushColor(const QColor& colour) {
  brushColor_ = colour;
  update();
}

void Shape::setBrushClear(bool clear) {
  brushClear_ = clear;
  update();
}

void Shape::paintEvent(QPaintEvent*) {
  const int diameter = qMin(width(), height());
  QPainter painter(this);
  painter.setPen(QPen(penColor_, 0));
  if (brushClear_)
    painter.setBrush(Qt::NoBrush);
  else
    painter.setBrush(brushColor_);
  painter.drawEllipse(QRect((width() - diameter) / 2, (height() - diameter) / 2, diameter - 1,
                            diameter - 1));
}

Image::Image(QWidget* parent, const QString& name, const QRect& bounds) : MouseControl(parent) {
  place(this, name, bounds);
  setMouseTracking(true);
  newBitmap(0, 0);
}

void Image::newBitmap(int width, int height) {
  bitmap_ = QImage(qMax(width, 0), qMax(height, 0), QImage::Format_RGB32);
  bitmap_.fill(Qt::white);
  canvas_ = std::make_unique<Canvas>(&bitmap_, [this] { update(); });
  update();
}

void Image::setTransparent(bool transparent) {
  transparent_ = transparent;
  update();
}

void Image::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!transparent_) {
    painter.drawImage(0, 0, bitmap_);
    return;
  }
  // White is see-through.
  QImage shown = bitmap_.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < shown.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
    for (int x = 0; x < shown.width(); ++x)
      if ((line[x] & 0xffffffu) == 0xffffffu) line[x] = 0;
  }
  painter.drawImage(0, 0, shown);
}
