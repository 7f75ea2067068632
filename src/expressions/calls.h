// Calls of declared procedures: a SUB as a statement, a FUNCTION inside an
// expression.
#pragma once

#include <string>

#include "driver/compilation.h"

namespace qf {

// Calls a declared procedure; form 1 as a statement, form 2 as a FUNCTION
// whose result the caller uses. The arguments are the current line.
void CompileProcedureCall(Compilation& c, const std::string& name, int form);

}  // namespace qf
