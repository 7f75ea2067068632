// Conditions and IF blocks.
#pragma once

#include "driver/compilation.h"

namespace qf {

void CompileIf(Compilation& c);
void CompileElseIf(Compilation& c);
void CompileElse(Compilation& c);
void CompileEndIf(Compilation& c);

}  // namespace qf
