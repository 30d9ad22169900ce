/*
 * Builds and runs the "Lernstand" dialog. The period combo box and the two date fields together
 * define a Zeitraum. fuellen reads a Lernstandsbild for that period from aufzeichnung() and fills
 * the per-area grid, the chart with its number grid, and the list of wrong answers. The result is
 * kept in bild_, so the help button, the file-name suggestion and the report, print and CSV
 * actions all reuse the period the window shows. stellt_ keeps the date fields' own change signals
 * from being taken for a choice of the pupil's while the program writes the dates.
 */
#include "lernstand/Lernstand.h"

#include <QDir>
#include <QHeaderView>
#include <QPrinter>
#include <QStandardPaths>

#include "hilfe/wegweiser.h"
#include "lernstand/bericht.h"
#include "lernstand/einrichten.h"
#include "lernstand/gebiete.h"
#include "platform/accessible.h"
#include "platform/boxes.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/help.h"

// Starts null; nothing in this file assigns it.
TLernstand* Lernstand = nullptr;

// The order matters: the switch in ComboBox1Change, the cast to Zeitraum::Art in fuellen and the
// index 3 set by DateEditChange all rely on it.
const QStringList TLernstand::zeitraeume = {QStringLiteral("Diese Woche"),
                                            QStringLiteral("Dieser Monat"), QStringLiteral("Alles"),
                                            QStringLiteral("Von – bis")};

namespace {

// Sets the widths of the first columns in the given order and lets the last column take the rest.
// Grid1, for example, gets four widths for five columns, so "Anteil richtig" stretches.
void spaltenbreiten(Grid* grid, std::initializer_list<int> breiten) {
  int spalte = 0;
  for (int b : breiten) grid->setColumnWidth(spalte++, b);
  grid->horizontalHeader()->setStretchLastSection(true);
}

// With a record, the date comes from the record's clock rather than the system's, so the week and
// month periods follow that clock; without one it falls back to today's system date.
QDate heute() {
  return aufzeichnung() ? aufzeichnung()->uhr().date() : QDate::currentDate();
}

}  // namespace

TLernstand::TLernstand(QWidget* parent) : Form(parent) {
  setObjectName(QStringLiteral("Lernstand"));
  setFont(platformFont(QStringLiteral("MS Sans Serif"), 11, true));
  const QFont tabellenschrift = platformFont(QStringLiteral("MS Sans Serif"), 13);
  const QFont knopfschrift = platformFont(QStringLiteral("System"), 11, true);

  Label1 = new Label(this, QStringLiteral("Label1"), {16, 16, 60, 16}, QStringLiteral("Schüler:"));
  Label2 = new Label(this, QStringLiteral("Label2"), {80, 10, 5, 24});
  Label2->setFont(platformFont(QStringLiteral("MS Sans Serif"), 19, true));
  Label3 =
      new Label(this, QStringLiteral("Label3"), {360, 16, 64, 16}, QStringLiteral("&Zeitraum:"));
  ComboBox1 = new ComboBox(this, QStringLiteral("ComboBox1"), {430, 12, 150, 24}, zeitraeume);
  Label3->setBuddy(ComboBox1);
  nameAfter(ComboBox1, {"Zeitraum"});
  Label4 = new Label(this, QStringLiteral("Label4"), {600, 16, 28, 16}, QStringLiteral("&von:"));
  DateEdit1 = new DateEdit(this, QStringLiteral("DateEdit1"), {632, 12, 120, 24});
  Label4->setBuddy(DateEdit1);
  nameAfter(DateEdit1, {"Zeitraum von"});
  Label5 = new Label(this, QStringLiteral("Label5"), {768, 16, 24, 16}, QStringLiteral("b&is:"));
  DateEdit2 = new DateEdit(this, QStringLiteral("DateEdit2"), {796, 12, 120, 24});
  Label5->setBuddy(DateEdit2);
  nameAfter(DateEdit2, {"Zeitraum bis"});

  Label6 =
      new Label(this, QStringLiteral("Label6"), {16, 52, 5, 16},
                QStringLiteral("&Gebiete (jede Aufgabe zählt einmal, mit ihrer ersten Antwort)"));
  Grid1 = new Grid(this, QStringLiteral("Grid1"), {16, 72, 548, 300},
                   {QStringLiteral("Gebiet"), QStringLiteral("Aufgaben"), QStringLiteral("richtig"),
                    QStringLiteral("falsch"), QStringLiteral("Anteil richtig")});
  Grid1->setFont(tabellenschrift);
  spaltenbreiten(Grid1, {230, 76, 58, 52});
  Label6->setBuddy(Grid1);
  nameAfter(Grid1, {"Gebiete"});

  Label7 = new Label(this, QStringLiteral("Label7"), {580, 52, 5, 16}, QStringLiteral("Ver&lauf"));
  Diagramm1 = new Diagramm(this, QStringLiteral("Diagramm1"), {580, 72, 384, 190});
  Diagramm1->setFont(platformFont(QStringLiteral("MS Sans Serif"), 11));
  nameAfter(Diagramm1, {"Verlauf als Balkendiagramm, die Zahlen stehen in der Tabelle darunter"});
  Grid2 =
      new Grid(this, QStringLiteral("Grid2"), {580, 270, 384, 102},
               {QStringLiteral("Zeitraum"), QStringLiteral("richtig"), QStringLiteral("falsch")});
  Grid2->setFont(tabellenschrift);
  spaltenbreiten(Grid2, {196, 70});
  Label7->setBuddy(Grid2);
  nameAfter(Grid2, {"Verlauf"});

  Label8 =
      new Label(this, QStringLiteral("Label8"), {16, 384, 5, 16},
                QStringLiteral("Die letzten &falschen Antworten (Eingabetaste oder Doppelklick: "
                               "Hilfe zur Aufgabe)"));
  Grid3 = new Grid(this, QStringLiteral("Grid3"), {16, 404, 948, 226},
                   {QStringLiteral("Zeit"), QStringLiteral("Gebiet"), QStringLiteral("Aufgabe"),
                    QStringLiteral("deine Antwort"), QStringLiteral("richtige Antwort")});
  Grid3->setFont(tabellenschrift);
  spaltenbreiten(Grid3, {130, 230, 260, 150});
  Label8->setBuddy(Grid3);
  nameAfter(Grid3, {"Die letzten falschen Antworten"});

  Button4 = new Button(this, QStringLiteral("Button4"), {16, 644, 150, 27},
                       QStringLiteral("Hilfe zur &Aufgabe"));
  Button1 = new Button(this, QStringLiteral("Button1"), {360, 644, 150, 27},
                       QStringLiteral("&Bericht speichern…"));
  Button2 =
      new Button(this, QStringLiteral("Button2"), {516, 644, 100, 27}, QStringLiteral("&Drucken…"));
  Button3 = new Button(this, QStringLiteral("Button3"), {622, 644, 160, 27},
                       QStringLiteral("Als &CSV speichern…"));
  HelpBtn = new BitBtn(this, QStringLiteral("HelpBtn"), {788, 644, 77, 27}, BitBtn::Kind::Help);
  HelpBtn->setCaption(QStringLiteral("&Hilfe"));
  HelpBtn->setFont(knopfschrift);
  CancelBtn =
      new BitBtn(this, QStringLiteral("CancelBtn"), {871, 644, 93, 27}, BitBtn::Kind::Cancel);
  CancelBtn->setCaption(QStringLiteral("&Schließen"));
  CancelBtn->setFont(knopfschrift);

  // Both date fields share one handler. Grid3's activation and Button4 both end in Grid3Activated.
  connectGuarded(ComboBox1, &QComboBox::currentIndexChanged, this, &TLernstand::ComboBox1Change);
  connectGuarded(DateEdit1, &QDateEdit::dateChanged, this, &TLernstand::DateEditChange);
  connectGuarded(DateEdit2, &QDateEdit::dateChanged, this, &TLernstand::DateEditChange);
  connectGuarded(Grid3, &Grid::activated, this, &TLernstand::Grid3Activated);
  connectGuarded(Button4, &QPushButton::clicked, this, &TLernstand::Button4Click);
  connectGuarded(Button1, &QPushButton::clicked, this, &TLernstand::Button1Click);
  connectGuarded(Button2, &QPushButton::clicked, this, &TLernstand::Button2Click);
  connectGuarded(Button3, &QPushButton::clicked, this, &TLernstand::Button3Click);
  setActiveControl(ComboBox1);

  setCaption(QStringLiteral("Lernstand"));
  setDialogClientSize(980, 684);
  setPosition(Position::ScreenCenter);
}

void TLernstand::oeffnen() {
  lernstandOeffnen();
  {
    // The signal is blocked so that setting index 0 does not call ComboBox1Change. The explicit
    // call below then runs exactly once, even when the index was already 0, in which case no
    // change signal would fire at all.
    const QSignalBlocker still(ComboBox1);
    ComboBox1->setItemIndex(0);
  }
  ComboBox1Change();
  showModal();
}

// A period of the list sets the dates; "Von – bis" keeps those shown.
void TLernstand::ComboBox1Change() {
  const QDate jetzt = heute();
  Zeitraum z;
  switch (ComboBox1->itemIndex()) {
    case 0:
      z = Zeitraum::woche(jetzt);
      break;
    case 1:
      z = Zeitraum::monat(jetzt);
      break;
    case 2:
      // "Alles" runs from the record's first day to today. Unlike heute(), this line dereferences
      // aufzeichnung(), so it needs an open record.
      z = Zeitraum::alles(ersterTag(*aufzeichnung(), jetzt), jetzt);
      break;
    default:
      // "Von – bis" keeps the dates already shown, so writing them back below changes nothing.
      z = {Zeitraum::Art::VonBis, DateEdit1->date(), DateEdit2->date()};
      break;
  }
  // While stellt_ is set, the dateChanged signals from the two setDate calls reach DateEditChange
  // and return at once. Without this, the combo box would jump to "Von – bis" and fuellen would
  // run with only one date updated.
  stellt_ = true;
  DateEdit1->setDate(z.von);
  DateEdit2->setDate(z.bis);
  stellt_ = false;
  fuellen();
}

// Dates the pupil sets make the period "Von – bis".
void TLernstand::DateEditChange() {
  if (stellt_) return;
  {
    const QSignalBlocker still(ComboBox1);
    ComboBox1->setItemIndex(3);
  }
  fuellen();
}

void TLernstand::fuellen() {
  // The combo index is cast straight to Zeitraum::Art, so the enum order must match zeitraeume.
  Zeitraum z{Zeitraum::Art(ComboBox1->itemIndex()), DateEdit1->date(), DateEdit2->date()};
  // Reversed dates are swapped only for the query; the fields keep showing them as the pupil
  // entered them. For example, a from-date later than the to-date reads the same span as the two
  // dates in order.
  if (z.von > z.bis) std::swap(z.von, z.bis);
  // The window lists at most falscheImFenster (50) wrong answers; the report actions read again
  // with their own limit.
  bild_ = lernstandLesen(*aufzeichnung(), z, falscheImFenster);
  Label2->setCaption(bild_.schueler);

  std::vector<QStringList> gebiete;
  for (const Gebietszahlen& g : bild_.gebiete)
    gebiete.push_back({g.name, QString::number(g.aufgaben), QString::number(g.richtig),
                       QString::number(g.falsch()), g.anteil()});
  const Gebietszahlen& s = bild_.summe;
  // The total row is always appended last, so the grid never has zero rows and the bold loop below
  // always finds a last row.
  gebiete.push_back({s.name, QString::number(s.aufgaben), QString::number(s.richtig),
                     QString::number(s.falsch()), s.anteil()});
  Grid1->setRows(gebiete, 1);
  QFont fett = Grid1->font();
  fett.setBold(true);
  for (int spalte = 0; spalte < Grid1->columnCount(); ++spalte)
    Grid1->item(Grid1->rowCount() - 1, spalte)->setFont(fett);

  // The chart holds a pointer to the member bild_, which stays at the same address; each fuellen
  // overwrites it in place before passing it again.
  Diagramm1->setBild(&bild_);
  std::vector<QStringList> verlauf;
  for (const Verlaufsabschnitt& a : bild_.verlauf)
    verlauf.push_back({a.lang, QString::number(a.richtig), QString::number(a.falsch)});
  Grid2->setRows(verlauf, 1);

  std::vector<QStringList> falsche;
  for (const FalscheAntwort& f : bild_.falsche)
    falsche.push_back({f.zeit.toString(QStringLiteral("dd.MM.yyyy hh:mm")), gebietsname(f.uebung),
                       f.aufgabe, f.antwort, f.loesung});
  Grid3->setRows(falsche);
  // The first wrong answer is selected so that Enter and Button4 act on it at once; with an empty
  // list Button4 is disabled instead.
  if (!falsche.empty()) Grid3->setCurrentCell(0, 0);
  Button4->setEnabled(!falsche.empty());
}

// The help page of the exercise of the wrong answer.
void TLernstand::Grid3Activated(int zeile) {
  // currentRow() gives -1 when nothing is selected; this check also guards against rows beyond the
  // stored answers.
  if (zeile < 0 || zeile >= int(bild_.falsche.size())) return;
  const QString seite = seiteFuerUebung(bild_.falsche[size_t(zeile)].uebung);
  // An exercise with no help page maps to an empty name, and then nothing opens.
  if (!seite.isEmpty()) showHelpPage(hilfeseite(seite));
}

void TLernstand::Button4Click() {
  Grid3Activated(Grid3->currentRow());
}

// A file name of the pupil and the period in the documents folder.
QString TLernstand::vorschlag(const QString& endung) const {
  QString name = bild_.schueler;
  // These are characters not allowed in Windows file names. Each of them, and each control
  // character, becomes '_'; for example "A/B" gives "A_B".
  static const QString verboten = QStringLiteral("\\/:*?\"<>|");
  for (QChar& c : name)
    if (verboten.contains(c) || c.unicode() < 32) c = QLatin1Char('_');
  // The dates come from bild_.zeitraum, the period of the last fuellen, already put in order.
  const QString datei = QStringLiteral("Lernstand %1 %2 bis %3%4")
                            .arg(name, bild_.zeitraum.von.toString(QStringLiteral("yyyy-MM-dd")),
                                 bild_.zeitraum.bis.toString(QStringLiteral("yyyy-MM-dd")), endung);
  return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(datei);
}

void TLernstand::Button1Click() {
  QString pfad =
      saveFileName(this, QStringLiteral("Bericht speichern"), vorschlag(QStringLiteral(".pdf")),
                   QStringLiteral("PDF-Dateien (*.pdf)"));
  if (pfad.isEmpty()) return;
  // The comparison ignores case, so "x.PDF" stays as it is while "x" becomes "x.pdf".
  if (!pfad.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) pfad += QStringLiteral(".pdf");
  // The report reads the same period again with the falscheImBericht limit; bild_ and the window
  // stay unchanged.
  const Lernstandsbild bericht = lernstandLesen(*aufzeichnung(), bild_.zeitraum, falscheImBericht);
  if (!berichtAlsPdf(bericht, pfad, aufzeichnung()->uhr()))
    messageBox(QStringLiteral("Der Bericht konnte nicht in „%1“ gespeichert werden.")
                   .arg(QDir::toNativeSeparators(pfad)),
               MessageKind::Information);
}

void TLernstand::Button2Click() {
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setPageSize(QPageSize(QPageSize::A4));
  drucker.setDocName(QStringLiteral("Lernstand ") + bild_.schueler);
  // Returns when the print dialog is cancelled.
  if (!choosePrinter(&drucker, this)) return;
  const Lernstandsbild bericht = lernstandLesen(*aufzeichnung(), bild_.zeitraum, falscheImBericht);
  if (!berichtDrucken(bericht, drucker, aufzeichnung()->uhr()))
    messageBox(QStringLiteral("Der Bericht konnte nicht gedruckt werden."),
               MessageKind::Information);
}

void TLernstand::Button3Click() {
  QString pfad =
      saveFileName(this, QStringLiteral("Als CSV speichern"), vorschlag(QStringLiteral(".csv")),
                   QStringLiteral("CSV-Dateien (*.csv)"));
  if (pfad.isEmpty()) return;
  if (!pfad.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) pfad += QStringLiteral(".csv");
  // The CSV holds the individual verdicts of the period from urteileLesen, not the window's
  // per-area totals.
  if (!csvSpeichern(pfad, csvDatei(bild_.schueler, urteileLesen(*aufzeichnung(), bild_.zeitraum))))
    messageBox(QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden.")
                   .arg(QDir::toNativeSeparators(pfad)),
               MessageKind::Information);
}
