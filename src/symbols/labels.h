// Source labels: the ones a program defines ("Again:", a line number, a
// "qfprog_" label of its own assembly) and the ones GOTO, GOSUB and LPTR name.
// A name used but never defined is a compile error at the line that used it,
// never an output the assembler refuses.
#pragma once

#include <string>
#include <string_view>

#include "driver/compilation.h"

namespace qf {

// The characters a label name may hold.
bool IsLabelCharacter(char ch);

// Records the definition of `name` (without its colon); a second definition
// is an error naming `written`.
void DefineLabel(Compilation& c, const std::string& name, const std::string& written);
// A line of the program's own assembly that defines "qfprog_NAME:" defines NAME.
void NoteAssemblyLabel(Compilation& c, std::string_view line);
// Records that the statement being compiled jumps to or takes the address of
// `name`.
void UseLabel(Compilation& c, const std::string& name);
// After the last statement: reports the first use of a name no statement
// defined, at the line of that use.
void CheckLabelUses(Compilation& c);

}  // namespace qf
