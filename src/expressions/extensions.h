// The built-in functions the dialect adds to the classic set: RND and INSTR.
// A program's own variable, constant or FUNCTION of the same name wins.
#pragma once

#include <string>

#include "driver/compilation.h"

namespace qf {

// RND written as a word names the built-in: the program has nothing of its own by that name.
bool IsRndWord(Compilation& c, const std::string& token);
// RND's value into ST0.
void RndFunction(Compilation& c);
// INSTR([start,] s$, find$): the position into EAX (from 0; -1 when not found).
void InstrFunction(Compilation& c, const std::string& list);

}  // namespace qf
