// Declarations of string variables and string arrays.
#pragma once

#include <string>

#include "driver/compilation.h"

namespace qf {

// A DIM item named with "$": stored by the string format in force.
void DeclareStringItem(Compilation& c, const std::string& name, int shared, const std::string& bounds);
// A block string array (a StringKind) with elements of `sizeText` characters.
void AddStringArray(Compilation& c, const std::string& name, const std::string& bounds, int kind, int shared,
                    const std::string& sizeText);
// Writes the multipliers of block string array `i` and turns `bounds` into
// its element-count expression.
void StringArrayMultipliers(Compilation& c, std::string& bounds, int i);
// A variable-length string (isArray 0) or string array (1).
void AddVlenString(Compilation& c, const std::string& name, int shared, int isArray, const std::string& bounds);

}  // namespace qf
