// Storage of strings and string assignment.
#pragma once

#include "driver/compilation.h"

namespace qf {

// The run-time routines the program frame needs for the global
// variable-length strings ("vlenGetMaxOffset:"). Written to the frame file
// (channel 1) while the frame is written; writes nothing when the global
// VlenStringTable is empty.
void WriteVlenRoutines(Compilation& c);

}  // namespace qf
