#include "expressions/assignment.h"

#include "driver/not_built.h"

namespace qf {

void AssignmentStatement(Compilation& c, std::string& word) { NotBuiltYet(c, "The statement " + word); }

}  // namespace qf
