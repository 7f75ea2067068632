// DO/LOOP, EXIT, GOTO and GOSUB.
#pragma once

#include "driver/compilation.h"

namespace qf {

void CompileDo(Compilation& c);
void CompileLoop(Compilation& c);
void CompileExit(Compilation& c);
void CompileGoto(Compilation& c);
void CompileGosub(Compilation& c);

}  // namespace qf
