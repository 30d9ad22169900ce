#include "platform/accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

const char* const verdictProperty = "verdictLabel";

// Every label as assistive technology sees it: static text named by its caption, or a
// notification when it shows verdicts. The role is asked each time, so marking a label
// works even after something has asked for its accessibility.
class LabelAccessible : public QAccessibleWidget {
 public:
  explicit LabelAccessible(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
  QAccessible::Role role() const override {
    return isVerdict(label()) ? QAccessible::Notification : QAccessible::StaticText;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && label()->accessibleName().isEmpty()) return label()->caption();
    return QAccessibleWidget::text(t);
  }

 private:
  const Label* label() const { return static_cast<const Label*>(widget()); }
};

QAccessibleInterface* labelFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("Label")) return nullptr;
  return new LabelAccessible(static_cast<Label*>(object));
}

// A caption of blanks only clears the label as an empty one does: there is nothing to say.
void announce(Label* label) {
  if (label->caption().trimmed().isEmpty()) return;
  QAccessibleEvent event(label, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

QString NamePart::text() const {
  if (fixed_) return text_;
  if (!label_) return {};
  QString caption = label_->caption().trimmed();
  if (caption.endsWith(QLatin1Char(':'))) caption.chop(1);
  return caption.trimmed();
}

void nameAfter(QWidget* control, std::initializer_list<NamePart> parts, const QString& fallback) {
  const std::vector<NamePart> teile(parts);
  auto benenne = [control, teile, fallback] {
    QString woerter;
    for (const NamePart& teil : teile) {
      const QString text = teil.text();
      if (text.isEmpty()) continue;
      // A fixed part such as ", Spalte 1" goes on the word before it without a blank.
      if (!woerter.isEmpty() && !(teil.fixed() && text.startsWith(QLatin1Char(','))))
        woerter += QLatin1Char(' ');
      woerter += text;
    }
    if (woerter.startsWith(QLatin1Char(','))) woerter.remove(0, 1);
    const QString name = woerter.trimmed().isEmpty() ? fallback : woerter.simplified();
    if (control->accessibleName() != name) control->setAccessibleName(name);
  };
  benenne();
  for (const NamePart& teil : teile)
    if (teil.label()) QObject::connect(teil.label(), &Label::captionSet, control, benenne);
}

void installLabelAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(labelFactory);
    return true;
  }();
  Q_UNUSED(installed);
}

void markVerdict(Label* label) {
  label->setProperty(verdictProperty, true);
  QObject::connect(label, &Label::captionSet, label, [label] { announce(label); });
}

bool isVerdict(const Label* label) {
  return label->property(verdictProperty).toBool();
}
