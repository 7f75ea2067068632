// Header lines at the top of a BASIC program that tell a test how to build
// and run it; each starts with "' " (a comment to the compiler):
//   ' QFORGE: options   extra compiler options
//   ' QFRUN: options    extra test-machine options (--keys ..., --limit ...)
//   ' EXIT: n           expected exit status (default 0)
//   ' DOS32 ONLY        no Win32 build (the program uses DOS services)
//   ' WIN32 OUT: FILE   the Win32 build prints FILE (beside the program) instead
//   ' WIN32 EXIT: n     the Win32 build's exit status, when it differs
//   ' ALSO QFORGE: options
//                       run the program once more on both targets with these
//                       options added; repeat the line for more runs
//   ' ALSO OUT: FILE    that run (the ALSO QFORGE line above it) prints FILE
//                       (beside the program) instead of the usual screen
//   ' TIMED             the screen shows times the program measured, which
//                       change with the code it runs: no run with the
//                       run-time checks on (every other program that ends
//                       normally also runs with -checkbounds and
//                       -linenumbers true and must print the same)
#pragma once

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace qf::test {

// A further run of the same program under more options.
struct ExtraRun {
  std::string compiler;  // added to the program's own options
  std::string output;    // expected screen file, when it differs from the usual one
};

struct ProgramSettings {
  std::string compiler, machine;
  int exit = 0;
  bool exitGiven = false;
  bool dosOnly = false;
  bool timed = false;
  std::string win32Output;  // expected screen file of the Win32 build, when it differs
  int win32Exit = -1;       // its exit status, when it differs
  std::vector<ExtraRun> extraRuns;
  std::string problem;  // a header line the runner cannot follow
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
    if (value("TIMED")) s.timed = true;
    if (const char* v = value("WIN32 OUT:")) std::istringstream(v) >> s.win32Output;
    if (const char* v = value("WIN32 EXIT:")) s.win32Exit = std::atoi(v);
    if (const char* v = value("ALSO QFORGE:")) s.extraRuns.push_back({std::string(" ") + v, ""});
    if (const char* v = value("ALSO OUT:")) {
      if (s.extraRuns.empty())
        s.problem = "' ALSO OUT: needs an ' ALSO QFORGE: line above it";
      else
        std::istringstream(v) >> s.extraRuns.back().output;
    }
  }
  return s;
}

}  // namespace qf::test
