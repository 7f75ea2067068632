#include "expressions/conditions.h"

#include "driver/not_built.h"

namespace qf {

void CompileIf(Compilation& c) { NotBuiltYet(c, "IF"); }
void CompileElseIf(Compilation& c) { NotBuiltYet(c, "ELSEIF"); }
void CompileElse(Compilation& c) { NotBuiltYet(c, "ELSE"); }
void CompileEndIf(Compilation& c) { NotBuiltYet(c, "END IF"); }

}  // namespace qf
