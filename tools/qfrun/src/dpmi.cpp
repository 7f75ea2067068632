// DPMI 0.9 services (INT 31h) and the memory blocks they hand out.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "machine.hpp"

namespace qfrun {

namespace {

enum : uint16_t {
  kErrDescUnavailable = 0x8011,
  kErrLinearUnavailable = 0x8012,
  kErrPhysUnavailable = 0x8013,
  kErrInvalidValue = 0x8021,
  kErrInvalidSelector = 0x8022,
  kErrInvalidHandle = 0x8023,
};

// Code or data, privilege level 3, present, the reserved bit of the
// extended byte clear: what a client may put in a descriptor.
bool client_access(uint8_t access, uint8_t ext) { return (access & 0x70) == 0x70 && (access & 0x80) && !(ext & 0x20); }

// Fresh DPMI memory holds whatever was there before on a real host: a
// pattern instead of zeros, so a program that reads memory it never wrote
// shows it here instead of working by luck.
constexpr uint8_t kFreshFill = 0xCC;

uint64_t page_round(uint64_t bytes) { return (bytes + 0xFFF) & ~0xFFFull; }

}  // namespace

// The first 64 KiB-aligned address at or above `from` where `bytes` and the
// guard gap after them fit between the blocks in use (each block keeps its
// own guard gap too).
bool Machine::ext_space(uint64_t from, uint64_t bytes, uint64_t* at) const {
  auto align = [](uint64_t a) { return (a + kExtAlign - 1) & ~uint64_t(kExtAlign - 1); };
  uint64_t cand = align(std::max<uint64_t>(from, kExtStart));
  auto it = ext_by_base_.upper_bound(static_cast<uint32_t>(std::min<uint64_t>(cand, UINT32_MAX)));
  if (it != ext_by_base_.begin()) {
    const ExtBlock& prev = ext_blocks_.at(std::prev(it)->second);
    uint64_t prev_end = uint64_t(prev.base) + prev.mapped + kExtGuard;
    if (prev_end > cand) cand = align(prev_end);
  }
  for (;; ++it) {
    if (cand + bytes > kPoolBase) return false;
    if (it == ext_by_base_.end() || cand + bytes + kExtGuard <= it->first) {
      *at = cand;
      return true;
    }
    const ExtBlock& b = ext_blocks_.at(it->second);
    cand = std::max(cand, align(uint64_t(b.base) + b.mapped + kExtGuard));
  }
}

// Next fit: addresses move on through the linear space, so a stale pointer
// to a freed block faults for as long as possible; freed ranges are taken
// again once the search wraps around.
bool Machine::ext_place(uint64_t bytes, uint64_t* at) const {
  return ext_space(next_ext_, bytes, at) || ext_space(kExtStart, bytes, at);
}

int Machine::ext_map(uint64_t at, uint32_t mapped, uint8_t* mem) {
  if (uc_mem_map_ptr(uc_, at, mapped, kCodeGuardedMemory, mem) != UC_ERR_OK) return kErrLinearUnavailable;
  return 0;
}

// A place in the pool for a small block; the pool's mapping grows in steps
// (each a region of its own, so nothing translated in it is dropped) to
// cover it.
bool Machine::ext_pool_take(uint32_t mapped, uint64_t* at, uint8_t** mem) {
  uint32_t off = 0;
  if (!pool_.memory() || !pool_.allocate(mapped, &off)) return false;
  uint64_t end = uint64_t(off) + mapped;
  while (pool_mapped_ < end) {
    uint32_t step = std::min<uint32_t>(kPoolStep, kPoolSize - pool_mapped_);
    if (ext_map(kPoolBase + pool_mapped_, step, pool_.memory() + pool_mapped_) != 0) {
      pool_.release(off, mapped);
      return false;
    }
    pool_mapped_ += step;
  }
  *at = kPoolBase + off;
  *mem = pool_.memory() + off;
  return true;
}

// New memory of a block: filled, and whatever was translated there before
// dropped. That costs time: only where code ever ran (a translated block
// may reach a page past the last block start seen).
void Machine::ext_fresh(uint64_t at, uint32_t mapped, uint8_t* mem) {
  std::memset(mem, kFreshFill, mapped);
  if (at < code_hi_ + 0x1000 && at + mapped > code_lo_) code_changed(static_cast<uint32_t>(at), mapped);
}

void Machine::ext_unmap(const ExtBlock& b) { uc_mem_unmap(uc_, b.base, b.mapped); }

int Machine::ext_alloc(uint32_t size, uint32_t* base, uint32_t* handle, bool host_owned) {
  if (size == 0) return kErrInvalidValue;
  uint64_t mapped = page_round(size);
  if (mapped + ext_used_ > kExtLimit) return kErrPhysUnavailable;
  uint64_t at = 0;
  uint8_t* mem = nullptr;
  bool pooled = mapped < kOwnRegion && own_regions_ >= kOwnRegions;
  if (pooled) {
    if (!ext_pool_take(static_cast<uint32_t>(mapped), &at, &mem)) return kErrLinearUnavailable;
  } else {
    if (!ext_place(mapped, &at)) return kErrLinearUnavailable;
    mem = static_cast<uint8_t*>(std::aligned_alloc(4096, mapped));
    if (!mem) return kErrPhysUnavailable;
    if (int e = ext_map(at, static_cast<uint32_t>(mapped), mem)) {
      std::free(mem);
      return e;
    }
    next_ext_ = at + mapped + kExtGuard;
    if (mapped < kOwnRegion) ++own_regions_;
  }
  ext_fresh(at, static_cast<uint32_t>(mapped), mem);
  *base = static_cast<uint32_t>(at);
  *handle = next_handle_++;
  ext_blocks_[*handle] = ExtBlock{*base, size, static_cast<uint32_t>(mapped), mem, host_owned, pooled};
  ext_by_base_[*base] = *handle;
  ext_used_ += mapped;
  if (!host_owned) {
    ext_client_ += mapped;
    ext_peak_ = std::max(ext_peak_, ext_client_);
  }
  return 0;
}

int Machine::ext_free(uint32_t handle) {
  auto it = ext_blocks_.find(handle);
  if (it == ext_blocks_.end() || it->second.host_owned) return kErrInvalidHandle;
  const ExtBlock& b = it->second;
  if (b.pooled) {
    pool_.release(b.base - kPoolBase, b.mapped);
  } else {
    ext_unmap(b);
    std::free(b.mem);
  }
  ext_used_ -= b.mapped;
  ext_client_ -= b.mapped;
  ext_by_base_.erase(b.base);
  ext_blocks_.erase(it);
  return 0;
}

// DPMI 0.9: a resized block may move and then has a new handle; the old
// handle is no longer valid. Here a block that grows always moves (a
// program must take the new address and handle), and one that shrinks
// stays, its pages past the new size unmapped.
int Machine::ext_resize(uint32_t* handle, uint32_t size, uint32_t* base) {
  auto it = ext_blocks_.find(*handle);
  if (it == ext_blocks_.end() || it->second.host_owned) return kErrInvalidHandle;
  if (size == 0) return kErrInvalidValue;
  ExtBlock& old = it->second;
  uint64_t mapped = page_round(size);
  if (mapped <= old.mapped) {
    if (mapped < old.mapped && old.pooled) {
      pool_.release(static_cast<uint32_t>(old.base - kPoolBase + mapped), static_cast<uint32_t>(old.mapped - mapped));
    } else if (mapped < old.mapped) {
      ext_unmap(old);
      if (int e = ext_map(old.base, static_cast<uint32_t>(mapped), old.mem)) return e;
    }
    if (mapped < old.mapped) {
      ext_used_ -= old.mapped - mapped;
      ext_client_ -= old.mapped - mapped;
      old.mapped = static_cast<uint32_t>(mapped);
    }
    old.size = size;
    *base = old.base;
    return 0;
  }
  uint32_t new_base = 0, new_handle = 0;
  if (int e = ext_alloc(size, &new_base, &new_handle)) return e;
  ExtBlock& moved = ext_blocks_.at(new_handle);
  std::memcpy(moved.mem, old.mem, old.mapped);
  ext_free(*handle);
  *handle = new_handle;
  *base = new_base;
  return 0;
}

void Machine::int31(Regs& r) {
  auto error = [&](uint16_t code) {
    r.set_ax(code);
    r.set_cf(true);
  };
  r.set_cf(false);
  auto check_sel = [&](uint16_t sel) {
    if (!client_selector(sel)) {
      error(kErrInvalidSelector);
      return false;
    }
    return true;
  };
  // ES:EDI addresses a buffer of `size` bytes that must lie inside the
  // segment (a host reading past the limit would fault).
  auto buffer = [&](uint32_t size, uint32_t* lin) {
    bool ok;
    *lin = pointer(r, r.es, r.edi, &ok);
    return ok && uint64_t(r.edi) + size - 1 <= desc_limit(r.es);
  };
  switch (r.ax()) {
    case 0x0000: {  // allocate descriptors
      if (r.cx() == 0) return error(kErrInvalidValue);
      int first = alloc_desc(r.cx());
      if (first < 0) return error(kErrDescUnavailable);
      r.set_ax(static_cast<uint16_t>(first * 8 + 3));
      return;
    }
    case 0x0001:  // free descriptor
      if (!check_sel(r.bx())) return;
      // A selector of 0002h is not to be freed; should a program do it,
      // a later 0002h call for that segment gets a fresh one.
      std::erase_if(seg_selectors_, [&](const auto& e) { return e.second == r.bx(); });
      dos_selectors_.erase(r.bx());
      desc_used_[r.bx() >> 3] = false;
      std::memset(low_ + kGdt + (r.bx() >> 3) * 8, 0, 8);
      return;
    case 0x0002: {  // segment to descriptor
      auto it = seg_selectors_.find(r.bx());
      if (it == seg_selectors_.end()) {
        int d = alloc_desc(1);
        if (d < 0) return error(kErrDescUnavailable);
        set_desc(d, r.bx() * 16u, 0xFFFF, 0xF2, 0x0);
        it = seg_selectors_.emplace(r.bx(), static_cast<uint16_t>(d * 8 + 3)).first;
      }
      r.set_ax(it->second);
      return;
    }
    case 0x0003:  // selector increment
      r.set_ax(8);
      return;
    case 0x0006: {  // get segment base
      if (!check_sel(r.bx())) return;
      uint32_t base = desc_base(r.bx());
      r.set_cx(static_cast<uint16_t>(base >> 16));
      r.set_dx(static_cast<uint16_t>(base));
      return;
    }
    case 0x0007: {  // set segment base
      if (!check_sel(r.bx())) return;
      uint8_t* d = low_ + kGdt + (r.bx() >> 3) * 8;
      uint32_t base = (uint32_t(r.cx()) << 16) | r.dx();
      d[2] = base & 0xFF;
      d[3] = (base >> 8) & 0xFF;
      d[4] = (base >> 16) & 0xFF;
      d[7] = (base >> 24) & 0xFF;
      reload_segments(r.bx());
      return;
    }
    case 0x0008: {  // set segment limit
      if (!check_sel(r.bx())) return;
      uint32_t limit = (uint32_t(r.cx()) << 16) | r.dx();
      if (limit > 0xFFFFF && (limit & 0xFFF) != 0xFFF) return error(kErrInvalidValue);
      uint8_t* d = low_ + kGdt + (r.bx() >> 3) * 8;
      bool big = limit > 0xFFFFF;
      uint32_t stored = big ? limit >> 12 : limit;
      d[0] = stored & 0xFF;
      d[1] = (stored >> 8) & 0xFF;
      d[6] = static_cast<uint8_t>((d[6] & 0x70) | (big ? 0x80 : 0) | ((stored >> 16) & 0x0F));
      reload_segments(r.bx());
      return;
    }
    case 0x0009: {  // set access rights
      if (!check_sel(r.bx())) return;
      uint8_t access = r.cl(), ext = r.ch();
      if (!client_access(access, ext)) return error(kErrInvalidValue);
      uint8_t* d = low_ + kGdt + (r.bx() >> 3) * 8;
      d[5] = access;
      d[6] = static_cast<uint8_t>((d[6] & 0x0F) | (ext & 0xD0));
      reload_segments(r.bx());
      return;
    }
    case 0x000A: {  // create alias descriptor
      if (!check_sel(r.bx())) return;
      int d = alloc_desc(1);
      if (d < 0) return error(kErrDescUnavailable);
      std::memcpy(low_ + kGdt + d * 8, low_ + kGdt + (r.bx() >> 3) * 8, 8);
      low_[kGdt + d * 8 + 5] = 0xF2;  // data, read/write
      r.set_ax(static_cast<uint16_t>(d * 8 + 3));
      return;
    }
    case 0x000B:
    case 0x000C: {  // get / set descriptor
      if (!check_sel(r.bx())) return;
      uint32_t lin;
      bool ok = buffer(8, &lin);
      uint8_t* desc = low_ + kGdt + (r.bx() >> 3) * 8;
      if (r.ax() == 0x000B) {
        if (!ok || !write_mem(lin, desc, 8)) return error(kErrInvalidValue);
        return;
      }
      uint8_t in[8];
      if (!ok || !read_mem(lin, in, 8)) return error(kErrInvalidValue);
      if (!client_access(in[5], in[6])) return error(kErrInvalidValue);
      std::memcpy(desc, in, 8);
      reload_segments(r.bx());
      return;
    }
    case 0x0100: {  // allocate DOS memory
      uint16_t seg = 0, largest = 0;
      if (dos_alloc(r.bx(), &seg, &largest) != 0) {
        r.set_bx(largest);
        return error(8);
      }
      // One descriptor per 64 KiB: the first spans the whole block, the
      // others 64 KiB each, the last what is left.
      int count = std::max(1, (r.bx() + 0xFFF) / 0x1000);
      int d = alloc_desc(count);
      if (d < 0) {
        dos_free(seg);
        r.set_bx(dos_largest());
        return error(kErrDescUnavailable);
      }
      uint32_t bytes = uint32_t(r.bx()) * 16;
      for (int k = 0; k < count; ++k) {
        uint32_t left = bytes - k * 0x10000u;
        uint32_t span = k == 0 ? bytes : std::min<uint32_t>(left, 0x10000);
        set_desc(d + k, seg * 16u + k * 0x10000u, span - 1, 0xF2, 0x0);
      }
      uint16_t sel = static_cast<uint16_t>(d * 8 + 3);
      dos_selectors_[sel] = DosSelectors{seg, count};
      r.set_ax(seg);
      r.set_dx(sel);
      return;
    }
    case 0x0101: {  // free DOS memory: only a selector that 0100h returned
      auto it = dos_selectors_.find(r.dx());
      if (it == dos_selectors_.end() || !client_selector(r.dx())) return error(kErrInvalidSelector);
      if (dos_free(it->second.seg) != 0) return error(9);
      for (int k = 0; k < it->second.count; ++k) {
        uint32_t index = (r.dx() >> 3) + k;
        desc_used_[index] = false;
        std::memset(low_ + kGdt + index * 8, 0, 8);
      }
      dos_selectors_.erase(it);
      return;
    }
    case 0x0200: {  // get real-mode interrupt vector
      uint32_t vec;
      std::memcpy(&vec, low_ + r.bl() * 4, 4);
      r.set_cx(static_cast<uint16_t>(vec >> 16));
      r.set_dx(static_cast<uint16_t>(vec));
      return;
    }
    case 0x0201: {  // set real-mode interrupt vector
      uint32_t vec = (uint32_t(r.cx()) << 16) | r.dx();
      std::memcpy(low_ + r.bl() * 4, &vec, 4);
      return;
    }
    case 0x0204:  // get protected-mode interrupt vector
      r.set_cx(static_cast<uint16_t>(pm_vectors_[r.bl()][1]));
      r.edx = pm_vectors_[r.bl()][0];
      return;
    case 0x0205: {  // set protected-mode interrupt vector
      uint16_t sel = r.cx();
      if (sel != kHostCodeSel) {
        if (!check_sel(sel)) return;
        // The handler's selector must be one for code: loading CS with a
        // data selector when the interrupt comes would fault.
        if ((low_[kGdt + (sel >> 3) * 8 + 5] & 0x18) != 0x18) return error(kErrInvalidSelector);
      }
      pm_vectors_[r.bl()][0] = r.edx;
      pm_vectors_[r.bl()][1] = sel;
      return;
    }
    case 0x0202:  // get processor exception handler
      if (r.bl() >= 32) return error(kErrInvalidValue);
      r.set_cx(static_cast<uint16_t>(exc_vectors_[r.bl()][1]));
      r.edx = exc_vectors_[r.bl()][0];
      return;
    case 0x0203: {  // set processor exception handler
      if (r.bl() >= 32) return error(kErrInvalidValue);
      uint16_t sel = r.cx();
      if (sel != kHostCodeSel) {
        if (!check_sel(sel)) return;
        if ((low_[kGdt + (sel >> 3) * 8 + 5] & 0x18) != 0x18) return error(kErrInvalidSelector);
      }
      if (exc_stack_base_ == 0) {
        uint32_t base = 0, handle = 0;
        if (ext_alloc(kExcStackSize, &base, &handle, true) != 0) return error(kErrPhysUnavailable);
        exc_stack_base_ = base;
        set_desc(kExcStackSel >> 3, base, kExcStackSize - 1, 0xF2, 0x4);
      }
      exc_vectors_[r.bl()][0] = r.edx;
      exc_vectors_[r.bl()][1] = sel;
      return;
    }
    case 0x0300: {  // simulate real-mode interrupt
      uint32_t lin;
      bool ok = buffer(0x32, &lin);
      uint8_t s[0x32];
      if (!ok || !read_mem(lin, s, sizeof s)) return error(kErrInvalidValue);
      Regs rm;
      auto d32 = [&](int off) {
        uint32_t v;
        std::memcpy(&v, s + off, 4);
        return v;
      };
      auto w16 = [&](int off) {
        uint16_t v;
        std::memcpy(&v, s + off, 2);
        return v;
      };
      rm.edi = d32(0x00);
      rm.esi = d32(0x04);
      rm.ebp = d32(0x08);
      rm.ebx = d32(0x10);
      rm.edx = d32(0x14);
      rm.ecx = d32(0x18);
      rm.eax = d32(0x1C);
      rm.eflags = w16(0x20);
      rm.es = w16(0x22);
      rm.ds = w16(0x24);
      rm.fs = w16(0x26);
      rm.gs = w16(0x28);
      rm.eip = w16(0x2A);
      rm.cs = w16(0x2C);
      rm.esp = w16(0x2E);
      rm.ss = w16(0x30);
      rm.pm = false;
      if (real_vector_changed(r.bl())) {
        // The program's own real-mode handler runs; the structure gets its
        // registers when it returns.
        uint32_t vector;
        std::memcpy(&vector, low_ + r.bl() * 4, 4);
        call_real_mode(vector, rm, rm.ss == 0 && rm.esp == 0, false, lin);
        return;
      }
      service(r.bl(), rm);
      if (stopped_) return;
      auto put32 = [&](int off, uint32_t v) { std::memcpy(s + off, &v, 4); };
      auto put16 = [&](int off, uint16_t v) { std::memcpy(s + off, &v, 2); };
      put32(0x00, rm.edi);
      put32(0x04, rm.esi);
      put32(0x08, rm.ebp);
      put32(0x10, rm.ebx);
      put32(0x14, rm.edx);
      put32(0x18, rm.ecx);
      put32(0x1C, rm.eax);
      put16(0x20, static_cast<uint16_t>(rm.eflags));
      put16(0x22, rm.es);
      put16(0x24, rm.ds);
      put16(0x26, rm.fs);
      put16(0x28, rm.gs);
      write_mem(lin, s, sizeof s);
      return;
    }
    case 0x0400:  // version
      r.set_ax(0x005A);
      r.set_bx(0x0001);  // 32-bit host, interrupts reflected in virtual-8086 mode, no paging
      r.set_cx(3);
      r.set_dx(0x0870);
      return;
    case 0x0500: {  // free memory information
      uint32_t lin;
      bool ok = buffer(0x30, &lin);
      uint32_t info[12];
      std::memset(info, 0xFF, sizeof info);
      uint32_t free_bytes = static_cast<uint32_t>(kExtLimit - ext_used_);
      info[0] = free_bytes;
      info[1] = free_bytes / 4096;
      info[2] = free_bytes / 4096;
      info[3] = kExtLimit / 4096;
      info[5] = free_bytes / 4096;
      info[6] = kExtLimit / 4096;
      if (!ok || !write_mem(lin, info, sizeof info)) return error(kErrInvalidValue);
      return;
    }
    case 0x0501: {  // allocate memory block
      uint32_t size = (uint32_t(r.bx()) << 16) | r.cx();
      uint32_t base = 0, handle = 0;
      int e = ext_alloc(size, &base, &handle);
      if (e) return error(static_cast<uint16_t>(e));
      if (!charge(InstructionClock::cost_of(size))) return;  // the host filled the block
      r.set_bx(static_cast<uint16_t>(base >> 16));
      r.set_cx(static_cast<uint16_t>(base));
      r.set_si(static_cast<uint16_t>(handle >> 16));
      r.set_di(static_cast<uint16_t>(handle));
      return;
    }
    case 0x0502: {  // free memory block
      int e = ext_free((uint32_t(r.si()) << 16) | r.di());
      if (e) return error(static_cast<uint16_t>(e));
      return;
    }
    case 0x0503: {  // resize memory block
      uint32_t handle = (uint32_t(r.si()) << 16) | r.di(), old_handle = handle;
      uint32_t size = (uint32_t(r.bx()) << 16) | r.cx();
      uint32_t base = 0;
      int e = ext_resize(&handle, size, &base);
      if (e) return error(static_cast<uint16_t>(e));
      // A block that grew moved: copied and filled.
      if (handle != old_handle && !charge(InstructionClock::cost_of(size))) return;
      r.set_bx(static_cast<uint16_t>(base >> 16));
      r.set_cx(static_cast<uint16_t>(base));
      r.set_si(static_cast<uint16_t>(handle >> 16));
      r.set_di(static_cast<uint16_t>(handle));
      return;
    }
    case 0x0600:
    case 0x0601:  // lock / unlock: all memory stays present
      return;
    case 0x0800: {  // physical address mapping: the first megabyte maps to itself
      uint32_t phys = (uint32_t(r.bx()) << 16) | r.cx();
      uint32_t size = (uint32_t(r.si()) << 16) | r.di();
      if (uint64_t(phys) + size > 0x110000) return error(kErrInvalidValue);
      return;
    }
    default: break;
  }
  unsupported(r, 0x31);
}

}  // namespace qfrun
