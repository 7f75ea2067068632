#include "symbols/addressing.h"

#include "driver/not_built.h"

namespace qf {

void VariableAccess(Compilation& c, const std::string&, int, const std::string&, int, int&) { NotBuiltYet(c, "Variables"); }
void ElementIndex(Compilation& c, const std::string&, int, bool) { NotBuiltYet(c, "Arrays"); }
void StringElementIndex(Compilation& c, const std::string&, int, bool) { NotBuiltYet(c, "String arrays"); }
int VarPtr(Compilation& c, const std::string&) { NotBuiltYet(c, "VARPTR"); }

}  // namespace qf
