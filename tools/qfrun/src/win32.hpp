// The Win32 machine: runs a 32-bit PE executable on the Unicorn CPU in a
// flat 32-bit model, with the kernel32, user32 and gdi32 functions the
// compiler's run-time library uses emulated on the host.
#pragma once
#include <unicorn/unicorn.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clock.hpp"
#include "cpu_guard.hpp"
#include "key_wait.hpp"
#include "keyboard.hpp"
#include "machine.hpp"
#include "pe.hpp"
#include "sandbox.hpp"
#include "screen.hpp"

namespace qfrun {

// Runs the PE executable held in file (the contents of options.program).
RunResult run_win32(const Options& options, const std::vector<uint8_t>& file, ScreenMirror* mirror = nullptr);

class Win32Machine;

// An emulated API function: its stdcall argument count and its host code.
struct Win32Api {
  const char* dll;  // lower case, with ".dll"
  const char* name;
  int args;
  uint32_t (Win32Machine::*fn)(const uint32_t* args);
};

class Win32Machine {
 public:
  Win32Machine(Options options, const std::vector<uint8_t>& file, ScreenMirror* mirror = nullptr);
  ~Win32Machine();
  Win32Machine(const Win32Machine&) = delete;
  Win32Machine& operator=(const Win32Machine&) = delete;

  RunResult run();

  // --- hooks (public for the callback glue) ---
  void on_interrupt(uint32_t intno);
  void on_block(uint64_t address);
  bool on_invalid_memory(int type, uint64_t address, int size);
  bool on_invalid_instruction();
  void on_port_access();
  // For the code guard and the mirror (cpu.hpp): flat 32-bit code.
  uc_engine* engine() const { return uc_; }
  CodeGuard& code_guard() { return guard_; }
  ScreenMirror* mirror() const { return mirror_; }
  bool code_executable(uint64_t address) const { return program_can(static_cast<uint32_t>(address), 1, UC_PROT_EXEC); }
  bool code32() const { return true; }
  uint64_t code_base() const { return 0; }
  uint64_t current_eip() { return reg(UC_X86_REG_EIP); }
  bool stopped() const { return stopped_; }
  uint64_t instructions() const { return clock_.instructions(); }
  void publish_screen();

  // --- the emulated functions (win32.cpp: kernel32; win32_window.cpp:
  // user32 and gdi32). Each takes its stdcall arguments and returns EAX.
  uint32_t ExitProcess(const uint32_t* a);
  uint32_t GetProcessHeap(const uint32_t* a);
  uint32_t HeapAlloc(const uint32_t* a);
  uint32_t HeapReAlloc(const uint32_t* a);
  uint32_t HeapFree(const uint32_t* a);
  uint32_t CreateFileA(const uint32_t* a);
  uint32_t CloseHandle(const uint32_t* a);
  uint32_t ReadFile(const uint32_t* a);
  uint32_t WriteFile(const uint32_t* a);
  uint32_t SetFilePointer(const uint32_t* a);
  uint32_t GetFileSize(const uint32_t* a);
  uint32_t GetLocalTime(const uint32_t* a);
  uint32_t GetTickCount(const uint32_t* a);
  uint32_t GetModuleHandleA(const uint32_t* a);
  uint32_t SetUnhandledExceptionFilter(const uint32_t* a);
  uint32_t MessageBoxA(const uint32_t* a);
  uint32_t LoadCursorA(const uint32_t* a);
  uint32_t RegisterClassA(const uint32_t* a);
  uint32_t CreateWindowExA(const uint32_t* a);
  uint32_t PeekMessageA(const uint32_t* a);
  uint32_t GetMessageA(const uint32_t* a);
  uint32_t TranslateMessage(const uint32_t* a);
  uint32_t DispatchMessageA(const uint32_t* a);
  uint32_t DefWindowProcA(const uint32_t* a);
  uint32_t PostQuitMessage(const uint32_t* a);
  uint32_t InvalidateRect(const uint32_t* a);
  uint32_t ScrollWindow(const uint32_t* a);
  uint32_t ScrollWindowEx(const uint32_t* a);
  uint32_t BeginPaint(const uint32_t* a);
  uint32_t EndPaint(const uint32_t* a);
  uint32_t GetStockObject(const uint32_t* a);
  uint32_t SelectObject(const uint32_t* a);
  uint32_t SetBkColor(const uint32_t* a);
  uint32_t SetTextColor(const uint32_t* a);
  uint32_t TextOutA(const uint32_t* a);
  uint32_t ExtTextOutA(const uint32_t* a);
  uint32_t ExtTextOutW(const uint32_t* a);
  uint32_t CreateFontA(const uint32_t* a);
  uint32_t DeleteObject(const uint32_t* a);
  uint32_t GetTextMetricsA(const uint32_t* a);

 private:
  // Linear memory layout. The image sits at its preferred base; the stack
  // ends kStackGap below it; nothing is mapped in the first 64 KiB.
  static constexpr uint32_t kPage = 0x1000;
  static constexpr uint32_t kLowestMapping = 0x10000;
  static constexpr uint32_t kStackGap = 0x10000;
  static constexpr uint32_t kHeapBase = 0x10000000;
  static constexpr uint32_t kHeapLimit = 0x50000000;
  static constexpr uint32_t kHeapChunk = 0x100000;
  static constexpr uint32_t kHostCode = 0x70000000;  // traps, read/execute
  static constexpr uint32_t kHostCodeSize = 0x10000;
  static constexpr uint32_t kGdt = 0x70010000;  // descriptor table
  static constexpr uint32_t kTeb = 0x7FFD0000;  // FS base: never mapped
  static constexpr uint32_t kTebSize = 0x10000;
  // Offsets of the traps in the host code page.
  static constexpr uint32_t kReturnTrap = 0x00;  // callbacks into the program return here
  static constexpr uint32_t kExitTrap = 0x08;    // the entry point returns here
  static constexpr uint32_t kImportTraps = 0x100;
  static constexpr uint32_t kTrapSize = 8;
  static constexpr uint8_t kTrapVector = 0x2E;
  // Selectors: flat code and data at privilege level 3, FS at kTeb.
  static constexpr uint16_t kCodeSel = 0x0B;
  static constexpr uint16_t kDataSel = 0x13;
  static constexpr uint16_t kFsSel = 0x1B;

  // Loading.
  bool load(std::string* error);
  bool map_region(uint32_t base, uint32_t size, uint32_t perms, const std::string& what, std::string* error);
  void bind_imports();
  void enter_flat_mode(uint32_t entry, uint32_t esp);

  // Failures and exit.
  void fail(Outcome kind, const std::string& what, const std::string& where = "");
  void exit_program(uint32_t code);
  std::string where(uint32_t eip) const;
  std::string caller();  // the return address of the API call being served

  // Registers and memory.
  uint32_t reg(int r);
  void set_reg(int r, uint32_t v);
  // Access as the program could make it (mapping and protection checked).
  bool program_can(uint32_t addr, uint32_t size, uint32_t perms) const;
  bool read(uint32_t addr, void* out, uint32_t size);
  bool write(uint32_t addr, const void* in, uint32_t size);
  bool read32(uint32_t addr, uint32_t* v) { return read(addr, v, 4); }
  bool write32(uint32_t addr, uint32_t v) { return write(addr, &v, 4); }
  bool read_cstring(uint32_t addr, std::string* out, uint32_t max = 1024);
  bool push32(uint32_t v);

  // Traps and callbacks.
  void api_trap(uint32_t index, uint32_t resume_eip);
  void return_trap();
  // Calls func(args...) in the program (stdcall); done(EAX) runs when it
  // returns. The caller's ESP is restored before done runs.
  void call_program(uint32_t func, const std::vector<uint32_t>& args, std::function<void(uint32_t)> done);
  // Finishes the API call being served: EAX = result, back to its RET n.
  void api_return(uint32_t resume_eip, uint32_t result);
  void clobber_volatile();
  // Counts a function's work against the limit (InstructionClock::charge);
  // false, the run stopped, when it passes the limit.
  bool charge(uint64_t instructions);
  // Whether the program may write size bytes at addr; else raises the
  // access violation Windows raises when a function writes there.
  bool out_param(uint32_t addr, uint32_t size, const char* what);

  // Exceptions.
  void cpu_exception(uint32_t intno, uint32_t eip);
  void raise(uint32_t code, uint32_t eip, const std::vector<uint32_t>& info, const std::string& what);
  // The guard page becomes part of the stack (once: it is not armed again).
  void release_guard();

  // Heap.
  uint32_t heap_alloc(uint32_t size);
  void heap_free(uint32_t addr);
  void count_heap(uint32_t added);  // bytes handed out, for the peak --stats reports
  bool heap_block(uint32_t addr, uint32_t* size);
  void fill(uint32_t addr, uint32_t size, uint32_t pattern);
  void copy(uint32_t to, uint32_t from, uint32_t size);

  // Files.
  struct OpenFile {
    int fd;
    bool read, write;
  };
  OpenFile* file(uint32_t handle);

  // Window (win32_window.cpp).
  struct Rect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return left >= right || top >= bottom; }
  };
  struct Msg {
    uint32_t hwnd, message, wparam, lparam;
  };
  struct WindowClass {
    std::string name;
    uint32_t wndproc, hinstance, background;
  };
  static Rect unite(const Rect& a, const Rect& b);
  static Rect intersect(const Rect& a, const Rect& b);
  bool read_rect(uint32_t addr, Rect* r);
  bool write_rect(uint32_t addr, const Rect& r);
  bool is_window(uint32_t hwnd) const { return window_alive_ && hwnd == kWindowHandle; }
  Rect client() const { return Rect{0, 0, client_w_, client_h_}; }
  void invalidate(const Rect& r, bool erase);
  // The next message for GetMessageA/PeekMessageA, or false when none waits.
  // Removes it when remove is set; a key that waits becomes input.
  bool next_message(Msg* m, bool remove);
  bool write_msg(uint32_t addr, const Msg& m);
  void destroy_window(uint32_t resume);
  void scroll_window(int32_t dx, int32_t dy, uint32_t scroll_rect, uint32_t clip_rect, bool invalidate_uncovered,
                     bool erase, uint32_t update_rect_out);
  bool cell_in_clip(int col, int row, int32_t x, int32_t y) const;
  // A font as realised: its cell height and average width in pixels.
  struct Font {
    int32_t height, width;
    bool fixed_pitch, oem_charset;
  };
  std::optional<Font> font(uint32_t handle) const;  // none: no font of that handle
  // Draws text (code page 437 bytes, wide marks the characters that had no
  // code page 437 byte) at x, y in the font selected: TextOutA without rect
  // and advances, ExtTextOutA/W with them. Returns the API's result.
  uint32_t draw_text(const char* api, int32_t x, int32_t y, uint32_t options, uint32_t rect_addr,
                     const std::vector<int>& text, uint32_t dx_addr);

  static constexpr uint32_t kWindowHandle = 0x00010010;
  static constexpr uint32_t kPaintDc = 0x01010020;
  static constexpr uint32_t kHeapHandle = kHeapBase;

  Options opt_;
  ScreenMirror* mirror_ = nullptr;
  CodeGuard guard_;
  const std::vector<uint8_t>& file_;
  PeImage pe_;
  uc_engine* uc_ = nullptr;
  uc_context* scratch_context_ = nullptr;
  std::vector<uint8_t> screen_memory_;
  TextScreen screen_;
  Keyboard keyboard_;
  KeyWaitWatch key_wait_;
  uint32_t live_blocks_ = 0;  // blocks since the terminal was last looked at
  // Live runs: the terminal's keys in, the window's text out; false once
  // Ctrl+C ended the run.
  bool live_pump(bool force_draw = false, int wait_ms = 0);
  std::unique_ptr<Sandbox> sandbox_;
  InstructionClock clock_;
  RunResult result_;
  bool stopped_ = false;
  bool restart_ = false;
  uint32_t resume_after_stop_ = 0;  // where to start again after uc_emu_stop
  bool defer_eip_ = false;          // EIP goes to resume_after_stop_

  struct Region {
    uint32_t base, size, perms;
  };
  std::vector<Region> regions_;

  struct Binding {
    PeImport import;
    const Win32Api* api;
  };
  std::vector<Binding> imports_;
  const Binding* current_api_ = nullptr;
  uint32_t resume_eip_ = 0;  // the RET n of the API call being served
  bool pending_ = false;     // the API call goes on in a callback

  struct Callback {
    uint32_t esp;  // the caller's ESP, restored when the callback returns
    std::function<void(uint32_t)> done;
  };
  std::vector<Callback> callbacks_;

  uint32_t exception_filter_ = 0;
  bool in_filter_ = false;
  // The stack's guard page, and whether a touch still raises a stack overflow.
  uint32_t stack_guard_ = 0;
  bool guard_armed_ = false;
  // The stack an API function needs below the caller's ESP.
  static constexpr uint32_t kApiStack = 0x1000;

  std::map<uint32_t, uint32_t> heap_used_;       // address -> size
  std::map<uint32_t, uint32_t> heap_free_;       // address -> size
  std::map<uint32_t, uint32_t> heap_requested_;  // address -> size asked for
  uint32_t heap_top_ = kHeapBase;                // first address never handed out
  uint32_t heap_mapped_ = kHeapBase;             // end of the mapped heap
  uint64_t heap_in_use_ = 0, heap_peak_ = 0;     // bytes of heap blocks: now, most

  std::map<uint32_t, OpenFile> files_;  // by handle
  uint32_t next_file_handle_ = 0x100;

  // The window and its message queue.
  std::vector<WindowClass> classes_;
  bool window_alive_ = false;
  // The user types one key per kKeyInterval instructions of the clock at most.
  static constexpr uint64_t kKeyInterval = InstructionClock::kTickInstructions;
  uint64_t next_key_at_ = 0;
  bool window_created_ = false;
  uint32_t wndproc_ = 0;
  int32_t client_w_ = 0, client_h_ = 0;
  Rect update_;
  bool erase_pending_ = false;
  std::deque<Msg> posted_;
  std::deque<Msg> input_;
  std::map<uint32_t, uint32_t> key_chars_;  // key message lParam -> its character
  bool quit_posted_ = false;
  uint32_t quit_code_ = 0;
  bool close_requested_ = false;
  // Painting between BeginPaint and EndPaint.
  bool painting_ = false;
  Rect clip_;
  uint32_t text_color_ = 0x000000;
  uint32_t bk_color_ = 0xFFFFFF;
  uint32_t font_ = 0;
  std::vector<Font> fonts_;  // made by CreateFontA, by handle from kFontBase
  std::vector<bool> font_alive_;
};

}  // namespace qfrun
