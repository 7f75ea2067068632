// PRINT, COLOR and LOCATE.
#pragma once

#include "driver/compilation.h"
#include "frontend/token.h"

namespace qf {

void CompilePrint(Compilation& c, TokenCursor& cursor);
void CompileColor(Compilation& c, TokenCursor& cursor);
void CompileLocate(Compilation& c, TokenCursor& cursor);
// Error 36 on WIN32 when the program has no text window.
void RequireTextWindow(Compilation& c);

}  // namespace qf
