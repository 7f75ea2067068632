// The string generator: builds a string value in a temporary, and tells
// string expressions from numeric ones.
#pragma once

#include <string>

#include "driver/compilation.h"

namespace qf {

// Leaves the address of a new temporary string in EAX and its length in EBX;
// the consumer releases it with ReleaseTempString.
void StringExpression(Compilation& c, const std::string& text);
// Counts `count` temporaries (negative: gives them back) that stay taken
// while more code is written, so that the temporaries nested in it fit
// the eight blocks with them; `what` names the code in the error.
void HoldTemporaries(Compilation& c, int count, const std::string& what);
// 1 when `text` is a string expression, 2 when it is a number. Writes no code.
int IsStringExpression(Compilation& c, const std::string& text);
// The operands INPUT and LINE INPUT store while c.expr.ReadingInput is set:
// the next field of the line read, and the whole line. No program can name
// them (a name starts with a letter).
inline constexpr const char* kInputField = "_INPUT$";
inline constexpr const char* kInputLine = "_LINEINPUT$";
// Error 37 unless `count` equals `expected`.
void CheckArgumentCount(Compilation& c, int count, int expected);

}  // namespace qf
