#include "symbols/dim.h"

#include "driver/not_built.h"

namespace qf {

void DimStatement(Compilation& c) { NotBuiltYet(c, "DIM"); }
void RedimStatement(Compilation& c) { NotBuiltYet(c, "REDIM"); }
void SetNewOffsetStatement(Compilation& c) { NotBuiltYet(c, "SETNEWOFFSET"); }

}  // namespace qf
