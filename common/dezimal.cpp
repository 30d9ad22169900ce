/*
 * Exact decimal numbers held as an integer of units and a count of places after the separator, so
 * {-325, 2} is -3.25; text with point or comma is read in, and sums and comparisons first bring
 * both numbers to the same places.
 */
#include "common/dezimal.h"

#include <cmath>
#include <cstdlib>

#include "common/festformat.h"

std::optional<Dezimal> Dezimal::aus(const QString& text) {
  const QString t = text.trimmed();
  qsizetype i = 0;
  bool negativ = false;
  if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
    negativ = t[i++] == QLatin1Char('-');
  Dezimal d;
  bool ziffern = false, trenner = false;
  for (; i < t.size(); ++i) {
    const QChar c = t[i];
    if (c.isDigit() && c.unicode() < 128) {
      // Refusing values above 10^14 before the next digit keeps units * 10 + digit inside int64_t,
      // so very long inputs fail instead of overflowing.
      if (d.einheiten > 100000000000000LL) return std::nullopt;
      d.einheiten = d.einheiten * 10 + (c.unicode() - u'0');
      ziffern = true;
      // Only digits after the separator raise the places: "3,25" gives 325 with 2 places.
      if (trenner) ++d.stellen;
    } else if ((c == QLatin1Char('.') || c == QLatin1Char(',')) && !trenner) {
      trenner = true;
    } else {
      return std::nullopt;
    }
  }
  if (!ziffern) return std::nullopt;
  if (negativ) d.einheiten = -d.einheiten;
  return d;
}

Dezimal Dezimal::ausWert(double zahl) {
  // Goes through the number's text with eight places, then strips trailing zeros; text that cannot
  // be read gives a default-built Dezimal.
  return gekuerzt(aus(festformat(zahl, 0, 8)).value_or(Dezimal{}));
}

double Dezimal::wert() const {
  return double(einheiten) / double(zehnHoch(stellen));
}

int64_t zehnHoch(int n) {
  int64_t z = 1;
  while (n-- > 0) z *= 10;
  return z;
}

Dezimal gekuerzt(Dezimal d) {
  // {1500, 3} becomes {15, 1}; at zero places it stops, so {100, 0} keeps its zeros.
  while (d.stellen > 0 && d.einheiten % 10 == 0) {
    d.einheiten /= 10;
    --d.stellen;
  }
  return d;
}

Dezimal aufStellen(Dezimal d, int stellen) {
  if (stellen <= d.stellen) return d;
  d.einheiten *= zehnHoch(stellen - d.stellen);
  d.stellen = stellen;
  return d;
}

Dezimal summe(Dezimal a, Dezimal b) {
  const int stellen = std::max(a.stellen, b.stellen);
  return gekuerzt({aufStellen(a, stellen).einheiten + aufStellen(b, stellen).einheiten, stellen});
}

Dezimal differenz(Dezimal a, Dezimal b) {
  return summe(a, gegenzahl(b));
}

Dezimal gegenzahl(Dezimal d) {
  return {-d.einheiten, d.stellen};
}

Dezimal betrag(Dezimal d) {
  return {std::abs(d.einheiten), d.stellen};
}

Dezimal produkt(Dezimal a, Dezimal b) {
  return {a.einheiten * b.einheiten, a.stellen + b.stellen};
}

int vergleiche(Dezimal a, Dezimal b) {
  const int stellen = std::max(a.stellen, b.stellen);
  const int64_t x = aufStellen(a, stellen).einheiten, y = aufStellen(b, stellen).einheiten;
  return (x > y) - (x < y);
}

bool gleich(Dezimal a, Dezimal b) {
  return vergleiche(a, b) == 0;
}

namespace {

QString mitTrenner(Dezimal d, QChar trenner) {
  QString ziffern = QString::number(std::abs(d.einheiten));
  if (d.stellen > 0) {
    // Padding to one more digit than places leaves a leading zero: {5, 2} becomes "005", then
    // "0.05".
    ziffern = ziffern.rightJustified(d.stellen + 1, QLatin1Char('0'));
    ziffern.insert(ziffern.size() - d.stellen, trenner);
  }
  return d.einheiten < 0 ? QLatin1Char('-') + ziffern : ziffern;
}

}  // namespace

QString komma(Dezimal d) {
  return mitTrenner(d, QLatin1Char(','));
}

QString punkt(Dezimal d) {
  return mitTrenner(d, QLatin1Char('.'));
}
