// Access keys and the focus frame: within a window and within a menu every Alt+letter
// means one thing, every help button has its key, and the focused control shows a frame a
// pupil sees.
#include <gtest/gtest-spi.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QTest>
#include <map>
#include <set>
#include <vector>

#include "common/programmzustand.h"
#include "platform/controls.h"
#include "platform/focusframe.h"
#include "platform/form.h"
#include "platform/help.h"
#include "shell/Unit1.h"
#include "shell/Unit3.h"
#include "tests/support/testlauf.h"

namespace {

// A control's access key, or an empty sequence for none.
QKeySequence taste(const QWidget* w) {
  if (auto* knopf = qobject_cast<const QAbstractButton*>(w))
    return QKeySequence::mnemonic(knopf->text());
  if (auto* label = qobject_cast<const QLabel*>(w))
    return label->buddy() ? QKeySequence::mnemonic(label->text()) : QKeySequence();
  if (auto* gruppe = qobject_cast<const QGroupBox*>(w))
    return QKeySequence::mnemonic(gruppe->title());
  return {};
}

QString beschriftung(const QWidget* w) {
  if (auto* knopf = qobject_cast<const QAbstractButton*>(w)) return knopf->text();
  if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
  if (auto* gruppe = qobject_cast<const QGroupBox*>(w)) return gruppe->title();
  return {};
}

// The keys of the controls a window shows now: each key may name one control only. A help
// button must have a key.
void pruefeFenster(QWidget* fenster, const std::string& wann) {
  SCOPED_TRACE(fenster->objectName().toStdString() + " \"" + fenster->windowTitle().toStdString() +
               "\" " + wann);
  std::map<int, QString> belegt;
  for (QWidget* w : fenster->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(fenster) || w->window() != fenster) continue;
    if (auto* hilfe = qobject_cast<BitBtn*>(w); hilfe && hilfe->kind() == BitBtn::Kind::Help) {
      EXPECT_FALSE(taste(w).isEmpty()) << w->objectName().toStdString() << " has no access key";
    }
    const QKeySequence k = taste(w);
    if (k.isEmpty()) continue;
    const int code = k[0].toCombined();
    const QString wer =
        w->objectName() + QStringLiteral(" \"") + beschriftung(w) + QLatin1Char('"');
    const auto [stelle, neu] = belegt.emplace(code, wer);
    EXPECT_TRUE(neu) << k.toString().toStdString() << " means both " << stelle->second.toStdString()
                     << " and " << wer.toStdString();
  }
}

// The items of one menu, and of every menu below it.
void pruefeMenue(QMenu* menue, std::vector<QAction*>& befehle) {
  SCOPED_TRACE(menue->title().toStdString());
  std::map<int, QString> belegt;
  for (QAction* a : menue->actions()) {
    if (a->isSeparator() || !a->isVisible()) continue;
    if (QMenu* unter = a->menu())
      pruefeMenue(unter, befehle);
    else
      befehle.push_back(a);
    const QKeySequence k = QKeySequence::mnemonic(a->text());
    if (k.isEmpty()) continue;
    const auto [stelle, neu] = belegt.emplace(k[0].toCombined(), a->text());
    EXPECT_TRUE(neu) << k.toString().toStdString() << " means both " << stelle->second.toStdString()
                     << " and " << a->text().toStdString();
  }
}

// The program's windows besides the main window: those created at start-up and whatever
// a command has opened.
std::vector<QWidget*> fenster() {
  std::vector<QWidget*> alle;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<Form*>(w) || qobject_cast<HelpWindow*>(w)) alle.push_back(w);
  return alle;
}

void allesSchliessen() {
  for (QWidget* w : fenster())
    if (w->isVisible()) w->close();
}

class Zugriffstasten : public Lauf {};

TEST_F(Zugriffstasten, DieMenuesHabenKeineDoppeltenTasten) {
  std::vector<QAction*> befehle;
  std::map<int, QString> oben;
  for (QAction* a : Form1->menuBar()->actions()) {
    ASSERT_NE(a->menu(), nullptr) << a->text().toStdString();
    pruefeMenue(a->menu(), befehle);
    const QKeySequence k = QKeySequence::mnemonic(a->text());
    EXPECT_FALSE(k.isEmpty()) << a->text().toStdString() << " has no access key";
    const auto [stelle, neu] = oben.emplace(k[0].toCombined(), a->text());
    EXPECT_TRUE(neu) << stelle->second.toStdString() << " and " << a->text().toStdString();
  }
  EXPECT_GT(befehle.size(), 30u);
}

// Every command of the menu, with a level of whole numbers and with a fraction level, opens
// its window in the mode the command sets: the controls shown then have keys of their own.
TEST_F(Zugriffstasten, JederBefehlOeffnetSeinFensterOhneDoppelteTasten) {
  std::vector<QAction*> befehle;
  for (QAction* a : Form1->menuBar()->actions()) pruefeMenue(a->menu(), befehle);
  // Every window that start-up made is opened by some command, and so checked.
  std::set<QWidget*> ungeprueft;
  for (QWidget* w : fenster()) ungeprueft.insert(w);
  int geoeffnet = 0;
  for (int stufenwahl : {0, 3}) {
    for (QAction* befehl : befehle) {
      if (befehl == Form1->Exit1) continue;
      // The level confirmed in the settings decides which drill window opens.
      stufe = stufenwahl;
      waehle(befehl);
      for (QWidget* w : fenster()) {
        if (!w->isVisible()) continue;
        ++geoeffnet;
        ungeprueft.erase(w);
        pruefeFenster(
            w, "after " + befehl->text().toStdString() + " at level " + std::to_string(stufenwahl));
      }
      allesSchliessen();
    }
  }
  EXPECT_GT(geoeffnet, 50);
  for (QWidget* w : ungeprueft)
    ADD_FAILURE() << w->objectName().toStdString() << " is opened by no command";
}

// The test above finds a clash that a new button would bring into a window.
TEST_F(Zugriffstasten, EinNeuerKnopfMitBelegterTasteFaelltAuf) {
  Form fenster;
  fenster.setObjectName(QStringLiteral("Probe"));
  new Button(&fenster, QStringLiteral("Button1"), {0, 0, 60, 20}, QStringLiteral("&Neu"));
  new Button(&fenster, QStringLiteral("Button2"), {0, 30, 60, 20}, QStringLiteral("&Tipp"));
  new BitBtn(&fenster, QStringLiteral("HelpBtn"), {0, 60, 60, 20}, BitBtn::Kind::Help);
  fenster.show();
  pruefeFenster(&fenster, "without a clash");
  auto* zweiter = new Button(&fenster, QStringLiteral("Button3"), {0, 90, 60, 20},
                             QStringLiteral("Neue &Tabelle"));
  zweiter->show();
  bool gefunden = false;
  {
    ::testing::TestPartResultArray fehler;
    ::testing::ScopedFakeTestPartResultReporter zeuge(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &fehler);
    pruefeFenster(&fenster, "with a clash");
    gefunden = fehler.size() == 1;
  }
  EXPECT_TRUE(gefunden) << "Alt+T for Tipp and Tabelle";
}

// The frame a focused button and field show once Tab has moved the focus: two pixels of
// the highlight colour on each side, drawn by the program's style whatever the desktop's
// style is.
TEST_F(Zugriffstasten, DerFokusrahmenIstZweiPixelBreitInDerMarkierungsfarbe) {
  ASSERT_NE(qobject_cast<FocusFrameStyle*>(QApplication::style()), nullptr);
  EXPECT_GE(FocusFrameStyle::width, 2);

  Form fenster;
  auto* knopf =
      new Button(&fenster, QStringLiteral("Button1"), {10, 10, 100, 30}, QStringLiteral("&Neu"));
  auto* feld = new Edit(&fenster, QStringLiteral("Edit1"), {10, 50, 100, 30});
  fenster.resize(130, 100);
  fenster.show();
  fenster.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
  const QColor markierung = knopf->palette().color(QPalette::Active, QPalette::Highlight);

  struct Fall {
    QWidget* steuerelement;
    QRect rahmen;  // where the frame stands in the control
  };
  QStyleOptionButton knopfoption;
  knopfoption.initFrom(knopf);
  const std::vector<Fall> faelle = {
      {knopf,
       QApplication::style()->subElementRect(QStyle::SE_PushButtonFocusRect, &knopfoption, knopf)},
      {feld, feld->rect()},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.steuerelement->objectName().toStdString());
    // Like a pupil: Tab from the other control.
    QWidget* anderes = fall.steuerelement == knopf ? static_cast<QWidget*>(feld) : knopf;
    anderes->setFocus();
    QTest::keyClick(anderes, Qt::Key_Tab);
    ASSERT_TRUE(fall.steuerelement->hasFocus());
    const QImage mit = fall.steuerelement->grab().toImage();
    const QRect r = fall.rahmen;
    const QPoint mitte = r.center();
    // Both pixel rows and columns of each side.
    for (const QPoint p : {QPoint(mitte.x(), r.top()), QPoint(mitte.x(), r.top() + 1),
                           QPoint(mitte.x(), r.bottom()), QPoint(mitte.x(), r.bottom() - 1),
                           QPoint(r.left(), mitte.y()), QPoint(r.left() + 1, mitte.y()),
                           QPoint(r.right(), mitte.y()), QPoint(r.right() - 1, mitte.y())})
      EXPECT_EQ(QColor(mit.pixel(p)), markierung) << p.x() << "," << p.y();
    fall.steuerelement->clearFocus();
    fenster.setAttribute(Qt::WA_KeyboardFocusChange, false);
    const QImage ohne = fall.steuerelement->grab().toImage();
    EXPECT_NE(QColor(ohne.pixel(QPoint(mitte.x(), r.top() + 1))), markierung)
        << "without the focus there is no frame";
  }
}

}  // namespace
