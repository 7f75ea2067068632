// Page ranges handed out inside one large span of memory: best fit (the
// smallest free range that holds the request, the lowest of those), freed
// ranges joined with their neighbours. Every operation is logarithmic in
// the number of free ranges.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <utility>

namespace qfrun {

class PagePool {
 public:
  // Offsets and sizes in bytes, multiples of the page size.
  static constexpr uint32_t kPage = 0x1000;

  explicit PagePool(uint32_t size);
  ~PagePool();
  PagePool(const PagePool&) = delete;
  PagePool& operator=(const PagePool&) = delete;

  // Host memory of the span (reserved, touched only where used); null when
  // the system had none.
  uint8_t* memory() const { return memory_; }
  uint32_t size() const { return size_; }

  // The offset of a free range of bytes, now in use; false when no free
  // range is that large.
  bool allocate(uint32_t bytes, uint32_t* offset);
  // Gives bytes at offset back (a whole range allocate returned, or its
  // tail). The host pages stay as they are (taking them back from the
  // system costs a page fault each when they are used again), so the span
  // holds at most as much host memory as was ever in use at once.
  void release(uint32_t offset, uint32_t bytes);

 private:
  void add_free(uint32_t offset, uint32_t bytes);
  void remove_free(std::map<uint32_t, uint32_t>::iterator it);

  uint8_t* memory_ = nullptr;
  uint32_t size_ = 0;
  std::map<uint32_t, uint32_t> free_;             // offset -> bytes
  std::set<std::pair<uint32_t, uint32_t>> fits_;  // (bytes, offset) of the same ranges
};

}  // namespace qfrun
