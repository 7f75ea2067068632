// The expression hub: every numeric expression goes through EvaluateExpression.
#pragma once

#include <string>

#include "driver/compilation.h"

namespace qf {

// Where the generated code leaves a value.
enum ResultForm : int {
  kFormFpu = 1,       // ST0
  kFormEax = 2,       // 32-bit integer in EAX
  kFormTword3 = 3,    // TWORD [tmpfpuvar3], or ST0 when keep is not 0
  kFormSingle = 4,    // DWORD [tmpvar]
  kFormDouble = 5,    // QWORD [tmpfpuvar2]
  kFormExtended = 6,  // TWORD [tmpfpuvar3]
};

// Offers the expression services the symbol generators use (see
// ExpressionServices); done once for every compilation.
void ConnectExpressionServices(Compilation& c);

class Expression;

// Writes the code that computes `text` and leaves the value in `form`.
// On return `text` holds the expression with its precedence made explicit.
// The tokenizer position, ArgList and MemoryOperandSlot are as on entry.
// `parsed`, when given, is `text` read already (a list of an enclosing
// expression): it serves as long as the text is not rewritten.
void EvaluateExpression(Compilation& c, std::string& text, int form, int keep = 0, Expression* parsed = nullptr);
// Stops the compilation where an operand is missing: "Expression expected"
// followed by `where`.
[[noreturn]] void ReportExpressionExpected(Compilation& c, const std::string& where);
// kValueInteger or kValueFloat; for a float, `split` receives the integer
// prefix length.
ValueKind ClassifyExpression(Compilation& c, const std::string& text, int& split);
// The type a floating expression's value has, for the text it prints as:
// kTypeSingle, kTypeDouble or kTypeExtended, the widest type among its
// SINGLE, DOUBLE and EXTENDED variables, fields, FUNCTION results and
// numbers with a "!", "#" or "@" suffix. Integers, numbers without a suffix
// and named constants take the type of the other operands; VAL and TIMER
// count as DOUBLE. An expression with no typed operand is DOUBLE (1 / 3.0,
// 0.1 + 0.2). Names are looked up as they are now: call it after the
// expression's code has been written, when implicit variables exist.
int FloatingType(Compilation& c, const std::string& text);
// Whether `text` reads VAL at its own level or inside its groups. VAL reads
// fractions: where a floating value is wanted such a text is computed in
// the FPU.
bool ReadsVal(Compilation& c, const std::string& text);
// Integer generator: value in EAX. `tree` is `text` read (or being read).
void IntegerExpression(Compilation& c, const std::string& text);
void IntegerExpression(Compilation& c, const std::string& text, Expression& tree);
// Rewrites CurrentLine so that "*" and "/" bind tighter than "+" and "-" for
// the strictly left-to-right generators; the text after a ":" is kept as it
// is. Leaves LineCursor at 0.
void NormalisePrecedence(Compilation& c);

}  // namespace qf
