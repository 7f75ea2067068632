// The instruction count, the instruction limit and the clock tied to them,
// shared by the DOS and the Win32 machines.
#pragma once
#include <unicorn/unicorn.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>

namespace qfrun {

class InstructionClock {
 public:
  static constexpr uint64_t kTickInstructions = 1000000;  // one 18.2 Hz timer tick
  static constexpr uint32_t kTicksPerDay = 0x1800B0;

  // time_limit: seconds of real time the run may take, 0 for no bound.
  InstructionClock(uint64_t limit, uint32_t start_ticks, uint32_t start_seconds, uint32_t time_limit = 0)
      : limit_(limit), start_ticks_(start_ticks), start_seconds_(start_seconds), time_limit_(time_limit) {
    next_event_ = std::min<uint64_t>(limit_ + 1, kTickInstructions);
    if (time_limit_) deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(time_limit_);
  }

  // Work a service does for the program is counted against the limit as
  // the instructions that take as long here (about 3 ns each), not on the
  // clock: the call itself about 100, and each 32 bytes filled, copied or
  // written one (10 GB/s). False when the limit is passed: the run stops.
  static constexpr uint64_t kServiceCost = 100;
  static constexpr uint64_t cost_of(uint64_t bytes) { return bytes / 32; }
  bool charge(uint64_t instructions) {
    work_ += instructions;
    next_event_ = std::min(next_event_, limit_event());
    check_time();
    return !over_limit();
  }

  // Counts the translated block at address (all of it, as it starts).
  // True when the limit was passed or a tick boundary was crossed.
  bool count_block(uc_engine* uc, uint64_t address) {
    last_block_ = address;
    uc_tb tb;
    if (uc_ctl_request_cache(uc, address, &tb) == UC_ERR_OK) icount_ += tb.icount;
    if (icount_ < next_event_) return false;
    check_time();
    next_event_ = std::min<uint64_t>(limit_event(), (icount_ / kTickInstructions + 1) * kTickInstructions);
    return true;
  }
  bool over_limit() const { return icount_ + work_ > limit_ || timed_out_; }
  // What a run that passed the limit reports.
  std::string limit_report() const {
    if (timed_out_)
      return "time limit of " + std::to_string(time_limit_) + (time_limit_ == 1 ? " second" : " seconds") + " reached";
    std::string s = "instruction limit of " + std::to_string(limit_) + " reached";
    if (work_) s += ", " + std::to_string(work_) + " counted for the work of services,";
    return s;
  }
  uint64_t limit() const { return limit_; }
  uint64_t instructions() const { return icount_; }
  uint64_t work() const { return work_; }
  uint64_t last_block() const { return last_block_; }

  // Time that passes without instructions (a program waiting for input),
  // counted as the instructions it would take.
  void idle(uint64_t instructions) { idle_ += instructions; }
  // The time in instructions: those executed and those waited.
  uint64_t now() const { return icount_ + idle_; }

  // A live run keeps the user's time: the clock follows the host's, and
  // the instructions no longer count for it.
  void use_real_time() {
    real_time_ = true;
    real_start_ = std::chrono::steady_clock::now();
  }
  bool real_time() const { return real_time_; }

  // Ticks since midnight, as the BIOS counts them.
  uint32_t ticks() const {
    return static_cast<uint32_t>((start_ticks_ + clock_instructions() / kTickInstructions) % kTicksPerDay);
  }
  // Milliseconds since the start (18.2065 ticks a second).
  uint64_t elapsed_ms() const {
    if (real_time_)
      return static_cast<uint64_t>(
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - real_start_).count());
    return (icount_ + idle_) * 100 / 1820651;
  }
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
  uint64_t work_ = 0;  // charged for services
  uint32_t time_limit_;
  std::chrono::steady_clock::time_point deadline_{};
  bool timed_out_ = false;

  // Real time is looked at every tick and every service call: the
  // instructions between are a few milliseconds.
  void check_time() {
    if (time_limit_ && std::chrono::steady_clock::now() >= deadline_) timed_out_ = true;
  }
  // The instruction count at which the limit is passed.
  uint64_t limit_event() const { return work_ > limit_ ? 0 : limit_ - work_ + 1; }
  bool real_time_ = false;
  std::chrono::steady_clock::time_point real_start_;

  // The clock's time in instructions: those run and waited, or in a live
  // run the host's time since the start at 18.2065 ticks a second.
  uint64_t clock_instructions() const {
    return real_time_ ? elapsed_ms() * 1820651 / 100 : icount_ + idle_;
  }
};

}  // namespace qfrun
