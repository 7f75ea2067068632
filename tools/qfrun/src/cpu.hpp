// CPU helpers shared by the DOS and the Win32 machines.
#pragma once
#include <unicorn/unicorn.h>

namespace qfrun {

// After an interrupt hook has taken over the delivery of a CPU exception,
// clears the exception the emulated CPU still holds as being delivered, so
// that the next independent fault is not taken for a double fault.
// *scratch is a context kept by the caller between calls (allocated here).
void forget_pending_exception(uc_engine* uc, uc_context** scratch);

}  // namespace qfrun
