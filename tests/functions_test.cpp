#include <QApplication>
#include <QTest>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <vector>

#include "common/programmzustand.h"
#include "common/zufall.h"
#include "functions/Unit4.h"
#include "platform/colours.h"
#include "platform/fonts.h"
#include "platform/seams.h"
#include "shell/Unit1.h"
#include "shell/start.h"
#include "tests/support/testlauf.h"

namespace {

const QString richtig = QStringLiteral("Das Ergebnis ist richtig");
const QString falsch = QStringLiteral("Das Ergebnis ist falsch");

QColor punkt(int x, int y) {
  return Funktion->canvas().pixel(x, y);
}

// Opens the window through its menu command. Maximised it is larger than its design
// size, so that the panel docked at its bottom leaves the whole system free.
// The window opens with its system and a task of its own drawn; the tests draw their own
// tasks on a blank surface and count their own draws.
void oeffne(QAction* befehl) {
  waehle(befehl);
  ASSERT_TRUE(Funktion->isVisible());
  Funktion->resize(800, 600);
  ASSERT_EQ(Funktion->Panel1->y(), 600 - 93);
  Funktion->repaintSurface();
  seams::zufallZuruecksetzen();
}

void ersterQuadrant() {
  oeffne(Form1->Graphen1);
}
void vollstaendig() {
  oeffne(Form1->Koordinatensystem1);
}
void graphenZeichnen() {
  oeffne(Form1->Graphen2);
}
void hyperbelnZeichnen() {
  oeffne(Form1->Graphen3);
}
void regelProportional() {
  oeffne(Form1->ZuordnungsvorschriftenvonGraphen1);
}
void regelAntiproportional() {
  oeffne(Form1->ZuordnungsvorschriftvonGraphen1);
}

void dezimalzahlen(bool an) {
  dezimal = an;
  dezfaktor = an ? 10 : 100;
}

// Like a pupil: a press (and its release) on the drawing.
void druecke(int x, int y, Qt::MouseButton taste = Qt::LeftButton) {
  QTest::mousePress(Funktion, taste, {}, QPoint(x, y));
  QTest::mouseRelease(Funktion, taste, {}, QPoint(x, y));
}

void neueAufgabe(const std::vector<int>& werte) {
  ziehe(werte);
  klicke(Funktion->button3);
}

QString meldung() {
  return Funktion->Label2->caption();
}

QString falschAngeklickt(const QString& sx, const QString& sy) {
  return QStringLiteral("Das Ergebnis ist falsch, angeklickt wurde: P ( ") + sx +
         QStringLiteral(" ¦ ") + sy + QStringLiteral(" )");
}

// The text alone on a white surface in the window's font, placed as the window places it.
// Every pixel of its box must match: the glyph and the opaque white around it. danach
// draws what the window draws over the text later.
void erwarteText(int x, int y, const QString& text,
                 const std::function<void(Canvas&)>& danach = {}) {
  SCOPED_TRACE(testing::Message() << '"' << text.toStdString() << "\" at " << x << "," << y);
  QImage allein(Funktion->canvas().width(), Funktion->canvas().height(), QImage::Format_RGB32);
  allein.fill(Qt::white);
  Canvas vorlage(&allein);
  vorlage.setFont(Funktion->font());
  vorlage.textOut(x, y, text);
  if (danach) danach(vorlage);
  int schwarz = 0;
  for (int px = x; px < x + vorlage.textWidth(text); ++px)
    for (int py = std::max(y, 0); py < y + vorlage.textHeight(text); ++py) {
      ASSERT_EQ(punkt(px, py), QColor(allein.pixel(px, py))) << px << "," << py;
      schwarz += punkt(px, py) == colours::black;
    }
  EXPECT_GT(schwarz, 0);
}

// Every pixel of the drawing area outside the system's box is untouched.
bool leer(const QRect& bereich) {
  for (int x = bereich.left(); x <= bereich.right(); ++x)
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
      if (punkt(x, y) != colours::white) return false;
  return true;
}

}  // namespace

// ---- The window ----

TEST_F(Lauf, FensterUndSteuerelementeStehenAnIhremPlatz) {
  ASSERT_NE(Funktion, nullptr);
  EXPECT_EQ(Funktion->objectName(), QStringLiteral("Funktion"));
  EXPECT_EQ(Funktion->caption(), QStringLiteral("Koordinatensystem"));
  EXPECT_EQ(Funktion->color(), colours::white);
  EXPECT_TRUE(Funktion->maximized());
  EXPECT_EQ(Funktion->position(), Form::Position::Default);
  EXPECT_EQ(Funktion->size(), QSize(769 - Form::frameWidth, 414 - Form::frameHeight));
  EXPECT_EQ(Funktion->font().family(), QStringLiteral("System"));
  EXPECT_EQ(Funktion->font().pixelSize(), 13);
  EXPECT_EQ(Funktion->Panel1->parentWidget(), Funktion);
  EXPECT_EQ(Funktion->Panel1->geometry(), QRect(0, 294, 761, 93));
  EXPECT_EQ(Funktion->button3->caption(), QStringLiteral("Neuer &Punkt "));
  EXPECT_EQ(Funktion->Label4->caption(), QStringLiteral("Funktionsvorschrift: x ->           · x"));

  struct Feld {
    QWidget* control;
    QRect platz;  // the width of a label follows its text
    QString familie;
    int schrift;
    bool fett;
  };
  const QString system = QStringLiteral("System");
  const std::vector<Feld> felder = {
      {Funktion->Label1, {30, 20, 0, 16}, system, 13, false},
      {Funktion->Label2, {14, 55, 0, 0}, system, 19, true},
      {Funktion->Label3, {160, 14, 0, 22}, QStringLiteral("Arial"), 19, false},
      {Funktion->Label4, {18, 19, 0, 16}, system, 13, false},
      {Funktion->Edit1, {182, 16, 30, 24}, system, 13, false},
      {Funktion->button3, {640, 8, 113, 33}, system, 13, false},
      {Funktion->Edit2, {224, 16, 30, 24}, system, 13, true},
      {Funktion->Button1, {424, 9, 201, 33}, system, 13, false},
      {Funktion->CancelBtn, {668, 56, 85, 29}, system, 13, true},
      {Funktion->HelpBtn, {584, 56, 77, 29}, system, 13, false},
      {Funktion->Button2, {456, 55, 113, 31}, system, 13, false},
  };
  QWidget* vorher = nullptr;
  for (const Feld& feld : felder) {
    SCOPED_TRACE(feld.control->objectName().toStdString());
    EXPECT_EQ(feld.control->parentWidget(), Funktion->Panel1);
    EXPECT_EQ(feld.control->pos(), feld.platz.topLeft());
    if (feld.platz.width() > 0) {
      EXPECT_EQ(feld.control->width(), feld.platz.width());
    }
    if (feld.platz.height() > 0) {
      EXPECT_EQ(feld.control->height(), feld.platz.height());
    }
    EXPECT_EQ(feld.control->font().family(), feld.familie);
    EXPECT_EQ(feld.control->font().pixelSize(), feld.schrift);
    EXPECT_EQ(feld.control->font().bold(), feld.fett);
    // Form order: each control lies above the ones before it.
    if (vorher) {
      EXPECT_GT(Funktion->Panel1->children().indexOf(feld.control),
                Funktion->Panel1->children().indexOf(vorher));
    }
    vorher = feld.control;
  }
  EXPECT_EQ(Funktion->Label1->caption(), QStringLiteral("Punktkoordinaten:"));
  EXPECT_EQ(Funktion->Label3->caption(), QStringLiteral("P(       ¦       )"));
  EXPECT_EQ(Funktion->Button1->caption(), QStringLiteral("Neues &Koordinatensystem"));
  EXPECT_EQ(Funktion->Button2->caption(), QStringLiteral("&Prüfen"));
  EXPECT_EQ(Funktion->CancelBtn->caption(), QStringLiteral("&Abbruch"));
  EXPECT_EQ(Funktion->HelpBtn->caption(), QStringLiteral("&Hilfe"));
  EXPECT_EQ(Funktion->CancelBtn->kind(), BitBtn::Kind::Cancel);
  EXPECT_EQ(Funktion->HelpBtn->kind(), BitBtn::Kind::Help);
  EXPECT_EQ(Funktion->Label2->palette().color(QPalette::WindowText), colours::black);
  EXPECT_EQ(Funktion->Label3->palette().color(QPalette::WindowText), colours::black);
  EXPECT_EQ(Funktion->Edit2->palette().color(QPalette::Text), colours::black);
  EXPECT_EQ(Funktion->CancelBtn->palette().color(QPalette::ButtonText), colours::black);
  // The rule's "* x" stands right of Edit1 in its gap, and the rule keeps about its width.
  waehle(Form1->Graphen2);
  const QFontMetrics regel(Funktion->Label4->font());
  EXPECT_GT(Funktion->Label4->x() +
                regel.horizontalAdvance(QStringLiteral("Funktionsvorschrift:  x ->         ")),
            Funktion->Edit1->geometry().right());
  EXPECT_NEAR(Funktion->Label4->width(), 216, 4);
  // The rule's label is opaque and lies over Label1, wide enough to hide it.
  EXPECT_TRUE(Funktion->Label4->autoFillBackground());
  EXPECT_TRUE(Funktion->Label4->geometry().contains(
      Funktion->Label1->geometry().adjusted(0, 0, 0, -1).topRight()));
}

TEST_F(Lauf, DerFensterVerlaufFolgtDemAnfang) {
  ASSERT_NE(Funktion, nullptr);
  EXPECT_EQ(Funktion->parentWidget(), nullptr);
  programmende();
  EXPECT_EQ(Funktion, nullptr);
  programmstart();
  ASSERT_NE(Funktion, nullptr);
  EXPECT_EQ(Funktion->punktnummer, 0);
  EXPECT_EQ(Funktion->mganz, 0);
  EXPECT_EQ(Funktion->mdez, 0.0);
  EXPECT_EQ(Funktion->klicks, 0);
}

TEST_F(Lauf, AbbruchEscapeUndHilfe) {
  ersterQuadrant();
  klicke(Funktion->HelpBtn);
  EXPECT_TRUE(Funktion->isVisible());
  klicke(Funktion->CancelBtn);
  EXPECT_FALSE(Funktion->isVisible());
  EXPECT_EQ(Funktion->modalResult(), mrCancel);
  graphenZeichnen();
  QTest::keyClick(Funktion->Edit1, Qt::Key_Escape);
  EXPECT_FALSE(Funktion->isVisible());
  EXPECT_EQ(Funktion->modalResult(), mrCancel);
}

TEST_F(Lauf, DieMenuebefehleRichtenDasFensterEin) {
  struct Fall {
    QAction* befehl;
    QString titel;
    QString knopf;
    QString meldung;
    bool punkte;  // Label3 and Edit2, else Label4 and Button2
    QString regel;
  };
  const QString fuenf = QStringLiteral("Markiere 5 Punkte im Koordinatensystem");
  const QString mal = QStringLiteral("Funktionsvorschrift:  x ->         * x");
  const std::vector<Fall> faelle = {
      {Form1->Graphen1,
       QStringLiteral("Koordinatensystem"),
       QStringLiteral("Neuer &Punkt"),
       fuenf,
       true,
       {}},
      {Form1->Koordinatensystem1,
       QStringLiteral("Vollständiges Koordinatensystem"),
       QStringLiteral("Neuer &Punkt"),
       fuenf,
       true,
       {}},
      {Form1->Graphen2, QStringLiteral("Graphen Proportionaler Funktionen"),
       QStringLiteral("&Neue Funktion"), QStringLiteral("Markiere 2 Punkte im Koordinatensystem"),
       false, mal},
      {Form1->Graphen3, QStringLiteral("Graphen Antiproportionaler Funktionen"),
       QStringLiteral("&Neue Funktion"), QStringLiteral("Markiere 2 Punkte im Koordinatensystem"),
       false, QStringLiteral("Funktionsvorschrift:  x ->         / x")},
      {Form1->ZuordnungsvorschriftenvonGraphen1,
       QStringLiteral("Zuordnungsvorschrift von Graphen proportionaler Funktionen"),
       QStringLiteral("Neuer &Graph"), QString(), false, mal},
      {Form1->ZuordnungsvorschriftvonGraphen1,
       QStringLiteral("Zuordnungsvorschrift von Graphen antiproportionaler Funktionen"),
       QStringLiteral("Neuer &Graph"), QString(), false,
       QStringLiteral("Funktionsvorschrift:  x ->         / x")},
  };
  // The rule modes' prompt and the keys the tasks go under in the pupil's record.
  const QString regelAufforderung =
      QStringLiteral("Gib die Zuordnungsvorschrift an, die zu dem Graphen gehört");
  const std::vector<QString> schluessel = {
      QStringLiteral("koordinaten.punkte.quadrant"), QStringLiteral("koordinaten.punkte.alle"),
      QStringLiteral("graphen.proportional"),        QStringLiteral("graphen.antiproportional"),
      QStringLiteral("vorschrift.proportional"),     QStringLiteral("vorschrift.antiproportional")};
  for (size_t i = 0; i < faelle.size(); ++i) {
    const Fall& fall = faelle[i];
    SCOPED_TRACE(fall.titel.toStdString());
    Funktion->klicks = 1;
    Funktion->Label2->setVisible(false);
    Funktion->Label2->setCaption(QStringLiteral("alt"));

    waehle(fall.befehl);
    EXPECT_EQ(Funktion->caption(), fall.titel);
    EXPECT_EQ(Funktion->button3->caption(), fall.knopf);
    EXPECT_TRUE(Funktion->Label2->isVisible());
    // A mode without a task of its own gets one as the window opens: a point to click,
    // a rule whose graph to mark, or a drawn graph whose rule to read.
    EXPECT_EQ(Funktion->aufgabe.uebung(), schluessel[i]);
    EXPECT_EQ(meldung(),
              fall.punkte
                  ? QStringLiteral("Klicke den angegebenen Punkt mit der linken Maustaste an")
              : fall.knopf == QStringLiteral("Neuer &Graph") ? regelAufforderung
                                                             : fall.meldung);
    EXPECT_EQ(Funktion->Label3->isVisible(), fall.punkte);
    EXPECT_EQ(Funktion->Edit2->isVisible(), fall.punkte);
    EXPECT_EQ(Funktion->Label4->isVisible(), !fall.punkte);
    EXPECT_EQ(Funktion->Button2->isVisible(), !fall.punkte);
    EXPECT_TRUE(Funktion->Label1->isVisible());
    if (!fall.punkte) {
      EXPECT_EQ(Funktion->Label4->caption(), fall.regel);
    }
    EXPECT_EQ(Funktion->klicks, fall.punkte ? 1 : 0);
    // The system is drawn: its y axis runs up column 50, or 200 in the full system.
    EXPECT_EQ(punkt(fall.titel.startsWith(QLatin1Char('V')) ? 200 : 50, 100), colours::black);
    EXPECT_TRUE(seams::shownMessages().empty());
    // The pupil answers on the drawing, or in the rule modes in the factor field.
    EXPECT_EQ(Funktion->focusWidget(), fall.knopf == QStringLiteral("Neuer &Graph")
                                           ? static_cast<QWidget*>(Funktion->Edit1)
                                           : Funktion->Zeiger);
    klicke(Funktion->CancelBtn);
  }
}

// ---- The coordinate system ----

TEST_F(Lauf, ErsterQuadrantLinienStricheUndAchsen) {
  ersterQuadrant();
  klicke(Funktion->Button1);
  EXPECT_EQ(Funktion->canvas().penColor(), colours::black);
  // Red grid: rows 20..290 from column 50 to 349, columns 80..350 from row 320 up to 21.
  for (int i = 1; i <= 10; ++i) {
    SCOPED_TRACE(i);
    const int zeile = 320 - 30 * i;
    const int spalte = 50 + 30 * i;
    EXPECT_EQ(punkt(65, zeile), colours::red);
    EXPECT_EQ(punkt(349, zeile), colours::red);
    EXPECT_EQ(punkt(351, zeile), colours::white);
    EXPECT_EQ(punkt(spalte, 300), colours::red);
    EXPECT_EQ(punkt(spalte, 21), colours::red);
    EXPECT_EQ(punkt(spalte, 19), colours::white);
    // Ticks: ten pixels, the last one left out (the y axis's numbers may cover its left end).
    EXPECT_EQ(punkt(54, zeile), colours::black);
    EXPECT_EQ(punkt(55, zeile), colours::red);
    for (int d = -3; d < 5; ++d) {
      EXPECT_EQ(punkt(50 + d, zeile), colours::black) << "tick on the y axis " << d;
      EXPECT_EQ(punkt(spalte, 320 + d), colours::black) << "tick on the x axis " << d;
    }
  }
  // No gray half-unit grid in integer mode.
  EXPECT_EQ(punkt(100, 35), colours::white);
  EXPECT_EQ(punkt(65, 100), colours::white);
  // Axes: the y axis from row 4 to 329, the x axis from column 40 to 364.
  for (int y = 4; y <= 329; ++y) ASSERT_EQ(punkt(50, y), colours::black) << "row " << y;
  EXPECT_EQ(punkt(50, 330), colours::white);
  for (int x = 40; x <= 361; ++x) ASSERT_EQ(punkt(x, 320), colours::black) << "column " << x;
  EXPECT_EQ(punkt(39, 320), colours::white);
}

TEST_F(Lauf, ErsterQuadrantDieTexte) {
  ersterQuadrant();
  klicke(Funktion->Button1);
  // The axes are drawn after their arrowheads.
  erwarteText(48, 2, QStringLiteral("^"), [](Canvas& c) { c.line(50, 4, 50, 330); });
  erwarteText(55, 0, QStringLiteral("y"));
  erwarteText(362, 312, QStringLiteral(">"), [](Canvas& c) { c.line(40, 320, 365, 320); });
  erwarteText(364, 325, QStringLiteral("x"));
  for (int i = 1; i <= 10; ++i) {
    erwarteText(32, 320 - 30 * i - 8, QString::number(i));
    erwarteText(i == 10 ? 343 : 47 + 30 * i, 325, QString::number(i));
  }
}

TEST_F(Lauf, DasZentrierteSystemUndSeineUndurchsichtigenTexte) {
  for (bool dez : {false, true}) {
    SCOPED_TRACE(dez);
    dezimalzahlen(dez);
    vollstaendig();
    klicke(Funktion->Button1);
    // Origin (200, 170); both axes from -5 to 5 over 50..350 and 320..20.
    EXPECT_EQ(punkt(200, 170), colours::black);
    EXPECT_EQ(punkt(50, 20), colours::red);
    EXPECT_EQ(punkt(349, 320), colours::red);
    EXPECT_EQ(punkt(50, 319), colours::red);
    EXPECT_EQ(punkt(65, 35), colours::white) << "no half-unit grid in the centred system";
    for (int y = 4; y <= 329; y += 25) EXPECT_EQ(punkt(200, y), colours::black) << y;
    for (int x = 40; x <= 364; x += 27) EXPECT_EQ(punkt(x, 170), colours::black) << x;
    for (int k = -5; k <= 5; ++k) {
      if (k == 0) continue;
      // Numbers on their opaque boxes cover the red grid lines that run through them.
      erwarteText(k > 0 ? 182 : 180, 170 - 30 * k - 8, QString::number(k));
      erwarteText(200 + 30 * k - 3, 175, QString::number(k));
    }
    erwarteText(198, 2, QStringLiteral("^"), [](Canvas& c) { c.line(200, 4, 200, 330); });
    erwarteText(205, 0, QStringLiteral("y"));
    erwarteText(362, 162, QStringLiteral(">"), [](Canvas& c) { c.line(40, 170, 365, 170); });
    erwarteText(364, 175, QStringLiteral("x"));
    klicke(Funktion->CancelBtn);
  }
}

TEST_F(Lauf, DezimalHalbeEinheitenImErstenQuadranten) {
  dezimalzahlen(true);
  ersterQuadrant();
  klicke(Funktion->Button1);
  for (int i = 1; i <= 10; ++i) {
    SCOPED_TRACE(i);
    // Horizontal from column 50 to 349, vertical from row 20 down to 319.
    EXPECT_EQ(punkt(52, 30 * i + 5), colours::gray);
    EXPECT_EQ(punkt(349, 30 * i + 5), colours::gray);
    EXPECT_EQ(punkt(30 * i + 35, 22), colours::gray);
    EXPECT_EQ(punkt(30 * i + 35, 319), colours::gray);
    EXPECT_EQ(punkt(30 * i + 35, 320), colours::black) << "the x axis";
    // The red grid is drawn over it.
    EXPECT_EQ(punkt(80, 30 * i + 5), colours::red);
  }
  EXPECT_EQ(punkt(365, 305), colours::white);
  EXPECT_EQ(Funktion->canvas().penColor(), colours::black);
}

TEST_F(Lauf, NeuesKoordinatensystemLoeschtDieZeichnung) {
  ersterQuadrant();
  druecke(500, 100);
  EXPECT_FALSE(leer(QRect(490, 85, 20, 20)));
  klicke(Funktion->Button1);
  EXPECT_TRUE(leer(QRect(380, 0, 300, 345)));
  // Closing and opening again wipes it, too, and draws the system anew.
  druecke(500, 100);
  klicke(Funktion->CancelBtn);
  waehle(Form1->Graphen1);
  EXPECT_TRUE(leer(QRect(380, 0, 300, 345)));
  EXPECT_EQ(punkt(50, 100), colours::black);
}

// ---- Presses and the point check ----

TEST_F(Lauf, EinDruckSetztEinXUndMerktSichDieStelle) {
  ersterQuadrant();
  druecke(250, 150, Qt::RightButton);
  EXPECT_EQ(Funktion->mausx, 250);
  EXPECT_EQ(Funktion->mausy, 150);
  EXPECT_EQ(Funktion->klicks, 1);
  erwarteText(246, 141, QStringLiteral("x"));
  druecke(260, 160);
  EXPECT_EQ(Funktion->klicks, 2) << "the point exercises join no pairs";
  EXPECT_EQ(punkt(255, 155), colours::white);
  // Presses on the panel are not the drawing's.
  QTest::mousePress(Funktion, Qt::LeftButton, {}, QPoint(300, Funktion->Panel1->y() + 50));
  EXPECT_EQ(Funktion->klicks, 2);
  EXPECT_EQ(Funktion->mausx, 260);
}

TEST_F(Lauf, DerPunktDreiVierUndSeineNachbarn) {
  ersterQuadrant();
  neueAufgabe({3, 4});
  EXPECT_EQ(Funktion->Edit1->text(), QStringLiteral("3"));
  EXPECT_EQ(Funktion->Edit2->text(), QStringLiteral("4"));
  for (int x = 138; x <= 142; ++x)
    for (int y = 198; y <= 202; ++y) {
      SCOPED_TRACE(testing::Message() << x << "," << y);
      druecke(x, y);
      const bool mitte = std::abs(x - 140) <= 1 && std::abs(y - 200) <= 1;
      if (mitte) {
        EXPECT_EQ(meldung(), richtig);
      } else {
        EXPECT_TRUE(meldung().startsWith(QStringLiteral("Das Ergebnis ist falsch, ")));
      }
    }
  druecke(142, 200);
  EXPECT_EQ(meldung(), falschAngeklickt(QStringLiteral("3.1"), QStringLiteral("4.0")));
}

// Maximised on a large screen the system is shown twice as large: each of its pixels is
// 2 × 2 window pixels, drawn there, and a press on any of them gives that pixel's verdict.
TEST_F(Lauf, ImDoppeltGrossenFensterGeltenDieselbenUrteile) {
  ersterQuadrant();
  Funktion->resize(1000, 900);
  ASSERT_EQ(Funktion->pictureScale(), 2);
  klicke(Funktion->Button1);
  neueAufgabe({3, 4});
  for (int x = 139; x <= 142; ++x)
    for (int y = 199; y <= 202; ++y)
      for (const QPoint teil : {QPoint(0, 0), QPoint(1, 1), QPoint(1, 0)}) {
        SCOPED_TRACE(testing::Message() << x << "," << y << " + " << teil.x() << "," << teil.y());
        druecke(2 * x + teil.x(), 2 * y + teil.y());
        const bool mitte = std::abs(x - 140) <= 1 && std::abs(y - 200) <= 1;
        EXPECT_EQ(meldung().startsWith(richtig), mitte);
      }
  druecke(2 * 142 + 1, 2 * 200);
  EXPECT_EQ(meldung(), falschAngeklickt(QStringLiteral("3.1"), QStringLiteral("4.0")));
  EXPECT_EQ(Funktion->mausx, 142);
  EXPECT_EQ(punkt(80, 300), colours::red);

  // The grid line x = 1 in picture column 80, two window columns wide.
  const QImage bild = Funktion->grab().toImage();
  for (int y = 2 * 35; y < 2 * 320; y += 2 * 30) {
    EXPECT_EQ(QColor(bild.pixel(159, y)), colours::white) << y;
    EXPECT_EQ(QColor(bild.pixel(160, y)), colours::red) << y;
    EXPECT_EQ(QColor(bild.pixel(161, y)), colours::red) << y;
    EXPECT_EQ(QColor(bild.pixel(162, y)), colours::white) << y;
  }
}

TEST_F(Lauf, DiePunktpruefungInBeidenSystemenUndZahlarten) {
  struct Fall {
    bool dez;
    bool zentriert;
    std::vector<int> zuege;
    QString x, y;
    QPoint druck;
    QString urteil;
  };
  const std::vector<Fall> faelle = {
      {false, true, {2, 7}, QStringLiteral("-3"), QStringLiteral("2"), {110, 110}, richtig},
      {false, true, {2, 7}, QStringLiteral("-3"), QStringLiteral("2"), {111, 109}, richtig},
      {false,
       true,
       {2, 7},
       QStringLiteral("-3"),
       QStringLiteral("2"),
       {107, 110},
       falschAngeklickt(QStringLiteral("-3.1"), QStringLiteral("2.0"))},
      {true, true, {27, 65}, QStringLiteral("-2.3"), QStringLiteral("1.5"), {131, 125}, richtig},
      {true, true, {27, 65}, QStringLiteral("-2.3"), QStringLiteral("1.5"), {130, 124}, richtig},
      {true,
       true,
       {27, 65},
       QStringLiteral("-2.3"),
       QStringLiteral("1.5"),
       {133, 125},
       falschAngeklickt(QStringLiteral("-2.2"), QStringLiteral("1.5"))},
      {true, false, {100, 0}, QStringLiteral("10.0"), QStringLiteral("0.0"), {350, 320}, richtig},
      {true, false, {37, 5}, QStringLiteral("3.7"), QStringLiteral("0.5"), {161, 305}, richtig},
      {true,
       false,
       {37, 5},
       QStringLiteral("3.7"),
       QStringLiteral("0.5"),
       {49, 321},
       falschAngeklickt(QStringLiteral("0.0"), QStringLiteral("0.0"))},
      {false,
       false,
       {10, 0},
       QStringLiteral("10"),
       QStringLiteral("0"),
       {20, 340},
       falschAngeklickt(QStringLiteral("-1.0"), QStringLiteral("-0.7"))},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(testing::Message() << fall.x.toStdString() << " " << fall.y.toStdString()
                                    << " pressed at " << fall.druck.x() << "," << fall.druck.y());
    dezimalzahlen(fall.dez);
    fall.zentriert ? vollstaendig() : ersterQuadrant();
    neueAufgabe(fall.zuege);
    EXPECT_EQ(Funktion->Edit1->text(), fall.x);
    EXPECT_EQ(Funktion->Edit2->text(), fall.y);
    druecke(fall.druck.x(), fall.druck.y());
    EXPECT_EQ(meldung(), fall.urteil);
    klicke(Funktion->CancelBtn);
  }
}

TEST_F(Lauf, LeereUndVeraenderteFelder) {
  struct Fall {
    bool dez;
    bool zentriert;
    QString x, y;
    QPoint druck;
    bool richtig;
  };
  const QString lang = QString(400, QLatin1Char('9'));
  const std::vector<Fall> faelle = {
      // Integer mode: empty fields are the origin, in either system.
      {false, false, {}, {}, {50, 320}, true},
      {false, false, {}, {}, {49, 321}, true},
      {false, false, {}, {}, {52, 320}, false},
      {false, true, {}, {}, {201, 169}, true},
      {false, true, {}, {}, {200, 173}, false},
      // Read as far as the readers get, the error ignored.
      {false, false, QStringLiteral("3x"), QStringLiteral("4y"), {140, 200}, true},
      {false, false, QStringLiteral(" 3"), QStringLiteral("+4"), {140, 200}, true},
      {false, false, QStringLiteral("3.5 "), QStringLiteral("4"), {140, 200}, false},
      {false, false, QStringLiteral("0.3"), QStringLiteral("-4"), {59, 200}, false},
      {false, false, QStringLiteral("0.3"), QStringLiteral("4"), {59, 200}, true},
      {false, false, QStringLiteral("-3"), QStringLiteral("-4"), {140, 200}, false},
      {false, true, QStringLiteral("-3"), QStringLiteral("-4"), {110, 290}, true},
      {false, false, QStringLiteral("3"), QStringLiteral("4.0"), {140, 320}, false},
      {false, false, QStringLiteral("3"), QStringLiteral("4.0"), {140, 200}, true},
      {false, false, lang, lang, {140, 200}, false},
      // Decimal mode compares texts: an empty or altered field makes every press wrong.
      {true, false, {}, {}, {50, 320}, false},
      {true, false, QStringLiteral("3"), QStringLiteral("4"), {140, 200}, false},
      {true, false, QStringLiteral("3.0"), QStringLiteral("4.0"), {140, 200}, true},
      {true, false, QStringLiteral("3,0"), QStringLiteral("4.0"), {140, 200}, false},
      {true, false, lang, lang, {140, 200}, false},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(testing::Message() << "\"" << fall.x.left(10).toStdString() << "\" \""
                                    << fall.y.left(10).toStdString() << "\" at " << fall.druck.x()
                                    << "," << fall.druck.y());
    dezimalzahlen(fall.dez);
    fall.zentriert ? vollstaendig() : ersterQuadrant();
    tippe(Funktion->Edit1, fall.x);
    tippe(Funktion->Edit2, fall.y);
    druecke(fall.druck.x(), fall.druck.y());
    if (fall.richtig)
      EXPECT_EQ(meldung(), richtig);
    else
      EXPECT_TRUE(meldung().startsWith(QStringLiteral("Das Ergebnis ist falsch, angeklickt")));
    klicke(Funktion->CancelBtn);
  }
  EXPECT_TRUE(seams::shownErrors().isEmpty());
  EXPECT_TRUE(seams::shownMessages().empty());
}

// ---- The next point and the round of five ----

TEST_F(Lauf, DerNaechstePunkt) {
  struct Fall {
    bool dez;
    bool zentriert;
    std::vector<int> zuege;
    int anfrage;
    QString x, y;
    int punktx;
  };
  const std::vector<Fall> faelle = {
      {false, false, {0, 10}, 11, QStringLiteral("0"), QStringLiteral("10"), 50},
      {false, true, {0, 10}, 11, QStringLiteral("-5"), QStringLiteral("5"), -100},
      {false, true, {7, 3}, 11, QStringLiteral("2"), QStringLiteral("-2"), 110},
      {true, false, {0, 100}, 101, QStringLiteral("0.0"), QStringLiteral("10.0"), 50},
      {true, false, {57, 9}, 101, QStringLiteral("5.7"), QStringLiteral("0.9"), 221},
      {true, true, {27, 65}, 101, QStringLiteral("-2.3"), QStringLiteral("1.5"), -19},
      {true, true, {0, 100}, 101, QStringLiteral("-5.0"), QStringLiteral("5.0"), -100},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(testing::Message() << fall.x.toStdString() << " " << fall.y.toStdString());
    dezimalzahlen(fall.dez);
    fall.zentriert ? vollstaendig() : ersterQuadrant();
    Funktion->Label2->setVisible(false);
    seams::zufallZuruecksetzen();
    neueAufgabe(fall.zuege);
    // Never pressed, the points replace each other as the first of the round.
    EXPECT_EQ(Funktion->punktnummer, 1);
    EXPECT_EQ(seams::zufallsstarts(), 1);
    EXPECT_EQ(seams::zufallsanfragen(), (std::vector<int>{fall.anfrage, fall.anfrage}));
    EXPECT_EQ(Funktion->Edit1->text(), fall.x);
    EXPECT_EQ(Funktion->Edit2->text(), fall.y);
    EXPECT_TRUE(Funktion->Label2->isVisible());
    EXPECT_EQ(meldung(),
              QStringLiteral("Klicke den angegebenen Punkt mit der linken Maustaste an"));
    EXPECT_EQ(Funktion->punktx.at(0), fall.punktx);
    klicke(Funktion->CancelBtn);
  }
}

TEST_F(Lauf, DieRundeVonFuenfPunktenUndDieFunktionsfrage) {
  struct Fall {
    std::vector<int> xwerte;  // the draws for x; every y is 4
    bool dez;
    int antwort;  // mrNone: the box is closed without an answer (Escape, its close box)
    QString urteil;
  };
  const QString ja = QStringLiteral("Die Antwort ist richtig");
  const QString nein = QStringLiteral("Die Antwort ist falsch");
  const std::vector<Fall> faelle = {
      {{1, 3, 3, 7, 9}, false, mrNo, ja},       {{1, 3, 3, 7, 9}, false, mrYes, nein},
      {{1, 3, 3, 7, 9}, false, mrCancel, nein}, {{1, 3, 5, 7, 9}, false, mrYes, ja},
      {{1, 3, 5, 7, 9}, false, mrNo, nein},     {{1, 3, 5, 7, 9}, false, mrCancel, nein},
      {{2, 2, 2, 2, 2}, false, mrNo, ja},  // five equal points
      {{23, 24, 25, 26, 23}, true, mrNo, ja},   {{23, 24, 25, 26, 27}, true, mrYes, ja},
      {{1, 3, 3, 7, 9}, false, mrNone, nein},   {{1, 3, 5, 7, 9}, false, mrNone, nein},
  };
  ersterQuadrant();
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(testing::Message() << fall.xwerte[2] << " answered " << fall.antwort);
    // A round from its start: five points without a question, the sixth press asks.
    dezimalzahlen(fall.dez);
    Funktion->punktnummer = 0;
    seams::clearBoxes();
    // Each point pressed, so that it counts toward the round.
    for (const int x : fall.xwerte) {
      neueAufgabe({x, 4});
      druecke(10, 10);
    }
    EXPECT_TRUE(seams::shownMessages().empty());
    EXPECT_EQ(Funktion->punktnummer, 5);
    if (fall.antwort != mrNone) seams::presetAnswer(fall.antwort);
    const Funktionstabelle vorher = funktionsergebnisse;
    neueAufgabe({6, 6});
    ASSERT_EQ(seams::shownMessages().size(), 2u);
    EXPECT_EQ(seams::shownMessages()[0].text, QStringLiteral("Ist die Zuordnung eine Funktion?"));
    EXPECT_EQ(seams::shownMessages()[0].kind, MessageKind::Confirmation);
    EXPECT_EQ(seams::shownMessages()[1].text, fall.urteil);
    EXPECT_EQ(seams::shownMessages()[1].kind, MessageKind::Information);
    EXPECT_EQ(Funktion->punktnummer, 1) << "the same press hands out the next round's first";
    // One answer counted.
    Funktionstabelle nachher = vorher;
    ++nachher[gebietFunktionOderNicht][fall.urteil == ja ? 0 : 1];
    EXPECT_EQ(funktionsergebnisse, nachher);
  }
}

// The round of five runs on over closing the window and changing the system or the kind
// of numbers; only points the pupil pressed count toward it.
TEST_F(Lauf, DieRundeLaeuftUeberSchliessenUndUmschaltenHinweg) {
  ziehe({1, 0});  // the first point, posed as the window opens
  waehle(Form1->Graphen1);
  druecke(10, 10);
  neueAufgabe({2, 0});
  druecke(10, 10);
  klicke(Funktion->CancelBtn);
  dezimalzahlen(true);
  ziehe({20, 0});  // -3.0, posed as the other system opens
  waehle(Form1->Koordinatensystem1);
  druecke(10, 10);
  neueAufgabe({80, 0});  // 3.0
  druecke(10, 10);
  klicke(Funktion->CancelBtn);
  dezimalzahlen(false);
  ziehe({2, 0});
  waehle(Form1->Graphen1);
  EXPECT_TRUE(seams::shownMessages().empty());
  EXPECT_EQ(Funktion->punktx, (std::array<int, 5>{80, 110, -40, 140, 110}));
  // A new point instead of the fifth, never pressed, does not complete the round.
  neueAufgabe({2, 0});
  EXPECT_TRUE(seams::shownMessages().empty());
  druecke(10, 10);
  // Points 2 and 5 share x = 2: not a function.
  seams::presetAnswer(mrNo);
  neueAufgabe({0, 0});
  ASSERT_EQ(seams::shownMessages().size(), 2u);
  EXPECT_EQ(seams::shownMessages()[1].text, QStringLiteral("Die Antwort ist richtig"));
}

TEST_F(Lauf, DerLetztePunktBleibtNachDemSchliessenUndWirdGeprueft) {
  ersterQuadrant();
  neueAufgabe({3, 4});
  klicke(Funktion->CancelBtn);
  ersterQuadrant();
  EXPECT_EQ(Funktion->Edit1->text(), QStringLiteral("3"));
  EXPECT_EQ(Funktion->Edit2->text(), QStringLiteral("4"));
  druecke(140, 200);
  EXPECT_EQ(meldung(), richtig);
  // A pupil who edits a field changes the point the check expects.
  tippe(Funktion->Edit1, QStringLiteral("5"));
  druecke(200, 200);
  EXPECT_EQ(meldung(), richtig);
}

// ---- Graph-drawing mode ----

TEST_F(Lauf, NeueFunktionZiehtDenFaktor) {
  struct Fall {
    bool dez;
    int zug;
    int anfrage;
    QString text;
    int mganz;
    double mdez;
  };
  const std::vector<Fall> faelle = {
      {false, 0, 9, QStringLiteral("1"), 1, 0},      {false, 8, 9, QStringLiteral("9"), 9, 0},
      {true, 0, 19, QStringLiteral("0.5"), 9, 0.5},  {true, 3, 19, QStringLiteral("2.0"), 9, 2.0},
      {true, 18, 19, QStringLiteral("9.5"), 9, 9.5},
  };
  // The same in the proportional and the antiproportional graph-drawing mode.
  for (QAction* befehl : {Form1->Graphen2, Form1->Graphen3}) {
    SCOPED_TRACE(befehl->objectName().toStdString());
    dezimalzahlen(false);
    oeffne(befehl);
    for (const Fall& fall : faelle) {
      SCOPED_TRACE(fall.text.toStdString());
      dezimalzahlen(fall.dez);
      seams::zufallZuruecksetzen();
      Funktion->Label2->setCaption(QStringLiteral("bleibt"));
      Funktion->klicks = 1;
      neueAufgabe({fall.zug});
      EXPECT_EQ(seams::zufallsstarts(), 1);
      EXPECT_EQ(seams::zufallsanfragen(), std::vector<int>{fall.anfrage});
      EXPECT_EQ(Funktion->Edit1->text(), fall.text);
      EXPECT_EQ(Funktion->mganz, fall.mganz);
      if (fall.dez) {
        EXPECT_EQ(Funktion->mdez, fall.mdez);
      }
      EXPECT_EQ(meldung(), QStringLiteral("bleibt"));
      EXPECT_EQ(Funktion->klicks, 1);
    }
    EXPECT_TRUE(leer(QRect(0, 0, 700, 345))) << "nothing is drawn";
    klicke(Funktion->CancelBtn);
  }
}

// Antiproportional graphs: the pupil's pair on y = 4 / x, joined by a black line, and
// after the second press the green curve y = v / x of the factor in Edit1.
TEST_F(Lauf, HyperbelnZeichnenMitVergleichskurve) {
  hyperbelnZeichnen();
  klicke(Funktion->Button1);
  neueAufgabe({3});
  ASSERT_EQ(Funktion->Edit1->text(), QStringLiteral("4"));
  druecke(80, 200);  // (1 | 4)
  EXPECT_EQ(meldung(), QStringLiteral("Der 1.Punkt ist richtig"));
  EXPECT_EQ(punkt(101, 249), colours::white) << "no curve after the first press";
  druecke(170, 290);  // (4 | 1)
  EXPECT_EQ(meldung(), QStringLiteral("Der 2.Punkt ist richtig"));
  EXPECT_EQ(Funktion->klicks, 0);
  // The black line between the presses, x = 80 + k, y = 200 + k, where the curve is not.
  for (int k = 20; k < 70; k += 7) EXPECT_EQ(punkt(80 + k, 200 + k), colours::black) << k;
  // The green curve through the pixels of y = 4 / x from x = 0.1 to x = 10, without the
  // join far above; the red grid and the black axes are drawn over by it only there.
  for (int i = 2; i < 100; ++i) {
    const int x = 50 + 3 * i;
    const int y = int(std::nearbyint(320 - 120 / (i / 10.0)));
    if (y >= 0 && x != 80 && x != 170) {
      EXPECT_EQ(punkt(x, y), colours::green) << "x = " << i / 10.0;
    }
  }
  EXPECT_EQ(Funktion->canvas().penColor(), colours::black);

  // The rule in Edit1 counts, for the verdict and for the curve: y = 2 / x.
  tippe(Funktion->Edit1, QStringLiteral("2"));
  druecke(80, 260);  // (1 | 2)
  EXPECT_EQ(meldung(), QStringLiteral("Der 1.Punkt ist richtig"));
  druecke(80, 200);  // (1 | 4), now off the rule
  EXPECT_EQ(meldung(), QStringLiteral("Der 2. Punkt ist falsch"));
  EXPECT_EQ(punkt(110, 290), colours::green);  // (2 | 1) of y = 2 / x
  EXPECT_EQ(punkt(200, 308), colours::green);  // (5 | 0.4)
  EXPECT_EQ(Funktion->mganz, 4) << "the typed rule does not change the factor";
  // The curve starts at x = 0.1, with no line to far above as the program's graphs have:
  // y = 0.5 / x begins in the drawing at (53, 170).
  klicke(Funktion->Button1);
  tippe(Funktion->Edit1, QStringLiteral("0.5"));
  druecke(400, 100);
  druecke(420, 100);
  EXPECT_EQ(punkt(53, 170), colours::green);
  for (int y = 0; y < 170; ++y)
    for (int x = 45; x < 53; ++x) ASSERT_NE(punkt(x, y), colours::green) << x << "," << y;
  // A typed factor of 0 or less draws its curve without an error.
  tippe(Funktion->Edit1, QStringLiteral("-3"));
  druecke(400, 100);
  druecke(420, 100);
  EXPECT_EQ(meldung(), QStringLiteral("Der 2. Punkt ist falsch"));
  EXPECT_TRUE(seams::shownErrors().isEmpty());
  EXPECT_TRUE(seams::shownMessages().empty());
}

TEST_F(Lauf, ZweiPunkteBeiMGleichDrei) {
  graphenZeichnen();
  neueAufgabe({2});
  ASSERT_EQ(Funktion->Edit1->text(), QStringLiteral("3"));
  druecke(80, 230);
  EXPECT_EQ(meldung(), QStringLiteral("Der 1.Punkt ist richtig"));
  EXPECT_EQ(Funktion->klicks, 1);
  druecke(110, 140);
  EXPECT_EQ(meldung(), QStringLiteral("Der 2.Punkt ist richtig"));
  EXPECT_EQ(Funktion->klicks, 0);
  // The green comparison line to (350, -580), x = 50 + k, y = 320 - 3k, lies over the
  // black pair line between the two presses.
  for (int k = 0; k < 107; ++k) EXPECT_EQ(punkt(50 + k, 320 - 3 * k), colours::green) << k;
  EXPECT_EQ(punkt(51, 320), colours::white);
  EXPECT_EQ(punkt(81, 230), colours::white);
  EXPECT_EQ(Funktion->canvas().penColor(), colours::black);
  // A second pair off the line shows the black line that joins it.
  druecke(400, 230);
  druecke(430, 140);
  EXPECT_EQ(meldung(), QStringLiteral("Der 2. Punkt ist falsch"));
  for (int k = 0; k < 20; ++k) EXPECT_EQ(punkt(400 + k, 230 - 3 * k), colours::black) << k;
}

// The cell rule: a press is right when the graph runs through the square x ± 0.05,
// y ± 0.05 of the tenth-point it reads as, borders included.
TEST(Graphzelle, RightWhereTheGraphRunsThroughTheCell) {
  struct Fall {
    const char* name;
    bool hyperbel;
    double m;
    int64_t a, b;  // the point in tenths
    bool richtig;
  };
  const std::vector<Fall> faelle = {
      // y = 3x, steep: at x = 1 it runs from 2.85 to 3.15 through five cells, two of them
      // only at a corner.
      {"0.1 times 3 is 0.3", false, 3, 1, 3, true},
      {"(1 | 3)", false, 3, 10, 30, true},
      {"(1 | 3.1), steep", false, 3, 10, 31, true},
      {"(1 | 3.2), corner (1.05 | 3.15)", false, 3, 10, 32, true},
      {"(1 | 2.8), corner (0.95 | 2.85)", false, 3, 10, 28, true},
      {"(1 | 3.3)", false, 3, 10, 33, false},
      {"(1 | 2.7)", false, 3, 10, 27, false},
      {"(1.1 | 3), beside", false, 3, 11, 30, false},
      {"x = 0: (0 | 0)", false, 3, 0, 0, true},
      {"x = 0: (0 | 0.2) at its corner", false, 3, 0, 2, true},
      {"x = 0: (0 | -0.2) at its corner", false, 3, 0, -2, true},
      {"x = 0: (0 | 0.3)", false, 3, 0, 3, false},
      {"(-1 | -3)", false, 3, -10, -30, true},
      {"(10 | 30)", false, 3, 100, 30 * 10, true},
      // y = x / 2, flat: each column meets one or two cells.
      {"(1 | 0.5)", false, 0.5, 10, 5, true},
      {"(1 | 0.4)", false, 0.5, 10, 4, false},
      {"(1 | 0.6)", false, 0.5, 10, 6, false},
      {"(1.1 | 0.5)", false, 0.5, 11, 5, true},
      {"(1.1 | 0.6)", false, 0.5, 11, 6, true},
      {"(0.1 | 0)", false, 0.5, 1, 0, true},
      {"(0.1 | 0.1)", false, 0.5, 1, 1, true},
      {"(0.1 | 0.2)", false, 0.5, 1, 2, false},
      // y = x through the corners of its neighbouring cells.
      {"(1 | 1.1) at the corner (1.05 | 1.05)", false, 1, 10, 11, true},
      {"(1 | 1.2)", false, 1, 10, 12, false},
      // Factors that are no halves, as a pupil may type them while drawing graphs.
      {"y = 0.3x at (1 | 0.3)", false, 0.3, 10, 3, true},
      {"y = 0.3x at (1 | 0.4)", false, 0.3, 10, 4, false},
      {"y = 0 is the x axis", false, 0, 70, 0, true},
      {"y = 0 above the axis", false, 0, 70, 1, false},
      {"y = -2x", false, -2, 10, -20, true},
      // y = 4 / x, steep near the y axis, flat far from it.
      {"(1 | 4)", true, 4, 10, 40, true},
      {"(4 | 1)", true, 4, 40, 10, true},
      {"(2 | 2)", true, 4, 20, 20, true},
      {"(2 | 2.1): 4 / 1.95 is 2.05", true, 4, 20, 21, true},
      {"(2 | 2.2)", true, 4, 20, 22, false},
      {"(10 | 0.4)", true, 4, 100, 4, true},
      {"(10 | 0.5)", true, 4, 100, 5, false},
      {"(10 | 0.3)", true, 4, 100, 3, false},
      {"(0.5 | 8)", true, 4, 5, 80, true},
      {"(0.5 | 7.3): 4 / 0.55 is 7.27", true, 4, 5, 73, true},
      {"(0.5 | 7.2)", true, 4, 5, 72, false},
      {"(-1 | -4), the other branch", true, 4, -10, -40, true},
      {"(-1 | 4)", true, 4, -10, 40, false},
      // y = 1 / x runs from 0.5128 down to 0.4878 over x = 1.95 ... 2.05.
      {"(2 | 0.5)", true, 1, 20, 5, true},
      {"(2 | 0.4), up to 0.45", true, 1, 20, 4, false},
      {"(2 | 0.6), from 0.55", true, 1, 20, 6, false},
      // The corners of (5 | 0.2) have x · y from 0.7425 to 1.2625; those of (1 | 1) from
      // 0.9025 to 1.1025.
      {"(5 | 0.2)", true, 1, 50, 2, true},
      {"(1 | 1)", true, 1, 10, 10, true},
      // x = 0: the cell reaches from -0.05 to 0.05, where y = m / x is 20 m and more.
      {"x = 0: (0 | 10) with m = 0.5, y = 10 at x = 0.05", true, 0.5, 0, 100, true},
      {"x = 0: (0 | 9.9) with m = 0.5", true, 0.5, 0, 99, false},
      {"x = 0: (0 | -10) with m = 0.5", true, 0.5, 0, -100, true},
      {"x = 0: (0 | 0)", true, 4, 0, 0, false},
      {"x = 0: (0 | 10) with m = 4", true, 4, 0, 100, false},
      // m = 0: y = 0 / x is the x axis without its origin.
      {"m = 0 on the axis", true, 0, 30, 0, true},
      {"m = 0 at the origin's cell", true, 0, 0, 0, true},
      {"m = 0 above the origin", true, 0, 0, 3, false},
      {"m = 0 above the axis", true, 0, 30, 1, false},
      // A factor beyond every number has no graph.
      {"infinite line", false, std::numeric_limits<double>::infinity(), 0, 0, false},
      {"infinite hyperbola", true, std::numeric_limits<double>::infinity(), 0, 0, false},
      {"NaN", false, std::nan(""), 0, 0, false},
  };
  for (const Fall& fall : faelle) {
    EXPECT_EQ(TFunktion::trifftZelle(fall.hyperbel, fall.m, fall.a, fall.b), fall.richtig)
        << fall.name;
  }
}

// Presses as the pupil makes them: every pixel of the three columns and three rows that
// read as a point is judged like the point.
TEST_F(Lauf, GraphPunkteNachDerZelleDesDrucks) {
  struct Fall {
    QAction* TForm1::*befehl;
    int zug;  // m = zug + 1
    QPoint druck;
    bool richtig;
  };
  const std::vector<Fall> faelle = {
      {&TForm1::Graphen2, 2, {53, 311}, true},    // (0.1 | 0.3), y = 3x
      {&TForm1::Graphen2, 2, {52, 312}, true},    // the same cell
      {&TForm1::Graphen2, 2, {80, 230}, true},    // (1 | 3)
      {&TForm1::Graphen2, 2, {80, 228}, true},    // (1 | 3.1): the steep line passes it
      {&TForm1::Graphen2, 2, {80, 222}, false},   // (1 | 3.3)
      {&TForm1::Graphen2, 2, {82, 230}, false},   // (1.1 | 3)
      {&TForm1::Graphen2, 2, {50, 320}, true},    // (0 | 0)
      {&TForm1::Graphen2, 2, {50, 311}, false},   // (0 | 0.3)
      {&TForm1::Graphen2, 2, {350, -580}, true},  // (10 | 30), far above the drawing
      {&TForm1::Graphen2, 2, {20, 410}, true},    // (-1 | -3)
      {&TForm1::Graphen3, 3, {80, 200}, true},    // (1 | 4), y = 4 / x
      {&TForm1::Graphen3, 3, {170, 290}, true},   // (4 | 1)
      {&TForm1::Graphen3, 3, {350, 308}, true},   // (10 | 0.4)
      {&TForm1::Graphen3, 3, {350, 305}, false},  // (10 | 0.5)
      {&TForm1::Graphen3, 3, {110, 257}, true},   // (2 | 2.1)
      {&TForm1::Graphen3, 3, {110, 254}, false},  // (2 | 2.2)
      {&TForm1::Graphen3, 3, {50, 20}, false},    // (0 | 10)
      {&TForm1::Graphen3, 3, {20, 440}, true},    // (-1 | -4)
      {&TForm1::Graphen3, 3, {110, 200}, false},  // (2 | 4) lies on y = 2x
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(testing::Message() << (Form1->*fall.befehl)->objectName().toStdString() << " "
                                    << fall.druck.x() << "," << fall.druck.y());
    oeffne(Form1->*fall.befehl);
    neueAufgabe({fall.zug});
    Funktion->FormMouseDown(Qt::LeftButton, {}, fall.druck.x(), fall.druck.y());
    EXPECT_EQ(meldung(), fall.richtig ? QStringLiteral("Der 1.Punkt ist richtig")
                                      : QStringLiteral("Der 1. Punkt ist falsch"));
    Funktion->FormMouseDown(Qt::LeftButton, {}, fall.druck.x(), fall.druck.y());
    EXPECT_EQ(meldung(), fall.richtig ? QStringLiteral("Der 2.Punkt ist richtig")
                                      : QStringLiteral("Der 2. Punkt ist falsch"));
    klicke(Funktion->CancelBtn);
  }
  // In decimal mode x = 0 meets y = 0.5 / x: at x = 0.05 it is 10.
  dezimalzahlen(true);
  hyperbelnZeichnen();
  neueAufgabe({0});
  ASSERT_EQ(Funktion->Edit1->text(), QStringLiteral("0.5"));
  druecke(50, 20);
  EXPECT_EQ(meldung(), QStringLiteral("Der 1.Punkt ist richtig"));
  druecke(50, 23);
  EXPECT_EQ(meldung(), QStringLiteral("Der 2. Punkt ist falsch"));
}

TEST_F(Lauf, ImZeichenmodusZaehltDasFeldEdit1) {
  dezimalzahlen(true);
  graphenZeichnen();
  neueAufgabe({4});
  ASSERT_EQ(Funktion->Edit1->text(), QStringLiteral("2.5"));
  druecke(110, 170);  // (2 | 5)
  EXPECT_EQ(meldung(), QStringLiteral("Der 1.Punkt ist richtig"));
  tippe(Funktion->Edit1, QStringLiteral("2"));
  druecke(110, 200);  // (2 | 4)
  EXPECT_EQ(meldung(), QStringLiteral("Der 2.Punkt ist richtig"));
  EXPECT_EQ(Funktion->mdez, 2.5) << "the typed rule does not change the factor";
  // The green line follows the field: y = 2x, to (350, -280).
  for (int k = 0; k < 80; k += 5) EXPECT_EQ(punkt(50 + 2 * k, 320 - 4 * k), colours::green);
  // Text that is no number reads as far as it goes, with no box: 2,5 is 2.
  tippe(Funktion->Edit1, QStringLiteral("2,5"));
  druecke(80, 260);  // (1 | 2)
  EXPECT_EQ(meldung(), QStringLiteral("Der 1.Punkt ist richtig"));
  EXPECT_TRUE(seams::shownErrors().isEmpty());
}

TEST_F(Lauf, DieStiftfarbenDesPaares) {
  graphenZeichnen();
  neueAufgabe({0});  // m = 1
  // "&Prüfen" sets the pen blue: the next pair line is blue.
  klicke(Funktion->Button2);
  EXPECT_EQ(Funktion->canvas().penColor(), colours::blue);
  druecke(400, 100);
  druecke(500, 100);
  EXPECT_EQ(punkt(450, 100), colours::blue);
  // The green comparison line sets it back to black.
  druecke(400, 150);
  druecke(500, 150);
  EXPECT_EQ(punkt(450, 150), colours::black);
  // Drawing the coordinate system sets it back as well.
  klicke(Funktion->Button2);
  klicke(Funktion->Button1);
  druecke(400, 100);
  druecke(500, 100);
  EXPECT_EQ(punkt(450, 100), colours::black);
  // "&Prüfen" in the graph-drawing mode judges nothing.
  Funktion->Label2->setCaption(QStringLiteral("bleibt"));
  klicke(Funktion->Button2);
  EXPECT_EQ(meldung(), QStringLiteral("bleibt"));
  EXPECT_EQ(Funktion->Edit1->text(), QStringLiteral("1"));
}

TEST_F(Lauf, PaareLaufenUeberAufgabenHinweg) {
  graphenZeichnen();
  neueAufgabe({0});
  druecke(400, 100);
  neueAufgabe({1});
  druecke(500, 100);
  EXPECT_EQ(punkt(450, 100), colours::black);
  EXPECT_EQ(Funktion->klicks, 0);
  // Opening the window again starts a new pair.
  druecke(400, 200);
  klicke(Funktion->CancelBtn);
  graphenZeichnen();
  EXPECT_EQ(Funktion->Edit1->text(), QStringLiteral("2"));
  EXPECT_EQ(Funktion->mganz, 2);
  druecke(500, 200);
  EXPECT_EQ(Funktion->klicks, 1);
  EXPECT_EQ(punkt(450, 200), colours::white);
}

// ---- Rule modes ----

TEST_F(Lauf, NeuerGraphProportional) {
  regelProportional();
  klicke(Funktion->Button1);
  tippe(Funktion->Edit1, QStringLiteral("7"));
  seams::zufallZuruecksetzen();
  neueAufgabe({3});  // m = 4
  EXPECT_EQ(seams::zufallsstarts(), 1);
  EXPECT_EQ(seams::zufallsanfragen(), std::vector<int>{9});
  EXPECT_EQ(Funktion->mganz, 4);
  EXPECT_TRUE(Funktion->Edit1->text().isEmpty()) << "the factor is not shown";
  EXPECT_EQ(meldung(),
            QStringLiteral("Gib die Zuordnungsvorschrift an, die zu dem Graphen gehört"));
  EXPECT_EQ(Funktion->canvas().penColor(), colours::black);
  // From (50, 320) through (80, 200); it leaves the system's top row 20 at x = 2.5.
  for (int k = 0; k <= 30; ++k) EXPECT_EQ(punkt(50 + k, 320 - 4 * k), colours::black) << k;
  EXPECT_EQ(punkt(125, 20), colours::black);
  EXPECT_EQ(punkt(140, -40), QColor()) << "outside the surface";
  EXPECT_EQ(punkt(81, 200), colours::red) << "the grid line beside it";
}

TEST_F(Lauf, NeuerGraphDezimalZiehtEineHaelfteWeniger) {
  dezimalzahlen(true);
  regelProportional();
  neueAufgabe({17});
  EXPECT_EQ(seams::zufallsanfragen(), std::vector<int>{18});
  EXPECT_EQ(Funktion->mdez, 9.0);
  // y = 9x: Round(320 - 270 i) for i = 1 reaches (80, 50).
  EXPECT_EQ(punkt(50, 320), colours::black);
  EXPECT_EQ(punkt(60, 230), colours::black);
  neueAufgabe({0});
  EXPECT_EQ(Funktion->mdez, 0.5);
  // y = x / 2 through (110, 290), over the earlier graph, which stays.
  EXPECT_EQ(punkt(110, 290), colours::black);
  EXPECT_EQ(punkt(60, 230), colours::black);
}

TEST_F(Lauf, PruefenDesFaktorsMitDerKommaregel) {
  struct Fall {
    bool dez;
    int zug;
    QString eingabe;
    QString feld;
    bool richtig;
  };
  const std::vector<Fall> faelle = {
      {true, 4, QStringLiteral("2,5"), QStringLiteral("2.5"), true},
      {true, 4, QStringLiteral("2.5"), QStringLiteral("2.5"), true},
      {true, 4, QStringLiteral("2,50"), QStringLiteral("2.5"), true},
      {true, 4, QStringLiteral("2,5x"), QStringLiteral("2.5"), true},
      {true, 4, QStringLiteral("2,"), QStringLiteral("2."), false},
      {true, 3, QStringLiteral("2,"), QStringLiteral("2."), true},
      {true, 4, QStringLiteral("25,0"), QStringLiteral("25,0"), false},
      {true, 4, QStringLiteral(" 2,5"), QStringLiteral(" 2,5"), false},
      {true, 4, QString(), QString(), false},
      {true, 4, QStringLiteral(","), QStringLiteral(","), false},
      {false, 3, QStringLiteral("4"), QStringLiteral("4"), true},
      {false, 3, QStringLiteral("4,0"), QStringLiteral("4.0"), true},
      {false, 3, QStringLiteral("4x"), QStringLiteral("4x"), true},
      {false, 3, QStringLiteral("5"), QStringLiteral("5"), false},
      {false, 3, QString(400, QLatin1Char('4')), QString(400, QLatin1Char('4')), false},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(testing::Message() << '"' << fall.eingabe.left(10).toStdString() << '"');
    dezimalzahlen(fall.dez);
    regelProportional();
    neueAufgabe({fall.zug});
    tippe(Funktion->Edit1, fall.eingabe);
    klicke(Funktion->Button2);
    EXPECT_EQ(Funktion->Edit1->text(), fall.feld);
    EXPECT_EQ(meldung(), fall.richtig ? richtig : falsch);
    EXPECT_EQ(Funktion->canvas().penColor(), colours::blue);
    klicke(Funktion->CancelBtn);
  }
  EXPECT_TRUE(seams::shownErrors().isEmpty());
}

// No graph of the number mode drawn yet: there is no factor to name, and an empty field
// (read as 0) or a typed 0 must not pass as the answer.
TEST_F(Lauf, PruefenOhneGraphIstFalsch) {
  for (QAction* befehl :
       {Form1->ZuordnungsvorschriftenvonGraphen1, Form1->ZuordnungsvorschriftvonGraphen1}) {
    SCOPED_TRACE(befehl->objectName().toStdString());
    for (const QString& eingabe : {QString(), QStringLiteral("0"), QStringLiteral("0,0")}) {
      oeffne(befehl);
      tippe(Funktion->Edit1, eingabe);
      klicke(Funktion->Button2);
      EXPECT_EQ(meldung(), falsch) << '"' << eingabe.toStdString() << '"';
      klicke(Funktion->CancelBtn);
    }
  }
  // A graph in integer mode leaves the decimal factor unset.
  regelProportional();
  neueAufgabe({2});  // m = 3
  dezimalzahlen(true);
  tippe(Funktion->Edit1, QString());
  klicke(Funktion->Button2);
  EXPECT_EQ(meldung(), falsch);
}

TEST_F(Lauf, RegelmodusUrteiltNachDemFaktorDesProgramms) {
  regelProportional();
  neueAufgabe({1});  // m = 2
  tippe(Funktion->Edit1, QStringLiteral("3"));
  druecke(80, 260);  // (1 | 2)
  EXPECT_EQ(meldung(), QStringLiteral("Der 1.Punkt ist richtig"));
  druecke(80, 230);  // (1 | 3)
  EXPECT_EQ(meldung(), QStringLiteral("Der 2. Punkt ist falsch"));
  // The green line shows the typed factor 3.
  for (int k = 0; k < 100; k += 9) EXPECT_EQ(punkt(50 + k, 320 - 3 * k), colours::green) << k;
}

TEST_F(Lauf, DieHyperbel) {
  regelAntiproportional();
  neueAufgabe({0});  // m = 1
  // Joined at the left to (50, -29680): its last third runs down column 53.
  EXPECT_EQ(punkt(53, 0), colours::black);
  EXPECT_EQ(punkt(53, 19), colours::black);
  EXPECT_EQ(punkt(52, 10), colours::white);
  EXPECT_EQ(punkt(53, 20), colours::black);    // x = 0.1, y = 10
  EXPECT_EQ(punkt(80, 290), colours::black);   // x = 1, y = 1
  EXPECT_EQ(punkt(110, 305), colours::black);  // x = 2, y = 0.5
  EXPECT_EQ(punkt(349, 317), colours::black);
  // x = 10, y = 0.1 ends the polyline; a line leaves its end pixel out.
  EXPECT_EQ(punkt(350, 317), colours::white);
  // The pieces join without a gap: every column 53..349 holds the curve, and only there.
  for (int x = 0; x < 400; ++x) {
    bool gesetzt = false;
    for (int y = 0; y < 345; ++y) gesetzt |= punkt(x, y) == colours::black;
    EXPECT_EQ(gesetzt, x >= 53 && x < 350) << "column " << x;
  }
  EXPECT_EQ(Funktion->canvas().penColor(), colours::black);
  // Decimal factor 4.5: x = 3 lies on y = 1.5, pixel (140, 275).
  dezimalzahlen(true);
  neueAufgabe({8});
  EXPECT_EQ(Funktion->mdez, 4.5);
  EXPECT_EQ(punkt(140, 275), colours::black);
  EXPECT_EQ(punkt(170, 286), colours::black);  // x = 4: 320 - 33.75 rounds to 286
}

TEST_F(Lauf, AntiproportionalUrteiltNachDerGezeichnetenHyperbel) {
  struct Fall {
    QPoint druck;
    bool richtig;
  };
  const std::vector<Fall> faelle = {
      {{80, 260}, true},                       // (1 | 2)
      {{170, 305}, true},                      // (4 | 0.5)
      {{56, 20}, true},                        // (0.2 | 10)
      {{350, 314}, true},                      // (10 | 0.2)
      {{81, 259}, true},                       // one pixel beside (1 | 2)
      {{110, 200}, false},                     // (2 | 4) lies on y = 2x, not on the hyperbola
      {{50, 200}, false},                      // x = 0 is never on it
      {{50, 320}, false},  {{20, 380}, true},  // (-1 | -2)
  };
  regelAntiproportional();
  neueAufgabe({1});  // m = 2
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(testing::Message() << fall.druck.x() << "," << fall.druck.y());
    Funktion->klicks = 0;
    Funktion->FormMouseDown(Qt::LeftButton, {}, fall.druck.x(), fall.druck.y());
    EXPECT_EQ(meldung(), fall.richtig ? QStringLiteral("Der 1.Punkt ist richtig")
                                      : QStringLiteral("Der 1. Punkt ist falsch"));
  }
  dezimalzahlen(true);
  neueAufgabe({4});  // m = 2.5
  Funktion->klicks = 0;
  druecke(80, 245);  // (1 | 2.5)
  EXPECT_EQ(meldung(), QStringLiteral("Der 1.Punkt ist richtig"));
  druecke(65, 170);  // (0.5 | 5)
  EXPECT_EQ(meldung(), QStringLiteral("Der 2.Punkt ist richtig"));
  EXPECT_TRUE(seams::shownErrors().isEmpty());
}

TEST_F(Lauf, AntiproportionalVergleichtMitDerKurveDesGetipptenFaktors) {
  regelAntiproportional();
  neueAufgabe({0});  // m = 1, drawn black
  tippe(Funktion->Edit1, QStringLiteral("2"));
  druecke(400, 100);
  druecke(420, 100);
  // Green y = 2 / x through (80, 260) and (110, 290); no join to far above.
  EXPECT_EQ(punkt(80, 260), colours::green);
  EXPECT_EQ(punkt(110, 290), colours::green);
  EXPECT_EQ(punkt(170, 305), colours::green);
  EXPECT_EQ(punkt(50, 100), colours::white);
  EXPECT_EQ(punkt(80, 290), colours::black) << "the program's graph stays";
  EXPECT_EQ(Funktion->canvas().penColor(), colours::black);
  // With the program's factor the green curve covers the black one.
  tippe(Funktion->Edit1, QStringLiteral("1"));
  druecke(400, 100);
  druecke(420, 100);
  for (int i = 1; i < 100; ++i) {
    const int x = 50 + 3 * i;
    const int y = int(std::nearbyint(320 - 30 / (i / 10.0)));
    if (y >= 0) {
      EXPECT_EQ(punkt(x, y), colours::green) << "x = " << i / 10.0;
    }
  }
}

// Every pixel of a drawn hyperbola, the program's black graph and the green comparison
// curve alike, is a right press: the curve is drawn through the cells that the press rule
// accepts, also where it bends sharply near the y axis.
TEST_F(Lauf, JederGezeichnetePunktDerHyperbelIstEinRichtigerDruck) {
  struct Fall {
    const char* name;
    std::function<void()> oeffnen;
    bool gruen;  // the comparison curve after a pair of presses, else the task's graph
  };
  const std::vector<Fall> faelle = {
      {"Zuordnungsvorschrift", regelAntiproportional, false},
      {"Graphen zeichnen", hyperbelnZeichnen, true},
  };
  for (const Fall& fall : faelle) {
    for (bool dez : {false, true}) {
      for (int ziehung = 0; ziehung < (dez ? 18 : 9); ++ziehung) {
        SCOPED_TRACE(testing::Message()
                     << fall.name << (dez ? ", dezimal " : ", ganz ") << ziehung);
        fall.oeffnen();
        dezimalzahlen(dez);
        klicke(Funktion->Button1);
        const QColor farbe = fall.gruen ? colours::green : colours::black;
        // The part of the drawing that holds the curve.
        const auto bild = [] {
          std::vector<QColor> farben;
          for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 400; ++x) farben.push_back(punkt(x, y));
          return farben;
        };
        std::vector<QColor> vorher;
        if (fall.gruen) {
          neueAufgabe({ziehung});
          druecke(600, 100);
          vorher = bild();
          druecke(620, 100);
        } else {
          vorher = bild();
          neueAufgabe({ziehung});
        }
        const std::vector<QColor> nachher = bild();
        std::vector<QPoint> kurve;
        for (size_t i = 0; i < nachher.size(); ++i)
          if (nachher[i] == farbe && vorher[i] != farbe)
            kurve.emplace_back(int(i % 400), int(i / 400));
        ASSERT_GT(kurve.size(), 250u);
        int falsch = 0;
        for (const QPoint& p : kurve) {
          Funktion->klicks = 0;
          druecke(p.x(), p.y());
          if (meldung() != QStringLiteral("Der 1.Punkt ist richtig")) {
            ++falsch;
            ADD_FAILURE() << p.x() << ", " << p.y();
            if (falsch > 5) break;
          }
        }
        klicke(Funktion->CancelBtn);
      }
    }
  }
}

TEST_F(Lauf, RiesigeFaktorenZeichnenOhneFehler) {
  for (QAction* befehl : {Form1->Graphen2, Form1->ZuordnungsvorschriftenvonGraphen1,
                          Form1->ZuordnungsvorschriftvonGraphen1}) {
    SCOPED_TRACE(befehl->objectName().toStdString());
    for (const QString& eingabe :
         {QStringLiteral("1e300"), QStringLiteral("-1e300"), QStringLiteral("1e999"),
          QString(400, QLatin1Char('9')), QStringLiteral("-123456789")}) {
      oeffne(befehl);
      tippe(Funktion->Edit1, eingabe);
      druecke(400, 100);
      druecke(420, 100);
      EXPECT_EQ(meldung(), QStringLiteral("Der 2. Punkt ist falsch"));
      klicke(Funktion->Button2);
      klicke(Funktion->CancelBtn);
    }
  }
  EXPECT_TRUE(seams::shownErrors().isEmpty());
  EXPECT_TRUE(seams::shownMessages().empty());
}

// ---- Keyboard and message line ----

// Return in the factor field presses "&Prüfen" in the rule modes, where the field is the
// answer; elsewhere it presses nothing, and the pen keeps its colour.
TEST_F(Lauf, ReturnImFaktorfeldPrueftNurInDenRegelmodi) {
  struct Fall {
    QAction* TForm1::*befehl;
    bool prueft;
  };
  const std::vector<Fall> faelle = {
      {&TForm1::Graphen1, false},
      {&TForm1::Koordinatensystem1, false},
      {&TForm1::Graphen2, false},
      {&TForm1::Graphen3, false},
      {&TForm1::ZuordnungsvorschriftenvonGraphen1, true},
      {&TForm1::ZuordnungsvorschriftvonGraphen1, true},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE((Form1->*fall.befehl)->objectName().toStdString());
    oeffne(Form1->*fall.befehl);
    klicke(Funktion->Button1);
    neueAufgabe({2, 2});  // m = 3, or the point (2 | 2)
    Funktion->Label2->setCaption(QStringLiteral("vorher"));
    tippe(Funktion->Edit1, QStringLiteral("3"));
    QTest::keyClick(Funktion->Edit1, Qt::Key_Return);
    EXPECT_TRUE(Funktion->isVisible());
    EXPECT_TRUE(Funktion->Edit1->hasFocus());
    EXPECT_EQ(meldung(), fall.prueft ? richtig : QStringLiteral("vorher"));
    EXPECT_EQ(Funktion->canvas().penColor(), fall.prueft ? colours::blue : colours::black);
    klicke(Funktion->CancelBtn);
  }
}

// The prompt of a new graph is longer than the room left of "&Prüfen": it breaks into
// two lines, both on the panel and clear of every control, at the design size and
// maximised. Verdicts keep their one line where they stood.
TEST_F(Lauf, DieAufforderungIstGanzZuLesen) {
  const QString aufforderung =
      QStringLiteral("Gib die Zuordnungsvorschrift an, die zu dem Graphen gehört");
  for (const QSize groesse :
       {QSize(769 - Form::frameWidth, 414 - Form::frameHeight), QSize(1600, 1000)}) {
    for (QAction* befehl :
         {Form1->ZuordnungsvorschriftenvonGraphen1, Form1->ZuordnungsvorschriftvonGraphen1}) {
      SCOPED_TRACE(testing::Message() << befehl->objectName().toStdString() << " at "
                                      << groesse.width() << " x " << groesse.height());
      waehle(befehl);
      Funktion->resize(groesse);
      klicke(Funktion->Button1);
      neueAufgabe({1});
      ASSERT_EQ(meldung(), aufforderung);
      const QRect zeile = Funktion->Label2->geometry();
      EXPECT_TRUE(Funktion->Panel1->rect().contains(zeile));
      for (QWidget* anderes : std::initializer_list<QWidget*>{
               Funktion->Label4, Funktion->Edit1, Funktion->button3, Funktion->Button1,
               Funktion->Button2, Funktion->HelpBtn, Funktion->CancelBtn}) {
        EXPECT_FALSE(zeile.intersects(anderes->geometry())) << anderes->objectName().toStdString();
      }
      const QFontMetrics schrift(Funktion->Label2->font());
      EXPECT_TRUE(QRect(QPoint(), zeile.size())
                      .contains(schrift.boundingRect(QRect(0, 0, zeile.width(), 1000),
                                                     Qt::TextWordWrap, aufforderung)));
      // What the panel shows there is the label's own picture: nothing lies over it.
      const QImage aufDemPanel = Funktion->Panel1->grab(zeile).toImage();
      const QImage eigenes = Funktion->Label2->grab().toImage();
      ASSERT_EQ(aufDemPanel.size(), eigenes.size());
      int dunkel = 0;
      for (int x = 0; x < eigenes.width(); ++x)
        for (int y = 0; y < eigenes.height(); ++y) {
          ASSERT_EQ(aufDemPanel.pixel(x, y), eigenes.pixel(x, y)) << x << "," << y;
          dunkel += QColor(eigenes.pixel(x, y)).lightness() < 100;
        }
      EXPECT_GT(dunkel, 200) << "the text is there";

      tippe(Funktion->Edit1, QStringLiteral("2"));
      klicke(Funktion->Button2);
      EXPECT_EQ(meldung(), richtig);
      EXPECT_EQ(Funktion->Label2->geometry(),
                QRect(14, 55, schrift.horizontalAdvance(richtig), schrift.height()));
      klicke(Funktion->CancelBtn);
    }
  }
  // The longest verdict of the point exercises stays on one line left of "Hilfe".
  dezimalzahlen(true);
  vollstaendig();
  neueAufgabe({27, 65});
  druecke(134, 125);
  ASSERT_EQ(meldung(), falschAngeklickt(QStringLiteral("-2.2"), QStringLiteral("1.5")));
  EXPECT_EQ(Funktion->Label2->y(), 55);
  EXPECT_LT(Funktion->Label2->geometry().right(), Funktion->HelpBtn->x());
}

// The fields the program writes for the pupil to read show their whole text: the
// coordinates of every point and every factor of a new function. No caret shows in them,
// since the focus stands elsewhere.
TEST_F(Lauf, AufgabenfelderZeigenIhrenGanzenText) {
  struct Fall {
    bool dez;
    QAction* TForm1::*befehl;
    std::vector<int> zuege;
  };
  const std::vector<Fall> faelle = {
      {true, &TForm1::Koordinatensystem1, {0, 0}},     // -5.0, -5.0
      {true, &TForm1::Koordinatensystem1, {27, 100}},  // -2.3, 5.0
      {true, &TForm1::Graphen1, {100, 100}},           // 10.0, 10.0
      {true, &TForm1::Graphen1, {88, 88}},             // 8.8, 8.8
      {false, &TForm1::Koordinatensystem1, {0, 0}},    // -5, -5
      {false, &TForm1::Graphen1, {10, 10}},            // 10, 10
      {true, &TForm1::Graphen2, {18}},                 // 9.5
      {true, &TForm1::Graphen3, {16}},                 // 8.5
  };
  for (const Fall& fall : faelle) {
    dezimalzahlen(fall.dez);
    oeffne(Form1->*fall.befehl);
    neueAufgabe(fall.zuege);
    for (Edit* feld : {Funktion->Edit1, Funktion->Edit2}) {
      if (!feld->isVisible()) continue;
      SCOPED_TRACE(feld->text().toStdString());
      EXPECT_FALSE(feld->hasFocus());
      EXPECT_TRUE(zeigtGanzenText(feld));
    }
    klicke(Funktion->CancelBtn);
  }
  // A text too long for the field is seen as cut.
  ersterQuadrant();
  Funktion->Edit2->setText(QStringLiteral("-123.45"));
  EXPECT_FALSE(zeigtGanzenText(Funktion->Edit2));
}

// ---- Counting ----

// Every verdict the window shows counts one right or one wrong answer in its row of the
// second score table; what is no verdict counts nothing.
TEST_F(Lauf, JedesUrteilZaehltGenauEinmal) {
  struct Fall {
    const char* name;
    std::function<void()> tun;
    std::optional<Funktionsgebiet> gebiet;  // none: nothing is counted
    bool richtig;
  };
  const std::vector<Fall> faelle = {
      {"opening", [] { ersterQuadrant(); }, {}, false},
      {"a new point",
       [] {
         neueAufgabe({3, 4});
       },
       {},
       false},
      {"a point hit", [] { druecke(140, 200); }, gebietPunkte, true},
      {"the same point missed", [] { druecke(200, 200); }, {}, false},
      {"the next point missed",
       [] {
         neueAufgabe({3, 4});
         druecke(200, 200);
       },
       gebietPunkte, false},
      {"a new system", [] { klicke(Funktion->Button1); }, {}, false},
      {"drawing graphs",
       [] {
         Funktion->close();
         graphenZeichnen();
       },
       {},
       false},
      {"a new function", [] { neueAufgabe({2}); }, {}, false},
      {"first press right", [] { druecke(80, 230); }, gebietGraphen, true},
      {"second press wrong", [] { druecke(400, 100); }, gebietGraphen, false},
      {"Prüfen while drawing graphs", [] { klicke(Funktion->Button2); }, {}, false},
      {"drawing hyperbolas",
       [] {
         Funktion->close();
         hyperbelnZeichnen();
       },
       {},
       false},
      {"first press on y = 3 / x",
       [] {
         neueAufgabe({2});
         druecke(80, 230);
       },
       gebietGraphen, true},
      {"a rule mode",
       [] {
         Funktion->close();
         regelProportional();
       },
       {},
       false},
      {"a new graph", [] { neueAufgabe({1}); }, {}, false},
      {"a press on its graph", [] { druecke(80, 260); }, gebietGraphen, true},
      {"its factor right",
       [] {
         tippe(Funktion->Edit1, QStringLiteral("2"));
         klicke(Funktion->Button2);
       },
       gebietZuordnungsvorschrift, true},
      {"its factor wrong, by Return, after the first check",
       [] {
         tippe(Funktion->Edit1, QStringLiteral("5"));
         QTest::keyClick(Funktion->Edit1, Qt::Key_Return);
       },
       {},
       false},
      {"the next graph's factor wrong",
       [] {
         neueAufgabe({1});
         tippe(Funktion->Edit1, QStringLiteral("5"));
         QTest::keyClick(Funktion->Edit1, Qt::Key_Return);
       },
       gebietZuordnungsvorschrift, false},
      {"the function question answered right",
       [] {
         Funktion->close();
         ersterQuadrant();
         Funktion->punktnummer = 5;
         Funktion->punktGedrueckt = true;
         Funktion->punktx = {80, 80, 110, 140, 170};
         seams::presetAnswer(mrNo);
         neueAufgabe({1, 1});
       },
       gebietFunktionOderNicht, true},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Funktionstabelle erwartet = funktionsergebnisse;
    if (fall.gebiet) ++erwartet[*fall.gebiet][fall.richtig ? 0 : 1];
    fall.tun();
    EXPECT_EQ(funktionsergebnisse, erwartet);
  }
  EXPECT_EQ(ergebnisse, Ergebnistabelle{}) << "the drills' table stays as it is";
}

// ---- The keyboard cursor ----

// The drawing as it stands, over the whole system and its labels.
QImage zeichnung() {
  QImage bild(400, 345, QImage::Format_ARGB32);
  for (int x = 0; x < bild.width(); ++x)
    for (int y = 0; y < bild.height(); ++y) bild.setPixelColor(x, y, punkt(x, y));
  return bild;
}

// Keys on the focused cursor, one after the other.
void tasten(const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>& folge) {
  for (const auto& [taste, umschalt] : folge) QTest::keyClick(Funktion->Zeiger, taste, umschalt);
}

// The cursor starts at the system's origin, moves by the mode's grid and presses where the
// mouse would: a press there gives the same verdict and the same mark.
TEST_F(Lauf, DerTastaturzeigerUrteiltWieDieMaus) {
  using Folge = std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>;
  const Qt::KeyboardModifiers ohne = Qt::NoModifier;
  const Qt::KeyboardModifiers gross = Qt::ShiftModifier;
  struct Fall {
    const char* name;
    void (*oeffnen)();
    bool dez;
    std::vector<int> zuege;
    Folge folge;
    QPoint pixel;
    QString stelle;
  };
  const std::vector<Fall> faelle = {
      {"erster Quadrant, der Punkt",
       ersterQuadrant,
       false,
       {3, 4},
       Folge{{Qt::Key_Right, ohne},
             {Qt::Key_Right, ohne},
             {Qt::Key_Right, ohne},
             {Qt::Key_Up, ohne},
             {Qt::Key_Up, ohne},
             {Qt::Key_Up, ohne},
             {Qt::Key_Up, ohne}},
       {140, 200},
       QStringLiteral("x 3, y 4")},
      {"erster Quadrant, daneben",
       ersterQuadrant,
       false,
       {3, 4},
       Folge{{Qt::Key_Right, gross}, {Qt::Key_Up, ohne}},
       {200, 290},
       QStringLiteral("x 5, y 1")},
      {"nicht unter den Rand",
       ersterQuadrant,
       false,
       {3, 4},
       Folge{{Qt::Key_Down, ohne}, {Qt::Key_Left, gross}},
       {50, 320},
       QStringLiteral("x 0, y 0")},
      {"nicht über den Rand",
       ersterQuadrant,
       false,
       {3, 4},
       Folge{{Qt::Key_Up, gross}, {Qt::Key_Up, gross}, {Qt::Key_Up, gross}},
       {50, 20},
       QStringLiteral("x 0, y 10")},
      {"Zehntel",
       ersterQuadrant,
       true,
       {37, 5},
       Folge{{Qt::Key_Right, ohne}, {Qt::Key_Right, ohne}, {Qt::Key_Up, ohne}},
       {56, 317},
       QStringLiteral("x 0.2, y 0.1")},
      {"vier Quadranten",
       vollstaendig,
       false,
       {2, 7},
       Folge{{Qt::Key_Left, ohne},
             {Qt::Key_Left, ohne},
             {Qt::Key_Left, ohne},
             {Qt::Key_Up, ohne},
             {Qt::Key_Up, ohne}},
       {110, 110},
       QStringLiteral("x -3, y 2")},
      {"vier Quadranten, Zehntel",
       vollstaendig,
       true,
       {27, 65},
       Folge{{Qt::Key_Left, gross}, {Qt::Key_Down, ohne}},
       {50, 173},
       QStringLiteral("x -5, y -0.1")},
      {"Graphen zeichnen",
       graphenZeichnen,
       false,
       {2},
       Folge{{Qt::Key_Right, ohne}, {Qt::Key_Up, ohne}, {Qt::Key_Up, ohne}, {Qt::Key_Up, ohne}},
       {80, 230},
       QStringLiteral("x 1, y 3")},
      {"Hyperbeln zeichnen",
       hyperbelnZeichnen,
       true,
       {3},
       Folge{{Qt::Key_Right, gross}, {Qt::Key_Up, ohne}},
       {200, 317},
       QStringLiteral("x 5, y 0.1")},
      {"Vorschrift ablesen",
       regelProportional,
       false,
       {3},
       Folge{{Qt::Key_Right, ohne}, {Qt::Key_Up, gross}},
       {80, 170},
       QStringLiteral("x 1, y 5")},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    dezimalzahlen(fall.dez);
    fall.oeffnen();
    neueAufgabe(fall.zuege);
    if (Funktion->Edit1->hasFocus()) Funktion->Zeiger->setFocus();
    ASSERT_TRUE(Funktion->Zeiger->hasFocus());
    tasten(fall.folge);
    EXPECT_EQ(Funktion->Zeiger->position(), fall.pixel);
    EXPECT_EQ(Funktion->stelle(Funktion->Zeiger->position()), fall.stelle);

    // Twice each, so that the graph modes judge a whole pair both ways.
    std::vector<QString> mitTasten, mitMaus;
    const int klicks = Funktion->klicks;
    for (int i = 0; i < 2; ++i) {
      tasten({{Qt::Key_Space, ohne}});
      mitTasten.push_back(meldung());
    }
    EXPECT_EQ(Funktion->mausx, fall.pixel.x());
    EXPECT_EQ(Funktion->mausy, fall.pixel.y());
    const QImage nachTasten = zeichnung();
    // The same task again, on a drawing as blank as before, pressed with the mouse.
    klicke(Funktion->CancelBtn);
    fall.oeffnen();
    neueAufgabe(fall.zuege);
    Funktion->klicks = klicks;
    for (int i = 0; i < 2; ++i) {
      druecke(fall.pixel.x(), fall.pixel.y());
      mitMaus.push_back(meldung());
    }
    EXPECT_EQ(mitTasten, mitMaus);
    EXPECT_EQ(zeichnung(), nachTasten) << "the same marks";
    klicke(Funktion->CancelBtn);
  }
}

// Return presses as Space does; the keys stay the cursor's, and typing in the fields is not
// disturbed by them.
TEST_F(Lauf, ReturnDrucktUndDieFelderBleibenFrei) {
  ersterQuadrant();
  neueAufgabe({0, 0});
  ASSERT_TRUE(Funktion->Zeiger->hasFocus());
  QTest::keyClick(Funktion->Zeiger, Qt::Key_Return);
  EXPECT_EQ(meldung(), richtig);
  EXPECT_TRUE(Funktion->isVisible());

  tippe(Funktion->Edit1, QStringLiteral("7"));
  QTest::keyClick(Funktion->Edit1, Qt::Key_Left);
  QTest::keyClick(Funktion->Edit1, Qt::Key_Right);
  EXPECT_EQ(Funktion->Zeiger->position(), QPoint(50, 320));
  EXPECT_EQ(Funktion->Edit1->text(), QStringLiteral("7"));
}

// After a new task the focus is where the pupil answers: on the drawing, in the rule
// modes in the factor field.
TEST_F(Lauf, NachEinerNeuenAufgabeStehtDerFokusAmAntwortort) {
  for (auto [oeffnen, feld] : std::vector<std::pair<void (*)(), bool>>{
           {ersterQuadrant, false}, {graphenZeichnen, false}, {regelProportional, true}}) {
    oeffnen();
    neueAufgabe({3, 4});
    EXPECT_TRUE(feld ? Funktion->Edit1->hasFocus() : Funktion->Zeiger->hasFocus());
    EXPECT_EQ(Funktion->Button4->isVisible(), feld) << "the description only for a drawn graph";
    klicke(Funktion->CancelBtn);
  }
}

// The rule modes describe the drawn graph by two points its factor can be read from.
TEST_F(Lauf, DieBeschreibungDesGraphen) {
  struct Fall {
    void (*oeffnen)();
    bool dez;
    int zug;
    QString text;
  };
  const std::vector<Fall> faelle = {
      {regelProportional, false, 3, QStringLiteral("Der Graph geht durch (0 ¦ 0) und (1 ¦ 4)")},
      {regelProportional, true, 4, QStringLiteral("Der Graph geht durch (0 ¦ 0) und (2 ¦ 5)")},
      {regelProportional, true, 5, QStringLiteral("Der Graph geht durch (0 ¦ 0) und (1 ¦ 3)")},
      {regelProportional, true, 16, QStringLiteral("Der Graph geht durch (0 ¦ 0) und (1 ¦ 8.5)")},
      {regelAntiproportional, false, 5, QStringLiteral("Der Graph geht durch (1 ¦ 6) und (6 ¦ 1)")},
      {regelAntiproportional, false, 0,
       QStringLiteral("Der Graph geht durch (1 ¦ 1) und (2 ¦ 0.5)")},
      {regelAntiproportional, true, 6,
       QStringLiteral("Der Graph geht durch (1 ¦ 3.5) und (3.5 ¦ 1)")},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.text.toStdString());
    dezimalzahlen(fall.dez);
    fall.oeffnen();
    neueAufgabe({fall.zug});
    Funktion->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Funktion));
    // Through the window, as the system sends keys; an access key clicks a moment later.
    QTest::keyClick(Funktion->windowHandle(), Qt::Key_B, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return meldung() == fall.text; }, 2000))
        << meldung().toStdString();
    klicke(Funktion->CancelBtn);
  }
}
