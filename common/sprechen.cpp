#include "common/sprechen.h"

#include <limits>
#include <vector>

namespace {

enum class Art { Zahl, Wort, Zeichen, Auf, Zu, Leer, Sonst };

// What becomes of a piece of the text when it is read aloud.
enum class Lesart {
  Prosa,     // as written (words, numbers, punctuation); glued to its neighbours as written
  Mathe,     // replaced by words of its own, with blanks around them
  Weglassen  // not read: a bracket around a single number, the rest of a fraction
};

struct Stueck {
  Art art = Art::Sonst;
  QString text;
  Lesart lesart = Lesart::Prosa;
  QString gelesen;       // the text read for Prosa and Mathe
  bool operand = false;  // a number, a letter or a fraction, for the bracket rule
};

bool istZeichen(QChar c) {
  static const QString zeichen =
      QStringLiteral("+-\u2212*\u00b7\u00d7:\u00f7/=<>\u2264\u2265\u00a6|\u2192\u21a6");
  return zeichen.contains(c);
}

bool istPfeil(const QString& zeichen) {
  return zeichen == QLatin1String("->") || zeichen == QLatin1String("-->") ||
         zeichen == QStringLiteral("\u2192") || zeichen == QStringLiteral("\u21a6");
}

std::vector<Stueck> zerlege(const QString& text) {
  std::vector<Stueck> stuecke;
  const qsizetype n = text.size();
  qsizetype i = 0;
  auto lauf = [&](auto passt) {
    qsizetype j = i;
    while (j < n && passt(text.at(j))) ++j;
    return j;
  };
  while (i < n) {
    const QChar c = text.at(i);
    qsizetype j = i + 1;
    Art art = Art::Sonst;
    if (c.isSpace()) {
      j = lauf([](QChar z) { return z.isSpace(); });
      art = Art::Leer;
    } else if (c.isDigit()) {
      j = lauf([](QChar z) { return z.isDigit(); });
      // A point or comma between digits is a decimal separator; elsewhere it is punctuation.
      if (j + 1 < n && (text.at(j) == QLatin1Char('.') || text.at(j) == QLatin1Char(',')) &&
          text.at(j + 1).isDigit()) {
        ++j;
        while (j < n && text.at(j).isDigit()) ++j;
      }
      art = Art::Zahl;
    } else if (c.isLetter()) {
      j = lauf([](QChar z) { return z.isLetter(); });
      art = Art::Wort;
    } else if (c == QLatin1Char('(')) {
      art = Art::Auf;
    } else if (c == QLatin1Char(')')) {
      art = Art::Zu;
    } else if (istZeichen(c)) {
      // An arrow typed as "->" or "-->" is one sign.
      for (const QLatin1String pfeil : {QLatin1String("-->"), QLatin1String("->")})
        if (QStringView(text).mid(i).startsWith(pfeil)) {
          j = i + pfeil.size();
          break;
        }
      art = Art::Zeichen;
    }
    Stueck s;
    s.art = art;
    s.text = s.gelesen = text.mid(i, j - i);
    stuecke.push_back(s);
    i = j;
  }
  return stuecke;
}

const QString einer[] = {
    QStringLiteral("null"),     QStringLiteral("eins"),     QStringLiteral("zwei"),
    QStringLiteral("drei"),     QStringLiteral("vier"),     QStringLiteral("fünf"),
    QStringLiteral("sechs"),    QStringLiteral("sieben"),   QStringLiteral("acht"),
    QStringLiteral("neun"),     QStringLiteral("zehn"),     QStringLiteral("elf"),
    QStringLiteral("zwölf"),    QStringLiteral("dreizehn"), QStringLiteral("vierzehn"),
    QStringLiteral("fünfzehn"), QStringLiteral("sechzehn"), QStringLiteral("siebzehn"),
    QStringLiteral("achtzehn"), QStringLiteral("neunzehn")};
const QString zehner[] = {{},
                          {},
                          QStringLiteral("zwanzig"),
                          QStringLiteral("dreißig"),
                          QStringLiteral("vierzig"),
                          QStringLiteral("fünfzig"),
                          QStringLiteral("sechzig"),
                          QStringLiteral("siebzig"),
                          QStringLiteral("achtzig"),
                          QStringLiteral("neunzig")};

// Number words are made up to 99, which covers every fraction the drills pose; larger
// numbers stay digits, which a speech synthesiser reads well enough.
constexpr qlonglong groessterZahlwert = 99;

QString zahlwort(qlonglong n) {
  if (n < 20) return einer[n];
  const qlonglong e = n % 10;
  if (e == 0) return zehner[n / 10];
  return (e == 1 ? QStringLiteral("ein") : einer[e]) + QStringLiteral("und") + zehner[n / 10];
}

// The value of a whole number's digits; too many digits for a number count as a large one.
qlonglong ganzwert(const QString& ziffern) {
  bool ok = false;
  const qlonglong wert = ziffern.toLongLong(&ok);
  return ok ? wert : std::numeric_limits<qlonglong>::max();
}

QString ganzeZahl(const QString& ziffern) {
  const qlonglong n = ganzwert(ziffern);
  return n <= groessterZahlwert ? zahlwort(n) : ziffern;
}

// The denominator as a noun: Halbe, Drittel, Viertel ... Neunundneunzigstel, Hundertstel;
// empty where German has no common word.
QString nennerwort(qlonglong n, bool mehrzahl) {
  switch (n) {
    case 1:
      return mehrzahl ? QStringLiteral("Ganze") : QStringLiteral("Ganzes");
    case 2:
      return mehrzahl ? QStringLiteral("Halbe") : QStringLiteral("Halb");
    case 3:
      return QStringLiteral("Drittel");
    case 7:
      return QStringLiteral("Siebtel");
    case 8:
      return QStringLiteral("Achtel");
    case 100:
      return QStringLiteral("Hundertstel");
    default:
      break;
  }
  if (n < 4 || n > groessterZahlwert) return {};
  QString wort = zahlwort(n) + (n < 20 ? QStringLiteral("tel") : QStringLiteral("stel"));
  wort[0] = wort.at(0).toUpper();
  return wort;
}

QString bruch(const QString& zaehlerText, const QString& nennerText) {
  const qlonglong zaehler = ganzwert(zaehlerText);
  const QString nenner = nennerwort(ganzwert(nennerText), zaehler != 1);
  if (nenner.isEmpty()) return zaehlerText + QStringLiteral(" durch ") + nennerText;
  const QString z = zaehler == 1 ? QStringLiteral("ein") : ganzeZahl(zaehlerText);
  return z + QLatin1Char(' ') + nenner;
}

// A decimal with the word "Komma" and its decimals one by one, as they are read in school:
// "42.25" is "42 Komma 2 5". The word, not the sign: speech preprocessing takes a comma
// for a pause.
QString dezimalzahl(const QString& zahl) {
  qsizetype trenner = zahl.indexOf(QLatin1Char('.'));
  if (trenner < 0) trenner = zahl.indexOf(QLatin1Char(','));
  if (trenner < 0) return zahl;
  // Zeros at the end say nothing of the value: "3.00" is read "3", "2.50" "2 Komma 5".
  QString stellen = zahl.mid(trenner + 1);
  while (stellen.endsWith(QLatin1Char('0'))) stellen.chop(1);
  if (stellen.isEmpty()) return zahl.left(trenner);
  QString gelesen = zahl.left(trenner) + QStringLiteral(" Komma");
  for (const QChar ziffer : stellen) gelesen += QLatin1Char(' ') + ziffer;
  return gelesen;
}

class Vorleser {
 public:
  explicit Vorleser(const QString& text) : s_(zerlege(text)) {}

  QString lies() {
    zahlen();
    zeichen();
    ohneZahlen();
    punkte();
    klammern();
    return zusammen();
  }

 private:
  std::vector<Stueck> s_;

  qsizetype anzahl() const { return qsizetype(s_.size()); }
  const Stueck& at(qsizetype i) const { return s_[size_t(i)]; }
  Stueck& at(qsizetype i) { return s_[size_t(i)]; }

  // The nearest piece before or after i that is neither a blank nor left out; -1 if none.
  qsizetype vor(qsizetype i) const {
    for (--i; i >= 0; --i)
      if (at(i).art != Art::Leer && at(i).lesart != Lesart::Weglassen) return i;
    return -1;
  }
  qsizetype nach(qsizetype i) const {
    for (++i; i < anzahl(); ++i)
      if (at(i).art != Art::Leer && at(i).lesart != Lesart::Weglassen) return i;
    return -1;
  }
  bool ist(qsizetype i, Art art) const { return i >= 0 && i < anzahl() && at(i).art == art; }
  bool istGanzzahl(qsizetype i) const {
    return ist(i, Art::Zahl) && at(i).lesart == Lesart::Prosa && !at(i).text.contains('.') &&
           !at(i).text.contains(',');
  }
  bool istBuchstabe(qsizetype i) const { return ist(i, Art::Wort) && at(i).text.size() == 1; }
  bool istVorzeichen(qsizetype i) const {
    return ist(i, Art::Zeichen) && at(i).lesart == Lesart::Mathe &&
           (at(i).gelesen == QLatin1String("plus") || at(i).gelesen == QLatin1String("minus"));
  }
  // What may stand left and right of an operator such as ":" or "/".
  bool istLinkerOperand(qsizetype i) const {
    return ist(i, Art::Zahl) || istBuchstabe(i) || ist(i, Art::Zu);
  }
  bool istRechterOperand(qsizetype i) const {
    return ist(i, Art::Zahl) || istBuchstabe(i) || ist(i, Art::Auf) ||
           (ist(i, Art::Zeichen) &&
            (at(i).text == QLatin1String("-") || at(i).text == QStringLiteral("\u2212") ||
             at(i).text == QLatin1String("+")));
  }
  void mathe(qsizetype i, const QString& gelesen) {
    at(i).lesart = Lesart::Mathe;
    at(i).gelesen = gelesen;
  }
  void weglassen(qsizetype von, qsizetype bis) {
    for (qsizetype i = von; i <= bis; ++i) at(i).lesart = Lesart::Weglassen;
  }

  // Decimals with the comma; fractions of whole numbers, and a whole number before one
  // with a blank between, as fractions and mixed numbers in words.
  void zahlen() {
    for (qsizetype i = 0; i < anzahl(); ++i)
      if (at(i).art == Art::Zahl) at(i).gelesen = dezimalzahl(at(i).text);
    for (qsizetype i = 0; i < anzahl(); ++i) {
      if (at(i).text != QLatin1String("/")) continue;
      const qsizetype z = vor(i), n = nach(i);
      if (!istGanzzahl(z) || !istGanzzahl(n)) continue;
      QString gelesen = bruch(at(z).text, at(n).text);
      qsizetype anfang = z;
      const qsizetype g = vor(z);
      if (istGanzzahl(g) && ist(z - 1, Art::Leer)) {
        gelesen = ganzeZahl(at(g).text) + QStringLiteral(" und ") + gelesen;
        anfang = g;
      }
      weglassen(anfang + 1, n);
      mathe(anfang, gelesen);
      at(anfang).operand = true;
    }
    for (qsizetype i = 0; i < anzahl(); ++i)
      if (at(i).art == Art::Zahl && at(i).lesart == Lesart::Prosa) at(i).operand = true;
  }

  void zeichen() {
    for (qsizetype i = 0; i < anzahl(); ++i) {
      if (at(i).art != Art::Zeichen || at(i).lesart != Lesart::Prosa) continue;
      const QString& z = at(i).text;
      const qsizetype links = vor(i), rechts = nach(i);
      // A sign in quotes is named, not used: the synthesiser says its name.
      if (ist(i - 1, Art::Sonst) && at(i - 1).text == QLatin1String("\"") &&
          ist(i + 1, Art::Sonst) && at(i + 1).text == QLatin1String("\""))
        continue;
      if (istPfeil(z)) {
        // The rule of a function, x -> 3 · x, as it is read in school.
        mathe(i, QStringLiteral("zugeordnet"));
      } else if (z == QLatin1String("-") || z == QStringLiteral("\u2212")) {
        // A hyphen joins words ("x-Wert"); between two single letters it is a minus.
        const bool bindestrich = ist(i - 1, Art::Wort) && ist(i + 1, Art::Wort) &&
                                 !(istBuchstabe(i - 1) && istBuchstabe(i + 1));
        if (!bindestrich) mathe(i, QStringLiteral("minus"));
      } else if (z == QLatin1String("+")) {
        mathe(i, QStringLiteral("plus"));
      } else if (z == QLatin1String("*") || z == QStringLiteral("\u00b7") ||
                 z == QStringLiteral("\u00d7")) {
        mathe(i, QStringLiteral("mal"));
      } else if (z == QLatin1String(":")) {
        // A colon after a word, or with a blank after it only, ends a clause.
        const bool teilt = istLinkerOperand(links) && istRechterOperand(rechts) &&
                           (ist(i - 1, Art::Leer) || !ist(i + 1, Art::Leer));
        if (teilt) mathe(i, QStringLiteral("geteilt durch"));
      } else if (z == QStringLiteral("\u00f7")) {
        mathe(i, QStringLiteral("geteilt durch"));
      } else if (z == QLatin1String("/")) {
        if (istLinkerOperand(links) && istRechterOperand(rechts))
          mathe(i, QStringLiteral("geteilt durch"));
        else if (!ist(links, Art::Wort) || !ist(rechts, Art::Wort))
          weglassen(i, i);  // a fraction bar without its numbers: nothing to read
      } else if (z == QLatin1String("=")) {
        mathe(i, QStringLiteral("gleich"));
      } else if (z == QLatin1String("<")) {
        mathe(i, QStringLiteral("kleiner als"));
      } else if (z == QLatin1String(">")) {
        mathe(i, QStringLiteral("größer als"));
      } else if (z == QStringLiteral("\u2264")) {
        mathe(i, QStringLiteral("kleiner oder gleich"));
      } else if (z == QStringLiteral("\u2265")) {
        mathe(i, QStringLiteral("größer oder gleich"));
      } else {
        mathe(i, QStringLiteral("Strich"));  // the bar between the coordinates of a point
      }
    }
  }

  // Signs with nothing to work on, the frame of a task not posed yet ("( ) + ( ) ="), are
  // not read.
  // A sign alone in its brackets, "Brüche (-)", names an operation and stays.
  void ohneZahlen() {
    for (qsizetype i = 0; i < anzahl(); ++i)
      if (ist(i, Art::Zahl) || istBuchstabe(i)) return;
    auto benannt = [this](qsizetype i) {
      return ist(i - 1, Art::Auf) && ist(i, Art::Zeichen) && ist(i + 1, Art::Zu);
    };
    for (qsizetype i = 0; i < anzahl(); ++i) {
      if (benannt(i) || benannt(i + 1) || benannt(i - 1)) continue;
      if (at(i).lesart == Lesart::Mathe || at(i).art == Art::Auf || at(i).art == Art::Zu)
        at(i).lesart = Lesart::Weglassen;
    }
  }

  // A point of the coordinate system, "(3 ¦ -2)", is read as its coordinates are named:
  // "x 3, y minus 2"; a "P" before it is the word "Punkt".
  void punkte() {
    for (qsizetype auf = 0; auf < anzahl(); ++auf) {
      if (at(auf).art != Art::Auf) continue;
      qsizetype i = nach(auf);
      const qsizetype erstes = i;
      auto koordinate = [&] {
        if (istVorzeichen(i)) i = nach(i);
        if (!(ist(i, Art::Zahl) && at(i).operand) && !istBuchstabe(i)) return false;
        i = nach(i);
        return true;
      };
      if (!koordinate()) continue;
      const qsizetype strich = i;
      if (!ist(strich, Art::Zeichen) ||
          (at(strich).text != QStringLiteral("\u00a6") && at(strich).text != QLatin1String("|")))
        continue;
      i = nach(i);
      if (!koordinate() || !ist(i, Art::Zu)) continue;
      weglassen(auf, auf);
      weglassen(i, i);
      at(erstes).gelesen = QStringLiteral("x ") + at(erstes).gelesen;
      at(erstes).lesart = Lesart::Mathe;
      mathe(strich, QStringLiteral(", y"));
      const qsizetype davor = vor(auf);
      if (davor >= 0 && at(davor).art == Art::Wort && at(davor).text == QLatin1String("P"))
        mathe(davor, QStringLiteral("Punkt"));
    }
  }

  // Brackets around one number, letter or fraction, with or without its sign, only keep
  // the sign apart from an operator: spoken, "plus minus 2" is as clear. Brackets around
  // words are a remark and stay as written. Other brackets group and are read out.
  void klammern() {
    std::vector<qsizetype> offen;
    for (qsizetype i = 0; i < anzahl(); ++i) {
      if (at(i).art == Art::Auf) {
        offen.push_back(i);
      } else if (at(i).art == Art::Zu && !offen.empty()) {
        const qsizetype auf = offen.back();
        offen.pop_back();
        klammerpaar(auf, i);
      }
    }
    for (qsizetype i = 0; i < anzahl(); ++i) {
      if (at(i).lesart != Lesart::Prosa) continue;
      if (at(i).art == Art::Auf) mathe(i, QStringLiteral("Klammer auf"));
      if (at(i).art == Art::Zu) mathe(i, QStringLiteral("Klammer zu"));
    }
  }

  void klammerpaar(qsizetype auf, qsizetype zu) {
    int vorzeichen = 0, operanden = 0, andere = 0;
    bool worte = false;
    for (qsizetype i = nach(auf); i >= 0 && i < zu; i = nach(i)) {
      if (istVorzeichen(i) && operanden == 0)
        ++vorzeichen;
      else if (at(i).operand || istBuchstabe(i))
        ++operanden;
      else
        ++andere;
      worte |= ist(i, Art::Wort) && !istBuchstabe(i);
    }
    if (worte) {
      at(auf).art = at(zu).art = Art::Sonst;  // kept as written
      return;
    }
    // A lone operator in brackets names it, as "Brüche (*)" does.
    const bool zeichenAllein = operanden == 0 && vorzeichen + andere == 1 &&
                               ist(nach(auf), Art::Zeichen) && nach(nach(auf)) == zu;
    if ((vorzeichen <= 1 && operanden <= 1 && andere == 0) || zeichenAllein) {
      weglassen(auf, auf);
      weglassen(zu, zu);
    }
  }

  QString zusammen() const {
    static const QString satzzeichen = QStringLiteral(").,;:!?");
    // Quotation marks are not read; a colon or semicolon ends a clause as a comma does,
    // where a speech synthesiser would read its name.
    static const QString anfuehrung = QStringLiteral("\u201e\u201c\u201d\u201a\u2018\u00bb\u00ab");
    QString aus;
    bool vorherProsa = false, leerSeither = false;
    for (const Stueck& s : s_) {
      if (s.art == Art::Leer) {
        leerSeither = true;
        continue;
      }
      if (s.lesart == Lesart::Weglassen) continue;
      if (s.art == Art::Sonst && anfuehrung.contains(s.text)) continue;
      const bool prosa = s.lesart == Lesart::Prosa;
      const bool pause = prosa && (s.text == QLatin1String(":") || s.text == QLatin1String(";"));
      const QString gelesen = pause ? QStringLiteral(",") : s.gelesen;
      // Punctuation and a closing bracket stay on the word before them, as written.
      const bool klebt = (prosa && !leerSeither &&
                          (vorherProsa || (s.art == Art::Sonst && satzzeichen.contains(s.text)))) ||
                         pause || gelesen.startsWith(QLatin1Char(','));
      if (!aus.isEmpty() && !klebt) aus += QLatin1Char(' ');
      // One pause is enough, and none at the start.
      if (!(gelesen == QLatin1String(",") && (aus.isEmpty() || aus.endsWith(QLatin1Char(',')))))
        aus += gelesen;
      vorherProsa = prosa;
      leerSeither = false;
    }
    while (aus.endsWith(QLatin1Char(',')) || aus.endsWith(QLatin1Char(' '))) aus.chop(1);
    return aus;
  }
};

}  // namespace

QString gesprochen(const QString& text) {
  return Vorleser(text).lies();
}
