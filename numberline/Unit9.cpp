#include "numberline/Unit9.h"

TForm9* Form9 = nullptr;
// placeholder until the window is built
TForm9::TForm9(QWidget* parent) : Form(parent) {
  Label4 = new Label(this, "Label4", {});
  button3 = new Button(this, "button3", {}, {});
}
