// The words of expressions the language itself defines: its operators and
// its built-in functions, one entry per spelling. The generators and the
// readers that judge an expression's type look names up here.
#pragma once

#include <string_view>

namespace qf {

enum class OperatorKind : unsigned char {
  kDivide,      // "/" and "\": both divide
  kMultiply,    // "*"
  kSubtract,    // "-"
  kAdd,         // "+"
  kShiftLeft,   // "<<" and SHL
  kShiftRight,  // ">>" and SHR
  kBitwise,     // AND, OR, XOR: the instruction of that name
  kRotate,      // ROR, ROL: the instruction of that name
  kModulo,      // MOD and "%": the remainder of a signed division
  kNot,         // NOT: the only one that takes a single operand
};

struct OperatorWord {
  std::string_view text;      // as written, capitalised
  OperatorKind kind;
  std::string_view mnemonic;  // the x86 instruction of shifts, rotations and bitwise ones
  // How tightly it binds, for the precedence rule: 1 binds tighter than 2;
  // 0 takes the level of the operator before it.
  int level = 0;
};

// The operator spelled `upper`, or nullptr for a word that is none.
const OperatorWord* FindOperator(std::string_view upper);
// An operator between two operands (every one but NOT).
bool IsBinaryOperator(std::string_view upper);

// The comparisons, in the order of the jump tables that test them.
enum class Comparison : unsigned char { kEqual, kGreater, kLess, kGreaterOrEqual, kLessOrEqual, kNotEqual, kNone };
// The comparison spelled `op` ("=" or "==", "<>" or "><", ">=" or "=>",
// "<=" or "=<", ">", "<"), kNone for any other text.
Comparison FindComparison(std::string_view op);

enum class BuiltinResult : unsigned char {
  kInteger,  // a 32-bit integer
  kMath,     // SIN, COS, TAN, SQRT: a floating value of the argument's width
  kSign,     // ABS, SGN: of the argument's type
  kVal,      // VAL: the number a string reads as
  kTimer,    // TIMER: the seconds since midnight, a DOUBLE
  kString,   // a string
};

enum class BuiltinId : unsigned char {
  kVarptr, kSadd, kLptr, kCodeptr, kAsc, kLen, kVal, kLof, kSeek, kPeek, kCpuFlags, kEof,
  kAbs, kSgn, kInstr, kInt, kInp, kSin, kCos, kTan, kSqrt, kTimer,
  kMid, kString, kInkey, kStr, kChr, kUcase, kLcase, kSpace, kLtrim, kRtrim,
};

struct BuiltinFunction {
  std::string_view name;  // capitalised
  BuiltinId id;           // one id for each spelling of a function (PEEK and PEEKB)
  BuiltinResult result;
  int width = 0;          // PEEK and INP: the TypeCode of what they read (1 BYTE, 2 INTEGER, 3 LONG)
  // A FUNCTION the program declares under this name takes its place (INSTR);
  // the others cannot be redefined.
  bool yieldsToFunction = false;
};

// The built-in function spelled `upper`, or nullptr for a name that is none.
const BuiltinFunction* FindBuiltin(std::string_view upper);
// Whether `upper` is a built-in function whose result is `result`.
bool IsBuiltin(std::string_view upper, BuiltinResult result);
// SIN, COS, TAN, SQRT, ABS and SGN: the value of their one argument, changed.
bool IsMathFunction(std::string_view upper);

}  // namespace qf
