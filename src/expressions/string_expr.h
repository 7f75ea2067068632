// String expressions: building a string value in a temporary, and telling
// string expressions from numeric ones.
#pragma once

#include <string>

#include "driver/compilation.h"

namespace qf {

// 1 when `text` is a string expression, 2 when it is a number. Writes no code.
int IsStringExpression(Compilation& c, const std::string& text);
// Builds the value of `text` in a fresh string temporary: EAX addresses it and
// EBX holds its length. The caller releases the temporary when done.
void StringExpression(Compilation& c, const std::string& text);

}  // namespace qf
