/*
 * Scans the arguments once, left to right, and answers the first --version/-v or --help/-h it
 * meets; arguments after it are not looked at.
 */
#include "shell/befehlszeile.h"

#include <cstring>

#include "app/programm.h"

std::optional<int> befehlszeile(int argc, const char* const argv[], std::ostream& aus) {
  const std::string name = programmname.toStdString();
  const std::string version = programmversion.toStdString();
  // Starts at 1 because argv[0] is the program's own path.
  for (int i = 1; i < argc; ++i) {
    const char* option = argv[i];
    if (std::strcmp(option, "--version") == 0 || std::strcmp(option, "-v") == 0) {
      aus << name << ' ' << version << '\n';
      return 0;
    }
    if (std::strcmp(option, "--help") == 0 || std::strcmp(option, "-h") == 0) {
      aus << "Aufruf: numerobil [Option]\n"
          << name << ' ' << version
          << ": Mathematik üben in der 7. Klasse (negative Zahlen, Brüche, Funktionen,\n"
             "Prozente, Terme, Geometrie). Ohne Option öffnet sich das Programmfenster.\n"
             "\n"
             "Optionen:\n"
             "  -h, --help     zeigt diese Hilfe und endet\n"
             "  -v, --version  zeigt die Version und endet\n";
      return 0;
    }
  }
  // No known option: nullopt, and every argument, unknown ones included, is left for the caller.
  return std::nullopt;
}
