// POKE, POKES, OUT, MEMFILL, MEMCOPY, INT, INT16, SETVECT, INC and DEC.
#pragma once

#include "driver/compilation.h"

namespace qf {

// Each is entered with the cursor after its keyword. width: 1 byte,
// 2 word, 3 double word.
void CompilePoke(Compilation& c, int width);
void CompilePokes(Compilation& c);
void CompileOut(Compilation& c, int width);
// operation 1 copy (MEMCOPY), 2 fill (MEMFILL).
void CompileMemoryBlock(Compilation& c, int width, int operation);
void CompileInt(Compilation& c);
void CompileInt16(Compilation& c);
void CompileSetVect(Compilation& c);
enum class StepDirection : int { kDown = 1, kUp = 2 };  // DEC, INC
void CompileIncDec(Compilation& c, StepDirection direction);

}  // namespace qf
