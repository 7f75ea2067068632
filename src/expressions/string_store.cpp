#include "expressions/string_store.h"

#include "driver/not_built.h"

namespace qf {

// No string variables exist until string storage is built.
int LoadStringVariable(Compilation&, const std::string&, int, const std::string&) { return -1; }
void StoreString(Compilation& c, const std::string&, const std::string&) { NotBuiltYet(c, "String assignment"); }

}  // namespace qf
