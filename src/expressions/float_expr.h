// The floating-point generator: x87 code that leaves a value in ST0.
#pragma once

#include <string>

#include "driver/compilation.h"

namespace qf {

class Expression;

// `continuing` 1: the running value is in EAX and `text` starts with the
// operator that joins it to the floating part. `saved` reports whether a
// float-save region was written.
void FloatExpression(Compilation& c, const std::string& text, int continuing, bool& saved);
// The same for `text` read (or being read) as `tree`.
void FloatExpression(Compilation& c, const std::string& text, int continuing, bool& saved, Expression& tree);

// VAL where a floating value is wanted: the number read from the string
// argument is left in ST0.
void FloatValFunction(Compilation& c, const std::string& argument);

// A number literal as the operand of a DQ/DT data line: a text with a "."
// stays as written, a whole number gets ".0". Forms the assembler would not
// read as a floating constant are rewritten to the same value (".5" becomes
// "0.5", "1e5" "1.0e5", "1d3" "1.0e3", "0FFh" "255.0"; a type suffix is
// dropped).
std::string RealNumberText(const std::string& text);
// The same, false when `token` is no number at all.
bool RealLiteralText(const std::string& token, std::string& out);
// Stops with "Number out of range" when `number` (a text RealLiteralText
// made from `token`) is too large for a DQ line, or for a DT line when
// `extended`: the assembler would store an overflowed constant.
void RequireFloatRange(Compilation& c, const std::string& token, const std::string& number, bool extended);

}  // namespace qf
