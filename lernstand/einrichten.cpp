/*
 * Creates the run's record and routes every verdict to it through the verdict writer. Opening the
 * record waits until the main window's first paint has been handled, via a zero-delay timer.
 * Shutdown deletes the windows, then detaches the writer before deleting the record, so no verdict
 * reaches a deleted one.
 */
#include "lernstand/einrichten.h"

#include <QEvent>
#include <QTimer>

#include "lernstand/Lernstand.h"
#include "lernstand/Schuelerwahl.h"
#include "platform/application.h"
#include "platform/files.h"
#include "shell/Unit1.h"

namespace {

Aufzeichnung* laufende = nullptr;

// Opens the record once the main window has painted itself for the first time.
class NachDemZeigen : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      // Removed at once, so only the first paint triggers the opening.
      watched->removeEventFilter(this);
      // The record is the timer's context object, so if it is deleted first the call is dropped.
      QTimer::singleShot(0, laufende, &lernstandOeffnen);
    }
    return false;
  }
};

}  // namespace

Aufzeichnung* aufzeichnung() {
  return laufende;
}

void lernstandEinrichten() {
  laufende = new Aufzeichnung;
  setzeUrteilsschreiber([](const Urteilseintrag& eintrag) {
    if (laufende) laufende->schreiben(eintrag);
  });
  if (Form1)
    QObject::connect(laufende, &Aufzeichnung::schuelerGewechselt, Form1, &TForm1::schuelerZeigen);
  // The filter is owned by the record and is deleted with it.
  if (QWidget* haupt = mainWindow()) haupt->installEventFilter(new NachDemZeigen(laufende));
}

void lernstandOeffnen() {
  if (laufende && !laufende->geoeffnet()) laufende->oeffnen(dataFolder());
}

void lernstandBeenden() {
  delete Schuelerwahl;
  Schuelerwahl = nullptr;
  delete Lernstand;
  Lernstand = nullptr;
  setzeUrteilsschreiber({});
  delete laufende;
  laufende = nullptr;
}

void schuelerwahlZeigen() {
  if (!Schuelerwahl) Schuelerwahl = new TSchuelerwahl;
  Schuelerwahl->oeffnen();
}

void lernstandZeigen() {
  if (!Lernstand) Lernstand = new TLernstand;
  Lernstand->oeffnen();
}
