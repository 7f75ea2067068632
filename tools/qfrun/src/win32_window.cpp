// user32 and gdi32 of the Win32 machine: one text window whose client area
// is modelled as the 80x25 text screen of the 8x16 fixed font, its message
// queue, and painting.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

#include "win32.hpp"

namespace qfrun {

namespace {

enum Message : uint32_t {
  kWmDestroy = 0x0002,
  kWmPaint = 0x000F,
  kWmClose = 0x0010,
  kWmQuit = 0x0012,
  kWmEraseBkgnd = 0x0014,
  kWmNcDestroy = 0x0082,
  kWmKeyDown = 0x0100,
  kWmKeyUp = 0x0101,
  kWmChar = 0x0102,
  kWmSysCommand = 0x0112,
};
constexpr uint32_t kScClose = 0xF060;
constexpr uint32_t kPmRemove = 0x0001;
constexpr uint32_t kWsVisible = 0x10000000;
constexpr uint32_t kWsCaption = 0x00C00000;
constexpr uint32_t kWsThickFrame = 0x00040000;
constexpr int32_t kCwUseDefault = int32_t(0x80000000);
constexpr uint32_t kSwInvalidate = 0x0002;
constexpr uint32_t kSwErase = 0x0004;
constexpr uint32_t kSimpleRegion = 2;
constexpr uint32_t kIdcFirst = 32512, kIdcLast = 32651;
constexpr uint32_t kCursorHandle = 0x00010003;
constexpr uint32_t kFirstAtom = 0xC000;
// Stock objects: handle = base + index; index 10..17 are fonts.
constexpr uint32_t kStockBase = 0x01900000;
constexpr uint32_t kStockCount = 19;
constexpr uint32_t kSystemFont = 13;
constexpr uint32_t kFirstFont = 10, kLastFont = 17;
// Fonts made by CreateFontA: handle = base + index.
constexpr uint32_t kFontBase = 0x010A0000;
constexpr uint32_t kMaxFonts = 256;
constexpr uint32_t kOemCharset = 255;
constexpr uint32_t kFixedPitch = 1;
constexpr uint32_t kEtoOpaque = 0x0002, kEtoClipped = 0x0004;
constexpr int32_t kMaxTextCount = 8192;
// The frame of an overlapped window: borders and caption, in pixels.
constexpr int32_t kFrameWidth = 16, kFrameHeight = 39;
constexpr int32_t kCellWidth = 8, kCellHeight = 16;
// Virtual keys.
constexpr uint32_t kVkReturn = 0x0D, kVkEscape = 0x1B, kVkBack = 0x08, kVkTab = 0x09;
constexpr uint32_t kVkSpace = 0x20, kVkPacket = 0xE7;

// The 16 colours of the text screen as COLORREF (0x00BBGGRR).
constexpr uint32_t kPalette[16] = {0x000000, 0xAA0000, 0x00AA00, 0xAAAA00, 0x0000AA, 0xAA00AA, 0x0055AA, 0xAAAAAA,
                                   0x555555, 0xFF5555, 0x55FF55, 0xFFFF55, 0x5555FF, 0xFF55FF, 0x55FFFF, 0xFFFFFF};

uint8_t nearest_colour(uint32_t rgb) {
  int best = 0;
  long best_d = -1;
  for (int i = 0; i < 16; ++i) {
    long d = 0;
    for (int shift = 0; shift < 24; shift += 8) {
      long x = long((rgb >> shift) & 0xFF) - long((kPalette[i] >> shift) & 0xFF);
      d += x * x;
    }
    if (best_d < 0 || d < best_d) {
      best = i;
      best_d = d;
    }
  }
  return static_cast<uint8_t>(best);
}

// The stock fonts at 96 dots per inch, as Windows realises them: cell
// height, average width, fixed pitch, OEM character set. None of them has
// the 8x16 cells of the text screen.
struct StockFont {
  int32_t height, width;
  bool fixed_pitch, oem_charset;
};
constexpr StockFont kStockFonts[kLastFont - kFirstFont + 1] = {
    {12, 8, true, true},    // OEM_FIXED_FONT (Terminal)
    {13, 8, true, false},   // ANSI_FIXED_FONT (Courier)
    {13, 5, false, false},  // ANSI_VAR_FONT
    {16, 7, false, false},  // SYSTEM_FONT
    {16, 7, false, false},  // DEVICE_DEFAULT_FONT
    {0, 0, false, false},   // 15: no stock object
    {15, 8, true, false},   // SYSTEM_FIXED_FONT (Fixedsys)
    {13, 6, false, false},  // DEFAULT_GUI_FONT
};

// Virtual key of an extended key, by its scan code.
uint32_t extended_vk(uint8_t scan) {
  switch (scan) {
    case 0x48: return 0x26;  // up
    case 0x50: return 0x28;  // down
    case 0x4B: return 0x25;  // left
    case 0x4D: return 0x27;  // right
    case 0x47: return 0x24;  // home
    case 0x4F: return 0x23;  // end
    case 0x49: return 0x21;  // page up
    case 0x51: return 0x22;  // page down
    case 0x52: return 0x2D;  // insert
    case 0x53: return 0x2E;  // delete
    default:
      if (scan >= 0x3B && scan <= 0x44) return 0x70 + (scan - 0x3B);  // F1-F10
      return 0;
  }
}

// Virtual key of a character key on a US keyboard.
uint32_t char_vk(uint8_t ch) {
  if (ch >= 'a' && ch <= 'z') return ch - 'a' + 'A';
  if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) return ch;
  if (ch >= 1 && ch <= 26 && ch != kVkBack && ch != kVkTab && ch != kVkReturn) return 'A' + ch - 1;
  switch (ch) {
    case '\r':
    case '\n': return kVkReturn;
    case 27: return kVkEscape;
    case 8: return kVkBack;
    case 9: return kVkTab;
    case ' ': return kVkSpace;
    case ')': return '0';
    case '!': return '1';
    case '@': return '2';
    case '#': return '3';
    case '$': return '4';
    case '%': return '5';
    case '^': return '6';
    case '&': return '7';
    case '*': return '8';
    case '(': return '9';
    case ';':
    case ':': return 0xBA;
    case '=':
    case '+': return 0xBB;
    case ',':
    case '<': return 0xBC;
    case '-':
    case '_': return 0xBD;
    case '.':
    case '>': return 0xBE;
    case '/':
    case '?': return 0xBF;
    case '`':
    case '~': return 0xC0;
    case '[':
    case '{': return 0xDB;
    case '\\':
    case '|': return 0xDC;
    case ']':
    case '}': return 0xDD;
    case '\'':
    case '"': return 0xDE;
    default: return kVkPacket;
  }
}

// A key is extended when it has no character (cursor and function keys;
// the input gives them as character 0 or E0h).
bool is_extended(Key k) { return (k & 0xFF) == 0 || (k & 0xFF) == 0xE0; }

}  // namespace

Win32Machine::Rect Win32Machine::unite(const Rect& a, const Rect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

Win32Machine::Rect Win32Machine::intersect(const Rect& a, const Rect& b) {
  Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  return r.empty() ? Rect{} : r;
}

bool Win32Machine::read_rect(uint32_t addr, Rect* r) {
  int32_t v[4];
  if (!program_can(addr, 16, UC_PROT_READ) || !read(addr, v, 16)) return false;
  *r = Rect{v[0], v[1], v[2], v[3]};
  return true;
}

bool Win32Machine::write_rect(uint32_t addr, const Rect& r) {
  int32_t v[4] = {r.left, r.top, r.right, r.bottom};
  return program_can(addr, 16, UC_PROT_WRITE) && write(addr, v, 16);
}

// The update region is kept as one rectangle, the bounding box of what was
// invalidated (BeginPaint reports that box as rcPaint).
void Win32Machine::invalidate(const Rect& r, bool erase) {
  Rect part = intersect(r, client());
  if (part.empty()) return;
  update_ = unite(update_, part);
  erase_pending_ = erase_pending_ || erase;
}

// ---------------------------------------------------------------- classes, window

uint32_t Win32Machine::LoadCursorA(const uint32_t* a) {
  // Only the system cursors exist (no resources in the program are read).
  return (a[0] == 0 && a[1] >= kIdcFirst && a[1] <= kIdcLast) ? kCursorHandle : 0;
}

uint32_t Win32Machine::RegisterClassA(const uint32_t* a) {
  uint32_t wc[10];
  if (!program_can(a[0], sizeof wc, UC_PROT_READ) || !read(a[0], wc, sizeof wc)) return 0;
  std::string name;
  if (wc[9] < 0x10000 || !read_cstring(wc[9], &name, 256) || name.empty() || wc[1] == 0) return 0;
  for (const auto& c : classes_) {
    std::string x = c.name, y = name;
    for (auto& ch : x) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    for (auto& ch : y) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (x == y) return 0;  // the class exists already
  }
  classes_.push_back(WindowClass{name, wc[1], wc[4], wc[7]});
  return kFirstAtom + static_cast<uint32_t>(classes_.size()) - 1;
}

uint32_t Win32Machine::CreateWindowExA(const uint32_t* a) {
  std::string name;
  const WindowClass* cls = nullptr;
  if (a[1] >= kFirstAtom && a[1] < kFirstAtom + classes_.size()) {
    cls = &classes_[a[1] - kFirstAtom];
  } else if (a[1] >= 0x10000 && read_cstring(a[1], &name, 256)) {
    for (const auto& c : classes_) {
      if (c.name.size() != name.size()) continue;
      bool same = true;
      for (size_t i = 0; i < name.size(); ++i)
        same = same &&
               std::toupper(static_cast<unsigned char>(c.name[i])) == std::toupper(static_cast<unsigned char>(name[i]));
      if (same) cls = &c;
    }
  }
  if (!cls) return 0;  // no such class
  if (window_created_) {
    fail(Outcome::Unsupported, "a second window (this machine models one text window)", caller());
    return 0;
  }
  int32_t width = int32_t(a[6]), height = int32_t(a[7]);
  if (width == kCwUseDefault) width = 640 + kFrameWidth;
  if (height == kCwUseDefault) height = 480 + kFrameHeight;
  bool framed = a[3] & (kWsCaption | kWsThickFrame);
  client_w_ = std::max(0, width - (framed ? kFrameWidth : 0));
  client_h_ = std::max(0, height - (framed ? kFrameHeight : 0));
  window_created_ = window_alive_ = true;
  wndproc_ = cls->wndproc;
  if (a[3] & kWsVisible) invalidate(client(), true);
  return kWindowHandle;
}

void Win32Machine::destroy_window(uint32_t resume) {
  // WM_DESTROY, then WM_NCDESTROY, then the window is gone.
  call_program(wndproc_, {kWindowHandle, kWmDestroy, 0, 0}, [this, resume](uint32_t) {
    call_program(wndproc_, {kWindowHandle, kWmNcDestroy, 0, 0}, [this, resume](uint32_t) {
      window_alive_ = false;
      update_ = Rect{};
      api_return(resume, 1);
    });
  });
}

uint32_t Win32Machine::DefWindowProcA(const uint32_t* a) {
  if (!is_window(a[0])) return 0;
  uint32_t resume = resume_eip_;
  switch (a[1]) {
    case kWmClose: destroy_window(resume); return 0;
    case kWmSysCommand:
      if ((a[2] & 0xFFF0) == kScClose) {
        call_program(wndproc_, {kWindowHandle, kWmClose, 0, 0}, [this, resume](uint32_t) { api_return(resume, 0); });
      }
      return 0;
    case kWmPaint:
      // Validates without drawing (BeginPaint and EndPaint).
      update_ = Rect{};
      erase_pending_ = false;
      return 0;
    case kWmEraseBkgnd: return 1;
    default: return 0;
  }
}

// ---------------------------------------------------------------- the queue

bool Win32Machine::write_msg(uint32_t addr, const Msg& m) {
  uint32_t v[7] = {m.hwnd, m.message, m.wparam, m.lparam, static_cast<uint32_t>(clock_.elapsed_ms()), 0, 0};
  return program_can(addr, sizeof v, UC_PROT_WRITE) && write(addr, v, sizeof v);
}

// In the order Windows takes them: posted messages, the quit message,
// input, then WM_PAINT while the window has something to repaint. The
// user types the next key (WM_KEYDOWN, then WM_KEYUP) only when the
// program has nothing else to do: the window shows all there is to see,
// and a typist's moment (kKeyInterval) has passed since the last key. A
// program that draws between its key reads takes each key before the next
// comes, as with a person at the keyboard, instead of finding the whole
// input typed ahead at once.
bool Win32Machine::next_message(Msg* m, bool remove) {
  if (!posted_.empty()) {
    *m = posted_.front();
    if (remove) posted_.pop_front();
    return true;
  }
  if (quit_posted_) {
    *m = Msg{0, kWmQuit, quit_code_, 0};
    if (remove) quit_posted_ = false;
    return true;
  }
  if (opt_.close_after && window_alive_ && !close_requested_ && clock_.now() >= opt_.close_after) {
    // The user closes the window (its close box, or Alt+F4).
    close_requested_ = true;
    input_.push_back(Msg{kWindowHandle, kWmSysCommand, kScClose, 0});
  }
  // A live user types when the keys come, not at the typist's moments.
  if (input_.empty() && !(window_alive_ && !update_.empty()) && window_alive_ &&
      (opt_.live || clock_.now() >= next_key_at_) && !keyboard_.empty()) {
    next_key_at_ = clock_.now() + kKeyInterval;
    Key k = *keyboard_.pop();
    uint8_t scan = static_cast<uint8_t>(k >> 8);
    bool ext = is_extended(k);
    uint32_t vk = ext ? extended_vk(scan) : char_vk(static_cast<uint8_t>(k & 0xFF));
    uint32_t lparam = 1u | (uint32_t(scan) << 16) | (ext ? 1u << 24 : 0);
    input_.push_back(Msg{kWindowHandle, kWmKeyDown, vk, lparam});
    input_.push_back(Msg{kWindowHandle, kWmKeyUp, vk, lparam | 0xC0000000u});
    // The character the key makes, for TranslateMessage.
    key_chars_[lparam] = ext ? 0 : (k & 0xFF);
  }
  if (!input_.empty()) {
    *m = input_.front();
    if (remove) input_.pop_front();
    return true;
  }
  if (window_alive_ && !update_.empty()) {
    *m = Msg{kWindowHandle, kWmPaint, 0, 0};
    return true;
  }
  return false;
}

uint32_t Win32Machine::PeekMessageA(const uint32_t* a) {
  if (a[2] || a[3]) {
    fail(Outcome::Unsupported, "PeekMessageA with a message filter", caller());
    return 0;
  }
  Msg m;
  if (opt_.live && !live_pump()) return 0;
  if (!next_message(&m, a[4] & kPmRemove)) {
    if (!opt_.live && keyboard_.empty() && key_wait_.empty_poll(clock_.now(), screen_.cells()))
      fail(Outcome::KeysUsedUp, "no keys left: the program waits for a key in PeekMessageA", caller());
    return 0;
  }
  return write_msg(a[0], m) ? 1 : 0;
}

uint32_t Win32Machine::GetMessageA(const uint32_t* a) {
  if (a[2] || a[3]) {
    fail(Outcome::Unsupported, "GetMessageA with a message filter", caller());
    return 0;
  }
  Msg m;
  bool waited = !next_message(&m, true);
  // Live: the program waits for the user's next key (Ctrl+C ends it).
  while (opt_.live && waited && window_alive_) {
    if (!live_pump(true, 50)) return 0;
    waited = !next_message(&m, true);
  }
  if (waited && window_alive_ && !keyboard_.empty() && update_.empty()) {
    // The program waits for the user, who types the next key when its moment comes.
    clock_.idle(next_key_at_ > clock_.now() ? next_key_at_ - clock_.now() : 0);
    waited = !next_message(&m, true);
  }
  if (waited) {
    // Nothing waits: the user, who has typed all the input, closes the
    // window; that takes a moment of the clock.
    clock_.idle(InstructionClock::kTickInstructions);
    if (!window_alive_ || close_requested_) {
      fail(Outcome::KeysUsedUp, "no keys left: the program waits in GetMessageA for a message that never comes",
           caller());
      return 0;
    }
    close_requested_ = true;
    m = Msg{kWindowHandle, kWmSysCommand, kScClose, 0};
  }
  if (!write_msg(a[0], m)) return 0xFFFFFFFF;
  return m.message == kWmQuit ? 0 : 1;
}

uint32_t Win32Machine::TranslateMessage(const uint32_t* a) {
  uint32_t v[4];
  if (!program_can(a[0], 16, UC_PROT_READ) || !read(a[0], v, 16)) return 0;
  if (v[1] != kWmKeyDown) return 0;
  auto it = key_chars_.find(v[3]);
  if (it == key_chars_.end() || it->second == 0) return 0;
  posted_.push_back(Msg{v[0], kWmChar, it->second, v[3]});
  return 1;
}

uint32_t Win32Machine::DispatchMessageA(const uint32_t* a) {
  uint32_t v[4];
  if (!program_can(a[0], 16, UC_PROT_READ) || !read(a[0], v, 16)) return 0;
  if (!is_window(v[0])) return 0;
  uint32_t resume = resume_eip_;
  call_program(wndproc_, {v[0], v[1], v[2], v[3]}, [this, resume](uint32_t r) { api_return(resume, r); });
  return 0;
}

uint32_t Win32Machine::PostQuitMessage(const uint32_t* a) {
  quit_posted_ = true;
  quit_code_ = a[0];
  return 0;
}

// ---------------------------------------------------------------- painting

uint32_t Win32Machine::InvalidateRect(const uint32_t* a) {
  // A null window means every window: here the one there is.
  if (a[0] != 0 && !is_window(a[0])) return 0;
  if (!window_alive_) return a[0] == 0 ? 1 : 0;
  Rect r = client();
  if (a[1] && !read_rect(a[1], &r)) return 0;
  invalidate(r, a[2] != 0);
  return 1;
}

// Moves the window's rows by whole cells; the rows that leave the top of a
// full-width scroll are kept for the output, as rows that scrolled off.
void Win32Machine::scroll_window(int32_t dx, int32_t dy, uint32_t scroll_rect, uint32_t clip_rect,
                                 bool invalidate_uncovered, bool erase, uint32_t update_rect_out) {
  if (dx != 0 || dy % kCellHeight != 0 || scroll_rect || clip_rect) {
    fail(Outcome::Unsupported,
         "scrolling other than the whole window by whole rows (dx=" + std::to_string(dx) +
             ", dy=" + std::to_string(dy) + ")",
         caller());
    return;
  }
  int lines = std::abs(dy) / kCellHeight;
  uint8_t attr = static_cast<uint8_t>(nearest_colour(0) << 4);
  if (dy < 0)
    screen_.scroll_up(0, 0, TextScreen::kRows - 1, TextScreen::kCols - 1, std::min(lines, int(TextScreen::kRows)),
                      attr);
  else if (dy > 0)
    screen_.scroll_down(0, 0, TextScreen::kRows - 1, TextScreen::kCols - 1, std::min(lines, int(TextScreen::kRows)),
                        attr);
  // The update region moves with the contents; the uncovered strip is new.
  if (!update_.empty()) {
    Rect moved{update_.left, update_.top + dy, update_.right, update_.bottom + dy};
    update_ = intersect(moved, client());
  }
  Rect uncovered = dy < 0 ? Rect{0, client_h_ + dy, client_w_, client_h_} : Rect{0, 0, client_w_, dy};
  uncovered = intersect(uncovered, client());
  if (invalidate_uncovered) invalidate(uncovered, erase);
  if (update_rect_out) write_rect(update_rect_out, uncovered);
}

uint32_t Win32Machine::ScrollWindow(const uint32_t* a) {
  if (!is_window(a[0])) return 0;
  scroll_window(int32_t(a[1]), int32_t(a[2]), a[3], a[4], true, true, 0);
  return 1;
}

uint32_t Win32Machine::ScrollWindowEx(const uint32_t* a) {
  if (!is_window(a[0])) return 0;
  if (a[5]) {
    fail(Outcome::Unsupported, "ScrollWindowEx with an update region", caller());
    return 0;
  }
  scroll_window(int32_t(a[1]), int32_t(a[2]), a[3], a[4], a[7] & kSwInvalidate, a[7] & kSwErase, a[6]);
  return kSimpleRegion;
}

uint32_t Win32Machine::BeginPaint(const uint32_t* a) {
  if (!is_window(a[0])) return 0;
  Rect paint = update_;
  bool erase = erase_pending_;
  clip_ = intersect(paint, client());
  update_ = Rect{};
  erase_pending_ = false;
  painting_ = true;
  text_color_ = 0x000000;
  bk_color_ = 0xFFFFFF;
  font_ = kStockBase + kSystemFont;
  if (erase) {
    // The class's background brush fills what is repainted.
    for (int row = 0; row < TextScreen::kRows; ++row)
      for (int col = 0; col < TextScreen::kCols; ++col)
        if (cell_in_clip(col, row, col * kCellWidth, row * kCellHeight))
          screen_memory_[TextScreen::kVideo + (row * TextScreen::kCols + col) * 2] = ' ';
  }
  uint32_t ps[16] = {};
  ps[0] = kPaintDc;
  ps[1] = erase ? 0 : 1;  // fErase: the background still needs erasing
  ps[2] = uint32_t(paint.left);
  ps[3] = uint32_t(paint.top);
  ps[4] = uint32_t(paint.right);
  ps[5] = uint32_t(paint.bottom);
  if (!program_can(a[1], sizeof ps, UC_PROT_WRITE)) return 0;
  write(a[1], ps, sizeof ps);
  return kPaintDc;
}

uint32_t Win32Machine::EndPaint(const uint32_t* a) {
  if (!is_window(a[0])) return 0;
  painting_ = false;
  return 1;
}

uint32_t Win32Machine::GetStockObject(const uint32_t* a) {
  if (a[0] >= kStockCount || a[0] == 15) return 0;
  return kStockBase + a[0];
}

std::optional<Win32Machine::Font> Win32Machine::font(uint32_t handle) const {
  if (handle >= kStockBase + kFirstFont && handle <= kStockBase + kLastFont) {
    const StockFont& f = kStockFonts[handle - kStockBase - kFirstFont];
    if (f.height == 0) return std::nullopt;
    return Font{f.height, f.width, f.fixed_pitch, f.oem_charset};
  }
  uint32_t i = handle - kFontBase;
  if (handle >= kFontBase && i < fonts_.size() && font_alive_[i]) return fonts_[i];
  return std::nullopt;
}

// The font mapper gives the height asked for (a negative height asks for
// the character height; the cell is then a fifth larger) and the width
// asked for, or half the height; the character set and pitch asked for.
uint32_t Win32Machine::CreateFontA(const uint32_t* a) {
  if (fonts_.size() >= kMaxFonts) return 0;
  int32_t h = int32_t(a[0]), w = int32_t(a[1]);
  if (h < 0) h = (-h * 6 + 4) / 5;
  if (h == 0) h = 16;
  if (w < 0) w = -w;
  if (w == 0) w = (h + 1) / 2;
  fonts_.push_back(Font{h, w, (a[12] & 3) == kFixedPitch, a[8] == kOemCharset});
  font_alive_.push_back(true);
  return kFontBase + static_cast<uint32_t>(fonts_.size()) - 1;
}

uint32_t Win32Machine::DeleteObject(const uint32_t* a) {
  uint32_t i = a[0] - kFontBase;
  if (a[0] >= kStockBase && a[0] < kStockBase + kStockCount) return 1;  // stock objects stay
  if (a[0] < kFontBase || i >= fonts_.size() || !font_alive_[i]) return 0;
  if (font_ == a[0] && painting_) return 0;  // selected into the DC
  font_alive_[i] = false;
  return 1;
}

uint32_t Win32Machine::SelectObject(const uint32_t* a) {
  if (a[0] != kPaintDc || !painting_) return 0;
  if (font(a[1])) {
    uint32_t previous = font_;
    font_ = a[1];
    return previous;
  }
  uint32_t index = a[1] - kStockBase;
  if (a[1] < kStockBase || index >= kStockCount) return 0;
  return kStockBase;  // brushes and pens: their defaults
}

uint32_t Win32Machine::GetTextMetricsA(const uint32_t* a) {
  if (a[0] != kPaintDc || !painting_) return 0;
  std::optional<Font> f = font(font_);
  if (!f) return 0;
  uint8_t tm[56] = {};
  int32_t ascent = f->height * 4 / 5;
  int32_t v[11] = {f->height, ascent, f->height - ascent, f->height / 8, 0, f->width,
                   f->fixed_pitch ? f->width : f->width * 2, 400, 0, 96, 96};
  std::memcpy(tm, v, sizeof v);
  tm[44] = 0x20;  // first, last, default and break characters
  tm[45] = 0xFF;
  tm[46] = f->oem_charset ? 0x20 : 0x1F;
  tm[47] = 0x20;
  // TMPF_FIXED_PITCH set means a variable pitch.
  tm[51] = static_cast<uint8_t>((f->fixed_pitch ? 0x30 : 0x21));
  tm[52] = static_cast<uint8_t>(f->oem_charset ? kOemCharset : 0);
  if (!program_can(a[1], sizeof tm, UC_PROT_WRITE)) return 0;
  return write(a[1], tm, sizeof tm) ? 1 : 0;
}

uint32_t Win32Machine::SetBkColor(const uint32_t* a) {
  if (a[0] != kPaintDc || !painting_) return 0xFFFFFFFF;  // CLR_INVALID
  uint32_t previous = bk_color_;
  bk_color_ = a[1] & 0xFFFFFF;
  return previous;
}

uint32_t Win32Machine::SetTextColor(const uint32_t* a) {
  if (a[0] != kPaintDc || !painting_) return 0xFFFFFFFF;
  uint32_t previous = text_color_;
  text_color_ = a[1] & 0xFFFFFF;
  return previous;
}

// A character shows only when its whole cell lies inside what is being
// repainted: a glyph cut by the clip is not readable.
bool Win32Machine::cell_in_clip(int col, int row, int32_t x, int32_t y) const {
  if (col < 0 || col >= TextScreen::kCols || row < 0 || row >= TextScreen::kRows) return false;
  return x >= clip_.left && x + kCellWidth <= clip_.right && y >= clip_.top && y + kCellHeight <= clip_.bottom;
}

// The window's client area is the text screen: 80x25 cells of 8x16
// pixels. Text lands in those cells only when the program puts each
// character there: at a cell's corner, with a glyph no larger than the
// cell, and the whole cell's background painted (an opaque rectangle, or a
// font of exactly the cell's size). Anything else shows on Windows as text
// off the grid or cut, and stops the run here, where the program relies on
// a size Windows does not promise.
uint32_t Win32Machine::draw_text(const char* api, int32_t x, int32_t y, uint32_t options, uint32_t rect_addr,
                                 const std::vector<int>& text, uint32_t dx_addr) {
  std::optional<Font> f = font(font_);
  if (!f) {
    fail(Outcome::Unsupported, std::string(api) + " with no font selected", caller());
    return 0;
  }
  std::string font_text = std::to_string(f->width) + "x" + std::to_string(f->height) + " font";
  Rect rect;
  bool have_rect = rect_addr && (options & (kEtoOpaque | kEtoClipped));
  if (have_rect && !read_rect(rect_addr, &rect)) return 0;
  uint32_t n = static_cast<uint32_t>(text.size());
  std::vector<int32_t> dx(n, f->width);
  if (dx_addr) {
    if (!program_can(dx_addr, n * 4, UC_PROT_READ) || !read(dx_addr, dx.data(), n * 4)) return 0;
  } else if (!f->fixed_pitch && n > 0) {
    fail(Outcome::Unsupported,
         std::string(api) + " in a proportional " + font_text + " without advances: its characters do not sit in cells",
         caller());
    return 0;
  }
  uint8_t bk = nearest_colour(bk_color_), fg = nearest_colour(text_color_);
  auto covers = [&](int col, int row) {
    int32_t cx = col * kCellWidth, cy = row * kCellHeight;
    return rect.left <= cx && rect.top <= cy && rect.right >= cx + kCellWidth && rect.bottom >= cy + kCellHeight;
  };
  if (have_rect && (options & kEtoOpaque)) {
    // The rectangle is filled with the background colour first.
    for (int row = 0; row < TextScreen::kRows; ++row)
      for (int col = 0; col < TextScreen::kCols; ++col)
        if (covers(col, row) && cell_in_clip(col, row, col * kCellWidth, row * kCellHeight)) {
          uint8_t* cell = screen_memory_.data() + TextScreen::kVideo + (row * TextScreen::kCols + col) * 2;
          cell[0] = ' ';
          cell[1] = static_cast<uint8_t>(bk << 4 | (cell[1] & 0x0F));
        }
  }
  auto off_grid = [&](const std::string& why) {
    fail(Outcome::Unsupported, std::string(api) + " at " + std::to_string(x) + "," + std::to_string(y) + " in a " +
                                   font_text + ": " + why + " (the text screen's cells are 8x16 pixels)",
         caller());
    return 0u;
  };
  int32_t cx = x;
  for (uint32_t i = 0; i < n; cx += dx[i], ++i) {
    if (text[i] < 0)
      return off_grid("character " + std::to_string(-text[i]) + " does not show as a code page 437 glyph");
    if (cx % kCellWidth != 0 || y % kCellHeight != 0) return off_grid("a character lands between cells");
    int col = cx / kCellWidth, row = y / kCellHeight;
    bool clipped_to_cell = have_rect && (options & kEtoClipped) && rect.top >= row * kCellHeight &&
                           rect.bottom <= (row + 1) * kCellHeight;
    if (f->width > kCellWidth || dx[i] != kCellWidth || (f->height > kCellHeight && !clipped_to_cell))
      return off_grid("the characters are not one cell apart or overflow their cells");
    bool background = (have_rect && (options & kEtoOpaque) && covers(col, row)) ||
                      (f->width == kCellWidth && f->height == kCellHeight && dx[i] == kCellWidth);
    if (!background) return off_grid("the cell's background is painted only partly");
    if (!cell_in_clip(col, row, cx, y)) continue;
    if (have_rect && (options & kEtoClipped) && !covers(col, row)) continue;
    uint8_t* cell = screen_memory_.data() + TextScreen::kVideo + (row * TextScreen::kCols + col) * 2;
    cell[0] = static_cast<uint8_t>(text[i]);
    cell[1] = static_cast<uint8_t>(bk << 4 | fg);
  }
  return 1;
}

namespace {

// The bytes of an ANSI call as code page 437 characters: a font of the OEM
// character set shows them so, another font as Windows-1252 (only ASCII
// is the same in both); minus the byte where they differ.
std::vector<int> oem_text(const std::vector<uint8_t>& bytes, bool oem_charset) {
  std::vector<int> text(bytes.begin(), bytes.end());
  if (!oem_charset)
    for (int& ch : text)
      if (ch >= 0x80) ch = -ch;
  return text;
}

}  // namespace

uint32_t Win32Machine::TextOutA(const uint32_t* a) {
  if (a[0] != kPaintDc || !painting_) return 0;
  int32_t n = int32_t(a[4]);
  if (n < 0 || n > kMaxTextCount) return 0;
  std::vector<uint8_t> bytes(static_cast<size_t>(n));
  if (!program_can(a[3], static_cast<uint32_t>(n), UC_PROT_READ) ||
      !charge(InstructionClock::cost_of(static_cast<uint32_t>(n))) || !read(a[3], bytes.data(), static_cast<uint32_t>(n)))
    return 0;
  std::optional<Font> f = font(font_);
  return draw_text("TextOutA", int32_t(a[1]), int32_t(a[2]), 0, 0, oem_text(bytes, f && f->oem_charset), 0);
}

uint32_t Win32Machine::ExtTextOutA(const uint32_t* a) {
  if (a[0] != kPaintDc || !painting_) return 0;
  uint32_t n = a[6];
  if (n > uint32_t(kMaxTextCount)) return 0;
  std::vector<uint8_t> bytes(n);
  if (n && (!program_can(a[5], n, UC_PROT_READ) || !charge(InstructionClock::cost_of(n)) || !read(a[5], bytes.data(), n)))
    return 0;
  std::optional<Font> f = font(font_);
  return draw_text("ExtTextOutA", int32_t(a[1]), int32_t(a[2]), a[3], a[4], oem_text(bytes, f && f->oem_charset),
                   a[7]);
}

uint32_t Win32Machine::ExtTextOutW(const uint32_t* a) {
  if (a[0] != kPaintDc || !painting_) return 0;
  uint32_t n = a[6];
  if (n > uint32_t(kMaxTextCount)) return 0;
  std::vector<char16_t> wide(n);
  if (n && (!program_can(a[5], n * 2, UC_PROT_READ) || !charge(InstructionClock::cost_of(n * 2)) ||
            !read(a[5], wide.data(), n * 2)))
    return 0;
  std::vector<int> text(n);
  for (uint32_t i = 0; i < n; ++i) {
    int ch = unicode_to_cp437(wide[i]);
    text[i] = ch >= 0 ? ch : -int(wide[i]);
  }
  return draw_text("ExtTextOutW", int32_t(a[1]), int32_t(a[2]), a[3], a[4], text, a[7]);
}

}  // namespace qfrun
