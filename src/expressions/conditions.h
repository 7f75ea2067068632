// Conditions and IF blocks.
#pragma once

#include <string>

#include "driver/compilation.h"

namespace qf {

void CompileIf(Compilation& c);
void CompileElseIf(Compilation& c);
void CompileElse(Compilation& c);
void CompileEndIf(Compilation& c);

// Where a condition ends and where its jumps go. IF and ELSEIF end their
// condition at the word THEN; DO and LOOP at the end of the statement.
struct ConditionSettings {
  bool endsAtThen = true;
  std::string orLabel;     // OR group j gets the label orLabel followed by j
  int firstOrGroup = 0;    // number of this condition's first OR group
  std::string passTarget;  // where control goes once an OR group has held
  std::string failTarget;  // where control goes when the whole condition fails
};

// Most comparisons one condition may hold.
inline constexpr int kMaxConditionParts = 41;

// Compiles the condition that follows LineCursor in CurrentLine: every
// comparison becomes compare code and one jump taken when it fails. Control
// falls through when the condition holds. Returns the number of OR groups used.
int CompileCondition(Compilation& c, const ConditionSettings& settings);

}  // namespace qf
