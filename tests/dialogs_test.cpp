// The program's windows behave like real dialogs: where the focus stands at every
// opening, whom they belong to, where they appear, what a filled field shows, and how the
// run ends.

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <functional>
#include <memory>
#include <vector>

#include "common/programmzustand.h"
#include "drills/Unit2.h"
#include "drills/Unit6.h"
#include "drills/Zahlenordnen.h"
#include "functions/Unit4.h"
#include "functions/Unit5.h"
#include "functions/Unit7.h"
#include "numberline/Unit9.h"
#include "percent/Unit8.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/help.h"
#include "platform/menubar.h"
#include "platform/seams.h"
#include "shell/Funktionsauswertung.h"
#include "shell/Unit1.h"
#include "shell/Unit3.h"
#include "shell/Unitaust.h"
#include "terms/Unit11.h"
#include "tests/support/testlauf.h"

namespace {

// Chooses the level in the settings dialog and confirms it.
void stelleEin(int stufeIndex) {
  waehle(Form1->Schwierigkeitsgrad1);
  BtnBottomDlg1->RadioGroup1->item(stufeIndex)->click();
  klicke(BtnBottomDlg1->OKBtn);
}

// The main window on the screen, as at the start of a run.
void zeigeHauptfenster() {
  Form1->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
}

// A left click at a point of a menu, delivered to the menu itself as a click queued
// behind another reaches it.
void klickeInMenue(QMenu* menue, QAction* eintrag) {
  const QPoint punkt = menue->actionGeometry(eintrag).center();
  for (QEvent::Type art : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent ereignis(art, punkt, menue->mapToGlobal(punkt), Qt::LeftButton,
                         art == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                         Qt::NoModifier);
    QApplication::sendEvent(menue, &ereignis);
  }
}

}  // namespace

// ---- Focus at every opening ----

TEST_F(Lauf, EveryOpeningStartsOnTheWindowsFocusControl) {
  struct Fall {
    const char* name;
    int stufe;  // the level confirmed first
    QAction* TForm1::*befehl;
    Form* fenster;
    QWidget* fokus;             // where the focus stands at every opening
    QAbstractButton* anderswo;  // a button the pupil uses before closing
    QAbstractButton* abbruch;
  };
  const std::vector<Fall> faelle = {
      {"integer drill", 0, &TForm1::AddierenundSubtrahieren1, BtnBottomDlg, BtnBottomDlg->Edit1,
       BtnBottomDlg->Button2, BtnBottomDlg->CancelBtn},
      {"fraction drill", 3, &TForm1::Multiplizieren1, BtnBottomDlg4, BtnBottomDlg4->Edit1,
       BtnBottomDlg4->Button2, BtnBottomDlg4->CancelBtn},
      // The level chosen, so that the arrow keys choose another at once.
      {"settings dialog", 0, &TForm1::Schwierigkeitsgrad1, BtnBottomDlg1,
       BtnBottomDlg1->RadioGroup1->item(0), BtnBottomDlg1->HelpBtn, BtnBottomDlg1->CancelBtn},
      {"ordering numbers", 0, &TForm1::Ordnen1, Zahlenordnen, Zahlenordnen->Edit1,
       Zahlenordnen->Button2, Zahlenordnen->CancelBtn},
      // The window opens with its task: the pupil answers on the drawing, or in the rule
      // modes in the factor field.
      {"coordinate system", 0, &TForm1::Koordinatensystem1, Funktion, Funktion->Zeiger,
       Funktion->Button1, Funktion->CancelBtn},
      {"rule mode", 0, &TForm1::ZuordnungsvorschriftvonGraphen1, Funktion, Funktion->Edit1,
       Funktion->Button1, Funktion->CancelBtn},
      // The first cell the pupil fills: q or p, or the first quotient or product.
      {"value tables", 0, &TForm1::Wertetabellen1, BtnBottomDlg2, BtnBottomDlg2->Edit11,
       BtnBottomDlg2->Button2, BtnBottomDlg2->CancelBtn},
      {"value tables tested", 0, &TForm1::Testen2, BtnBottomDlg2, BtnBottomDlg2->Edit11,
       BtnBottomDlg2->Button2, BtnBottomDlg2->CancelBtn},
      // The first answer field, so that Return no longer closes the window.
      {"rule of three", 0, &TForm1::Dreisatz1, BtnBottomDlg5, BtnBottomDlg5->Edit3,
       BtnBottomDlg5->Button1, BtnBottomDlg5->CancelBtn},
      // Enter closes an evaluation; only a deliberate "&Löschen" clears the counts.
      {"evaluation", 0, &TForm1::AuswertungRechnen1, BtnBottomDlg3, BtnBottomDlg3->CancelBtn,
       BtnBottomDlg3->Button1, BtnBottomDlg3->CancelBtn},
      {"function evaluation", 0, &TForm1::AuswertungFunktionen1, Funktionsauswertung,
       Funktionsauswertung->CancelBtn, Funktionsauswertung->Button1,
       Funktionsauswertung->CancelBtn},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    stelleEin(fall.stufe);
    for (int oeffnung = 1; oeffnung <= 3; ++oeffnung) {
      SCOPED_TRACE(oeffnung);
      waehle(Form1->*fall.befehl);
      ASSERT_TRUE(fall.fenster->isVisible());
      EXPECT_EQ(fall.fenster->focusWidget(), fall.fokus);
      EXPECT_TRUE(fall.fokus->hasFocus());
      klicke(fall.anderswo);
      fall.anderswo->setFocus();
      klicke(fall.abbruch);
      ASSERT_FALSE(fall.fenster->isVisible());
    }
  }
}

// Return in an answer field presses the window's check button, as a click on it would,
// and leaves the focus in the field and the window open.
TEST_F(Lauf, ReturnInAnAnswerFieldPressesTheCheckButton) {
  struct Fall {
    const char* name;
    int stufe;
    QAction* TForm1::*befehl;
    Form* fenster;
    std::vector<QLineEdit*> felder;
    QAbstractButton* pruefen;
  };
  const std::vector<Fall> faelle = {
      {"integer drill",
       0,
       &TForm1::AddierenundSubtrahieren1,
       BtnBottomDlg,
       {BtnBottomDlg->Edit1},
       BtnBottomDlg->Button2},
      {"fraction drill",
       3,
       &TForm1::Multiplizieren1,
       BtnBottomDlg4,
       {BtnBottomDlg4->Edit1, BtnBottomDlg4->Edit2, BtnBottomDlg4->Edit3},
       BtnBottomDlg4->Button2},
      {"terms",
       0,
       &TForm1::Termberechnung1,
       Form11,
       {Form11->Edit2, Form11->Edit3},
       Form11->Button4},
      {"number line", 0, &TForm1::Zahlenstrahl1, Form9, {Form9->Edit1}, Form9->Button2},
      {"ordering numbers",
       0,
       &TForm1::Ordnen1,
       Zahlenordnen,
       {Zahlenordnen->Edit1, Zahlenordnen->Edit3, Zahlenordnen->Edit5},
       Zahlenordnen->Button2},
      {"percent",
       0,
       &TForm1::Berechnen1,
       BtnBottomDlg6,
       {BtnBottomDlg6->Edit1, BtnBottomDlg6->Edit2, BtnBottomDlg6->Edit3},
       BtnBottomDlg6->Button2},
      {"rule of three",
       0,
       &TForm1::Dreisatz2,
       BtnBottomDlg5,
       {BtnBottomDlg5->Edit3, BtnBottomDlg5->Edit4, BtnBottomDlg5->Edit6, BtnBottomDlg5->edit7},
       BtnBottomDlg5->Button2},
      {"value tables",
       0,
       &TForm1::Wertetabellen2,
       BtnBottomDlg2,
       {BtnBottomDlg2->Edit7, BtnBottomDlg2->Edit11, BtnBottomDlg2->Edit15},
       BtnBottomDlg2->Button1},
      {"rule mode",
       0,
       &TForm1::ZuordnungsvorschriftenvonGraphen1,
       Funktion,
       {Funktion->Edit1},
       Funktion->Button2},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    stelleEin(fall.stufe);
    waehle(Form1->*fall.befehl);
    ASSERT_TRUE(fall.fenster->isVisible());
    for (QLineEdit* feld : fall.felder) {
      SCOPED_TRACE(feld->objectName().toStdString());
      int gedrueckt = 0;
      const QMetaObject::Connection zaehler =
          QObject::connect(fall.pruefen, &QAbstractButton::clicked, [&] { ++gedrueckt; });
      tippe(feld, QStringLiteral("1"));
      QTest::keyClick(feld, Qt::Key_Return);
      QObject::disconnect(zaehler);
      EXPECT_EQ(gedrueckt, 1);
      EXPECT_TRUE(fall.fenster->isVisible());
      EXPECT_TRUE(feld->hasFocus());
    }
    fall.fenster->close();
  }
}

// A pupil who presses Enter to close an evaluation closes it and keeps every count.
TEST_F(Lauf, EnterOnOpeningAnEvaluationClosesItAndKeepsTheCounts) {
  struct Fall {
    const char* name;
    QAction* TForm1::*befehl;
    Auswertungsdialog* dialog;
    Label* ersteRichtige;  // the right answers of the first area
  };
  const std::vector<Fall> faelle = {
      {"evaluation", &TForm1::AuswertungRechnen1, BtnBottomDlg3, BtnBottomDlg3->Label19},
      {"function evaluation", &TForm1::AuswertungFunktionen1, Funktionsauswertung,
       Funktionsauswertung->Label18},
  };
  zaehle(0, true);
  zaehleFunktion(gebietPunkte, true);
  const Ergebnistabelle gezaehlt = ergebnisse;
  const Funktionstabelle funktionenGezaehlt = funktionsergebnisse;
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    for (const Qt::Key taste : {Qt::Key_Return, Qt::Key_Enter}) {
      waehle(Form1->*fall.befehl);
      ASSERT_TRUE(fall.dialog->isVisible());
      EXPECT_EQ(fall.ersteRichtige->caption(), QStringLiteral("1"));
      QTest::keyClick(QApplication::focusWidget(), taste);
      EXPECT_FALSE(fall.dialog->isVisible());
      EXPECT_EQ(fall.dialog->modalResult(), mrCancel);
      EXPECT_EQ(fall.ersteRichtige->caption(), QStringLiteral("1"));
      EXPECT_EQ(ergebnisse, gezaehlt);
      EXPECT_EQ(funktionsergebnisse, funktionenGezaehlt);
    }
  }
}

TEST_F(Lauf, DrillAnswerTypedRightAfterTheSecondOpeningLandsInTheField) {
  waehle(Form1->AddierenundSubtrahieren1);
  ziehe({0, 0, 0, 35, 12});
  klicke(BtnBottomDlg->Button1);
  klicke(BtnBottomDlg->Button2);
  klicke(BtnBottomDlg->CancelBtn);

  waehle(Form1->AddierenundSubtrahieren1);
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("47"));
  EXPECT_EQ(BtnBottomDlg->Edit1->text(), QStringLiteral("47"));
}

class Fenster : public ::testing::Test {
 protected:
  void SetUp() override { seams::setTestMode(true); }
  void TearDown() override { fenster_.clear(); }
  Form* neu() {
    fenster_.push_back(std::make_unique<Form>());
    fenster_.back()->setDialogClientSize(220, 120);
    return fenster_.back().get();
  }
  std::vector<std::unique_ptr<Form>> fenster_;
};

// Also a window shown without showModal starts on its control, and a window that names
// none starts on its first control in the tab order at every opening.
TEST_F(Fenster, FocusControlHoldsTheFocusAtEveryShowing) {
  Form* benannt = neu();
  new Button(benannt, QStringLiteral("Button1"), {8, 8, 80, 25}, QStringLiteral("Eins"));
  auto* feld = new Edit(benannt, QStringLiteral("Edit1"), {8, 40, 80, 21});
  benannt->setActiveControl(feld);
  Form* ohne = neu();
  auto* erster = new Button(ohne, QStringLiteral("Button1"), {8, 8, 80, 25}, QStringLiteral("1"));
  auto* zweiter = new Button(ohne, QStringLiteral("Button2"), {8, 40, 80, 25}, QStringLiteral("2"));

  for (const auto& [form, fokus, anderer] :
       {std::tuple<Form*, QWidget*, QWidget*>{benannt, feld, benannt->findChild<Button*>()},
        {ohne, erster, zweiter}}) {
    for (int oeffnung = 1; oeffnung <= 2; ++oeffnung) {
      form->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
      EXPECT_EQ(form->focusWidget(), fokus) << oeffnung;
      anderer->setFocus();
      form->hide();
    }
  }
}

// ---- Belonging to the main window ----

TEST_F(Lauf, ModalWindowsBelongToTheMainWindowAndKeepTheirBorder) {
  zeigeHauptfenster();
  struct Fall {
    const char* name;
    QAction* TForm1::*befehl;
    Form* fenster;
    bool fest;  // dialog border; otherwise sizeable with minimise and maximise boxes
  };
  const std::vector<Fall> faelle = {
      {"settings", &TForm1::Schwierigkeitsgrad1, BtnBottomDlg1, true},
      {"evaluation", &TForm1::AuswertungRechnen1, BtnBottomDlg3, true},
      {"function evaluation", &TForm1::AuswertungFunktionen1, Funktionsauswertung, true},
      {"ordering numbers", &TForm1::Ordnen1, Zahlenordnen, true},
      {"integer drill", &TForm1::AddierenundSubtrahieren1, BtnBottomDlg, true},
      {"number line", &TForm1::Zahlenstrahl1, Form9, false},
      {"terms", &TForm1::Termberechnung1, Form11, false},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    const Qt::WindowFlags vorher = fall.fenster->windowFlags();
    waehle(Form1->*fall.befehl);
    ASSERT_TRUE(fall.fenster->isVisible());
    ASSERT_NE(fall.fenster->windowHandle(), nullptr);
    EXPECT_EQ(fall.fenster->windowHandle()->transientParent(), Form1->windowHandle());
    EXPECT_EQ(fall.fenster->windowFlags(), vorher);
    EXPECT_EQ(fall.fenster->windowType(), Qt::Dialog);
    EXPECT_EQ(fall.fenster->minimumSize() == fall.fenster->maximumSize(), fall.fest);
    EXPECT_EQ(fall.fenster->windowFlags().testFlag(Qt::WindowMinimizeButtonHint), !fall.fest);
    fall.fenster->close();
  }
}

// The window manager may activate the main window on a click while an exercise shows; the
// exercise takes the activation back, so that the keys the pupil types reach it. A window
// beside it, which it does not block, keeps its activation.
TEST_F(Lauf, AWindowBlockedByAModalWindowHandsItsActivationBack) {
  zeigeHauptfenster();
  waehle(Form1->AddierenundSubtrahieren1);
  ASSERT_TRUE(QTest::qWaitForWindowActive(BtnBottomDlg));
  Form1->activateWindow();
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), BtnBottomDlg);
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
  EXPECT_EQ(BtnBottomDlg->Edit1->text(), QStringLiteral("7"));

  klicke(BtnBottomDlg->HelpBtn);
  ASSERT_TRUE(QTest::qWaitForWindowActive(helpWindow()));
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), helpWindow());
}

TEST_F(Fenster, AWindowOpenedFromAModalWindowBelongsToIt) {
  Form* erstes = neu();
  Form* zweites = neu();
  erstes->showModal();
  zweites->showModal();
  EXPECT_EQ(zweites->windowHandle()->transientParent(), erstes->windowHandle());
}

// ---- Centring ----

TEST_F(Lauf, CentredWindowsStandInTheMiddleFromTheirFirstShowing) {
  for (const auto& [befehl, fenster] : std::vector<std::pair<QAction * TForm1::*, Form*>>{
           {&TForm1::Schwierigkeitsgrad1, BtnBottomDlg1},
           {&TForm1::AuswertungRechnen1, BtnBottomDlg3},
           {&TForm1::AuswertungFunktionen1, Funktionsauswertung},
           {&TForm1::Ordnen1, Zahlenordnen},
           {&TForm1::AddierenundSubtrahieren1, BtnBottomDlg},
           {&TForm1::Termberechnung1, Form11}}) {
    SCOPED_TRACE(fenster->objectName().toStdString());
    for (int oeffnung = 1; oeffnung <= 2; ++oeffnung) {
      waehle(Form1->*befehl);
      EXPECT_EQ(fenster->frameGeometry().topLeft(), mittigeEcke(fenster)) << oeffnung;
      EXPECT_NE(fenster->frameGeometry(), fenster->geometry()) << "the frame is counted";
      fenster->close();
    }
  }
}

// ---- Filled fields ----

TEST_F(Fenster, TextWrittenByTheProgramShowsItsBeginning) {
  Form* form = neu();
  auto* feld = new Edit(form, QStringLiteral("Edit1"), {8, 8, 60, 21});
  auto* anderes = new Edit(form, QStringLiteral("Edit2"), {8, 40, 60, 21});
  form->showModal();
  // Also in the field that holds the focus, as the task field when a new task comes.
  for (QWidget* fokus : {static_cast<QWidget*>(feld), static_cast<QWidget*>(anderes)}) {
    fokus->setFocus();
    feld->setText(QStringLiteral("12345678901234567890"));
    EXPECT_EQ(feld->cursorPosition(), 0);
  }
  // It looks as in a field wide enough for all of it.
  auto* breit = new Edit(form, QStringLiteral("Edit3"), {8, 72, 300, 21});
  breit->setText(feld->text());
  const QRect innen(0, 0, 50, 21);
  EXPECT_EQ(feld->grab().toImage().copy(innen), breit->grab().toImage().copy(innen));

  // Typed text keeps its caret where the pupil left it.
  tippe(feld, QStringLiteral("987654321987654321"));
  EXPECT_EQ(feld->cursorPosition(), 18);
}

TEST_F(Lauf, TheShownTermAndItsSolutionShowWhole) {
  waehle(Form1->Termberechnung1);
  // The window opens with a task, the focus in the answer field; another task comes.
  ziehe({82, 10, 70, 35, 62, 55});
  Form11->button3->click();
  ASSERT_FALSE(Form11->Edit1->text().isEmpty());
  klicke(Form11->Button1);
  ASSERT_FALSE(Form11->Edit2->text().isEmpty());
  // Each fits its field and shows whole, the caret after it, not over its first sign.
  for (Edit* feld : {Form11->Edit1, Form11->Edit2, Form11->Edit3}) {
    SCOPED_TRACE(feld->objectName().toStdString());
    EXPECT_TRUE(feld->showsWholeText());
    EXPECT_EQ(feld->cursorPosition(), feld->text().size());
    feld->setFocus();
    Form11->button3->setFocus();
    EXPECT_TRUE(zeigtGanzenText(feld));
  }
}

// ---- Radio group ----

TEST_F(Lauf, RadioButtonsStandInsideTheGroupsFrame) {
  RadioGroup* gruppe = BtnBottomDlg1->RadioGroup1;
  const QRect innen = gruppe->contentsRect();
  ASSERT_GT(innen.top(), QFontMetrics(gruppe->font()).height() / 2) << "the frame line's place";
  for (int i = 0; i < gruppe->count(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(innen.contains(gruppe->item(i)->geometry().topLeft()));
    EXPECT_LE(gruppe->item(i)->geometry().bottom(), innen.bottom());
  }
  EXPECT_GT(gruppe->item(0)->y(), innen.top() - 1);
  EXPECT_EQ(gruppe->item(0)->x(), 8);
}

// ---- Ending the run ----

// Keys typed ahead of "&Exit" open a drill from the main window that is going away; the
// run ends all the same, and the drill does not open.
TEST_F(Lauf, ExitEndsTheRunWhateverInputIsQueuedBehindIt) {
  zeigeHauptfenster();
  bool laeuftNoch = false;
  // Timers that have not fired when the test ends die with this context.
  QObject kontext;
  QTimer::singleShot(0, &kontext, [&] {
    waehle(Form1->Exit1);
    waehle(Form1->AddierenundSubtrahieren1);
    QTimer::singleShot(0, &kontext, [&] {
      laeuftNoch = true;
      QCoreApplication::exit(1);
    });
  });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(laeuftNoch);
  EXPECT_FALSE(Form1->isVisible());
  EXPECT_FALSE(BtnBottomDlg->isVisible());
}

TEST_F(Lauf, ClosingTheMainWindowClosesEveryWindow) {
  zeigeHauptfenster();
  waehle(Form1->Termberechnung1);
  ASSERT_TRUE(Form11->isVisible());
  Form1->close();
  EXPECT_FALSE(Form1->isVisible());
  EXPECT_FALSE(Form11->isVisible());
  EXPECT_TRUE(runEnding());
  waehle(Form1->Schwierigkeitsgrad1);
  EXPECT_FALSE(BtnBottomDlg1->isVisible());
}

// ---- A menu command runs once ----

TEST_F(Lauf, ASecondShowingWhileTheWindowIsShowingChangesNothing) {
  waehle(Form1->AddierenundSubtrahieren1);
  tippe(BtnBottomDlg->Edit1, QStringLiteral("7"));
  BtnBottomDlg->Button2->setFocus();
  BtnBottomDlg->move(BtnBottomDlg->pos() + QPoint(30, 20));
  const QRect ort = BtnBottomDlg->geometry();
  EXPECT_EQ(BtnBottomDlg->showModal(), mrNone);
  EXPECT_EQ(BtnBottomDlg->geometry(), ort);
  EXPECT_EQ(BtnBottomDlg->focusWidget(), BtnBottomDlg->Button2);
  EXPECT_EQ(BtnBottomDlg->Edit1->text(), QStringLiteral("7"));
}

// The second click of a double click on a menu item reaches the menu while the window its
// first click opened is showing; it must not run the command again.
TEST_F(Lauf, AClickOnTheMenuWhileAWindowIsShowingModallyRunsNothing) {
  zeigeHauptfenster();
  Form1->Rechnen1->popup(Form1->mapToGlobal(QPoint(10, 10)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1->Rechnen1));
  waehle(Form1->AddierenundSubtrahieren1);
  ASSERT_TRUE(BtnBottomDlg->isVisible());
  tippe(BtnBottomDlg->Edit1, QStringLiteral("7"));
  BtnBottomDlg->Label3->setCaption(QStringLiteral("x"));

  klickeInMenue(Form1->Rechnen1, Form1->AddierenundSubtrahieren1);
  EXPECT_EQ(BtnBottomDlg->Edit1->text(), QStringLiteral("7"));
  EXPECT_EQ(BtnBottomDlg->Label3->caption(), QStringLiteral("x"));
  Form1->Rechnen1->hide();
  BtnBottomDlg->close();

  // Without a modal window the menu works as before.
  Form1->Rechnen1->popup(Form1->mapToGlobal(QPoint(10, 10)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1->Rechnen1));
  klickeInMenue(Form1->Rechnen1, Form1->Multiplizieren1);
  EXPECT_TRUE(BtnBottomDlg->isVisible());
  EXPECT_EQ(BtnBottomDlg->Label3->caption(), QStringLiteral("*"));
}

// ---- The menu bar of the restored main window ----

namespace {

// The bar that shows the menu, with the menu's place in it, where it can be clicked.
QMenuBar* zeigendeLeiste(MenuBar* leiste, QAction* menue) {
  for (QMenuBar* zeile : {static_cast<QMenuBar*>(leiste), leiste->secondRow()}) {
    if (!zeile->isVisible() || !zeile->actions().contains(menue)) continue;
    const QRect ort = zeile->actionGeometry(menue);
    if (!ort.isEmpty() && zeile->rect().contains(ort)) return zeile;
  }
  return nullptr;
}

bool ueberlauf(QMenuBar* zeile) {
  auto* knopf = zeile->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
  return knopf && knopf->isVisible();
}

}  // namespace

TEST_F(Lauf, EveryMenuStaysReachableInTheRestoredMainWindow) {
  auto* leiste = qobject_cast<MenuBar*>(Form1->MainMenu1);
  ASSERT_NE(leiste, nullptr);
  const QList<QAction*> alle = leiste->menus();
  ASSERT_EQ(alle.size(), 8);
  Form1->setWindowState(Qt::WindowNoState);
  Form1->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
  ASSERT_EQ(Form1->size(), QSize(435 - Form::frameWidth, 300 - Form::frameHeight));

  EXPECT_TRUE(leiste->secondRow()->isVisible()) << "the bar wraps";
  EXPECT_FALSE(ueberlauf(leiste));
  EXPECT_FALSE(ueberlauf(leiste->secondRow()));
  for (QAction* menue : alle) {
    SCOPED_TRACE(menue->text().toStdString());
    QMenuBar* zeile = zeigendeLeiste(leiste, menue);
    ASSERT_NE(zeile, nullptr) << "shown in a row";
    // With the mouse.
    QTest::mouseClick(zeile, Qt::LeftButton, {}, zeile->actionGeometry(menue).center());
    EXPECT_EQ(QApplication::activePopupWidget(), menue->menu());
    if (QWidget* offen = QApplication::activePopupWidget()) offen->close();
  }
  // Rows keep the bar's order.
  EXPECT_EQ(leiste->actions() + leiste->secondRow()->actions(), alle);

  // With the keyboard: the access keys of the second row's menus.
  Form1->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
  for (const auto& [taste, menue] :
       {std::pair{Qt::Key_G, Form1->Geometrie1}, std::pair{Qt::Key_A, Form1->Auswertung1},
        std::pair{Qt::Key_H, Form1->Hilfe1}}) {
    QTest::keyClick(Form1, taste, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), menue);
    if (QWidget* offen = QApplication::activePopupWidget()) offen->close();
  }
  waehle(Form1->AuswertungRechnen1);
  EXPECT_TRUE(BtnBottomDlg3->isVisible());
  BtnBottomDlg3->close();

  // Wide enough, one row holds them all.
  Form1->resize(1000, 600);
  QCoreApplication::processEvents();
  EXPECT_FALSE(leiste->secondRow()->isVisible());
  EXPECT_EQ(leiste->actions(), alle);
  for (QAction* menue : alle) EXPECT_NE(zeigendeLeiste(leiste, menue), nullptr);
}
