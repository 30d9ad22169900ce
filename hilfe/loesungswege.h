#pragma once

#include <QString>
#include <QStringList>

class TBtnBottomDlg;
class TBtnBottomDlg4;
class TForm11;
class TForm9;

// The worked solution of the task a window poses at present, step by step, as a part of
// its help page. The help shows it once the pupil has checked the task (the window's flag
// `geprueft`); building it only reads the window's task (see hilfe/README.md).
struct Loesungsweg {
  QString html;          // the steps
  QStringList eingaben;  // what the answer fields take, in their order; none where one clicks
};

Loesungsweg loesungsweg(const TBtnBottomDlg& drill);
Loesungsweg loesungsweg(const TBtnBottomDlg4& bruchdrill);
Loesungsweg loesungsweg(const TForm11& terme);
Loesungsweg loesungsweg(const TForm9& zahlenstrahl);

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
