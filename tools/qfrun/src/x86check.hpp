// A length decoder for the instructions of a 32-bit x86 CPU, used to find
// the instructions the CPU emulator library cannot translate (it aborts the
// process on them) before it sees them.
#pragma once
#include <cstddef>
#include <cstdint>

namespace qfrun {

enum class InsnClass {
  Valid,      // decoded; length is exact
  Undefined,  // an invalid opcode on the CPU (#UD) that the emulator library cannot translate
  Unknown,    // not decoded here (an opcode this decoder does not know, too few bytes, over 15 bytes)
};

struct InsnInfo {
  InsnClass cls;
  int length;  // Valid and Undefined: the instruction's bytes
};

// Decodes the instruction at code (avail bytes readable there) in a code
// segment of 32-bit (code32) or 16-bit default size.
InsnInfo classify_instruction(const uint8_t* code, size_t avail, bool code32);

}  // namespace qfrun
