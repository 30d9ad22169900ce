#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

// Drawing on a bitmap or a window's surface, pixel for pixel. Every line is one pixel
// wide; nothing is antialiased, so every pixel holds one of the colours drawn. The
// rules that differ from QPainter's are listed in platform/README.md.
//
// The image is the drawing's truth: every rule, every pixel read and every flood fill
// works on it. For a screen that shows it larger (a device pixel ratio of 1.5, a window
// that shows its picture twice as large) the canvas also keeps what each operation drew
// and draws it again at that scale into a display image, sharp at the screen's own
// resolution.
class Canvas {
 public:
  // Draws into image, which is turned into a 32-bit format if it has another; changed
  // is called after every operation (a widget repaints).
  explicit Canvas(QImage* image, std::function<void()> changed = {});
  ~Canvas();
  Canvas(Canvas&&) noexcept;
  Canvas& operator=(Canvas&&) noexcept;

  void setPenColor(const QColor& colour) { penColor_ = colour; }
  QColor penColor() const { return penColor_; }
  // Setting a brush colour also makes the brush solid again.
  void setBrushColor(const QColor& colour) {
    brushColor_ = colour;
    brushClear_ = false;
  }
  QColor brushColor() const { return brushColor_; }
  void setBrushClear(bool clear) { brushClear_ = clear; }
  bool brushClear() const { return brushClear_; }
  void setFont(const QFont& font);
  const QFont& font() const { return font_; }
  void setFontColor(const QColor& colour) { fontColor_ = colour; }
  QColor fontColor() const { return fontColor_; }

  // The colour that fully transparent pixels of the image stand for: a window's surface
  // is transparent where nothing was drawn and shows the window's colour there.
  void setBackground(const QColor& colour) { background_ = colour.rgb(); }

  QPoint penPos() const { return penPos_; }
  void moveTo(int x, int y);
  void lineTo(int x, int y);
  void line(int x1, int y1, int x2, int y2);
  void polyline(const std::vector<QPoint>& points);
  void polygon(const std::vector<QPoint>& points);
  void ellipse(int x1, int y1, int x2, int y2);
  void arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  void rectangle(int x1, int y1, int x2, int y2);
  void fillRect(int x1, int y1, int x2, int y2);
  void textOut(int x, int y, const QString& text);
  int textWidth(const QString& text) const;
  int textHeight(const QString& text) const;
  void floodFill(int x, int y, const QColor& border);
  QColor pixel(int x, int y) const;
  void setPixel(int x, int y, const QColor& colour);
  // All of the image in the colour, transparent too; what was drawn before is gone.
  void fill(const QColor& colour);

  // The drawing for a screen that shows each of its pixels scale × scale device pixels
  // large: every operation drawn again at that scale, lines as many device pixels wide
  // as the scale rounds to, texts in a font of the scaled height. At scale 1 it is the
  // image itself. A new scale or a grown image draws it anew from what was kept.
  void setDisplayScale(qreal scale);
  qreal displayScale() const { return displayScale_; }
  const QImage& display();

  // The pixels the last operation may have changed, within or beyond the image.
  const QRect& lastChange() const { return lastChange_; }

  int width() const { return image_->width(); }
  int height() const { return image_->height(); }

  const QImage& image() const { return *image_; }

 private:
  struct Step;
  struct Record;

 public:
  // The drawing as it stands, with its pen, brush and font and what its display is drawn
  // from, taken so as to be put back whole (a drawing taken back to an earlier state): it
  // is as sharp on the display afterwards as it was.
  struct Snapshot {
    QImage image;
    QColor penColor, brushColor;
    bool brushClear = false;
    QFont font;
    QColor fontColor;
    QPoint penPos;
    std::shared_ptr<const Record> record;
  };
  Snapshot snapshot() const;
  void restore(const Snapshot& snapshot);

 private:
  void plot(int x, int y, QRgb colour);
  QRgb at(int x, int y) const;
  void segment(int x1, int y1, int x2, int y2);
  // Tells the owner of a change in the area; a null area is all of the image.
  void done(const QRect& area = {});
  // Keeps an operation for the display; after a whole fill, only that fill.
  void keep(Step step);
  void keepWholeFill(QRgb value);

  QImage* image_;
  std::function<void()> changed_;
  QColor penColor_{0, 0, 0};
  QColor brushColor_{255, 255, 255};
  bool brushClear_ = false;
  QFont font_;
  QColor fontColor_{0, 0, 0};
  QPoint penPos_{0, 0};
  QRgb background_ = 0xffffffffu;
  QRect lastChange_;
  qreal displayScale_ = 1;
  std::unique_ptr<Record> record_;
};
