#pragma once

#include "common/aufgabe.h"
#include "numberline/zahlenstrahlweg.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/keycursor.h"

// The number line from -10 to 10: placing numbers (caption "Zahlenstrahl") and hops of
// sums and differences (caption "Addieren und Subtrahieren am Zahlenstrahl").
class TForm9 : public Form {
  Q_OBJECT

 public:
  explicit TForm9(QWidget* parent = nullptr);

  Image* Image1;
  Panel* Panel1;
  Label* Label2;
  Label* Label4;
  Label* Label1;  // verdict
  Edit* Edit1;    // shows the task
  Button* button3;
  BitBtn* CancelBtn;
  BitBtn* HelpBtn;
  Button* Button2;
  // The keyboard's way to press on the line: a click in placing mode, a drag in adding mode.
  KeyboardCursor* Zeiger;

  void FormCreate();
  void zahlenstrahl();
  void pfeil(int x);
  void rpfeil(int x1, int x2);
  void button3Click();
  void Image1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void Image1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void Button2Click();
  void ZeigerDown(QPoint p);
  void ZeigerUp(QPoint p);

  // The number at a column of the line in words: "3", "-2.5".
  static QString stelle(int x);

  // The caption of the mode whose verdict Label1 shows.
  QString urteilsmodus;

  double zahl1 = 0;
  double zahl2 = 0;
  int subtraktion = 0;
  int startx = 0;
  int zielx = 0;
  int strahlx = 0;
  int strahly = 0;
  // The task shown, its verdicts and what of it counts.
  Aufgabe aufgabe;

  // The mode stands in the first letter of the caption the menu set.
  bool platzieren() const;
  bool addieren() const;
  // The exercise's key in the pupil's record.
  QString uebung() const;

  // The task, for its hints and worked solution.
  Zahlenstrahlaufgabe aufgabenwert() const;

  // The column of the number n on the line: -10 at 20, 0 at 320, 10 at 620.
  static double spalte(double n);
  // A number as the tasks show it: two decimals and a point (-3.00, 7.50).
  static QString zahltext(double zahl);
  // The drawing on any canvas, the window's picture or a picture of the help: the line
  // from -10 to 10, a downward arrow at a column, a hop with its arrowhead at x2.
  static void strahlZeichnen(Canvas& c);
  static void pfeilZeichnen(Canvas& c, int x);
  static void bogenZeichnen(Canvas& c, int x1, int x2);

 protected:
  void showEvent(QShowEvent* event) override;
};

extern TForm9* Form9;
