// A batch run whose scripted keys are used up: a program that goes on asking
// for a key, with its screen unchanged, waits for a key that cannot come.
#pragma once
#include <cstdint>
#include <cstring>

#include "clock.hpp"
#include "screen.hpp"

namespace qfrun {

class KeyWaitWatch {
 public:
  // How long the program may wait (clock time, in instructions): five ticks,
  // about a quarter second of the program's time and less of the host's.
  static constexpr uint64_t kWaitInstructions = 5 * InstructionClock::kTickInstructions;
  // A program that waits for a key asks again and again; polls further
  // apart than a tick belong to work between them (a Win32 program's message
  // pump while it computes), not to a wait.
  static constexpr uint64_t kPollGap = InstructionClock::kTickInstructions;

  // A poll that found no key, none being left, at clock time now, with the
  // screen's cells: true once the program has polled for kWaitInstructions,
  // each poll within kPollGap of the last, without changing its screen.
  bool empty_poll(uint64_t now, const uint8_t* cells) {
    bool goes_on = watching_ && now - last_ <= kPollGap && std::memcmp(cells, cells_, sizeof cells_) == 0;
    last_ = now;
    if (!goes_on) {
      std::memcpy(cells_, cells, sizeof cells_);
      since_ = now;
      watching_ = true;
      return false;
    }
    return now - since_ >= kWaitInstructions;
  }

 private:
  static constexpr uint32_t kCells = TextScreen::kRows * TextScreen::kCols * 2;
  bool watching_ = false;
  uint64_t since_ = 0;
  uint64_t last_ = 0;
  uint8_t cells_[kCells] = {};
};

}  // namespace qfrun
