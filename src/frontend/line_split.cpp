#include "frontend/line_split.h"

namespace qf {

int SplitLine(Compilation& c, const std::string& line, int) {
  c.tok.CurrentLine = line;
  return 0;
}

}  // namespace qf
