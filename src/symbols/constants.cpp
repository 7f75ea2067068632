#include "symbols/constants.h"

#include "driver/not_built.h"
#include "frontend/tokenizer.h"

namespace qf {

void ConstStatement(Compilation& c) { NotBuiltYet(c, "CONST"); }
int MetaCondition(Compilation& c) { NotBuiltYet(c, "%%IF"); }

// Until CONST is built only the platform constants exist.
int LookupConstant(Compilation& c, const std::string& name, std::int32_t& intOut, std::string&, double&) {
  std::string n = Upper(name);
  if (n == "DESTOS" || n == "PLATFORM") {
    intOut = c.options.platform;
    return kConstInteger;
  }
  if (n == "DOS32" || n == "DOS") {
    intOut = 2;
    return kConstInteger;
  }
  if (n == "WIN32" || n == "WIN") {
    intOut = 1;
    return kConstInteger;
  }
  return -1;
}

}  // namespace qf
