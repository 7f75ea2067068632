// Source preparation: the source file with every include expanded between
// marker lines, and the procedures of included files moved behind the program.
#pragma once

#include <string>

#include "driver/compilation.h"

namespace qf {

void PrepareSource(Compilation& c);
void ExpandInclude(Compilation& c, const std::string& firstToken);

}  // namespace qf
