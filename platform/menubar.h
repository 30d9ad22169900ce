#pragma once

#include <QList>
#include <QMenuBar>

// The menu bar of the main window. In a window too narrow for all its menus, the menus
// that do not fit move to a second row below the first, as a narrow window's menu bar
// wraps, so none hides behind an overflow button; each keeps its access key.
//
// While assistive technology listens, its drop-down menus do not close when Alt is pressed
// (Escape closes them). Qt then passes each key to the screen reader and delivers it only
// after the answer, or after 100 ms without one, while the shortcut Alt+letter acts at
// once: the Alt of the very shortcut that opened a menu would often reach the menu late
// and close it again.
class MenuBar : public QMenuBar {
  Q_OBJECT

 public:
  explicit MenuBar(QWidget* parent = nullptr);

  // Every menu of the bar in its order, in whichever row it stands.
  const QList<QAction*>& menus() const { return menus_; }
  // The second row; hidden while every menu fits in the first.
  QMenuBar* secondRow() const { return secondRow_; }

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void actionEvent(QActionEvent* event) override;

 private:
  qsizetype fitting(int width) const;
  void wrap();

  QMenuBar* secondRow_;
  QList<QAction*> menus_;
  bool moving_ = false;
};
