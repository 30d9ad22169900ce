#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// What an exercise knows of its present task besides the verdict: the hints, one step at a
// time, the worked solution for the help, and a word on a typical mistake. Each exercise
// builds them from its task as a value its window hands over (drills/rechenweg.h,
// percent/prozentweg.h, ...), never from the window's controls.

// The worked solution of a task, as a part of its help page.
struct Loesungsweg {
  QString html;          // the steps
  QStringList eingaben;  // what the answer fields take, in their order; none where one clicks
};

// The hints of a task in their order: first the rule that applies, then the steps with the
// task's own numbers, the answer last. Plain text, as a line of the window shows it.
using Tipps = QStringList;

// A typical mistake that a wrong answer shows: the rule that saw it, and what the window
// says about it in one line.
struct Fehlerbild {
  QString regel;
  QString wort;
};

// One typical mistake: its name, and the line it says when an answer shows it, worded with
// the task's numbers. It looks at the answer alone, whether judged right or wrong; a rule
// that would say something about the right answer says nothing.
template <class Aufgabe, class Antwort>
struct Fehlerregel {
  QString regel;
  std::function<std::optional<QString>(const Aufgabe&, const Antwort&)> erkennt;
};

// The word of the one rule that recognises the answer; nothing when none does, or when
// several do: a word that may be wrong is worse than none.
template <class Aufgabe, class Antwort>
std::optional<Fehlerbild> erkenneFehler(const std::vector<Fehlerregel<Aufgabe, Antwort>>& regeln,
                                        const Aufgabe& aufgabe, const Antwort& antwort) {
  std::optional<Fehlerbild> gefunden;
  for (const auto& r : regeln) {
    const std::optional<QString> wort = r.erkennt(aufgabe, antwort);
    if (!wort) continue;
    if (gefunden) return std::nullopt;
    gefunden = Fehlerbild{r.regel, *wort};
  }
  return gefunden;
}

// Pieces of the worked solutions' HTML.
namespace weg {

// "Lösungsweg deiner Aufgabe" and the task.
QString kopf(const QString& aufgabe);
// The steps as a numbered list.
QString schritte(const QStringList& liste);
// What to type, in bold.
QString tippeEin(const QString& was);
// The note that both decimal separators are right, for an answer with a comma.
QString kommaOderPunkt(const QString& eingabe);
// There is no task: the pupil presses the new-task button first.
QString ohneAufgabe(const QString& knopf);
// A signed number in brackets as a task line shows it, with fixed blanks: "( -35 )".
QString geklammert(const QString& zahl);
// A factor in brackets when it is negative, as one writes it after an operator: "(-3)".
QString klammerWennNegativ(const QString& zahl);

// The minus the windows show and the pupil types; the dot of multiplication; a blank that
// keeps a task on one line.
inline const QString minus = QStringLiteral("-");
inline const QString mal = QStringLiteral("·");
inline const QString fest = QStringLiteral("\u00a0");

}  // namespace weg
