/*
 * Runs a Win32 program in a CPU emulator, with the system functions done by the host. load maps
 * the image, a guarded stack and a page of traps, and points each import at its trap. A call to
 * one leads through on_interrupt to api_trap, which runs the member function from kApis and
 * returns to the program. Faults go to raise, which starts the program's own filter through
 * call_program; return_trap picks up when it returns. fail and exit_program set stopped_, and the
 * first outcome stands, while pending_ marks a call into the program that is still under way.
 */
#include "win32.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "cpu.hpp"
#include "notes.hpp"

namespace qfrun {

namespace {

// Exception codes of the Windows CPU faults.
enum ExceptionCode : uint32_t {
  kAccessViolation = 0xC0000005,
  kIllegalInstruction = 0xC000001D,
  kArrayBoundsExceeded = 0xC000008C,
  kFloatInvalidOperation = 0xC0000090,
  kIntegerDivideByZero = 0xC0000094,
  kIntegerOverflow = 0xC0000095,
  kPrivilegedInstruction = 0xC0000096,
  kStackOverflow = 0xC00000FD,
  kBreakpoint = 0x80000003,
  kSingleStep = 0x80000004,
  kDatatypeMisalignment = 0x80000002,
};

// What an exception filter returns.
constexpr uint32_t kContinueExecution = 0xFFFFFFFF;

// CPU exception vectors.
enum CpuException : uint32_t {
  kDivideError = 0x00,
  kDebug = 0x01,
  kBreakpointVector = 0x03,
  kOverflow = 0x04,
  kBound = 0x05,
  kStackFault = 0x0C,
  kGeneralProtection = 0x0D,
  kFpuError = 0x10,
  kAlignmentCheck = 0x11,
};

// Access kinds in an access violation's first parameter.
enum AccessKind : uint32_t { kRead = 0, kWrite = 1, kExecute = 8 };

// CONTEXT (x86) offsets and flags.
constexpr uint32_t kContextSize = 0x2CC;
constexpr uint32_t kContextFull = 0x1003F;  // i386 | control, integer, segments, FP, debug, extended
// Five 32-bit fields and room for 15 parameters: 20 + 15 * 4 = 80 = 50h.
constexpr uint32_t kExceptionRecordSize = 0x50;

// Windows error codes set for failures (GetLastError is not emulated, but
// the failures are those Windows reports).
constexpr uint32_t kInvalidHandleValue = 0xFFFFFFFF;

// CreateFileA dispositions and access rights.
enum Disposition : uint32_t {
  kCreateNew = 1,
  kCreateAlways = 2,
  kOpenExisting = 3,
  kOpenAlways = 4,
  kTruncateExisting = 5,
};
constexpr uint32_t kGenericRead = 0x80000000;
constexpr uint32_t kGenericWrite = 0x40000000;

// Heap flags.
constexpr uint32_t kHeapZeroMemory = 0x08;
constexpr uint32_t kHeapReallocInPlaceOnly = 0x10;
constexpr uint32_t kHeapAlign = 8;
constexpr uint32_t kHeapMaxBlock = 0x7FFF0000;
// What a fresh block without HEAP_ZERO_MEMORY holds (as a debug heap fills
// it): a program that counts on zeros sees garbage.
constexpr uint32_t kUninitialisedFill = 0xBAADF00D;
constexpr uint32_t kVolatileGarbage = 0xCCCCCCCC;

// The largest file an NTFS volume holds (16 TiB less 64 KiB).
constexpr uint64_t kNtfsMaxFileSize = (1ull << 44) - 0x10000;
// Instructions that looking at one freed range of the heap takes.
constexpr uint64_t kFreeRangeCost = 4;
// What the host copies at a time between the program's memory and files.
constexpr uint32_t kChunk = 0x10000;

std::string hex(uint32_t v, int digits = 8) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*X", digits, v);
  return buf;
}

std::string lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The return value becomes the result of IN; on_port_access has by then arranged for the exception
// filter or ended the run.
uint32_t hook_in(uc_engine*, uint32_t, int, void* m) {
  static_cast<Win32Machine*>(m)->on_port_access();
  return 0xFFFFFFFF;
}
void hook_out(uc_engine*, uint32_t, int, uint32_t, void* m) { static_cast<Win32Machine*>(m)->on_port_access(); }

// One name gives both the string to match and the member to call, so the two cannot drift apart.
#define API(dll, name, args) \
  { dll, #name, args, &Win32Machine::name }
// args sets both how many stack words api_trap reads and how many bytes the trap's RET pops, so a
// wrong count would shift the program's stack on return. DLL names must be in lower case here, as
// find_api lowers the name it looks for.
constexpr Win32Api kApis[] = {
    API("kernel32.dll", ExitProcess, 1),
    API("kernel32.dll", GetProcessHeap, 0),
    API("kernel32.dll", HeapAlloc, 3),
    API("kernel32.dll", HeapReAlloc, 4),
    API("kernel32.dll", HeapFree, 3),
    API("kernel32.dll", CreateFileA, 7),
    API("kernel32.dll", CloseHandle, 1),
    API("kernel32.dll", ReadFile, 5),
    API("kernel32.dll", WriteFile, 5),
    API("kernel32.dll", SetFilePointer, 4),
    API("kernel32.dll", GetFileSize, 2),
    API("kernel32.dll", GetLocalTime, 1),
    API("kernel32.dll", GetTickCount, 0),
    API("kernel32.dll", GetModuleHandleA, 1),
    API("kernel32.dll", SetUnhandledExceptionFilter, 1),
    API("user32.dll", MessageBoxA, 4),
    API("user32.dll", LoadCursorA, 2),
    API("user32.dll", RegisterClassA, 1),
    API("user32.dll", CreateWindowExA, 12),
    API("user32.dll", PeekMessageA, 5),
    API("user32.dll", GetMessageA, 4),
    API("user32.dll", TranslateMessage, 1),
    API("user32.dll", DispatchMessageA, 1),
    API("user32.dll", DefWindowProcA, 4),
    API("user32.dll", PostQuitMessage, 1),
    API("user32.dll", InvalidateRect, 3),
    API("user32.dll", ScrollWindow, 5),
    API("user32.dll", ScrollWindowEx, 8),
    API("user32.dll", BeginPaint, 2),
    API("user32.dll", EndPaint, 2),
    API("gdi32.dll", GetStockObject, 1),
    API("gdi32.dll", SelectObject, 2),
    API("gdi32.dll", SetBkColor, 2),
    API("gdi32.dll", SetTextColor, 2),
    API("gdi32.dll", TextOutA, 5),
    API("gdi32.dll", ExtTextOutA, 8),
    API("gdi32.dll", ExtTextOutW, 8),
    API("gdi32.dll", CreateFontA, 14),
    API("gdi32.dll", DeleteObject, 1),
    API("gdi32.dll", GetTextMetricsA, 2),
};
#undef API

// The most stdcall arguments an emulated function takes (CreateFontA: 14).
constexpr int kMaxApiArgs = 14;
// Evaluated at compile time, because api_trap copies that many words into an array of kMaxApiArgs.
constexpr bool args_fit() {
  for (const auto& api : kApis)
    if (api.args > kMaxApiArgs) return false;
  return true;
}
static_assert(args_fit(), "an emulated function takes more arguments than api_trap reads");

// KERNEL32 and kernel32.dll both match; function names are compared exactly. Null is no error yet:
// bind_imports gives the import a trap all the same, and the run fails only when the program calls
// it.
const Win32Api* find_api(const std::string& dll, const std::string& name) {
  std::string d = lower(dll);
  if (d.find('.') == std::string::npos) d += ".dll";
  for (const auto& api : kApis)
    if (d == api.dll && name == api.name) return &api;
  return nullptr;
}

// Without a slash find_last_of gives npos, and npos + 1 is 0, so the whole name is kept.
// games/snake.exe becomes SNAKE.EXE.
std::string dos_file_name(const std::string& host_path) {
  std::string base = host_path.substr(host_path.find_last_of('/') + 1);
  for (auto& c : base) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return base;
}

uint32_t page_up(uint64_t v) { return static_cast<uint32_t>((v + 0xFFF) & ~uint64_t(0xFFF)); }

}  // namespace

// TextScreen addresses its cells from linear address 0, so screen_memory_ must reach the end of
// the video cells at B8000h + FA0h. It is the host's own buffer and not part of the program's
// memory. screen_ keeps a pointer into it, so the vector must not be resized.
Win32Machine::Win32Machine(Options options, const std::vector<uint8_t>& file, ScreenMirror* mirror)
    : opt_(std::move(options)),
      mirror_(mirror),
      file_(file),
      screen_memory_(TextScreen::kVideo + TextScreen::kCols * TextScreen::kRows * 2, 0),
      screen_(screen_memory_.data()),
      clock_(opt_.limit, opt_.start_ticks, opt_.start_seconds, opt_.time_limit) {
  keyboard_.add(opt_.keys);
  if (opt_.live) clock_.use_real_time();
  sandbox_ = std::make_unique<Sandbox>(opt_.dir, opt_.program, dos_file_name(opt_.program), opt_.disk_quota,
                                       kNtfsMaxFileSize, true);
  screen_.clear();
}

// The saved context is freed while the emulator is still open. uc_ can be null here, as it is
// opened by run and not by the constructor.
Win32Machine::~Win32Machine() {
  for (auto& [h, f] : files_) close(f.fd);
  if (scratch_context_) uc_context_free(scratch_context_);
  if (uc_) uc_close(uc_);
}

// ---------------------------------------------------------------- failures

void Win32Machine::fail(Outcome kind, const std::string& what, const std::string& at) {
  // The first outcome wins: a later failure, often a result of the first, changes nothing.
  // Stopping is only a request to the emulator, so the caller has to return by itself.
  if (stopped_) return;
  stopped_ = true;
  result_.outcome = kind;
  result_.exit_code = failure_status(kind, result_.exit_code);
  result_.message = "qfrun: " + what + (at.empty() ? "" : " at " + at);
  if (uc_) uc_emu_stop(uc_);
}

void Win32Machine::exit_program(uint32_t code) {
  if (stopped_) return;
  stopped_ = true;
  result_.outcome = Outcome::Exited;
  // The status keeps the low byte: 101h becomes 1.
  result_.exit_code = static_cast<int>(code & 0xFF);
  uc_emu_stop(uc_);
}

std::string Win32Machine::where(uint32_t eip) const { return hex(eip); }

// Valid while the return address is on top of the stack, as it is when an import trap has just
// been entered. An unreadable stack is reported as 0.
std::string Win32Machine::caller() {
  uint32_t ret = 0;
  read32(reg(UC_X86_REG_ESP), &ret);
  return hex(ret) + " (return address)";
}

// ---------------------------------------------------------------- registers, memory

uint32_t Win32Machine::reg(int r) {
  uint32_t v = 0;
  uc_reg_read(uc_, r, &v);
  return v;
}

void Win32Machine::set_reg(int r, uint32_t v) {
  // on_port_access turns this on: the address is then kept for the restart in run, and EIP in the
  // emulator is left alone.
  if (r == UC_X86_REG_EIP && defer_eip_) {
    resume_after_stop_ = v;
    return;
  }
  uc_reg_write(uc_, r, &v);
}

// Asks what the program may do, going by regions_; read and write below do not ask, and can reach
// memory the program cannot. The range may span neighbouring regions, and each must allow perms.
// 64-bit sums let it end at the top of the address space. A size of 0 is allowed anywhere.
bool Win32Machine::program_can(uint32_t addr, uint32_t size, uint32_t perms) const {
  uint64_t at = addr, end = uint64_t(addr) + size;
  while (at < end) {
    const Region* hit = nullptr;
    for (const auto& r : regions_)
      if (at >= r.base && at < uint64_t(r.base) + r.size) hit = &r;
    if (!hit || (hit->perms & perms) != perms) return false;
    at = uint64_t(hit->base) + hit->size;
  }
  return true;
}

bool Win32Machine::read(uint32_t addr, void* out, uint32_t size) {
  return size == 0 || uc_mem_read(uc_, addr, out, size) == UC_ERR_OK;
}

bool Win32Machine::write(uint32_t addr, const void* in, uint32_t size) {
  if (size == 0) return true;
  if (uc_mem_write(uc_, addr, in, size) != UC_ERR_OK) return false;
  // Code already translated from these addresses would otherwise keep running in its old form.
  uc_ctl_remove_cache(uc_, addr, uint64_t(addr) + size);
  return true;
}

// False for unreadable memory and when no NUL comes within max bytes; *out then holds what was
// read before that. Going byte by byte lets a string end on the last byte before an unmapped page.
bool Win32Machine::read_cstring(uint32_t addr, std::string* out, uint32_t max) {
  out->clear();
  for (uint32_t i = 0; i < max; ++i) {
    char c;
    if (!program_can(addr + i, 1, UC_PROT_READ) || !read(addr + i, &c, 1)) return false;
    if (c == 0) return true;
    *out += c;
  }
  return false;
}

// ESP moves only after the store has worked, so a failed push leaves it where it was; call_program
// builds on this.
bool Win32Machine::push32(uint32_t v) {
  uint32_t esp = reg(UC_X86_REG_ESP) - 4;
  if (!program_can(esp, 4, UC_PROT_WRITE) || !write32(esp, v)) return false;
  set_reg(UC_X86_REG_ESP, esp);
  return true;
}

// ---------------------------------------------------------------- loading

bool Win32Machine::map_region(uint32_t base, uint32_t size, uint32_t perms, const std::string& what,
                              std::string* error) {
  // Code is fetched through the code guard (the emulator's own execute
  // permission stays off; regions_ keeps the program's).
  if (uc_mem_map(uc_, base, size, perms & ~uint32_t(UC_PROT_EXEC)) != UC_ERR_OK) {
    *error = "cannot map " + what + " at " + hex(base);
    return false;
  }
  regions_.push_back(Region{base, size, perms});
  return true;
}

// The order matters: the image must be mapped before bind_imports writes into its import slots,
// and so must the trap page that receives the code. The stack and the descriptor table must exist
// before enter_flat_mode uses them.
bool Win32Machine::load(std::string* error) {
  std::string why;
  if (!parse_pe(file_, &pe_, &why)) {
    *error = opt_.program + ": " + why;
    return false;
  }
  uint32_t base = pe_.image_base;
  // Room is needed below the image for the gap and at least 64 KiB of stack, and the image must
  // end before the heap begins.
  if (base < kLowestMapping + kStackGap + 0x10000 || uint64_t(base) + pe_.image_size > kHeapBase) {
    *error = opt_.program + ": image base " + hex(base) + " is not where this machine loads programs";
    return false;
  }
  // Headers read-only, then each section with its own protection; what
  // lies between sections stays unmapped.
  uint32_t headers = page_up(std::max<uint32_t>(pe_.headers_size, 1));
  if (!map_region(base, headers, UC_PROT_READ, "the headers", error)) return false;
  write(base, file_.data(), std::min<uint32_t>(pe_.headers_size, static_cast<uint32_t>(file_.size())));
  for (const auto& s : pe_.sections) {
    uint32_t perms = 0;
    if (s.flags & kScnRead) perms |= UC_PROT_READ;
    if (s.flags & kScnWrite) perms |= UC_PROT_WRITE | UC_PROT_READ;
    if (s.flags & kScnExecute) perms |= UC_PROT_EXEC | UC_PROT_READ;
    uint32_t size = page_up(s.virtual_size);
    if (size == 0) continue;
    if (s.rva % kPage != 0 || !map_region(base + s.rva, size, perms, "section " + s.name, error)) return false;
    // When the section is larger in memory than in the file, the rest keeps the zeros of a new
    // mapping.
    write(base + s.rva, file_.data() + s.file_offset, s.raw_size);
  }
  // The stack, below the image with an unmapped gap in between.
  uint32_t stack_top = base - kStackGap;
  // At least 64 KiB, then cut to what lies above kLowestMapping. A reserve of 100000h has its
  // guard page 1000h above the bottom and FE000h usable bytes above that page.
  uint32_t reserve = page_up(std::max<uint32_t>(pe_.stack_reserve, 0x10000));
  reserve = std::min<uint32_t>(reserve, stack_top - kLowestMapping);
  // As on Windows, the last page of the reserve is never usable and the
  // page above it is the guard page: the first touch raises a stack
  // overflow and leaves that page to the exception's handling.
  uint32_t bottom = stack_top - reserve;
  stack_guard_ = bottom + kPage;
  if (!map_region(stack_guard_, kPage, UC_PROT_NONE, "the stack's guard page", error)) return false;
  if (!map_region(stack_guard_ + kPage, reserve - 2 * kPage, UC_PROT_READ | UC_PROT_WRITE, "the stack", error))
    return false;
  guard_armed_ = true;
  // Host traps: INT kTrapVector; RET 4*args (the stdcall callee pops its
  // arguments), one per import slot.
  if (!map_region(kHostCode, kHostCodeSize, UC_PROT_READ | UC_PROT_EXEC, "the host traps", error)) return false;
  if (!map_region(kGdt, kPage, UC_PROT_READ | UC_PROT_WRITE, "the descriptor table", error)) return false;
  regions_.back().perms = 0;  // the program has no business there
  bind_imports();
  if (stopped_) return false;
  // The entry point is called as a function: its RET ends the process
  // with EAX as the exit code, as when a thread's start routine returns.
  uint32_t esp = stack_top - 16;
  write32(esp, kHostCode + kExitTrap);
  enter_flat_mode(base + pe_.entry_rva, esp);
  return true;
}

// Unused bytes are CCh, so a jump between the traps hits a breakpoint. A trap is five bytes, CD
// vector C2 lo hi: for three arguments RET pops 12, stored as 0C 00. The number of an import trap
// is its index in imports_, which on_interrupt works out again from the address.
void Win32Machine::bind_imports() {
  std::vector<uint8_t> code(kHostCodeSize, 0xCC);
  auto put_trap = [&](uint32_t off, uint16_t pop) {
    code[off] = 0xCD;
    code[off + 1] = kTrapVector;
    code[off + 2] = 0xC2;  // RET imm16
    code[off + 3] = static_cast<uint8_t>(pop);
    code[off + 4] = static_cast<uint8_t>(pop >> 8);
  };
  put_trap(kReturnTrap, 0);
  put_trap(kExitTrap, 0);
  for (const auto& imp : pe_.imports) {
    uint32_t index = static_cast<uint32_t>(imports_.size());
    uint32_t off = kImportTraps + index * kTrapSize;
    if (off + kTrapSize > kHostCodeSize) {
      fail(Outcome::LoadError, opt_.program + ": too many imports");
      return;
    }
    const Win32Api* api = find_api(imp.dll, imp.name);
    imports_.push_back(Binding{imp, api});
    // An unknown function pops nothing, which does not matter, since api_trap ends the run before
    // its RET.
    put_trap(off, static_cast<uint16_t>(api ? api->args * 4 : 0));
    write32(pe_.image_base + imp.slot_rva, kHostCode + off);
  }
  write(kHostCode, code.data(), kHostCodeSize);
}

// A flat 32-bit model at privilege level 3 (privileged instructions fault
// as they do for a Windows program), IOPL 0, FS based at an address that is
// never mapped: no thread information block exists.
void Win32Machine::enter_flat_mode(uint32_t entry, uint32_t esp) {
  auto desc = [&](uint32_t index, uint32_t base, uint32_t limit, uint8_t access, uint8_t flags) {
    uint8_t d[8];
    // A limit of more than 20 bits is counted in 4 KiB pages instead: FFFFFFFFh becomes FFFFFh
    // with flag 8 set, which covers all 4 GiB.
    if (limit > 0xFFFFF) {
      limit >>= 12;
      flags |= 0x8;
    }
    d[0] = limit & 0xFF;
    d[1] = (limit >> 8) & 0xFF;
    d[2] = base & 0xFF;
    d[3] = (base >> 8) & 0xFF;
    d[4] = (base >> 16) & 0xFF;
    d[5] = access;
    d[6] = static_cast<uint8_t>(((flags & 0x0F) << 4) | ((limit >> 16) & 0x0F));
    d[7] = (base >> 24) & 0xFF;
    write(kGdt + index * 8, d, 8);
  };
  // Accessed bits preset: the CPU need not write the table.
  desc(kCodeSel >> 3, 0, 0xFFFFFFFF, 0xFB, 0x4);
  desc(kDataSel >> 3, 0, 0xFFFFFFFF, 0xF3, 0x4);
  desc(kFsSel >> 3, kTeb, kTebSize - 1, 0xF3, 0x4);
  uc_x86_mmr gdtr{};
  gdtr.base = kGdt;
  gdtr.limit = 4 * 8 - 1;
  uc_reg_write(uc_, UC_X86_REG_GDTR, &gdtr);
  set_reg(UC_X86_REG_CR0, 0x11);  // PE, ET
  // A stack segment loaded in virtual-8086 mode carries DPL 3, and the CPU
  // takes its privilege level from it: the way down to level 3.
  set_reg(UC_X86_REG_EFLAGS, 0x20002);
  uint16_t zero = 0;
  uc_reg_write(uc_, UC_X86_REG_SS, &zero);
  set_reg(UC_X86_REG_EFLAGS, 0x202);  // IF, IOPL 0
  // The selectors come last, since loading one reads its descriptor through GDTR and checks it
  // against the privilege level reached above.
  uint16_t data = kDataSel, fs = kFsSel, code = kCodeSel;
  uc_reg_write(uc_, UC_X86_REG_SS, &data);
  uc_reg_write(uc_, UC_X86_REG_DS, &data);
  uc_reg_write(uc_, UC_X86_REG_ES, &data);
  uc_reg_write(uc_, UC_X86_REG_FS, &fs);
  uc_reg_write(uc_, UC_X86_REG_GS, &fs);
  uc_reg_write(uc_, UC_X86_REG_CS, &code);
  set_reg(UC_X86_REG_ESP, esp);
  set_reg(UC_X86_REG_EIP, entry);
  for (int r :
       {UC_X86_REG_EAX, UC_X86_REG_EBX, UC_X86_REG_ECX, UC_X86_REG_EDX, UC_X86_REG_ESI, UC_X86_REG_EDI, UC_X86_REG_EBP})
    set_reg(r, 0);
}

// ---------------------------------------------------------------- hooks

void Win32Machine::on_block(uint64_t address) {
  if (clock_.count_block(uc_, address) && clock_.over_limit())
    fail(Outcome::Limit, clock_.limit_report(), where(static_cast<uint32_t>(address)));
  // About a millisecond of the host's time between looks at the terminal.
  if (opt_.live && ++live_blocks_ >= 4096) {
    live_blocks_ = 0;
    live_pump();
  }
}

bool Win32Machine::charge(uint64_t instructions) {
  if (clock_.charge(instructions)) return true;
  fail(Outcome::Limit, clock_.limit_report(), caller());
  return false;
}

// Call this before storing a result through a program pointer, and return at once on false: the
// exception is already under way. If the filter continues, execution resumes at resume_eip_, the
// trap's RET. pending_ keeps api_trap from overwriting the registers the filter is to start with.
bool Win32Machine::out_param(uint32_t addr, uint32_t size, const char* what) {
  if (program_can(addr, size, UC_PROT_WRITE)) return true;
  raise(kAccessViolation, resume_eip_, {kWrite, addr}, std::string(what) + " into unwritable memory");
  pending_ = true;
  return false;
}

bool Win32Machine::live_pump(bool force_draw, int wait_ms) {
  opt_.live->poll(keyboard_, wait_ms);
  if (opt_.live->interrupted()) {
    fail(Outcome::Interrupted, "interrupted (Ctrl+C)", where(static_cast<uint32_t>(clock_.last_block())));
    return false;
  }
  // The text window has no cursor.
  opt_.live->draw(screen_.cells(), 0, -1, force_draw);
  return true;
}

// Both INT instructions and CPU exceptions arrive here. After INT n EIP is two bytes on, so CD n
// just before it marks a software interrupt; a fault leaves EIP at the instruction itself. The
// one-byte INT 3 has no CDh and goes the way of the exceptions. Software interrupts count as
// service calls only from inside the trap page.
void Win32Machine::on_interrupt(uint32_t intno) {
  if (stopped_) return;
  uint32_t eip = reg(UC_X86_REG_EIP);
  uint8_t code[2] = {0, 0};
  bool software = read(eip - 2, code, 2) && code[0] == 0xCD && code[1] == intno;
  if (!software) {
    cpu_exception(intno, eip);
    return;
  }
  uint32_t at = eip - 2;
  if (at >= kHostCode && at < kHostCode + kHostCodeSize) {
    // The offset picks the service. Import traps must start exactly at a multiple of kTrapSize:
    // the offset kImportTraps + 2 * kTrapSize is import 2.
    uint32_t off = at - kHostCode;
    if (off == kReturnTrap) {
      return_trap();
    } else if (off == kExitTrap) {
      exit_program(reg(UC_X86_REG_EAX));
    } else if (off >= kImportTraps && (off - kImportTraps) % kTrapSize == 0 &&
               (off - kImportTraps) / kTrapSize < imports_.size()) {
      api_trap((off - kImportTraps) / kTrapSize, eip);
    } else {
      fail(Outcome::Fault, "jump into the host's trap page", where(at));
    }
    return;
  }
  // INT n outside the traps: the gate is not open to the program, so it
  // faults as a general protection fault (an access violation).
  raise(kAccessViolation, at, {kRead, 0xFFFFFFFF}, "INT " + hex(intno, 2) + "h");
}

// Returns false on each path, so the emulator stops with an error instead of retrying the access.
// If the exception could be handed to the filter, restart_ makes run start again there.
bool Win32Machine::on_invalid_memory(int type, uint64_t address, int size) {
  uint32_t addr = static_cast<uint32_t>(address);
  uint32_t block = static_cast<uint32_t>(clock_.last_block());
  // FS is based at kTeb, so its accesses come out in this range. The test comes first so that they
  // are reported as such and not as an access violation.
  if (addr >= kTeb && addr < kTeb + kTebSize) {
    fail(Outcome::Unsupported,
         "the program uses FS (the thread information block), which this machine does not "
         "emulate (address FS:" +
             hex(addr - kTeb, 4) + ")",
         where(block) + " (in the block starting there)");
    return false;
  }
  if ((type == UC_MEM_READ_PROT || type == UC_MEM_WRITE_PROT) && guard_armed_ && addr >= stack_guard_ &&
      addr < stack_guard_ + kPage) {
    // The guard is released before raise, because the filter's records go on this same stack and
    // raise requires writable memory for them.
    release_guard();
    raise(kStackOverflow, block, {type == UC_MEM_WRITE_PROT ? kWrite : kRead, addr},
          "stack overflow (the guard page at " + hex(stack_guard_) + " touched)");
    if (!stopped_) restart_ = true;
    return false;
  }
  uint32_t kind = kRead;
  const char* what = "read from unmapped memory";
  switch (type) {
    case UC_MEM_WRITE_UNMAPPED:
      kind = kWrite;
      what = "write to unmapped memory";
      break;
    case UC_MEM_FETCH_UNMAPPED:
      kind = kExecute;
      what = "execution of unmapped memory";
      break;
    case UC_MEM_WRITE_PROT:
      kind = kWrite;
      what = "write to read-only memory";
      break;
    case UC_MEM_READ_PROT: what = "read from protected memory"; break;
    case UC_MEM_FETCH_PROT:
      kind = kExecute;
      what = "execution of non-executable memory";
      break;
    default: break;
  }
  // The CPU state is exact only to the start of the translated block; a
  // jump into nowhere faults at its target.
  uint32_t eip = kind == kExecute ? addr : block;
  raise(kAccessViolation, eip, {kind, addr},
        std::string(what) + " (address " + hex(addr) + ", " + std::to_string(size) + " bytes)");
  if (!stopped_) restart_ = true;
  return false;
}

bool Win32Machine::on_invalid_instruction() {
  uint32_t eip = reg(UC_X86_REG_EIP);
  raise(kIllegalInstruction, eip, {}, "invalid opcode");
  if (!stopped_) restart_ = true;
  return false;
}

// The emulator does not check the I/O permission of IN and OUT: at
// privilege level 3 with IOPL 0 they are privileged instructions.
void Win32Machine::on_port_access() {
  if (stopped_) return;
  // EIP written inside an instruction hook is lost when the translated
  // block ends: the emulator stops there instead and starts again at the
  // filter (the rest of the block still runs).
  defer_eip_ = true;
  raise(kPrivilegedInstruction, reg(UC_X86_REG_EIP), {}, "port I/O (privileged instruction)");
  defer_eip_ = false;
  if (stopped_) return;
  // resume_after_stop_ now holds the filter's address, and the start function in run takes it in
  // place of EIP.
  restart_ = true;
  uc_emu_stop(uc_);
}

// ---------------------------------------------------------------- exceptions

void Win32Machine::release_guard() {
  // Both views must change together: the emulator's protection and the rights in regions_ that
  // program_can reads. Only load arms the guard, so it fires at most once in a run.
  guard_armed_ = false;
  uc_mem_protect(uc_, stack_guard_, kPage, UC_PROT_READ | UC_PROT_WRITE);
  for (auto& r : regions_)
    if (r.base == stack_guard_) r.perms = UC_PROT_READ | UC_PROT_WRITE;
}

void Win32Machine::cpu_exception(uint32_t intno, uint32_t eip) {
  switch (intno) {
    case kDivideError: raise(kIntegerDivideByZero, eip, {}, "divide error"); break;
    case kDebug: raise(kSingleStep, eip, {}, "single step"); break;
    // INT 3 leaves EIP after its single byte, so eip - 1 is the address of the CCh itself.
    case kBreakpointVector: raise(kBreakpoint, eip - 1, {}, "breakpoint (INT 3)"); break;
    case kOverflow: raise(kIntegerOverflow, eip, {}, "overflow (INTO)"); break;
    case kBound: raise(kArrayBoundsExceeded, eip, {}, "BOUND range exceeded"); break;
    case kFpuError: raise(kFloatInvalidOperation, eip, {}, "floating-point error"); break;
    case kAlignmentCheck: raise(kDatatypeMisalignment, eip, {}, "alignment check"); break;
    case kStackFault: raise(kStackOverflow, eip, {}, "stack fault"); break;
    case kGeneralProtection: {
      // Privileged instructions (HLT, CLI, STI, port I/O, system registers)
      // are told apart from other protection faults by their opcode.
      uint8_t b[16] = {};
      read(eip, b, sizeof b);
      // Prefixes are skipped to reach the opcode: in F3 6E the REP goes and 6Eh, OUTSB, counts as
      // privileged. strchr also matches the closing NUL of its string, so b[i] has to be tested as
      // well.
      size_t i = 0;
      while (i < 15 && std::strchr("\x26\x2E\x36\x3E\x64\x65\x66\x67\xF0\xF2\xF3", b[i]) && b[i]) ++i;
      uint8_t op = b[i], op2 = b[i + 1];
      bool privileged = op == 0xF4 || op == 0xFA || op == 0xFB || (op >= 0xE4 && op <= 0xE7) ||
                        (op >= 0xEC && op <= 0xEF) || (op >= 0x6C && op <= 0x6F) ||
                        (op == 0x0F && (op2 <= 0x01 || op2 == 0x06 || op2 == 0x08 || op2 == 0x09 ||
                                        (op2 >= 0x20 && op2 <= 0x23) || op2 == 0x30 || op2 == 0x32));
      if (privileged)
        raise(kPrivilegedInstruction, eip, {}, "privileged instruction");
      else
        raise(kAccessViolation, eip, {kRead, 0xFFFFFFFF}, "general protection fault");
      break;
    }
    default: raise(kAccessViolation, eip, {kRead, 0xFFFFFFFF}, "CPU exception " + hex(intno, 2) + "h"); break;
  }
  forget_pending_exception(uc_, &scratch_context_);
}

// Delivers an exception as Windows does to a program without handlers of
// its own: the unhandled-exception filter runs on the faulting stack with
// EXCEPTION_POINTERS; EXCEPTION_CONTINUE_EXECUTION resumes with the
// CONTEXT as the filter left it, anything else ends the process.
void Win32Machine::raise(uint32_t code, uint32_t eip, const std::vector<uint32_t>& info, const std::string& what) {
  std::string report = what + " (exception " + hex(code) + ")";
  // An exception inside the filter is not delivered to it again; it ends the run.
  if (!exception_filter_ || in_filter_) {
    fail(Outcome::Fault, report + (in_filter_ ? " inside the exception filter" : ", no exception filter"), where(eip));
    return;
  }
  uint32_t esp = reg(UC_X86_REG_ESP);
  // The records go below the program's stack data, with 100h bytes left free and the context
  // aligned to 16. For ESP = 12FF80h, ctx is 12FBB0h, rec 12FB60h and ptrs 12FB58h.
  uint32_t ctx = (esp - 0x100 - kContextSize) & ~15u;
  uint32_t rec = ctx - kExceptionRecordSize;
  uint32_t ptrs = rec - 8;
  // The 8 bytes below ptrs are for what call_program pushes: the argument and the return address.
  if (!program_can(ptrs - 8, esp - (ptrs - 8), UC_PROT_WRITE)) {
    fail(Outcome::Fault, report + ", and no stack left for the exception filter", where(eip));
    return;
  }
  std::vector<uint8_t> c(kContextSize, 0);
  auto put = [&](uint32_t off, uint32_t v) { std::memcpy(c.data() + off, &v, 4); };
  put(0x00, kContextFull);
  put(0x8C, reg(UC_X86_REG_GS));
  put(0x90, reg(UC_X86_REG_FS));
  put(0x94, reg(UC_X86_REG_ES));
  put(0x98, reg(UC_X86_REG_DS));
  put(0x9C, reg(UC_X86_REG_EDI));
  put(0xA0, reg(UC_X86_REG_ESI));
  put(0xA4, reg(UC_X86_REG_EBX));
  put(0xA8, reg(UC_X86_REG_EDX));
  put(0xAC, reg(UC_X86_REG_ECX));
  put(0xB0, reg(UC_X86_REG_EAX));
  put(0xB4, reg(UC_X86_REG_EBP));
  put(0xB8, eip);
  put(0xBC, reg(UC_X86_REG_CS));
  put(0xC0, reg(UC_X86_REG_EFLAGS));
  // This is ESP at the exception, not the lowered one; the program gets it back when the filter
  // continues.
  put(0xC4, esp);
  put(0xC8, reg(UC_X86_REG_SS));
  write(ctx, c.data(), kContextSize);
  std::vector<uint8_t> r(kExceptionRecordSize, 0);
  auto putr = [&](uint32_t off, uint32_t v) { std::memcpy(r.data() + off, &v, 4); };
  putr(0x00, code);
  putr(0x0C, eip);
  putr(0x10, static_cast<uint32_t>(info.size()));
  // 14h + 4 * 15 is 50h, the size of the record, so 15 parameters are all that fit.
  for (size_t i = 0; i < info.size() && i < 15; ++i) putr(0x14 + 4 * static_cast<uint32_t>(i), info[i]);
  write(rec, r.data(), kExceptionRecordSize);
  write32(ptrs, rec);
  write32(ptrs + 4, ctx);
  set_reg(UC_X86_REG_ESP, ptrs);
  in_filter_ = true;
  // Returns at once: the filter runs when the emulator goes on, and the lambda is called later
  // from return_trap. It therefore captures copies of the locals; references to them would be dead
  // by then.
  call_program(exception_filter_, {ptrs}, [this, ctx, report, eip](uint32_t verdict) {
    in_filter_ = false;
    if (verdict != kContinueExecution) {
      fail(Outcome::Fault,
           report + ", the exception filter returned " + std::to_string(int32_t(verdict)) + " (the process ends)",
           where(eip));
      return;
    }
    uint8_t c2[kContextSize];
    read(ctx, c2, kContextSize);
    auto get = [&](uint32_t off) {
      uint32_t v;
      std::memcpy(&v, c2 + off, 4);
      return v;
    };
    const std::pair<int, uint32_t> regs[] = {{UC_X86_REG_EDI, 0x9C}, {UC_X86_REG_ESI, 0xA0}, {UC_X86_REG_EBX, 0xA4},
                                             {UC_X86_REG_EDX, 0xA8}, {UC_X86_REG_ECX, 0xAC}, {UC_X86_REG_EAX, 0xB0},
                                             {UC_X86_REG_EBP, 0xB4}, {UC_X86_REG_ESP, 0xC4}, {UC_X86_REG_EIP, 0xB8}};
    // ESP comes from the context too and replaces the value that return_trap has just restored.
    for (const auto& [rg, off] : regs) set_reg(rg, get(off));
    uint32_t flags = (get(0xC0) & 0xCD5) | 0x202;  // arithmetic flags, DF; IF on, IOPL 0
    set_reg(UC_X86_REG_EFLAGS, flags);
  });
}

// ---------------------------------------------------------------- traps

void Win32Machine::api_trap(uint32_t index, uint32_t resume_eip) {
  const Binding& b = imports_[index];
  if (!b.api) {
    fail(Outcome::Unsupported, "unsupported Win32 function " + b.import.dll + "!" + b.import.name + " called",
         caller());
    return;
  }
  uint32_t args[kMaxApiArgs] = {};
  uint32_t esp = reg(UC_X86_REG_ESP);
  // ESP points at the return address, so the first argument is at ESP + 4. args_fit has made sure
  // that the array is large enough.
  if (!read(esp + 4, args, 4 * b.api->args)) {
    fail(Outcome::Fault, "stack fault reading the arguments of " + std::string(b.api->name), caller());
    return;
  }
  if (opt_.trace) {
    std::string line = "qfrun: " + b.import.dll + "!" + b.import.name + "(";
    for (int i = 0; i < b.api->args; ++i) line += (i ? ", " : "") + hex(args[i]);
    std::fprintf(stderr, "%s) from %s\n", printable(line, SIZE_MAX).c_str(), caller().c_str());
  }
  // Windows' own code runs on the program's stack: with less than it needs
  // left, the call overflows the stack.
  uint32_t usable = stack_guard_ + (guard_armed_ ? kPage : 0);
  // While the guard is armed, its page does not count as usable stack. Once released it does, and
  // a second shortage ends the run, since no guard is left to raise the exception with.
  if (esp < usable + kApiStack) {
    std::string what = std::string(b.api->name) + " called with " + std::to_string(esp > usable ? esp - usable : 0) +
                       " bytes of stack left";
    if (!guard_armed_) {
      fail(Outcome::Fault, "stack overflow: " + what + " after the guard page was used (the process ends)", caller());
      return;
    }
    release_guard();
    raise(kStackOverflow, resume_eip, {kWrite, usable - 4}, "stack overflow: " + what);
    return;
  }
  current_api_ = &b;
  resume_eip_ = resume_eip;
  pending_ = false;
  if (!charge(InstructionClock::kServiceCost)) return;
  uint32_t result = (this->*(b.api->fn))(args);
  // If the handler has called into the program or raised an exception, EIP already points there,
  // and api_return would overwrite it and lose the call.
  if (stopped_ || pending_) return;
  api_return(resume_eip, result);
}

// Goes on at the trap's RET, which pops the return address and the arguments; ESP is left as it is
// for that.
void Win32Machine::api_return(uint32_t resume_eip, uint32_t result) {
  set_reg(UC_X86_REG_EAX, result);
  clobber_volatile();
  set_reg(UC_X86_REG_EIP, resume_eip);
}

// ECX and EDX do not survive a Windows API call: code that counts on them
// must fail here as it would there.
void Win32Machine::clobber_volatile() {
  set_reg(UC_X86_REG_ECX, kVolatileGarbage);
  set_reg(UC_X86_REG_EDX, kVolatileGarbage);
}

// Only prepares the call: the program's function runs once the emulator goes on, and done gets its
// EAX from return_trap. Arguments are pushed from last to first, so the first is on top. A failed
// push leaves ESP unchanged and the next one tries the same address, so checking the last push is
// enough.
void Win32Machine::call_program(uint32_t func, const std::vector<uint32_t>& args, std::function<void(uint32_t)> done) {
  uint32_t esp = reg(UC_X86_REG_ESP);
  for (auto it = args.rbegin(); it != args.rend(); ++it) push32(*it);
  if (!push32(kHostCode + kReturnTrap)) {
    fail(Outcome::Fault, "stack overflow calling back into the program", where(func));
    return;
  }
  // The ESP from before the pushes is saved, so it does not matter whether the callee pops its own
  // arguments.
  callbacks_.push_back(Callback{esp, std::move(done)});
  pending_ = true;
  set_reg(UC_X86_REG_EIP, func);
}

void Win32Machine::return_trap() {
  if (callbacks_.empty()) {
    fail(Outcome::Fault, "return into the host's trap page without a call", caller());
    return;
  }
  // Taken off the list before done runs, as done may start another call and add an entry; nested
  // calls end in reverse order. pending_ is cleared first for the same reason: done may set it
  // again.
  Callback cb = std::move(callbacks_.back());
  callbacks_.pop_back();
  uint32_t result = reg(UC_X86_REG_EAX);
  set_reg(UC_X86_REG_ESP, cb.esp);
  pending_ = false;
  cb.done(result);
}

// ---------------------------------------------------------------- kernel32

uint32_t Win32Machine::ExitProcess(const uint32_t* a) {
  exit_program(a[0]);
  return 0;
}

uint32_t Win32Machine::GetProcessHeap(const uint32_t*) { return kHeapHandle; }

// Both work a chunk at a time (a multiple of 4 bytes): the host's memory
// stays small whatever the size.
void Win32Machine::fill(uint32_t addr, uint32_t size, uint32_t pattern) {
  std::vector<uint8_t> bytes(std::min(size, kChunk));
  // Low byte first: BAADF00Dh is stored as 0D F0 AD BA, which the program reads back as that
  // 32-bit word.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(pattern >> (8 * (i % 4)));
  for (uint32_t done = 0; done < size; done += kChunk) write(addr + done, bytes.data(), std::min(kChunk, size - done));
}

// Copies forward, so to must not lie inside the source range; HeapReAlloc passes two separate
// blocks.
void Win32Machine::copy(uint32_t to, uint32_t from, uint32_t size) {
  std::vector<uint8_t> bytes(std::min(size, kChunk));
  for (uint32_t done = 0; done < size; done += kChunk) {
    uint32_t n = std::min(kChunk, size - done);
    read(from + done, bytes.data(), n);
    write(to + done, bytes.data(), n);
  }
}

bool Win32Machine::heap_block(uint32_t addr, uint32_t* size) {
  auto it = heap_used_.find(addr);
  if (it == heap_used_.end()) return false;
  *size = it->second;
  return true;
}

// First fit among the freed ranges, else fresh memory at the top.
uint32_t Win32Machine::heap_alloc(uint32_t size) {
  // At least 8 bytes even for size 0, so that each block has an address of its own; 13 becomes 16.
  // HeapAlloc and HeapReAlloc limit size beforehand, so the sum cannot wrap.
  uint32_t need = std::max<uint32_t>((size + kHeapAlign - 1) & ~(kHeapAlign - 1), kHeapAlign);
  uint64_t looked_at = 0;  // the search's time is the program's: counted against the limit
  for (auto it = heap_free_.begin(); it != heap_free_.end(); ++it) {
    ++looked_at;
    if (it->second < need) continue;
    if (!charge(looked_at * kFreeRangeCost)) return 0;
    // Both values are taken before erase makes the iterator invalid. The rest of the range goes
    // back: 30h bytes at 1000h with a need of 10h leave 20h at 1010h.
    uint32_t addr = it->first, left = it->second - need;
    heap_free_.erase(it);
    if (left) heap_free_[addr + need] = left;
    heap_used_[addr] = need;
    count_heap(need);
    return addr;
  }
  if (!charge(looked_at * kFreeRangeCost) || uint64_t(heap_top_) + need > kHeapLimit) return 0;
  uint32_t addr = heap_top_;
  heap_top_ += need;
  if (heap_top_ > heap_mapped_) {
    // Maps whole multiples of kHeapChunk, so that small blocks do not each call for a new region.
    uint32_t grow = page_up(heap_top_ - heap_mapped_);
    grow = (grow + kHeapChunk - 1) / kHeapChunk * kHeapChunk;
    std::string error;
    if (!map_region(heap_mapped_, grow, UC_PROT_READ | UC_PROT_WRITE, "heap", &error)) {
      heap_top_ = addr;
      return 0;
    }
    heap_mapped_ += grow;
  }
  heap_used_[addr] = need;
  count_heap(need);
  return addr;
}

void Win32Machine::count_heap(uint32_t added) {
  heap_in_use_ += added;
  heap_peak_ = std::max(heap_peak_, heap_in_use_);
}

// addr must be a block in heap_used_, as the iterator is used unchecked. The range is merged with
// the free one after it and then the one before it, so no two free ranges touch. With 10h free at
// 1000h and 8 at 1030h, freeing 20h at 1010h gives one range of 38h at 1000h.
void Win32Machine::heap_free(uint32_t addr) {
  auto used = heap_used_.find(addr);
  uint32_t size = used->second;
  heap_in_use_ -= size;
  heap_used_.erase(used);
  heap_requested_.erase(addr);
  auto next = heap_free_.find(addr + size);
  if (next != heap_free_.end()) {
    size += next->second;
    heap_free_.erase(next);
  }
  auto prev = heap_free_.lower_bound(addr);
  if (prev != heap_free_.begin()) {
    --prev;
    if (prev->first + prev->second == addr) {
      prev->second += size;
      return;
    }
  }
  heap_free_[addr] = size;
}

uint32_t Win32Machine::HeapAlloc(const uint32_t* a) {
  if (a[0] != kHeapHandle) {
    fail(Outcome::Fault, "HeapAlloc on a handle that is no heap (" + hex(a[0]) + ")", caller());
    return 0;
  }
  if (a[2] >= kHeapMaxBlock) return 0;
  uint32_t addr = heap_alloc(a[2]);
  if (addr) {
    // The exact size is kept beside the rounded one, because HeapReAlloc copies and refills by
    // what the program asked for.
    heap_requested_[addr] = a[2];
    if (!charge(InstructionClock::cost_of(heap_used_[addr]))) return 0;
    fill(addr, heap_used_[addr], (a[1] & kHeapZeroMemory) ? 0 : kUninitialisedFill);
  }
  return addr;
}

uint32_t Win32Machine::HeapReAlloc(const uint32_t* a) {
  uint32_t flags = a[1], old = a[2], size = a[3], old_size = 0;
  if (a[0] != kHeapHandle || !heap_block(old, &old_size)) {
    fail(Outcome::Fault, "HeapReAlloc of " + hex(old) + ", which is no block of the heap", caller());
    return 0;
  }
  if (size >= kHeapMaxBlock) return 0;
  uint32_t need = std::max<uint32_t>((size + kHeapAlign - 1) & ~(kHeapAlign - 1), kHeapAlign);
  uint32_t old_requested = heap_requested_[old];
  // Compared with the rounded size: a block asked for as 13 bytes holds 16, so growing it to 16
  // stays here and fills the last 3 bytes.
  if (need <= old_size) {
    // What grows inside the block is zeroed (or garbage) as new memory.
    if (size > old_requested)
      fill(old + old_requested, size - old_requested, (flags & kHeapZeroMemory) ? 0 : kUninitialisedFill);
    heap_requested_[old] = size;
    // Shrinks in place; the tail goes back to the heap.
    if (need < old_size) {
      // The tail is entered as a block of its own so that heap_free can merge it and uncount it:
      // 20h shrunk to 10h frees 10h at old + 10h.
      heap_used_[old + need] = old_size - need;  // counted in old_size already
      heap_free(old + need);
      heap_used_[old] = need;
    }
    return old;
  }
  if (flags & kHeapReallocInPlaceOnly) return 0;
  // A new block first, so that the old one stays whole when memory runs out.
  uint32_t addr = heap_alloc(size);
  if (addr == 0 || !charge(InstructionClock::cost_of(size))) return 0;
  // Copies the requested size, not the rounded one; what lies beyond it is then filled as new
  // memory.
  copy(addr, old, old_requested);
  heap_free(old);
  heap_requested_[addr] = size;
  fill(addr + old_requested, heap_used_[addr] - old_requested, (flags & kHeapZeroMemory) ? 0 : kUninitialisedFill);
  return addr;
}

uint32_t Win32Machine::HeapFree(const uint32_t* a) {
  uint32_t size;
  if (a[2] == 0) return 1;
  if (a[0] != kHeapHandle || !heap_block(a[2], &size)) {
    fail(Outcome::Fault, "HeapFree of " + hex(a[2]) + ", which is no block of the heap", caller());
    return 0;
  }
  heap_free(a[2]);
  return 1;
}

Win32Machine::OpenFile* Win32Machine::file(uint32_t handle) {
  auto it = files_.find(handle);
  return it == files_.end() ? nullptr : &it->second;
}

uint32_t Win32Machine::CreateFileA(const uint32_t* a) {
  std::string name;
  if (!read_cstring(a[0], &name, 260)) return kInvalidHandleValue;
  bool want_read = a[1] & kGenericRead, want_write = a[1] & kGenericWrite;
  // 0 is read, 1 write and 2 both, the DOS access modes. With neither right the file is opened for
  // reading, but the flags kept with the handle still make ReadFile refuse.
  int access = want_write ? (want_read ? 2 : 1) : 0;
  int fd = -kFileNotFound;
  switch (a[4]) {
    case kOpenExisting: fd = sandbox_->open(name, access); break;
    case kOpenAlways:
      // The file is created only if it is missing; another error from open stands.
      fd = sandbox_->open(name, access);
      if (fd == -kFileNotFound) fd = sandbox_->create(name);
      break;
    case kCreateAlways: fd = sandbox_->create(name); break;
    case kCreateNew:
      // Opened just to see whether it exists; the probe is closed again, and an error other than
      // not found is kept.
      fd = sandbox_->open(name, 0);
      if (fd >= 0) {
        close(fd);
        fd = -kAccessDenied;  // the file exists
      } else if (fd == -kFileNotFound) {
        fd = sandbox_->create(name);
      }
      break;
    case kTruncateExisting:
      fd = want_write ? sandbox_->open(name, access) : -kAccessDenied;
      if (fd >= 0 && !sandbox_->resize(fd, 0)) {
        close(fd);
        fd = -kAccessDenied;
      }
      break;
    default: return kInvalidHandleValue;
  }
  if (!sandbox_->last_refusal().empty()) note(sandbox_->last_refusal());
  if (fd < 0) return kInvalidHandleValue;
  uint32_t handle = next_file_handle_;
  // Handles go up in steps of 4 and are not given out again after closing, so a stale one is not
  // found in files_.
  next_file_handle_ += 4;
  files_[handle] = OpenFile{fd, want_read, want_write};
  return handle;
}

uint32_t Win32Machine::CloseHandle(const uint32_t* a) {
  OpenFile* f = file(a[0]);
  if (!f) return 0;
  close(f->fd);
  files_.erase(a[0]);
  return 1;
}

uint32_t Win32Machine::ReadFile(const uint32_t* a) {
  OpenFile* f = file(a[0]);
  uint32_t count = a[2];
  if (!f || !f->read || (a[3] && !program_can(a[3], 4, UC_PROT_WRITE)) || !program_can(a[1], count, UC_PROT_WRITE))
    return 0;
  if (!charge(InstructionClock::cost_of(count))) return 0;
  std::vector<uint8_t> buf(std::min(count, kChunk));
  uint32_t got = 0;
  while (got < count) {
    ssize_t n = ::read(f->fd, buf.data(), std::min<uint32_t>(kChunk, count - got));
    // An error after some data still counts as success with the bytes read so far. At the end of
    // the file got stays 0 and the result is 1.
    if (n < 0 && got == 0) return 0;
    if (n <= 0) break;
    write(a[1] + got, buf.data(), static_cast<uint32_t>(n));
    got += static_cast<uint32_t>(n);
  }
  if (a[3]) write32(a[3], got);
  return 1;
}

// A write that does not fit on the disk fails whole, as Windows reserves
// the space first (ERROR_DISK_FULL).
uint32_t Win32Machine::WriteFile(const uint32_t* a) {
  OpenFile* f = file(a[0]);
  uint32_t count = a[2];
  if (!f || !f->write || (a[3] && !program_can(a[3], 4, UC_PROT_WRITE)) || !program_can(a[1], count, UC_PROT_READ))
    return 0;
  if (!charge(InstructionClock::cost_of(count))) return 0;
  // Set to 0 first, so that the early return for lack of room leaves a valid count.
  if (a[3]) write32(a[3], 0);
  int64_t room = sandbox_->room(f->fd);
  if (room < 0 || uint64_t(room) < count) return 0;
  std::vector<uint8_t> buf(std::min(count, kChunk));
  uint32_t put = 0;
  while (put < count) {
    uint32_t n = std::min(kChunk, count - put);
    read(a[1] + put, buf.data(), n);
    int64_t done = sandbox_->write(f->fd, buf.data(), n);
    if (done > 0) put += static_cast<uint32_t>(done);
    if (done < int64_t(n)) break;
  }
  if (a[3]) write32(a[3], put);
  return put == count ? 1 : 0;
}

// The high DWORD is read and written by the program's rights: a pointer to
// memory it may not read or write raises an access violation, as it does
// in Windows.
uint32_t Win32Machine::SetFilePointer(const uint32_t* a) {
  uint32_t high = 0;
  if (a[2] && !program_can(a[2], 4, UC_PROT_READ)) {
    raise(kAccessViolation, resume_eip_, {kRead, a[2]}, "SetFilePointer reading unreadable memory");
    pending_ = true;
    return 0;
  }
  if (a[2]) read32(a[2], &high);
  OpenFile* f = file(a[0]);
  if (!f || a[3] > 2) return kInvalidHandleValue;
  // Without the high part the distance is 32 bits, and so is the result:
  // FFFFFFFFh is the failure.
  int64_t distance = a[2] ? int64_t((uint64_t(high) << 32) | a[1]) : int64_t(int32_t(a[1]));
  static const int kWhence[3] = {SEEK_SET, SEEK_CUR, SEEK_END};
  // A distance of FFFFFFF0h is -16 without a high part; with a high part of 0 it is 4294967280.
  // The limit FFFFFFFEh keeps a good 32-bit result from equalling the failure value.
  int64_t pos = sandbox_->seek(f->fd, distance, kWhence[a[3]], a[2] ? kNtfsMaxFileSize : 0xFFFFFFFEull);
  if (pos < 0) return kInvalidHandleValue;
  if (a[2]) {
    if (!out_param(a[2], 4, "SetFilePointer")) return 0;
    write32(a[2], static_cast<uint32_t>(uint64_t(pos) >> 32));
  }
  return static_cast<uint32_t>(pos);
}

uint32_t Win32Machine::GetFileSize(const uint32_t* a) {
  OpenFile* f = file(a[0]);
  struct stat st;
  if (!f || fstat(f->fd, &st) != 0) return kInvalidHandleValue;
  if (a[1]) {
    if (!out_param(a[1], 4, "GetFileSize")) return 0;
    write32(a[1], static_cast<uint32_t>(uint64_t(st.st_size) >> 32));
  }
  return static_cast<uint32_t>(st.st_size);
}

// The date starts at Saturday 2000-01-01, as in the DOS mode; the time of
// day is the clock's.
uint32_t Win32Machine::GetLocalTime(const uint32_t* a) {
  // After 90061001 ms, day is 1 and 3661001 ms remain: Sunday the 2nd, 01:01:01.001. The eight
  // words follow the order of SYSTEMTIME, with the weekday, 0 for Sunday, before the day of the
  // month.
  uint64_t ms = clock_.time_of_day_ms();
  uint64_t day = ms / 86400000;
  ms %= 86400000;
  uint16_t t[8] = {2000,
                   1,
                   static_cast<uint16_t>((6 + day) % 7),
                   static_cast<uint16_t>(1 + day % 31),
                   static_cast<uint16_t>(ms / 3600000),
                   static_cast<uint16_t>(ms / 60000 % 60),
                   static_cast<uint16_t>(ms / 1000 % 60),
                   static_cast<uint16_t>(ms % 1000)};
  if (!out_param(a[0], sizeof t, "GetLocalTime")) return 0;
  write(a[0], t, sizeof t);
  return 0;
}

uint32_t Win32Machine::GetTickCount(const uint32_t*) { return static_cast<uint32_t>(clock_.elapsed_ms()); }

uint32_t Win32Machine::GetModuleHandleA(const uint32_t* a) {
  if (a[0] == 0) return pe_.image_base;
  std::string name;
  if (!read_cstring(a[0], &name, 260)) return 0;
  name = lower(name);
  std::string self = lower(dos_file_name(opt_.program));
  // Matches with or without the extension: for SNAKE.EXE both snake.exe and Snake are found.
  if (name == self || name + ".exe" == self) return pe_.image_base;
  return 0;  // no other module is loaded in this machine
}

// raise reads exception_filter_ at the time of each exception, and 0 takes the filter away. The
// old value is returned so that the program can put it back.
uint32_t Win32Machine::SetUnhandledExceptionFilter(const uint32_t* a) {
  uint32_t previous = exception_filter_;
  exception_filter_ = a[0];
  return previous;
}

uint32_t Win32Machine::MessageBoxA(const uint32_t* a) {
  std::string text, caption = "Error";
  if (a[1]) read_cstring(a[1], &text, 4096);
  if (a[2]) read_cstring(a[2], &caption, 1024);
  note("message box \"" + caption + "\": " + text);
  // The first button of each set is the one pressed.
  static const uint32_t kFirstButton[7] = {1 /*OK*/,    1 /*OK*/, 3 /*Abort*/, 6 /*Yes*/, 6 /*Yes*/,
                                           4 /*Retry*/, 2 /*Cancel*/};
  // The low four bits choose the button set: 4, Yes and No, answers 6 for Yes. Sets beyond the
  // table answer 1.
  uint32_t set = a[3] & 0xF;
  return set < 7 ? kFirstButton[set] : 1;
}

// ---------------------------------------------------------------- run

RunResult Win32Machine::run() {
  if (uc_open(UC_ARCH_X86, UC_MODE_32, &uc_) != UC_ERR_OK) {
    result_.outcome = Outcome::LoadError;
    result_.exit_code = kStatusLoadError;
    result_.message = "qfrun: cannot start the CPU emulator";
    return result_;
  }
  uc_hook h;
  add_machine_hooks(uc_, this);
  // A range from 1 to 0, with its begin above its end, makes the hook cover all addresses.
  uc_hook_add(uc_, &h, UC_HOOK_INSN, reinterpret_cast<void*>(hook_in), this, 1, 0, UC_X86_INS_IN);
  uc_hook_add(uc_, &h, UC_HOOK_INSN, reinterpret_cast<void*>(hook_out), this, 1, 0, UC_X86_INS_OUT);
  std::string error;
  if (!load(&error)) {
    if (!stopped_) fail(Outcome::LoadError, error);
    result_.screen = screen_.render(opt_.raw);
    return result_;
  }
  restart_ = false;
  // Runs the CPU from the address the first function gives, and again as long as the second says
  // so. A hook that needs the program to go on elsewhere lets the emulator stop and sets restart_.
  // After on_port_access the start is resume_after_stop_; after a memory fault it is the EIP that
  // call_program has set.
  uc_err err = run_cpu(
      this,
      [&] {
        uint32_t start = restart_ && resume_after_stop_ ? resume_after_stop_ : reg(UC_X86_REG_EIP);
        restart_ = false;
        resume_after_stop_ = 0;
        return uint64_t(start);
      },
      [&] { return restart_; });
  if (!stopped_) {
    uint32_t block = static_cast<uint32_t>(clock_.last_block());
    if (err != UC_ERR_OK)
      fail(Outcome::Fault, uc_strerror(err), where(block) + " (in the block starting there)");
    else
      fail(Outcome::Fault, "the CPU stopped (HLT or an emulator stop)", where(reg(UC_X86_REG_EIP)));
  }
  result_.instructions = clock_.instructions();
  result_.work = clock_.work();
  result_.peak_memory = heap_peak_;
  result_.screen = screen_.render(opt_.raw);
  return result_;
}

void Win32Machine::publish_screen() {
  if (mirror_) mirror_->publish(screen_, screen_memory_.data());
}

RunResult run_win32(const Options& options, const std::vector<uint8_t>& file, ScreenMirror* mirror) {
  Win32Machine m(options, file, mirror);
  return m.run();
}

}  // namespace qfrun
