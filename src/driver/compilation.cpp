/*
 * Keeps the host reference and, once the members are built, connects the expression services.
 */
#include "driver/compilation.h"

#include "expressions/expression.h"

namespace qf {

Compilation::Compilation(host::Host& h) : host(h) { ConnectExpressionServices(*this); }

}  // namespace qf
