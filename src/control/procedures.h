// SUB and FUNCTION definitions, their declarations, and calls of them.
#pragma once

#include <string>

#include "driver/compilation.h"

namespace qf {

// A SUB/FUNCTION header: kind 1 SUB or 2 FUNCTION; body mode 0 BASIC or 3
// assembly. The cursor stands after the keyword.
void ProcedureHeader(Compilation& c, int kind, int bodyMode);
// END SUB / END FUNCTION of a BASIC procedure.
void EndProcedure(Compilation& c);
// The DECLARE statement, entered with the cursor after the keyword.
void CompileDeclare(Compilation& c);

// 1 when a SUB of that name is declared, else 0; `index` = its declaration.
int FindSub(Compilation& c, const std::string& name, int& index);
// The result kind of the FUNCTION of that name (1 BYTE .. 6 EXTENDED,
// 7 STRING, 9 SINGLE returned by address), 0 when there is none.
int FindFunction(Compilation& c, const std::string& name, int& index);
// Calls a declared procedure; form 1 as a statement, form 2 as a FUNCTION
// whose result the caller uses. The arguments are the current line.
void CompileProcedureCall(Compilation& c, const std::string& name, int form);

}  // namespace qf
