// FOR ... NEXT loops. Every loop n owns the data words FOR<n>END and
// FOR<n>STEP and the labels forloop<n> (top of the body) and forend<n>
// (after the loop). A loop counts in integer registers when its variable and
// its three values are integers, else on the FPU.
//
// The body runs while the variable has not passed the end value: FOR tests
// the start value (a loop from 5 TO 1 runs no pass), and NEXT repeats only
// when one more step still lands on or before the end. The integer test never
// needs the stepped value itself, so a variable at the top of its type (a
// BYTE counting to 255) ends its loop instead of wrapping into another pass.
#include "control/for_next.h"

#include <string>

#include "expressions/expression.h"
#include "expressions/float_expr.h"
#include "expressions/integer_expr.h"
#include "frontend/token.h"
#include "frontend/tokenizer.h"
#include "host/emit.h"
#include "host/label_formats.h"
#include "symbols/addressing.h"
#include "symbols/variables.h"

namespace qf {

namespace {

// The four texts of a FOR statement.
struct ForParts {
  std::string variable;
  std::string start;
  std::string end;
  std::string step;  // empty without STEP
};

bool EndsWithUpper(const std::string& text, const char* tail) {
  const std::string t(tail);
  return text.size() >= t.size() && Upper(text.substr(text.size() - t.size())) == t;
}

std::string TrimLeading(const std::string& text) {
  std::size_t first = text.find_first_not_of(" \t");
  return first == std::string::npos ? std::string() : text.substr(first);
}

// Splits what follows "=" at " TO " and " STEP " (outside string literals).
void ScanForLine(Compilation& c, const std::string& rest, ForParts& parts) {
  std::string recent;  // the last six characters read
  std::string buffer;  // receives each character one step after it is read
  std::string pending;
  bool inString = false, sawTo = false, sawStep = false;
  for (char ch : rest) {
    buffer += pending;
    pending = std::string(1, ch);
    recent += ch;
    if (recent.size() > 6) recent.erase(0, recent.size() - 6);
    if (ch == '"') inString = !inString;
    if (inString) continue;
    if (EndsWithUpper(recent, " STEP ")) {
      // STEP before TO, or twice, leaves the loop without a complete head.
      if (!sawTo || sawStep) ReportError(c, "", Err::kIncompleteFor);
      parts.end = TrimLeading(buffer.substr(0, buffer.size() - 5));
      buffer.clear();
      sawStep = true;
    } else if (EndsWithUpper(recent, " TO ")) {
      if (sawTo) ReportError(c, "", Err::kIncompleteFor);
      parts.start = TrimLeading(buffer.substr(0, buffer.size() - 3));
      buffer.clear();
      sawTo = true;
    }
  }
  buffer += pending;
  if (!sawTo) ReportError(c, "", Err::kIncompleteFor);
  std::string last = TrimText(buffer);
  // STEP at the very end has no value after it.
  if (!sawStep && (Upper(last) == "STEP" || EndsWithUpper(last, " STEP"))) ReportError(c, "", Err::kIncompleteFor);
  if (sawStep)
    parts.step = last;
  else
    parts.end = last;
  parts.start = TrimText(parts.start);
  parts.end = TrimText(parts.end);
  if (parts.start.empty() || parts.end.empty() || (sawStep && parts.step.empty()))
    ReportError(c, "", Err::kIncompleteFor);
}

// The single number token `text` consists of, or "" when it is anything else.
std::string LiteralToken(Compilation& c, const std::string& text) {
  TokenCursor cursor(c, text);
  const Token& first = cursor.Next();
  if (!cursor.Next().IsEnd()) return std::string();
  if (first.kind != Token::Kind::kInteger && first.kind != Token::Kind::kReal) return std::string();
  return first.text;
}

// The control variable: a numeric scalar, created like an assignment target
// when it is not known yet. Returns its TypeCode.
int ControlVariableType(Compilation& c, const std::string& name) {
  LookupResult found;
  int type = LookupName(c, name, found);
  if (type < 0) {
    std::string upper = Upper(name);
    if (!IsCreatableName(name) || TypeOfName(c, upper) == kTypeString) ReportError(c, "", Err::kForNeedsVariable);
    AddImplicitVariable(c, upper);
    type = LookupName(c, name, found);
  }
  if (found.foundArray || type < kTypeByte || type > kTypeExtended) ReportError(c, "", Err::kForNeedsVariable);
  return type;
}

// Address of the control variable into EAX.
void AddressOf(Compilation& c, const std::string& name) {
  int type = 0;
  VariableAccess(c, name, "", AccessMode::kAddressKept, "", AccessOp::kAddress, type);
}

// Loads the variable whose address is in EAX onto the FPU stack.
void LoadFloating(Compilation& c, int type) {
  switch (type) {
    case kTypeByte:
      EmitCode(c, "MOV ECX, 0");
      EmitCode(c, "MOV CL, [EAX]");
      EmitCode(c, "MOV [temp], ECX");
      EmitCode(c, "FILD DWORD [temp]");
      break;
    case kTypeInteger: EmitCode(c, "FILD WORD [EAX]"); break;
    case kTypeLong: EmitCode(c, "FILD DWORD [EAX]"); break;
    case kTypeSingle: EmitCode(c, "FLD DWORD [EAX]"); break;
    case kTypeDouble: EmitCode(c, "FLD QWORD [EAX]"); break;
    default: EmitCode(c, "FLD TWORD [EAX]"); break;
  }
}

// Stores ST0 (and pops it) into the variable whose address is in `reg`. A
// BYTE goes through the dword temp; its low byte is the value.
void StoreFloating(Compilation& c, int type, const std::string& reg) {
  const std::string at = "[" + reg + "]";
  switch (type) {
    case kTypeByte:
      EmitCode(c, "FISTP DWORD [temp]");
      EmitCode(c, "MOV ECX, [temp]");
      EmitCode(c, "MOV " + at + ", CL");
      break;
    case kTypeInteger: EmitCode(c, "FISTP WORD " + at); break;
    case kTypeLong: EmitCode(c, "FISTP DWORD " + at); break;
    case kTypeSingle: EmitCode(c, "FSTP DWORD " + at); break;
    case kTypeDouble: EmitCode(c, "FSTP QWORD " + at); break;
    default: EmitCode(c, "FSTP TWORD " + at); break;
  }
}

// Sets the zero flag when the 64-bit step of floating loop `n` is not
// negative (its sign bit is clear); leaves AH as FSTSW wrote it.
std::string StepSignTest(long long n) { return "TEST BYTE [" + genlabel::ForStep(n) + "+7], 80h"; }

// The test before the first pass. A computed step picks the direction when
// the loop runs: signCheck sets the flags and downJump takes the way down.
template <typename StartTest>
void WriteStartTest(Compilation& c, long long n, bool computedStep, bool negative,
                    const std::string& signCheck, const std::string& downJump, StartTest startTest) {
  if (!computedStep) {
    startTest(negative);
    return;
  }
  EmitCode(c, signCheck);
  EmitCode(c, downJump + " " + genlabel::ForStartDown(n));
  startTest(false);
  EmitCode(c, "JMP " + genlabel::ForBody(n));
  EmitCode(c, genlabel::ForStartDown(n) + ":");
  startTest(true);
}

// Integer loop: the variable, FOR<n>END and FOR<n>STEP as 32-bit words.
void WriteIntegerLoopHead(Compilation& c, int n, const ForParts& parts, int type, const std::string& stepLiteral,
                          OpenForLoop& loop, bool& negative) {
  const std::string endWord = "[" + genlabel::ForEnd(n) + "]";
  const std::string stepWord = "[" + genlabel::ForStep(n) + "]";
  EmitData(c, genlabel::ForEnd(n) + " DD 0");

  std::string text = parts.start;
  EvaluateExpression(c, text, kFormEax);
  int typeOut = 0;
  VariableAccess(c, parts.variable, "", AccessMode::kIntoEax, "", AccessOp::kStore, typeOut);

  // The step's direction is known before the end value is limited to it.
  std::string literal;
  const bool isLiteral = !stepLiteral.empty() && IntegerLiteralText(stepLiteral, literal);
  negative = isLiteral && literal[0] == '-';

  text = parts.end;
  EvaluateExpression(c, text, kFormEax);
  const bool narrow = type == kTypeByte || type == kTypeInteger;
  // An end beyond the variable's range is the last value it can hold.
  auto limitEnd = [&](bool down, const std::string& label) {
    const char* limit = type == kTypeByte ? (down ? "0" : "255") : (down ? "-32768" : "32767");
    EmitCode(c, std::string("CMP EAX, ") + limit);
    EmitCode(c, (down ? "JGE " : "JLE ") + label);
    EmitCode(c, std::string("MOV EAX, ") + limit);
  };
  if (narrow && (isLiteral || parts.step.empty())) {
    limitEnd(negative, genlabel::ForLimited(n));
    EmitCode(c, genlabel::ForLimited(n) + ":");
  }
  EmitCode(c, "MOV " + endWord + ", EAX");

  if (parts.step.empty()) {
    EmitData(c, genlabel::ForStep(n) + " DD 1");
    loop.unitStep = true;
  } else if (!isLiteral) {
    // The step keeps its sign: the loop counts the way it points.
    EmitData(c, genlabel::ForStep(n) + " DD 0");
    text = parts.step;
    EvaluateExpression(c, text, kFormEax);
    EmitCode(c, "MOV " + stepWord + ", EAX");
    loop.computedStep = true;
    if (narrow) {
      EmitCode(c, "MOV EAX, " + endWord);
      EmitCode(c, "CMP DWORD " + stepWord + ", 0");
      EmitCode(c, "JL " + genlabel::ForClampDown(n));
      limitEnd(false, genlabel::ForLimited(n));
      EmitCode(c, "JMP " + genlabel::ForLimited(n));
      EmitCode(c, genlabel::ForClampDown(n) + ":");
      limitEnd(true, genlabel::ForLimited(n));
      EmitCode(c, genlabel::ForLimited(n) + ":");
      EmitCode(c, "MOV " + endWord + ", EAX");
    }
  } else {
    std::string magnitude = negative ? literal.substr(1) : literal;
    EmitData(c, genlabel::ForStep(n) + " DD " + magnitude);
    loop.unitStep = magnitude == "1";
  }

  // No pass at all when the start already lies beyond the end.
  VariableAccess(c, parts.variable, "", AccessMode::kIntoEax, "", AccessOp::kLoad, typeOut);
  auto startTest = [&](bool down) {
    EmitCode(c, "CMP EAX, " + endWord);
    EmitCode(c, std::string(down ? "JL " : "JG ") + genlabel::AfterFor(n));
  };
  WriteStartTest(c, n, loop.computedStep, negative, "CMP DWORD " + stepWord + ", 0", "JL", startTest);
}

// Floating loop: FOR<n>END and FOR<n>STEP as 64-bit reals.
void WriteFloatingLoopHead(Compilation& c, int n, const ForParts& parts, int type, const std::string& stepLiteral,
                           OpenForLoop& loop, bool& negative) {
  AddressOf(c, parts.variable);
  EmitCode(c, "PUSH EAX");
  std::string text = parts.start;
  EvaluateExpression(c, text, kFormFpu);
  EmitCode(c, "POP EAX");
  StoreFloating(c, type, "EAX");

  std::string real;
  const std::string endLiteral = LiteralToken(c, parts.end);
  if (!endLiteral.empty() && RealLiteralText(endLiteral, real)) {
    RequireFloatRange(c, endLiteral, real, false);
    EmitData(c, genlabel::ForEnd(n) + " DQ " + real);
  } else {
    EmitData(c, genlabel::ForEnd(n) + " DQ 0.0");
    text = parts.end;
    EvaluateExpression(c, text, kFormFpu);
    EmitCode(c, "FSTP QWORD [" + genlabel::ForEnd(n) + "]");
  }

  negative = false;
  if (parts.step.empty()) {
    EmitData(c, genlabel::ForStep(n) + " DQ 1.0");
  } else if (!stepLiteral.empty() && RealLiteralText(stepLiteral, real)) {
    RequireFloatRange(c, stepLiteral, real, false);
    EmitData(c, genlabel::ForStep(n) + " DQ " + real);
    negative = real[0] == '-';
  } else {
    // The step keeps its sign: the loop counts the way it points.
    EmitData(c, genlabel::ForStep(n) + " DQ 0.0");
    text = parts.step;
    EvaluateExpression(c, text, kFormFpu);
    EmitCode(c, "FSTP QWORD [" + genlabel::ForStep(n) + "]");
    loop.computedStep = true;
  }

  // No pass at all when the start already lies beyond the end.
  AddressOf(c, parts.variable);
  LoadFloating(c, type);
  EmitCode(c, "FCOMP QWORD [" + genlabel::ForEnd(n) + "]");
  EmitCode(c, "FSTSW AX");
  auto startTest = [&](bool down) {
    EmitCode(c, "SAHF");
    EmitCode(c, std::string(down ? "JNAE " : "JNBE ") + genlabel::AfterFor(n));
  };
  WriteStartTest(c, n, loop.computedStep, negative, StepSignTest(n), "JNZ", startTest);
}

// The test at NEXT of an integer loop: EBX holds the value before the step,
// EDX the step's magnitude.
void WriteIntegerLoopTest(Compilation& c, const OpenForLoop& loop, bool negative) {
  const std::string endWord = "[" + genlabel::ForEnd(loop.number) + "]";
  EmitCode(c, "CMP EBX, " + endWord);
  if (loop.unitStep) {
    // One more step of 1 reaches the end exactly when the old value is short of it.
    EmitCode(c, std::string(negative ? "JNLE " : "JNGE ") + genlabel::ForBody(loop.number));
    return;
  }
  // Otherwise the distance still to go must hold a whole step; the distance
  // is taken unsigned, so no value near the ends of the type overflows.
  EmitCode(c, std::string(negative ? "JNG " : "JNL ") + genlabel::AfterFor(loop.number));
  if (negative) {
    EmitCode(c, "SUB EBX, " + endWord);
    EmitCode(c, "CMP EBX, EDX");
  } else {
    EmitCode(c, "MOV ECX, " + endWord);
    EmitCode(c, "SUB ECX, EBX");
    EmitCode(c, "CMP ECX, EDX");
  }
  EmitCode(c, "JAE " + genlabel::ForBody(loop.number));
}

void WriteIntegerLoopEnd(Compilation& c, const OpenForLoop& loop, bool negative) {
  AddressOf(c, c.ctl.ForVariable);
  switch (loop.variableType) {
    case kTypeByte:
      EmitCode(c, "MOV EBX, 0");
      EmitCode(c, "MOV BL, [EAX]");
      break;
    case kTypeInteger: EmitCode(c, "MOVSX EBX, WORD [EAX]"); break;
    default: EmitCode(c, "MOV EBX, [EAX]"); break;
  }
  EmitCode(c, "MOV ECX, EBX");
  EmitCode(c, "MOV EDX, [" + genlabel::ForStep(loop.number) + "]");
  EmitCode(c, negative ? "SUB ECX, EDX" : "ADD ECX, EDX");
  EmitCode(c, loop.variableType == kTypeByte      ? "MOV [EAX], CL"
              : loop.variableType == kTypeInteger ? "MOV [EAX], CX"
                                                  : "MOV [EAX], ECX");
  if (!loop.computedStep) {
    WriteIntegerLoopTest(c, loop, negative);
    return;
  }
  // A computed step holds its sign: a negative one counts down by its magnitude.
  EmitCode(c, "CMP EDX, 0");
  EmitCode(c, "JL " + genlabel::ForNextDown(loop.number));
  WriteIntegerLoopTest(c, loop, false);
  EmitCode(c, "JMP " + genlabel::AfterFor(loop.number));
  EmitCode(c, genlabel::ForNextDown(loop.number) + ":");
  EmitCode(c, "NEG EDX");
  WriteIntegerLoopTest(c, loop, true);
}

void WriteFloatingLoopEnd(Compilation& c, const OpenForLoop& loop, bool negative) {
  AddressOf(c, c.ctl.ForVariable);
  EmitCode(c, "MOV EBX, EAX");
  LoadFloating(c, loop.variableType);
  EmitCode(c, "FADD QWORD [" + genlabel::ForStep(loop.number) + "]");
  EmitCode(c, "FCOM QWORD [" + genlabel::ForEnd(loop.number) + "]");
  EmitCode(c, "FSTSW AX");
  StoreFloating(c, loop.variableType, "EBX");
  if (loop.variableType == kTypeByte) {
    // A value that does not fit the byte ends the loop.
    EmitCode(c, "CMP ECX, 255");
    EmitCode(c, "JA " + genlabel::AfterFor(loop.number));
  }
  auto test = [&](bool down) {
    EmitCode(c, "SAHF");
    EmitCode(c, std::string(down ? "JNB " : "JNA ") + genlabel::ForBody(loop.number));
  };
  if (!loop.computedStep) {
    test(negative);
    return;
  }
  EmitCode(c, StepSignTest(loop.number));
  EmitCode(c, "JNZ " + genlabel::ForNextDown(loop.number));
  test(false);
  EmitCode(c, "JMP " + genlabel::AfterFor(loop.number));
  EmitCode(c, genlabel::ForNextDown(loop.number) + ":");
  test(true);
}

// Whether `name` after NEXT names the innermost loop's variable.
bool NamesControlVariable(Compilation& c, const std::string& name) {
  if (Upper(name) == Upper(c.ctl.ForVariable)) return true;
  LookupResult a, b;
  int typeA = LookupName(c, name, a);
  int typeB = LookupName(c, c.ctl.ForVariable, b);
  return typeA >= 0 && typeA == typeB && !a.foundArray && !b.foundArray && a.offset == b.offset &&
         a.foundShared == b.foundShared;
}

// Closes the innermost open loop.
void CloseLoop(Compilation& c) {
  if (c.ctl.OpenForLoops.empty()) ReportError(c, "NEXT without FOR");
  OpenForLoop loop = c.ctl.OpenForLoops.back();
  if (c.drv.BlockDepth != loop.blockDepth) {
    const char* inner = "SELECT CASE or %%IF block";
    if (!c.expr.OpenIfBlocks.empty() && c.expr.OpenIfBlocks.back().blockDepth > loop.blockDepth)
      inner = "IF block (END IF missing)";
    else if (!c.ctl.OpenDoBlocks.empty() && c.ctl.OpenDoBlocks.back().blockDepth > loop.blockDepth)
      inner = "DO block (LOOP missing)";
    ReportError(c, std::string("NEXT inside an unclosed ") + inner);
  }

  WriteComment(c, "Next");
  if (c.ctl.ForFloating)
    WriteFloatingLoopEnd(c, loop, c.ctl.ForStepNegative);
  else
    WriteIntegerLoopEnd(c, loop, c.ctl.ForStepNegative);
  EmitCode(c, genlabel::AfterFor(loop.number) + ":");

  c.ctl.ForVariable = c.ctl.ForVariableStack.back();
  c.ctl.ForVariableStack.pop_back();
  PopBlockValue(c);
  PopBlockValue(c);
  PopBlockValue(c);
  // The saved values come from the open-loop record, which keeps them at
  // full width.
  c.ctl.ForStepNegative = loop.savedNegative;
  c.ctl.ForFloating = loop.savedFloating;
  c.ctl.CurrentForNumber = loop.savedNumber;
  c.ctl.OpenForLoops.pop_back();
  --c.ctl.ForDepth;
}

}  // namespace

void CompileFor(Compilation& c, TokenCursor& cursor) {
  ControlState& s = c.ctl;
  ForParts parts;
  const Token& variable = cursor.Next();
  const Token& equals = cursor.Next();
  // A "," passes here, and is no variable's name further on.
  if (equals.text != "=" || (variable.kind != Token::Kind::kWord && variable.kind != Token::Kind::kComma))
    cursor.Fail(variable, "", Err::kForNeedsVariable);
  parts.variable = variable.text;
  ScanForLine(c, cursor.Rest(), parts);
  const int type = ControlVariableType(c, parts.variable);

  if (s.ForDepth >= ControlState::kForVariableStackSize ||
      s.ForVariableStack.size() >= ControlState::kForVariableStackSize)
    ReportError(c, "FOR loops nested too deeply (more than " + NumberText(ControlState::kForVariableStackSize) + ")");

  int split = 0;
  bool floating = type >= kTypeSingle || ClassifyExpression(c, parts.start, split) == 3 ||
                  ClassifyExpression(c, parts.end, split) == 3 ||
                  (!parts.step.empty() && ClassifyExpression(c, parts.step, split) == 3);

  std::string stepLiteral;
  if (!parts.step.empty()) {
    stepLiteral = LiteralToken(c, parts.step);
    std::string checked;
    bool usable = floating ? RealLiteralText(stepLiteral, checked) : IntegerLiteralText(stepLiteral, checked);
    if (stepLiteral.empty() || !usable) {
      stepLiteral.clear();
      // The step is computed when the loop starts; its sign is taken as positive.
      WriteWarning(c, "STEP cannot be negative in this sentence: ", cursor.Text(), "STEP");
      if (c.options.ignorestep != 1) c.console().WaitKey();
    }
  }

  PushBlockValue(c, s.CurrentForNumber);
  PushBlockValue(c, s.ForFloating ? 1 : 0);
  PushBlockValue(c, s.ForStepNegative ? 1 : 0);
  s.ForVariableStack.push_back(s.ForVariable);

  OpenForLoop loop;
  loop.savedNumber = s.CurrentForNumber;
  loop.savedFloating = s.ForFloating;
  loop.savedNegative = s.ForStepNegative;
  loop.number = s.ForCounter;
  loop.variableType = type;
  const int n = loop.number;
  s.CurrentForNumber = n;

  bool negative = false;
  if (floating)
    WriteFloatingLoopHead(c, n, parts, type, stepLiteral, loop, negative);
  else
    WriteIntegerLoopHead(c, n, parts, type, stepLiteral, loop, negative);

  EmitCode(c, genlabel::ForBody(n) + ":");
  loop.floating = floating;
  loop.blockDepth = c.drv.BlockDepth;
  loop.opened = CurrentPlace(c, "FOR");
  s.OpenForLoops.push_back(loop);
  ++s.ForDepth;
  ++s.ForCounter;
  s.ForVariable = parts.variable;
  s.ForFloating = floating;
  s.ForStepNegative = negative;
}

void CompileNext(Compilation& c, TokenCursor& cursor) {
  // NEXT alone closes the innermost loop; NEXT j, i closes one loop per name,
  // each of which must be the variable of the loop it closes.
  const Token* name = &cursor.Next();
  if (name->IsEnd()) {
    CloseLoop(c);
    return;
  }
  for (;;) {
    if (name->kind != Token::Kind::kWord) cursor.Fail(*name, "Variable name expected after NEXT");
    if (c.ctl.OpenForLoops.empty()) ReportError(c, "NEXT without FOR");
    if (!NamesControlVariable(c, name->text))
      cursor.Fail(*name, "NEXT " + name->text + " does not close the innermost FOR loop, which counts " +
                             c.ctl.ForVariable);
    CloseLoop(c);
    name = &cursor.Next();
    if (name->IsEnd()) return;
    // (A string literal "," passes too.)
    if (name->text != ",") cursor.Fail(*name, "Comma expected between the names after NEXT");
    name = &cursor.Next();
  }
}

}  // namespace qf
