// The program frame around the generated code, and the copying of library files.
#pragma once

#include <string>

#include "driver/compilation.h"

namespace qf {

void WriteProgramFrame(Compilation& c);
// Copies a text file line by line to the frame file (channel 1); a library
// name without "." gets the platform's extension.
void IncludeLibraryFile(Compilation& c, const std::string& name);

}  // namespace qf
