// Short runs of the random pupil over every window, and the checks it makes, each shown
// to catch the fault it is there for (tests/fuzz/README.md).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTextCursor>
#include <QTextDocument>
#include <functional>
#include <set>
#include <sstream>
#include <stdexcept>

#include "common/programmzustand.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/guard.h"
#include "platform/seams.h"
#include "shell/start.h"
#include "tests/fuzz/guifuzz.h"
#include "tests/support/testlauf.h"

namespace {

// Sized so that the whole test stays well inside a minute on two slow cores, also under
// the sanitizers, which make every event several times slower.
#if defined(__SANITIZE_ADDRESS__)
#define GUIFUZZ_TEST_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GUIFUZZ_TEST_SANITIZER 1
#endif
#endif
// Under the sanitizers the runs are too short for each window's share to say much: they
// look for memory and undefined-behaviour faults, and the plain build checks the shares.
#ifdef GUIFUZZ_TEST_SANITIZER
constexpr int64_t ereignisseJeSeed = 1000;
constexpr int64_t wiederholung = 400;
constexpr bool anteilePruefen = false;
#else
constexpr int64_t ereignisseJeSeed = 5000;
constexpr int64_t wiederholung = 800;
constexpr bool anteilePruefen = true;
#endif

// Both decimal separators, with and without a screen reader listening.
const std::vector<uint64_t> festeSeeds = {1, 2, 3, 4};

// Renders a report through guifuzz::schreibe into a string, so that a failing expectation prints
// the whole report after its message.
std::string text(const guifuzz::Bericht& bericht) {
  std::ostringstream aus;
  guifuzz::schreibe(aus, bericht);
  return aus.str();
}

// Each run gets a 120-second watchdog, far above what the event counts here take. The optional
// hook is handed to fuzze unchanged; the GuiFuzzFindet tests use it to build the faulty window
// into the program.
guifuzz::Bericht lauf(uint64_t seed, int64_t ereignisse,
                      std::function<void()> nachStart = nullptr) {
  guifuzz::Einstellung einstellung;
  einstellung.seed = seed;
  einstellung.ereignisse = ereignisse;
  einstellung.wachhundSekunden = 120;
  einstellung.nachStart = std::move(nachStart);
  return guifuzz::fuzze(einstellung);
}

// The object names of the windows the program creates at start-up.
std::set<QString> fensterDesProgramms() {
  // The windows are collected between programmstart and programmende. Only top-level widgets that
  // are a Form, plus the main window, count as windows of the program.
  programmstart();
  std::set<QString> namen;
  for (QWidget* fenster : QApplication::topLevelWidgets())
    if (qobject_cast<Form*>(fenster) || fenster == mainWindow())
      namen.insert(fenster->objectName());
  programmende();
  return namen;
}

}  // namespace

// Per-window event counts are summed over all four seeds before the shares are checked, so a
// window that only one seed reaches still counts.
TEST(GuiFuzz, ShortRunsOverFixedSeedsFindNoFault) {
  std::map<QString, int64_t> proFenster;
  int64_t gesamt = 0;
  for (uint64_t seed : festeSeeds) {
    const guifuzz::Bericht bericht = lauf(seed, ereignisseJeSeed);
    EXPECT_FALSE(bericht.fehler) << text(bericht);
    // A run without a fault must use its whole budget, here 5000 events, so any stop before the
    // end shows up as a mismatch.
    EXPECT_EQ(bericht.ereignisse, ereignisseJeSeed) << text(bericht);
    for (const auto& [fenster, anzahl] : bericht.proFenster) proFenster[fenster] += anzahl;
    gesamt += bericht.ereignisse;
  }
  // Every window of the program was reached, each with a share of its own. The fraction
  // drill opens instead of the other drill only while the settings dialog has a fraction
  // level selected, as it has at the start of seed 3.
  const std::set<QString> fenster = fensterDesProgramms();
  // Without this floor an empty or shrunken set would let the share loop below pass while checking
  // nothing.
  ASSERT_GE(fenster.size(), 14u);
  if (!anteilePruefen) return;
  for (const QString& name : fenster)
    EXPECT_GE(proFenster[name], gesamt / 1000) << name.toStdString() << " got too few events";
}

// Runs seed 11 twice and expects the same trace hash and the same counts per task and per kind of
// event. Seed 12 must give a different trace, so the hash does not ignore the seed.
TEST(GuiFuzz, ASeedReplaysTheSameRun) {
  const guifuzz::Bericht erster = lauf(11, wiederholung);
  const guifuzz::Bericht zweiter = lauf(11, wiederholung);
  ASSERT_FALSE(erster.fehler) << text(erster);
  EXPECT_EQ(erster.spurHash, zweiter.spurHash);
  EXPECT_EQ(erster.proAufgabe, zweiter.proAufgabe);
  EXPECT_EQ(erster.proArt, zweiter.proArt);
  EXPECT_NE(lauf(12, wiederholung).spurHash, erster.spurHash);
}

// ---- Faults built into a window of the test's own, which the fuzzer finds ----

namespace {

// A window behind a command of the main menu whose button "&Fehler" does harm.
class Kaputt : public Form {
 public:
  // When schliessfeldTot is true, closeEvent ignores every close request, so the window's close
  // box does nothing. schaden runs on each click of Button1 and gets the window itself.
  Kaputt(QWidget* besitzer, std::function<void(Kaputt*)> schaden, bool schliessfeldTot)
      : Form(besitzer), schaden_(std::move(schaden)), schliessfeldTot_(schliessfeldTot) {
    setObjectName(QStringLiteral("Kaputt"));
    setCaption(QStringLiteral("Kaputt"));
    Button1 =
        new Button(this, QStringLiteral("Button1"), {10, 10, 80, 25}, QStringLiteral("&Fehler"));
    CancelBtn =
        new BitBtn(this, QStringLiteral("CancelBtn"), {100, 10, 90, 25}, BitBtn::Kind::Cancel);
    connectGuarded(Button1, &QPushButton::clicked, this, &Kaputt::Button1Click);
    setDialogClientSize(200, 45);
  }
  void Button1Click() { schaden_(this); }

  Button* Button1;
  BitBtn* CancelBtn;

 protected:
  // Ignoring the event keeps the window open when its close box is used; otherwise Form handles
  // the close as usual.
  void closeEvent(QCloseEvent* ereignis) override {
    if (schliessfeldTot_)
      ereignis->ignore();
    else
      Form::closeEvent(ereignis);
  }

 private:
  std::function<void(Kaputt*)> schaden_;
  bool schliessfeldTot_;
};

// Needs the main window to be a QMainWindow whose menu bar has at least one QMenu. The new command
// goes into the first menu found.
void bauein(std::function<void(Kaputt*)> schaden, bool schliessfeldTot = false) {
  auto* haupt = qobject_cast<QMainWindow*>(mainWindow());
  auto* fenster = new Kaputt(haupt, schaden, schliessfeldTot);
  QMenu* menue = haupt->menuBar()->findChildren<QMenu*>().front();
  QAction* befehl = menue->addAction(QStringLiteral("&Kaputt"));
  befehl->setObjectName(QStringLiteral("Kaputt1"));
  // Each trigger opens the same Kaputt instance modally; the window is built once and reused.
  QObject::connect(befehl, &QAction::triggered, fenster, [fenster] { fenster->showModal(); });
  // The other commands hidden, so that the window gets nearly every event.
  for (QAction* anderer : haupt->findChildren<QAction*>())
    if (anderer != befehl && !anderer->menu() && !anderer->isSeparator())
      anderer->setVisible(false);
}

// One planted fault. meldung must appear in the text of the fault the fuzzer reports.
struct Einbau {
  const char* name;
  std::function<void(Kaputt*)> schaden;
  bool schliessfeldTot;
  const char* meldung;  // a part of the failure's text
};

class GuiFuzzFindet : public ::testing::TestWithParam<Einbau> {};

}  // namespace

// Seed 5 with 4000 events must hit the planted fault. The run stops at the faulting event, so the
// event count equals the fault's event number. The report must carry the replay command with that
// same number, and a second run must fail at the same event with the same text.
TEST_P(GuiFuzzFindet, TheFaultWithSeedAndEventAndAgainOnReplay) {
  const Einbau& einbau = GetParam();
  const auto nachStart = [&einbau] { bauein(einbau.schaden, einbau.schliessfeldTot); };
  const guifuzz::Bericht bericht = lauf(5, 4000, nachStart);
  ASSERT_TRUE(bericht.fehler) << text(bericht);
  EXPECT_NE(bericht.fehler->text.indexOf(QString::fromUtf8(einbau.meldung)), -1) << text(bericht);
  EXPECT_EQ(bericht.ereignisse, bericht.fehler->ereignis);
  EXPECT_NE(
      text(bericht).find("guifuzz --wiederhole 5 " + std::to_string(bericht.fehler->ereignis)),
      std::string::npos);
  const guifuzz::Bericht wieder = lauf(5, 4000, nachStart);
  ASSERT_TRUE(wieder.fehler);
  EXPECT_EQ(wieder.fehler->ereignis, bericht.fehler->ereignis);
  EXPECT_EQ(wieder.fehler->text, bericht.fehler->text);
}

INSTANTIATE_TEST_SUITE_P(
    Einbauten, GuiFuzzFindet,
    ::testing::Values(
        Einbau{"NegativeCount", [](Kaputt*) { ergebnisse[2][1] = -1; }, false, "ist negativ"},
        Einbau{"TwoVerdictsForOneClick",
               [](Kaputt*) {
                 // One click records two verdicts in the same area, which the check allows for a
                 // double click only.
                 zaehleFunktion(gebietDreisatz, true);
                 zaehleFunktion(gebietDreisatz, false);
               },
               false, "Urteile für ein Ereignis"},
        Einbau{"LostCount",
               [](Kaputt*) {
                 // While either cell of row 0 is still zero, a click only records a verdict
                 // through zaehle. Once both cells are non-zero, a click lowers the second cell by
                 // one, taking back a count.
                 if (ergebnisse[0][1] == 0)
                   zaehle(0, false);
                 else if (ergebnisse[0][0] == 0)
                   zaehle(0, true);
                 else
                   --ergebnisse[0][1];
               },
               false, "zurück"},
        Einbau{"ForeignErrorText",
               [](Kaputt*) { throw std::out_of_range("vector::_M_range_check"); }, false,
               "keine Meldung der Plattform"},
        Einbau{"NoWayOut", [](Kaputt* fenster) { fenster->CancelBtn->hide(); }, false,
               "lässt sich mit keinem Knopf schließen"},
        Einbau{"DeadCloseBox", [](Kaputt*) {}, true, "auf sein Schließfeld noch offen"},
        Einbau{"MainWindowGone", [](Kaputt*) { mainWindow()->hide(); }, false,
               "Hauptfenster ist nicht mehr da"},
        Einbau{"QtWarning",
               [](Kaputt*) {
                 // Setting position 99 in a four-character document makes Qt print a warning, and
                 // the fuzzer turns that warning into a fault.
                 QTextDocument text(QStringLiteral("kurz"));
                 QTextCursor(&text).setPosition(99);
               },
               false, "Qt warnt: QTextCursor::setPosition: Position '99' out of range"}),
    [](const ::testing::TestParamInfo<Einbau>& info) { return std::string(info.param.name); });

// ---- The checks on their own ----

TEST(GuiFuzzChecks, ScoreTables) {
  // Two non-zero cells, so the cases below can lower counts as well as clear them.
  Ergebnistabelle vorher{};
  vorher[0][0] = 3;
  vorher[4][1] = 2;
  struct Fall {
    const char* name;
    std::function<void(Ergebnistabelle&)> aendern;
    int erlaubt;
    bool gut;
  };
  // erlaubt is the number of verdicts the event may add. Clearing the table counts as good, but
  // lowering a single count does not, and neither do a negative value or a third column.
  const std::vector<Fall> faelle = {
      {"unchanged", [](Ergebnistabelle&) {}, 1, true},
      {"one verdict", [](Ergebnistabelle& t) { ++t[9][0]; }, 1, true},
      {"two verdicts of a double click", [](Ergebnistabelle& t) { t[0][0] += 2; }, 2, true},
      {"two verdicts of one click", [](Ergebnistabelle& t) { ++t[0][0], ++t[1][1]; }, 1, false},
      {"cleared", [](Ergebnistabelle& t) { t = {}; }, 1, true},
      {"one count lost", [](Ergebnistabelle& t) { --t[0][0], ++t[0][1]; }, 1, false},
      {"negative", [](Ergebnistabelle& t) { t = {}, t[3][0] = -1; }, 1, false},
      {"third column", [](Ergebnistabelle& t) { ++t[5][2]; }, 1, false},
  };
  for (const Fall& fall : faelle) {
    Ergebnistabelle nachher = vorher;
    fall.aendern(nachher);
    // pruefeErgebnisse returns true for a fault, so its negation must equal gut.
    EXPECT_EQ(!guifuzz::pruefeErgebnisse(vorher, nachher, fall.erlaubt), fall.gut) << fall.name;
  }
  Funktionstabelle f{};
  Funktionstabelle g = f;
  g[gebietGeometrie][0] = 2;
  // A jump of 2 counts as a fault when one verdict is allowed and passes when two are. A drop of 2
  // is a fault as well.
  EXPECT_TRUE(guifuzz::pruefeFunktionsergebnisse(f, g, 1));
  EXPECT_FALSE(guifuzz::pruefeFunktionsergebnisse(f, g, 2));
  g[gebietGeometrie][0] = -2;
  EXPECT_TRUE(guifuzz::pruefeFunktionsergebnisse(f, g, 1));
}

TEST(GuiFuzzChecks, ErrorBoxTexts) {
  // Only error boxes that quote the bad input are known texts. An empty quote, input spanning
  // several lines and a lone surrogate are accepted. An unquoted value, a stray single quote and
  // an empty string are not.
  EXPECT_TRUE(guifuzz::bekannteFehlerbox(QStringLiteral("'12a' ist kein gültiger Integerwert")));
  EXPECT_TRUE(guifuzz::bekannteFehlerbox(QStringLiteral("'' ist kein gültiger Gleitkommawert")));
  EXPECT_TRUE(
      guifuzz::bekannteFehlerbox(QStringLiteral("'a'\n'b' ist kein gültiger Gleitkommawert")));
  // A lone surrogate pasted by the pupil.
  EXPECT_TRUE(guifuzz::bekannteFehlerbox(QStringLiteral("'1") + QChar(0xd800) +
                                         QStringLiteral("' ist kein gültiger Gleitkommawert")));
  EXPECT_TRUE(guifuzz::bekannteFehlerbox(QStringLiteral("Gleitkommadivision durch Null")));
  EXPECT_TRUE(guifuzz::bekannteFehlerbox(QStringLiteral("Ungültige Gleitkommaoperation")));
  EXPECT_FALSE(guifuzz::bekannteFehlerbox(QStringLiteral("vector::_M_range_check")));
  EXPECT_FALSE(guifuzz::bekannteFehlerbox(QStringLiteral("12a ist kein gültiger Integerwert")));
  EXPECT_FALSE(guifuzz::bekannteFehlerbox(QString()));
  EXPECT_FALSE(guifuzz::bekannteFehlerbox(QStringLiteral("' ist kein gültiger Integerwert")));
}

// Only what the offscreen platform says of a feature it lacks is no fault.
TEST(GuiFuzzChecks, QtWarnings) {
  // Only messages that the offscreen platform lacks a feature pass. Other Qt warnings, such as a
  // range error or a recursive repaint, remain faults.
  EXPECT_TRUE(guifuzz::offscreenFehlt(QStringLiteral("This plugin does not support raise()")));
  EXPECT_TRUE(guifuzz::offscreenFehlt(
      QStringLiteral("This plugin does not support grabbing the keyboard")));
  EXPECT_FALSE(guifuzz::offscreenFehlt(
      QStringLiteral("QTextCursor::setPosition: Position '1020' out of range")));
  EXPECT_FALSE(
      guifuzz::offscreenFehlt(QStringLiteral("QWidget::repaint: Recursive repaint detected")));
}

class GuiFuzzWayOut : public Lauf {};

// pruefeAusweg returns true when a modal window has no way out, and false for no window at all. A
// Cancel button that is disabled, or moved to x 400 past the 200-pixel client width, leaves no way
// out. A window without a close box also fails, and so does one with only a close box after Cancel
// is hidden.
TEST_F(GuiFuzzWayOut, AModalWindowNeedsAButtonThatClosesIt) {
  Kaputt fenster(
      mainWindow(), [](Kaputt*) {}, false);
  EXPECT_FALSE(guifuzz::pruefeAusweg(nullptr));
  fenster.showModal();
  EXPECT_FALSE(guifuzz::pruefeAusweg(&fenster));
  fenster.CancelBtn->setEnabled(false);
  EXPECT_TRUE(guifuzz::pruefeAusweg(&fenster));
  fenster.CancelBtn->setEnabled(true);
  fenster.CancelBtn->move(400, 10);
  EXPECT_TRUE(guifuzz::pruefeAusweg(&fenster));
  fenster.CancelBtn->move(100, 10);
  fenster.setWindowFlag(Qt::WindowCloseButtonHint, false);
  // Changing the window flags hides the widget in Qt, so it is shown again before the check.
  fenster.show();
  EXPECT_TRUE(guifuzz::pruefeAusweg(&fenster));
  fenster.setWindowFlag(Qt::WindowCloseButtonHint, true);
  fenster.show();
  EXPECT_FALSE(guifuzz::pruefeAusweg(&fenster));
  fenster.CancelBtn->hide();
  EXPECT_TRUE(guifuzz::pruefeAusweg(&fenster));
  // Closes the modal window before the stack object is destroyed at the end of the test.
  fenster.close();
}
