/*
 * Drives one label that shows either hints or a word after a check. The flag wortSteht_ records
 * whether a check's word is on the line, so that a later check without a word clears that word but
 * leaves a hint. zeile_ stays null until einrichten, and every write checks it first.
 */
#include "common/tippzeile.h"

#include "platform/accessible.h"
#include "platform/controls.h"

void Tippzeile::einrichten(Label* zeile, int breite) {
  zeile_ = zeile;
  zeile_->setWrapWidth(breite);
  markVerdict(zeile_);
}

void Tippzeile::naechsterTipp(Aufgabe& aufgabe, const Tipps& tipps) {
  if (!aufgabe.gestellt()) {
    zeige(QStringLiteral("Es gibt noch keine Aufgabe."));
    return;
  }
  if (tipps.isEmpty()) {
    zeige(QStringLiteral("Zu dieser Aufgabe gibt es keinen Tipp."));
    return;
  }
  const qsizetype gesehen = aufgabe.tipps();
  // Past the last hint the last one is shown again: with 3 hints and 3 already seen, nummer is 2
  // and the count is not raised.
  const qsizetype nummer = gesehen < tipps.size() ? gesehen : tipps.size() - 1;
  if (gesehen < tipps.size()) aufgabe.tippGesehen();
  zeige(QStringLiteral("Tipp %1 von %2: ").arg(nummer + 1).arg(tipps.size()) + tipps[nummer]);
}

void Tippzeile::nachDemUrteil(const std::optional<QString>& wort) {
  if (wort) {
    zeige(*wort);
    wortSteht_ = true;
  } else if (wortSteht_) {
    leeren();
  }
}

void Tippzeile::leeren() {
  if (zeile_) zeile_->setCaption({});
  wortSteht_ = false;
}

bool Tippzeile::alleGesehen(const Aufgabe& aufgabe, const Tipps& tipps) {
  return !tipps.isEmpty() && aufgabe.tipps() >= tipps.size();
}

bool Tippzeile::loesungFrei(const Aufgabe& aufgabe, const Tipps& tipps) {
  return aufgabe.beantwortet() || aufgabe.loesungGesehen() || alleGesehen(aufgabe, tipps);
}

void Tippzeile::zeige(const QString& text) {
  // A hint replaces any word, so the line no longer holds one.
  wortSteht_ = false;
  if (zeile_) zeile_->setCaption(text);
}
