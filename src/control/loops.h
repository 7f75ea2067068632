// DO/LOOP, EXIT, GOTO and GOSUB.
#pragma once

#include "driver/compilation.h"
#include "frontend/token.h"

namespace qf {

void CompileDo(Compilation& c, TokenCursor& cursor);
void CompileLoop(Compilation& c, TokenCursor& cursor);
void CompileExit(Compilation& c, TokenCursor& cursor);
void CompileGoto(Compilation& c, TokenCursor& cursor);
void CompileGosub(Compilation& c, TokenCursor& cursor);
// RETURN (and RET): back to the statement after the pending GOSUB.
void CompileReturn(Compilation& c, TokenCursor& cursor);

// Stops when an IF, DO, FOR or SELECT block is still open (and, at the end
// of the source, a procedure): at the end of the program and of every
// procedure, whose blocks cannot reach past it. The error names the line that
// opened the block; `where` ("the end of the file") says where it was found open.
void CheckBlocksClosed(Compilation& c, const std::string& where = "the end of the file", bool endOfSource = true);

}  // namespace qf
