#include "control/for_next.h"

#include "driver/not_built.h"

namespace qf {

void CompileFor(Compilation& c) { NotBuiltYet(c, "FOR"); }
void CompileNext(Compilation& c) { NotBuiltYet(c, "NEXT"); }

}  // namespace qf
