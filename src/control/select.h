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

// The compare chain of one SELECT CASE block, for the fix-up pass to put where
// the block's code starts: c.ctl.SelectBlockNumber is the block's number and
// `record` what its statements recorded. Code lines written with EmitCode
// while the chain is compiled come back (the pass runs them through its
// marker rules); data lines go to channel 3 with EmitData.
std::vector<std::string> ExpandSelectCase(Compilation& c, const SelectRecord& record);

// The next item of the CASE statement that is the current tokenizer line;
// `op` receives the comparison operator of an IS item ("" otherwise) and
// `end` whether the item was the last one.
std::string NextCaseItem(Compilation& c, std::string& op, bool& end);

}  // namespace qf
