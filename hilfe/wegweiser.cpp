/*
 * Turns windows and exercise keys into help page names, turns those names into qrc addresses and
 * back, and fills a page's text before it is shown. Most windows find their page by an exact match
 * of their caption in a table, but the two drill windows take theirs from the settings `dezimal`,
 * `rechenart` and the division mode. A window not in the table inherits the page of its owner's
 * window. When a page is filled, the window list is rebuilt from the global window pointers, and
 * the window whose present page matches supplies either its worked solution or a prompt to try the
 * task first. hilfeEinrichten hands these functions to the platform help, and hilfeBeenden removes
 * them again.
 */
#include "hilfe/wegweiser.h"

#include <QHash>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#include "app/programm.h"
#include "common/programmzustand.h"
#include "drills/Unit2.h"
#include "drills/Unit6.h"
#include "drills/Zahlenordnen.h"
#include "functions/Unit4.h"
#include "functions/Unit5.h"
#include "functions/Unit7.h"
#include "geometry/Unit10.h"
#include "hilfe/bilder.h"
#include "numberline/Unit9.h"
#include "percent/Unit8.h"
#include "platform/help.h"
#include "shell/Unit1.h"
#include "terms/Unit11.h"

namespace {

// seitenname strips exactly this prefix and this suffix, so changing either one changes every page
// address and how addresses are read back, together.
const QString ordner = QStringLiteral("qrc:/hilfe/");
const QString endung = QStringLiteral(".html");
// Where a page takes the worked solution of the present task, and the build's version.
const QString loesungsmarke = QStringLiteral("<!-- loesungsweg -->");
// Every copy of the version marker is replaced, but only the first window that matches decides
// what replaces the solution marker; with no matching window the marker becomes an empty string.
const QString versionsmarke = QStringLiteral("<!-- version -->");

// The windows that serve one exercise, or whose caption alone tells the exercise.
const std::vector<std::pair<QString, QString>>& seitenNachTitel() {
  // Built once, on the first call, and searched from the top by an exact caption comparison, so a
  // renamed window caption loses its page. Two captions lead to "zahlenstrahl-zahlen".
  static const std::vector<std::pair<QString, QString>> tabelle = {
      {QStringLiteral("Numerobil"), QStringLiteral("inhalt")},
      {QStringLiteral("Voreinstellungen"), QStringLiteral("voreinstellungen")},
      {QStringLiteral("Auswertung"), QStringLiteral("auswertung-rechnen")},
      {QStringLiteral("Auswertung Funktionen"), QStringLiteral("auswertung-funktionen")},
      {QStringLiteral("Lernstand"), QStringLiteral("lernstand")},
      {QStringLiteral("Zahlen ordnen"), QStringLiteral("zahlen-ordnen")},
      {QStringLiteral("Zahlenstrahl"), QStringLiteral("zahlenstrahl-zahlen")},
      {QStringLiteral("Zahlen am Zahlenstrahl"), QStringLiteral("zahlenstrahl-zahlen")},
      {QStringLiteral("Addieren und Subtrahieren am Zahlenstrahl"),
       QStringLiteral("zahlenstrahl-addieren")},
      {QStringLiteral("Koordinatensystem"), QStringLiteral("punkte-erster-quadrant")},
      {QStringLiteral("Vollständiges Koordinatensystem"), QStringLiteral("punkte-alle-quadranten")},
      {QStringLiteral("Graphen Proportionaler Funktionen"), QStringLiteral("graphen-proportional")},
      {QStringLiteral("Graphen Antiproportionaler Funktionen"),
       QStringLiteral("graphen-antiproportional")},
      {QStringLiteral("Zuordnungsvorschrift von Graphen proportionaler Funktionen"),
       QStringLiteral("vorschrift-proportional")},
      {QStringLiteral("Zuordnungsvorschrift von Graphen antiproportionaler Funktionen"),
       QStringLiteral("vorschrift-antiproportional")},
      {QStringLiteral("Proportional: Tabelle berechnen"),
       QStringLiteral("wertetabellen-proportional-berechnen")},
      {QStringLiteral("Proportional: Tabelle testen"),
       QStringLiteral("wertetabellen-proportional-testen")},
      {QStringLiteral("Antiproportional: Tabelle berechnen"),
       QStringLiteral("wertetabellen-antiproportional-berechnen")},
      {QStringLiteral("Antiproportional: Tabelle testen"),
       QStringLiteral("wertetabellen-antiproportional-testen")},
      {QStringLiteral("Proportionaler Dreisatz"), QStringLiteral("dreisatz-proportional")},
      {QStringLiteral("Antiproportionaler Dreisatz"), QStringLiteral("dreisatz-antiproportional")},
      {QStringLiteral("Prozentrechnung"), QStringLiteral("prozentrechnung")},
      {QStringLiteral("Termberechnung"), QStringLiteral("terme")},
      {QStringLiteral("Geometrie - Spiegelungen"), QStringLiteral("geometrie-spiegelungen")},
      {QStringLiteral("Geometrie - Drehungen"), QStringLiteral("geometrie-drehungen")},
      {QStringLiteral("Geometrie - Konstruktionen - Mittelsenkrechte"),
       QStringLiteral("geometrie-mittelsenkrechte")},
      {QStringLiteral("Geometrie - Konstruktionen - Winkelhalbierende"),
       QStringLiteral("geometrie-winkelhalbierende")},
      {QStringLiteral("Geometrie - Konstruktionen - Freies Konstruieren"),
       QStringLiteral("geometrie-freies-konstruieren")},
  };
  return tabelle;
}

// The drill of integers and decimals by the kind of number and the operation: the setting
// `dezimal` and the selector `rechenart`.
QString drillseite() {
  // Division mode is checked before rechenart, and any rechenart other than 0 gives
  // multiplication. Example: dezimal true, no division mode, rechenart 0 gives
  // "rechnen-dezimal-addieren".
  const QString art =
      dezimal ? QStringLiteral("rechnen-dezimal-") : QStringLiteral("rechnen-ganz-");
  if (BtnBottomDlg->divisionsmodus()) return art + QStringLiteral("division");
  return art + (rechenart == 0 ? QStringLiteral("addieren") : QStringLiteral("multiplizieren"));
}

// The windows whose help shows the worked solution of their present task once the pupil
// has checked it: the flag their check sets, what the pupil does to check (press the check
// button, or click where a press on the drawing is judged at once), the solution.
struct MitLoesungsweg {
  // Compared by address with the window seiteFuer is given, so it must be the same object the
  // global pointer names.
  const QWidget* fenster;
  // Points into the window's own member; it is valid only while that window exists, which holds
  // because the list is rebuilt on each fill.
  Aufgabe* aufgabe;
  QString versuch;
  // The lambdas capture nothing and read the global window pointer when called, so the solution is
  // taken from the task the window holds at that moment.
  std::function<Loesungsweg()> weg;
};

// In the coordinate window every press on the drawing is judged at once; only the rule
// modes have a check button.
QString koordinatenversuch() {
  // The answer depends on the window's mode when the list is built. The caption is compared
  // including its accelerator ampersand, so "&Neue Funktion" must match the button exactly.
  if (Funktion->punktaufgabe()) return QStringLiteral("klicke den Punkt an");
  if (Funktion->button3->caption() == QStringLiteral("&Neue Funktion"))
    return QStringLiteral("klicke einen Punkt des Graphen an");
  return QStringLiteral("drücke „Prüfen“");
}

// Only windows whose global pointer is set at this moment are listed. The order matters, because
// seiteFuellen stops at the first window whose present page matches.
std::vector<MitLoesungsweg> fensterMitLoesungsweg() {
  std::vector<MitLoesungsweg> alle;
  const QString kontrolle = QStringLiteral("drücke „Kontrolle“");
  const QString pruefen = QStringLiteral("drücke „Prüfen“");
  if (BtnBottomDlg)
    alle.push_back({BtnBottomDlg, &BtnBottomDlg->aufgabe, kontrolle,
                    [] { return loesungsweg(BtnBottomDlg->aufgabenwert()); }});
  if (BtnBottomDlg4)
    alle.push_back({BtnBottomDlg4, &BtnBottomDlg4->aufgabe, kontrolle,
                    [] { return loesungsweg(BtnBottomDlg4->aufgabenwert()); }});
  if (Form11)
    alle.push_back(
        {Form11, &Form11->aufgabe, pruefen, [] { return loesungsweg(Form11->aufgabenwert()); }});
  if (Form9)
    alle.push_back(
        {Form9, &Form9->aufgabe, pruefen, [] { return loesungsweg(Form9->aufgabenwert()); }});
  if (BtnBottomDlg6)
    alle.push_back({BtnBottomDlg6, &BtnBottomDlg6->aufgabe, pruefen,
                    [] { return loesungsweg(BtnBottomDlg6->aufgabenwert()); }});
  if (BtnBottomDlg5)
    alle.push_back({BtnBottomDlg5, &BtnBottomDlg5->aufgabe, pruefen,
                    [] { return loesungsweg(BtnBottomDlg5->aufgabenwert()); }});
  if (BtnBottomDlg2)
    alle.push_back({BtnBottomDlg2, &BtnBottomDlg2->aufgabe, pruefen,
                    [] { return loesungsweg(BtnBottomDlg2->aufgabenwert()); }});
  if (Funktion)
    alle.push_back({Funktion, &Funktion->aufgabe, koordinatenversuch(),
                    [] { return loesungsweg(Funktion->aufgabenwert()); }});
  if (Zahlenordnen)
    alle.push_back({Zahlenordnen, &Zahlenordnen->aufgabe, kontrolle,
                    [] { return loesungsweg(Zahlenordnen->aufgabenwert()); }});
  if (Form10)
    alle.push_back(
        {Form10, &Form10->aufgabe, pruefen, [] { return loesungsweg(Form10->aufgabenwert()); }});
  return alle;
}

// Example: with versuch "drücke „Prüfen“" the sentence reads "Probiere deine Aufgabe zuerst selbst
// und drücke „Prüfen“."
QString erstSelbstProbieren(const QString& versuch) {
  return QStringLiteral(
             "<h2>Lösungsweg deiner Aufgabe</h2><p>Probiere deine Aufgabe zuerst selbst und "
             "%1. Danach steht hier der Lösungsweg genau deiner Aufgabe: Drücke dann "
             "noch einmal „Hilfe“ oder F1.</p>")
      .arg(versuch);
}

}  // namespace

// Example: "terme" gives qrc:/hilfe/terme.html.
QUrl hilfeseite(const QString& name) {
  return QUrl(ordner + name + endung);
}

QString seitenname(const QUrl& seite) {
  // Fragment and query are removed first, so an address that jumps to an anchor on a page still
  // yields that page's name.
  const QString adresse = seite.adjusted(QUrl::RemoveFragment | QUrl::RemoveQuery).toString();
  // Any address outside the folder, or not ending in ".html", has no page name.
  if (!adresse.startsWith(ordner) || !adresse.endsWith(endung)) return {};
  // Example: "qrc:/hilfe/terme.html" minus the 11 characters of the prefix and the 5 of the suffix
  // leaves "terme".
  return adresse.mid(ordner.size(), adresse.size() - ordner.size() - endung.size());
}

QString seiteFuer(const QWidget* fenster) {
  // A null window has no page, which ends the climb through owners.
  if (!fenster) return {};
  // The drill windows are matched by identity before the caption table, because their page follows
  // the settings rather than their caption.
  if (fenster == BtnBottomDlg) return drillseite();
  // rechenart 0 is addition, 2 is division, and any other value, such as 1, is multiplication.
  if (fenster == BtnBottomDlg4)
    return rechenart == 0   ? QStringLiteral("brueche-addieren")
           : rechenart == 2 ? QStringLiteral("brueche-division")
                            : QStringLiteral("brueche-multiplizieren");
  const QString titel = fenster->windowTitle();
  for (const auto& [caption, seite] : seitenNachTitel())
    if (titel == caption) return seite;
  // Climbs to the owner's top-level window and tries again; this stops at a window with no parent.
  // Example: a message box owned by the terms window gets "terme".
  if (const QWidget* besitzer = fenster->parentWidget()) return seiteFuer(besitzer->window());
  return {};
}

QString seiteFuerUebung(const QString& uebung) {
  // Several keys share one page: minus uses the addition page, and "koordinaten.funktion" uses the
  // all-quadrants page.
  static const QHash<QString, QString> seiten = {
      {QStringLiteral("rechnen.ganz.plus"), QStringLiteral("rechnen-ganz-addieren")},
      {QStringLiteral("rechnen.ganz.minus"), QStringLiteral("rechnen-ganz-addieren")},
      {QStringLiteral("rechnen.ganz.mal"), QStringLiteral("rechnen-ganz-multiplizieren")},
      {QStringLiteral("rechnen.ganz.geteilt"), QStringLiteral("rechnen-ganz-division")},
      {QStringLiteral("rechnen.dezimal.plus"), QStringLiteral("rechnen-dezimal-addieren")},
      {QStringLiteral("rechnen.dezimal.minus"), QStringLiteral("rechnen-dezimal-addieren")},
      {QStringLiteral("rechnen.dezimal.mal"), QStringLiteral("rechnen-dezimal-multiplizieren")},
      {QStringLiteral("rechnen.dezimal.geteilt"), QStringLiteral("rechnen-dezimal-division")},
      {QStringLiteral("brueche.plus"), QStringLiteral("brueche-addieren")},
      {QStringLiteral("brueche.minus"), QStringLiteral("brueche-addieren")},
      {QStringLiteral("brueche.mal"), QStringLiteral("brueche-multiplizieren")},
      {QStringLiteral("brueche.geteilt"), QStringLiteral("brueche-division")},
      {QStringLiteral("ordnen"), QStringLiteral("zahlen-ordnen")},
      {QStringLiteral("zahlenstrahl.zahlen"), QStringLiteral("zahlenstrahl-zahlen")},
      {QStringLiteral("zahlenstrahl.addieren"), QStringLiteral("zahlenstrahl-addieren")},
      {QStringLiteral("koordinaten.punkte.quadrant"), QStringLiteral("punkte-erster-quadrant")},
      {QStringLiteral("koordinaten.punkte.alle"), QStringLiteral("punkte-alle-quadranten")},
      {QStringLiteral("koordinaten.funktion"), QStringLiteral("punkte-alle-quadranten")},
      {QStringLiteral("graphen.proportional"), QStringLiteral("graphen-proportional")},
      {QStringLiteral("graphen.antiproportional"), QStringLiteral("graphen-antiproportional")},
      {QStringLiteral("vorschrift.proportional"), QStringLiteral("vorschrift-proportional")},
      {QStringLiteral("vorschrift.antiproportional"),
       QStringLiteral("vorschrift-antiproportional")},
      {QStringLiteral("wertetabellen.proportional.berechnen"),
       QStringLiteral("wertetabellen-proportional-berechnen")},
      {QStringLiteral("wertetabellen.proportional.testen"),
       QStringLiteral("wertetabellen-proportional-testen")},
      {QStringLiteral("wertetabellen.antiproportional.berechnen"),
       QStringLiteral("wertetabellen-antiproportional-berechnen")},
      {QStringLiteral("wertetabellen.antiproportional.testen"),
       QStringLiteral("wertetabellen-antiproportional-testen")},
      {QStringLiteral("dreisatz.proportional"), QStringLiteral("dreisatz-proportional")},
      {QStringLiteral("dreisatz.antiproportional"), QStringLiteral("dreisatz-antiproportional")},
      {QStringLiteral("prozent"), QStringLiteral("prozentrechnung")},
      {QStringLiteral("terme"), QStringLiteral("terme")},
      {QStringLiteral("geometrie.spiegelung"), QStringLiteral("geometrie-spiegelungen")},
      {QStringLiteral("geometrie.drehung"), QStringLiteral("geometrie-drehungen")},
      {QStringLiteral("geometrie.mittelsenkrechte"), QStringLiteral("geometrie-mittelsenkrechte")},
      {QStringLiteral("geometrie.winkelhalbierende"),
       QStringLiteral("geometrie-winkelhalbierende")},
  };
  // An unknown key yields QHash's default value, an empty string.
  return seiten.value(uebung);
}

QString seiteFuellen(const QUrl& seite, const QString& text) {
  QString gefuellt = text;
  // The version is filled in on every page, even on pages without a solution marker.
  gefuellt.replace(versionsmarke, programmversion);
  // Pages without the solution marker return here, before any window list is built.
  if (!gefuellt.contains(loesungsmarke)) return gefuellt;
  // Only on the page of the window's present mode: the solution belongs to its task.
  QString teil;
  const QString name = seitenname(seite);
  for (const MitLoesungsweg& f : fensterMitLoesungsweg()) {
    // Skips windows whose present mode leads to another page, so a window left in a different mode
    // never fills this page.
    if (seiteFuer(f.fenster) != name) continue;
    if (f.aufgabe->geprueft()) {
      // Only the html of the solution is used here; its eingaben go unused on the page.
      teil = f.weg().html;
      // The whole solution is on the page: from now on the task counts nothing more.
      f.aufgabe->loesungGezeigt();
    } else {
      teil = erstSelbstProbieren(f.versuch);
    }
    // Only one window fills the marker, even if a later one would match as well.
    break;
  }
  return gefuellt.replace(loesungsmarke, teil);
}

void hilfeEinrichten() {
  HelpContent inhalt;
  inhalt.contents = hilfeseite(QStringLiteral("inhalt"));
  // Windows without a page get an empty QUrl rather than an address with an empty name.
  inhalt.pageFor = [](const QWidget* fenster) {
    const QString name = seiteFuer(fenster);
    return name.isEmpty() ? QUrl() : hilfeseite(name);
  };
  inhalt.fill = seiteFuellen;
  inhalt.picture = hilfebild;
  setHelpContent(std::move(inhalt));
}

void hilfeBeenden() {
  // An empty HelpContent takes away the page lookup and the filler, so nothing here is called
  // after the windows are gone.
  setHelpContent({});
}
