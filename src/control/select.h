// SELECT CASE.
#pragma once

#include <string>

#include "driver/compilation.h"

namespace qf {

// The SELECT CASE statement, entered with the cursor after SELECT.
void CompileSelect(Compilation& c);
// Writes the selector code and the head of the block's record; returns the
// selector kind (1 string, 2 integer, 3 floating).
int CompileSelector(Compilation& c);
// A CASE statement, entered with the cursor after CASE.
void CompileCase(Compilation& c);
// END SELECT, entered with the cursor after SELECT.
void CompileEndSelect(Compilation& c);

// Writes the compare chain of one SELECT CASE block during the fix-up pass.
// Entered with slcase.dat open on channel 5, positioned after the block's
// kind and save lines; c.ctl.SelectBlockNumber is the block's number and
// `kind` its selector kind (1 string, 2 integer, 3 floating). Code lines go
// to channel 2 with EmitCode (the pass runs them through its marker rules),
// data lines to channel 3 with EmitData. Reads channel 5 up to the block's
// "; SELECT CASE END" line.
void ExpandSelectCase(Compilation& c, int kind);

// The next clause line of the current block from channel 5, nested blocks
// passed over whole; "END" at the block's end.
std::string NextCaseLine(Compilation& c);
// The next item of the CASE statement that is the current tokenizer line;
// `op` receives the comparison operator of an IS item ("" otherwise) and
// `end` whether the item was the last one.
std::string NextCaseItem(Compilation& c, std::string& op, bool& end);

}  // namespace qf
