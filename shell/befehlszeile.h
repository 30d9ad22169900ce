#pragma once

#include <iostream>
#include <optional>

// The options the program answers on the terminal before it opens a window: --help (-h)
// and --version (-v). With one of them it writes its answer and gives the exit code to end
// with; otherwise nothing, and the program starts. Other arguments are Qt's own.
std::optional<int> befehlszeile(int argc, const char* const argv[], std::ostream& aus = std::cout);
