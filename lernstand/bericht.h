#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <vector>

#include "lernstand/auswertung.h"

class QPagedPaintDevice;

// The report for the teacher: the pupil, the period, the table of the areas, the chart and
// the wrong answers with the right ones, on A4 pages with the pupil and the page at the
// foot. The same pages go to a PDF file, to a printer and into pictures.

// How many of the last wrong answers the report lists; the spreadsheet file has them all.
constexpr int falscheImBericht = 200;

// Writes every page onto the device (a PDF writer, a printer). False when it could not.
bool berichtDrucken(const Lernstandsbild& bild, QPagedPaintDevice& geraet,
                    const QDateTime& erstellt);
bool berichtAlsPdf(const Lernstandsbild& bild, const QString& pfad, const QDateTime& erstellt);
// A page (counted from 1) as a picture of an A4 page at the resolution; pages tells how
// many there are.
QImage berichtsseite(const Lernstandsbild& bild, int seite, int dpi, const QDateTime& erstellt,
                     int* seiten = nullptr);

// Every verdict as a spreadsheet file that German spreadsheet programs open as it is:
// UTF-8 with a byte order mark, semicolons between the fields, a decimal comma, one line a
// verdict after a line of headings.
QByteArray csvDatei(const QString& schueler, const std::vector<Urteilszeile>& urteile);
bool csvSpeichern(const QString& pfad, const QByteArray& inhalt);
