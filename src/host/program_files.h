// The files a compilation reads its program from (the project file, the
// source and every file it includes), kept apart from the files it writes or removes: the output
// file, the executable, the error file and the completion file. A mistyped
// name in a command line or a project file must never replace the program.
#pragma once

#include <string>
#include <string_view>

namespace qf {

struct Compilation;

// Records the file whose host identity (host::FileIdentity) is `identity` as
// a file of the program. Stops the compilation when a file it writes or removes
// is that file; the first file recorded (the source) also stops it when the
// executable would replace the output file.
void AddProgramFile(Compilation& c, const std::string& identity);

// The report of a written file (`what`: "The error file", ...) named `name`
// that is a file of the program.
std::string ReplacesProgramFile(const std::string& what, const std::string& name);

// The name the program file is opened by: as the user typed it, so that of
// prog.bas and PROG.BAS the one typed is compiled (a name that does not exist
// as typed is still matched ignoring case).
const std::string& SourceFilePath(const Compilation& c);

// Whether `name` is the project file, the source the options name or a file
// recorded above.
bool IsProgramFile(const Compilation& c, std::string_view name);

}  // namespace qf
