#include "control/select.h"

#include <string_view>

#include "expressions/expression.h"
#include "expressions/string_expr.h"
#include "frontend/builtins.h"
#include "frontend/tokenizer.h"
#include "host/emit.h"
#include "host/fixup_markers.h"
#include "symbols/declare.h"
#include "symbols/variables.h"

namespace qf {

namespace {

// Characters `from`..`to` of CurrentLine, positions counted from 1; empty
// when the range is empty or lies past the end.
std::string LinePiece(const Compilation& c, int from, int to) {
  const std::string& line = c.tok.CurrentLine;
  if (from < 1) from = 1;
  if (to > static_cast<int>(line.size())) to = static_cast<int>(line.size());
  if (to < from) return std::string();
  return line.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
}

// What is written on `channel` goes to `lines` for the guard's lifetime.
class CodeInto {
 public:
  CodeInto(Compilation& c, int channel, std::vector<std::string>& lines) : c_(c), channel_(channel) {
    c_.files.OpenLines(channel_, lines);
  }
  ~CodeInto() { c_.files.Close(channel_); }
  CodeInto(const CodeInto&) = delete;
  CodeInto& operator=(const CodeInto&) = delete;

 private:
  Compilation& c_;
  int channel_;
};

// Sets a value for the guard's lifetime.
template <typename T>
class ValueGuard {
 public:
  ValueGuard(T& value, T temporary) : value_(value), saved_(value) { value_ = temporary; }
  ~ValueGuard() { value_ = saved_; }
  ValueGuard(const ValueGuard&) = delete;
  ValueGuard& operator=(const ValueGuard&) = delete;

 private:
  T& value_;
  T saved_;
};

// The names of a procedure as its end kept them (or the main program's,
// when `scope` is null) for the guard's lifetime.
class ScopeOf {
 public:
  ScopeOf(Compilation& c, ProcedureScope* scope) : c_(c), scope_(scope), inside_(c.sym.InsideProcedure) {
    c_.sym.InsideProcedure = scope_ ? 1 : 0;
    if (scope_) Swap();
  }
  ~ScopeOf() {
    if (scope_) Swap();
    c_.sym.InsideProcedure = inside_;
  }
  ScopeOf(const ScopeOf&) = delete;
  ScopeOf& operator=(const ScopeOf&) = delete;

 private:
  void Swap() {
    SymbolState& s = c_.sym;
    ControlState& k = c_.ctl;
    std::swap(s.Local, scope_->local);
    std::swap(s.LocalVlenStringTable, scope_->localVlen);
    std::swap(s.NextLocalOffset, scope_->nextLocalOffset);
    std::swap(s.NextLocalStringOffset, scope_->nextLocalStringOffset);
    std::swap(s.LocalStringFrameSlot, scope_->localStringFrameSlot);
    std::swap(k.CurrentProcedureNumber, scope_->procedureNumber);
    std::swap(k.ParameterBytes, scope_->parameterBytes);
    std::swap(k.FunctionResultName, scope_->functionResultName);
    std::swap(k.FunctionResultType, scope_->functionResultType);
    std::swap(k.CurrentStringFunctionName, scope_->currentStringFunctionName);
    std::swap(k.ParameterArrays, scope_->parameterArrays);
    std::swap(k.ParameterStringArrays, scope_->parameterStringArrays);
  }

  Compilation& c_;
  ProcedureScope* scope_;
  int inside_;
};

bool IsElseItem(const std::string& item) { return Upper(TrimText(item)) == "ELSE"; }

bool IsNameStart(char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || ch == '_'; }
bool IsNameChar(char ch) {
  return IsNameStart(ch) || (ch >= '0' && ch <= '9') || ch == '$' || ch == '%' || ch == '&' || ch == '!' || ch == '#' ||
         ch == '.';
}

// Every name written in `text`, outside string literals.
std::vector<std::string> NamesIn(const std::string& text) {
  std::vector<std::string> names;
  std::size_t i = 0;
  while (i < text.size()) {
    char ch = text[i];
    if (ch == '"') {
      std::size_t close = text.find('"', i + 1);
      i = close == std::string::npos ? text.size() : close + 1;
    } else if (IsNameStart(ch)) {
      std::size_t start = i;
      while (i < text.size() && IsNameChar(text[i])) ++i;
      names.push_back(text.substr(start, i - start));
    } else if (ch >= '0' && ch <= '9') {
      while (i < text.size() && IsNameChar(text[i])) ++i;  // numbers such as 0FFh
    } else {
      ++i;
    }
  }
  return names;
}

// Splits "low TO high" at a TO outside strings and parentheses.
bool SplitRange(Compilation& c, const std::string& item, std::string& low, std::string& high) {
  ScanScope scan(c, item);
  bool found = false;
  for (;;) {
    const int before = c.tok.LineCursor;
    int kind = 0;
    std::string token = NextToken(c, kind);
    if (kind == kTokWord && token == kEndOfLine) break;
    if (kind == kTokWord && Upper(token) == "TO") {
      low = LinePiece(c, 1, before);
      high = LinePiece(c, c.tok.LineCursor + 1, static_cast<int>(item.size()));
      found = true;
      break;
    }
  }
  scan.End();
  return found;
}

// One value of a CASE item, checked in the scope of its statement, where
// the names it uses for the first time are created (the compare chain, compiled
// later in the same scope, finds them there).
void CheckCaseValue(Compilation& c, ValueKind kind, const std::string& value) {
  if (TrimText(value).empty()) ReportError(c, "CASE needs a value");
  const bool stringValue = IsStringExpression(c, value) == 1;
  if ((kind == kValueString) != stringValue)
    ReportError(c, "A CASE item must be of the kind of its SELECT CASE value: " + TrimText(value));
  if (kind != kValueString) {
    int split = 0;
    ClassifyExpression(c, value, split);
  }
}

// Checks the items of the CASE statement that is the current line, in the
// scope of the statement: their kind must be the selector's, and the names
// they create must exist before the variable block is laid out.
void CheckCaseItems(Compilation& c, ValueKind kind) {
  ScanScope scan(c, c.tok.CurrentLine);
  std::string op;
  bool end = false;
  while (!end) {
    std::string item = NextCaseItem(c, op, end);
    if (IsElseItem(item)) continue;
    std::string low, high;
    if (op.empty() && SplitRange(c, item, low, high)) {
      CheckCaseValue(c, kind, low);
      CheckCaseValue(c, kind, high);
    } else {
      CheckCaseValue(c, kind, item);
    }
  }
  scan.End();
}

// Whether an item calls one of the program's FUNCTIONs, whose own SELECT
// CASE blocks would overwrite the compare value.
bool CallsFunction(Compilation& c, const std::string& item) {
  for (const std::string& name : NamesIn(item)) {
    int index = 0;
    if (FindFunction(c, Upper(name), index) != 0) return true;
  }
  return false;
}

// How a compare leaves the flags: signed integer flags (also CmpStrings'
// ECX against 0), or the FPU's as unsigned conditions after a compare of the
// selector with the value or of the value with the selector.
enum class CompareFlags { kSigned, kSelectorFirst, kValueFirst };

// The jump taken when the selector stands to the value as `op` says, or ""
// when `op` is no comparison this block knows.
std::string JumpFor(CompareFlags flags, const std::string& op) {
  const Comparison comparison = op.empty() ? Comparison::kEqual : FindComparison(op);
  if (comparison == Comparison::kNone) return "";
  if (comparison == Comparison::kEqual) return "JE";
  if (comparison == Comparison::kNotEqual) return "JNE";
  // By Comparison: greater, less, greater or equal, less or equal.
  static constexpr const char* integer[] = {"", "JG", "JL", "JGE", "JLE"};
  static constexpr const char* selectorFirst[] = {"", "JNBE", "JNAE", "JNB", "JNA"};
  static constexpr const char* valueFirst[] = {"", "JNAE", "JNBE", "JNA", "JNB"};
  const auto rel = static_cast<std::size_t>(comparison);
  if (flags == CompareFlags::kSigned) return integer[rel];
  return flags == CompareFlags::kSelectorFirst ? selectorFirst[rel] : valueFirst[rel];
}

// The compare value's words, kept on the machine stack while an item that
// calls a FUNCTION is computed.
std::vector<std::string> CompareWords(ValueKind kind) {
  if (kind == kValueFloat) return {"[selectcmp]", "[selectcmp+4]", "[selectcmp+8]"};
  return {"[selectcmp]"};
}

// The compare of the selector with one value, and the jump to `target` when
// the selector stands to the value as `op` says.
void WriteValueCompare(Compilation& c, ValueKind kind, const std::string& value, const std::string& op,
                       const std::string& target) {
  if (kind == kValueString) {
    const std::string jump = JumpFor(CompareFlags::kSigned, op);
    StringExpression(c, value);
    const std::string shift = SignedText(c.options.tempstringsize);
    EmitCode(c, "MOV EAX, [curtmpblock]");
    EmitCode(c, "DEC EAX");
    EmitCode(c, "SHL EAX, " + shift);
    EmitCode(c, "ADD EAX, [tmpblockoffset]");
    EmitCode(c, "MOV EBX, [curtmpblock]");
    EmitCode(c, "SHL EBX, " + shift);
    EmitCode(c, "ADD EBX, [tmpblockoffset]");
    ReleaseTempString(c);
    EmitCode(c, "CALL CmpStrings");
    if (jump.empty()) return;
    // EAX is 1 when the strings are equal; ECX orders the selector against
    // the value.
    EmitCode(c, jump == "JE" || jump == "JNE" ? "CMP EAX, 1" : "CMP ECX, 0");
    EmitCode(c, jump + " NEAR " + target);
    return;
  }

  // An integer selector meets a floating value on the FPU, so that 2.5
  // equals no integer.
  int split = 0;
  const bool floatingValue = kind == kValueInteger && ClassifyExpression(c, value, split) == kValueFloat;
  CompareFlags flags = CompareFlags::kSigned;
  if (kind == kValueFloat)
    flags = c.options.fpuworkmethod == kTypeExtended ? CompareFlags::kSelectorFirst : CompareFlags::kValueFirst;
  if (floatingValue) flags = CompareFlags::kSelectorFirst;
  const std::string jump = JumpFor(flags, op);
  if (jump.empty()) return;

  const bool keep = CallsFunction(c, value);
  if (keep)
    for (const std::string& w : CompareWords(kind)) EmitCode(c, "PUSH DWORD " + w);
  std::string text = value;
  EvaluateExpression(c, text, flags == CompareFlags::kSigned ? kFormEax : kFormFpu);
  if (keep) {
    std::vector<std::string> words = CompareWords(kind);
    for (auto it = words.rbegin(); it != words.rend(); ++it) EmitCode(c, "POP DWORD " + *it);
  }
  if (flags == CompareFlags::kSigned) {
    EmitCode(c, "CMP [selectcmp], EAX");
  } else {
    if (floatingValue) {
      EmitCode(c, "FILD DWORD [selectcmp]");
      EmitCode(c, "FCOMPP st1, st0");
    } else if (flags == CompareFlags::kSelectorFirst) {
      EmitCode(c, "FLD TWORD [selectcmp]");
      EmitCode(c, "FCOMPP st1, st0");
    } else {
      EmitCode(c, "");
      EmitCode(c, "FCOMP QWORD [selectcmp]");
    }
    EmitCode(c, "FSTSW AX");
    EmitCode(c, "SAHF");
  }
  EmitCode(c, jump + " NEAR " + target);
}

// The compare code of one item; `ranges` numbers the range items of the block.
void WriteCompare(Compilation& c, ValueKind kind, const std::string& item, const std::string& op, int& ranges) {
  const std::string n = NumberText(c.ctl.SelectBlockNumber);
  const std::string target = "select" + n + "case" + NumberText(c.ctl.CaseCount);
  if (IsElseItem(item)) {
    EmitCode(c, "JMP NEAR " + target);
    return;
  }
  std::string low, high;
  if (op.empty() && SplitRange(c, item, low, high)) {
    // low TO high: below low passes the item over, up to high selects.
    const std::string past = "select" + n + "range" + NumberText(ranges++);
    WriteValueCompare(c, kind, low, "<", past);
    WriteValueCompare(c, kind, high, "<=", target);
    EmitCode(c, past + ":");
    return;
  }
  WriteValueCompare(c, kind, item, op, target);
}

// An error in the clause being expanded names the clause's own line.
void ShowClauseInErrors(Compilation& c, const CaseOrigin& o) {
  if (o.includeLevel < 0 || o.includeLevel >= DriverState::kIncludeLevels) return;
  const auto level = static_cast<std::size_t>(o.includeLevel);
  c.drv.IncludeLevel = o.includeLevel;
  c.drv.FileNameTable[level] = o.fileName;
  c.drv.LineCounter[level] = o.line;
  c.drv.SourceLineText = o.text;
}

// The compare chain of one block, written with EmitCode: each clause's items
// in order, a jump to the clause for each match.
void CompileChain(Compilation& c, const SelectRecord& record) {
  ControlState& s = c.ctl;
  s.CaseCount = 0;
  int ranges = 0;
  // The selector's temporary stays taken while the chain compares.
  const int selector = record.kind == kValueString ? 1 : 0;
  HoldTemporaries(c, selector, "SELECT CASE");
  for (const CaseClause& clause : record.clauses) {
    ShowClauseInErrors(c, clause.origin);
    const std::string line = TrimText(clause.line);
    ScanScope scan(c, line);
    std::string op;
    bool end = false;
    while (!end) {
      std::string item = NextCaseItem(c, op, end);
      WriteCompare(c, record.kind, item, op, ranges);
    }
    scan.End();
    ++s.CaseCount;
  }
  // A block left open (the compilation stopped inside it) has no end label.
  if (!record.closed) ReportError(c, "", Err::kSelectError);
  if (record.kind == kValueString) ReleaseTempString(c);
  HoldTemporaries(c, -selector, "SELECT CASE");
}

}  // namespace

void CompileSelect(Compilation& c) {
  WriteComment(c, c.drv.SourceLineText);
  if (Upper(NextToken(c)) != "CASE") ReportError(c, "SELECT", Err::kSubNotFound);
  ControlState& s = c.ctl;
  PushBlockValue(c, s.CaseCount);
  PushBlockValue(c, s.SelectSavedIfBlock);
  PushBlockValue(c, s.SelectBlockNumber);

  OpenSelectCase block;
  block.savedNumber = s.SelectBlockNumber;
  block.savedCaseCount = s.CaseCount;
  block.savedIfBlock = s.SelectSavedIfBlock;
  block.ifDepth = static_cast<int>(c.expr.OpenIfBlocks.size());
  block.blockDepth = c.drv.BlockDepth;
  block.number = s.SelectCounter;

  s.SelectSavedIfBlock = c.expr.CurrentIfBlock;
  s.CaseCount = 0;
  s.SelectBlockNumber = s.SelectCounter;
  block.kind = CompileSelector(c);
  SelectRecord record;
  record.kind = block.kind;
  if (c.sym.InsideProcedure == 1) {
    // The procedure's names and frame are kept at its end, for this block's items.
    record.scope = static_cast<int>(s.ProcedureScopes.size());
    s.ScopeWanted = true;
  } else {
    record.frame = c.drv.CodeMarkers.frame;
  }
  s.SelectRecords.push_back(std::move(record));
  block.opened = CurrentPlace(c, "SELECT");
  s.OpenSelectCases.push_back(block);
  ++s.SelectCounter;
}

ValueKind CompileSelector(Compilation& c) {
  const int at = c.tok.LineCursor;
  std::string expr = at >= 1 && at <= static_cast<int>(c.tok.CurrentLine.size())
                         ? c.tok.CurrentLine.substr(static_cast<std::size_t>(at - 1))
                         : std::string();
  {
    // A comment after the value is no part of it.
    ScanScope scan(c, expr);
    int kind = 0;
    std::string first = NextToken(c, kind);
    scan.End();
    if (kind == kTokWord && first == kEndOfLine) ReportError(c, "SELECT CASE needs a value");
  }
  ValueKind kind;
  if (IsStringExpression(c, expr) == 2) {
    int split = 0;
    if (ClassifyExpression(c, expr, split) == kValueFloat) {
      EvaluateExpression(c, expr, kFormFpu);
      EmitCode(c, std::string("FSTP ") + TypeSizeWord(c.options.fpuworkmethod) + " [selectcmp]");
      kind = kValueFloat;
    } else {
      EvaluateExpression(c, expr, kFormEax);
      EmitCode(c, "MOV [selectcmp], EAX");
      kind = kValueInteger;
    }
  } else {
    StringExpression(c, expr);
    kind = kValueString;
    EmitCode(c, "MOV [selectcmp], EAX");
  }
  EmitMarker(c, marker::Kind::kSelectStart);
  return kind;
}

void CompileCase(Compilation& c) {
  ControlState& s = c.ctl;
  if (s.SelectBlockNumber == -1 || s.OpenSelectCases.empty()) ReportError(c, "", Err::kCaseWithoutSelect);
  const OpenSelectCase& block = s.OpenSelectCases.back();
  if (c.drv.BlockDepth != block.blockDepth)
    ReportError(c, "CASE inside an IF, DO, FOR or %%IF block that is still open");
  CheckCaseItems(c, block.kind);
  if (block.number < 0 || block.number >= static_cast<int>(s.SelectRecords.size()))
    ReportError(c, "", Err::kSelectError);
  // The statement alone: what follows it on the line is no part of its items.
  CaseClause clause;
  clause.line = c.tok.CurrentLine;
  const int level = c.drv.IncludeLevel;
  if (level >= 0 && level < DriverState::kIncludeLevels) {
    const auto at = static_cast<std::size_t>(level);
    clause.origin = {level, c.drv.FileNameTable[at], c.drv.LineCounter[at], c.drv.SourceLineText};
  }
  s.SelectRecords[static_cast<std::size_t>(block.number)].clauses.push_back(std::move(clause));
  const std::string n = NumberText(s.SelectBlockNumber);
  EmitCode(c, "JMP select" + n + "end");
  EmitCode(c, ";----- CASE -----");
  EmitCode(c, "select" + n + "case" + NumberText(s.CaseCount) + ":");
  // A clause is entered from the compare chain only: the selector's string
  // temporary is given back here, as the chain's end gives it back when no
  // clause matched.
  if (block.kind == kValueString) ReleaseTempString(c);
  ++s.CaseCount;
}

void CompileEndSelect(Compilation& c) {
  ControlState& s = c.ctl;
  if (s.OpenSelectCases.empty()) ReportError(c, "", Err::kEndSelectWithoutSelect);
  const OpenSelectCase block = s.OpenSelectCases.back();
  if (static_cast<int>(c.expr.OpenIfBlocks.size()) != block.ifDepth) ReportError(c, "", Err::kEndSelectWithoutSelect);
  if (c.drv.BlockDepth != block.blockDepth)
    ReportError(c, "END SELECT inside a DO, FOR or %%IF block that is still open");
  if (block.number >= 0 && block.number < static_cast<int>(s.SelectRecords.size()))
    s.SelectRecords[static_cast<std::size_t>(block.number)].closed = true;
  EmitMarker(c, marker::Kind::kSelectEnd);
  EmitCode(c, "select" + NumberText(s.SelectBlockNumber) + "end:");
  PopBlockValue(c);
  PopBlockValue(c);
  PopBlockValue(c);
  s.OpenSelectCases.pop_back();
  s.SelectBlockNumber = block.savedNumber;
  s.SelectSavedIfBlock = block.savedIfBlock;
  s.CaseCount = block.savedCaseCount;
}

std::string NextCaseItem(Compilation& c, std::string& op, bool& end) {
  op.clear();
  end = false;
  int start = c.tok.LineCursor;
  for (;;) {
    int kind = 0;
    std::string token = NextToken(c, kind);
    if (kind == kTokWord && token == kEndOfLine) {
      end = true;
      return LinePiece(c, start + 1, c.tok.LineCursor - 1);
    }
    if (kind == kTokWord && token == ",") return LinePiece(c, start + 1, c.tok.LineCursor - 1);
    if (kind != kTokWord) continue;
    const std::string word = Upper(token);
    if (word == "CASE") {
      start = c.tok.LineCursor;
    } else if (word == "IS") {
      op = NextToken(c, kind);
      if (kind != kTokComparison) ReportError(c, "", Err::kIsWithoutCondition);
      start = c.tok.LineCursor;
      // After a one-character operator the tokenizer has taken the next
      // character too: in IS >5 that is the operand's first digit.
      if (op.size() == 1) --start;
    }
  }
}

void KeepProcedureScope(Compilation& c) {
  ControlState& k = c.ctl;
  if (!k.ScopeWanted) return;
  k.ScopeWanted = false;
  const SymbolState& s = c.sym;
  k.ProcedureScopes.push_back({s.Local, s.LocalVlenStringTable, s.NextLocalOffset, s.NextLocalStringOffset,
                               s.LocalStringFrameSlot, k.CurrentProcedureNumber, k.ParameterBytes,
                               k.FunctionResultName, k.FunctionResultType, k.CurrentStringFunctionName,
                               k.ParameterArrays, k.ParameterStringArrays, c.drv.CodeMarkers.frame});
}

void CompileSelectChains(Compilation& c) {
  ControlState& s = c.ctl;
  // The chains are compiled with no channel open: code and data go to lines
  // of their own.
  CodeInto data(c, kChData, s.SelectChainData);
  // Every name of an item was created while the source was compiled; one
  // created now would lie outside the variable block.
  ValueGuard noNewNames(c.options.autoaddvars, 0);
  ValueGuard noMarks(c.drv.Marks.pending, false);
  for (std::size_t n = 0; n < s.SelectRecords.size(); ++n) {
    SelectRecord& record = s.SelectRecords[n];
    s.SelectBlockNumber = static_cast<int>(n);
    if (record.scope >= static_cast<int>(s.ProcedureScopes.size())) ReportError(c, "", Err::kSelectError);
    ScopeOf scope(c, record.scope < 0 ? nullptr : &s.ProcedureScopes[static_cast<std::size_t>(record.scope)]);
    CodeInto code(c, kChCode, record.code);
    // A chain stands where its block starts: it adds the frame its block sees.
    record.markers.frame =
        record.scope < 0 ? record.frame : s.ProcedureScopes[static_cast<std::size_t>(record.scope)].frame;
    std::swap(c.drv.CodeMarkers, record.markers);
    CompileChain(c, record);
    std::swap(c.drv.CodeMarkers, record.markers);
  }
}

}  // namespace qf
