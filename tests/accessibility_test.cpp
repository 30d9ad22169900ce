/*
 * Accessibility tests for the program's windows, run as a fixture on top of the run fixture Lauf.
 * Each test's SetUp installs mitschreiben as Qt's update handler and switches the platform's
 * accessibility on. From then on, every accessibility event Qt sends lands in the shared list
 * meldungen, together with the name and role the object had at that moment. Tests drive the
 * windows through menu commands, clicks and typing, then read controls' accessible names directly
 * or filter the recorded events: NameChanged events for renamed fields, and ObjectShow events on
 * Notification-role objects for what a screen reader announces. Most tests clear meldungen right
 * before the action they check, so only that action's events are compared.
 */
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextEdit>
#include <array>
#include <ostream>
#include <utility>
#include <vector>

#include "common/programmzustand.h"
#include "common/systemformat.h"
#include "drills/Unit2.h"
#include "drills/Unit6.h"
#include "drills/Zahlenordnen.h"
#include "functions/Unit4.h"
#include "functions/Unit5.h"
#include "functions/Unit7.h"
#include "geometry/Unit10.h"
#include "hilfe/wegweiser.h"
#include "numberline/Unit9.h"
#include "percent/Unit8.h"
#include "platform/accessible.h"
#include "platform/form.h"
#include "platform/help.h"
#include "platform/keycursor.h"
#include "shell/Unit1.h"
#include "shell/Unit3.h"
#include "shell/Unitaust.h"
#include "terms/Unit11.h"
#include "tests/support/testlauf.h"

namespace {

// Asks Qt for the object's accessible interface and returns its Name text. A missing interface
// yields a visible marker rather than an empty string, so an expected empty name cannot pass by
// accident.
QString accessibleName(QObject* object) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
  return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

// Identifies a widget in failure messages by its window's object name and its own, joined by a
// dot; a window named "Form11" and a field named "Edit2" give "Form11.Edit2".
QString pfad(const QWidget* w) {
  return w->window()->objectName() + QLatin1Char('.') + w->objectName();
}

// Every window of the program: the main window, the forms and the help, whatever windows
// there are.
std::vector<QWidget*> fenster() {
  // The help window is made when it is first asked for.
  helpWindow();
  // Only forms, main windows and the help window are kept; any other top-level widget, such as an
  // open popup menu, is left out.
  std::vector<QWidget*> alle;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<Form*>(w) || qobject_cast<QMainWindow*>(w) || qobject_cast<HelpWindow*>(w))
      alle.push_back(w);
  return alle;
}

// What a screen reader was told: the events of one kind, with the name at that moment.
struct Meldung {
  // The event type as Qt reported it; ansagen picks ObjectShow, the name tests pick NameChanged.
  QAccessible::Event art;
  // The object the event was about, compared by identity with the controls the tests expect.
  QObject* objekt;
  // Copied when the event arrives, because the object's name may change again before the test
  // looks.
  QString name;
  // NoRole when the event came without an interface, so such an event never counts as an
  // announcement.
  QAccessible::Role rolle;
};
// Shared by the handler and every test. Qt calls the handler through a plain function pointer,
// which cannot capture anything, so the records must live in a global. SetUp and TearDown empty
// it.
std::vector<Meldung> meldungen;

// Appends each event in the order Qt delivers it, which lets tests compare announcements by
// position.
void mitschreiben(QAccessibleEvent* event) {
  QAccessibleInterface* iface = event->accessibleInterface();
  meldungen.push_back({event->type(), event->object(),
                       iface ? iface->text(QAccessible::Name) : QString(),
                       iface ? iface->role() : QAccessible::NoRole});
}

// The announcements since the last clear: ObjectShow events on notifications.
std::vector<Meldung> ansagen() {
  // Keeps the recorded order, so gesagt[i] can be matched against the i-th expected verdict.
  std::vector<Meldung> gefunden;
  for (const Meldung& m : meldungen)
    if (m.art == QAccessible::ObjectShow && m.rolle == QAccessible::Notification)
      gefunden.push_back(m);
  return gefunden;
}

// Qt passes events on only while assistive technology listens; a screen reader switches
// the platform's accessibility on, and so does the test.
void zugangEin(bool ein) {
  // Reached through Qt's private platform integration. The ASSERT fails when the platform offers
  // no accessibility object; being in a helper, it ends only this function, not the calling test.
  QPlatformAccessibility* zugang = QGuiApplicationPrivate::platformIntegration()->accessibility();
  ASSERT_NE(zugang, nullptr);
  zugang->setActive(ein);
  // Confirms that Qt itself now treats assistive technology as present or absent, which decides
  // whether events are delivered at all.
  ASSERT_EQ(QAccessible::isActive(), ein);
}

// A fresh run whose accessibility events are recorded.
class Zugang : public Lauf {
 protected:
  // The base run is set up first, stale records are dropped, and the handler is installed before
  // accessibility is switched on, so no event after activation goes unrecorded.
  void SetUp() override {
    Lauf::SetUp();
    meldungen.clear();
    QAccessible::installUpdateHandler(mitschreiben);
    zugangEin(true);
  }
  // Undoes SetUp in reverse order: events stop before the handler goes, and the records are
  // emptied before the base fixture tears down.
  void TearDown() override {
    zugangEin(false);
    QAccessible::installUpdateHandler(nullptr);
    meldungen.clear();
    Lauf::TearDown();
  }
};

// Each line edit, button, text edit, mouse control and keyboard cursor in each window must have a
// non-empty name, and the name must keep no '&', the access-key marker of a caption.
TEST_F(Zugang, JedesBedienelementJedesFenstersHatEinenNamenOhneZugriffstaste) {
  const std::vector<QWidget*> alle = fenster();
  // At least seven windows are expected, so a fenster() that finds too few fails here and not
  // silently.
  ASSERT_GE(alle.size(), 7u);
  int geprueft = 0;
  for (QWidget* f : alle) {
    for (QWidget* w : f->findChildren<QWidget*>()) {
      const bool bedient = qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) ||
                           qobject_cast<MouseControl*>(w) || qobject_cast<QTextEdit*>(w) ||
                           qobject_cast<KeyboardCursor*>(w);
      // Qt's own hidden helpers (the menu bar's overflow button) are not the program's.
      const bool qtHelfer = w->objectName().startsWith(QLatin1String("qt_"));
      if (!bedient || qtHelfer) continue;
      ++geprueft;
      const QString name = accessibleName(w);
      EXPECT_FALSE(name.isEmpty()) << pfad(w).toStdString() << " has no accessible name";
      EXPECT_FALSE(name.contains(QLatin1Char('&')))
          << pfad(w).toStdString() << ": " << name.toStdString();
    }
  }
  // A lower bound on the controls checked keeps the test from passing because the type filter
  // matched nothing.
  EXPECT_GE(geprueft, 30);
}

// Walks the accessible children of each QMenu below the menu bar, skipping separators. Each entry
// must be named without the '&' of its caption.
TEST_F(Zugang, MenuepunkteHeissenWieIhreBeschriftung) {
  int geprueft = 0;
  for (QMenu* menu : Form1->MainMenu1->findChildren<QMenu*>()) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(menu);
    ASSERT_NE(iface, nullptr);
    for (int i = 0; i < iface->childCount(); ++i) {
      QAccessibleInterface* eintrag = iface->child(i);
      if (eintrag->role() == QAccessible::Separator) continue;
      ++geprueft;
      const QString name = eintrag->text(QAccessible::Name);
      EXPECT_FALSE(name.isEmpty()) << menu->objectName().toStdString() << " item " << i;
      EXPECT_FALSE(name.contains(QLatin1Char('&'))) << name.toStdString();
    }
  }
  EXPECT_GE(geprueft, 30);
  // The bar itself carries no name; its entries are read one by one.
  EXPECT_EQ(accessibleName(Form1->MainMenu1), QString());  // the bar itself needs none
  QAccessibleInterface* leiste = QAccessible::queryAccessibleInterface(Form1->MainMenu1);
  ASSERT_GT(leiste->childCount(), 0);
  // The first bar entry is read by the title of its menu.
  EXPECT_EQ(leiste->child(0)->text(QAccessible::Name), QStringLiteral("Voreinstellungen"));
  // An opened menu is named as its title.
  EXPECT_EQ(accessibleName(Form1->Funktionen1), QStringLiteral("Funktionen"));
  EXPECT_EQ(accessibleName(Form1->Konstruktionen1), QStringLiteral("Konstruktionen"));
}

// While a screen reader listens, keys reach the program late, after the shortcut they belong
// to: the Alt of the Alt+letter that opened a menu must not close it. Without a screen
// reader Alt closes a menu as usual.
TEST_F(Zugang, EinMenueSchliesstBeiAltNurOhneBildschirmleser) {
  // The window must be shown and active so that Alt+letter reaches the menu bar's shortcuts.
  Form1->show();
  Form1->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
  // The same presses are run with and without a screen reader listening; only the Alt that follows
  // may behave differently.
  for (const bool leser : {true, false}) {
    SCOPED_TRACE(leser ? "mit Bildschirmleser" : "ohne Bildschirmleser");
    zugangEin(leser);
    for (const auto& [taste, menue] : {std::pair{Qt::Key_P, Form1->Prozentrechnung1},
                                       std::pair{Qt::Key_F, Form1->Funktionen1}}) {
      QTest::keyClick(Form1, taste, Qt::AltModifier);
      // Alt+P and Alt+F must have opened exactly these menus as the active popup before Alt is
      // pressed inside them.
      ASSERT_EQ(QApplication::activePopupWidget(), menue);
      QTest::keyClick(menue, Qt::Key_Alt);
      EXPECT_EQ(menue->isVisible(), leser);
      // Closed so that the next key starts with no popup open.
      menue->close();
    }
  }
}

// A table of controls and the names their captions should give them. pfad in each failure message
// shows which control differed.
TEST_F(Zugang, FelderKnoepfeUndBilderTragenDieNamenIhrerBeschriftung) {
  struct Fall {
    QWidget* steuerelement;
    QString name;
  };
  const std::vector<Fall> faelle = {
      {Form11->Edit1, QStringLiteral("Term")},
      {Form11->Edit2, QStringLiteral("Zwischenrechnung")},
      {Form11->Edit3, QStringLiteral("Endergebnis")},
      {Form11->button3, QStringLiteral("Neue Aufgabe")},
      {Form11->Button1, QStringLiteral("Richtige Lösung")},
      {Form11->CancelBtn, QStringLiteral("Abbruch")},
      {Form9->Image1, QStringLiteral("Zahlenstrahl von minus 10 bis 10")},
      {Form9->Button2, QStringLiteral("Prüfen")},
      {BtnBottomDlg->Button2, QStringLiteral("Kontrolle")},
      {BtnBottomDlg->HelpBtn, QStringLiteral("Hilfe")},
      {BtnBottomDlg1->OKBtn, QStringLiteral("OK")},
      {BtnBottomDlg1->RadioGroup1->item(3), QStringLiteral("Brüche (bis ein Zehntel)")},
      {BtnBottomDlg1->RadioGroup1->item(1), QStringLiteral("Dezimalzahlen (1 Nachkommastelle)")},
      {BtnBottomDlg6->Edit1, QStringLiteral("Prozentsatz")},
      {BtnBottomDlg6->Edit2, QStringLiteral("Grundwert")},
      {BtnBottomDlg6->Edit3, QStringLiteral("Prozentwert")},
      {BtnBottomDlg6->Button2, QStringLiteral("Prüfen")},
      {BtnBottomDlg5->Edit1, QStringLiteral("Gegeben, x-Wert")},
      {BtnBottomDlg5->Edit2, QStringLiteral("Gegeben, y-Wert")},
      {BtnBottomDlg5->Edit3, QStringLiteral("Zwischenschritt, x-Wert")},
      {BtnBottomDlg5->Edit4, QStringLiteral("Zwischenschritt, y-Wert")},
      {BtnBottomDlg5->Edit5, QStringLiteral("Gesucht, x-Wert")},
      {BtnBottomDlg5->Edit6, QStringLiteral("Gesuchte Größe")},
      {BtnBottomDlg5->edit7, QStringLiteral("Zuordnungsvorschrift")},
      {BtnBottomDlg5->Button1, QStringLiteral("Neu")},
      {BtnBottomDlg2->Button1, QStringLiteral("Prüfen")},
      {BtnBottomDlg2->CancelBtn, QStringLiteral("Esc")},
      {Funktion->Edit1, QStringLiteral("Punktkoordinaten, x")},
      {Funktion->Edit2, QStringLiteral("Punktkoordinaten, y")},
      {Funktion->Button1, QStringLiteral("Neues Koordinatensystem")},
      {Funktion->Button4, QStringLiteral("Graph beschreiben")},
      {Funktion->Zeiger, QStringLiteral("Koordinatensystem")},
      {Form9->Zeiger, QStringLiteral("Zahlenstrahl")},
      {Form10->Image1, QStringLiteral("Zeichnung")},
      {Form10->Image2, QStringLiteral("Geodreieck")},
      {Form10->Image3, QStringLiteral("Zirkel")},
      {Form10->Shape1, QStringLiteral("Zirkel, Bleistiftgriff")},
      {Form10->Shape2, QStringLiteral("Zirkel, Gelenkgriff")},
      {Form10->shape3, QStringLiteral("Geodreieck, Drehgriff")},
      {Form10->Edit1, QStringLiteral("Geodreieck, Winkel in Grad")},
      {Form10->UpDown1, QStringLiteral("Geodreieck, Winkel")},
      {Form10->UpDown1->upButton(), QStringLiteral("Nach oben")},
      {Form10->Edit2, QStringLiteral("Drehgriff, waagerechter Abstand zur Mitte in Pixeln")},
      {Form10->Edit3, QStringLiteral("Drehgriff, senkrechter Abstand zur Mitte in Pixeln")},
      {Form10->Edit4, QStringLiteral("Drehgriff, Winkel in Grad mit zwei Nachkommastellen")},
      {Form10->Button1, QStringLiteral("Geodreieck")},
      {Form10->Button5, QStringLiteral("Zirkel")},
      {Form10->Button8, QStringLiteral("Bildschirm löschen")},
      {Zahlenordnen->Edit2, QStringLiteral("2. Zahl")},
      {Zahlenordnen->Edit3, QStringLiteral("3. Zahl")},
      {Zahlenordnen->Edit4, QStringLiteral("4. Zahl")},
      {Zahlenordnen->Edit5, QStringLiteral("5. Zahl, die größte")},
      {Zahlenordnen->Button2, QStringLiteral("Kontrolle")},
      {Form10->Button9, QStringLiteral("Rückgängig")},
  };
  // Each case is checked even after an earlier one fails, because EXPECT, unlike ASSERT, does not
  // end the test.
  for (const Fall& fall : faelle)
    EXPECT_EQ(accessibleName(fall.steuerelement), fall.name)
        << pfad(fall.steuerelement).toStdString();
  // Names are what assistive technology reads; the roles tell it what the controls are.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Form11->Edit2)->role(),
            QAccessible::EditableText);
  // A caption label is read as static text, not as a field.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Form11->Label2)->role(), QAccessible::StaticText);
}

// A fixed part beginning with a comma follows the part before it without a blank; with
// nothing before it the comma goes.
TEST_F(Zugang, EinKommaTeilHaengtSichOhneLeerzeichenAn) {
  // nameAfter builds a field's name from a label's caption followed by fixed parts, with a
  // fallback for when they give nothing.
  struct Fall {
    QString titel;
    QString name;
  };
  // The cases expect the caption trimmed and a trailing colon dropped, so "Zeile:" gives "Zeile,
  // Spalte 2 rechts". A blank caption leaves only the fixed parts, without the leading comma.
  const std::vector<Fall> faelle = {
      {QStringLiteral("Zeile:"), QStringLiteral("Zeile, Spalte 2 rechts")},
      {QStringLiteral("  a , b "), QStringLiteral("a, b, Spalte 2 rechts")},
      {QString(), QStringLiteral("Spalte 2 rechts")},
      {QStringLiteral("   "), QStringLiteral("Spalte 2 rechts")},
  };
  Form fenster;
  // Label and Edit are children of the local form, so both are destroyed with it at the end of the
  // test.
  auto* titel = new Label(&fenster, QStringLiteral("Titel"), {0, 0, 50, 16});
  auto* feld = new Edit(&fenster, QStringLiteral("Feld"), {0, 20, 50, 24});
  nameAfter(feld, {titel, ", Spalte 2", "rechts"}, QStringLiteral("Zelle"));
  for (const Fall& fall : faelle) {
    titel->setCaption(fall.titel);
    EXPECT_EQ(accessibleName(feld), fall.name) << fall.titel.toStdString();
  }
  // At this point the label still holds "   " from the last case, and the only fixed part is
  // empty. With nothing to say, the third argument "Zelle" becomes the name.
  auto* leer = new Edit(&fenster, QStringLiteral("Leer"), {0, 50, 50, 24});
  nameAfter(leer, {titel, ""}, QStringLiteral("Zelle"));
  EXPECT_EQ(accessibleName(leer), QStringLiteral("Zelle"));
}

// The number line window's field is named by the exercise chosen: "Zahl" for placing a number,
// "Aufgabe" for adding on the number line.
TEST_F(Zugang, DasFeldDesZahlenstrahlsFolgtSeinerBeschriftung) {
  waehle(Form1->Zahlenstrahl1);
  EXPECT_EQ(accessibleName(Form9->Edit1), QStringLiteral("Zahl"));
  // Closing the window and clearing the records first means that only events from choosing the
  // second exercise are searched for the rename.
  Form9->close();
  meldungen.clear();
  waehle(Form1->AddierenamZahlenstrahl1);
  EXPECT_EQ(accessibleName(Form9->Edit1), QStringLiteral("Aufgabe"));
  // The new name is told to assistive technology.
  bool gemeldet = false;
  for (const Meldung& m : meldungen)
    gemeldet |= m.art == QAccessible::NameChanged && m.objekt == Form9->Edit1 &&
                m.name == QStringLiteral("Aufgabe");
  EXPECT_TRUE(gemeldet);
}

// Each case is a pointer to a TForm1 action member; Form1->*fall.befehl picks the action to
// trigger. The first field's name must follow the exercise, while the second keeps its name.
TEST_F(Zugang, DieFelderDesKoordinatensystemsFolgenDerUebung) {
  struct Fall {
    QAction* TForm1::*befehl;
    QString x;
  };
  const QString punkt = QStringLiteral("Punktkoordinaten, x");
  const QString faktor = QStringLiteral("Funktionsvorschrift, Faktor");
  // The list alternates between point and factor exercises, so most steps rename the field;
  // Koordinatensystem1 appears twice, and both times it follows a factor exercise.
  const std::vector<Fall> faelle = {
      {&TForm1::Graphen2, faktor},
      {&TForm1::Graphen1, punkt},
      {&TForm1::ZuordnungsvorschriftenvonGraphen1, faktor},
      {&TForm1::Koordinatensystem1, punkt},
      {&TForm1::ZuordnungsvorschriftvonGraphen1, faktor},
      {&TForm1::Koordinatensystem1, punkt},
      {&TForm1::Graphen3, faktor},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.x.toStdString());
    meldungen.clear();
    const QString vorher = accessibleName(Funktion->Edit1);
    waehle(Form1->*fall.befehl);
    EXPECT_EQ(accessibleName(Funktion->Edit1), fall.x);
    EXPECT_EQ(accessibleName(Funktion->Edit2), QStringLiteral("Punktkoordinaten, y"));
    // A new name is told to assistive technology.
    bool gemeldet = false;
    for (const Meldung& m : meldungen)
      gemeldet |=
          m.art == QAccessible::NameChanged && m.objekt == Funktion->Edit1 && m.name == fall.x;
    // A NameChanged event is required exactly when the name differs from before; an unchanged name
    // must not be reported again.
    EXPECT_EQ(gemeldet, vorher != fall.x);
    Funktion->close();
  }
}

// The 3×5 grid of table cells is named by row and column. The third row is called "p" or "q"
// depending on the exercise.
TEST_F(Zugang, DieZellenDerWertetabelleHeissenNachZeileUndSpalte) {
  struct Fall {
    QAction* TForm1::*befehl;
    QString dritteZeile;
  };
  const std::vector<Fall> faelle = {
      {&TForm1::Wertetabellen2, QStringLiteral("p")},
      {&TForm1::Testen1, QStringLiteral("q")},
      {&TForm1::Testen2, QStringLiteral("p")},
  };
  // Rows of zellen are the table's rows, columns its columns: zellen[2][0] is Edit11, which is
  // expected to be named "p, Spalte 1" after Wertetabellen2.
  TBtnBottomDlg2* d = BtnBottomDlg2;
  const std::array<std::array<Edit*, 5>, 3> zellen = {{
      {d->Edit1, d->Edit2, d->Edit3, d->Edit4, d->Edit5},
      {d->Edit6, d->Edit7, d->Edit8, d->Edit9, d->Edit10},
      {d->Edit11, d->Edit12, d->Edit13, d->Edit14, d->Edit15},
  }};
  auto pruefe = [&](const QString& dritteZeile) {
    const std::array<QString, 3> zeilen = {QStringLiteral("x"), QStringLiteral("y"), dritteZeile};
    for (size_t z = 0; z < zellen.size(); ++z)
      for (size_t s = 0; s < zellen[z].size(); ++s)
        EXPECT_EQ(accessibleName(zellen[z][s]),
                  zeilen[z] + QStringLiteral(", Spalte ") + QString::number(s + 1))
            << pfad(zellen[z][s]).toStdString();
  };
  // The cells must already be named when the dialog is created, before any exercise is chosen,
  // with "q" as the third row.
  pruefe(QStringLiteral("q"));  // as created
  for (const Fall& fall : faelle) {
    waehle(Form1->*fall.befehl);
    pruefe(fall.dritteZeile);
    // Closed after each check so the next command opens the dialog afresh.
    d->close();
  }
}

// The answer fields are named by the task in front of them, spoken as mathematics.
TEST_F(Zugang, DieAntwortfelderDerDrillsHeissenWieDieAufgabe) {
  ziehe({0, 0, 0, 5, 7});  // the task the window opens with
  waehle(Form1->AddierenundSubtrahieren1);
  // The answer field is named after the task it answers, followed by "gleich".
  EXPECT_EQ(accessibleName(BtnBottomDlg->Edit1), QStringLiteral("5 plus 7 gleich"));
  ziehe({1, 0, 0, 12, 3});
  // A new task renames the field; a negative first number is read as "minus".
  klicke(BtnBottomDlg->Button1);
  EXPECT_EQ(accessibleName(BtnBottomDlg->Edit1), QStringLiteral("minus 12 plus 3 gleich"));

  BtnBottomDlg->close();
  // Choosing item 3 in the settings dialog and confirming switches the addition drill to
  // fractions, which opens BtnBottomDlg4 instead of BtnBottomDlg.
  BtnBottomDlg1->RadioGroup1->setItemIndex(3);
  BtnBottomDlg1->OKBtnClick();
  waehle(Form1->AddierenundSubtrahieren1);
  ziehe({1, 0, 1, 0, 0, 4, 6, 1, 2});  // -1 2/5 + 3/7
  klicke(BtnBottomDlg4->Button1);
  const QString aufgabe = QStringLiteral("minus eins und zwei Fünftel plus drei Siebtel gleich");
  // Each of the three fraction fields adds the part it asks for to the spoken task.
  EXPECT_EQ(accessibleName(BtnBottomDlg4->Edit1), aufgabe + QStringLiteral(" ganze Zahl"));
  EXPECT_EQ(accessibleName(BtnBottomDlg4->Edit2), aufgabe + QStringLiteral(" Zähler"));
  EXPECT_EQ(accessibleName(BtnBottomDlg4->Edit3), aufgabe + QStringLiteral(" Nenner"));
}

// The first field carries the numbers to order, so that they are heard on entering it.
TEST_F(Zugang, DasErsteFeldBeimOrdnenNenntDieZahlen) {
  // Emptied, the field names the instruction alone.
  Zahlenordnen->leeren();
  // With no numbers shown, the name is the instruction followed by the first field's own part.
  EXPECT_EQ(accessibleName(Zahlenordnen->Edit1),
            QStringLiteral("Ordne die Zahlen der Größe nach, 1. Zahl, die kleinste"));
  ziehe({0, 2, 12, 1, 21, 1, 0, 1, 0, 3, 1, 0});
  waehle(Form1->Ordnen1);
  // The numbers of the task sit between the instruction and the field's part, read as words where
  // they are negative.
  EXPECT_EQ(accessibleName(Zahlenordnen->Edit1),
            QStringLiteral(
                "Ordne die Zahlen der Größe nach, minus 12, 0, 3, minus 21, minus 3, 1. Zahl, die "
                "kleinste"));
  // Only the first field carries the numbers; the others keep their short names.
  EXPECT_EQ(accessibleName(Zahlenordnen->Edit2), QStringLiteral("2. Zahl"));
}

// Every new task is announced once, right after it appears, in words, without moving the
// focus; the window shows it as before.
TEST_F(Zugang, NeueAufgabenWerdenEinmalInWortenAngesagt) {
  // Function pointers from captureless lambdas. The lambdas read the global form pointers when
  // they are called, after oeffnen has run, not when the table is built.
  struct Fall {
    const char* name;
    void (*oeffnen)();
    QAbstractButton* (*neu)();
    std::vector<int> zuege;
    QString gesagt;
    QString (*gezeigt)();  // the task as the window shows it
    QString aufgabe;
  };
  // Each case gives the draws, the expected announcement and, separately, how the window shows the
  // same task, so speech and display are checked against each other.
  const std::vector<Fall> faelle = {
      {"Ganzzahldrill",
       [] { waehle(Form1->AddierenundSubtrahieren1); },
       []() -> QAbstractButton* { return BtnBottomDlg->Button1; },
       {0, 1, 1, 96, 90},
       QStringLiteral("96 minus minus 90 gleich"),
       [] {
         return BtnBottomDlg->Label2->caption() + BtnBottomDlg->Label3->caption() +
                BtnBottomDlg->Label4->caption() + BtnBottomDlg->Label5->caption();
       },
       QStringLiteral("  96--  90")},
      {"Bruchdrill",
       [] {
         BtnBottomDlg1->RadioGroup1->setItemIndex(3);
         BtnBottomDlg1->OKBtnClick();
         waehle(Form1->AddierenundSubtrahieren1);
       },
       []() -> QAbstractButton* { return BtnBottomDlg4->Button1; },
       {1, 0, 1, 0, 0, 4, 6, 1, 2},
       QStringLiteral("minus eins und zwei Fünftel plus drei Siebtel gleich"),
       [] {
         return BtnBottomDlg4->Label1->caption() + BtnBottomDlg4->Label2->caption() +
                BtnBottomDlg4->Label15->caption() + BtnBottomDlg4->Label3->caption();
       },
       QStringLiteral("-125+")},
      {"Terme",
       [] {
         // The decimal comma is set first so that the term's display matches "1,6·a·…", while the
         // spoken form says "Komma".
         setDezimaltrenner(QLatin1Char(','));
         waehle(Form1->Termberechnung1);
       },
       []() -> QAbstractButton* { return Form11->button3; },
       {70, 10, 66, 68, 62, 55},
       QStringLiteral(
           "Term 1 Komma 6 mal a mal Klammer auf 1 Komma 8 mal b plus 2 Klammer zu plus Klammer "
           "auf minus 4 plus 0 Komma 5 mal a Klammer zu mal 1 Komma 2 mal b"),
       [] { return Form11->Edit1->text(); },
       QStringLiteral("1,6·a·(1,8·b+2)+((-4)+0,5·a)·1,2·b")},
      {"Zahl am Zahlenstrahl",
       [] { waehle(Form1->Zahlenstrahl1); },
       []() -> QAbstractButton* { return Form9->button3; },
       {7, 0},
       QStringLiteral("Zahl minus 3"),
       [] { return Form9->Edit1->text(); },
       QStringLiteral("-3.00")},
      {"Addieren am Zahlenstrahl",
       [] { waehle(Form1->AddierenamZahlenstrahl1); },
       []() -> QAbstractButton* { return Form9->button3; },
       {13, 8, 0},
       QStringLiteral("3 plus minus 2"),
       [] { return Form9->Edit1->text(); },
       QStringLiteral("3.00+(-2.00)")},
      {"Zahlen ordnen",
       [] { waehle(Form1->Ordnen1); },
       []() -> QAbstractButton* { return Zahlenordnen->Button1; },
       {0, 2, 12, 1, 21, 1, 0, 1, 0, 3, 1, 0},
       QStringLiteral("Ordne die Zahlen der Größe nach, minus 12, 0, 3, minus 21, minus 3"),
       [] {
         QString zahlen;
         for (Label* zahl : {Zahlenordnen->Label1, Zahlenordnen->Label2, Zahlenordnen->Label3,
                             Zahlenordnen->Label4, Zahlenordnen->Label5})
           zahlen += zahl->caption() + QLatin1Char(' ');
         return zahlen;
       },
       QStringLiteral("-12 0 3 -21 -3 ")},
      {"Punkt im Koordinatensystem",
       [] { waehle(Form1->Koordinatensystem1); },
       []() -> QAbstractButton* { return Funktion->button3; },
       {8, 2},
       QStringLiteral("Punkt, x 3, y minus 3"),
       [] { return Funktion->Edit1->text() + QLatin1Char('|') + Funktion->Edit2->text(); },
       QStringLiteral("3|-3")},
      {"Graphen zeichnen",
       [] { waehle(Form1->Graphen2); },
       []() -> QAbstractButton* { return Funktion->button3; },
       {2},
       QStringLiteral("Funktionsvorschrift, x zugeordnet 3 mal x"),
       [] { return Funktion->Label4->caption() + QLatin1Char('|') + Funktion->Edit1->text(); },
       QStringLiteral("Funktionsvorschrift:  x ->         * x|3")},
      {"Zuordnungsvorschrift",
       [] { waehle(Form1->ZuordnungsvorschriftenvonGraphen1); },
       []() -> QAbstractButton* { return Funktion->button3; },
       {2},
       QStringLiteral("Gib die Zuordnungsvorschrift an, die zu dem Graphen gehört"),
       [] { return Funktion->Label2->caption(); },
       QStringLiteral("Gib die Zuordnungsvorschrift an, die zu dem Graphen gehört")},
      {"Wertetabelle berechnen",
       [] { waehle(Form1->Wertetabellen1); },
       []() -> QAbstractButton* { return BtnBottomDlg2->Button2; },
       {6, 1, 2, 3, 4, 5, 6},
       QStringLiteral("x 3, 14, 25, 36, 47, y in Spalte 2, 98"),
       [] {
         QString zellen;
         for (Edit* zelle : {BtnBottomDlg2->Edit1, BtnBottomDlg2->Edit6, BtnBottomDlg2->Edit2,
                             BtnBottomDlg2->Edit7})
           zellen += zelle->text() + QLatin1Char('|');
         return zellen;
       },
       QStringLiteral("3||14|98|")},
      {"Wertetabelle testen",
       [] { waehle(Form1->Testen1); },
       []() -> QAbstractButton* { return BtnBottomDlg2->Button2; },
       {6, 1, 2, 3, 4, 5, 6, 0, 0},  // y in column 1 twice too big
       QStringLiteral("x 3, 14, 25, 36, 47, y 42, 98, 175, 252, 329"),
       [] {
         QString zellen;
         for (Edit* zelle : {BtnBottomDlg2->Edit1, BtnBottomDlg2->Edit6, BtnBottomDlg2->Edit2,
                             BtnBottomDlg2->Edit7})
           zellen += zelle->text() + QLatin1Char('|');
         return zellen;
       },
       QStringLiteral("3|42|14|98|")},
      {"Dreisatz",
       [] { waehle(Form1->Dreisatz2); },
       []() -> QAbstractButton* { return BtnBottomDlg5->Button1; },
       {5, 2, 9},
       QStringLiteral("Gegeben, 6 entspricht 18, gesucht, 10 entspricht wie viel"),
       [] {
         return BtnBottomDlg5->Edit1->text() + QLatin1Char('|') + BtnBottomDlg5->Edit2->text() +
                QLatin1Char('|') + BtnBottomDlg5->Edit5->text();
       },
       QStringLiteral("6|18|10")},
      {"Prozentrechnung",
       [] { waehle(Form1->Berechnen1); },
       []() -> QAbstractButton* { return BtnBottomDlg6->Button1; },
       {0, 24, 39, 9},
       QStringLiteral("Prozentsatz 25, Grundwert 40, gesucht, Prozentwert"),
       [] {
         return BtnBottomDlg6->Edit1->text() + QLatin1Char('|') + BtnBottomDlg6->Edit2->text() +
                QLatin1Char('|') + BtnBottomDlg6->Edit3->text();
       },
       QStringLiteral("25|40|")},
  };
  // Cases run in order on the one program run; each ends by closing its window.
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    fall.oeffnen();
    QAbstractButton* knopf = fall.neu();
    // The same draws twice give the same task, and both must be announced: an unchanged text must
    // still be said.
    for (int mal = 0; mal < 2; ++mal) {  // the same task again is told again
      // From the button: the new task moves the focus to the answer, and leaving a cell
      // may judge it first.
      knopf->setFocus();
      meldungen.clear();
      // The draws go in after the records are cleared, just before the click, so the second round
      // gets the same task as the first.
      ziehe(fall.zuege);
      klicke(knopf);
      EXPECT_EQ(fall.gezeigt(), fall.aufgabe);
      const std::vector<Meldung> gesagt = ansagen();
      // Exactly one announcement: neither the task labels nor an emptied verdict may add any.
      ASSERT_EQ(gesagt.size(), 1u);
      EXPECT_EQ(gesagt[0].name, fall.gesagt);
      // Said by the window, by nothing the pupil sees or reaches.
      auto* sprecher = qobject_cast<QWidget*>(gesagt[0].objekt);
      ASSERT_NE(sprecher, nullptr);
      EXPECT_EQ(sprecher->window(), knopf->window());
      EXPECT_TRUE(sprecher->size().isEmpty());
      EXPECT_FALSE(sprecher->isVisible());  // nor announced again when the window opens
      EXPECT_EQ(sprecher->focusPolicy(), Qt::NoFocus);
      EXPECT_NE(QApplication::focusWidget(), sprecher);
    }
    knopf->window()->close();
  }
}

// Every geometry task is posed in words, a rotation with its angle and direction.
TEST_F(Zugang, DieGeometrieaufgabenWerdenAngesagt) {
  // A rotation task must say its angle and direction; the angle is read back from the form.
  waehle(Form1->Drehungen1);
  meldungen.clear();
  klicke(Form10->button3);
  std::vector<Meldung> gesagt = ansagen();
  ASSERT_EQ(gesagt.size(), 1u);
  // The angle must be at least 10 degrees.
  EXPECT_GE(Form10->drehwinkel, 10);
  EXPECT_EQ(gesagt[0].name,
            QStringLiteral("Drehe um %1° gegen den Uhrzeigersinn").arg(Form10->drehwinkel));
  Form10->close();

  // The records are cleared again, so the reflection task's announcement is counted on its own.
  waehle(Form1->Spiegelungen1);
  meldungen.clear();
  klicke(Form10->button3);
  gesagt = ansagen();
  ASSERT_EQ(gesagt.size(), 1u);
  EXPECT_EQ(gesagt[0].name, QStringLiteral("Spiegle das Dreieck an der Geraden"));
}

// Each check must announce its verdict labels, in order and in their spoken form, while the focus
// stays on the control the pupil used.
TEST_F(Zugang, UrteileWerdenAngesagtOhneDenFokusZuBewegen) {
  // A verdict label with its caption and, where that holds maths, what is said.
  struct Urteil {
    // The label that shows the verdict.
    Label* label;
    // The caption the label must show.
    QString text;
    // Left empty when the caption is also what is said.
    QString gesprochen = {};
  };
  struct Fall {
    const char* name;
    void (*oeffnen)();
    // The control that holds the focus; the check is a click on it unless pruefen says
    // how else the pupil gets a verdict.
    QAbstractButton* (*pruefknopf)();
    std::vector<Urteil> urteile;
    void (*pruefen)() = nullptr;
  };
  // Each oeffnen prepares a task and an answer. The verdict in each case follows from the numbers
  // it draws and the text it types.
  const std::vector<Fall> faelle = {
      {"Ganzzahldrill",
       [] {
         ziehe({0, 0, 0, 0, 0});  // 0 + 0, which the empty field answers
         waehle(Form1->AddierenundSubtrahieren1);
       },
       []() -> QAbstractButton* { return BtnBottomDlg->Button2; },
       {{BtnBottomDlg->Label11, QStringLiteral("Das Ergebnis ist richtig")}}},
      {"Bruchdrill",
       [] {
         BtnBottomDlg1->RadioGroup1->setItemIndex(3);
         BtnBottomDlg1->OKBtnClick();
         ziehe({1, 0, 0, 0, 0, 4, 6, 1, 2});  // 1 2/5 + 3/7
         waehle(Form1->AddierenundSubtrahieren1);
         tippe(BtnBottomDlg4->Edit1, QStringLiteral("1"));
       },
       []() -> QAbstractButton* { return BtnBottomDlg4->Button2; },
       {{BtnBottomDlg4->Label11, QStringLiteral("Das Ergebnis ist falsch")}}},
      {"Zahlenstrahl",
       [] { waehle(Form1->Zahlenstrahl1); },
       []() -> QAbstractButton* { return Form9->Button2; },
       {{Form9->Label1, QStringLiteral("Das Ergebnis ist falsch")}}},
      {"Terme",
       [] {
         waehle(Form1->Termberechnung1);
         klicke(Form11->button3);
         tippe(Form11->Edit2, QStringLiteral("a"));
         tippe(Form11->Edit3, QStringLiteral("b"));
       },
       []() -> QAbstractButton* { return Form11->Button4; },
       {{Form11->Label4, QStringLiteral("Das Zwischenergebnis ist falsch")},
        {Form11->Label5, QStringLiteral("Das Endergebnis ist falsch")}}},
      {"Punkt im Koordinatensystem",
       [] {
         ziehe({0, 0});  // the point (0 | 0)
         waehle(Form1->Graphen1);
         Funktion->resize(800, 600);  // the whole system free above the panel
       },
       []() -> QAbstractButton* { return Funktion->button3; },
       {{Funktion->Label2,
         QStringLiteral("Das Ergebnis ist falsch, angeklickt wurde: P ( 3.0 ¦ 4.0 )"),
         QStringLiteral("Das Ergebnis ist falsch, angeklickt wurde, Punkt x 3, y 4")}},
       [] {
         // Press and release at (140, 200) on the window. The expected verdict reports this as P (
         // 3.0 ¦ 4.0 ) on screen and as "Punkt x 3, y 4" in speech.
         QTest::mousePress(Funktion, Qt::LeftButton, {}, QPoint(140, 200));
         QTest::mouseRelease(Funktion, Qt::LeftButton, {}, QPoint(140, 200));
       }},
      {"Zuordnungsvorschrift eines Graphen",
       [] {
         ziehe({0});  // the factor 1
         waehle(Form1->ZuordnungsvorschriftenvonGraphen1);
         tippe(Funktion->Edit1, QStringLiteral("3"));
       },
       []() -> QAbstractButton* { return Funktion->Button2; },
       {{Funktion->Label2, QStringLiteral("Das Ergebnis ist falsch")}}},
      {"Wertetabelle testen",
       [] {
         waehle(Form1->Testen1);
         ziehe({2, 0, 4, 1, 3, 2, 4, 3, 0});  // q = 3, x 5 12 24 33 45, column 4 doubled
         klicke(BtnBottomDlg2->Button2);
         for (Edit* zelle : {BtnBottomDlg2->Edit11, BtnBottomDlg2->Edit12, BtnBottomDlg2->Edit13,
                             BtnBottomDlg2->Edit14, BtnBottomDlg2->Edit15})
           tippe(zelle, QStringLiteral("3"));
       },
       []() -> QAbstractButton* { return BtnBottomDlg2->Button1; },
       {{BtnBottomDlg2->Label1, QStringLiteral(" Fehler in Spalte 4;"),
         QStringLiteral("Fehler in Spalte 4")}}},
      {"Wertetabelle berechnen",
       [] {
         waehle(Form1->Wertetabellen1);
         ziehe({6, 1, 2, 3, 4, 5, 6});  // q = 7, x 3 14 25 36 47, column 2 given
         klicke(BtnBottomDlg2->Button2);
         tippe(BtnBottomDlg2->Edit11, QStringLiteral("7"));  // leaving it fills the row
         const char* y[] = {"21", "98", "175", "252", "329"};
         const std::array<Edit*, 5> zeile = {BtnBottomDlg2->Edit6, BtnBottomDlg2->Edit7,
                                             BtnBottomDlg2->Edit8, BtnBottomDlg2->Edit9,
                                             BtnBottomDlg2->Edit10};
         for (size_t i = 0; i < zeile.size(); ++i) tippe(zeile[i], QString::fromLatin1(y[i]));
       },
       []() -> QAbstractButton* { return BtnBottomDlg2->Button1; },
       {{BtnBottomDlg2->Label1, QStringLiteral("Das Ergebnis ist richtig.")}}},
      {"Dreisatz",
       [] {
         waehle(Form1->Dreisatz2);
         ziehe({11, 2, 17});  // x1 = 12, q = 3, x3 = 18
         klicke(BtnBottomDlg5->Button1);
         tippe(BtnBottomDlg5->Edit3, QStringLiteral("1"));
         tippe(BtnBottomDlg5->Edit4, QStringLiteral("3"));
         tippe(BtnBottomDlg5->Edit6, QStringLiteral("54"));
         tippe(BtnBottomDlg5->edit7, QStringLiteral("4"));
       },
       []() -> QAbstractButton* { return BtnBottomDlg5->Button2; },
       {{BtnBottomDlg5->Label9, QStringLiteral("Der Zwischenschritt ist richtig")},
        {BtnBottomDlg5->Label10, QStringLiteral("Der Schluss auf die gesuchte Größe ist richtig")},
        {BtnBottomDlg5->Label11, QStringLiteral("Die Funktionsvorschrift ist falsch")}}},
      {"Prozentrechnung",
       [] {
         waehle(Form1->Berechnen1);
         ziehe({0, 24, 39, 0});  // Prozentsatz 25, Grundwert 40, Prozentwert sought
         klicke(BtnBottomDlg6->Button1);
         tippe(BtnBottomDlg6->Edit3, QStringLiteral("10.00"));
       },
       []() -> QAbstractButton* { return BtnBottomDlg6->Button2; },
       {{BtnBottomDlg6->Label4, QStringLiteral("Das Ergebnis ist richtig")}}},
      {"Zahlen ordnen ohne Aufgabe",
       [] {
         waehle(Form1->Ordnen1);
         Zahlenordnen->leeren();
       },
       []() -> QAbstractButton* { return Zahlenordnen->Button2; },
       {{Zahlenordnen->Label11, QStringLiteral("Bitte zuerst \"Neu\" drücken")}}},
      {"Zahlen ordnen",
       [] {
         waehle(Form1->Ordnen1);
         ziehe({0, 2, 12, 1, 21, 1, 0, 1, 0, 3, 1, 0});  // -12, 0, 3, -21, -3
         klicke(Zahlenordnen->Button1);
         tippe(Zahlenordnen->Edit1, QStringLiteral("-21"));
       },
       []() -> QAbstractButton* { return Zahlenordnen->Button2; },
       {{Zahlenordnen->Label11,
         QStringLiteral("Das Ergebnis ist falsch, die 2. Zahl stimmt nicht")}}},
      {"Geometrie",
       [] {
         waehle(Form1->Mittelsenkrechte1);
         // The segment (310, 310)-(370, 310); the pupil's line is its bisector x = 340.
         std::vector<int> ziehungen;
         // Four draws are added per coordinate, the first taken from 30; four more follow for the
         // rest of the task.
         for (int koordinate : {11, 11, 17, 11, 20, 20})
           ziehungen.insert(ziehungen.end(), {30 - koordinate, 50, 50, 80});
         ziehungen.insert(ziehungen.end(), {0, 0, 10, 0});
         ziehe(ziehungen);
         klicke(Form10->button3);
         // Two points on the line x = 340 at heights 250 and 400, each placed after pressing
         // Button2, draw the pupil's line before Button7 is clicked.
         for (int zeile : {250, 400}) {
           klicke(Form10->Button2);
           Form10->FormMouseDown(Qt::LeftButton, Qt::NoModifier, 340, zeile);
         }
         klicke(Form10->Button7);
       },
       []() -> QAbstractButton* { return Form10->Button4; },
       {{Form10->Label2, QStringLiteral("Das Ergebnis ist richtig")}}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    fall.oeffnen();
    QAbstractButton* knopf = fall.pruefknopf();
    // The check button takes the focus first; the focus widget recorded here must still hold it
    // after both rounds.
    knopf->setFocus();
    QWidget* fokus = QApplication::focusWidget();
    for (const auto& [label, text, gesprochen] : fall.urteile) {
      // Each verdict label must be marked as a verdict and carry the Notification role before any
      // check runs.
      EXPECT_TRUE(isVerdict(label));
      EXPECT_EQ(QAccessible::queryAccessibleInterface(label)->role(), QAccessible::Notification);
    }

    // Checking twice gives the same verdict twice, and the second must be announced too.
    for (int mal = 0; mal < 2; ++mal) {  // the same verdict again is told again
      meldungen.clear();
      if (fall.pruefen)
        fall.pruefen();
      else
        klicke(knopf);
      const std::vector<Meldung> gesagt = ansagen();
      // As many announcements as verdict labels, in label order; gesagt[i] is compared with
      // urteile[i].
      ASSERT_EQ(gesagt.size(), fall.urteile.size());
      for (size_t i = 0; i < gesagt.size(); ++i) {
        const auto& [label, text, gesprochen] = fall.urteile[i];
        EXPECT_EQ(gesagt[i].objekt, label);
        // The spoken form when one is given, otherwise the caption itself.
        EXPECT_EQ(gesagt[i].name, gesprochen.isEmpty() ? text : gesprochen);
        EXPECT_EQ(gesagt[i].rolle, QAccessible::Notification);
        // The caption on screen stays the written form even where the speech differs, as with the
        // clicked point.
        EXPECT_EQ(label->caption(), text);
      }
    }
    EXPECT_EQ(QApplication::focusWidget(), fokus);
    knopf->window()->close();
  }
}

// The task is announced as a whole, not label by label.
TEST_F(Zugang, AufgabenLabelsUndGeleerteUrteileWerdenNichtAngesagt) {
  // The first check fills the verdict label. The next new task must empty it without announcing
  // the emptying, and must say the task only once and not label by label.
  waehle(Form1->AddierenundSubtrahieren1);
  klicke(BtnBottomDlg->Button2);
  ASSERT_FALSE(BtnBottomDlg->Label11->caption().isEmpty());
  meldungen.clear();
  ziehe({1, 0, 0, 12, 3});
  // After this click only one announcement may remain, and it must not come from any Label.
  klicke(BtnBottomDlg->Button1);  // writes the task labels and empties the verdict
  EXPECT_TRUE(BtnBottomDlg->Label11->caption().isEmpty());
  const std::vector<Meldung> gesagt = ansagen();
  ASSERT_EQ(gesagt.size(), 1u);
  EXPECT_EQ(qobject_cast<Label*>(gesagt[0].objekt), nullptr);
  EXPECT_FALSE(isVerdict(BtnBottomDlg->Label2));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(BtnBottomDlg->Label2)->role(),
            QAccessible::StaticText);
  // A task label keeps its plain caption as its name, read as static text.
  EXPECT_EQ(accessibleName(BtnBottomDlg->Label2), QStringLiteral("12"));

  // Opening the window again empties it and poses a new task: that one is announced once.
  BtnBottomDlg->close();
  meldungen.clear();
  ziehe({0, 0, 0, 5, 7});
  waehle(Form1->AddierenundSubtrahieren1);
  ASSERT_TRUE(BtnBottomDlg->isVisible());
  // Only announcements with a non-empty name are compared, so the task opened with the window must
  // be the one thing said.
  std::vector<QString> beimOeffnen;
  for (const Meldung& m : ansagen())
    if (!m.name.isEmpty()) beimOeffnen.push_back(m.name);
  EXPECT_EQ(beimOeffnen, std::vector<QString>{QStringLiteral("5 plus 7 gleich")});
}

// Opening a window or making a new task clears its verdict labels, emptied or filled with
// blanks: there is nothing to say, and task labels are never verdicts.
TEST_F(Zugang, GeleerteUrteileDerNeuenFensterWerdenNichtAngesagt) {
  // Each case fills verdict labels, then empties them in its own way. No announcement may then
  // come from those labels.
  struct Fall {
    const char* name;
    void (*urteilen)();
    void (*leeren)();
    std::vector<Label*> urteile;
  };
  // A captureless lambda, so it converts to the function pointer leeren expects: a new task, which
  // empties the verdicts.
  auto dreisatz = [] {
    ziehe({11, 2, 17});
    klicke(BtnBottomDlg5->Button1);
  };
  // The cases share state: "Dreisatz neu" works in the Dreisatz window that the case before it
  // opened and left open.
  const std::vector<Fall> faelle = {
      {"Wertetabelle",  // the dialog empties its verdict to blanks at every opening
       [] {
         waehle(Form1->Wertetabellen1);
         klicke(BtnBottomDlg2->Button1);
       },
       [] { BtnBottomDlg2->reset(); },
       {BtnBottomDlg2->Label1}},
      {"Dreisatz oeffnen",
       [] {
         waehle(Form1->Dreisatz2);
         ziehe({11, 2, 17});
         klicke(BtnBottomDlg5->Button1);
         klicke(BtnBottomDlg5->Button2);
       },
       [] { BtnBottomDlg5->clear(); },
       {BtnBottomDlg5->Label9, BtnBottomDlg5->Label10, BtnBottomDlg5->Label11}},
      {"Dreisatz neu",  // the fields emptied: a task to judge first
       [] {
         ziehe({11, 2, 17});
         klicke(BtnBottomDlg5->Button1);
         klicke(BtnBottomDlg5->Button2);
       },
       dreisatz,
       {BtnBottomDlg5->Label9, BtnBottomDlg5->Label10, BtnBottomDlg5->Label11}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    fall.urteilen();
    // ASSERT ends the test if a verdict was never filled, since emptying it would then prove
    // nothing.
    for (Label* urteil : fall.urteile) ASSERT_FALSE(urteil->caption().trimmed().isEmpty());
    meldungen.clear();
    fall.leeren();
    // Blanks count as empty: the table dialog's verdict is emptied to spaces, not to an empty
    // string.
    for (Label* urteil : fall.urteile) EXPECT_TRUE(urteil->caption().trimmed().isEmpty());
    // A new task is announced, an emptied verdict is not.
    for (const Meldung& m : ansagen())
      EXPECT_EQ(std::find(fall.urteile.begin(), fall.urteile.end(), m.objekt), fall.urteile.end())
          << m.name.toStdString();
  }
  // After the loop the table dialog's verdict holds exactly 27 spaces.
  EXPECT_EQ(BtnBottomDlg2->Label1->caption(), QString(27, QLatin1Char(' ')));
  // Row titles, the rule's parts and the angle of a rotation task are not verdicts.
  for (Label* aufgabe : {BtnBottomDlg2->Label4, BtnBottomDlg5->Label7, BtnBottomDlg6->Label1,
                         Funktion->Label4, Form10->Label1}) {
    EXPECT_FALSE(isVerdict(aufgabe)) << pfad(aufgabe).toStdString();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(aufgabe)->role(), QAccessible::StaticText);
  }
}

// ---- What a screen reader reads besides names of fields ----

// The keyboard cursor is a drawing that says where it stands after every move, in words.
TEST_F(Zugang, DerTastaturzeigerSagtSeineStelle) {
  // The keyboard cursor on the coordinate system is a Canvas. Each move announces the new position
  // in words while it keeps the focus.
  waehle(Form1->Koordinatensystem1);
  Funktion->resize(800, 600);
  klicke(Funktion->button3);
  ASSERT_TRUE(Funktion->Zeiger->hasFocus());
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Funktion->Zeiger)->role(), QAccessible::Canvas);
  meldungen.clear();
  // Left moves x by 1, and Shift+Down moves y by 5; the two announcements come in the order of the
  // keys.
  QTest::keyClick(Funktion->Zeiger, Qt::Key_Left);
  QTest::keyClick(Funktion->Zeiger, Qt::Key_Down, Qt::ShiftModifier);
  std::vector<QString> gesagt;
  for (const Meldung& m : ansagen()) gesagt.push_back(m.name);
  EXPECT_EQ(gesagt, (std::vector<QString>{QStringLiteral("x minus 1, y 0"),
                                          QStringLiteral("x minus 1, y minus 5")}));
  EXPECT_EQ(Funktion->focusWidget(), Funktion->Zeiger) << "announced without moving the focus";

  // On the number line, a move announces the number, and Return announces where the arrow was set.
  waehle(Form1->Zahlenstrahl1);
  klicke(Form9->button3);
  meldungen.clear();
  QTest::keyClick(Form9->Zeiger, Qt::Key_Right);
  QTest::keyClick(Form9->Zeiger, Qt::Key_Return);
  gesagt.clear();
  for (const Meldung& m : ansagen()) gesagt.push_back(m.name);
  EXPECT_EQ(gesagt, (std::vector<QString>{QStringLiteral("1"), QStringLiteral("Pfeil bei 1")}));
}

// Labels that only draw are hidden; the others are read in their spoken form, without the
// colons and semicolons a speech synthesiser would name.
TEST_F(Zugang, ZeichenLabelsSindVerborgenAndereGesprochen) {
  // Labels that only draw are invisible to assistive technology and have no name, so nothing is
  // read for them.
  for (Label* zeichen : {Funktion->Label3, Funktion->Label4, BtnBottomDlg5->Label1,
                         BtnBottomDlg5->Label2, BtnBottomDlg5->Label7, BtnBottomDlg5->Label12}) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(zeichen);
    EXPECT_TRUE(iface->state().invisible) << pfad(zeichen).toStdString();
    EXPECT_EQ(iface->text(QAccessible::Name), QString()) << pfad(zeichen).toStdString();
  }
  waehle(Form1->Graphen1);
  // A caption label that holds words stays visible to a screen reader and is read without its
  // colon.
  EXPECT_FALSE(QAccessible::queryAccessibleInterface(Funktion->Label1)->state().invisible);
  EXPECT_EQ(accessibleName(Funktion->Label1), QStringLiteral("Punktkoordinaten"));
  EXPECT_EQ(accessibleName(Zahlenordnen->Label6),
            QStringLiteral("Ordne die Zahlen der Größe nach"));
}

// The evaluation dialogs read as a table: each area's row says its counts, the counts and
// headings beside it are hidden, and "Löschen" says what it did.
TEST_F(Zugang, DieAuswertungLiestSichZeilenweise) {
  // Results are set directly: the first index is the area and the second is right (0) or wrong
  // (1), as the expected row names show.
  ergebnisse[0][0] = 3;
  ergebnisse[0][1] = 1;
  ergebnisse[8][0] = 2;
  waehle(Form1->AuswertungRechnen1);
  // A row's name gathers the area and both counts; an untouched area reads as 0 and 0.
  EXPECT_EQ(accessibleName(BtnBottomDlg3->Label9),
            QStringLiteral("Ganze Zahlen plus, 3 richtig, 1 falsch"));
  EXPECT_EQ(accessibleName(BtnBottomDlg3->Label17),
            QStringLiteral("Brüche mal, 2 richtig, 0 falsch"));
  EXPECT_EQ(accessibleName(BtnBottomDlg3->Label18),
            QStringLiteral("Zahlen ordnen, 0 richtig, 0 falsch"));
  // The count and heading labels next to the rows are hidden, so the row names are not read twice.
  for (Label* versteckt : {BtnBottomDlg3->Label1, BtnBottomDlg3->Label19, BtnBottomDlg3->Label29,
                           BtnBottomDlg3->Label39})
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(versteckt)->state().invisible)
        << pfad(versteckt).toStdString();
  meldungen.clear();
  klicke(BtnBottomDlg3->Button1);
  // ansagen filters the same records on each call, so calling it twice reads the same single
  // announcement.
  ASSERT_EQ(ansagen().size(), 1u);
  EXPECT_EQ(ansagen()[0].name, QStringLiteral("Alle Ergebnisse sind gelöscht."));
  // After "Löschen" the row names follow the cleared counts.
  EXPECT_EQ(accessibleName(BtnBottomDlg3->Label9),
            QStringLiteral("Ganze Zahlen plus, 0 richtig, 0 falsch"));
}

// The help is a window, and a link followed in it says the page it opened.
TEST_F(Zugang, DieHilfeIstEinFensterUndSagtIhreSeite) {
  // Showing a help page creates the help window, which must present itself as a Window.
  showHelpPage(hilfeseite(QStringLiteral("inhalt")));
  HelpWindow* hilfe = helpWindow();
  ASSERT_NE(hilfe, nullptr);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(hilfe)->role(), QAccessible::Window);
  hilfe->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(hilfe));
  meldungen.clear();
  // Following a link by setting the browser's source must announce the new page, at least last, by
  // its document title.
  hilfe->browser()->setSource(hilfeseite(QStringLiteral("terme")));
  ASSERT_FALSE(ansagen().empty());
  EXPECT_EQ(ansagen().back().name, hilfe->browser()->documentTitle());
  hilfe->close();
}

// After a new task, asked for by mouse or by its access key, the focus is where the pupil
// answers first, never on the button or in a number the task gives.
TEST_F(Zugang, NachEinerNeuenAufgabeStehtDerFokusWoDerSchuelerAntwortet) {
  // The answer control must hold the focus after a new task, whether it came from a click or from
  // the button's access key.
  struct Fall {
    const char* name;
    void (*oeffnen)();
    QAbstractButton* (*neu)();
    QWidget* (*antwort)();
  };
  const std::vector<Fall> faelle = {
      {"Ganzzahldrill", [] { waehle(Form1->AddierenundSubtrahieren1); },
       []() -> QAbstractButton* { return BtnBottomDlg->Button1; },
       []() -> QWidget* { return BtnBottomDlg->Edit1; }},
      {"Bruchdrill",
       [] {
         BtnBottomDlg1->RadioGroup1->setItemIndex(3);
         BtnBottomDlg1->OKBtnClick();
         waehle(Form1->AddierenundSubtrahieren1);
       },
       []() -> QAbstractButton* { return BtnBottomDlg4->Button1; },
       []() -> QWidget* { return BtnBottomDlg4->Edit1; }},
      {"Zahlen ordnen", [] { waehle(Form1->Ordnen1); },
       []() -> QAbstractButton* { return Zahlenordnen->Button1; },
       []() -> QWidget* { return Zahlenordnen->Edit1; }},
      {"Terme", [] { waehle(Form1->Termberechnung1); },
       []() -> QAbstractButton* { return Form11->button3; },
       []() -> QWidget* { return Form11->Edit2; }},
      {"Wertetabelle", [] { waehle(Form1->Wertetabellen1); },
       []() -> QAbstractButton* { return BtnBottomDlg2->Button2; },
       []() -> QWidget* { return BtnBottomDlg2->Edit11; }},
      {"Dreisatz", [] { waehle(Form1->Dreisatz1); },
       []() -> QAbstractButton* { return BtnBottomDlg5->Button1; },
       []() -> QWidget* { return BtnBottomDlg5->Edit3; }},
      {"Prozentrechnung",
       [] {
         waehle(Form1->Berechnen1);
         ziehe({1, 0, 0, 0});  // the Grundwert sought
       },
       []() -> QAbstractButton* { return BtnBottomDlg6->Button1; },
       []() -> QWidget* { return BtnBottomDlg6->Edit2; }},
      {"Zahlenstrahl", [] { waehle(Form1->AddierenamZahlenstrahl1); },
       []() -> QAbstractButton* { return Form9->button3; },
       []() -> QWidget* { return Form9->Zeiger; }},
      {"Koordinatensystem", [] { waehle(Form1->Graphen1); },
       []() -> QAbstractButton* { return Funktion->button3; },
       []() -> QWidget* { return Funktion->Zeiger; }},
      {"Zuordnungsvorschrift", [] { waehle(Form1->ZuordnungsvorschriftenvonGraphen1); },
       []() -> QAbstractButton* { return Funktion->button3; },
       []() -> QWidget* { return Funktion->Edit1; }},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    fall.oeffnen();
    QAbstractButton* neu = fall.neu();
    QWidget* fenster = neu->window();
    ASSERT_TRUE(fenster->isVisible());
    fenster->activateWindow();
    // The button takes the focus before the click, as it would when clicked with the mouse, so the
    // test shows that the focus moves away from it.
    neu->setFocus();
    klicke(neu);
    EXPECT_EQ(fenster->focusWidget(), fall.antwort()) << "after a click";
    neu->setFocus();
    // QKeySequence::mnemonic gives the Alt+letter from the '&' in the button's text; a button
    // without one fails here.
    const QKeySequence taste = QKeySequence::mnemonic(neu->text());
    ASSERT_FALSE(taste.isEmpty()) << neu->text().toStdString();
    // Prozentrechnung draws again so that the second task also seeks the Grundwert and the
    // expected answer field stays the same.
    if (fall.name == std::string("Prozentrechnung")) ziehe({1, 0, 0, 0});
    // Through the window, as the system sends keys; an access key first moves the focus to
    // its button and clicks it a moment later.
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
    // The key goes to the window handle, as the system sends it, so the access key passes through
    // Qt's shortcut handling.
    QTest::keyClick(fenster->windowHandle(), taste[0].key(), taste[0].keyboardModifiers());
    // The focus may move later than the key press, so the test waits up to 2000 ms for it to reach
    // the answer control.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fenster->focusWidget() == fall.antwort(); }, 2000))
        << "after the access key";
    fenster->close();
  }
}

}  // namespace
