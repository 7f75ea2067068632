/*
 * Turns OPEN, CLOSE, GET, PUT and SEEK into assembly that loads registers and calls the run-time
 * library's file routines. Each statement takes its operands as text, through the cursor, and
 * evaluates them one after another into EAX. As every evaluation reuses EAX, a value needed later
 * waits on the machine stack or in the word filetmp. The file number ends up in EAX for each call
 * that takes one, with the position, name or data address in EBX.
 */
#include "statements/files.h"

#include <vector>

#include "expressions/expression.h"
#include "expressions/integer_expr.h"
#include "expressions/string_expr.h"
#include "frontend/token.h"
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
  // Blanks go first because StripHash looks only at the first character: " #1" becomes "1", while
  // a lone "#" becomes empty and is reported.
  std::string number = StripHash(TrimLeft(text));
  if (TrimText(number).empty()) ReportError(c, "", Err::kArgumentCount);
  return number;
}

// The text is taken by value, so the evaluator works on a copy and the caller's operand stays as
// it was.
void EvaluateIntoEax(Compilation& c, std::string text) { EvaluateExpression(c, text, kFormEax, 0); }

// The byte count of a whole record, when `argument` names a record (scalar
// or array element) rather than one of its fields; 0 otherwise.
std::int32_t WholeRecordSize(Compilation& c, const std::string& argument) {
  const std::string name = TokenCursor(c, argument).Next().text;
  // A dotted name is a field, which is transferred by its own type's size.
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

void OpenStatement(Compilation& c, TokenCursor& cursor) {
  const std::string& line = cursor.Text();
  const auto start = static_cast<std::size_t>(cursor.End());
  std::size_t forAt = std::string::npos;
  for (;;) {
    // The position before the token is kept because the name is cut out of the raw line: in OPEN
    // a$ FOR BINARY AS #1 it is the text between the keyword and FOR, "a$".
    const auto before = static_cast<std::size_t>(cursor.End());
    const Token& token = cursor.Next();
    if (token.IsEnd()) cursor.Fail(token, "", Err::kIsWithoutCondition);
    if (token.kind == Token::Kind::kWord && Upper(token.text) == "FOR") {
      forAt = line.find_first_not_of(" \t", before);
      break;
    }
  }
  std::string name = TrimText(line.substr(start, forAt - start));

  const Token& modeToken = cursor.Next();
  const std::string mode = modeToken.Shown();
  // The word after the mode is read on trial; when it is not ACCESS, the cursor goes back so that
  // AS can still be found.
  std::size_t kept = cursor.Position();
  // ACCESS READ, WRITE or READ WRITE opens the file with that access only
  // (DOS's numbers: 0, 1, 2); another access word changes nothing.
  int access = -1;
  if (Upper(cursor.Next().text) != "ACCESS") {
    cursor.Rewind(kept);
  } else {
    std::string word = Upper(cursor.Next().text);
    if (word == "WRITE") access = 1;
    if (word == "READ") {
      access = 0;
      // READ alone must give back the word after it, normally AS; only READ WRITE consumes both
      // and gives 2.
      kept = cursor.Position();
      if (Upper(cursor.Next().text) == "WRITE")
        access = 2;
      else
        cursor.Rewind(kept);
    }
  }
  const Token& as = cursor.Next();
  if (Upper(as.text) != "AS") cursor.Fail(as, "", Err::kAsExpected);
  if (Upper(mode) != "BINARY") cursor.Fail(modeToken, mode, Err::kBadFileMode);
  std::string rest = cursor.Rest();
  std::string number = FileNumberText(c, rest);
  if (name.empty()) ReportError(c, "", Err::kArgumentCount);

  EvaluateIntoEax(c, number);
  // The number waits on the stack while the name's code runs, then returns to EAX once the name is
  // in EBX.
  EmitCode(c, "PUSH eax");
  StringExpression(c, name);
  EmitCode(c, "MOV EBX, eax");
  EmitCode(c, "POP eax");
  // With no access chosen, ECX is not loaded and the plain open routine is called.
  if (access < 0) {
    EmitCode(c, "CALL OpenFile");
  } else {
    EmitCode(c, "MOV ECX, " + NumberText(access));
    EmitCode(c, "CALL OpenFileAccess");
  }
}

void CloseStatement(Compilation& c, TokenCursor& cursor) {
  const std::size_t kept = cursor.Position();
  if (cursor.Next().IsEnd()) {
    EmitCode(c, "Call CloseAll");
    return;
  }
  // The token read to test for a bare CLOSE is the first operand here, so it is handed back before
  // the list is split.
  cursor.Rewind(kept);
  // CLOSE #1, #2 closes each file named.
  for (const std::string& argument : cursor.Arguments()) {
    EvaluateIntoEax(c, FileNumberText(c, argument));
    EmitCode(c, "CALL CloseFile");
  }
}

void GetPutStatement(Compilation& c, TokenCursor& cursor, int direction) {
  WriteComment(c, "****** READ/WRITE DATA FROM FILE (GET/PUT) ******");
  std::vector<std::string> args = cursor.Arguments();
  if (args.size() < 3) ReportError(c, "", Err::kArgumentCount);
  std::string number = FileNumberText(c, args[0]);
  // The position may be blank, as in GET #1, , x: no Setfilepos call is then emitted. The operands
  // after it may not be blank.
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
    // This precedes the size and address lookups, which need the variable to exist.
    CreateArgumentOnFirstUse(c, variable);
    std::int32_t recordSize = WholeRecordSize(c, variable);
    int type = VarPtr(c, variable);
    // This test comes before the type tests because VarPtr reports a record as its first field: a
    // record starting with a LONG would otherwise transfer just 4 bytes.
    if (recordSize > 0) {
      // A whole record: all of its bytes, not just its first field.
      EmitCode(c, "MOV ECX, " + SignedText(recordSize));
      EmitCode(c, "MOV EBX, EAX");
    } else if (type == kTypeString) {
      // VarPtr leaves a string's characters addressed by ECX, but the file routines expect the
      // address in EBX and the byte count in ECX.
      EmitCode(c, "XCHG ECX, EBX");
    } else {
      int size = TypeSize(type);
      if (size <= 0) ReportError(c, variable, Err::kBadConstantType);
      EmitCode(c, "MOV ECX, " + NumberText(size));
      EmitCode(c, "MOV EBX, EAX");
    }
  } else {
    // In the four-operand form the third operand is the byte count and the fourth the address; the
    // address is evaluated first and waits on the stack.
    EvaluateIntoEax(c, args[3]);
    EmitCode(c, "PUSH EAX");
    EvaluateIntoEax(c, args[2]);
    EmitCode(c, "MOV ECX, EAX");
    EmitCode(c, "POP EBX");
  }
  EmitCode(c, "MOV EAX, [filetmp]");
  EmitCode(c, direction == 1 ? "CALL FileGet" : "CALL FilePut");
}

void SeekStatement(Compilation& c, TokenCursor& cursor) {
  std::vector<std::string> args = cursor.Arguments();
  if (args.size() < 2 || TrimText(args[1]).empty()) ReportError(c, "", Err::kArgumentCount);
  EvaluateIntoEax(c, FileNumberText(c, args[0]));
  // Setfilepos takes the same registers as in GET and PUT: file number in EAX, position in EBX.
  EmitCode(c, "PUSH EAX");
  EvaluateIntoEax(c, args[1]);
  EmitCode(c, "MOV EBX, EAX");
  EmitCode(c, "POP EAX");
  EmitCode(c, "CALL Setfilepos");
}

}  // namespace qf
