// The help: every window's "Hilfe" and F1 open the page of the window in its present mode,
// every page's links and pictures resolve, the help window takes input beside a modal
// exercise, and the worked solution of a task is the one the window judges right.

#include <QAccessible>
#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

#include "app/programm.h"
#include "common/programmzustand.h"
#include "common/zufall.h"
#include "drills/Unit2.h"
#include "drills/Unit6.h"
#include "drills/Zahlenordnen.h"
#include "functions/Unit4.h"
#include "functions/Unit5.h"
#include "functions/Unit7.h"
#include "geometry/Unit10.h"
#include "hilfe/bilder.h"
#include "hilfe/wegweiser.h"
#include "numberline/Unit9.h"
#include "percent/Unit8.h"
#include "platform/canvas.h"
#include "platform/colours.h"
#include "platform/help.h"
#include "platform/seams.h"
#include "shell/Unit1.h"
#include "shell/Unit3.h"
#include "shell/Unitaust.h"
#include "terms/Unit11.h"
#include "tests/support/geometrie.h"
#include "tests/support/testlauf.h"

namespace {

// Opens the difficulty dialog through the main window's menu command, clicks the radio item at the
// given index and confirms with OK. Later menu commands then open their windows in that level: for
// example, index 1 turns "AddierenundSubtrahieren1" into the decimal page instead of the
// whole-number one.
void stelleEin(int stufeIndex) {
  waehle(Form1->Schwierigkeitsgrad1);
  BtnBottomDlg1->RadioGroup1->item(stufeIndex)->click();
  klicke(BtnBottomDlg1->OKBtn);
}

// Yields an empty string when no help window exists yet or it is hidden, so a comparison with a
// page name fails plainly instead of dereferencing null. A help window that was closed but not
// destroyed also counts as showing nothing.
QString gezeigteSeite() {
  return helpWindow() && helpWindow()->isVisible() ? seitenname(helpWindow()->page()) : QString();
}

// The text of the page shown, its fixed blanks as blanks.
QString seitentext() {
  // Phrases in the tests are written with ordinary spaces, while pages may join words with U+00A0.
  // Replacing it lets `contains()` match, e.g. "Tippe ein: -23" even where the page keeps the
  // colon and number together. `ggtSchritt` works on the raw html and therefore matches the U+00A0
  // itself.
  return helpWindow()->browser()->toPlainText().replace(QChar(0x00a0), QLatin1Char(' '));
}

// Looks the button up by object name among all descendants; the result is null for a window
// without one, which is why callers assert before clicking.
BitBtn* hilfeknopf(QWidget* fenster) {
  return fenster->findChild<BitBtn*>(QStringLiteral("HelpBtn"));
}

// F1 where the focus of the window stands, as the pupil presses it.
void druecheF1(QWidget* fenster) {
  // A window that has never had focus has no focus widget; the key then goes to the window itself,
  // so the F1 event always has a receiver.
  QWidget* ziel = fenster->focusWidget() ? fenster->focusWidget() : fenster;
  QTest::keyClick(ziel, Qt::Key_F1);
}

void hilfeZu() {
  // Guarded because no help window may have been created yet in a test that has not asked for
  // help.
  if (helpWindow()) helpWindow()->close();
}

// Snapshot of the two global score tables; the defaulted `==` compares both members, so one
// `EXPECT_EQ` shows that neither results nor function results changed.
struct Stand {
  Ergebnistabelle ergebnisse;
  Funktionstabelle funktionen;
  bool operator==(const Stand&) const = default;
};

// Copies both globals as they are at the moment of the call; later changes to them do not reach
// the returned value.
Stand stand() {
  return {ergebnisse, funktionsergebnisse};
}

// Every new task with another seed of the clock, so that the tasks differ.
void jedesMalAndereZufaelle() {
  // The counter lives in a shared_ptr so every copy of the lambda advances the same count. Calls
  // return 0, 7919, 15838, … each reduced modulo 86400000, so successive tasks get different seeds
  // while the sequence stays the same from run to run.
  auto zaehler = std::make_shared<int>(0);
  seams::setZufallsuhr([zaehler] { return (*zaehler)++ * 7919 % 86400000; });
}

}  // namespace

// ---- Which page ----

TEST_F(Lauf, HilfeUndF1OeffnenDieSeiteDesFenstersInSeinemModus) {
  // One row per menu command: the level index for `stelleEin`, a pointer to the action member of
  // TForm1, the window the command must show and the page name expected from both Hilfe and F1.
  struct Fall {
    int stufe;
    QAction* TForm1::*befehl;
    Form* fenster;
    const char* seite;
  };
  // The same command maps to different pages by level: AddierenundSubtrahieren1 gives
  // "rechnen-ganz-addieren" at 0, "rechnen-dezimal-addieren" at 1 and the fraction window's
  // "brueche-addieren" at 3.
  const std::vector<Fall> faelle = {
      {0, &TForm1::Schwierigkeitsgrad1, BtnBottomDlg1, "voreinstellungen"},
      {0, &TForm1::AuswertungRechnen1, BtnBottomDlg3, "auswertung-rechnen"},
      {0, &TForm1::AddierenundSubtrahieren1, BtnBottomDlg, "rechnen-ganz-addieren"},
      {0, &TForm1::Multiplizieren1, BtnBottomDlg, "rechnen-ganz-multiplizieren"},
      {0, &TForm1::Division1, BtnBottomDlg, "rechnen-ganz-division"},
      {1, &TForm1::AddierenundSubtrahieren1, BtnBottomDlg, "rechnen-dezimal-addieren"},
      {2, &TForm1::Multiplizieren1, BtnBottomDlg, "rechnen-dezimal-multiplizieren"},
      {1, &TForm1::Division1, BtnBottomDlg, "rechnen-dezimal-division"},
      {3, &TForm1::AddierenundSubtrahieren1, BtnBottomDlg4, "brueche-addieren"},
      {4, &TForm1::Multiplizieren1, BtnBottomDlg4, "brueche-multiplizieren"},
      {3, &TForm1::Division1, BtnBottomDlg4, "brueche-division"},
      {0, &TForm1::Zahlenstrahl1, Form9, "zahlenstrahl-zahlen"},
      {0, &TForm1::AddierenamZahlenstrahl1, Form9, "zahlenstrahl-addieren"},
      {0, &TForm1::Graphen1, Funktion, "punkte-erster-quadrant"},
      {0, &TForm1::Koordinatensystem1, Funktion, "punkte-alle-quadranten"},
      {0, &TForm1::Graphen2, Funktion, "graphen-proportional"},
      {0, &TForm1::ZuordnungsvorschriftenvonGraphen1, Funktion, "vorschrift-proportional"},
      {0, &TForm1::ZuordnungsvorschriftvonGraphen1, Funktion, "vorschrift-antiproportional"},
      {0, &TForm1::Wertetabellen1, BtnBottomDlg2, "wertetabellen-proportional-berechnen"},
      {0, &TForm1::Testen1, BtnBottomDlg2, "wertetabellen-proportional-testen"},
      {0, &TForm1::Wertetabellen2, BtnBottomDlg2, "wertetabellen-antiproportional-berechnen"},
      {0, &TForm1::Testen2, BtnBottomDlg2, "wertetabellen-antiproportional-testen"},
      {0, &TForm1::Dreisatz2, BtnBottomDlg5, "dreisatz-proportional"},
      {0, &TForm1::Dreisatz1, BtnBottomDlg5, "dreisatz-antiproportional"},
      {0, &TForm1::Berechnen1, BtnBottomDlg6, "prozentrechnung"},
      {0, &TForm1::Termberechnung1, Form11, "terme"},
      {0, &TForm1::Spiegelungen1, Form10, "geometrie-spiegelungen"},
      {0, &TForm1::Drehungen1, Form10, "geometrie-drehungen"},
      {0, &TForm1::Mittelsenkrechte1, Form10, "geometrie-mittelsenkrechte"},
      {0, &TForm1::Winkelhalbierende1, Form10, "geometrie-winkelhalbierende"},
  };
  // The task the window shows, whose record rows open the same page in "Lernstand".
  const std::vector<std::pair<Form*, const Aufgabe*>> aufgaben = {
      {BtnBottomDlg, &BtnBottomDlg->aufgabe},
      {BtnBottomDlg4, &BtnBottomDlg4->aufgabe},
      {Form9, &Form9->aufgabe},
      {Funktion, &Funktion->aufgabe},
      {BtnBottomDlg2, &BtnBottomDlg2->aufgabe},
      {BtnBottomDlg5, &BtnBottomDlg5->aufgabe},
      {BtnBottomDlg6, &BtnBottomDlg6->aufgabe},
      {Form11, &Form11->aufgabe},
      {Form10, &Form10->aufgabe}};
  // For each row, the level is set and the command chosen. The mapping from exercise name to page
  // is checked, then the page is opened once by the button and once by F1, and the window is
  // closed so the next row opens it anew.
  for (const Fall& fall : faelle) {
    // Tags any failure inside the row with its expected page name, since the loop body is the same
    // for all thirty rows.
    SCOPED_TRACE(fall.seite);
    stelleEin(fall.stufe);
    waehle(Form1->*fall.befehl);
    // ASSERT rather than EXPECT: with the wrong window shown, every later step of the row would
    // only pile up follow-on failures.
    ASSERT_TRUE(fall.fenster->isVisible());
    // Only the task of the window under test is compared, and only once it has an exercise name. A
    // window that has not drawn a task yet returns an empty name and is skipped.
    for (const auto& [fenster, aufgabe] : aufgaben) {
      if (fenster == fall.fenster && !aufgabe->uebung().isEmpty()) {
        EXPECT_EQ(seiteFuerUebung(aufgabe->uebung()), QLatin1String(fall.seite))
            << aufgabe->uebung().toStdString();
      }
    }
    // The button is found by name, so windows that build it differently are all covered; a missing
    // one stops the test.
    BitBtn* hilfe = hilfeknopf(fall.fenster);
    ASSERT_NE(hilfe, nullptr);
    // The page must come from the window's own mode and level, not from a previous case, which
    // `hilfeZu` at the end of the last row ruled out.
    klicke(hilfe);
    EXPECT_EQ(gezeigteSeite(), QLatin1String(fall.seite)) << "Hilfe";
    // Help opens beside the exercise; opening it must neither close nor hide the calling window.
    EXPECT_TRUE(fall.fenster->isVisible()) << "the exercise stays open beside the help";
    // Closed between the two ways in, so that `gezeigteSeite` reporting a page after F1 proves F1
    // opened it rather than the help left over from the button.
    hilfeZu();
    druecheF1(fall.fenster);
    EXPECT_EQ(gezeigteSeite(), QLatin1String(fall.seite)) << "F1";
    hilfeZu();
    // Closing lets the next row's menu command open the window freshly in that row's level.
    fall.fenster->close();
  }
}

// The windows and modes that other parts of the program add are found by their captions.
TEST_F(Lauf, NeueFensterUndModiFindenIhreSeiteAmTitel) {
  // Each caption is paired with the page it must select; the window carries nothing but that
  // caption and a help button, so only the caption can pick the page.
  const std::vector<std::pair<QString, const char*>> faelle = {
      {QStringLiteral("Zahlen ordnen"), "zahlen-ordnen"},
      {QStringLiteral("Auswertung Funktionen"), "auswertung-funktionen"},
      {QStringLiteral("Geometrie - Konstruktionen - Freies Konstruieren"),
       "geometrie-freies-konstruieren"},
      {QStringLiteral("Graphen Antiproportionaler Funktionen"), "graphen-antiproportional"},
  };
  for (const auto& [titel, seite] : faelle) {
    SCOPED_TRACE(seite);
    // Declared inside the loop, so each caption gets a fresh window that is destroyed, with its
    // button, when the iteration ends.
    Form fenster;
    fenster.setCaption(titel);
    // Parented to `fenster`, so the window owns and deletes it; the name "HelpBtn" and the Help
    // kind match what the program's own windows carry.
    auto* hilfe =
        new BitBtn(&fenster, QStringLiteral("HelpBtn"), {8, 8, 77, 27}, BitBtn::Kind::Help);
    // Shown modally, as the exercise windows are, so the help lookup runs under the same
    // conditions.
    fenster.showModal();
    klicke(hilfe);
    // The caption alone has to select the page here, since this plain window has no other link to
    // any mode.
    EXPECT_EQ(gezeigteSeite(), QLatin1String(seite));
    hilfeZu();
    // F1 goes to the focus widget or the window, as in `druecheF1`, and must reach the same page
    // as the button.
    druecheF1(&fenster);
    EXPECT_EQ(gezeigteSeite(), QLatin1String(seite));
    hilfeZu();
  }
  // The geometry window itself in the free mode, as its menu command opens it.
  Form10->oeffnen(QStringLiteral("Geometrie - Konstruktionen - Freies Konstruieren"));
  // The real geometry window opened with the free-construction caption must choose the same page
  // that the bare caption chose above.
  klicke(Form10->HelpBtn);
  EXPECT_EQ(gezeigteSeite(), QStringLiteral("geometrie-freies-konstruieren"));
}

// A message box belongs to the window that asked; F1 in the main window, in the help window
// or in a window without a page shows the contents.
TEST_F(Lauf, FensterOhneEigeneSeiteZeigenIhrenBesitzerOderDenInhalt) {
  // Opens the point window so that `Funktion` has a mode whose page can be inherited.
  waehle(Form1->Graphen1);
  // A child widget flagged as a dialog has no page of its own; `seiteFuer` must go to its owner
  // `Funktion` and give that window's present page.
  QWidget frage(Funktion);
  frage.setWindowFlag(Qt::Dialog);
  EXPECT_EQ(seiteFuer(&frage), QStringLiteral("punkte-erster-quadrant"));
  // Closed so the main window's own F1 below is not answered on behalf of the point window.
  Funktion->close();

  // The main window must be exposed and active for the key to travel the usual path to its F1
  // shortcut.
  Form1->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
  Form1->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
  // The main window has no exercise page, so F1 there shows the contents.
  QTest::keyClick(Form1, Qt::Key_F1);
  EXPECT_EQ(gezeigteSeite(), QStringLiteral("inhalt"));
  // A page other than the contents is loaded first, so the following check tells F1 in the help
  // window apart from simply staying on the current page.
  helpWindow()->browser()->setSource(hilfeseite(QStringLiteral("terme")));
  // F1 inside the help window switches to the contents instead of keeping "terme".
  QTest::keyClick(helpWindow()->browser(), Qt::Key_F1);
  EXPECT_EQ(gezeigteSeite(), QStringLiteral("inhalt"));

  Form ohne;
  ohne.setCaption(QStringLiteral("Irgendwas"));
  // An unknown caption falls back to the contents page's URL rather than to an empty URL.
  EXPECT_EQ(helpWindow()->pageFor(&ohne), hilfeseite(QStringLiteral("inhalt")));
}

// ---- The help menu ----

TEST_F(Lauf, DasHilfemenueStehtZuletztMitInhaltUndUeber) {
  // All top-level entries of the main menu bar, in display order.
  const QList<QAction*> menues = Form1->MainMenu1->actions();
  ASSERT_FALSE(menues.isEmpty());
  // The help menu must be the last entry on the bar.
  EXPECT_EQ(menues.back(), Form1->Hilfe1->menuAction());
  EXPECT_EQ(Form1->Hilfe1->title(), QStringLiteral("&Hilfe"));
  // Exactly these two items, in this order; any extra entry fails the comparison.
  EXPECT_EQ(Form1->Hilfe1->actions(), (QList<QAction*>{Form1->Inhalt1, Form1->UeberNumerobil1}));
  EXPECT_EQ(Form1->Inhalt1->text(), QStringLiteral("&Inhalt"));
  // The F1 shortcut on "Inhalt" is what makes F1 in the main window open the contents.
  EXPECT_EQ(Form1->Inhalt1->shortcut(), QKeySequence(Qt::Key_F1));
  EXPECT_EQ(Form1->UeberNumerobil1->text(), QStringLiteral("Ü&ber Numerobil"));

  waehle(Form1->Inhalt1);
  EXPECT_EQ(gezeigteSeite(), QStringLiteral("inhalt"));
  waehle(Form1->UeberNumerobil1);
  EXPECT_EQ(gezeigteSeite(), QStringLiteral("ueber"));
  // The about page's text with fixed blanks turned into spaces, so "Version " followed by the
  // number matches.
  const QString text = seitentext();
  EXPECT_TRUE(text.contains(programmname));
  EXPECT_TRUE(text.contains(QStringLiteral("Version ") + programmversion)) << text.toStdString();
  // Checked separately because with an empty version string the `contains` above would pass on
  // "Version " alone.
  EXPECT_FALSE(programmversion.isEmpty());
  EXPECT_TRUE(text.contains(QStringLiteral("Übungsprogramm für Mathematik")));
}

// ---- Pages, links and pictures ----

namespace {

// Lists the html files directly in the resource folder ":/hilfe", not in subfolders.
// `completeBaseName` drops only the last suffix, so "terme.html" becomes "terme". Sorting keeps
// the order of traces the same between runs.
QStringList alleSeiten() {
  QStringList namen;
  QDirIterator it(QStringLiteral(":/hilfe"), {QStringLiteral("*.html")});
  while (it.hasNext()) namen << QFileInfo(it.next()).completeBaseName();
  namen.sort();
  return namen;
}

// Returns an empty string when the file cannot be opened, so callers see no links and no title
// rather than an error.
QString dateitext(const QString& pfad) {
  QFile datei(pfad);
  if (!datei.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(datei.readAll());
}

}  // namespace

TEST_F(Lauf, JederVerweisUndJedesBildJederSeiteFuehrtZuEtwas) {
  const QStringList seiten = alleSeiten();
  // A lower bound on the page count, so a failed resource load with an empty list cannot make
  // every loop below pass without checking anything.
  ASSERT_GE(seiten.size(), 38);
  // Group 1 is the attribute, group 2 the quoted target; single-quoted or unquoted targets are not
  // matched.
  const QRegularExpression verweis(QStringLiteral("(href|src)=\"([^\"]+)\""));
  int geprueft = 0;
  for (const QString& name : seiten) {
    SCOPED_TRACE(name.toStdString());
    const QUrl seite = hilfeseite(name);
    const QString text = dateitext(QStringLiteral(":/hilfe/") + name + QStringLiteral(".html"));
    EXPECT_TRUE(text.contains(QStringLiteral("<title>"))) << "every page has a title";
    for (const QRegularExpressionMatch& m : verweis.globalMatch(text)) {
      ++geprueft;
      // Relative targets are resolved against the page's own URL, so "terme.html#x" points into
      // the same folder, while "bild:…" stays absolute.
      const QUrl ziel = seite.resolved(QUrl(m.captured(2)));
      SCOPED_TRACE(ziel.toString().toStdString());
      // Pictures with the "bild" scheme are generated in code, not stored as files, so they are
      // checked by drawing them.
      if (ziel.scheme() == QLatin1String("bild")) {
        EXPECT_FALSE(hilfebild(ziel).isNull());
        continue;
      }
      // Any other scheme, such as a web address, stops the test at the first outside link.
      ASSERT_EQ(ziel.scheme(), QStringLiteral("qrc")) << "no page leads out of the program";
      // A qrc URL's path becomes a resource path by prefixing ':', e.g. "/hilfe/terme.html" →
      // ":/hilfe/terme.html".
      const QString pfad = QLatin1Char(':') + ziel.path();
      EXPECT_TRUE(QFile::exists(pfad));
      // An anchor must exist in the target file as a name="…" attribute; an id attribute alone
      // does not satisfy this check.
      if (ziel.hasFragment()) {
        EXPECT_TRUE(dateitext(pfad).contains(QStringLiteral("name=\"") + ziel.fragment() +
                                             QLatin1Char('"')));
      }
    }
  }
  // The count of all checked links and pictures must stay above 150, so a regex that stopped
  // matching cannot pass silently.
  EXPECT_GT(geprueft, 150);
}

// From the contents every page can be reached, most of them directly.
TEST_F(Lauf, VomInhaltAusIstJedeSeiteErreichbar) {
  // Only relative links to "name.html" are followed, where the name is letters, digits, '_' or
  // '-'; a fragment after ".html" is left out of the capture.
  const QRegularExpression verweis(QStringLiteral("href=\"([\\w-]+)\\.html"));
  // Seeded with "inhalt", so a link back to the contents does not queue it a second time.
  QSet<QString> erreicht{QStringLiteral("inhalt")};
  QStringList offen{QStringLiteral("inhalt")};
  // Breadth-first walk: a name is marked before it is queued, so each page is read at most once
  // and the loop ends.
  while (!offen.isEmpty()) {
    const QString name = offen.takeFirst();
    for (const QRegularExpressionMatch& m : verweis.globalMatch(
             dateitext(QStringLiteral(":/hilfe/") + name + QStringLiteral(".html"))))
      if (!erreicht.contains(m.captured(1))) {
        erreicht.insert(m.captured(1));
        offen << m.captured(1);
      }
  }
  // Every page in the resource folder must have been reached; a page only linked in a form the
  // regex does not match counts as unreachable.
  for (const QString& seite : alleSeiten())
    EXPECT_TRUE(erreicht.contains(seite)) << seite.toStdString();
}

TEST_F(Lauf, JedesFesteBildIstGezeichnet) {
  // The names of the fixed pictures; at least ten are required, so an empty list cannot pass the
  // loop.
  const QStringList namen = hilfebildnamen();
  ASSERT_GE(namen.size(), 10);
  for (const QString& name : namen) {
    SCOPED_TRACE(name.toStdString());
    const QImage bild = hilfebild(QUrl(QStringLiteral("bild:") + name));
    ASSERT_FALSE(bild.isNull());
    // Counts pixels that are not exactly white; more than 200 shows something was drawn rather
    // than only a cleared canvas.
    int farbig = 0;
    for (int y = 0; y < bild.height(); ++y)
      for (int x = 0; x < bild.width(); ++x)
        if (bild.pixelColor(x, y) != colours::white) ++farbig;
    EXPECT_GT(farbig, 200);
  }
  // An unknown picture name must yield a null image, which the link test relies on to catch broken
  // `bild:` targets.
  EXPECT_TRUE(hilfebild(QUrl(QStringLiteral("bild:gibtsnicht"))).isNull());
}

// A picture says in words what it shows, for a reader who cannot see it.
TEST_F(Lauf, JedesBildHatEinenAlternativtext) {
  // Matches each img tag up to its first '>', and the alt check runs only within that tag's text.
  const QRegularExpression bild(QStringLiteral("<img\\b[^>]*>"));
  const QRegularExpression alt(QStringLiteral("\\balt=\"([^\"]*)\""));
  int bilder = 0;
  for (const QString& name : alleSeiten()) {
    SCOPED_TRACE(name.toStdString());
    const QString text = dateitext(QStringLiteral(":/hilfe/") + name + QStringLiteral(".html"));
    for (const QRegularExpressionMatch& m : bild.globalMatch(text)) {
      ++bilder;
      // `\b` keeps names ending in "alt" from counting; an alt of only blanks fails the check as
      // empty.
      const QRegularExpressionMatch a = alt.match(m.captured());
      EXPECT_TRUE(a.hasMatch() && !a.captured(1).trimmed().isEmpty()) << m.captured().toStdString();
    }
  }
  // Guards against pages with no pictures at all, or a regex that no longer matches.
  EXPECT_GT(bilder, 10);
}

namespace {

// The relative luminance and the contrast of two colours, as the guidelines for
// accessible web content define them: 4.5 for text, 3 for large headings.
double leuchtdichte(const QColor& farbe) {
  // Undoes the sRGB curve for one channel in 0..1: values up to 0.03928 are linear (c / 12.92),
  // larger ones follow the 2.4 power. So 0 stays 0 and 1 stays 1.
  auto kanal = [](double c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  // The weights add up to 1, so white has luminance 1.0 and black 0.0.
  return 0.2126 * kanal(farbe.redF()) + 0.7152 * kanal(farbe.greenF()) +
         0.0722 * kanal(farbe.blueF());
}

// The ratio does not depend on argument order; white on black gives (1 + 0.05) / (0 + 0.05) = 21,
// and equal colours give 1.
double kontrast(const QColor& a, const QColor& b) {
  const double la = leuchtdichte(a), lb = leuchtdichte(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark desktop theme as desktops ship it: light text on dark ground.
QPalette dunklesThema() {
  // Starts from a default palette and overrides the listed roles; every role not set keeps its
  // default colour.
  QPalette p;
  p.setColor(QPalette::Window, QColor(0x2a, 0x2e, 0x32));
  p.setColor(QPalette::WindowText, QColor(0xfc, 0xfc, 0xfc));
  p.setColor(QPalette::Base, QColor(0x1b, 0x1e, 0x20));
  p.setColor(QPalette::AlternateBase, QColor(0x23, 0x26, 0x29));
  p.setColor(QPalette::Text, QColor(0xfc, 0xfc, 0xfc));
  p.setColor(QPalette::Button, QColor(0x31, 0x36, 0x3b));
  p.setColor(QPalette::ButtonText, QColor(0xfc, 0xfc, 0xfc));
  p.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
  p.setColor(QPalette::HighlightedText, QColor(0xfc, 0xfc, 0xfc));
  p.setColor(QPalette::Link, QColor(0x1d, 0x99, 0xf3));
  p.setColor(QPalette::LinkVisited, QColor(0x9b, 0x59, 0xb6));
  p.setColor(QPalette::ToolTipBase, QColor(0x31, 0x36, 0x3b));
  p.setColor(QPalette::ToolTipText, QColor(0xfc, 0xfc, 0xfc));
  return p;
}

// The weakest contrast of any text on the page shown against the ground it stands on:
// its paragraph's or its table cell's background, or the text field's.
double schwaechsterKontrast(const QTextBrowser* browser, QString* wo) {
  // Starts above any reachable value (at most 21 × 1.5 = 31.5), so the first text fragment always
  // sets it. A page with no text returns 100 and leaves `*wo` unchanged.
  double schwaechster = 100;
  // Taken from the browser's palette, which follows the application palette the theme test sets.
  const QColor grund = browser->palette().color(QPalette::Base);
  const QColor schrift = browser->palette().color(QPalette::Text);
  for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
    QColor hinten = grund;
    // Inside a table the cell's background, if it has a brush, replaces the text field's.
    if (const QTextTable* tabelle = QTextCursor(block).currentTable()) {
      const QBrush zelle = tabelle->cellAt(block.position()).format().background();
      if (zelle.style() != Qt::NoBrush) hinten = zelle.color();
    }
    // A paragraph's own background comes last and wins over both the cell and the field.
    if (block.blockFormat().background().style() != Qt::NoBrush)
      hinten = block.blockFormat().background().color();
    // Headings are held to 3 instead of 4.5: dividing by 3/4.5 scales their contrast by 1.5, so a
    // heading at 3.2 counts as 4.8 and passes.
    const bool ueberschrift = block.blockFormat().headingLevel() > 0;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment stueck = it.fragment();
      // Whitespace-only fragments and images carry no readable text colour and are skipped.
      if (stueck.text().trimmed().isEmpty() || stueck.charFormat().isImageFormat()) continue;
      const QBrush vorn = stueck.charFormat().foreground();
      // A fragment without its own foreground is drawn in the palette's text colour, so that
      // colour is the one measured.
      const QColor farbe = vorn.style() != Qt::NoBrush ? vorn.color() : schrift;
      const double k = kontrast(farbe, hinten) / (ueberschrift ? 3.0 / 4.5 : 1.0);
      // Keeps the lowest value and describes where it occurs, e.g. "Hilfe #1d99f3 auf #1b1e20",
      // for the failure message.
      if (k < schwaechster) {
        schwaechster = k;
        *wo = stueck.text() + QLatin1Char(' ') + farbe.name() + QStringLiteral(" auf ") +
              hinten.name();
      }
    }
  }
  return schwaechster;
}

}  // namespace

// Every page reads in a light and in a dark desktop theme, and a change of theme while a
// page is shown gives it the new colours at once.
TEST_F(Lauf, JedeSeiteIstImHellenUndImDunklenThemaLesbar) {
  // The palette before the test, used for the light pass and restored at the end.
  const QPalette vorher = QApplication::palette();
  waehle(Form1->Inhalt1);
  HelpWindow* hilfe = helpWindow();
  // Light first with the unchanged palette, then the dark theme.
  for (const bool dunkel : {false, true}) {
    SCOPED_TRACE(dunkel ? "dark" : "light");
    QApplication::setPalette(dunkel ? dunklesThema() : vorher);
    // Lets the palette change events reach the help window before pages are loaded under the new
    // colours.
    QApplication::processEvents();
    for (const QString& name : alleSeiten()) {
      SCOPED_TRACE(name.toStdString());
      // Each page is loaded again under the current palette and then measured.
      hilfe->browser()->setSource(hilfeseite(name));
      QString wo;
      // Every page must reach 4.5 in both themes; `wo` names the text and colours that came
      // lowest.
      EXPECT_GE(schwaechsterKontrast(hilfe->browser(), &wo), 4.5) << wo.toStdString();
    }
  }
  // Back to light with the last page still shown: its heading takes the light colours.
  QApplication::setPalette(vorher);
  // Delivers the palette change before the heading's colour is read.
  QApplication::processEvents();
  // Walks to the first heading block; a page without a heading fails the ASSERT below.
  QTextBlock titel = hilfe->browser()->document()->begin();
  while (titel.isValid() && titel.blockFormat().headingLevel() == 0) titel = titel.next();
  ASSERT_TRUE(titel.isValid());
  // The heading's first fragment must carry the light palette's link colour, not the dark one left
  // from the previous pass.
  EXPECT_EQ(titel.begin().fragment().charFormat().foreground().color(),
            vorher.color(QPalette::Link));
}

// The coordinate system of the help is the window's own drawing.
TEST_F(Lauf, DasBildDesKoordinatensystemsIstDieZeichnungDesFensters) {
  // Opens the point window, the one whose drawing the picture is compared to.
  waehle(Form1->Graphen1);
  // A fixed size makes the drawing's pixel positions match those of the picture.
  Funktion->resize(760, 520);
  // Button1 is clicked before the drawing is grabbed, so the grab shows the window after that
  // click.
  klicke(Funktion->Button1);
  const QImage bild = hilfebild(QUrl(QStringLiteral("bild:koordinatensystem-punkt")));
  const QImage fenster = Funktion->grab().toImage();
  // The red grid and the ticks away from the pupil's way and the labels.
  for (const QPoint p : {QPoint(290, 50), QPoint(350, 200), QPoint(45, 80), QPoint(230, 322)})
    EXPECT_EQ(bild.pixelColor(p), fenster.pixelColor(p)) << p.x() << "," << p.y();
  // At least one compared pixel must be red, so two blank images cannot agree by accident.
  EXPECT_EQ(bild.pixelColor(290, 50), colours::red);
}

// ---- The help window ----

namespace {

// A click that comes from the window system, so that a window blocked by a modal one
// does not get it.
void klickeUeberDasSystem(QWidget* knopf) {
  // Maps the button's centre into window coordinates and sends the click to the QWindow, so it
  // passes through Qt's window-system handling where modal blocking applies. A click sent straight
  // to the widget would skip that blocking.
  QWidget* fenster = knopf->window();
  QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, {},
                    knopf->mapTo(fenster, knopf->rect().center()));
}

}  // namespace

TEST_F(Lauf, DasHilfefensterNimmtNebenEinerUebungEingabenAn) {
  // The main window is shown so that it has a native window for the blocked click at the end.
  Form1->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
  waehle(Form1->AddierenundSubtrahieren1);
  // The exercise must be modal, or the input checks below would prove nothing about input beside a
  // modal window.
  ASSERT_TRUE(BtnBottomDlg->isModal());
  klicke(BtnBottomDlg->HelpBtn);
  HelpWindow* hilfe = helpWindow();
  ASSERT_TRUE(hilfe->isVisible());
  // The help window itself is not modal, which is what lets both windows take input.
  EXPECT_FALSE(hilfe->isModal());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(hilfe));

  // Clicks and keys reach it while the exercise is showing modally.
  klickeUeberDasSystem(hilfe->contentsButton());
  EXPECT_EQ(gezeigteSeite(), QStringLiteral("inhalt"));
  klickeUeberDasSystem(hilfe->backButton());
  EXPECT_EQ(gezeigteSeite(), QStringLiteral("rechnen-ganz-addieren"));
  klickeUeberDasSystem(hilfe->forwardButton());
  EXPECT_EQ(gezeigteSeite(), QStringLiteral("inhalt"));
  // Focus goes into the text so Escape, sent through the window handle, reaches the help window
  // and closes it.
  hilfe->browser()->setFocus();
  QTest::keyClick(hilfe->windowHandle(), Qt::Key_Escape);
  EXPECT_FALSE(hilfe->isVisible());

  // The exercise keeps the main window blocked: its menu opens nothing.
  QTest::mouseClick(
      Form1->windowHandle(), Qt::LeftButton, {},
      Form1->MainMenu1->mapTo(
          Form1, Form1->MainMenu1->actionGeometry(Form1->MainMenu1->actions().front()).center()));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_TRUE(BtnBottomDlg->isVisible());
  // The exercise itself takes its clicks.
  ziehe({0, 0, 0, 5, 6});
  klickeUeberDasSystem(BtnBottomDlg->Button1);
  EXPECT_EQ(BtnBottomDlg->Label5->caption().trimmed(), QStringLiteral("6"));
}

// The context menu of the help text takes its keys while an exercise shows modally: Escape
// closes it. The main window's menus stay blocked.
TEST_F(Lauf, DasKontextmenueDerHilfeNimmtNebenEinerUebungTastenAn) {
  Form1->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
  waehle(Form1->AddierenundSubtrahieren1);
  ASSERT_TRUE(BtnBottomDlg->isModal());
  klicke(BtnBottomDlg->HelpBtn);
  HelpWindow* hilfe = helpWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(hilfe));

  // Right clicks in a text browser land on its viewport, so the position is taken from there.
  QWidget* text = hilfe->browser()->viewport();
  QTest::mouseClick(hilfe->windowHandle(), Qt::RightButton, {},
                    text->mapTo(hilfe, text->rect().center()));
  // The right click must open the help text's context menu as the active popup.
  auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menue, nullptr);
  // Escape through the menu's own window handle closes it while the exercise is still modal; the
  // help window stays open.
  QTest::keyClick(menue->windowHandle(), Qt::Key_Escape);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_TRUE(hilfe->isVisible());

  // The main window's menu is popped up directly, which the blocked click above could not do.
  Form1->Rechnen1->popup(Form1->mapToGlobal(QPoint(10, 10)));
  ASSERT_EQ(QApplication::activePopupWidget(), Form1->Rechnen1);
  QTest::keyClick(Form1->Rechnen1->windowHandle(), Qt::Key_Escape);
  // Escape does not reach a popup of the blocked main window, so it is still the active popup
  // afterwards.
  EXPECT_EQ(QApplication::activePopupWidget(), Form1->Rechnen1);
  // Hidden by hand, since Escape could not close it, so the popup does not stay open after this
  // test.
  Form1->Rechnen1->hide();
  EXPECT_TRUE(BtnBottomDlg->isVisible());
}

// Beside the window it is asked from, on the side with room, so that the exercise stays
// in sight.
TEST_F(Lauf, DieHilfeOeffnetNebenDemFensterDasSieRuft) {
  // The available area excludes panels and task bars, which the help window must not cover.
  const QRect flaeche = QGuiApplication::primaryScreen()->availableGeometry();
  // One window near the left edge, one near the right, so the help has to choose the free side
  // each time.
  for (const bool links : {true, false}) {
    SCOPED_TRACE(links ? "window on the left" : "window on the right");
    Form fenster;
    fenster.setCaption(QStringLiteral("Prozentrechnung"));
    fenster.setDialogClientSize(300, 200);
    fenster.show();
    // At the right, `right() - 320` leaves room for the 300-pixel client area and its frame.
    fenster.move(links ? flaeche.left() + 10 : flaeche.right() - 320, flaeche.top() + 50);
    // Opens help for this window directly; the caption "Prozentrechnung" gives it a page.
    showHelpFor(&fenster);
    ASSERT_TRUE(helpWindow()->isVisible());
    // The frames, borders included, must not overlap; the positions and widths are printed to show
    // which side was chosen.
    EXPECT_FALSE(helpWindow()->frameGeometry().intersects(fenster.frameGeometry()))
        << helpWindow()->frameGeometry().x() << "," << helpWindow()->frameGeometry().width() << " "
        << fenster.frameGeometry().x() << "," << fenster.frameGeometry().width() << " screen "
        << flaeche.width();
    // The help window stays fully inside the available area and keeps a readable width of at least
    // 300.
    EXPECT_TRUE(flaeche.contains(helpWindow()->geometry()));
    EXPECT_GE(helpWindow()->width(), 300);
    hilfeZu();
  }
}

TEST_F(Lauf, DasHilfefensterIstLesbarUndBenannt) {
  waehle(Form1->Inhalt1);
  HelpWindow* hilfe = helpWindow();
  // The text must be at least 11.5 pt and larger in pixels than an exercise dialog's font.
  QFont schrift = hilfe->browser()->font();
  EXPECT_GE(QFontInfo(schrift).pointSizeF(), 11.5);
  EXPECT_GT(QFontInfo(schrift).pixelSize(), QFontInfo(BtnBottomDlg->font()).pixelSize());
  EXPECT_EQ(hilfe->windowTitle(), QStringLiteral("Hilfe - Inhalt"));
  // The accessible name a screen reader would read; empty when Qt has no accessibility interface
  // for the object.
  auto name = [](QObject* o) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(o);
    return iface ? iface->text(QAccessible::Name) : QString();
  };
  // The text's accessible name carries the current page's title after "Hilfetext, ".
  EXPECT_EQ(name(hilfe->browser()), QStringLiteral("Hilfetext, Inhalt"));
  EXPECT_EQ(name(hilfe->backButton()), QStringLiteral("Zurück"));
  EXPECT_EQ(name(hilfe->forwardButton()), QStringLiteral("Vorwärts"));
  EXPECT_EQ(name(hilfe->contentsButton()), QStringLiteral("Inhalt"));
  EXPECT_EQ(name(hilfe->closeButton()), QStringLiteral("Schließen"));
  // Focus starts in the text rather than on a button.
  EXPECT_EQ(hilfe->focusWidget(), hilfe->browser()) << "a screen reader starts in the text";
  // A link leads on.
  hilfe->browser()->setSource(hilfeseite(QStringLiteral("terme")));
  EXPECT_EQ(hilfe->windowTitle(), QStringLiteral("Hilfe - Termberechnung"));
  EXPECT_TRUE(hilfe->backButton()->isEnabled());
}

// Ctrl+plus and Ctrl+minus make the text larger and smaller, for every page after it, and
// Ctrl+0 brings it back; a change of the system's font keeps the zoom.
TEST_F(Lauf, StrgPlusUndMinusVergroessernUndVerkleinernDieSeite) {
  waehle(Form1->Inhalt1);
  HelpWindow* hilfe = helpWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(hilfe));
  QTextBrowser* text = hilfe->browser();
  // Baseline size and document height, taken before any zoom step.
  const qreal normal = text->font().pointSizeF();
  const qreal hoehe = text->document()->size().height();
  // Sends one key with the given modifiers to the text and returns the point size that results.
  auto taste = [&](Qt::Key key, Qt::KeyboardModifiers mods = Qt::ControlModifier) {
    QTest::keyClick(text, key, mods);
    return text->font().pointSizeF();
  };
  // Each step adds an eighth of the normal size: 1.125, 1.25, then 1.375 exactly, which the third
  // step checks with the keypad plus.
  EXPECT_GT(taste(Qt::Key_Plus), normal);
  const qreal groesser = taste(Qt::Key_Plus);
  EXPECT_GT(groesser, normal * 1.2);
  // A larger font must also give a taller document, showing the page was laid out again and not
  // only scaled.
  EXPECT_GT(text->document()->size().height(), hoehe) << "the page is laid out anew";
  EXPECT_EQ(taste(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier), normal * 1.375);
  // The zoom stays with the window, not with the page, so a newly loaded page keeps 1.375.
  text->setSource(hilfeseite(QStringLiteral("terme")));
  EXPECT_EQ(text->font().pointSizeF(), normal * 1.375) << "the next page keeps the size";
  // A system font change is delivered as an event directly to the help window; the zoom must
  // survive it.
  QEvent neueSchrift(QEvent::ApplicationFontChange);
  QApplication::sendEvent(hilfe, &neueSchrift);
  EXPECT_EQ(text->font().pointSizeF(), normal * 1.375) << "so does a new system font";
  // Ctrl+0 goes back exactly to the normal size.
  EXPECT_EQ(taste(Qt::Key_0), normal);
  // Two steps down give 0.875 and then 0.75; a third step stays at 0.75, the lower limit.
  taste(Qt::Key_Minus);
  EXPECT_LT(taste(Qt::Key_Minus), normal);
  EXPECT_EQ(taste(Qt::Key_Minus), normal * 0.75) << "never smaller than three quarters";
  // From 0.75 one step up gives 0.875; Ctrl+= counts as plus.
  EXPECT_EQ(taste(Qt::Key_Equal), normal * 0.875) << "Ctrl+= is plus without Shift";
  // Sets the zoom step back to normal once the test is done.
  hilfe->zoom(0);
}

// At the width the help opens with on the narrowest screen schools use (1280 pixels, and
// 1920 at 150 %), no page needs scrolling sideways, also not with the worked solution of a
// number-line task and its picture.
TEST_F(Lauf, KeineSeiteBrauchtBeiDerStandardbreiteWaagerechtesRollen) {
  waehle(Form1->Inhalt1);
  HelpWindow* hilfe = helpWindow();
  // The width the help opens with, computed for a 1280 × 1024 screen rather than the test screen.
  const int breite = hilfe->defaultWidth(QRect(0, 0, 1280, 1024));
  hilfe->resize(breite, 700);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(hilfe));
  QApplication::processEvents();
  // Confirms the window manager kept the requested width, or the scroll checks would measure
  // another width.
  ASSERT_EQ(hilfe->width(), breite);
  QTextBrowser* text = hilfe->browser();
  // The document's widest extent, printed only in failure messages.
  auto breitesteZeile = [&] { return text->document()->size().width(); };
  for (const QString& name : alleSeiten()) {
    SCOPED_TRACE(name.toStdString());
    text->setSource(hilfeseite(name));
    // A horizontal scroll bar maximum of 0 means the page fits the view without sideways
    // scrolling.
    EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0)
        << breitesteZeile() << " wide in " << text->viewport()->width();
  }

  // The help stays open where it is while the number line poses its tasks.
  jedesMalAndereZufaelle();
  for (const int stufeIndex : {0, 1}) {
    for (QAction* TForm1::*befehl : {&TForm1::Zahlenstrahl1, &TForm1::AddierenamZahlenstrahl1}) {
      stelleEin(stufeIndex);
      waehle(Form1->*befehl);
      // Each round: new task, check (which unlocks the solution), then the help button. The help
      // window must keep its width when reopened.
      for (int i = 0; i < 20; ++i) {
        klicke(Form9->button3);
        klicke(Form9->Button2);
        klicke(Form9->HelpBtn);
        ASSERT_EQ(hilfe->width(), breite);
        // The worked solution must actually be on the page, or the width check would test the
        // locked page instead.
        ASSERT_TRUE(seitentext().contains(QStringLiteral("Lösungsweg deiner Aufgabe")));
        ASSERT_EQ(text->horizontalScrollBar()->maximum(), 0)
            << Form9->Edit1->text().toStdString() << ": " << breitesteZeile() << " wide in "
            << text->viewport()->width();
      }
      Form9->close();
    }
  }
}

// ---- Worked solutions ----

namespace {

// The coordinate window through its menu command, large enough that its panel leaves the
// whole system free.
void oeffneKoordinaten(QAction* TForm1::*befehl) {
  // Chooses the menu command, then enlarges the window; later presses at fixed points rely on that
  // size.
  waehle(Form1->*befehl);
  Funktion->resize(800, 600);
}

// A press on its drawing, as a pupil clicks.
void druecke(QPoint p) {
  // Press and release at the same point in `Funktion`'s coordinates, the way a single click is
  // judged.
  QTest::mousePress(Funktion, Qt::LeftButton, {}, p);
  QTest::mouseRelease(Funktion, Qt::LeftButton, {}, p);
}

// Opens the window's help and tells whether it shows a worked solution.
bool zeigtLoesungsweg(BitBtn* hilfe) {
  // Opens the help, reads the text, closes it again. The heading must be present in both states;
  // the solution counts as shown unless the "try first" prompt is there.
  klicke(hilfe);
  const QString text = seitentext();
  hilfeZu();
  EXPECT_TRUE(text.contains(QStringLiteral("Lösungsweg deiner Aufgabe")));
  return !text.contains(QStringLiteral("Probiere deine Aufgabe zuerst selbst"));
}

}  // namespace

TEST_F(Lauf, DerLoesungswegKommtErstNachDerKontrolle) {
  // Before any task the drill's page must not reveal a solution.
  waehle(Form1->AddierenundSubtrahieren1);
  EXPECT_FALSE(zeigtLoesungsweg(BtnBottomDlg->HelpBtn)) << "before the first task";
  // These draws give the task ( -35 ) + ( 12 ), whose answer is -23.
  ziehe({1, 0, 0, 35, 12});
  klicke(BtnBottomDlg->Button1);
  EXPECT_FALSE(zeigtLoesungsweg(BtnBottomDlg->HelpBtn));
  // A wrong answer, -47, is typed; checking it still unlocks the solution.
  tippe(BtnBottomDlg->Edit1, QStringLiteral("-47"));
  klicke(BtnBottomDlg->Button2);
  ASSERT_EQ(BtnBottomDlg->Label11->caption(), QStringLiteral("Das Ergebnis ist falsch"));
  klicke(BtnBottomDlg->HelpBtn);
  const QString text = seitentext();
  // The solution shows the task with its numbers and the single input, -23.
  EXPECT_TRUE(text.contains(QStringLiteral("( -35 ) + ( 12 ) =")));
  EXPECT_TRUE(text.contains(QStringLiteral("Tippe ein: -23")));
  hilfeZu();
  // A new task locks the solution again until it is checked.
  ziehe({0, 0, 0, 5, 6});
  klicke(BtnBottomDlg->Button1);
  EXPECT_FALSE(zeigtLoesungsweg(BtnBottomDlg->HelpBtn)) << "a new task is tried first";

  // On a page of another mode the drill's solution does not show.
  tippe(BtnBottomDlg->Edit1, QStringLiteral("11"));
  klicke(BtnBottomDlg->Button2);
  ASSERT_TRUE(zeigtLoesungsweg(BtnBottomDlg->HelpBtn));
  // Another mode's page, opened directly, must not show the drill's solution.
  showHelpPage(hilfeseite(QStringLiteral("rechnen-ganz-multiplizieren")));
  EXPECT_FALSE(seitentext().contains(QStringLiteral("Lösungsweg deiner Aufgabe")));
}

TEST_F(Lauf, HilfeUndLoesungswegAendernNichtsAnDenPunktenUndAnDerAufgabe) {
  // Nonzero entries in both tables, so a help call that reset or changed scores would show in the
  // comparison.
  ergebnisse[2][0] = 5;
  funktionsergebnisse[gebietDreisatz][1] = 3;
  // Each case: level, menu command, window, and a step that makes a task and checks or tries it,
  // unlocking the solution.
  struct Fall {
    int stufe;
    QAction* TForm1::*befehl;
    Form* fenster;
    std::function<void()> pruefe;
  };
  const std::vector<Fall> faelle = {
      {0, &TForm1::AddierenundSubtrahieren1, BtnBottomDlg,
       [] {
         ziehe({0, 1, 0, 7, 9});
         klicke(BtnBottomDlg->Button1);
         tippe(BtnBottomDlg->Edit1, QStringLiteral("3"));
         klicke(BtnBottomDlg->Button2);
       }},
      {3, &TForm1::Multiplizieren1, BtnBottomDlg4,
       [] {
         klicke(BtnBottomDlg4->Button1);
         tippe(BtnBottomDlg4->Edit2, QStringLiteral("1"));
         klicke(BtnBottomDlg4->Button2);
       }},
      {0, &TForm1::Termberechnung1, Form11,
       [] {
         klicke(Form11->button3);
         tippe(Form11->Edit3, QStringLiteral("x"));
         klicke(Form11->Button4);
       }},
      {0, &TForm1::AddierenamZahlenstrahl1, Form9,
       [] {
         klicke(Form9->button3);
         klicke(Form9->Button2);
       }},
      {0, &TForm1::Berechnen1, BtnBottomDlg6,
       [] {
         ziehe({0, 24, 39, 0});
         klicke(BtnBottomDlg6->Button1);
         tippe(BtnBottomDlg6->Edit3, QStringLiteral("3"));
         klicke(BtnBottomDlg6->Button2);
       }},
      {0, &TForm1::Dreisatz1, BtnBottomDlg5,
       [] {
         klicke(BtnBottomDlg5->Button1);
         tippe(BtnBottomDlg5->Edit6, QStringLiteral("5"));
         klicke(BtnBottomDlg5->Button2);
       }},
      {0, &TForm1::Testen1, BtnBottomDlg2,
       [] {
         klicke(BtnBottomDlg2->Button2);
         tippe(BtnBottomDlg2->Edit11, QStringLiteral("3"));
         klicke(BtnBottomDlg2->Button1);
       }},
      {1, &TForm1::Koordinatensystem1, Funktion,
       [] {
         Funktion->resize(800, 600);
         klicke(Funktion->Button1);
         klicke(Funktion->button3);
         druecke(QPoint(120, 130));
       }},
      {0, &TForm1::ZuordnungsvorschriftvonGraphen1, Funktion,
       [] {
         Funktion->resize(800, 600);
         klicke(Funktion->Button1);
         klicke(Funktion->button3);
         tippe(Funktion->Edit1, QStringLiteral("2"));
         klicke(Funktion->Button2);
       }},
      {2, &TForm1::Ordnen1, Zahlenordnen,
       [] {
         klicke(Zahlenordnen->Button1);
         tippe(Zahlenordnen->Edit1, QStringLiteral("1"));
         klicke(Zahlenordnen->Button2);
       }},
      {0, &TForm1::Winkelhalbierende1, Form10,
       [] {
         klicke(Form10->button3);
         zieheLinie({300, 300}, {400, 400});
         klicke(Form10->Button4);
       }},
  };
  // Per case: the task is made and tried, a snapshot of scores and screen is taken, help is opened
  // by button and by F1, and both must be unchanged.
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.fenster->objectName().toStdString());
    stelleEin(fall.stufe);
    waehle(Form1->*fall.befehl);
    // Runs the case's own steps, after which the solution must be unlocked.
    fall.pruefe();
    const Stand vorher = stand();
    // The window's pixels before help, to show the help neither redraws nor resets the task.
    const QImage bildVorher = fall.fenster->grab().toImage();
    BitBtn* hilfe = hilfeknopf(fall.fenster);
    // ASSERT, so a case whose steps failed to unlock the solution stops rather than comparing
    // meaningless states.
    ASSERT_TRUE(zeigtLoesungsweg(hilfe));
    druecheF1(fall.fenster);
    hilfeZu();
    // The score snapshot is compared only after help has been opened twice and closed.
    EXPECT_EQ(stand(), vorher);
    EXPECT_EQ(fall.fenster->grab().toImage(), bildVorher) << "the window shows what it showed";
    fall.fenster->close();
  }
}

// Three kinds at each of levels 0–2, 300 random tasks each; the solution's single input must be
// judged right for every one of them.
TEST_F(Lauf, DerLoesungswegDesDrillsIstRichtigFuerZufaelligeAufgaben) {
  jedesMalAndereZufaelle();
  struct Art {
    int stufe;
    QAction* TForm1::*befehl;
  };
  for (const Art art : {Art{0, &TForm1::AddierenundSubtrahieren1}, Art{0, &TForm1::Multiplizieren1},
                        Art{0, &TForm1::Division1}, Art{1, &TForm1::AddierenundSubtrahieren1},
                        Art{1, &TForm1::Multiplizieren1}, Art{1, &TForm1::Division1},
                        Art{2, &TForm1::AddierenundSubtrahieren1}, Art{2, &TForm1::Multiplizieren1},
                        Art{2, &TForm1::Division1}}) {
    stelleEin(art.stufe);
    waehle(Form1->*art.befehl);
    for (int i = 0; i < 300; ++i) {
      // Buttons are clicked with `click()` directly, so each task is made and checked immediately.
      BtnBottomDlg->Button1->click();
      // The solution is computed from the window's present task value, not from the labels.
      const Loesungsweg weg = loesungsweg(BtnBottomDlg->aufgabenwert());
      ASSERT_EQ(weg.eingaben.size(), 1);
      BtnBottomDlg->Edit1->setText(weg.eingaben.front());
      BtnBottomDlg->Button2->click();
      ASSERT_EQ(BtnBottomDlg->Label11->caption(), QStringLiteral("Das Ergebnis ist richtig"))
          << "level " << art.stufe << ": " << BtnBottomDlg->Label1->caption().toStdString()
          << BtnBottomDlg->Label2->caption().toStdString() << " "
          << BtnBottomDlg->Label3->caption().toStdString() << " "
          << BtnBottomDlg->Label4->caption().toStdString()
          << BtnBottomDlg->Label5->caption().toStdString() << " typed "
          << weg.eingaben.front().toStdString();
    }
    BtnBottomDlg->close();
  }
}

// Fractions at levels 3 and 4, all three operations, 300 random tasks each.
TEST_F(Lauf, DerLoesungswegDerBruecheIstRichtigUndGekuerzt) {
  jedesMalAndereZufaelle();
  for (const int stufeIndex : {3, 4})
    for (QAction* TForm1::*befehl :
         {&TForm1::AddierenundSubtrahieren1, &TForm1::Multiplizieren1, &TForm1::Division1}) {
      stelleEin(stufeIndex);
      waehle(Form1->*befehl);
      for (int i = 0; i < 300; ++i) {
        BtnBottomDlg4->Button1->click();
        const Loesungsweg weg = loesungsweg(BtnBottomDlg4->aufgabenwert());
        // Three inputs go into Edit1, Edit2 and Edit3 in that order.
        ASSERT_EQ(weg.eingaben.size(), 3);
        BtnBottomDlg4->Edit1->setText(weg.eingaben[0]);
        BtnBottomDlg4->Edit2->setText(weg.eingaben[1]);
        BtnBottomDlg4->Edit3->setText(weg.eingaben[2]);
        BtnBottomDlg4->Button2->click();
        ASSERT_EQ(BtnBottomDlg4->Label11->caption(), QStringLiteral("Das Ergebnis ist richtig"))
            << weg.eingaben.join(QLatin1Char('|')).toStdString();
        // A proper fraction in lowest terms.
        if (!weg.eingaben[1].isEmpty()) {
          const int z = weg.eingaben[1].toInt(), n = weg.eingaben[2].toInt();
          EXPECT_LT(z, n);
          EXPECT_EQ(std::gcd(z, n), 1);
        }
      }
      BtnBottomDlg4->close();
    }
}

// The term window shows (with "Richtige Lösung") exactly the texts that the steps end in.
TEST_F(Lauf, DerLoesungswegDerTermeEndetInDenTextenDieDasFensterAnnimmt) {
  // 300 random terms; the solution's two inputs, intermediate and final result, must both be
  // judged right.
  jedesMalAndereZufaelle();
  waehle(Form1->Termberechnung1);
  for (int i = 0; i < 300; ++i) {
    Form11->button3->click();
    const Loesungsweg weg = loesungsweg(Form11->aufgabenwert());
    ASSERT_EQ(weg.eingaben.size(), 2);
    Form11->Edit2->setText(weg.eingaben[0]);
    Form11->Edit3->setText(weg.eingaben[1]);
    Form11->Button4->click();
    ASSERT_EQ(Form11->Label4->caption(), QStringLiteral("Das Zwischenergebnis ist richtig"));
    ASSERT_EQ(Form11->Label5->caption(), QStringLiteral("Das Endergebnis ist richtig"));
    // The solution's html must contain the term as the window shows it in Edit1.
    EXPECT_TRUE(weg.html.contains(Form11->Edit1->text())) << "the steps start from the term";
  }
}

// Level 0 and level 1, placing numbers then adding on the line, 100 random tasks each.
TEST_F(Lauf, DerLoesungswegAmZahlenstrahlIstDerSprungDesFensters) {
  jedesMalAndereZufaelle();
  for (const int stufeIndex : {0, 1}) {
    stelleEin(stufeIndex);
    // Placing: letting go where the solution says is right.
    waehle(Form1->Zahlenstrahl1);
    for (int i = 0; i < 100; ++i) {
      Form9->button3->click();
      const Zahlenstrahlloesung l = zahlenstrahlloesung(Form9->aufgabenwert());
      // Placing tasks give a column to let go at, not a hop.
      ASSERT_TRUE(l.platzieren);
      // Press and release at the same x on the line's image; y = 50 is the row the checks below
      // use.
      QTest::mousePress(Form9->Image1, Qt::LeftButton, {}, QPoint(l.ziel, 50));
      QTest::mouseRelease(Form9->Image1, Qt::LeftButton, {}, QPoint(l.ziel, 50));
      Form9->Button2->click();
      ASSERT_EQ(Form9->Label1->caption(), QStringLiteral("Das Ergebnis ist richtig"));
    }
    Form9->close();

    // Adding: the solution's hop lies exactly under the red hop of the check.
    waehle(Form1->AddierenamZahlenstrahl1);
    for (int i = 0; i < 100; ++i) {
      Form9->button3->click();
      const Zahlenstrahlloesung l = zahlenstrahlloesung(Form9->aufgabenwert());
      ASSERT_FALSE(l.platzieren);
      // The result must equal the window's own numbers: zahl1 + zahl2 when `subtraktion` is 0,
      // otherwise zahl1 − zahl2.
      EXPECT_DOUBLE_EQ(l.ergebnis, Form9->subtraktion == 0 ? Form9->zahl1 + Form9->zahl2
                                                           : Form9->zahl1 - Form9->zahl2);
      // Dragging from `von` to `bis` draws the pupil's arc, which the check then compares with its
      // red arc.
      QTest::mousePress(Form9->Image1, Qt::LeftButton, {}, QPoint(l.von, 50));
      QTest::mouseRelease(Form9->Image1, Qt::LeftButton, {}, QPoint(l.bis, 50));
      Form9->Button2->click();
      const QImage bild = Form9->Image1->bitmap();
      int schwarz = 0, rot = 0;
      // In the top 50 rows the pupil's black arc must be fully covered by the red one, so no black
      // pixel remains.
      for (int y = 0; y < 50; ++y)
        for (int x = 0; x < bild.width(); ++x) {
          if (bild.pixelColor(x, y) == colours::black) ++schwarz;
          if (bild.pixelColor(x, y) == colours::red) ++rot;
        }
      ASSERT_EQ(schwarz, 0) << "the pupil's arc shows beside the red one: " << l.von << " to "
                            << l.bis;
      // A hop of zero length has no arc, so red is only required when `von` and `bis` differ.
      if (l.von != l.bis) {
        EXPECT_GT(rot, 0);
      }
    }
    Form9->close();
  }
}

namespace {

// Where a picture of a stretch of the number line starts on the window's whole line: the
// column of the whole line that the picture's first column shows, found by its numbers.
std::optional<int> beginnAmStrahl(const QImage& bild) {
  // The whole line as the window draws it, on a white 660 × 100 image.
  QImage strahl(660, 100, QImage::Format_RGB32);
  strahl.fill(colours::white);
  Canvas c(&strahl);
  c.setBrushColor(colours::white);
  TForm9::strahlZeichnen(c);
  // Below the line only its numbers are drawn; the arrowhead at the right is left out.
  for (int anfang = 0; anfang + bild.width() <= strahl.width(); ++anfang) {
    bool gleich = true;
    for (int y = 67; y < 100 && gleich; ++y)
      for (int x = 0; x < bild.width() - 14 && gleich; ++x)
        gleich = bild.pixelColor(x, y) == strahl.pixelColor(anfang + x, y);
    if (gleich) return anfang;
  }
  return std::nullopt;
}

}  // namespace

// The picture of the number line's solution is drawn from the present task, on the
// window's own line.
TEST_F(Lauf, DasLoesungsbildZeigtDieAufgabeDesFensters) {
  waehle(Form1->Zahlenstrahl1);
  // These draws give a placing task whose number is 3, by the message below.
  ziehe({13, 0});
  klicke(Form9->button3);
  const QImage bild = hilfebild(QUrl(QStringLiteral("bild:loesung-zahlenstrahl")));
  const std::optional<int> anfang = beginnAmStrahl(bild);
  ASSERT_TRUE(anfang.has_value());
  // Line column 410 must be red in the picture, where the message places the arrow at 3; column
  // 380 must be white.
  EXPECT_EQ(bild.pixelColor(410 - *anfang, 50), colours::red) << "the arrow at 3";
  EXPECT_EQ(bild.pixelColor(380 - *anfang, 50), colours::white);
  // The offset must be at most 320, so the line's column 320, which the message names as 0, lies
  // inside the picture.
  EXPECT_LE(*anfang, 320) << "0 is in the picture";
  // Checking unlocks the worked solution, whose text names the number.
  klicke(Form9->Button2);
  klicke(Form9->HelpBtn);
  EXPECT_TRUE(seitentext().contains(QStringLiteral("Die Zahl 3 ist eine ganze Zahl")));
}

// ---- Worked solutions of the functions, percent and ordering windows ----

TEST_F(Lauf, DerLoesungswegDerProzentrechnungIstRichtigFuerZufaelligeAufgaben) {
  jedesMalAndereZufaelle();
  waehle(Form1->Berechnen1);
  // Counts tasks of each kind 1–3; `at()` throws on any other kind, failing the test.
  std::array<int, 3> arten{};
  for (int i = 0; i < 300; ++i) {
    BtnBottomDlg6->Button1->click();
    const Loesungsweg weg = loesungsweg(BtnBottomDlg6->aufgabenwert());
    ASSERT_EQ(weg.eingaben.size(), 3);
    // Each of the three kinds must turn up more than 50 times out of 300.
    ++arten.at(size_t(BtnBottomDlg6->aufgabenart - 1));
    // The given fields are saved before the solution overwrites them, for the failure message.
    const QString gegeben = BtnBottomDlg6->Edit1->text() + QLatin1Char('|') +
                            BtnBottomDlg6->Edit2->text() + QLatin1Char('|') +
                            BtnBottomDlg6->Edit3->text();
    BtnBottomDlg6->Edit1->setText(weg.eingaben[0]);
    BtnBottomDlg6->Edit2->setText(weg.eingaben[1]);
    BtnBottomDlg6->Edit3->setText(weg.eingaben[2]);
    BtnBottomDlg6->Button2->click();
    ASSERT_EQ(BtnBottomDlg6->Label4->caption(), QStringLiteral("Das Ergebnis ist richtig"))
        << gegeben.toStdString() << " typed " << weg.eingaben.join(QLatin1Char('|')).toStdString();
  }
  for (const int anzahl : arten) EXPECT_GT(anzahl, 50);
}

// The formula with the task's numbers, the decimals up to the third and the rounding.
TEST_F(Lauf, DerLoesungswegDerProzentrechnungRundetWieDasFenster) {
  struct Fall {
    std::vector<int> zuege;  // the kind, then p, G and W less 1
    const char* antwort;
    const char* rechnung;
    const char* rundung;
  };
  const std::vector<Fall> faelle = {
      {{1, 31, 0, 0}, "3,13", "G = 1 · 100 : 32 = 100 : 32 = 3,125", "hier eine 5"},
      {{1, 2, 0, 0}, "33,33", "G = 1 · 100 : 3 = 100 : 3 = 33,333…", "hier eine 3"},
      {{1, 31, 0, 2}, "9,38", "= 300 : 32 = 9,375", "Also rundest du auf: G ≈ 9,38."},
      {{0, 24, 39, 0}, "10", "W = 40 · 25 : 100 = 1000 : 100 = 10", "Runden musst du nicht"},
      {{2, 0, 29, 89}, "300", "p = 90 · 100 : 30 = 9000 : 30 = 300", "ohne das Prozentzeichen"},
  };
  // Each row's draws, per the field comment, fix the kind and p, G and W, e.g. {1, 31, 0, 0}: p =
  // 32, G = 1, W = 1.
  waehle(Form1->Berechnen1);
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.antwort);
    ziehe(fall.zuege);
    klicke(BtnBottomDlg6->Button1);
    // The field to type into depends on the kind: kind 1 uses Edit3, kind 2 Edit2, any other
    // Edit1.
    Edit* feld = BtnBottomDlg6->aufgabenart == 1   ? BtnBottomDlg6->Edit3
                 : BtnBottomDlg6->aufgabenart == 2 ? BtnBottomDlg6->Edit2
                                                   : BtnBottomDlg6->Edit1;
    // A wrong "1" is typed and checked, only to unlock the solution.
    tippe(feld, QStringLiteral("1"));
    klicke(BtnBottomDlg6->Button2);
    klicke(BtnBottomDlg6->HelpBtn);
    const QString text = seitentext();
    EXPECT_TRUE(text.contains(QString::fromUtf8(fall.rechnung))) << text.toStdString();
    // The rounding note must match the first case's rule: 3,125 ends in 5, so it rounds up to
    // 3,13.
    EXPECT_TRUE(text.contains(QString::fromUtf8(fall.rundung))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Tippe in das Feld")));
    hilfeZu();
    // The row's answer, typed afterwards, must be judged right, so the solution and the window
    // round alike.
    tippe(feld, QString::fromUtf8(fall.antwort));
    klicke(BtnBottomDlg6->Button2);
    EXPECT_EQ(BtnBottomDlg6->Label4->caption(), QStringLiteral("Das Ergebnis ist richtig"));
  }
}

namespace {

// The intermediate step through the greatest common divisor that the solution offers
// besides the one through 1: its left and right number, none where there is no such way.
std::optional<std::pair<QString, QString>> ggtSchritt(const QString& html) {
  // Static so it is compiled once. The numbers are joined by U+00A0 and "≙" as written in the
  // html; from "…durch 2: 6 ≙ 18" it captures 6 and 18.
  static const QRegularExpression weg(
      QStringLiteral("Der ggT ist \\d+\\.[^:]*: (\\d+)\u00a0≙\u00a0(\\d+)"));
  const QRegularExpressionMatch m = weg.match(html);
  if (!m.hasMatch()) return std::nullopt;
  return std::pair{m.captured(1), m.captured(2)};
}

}  // namespace

TEST_F(Lauf, DerLoesungswegDesDreisatzesIstRichtigAuchUeberDenGgT) {
  jedesMalAndereZufaelle();
  // Both rule-of-three commands, 300 random tasks each.
  for (QAction* TForm1::*befehl : {&TForm1::Dreisatz2, &TForm1::Dreisatz1}) {
    waehle(Form1->*befehl);
    int ueberGgT = 0;
    for (int i = 0; i < 300; ++i) {
      BtnBottomDlg5->Button1->click();
      const Loesungsweg weg = loesungsweg(BtnBottomDlg5->aufgabenwert());
      // Four inputs: the intermediate row in Edit3 and Edit4, the answer in Edit6, the rule in
      // edit7.
      ASSERT_EQ(weg.eingaben.size(), 4);
      // The task's givens, used only in failure messages.
      const std::string aufgabe =
          (BtnBottomDlg5->Edit1->text() + QLatin1Char(' ') + BtnBottomDlg5->Edit2->text() +
           QLatin1Char(' ') + BtnBottomDlg5->Edit5->text())
              .toStdString();
      BtnBottomDlg5->Edit3->setText(weg.eingaben[0]);
      BtnBottomDlg5->Edit4->setText(weg.eingaben[1]);
      BtnBottomDlg5->Edit6->setText(weg.eingaben[2]);
      BtnBottomDlg5->edit7->setText(weg.eingaben[3]);
      BtnBottomDlg5->Button2->click();
      ASSERT_EQ(BtnBottomDlg5->Label9->caption(), QStringLiteral("Der Zwischenschritt ist richtig"))
          << aufgabe;
      ASSERT_EQ(BtnBottomDlg5->Label10->caption(),
                QStringLiteral("Der Schluss auf die gesuchte Größe ist richtig"))
          << aufgabe;
      ASSERT_EQ(BtnBottomDlg5->Label11->caption(),
                QStringLiteral("Die Funktionsvorschrift ist richtig"))
          << aufgabe;
      // The other way it shows is right as well.
      if (const auto schritt = ggtSchritt(weg.html)) {
        ++ueberGgT;
        BtnBottomDlg5->Edit3->setText(schritt->first);
        BtnBottomDlg5->Edit4->setText(schritt->second);
        BtnBottomDlg5->Button2->click();
        ASSERT_EQ(BtnBottomDlg5->Label9->caption(),
                  QStringLiteral("Der Zwischenschritt ist richtig"))
            << aufgabe << " through " << schritt->first.toStdString();
      } else {
        EXPECT_TRUE(weg.html.contains(QStringLiteral("Hier gibt es nur den Weg über 1")));
      }
    }
    // More than 30 of 300 tasks must offer the gcd way, or that branch is barely exercised.
    EXPECT_GT(ueberGgT, 30);
    BtnBottomDlg5->close();
  }
}

TEST_F(Lauf, DerLoesungswegDesDreisatzesZeigtDieDreiZeilen) {
  struct Fall {
    QAction* TForm1::*befehl;
    std::vector<int> zuege;
    std::vector<const char*> zeilen;
  };
  // These draws give fixed tasks: for proportion 12 ≙ 36, so q = 3 and 18 ≙ 54; for inverse 12 ≙
  // 5, so 60 and 20 ≙ 3.
  const std::vector<Fall> faelle = {
      {&TForm1::Dreisatz2,
       {11, 2, 17},
       {"12 ≙ 36", "1 ≙ 3", "18 ≙ 54", "q = 36 : 12 = 3",
        "Der ggT ist 6. In Zeile 2 teilst du "
        "beide Seiten durch 2: 6 ≙ 18"}},
      {&TForm1::Dreisatz1,
       {11, 4, 19},
       {"12 ≙ 5", "5 · 12 = 60", "1 ≙ 60", "60 : 20 = 3", "20 ≙ 3", "x --> 60/x",
        "Der ggT ist 4. In Zeile 2 teilst du links durch 3 und nimmst rechts mal 3: 4 ≙ 15"}},
  };
  for (const Fall& fall : faelle) {
    waehle(Form1->*fall.befehl);
    ziehe(fall.zuege);
    klicke(BtnBottomDlg5->Button1);
    // Checking with empty fields is enough to unlock the solution.
    klicke(BtnBottomDlg5->Button2);
    klicke(BtnBottomDlg5->HelpBtn);
    const QString text = seitentext();
    for (const char* zeile : fall.zeilen)
      EXPECT_TRUE(text.contains(QString::fromUtf8(zeile))) << zeile << "\n" << text.toStdString();
    hilfeZu();
    BtnBottomDlg5->close();
  }
}

TEST_F(Lauf, DerLoesungswegDerWertetabellenIstRichtigSpalteFuerSpalte) {
  jedesMalAndereZufaelle();
  struct Art {
    QAction* TForm1::*befehl;
    bool testen;
  };
  // Both tables in compute mode and in test mode, 200 random tasks each.
  for (const Art art : {Art{&TForm1::Wertetabellen1, false}, Art{&TForm1::Testen1, true},
                        Art{&TForm1::Wertetabellen2, false}, Art{&TForm1::Testen2, true}}) {
    waehle(Form1->*art.befehl);
    TBtnBottomDlg2* d = BtnBottomDlg2;
    // The ten value cells from left to right.
    const std::array<Edit*, 10> zellen = {d->Edit6,  d->Edit7,  d->Edit8,  d->Edit9,  d->Edit10,
                                          d->Edit11, d->Edit12, d->Edit13, d->Edit14, d->Edit15};
    for (int i = 0; i < 200; ++i) {
      d->Button2->click();
      const Loesungsweg weg = loesungsweg(d->aufgabenwert());
      // In test mode the first five cells are given, so the solution supplies only the last five.
      const size_t erste = art.testen ? 5 : 0;
      ASSERT_EQ(size_t(weg.eingaben.size()), zellen.size() - erste);
      for (size_t k = erste; k < zellen.size(); ++k)
        zellen[k]->setText(weg.eingaben.at(qsizetype(k - erste)));
      d->Button1->click();
      // The two modes report success with different text; compute mode ends with a full stop.
      ASSERT_EQ(d->Label1->caption(), art.testen ? QStringLiteral("Das Ergebnis ist richtig")
                                                 : QStringLiteral("Das Ergebnis ist richtig."))
          << d->caption().toStdString() << ": "
          << weg.eingaben.join(QLatin1Char('|')).toStdString();
      // The solution must name the column made wrong, or say all columns when `fehlerspalte` is
      // above 5.
      if (art.testen) {
        // The column made wrong is the one the solution names.
        if (d->fehlerspalte <= 5)
          EXPECT_TRUE(weg.html.contains(QStringLiteral("In Spalte %1 ist").arg(d->fehlerspalte)));
        else
          EXPECT_TRUE(weg.html.contains(QStringLiteral("In allen Spalten ist")));
      }
    }
    d->close();
  }
}

TEST_F(Lauf, DerLoesungswegDerPunkteTrifftDenPunktUndBeantwortetDieFrage) {
  jedesMalAndereZufaelle();
  // Level 0 and level 1, point tasks in the first quadrant and in all quadrants, 100 rounds each.
  for (const int stufeIndex : {0, 1})
    for (QAction* TForm1::*befehl : {&TForm1::Graphen1, &TForm1::Koordinatensystem1}) {
      stelleEin(stufeIndex);
      oeffneKoordinaten(befehl);
      int fragen = 0;
      for (int i = 0; i < 100; ++i) {
        // The solution of the task still shown tells whether a new task first asks a yes/no
        // question, and which answer is right.
        const Koordinatenloesung vorher = koordinatenloesung(Funktion->aufgabenwert());
        if (vorher.funktion) {
          ++fragen;
          // Old message records are cleared, so the last one shown is this question's verdict.
          seams::clearBoxes();
          // The box answer is preset to the right one, so the window's verdict checks the
          // solution's answer.
          seams::presetAnswer(*vorher.funktion ? mrYes : mrNo);
        }
        Funktion->button3->click();
        if (vorher.funktion) {
          ASSERT_FALSE(seams::shownMessages().empty());
          ASSERT_EQ(seams::shownMessages().back().text, QStringLiteral("Die Antwort ist richtig"));
        }
        // The new task must be a point task answered by exactly one click, which must be judged
        // right.
        const Koordinatenloesung l = koordinatenloesung(Funktion->aufgabenwert());
        ASSERT_TRUE(l.punktaufgabe);
        ASSERT_EQ(l.klicks.size(), 1u);
        druecke(l.klicks.front());
        ASSERT_EQ(Funktion->Label2->caption(), QStringLiteral("Das Ergebnis ist richtig"))
            << Funktion->Edit1->text().toStdString() << " "
            << Funktion->Edit2->text().toStdString();
      }
      // At least 19 of 100 rounds must have asked the question.
      EXPECT_GE(fragen, 19);
      Funktion->close();
    }
}

TEST_F(Lauf, DieLoesungspunkteDerGraphenSindRichtigUndDerFaktorWirdRichtigAbgelesen) {
  jedesMalAndereZufaelle();
  for (const int stufeIndex : {0, 1}) {
    stelleEin(stufeIndex);
    // Drawing: both points of the solution are judged right.
    for (QAction* TForm1::*befehl : {&TForm1::Graphen2, &TForm1::Graphen3}) {
      oeffneKoordinaten(befehl);
      for (int i = 0; i < 100; ++i) {
        Funktion->button3->click();
        const Koordinatenloesung l = koordinatenloesung(Funktion->aufgabenwert());
        ASSERT_EQ(l.klicks.size(), 2u) << Funktion->Edit1->text().toStdString();
        druecke(l.klicks[0]);
        ASSERT_EQ(Funktion->Label2->caption(), QStringLiteral("Der 1.Punkt ist richtig"))
            << Funktion->Edit1->text().toStdString();
        druecke(l.klicks[1]);
        ASSERT_EQ(Funktion->Label2->caption(), QStringLiteral("Der 2.Punkt ist richtig"))
            << Funktion->Edit1->text().toStdString();
      }
      Funktion->close();
    }
    // Reading the factor: the typed solution is right, and so are presses on its points.
    for (QAction* TForm1::*befehl :
         {&TForm1::ZuordnungsvorschriftenvonGraphen1, &TForm1::ZuordnungsvorschriftvonGraphen1}) {
      oeffneKoordinaten(befehl);
      for (int i = 0; i < 100; ++i) {
        Funktion->button3->click();
        const Loesungsweg weg = loesungsweg(Funktion->aufgabenwert());
        const Koordinatenloesung l = koordinatenloesung(Funktion->aufgabenwert());
        ASSERT_EQ(weg.eingaben.size(), 1);
        ASSERT_EQ(l.klicks.size(), 2u);
        // A reading point at the origin would give no factor, so the first point must lie
        // elsewhere.
        EXPECT_NE(l.zehntel[0], QPoint(0, 0)) << "the origin tells no factor";
        Funktion->Edit1->setText(weg.eingaben.front());
        Funktion->Button2->click();
        ASSERT_EQ(Funktion->Label2->caption(), QStringLiteral("Das Ergebnis ist richtig"))
            << "typed " << weg.eingaben.front().toStdString();
        // The reading modes also accept presses on both solution points.
        druecke(l.klicks[0]);
        ASSERT_EQ(Funktion->Label2->caption(), QStringLiteral("Der 1.Punkt ist richtig"));
        druecke(l.klicks[1]);
        ASSERT_EQ(Funktion->Label2->caption(), QStringLiteral("Der 2.Punkt ist richtig"));
      }
      Funktion->close();
    }
  }
}

// The point's way and the reading of a graph, worded for the present task.
TEST_F(Lauf, DerLoesungswegImKoordinatensystemBeschreibtDenWeg) {
  struct Fall {
    int stufe;
    QAction* TForm1::*befehl;
    std::vector<int> zuege;
    std::vector<const char*> saetze;
  };
  // Each row: level, command, draws for the task, and sentences the worked solution must contain,
  // e.g. {3, 4} → P(3 ¦ 4), 3 right, 4 up.
  const std::vector<Fall> faelle = {
      {0, &TForm1::Graphen1, {3, 4}, {"P(3 ¦ 4)", "Gehe 3 nach rechts", "Gehe 4 nach oben"}},
      {0,
       &TForm1::Koordinatensystem1,
       {2, 7},
       {"P(-3 ¦ 2)", "also negativ: Gehe 3 nach links", "Gehe 2 nach oben"}},
      {1,
       &TForm1::Koordinatensystem1,
       {27, 35},
       {"P(-2.3 ¦ -1.5)", "Gehe 2,3 nach links: 2 Kästchen und dann noch 3 Zehntel",
        "Gehe 1,5 nach unten", "genau in die Mitte"}},
      {0, &TForm1::Graphen1, {0, 6}, {"Der x-Wert ist 0: Du bleibst auf der y-Achse."}},
      {0, &TForm1::Graphen2, {2}, {"x -> 3 · x", "(1 | 3)", "y = m · x = 3 · 1 = 3", "(2 | 6)"}},
      {0, &TForm1::Graphen3, {5}, {"x -> 6 / x", "(1 | 6)", "Probe: x · y = 1 · 6 = 6", "(2 | 3)"}},
      {1,
       &TForm1::ZuordnungsvorschriftenvonGraphen1,
       {4},
       {"(2 | 5)", "m = y : x = 5 : 2 = 2,5", "Tippe ein: 2,5"}},
      {0, &TForm1::ZuordnungsvorschriftenvonGraphen1, {3}, {"(1 | 4)", "Bei x = 1 ist y = m"}},
      {0,
       &TForm1::ZuordnungsvorschriftvonGraphen1,
       {5},
       {"(1 | 6)", "m = x · y = 1 · 6 = 6", "Probe mit einem zweiten Punkt, (2 | 3)"}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.saetze.front());
    stelleEin(fall.stufe);
    oeffneKoordinaten(fall.befehl);
    ziehe(fall.zuege);
    klicke(Funktion->button3);
    // Rule modes have a check button with "Neuer &Graph" on button3; there the check unlocks the
    // solution, elsewhere a press on the drawing does.
    if (Funktion->Button2->isVisible() &&
        Funktion->button3->caption() == QStringLiteral("Neuer &Graph"))
      klicke(Funktion->Button2);
    else
      druecke({60, 60});
    klicke(Funktion->HelpBtn);
    const QString text = seitentext();
    for (const char* satz : fall.saetze)
      EXPECT_TRUE(text.contains(QString::fromUtf8(satz))) << satz << "\n" << text.toStdString();
    hilfeZu();
    Funktion->close();
  }
}

TEST_F(Lauf, DasBildDesLoesungswegsZeigtDenWegZumPunkt) {
  // Draws {3, 4} give the point P(3 ¦ 4), whose path the picture must show.
  oeffneKoordinaten(&TForm1::Graphen1);
  ziehe({3, 4});
  klicke(Funktion->button3);
  const QImage bild = hilfebild(QUrl(QStringLiteral("bild:loesung-koordinaten")));
  ASSERT_FALSE(bild.isNull());
  // Blue at (100, 320) on the way right and at (140, 260) on the way up; red grid above the point.
  EXPECT_EQ(bild.pixelColor(100, 320), colours::blue) << "3 to the right";
  EXPECT_EQ(bild.pixelColor(140, 260), colours::blue) << "4 up";
  EXPECT_EQ(bild.pixelColor(140, 150), colours::red) << "the grid above the point";
  int rot = 0;
  // Counts red pixels in a 21 × 21 square around the point; more than 3 shows the red cross is
  // drawn there.
  for (int y = 190; y <= 210; ++y)
    for (int x = 130; x <= 150; ++x) rot += bild.pixelColor(x, y) == colours::red;
  EXPECT_GT(rot, 3) << "the red x on the point";
}

TEST_F(Lauf, DerLoesungswegDesOrdnensIstRichtigFuerZufaelligeAufgaben) {
  jedesMalAndereZufaelle();
  // Levels 0–2, 200 random tasks each; all five solution inputs must be judged right.
  for (const int stufeIndex : {0, 1, 2}) {
    stelleEin(stufeIndex);
    waehle(Form1->Ordnen1);
    TZahlenordnen* d = Zahlenordnen;
    for (int i = 0; i < 200; ++i) {
      d->Button1->click();
      const Loesungsweg weg = loesungsweg(d->aufgabenwert());
      ASSERT_EQ(weg.eingaben.size(), 5);
      // Each field gets the input at its position: Edit1 gets 0, through Edit5 getting 4.
      for (Edit* feld : {d->Edit1, d->Edit2, d->Edit3, d->Edit4, d->Edit5})
        feld->setText(weg.eingaben.at(feld == d->Edit1   ? 0
                                      : feld == d->Edit2 ? 1
                                      : feld == d->Edit3 ? 2
                                      : feld == d->Edit4 ? 3
                                                         : 4));
      d->Button2->click();
      ASSERT_EQ(d->Label11->caption(), QStringLiteral("Das Ergebnis ist richtig"))
          << weg.eingaben.join(QLatin1Char('|')).toStdString();
    }
    d->close();
  }
}

TEST_F(Lauf, DerLoesungswegDesOrdnensBegruendetDieReihenfolge) {
  waehle(Form1->Ordnen1);
  // Digits swapped (-12, -21), then 3 and -3 (sign drawn 1) and 5: shuffled in place.
  ziehe({1, 1, 0, 3, 1, 3, 0, 5, 0, 0, 0, 0, 0});
  klicke(Zahlenordnen->Button1);
  klicke(Zahlenordnen->Button2);
  klicke(Zahlenordnen->HelpBtn);
  const QString text = seitentext();
  // The negatives are ordered by the reverse of their absolute values.
  EXPECT_TRUE(text.contains(QStringLiteral("Die Beträge: 21 > 12 > 3. Also -21 < -12 < -3.")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Bei den positiven Zahlen")));
  EXPECT_TRUE(text.contains(QStringLiteral("Der Größe nach: -21 < -12 < -3 < 3 < 5")));
}

// Trying comes first in every new window too: a check (in the coordinate window a press on
// the drawing, in its rule modes "Prüfen") unlocks the solution, a new task or an opening
// that empties the task locks it again.
TEST_F(Lauf, DieNeuenLoesungswegeKommenErstNachDemVersuch) {
  // Each case: how to open, how to make a new task, how to try, and whether reopening empties the
  // task.
  struct Fall {
    const char* name;
    QAction* TForm1::*befehl;
    Form* fenster;
    std::function<void()> neu;
    std::function<void()> versuche;
    bool oeffnenLeert;  // opening empties the task, so trying starts anew
  };
  // Wraps a function returning the button, so the button is looked up only when the step runs, not
  // when the table is built.
  const auto klickeAuf = [](auto knopf) { return [knopf] { klicke(knopf()); }; };
  const std::vector<Fall> faelle = {
      {"percent", &TForm1::Berechnen1, BtnBottomDlg6,
       klickeAuf([] { return BtnBottomDlg6->Button1; }),
       klickeAuf([] { return BtnBottomDlg6->Button2; }), false},
      {"rule of three", &TForm1::Dreisatz2, BtnBottomDlg5,
       klickeAuf([] { return BtnBottomDlg5->Button1; }),
       klickeAuf([] { return BtnBottomDlg5->Button2; }), true},
      {"value table", &TForm1::Testen2, BtnBottomDlg2,
       klickeAuf([] { return BtnBottomDlg2->Button2; }),
       klickeAuf([] { return BtnBottomDlg2->Button1; }), true},
      {"ordering", &TForm1::Ordnen1, Zahlenordnen, klickeAuf([] { return Zahlenordnen->Button1; }),
       klickeAuf([] { return Zahlenordnen->Button2; }), true},
      // The point and the function stay across openings, and so does what was tried.
      {"points", &TForm1::Graphen1, Funktion, klickeAuf([] { return Funktion->button3; }),
       [] {
         druecke({80, 80});
       },
       false},
      {"graphs", &TForm1::Graphen3, Funktion, klickeAuf([] { return Funktion->button3; }),
       [] {
         druecke({80, 80});
       },
       false},
      {"reading graphs", &TForm1::ZuordnungsvorschriftenvonGraphen1, Funktion,
       klickeAuf([] { return Funktion->button3; }), klickeAuf([] { return Funktion->Button2; }),
       true},
  };
  // Point-window cases get the enlarged size that their presses at fixed points need.
  const auto oeffne = [](const Fall& fall) {
    waehle(Form1->*fall.befehl);
    if (fall.fenster == Funktion) Funktion->resize(800, 600);
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    oeffne(fall);
    BitBtn* hilfe = hilfeknopf(fall.fenster);
    // Before any attempt on a new task, the solution stays locked.
    fall.neu();
    EXPECT_FALSE(zeigtLoesungsweg(hilfe));
    fall.versuche();
    EXPECT_TRUE(zeigtLoesungsweg(hilfe));
    fall.neu();
    EXPECT_FALSE(zeigtLoesungsweg(hilfe)) << "a new task is tried first";
    fall.versuche();
    fall.fenster->close();
    oeffne(fall);
    // After closing and reopening, the solution is shown again unless opening empties the task: an
    // emptied task expects false, a kept one true.
    EXPECT_NE(zeigtLoesungsweg(hilfe), fall.oeffnenLeert);
    fall.fenster->close();
  }
  // In the rule modes a press on the graph tries no factor, and the point tasks ask for a
  // click where there is no check button.
  oeffneKoordinaten(&TForm1::ZuordnungsvorschriftvonGraphen1);
  // In this rule mode a press on the graph is not an attempt, so the solution stays locked.
  klicke(Funktion->button3);
  druecke({80, 80});
  EXPECT_FALSE(zeigtLoesungsweg(Funktion->HelpBtn));
  Funktion->close();
  oeffneKoordinaten(&TForm1::Koordinatensystem1);
  // Point tasks have no check button; their prompt asks the pupil to click the point.
  klicke(Funktion->HelpBtn);
  EXPECT_TRUE(seitentext().contains(
      QStringLiteral("Probiere deine Aufgabe zuerst selbst und klicke den Punkt an.")));
}

// ---- Worked solutions of the geometry window ----

TEST_F(Lauf, DerLoesungswegDerGeometrieIstRichtigFuerZufaelligeAufgaben) {
  jedesMalAndereZufaelle();
  for (QAction* TForm1::*befehl : {&TForm1::Spiegelungen1, &TForm1::Drehungen1,
                                   &TForm1::Mittelsenkrechte1, &TForm1::Winkelhalbierende1}) {
    // Each geometry mode, 40 random tasks; the solution's marks must be judged right.
    oeffne(Form1->*befehl);
    SCOPED_TRACE(Form10->caption().toStdString());
    for (int i = 0; i < 40; ++i) {
      klicke(Form10->button3);
      const Geometrieloesung l = geometrieloesung(Form10->aufgabenwert());
      // Two marks for a line, three for a triangle.
      ASSERT_EQ(l.marken.size(), l.linie ? 2u : 3u);
      for (const QPoint p : l.marken) {
        // Every mark must fall inside the drawing area, or setting it would miss the image.
        ASSERT_TRUE(Form10->Image1->geometry().contains(p)) << p.x() << "," << p.y();
        setzePunkt(p);
      }
      // Button7 ends a line and Button6 a triangle, then Button4 checks.
      klicke(l.linie ? Form10->Button7 : Form10->Button6);
      klicke(Form10->Button4);
      ASSERT_EQ(Form10->Label2->caption(), QStringLiteral("Das Ergebnis ist richtig"));
    }
    Form10->close();
  }
  // Free construction has no task and so no solution.
  oeffne(Form1->FreiesKonstruieren1);
  // Free construction has no task, so the solution has no marks.
  EXPECT_TRUE(geometrieloesung(Form10->aufgabenwert()).marken.empty());
  Form10->close();
}

// The construction steps with the numbers of the task: lengths on the set square's scale
// to the millimetre, the compass's radius, the angle to type.
TEST_F(Lauf, DerLoesungswegDerGeometrieNenntDieSchritteMitDenZahlenDerAufgabe) {
  struct Fall {
    QAction* TForm1::*befehl;
    std::vector<int> ziehungen;
    std::vector<const char*> saetze;
  };
  // Each row: the command, the draws for a fixed task, and the sentences the steps must contain.
  const std::vector<Fall> faelle = {
      // The axis is set upright at x = 400 after the task is made.
      {&TForm1::Spiegelungen1,
       spiegelaufgabe({QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)}, {349, 30}, {348, 480}),
       {"Spiegle das Dreieck ABC", "A ist 6,7 cm von der Achse entfernt",
        "B ist 3,3 cm von der Achse entfernt", "markiere dort A'"}},
      {&TForm1::Drehungen1,
       andereaufgabe({QPoint(20, 12), QPoint(28, 12), QPoint(24, 20)}, {300, 300}, 90),
       {"um 90° gegen den Uhrzeigersinn", "zeigt etwa 349°", "A ist 3,4 cm von Z entfernt",
        "349° + 90° = 439°, also eine ganze Drehung weniger: 79°"}},
      {&TForm1::Mittelsenkrechte1,
       andereaufgabe({QPoint(12, 20), QPoint(24, 20), QPoint(12, 12)}),
       {"Die Strecke AB ist 4 cm lang, die Hälfte ist 2 cm", "auf 3,5 cm",
        "je 2,9 cm von der Mitte M"}},
      {&TForm1::Winkelhalbierende1,
       andereaufgabe({QPoint(12, 12), QPoint(24, 12), QPoint(12, 24)}),
       {"Stelle den Zirkel auf 2 cm", "Kreise mit gleichem Radius bilden eine Raute",
        "etwa 0°, für den anderen etwa 270°",
        "Gehe vom Schenkel bei 270° gegen den Uhrzeigersinn zum Schenkel bei 0°",
        "270° + 45° = 315°"}},
  };
  for (const Fall& fall : faelle) {
    oeffne(Form1->*fall.befehl);
    SCOPED_TRACE(Form10->caption().toStdString());
    neueAufgabe(fall.ziehungen);
    // In the mirror mode the axis is set by hand after the task, so the distances in the steps
    // come from this upright axis.
    if (Form10->spiegelmodus()) {
      Form10->achsex1 = Form10->achsex2 = 400;
      Form10->achsey1 = 25;
      Form10->achsey2 = 500;
    }
    klicke(Form10->HelpBtn);
    // Before the check the page still asks to try first.
    EXPECT_TRUE(seitentext().contains(QStringLiteral("Probiere deine Aufgabe zuerst selbst")));
    hilfeZu();
    // The solution's own marks and line choice are used, then checked as right.
    const Geometrieloesung l = geometrieloesung(Form10->aufgabenwert());
    for (const QPoint p : l.marken) setzePunkt(p);
    klicke(l.linie ? Form10->Button7 : Form10->Button6);
    klicke(Form10->Button4);
    EXPECT_EQ(Form10->Label2->caption(), QStringLiteral("Das Ergebnis ist richtig"));
    klicke(Form10->HelpBtn);
    const QString text = seitentext();
    for (const char* satz : fall.saetze)
      EXPECT_TRUE(text.contains(QString::fromUtf8(satz))) << satz << "\n" << text.toStdString();
    hilfeZu();
    // A new task is tried first again.
    klicke(Form10->button3);
    klicke(Form10->HelpBtn);
    EXPECT_TRUE(seitentext().contains(QStringLiteral("Probiere deine Aufgabe zuerst selbst")));
    hilfeZu();
    Form10->close();
  }
}
