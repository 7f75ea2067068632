// Reading the clean source line by line while the line counter of the file
// being compiled follows.
#pragma once

#include <cstdint>
#include <string>

#include "driver/compilation.h"

namespace qf {

// The line counter of the file being compiled (the main file or an included one).
std::int32_t& CurrentLineCounter(Compilation& c);

// The cleaned source is read only through these two, so the line counter and
// the statement being reported always follow the line being compiled.

// The compile loop's read: the next line of the cleaned source into `target`,
// counted; false at its end.
bool ReadSourceLine(Compilation& c, std::string& target);

// The read of a statement that takes the lines after its own (a TYPE block,
// an _ASM block): the next line, counted and made the statement being
// compiled (the report's line text and the scanner's line). False at the end
// of the source or of the file being compiled (an include marker), which the
// statement reports as a block without its end.
bool ReadBlockLine(Compilation& c, std::string& target);

// Makes `text` (the command line, a line of a project file) what errors are
// reported about, as a statement of the program is.
void SetStatementText(Compilation& c, const std::string& text);

}  // namespace qf
