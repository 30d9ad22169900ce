#pragma once

#include <QString>

// A text as a German speaker reads it aloud, for screen readers: maths in words and the
// rest as it stands. Signs and operators become "plus", "minus", "mal", "geteilt durch",
// "gleich", the arrow of a function rule ("->", "-->") "zugeordnet"; a decimal, with a point or a
// comma, is read with "Komma" and its decimals one by one, without zeros at its end ("3 Komma 2
// 5", "3.00" as "3"); a fraction of whole numbers is read as "drei Viertel" and a mixed number as
// "zwei und drei Viertel"; a point of the coordinate system "(3 ¦ -2)" as "x 3, y minus 2";
// brackets around a single number, letter or sign are left out (they only keep a sign apart from
// an operator), other brackets are read as "Klammer auf" and "Klammer zu". Signs with no number
// or letter in the whole text are not read. Colons and semicolons become pauses (commas) and
// typographic quotation marks are left out, which a synthesiser would name; hyphens in words,
// other punctuation and words stay; blanks are tidied.
QString gesprochen(const QString& text);
