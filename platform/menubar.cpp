#include "platform/menubar.h"

#include <QAccessible>
#include <QActionEvent>
#include <QMenu>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace {

// Alt alone enters the first row only; the second row's menus open with their keys.
class SecondRowStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_MenuBar_AltKeyNavigation) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// A drop-down menu closes on Alt only while no screen reader listens (see menubar.h).
class MenuStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_MenuBar_AltKeyNavigation && QAccessible::isActive()) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

MenuBar::MenuBar(QWidget* parent) : QMenuBar(parent) {
  secondRow_ = new QMenuBar(this);
  secondRow_->setObjectName(QStringLiteral("secondRow"));
  auto* style = new SecondRowStyle;
  style->setParent(secondRow_);
  secondRow_->setStyle(style);
  secondRow_->hide();
}

// How many menus, from the first, fit side by side in a row of this width; the item
// sizes are those the bar gives its items.
qsizetype MenuBar::fitting(int width) const {
  const int panel = style()->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, this);
  const int margin = style()->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, this);
  const int spacing = style()->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, this);
  int x = panel + margin + spacing;
  qsizetype count = 0;
  for (QAction* menu : menus_) {
    if (menu->isVisible()) {
      QStyleOptionMenuItem option;
      initStyleOption(&option, menu);
      const QSize text = fontMetrics().size(Qt::TextShowMnemonic, menu->text());
      const int itemWidth =
          style()->sizeFromContents(QStyle::CT_MenuBarItem, &option, text, this).width();
      if (x + itemWidth > width - panel) break;
      x += itemWidth + spacing;
    }
    ++count;
  }
  return count;
}

int MenuBar::heightForWidth(int width) const {
  const int row = QMenuBar::heightForWidth(width);
  return fitting(width) < menus_.size() ? 2 * row : row;
}

void MenuBar::resizeEvent(QResizeEvent* event) {
  QMenuBar::resizeEvent(event);
  wrap();
}

void MenuBar::actionEvent(QActionEvent* event) {
  QMenuBar::actionEvent(event);
  if (moving_) return;
  if (event->type() == QEvent::ActionAdded) {
    const qsizetype before = menus_.indexOf(event->before());
    menus_.insert(before < 0 ? menus_.size() : before, event->action());
    if (QMenu* menu = event->action()->menu()) {
      auto* style = new MenuStyle;
      style->setParent(menu);
      menu->setStyle(style);
    }
  } else if (event->type() == QEvent::ActionRemoved) {
    menus_.removeAll(event->action());
  }
}

// The first menus that fit stay in the first row, the others go to the second, each row
// in the bar's order.
void MenuBar::wrap() {
  const qsizetype first = fitting(width());
  const QList<QAction*> row1 = menus_.mid(0, first), row2 = menus_.mid(first);
  if (actions() != row1 || secondRow_->actions() != row2) {
    moving_ = true;
    for (QAction* menu : actions()) removeAction(menu);
    for (QAction* menu : secondRow_->actions()) secondRow_->removeAction(menu);
    addActions(row1);
    secondRow_->addActions(row2);
    moving_ = false;
    updateGeometry();
  }
  const int row = QMenuBar::heightForWidth(width());
  secondRow_->setGeometry(0, row, width(), qMax(0, height() - row));
  secondRow_->setVisible(!row2.isEmpty());
}
