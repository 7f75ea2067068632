// The string generator: builds a string value in a temporary.
#pragma once

#include <string>

#include "driver/compilation.h"

namespace qf {

// Leaves the address of a new temporary string in EAX and its length in EBX;
// the consumer releases it with ReleaseTempString.
void StringExpression(Compilation& c, const std::string& text);

}  // namespace qf
