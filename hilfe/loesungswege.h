#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class TBtnBottomDlg;
class TBtnBottomDlg2;
class TBtnBottomDlg4;
class TBtnBottomDlg5;
class TBtnBottomDlg6;
class TForm10;
class TForm11;
class TForm9;
class TFunktion;
class TZahlenordnen;

// The worked solution of the task a window poses at present, step by step, as a part of
// its help page. The help shows it once the pupil has checked the task (the window's
// `aufgabe.geprueft()`); building it only reads the window's task (see hilfe/README.md).
struct Loesungsweg {
  QString html;          // the steps
  QStringList eingaben;  // what the answer fields take, in their order; none where one clicks
};

Loesungsweg loesungsweg(const TBtnBottomDlg& drill);
Loesungsweg loesungsweg(const TBtnBottomDlg4& bruchdrill);
Loesungsweg loesungsweg(const TForm11& terme);
Loesungsweg loesungsweg(const TForm9& zahlenstrahl);
Loesungsweg loesungsweg(const TBtnBottomDlg6& prozent);
Loesungsweg loesungsweg(const TBtnBottomDlg5& dreisatz);
Loesungsweg loesungsweg(const TBtnBottomDlg2& wertetabelle);
Loesungsweg loesungsweg(const TZahlenordnen& ordnen);
// In the rule modes eingaben is the factor to type; elsewhere one presses on the drawing.
Loesungsweg loesungsweg(const TFunktion& koordinaten);

// The number line's solution in columns of its picture: where the pupil lets go of the
// mouse to place the number, or the hop from the first number to the result.
struct Zahlenstrahlloesung {
  bool platzieren = false;
  int ziel = 0;  // placing: the number's column
  int von = 0;   // adding: the hop, its arrowhead at bis
  int bis = 0;
  double ergebnis = 0;
};
Zahlenstrahlloesung zahlenstrahlloesung(const TForm9& zahlenstrahl);

// The coordinate window's solution on its drawing: the point of a point task, or two
// points of the graph (the first is the one to read the factor from in the rule modes),
// and where the presses on them go; and the answer to the function question that the
// next new point asks after the fifth.
struct Koordinatenloesung {
  bool punktaufgabe = true;
  int versatz = 0;        // the coordinate on the drawing's left and bottom edge
  bool hyperbel = false;  // the graph is y = faktor / x rather than y = faktor · x
  double faktor = 0;
  std::vector<QPoint> zehntel;  // in tenths of a unit
  std::vector<QPoint> klicks;   // in the drawing's pixels
  std::optional<bool> funktion;
};
Koordinatenloesung koordinatenloesung(const TFunktion& koordinaten);

// The geometry window's solution on its drawing: the marks to set with "Punkte zeichnen",
// in their order, and whether "2 Punkte Linie" then joins the last two (the bisectors)
// rather than "3 Punkte Dreieck" the three (reflections and rotations). No marks without
// a task of the present mode.
struct Geometrieloesung {
  std::vector<QPoint> marken;
  bool linie = false;
};
Geometrieloesung geometrieloesung(const TForm10& geometrie);
Loesungsweg loesungsweg(const TForm10& geometrie);
