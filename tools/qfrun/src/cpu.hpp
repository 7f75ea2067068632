// CPU helpers shared by the DOS and the Win32 machines.
#pragma once
#include <unicorn/unicorn.h>

#include <cstdint>

namespace qfrun {

// After an interrupt hook has taken over the delivery of a CPU exception,
// clears the exception the emulated CPU still holds as being delivered, so
// that the next independent fault is not taken for a double fault.
// *scratch is a context kept by the caller between calls (allocated here).
void forget_pending_exception(uc_engine* uc, uc_context** scratch);

// Installs the hooks every machine takes, each calling the machine's member
// of that name: interrupts (CPU exceptions included), translated blocks (the
// instruction count), invalid memory and invalid instructions.
template <class Machine>
void add_machine_hooks(uc_engine* uc, Machine* machine) {
  uc_hook h;
  auto intr = +[](uc_engine*, uint32_t intno, void* m) { static_cast<Machine*>(m)->on_interrupt(intno); };
  auto block = +[](uc_engine*, uint64_t address, uint32_t, void* m) { static_cast<Machine*>(m)->on_block(address); };
  auto invalid = +[](uc_engine*, uc_mem_type type, uint64_t address, int size, int64_t, void* m) {
    return static_cast<Machine*>(m)->on_invalid_memory(type, address, size);
  };
  auto invalid_insn = +[](uc_engine*, void* m) { return static_cast<Machine*>(m)->on_invalid_instruction(); };
  uc_hook_add(uc, &h, UC_HOOK_INTR, reinterpret_cast<void*>(intr), machine, 1, 0);
  uc_hook_add(uc, &h, UC_HOOK_BLOCK, reinterpret_cast<void*>(block), machine, 1, 0);
  uc_hook_add(uc, &h, UC_HOOK_MEM_INVALID, reinterpret_cast<void*>(invalid), machine, 1, 0);
  uc_hook_add(uc, &h, UC_HOOK_INSN_INVALID, reinterpret_cast<void*>(invalid_insn), machine, 1, 0);
}

}  // namespace qfrun
