#include "geometry/verlauf.h"

#include <algorithm>
#include <utility>

#include "platform/colours.h"
#include "platform/controls.h"

void Verlauf::anfangen() {
  eintraege_.clear();
  weiss(zeichnung_->canvas());
}

void Verlauf::zeichne(int art, Zeichenschritt schritt) {
  schritt(zeichnung_->canvas());
  if (!eintraege_.empty() && eintraege_.back().art == art) return;
  eintraege_.push_back({std::move(schritt), art, {}});
}

void Verlauf::schuelerschritt(Zeichenschritt schritt, std::function<void()> zuruecksetzen) {
  schritt(zeichnung_->canvas());
  eintraege_.push_back({std::move(schritt), 0, std::move(zuruecksetzen)});
}

bool Verlauf::zuruecknehmen() {
  const auto letzter = std::find_if(eintraege_.rbegin(), eintraege_.rend(),
                                    [](const Eintrag& e) { return e.art == 0; });
  if (letzter == eintraege_.rend()) return false;
  const std::function<void()> zuruecksetzen = std::move(letzter->zuruecksetzen);
  eintraege_.erase(std::next(letzter).base());
  // What the window drew after the step stays, but a figure drawn just before the step
  // and again after it is the same drawing twice.
  eintraege_.erase(
      std::unique(eintraege_.begin(), eintraege_.end(),
                  [](const Eintrag& a, const Eintrag& b) { return a.art != 0 && a.art == b.art; }),
      eintraege_.end());
  neuZeichnen();
  if (zuruecksetzen) zuruecksetzen();
  return true;
}

void Verlauf::neuZeichnen() {
  Canvas& c = zeichnung_->canvas();
  weiss(c);
  for (const Eintrag& e : eintraege_) e.zeichnen(c);
}

int Verlauf::schuelerschritte() const {
  return int(std::count_if(eintraege_.begin(), eintraege_.end(),
                           [](const Eintrag& e) { return e.art == 0; }));
}

// As the drawing is at its first use and after a new task: all white, the pen black, the
// brush solid white.
void Verlauf::weiss(Canvas& c) const {
  c.setPenColor(colours::black);
  c.setBrushColor(colours::white);
  c.setFontColor(colours::black);
  c.fillRect(0, 0, c.width(), c.height());
}
