// The compiler settings and the names of the work files.
#pragma once

#include <cstdint>
#include <string>

namespace qf {

enum Platform : int { kWin32 = 1, kDos = 2 };
// How errors and warnings are reported: the numbered block of lines, or one
// line each in the form editors read ("FILE:LINE:COLUMN: error N: ...").
enum ErrorFormat : int { kErrorFormatBlock = 0, kErrorFormatLine = 1 };
enum StringFormat : int { kFakedVarLength = 1, kFixedLength = 2, kRealVarLength = 3 };

struct Options {
  int autoaddvars = 1;
  int emptyifline = 1;
  int fpuworkmethod = 5;  // TypeCode of the floating working type: 5 double, 6 extended
  std::int16_t tempstringsize = 15;
  int stringsize = 500;
  std::int32_t stringblocksize = 65545;
  int stringformat = kFakedVarLength;
  int ignorestep = 1;
  int platform = kDos;
  int maketextwindow = 0;
  int checkbounds = 0;  // every array subscript is checked against its bound
  int linenumbers = 0;  // run-time errors name the BASIC file and line
  int errorformat = kErrorFormatBlock;
  std::string SourceFileName;
  // The program's name as it was typed (SourceFileName is read in capitals):
  // the file opened, and the name one-line diagnostics show.
  std::string SourceFileTyped;
  std::string OutputFileName;
  std::string ExecutableFileName;  // "" when no executable is to be made
  std::string ErrorFileName;
  std::string CompletionFileName;
  // Where the work files are written after the compilation ("" for nowhere).
  std::string KeepWorkFilesDir;
};

// Channel numbers: one per purpose, never shared, so no pass can close or
// overwrite another's file.
enum Channel : int {
  kChSource = 1,       // the program file while it is read; the cleaned source in the compile loop
  kChCode = 2,         // out.asm: the generated code; in the fix-up pass, one SELECT CASE block's code
  kChData = 3,         // dat.asm
  kChInclude = 4,      // an included file, read whole and closed at once: one channel serves every level
  kChCleanSource = 8,  // cleanbas.tmp while it is written
  kChFrame = 9,        // the frame parts: written by the frame pass, read by the fix-up pass
  kChError = 11,       // the error file
  kChOutput = 12,      // the output file
  kChProject = 14,     // a project file while it is read
  kChCompletion = 15,  // the completion file
};

// Names of the work files. They are texts held in memory for one compilation
// (host::Channels::OpenWork); -keepworkfiles writes them under these names.
struct WorkFileSet {
  std::string codeFile = "out.asm";
  std::string dataFile = "dat.asm";
  std::string frameFile = "tmp.asm";
  // The frame after the code: the frame is tmp.asm, out.asm and tmpend.asm in
  // turn, so that the code is never copied.
  std::string frameTail = "tmpend.asm";
  std::string cleanSource = "cleanbas.tmp";
};

}  // namespace qf
