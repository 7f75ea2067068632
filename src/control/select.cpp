#include "control/select.h"

namespace qf {

// SELECT CASE is not part of this build yet: a block expands to nothing.
void ExpandSelectCase(Compilation&, int) {}

}  // namespace qf
