#pragma once

// Sets up the running QApplication for the program: German texts in Qt's own dialogs
// and buttons, the stand-ins for the program's fonts, the name shown in error boxes.
void initPlatform();
