/*
 * Reads the present pupil's verdicts from the record's open database and turns them into the
 * figures the Lernstand view and the report show. Every query goes through abfrage and binds its
 * values in placeholder order, usually the pupil and a half-open time range from zeitgrenzen.
 * lernstandLesen builds the per-area counts, the per-period chart data and the newest wrong
 * answers from four such queries. ersterTag supplies the start of the whole-record period, and
 * urteileLesen returns every verdict row for the spreadsheet export.
 */
#include "lernstand/auswertung.h"

#include <QHash>
#include <QLocale>
#include <QSqlQuery>
#include <algorithm>
#include <map>

#include "lernstand/gebiete.h"

namespace {

const QLocale deutsch(QLocale::German, QLocale::Germany);

QString datum(const QDate& d) {
  return d.toString(QStringLiteral("dd.MM.yyyy"));
}

// When prepare fails the query is returned without being run, so a caller's next() yields nothing
// and it falls back to its defaults instead of failing. Forward-only is enough because every
// caller reads each row once, in order.
QSqlQuery abfrage(Aufzeichnung& a, const QString& sql, const QVariantList& werte) {
  QSqlQuery q(a.datenbank());
  q.setForwardOnly(true);
  if (q.prepare(sql)) {
    for (const QVariant& w : werte) q.addBindValue(w);
    q.exec();
  }
  return q;
}

// The periods of the chart: days for up to a month, weeks for up to half a year, months
// beyond, so that the bars stay wide enough to read.
Lernstandsbild::Einteilung einteilungFuer(const Zeitraum& z) {
  // Both days are included, so a period from the 1st to the 30th of a month has 30 days and gets
  // daily bars, while the 1st of one month through the last day of the sixth gives about 181 days
  // and gets weeks.
  const qint64 tage = z.von.daysTo(z.bis) + 1;
  if (tage <= 31) return Lernstandsbild::Einteilung::Tag;
  if (tage <= 182) return Lernstandsbild::Einteilung::Woche;
  return Lernstandsbild::Einteilung::Monat;
}

QDate abschnittsbeginn(const QDate& tag, Lernstandsbild::Einteilung e) {
  switch (e) {
    case Lernstandsbild::Einteilung::Tag:
      return tag;
    case Lernstandsbild::Einteilung::Woche:
      // dayOfWeek counts Monday as 1 and Sunday as 7, so a Wednesday (3) moves back two days to
      // Monday and a Monday stays put.
      return tag.addDays(1 - tag.dayOfWeek());
    case Lernstandsbild::Einteilung::Monat:
      return QDate(tag.year(), tag.month(), 1);
  }
  return tag;
}

QDate abschnittsende(const QDate& beginn, Lernstandsbild::Einteilung e) {
  switch (e) {
    case Lernstandsbild::Einteilung::Tag:
      return beginn;
    case Lernstandsbild::Einteilung::Woche:
      return beginn.addDays(6);
    case Lernstandsbild::Einteilung::Monat:
      // From the first of the month, one month on and one day back gives that month's last day,
      // whatever its length.
      return beginn.addMonths(1).addDays(-1);
  }
  return beginn;
}

Verlaufsabschnitt abschnitt(const QDate& beginn, const Zeitraum& z, Lernstandsbild::Einteilung e) {
  Verlaufsabschnitt a;
  // Clamping to the period makes the first and last bar cover only the days inside it, while the
  // labels below still use the unclamped beginn for the week number and the month name.
  a.beginn = std::max(beginn, z.von);
  a.ende = std::min(abschnittsende(beginn, e), z.bis);
  switch (e) {
    case Lernstandsbild::Einteilung::Tag:
      a.kurz = a.beginn.toString(QStringLiteral("dd.MM."));
      a.lang = deutsch.toString(a.beginn, QStringLiteral("ddd dd.MM.yyyy"));
      break;
    case Lernstandsbild::Einteilung::Woche:
      a.kurz = QStringLiteral("KW %1").arg(beginn.weekNumber());
      a.lang = QStringLiteral("KW %1: %2 bis %3")
                   .arg(beginn.weekNumber())
                   .arg(a.beginn.toString(QStringLiteral("dd.MM.")), datum(a.ende));
      break;
    case Lernstandsbild::Einteilung::Monat:
      a.kurz = deutsch.toString(beginn, QStringLiteral("MMM yy"));
      a.lang = deutsch.toString(beginn, QStringLiteral("MMMM yyyy"));
      break;
  }
  return a;
}

// The pupil and the period's bounds in seconds since 1970: from the first day's midnight
// to the midnight after the last day.
QVariantList zeitgrenzen(Aufzeichnung& a, const Zeitraum& z) {
  // The three values match the placeholders "schueler = ?", "zeit >= ?" and "zeit < ?". Because
  // the upper bound is the midnight after bis, every second of the last day is included.
  return {a.aktuellerSchueler().id, z.von.startOfDay().toSecsSinceEpoch(),
          z.bis.addDays(1).startOfDay().toSecsSinceEpoch()};
}

}  // namespace

Zeitraum Zeitraum::woche(const QDate& heute) {
  // A Monday gives a one-day period from Monday to Monday.
  return {Art::Woche, heute.addDays(1 - heute.dayOfWeek()), heute};
}

Zeitraum Zeitraum::monat(const QDate& heute) {
  return {Art::Monat, QDate(heute.year(), heute.month(), 1), heute};
}

Zeitraum Zeitraum::alles(const QDate& ersterTag, const QDate& heute) {
  // min keeps von from lying after heute if the first recorded day is in the future.
  return {Art::Alles, std::min(ersterTag, heute), heute};
}

QString Zeitraum::text() const {
  if (von == bis) return QStringLiteral("am ") + datum(von);
  return QStringLiteral("vom %1 bis %2").arg(datum(von), datum(bis));
}

QString Gebietszahlen::anteil() const {
  if (aufgaben == 0) return QStringLiteral("–");
  // For example, 3 right of 4 gives qRound(75.0), shown as "75 %".
  return QStringLiteral("%1 %").arg(qRound(100.0 * richtig / aufgaben));
}

QDate ersterTag(Aufzeichnung& a, const QDate& heute) {
  if (!a.geoeffnet()) return heute;
  QSqlQuery q = abfrage(a, QStringLiteral("SELECT min(zeit) FROM urteile WHERE schueler = ?"),
                        {a.aktuellerSchueler().id});
  // min(zeit) yields one row holding NULL when the pupil has no verdicts, so both the missing row
  // and the NULL value fall back to today.
  if (!q.next() || q.value(0).isNull()) return heute;
  return std::min(heute, QDateTime::fromSecsSinceEpoch(q.value(0).toLongLong()).date());
}

Lernstandsbild lernstandLesen(Aufzeichnung& a, const Zeitraum& z, int falscheHoechstens) {
  Lernstandsbild bild;
  bild.schueler = a.aktuellerSchueler().name;
  bild.zeitraum = z;
  bild.einteilung = einteilungFuer(z);
  bild.summe.name = QStringLiteral("Zusammen");
  // An unopened record or a reversed or invalid period returns the picture with its name, period
  // and chart unit already set and every list left empty.
  if (!a.geoeffnet() || !z.von.isValid() || !z.bis.isValid() || z.von > z.bis) return bild;
  const QVariantList grenzen = zeitgrenzen(a, z);

  QHash<qint64, QString> schluessel;
  QSqlQuery u = abfrage(a, QStringLiteral("SELECT id, schluessel FROM uebungen"), {});
  while (u.next()) schluessel.insert(u.value(0).toLongLong(), u.value(1).toString());

  // Each task once, by its first verdict.
  QHash<qint64, Gebietszahlen> nachUebung;
  QSqlQuery q = abfrage(a,
                        QStringLiteral("SELECT uebung, count(*), sum(richtig) FROM urteile "
                                       "WHERE schueler = ? AND erstes = 1 AND zeit >= ? AND "
                                       "zeit < ? GROUP BY uebung"),
                        grenzen);
  while (q.next()) {
    Gebietszahlen& g = nachUebung[q.value(0).toLongLong()];
    g.aufgaben = q.value(1).toInt();
    g.richtig = q.value(2).toInt();
  }
  // The days as the computer's clock shows them. The file counts by quarter hours, which
  // every time zone's midnight begins, and the program gives each quarter its day, so that
  // not every verdict is converted to local time.
  std::map<QDate, std::pair<int, int>> nachTag;
  // Integer division by 900 puts each verdict into its quarter hour. The ORDER BY lets the loop
  // below keep one day's bounds and convert a quarter to local time only when it leaves that day.
  QSqlQuery v = abfrage(a,
                        QStringLiteral("SELECT zeit / 900, count(*), sum(richtig) FROM urteile "
                                       "WHERE schueler = ? AND erstes = 1 AND zeit >= ? AND "
                                       "zeit < ? GROUP BY 1 ORDER BY 1"),
                        grenzen);
  QDate tag;
  qint64 tagesbeginn = 0, tagesende = 0;
  while (v.next()) {
    const qint64 viertel = v.value(0).toLongLong() * 900;
    // The first quarter always converts, because both bounds start at 0.
    if (viertel < tagesbeginn || viertel >= tagesende) {
      tag = QDateTime::fromSecsSinceEpoch(viertel).date();
      tagesbeginn = tag.startOfDay().toSecsSinceEpoch();
      tagesende = tag.addDays(1).startOfDay().toSecsSinceEpoch();
    }
    const int aufgaben = v.value(1).toInt();
    const int richtig = v.value(2).toInt();
    auto& t = nachTag[tag];
    t.first += richtig;
    t.second += aufgaben - richtig;
  }
  // The sum is accumulated from the same per-exercise counts, so the "Zusammen" row always equals
  // the column totals.
  for (auto it = nachUebung.begin(); it != nachUebung.end(); ++it) {
    Gebietszahlen g = it.value();
    g.uebung = schluessel.value(it.key());
    g.name = gebietsname(g.uebung);
    bild.summe.aufgaben += g.aufgaben;
    bild.summe.richtig += g.richtig;
    bild.gebiete.push_back(g);
  }
  std::sort(bild.gebiete.begin(), bild.gebiete.end(),
            [](const Gebietszahlen& x, const Gebietszahlen& y) {
              // Areas are ordered by gebietsrang, and areas of equal rank by name.
              const int rx = gebietsrang(x.uebung), ry = gebietsrang(y.uebung);
              return rx != ry ? rx < ry : x.name < y.name;
            });

  // Every period of the chart, also those without tasks.
  for (QDate beginn = abschnittsbeginn(z.von, bild.einteilung); beginn <= z.bis;
       beginn = abschnittsende(beginn, bild.einteilung).addDays(1))
    bild.verlauf.push_back(abschnitt(beginn, z, bild.einteilung));
  // nachTag is a std::map, so its days come in ascending order, as do the periods. A single
  // forward pass therefore suffices. The i + 1 guard puts any later day into the last period
  // rather than running past the end. The list is never empty here, because the first period's
  // start is never after z.bis.
  size_t i = 0;
  for (const auto& [tag, zahlen] : nachTag) {
    while (i + 1 < bild.verlauf.size() && tag > bild.verlauf[i].ende) ++i;
    bild.verlauf[i].richtig += zahlen.first;
    bild.verlauf[i].falsch += zahlen.second;
  }

  // Unlike the counts, this list takes every wrong verdict, not only first ones. Verdicts in the
  // same second are ordered by id, newest first. The limit is bound last because its placeholder
  // comes after the time bounds.
  QSqlQuery f = abfrage(
      a,
      QStringLiteral("SELECT u.zeit, e.schluessel, u.aufgabe, u.antwort, u.loesung FROM urteile u "
                     "JOIN uebungen e ON e.id = u.uebung WHERE u.schueler = ? AND "
                     "u.zeit >= ? AND u.zeit < ? AND u.richtig = 0 "
                     "ORDER BY u.zeit DESC, u.id DESC LIMIT ?"),
      grenzen + QVariantList{falscheHoechstens});
  while (f.next())
    bild.falsche.push_back({QDateTime::fromSecsSinceEpoch(f.value(0).toLongLong()),
                            f.value(1).toString(), f.value(2).toString(), f.value(3).toString(),
                            f.value(4).toString()});
  QSqlQuery n = abfrage(a,
                        QStringLiteral("SELECT count(*) FROM urteile WHERE schueler = ? AND "
                                       "zeit >= ? AND zeit < ? AND richtig = 0"),
                        grenzen);
  // The total is counted without the limit, so the report can say how many of all the wrong
  // answers it shows.
  if (n.next()) bild.falscheInsgesamt = n.value(0).toLongLong();
  return bild;
}

std::vector<Urteilszeile> urteileLesen(Aufzeichnung& a, const Zeitraum& z) {
  std::vector<Urteilszeile> alle;
  if (!a.geoeffnet()) return alle;
  QSqlQuery q = abfrage(
      a,
      QStringLiteral("SELECT u.zeit, e.schluessel, u.aufgabe, u.antwort, u.loesung, u.richtig, "
                     "u.erstes, u.dauer, u.tipps, u.loesung_gesehen FROM urteile u JOIN uebungen "
                     "e ON e.id = u.uebung WHERE u.schueler = ? AND u.zeit >= ? AND u.zeit < ? "
                     "ORDER BY u.zeit, u.id"),
      zeitgrenzen(a, z));
  while (q.next()) {
    Urteilszeile u;
    u.zeit = QDateTime::fromSecsSinceEpoch(q.value(0).toLongLong());
    u.uebung = q.value(1).toString();
    u.aufgabe = q.value(2).toString();
    u.antwort = q.value(3).toString();
    u.loesung = q.value(4).toString();
    u.richtig = q.value(5).toBool();
    u.erstes = q.value(6).toBool();
    // The stored duration is in tenths of a second, so 123 becomes 12.3 seconds.
    u.sekunden = q.value(7).toDouble() / 10.0;
    u.tipps = q.value(8).toInt();
    u.loesungGesehen = q.value(9).toBool();
    alle.push_back(u);
  }
  return alle;
}
