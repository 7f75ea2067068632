#include "expressions/strings_storage.h"

namespace qf {

// Variable-length string storage is not part of this build yet: the frame
// gets no routines.
void WriteVlenRoutines(Compilation&) {}

}  // namespace qf
