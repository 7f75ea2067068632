/*
 * Answers name look-ups from two constant tables, one of operators and one of built-in functions,
 * plus a chain of comparisons for the relational signs. A search compares the text exactly, so
 * callers must pass it capitalised. The yes/no helpers go through the same searches, so a new
 * table entry reaches them without further change. The returned pointers refer to the tables
 * themselves and stay valid for the whole run.
 */
#include "frontend/builtins.h"

namespace qf {

namespace {

using K = OperatorKind;
// An entry without a fourth value has level 0, so AND, the shifts and MOD bind as tightly as the
// operator to their left.
constexpr OperatorWord kOperators[] = {
    {"/", K::kDivide, "", 1},         {"\\", K::kDivide, ""},       {"*", K::kMultiply, "", 1},
    {"-", K::kSubtract, "", 2},       {"+", K::kAdd, "", 2},          {"<<", K::kShiftLeft, "SHL"},
    {"SHL", K::kShiftLeft, "SHL"},    {">>", K::kShiftRight, "SHR"},  {"SHR", K::kShiftRight, "SHR"},
    {"AND", K::kBitwise, "AND"},      {"OR", K::kBitwise, "OR"},      {"XOR", K::kBitwise, "XOR"},
    {"ROR", K::kRotate, "ROR"},       {"ROL", K::kRotate, "ROL"},     {"MOD", K::kModulo, ""},
    {"%", K::kModulo, ""},            {"NOT", K::kNot, ""},
};

using I = BuiltinId;
using R = BuiltinResult;
// The "$" is part of the name: "MID$" is found, "MID" is not.
constexpr BuiltinFunction kBuiltins[] = {
    {"VARPTR", I::kVarptr, R::kInteger},
    {"SADD", I::kSadd, R::kInteger},
    {"LPTR", I::kLptr, R::kInteger},
    {"CODEPTR", I::kCodeptr, R::kInteger},
    {"ASC", I::kAsc, R::kInteger},
    {"LEN", I::kLen, R::kInteger},
    {"LOF", I::kLof, R::kInteger},
    {"SEEK", I::kSeek, R::kInteger},
    {"PEEK", I::kPeek, R::kInteger, 1},
    {"PEEKB", I::kPeek, R::kInteger, 1},
    {"PEEKW", I::kPeek, R::kInteger, 2},
    {"PEEKD", I::kPeek, R::kInteger, 3},
    {"CPUFLAGS", I::kCpuFlags, R::kInteger},
    {"EOF", I::kEof, R::kInteger},
    {"INT", I::kInt, R::kInteger},
    {"INP", I::kInp, R::kInteger, 1},
    {"INPB", I::kInp, R::kInteger, 1},
    {"INPW", I::kInp, R::kInteger, 2},
    {"INPD", I::kInp, R::kInteger, 3},
    {"INSTR", I::kInstr, R::kInteger, 0, true},
    {"ABS", I::kAbs, R::kSign},
    {"SGN", I::kSgn, R::kSign},
    {"SIN", I::kSin, R::kMath},
    {"COS", I::kCos, R::kMath},
    {"TAN", I::kTan, R::kMath},
    {"SQRT", I::kSqrt, R::kMath},
    {"VAL", I::kVal, R::kVal},
    {"TIMER", I::kTimer, R::kTimer},
    {"MID$", I::kMid, R::kString},
    {"STRING$", I::kString, R::kString},
    {"INKEY$", I::kInkey, R::kString},
    {"STR$", I::kStr, R::kString},
    {"CHR$", I::kChr, R::kString},
    {"UCASE$", I::kUcase, R::kString},
    {"LCASE$", I::kLcase, R::kString},
    {"SPACE$", I::kSpace, R::kString},
    {"LTRIM$", I::kLtrim, R::kString},
    {"RTRIM$", I::kRtrim, R::kString},
};

}  // namespace

const OperatorWord* FindOperator(std::string_view upper) {
  for (const OperatorWord& op : kOperators)
    if (op.text == upper) return &op;
  return nullptr;
}

// The null test must come first, because op is dereferenced after it.
bool IsBinaryOperator(std::string_view upper) {
  const OperatorWord* op = FindOperator(upper);
  return op != nullptr && op->kind != OperatorKind::kNot;
}

// Comparisons are kept out of kOperators, so FindOperator returns nullptr for "<=" and both
// searches are needed to recognise either sort of word.
Comparison FindComparison(std::string_view op) {
  if (op == "=" || op == "==") return Comparison::kEqual;
  if (op == ">") return Comparison::kGreater;
  if (op == "<") return Comparison::kLess;
  if (op == "=>" || op == ">=") return Comparison::kGreaterOrEqual;
  if (op == "=<" || op == "<=") return Comparison::kLessOrEqual;
  if (op == "<>" || op == "><") return Comparison::kNotEqual;
  return Comparison::kNone;
}

const BuiltinFunction* FindBuiltin(std::string_view upper) {
  for (const BuiltinFunction& f : kBuiltins)
    if (f.name == upper) return &f;
  return nullptr;
}

bool IsBuiltin(std::string_view upper, BuiltinResult result) {
  const BuiltinFunction* f = FindBuiltin(upper);
  return f != nullptr && f->result == result;
}

// INT is not among them although it also takes a number: its entry says kInteger.
bool IsMathFunction(std::string_view upper) {
  return IsBuiltin(upper, BuiltinResult::kMath) || IsBuiltin(upper, BuiltinResult::kSign);
}

}  // namespace qf
