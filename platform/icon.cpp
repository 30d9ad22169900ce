#include "platform/icon.h"

#include <QFileInfo>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <algorithm>
#include <map>

namespace {

// Draws the SVG at the sizes asked for, when they are asked for: a window shows its icon
// at a few sizes only, and each drawing at a size not needed would cost start-up time and
// memory.
class SvgIconEngine : public QIconEngine {
 public:
  explicit SvgIconEngine(const QString& datei) : datei_(datei) {}

  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int groesse = std::min(size.width(), size.height());
    auto [stelle, neu] = bilder_.try_emplace(groesse);
    if (neu) stelle->second = QPixmap::fromImage(svgBild(datei_, groesse));
    return stelle->second;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }

  QIconEngine* clone() const override { return new SvgIconEngine(*this); }
  QString key() const override { return QStringLiteral("numerobil-svg"); }
  bool isNull() override { return !QFileInfo::exists(datei_); }

 private:
  QString datei_;
  std::map<int, QPixmap> bilder_;
};

}  // namespace

QImage svgBild(const QString& datei, int groesse) {
  QSvgRenderer renderer(datei);
  if (!renderer.isValid() || groesse <= 0) return {};
  QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
  bild.fill(Qt::transparent);
  QPainter painter(&bild);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter);
  return bild;
}

QIcon svgIcon(const QString& datei) {
  return QIcon(new SvgIconEngine(datei));
}
