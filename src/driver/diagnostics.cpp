// The error report: a numbered message with the line, file and line text of
// the statement, on the screen or in the error file.
#include <vector>

#include "driver/driver.h"
#include "frontend/tokenizer.h"

namespace qf {

namespace {

constexpr int kRed = 4;
constexpr int kGrey = 7;
constexpr int kBright = 15;

// The message lines of `code`; `brightFrom` receives the index of the first
// line shown in bright white (or -1).
std::vector<std::string> MessageLines(int code, const std::string& text, int& brightFrom) {
  brightFrom = -1;
  switch (code) {
    case 0: return {text};
    case 1: return {"\" is missing"};
    case 2: brightFrom = 1; return {"Line can't start with this text: ", text};
    case 3: brightFrom = 1; return {"Can't use this word: ", text};
    case 4: return {"AS expected"};
    case 5: return {"* before string size"};
    case 6: return {"Only a number is accepted as the string size"};
    case 7: return {") expected"};
    case 8: return {"Can't start with operation"};
    case 9: return {"Can't use DIM SHARED inside a FUNCTION/SUB"};
    case 10: return {"Can't use TYPE inside a FUNCTION/SUB"};
    case 11: return {"Invalid DEF parameters"};
    case 12: return {"Variable/Constant already defined: " + text};
    case 13: return {"Invalid name object: " + text};
    case 14: return {"Object must be BYTE/INTEGER/LONG: " + text};
    case 15: return {"Object not found: " + text};
    case 16: return {"SUB not found:  " + text};
    case 17: return {"Only integer number accepted: " + text};
    case 18: return {"Array not defined: " + text};
    case 19: return {"Hey, it's stupid to have an empty \"\""};
    case 20: return {"+ expected: " + text};
    case 21: return {"Can't have numbers on a string operation: " + text};
    case 22: return {"Type structure doesn't exist: " + text};
    case 23: return {"Only string type object accepted: " + text};
    case 24: return {"Invalid size: " + text};
    case 25:
      return {"Real variable size arrays not avaiable in this version",
              "Use DIM " + text + " AS { STRING | VLSTRING }"};
    case 26: return {"IF without THEN"};
    case 27: return {"IF parameters don't match"};
    case 28: return {"Only variables(not arrays) are accepted on FOR line"};
    case 29: return {"Incomplete FOR line"};
    case 30: return {"END SELECT without SELECT CASE"};
    case 31: return {"Unkown SELECT CASE ERROR"};
    case 32: return {"IS must be followed by a condition"};
    case 33: return {"CASE without SELECT"};
    case 34: return {"Wrong EXIT Parameter"};
    case 35: return {"Output platform must be " + text + " to use this keyword"};
    case 36: return {"Can be only used if text window enabled"};
    case 37: return {"Argument-count mismatch"};
    case 38: return {"Invalid file mode: " + text};
    case 39: return {"Use DECLARE [SUB/FUNCTION]"};
    case 40: return {text + " is missing"};
    case 41: return {"Up to 40 chars are allowed on a constant name: " + text};
    case 42: return {"Invalid constant/variable type: " + text};
    case 43: return {"Invalid operation: " + text};
    case 44: return {"Only supported for variables declared using ATOFFSET"};
    case 45: return {"File not found: " + text};
    case 46: return {"%%ERRORENDCOMP processed: ", text};
    default: return {};
  }
}

}  // namespace

void WriteErrorReport(Compilation& c, const CompileError& error) {
  host::Console& con = c.console();
  bool toFile = ErrorFileReady(c);
  con.SetColor(kRed);
  std::string heading = "Error " + SignedText(error.code) + ": ";
  if (toFile)
    c.files.WriteLine(kChError, heading);
  else
    con.Write(heading);
  con.SetColor(kGrey);
  int brightFrom;
  std::vector<std::string> lines = MessageLines(error.code, error.text, brightFrom);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (static_cast<int>(i) == brightFrom) con.SetColor(kBright);
    WriteErrorLine(c, lines[i]);
  }
  if (error.located) {
    WriteErrorLine(c, "");
    WriteErrorLine(c, "At line: " + SignedText(error.lineNumber));
    WriteErrorLine(c, "Of file: " + error.fileName);
    WriteErrorLine(c, "");
    WriteErrorLine(c, "Line text: ");
    WriteErrorLine(c, error.lineText);
  } else if (lines.empty() && !toFile) {
    con.Write("\n");
  }
}

}  // namespace qf
