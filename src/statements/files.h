// OPEN, CLOSE, GET, PUT and SEEK.
#pragma once

#include <string>

#include "driver/compilation.h"
#include "frontend/token.h"

namespace qf {

// Each is entered with the cursor after its keyword.
void OpenStatement(Compilation& c, TokenCursor& cursor);
void CloseStatement(Compilation& c, TokenCursor& cursor);
void SeekStatement(Compilation& c, TokenCursor& cursor);
// direction 1 GET, 2 PUT.
void GetPutStatement(Compilation& c, TokenCursor& cursor, int direction);
// `text` without its first character when that is "#".
std::string StripHash(const std::string& text);

}  // namespace qf
