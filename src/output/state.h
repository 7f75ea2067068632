// State of the program frame and the fix-up pass.
#pragma once

#include <cstdint>
#include <vector>

namespace qf {

struct OutputState {
  static constexpr int kPendingCalls = 31;
  int FloatSaveCounter = 0;
  std::vector<std::int16_t> PendingCallStack;
  std::vector<std::int16_t> OpenRegionStack;
  std::int32_t ProcedureFrameSize = 0;
  std::int32_t ProcedureStringBlockSize = 0;
  int ProcedureStringBlockSlot = 0;
  int SelectCounter = 0;
};

}  // namespace qf
