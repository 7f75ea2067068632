// Runs the emulator in a child process. Some code makes the CPU emulator
// library abort or crash inside its translator; in a child that is only the
// child's death, and qfrun still ends with a fault report and the screen as
// the program left it.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "machine.hpp"
#include "screen.hpp"

namespace qfrun {

// What the parent needs to show the screen after the child died: the low
// memory (the text screen at B8000h lives there; a DOS machine runs on this
// memory itself), the rows that scrolled off the top, and where the CPU was.
// All of it lies in memory shared with the parent.
class ScreenMirror {
 public:
  static constexpr uint32_t kLowSize = 0x120000;  // the DOS machine's 1 MiB + HMA + descriptor table
  static constexpr uint64_t kRowCapacity = 1u << 18;  // scrolled rows kept (the last ones)

  ScreenMirror();
  ~ScreenMirror();
  ScreenMirror(const ScreenMirror&) = delete;
  ScreenMirror& operator=(const ScreenMirror&) = delete;
  bool ok() const { return shared_ != nullptr; }

  // The shared low memory, zeroed at the start.
  uint8_t* low() const;
  // Brings the parent's copy up to date after a service changed the screen:
  // the rows scrolled off since the last call and, when the screen lives
  // elsewhere (low is not this mirror's memory), its cells.
  void publish(const TextScreen& screen, const uint8_t* low);
  // The start of each translated block and the instructions counted so far.
  void note_block(uint64_t linear, uint64_t instructions);

  // In the parent, after the child's death: the screen, rendered.
  std::string render(bool raw) const;
  uint64_t last_block() const;
  uint64_t instructions() const;

 private:
  struct Shared;
  Shared* shared_ = nullptr;
};

// Calls body in a child process with a mirror and returns its result. When
// the child dies by a signal, the result is a fault (status 126) with the
// screen the mirror kept. Where no child can be made, body runs here.
RunResult run_isolated(bool raw, const std::function<RunResult(ScreenMirror*)>& body);

}  // namespace qfrun
