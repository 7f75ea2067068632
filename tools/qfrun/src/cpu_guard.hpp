// The code guard: what the emulator is about to translate, checked first.
#pragma once
#include <unicorn/unicorn.h>

#include <cstddef>
#include <cstdint>

#include "x86check.hpp"

namespace qfrun {

// Sees every instruction before the emulator translates it. The machines
// map their memory without execute permission, so each code fetch of the
// translator comes here first (as a fetch from protected memory). An
// instruction the emulator library cannot translate (it would abort the
// process) stops the translation; the run loop then runs up to it and
// raises the invalid-opcode fault the CPU raises there.
// The permissions memory the program may run code in is mapped with.
constexpr uint32_t kCodeGuardedMemory = UC_PROT_READ | UC_PROT_WRITE;

class CodeGuard {
 public:
  // A fetch of the translator of size bytes at linear address; false
  // stops it. The machine gives its engine() and code32(), the code
  // segment's default size.
  template <class Machine>
  bool on_fetch(Machine* m, uint64_t address, int size) {
    // The rest of the instruction. A read that crosses a page comes as two
    // aligned reads, the first of them from before the instruction.
    if (address < insn_end_ && address + size > insn_start_) return true;
    if (opaque_) return true;
    uint8_t code[15];
    size_t n = read_code(m->engine(), address, code);
    InsnInfo info = classify_instruction(code, n, m->code32());
    switch (info.cls) {
      case InsnClass::Valid:
        insn_start_ = address;
        insn_end_ = address + info.length;
        return true;
      case InsnClass::Unknown:
        // Not decoded here: the emulator decides, and the rest of the block
        // is not followed.
        opaque_ = true;
        return true;
      case InsnClass::Undefined: break;
    }
    pending_ = true;
    bad_ = address;
    return false;
  }
  // A translated block starts: the next fetch is the start of an instruction.
  void block_started() {
    insn_start_ = insn_end_ = 0;
    opaque_ = false;
  }
  // An undefined instruction at linear bad() waits to be raised.
  bool pending() const { return pending_; }
  uint64_t bad() const { return bad_; }
  // The instruction at linear is still the undefined one the guard found
  // (the program may have rewritten it meanwhile). Clears the wait.
  template <class Machine>
  bool take(Machine* m, uint64_t linear) {
    pending_ = false;
    uint8_t code[15];
    size_t n = read_code(m->engine(), linear, code);
    return linear == bad_ && classify_instruction(code, n, m->code32()).cls == InsnClass::Undefined;
  }
  void clear() { pending_ = false; }

 private:
  static size_t read_code(uc_engine* uc, uint64_t address, uint8_t* out);

  uint64_t insn_start_ = 0, insn_end_ = 0;
  bool opaque_ = false;
  bool pending_ = false;
  uint64_t bad_ = 0;
};

}  // namespace qfrun
