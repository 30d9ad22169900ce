// Draws the program's icon from its SVG file as PNG files in the hicolor layout, for
// installing: iconbilder SVG-FILE OUTPUT-DIRECTORY NAME SIZE...
// writes OUTPUT-DIRECTORY/<size>x<size>/apps/NAME.png for every size.

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include "platform/icon.h"

int main(int argc, char* argv[]) {
  // Drawing into images needs no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QTextStream fehler(stderr);
  const QStringList args = QGuiApplication::arguments();
  if (args.size() < 5) {
    fehler << "usage: iconbilder SVG-FILE OUTPUT-DIRECTORY NAME SIZE...\n";
    return 2;
  }
  const QString svg = args.at(1);
  const QDir ausgabe(args.at(2));
  const QString name = args.at(3);
  for (qsizetype i = 4; i < args.size(); ++i) {
    bool zahl = false;
    const int groesse = args.at(i).toInt(&zahl);
    const QImage bild = zahl ? svgBild(svg, groesse) : QImage();
    if (bild.isNull()) {
      fehler << "cannot draw " << svg << " at size " << args.at(i) << '\n';
      return 1;
    }
    const QString ordner = QStringLiteral("%1x%1/apps").arg(groesse);
    const QString datei = ausgabe.filePath(ordner + QLatin1Char('/') + name + ".png");
    if (!ausgabe.mkpath(ordner) || !bild.save(datei, "PNG")) {
      fehler << "cannot write " << datei << '\n';
      return 1;
    }
  }
  return 0;
}
