#include "terms/Unit11.h"

TForm11* Form11 = nullptr;
// placeholder until the window is built
const QString TForm11::ersterHinweis;
TForm11::TForm11(QWidget* parent) : Form(parent) {
  Label4 = new Label(this, "Label4", {});
  Label5 = new Label(this, "Label5", {});
  Edit1 = new Edit(this, "Edit1", {});
  Edit2 = new Edit(this, "Edit2", {});
  Edit3 = new Edit(this, "Edit3", {});
}
