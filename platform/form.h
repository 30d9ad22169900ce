#pragma once

#include <QDialog>
#include <QImage>
#include <QMargins>
#include <QPointer>
#include <functional>
#include <memory>

#include "platform/boxes.h"
#include "platform/canvas.h"

class BitBtn;
class QAbstractButton;

// A window of the program: shown modally, closed by its OK or Cancel button, by Escape
// or by its close box. It has a surface of its own to draw on, which lies over its
// labels, images and shapes and under its other controls (see platform/README.md).
class Form : public QDialog {
  Q_OBJECT

 public:
  // Where the window appears: centred on the screen, where the system puts it, or at
  // the place given with setOuterBounds.
  enum class Position { ScreenCenter, Default, Designed };

  explicit Form(QWidget* parent = nullptr);
  ~Form() override;

  void setCaption(const QString& caption) { setWindowTitle(caption); }
  QString caption() const { return windowTitle(); }
  // The caption's character at a position counted from 1; a null character past its end.
  // Windows that serve several exercises read their mode from it.
  QChar captionChar(int position) const {
    const QString text = caption();
    return position >= 1 && position <= text.size() ? text.at(position - 1) : QChar();
  }

  // Fixed dialog border with the given client size.
  void setDialogClientSize(int width, int height);
  // Sizeable border; bounds of the whole window including its frame.
  void setOuterBounds(int left, int top, int width, int height);
  void setPosition(Position position) { position_ = position; }
  Position position() const { return position_; }
  // Shown maximised. In test mode the window keeps its own size instead, so that
  // positions in it do not depend on the size of the test screen.
  void setMaximized(bool maximized) { maximized_ = maximized; }
  bool maximized() const { return maximized_; }
  void setColor(const QColor& colour);
  QColor color() const { return palette().color(QPalette::Window); }

  // Shows the window modally and returns its modal result once it is closed. It blocks
  // the windows it belongs to (the modal window showing, or the main window), not a window
  // beside them such as the help. In test mode it returns mrNone at once and the window
  // stays open until it is closed. While the window is showing modally, a second call
  // changes nothing and returns mrNone.
  int showModal();
  int modalResult() const { return result(); }
  // Ends the modal showing with this result.
  void closeModal(int result);

  // The window's own drawing surface. Where nothing is drawn it shows the window's
  // colour (and reads as that colour).
  Canvas& canvas();

  // The window's drawing (its surface, images and shapes) is made for a picture of this
  // size at its top-left corner. Where the room above the docked panels holds a whole
  // multiple of it (a maximised window on a large screen), the drawing is shown that
  // many times larger: every picture pixel is pictureScale × pictureScale window pixels.
  // The program goes on working in picture pixels: the surface, the places and sizes of
  // its images and shapes, and the positions of presses, moves and releases on them.
  void setPictureSize(const QSize& size);
  int pictureScale() const { return pictureScale_; }
  // The room above the docked panels, in picture pixels.
  QSize pictureArea() const;
  // Repaints the window: what was drawn on its surface is gone.
  void repaintSurface();

  // The button that Escape presses.
  void setCancelButton(BitBtn* button) { cancelButton_ = button; }
  // The button that Return in one of the window's edit fields presses while it is shown
  // and enabled, as a click would (see Edit); none by default.
  void setCheckButton(QAbstractButton* button) { checkButton_ = button; }
  QAbstractButton* checkButton() const { return checkButton_; }
  // The control that holds the focus whenever the window opens; without one, the first
  // control in the tab order does.
  void setActiveControl(QWidget* control) { activeControl_ = control; }
  QWidget* activeControl() const { return activeControl_; }
  // The button that poses a new task. Whenever the window shows without a task of its own
  // (hasTask false), it is pressed as the pupil would press it, once the window is open.
  void setNewTaskButton(QAbstractButton* button, std::function<bool()> hasTask);

  // Frame sizes of a window with a sizeable border: client = outer minus these.
  static constexpr int frameWidth = 8;
  static constexpr int frameHeight = 27;

 signals:
  // Presses, moves and releases on the window's free surface (also through controls
  // that take no mouse input), at window positions.
  void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void mouseMove(Qt::KeyboardModifiers shift, int x, int y);
  void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

 public slots:
  void reject() override;

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void placeOnScreen();
  void poseMissingTask();
  void centreWith(const QMargins& frame);
  void centreWithOwnFrame();
  void belongToOwner();
  QWidget* firstInTabOrder() const;
  void stackControls();
  void growSurface();
  bool onSurface(const QMouseEvent* event) const;
  QPoint picturePosition(const QMouseEvent* event) const;
  int roomAbovePanels() const;
  void fitPicture();

  Position position_ = Position::Default;
  bool maximized_ = false;
  QRect designedBounds_;
  QImage surface_;
  QWidget* surfaceLayer_ = nullptr;
  std::unique_ptr<Canvas> canvas_;
  BitBtn* cancelButton_ = nullptr;
  QPointer<QAbstractButton> checkButton_;
  QWidget* activeControl_ = nullptr;
  QPointer<QAbstractButton> newTaskButton_;
  std::function<bool()> hasTask_;
  bool centrePending_ = false;
  QMargins assumedFrame_;
  bool surfacePressed_ = false;
  bool surfaceDrawn_ = false;
  QSize pictureSize_;
  int pictureScale_ = 1;
};

// After each click of a window's new-task button, by mouse or access key, once the handlers
// connected before have run (so connect it after the button's own handler), the focus goes
// where the pupil answers: to the control `answer` names, where it is shown and enabled. A
// digit typed next then never lands in the button or in a number the task gives.
void focusAfterNewTask(QAbstractButton* newTask, std::function<QWidget*()> answer);
