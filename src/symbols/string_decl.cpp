#include "symbols/string_decl.h"

#include "driver/not_built.h"

namespace qf {

void AddVlenString(Compilation& c, const std::string&, int, int, const std::string&) {
  NotBuiltYet(c, "Variable-length strings");
}

}  // namespace qf
