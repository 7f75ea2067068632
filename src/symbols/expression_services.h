// What the symbol generators ask of the expression generators above them,
// through the services the expression layer connects to the compilation.
#pragma once

#include <string>

#include "driver/compilation.h"

namespace qf {

// Writes the code that leaves the integer value of `text` in EAX; `text`
// receives the expression with its precedence made explicit.
inline void EvaluateIntoEax(Compilation& c, std::string& text) { c.sym.Expressions.integerIntoEax(c, text); }

// Reads string variable `name` (LoadStringVariable of the string expressions).
inline int ReadStringVariable(Compilation& c, const std::string& name, int mode, const std::string& indexText) {
  return c.sym.Expressions.loadStringVariable(c, name, mode, indexText);
}

}  // namespace qf
