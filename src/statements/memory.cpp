// The statements that reach the machine directly: memory stores and block
// moves, port output, interrupt calls and vectors, and INC/DEC in place.
// Addresses are offsets in the program's data segment (see the library's
// memory model): the generated code uses them as they are.
#include "statements/memory.h"

#include <string>
#include <vector>

#include "expressions/expression.h"
#include "expressions/integer_expr.h"
#include "expressions/string_expr.h"
#include "frontend/token.h"
#include "frontend/tokenizer.h"
#include "host/emit.h"
#include "host/errors.h"
#include "symbols/addressing.h"
#include "symbols/variables.h"

namespace qf {

namespace {

// The arguments after the keyword, split at top-level commas: args[0] is
// argument 1. The statement's cursor stays where it is.
std::vector<std::string> SplitRest(Compilation& c, const TokenCursor& cursor) {
  return TokenCursor(c, cursor.Rest()).Arguments();
}

// Error 37 unless arguments 1 to `count` are all there and not blank.
void RequireArguments(Compilation& c, const std::vector<std::string>& args, std::size_t count) {
  if (args.size() < count) ReportError(c, "", Err::kArgumentCount);
  for (std::size_t i = 0; i < count; ++i)
    if (TrimText(args[i]).empty()) ReportError(c, "", Err::kArgumentCount);
}

// Code that leaves argument `text` in EAX as a 32-bit integer.
void Evaluate(Compilation& c, const std::string& text) {
  std::string copy = text;
  EvaluateExpression(c, copy, kFormEax, 0);
}

bool Inside(const Compilation& c) { return c.sym.InsideProcedure == 1; }

const char* WidthSuffix(int width) { return width == 1 ? "B" : width == 2 ? "W" : "D"; }
const char* Accumulator(int width) { return width == 1 ? "AL" : width == 2 ? "AX" : "EAX"; }
int UnitBytes(int width) { return width == 1 ? 1 : width == 2 ? 2 : 4; }

}  // namespace

void CompilePoke(Compilation& c, TokenCursor& cursor, int width) {
  const std::vector<std::string> args = SplitRest(c, cursor);
  RequireArguments(c, args, 2);
  Evaluate(c, args[0]);
  EmitCode(c, "PUSH EAX");
  Evaluate(c, args[1]);
  EmitCode(c, "POP EDX");
  EmitCode(c, std::string("MOV [EDX], ") + Accumulator(width));
}

void CompileOut(Compilation& c, TokenCursor& cursor, int width) {
  // A Windows program may not touch ports: OUT would fault at run time.
  RequireDos(c);
  const std::vector<std::string> args = SplitRest(c, cursor);
  CheckArgumentCount(c, static_cast<int>(args.size()), 2);
  RequireArguments(c, args, 2);
  Evaluate(c, args[0]);
  EmitCode(c, "PUSH EAX");
  Evaluate(c, args[1]);
  EmitCode(c, "POP EDX");
  EmitCode(c, std::string("OUT DX, ") + Accumulator(width));
}

void CompilePokes(Compilation& c, TokenCursor& cursor) {
  const std::vector<std::string> args = SplitRest(c, cursor);
  if (args.size() != 2 && args.size() != 3) ReportError(c, "", Err::kArgumentCount);
  RequireArguments(c, args, args.size());
  Evaluate(c, args[0]);
  EmitCode(c, "PUSH EAX");
  if (args.size() == 2) {
    StringExpression(c, args[1]);
    EmitCode(c, "MOV ECX, [EAX]");
  } else {
    Evaluate(c, args[1]);
    EmitCode(c, "PUSH EAX");
    StringExpression(c, args[2]);
    EmitCode(c, "POP ECX");
  }
  EmitCode(c, "ADD EAX, 4");
  // ESI addresses the procedure's frame: it is borrowed for the copy.
  if (Inside(c)) EmitCode(c, "MOV [push4], ESI");
  EmitCode(c, "POP EDI");
  EmitCode(c, "MOV ESI, EAX");
  EmitCode(c, "CLD");
  EmitCode(c, "REP MOVSB");
  EmitCode(c, "MOV EDI, [varedi]");
  if (Inside(c)) EmitCode(c, "MOV ESI, [push4]");
  ReleaseTempString(c);
}

void CompileMemoryBlock(Compilation& c, TokenCursor& cursor, int width, int operation) {
  const std::vector<std::string> args = SplitRest(c, cursor);
  RequireArguments(c, args, 3);
  const std::string unit = WidthSuffix(width);
  if (operation == 1) {
    Evaluate(c, args[0]);
    EmitCode(c, "PUSH EAX");
    Evaluate(c, args[1]);
    EmitCode(c, "PUSH EAX");
    Evaluate(c, args[2]);
    EmitCode(c, "MOV ECX, EAX");
    if (Inside(c)) EmitCode(c, "MOV [push4], ESI");
    EmitCode(c, "POP EDI");
    EmitCode(c, "POP ESI");
    EmitCode(c, "CLD");
    // Overlapping blocks arrive intact: when the destination starts inside
    // the source, the copy runs backwards from the last unit.
    const std::string label = "memcopyfwd" + NumberText(c.stmt.MemCopyCounter++);
    const int size = UnitBytes(width);
    const std::string scaled = size == 1 ? "ECX" : "ECX*" + NumberText(size);
    EmitCode(c, "CMP EDI, ESI");
    EmitCode(c, "JBE " + label);
    EmitCode(c, "LEA EAX, [ESI+" + scaled + "]");
    EmitCode(c, "CMP EDI, EAX");
    EmitCode(c, "JAE " + label);
    EmitCode(c, "LEA ESI, [ESI+" + scaled + "-" + NumberText(size) + "]");
    EmitCode(c, "LEA EDI, [EDI+" + scaled + "-" + NumberText(size) + "]");
    EmitCode(c, "STD");
    EmitCode(c, label + ":");
    EmitCode(c, "REP MOVS" + unit);
    EmitCode(c, "CLD");
  } else {
    Evaluate(c, args[0]);
    EmitCode(c, "PUSH EAX");
    Evaluate(c, args[2]);
    EmitCode(c, "PUSH EAX");
    Evaluate(c, args[1]);
    EmitCode(c, "POP ECX");
    if (Inside(c)) EmitCode(c, "MOV [push4], ESI");
    EmitCode(c, "POP EDI");
    EmitCode(c, "CLD");
    EmitCode(c, "REP STOS" + unit);
  }
  EmitCode(c, "MOV EDI, [varedi]");
  if (Inside(c)) EmitCode(c, "MOV ESI, [push4]");
}

void CompileInt(Compilation& c, TokenCursor& cursor) {
  RequireDos(c);
  const std::vector<std::string> args = SplitRest(c, cursor);
  RequireArguments(c, args, 2);
  if (Inside(c)) EmitCode(c, "PUSH ESI");
  // The protected-mode handler of the interrupt, as DPMI reports it.
  Evaluate(c, args[0]);
  EmitCode(c, "MOV BL, AL");
  EmitCode(c, "MOV EAX, 0204h");
  EmitCode(c, "INT 31h");
  EmitCode(c, "MOV [intoffset+4], CX");
  EmitCode(c, "MOV [intoffset], EDX");
  // The register block: EAX, EBX, ECX, EDX as four double words.
  Evaluate(c, args[1]);
  EmitCode(c, "MOV EBX, [EAX]");
  EmitCode(c, "MOV ECX, [EAX+8]");
  EmitCode(c, "MOV EDX, [EAX+12]");
  EmitCode(c, "PUSH EBX");
  EmitCode(c, "MOV EBX, [EAX+4]");
  EmitCode(c, "POP EAX");
  // Called as an interrupt: flags on the stack, interrupts off.
  EmitCode(c, "PUSHFD");
  EmitCode(c, "CLI");
  EmitCode(c, "CALL DWORD FAR [intoffset]");
  if (Inside(c)) EmitCode(c, "POP ESI");
  EmitCode(c, "MOV EDI, [varedi]");
}

void CompileInt16(Compilation& c, TokenCursor& cursor) {
  RequireDos(c);
  const std::vector<std::string> args = SplitRest(c, cursor);
  RequireArguments(c, args, 2);
  if (Inside(c)) EmitCode(c, "PUSH ESI");
  Evaluate(c, args[0]);
  EmitCode(c, "PUSH EAX");
  Evaluate(c, args[1]);
  EmitCode(c, "POP EBX");
  // ES:EDI addresses the real-mode register structure (ES is the data
  // selector throughout the program).
  EmitCode(c, "MOV EDI, EAX");
  EmitCode(c, "MOV AX, 0300h");
  EmitCode(c, "MOV BH, 0");
  EmitCode(c, "MOV ECX, 0");
  EmitCode(c, "INT 31h");
  if (Inside(c)) EmitCode(c, "POP ESI");
  EmitCode(c, "MOV EDI, [varedi]");
}

void CompileSetVect(Compilation& c, TokenCursor& cursor) {
  RequireDos(c);
  const std::vector<std::string> args = SplitRest(c, cursor);
  RequireArguments(c, args, 2);
  Evaluate(c, args[0]);
  EmitCode(c, "MOV BL, AL");
  Evaluate(c, args[1]);
  EmitCode(c, "MOV EDX, EAX");
  // The handler is code of this program: its selector is the code selector.
  EmitCode(c, "MOV CX, CS");
  EmitCode(c, "MOV AX, 205h");
  EmitCode(c, "INT 31h");
}

void CompileIncDec(Compilation& c, TokenCursor& cursor, StepDirection direction) {
  const Token& token = cursor.Next();
  if (token.IsEnd()) cursor.Fail(token, "", Err::kArgumentCount);
  const std::string& word = token.text;
  // An element's subscripts, as the name token brought them.
  const std::string& subscripts = token.list;
  VariableRef ref;
  if (token.kind == Token::Kind::kWord || token.kind == Token::Kind::kComma) CreateOnFirstUse(c, word);
  if (!ResolveVariable(c, word, ref)) {
    // Strings live in tables of their own; they have no step.
    if (TypeOfName(c, word) == kTypeString) {
      return;
    }
    ReportError(c, word, Err::kNotFound);
  }
  const bool element = ref.found.foundArray;
  // Subscripts after a scalar would be dropped without a word.
  if (!subscripts.empty() && !element) ReportError(c, ref.name, Err::kArrayNotDefined);
  if (!ref.field.empty() && (ref.lookupType != kTypeRecord || ref.type < 0))
    ReportError(c, ref.name + "." + ref.field, Err::kBadName);
  const int type = ref.type;
  const bool inc = direction == StepDirection::kUp;
  int typeOut = 0;
  if (type < kTypeByte || type > kTypeExtended) {
    // Strings and whole records have no step: nothing to do.
  } else if (type <= kTypeLong && !element) {
    VariableAccess(c, ref.name, AccessMode::kAddressKept, "", AccessOp::kLoad, typeOut);
    EmitCode(c, inc ? "INC EAX" : "DEC EAX");
    VariableAccess(c, ref.name, AccessMode::kAddressKept, "", AccessOp::kStore, typeOut);
  } else {
    // An element, a record field or a floating scalar is changed through
    // its address.
    VariableAccess(c, ref.name, subscripts, AccessMode::kAddressKept, ref.field, AccessOp::kAddress, typeOut);
    if (type <= kTypeLong) {
      EmitCode(c, std::string(inc ? "INC " : "DEC ") + TypeSizeWord(type) + " [EAX]");
    } else {
      const char* size = TypeSizeWord(type);
      EmitCode(c, "FLD QWORD [incdecval]");
      EmitCode(c, std::string("FLD ") + size + " [EAX]");
      EmitCode(c, inc ? "FADD st1" : "FSUB st1");
      EmitCode(c, std::string("FSTP ") + size + " [EAX]");
      EmitCode(c, "FFREE st0");
    }
  }
}

}  // namespace qf
