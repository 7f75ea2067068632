// The fix-up pass: resolves the markers of the frame file and writes the output file.
#pragma once

#include <string>

#include "driver/compilation.h"

namespace qf {

void FixupPass(Compilation& c);
int LookupProcedureNumber(const Compilation& c, const std::string& name);

}  // namespace qf
