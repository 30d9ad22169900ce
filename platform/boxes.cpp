#include "platform/boxes.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/seams_internal.h"

QString messageTitle(MessageKind kind) {
  return kind == MessageKind::Information ? QStringLiteral("Information")
                                          : QStringLiteral("Bestätigen");
}

int messageBox(const QString& text, MessageKind kind) {
  const int closedResult = kind == MessageKind::Information ? mrCancel : mrNo;
  if (seams::testMode())
    return seams::recordMessage({messageTitle(kind), text, kind}, closedResult);

  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(messageTitle(kind));
  box.setText(text);
  if (kind == MessageKind::Information) {
    box.setIcon(QMessageBox::Information);
    box.setStandardButtons(QMessageBox::Cancel);
    box.exec();
    return mrCancel;
  }
  box.setIcon(QMessageBox::Question);
  box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes ? mrYes : mrNo;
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
