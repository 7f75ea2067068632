#include "expressions/expression.h"

#include "driver/not_built.h"

namespace qf {

void EvaluateExpression(Compilation& c, std::string&, int, int) { NotBuiltYet(c, "Expressions"); }
int ClassifyExpression(Compilation&, const std::string&, int&) { return 2; }
void IntegerExpression(Compilation& c, const std::string&) { NotBuiltYet(c, "Expressions"); }

}  // namespace qf
