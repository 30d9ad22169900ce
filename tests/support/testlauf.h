#pragma once

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QPoint>
#include <QString>
#include <ostream>
#include <vector>

// A fresh run of the program for every test: program-wide state zeroed, every window
// created anew, modal windows shown without blocking, message and error boxes recorded,
// the decimal separator of the system in force.
class Lauf : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// Readable failure messages for texts.
void PrintTo(const QString& text, std::ostream* out);

// Like a pupil: a left click in the middle of the button.
void klicke(QAbstractButton* button);
// Empties the field and types the text into it key by key.
void tippe(QLineEdit* edit, const QString& text);
// Chooses a menu item.
void waehle(QAction* action);
// Where the top-left corner of the whole window, frame included, stands when the
// window is centred on the screen.
QPoint mittigeEcke(const QWidget* fenster);
// Scripts the next draws of R(n).
void ziehe(const std::vector<int>& werte);
// Every pixel of the field's text shows: inside its frame it has as many dark pixels as
// the same text in a field wide enough for it. The field must not hold the focus, whose
// caret would count.
bool zeigtGanzenText(const QLineEdit* feld);
