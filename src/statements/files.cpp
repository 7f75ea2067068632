#include "statements/files.h"

#include <vector>

#include "expressions/expression.h"
#include "expressions/integer_expr.h"
#include "expressions/string_expr.h"
#include "frontend/tokenizer.h"
#include "host/emit.h"
#include "host/errors.h"
#include "symbols/addressing.h"
#include "symbols/records.h"
#include "symbols/variables.h"

namespace qf {

namespace {

std::string TrimLeft(const std::string& text) {
  std::size_t i = text.find_first_not_of(" \t");
  return i == std::string::npos ? std::string() : text.substr(i);
}

// A file number operand: leading blanks and one "#" removed; an empty one is
// an argument missing.
std::string FileNumberText(Compilation& c, const std::string& text) {
  std::string number = StripHash(TrimLeft(text));
  if (TrimText(number).empty()) ReportError(c, "", Err::kArgumentCount);
  return number;
}

void EvaluateIntoEax(Compilation& c, std::string text) { EvaluateExpression(c, text, kFormEax, 0); }

// The arguments after the keyword, split at top-level commas.
std::vector<std::string> Arguments(Compilation& c) {
  int n = SplitArguments(c);
  return std::vector<std::string>(c.tok.ArgList.begin() + 1, c.tok.ArgList.begin() + 1 + n);
}

// The byte count of a whole record, when `argument` names a record (scalar
// or array element) rather than one of its fields; 0 otherwise.
std::int32_t WholeRecordSize(Compilation& c, const std::string& argument) {
  ScanScope scan(c, argument);
  int kind = 0;
  std::string name = NextToken(c, kind);
  scan.End();
  if (name.find('.') != std::string::npos) return 0;
  LookupResult r;
  if (LookupName(c, name, r) < 0 || r.recordType.empty()) return 0;
  int index = 0;
  return RecordSize(c, r.recordType, index);
}

}  // namespace

std::string StripHash(const std::string& text) {
  if (!text.empty() && text[0] == '#') return text.substr(1);
  return text;
}

void OpenStatement(Compilation& c) {
  const std::string& line = c.tok.CurrentLine;
  const int start = c.tok.LineCursor;
  std::size_t forAt = std::string::npos;
  for (;;) {
    std::size_t before = static_cast<std::size_t>(c.tok.LineCursor);
    int kind = 0;
    std::string token = NextToken(c, kind);
    if (kind == kTokWord && token == kEndOfLine) ReportError(c, "", Err::kIsWithoutCondition);
    if (kind == kTokWord && Upper(token) == "FOR") {
      forAt = line.find_first_not_of(" \t", before);
      break;
    }
  }
  std::string name = TrimText(line.substr(static_cast<std::size_t>(start), forAt - static_cast<std::size_t>(start)));

  std::string mode = NextToken(c);
  int kept = c.tok.LineCursor;
  // ACCESS READ, WRITE or READ WRITE opens the file with that access only
  // (DOS's numbers: 0, 1, 2); another access word changes nothing.
  int access = -1;
  if (Upper(NextToken(c)) != "ACCESS") {
    c.tok.LineCursor = kept;
  } else {
    std::string word = Upper(NextToken(c));
    if (word == "WRITE") access = 1;
    if (word == "READ") {
      access = 0;
      kept = c.tok.LineCursor;
      if (Upper(NextToken(c)) == "WRITE")
        access = 2;
      else
        c.tok.LineCursor = kept;
    }
  }
  if (Upper(NextToken(c)) != "AS") ReportError(c, "", Err::kAsExpected);
  if (Upper(mode) != "BINARY") ReportError(c, mode, Err::kBadFileMode);
  std::string rest = static_cast<std::size_t>(c.tok.LineCursor) < line.size()
                         ? line.substr(static_cast<std::size_t>(c.tok.LineCursor))
                         : std::string();
  std::string number = FileNumberText(c, rest);
  if (name.empty()) ReportError(c, "", Err::kArgumentCount);

  EvaluateIntoEax(c, number);
  EmitCode(c, "PUSH eax");
  StringExpression(c, name);
  EmitCode(c, "MOV EBX, eax");
  EmitCode(c, "POP eax");
  if (access < 0) {
    EmitCode(c, "CALL OpenFile");
  } else {
    EmitCode(c, "MOV ECX, " + NumberText(access));
    EmitCode(c, "CALL OpenFileAccess");
  }
}

void CloseStatement(Compilation& c) {
  int kept = c.tok.LineCursor;
  int kind = 0;
  std::string token = NextToken(c, kind);
  if (kind == kTokWord && token == kEndOfLine) {
    EmitCode(c, "Call CloseAll");
    return;
  }
  c.tok.LineCursor = kept;
  // CLOSE #1, #2 closes each file named.
  for (const std::string& argument : Arguments(c)) {
    EvaluateIntoEax(c, FileNumberText(c, argument));
    EmitCode(c, "CALL CloseFile");
  }
}

void GetPutStatement(Compilation& c, int direction) {
  WriteComment(c, "****** READ/WRITE DATA FROM FILE (GET/PUT) ******");
  std::vector<std::string> args = Arguments(c);
  if (args.size() < 3) ReportError(c, "", Err::kArgumentCount);
  std::string number = FileNumberText(c, args[0]);
  std::string position = TrimText(args[1]);
  if (TrimText(args[2]).empty() || (args.size() >= 4 && TrimText(args[3]).empty()))
    ReportError(c, "", Err::kArgumentCount);

  EvaluateIntoEax(c, number);
  EmitCode(c, "MOV [filetmp], EAX");
  if (!position.empty()) {
    EvaluateIntoEax(c, position);
    EmitCode(c, "MOV EBX, EAX");
    EmitCode(c, "MOV EAX, [filetmp]");
    EmitCode(c, "CALL Setfilepos");
  }
  if (args.size() == 3) {
    const std::string variable = TrimText(args[2]);
    CreateArgumentOnFirstUse(c, variable);
    std::int32_t recordSize = WholeRecordSize(c, variable);
    int type = VarPtr(c, variable);
    if (recordSize > 0) {
      // A whole record: all of its bytes, not just its first field.
      EmitCode(c, "MOV ECX, " + SignedText(recordSize));
      EmitCode(c, "MOV EBX, EAX");
    } else if (type == kTypeString) {
      EmitCode(c, "XCHG ECX, EBX");
    } else {
      int size = TypeSize(type);
      if (size <= 0) ReportError(c, variable, Err::kBadConstantType);
      EmitCode(c, "MOV ECX, " + NumberText(size));
      EmitCode(c, "MOV EBX, EAX");
    }
  } else {
    EvaluateIntoEax(c, args[3]);
    EmitCode(c, "PUSH EAX");
    EvaluateIntoEax(c, args[2]);
    EmitCode(c, "MOV ECX, EAX");
    EmitCode(c, "POP EBX");
  }
  EmitCode(c, "MOV EAX, [filetmp]");
  EmitCode(c, direction == 1 ? "CALL FileGet" : "CALL FilePut");
}

void SeekStatement(Compilation& c) {
  std::vector<std::string> args = Arguments(c);
  if (args.size() < 2 || TrimText(args[1]).empty()) ReportError(c, "", Err::kArgumentCount);
  EvaluateIntoEax(c, FileNumberText(c, args[0]));
  EmitCode(c, "PUSH EAX");
  EvaluateIntoEax(c, args[1]);
  EmitCode(c, "MOV EBX, EAX");
  EmitCode(c, "POP EAX");
  EmitCode(c, "CALL Setfilepos");
}

}  // namespace qf
