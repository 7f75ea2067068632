#include "host/errors.h"

#include "driver/compilation.h"
#include "host/program_files.h"

namespace qf {

void ReportError(Compilation& c, const std::string& text, Err code) {
  CompileError e(code, text);
  int level = c.drv.IncludeLevel;
  if (level >= 0 && level < DriverState::kIncludeLevels) {
    e.lineNumber = c.drv.LineCounter[static_cast<std::size_t>(level)];
    e.fileName = c.drv.FileNameTable[static_cast<std::size_t>(level)];
  }
  e.lineText = c.drv.SourceLineText;
  e.located = c.drv.ReportLocation;
  throw e;
}

void ReportError(Compilation& c, const std::string& message) { ReportError(c, message, Err::kMessage); }

void ReportHostFailure(const std::string& message) { throw CompileError(Err::kMessage, message); }

bool ErrorFileReady(Compilation& c) {
  if (c.options.ErrorFileName.empty()) return false;
  if (c.drv.ErrorFileOpen && c.files.IsOpen(kChError)) return true;
  if (IsProgramFile(c, c.options.ErrorFileName)) {
    c.console().WriteLine(ReplacesProgramFile("The error file", c.options.ErrorFileName));
    c.options.ErrorFileName.clear();
    return false;
  }
  try {
    c.files.Open(kChError, c.options.ErrorFileName, host::OpenMode::Output);
  } catch (const CompileError& e) {
    // Nowhere to write it: the report goes to the screen instead.
    c.options.ErrorFileName.clear();
    c.console().WriteLine(e.text);
    return false;
  }
  c.drv.ErrorFileOpen = true;
  return true;
}

void WriteErrorLine(Compilation& c, const std::string& text) {
  if (ErrorFileReady(c))
    c.files.WriteLine(kChError, text);
  else
    c.console().WriteLine(text);
}

void RequireDos(Compilation& c) {
  if (TargetPlatform(c) != kDos) ReportError(c, "DOS", Err::kWrongPlatform);
}

int TargetPlatform(Compilation& c) {
  c.drv.TargetUsed = true;
  return c.options.platform;
}

bool TargetIsDos(Compilation& c) { return TargetPlatform(c) != kWin32; }

}  // namespace qf
