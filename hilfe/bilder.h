#pragma once

#include <QImage>
#include <QStringList>
#include <QUrl>

// The pictures of the help pages, drawn when a page is shown with the program's own
// drawing: a page shows <img src="bild:NAME">. "bild:loesung-zahlenstrahl" is the number
// line's worked solution of the present task, "bild:loesung-koordinaten" that of the
// coordinate window. An unknown name gives a null image. For a screen of more device
// pixels per pixel the picture is drawn at its resolution, with that device pixel ratio.
QImage hilfebild(const QUrl& adresse, qreal geraetepixel = 1);
// The names of the pictures that do not depend on a task.
QStringList hilfebildnamen();
