/*
 * Runs a DOS program on the Unicorn CPU emulator and plays the parts of BIOS, DOS and DPMI host
 * around it. run() opens the emulator, load() builds low memory, environment, PSP and image, and
 * run_cpu then executes until something sets stopped_. Interrupts arrive in on_interrupt, which
 * tells CPU exceptions, host traps, the program's own handlers and built-in services apart. The
 * flag pm_ records the current mode and decides how segment values and stack frames are read. Low
 * memory is shared between the host code and the program, so descriptors, vectors and BIOS data
 * are changed in place.
 */
#include "machine.hpp"

#include "cpu.hpp"
#include "pe.hpp"
#include "win32.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace qfrun {

namespace {

const char* exception_name(uint32_t n) {
  switch (n) {
    case 0x00: return "divide error";
    case 0x01: return "debug exception";
    case 0x03: return "breakpoint (INT 3)";
    case 0x04: return "overflow (INTO)";
    case 0x05: return "BOUND range exceeded";
    case 0x06: return "invalid opcode";
    case 0x07: return "coprocessor not available";
    case 0x08: return "double fault";
    case 0x0A: return "invalid TSS";
    case 0x0B: return "segment not present";
    case 0x0C: return "stack fault";
    case 0x0D: return "general protection fault";
    case 0x0E: return "page fault";
    case 0x10: return "floating-point error";
    case 0x11: return "alignment check";
    default: return "CPU exception";
  }
}

// digits is a minimum width, filled with zeros: hex(0x2F, 4) gives "002F", while a longer value
// keeps all its digits.
std::string hex(uint32_t v, int digits) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*X", digits, v);
  return buf;
}

// Unicorn calls plain functions, so the Machine travels as the user pointer that run() passes when
// it adds the hook.
uint32_t hook_in(uc_engine*, uint32_t port, int size, void* m) {
  return static_cast<Machine*>(m)->on_port_in(port, size);
}

void hook_out(uc_engine*, uint32_t port, int size, uint32_t value, void* m) {
  static_cast<Machine*>(m)->on_port_out(port, size, value);
}

std::string dos_file_name(const std::string& host_path) {
  // Without a slash find_last_of returns npos, and npos + 1 wraps to 0, so the whole path is taken
  // as the name.
  std::string base = host_path.substr(host_path.find_last_of('/') + 1);
  for (auto& c : base) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return base;
}

}  // namespace

Machine::Machine(Options options, ScreenMirror* mirror)
    : opt_(std::move(options)),
      mirror_(mirror),
      screen_(nullptr),
      clock_(opt_.limit, opt_.start_ticks, opt_.start_seconds, opt_.time_limit) {
  static_assert(kLowSize <= ScreenMirror::kLowSize);
  // With a mirror the low memory belongs to the mirror; otherwise this object allocates it, and
  // the destructor frees it in just that case. screen_ can be bound to it only afterwards, which
  // is why it starts out null.
  low_ = mirror_ ? mirror_->low() : static_cast<uint8_t*>(std::aligned_alloc(4096, kLowSize));
  std::memset(low_, 0, kLowSize);
  screen_ = TextScreen(low_);
  keyboard_.add(opt_.keys);
  if (opt_.live) clock_.use_real_time();
  program_name_ = dos_file_name(opt_.program);
  sandbox_ = std::make_unique<Sandbox>(opt_.dir, opt_.program, program_name_, opt_.disk_quota);
  desc_used_.assign(kGdtEntries, false);
  // The entries below kFirstClientDesc are the host's own. Marking them used keeps alloc_desc and
  // client_selector from handing them to the program.
  for (uint32_t i = 0; i < kFirstClientDesc; ++i) desc_used_[i] = true;
}

// The emulator is closed before the memory mapped into it is freed. Pooled blocks and a mirror's
// low memory are not owned here, so they are left alone.
Machine::~Machine() {
  for (auto& [fd_handle, fd] : files_) close(fd);
  if (context_) uc_context_free(context_);
  if (uc_) uc_close(uc_);
  for (auto& [h, b] : ext_blocks_)
    if (!b.pooled) std::free(b.mem);
  if (!mirror_) std::free(low_);
}

// ---------------------------------------------------------------- reporting

void Machine::fail(Outcome kind, const std::string& what, const std::string& where) {
  // The first outcome stands. Code that runs on after a stop may fail again, and that later
  // message must not replace the real cause.
  if (stopped_) return;
  stopped_ = true;
  result_.outcome = kind;
  result_.exit_code = failure_status(kind, result_.exit_code);
  result_.message = "qfrun: " + what + (where.empty() ? "" : " at " + where);
  if (uc_) uc_emu_stop(uc_);
}

void Machine::exit_program(int code) {
  if (stopped_) return;
  stopped_ = true;
  result_.outcome = Outcome::Exited;
  result_.exit_code = code;
  uc_emu_stop(uc_);
}

std::string Machine::where_now() {
  uint16_t cs = read_seg(UC_X86_REG_CS);
  uint32_t eip = 0;
  uc_reg_read(uc_, UC_X86_REG_EIP, &eip);
  return pm_ ? hex(cs, 4) + ":" + hex(eip, 8) : hex(cs, 4) + ":" + hex(eip & 0xFFFF, 4);
}

// The place of an INT instruction; for the host's own handlers, the place
// the program called them from.
std::string Machine::where_int(uint32_t int_linear) {
  // int_linear is the address of the INT itself. If it lies in the host's stubs, CS:EIP would name
  // the stub, so the caller's address is read from the stack instead: IP and CS as words in real
  // mode, EIP and CS as double words in protected mode.
  uint16_t cs = read_seg(UC_X86_REG_CS);
  uint32_t eip = 0;
  uc_reg_read(uc_, UC_X86_REG_EIP, &eip);
  if (int_linear >= kHostCode && int_linear < kHostCode + kHostEnd) {
    uint16_t ss = read_seg(UC_X86_REG_SS);
    uint32_t esp = 0;
    uc_reg_read(uc_, UC_X86_REG_ESP, &esp);
    if (!pm_) {
      uint16_t ret[2] = {0, 0};
      read_mem(ss * 16u + (esp & 0xFFFF), ret, 4);
      return hex(ret[1], 4) + ":" + hex(ret[0], 4) + " (return address)";
    }
    uint32_t ret[2] = {0, 0};
    read_mem(desc_base(ss) + esp, ret, 8);
    return hex(ret[1] & 0xFFFF, 4) + ":" + hex(ret[0], 8) + " (return address)";
  }
  // EIP is already past the INT, whose encoding CD nn takes two bytes.
  eip -= 2;
  return pm_ ? hex(cs, 4) + ":" + hex(eip, 8) : hex(cs, 4) + ":" + hex(eip & 0xFFFF, 4);
}

// ---------------------------------------------------------------- registers

uint16_t Machine::read_seg(int reg) {
  uint16_t v = 0;
  uc_reg_read(uc_, reg, &v);
  return v;
}

// In protected mode the write makes the emulator load the descriptor, which can be refused. That
// ends the run through fail(), so a caller that goes on after loading segments may find stopped_
// set.
void Machine::write_seg(int reg, uint16_t value) {
  uc_err e = uc_reg_write(uc_, reg, &value);
  if (e != UC_ERR_OK) {
    fail(Outcome::Fault, "general protection fault (invalid selector " + hex(value, 4) + ")", where_now());
  }
}

Regs Machine::read_regs() {
  Regs r;
  uc_reg_read(uc_, UC_X86_REG_EAX, &r.eax);
  uc_reg_read(uc_, UC_X86_REG_EBX, &r.ebx);
  uc_reg_read(uc_, UC_X86_REG_ECX, &r.ecx);
  uc_reg_read(uc_, UC_X86_REG_EDX, &r.edx);
  uc_reg_read(uc_, UC_X86_REG_ESI, &r.esi);
  uc_reg_read(uc_, UC_X86_REG_EDI, &r.edi);
  uc_reg_read(uc_, UC_X86_REG_EBP, &r.ebp);
  uc_reg_read(uc_, UC_X86_REG_ESP, &r.esp);
  uc_reg_read(uc_, UC_X86_REG_EIP, &r.eip);
  uc_reg_read(uc_, UC_X86_REG_EFLAGS, &r.eflags);
  r.cs = read_seg(UC_X86_REG_CS);
  r.ds = read_seg(UC_X86_REG_DS);
  r.es = read_seg(UC_X86_REG_ES);
  r.fs = read_seg(UC_X86_REG_FS);
  r.gs = read_seg(UC_X86_REG_GS);
  r.ss = read_seg(UC_X86_REG_SS);
  // Handlers test r.pm and not pm_: for a simulated real-mode interrupt the registers are
  // real-mode ones (pm false) although the CPU is in protected mode.
  r.pm = pm_;
  return r;
}

// Writes back just what a service changed, b being the state before and a the state after. CS, SS
// and EIP are not among them: code that moves control writes those itself.
void Machine::write_regs(const Regs& b, const Regs& a) {
  auto w32 = [&](int reg, uint32_t before, uint32_t after) {
    if (before != after) uc_reg_write(uc_, reg, &after);
  };
  w32(UC_X86_REG_EAX, b.eax, a.eax);
  w32(UC_X86_REG_EBX, b.ebx, a.ebx);
  w32(UC_X86_REG_ECX, b.ecx, a.ecx);
  w32(UC_X86_REG_EDX, b.edx, a.edx);
  w32(UC_X86_REG_ESI, b.esi, a.esi);
  w32(UC_X86_REG_EDI, b.edi, a.edi);
  w32(UC_X86_REG_EBP, b.ebp, a.ebp);
  w32(UC_X86_REG_ESP, b.esp, a.esp);
  w32(UC_X86_REG_EFLAGS, b.eflags, a.eflags);
  if (b.ds != a.ds) write_seg(UC_X86_REG_DS, a.ds);
  if (b.es != a.es) write_seg(UC_X86_REG_ES, a.es);
  if (b.fs != a.fs) write_seg(UC_X86_REG_FS, a.fs);
  if (b.gs != a.gs) write_seg(UC_X86_REG_GS, a.gs);
}

// ---------------------------------------------------------------- memory

uint8_t* Machine::host(uint32_t linear, uint32_t size) {
  // The sum is made in 64 bits because it could wrap in 32: FFFFFFFFh plus 2 would become 1 and
  // pass as low memory.
  uint64_t end = uint64_t(linear) + size;
  if (end <= kLowSize) return low_ + linear;
  // upper_bound finds the first block that starts above the address, so the one before it is the
  // only candidate. A range that begins in one block and ends beyond its mapped part gives null,
  // even if another block follows.
  auto it = ext_by_base_.upper_bound(linear);
  if (it == ext_by_base_.begin()) return nullptr;
  const ExtBlock& b = ext_blocks_.at(std::prev(it)->second);
  if (end <= uint64_t(b.base) + b.mapped) return b.mem + (linear - b.base);
  return nullptr;
}

bool Machine::read_mem(uint32_t linear, void* out, uint32_t size) {
  uint8_t* p = host(linear, size);
  if (!p) return false;
  std::memcpy(out, p, size);
  return true;
}

bool Machine::write_mem(uint32_t linear, const void* in, uint32_t size) {
  uint8_t* p = host(linear, size);
  if (!p) return false;
  std::memcpy(p, in, size);
  // The emulator keeps translated copies of code it has run; without this the program could go on
  // executing the old bytes.
  code_changed(linear, size);
  return true;
}

// Memory written by the host that may hold translated code.
void Machine::code_changed(uint32_t linear, uint32_t size) {
  if (size) uc_ctl_remove_cache(uc_, linear, uint64_t(linear) + size);
}

uint32_t Machine::pointer(const Regs& r, uint16_t seg, uint32_t offset, bool* ok) {
  *ok = true;
  // Real mode ignores the high half of the offset: 1234h:0010h gives 12340h + 10h = 12350h.
  if (!r.pm) return seg * 16u + (offset & 0xFFFF);
  // Refuses the null selector with any privilege bits (0 to 3), selectors of the local table (bit
  // 2), and entries outside the GDT or not in use. The index test must come before the lookup in
  // desc_used_.
  if ((seg & 0xFFFC) == 0 || (seg & 4) || (seg >> 3) >= kGdtEntries || !desc_used_[seg >> 3]) {
    *ok = false;
    return 0;
  }
  return desc_base(seg) + offset;
}

bool Machine::read_asciiz(const Regs& r, uint16_t seg, uint32_t off, std::string* out) {
  bool ok;
  uint32_t lin = pointer(r, seg, off, &ok);
  if (!ok) return false;
  out->clear();
  // Reading byte by byte lets a string end right at the edge of a memory block. The terminating
  // NUL must come within 260 bytes, so the longest string accepted has 259 characters.
  for (int i = 0; i < 260; ++i) {
    uint8_t c;
    if (!read_mem(lin + i, &c, 1)) return false;
    if (c == 0) return true;
    *out += static_cast<char>(c);
  }
  return false;
}

// ---------------------------------------------------------------- descriptors

uint32_t Machine::desc_base(uint16_t sel) const {
  // The low three bits of a selector are privilege and table bits; the rest is the index of an
  // 8-byte entry. The base is scattered over bytes 2, 3, 4 and 7 of it.
  const uint8_t* d = low_ + kGdt + (sel >> 3) * 8;
  return d[2] | (d[3] << 8) | (d[4] << 16) | (uint32_t(d[7]) << 24);
}

uint32_t Machine::desc_limit(uint16_t sel) const {
  const uint8_t* d = low_ + kGdt + (sel >> 3) * 8;
  uint32_t limit = d[0] | (d[1] << 8) | ((d[6] & 0x0F) << 16);
  // With the granularity bit the 20-bit limit counts 4 KiB pages, and the last page counts in
  // full: FFFFFh becomes FFFFFFFFh.
  if (d[6] & 0x80) limit = (limit << 12) | 0xFFF;
  return limit;
}

void Machine::set_desc(uint32_t index, uint32_t base, uint32_t limit, uint8_t access, uint8_t flags) {
  uint8_t* d = low_ + kGdt + index * 8;
  // The field has 20 bits, so a larger limit is kept in pages. This rounds up to the end of a
  // page: 100000h is stored as 100h pages, and desc_limit then reports 100FFFh.
  if (limit > 0xFFFFF) {
    limit >>= 12;
    flags |= 0x8;  // page granular
  }
  d[0] = limit & 0xFF;
  d[1] = (limit >> 8) & 0xFF;
  d[2] = base & 0xFF;
  d[3] = (base >> 8) & 0xFF;
  d[4] = (base >> 16) & 0xFF;
  d[5] = access;
  // flags fills the high four bits: 4 marks a 32-bit segment and 8 page granularity. The low four
  // bits are the top of the limit.
  d[6] = static_cast<uint8_t>(((flags & 0x0F) << 4) | ((limit >> 16) & 0x0F));
  d[7] = (base >> 24) & 0xFF;
}

bool Machine::client_selector(uint16_t sel) const {
  uint32_t index = sel >> 3;
  // The low bits must be exactly 3: global table, privilege level 3. This is the form alloc_desc's
  // callers here build with index * 8 + 3.
  return (sel & 7) == 3 && index >= kFirstClientDesc && index < kGdtEntries && desc_used_[index];
}

// First fit: finds count neighbouring free entries, since callers reach the later ones by adding 8
// to the first selector. Returns the first index, or -1 when count is not positive or no run is
// long enough.
int Machine::alloc_desc(int count) {
  if (count <= 0) return -1;
  for (uint32_t i = kFirstClientDesc; i + count <= kGdtEntries; ++i) {
    bool free_run = true;
    for (int k = 0; k < count; ++k) {
      if (desc_used_[i + k]) {
        free_run = false;
        // No run can start at or before the used entry, so the search jumps to it and the loop's
        // increment steps past it. From i = 20 with entry 22 used, the next try is 23.
        i += k;
        break;
      }
    }
    if (!free_run) continue;
    for (int k = 0; k < count; ++k) {
      desc_used_[i + k] = true;
      set_desc(i + k, 0, 0, 0xF2, 0x4);  // data, base 0, limit 0
    }
    return static_cast<int>(i);
  }
  return -1;
}

// A host reloads segment registers that hold a changed descriptor.
void Machine::reload_segments(uint16_t sel) {
  // The CPU works from a cached copy of a descriptor, taken when the register was loaded. Writing
  // the same selector again refreshes that copy. CS is not in the list.
  static const int kRegs[] = {UC_X86_REG_DS, UC_X86_REG_ES, UC_X86_REG_FS, UC_X86_REG_GS, UC_X86_REG_SS};
  for (int reg : kRegs) {
    uint16_t v = read_seg(reg);
    if (v == sel) uc_reg_write(uc_, reg, &v);
  }
}

// ---------------------------------------------------------------- modes

void Machine::enter_protected_mode(uint16_t cs, uint32_t eip, uint16_t ss, uint32_t esp, uint16_t ds, uint16_t es) {
  uc_x86_mmr gdtr{};
  gdtr.base = kGdt;
  // The GDTR limit is the offset of the last valid byte, one less than the table's size.
  gdtr.limit = kGdtEntries * 8 - 1;
  uc_reg_write(uc_, UC_X86_REG_GDTR, &gdtr);
  uint32_t cr0 = 0x11;  // PE, ET
  uc_reg_write(uc_, UC_X86_REG_CR0, &cr0);
  // Stay at privilege level 3: a stack segment loaded while EFLAGS.VM is
  // set carries DPL 3, and the CPU takes its privilege level from it.
  uint32_t eflags = 0;
  uc_reg_read(uc_, UC_X86_REG_EFLAGS, &eflags);
  uint32_t vm = eflags | 0x20000;
  uc_reg_write(uc_, UC_X86_REG_EFLAGS, &vm);
  uint16_t zero = 0;
  uc_reg_write(uc_, UC_X86_REG_SS, &zero);
  eflags = (eflags & ~0x20000u) | 0x3000u;  // IOPL 3: CLI, STI, IN, OUT allowed
  uc_reg_write(uc_, UC_X86_REG_EFLAGS, &eflags);
  // Set before the segment loads below, because from here on segment values are selectors and code
  // such as where_now must read them so.
  pm_ = true;
  write_seg(UC_X86_REG_SS, ss);
  uc_reg_write(uc_, UC_X86_REG_ESP, &esp);
  write_seg(UC_X86_REG_DS, ds);
  write_seg(UC_X86_REG_ES, es);
  // FS and GS still hold real-mode segment values, which mean nothing as selectors, so both become
  // null.
  write_seg(UC_X86_REG_FS, 0);
  write_seg(UC_X86_REG_GS, 0);
  write_seg(UC_X86_REG_CS, cs);
  uc_reg_write(uc_, UC_X86_REG_EIP, &eip);
}

// The far call to the entry point that INT 2Fh AX=1687h returned.
void Machine::mode_switch() {
  Regs r = read_regs();
  uint16_t ret[2];
  // The far call pushed IP and then CS, so ret[0] is the offset and ret[1] the segment to go back
  // to. Four is added to SP because this code takes the place of the RETF.
  read_mem(r.ss * 16u + r.esp, ret, 4);
  uint16_t sp = static_cast<uint16_t>(r.esp + 4);
  // Bit 0 of AX tells a 32-bit client from a 16-bit one; only the 32-bit kind is served.
  if (!(r.eax & 1)) {
    fail(Outcome::Unsupported, "unsupported service: DPMI mode switch as a 16-bit client (AX=0)",
         hex(ret[1], 4) + ":" + hex(ret[0], 4));
    return;
  }
  // The host keeps its data for the client in the DOS memory that ES
  // points at (INT 2Fh AX=1687h asked for SI paragraphs): a client that
  // passes anything else would have a real host write over its own memory.
  bool owned = false;
  for (const auto& b : dos_blocks_)
    owned = owned || (r.es >= b.seg && uint32_t(r.es) + kHostDataParas <= uint32_t(b.seg) + b.paras);
  if (!owned) {
    fail(Outcome::Fault,
         "DPMI mode switch with ES=" + hex(r.es, 4) + ", not " + std::to_string(kHostDataParas * 16) +
             " bytes of DOS memory the program allocated for the host's private data",
         hex(ret[1], 4) + ":" + hex(ret[0], 4));
    return;
  }
  std::memset(low_ + r.es * 16u, 0xCC, kHostDataParas * 16u);
  int first = alloc_desc(5);
  if (first < 0) {
    Regs after = r;
    after.set_cf(true);
    write_regs(r, after);
    return;
  }
  // Five neighbouring entries, each with privilege bits 3. If first is 16, the selectors are 83h,
  // 8Bh, 93h, 9Bh and A3h for code, data, stack, PSP and environment.
  uint16_t cs_sel = static_cast<uint16_t>(first * 8 + 3);
  uint16_t ds_sel = static_cast<uint16_t>(cs_sel + 8);
  uint16_t ss_sel = static_cast<uint16_t>(cs_sel + 16);
  uint16_t psp_sel = static_cast<uint16_t>(cs_sel + 24);
  uint16_t env_sel = static_cast<uint16_t>(cs_sel + 32);
  // Each base is the old segment times 16, so offsets keep their meaning across the switch: the
  // program goes on at the same IP, with the same stack and data addresses.
  set_desc(first, ret[1] * 16u, 0xFFFF, 0xFA, 0x0);  // 16-bit code
  set_desc(first + 1, r.ds * 16u, 0xFFFF, 0xF2, 0x0);
  set_desc(first + 2, r.ss * 16u, 0xFFFF, 0xF2, 0x0);
  set_desc(first + 3, psp_seg_ * 16u, 0xFF, 0xF2, 0x0);
  set_desc(first + 4, env_seg_ * 16u, 0xFFFF, 0xF2, 0x0);
  // The host gives the client a selector for its environment.
  std::memcpy(low_ + psp_seg_ * 16u + 0x2C, &env_sel, 2);
  uint32_t eflags = r.eflags & ~1u;  // CF clear: now in protected mode
  uc_reg_write(uc_, UC_X86_REG_EFLAGS, &eflags);
  // The return address popped above becomes the new CS:EIP, and ES receives the PSP selector.
  enter_protected_mode(cs_sel, ret[0], ss_sel, sp, ds_sel, psp_sel);
}

void Machine::deliver_real(uint32_t intno, uint32_t vector, const Regs& r) {
  (void)intno;
  // The three words INT pushes, lowest address first. r.eip is already past the INT, so the
  // handler's IRET continues with the next instruction.
  uint16_t frame[3] = {static_cast<uint16_t>(r.eip), r.cs, static_cast<uint16_t>(r.eflags)};
  // The stack pointer wraps within 64 KiB as on the CPU: SP = 2 becomes FFFCh. The high half of
  // ESP is kept when it is written back.
  uint16_t sp = static_cast<uint16_t>(r.esp - 6);
  if (!write_mem(r.ss * 16u + sp, frame, 6)) {
    fail(Outcome::Fault, "stack fault", where_now());
    return;
  }
  uint32_t esp = (r.esp & 0xFFFF0000u) | sp;
  uc_reg_write(uc_, UC_X86_REG_ESP, &esp);
  // An interrupt enters its handler with interrupts and single-stepping off; IRET brings back the
  // flags saved in the frame.
  uint32_t eflags = r.eflags & ~0x300u;  // IF, TF
  uc_reg_write(uc_, UC_X86_REG_EFLAGS, &eflags);
  write_seg(UC_X86_REG_CS, static_cast<uint16_t>(vector >> 16));
  uint32_t ip = vector & 0xFFFF;
  uc_reg_write(uc_, UC_X86_REG_EIP, &ip);
}

// The 32-bit counterpart of deliver_real: three double words on the client's stack, and the target
// from pm_vectors_, where slot 0 holds the offset and slot 1 the selector.
void Machine::deliver_protected(uint32_t intno, const Regs& r) {
  uint32_t frame[3] = {r.eip, r.cs, r.eflags};
  uint32_t esp = r.esp - 12;
  if (!write_mem(desc_base(r.ss) + esp, frame, 12)) {
    fail(Outcome::Fault, "stack fault", where_now());
    return;
  }
  uc_reg_write(uc_, UC_X86_REG_ESP, &esp);
  uint32_t eflags = r.eflags & ~0x300u;
  uc_reg_write(uc_, UC_X86_REG_EFLAGS, &eflags);
  write_seg(UC_X86_REG_CS, static_cast<uint16_t>(pm_vectors_[intno][1]));
  uint32_t eip = pm_vectors_[intno][0];
  uc_reg_write(uc_, UC_X86_REG_EIP, &eip);
}

// ---------------------------------------------------------------- hooks

void Machine::on_block(uint64_t address) {
  if (address >= kLowSize) {
    // Tracks the lowest and highest block start executed outside low memory.
    code_lo_ = std::min(code_lo_, address);
    code_hi_ = std::max(code_hi_, address);
  }
  // count_block tells when it is time for a check, so the limit and the BIOS clock are not looked
  // at on each block.
  if (clock_.count_block(uc_, address)) {
    if (clock_.over_limit()) {
      fail(Outcome::Limit, clock_.limit_report(), where_now());
      return;
    }
    update_clock();
  }
  // About a millisecond of the host's time between looks at the terminal.
  if (opt_.live && ++live_blocks_ >= 4096) {
    live_blocks_ = 0;
    live_pump();
  }
}

uint32_t Machine::ticks() const { return clock_.ticks(); }

// Returns false once Ctrl+C has ended the run, and callers must then stop waiting. Otherwise keys
// typed so far are in keyboard_, the screen has been offered for drawing and the clock is up to
// date.
bool Machine::live_pump(bool force_draw, int wait_ms) {
  opt_.live->poll(keyboard_, wait_ms);
  if (opt_.live->interrupted()) {
    fail(Outcome::Interrupted, "interrupted (Ctrl+C)", where_now());
    return false;
  }
  // The cursor shows unless its shape's start line has bit 5 (hidden).
  bool hidden = (low_[0x461] & 0x20) != 0;
  // A column of -1 is how draw() is told to hide the cursor.
  opt_.live->draw(screen_.cells(), screen_.cursor_row(), hidden ? -1 : screen_.cursor_col(), force_draw);
  update_clock();
  return true;
}

bool Machine::live_wait() {
  // Each turn draws at once and waits up to 50 ms for a key, so the screen and the clock stay
  // current while the program is blocked on input.
  while (keyboard_.empty())
    if (!live_pump(true, 50)) return false;
  return true;
}

void Machine::update_clock() {
  uint32_t t = ticks();
  // The count runs within one day, so a value below the last one means a new day began. The byte
  // at 470h is the BIOS midnight flag, and the double word at 46Ch its tick count.
  if (t < current_tick_) low_[0x470] = 1;  // midnight passed
  current_tick_ = t;
  std::memcpy(low_ + 0x46C, &t, 4);
}

// Returning false stops the emulator. If a handler was entered, restart_ makes run_cpu start again
// at the handler's address; otherwise fail() has set the outcome.
bool Machine::on_invalid_memory(int type, uint64_t address, int size) {
  const char* what = "access to unmapped memory";
  switch (type) {
    case UC_MEM_READ_UNMAPPED: what = "read from unmapped memory"; break;
    case UC_MEM_WRITE_UNMAPPED: what = "write to unmapped memory"; break;
    case UC_MEM_FETCH_UNMAPPED: what = "execution of unmapped memory"; break;
    case UC_MEM_WRITE_PROT: what = "write to protected memory"; break;
    case UC_MEM_READ_PROT: what = "read from protected memory"; break;
    case UC_MEM_FETCH_PROT: what = "execution of protected memory"; break;
    default: break;
  }
  uint16_t cs = read_seg(UC_X86_REG_CS);
  uint32_t base = pm_ ? desc_base(cs) : cs * 16u;
  // The offset within CS: a block at linear 110450h with a segment base of 110000h is reported as
  // 00000450h.
  uint32_t block_eip = static_cast<uint32_t>(clock_.last_block() - base);
  // The CPU state is exact only to the start of the block: a handler sees
  // that address as the faulting instruction.
  bool write = type == UC_MEM_WRITE_UNMAPPED || type == UC_MEM_WRITE_PROT;
  // The page-fault error code has bit 2 for user mode and bit 1 for a write, so a failed write
  // passes 6 and a read or fetch 4.
  if (raise_exception(0x0E, 4u | (write ? 2u : 0u), block_eip, cs)) {
    restart_ = true;
    return false;
  }
  std::string where = hex(cs, 4) + ":" + hex(block_eip, pm_ ? 8 : 4) + " (in the block starting there)";
  fail(Outcome::Fault,
       std::string(what) + " (linear address " + hex(static_cast<uint32_t>(address), 8) + ", " + std::to_string(size) +
           " bytes)",
       where);
  return false;
}

bool Machine::on_invalid_instruction() {
  uint16_t cs = read_seg(UC_X86_REG_CS);
  uint32_t eip = 0;
  uc_reg_read(uc_, UC_X86_REG_EIP, &eip);
  if (raise_exception(0x06, 0, eip, cs)) {
    restart_ = true;
    return false;
  }
  fail(Outcome::Fault, "invalid opcode (exception 06h)",
       pm_ ? hex(cs, 4) + ":" + hex(eip, 8) : hex(cs, 4) + ":" + hex(eip & 0xFFFF, 4));
  return false;
}

bool Machine::raise_exception(uint32_t n, uint32_t error_code, uint32_t eip, uint16_t cs) {
  // Returns false when the program cannot handle the exception, and the caller then reports a
  // fault. An exception inside a handler is among these cases: there is one exception stack, and a
  // second frame would overwrite the first.
  if (!pm_ || n >= 32 || in_exception_ || exc_stack_base_ == 0) return false;
  // The vector still points at the host's own stub, so the program has installed no handler.
  if (exc_vectors_[n][1] == kHostCodeSel && exc_vectors_[n][0] == kExcStubs + n * 8) return false;
  uint32_t eflags = 0, esp = 0;
  uc_reg_read(uc_, UC_X86_REG_EFLAGS, &eflags);
  uc_reg_read(uc_, UC_X86_REG_ESP, &esp);
  uint16_t ss = read_seg(UC_X86_REG_SS);
  // The DPMI 0.9 frame of a 32-bit client, on the host's exception stack.
  uint32_t frame[8] = {kExcReturn, kHostCodeSel, error_code, eip, cs, eflags, esp, ss};
  uint32_t new_esp = kExcStackSize - 0x100 - sizeof frame;
  write_mem(exc_stack_base_ + new_esp, frame, sizeof frame);
  in_exception_ = true;
  write_seg(UC_X86_REG_SS, kExcStackSel);
  uc_reg_write(uc_, UC_X86_REG_ESP, &new_esp);
  uint32_t flags = eflags & ~0x300u;
  uc_reg_write(uc_, UC_X86_REG_EFLAGS, &flags);
  write_seg(UC_X86_REG_CS, static_cast<uint16_t>(exc_vectors_[n][1]));
  uint32_t handler = exc_vectors_[n][0];
  uc_reg_write(uc_, UC_X86_REG_EIP, &handler);
  // A bad handler selector has ended the run in write_seg, and the caller must not restart at it.
  return !stopped_;
}

void Machine::forget_exception() { forget_pending_exception(uc_, &context_); }

// The handler returned (RETF) to the host: resume as its frame says.
void Machine::exception_return() {
  uint16_t ss = read_seg(UC_X86_REG_SS);
  uint32_t esp = 0;
  uc_reg_read(uc_, UC_X86_REG_ESP, &esp);
  // RETF has already popped its EIP and CS, so the stack pointer now stands at the error code,
  // which is skipped.
  uint32_t f[6];  // error code, EIP, CS, EFLAGS, ESP, SS
  if (!read_mem(desc_base(ss) + esp, f, sizeof f)) {
    fail(Outcome::Fault, "stack fault in an exception handler's return", where_now());
    return;
  }
  in_exception_ = false;
  // The handler may have changed the saved flags. Virtual-8086 mode is kept off, and I/O privilege
  // 3 is forced so that CLI, STI, IN and OUT go on working.
  uint32_t eflags = (f[3] & ~0x23000u) | 0x3000u;  // no VM; IOPL 3
  uc_reg_write(uc_, UC_X86_REG_EFLAGS, &eflags);
  write_seg(UC_X86_REG_SS, static_cast<uint16_t>(f[5]));
  uc_reg_write(uc_, UC_X86_REG_ESP, &f[4]);
  write_seg(UC_X86_REG_CS, static_cast<uint16_t>(f[2]));
  uc_reg_write(uc_, UC_X86_REG_EIP, &f[1]);
}

// A handler passed the exception on to the host's default: the end.
void Machine::default_exception(uint32_t n) {
  uint16_t ss = read_seg(UC_X86_REG_SS);
  uint32_t esp = 0;
  uc_reg_read(uc_, UC_X86_REG_ESP, &esp);
  // Unlike in exception_return, nothing was popped: the handler jumped here with the frame whole.
  // EIP and CS are therefore f[3] and f[4], behind the return address and the error code.
  uint32_t f[8] = {};
  read_mem(desc_base(ss) + esp, f, sizeof f);
  fail(Outcome::Fault,
       std::string(exception_name(n)) + " (exception " + hex(n, 2) + "h, passed on by the program's handler)",
       hex(f[4] & 0xFFFF, 4) + ":" + hex(f[3], 8));
}

// A word or double word access is a byte access at each port in turn, as on
// the PC's bus: OUT DX, AX with DX = 3D4h selects a CRT register and writes
// it in one go.
uint32_t Machine::on_port_in(uint32_t port, int size) {
  uint32_t value = 0;
  for (int i = 0; i < size && i < 4; ++i) value |= uint32_t(port_in_byte((port + i) & 0xFFFF)) << (8 * i);
  return value;
}

void Machine::on_port_out(uint32_t port, int size, uint32_t value) {
  // Low byte first: a word 0C0Eh sent to 3D4h puts 0Eh into the index register and then 0Ch into
  // the register it selects, through 3D5h.
  for (int i = 0; i < size && i < 4; ++i) port_out_byte((port + i) & 0xFFFF, uint8_t(value >> (8 * i)));
}

uint8_t Machine::port_in_byte(uint32_t port) {
  switch (port) {
    case 0x3DA:
      // Display status: retrace and display-enable bits change on every read,
      // so loops that wait for a retrace end.
      return (++retrace_ & 1) ? 0x09 : 0x00;
    case 0x3D4: return crtc_index_;
    // An index beyond the registers kept here reads as FFh, and writes to it are dropped.
    case 0x3D5: return crtc_index_ < sizeof crtc_ ? crtc_[crtc_index_] : 0xFF;
    default: return 0xFF;  // nothing answers: the bus floats high
  }
}

void Machine::port_out_byte(uint32_t port, uint8_t value) {
  // The CRT controller's registers keep what is written (they do not move
  // the cursor); every other port ignores output.
  if (port == 0x3D4)
    crtc_index_ = value;
  else if (port == 0x3D5 && crtc_index_ < sizeof crtc_)
    crtc_[crtc_index_] = value;
}

void Machine::on_interrupt(uint32_t intno) {
  if (stopped_) return;
  redirected_ = false;
  Regs r = read_regs();
  uint32_t cs_base = pm_ ? desc_base(r.cs) : r.cs * 16u;
  uint32_t here = cs_base + (pm_ ? r.eip : (r.eip & 0xFFFF));
  uint8_t code[2] = {0, 0};
  // After an INT the CPU stands behind its two bytes. INT 21h at 1000h:0100h arrives with IP
  // 0102h, and CD 21 is found at 10100h. If the bytes do not match, the CPU raised the exception
  // itself.
  bool software = read_mem(here - 2, code, 2) && code[0] == 0xCD && code[1] == intno;
  if (!software) {
    if (raise_exception(intno, 0, r.eip, r.cs)) {
      forget_exception();
      return;
    }
    std::string where = pm_ ? hex(r.cs, 4) + ":" + hex(r.eip, 8) : hex(r.cs, 4) + ":" + hex(r.eip & 0xFFFF, 4);
    fail(Outcome::Fault, std::string(exception_name(intno)) + " (exception " + hex(intno, 2) + "h)", where);
    return;
  }
  uint32_t at = here - 2;
  // The traps share one interrupt number and are told apart by address. This test comes before the
  // vector checks, so they never reach a handler of the program.
  if (at >= kHostCode && at < kHostCode + kHostEnd) {
    uint32_t off = at - kHostCode;
    if (off == kModeSwitch) {
      mode_switch();
      return;
    }
    if (off == kExcReturn) {
      exception_return();
      return;
    }
    if (off == kRmReturn && !rm_calls_.empty()) {
      real_mode_return();
      return;
    }
    if (off >= kExcStubs && off < kExcStubs + 32 * 8) {
      // The stubs are 8 bytes apart: offset 70h into them belongs to exception 0Eh.
      default_exception((off - kExcStubs) / 8);
      return;
    }
    // The host's default handlers: the service itself.
    Regs after = r;
    service(intno, after);
    // After a redirection the CPU already holds the registers of the code it goes to next; writing
    // the old set back would destroy them.
    if (!stopped_ && !redirected_) write_regs(r, after);
    return;
  }
  if (!pm_) {
    uint32_t vector;
    std::memcpy(&vector, low_ + intno * 4, 4);
    // A vector equal to the host's own stub means no handler is installed, so the service is done
    // directly, without running the stub.
    if (vector != ((uint32_t(kHostSeg) << 16) | (kRmStubs + intno * 8))) {
      deliver_real(intno, vector, r);
      return;
    }
  } else if (intno != 0x31 &&
             (pm_vectors_[intno][1] != kHostCodeSel || pm_vectors_[intno][0] != kPmStubs + intno * 8)) {
    // INT 31h is left out of the test above: in protected mode it goes straight to the host,
    // whatever vector the program has set for it.
    deliver_protected(intno, r);
    return;
  }
  Regs after = r;
  service(intno, after);
  if (!stopped_ && !redirected_) write_regs(r, after);
}

bool Machine::real_vector_changed(uint32_t intno) const {
  uint32_t vector;
  std::memcpy(&vector, low_ + intno * 4, 4);
  return vector != ((uint32_t(kHostSeg) << 16) | (kRmStubs + intno * 8));
}

// Leaves protected mode to run a real-mode routine and returns to its caller before that routine
// has run. The protected-mode registers wait in rm_calls_ until the routine's IRET reaches the
// kRmReturn trap and real_mode_return takes them off again.
void Machine::call_real_mode(uint32_t vector, const Regs& rm, bool use_host_stack, bool reflected,
                             uint32_t struct_linear) {
  rm_calls_.push_back(RealModeCall{read_regs(), reflected, struct_linear});
  uint16_t ss = rm.ss, sp = static_cast<uint16_t>(rm.esp);
  if (use_host_stack) {
    ss = kRmStackSeg;
    // A real-mode handler can lead to another call, so each level has its own 40h bytes of the
    // host stack: the first starts at kRmStackTop, the second 40h below it.
    sp = static_cast<uint16_t>(kRmStackTop - 0x40 * (rm_calls_.size() - 1));
  }
  // The handler's IRET comes back to the host.
  uint16_t frame[3] = {static_cast<uint16_t>(kRmReturn), kHostSeg, static_cast<uint16_t>(rm.eflags)};
  sp = static_cast<uint16_t>(sp - 6);
  write_mem(ss * 16u + sp, frame, 6);
  // Virtual-8086 mode: segment registers take real-mode values again.
  uint32_t eflags = (rm.eflags & 0x0CD5u & ~0x300u) | 0x23002u;
  uc_reg_write(uc_, UC_X86_REG_EFLAGS, &eflags);
  pm_ = false;
  const std::pair<int, uint32_t> gp[] = {{UC_X86_REG_EAX, rm.eax}, {UC_X86_REG_EBX, rm.ebx}, {UC_X86_REG_ECX, rm.ecx},
                                         {UC_X86_REG_EDX, rm.edx}, {UC_X86_REG_ESI, rm.esi}, {UC_X86_REG_EDI, rm.edi},
                                         {UC_X86_REG_EBP, rm.ebp}, {UC_X86_REG_ESP, sp}};
  for (const auto& [reg, value] : gp) uc_reg_write(uc_, reg, &value);
  write_seg(UC_X86_REG_SS, ss);
  write_seg(UC_X86_REG_DS, rm.ds);
  write_seg(UC_X86_REG_ES, rm.es);
  write_seg(UC_X86_REG_FS, rm.fs);
  write_seg(UC_X86_REG_GS, rm.gs);
  write_seg(UC_X86_REG_CS, static_cast<uint16_t>(vector >> 16));
  uint32_t ip = vector & 0xFFFF;
  uc_reg_write(uc_, UC_X86_REG_EIP, &ip);
  // Tells on_interrupt to leave the registers alone.
  redirected_ = true;
}

void Machine::real_mode_return() {
  Regs rm = read_regs();
  // Calls nest, so the newest entry is the one that has just returned.
  RealModeCall call = rm_calls_.back();
  rm_calls_.pop_back();
  const Regs& p = call.pm;
  uint32_t flags_mask = 0x8D5;  // OF, SF, ZF, AF, PF, CF
  uint32_t eflags = (p.eflags & ~0x20000u) | 0x3000u;
  // A reflected interrupt hands the handler's general registers and arithmetic flags to the
  // program, as if it had been served directly. A call through INT 31h gives the caller its own
  // registers back with carry clear, and the results go into its structure. ESP and the segment
  // registers are the caller's in both cases.
  if (call.reflected)
    eflags = (eflags & ~flags_mask) | (rm.eflags & flags_mask);
  else
    eflags &= ~1u;  // INT 31h succeeded
  uc_reg_write(uc_, UC_X86_REG_EFLAGS, &eflags);
  pm_ = true;
  Regs now = call.reflected ? rm : p;
  const std::pair<int, uint32_t> gp[] = {
      {UC_X86_REG_EAX, now.eax}, {UC_X86_REG_EBX, now.ebx}, {UC_X86_REG_ECX, now.ecx}, {UC_X86_REG_EDX, now.edx},
      {UC_X86_REG_ESI, now.esi}, {UC_X86_REG_EDI, now.edi}, {UC_X86_REG_EBP, now.ebp}, {UC_X86_REG_ESP, p.esp}};
  for (const auto& [reg, value] : gp) uc_reg_write(uc_, reg, &value);
  write_seg(UC_X86_REG_SS, p.ss);
  write_seg(UC_X86_REG_DS, p.ds);
  write_seg(UC_X86_REG_ES, p.es);
  write_seg(UC_X86_REG_FS, p.fs);
  write_seg(UC_X86_REG_GS, p.gs);
  write_seg(UC_X86_REG_CS, p.cs);
  uc_reg_write(uc_, UC_X86_REG_EIP, &p.eip);
  if (!call.reflected) {
    // The structure is read first and written back whole, so fields not set below, such as those
    // for CS:IP and SS:SP, keep the caller's values.
    uint8_t s[0x32];
    if (read_mem(call.struct_linear, s, sizeof s)) {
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
      write_mem(call.struct_linear, s, sizeof s);
    }
  }
}

void Machine::service(uint32_t intno, Regs& r) {
  // Services use up the program's time as instructions do; when the charge is refused, the service
  // is not carried out.
  if (!charge(InstructionClock::kServiceCost)) return;
  // Reflection: an interrupt from protected mode goes to the program's own
  // real-mode handler when it installed one.
  if (r.pm && intno != 0x31 && real_vector_changed(intno)) {
    uint32_t vector;
    std::memcpy(&vector, low_ + intno * 4, 4);
    Regs rm = r;
    // Selectors have no meaning in real mode, so the handler starts with zero segments. The
    // general registers pass through unchanged.
    rm.ds = rm.es = rm.fs = rm.gs = 0;
    call_real_mode(vector, rm, true, true, 0);
    return;
  }
  if (opt_.trace) {
    std::fprintf(stderr, "qfrun: INT %02Xh AX=%04Xh BX=%04Xh CX=%04Xh DX=%04Xh (%s) at %s\n", intno, r.ax(), r.bx(),
                 r.cx(), r.dx(), r.pm ? "protected mode" : (pm_ ? "through INT 31h AX=0300h" : "real mode"),
                 where_int(current_linear() - 2).c_str());
  }
  switch (intno) {
    case 0x10: int10(r); break;
    case 0x16: int16(r); break;
    case 0x1A: int1a(r); break;
    case 0x20:
      // Tests r.pm, so a real-mode INT 20h simulated from protected mode also ends the program.
      if (!r.pm) {
        exit_program(0);
        break;
      }
      unsupported(r, intno);
      break;
    case 0x21: int21(r); break;
    case 0x2F: int2f(r); break;
    case 0x31:
      if (r.pm) {
        int31(r);
        break;
      }
      unsupported(r, intno);
      break;
    default: unsupported(r, intno); break;
  }
}

bool Machine::code32() {
  if (!pm_) return false;
  uint16_t cs = read_seg(UC_X86_REG_CS);
  // Bit 6 of this byte is the default size of the segment. It is the 4 in the flags given to
  // set_desc, moved up by four bits.
  return (low_[kGdt + (cs >> 3) * 8 + 6] & 0x40) != 0;
}

uint64_t Machine::code_base() {
  uint16_t cs = read_seg(UC_X86_REG_CS);
  return pm_ ? desc_base(cs) : cs * 16u;
}

uint64_t Machine::current_eip() {
  uint32_t eip = 0;
  uc_reg_read(uc_, UC_X86_REG_EIP, &eip);
  return pm_ ? eip : eip & 0xFFFF;
}

void Machine::publish_screen() {
  if (mirror_) mirror_->publish(screen_, low_);
}

uint32_t Machine::current_linear() {
  uint16_t cs = read_seg(UC_X86_REG_CS);
  uint32_t eip = 0;
  uc_reg_read(uc_, UC_X86_REG_EIP, &eip);
  return pm_ ? desc_base(cs) + eip : cs * 16u + (eip & 0xFFFF);
}

void Machine::unsupported(const Regs& r, uint32_t intno, const std::string& why) {
  uint32_t here = current_linear();
  std::string what = "unsupported service INT " + hex(intno, 2) + "h AX=" + hex(r.ax(), 4) + "h";
  // The registers are real-mode ones while the CPU is in protected mode, which happens for an
  // interrupt simulated through INT 31h.
  if (!r.pm && pm_)
    what += " (simulated real-mode interrupt)";
  else
    what += r.pm ? " (protected mode)" : " (real mode)";
  if (!why.empty()) what += ": " + why;
  fail(Outcome::Unsupported, what, where_int(here - 2));
}

// ---------------------------------------------------------------- loading

void Machine::setup_low_memory() {
  // Interrupt vectors point at the host's handlers: INT n; RETF 2.
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t vec = (uint32_t(kHostSeg) << 16) | (kRmStubs + n * 8);
    std::memcpy(low_ + n * 4, &vec, 4);
    uint8_t* rm = low_ + kHostCode + kRmStubs + n * 8;
    rm[0] = 0xCD;
    rm[1] = static_cast<uint8_t>(n);
    // RETF 2 discards the pushed flags word without restoring it, so flags the service set, such
    // as carry for an error, reach the caller. An IRET would bring the old ones back.
    rm[2] = 0xCA;
    rm[3] = 2;
    rm[4] = 0;
    uint8_t* pmc = low_ + kHostCode + kPmStubs + n * 8;
    pmc[0] = 0xCD;
    pmc[1] = static_cast<uint8_t>(n);
    pmc[2] = 0xCA;
    // The protected-mode frame holds 32-bit flags, so four bytes are dropped.
    pmc[3] = 4;
    pmc[4] = 0;
    // These starting values are also the mark of an unchanged vector: on_interrupt compares
    // against them to see whether the program installed a handler.
    pm_vectors_[n][0] = kPmStubs + n * 8;
    pm_vectors_[n][1] = kHostCodeSel;
  }
  // Host traps, recognised by their address: the mode switch, the return
  // from exception handlers, the default exception handlers.
  uint8_t* sw = low_ + kHostCode + kModeSwitch;
  sw[0] = 0xCD;
  // The number must match these bytes for on_interrupt to take the trap for a software interrupt;
  // which trap it is follows from its address.
  sw[1] = 0xFE;
  uint8_t* er = low_ + kHostCode + kExcReturn;
  er[0] = 0xCD;
  er[1] = 0xFE;
  uint8_t* rr = low_ + kHostCode + kRmReturn;
  rr[0] = 0xCD;
  rr[1] = 0xFE;
  for (uint32_t n = 0; n < 32; ++n) {
    uint8_t* ex = low_ + kHostCode + kExcStubs + n * 8;
    ex[0] = 0xCD;
    ex[1] = 0xFE;
    // raise_exception compares with this value to see that no handler is set, and a handler that
    // chains to the old vector arrives at this stub.
    exc_vectors_[n][0] = kExcStubs + n * 8;
    exc_vectors_[n][1] = kHostCodeSel;
  }
  // Host code descriptor: 32-bit code, DPL 3, at F0000h.
  set_desc(1, kHostCode, 0xFFFF, 0xFA, 0x4);
  // BIOS data area.
  low_[0x449] = 3;   // video mode
  low_[0x44A] = 80;  // columns
  low_[0x44C] = 0x00;
  low_[0x44D] = 0x10;  // page size 4096
  low_[0x460] = 0x07;
  low_[0x461] = 0x06;  // cursor shape
  low_[0x463] = 0xD4;
  low_[0x464] = 0x03;  // CRT controller port
  low_[0x484] = 24;    // rows - 1
  low_[0x485] = 16;    // character height
  low_[0x410] = 0x21;
  low_[0x411] = 0x00;  // equipment: colour 80x25, FPU
  low_[0x413] = 0x80;
  low_[0x414] = 0x02;  // 640 KiB
  low_[0x41A] = 0x1E;
  low_[0x41C] = 0x1E;  // keyboard buffer empty
  screen_.clear();
  update_clock();
}

void Machine::setup_psp(uint16_t psp, uint16_t block_end, uint16_t env) {
  uint8_t* p = low_ + psp * 16u;
  std::memset(p, 0, 256);
  // INT 20h at offset 0: a program that returns or jumps to the start of its PSP ends there.
  p[0] = 0xCD;
  p[1] = 0x20;
  std::memcpy(p + 2, &block_end, 2);
  std::memcpy(p + 0x16, &psp, 2);  // parent: itself
  const uint8_t jft[20] = {1,    1,    1,    0,    2,    0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                           0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  std::memcpy(p + 0x18, jft, 20);
  std::memcpy(p + 0x2C, &env, 2);
  // Number of entries and far address of the handle table copied to 18h above.
  p[0x32] = 20;
  uint16_t jft_off = 0x18;
  std::memcpy(p + 0x34, &jft_off, 2);
  std::memcpy(p + 0x36, &psp, 2);
  p[0x50] = 0xCD;
  p[0x51] = 0x21;
  p[0x52] = 0xCB;
  std::memset(p + 0x5D, ' ', 11);
  std::memset(p + 0x6D, ' ', 11);
  std::string tail = opt_.args.empty() ? "" : " " + opt_.args;
  // The tail, its count byte and the closing carriage return share the 128 bytes from 80h to FFh,
  // which leaves 126 for the text. Arguments "A B" are stored as " A B" with count 4 and the
  // carriage return at 85h.
  if (tail.size() > 126) tail.resize(126);
  p[0x80] = static_cast<uint8_t>(tail.size());
  std::memcpy(p + 0x81, tail.data(), tail.size());
  p[0x81 + tail.size()] = 0x0D;
}

bool Machine::load(std::string* error) {
  std::ifstream in(opt_.program, std::ios::binary);
  if (!in) {
    *error = "cannot read " + opt_.program;
    return false;
  }
  std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // load_mz reads header words up to offset 25 without further tests and relies on this minimum
  // size.
  if (file.size() < 0x20 || file[0] != 'M' || file[1] != 'Z') {
    *error = opt_.program + " is not a DOS executable (no MZ header)";
    return false;
  }
  // Must come before anything is loaded: it builds the vectors, stubs and BIOS data the program
  // will rely on.
  setup_low_memory();
  // Environment block: variables, a double NUL, a count, the program path.
  std::string env;
  env += "COMSPEC=C:\\COMMAND.COM";
  env += '\0';
  env += "PATH=C:\\";
  env += '\0';
  env += '\0';
  env += '\1';
  env += '\0';
  env += "C:\\" + program_name_;
  env += '\0';
  uint16_t largest;
  // Rounded up to paragraphs, with two to spare: 44 bytes need 3 and get 5. The environment is
  // allocated before the program, which may ask for all the memory left.
  if (dos_alloc(static_cast<uint16_t>((env.size() + 15) / 16 + 2), &env_seg_, &largest) != 0) {
    *error = "no memory for the environment";
    return false;
  }
  std::memcpy(low_ + env_seg_ * 16u, env.data(), env.size());
  if (!load_mz(file, error)) return false;
  if (opt_.image_only) return start_image(file, error);
  return true;
}

bool Machine::load_mz(const std::vector<uint8_t>& f, std::string* error) {
  auto w = [&](size_t off) { return static_cast<uint16_t>(f[off] | (f[off + 1] << 8)); };
  uint16_t last = w(2), pages = w(4), nrel = w(6), hdr = w(8), minalloc = w(10), maxalloc = w(12);
  uint16_t ss = w(14), sp = w(16), ip = w(20), cs = w(22), reloc = w(24);
  // The header counts 512-byte pages and the bytes used in the last one, where 0 means a full
  // page. Three pages with 100 bytes in the last give 1536 - 412 = 1124.
  uint64_t image_end = uint64_t(pages) * 512 - (last ? 512 - last : 0);
  uint64_t start = uint64_t(hdr) * 16;
  // The file may be up to 511 bytes shorter than the header says, so a last page counted in full
  // is accepted; the end is then cut to the real size.
  if (pages == 0 || image_end < start || image_end > f.size() + 511) {
    *error = opt_.program + ": damaged MZ header";
    return false;
  }
  image_end = std::min<uint64_t>(image_end, f.size());
  uint32_t load_size = static_cast<uint32_t>(image_end - start);
  uint32_t load_paras = (load_size + 15) / 16;
  // Paragraphs: 10h for the PSP, then the image, then the least extra memory the program asks for.
  uint32_t need = 0x10 + load_paras + minalloc;
  uint16_t largest = dos_largest();
  if (need > largest) {
    *error = opt_.program + ": not enough memory to load the program";
    return false;
  }
  // The program gets as much as it asks for, up to the largest free block. With 9000h free, an
  // image of 100h and a maximum of FFFFh, the request of 1010Fh is cut to 9000h. A maximum below
  // the minimum is raised to need.
  uint32_t want = std::min<uint32_t>(largest, 0x10 + load_paras + uint32_t(maxalloc));
  want = std::max(want, need);
  uint16_t psp;
  dos_alloc(static_cast<uint16_t>(want), &psp, &largest);
  psp_seg_ = psp;
  uint16_t load_seg = static_cast<uint16_t>(psp + 0x10);
  std::memcpy(low_ + load_seg * 16u, f.data() + start, load_size);
  for (uint32_t i = 0; i < nrel; ++i) {
    size_t at = reloc + i * 4u;
    if (at + 4 > f.size()) {
      *error = opt_.program + ": damaged relocation table";
      return false;
    }
    // Each entry is an offset and a segment relative to the image. With load_seg 1000h, entry
    // 0002h:0005h means linear 10025h, and a word 0010h there becomes 1010h.
    uint32_t lin = static_cast<uint16_t>(load_seg + w(at + 2)) * 16u + w(at);
    if (lin + 2 > kLowSize) continue;
    uint16_t v;
    std::memcpy(&v, low_ + lin, 2);
    v = static_cast<uint16_t>(v + load_seg);
    std::memcpy(low_ + lin, &v, 2);
  }
  setup_psp(psp, static_cast<uint16_t>(psp + want), env_seg_);
  // Registers as DOS leaves them for a new program. Real-mode code runs in
  // virtual-8086 mode (as under a DPMI host), with IOPL 3 so that CLI, STI,
  // PUSHF, POPF and INT behave as in real mode.
  uint32_t cr0 = 0x11, v86 = 0x23202;
  uc_reg_write(uc_, UC_X86_REG_CR0, &cr0);
  // Virtual-8086 mode has to be on before the segment registers are written, so that they accept
  // paragraph numbers and need no descriptors.
  uc_reg_write(uc_, UC_X86_REG_EFLAGS, &v86);
  write_seg(UC_X86_REG_CS, static_cast<uint16_t>(load_seg + cs));
  write_seg(UC_X86_REG_SS, static_cast<uint16_t>(load_seg + ss));
  write_seg(UC_X86_REG_DS, psp);
  write_seg(UC_X86_REG_ES, psp);
  uint32_t esp = sp, eip = ip, zero = 0;
  uc_reg_write(uc_, UC_X86_REG_ESP, &esp);
  uc_reg_write(uc_, UC_X86_REG_EIP, &eip);
  uc_reg_write(uc_, UC_X86_REG_EAX, &zero);
  return true;
}

// Starts the 32-bit image the way the stub would leave it.
bool Machine::start_image(const std::vector<uint8_t>& f, std::string* error) {
  // The tag at 40h and five double words from 44h end at 58h, which is the smallest size that can
  // be read.
  if (f.size() < 0x58 || std::memcmp(f.data() + 0x40, "QF32", 4) != 0) {
    *error = opt_.program + ": no QF32 descriptor at file offset 40h";
    return false;
  }
  uint32_t d[5];
  std::memcpy(d, f.data() + 0x44, 20);
  uint32_t img_off = d[0], img_bytes = d[1], mem_size = d[2], entry = d[3], stack = d[4];
  // The sum is made in 64 bits so that large values cannot wrap, and the image must fit in the
  // memory it asks for, since the rest is cleared by subtraction.
  if (uint64_t(img_off) + img_bytes > f.size() || img_bytes > mem_size) {
    *error = opt_.program + ": QF32 descriptor points outside the file";
    return false;
  }
  if (stack == 0) stack = 0x10000;
  // Both parts are rounded up to 4 KiB pages: 12345h of memory and 10000h of stack give 13000h +
  // 10000h = 23000h. A stack size of 0 was replaced by 64 KiB.
  uint64_t total = ((uint64_t(mem_size) + 0xFFF) & ~0xFFFull) + ((uint64_t(stack) + 0xFFF) & ~0xFFFull);
  uint32_t base = 0, handle = 0;
  if (total > kExtLimit || ext_alloc(static_cast<uint32_t>(total), &base, &handle) != 0) {
    *error = opt_.program + ": image too large";
    return false;
  }
  // As the stub leaves it: the image, then bss and stack cleared.
  uint8_t* image = host(base, static_cast<uint32_t>(total));
  std::memcpy(image, f.data() + img_off, img_bytes);
  std::memset(image + img_bytes, 0, total - img_bytes);
  int first = alloc_desc(2);
  // Code and data share the base of the image and reach up to 4 GiB, so offset 0 is the image's
  // first byte and the same offset works through either selector.
  set_desc(first, base, 0xFFFFFFFF, 0xFA, 0x4);
  set_desc(first + 1, base, 0xFFFFFFFF, 0xF2, 0x4);
  uint16_t code = static_cast<uint16_t>(first * 8 + 3), data = static_cast<uint16_t>(code + 8);
  // ESP starts at the end of the block, so the stack grows down through the pages reserved for it
  // behind the program's memory.
  enter_protected_mode(code, entry, data, static_cast<uint32_t>(total), data, data);
  // The library's stub leaves FS and GS on the data selector too.
  write_seg(UC_X86_REG_FS, data);
  write_seg(UC_X86_REG_GS, data);
  // The segment loads report a failure only through stopped_.
  return !stopped_;
}

RunResult Machine::run() {
  // The emulator maps low_ itself, not a copy: what host code writes there is what the program
  // reads.
  if (uc_open(UC_ARCH_X86, UC_MODE_32, &uc_) != UC_ERR_OK ||
      uc_mem_map_ptr(uc_, 0, kLowSize, kCodeGuardedMemory, low_) != UC_ERR_OK) {
    result_.outcome = Outcome::LoadError;
    result_.exit_code = kStatusLoadError;
    result_.message = "qfrun: cannot start the CPU emulator";
    return result_;
  }
  uc_hook h;
  add_machine_hooks(uc_, this);
  // A range whose start lies above its end makes Unicorn apply the hook to all addresses.
  uc_hook_add(uc_, &h, UC_HOOK_INSN, reinterpret_cast<void*>(hook_in), this, 1, 0, UC_X86_INS_IN);
  uc_hook_add(uc_, &h, UC_HOOK_INSN, reinterpret_cast<void*>(hook_out), this, 1, 0, UC_X86_INS_OUT);

  std::string error;
  if (!load(&error)) {
    // A load that failed through fail() has already filled in its outcome and message; error is
    // empty then.
    if (!stopped_) {
      result_.outcome = Outcome::LoadError;
      result_.exit_code = kStatusLoadError;
      result_.message = "qfrun: " + error;
    }
    result_.screen = screen_.render(opt_.raw);
    return result_;
  }
  uc_err err = run_cpu(
      this,
      [&] {
        // Asked for at each start of the CPU. The fault hooks set restart_ after pointing EIP at
        // the program's handler, so clearing it here makes one fault cause one restart.
        restart_ = false;
        uint32_t eip = 0;
        uc_reg_read(uc_, UC_X86_REG_EIP, &eip);
        return uint64_t(eip);
      },
      [&] { return restart_; });
  // The CPU returned although no outcome was set. An emulator error is placed by the start of the
  // last block; a plain stop is a fault too, because a program that ends properly goes through
  // exit_program.
  if (!stopped_) {
    if (err != UC_ERR_OK) {
      const char* what = uc_strerror(err);
      if (err == UC_ERR_INSN_INVALID) what = "invalid opcode";
      std::string where;
      uint16_t cs = read_seg(UC_X86_REG_CS);
      uint32_t base = pm_ ? desc_base(cs) : cs * 16u;
      where = hex(cs, 4) + ":" + hex(static_cast<uint32_t>(clock_.last_block() - base), pm_ ? 8 : 4) +
              " (in the block starting there)";
      fail(Outcome::Fault, what, where);
    } else {
      fail(Outcome::Fault, "the CPU stopped (HLT or an emulator stop)", where_now());
    }
  }
  result_.instructions = clock_.instructions();
  result_.work = clock_.work();
  result_.peak_memory = ext_peak_;
  result_.screen = screen_.render(opt_.raw);
  return result_;
}

namespace {
constexpr off_t kMaxProgramFile = off_t(256) << 20;
}  // namespace

// Hands run_machine to run_isolated, which supplies the mirror that the machine uses as its low
// memory.
RunResult run_program(const Options& options) {
  return run_isolated(options.raw, [&](ScreenMirror* mirror) { return run_machine(options, mirror); });
}

RunResult run_machine(const Options& options, ScreenMirror* mirror) {
  // No program this machine loads is near 256 MiB: a larger file is not
  // read into qfrun's memory.
  struct stat st;
  // When stat fails the run goes on, and the loader reports the file it cannot read.
  if (stat(options.program.c_str(), &st) == 0 && st.st_size > kMaxProgramFile) {
    RunResult r;
    r.outcome = Outcome::LoadError;
    r.exit_code = kStatusLoadError;
    r.message = "qfrun: " + options.program + " is larger than any program this machine loads (256 MiB)";
    return r;
  }
  // A PE executable runs in the Win32 machine; anything else is taken for
  // a DOS program.
  std::ifstream in(options.program, std::ios::binary);
  std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The stream test keeps an unopened file out of the Win32 path; it falls through to the DOS
  // machine, whose load() gives the error.
  if (in && is_pe(file)) {
    // These options have no effect on a PE program, so they are refused with a message and not
    // ignored.
    if (options.image_only || options.no_dpmi || !options.args.empty()) {
      RunResult r;
      r.outcome = Outcome::LoadError;
      r.exit_code = kStatusLoadError;
      r.message = "qfrun: --image, --no-dpmi and --args apply to DOS programs only";
      return r;
    }
    return run_win32(options, file, mirror);
  }
  Machine m(options, mirror);
  return m.run();
}

}  // namespace qfrun
