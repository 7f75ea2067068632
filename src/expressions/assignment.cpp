// The assignment statement: a target word, "=", and an expression; or the
// name of a SUB called without CALL.
#include "expressions/assignment.h"

#include <cstdlib>

#include "expressions/calls.h"
#include "expressions/expression.h"
#include "expressions/integer_expr.h"
#include "expressions/string_expr.h"
#include "expressions/string_variables.h"
#include "frontend/tokenizer.h"
#include "host/emit.h"
#include "symbols/addressing.h"
#include "symbols/declare.h"
#include "symbols/records.h"
#include "symbols/string_decl.h"
#include "symbols/variables.h"

namespace qf {

namespace {

// The order matters: the expression leaves a result for StoreString to take, and its temporary is
// released only after the store.
void StringAssignment(Compilation& c, const std::string& target, const std::string& index,
                      const std::string& expression) {
  StringExpression(c, expression);
  StoreString(c, target, index);
  ReleaseTempString(c);
}

// A field of a record variable or record array element.
void RecordFieldAssignment(Compilation& c, const VariableRef& ref, const std::string& word, const std::string& index,
                           AssignedValue& value) {
  int fieldType = kTypeRecord;
  std::int32_t offset = FieldOffset(c, ref.found.recordType, ref.field, fieldType);
  // Also refuses a record named without a field, so a whole record is not assigned here.
  if (offset < 0 || ref.field.empty()) ReportError(c, ref.name + "." + ref.field, Err::kBadName);
  if (fieldType == kTypeString) {
    StringAssignment(c, word, index, value.text);
    return;
  }
  if (fieldType < kTypeByte || fieldType > kTypeExtended)
    ReportError(c, ref.name + "." + ref.field, Err::kNotIntegerObject);
  // The field's address, for a global, shared or local record alike.
  int typeOut = 0;
  c.tok.ArgText = index;
  VariableAccess(c, ref.name, AccessMode::kAddressKept, ref.field, AccessOp::kAddress, typeOut);
  // Evaluating the value reuses EAX, so the address waits on the stack meanwhile and comes back in
  // EBX, leaving the result in EAX untouched.
  EmitCode(c, "PUSH EAX");
  if (fieldType <= kTypeLong) {
    EvaluateExpression(c, value.number, kFormEax);
    EmitCode(c, "POP EBX");
    static const char* const kRegister[] = {"", "AL", "AX", "EAX"};
    // The type code picks the part of EAX that matches the field's width: code 2 gives MOV [EBX],
    // AX.
    EmitCode(c, std::string("MOV [EBX], ") + kRegister[fieldType]);
  } else {
    EvaluateExpression(c, value.number, kFormFpu);
    EmitCode(c, "POP EBX");
    EmitCode(c, std::string("FSTP ") + TypeSizeWord(fieldType) + " [EBX]");
  }
}

}  // namespace

void AssignmentStatement(Compilation& c, std::string& word) {
  // Copied before the next tokens are read, since reading them can replace ArgText. It is left in
  // place too, because CompileProcedureCall takes the subscripts from there.
  std::string index = c.tok.ArgText;

  int subIndex = 0;
  // Tested before any variable, so a SUB's name wins. Nothing after the word has been read yet,
  // and the call finds its arguments still at the cursor.
  if (FindSub(c, word, subIndex) == 1) {
    CompileProcedureCall(c, word, 1);
    return;
  }

  int kind;
  std::string equals = NextToken(c, kind);
  if (equals != "=") ReportError(c, word, Err::kSubNotFound);
  std::string expression = RestOfLine(c);
  if (TrimText(expression).empty()) ReportError(c, "Expression expected after = in: " + TrimText(c.tok.CurrentLine));
  // Both members get the same text; the target's type decides in AssignValue which one is
  // compiled.
  AssignValue(c, word, index, AssignedValue{expression, expression});
}

// Looks for the target as a variable, then as a string, and creates it only when both fail. Names
// with subscripts are never created here.
void AssignValue(Compilation& c, const std::string& word, const std::string& index, AssignedValue value) {
  const bool hasIndex = !index.empty();
  VariableRef ref;
  if (!ResolveVariable(c, word, ref)) {
    std::string name = Upper(word);
    if (LoadStringVariable(c, name, 0, index) != -1) {
      StringAssignment(c, name, index, value.text);
      return;
    }
    if (hasIndex) ReportError(c, word, Err::kArrayNotDefined);
    if (!IsCreatableName(word)) ReportError(c, word, Err::kNotFound);
    CreateVariable(c, name);
    // A name created as a string is stored at once; only other types go on to be resolved again
    // for the numeric code below.
    if (TypeOfName(c, name) == kTypeString) {
      StringAssignment(c, name, index, value.text);
      return;
    }
    if (!ResolveVariable(c, name, ref)) ReportError(c, word, Err::kNotFound);
  }

  bool element = ref.found.foundArray;
  if (hasIndex && !element) ReportError(c, ref.name, Err::kArrayNotDefined);
  if (!ref.field.empty() && ref.lookupType != kTypeRecord) ReportError(c, ref.name + "." + ref.field, Err::kBadName);

  int type = ref.lookupType;
  int typeOut = 0;
  if (type == kTypeRecord) {
    RecordFieldAssignment(c, ref, word, index, value);
  } else if (type >= kTypeByte && type <= kTypeLong && !element) {
    EvaluateExpression(c, value.number, kFormEax);
    VariableAccess(c, ref.name, AccessMode::kAddressKept, ref.field, AccessOp::kStore, typeOut);
  } else if (type >= kTypeByte && type <= kTypeLong) {
    EvaluateExpression(c, value.number, kFormEax);
    // The value is computed first and kept on the stack, since working out the element's address
    // needs EAX. It returns in EBX, so type code 2 stores with MOV [EAX], BX.
    EmitCode(c, "PUSH EAX");
    c.tok.ArgText = index;
    VariableAccess(c, ref.name, AccessMode::kAddressKept, ref.field, AccessOp::kAddress, typeOut);
    EmitCode(c, "POP EBX");
    static const char* const kStore[] = {"", "MOV [EAX], BL", "MOV [EAX], BX", "MOV [EAX], EBX"};
    EmitCode(c, kStore[type]);
  } else if (type >= kTypeSingle && type <= kTypeExtended) {
    // Set again right before the access, because ArgText no longer surely holds the target's
    // subscripts. Here they are evaluated before the value, the reverse of the integer case.
    c.tok.ArgText = index;
    VariableAccess(c, ref.name, AccessMode::kAddressKept, ref.field, AccessOp::kAddress, typeOut);
    EmitCode(c, "PUSH EAX");
    EvaluateExpression(c, value.number, kFormFpu);
    // The value sits on the FPU stack, so taking the address back into EAX does not disturb it.
    EmitCode(c, "POP EAX");
    EmitCode(c, std::string("FSTP ") + TypeSizeWord(type) + " [EAX]");
  } else {
    ReportError(c, word, Err::kNotFound);
  }
}

}  // namespace qf
