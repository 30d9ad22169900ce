#pragma once

#include <QImage>
#include <QStringList>
#include <QUrl>

// The pictures of the help pages, drawn when a page is shown with the program's own
// drawing: a page shows <img src="bild:NAME">. "bild:loesung-zahlenstrahl" is the number
// line's worked solution of the present task. An unknown name gives a null image.
QImage hilfebild(const QUrl& adresse);
// The names of the pictures that do not depend on a task.
QStringList hilfebildnamen();
