/*
 * Tests the command-line handling by passing an argument list to befehlszeile and capturing both
 * its optional exit code and everything it writes. The version and help options must end with code
 * 0 and print text. Any other arguments must give no code and no output, so that the program goes
 * on to start.
 */
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "app/programm.h"
#include "shell/befehlszeile.h"

namespace {

// The result of one call. ende is empty when befehlszeile lets the program go on, and text holds
// all it wrote.
struct Antwort {
  std::optional<int> ende;
  std::string text;
};

Antwort rufe(std::vector<const char*> argumente) {
  // The program name goes in front so that the options start at index 1, as in a real argv. The
  // vector is taken by value, so the caller's list stays as it was.
  argumente.insert(argumente.begin(), "numerobil");
  std::ostringstream aus;
  const std::optional<int> ende = befehlszeile(int(argumente.size()), argumente.data(), aus);
  return {ende, aus.str()};
}

TEST(Befehlszeile, VersionUndHilfeAntwortenUndEnden) {
  const std::string version = programmname.toStdString() + " " + programmversion.toStdString();
  for (const char* option : {"--version", "-v"}) {
    const Antwort a = rufe({option});
    EXPECT_EQ(a.ende, 0) << option;
    EXPECT_EQ(a.text, version + "\n");
  }
  for (const char* option : {"--help", "-h"}) {
    const Antwort a = rufe({option});
    EXPECT_EQ(a.ende, 0) << option;
    // Help is checked only for fragments: the usage line, the version option and the version line
    // itself.
    EXPECT_NE(a.text.find("Aufruf: numerobil"), std::string::npos) << a.text;
    EXPECT_NE(a.text.find("--version"), std::string::npos) << a.text;
    EXPECT_NE(a.text.find(version), std::string::npos) << a.text;
  }
  // Among Qt's own options too.
  EXPECT_EQ(rufe({"-style", "fusion", "--version"}).text, version + "\n");
}

TEST(Befehlszeile, OhneDieseOptionenStartetDasProgramm) {
  for (const std::vector<const char*>& argumente :
       std::vector<std::vector<const char*>>{{}, {"-style", "fusion"}, {"--helpx"}, {"-V"}}) {
    const Antwort a = rufe(argumente);
    EXPECT_FALSE(a.ende.has_value());
    EXPECT_TRUE(a.text.empty());
  }
}

}  // namespace
