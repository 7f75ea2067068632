// State of the expression generators for one compilation.
#pragma once

namespace qf {

struct ExpressionState {
  int IfCounter = 0;           // IF blocks, numbered program-wide
  int CurrentIfBlock = 0;      // number of the IF block being compiled
};

}  // namespace qf
