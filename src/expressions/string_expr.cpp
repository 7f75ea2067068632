#include "expressions/string_expr.h"

#include <cstdint>

#include "expressions/calls.h"
#include "expressions/expression.h"
#include "expressions/integer_expr.h"
#include "expressions/string_variables.h"
#include "frontend/expression_tree.h"
#include "frontend/builtins.h"
#include "frontend/tokenizer.h"
#include "host/emit.h"
#include "host/label_formats.h"
#include "symbols/constants.h"
#include "symbols/declare.h"
#include "symbols/variables.h"

namespace qf {

namespace {

// The temporary area holds eight blocks; deeper nesting would run past it.
constexpr int kTemporaryBlocks = 8;

[[noreturn]] void ReportTooManyTemporaries(Compilation& c, const std::string& what) {
  ReportError(c, "String expression nested too deeply (more than " + NumberText(kTemporaryBlocks) +
                     " string temporaries): " + what);
}

bool IsStringFunctionName(const std::string& upper) { return IsBuiltin(upper, BuiltinResult::kString); }

// Bytes one temporary block holds: the length word, the characters, the NUL.
long long TemporaryBlockSize(const Compilation& c) { return 1LL << c.options.tempstringsize; }

bool IsStringConstant(Compilation& c, const std::string& name, std::int32_t& number, std::string& text) {
  double d = 0;
  return LookupConstant(c, name, number, text, d) == kValueString;
}

bool IsStringFunction(Compilation& c, const std::string& name) {
  int index = 0;
  return FindFunction(c, name, index) == kTypeString;
}

// One counter serves all label words, so a label stays unique however often MID$ is compiled.
std::string NextLabel(Compilation& c, const char* word) { return word + NumberText(c.expr.StringLabelCounter++); }

// The code that appends the string value of `text` (a nested expression in
// its own temporary) to the temporary in EAX through a library routine that
// takes the source temporary in EBX.
void AppendThrough(Compilation& c, const std::string& text, const char* call) {
  // The nested expression leaves its own block address in EAX, so the outer one waits on the
  // stack. The release comes after the call because the routine still reads the source block.
  EmitCode(c, "PUSH EAX");
  StringExpression(c, text);
  EmitCode(c, "MOV EBX, EAX");
  EmitCode(c, "POP EAX");
  EmitCode(c, call);
  ReleaseTempString(c);
}

// STRING$(count, character) and SPACE$(count): `list` holds both arguments.
void StringFunction(Compilation& c, const std::string& list) {
  ScanScope scan(c, list);
  const int n = SplitArguments(c);
  // The arguments are copied out of the shared tokenizer state before the nested expressions scan
  // text of their own.
  std::string count = n >= 1 ? c.tok.ArgList[1] : std::string();
  std::string character = n >= 2 ? c.tok.ArgList[2] : std::string();
  scan.End();
  CheckArgumentCount(c, n, 2);
  EmitCode(c, "PUSH EAX");
  // A numeric second argument is the character code itself; a string argument supplies its first
  // character.
  if (IsStringExpression(c, character) == 2) {
    EvaluateExpression(c, character, kFormEax, 0);
    EmitCode(c, "PUSH EAX");
  } else {
    StringExpression(c, character);
    ReleaseTempString(c);
    // EBX still holds the string's length here, so it is cleared before BL takes the one
    // character. An empty string yields code 0, the NUL that StringExpression puts right after the
    // length word.
    EmitCode(c, "MOV EBX, 0");
    EmitCode(c, "MOV BL, [EAX+4]");
    EmitCode(c, "PUSH EBX");
  }
  // The character waits on the stack while the count is evaluated, since that evaluation may use
  // any register or reuse the released block.
  EvaluateExpression(c, count, kFormEax, 0);
  EmitCode(c, "MOV ECX, EAX");
  EmitCode(c, "POP EBX");
  EmitCode(c, "POP EAX");
  EmitCode(c, "CALL String$");
}

// MID$(string, start, length); start 0 is the first character. Start and
// length are cut to the string, so that only its own characters are copied.
void MidFunction(Compilation& c, const std::string& list) {
  ScanScope scan(c, list);
  const int n = SplitArguments(c);
  std::string text = n >= 1 ? c.tok.ArgList[1] : std::string();
  std::string start = n >= 2 ? c.tok.ArgList[2] : std::string();
  std::string length = n >= 3 ? c.tok.ArgList[3] : std::string();
  scan.End();
  CheckArgumentCount(c, n, 3);
  EmitCode(c, "PUSH EAX");
  EvaluateExpression(c, start, kFormEax, 0);
  EmitCode(c, "PUSH EAX");
  EvaluateExpression(c, length, kFormEax, 0);
  EmitCode(c, "PUSH EAX");
  StringExpression(c, text);
  EmitCode(c, "MOV ECX, EAX");
  // The pops run in reverse order of the pushes: the length goes to EBX, then the start to EDX.
  // The outer temporary's address stays on the stack until the copy.
  EmitCode(c, "POP EBX");
  EmitCode(c, "POP EDX");
  const std::string a = NextLabel(c, "midstart"), b = NextLabel(c, "midend"), l = NextLabel(c, "midlength");
  // EAX becomes the source length. For a string of 5 characters with start 3 and length 10, EDX
  // stays 3, the room left is 5 - 3 = 2 and EBX is cut to 2. A start of 7 is cut to 5, which
  // leaves room for 0 characters.
  EmitCode(c, "MOV EAX, [ECX]");
  EmitCode(c, "CMP EDX, 0");
  EmitCode(c, "JGE " + a);
  EmitCode(c, "MOV EDX, 0");
  EmitCode(c, a + ":");
  EmitCode(c, "CMP EDX, EAX");
  EmitCode(c, "JLE " + b);
  EmitCode(c, "MOV EDX, EAX");
  EmitCode(c, b + ":");
  EmitCode(c, "SUB EAX, EDX");
  EmitCode(c, "CMP EBX, EAX");
  EmitCode(c, "JLE " + l);
  EmitCode(c, "MOV EBX, EAX");
  EmitCode(c, l + ":");
  // Skips the length word, then the characters before the start, so that ECX addresses the first
  // character to copy.
  EmitCode(c, "ADD ECX, 4");
  EmitCode(c, "ADD ECX, EDX");
  EmitCode(c, "POP EAX");
  EmitCode(c, "CALL copytostring");
  ReleaseTempString(c);
}

// Appends the number's text to the temporary in EAX. Floating values are written straight behind
// the existing characters, while other values go through STR$ in the library.
void StrFunction(Compilation& c, std::string list) {
  int split = 0;
  if (ClassifyExpression(c, list, split) == kValueFloat || ReadsVal(c, list)) {
    const bool inside = c.sym.InsideProcedure == 1;
    EmitCode(c, "PUSH EAX");
    EvaluateExpression(c, list, kFormFpu, 1);
    // The text follows the expression's own type: a SINGLE is rounded to
    // SINGLE and printed with the digits a SINGLE holds; DOUBLE and EXTENDED
    // go as a DOUBLE with up to 15 digits.
    const bool single = FloatingType(c, list) == kTypeSingle;
    if (single) {
      EmitCode(c, "FSTP DWORD [tmpvar]");
      EmitCode(c, "MOV EBX, tmpvar");
    } else {
      EmitCode(c, "FSTP QWORD [tmpfpuvar2]");
      EmitCode(c, "MOV EBX, tmpfpuvar2");
    }
    EmitCode(c, "POP EAX");
    // EDX becomes the address just past the last character. With 2 characters already present it
    // is EAX + 2 + 4, the first free byte after the length word and the text.
    EmitCode(c, "MOV EDX, EAX");
    EmitCode(c, "ADD EDX, [EAX]");
    EmitCode(c, "ADD EDX, 4");
    // Inside a procedure ESI is the base for local variables, so it is kept across the conversion
    // call.
    if (inside) EmitCode(c, "PUSH ESI");
    EmitCode(c, "PUSH EAX");
    EmitCode(c, single ? "CALL single_2_asc" : "CALL double_2_asc");
    EmitCode(c, "MOV EBX, EAX");
    EmitCode(c, "MOV EDI, [varedi]");
    EmitCode(c, "POP EAX");
    if (inside) EmitCode(c, "POP ESI");
    // The conversion returns the number of characters it wrote, and adding that to the length word
    // makes them part of the string.
    EmitCode(c, "ADD [EAX], EBX");
    return;
  }
  EmitCode(c, "PUSH EAX");
  EvaluateExpression(c, list, kFormEax, 0);
  EmitCode(c, "MOV EBX, EAX");
  EmitCode(c, "POP EAX");
  EmitCode(c, "PUSH EAX");
  EmitCode(c, "CALL STR$");
  EmitCode(c, "POP EAX");
}

// A built-in function with an argument list; false for any other name.
bool BuiltInFunction(Compilation& c, const std::string& upper, const std::string& list) {
  const BuiltinFunction* f = FindBuiltin(upper);
  if (f == nullptr) return false;
  switch (f->id) {
    case BuiltinId::kUcase: AppendThrough(c, list, "CALL Lcase$"); break;  // the library's names are the other way round
    case BuiltinId::kLcase: AppendThrough(c, list, "CALL Ucase$"); break;
    case BuiltinId::kLtrim: AppendThrough(c, list, "call ltrim$"); break;
    case BuiltinId::kRtrim: AppendThrough(c, list, "call rtrim$"); break;
    case BuiltinId::kString: StringFunction(c, list); break;
    case BuiltinId::kSpace: StringFunction(c, list + ", 32"); break;
    case BuiltinId::kMid: MidFunction(c, list); break;
    case BuiltinId::kChr: {
      // The character goes through the stack so that copytostring checks the
      // room left in the temporary.
      std::string value = list;
      EmitCode(c, "PUSH EAX");
      EvaluateExpression(c, value, kFormEax, 0);
      EmitCode(c, "MOV ECX, EAX");
      EmitCode(c, "POP EAX");
      EmitCode(c, "PUSH ECX");
      EmitCode(c, "MOV ECX, ESP");
      EmitCode(c, "MOV EBX, 1");
      EmitCode(c, "CALL NEAR copytostring");
      EmitCode(c, "POP ECX");
      break;
    }
    case BuiltinId::kStr: StrFunction(c, list); break;
    default: return false;
  }
  return true;
}

void Operand(Compilation& c, const std::string& token, int kind) {
  const std::string list = c.tok.ArgText;
  const std::string upper = Upper(token);
  if (kind == kTokString) {
    if (token.empty()) return;
    if (static_cast<long long>(token.size()) + 5 > TemporaryBlockSize(c))
      ReportError(c, "String literal longer than a temporary string block: \"" + token.substr(0, 40) + "\"");
    const std::string label = "Inmd" + NumberText(c.expr.InlineStringCounter);
    EmitData(c, label + " DB '" + QuoteForDb(token) + "'");
    EmitCode(c, "MOV ECX, " + label);
    EmitCode(c, "MOV EBX, " + SignedText(static_cast<long long>(token.size())));
    EmitCode(c, "CALL NEAR copytostring");
    ++c.expr.InlineStringCounter;
    return;
  }
  if (kind == kTokWordList && token.empty()) {
    // A parenthesised group: its value is built in a temporary of its own.
    EmitCode(c, "PUSH EAX");
    StringExpression(c, list);
    EmitCode(c, "MOV ECX, EAX");
    EmitCode(c, "ADD ECX, 4");
    EmitCode(c, "POP EAX");
    EmitCode(c, "CALL NEAR copytostring");
    ReleaseTempString(c);
    return;
  }
  if (kind == kTokWord && upper == "INKEY$") {
    EmitCode(c, "CALL INKEY$");
    return;
  }
  if (kind == kTokWord && c.expr.ReadingInput && upper == kInputField) {
    EmitCode(c, "CALL qf_input_field");
    return;
  }
  if (kind == kTokWord && c.expr.ReadingInput && upper == kInputLine) {
    EmitCode(c, "CALL qf_input_rest");
    return;
  }
  // Inside a STRING FUNCTION its own name without a list is its result.
  if ((kind == kTokWordList || (kind == kTokWord && Upper(token) != Upper(c.ctl.CurrentStringFunctionName))) &&
      IsStringFunction(c, token)) {
    EmitCode(c, "PUSH EAX");
    ScanScope scan(c, list);
    CompileProcedureCall(c, token, 2);
    scan.End();
    EmitCode(c, "MOV EBX, [EAX]");
    EmitCode(c, "MOV ECX, EAX");
    EmitCode(c, "ADD ECX, 4");
    EmitCode(c, "POP EAX");
    EmitCode(c, "CALL NEAR copytostring");
    ReleaseTempString(c);
    return;
  }
  if (kind == kTokWordList && BuiltInFunction(c, upper, list)) return;
  std::int32_t number = 0;
  std::string text;
  if (kind == kTokWord && IsStringConstant(c, token, number, text)) {
    EmitCode(c, "MOV ECX, " + genlabel::StringConstant(number));
    EmitCode(c, "MOV EBX, " + SignedText(static_cast<long long>(text.size())));
    EmitCode(c, "CALL NEAR copytostring");
    return;
  }
  if (kind != kTokWord && kind != kTokWordList) ReportError(c, token, Err::kNotFound);
  std::string index = list;
  if (kind == kTokWordList && TrimText(index).empty()) index = "0";
  // A string never assigned is created empty, as a number starts at 0.
  if (LoadStringVariable(c, upper, 2, index) < 0 &&
      (kind != kTokWord || !CreateOnFirstUse(c, token) || LoadStringVariable(c, upper, 2, index) < 0))
    ReportError(c, token, Err::kNotFound);
  EmitCode(c, "CALL NEAR copytostring");
}

// Lowers the nesting count again on every way out of the scope, also when an exception passes
// through.
struct DepthGuard {
  int& depth;
  explicit DepthGuard(int& d) : depth(d) { ++depth; }
  ~DepthGuard() { --depth; }
};

}  // namespace

void CheckArgumentCount(Compilation& c, int count, int expected) {
  if (count != expected) ReportError(c, "", Err::kArgumentCount);
}

void HoldTemporaries(Compilation& c, int count, const std::string& what) {
  c.expr.StringDepth += count;
  if (c.expr.StringDepth > kTemporaryBlocks) ReportTooManyTemporaries(c, what);
}

void StringExpression(Compilation& c, const std::string& text) {
  // An empty text would scan the rest of the current line instead.
  if (TrimText(text).empty()) ReportExpressionExpected(c, "");
  WriteComment(c, "String Parser: " + text);
  if (c.expr.StringDepth >= kTemporaryBlocks) ReportTooManyTemporaries(c, text);
  DepthGuard guard(c.expr.StringDepth);
  if (c.sym.InsideProcedure == 1) c.expr.ProcedureTakesTemporaries = true;
  ScanScope scan(c, text);
  EmitCode(c, "INC DWORD [curtmpblock]");
  EmitCode(c, "MOV EAX, [curtmpblock]");
  EmitCode(c, "SHL EAX, " + SignedText(c.options.tempstringsize));
  EmitCode(c, "ADD EAX, [tmpblockoffset]");
  EmitCode(c, "MOV DWORD [EAX], 0");
  int state = 0;
  for (;;) {
    int kind = 0;
    std::string token = NextToken(c, kind);
    if (kind == kTokWord && token == kEndOfLine) break;
    if (state == 1) {
      if (kind != kTokWord || token != "+") ReportError(c, token, Err::kPlusExpected);
      state = 2;
      continue;
    }
    if (kind == kTokInteger || kind == kTokReal) ReportError(c, token, Err::kNumberInString);
    Operand(c, token, kind);
    state = 1;
  }
  if (state == 2) ReportError(c, "String operand expected after \"+\": " + text);
  EmitCode(c, "MOV EBX, [EAX]");
  EmitCode(c, "MOV byte [EAX+EBX+4], 0");
  scan.End();
}

int IsStringExpression(Compilation& c, const std::string& text) {
  // An empty text is the rest of the current line.
  Expression e(text.empty() ? RestOfLine(c) : text);
  RequireNestingRoom(c, 1);
  int result = 2;
  for (std::size_t i = 0; const ExprNode* at = e.At(c, i); ++i) {
    const ExprNode& node = *at;
    if (node.kind == ExprNode::Kind::kString || IsStringFunctionName(Upper(node.text))) return 1;
    if (node.kind == ExprNode::Kind::kInteger || node.kind == ExprNode::Kind::kReal) break;
    const std::string& word = node.text;
    const bool letter = !word.empty() && word[0] >= 'A' && word[0] <= 'z';
    if (((node.kind == ExprNode::Kind::kWord && letter) || node.kind == ExprNode::Kind::kApply) && !word.empty()) {
      std::int32_t number = 0;
      std::string constantText;
      // A name with the "$" suffix is a string even before it is declared.
      if (word.back() == '$' || LoadStringVariable(c, word, 0, node.list) >= 0 ||
          (node.kind == ExprNode::Kind::kWord && IsStringConstant(c, word, number, constantText)) ||
          IsStringFunction(c, word))
        result = 1;
    }
  }
  return result;
}

}  // namespace qf
