/*
 * Declares the main window: public pointers to the menu bar, the pupil label and every submenu and
 * action, one public handler per command, and private helpers that prepare the shared dialogs.
 * Each menu member carries the same name as the object name erstelleMenue gives it, and the global
 * Form1 points to the window.
 */
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <cstdint>

// Only pointers to Label are held here, so a forward declaration is enough and the full type is
// needed only in the .cpp.
class Label;

// The main window: the menu, which leads to the exercise windows, and the present
// pupil's name.
class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

  // Points to the bar installed with setMenuBar; the window owns it.
  QMenuBar* MainMenu1;
  // The present pupil's name, in the client area.
  Label* Label1;

  QMenu* Voreinstellungen1;
  QAction* Schwierigkeitsgrad1;
  QAction* Schueler1;
  // The separator in Voreinstellungen, kept as an action; it has no handler.
  QAction* N1;
  QAction* Exit1;
  QMenu* Funktionen1;
  QAction* Graphen1;
  QMenu* ProportionaleFunktionen1;
  QAction* Dreisatz2;
  QAction* Wertetabellen1;
  QAction* Testen1;
  QAction* Graphen2;
  QAction* ZuordnungsvorschriftenvonGraphen1;
  QMenu* AntiproportionaleFunktionen1;
  QAction* Dreisatz1;
  QAction* Wertetabellen2;
  QAction* Testen2;
  QAction* Graphen3;
  QAction* ZuordnungsvorschriftvonGraphen1;
  QMenu* Prozentrechnung1;
  QAction* Berechnen1;
  QMenu* Rechnen1;
  QAction* Zahlenstrahl1;
  QAction* Ordnen1;
  QAction* Koordinatensystem1;
  QAction* AddierenamZahlenstrahl1;
  QAction* AddierenundSubtrahieren1;
  QAction* Multiplizieren1;
  QAction* Division1;
  QMenu* Terme1;
  QAction* Termberechnung1;
  QMenu* Geometrie1;
  QAction* Spiegelungen1;
  QAction* Drehungen1;
  QMenu* Konstruktionen1;
  QAction* FreiesKonstruieren1;
  QAction* Mittelsenkrechte1;
  QAction* Winkelhalbierende1;
  QMenu* Auswertung1;
  QAction* AuswertungFunktionen1;
  QAction* AuswertungRechnen1;
  QAction* Lernstand1;
  QMenu* Hilfe1;
  QAction* Inhalt1;
  QAction* UeberNumerobil1;

  // Each handler is connected in erstelleMenue to the triggered signal of the action with the same
  // stem, for example Exit1 to Exit1Click.
  void Schwierigkeitsgrad1Click();
  void Schueler1Click();
  void Exit1Click();
  void Wertetabellen1Click();
  void Testen1Click();
  void Wertetabellen2Click();
  void Testen2Click();
  void Dreisatz2Click();
  void Dreisatz1Click();
  void Graphen1Click();
  void Koordinatensystem1Click();
  void Graphen2Click();
  void ZuordnungsvorschriftenvonGraphen1Click();
  void ZuordnungsvorschriftvonGraphen1Click();
  void Graphen3Click();
  void Berechnen1Click();
  void Zahlenstrahl1Click();
  void AddierenamZahlenstrahl1Click();
  void Ordnen1Click();
  void AddierenundSubtrahieren1Click();
  void Multiplizieren1Click();
  void Division1Click();
  void Termberechnung1Click();
  void Spiegelungen1Click();
  void Drehungen1Click();
  void FreiesKonstruieren1Click();
  void Mittelsenkrechte1Click();
  void Winkelhalbierende1Click();
  void AuswertungFunktionen1Click();
  void AuswertungRechnen1Click();
  void Lernstand1Click();
  void Inhalt1Click();
  void UeberNumerobil1Click();
  // Sets Label1 to the pupil's name with its prefix, or clears it for an empty name.
  void schuelerZeigen(const QString& name);

 private:
  void erstelleMenue();
  // art becomes rechenart: 0 adds and subtracts, 1 multiplies, 2 divides.
  void drillbefehl(uint8_t art, const QString& operatorText, const QString& caption);
  void wertetabelle(bool proportional, bool testen, const QString& caption);
  void punktaufgabe(const QString& caption);
  void graphaufgabe(const QString& caption, const QString& vorschrift, const QString& neuKnopf,
                    const QString& meldung);
};

extern TForm1* Form1;
