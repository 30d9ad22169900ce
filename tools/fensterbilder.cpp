// Renders every window of the program in a sample state to PNG files, for checking the
// look by eye: fensterbilder [output directory, default "fensterbilder"].
//
// Runs on the offscreen platform in test mode, so modal windows do not block and boxes
// are only recorded. Tasks come from scripted draws, so every run shows the same tasks.

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMenuBar>
#include <QPainter>
#include <QTextDocument>
#include <QTextStream>
#include <vector>

#include "common/systemformat.h"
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
#include "lernstand/Lernstand.h"
#include "lernstand/Schuelerwahl.h"
#include "lernstand/bericht.h"
#include "lernstand/einrichten.h"
#include "numberline/Unit9.h"
#include "percent/Unit8.h"
#include "platform/application.h"
#include "platform/help.h"
#include "platform/seams.h"
#include "shell/Funktionsauswertung.h"
#include "shell/Unit1.h"
#include "shell/Unit3.h"
#include "shell/Unitaust.h"
#include "shell/start.h"
#include "terms/Unit11.h"

namespace {

QDir ausgabe;
QTextStream meldung(stdout);

void speichere(QWidget* fenster, const QString& modus = {}) {
  QCoreApplication::processEvents();
  const QString name =
      fenster->objectName() + (modus.isEmpty() ? QString() : QLatin1Char('-') + modus);
  const QString datei = ausgabe.filePath(name + QStringLiteral(".png"));
  if (fenster->grab().save(datei))
    meldung << datei << '\n';
  else
    meldung << "could not write " << datei << '\n';
}

// Confirms a level of the settings dialog, as the pupil does.
void stelleEin(int stufeIndex) {
  Form1->Schwierigkeitsgrad1->trigger();
  BtnBottomDlg1->RadioGroup1->item(stufeIndex)->click();
  BtnBottomDlg1->OKBtn->click();
}

void hauptfenster() {
  Form1->show();
  speichere(Form1);
  // Every menu as it drops down, submenus included.
  const std::vector<QMenu*> menues = {Form1->Voreinstellungen1,
                                      Form1->Funktionen1,
                                      Form1->ProportionaleFunktionen1,
                                      Form1->AntiproportionaleFunktionen1,
                                      Form1->Prozentrechnung1,
                                      Form1->Rechnen1,
                                      Form1->Terme1,
                                      Form1->Geometrie1,
                                      Form1->Konstruktionen1,
                                      Form1->Auswertung1};
  for (QMenu* menue : menues) {
    menue->popup(QPoint(0, 0));
    speichere(menue, QStringLiteral("menue"));
    menue->hide();
  }
}

void ganzzahlDrill() {
  // (-35) + (12) = -23, answered right.
  Form1->AddierenundSubtrahieren1->trigger();
  seams::scriptZufall({1, 0, 0, 35, 12});
  BtnBottomDlg->Button1->click();
  BtnBottomDlg->Edit1->setText(QStringLiteral("-23"));
  BtnBottomDlg->Button2->click();
  speichere(BtnBottomDlg, QStringLiteral("addieren"));
  BtnBottomDlg->CancelBtn->click();
}

void einstellungen() {
  Form1->Schwierigkeitsgrad1->trigger();
  BtnBottomDlg1->RadioGroup1->item(1)->click();
  speichere(BtnBottomDlg1);
  BtnBottomDlg1->OKBtn->click();
}

void dezimalDivision() {
  // One decimal place: 53.75 : (-4.3), answered with the product, wrong.
  Form1->Division1->trigger();
  seams::scriptZufall({0, 1, 0, 125, 42});
  BtnBottomDlg->Button1->click();
  BtnBottomDlg->Edit1->setText(QStringLiteral("-231,125"));
  BtnBottomDlg->Button2->click();
  speichere(BtnBottomDlg, QStringLiteral("division"));
  BtnBottomDlg->CancelBtn->click();
}

void bruchDrill() {
  stelleEin(3);
  // 1 1/4 * (-2/3) = -5/6, answered right.
  Form1->Multiplizieren1->trigger();
  seams::scriptZufall({1, 0, 0, 1, 0, 3, 2, 0, 1});
  BtnBottomDlg4->Button1->click();
  BtnBottomDlg4->Edit1->setText(QStringLiteral("-"));
  BtnBottomDlg4->Edit2->setText(QStringLiteral("5"));
  BtnBottomDlg4->Edit3->setText(QStringLiteral("6"));
  BtnBottomDlg4->Button2->click();
  speichere(BtnBottomDlg4, QStringLiteral("multiplizieren"));
  BtnBottomDlg4->CancelBtn->click();

  // -2 7/9 - (-1 3/5), answered wrong.
  Form1->AddierenundSubtrahieren1->trigger();
  seams::scriptZufall({2, 1, 1, 1, 1, 8, 4, 6, 2});
  BtnBottomDlg4->Button1->click();
  BtnBottomDlg4->Edit1->setText(QStringLiteral("-1"));
  BtnBottomDlg4->Edit2->setText(QStringLiteral("4"));
  BtnBottomDlg4->Edit3->setText(QStringLiteral("9"));
  BtnBottomDlg4->Button2->click();
  speichere(BtnBottomDlg4, QStringLiteral("addieren"));
  BtnBottomDlg4->CancelBtn->click();

  // 1 1/4 : (-2/3) = -1 7/8, answered right.
  Form1->Division1->trigger();
  seams::scriptZufall({1, 0, 0, 1, 0, 3, 2, 0, 1});
  BtnBottomDlg4->Button1->click();
  BtnBottomDlg4->Edit1->setText(QStringLiteral("-1"));
  BtnBottomDlg4->Edit2->setText(QStringLiteral("7"));
  BtnBottomDlg4->Edit3->setText(QStringLiteral("8"));
  BtnBottomDlg4->Button2->click();
  speichere(BtnBottomDlg4, QStringLiteral("division"));
  BtnBottomDlg4->CancelBtn->click();
}

// One table in each of the four modes, answered and checked.
void wertetabellen() {
  auto zeile = [](const std::vector<Edit*>& zellen, const QStringList& texte) {
    for (size_t i = 0; i < zellen.size(); ++i) zellen[i]->setText(texte.at(qsizetype(i)));
  };
  TBtnBottomDlg2* d = BtnBottomDlg2;
  const std::vector<Edit*> y = {d->Edit6, d->Edit7, d->Edit8, d->Edit9, d->Edit10};
  const std::vector<Edit*> q = {d->Edit11, d->Edit12, d->Edit13, d->Edit14, d->Edit15};

  // q = 7, x row 3, 14, 25, 36, 47: the last y value is wrong.
  Form1->Wertetabellen1->trigger();
  seams::scriptZufall({6, 1, 2, 3, 4, 5, 6});
  d->Button2->click();
  zeile(y, {"21", "98", "175", "252", "330"});
  zeile(q, {"7", "7", "7", "7", "7"});
  d->Button1->click();
  speichere(d, QStringLiteral("proportional-berechnen"));
  d->CancelBtn->click();

  // q = 3, x row 5, 12, 24, 33, 45, the fourth y value doubled: 3 entered everywhere.
  Form1->Testen1->trigger();
  seams::scriptZufall({2, 0, 4, 1, 3, 2, 4, 3, 0});
  d->Button2->click();
  zeile(q, {"3", "3", "3", "3", "3"});
  d->Button1->click();
  speichere(d, QStringLiteral("proportional-testen"));
  d->CancelBtn->click();

  // p = 90, x row 2, 6, 9, 15, 18, answered right.
  Form1->Wertetabellen2->trigger();
  seams::scriptZufall({2, 1, 1, 0, 2, 1});
  d->Button2->click();
  zeile(y, {"45", "15", "10", "6", "5"});
  zeile(q, {"90", "90", "90", "90", "90"});
  d->Button1->click();
  speichere(d, QStringLiteral("antiproportional-berechnen"));
  d->CancelBtn->click();

  // The same x row with the third y value tripled: every product right.
  Form1->Testen2->trigger();
  seams::scriptZufall({1, 1, 1, 0, 2, 1, 2, 1});
  d->Button2->click();
  zeile(q, {"90", "90", "270", "90", "90"});
  d->Button1->click();
  speichere(d, QStringLiteral("antiproportional-testen"));
  d->CancelBtn->click();
}

void zahlenOrdnen() {
  // -12, 0, 3, -21, -3: -12 and -21 swapped by the pupil.
  stelleEin(0);
  Form1->Ordnen1->trigger();
  seams::scriptZufall({0, 2, 12, 1, 21, 1, 0, 1, 0, 3, 1, 0});
  Zahlenordnen->Button1->click();
  const QStringList falsch = {"-12", "-21", "-3", "0", "3"};
  for (int i = 0; i < 5; ++i)
    Zahlenordnen->findChild<Edit*>(QStringLiteral("Edit%1").arg(i + 1))->setText(falsch.at(i));
  Zahlenordnen->Button2->click();
  speichere(Zahlenordnen, QStringLiteral("ganz"));
  Zahlenordnen->CancelBtn->click();

  // -0.05, -0.50, 0.05, 1.23, -9.99 with two decimal places, answered right.
  stelleEin(2);
  Form1->Ordnen1->trigger();
  seams::scriptZufall({2, 4, 5, 1, 5, 0, 123, 0, 999, 1, 4, 3, 2, 1});
  Zahlenordnen->Button1->click();
  const QStringList richtig = {"-9,99", "-0,5", "-0,05", "0,05", "1,23"};
  for (int i = 0; i < 5; ++i)
    Zahlenordnen->findChild<Edit*>(QStringLiteral("Edit%1").arg(i + 1))->setText(richtig.at(i));
  Zahlenordnen->Button2->click();
  speichere(Zahlenordnen, QStringLiteral("dezimal"));
  Zahlenordnen->CancelBtn->click();
}

void auswertung() {
  Form1->AuswertungRechnen1->trigger();
  speichere(BtnBottomDlg3);
  BtnBottomDlg3->CancelBtn->click();
}

// The counts of every exercise above that gives verdicts on functions, percent or geometry.
void funktionsauswertung() {
  Form1->AuswertungFunktionen1->trigger();
  speichere(Funktionsauswertung);
  Funktionsauswertung->CancelBtn->click();
}

// The pupils, and the record of what the windows above were answered: "Lernstand" and the
// first page of its report.
void lernstand() {
  Form1->Schueler1->trigger();
  speichere(Schuelerwahl);
  Schuelerwahl->CancelBtn->click();
  Form1->Lernstand1->trigger();
  speichere(Lernstand);
  const QString datei = ausgabe.filePath(QStringLiteral("Lernstand-bericht.png"));
  if (berichtsseite(Lernstand->bild(), 1, 100, QDateTime::currentDateTime()).save(datei))
    meldung << datei << '\n';
  else
    meldung << "could not write " << datei << '\n';
  Lernstand->CancelBtn->click();
}

void zahlenstrahl() {
  stelleEin(0);
  // Placing 3 (column 410): released at 405, judged wrong.
  Form1->Zahlenstrahl1->trigger();
  seams::scriptZufall({13, 0});
  Form9->button3->click();
  Form9->Image1MouseDown(Qt::LeftButton, Qt::NoModifier, 405, 50);
  Form9->Image1MouseUp(Qt::LeftButton, Qt::NoModifier, 405, 50);
  Form9->Button2->click();
  speichere(Form9, QStringLiteral("platzieren"));
  Form9->CancelBtn->click();

  // -3 + 5: the pupil hops from -3 to 1, the solution from -3 to 2.
  Form1->AddierenamZahlenstrahl1->trigger();
  seams::scriptZufall({7, 15, 0});
  Form9->button3->click();
  Form9->Image1MouseDown(Qt::LeftButton, Qt::NoModifier, 230, 50);
  Form9->Image1MouseUp(Qt::LeftButton, Qt::NoModifier, 350, 50);
  Form9->Button2->click();
  speichere(Form9, QStringLiteral("addieren"));
  Form9->CancelBtn->click();
}

// The window opens maximised; here it gets a size that shows the whole system above
// its panel.
void zeigeKoordinatensystem(QAction* befehl) {
  befehl->trigger();
  Funktion->resize(760, 520);
  Funktion->Button1->click();
}

void drueckeAuf(int x, int y) {
  Funktion->FormMouseDown(Qt::LeftButton, Qt::NoModifier, x, y);
}

void koordinatensystem() {
  stelleEin(0);
  // Point (3 | 4) in the first quadrant, hit.
  zeigeKoordinatensystem(Form1->Graphen1);
  seams::scriptZufall({3, 4});
  Funktion->button3->click();
  drueckeAuf(140, 200);
  speichere(Funktion, QStringLiteral("punkte"));
  Funktion->CancelBtn->click();

  // Point (-2.3 | 1.5) in tenths in the centred system, missed by one tenth.
  stelleEin(1);
  zeigeKoordinatensystem(Form1->Koordinatensystem1);
  seams::scriptZufall({27, 65});
  Funktion->button3->click();
  drueckeAuf(134, 125);
  speichere(Funktion, QStringLiteral("vollstaendig"));
  Funktion->CancelBtn->click();
  stelleEin(0);

  // x -> 3 · x: the pupil's pair (1 | 3), (2 | 6) and the green line.
  zeigeKoordinatensystem(Form1->Graphen2);
  seams::scriptZufall({2});
  Funktion->button3->click();
  drueckeAuf(80, 230);
  drueckeAuf(110, 140);
  speichere(Funktion, QStringLiteral("graphen"));
  Funktion->CancelBtn->click();

  // x -> 4 / x: the pupil's pair (1 | 4), (4 | 1), the black line between them and the
  // green curve.
  zeigeKoordinatensystem(Form1->Graphen3);
  seams::scriptZufall({3});
  Funktion->button3->click();
  drueckeAuf(80, 200);
  drueckeAuf(170, 290);
  speichere(Funktion, QStringLiteral("graphen-antiproportional"));
  Funktion->CancelBtn->click();

  // The prompt of a new graph, at the window's design size and with a maximised width.
  for (const QSize groesse :
       {QSize(769 - Form::frameWidth, 414 - Form::frameHeight), QSize(1280, 720)}) {
    Form1->ZuordnungsvorschriftenvonGraphen1->trigger();
    Funktion->resize(groesse);
    Funktion->Button1->click();
    seams::scriptZufall({1});
    Funktion->button3->click();
    speichere(Funktion, QStringLiteral("aufforderung-%1").arg(groesse.width()));
    Funktion->CancelBtn->click();
  }

  // The graph of x -> 4 · x, read right.
  zeigeKoordinatensystem(Form1->ZuordnungsvorschriftenvonGraphen1);
  seams::scriptZufall({3});
  Funktion->button3->click();
  Funktion->Edit1->setText(QStringLiteral("4"));
  Funktion->Button2->click();
  speichere(Funktion, QStringLiteral("proportional"));
  Funktion->CancelBtn->click();

  // The hyperbola of x -> 2 / x, read wrong as 3; a blue pair on it and the green curve
  // of the typed factor.
  zeigeKoordinatensystem(Form1->ZuordnungsvorschriftvonGraphen1);
  seams::scriptZufall({1});
  Funktion->button3->click();
  Funktion->Edit1->setText(QStringLiteral("3"));
  Funktion->Button2->click();
  drueckeAuf(80, 260);
  drueckeAuf(170, 305);
  speichere(Funktion, QStringLiteral("antiproportional"));
  Funktion->CancelBtn->click();
}

// The pupil marks a point: "Punkte zeichnen", then a press on the drawing.
void markiere(int x, int y) {
  Form10->Button2->click();
  Form10->FormMouseDown(Qt::LeftButton, Qt::NoModifier, x, y);
  Form10->FormMouseUp(Qt::LeftButton, Qt::NoModifier, x, y);
}

// Draws of a task in every mode but the reflection mode: each coordinate with the centre
// (290, 280) and the angle 10 + 110 after it; then an axis, unused there.
std::vector<int> geometrieaufgabe(const std::vector<int>& koordinaten) {
  std::vector<int> werte;
  for (int koordinate : koordinaten) werte.insert(werte.end(), {30 - koordinate, 40, 30, 110});
  werte.insert(werte.end(), {0, 0, 10, 0});
  return werte;
}

void geometrie() {
  // The triangle (-4, 3), (4, 5), (-2, 12) and the axis (260, 30)-(330, 480); the pupil's
  // triangle lies a few pixels beside the red image, too far: wrong.
  Form1->Spiegelungen1->trigger();
  seams::scriptZufall({29, 22, 21, 20, 27, 13, 110, 5, 180, 20});
  Form10->button3->click();
  markiere(421, 196);
  markiere(351, 239);
  markiere(430, 288);
  Form10->Button6->click();
  Form10->Button4->click();
  speichere(Form10, QStringLiteral("spiegelungen"));
  Form10->CancelBtn->click();

  // The triangle (12, 12), (20, 13), (14, 22) turned by 120 degrees about the marked centre,
  // its image marked right.
  Form1->Drehungen1->trigger();
  seams::scriptZufall(geometrieaufgabe({12, 12, 20, 13, 14, 22}));
  Form10->button3->click();
  markiere(310, 234);
  markiere(278, 160);
  markiere(386, 167);
  Form10->Button6->click();
  Form10->Button4->click();
  speichere(Form10, QStringLiteral("drehungen"));
  Form10->CancelBtn->click();

  // The segment (13, 14)-(24, 19); the pupil's bisector is nearly the red one.
  Form1->Mittelsenkrechte1->trigger();
  seams::scriptZufall(geometrieaufgabe({13, 14, 24, 19, 20, 25}));
  Form10->button3->click();
  markiere(437, 258);
  markiere(333, 470);
  Form10->Button7->click();
  Form10->Button4->click();
  speichere(Form10, QStringLiteral("mittelsenkrechte"));
  Form10->CancelBtn->click();

  // The angle at (12, 14) with the arms to (28, 14) and (20, 28).
  Form1->Winkelhalbierende1->trigger();
  seams::scriptZufall(geometrieaufgabe({12, 14, 28, 14, 20, 28}));
  Form10->button3->click();
  markiere(320, 340);
  markiere(455, 418);
  Form10->Button7->click();
  Form10->Button4->click();
  speichere(Form10, QStringLiteral("winkelhalbierende"));
  Form10->CancelBtn->click();
}

// The set square at 0 and at 30 degrees over a reflection task, then the compass opened
// and its circle drawn.
// Free construction: points, a line, a triangle and a circle on a blank drawing, one
// step taken back.
void freiesKonstruieren() {
  Form1->FreiesKonstruieren1->trigger();
  markiere(200, 150);
  markiere(420, 120);
  Form10->Button7->click();
  markiere(300, 330);
  Form10->Button6->click();
  markiere(700, 300);
  Form10->Button9->click();
  Form10->Button5->click();
  Form10->Shape2MouseDown(Qt::LeftButton, Qt::NoModifier, 8, 8);
  speichere(Form10, QStringLiteral("frei"));
  Form10->Button5->click();
  Form10->CancelBtn->click();
}

void instrumente() {
  Form1->Spiegelungen1->trigger();
  seams::scriptZufall({23, 22, 15, 20, 21, 13, 110, 5, 180, 20});
  Form10->button3->click();
  Form10->Button1->click();
  speichere(Form10, QStringLiteral("geodreieck-0"));
  Form10->Edit1->setText(QStringLiteral("30"));
  speichere(Form10, QStringLiteral("geodreieck-30"));
  Form10->Button1->click();

  Form10->Button5->click();
  Form10->Shape1MouseDown(Qt::LeftButton, Qt::NoModifier, 8, 8);
  Form10->Shape1MouseMove(Qt::NoModifier, 8 + 60, 8 + 20);
  Form10->Shape1MouseUp(Qt::LeftButton, Qt::NoModifier, 8, 8);
  Form10->Shape2MouseDown(Qt::LeftButton, Qt::NoModifier, 8, 8);
  speichere(Form10, QStringLiteral("zirkel"));
  Form10->Button5->click();
  Form10->CancelBtn->click();
}

void terme() {
  // k0 = 2, k1 = -1,5, s1 = 3,2, s2 = -4, k2 = 1,2, k3 = 0,5: the solution typed with "*"
  // for the dot, and checked.
  Form1->Termberechnung1->trigger();
  seams::scriptZufall({82, 10, 70, 35, 62, 55});
  Form11->button3->click();
  Form11->Button1->click();
  Form11->Edit2->setText(Form11->Edit2->text().replace(QStringLiteral("·"), QStringLiteral("*")));
  Form11->Button4->click();
  speichere(Form11);
  Form11->CancelBtn->click();
}

void dreisatz() {
  // x1 = 12 ≙ y1 = 36, x3 = 18: the step through the ggt 6, all three parts right.
  Form1->Dreisatz2->trigger();
  seams::scriptZufall({11, 2, 17});
  BtnBottomDlg5->Button1->click();
  BtnBottomDlg5->Edit3->setText(QStringLiteral("6"));
  BtnBottomDlg5->Edit4->setText(QStringLiteral("18"));
  BtnBottomDlg5->Edit6->setText(QStringLiteral("54"));
  BtnBottomDlg5->edit7->setText(QStringLiteral("3"));
  BtnBottomDlg5->Button2->click();
  speichere(BtnBottomDlg5, QStringLiteral("proportional"));
  BtnBottomDlg5->CancelBtn->click();

  // x1 = 12 ≙ y1 = 5, x3 = 20: the unit step right, the sought value and the rule wrong.
  Form1->Dreisatz1->trigger();
  seams::scriptZufall({11, 4, 19});
  BtnBottomDlg5->Button1->click();
  BtnBottomDlg5->Edit3->setText(QStringLiteral("1"));
  BtnBottomDlg5->Edit4->setText(QStringLiteral("60"));
  BtnBottomDlg5->Edit6->setText(QStringLiteral("33"));
  BtnBottomDlg5->edit7->setText(QStringLiteral("5"));
  BtnBottomDlg5->Button2->click();
  speichere(BtnBottomDlg5, QStringLiteral("antiproportional"));
  BtnBottomDlg5->CancelBtn->click();
}

void prozent() {
  struct Aufgabe {
    const char* modus;
    std::vector<int> ziehungen;  // kind - 1, then Prozentsatz, Grundwert, Prozentwert - 1
    QString antwort;
  };
  // 25 % of 40 is 10, answered right; 1 is 32 % of 3.125, rounded at school to 3,13 and
  // answered with a comma; 90 of 30 is 300 %, answered wrong.
  const std::vector<Aufgabe> aufgaben = {
      {"prozentwert", {0, 24, 39, 0}, QStringLiteral("10.00")},
      {"grundwert", {1, 31, 0, 0}, QStringLiteral("3,13")},
      {"prozentsatz", {2, 0, 29, 89}, QStringLiteral("30")},
  };
  for (const Aufgabe& aufgabe : aufgaben) {
    Form1->Berechnen1->trigger();
    seams::scriptZufall(aufgabe.ziehungen);
    BtnBottomDlg6->Button1->click();
    Edit* gesucht = BtnBottomDlg6->aufgabenart == 1   ? BtnBottomDlg6->Edit3
                    : BtnBottomDlg6->aufgabenart == 2 ? BtnBottomDlg6->Edit2
                                                      : BtnBottomDlg6->Edit1;
    gesucht->setText(aufgabe.antwort);
    BtnBottomDlg6->Button2->click();
    speichere(BtnBottomDlg6, QString::fromLatin1(aufgabe.modus));
    BtnBottomDlg6->CancelBtn->click();
  }
}

// The whole text of the page shown in the help window, however long, as it would scroll by.
void speichereSeite(const QString& name) {
  QTextDocument* text = helpWindow()->browser()->document();
  QImage bild(text->size().toSize(), QImage::Format_RGB32);
  bild.fill(Qt::white);
  QPainter maler(&bild);
  text->drawContents(&maler);
  const QString datei =
      ausgabe.filePath(QStringLiteral("Hilfe-seite-") + name + QStringLiteral(".png"));
  meldung << (bild.save(datei) ? datei : QStringLiteral("could not write ") + datei) << '\n';
}

// The help window beside the exercises: the contents, pages with the worked solution of a
// task after it was checked, and every page in full.
void hilfe() {
  HelpWindow* fenster = helpWindow();
  showHelpPage(hilfeseite(QStringLiteral("inhalt")));
  // As on a screen of 1280 pixels, where the help takes two fifths of the width.
  fenster->resize(512, 760);
  speichere(fenster, QStringLiteral("inhalt"));
  for (const QString& name : hilfebildnamen()) {
    const QString datei =
        ausgabe.filePath(QStringLiteral("Hilfe-bild-") + name + QStringLiteral(".png"));
    meldung << (hilfebild(QUrl(QStringLiteral("bild:") + name)).save(datei)
                    ? datei
                    : QStringLiteral("could not write ") + datei)
            << '\n';
  }

  // (-35) + (12) answered -47: the sign rule of different signs.
  stelleEin(0);
  Form1->AddierenundSubtrahieren1->trigger();
  seams::scriptZufall({1, 0, 0, 35, 12});
  BtnBottomDlg->Button1->click();
  BtnBottomDlg->Edit1->setText(QStringLiteral("-47"));
  BtnBottomDlg->Button2->click();
  BtnBottomDlg->HelpBtn->click();
  speichere(fenster, QStringLiteral("rechnen-ganz-addieren"));
  speichereSeite(QStringLiteral("loesung-rechnen-ganz-addieren"));
  BtnBottomDlg->CancelBtn->click();

  // -2 7/9 - (-1 3/5), answered wrong.
  stelleEin(3);
  Form1->AddierenundSubtrahieren1->trigger();
  seams::scriptZufall({2, 1, 1, 1, 1, 8, 4, 6, 2});
  BtnBottomDlg4->Button1->click();
  BtnBottomDlg4->Button2->click();
  BtnBottomDlg4->HelpBtn->click();
  speichereSeite(QStringLiteral("loesung-brueche-addieren"));
  BtnBottomDlg4->CancelBtn->click();
  stelleEin(0);

  // 4 - 6 on the number line, checked.
  Form1->AddierenamZahlenstrahl1->trigger();
  seams::scriptZufall({14, 16, 1});
  Form9->button3->click();
  Form9->Button2->click();
  Form9->HelpBtn->click();
  speichereSeite(QStringLiteral("loesung-zahlenstrahl-addieren"));
  Form9->CancelBtn->click();

  // The term of the example, checked with a wrong final result.
  Form1->Termberechnung1->trigger();
  seams::scriptZufall({82, 10, 70, 35, 62, 55});
  Form11->button3->click();
  Form11->Edit3->setText(QStringLiteral("-3·a·b"));
  Form11->Button4->click();
  Form11->HelpBtn->click();
  speichereSeite(QStringLiteral("loesung-terme"));
  Form11->CancelBtn->click();

  QDirIterator seiten(QStringLiteral(":/hilfe"), {QStringLiteral("*.html")});
  while (seiten.hasNext()) {
    const QString name = QFileInfo(seiten.next()).completeBaseName();
    showHelpPage(hilfeseite(name));
    speichereSeite(name);
  }
  showHelpPage(hilfeseite(QStringLiteral("geometrie-spiegelungen")));
  speichere(fenster, QStringLiteral("geometrie-spiegelungen"));
  fenster->close();
}

// The offscreen platform complains about every window it cannot raise or grab for.
QtMessageHandler standardMeldungen = nullptr;

void ohnePlattformklagen(QtMsgType typ, const QMessageLogContext& kontext, const QString& text) {
  if (text.startsWith(QStringLiteral("This plugin does not support"))) return;
  standardMeldungen(typ, kontext, text);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  standardMeldungen = qInstallMessageHandler(ohnePlattformklagen);
  initPlatform();
  seams::setTestMode(true);
  // As on a German system.
  setDezimaltrenner(QLatin1Char(','));

  ausgabe = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("fensterbilder"));
  if (!ausgabe.mkpath(QStringLiteral("."))) {
    meldung << "could not create " << ausgabe.path() << '\n';
    return 1;
  }

  programmstart();
  hauptfenster();
  ganzzahlDrill();
  einstellungen();
  dezimalDivision();
  bruchDrill();
  zahlenOrdnen();
  auswertung();
  wertetabellen();
  zahlenstrahl();
  koordinatensystem();
  geometrie();
  freiesKonstruieren();
  instrumente();
  terme();
  dreisatz();
  prozent();
  funktionsauswertung();
  lernstand();
  hilfe();

  for (const seams::ShownMessage& box : seams::shownMessages())
    meldung << "message box: " << box.title << ": " << box.text << '\n';
  for (const QString& fehler : seams::shownErrors()) meldung << "error box: " << fehler << '\n';
  meldung.flush();
  programmende();
  return 0;
}
