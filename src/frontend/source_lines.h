// Reading the clean source line by line while the line counter of the file
// being compiled follows.
#pragma once

#include <cstdint>
#include <string>

#include "driver/compilation.h"

namespace qf {

// The line counter of the file being compiled (the main file or an included one).
std::int32_t& CurrentLineCounter(Compilation& c);

// Reads the next line of `channel` into `target` and counts it; false at the end.
bool ReadSourceLine(Compilation& c, int channel, std::string& target);

}  // namespace qf
