#include "symbols/variables.h"

#include "driver/not_built.h"

namespace qf {

int TypeSize(int code) {
  static const int kSizes[8] = {0, 1, 2, 4, 4, 8, 10, 0};
  return code >= 0 && code < 8 ? kSizes[code] : 0;
}
int TypeOfName(Compilation&, const std::string&) { return kTypeLong; }
int LookupName(Compilation&, const std::string&, LookupResult& r) { return r.type = -1; }
void AddVariable(Compilation& c, const std::string&, int&, int) { NotBuiltYet(c, "Variables"); }
void AddImplicitVariable(Compilation& c, const std::string&) { NotBuiltYet(c, "Variables"); }
void AddStringVariable(Compilation& c, const std::string&, int, int, const std::string&) { NotBuiltYet(c, "Strings"); }
void DefineLetters(Compilation& c, int) { NotBuiltYet(c, "DEF letters"); }

}  // namespace qf
