// Source preparation: the source file with every include expanded between
// marker lines, and the procedures of included files moved behind the program.
#pragma once

#include <string>

#include "driver/compilation.h"

namespace qf {

// Writes CleanSource: the source file's name, then its lines. Before each
// %%INCLUDE line stands the expansion of the file it names: "---- File add ----",
// the name as written, the file's lines up to its first SUB, FUNCTION,
// ASM_SUB or ASM_FUNCTION header (outside _ASM blocks; its own includes
// expanded the same way), and "---- File end ----". Behind the last line, for
// each included file that had a header, in the order they were met:
// "---- File sub add ----", the file's name, "k n" (k = the ordinal, from 1,
// of that file's "---- File add ----" marker; n = the file's lines before the
// header), the header line and the rest of the file, unexpanded.
// Includes nest up to 20 levels below the main file; 21 files at most can have
// their procedures moved; a cycle of includes stops with a message.
void PrepareSource(Compilation& c);
// When `firstToken` is %%INCLUDE or %%INCLUDE:, reads the file name from the
// rest of CurrentLine and writes the file's expansion to CleanSource.
void ExpandInclude(Compilation& c, const std::string& firstToken);
// ASM_SUB or ASM_FUNCTION (a capitalised word): the headers whose body, up
// to END and the same word, is assembly text.
inline bool IsAssemblyProcedureWord(const std::string& upper) { return upper == "ASM_SUB" || upper == "ASM_FUNCTION"; }
// Stops at an include of file `name` one level deeper than includes may nest.
[[noreturn]] void ReportIncludesTooDeep(Compilation& c, const std::string& name);

}  // namespace qf
