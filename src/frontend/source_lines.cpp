#include "frontend/source_lines.h"

namespace qf {

std::int32_t& CurrentLineCounter(Compilation& c) {
  return c.drv.LineCounter[static_cast<std::size_t>(c.drv.IncludeLevel)];
}

bool ReadSourceLine(Compilation& c, int channel, std::string& target) {
  if (!c.files.ReadLine(channel, target)) return false;
  ++CurrentLineCounter(c);
  return true;
}

}  // namespace qf
