// State of the console, file and memory statements for one compilation.
#pragma once

namespace qf {

struct StatementState {};

}  // namespace qf
