#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

// Drawing on a bitmap or a window's surface, pixel for pixel. Every line is one pixel
// wide; nothing is antialiased, so every pixel holds one of the colours drawn. The
// rules that differ from QPainter's are listed in platform/README.md.
class Canvas {
 public:
  // Draws into image, which is turned into a 32-bit format if it has another; changed
  // is called after every operation (a widget repaints).
  explicit Canvas(QImage* image, std::function<void()> changed = {});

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

  // The pixels the last operation may have changed, within or beyond the image.
  const QRect& lastChange() const { return lastChange_; }

  int width() const { return image_->width(); }
  int height() const { return image_->height(); }

  // The picture as it stands, and a picture taken so put back whole (a drawing taken back
  // to an earlier state).
  const QImage& image() const { return *image_; }
  void putImage(const QImage& picture);

 private:
  void plot(int x, int y, QRgb colour);
  QRgb at(int x, int y) const;
  void segment(int x1, int y1, int x2, int y2);
  // Tells the owner of a change in the area; a null area is all of the image.
  void done(const QRect& area = {});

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
};
