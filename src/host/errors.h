// The one way a compilation stops early: ReportError throws CompileError,
// and the driver turns it into the report on the screen or in the error file.
#pragma once

#include <stdexcept>
#include <string>

namespace qf {

struct Compilation;

// The numbered compile errors; the number is what the report shows.
enum class Err : int {
  kMessage = 0,  // unnumbered: the error's text is the whole message
  kQuoteMissing = 1,
  kBadLineStart = 2,
  kBadWord = 3,
  kAsExpected = 4,
  kStarBeforeSize = 5,
  kSizeNotNumber = 6,
  kCloseParenExpected = 7,
  kStartsWithOperation = 8,
  kDimSharedInProcedure = 9,
  kTypeInProcedure = 10,
  kBadDefParameters = 11,
  kAlreadyDefined = 12,
  kBadName = 13,
  kNotIntegerObject = 14,
  kNotFound = 15,
  kSubNotFound = 16,
  kIntegerOnly = 17,
  kArrayNotDefined = 18,
  kEmptyString = 19,
  kPlusExpected = 20,
  kNumberInString = 21,
  kNoSuchType = 22,
  kStringOnly = 23,
  kBadSize = 24,
  kRealVlenArray = 25,
  kIfWithoutThen = 26,
  kIfMismatch = 27,
  kForNeedsVariable = 28,
  kIncompleteFor = 29,
  kEndSelectWithoutSelect = 30,
  kSelectError = 31,
  kIsWithoutCondition = 32,
  kCaseWithoutSelect = 33,
  kBadExit = 34,
  kWrongPlatform = 35,
  kNeedsTextWindow = 36,
  kArgumentCount = 37,
  kBadFileMode = 38,
  kUseDeclare = 39,
  kMissing = 40,
  kConstantNameTooLong = 41,
  kBadConstantType = 42,
  kBadOperation = 43,
  kNeedsAtOffset = 44,
  kFileNotFound = 45,
  kErrorEndComp = 46,
};

// Where a statement stands: the file as the include table names it, the line
// number within that file, the whole physical line, and the column (from 1)
// of what the message is about, 0 when that is not known.
struct SourcePlace {
  long lineNumber = 0;
  std::string fileName;
  std::string lineText;
  std::string statement;  // the statement being compiled ("" when not known)
  int column = 0;
};

// A numbered compile error, or an unnumbered one (Err::kMessage) whose
// `text` is the whole message: a file that cannot be opened, a table
// that is full, a block that is not closed. `located` tells whether the
// statement being compiled is known (line, file and line text are shown).
struct CompileError : std::runtime_error {
  Err code = Err::kMessage;
  std::string text;
  // Where the error was found, captured when it was raised.
  long lineNumber = 0;
  std::string fileName;
  std::string lineText;
  std::string statement;  // the statement of the line that was compiled
  bool located = false;
  int column = 0;  // from 1; 0 when not known
  // A hint the raiser knows, shown after the report (as the report's other
  // hints are, which the driver finds from the message).
  std::string note;

  CompileError(Err code_, std::string text_) : std::runtime_error(text_), code(code_), text(std::move(text_)) {}
};

// Ends the run without an error report: the usage screen, -help, or ESC.
struct StopRun {
  int status = 0;
};

// Raises error `code` with `text` at the statement being compiled. Never
// returns.
[[noreturn]] void ReportError(Compilation& c, const std::string& text, Err code);
// Raises an unnumbered error whose whole text is `message`.
[[noreturn]] void ReportError(Compilation& c, const std::string& message);
// Raises error `code` about what stands at `column` (from 1) of the statement
// being compiled; 0 (not known) finds the column from `text`.
[[noreturn]] void ReportErrorAtColumn(Compilation& c, const std::string& text, Err code, int column);

// The place of the statement being compiled; `about` (a word of the
// message) gives the column where the line holds it.
SourcePlace CurrentPlace(Compilation& c, const std::string& about = std::string());
// Raises an unnumbered error located at `at` instead of the statement being
// compiled (a block reported at the line that opened it), with a hint.
[[noreturn]] void ReportErrorAt(Compilation& c, const SourcePlace& at, const std::string& message,
                                const std::string& note);

// The file name a one-line diagnostic shows: the program file as the user
// typed it (the command line is read in capitals), other files as their
// %%INCLUDE line wrote them.
std::string DisplayFileName(const Compilation& c, const std::string& name);
// "FILE:LINE:COLUMN: " (the column left out when not known), or "qforge: "
// for a place that is not in a file.
std::string DiagnosticPrefix(const Compilation& c, const SourcePlace& at, bool located);
// One line of the one-line error format: to the error file when one is named,
// else to standard error.
void WriteDiagnosticLine(Compilation& c, const std::string& text);
// A warning about the statement being compiled: "Warning: " and `message`,
// then `detail` on a line of its own (or, with -errorformat line, one line
// "FILE:LINE:COLUMN: warning: " with both; the column is that of `about`).
void WriteWarning(Compilation& c, const std::string& message, const std::string& detail,
                  const std::string& about = std::string());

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
// The platform of the code being written, for a generator whose lines
// depend on it: from here on a %%PLATFORM may not choose another one.
int TargetPlatform(Compilation& c);
bool TargetIsDos(Compilation& c);

}  // namespace qf
