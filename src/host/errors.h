// The one way a compilation stops early: ReportError throws CompileError,
// and the driver turns it into the report on the screen or in the error file.
#pragma once

#include <stdexcept>
#include <string>

namespace qf {

struct Compilation;

// A numbered compile error (codes 1 to 46), or an unnumbered one (code 0)
// whose `text` is the whole message: a file that cannot be opened, a table
// that is full, a block that is not closed. `located` tells whether the
// statement being compiled is known (line, file and line text are shown).
struct CompileError : std::runtime_error {
  int code = 0;
  std::string text;
  // Where the error was found, captured when it was raised.
  long lineNumber = 0;
  std::string fileName;
  std::string lineText;
  bool located = false;

  CompileError(int code_, std::string text_)
      : std::runtime_error(text_), code(code_), text(std::move(text_)) {}
};

// Ends the run without an error report: the usage screen, -help, or ESC.
struct StopRun {
  int status = 0;
};

// Raises error `code` with `text` at the statement being compiled; code 0
// reports `text` as the whole message. Never returns.
[[noreturn]] void ReportError(Compilation& c, const std::string& text, int code);

// A failure of the host (file, directory) that is not a numbered error.
[[noreturn]] void ReportHostFailure(const std::string& message);

// Opens the error file when it is named and not open yet. Returns false when
// reports go to the screen.
bool ErrorFileReady(Compilation& c);
// One line of an error report or warning: to the error file when one is
// named (opened at the first line), else to the screen.
void WriteErrorLine(Compilation& c, const std::string& text);

// Error 35 ("... DOS ...") unless the output platform is DOS.
void RequireDos(Compilation& c);

}  // namespace qf
