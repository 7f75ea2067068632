#include "statements/files.h"

#include "driver/not_built.h"

namespace qf {

void OpenStatement(Compilation& c) { NotBuiltYet(c, "OPEN"); }
void CloseStatement(Compilation& c) { NotBuiltYet(c, "CLOSE"); }
void SeekStatement(Compilation& c) { NotBuiltYet(c, "SEEK"); }
void GetPutStatement(Compilation& c, int direction) { NotBuiltYet(c, direction == 1 ? "GET" : "PUT"); }

}  // namespace qf
