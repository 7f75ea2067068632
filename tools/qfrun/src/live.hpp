// qfrun --live: the program's 80x25 screen shown in the terminal while it
// runs, and the keys typed there as its keyboard.
#pragma once
#include <cstdint>
#include <string>

#include "keyboard.hpp"

namespace qfrun {

class LiveTerminal {
 public:
  // Whether standard input and standard output are both a terminal.
  static bool available();

  // Takes the terminal over: raw keys, the alternate screen, the cursor
  // hidden. It is given back as it was by the destructor, at exit and on a
  // fatal signal.
  LiveTerminal();
  ~LiveTerminal();
  LiveTerminal(const LiveTerminal&) = delete;
  LiveTerminal& operator=(const LiveTerminal&) = delete;

  // Adds the keys typed so far to keyboard; waits up to wait_ms for one
  // when none has come.
  void poll(Keyboard& keyboard, int wait_ms);
  // Ctrl+C was typed: the run ends (status 130).
  bool interrupted() const { return interrupted_; }
  // Shows the screen (character and attribute bytes of 80x25 cells) and the
  // cursor (row and column from 0; col < 0 hides it) when they changed and
  // a frame's time (kFrameMs) has passed since the last drawing, or now
  // when force is set.
  void draw(const uint8_t* cells, int cursor_row, int cursor_col, bool force);

  static constexpr int kFrameMs = 33;

 private:
  void decode(Keyboard& keyboard);
  uint64_t now_ms() const;

  std::string input_;  // bytes read, not yet keys
  bool interrupted_ = false;
  bool drawn_ = false;
  uint8_t shown_[80 * 25 * 2] = {};
  int shown_row_ = -1, shown_col_ = -1;
  uint64_t last_draw_ms_ = 0;
};

}  // namespace qfrun
