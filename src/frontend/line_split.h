// Splitting one physical line into its statements.
#pragma once

#include <string>
#include <vector>

#include "driver/compilation.h"

namespace qf {

// One physical line as the statements it is compiled as: the statements
// (a line that is not split stays whole as statement 0) and the number of
// separators in the rewritten line.
struct SplitStatements {
  std::vector<std::string> statements;
  int separators = 0;
};
SplitStatements SplitIntoStatements(const std::string& line);

// Puts statement `index` (from 0) into CurrentLine, with the cursor at its start.
void SelectStatement(Compilation& c, const SplitStatements& split, int index);

// The most parentheses open at once in `line`, outside double quotes and
// before a ' comment.
int DeepestGroup(const std::string& line);

// SplitIntoStatements and SelectStatement in one: returns the separators.
int SplitLine(Compilation& c, const std::string& line, int index);

}  // namespace qf
