// FOR ... NEXT loops.
#pragma once

#include "driver/compilation.h"
#include "frontend/token.h"

namespace qf {

// The FOR statement, entered with the cursor after the keyword.
void CompileFor(Compilation& c, TokenCursor& cursor);
// The NEXT statement, entered with the cursor after the keyword.
void CompileNext(Compilation& c, TokenCursor& cursor);

}  // namespace qf
