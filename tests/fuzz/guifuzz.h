#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <utility>

#include "common/programmzustand.h"

class QWidget;

// A random pupil inside the test process: it starts the program, sends seeded random
// presses, drags, keys, texts and menu commands to whatever window is on top, and checks
// the program after every event. The same seed sends the same events.
namespace guifuzz {

struct Einstellung {
  uint64_t seed = 1;
  int64_t ereignisse = 1000;
  // Every event from this number on is written here as it is sent (for replaying a
  // failure); none without a stream.
  std::ostream* spur = nullptr;
  int64_t spurAb = 1;
  // With each event written, the texts of the window's labels and fields after it.
  bool zustand = false;
  // Seconds without a finished event after which the run is taken for hung and ends the
  // process; 0 for no watch.
  int wachhundSekunden = 300;
  // Called after every start of the program, before the first event (a test adds a window
  // of its own here).
  std::function<void()> nachStart;
};

struct Fehler {
  int64_t ereignis = 0;  // counted from 1
  QString text;
  QString letzteEreignisse;  // the events before it, one a line
};

struct Bericht {
  uint64_t seed = 0;
  int64_t ereignisse = 0;  // events sent
  double sekunden = 0;
  // Events per window (its object name) and per window and caption.
  std::map<QString, int64_t> proFenster;
  std::map<QString, int64_t> proAufgabe;
  std::map<QString, int64_t> proArt;  // per kind of event
  // Error boxes reached: (window and caption, text with the quoted part as '%s') -> count,
  // and one text as it was shown, with the seed and event that first reached it.
  std::map<std::pair<QString, QString>, int64_t> fehlerboxen;
  std::map<std::pair<QString, QString>, QString> fehlerboxBeispiel;
  // Message boxes shown: (window and caption, title: text) -> count.
  std::map<std::pair<QString, QString>, int64_t> meldungen;
  // Things worth knowing that are no failure: Qt's warnings, menus run in a loop of
  // their own, the program ended and started again.
  std::map<QString, int64_t> befunde;
  int64_t neustarts = 0;
  // Hash of every event sent and of the state after it: equal for two runs of a seed.
  uint64_t spurHash = 0;
  std::optional<Fehler> fehler;
};

// One run of the program: starts it, sends the events, ends it. Needs a QApplication on
// Qt's offscreen platform with initPlatform() done.
Bericht fuzze(const Einstellung& einstellung);

// The report as text: the failure with its seed and event, the figures per window.
void schreibe(std::ostream& aus, const Bericht& bericht);

// The checks made after every event, open for tests of their own.
//
// The score tables count at most `erlaubt` verdicts in one event, never go below zero and
// never lose a count except when cleared as a whole; column 2 of `ergebnisse` stays 0.
std::optional<QString> pruefeErgebnisse(const Ergebnistabelle& vorher,
                                        const Ergebnistabelle& nachher, int erlaubt);
std::optional<QString> pruefeFunktionsergebnisse(const Funktionstabelle& vorher,
                                                 const Funktionstabelle& nachher, int erlaubt);
// A modal window shown has a way out: a close box, and a visible, enabled button inside
// the window that closes it; and it lies on the screen.
std::optional<QString> pruefeAusweg(const QWidget* modal);
// An error box shows one of the platform's messages, never a text from elsewhere.
bool bekannteFehlerbox(const QString& text);
// A warning of Qt's offscreen platform about a feature that it lacks and a real display
// has (raising a window, grabbing the keyboard, size hints): no fault of the program's.
// Every other warning of Qt's fails the run.
bool offscreenFehlt(const QString& warnung);

}  // namespace guifuzz
