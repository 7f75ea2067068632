// OPEN, CLOSE, GET, PUT and SEEK.
#pragma once

#include <string>

#include "driver/compilation.h"

namespace qf {

// Each is entered with the cursor after its keyword.
void OpenStatement(Compilation& c);
void CloseStatement(Compilation& c);
void SeekStatement(Compilation& c);
// direction 1 GET, 2 PUT.
void GetPutStatement(Compilation& c, int direction);
// `text` without its first character when that is "#".
std::string StripHash(const std::string& text);

}  // namespace qf
