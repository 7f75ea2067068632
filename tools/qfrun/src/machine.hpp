// The emulated DOS machine with a DPMI 0.9 host, on the Unicorn CPU emulator.
#pragma once
#include <unicorn/unicorn.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "clock.hpp"
#include "cpu_guard.hpp"
#include "key_wait.hpp"
#include "keyboard.hpp"
#include "live.hpp"
#include "page_pool.hpp"
#include "sandbox.hpp"
#include "screen.hpp"

namespace qfrun {

struct Options {
  std::string program;          // host path of the executable
  std::string dir = ".";        // DOS current directory (drive C:)
  std::string args;             // command tail
  std::deque<Key> keys;         // keyboard input
  uint64_t limit = 2000000000;  // instructions
  bool image_only = false;      // start the 32-bit image without the stub
  bool raw = false;             // screen bytes unconverted
  uint32_t start_ticks = 0;     // clock at start, in ticks since midnight
  uint32_t start_seconds = 0;   // the same in seconds since midnight
  bool no_dpmi = false;         // INT 2Fh AX=1687h finds no host
  bool trace = false;           // each service call to stderr
  uint64_t disk_quota = 0;      // bytes the files in dir may grow by (0: the default)
  uint32_t time_limit = 1200;   // seconds of real time (0: no bound)
  uint64_t close_after = 0;     // Win32: the user closes the window then (instructions; 0 never)
  LiveTerminal* live = nullptr;  // --live: the terminal shows the screen and gives the keys
};

// The last kind stays last: the contained run's result is checked against it.
enum class Outcome { Exited, LoadError, Fault, Unsupported, Limit, KeysUsedUp, Interrupted };

// Exit statuses of qfrun's own failures.
constexpr int kStatusLoadError = 125;
constexpr int kStatusFault = 126;
constexpr int kStatusUnsupported = 127;
constexpr int kStatusLimit = 128;
constexpr int kStatusKeysUsedUp = 129;  // batch run: no key left and the program waits for one
constexpr int kStatusInterrupted = 130;  // live run: Ctrl+C

// The exit status of qfrun's own failure of a kind (Exited: the program's own).
constexpr int failure_status(Outcome kind, int program_code) {
  switch (kind) {
    case Outcome::LoadError: return kStatusLoadError;
    case Outcome::Fault: return kStatusFault;
    case Outcome::Unsupported: return kStatusUnsupported;
    case Outcome::Limit: return kStatusLimit;
    case Outcome::KeysUsedUp: return kStatusKeysUsedUp;
    case Outcome::Interrupted: return kStatusInterrupted;
    case Outcome::Exited: break;
  }
  return program_code;
}

struct RunResult {
  Outcome outcome = Outcome::Exited;
  int exit_code = 0;    // the program's, or one of the statuses above
  std::string message;  // qfrun's report, empty when the program exited
  std::string screen;   // the rendered screen text
  uint64_t instructions = 0;
  uint64_t work = 0;         // instructions counted for the work of services
  uint64_t peak_memory = 0;  // most memory the program held at once (DPMI blocks; Win32 heap blocks)
};

// Registers as a service sees them. pm tells how pointer arguments are
// addressed: through descriptors (protected mode) or segment * 16.
struct Regs {
  uint32_t eax = 0, ebx = 0, ecx = 0, edx = 0, esi = 0, edi = 0, ebp = 0, esp = 0;
  uint32_t eip = 0, eflags = 0;
  uint16_t cs = 0, ds = 0, es = 0, fs = 0, gs = 0, ss = 0;
  bool pm = false;

  uint8_t al() const { return eax & 0xFF; }
  uint8_t ah() const { return (eax >> 8) & 0xFF; }
  uint16_t ax() const { return eax & 0xFFFF; }
  uint8_t bl() const { return ebx & 0xFF; }
  uint8_t bh() const { return (ebx >> 8) & 0xFF; }
  uint16_t bx() const { return ebx & 0xFFFF; }
  uint8_t cl() const { return ecx & 0xFF; }
  uint8_t ch() const { return (ecx >> 8) & 0xFF; }
  uint16_t cx() const { return ecx & 0xFFFF; }
  uint8_t dl() const { return edx & 0xFF; }
  uint8_t dh() const { return (edx >> 8) & 0xFF; }
  uint16_t dx() const { return edx & 0xFFFF; }
  uint16_t si() const { return esi & 0xFFFF; }
  uint16_t di() const { return edi & 0xFFFF; }
  void set_al(uint8_t v) { eax = (eax & ~0xFFu) | v; }
  void set_ah(uint8_t v) { eax = (eax & ~0xFF00u) | (uint32_t(v) << 8); }
  void set_ax(uint16_t v) { eax = (eax & ~0xFFFFu) | v; }
  void set_bx(uint16_t v) { ebx = (ebx & ~0xFFFFu) | v; }
  void set_cx(uint16_t v) { ecx = (ecx & ~0xFFFFu) | v; }
  void set_dx(uint16_t v) { edx = (edx & ~0xFFFFu) | v; }
  void set_si(uint16_t v) { esi = (esi & ~0xFFFFu) | v; }
  void set_di(uint16_t v) { edi = (edi & ~0xFFFFu) | v; }
  void set_cf(bool on) { eflags = on ? (eflags | 1u) : (eflags & ~1u); }
  void set_zf(bool on) { eflags = on ? (eflags | 0x40u) : (eflags & ~0x40u); }
};

class ScreenMirror;

class Machine {
 public:
  // mirror: memory shared with a parent process that shows the screen
  // should this process die (the machine then runs on its low memory).
  explicit Machine(Options options, ScreenMirror* mirror = nullptr);
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  RunResult run();

  // --- used by the hooks and services (public for the callback glue) ---
  void on_interrupt(uint32_t intno);
  void on_block(uint64_t address);
  bool on_invalid_memory(int type, uint64_t address, int size);
  bool on_invalid_instruction();
  uint32_t on_port_in(uint32_t port, int size);
  void on_port_out(uint32_t port, int size, uint32_t value);
  // For the code guard and the mirror (cpu.hpp).
  uc_engine* engine() const { return uc_; }
  CodeGuard& code_guard() { return guard_; }
  ScreenMirror* mirror() const { return mirror_; }
  bool code_executable(uint64_t) const { return true; }
  bool code32();
  uint64_t code_base();
  uint64_t current_eip();
  bool stopped() const { return stopped_; }
  uint64_t instructions() const { return clock_.instructions(); }
  void publish_screen();

 private:
  // Memory layout (linear addresses).
  static constexpr uint32_t kLowSize = 0x120000;  // 1 MiB + HMA + descriptor table
  static constexpr uint32_t kGdt = 0x110000;      // 8192 descriptors
  static constexpr uint32_t kGdtEntries = 8192;
  static constexpr uint32_t kHostCode = 0xF0000;  // host trap code segment
  static constexpr uint16_t kHostSeg = 0xF000;
  static constexpr uint32_t kRmStubs = 0x0000;     // + n*8: INT n; RETF 2
  static constexpr uint32_t kPmStubs = 0x0800;     // + n*8: INT n; RETF 4 (32-bit)
  static constexpr uint32_t kModeSwitch = 0x1000;  // far-called mode-switch entry
  static constexpr uint32_t kExcReturn = 0x1010;   // exception handlers return here
  static constexpr uint32_t kRmReturn = 0x1020;    // real-mode handlers called from
                                                   // protected mode return here
  static constexpr uint16_t kRmStackSeg = 0x0050;  // host real-mode stack: 500h-7FFh
  static constexpr uint16_t kRmStackTop = 0x0300;
  static constexpr uint32_t kExcStubs = 0x1100;  // + n*8: default exception handlers
  static constexpr uint32_t kHostEnd = 0x1200;
  static constexpr uint16_t kExcStackSel = 0x13;  // descriptor 2: exception stack
  static constexpr uint32_t kExcStackSize = 0x10000;
  static constexpr uint16_t kHostCodeSel = 0x0B;  // descriptor 1, RPL 3
  static constexpr uint32_t kFirstClientDesc = 16;
  static constexpr uint16_t kArenaStart = 0x0080;  // DOS memory, paragraphs
  static constexpr uint16_t kArenaEnd = 0xA000;
  static constexpr uint32_t kExtStart = 0x00400000;
  static constexpr uint64_t kExtEnd = 0xFF000000;
  static constexpr uint32_t kExtLimit = 256u << 20;  // DPMI memory at most
  // A block has a mapped region of its own, from kExtStart on, with an
  // unmapped gap after it, when it is one of the first kOwnRegions small
  // blocks the program allocates (freeing one does not make room for
  // another: mapping costs more than a procedure call that allocates), and
  // always when it is 1 MiB or more (at most 256 of those). Other blocks lie
  // side by side in the pool at the top of the linear space, which takes few
  // regions (the emulator slows down with each region and fails at a few
  // thousand).
  static constexpr uint32_t kPoolSize = kExtLimit;
  static constexpr uint32_t kPoolBase = kExtEnd - kPoolSize;
  static constexpr uint32_t kPoolStep = 0x100000;   // the pool is mapped in steps of this
  static constexpr uint32_t kOwnRegion = 0x100000;  // blocks of this size and more
  static constexpr uint32_t kOwnRegions = 64;
  static constexpr uint32_t kExtGuard = 0x10000;  // unmapped gap after each large block
  static constexpr uint32_t kExtAlign = 0x10000;  // large blocks start on 64 KiB
  static constexpr uint16_t kHostDataParas = 0x20;   // private data the client provides

  // Failure reporting.
  void fail(Outcome kind, const std::string& what, const std::string& where = "");
  void exit_program(int code);
  std::string where_now();
  std::string where_int(uint32_t int_linear);
  uint32_t current_linear();  // CS:EIP as a linear address

  // Loading.
  bool load(std::string* error);
  bool load_mz(const std::vector<uint8_t>& file, std::string* error);
  bool start_image(const std::vector<uint8_t>& file, std::string* error);
  void setup_low_memory();
  void setup_psp(uint16_t psp, uint16_t block_end, uint16_t env);

  // Registers.
  Regs read_regs();
  void write_regs(const Regs& before, const Regs& after);
  uint16_t read_seg(int reg);
  void write_seg(int reg, uint16_t value);

  // Memory.
  uint8_t* host(uint32_t linear, uint32_t size);
  bool read_mem(uint32_t linear, void* out, uint32_t size);
  bool write_mem(uint32_t linear, const void* in, uint32_t size);
  uint32_t pointer(const Regs& r, uint16_t seg, uint32_t offset, bool* ok);
  bool read_asciiz(const Regs& r, uint16_t seg, uint32_t off, std::string* out);
  void code_changed(uint32_t linear, uint32_t size);

  // Descriptors.
  uint32_t desc_base(uint16_t sel) const;
  uint32_t desc_limit(uint16_t sel) const;
  void set_desc(uint32_t index, uint32_t base, uint32_t limit, uint8_t access, uint8_t flags);
  bool client_selector(uint16_t sel) const;
  int alloc_desc(int count);
  void reload_segments(uint16_t sel);

  // Modes and interrupt delivery.
  void enter_protected_mode(uint16_t cs, uint32_t eip, uint16_t ss, uint32_t esp, uint16_t ds, uint16_t es);
  void mode_switch();
  void deliver_real(uint32_t intno, uint32_t vector, const Regs& r);
  void deliver_protected(uint32_t intno, const Regs& r);
  void service(uint32_t intno, Regs& r);
  // Runs the program's own real-mode handler for an interrupt raised in
  // protected mode (reflected, or INT 31h AX=0300h with the structure at
  // struct_linear); the CPU comes back to protected mode at kRmReturn.
  void call_real_mode(uint32_t vector, const Regs& rm, bool use_host_stack, bool reflected, uint32_t struct_linear);
  void real_mode_return();
  bool real_vector_changed(uint32_t intno) const;
  // Calls the program's DPMI exception handler for exception n, if it has
  // one; false when the exception is to be reported as a fault.
  bool raise_exception(uint32_t n, uint32_t error_code, uint32_t eip, uint16_t cs);
  void exception_return();
  void forget_exception();
  void default_exception(uint32_t n);

  // Services (services.cpp).
  void int10(Regs& r);
  void int16(Regs& r);
  void int1a(Regs& r);
  void int21(Regs& r);
  void int2f(Regs& r);
  void file_service(Regs& r);
  void console_read(Regs& r, uint8_t* buf, uint32_t count);
  void unsupported(const Regs& r, uint32_t intno, const std::string& why = "");
  void keys_used_up();  // ends a batch run that waits for a key with none left
  // Live runs: the terminal's keys in, the screen out; false once Ctrl+C
  // ended the run. live_wait blocks until a key waits.
  bool live_pump(bool force_draw = false, int wait_ms = 0);
  bool live_wait();
  uint32_t ticks() const;
  void update_clock();
  // Counts a service's work against the limit (InstructionClock::charge);
  // false, the run stopped, when it passes the limit.
  bool charge(uint64_t instructions);

  // DOS memory.
  struct DosBlock {
    uint16_t seg;
    uint16_t paras;
  };
  int dos_alloc(uint16_t paras, uint16_t* seg, uint16_t* largest);
  int dos_free(uint16_t seg);
  int dos_resize(uint16_t seg, uint16_t paras, uint16_t* largest);
  uint16_t dos_largest() const;

  // DPMI (dpmi.cpp).
  void int31(Regs& r);
  struct ExtBlock {
    uint32_t base;
    uint32_t size;    // as requested
    uint32_t mapped;  // page multiple
    uint8_t* mem;
    bool host_owned;  // the host's own (exception stack): no client handle
    bool pooled;      // in the pool (mem points into it)
  };
  int ext_alloc(uint32_t size, uint32_t* base, uint32_t* handle, bool host_owned = false);
  int ext_free(uint32_t handle);
  int ext_resize(uint32_t* handle, uint32_t size, uint32_t* base);
  bool ext_place(uint64_t bytes, uint64_t* at) const;
  bool ext_space(uint64_t from, uint64_t bytes, uint64_t* at) const;
  int ext_map(uint64_t at, uint32_t mapped, uint8_t* mem);
  void ext_unmap(const ExtBlock& b);
  bool ext_pool_take(uint32_t mapped, uint64_t* at, uint8_t** mem);
  void ext_fresh(uint64_t at, uint32_t mapped, uint8_t* mem);

  Options opt_;
  ScreenMirror* mirror_ = nullptr;
  CodeGuard guard_;
  uc_engine* uc_ = nullptr;
  uint8_t* low_ = nullptr;
  TextScreen screen_;
  Keyboard keyboard_;
  KeyWaitWatch key_wait_;
  bool escape_given_ = false;  // INT 16h AH=00h answered Escape for the used-up input
  std::unique_ptr<Sandbox> sandbox_;
  std::string program_name_;  // DOS name of the executable, e.g. PROG.EXE

  bool pm_ = false;
  bool stopped_ = false;
  RunResult result_;
  InstructionClock clock_;
  uint32_t current_tick_ = 0;
  uint32_t live_blocks_ = 0;  // blocks since the terminal was last looked at

  // Deferred register writes made while handling an interrupt.
  std::vector<DosBlock> dos_blocks_;
  uint16_t psp_seg_ = 0;
  uint16_t env_seg_ = 0;
  std::vector<bool> desc_used_;
  uint32_t pm_vectors_[256][2] = {};  // offset, selector
  uint32_t exc_vectors_[32][2] = {};  // offset, selector
  uint32_t exc_stack_base_ = 0;       // 0 until the first handler is set
  bool in_exception_ = false;
  bool restart_ = false;     // a hook redirected the CPU and stopped it
  bool redirected_ = false;  // a service moved the CPU elsewhere
  struct RealModeCall {
    Regs pm;                 // protected-mode state to return to
    bool reflected;          // registers come back to the program
    uint32_t struct_linear;  // INT 31h AX=0300h structure
  };
  std::vector<RealModeCall> rm_calls_;
  uc_context* context_ = nullptr;
  std::map<uint32_t, ExtBlock> ext_blocks_;   // by handle
  std::map<uint32_t, uint32_t> ext_by_base_;  // linear base -> handle
  uint32_t next_handle_ = 1;
  PagePool pool_{kPoolSize};
  uint32_t pool_mapped_ = 0;                     // bytes of the pool mapped, from its start
  uint32_t own_regions_ = 0;                     // small blocks ever given a region of their own
  uint64_t next_ext_ = kExtStart;                // where the search for space starts
  uint64_t ext_used_ = 0;                        // mapped bytes of all blocks
  uint64_t code_lo_ = UINT64_MAX, code_hi_ = 0;  // where code ran above 1 MiB
  uint64_t ext_client_ = 0, ext_peak_ = 0;       // the program's blocks: now, most
  std::map<uint16_t, uint16_t> seg_selectors_;   // DPMI 0002h
  struct DosSelectors {
    uint16_t seg;
    int count;
  };
  std::map<uint16_t, DosSelectors> dos_selectors_;  // DPMI 0100h: first selector

  // DOS files: handle -> host descriptor.
  std::map<int, int> files_;
  uint8_t std_closed_ = 0;  // handles 0-4 (devices) the program closed: bit n
  std::string line_;        // keyboard line not yet read by INT 21h AH=3Fh
  uint32_t retrace_ = 0;
  uint8_t crtc_index_ = 0;   // CRT controller index register (port 3D4h)
  uint8_t crtc_[0x19] = {};  // its registers 00h-18h (port 3D5h)
  uint8_t port_in_byte(uint32_t port);
  void port_out_byte(uint32_t port, uint8_t value);
};

// Runs the program in a child process (see contain.hpp).
RunResult run_program(const Options& options);
// Runs the program here; mirror (may be null) is given to the machine.
RunResult run_machine(const Options& options, ScreenMirror* mirror);

}  // namespace qfrun
