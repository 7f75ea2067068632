// DIM, REDIM and SETNEWOFFSET.
#pragma once

#include <string>

#include "driver/compilation.h"
#include "frontend/token.h"

namespace qf {

// The TypeCode a numeric type word (upper case) names, -1 for any other word.
int TypeOfKeyword(const std::string& upper);

void DimStatement(Compilation& c, TokenCursor& cursor);
void RedimStatement(Compilation& c, TokenCursor& cursor);
void SetNewOffsetStatement(Compilation& c, TokenCursor& cursor);

// Declares one DIM item that is not a string: a scalar, a record or an array.
void DeclareItem(Compilation& c, const std::string& name, int type, int shared, const std::string& bounds);
// Records and allocates a numeric or record array.
void AddArray(Compilation& c, const std::string& name, int type, int shared, const std::string& bounds);
// Writes the multiplier code of new array `n` and turns `bounds` into its
// element-count expression ("4 * (5) * (6)").
void ArrayMultipliers(Compilation& c, std::string& bounds, int n);

}  // namespace qf
