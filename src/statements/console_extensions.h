// The console statements the dialect adds: INPUT, LINE INPUT, RANDOMIZE,
// and PRINT with a list of items.
#pragma once

#include <string>
#include <vector>

#include "driver/compilation.h"
#include "frontend/token.h"

namespace qf {

// The items of a PRINT or INPUT list and the separator (';' or ',', 0 for
// none) after each, split outside quotes and parentheses; a comment ends it.
struct ListItem {
  std::string text;
  char separator = 0;
};
std::vector<ListItem> SplitList(const std::string& text, bool semicolons);

// PRINT whose rest of statement is more than one string expression: items
// joined by ';' or set in 14-column zones by ','. False when the rest is a
// single string expression (PRINT's classic form).
bool CompilePrintList(Compilation& c, const std::string& rest);
// INPUT ["prompt" {; | ,}] var [, var ...] and LINE INPUT ["prompt";] var$,
// with the cursor after INPUT.
void CompileInput(Compilation& c, TokenCursor& cursor, bool wholeLine);
// RANDOMIZE seed (RANDOMIZE alone: the TIMER).
void CompileRandomize(Compilation& c, TokenCursor& cursor);

}  // namespace qf
