// The assignment statement (and a statement that names a SUB).
#pragma once

#include <string>

#include "driver/compilation.h"

namespace qf {

void AssignmentStatement(Compilation& c, std::string& word);

}  // namespace qf
