/*
 * Draws the help pages' pictures on request, each into a fresh white image through the program's
 * canvas. hilfebild reads the path of a "bild:" URL. It answers the two worked-solution names by
 * asking the number line and coordinate windows for their present task, and looks every other name
 * up in a fixed table of drawing functions. For that one call it sets the file-wide massstab,
 * which a Bild reads when its picture is handed out: at 1 the drawn pixels come back as they are,
 * otherwise the canvas is rendered again at that scale. Drawers always place things in picture
 * pixels, whatever the screen.
 */
#include "hilfe/bilder.h"

#include <QPoint>
#include <QPointF>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "functions/Unit4.h"
#include "geometry/Unit10.h"
#include "numberline/Unit9.h"
#include "platform/canvas.h"
#include "platform/colours.h"
#include "platform/fonts.h"

namespace {

// The device pixels per picture pixel of the screen the picture is drawn for.
qreal massstab = 1;

// Opaque 32-bit pixels filled white, so every picture has a white ground before anything is drawn,
// the same white that text() writes on.
QImage weiss(int breite, int hoehe) {
  QImage bild(breite, hoehe, QImage::Format_RGB32);
  bild.fill(colours::white);
  return bild;
}

// A white picture and its canvas, drawn in the program's fonts. Handed out (b.bild), it
// is drawn at the screen's resolution.
struct Bild {
  // Declared before c, so the image already exists when c is built on its address; at scale 1
  // these are the very pixels handed out.
  QImage flaeche;
  Canvas c;
  // Converts implicitly wherever a drawer returns b.bild, so every drawer ends the same way; b
  // points back at the owning Bild, set by bild{this}.
  struct Fertig {
    Bild* b;
    operator QImage() const {
      // Above scale 1 the canvas renders its display at massstab, and the device pixel ratio set
      // on the result tells Qt to lay it out at its pixel size divided by massstab, so it takes
      // the picture's place at the screen's resolution.
      if (massstab == 1) return b->flaeche;
      b->c.setDisplayScale(massstab);
      QImage scharf = b->c.display();
      scharf.setDevicePixelRatio(massstab);
      return scharf;
    }
  } bild{this};
  // The brush starts white, so filled shapes and the ground of written text are white until a
  // drawer changes it; the coordinate pictures pass systemschrift() instead of drawingFont().
  Bild(int breite, int hoehe, const QFont& schrift = drawingFont())
      : flaeche(weiss(breite, hoehe)), c(&flaeche) {
    c.setFont(schrift);
    c.setBrushColor(colours::white);
  }
  // c holds the address of flaeche and bild that of the whole object, so a copy would draw into or
  // hand out the original; copying and assigning are therefore removed.
  Bild(const Bild&) = delete;
  Bild& operator=(const Bild&) = delete;
};

// Two pixels wide, so that a way drawn over the grid stands out.
void dickeLinie(Canvas& c, QPoint von, QPoint bis) {
  // The second stroke lies one pixel beside the first: to the right of a vertical line, below any
  // other. From (50, 320) to (140, 320) it runs along row 321.
  c.line(von.x(), von.y(), bis.x(), bis.y());
  const QPoint daneben = von.x() == bis.x() ? QPoint(1, 0) : QPoint(0, 1);
  c.line(von.x() + daneben.x(), von.y() + daneben.y(), bis.x() + daneben.x(),
         bis.y() + daneben.y());
}

// On white, as the windows write their texts, so that no line runs through them.
void text(Canvas& c, int x, int y, const QString& inhalt, const QColor& farbe = colours::black) {
  // The font colour goes back to black afterwards, so later text() and kreuz() calls write black
  // unless they set a colour themselves.
  c.setFontColor(farbe);
  c.setBrushColor(colours::white);
  c.textOut(x, y, inhalt);
  c.setFontColor(colours::black);
}

// The "x" the coordinate window writes where it was pressed, on the point.
void kreuz(Canvas& c, QPoint p) {
  // Written with whatever font colour and brush the canvas has at the time; koordinatenLoesung
  // clears the brush first so the letter does not blank the grid behind it.
  c.textOut(p.x() - 4, p.y() - 9, QStringLiteral("x"));
}

// ---- Coordinate system ----

QFont systemschrift() {
  // The font of the coordinate pictures, passed to Bild in place of drawingFont().
  return platformFont(QStringLiteral("System"), 13);
}

// The blue way shows where the system lies: it starts at the origin pixel (50, 320), and 3 to the
// right is 90 pixels, to column 140, 4 up is 120 pixels, to row 200, so 30 pixels make a unit.
QImage koordinatensystemPunkt() {
  Bild b(400, 350, systemschrift());
  koordinatensystemZeichnen(b.c, 30, 0, 10, 0, 10);
  b.c.setPenColor(colours::blue);
  dickeLinie(b.c, {50, 320}, {140, 320});
  dickeLinie(b.c, {140, 320}, {140, 200});
  text(b.c, 60, 335, QStringLiteral("3 nach rechts"), colours::blue);
  text(b.c, 146, 255, QStringLiteral("4 nach oben"), colours::blue);
  kreuz(b.c, {140, 200});
  text(b.c, 150, 180, QStringLiteral("P(3 ¦ 4)"));
  return b.bild;
}

// With both axes from -5 to 5 the origin lies at (200, 170): 3 to the left is 90 pixels, to column
// 110, and 2 up is 60 pixels, to row 110.
QImage vierQuadrantenPunkt() {
  Bild b(400, 350, systemschrift());
  koordinatensystemZeichnen(b.c, 30, -5, 5, -5, 5);
  b.c.setPenColor(colours::blue);
  dickeLinie(b.c, {200, 170}, {110, 170});
  dickeLinie(b.c, {110, 170}, {110, 110});
  text(b.c, 118, 192, QStringLiteral("3 nach links"), colours::blue);
  text(b.c, 28, 132, QStringLiteral("2 nach oben"), colours::blue);
  kreuz(b.c, {110, 110});
  text(b.c, 86, 84, QStringLiteral("P(-3 ¦ 2)"));
  return b.bild;
}

// A point and the pixels around it, much enlarged: the 3 × 3 square that counts as it.
QImage punktLupe() {
  // Seven by seven cells of 26 pixels inside a 10-pixel margin, with 240 more pixels on the right
  // for the captions. Cell (3, 3) is the black middle; the eight cells whose row and column both
  // lie within 1 of it are green, the rest white.
  constexpr int zelle = 26;
  constexpr int zellen = 7;
  Bild b(zellen * zelle + 240, zellen * zelle + 21);
  for (int zeile = 0; zeile < zellen; ++zeile)
    for (int spalte = 0; spalte < zellen; ++spalte) {
      const int x = 10 + spalte * zelle, y = 10 + zeile * zelle;
      const bool mitte = zeile == 3 && spalte == 3;
      const bool nah = std::abs(zeile - 3) <= 1 && std::abs(spalte - 3) <= 1;
      b.c.setBrushColor(mitte ? colours::black : nah ? QColor(144, 238, 144) : colours::white);
      b.c.setPenColor(colours::gray);
      // Each rectangle reaches one pixel past where the next cell starts, so neighbouring gray
      // borders overlap.
      b.c.rectangle(x, y, x + zelle + 1, y + zelle + 1);
    }
  b.c.setBrushColor(colours::white);
  // The captions start 14 pixels right of the grid: 10 + 7 · 26 + 14 = 206.
  const int rechts = 10 + zellen * zelle + 14;
  text(b.c, rechts, 70, QStringLiteral("schwarz: der Bildpunkt"));
  text(b.c, rechts, 88, QStringLiteral("genau auf dem Punkt"));
  text(b.c, rechts, 112, QStringLiteral("grün: ein Klick hier"), colours::green);
  text(b.c, rechts, 130, QStringLiteral("zählt auch als der Punkt"), colours::green);
  return b.bild;
}

// The line y = 2x from the origin out to i = 5, which is (5 | 10) at pixel (200, 20); the marks (1
// | 2) at (80, 260) and (3 | 6) at (140, 140) lie on it at 30 pixels per unit.
QImage graphProportional() {
  Bild b(400, 350, systemschrift());
  koordinatensystemZeichnen(b.c, 30, 0, 10, 0, 10);
  std::vector<QPoint> linie;
  for (int i = 0; i <= 5; ++i) linie.emplace_back(30 * i + 50, 320 - 60 * i);
  b.c.setPenColor(colours::black);
  b.c.polyline(linie);
  kreuz(b.c, {80, 260});
  kreuz(b.c, {140, 140});
  text(b.c, 88, 262, QStringLiteral("(1 ¦ 2)"));
  text(b.c, 148, 142, QStringLiteral("(3 ¦ 6)"));
  text(b.c, 210, 30, QStringLiteral("x -> 2 · x"));
  return b.bild;
}

// y = 4 / x for x from 0.4 to 10 in tenths; starting at 0.4 puts the first point at y = 10, row
// 20, the top of the system. The marks (1 | 4), (2 | 2) and (4 | 1) lie on the curve at the same
// 30 pixels per unit.
QImage graphAntiproportional() {
  Bild b(400, 350, systemschrift());
  koordinatensystemZeichnen(b.c, 30, 0, 10, 0, 10);
  std::vector<QPoint> kurve;
  for (int i = 4; i <= 100; ++i) {
    const double x = i / 10.0;
    kurve.emplace_back(int(std::lround(30 * x + 50)), int(std::lround(320 - 30 * 4 / x)));
  }
  b.c.setPenColor(colours::black);
  b.c.polyline(kurve);
  for (const QPoint& p : {QPoint(80, 200), QPoint(110, 260), QPoint(170, 290)}) kreuz(b.c, p);
  text(b.c, 88, 190, QStringLiteral("(1 ¦ 4)"));
  text(b.c, 118, 248, QStringLiteral("(2 ¦ 2)"));
  text(b.c, 178, 278, QStringLiteral("(4 ¦ 1)"));
  text(b.c, 210, 60, QStringLiteral("x -> 4 / x"));
  return b.bild;
}

// The worked solution of the coordinate window's present task: its system, the graph of
// a graph task, the blue way from the origin to the (first) point and the points in red.
QString zehntelAchse(int zehntel) {
  // The sign is dropped because the direction word after it carries it: -25 tenths gives "2.5" and
  // then "nach links".
  return QString::number(std::abs(zehntel) / 10.0);
}

// A non-finite factor draws nothing. A line runs from the origin pixel to x = 10 or to where |y|
// reaches 11 units, whichever comes first: m = 2 stops at x = 5.5, m = 0.5 at x = 10. The
// hyperbola samples x from 0.04 to 10 in steps of 0.02; points above 11 or below -1 break it into
// separate polylines, and a piece of fewer than two points is dropped.
void graphZeichnen(Canvas& c, bool hyperbel, double m) {
  if (!std::isfinite(m)) return;
  c.setPenColor(colours::black);
  // Only as far as the picture reaches, whatever the factor.
  constexpr double grenze = 11;
  if (!hyperbel) {
    const double bis = std::fabs(m) * 10 > grenze ? grenze / std::fabs(m) : 10;
    c.line(50, 320, int(std::lround(50 + 30 * bis)), int(std::lround(320 - 30 * m * bis)));
    return;
  }
  std::vector<QPoint> kurve;
  for (int i = 2; i <= 500; ++i) {
    const double x = i / 50.0, y = m / x;
    if (y > grenze || y < -1) {
      if (kurve.size() > 1) c.polyline(kurve);
      kurve.clear();
      continue;
    }
    kurve.emplace_back(int(std::lround(50 + 30 * x)), int(std::lround(320 - 30 * y)));
  }
  if (kurve.size() > 1) c.polyline(kurve);
}

// Without a coordinate window the blank white picture comes back. Otherwise the system covers
// versatz o to o + 10 on both axes, and the origin pixel is (50 - 30o, 320 + 30o): o = -5 gives
// (200, 170), as in vierQuadrantenPunkt. The blue way runs along the x axis to the corner below or
// above the first point, then straight to it.
QImage koordinatenLoesung() {
  Bild b(400, 360, systemschrift());
  if (!Funktion) return b.bild;
  const Koordinatenloesung l = koordinatenloesung(Funktion->aufgabenwert());
  const int o = l.versatz;
  koordinatensystemZeichnen(b.c, 30, o, o + 10, o, o + 10);
  if (!l.punktaufgabe) graphZeichnen(b.c, l.hyperbel, l.faktor);
  // A graph task with no point found shows the system and graph alone, with no way and no marks.
  if (l.klicks.empty()) return b.bild;

  const QPoint ursprung(50 - 30 * o, 320 + 30 * o);
  const QPoint ziel = l.klicks.front();
  const QPoint ecke(ziel.x(), ursprung.y());
  const QPoint zehntel = l.zehntel.front();
  b.c.setPenColor(colours::blue);
  // The corner equals the origin when x is 0, and then there is no horizontal leg to draw or
  // label.
  if (ecke != ursprung) {
    dickeLinie(b.c, ursprung, ecke);
    const QString weit =
        zehntelAchse(zehntel.x()) +
        (zehntel.x() > 0 ? QStringLiteral(" nach rechts") : QStringLiteral(" nach links"));
    // Centred under the leg, then held between column 2 and a right edge at 398.
    const int mitte = (ursprung.x() + ecke.x()) / 2 - b.c.textWidth(weit) / 2;
    // On the side the way does not go on to, clear of the numbers of the axis.
    text(b.c, std::clamp(mitte, 2, 398 - b.c.textWidth(weit)),
         ziel.y() <= ursprung.y() ? ursprung.y() + 20 : ursprung.y() - 22, weit, colours::blue);
  }
  // The target equals the corner when y is 0, so the vertical leg and its label are left out.
  if (ziel != ecke) {
    b.c.setPenColor(colours::blue);
    dickeLinie(b.c, ecke, ziel);
    const QString hoch =
        zehntelAchse(zehntel.y()) +
        (zehntel.y() > 0 ? QStringLiteral(" nach oben") : QStringLiteral(" nach unten"));
    const int breite = b.c.textWidth(hoch);
    // The label goes 8 pixels right of the leg unless it would pass column 396, otherwise 8 pixels
    // to its left.
    const int x = ziel.x() + 8 + breite < 396 ? ziel.x() + 8 : ziel.x() - 8 - breite;
    text(b.c, x, (ecke.y() + ziel.y()) / 2 - 6, hoch, colours::blue);
  }
  for (size_t i = 0; i < l.klicks.size(); ++i) {
    const QPoint p = l.klicks[i];
    b.c.setFontColor(colours::red);
    // The red x is written with a clear brush over grid and graph; brush and font colour go back
    // to white and black before the label.
    b.c.setBrushClear(true);
    kreuz(b.c, p);
    b.c.setBrushColor(colours::white);
    b.c.setFontColor(colours::black);
    const QPoint z = l.zehntel[i];
    // Built from tenths divided by 10: (25, -3) becomes "(2.5 ¦ -0.3)", with "P" in front for a
    // point task.
    const QString name = (l.punktaufgabe ? QStringLiteral("P(") : QStringLiteral("(")) +
                         QString::number(z.x() / 10.0) + QStringLiteral(" ¦ ") +
                         QString::number(z.y() / 10.0) + QStringLiteral(")");
    const int breite = b.c.textWidth(name);
    // Right of the mark where it fits before column 396, else left of it; 24 pixels higher, but
    // never above the picture's top row.
    text(b.c, p.x() + 10 + breite < 396 ? p.x() + 10 : p.x() - 10 - breite, std::max(p.y() - 24, 0),
         name);
  }
  return b.bild;
}

// ---- Number line ----

constexpr int strahlbreite = 660;
// With strahlbreite, the size every number line picture is drawn at before strahlStueck cuts it.
constexpr int strahlhoehe = 100;

// The column TForm9 gives for a number, rounded to the nearest pixel.
int spalteVon(double zahl) {
  return int(std::lround(TForm9::spalte(zahl)));
}

// The stretch of the window's number line from the whole number `von` to `bis`, so that
// the picture fits the help window beside an exercise: the whole line from -10 to 10 is
// wider than it. Half a unit of line stays on either side; cut short on the right, the
// stretch keeps the line's arrowhead.
// The arrowhead is drawn on the whole line where the stretch ends, and the stretch cut
// from the picture as it is handed out, at the screen's resolution.
QImage strahlStueck(Bild& b, int von, int bis) {
  // With 30 pixels per unit, as zahlBei below counts them, 15 pixels on the left and 16 on the
  // right are the half unit kept on either side; if the columns of -5 and 5 lie 300 pixels apart,
  // that stretch is 331 pixels wide.
  const int links = von <= -10 ? 0 : spalteVon(von) - 15;
  const int rechts = bis >= 10 ? strahlbreite : spalteVon(bis) + 16;
  // A line cut short gets a ">" at the cut, written in the default font with a clear brush so it
  // does not blank the line; the drawing font is put back afterwards.
  if (bis < 10) {
    const QFont schrift = b.c.font();
    b.c.setFont(defaultFont());
    b.c.setBrushClear(true);
    b.c.textOut(rechts - 13, 53, QStringLiteral(">"));
    b.c.setFont(schrift);
  }
  // Handed out first, so the cut is taken from the picture at the screen's resolution; m is that
  // picture's ratio, 1 at scale 1, and the rectangle is scaled by it and widened to whole pixels.
  const QImage strahl = b.bild;
  const qreal m = strahl.devicePixelRatio();
  QImage stueck =
      strahl.copy(QRectF(links * m, 0, (rechts - links) * m, strahlhoehe * m).toAlignedRect());
  stueck.setDevicePixelRatio(m);
  return stueck;
}

// The number 2.5 marked with the green arrow and written above it as "2.50", on the stretch from
// -5 to 5.
QImage zahlenstrahlZahl() {
  Bild b(strahlbreite, strahlhoehe);
  TForm9::strahlZeichnen(b.c);
  b.c.setPenColor(colours::green);
  TForm9::pfeilZeichnen(b.c, spalteVon(2.5));
  text(b.c, spalteVon(2.5) - 12, 28, QStringLiteral("2.50"), colours::green);
  return strahlStueck(b, -5, 5);
}

// The hop from -3 to 2, labelled "+ 5" above its middle at -0.5.
QImage zahlenstrahlPlus() {
  Bild b(strahlbreite, strahlhoehe);
  TForm9::strahlZeichnen(b.c);
  b.c.setPenColor(colours::blue);
  TForm9::bogenZeichnen(b.c, spalteVon(-3), spalteVon(2));
  text(b.c, spalteVon(-0.5) - 10, 0, QStringLiteral("+ 5"), colours::blue);
  return strahlStueck(b, -5, 5);
}

// The blue hop of 4 − 6 landing at -2, and the red hop back from -2 to 4 that checks it, on the
// stretch from -5 to 8.
QImage zahlenstrahlMinus() {
  Bild b(strahlbreite, strahlhoehe);
  TForm9::strahlZeichnen(b.c);
  b.c.setPenColor(colours::blue);
  TForm9::bogenZeichnen(b.c, spalteVon(4), spalteVon(-2));
  b.c.setPenColor(colours::red);
  TForm9::bogenZeichnen(b.c, spalteVon(-2), spalteVon(4));
  text(b.c, spalteVon(-4), 0, QStringLiteral("blau: 4 − 6 = −2"), colours::blue);
  text(b.c, spalteVon(4) + 10, 20, QStringLiteral("rot: −2 + 6 = 4"), colours::red);
  return strahlStueck(b, -5, 8);
}

// The worked solution of the number line's present task, on the half of the line that
// holds the number, or on the stretch of the hop and 0: a hop is never longer than 10.
QImage zahlenstrahlLoesung() {
  // The line is drawn before the window is checked, so without a number line window the whole
  // empty line comes back. A placing task shows the red arrow on the half from -10 to 1 or from -1
  // to 10. A hop is shown from one below its lower end to one above its upper end, always
  // including 0: a hop from 3 to -2.5 gives -4 to 4.
  Bild b(strahlbreite, strahlhoehe);
  TForm9::strahlZeichnen(b.c);
  if (!Form9) return b.bild;
  const Zahlenstrahlloesung l = zahlenstrahlloesung(Form9->aufgabenwert());
  auto zahlBei = [](int spalte) { return (spalte - TForm9::spalte(0)) / 30.0; };
  if (l.platzieren) {
    b.c.setPenColor(colours::red);
    TForm9::pfeilZeichnen(b.c, l.ziel);
    return zahlBei(l.ziel) < 0 ? strahlStueck(b, -10, 1) : strahlStueck(b, -1, 10);
  }
  b.c.setPenColor(colours::blue);
  TForm9::bogenZeichnen(b.c, l.von, l.bis);
  const double klein = std::min(zahlBei(l.von), zahlBei(l.bis));
  const double gross = std::max(zahlBei(l.von), zahlBei(l.bis));
  return strahlStueck(b, std::min(0, int(std::floor(klein)) - 1),
                      std::max(0, int(std::ceil(gross)) + 1));
}

// ---- Geometry ----

// The set square at angle 0, half its size, its centre (the 0 of the scale) at m: the long
// side with the centimetre marks, the two short sides meeting at the right angle below,
// the centre line.
void geodreieck(Canvas& c, QPoint m, const QColor& farbe) {
  // The long side is 280 pixels with marks every 15 pixels from -7 to 7, each 6 pixels long; the
  // short sides meet 140 pixels below m, where the centre line ends.
  c.setPenColor(farbe);
  const int halb = 140;
  c.line(m.x() - halb, m.y(), m.x() + halb, m.y());
  c.line(m.x() - halb, m.y(), m.x(), m.y() + halb);
  c.line(m.x(), m.y() + halb, m.x() + halb, m.y());
  for (int n = -7; n <= 7; ++n) c.line(m.x() + 15 * n, m.y(), m.x() + 15 * n, m.y() + 6);
  c.line(m.x(), m.y(), m.x(), m.y() + halb);
  // The parallel lines below the long side, every 7.5 pixels.
  for (int i = 2; i <= 10; ++i) {
    const int y = m.y() + 15 * i / 2;
    c.line(m.x() - 40, y, m.x() + 40, y);
  }
  // The 0 under the middle of the scale, written in the set square's colour.
  text(c, m.x() - 10, m.y() + 7, QStringLiteral("0"), farbe);
}

// The black segment lies over the gray set square, and the red bisector runs through M along the
// centre line from row 10 to row 292.
QImage mittelsenkrechteGeodreieck() {
  Bild b(440, 300);
  // A and B at -4 and 4 of the scale, 15 pixels to the centimetre.
  const QPoint a(160, 120), bb(280, 120), m(220, 120);
  geodreieck(b.c, m, colours::gray);
  b.c.setPenColor(colours::black);
  b.c.line(a.x(), a.y(), bb.x() + 1, bb.y());
  b.c.setPenColor(colours::red);
  b.c.line(m.x(), 10, m.x(), 292);
  text(b.c, a.x() - 14, a.y() - 18, QStringLiteral("A"));
  text(b.c, bb.x() + 6, bb.y() - 18, QStringLiteral("B"));
  text(b.c, m.x() + 6, m.y() - 18, QStringLiteral("M"));
  return b.bild;
}

// The lime circle at the right end of the long side, m.x + 140, is the turning handle the caption
// names.
QImage geodreieckBild() {
  Bild b(420, 230);
  const QPoint m(200, 40);
  geodreieck(b.c, m, colours::black);
  b.c.setPenColor(colours::lime);
  b.c.setBrushColor(colours::white);
  b.c.ellipse(m.x() + 140 - 8, m.y() - 8, m.x() + 140 + 9, m.y() + 9);
  text(b.c, m.x() + 100, m.y() - 30, QStringLiteral("Drehgriff"), colours::green);
  text(b.c, m.x() + 8, m.y() + 100, QStringLiteral("Mittellinie"));
  text(b.c, m.x() - 180, m.y() - 30, QStringLiteral("lange Seite mit der Zentimeterskala"));
  return b.bild;
}

// t is the foot of the perpendicular from p as a fraction of the way from a to bb, (v · d) / |d|²;
// the image is twice the foot minus p, rounded by toPoint. For the axis through (200, 0) and (200,
// 10), p = (150, 5) gives t = 0.5, foot (200, 5) and image (250, 5).
QPoint gespiegelt(QPoint p, QPointF a, QPointF bb) {
  const QPointF d = bb - a;
  const QPointF v = QPointF(p) - a;
  const double t = (v.x() * d.x() + v.y() * d.y()) / (d.x() * d.x() + d.y() * d.y());
  const QPointF fuss = a + t * d;
  return (2 * fuss - QPointF(p)).toPoint();
}

// The modulo closes the triangle with the side from the third corner back to the first.
void dreieck(Canvas& c, const std::array<QPoint, 3>& e) {
  for (size_t i = 0; i < 3; ++i) c.line(e[i].x(), e[i].y(), e[(i + 1) % 3].x(), e[(i + 1) % 3].y());
}

// Writes A, B, C with strich appended, "'" for the images, each moved by its own offset away from
// its corner.
void ecken(Canvas& c, const std::array<QPoint, 3>& e, const QString& strich, const QColor& farbe,
           const std::array<QPoint, 3>& versatz) {
  const QString namen[] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
  for (size_t i = 0; i < 3; ++i)
    text(c, e[i].x() + versatz[i].x(), e[i].y() + versatz[i].y(), namen[i] + strich, farbe);
}

// The axis runs slanted from (200, 10) to (240, 310); the gray lines join each corner with its
// image and cross the axis at right angles.
QImage spiegelung() {
  Bild b(420, 320);
  const QPointF a(200, 10), e(240, 310);
  const std::array<QPoint, 3> figur = {QPoint(50, 90), QPoint(140, 60), QPoint(110, 200)};
  std::array<QPoint, 3> bild;
  for (size_t i = 0; i < 3; ++i) bild[i] = gespiegelt(figur[i], a, e);
  b.c.setPenColor(colours::gray);
  for (size_t i = 0; i < 3; ++i) b.c.line(figur[i].x(), figur[i].y(), bild[i].x(), bild[i].y());
  b.c.setPenColor(colours::black);
  b.c.line(int(a.x()), int(a.y()), int(e.x()), int(e.y()));
  dreieck(b.c, figur);
  b.c.setPenColor(colours::red);
  dreieck(b.c, bild);
  ecken(b.c, figur, QString(), colours::black, {QPoint(-14, -16), QPoint(-4, -20), QPoint(-16, 0)});
  ecken(b.c, bild, QStringLiteral("'"), colours::red,
        {QPoint(6, -8), QPoint(6, -16), QPoint(6, 0)});
  text(b.c, int(e.x()) - 60, int(e.y()) - 20, QStringLiteral("Achse"));
  return b.bild;
}

// The gray lines from Z to A and to A', joined by an arc of radius 30, show the 90° turn of the
// first corner; the red triangle is the figure turned by TForm10::gedreht.
QImage drehung() {
  Bild b(420, 320);
  const QPoint z(200, 200);
  const std::array<QPoint, 3> figur = {QPoint(260, 180), QPoint(340, 200), QPoint(300, 110)};
  std::array<QPoint, 3> bild;
  for (size_t i = 0; i < 3; ++i) bild[i] = TForm10::gedreht(figur[i], z, 90);
  b.c.setPenColor(colours::gray);
  b.c.line(z.x(), z.y(), figur[0].x(), figur[0].y());
  b.c.line(z.x(), z.y(), bild[0].x(), bild[0].y());
  b.c.setBrushClear(true);
  b.c.arc(z.x() - 30, z.y() - 30, z.x() + 31, z.y() + 31, figur[0].x(), figur[0].y(), bild[0].x(),
          bild[0].y());
  b.c.setBrushColor(colours::white);
  b.c.setPenColor(colours::black);
  dreieck(b.c, figur);
  kreuz(b.c, z);
  text(b.c, z.x() - 16, z.y() + 4, QStringLiteral("Z"));
  b.c.setPenColor(colours::red);
  dreieck(b.c, bild);
  ecken(b.c, figur, QString(), colours::black, {QPoint(4, 2), QPoint(6, -4), QPoint(6, -16)});
  ecken(b.c, bild, QStringLiteral("'"), colours::red,
        {QPoint(4, -18), QPoint(-8, 4), QPoint(-22, -8)});
  text(b.c, z.x() + 26, z.y() - 52, QStringLiteral("90°"), colours::gray);
  return b.bild;
}

// S is the vertex, one arm runs right and the other 40° up, with the minus because screen rows
// grow downward. P and Q lie 130 pixels from S on the arms. With |PQ| = 2 · 130 · sin 20° ≈ 88.9,
// h = √(110² − 88.9² / 4) ≈ 100.6, so T is r2 = 110 from both.
QImage winkelhalbierendeZirkel() {
  Bild b(420, 300);
  const QPointF s(50, 260);
  const QPointF arm1(380, 260);
  const double winkel = 40 * std::numbers::pi / 180;
  const QPointF richtung2(std::cos(winkel), -std::sin(winkel));
  const QPointF arm2 = s + 330 * richtung2;
  const double r = 130;
  const QPointF p = s + QPointF(r, 0);
  const QPointF q = s + r * richtung2;
  // T lies on the bisector, as far from P as from Q.
  const QPointF halbe(std::cos(winkel / 2), -std::sin(winkel / 2));
  const double abstandPQ = std::hypot(q.x() - p.x(), q.y() - p.y());
  const double r2 = 110;
  const double h = std::sqrt(r2 * r2 - abstandPQ * abstandPQ / 4);
  const QPointF mitte = (p + q) / 2;
  const QPointF t = mitte + h * halbe;
  b.c.setBrushClear(true);
  b.c.setPenColor(colours::gray);
  // A piece of the circle about m from the direction von to the direction bis, in radians
  // counter-clockwise on the screen.
  auto kreisbogen = [&](QPointF m, double radius, double von, double bis) {
    // The points 100 pixels out give only the directions in which the arc starts and ends.
    const QPointF start = m + 100 * QPointF(std::cos(von), -std::sin(von));
    const QPointF ende = m + 100 * QPointF(std::cos(bis), -std::sin(bis));
    b.c.arc(int(m.x() - radius), int(m.y() - radius), int(m.x() + radius) + 1,
            int(m.y() + radius) + 1, int(start.x()), int(start.y()), int(ende.x()), int(ende.y()));
  };
  // The direction from von to nach, counter-clockwise on the screen, hence the y difference taken
  // upside down.
  auto richtungZu = [](QPointF von, QPointF nach) {
    return std::atan2(von.y() - nach.y(), nach.x() - von.x());
  };
  // Each arc reaches a little past what it must cross: around S 0.15 radians beyond both arms,
  // around P and Q 0.25 radians to either side of T.
  kreisbogen(s, r, -0.15, winkel + 0.15);
  kreisbogen(p, r2, richtungZu(p, t) - 0.25, richtungZu(p, t) + 0.25);
  kreisbogen(q, r2, richtungZu(q, t) - 0.25, richtungZu(q, t) + 0.25);
  b.c.setBrushColor(colours::white);
  b.c.setPenColor(colours::black);
  b.c.line(int(s.x()), int(s.y()), int(arm1.x()), int(arm1.y()));
  b.c.line(int(s.x()), int(s.y()), int(arm2.x()), int(arm2.y()));
  b.c.setPenColor(colours::red);
  // The red bisector, 370 pixels long, passes through T.
  const QPointF ende = s + 370 * halbe;
  b.c.line(int(s.x()), int(s.y()), int(ende.x()), int(ende.y()));
  text(b.c, int(s.x()) - 12, int(s.y()) - 6, QStringLiteral("S"));
  text(b.c, int(p.x()) - 3, int(p.y()) + 4, QStringLiteral("P"));
  text(b.c, int(q.x()) - 16, int(q.y()) - 10, QStringLiteral("Q"));
  text(b.c, int(t.x()) + 6, int(t.y()) - 16, QStringLiteral("T"));
  return b.bild;
}

// The compass as the geometry window draws it, just after "Zirkel": the needle, the knee
// straight above it and the pencil, with their handles.
QImage zirkelBild() {
  // The points are the geometry window's first compass moved 20 pixels. Button5Click puts the
  // needle at unit (-3, -1), pixel (80, 240), and the pencil at unit (1, 1), pixel (240, 160).
  // zzeichnen then finds m = 25 − 4 − 1 = 20 and h equal to d, so the knee lies at unit (-3, 4),
  // pixel (80, 40), straight above the needle.
  Bild b(420, 300);
  const QPoint versatz(20, 20);
  const QPoint nadel = QPoint(80, 240) + versatz;
  const QPoint knie = QPoint(80, 40) + versatz;
  const QPoint stift = QPoint(240, 160) + versatz;
  b.c.setBrushClear(true);
  b.c.setPenColor(colours::gray);
  // The gray arc's radius is the distance from needle to pencil, √(160² + 80²) ≈ 178.9, rounded to
  // 179; only a piece on the needle's right is drawn.
  const int r = int(std::lround(std::hypot(stift.x() - nadel.x(), stift.y() - nadel.y())));
  b.c.arc(nadel.x() - r, nadel.y() - r, nadel.x() + r, nadel.y() + r, nadel.x() + 100,
          nadel.y() - 10, nadel.x() + 100, nadel.y() + 60);
  b.c.setPenColor(colours::black);
  b.c.polyline({nadel, knie, stift});
  b.c.setPenColor(colours::blue);
  b.c.ellipse(stift.x() - 8, stift.y() - 7, stift.x() + 9, stift.y() + 7);
  b.c.setPenColor(colours::red);
  b.c.setBrushColor(colours::white);
  b.c.ellipse(knie.x() - 8, knie.y() - 8, knie.x() + 9, knie.y() + 9);
  text(b.c, nadel.x() - 40, nadel.y() + 4, QStringLiteral("Nadel"));
  text(b.c, knie.x() + 14, knie.y() - 6, QStringLiteral("Gelenkgriff: zeichnet den Kreis"),
       colours::red);
  text(b.c, stift.x() + 14, stift.y() - 6, QStringLiteral("Bleistiftgriff: öffnet den Zirkel"),
       colours::blue);
  return b.bild;
}

using Zeichner = QImage (*)();

// Built on the first call and kept; as a std::map it holds the names sorted, which is the order
// hilfebildnamen gives them in.
const std::map<QString, Zeichner>& bilder() {
  static const std::map<QString, Zeichner> alle = {
      {QStringLiteral("koordinatensystem-punkt"), koordinatensystemPunkt},
      {QStringLiteral("vier-quadranten-punkt"), vierQuadrantenPunkt},
      {QStringLiteral("punkt-lupe"), punktLupe},
      {QStringLiteral("graph-proportional"), graphProportional},
      {QStringLiteral("graph-antiproportional"), graphAntiproportional},
      {QStringLiteral("zahlenstrahl-zahl"), zahlenstrahlZahl},
      {QStringLiteral("zahlenstrahl-plus"), zahlenstrahlPlus},
      {QStringLiteral("zahlenstrahl-minus"), zahlenstrahlMinus},
      {QStringLiteral("mittelsenkrechte-geodreieck"), mittelsenkrechteGeodreieck},
      {QStringLiteral("geodreieck"), geodreieckBild},
      {QStringLiteral("spiegelung"), spiegelung},
      {QStringLiteral("drehung"), drehung},
      {QStringLiteral("winkelhalbierende-zirkel"), winkelhalbierendeZirkel},
      {QStringLiteral("zirkel"), zirkelBild},
  };
  return alle;
}

}  // namespace

// Any scheme but "bild" gives a null image. The local guard sets massstab for this call only,
// taking a ratio of 0 or less as 1, and its destructor puts it back to 1 on every return, so no
// later drawing inherits a scale. The two solution names are answered before the table, which does
// not hold them, so hilfebildnamen leaves them out.
QImage hilfebild(const QUrl& adresse, qreal geraetepixel) {
  if (adresse.scheme() != QLatin1String("bild")) return {};
  struct Massstab {
    explicit Massstab(qreal m) { massstab = m > 0 ? m : 1; }
    ~Massstab() { massstab = 1; }
  } fuerDiesesBild(geraetepixel);
  const QString name = adresse.path();
  if (name == QLatin1String("loesung-zahlenstrahl")) return zahlenstrahlLoesung();
  if (name == QLatin1String("loesung-koordinaten")) return koordinatenLoesung();
  const auto gefunden = bilder().find(name);
  return gefunden == bilder().end() ? QImage() : gefunden->second();
}

QStringList hilfebildnamen() {
  QStringList namen;
  for (const auto& [name, zeichner] : bilder()) namen << name;
  return namen;
}
