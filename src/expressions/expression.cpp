// The expression hub: precedence, classification, and the conversion of the
// value into the form the caller wants.
#include "expressions/expression.h"

#include <array>
#include <vector>

#include "expressions/extensions.h"
#include "expressions/float_expr.h"
#include "expressions/integer_expr.h"
#include "expressions/string_variables.h"
#include "frontend/builtins.h"
#include "frontend/tokenizer.h"
#include "host/emit.h"
#include "symbols/constants.h"
#include "symbols/declare.h"
#include "symbols/variables.h"

namespace qf {

namespace {

// 1 for "*" and "/", 2 for "+" and "-", 0 for every other operator.
int Precedence(const std::string& op) {
  if (op == "*" || op == "/") return 1;
  if (op == "+" || op == "-") return 2;
  return 0;
}

// Operators are never names of variables.
bool IsOperatorWord(const std::string& upper) { return FindOperator(upper) != nullptr; }

// Restores what an evaluation must leave as it found it, also when a
// compile error leaves the evaluation early.
class EvaluationScope {
 public:
  explicit EvaluationScope(Compilation& c)
      : c_(c), scan_(c, "", EmptyText::kIsScanned, ArgumentList::kSaved), slot_(std::move(c.sym.MemoryOperandSlot)) {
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

bool ReadsValAt(Compilation& c, const std::string& text, int depth) {
  if (depth > 16) return false;
  ScanScope scan = ScanText(c, text);
  bool found = false;
  for (;;) {
    int kind;
    std::string token = NextToken(c, kind);
    if (kind == kTokWord && token == kEndOfLine) break;
    if (kind != kTokWordList) continue;
    std::string upper = Upper(token);
    if (IsBuiltin(upper, BuiltinResult::kVal))
      found = true;
    else if (token.empty() || upper == "+" || upper == "-")
      found = ReadsValAt(c, c.tok.ArgText, depth + 1);
    if (found) break;
  }
  scan.End();
  return found;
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

// The widest floating type among the operands of `text`, 0 when none has one.
int WidestFloatingType(Compilation& c, const std::string& text, int depth) {
  if (depth > kMaxTypeDepth) return 0;
  ScanScope scan = ScanText(c, text);
  int widest = 0;
  for (;;) {
    int kind = 0;
    std::string token = NextToken(c, kind);
    if (kind == kTokWord && token == kEndOfLine) break;
    int type = 0;
    if (kind == kTokInteger || kind == kTokReal) {
      type = SuffixType(token);
    } else if (kind == kTokWord || kind == kTokWordList) {
      const std::string upper = Upper(token);
      const std::string list = kind == kTokWordList ? c.tok.ArgText : std::string();
      int index = 0;
      VariableRef ref;
      const int function = token.empty() ? 0 : FindFunction(c, upper, index);
      if (kind == kTokWordList && (token.empty() || PassesListType(upper))) {
        type = WidestFloatingType(c, list, depth + 1);
      } else if (IsBuiltin(upper, BuiltinResult::kVal) || IsBuiltin(upper, BuiltinResult::kTimer)) {
        type = kTypeDouble;
      } else if (function == kDeclareSingleBits) {
        type = kTypeSingle;  // a SINGLE result passed as its bit pattern
      } else if (function != 0) {
        type = function;
      } else if (ResolveVariable(c, token, ref)) {
        type = ref.type;
      } else if (kind == kTokWord && IsRndWord(c, token)) {
        type = kTypeSingle;
      }
    }
    if (type >= kTypeSingle && type <= kTypeExtended && type > widest) widest = type;
  }
  scan.End();
  return widest;
}

// The position of the ")" closing the "(" at `open`, outside double quotes,
// for every "(" of `text` (npos when unclosed); one pass over the text.
std::vector<std::size_t> ClosingParens(const std::string& text) {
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
  const std::vector<std::size_t> closing = ClosingParens(text);
  const std::size_t outerClose = closing[open];
  if (outerClose == std::string::npos) return text;
  std::size_t close = outerClose;
  for (;;) {
    std::size_t inner = open + 1;
    while (inner < close && blank(text[inner])) ++inner;
    std::size_t last = close;
    while (last > inner && blank(text[last - 1])) --last;
    if (inner >= close || text[inner] != '(' || closing[inner] != last - 1) break;
    open = inner;
    close = last - 1;
  }
  if (close == outerClose) return text;
  return text.substr(0, text.find('(')) + text.substr(open, close - open + 1) + text.substr(outerClose + 1);
}

}  // namespace

bool ReadsVal(Compilation& c, const std::string& text) { return ReadsValAt(c, text, 0); }

void NormalisePrecedence(Compilation& c) {
  std::vector<std::string> tokens;
  std::string tail;
  c.tok.LineCursor = 0;
  for (;;) {
    int kind;
    std::string token = NextToken(c, kind);
    if (kind == kTokWord && token == kEndOfLine) break;
    if (kind == kTokWord && token == ":") {
      tail = TrimText(RestOfLine(c));
      break;
    }
    if (kind == kTokWordList) {
      token += "(" + c.tok.ArgText + ")";
    } else if (kind == kTokString) {
      token = "\"" + token + "\"";
    } else if ((kind == kTokInteger || kind == kTokReal) && token.size() > 1 && token[0] == '-' &&
               tokens.size() % 2 == 1) {
      // "a -1" where an operator is expected: the sign is the operator.
      tokens.push_back("-");
      token.erase(0, 1);
    }
    tokens.push_back(token);
  }

  int current = 2;
  bool open = false;
  for (std::size_t i = 1; i < tokens.size(); i += 2) {
    if (tokens[i].empty()) break;
    int previous = current;
    int p = Precedence(tokens[i]);
    current = p != 0 ? p : previous;
    if (current < previous) {
      if (i == 1)
        open = true;
      else
        tokens[i - 1].insert(0, "(");
    } else if (current > previous) {
      if (open)
        open = false;
      else
        tokens[i - 1] += ")";
    }
  }

  std::string line;
  for (const auto& t : tokens) {
    if (!line.empty()) line += ' ';
    line += t;
  }
  if (current == 1 && !open) line += ")";
  if (!tail.empty()) line += " " + tail;
  c.tok.CurrentLine = line;
  c.tok.LineCursor = 0;
}

ValueKind ClassifyExpression(Compilation& c, const std::string& text, int& split) {
  ScanScope scan = ScanText(c, text);
  int before = 0;
  int previous = 0;
  auto floating = [&]() {
    split = previous;
    scan.End();
    return kValueFloat;
  };
  for (;;) {
    previous = before;
    before = c.tok.LineCursor;
    int kind;
    std::string token = NextToken(c, kind);
    if (kind == kTokWord && token == kEndOfLine) break;
    std::string upper = Upper(token);
    if (kind == kTokString || kind == kTokComparison) continue;
    if (kind == kTokWord && IsOperatorWord(upper)) continue;
    if (kind == kTokWord && IsBuiltin(upper, BuiltinResult::kTimer)) return floating();
    if (kind == kTokReal) return floating();
    if (kind == kTokInteger) {
      std::string value;
      if (!IntegerLiteralText(token, value) && IsRealLiteral(token)) return floating();
      continue;
    }

    int index = 0;
    VariableRef ref;
    if (kind == kTokWordList) {
      std::string list = c.tok.ArgText;
      bool judgeList = token.empty();
      if (!token.empty()) {
        const BuiltinFunction* builtin = FindBuiltin(upper);
        auto gives = [&](BuiltinResult result) { return builtin && builtin->result == result; };
        if (gives(BuiltinResult::kMath)) return floating();
        if (ResolveVariable(c, token, ref)) {
          if (ref.type >= kTypeSingle && ref.type <= kTypeExtended) return floating();
          continue;
        }
        // The list after "\", SHL or SHR is read as an array's subscripts instead.
        const OperatorWord* op = FindOperator(upper);
        if (gives(BuiltinResult::kSign) || gives(BuiltinResult::kVal) ||
            (op && op->text != "\\" && op->text != "SHL" && op->text != "SHR")) {
          judgeList = true;
        } else if (gives(BuiltinResult::kInteger) && !builtin->yieldsToFunction) {
          continue;
        } else {
          int kindOfResult = FindFunction(c, upper, index);
          if (kindOfResult == 0 && builtin && builtin->yieldsToFunction) continue;
          if (kindOfResult == 0) {
            // A string array element is no number, but no unknown array either.
            if (upper.back() == '$' || LoadStringVariable(c, upper, 0, list) != -1) continue;
            ReportError(c, token, Err::kArrayNotDefined);
          }
          if (IsFloatResult(kindOfResult)) return floating();
          if (IsIntegerResult(kindOfResult)) continue;
          judgeList = true;
        }
      }
      if (judgeList && ClassifyExpression(c, list, split) == kValueFloat) return floating();
      continue;
    }

    // A word.
    if (ResolveVariable(c, token, ref)) {
      if (ref.type >= kTypeSingle && ref.type <= kTypeExtended) return floating();
      continue;
    }
    std::int32_t iv = 0;
    std::string sv;
    double dv = 0;
    int constant = LookupConstant(c, token, iv, sv, dv);
    if (constant == kValueFloat) return floating();
    if (constant != -1) continue;
    int kindOfResult = FindFunction(c, upper, index);
    if (IsFloatResult(kindOfResult)) return floating();
    if (kindOfResult != 0) continue;
    if (kind == kTokWord && IsRndWord(c, token)) return floating();
    if (c.options.autoaddvars == 1 && IsCreatableName(token) && TypeOfName(c, upper) != kTypeString) {
      AddImplicitVariable(c, upper);
      int t = TypeOfName(c, upper);
      if (t >= kTypeSingle && t <= kTypeExtended) return floating();
    }
  }
  scan.End();
  return kValueInteger;
}

int FloatingType(Compilation& c, const std::string& text) {
  const int widest = WidestFloatingType(c, text, 0);
  return widest != 0 ? widest : kTypeDouble;
}

void ReportExpressionExpected(Compilation& c, const std::string& where) { ReportError(c, "Expression expected" + where); }

void EvaluateExpression(Compilation& c, std::string& text, int form, int keep) {
  // Nothing to evaluate would leave whatever EAX holds as the value.
  if (TrimText(text).empty()) ReportExpressionExpected(c, "");
  EvaluationScope scope(c);

  // Dissolve leading groups: "(a + b) * c" is generated as a + b, then * c.
  text = WithoutRedundantLeadingGroups(text);
  for (;;) {
    ScanScope scan = ScanText(c, text);
    NormalisePrecedence(c);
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

  int split = 0;
  ValueKind kind = ClassifyExpression(c, text, split);
  if (kind == kValueInteger && form != kFormEax && ReadsVal(c, text)) {
    kind = kValueFloat;
    split = 0;
  }
  if (kind == kValueInteger) {
    IntegerExpression(c, text);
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
    FloatExpression(c, text, 0, saved);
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

void ConnectExpressionServices(Compilation& c) {
  c.sym.Expressions.integerIntoEax = [](Compilation& cc, std::string& text) { EvaluateExpression(cc, text, kFormEax); };
  c.sym.Expressions.loadStringVariable = LoadStringVariable;
}

}  // namespace qf
