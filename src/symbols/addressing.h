// Loading, storing and addressing variables, array elements and record fields.
#pragma once

#include <string>

#include "driver/compilation.h"

namespace qf {

// Writes the access code for `name`; for an array the subscripts are in
// c.tok.ArgText. Sets `typeOut` for op 1 and op 2.
void VariableAccess(Compilation& c, const std::string& name, int mode, const std::string& fieldName, int op,
                    int& typeOut);
// Leaves the linear element index of a numeric or record array in EAX.
void ElementIndex(Compilation& c, const std::string& subscripts, int arrayNumber, bool global);
// The same for a block string array.
void StringElementIndex(Compilation& c, const std::string& subscripts, int arrayNumber, bool global);
// Leaves the address of a variable, element or field in EAX; returns its TypeCode.
int VarPtr(Compilation& c, const std::string& argument);

}  // namespace qf
