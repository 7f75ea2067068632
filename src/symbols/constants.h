// Compile-time constants (CONST), the built-in platform constants, and the
// condition of the "%%IF" meta-command.
#pragma once

#include <cstdint>
#include <string>

#include "driver/compilation.h"
#include "frontend/token.h"

namespace qf {

// The CONST statement, entered with the cursor after the keyword.
void ConstStatement(Compilation& c, TokenCursor& cursor);
// The condition after "%%IF" on the current line: 1 true, 0 false.
int MetaCondition(Compilation& c, const std::string& rest);

// The kind of constant `name` (case ignored), or -1 when it is none.
// Integer: `intOut` = the value. Float: `doubleOut` = the value and `intOut`
// = the number of its data label. String: `textOut` = the text and `intOut`
// = the number of its data label.
int LookupConstant(Compilation& c, const std::string& name, std::int32_t& intOut, std::string& textOut,
                   double& doubleOut);

// The kind of the constant expression `text`; error 15 for a name that is
// no constant.
ValueKind ConstantKind(Compilation& c, const std::string& text);
// The value of the numeric constant expression in the rest of the current
// line, read strictly from left to right.
double NumericConstantValue(Compilation& c, TokenCursor& scan);
// The value of the string constant expression in the rest of the current line.
std::string StringConstantValue(Compilation& c, TokenCursor& scan);

}  // namespace qf
