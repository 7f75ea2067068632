#include "frontend/source_prep.h"

namespace qf {

void PrepareSource(Compilation& c) { ReportError(c, "Source preparation is not built yet", 0); }
void ExpandInclude(Compilation&, const std::string&) {}

}  // namespace qf
