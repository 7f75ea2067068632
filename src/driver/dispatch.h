// Statement dispatch of the compile loop: the generator of each statement,
// chosen by its first word.
#pragma once

#include <string>
#include <string_view>

#include "driver/compilation.h"

namespace qf {

// Hands the statement whose first token is `token` (`word` = the token in
// capitals, `kind` its token kind) to its generator.
// Returns false when the rest of the physical line is not to be looked at.
bool DispatchStatement(Compilation& c, std::string& token, const std::string& word, int kind);

// A source label ("name:"): checked and written as "qfprog_name:".
void CompileLabel(Compilation& c, const std::string& token, int kind);

}  // namespace qf
