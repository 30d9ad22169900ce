#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// Icons drawn from one SVG file, so the window icon and the installed icons look alike at
// every size.

// The picture of the SVG file at size x size pixels, transparent around it; a null image
// when the file is missing or no SVG.
QImage svgBild(const QString& datei, int groesse);

// An icon that draws the SVG file at each size it is shown at, once a size is needed.
QIcon svgIcon(const QString& datei);
