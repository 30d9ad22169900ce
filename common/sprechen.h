#pragma once

#include <QString>

// A text as a German speaker reads it aloud, for screen readers: maths in words and the
// rest as it stands. Signs and operators become "plus", "minus", "mal", "geteilt durch",
// "gleich", the arrow of a function rule ("->", "-->") "zugeordnet"; a decimal, with a point or a
// comma, is read with "Komma" and its decimals one by one ("3 Komma 2 5"); a fraction of whole
// numbers is read as "drei Viertel" and a mixed number as "zwei und drei Viertel"; brackets around
// a single number or letter are left out (they only keep a sign apart from an operator), other
// brackets are read as "Klammer auf" and "Klammer zu". Hyphens in words, punctuation and words
// stay; blanks are tidied.
QString gesprochen(const QString& text);
