// State of the expression generators for one compilation.
#pragma once

#include <vector>

namespace qf {

// An IF block between its IF and its END IF.
struct OpenIfBlock {
  int savedNumber = 0;  // the enclosing block's number and branch, given back at END IF
  int savedBranch = 0;
  int blockDepth = 0;   // depth of the shared block stack right after the IF
  int nextOrGroup = 0;  // OR groups are numbered across all branches of the block
  bool sawElse = false;
};

struct ExpressionState {
  int IfCounter = 0;           // IF blocks, numbered program-wide
  int CurrentIfBlock = 0;      // number of the IF block being compiled
  int CurrentIfBranch = 0;     // 0 for the IF branch, then 1, 2, ... per ELSEIF or ELSE
  std::vector<OpenIfBlock> OpenIfBlocks;  // innermost last; bounded by the block stack
};

}  // namespace qf
