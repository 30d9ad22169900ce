#pragma once

// Sets up the running QApplication for the program: German texts in Qt's own dialogs
// and buttons, the stand-ins for the program's fonts. Error boxes are titled with the
// application's name, which the program sets itself.
void initPlatform();
