// Header lines at the top of a BASIC program that tell a test how to build
// and run it; each starts with "' " (a comment to the compiler):
//   ' QFORGE: options   extra compiler options
//   ' QFRUN: options    extra test-machine options (--keys ..., --limit ...)
//   ' EXIT: n           expected exit status (default 0)
//   ' DOS32 ONLY        no Win32 build (the program uses DOS services)
#pragma once

#include <cstdlib>
#include <sstream>
#include <string>

namespace qf::test {

struct ProgramSettings {
  std::string compiler, machine;
  int exit = 0;
  bool exitGiven = false;
  bool dosOnly = false;
};

inline ProgramSettings ReadProgramSettings(const std::string& source) {
  ProgramSettings s;
  std::istringstream in(source);
  std::string line;
  while (std::getline(in, line) && line.rfind("' ", 0) == 0) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto value = [&](const char* key) -> const char* {
      std::size_t n = std::char_traits<char>::length(key);
      return line.compare(2, n, key) == 0 ? line.c_str() + 2 + n : nullptr;
    };
    if (const char* v = value("QFORGE:")) s.compiler += std::string(" ") + v;
    if (const char* v = value("QFRUN:")) s.machine += std::string(" ") + v;
    if (const char* v = value("EXIT:")) {
      s.exit = std::atoi(v);
      s.exitGiven = true;
    }
    if (value("DOS32 ONLY")) s.dosOnly = true;
  }
  return s;
}

}  // namespace qf::test
