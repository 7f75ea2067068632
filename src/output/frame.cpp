#include "output/frame.h"

namespace qf {

void WriteProgramFrame(Compilation& c) { ReportError(c, "The program frame is not built yet", 0); }
void IncludeLibraryFile(Compilation& c, const std::string&) { ReportError(c, "Library files are not built yet", 0); }

}  // namespace qf
