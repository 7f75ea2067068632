// String variables: finding them, reading them and storing a temporary into them.
#pragma once

#include <string>

#include "driver/compilation.h"

namespace qf {

// The storage kind of the string variable `name` (1 or 2, + 64 for a
// parameter), or -1 when it is no string variable. Mode 2 also writes the
// code that leaves the characters' address in ECX and the length in EBX.
int LoadStringVariable(Compilation& c, const std::string& name, int mode, const std::string& indexText);
// Stores the temporary string addressed by EAX into the variable or element.
void StoreString(Compilation& c, const std::string& name, const std::string& indexText);

}  // namespace qf
