// The assignment statement (and a statement that names a SUB).
#pragma once

#include <string>

#include "driver/compilation.h"

namespace qf {

void AssignmentStatement(Compilation& c, std::string& word);

// The value an assignment stores: the expression a string target takes and
// the one a numeric target takes (the same text for "target = expression").
struct AssignedValue {
  std::string text;
  std::string number;
};
// Stores into the variable, array element (index: its list) or record field
// named by `word`, creating an unknown one as the assignment statement does.
void AssignValue(Compilation& c, const std::string& word, const std::string& index, AssignedValue value);

}  // namespace qf
