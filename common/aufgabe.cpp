/*
 * Records each verdict on a window's task through one shared writer, installed by
 * setzeUrteilsschreiber and used by every Aufgabe, and decides from the task's state whether that
 * verdict counts.
 */
#include "common/aufgabe.h"

#include <utility>

namespace {

Urteilsschreiber& schreiber() {
  static Urteilsschreiber eingesetzt;
  return eingesetzt;
}

}  // namespace

void setzeUrteilsschreiber(Urteilsschreiber neu) {
  schreiber() = std::move(neu);
}

void Aufgabe::stellen(const QString& uebung, const QString& text) {
  uebung_ = uebung;
  text_ = text;
  seit_.start();
  gestellt_ = true;
  geprueft_ = false;
  gezaehlt_ = false;
  tipps_ = 0;
  loesungGesehen_ = false;
  beantwortet_ = false;
}

void Aufgabe::vergessen() {
  *this = Aufgabe();
}

bool Aufgabe::urteilen(const QString& antwort, bool richtig, const QString& loesung) {
  Urteilseintrag eintrag;
  eintrag.uebung = uebung_;
  eintrag.aufgabe = text_;
  eintrag.antwort = antwort;
  eintrag.loesung = loesung;
  eintrag.richtig = richtig;
  eintrag.erstes = !geprueft_;
  eintrag.sekunden = seit_.isValid() ? double(seit_.elapsed()) / 1000.0 : 0.0;
  eintrag.tipps = tipps_;
  eintrag.loesungGesehen = loesungGesehen_;
  if (schreiber()) schreiber()(eintrag);
  // Only the first verdict after stellen can count: gezaehlt_ then stays true until the next
  // stellen, and a seen solution blocks counting too.
  const bool zaehlt = gestellt_ && !gezaehlt_ && !loesungGesehen_;
  geprueft_ = true;
  gezaehlt_ = gezaehlt_ || zaehlt;
  return zaehlt;
}
