#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <vector>

#include "platform/controls.h"

// What a screen reader speaks for the controls of a window (see platform/README.md).
// Buttons, radio buttons and menu items are named by their captions without the "&" of
// the access key, labels by their captions; these two calls do the rest.

// A part of a control's accessible name: the caption of a label, read anew whenever the
// label's caption is set, or a fixed text.
class NamePart {
 public:
  NamePart(const Label* label) : label_(label) {}
  NamePart(const QString& text) : text_(text), fixed_(true) {}
  NamePart(const char* text) : text_(QString::fromUtf8(text)), fixed_(true) {}

  // The text of the part: a label's caption without blanks around it and without a
  // trailing colon; empty for a label that is gone.
  QString text() const;
  const Label* label() const { return label_.data(); }
  bool fixed() const { return fixed_; }

 private:
  QPointer<const Label> label_;
  QString text_;
  bool fixed_ = false;
};

// Names the control after the parts, joined by blanks and with empty parts left out, and
// names it anew whenever one of the labels among them gets a caption. A fixed part that
// begins with a comma follows the part before it without a blank ({Label2, ", Spalte 1"}
// gives "x, Spalte 1"). Where every part is empty, the fallback is the name.
void nameAfter(QWidget* control, std::initializer_list<NamePart> parts,
               const QString& fallback = {});

// Marks a label that shows verdicts. Screen readers know it as a notification, and every
// caption set on it that is not empty (the same one again too: the pupil checked again)
// is announced with an ObjectShow event on the label, without moving the focus. A caption
// of blanks only clears the label and is not announced.
void markVerdict(Label* label);
bool isVerdict(const Label* label);

// Gives labels their accessibility above; every Label calls it when it is created.
void installLabelAccessibility();
