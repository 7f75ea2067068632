/*
 * Shows the 80x25 screen in an ANSI terminal and turns the bytes typed there into BIOS keys. The
 * constructor saves the terminal state in a file-level variable and switches to raw input, and
 * restore_terminal undoes this from the destructor, at exit or in a signal handler. poll()
 * collects bytes in input_ and decode() turns them into keys, leaving an unfinished escape
 * sequence there for the next call. draw() compares the cells with the copy in shown_ and sends
 * just the rows that differ, at a limited frame rate unless forced.
 */
#include "live.hpp"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "screen.hpp"

namespace qfrun {

namespace {

// The terminal as it was, for every way out of the run.
struct termios g_saved;
// Nonzero while g_saved holds a state still to be put back. A signal handler reads and writes it,
// hence the type.
volatile sig_atomic_t g_taken = 0;

// Leaves the alternate screen with the cursor shown and the colours reset.
const char kRestore[] = "\x1b[0m\x1b[?25h\x1b[?1049l";

// write() may take just part of the data, so the loop goes on from where it stopped; on an error
// or a zero count the rest is dropped.
void write_all(const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = write(STDOUT_FILENO, data, size);
    if (n <= 0) return;
    data += n;
    size -= static_cast<size_t>(n);
  }
}

void restore_terminal() {
  if (!g_taken) return;
  // Cleared before the work, so that the destructor, the exit handler and a signal arriving after
  // one another restore once.
  g_taken = 0;
  write_all(kRestore, sizeof kRestore - 1);
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_saved);
}

void on_fatal_signal(int sig) {
  restore_terminal();
  // With the default action back in place, raising the signal again ends the process with the
  // status its parent expects for that signal.
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

// The ANSI colour number of a text-mode colour 0-7 (blue is 1 there, 4 here).
const int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Bit 3 of each half selects the bright range. Attribute 1Fh has foreground 15 and background 1,
// which gives 90+7 and 40+4: "0;97;44".
std::string sgr(uint8_t attr) {
  int fg = attr & 15, bg = (attr >> 4) & 15;
  return "\x1b[0;" + std::to_string(fg >= 8 ? 90 + kAnsi[fg - 8] : 30 + kAnsi[fg]) + ";" +
         std::to_string(bg >= 8 ? 100 + kAnsi[bg - 8] : 40 + kAnsi[bg]) + "m";
}

// Terminal sequences of the extended keys, by the key's name.
struct Sequence {
  const char* text;
  const char* key;
};
const Sequence kSequences[] = {
    {"[A", "UP"},    {"[B", "DOWN"},  {"[C", "RIGHT"}, {"[D", "LEFT"},  {"[H", "HOME"},  {"[F", "END"},
    {"OA", "UP"},    {"OB", "DOWN"},  {"OC", "RIGHT"}, {"OD", "LEFT"},  {"OH", "HOME"},  {"OF", "END"},
    {"[1~", "HOME"}, {"[7~", "HOME"}, {"[4~", "END"},  {"[8~", "END"},  {"[2~", "INS"},  {"[3~", "DEL"},
    {"[5~", "PGUP"}, {"[6~", "PGDN"}, {"OP", "F1"},    {"OQ", "F2"},    {"OR", "F3"},    {"OS", "F4"},
    {"[11~", "F1"},  {"[12~", "F2"},  {"[13~", "F3"},  {"[14~", "F4"},  {"[15~", "F5"},  {"[17~", "F6"},
    {"[18~", "F7"},  {"[19~", "F8"},  {"[20~", "F9"},  {"[21~", "F10"}, {"[[A", "F1"},   {"[[B", "F2"},
    {"[[C", "F3"},   {"[[D", "F4"},   {"[[E", "F5"}};

// Length of the escape sequence at the start of text (after ESC), 0 while
// it may still be incomplete, -1 when it is none the table knows.
int sequence_length(const std::string& text, size_t from, const char** key) {
  bool partial = false;
  for (const Sequence& s : kSequences) {
    size_t n = std::strlen(s.text);
    if (text.compare(from, n, s.text) == 0) {
      *key = s.key;
      return static_cast<int>(n);
    }
    // Text that ends inside a table entry may still grow into it: "[1" is the start of "[1~" and
    // of "[15~", so the answer is 0 and not -1.
    if (text.size() - from < n && std::strncmp(text.c_str() + from, s.text, text.size() - from) == 0) partial = true;
  }
  return partial ? 0 : -1;
}

}  // namespace

bool LiveTerminal::available() { return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO); }

LiveTerminal::LiveTerminal() {
  if (tcgetattr(STDIN_FILENO, &g_saved) == 0) {
    struct termios raw = g_saved;
    raw.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INPCK | ISTRIP | IXON);
    raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    raw.c_cflag |= CS8;
    // Without ISIG, Ctrl+C arrives as byte 03h, which decode() looks for, and raises no signal.
    raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN | ISIG);
    // With both at 0, read() returns at once even when nothing was typed.
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw);
    g_taken = 1;
    std::atexit(restore_terminal);
    for (int sig : {SIGTERM, SIGHUP, SIGQUIT, SIGINT, SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL})
      std::signal(sig, on_fatal_signal);
  }
  const char enter[] = "\x1b[?1049h\x1b[?25l\x1b[2J";
  write_all(enter, sizeof enter - 1);
}

LiveTerminal::~LiveTerminal() { restore_terminal(); }

uint64_t LiveTerminal::now_ms() const {
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
}

void LiveTerminal::poll(Keyboard& keyboard, int wait_ms) {
  // Just the first pass may wait for wait_ms, and only when no key is queued; later passes drain
  // what is already there.
  for (bool first = true;; first = false) {
    struct pollfd p = {STDIN_FILENO, POLLIN, 0};
    // A lone Escape waits a moment for the rest of a sequence.
    int timeout = first ? (keyboard.empty() ? wait_ms : 0) : (!input_.empty() && input_.back() == 0x1B ? 30 : 0);
    if (::poll(&p, 1, timeout) <= 0) break;
    char buf[256];
    ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
    if (n <= 0) break;
    input_.append(buf, static_cast<size_t>(n));
  }
  decode(keyboard);
}

void LiveTerminal::decode(Keyboard& keyboard) {
  std::deque<Key> keys;
  size_t i = 0;
  while (i < input_.size()) {
    uint8_t ch = static_cast<uint8_t>(input_[i]);
    if (ch == 0x03) {
      interrupted_ = true;
      ++i;
      continue;
    }
    if (ch == 0x1B) {
      const char* name = nullptr;
      // An Escape that is the last byte counts as the Escape key, since poll() has already waited
      // for more.
      int n = i + 1 < input_.size() ? sequence_length(input_, i + 1, &name) : -1;
      if (n == 0) break;  // the rest of the sequence has not come yet
      if (n > 0) {
        if (auto k = extended_key(name)) keys.push_back(*k);
        i += 1 + static_cast<size_t>(n);
        continue;
      }
      keys.push_back(key_for_char(27));
      ++i;
      continue;
    }
    if (ch == 0x7F || ch == 0x08)
      keys.push_back(key_for_char(8));
    else if (ch == '\n' || ch == '\r')
      keys.push_back(key_for_char(13));
    else
      keys.push_back(key_for_char(ch));
    ++i;
  }
  // Drops what was decoded; after a break above, i still points at the Escape, so the partial
  // sequence stays.
  input_.erase(0, i);
  keyboard.add(keys);
}

void LiveTerminal::draw(const uint8_t* cells, int cursor_row, int cursor_col, bool force) {
  uint64_t now = now_ms();
  if (!force && now - last_draw_ms_ < kFrameMs) return;
  const size_t row_bytes = TextScreen::kCols * 2;
  bool cells_same = drawn_ && std::memcmp(cells, shown_, sizeof shown_) == 0;
  if (cells_same && cursor_row == shown_row_ && cursor_col == shown_col_) return;
  last_draw_ms_ = now;
  std::string out = "\x1b[?25l";
  for (int row = 0; row < TextScreen::kRows; ++row) {
    const uint8_t* line = cells + row * row_bytes;
    if (drawn_ && std::memcmp(line, shown_ + row * row_bytes, row_bytes) == 0) continue;
    out += "\x1b[" + std::to_string(row + 1) + ";1H";
    // No attribute byte equals -1, so the first cell of a row sets its colours.
    int attr = -1;
    for (int col = 0; col < TextScreen::kCols; ++col) {
      uint8_t ch = line[col * 2], a = line[col * 2 + 1];
      if (a != attr) {
        out += sgr(a);
        attr = a;
      }
      out += ch == 0 ? std::string(" ") : cp437_to_utf8(ch);
    }
  }
  out += "\x1b[0m";
  // The output began by hiding the cursor, so a position outside the screen leaves it hidden.
  if (cursor_col >= 0 && cursor_row >= 0 && cursor_row < TextScreen::kRows && cursor_col < TextScreen::kCols)
    out += "\x1b[" + std::to_string(cursor_row + 1) + ";" + std::to_string(cursor_col + 1) + "H\x1b[?25h";
  write_all(out.data(), out.size());
  std::memcpy(shown_, cells, sizeof shown_);
  shown_row_ = cursor_row;
  shown_col_ = cursor_col;
  drawn_ = true;
}

}  // namespace qfrun
