// State of the console, file and memory statements for one compilation.
#pragma once

namespace qf {

struct StatementState {
  // Memory, port and interrupt statements
  int MemCopyCounter = 0;  // numbers the labels of MEMCOPY's direction choice
};

}  // namespace qf
