/*
 * Turns a failure met while compiling into a thrown CompileError that carries its place, and
 * writes warnings and report lines to the error file or the console. A place is computed from the
 * live state in the Compilation (include level, line counter, outermost scanned statement), so it
 * has to be taken before compiling moves on. The writers share ErrorFileReady, which opens the
 * file at first use and, when that fails, clears its name so that later lines go to the console.
 * The platform queries at the end also record that the target has been relied on.
 */
#include "host/errors.h"

#include <algorithm>
#include <cctype>

#include "driver/compilation.h"
#include "host/program_files.h"

namespace qf {

namespace {

bool SameLetter(char a, char b) {
  // tolower is undefined for negative values, which a plain char above 127 can be, hence the
  // casts.
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

bool IsNamePart(char ch) { return std::isalnum(static_cast<unsigned char>(ch)) != 0 || ch == '_' || ch == '$'; }

// Where `what` stands in `line` from `from` on, ignoring case: as a whole
// word when it is one there, else anywhere.
std::size_t FindIgnoringCase(const std::string& line, const std::string& what, std::size_t from) {
  if (what.empty() || from > line.size()) return std::string::npos;
  std::size_t anywhere = std::string::npos;
  for (auto at = line.begin() + static_cast<std::ptrdiff_t>(from);;) {
    at = std::search(at, line.end(), what.begin(), what.end(), SameLetter);
    if (at == line.end()) return anywhere;
    std::size_t i = static_cast<std::size_t>(at - line.begin());
    // The first match of any sort is remembered as the fallback. Looking for "print" in "PRINTX =
    // PRINT" notes 0, rejects it because "X" continues the name, and returns 9.
    if (anywhere == std::string::npos) anywhere = i;
    // An edge of `what` that is no name character, such as "(", needs no word boundary on that
    // side.
    bool before = i == 0 || !IsNamePart(line[i - 1]) || !IsNamePart(what.front());
    bool after = i + what.size() >= line.size() || !IsNamePart(line[i + what.size()]) || !IsNamePart(what.back());
    if (before && after) return i;
    ++at;
  }
}

std::string Trimmed(const std::string& text) {
  std::size_t a = text.find_first_not_of(" \t");
  if (a == std::string::npos) return std::string();
  std::size_t b = text.find_last_not_of(" \t");
  return text.substr(a, b - a + 1);
}

// The column (from 1) of `about` in the physical line, looked for from the
// statement being compiled on; else the statement's own first character; 0
// when neither is in the line.
int ColumnOf(const std::string& line, const std::string& statement, const std::string& about) {
  std::string stmt = Trimmed(statement);
  std::size_t start = stmt.empty() ? std::string::npos : line.find(stmt);
  std::string word = Trimmed(about);
  if (!word.empty()) {
    std::size_t at = FindIgnoringCase(line, word, start == std::string::npos ? 0 : start);
    // The word may stand before the statement, so the whole line is tried next. Without a known
    // start the first search already began at 0.
    if (at == std::string::npos && start != std::string::npos) at = FindIgnoringCase(line, word, 0);
    if (at != std::string::npos) return static_cast<int>(at) + 1;
  }
  return start == std::string::npos ? 0 : static_cast<int>(start) + 1;
}

// The column in the physical line of `column` (from 1) of the statement;
// 0 when the statement is not in the line as written.
int LineColumnOf(const std::string& line, const std::string& statement, int column) {
  std::size_t lead = statement.find_first_not_of(" \t");
  std::string stmt = Trimmed(statement);
  if (stmt.empty() || column < 1) return 0;
  std::size_t start = line.find(stmt);
  if (start == std::string::npos) return 0;
  std::size_t offset = static_cast<std::size_t>(column - 1);
  // `column` counts the statement's leading blanks, but `start` is where its trimmed text begins,
  // so they are taken off. With "  X = 1", column 7 and the line "A: X = 1", start is 3 and offset
  // 6, giving 3 + 4 + 1 = 8. A column within the blanks gives the statement's first character.
  return static_cast<int>(start + (offset > lead ? offset - lead : 0)) + 1;
}

// The most of a source line or of a word an error report shows: a line of
// megabytes is cut, and "..." shows that it was.
constexpr std::size_t kShownTextBytes = 1000;

std::string Shown(const std::string& text) {
  if (text.size() <= kShownTextBytes) return text;
  return text.substr(0, kShownTextBytes) + "...";
}

}  // namespace

SourcePlace CurrentPlace(Compilation& c, const std::string& about) {
  SourcePlace at;
  int level = c.drv.IncludeLevel;
  // At a level outside the tables the file name stays empty, and DiagnosticPrefix then falls back
  // to "qforge: ".
  if (level >= 0 && level < DriverState::kIncludeLevels) {
    at.lineNumber = c.drv.LineCounter[static_cast<std::size_t>(level)];
    at.fileName = c.drv.FileNameTable[static_cast<std::size_t>(level)];
  }
  at.lineText = c.drv.SourceLineText;
  // The statement is the outermost text the scanner reads (inner scans read
  // parts of it).
  const std::string& statement = c.tok.Stack.empty() ? c.tok.CurrentLine : c.tok.Stack.front().first;
  at.statement = statement;
  at.column = ColumnOf(at.lineText, statement, about);
  return at;
}

namespace {

// The texts are cut only here, after the column was found in the full line, so the column can lie
// beyond what is shown.
[[noreturn]] void Raise(Compilation& c, const std::string& text, Err code, const SourcePlace& at) {
  CompileError e(code, Shown(text));
  e.lineNumber = at.lineNumber;
  e.fileName = at.fileName;
  e.lineText = Shown(at.lineText);
  e.statement = Shown(at.statement);
  e.column = at.column;
  e.located = c.drv.ReportLocation;
  throw e;
}

}  // namespace

void ReportError(Compilation& c, const std::string& text, Err code) { Raise(c, text, code, CurrentPlace(c, text)); }

void ReportErrorAtColumn(Compilation& c, const std::string& text, Err code, int column) {
  SourcePlace at = CurrentPlace(c, text);
  int known = LineColumnOf(at.lineText, at.statement, column);
  // When the statement can't be found in the line, the column CurrentPlace derived from `text`
  // stays.
  if (known > 0) at.column = known;
  Raise(c, text, code, at);
}

void ReportErrorAt(Compilation& c, const SourcePlace& at, const std::string& message, const std::string& note) {
  CompileError e(Err::kMessage, message);
  e.lineNumber = at.lineNumber;
  e.fileName = at.fileName;
  e.lineText = at.lineText;
  e.column = at.column;
  e.located = c.drv.ReportLocation;
  e.note = note;
  throw e;
}

std::string DisplayFileName(const Compilation& c, const std::string& name) {
  if (name == c.options.SourceFileName && !c.options.SourceFileTyped.empty()) return c.options.SourceFileTyped;
  return name;
}

std::string DiagnosticPrefix(const Compilation& c, const SourcePlace& at, bool located) {
  if (!located || at.fileName.empty()) return "qforge: ";
  std::string prefix = DisplayFileName(c, at.fileName) + ":" + std::to_string(at.lineNumber) + ":";
  if (at.column > 0) prefix += std::to_string(at.column) + ":";
  return prefix + " ";
}

void WriteDiagnosticLine(Compilation& c, const std::string& text) {
  if (ErrorFileReady(c))
    c.files.WriteLine(kChError, text);
  else
    c.console().WriteDiagnostic(text);
}

void WriteWarning(Compilation& c, const std::string& message, const std::string& detail, const std::string& about) {
  if (c.options.errorformat == kErrorFormatLine) {
    // `message` and `detail` are joined with nothing between them, so a detail must bring its own
    // separator.
    WriteDiagnosticLine(c, DiagnosticPrefix(c, CurrentPlace(c, about), c.drv.ReportLocation) + "warning: " + message +
                               detail);
    return;
  }
  WriteErrorLine(c, "Warning: " + message);
  if (!detail.empty()) WriteErrorLine(c, detail);
}

void ReportError(Compilation& c, const std::string& message) { ReportError(c, message, Err::kMessage); }

void ReportHostFailure(const std::string& message) { throw CompileError(Err::kMessage, message); }

bool ErrorFileReady(Compilation& c) {
  if (c.options.ErrorFileName.empty()) return false;
  if (c.drv.ErrorFileOpen && c.files.IsOpen(kChError)) return true;
  // Checked before opening, because opening for output would replace the program's own file.
  // Clearing the name makes the refusal appear once.
  if (IsProgramFile(c, c.options.ErrorFileName)) {
    c.console().WriteLine(ReplacesProgramFile("The error file", c.options.ErrorFileName));
    c.options.ErrorFileName.clear();
    return false;
  }
  try {
    c.files.Open(kChError, c.options.ErrorFileName, host::OpenMode::Output);
  } catch (const CompileError& e) {
    // Nowhere to write it: the report goes to the screen instead.
    c.options.ErrorFileName.clear();
    c.console().WriteLine(e.text);
    return false;
  }
  c.drv.ErrorFileOpen = true;
  return true;
}

void WriteErrorLine(Compilation& c, const std::string& text) {
  if (ErrorFileReady(c))
    c.files.WriteLine(kChError, text);
  else
    c.console().WriteLine(text);
}

void RequireDos(Compilation& c) {
  if (TargetPlatform(c) != kDos) ReportError(c, "DOS", Err::kWrongPlatform);
}

int TargetPlatform(Compilation& c) {
  // Asking is enough to set this, even if the caller then writes nothing that depends on the
  // answer.
  c.drv.TargetUsed = true;
  return c.options.platform;
}

bool TargetIsDos(Compilation& c) { return TargetPlatform(c) != kWin32; }

}  // namespace qf
