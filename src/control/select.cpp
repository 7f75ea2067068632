#include "control/select.h"

#include "driver/not_built.h"

namespace qf {

void CompileSelect(Compilation& c) { NotBuiltYet(c, "SELECT CASE"); }
void CompileCase(Compilation& c) { NotBuiltYet(c, "CASE"); }
void CompileEndSelect(Compilation& c) { NotBuiltYet(c, "END SELECT"); }

// SELECT CASE is not part of this build yet: a block expands to nothing.
void ExpandSelectCase(Compilation&, int) {}

}  // namespace qf
