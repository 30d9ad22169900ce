#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/controls.h"

// What a screen reader speaks for the controls of a window (see platform/README.md).
// Buttons, radio buttons and menu items are named by their captions without the "&" of
// the access key, labels by their captions; the calls below do the rest.

// How the program wants its texts spoken: the names that nameAfter builds, the verdicts and
// the announced tasks pass through it. The program installs it once at start-up; until then
// texts are spoken as written. A text with nothing to read otherwise should come back as
// it is.
using SpokenForm = QString (*)(const QString& text);
void setSpokenForm(SpokenForm form);
QString spokenForm(const QString& text);

// A part of a control's accessible name or of an announced task: the caption of a label or
// the text of a field, read anew whenever it changes, or a fixed text.
class NamePart {
 public:
  NamePart(const Label* label) : label_(label) {}
  NamePart(const QLineEdit* field) : field_(field) {}
  NamePart(const QString& text) : text_(text), fixed_(true) {}
  NamePart(const char* text) : text_(QString::fromUtf8(text)), fixed_(true) {}

  // The text of the part: a label's caption without blanks around it and without a
  // trailing colon, a field's text without blanks around it; empty for a label or field
  // that is gone.
  QString text() const;
  const Label* label() const { return label_.data(); }
  const QLineEdit* field() const { return field_.data(); }
  bool fixed() const { return fixed_; }

 private:
  QPointer<const Label> label_;
  QPointer<const QLineEdit> field_;
  QString text_;
  bool fixed_ = false;
};

// Names the control after the parts, joined by blanks and with empty parts left out, in
// their spoken form, and names it anew whenever one of the labels or fields among them
// changes. A fixed part that begins with a comma follows the part before it without a
// blank ({Label2, ", Spalte 1"} gives "x, Spalte 1"). Where every part is empty, or the
// spoken form leaves nothing to say, the fallback is the name.
void nameAfter(QWidget* control, const std::vector<NamePart>& parts, const QString& fallback = {});

// Marks a label that shows verdicts. Screen readers know it as a notification named by
// the spoken form of its caption, and every caption set on it that is not empty (the same
// one again too: the pupil checked again) is announced with an ObjectShow event on the
// label, without moving the focus. A caption of blanks only clears the label and is not
// announced, nor is one of the hints: a hint line that a verdict later replaces.
void markVerdict(Label* label, const QStringList& hints = {});
bool isVerdict(const Label* label);

// Hides a label from screen readers: one that only draws, such as the signs between two
// fields or the gaps a field sits in, whose meaning the names of the fields carry.
void markDecorative(Label* label);

// Announces the task that a button poses, once after each click of it, when every handler
// connected before has run (so call it after connecting the button's own handler): the
// parts, joined as nameAfter joins them, are announced in their spoken form as verdicts
// are, by a notification of the button's window that shows nothing. An empty task is not
// announced.
void announceTask(QAbstractButton* newTask, const std::vector<NamePart>& parts);
// The same for a task that the window puts into words itself, where the words differ from
// task to task more than parts can say (a window serving several exercises, a list of
// numbers with commas between them): `task` is asked for the text after each click, once
// the handlers connected before have run.
void announceTask(QAbstractButton* newTask, std::function<QString()> task);

// Announces a text in its spoken form as tasks are announced: by the notification of the
// control's window, without moving the focus. An empty text is not announced.
void announceText(QWidget* control, const QString& text);

// Gives labels and task announcements their accessibility above; every Label calls it
// when it is created.
void installLabelAccessibility();
