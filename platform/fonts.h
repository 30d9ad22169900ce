#pragma once

#include <QFont>
#include <QString>

// A font by the program's family name ("MS Sans Serif", "System", "Arial") and its
// height in pixels. Families missing on the machine stand in through the substitutes
// that installFontSubstitutes sets up.
QFont platformFont(const QString& family, int pixelHeight, bool bold = false);

// The default font of windows: "MS Sans Serif", 11 pixels.
QFont defaultFont();

// The default font of drawings (bitmaps and window surfaces): "MS Sans Serif", 12
// pixels, the smallest a pupil reads on a drawing without effort.
QFont drawingFont();

// Maps the program's family names to installed fonts: "MS Sans Serif" and "Arial" to
// Liberation Sans, "System" to Liberation Sans too (narrow enough for the button captions).
void installFontSubstitutes();
