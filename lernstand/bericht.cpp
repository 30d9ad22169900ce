/*
 * Lays out the pupil's Lernstand report on A4 pages and writes the verdicts as a
 * semicolon-separated spreadsheet file. The layout class Satz runs the same steps twice: first
 * without a painter, to count the pages, then with one, to draw them with the count in each page's
 * foot. berichtDrucken runs these passes on any paged device, and berichtAlsPdf wraps it for a PDF
 * file. berichtsseite renders a single page as an image of a whole sheet. The spreadsheet text
 * comes from csvDatei and is stored by csvSpeichern.
 */
#include "lernstand/bericht.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <functional>

#include "lernstand/diagramm.h"
#include "lernstand/gebiete.h"
#include "platform/colours.h"

namespace {

// A4 with margins of 20 mm left and right, 15 mm above and below.
const QMarginsF raender(20, 15, 20, 15);
// The sheet size in millimetres; berichtsseite uses it with raender to size the image and its
// drawing area.
const QSizeF a4(210, 297);

QFont schrift(qreal punkte, bool fett = false) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(punkte);
  f.setBold(fett);
  return f;
}

// Lines break between words; only a word wider than the cell breaks inside.
int umbruch(const QString& text, qreal breite, const QFontMetricsF& m) {
  // For example, a 40 mm word in a 30 mm cell allows breaks anywhere, while text made only of
  // short words breaks between words.
  for (const QString& wort : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
    if (m.horizontalAdvance(wort) > breite) return Qt::TextWordWrap | Qt::TextWrapAnywhere;
  return Qt::TextWordWrap;
}

struct Spalte {
  QString titel;
  qreal breite;  // in mm
  bool rechts = false;
};

// Sets the report onto pages. The same steps count the pages (without a painter) and draw
// them, so that the count at the foot of each page is right.
class Satz {
 public:
  // p is null for the counting pass. nurSeite of -1 draws every page, and any other value draws
  // only that page. seiten of 0 leaves out the total in the foot. flaeche is the drawing area in
  // device pixels.
  Satz(QPainter* p, QPaintDevice* geraet, std::function<void()> neuesBlatt, qreal proMm,
       const QSizeF& flaeche, int nurSeite, int seiten, const Lernstandsbild& bild,
       const QDateTime& erstellt)
      : p_(p),
        geraet_(geraet),
        neuesBlatt_(std::move(neuesBlatt)),
        proMm_(proMm),
        flaeche_(flaeche),
        nurSeite_(nurSeite),
        seiten_(seiten),
        bild_(bild),
        erstellt_(erstellt) {}

  int setzen();

 private:
  // Converts millimetres to device pixels; proMm_ is pixels per millimetre.
  qreal mm(qreal x) const { return x * proMm_; }
  // Keeps the bottom 10 mm of the area free for the foot.
  qreal unten() const { return flaeche_.height() - mm(10); }
  // Drawing happens only in the painter pass, and only on the chosen page when one is set. Every
  // other step still advances y_ and seite_, so both passes break pages at the same places.
  bool sichtbar() const { return p_ && (nurSeite_ < 0 || seite_ == nurSeite_); }
  void platz(qreal hoehe) {
    // The y_ > 0 test stops a block taller than a whole page from opening empty page after empty
    // page; such a block is simply placed at the top of the page.
    if (y_ + hoehe > unten() && y_ > 0) neueSeite();
  }
  void neueSeite();
  void fuss();
  void absatz(const QString& text, const QFont& f, qreal danach, const QColor& farbe = Qt::black);
  void tabelle(const std::vector<Spalte>& spalten, const std::vector<QStringList>& zeilen,
               bool letzteFett);
  qreal zeilenhoehe(const std::vector<Spalte>& spalten, const QStringList& zeile,
                    const QFont& f) const;
  void zeile(const std::vector<Spalte>& spalten, const QStringList& zeile, const QFont& f,
             qreal hoehe, const QColor& grund);

  QPainter* p_;
  QPaintDevice* geraet_;
  std::function<void()> neuesBlatt_;
  qreal proMm_;
  QSizeF flaeche_;
  int nurSeite_;
  int seiten_;
  // A reference, so the picture must outlive the Satz; each caller uses Satz only within its own
  // call.
  const Lernstandsbild& bild_;
  QDateTime erstellt_;
  int seite_ = 1;
  qreal y_ = 0;
};

void Satz::neueSeite() {
  // The foot belongs to the page being closed, so it is drawn before seite_ advances.
  fuss();
  ++seite_;
  y_ = 0;
  // A new sheet is requested only when drawing every page; for the single-page image all drawing
  // stays on one sheet, and sichtbar skips the other pages.
  if (p_ && nurSeite_ < 0 && neuesBlatt_) neuesBlatt_();
}

void Satz::fuss() {
  if (!sichtbar()) return;
  const QFont f = schrift(8);
  p_->setFont(f);
  p_->setPen(colours::gray);
  const QFontMetricsF m(f, geraet_);
  // The footer baseline sits one descent above the bottom edge, and the rule is drawn one text
  // height plus 1 mm above it.
  const qreal grundlinie = flaeche_.height() - m.descent();
  p_->drawLine(QPointF(0, grundlinie - m.height() - mm(1)),
               QPointF(flaeche_.width(), grundlinie - m.height() - mm(1)));
  p_->drawText(QPointF(0, grundlinie),
               QStringLiteral("Numerobil – Lernstand von ") + bild_.schueler);
  const QString nummer = seiten_ > 0 ? QStringLiteral("Seite %1 von %2").arg(seite_).arg(seiten_)
                                     : QStringLiteral("Seite %1").arg(seite_);
  p_->drawText(QPointF(flaeche_.width() - m.horizontalAdvance(nummer), grundlinie), nummer);
}

void Satz::absatz(const QString& text, const QFont& f, qreal danach, const QColor& farbe) {
  const QFontMetricsF m(f, geraet_);
  // The 1e6-high box leaves the height unbounded, so the rectangle gives the full height of the
  // wrapped text.
  const QRectF rahmen =
      m.boundingRect(QRectF(0, 0, flaeche_.width(), 1e6), Qt::TextWordWrap | Qt::AlignLeft, text);
  platz(rahmen.height());
  if (sichtbar()) {
    p_->setFont(f);
    p_->setPen(farbe);
    p_->drawText(QRectF(0, y_, flaeche_.width(), rahmen.height()), Qt::TextWordWrap | Qt::AlignLeft,
                 text);
  }
  // y_ advances in both passes, whether or not anything was drawn.
  y_ += rahmen.height() + danach;
}

qreal Satz::zeilenhoehe(const std::vector<Spalte>& spalten, const QStringList& zeile,
                        const QFont& f) const {
  const QFontMetricsF m(f, geraet_);
  qreal hoehe = m.height();
  for (size_t i = 0; i < spalten.size() && qsizetype(i) < zeile.size(); ++i) {
    const QString& text = zeile.at(qsizetype(i));
    // The 3 mm subtracted here are the 1.5 mm padding on each side of the cell in zeile, so the
    // measured wrapping matches the drawn wrapping.
    const qreal breite = mm(spalten[i].breite - 3);
    const QRectF r = m.boundingRect(QRectF(0, 0, breite, 1e6), umbruch(text, breite, m), text);
    hoehe = std::max(hoehe, r.height());
  }
  // The added 2 mm match the 1 mm top offset and the 2 mm height reduction of each cell in zeile.
  return hoehe + mm(2);
}

void Satz::zeile(const std::vector<Spalte>& spalten, const QStringList& werte, const QFont& f,
                 qreal hoehe, const QColor& grund) {
  if (!sichtbar()) return;
  // An invalid colour, as QColor() gives, leaves the row without a background.
  if (grund.isValid()) p_->fillRect(QRectF(0, y_, flaeche_.width(), hoehe), grund);
  p_->setFont(f);
  p_->setPen(colours::black);
  qreal x = 0;
  for (size_t i = 0; i < spalten.size(); ++i) {
    const QRectF zelle(x + mm(1.5), y_ + mm(1), mm(spalten[i].breite - 3), hoehe - mm(2));
    if (qsizetype(i) < werte.size()) {
      const QString& text = werte.at(qsizetype(i));
      const int ausrichtung = umbruch(text, zelle.width(), QFontMetricsF(f, geraet_)) |
                              Qt::AlignTop | (spalten[i].rechts ? Qt::AlignRight : Qt::AlignLeft);
      p_->drawText(zelle, ausrichtung, text);
    }
    x += mm(spalten[i].breite);
  }
  QPen linie(QColor(180, 180, 180));
  linie.setWidthF(mm(0.2));
  p_->setPen(linie);
  p_->drawLine(QPointF(0, y_ + hoehe), QPointF(flaeche_.width(), y_ + hoehe));
}

// A table with its headings, which stand again at the top of every page it goes on to.
void Satz::tabelle(const std::vector<Spalte>& spalten, const std::vector<QStringList>& zeilen,
                   bool letzteFett) {
  const QFont kopf = schrift(9, true);
  const QFont normal = schrift(9);
  QStringList titel;
  for (const Spalte& s : spalten) titel << s.titel;
  const qreal kopfhoehe = zeilenhoehe(spalten, titel, kopf);
  const QColor grau(230, 230, 230);
  bool kopfDa = false;
  for (size_t i = 0; i < zeilen.size(); ++i) {
    // The bold heading font is reused for the last row when asked; the area table uses this for
    // its sum row.
    const bool fett = letzteFett && i + 1 == zeilen.size();
    const QFont& f = fett ? kopf : normal;
    const qreal hoehe = zeilenhoehe(spalten, zeilen[i], f);
    const int seiteVorher = seite_;
    // The first row reserves room for the headings as well, so a table never starts with its
    // headings alone at the foot of a page.
    platz((kopfDa ? 0 : kopfhoehe) + hoehe);
    // If platz opened a new page for this row, the headings are repeated above it.
    if (!kopfDa || seite_ != seiteVorher) {
      zeile(spalten, titel, kopf, kopfhoehe, grau);
      y_ += kopfhoehe;
      kopfDa = true;
    }
    zeile(spalten, zeilen[i], f, hoehe, QColor());
    y_ += hoehe;
  }
  y_ += mm(6);
}

int Satz::setzen() {
  absatz(QStringLiteral("Lernstand von ") + bild_.schueler, schrift(16, true), mm(2));
  absatz(QStringLiteral("Zeitraum: ") + bild_.zeitraum.text(), schrift(10), mm(1));
  absatz(QStringLiteral("Erstellt am %1 um %2 Uhr mit Numerobil")
             .arg(erstellt_.toString(QStringLiteral("dd.MM.yyyy")),
                  erstellt_.toString(QStringLiteral("hh:mm"))),
         schrift(9), mm(6), colours::gray);

  absatz(QStringLiteral("Gebiete"), schrift(12, true), mm(1));
  absatz(QStringLiteral("Jede Aufgabe zählt einmal, mit der ersten Antwort darauf."), schrift(9),
         mm(2));
  if (bild_.gebiete.empty()) {
    absatz(QStringLiteral("In diesem Zeitraum wurden keine Aufgaben gelöst."), schrift(10), mm(6));
  } else {
    std::vector<QStringList> zeilen;
    for (const Gebietszahlen& g : bild_.gebiete)
      zeilen.push_back({g.name, QString::number(g.aufgaben), QString::number(g.richtig),
                        QString::number(g.falsch()), g.anteil()});
    const Gebietszahlen& s = bild_.summe;
    zeilen.push_back({s.name, QString::number(s.aufgaben), QString::number(s.richtig),
                      QString::number(s.falsch()), s.anteil()});
    tabelle({{QStringLiteral("Gebiet"), 86},
             {QStringLiteral("Aufgaben"), 20, true},
             {QStringLiteral("richtig"), 18, true},
             {QStringLiteral("falsch"), 18, true},
             {QStringLiteral("Anteil richtig"), 28, true}},
            zeilen, true);
  }

  const QString einheit = bild_.einteilung == Lernstandsbild::Einteilung::Tag     ? "Tag"
                          : bild_.einteilung == Lernstandsbild::Einteilung::Woche ? "Woche"
                                                                                  : "Monat";
  const QFont ueberschrift = schrift(12, true);
  const qreal diagrammhoehe = mm(70);
  // Reserves room for two heading lines and the chart together, so the "Verlauf" headings never
  // stand apart from the chart on the page before.
  platz(QFontMetricsF(ueberschrift, geraet_).height() * 2 + diagrammhoehe);
  absatz(QStringLiteral("Verlauf"), ueberschrift, mm(1));
  absatz(QStringLiteral("Richtige und falsche Aufgaben je %1").arg(einheit), schrift(9), mm(2));
  if (sichtbar())
    diagrammZeichnen(*p_, QRectF(0, y_, flaeche_.width(), diagrammhoehe), bild_, schrift(8));
  y_ += diagrammhoehe + mm(6);

  absatz(QStringLiteral("Falsche Antworten"), ueberschrift, mm(1));
  const qint64 alle = bild_.falscheInsgesamt;
  const qsizetype gezeigt = qsizetype(bild_.falsche.size());
  QString hinweis;
  // For example, 20 shown of 57 gives "Die letzten 20 von 57 …". When everything is shown, the
  // text depends on whether there is one wrong answer or several.
  if (alle == 0)
    hinweis = QStringLiteral("In diesem Zeitraum gab es keine falschen Antworten.");
  else if (gezeigt < alle)
    hinweis = QStringLiteral(
                  "Die letzten %1 von %2 falschen Antworten, die neueste zuerst; alle stehen in "
                  "der CSV-Datei.")
                  .arg(gezeigt)
                  .arg(alle);
  else
    hinweis = alle == 1 ? QStringLiteral("Eine falsche Antwort.")
                        : QStringLiteral("%1 falsche Antworten, die neueste zuerst.").arg(alle);
  absatz(hinweis, schrift(9), mm(2));
  std::vector<QStringList> zeilen;
  for (const FalscheAntwort& f : bild_.falsche)
    zeilen.push_back({f.zeit.toString(QStringLiteral("dd.MM.yyyy hh:mm")), gebietsname(f.uebung),
                      f.aufgabe, f.antwort, f.loesung});
  if (!zeilen.empty())
    // The time on one line; the answers are mostly short.
    tabelle({{QStringLiteral("Zeit"), 31},
             {QStringLiteral("Gebiet"), 36},
             {QStringLiteral("Aufgabe"), 45},
             {QStringLiteral("Antwort"), 26},
             {QStringLiteral("richtige Antwort"), 32}},
            zeilen, false);
  // The last page's foot is drawn here, because neueSeite only draws the foot of the pages it
  // closes.
  fuss();
  // After the counting pass seite_ is the number of pages, which the drawing pass then receives as
  // seiten.
  return seite_;
}

qreal proMmVon(const QPaintDevice& geraet) {
  // Logical dots per inch over 25.4 mm per inch; at 600 dpi this is about 23.6 pixels per
  // millimetre.
  return geraet.logicalDpiY() / 25.4;
}

}  // namespace

bool berichtDrucken(const Lernstandsbild& bild, QPagedPaintDevice& geraet,
                    const QDateTime& erstellt) {
  // The layout is set before the paint rectangle is read, so the area reflects A4 with these
  // margins.
  geraet.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, raender,
                                   QPageLayout::Millimeter));
  const QRectF flaeche = geraet.pageLayout().paintRectPixels(geraet.logicalDpiY());
  const qreal proMm = proMmVon(geraet);
  const int seiten =
      Satz(nullptr, &geraet, {}, proMm, flaeche.size(), -1, 0, bild, erstellt).setzen();
  QPainter p;
  // A painter that cannot begin on the device returns false before anything is drawn.
  if (!p.begin(&geraet)) return false;
  p.setRenderHint(QPainter::Antialiasing);
  Satz(
      &p, &geraet, [&] { geraet.newPage(); }, proMm, flaeche.size(), -1, seiten, bild, erstellt)
      .setzen();
  return p.end();
}

bool berichtAlsPdf(const Lernstandsbild& bild, const QString& pfad, const QDateTime& erstellt) {
  // Written whole or not at all: an old file of the name stays until the new one is done.
  QSaveFile datei(pfad);
  if (!datei.open(QIODevice::WriteOnly)) return false;
  {
    // The inner scope destroys the writer before commit, so the PDF is complete when it is
    // committed. Returning false without commit discards the new file.
    QPdfWriter pdf(&datei);
    // 600 dpi gives proMmVon about 23.6 pixels per millimetre for the layout.
    pdf.setResolution(600);
    pdf.setTitle(QStringLiteral("Lernstand von ") + bild.schueler);
    pdf.setCreator(QStringLiteral("Numerobil"));
    if (!berichtDrucken(bild, pdf, erstellt)) return false;
  }
  return datei.commit();
}

QImage berichtsseite(const Lernstandsbild& bild, int seite, int dpi, const QDateTime& erstellt,
                     int* seiten) {
  const qreal proMm = dpi / 25.4;
  // The image covers the whole sheet. At 150 dpi proMm is about 5.906, which gives 1240 × 1754
  // pixels, and the dots per metre come to 5906.
  QImage blatt(qRound(a4.width() * proMm), qRound(a4.height() * proMm), QImage::Format_RGB32);
  blatt.setDotsPerMeterX(qRound(dpi / 0.0254));
  blatt.setDotsPerMeterY(qRound(dpi / 0.0254));
  blatt.fill(Qt::white);
  // The drawing area is the sheet less the margins, 170 × 267 mm, converted to pixels.
  const QSizeF flaeche((a4.width() - raender.left() - raender.right()) * proMm,
                       (a4.height() - raender.top() - raender.bottom()) * proMm);
  const int anzahl = Satz(nullptr, &blatt, {}, proMm, flaeche, -1, 0, bild, erstellt).setzen();
  if (seiten) *seiten = anzahl;
  QPainter p(&blatt);
  p.setRenderHint(QPainter::Antialiasing);
  // Shifts the origin to the top-left margin, so the layout can draw from (0, 0) as it does on a
  // printer's paint rectangle.
  p.translate(raender.left() * proMm, raender.top() * proMm);
  // Only page seite is drawn. A number outside 1 to the count leaves the sheet white.
  Satz(&p, &blatt, {}, proMm, flaeche, seite, anzahl, bild, erstellt).setzen();
  return blatt;
}

// ---- The spreadsheet file

namespace {

// A number in the German way, which spreadsheets read as a number.
const QRegularExpression zahl(QStringLiteral("^-?[0-9]+(,[0-9]+)?$"));

QString feld(QString text) {
  // A text that a spreadsheet would take for a formula is marked as text.
  if (!text.isEmpty() && QStringLiteral("=+-@\t\r").contains(text.front()) &&
      !zahl.match(text).hasMatch())
    text.prepend(QLatin1Char('\''));
  // Quoting comes after the apostrophe, so a marked field is quoted along with its mark when
  // needed. For example, a"b becomes "a""b".
  if (text.contains(QLatin1Char(';')) || text.contains(QLatin1Char('"')) ||
      text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))) {
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    text = QLatin1Char('"') + text + QLatin1Char('"');
  }
  return text;
}

QString janein(bool wert) {
  return wert ? QStringLiteral("ja") : QStringLiteral("nein");
}

}  // namespace

QByteArray csvDatei(const QString& schueler, const std::vector<Urteilszeile>& urteile) {
  QStringList zeilen;
  zeilen << QStringLiteral(
      "Schüler;Datum;Uhrzeit;Gebiet;Übung;Aufgabe;Antwort;Richtige Antwort;Richtig;"
      "Erste Antwort;Sekunden;Tipps;Lösung gesehen");
  for (const Urteilszeile& u : urteile) {
    // One decimal with a comma: 12.3 becomes "12,3", matching the zahl pattern.
    QString sekunden = QString::number(u.sekunden, 'f', 1);
    sekunden.replace(QLatin1Char('.'), QLatin1Char(','));
    zeilen << QStringList{feld(schueler),
                          u.zeit.toString(QStringLiteral("dd.MM.yyyy")),
                          u.zeit.toString(QStringLiteral("hh:mm:ss")),
                          feld(gebietsname(u.uebung)),
                          feld(u.uebung),
                          feld(u.aufgabe),
                          feld(u.antwort),
                          feld(u.loesung),
                          janein(u.richtig),
                          janein(u.erstes),
                          sekunden,
                          QString::number(u.tipps),
                          janein(u.loesungGesehen)}
                  .join(QLatin1Char(';'));
  }
  // Records end in "\r\n", including the last one, and the text is encoded as UTF-8 after the
  // fixed leading bytes.
  return QByteArray("\xEF\xBB\xBF") + zeilen.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

bool csvSpeichern(const QString& pfad, const QByteArray& inhalt) {
  QSaveFile datei(pfad);
  if (!datei.open(QIODevice::WriteOnly)) return false;
  datei.write(inhalt);
  // If the file cannot be opened, or if writing or committing fails, the result is false, and the
  // file at the path is kept as it was.
  return datei.commit();
}
