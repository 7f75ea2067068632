/*
 * Reads lines from the source channel, counting each at the current include level, and restarts
 * the scanner on any text made current.
 */
#include "frontend/source_lines.h"

#include "frontend/include_markers.h"

namespace qf {

std::int32_t& CurrentLineCounter(Compilation& c) {
  return c.drv.LineCounter[static_cast<std::size_t>(c.drv.IncludeLevel)];
}

bool ReadSourceLine(Compilation& c, std::string& target) {
  if (!c.files.ReadLine(kChSource, target)) return false;
  ++CurrentLineCounter(c);
  return true;
}

bool ReadBlockLine(Compilation& c, std::string& target) {
  // A marker has by now been counted and left in `target`, but the reported text and the scanner's
  // line stay as they were.
  if (!ReadSourceLine(c, target) || IsIncludeMarker(target)) return false;
  c.drv.SourceLineText = target;
  c.tok.CurrentLine = target;
  c.tok.LineCursor = 0;
  return true;
}

void SetStatementText(Compilation& c, const std::string& text) {
  c.tok.CurrentLine = text;
  c.tok.LineCursor = 0;
}

}  // namespace qf
