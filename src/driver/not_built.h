// Statements whose generators are not part of this build yet stop the
// compilation with a clear message.
#pragma once

#include <string>

#include "driver/compilation.h"

namespace qf {

[[noreturn]] void NotBuiltYet(Compilation& c, const std::string& what);

}  // namespace qf
