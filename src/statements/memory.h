// POKE, POKES, OUT, MEMFILL, MEMCOPY, INT, INT16, SETVECT, INC and DEC.
#pragma once

#include "driver/compilation.h"
#include "frontend/token.h"

namespace qf {

// Each is entered with the cursor after its keyword. width: 1 byte,
// 2 word, 3 double word.
void CompilePoke(Compilation& c, TokenCursor& cursor, int width);
void CompilePokes(Compilation& c, TokenCursor& cursor);
void CompileOut(Compilation& c, TokenCursor& cursor, int width);
// operation 1 copy (MEMCOPY), 2 fill (MEMFILL).
void CompileMemoryBlock(Compilation& c, TokenCursor& cursor, int width, int operation);
void CompileInt(Compilation& c, TokenCursor& cursor);
void CompileInt16(Compilation& c, TokenCursor& cursor);
void CompileSetVect(Compilation& c, TokenCursor& cursor);
enum class StepDirection : int { kDown = 1, kUp = 2 };  // DEC, INC
void CompileIncDec(Compilation& c, TokenCursor& cursor, StepDirection direction);

}  // namespace qf
