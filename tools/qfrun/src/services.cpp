// DOS (INT 21h), BIOS (INT 10h, 16h, 1Ah) and INT 2Fh services.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "machine.hpp"
#include "notes.hpp"

namespace qfrun {

// False means that the run has been ended with Outcome::Limit, so the caller must not go on with
// the work it wanted to charge.
bool Machine::charge(uint64_t instructions) {
  if (clock_.charge(instructions)) return true;
  fail(Outcome::Limit, clock_.limit_report(), where_now());
  return false;
}

// ---------------------------------------------------------------- INT 10h

void Machine::int10(Regs& r) {
  switch (r.ah()) {
    case 0x00: {  // set video mode
      // Bit 7 asks to keep the screen contents; it is taken off to compare the mode, then tested
      // on its own below. The cursor goes home either way.
      uint8_t mode = r.al() & 0x7F;
      if (mode != 2 && mode != 3) {
        unsupported(r, 0x10);
        return;
      }
      low_[0x449] = mode;  // 2 is 3 without colour: the same text screen here
      if (!(r.al() & 0x80)) screen_.clear();
      screen_.set_cursor(0, 0);
      return;
    }
    case 0x01:  // cursor shape
      low_[0x460] = r.cl();
      low_[0x461] = r.ch();
      return;
    case 0x02:  // set cursor position
      if (r.bh() == 0) {
        screen_.set_cursor(r.dh(), r.dl());
      } else if (r.bh() < 8) {
        // Each page has two bytes from 450h on, column first: page 3 uses 456h and 457h. Eight
        // pages end at 45Fh, so a higher number would reach the cursor shape at 460h.
        low_[0x450 + r.bh() * 2] = r.dl();
        low_[0x451 + r.bh() * 2] = r.dh();
      }
      return;
    case 0x03:  // get cursor position and shape
      if (r.bh() < 8) {
        r.set_dx(static_cast<uint16_t>(low_[0x450 + r.bh() * 2] | (low_[0x451 + r.bh() * 2] << 8)));
      }
      r.set_cx(static_cast<uint16_t>(low_[0x460] | (low_[0x461] << 8)));
      return;
    case 0x05:  // select display page: only page 0 is shown
      if (r.al() != 0) unsupported(r, 0x10);
      return;
    case 0x06: screen_.scroll_up(r.ch(), r.cl(), r.dh(), r.dl(), r.al(), r.bh()); return;
    case 0x07: screen_.scroll_down(r.ch(), r.cl(), r.dh(), r.dl(), r.al(), r.bh()); return;
    case 0x08:  // read character and attribute at the cursor
      r.set_ax(screen_.read_at_cursor());
      return;
    case 0x09:
      // CX may be as large as 65535, so the cost is charged before the cells are written; over the
      // limit nothing is drawn.
      if (charge(InstructionClock::cost_of(r.cx()))) screen_.write_at_cursor(r.al(), r.bl(), r.cx(), true);
      return;
    case 0x0A:
      if (charge(InstructionClock::cost_of(r.cx()))) screen_.write_at_cursor(r.al(), 0, r.cx(), false);
      return;
    case 0x0E: screen_.teletype(r.al()); return;
    case 0x0F:  // get video mode
      r.set_al(low_[0x449]);
      r.set_ah(80);
      // Clears BH alone, the active page, which is 0 here; BL and the upper half of EBX keep their
      // values.
      r.ebx &= ~0xFF00u;
      return;
    default: unsupported(r, 0x10);
  }
}

// ---------------------------------------------------------------- INT 16h

void Machine::keys_used_up() {
  // INT n is two bytes long, so stepping back 2 from the current position names the INT itself.
  fail(Outcome::KeysUsedUp, "no keys left: the program waits for a key", where_int(current_linear() - 2));
}

void Machine::int16(Regs& r) {
  switch (r.ah()) {
    case 0x00:
    case 0x10: {
      // When the input has run out the keyboard answers Escape once, as a
      // user who gives up; a program that asks again waits for good.
      if (opt_.live && !live_wait()) return;
      auto k = keyboard_.pop();
      if (!k && escape_given_) {
        keys_used_up();
        return;
      }
      // The first empty read sets the flag and returns 011Bh, scan code 01h with character 1Bh;
      // the flag lets the next empty read end the run above.
      if (!k) escape_given_ = true;
      r.set_ax(k ? *k : 0x011B);
      return;
    }
    case 0x01:
    case 0x11: {
      if (opt_.live && !live_pump()) return;
      auto k = keyboard_.peek();
      // ZF set means that no key waits, and AX then keeps its old value. The key stays in the
      // queue, to be taken by AH=00h or 10h.
      r.set_zf(!k);
      if (k) r.set_ax(*k);
      // A program that polls never blocks, so empty_poll is given the time and the screen to
      // decide when the polling counts as waiting for a key. In live mode it is not asked, because
      // a key can still come.
      if (!k && !opt_.live && key_wait_.empty_poll(clock_.now(), screen_.cells())) keys_used_up();
      return;
    }
    case 0x02: r.set_al(low_[0x417]); return;
    default: unsupported(r, 0x16);
  }
}

// ---------------------------------------------------------------- INT 1Ah

void Machine::int1a(Regs& r) {
  if (r.ah() != 0x00) {
    unsupported(r, 0x1A);
    return;
  }
  update_clock();
  uint32_t t = ticks();
  r.set_cx(static_cast<uint16_t>(t >> 16));
  r.set_dx(static_cast<uint16_t>(t));
  r.set_al(low_[0x470]);
  // The midnight flag is handed out once: reading it clears it.
  low_[0x470] = 0;
}

// ---------------------------------------------------------------- INT 2Fh

void Machine::int2f(Regs& r) {
  switch (r.ax()) {
    case 0x1687:  // DPMI host present
      // The answer carries a real-mode entry point in ES:DI, which is of use before the switch to
      // protected mode.
      if (r.pm) break;
      if (opt_.no_dpmi) return;  // AX unchanged: no host
      r.set_ax(0);
      r.set_bx(1);               // 32-bit programs supported
      r.set_cx(3);               // 386
      r.set_dx(0x005A);          // version 0.90
      r.set_si(kHostDataParas);  // paragraphs of host private data
      r.es = kHostSeg;
      r.set_di(kModeSwitch);
      return;
    case 0x1686:  // CPU mode: 0 in protected mode
      r.set_ax(r.pm ? 0 : 1);
      return;
    case 0x1680:  // release time slice
      r.set_al(0);
      return;
    default: break;
  }
  unsupported(r, 0x2F);
}

// ---------------------------------------------------------------- DOS memory

uint16_t Machine::dos_largest() const {
  // Blocks are kept sorted by segment; the gaps are free.
  uint32_t best = 0, at = kArenaStart;
  // Relies on the blocks being sorted and not overlapping, since each gap is an unsigned
  // difference. With an arena from 1000h to 2000h and a block of 200h paragraphs at 1400h, the
  // gaps are 400h and A00h, and A00h is returned.
  for (const auto& b : dos_blocks_) {
    best = std::max(best, uint32_t(b.seg) - at);
    at = b.seg + b.paras;
  }
  best = std::max(best, uint32_t(kArenaEnd) - at);
  return static_cast<uint16_t>(std::min<uint32_t>(best, 0xFFFF));
}

// First fit over the gaps: i also takes the value one past the last block, for the gap up to the
// end of the arena. Inserting at i keeps the list sorted, which dos_largest and dos_resize rely
// on. Zero paragraphs are refused, as they would otherwise fit even an empty gap. On failure
// *largest tells the program what it can ask for instead; *seg is set on success alone.
int Machine::dos_alloc(uint16_t paras, uint16_t* seg, uint16_t* largest) {
  uint32_t at = kArenaStart;
  size_t i = 0;
  for (; i <= dos_blocks_.size(); ++i) {
    uint32_t end = i < dos_blocks_.size() ? dos_blocks_[i].seg : kArenaEnd;
    if (end - at >= paras && paras > 0) {
      *seg = static_cast<uint16_t>(at);
      dos_blocks_.insert(dos_blocks_.begin() + static_cast<long>(i), DosBlock{*seg, paras});
      return 0;
    }
    if (i < dos_blocks_.size()) at = dos_blocks_[i].seg + dos_blocks_[i].paras;
  }
  *largest = dos_largest();
  return 8;  // insufficient memory
}

// Only the exact start of a block matches. No merging is needed, since free space is not stored
// but is whatever lies between the blocks.
int Machine::dos_free(uint16_t seg) {
  for (size_t i = 0; i < dos_blocks_.size(); ++i) {
    if (dos_blocks_[i].seg == seg) {
      dos_blocks_.erase(dos_blocks_.begin() + static_cast<long>(i));
      return 0;
    }
  }
  return 9;  // invalid memory block
}

// Grows or shrinks in place, up to the next block or the end of the arena; the block does not
// move. On error 8 it keeps its old size, and *largest is the size it could have reached.
int Machine::dos_resize(uint16_t seg, uint16_t paras, uint16_t* largest) {
  for (size_t i = 0; i < dos_blocks_.size(); ++i) {
    if (dos_blocks_[i].seg != seg) continue;
    uint32_t end = i + 1 < dos_blocks_.size() ? dos_blocks_[i + 1].seg : kArenaEnd;
    if (uint32_t(seg) + paras > end) {
      *largest = static_cast<uint16_t>(std::min<uint32_t>(end - seg, 0xFFFF));
      return 8;
    }
    dos_blocks_[i].paras = paras;
    return 0;
  }
  return 9;
}

// ---------------------------------------------------------------- INT 21h

void Machine::int21(Regs& r) {
  auto dos_error = [&](int code) {
    r.set_ax(static_cast<uint16_t>(code));
    r.set_cf(true);
  };
  switch (r.ah()) {
    case 0x02:
      screen_.console_out(r.dl());
      r.set_al(r.dl());
      return;
    case 0x09: {
      // A break leads to the refusal after the switch; a case that has done its work returns.
      if (r.pm) break;
      uint32_t lin = r.ds * 16u + r.dx(), i = 0;
      // Stops at a dollar sign, at unreadable memory or after 64 KiB. The length is known only
      // afterwards, so the charge follows the loop.
      for (; i < 0x10000; ++i) {
        uint8_t c;
        if (!read_mem(lin + i, &c, 1) || c == '$') break;
        screen_.console_out(c);
      }
      charge(InstructionClock::cost_of(i));
      r.set_al('$');
      return;
    }
    case 0x19:  // current drive: C:
      r.set_al(2);
      return;
    case 0x25:  // set interrupt vector
      if (r.pm) break;
      {
        uint32_t vec = (uint32_t(r.ds) << 16) | r.dx();
        // Each entry of the table at address 0 has four bytes, offset first and segment second;
        // copying segment << 16 | offset from a little-endian host gives that order. AH=35h takes
        // it apart again.
        std::memcpy(low_ + r.al() * 4, &vec, 4);
      }
      return;
    case 0x2A: {  // date: a fixed day, Saturday 1 January 2000
      r.set_cx(2000);
      r.set_dx(0x0101);
      r.set_al(6);
      return;
    }
    case 0x2C: {  // time
      update_clock();
      // Ticks times 100 / 18.20651, in whole numbers. 65543 ticks give 359997 hundredths, which
      // the lines below split into 0:59:59.97. A 32-bit product would overflow from 430 ticks on,
      // after about 24 seconds.
      uint64_t hundredths = uint64_t(ticks()) * 10000000 / 1820651;  // 18.2065 ticks a second
      uint32_t h = static_cast<uint32_t>(hundredths / 360000 % 24);
      uint32_t m = static_cast<uint32_t>(hundredths / 6000 % 60);
      uint32_t s = static_cast<uint32_t>(hundredths / 100 % 60);
      uint32_t c = static_cast<uint32_t>(hundredths % 100);
      r.set_cx(static_cast<uint16_t>((h << 8) | m));
      r.set_dx(static_cast<uint16_t>((s << 8) | c));
      return;
    }
    case 0x30:  // DOS version 5.0
      r.set_ax(0x0005);
      r.set_bx(0);
      r.set_cx(0);
      return;
    case 0x35:  // get interrupt vector
      if (r.pm) break;
      {
        uint32_t vec;
        std::memcpy(&vec, low_ + r.al() * 4, 4);
        r.set_bx(static_cast<uint16_t>(vec));
        r.es = static_cast<uint16_t>(vec >> 16);
      }
      return;
    case 0x3C:
    case 0x3D:
    case 0x3E:
    case 0x3F:
    case 0x40:
    case 0x41:
    case 0x42: file_service(r); return;
    case 0x48: {
      uint16_t seg = 0, largest = 0;
      int e = dos_alloc(r.bx(), &seg, &largest);
      if (e) {
        dos_error(e);
        r.set_bx(largest);
      } else {
        r.set_ax(seg);
        r.set_cf(false);
      }
      return;
    }
    case 0x49: {
      if (r.pm) break;
      int e = dos_free(r.es);
      if (e)
        dos_error(e);
      else
        r.set_cf(false);
      return;
    }
    case 0x4A: {
      if (r.pm) break;
      uint16_t largest = 0;
      int e = dos_resize(r.es, r.bx(), &largest);
      if (e) {
        dos_error(e);
        r.set_bx(largest);
      } else {
        r.set_cf(false);
      }
      return;
    }
    case 0x4C: exit_program(r.al()); return;
    default: unsupported(r, 0x21); return;
  }
  // Only the functions that pass pointers or real-mode segments get here.
  unsupported(r, 0x21, "a pointer or segment from protected mode (use INT 31h AX=0300h)");
}

// line_ holds what is left over from the last typed line, and the keyboard is read only when it is
// empty. If the keys run out, the unfinished line is returned without CR LF; with nothing typed at
// all AX becomes 0, which a program takes as the end of input.
void Machine::console_read(Regs& r, uint8_t* buf, uint32_t count) {
  // The console reads a whole line, echoed, and hands it out in pieces.
  if (line_.empty()) {
    std::string line;
    while (true) {
      if (opt_.live && !live_wait()) return;
      auto k = keyboard_.pop();
      if (!k) break;
      uint8_t ch = *k & 0xFF;
      if (ch == 13) {
        screen_.console_out(13);
        screen_.console_out(10);
        line += "\r\n";
        break;
      }
      if (ch == 8) {
        if (!line.empty()) {
          line.pop_back();
          screen_.teletype(8);
          screen_.teletype(' ');
          screen_.teletype(8);
        }
        continue;
      }
      if (ch == 0) continue;  // extended keys have no character
      line += static_cast<char>(ch);
      screen_.console_out(ch);
    }
    line_ = line;
  }
  // Typing AB and Enter gives four bytes: a read of 3 gets A, B and CR, and the next read gets LF
  // at once, without waiting for a key.
  uint32_t n = std::min<uint32_t>(count, static_cast<uint32_t>(line_.size()));
  std::memcpy(buf, line_.data(), n);
  line_.erase(0, n);
  r.set_ax(static_cast<uint16_t>(n));
  r.set_cf(false);
}

void Machine::file_service(Regs& r) {
  auto dos_error = [&](int code) {
    r.set_ax(static_cast<uint16_t>(code));
    r.set_cf(true);
  };
  auto ok = [&](uint16_t ax) {
    r.set_ax(ax);
    r.set_cf(false);
  };
  // Pointer arguments are real-mode addresses: a DPMI 0.9 host passes
  // INT 21h from protected mode on without translating them.
  bool pointer_call = r.ah() == 0x3C || r.ah() == 0x3D || r.ah() == 0x3F || r.ah() == 0x40 || r.ah() == 0x41;
  if (pointer_call && r.pm) {
    unsupported(r, 0x21, "a pointer from protected mode (use INT 31h AX=0300h)");
    return;
  }
  // Handles 0-4 are the devices DOS opens for a program until it closes
  // them (or a file opened later takes the number).
  auto std_device = [&](int h) { return h >= 0 && h <= 4 && !(std_closed_ & (1 << h)) && !files_.count(h); };
  auto refused = [&]() {
    if (!sandbox_->last_refusal().empty()) note(sandbox_->last_refusal());
  };
  switch (r.ah()) {
    case 0x3C:
    case 0x3D: {
      std::string path;
      if (!read_asciiz(r, r.ds, r.dx(), &path)) {
        dos_error(kPathNotFound);
        return;
      }
      // DOS gives the lowest free handle: a device handle the program
      // closed is free again.
      int handle = 0;
      while (handle < 20 && (files_.count(handle) || (handle <= 4 && !(std_closed_ & (1 << handle))))) ++handle;
      // Checked before the sandbox is called, so that a full handle table leaves the disk
      // untouched. A program that has closed nothing gets 5 as its first handle.
      if (handle >= 20) {
        dos_error(kTooManyOpenFiles);
        return;
      }
      // The sandbox returns a host descriptor or a negated DOS error code, hence -fd below. AL & 7
      // keeps the access mode: 0 read, 1 write, 2 both.
      int fd = r.ah() == 0x3C ? sandbox_->create(path) : sandbox_->open(path, r.al() & 7);
      if (fd < 0) {
        refused();
        dos_error(-fd);
        return;
      }
      files_[handle] = fd;
      ok(static_cast<uint16_t>(handle));
      return;
    }
    case 0x3E: {
      int h = r.bx();
      auto it = files_.find(h);
      // Files come before devices, because a file may have been given a device's number. Closing
      // it leaves the bit in std_closed_ set, so the number becomes free and does not turn back
      // into the device.
      if (it != files_.end()) {
        close(it->second);
        files_.erase(it);
        ok(0);
      } else if (std_device(h)) {
        std_closed_ |= static_cast<uint8_t>(1 << h);
        ok(0);
      } else {
        dos_error(kInvalidHandle);
      }
      return;
    }
    case 0x3F:
    case 0x40: {
      uint32_t lin = r.ds * 16u + r.dx();
      uint32_t count = r.cx();
      uint8_t* buf = host(lin, count);
      if (!buf && count) {
        dos_error(kAccessDenied);
        return;
      }
      int h = r.bx();
      bool write = r.ah() == 0x40;
      if (!charge(InstructionClock::cost_of(count))) return;
      if (std_device(h)) {
        // Handle 0 reads the typed line; the other devices answer 0 bytes, the end of the file.
        // The data is stored through a host pointer and not by an emulated instruction, so
        // code_changed is told the range in case it holds code.
        if (!write) {
          if (h == 0)
            console_read(r, buf, count);
          else
            ok(0);
          if (count) code_changed(lin, count);
          return;
        }
        // Handles 0 to 2 show on the screen. What goes to 3 and 4 is dropped but reported as
        // written.
        if (h <= 2) {
          for (uint32_t i = 0; i < count; ++i) screen_.console_out(buf[i]);
        }
        ok(static_cast<uint16_t>(count));
        return;
      }
      auto it = files_.find(h);
      if (it == files_.end()) {
        dos_error(kInvalidHandle);
        return;
      }
      ssize_t n;
      if (write && count == 0) {
        // Writing nothing cuts (or extends) the file at the current position.
        off_t pos = lseek(it->second, 0, SEEK_CUR);
        n = (pos >= 0 && sandbox_->resize(it->second, static_cast<uint64_t>(pos))) ? 0 : -1;
      } else if (write) {
        // A full disk takes what fits: fewer bytes written, no error.
        n = sandbox_->write(it->second, buf, count);
      } else {
        n = ::read(it->second, buf, count);
        if (n > 0) code_changed(lin, static_cast<uint32_t>(n));
      }
      if (n < 0)
        dos_error(kAccessDenied);
      else
        ok(static_cast<uint16_t>(n));
      return;
    }
    case 0x41: {
      std::string path;
      if (!read_asciiz(r, r.ds, r.dx(), &path)) {
        dos_error(kPathNotFound);
        return;
      }
      int e = sandbox_->remove(path);
      if (e < 0) {
        refused();
        dos_error(-e);
      } else {
        ok(0);
      }
      return;
    }
    case 0x42: {
      int h = r.bx();
      auto it = files_.find(h);
      if (it == files_.end()) {
        if (std_device(h)) {
          r.set_dx(0);
          ok(0);
        } else {
          dos_error(kInvalidHandle);
        }
        return;
      }
      if (r.al() > 2) {
        dos_error(1);  // invalid function
        return;
      }
      // DOS keeps positions in 32 bits: none past FFFFFFFFh.
      int32_t offset = static_cast<int32_t>((uint32_t(r.cx()) << 16) | r.dx());
      static const int kWhence[3] = {SEEK_SET, SEEK_CUR, SEEK_END};
      // CX:DX is signed, so FFFFh:FFFEh moves back 2 bytes. AL was limited above because it
      // indexes kWhence.
      int64_t pos = sandbox_->seek(it->second, offset, kWhence[r.al()], kDosMaxFileSize);
      if (pos < 0) {
        dos_error(0x19);  // seek error
        return;
      }
      r.set_dx(static_cast<uint16_t>(pos >> 16));
      ok(static_cast<uint16_t>(pos));
      return;
    }
    default: unsupported(r, 0x21);
  }
}

}  // namespace qfrun
