// The compiler settings and the names of the work files.
#pragma once

#include <cstdint>
#include <string>

namespace qf {

enum Platform : int { kWin32 = 1, kDos = 2 };
enum StringFormat : int { kFakedVarLength = 1, kFixedLength = 2, kRealVarLength = 3 };

struct Options {
  int autoaddvars = 1;
  int emptyifline = 1;
  int fpuworkmethod = 5;     // TypeCode of the floating working type: 5 double, 6 extended
  std::int16_t tempstringsize = 15;
  int stringsize = 500;
  std::int32_t stringblocksize = 65545;
  int stringformat = kFakedVarLength;
  int ignorestep = 1;
  int platform = kDos;
  int maketextwindow = 0;
  int checkbounds = 0;   // every array subscript is checked against its bound
  int linenumbers = 0;   // run-time errors name the BASIC file and line
  std::string SourceFileName;
  std::string OutputFileName;
  std::string ExecutableFileName;  // "" when no executable is to be made
  std::string ErrorFileName;
  std::string CompletionFileName;
  // Where the work files are written after the compilation ("" for nowhere).
  std::string KeepWorkFilesDir;
};

// Fixed channel numbers of the work files.
enum Channel : int {
  kChSource = 1,      // CleanSource for input; also FrameFile in the output phase
  kChCode = 2,        // out.asm; CleanSource while it is written; the output file
  kChData = 3,        // dat.asm
  kChProcList = 6,    // qfsubs.dat
  kChProcMem = 7,     // submem.dat
  kChFloat = 10,      // float.dat (binary)
  kChError = 11,      // the error file
  kChTypeA = 100,     // type files
  kChTypeB = 101,
  kChDeclare = 108,   // procedure declaration files
};

// Names of the work files. They are texts held in memory for one compilation
// (host::Channels::OpenWork); -keepworkfiles writes them under these names.
struct WorkFileSet {
  std::string floatDat = "float.dat";
  std::string codeFile = "out.asm";
  std::string dataFile = "dat.asm";
  std::string frameFile = "tmp.asm";
  // The frame after the code: the frame is tmp.asm, out.asm and tmpend.asm in
  // turn, so that the code is never copied.
  std::string frameTail = "tmpend.asm";
  std::string procList = "qfsubs.dat";
  std::string procMem = "submem.dat";
  std::string cleanSource = "cleanbas.tmp";
};

// The work file of TYPE number `t`, and of procedure declaration `n`.
inline std::string TypeFileName(int t) { return "tf" + std::to_string(t) + ".typ"; }
inline std::string DeclarationFileName(int n) { return "subd." + std::to_string(n); }

}  // namespace qf
