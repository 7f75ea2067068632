// The floating-point generator: x87 code that leaves a value in ST0.
#pragma once

#include <string>

#include "driver/compilation.h"

namespace qf {

// `continuing` 1: the running value is in EAX and `text` starts with the
// operator that joins it to the floating part. `saved` reports whether a
// float-save region was written.
void FloatExpression(Compilation& c, const std::string& text, int continuing, bool& saved);

}  // namespace qf
