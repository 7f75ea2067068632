// Reading and storing string variables.
#pragma once

#include <string>

#include "driver/compilation.h"
#include "symbols/array_descriptor.h"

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
// In the default format: pushes the 16-byte reference to the block string
// `argument` names, as a BYREF string parameter takes it (or, for a BYREF
// parameter passed on, pushes nothing and names the parameter):
//   +0   address of the characters
//   +4   address of the length word (a fixed-length string's is the word at +8)
//   +8   the characters the string has room for
//   +12  1 for a fixed-length string (filled with blanks), else 0
// Anything else stops with an error.
DescriptorArgument PushStringReference(Compilation& c, const std::string& argument);
inline constexpr int kReferenceBytes = 16;
inline constexpr int kReferenceLength = 4;
// In the default format: stops with an error unless `argument` names a
// string with its length word before its characters (a $ variable or $
// array element, or a BYREF parameter of an EXPORTed procedure), as an
// EXPORTed procedure's BYREF string parameter reads it.
void CheckCountedStringArgument(Compilation& c, const std::string& argument);
// The store routine the references need, into the frame file, when a
// procedure stores into one.
void WriteReferenceStore(Compilation& c);
// Stores the temporary string addressed by EAX into a string variable.
void StoreString(Compilation& c, const std::string& name, const std::string& indexText);

}  // namespace qf
