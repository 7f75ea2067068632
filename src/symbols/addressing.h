// Loading, storing and addressing variables, array elements and record fields.
#pragma once

#include <string>

#include "driver/compilation.h"

namespace qf {

// What VariableAccess writes for a variable, an array element or a field.
enum class AccessOp : int {
  kLoad = 1,        // reads the value (where: AccessMode)
  kAddress = 2,     // leaves the address in EAX
  kStore = 3,       // a scalar: stores AL, AX or EAX (by its type) into it
  kSetPointer = 4,  // a pointer scalar: stores EAX as the address it points to
};
// Where a loaded value ends.
enum class AccessMode : int {
  kIntoEax = 0,         // in EAX
  kAddressKept = 1,     // a scalar's in EAX; an element's in EBX, its address staying in EAX
  kIntoEbxKeepEax = 2,  // in EBX; EAX as before
  kIntoEbx = 3,         // in EBX
};

// Writes the access code for `name` (an array's element at `subscripts`).
// Sets `typeOut` for kLoad and kAddress.
void VariableAccess(Compilation& c, const std::string& name, const std::string& subscripts, AccessMode mode,
                    const std::string& fieldName, AccessOp op, int& typeOut);
// The same with the subscripts the scanner's last group held.
void VariableAccess(Compilation& c, const std::string& name, AccessMode mode, const std::string& fieldName, AccessOp op,
                    int& typeOut);
// Leaves the linear element index of a numeric or record array in EAX.
void ElementIndex(Compilation& c, const std::string& subscripts, int arrayNumber, bool global);
// The same for a block string array.
void StringElementIndex(Compilation& c, const std::string& subscripts, int arrayNumber, bool global);
// Leaves the address of a variable, element or field in EAX; returns its TypeCode.
int VarPtr(Compilation& c, const std::string& argument);
// Whether `name` is a string variable or string array of the current scope.
bool IsStringName(Compilation& c, const std::string& name);

}  // namespace qf
