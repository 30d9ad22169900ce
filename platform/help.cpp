#include "platform/help.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "platform/accessible.h"
#include "platform/application.h"
#include "platform/guard.h"

namespace {

QPointer<HelpWindow> hilfefenster;
// The program's help; its window is made when it is first asked for, not at start-up.
std::optional<HelpContent> hilfeinhalt;

// A screen reader knows the help as a window of its own, not as a filler without a role.
QAccessibleInterface* helpFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("HelpWindow"))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  return nullptr;
}

// F1 opens the help of the window it is pressed in. A shortcut of a window's own (the
// main window's "Inhalt") comes first; this catches the key where there is none, also in
// a window shown modally.
class HelpKey : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* taste = static_cast<QKeyEvent*>(event);
    if (taste->key() != Qt::Key_F1 || (taste->modifiers() & ~Qt::KeypadModifier) != 0) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !hilfeinhalt) return false;
    showHelpFor(widget->window());
    return true;
  }
};

QPointer<HelpKey> hilfetaste;

}  // namespace

HelpBrowser::HelpBrowser(QWidget* parent, const HelpContent* content)
    : QTextBrowser(parent), content_(content) {}

// Pages come from the program's resources and are filled in as they load; pictures under
// an address of another scheme are drawn by the program.
// The program's parts run guarded: a page whose filling fails shows as it stands.
QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
  if (type == QTextDocument::ImageResource && name.scheme() != QLatin1String("qrc") &&
      content_->picture) {
    QImage bild;
    runGuarded([&] { bild = content_->picture(name, devicePixelRatioF()); });
    if (!bild.isNull()) return bild;
  }
  QVariant geladen = QTextBrowser::loadResource(type, name);
  if (type == QTextDocument::HtmlResource && content_->fill && geladen.isValid()) {
    QString text = geladen.userType() == QMetaType::QByteArray
                       ? QString::fromUtf8(geladen.toByteArray())
                       : geladen.toString();
    runGuarded([&] { text = content_->fill(name, text); });
    return text;
  }
  return geladen;
}

// A page is filled in anew whenever it is shown again, and may then be shorter (the task
// has changed): the link chosen with Tab on a page the pupil leaves is not kept for the
// way back, where Qt would put its place back into a text that no longer reaches it.
void HelpBrowser::leavePage() {
  QTextCursor cursor = textCursor();
  if (!cursor.hasSelection()) return;
  cursor.clearSelection();
  setTextCursor(cursor);
}

void HelpBrowser::backward() {
  leavePage();
  QTextBrowser::backward();
}

void HelpBrowser::forward() {
  leavePage();
  QTextBrowser::forward();
}

void HelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
  leavePage();
  QTextBrowser::doSetSource(name, type);
}

HelpWindow::HelpWindow(HelpContent content) : QWidget(nullptr), content_(std::move(content)) {
  static const bool rolle = [] {
    QAccessible::installFactory(helpFactory);
    return true;
  }();
  Q_UNUSED(rolle);
  setObjectName(QStringLiteral("Hilfe"));
  setWindowFlag(Qt::Window);
  setWindowTitle(QStringLiteral("Hilfe"));

  auto knopf = [this](const char* name, const QString& caption) {
    auto* created = new QPushButton(caption, this);
    created->setObjectName(QLatin1String(name));
    created->setAutoDefault(false);
    return created;
  };
  back_ = knopf("Zurueck", QStringLiteral("&Zurück"));
  forward_ = knopf("Vorwaerts", QStringLiteral("&Vorwärts"));
  contentsButton_ = knopf("Inhalt", QStringLiteral("&Inhalt"));
  close_ = knopf("Schliessen", QStringLiteral("&Schließen"));
  browser_ = new HelpBrowser(this, &content_);
  browser_->setObjectName(QStringLiteral("Hilfetext"));
  browser_->setOpenLinks(true);
  browser_->setOpenExternalLinks(false);
  // A caret the keys move, so that a screen reader reads the text line by line.
  browser_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);

  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(back_);
  knoepfe->addWidget(forward_);
  knoepfe->addWidget(contentsButton_);
  knoepfe->addStretch();
  knoepfe->addWidget(close_);
  auto* spalte = new QVBoxLayout(this);
  spalte->addLayout(knoepfe);
  spalte->addWidget(browser_);
  setTabOrder(browser_, back_);

  back_->setEnabled(false);
  forward_->setEnabled(false);
  connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
  connect(contentsButton_, &QPushButton::clicked, this, [this] { showPage(content_.contents); });
  connect(close_, &QPushButton::clicked, this, &QWidget::close);
  connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::pageChanged);

  // Larger and smaller as in every browser; Ctrl+= is the plus key without Shift on
  // keyboards where plus needs it.
  auto taste = [this](const QList<QKeySequence>& folgen, int schritte) {
    for (const QKeySequence& folge : folgen) {
      auto* kurz = new QShortcut(folge, this);
      kurz->setContext(Qt::WindowShortcut);
      connect(kurz, &QShortcut::activated, this,
              [this, schritte] { zoom(schritte == 0 ? 0 : zoom_ + schritte); });
    }
  };
  // Two shortcuts of the same keys would both stay silent as ambiguous.
  QList<QKeySequence> groesser = QKeySequence::keyBindings(QKeySequence::ZoomIn);
  if (!groesser.contains(QKeySequence(Qt::CTRL | Qt::Key_Equal)))
    groesser << QKeySequence(Qt::CTRL | Qt::Key_Equal);
  taste(groesser, 1);
  taste(QKeySequence::keyBindings(QKeySequence::ZoomOut), -1);
  taste({QKeySequence(Qt::CTRL | Qt::Key_0)}, 0);

  followSystemFont();
  pageChanged();
}

void HelpWindow::showPage(const QUrl& page, const QWidget* beside) {
  // The same page again is loaded anew: what depends on the present task may have changed.
  if (browser_->source() == page)
    browser_->reload();
  else
    browser_->setSource(page);
  // Once open, the window stays where the pupil has put it.
  if (!isVisible()) placeBeside(beside);
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
  browser_->setFocus();
}

QUrl HelpWindow::pageFor(const QWidget* window) const {
  const QUrl seite = content_.pageFor ? content_.pageFor(window) : QUrl();
  return seite.isEmpty() ? content_.contents : seite;
}

// The title says which page is shown, to the eye and to a screen reader.
void HelpWindow::pageChanged() {
  const QString titel = browser_->documentTitle();
  setWindowTitle(titel.isEmpty() ? QStringLiteral("Hilfe") : QStringLiteral("Hilfe - ") + titel);
  browser_->setAccessibleName(titel.isEmpty() ? QStringLiteral("Hilfetext")
                                              : QStringLiteral("Hilfetext, ") + titel);
  // A link followed in the open window changes no window title a screen reader would
  // read on its own; the page is said instead.
  if (isVisible() && isActiveWindow() && !titel.isEmpty()) announceText(this, titel);
}

// The text in the system's font, a quarter larger and never below 12 points, so that it
// reads well, and then as far zoomed as the pupil asked; the buttons in the system's font
// itself.
void HelpWindow::followSystemFont() {
  const QFont system = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  setFont(system);
  QFont text = system;
  const qreal punkte =
      system.pointSizeF() > 0 ? system.pointSizeF() : QFontInfo(system).pointSizeF();
  text.setPointSizeF(std::max<qreal>(12, punkte * 1.25) * (1 + zoom_ / 8.0));
  browser_->setFont(text);
}

void HelpWindow::zoom(int steps) {
  zoom_ = std::clamp(steps, -2, 8);
  followSystemFont();
}

void HelpWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ThemeChange || event->type() == QEvent::ApplicationFontChange)
    followSystemFont();
  // A page takes its colours from the palette as it loads, so a new palette loads it anew.
  if (event->type() == QEvent::PaletteChange && !browser_->source().isEmpty()) browser_->reload();
  QWidget::changeEvent(event);
}

// As high as the screen, on the side of the window it was asked from where there is more
// room, so that the exercise stays in sight; where neither side has room enough to read
// (a maximised window), at the right edge of the screen.
void HelpWindow::placeBeside(const QWidget* window) {
  QScreen* screen =
      window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  constexpr int rand = 8;
  const int schmalste = narrowest();
  const QRect flaeche = screen->availableGeometry();
  int breite = defaultWidth(flaeche);
  int links = flaeche.right() - breite - rand;
  if (window && window->isVisible()) {
    const QRect besetzt = window->frameGeometry();
    const int rechtsFrei = flaeche.right() - besetzt.right() - 2 * rand;
    const int linksFrei = besetzt.left() - flaeche.left() - 2 * rand;
    if (rechtsFrei >= linksFrei && rechtsFrei >= schmalste) {
      breite = std::min(breite, rechtsFrei);
      links = besetzt.right() + rand;
    } else if (linksFrei >= schmalste) {
      breite = std::min(breite, linksFrei);
      links = besetzt.left() - rand - breite;
    }
  }
  setGeometry(links, flaeche.top() + 30, breite, flaeche.height() - 40);
}

// Narrower, the text would hardly read, and the buttons need their room.
int HelpWindow::narrowest() const {
  return std::max(340, minimumSizeHint().width());
}

// Two fifths of the screen leave the exercise in sight; wider, lines get too long to read.
int HelpWindow::defaultWidth(const QRect& screenArea) const {
  return std::max(narrowest(), std::min(620, screenArea.width() * 2 / 5));
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void setHelpContent(HelpContent content) {
  delete hilfefenster;
  if (content.contents.isEmpty() && !content.pageFor) {
    hilfeinhalt.reset();
    delete hilfetaste;
    return;
  }
  hilfeinhalt = std::move(content);
  if (!hilfetaste) {
    hilfetaste = new HelpKey(qApp);
    qApp->installEventFilter(hilfetaste);
  }
}

HelpWindow* helpWindow() {
  if (!hilfefenster && hilfeinhalt) hilfefenster = new HelpWindow(*hilfeinhalt);
  return hilfefenster;
}

void showHelpFor(const QWidget* window) {
  if (runEnding() || !helpWindow()) return;
  hilfefenster->showPage(hilfefenster->pageFor(window), window);
}

void showHelpPage(const QUrl& page) {
  if (runEnding() || !helpWindow()) return;
  hilfefenster->showPage(page);
}
