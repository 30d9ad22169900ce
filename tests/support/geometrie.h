#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <vector>

class QAction;

// Helpers for the tests of the geometry window: its captions, tasks from scripted draws,
// marks placed as a pupil places them, and the drawing read back pixel by pixel.

inline const QString spiegelung = QStringLiteral("Geometrie - Spiegelungen");
inline const QString drehung = QStringLiteral("Geometrie - Drehungen");
inline const QString mittelsenkrechte =
    QStringLiteral("Geometrie - Konstruktionen - Mittelsenkrechte");
inline const QString winkelhalbierende =
    QStringLiteral("Geometrie - Konstruktionen - Winkelhalbierende");
inline const QString freiesKonstruieren =
    QStringLiteral("Geometrie - Konstruktionen - Freies Konstruieren");

// A pixel of the drawing.
QColor punkt(int x, int y);
QColor punkt(QPoint p);
// How many pixels of the drawing have the colour.
int zaehle(const QColor& farbe);

// Chooses the menu command and expects the window to open.
void oeffne(QAction* befehl);

// The draws of a reflection task: six coordinates from -14 to 25, then the axis.
std::vector<int> spiegelaufgabe(const std::array<QPoint, 3>& ecken, QPoint oben, QPoint unten);
// The draws of any other task: each coordinate from 11 to 30 followed by the centre and
// the angle (10 to 170), the last of which stay; then an axis, which these modes do not use.
std::vector<int> andereaufgabe(const std::array<QPoint, 3>& ecken, QPoint zentrum = {300, 300},
                               int winkel = 90);
// "Neue Aufgabe" with these draws.
void neueAufgabe(const std::vector<int>& werte);

// Like a pupil: "Punkte zeichnen", then a press where the point goes.
void setzePunkt(QPoint p, Qt::MouseButton taste = Qt::LeftButton);
// Like a pupil: two points, then "2 Punkte Linie".
void zieheLinie(QPoint a, QPoint b);

// The pixels of a segment as the canvas draws it, end pixel left out.
std::vector<QPoint> strecke(QPoint a, QPoint b);
// Every pixel of the segment has the colour in the drawing.
void erwarteStrecke(QPoint a, QPoint b, const QColor& farbe);

// The smallest rectangle around the pixels of the drawing within the area that are not
// white; a null rectangle for none.
QRect tinte(const QRect& bereich);
// The middle of that rectangle.
QPointF tintenmitte(const QRect& bereich);

// The pixels of the colour that lie on none of the lines are the vertices' names: each
// within a name's reach of its vertex, beyond it as seen from the triangle's middle, and
// every vertex has a name.
void erwarteNamen(const std::array<QPoint, 3>& ecken,
                  const std::vector<std::vector<QPoint>>& linien, const QColor& farbe);
