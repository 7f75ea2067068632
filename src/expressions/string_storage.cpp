#include "expressions/string_storage.h"

#include "driver/not_built.h"

namespace qf {

// Until string storage is built no name is a string variable; a lookup
// (any mode but 2) just says so, so that numeric targets are still created.
int LoadStringVariable(Compilation& c, const std::string&, int mode, const std::string&) {
  if (mode == 2) NotBuiltYet(c, "Strings");
  return -1;
}
void StoreString(Compilation& c, const std::string&, const std::string&) { NotBuiltYet(c, "Strings"); }

}  // namespace qf
