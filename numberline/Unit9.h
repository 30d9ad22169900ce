#pragma once

#include "platform/controls.h"
#include "platform/form.h"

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

  void FormCreate();
  void zahlenstrahl();
  void pfeil(int x);
  void rpfeil(int x1, int x2);
  void button3Click();
  void Image1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void Image1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void Button2Click();

  double zahl1 = 0;
  double zahl2 = 0;
  int subtraktion = 0;
  int startx = 0;
  int zielx = 0;
  int strahlx = 0;
  int strahly = 0;

 private:
  // The mode stands in the first letter of the caption the menu set.
  bool platzieren() const;
  bool addieren() const;
};

extern TForm9* Form9;
