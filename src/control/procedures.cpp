#include "control/procedures.h"

#include "driver/not_built.h"

namespace qf {

void ProcedureHeader(Compilation& c, int kind, int) { NotBuiltYet(c, kind == 1 ? "SUB" : "FUNCTION"); }
void EndProcedure(Compilation& c) { NotBuiltYet(c, "END SUB"); }
void CompileDeclare(Compilation& c) { NotBuiltYet(c, "DECLARE"); }

// Nothing is declared until DECLARE is built.
int FindSub(Compilation&, const std::string&, int& index) {
  index = 0;
  return 0;
}
int FindFunction(Compilation&, const std::string&, int& index) {
  index = 0;
  return 0;
}
void CompileProcedureCall(Compilation& c, const std::string& name, int) { NotBuiltYet(c, "Calling " + name); }

}  // namespace qf
