// The compiler's entry: options, work files, the compile loop and the report.
#pragma once

#include <string>
#include <vector>

#include "driver/compilation.h"

namespace qf {

// Runs one whole compilation for `commandLine` (the arguments as one text, as
// the system passes it) and returns the process exit status: 0 success or
// -help, 1 compile error, 2 usage screen after a bad or incomplete command line.
int RunCompiler(host::Host& host, const std::string& commandLine);
// The same for the arguments as the system passes them: each is one word of
// the command line, whatever blanks or quotes it holds.
int RunCompiler(host::Host& host, const std::vector<std::string>& arguments);

// The parts of a run, for tests.

// The command line as the option reader sees it: leading blanks removed, cut
// at the first NUL or CR, letters in capitals.
std::string PrepareCommandLine(const std::string& arguments);
// The same without the capitals.
std::string TrimCommandLine(const std::string& arguments);
// Reads the options of `commandLine` (in capitals) or of a project file's parameters.
void ParseCommandLine(Compilation& c, const std::string& commandLine);
void ReadProjectFile(Compilation& c, const std::string& fileName);
void PrintColoured(Compilation& c, const std::string& text);
// Prints the usage screen and ends the run with `status`.
[[noreturn]] void ShowUsage(Compilation& c, int status);
// Decimal text, or hexadecimal with "h" / binary with "b" at the end.
bool ParseIntegerText(const std::string& text, long long& value);

// Writes every work file into the -keepworkfiles directory (when one was
// given), creating it; a failure is reported on the console, not as an error
// of the compilation.
void KeepWorkFiles(Compilation& c);
// The directory of the run-time library files.
std::string FindLibraryDirectory(const host::Host& host);

// The whole compile loop, from opening the work files to the completion file.
void CompileSource(Compilation& c);
// Opens the work files of the compile loop (CleanSource on channel 1 for
// input, the code, data and side files, and the error file).
void OpenLoopFiles(Compilation& c);
// Compiles every line of CleanSource (open on channel 1) and writes the end
// jump; the work files stay open.
void CompileLines(Compilation& c);
// Compiles the statement in CurrentLine (cursor at 0). Returns false when the
// rest of the physical line is not to be looked at.
bool CompileStatement(Compilation& c);

// Writes the report of `error` to the screen or the error file.
void WriteErrorReport(Compilation& c, const CompileError& error);

}  // namespace qf
