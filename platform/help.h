#pragma once

#include <QImage>
#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <functional>

class QPushButton;

// What the program puts into its help (see platform/README.md). The platform shows it;
// the program decides which page belongs to which window.
struct HelpContent {
  // The page shown when nothing else is asked for.
  QUrl contents;
  // The page that belongs to a window in its present state; an empty address for none.
  std::function<QUrl(const QWidget* window)> pageFor;
  // The text of a page as it is shown: what depends on the present task filled in.
  std::function<QString(const QUrl& page, const QString& text)> fill;
  // A picture that a page shows under an address of the program's own scheme, drawn for
  // a screen of that device pixel ratio.
  std::function<QImage(const QUrl& address, qreal devicePixelRatio)> picture;
};

// The text of the help pages, with links, pictures drawn by the program, and the pages
// filled in as they are loaded.
class HelpBrowser : public QTextBrowser {
  Q_OBJECT
 public:
  HelpBrowser(QWidget* parent, const HelpContent* content);
  QVariant loadResource(int type, const QUrl& name) override;

 public slots:
  void backward() override;
  void forward() override;

 protected:
  void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

 private:
  void leavePage();

  const HelpContent* content_;
};

// One window for the help, beside the others: not modal, so the pupil can keep it open
// next to an exercise while working on it. Its text follows the system's font size and the
// desktop's colours; Ctrl+plus and Ctrl+minus make it larger and smaller, Ctrl+0 as it was.
class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(HelpContent content);

  // Shows the window at the page, loaded anew, and brings it to the front; a window that
  // was hidden opens beside the window given.
  void showPage(const QUrl& page, const QWidget* beside = nullptr);
  QUrl page() const { return browser_->source(); }
  // The page of the window in its present state, or the contents.
  QUrl pageFor(const QWidget* window) const;
  // The width the window opens with on a screen of this free area, when nothing beside it
  // asks for less.
  int defaultWidth(const QRect& screenArea) const;

  // The text's size in steps from the system's: 0 as it comes, each step an eighth more
  // or less, from two steps smaller to eight larger.
  void zoom(int steps);
  int zoomSteps() const { return zoom_; }

  HelpBrowser* browser() const { return browser_; }
  QPushButton* backButton() const { return back_; }
  QPushButton* forwardButton() const { return forward_; }
  QPushButton* contentsButton() const { return contentsButton_; }
  QPushButton* closeButton() const { return close_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void followSystemFont();
  void pageChanged();
  void placeBeside(const QWidget* window);
  int narrowest() const;

  HelpContent content_;
  HelpBrowser* browser_;
  QPushButton* back_;
  QPushButton* forward_;
  QPushButton* contentsButton_;
  QPushButton* close_;
  int zoom_ = 0;
};

// Gives the program its help: a help button opens the page of its window, and so does F1
// wherever it is pressed. A content without pages takes the help away again, window and
// all.
void setHelpContent(HelpContent content);
// The help window, made (hidden) when it is first asked for; nullptr while the program has
// no help.
HelpWindow* helpWindow();
// Opens the help at the page of the window in its present state, or at the contents.
void showHelpFor(const QWidget* window);
// Opens the help at a page.
void showHelpPage(const QUrl& page);
