// The expression hub: precedence, classification, and the conversion of the
// value into the form the caller wants.
#include "expressions/expression.h"

#include <array>
#include <vector>

#include "expressions/extensions.h"
#include "expressions/float_expr.h"
#include "expressions/integer_expr.h"
#include "expressions/string_variables.h"
#include "frontend/expression_tree.h"
#include "frontend/builtins.h"
#include "frontend/tokenizer.h"
#include "host/emit.h"
#include "symbols/constants.h"
#include "symbols/declare.h"
#include "symbols/variables.h"

namespace qf {

namespace {

// Restores what an evaluation must leave as it found it, also when a
// compile error leaves the evaluation early.
class EvaluationScope {
 public:
  explicit EvaluationScope(Compilation& c)
      : c_(c), scan_(c, "", EmptyText::kIsScanned, ArgumentList::kSaved), slot_(std::move(c.sym.MemoryOperandSlot)) {
    // A moved-from string has no specified content, so the clear is what guarantees that the
    // evaluation starts with an empty slot. Nested evaluations each hold their caller's slot in
    // slot_ until they end.
    c.sym.MemoryOperandSlot.clear();
  }
  ~EvaluationScope() { c_.sym.MemoryOperandSlot = std::move(slot_); }
  EvaluationScope(const EvaluationScope&) = delete;
  EvaluationScope& operator=(const EvaluationScope&) = delete;

 private:
  Compilation& c_;
  ScanScope scan_;
  std::string slot_;
};

// Nesting of argument lists ReadsVal looks into; deeper lists read no VAL.
constexpr int kMaxValDepth = 16;

bool ReadsValAt(Compilation& c, Expression& e, int depth) {
  RequireNestingRoom(c, depth + 1);
  for (std::size_t i = 0; const ExprNode* at = e.At(c, i); ++i) {
    const ExprNode& node = *at;
    if (node.kind != ExprNode::Kind::kApply) continue;
    const std::string upper = Upper(node.text);
    if (IsBuiltin(upper, BuiltinResult::kVal)) return true;
    if ((node.text.empty() || upper == "+" || upper == "-") && depth < kMaxValDepth &&
        ReadsValAt(c, node.List(), depth + 1))
      return true;
  }
  return false;
}

// Nesting of argument lists FloatingType looks into; deeper lists add no type.
constexpr int kMaxTypeDepth = 16;

// The type a number literal's suffix gives it, or 0 for none.
int SuffixType(const std::string& token) {
  if (token.empty()) return 0;
  switch (token.back()) {
    case '!': return kTypeSingle;
    case '#': return kTypeDouble;
    case '@': return kTypeExtended;
    default: return 0;
  }
}

// The type a function whose value is that of its argument list passes on.
bool PassesListType(const std::string& upper) {
  return IsMathFunction(upper) || upper == "+" || upper == "-";
}

// The widest floating type among the operands of `e`, 0 when none has one.
int WidestFloatingType(Compilation& c, Expression& e, int depth) {
  RequireNestingRoom(c, depth + 1);
  int widest = 0;
  for (std::size_t i = 0; const ExprNode* at = e.At(c, i); ++i) {
    const ExprNode& node = *at;
    int type = 0;
    if (node.kind == ExprNode::Kind::kInteger || node.kind == ExprNode::Kind::kReal) {
      type = SuffixType(node.text);
    } else if (node.kind == ExprNode::Kind::kWord || node.kind == ExprNode::Kind::kApply) {
      const bool apply = node.kind == ExprNode::Kind::kApply;
      const std::string upper = Upper(node.text);
      int index = 0;
      VariableRef ref;
      const int function = node.text.empty() ? 0 : FindFunction(c, upper, index);
      if (apply && (node.text.empty() || PassesListType(upper))) {
        if (depth < kMaxTypeDepth) type = WidestFloatingType(c, node.List(), depth + 1);
      } else if (IsBuiltin(upper, BuiltinResult::kVal) || IsBuiltin(upper, BuiltinResult::kTimer)) {
        type = kTypeDouble;
      } else if (function == kDeclareSingleBits) {
        type = kTypeSingle;  // a SINGLE result passed as its bit pattern
      } else if (function != 0) {
        type = function;
      } else if (ResolveVariable(c, node.text, ref)) {
        type = ref.type;
      } else if (!apply && IsRndWord(c, node.text)) {
        type = kTypeSingle;
      }
    }
    if (type >= kTypeSingle && type <= kTypeExtended && type > widest) widest = type;
  }
  return widest;
}

// The position of the ")" closing the "(" at `open`, outside double quotes,
// for every "(" of `text` (npos when unclosed); one pass over the text.
std::vector<std::size_t> ClosingParens(const std::string& text) {
  // `closing` starts as npos throughout, so a "(" that never meets its partner keeps that value.
  // `open` is a stack, which pairs each ")" with the nearest "(" still waiting; a ")" with none
  // waiting is ignored.
  std::vector<std::size_t> closing(text.size(), std::string::npos);
  std::vector<std::size_t> open;
  bool inQuote = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '"') inQuote = !inQuote;
    if (inQuote) continue;
    if (ch == '(') {
      open.push_back(i);
    } else if (ch == ')' && !open.empty()) {
      closing[open.back()] = i;
      open.pop_back();
    }
  }
  return closing;
}

// "((x)) rest" is dissolved exactly like "(x) rest", but each redundant pair
// would cost the hub a pass over the whole text. Keeps only the innermost
// group of a leading chain of groups that each hold nothing but the next one.
std::string WithoutRedundantLeadingGroups(const std::string& text) {
  auto blank = [](char ch) { return ch == ' ' || ch == '\t'; };
  std::size_t open = 0;
  while (open < text.size() && blank(text[open])) ++open;
  if (open >= text.size() || text[open] != '(') return text;
  // The positions belong to the unchanged text, so one table serves the whole chain; `open` and
  // `close` merely move inwards over it.
  const std::vector<std::size_t> closing = ClosingParens(text);
  const std::size_t outerClose = closing[open];
  if (outerClose == std::string::npos) return text;
  std::size_t close = outerClose;
  for (;;) {
    std::size_t inner = open + 1;
    while (inner < close && blank(text[inner])) ++inner;
    std::size_t last = close;
    while (last > inner && blank(text[last - 1])) --last;
    // The next group must fill the current one completely. In "((a + b)) * c" the "(" at 1 closes
    // at 7, just before the outer ")" at 8, so the pair is dropped. In "((a) + (b)) * c" the inner
    // "(" closes too early and the text stays as it is.
    if (inner >= close || text[inner] != '(' || closing[inner] != last - 1) break;
    open = inner;
    close = last - 1;
  }
  if (close == outerClose) return text;
  // Only blanks stand before the outer group, so the first "(" in the text is its opening one.
  // Those blanks and everything after the outer ")" are kept.
  return text.substr(0, text.find('(')) + text.substr(open, close - open + 1) + text.substr(outerClose + 1);
}

}  // namespace

bool ReadsVal(Compilation& c, const std::string& text) {
  Expression e(text);
  return ReadsValAt(c, e, 0);
}

void NormalisePrecedence(Compilation& c) {
  Expression e(c.tok.CurrentLine);
  c.tok.CurrentLine = WrittenText(WithPrecedence(c, e));
  c.tok.LineCursor = 0;
}

namespace {

bool IsFloatingType(int type) { return type >= kTypeSingle && type <= kTypeExtended; }

ValueKind ClassifyNodes(Compilation& c, Expression& e, int depth, int& split);

// Whether `node`, an operand of a classified text, has a floating value;
// `split` as ClassifyExpression leaves it for a list that has one.
bool IsFloatingOperand(Compilation& c, const ExprNode& node, int depth, int& split) {
  using Kind = ExprNode::Kind;
  const std::string& token = node.text;
  const std::string upper = Upper(token);
  if (node.kind == Kind::kString || node.kind == Kind::kComparison) return false;
  if (node.kind == Kind::kWord && FindOperator(upper) != nullptr) return false;
  if (node.kind == Kind::kWord && IsBuiltin(upper, BuiltinResult::kTimer)) return true;
  if (node.kind == Kind::kReal) return true;
  if (node.kind == Kind::kInteger) {
    std::string value;
    return !IntegerLiteralText(token, value) && IsRealLiteral(token);
  }

  int index = 0;
  VariableRef ref;
  if (node.kind == Kind::kApply) {
    bool judgeList = token.empty();
    if (!token.empty()) {
      const BuiltinFunction* builtin = FindBuiltin(upper);
      auto gives = [&](BuiltinResult result) { return builtin && builtin->result == result; };
      if (gives(BuiltinResult::kMath)) return true;
      if (ResolveVariable(c, token, ref)) return IsFloatingType(ref.type);
      // The list after "\", SHL or SHR is read as an array's subscripts instead.
      const OperatorWord* op = FindOperator(upper);
      if (gives(BuiltinResult::kSign) || gives(BuiltinResult::kVal) ||
          (op && op->text != "\\" && op->text != "SHL" && op->text != "SHR")) {
        judgeList = true;
      } else if (gives(BuiltinResult::kInteger) && !builtin->yieldsToFunction) {
        return false;
      } else {
        int kindOfResult = FindFunction(c, upper, index);
        if (kindOfResult == 0 && builtin && builtin->yieldsToFunction) return false;
        if (kindOfResult == 0) {
          // A string array element is no number, but no unknown array either.
          if (upper.back() == '$' || LoadStringVariable(c, upper, 0, node.list) != -1) return false;
          ReportError(c, token, Err::kArrayNotDefined);
        }
        if (IsFloatResult(kindOfResult)) return true;
        if (IsIntegerResult(kindOfResult)) return false;
        judgeList = true;
      }
    }
    return judgeList && ClassifyNodes(c, node.List(), depth + 1, split) == kValueFloat;
  }

  // A word (or the "," between arguments).
  if (ResolveVariable(c, token, ref)) return IsFloatingType(ref.type);
  std::int32_t iv = 0;
  std::string sv;
  double dv = 0;
  int constant = LookupConstant(c, token, iv, sv, dv);
  if (constant == kValueFloat) return true;
  if (constant != -1) return false;
  int kindOfResult = FindFunction(c, upper, index);
  if (IsFloatResult(kindOfResult)) return true;
  if (kindOfResult != 0) return false;
  if (node.kind == Kind::kWord && IsRndWord(c, token)) return true;
  if (c.options.autoaddvars == 1 && IsCreatableName(token) && TypeOfName(c, upper) != kTypeString) {
    AddImplicitVariable(c, upper);
    return IsFloatingType(TypeOfName(c, upper));
  }
  return false;
}

ValueKind ClassifyNodes(Compilation& c, Expression& e, int depth, int& split) {
  // Each level once took a scan of its own: the limit on nesting stays.
  RequireNestingRoom(c, depth + 1);
  for (std::size_t i = 0; const ExprNode* node = e.At(c, i); ++i) {
    if (!IsFloatingOperand(c, *node, depth, split)) continue;
    // The integer generator may compute what stands before the operand
    // ahead of it.
    split = i == 0 ? 0 : e.At(c, i - 1)->cursorBefore;
    return kValueFloat;
  }
  return kValueInteger;
}

}  // namespace

ValueKind ClassifyExpression(Compilation& c, const std::string& text, int& split) {
  Expression e(text);
  return ClassifyNodes(c, e, 0, split);
}

int FloatingType(Compilation& c, const std::string& text) {
  Expression e(text);
  const int widest = WidestFloatingType(c, e, 0);
  return widest != 0 ? widest : kTypeDouble;
}

void ReportExpressionExpected(Compilation& c, const std::string& where) { ReportError(c, "Expression expected" + where); }

void EvaluateExpression(Compilation& c, std::string& text, int form, int keep, Expression* parsed) {
  // Nothing to evaluate would leave whatever EAX holds as the value.
  if (TrimText(text).empty()) ReportExpressionExpected(c, "");
  EvaluationScope scope(c);

  // Dissolve leading groups: "(a + b) * c" is generated as a + b, then * c.
  text = WithoutRedundantLeadingGroups(text);
  // The tree given serves while the text is the one it was read from.
  auto given = [&]() { return parsed != nullptr && parsed->Text() == text; };
  for (;;) {
    ScanScope scan = ScanText(c, text);
    if (given()) {
      c.tok.CurrentLine = WrittenText(WithPrecedence(c, *parsed));
      c.tok.LineCursor = 0;
    } else {
      NormalisePrecedence(c);
    }
    int kind;
    std::string first = NextToken(c, kind);
    if (kind == kTokWordList && first.empty()) {
      if (TrimText(c.tok.ArgText).empty()) ReportExpressionExpected(c, ": ()");
      text = c.tok.ArgText + " : " + RestOfLine(c);
      scan.End();
      continue;
    }
    text = c.tok.CurrentLine;
    scan.End();
    break;
  }

  // One reading of the text serves the classification, the VAL check and
  // the integer generator.
  Expression own;
  if (!given()) own = Expression(text);
  Expression& tree = given() ? *parsed : own;
  int split = 0;
  ValueKind kind = ClassifyNodes(c, tree, 0, split);
  if (kind == kValueInteger && form != kFormEax && ReadsValAt(c, tree, 0)) {
    kind = kValueFloat;
    split = 0;
  }
  if (kind == kValueInteger) {
    IntegerExpression(c, text, tree);
    if (form == kFormEax) return;
    EmitCode(c, "MOV [tmpvar], EAX");
    EmitCode(c, "FILD DWORD [tmpvar]");
    if ((form == kFormTword3 && keep == 0) || form == kFormExtended)
      EmitCode(c, "FSTP TWORD [tmpfpuvar3]");
    else if (form == kFormSingle)
      EmitCode(c, "FSTP DWORD [tmpvar]");
    else if (form == kFormDouble)
      EmitCode(c, "FSTP QWORD [tmpfpuvar2]");
    return;
  }

  bool saved = false;
  if (split <= 0) {
    FloatExpression(c, text, 0, saved, tree);
  } else {
    auto at = static_cast<std::size_t>(split);
    IntegerExpression(c, text.substr(0, at));
    FloatExpression(c, at < text.size() ? text.substr(at) : std::string(), 1, saved);
  }
  switch (form) {
    case kFormEax:
      EmitCode(c, "FISTP DWORD [tmpvar]");
      EmitCode(c, "MOV EAX, [tmpvar]");
      break;
    case kFormTword3:
      if (keep == 0) EmitCode(c, "FSTP TWORD [tmpfpuvar3]");
      break;
    case kFormSingle: EmitCode(c, "FSTP DWORD [tmpvar]"); break;
    case kFormDouble: EmitCode(c, "FSTP QWORD [tmpfpuvar2]"); break;
    case kFormExtended: EmitCode(c, "FSTP TWORD [tmpfpuvar3]"); break;
    default: break;
  }
}

// Hands the symbol code these functions as callbacks. The lambda fixes the form to EAX and leaves
// `keep` at its default, so the service takes just the compilation and the text, which is
// rewritten as in a direct call.
void ConnectExpressionServices(Compilation& c) {
  c.sym.Expressions.integerIntoEax = [](Compilation& cc, std::string& text) { EvaluateExpression(cc, text, kFormEax); };
  c.sym.Expressions.loadStringVariable = LoadStringVariable;
}

}  // namespace qf
