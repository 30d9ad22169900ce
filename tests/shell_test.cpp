/*
 * Drives the whole program through its Qt widgets the way a pupil would (menu actions, dialog
 * buttons, keys, typed text) and checks what becomes visible and what happens to the global
 * settings and result tables. Every test runs on the Lauf fixture. The first anonymous namespace
 * takes a snapshot of all globals as one comparable Zustand and can write one back, so a test can
 * seed a state, act, and compare with a single EXPECT_EQ. The later namespaces map the numbered
 * labels of the two evaluation dialogs to rows and columns, so counts written by the drills,
 * zaehle or zaehleFunktion can be read back as the strings shown. Many checks depend on order:
 * drill commands follow the level last confirmed with OK, and the evaluation dialogs show their
 * tables as they stood when opened.
 */
#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <functional>
#include <optional>

#include "app/programm.h"
#include "common/programmzustand.h"
#include "drills/Unit2.h"
#include "drills/Unit6.h"
#include "drills/Zahlenordnen.h"
#include "functions/Unit4.h"
#include "hilfe/wegweiser.h"
#include "numberline/Unit9.h"
#include "platform/form.h"
#include "platform/help.h"
#include "platform/icon.h"
#include "platform/seams.h"
#include "shell/Funktionsauswertung.h"
#include "shell/Unit1.h"
#include "shell/Unit3.h"
#include "shell/Unitaust.h"
#include "shell/start.h"
#include "terms/Unit11.h"
#include "tests/support/testlauf.h"

namespace {

// Object names of the top-level windows that are shown.
QStringList sichtbareFenster() {
  QStringList namen;
  for (QWidget* fenster : QApplication::topLevelWidgets())
    if (fenster->isVisible()) namen.append(fenster->objectName());
  // Sorted so that a test can compare with a fixed QStringList no matter in which order
  // topLevelWidgets lists the windows.
  namen.sort();
  return namen;
}

// Snapshot of every global setting and both result tables. The defaulted == compares member by
// member, so one EXPECT_EQ reveals a change anywhere. funktionsergebnisse has its own initializer,
// so the six-value brace lists used in the tests leave it value-initialized.
struct Zustand {
  int32_t stufe;
  bool dezimal;
  int32_t dezfaktor;
  uint16_t nennergrenze;
  uint8_t rechenart;
  Ergebnistabelle ergebnisse;
  Funktionstabelle funktionsergebnisse{};
  bool operator==(const Zustand&) const = default;
};

// The brace order must follow Zustand's member order, because the aggregate is filled by position.
Zustand zustand() {
  return {stufe, dezimal, dezfaktor, nennergrenze, rechenart, ergebnisse, funktionsergebnisse};
}

// Writes all seven globals, so zustand() after setzeZustand(z) returns z again.
void setzeZustand(const Zustand& z) {
  stufe = z.stufe;
  dezimal = z.dezimal;
  dezfaktor = z.dezfaktor;
  nennergrenze = z.nennergrenze;
  rechenart = z.rechenart;
  ergebnisse = z.ergebnisse;
  funktionsergebnisse = z.funktionsergebnisse;
}

// A state in which every variable and every cell differs from its value at start-up.
Zustand belegterZustand() {
  // Scalars 3, true, 100, 10 and 1 all differ from the zero state that StartUpZeroesTheState
  // expects after programmstart.
  Zustand z{3, true, 100, 10, 1, {}};
  // Drill cell (row r, column c) gets 7 + 3r + c; for example row 2, column 1 gets 14. Over 10
  // rows and 3 columns the values run from 7 to 36 without repeats.
  for (size_t zeile = 0; zeile < 10; ++zeile)
    for (size_t spalte = 0; spalte < 3; ++spalte)
      z.ergebnisse[zeile][spalte] = int32_t(7 + zeile * 3 + spalte);
  // Function cell (row r, column c) gets 5 + 2r + c, so every function cell is nonzero and
  // distinct as well.
  for (size_t zeile = 0; zeile < z.funktionsergebnisse.size(); ++zeile)
    for (size_t spalte = 0; spalte < 2; ++spalte)
      z.funktionsergebnisse[zeile][spalte] = int32_t(5 + zeile * 2 + spalte);
  return z;
}

// Whether the shown window stands in the middle of the screen, give or take its frame.
bool bildschirmmitte(QWidget* fenster) {
  // Uses the available geometry of the primary screen, which leaves out areas the desktop
  // reserves.
  const QPoint mitte = QGuiApplication::primaryScreen()->availableGeometry().center();
  const QPoint abstand = fenster->frameGeometry().center() - mitte;
  // Allows up to 4 pixels in each axis. An offset of (3, -4) passes; (5, 0) fails.
  return std::abs(abstand.x()) <= 4 && std::abs(abstand.y()) <= 4;
}

// Clicks an item of the settings dialog's radio group, like the pupil.
void klickeStufe(int index) {
  // Dereferences BtnBottomDlg1, so the settings dialog must exist. The click lands at (6, 6)
  // inside the item, not at its centre.
  QTest::mouseClick(BtnBottomDlg1->RadioGroup1->item(index), Qt::LeftButton, {}, QPoint(6, 6));
}

}  // namespace

// ---- Main window and menu ----

TEST_F(Lauf, MainWindowCarriesTheProgramsName) {
  EXPECT_EQ(Form1->windowTitle(), QStringLiteral("Numerobil"));
  // The window is flagged maximized, while pos and size below still hold the form's design values.
  EXPECT_TRUE(Form1->windowState().testFlag(Qt::WindowMaximized));
  EXPECT_EQ(Form1->pos(), QPoint(200, 99));
  // The stored size is the outer 435 x 300 minus the frame that Form reports, i.e. the client
  // area.
  EXPECT_EQ(Form1->size(), QSize(435 - Form::frameWidth, 300 - Form::frameHeight));
  EXPECT_EQ(Form1->font().family(), QStringLiteral("System"));
  EXPECT_EQ(Form1->font().pixelSize(), 13);
  EXPECT_FALSE(Form1->font().bold());
  EXPECT_FALSE(Form1->windowIcon().isNull());
  // The bar installed as the window's menu bar is the member MainMenu1 itself, not a copy.
  EXPECT_EQ(Form1->menuBar(), Form1->MainMenu1);
  // Bar and drop-down menus in one font.
  EXPECT_EQ(Form1->MainMenu1->font(), Form1->Rechnen1->font());
}

TEST_F(Lauf, MenuTreeInDisplayOrder) {
  // tiefe is 0 for a bar menu, 1 for an item of its drop-down and 2 for an item of a submenu.
  struct Eintrag {
    int tiefe;
    const char* name;
    QString caption;  // "-" for the separator
  };
  const std::vector<Eintrag> erwartet = {
      {0, "Voreinstellungen1", QStringLiteral("&Voreinstellungen")},
      {1, "Schwierigkeitsgrad1", QStringLiteral("&Schwierigkeitsgrad")},
      {1, "Schueler1", QStringLiteral("Sc&hüler…")},
      {1, "N1", QStringLiteral("-")},
      {1, "Exit1", QStringLiteral("&Exit")},
      {0, "Funktionen1", QStringLiteral("&Funktionen")},
      {1, "Graphen1", QStringLiteral("&Koordinatensystem")},
      {1, "ProportionaleFunktionen1", QStringLiteral("&Proportionale Funktionen")},
      {2, "Dreisatz2", QStringLiteral("&Dreisatz")},
      {2, "Wertetabellen1", QStringLiteral("Wertetabellen &berechnen")},
      {2, "Testen1", QStringLiteral("Wertetabellen &testen")},
      {2, "Graphen2", QStringLiteral("Graphen &zeichnen")},
      {2, "ZuordnungsvorschriftenvonGraphen1", QStringLiteral("Zuordnungs&vorschrift von Graphen")},
      {1, "AntiproportionaleFunktionen1", QStringLiteral("&Antiproportionale Funktionen")},
      {2, "Dreisatz1", QStringLiteral("&Dreisatz")},
      {2, "Wertetabellen2", QStringLiteral("Wertetabellen &berechnen")},
      {2, "Testen2", QStringLiteral("Wertetabellen &testen")},
      {2, "Graphen3", QStringLiteral("Graphen &zeichnen")},
      {2, "ZuordnungsvorschriftvonGraphen1", QStringLiteral("Zuordnungs&vorschrift von Graphen")},
      {0, "Prozentrechnung1", QStringLiteral("&Prozentrechnung")},
      {1, "Berechnen1", QStringLiteral("&Berechnen")},
      {0, "Rechnen1", QStringLiteral("&Negative Zahlen")},
      {1, "Zahlenstrahl1", QStringLiteral("Zahlen am &Zahlenstrahl")},
      {1, "Ordnen1", QStringLiteral("Zahlen &ordnen")},
      {1, "Koordinatensystem1", QStringLiteral("Punkte im &Koordinatensystem")},
      {1, "AddierenamZahlenstrahl1", QStringLiteral("Addieren am Zahlen&strahl")},
      {1, "AddierenundSubtrahieren1", QStringLiteral("&Addieren und Subtrahieren")},
      {1, "Multiplizieren1", QStringLiteral("&Multiplizieren")},
      {1, "Division1", QStringLiteral("&Division")},
      {0, "Terme1", QStringLiteral("&Terme")},
      {1, "Termberechnung1", QStringLiteral("&Termberechnung")},
      {0, "Geometrie1", QStringLiteral("&Geometrie")},
      {1, "Spiegelungen1", QStringLiteral("&Spiegelungen")},
      {1, "Drehungen1", QStringLiteral("&Drehungen")},
      {1, "Konstruktionen1", QStringLiteral("&Konstruktionen")},
      {2, "FreiesKonstruieren1", QStringLiteral("&Freies Konstruieren")},
      {2, "Mittelsenkrechte1", QStringLiteral("&Mittelsenkrechte")},
      {2, "Winkelhalbierende1", QStringLiteral("&Winkelhalbierende")},
      {0, "Auswertung1", QStringLiteral("&Auswertung")},
      {1, "AuswertungFunktionen1", QStringLiteral("Auswertung &Funktionen")},
      {1, "AuswertungRechnen1", QStringLiteral("Auswertung &Rechnen")},
      {1, "Lernstand1", QStringLiteral("&Lernstand")},
      {0, "Hilfe1", QStringLiteral("&Hilfe")},
      {1, "Inhalt1", QStringLiteral("&Inhalt")},
      {1, "UeberNumerobil1", QStringLiteral("Ü&ber Numerobil")},
  };
  // Guards the table itself, so an added or dropped row is caught before the item-by-item
  // comparison.
  ASSERT_EQ(erwartet.size(), 45u);

  std::vector<QAction*> aktionen;
  std::vector<int> tiefen;
  // Depth-first pre-order: a submenu's own action is recorded before its children, which is the
  // order of the table. std::function lets the lambda call itself.
  std::function<void(const QList<QAction*>&, int)> sammle = [&](const QList<QAction*>& liste,
                                                                int tiefe) {
    for (QAction* aktion : liste) {
      aktionen.push_back(aktion);
      tiefen.push_back(tiefe);
      if (aktion->menu()) sammle(aktion->menu()->actions(), tiefe + 1);
    }
  };
  sammle(Form1->MainMenu1->actions(), 0);

  // Equal sizes are asserted first, so aktionen[i] and tiefen[i] stay in range in the loop.
  ASSERT_EQ(aktionen.size(), erwartet.size());
  for (size_t i = 0; i < erwartet.size(); ++i) {
    SCOPED_TRACE(erwartet[i].name);
    QAction* aktion = aktionen[i];
    EXPECT_EQ(aktion->objectName(), QLatin1String(erwartet[i].name));
    EXPECT_EQ(tiefen[i], erwartet[i].tiefe);
    // Separators are checked only with isSeparator, because the "-" in the table is a marker and
    // not a text.
    if (erwartet[i].caption == QStringLiteral("-")) {
      EXPECT_TRUE(aktion->isSeparator());
    } else {
      EXPECT_FALSE(aktion->isSeparator());
      EXPECT_EQ(aktion->text(), erwartet[i].caption);
    }
    // Only the help's contents has a key: F1.
    EXPECT_EQ(aktion->shortcut(),
              aktion == Form1->Inhalt1 ? QKeySequence(Qt::Key_F1) : QKeySequence());
    // No item is checkable, disabled or in an action group. A submenu's own action is checked too.
    EXPECT_FALSE(aktion->isCheckable());
    EXPECT_TRUE(aktion->isEnabled());
    EXPECT_EQ(aktion->actionGroup(), nullptr);
  }

  // The members of the main window are the items of the tree.
  const std::vector<std::pair<const char*, QAction*>> mitglieder = {
      {"Voreinstellungen1", Form1->Voreinstellungen1->menuAction()},
      {"N1", Form1->N1},
      {"Exit1", Form1->Exit1},
      {"ProportionaleFunktionen1", Form1->ProportionaleFunktionen1->menuAction()},
      {"Graphen3", Form1->Graphen3},
      {"Ordnen1", Form1->Ordnen1},
      {"Konstruktionen1", Form1->Konstruktionen1->menuAction()},
      {"AuswertungRechnen1", Form1->AuswertungRechnen1},
  };
  for (const auto& [name, aktion] : mitglieder) {
    // Search by pointer identity, so the member must be the very action in the tree, not one with
    // an equal name.
    const auto stelle = std::find(aktionen.begin(), aktionen.end(), aktion);
    ASSERT_NE(stelle, aktionen.end()) << name;
    EXPECT_EQ((*stelle)->objectName(), QLatin1String(name));
  }
}

// No command of the menu is a dead end: each one but "&Exit" opens a window.
TEST_F(Lauf, EveryMenuCommandOpensAWindow) {
  // Collects only leaf commands: menus are entered but not collected, and separators and Exit1 are
  // left out.
  std::vector<QAction*> befehle;
  std::function<void(const QList<QAction*>&)> sammle = [&](const QList<QAction*>& liste) {
    for (QAction* aktion : liste) {
      if (aktion->menu())
        sammle(aktion->menu()->actions());
      else if (!aktion->isSeparator() && aktion != Form1->Exit1)
        befehle.push_back(aktion);
    }
  };
  sammle(Form1->MainMenu1->actions());
  // 45 tree entries minus 11 entries that own a drop-down or submenu, minus the separator and
  // Exit1, leaves 32.
  ASSERT_EQ(befehle.size(), 32u);
  for (QAction* aktion : befehle) {
    SCOPED_TRACE(aktion->objectName().toStdString());
    waehle(aktion);
    QStringList fenster = sichtbareFenster();
    // Only the windows besides the main one are counted, so whether Form1 itself is shown does not
    // matter.
    fenster.removeAll(Form1->objectName());
    EXPECT_EQ(fenster.size(), 1) << fenster.join(' ').toStdString();
    // Neither a message box nor an error was recorded by the seams layer, so no command reached
    // its window by way of a message.
    EXPECT_TRUE(seams::shownMessages().empty());
    EXPECT_TRUE(seams::shownErrors().isEmpty());
    // Closes every top-level window except Form1, so the next command is counted against a clean
    // desktop.
    for (QWidget* fenster : QApplication::topLevelWidgets())
      if (fenster != Form1) fenster->close();
  }
}

// The same caption under the two submenus: each opens the coordinate window in its own
// graph-drawing mode.
TEST_F(Lauf, GraphsAreDrawnUnderBothSubmenus) {
  // Graphen2 sits under the proportional submenu, and Graphen3 under the antiproportional one (see
  // MenuTreeInDisplayOrder).
  waehle(Form1->Graphen2);
  EXPECT_TRUE(seams::shownMessages().empty());
  EXPECT_EQ(sichtbareFenster(), QStringList{QStringLiteral("Funktion")});
  EXPECT_EQ(Funktion->caption(), QStringLiteral("Graphen Proportionaler Funktionen"));
  // Closed before the second command, so sichtbareFenster can hold only the window opened again.
  Funktion->CancelBtn->click();

  waehle(Form1->Graphen3);
  EXPECT_TRUE(seams::shownMessages().empty());
  EXPECT_EQ(sichtbareFenster(), QStringList{QStringLiteral("Funktion")});
  EXPECT_EQ(Funktion->caption(), QStringLiteral("Graphen Antiproportionaler Funktionen"));
}

// Counts the close events a window receives.
class Schliessen : public QObject {
 public:
  // Number of QEvent::Close events seen since installation.
  int anzahl = 0;

 protected:
  // Returns false so the close event still reaches the watched window and is handled there; the
  // filter only counts.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Close) ++anzahl;
    return false;
  }
};

// Closing, not hiding: the main window's close ends the event loop of the run.
TEST_F(Lauf, ExitClosesTheMainWindowAndEndsTheProgram) {
  // Shown first, so the change to hidden after Exit can be observed.
  Form1->show();
  ASSERT_TRUE(Form1->isVisible());
  Schliessen schliessen;
  Form1->installEventFilter(&schliessen);
  waehle(Form1->Exit1);
  EXPECT_FALSE(Form1->isVisible());
  // Exactly one close event arrived; merely hiding the window would leave the count at 0.
  EXPECT_EQ(schliessen.anzahl, 1);
  // With this flag set, closing the last visible window ends the application's event loop.
  EXPECT_TRUE(QApplication::quitOnLastWindowClosed());
  // Removed before the local filter object is destroyed at the end of the test.
  Form1->removeEventFilter(&schliessen);
}

TEST_F(Lauf, StartUpZeroesTheState) {
  // Seeds a nonzero state and selects radio item 4 before the program is torn down.
  setzeZustand(belegterZustand());
  BtnBottomDlg1->RadioGroup1->setItemIndex(4);
  // After programmende the window pointers checked here are null.
  programmende();
  EXPECT_EQ(Form1, nullptr);
  EXPECT_EQ(Zahlenordnen, nullptr);
  EXPECT_EQ(Funktionsauswertung, nullptr);
  // Seeded again after teardown, so the zeros below come from programmstart and not from
  // programmende.
  setzeZustand(belegterZustand());
  programmstart();

  const Zustand null{0, false, 0, 0, 0, {}};
  EXPECT_EQ(zustand(), null);
  ASSERT_NE(Form1, nullptr);
  ASSERT_NE(BtnBottomDlg1, nullptr);
  ASSERT_NE(Funktion, nullptr);
  ASSERT_NE(BtnBottomDlg3, nullptr);
  ASSERT_NE(BtnBottomDlg, nullptr);
  ASSERT_NE(BtnBottomDlg4, nullptr);
  ASSERT_NE(Zahlenordnen, nullptr);
  ASSERT_NE(Funktionsauswertung, nullptr);
  // The radio group starts on item 0 again, not on the 4 chosen before teardown.
  EXPECT_EQ(BtnBottomDlg1->RadioGroup1->itemIndex(), 0);
  // Start-up creates the windows but shows none of them.
  EXPECT_TRUE(sichtbareFenster().isEmpty());
}

// ---- Settings dialog ----

TEST_F(Lauf, SettingsDialogOkAppliesTheLevel) {
  struct Fall {
    int index;
    Zustand vorher;  // only stufe and the three number settings matter
    bool dezimal;
    int32_t dezfaktor;
    uint16_t nennergrenze;
  };
  // The settings a level leaves alone start at values it would never write.
  const std::vector<Fall> faelle = {
      {0, {4, true, 100, 100, 0, {}}, false, 100, 100},
      {1, {0, false, 100, 10, 0, {}}, true, 10, 10},
      {2, {0, false, 10, 100, 0, {}}, true, 100, 100},
      {3, {1, true, 10, 100, 0, {}}, true, 10, 10},
      {4, {0, false, 100, 10, 0, {}}, false, 100, 100},
      {3, {0, false, 0, 0, 0, {}}, false, 0, 10},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.index);
    // Only stufe and the three number settings are compared below; rechenart and the tables stay
    // as seeded.
    setzeZustand(fall.vorher);
    waehle(Form1->Schwierigkeitsgrad1);
    ASSERT_TRUE(BtnBottomDlg1->isVisible());
    klickeStufe(fall.index);
    // Checks that the click really selected the item before OK is pressed; otherwise OK would
    // apply a different level.
    ASSERT_EQ(BtnBottomDlg1->RadioGroup1->itemIndex(), fall.index);
    klicke(BtnBottomDlg1->OKBtn);
    EXPECT_FALSE(BtnBottomDlg1->isVisible());
    // OK sets mrOk and hides the dialog.
    EXPECT_EQ(BtnBottomDlg1->modalResult(), mrOk);
    EXPECT_EQ(stufe, fall.index);
    EXPECT_EQ(dezimal, fall.dezimal);
    EXPECT_EQ(dezfaktor, fall.dezfaktor);
    EXPECT_EQ(nennergrenze, fall.nennergrenze);
  }
}

TEST_F(Lauf, SettingsDialogOkWithoutSelectionOnlyWritesTheIndex) {
  // Settings for level 2 are seeded, so any write by OK would be visible.
  setzeZustand({2, true, 100, 10, 0, {}});
  // No item is selected. OKBtnClick is called directly, since a click on a radio item always
  // leaves one selected.
  BtnBottomDlg1->RadioGroup1->setItemIndex(-1);
  BtnBottomDlg1->OKBtnClick();
  // The index -1 is copied into stufe as it is, and the other three settings keep their values.
  EXPECT_EQ(stufe, -1);
  EXPECT_TRUE(dezimal);
  EXPECT_EQ(dezfaktor, 100);
  EXPECT_EQ(nennergrenze, 10);
}

// "Abbrechen", Escape and the close box change no setting and put the selection back to
// the level last confirmed; the drill commands follow that level, never a cancelled click.
TEST_F(Lauf, SettingsDialogCancelRestoresTheConfirmedLevel) {
  // Three ways to leave the dialog without confirming, run against each case.
  const auto abbrechen = [] { klicke(BtnBottomDlg1->CancelBtn); };
  const auto escape = [] { QTest::keyClick(BtnBottomDlg1, Qt::Key_Escape); };
  const auto schliessen = [] { BtnBottomDlg1->close(); };
  const struct Fall {
    const char* name;
    // -1 means no confirmation since start-up, so the dialog still shows item 0.
    int bestaetigt;  // the level confirmed before, -1 for none since the start
    int geklickt;    // clicked, then cancelled
    std::function<void()> verlassen;
    // Whether the drill commands should open the fraction window BtnBottomDlg4, which in these
    // cases holds for confirmed levels 3 and 4.
    bool bruchfenster;
  } faelle[] = {
      {"fraction cancelled", -1, 3, abbrechen, false},
      {"fraction with Escape", -1, 4, escape, false},
      {"decimal closed", -1, 1, schliessen, false},
      {"fraction confirmed, integers cancelled", 3, 0, abbrechen, true},
      {"decimal confirmed, fraction with Escape", 2, 4, escape, false},
      {"fraction confirmed, other fraction closed", 4, 3, schliessen, true},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // Confirms a level through the dialog, as the pupil would, before the cancelled visit.
    if (fall.bestaetigt >= 0) {
      waehle(Form1->Schwierigkeitsgrad1);
      klickeStufe(fall.bestaetigt);
      klicke(BtnBottomDlg1->OKBtn);
    }
    // Without a confirmed level the dialog shows item 0; for example bestaetigt -1 gives gezeigt
    // 0, and bestaetigt 4 gives 4.
    const int gezeigt = std::max(fall.bestaetigt, 0);
    // Snapshot taken after the confirmation, so the checks compare only the cancelled visit.
    const Zustand vorher = zustand();
    waehle(Form1->Schwierigkeitsgrad1);
    EXPECT_EQ(BtnBottomDlg1->RadioGroup1->itemIndex(), gezeigt);
    klickeStufe(fall.geklickt);
    fall.verlassen();
    EXPECT_FALSE(BtnBottomDlg1->isVisible());
    EXPECT_EQ(BtnBottomDlg1->modalResult(), mrCancel);
    EXPECT_EQ(zustand(), vorher);
    // The selection is restored right when the dialog is left, not only when it opens again.
    EXPECT_EQ(BtnBottomDlg1->RadioGroup1->itemIndex(), gezeigt);

    waehle(Form1->Schwierigkeitsgrad1);
    EXPECT_EQ(BtnBottomDlg1->RadioGroup1->itemIndex(), gezeigt);
    EXPECT_TRUE(BtnBottomDlg1->RadioGroup1->item(gezeigt)->isChecked());
    // The clicked item is no longer checked, so radio group exclusivity holds after the restore.
    EXPECT_FALSE(BtnBottomDlg1->RadioGroup1->item(fall.geklickt)->isChecked());
    klicke(BtnBottomDlg1->CancelBtn);

    // For example, with level 4 confirmed and level 3 clicked then closed, all three commands open
    // BtnBottomDlg4 and leave BtnBottomDlg hidden.
    for (QAction* befehl :
         {Form1->AddierenundSubtrahieren1, Form1->Multiplizieren1, Form1->Division1}) {
      waehle(befehl);
      EXPECT_EQ(BtnBottomDlg4->isVisible(), fall.bruchfenster);
      EXPECT_EQ(BtnBottomDlg->isVisible(), !fall.bruchfenster);
      // Both drill windows are hidden, so the next command's visibility checks start from nothing
      // shown.
      BtnBottomDlg4->hide();
      BtnBottomDlg->hide();
    }
    // Opening drill commands leaves the confirmed level in stufe unchanged.
    EXPECT_EQ(zustand().stufe, vorher.stufe);
  }
}

TEST_F(Lauf, SettingsDialogOpensOnItsLastSelection) {
  waehle(Form1->Schwierigkeitsgrad1);
  EXPECT_EQ(BtnBottomDlg1->RadioGroup1->itemIndex(), 0);
  // Focus goes to the checked item, so the arrow keys act on the current selection.
  EXPECT_EQ(BtnBottomDlg1->focusWidget(), BtnBottomDlg1->RadioGroup1->item(0));
  klickeStufe(2);
  klicke(BtnBottomDlg1->OKBtn);

  waehle(Form1->Schwierigkeitsgrad1);
  EXPECT_EQ(BtnBottomDlg1->RadioGroup1->itemIndex(), 2);
  EXPECT_EQ(BtnBottomDlg1->focusWidget(), BtnBottomDlg1->RadioGroup1->item(2));
  // The arrow keys choose at once, Enter confirms.
  QTest::keyClick(BtnBottomDlg1->focusWidget(), Qt::Key_Down);
  // Down moved the selection from item 2 to item 3, and Return confirmed it, so stufe becomes 3.
  QTest::keyClick(BtnBottomDlg1->focusWidget(), Qt::Key_Return);
  EXPECT_FALSE(BtnBottomDlg1->isVisible());
  EXPECT_EQ(stufe, 3);
}

TEST_F(Lauf, SettingsDialogEnterPressesOkAndEscapeCancel) {
  waehle(Form1->Schwierigkeitsgrad1);
  klickeStufe(2);
  // Return on a focused radio item reaches the default OK button, which confirms level 2.
  QTest::keyClick(BtnBottomDlg1->RadioGroup1->item(2), Qt::Key_Return);
  EXPECT_FALSE(BtnBottomDlg1->isVisible());
  EXPECT_EQ(BtnBottomDlg1->modalResult(), mrOk);
  EXPECT_EQ(stufe, 2);
  EXPECT_TRUE(dezimal);
  EXPECT_EQ(dezfaktor, 100);

  waehle(Form1->Schwierigkeitsgrad1);
  klickeStufe(0);
  // Escape cancels even with focus on a radio item, and the level-2 settings stay.
  QTest::keyClick(BtnBottomDlg1->RadioGroup1->item(0), Qt::Key_Escape);
  EXPECT_FALSE(BtnBottomDlg1->isVisible());
  EXPECT_EQ(BtnBottomDlg1->modalResult(), mrCancel);
  EXPECT_EQ(stufe, 2);
  EXPECT_TRUE(dezimal);

  // Escape put the selection back: Enter confirms the level shown, 2 again.
  waehle(Form1->Schwierigkeitsgrad1);
  // The globals are overwritten while the dialog is open, so the Enter below must write the
  // level-2 values again. Key_Enter is tested here, besides Return above.
  setzeZustand({0, false, 10, 0, 0, {}});
  QTest::keyClick(BtnBottomDlg1, Qt::Key_Enter);
  EXPECT_FALSE(BtnBottomDlg1->isVisible());
  EXPECT_EQ(stufe, 2);
  EXPECT_TRUE(dezimal);
  EXPECT_EQ(dezfaktor, 100);
}

TEST_F(Lauf, SettingsDialogOkReappliesTheShownLevel) {
  waehle(Form1->Schwierigkeitsgrad1);
  klickeStufe(2);
  klicke(BtnBottomDlg1->OKBtn);
  // Zeroed after confirming, so only a second OK can bring back dezimal true and dezfaktor 100.
  setzeZustand({0, false, 10, 0, 0, {}});

  waehle(Form1->Schwierigkeitsgrad1);
  // OK with no new click applies the level that is shown, 2, again.
  klicke(BtnBottomDlg1->OKBtn);
  EXPECT_EQ(stufe, 2);
  EXPECT_TRUE(dezimal);
  EXPECT_EQ(dezfaktor, 100);
}

TEST_F(Lauf, SettingsDialogHelpOpensItsPageAndChangesNothing) {
  waehle(Form1->Schwierigkeitsgrad1);
  // A click without OK; the state check below shows it wrote nothing.
  klickeStufe(1);
  klicke(BtnBottomDlg1->HelpBtn);
  ASSERT_NE(helpWindow(), nullptr);
  EXPECT_TRUE(helpWindow()->isVisible());
  // The page is looked up under the key "voreinstellungen" through hilfeseite.
  EXPECT_EQ(helpWindow()->page(), hilfeseite(QStringLiteral("voreinstellungen")));
  // Help leaves the settings dialog open.
  EXPECT_TRUE(BtnBottomDlg1->isVisible());
  EXPECT_EQ(zustand(), (Zustand{0, false, 0, 0, 0, {}}));
  EXPECT_TRUE(seams::shownMessages().empty());
}

TEST_F(Lauf, SettingsDialogLayout) {
  TBtnBottomDlg1* d = BtnBottomDlg1;
  EXPECT_EQ(d->caption(), QStringLiteral("Voreinstellungen"));
  EXPECT_EQ(d->size(), QSize(336, 221));
  // Equal minimum and maximum sizes mean the dialog cannot be resized.
  EXPECT_EQ(d->minimumSize(), d->maximumSize());
  EXPECT_EQ(d->font().family(), QStringLiteral("MS Sans Serif"));
  EXPECT_EQ(d->font().pixelSize(), 11);
  EXPECT_TRUE(d->font().bold());

  // Rectangles are relative to the dialog, which is checked as each control's parent.
  const std::vector<std::pair<QWidget*, QRect>> controls = {
      {d->Bevel1, {8, 8, 313, 161}},        {d->OKBtn, {64, 180, 77, 27}},
      {d->CancelBtn, {236, 180, 85, 27}},   {d->HelpBtn, {152, 180, 77, 27}},
      {d->RadioGroup1, {24, 16, 281, 137}},
  };
  for (const auto& [control, bounds] : controls) {
    SCOPED_TRACE(control->objectName().toStdString());
    EXPECT_EQ(control->geometry(), bounds);
    EXPECT_EQ(control->parentWidget(), d);
  }
  // Form order is tab order.
  EXPECT_EQ(d->OKBtn->nextInFocusChain(), d->CancelBtn);
  EXPECT_EQ(d->CancelBtn->nextInFocusChain(), d->HelpBtn);

  for (BitBtn* knopf : {d->OKBtn, d->CancelBtn, d->HelpBtn}) {
    SCOPED_TRACE(knopf->objectName().toStdString());
    EXPECT_EQ(knopf->font().family(), QStringLiteral("System"));
    EXPECT_EQ(knopf->font().pixelSize(), 11);
    EXPECT_TRUE(knopf->font().bold());
  }
  EXPECT_EQ(d->OKBtn->kind(), BitBtn::Kind::Ok);
  EXPECT_EQ(d->OKBtn->caption(), QStringLiteral("OK"));
  // OK is the default button, so Enter confirms from any focused control.
  EXPECT_TRUE(d->OKBtn->isDefault());
  EXPECT_EQ(d->CancelBtn->kind(), BitBtn::Kind::Cancel);
  EXPECT_EQ(d->CancelBtn->caption(), QStringLiteral("Abbrechen"));
  EXPECT_EQ(d->HelpBtn->kind(), BitBtn::Kind::Help);
  EXPECT_EQ(d->HelpBtn->caption(), QStringLiteral("&Hilfe"));

  EXPECT_EQ(d->RadioGroup1->title(), QStringLiteral("&Schwierigkeitsgrad"));
  const QStringList stufen = {
      QStringLiteral("Ganze Zahlen"), QStringLiteral("Dezimalzahlen (1 Nachkommastelle)"),
      QStringLiteral("Dezimalzahlen (2 Nachkommastellen)"), QStringLiteral("Brüche (bis 1/10)"),
      QStringLiteral("Brüche (bis 1/100)")};
  // Asserted before the loop, so item(i) exists for each expected text.
  ASSERT_EQ(d->RadioGroup1->count(), stufen.size());
  for (int i = 0; i < stufen.size(); ++i) {
    EXPECT_EQ(d->RadioGroup1->item(i)->text(), stufen.at(i));
    // One column, top to bottom.
    if (i > 0) {
      // Every item shares item 0's x, and each lies below the one before.
      EXPECT_EQ(d->RadioGroup1->item(i)->x(), d->RadioGroup1->item(0)->x());
      EXPECT_GT(d->RadioGroup1->item(i)->y(), d->RadioGroup1->item(i - 1)->y());
    }
  }
  EXPECT_EQ(d->RadioGroup1->itemIndex(), 0);

  // Opened first, because bildschirmmitte reads the frame of the window while it is shown.
  waehle(Form1->Schwierigkeitsgrad1);
  EXPECT_TRUE(bildschirmmitte(d));
}

// ---- Drill commands ----

TEST_F(Lauf, DrillCommandsPrepareBothWindows) {
  const struct {
    // Pointer to a TForm1 member, resolved on Form1 at each use. The last row repeats addition to
    // show that a second choice after Division sets it again.
    QAction* TForm1::*befehl;
    uint8_t rechenart;
    QString zeichen;
    QString caption;
  } faelle[] = {
      {&TForm1::AddierenundSubtrahieren1, 0, QStringLiteral("+"),
       QStringLiteral("Addieren und Subtrahieren")},
      {&TForm1::Multiplizieren1, 1, QStringLiteral("*"), QStringLiteral("Multiplizieren")},
      {&TForm1::Division1, 2, QStringLiteral(":"), QStringLiteral("Division")},
      {&TForm1::AddierenundSubtrahieren1, 0, QStringLiteral("+"),
       QStringLiteral("Addieren und Subtrahieren")},
  };
  // Level 0 shows the integer window and level 3 the fraction window; each level is confirmed
  // through OKBtnClick.
  for (int auswahl : {0, 3}) {
    BtnBottomDlg1->RadioGroup1->setItemIndex(auswahl);
    BtnBottomDlg1->OKBtnClick();
    for (const auto& fall : faelle) {
      SCOPED_TRACE((Form1->*fall.befehl)->objectName().toStdString() + " " +
                   std::to_string(auswahl));
      // Preset to a value the command must overwrite: 1 before addition and 0 before
      // multiplication or division. So the check at 564 proves the command wrote rechenart.
      rechenart = fall.rechenart == 0 ? 1 : 0;
      // Operand and result labels and all edits are filled with "7", so the checks below prove the
      // command emptied them.
      for (Label* l : {BtnBottomDlg->Label1, BtnBottomDlg->Label2, BtnBottomDlg->Label4,
                       BtnBottomDlg->Label5, BtnBottomDlg->Label11, BtnBottomDlg4->Label1,
                       BtnBottomDlg4->Label2, BtnBottomDlg4->Label15, BtnBottomDlg4->Label4,
                       BtnBottomDlg4->Label5, BtnBottomDlg4->Label16, BtnBottomDlg4->Label11})
        l->setCaption(QStringLiteral("7"));
      for (Edit* e :
           {BtnBottomDlg->Edit1, BtnBottomDlg4->Edit1, BtnBottomDlg4->Edit2, BtnBottomDlg4->Edit3})
        e->setText(QStringLiteral("7"));

      waehle(Form1->*fall.befehl);
      EXPECT_EQ(rechenart, fall.rechenart);
      EXPECT_EQ(BtnBottomDlg->caption(), fall.caption);
      // The window shown has posed a task of the command: an addition or a subtraction.
      const auto zeichen = [&](Label* operatorLabel, bool gezeigt) {
        // In the shown window, an addition command may pose either sign. The hidden window's
        // operator label, and any command other than addition, must show the command's sign
        // exactly.
        if (gezeigt && fall.zeichen == QStringLiteral("+"))
          EXPECT_TRUE(operatorLabel->caption() == QStringLiteral("+") ||
                      operatorLabel->caption() == QStringLiteral("-"));
        else
          EXPECT_EQ(operatorLabel->caption(), fall.zeichen);
      };
      zeichen(BtnBottomDlg->Label3, auswahl != 3);
      EXPECT_EQ(BtnBottomDlg4->caption(), fall.caption);
      zeichen(BtnBottomDlg4->Label3, auswahl == 3);
      // The window not shown stays empty; the one shown opens with a new task of its own.
      const std::vector<Label*> ganzzahlig = {BtnBottomDlg->Label1, BtnBottomDlg->Label2,
                                              BtnBottomDlg->Label4, BtnBottomDlg->Label5};
      const std::vector<Label*> bruch = {BtnBottomDlg4->Label1,  BtnBottomDlg4->Label2,
                                         BtnBottomDlg4->Label15, BtnBottomDlg4->Label4,
                                         BtnBottomDlg4->Label5,  BtnBottomDlg4->Label16};
      // The operand labels of the window not in use stay empty, because only the shown window
      // posed a task.
      for (Label* l : auswahl == 3 ? ganzzahlig : bruch)
        EXPECT_TRUE(l->caption().isEmpty()) << l->objectName().toStdString();
      // aufgabe.gestellt() holds only in the shown window, so exactly one window posed a task.
      EXPECT_TRUE(auswahl == 3 ? BtnBottomDlg4->aufgabe.gestellt()
                               : BtnBottomDlg->aufgabe.gestellt());
      EXPECT_FALSE(auswahl == 3 ? BtnBottomDlg->aufgabe.gestellt()
                                : BtnBottomDlg4->aufgabe.gestellt());
      for (Label* l : {BtnBottomDlg->Label11, BtnBottomDlg4->Label11})
        EXPECT_TRUE(l->caption().isEmpty()) << l->objectName().toStdString();
      for (Edit* e :
           {BtnBottomDlg->Edit1, BtnBottomDlg4->Edit1, BtnBottomDlg4->Edit2, BtnBottomDlg4->Edit3})
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
      EXPECT_EQ(BtnBottomDlg4->isVisible(), auswahl == 3);
      EXPECT_EQ(BtnBottomDlg->isVisible(), auswahl != 3);
      BtnBottomDlg4->hide();
      BtnBottomDlg->hide();
    }
  }
  // The commands read the confirmed level and change it not.
  EXPECT_EQ(stufe, 3);
}

// ---- Evaluation dialog ----

namespace {

struct Spalten {
  // Four columns of ten labels each in BtnBottomDlg3: area name, right answers, mistakes, and a
  // column that stays empty.
  std::array<Label*, 10> namen, richtige, fehler, vierte;
};

Spalten spalten(TBtnBottomDlg3* d) {
  // Row r of column c is Label(9 + 10c + r). For example, the mistakes of row 3 are Label32, and
  // the name of row 9 is Label18.
  return {{d->Label9, d->Label10, d->Label11, d->Label12, d->Label13, d->Label14, d->Label15,
           d->Label16, d->Label17, d->Label18},
          {d->Label19, d->Label20, d->Label21, d->Label22, d->Label23, d->Label24, d->Label25,
           d->Label26, d->Label27, d->Label28},
          {d->Label29, d->Label30, d->Label31, d->Label32, d->Label33, d->Label34, d->Label35,
           d->Label36, d->Label37, d->Label38},
          {d->Label39, d->Label40, d->Label41, d->Label42, d->Label43, d->Label44, d->Label45,
           d->Label46, d->Label47, d->Label48}};
}

// Row order of ergebnisse: row i of the table appears under gebietsnamen[i].
const QStringList gebietsnamen = {
    QStringLiteral("Ganze Zahlen (+)"),  QStringLiteral("Ganze Zahlen (-)"),
    QStringLiteral("Ganze Zahlen (*)"),  QStringLiteral("Dezimalzahlen (+)"),
    QStringLiteral("Dezimalzahlen (-)"), QStringLiteral("Dezimalzahlen (*)"),
    QStringLiteral("Brüche (+)"),        QStringLiteral("Brüche (-)"),
    QStringLiteral("Brüche (*)"),        QStringLiteral("Zahlen ordnen")};

// The shown counts of every row, right and wrong.
std::vector<std::pair<QString, QString>> gezeigteZahlen() {
  std::vector<std::pair<QString, QString>> zahlen;
  const Spalten s = spalten(BtnBottomDlg3);
  for (size_t zeile = 0; zeile < 10; ++zeile)
    zahlen.emplace_back(s.richtige[zeile]->caption(), s.fehler[zeile]->caption());
  return zahlen;
}

void erwarteLeereVierteSpalte() {
  const Spalten s = spalten(BtnBottomDlg3);
  for (Label* l : s.vierte) EXPECT_TRUE(l->caption().isEmpty()) << l->objectName().toStdString();
  // Label3, the empty label of the heading row, stays empty along with the fourth column.
  EXPECT_TRUE(BtnBottomDlg3->Label3->caption().isEmpty());
}

}  // namespace

TEST_F(Lauf, EvaluationOnAFreshRunShowsTenAreasWithZeros) {
  waehle(Form1->AuswertungRechnen1);
  ASSERT_TRUE(BtnBottomDlg3->isVisible());
  const Spalten s = spalten(BtnBottomDlg3);
  for (size_t zeile = 0; zeile < 10; ++zeile) {
    SCOPED_TRACE(zeile);
    EXPECT_EQ(s.namen[zeile]->caption(), gebietsnamen.at(qsizetype(zeile)));
    EXPECT_EQ(s.richtige[zeile]->caption(), QStringLiteral("0"));
    EXPECT_EQ(s.fehler[zeile]->caption(), QStringLiteral("0"));
  }
  erwarteLeereVierteSpalte();
}

TEST_F(Lauf, EvaluationShowsCountsAsPlainIntegers) {
  for (size_t zeile = 0; zeile < 10; ++zeile) {
    // Row r shows 1000r + 1 right and r mistakes. Column 2 is set to 99 everywhere and appears
    // nowhere.
    ergebnisse[zeile][0] = int32_t(zeile * 1000 + 1);
    ergebnisse[zeile][1] = int32_t(zeile);
    ergebnisse[zeile][2] = 99;
  }
  // Row 8 shows "1234567" with no group separators, so counts are plain integers.
  ergebnisse[8][0] = 1234567;
  waehle(Form1->AuswertungRechnen1);
  const std::vector<std::pair<QString, QString>> erwartet = {
      {"1", "0"},    {"1001", "1"}, {"2001", "2"}, {"3001", "3"},    {"4001", "4"},
      {"5001", "5"}, {"6001", "6"}, {"7001", "7"}, {"1234567", "8"}, {"9001", "9"},
  };
  EXPECT_EQ(gezeigteZahlen(), erwartet);
  erwarteLeereVierteSpalte();
}

TEST_F(Lauf, EvaluationShowsTheCountsOfItsOpening) {
  waehle(Form1->AuswertungRechnen1);
  klicke(BtnBottomDlg3->CancelBtn);
  ergebnisse[3][1] = 5;
  // Label32 (mistakes, row 3) still shows the 0 from the opening; the dialog does not follow
  // changes while it is closed.
  EXPECT_EQ(BtnBottomDlg3->Label32->caption(), QStringLiteral("0"));
  waehle(Form1->AuswertungRechnen1);
  // Reopening reads the table again and shows the 5.
  EXPECT_EQ(BtnBottomDlg3->Label32->caption(), QStringLiteral("5"));
}

TEST_F(Lauf, EvaluationClearShowsZerosAtOnce) {
  for (auto& zeile : ergebnisse) zeile = {4, 5, 6};
  waehle(Form1->AuswertungRechnen1);
  ASSERT_EQ(BtnBottomDlg3->Label19->caption(), QStringLiteral("4"));
  // Button1 of this dialog zeroes every cell of ergebnisse and redraws the labels at once.
  klicke(BtnBottomDlg3->Button1);
  EXPECT_EQ(ergebnisse, Ergebnistabelle{});
  EXPECT_EQ(gezeigteZahlen(), (std::vector<std::pair<QString, QString>>(
                                  10, {QStringLiteral("0"), QStringLiteral("0")})));
  // The area names survive the clear; Label18 is the name of row 9.
  EXPECT_EQ(BtnBottomDlg3->Label18->caption(), gebietsnamen.at(9));
  erwarteLeereVierteSpalte();
  EXPECT_TRUE(BtnBottomDlg3->isVisible());

  // Counting starts again from zero.
  zaehle(2, false);
  klicke(BtnBottomDlg3->CancelBtn);
  waehle(Form1->AuswertungRechnen1);
  EXPECT_EQ(BtnBottomDlg3->Label31->caption(), QStringLiteral("1"));
  EXPECT_EQ(BtnBottomDlg3->Label21->caption(), QStringLiteral("0"));
}

TEST_F(Lauf, EvaluationCancelAndEscapeClose) {
  // Both dialogs are handled through the Auswertungsdialog pointer, where CancelBtn, HelpBtn and
  // modalResult are reached alike.
  for (const auto& [befehl, d] : std::vector<std::pair<QAction * TForm1::*, Auswertungsdialog*>>{
           {&TForm1::AuswertungRechnen1, BtnBottomDlg3},
           {&TForm1::AuswertungFunktionen1, Funktionsauswertung}}) {
    SCOPED_TRACE(d->objectName().toStdString());
    waehle(Form1->*befehl);
    klicke(d->CancelBtn);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->modalResult(), mrCancel);

    waehle(Form1->*befehl);
    ASSERT_TRUE(d->isVisible());
    QTest::keyClick(d, Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->modalResult(), mrCancel);

    waehle(Form1->*befehl);
    klicke(d->HelpBtn);
    EXPECT_TRUE(d->isVisible());
    // Closed by hand, since Help left the dialog open.
    d->close();
  }
  // None of Cancel, Escape or Help touched either table.
  EXPECT_EQ(ergebnisse, Ergebnistabelle{});
  EXPECT_EQ(funktionsergebnisse, Funktionstabelle{});
}

TEST_F(Lauf, EvaluationDialogLayout) {
  TBtnBottomDlg3* d = BtnBottomDlg3;
  EXPECT_EQ(d->caption(), QStringLiteral("Auswertung"));
  EXPECT_EQ(d->size(), QSize(592, 391));
  EXPECT_EQ(d->minimumSize(), d->maximumSize());
  EXPECT_EQ(d->font().family(), QStringLiteral("MS Sans Serif"));
  EXPECT_EQ(d->font().pixelSize(), 11);
  EXPECT_TRUE(d->font().bold());

  struct Platz {
    QWidget* control;
    QRect bounds;
    QString caption;
  };
  std::vector<Platz> plaetze = {
      {d->Label1, {24, 40, 60, 24}, QStringLiteral("Gebiet:")},
      {d->Label2, {248, 40, 148, 24}, QStringLiteral("richtige Aufgaben")},
      {d->Label3, {528, 40, 5, 24}, QString()},
      {d->Label4, {432, 40, 60, 24}, QStringLiteral("Fehler:")},
      {d->Button1, {336, 356, 73, 27}, QStringLiteral("&Löschen")},
      {d->CancelBtn, {420, 356, 77, 27}, QStringLiteral("&Abbruch")},
      {d->HelpBtn, {504, 356, 77, 27}, QStringLiteral("&Hilfe")},
  };
  const Spalten s = spalten(d);
  // Left edges of the four columns. Row n sits at y = 88 + 24n, so row 3 is at y 160 and row 9 at
  // 304.
  const std::pair<const std::array<Label*, 10>*, int> gruppen[] = {
      {&s.namen, 24}, {&s.richtige, 312}, {&s.fehler, 456}, {&s.vierte, 544}};
  for (const auto& [gruppe, links] : gruppen)
    for (int n = 0; n < 10; ++n)
      plaetze.push_back({(*gruppe)[size_t(n)], {links, 88 + 24 * n, 5, 24}, QString()});
  // 7 fixed controls plus 4 x 10 column labels make 47.
  ASSERT_EQ(plaetze.size(), 47u);

  for (const Platz& platz : plaetze) {
    SCOPED_TRACE(platz.control->objectName().toStdString());
    // A label with a text is as wide as its text.
    if (qobject_cast<Label*>(platz.control) && !platz.caption.isEmpty()) {
      EXPECT_EQ(platz.control->pos(), platz.bounds.topLeft());
      EXPECT_EQ(platz.control->height(), platz.bounds.height());
    } else {
      EXPECT_EQ(platz.control->geometry(), platz.bounds);
    }
    EXPECT_EQ(platz.control->parentWidget(), d);
    // Labels use MS Sans Serif at 19 px, not bold, unlike the dialog's bold 11 px.
    if (auto* label = qobject_cast<Label*>(platz.control)) {
      EXPECT_EQ(label->caption(), platz.caption);
      EXPECT_EQ(label->font().family(), QStringLiteral("MS Sans Serif"));
      EXPECT_EQ(label->font().pixelSize(), 19);
      EXPECT_FALSE(label->font().bold());
    } else {
      // Every entry of the list that is not a Label is a button, so it is compared by its text.
      EXPECT_EQ(static_cast<QAbstractButton*>(platz.control)->text(), platz.caption);
    }
  }
  // Labels numbered in form order: Label9 to Label48 by column, then row.
  for (int nummer = 9; nummer <= 48; ++nummer) {
    const auto* label = d->findChild<Label*>(QStringLiteral("Label%1").arg(nummer));
    ASSERT_NE(label, nullptr) << nummer;
    // For example, Label32 gives spalte (32 - 9) / 10 = 2 and zeile 23 % 10 = 3: the mistakes of
    // row 3.
    const int spalte = (nummer - 9) / 10;
    const int zeile = (nummer - 9) % 10;
    EXPECT_EQ(label, (*gruppen[spalte].first)[size_t(zeile)]) << nummer;
  }
  EXPECT_EQ(d->CancelBtn->kind(), BitBtn::Kind::Cancel);
  EXPECT_EQ(d->HelpBtn->kind(), BitBtn::Kind::Help);

  waehle(Form1->AuswertungRechnen1);
  EXPECT_TRUE(bildschirmmitte(d));
}

TEST_F(Lauf, EvaluationLabelsSizeThemselvesToTheirText) {
  waehle(Form1->AuswertungRechnen1);
  const QFontMetrics metrics(BtnBottomDlg3->Label9->font());
  // The width is measured with the label's own font, which makes the label exactly as wide as the
  // name of row 0.
  EXPECT_EQ(BtnBottomDlg3->Label9->width(), metrics.horizontalAdvance(gebietsnamen.at(0)));
  EXPECT_EQ(BtnBottomDlg3->Label9->pos(), QPoint(24, 88));
  // Label29 heads the mistakes column at x 456, row 0.
  EXPECT_EQ(BtnBottomDlg3->Label29->pos(), QPoint(456, 88));
}

// ---- Function evaluation dialog ----

namespace {

// Row order of funktionsergebnisse: row i of that table appears under this name.
const QStringList funktionsgebietsnamenSoll = {QStringLiteral("Punkte im Koordinatensystem"),
                                               QStringLiteral("Funktion oder nicht"),
                                               QStringLiteral("Graphen zeichnen"),
                                               QStringLiteral("Zuordnungsvorschrift"),
                                               QStringLiteral("Wertetabellen berechnen"),
                                               QStringLiteral("Wertetabellen testen"),
                                               QStringLiteral("Dreisatz"),
                                               QStringLiteral("Prozentrechnung"),
                                               QStringLiteral("Geometrie")};

struct Funktionsspalten {
  // Three columns of nine labels in Funktionsauswertung: Label9 to 17 names, Label18 to 26 right
  // answers, Label27 to 35 mistakes.
  std::array<Label*, 9> namen, richtige, fehler;
};

Funktionsspalten funktionsspalten() {
  TFunktionsauswertung* d = Funktionsauswertung;
  return {{d->Label9, d->Label10, d->Label11, d->Label12, d->Label13, d->Label14, d->Label15,
           d->Label16, d->Label17},
          {d->Label18, d->Label19, d->Label20, d->Label21, d->Label22, d->Label23, d->Label24,
           d->Label25, d->Label26},
          {d->Label27, d->Label28, d->Label29, d->Label30, d->Label31, d->Label32, d->Label33,
           d->Label34, d->Label35}};
}

// Every row as shown: name, right answers, mistakes.
std::vector<std::array<QString, 3>> gezeigteFunktionszeilen() {
  std::vector<std::array<QString, 3>> zeilen;
  const Funktionsspalten s = funktionsspalten();
  for (size_t zeile = 0; zeile < 9; ++zeile)
    zeilen.push_back(
        {s.namen[zeile]->caption(), s.richtige[zeile]->caption(), s.fehler[zeile]->caption()});
  return zeilen;
}

// Builds the expected rows from a table with QString::number. Passing {} gives the nine names with
// "0" and "0".
std::vector<std::array<QString, 3>> funktionszeilen(const Funktionstabelle& tabelle) {
  std::vector<std::array<QString, 3>> zeilen;
  for (size_t zeile = 0; zeile < 9; ++zeile)
    zeilen.push_back({funktionsgebietsnamenSoll.at(qsizetype(zeile)),
                      QString::number(tabelle[zeile][0]), QString::number(tabelle[zeile][1])});
  return zeilen;
}

}  // namespace

TEST_F(Lauf, FunctionEvaluationOnAFreshRunShowsNineAreasWithZeros) {
  // The name labels are empty before the dialog is first opened, so opening it is what writes
  // them.
  for (const Label* label : funktionsspalten().namen) EXPECT_TRUE(label->caption().isEmpty());
  waehle(Form1->AuswertungFunktionen1);
  ASSERT_TRUE(Funktionsauswertung->isVisible());
  EXPECT_EQ(Funktionsauswertung->caption(), QStringLiteral("Auswertung Funktionen"));
  EXPECT_EQ(gezeigteFunktionszeilen(), funktionszeilen({}));
}

// Counts set in the table and counted through zaehleFunktion show in their rows as they
// stood when the dialog was opened; the drills' table is not shown here.
TEST_F(Lauf, FunctionEvaluationShowsEveryAreasCounts) {
  Funktionstabelle erwartet{};
  for (size_t zeile = 0; zeile < erwartet.size(); ++zeile)
    erwartet[zeile] = {int32_t(zeile * 100 + 3), int32_t(zeile)};
  erwartet[gebietDreisatz][0] = 1234567;
  funktionsergebnisse = erwartet;
  // The drills' table is filled, too, to show that none of its values appears in this dialog.
  for (auto& zeile : ergebnisse) zeile = {77, 88, 99};
  const struct {
    Funktionsgebiet gebiet;
    bool richtig;
  } zaehlungen[] = {{gebietPunkte, true},          {gebietPunkte, false}, {gebietGeometrie, false},
                    {gebietProzentrechnung, true}, {gebietGraphen, true}, {gebietGraphen, true}};
  for (const auto& z : zaehlungen) {
    zaehleFunktion(z.gebiet, z.richtig);
    ++erwartet[z.gebiet][z.richtig ? 0 : 1];
  }
  // zaehleFunktion wrote to funktionsergebnisse exactly as tracked in erwartet.
  ASSERT_EQ(funktionsergebnisse, erwartet);

  waehle(Form1->AuswertungFunktionen1);
  EXPECT_EQ(gezeigteFunktionszeilen(), funktionszeilen(erwartet));
  // Label14 is row 5's name, Label24 the right count of row 6 (Dreisatz), and Label35 the mistakes
  // of row 8: 8 seeded plus the one wrong Geometrie count make 9.
  EXPECT_EQ(Funktionsauswertung->Label14->caption(), QStringLiteral("Wertetabellen testen"));
  EXPECT_EQ(Funktionsauswertung->Label24->caption(), QStringLiteral("1234567"));
  EXPECT_EQ(Funktionsauswertung->Label35->caption(), QStringLiteral("9"));
  klicke(Funktionsauswertung->CancelBtn);

  // Counted while it is closed: shown at the next opening.
  zaehleFunktion(gebietFunktionOderNicht, false);
  // Label28 (mistakes, row 1) keeps its 1 from the opening until the dialog is opened again.
  EXPECT_EQ(Funktionsauswertung->Label28->caption(), QStringLiteral("1"));
  waehle(Form1->AuswertungFunktionen1);
  EXPECT_EQ(Funktionsauswertung->Label28->caption(), QStringLiteral("2"));
}

// Each dialog's "&Löschen" clears its own table at once and leaves the other one.
TEST_F(Lauf, EachEvaluationClearsItsOwnTable) {
  Ergebnistabelle drills{};
  for (auto& zeile : drills) zeile = {4, 5, 6};
  Funktionstabelle funktionen{};
  for (auto& zeile : funktionen) zeile = {2, 3};

  ergebnisse = drills;
  funktionsergebnisse = funktionen;
  waehle(Form1->AuswertungFunktionen1);
  ASSERT_EQ(gezeigteFunktionszeilen(), funktionszeilen(funktionen));
  // Button1 of the function dialog clears funktionsergebnisse only.
  klicke(Funktionsauswertung->Button1);
  EXPECT_EQ(funktionsergebnisse, Funktionstabelle{});
  EXPECT_EQ(ergebnisse, drills);
  EXPECT_EQ(gezeigteFunktionszeilen(), funktionszeilen({}));
  EXPECT_TRUE(Funktionsauswertung->isVisible());
  // Counting starts again from zero.
  zaehleFunktion(gebietWertetabellenBerechnen, true);
  klicke(Funktionsauswertung->CancelBtn);
  waehle(Form1->AuswertungFunktionen1);
  EXPECT_EQ(Funktionsauswertung->Label22->caption(), QStringLiteral("1"));
  klicke(Funktionsauswertung->CancelBtn);

  // Function table restored, so the next check proves the drills' clear leaves it alone.
  funktionsergebnisse = funktionen;
  waehle(Form1->AuswertungRechnen1);
  klicke(BtnBottomDlg3->Button1);
  EXPECT_EQ(ergebnisse, Ergebnistabelle{});
  EXPECT_EQ(funktionsergebnisse, funktionen);
}

// The same places, sizes and fonts as the drills' evaluation, with nine rows.
TEST_F(Lauf, FunctionEvaluationIsLaidOutLikeTheEvaluation) {
  TFunktionsauswertung* d = Funktionsauswertung;
  TBtnBottomDlg3* vorbild = BtnBottomDlg3;
  // Both dialogs are opened, so their shown geometry and frames can be compared.
  waehle(Form1->AuswertungFunktionen1);
  waehle(Form1->AuswertungRechnen1);
  EXPECT_EQ(d->size(), vorbild->size());
  EXPECT_EQ(d->minimumSize(), d->maximumSize());
  EXPECT_EQ(d->font(), vorbild->font());
  EXPECT_EQ(d->color(), vorbild->color());
  EXPECT_TRUE(bildschirmmitte(d));

  std::vector<std::pair<QWidget*, QWidget*>> paare = {
      {d->Label1, vorbild->Label1},       {d->Label2, vorbild->Label2},
      {d->Label4, vorbild->Label4},       {d->Button1, vorbild->Button1},
      {d->CancelBtn, vorbild->CancelBtn}, {d->HelpBtn, vorbild->HelpBtn}};
  const Funktionsspalten s = funktionsspalten();
  const Spalten v = spalten(vorbild);
  for (size_t zeile = 0; zeile < 9; ++zeile) {
    paare.emplace_back(s.namen[zeile], v.namen[zeile]);
    paare.emplace_back(s.richtige[zeile], v.richtige[zeile]);
    paare.emplace_back(s.fehler[zeile], v.fehler[zeile]);
  }
  for (const auto& [control, soll] : paare) {
    SCOPED_TRACE(control->objectName().toStdString());
    EXPECT_EQ(control->pos(), soll->pos());
    EXPECT_EQ(control->height(), soll->height());
    EXPECT_EQ(control->font(), soll->font());
    if (auto* knopf = qobject_cast<QAbstractButton*>(control)) {
      EXPECT_EQ(knopf->size(), soll->size());
      EXPECT_EQ(knopf->text(), static_cast<QAbstractButton*>(soll)->text());
    } else if (std::find(s.namen.begin(), s.namen.end(), control) == s.namen.end()) {
      // Headings and counts read alike; only the area names differ.
      EXPECT_EQ(static_cast<Label*>(control)->caption(), static_cast<Label*>(soll)->caption());
    }
  }
  // Labels numbered column by column: Label9 to Label35.
  for (int nummer = 9; nummer <= 35; ++nummer) {
    const auto* label = d->findChild<Label*>(QStringLiteral("Label%1").arg(nummer));
    ASSERT_NE(label, nullptr) << nummer;
    // The column index (nummer - 9) / 9 selects x 24, 312 or 456, and the row is (nummer - 9) % 9.
    // For example, Label27 sits at (456, 88).
    EXPECT_EQ(label->pos(), QPoint(std::array{24, 312, 456}[size_t((nummer - 9) / 9)],
                                   88 + 24 * ((nummer - 9) % 9)))
        << nummer;
  }
  // There is no tenth row, so no Label36 exists.
  EXPECT_EQ(d->findChild<Label*>(QStringLiteral("Label36")), nullptr);
  EXPECT_EQ(d->CancelBtn->kind(), BitBtn::Kind::Cancel);
  EXPECT_EQ(d->HelpBtn->kind(), BitBtn::Kind::Help);
}

// ---- The road of one ordering answer ----

TEST_F(Lauf, AnOrderingAnswerIsCountedInRow9AndClearedWithTheRest) {
  // The command opens the ordering window, Zahlenordnen.
  waehle(Form1->Ordnen1);
  ASSERT_TRUE(Zahlenordnen->isVisible());
  ziehe({0, 2, 12, 1, 21, 1, 0, 1, 0, 3, 1, 0});  // -12, 0, 3, -21, -3
  klicke(Zahlenordnen->Button1);
  // The five values of the task, typed in ascending order.
  for (const auto& [feld, text] : {std::pair{Zahlenordnen->Edit1, "-21"},
                                   {Zahlenordnen->Edit2, "-12"},
                                   {Zahlenordnen->Edit3, "-3"},
                                   {Zahlenordnen->Edit4, "0"},
                                   {Zahlenordnen->Edit5, "3"}})
    tippe(feld, QString::fromLatin1(text));
  klicke(Zahlenordnen->Button2);
  // The first check judges the order right.
  EXPECT_EQ(Zahlenordnen->Label11->caption(), QStringLiteral("Das Ergebnis ist richtig"));
  // Edit4 is changed after the verdict and checked twice more; the evaluation below shows none of
  // these later checks was counted.
  tippe(Zahlenordnen->Edit4, QStringLiteral("1"));
  klicke(Zahlenordnen->Button2);
  klicke(Zahlenordnen->Button2);
  klicke(Zahlenordnen->CancelBtn);

  waehle(Form1->AuswertungRechnen1);
  std::vector<std::pair<QString, QString>> erwartet(10, {QStringLiteral("0"), QStringLiteral("0")});
  // The task's first verdict counts; the checks after the change do not.
  erwartet[9] = {QStringLiteral("1"), QStringLiteral("0")};
  EXPECT_EQ(BtnBottomDlg3->Label18->caption(), QStringLiteral("Zahlen ordnen"));
  EXPECT_EQ(gezeigteZahlen(), erwartet);
  klicke(BtnBottomDlg3->Button1);
  // After the clear, Label28 and Label38 (right answers and mistakes of row 9) show 0, and the
  // table is zero.
  EXPECT_EQ(BtnBottomDlg3->Label28->caption(), QStringLiteral("0"));
  EXPECT_EQ(BtnBottomDlg3->Label38->caption(), QStringLiteral("0"));
  EXPECT_EQ(ergebnisse, Ergebnistabelle{});
}

// ---- The road of one drill answer ----

// From the menu through a task and its check to the evaluation dialog, as a pupil goes.
TEST_F(Lauf, ADrillAnswerIsCountedAndShownInTheEvaluation) {
  waehle(Form1->Schwierigkeitsgrad1);
  // Level 1 confirmed, so addition counts in row 3, "Dezimalzahlen (+)".
  klickeStufe(1);
  klicke(BtnBottomDlg1->OKBtn);

  waehle(Form1->AddierenundSubtrahieren1);
  ASSERT_TRUE(BtnBottomDlg->isVisible());
  ziehe({1, 0, 0, 50, 15});  // (-5.0) + 1.5
  klicke(BtnBottomDlg->Button1);
  // The answer is typed with a decimal comma.
  tippe(BtnBottomDlg->Edit1, QStringLiteral("-3,5"));
  klicke(BtnBottomDlg->Button2);
  EXPECT_EQ(BtnBottomDlg->Label11->caption(), QStringLiteral("Das Ergebnis ist richtig"));
  // A wrong answer to the same task, judged false, adds no mistake: row 3 ends with 1 right and 0
  // mistakes.
  tippe(BtnBottomDlg->Edit1, QStringLiteral("3,5"));
  klicke(BtnBottomDlg->Button2);
  EXPECT_EQ(BtnBottomDlg->Label11->caption(), QStringLiteral("Das Ergebnis ist falsch"));
  klicke(BtnBottomDlg->CancelBtn);

  waehle(Form1->AuswertungRechnen1);
  std::vector<std::pair<QString, QString>> erwartet(10, {QStringLiteral("0"), QStringLiteral("0")});
  erwartet[3] = {QStringLiteral("1"), QStringLiteral("0")};
  // Label12 is the name of row 3.
  EXPECT_EQ(BtnBottomDlg3->Label12->caption(), QStringLiteral("Dezimalzahlen (+)"));
  EXPECT_EQ(gezeigteZahlen(), erwartet);
}

// ---- Choosing with the keyboard ----

namespace {

// Like a pupil at the keyboard: Alt and the access key of a menu of the bar, then the
// access keys (or Return) inside the drop-down menus.
void tippeMenue(Qt::Key menue, const std::vector<Qt::Key>& tasten) {
  // Shown and activated first, because Alt with a menu's access key only opens the bar menu of the
  // active window.
  Form1->show();
  Form1->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
  QTest::keyClick(Form1, menue, Qt::AltModifier);
  for (Qt::Key taste : tasten) {
    QWidget* offen = QApplication::activePopupWidget();
    // Each further key is sent to the open popup. If no popup is open, this assertion ends the
    // helper.
    ASSERT_NE(offen, nullptr) << "no menu is open for key " << taste;
    QTest::keyClick(offen, taste);
  }
}

}  // namespace

TEST_F(Lauf, MenuItemsAreChosenWithTheirAccessKeys) {
  const QString addsub = QStringLiteral("Addieren und Subtrahieren");
  struct Fall {
    const char* name;
    Qt::Key menue;
    std::vector<Qt::Key> tasten;
    // With a null fenster, only the main window should stay visible; every case listed here names
    // a window.
    Form* fenster;  // the window that opens, or none
    QString caption;
    QString zeichen;  // the operator a drill command sets
  };
  const std::vector<Fall> faelle = {
      {"Addieren und Subtrahieren", Qt::Key_N, {Qt::Key_A}, BtnBottomDlg, addsub, "+"},
      {"Multiplizieren", Qt::Key_N, {Qt::Key_M}, BtnBottomDlg, "Multiplizieren", "*"},
      // Every item of a menu has a key of its own, so one press chooses it.
      {"Division", Qt::Key_N, {Qt::Key_D}, BtnBottomDlg, "Division", ":"},
      {"Addieren am Zahlenstrahl",
       Qt::Key_N,
       {Qt::Key_S},
       Form9,
       "Addieren und Subtrahieren am Zahlenstrahl",
       ""},
      {"Zahlen am Zahlenstrahl", Qt::Key_N, {Qt::Key_Z}, Form9, "Zahlenstrahl", ""},
      {"Schwierigkeitsgrad", Qt::Key_V, {Qt::Key_S}, BtnBottomDlg1, "Voreinstellungen", ""},
      {"Termberechnung", Qt::Key_T, {Qt::Key_T}, Form11, "Termberechnung", ""},
      {"Auswertung Rechnen", Qt::Key_A, {Qt::Key_R}, BtnBottomDlg3, "Auswertung", ""},
      // A submenu opens with its own key.
      {"Antiproportionale Graphen",
       Qt::Key_F,
       {Qt::Key_A, Qt::Key_Z},
       Funktion,
       "Graphen Antiproportionaler Funktionen",
       ""},
      {"Zahlen ordnen", Qt::Key_N, {Qt::Key_O}, Zahlenordnen, "Zahlen ordnen", ""},
      {"Auswertung Funktionen",
       Qt::Key_A,
       {Qt::Key_F},
       Funktionsauswertung,
       "Auswertung Funktionen",
       ""},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // Clears the recorded message boxes, so the check at the end sees only this case.
    seams::clearBoxes();
    // Blanked, so that for choices which are not drills the operator label is still the empty
    // zeichen expected.
    BtnBottomDlg->Label3->setCaption(QString());
    tippeMenue(fall.menue, fall.tasten);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu closes";
    // The count includes Form1, hence 2 when a window opened.
    EXPECT_EQ(sichtbareFenster().size(), fall.fenster ? 2 : 1)
        << sichtbareFenster().join(' ').toStdString();
    // The opened window is closed, so the next case's count starts with Form1 alone.
    if (fall.fenster) {
      EXPECT_TRUE(fall.fenster->isVisible());
      EXPECT_EQ(fall.fenster->caption(), fall.caption);
      fall.fenster->close();
    }
    // The drill opens with a task of its command: an addition or a subtraction after "+".
    const QString zeichen = BtnBottomDlg->Label3->caption();
    if (fall.zeichen == QStringLiteral("+"))
      EXPECT_TRUE(zeichen == QStringLiteral("+") || zeichen == QStringLiteral("-"))
          << zeichen.toStdString();
    else
      EXPECT_EQ(zeichen, fall.zeichen);
    EXPECT_TRUE(seams::shownMessages().empty());
  }
}

TEST_F(Lauf, HelpMenuItemsAreChosenWithTheirAccessKeys) {
  for (const auto& [taste, seite] :
       {std::pair{Qt::Key_I, "inhalt"}, std::pair{Qt::Key_B, "ueber"}}) {
    SCOPED_TRACE(seite);
    tippeMenue(Qt::Key_H, {taste});
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu closes";
    ASSERT_NE(helpWindow(), nullptr);
    EXPECT_TRUE(helpWindow()->isVisible());
    EXPECT_EQ(helpWindow()->page(), hilfeseite(QLatin1String(seite)));
    // Closed, so the next key press meets no open help window.
    helpWindow()->close();
  }
}

// ---- Desktop identity ----

// The window icon is drawn from the SVG that is installed as the program's icon, and the
// names are those of the installed desktop entry.
TEST_F(Lauf, WindowIconAndNamesComeFromTheInstalledIconAndEntry) {
  EXPECT_EQ(programmname, QStringLiteral("Numerobil"));
  EXPECT_EQ(QGuiApplication::applicationName(), programmname);
  // The desktop file name is programmkennung.
  EXPECT_EQ(QGuiApplication::desktopFileName(), programmkennung);

  // The icon is rendered from the SVG at 32 pixels; the two sample points test its colours.
  const QImage svg = svgBild(programmicon, 32);
  ASSERT_FALSE(svg.isNull());
  // A white plus-minus sign on blue.
  EXPECT_EQ(svg.pixelColor(16, 12), QColor(Qt::white));
  EXPECT_EQ(svg.pixelColor(4, 16), QColor(0, 0, 160));

  const QIcon icon = Form1->windowIcon();
  ASSERT_FALSE(icon.isNull());
  for (int groesse : {16, 32, 48, 256}) {
    SCOPED_TRACE(groesse);
    // At each size the icon's pixmap, converted to premultiplied ARGB32, must equal svgBild's
    // rendering at that size pixel for pixel.
    EXPECT_EQ(icon.pixmap(groesse).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              svgBild(programmicon, groesse));
  }
  // A resource path that does not exist yields a null image rather than a failure.
  EXPECT_TRUE(svgBild(QStringLiteral(":/gibt-es-nicht.svg"), 32).isNull());
}
