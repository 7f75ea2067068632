// Compile-time constants (CONST) and the built-in platform constants.
#pragma once

#include <cstdint>
#include <string>

#include "driver/compilation.h"

namespace qf {

enum ConstantKind : int { kConstString = 1, kConstInteger = 2, kConstFloat = 3 };

// The CONST statement, entered with the cursor after the keyword.
void ConstStatement(Compilation& c);
// The condition after "%%IF" on the current line: 1 true, 0 false.
int MetaCondition(Compilation& c);

// The kind of constant `name` (case ignored), or -1 when it is none.
// Integer: `intOut` = the value. Float: `doubleOut` = the value and `intOut`
// = the number of its data label. String: `textOut` = the text.
int LookupConstant(Compilation& c, const std::string& name, std::int32_t& intOut, std::string& textOut,
                   double& doubleOut);

}  // namespace qf
