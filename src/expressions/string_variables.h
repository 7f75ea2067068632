// Reading and storing string variables.
#pragma once

#include <string>

#include "driver/compilation.h"

namespace qf {

// Looks a string variable up; with mode 2 also writes the code that leaves
// the address of its characters in ECX and its length in EBX. Returns the
// StringKind (+ kPointerFlag for a parameter), or -1 for no string variable.
// A record field of another type is no string variable; only a read of it
// (mode 2) stops, with error 23.
int LoadStringVariable(Compilation& c, const std::string& name, int mode, const std::string& indexText);
// Outside the default format: EAX := the address of the descriptor of the
// variable-length string `argument` names, as a BYREF string parameter
// takes it; anything else stops with an error.
void StringDescriptorAddress(Compilation& c, const std::string& argument);
// Stores the temporary string addressed by EAX into a string variable.
void StoreString(Compilation& c, const std::string& name, const std::string& indexText);

}  // namespace qf
