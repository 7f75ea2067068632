// PRINT, COLOR and LOCATE.
#pragma once

#include "driver/compilation.h"

namespace qf {

void CompilePrint(Compilation& c);
void CompileColor(Compilation& c);
void CompileLocate(Compilation& c);
// Error 36 on WIN32 when the program has no text window.
void RequireTextWindow(Compilation& c);

}  // namespace qf
