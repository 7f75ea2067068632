// FOR ... NEXT loops.
#pragma once

#include "driver/compilation.h"

namespace qf {

// The FOR statement, entered with the cursor after the keyword.
void CompileFor(Compilation& c);
// The NEXT statement, entered with the cursor after the keyword.
void CompileNext(Compilation& c);

}  // namespace qf
