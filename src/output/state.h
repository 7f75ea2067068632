// State of the program frame and the fix-up pass.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qf {

// One SELECT CASE block whose start marker the fix-up pass has met and whose
// end comment it has not met yet.
struct OpenSelectBlock {
  int number = 0;
};

struct OutputState {
  static constexpr int kPendingCalls = 31;
  static constexpr int kSelectNesting = 101;  // as deep as the block stack lets blocks nest

  // The work files the frame consists of, in order (none: the frame file alone).
  std::vector<std::string> FrameParts;

  int FloatSaveCounter = 0;
  std::vector<std::int16_t> PendingCallStack;
  std::vector<std::int16_t> OpenRegionStack;
  std::int32_t ProcedureFrameSize = 0;
  std::int32_t ProcedureStringBlockSize = 0;
  int ProcedureStringBlockSlot = 0;
  // The routine the procedure's end calls to give the caller its string
  // temporaries back (empty: the procedure keeps none).
  std::string ProcedureTemporariesEnd;
  // The frame offset of the first node of its variable-length strings (-1:
  // none), which its end unlinks with every node linked after it.
  std::int32_t ProcedureFirstVlenNode = -1;
  // Its variable-length string arrays (ProcedureFrame::vlenArrays).
  std::vector<std::pair<std::int32_t, std::string>> ProcedureVlenArrays;
  int SelectCounter = 0;
  std::vector<OpenSelectBlock> OpenSelectBlocks;

  // The procedure frame the next prologue takes (a position in
  // ControlState::ProcedureFrames).
  std::size_t NextProcedureFrame = 0;

  // The float-save regions, read once per pass: for each region number (as an
  // unsigned 16-bit index) 1 when the region holds another region, 0 when not.
  std::vector<std::uint8_t> RegionHoldsInner;
};

}  // namespace qf
