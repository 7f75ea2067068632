// SELECT CASE.
#pragma once

#include <string>
#include <vector>

#include "driver/compilation.h"

namespace qf {

// The SELECT CASE statement, entered with the cursor after SELECT.
void CompileSelect(Compilation& c);
// Writes the selector code; returns the selector's kind.
ValueKind CompileSelector(Compilation& c);
// A CASE statement, entered with the cursor after CASE.
void CompileCase(Compilation& c);
// END SELECT, entered with the cursor after SELECT.
void CompileEndSelect(Compilation& c);

// At the end of a SUB or FUNCTION: keeps its names for the compare chains
// of its SELECT CASE blocks (nothing when it has none).
void KeepProcedureScope(Compilation& c);
// After the whole source: compiles the compare chain of every SELECT CASE
// block into its record's `code`, each in the scope its block stands in, in
// block order (their labels and constants are numbered after the program's);
// their data lines go to c.ctl.SelectChainData. No channel may be open.
void CompileSelectChains(Compilation& c);

// The next item of the CASE statement that is the current tokenizer line;
// `op` receives the comparison operator of an IS item ("" otherwise) and
// `end` whether the item was the last one.
std::string NextCaseItem(Compilation& c, std::string& op, bool& end);

}  // namespace qf
