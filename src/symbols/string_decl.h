// String declarations: variable-length strings and block string arrays.
#pragma once

#include <string>

#include "driver/compilation.h"

namespace qf {

// Adds a variable-length string (isArray 0) or string array (1).
void AddVlenString(Compilation& c, const std::string& name, int shared, int isArray, const std::string& bounds);

}  // namespace qf
