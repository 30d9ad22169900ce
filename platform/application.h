#pragma once

class QWidget;

// Sets up the running QApplication for the program: German texts in Qt's own dialogs
// and buttons, the stand-ins for the program's fonts. Error boxes are titled with the
// application's name, which the program sets itself.
void initPlatform();

// The application's main window: the windows shown modally belong to it, and closing it
// ends the run with every window, whatever input is still queued behind the close.
void setMainWindow(QWidget* window);
QWidget* mainWindow();
// Whether the main window has been closed in this run; no window opens any more.
bool runEnding();

// Shows the window and runs the event loop until it has been painted on the screen (at
// most a few seconds, for a display that never shows it), so that the pupil sees it before
// the program goes on with its start. The pupil's input meanwhile waits in the queue.
void showAndWaitUntilPainted(QWidget* window);
