/*
 * Provides the dialog controls: labels that fit their width to their text, line edits whose Enter
 * clicks the form's check button, buttons that click on Enter, glyph buttons that close their
 * dialog only after every other click handler, bottom-docked panels, radio groups, up-down arrows,
 * and mouse controls. The mouse controls keep their bounds in picture pixels, multiply them by the
 * form's picture scale, and map screen positions back to picture pixels. Shape and Image draw
 * through a Canvas and paint its display image, so their pixels match the screen's resolution. The
 * form's picture scale, check button and cancel button are the state these controls share with
 * their window.
 */
#include "platform/controls.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <algorithm>
#include <cmath>

#include "platform/accessible.h"
#include "platform/boxes.h"
#include "platform/form.h"
#include "platform/help.h"

namespace {

// A template, so a MouseControl subclass gets its own setGeometry, which hides QWidget's and
// scales the bounds, instead of QWidget's unscaled one.
template <typename Control>
void place(Control* control, const QString& name, const QRect& bounds) {
  control->setObjectName(name);
  control->setGeometry(bounds);
}

// Return or the keypad's Enter with no modifier besides the keypad flag, so Shift+Enter or
// Ctrl+Enter is not treated as Enter.
bool isEnter(const QKeyEvent* event) {
  return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
         (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

// lineHeight_ keeps the placed height so that fitWidth can restore one line's height after word
// wrap is turned off again.
Label::Label(QWidget* parent, const QString& name, const QRect& bounds, const QString& caption)
    : QLabel(parent), lineHeight_(bounds.height()) {
  installLabelAccessibility();
  place(this, name, bounds);
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setCaption(caption);
}

void Label::setCaption(const QString& caption) {
  setText(caption);
  fitWidth();
  // Emitted after fitWidth, so receivers already see the label's new size.
  emit captionSet();
}

void Label::setWrapWidth(int width) {
  wrapWidth_ = width;
  fitWidth();
}

// The width follows the text in the label's font; the height stays as placed.
void Label::fitWidth() {
  // With no wrap width the label only widens or narrows, and an empty text keeps the old width.
  // With a wrap width, a text of 140 pixels against a wrap width of 100 wraps to 100 wide at
  // heightForWidth(100), while one of 80 becomes 80 × lineHeight_.
  const int width = QFontMetrics(font()).horizontalAdvance(text());
  if (wrapWidth_ <= 0) {
    if (!text().isEmpty()) resize(width, height());
    return;
  }
  setWordWrap(width > wrapWidth_);
  if (wordWrap())
    resize(wrapWidth_, heightForWidth(wrapWidth_));
  else
    resize(text().isEmpty() ? this->width() : width, lineHeight_);
}

void Label::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  // A new font changes the text's advance, so the size is fitted again.
  if (event->type() == QEvent::FontChange) fitWidth();
}

Edit::Edit(QWidget* parent, const QString& name, const QRect& bounds) : QLineEdit(parent) {
  place(this, name, bounds);
  connect(this, &QLineEdit::textChanged, this, &Edit::changed);
}

void Edit::setText(const QString& text) {
  QLineEdit::setText(text);
  // The caret goes to the end only when the whole text fits; otherwise it goes to 0, so the field
  // shows the start of a long text rather than its tail.
  setCursorPosition(showsWholeText() ? int(text.size()) : 0);
}

// As QLineEdit lays out its line: the contents without the text margins and its own
// margin of 2 pixels on either side, and room for the caret after the text.
bool Edit::showsWholeText() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect contents = style()
                             ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                             .marginsRemoved(textMargins());
  constexpr int lineMargin = 2;
  const QFontMetrics metrics(font());
  // Overhang on the left, the advance, one pixel for the caret, and overhang on the right. For
  // example, a contents width of 100 leaves 96, so a 90-pixel text with no bearings needs 91 and
  // fits.
  const int needed = std::max(0, -metrics.minLeftBearing()) + metrics.horizontalAdvance(text()) +
                     1 + std::max(0, -metrics.minRightBearing());
  return needed <= contents.width() - 2 * lineMargin;
}

void Edit::keyPressEvent(QKeyEvent* event) {
  // Enter is taken over only when the form has a check button that is visible and enabled. exited
  // is emitted before the click, so the field's leaving is handled before the check runs;
  // otherwise the key goes to QLineEdit.
  auto* form = qobject_cast<Form*>(window());
  QAbstractButton* check = form ? form->checkButton() : nullptr;
  if (isEnter(event) && check && check->isVisible() && check->isEnabled()) {
    emit exited();
    check->click();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void Edit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // A box or another window taking the focus is no exit: the field keeps it for when
  // its window is active again.
  if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
    return;
  emit exited();
}

Button::Button(QWidget* parent, const QString& name, const QRect& bounds, const QString& caption)
    : QPushButton(caption, parent) {
  place(this, name, bounds);
  setAutoDefault(false);
}

// Without auto-default Qt would hand Enter to the window's default button.
void Button::keyPressEvent(QKeyEvent* event) {
  if (isEnter(event)) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

// Returns the German captions; an empty string is the result only for a value outside the three
// kinds.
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
  // OK becomes the dialog's default button. Cancel registers itself with its form, so that the
  // form knows its cancel button.
  if (kind == Kind::Ok) setDefault(true);
  if (kind == Kind::Cancel) {
    if (auto* form = qobject_cast<Form*>(parent->window())) form->setCancelButton(this);
  }
  // The flag makes connectNotify ignore these two connections. clickStarts is connected first and
  // clickEnds last, and Qt calls slots in the order they were connected, so the other handlers run
  // between the two.
  reconnecting_ = true;
  connect(this, &QPushButton::clicked, this, &BitBtn::clickStarts);
  endConnection_ = connect(this, &QPushButton::clicked, this, &BitBtn::clickEnds);
  reconnecting_ = false;
}

// The closing must come after every click handler, so it moves behind each new one.
void BitBtn::connectNotify(const QMetaMethod& signal) {
  QPushButton::connectNotify(signal);
  // Only a new connection to clicked moves clickEnds; the flag stops the reconnect below from
  // triggering itself again.
  if (reconnecting_ || signal != QMetaMethod::fromSignal(&QAbstractButton::clicked)) return;
  reconnecting_ = true;
  disconnect(endConnection_);
  endConnection_ = connect(this, &QPushButton::clicked, this, &BitBtn::clickEnds);
  reconnecting_ = false;
}

void BitBtn::clickStarts() {
  // Counting failures before the other handlers run lets clickEnds tell whether any of them failed
  // during this click.
  failuresBefore_ = failedHandlers();
}

void BitBtn::clickEnds() {
  // The dialog stays open if the button's own handler fails or any other handler's failure raised
  // the count. Help opens help for the window. OK and Cancel end a QDialog with mrOk or mrCancel,
  // and in a window that is no dialog they do nothing more.
  if (handler_ && !runGuarded(handler_)) return;
  if (failedHandlers() != failuresBefore_) return;
  if (kind_ == Kind::Help) {
    showHelpFor(window());
    return;
  }
  if (auto* dialog = qobject_cast<QDialog*>(window()))
    dialog->done(kind_ == Kind::Ok ? mrOk : mrCancel);
}

void BitBtn::keyPressEvent(QKeyEvent* event) {
  if (isEnter(event)) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

// The glyph stands 2 pixels from the left edge; the text is centred in the rest.
void BitBtn::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // Text and icon are cleared so the style draws only the button's face; the glyph and the text
  // are drawn by hand below.
  option.text.clear();
  option.icon = QIcon();
  painter.drawControl(QStyle::CE_PushButton, option);

  constexpr int glyph = 16;
  const QRect glyphBox(2, (height() - glyph) / 2, glyph, glyph);
  painter.save();
  switch (kind_) {
    case Kind::Ok:
      painter.setPen(QPen(QColor(0, 128, 0), 2));
      painter.drawPolyline(
          QPolygon({glyphBox.topLeft() + QPoint(3, 8), glyphBox.topLeft() + QPoint(7, 12),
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

  // The text box runs from just right of the glyph to the right edge: for a width of 75 and a
  // glyph right edge of 17 it is x 18, 57 wide.
  const QRect textBox(glyphBox.right() + 1, 0, width() - glyphBox.right() - 1, height());
  painter.drawItemText(textBox, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                       text(), QPalette::ButtonText);
}

Bevel::Bevel(QWidget* parent, const QString& name, const QRect& bounds) : QFrame(parent) {
  place(this, name, bounds);
  setFrameStyle(QFrame::Box | QFrame::Sunken);
  // Clicks go through the frame to the controls inside it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

Panel::Panel(QWidget* parent, const QString& name, const QRect& bounds) : QFrame(parent) {
  place(this, name, bounds);
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setAutoFillBackground(true);
  // A panel keeps the face colour of dialogs, also on a window of another colour.
  QPalette farben = palette();
  farben.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
  setPalette(farben);
}

void Panel::alignBottom() {
  docked_ = true;
  // Watching the parent's events lets every resize of the parent dock the panel again.
  parentWidget()->installEventFilter(this);
  dock();
}

void Panel::dock() {
  const QWidget* parent = parentWidget();
  // Full parent width, same height, at the bottom: a 40-pixel panel in a 400 × 300 parent goes to
  // (0, 260, 400, 40).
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
    // Read as a caption is read aloud, "bis 1/10" as "bis ein Zehntel".
    QString caption = items.at(i);
    // Mnemonic ampersands are removed, and a doubled one becomes a literal ampersand through a
    // placeholder character, so "&Rot && Grün" becomes "Rot & Grün". An accessible name is set
    // only when the spoken form differs from that.
    caption.replace(QLatin1String("&&"), QStringLiteral("\u0001")).remove(QLatin1Char('&'));
    caption.replace(QChar(1), QLatin1Char('&'));
    const QString spoken = spokenForm(caption);
    if (spoken != caption) button->setAccessibleName(spoken);
    // The button's id is its index, so checkedId is the item index, and -1 when none is checked.
    group_.addButton(button, i);
    items_.push_back(button);
  }
  placeItems();
}

int RadioGroup::itemIndex() const {
  return group_.checkedId();
}

void RadioGroup::setItemIndex(int index) {
  if (index >= 0 && index < count()) {
    // An index out of range clears the choice. An exclusive group will not uncheck its checked
    // button, so exclusivity is turned off around the uncheck.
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

void RadioGroup::changeEvent(QEvent* event) {
  QGroupBox::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) placeItems();
}

// The items share the room inside the frame evenly, below its top line.
void RadioGroup::placeItems() {
  if (items_.empty()) return;
  const QRect inner = contentsRect();
  // Each item gets the integer share of the height, and half the leftover goes above the first.
  // For example, 102 pixels and 4 items gives 25 each, starting 1 pixel lower.
  const int itemHeight = inner.height() / count();
  const int topMargin = inner.top() + (inner.height() % count()) / 2;
  for (int i = 0; i < count(); ++i)
    items_[size_t(i)]->setGeometry(8, topMargin + i * itemHeight, width() - 10, itemHeight);
}

UpDown::UpDown(QWidget* parent, const QString& name, const QRect& bounds) : QWidget(parent) {
  place(this, name, bounds);
  up_ = new QToolButton(this);
  up_->setArrowType(Qt::UpArrow);
  // The up arrow takes the upper half rounded down, so a height of 21 gives up 10 and down 11.
  // Neither arrow takes the focus, and both repeat while held.
  up_->setGeometry(0, 0, bounds.width(), bounds.height() / 2);
  down_ = new QToolButton(this);
  down_->setArrowType(Qt::DownArrow);
  down_->setGeometry(0, bounds.height() / 2, bounds.width(), bounds.height() - bounds.height() / 2);
  up_->setAccessibleName(QStringLiteral("Nach oben"));
  down_->setAccessibleName(QStringLiteral("Nach unten"));
  for (QToolButton* arrow : {up_, down_}) {
    arrow->setFocusPolicy(Qt::NoFocus);
    arrow->setAutoRepeat(true);
  }
  setFocusPolicy(Qt::NoFocus);
  connect(up_, &QToolButton::clicked, this, [this] { step(Arrow::Up); });
  connect(down_, &QToolButton::clicked, this, [this] { step(Arrow::Down); });
}

void UpDown::setRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
  setPosition(position_);
}

void UpDown::setPosition(int position) {
  // Clamped into the range; when maximum is below minimum, only minimum remains.
  position_ = qBound(minimum_, position, qMax(minimum_, maximum_));
}

void UpDown::step(Arrow arrow) {
  // Summed in 64 bits, so a step near the int limits cannot overflow. Going past an end wraps to
  // the other end or stops there: with a range of 0 to 10, an increment of 3 and a position of 9,
  // Up gives 0 with wrapping and 10 without. clicked is emitted in every case.
  const qint64 next = qint64(position_) + (arrow == Arrow::Up ? increment_ : -qint64(increment_));
  if (next > maximum_)
    position_ = wrap_ ? minimum_ : maximum_;
  else if (next < minimum_)
    position_ = wrap_ ? maximum_ : minimum_;
  else
    position_ = int(next);
  emit clicked(arrow);
}

// bounds_ holds the geometry in picture pixels; the widget's real geometry is that times the
// picture scale.
MouseControl::MouseControl(QWidget* parent) : QWidget(parent), bounds_(QWidget::geometry()) {}

int MouseControl::pictureScale() const {
  const auto* form = qobject_cast<const Form*>(window());
  // Outside a Form the picture scale is 1.
  return form ? form->pictureScale() : 1;
}

void MouseControl::setGeometry(const QRect& bounds) {
  bounds_ = bounds;
  const int scale = pictureScale();
  // Bounds (10, 20, 30, 40) at scale 2 give the widget the geometry (20, 40, 60, 80).
  QWidget::setGeometry(QRect(bounds.topLeft() * scale, bounds.size() * scale));
}

// Called after the form's picture scale changes, so the widget takes its new size from the
// unscaled bounds.
void MouseControl::fitPictureScale() {
  setGeometry(bounds_);
  update();
}

// A position comes as the corner of the screen's pixel under the pointer; its middle
// decides which picture pixel it is.
QPoint MouseControl::inPicture(QPointF position) const {
  const int scale = pictureScale();
  const QPointF mitte = position + QPointF(0.5, 0.5) / devicePixelRatioF();
  // With a device pixel ratio of 2 and a picture scale of 3, x 5.75 becomes 6.0 and maps to
  // picture pixel 2. floor makes positions left of or above the widget negative instead of
  // rounding them to 0.
  return QPoint(int(std::floor(mitte.x() / scale)), int(std::floor(mitte.y() / scale)));
}

bool MouseControl::passedOn(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  // Only while the left button is not captured and the pointer is outside this widget does the
  // event go to the widget beneath it in the window, or to the window itself. In that case the
  // function returns true and the caller ignores the event.
  if (captured_ || rect().contains(p)) return false;
  QWidget* top = window();
  const QPoint inTop = mapTo(top, p);
  QWidget* beneath = top->childAt(inTop);
  if (!beneath) beneath = top;
  if (beneath == this) return false;
  QMouseEvent moved(event->type(), beneath->mapFrom(top, inTop), event->scenePosition(),
                    event->globalPosition(), event->button(), event->buttons(), event->modifiers(),
                    event->pointingDevice());
  QCoreApplication::sendEvent(beneath, &moved);
  return true;
}

void MouseControl::mousePressEvent(QMouseEvent* event) {
  // Only a left press captures, so a drag with the left button keeps reporting here even outside
  // the widget.
  if (event->button() == Qt::LeftButton) captured_ = true;
  const QPoint p = inPicture(event->position());
  emit mouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void MouseControl::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() != Qt::NoButton && passedOn(event)) return;
  const QPoint p = inPicture(event->position());
  emit mouseMove(event->modifiers(), p.x(), p.y());
}

void MouseControl::mouseReleaseEvent(QMouseEvent* event) {
  // Checked before the capture ends, so the release that ends a left drag is still reported here.
  const bool passed = passedOn(event);
  if (event->button() == Qt::LeftButton) captured_ = false;
  if (passed) return;
  const QPoint p = inPicture(event->position());
  emit mouseUp(event->button(), event->modifiers(), p.x(), p.y());
  // A right release opens the popup only when it happens inside the widget.
  if (event->button() == Qt::RightButton && rect().contains(event->position().toPoint()))
    emit contextPopup(p.x(), p.y());
}

// A popup asked for with the mouse comes with the release (above); only the keyboard's
// request comes here.
void MouseControl::contextMenuEvent(QContextMenuEvent* event) {
  if (event->reason() == QContextMenuEvent::Mouse) return;
  const QPoint p = inPicture(event->pos());
  emit contextPopup(p.x(), p.y());
}

Shape::Shape(QWidget* parent, const QString& name, const QRect& bounds) : MouseControl(parent) {
  place(this, name, bounds);
  // Tracking reports moves with no button held as well.
  setMouseTracking(true);
}

void Shape::setPenColor(const QColor& colour) {
  penColor_ = colour;
  update();
}

void Shape::setBrushColor(const QColor& colour) {
  brushColor_ = colour;
  brushClear_ = false;
  update();
}

void Shape::setBrushClear(bool clear) {
  brushClear_ = clear;
  update();
}

// Drawn like the canvas draws an ellipse, so the circle has the same pixels, and on the
// screen as sharp as the canvas's display.
void Shape::paintEvent(QPaintEvent*) {
  // The circle has the smaller side as its diameter and is centred in the widget. The display
  // scale multiplies the device pixel ratio by the picture scale, and the result is drawn back at
  // the widget's logical size.
  const int diameter = qMin(width(), height());
  QImage circle(size(), QImage::Format_ARGB32_Premultiplied);
  circle.fill(Qt::transparent);
  Canvas canvas(&circle);
  canvas.setPenColor(penColor_);
  canvas.setBrushColor(brushColor_);
  canvas.setBrushClear(brushClear_);
  const int left = (width() - diameter) / 2, top = (height() - diameter) / 2;
  canvas.ellipse(left, top, left + diameter, top + diameter);
  const qreal dpr = devicePixelRatioF();
  canvas.setDisplayScale(dpr * pictureScale());
  const QImage& shown = canvas.display();
  QPainter(this).drawImage(QRectF(0, 0, shown.width() / dpr, shown.height() / dpr), shown);
}

Image::Image(QWidget* parent, const QString& name, const QRect& bounds) : MouseControl(parent) {
  place(this, name, bounds);
  setMouseTracking(true);
  // Every canvas operation reports the area it changed to changed(), which repaints and marks it
  // stale.
  canvas_ = std::make_unique<Canvas>(&bitmap_, [this] { changed(canvas_->lastChange()); });
}

void Image::newBitmap(int width, int height) {
  later_ = nullptr;
  // Negative sizes become 0. A pending deferred drawing is dropped, and a fresh canvas on the new
  // bitmap takes over from the old one's pen, brush and kept operations.
  bitmap_ = QImage(qMax(width, 0), qMax(height, 0), QImage::Format_RGB32);
  bitmap_.fill(Qt::white);
  *canvas_ = Canvas(&bitmap_, [this] { changed(canvas_->lastChange()); });
  changed(bitmap_.rect());
}

// The bitmap stays null until a paint, bitmap() or canvas() needs it; drawLater then creates it at
// laterSize_ and runs the drawing.
void Image::newBitmapLater(int width, int height, std::function<void(Canvas&)> draw) {
  bitmap_ = QImage();
  laterSize_ = QSize(width, height);
  later_ = std::move(draw);
  update();
}

void Image::drawLater() {
  // The function is moved into a local first, since newBitmap clears later_.
  const std::function<void(Canvas&)> draw = std::move(later_);
  newBitmap(laterSize_.width(), laterSize_.height());
  draw(*canvas_);
}

const QImage& Image::bitmap() const {
  // Even a const read of the bitmap runs the pending drawing first, so callers never see the null
  // bitmap.
  if (later_) const_cast<Image*>(this)->drawLater();
  return bitmap_;
}

Canvas& Image::canvas() {
  // Without a pending drawing, a null bitmap is created at the widget's current size.
  if (later_)
    drawLater();
  else if (bitmap_.isNull())
    newBitmap(width(), height());
  return *canvas_;
}

void Image::setTransparent(bool transparent) {
  transparent_ = transparent;
  update();
}

// A line on the display may reach a little beyond the pixels it sets in the bitmap.
void Image::changed(const QRect& area) {
  // The area is clipped to the bitmap and gathered into stale_ for the transparent path. The
  // repaint area is scaled and widened by one: (2, 3, 4, 5) at scale 2 becomes (3, 5, 10, 12).
  const QRect inside = area & bitmap_.rect();
  stale_ |= inside;
  const int scale = pictureScale();
  update(QRect(inside.topLeft() * scale, inside.size() * scale).adjusted(-1, -1, 1, 1));
}

// The bitmap as the canvas's display draws it at the screen's resolution and the window's
// picture scale, its pixels one to one on the screen's.
void Image::paintEvent(QPaintEvent*) {
  if (later_) drawLater();
  QPainter painter(this);
  const qreal dpr = devicePixelRatioF();
  const qreal scale = dpr * pictureScale();
  canvas_->setDisplayScale(scale);
  const QImage& picture = canvas_->display();
  const QRectF target(0, 0, picture.width() / dpr, picture.height() / dpr);
  if (!transparent_) {
    painter.drawImage(target, picture);
    return;
  }
  // White is see-through.
  if (scale != shownScale_) {
    shownScale_ = scale;
    stale_ = bitmap_.rect();
  }
  if (!stale_.isEmpty()) {
    // Redone after every change while an instrument is dragged: only where the picture
    // changed, into the picture of the last time.
    const bool opaque = picture.format() == QImage::Format_RGB32;
    // The stale area is converted to display pixels and widened by 2, for lines that reach beyond
    // their bitmap pixels.
    QRect area = scale == 1 ? stale_
                            : QRectF(stale_.x() * scale, stale_.y() * scale, stale_.width() * scale,
                                     stale_.height() * scale)
                                  .toAlignedRect()
                                  .adjusted(-2, -2, 2, 2);
    // A display that is not RGB32 is converted whole and processed in place, since each line is
    // then read from shown_ itself.
    if (!opaque) {
      shown_ = picture.convertToFormat(QImage::Format_ARGB32);
      area = shown_.rect();
    } else if (shown_.size() != picture.size() ||
               shown_.format() != QImage::Format_ARGB32_Premultiplied) {
      // Every pixel is opaque or fully clear, so premultiplied is the same and blends
      // faster.
      shown_ = QImage(picture.size(), QImage::Format_ARGB32_Premultiplied);
      area = shown_.rect();
    }
    area &= shown_.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(shown_.scanLine(y));
      const auto* from = opaque ? reinterpret_cast<const QRgb*>(picture.constScanLine(y)) : line;
      for (int x = area.left(); x <= area.right(); ++x) {
        // RGB32 pixels are forced opaque, and any pixel whose colour is pure white, whatever its
        // alpha, becomes fully transparent: 0xffffffff becomes 0, while 0xff808080 stays as it is.
        const QRgb value = opaque ? from[x] | 0xff000000u : from[x];
        line[x] = (value & 0xffffffu) == 0xffffffu ? 0 : value;
      }
    }
    stale_ = QRect();
  }
  painter.drawImage(target, shown_);
}
