// The compiler's entry: options, work files, the compile loop and the report.
#pragma once

#include <string>

#include "driver/compilation.h"

namespace qf {

// Runs one whole compilation for `commandLine` (the arguments as one text, as
// the system passes it) and returns the process exit status: 0 success or
// -help, 1 compile error, 2 usage screen after a bad or incomplete command line.
int RunCompiler(host::Host& host, const std::string& commandLine);

// The parts of a run, for tests.
std::string FindTempDirectory(Compilation& c);
void ParseCommandLine(Compilation& c);
void ReadProjectFile(Compilation& c, const std::string& fileName);
void PrintColoured(Compilation& c, const std::string& text);
[[noreturn]] void ShowUsage(Compilation& c);
void CompileSource(Compilation& c);
bool ReadSourceLine(Compilation& c, int channel, std::string& target);
// Writes the report of `error` to the screen or the error file.
void WriteErrorReport(Compilation& c, const CompileError& error);
void WriteErrorLine(Compilation& c, const std::string& text);

}  // namespace qf
