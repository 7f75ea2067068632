// The executable made from the output file with the outside tools: NASM for
// DOS32; NASM, the mingw-w64 dlltool and ld for Win32.
#pragma once

#include <string>
#include <vector>

#include "driver/compilation.h"

namespace qf {

// The exit status when the output was written but a tool could not make the
// executable from it.
constexpr int kToolFailureStatus = 3;

// A tool that is missing or failed; `report` names it and holds its first
// messages. The driver prints it and ends the run with kToolFailureStatus.
struct ToolFailure {
  std::string report;
};

// The DLLs a Win32 output imports from, each with the names taken from it, in
// the order of their first IMPORT line. A DLL named without an extension gets
// ".dll"; DLL names match ignoring case; a name imported a second time keeps
// its first DLL.
struct DllImports {
  std::string dll;
  std::vector<std::string> names;
};
std::vector<DllImports> CollectImports(const std::string& assemblyText);

// Makes c.options.ExecutableFileName from the finished output file. Throws
// ToolFailure; never leaves a partly written executable behind.
void BuildExecutable(Compilation& c);

}  // namespace qf
