#pragma once

#include <QString>
#include <QUrl>

class QWidget;

// Which help page belongs to which window in its present mode, and what a page is filled
// in with when it is shown: the version, and the worked solution of the present task.
// The pages are files of their own in hilfe/seiten/ (see hilfe/README.md).

// The address of a page by its name, the file name without ".html"; and back.
QUrl hilfeseite(const QString& name);
QString seitenname(const QUrl& seite);

// The name of the page of a window in its present mode; empty for a window that has none.
// A window the program does not know (a message box) has the page of its owner.
QString seiteFuer(const QWidget* fenster);

// The name of the page of an exercise by its key (the key of its verdicts, common/aufgabe.h);
// empty for a key the program does not know.
QString seiteFuerUebung(const QString& uebung);

// A page's text with what depends on the present state filled in.
QString seiteFuellen(const QUrl& seite, const QString& text);

// Gives the program its help, with the windows of the run; hilfeBeenden takes it away.
void hilfeEinrichten();
void hilfeBeenden();
