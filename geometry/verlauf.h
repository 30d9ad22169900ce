#pragma once

#include <functional>
#include <vector>

#include "platform/canvas.h"

class Image;

// Everything drawn on the geometry window's drawing since it was last made white, in
// order, so that the pupil's steps can be taken back one by one: taking back a step
// draws the rest again from white, pen, brush and font colour included, and leaves
// exactly the drawing there would be had the step never happened.
//
// The window's own drawing (the task figure, a check's solution) is drawn again but
// never taken back by itself.
//
// Every few steps of the pupil's the drawing is kept as it stands, so that taking a step
// back draws only the steps since the last picture kept, however long the drawing has
// grown: the newest pictures are kept, as many as fit into a fixed amount of memory.
class Verlauf {
 public:
  using Zeichenschritt = std::function<void(Canvas&)>;

  explicit Verlauf(Image* zeichnung) : zeichnung_(zeichnung) {}

  // The drawing white, its brush solid white and its pen black: a new beginning that
  // cannot be taken back.
  void anfangen();
  // Draws a part of the window's own drawing of the kind given. One drawn again with
  // nothing else in between would only draw the same pixels once more: it is not kept
  // twice.
  void zeichne(int art, Zeichenschritt schritt);
  // Draws a step of the pupil's. Taking it back also calls zuruecksetzen, which puts
  // back what the step changed besides the drawing.
  void schuelerschritt(Zeichenschritt schritt, std::function<void()> zuruecksetzen);
  // Takes back the pupil's last step; false when there is none.
  bool zuruecknehmen();
  // Draws everything kept again from white: on a new bitmap, or another mode's drawing
  // back on the window's.
  void neuZeichnen();

  int schuelerschritte() const;
  int groesse() const { return int(eintraege_.size()); }
  // The memory the pictures kept take up, in bytes.
  qsizetype speicher() const;

  // A picture every this many steps of the pupil's, in at most this many bytes.
  static constexpr int bildabstand = 8;
  static constexpr qsizetype bildspeicher = qsizetype(48) << 20;

 private:
  struct Eintrag {
    Zeichenschritt zeichnen;
    int art = 0;  // 0 for a step of the pupil's
    std::function<void()> zuruecksetzen;
  };
  // The drawing after the first `eintraege` entries, pen, brush and font included.
  struct Bild {
    size_t eintraege;
    int schuelerschritte;
    Canvas::Snapshot stand;
  };
  void weiss(Canvas& c) const;
  // Keeps the drawing as it stands after the first `eintraege` entries where the pupil's
  // steps reach the next picture.
  void bildNehmen(Canvas& c, size_t eintraege, int schuelerschritte);

  Image* zeichnung_;
  std::vector<Eintrag> eintraege_;
  std::vector<Bild> bilder_;
};
