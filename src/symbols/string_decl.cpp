#include "symbols/string_decl.h"

#include "driver/not_built.h"
#include "symbols/variables.h"

namespace qf {

void DeclareStringItem(Compilation& c, const std::string& name, int shared, const std::string& bounds) {
  const int format = c.options.stringformat;
  if (!bounds.empty()) {
    if (format == kRealVarLength) ReportError(c, name, 25);
    if (format == kFakedVarLength)
      AddStringArray(c, name, bounds, 1, shared, " 132");
    else
      AddVlenString(c, name, shared, 1, bounds);
    return;
  }
  if (format == kFakedVarLength)
    AddStringVariable(c, name, shared, 1, "");
  else
    AddVlenString(c, name, shared, 0, "");
}

void AddStringArray(Compilation& c, const std::string&, const std::string&, int, int, const std::string&) {
  NotBuiltYet(c, "String arrays");
}

void AddVlenString(Compilation& c, const std::string&, int, int, const std::string&) {
  NotBuiltYet(c, "Variable-length strings");
}

}  // namespace qf
