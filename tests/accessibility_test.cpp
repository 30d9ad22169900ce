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
#include <ostream>
#include <vector>

#include "drills/Unit2.h"
#include "drills/Unit6.h"
#include "numberline/Unit9.h"
#include "platform/accessible.h"
#include "platform/form.h"
#include "shell/Unit1.h"
#include "shell/Unit3.h"
#include "terms/Unit11.h"
#include "tests/support/testlauf.h"

// Readable failure messages for texts.
void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace {

QString accessibleName(QObject* object) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
  return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

QString pfad(const QWidget* w) {
  return w->window()->objectName() + QLatin1Char('.') + w->objectName();
}

// Every window of the program: the main window and the forms, whatever windows there are.
std::vector<QWidget*> fenster() {
  std::vector<QWidget*> alle;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<Form*>(w) || qobject_cast<QMainWindow*>(w)) alle.push_back(w);
  return alle;
}

// What a screen reader was told: the events of one kind, with the name at that moment.
struct Meldung {
  QAccessible::Event art;
  QObject* objekt;
  QString name;
  QAccessible::Role rolle;
};
std::vector<Meldung> meldungen;

void mitschreiben(QAccessibleEvent* event) {
  QAccessibleInterface* iface = event->accessibleInterface();
  meldungen.push_back({event->type(), event->object(),
                       iface ? iface->text(QAccessible::Name) : QString(),
                       iface ? iface->role() : QAccessible::NoRole});
}

// The announcements since the last clear: ObjectShow events on labels.
std::vector<Meldung> ansagen() {
  std::vector<Meldung> gefunden;
  for (const Meldung& m : meldungen)
    if (m.art == QAccessible::ObjectShow && qobject_cast<Label*>(m.objekt)) gefunden.push_back(m);
  return gefunden;
}

// Qt passes events on only while assistive technology listens; a screen reader switches
// the platform's accessibility on, and so does the test.
void zugangEin(bool ein) {
  QPlatformAccessibility* zugang = QGuiApplicationPrivate::platformIntegration()->accessibility();
  ASSERT_NE(zugang, nullptr);
  zugang->setActive(ein);
  ASSERT_EQ(QAccessible::isActive(), ein);
}

// A fresh run whose accessibility events are recorded.
class Zugang : public Lauf {
 protected:
  void SetUp() override {
    Lauf::SetUp();
    meldungen.clear();
    QAccessible::installUpdateHandler(mitschreiben);
    zugangEin(true);
  }
  void TearDown() override {
    zugangEin(false);
    QAccessible::installUpdateHandler(nullptr);
    meldungen.clear();
    Lauf::TearDown();
  }
};

TEST_F(Zugang, JedesBedienelementJedesFenstersHatEinenNamenOhneZugriffstaste) {
  const std::vector<QWidget*> alle = fenster();
  ASSERT_GE(alle.size(), 7u);
  int geprueft = 0;
  for (QWidget* f : alle) {
    for (QWidget* w : f->findChildren<QWidget*>()) {
      const bool bedient = qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) ||
                           qobject_cast<MouseControl*>(w);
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
  EXPECT_GE(geprueft, 30);
}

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
  EXPECT_EQ(accessibleName(Form1->MainMenu1), QString());  // the bar itself needs none
  QAccessibleInterface* leiste = QAccessible::queryAccessibleInterface(Form1->MainMenu1);
  ASSERT_GT(leiste->childCount(), 0);
  EXPECT_EQ(leiste->child(0)->text(QAccessible::Name), QStringLiteral("Voreinstellungen"));
}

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
      {Form9->Image1, QStringLiteral("Zahlenstrahl von -10 bis 10")},
      {Form9->Button2, QStringLiteral("Prüfen")},
      {BtnBottomDlg->Button2, QStringLiteral("Kontrolle")},
      {BtnBottomDlg->HelpBtn, QStringLiteral("Hilfe")},
      {BtnBottomDlg1->OKBtn, QStringLiteral("OK")},
      {BtnBottomDlg1->RadioGroup1->item(3), QStringLiteral("Brüche (bis 1/10)")},
  };
  for (const Fall& fall : faelle)
    EXPECT_EQ(accessibleName(fall.steuerelement), fall.name)
        << pfad(fall.steuerelement).toStdString();
  // Names are what assistive technology reads; the roles tell it what the controls are.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Form11->Edit2)->role(),
            QAccessible::EditableText);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Form11->Label2)->role(), QAccessible::StaticText);
}

TEST_F(Zugang, DasFeldDesZahlenstrahlsFolgtSeinerBeschriftung) {
  waehle(Form1->Zahlenstrahl1);
  EXPECT_EQ(accessibleName(Form9->Edit1), QStringLiteral("Zahl"));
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

TEST_F(Zugang, DieAntwortfelderDerDrillsHeissenWieDieAufgabe) {
  waehle(Form1->AddierenundSubtrahieren1);
  EXPECT_EQ(accessibleName(BtnBottomDlg->Edit1), QStringLiteral("( ) + ( ) ="));
  ziehe({1, 0, 0, 12, 3});
  klicke(BtnBottomDlg->Button1);
  EXPECT_EQ(accessibleName(BtnBottomDlg->Edit1), QStringLiteral("( - 12 ) + ( 3 ) ="));

  BtnBottomDlg->close();
  BtnBottomDlg1->RadioGroup1->setItemIndex(3);
  waehle(Form1->AddierenundSubtrahieren1);
  ziehe({1, 0, 1, 0, 0, 4, 6, 1, 2});  // -1 2/5 + 3/7
  klicke(BtnBottomDlg4->Button1);
  const QString aufgabe = QStringLiteral("( -1 2 / 5 ) + ( 3 / 7 ) =");
  EXPECT_EQ(accessibleName(BtnBottomDlg4->Edit1), aufgabe + QStringLiteral(" ganze Zahl"));
  EXPECT_EQ(accessibleName(BtnBottomDlg4->Edit2), aufgabe + QStringLiteral(" Zähler"));
  EXPECT_EQ(accessibleName(BtnBottomDlg4->Edit3), aufgabe + QStringLiteral(" Nenner"));
}

TEST_F(Zugang, UrteileWerdenAngesagtOhneDenFokusZuBewegen) {
  struct Fall {
    const char* name;
    void (*oeffnen)();
    QAbstractButton* (*pruefknopf)();
    std::vector<std::pair<Label*, QString>> urteile;
  };
  const std::vector<Fall> faelle = {
      {"Ganzzahldrill",
       [] { waehle(Form1->AddierenundSubtrahieren1); },
       []() -> QAbstractButton* { return BtnBottomDlg->Button2; },
       {{BtnBottomDlg->Label11, QStringLiteral("Das Ergebnis ist richtig")}}},
      {"Bruchdrill",
       [] {
         BtnBottomDlg1->RadioGroup1->setItemIndex(3);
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
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    fall.oeffnen();
    QAbstractButton* knopf = fall.pruefknopf();
    knopf->setFocus();
    QWidget* fokus = QApplication::focusWidget();
    for (const auto& [label, text] : fall.urteile) {
      EXPECT_TRUE(isVerdict(label));
      EXPECT_EQ(QAccessible::queryAccessibleInterface(label)->role(), QAccessible::Notification);
    }

    for (int mal = 0; mal < 2; ++mal) {  // the same verdict again is told again
      meldungen.clear();
      klicke(knopf);
      const std::vector<Meldung> gesagt = ansagen();
      ASSERT_EQ(gesagt.size(), fall.urteile.size());
      for (size_t i = 0; i < gesagt.size(); ++i) {
        EXPECT_EQ(gesagt[i].objekt, fall.urteile[i].first);
        EXPECT_EQ(gesagt[i].name, fall.urteile[i].second);
        EXPECT_EQ(gesagt[i].rolle, QAccessible::Notification);
        EXPECT_EQ(fall.urteile[i].first->caption(), fall.urteile[i].second);
      }
    }
    EXPECT_EQ(QApplication::focusWidget(), fokus);
    knopf->window()->close();
  }
}

TEST_F(Zugang, AufgabenLabelsUndGeleerteUrteileWerdenNichtAngesagt) {
  waehle(Form1->AddierenundSubtrahieren1);
  klicke(BtnBottomDlg->Button2);
  ASSERT_FALSE(BtnBottomDlg->Label11->caption().isEmpty());
  meldungen.clear();
  ziehe({1, 0, 0, 12, 3});
  klicke(BtnBottomDlg->Button1);  // writes the task labels and empties the verdict
  EXPECT_TRUE(BtnBottomDlg->Label11->caption().isEmpty());
  EXPECT_TRUE(ansagen().empty());
  EXPECT_FALSE(isVerdict(BtnBottomDlg->Label2));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(BtnBottomDlg->Label2)->role(),
            QAccessible::StaticText);
  EXPECT_EQ(accessibleName(BtnBottomDlg->Label2), QStringLiteral("  12"));
}

}  // namespace
