/*
 * Builds the program's fonts from a family name and a pixel height, and registers fallback
 * families so that these names resolve to fonts that are installed.
 */
#include "platform/fonts.h"

QFont platformFont(const QString& family, int pixelHeight, bool bold) {
  QFont font(family);
  // Pixel size rather than point size, so the height does not follow the screen's dots per inch.
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  return font;
}

QFont defaultFont() {
  return platformFont(QStringLiteral("MS Sans Serif"), 11);
}

QFont drawingFont() {
  return platformFont(QStringLiteral("MS Sans Serif"), 12);
}

void installFontSubstitutes() {
  // Each family tries Liberation Sans first, then DejaVu Sans; Qt appends these to any substitutes
  // already listed.
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  QFont::insertSubstitutions(QStringLiteral("Arial"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  QFont::insertSubstitutions(QStringLiteral("System"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}
