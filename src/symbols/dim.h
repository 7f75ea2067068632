// DIM, REDIM and SETNEWOFFSET.
#pragma once

#include "driver/compilation.h"

namespace qf {

void DimStatement(Compilation& c);
void RedimStatement(Compilation& c);
void SetNewOffsetStatement(Compilation& c);

}  // namespace qf
