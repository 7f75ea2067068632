/*
 * Hands out ranges of one anonymous mapping, tracking the free ones in two indexes: by offset for
 * joining neighbours, by size for finding a fit. Both must change together, so allocate and
 * release go through add_free and remove_free. A failed mapping leaves no free range, and allocate
 * then fails.
 */
#include "page_pool.hpp"

#include <sys/mman.h>

#include <iterator>

namespace qfrun {

PagePool::PagePool(uint32_t size) {
  void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (p == MAP_FAILED) return;
  memory_ = static_cast<uint8_t*>(p);
  size_ = size;
  add_free(0, size);
}

PagePool::~PagePool() {
  if (memory_) munmap(memory_, size_);
}

void PagePool::add_free(uint32_t offset, uint32_t bytes) {
  free_.emplace(offset, bytes);
  fits_.emplace(bytes, offset);
}

void PagePool::remove_free(std::map<uint32_t, uint32_t>::iterator it) {
  fits_.erase({it->second, it->first});
  free_.erase(it);
}

bool PagePool::allocate(uint32_t bytes, uint32_t* offset) {
  auto fit = fits_.lower_bound({bytes, 0});
  if (bytes == 0 || fit == fits_.end()) return false;
  // A copy, since remove_free erases the node fit points to.
  auto [have, at] = *fit;
  remove_free(free_.find(at));
  if (have > bytes) add_free(at + bytes, have - bytes);
  *offset = at;
  return true;
}

void PagePool::release(uint32_t offset, uint32_t bytes) {
  if (bytes == 0) return;
  uint32_t start = offset, end = offset + bytes;
  auto next = free_.lower_bound(offset);
  if (next != free_.begin()) {
    auto prev = std::prev(next);
    // Releasing 2000h-2FFFh beside a free 1000h-1FFFh gives one range of 2000h bytes at 1000h.
    if (prev->first + prev->second == start) {
      start = prev->first;
      remove_free(prev);
    }
  }
  if (next != free_.end() && next->first == end) {
    end += next->second;
    remove_free(next);
  }
  add_free(start, end - start);
}

}  // namespace qfrun
