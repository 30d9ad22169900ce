#include "platform/accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

const char* const verdictProperty = "verdictLabel";
const char* const decorativeProperty = "decorativeLabel";

SpokenForm programSpokenForm = nullptr;

// Every label as assistive technology sees it: static text named by its caption, or a
// notification named by the spoken caption when it shows verdicts. The role is asked each
// time, so marking a label works even after something has asked for its accessibility.
class LabelAccessible : public QAccessibleWidget {
 public:
  explicit LabelAccessible(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
  // The role stays a notification while the label is empty: a screen reader keeps the role
  // it first saw and would not announce the verdict of a label it took for static text.
  QAccessible::Role role() const override {
    return isVerdict(label()) ? QAccessible::Notification : QAccessible::StaticText;
  }
  // A label is read as its caption is spoken; a decorative one not at all.
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && label()->accessibleName().isEmpty())
      return decorative() ? QString() : spokenForm(label()->caption());
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (decorative()) s.invisible = true;
    return s;
  }

 private:
  const Label* label() const { return static_cast<const Label*>(widget()); }
  bool decorative() const { return label()->property(decorativeProperty).toBool(); }
};

// The notification that announces a window's tasks, named by the last task announced. It
// has no size and takes no input, and it is hidden but for the moment of an announcement:
// Qt announces a notification that shows with its window, and the last task would be
// stale when the window opens again.
class Announcer : public QWidget {
 public:
  explicit Announcer(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
  }
  // The ObjectShow event that screen readers speak, without showing: a window that a
  // widget shows in announces it as its context first, before every task and position.
  void announce(const QString& text) {
    announcement = text;
    QAccessibleEvent event(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
  }
  QString announcement;
};

class AnnouncerAccessible : public QAccessibleWidget {
 public:
  explicit AnnouncerAccessible(Announcer* announcer)
      : QAccessibleWidget(announcer, QAccessible::Notification) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<const Announcer*>(widget())->announcement;
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
  if (className == QLatin1String("Label")) return new LabelAccessible(static_cast<Label*>(object));
  if (className == QLatin1String("QWidget"))
    if (auto* announcer = dynamic_cast<Announcer*>(object))
      return new AnnouncerAccessible(announcer);
  return nullptr;
}

void announce(QWidget* notification) {
  QAccessibleEvent event(notification, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&event);
}

// The parts joined by blanks; a fixed part such as ", Spalte 1" goes on the word before
// it without a blank.
QString joined(const std::vector<NamePart>& parts) {
  QString woerter;
  for (const NamePart& teil : parts) {
    const QString text = teil.text();
    if (text.isEmpty()) continue;
    if (!woerter.isEmpty() && !(teil.fixed() && text.startsWith(QLatin1Char(','))))
      woerter += QLatin1Char(' ');
    woerter += text;
  }
  if (woerter.startsWith(QLatin1Char(','))) woerter.remove(0, 1);
  return woerter.simplified();
}

// The announcer lies in a holder without a name or size: a screen reader speaks the name of
// a notification's parent first, and the window's name before every task and position would
// be noise.
Announcer* announcerOf(QWidget* window) {
  for (QObject* child : window->children())
    for (QObject* grandchild : child->children())
      if (auto* announcer = dynamic_cast<Announcer*>(grandchild)) return announcer;
  auto* halter = new QWidget(window);
  halter->setObjectName(QStringLiteral("announcerHolder"));
  halter->setAttribute(Qt::WA_TransparentForMouseEvents);
  halter->setFocusPolicy(Qt::NoFocus);
  halter->setGeometry(0, 0, 0, 0);
  return new Announcer(halter);
}

}  // namespace

void setSpokenForm(SpokenForm form) {
  programSpokenForm = form;
}

QString spokenForm(const QString& text) {
  return programSpokenForm ? programSpokenForm(text) : text;
}

QString NamePart::text() const {
  if (fixed_) return text_;
  if (field_) return field_->text().trimmed();
  if (!label_) return {};
  QString caption = label_->caption().trimmed();
  if (caption.endsWith(QLatin1Char(':'))) caption.chop(1);
  return caption.trimmed();
}

void nameAfter(QWidget* control, const std::vector<NamePart>& parts, const QString& fallback) {
  auto benenne = [control, parts, fallback] {
    const QString gesprochen = spokenForm(joined(parts));
    const QString name = gesprochen.isEmpty() ? fallback : gesprochen;
    if (control->accessibleName() != name) control->setAccessibleName(name);
  };
  benenne();
  for (const NamePart& teil : parts) {
    if (teil.label()) QObject::connect(teil.label(), &Label::captionSet, control, benenne);
    if (teil.field()) QObject::connect(teil.field(), &QLineEdit::textChanged, control, benenne);
  }
}

void installLabelAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(factory);
    return true;
  }();
  Q_UNUSED(installed);
}

void markVerdict(Label* label, const QStringList& hints) {
  label->setProperty(verdictProperty, true);
  // A caption of blanks only clears the label as an empty one does: there is nothing to say.
  QObject::connect(label, &Label::captionSet, label, [label, hints] {
    const QString caption = label->caption();
    if (!caption.trimmed().isEmpty() && !hints.contains(caption)) announce(label);
  });
}

void markDecorative(Label* label) {
  label->setProperty(decorativeProperty, true);
}

bool isVerdict(const Label* label) {
  return label->property(verdictProperty).toBool();
}

void announceText(QWidget* control, const QString& text) {
  installLabelAccessibility();
  const QString woerter = text.simplified();
  if (!woerter.isEmpty()) announcerOf(control->window())->announce(spokenForm(woerter));
}

void announceTask(QAbstractButton* newTask, const std::vector<NamePart>& parts) {
  announceTask(newTask, [parts] { return joined(parts); });
}

void announceTask(QAbstractButton* newTask, std::function<QString()> task) {
  installLabelAccessibility();
  Announcer* announcer = announcerOf(newTask->window());
  QObject::connect(newTask, &QAbstractButton::clicked, announcer, [announcer, task] {
    const QString aufgabe = task().simplified();
    if (!aufgabe.isEmpty()) announcer->announce(spokenForm(aufgabe));
  });
}
