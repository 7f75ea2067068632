// The floating-point generator: strictly left to right, the running value in
// ST0, each second operand pushed above it and combined by one pop-instruction.
#include "expressions/float_expr.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

#include "expressions/calls.h"
#include "expressions/expression.h"
#include "expressions/extensions.h"
#include "expressions/integer_expr.h"
#include "expressions/string_expr.h"
#include "frontend/expression_tree.h"
#include "frontend/builtins.h"
#include "frontend/tokenizer.h"
#include "host/emit.h"
#include "host/fixup_markers.h"
#include "host/label_formats.h"
#include "symbols/addressing.h"
#include "symbols/constants.h"
#include "symbols/declare.h"
#include "symbols/variables.h"

namespace qf {

namespace {

// Region numbers are 16-bit records; 0xFFFF is never a region and stands for
// "the region's code calls a procedure".
constexpr int kMaxFloatRegions = 32767;
constexpr std::uint16_t kCallsProcedure = 0xFFFF;
// Nesting of argument lists the scans below look into; deeper text counts as
// complex.
constexpr int kMaxScanDepth = 16;

bool IsDigitChar(char ch) { return ch >= '0' && ch <= '9'; }

// Inside a FUNCTION its own name without a list is its result variable, as
// everywhere else in an expression; read as a call it would recurse forever.
bool IsOwnResult(const Compilation& c, const std::string& upper) {
  return c.ctl.ProcedureOpen && c.ctl.FunctionResultType != 0 && Upper(c.ctl.OpenProcedureName) == upper;
}

void WriteRegionRecord(Compilation& c, std::uint16_t value) { c.expr.FloatSaveRecords.push_back(value); }

// What a scan of an expression text found.
struct TextFacts {
  bool callsProcedure = false;  // names a FUNCTION (its body may use floatsave)
  bool usesFpu = false;         // runs code that may use the FPU stack or floatsave
};

// Looks through `e` and every argument list in it. Only arrays with plain
// subscripts and groups of plain operands leave the FPU alone.
void ScanFacts(Compilation& c, Expression& e, int depth, TextFacts& facts) {
  RequireNestingRoom(c, depth + 1);
  for (std::size_t i = 0; const ExprNode* at = e.At(c, i); ++i) {
    const ExprNode& node = *at;
    if (node.kind != ExprNode::Kind::kWord && node.kind != ExprNode::Kind::kApply) continue;
    const std::string upper = Upper(node.text);
    int index = 0;
    if (node.kind == ExprNode::Kind::kWord) {
      if (!node.text.empty() && FindFunction(c, upper, index) != 0) facts.callsProcedure = facts.usesFpu = true;
      continue;
    }
    VariableRef ref;
    // Inside a FUNCTION its own name is also its result variable: the call wins.
    if (!node.text.empty() && FindFunction(c, upper, index) != 0)
      facts.callsProcedure = facts.usesFpu = true;
    else if (!node.text.empty() && node.text != "+" && node.text != "-" && !ResolveVariable(c, node.text, ref))
      facts.usesFpu = true;
    // Deeper text counts as complex.
    if (depth >= kMaxScanDepth)
      facts.callsProcedure = facts.usesFpu = true;
    else
      ScanFacts(c, node.List(), depth + 1, facts);
  }
}

// The facts of `text`; `parsed`, when given, is `text` read already.
TextFacts FactsOf(Compilation& c, const std::string& text, Expression* parsed) {
  TextFacts facts;
  Expression own;
  if (parsed == nullptr) own = Expression(text);
  ScanFacts(c, parsed != nullptr ? *parsed : own, 0, facts);
  return facts;
}

// Lines that turn ST0 into its sign (-1, 0 or 1) as a number in ST0.
void SignLines(Compilation& c) {
  EmitCode(c, "FTST");
  EmitCode(c, "FSTSW AX");
  EmitCode(c, "FSTP st0");
  EmitCode(c, "SAHF");
  EmitCode(c, "SETA AL");
  EmitCode(c, "SETB AH");
  EmitCode(c, "SUB AL, AH");
  EmitCode(c, "MOVSX EAX, AL");
  EmitCode(c, "MOV [temp], EAX");
  EmitCode(c, "FILD DWORD [temp]");
}

// One FloatExpression call.
class FloatGenerator {
 public:
  explicit FloatGenerator(Compilation& c) : c_(c) {}

  void Run(const std::string& text, int continuing, Expression& tree) {
    ScanScope scan = ScanText(c_, text);
    reader_.emplace(c_, tree);
    WriteComment(c_, "FloatMath: " + text);
    if (continuing == 1) {
      position_ = 1;
      running_ = 2;
      EmitCode(c_, "MOV [tmpvar], EAX");
      EmitCode(c_, "FILD DWORD [tmpvar]");
    }
    for (;;) {
      int kind = 0;
      std::string token;
      if (!reader_->Next(token, kind)) break;
      if (position_ == 0) {
        FirstOperand(token, kind);
        position_ = 1;
        running_ = 1;
      } else if (position_ == 1) {
        Operator(token, kind);
      } else {
        SecondOperand(token, kind);
        position_ = 1;
        running_ = 2;
      }
    }
    // An operator with no operand after it.
    if (position_ == 2) ReportExpressionExpected(c_, " after " + pending_ + " in: " + TrimText(text));
    scan.End();
  }

  bool saved() const { return saved_; }

 private:
  Compilation& c_;
  int position_ = 0;      // OperandPosition
  int running_ = 1;       // RunningFromOperation
  std::string pending_;   // pending operator, upper case
  std::optional<NodeReader> reader_;  // the nodes of the text, while it runs
  bool swapped_ = false;  // the second operand is in ST1, the running value in ST0
  bool saved_ = false;

  // ---- Loads -------------------------------------------------------------

  void Literal(const std::string& token) {
    std::string number;
    if (!RealLiteralText(token, number)) ReportError(c_, "Not a number: " + token);
    const int n = c_.expr.FpuConstCounter;
    const bool extended = c_.options.fpuworkmethod == kTypeExtended;
    RequireFloatRange(c_, token, number, extended);
    EmitData(c_, "FPUVAL" + NumberText(n) + (extended ? " DT " : " DQ ") + number);
    EmitCode(c_, std::string("FLD ") + TypeSizeWord(c_.options.fpuworkmethod) + " [FPUVAL" + NumberText(n) + "]");
    c_.expr.FpuConstCounter = n + 1;
  }

  // The variable, element or field `ref`; its subscripts are in `list`.
  void LoadVariable(const VariableRef& ref, const std::string& list) {
    c_.tok.ArgText = list;
    int type = -1;
    VariableAccess(c_, ref.name, AccessMode::kIntoEbx, ref.field, AccessOp::kAddress, type);
    switch (type) {
      case kTypeByte:
        EmitCode(c_, "MOV EBX, 0 ");
        EmitCode(c_, "MOV BL, [EAX]");
        EmitCode(c_, "MOV [temp], EBX");
        EmitCode(c_, "FILD DWORD [temp]");
        break;
      case kTypeInteger: EmitCode(c_, "FILD WORD [EAX]"); break;
      case kTypeLong: EmitCode(c_, "FILD DWORD [EAX]"); break;
      case kTypeSingle:
      case kTypeDouble:
      case kTypeExtended: EmitCode(c_, std::string("FLD ") + TypeSizeWord(type) + " [EAX]"); break;
      default: ReportError(c_, ref.field.empty() ? ref.name : ref.name + "." + ref.field, Err::kNotIntegerObject);
    }
  }

  void LoadFunctionResult(int kind) {
    if (kind == kTypeDouble)
      EmitCode(c_, "FLD QWORD [eax]");
    else if (kind == kTypeExtended)
      EmitCode(c_, "FLD TWORD [eax]");
    else
      EmitCode(c_, "FLD DWORD [eax]");
  }

  void CallFunction(const std::string& name, const std::string& list, int kind) {
    ScanScope scan = ScanText(c_, list);
    CompileProcedureCall(c_, name, 2);
    scan.End();
    LoadFunctionResult(kind);
  }

  void Evaluate(const std::string& text) {
    std::string copy = text;
    EvaluateExpression(c_, copy, kFormFpu, 1, reader_->ParsedList(text));
  }

  // ABS, SIN, COS, TAN, SQRT and SGN of `list`.
  void MathFunction(const std::string& upper, const std::string& list) {
    Evaluate(list);
    if (const BuiltinFunction* f = FindBuiltin(upper); f && f->id == BuiltinId::kSgn)
      SignLines(c_);
    else
      EmitCode(c_, "F" + upper);
  }

  // A word with a list whose value is an integer (an integer FUNCTION, LEN,
  // INT, PEEK, ...): the integer generator computes it and the hub loads it.
  bool IsIntegerValued(const std::string& whole) {
    int split = 0;
    return ClassifyExpression(c_, whole, split) == kValueInteger;
  }

  bool CreateImplicit(const std::string& word, VariableRef& ref) {
    if (c_.options.autoaddvars != 1 || !IsCreatableName(word)) return false;
    std::string name = Upper(word);
    if (TypeOfName(c_, name) == kTypeString) return false;
    AddImplicitVariable(c_, name);
    return ResolveVariable(c_, name, ref);
  }

  // Loads a numeric constant onto the FPU; false when `token` names no
  // constant. A string constant is no operand here.
  bool LoadConstant(const std::string& token) {
    std::int32_t iv = 0;
    std::string sv;
    double dv = 0;
    const int k = LookupConstant(c_, token, iv, sv, dv);
    if (k == kValueString) ReportError(c_, token, Err::kBadConstantType);
    if (k == kValueInteger) {
      EmitCode(c_, "MOV DWORD [temp], " + SignedText(iv));
      EmitCode(c_, "FILD DWORD [temp]");
    } else if (k == kValueFloat) {
      EmitCode(c_, "FLD QWORD [" + genlabel::FloatConstant(iv) + "]");
    }
    return k == kValueInteger || k == kValueFloat;
  }

  void CheckField(const VariableRef& ref) {
    if (!ref.field.empty() && ref.lookupType != kTypeRecord) ReportError(c_, ref.name + "." + ref.field, Err::kBadName);
  }

  // ---- First operand -------------------------------------------------------

  void FirstOperand(const std::string& token, int kind) {
    if (kind == kTokString) ReportError(c_, "\"" + token + "\"", Err::kBadConstantType);
    const std::string upper = Upper(token);
    int index = 0;
    VariableRef ref;
    if (kind == kTokWordList) {
      const std::string list = c_.tok.ArgText;
      const int function = token.empty() ? 0 : FindFunction(c_, upper, index);
      if (IsBuiltin(upper, BuiltinResult::kVal)) {
        FloatValFunction(c_, list);
      } else if (IsMathFunction(upper)) {
        MathFunction(upper, list);
      } else if (IsFloatResult(function)) {
        CallFunction(token, list, function);
      } else if (upper == "+" || upper == "-" || token.empty()) {
        Evaluate(list);
        if (upper == "-") EmitCode(c_, "FCHS");
      } else if (ResolveVariable(c_, token, ref)) {
        CheckField(ref);
        LoadVariable(ref, list);
      } else if (IsIntegerValued(token + "(" + list + ")")) {
        Evaluate(token + "(" + list + ")");
      } else {
        ReportError(c_, "", Err::kStartsWithOperation);
      }
      return;
    }
    if (kind == kTokInteger || kind == kTokReal) {
      Literal(token);
      return;
    }
    const int function = FindFunction(c_, upper, index);
    if (IsBuiltin(upper, BuiltinResult::kTimer)) {
      EmitCode(c_, "CALL Timer");
    } else if (IsFloatResult(function) && !IsOwnResult(c_, upper)) {
      CallFunction(upper, "", function);
    } else if (ResolveVariable(c_, token, ref)) {
      CheckField(ref);
      LoadVariable(ref, "");
    } else if (LoadConstant(token)) {
    } else if (IsIntegerResult(function)) {
      Evaluate(upper);
    } else if (IsRndWord(c_, token)) {
      RndFunction(c_);
    } else if (CreateImplicit(token, ref)) {
      LoadVariable(ref, "");
    } else {
      ReportError(c_, "", Err::kStartsWithOperation);
    }
  }

  // ---- Operator ------------------------------------------------------------

  void Operator(const std::string& token, int kind) {
    if ((kind == kTokInteger || kind == kTokReal) && token.size() > 1 && token[0] == '-') {
      // "a! -1": the sign is the operator.
      pending_ = "-";
      position_ = 2;
      SecondOperand(token.substr(1), kind);
      position_ = 1;
      running_ = 2;
      return;
    }
    if (kind == kTokWordList) reader_->RereadFrom(reader_->TokenStart());
    pending_ = Upper(token);
    if (!IsBinaryOperator(pending_))
      ReportError(c_, token.empty() ? "(" + c_.tok.ArgText + ")" : token, Err::kBadOperation);
    position_ = 2;
  }

  // ---- Second operand -------------------------------------------------------

  // Parks the running value in floatsave around `inner`, whose value ends in
  // ST0; the running value then comes back on top of it.
  template <typename Inner>
  void Region(const std::string& innerText, Inner inner) {
    const int k = c_.expr.FloatSaveCounter;
    if (k >= kMaxFloatRegions) ReportError(c_, "Too many parenthesised floating-point operands in the program");
    const bool calls = FactsOf(c_, innerText, reader_->ParsedList(innerText)).callsProcedure;
    WriteRegionRecord(c_, static_cast<std::uint16_t>(k));
    c_.expr.FloatSaveCounter = k + 1;
    if (running_ == 2) EmitCode(c_, "FFREE st1");
    EmitCode(c_, "FSTP QWORD [floatsave]");
    EmitMarker(c_, marker::Kind::kFloatSaveOpen);
    inner();
    // A procedure's body may use floatsave itself: the record makes the
    // fix-up pass keep this region's value on the machine stack.
    if (calls) WriteRegionRecord(c_, kCallsProcedure);
    EmitMarker(c_, marker::Kind::kFloatSaveClose);
    WriteRegionRecord(c_, static_cast<std::uint16_t>(k));
    EmitCode(c_, "FLD QWORD [floatsave]");
    swapped_ = true;
    saved_ = true;
  }

  // The running value travels through the machine stack as a DOUBLE while
  // `call` runs; the called value then stands above it.
  template <typename Call>
  void AroundCall(Call call) {
    EmitCode(c_, "FSTP QWORD [tmp]");
    EmitCode(c_, "PUSH DWORD [tmp]");
    EmitCode(c_, "PUSH DWORD [tmp+4]");
    call();
    EmitCode(c_, "POP DWORD [tmp+4]");
    EmitCode(c_, "POP DWORD [tmp]");
    EmitCode(c_, "FLD QWORD [tmp]");
  }

  // True when `text` needs no FPU register and no floatsave of its own, so
  // that it can run while the running value stays in ST0.
  bool Plain(const std::string& text) { return !FactsOf(c_, text, reader_->ParsedList(text)).usesFpu; }

  void SecondOperand(const std::string& token, int kind) {
    swapped_ = false;
    if (kind == kTokString) ReportError(c_, "\"" + token + "\"", Err::kBadConstantType);
    const std::string upper = Upper(token);
    int index = 0;
    VariableRef ref;
    if (kind == kTokWordList) {
      const std::string list = c_.tok.ArgText;
      const std::string whole = token + "(" + list + ")";
      const int function = token.empty() ? 0 : FindFunction(c_, upper, index);
      if (token.empty() || upper == "+" || upper == "-") {
        Region(list, [&] {
          Evaluate(list);
          if (upper == "-") EmitCode(c_, "FCHS");
        });
      } else if (IsBuiltin(upper, BuiltinResult::kVal)) {
        if (Plain(list))
          FloatValFunction(c_, list);
        else
          Region(list, [&] { FloatValFunction(c_, list); });
      } else if (IsMathFunction(upper)) {
        if (SingleToken(list) && Plain(list))
          MathFunction(upper, list);
        else
          Region(list, [&] { MathFunction(upper, list); });
      } else if (IsFloatResult(function)) {
        AroundCall([&] {
          ScanScope scan = ScanText(c_, list);
          CompileProcedureCall(c_, token, 2);
          scan.End();
        });
        LoadFunctionResult(function);
      } else if (ResolveVariable(c_, token, ref)) {
        CheckField(ref);
        if (Plain(list))
          LoadVariable(ref, list);
        else
          Region(list, [&] { LoadVariable(ref, list); });
      } else if (IsIntegerValued(whole)) {
        Region(whole, [&] { Evaluate(whole); });
      } else {
        ReportError(c_, whole, Err::kNotFound);
      }
    } else if (kind == kTokInteger || kind == kTokReal) {
      Literal(token);
    } else {
      const int function = FindFunction(c_, upper, index);
      if (ResolveVariable(c_, token, ref)) {
        CheckField(ref);
        LoadVariable(ref, "");
      } else if (IsFloatResult(function)) {
        AroundCall([&] {
          ScanScope scan = ScanText(c_, "");
          CompileProcedureCall(c_, upper, 2);
          scan.End();
        });
        LoadFunctionResult(function);
      } else if (IsBuiltin(upper, BuiltinResult::kTimer)) {
        AroundCall([&] { EmitCode(c_, "CALL Timer"); });
        swapped_ = true;
      } else if (LoadConstant(token)) {
      } else if (IsIntegerResult(function)) {
        Region(upper, [&] { Evaluate(upper); });
      } else if (IsRndWord(c_, token)) {
        AroundCall([&] { RndFunction(c_); });
        swapped_ = true;
      } else if (CreateImplicit(token, ref)) {
        LoadVariable(ref, "");
      } else {
        ReportError(c_, token, Err::kNotFound);
      }
    }
    OperatorLines();
  }

  // One token, then the end of the text.
  bool SingleToken(const std::string& list) {
    ScanScope scan = ScanText(c_, list);
    int k1 = 0, k2 = 0;
    std::string t1 = NextToken(c_, k1);
    std::string t2 = NextToken(c_, k2);
    scan.End();
    const bool firstIsEnd = k1 == kTokWord && t1 == kEndOfLine;
    return !firstIsEnd && k2 == kTokWord && t2 == kEndOfLine;
  }

  // Combines ST1 (the running value) with ST0 (the second operand).
  void OperatorLines() {
    const OperatorWord* op = FindOperator(pending_);
    const OperatorKind kind = op ? op->kind : OperatorKind::kNot;
    const bool ordered = kind == OperatorKind::kSubtract || kind == OperatorKind::kDivide;
    if (swapped_ && ordered) EmitCode(c_, "FXCH st1");
    swapped_ = false;
    switch (kind) {
      case OperatorKind::kDivide: EmitCode(c_, "FDIVP st1, st0"); break;
      case OperatorKind::kMultiply: EmitCode(c_, "FMULP st1, st0"); break;
      case OperatorKind::kSubtract: EmitCode(c_, "FSUBP st1, st0"); break;
      case OperatorKind::kAdd: EmitCode(c_, "FADDP st1, st0"); break;
      default: IntegerOperatorLines(op);
    }
  }

  // MOD, AND, shifts and the other integer operators: both values rounded
  // to integers, combined in EAX, and the result loaded back.
  void IntegerOperatorLines(const OperatorWord* op) {
    if (swapped_) EmitCode(c_, "FXCH st1");
    EmitCode(c_, "FISTP DWORD [temp]");
    EmitCode(c_, "FISTP DWORD [tmpvar]");
    EmitCode(c_, "MOV EAX, [tmpvar]");
    EmitCode(c_, "MOV EBX, [temp]");
    if (op && op->kind == OperatorKind::kModulo) {
      EmitCode(c_, "CDQ");
      EmitCode(c_, "IDIV EBX");
      EmitCode(c_, "MOV EAX, EDX");
    } else if (op && op->kind != OperatorKind::kBitwise) {  // shifts and rotations
      EmitCode(c_, "MOV ECX, EBX");
      EmitCode(c_, std::string(op->mnemonic) + " EAX, CL");
    } else {
      EmitCode(c_, pending_ + " EAX, EBX");
    }
    EmitCode(c_, "MOV [tmpvar], EAX");
    EmitCode(c_, "FILD DWORD [tmpvar]");
  }
};

}  // namespace

void FloatExpression(Compilation& c, const std::string& text, int continuing, bool& saved, Expression& tree) {
  FloatGenerator generator(c);
  generator.Run(text, continuing, tree);
  saved = generator.saved();
}

void FloatExpression(Compilation& c, const std::string& text, int continuing, bool& saved) {
  Expression tree(text);
  FloatExpression(c, text, continuing, saved, tree);
}

void FloatValFunction(Compilation& c, const std::string& argument) {
  StringExpression(c, argument);
  ReleaseTempString(c);
  if (c.sym.InsideProcedure) EmitCode(c, "PUSH ESI");
  EmitCode(c, "MOV EBX, EAX");
  EmitCode(c, "CALL NEAR FVal");
  EmitCode(c, "MOV EDI, [varedi]");
  if (c.sym.InsideProcedure) EmitCode(c, "POP ESI");
}

bool RealLiteralText(const std::string& token, std::string& out) {
  std::string text = token;
  if (!text.empty() && std::string("!#@").find(text.back()) != std::string::npos) text.pop_back();
  if (text.empty()) return false;
  if (!IsRealLiteral(text)) {
    // Hexadecimal and binary numbers, and whole numbers with a suffix.
    std::string whole;
    if (!IntegerLiteralText(text, whole)) return false;
    out = whole + ".0";
    return true;
  }
  std::size_t i = 0;
  std::string sign;
  if (text[0] == '-' || text[0] == '+') {
    if (text[0] == '-') sign = "-";
    i = 1;
  }
  std::size_t exponentAt = text.find_first_of("eEdD", i);
  std::string mantissa = text.substr(i, exponentAt == std::string::npos ? std::string::npos : exponentAt - i);
  std::string exponent = exponentAt == std::string::npos ? std::string() : "e" + text.substr(exponentAt + 1);
  if (!mantissa.empty() && mantissa[0] == '.') mantissa.insert(0, "0");
  if (mantissa.find('.') == std::string::npos) mantissa += ".0";
  if (!IsDigitChar(mantissa.back())) mantissa += "0";
  out = sign + mantissa + exponent;
  // NASM warns about a significand of more than 52 digits: such a number is
  // written with the 21 digits an EXTENDED value holds.
  if (mantissa.size() > 40) {
    std::array<char, 64> buf{};
    std::snprintf(buf.data(), buf.size(), "%.21Le", std::strtold(out.c_str(), nullptr));
    out = buf.data();
  }
  return true;
}

void RequireFloatRange(Compilation& c, const std::string& token, const std::string& number, bool extended) {
  long double value = std::fabs(std::strtold(number.c_str(), nullptr));
  long double largest = extended ? std::numeric_limits<long double>::max() : std::numeric_limits<double>::max();
  if (!(value <= largest)) ReportError(c, "Number out of range: " + token);
}

std::string RealNumberText(const std::string& text) {
  std::string out;
  if (RealLiteralText(text, out)) return out;
  return text.find('.') != std::string::npos ? text : text + ".0";
}

}  // namespace qf
