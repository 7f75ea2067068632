// TYPE records: the declared TYPE names and the layout of their fields.
#pragma once

#include <cstdint>
#include <string>

#include "driver/compilation.h"
#include "frontend/token.h"

namespace qf {

// The TYPE statement, after the keyword.
void TypeStatement(Compilation& c, TokenCursor& cursor);
// Number of the TYPE named `name` (case ignored), or -1.
int TypeIndex(Compilation& c, const std::string& name);
// The layout of TYPE `typeName` (case ignored), or null for a name that is
// no TYPE.
const RecordLayout* LayoutOf(Compilation& c, const std::string& typeName);
// Size in bytes of a record of TYPE `name`; error 22 for an unknown TYPE.
std::int32_t RecordSize(Compilation& c, const std::string& name, int& index);
// Offset of `field` in TYPE `typeName` and its TypeCode in `typeOut`
// (unchanged for a field that is itself a record), or -1 when unknown.
std::int32_t FieldOffset(Compilation& c, const std::string& typeName, const std::string& field, int& typeOut);
// Size in bytes of `field` of TYPE `typeName` (the declared size of a
// STRING field).
std::int32_t FieldSize(Compilation& c, const std::string& typeName, const std::string& field);
// Name of the first field of TYPE `typeName`.
std::string FirstFieldName(Compilation& c, const std::string& typeName);

}  // namespace qf
