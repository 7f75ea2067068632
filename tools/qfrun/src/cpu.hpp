// CPU helpers shared by the DOS and the Win32 machines.
#pragma once
#include <unicorn/unicorn.h>

#include <cstdint>

#include "contain.hpp"
#include "cpu_guard.hpp"

namespace qfrun {

// After an interrupt hook has taken over the delivery of a CPU exception,
// clears the exception the emulated CPU still holds as being delivered, so
// that the next independent fault is not taken for a double fault.
// *scratch is a context kept by the caller between calls (allocated here).
void forget_pending_exception(uc_engine* uc, uc_context** scratch);

// Installs the hooks every machine takes, each calling the machine's member
// of that name: interrupts (CPU exceptions included), translated blocks (the
// instruction count), invalid memory and invalid instructions, and the code
// guard. After each interrupt (every service call) the machine publishes
// its screen to the mirror the parent process keeps.
template <class Machine>
void add_machine_hooks(uc_engine* uc, Machine* machine) {
  uc_hook h;
  auto intr = +[](uc_engine*, uint32_t intno, void* p) {
    auto* m = static_cast<Machine*>(p);
    m->on_interrupt(intno);
    m->publish_screen();
  };
  auto block = +[](uc_engine*, uint64_t address, uint32_t, void* p) {
    auto* m = static_cast<Machine*>(p);
    m->code_guard().block_started();
    m->on_block(address);
    if (ScreenMirror* mirror = m->mirror()) mirror->note_block(address, m->instructions());
  };
  auto fetch = +[](uc_engine*, uc_mem_type, uint64_t address, int size, int64_t, void* p) {
    auto* m = static_cast<Machine*>(p);
    return m->code_executable(address) && m->code_guard().on_fetch(m, address, size);
  };
  auto invalid = +[](uc_engine*, uc_mem_type type, uint64_t address, int size, int64_t, void* p) {
    auto* m = static_cast<Machine*>(p);
    // The guard stopped the translation: no fault of the memory.
    if (type == UC_MEM_FETCH_PROT && m->code_guard().pending()) return false;
    return m->on_invalid_memory(type, address, size);
  };
  auto invalid_insn = +[](uc_engine*, void* m) { return static_cast<Machine*>(m)->on_invalid_instruction(); };
  uc_hook_add(uc, &h, UC_HOOK_INTR, reinterpret_cast<void*>(intr), machine, 1, 0);
  uc_hook_add(uc, &h, UC_HOOK_BLOCK, reinterpret_cast<void*>(block), machine, 1, 0);
  // First among the fetch hooks: a fetch it lets through is no fault.
  uc_hook_add(uc, &h, UC_HOOK_MEM_FETCH_PROT, reinterpret_cast<void*>(fetch), machine, 1, 0);
  uc_hook_add(uc, &h, UC_HOOK_MEM_INVALID, reinterpret_cast<void*>(invalid), machine, 1, 0);
  uc_hook_add(uc, &h, UC_HOOK_INSN_INVALID, reinterpret_cast<void*>(invalid_insn), machine, 1, 0);
}

// Runs the CPU until the program ends, a hook stops it for good, or it
// fails. start() gives the EIP to start at (and clears the machine's
// restart flag); restart() tells whether a hook redirected the CPU and wants
// it to go on. An undefined instruction the guard stopped the translation
// at is raised here: the CPU runs up to it (the blocks before it are then
// translated to end there) and the machine's on_invalid_instruction raises
// the fault. Returns the last error of the emulator.
template <class Machine, class Start, class Restart>
uc_err run_cpu(Machine* m, Start start, Restart restart) {
  CodeGuard& guard = m->code_guard();
  bool approach = false;  // running up to the undefined instruction at bad
  uint64_t bad = 0;
  for (;;) {
    guard.clear();
    guard.block_started();
    // The end is a linear address, the start an EIP.
    uc_err err = uc_emu_start(m->engine(), start(), approach ? bad : UINT64_MAX, 0, 0);
    if (m->stopped()) return err;
    if (restart()) {  // a hook moved the CPU elsewhere
      approach = false;
      continue;
    }
    bool stopped_by_guard = guard.pending();  // the translation stopped at an undefined instruction
    if (stopped_by_guard) bad = guard.bad();
    if ((stopped_by_guard || approach) && m->code_base() + m->current_eip() == bad) {
      approach = false;
      if (guard.take(m, bad)) {
        m->on_invalid_instruction();
        if (m->stopped()) return err;
      }
      continue;
    }
    if (!stopped_by_guard) return err;
    approach = true;
  }
}

}  // namespace qfrun
