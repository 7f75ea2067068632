// SUB and FUNCTION definitions: the header and the end of a procedure.
#pragma once

#include <string>

#include "driver/compilation.h"
#include "frontend/token.h"

namespace qf {

enum class ProcedureKind { kSub = 1, kFunction = 2 };
// What the body between the header and its end is written in.
enum class ProcedureBody { kBasic = 0, kAssembly = 3 };

// Records a procedure header under `name` (as written) and label number
// `number`; its parameter kinds are added to the record returned.
ProcedureRecord& AddProcedureRecord(Compilation& c, const std::string& name, int number);
// A SUB/FUNCTION header; the cursor stands after the keyword.
void ProcedureHeader(Compilation& c, TokenCursor& cursor, ProcedureKind kind, ProcedureBody body);
// END SUB / END FUNCTION of a BASIC procedure.
void EndProcedure(Compilation& c);

}  // namespace qf
