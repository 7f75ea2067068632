#include "expressions/string_storage.h"

#include "driver/not_built.h"

namespace qf {

int LoadStringVariable(Compilation& c, const std::string&, int, const std::string&) { NotBuiltYet(c, "Strings"); }
void StoreString(Compilation& c, const std::string&, const std::string&) { NotBuiltYet(c, "Strings"); }

}  // namespace qf
