// The fix-up pass: writes the output file from the frame, resolving the code's
// markers (host/fixup_markers.h) and placing the SELECT CASE compare chains.
#pragma once

#include <string>

#include "driver/compilation.h"

namespace qf {

void FixupPass(Compilation& c);
int LookupProcedureNumber(const Compilation& c, const std::string& name);

}  // namespace qf
