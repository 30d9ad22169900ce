#include "shell/start.h"

#include "common/programmzustand.h"
#include "drills/Unit2.h"
#include "drills/Unit6.h"
#include "numberline/Unit9.h"
#include "platform/application.h"
#include "shell/Unit1.h"
#include "shell/Unit3.h"
#include "shell/Unitaust.h"
#include "terms/Unit11.h"

namespace {

template <typename Window>
void erzeuge(Window*& instanz) {
  instanz = new Window;
}

template <typename Window>
void zerstoere(Window*& instanz) {
  delete instanz;
  instanz = nullptr;
}

}  // namespace

void programmstart() {
  programmzustandNullen();
  dezimal = false;
  // The order of creation; the windows of the function, value-table, rule-of-three,
  // geometry and percent exercises take their places in it as they come.
  erzeuge(Form1);
  setMainWindow(Form1);
  erzeuge(BtnBottomDlg1);
  erzeuge(BtnBottomDlg3);
  erzeuge(BtnBottomDlg);
  erzeuge(BtnBottomDlg4);
  erzeuge(Form9);
  erzeuge(Form11);
}

void programmende() {
  zerstoere(Form11);
  zerstoere(Form9);
  zerstoere(BtnBottomDlg4);
  zerstoere(BtnBottomDlg);
  zerstoere(BtnBottomDlg3);
  zerstoere(BtnBottomDlg1);
  zerstoere(Form1);
}
