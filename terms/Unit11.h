#pragma once

#include <QLocale>
#include <QString>
#include <array>

#include "common/aufgabe.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "terms/termweg.h"

using tarray = std::array<QString, 4>;

// Multiplying out k0·a·(k1·b+s1)+(s2+k3·a)·k2·b: the intermediate calculation and the
// final result are judged as text.
class TForm11 : public Form {
  Q_OBJECT

 public:
  explicit TForm11(QWidget* parent = nullptr);

  // The first hint line, which a verdict on the intermediate calculation replaces.
  static const QString ersterHinweis;
  // The second hint line: how the keyboard at hand types the dot, where it has a way of
  // its own (AltGr + comma on a German layout, Alt 250 on Windows); empty otherwise. The
  // system is the kernel's type as QSysInfo names it.
  static QString tastaturhinweis(const QLocale& tastatur, const QString& system);

  Label* Label1;
  Label* Label2;
  Label* Label3;
  Label* Label4;  // first hint line, later the verdict on the intermediate calculation
  Label* Label5;  // second hint line, later the verdict on the final result
  Edit* Edit1;    // the term
  Panel* Panel1;
  Button* button3;
  Button* Button4;
  BitBtn* HelpBtn;
  BitBtn* CancelBtn;
  Button* Button1;
  Edit* Edit2;      // intermediate calculation
  Edit* Edit3;      // final result
  Button* Button5;  // "·" into the intermediate calculation
  Button* Button6;  // "·" into the final result

  void button3Click();
  void Button4Click();
  void Button1Click();
  void Button5Click();
  void Button6Click();
  QString zufallszahl();
  static QString klammerweg(const QString& text);
  static QString vorzeichen(const QString& text);
  // The pupil's answer with every other way of writing the dot turned into "·": "*", and
  // "x" between two factors (a digit, a bracket, a or b on either side; the terms have no
  // variable x).
  static QString malpunkte(const QString& text);

  tarray koeff;  // k0 to k3
  QString summand1;
  QString summand2;
  // The task shown, its verdicts and what of it counts.
  Aufgabe aufgabe;

  struct Loesung {
    QString term;  // the task as it stands in Edit1
    QString form1;
    QString form2;  // form 1 with the factors of the second product in another order
    std::array<QString, 4> produkte;  // k0·k1, k0·s1, s2·k2 and k3·k2 worked out
    QString endergebnis;
  };
  // The accepted and shown texts, built from the coefficient texts as they stand.
  Loesung loesung() const;
  // A task stands in Edit1: posed and not emptied since by an opening.
  bool aufgabeDa() const { return aufgabe.gestellt(); }
  // The task and what the check accepts, for its hints and worked solution.
  Termaufgabe aufgabenwert() const;
};

extern TForm11* Form11;
