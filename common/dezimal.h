#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// A decimal held exactly as a whole number of units of its last place: 53.75 is 5375 with
// 2 places, and 16.0 as a window shows it is 160 with 1 place. The tasks' numbers have few
// places, so every step of a worked solution stays exact.
struct Dezimal {
  int64_t einheiten = 0;
  int stellen = 0;

  // From a number as a window shows or the pupil types it ("-3.50", "2,5", " 16.0"), its
  // places kept; none for a text that is no such number.
  static std::optional<Dezimal> aus(const QString& text);
  // From a task's number, which has at most a few places; trailing zeros dropped.
  static Dezimal ausWert(double zahl);

  double wert() const;
  bool negativ() const { return einheiten < 0; }
  bool null() const { return einheiten == 0; }
};

int64_t zehnHoch(int n);

// Trailing zeros dropped: 1.0860 is 1.086.
Dezimal gekuerzt(Dezimal d);
Dezimal aufStellen(Dezimal d, int stellen);
Dezimal summe(Dezimal a, Dezimal b);
Dezimal differenz(Dezimal a, Dezimal b);
Dezimal gegenzahl(Dezimal d);
Dezimal betrag(Dezimal d);
// The product with the places of both factors, trailing zeros kept: 16.0 · 0.5 = 8.00.
Dezimal produkt(Dezimal a, Dezimal b);
bool gleich(Dezimal a, Dezimal b);
int vergleiche(Dezimal a, Dezimal b);

// With the decimal comma, as explanations and the pupil write it: "-3,5".
QString komma(Dezimal d);
// With a point, as the windows show their numbers: "-3.5".
QString punkt(Dezimal d);
