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
};

// Fixed channel numbers of the work files.
enum Channel : int {
  kChSource = 1,      // CleanSource for input; also FrameFile in the output phase
  kChCode = 2,        // out.asm; CleanSource while it is written; the output file
  kChData = 3,        // dat.asm
  kChSelect = 5,      // slcase.dat
  kChProcList = 6,    // qfsubs.dat
  kChProcMem = 7,     // submem.dat
  kChConstDef = 8,    // const.def (binary)
  kChConstDat = 9,    // const.dat (binary)
  kChFloat = 10,      // float.dat (binary)
  kChError = 11,      // the error file
  kChTypeA = 100,     // type files
  kChTypeB = 101,
  kChDeclare = 108,   // procedure declaration files
};

// Full names of the work files, each the temporary directory and a fixed name.
struct WorkFileSet {
  std::string floatDat, constDef, constDat, codeFile, dataFile, frameFile, selectFile, procList, procMem,
      cleanSource;
};

}  // namespace qf
