/*
 * Builds the main window and its menu, and turns each menu command into the preparation and modal
 * display of one exercise or evaluation window. The constructor sets title, icon, font and the
 * pupil label, then maximises; erstelleMenue creates every submenu and action and connects each
 * action to its handler through connectGuarded. Most handlers share the helpers wertetabelle,
 * punktaufgabe, graphaufgabe and drillbefehl, which relabel or reset fields on a global dialog
 * object before calling showModal, so those globals must exist before any menu command runs.
 */
#include "shell/Unit1.h"

#include <QMenuBar>

#include "app/programm.h"
#include "common/programmzustand.h"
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
#include "platform/boxes.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/guard.h"
#include "platform/help.h"
#include "platform/icon.h"
#include "platform/menubar.h"
#include "shell/Funktionsauswertung.h"
#include "shell/Unit3.h"
#include "shell/Unitaust.h"
#include "terms/Unit11.h"

// Starts null and is not assigned in this file; code reading it needs it set first.
TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(programmname);
  setWindowIcon(svgIcon(programmicon));
  setFont(platformFont(QStringLiteral("System"), 13));
  erstelleMenue();
  // Label1 is placed on this plain client widget named Flaeche, not on the main window itself, so
  // it sits below the menu bar.
  setCentralWidget(new QWidget);
  centralWidget()->setObjectName(QStringLiteral("Flaeche"));
  Label1 = new Label(centralWidget(), QStringLiteral("Label1"), {16, 16, 5, 24});
  Label1->setFont(platformFont(QStringLiteral("MS Sans Serif"), 19));
  // Restoring the maximised window brings back these bounds (outer size 435 x 300).
  move(200, 99);
  // resize sets the size without the window frame, so subtracting the frame keeps the outer size
  // at 435 x 300; with a frame 10 wide the client area would be 425 wide.
  resize(435 - Form::frameWidth, 300 - Form::frameHeight);
  setWindowState(Qt::WindowMaximized);
}

void TForm1::erstelleMenue() {
  // QMainWindow takes ownership of the new bar; MainMenu1 only keeps a pointer to it, read back
  // through menuBar().
  setMenuBar(new MenuBar);
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  // The menu bar takes the font of its drop-down menus, not the window's.
  MainMenu1->setFont(defaultFont());

  // Generic so the parent can be the menu bar or another menu; the menu and its menu action get
  // the same object name, so a lookup by that name finds either.
  auto submenu = [](auto* parent, const char* name, const QString& caption) {
    QMenu* menu = parent->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    // The opened menu is named as its title, which Qt leaves to the window title.
    menu->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    return menu;
  };
  // The object name given here matches the member that keeps the action.
  auto item = [](QMenu* parent, const char* name, const QString& caption) {
    QAction* action = parent->addAction(caption);
    action->setObjectName(QLatin1String(name));
    return action;
  };

  Voreinstellungen1 = submenu(MainMenu1, "Voreinstellungen1", QStringLiteral("&Voreinstellungen"));
  Schwierigkeitsgrad1 =
      item(Voreinstellungen1, "Schwierigkeitsgrad1", QStringLiteral("&Schwierigkeitsgrad"));
  // "S" is taken by "Schwierigkeitsgrad".
  Schueler1 = item(Voreinstellungen1, "Schueler1", QStringLiteral("Sc&hüler…"));
  // The separator is itself an action, so it is kept and named like the commands.
  N1 = Voreinstellungen1->addSeparator();
  N1->setObjectName(QStringLiteral("N1"));
  Exit1 = item(Voreinstellungen1, "Exit1", QStringLiteral("&Exit"));

  Funktionen1 = submenu(MainMenu1, "Funktionen1", QStringLiteral("&Funktionen"));
  Graphen1 = item(Funktionen1, "Graphen1", QStringLiteral("&Koordinatensystem"));
  ProportionaleFunktionen1 =
      submenu(Funktionen1, "ProportionaleFunktionen1", QStringLiteral("&Proportionale Funktionen"));
  // Dreisatz2 is the proportional command and Dreisatz1 the antiproportional one; the handlers are
  // tied to these members, not to their place in the menu.
  Dreisatz2 = item(ProportionaleFunktionen1, "Dreisatz2", QStringLiteral("&Dreisatz"));
  Wertetabellen1 =
      item(ProportionaleFunktionen1, "Wertetabellen1", QStringLiteral("Wertetabellen &berechnen"));
  Testen1 = item(ProportionaleFunktionen1, "Testen1", QStringLiteral("Wertetabellen &testen"));
  Graphen2 = item(ProportionaleFunktionen1, "Graphen2", QStringLiteral("Graphen &zeichnen"));
  ZuordnungsvorschriftenvonGraphen1 =
      item(ProportionaleFunktionen1, "ZuordnungsvorschriftenvonGraphen1",
           QStringLiteral("Zuordnungs&vorschrift von Graphen"));
  AntiproportionaleFunktionen1 = submenu(Funktionen1, "AntiproportionaleFunktionen1",
                                         QStringLiteral("&Antiproportionale Funktionen"));
  Dreisatz1 = item(AntiproportionaleFunktionen1, "Dreisatz1", QStringLiteral("&Dreisatz"));
  Wertetabellen2 = item(AntiproportionaleFunktionen1, "Wertetabellen2",
                        QStringLiteral("Wertetabellen &berechnen"));
  Testen2 = item(AntiproportionaleFunktionen1, "Testen2", QStringLiteral("Wertetabellen &testen"));
  Graphen3 = item(AntiproportionaleFunktionen1, "Graphen3", QStringLiteral("Graphen &zeichnen"));
  ZuordnungsvorschriftvonGraphen1 =
      item(AntiproportionaleFunktionen1, "ZuordnungsvorschriftvonGraphen1",
           QStringLiteral("Zuordnungs&vorschrift von Graphen"));

  Prozentrechnung1 = submenu(MainMenu1, "Prozentrechnung1", QStringLiteral("&Prozentrechnung"));
  Berechnen1 = item(Prozentrechnung1, "Berechnen1", QStringLiteral("&Berechnen"));

  // The member Rechnen1 holds the menu shown as "Negative Zahlen".
  Rechnen1 = submenu(MainMenu1, "Rechnen1", QStringLiteral("&Negative Zahlen"));
  Zahlenstrahl1 = item(Rechnen1, "Zahlenstrahl1", QStringLiteral("Zahlen am &Zahlenstrahl"));
  Ordnen1 = item(Rechnen1, "Ordnen1", QStringLiteral("Zahlen &ordnen"));
  Koordinatensystem1 =
      item(Rechnen1, "Koordinatensystem1", QStringLiteral("Punkte im &Koordinatensystem"));
  AddierenamZahlenstrahl1 =
      item(Rechnen1, "AddierenamZahlenstrahl1", QStringLiteral("Addieren am Zahlen&strahl"));
  AddierenundSubtrahieren1 =
      item(Rechnen1, "AddierenundSubtrahieren1", QStringLiteral("&Addieren und Subtrahieren"));
  Multiplizieren1 = item(Rechnen1, "Multiplizieren1", QStringLiteral("&Multiplizieren"));
  Division1 = item(Rechnen1, "Division1", QStringLiteral("&Division"));

  Terme1 = submenu(MainMenu1, "Terme1", QStringLiteral("&Terme"));
  Termberechnung1 = item(Terme1, "Termberechnung1", QStringLiteral("&Termberechnung"));

  Geometrie1 = submenu(MainMenu1, "Geometrie1", QStringLiteral("&Geometrie"));
  Spiegelungen1 = item(Geometrie1, "Spiegelungen1", QStringLiteral("&Spiegelungen"));
  Drehungen1 = item(Geometrie1, "Drehungen1", QStringLiteral("&Drehungen"));
  Konstruktionen1 = submenu(Geometrie1, "Konstruktionen1", QStringLiteral("&Konstruktionen"));
  FreiesKonstruieren1 =
      item(Konstruktionen1, "FreiesKonstruieren1", QStringLiteral("&Freies Konstruieren"));
  Mittelsenkrechte1 =
      item(Konstruktionen1, "Mittelsenkrechte1", QStringLiteral("&Mittelsenkrechte"));
  Winkelhalbierende1 =
      item(Konstruktionen1, "Winkelhalbierende1", QStringLiteral("&Winkelhalbierende"));

  Auswertung1 = submenu(MainMenu1, "Auswertung1", QStringLiteral("&Auswertung"));
  AuswertungFunktionen1 =
      item(Auswertung1, "AuswertungFunktionen1", QStringLiteral("Auswertung &Funktionen"));
  AuswertungRechnen1 =
      item(Auswertung1, "AuswertungRechnen1", QStringLiteral("Auswertung &Rechnen"));
  Lernstand1 = item(Auswertung1, "Lernstand1", QStringLiteral("&Lernstand"));

  Hilfe1 = submenu(MainMenu1, "Hilfe1", QStringLiteral("&Hilfe"));
  Inhalt1 = item(Hilfe1, "Inhalt1", QStringLiteral("&Inhalt"));
  // In a window of its own F1 opens that window's page (platform/help.h).
  Inhalt1->setShortcut(QKeySequence(Qt::Key_F1));
  UeberNumerobil1 = item(Hilfe1, "UeberNumerobil1", QStringLiteral("Ü&ber Numerobil"));

  // Every command action is connected here, one handler each; only the separator N1 has none, so a
  // new menu entry needs both an item call above and a line in this list.
  connectGuarded(Schwierigkeitsgrad1, &QAction::triggered, this, &TForm1::Schwierigkeitsgrad1Click);
  connectGuarded(Schueler1, &QAction::triggered, this, &TForm1::Schueler1Click);
  connectGuarded(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
  connectGuarded(Wertetabellen1, &QAction::triggered, this, &TForm1::Wertetabellen1Click);
  connectGuarded(Testen1, &QAction::triggered, this, &TForm1::Testen1Click);
  connectGuarded(Wertetabellen2, &QAction::triggered, this, &TForm1::Wertetabellen2Click);
  connectGuarded(Testen2, &QAction::triggered, this, &TForm1::Testen2Click);
  connectGuarded(Dreisatz2, &QAction::triggered, this, &TForm1::Dreisatz2Click);
  connectGuarded(Dreisatz1, &QAction::triggered, this, &TForm1::Dreisatz1Click);
  connectGuarded(Graphen1, &QAction::triggered, this, &TForm1::Graphen1Click);
  connectGuarded(Ordnen1, &QAction::triggered, this, &TForm1::Ordnen1Click);
  connectGuarded(Koordinatensystem1, &QAction::triggered, this, &TForm1::Koordinatensystem1Click);
  connectGuarded(Graphen2, &QAction::triggered, this, &TForm1::Graphen2Click);
  connectGuarded(ZuordnungsvorschriftenvonGraphen1, &QAction::triggered, this,
                 &TForm1::ZuordnungsvorschriftenvonGraphen1Click);
  connectGuarded(ZuordnungsvorschriftvonGraphen1, &QAction::triggered, this,
                 &TForm1::ZuordnungsvorschriftvonGraphen1Click);
  connectGuarded(Graphen3, &QAction::triggered, this, &TForm1::Graphen3Click);
  connectGuarded(Berechnen1, &QAction::triggered, this, &TForm1::Berechnen1Click);
  connectGuarded(Zahlenstrahl1, &QAction::triggered, this, &TForm1::Zahlenstrahl1Click);
  connectGuarded(AddierenamZahlenstrahl1, &QAction::triggered, this,
                 &TForm1::AddierenamZahlenstrahl1Click);
  connectGuarded(AddierenundSubtrahieren1, &QAction::triggered, this,
                 &TForm1::AddierenundSubtrahieren1Click);
  connectGuarded(Multiplizieren1, &QAction::triggered, this, &TForm1::Multiplizieren1Click);
  connectGuarded(Division1, &QAction::triggered, this, &TForm1::Division1Click);
  connectGuarded(Termberechnung1, &QAction::triggered, this, &TForm1::Termberechnung1Click);
  connectGuarded(Spiegelungen1, &QAction::triggered, this, &TForm1::Spiegelungen1Click);
  connectGuarded(Drehungen1, &QAction::triggered, this, &TForm1::Drehungen1Click);
  connectGuarded(FreiesKonstruieren1, &QAction::triggered, this, &TForm1::FreiesKonstruieren1Click);
  connectGuarded(Mittelsenkrechte1, &QAction::triggered, this, &TForm1::Mittelsenkrechte1Click);
  connectGuarded(Winkelhalbierende1, &QAction::triggered, this, &TForm1::Winkelhalbierende1Click);
  connectGuarded(AuswertungFunktionen1, &QAction::triggered, this,
                 &TForm1::AuswertungFunktionen1Click);
  connectGuarded(AuswertungRechnen1, &QAction::triggered, this, &TForm1::AuswertungRechnen1Click);
  connectGuarded(Lernstand1, &QAction::triggered, this, &TForm1::Lernstand1Click);
  connectGuarded(Inhalt1, &QAction::triggered, this, &TForm1::Inhalt1Click);
  connectGuarded(UeberNumerobil1, &QAction::triggered, this, &TForm1::UeberNumerobil1Click);
}

// The settings dialog shows the selection it had when last closed.
void TForm1::Schwierigkeitsgrad1Click() {
  BtnBottomDlg1->showModal();
}

void TForm1::Schueler1Click() {
  schuelerwahlZeigen();
}

void TForm1::Exit1Click() {
  // close() sends the window a close event, as the title bar's close button would.
  close();
}

void TForm1::Wertetabellen1Click() {
  wertetabelle(true, false, QStringLiteral("Proportional: Tabelle berechnen"));
}

void TForm1::Testen1Click() {
  wertetabelle(true, true, QStringLiteral("Proportional: Tabelle testen"));
}

void TForm1::Wertetabellen2Click() {
  wertetabelle(false, false, QStringLiteral("Antiproportional: Tabelle berechnen"));
}

void TForm1::Testen2Click() {
  wertetabelle(false, true, QStringLiteral("Antiproportional: Tabelle testen"));
}

// The table of the last use stays in the dialog. The captions are short enough for the
// title bar of the narrow dialog.
void TForm1::wertetabelle(bool proportional, bool testen, const QString& caption) {
  // The four table commands differ only in these two flags: Wertetabellen1 passes (true, false),
  // Testen1 (true, true), Wertetabellen2 (false, false) and Testen2 (false, true).
  BtnBottomDlg2->reset();
  BtnBottomDlg2->setzeModus(proportional, testen);
  BtnBottomDlg2->Label4->setCaption(proportional ? QStringLiteral("q") : QStringLiteral("p"));
  BtnBottomDlg2->setCaption(caption);
  // Shown last, so the dialog opens already set to the chosen mode, label and caption.
  BtnBottomDlg2->showModal();
}

// The rule of three: "· x" after the field, or the field over a fraction bar above "x".
void TForm1::Dreisatz2Click() {
  // Both rule-of-three commands share BtnBottomDlg5 and set every position they change, so the one
  // used before leaves no trace: proportional puts edit7 at y 152 and Label8 at (320, 160) with
  // Label12 hidden; antiproportional puts edit7 at y 138 and Label8 at (280, 172) with Label12
  // shown.
  BtnBottomDlg5->clear();
  BtnBottomDlg5->Label8->setCaption(QStringLiteral("· x"));
  BtnBottomDlg5->edit7->move(BtnBottomDlg5->edit7->x(), 152);
  BtnBottomDlg5->Label8->move(320, 160);
  BtnBottomDlg5->Label12->hide();
  BtnBottomDlg5->setCaption(QStringLiteral("Proportionaler Dreisatz"));
  BtnBottomDlg5->showModal();
}

void TForm1::Dreisatz1Click() {
  // Mirrors Dreisatz2Click; a change to either layout needs the same fields set in both.
  BtnBottomDlg5->clear();
  BtnBottomDlg5->Label8->setCaption(QStringLiteral("x"));
  BtnBottomDlg5->edit7->move(BtnBottomDlg5->edit7->x(), 138);
  BtnBottomDlg5->Label8->move(280, 172);
  BtnBottomDlg5->Label12->show();
  BtnBottomDlg5->setCaption(QStringLiteral("Antiproportionaler Dreisatz"));
  BtnBottomDlg5->showModal();
}

void TForm1::Graphen1Click() {
  // Koordinatensystem1Click opens the same window through punktaufgabe; only the caption tells the
  // two apart.
  punktaufgabe(QStringLiteral("Koordinatensystem"));
}

void TForm1::Koordinatensystem1Click() {
  punktaufgabe(QStringLiteral("Vollständiges Koordinatensystem"));
}

void TForm1::Graphen2Click() {
  // Drawing a graph passes "Neue Funktion" and a prompt to mark 2 points, while reading a rule
  // from a graph passes "Neuer Graph" and an empty prompt.
  graphaufgabe(QStringLiteral("Graphen Proportionaler Funktionen"),
               QStringLiteral("Funktionsvorschrift:  x ->         * x"),
               QStringLiteral("&Neue Funktion"),
               QStringLiteral("Markiere 2 Punkte im Koordinatensystem"));
}

void TForm1::ZuordnungsvorschriftenvonGraphen1Click() {
  // An empty meldung leaves Label2 visible but blank.
  graphaufgabe(QStringLiteral("Zuordnungsvorschrift von Graphen proportionaler Funktionen"),
               QStringLiteral("Funktionsvorschrift:  x ->         * x"),
               QStringLiteral("Neuer &Graph"), QString());
}

void TForm1::ZuordnungsvorschriftvonGraphen1Click() {
  graphaufgabe(QStringLiteral("Zuordnungsvorschrift von Graphen antiproportionaler Funktionen"),
               QStringLiteral("Funktionsvorschrift:  x ->         / x"),
               QStringLiteral("Neuer &Graph"), QString());
}

// The point exercises leave the round of five, the last point and the presses as they are.
void TForm1::punktaufgabe(const QString& caption) {
  // Label2, Label3 and Edit2 are shown and Label4 and Button2 hidden, the reverse of graphaufgabe
  // except for Label2, which both show; because each helper sets all five, switching between point
  // and graph exercises leaves no control from the other kind.
  Funktion->setCaption(caption);
  Funktion->Label2->setVisible(true);
  Funktion->Label2->setCaption(QStringLiteral("Markiere 5 Punkte im Koordinatensystem"));
  Funktion->Label3->setVisible(true);
  Funktion->Edit2->setVisible(true);
  Funktion->Label4->setVisible(false);
  Funktion->Button2->setVisible(false);
  Funktion->button3->setCaption(QStringLiteral("Neuer &Punkt"));
  // In test mode showModal runs without a nested event loop (platform/seams.h), so the call
  // returns at once there.
  Funktion->showModal();
}

// The graph exercises keep the factor and the text of Edit1; a pair of presses starts anew.
void TForm1::graphaufgabe(const QString& caption, const QString& vorschrift,
                          const QString& neuKnopf, const QString& meldung) {
  Funktion->klicks = 0;
  Funktion->Label4->setCaption(vorschrift);
  Funktion->button3->setCaption(neuKnopf);
  Funktion->Label2->setVisible(true);
  Funktion->Label2->setCaption(meldung);
  Funktion->Label3->setVisible(false);
  Funktion->Edit2->setVisible(false);
  Funktion->Label4->setVisible(true);
  Funktion->Button2->setVisible(true);
  Funktion->setCaption(caption);
  Funktion->showModal();
}

void TForm1::Graphen3Click() {
  graphaufgabe(QStringLiteral("Graphen Antiproportionaler Funktionen"),
               QStringLiteral("Funktionsvorschrift:  x ->         / x"),
               QStringLiteral("&Neue Funktion"),
               QStringLiteral("Markiere 2 Punkte im Koordinatensystem"));
}

// The fields keep the last task and its answer; only the hint comes back.
void TForm1::Berechnen1Click() {
  BtnBottomDlg6->Label4->setCaption(TBtnBottomDlg6::hinweis);
  BtnBottomDlg6->showModal();
}

void TForm1::Zahlenstrahl1Click() {
  // Both number-line commands share Form9 and differ in caption, Label4 and button text; adding on
  // the number line clears Label4 instead of labelling it "Zahl".
  Form9->setCaption(QStringLiteral("Zahlenstrahl"));
  Form9->Label4->setCaption(QStringLiteral("Zahl"));
  Form9->button3->setCaption(QStringLiteral("&Neue Zahl"));
  Form9->showModal();
}

void TForm1::AddierenamZahlenstrahl1Click() {
  Form9->setCaption(QStringLiteral("Addieren und Subtrahieren am Zahlenstrahl"));
  Form9->Label4->setCaption(QString());
  Form9->button3->setCaption(QStringLiteral("&Neue Aufgabe"));
  Form9->showModal();
}

void TForm1::Ordnen1Click() {
  // Unlike the windows that keep their last task, the ordering window is emptied through leeren
  // before each opening.
  Zahlenordnen->leeren();
  Zahlenordnen->showModal();
}

void TForm1::AddierenundSubtrahieren1Click() {
  // art picks the operation: 0 for addition and subtraction, 1 for multiplication, 2 for division,
  // each with its operator sign.
  drillbefehl(0, QStringLiteral("+"), QStringLiteral("Addieren und Subtrahieren"));
}

void TForm1::Multiplizieren1Click() {
  drillbefehl(1, QStringLiteral("*"), QStringLiteral("Multiplizieren"));
}

// The drills pose divisions while `rechenart` is 2.
void TForm1::Division1Click() {
  drillbefehl(2, QStringLiteral(":"), QStringLiteral("Division"));
}

// Both drill windows are prepared; the level last confirmed in the settings dialog
// decides which one is shown.
void TForm1::drillbefehl(uint8_t art, const QString& operatorText, const QString& caption) {
  // The drills read rechenart, so it is set before either window is cleared or shown.
  rechenart = art;
  BtnBottomDlg->leeren(operatorText, caption);
  BtnBottomDlg4->leeren(operatorText, caption);
  // Example: stufe 3 or 4 opens BtnBottomDlg4, any other level such as 1 or 2 opens BtnBottomDlg;
  // both were cleared with the same operator and caption, so the two stay in step.
  if (stufe == 3 || stufe == 4)
    BtnBottomDlg4->showModal();
  else
    BtnBottomDlg->showModal();
}

// The hint lines stay unless a verdict has replaced the first one.
void TForm1::Termberechnung1Click() {
  Form11->Edit1->clear();
  Form11->Edit2->clear();
  Form11->Edit3->clear();
  Form11->aufgabe.vergessen();
  // Label4 still holding ersterHinweis means no verdict has replaced it, so both lines are kept;
  // any other text clears Label4 and Label5 together.
  if (Form11->Label4->caption() != TForm11::ersterHinweis) {
    Form11->Label4->setCaption(QString());
    Form11->Label5->setCaption(QString());
  }
  Form11->showModal();
}

void TForm1::Spiegelungen1Click() {
  // All five geometry commands open Form10 through oeffnen and differ only in the caption passed.
  Form10->oeffnen(QStringLiteral("Geometrie - Spiegelungen"));
}

void TForm1::Drehungen1Click() {
  Form10->oeffnen(QStringLiteral("Geometrie - Drehungen"));
}

void TForm1::FreiesKonstruieren1Click() {
  Form10->oeffnen(QStringLiteral("Geometrie - Konstruktionen - Freies Konstruieren"));
}

void TForm1::Mittelsenkrechte1Click() {
  Form10->oeffnen(QStringLiteral("Geometrie - Konstruktionen - Mittelsenkrechte"));
}

void TForm1::Winkelhalbierende1Click() {
  Form10->oeffnen(QStringLiteral("Geometrie - Konstruktionen - Winkelhalbierende"));
}

void TForm1::AuswertungFunktionen1Click() {
  // fill runs before each showing, so the dialog shows the counts as they are now rather than as
  // at its last opening.
  Funktionsauswertung->fill();
  Funktionsauswertung->showModal();
}

void TForm1::AuswertungRechnen1Click() {
  BtnBottomDlg3->fill();
  BtnBottomDlg3->showModal();
}

void TForm1::Lernstand1Click() {
  lernstandZeigen();
}

void TForm1::Inhalt1Click() {
  // Both help commands go through hilfeseite with a page key: "inhalt" for the contents, "ueber"
  // for the about page.
  showHelpPage(hilfeseite(QStringLiteral("inhalt")));
}

void TForm1::UeberNumerobil1Click() {
  showHelpPage(hilfeseite(QStringLiteral("ueber")));
}

void TForm1::schuelerZeigen(const QString& name) {
  // An empty name clears the label rather than showing "Schüler: " alone; a name n is shown as
  // "Schüler: " followed by n.
  Label1->setCaption(name.isEmpty() ? QString() : QStringLiteral("Schüler: ") + name);
}
