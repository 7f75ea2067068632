#include "statements/memory.h"

#include "driver/not_built.h"

namespace qf {

void CompilePoke(Compilation& c, int) { NotBuiltYet(c, "POKE"); }
void CompilePokes(Compilation& c) { NotBuiltYet(c, "POKES"); }
void CompileOut(Compilation& c, int) { NotBuiltYet(c, "OUT"); }
void CompileMemoryBlock(Compilation& c, int, int operation) { NotBuiltYet(c, operation == 1 ? "MEMCOPY" : "MEMFILL"); }
void CompileInt(Compilation& c) { NotBuiltYet(c, "INT"); }
void CompileInt16(Compilation& c) { NotBuiltYet(c, "INT16"); }
void CompileSetVect(Compilation& c) { NotBuiltYet(c, "SETVECT"); }
void CompileIncDec(Compilation& c, int direction) { NotBuiltYet(c, direction == 2 ? "INC" : "DEC"); }

}  // namespace qf
