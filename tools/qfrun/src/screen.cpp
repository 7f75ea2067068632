/*
 * Keeps a text screen inside a block of emulated memory: characters and attributes go to the video
 * cells, and the cursor is read back from two BIOS bytes each time it is needed. console_out
 * expands tabs and passes other bytes to teletype, which stores the byte, moves the cursor and
 * calls line_feed; on the bottom row that becomes scroll_up, which saves the rows pushed off a
 * full-width window. render joins the saved rows and the 25 live ones. The cursor bytes may hold a
 * position off the screen, so it is clamped before it is turned into a cell address.
 */
#include "screen.hpp"

#include <algorithm>

namespace qfrun {

namespace {

// Glyphs of code page 437 for bytes 00h-1Fh and 7Fh-FFh.
const char16_t kLow[32] = {0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
                           0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
                           0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
const char16_t kHigh[129] = {
    0x2302, 0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF,
    0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1,
    0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593,
    0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560,
    0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518,
    0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5,
    0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264,
    0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

// Encodes in one to three bytes, enough for the table entries, which all lie below the surrogate
// range. 263Ah takes the last branch: E0h|2, 80h|18h and 80h|3Ah give E2 98 BA.
std::string utf8(char16_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

}  // namespace

std::string cp437_to_utf8(uint8_t ch) {
  if (ch < 0x20) return utf8(kLow[ch]);
  if (ch < 0x7F) return std::string(1, static_cast<char>(ch));
  return utf8(kHigh[ch - 0x7F]);
}

// ASCII is answered before the tables, so a space gives 20h and not index 0 of kLow, which also
// holds 0020h. 2302h is the first entry of kHigh and gives 7Fh.
int unicode_to_cp437(char16_t c) {
  if (c >= 0x20 && c < 0x7F) return c;
  for (int i = 0; i < 32; ++i)
    if (kLow[i] == c) return i;
  for (int i = 0; i < 129; ++i)
    if (kHigh[i] == c) return 0x7F + i;
  return -1;
}

void TextScreen::clear(uint8_t attr) {
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      cell(r, c)[0] = ' ';
      cell(r, c)[1] = attr;
    }
  set_cursor(0, 0);
}

void TextScreen::set_cursor(int row, int col) {
  low_[kCursorBda] = static_cast<uint8_t>(col);
  low_[kCursorBda + 1] = static_cast<uint8_t>(row);
}

void TextScreen::line_feed() {
  int row = cursor_row();
  if (row >= kRows - 1) {
    // The BIOS fills the new row with the attribute found at the cursor.
    int col = std::min(cursor_col(), kCols - 1);
    // The attribute is read while the arguments are evaluated, before scroll_up blanks that row.
    scroll_up(0, 0, kRows - 1, kCols - 1, 1, cell(kRows - 1, col)[1]);
    set_cursor(kRows - 1, cursor_col());
  } else {
    set_cursor(row + 1, cursor_col());
  }
}

// Only the character byte changes; the cell keeps its attribute. A byte put in column 79 wraps at
// once, so one at row 24, column 79 scrolls the screen before the next byte arrives.
void TextScreen::teletype(uint8_t ch) {
  int row = std::min(cursor_row(), kRows - 1);
  int col = std::min(cursor_col(), kCols - 1);
  switch (ch) {
    case 7: return;
    case 8:
      if (col > 0) set_cursor(row, col - 1);
      return;
    case 10:
      set_cursor(row, col);
      line_feed();
      return;
    case 13: set_cursor(row, 0); return;
    default: break;
  }
  cell(row, col)[0] = ch;
  if (++col >= kCols) {
    set_cursor(row, 0);
    line_feed();
  } else {
    set_cursor(row, col);
  }
}

void TextScreen::console_out(uint8_t ch) {
  if (ch == 9) {
    // Runs at least once, so a tab at column 8 goes on to 16. From column 72 on it fills the row,
    // wraps to column 0 and stops there, as 0 is a multiple of 8.
    do teletype(' ');
    while (cursor_col() % 8 != 0);
    return;
  }
  teletype(ch);
}

void TextScreen::scroll_up(int top, int left, int bottom, int right, int lines, uint8_t attr) {
  bottom = std::min(bottom, kRows - 1);
  right = std::min(right, kCols - 1);
  if (top > bottom || left > right) return;
  int height = bottom - top + 1;
  // Zero lines and too many lines both become the full height, so the loop below finds no source
  // row and blanks the window. Such a scroll saves no rows.
  if (lines <= 0 || lines > height) lines = height;
  bool blank_only = lines == height;
  // Rows that leave the top edge of the screen are what a reader saw last.
  if (top == 0 && left == 0 && right == kCols - 1 && !blank_only) {
    for (int r = 0; r < lines; ++r) scrolled_.push_back(row_text(r));
    // Only the last kKeptRows are printed; the rest go, a batch at a time.
    if (scrolled_.size() >= 2 * kKeptRows) scrolled_.erase(scrolled_.begin(), scrolled_.end() - kKeptRows);
  }
  // Goes from top to bottom, because each source row lies below its target and must be read before
  // it is overwritten. With rows 5 to 10 and 2 lines, rows 5-8 take 7-10 and rows 9-10 are
  // blanked.
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) {
      if (r + lines <= bottom) {
        cell(r, c)[0] = cell(r + lines, c)[0];
        cell(r, c)[1] = cell(r + lines, c)[1];
      } else {
        cell(r, c)[0] = ' ';
        cell(r, c)[1] = attr;
      }
    }
  }
}

void TextScreen::scroll_down(int top, int left, int bottom, int right, int lines, uint8_t attr) {
  bottom = std::min(bottom, kRows - 1);
  right = std::min(right, kCols - 1);
  if (top > bottom || left > right) return;
  int height = bottom - top + 1;
  if (lines <= 0 || lines > height) lines = height;
  // Goes from bottom to top, since here the source row lies above its target.
  for (int r = bottom; r >= top; --r) {
    for (int c = left; c <= right; ++c) {
      if (r - lines >= top) {
        cell(r, c)[0] = cell(r - lines, c)[0];
        cell(r, c)[1] = cell(r - lines, c)[1];
      } else {
        cell(r, c)[0] = ' ';
        cell(r, c)[1] = attr;
      }
    }
  }
}

void TextScreen::write_at_cursor(uint8_t ch, uint8_t attr, int count, bool with_attr) {
  // A linear cell index lets a long run continue on the next row; it ends at the last cell of the
  // screen without scrolling.
  int pos = std::min(cursor_row(), kRows - 1) * kCols + std::min(cursor_col(), kCols - 1);
  for (int i = 0; i < count && pos < kRows * kCols; ++i, ++pos) {
    uint8_t* p = low_ + kVideo + pos * 2;
    p[0] = ch;
    if (with_attr) p[1] = attr;
  }
}

// Character in the low byte, attribute in the high one: an A with attribute 07h gives 0741h.
uint16_t TextScreen::read_at_cursor() const {
  const uint8_t* p = cell(std::min(cursor_row(), kRows - 1), std::min(cursor_col(), kCols - 1));
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

std::string TextScreen::row_text(int row) const {
  std::string s;
  for (int c = 0; c < kCols; ++c) s += static_cast<char>(cell(row, c)[0]);
  return s;
}

std::string TextScreen::render(bool raw) const {
  std::vector<std::string> rows(scrolled_.end() - std::min(scrolled_.size(), kKeptRows), scrolled_.end());
  for (int r = 0; r < kRows; ++r) rows.push_back(row_text(r));
  for (auto& row : rows) {
    for (auto& ch : row)
      if (ch == '\0') ch = ' ';
    // A blank row gives npos, and npos + 1 wraps to 0, so the whole row is erased. NULs were
    // turned into blanks first, so they are trimmed too.
    row.erase(row.find_last_not_of(' ') + 1);
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  std::string out;
  for (const auto& row : rows) {
    if (raw) {
      out += row;
    } else {
      for (char ch : row) out += cp437_to_utf8(static_cast<uint8_t>(ch));
    }
    out += '\n';
  }
  return out;
}

}  // namespace qfrun
