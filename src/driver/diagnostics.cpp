// The error report: a numbered message with the line, file and line text of
// the statement, on the screen or in the error file.
#include <vector>

#include "driver/driver.h"
#include "driver/hints.h"
#include "frontend/tokenizer.h"

namespace qf {

namespace {

// Turns a caught compile error into text for the user, in one of two layouts chosen by the
// errorformat option. Both layouts take their wording from the same code-to-lines table and their
// hints from the same source, so a message changed there changes in both. The place shown comes
// from the error record itself, not from the loop's current state. The long layout sets screen
// colours as it goes, while the one-line layout joins the message into a single diagnostic and
// sets none.
constexpr int kRed = 4;
constexpr int kGrey = 7;
constexpr int kBright = 15;

// The message lines of `code`; `brightFrom` receives the index of the first
// line shown in bright white (or -1).
std::vector<std::string> MessageLines(Err code, const std::string& text, int& brightFrom) {
  // Set on every call, so callers may pass an uninitialised int. Only the codes that quote the
  // offending text on a second line raise it to 1.
  brightFrom = -1;
  switch (code) {
    case Err::kMessage: return {text};
    case Err::kQuoteMissing: return {"\" is missing"};
    case Err::kBadLineStart: brightFrom = 1; return {"Line can't start with this text: ", text};
    case Err::kBadWord: brightFrom = 1; return {"Can't use this word: ", text};
    case Err::kAsExpected: return {"AS expected"};
    case Err::kStarBeforeSize: return {"* before string size"};
    case Err::kSizeNotNumber: return {"Only a number is accepted as the string size"};
    case Err::kCloseParenExpected: return {") expected"};
    case Err::kStartsWithOperation: return {"Can't start with operation"};
    case Err::kDimSharedInProcedure: return {"Can't use DIM SHARED inside a FUNCTION/SUB"};
    case Err::kTypeInProcedure: return {"Can't use TYPE inside a FUNCTION/SUB"};
    case Err::kBadDefParameters: return {"Invalid DEF parameters"};
    case Err::kAlreadyDefined: return {"Variable/Constant already defined: " + text};
    case Err::kBadName: return {"Invalid name object: " + text};
    case Err::kNotIntegerObject: return {"Object must be BYTE/INTEGER/LONG: " + text};
    case Err::kNotFound: return {"Object not found: " + text};
    case Err::kSubNotFound: return {"SUB not found:  " + text};
    case Err::kIntegerOnly: return {"Only integer number accepted: " + text};
    case Err::kArrayNotDefined: return {"Array not defined: " + text};
    case Err::kEmptyString: return {"Hey, it's stupid to have an empty \"\""};
    case Err::kPlusExpected: return {"+ expected: " + text};
    case Err::kNumberInString: return {"Can't have numbers on a string operation: " + text};
    case Err::kNoSuchType: return {"Type structure doesn't exist: " + text};
    case Err::kStringOnly: return {"Only string type object accepted: " + text};
    case Err::kBadSize: return {"Invalid size: " + text};
    case Err::kRealVlenArray:
      // The name goes into the suggested declaration: for A$ the second line reads "Use DIM A$ AS
      // { STRING | VLSTRING }".
      return {"Real variable size arrays not avaiable in this version",
              "Use DIM " + text + " AS { STRING | VLSTRING }"};
    case Err::kIfWithoutThen: return {"IF without THEN"};
    case Err::kIfMismatch: return {"IF parameters don't match"};
    case Err::kForNeedsVariable: return {"Only variables(not arrays) are accepted on FOR line"};
    case Err::kIncompleteFor: return {"Incomplete FOR line"};
    case Err::kEndSelectWithoutSelect: return {"END SELECT without SELECT CASE"};
    case Err::kSelectError: return {"Unkown SELECT CASE ERROR"};
    case Err::kIsWithoutCondition: return {"IS must be followed by a condition"};
    case Err::kCaseWithoutSelect: return {"CASE without SELECT"};
    case Err::kBadExit: return {"Wrong EXIT Parameter"};
    case Err::kWrongPlatform: return {"Output platform must be " + text + " to use this keyword"};
    case Err::kNeedsTextWindow: return {"Can be only used if text window enabled"};
    case Err::kArgumentCount: return {"Argument-count mismatch"};
    case Err::kBadFileMode: return {"Invalid file mode: " + text};
    case Err::kUseDeclare: return {"Use DECLARE [SUB/FUNCTION]"};
    case Err::kMissing: return {text + " is missing"};
    case Err::kConstantNameTooLong: return {"Up to 40 chars are allowed on a constant name: " + text};
    case Err::kBadConstantType: return {"Invalid constant/variable type: " + text};
    case Err::kBadOperation: return {"Invalid operation: " + text};
    case Err::kNeedsAtOffset: return {"Only supported for variables declared using ATOFFSET"};
    case Err::kFileNotFound: return {"File not found: " + text};
    case Err::kErrorEndComp: return {"%%ERRORENDCOMP processed: ", text};
  }
  // A code without a case yields no lines, so the report shows its number alone. A new Err value
  // needs a case above to get any wording.
  return {};
}

// The report as one line, "FILE:LINE:COLUMN: error N: MESSAGE", and a
// "note:" line for each hint.
void WriteErrorLineFormat(Compilation& c, const CompileError& error) {
  int brightFrom;
  std::vector<std::string> lines = MessageLines(error.code, error.text, brightFrom);
  std::string message;
  for (const std::string& line : lines) {
    // A line ending in a space is a lead-in such as "Can't use this word: ", and the text follows
    // it directly. Other lines are separate sentences and get "; " between them.
    if (!message.empty() && message.back() != ' ') message += "; ";
    message += line;
  }
  while (!message.empty() && message.back() == ' ') message.pop_back();
  // The values are positional, so their order must follow the members of SourcePlace.
  SourcePlace at{error.lineNumber, error.fileName, error.lineText, error.statement, error.column};
  std::string prefix = DiagnosticPrefix(c, at, error.located);
  // Free-text messages all share kMessage, whose number would tell nothing, so it is left out
  // here; the long layout prints it all the same.
  std::string number = error.code == Err::kMessage ? "" : " " + std::to_string(static_cast<int>(error.code));
  WriteDiagnosticLine(c, prefix + "error" + number + ": " + message);
  // Notes reuse the error's prefix, so each one points at the same place as the error it explains.
  for (const std::string& hint : HintsFor(c, error)) WriteDiagnosticLine(c, prefix + "note: " + hint);
}

}  // namespace

void WriteErrorReport(Compilation& c, const CompileError& error) {
  if (c.options.errorformat == kErrorFormatLine) {
    WriteErrorLineFormat(c, error);
    return;
  }
  host::Console& con = c.console();
  bool toFile = ErrorFileReady(c);
  con.SetColor(kRed);
  // The number is the enumerator's own value, so reordering Err would change the numbers users
  // see.
  std::string heading = "Error " + SignedText(static_cast<int>(error.code)) + ": ";
  if (toFile)
    c.files.WriteLine(kChError, heading);
  else
    con.Write(heading);
  con.SetColor(kGrey);
  int brightFrom;
  std::vector<std::string> lines = MessageLines(error.code, error.text, brightFrom);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The cast keeps the comparison signed, so -1 matches no index. The colour is not set back
    // afterwards: the lines that follow, place and hints included, are written with bright still
    // set.
    if (static_cast<int>(i) == brightFrom) con.SetColor(kBright);
    WriteErrorLine(c, lines[i]);
  }
  // An error without a source position skips the whole block, as its line number and file would
  // mean nothing.
  if (error.located) {
    WriteErrorLine(c, "");
    WriteErrorLine(c, "At line: " + SignedText(error.lineNumber));
    WriteErrorLine(c, "Of file: " + error.fileName);
    WriteErrorLine(c, "");
    WriteErrorLine(c, "Line text: ");
    WriteErrorLine(c, error.lineText);
  } else if (lines.empty() && !toFile) {
    // The heading was written without a line end. With no message and no place to follow it, this
    // ends the line so that later output starts on a fresh one.
    con.Write("\n");
  }
  for (const std::string& hint : HintsFor(c, error)) WriteErrorLine(c, "Hint: " + hint);
}

}  // namespace qf
