#include "expressions/string_expr.h"

#include "driver/not_built.h"

namespace qf {

void StringExpression(Compilation& c, const std::string&) { NotBuiltYet(c, "String expressions"); }

}  // namespace qf
