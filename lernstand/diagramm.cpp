/*
 * Draws a stacked bar chart of right and wrong answers per period into any rectangle of any
 * painter, sizing everything from the font's line height on that painter's device. The scale is
 * first rounded up to a tidy step. Then the legend, the grid lines with their numbers, the bars
 * with thinned-out labels and finally the axes are painted in that order. Diagramm is a widget
 * that keeps a pointer to a picture and, on each repaint, hands its own area less a small margin
 * to the same drawing.
 */
#include "lernstand/diagramm.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/colours.h"

namespace {

// A step for the scale's lines: 1, 2 or 5 times a power of ten, at most five lines.
int schritt(int hoechstens) {
  // Tries 1, 2, 5, 10, 20, 50 and so on, and returns the first whose five steps reach the maximum;
  // for 37 that is 10, since five steps of 1, 2 or 5 fall short and five of 10 reach 50.
  for (int zehner = 1;; zehner *= 10)
    for (int s : {1, 2, 5})
      if (s * zehner * 5 >= hoechstens) return s * zehner;
}

}  // namespace

void diagrammZeichnen(QPainter& p, const QRectF& flaeche, const Lernstandsbild& bild,
                      const QFont& schrift) {
  p.save();
  p.setFont(schrift);
  // Measured on the painter's device, so a printer page and the screen each get sizes in their own
  // units.
  const QFontMetricsF m(schrift, p.device());
  const qreal zeile = m.height();
  const QColor richtigFarbe = colours::green;
  // A light red beside the dark green: the two stay apart on a black-and-white printout
  // and for eyes that do not tell red from green.
  const QColor falschFarbe(255, 150, 150);

  int hoechstens = 0;
  for (const Verlaufsabschnitt& a : bild.verlauf)
    hoechstens = std::max(hoechstens, a.richtig + a.falsch);
  // At least 1 goes in, so with no tasks the step is 1.
  const int s = schritt(std::max(hoechstens, 1));
  // The top of the scale is the maximum rounded up to a whole step and never below one step, so
  // the divisions by it below never divide by zero; 37 with step 10 gives 40.
  const int oben = std::max(s, int(std::ceil(double(hoechstens) / s)) * s);

  // The legend above, the periods' names below, the scale's numbers on the left.
  const qreal links = flaeche.left() + m.horizontalAdvance(QString::number(oben)) + zeile * 0.5;
  // The plot area leaves 1.6 lines above for the legend and 1.6 lines below for the period names.
  const QRectF feld(links, flaeche.top() + zeile * 1.6, flaeche.right() - links,
                    flaeche.height() - zeile * 3.2);

  qreal x = links;
  for (const auto& [farbe, text] : {std::pair{richtigFarbe, QStringLiteral("richtig")},
                                    std::pair{falschFarbe, QStringLiteral("falsch")}}) {
    const QRectF kaestchen(x, flaeche.top() + zeile * 0.2, zeile * 0.8, zeile * 0.8);
    p.fillRect(kaestchen, farbe);
    p.setPen(colours::black);
    p.drawRect(kaestchen);
    p.setPen(colours::black);
    p.drawText(QPointF(kaestchen.right() + zeile * 0.3, flaeche.top() + m.ascent()), text);
    x = kaestchen.right() + zeile * 0.3 + m.horizontalAdvance(text) + zeile;
  }

  QPen linie(QColor(200, 200, 200));
  // Width 0 makes a cosmetic pen, one device pixel wide on screen and on paper alike.
  linie.setWidthF(0);
  for (int wert = 0; wert <= oben; wert += s) {
    // Value 0 sits on the bottom edge and the top value on the top edge; with a top of 40, the
    // line for 10 stands a quarter of the way up.
    const qreal y = feld.bottom() - feld.height() * wert / oben;
    p.setPen(linie);
    p.drawLine(QPointF(feld.left(), y), QPointF(feld.right(), y));
    p.setPen(colours::black);
    const QString zahl = QString::number(wert);
    p.drawText(QPointF(links - zeile * 0.3 - m.horizontalAdvance(zahl), y + m.ascent() / 2 - 1),
               zahl);
  }

  const int anzahl = int(bild.verlauf.size());
  if (anzahl > 0) {
    const qreal breite = feld.width() / anzahl;
    // Names under every bar where they fit, else under every n-th.
    qreal breitesterName = 0;
    for (const Verlaufsabschnitt& a : bild.verlauf)
      breitesterName = std::max(breitesterName, m.horizontalAdvance(a.kurz));
    // Labels every n-th bar so that the widest name plus half a line fits in n slots; a widest
    // name of 40 with a line of 20 in slots 12 wide gives ceil(50 / 12) = 5, so every fifth bar.
    const int jeder = std::max(1, int(std::ceil((breitesterName + zeile * 0.5) / breite)));
    for (int i = 0; i < anzahl; ++i) {
      const Verlaufsabschnitt& a = bild.verlauf[size_t(i)];
      // Bars fill 70% of their slot; when that would be under 1 unit, the bar is 1 unit wide, or
      // the whole slot if the slot is narrower still.
      const qreal balken = std::max<qreal>(breite * 0.7, std::min<qreal>(breite, 1));
      const qreal bx = feld.left() + breite * i + (breite - balken) / 2;
      const qreal hRichtig = feld.height() * a.richtig / oben;
      const qreal hFalsch = feld.height() * a.falsch / oben;
      p.fillRect(QRectF(bx, feld.bottom() - hRichtig, balken, hRichtig), richtigFarbe);
      const QRectF falsch(bx, feld.bottom() - hRichtig - hFalsch, balken, hFalsch);
      p.fillRect(falsch, falschFarbe);
      // Outlined only when there are wrong answers, so a period without any gets no red line on
      // top of its green bar.
      if (hFalsch > 0) {
        p.setPen(QColor(200, 0, 0));
        p.drawRect(falsch);
      }
      if (i % jeder == 0) {
        p.setPen(colours::black);
        const qreal mitte = feld.left() + breite * (i + 0.5);
        p.drawText(QPointF(mitte - m.horizontalAdvance(a.kurz) / 2,
                           feld.bottom() + zeile * 0.2 + m.ascent()),
                   a.kurz);
      }
    }
  }
  p.setPen(colours::black);
  // The axes are drawn after the bars so the bars do not cover them.
  p.drawLine(QPointF(feld.left(), feld.bottom()), QPointF(feld.right(), feld.bottom()));
  p.drawLine(QPointF(feld.left(), feld.top()), QPointF(feld.left(), feld.bottom()));
  if (hoechstens == 0) {
    const QString leer = QStringLiteral("In diesem Zeitraum noch keine Aufgaben");
    p.drawText(feld, Qt::AlignCenter, leer);
  }
  // Gives the caller back its painter with the pen and font it had before.
  p.restore();
}

Diagramm::Diagramm(QWidget* parent, const QString& name, const QRect& bounds) : QWidget(parent) {
  setObjectName(name);
  setGeometry(bounds);
  // The paint event fills the whole widget itself, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Diagramm::setBild(const Lernstandsbild* bild) {
  // Keeps only the pointer; the picture must outlive its display or be replaced before it goes.
  bild_ = bild;
  update();
}

void Diagramm::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), colours::white);
  p.setRenderHint(QPainter::Antialiasing, false);
  if (bild_) diagrammZeichnen(p, QRectF(rect()).adjusted(6, 4, -8, -2), *bild_, font());
}
