#include "shell/start.h"

#include <QGuiApplication>

#include "app/programm.h"
#include "common/programmzustand.h"
#include "common/sprechen.h"
#include "drills/Unit2.h"
#include "drills/Unit6.h"
#include "drills/Zahlenordnen.h"
#include "functions/Unit4.h"
#include "functions/Unit5.h"
#include "functions/Unit7.h"
#include "geometry/Unit10.h"
#include "hilfe/wegweiser.h"
#include "lernstand/einrichten.h"
#include "numberline/Unit9.h"
#include "percent/Unit8.h"
#include "platform/accessible.h"
#include "platform/application.h"
#include "shell/Funktionsauswertung.h"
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
  hauptfensterErzeugen();
  fensterErzeugen();
}

void hauptfensterErzeugen() {
  // The name titles the error boxes; the desktop file name ties the windows to the
  // installed desktop entry and its icon. No display name: Qt would append it to every
  // window title.
  QGuiApplication::setApplicationName(programmname);
  QGuiApplication::setDesktopFileName(programmkennung);
  programmzustandNullen();
  dezimal = false;
  // Screen readers hear the maths of names, verdicts and tasks in words.
  setSpokenForm(gesprochen);
  // The windows, in their order of creation; the first is the main window.
  erzeuge(Form1);
  setMainWindow(Form1);
}

void fensterErzeugen() {
  erzeuge(BtnBottomDlg1);
  erzeuge(Funktion);
  erzeuge(BtnBottomDlg2);
  erzeuge(BtnBottomDlg3);
  erzeuge(BtnBottomDlg);
  erzeuge(BtnBottomDlg4);
  erzeuge(BtnBottomDlg5);
  erzeuge(Form9);
  erzeuge(Form10);
  erzeuge(Form11);
  erzeuge(BtnBottomDlg6);
  erzeuge(Zahlenordnen);
  erzeuge(Funktionsauswertung);
  // The help beside them, for every window of the run.
  hilfeEinrichten();
  // The pupil's record, opened once the main window shows.
  lernstandEinrichten();
}

void nachDemStart() {}

void programmende() {
  lernstandBeenden();
  hilfeBeenden();
  zerstoere(Funktionsauswertung);
  zerstoere(Zahlenordnen);
  zerstoere(BtnBottomDlg6);
  zerstoere(Form11);
  zerstoere(Form10);
  zerstoere(Form9);
  zerstoere(BtnBottomDlg5);
  zerstoere(BtnBottomDlg4);
  zerstoere(BtnBottomDlg);
  zerstoere(BtnBottomDlg3);
  zerstoere(BtnBottomDlg2);
  zerstoere(Funktion);
  zerstoere(BtnBottomDlg1);
  zerstoere(Form1);
}
