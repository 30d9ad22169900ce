#include "platform/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <utility>

#include "platform/fonts.h"

namespace {

QPainter::RenderHints noSmoothing() {
  return {};
}

// The pixels of the box between two corners: the right and bottom edges lie outside it.
QRect pixelBox(int x1, int y1, int x2, int y2) {
  return QRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
}

// The pixels of the ellipse that fills a box: on each row, those whose centres lie within
// the ellipse through the box's outer edges. Its outline is every such pixel that ends a
// row's run or has no such pixel above or below it, so it is closed against a flood fill.
class EllipseRaster {
 public:
  explicit EllipseRaster(const QRect& box)
      : box_(box),
        cx_(box.left() + (box.width() - 1) / 2.0),
        cy_(box.top() + (box.height() - 1) / 2.0),
        a_(box.width() / 2.0),
        b_(box.height() / 2.0) {}

  // The run of row y, empty (first > second) outside the ellipse.
  std::pair<int, int> run(int y) const {
    if (y < box_.top() || y > box_.bottom()) return {1, 0};
    const double v = (y - cy_) / b_;
    const double half = a_ * std::sqrt(std::max(0.0, 1.0 - v * v));
    return {int(std::ceil(cx_ - half)), int(std::floor(cx_ + half))};
  }

  // Calls row(y, left, right, innerLeft, innerRight) for every row of the ellipse within
  // the image's height: its pixels run from left to right, and those from innerLeft to
  // innerRight are inside the outline (none when innerLeft > innerRight). A pixel is on
  // the outline when it ends its row's run or has none above or below it.
  template <typename Row>
  void forEachRow(const QSize& image, Row row) const {
    const int top = std::max(box_.top(), 0), bottom = std::min(box_.bottom(), image.height() - 1);
    for (int y = top; y <= bottom; ++y) {
      const auto [left, right] = run(y);
      if (left > right) continue;
      const auto [aboveLeft, aboveRight] = run(y - 1);
      const auto [belowLeft, belowRight] = run(y + 1);
      row(y, left, right, std::max({left + 1, aboveLeft, belowLeft}),
          std::min({right - 1, aboveRight, belowRight}));
    }
  }

  // Calls paint(x, y, onOutline) for every pixel of the ellipse within the image's size.
  template <typename Paint>
  void forEach(const QSize& image, Paint paint) const {
    forEachRow(image, [&](int y, int left, int right, int innerLeft, int innerRight) {
      for (int x = std::max(left, 0); x <= std::min(right, image.width() - 1); ++x)
        paint(x, y, x < innerLeft || x > innerRight);
    });
  }

  // Angle in degrees, counterclockwise from the right, of the point (x, y) seen from the
  // centre with the ellipse stretched to a circle.
  double angle(double x, double y) const {
    return std::atan2(-(y - cy_) / b_, (x - cx_) / a_) * 180.0 / std::numbers::pi;
  }

 private:
  QRect box_;
  double cx_, cy_, a_, b_;
};

// The pixels a line through the points can touch: the box of the points, both edges in.
template <typename Points>
QRect pointsBox(const Points& points) {
  int left = std::numeric_limits<int>::max(), top = left, right = std::numeric_limits<int>::min(),
      bottom = right;
  for (const QPoint& p : points) {
    left = std::min(left, p.x());
    right = std::max(right, p.x());
    top = std::min(top, p.y());
    bottom = std::max(bottom, p.y());
  }
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

Canvas::Canvas(QImage* image, std::function<void()> changed)
    : image_(image), changed_(std::move(changed)) {
  // Reading and flood fill work on whole 32-bit pixels.
  const QImage::Format format = image_->format();
  if (!image_->isNull() && format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
      format != QImage::Format_ARGB32_Premultiplied)
    *image_ = image_->convertToFormat(
        image_->hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  setFont(defaultFont());
}

void Canvas::setFont(const QFont& font) {
  font_ = font;
  font_.setStyleStrategy(QFont::NoAntialias);
}

void Canvas::done(const QRect& area) {
  lastChange_ = area.isNull() ? QRect(0, 0, width(), height()) : area;
  if (changed_) changed_();
}

void Canvas::putImage(const QImage& picture) {
  *image_ = picture;
  done();
}

void Canvas::plot(int x, int y, QRgb colour) {
  if (x >= 0 && y >= 0 && x < image_->width() && y < image_->height())
    image_->setPixel(x, y, colour);
}

QRgb Canvas::at(int x, int y) const {
  const QRgb value = reinterpret_cast<const QRgb*>(image_->constScanLine(y))[x];
  return qAlpha(value) == 0 ? background_ : (value | 0xff000000u);
}

// A line leaves out its end pixel, so joined lines do not set their corner twice.
void Canvas::segment(int x1, int y1, int x2, int y2) {
  // Opaque, so stored as it is in every 32-bit format, as setPixel would; written into
  // the rows directly, as lines are most of what is drawn while an instrument moves.
  const QRgb colour = penColor_.rgb();
  const int w = image_->width(), h = image_->height();
  uchar* const bits = w > 0 && h > 0 ? image_->bits() : nullptr;
  const qsizetype stride = image_->bytesPerLine();
  const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  int x = x1, y = y1;
  while (x != x2 || y != y2) {
    if (x >= 0 && y >= 0 && x < w && y < h) reinterpret_cast<QRgb*>(bits + y * stride)[x] = colour;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += sx;
    }
    if (twice <= dx) {
      error += dx;
      y += sy;
    }
  }
}

void Canvas::moveTo(int x, int y) {
  penPos_ = {x, y};
}

void Canvas::lineTo(int x, int y) {
  segment(penPos_.x(), penPos_.y(), x, y);
  const QRect area = pointsBox(std::initializer_list<QPoint>{penPos_, QPoint(x, y)});
  penPos_ = {x, y};
  done(area);
}

void Canvas::line(int x1, int y1, int x2, int y2) {
  moveTo(x1, y1);
  lineTo(x2, y2);
}

void Canvas::polyline(const std::vector<QPoint>& points) {
  for (size_t i = 1; i < points.size(); ++i)
    segment(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y());
  done(pointsBox(points));
}

void Canvas::polygon(const std::vector<QPoint>& points) {
  if (points.empty()) return;
  if (!brushClear_) {
    QPainter painter(image_);
    painter.setRenderHints(noSmoothing());
    painter.setPen(Qt::NoPen);
    painter.setBrush(brushColor_);
    painter.drawPolygon(points.data(), int(points.size()), Qt::OddEvenFill);
  }
  for (size_t i = 0; i < points.size(); ++i) {
    const QPoint& from = points[i];
    const QPoint& to = points[(i + 1) % points.size()];
    segment(from.x(), from.y(), to.x(), to.y());
  }
  done(pointsBox(points));
}

// The ellipse fits the box whose right and bottom edges lie outside it.
void Canvas::ellipse(int x1, int y1, int x2, int y2) {
  const QRect box = pixelBox(x1, y1, x2, y2);
  if (box.isEmpty()) return;
  const QRgb pen = penColor_.rgb(), brush = brushColor_.rgb();
  const int width = image_->width();
  // Row by row into the bitmap; with a clear brush the inside is not even visited.
  auto paint = [width](QRgb* line, int from, int to, QRgb colour) {
    from = std::max(from, 0);
    to = std::min(to, width - 1);
    if (from <= to) std::fill(line + from, line + to + 1, colour);
  };
  EllipseRaster(box).forEachRow(image_->size(),
                                [&](int y, int left, int right, int innerLeft, int innerRight) {
                                  QRgb* line = reinterpret_cast<QRgb*>(image_->scanLine(y));
                                  if (innerLeft > innerRight) return paint(line, left, right, pen);
                                  paint(line, left, innerLeft - 1, pen);
                                  if (!brushClear_) paint(line, innerLeft, innerRight, brush);
                                  paint(line, innerRight + 1, right, pen);
                                });
  done(box);
}

// The part of the ellipse in the same box counterclockwise from the ray towards (x3, y3)
// to the ray towards (x4, y4); equal rays give all of it.
void Canvas::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  const QRect box = pixelBox(x1, y1, x2, y2);
  if (box.isEmpty()) return;
  const EllipseRaster raster(box);
  const double start = raster.angle(x3, y3);
  double span = raster.angle(x4, y4) - start;
  while (span <= 0) span += 360.0;
  const QRgb pen = penColor_.rgb();
  raster.forEach(image_->size(), [&](int x, int y, bool outline) {
    if (outline && std::fmod(raster.angle(x, y) - start + 720.0, 360.0) <= span)
      image_->setPixel(x, y, pen);
  });
  done(box);
}

// Like the ellipse, the rectangle leaves out its right and bottom edges.
void Canvas::rectangle(int x1, int y1, int x2, int y2) {
  const QRect box = pixelBox(x1, y1, x2, y2);
  if (box.isEmpty()) return;
  if (!brushClear_) QPainter(image_).fillRect(box, brushColor_);
  const QRgb colour = penColor_.rgb();
  for (int x = box.left(); x <= box.right(); ++x) {
    plot(x, box.top(), colour);
    plot(x, box.bottom(), colour);
  }
  for (int y = box.top(); y <= box.bottom(); ++y) {
    plot(box.left(), y, colour);
    plot(box.right(), y, colour);
  }
  done(box);
}

// Fills the box with the brush colour, whatever the brush style.
void Canvas::fillRect(int x1, int y1, int x2, int y2) {
  const QRect box = pixelBox(x1, y1, x2, y2);
  if (!box.isEmpty()) QPainter(image_).fillRect(box, brushColor_);
  done(box);
}

// Text stands with its top-left corner at (x, y), on the brush colour unless the brush
// is clear.
void Canvas::textOut(int x, int y, const QString& text) {
  const QFontMetrics metrics(font_);
  QPainter painter(image_);
  painter.setRenderHints(noSmoothing());
  painter.setFont(font_);
  if (!brushClear_)
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), brushColor_);
  painter.setPen(fontColor_);
  painter.drawText(QPoint(x, y + metrics.ascent()), text);
  penPos_ = {x + metrics.horizontalAdvance(text), y};
  done();
}

int Canvas::textWidth(const QString& text) const {
  return QFontMetrics(font_).horizontalAdvance(text);
}

int Canvas::textHeight(const QString&) const {
  return QFontMetrics(font_).height();
}

// Fills with the brush colour everything connected to (x, y) (sideways and up and down)
// up to the border colour; a clear brush paints nothing.
void Canvas::floodFill(int x, int y, const QColor& border) {
  const int w = image_->width(), h = image_->height();
  if (brushClear_ || x < 0 || y < 0 || x >= w || y >= h) return;
  const QRgb stop = border.rgb();
  const QRgb fill = brushColor_.rgb();
  uchar* const bits = image_->bits();
  const qsizetype stride = image_->bytesPerLine();
  auto row = [&](int py) { return reinterpret_cast<QRgb*>(bits + py * stride); };
  // What a pixel reads as (the rule of at()), from rows at hand rather than a lookup each.
  auto seen = [background = background_](QRgb value) {
    return qAlpha(value) == 0 ? background : (value | 0xff000000u);
  };
  // Without a single border pixel every pixel is connected to the start: all of the
  // image is filled, as clearing a whole drawing does, without the search.
  bool borderFound = false;
  for (int py = 0; py < h && !borderFound; ++py) {
    const QRgb* line = row(py);
    int hits = 0;  // counted without a branch, so that the row is read in wide steps
    for (int px = 0; px < w; ++px) hits += seen(line[px]) == stop;
    borderFound = hits != 0;
  }
  if (!borderFound) {
    for (int py = 0; py < h; ++py) std::fill_n(row(py), w, fill);
    done();
    return;
  }

  std::vector<uint8_t> filled(size_t(w) * size_t(h), 0);
  auto open = [&](int px, int py) {
    return !filled[size_t(py) * size_t(w) + size_t(px)] && seen(row(py)[px]) != stop;
  };
  if (!open(x, y)) return;

  // Each seed fills its whole run on its row and leaves one seed per open run above and below.
  std::vector<QPoint> seeds{{x, y}};
  while (!seeds.empty()) {
    const QPoint seed = seeds.back();
    seeds.pop_back();
    const int sy = seed.y();
    if (!open(seed.x(), sy)) continue;
    int left = seed.x(), right = seed.x();
    while (left > 0 && open(left - 1, sy)) --left;
    while (right + 1 < w && open(right + 1, sy)) ++right;
    QRgb* line = row(sy);
    uint8_t* mark = filled.data() + size_t(sy) * size_t(w);
    for (int px = left; px <= right; ++px) {
      line[px] = fill;
      mark[px] = 1;
    }
    for (const int ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny >= h) continue;
      bool inRun = false;
      for (int px = left; px <= right; ++px) {
        const bool isOpen = open(px, ny);
        if (isOpen && !inRun) seeds.push_back({px, ny});
        inRun = isOpen;
      }
    }
  }
  done();
}

QColor Canvas::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return QColor();
  return QColor::fromRgb(at(x, y));
}

void Canvas::setPixel(int x, int y, const QColor& colour) {
  plot(x, y, colour.rgb());
  done(QRect(x, y, 1, 1));
}
