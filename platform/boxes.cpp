/*
 * Shows the program's message boxes, or in test mode hands them to the seams recorder instead. An
 * information box has a single OK button and always gives mrOk. A confirmation uses
 * ConfirmationBox, which notes when it closes with no button clicked, so messageBox can return
 * mrCancel rather than mrNo. Error boxes carry the application's name as their title.
 */
#include "platform/boxes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>

#include "platform/seams_internal.h"

namespace {

// Qt lets Escape and the close box of a box with "Ja" and "Nein" press "Nein"; here they
// close the box without an answer.
class ConfirmationBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;
  bool closedWithoutAnswer() const { return closedWithoutAnswer_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // Escape closes the box without pressing a button, so closeEvent below finds no clicked
    // button.
    if (event->matches(QKeySequence::Cancel)) {
      close();
      return;
    }
    QMessageBox::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override {
    if (!clickedButton()) closedWithoutAnswer_ = true;
    QMessageBox::closeEvent(event);
  }

 private:
  bool closedWithoutAnswer_ = false;
};

}  // namespace

QString messageTitle(MessageKind kind) {
  return kind == MessageKind::Information ? QStringLiteral("Information")
                                          : QStringLiteral("Bestätigen");
}

int messageBox(const QString& text, MessageKind kind) {
  // Nothing is shown in test mode; the recorder's value is the result.
  if (seams::testMode()) return seams::recordMessage({messageTitle(kind), text, kind});

  if (kind == MessageKind::Information) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(messageTitle(kind));
    box.setText(text);
    box.setIcon(QMessageBox::Information);
    // A box that only tells something is acknowledged with "OK", as a pupil expects.
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return mrOk;
  }
  ConfirmationBox box(QApplication::activeWindow());
  box.setWindowTitle(messageTitle(kind));
  box.setText(text);
  box.setIcon(QMessageBox::Question);
  box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
  box.setDefaultButton(QMessageBox::Yes);
  box.exec();
  // Checked first: with no clicked button, the comparison below would wrongly give mrNo.
  if (box.closedWithoutAnswer()) return mrCancel;
  return box.clickedButton() == box.button(QMessageBox::Yes) ? mrYes : mrNo;
}

void showErrorBox(const QString& message) {
  if (seams::testMode()) {
    seams::recordError(message);
    return;
  }
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(QApplication::applicationName());
  box.setIcon(QMessageBox::Critical);
  box.setText(message);
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}
