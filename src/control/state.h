// State of loops, SELECT CASE and procedures for one compilation.
#pragma once

#include <string>
#include <vector>

namespace qf {

// A DO block between its DO and its LOOP.
struct OpenDoBlock {
  int savedNumber = 0;  // the enclosing DO block's number, given back at LOOP
  int blockDepth = 0;   // depth of the shared block stack right after the DO
  int nextOrGroup = 0;  // the LOOP condition numbers its OR groups after the DO's
};

// A FOR loop between its FOR and its NEXT.
struct OpenForLoop {
  int number = 0;          // n of the loop's labels and data words
  int savedNumber = 0;     // the enclosing loop's number, given back at NEXT
  bool savedFloating = false;
  bool savedNegative = false;
  int blockDepth = 0;      // depth of the shared block stack right after the FOR
  int variableType = 0;    // TypeCode of the control variable
  bool unitStep = false;   // the step is 1 or -1, known when compiled
};

struct ControlState {
  int CurrentProcedureNumber = 0;  // 0 until the first procedure has ended
  int SelectBlockNumber = -1;      // current SELECT CASE block
  int SelectSavedIfBlock = 0;      // IF block number saved by SELECT
  int CaseCount = 0;
  int ProcedureDeclarationFiles = 0;  // number of "\subd." files written

  int DoCounter = 0;          // DO blocks, numbered program-wide
  int CurrentDoNumber = 0;    // innermost open DO block
  std::vector<OpenDoBlock> OpenDoBlocks;  // innermost last; bounded by the block stack

  int CurrentForNumber = 0;   // innermost open FOR loop (kept by FOR and NEXT)
  int ForDepth = 0;           // number of open FOR loops

  // FOR/NEXT
  static constexpr int kForVariableStackSize = 31;
  int ForCounter = 0;            // FOR loops, numbered program-wide
  std::string ForVariable;       // control variable of the innermost open loop, as written
  bool ForFloating = false;      // the innermost open loop counts on the FPU
  bool ForStepNegative = false;  // the innermost open loop counts down
  std::vector<std::string> ForVariableStack;  // the enclosing loops' variables; at most 31
  std::vector<OpenForLoop> OpenForLoops;      // innermost last
};

}  // namespace qf
