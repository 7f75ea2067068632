// The entry points the fuzz targets and the regression-corpus driver share:
// one input in, one in-process run of the compiler (or of its readers) out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace qf::fuzz {

// Makes the process's private directory (removed at exit). Both entry points
// below make it the working directory while they run and point the work files
// there, so that the files an input names stay inside it.
void EnterSandbox();
const std::string& SandboxDirectory();

// The options a compile input selects with its first byte (the rest is the
// program): bit 0 the Win32 target, bits 1-2 the string format, bit 3
// -autoaddvars false, bit 4 -fpuworkmethod extended, bit 5 -emptyifline
// false, bit 6 -maketextwindow true, bit 7 -checkbounds and -linenumbers true.
std::string CompileOptionsFor(std::uint8_t selector);

// Compiles the program in `data` (after the option byte) in process. Returns
// the compiler's exit status; when it is 0 and `assembly` is given, the output
// file's text is left there; when `report` is given, what the compiler
// printed is left there.
int CompileOne(const std::uint8_t* data, std::size_t size, std::string* assembly = nullptr,
               std::string* report = nullptr);

// The first line of `data` is a command line, the rest the project file
// PROJ.QFP in the sandbox; only the command-line and project-file readers
// run, no compilation. Inputs that name a path outside the sandbox ('/',
// '\', "..") are passed over, since a project file removes its completion
// file. Returns the readers' status (0 read, 1 error, 2 usage), or -1 when
// passed over.
int ReadOne(const std::uint8_t* data, std::size_t size);

}  // namespace qf::fuzz
