/*
 * Drives the program's windows with a seeded random pupil and checks what each event leaves
 * behind. Fuzzer::laufen installs crash, hang and Qt-warning reporting, intercepts addresses
 * handed to the desktop and removes clock dependence from Qt's widgets, then calls ereignis once
 * per event until the count is reached or the first failure is recorded. Each event takes a
 * snapshot of the result tables, picks the window the pupil can reach (open menu, modal window,
 * main window or now and then another), sends synthetic mouse or key input through Qt's
 * window-system entry points, and then runs pruefe. The result tables, error boxes, the modal
 * window's way out and the main window's survival are checked there. Every event's line, the modal
 * window on top and a checksum of the tables are folded into spurHash, so two runs of one seed can
 * be compared by that value. The shared kontext buffer always names the current seed, event and
 * action, so a crash, sanitizer report or hang prints a replay command.
 */
#include "tests/fuzz/guifuzz.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qwindowsysteminterface.h>
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QShortcutEvent>
#include <QStyleHints>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <random>
#include <set>
#include <thread>
#include <tuple>
#include <vector>

#include "common/systemformat.h"
#include "common/zufall.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/seams.h"
#include "shell/Unit3.h"
#include "shell/start.h"

#if defined(__SANITIZE_ADDRESS__)
// Set when AddressSanitizer is built in, detected by GCC's macro or Clang's __has_feature. With it
// the sanitizer's death callback prints the context, and no signal handlers are installed.
#define GUIFUZZ_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GUIFUZZ_SANITIZER 1
#endif
#endif
#ifdef GUIFUZZ_SANITIZER
#include <sanitizer/common_interface_defs.h>
#endif

namespace guifuzz {
namespace {

// ---- Where a crash, a sanitizer report or a hang happened ----

// Kept as plain characters, so that a crash handler can print them without allocating.
char kontext[2048] = "";

// Writes only the fixed buffer with fputs and fflush and allocates nothing, so crash handlers and
// the sanitizer's death callback can use it. It prints whatever setzeKontext wrote last, and only
// blank lines once Absturzmeldung has cleared the buffer.
void meldeKontext() {
  std::fputs("\n", stderr);
  std::fputs(kontext, stderr);
  std::fputs("\n", stderr);
  std::fflush(stderr);
}

#ifndef GUIFUZZ_SANITIZER
// After printing, the default disposition is restored and the signal raised again, so the process
// still dies of the original signal. Without the reset, raise would re-enter this handler.
void beiSignal(int signal) {
  meldeKontext();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}
#endif

// Installed with std::set_terminate, so an uncaught exception or an explicit std::terminate ends
// here. The previous handler is never called; abort ends the process after the context is printed.
[[noreturn]] void beiTerminate() {
  std::fputs("\nguifuzz: eine Ausnahme oder ein Abbruch hat den Prozess beendet", stderr);
  meldeKontext();
  std::abort();
}

// Fills kontext with seed, event number, window and action, plus a ready command line. For
// example, seed 42 and event 17 give the line "wiederholen: guifuzz --wiederhole 42 17". The
// window-and-action text is cut to 1500 bytes so the fixed parts still fit the 2048-byte buffer,
// and snprintf cuts anything longer.
void setzeKontext(uint64_t seed, int64_t nummer, const QString& fenster, const QString& was) {
  const QByteArray text = (fenster + QStringLiteral(": ") + was).toUtf8().left(1500);
  std::snprintf(kontext, sizeof kontext,
                "guifuzz: abgebrochen bei Seed %llu, Ereignis %lld (%s)\n"
                "wiederholen: guifuzz --wiederhole %llu %lld",
                static_cast<unsigned long long>(seed), static_cast<long long>(nummer),
                text.constData(), static_cast<unsigned long long>(seed),
                static_cast<long long>(nummer));
}

// Scoped crash reporting for one run. The constructor installs the terminate handler and either
// the sanitizer death callback or a handler for each crash signal. The destructor puts the
// previous handlers back and empties kontext, so a crash after the run prints no stale event.
class Absturzmeldung {
 public:
  Absturzmeldung() {
    vorherTerminate_ = std::set_terminate(beiTerminate);
#ifdef GUIFUZZ_SANITIZER
    __sanitizer_set_death_callback(meldeKontext);
#else
    // The previous handlers are stored in the order of signale(), and the destructor pairs them by
    // index with a second call that returns the same list.
    for (int signal : signale()) vorher_.push_back(std::signal(signal, beiSignal));
#endif
  }
  ~Absturzmeldung() {
    std::set_terminate(vorherTerminate_);
#ifdef GUIFUZZ_SANITIZER
    __sanitizer_set_death_callback(nullptr);
#else
    // signale() builds the same list in the same order on every call, so s[i] matches vorher_[i]
    // from the constructor.
    const std::vector<int> s = signale();
    for (size_t i = 0; i < s.size(); ++i) std::signal(s[i], vorher_[i]);
#endif
    // An empty buffer means a later crash reports no seed or event, since none is running.
    kontext[0] = 0;
  }

 private:
  // The crash signals that get the context handler. SIGBUS is added only where the platform
  // defines it.
  static std::vector<int> signale() {
    std::vector<int> s{SIGSEGV, SIGABRT, SIGFPE, SIGILL};
#ifdef SIGBUS
    s.push_back(SIGBUS);
#endif
    return s;
  }
  // The terminate handler that was active before the run, restored by the destructor.
  std::terminate_handler vorherTerminate_;
  // One previous handler per entry of signale(), in the same order.
  std::vector<void (*)(int)> vorher_;
};

// Ends the process when no event has finished for a while: a handler that never returns
// is a hang, and the context tells where.
class Wachhund {
 public:
  // The watch thread starts only for a positive number of seconds. With zero or less there is no
  // thread, weiter still counts, and nothing ever aborts.
  explicit Wachhund(int sekunden) : sekunden_(sekunden) {
    if (sekunden_ > 0) faden_ = std::thread([this] { wache(); });
  }
  // aus_ is set under the mutex before notifying, so the watch thread cannot miss the flag between
  // its check and its wait. Then the thread is joined before the members go away.
  ~Wachhund() {
    {
      std::lock_guard<std::mutex> sperre(mutex_);
      aus_ = true;
    }
    bedingung_.notify_all();
    if (faden_.joinable()) faden_.join();
  }
  // Called once per finished event. Relaxed order suffices because only a change of the count
  // matters; no other data is published through it.
  void weiter() { fortschritt_.fetch_add(1, std::memory_order_relaxed); }

 private:
  // Wakes every second, or on notify, and compares the counter with the last value seen. A change
  // restarts the stall clock; no change for longer than sekunden_ aborts. Example: with 30 seconds
  // and the last event finishing at t=100 s, the abort comes at the first wake after t=130 s, so
  // timing is only as fine as the one-second wait.
  void wache() {
    std::unique_lock<std::mutex> sperre(mutex_);
    // -1 never equals the counter, so the first wake always records a start value.
    int64_t zuletzt = -1;
    auto seit = std::chrono::steady_clock::now();
    while (!aus_) {
      // wait_for releases the mutex while waiting, so the destructor can take it to set aus_.
      bedingung_.wait_for(sperre, std::chrono::seconds(1));
      const int64_t jetzt = fortschritt_.load(std::memory_order_relaxed);
      // The stall branch checks aus_ again, so a wake caused by the destructor's notify never
      // aborts during shutdown.
      if (jetzt != zuletzt) {
        zuletzt = jetzt;
        seit = std::chrono::steady_clock::now();
      } else if (!aus_ &&
                 std::chrono::steady_clock::now() - seit > std::chrono::seconds(sekunden_)) {
        // Written straight to stderr with the context, since the hung handler holds the GUI thread
        // and nothing else would report it.
        std::fputs("\nguifuzz: ein Ereignis kehrt nicht zurück", stderr);
        meldeKontext();
        std::abort();
      }
    }
  }
  // The stall limit in seconds, fixed for the object's lifetime.
  int sekunden_;
  // The count of finished events, written by the GUI thread and read by the watch thread.
  std::atomic<int64_t> fortschritt_{0};
  // Guards aus_ and is the lock the condition variable waits on.
  std::mutex mutex_;
  std::condition_variable bedingung_;
  // Shutdown flag, read and written only under mutex_.
  bool aus_ = false;
  // The watch thread; it does not exist when the limit is not positive.
  std::thread faden_;
};

// ---- Qt's own warnings and addresses handed to the desktop ----

std::map<QString, int64_t>* qtMeldungen = nullptr;
// Fails the run: a warning of Qt's is a fault of the program's.
std::function<void(const QString&)> qtFehler;

// Debug and info messages are ignored, and so is everything outside a run, when qtMeldungen is
// null. Each warning is counted under its first 200 characters and fails the run. The only
// exception is the offscreen platform's note about a missing feature, which is counted but passes.
// Fatal messages print with the context and abort here.
void qtMeldung(QtMsgType typ, const QMessageLogContext&, const QString& text) {
  if (typ == QtDebugMsg || typ == QtInfoMsg || !qtMeldungen) return;
  ++(*qtMeldungen)[QStringLiteral("Qt-Warnung: ") + text.left(200)];
  // fehlschlag keeps only the first failure, so repeated warnings within an event add counts but
  // no further failures.
  if (!guifuzz::offscreenFehlt(text) && qtFehler)
    qtFehler(QStringLiteral("Qt warnt: ") + text.left(300));
  if (typ == QtFatalMsg) {
    std::fputs(text.toLocal8Bit().constData(), stderr);
    meldeKontext();
    std::abort();
  }
}

}  // namespace

// Records an address the program would open in a browser instead of opening it.
class Adressfaenger : public QObject {
  Q_OBJECT
 public:
  // Points at the report's findings while a run is active; when null, addresses are dropped
  // uncounted.
  std::map<QString, int64_t>* befunde = nullptr;
  // Q_INVOKABLE because QDesktopServices::setUrlHandler reaches the handler by the method name
  // "oeffne" with the QUrl as argument. Each address is counted under its first 200 characters, so
  // repeats of one address add up.
  Q_INVOKABLE void oeffne(const QUrl& adresse) {
    if (befunde) ++(*befunde)[QStringLiteral("Adresse geöffnet: ") + adresse.toString().left(200)];
  }
};

namespace {

// Qt delays the click of an access key by 100 ms of the real clock (an animated click);
// here it comes at once, so that it falls into the event that pressed the key however
// fast the machine is, and a seed sends the same clicks on every run.
class Sofortklick : public QObject {
 protected:
  // Installed on the application, so it sees each Shortcut event before its receiver. For an
  // unambiguous shortcut on a button it clicks at once and returns true, which keeps Qt's own
  // delayed click from following. Ambiguous shortcuts and other receivers, such as labels with a
  // buddy, fall through to Qt.
  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    if (ereignis->type() != QEvent::Shortcut) return false;
    auto* knopf = qobject_cast<QAbstractButton*>(objekt);
    if (!knopf || static_cast<QShortcutEvent*>(ereignis)->isAmbiguous()) return false;
    // A disabled button still consumes the shortcut (true below) but is not clicked, as Qt would
    // not click it either.
    if (knopf->isEnabled()) {
      // Focus is moved as Qt does for a shortcut only when the button accepts click focus, so a
      // button without focus leaves the field's focus where it is.
      if (knopf->focusPolicy() & Qt::ClickFocus) knopf->setFocus(Qt::ShortcutFocusReason);
      knopf->click();
    }
    return true;
  }
};

// Other clocks of Qt's widgets: a press in a field soon after a double click selects all
// of it (a triple click), and a press held on selected text starts dragging it after a
// while. With these hints neither depends on the clock: no triple click, and a drag of
// selected text starts with the first move.
class Zeitunabhaengig {
 public:
  // The current hints are kept so the destructor can restore them, leaving the application as it
  // found it.
  Zeitunabhaengig()
      : abstand_(QGuiApplication::styleHints()->startDragDistance()),
        zeit_(QGuiApplication::styleHints()->startDragTime()) {
    // Distance 0 lets the first move of a press on selected text count as a drag.
    QGuiApplication::styleHints()->setStartDragDistance(0);
    // One day in milliseconds, so the time-based path never fires within a run.
    QGuiApplication::styleHints()->setStartDragTime(24 * 3600 * 1000);
    // The destructor removes this filter before the member sofortklick_ is destroyed, because
    // members outlive the destructor body.
    qApp->installEventFilter(&sofortklick_);
  }
  // Restores the filter and both hints in reverse order of the constructor.
  ~Zeitunabhaengig() {
    qApp->removeEventFilter(&sofortklick_);
    QGuiApplication::styleHints()->setStartDragDistance(abstand_);
    QGuiApplication::styleHints()->setStartDragTime(zeit_);
  }

 private:
  // The start-drag distance in force before the run.
  int abstand_;
  // The start-drag time in force before the run.
  int zeit_;
  // Owned here, so its lifetime matches the installed filter.
  Sofortklick sofortklick_;
};

// The schemes routed to Adressfaenger for a run. The same list unregisters them afterwards, so no
// handler outlives the run.
const QStringList adressarten = {QStringLiteral("http"), QStringLiteral("https"),
                                 QStringLiteral("file"), QStringLiteral("mailto"),
                                 QStringLiteral("qthelp")};

// ---- The checks ----

template <typename Tabelle>
std::optional<QString> pruefeTabelle(const char* name, const Tabelle& vorher,
                                     const Tabelle& nachher, int erlaubt) {
  // Requires vorher to have at least the shape of nachher, since it is indexed by nachher's sizes.
  // Order of checks: any negative cell fails; an all-zero table passes as cleared; any cell that
  // shrank fails; total growth above erlaubt fails. Example: {{3,1}} to {{4,1}} grows by 1 and
  // passes with erlaubt 1, while {{3,1}} to {{4,2}} grows by 2 and fails.
  int64_t zuwachs = 0;
  bool leer = true;
  for (size_t z = 0; z < nachher.size(); ++z)
    for (size_t s = 0; s < nachher[z].size(); ++s) {
      const int64_t wert = nachher[z][s];
      if (wert < 0)
        return QStringLiteral("%1[%2][%3] ist negativ: %4").arg(name).arg(z).arg(s).arg(wert);
      if (wert != 0) leer = false;
      // A shrinking cell would lower this sum and hide growth elsewhere; the second loop rejects
      // any shrink unless the table was cleared.
      zuwachs += wert - int64_t(vorher[z][s]);
    }
  // Clearing sets the whole table to 0 at once.
  if (leer) return std::nullopt;
  // Runs only for a non-empty table, so a full reset to 0 is never reported as going back.
  for (size_t z = 0; z < nachher.size(); ++z)
    for (size_t s = 0; s < nachher[z].size(); ++s)
      if (nachher[z][s] < vorher[z][s])
        return QStringLiteral(
                   "%1[%2][%3] ging von %4 auf %5 zurück, ohne dass die Tabelle "
                   "gelöscht wurde")
            .arg(name)
            .arg(z)
            .arg(s)
            .arg(vorher[z][s])
            .arg(nachher[z][s]);
  // erlaubt is 1 for most events and 2 for a double click, one judgement per click that can check.
  if (zuwachs > erlaubt)
    return QStringLiteral("%1 zählt %2 Urteile für ein Ereignis, das %3 Prüfung(en) auslösen kann")
        .arg(name)
        .arg(zuwachs)
        .arg(erlaubt);
  return std::nullopt;
}

}  // namespace

// Column 2 of every row must stay 0, whatever happened. This is checked before the shared rules,
// so a nonzero value there is reported even when the table was otherwise cleared.
std::optional<QString> pruefeErgebnisse(const Ergebnistabelle& vorher,
                                        const Ergebnistabelle& nachher, int erlaubt) {
  for (size_t z = 0; z < nachher.size(); ++z)
    if (nachher[z][2] != 0)
      return QStringLiteral("ergebnisse[%1][2] ist %2, die dritte Spalte zählt nichts")
          .arg(z)
          .arg(nachher[z][2]);
  return pruefeTabelle("ergebnisse", vorher, nachher, erlaubt);
}

// The function table has no fixed column, so only the shared rules of pruefeTabelle apply.
std::optional<QString> pruefeFunktionsergebnisse(const Funktionstabelle& vorher,
                                                 const Funktionstabelle& nachher, int erlaubt) {
  return pruefeTabelle("funktionsergebnisse", vorher, nachher, erlaubt);
}

// No modal window passes. Otherwise the checks run in this order, and the first that fails returns
// its text: visible, has a close box, overlaps the primary screen, and holds a usable button that
// overlaps the window. On a Form only non-Help BitBtn count as usable buttons; on other windows
// any button does.
std::optional<QString> pruefeAusweg(const QWidget* modal) {
  if (!modal) return std::nullopt;
  const QString name = modal->objectName().isEmpty()
                           ? QString::fromLatin1(modal->metaObject()->className())
                           : modal->objectName();
  // The name falls back to the class name, so unnamed windows are still told apart in the message.
  if (!modal->isVisible()) return name + QStringLiteral(" ist modal, aber nicht zu sehen");
  if (!(modal->windowFlags() & Qt::WindowCloseButtonHint))
    return name + QStringLiteral(" hat kein Schließfeld");
  // Without a primary screen the on-screen check is skipped rather than failing.
  if (QScreen* schirm = QGuiApplication::primaryScreen();
      schirm && !schirm->geometry().intersects(modal->frameGeometry()))
    return name + QStringLiteral(" liegt außerhalb des Bildschirms");
  // A button that closes the window, shown, enabled and inside the window.
  const auto zeigbar = [modal](const QAbstractButton* knopf) {
    if (!knopf->isVisible() || !knopf->isEnabled()) return false;
    // The button's rectangle is mapped into the modal window's coordinates; one only partly inside
    // still counts as reachable.
    const QRect ort(knopf->mapTo(modal, QPoint(0, 0)), knopf->size());
    return modal->rect().intersects(ort);
  };
  // On a Form other buttons, such as radio buttons, do not count as a way out; a Help BitBtn alone
  // fails the check.
  if (qobject_cast<const Form*>(modal)) {
    for (const BitBtn* knopf : modal->findChildren<BitBtn*>())
      if (knopf->kind() != BitBtn::Kind::Help && zeigbar(knopf)) return std::nullopt;
    return name + QStringLiteral(
                      " lässt sich mit keinem Knopf schließen: weder \"OK\" noch "
                      "der Abbruch-Knopf ist zu sehen und bedienbar");
  }
  // Any visible, enabled button that reaches into the window passes, whatever it does.
  for (const QAbstractButton* knopf : modal->findChildren<QAbstractButton*>())
    if (zeigbar(knopf)) return std::nullopt;
  return name + QStringLiteral(" hat keinen bedienbaren Knopf");
}

namespace {

// The platform's conversion errors: the text that is no number in quotes, then the
// message. Read without a regular expression, which fails on a text that is no valid
// UTF-16 (a lone surrogate the pupil pasted).
const QStringList umwandlungsmeldungen = {QStringLiteral("' ist kein gültiger Integerwert"),
                                          QStringLiteral("' ist kein gültiger Gleitkommawert")};

// The message of a conversion error, empty for another text.
QString umwandlungsfehler(const QString& text) {
  // The text must start with a quote and be longer than the message, so the message alone with no
  // quoted text is not a conversion error. Example: "'12x' ist kein gültiger Integerwert" returns
  // the integer message.
  for (const QString& meldung : umwandlungsmeldungen)
    if (text.startsWith(QLatin1Char('\'')) && text.size() > meldung.size() &&
        text.endsWith(meldung))
      return meldung;
  return {};
}

// The error box's text with the quoted text as '%s'.
QString fehlerboxMuster(const QString& text) {
  // Boxes that differ only in the typed text share one key. Example: "'12x' ist kein gültiger
  // Integerwert" becomes "'%s' ist kein gültiger Integerwert", because the message itself begins
  // with the closing quote. Any other text is its own pattern.
  const QString meldung = umwandlungsfehler(text);
  return meldung.isEmpty() ? text : QStringLiteral("'%s") + meldung;
}

}  // namespace

// The box texts the platform itself produces: the two exact floating-point messages and any
// conversion error. pruefe fails the run on every other text.
bool bekannteFehlerbox(const QString& text) {
  return text == QStringLiteral("Gleitkommadivision durch Null") ||
         text == QStringLiteral("Ungültige Gleitkommaoperation") ||
         !umwandlungsfehler(text).isEmpty();
}

// Qt's window of a platform says so for each feature the platform leaves out.
bool offscreenFehlt(const QString& warnung) {
  // A prefix match, so any feature named after it is covered; qtMeldung counts such warnings but
  // does not fail on them.
  return warnung.startsWith(QLatin1String("This plugin does not support"));
}

namespace {

// ---- The random pupil ----

struct Ziel {
  // A QPointer, so an event that deletes the window leaves null instead of a dangling pointer, and
  // sende checks for that.
  QPointer<QWidget> fenster;
  QString name;     // the window's object name
  QString aufgabe;  // object name and caption
};

// The object name, else the class name, so unnamed windows still get a stable key; null gives a
// fixed placeholder.
QString fensterName(const QWidget* fenster) {
  if (!fenster) return QStringLiteral("(kein Fenster)");
  return fenster->objectName().isEmpty() ? QString::fromLatin1(fenster->metaObject()->className())
                                         : fenster->objectName();
}

// The task key used in the report and in gelernt_, e.g. a window named Form2 titled "Brüche" gives
// Form2 „Brüche“. Without a title it is just the name.
QString aufgabeVon(const QWidget* fenster) {
  const QString titel = fenster ? fenster->windowTitle() : QString();
  return titel.isEmpty()
             ? fensterName(fenster)
             : fensterName(fenster) + QStringLiteral(" „") + titel + QStringLiteral("“");
}

// The letter after the first single "&" of a caption, as an access key takes it.
QChar zugriffsbuchstabe(const QString& text) {
  // The scan stops before the last character, so a trailing "&" gives nothing. A doubled "&&" is a
  // literal ampersand and is skipped as a pair. Examples: "Sa&&ve &As" gives 'A'; "&datei" gives
  // 'D'; no marker gives a null QChar, which callers test with isNull.
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text.at(i) != QLatin1Char('&')) continue;
    if (text.at(i + 1) == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return text.at(i + 1).toUpper();
  }
  return {};
}

// Qt's key code of a typed character: the character itself for Latin-1 (capitals for
// letters), unknown beyond.
int tastencode(QChar zeichen) {
  // Uppercasing first makes 'a' map to Qt::Key_A. Printable ASCII and the upper half of Latin-1
  // map to their own codes; anything else is Key_unknown, and the key's text still carries the
  // character.
  const char16_t code = zeichen.toUpper().unicode();
  if (code >= 0x20 && code <= 0x7e) return code;
  if (code >= 0xa0 && code <= 0xff) return code;
  return Qt::Key_unknown;
}

// Control characters below 0x20 are shown as \xNN, e.g. a tab as \x09. The cut to 60 characters is
// made after escaping, and the original length is appended, so long pastes keep a log line short.
QString zeichenkette(const QString& text) {
  QString sichtbar;
  for (QChar c : text) {
    if (c.unicode() < 0x20)
      sichtbar += QStringLiteral("\\x%1").arg(int(c.unicode()), 2, 16, QLatin1Char('0'));
    else
      sichtbar += c;
  }
  if (sichtbar.size() > 60)
    sichtbar = sichtbar.left(60) + QStringLiteral("… (%1 Zeichen)").arg(text.size());
  return QStringLiteral("\"") + sichtbar + QStringLiteral("\"");
}

// One run's random pupil. Every choice comes from zufall_, so a seed repeats the same events. The
// event counter, current description, held mouse buttons and what menu commands were learned to
// open are kept between events.
class Fuzzer {
 public:
  // zufall_ makes every choice of the pupil; uhrZufall_ feeds the program's clock. Both are
  // derived from the seed in different ways, so clock draws never shift the sequence of choices.
  explicit Fuzzer(const Einstellung& einstellung)
      : einstellung_(einstellung),
        zufall_(einstellung.seed * 0x9E3779B97F4A7C15ull + 1),
        uhrZufall_(einstellung.seed ^ 0xC0FFEEull) {
    bericht_.seed = einstellung.seed;
  }

  Bericht laufen();

 private:
  // Random choices, the same on every system for a seed.
  int bis(int n) { return n <= 0 ? 0 : int(zufall_() % uint64_t(n)); }
  // Inclusive at both ends: zwischen(1, 12) gives 1 to 12. It is built on bis, which takes
  // mt19937_64 output modulo n (0 for n of 0 or less); the standard fixes that engine's sequence,
  // so a seed yields the same choices everywhere.
  int zwischen(int von, int bis_) { return von + bis(bis_ - von + 1); }
  // True with probability p in 100: prozent(0) is never true and prozent(100) always.
  bool prozent(int p) { return bis(100) < p; }
  template <typename T>
  const T& eins(const std::vector<T>& liste) {
    // Needs a non-empty list; callers check emptiness first or give an empty option zero weight.
    return liste[size_t(bis(int(liste.size())))];
  }
  // An index chosen by the weights.
  int gewichtet(std::initializer_list<int> gewichte);

  // Brings the program up for a run or after a restart.
  void starte();
  // Takes the program down and clears what a run leaves behind.
  void beende();
  void neustart();
  void uhrStellen();

  void ereignis();
  Ziel waehleZiel();
  void sende(const Ziel& ziel);
  void pruefe(const Ergebnistabelle& vorher, const Funktionstabelle& vorherF, const Ziel& ziel);
  void fehlschlag(const QString& text);
  std::string zustand(QWidget* fenster) const;
  void beschreibe(const QString& art, const QString& was);

  // Events by kind of window.
  void hauptfensterEreignis(QWidget* haupt);
  void popupEreignis(QWidget* popup);
  void fensterEreignis(QWidget* fenster);

  // Main menu.
  std::vector<QAction*> menuebefehle(QWidget* haupt) const;
  void menuebefehl(QWidget* haupt);
  void menueOeffnen(QWidget* haupt, bool perTaste);
  void programmBeenden(QWidget* haupt);

  // Pupil actions on a window.
  void klickAufSteuerelement(QWidget* fenster);
  void klickAufPunkt(QWidget* fenster);
  void ziehen(QWidget* fenster);
  void doppelklick(QWidget* fenster);
  void tippen(QWidget* fenster, bool einfuegen);
  void taste(QWidget* fenster);
  void zugriffstaste(QWidget* fenster);
  void zeigen(QWidget* fenster);
  void verlassen(QWidget* fenster);

  // What the window holds.
  std::vector<QWidget*> steuerelemente(QWidget* fenster) const;
  QWidget* waehleSteuerelement(QWidget* fenster, int knoepfe, int zeichnungen, int felder,
                               int andere);
  std::vector<QLineEdit*> felder(QWidget* fenster) const;
  std::vector<QAbstractButton*> schliessknoepfe(QWidget* fenster) const;
  QPoint punktIn(QWidget* fenster, QWidget* element);
  QPoint punktUeberall(QWidget* fenster, int rand);
  Qt::MouseButton maustaste();
  Qt::KeyboardModifiers umschalter();
  QString knopfname(Qt::MouseButton knopf) const;
  QString ort(QWidget* fenster, QWidget* element, QPoint p) const;

  // Sending, as the window system does.
  void maus(QWidget* fenster, QEvent::Type typ, Qt::MouseButton knopf, QPoint p,
            Qt::KeyboardModifiers umschalt, bool doppelt = false);
  void loslassenAlle();
  void aktiviere(QWindow* ziel);
  void tasteSenden(QWidget* fenster, int code, Qt::KeyboardModifiers umschalt,
                   const QString& text = {});
  void tippeZeichen(QWidget* fenster, const QString& zeichen);
  void schliessfeld(QWidget* fenster);
  QString zufallstext(bool fuerAblage);

  // Menus and windows that run a loop of their own inside an event.
  void verschachtelt();

  Einstellung einstellung_;
  std::mt19937_64 zufall_;
  std::mt19937 uhrZufall_;
  Bericht bericht_;
  // The current event, counted from 1. It appears in the crash context, in failures and in the
  // trace.
  int64_t nummer_ = 0;
  // What the current event did, set by beschreibe; some actions append to it, and ereignis clears
  // it.
  QString beschreibung_;
  // The kind of the current event, counted in proArt.
  QString art_;
  // The task of the chosen window, kept for the crash context whenever beschreibe runs.
  QString zielAufgabe_;
  // How many judgements the result tables may gain in this event: reset to 1 by ereignis, raised
  // to 2 by doppelklick.
  int erlaubt_ = 1;
  // The last 25 event lines, copied into a failure.
  std::deque<QString> letzte_;
  // The running trace hash over every event, reported as spurHash.
  uint64_t hash_ = 0xcbf29ce484222325ull;

  // A synthetic timestamp in milliseconds for mouse events, independent of the real clock. It
  // wraps back to its start beyond two billion so it stays in int range.
  int zeit_ = 10'000'000;
  // Mouse buttons pressed and not yet released, sent as the button state of every mouse event.
  Qt::MouseButtons gedrueckt_;
  // The window that received the last press; moves and releases go there while a button is held,
  // as with a grab.
  QPointer<QWindow> gedruecktIn_;
  // Consecutive events on an open menu, reset whenever no menu is open.
  int popupSchritte_ = 0;
  // Timer ticks of verschachtelt within the current event, reset by ereignis.
  int schachtelSchritte_ = 0;
  // Whether the current event's nested loop has been counted in the findings already, so it is
  // counted once per event.
  bool schachtelGemeldet_ = false;

  // What each menu command opened when last chosen: the window and caption, "" for
  // nothing; the commands that ended the run.
  std::map<QString, QString> gelernt_;
  // Keys of menu commands seen to end the run; menuebefehl leaves them out and programmBeenden
  // uses them.
  std::set<QString> beenden_;
};

// Rolls below the sum of the weights and walks the weights until the roll falls inside one.
// Example {8,700,100,80,12,100}: the sum is 1000; a roll of 850 minus 8, 700 and 100 leaves 42,
// which is below 80, so index 3 is returned. A zero weight is never chosen, and all zeros fall
// through to 0.
int Fuzzer::gewichtet(std::initializer_list<int> gewichte) {
  int summe = 0;
  for (int g : gewichte) summe += g;
  int wurf = bis(summe);
  int index = 0;
  for (int g : gewichte) {
    if (wurf < g) return index;
    wurf -= g;
    ++index;
  }
  return 0;
}

void Fuzzer::uhrStellen() {
  // Hands the program a clock source drawing from uhrZufall_ in [0, 86,400,000), the milliseconds
  // of one day, so times the program reads depend only on the seed.
  seams::setZufallsuhr([this] { return int(uhrZufall_() % 86'400'000u); });
}

// Test mode, cleared boxes, a reset random record and the seeded clock come before programmstart,
// so anything the start draws or shows is already seed-determined and captured.
void Fuzzer::starte() {
  seams::setTestMode(true);
  seams::clearBoxes();
  seams::zufallZuruecksetzen();
  uhrStellen();
  // The generator lives on from an earlier run; the seed decides where it starts.
  zufallsstart();
  programmstart();
  // Every third seed starts with a fraction level confirmed in the settings dialog: the
  // drill commands then open the fraction drill, which a run reaches otherwise only once
  // random clicks have chosen that level and OK.
  if (einstellung_.seed % 3 == 0 && BtnBottomDlg1) {
    // Seeds divisible by 3 choose item 3 when odd (3, 9, 15) and item 4 when even (0, 6, 12).
    BtnBottomDlg1->RadioGroup1->setItemIndex(einstellung_.seed % 2 ? 3 : 4);
    BtnBottomDlg1->OKBtnClick();
  }
  // The caller's hook runs after start-up and before the main window is shown.
  if (einstellung_.nachStart) einstellung_.nachStart();
  if (QWidget* haupt = mainWindow()) haupt->showMaximized();
  // The maximized show and anything it posts are handled before the first event is sent.
  QCoreApplication::processEvents();
}

// Buttons are released first so no grab survives. Menus are closed one at a time, since each close
// changes the active menu. Deferred deletions and pending events are then delivered before the
// random record and boxes are reset, so the next start begins empty.
void Fuzzer::beende() {
  loslassenAlle();
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  programmende();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  seams::zufallZuruecksetzen();
  seams::clearBoxes();
}

// Counted in the report, then a full stop and start with the same seeded generators, which carry
// on rather than restart.
void Fuzzer::neustart() {
  ++bericht_.neustarts;
  beende();
  starte();
}

// The guards are locals declared before the loop, so they are active for the whole run and torn
// down in reverse order when it returns. Adressfaenger outlives the unregistering of its schemes.
Bericht Fuzzer::laufen() {
  Absturzmeldung absturz;
  Zeitunabhaengig zeitunabhaengig;
  Wachhund wachhund(einstellung_.wachhundSekunden);
  // qtMeldung and Adressfaenger count straight into this report until the pointers are reset at
  // the end.
  qtMeldungen = &bericht_.befunde;
  // Routes Qt's warnings into this run's failure, so a warning during an event fails at that
  // event's number.
  qtFehler = [this](const QString& text) { fehlschlag(text); };
  const QtMessageHandler vorherigeMeldung = qInstallMessageHandler(qtMeldung);
  Adressfaenger adressen;
  adressen.befunde = &bericht_.befunde;
  // QDesktopServices now calls adressen.oeffne for these schemes instead of starting a browser.
  for (const QString& art : adressarten) QDesktopServices::setUrlHandler(art, &adressen, "oeffne");

  // Half the runs with the decimal point, half with the comma; every other pair with a
  // screen reader listening, which names fields after texts the pupil types.
  setDezimaltrenner(einstellung_.seed % 2 ? QLatin1Char('.') : QLatin1Char(','));
  QPlatformAccessibility* zugang = QGuiApplicationPrivate::platformIntegration()->accessibility();
  // (seed / 2) % 2 turns the screen reader on for seeds 2, 3, 6, 7 and off for 0, 1, 4, 5, so
  // pairs of seeds alternate.
  const bool vorlesen = zugang && (einstellung_.seed / 2) % 2 == 1;
  if (vorlesen) zugang->setActive(true);

  // A zero-interval timer that runs only while an event is being sent. It fires whenever anything
  // inside the event processes timers, and verschachtelt then acts only inside a nested event
  // loop.
  QTimer aufpasser;
  aufpasser.setInterval(0);
  QObject::connect(&aufpasser, &QTimer::timeout, [this] { verschachtelt(); });

  QElapsedTimer uhr;
  uhr.start();
  starte();
  // Stops at the configured count or as soon as a failure is recorded; nummer_ is also read by the
  // handlers during the event.
  for (nummer_ = 1; nummer_ <= einstellung_.ereignisse && !bericht_.fehler; ++nummer_) {
    aufpasser.start();
    ereignis();
    aufpasser.stop();
    // Counted after each event, so the watchdog measures the time one event takes.
    wachhund.weiter();
  }
  beende();
  // Wall-clock seconds for the whole run including start and end, used for the rate in schreibe.
  bericht_.sekunden = double(uhr.nsecsElapsed()) / 1e9;
  bericht_.spurHash = hash_;

  // The accessibility, the decimal separator, the URL handlers and the message handler are
  // restored before returning, so a following run starts from the system state.
  if (vorlesen) zugang->setActive(false);
  dezimaltrennerVomSystem();
  for (const QString& art : adressarten) QDesktopServices::unsetUrlHandler(art);
  qInstallMessageHandler(vorherigeMeldung);
  qtMeldungen = nullptr;
  qtFehler = nullptr;
  return bericht_;
}

// Besides storing kind and description, the crash context is rewritten, so a crash while sending
// names the action, not just the window.
void Fuzzer::beschreibe(const QString& art, const QString& was) {
  art_ = art;
  beschreibung_ = was;
  setzeKontext(einstellung_.seed, nummer_, zielAufgabe_, art + QStringLiteral(" ") + was);
}

// Only the first failure is kept, so later ones do not overwrite its cause. During sending the
// current event's line is not yet in letzte_, so the listed events end with the one before.
void Fuzzer::fehlschlag(const QString& text) {
  if (bericht_.fehler) return;
  Fehler fehler;
  fehler.ereignis = nummer_;
  fehler.text = text;
  for (const QString& zeile : letzte_) fehler.letzteEreignisse += zeile + QLatin1Char('\n');
  bericht_.fehler = fehler;
}

// The texts of the window's labels and fields and where the focus is, for following a run.
std::string Fuzzer::zustand(QWidget* fenster) const {
  // One indented line naming each visible label and line edit with its quoted text, then the focus
  // widget's name, written after the event line when the settings ask for state.
  QString zeile = QStringLiteral("    ");
  for (QWidget* element : steuerelemente(fenster)) {
    if (auto* schild = qobject_cast<QLabel*>(element))
      zeile += element->objectName() + QLatin1Char('=') + zeichenkette(schild->text()) +
               QLatin1Char(' ');
    if (auto* feld = qobject_cast<QLineEdit*>(element))
      zeile +=
          element->objectName() + QLatin1Char('=') + zeichenkette(feld->text()) + QLatin1Char(' ');
  }
  if (QWidget* fokus = QApplication::focusWidget())
    zeile += QStringLiteral("Fokus=") + fokus->objectName();
  return zeile.toStdString() + "\n";
}

// Order within an event: snapshot the tables, preset box answers, choose and record the target,
// send, deliver deferred deletions, log, check, and fold the trace into the hash. Checking after
// the deletions lets pruefe see the windows as they are after the event.
void Fuzzer::ereignis() {
  // The record of draws grows with every task; it is started afresh now and then.
  if (nummer_ % 1000 == 0) {
    seams::zufallZuruecksetzen();
    uhrStellen();
  }
  // Copies taken before sending, so pruefe judges only this event's change.
  const Ergebnistabelle vorher = ergebnisse;
  const Funktionstabelle vorherF = funktionsergebnisse;
  seams::clearBoxes();
  // Every box this event brings up is answered: Yes, No, or closed without an answer.
  for (int i = 0; i < 4; ++i) seams::presetAnswer(std::array{mrYes, mrNo, mrCancel}[bis(3)]);
  schachtelSchritte_ = 0;
  schachtelGemeldet_ = false;
  erlaubt_ = 1;
  art_.clear();
  beschreibung_.clear();

  const Ziel ziel = waehleZiel();
  zielAufgabe_ = ziel.aufgabe;
  // Set before sending so a crash during target handling still names the window.
  setzeKontext(einstellung_.seed, nummer_, ziel.aufgabe, QStringLiteral("(wird gewählt)"));
  ++bericht_.proFenster[ziel.name];
  ++bericht_.proAufgabe[ziel.aufgabe];
  // A C++ exception reaching this point fails the run with its text instead of ending the process.
  try {
    sende(ziel);
  } catch (const std::exception& ausnahme) {
    fehlschlag(QStringLiteral("Ausnahme aus einem Handler: ") +
               QString::fromLocal8Bit(ausnahme.what()));
  } catch (...) {
    fehlschlag(QStringLiteral("Ausnahme aus einem Handler (kein std::exception)"));
  }
  // Counted after sending because art_ is only set by the chosen action; an action that never
  // called beschreibe counts under an empty kind.
  ++bericht_.proArt[art_];
  // Objects removed with deleteLater during the event are deleted now, before the checks look at
  // windows.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  const QString zeile =
      QStringLiteral("%1 %2: %3 %4").arg(nummer_).arg(ziel.aufgabe, art_, beschreibung_);
  letzte_.push_back(zeile);
  // Only the last 25 lines are kept for a failure report.
  if (letzte_.size() > 25) letzte_.pop_front();
  // The trace begins at spurAb, so a long replay can print only the events near a failure.
  if (einstellung_.spur && nummer_ >= einstellung_.spurAb) {
    *einstellung_.spur << zeile.toStdString() << std::endl;
    if (einstellung_.zustand && ziel.fenster) *einstellung_.spur << zustand(ziel.fenster);
  }

  pruefe(vorher, vorherF, ziel);

  // The trace: what was sent, and where the program stands after it.
  uint64_t summe = 0;
  // Each table value is folded in row order as summe * 31 + value with unsigned wraparound, so any
  // changed cell very likely changes the checksum.
  for (const auto& zeile_ : ergebnisse)
    for (int32_t wert : zeile_) summe = summe * 31 + uint32_t(wert);
  for (const auto& zeile_ : funktionsergebnisse)
    for (int32_t wert : zeile_) summe = summe * 31 + uint32_t(wert);
  // The trace line joins the event line, the task of the modal window on top (the placeholder when
  // none) and the checksum.
  const QWidget* oben = QApplication::activeModalWidget();
  const QByteArray spur =
      (zeile + QLatin1Char('|') + aufgabeVon(oben) + QLatin1Char('|') + QString::number(summe))
          .toUtf8();
  // Each byte is XORed into the hash and then multiplied, so any differing byte in any event
  // changes the final spurHash.
  for (char c : spur) {
    hash_ ^= uint8_t(c);
    hash_ *= 0x100000001b3ull;
  }
  ++bericht_.ereignisse;
}

// The open menu; else the window the pupil can reach: the modal window on top, or the
// main window, now and then another window that no modal window blocks (a help window).
Ziel Fuzzer::waehleZiel() {
  // An open menu always comes first, since Qt hands it every key and click while it is open.
  if (QWidget* popup = QApplication::activePopupWidget()) {
    // A menu of the bar by its title, a context menu by the control it belongs to.
    QString titel;
    auto* menue = qobject_cast<QMenu*>(popup);
    if (menue && !menue->title().isEmpty())
      titel = QStringLiteral("Menü „") + menue->title() + QStringLiteral("“");
    else if (QWidget* besitzer = popup->parentWidget())
      titel = QStringLiteral("Kontextmenü in ") + fensterName(besitzer->window());
    else
      titel = QStringLiteral("Menü");
    // Every menu is recorded as window "Menü", so proFenster counts menus together while the title
    // tells them apart.
    return {popup, QStringLiteral("Menü"), titel};
  }
  // No menu is open, so the next menu starts its step count from 0.
  popupSchritte_ = 0;
  std::vector<QWidget*> erreichbar;
  for (QWidget* fenster : QApplication::topLevelWidgets()) {
    // Hidden windows and widgets without a native window cannot receive the synthetic input.
    if (!fenster->isVisible() || !fenster->windowHandle()) continue;
    const Qt::WindowType typ = fenster->windowType();
    if (typ == Qt::Popup || typ == Qt::ToolTip || typ == Qt::Desktop || typ == Qt::SplashScreen)
      continue;
    // Windows blocked by a modal window are unreachable, as for a real pupil.
    if (QGuiApplicationPrivate::instance()->isWindowBlocked(fenster->windowHandle())) continue;
    erreichbar.push_back(fenster);
  }
  // topLevelWidgets() comes in no fixed order.
  std::sort(erreichbar.begin(), erreichbar.end(), [](QWidget* a, QWidget* b) {
    return std::make_tuple(fensterName(a), a->windowTitle()) <
           std::make_tuple(fensterName(b), b->windowTitle());
  });
  // The modal window on top is used only when it is reachable; else the main window is the
  // default.
  QWidget* oben = QApplication::activeModalWidget();
  if (!oben || std::find(erreichbar.begin(), erreichbar.end(), oben) == erreichbar.end())
    oben = mainWindow();
  std::vector<QWidget*> andere;
  for (QWidget* fenster : erreichbar)
    if (fenster != oben && fenster != mainWindow()) andere.push_back(fenster);
  QWidget* gewaehlt = oben;
  // Another reachable window that is neither the default nor the main window is picked 15% of the
  // time.
  if (!andere.empty() && prozent(15)) gewaehlt = eins(andere);
  // Without a main window the first sorted reachable window stands in; with nothing reachable the
  // target stays null and sende reports it.
  if (!gewaehlt && !erreichbar.empty()) gewaehlt = erreichbar.front();
  return {gewaehlt, fensterName(gewaehlt), aufgabeVon(gewaehlt)};
}

// Menus get keys only, the main window also menu commands, and any other window ordinary actions.
void Fuzzer::sende(const Ziel& ziel) {
  QWidget* fenster = ziel.fenster;
  if (!fenster) {
    beschreibe(QStringLiteral("nichts"), QStringLiteral("kein Fenster zu erreichen"));
    return;
  }
  if (fenster->windowType() == Qt::Popup)
    popupEreignis(fenster);
  else if (fenster == mainWindow())
    hauptfensterEreignis(fenster);
  else
    fensterEreignis(fenster);
}

// Boxes and messages are counted first, then the tables judged. After the main window closed, it
// checks that all windows are gone and that a menu command opens none, then restarts. Otherwise
// the main window must still be visible and the modal window must have a way out.
void Fuzzer::pruefe(const Ergebnistabelle& vorher, const Funktionstabelle& vorherF,
                    const Ziel& ziel) {
  // Boxes first: they tell what the event reached.
  for (const QString& text : seams::shownErrors()) {
    // Typed texts are replaced by %s, so one kind of box counts once per task.
    const QString muster = fehlerboxMuster(text);
    const auto schluessel = std::make_pair(ziel.aufgabe, muster);
    // The first occurrence of a pattern stores the full text with seed and event, which is enough
    // to replay it.
    if (++bericht_.fehlerboxen[schluessel] == 1)
      bericht_.fehlerboxBeispiel[schluessel] =
          zeichenkette(text) +
          QStringLiteral(" (Seed %1, Ereignis %2)").arg(einstellung_.seed).arg(nummer_);
    if (!bekannteFehlerbox(text))
      fehlschlag(QStringLiteral("Fehlerbox mit einem Text, der keine Meldung der Plattform ist: ") +
                 zeichenkette(text));
  }
  // Message boxes are counted per task and text but never fail the run.
  for (const seams::ShownMessage& meldung : seams::shownMessages())
    ++bericht_.meldungen[{ziel.aufgabe, meldung.title + QStringLiteral(": ") + meldung.text}];

  // Both tables are judged with the same allowance set by the action.
  if (auto fehler = pruefeErgebnisse(vorher, ergebnisse, erlaubt_)) fehlschlag(*fehler);
  if (auto fehler = pruefeFunktionsergebnisse(vorherF, funktionsergebnisse, erlaubt_))
    fehlschlag(*fehler);

  // When the run is ending, this branch replaces the checks below, since the main window is
  // expected to be gone.
  if (runEnding()) {
    // The main window was closed: every window is gone and none opens any more.
    for (QWidget* fenster : QApplication::topLevelWidgets())
      if (fenster->isVisible() && fenster->windowType() != Qt::Popup &&
          fenster->windowType() != Qt::ToolTip)
        fehlschlag(
            fensterName(fenster) +
            QStringLiteral(" ist noch zu sehen, nachdem das Hauptfenster geschlossen wurde"));
    if (QWidget* haupt = mainWindow()) {
      const std::vector<QAction*> befehle = menuebefehle(haupt);
      if (!befehle.empty()) {
        // A command still triggered after the end must not open a window, e.g. one whose handler
        // skips the ending state.
        eins(befehle)->trigger();
        if (QWidget* modal = QApplication::activeModalWidget())
          fehlschlag(fensterName(modal) + QStringLiteral(" öffnet sich nach dem Ende des Laufs"));
      }
    }
    ++bericht_.befunde[QStringLiteral("Programm beendet und neu gestartet")];
    // After a failure there is no restart, since the loop stops anyway.
    if (!bericht_.fehler) neustart();
    return;
  }
  // The main window vanishing without the run ending is itself a failure, and the way-out check
  // needs it.
  QWidget* haupt = mainWindow();
  if (!haupt || !haupt->isVisible()) {
    fehlschlag(QStringLiteral("Das Hauptfenster ist nicht mehr da, ohne dass der Lauf endet"));
    return;
  }
  if (auto fehler = pruefeAusweg(QApplication::activeModalWidget())) fehlschlag(*fehler);
}

// ---- The main window ----

std::vector<QAction*> Fuzzer::menuebefehle(QWidget* haupt) const {
  // Keeps enabled, visible commands that sit in at least one QMenu. Separators, submenu entries
  // and actions living only in toolbars or shortcuts are left out; the order is findChildren's.
  std::vector<QAction*> befehle;
  for (QAction* befehl : haupt->findChildren<QAction*>()) {
    if (befehl->isSeparator() || befehl->menu() || !befehl->isEnabled() || !befehl->isVisible())
      continue;
    bool imMenue = false;
    for (QObject* ort : befehl->associatedObjects())
      imMenue |= qobject_cast<QMenu*>(ort) != nullptr;
    if (imMenue) befehle.push_back(befehl);
  }
  return befehle;
}

void Fuzzer::hauptfensterEreignis(QWidget* haupt) {
  // The weights sum to 1000: 0.8% quit, 70% a menu command, 10% a menu opened by Alt and its
  // letter, 8% by a click, 1.2% Alt alone, and 10% an ordinary window action.
  switch (gewichtet({8, 700, 100, 80, 12, 100})) {
    case 0:
      return programmBeenden(haupt);
    case 1:
      return menuebefehl(haupt);
    case 2:
      return menueOeffnen(haupt, true);
    case 3:
      return menueOeffnen(haupt, false);
    case 4:
      beschreibe(QStringLiteral("Taste"), QStringLiteral("Alt allein"));
      return tasteSenden(haupt, Qt::Key_Alt, Qt::NoModifier);
    default:
      return fensterEreignis(haupt);
  }
}

// Every window gets its share: most commands go to the window seen least so far.
void Fuzzer::menuebefehl(QWidget* haupt) {
  // Commands learned to end the run are left to programmBeenden, so the main menu path does not
  // keep restarting the program.
  std::vector<QAction*> befehle;
  for (QAction* befehl : menuebefehle(haupt))
    if (!beenden_.count(befehl->objectName() + befehl->text())) befehle.push_back(befehl);
  if (befehle.empty()) {
    beschreibe(QStringLiteral("Menübefehl"), QStringLiteral("keiner da"));
    return;
  }
  QAction* befehl = nullptr;
  // 25% of the time any command is taken. Otherwise commands whose opened window was seen least
  // are preferred: unknown commands count -1, so they are tried first, and commands learned to
  // open nothing are skipped. Example: A unknown, B opening a window seen 40 times, C opening
  // nothing: A is chosen.
  if (prozent(25)) {
    befehl = eins(befehle);
  } else {
    int64_t wenigste = INT64_MAX;
    std::vector<QAction*> seltenste;
    for (QAction* kandidat : befehle) {
      const auto gelernt = gelernt_.find(kandidat->objectName() + kandidat->text());
      int64_t gesehen = -1;
      if (gelernt != gelernt_.end()) {
        if (gelernt->second.isEmpty()) continue;
        const auto anzahl = bericht_.proAufgabe.find(gelernt->second);
        gesehen = anzahl == bericht_.proAufgabe.end() ? 0 : anzahl->second;
      }
      if (gesehen < wenigste) {
        wenigste = gesehen;
        seltenste.clear();
      }
      if (gesehen == wenigste) seltenste.push_back(kandidat);
    }
    // When every candidate was learned to open nothing, the list is empty and the choice falls
    // back to any command.
    befehl = seltenste.empty() ? eins(befehle) : eins(seltenste);
  }
  QString pfad = befehl->text();
  // The titles of the menus holding the command are prefixed, e.g. a command Beenden in menu Datei
  // is described as Datei/Beenden.
  for (QObject* ort : befehl->associatedObjects())
    if (auto* menue = qobject_cast<QMenu*>(ort)) pfad = menue->title() + QLatin1Char('/') + pfad;
  beschreibe(QStringLiteral("Menübefehl"), pfad);
  befehl->trigger();
  // The same key of object name and text is used for lookups in gelernt_ and beenden_.
  const QString schluessel = befehl->objectName() + befehl->text();
  // Learned after the trigger returns. A command that ends the run goes to beenden_ and counts as
  // opening nothing.
  if (runEnding()) {
    beenden_.insert(schluessel);
    gelernt_[schluessel] = QString();
  } else {
    const QWidget* modal = QApplication::activeModalWidget();
    // The modal window open after the trigger is recorded as what the command opens, and its task
    // links to proAufgabe for the least-seen choice.
    gelernt_[schluessel] = modal ? aufgabeVon(modal) : QString();
  }
}

// A menu of the bar opened as the pupil does: Alt with its letter, or a click on its title.
void Fuzzer::menueOeffnen(QWidget* haupt, bool perTaste) {
  // Menu titles of visible bars that are visible and have a non-empty geometry, so a title hidden
  // off the bar is not chosen.
  std::vector<std::pair<QMenuBar*, QAction*>> menues;
  for (QMenuBar* leiste : haupt->findChildren<QMenuBar*>()) {
    if (!leiste->isVisible()) continue;
    for (QAction* menue : leiste->actions())
      if (menue->isVisible() && !leiste->actionGeometry(menue).isEmpty())
        menues.emplace_back(leiste, menue);
  }
  // A main window without a menu bar gets an ordinary action instead.
  if (menues.empty()) return fensterEreignis(haupt);
  const auto [leiste, menue] = eins(menues);
  if (perTaste) {
    const QChar buchstabe = zugriffsbuchstabe(menue->text());
    beschreibe(QStringLiteral("Zugriffstaste"),
               QStringLiteral("Alt+") + buchstabe + QStringLiteral(" für ") + menue->text());
    // A title without an access letter is only described; nothing is sent, and the event counts
    // with no input.
    if (buchstabe.isNull()) return;
    // Alt with the letter's key code and its lower-case text, as a keyboard would send it.
    tasteSenden(haupt, tastencode(buchstabe), Qt::AltModifier, QString(buchstabe.toLower()));
    return;
  }
  // The title's center in main-window coordinates; the press and release open the menu, which then
  // becomes the target of the following events.
  const QPoint p = leiste->mapTo(haupt, leiste->actionGeometry(menue).center());
  beschreibe(QStringLiteral("Klick"), QStringLiteral("links auf das Menü ") + menue->text());
  maus(haupt, QEvent::MouseButtonPress, Qt::LeftButton, p, Qt::NoModifier);
  maus(haupt, QEvent::MouseButtonRelease, Qt::LeftButton, p, Qt::NoModifier);
}

// Half the time, and always when no quitting command has been learned yet, the main window's close
// box is used; otherwise a learned quitting command.
void Fuzzer::programmBeenden(QWidget* haupt) {
  std::vector<QAction*> enden;
  for (QAction* befehl : menuebefehle(haupt))
    if (beenden_.count(befehl->objectName() + befehl->text())) enden.push_back(befehl);
  if (enden.empty() || prozent(50)) {
    beschreibe(QStringLiteral("Schließen"), QStringLiteral("Schließfeld des Hauptfensters"));
    return schliessfeld(haupt);
  }
  QAction* befehl = eins(enden);
  beschreibe(QStringLiteral("Menübefehl"), befehl->text());
  befehl->trigger();
}

// ---- An open menu: keys only, since the mouse would open submenus after a delay ----

void Fuzzer::popupEreignis(QWidget* popup) {
  // Counted from the event that opened the menu. Up to 12 keys are random; events 13 to 20 send
  // Escape, since nested submenus need one Escape each. A menu still open on the 21st is closed
  // directly and counted as a finding.
  ++popupSchritte_;
  if (popupSchritte_ > 20) {
    beschreibe(QStringLiteral("Menü"), QStringLiteral("geschlossen, nach 20 Tasten noch offen"));
    ++bericht_.befunde[QStringLiteral("Menü nach 20 Tasten noch offen")];
    popup->close();
    return;
  }
  if (popupSchritte_ > 12) {
    beschreibe(QStringLiteral("Taste"), QStringLiteral("Escape im Menü"));
    return tasteSenden(popup, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
  }
  static const std::vector<std::pair<int, QString>> tasten = {
      {Qt::Key_Down, QStringLiteral("Pfeil ab")},
      {Qt::Key_Up, QStringLiteral("Pfeil auf")},
      {Qt::Key_Right, QStringLiteral("Pfeil rechts")},
      {Qt::Key_Left, QStringLiteral("Pfeil links")},
      {Qt::Key_Return, QStringLiteral("Return")},
      {Qt::Key_Escape, QStringLiteral("Escape")}};
  // Seven weights summing to 100: the six keys above, and 12% for the letter of an item.
  const int wahl = gewichtet({30, 10, 12, 8, 20, 8, 12});
  if (wahl < int(tasten.size())) {
    const auto& [code, name] = tasten[size_t(wahl)];
    beschreibe(QStringLiteral("Taste"), name + QStringLiteral(" im Menü"));
    // Return and Escape carry their control text, as a keyboard sends them; the arrows have none.
    const QString text = code == Qt::Key_Return   ? QStringLiteral("\r")
                         : code == Qt::Key_Escape ? QStringLiteral("\x1b")
                                                  : QString();
    return tasteSenden(popup, code, Qt::NoModifier, text);
  }
  // The letter of an item.
  std::vector<QChar> buchstaben;
  if (auto* menue = qobject_cast<QMenu*>(popup))
    for (QAction* eintrag : menue->actions())
      if (QChar b = zugriffsbuchstabe(eintrag->text()); !b.isNull()) buchstaben.push_back(b);
  // Without item letters a random capital from A to Z is sent.
  const QChar buchstabe = buchstaben.empty() ? QChar(u'A' + bis(26)) : eins(buchstaben);
  beschreibe(QStringLiteral("Taste"), QString(buchstabe) + QStringLiteral(" im Menü"));
  tasteSenden(popup, tastencode(buchstabe), Qt::NoModifier, QString(buchstabe.toLower()));
}

// ---- Any other window ----

void Fuzzer::fensterEreignis(QWidget* fenster) {
  // The weights sum to 1012: clicks on controls about 28%, typing about 20%, keys about 14%, drags
  // about 13%, the rest spread over clicks on points, moves, access keys, pastes, leaving, double
  // clicks and F1.
  switch (gewichtet({20, 280, 70, 130, 35, 200, 40, 140, 50, 15, 32})) {
    case 0:
      return verlassen(fenster);
    case 1:
      return klickAufSteuerelement(fenster);
    case 2:
      return klickAufPunkt(fenster);
    case 3:
      return ziehen(fenster);
    case 4:
      return doppelklick(fenster);
    case 5:
      return tippen(fenster, false);
    case 6:
      return tippen(fenster, true);
    case 7:
      return taste(fenster);
    case 8:
      return zugriffstaste(fenster);
    case 9:
      beschreibe(QStringLiteral("Taste"), QStringLiteral("F1"));
      return tasteSenden(fenster, Qt::Key_F1, Qt::NoModifier);
    default:
      return zeigen(fenster);
  }
}

// Descendants that are not windows of their own, are visible, have positive size and overlap the
// window in its coordinates. Containers count as well as their children, in findChildren's order.
std::vector<QWidget*> Fuzzer::steuerelemente(QWidget* fenster) const {
  std::vector<QWidget*> alle;
  for (QWidget* element : fenster->findChildren<QWidget*>()) {
    if (element->isWindow() || !element->isVisible() || element->width() <= 0 ||
        element->height() <= 0)
      continue;
    const QRect ort(element->mapTo(fenster, QPoint(0, 0)), element->size());
    if (fenster->rect().intersects(ort)) alle.push_back(element);
  }
  return alle;
}

// Visible, enabled BitBtn other than Help, taken as the window's closing buttons; where they lie
// is not checked.
std::vector<QAbstractButton*> Fuzzer::schliessknoepfe(QWidget* fenster) const {
  std::vector<QAbstractButton*> knoepfe;
  for (BitBtn* knopf : fenster->findChildren<BitBtn*>())
    if (knopf->kind() != BitBtn::Kind::Help && knopf->isVisible() && knopf->isEnabled())
      knoepfe.push_back(knopf);
  return knoepfe;
}

// Buttons that close the window are left to verlassen, so that a window stays open for a
// while; the other controls by their kind.
QWidget* Fuzzer::waehleSteuerelement(QWidget* fenster, int knoepfe, int zeichnungen, int felder,
                                     int andere) {
  // Four groups: buttons that do not close the window, drawings (MouseControl), line edits, and
  // everything else. An empty group's weight becomes 0, then a group is chosen by weight and a
  // member uniformly. Example: 45, 30, 10, 15 in a window without fields gives a sum of 90, so
  // buttons are chosen half the time.
  std::vector<QWidget*> gruppen[4];
  const std::vector<QAbstractButton*> schliessen = schliessknoepfe(fenster);
  for (QWidget* element : steuerelemente(fenster)) {
    if (auto* knopf = qobject_cast<QAbstractButton*>(element)) {
      if (std::find(schliessen.begin(), schliessen.end(), knopf) == schliessen.end())
        gruppen[0].push_back(element);
    } else if (qobject_cast<MouseControl*>(element)) {
      gruppen[1].push_back(element);
    } else if (qobject_cast<QLineEdit*>(element)) {
      gruppen[2].push_back(element);
    } else {
      gruppen[3].push_back(element);
    }
  }
  int gewichte[4] = {knoepfe, zeichnungen, felder, andere};
  int summe = 0;
  for (int i = 0; i < 4; ++i) {
    if (gruppen[i].empty()) gewichte[i] = 0;
    summe += gewichte[i];
  }
  // Null when no group has members; callers fall back to a point anywhere in the window.
  if (summe == 0) return nullptr;
  int wurf = bis(summe);
  for (int i = 0; i < 4; ++i) {
    if (wurf < gewichte[i]) return eins(gruppen[i]);
    wurf -= gewichte[i];
  }
  return nullptr;
}

// Only enabled fields, so typing never targets a field that would ignore the keys.
std::vector<QLineEdit*> Fuzzer::felder(QWidget* fenster) const {
  std::vector<QLineEdit*> liste;
  for (QWidget* element : steuerelemente(fenster))
    if (auto* feld = qobject_cast<QLineEdit*>(element); feld && feld->isEnabled())
      liste.push_back(feld);
  return liste;
}

// A point of the control in window coordinates: anywhere in it, its middle, or at its
// edge, a few pixels either side.
QPoint Fuzzer::punktIn(QWidget* fenster, QWidget* element) {
  // 60% a uniform point inside, 25% the center, 15% within 3 pixels either side of an edge.
  // Example: for width 80 at the right edge, x runs from 76 to 82 relative to the corner, so the
  // point can fall just outside the control.
  const QPoint ecke = element->mapTo(fenster, QPoint(0, 0));
  const int w = element->width(), h = element->height();
  switch (gewichtet({60, 25, 15})) {
    case 0:
      return ecke + QPoint(bis(w), bis(h));
    case 1:
      return ecke + QPoint(w / 2, h / 2);
    default: {
      const int dx = bis(7) - 3, dy = bis(7) - 3;
      return ecke + (prozent(50) ? QPoint(prozent(50) ? dx : w - 1 + dx, bis(h))
                                 : QPoint(bis(w), prozent(50) ? dy : h - 1 + dy));
    }
  }
}

// A point within the window widened by rand on every side; with rand 30 x runs from -30 to width +
// 29.
QPoint Fuzzer::punktUeberall(QWidget* fenster, int rand) {
  return QPoint(bis(fenster->width() + 2 * rand) - rand, bis(fenster->height() + 2 * rand) - rand);
}

Qt::MouseButton Fuzzer::maustaste() {
  // Left 80%, right 16%, middle 4%.
  switch (gewichtet({80, 16, 4})) {
    case 0:
      return Qt::LeftButton;
    case 1:
      return Qt::RightButton;
    default:
      return Qt::MiddleButton;
  }
}

Qt::KeyboardModifiers Fuzzer::umschalter() {
  // No modifier 88%, Shift 6%, Control 3%, Alt 3%.
  switch (gewichtet({88, 6, 3, 3})) {
    case 0:
      return Qt::NoModifier;
    case 1:
      return Qt::ShiftModifier;
    case 2:
      return Qt::ControlModifier;
    default:
      return Qt::AltModifier;
  }
}

QString Fuzzer::knopfname(Qt::MouseButton knopf) const {
  return knopf == Qt::LeftButton    ? QStringLiteral("links")
         : knopf == Qt::RightButton ? QStringLiteral("rechts")
                                    : QStringLiteral("Mitte");
}

// Names the control, or the window when there is none, with a button's caption and the point, e.g.
// OKBtn „OK“ (120,45).
QString Fuzzer::ort(QWidget* fenster, QWidget* element, QPoint p) const {
  QString name;
  if (element) {
    name = element->objectName().isEmpty() ? QString::fromLatin1(element->metaObject()->className())
                                           : element->objectName();
    if (auto* knopf = qobject_cast<QAbstractButton*>(element); knopf && !knopf->text().isEmpty())
      name += QStringLiteral(" „") + knopf->text() + QStringLiteral("“");
  } else {
    name = fensterName(fenster);
  }
  return QStringLiteral("%1 (%2,%3)").arg(name).arg(p.x()).arg(p.y());
}

void Fuzzer::klickAufSteuerelement(QWidget* fenster) {
  // Buttons are favoured, then drawings; with no control at all the click goes to a random point.
  QWidget* element = waehleSteuerelement(fenster, 45, 30, 10, 15);
  if (!element) return klickAufPunkt(fenster);
  const Qt::MouseButton knopf = maustaste();
  const Qt::KeyboardModifiers umschalt = umschalter();
  const QPoint p = punktIn(fenster, element);
  beschreibe(QStringLiteral("Klick"),
             knopfname(knopf) + QStringLiteral(" auf ") + ort(fenster, element, p));
  maus(fenster, QEvent::MouseButtonPress, knopf, p, umschalt);
  maus(fenster, QEvent::MouseButtonRelease, knopf, p, umschalt);
}

void Fuzzer::klickAufPunkt(QWidget* fenster) {
  const Qt::MouseButton knopf = maustaste();
  const Qt::KeyboardModifiers umschalt = umschalter();
  // 5% of the clicks may land up to 30 pixels outside the window.
  const QPoint p = punktUeberall(fenster, prozent(5) ? 30 : 0);
  beschreibe(QStringLiteral("Klick"),
             knopfname(knopf) + QStringLiteral(" auf ") + ort(fenster, nullptr, p));
  maus(fenster, QEvent::MouseButtonPress, knopf, p, umschalt);
  maus(fenster, QEvent::MouseButtonRelease, knopf, p, umschalt);
}

// Press, a few moves, release: on the drawings mostly, over the set square's and the
// compass's handles too; the release now and then beyond the window.
void Fuzzer::ziehen(QWidget* fenster) {
  // 70% start on a control, mostly on a drawing, else anywhere in the window.
  QWidget* start = prozent(70) ? waehleSteuerelement(fenster, 15, 60, 5, 20) : nullptr;
  const QPoint von = start ? punktIn(fenster, start) : punktUeberall(fenster, 0);
  QPoint nach;
  // The end lies in the same control 40%, anywhere in the window 35%, in another control 15%, or
  // up to 60 pixels outside the window 10%.
  switch (gewichtet({40, 35, 15, 10})) {
    case 0:
      nach = start ? punktIn(fenster, start) : punktUeberall(fenster, 0);
      break;
    case 1:
      nach = punktUeberall(fenster, 0);
      break;
    case 2: {
      QWidget* anderes = waehleSteuerelement(fenster, 25, 50, 10, 15);
      nach = anderes ? punktIn(fenster, anderes) : punktUeberall(fenster, 0);
      break;
    }
    default:
      nach = punktUeberall(fenster, 60);
  }
  const Qt::MouseButton knopf = maustaste();
  const Qt::KeyboardModifiers umschalt = umschalter();
  // A held arrow of the spinner repeats by the clock; it is released at once, so that a
  // seed sends the same clicks however fast the machine is.
  auto* pfeil = qobject_cast<QAbstractButton*>(start);
  // With zero steps the loop below does not run, so the press is released at once where it
  // happened.
  const int schritte = pfeil && pfeil->autoRepeat() ? 0 : zwischen(1, 12);
  beschreibe(QStringLiteral("Ziehen"), knopfname(knopf) + QStringLiteral(" von ") +
                                           ort(fenster, start, von) +
                                           QStringLiteral(" nach (%1,%2) in %3 Schritten")
                                               .arg(nach.x())
                                               .arg(nach.y())
                                               .arg(schritte));
  maus(fenster, QEvent::MouseButtonPress, knopf, von, umschalt);
  QPoint p = von;
  for (int i = 1; i <= schritte; ++i) {
    // A linear path with up to 2 pixels of jitter each way. Example: from (0,0) to (100,40) in 4
    // steps the path runs through (25,10), (50,20), (75,30) and (100,40) before jitter.
    p = von + (nach - von) * i / schritte + QPoint(bis(5) - 2, bis(5) - 2);
    maus(fenster, QEvent::MouseMove, Qt::NoButton, p, umschalt);
  }
  // The release comes at the last point sent, which includes the last step's jitter.
  maus(fenster, QEvent::MouseButtonRelease, knopf, p, umschalt);
}

void Fuzzer::doppelklick(QWidget* fenster) {
  // 75% on a control, else anywhere; the button is left 85% of the time.
  QWidget* element = prozent(75) ? waehleSteuerelement(fenster, 40, 35, 15, 10) : nullptr;
  const QPoint p = element ? punktIn(fenster, element) : punktUeberall(fenster, 0);
  const Qt::MouseButton knopf = prozent(85) ? Qt::LeftButton : Qt::RightButton;
  beschreibe(QStringLiteral("Doppelklick"),
             knopfname(knopf) + QStringLiteral(" auf ") + ort(fenster, element, p));
  // Two clicks, each of which may check.
  erlaubt_ = 2;
  maus(fenster, QEvent::MouseButtonPress, knopf, p, Qt::NoModifier);
  maus(fenster, QEvent::MouseButtonRelease, knopf, p, Qt::NoModifier);
  // The earlier press advanced the clock past the double-click interval, and this one by only 20
  // ms, so Qt pairs exactly these two presses into a double click.
  maus(fenster, QEvent::MouseButtonPress, knopf, p, Qt::NoModifier, true);
  maus(fenster, QEvent::MouseButtonRelease, knopf, p, Qt::NoModifier);
}

// Clicks into a field and types, or pastes, a random text into it; Return is a key of its
// own, never part of the text.
void Fuzzer::tippen(QWidget* fenster, bool einfuegen) {
  // A window without an enabled field gets a random key instead.
  const std::vector<QLineEdit*> liste = felder(fenster);
  if (liste.empty()) return taste(fenster);
  QLineEdit* feld = eins(liste);
  const QPoint p = feld->mapTo(fenster, QPoint(bis(feld->width()), bis(feld->height())));
  // Decided before the click, so that 40% of texts replace the field's content by Ctrl+A first.
  const bool ersetzen = prozent(40);
  const QString text = zufallstext(einfuegen);
  beschreibe(einfuegen ? QStringLiteral("Einfügen") : QStringLiteral("Tippen"),
             QStringLiteral("%1 in %2%3")
                 .arg(zeichenkette(text), ort(fenster, feld, p),
                      ersetzen ? QStringLiteral(", alles ersetzt") : QString()));
  maus(fenster, QEvent::MouseButtonPress, Qt::LeftButton, p, Qt::NoModifier);
  maus(fenster, QEvent::MouseButtonRelease, Qt::LeftButton, p, Qt::NoModifier);
  // A box or a window opened by leaving the last field took the focus.
  if (QApplication::focusWidget() != feld) {
    beschreibung_ += QStringLiteral(" – das Feld bekam den Fokus nicht");
    return;
  }
  // Ctrl+A before an empty text, so the following Backspace empties the whole field.
  if (ersetzen || text.isEmpty())
    tasteSenden(fenster, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
  if (text.isEmpty()) {
    tasteSenden(fenster, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    return;
  }
  // A paste arrives as one edit through the clipboard, line breaks and control characters
  // included, unlike typed characters.
  if (einfuegen) {
    QGuiApplication::clipboard()->setText(text);
    tasteSenden(fenster, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    return;
  }
  // The loop stops as soon as a key moves the focus, e.g. Return or a box opened by the field.
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (QApplication::focusWidget() != feld) break;
    // A character beyond the basic plane comes as one key with both halves.
    const qsizetype laenge =
        text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2
                                                                                               : 1;
    // Unlike a valid pair, a lone surrogate is sent as a key of its own.
    tippeZeichen(fenster, text.mid(i, laenge));
    i += laenge - 1;
  }
}

void Fuzzer::taste(QWidget* fenster) {
  struct Taste {
    int code;
    Qt::KeyboardModifiers umschalt;
    const char* text;
    const char* name;
    int gewicht;
  };
  // Weights sum to 89; Tab, Return and Space make up 39 of them. Text is what the key types,
  // Latin-1, empty for keys that type nothing.
  static const std::vector<Taste> tasten = {
      {Qt::Key_Tab, Qt::NoModifier, "\t", "Tab", 15},
      {Qt::Key_Backtab, Qt::ShiftModifier, "", "Umschalt+Tab", 5},
      {Qt::Key_Return, Qt::NoModifier, "\r", "Return", 14},
      {Qt::Key_Enter, Qt::KeypadModifier, "\r", "Enter", 3},
      {Qt::Key_Space, Qt::NoModifier, " ", "Leertaste", 10},
      {Qt::Key_Up, Qt::NoModifier, "", "Pfeil auf", 3},
      {Qt::Key_Down, Qt::NoModifier, "", "Pfeil ab", 3},
      {Qt::Key_Left, Qt::NoModifier, "", "Pfeil links", 3},
      {Qt::Key_Right, Qt::NoModifier, "", "Pfeil rechts", 3},
      {Qt::Key_Home, Qt::NoModifier, "", "Pos1", 2},
      {Qt::Key_End, Qt::ShiftModifier, "", "Umschalt+Ende", 2},
      {Qt::Key_Backspace, Qt::NoModifier, "\b", "Rückschritt", 6},
      {Qt::Key_Delete, Qt::NoModifier, "\x7f", "Entf", 4},
      {Qt::Key_PageUp, Qt::NoModifier, "", "Bild auf", 1},
      {Qt::Key_PageDown, Qt::NoModifier, "", "Bild ab", 1},
      {Qt::Key_Z, Qt::ControlModifier, "\x1a", "Strg+Z", 2},
      {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "\x1a", "Strg+Umschalt+Z", 1},
      {Qt::Key_A, Qt::ControlModifier, "\x01", "Strg+A", 2},
      {Qt::Key_C, Qt::ControlModifier, "\x03", "Strg+C", 1},
      {Qt::Key_X, Qt::ControlModifier, "\x18", "Strg+X", 1},
      {Qt::Key_V, Qt::ControlModifier, "\x16", "Strg+V", 1},
      {Qt::Key_Menu, Qt::NoModifier, "", "Kontextmenü-Taste", 1},
      {Qt::Key_F10, Qt::ShiftModifier, "", "Umschalt+F10", 1},
      {Qt::Key_F2, Qt::NoModifier, "", "F2", 1},
      {Qt::Key_F4, Qt::AltModifier, "", "Alt+F4", 1},
      {Qt::Key_Insert, Qt::NoModifier, "", "Einfg", 1},
      {Qt::Key_Alt, Qt::NoModifier, "", "Alt allein", 1},
  };
  // Computed once, with the static table, on the first call.
  static const int summe = [] {
    int s = 0;
    for (const Taste& t : tasten) s += t.gewicht;
    return s;
  }();
  // The same walk through weights as gewichtet, over this table's own weights.
  int wurf = bis(summe);
  const Taste* gewaehlt = &tasten.front();
  for (const Taste& t : tasten) {
    if (wurf < t.gewicht) {
      gewaehlt = &t;
      break;
    }
    wurf -= t.gewicht;
  }
  beschreibe(QStringLiteral("Taste"), QString::fromUtf8(gewaehlt->name));
  // Empty texts give keys without typed text, as arrows and function keys have.
  tasteSenden(fenster, gewaehlt->code, gewaehlt->umschalt, QString::fromLatin1(gewaehlt->text));
}

// Alt with the letter of a control (buttons that close the window aside), now and then
// with any letter or digit.
void Fuzzer::zugriffstaste(QWidget* fenster) {
  // Letters of the closing buttons are excluded so that an access key does not close the window;
  // verlassen uses them instead.
  std::vector<QChar> buchstaben;
  std::set<QChar> schliessen;
  for (QAbstractButton* knopf : schliessknoepfe(fenster))
    if (QChar b = zugriffsbuchstabe(knopf->text()); !b.isNull()) schliessen.insert(b);
  for (QWidget* element : steuerelemente(fenster)) {
    QString text;
    if (auto* knopf = qobject_cast<QAbstractButton*>(element)) text = knopf->text();
    if (auto* gruppe = qobject_cast<QGroupBox*>(element)) text = gruppe->title();
    // A label counts only with a buddy, since its letter moves the focus there.
    if (auto* schild = qobject_cast<QLabel*>(element); schild && schild->buddy())
      text = schild->text();
    // A disabled control's letter would do nothing, so it is skipped.
    if (!element->isEnabled()) continue;
    if (QChar b = zugriffsbuchstabe(text); !b.isNull() && !schliessen.count(b))
      buchstaben.push_back(b);
  }
  QChar buchstabe;
  // 80% a letter found in the window; else a random capital letter (80%) or a digit.
  if (!buchstaben.empty() && prozent(80))
    buchstabe = eins(buchstaben);
  else
    buchstabe = prozent(80) ? QChar(u'A' + bis(26)) : QChar(u'0' + bis(10));
  beschreibe(QStringLiteral("Zugriffstaste"), QStringLiteral("Alt+") + buchstabe);
  tasteSenden(fenster, tastencode(buchstabe), Qt::AltModifier, QString(buchstabe.toLower()));
}

// The pointer moves over the window without a button held.
void Fuzzer::zeigen(QWidget* fenster) {
  // One to six moves without a button, each on a control (60%, mostly drawings) or anywhere; the
  // points are appended to the description.
  const int schritte = zwischen(1, 6);
  beschreibe(QStringLiteral("Zeigen"), QStringLiteral("%1 Bewegungen ohne Taste").arg(schritte));
  QString punkte;
  for (int i = 0; i < schritte; ++i) {
    QWidget* element = prozent(60) ? waehleSteuerelement(fenster, 10, 60, 10, 20) : nullptr;
    const QPoint p = element ? punktIn(fenster, element) : punktUeberall(fenster, 0);
    punkte += QStringLiteral(" (%1,%2)").arg(p.x()).arg(p.y());
    maus(fenster, QEvent::MouseMove, Qt::NoButton, p, Qt::NoModifier);
  }
  beschreibung_ += punkte;
}

// Out of the window: its closing button, Escape, the close box, or the access key of the
// closing button.
void Fuzzer::verlassen(QWidget* fenster) {
  const std::vector<QAbstractButton*> knoepfe = schliessknoepfe(fenster);
  // Weights 40, 25, 25, 10, with both button options at 0 when the window has no closing buttons;
  // Escape and the close box then share 50% each.
  switch (gewichtet({knoepfe.empty() ? 0 : 40, 25, 25, knoepfe.empty() ? 0 : 10})) {
    case 0: {
      QAbstractButton* knopf = eins(knoepfe);
      const QPoint p = punktIn(fenster, knopf);
      beschreibe(QStringLiteral("Verlassen"),
                 QStringLiteral("Klick auf ") + ort(fenster, knopf, p));
      maus(fenster, QEvent::MouseButtonPress, Qt::LeftButton, p, Qt::NoModifier);
      maus(fenster, QEvent::MouseButtonRelease, Qt::LeftButton, p, Qt::NoModifier);
      return;
    }
    case 1:
      beschreibe(QStringLiteral("Verlassen"), QStringLiteral("Escape"));
      return tasteSenden(fenster, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    case 2: {
      beschreibe(QStringLiteral("Verlassen"), QStringLiteral("Schließfeld"));
      schliessfeld(fenster);
      // The close box must hide the window unless the run is ending, when windows close anyway.
      if (fenster->isVisible() && !runEnding())
        fehlschlag(fensterName(fenster) +
                   QStringLiteral(" ist nach einem Klick auf sein Schließfeld noch offen"));
      return;
    }
    default: {
      // A closing button without an access letter is only described, and nothing is sent.
      const QChar buchstabe = zugriffsbuchstabe(eins(knoepfe)->text());
      beschreibe(QStringLiteral("Verlassen"), QStringLiteral("Alt+") + buchstabe);
      if (buchstabe.isNull()) return;
      tasteSenden(fenster, tastencode(buchstabe), Qt::AltModifier, QString(buchstabe.toLower()));
    }
  }
}

// ---- Sending ----

// A mouse event as the window system delivers it: Qt finds the control beneath, keeps the
// one pressed, makes double clicks and context menus. Clicks apart in time are never a
// double click; `doppelt` makes a press the second one of a double click.
void Fuzzer::maus(QWidget* fenster, QEvent::Type typ, Qt::MouseButton knopf, QPoint p,
                  Qt::KeyboardModifiers umschalt, bool doppelt) {
  // A press that hid its window (a closing button) leaves the rest to the window beneath.
  QWindow* ziel = fenster && fenster->isVisible() ? fenster->windowHandle() : nullptr;
  // While a button is held, moves and the release go to the window of the press if it is still
  // visible, even when the chosen window is another or gone.
  if (typ != QEvent::MouseButtonPress && gedruecktIn_ && gedruecktIn_->isVisible() &&
      gedrueckt_ != Qt::NoButton)
    ziel = gedruecktIn_;
  // Then the focus window, then the main window's handle; with none the event is dropped.
  if (!ziel) ziel = QGuiApplication::focusWindow();
  if (!ziel && mainWindow()) ziel = mainWindow()->windowHandle();
  if (!ziel) return;
  // For loslassenAlle the window is null, so p is taken as a global position.
  const QPoint global = fenster ? fenster->mapToGlobal(p) : p;
  const QPoint lokal = ziel->mapFromGlobal(global);
  // One millisecond more than the double-click interval, so two presses are never paired unless
  // doppelt says so.
  const int abstand = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 1;
  if (typ == QEvent::MouseButtonPress) {
    aktiviere(ziel);
    // Releases add 20 ms and moves 8 ms, so event times always increase.
    zeit_ += doppelt ? 20 : abstand;
    gedrueckt_ |= knopf;
    gedruecktIn_ = ziel;
  } else {
    zeit_ += typ == QEvent::MouseMove ? 8 : 20;
    if (typ == QEvent::MouseButtonRelease) gedrueckt_ &= ~Qt::MouseButtons(knopf);
  }
  if (zeit_ > 2'000'000'000) zeit_ = 10'000'000;
  // The button state sent already includes this press or excludes this release; moves name no
  // button.
  qt_handleMouseEvent(ziel, lokal, global, gedrueckt_,
                      typ == QEvent::MouseMove ? Qt::NoButton : knopf, typ, umschalt, zeit_);
  // Events the input caused are handled before the next step is sent.
  QCoreApplication::processEvents();
}

// A press in a window, or keys typed into it, come after the window manager has made it
// the active window: the pupil clicks it or switches to it. Without this a window beside
// the active one (an exercise beside the help) would take clicks and keys while its
// fields never gain or lose the focus, which no display allows.
void Fuzzer::aktiviere(QWindow* ziel) {
  // Skipped when there is no window, the target is a menu, any menu is open, the window already
  // has focus, or a modal window blocks it.
  if (!ziel || ziel->type() == Qt::Popup || QApplication::activePopupWidget() ||
      QGuiApplication::focusWindow() == ziel ||
      QGuiApplicationPrivate::instance()->isWindowBlocked(ziel))
    return;
  // Synchronous delivery finishes the activation and focus change before the press or key arrives.
  QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
      ziel, Qt::ActiveWindowFocusReason);
  QCoreApplication::processEvents();
}

void Fuzzer::loslassenAlle() {
  // Each held button is released through maus, which sends it to the window of the press, or else
  // the focus window.
  for (Qt::MouseButton knopf : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
    if (gedrueckt_ & knopf) maus(nullptr, QEvent::MouseButtonRelease, knopf, QPoint(), {});
  gedrueckt_ = Qt::NoButton;
}

// A key with its modifiers pressed before and released after it, to the window's focus
// (or the open menu, which Qt hands every key while it is open).
void Fuzzer::tasteSenden(QWidget* fenster, int code, Qt::KeyboardModifiers umschalt,
                         const QString& text) {
  // A QPointer because any step can close or destroy the window; each step checks it first.
  // Modifiers are pressed Shift, Control, Alt and released in reverse. Example Ctrl+Shift+Z: Shift
  // down with no modifiers, Control down with Shift, Z down and up with both, Control up with
  // both, Shift up with Shift.
  QPointer<QWindow> ziel = fenster->windowHandle();
  if (!ziel) return;
  aktiviere(ziel);
  // Activation itself can destroy the window.
  if (!ziel) return;
  const std::pair<Qt::KeyboardModifier, int> umschalttasten[] = {
      {Qt::ShiftModifier, Qt::Key_Shift},
      {Qt::ControlModifier, Qt::Key_Control},
      {Qt::AltModifier, Qt::Key_Alt}};
  Qt::KeyboardModifiers gehalten;
  for (const auto& [umschalter_, taste_] : umschalttasten) {
    if (!(umschalt & umschalter_) || !ziel) continue;
    qt_handleKeyEvent(ziel, QEvent::KeyPress, taste_, gehalten);
    QCoreApplication::processEvents();
    gehalten |= umschalter_;
  }
  if (ziel) {
    qt_handleKeyEvent(ziel, QEvent::KeyPress, code, umschalt, text);
    QCoreApplication::processEvents();
  }
  if (ziel) {
    qt_handleKeyEvent(ziel, QEvent::KeyRelease, code, umschalt, text);
    QCoreApplication::processEvents();
  }
  for (int i = 2; i >= 0; --i) {
    const auto& [umschalter_, taste_] = umschalttasten[i];
    if (!(umschalt & umschalter_) || !ziel) continue;
    gehalten &= ~Qt::KeyboardModifiers(umschalter_);
    // A release carries the modifier being released plus those still held, as keyboards report it.
    qt_handleKeyEvent(ziel, QEvent::KeyRelease, taste_, gehalten | umschalter_);
    QCoreApplication::processEvents();
  }
}

void Fuzzer::tippeZeichen(QWidget* fenster, const QString& zeichen) {
  // A surrogate pair has no key code, so it goes as Key_unknown with both halves as text.
  const int code = zeichen.size() == 1 ? tastencode(zeichen.at(0)) : int(Qt::Key_unknown);
  tasteSenden(fenster, code, Qt::NoModifier, zeichen);
}

void Fuzzer::schliessfeld(QWidget* fenster) {
  if (QWindow* ziel = fenster->windowHandle()) {
    // The same close request the window manager's close box sends, delivered synchronously; the
    // window may refuse it.
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(ziel);
    QCoreApplication::processEvents();
  }
}

// Texts a pupil types: numbers with either separator and any sign, terms, words with
// umlauts, odd characters, very long numbers; pasted texts may be long and hold line
// breaks and control characters.
QString Fuzzer::zufallstext(bool fuerAblage) {
  // Single odd characters inserted into numbers or pastes, including a lone surrogate that is no
  // valid UTF-16.
  static const QStringList seltsam = {
      QStringLiteral("\u2212"), QStringLiteral("\u00a0"),  QStringLiteral("\u200b"),
      QStringLiteral("\u202e"), QStringLiteral("e\u0301"), QStringLiteral("\U0001F600"),
      QStringLiteral("\u0663"), QStringLiteral("\uff13"),  QStringLiteral("\u00b2"),
      QStringLiteral("\u00bd"), QStringLiteral("\u221e"),  QStringLiteral("\ufffd"),
      QStringLiteral("\u00b7"), QStringLiteral("\u2009"),  QStringLiteral("\u00ad"),
      QStringLiteral("\u066b"), QStringLiteral("\u2044"),  QStringLiteral("\U0001D7D1"),
      QStringLiteral("\u0130"), QStringLiteral("\u00df"),  QStringLiteral("\ufeff"),
      QString(QChar(0xd800)),   QStringLiteral("\u2028")};
  // Fixed texts at the edges of number parsing, taken whole.
  static const QStringList grenzfaelle = {
      QStringLiteral("1e308"),       QStringLiteral("-1e-320"),
      QStringLiteral("1E400"),       QStringLiteral("nan"),
      QStringLiteral("inf"),         QStringLiteral("-inf"),
      QStringLiteral("-0"),          QStringLiteral("0x1A"),
      QStringLiteral("2147483647"),  QStringLiteral("2147483648"),
      QStringLiteral("-2147483648"), QStringLiteral("-2147483649"),
      QStringLiteral("4294967296"),  QStringLiteral("9223372036854775808"),
      QStringLiteral("0,00001"),     QStringLiteral("1.7976931348623157e308"),
      QStringLiteral("4.9e-324"),    QStringLiteral("+"),
      QStringLiteral("-"),           QStringLiteral(","),
      QStringLiteral("."),           QStringLiteral("e"),
      QStringLiteral("1e"),          QStringLiteral("--1"),
      QStringLiteral("1,,5"),        QStringLiteral(" 1"),
      QStringLiteral("1 "),          QStringLiteral("0/0"),
      QStringLiteral("1/0"),         QStringLiteral("( - 1 2 / 5 )")};
  // n digits from von to bis_, leading zeros allowed.
  const auto ziffern = [this](int von, int bis_) {
    QString text;
    const int n = zwischen(von, bis_);
    for (int i = 0; i < n; ++i) text += QChar(u'0' + bis(10));
    return text;
  };
  // No sign 3 in 8, minus 2 in 8, plus, minus with a space, or the Unicode minus sign 1 in 8 each.
  const auto vorzeichen = [this] {
    static const QStringList zeichen = {QString(),
                                        QString(),
                                        QString(),
                                        QStringLiteral("-"),
                                        QStringLiteral("-"),
                                        QStringLiteral("+"),
                                        QStringLiteral("- "),
                                        QStringLiteral("\u2212")};
    return zeichen.at(bis(int(zeichen.size())));
  };
  QString text;
  // Typed texts sum to 97 weights; pastes add the last option with 15, so it occurs only for
  // pastes.
  switch (gewichtet({30, 15, 10, 8, 12, 8, 5, 6, 3, fuerAblage ? 15 : 0})) {
    case 0:  // a decimal
      text = vorzeichen() + ziffern(1, 4);
      // 75% get a fraction, with comma or point equally, so half of them do not match the run's
      // separator.
      if (prozent(75))
        text += (prozent(50) ? QStringLiteral(",") : QStringLiteral(".")) + ziffern(1, 3);
      break;
    case 1:  // a whole number
      text = vorzeichen() + ziffern(1, 3);
      break;
    case 2: {  // a term in a and b
      const int glieder = zwischen(1, 4);
      for (int i = 0; i < glieder; ++i) {
        // Only the first term may go without a sign, and it gets one 30% of the time.
        if (i > 0 || prozent(30)) text += prozent(60) ? QStringLiteral("+") : QStringLiteral("-");
        if (prozent(80)) text += ziffern(1, 2);
        static const QStringList variablen = {QStringLiteral("a"),
                                              QStringLiteral("b"),
                                              QStringLiteral("ab"),
                                              QStringLiteral("a²"),
                                              QStringLiteral("b²"),
                                              QStringLiteral("ba"),
                                              QString()};
        text += variablen.at(bis(int(variablen.size())));
      }
      if (prozent(15)) text = QStringLiteral("(") + text + QStringLiteral(")");
      break;
    }
    case 3: {  // words with umlauts
      static const QString buchstaben = QStringLiteral("abcdefghijklmnopqrstuvwxyzäöüßÄÖÜ ");
      const int n = zwischen(1, 10);
      for (int i = 0; i < n; ++i) text += buchstaben.at(bis(int(buchstaben.size())));
      break;
    }
    case 4: {  // characters that matter to the readers, in any order
      static const QString vorrat = QStringLiteral("0123456789,.-+ eE/*()ab·x^");
      const int n = zwischen(1, 12);
      for (int i = 0; i < n; ++i) text += vorrat.at(bis(int(vorrat.size())));
      break;
    }
    case 5: {  // a number with an odd character somewhere
      text = vorzeichen() + ziffern(1, 3);
      // Inserted at any position from 0 to the end, so it can come before the sign or after the
      // last digit.
      text.insert(bis(int(text.size()) + 1), seltsam.at(bis(int(seltsam.size()))));
      break;
    }
    case 6:  // a long number
      // Typed long numbers stop at 60 digits since each digit is a key; pasted ones run to 400.
      text = vorzeichen() + ziffern(20, fuerAblage ? 400 : 60);
      if (prozent(50)) text += QStringLiteral(",") + ziffern(1, 30);
      break;
    case 7:
      text = grenzfaelle.at(bis(int(grenzfaelle.size())));
      break;
    // An empty text makes tippen clear the field instead of typing.
    case 8:  // nothing: the field emptied
      break;
    default: {  // a long paste with line breaks and control characters
      static const QStringList teile = {QStringLiteral("\n"),   QStringLiteral("\t"),
                                        QStringLiteral("\r\n"), QString(QChar(0)),
                                        QStringLiteral("\x1b"), QStringLiteral(" ")};
      const int n = zwischen(1, 60);
      for (int i = 0; i < n; ++i) {
        // 30% a control or whitespace piece, else a signed number of up to 80 digits; after each
        // piece an odd character 10% of the time.
        text += prozent(30) ? teile.at(bis(int(teile.size()))) : vorzeichen() + ziffern(1, 80);
        if (prozent(10)) text += seltsam.at(bis(int(seltsam.size())));
      }
    }
  }
  return text;
}

// Inside an event Qt may run a loop of its own: a context menu of a field, or a window
// that is shown with exec(). The pupil acts in it as in any menu and ends it.
void Fuzzer::verschachtelt() {
  // The timer also fires inside the fuzzer's own processEvents calls, which start no event loop,
  // so it acts only when a nested loop is running.
  if (QThread::currentThread()->loopLevel() == 0) return;
  ++schachtelSchritte_;
  // A menu in a nested loop is counted once per event, steered with random keys and closed
  // directly after 8 ticks.
  if (QWidget* popup = QApplication::activePopupWidget()) {
    if (!schachtelGemeldet_) {
      schachtelGemeldet_ = true;
      QWidget* besitzer = popup->parentWidget();
      ++bericht_
            .befunde[QStringLiteral("Menü in eigener Schleife (Kontextmenü von %1)")
                         .arg(besitzer ? QString::fromLatin1(besitzer->metaObject()->className())
                                       : QStringLiteral("?"))];
    }
    if (schachtelSchritte_ > 8) {
      popup->close();
      return;
    }
    const int wahl = gewichtet({45, 15, 25, 15});
    // wahl indexes both arrays, so key and description always match.
    const int code = std::array{Qt::Key_Down, Qt::Key_Up, Qt::Key_Return, Qt::Key_Escape}[wahl];
    beschreibung_ += QStringLiteral(" · im Kontextmenü ") +
                     std::array{QStringLiteral("Pfeil ab"), QStringLiteral("Pfeil auf"),
                                QStringLiteral("Return"), QStringLiteral("Escape")}[wahl];
    tasteSenden(popup, code, Qt::NoModifier,
                code == Qt::Key_Return   ? QStringLiteral("\r")
                : code == Qt::Key_Escape ? QStringLiteral("\x1b")
                                         : QString());
    return;
  }
  if (QWidget* modal = QApplication::activeModalWidget()) {
    if (!schachtelGemeldet_) {
      schachtelGemeldet_ = true;
      ++bericht_.befunde[QStringLiteral("Fenster in eigener Schleife: ") + aufgabeVon(modal)];
    }
    beschreibung_ += QStringLiteral(" · Escape im Fenster ") + fensterName(modal);
    // Escape for the first three ticks, then the window is closed directly, so the nested loop
    // ends and the event can return.
    if (schachtelSchritte_ > 3)
      modal->close();
    else
      tasteSenden(modal, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    return;
  }
  // After 100 ticks with a loop but no window, the run fails and Qt's loops are asked to end with
  // code 1, so the event returns.
  if (schachtelSchritte_ > 100) {
    fehlschlag(QStringLiteral("Eine Schleife ohne Fenster läuft im Ereignis"));
    QCoreApplication::exit(1);
  }
}

}  // namespace

// One Fuzzer per call, so all its state, learned commands included, lasts only one run.
Bericht fuzze(const Einstellung& einstellung) {
  Fuzzer fuzzer(einstellung);
  return fuzzer.laufen();
}

// A failure is printed first with its replay command and last events, then one summary line. The
// rate appears only for a positive duration, and std::dec restores the stream after the hex hash.
void schreibe(std::ostream& aus, const Bericht& bericht) {
  const auto text = [](const QString& s) { return s.toStdString(); };
  if (bericht.fehler) {
    aus << "guifuzz: FEHLER bei Seed " << bericht.seed << ", Ereignis " << bericht.fehler->ereignis
        << ": " << text(bericht.fehler->text) << "\n"
        << "wiederholen: guifuzz --wiederhole " << bericht.seed << ' ' << bericht.fehler->ereignis
        << "\nletzte Ereignisse:\n"
        << text(bericht.fehler->letzteEreignisse);
  }
  aus << "Seed " << bericht.seed << ": " << bericht.ereignisse << " Ereignisse in "
      << bericht.sekunden << " s";
  if (bericht.sekunden > 0)
    aus << " (" << int64_t(bericht.ereignisse / bericht.sekunden) << " je s)";
  aus << ", " << bericht.neustarts << " Neustarts, Spur " << std::hex << bericht.spurHash
      << std::dec << "\n";
}

}  // namespace guifuzz

#include "guifuzz.moc"
