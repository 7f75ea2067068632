// user32 and gdi32 of the Win32 machine: one text window whose client area
// is modelled as the 80x25 text screen of the 8x16 fixed font, its message
// queue, and painting.
#include <algorithm>
#include <cstdio>
#include <cstring>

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
  if (input_.empty() && !(window_alive_ && !update_.empty()) && window_alive_ && clock_.now() >= next_key_at_ &&
      !keyboard_.empty()) {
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
  if (!next_message(&m, a[4] & kPmRemove)) return 0;
  return write_msg(a[0], m) ? 1 : 0;
}

uint32_t Win32Machine::GetMessageA(const uint32_t* a) {
  if (a[2] || a[3]) {
    fail(Outcome::Unsupported, "GetMessageA with a message filter", caller());
    return 0;
  }
  Msg m;
  bool waited = !next_message(&m, true);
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
      fail(Outcome::Limit, "the program waits in GetMessageA for a message that never comes (no input left)", caller());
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

uint32_t Win32Machine::GetStockObject(const uint32_t* a) { return a[0] < kStockCount ? kStockBase + a[0] : 0; }

uint32_t Win32Machine::SelectObject(const uint32_t* a) {
  if (a[0] != kPaintDc || !painting_) return 0;
  uint32_t index = a[1] - kStockBase;
  if (a[1] < kStockBase || index >= kStockCount) return 0;
  if (index >= kFirstFont && index <= kLastFont) {
    uint32_t previous = font_;
    font_ = a[1];
    return previous;
  }
  return kStockBase;  // brushes and pens: their defaults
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

uint32_t Win32Machine::TextOutA(const uint32_t* a) {
  if (a[0] != kPaintDc || !painting_) return 0;
  int32_t x = int32_t(a[1]), y = int32_t(a[2]), n = int32_t(a[4]);
  if (n < 0) return 0;
  // The whole string must be readable, as GDI reads it; of its characters
  // only those that can land in the text columns are copied.
  if (!program_can(a[3], static_cast<uint32_t>(n), UC_PROT_READ)) return 0;
  if (!charge(InstructionClock::cost_of(static_cast<uint32_t>(n)))) return 0;
  int64_t width = int64_t(TextScreen::kCols) * kCellWidth;
  int64_t first = x >= 0 ? 0 : (-int64_t(x) + kCellWidth - 1) / kCellWidth;
  int64_t last = std::min<int64_t>(n, std::max<int64_t>(0, (width - x + kCellWidth - 1) / kCellWidth));
  if (first >= last) return 1;
  std::vector<uint8_t> text(static_cast<size_t>(last - first));
  if (!read(a[3] + static_cast<uint32_t>(first), text.data(), static_cast<uint32_t>(text.size()))) return 0;
  uint8_t attr = static_cast<uint8_t>((nearest_colour(bk_color_) << 4) | nearest_colour(text_color_));
  int row = y >= 0 ? y / kCellHeight : -1;
  for (int64_t i = first; i < last; ++i) {
    int32_t cx = static_cast<int32_t>(x + i * kCellWidth);
    int col = cx >= 0 ? cx / kCellWidth : -1;
    if (!cell_in_clip(col, row, cx, y)) continue;
    uint8_t* cell = screen_memory_.data() + TextScreen::kVideo + (row * TextScreen::kCols + col) * 2;
    cell[0] = text[static_cast<size_t>(i - first)];
    cell[1] = attr;
  }
  return 1;
}

}  // namespace qfrun
