#include "platform/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>
#include <QtMath>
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

// A text as it was written, for the display.
struct TextPart {
  QFont font;
  QRgb colour;
  QString text;
  int advance, height, ascent;
};

// The pixels a flood fill filled, within the box, row by row; a pixel of the border
// colour is never filled over, also on the display.
struct FloodPart {
  QRect box;
  std::vector<uint8_t> filled;
  QRgb border;
  QRgb background;
};

// Whether every pixel of the image holds the same value.
bool uniform(const QImage& image, QRgb* value) {
  if (image.isNull() || image.depth() != 32) return false;
  const QRgb first = reinterpret_cast<const QRgb*>(image.constScanLine(0))[0];
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    if (std::any_of(line, line + image.width(), [first](QRgb v) { return v != first; }))
      return false;
  }
  *value = first;
  return true;
}

}  // namespace

// One operation as the canvas drew it, kept to draw it again on the display.
struct Canvas::Step {
  enum class Kind : uint8_t {
    Line,
    Polyline,
    Polygon,
    Ellipse,
    Arc,
    Rectangle,
    FillRect,
    Text,
    FloodFill,
    Pixel
  };
  Step(Kind kind, bool brushClear = false, QRgb pen = 0, QRgb brush = 0, const QRect& box = {},
       QPoint a = {}, QPoint b = {})
      : kind(kind), brushClear(brushClear), pen(pen), brush(brush), box(box), a(a), b(b) {}

  Kind kind;
  bool brushClear;
  QRgb pen;
  QRgb brush;
  QRect box;
  QPoint a, b;  // a line's ends, an arc's rays, a pixel, a text's corner
  std::vector<QPoint> points;
  std::shared_ptr<const TextPart> text;
  std::shared_ptr<const FloodPart> flood;
};

// Everything drawn since the image was last filled whole, and the display drawn from it.
struct Canvas::Record {
  std::vector<Step> steps;
  // What the image held before the first step: one value, or a picture at baseScale.
  bool baseUniform = true;
  QRgb baseValue = 0;
  QImage base;
  qreal baseScale = 1;

  QImage display;
  qreal shownScale = 0;  // 0: no display yet
  QSize shownFor;        // the image's size it was drawn for
  size_t shown = 0;      // steps already on it
  bool refill = false;   // the base to be put back before the steps

  // So many steps without a whole fill (a compass dragged for minutes): what they drew
  // becomes the base.
  static constexpr size_t maxSteps = 20000;
};

Canvas::Canvas(QImage* image, std::function<void()> changed)
    : image_(image), changed_(std::move(changed)), record_(std::make_unique<Record>()) {
  // Reading and flood fill work on whole 32-bit pixels.
  const QImage::Format format = image_->format();
  if (!image_->isNull() && format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
      format != QImage::Format_ARGB32_Premultiplied)
    *image_ = image_->convertToFormat(
        image_->hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  setFont(drawingFont());
  // What the image holds already is where the display starts.
  if (!uniform(*image_, &record_->baseValue)) {
    record_->baseUniform = false;
    record_->base = *image_;
  }
}

Canvas::~Canvas() = default;
Canvas::Canvas(Canvas&&) noexcept = default;
Canvas& Canvas::operator=(Canvas&&) noexcept = default;

void Canvas::setFont(const QFont& font) {
  font_ = font;
  font_.setStyleStrategy(QFont::NoAntialias);
}

void Canvas::done(const QRect& area) {
  lastChange_ = area.isNull() ? QRect(0, 0, width(), height()) : area;
  if (changed_) changed_();
}

// The kept record leaves out the display, which is drawn anew when next shown.
Canvas::Snapshot Canvas::snapshot() const {
  auto kept = std::make_shared<Record>();
  kept->steps = record_->steps;
  kept->baseUniform = record_->baseUniform;
  kept->baseValue = record_->baseValue;
  kept->base = record_->base;
  kept->baseScale = record_->baseScale;
  return {*image_, penColor_,  brushColor_, brushClear_,
          font_,   fontColor_, penPos_,     std::move(kept)};
}

void Canvas::restore(const Snapshot& snapshot) {
  *image_ = snapshot.image;
  penColor_ = snapshot.penColor;
  brushColor_ = snapshot.brushColor;
  brushClear_ = snapshot.brushClear;
  font_ = snapshot.font;
  fontColor_ = snapshot.fontColor;
  penPos_ = snapshot.penPos;
  auto record = std::make_unique<Record>();
  if (snapshot.record) {
    record->steps = snapshot.record->steps;
    record->baseUniform = snapshot.record->baseUniform;
    record->baseValue = snapshot.record->baseValue;
    record->base = snapshot.record->base;
    record->baseScale = snapshot.record->baseScale;
  } else if (!uniform(*image_, &record->baseValue)) {
    record->baseUniform = false;
    record->base = *image_;
  }
  record_ = std::move(record);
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
  Step step{Step::Kind::Line};
  step.pen = penColor_.rgb();
  step.a = penPos_;
  step.b = {x, y};
  keep(std::move(step));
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
  Step step{Step::Kind::Polyline};
  step.pen = penColor_.rgb();
  step.points = points;
  keep(std::move(step));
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
  Step step{Step::Kind::Polygon, brushClear_, penColor_.rgb(), brushColor_.rgb()};
  step.points = points;
  keep(std::move(step));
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
  keep({Step::Kind::Ellipse, brushClear_, pen, brush, box});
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
  keep({Step::Kind::Arc, true, pen, 0, box, {x3, y3}, {x4, y4}});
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
  keep({Step::Kind::Rectangle, brushClear_, colour, brushColor_.rgb(), box});
  done(box);
}

// Fills the box with the brush colour, whatever the brush style.
void Canvas::fillRect(int x1, int y1, int x2, int y2) {
  const QRect box = pixelBox(x1, y1, x2, y2);
  if (!box.isEmpty()) QPainter(image_).fillRect(box, brushColor_);
  if (box.contains(image_->rect()))
    keepWholeFill(brushColor_.rgb());
  else if (!box.isEmpty())
    keep({Step::Kind::FillRect, false, 0, brushColor_.rgb(), box});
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
  Step step{Step::Kind::Text, brushClear_, 0, brushColor_.rgb()};
  step.a = {x, y};
  step.text = std::make_shared<const TextPart>(TextPart{font_, fontColor_.rgb(), text,
                                                        metrics.horizontalAdvance(text),
                                                        metrics.height(), metrics.ascent()});
  keep(std::move(step));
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
    keepWholeFill(fill);
    done();
    return;
  }

  std::vector<uint8_t> filled(size_t(w) * size_t(h), 0);
  auto open = [&](int px, int py) {
    return !filled[size_t(py) * size_t(w) + size_t(px)] && seen(row(py)[px]) != stop;
  };
  if (!open(x, y)) return;

  // Each seed fills its whole run on its row and leaves one seed per open run above and below.
  QRect reached(x, y, 1, 1);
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
    reached |= QRect(left, sy, right - left + 1, 1);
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
  auto part = std::make_shared<FloodPart>(FloodPart{reached, {}, stop, background_});
  part->filled.reserve(size_t(reached.width()) * size_t(reached.height()));
  for (int py = reached.top(); py <= reached.bottom(); ++py) {
    const uint8_t* mark = filled.data() + size_t(py) * size_t(w) + size_t(reached.left());
    part->filled.insert(part->filled.end(), mark, mark + reached.width());
  }
  Step step{Step::Kind::FloodFill, false, 0, fill};
  step.flood = std::move(part);
  keep(std::move(step));
  done();
}

QColor Canvas::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return QColor();
  return QColor::fromRgb(at(x, y));
}

void Canvas::setPixel(int x, int y, const QColor& colour) {
  plot(x, y, colour.rgb());
  if (x >= 0 && y >= 0 && x < width() && y < height()) {
    Step step{Step::Kind::Pixel, false, colour.rgb()};
    step.a = {x, y};
    keep(std::move(step));
  }
  done(QRect(x, y, 1, 1));
}

void Canvas::fill(const QColor& colour) {
  image_->fill(colour);
  if (!image_->isNull()) keepWholeFill(reinterpret_cast<const QRgb*>(image_->constScanLine(0))[0]);
  done();
}

// ---------------------------------------------------------------- the display

namespace {

// Draws the kept operations at a scale: every logical pixel is scale × scale device
// pixels, a line is as many device pixels wide as the scale rounds to, so that every line
// has the same width, and nothing is antialiased, so that an operation drawn twice (a
// compass wiped out in white) sets the same pixels.
class DisplayPainter {
 public:
  DisplayPainter(QImage* display, qreal scale)
      : display_(display), s_(scale), width_(std::max(1, qRound(scale))) {}

  // The middle of the logical pixel p, on the display.
  QPointF centre(QPoint p) const { return QPointF((p.x() + 0.5) * s_, (p.y() + 0.5) * s_); }
  QRectF box(const QRect& r) const {
    return QRectF(r.x() * s_, r.y() * s_, r.width() * s_, r.height() * s_);
  }

  // From the pixel a up to, not including, the pixel b: a band as wide as the line,
  // moved back half its width, so that it covers the pixels the line sets.
  void segment(QPoint a, QPoint b, QRgb colour) {
    if (a == b) return;
    const QPointF from = centre(a), to = centre(b);
    QPointF d = to - from;
    d /= std::hypot(d.x(), d.y());
    const QPointF n(-d.y(), d.x());
    const qreal half = width_ / 2.0;
    const QPointF start = from - d * half, end = to - d * half;
    const QPointF band[4] = {start + n * half, end + n * half, end - n * half, start - n * half};
    QPainter& p = painter();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(colour));
    p.drawPolygon(band, 4);
  }

  void pixel(QPoint at, QRgb colour) {
    const QPointF c = centre(at);
    painter().fillRect(
        QRect(qRound(c.x() - width_ / 2.0), qRound(c.y() - width_ / 2.0), width_, width_),
        QColor::fromRgb(colour));
  }

  void fillRect(const QRect& r, QRgb colour) {
    painter().fillRect(box(r), QColor::fromRgb(colour));
  }

  // The outline runs along the inside of the box, one line wide.
  void ellipse(const QRect& r, QRgb pen, const QColor& brush) {
    const QRectF outer = box(r);
    if (outer.width() <= 2 * width_ || outer.height() <= 2 * width_) {
      QPainter& p = painter();
      p.setPen(Qt::NoPen);
      p.setBrush(QColor::fromRgb(pen));
      p.drawEllipse(outer);
      return;
    }
    QPainter& p = painter();
    p.setPen(QPen(QColor::fromRgb(pen), width_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(brush.isValid() ? QBrush(brush) : QBrush(Qt::NoBrush));
    const qreal half = width_ / 2.0;
    p.drawEllipse(outer.adjusted(half, half, -half, -half));
  }

  void arc(const QRect& r, double start, double span, QRgb pen) {
    const QRectF outer = box(r);
    const qreal half = width_ / 2.0;
    QPainter& p = painter();
    p.setPen(QPen(QColor::fromRgb(pen), width_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawArc(outer.adjusted(half, half, -half, -half), qRound(start * 16), qRound(span * 16));
  }

  // Scaled by its pixel height, so that the font draws its letters at the display's own
  // resolution; its baseline where the image has it.
  void text(QPoint at, const TextPart& t, bool clear, QRgb brush) {
    QPainter& p = painter();
    if (!clear) fillRect(QRect(at.x(), at.y(), t.advance, t.height), brush);
    QFont font = t.font;
    if (font.pixelSize() > 0)
      font.setPixelSize(std::max(1, qRound(font.pixelSize() * s_)));
    else
      font.setPointSizeF(font.pointSizeF() * s_);
    p.setFont(font);
    p.setPen(QColor::fromRgb(t.colour));
    p.drawText(QPointF(qRound(at.x() * s_), qRound((at.y() + t.ascent) * s_)), t.text);
  }

  void polygonFill(const std::vector<QPoint>& points, QRgb brush) {
    QPolygonF shape;
    for (const QPoint& point : points) shape << QPointF(point) * s_;
    QPainter& p = painter();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(brush));
    p.drawPolygon(shape, Qt::OddEvenFill);
  }

  // Every display pixel whose middle lies in a filled pixel takes the fill, unless it
  // shows the border colour.
  void flood(const FloodPart& f, QRgb fill) {
    end();
    const QRect area = box(f.box).toAlignedRect() & display_->rect();
    for (int dy = area.top(); dy <= area.bottom(); ++dy) {
      const int ly = int(std::floor((dy + 0.5) / s_)) - f.box.top();
      if (ly < 0 || ly >= f.box.height()) continue;
      auto* line = reinterpret_cast<QRgb*>(display_->scanLine(dy));
      const uint8_t* marks = f.filled.data() + size_t(ly) * size_t(f.box.width());
      for (int dx = area.left(); dx <= area.right(); ++dx) {
        const int lx = int(std::floor((dx + 0.5) / s_)) - f.box.left();
        if (lx < 0 || lx >= f.box.width() || !marks[lx]) continue;
        const QRgb seen = qAlpha(line[dx]) == 0 ? f.background : (line[dx] | 0xff000000u);
        if (seen != f.border) line[dx] = fill;
      }
    }
  }

  void end() {
    if (painter_) painter_->end();
    painter_.reset();
  }

 private:
  QPainter& painter() {
    if (!painter_) {
      painter_ = std::make_unique<QPainter>(display_);
      painter_->setRenderHint(QPainter::Antialiasing, false);
      painter_->setRenderHint(QPainter::TextAntialiasing, false);
    }
    return *painter_;
  }

  QImage* display_;
  qreal s_;
  int width_;
  std::unique_ptr<QPainter> painter_;
};

}  // namespace

void Canvas::keep(Step step) {
  Record& r = *record_;
  if (r.steps.size() >= Record::maxSteps) {
    // What the steps drew becomes the base: the display where there is one, otherwise
    // the image, which a later display shows enlarged.
    if (displayScale_ != 1) {
      display();
      r.base = r.display.copy();
      r.baseScale = displayScale_;
    } else {
      r.base = image_->copy();
      r.baseScale = 1;
    }
    r.baseUniform = false;
    r.steps.clear();
    r.shown = 0;
  }
  r.steps.push_back(std::move(step));
}

void Canvas::keepWholeFill(QRgb value) {
  Record& r = *record_;
  r.steps.clear();
  r.baseUniform = true;
  r.baseValue = value;
  r.base = QImage();
  r.shown = 0;
  r.refill = true;
}

void Canvas::setDisplayScale(qreal scale) {
  displayScale_ = scale > 0 ? scale : 1;
}

const QImage& Canvas::display() {
  Record& r = *record_;
  if (displayScale_ == 1 || image_->isNull()) return *image_;
  const qreal s = displayScale_;
  if (r.shownScale != s || r.shownFor != image_->size()) {
    r.display = QImage(qCeil(image_->width() * s), qCeil(image_->height() * s), image_->format());
    r.shownScale = s;
    r.shownFor = image_->size();
    r.refill = true;
    r.shown = 0;
  }
  if (r.refill) {
    r.refill = false;
    if (r.baseUniform) {
      r.display.fill(r.baseValue);
    } else {
      r.display.fill(0);
      if (!r.base.isNull()) {
        QPainter p(&r.display);
        const qreal factor = s / r.baseScale;
        p.drawImage(QRectF(0, 0, r.base.width() * factor, r.base.height() * factor), r.base);
      }
    }
  }
  DisplayPainter d(&r.display, s);
  for (size_t i = r.shown; i < r.steps.size(); ++i) {
    const Step& step = r.steps[i];
    switch (step.kind) {
      case Step::Kind::Line:
        d.segment(step.a, step.b, step.pen);
        break;
      case Step::Kind::Polyline:
        for (size_t k = 1; k < step.points.size(); ++k)
          d.segment(step.points[k - 1], step.points[k], step.pen);
        break;
      case Step::Kind::Polygon:
        if (!step.brushClear) d.polygonFill(step.points, step.brush);
        for (size_t k = 0; k < step.points.size(); ++k)
          d.segment(step.points[k], step.points[(k + 1) % step.points.size()], step.pen);
        break;
      case Step::Kind::Ellipse:
        d.ellipse(step.box, step.pen, step.brushClear ? QColor() : QColor::fromRgb(step.brush));
        break;
      case Step::Kind::Arc: {
        const EllipseRaster raster(step.box);
        const double start = raster.angle(step.a.x(), step.a.y());
        double span = raster.angle(step.b.x(), step.b.y()) - start;
        while (span <= 0) span += 360.0;
        d.arc(step.box, start, span, step.pen);
        break;
      }
      case Step::Kind::Rectangle: {
        const QRect& b = step.box;
        if (!step.brushClear) d.fillRect(b, step.brush);
        if (b.width() == 1 || b.height() == 1) {
          d.fillRect(b, step.pen);
          break;
        }
        const QPoint corners[4] = {b.topLeft(), b.topRight(), b.bottomRight(), b.bottomLeft()};
        for (int k = 0; k < 4; ++k) d.segment(corners[k], corners[(k + 1) % 4], step.pen);
        break;
      }
      case Step::Kind::FillRect:
        d.fillRect(step.box, step.brush);
        break;
      case Step::Kind::Text:
        d.text(step.a, *step.text, step.brushClear, step.brush);
        break;
      case Step::Kind::FloodFill:
        d.flood(*step.flood, step.brush);
        break;
      case Step::Kind::Pixel:
        d.pixel(step.a, step.pen);
        break;
    }
  }
  d.end();
  r.shown = r.steps.size();
  return r.display;
}
