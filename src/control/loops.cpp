#include "control/loops.h"

#include "driver/not_built.h"

namespace qf {

void CompileDo(Compilation& c) { NotBuiltYet(c, "DO"); }
void CompileLoop(Compilation& c) { NotBuiltYet(c, "LOOP"); }
void CompileExit(Compilation& c) { NotBuiltYet(c, "EXIT"); }
void CompileGoto(Compilation& c) { NotBuiltYet(c, "GOTO"); }
void CompileGosub(Compilation& c) { NotBuiltYet(c, "GOSUB"); }

}  // namespace qf
