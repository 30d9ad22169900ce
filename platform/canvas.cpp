#include "platform/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/fonts.h"

namespace {

QPainter::RenderHints noSmoothing() { return {}; }

// Parametric angle in degrees (as QPainter takes it) of the point where the ray from the
// ellipse's centre towards (x, y) meets the ellipse.
double parametricAngle(double x, double y, double cx, double cy, double a, double b) {
  const double dx = (x - cx) / (a > 0 ? a : 1);
  const double dy = -(y - cy) / (b > 0 ? b : 1);
  return std::atan2(dy, dx) * 180.0 / M_PI;
}

}  // namespace

Canvas::Canvas(QImage* image, std::function<void()> changed)
    : image_(image), changed_(std::move(changed)) {
  setFont(defaultFont());
}

void Canvas::setFont(const QFont& font) {
  font_ = font;
  font_.setStyleStrategy(QFont::NoAntialias);
}

void Canvas::done() {
  if (changed_) changed_();
}

void Canvas::plot(int x, int y, QRgb colour) {
  if (x >= 0 && y >= 0 && x < image_->width() && y < image_->height())
    image_->setPixel(x, y, colour);
}

// A line leaves out its end pixel, so joined lines do not set their corner twice.
void Canvas::segment(int x1, int y1, int x2, int y2) {
  const QRgb colour = penColor_.rgb();
  const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  int x = x1, y = y1;
  while (x != x2 || y != y2) {
    plot(x, y, colour);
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

void Canvas::moveTo(int x, int y) { penPos_ = {x, y}; }

void Canvas::lineTo(int x, int y) {
  segment(penPos_.x(), penPos_.y(), x, y);
  penPos_ = {x, y};
  done();
}

void Canvas::line(int x1, int y1, int x2, int y2) {
  moveTo(x1, y1);
  lineTo(x2, y2);
}

void Canvas::polyline(const std::vector<QPoint>& points) {
  for (size_t i = 1; i < points.size(); ++i)
    segment(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y());
  done();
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
  done();
}

// The ellipse fits the rectangle whose right and bottom edges lie outside it.
void Canvas::ellipse(int x1, int y1, int x2, int y2) {
  const QRect box = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized().adjusted(0, 0, -2, -2);
  QPainter painter(image_);
  painter.setRenderHints(noSmoothing());
  painter.setPen(QPen(penColor_, 0));
  if (brushClear_)
    painter.setBrush(Qt::NoBrush);
  else
    painter.setBrush(brushColor_);
  painter.drawEllipse(box);
  done();
}

// Counterclockwise from the ray towards (x3, y3) to the ray towards (x4, y4).
void Canvas::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  const QRect box = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized().adjusted(0, 0, -2, -2);
  const double cx = box.left() + box.width() / 2.0;
  const double cy = box.top() + box.height() / 2.0;
  const double a = box.width() / 2.0, b = box.height() / 2.0;
  const double start = parametricAngle(x3, y3, cx, cy, a, b);
  double span = parametricAngle(x4, y4, cx, cy, a, b) - start;
  while (span <= 0) span += 360.0;
  QPainter painter(image_);
  painter.setRenderHints(noSmoothing());
  painter.setPen(QPen(penColor_, 0));
  painter.setBrush(Qt::NoBrush);
  QPainterPath path;
  path.arcMoveTo(QRectF(box), start);
  path.arcTo(QRectF(box), start, span);
  painter.drawPath(path);
  done();
}

// Like the ellipse, the rectangle leaves out its right and bottom edges.
void Canvas::rectangle(int x1, int y1, int x2, int y2) {
  const QRect box = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized().adjusted(0, 0, -1, -1);
  if (box.isEmpty()) return;
  if (!brushClear_) QPainter(image_).fillRect(box, brushColor_);
  segment(box.left(), box.top(), box.right(), box.top());
  segment(box.right(), box.top(), box.right(), box.bottom());
  segment(box.right(), box.bottom(), box.left(), box.bottom());
  segment(box.left(), box.bottom(), box.left(), box.top());
  done();
}

void Canvas::fillRect(int x1, int y1, int x2, int y2) {
  const QRect box = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized().adjusted(0, 0, -1, -1);
  QPainter painter(image_);
  painter.fillRect(box, brushColor_);
  done();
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

int Canvas::textHeight(const QString&) const { return QFontMetrics(font_).height(); }

// Fills with the brush colour everything connected to (x, y) up to the border colour.
void Canvas::floodFill(int x, int y, const QColor& border) {
  const int w = image_->width(), h = image_->height();
  if (x < 0 || y < 0 || x >= w || y >= h) return;
  const QRgb stop = border.rgb() | 0xff000000u;
  const QRgb fill = brushColor_.rgb();
  auto isBorder = [&](int px, int py) { return (image_->pixel(px, py) | 0xff000000u) == stop; };
  if (isBorder(x, y)) return;
  std::vector<bool> seen(size_t(w) * size_t(h), false);
  std::vector<QPoint> todo{{x, y}};
  while (!todo.empty()) {
    const QPoint p = todo.back();
    todo.pop_back();
    int left = p.x();
    while (left > 0 && !seen[size_t(p.y()) * w + left - 1] && !isBorder(left - 1, p.y())) --left;
    int right = p.x();
    while (right + 1 < w && !seen[size_t(p.y()) * w + right + 1] && !isBorder(right + 1, p.y()))
      ++right;
    for (int px = left; px <= right; ++px) {
      if (seen[size_t(p.y()) * w + px]) continue;
      seen[size_t(p.y()) * w + px] = true;
      image_->setPixel(px, p.y(), fill);
      for (int ny : {p.y() - 1, p.y() + 1}) {
        if (ny < 0 || ny >= h) continue;
        if (!seen[size_t(ny) * w + px] && !isBorder(px, ny)) todo.push_back({px, ny});
      }
    }
  }
  done();
}

QColor Canvas::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return QColor();
  return QColor::fromRgb(image_->pixel(x, y));
}

void Canvas::setPixel(int x, int y, const QColor& colour) {
  plot(x, y, colour.rgb());
  done();
}
