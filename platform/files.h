#pragma once

#include <QString>

class QPrinter;
class QWidget;

// What the program keeps beyond a run, and the system's dialogs for saving a file and for
// printing. In test mode none of them touches the user's folders or shows a dialog (see
// seams.h).

// The folder where the program keeps its data: the system's folder for the application's
// data. In test mode only the folder a test gave with seams::setDataFolder, and none
// (empty) without one: the program then keeps nothing beyond the run.
QString dataFolder();

// The system's dialog for saving a file, starting at the proposed path. Returns the path
// chosen, or an empty text when the user cancelled.
QString saveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                     const QString& filter);

// The system's print dialog for the printer. Returns whether the user chose to print.
bool choosePrinter(QPrinter* printer, QWidget* parent);
