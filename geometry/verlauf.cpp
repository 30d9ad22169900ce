#include "geometry/verlauf.h"

#include <algorithm>
#include <utility>

#include "platform/colours.h"
#include "platform/controls.h"

void Verlauf::anfangen() {
  eintraege_.clear();
  bilder_.clear();
  weiss(zeichnung_->canvas());
}

void Verlauf::zeichne(int art, Zeichenschritt schritt) {
  schritt(zeichnung_->canvas());
  if (!eintraege_.empty() && eintraege_.back().art == art) return;
  eintraege_.push_back({std::move(schritt), art, {}});
}

void Verlauf::schuelerschritt(Zeichenschritt schritt, std::function<void()> zuruecksetzen) {
  Canvas& c = zeichnung_->canvas();
  schritt(c);
  eintraege_.push_back({std::move(schritt), 0, std::move(zuruecksetzen)});
  bildNehmen(c, eintraege_.size(), schuelerschritte());
}

bool Verlauf::zuruecknehmen() {
  const auto letzter = std::find_if(eintraege_.rbegin(), eintraege_.rend(),
                                    [](const Eintrag& e) { return e.art == 0; });
  if (letzter == eintraege_.rend()) return false;
  const std::function<void()> zuruecksetzen = std::move(letzter->zuruecksetzen);
  const size_t stelle = size_t(std::distance(eintraege_.begin(), std::next(letzter).base()));
  eintraege_.erase(std::next(letzter).base());
  // What the window drew after the step stays, but a figure drawn just before the step
  // and again after it is the same drawing twice.
  eintraege_.erase(
      std::unique(eintraege_.begin(), eintraege_.end(),
                  [](const Eintrag& a, const Eintrag& b) { return a.art != 0 && a.art == b.art; }),
      eintraege_.end());
  // The pictures kept after the step no longer show the drawing; the latest one before it
  // does, and only what came after it is drawn again.
  while (!bilder_.empty() && bilder_.back().eintraege > stelle) bilder_.pop_back();
  Canvas& c = zeichnung_->canvas();
  size_t von = 0;
  int schritte = 0;
  if (bilder_.empty()) {
    weiss(c);
  } else {
    const Bild& bild = bilder_.back();
    c.restore(bild.stand);
    von = bild.eintraege;
    schritte = bild.schuelerschritte;
  }
  for (size_t i = von; i < eintraege_.size(); ++i) {
    eintraege_[i].zeichnen(c);
    if (eintraege_[i].art == 0) bildNehmen(c, i + 1, ++schritte);
  }
  if (zuruecksetzen) zuruecksetzen();
  return true;
}

// The whole drawing again, as after a change of the picture's size: the pictures kept
// show the old one, so they are taken anew.
void Verlauf::neuZeichnen() {
  bilder_.clear();
  Canvas& c = zeichnung_->canvas();
  weiss(c);
  int schritte = 0;
  for (size_t i = 0; i < eintraege_.size(); ++i) {
    eintraege_[i].zeichnen(c);
    if (eintraege_[i].art == 0) bildNehmen(c, i + 1, ++schritte);
  }
}

void Verlauf::bildNehmen(Canvas& c, size_t eintraege, int schuelerschritte) {
  if (schuelerschritte % bildabstand != 0) return;
  if (!bilder_.empty() && bilder_.back().eintraege >= eintraege) return;
  bilder_.push_back({eintraege, schuelerschritte, c.snapshot()});
  const qsizetype jedes = std::max<qsizetype>(1, c.image().sizeInBytes());
  const size_t hoechstens = size_t(std::max<qsizetype>(2, bildspeicher / jedes));
  if (bilder_.size() > hoechstens) bilder_.erase(bilder_.begin());
}

qsizetype Verlauf::speicher() const {
  qsizetype summe = 0;
  for (const Bild& b : bilder_) summe += b.stand.image.sizeInBytes();
  return summe;
}

int Verlauf::schuelerschritte() const {
  return int(std::count_if(eintraege_.begin(), eintraege_.end(),
                           [](const Eintrag& e) { return e.art == 0; }));
}

// As the drawing is at its first use and after a new task: all white, the pen black at the
// top left corner, the brush solid white.
void Verlauf::weiss(Canvas& c) const {
  c.setPenColor(colours::black);
  c.setBrushColor(colours::white);
  c.setFontColor(colours::black);
  c.fillRect(0, 0, c.width(), c.height());
  c.moveTo(0, 0);
}
