// The program frame around the generated code, and the copying of library files.
#pragma once

#include <string>
#include <string_view>

#include "driver/compilation.h"

namespace qf {

// Writes the frame file: start-up, block allocations, the code file, the
// releases, the exit, the run-time library and the data section.
void WriteProgramFrame(Compilation& c);

// Copies a text file line by line to the frame file (channel 1), reading it on
// channel 2. A name beginning with "ainclude\" is looked up in the run-time
// library directory; a name whose last component has no "." gets ".w32" on
// WIN32 when such a file exists, otherwise ".asm".
void IncludeLibraryFile(Compilation& c, const std::string& name);
// The same onto `channel` instead of the frame file.
void IncludeLibraryFile(Compilation& c, const std::string& name, int channel);

// Copies the named file to the frame file exactly as named (no library
// directory, no extension added).
void CopyTextFile(Compilation& c, const std::string& name);
// Copies a work file (a text held in memory) line by line onto `channel`.
void CopyWorkFile(Compilation& c, const std::string& name, int channel);
// Writes one line onto `channel` as the frame writes its lines (KeepLineApart).
void WriteFrameLine(Compilation& c, std::string_view line, int channel);

// The host path a library name ("ainclude\..." or any other name) stands for,
// with the extension rule above applied.
std::string LibraryFilePath(Compilation& c, const std::string& name);

}  // namespace qf
