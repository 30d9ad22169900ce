#include "platform/icon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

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
  QIcon icon;
  for (int groesse : {16, 24, 32, 48, 64, 128, 256}) {
    const QImage bild = svgBild(datei, groesse);
    if (!bild.isNull()) icon.addPixmap(QPixmap::fromImage(bild));
  }
  return icon;
}
