// The instruction count, the instruction limit and the clock tied to them,
// shared by the DOS and the Win32 machines.
#pragma once
#include <unicorn/unicorn.h>

#include <algorithm>
#include <cstdint>

namespace qfrun {

class InstructionClock {
 public:
  static constexpr uint64_t kTickInstructions = 1000000;  // one 18.2 Hz timer tick
  static constexpr uint32_t kTicksPerDay = 0x1800B0;

  InstructionClock(uint64_t limit, uint32_t start_ticks, uint32_t start_seconds)
      : limit_(limit), start_ticks_(start_ticks), start_seconds_(start_seconds) {
    next_event_ = std::min<uint64_t>(limit_ + 1, kTickInstructions);
  }

  // Counts the translated block at address (all of it, as it starts).
  // True when the limit was passed or a tick boundary was crossed.
  bool count_block(uc_engine* uc, uint64_t address) {
    last_block_ = address;
    uc_tb tb;
    if (uc_ctl_request_cache(uc, address, &tb) == UC_ERR_OK) icount_ += tb.icount;
    if (icount_ < next_event_) return false;
    next_event_ = std::min<uint64_t>(limit_ + 1, (icount_ / kTickInstructions + 1) * kTickInstructions);
    return true;
  }
  bool over_limit() const { return icount_ > limit_; }
  uint64_t limit() const { return limit_; }
  uint64_t instructions() const { return icount_; }
  uint64_t last_block() const { return last_block_; }

  // Time that passes without instructions (a program waiting for input),
  // counted as the instructions it would take.
  void idle(uint64_t instructions) { idle_ += instructions; }
  // The time in instructions: those executed and those waited.
  uint64_t now() const { return icount_ + idle_; }

  // Ticks since midnight, as the BIOS counts them.
  uint32_t ticks() const {
    return static_cast<uint32_t>((start_ticks_ + (icount_ + idle_) / kTickInstructions) % kTicksPerDay);
  }
  // Milliseconds since the start (18.2065 ticks a second).
  uint64_t elapsed_ms() const { return (icount_ + idle_) * 100 / 1820651; }
  // Milliseconds since midnight of the start day (may pass a day).
  uint64_t time_of_day_ms() const { return uint64_t(start_seconds_) * 1000 + elapsed_ms(); }

 private:
  uint64_t limit_;
  uint32_t start_ticks_;
  uint32_t start_seconds_;
  uint64_t icount_ = 0;
  uint64_t idle_ = 0;
  uint64_t next_event_ = 0;
  uint64_t last_block_ = 0;
};

}  // namespace qfrun
