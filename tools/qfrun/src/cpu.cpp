#include "cpu.hpp"

#include <cstring>

namespace qfrun {

namespace {

void calibrate_intr(uc_engine* uc, uint32_t, void*) { uc_emu_stop(uc); }

// Where the CPU keeps the exception it is delivering. Unicorn leaves it set
// when an interrupt hook takes over the delivery, so the next independent
// fault of the same class would turn into a double fault. Found once by
// comparing saved contexts around a divide error: the one word that goes
// from -1 to 0. Returns -1 when that word cannot be identified.
long exception_word_offset() {
  static long offset = [] {
    long found = -1;
    uc_engine* uc = nullptr;
    if (uc_open(UC_ARCH_X86, UC_MODE_32, &uc) != UC_ERR_OK) return found;
    uc_context *before = nullptr, *after = nullptr;
    const uint8_t code[] = {0x31, 0xC9, 0xF7, 0xF1};  // xor ecx, ecx; div ecx
    uc_hook h;
    if (uc_mem_map(uc, 0, 0x1000, UC_PROT_ALL) == UC_ERR_OK && uc_mem_write(uc, 0, code, sizeof code) == UC_ERR_OK &&
        uc_hook_add(uc, &h, UC_HOOK_INTR, reinterpret_cast<void*>(calibrate_intr), nullptr, 1, 0) == UC_ERR_OK &&
        uc_context_alloc(uc, &before) == UC_ERR_OK && uc_context_alloc(uc, &after) == UC_ERR_OK &&
        uc_context_save(uc, before) == UC_ERR_OK && uc_emu_start(uc, 0, UINT64_MAX, 0, 0) == UC_ERR_OK &&
        uc_context_save(uc, after) == UC_ERR_OK) {
      size_t size = uc_context_size(uc);
      const auto* a = reinterpret_cast<const uint8_t*>(before);
      const auto* b = reinterpret_cast<const uint8_t*>(after);
      int hits = 0;
      for (size_t i = 0; i + 4 <= size; i += 4) {
        int32_t x, y;
        std::memcpy(&x, a + i, 4);
        std::memcpy(&y, b + i, 4);
        if (x == -1 && y == 0) {
          found = static_cast<long>(i);
          ++hits;
        }
      }
      if (hits != 1) found = -1;
    }
    if (before) uc_context_free(before);
    if (after) uc_context_free(after);
    uc_close(uc);
    return found;
  }();
  return offset;
}

}  // namespace

void forget_pending_exception(uc_engine* uc, uc_context** scratch) {
  long off = exception_word_offset();
  if (off < 0) return;
  if (!*scratch && uc_context_alloc(uc, scratch) != UC_ERR_OK) return;
  if (uc_context_save(uc, *scratch) != UC_ERR_OK) return;
  int32_t none = -1;
  std::memcpy(reinterpret_cast<uint8_t*>(*scratch) + off, &none, 4);
  uc_context_restore(uc, *scratch);
}

// The bytes readable at address, up to 15 (an instruction's most): fewer
// where the mapped memory ends.
size_t CodeGuard::read_code(uc_engine* uc, uint64_t address, uint8_t* out) {
  if (uc_mem_read(uc, address, out, 15) == UC_ERR_OK) return 15;
  size_t n = 0;
  while (n < 15 && uc_mem_read(uc, address + n, out + n, 1) == UC_ERR_OK) ++n;
  return n;
}

}  // namespace qfrun
