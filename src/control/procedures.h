// SUB and FUNCTION definitions: the header and the end of a procedure.
#pragma once

#include <string>

#include "driver/compilation.h"

namespace qf {

// A SUB/FUNCTION header: kind 1 SUB or 2 FUNCTION; body mode 0 BASIC or 3
// assembly. The cursor stands after the keyword.
void ProcedureHeader(Compilation& c, int kind, int bodyMode);
// END SUB / END FUNCTION of a BASIC procedure.
void EndProcedure(Compilation& c);

}  // namespace qf
