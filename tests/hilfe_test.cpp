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
#include <QSet>
#include <QTest>
#include <functional>
#include <memory>
#include <numeric>
#include <vector>

#include "app/programm.h"
#include "common/programmzustand.h"
#include "common/zufall.h"
#include "drills/Unit2.h"
#include "drills/Unit6.h"
#include "functions/Unit4.h"
#include "functions/Unit5.h"
#include "functions/Unit7.h"
#include "geometry/Unit10.h"
#include "hilfe/bilder.h"
#include "hilfe/loesungswege.h"
#include "hilfe/wegweiser.h"
#include "numberline/Unit9.h"
#include "percent/Unit8.h"
#include "platform/colours.h"
#include "platform/help.h"
#include "platform/seams.h"
#include "shell/Unit1.h"
#include "shell/Unit3.h"
#include "shell/Unitaust.h"
#include "terms/Unit11.h"
#include "tests/support/testlauf.h"

namespace {

void stelleEin(int stufeIndex) {
  waehle(Form1->Schwierigkeitsgrad1);
  BtnBottomDlg1->RadioGroup1->item(stufeIndex)->click();
  klicke(BtnBottomDlg1->OKBtn);
}

QString gezeigteSeite() {
  return helpWindow() && helpWindow()->isVisible() ? seitenname(helpWindow()->page()) : QString();
}

// The text of the page shown, its fixed blanks as blanks.
QString seitentext() {
  return helpWindow()->browser()->toPlainText().replace(QChar(0x00a0), QLatin1Char(' '));
}

BitBtn* hilfeknopf(QWidget* fenster) {
  return fenster->findChild<BitBtn*>(QStringLiteral("HelpBtn"));
}

// F1 where the focus of the window stands, as the pupil presses it.
void druecheF1(QWidget* fenster) {
  QWidget* ziel = fenster->focusWidget() ? fenster->focusWidget() : fenster;
  QTest::keyClick(ziel, Qt::Key_F1);
}

void hilfeZu() {
  if (helpWindow()) helpWindow()->close();
}

struct Stand {
  Ergebnistabelle ergebnisse;
  Funktionstabelle funktionen;
  bool operator==(const Stand&) const = default;
};

Stand stand() {
  return {ergebnisse, funktionsergebnisse};
}

// Every new task with another seed of the clock, so that the tasks differ.
void jedesMalAndereZufaelle() {
  auto zaehler = std::make_shared<int>(0);
  seams::setZufallsuhr([zaehler] { return (*zaehler)++ * 7919 % 86400000; });
}

}  // namespace

// ---- Which page ----

TEST_F(Lauf, HilfeUndF1OeffnenDieSeiteDesFenstersInSeinemModus) {
  struct Fall {
    int stufe;
    QAction* TForm1::*befehl;
    Form* fenster;
    const char* seite;
  };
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
      {3, &TForm1::Division1, BtnBottomDlg4, "brueche-multiplizieren"},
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
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.seite);
    stelleEin(fall.stufe);
    waehle(Form1->*fall.befehl);
    ASSERT_TRUE(fall.fenster->isVisible());
    BitBtn* hilfe = hilfeknopf(fall.fenster);
    ASSERT_NE(hilfe, nullptr);
    klicke(hilfe);
    EXPECT_EQ(gezeigteSeite(), QLatin1String(fall.seite)) << "Hilfe";
    EXPECT_TRUE(fall.fenster->isVisible()) << "the exercise stays open beside the help";
    hilfeZu();
    druecheF1(fall.fenster);
    EXPECT_EQ(gezeigteSeite(), QLatin1String(fall.seite)) << "F1";
    hilfeZu();
    fall.fenster->close();
  }
}

// The windows and modes that other parts of the program add are found by their captions.
TEST_F(Lauf, NeueFensterUndModiFindenIhreSeiteAmTitel) {
  const std::vector<std::pair<QString, const char*>> faelle = {
      {QStringLiteral("Zahlen ordnen"), "zahlen-ordnen"},
      {QStringLiteral("Auswertung Funktionen"), "auswertung-funktionen"},
      {QStringLiteral("Geometrie - Konstruktionen - Freies Konstruieren"),
       "geometrie-freies-konstruieren"},
      {QStringLiteral("Graphen Antiproportionaler Funktionen"), "graphen-antiproportional"},
  };
  for (const auto& [titel, seite] : faelle) {
    SCOPED_TRACE(seite);
    Form fenster;
    fenster.setCaption(titel);
    auto* hilfe =
        new BitBtn(&fenster, QStringLiteral("HelpBtn"), {8, 8, 77, 27}, BitBtn::Kind::Help);
    fenster.showModal();
    klicke(hilfe);
    EXPECT_EQ(gezeigteSeite(), QLatin1String(seite));
    hilfeZu();
    druecheF1(&fenster);
    EXPECT_EQ(gezeigteSeite(), QLatin1String(seite));
    hilfeZu();
  }
  // The geometry window itself in the free mode, as its menu command opens it.
  Form10->oeffnen(QStringLiteral("Geometrie - Konstruktionen - Freies Konstruieren"));
  klicke(Form10->HelpBtn);
  EXPECT_EQ(gezeigteSeite(), QStringLiteral("geometrie-freies-konstruieren"));
}

// A message box belongs to the window that asked; F1 in the main window, in the help window
// or in a window without a page shows the contents.
TEST_F(Lauf, FensterOhneEigeneSeiteZeigenIhrenBesitzerOderDenInhalt) {
  waehle(Form1->Graphen1);
  QWidget frage(Funktion);
  frage.setWindowFlag(Qt::Dialog);
  EXPECT_EQ(seiteFuer(&frage), QStringLiteral("punkte-erster-quadrant"));
  Funktion->close();

  Form1->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
  Form1->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
  QTest::keyClick(Form1, Qt::Key_F1);
  EXPECT_EQ(gezeigteSeite(), QStringLiteral("inhalt"));
  helpWindow()->browser()->setSource(hilfeseite(QStringLiteral("terme")));
  QTest::keyClick(helpWindow()->browser(), Qt::Key_F1);
  EXPECT_EQ(gezeigteSeite(), QStringLiteral("inhalt"));

  Form ohne;
  ohne.setCaption(QStringLiteral("Irgendwas"));
  EXPECT_EQ(helpWindow()->pageFor(&ohne), hilfeseite(QStringLiteral("inhalt")));
}

// ---- The help menu ----

TEST_F(Lauf, DasHilfemenueStehtZuletztMitInhaltUndUeber) {
  const QList<QAction*> menues = Form1->MainMenu1->actions();
  ASSERT_FALSE(menues.isEmpty());
  EXPECT_EQ(menues.back(), Form1->Hilfe1->menuAction());
  EXPECT_EQ(Form1->Hilfe1->title(), QStringLiteral("&Hilfe"));
  EXPECT_EQ(Form1->Hilfe1->actions(), (QList<QAction*>{Form1->Inhalt1, Form1->UeberNumerobil1}));
  EXPECT_EQ(Form1->Inhalt1->text(), QStringLiteral("&Inhalt"));
  EXPECT_EQ(Form1->Inhalt1->shortcut(), QKeySequence(Qt::Key_F1));
  EXPECT_EQ(Form1->UeberNumerobil1->text(), QStringLiteral("Ü&ber Numerobil"));

  waehle(Form1->Inhalt1);
  EXPECT_EQ(gezeigteSeite(), QStringLiteral("inhalt"));
  waehle(Form1->UeberNumerobil1);
  EXPECT_EQ(gezeigteSeite(), QStringLiteral("ueber"));
  const QString text = seitentext();
  EXPECT_TRUE(text.contains(programmname));
  EXPECT_TRUE(text.contains(QStringLiteral("Version ") + programmversion)) << text.toStdString();
  EXPECT_FALSE(programmversion.isEmpty());
  EXPECT_TRUE(text.contains(QStringLiteral("Übungsprogramm für Mathematik")));
}

// ---- Pages, links and pictures ----

namespace {

QStringList alleSeiten() {
  QStringList namen;
  QDirIterator it(QStringLiteral(":/hilfe"), {QStringLiteral("*.html")});
  while (it.hasNext()) namen << QFileInfo(it.next()).completeBaseName();
  namen.sort();
  return namen;
}

QString dateitext(const QString& pfad) {
  QFile datei(pfad);
  if (!datei.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(datei.readAll());
}

}  // namespace

TEST_F(Lauf, JederVerweisUndJedesBildJederSeiteFuehrtZuEtwas) {
  const QStringList seiten = alleSeiten();
  ASSERT_GE(seiten.size(), 38);
  const QRegularExpression verweis(QStringLiteral("(href|src)=\"([^\"]+)\""));
  int geprueft = 0;
  for (const QString& name : seiten) {
    SCOPED_TRACE(name.toStdString());
    const QUrl seite = hilfeseite(name);
    const QString text = dateitext(QStringLiteral(":/hilfe/") + name + QStringLiteral(".html"));
    EXPECT_TRUE(text.contains(QStringLiteral("<title>"))) << "every page has a title";
    for (const QRegularExpressionMatch& m : verweis.globalMatch(text)) {
      ++geprueft;
      const QUrl ziel = seite.resolved(QUrl(m.captured(2)));
      SCOPED_TRACE(ziel.toString().toStdString());
      if (ziel.scheme() == QLatin1String("bild")) {
        EXPECT_FALSE(hilfebild(ziel).isNull());
        continue;
      }
      ASSERT_EQ(ziel.scheme(), QStringLiteral("qrc")) << "no page leads out of the program";
      const QString pfad = QLatin1Char(':') + ziel.path();
      EXPECT_TRUE(QFile::exists(pfad));
      if (ziel.hasFragment()) {
        EXPECT_TRUE(dateitext(pfad).contains(QStringLiteral("name=\"") + ziel.fragment() +
                                             QLatin1Char('"')));
      }
    }
  }
  EXPECT_GT(geprueft, 150);
}

// From the contents every page can be reached, most of them directly.
TEST_F(Lauf, VomInhaltAusIstJedeSeiteErreichbar) {
  const QRegularExpression verweis(QStringLiteral("href=\"([\\w-]+)\\.html"));
  QSet<QString> erreicht{QStringLiteral("inhalt")};
  QStringList offen{QStringLiteral("inhalt")};
  while (!offen.isEmpty()) {
    const QString name = offen.takeFirst();
    for (const QRegularExpressionMatch& m : verweis.globalMatch(
             dateitext(QStringLiteral(":/hilfe/") + name + QStringLiteral(".html"))))
      if (!erreicht.contains(m.captured(1))) {
        erreicht.insert(m.captured(1));
        offen << m.captured(1);
      }
  }
  for (const QString& seite : alleSeiten())
    EXPECT_TRUE(erreicht.contains(seite)) << seite.toStdString();
}

TEST_F(Lauf, JedesFesteBildIstGezeichnet) {
  const QStringList namen = hilfebildnamen();
  ASSERT_GE(namen.size(), 10);
  for (const QString& name : namen) {
    SCOPED_TRACE(name.toStdString());
    const QImage bild = hilfebild(QUrl(QStringLiteral("bild:") + name));
    ASSERT_FALSE(bild.isNull());
    int farbig = 0;
    for (int y = 0; y < bild.height(); ++y)
      for (int x = 0; x < bild.width(); ++x)
        if (bild.pixelColor(x, y) != colours::white) ++farbig;
    EXPECT_GT(farbig, 200);
  }
  EXPECT_TRUE(hilfebild(QUrl(QStringLiteral("bild:gibtsnicht"))).isNull());
}

// The coordinate system of the help is the window's own drawing.
TEST_F(Lauf, DasBildDesKoordinatensystemsIstDieZeichnungDesFensters) {
  waehle(Form1->Graphen1);
  Funktion->resize(760, 520);
  klicke(Funktion->Button1);
  const QImage bild = hilfebild(QUrl(QStringLiteral("bild:koordinatensystem-punkt")));
  const QImage fenster = Funktion->grab().toImage();
  // The red grid and the ticks away from the pupil's way and the labels.
  for (const QPoint p : {QPoint(290, 50), QPoint(350, 200), QPoint(45, 80), QPoint(230, 322)})
    EXPECT_EQ(bild.pixelColor(p), fenster.pixelColor(p)) << p.x() << "," << p.y();
  EXPECT_EQ(bild.pixelColor(290, 50), colours::red);
}

// ---- The help window ----

namespace {

// A click that comes from the window system, so that a window blocked by a modal one
// does not get it.
void klickeUeberDasSystem(QWidget* knopf) {
  QWidget* fenster = knopf->window();
  QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, {},
                    knopf->mapTo(fenster, knopf->rect().center()));
}

}  // namespace

TEST_F(Lauf, DasHilfefensterNimmtNebenEinerUebungEingabenAn) {
  Form1->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
  waehle(Form1->AddierenundSubtrahieren1);
  ASSERT_TRUE(BtnBottomDlg->isModal());
  klicke(BtnBottomDlg->HelpBtn);
  HelpWindow* hilfe = helpWindow();
  ASSERT_TRUE(hilfe->isVisible());
  EXPECT_FALSE(hilfe->isModal());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(hilfe));

  // Clicks and keys reach it while the exercise is showing modally.
  klickeUeberDasSystem(hilfe->contentsButton());
  EXPECT_EQ(gezeigteSeite(), QStringLiteral("inhalt"));
  klickeUeberDasSystem(hilfe->backButton());
  EXPECT_EQ(gezeigteSeite(), QStringLiteral("rechnen-ganz-addieren"));
  klickeUeberDasSystem(hilfe->forwardButton());
  EXPECT_EQ(gezeigteSeite(), QStringLiteral("inhalt"));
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

  QWidget* text = hilfe->browser()->viewport();
  QTest::mouseClick(hilfe->windowHandle(), Qt::RightButton, {},
                    text->mapTo(hilfe, text->rect().center()));
  auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menue, nullptr);
  QTest::keyClick(menue->windowHandle(), Qt::Key_Escape);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_TRUE(hilfe->isVisible());

  Form1->Rechnen1->popup(Form1->mapToGlobal(QPoint(10, 10)));
  ASSERT_EQ(QApplication::activePopupWidget(), Form1->Rechnen1);
  QTest::keyClick(Form1->Rechnen1->windowHandle(), Qt::Key_Escape);
  EXPECT_EQ(QApplication::activePopupWidget(), Form1->Rechnen1);
  Form1->Rechnen1->hide();
  EXPECT_TRUE(BtnBottomDlg->isVisible());
}

// Beside the window it is asked from, on the side with room, so that the exercise stays
// in sight.
TEST_F(Lauf, DieHilfeOeffnetNebenDemFensterDasSieRuft) {
  const QRect flaeche = QGuiApplication::primaryScreen()->availableGeometry();
  for (const bool links : {true, false}) {
    SCOPED_TRACE(links ? "window on the left" : "window on the right");
    Form fenster;
    fenster.setCaption(QStringLiteral("Prozentrechnung"));
    fenster.setDialogClientSize(300, 200);
    fenster.show();
    fenster.move(links ? flaeche.left() + 10 : flaeche.right() - 320, flaeche.top() + 50);
    showHelpFor(&fenster);
    ASSERT_TRUE(helpWindow()->isVisible());
    EXPECT_FALSE(helpWindow()->frameGeometry().intersects(fenster.frameGeometry()))
        << helpWindow()->frameGeometry().x() << "," << helpWindow()->frameGeometry().width() << " "
        << fenster.frameGeometry().x() << "," << fenster.frameGeometry().width() << " screen "
        << flaeche.width();
    EXPECT_TRUE(flaeche.contains(helpWindow()->geometry()));
    EXPECT_GE(helpWindow()->width(), 300);
    hilfeZu();
  }
}

TEST_F(Lauf, DasHilfefensterIstLesbarUndBenannt) {
  waehle(Form1->Inhalt1);
  HelpWindow* hilfe = helpWindow();
  QFont schrift = hilfe->browser()->font();
  EXPECT_GE(QFontInfo(schrift).pointSizeF(), 11.5);
  EXPECT_GT(QFontInfo(schrift).pixelSize(), QFontInfo(BtnBottomDlg->font()).pixelSize());
  EXPECT_EQ(hilfe->windowTitle(), QStringLiteral("Hilfe - Inhalt"));
  auto name = [](QObject* o) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(o);
    return iface ? iface->text(QAccessible::Name) : QString();
  };
  EXPECT_EQ(name(hilfe->browser()), QStringLiteral("Hilfetext: Inhalt"));
  EXPECT_EQ(name(hilfe->backButton()), QStringLiteral("Zurück"));
  EXPECT_EQ(name(hilfe->forwardButton()), QStringLiteral("Vorwärts"));
  EXPECT_EQ(name(hilfe->contentsButton()), QStringLiteral("Inhalt"));
  EXPECT_EQ(name(hilfe->closeButton()), QStringLiteral("Schließen"));
  EXPECT_EQ(hilfe->focusWidget(), hilfe->browser()) << "a screen reader starts in the text";
  // A link leads on.
  hilfe->browser()->setSource(hilfeseite(QStringLiteral("terme")));
  EXPECT_EQ(hilfe->windowTitle(), QStringLiteral("Hilfe - Termberechnung"));
  EXPECT_TRUE(hilfe->backButton()->isEnabled());
}

// ---- Worked solutions ----

namespace {

// Opens the window's help and tells whether it shows a worked solution.
bool zeigtLoesungsweg(BitBtn* hilfe) {
  klicke(hilfe);
  const QString text = seitentext();
  hilfeZu();
  EXPECT_TRUE(text.contains(QStringLiteral("Lösungsweg deiner Aufgabe")));
  return !text.contains(QStringLiteral("Probiere deine Aufgabe zuerst selbst"));
}

}  // namespace

TEST_F(Lauf, DerLoesungswegKommtErstNachDerKontrolle) {
  waehle(Form1->AddierenundSubtrahieren1);
  EXPECT_FALSE(zeigtLoesungsweg(BtnBottomDlg->HelpBtn)) << "before the first task";
  ziehe({1, 0, 0, 35, 12});
  klicke(BtnBottomDlg->Button1);
  EXPECT_FALSE(zeigtLoesungsweg(BtnBottomDlg->HelpBtn));
  tippe(BtnBottomDlg->Edit1, QStringLiteral("-47"));
  klicke(BtnBottomDlg->Button2);
  ASSERT_EQ(BtnBottomDlg->Label11->caption(), QStringLiteral("Das Ergebnis ist falsch"));
  klicke(BtnBottomDlg->HelpBtn);
  const QString text = seitentext();
  EXPECT_TRUE(text.contains(QStringLiteral("( -35 ) + ( 12 ) =")));
  EXPECT_TRUE(text.contains(QStringLiteral("Tippe ein: -23")));
  hilfeZu();
  ziehe({0, 0, 0, 5, 6});
  klicke(BtnBottomDlg->Button1);
  EXPECT_FALSE(zeigtLoesungsweg(BtnBottomDlg->HelpBtn)) << "a new task is tried first";

  // On a page of another mode the drill's solution does not show.
  tippe(BtnBottomDlg->Edit1, QStringLiteral("11"));
  klicke(BtnBottomDlg->Button2);
  ASSERT_TRUE(zeigtLoesungsweg(BtnBottomDlg->HelpBtn));
  showHelpPage(hilfeseite(QStringLiteral("rechnen-ganz-multiplizieren")));
  EXPECT_FALSE(seitentext().contains(QStringLiteral("Lösungsweg deiner Aufgabe")));
}

TEST_F(Lauf, HilfeUndLoesungswegAendernNichtsAnDenPunktenUndAnDerAufgabe) {
  ergebnisse[2][0] = 5;
  funktionsergebnisse[gebietDreisatz][1] = 3;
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
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.fenster->objectName().toStdString());
    stelleEin(fall.stufe);
    waehle(Form1->*fall.befehl);
    fall.pruefe();
    const Stand vorher = stand();
    const QImage bildVorher = fall.fenster->grab().toImage();
    BitBtn* hilfe = hilfeknopf(fall.fenster);
    ASSERT_TRUE(zeigtLoesungsweg(hilfe));
    druecheF1(fall.fenster);
    hilfeZu();
    EXPECT_EQ(stand(), vorher);
    EXPECT_EQ(fall.fenster->grab().toImage(), bildVorher) << "the window shows what it showed";
    fall.fenster->close();
  }
}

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
      BtnBottomDlg->Button1->click();
      const Loesungsweg weg = loesungsweg(*BtnBottomDlg);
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

TEST_F(Lauf, DerLoesungswegDerBruecheIstRichtigUndGekuerzt) {
  jedesMalAndereZufaelle();
  for (const int stufeIndex : {3, 4})
    for (QAction* TForm1::*befehl : {&TForm1::AddierenundSubtrahieren1, &TForm1::Multiplizieren1}) {
      stelleEin(stufeIndex);
      waehle(Form1->*befehl);
      for (int i = 0; i < 300; ++i) {
        BtnBottomDlg4->Button1->click();
        const Loesungsweg weg = loesungsweg(*BtnBottomDlg4);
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
  jedesMalAndereZufaelle();
  waehle(Form1->Termberechnung1);
  for (int i = 0; i < 300; ++i) {
    Form11->button3->click();
    const Loesungsweg weg = loesungsweg(*Form11);
    ASSERT_EQ(weg.eingaben.size(), 2);
    Form11->Edit2->setText(weg.eingaben[0]);
    Form11->Edit3->setText(weg.eingaben[1]);
    Form11->Button4->click();
    ASSERT_EQ(Form11->Label4->caption(), QStringLiteral("Das Zwischenergebnis ist richtig"));
    ASSERT_EQ(Form11->Label5->caption(), QStringLiteral("Das Endergebnis ist richtig"));
    EXPECT_TRUE(weg.html.contains(Form11->Edit1->text())) << "the steps start from the term";
  }
}

TEST_F(Lauf, DerLoesungswegAmZahlenstrahlIstDerSprungDesFensters) {
  jedesMalAndereZufaelle();
  for (const int stufeIndex : {0, 1}) {
    stelleEin(stufeIndex);
    // Placing: letting go where the solution says is right.
    waehle(Form1->Zahlenstrahl1);
    for (int i = 0; i < 100; ++i) {
      Form9->button3->click();
      const Zahlenstrahlloesung l = zahlenstrahlloesung(*Form9);
      ASSERT_TRUE(l.platzieren);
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
      const Zahlenstrahlloesung l = zahlenstrahlloesung(*Form9);
      ASSERT_FALSE(l.platzieren);
      EXPECT_DOUBLE_EQ(l.ergebnis, Form9->subtraktion == 0 ? Form9->zahl1 + Form9->zahl2
                                                           : Form9->zahl1 - Form9->zahl2);
      QTest::mousePress(Form9->Image1, Qt::LeftButton, {}, QPoint(l.von, 50));
      QTest::mouseRelease(Form9->Image1, Qt::LeftButton, {}, QPoint(l.bis, 50));
      Form9->Button2->click();
      const QImage bild = Form9->Image1->bitmap();
      int schwarz = 0, rot = 0;
      for (int y = 0; y < 50; ++y)
        for (int x = 0; x < bild.width(); ++x) {
          if (bild.pixelColor(x, y) == colours::black) ++schwarz;
          if (bild.pixelColor(x, y) == colours::red) ++rot;
        }
      ASSERT_EQ(schwarz, 0) << "the pupil's arc shows beside the red one: " << l.von << " to "
                            << l.bis;
      if (l.von != l.bis) {
        EXPECT_GT(rot, 0);
      }
    }
    Form9->close();
  }
}

// The picture of the number line's solution is drawn from the present task.
TEST_F(Lauf, DasLoesungsbildZeigtDieAufgabeDesFensters) {
  waehle(Form1->Zahlenstrahl1);
  ziehe({13, 0});
  klicke(Form9->button3);
  const QImage bild = hilfebild(QUrl(QStringLiteral("bild:loesung-zahlenstrahl")));
  EXPECT_EQ(bild.pixelColor(410, 50), colours::red) << "the arrow at 3";
  EXPECT_EQ(bild.pixelColor(380, 50), colours::white);
  klicke(Form9->Button2);
  klicke(Form9->HelpBtn);
  EXPECT_TRUE(seitentext().contains(QStringLiteral("Die Zahl 3 ist eine ganze Zahl")));
}
