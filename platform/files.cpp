/*
 * Finds the data folder, asks for a save file name and lets the user choose a printer; in test
 * mode each takes its answer from the seams functions instead of the system locations and dialogs.
 */
#include "platform/files.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include "platform/seams_internal.h"

QString dataFolder() {
  if (seams::testMode()) return seams::dataFolderSet();
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString saveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                     const QString& filter) {
  if (seams::testMode()) return seams::recordFileDialog({caption, proposed, filter});
  return QFileDialog::getSaveFileName(parent, caption, proposed, filter);
}

bool choosePrinter(QPrinter* printer, QWidget* parent) {
  if (seams::testMode()) {
    const QString datei = seams::recordPrintDialog();
    // An empty name from the recorded print dialog counts as a cancel.
    if (datei.isEmpty()) return false;
    // Printing then goes to a PDF file of that name.
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(datei);
    return true;
  }
  QPrintDialog dialog(printer, parent);
  return dialog.exec() == QDialog::Accepted;
}
