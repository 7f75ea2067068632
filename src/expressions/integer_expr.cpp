// The integer generator: strictly left to right, running value in EAX, the
// second operand in EBX, an immediate or a memory operand.
#include "expressions/integer_expr.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "expressions/calls.h"
#include "expressions/expression.h"
#include "expressions/extensions.h"
#include "expressions/string_expr.h"
#include "frontend/expression_tree.h"
#include "frontend/builtins.h"
#include "frontend/tokenizer.h"
#include "host/emit.h"
#include "host/fixup_markers.h"
#include "symbols/addressing.h"
#include "symbols/constants.h"
#include "symbols/declare.h"
#include "symbols/labels.h"
#include "symbols/records.h"
#include "symbols/string_decl.h"
#include "symbols/variables.h"

namespace qf {

ScanScope ScanText(Compilation& c, const std::string& text) { return ScanScope(c, text, EmptyText::kIsScanned); }

std::string RestOfLine(const Compilation& c) {
  const std::string& line = c.tok.CurrentLine;
  if (c.tok.LineCursor < 0) return line;
  auto from = static_cast<std::size_t>(c.tok.LineCursor);
  return from < line.size() ? line.substr(from) : std::string();
}

namespace {

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }
bool IsLetter(char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }

// Parses digits of `base` into `value`; false on a bad digit, an empty text
// or a value beyond 32 bits.
bool ParseDigits(const std::string& digits, int base, std::uint64_t& value) {
  if (digits.empty()) return false;
  value = 0;
  for (char ch : digits) {
    int d;
    if (IsDigit(ch))
      d = ch - '0';
    else if (ch >= 'a' && ch <= 'f')
      d = ch - 'a' + 10;
    else if (ch >= 'A' && ch <= 'F')
      d = ch - 'A' + 10;
    else
      return false;
    if (d >= base) return false;
    value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
    // Tested after each digit, so `value` is below 2^32 before the next multiplication and the
    // 64-bit product cannot overflow, however long the text is.
    if (value > 0xFFFFFFFFull) return false;
  }
  return true;
}

}  // namespace

// Rewrites a literal as signed decimal text within 32 bits: "0FFh" gives "255", "101b" gives "5",
// "1e3" gives "1000". On false `out` keeps its old value, so callers must test the result.
bool IntegerLiteralText(const std::string& token, std::string& out) {
  std::string body = token;
  bool negative = false;
  if (!body.empty() && body[0] == '-') {
    negative = true;
    body.erase(0, 1);
  }
  if (body.empty() || !IsDigit(body[0])) return false;
  std::uint64_t value = 0;
  char last = body.back();
  bool ok = false;
  bool wraps = false;  // hexadecimal and binary give the 32-bit pattern
  if (last == 'h' || last == 'H') {
    ok = ParseDigits(body.substr(0, body.size() - 1), 16, value);
    wraps = true;
  } else if ((last == 'b' || last == 'B') && body.find_first_not_of("01") == body.size() - 1) {
    ok = ParseDigits(body.substr(0, body.size() - 1), 2, value);
    wraps = true;
  } else if (body.find_first_not_of("0123456789") == std::string::npos) {
    ok = ParseDigits(body, 10, value);
  } else {
    // Exponent or decimal point: accepted when the value is whole.
    if (!IsRealLiteral(token)) return false;
    std::string plain = body;
    for (char& ch : plain)
      if (ch == 'd' || ch == 'D') ch = 'e';  // 1d3 is 1e3
    double v = std::strtod(plain.c_str(), nullptr);
    // Whole values only: "1.5e1" passes as 15, "2.5" fails. The upper bound also stops the
    // infinity of a huge exponent before the cast below.
    if (v != std::floor(v) || v > 4294967295.0) return false;
    value = static_cast<std::uint64_t>(v);
    ok = true;
  }
  if (!ok) return false;
  long long signedValue;
  // Patterns with the top bit set become negative: 0FFFFFFFFh and 4294967295 both give -1.
  // Negation is done on unsigned values, so -2147483648 is reached without signed overflow.
  if (wraps || value > 0x7FFFFFFFull) {
    signedValue = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    if (negative) signedValue = static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(value));
  } else {
    signedValue = negative ? -static_cast<long long>(value) : static_cast<long long>(value);
  }
  out = NumberText(signedValue);
  return true;
}

// Accepts an optional sign, digits around an optional point and an optional exponent marked e or
// d. Whole numbers pass too, so true does not mean that a fraction is present; a type suffix, as
// in "1.5!", fails.
bool IsRealLiteral(const std::string& token) {
  std::size_t i = 0;
  if (i < token.size() && (token[i] == '-' || token[i] == '+')) ++i;
  std::size_t digits = 0;
  while (i < token.size() && IsDigit(token[i])) ++i, ++digits;
  if (i < token.size() && token[i] == '.') {
    ++i;
    while (i < token.size() && IsDigit(token[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < token.size() && (token[i] == 'e' || token[i] == 'E' || token[i] == 'd' || token[i] == 'D')) {
    ++i;
    if (i < token.size() && (token[i] == '-' || token[i] == '+')) ++i;
    std::size_t expDigits = 0;
    while (i < token.size() && IsDigit(token[i])) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  return i == token.size();
}

bool IsCreatableName(const std::string& name) {
  if (name.empty() || !IsLetter(name[0])) return false;
  for (std::size_t i = 1; i < name.size(); ++i) {
    char ch = name[i];
    if (IsLetter(ch) || IsDigit(ch) || ch == '_' || ch == '.') continue;
    bool suffix = ch == '%' || ch == '&' || ch == '!' || ch == '#' || ch == '@' || ch == '$';
    if (suffix && i + 1 == name.size()) continue;
    return false;
  }
  return true;
}

// Finds the variable behind `word`. The full word is tried first, so a variable whose own name
// contains a point wins over a field. For "p.x" with a record p, `name` is p, `field` is x,
// `lookupType` the record type and `type` the field's type.
bool ResolveVariable(Compilation& c, const std::string& word, VariableRef& ref) {
  ref = VariableRef{};
  if (word.empty()) return false;
  int t = LookupName(c, word, ref.found);
  if (t >= 0) {
    ref.name = word;
    ref.type = t;
    ref.lookupType = t;
    return true;
  }
  std::size_t dot = word.find('.');
  if (dot == std::string::npos || dot == 0) return false;
  std::string base = word.substr(0, dot);
  t = LookupName(c, base, ref.found);
  if (t < 0) return false;
  ref.name = base;
  ref.lookupType = t;
  ref.field = word.substr(dot + 1);
  // True is returned even when the base is no record or has no such field, with `type` left at -1.
  // The generators turn the first case into an error through CheckField.
  ref.type = -1;
  if (t == kTypeRecord && !ref.found.recordType.empty()) {
    int fieldType = kTypeRecord;
    if (FieldOffset(c, ref.found.recordType, ref.field, fieldType) >= 0) ref.type = fieldType;
  }
  return true;
}

void CreateVariable(Compilation& c, const std::string& name) {
  if (TypeOfName(c, name) != kTypeString)
    AddImplicitVariable(c, name);
  else if (c.options.stringformat == kFakedVarLength)
    AddStringVariable(c, name, 0, kCountedString, "");
  else
    AddVlenString(c, name, 0, 0, "");
}

// Creates a variable only if nothing else answers to the name: no variable, string, constant or
// FUNCTION. IsCreatableName lets a point through, but a dotted name is refused here.
bool CreateOnFirstUse(Compilation& c, const std::string& word) {
  if (c.options.autoaddvars != 1 || !IsCreatableName(word) || word.find('.') != std::string::npos) return false;
  VariableRef ref;
  std::int32_t iv = 0;
  std::string sv;
  double dv = 0;
  int index = 0;
  if (ResolveVariable(c, word, ref) || IsStringName(c, word) || LookupConstant(c, word, iv, sv, dv) != -1 ||
      FindFunction(c, Upper(word), index) != 0)
    return false;
  CreateVariable(c, Upper(word));
  return true;
}

// Only a text that is one bare word can create a variable; "a+b", "a(1)" and literals change
// nothing. The kinds are compared as well as the texts, so a quoted string is not mistaken for a
// name or for the end of the line.
bool CreateArgumentOnFirstUse(Compilation& c, const std::string& text) {
  ScanScope scan = ScanText(c, text);
  int kind = 0, endKind = 0;
  std::string word = NextToken(c, kind);
  std::string end = NextToken(c, endKind);
  scan.End();
  return kind == kTokWord && word != kEndOfLine && end == kEndOfLine && endKind == kTokWord &&
         CreateOnFirstUse(c, word);
}

// ---- Built-in helpers -------------------------------------------------

void AscFunction(Compilation& c, const std::string& argument) {
  StringExpression(c, argument);
  ReleaseTempString(c);
  // Only BL is loaded below, so EBX is cleared first. The characters start at [EAX+4] and the
  // result stays in EBX: "A" gives 65.
  EmitCode(c, "MOV EBX, 0");
  EmitCode(c, "MOV BL, [EAX+4]");
}

// Needs no code of its own: StringExpression already leaves the length in EBX, and BuiltIn takes
// it from there.
void LenFunction(Compilation& c, const std::string& argument) {
  StringExpression(c, argument);
  ReleaseTempString(c);
}

// The string goes to Val in EBX and the number comes back in EAX. Inside a procedure ESI waits on
// the machine stack; PUSH and POP depend on the same flag, so they stay paired. EDI is reloaded
// from [varedi] in both cases.
void ValFunction(Compilation& c, const std::string& argument) {
  StringExpression(c, argument);
  ReleaseTempString(c);
  if (c.sym.InsideProcedure) EmitCode(c, "PUSH ESI");
  EmitCode(c, "MOV EBX, EAX");
  EmitCode(c, "CALL NEAR Val");
  EmitCode(c, "MOV EDI, [varedi]");
  if (c.sym.InsideProcedure) EmitCode(c, "POP ESI");
}

// The address of a label is a constant, so one MOV into the chosen register is enough and the
// running value in EAX needs no saving for `position` 2. The name is lowered for the qfprog_
// symbol, while UseLabel gets it as written.
void LabelPointer(Compilation& c, const std::string& argument, int position) {
  std::string label = Lower(TrimText(argument));
  if (label.empty() || label.find_first_of(" \t,;[]()+-*/\"'") != std::string::npos)
    ReportError(c, "LPTR(" + argument + ")", Err::kBadOperation);
  UseLabel(c, TrimText(argument));
  EmitCode(c, std::string(position == 2 ? "MOV EBX, qfprog_" : "MOV EAX, qfprog_") + label);
}

// No load into EAX is written here: the marker and the bare name stand for it, and BuiltIn goes on
// as if the address were in EAX.
void ProcedurePointer(Compilation& c, const std::string& argument) {
  EmitMarker(c, marker::Kind::kPointer, argument);
  EmitCode(c, argument);
  EmitCode(c, "");
}

// Reads a port of `width` 1, 2 or otherwise 4 bytes. With `position` 2 the value ends in EBX and
// EAX is kept on the stack; EDX is overwritten either way.
void PortInput(Compilation& c, const std::string& argument, int width, int position) {
  // A Windows program may not touch ports: IN would fault at run time.
  RequireDos(c);
  std::string arg = argument;
  if (position == 2) EmitCode(c, "PUSH EAX");
  EvaluateExpression(c, arg, kFormEax);
  EmitCode(c, "MOV EDX, EAX");
  if (width == 1) {
    EmitCode(c, "IN AL, DX");
    // IN changes only AL, and the rest of EAX still holds bits of the port number; the zero
    // extension removes them, so 0FFh reads as 255, not -1.
    EmitCode(c, "MOVZX EAX, AL");
  } else if (width == 2) {
    EmitCode(c, "IN AX, DX");
    EmitCode(c, "MOVZX EAX, AX");
  } else {
    EmitCode(c, "IN EAX, DX");
  }
  if (position == 2) {
    EmitCode(c, "MOV EBX, EAX");
    EmitCode(c, "POP EAX");
  }
}

namespace {

// One IntegerExpression call.
class IntegerGenerator {
 public:
  explicit IntegerGenerator(Compilation& c) : c_(c) {}

  // Runs the nodes through three states, with no precedence among operators. "2 + 3 * 4" becomes
  // MOV EAX, 2, then ADD EAX, 3, then MOV EBX, 4 and IMUL EBX, which gives 20.
  void Run(const std::string& text, Expression& tree) {
    WriteComment(c_, "intgrMath: " + text);
    // The text stays the current line while its nodes are handled, as
    // when they were read from it.
    ScanScope scan = ScanText(c_, text);
    reader_.emplace(c_, tree);
    for (;;) {
      int kind;
      std::string token;
      if (!reader_->Next(token, kind)) break;
      if (position_ == 0) {
        FirstOperand(token, kind);
        position_ = 1;
      } else if (position_ == 1) {
        // Operator sets position_ itself: 2 normally, but 1 when a signed literal served as
        // operator and operand at once.
        Operator(token, kind);
      } else {
        SecondOperand(token, kind);
        position_ = 1;
        c_.sym.MemoryOperandSlot.clear();
      }
    }
    // An operator with no operand after it.
    if (position_ == 2) ReportExpressionExpected(c_, " after " + pending_ + " in: " + TrimText(text));
    scan.End();
    c_.sym.MemoryOperandSlot.clear();
  }

 private:
  Compilation& c_;
  // What is expected next: 0 the first operand, 1 an operator, 2 a second operand.
  int position_ = 0;
  std::string pending_;  // pending operator, upper case
  std::string right_;    // RightOperand
  std::optional<NodeReader> reader_;  // the nodes of the text, while it runs

  // NOT before an operand: the token after it is the operand.
  bool TakeNot(std::string& token, int& kind) {
    // Returns true with `token` and `kind` moved on to the operand, and the caller writes the NOT
    // after loading it. So NOT binds to one operand: "NOT a + b" is (NOT a) + b.
    if (Upper(token) != "NOT" || (kind != kTokWord && kind != kTokWordList)) return false;
    if (kind == kTokWordList) reader_->RereadFrom(reader_->TokenStart());  // NOT(x): the group is the operand
    if (!reader_->Next(token, kind)) ReportError(c_, "", position_ == 0 ? Err::kStartsWithOperation : Err::kNotFound);
    return true;
  }

  void Evaluate(const std::string& list) {
    std::string text = list;
    EvaluateExpression(c_, text, kFormEax, 0, reader_->ParsedList(list));
  }
  // The list evaluated into EBX, EAX unchanged.
  void Framed(const std::string& list) {
    // Code for the list may use EAX and EBX freely, so the running value waits on the stack. For
    // "2 * (3 + 4)": push 2, compute 7, copy it to EBX, pop 2, and IMUL gives 14. The copy must
    // precede the POP, which overwrites EAX.
    EmitCode(c_, "PUSH EAX");
    Evaluate(list);
    EmitCode(c_, "MOV EBX, EAX");
    EmitCode(c_, "POP EAX");
  }

  // A FUNCTION call whose value ends in EAX (second: in EBX).
  void CallFunction(const std::string& name, const std::string& list, bool second) {
    // The scope stays open until the call is written, because the arguments are read from it. The
    // running value is pushed first and so lies below anything the call pushes.
    ScanScope scan = ScanText(c_, list);
    if (second) EmitCode(c_, "PUSH EAX");
    CompileProcedureCall(c_, name, 2);
    if (second) {
      EmitCode(c_, "MOV EBX, EAX");
      EmitCode(c_, "POP EAX");
    }
    scan.End();
  }

  // INT: the argument's value; a floating argument is rounded down.
  void IntFunction(const std::string& list) {
    int split = 0;
    std::string arg = list;
    if (ClassifyExpression(c_, arg, split) == kValueInteger) {
      EvaluateExpression(c_, arg, kFormEax);
      return;
    }
    EvaluateExpression(c_, arg, kFormFpu);
    EmitCode(c_, "FNSTCW WORD [temp]");
    EmitCode(c_, "MOV DX, [temp]");
    // Sets the two rounding bits to round toward minus infinity: a control word of 037Fh becomes
    // 077Fh, and FISTP then turns -2.5 into -3.
    EmitCode(c_, "AND WORD [temp], 0F3FFh");
    EmitCode(c_, "OR WORD [temp], 0400h");
    EmitCode(c_, "FLDCW WORD [temp]");
    EmitCode(c_, "FISTP DWORD [tmpvar]");
    // Puts the old rounding back from DX; otherwise later FISTP conversions, such as those for MOD
    // in a floating expression, would round down too.
    EmitCode(c_, "MOV [temp], DX");
    EmitCode(c_, "FLDCW WORD [temp]");
    EmitCode(c_, "MOV EAX, [tmpvar]");
  }

  // Built-in functions; false when `upper` is none.
  bool BuiltIn(const std::string& upper, const std::string& list, bool second) {
    const BuiltinFunction* f = FindBuiltin(upper);
    if (f == nullptr) return false;
    // As the second operand the value goes to EBX; the running value in EAX
    // waits on the stack while `call` writes the function's code.
    auto besideRunningValue = [&](auto call) {
      if (second) EmitCode(c_, "PUSH EAX");
      call();
      if (second) {
        EmitCode(c_, "MOV EBX, EAX");
        EmitCode(c_, "POP EAX");
      }
    };
    switch (f->id) {
      case BuiltinId::kVarptr:
      case BuiltinId::kSadd: {
        if (second) EmitCode(c_, "PUSH EAX");
        // A BYREF argument is passed as VARPTR of it: a new name is created.
        CreateArgumentOnFirstUse(c_, list);
        // VarPtr's type also tells where the address is: ECX for a string, EAX for the rest. The
        // address has to reach EBX before POP EAX brings back the running value.
        int t = VarPtr(c_, list);
        if (second) {
          EmitCode(c_, t == kTypeString ? "MOV EBX, ECX" : "MOV EBX, EAX");
          EmitCode(c_, "POP EAX");
        } else if (t == kTypeString) {
          EmitCode(c_, "MOV EAX, ECX");
        }
        break;
      }
      case BuiltinId::kLptr: LabelPointer(c_, list, second ? 2 : 0); break;
      case BuiltinId::kCodeptr: besideRunningValue([&] { ProcedurePointer(c_, list); }); break;
      case BuiltinId::kAsc:
      case BuiltinId::kLen:
        if (second) EmitCode(c_, "PUSH EAX");
        if (f->id == BuiltinId::kAsc)
          AscFunction(c_, list);
        else
          LenFunction(c_, list);
        // Both helpers leave their value in EBX. That is already the place for a second operand,
        // so only EAX is restored; a first operand is copied over.
        EmitCode(c_, second ? "POP EAX" : "MOV EAX, EBX");
        break;
      case BuiltinId::kVal: besideRunningValue([&] { ValFunction(c_, list); }); break;
      case BuiltinId::kLof:
      case BuiltinId::kSeek:
        besideRunningValue([&] {
          Evaluate(list);
          EmitCode(c_, f->id == BuiltinId::kLof ? "CALL Lof" : "CALL NEAR Getfilepos");
        });
        break;
      case BuiltinId::kPeek:
        if (!second) {
          Evaluate(list);
          if (f->width == kTypeLong) {
            EmitCode(c_, "MOV EBX, [EAX]");
          } else {
            // A narrow read fills just part of EBX; clearing it first makes the result unsigned,
            // so a byte of 200 reads as 200.
            EmitCode(c_, "MOV EBX, 0");
            EmitCode(c_, f->width == kTypeInteger ? "MOV BX, [EAX]" : "MOV BL, [EAX]");
          }
          EmitCode(c_, "MOV EAX, EBX");
        } else {
          Framed(list);
          if (f->width == kTypeLong)
            EmitCode(c_, "MOV EBX, [EBX]");
          else
            EmitCode(c_, std::string("MOVZX EBX, ") + TypeSizeWord(f->width) + " [EBX]");
        }
        break;
      case BuiltinId::kCpuFlags:
        if (second)
          Framed(list);
        else
          Evaluate(list);
        // The argument's value is dropped and the flags take its place. MOV and POP leave the
        // flags alone, so the lines Framed adds after the argument do not disturb them.
        EmitCode(c_, "PUSHFD");
        EmitCode(c_, second ? "POP EBX" : "POP EAX");
        break;
      case BuiltinId::kEof:
        if (!second) {
          Evaluate(list);
          EmitCode(c_, "SHL EAX, 2");
          EmitCode(c_, "MOV EBX, [EAX+fileeof]");
          EmitCode(c_, "MOV EAX, EBX");
        } else {
          Framed(list);
          EmitCode(c_, "SHL EBX, 2");
          EmitCode(c_, "MOV ECX, [EBX+fileeof]");
          EmitCode(c_, "MOV EBX, ECX");
        }
        break;
      case BuiltinId::kAbs:
      case BuiltinId::kSgn: {
        const bool abs = f->id == BuiltinId::kAbs;
        if (!second) {
          Evaluate(list);
          EmitCode(c_, abs ? "CALL NEAR ABSeax" : "CALL NEAR SGNeax");
        } else {
          Framed(list);
          EmitCode(c_, abs ? "CALL NEAR ABSebx" : "CALL NEAR SGNebx");
        }
        break;
      }
      case BuiltinId::kInstr: besideRunningValue([&] { InstrFunction(c_, list); }); break;
      case BuiltinId::kInt: besideRunningValue([&] { IntFunction(list); }); break;
      case BuiltinId::kInp: PortInput(c_, list, f->width, second ? 2 : 0); break;
      // A built-in with no case here writes nothing; GroupOperand then stops with
      // kArrayNotDefined.
      default: return false;
    }
    return true;
  }

  // A group or an operator written directly before a parenthesis ("-(a)"):
  // the list's value, negated after "-". Other words are unknown arrays.
  void GroupOperand(const std::string& word, const std::string& list, bool second) {
    if (!word.empty() && word != "+" && word != "-") ReportError(c_, word, Err::kArrayNotDefined);
    if (second)
      Framed(list);
    else
      Evaluate(list);
    if (word == "-") EmitCode(c_, second ? "NEG EBX" : "NEG EAX");
  }

  // Creates an unknown name as a variable when automatic variables are on.
  bool CreateImplicit(const std::string& word, VariableRef& ref) {
    if (c_.options.autoaddvars != 1 || !IsCreatableName(word)) return false;
    std::string name = Upper(word);
    if (TypeOfName(c_, name) == kTypeString) return false;
    AddImplicitVariable(c_, name);
    return ResolveVariable(c_, name, ref);
  }

  // ResolveVariable succeeds for "n.x" even if n is a plain LONG; this is where such a name is
  // refused.
  void CheckField(const VariableRef& ref) {
    if (!ref.field.empty() && ref.lookupType != kTypeRecord) ReportError(c_, ref.name + "." + ref.field, Err::kBadName);
  }

  void FirstOperand(std::string token, int kind) {
    bool notFlag = TakeNot(token, kind);
    if (kind == kTokString) ReportError(c_, "\"" + token + "\"", Err::kBadConstantType);
    std::string upper = Upper(token);
    VariableRef ref;
    int index = 0;
    // With a list the order is integer FUNCTION, variable, built-in, so a program's own array
    // hides a built-in of that name. Without a list a variable comes before a FUNCTION, which
    // makes a FUNCTION's own name its result inside its body.
    if (kind == kTokWordList) {
      std::string list = c_.tok.ArgText;
      if (!token.empty() && IsIntegerResult(FindFunction(c_, upper, index))) {
        CallFunction(token, list, false);
      } else if (!token.empty() && ResolveVariable(c_, token, ref)) {
        CheckField(ref);
        // VariableAccess takes the subscripts from ArgText, and the lookups above may have changed
        // it, so the saved list is put back.
        c_.tok.ArgText = list;
        LoadFirst(ref);
      } else if (token.empty() || !BuiltIn(upper, list, false)) {
        GroupOperand(token, list, false);
      }
    } else if (kind == kTokInteger || kind == kTokReal) {
      std::string value;
      if (!IntegerLiteralText(token, value)) ReportError(c_, token, Err::kIntegerOnly);
      EmitCode(c_, "MOV EAX, " + value);
    } else {
      std::int32_t iv = 0;
      std::string sv;
      double dv = 0;
      if (ResolveVariable(c_, token, ref)) {
        CheckField(ref);
        c_.tok.ArgText.clear();
        LoadFirst(ref);
      } else if (int k = LookupConstant(c_, token, iv, sv, dv); k == kValueInteger) {
        EmitCode(c_, "MOV EAX, " + SignedText(iv));
      } else if (k == kValueString || k == kValueFloat) {
        ReportError(c_, token, Err::kBadConstantType);
      } else if (IsIntegerResult(FindFunction(c_, upper, index))) {
        CallFunction(upper, "", false);
      } else if (CreateImplicit(token, ref)) {
        c_.tok.ArgText.clear();
        LoadFirst(ref);
      } else {
        ReportError(c_, "", Err::kStartsWithOperation);
      }
    }
    if (notFlag) EmitCode(c_, "NOT EAX");
  }

  void LoadFirst(const VariableRef& ref) {
    int type = 0;
    VariableAccess(c_, ref.name, AccessMode::kIntoEax, ref.field, AccessOp::kLoad, type);
  }

  void Operator(const std::string& token, int kind) {
    if ((kind == kTokInteger || kind == kTokReal) && token.size() > 1 && token[0] == '-') {
      // "a -1": the sign is the operator.
      pending_ = "-";
      position_ = 2;
      // For "5 -3" the operand passed on is "3", so SUB EAX, 3 gives 2; keeping the sign would
      // subtract -3 and give 8.
      SecondOperand(token.substr(1), kind);
      position_ = 1;
      c_.sym.MemoryOperandSlot.clear();
      return;
    }
    // "a AND(b)" reads as the word AND with a list. Setting the reader back delivers (b) again as
    // a group, now the second operand.
    if (kind == kTokWordList) reader_->RereadFrom(reader_->TokenStart());
    pending_ = Upper(token);
    if (!IsBinaryOperator(pending_)) ReportError(c_, token.empty() ? "(" + c_.tok.ArgText + ")" : token, Err::kBadOperation);
    position_ = 2;
  }

  void SecondOperand(std::string token, int kind) {
    right_ = "EBX";
    VariableRef ref;
    bool notFlag = false;
    int index = 0;
    if (kind == kTokWordList && token.empty()) {
      Framed(c_.tok.ArgText);
    } else {
      notFlag = TakeNot(token, kind);
      if (kind == kTokString) ReportError(c_, "\"" + token + "\"", Err::kBadConstantType);
      std::string upper = Upper(token);
      if (kind == kTokWordList) {
        std::string list = c_.tok.ArgText;
        if (!token.empty() && IsIntegerResult(FindFunction(c_, upper, index))) {
          CallFunction(token, list, true);
        } else if (!token.empty() && ResolveVariable(c_, token, ref)) {
          CheckField(ref);
          c_.tok.ArgText = list;
          LoadSecond(ref, notFlag);
        } else if (token.empty() || !BuiltIn(upper, list, true)) {
          GroupOperand(token, list, true);
        }
      } else if (kind == kTokInteger || kind == kTokReal) {
        std::string value;
        if (!IntegerLiteralText(token, value)) ReportError(c_, token, Err::kIntegerOnly);
        // IMUL and IDIV take no immediate operand.
        const OperatorWord* op = FindOperator(pending_);
        // "a + 3" becomes ADD EAX, 3, but "a * 3" loads 3 into EBX first. A literal after NOT goes
        // there too, since NOT cannot work on an immediate.
        const bool viaEbx = notFlag || (op && (op->kind == OperatorKind::kMultiply || op->kind == OperatorKind::kDivide ||
                                               op->kind == OperatorKind::kModulo));
        if (viaEbx)
          EmitCode(c_, "MOV EBX, " + value);
        else
          right_ = value;
      } else {
        std::int32_t iv = 0;
        std::string sv;
        double dv = 0;
        if (ResolveVariable(c_, token, ref)) {
          CheckField(ref);
          c_.tok.ArgText.clear();
          LoadSecond(ref, notFlag);
        } else if (int k = LookupConstant(c_, token, iv, sv, dv); k == kValueInteger) {
          EmitCode(c_, "MOV EBX, " + SignedText(iv));
        } else if (k == kValueString || k == kValueFloat) {
          ReportError(c_, token, Err::kBadConstantType);
        } else if (IsIntegerResult(FindFunction(c_, upper, index))) {
          CallFunction(upper, "", true);
        } else if (CreateImplicit(token, ref)) {
          c_.tok.ArgText.clear();
          LoadSecond(ref, notFlag);
        } else {
          ReportError(c_, token, Err::kNotFound);
        }
      }
    }
    // The EBX test holds whenever notFlag is set: viaEbx and LoadSecond keep such an operand in
    // the register, so a variable in memory is never inverted.
    if (notFlag && right_ == "EBX") EmitCode(c_, "NOT EBX");
    OperatorLines();
  }

  // A variable as second operand: a LONG scalar is used in place as a memory
  // operand of ADD and SUB; everything else is loaded into EBX.
  void LoadSecond(const VariableRef& ref, bool notFlag) {
    int type = 0;
    bool inPlace = (pending_ == "+" || pending_ == "-") && !notFlag && ref.type == kTypeLong && ref.field.empty() &&
                   !ref.found.foundArray && !ref.found.foundPointer;
    if (inPlace) {
      // "ads" asks VariableAccess for a memory operand. If the slot comes back changed, its text
      // is the operand; if it is empty or still "ads", the value is taken from EBX.
      c_.sym.MemoryOperandSlot = "ads";
      VariableAccess(c_, ref.name, AccessMode::kIntoEbxKeepEax, ref.field, AccessOp::kLoad, type);
      const std::string& slot = c_.sym.MemoryOperandSlot;
      right_ = (slot.empty() || slot == "ads") ? "EBX" : slot;
    } else {
      c_.sym.MemoryOperandSlot.clear();
      VariableAccess(c_, ref.name, AccessMode::kIntoEbxKeepEax, ref.field, AccessOp::kLoad, type);
    }
  }

  void OperatorLines() {
    const OperatorWord* op = FindOperator(pending_);
    const std::string& r = right_;
    switch (op ? op->kind : OperatorKind::kNot) {
      case OperatorKind::kDivide:
        // IDIV divides EDX:EAX, so CDQ must spread the sign of EAX into EDX first. The quotient is
        // cut toward zero: -7 by 2 gives -3.
        EmitCode(c_, "CDQ");
        EmitCode(c_, "IDIV " + r);
        break;
      // One-operand IMUL puts the product in EDX:EAX; the low 32 bits stay as the running value,
      // so a larger product wraps, and EDX is overwritten.
      case OperatorKind::kMultiply: EmitCode(c_, "IMUL " + r); break;
      case OperatorKind::kSubtract: EmitCode(c_, "SUB EAX, " + r); break;
      case OperatorKind::kAdd: EmitCode(c_, "ADD EAX, " + r); break;
      case OperatorKind::kShiftLeft:
      case OperatorKind::kShiftRight:
        // A shift count that is not an immediate has to be in CL. The processor uses its low five
        // bits, so a count of 33 shifts by 1.
        EmitCode(c_, "MOV ECX, " + r);
        EmitCode(c_, std::string(op->mnemonic) + " EAX, CL");
        break;
      case OperatorKind::kBitwise: EmitCode(c_, std::string(op->mnemonic) + " EAX, " + r); break;
      case OperatorKind::kRotate: {
        // A literal from 0 to 31 uses the immediate form. A larger or negative number, or EBX,
        // goes through CL, where 40 acts as 8.
        bool smallNumber = r != "EBX" && r.find('[') == std::string::npos && std::atoll(r.c_str()) >= 0 &&
                           std::atoll(r.c_str()) <= 31;
        if (smallNumber) {
          EmitCode(c_, std::string(op->mnemonic) + " EAX, " + r);
        } else {
          EmitCode(c_, "MOV ECX, " + r);
          EmitCode(c_, std::string(op->mnemonic) + " EAX, CL");
        }
        break;
      }
      case OperatorKind::kModulo:
        EmitCode(c_, "CDQ");
        EmitCode(c_, "IDIV " + r);
        // IDIV leaves the remainder in EDX with the sign of the dividend: -7 MOD 3 gives -1.
        EmitCode(c_, "MOV EAX, EDX");
        break;
      case OperatorKind::kNot: break;  // no operator between two operands
    }
  }
};

}  // namespace

void IntegerExpression(Compilation& c, const std::string& text, Expression& tree) {
  // Each call has its own generator, so nested expressions keep separate position_, pending_ and
  // right_. What they share through `c`, such as ArgText and MemoryOperandSlot, can change across
  // a nested call.
  IntegerGenerator generator(c);
  generator.Run(text, tree);
}

void IntegerExpression(Compilation& c, const std::string& text) {
  Expression tree(text);
  IntegerExpression(c, text, tree);
}

}  // namespace qf
