/*
 * Turns failures into a thrown CompileError; ReportError adds the current line, file and statement
 * text, ReportHostFailure gives the message alone.
 */
#include "driver/errors.h"

#include "driver/compilation.h"

namespace qf {

void ReportError(Compilation& c, const std::string& text, int code) {
  CompileError e(code, text);
  int level = c.drv.IncludeLevel;
  // Outside the tables' range no line or file is filled in.
  if (level >= 0 && level < DriverState::kIncludeLevels) {
    e.lineNumber = c.drv.LineCounter[static_cast<std::size_t>(level)];
    e.fileName = c.drv.FileNameTable[static_cast<std::size_t>(level)];
  }
  e.lineText = c.drv.SourceLineText;
  e.located = c.drv.ReportLocation;
  throw e;
}

void ReportHostFailure(const std::string& message) { throw CompileError(0, message); }

}  // namespace qf
