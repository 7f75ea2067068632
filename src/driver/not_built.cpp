/*
 * Turns the caller's wording into an error through ReportError, which must not return.
 */
#include "driver/not_built.h"

namespace qf {

void NotBuiltYet(Compilation& c, const std::string& what) {
  ReportError(c, what + " is not supported by this version of the compiler", 0);
}

}  // namespace qf
