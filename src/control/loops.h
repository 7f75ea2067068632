// DO/LOOP, EXIT, GOTO and GOSUB.
#pragma once

#include "driver/compilation.h"

namespace qf {

void CompileDo(Compilation& c);
void CompileLoop(Compilation& c);
void CompileExit(Compilation& c);
void CompileGoto(Compilation& c);
void CompileGosub(Compilation& c);
// RETURN (and RET): back to the statement after the pending GOSUB.
void CompileReturn(Compilation& c);

// Stops when an IF or DO block is still open: at the end of the program and
// of every procedure, whose blocks cannot reach past it.
void CheckBlocksClosed(Compilation& c);

}  // namespace qf
