#include "output/fixup.h"

namespace qf {

void FixupPass(Compilation& c) { ReportError(c, "The fix-up pass is not built yet", 0); }
int LookupProcedureNumber(Compilation&, const std::string&) { return 0; }

}  // namespace qf
