// Statement dispatch of the compile loop: the generator of each statement,
// chosen by its first word.
#pragma once

#include <string>
#include <string_view>

#include "driver/compilation.h"
#include "frontend/token.h"

namespace qf {

// Hands the statement whose first token, read from `cursor`, is `first`
// (`word` = its text in capitals) to its generator.
// Returns false when the rest of the physical line is not to be looked at.
bool DispatchStatement(Compilation& c, TokenCursor& cursor, const Token& first, const std::string& word);

// A source label ("name:"), the token just read from `cursor`: checked and
// written as "qfprog_name:".
void CompileLabel(Compilation& c, const TokenCursor& cursor, const Token& label);

}  // namespace qf
