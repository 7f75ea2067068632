// Splitting one physical line into its statements.
#pragma once

#include <string>

#include "driver/compilation.h"

namespace qf {

// Puts statement `index` (from 0) of `line` into CurrentLine and returns the
// number of separators in the rewritten line.
int SplitLine(Compilation& c, const std::string& line, int index);

}  // namespace qf
