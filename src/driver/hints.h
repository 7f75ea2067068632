// Hints for the mistakes programmers coming from other BASICs make: shown
// after an error report, never changing the message itself.
#pragma once

#include <string>
#include <vector>

#include "driver/compilation.h"

namespace qf {

// The hints for `error`, first the one its raiser gave.
std::vector<std::string> HintsFor(const Compilation& c, const CompileError& error);

}  // namespace qf
