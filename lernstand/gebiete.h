#pragma once

#include <QString>
#include <QStringList>

// The areas of practice as "Lernstand" and the report name them: one for each exercise's
// key, in the order of the menu.

// The area's name; an exercise that this program does not know (a newer program's) is
// named by its key.
QString gebietsname(const QString& uebung);
// Where the area stands in the tables: known areas in the order of the menu, others after.
int gebietsrang(const QString& uebung);
// The keys of the exercises this program knows, in the order of the menu.
QStringList gebietsschluessel();
