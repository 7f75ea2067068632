#include "expressions/float_expr.h"

#include "driver/not_built.h"

namespace qf {

void FloatExpression(Compilation& c, const std::string&, int, bool&) {
  NotBuiltYet(c, "Floating-point expressions");
}

}  // namespace qf
