/*
 * Runs the "Schüler" dialog, which lists the pupils of the record and adds, renames or deletes
 * them. schueler_ mirrors ListBox1 row for row and is rebuilt by zeigen, so a row index maps
 * directly to a pupil id through gewaehlt. Adding, renaming and deleting go to the record at once,
 * rebuild the list and report the outcome in Label3. Only OK changes the present pupil, through
 * waehlen.
 */
#include "lernstand/Schuelerwahl.h"

#include "lernstand/einrichten.h"
#include "platform/accessible.h"
#include "platform/boxes.h"
#include "platform/fonts.h"

TSchuelerwahl* Schuelerwahl = nullptr;

TSchuelerwahl::TSchuelerwahl(QWidget* parent) : Form(parent) {
  setObjectName(QStringLiteral("Schuelerwahl"));
  setFont(platformFont(QStringLiteral("MS Sans Serif"), 11, true));
  const QFont listenschrift = platformFont(QStringLiteral("MS Sans Serif"), 13);
  const QFont knopfschrift = platformFont(QStringLiteral("System"), 11, true);

  Label1 = new Label(this, QStringLiteral("Label1"), {16, 12, 60, 16}, QStringLiteral("&Schüler:"));
  ListBox1 = new ListBox(this, QStringLiteral("ListBox1"), {16, 32, 240, 180});
  ListBox1->setFont(listenschrift);
  Label1->setBuddy(ListBox1);
  nameAfter(ListBox1, {"Schüler"});
  Label2 = new Label(this, QStringLiteral("Label2"), {16, 222, 44, 16}, QStringLiteral("&Name:"));
  Edit1 = new Edit(this, QStringLiteral("Edit1"), {16, 240, 240, 24});
  Edit1->setFont(listenschrift);
  // Names are limited to 60 characters.
  Edit1->setMaxLength(60);
  Label2->setBuddy(Edit1);
  nameAfter(Edit1, {"Name"});
  Label3 = new Label(this, QStringLiteral("Label3"), {16, 272, 5, 16});
  markVerdict(Label3);

  Button1 = new Button(this, QStringLiteral("Button1"), {272, 32, 132, 27},
                       QStringLiteral("Hinzu&fügen"));
  Button2 = new Button(this, QStringLiteral("Button2"), {272, 66, 132, 27},
                       QStringLiteral("&Umbenennen"));
  Button3 =
      new Button(this, QStringLiteral("Button3"), {272, 100, 132, 27}, QStringLiteral("&Löschen…"));
  OKBtn = new BitBtn(this, QStringLiteral("OKBtn"), {152, 300, 77, 27}, BitBtn::Kind::Ok);
  OKBtn->setFont(knopfschrift);
  CancelBtn =
      new BitBtn(this, QStringLiteral("CancelBtn"), {236, 300, 85, 27}, BitBtn::Kind::Cancel);
  CancelBtn->setFont(knopfschrift);
  HelpBtn = new BitBtn(this, QStringLiteral("HelpBtn"), {328, 300, 77, 27}, BitBtn::Kind::Help);
  HelpBtn->setCaption(QStringLiteral("&Hilfe"));
  HelpBtn->setFont(knopfschrift);

  connectGuarded(ListBox1, &QListWidget::currentRowChanged, this, &TSchuelerwahl::ListBox1Change);
  connectGuarded(Button1, &QPushButton::clicked, this, &TSchuelerwahl::Button1Click);
  connectGuarded(Button2, &QPushButton::clicked, this, &TSchuelerwahl::Button2Click);
  connectGuarded(Button3, &QPushButton::clicked, this, &TSchuelerwahl::Button3Click);
  OKBtn->onClick(this, &TSchuelerwahl::OKBtnClick);
  // Return in the name field adds the pupil.
  setCheckButton(Button1);
  setActiveControl(ListBox1);

  setCaption(QStringLiteral("Schüler"));
  setDialogClientSize(420, 338);
  setPosition(Position::ScreenCenter);
}

void TSchuelerwahl::oeffnen() {
  lernstandOeffnen();
  Edit1->clear();
  Label3->setCaption({});
  // The list opens with the present pupil selected and that pupil's name already in the field.
  zeigen(aufzeichnung()->aktuellerSchueler().id);
  showModal();
}

// The list anew from the record, with the pupil of the id chosen.
void TSchuelerwahl::zeigen(qint64 waehlen) {
  // The record returns the pupils sorted by name. ListBox1 is filled in the same order, so a row
  // number is an index into schueler_.
  schueler_ = aufzeichnung()->schueler();
  // Blocking the signal keeps ListBox1Change from running while the list is half built; that is
  // why the name is put into Edit1 by hand below.
  const QSignalBlocker still(ListBox1);
  ListBox1->clear();
  // The value stays -1 when no pupil has the id, for example 0. No row is then selected and Edit1
  // keeps its text.
  int zeile = -1;
  for (const Schueler& s : schueler_) {
    if (s.id == waehlen) zeile = ListBox1->count();
    ListBox1->addItem(s.name);
  }
  ListBox1->setItemIndex(zeile);
  if (zeile >= 0) Edit1->setText(schueler_[size_t(zeile)].name);
}

qint64 TSchuelerwahl::gewaehlt() const {
  const int zeile = ListBox1->itemIndex();
  // 0 means no row is chosen, the same value anlegen uses when it adds nobody.
  return zeile >= 0 && zeile < int(schueler_.size()) ? schueler_[size_t(zeile)].id : 0;
}

// The name of the pupil chosen stands in the field, ready to be changed.
void TSchuelerwahl::ListBox1Change() {
  const int zeile = ListBox1->itemIndex();
  if (zeile >= 0 && zeile < int(schueler_.size())) Edit1->setText(schueler_[size_t(zeile)].name);
  // Choosing another pupil clears the previous message.
  Label3->setCaption({});
}

void TSchuelerwahl::Button1Click() {
  const QString name = Edit1->text().trimmed();
  if (name.isEmpty()) {
    Label3->setCaption(QStringLiteral("Bitte zuerst einen Namen eingeben."));
    return;
  }
  const qint64 neu = aufzeichnung()->anlegen(name);
  // anlegen gives 0 both when the name already exists and when its transaction fails.
  if (!neu) {
    Label3->setCaption(QStringLiteral("„%1“ gibt es schon.").arg(name));
    return;
  }
  // Rebuilds the list with the new pupil selected, which also puts the new name in Edit1.
  zeigen(neu);
  Label3->setCaption(QStringLiteral("„%1“ ist hinzugefügt.").arg(name));
}

void TSchuelerwahl::Button2Click() {
  const qint64 id = gewaehlt();
  const QString name = Edit1->text().trimmed();
  if (!id) {
    Label3->setCaption(QStringLiteral("Bitte zuerst einen Schüler in der Liste wählen."));
    return;
  }
  if (name.isEmpty()) {
    Label3->setCaption(QStringLiteral("Bitte zuerst einen Namen eingeben."));
    return;
  }
  // umbenennen returns true when the name already belongs to this same id, so "renaming" a pupil
  // to the current name succeeds.
  if (!aufzeichnung()->umbenennen(id, name)) {
    Label3->setCaption(QStringLiteral("„%1“ gibt es schon.").arg(name));
    return;
  }
  zeigen(id);
  Label3->setCaption(QStringLiteral("Der Name ist geändert."));
}

// Asks first, with how many verdicts go with the pupil.
void TSchuelerwahl::Button3Click() {
  const qint64 id = gewaehlt();
  if (!id) {
    Label3->setCaption(QStringLiteral("Bitte zuerst einen Schüler in der Liste wählen."));
    return;
  }
  // gewaehlt() returned a valid row, so a current item exists here.
  const QString name = ListBox1->currentItem()->text();
  const qint64 anzahl = aufzeichnung()->urteileVon(id);
  // The wording depends on the count: 0 means no results, 1 uses the singular, and any other count
  // names the number, for example "mit allen 7 gespeicherten Ergebnissen".
  const QString frage =
      anzahl == 0 ? QStringLiteral(
                        "Soll „%1“ gelöscht werden? Es sind keine Ergebnisse "
                        "gespeichert.")
                        .arg(name)
      : anzahl == 1 ? QStringLiteral(
                          "Soll „%1“ mit 1 gespeicherten Ergebnis gelöscht werden? Das lässt "
                          "sich nicht rückgängig machen.")
                          .arg(name)
                    : QStringLiteral(
                          "Soll „%1“ mit allen %2 gespeicherten Ergebnissen gelöscht werden? "
                          "Das lässt sich nicht rückgängig machen.")
                          .arg(name)
                          .arg(anzahl);
  if (messageBox(frage, MessageKind::Confirmation) != mrYes) return;
  // The pupil's verdicts are deleted too. If this was the present pupil, the record picks another
  // pupil or creates a first one.
  aufzeichnung()->loeschen(id);
  Edit1->clear();
  // The selection goes back to the present pupil, which after deleting the present one is a
  // different pupil.
  zeigen(aufzeichnung()->aktuellerSchueler().id);
  Label3->setCaption(QStringLiteral("„%1“ ist gelöscht.").arg(name));
}

void TSchuelerwahl::OKBtnClick() {
  // Only a chosen row counts. waehlen stores the id under 'schueler' in the settings, so the next
  // run starts with this pupil.
  if (const qint64 id = gewaehlt()) aufzeichnung()->waehlen(id);
}
