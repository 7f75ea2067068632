// The 80x25 colour text screen: video memory at B8000h, the cursor in the
// BIOS data area, and the rows that scrolled off the top.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace qfrun {

class TextScreen {
 public:
  static constexpr int kCols = 80;
  static constexpr int kRows = 25;
  static constexpr uint32_t kVideo = 0xB8000;
  static constexpr uint32_t kCursorBda = 0x450;  // page 0: column, row

  // low points at linear address 0 of emulated memory (at least 1 MiB).
  explicit TextScreen(uint8_t* low) : low_(low) {}

  void clear(uint8_t attr = 0x07);
  int cursor_col() const { return low_[kCursorBda]; }
  int cursor_row() const { return low_[kCursorBda + 1]; }
  void set_cursor(int row, int col);

  // BIOS teletype: BEL ignored, BS, LF, CR, and printable bytes; scrolls.
  void teletype(uint8_t ch);
  // DOS console output: like teletype, and a TAB moves to the next 8-column stop.
  void console_out(uint8_t ch);
  // Scrolls the window (rows top..bottom, columns left..right) up by lines;
  // lines 0 (or more than the height) blanks the window. Rows that leave
  // the top of the screen are kept for the final output.
  void scroll_up(int top, int left, int bottom, int right, int lines, uint8_t attr);
  void scroll_down(int top, int left, int bottom, int right, int lines, uint8_t attr);
  // INT 10h AH=09h/0Ah: count copies from the cursor on, cursor unchanged.
  void write_at_cursor(uint8_t ch, uint8_t attr, int count, bool with_attr);
  uint16_t read_at_cursor() const;
  // The 80x25 cells, character and attribute bytes, row by row.
  const uint8_t* cells() const { return low_ + kVideo; }

  // Every row, scrolled-off rows first, blanks and empty rows trimmed at the
  // end; bytes other than printable ASCII become UTF-8 of code page 437
  // unless raw is set (then only NUL becomes a blank).
  std::string render(bool raw) const;
  // The rows that scrolled off and are printed: the last kKeptRows (qfrun's
  // memory stays bounded however long a program scrolls).
  static constexpr size_t kKeptRows = 100000;
  const std::vector<std::string>& scrolled() const { return scrolled_; }
  // Takes the rows that scrolled off from a copy kept elsewhere.
  void restore_scrolled(std::vector<std::string> rows) { scrolled_ = std::move(rows); }

 private:
  uint8_t* cell(int row, int col) { return low_ + kVideo + (row * kCols + col) * 2; }
  const uint8_t* cell(int row, int col) const { return low_ + kVideo + (row * kCols + col) * 2; }
  std::string row_text(int row) const;
  void line_feed();

  uint8_t* low_;
  std::vector<std::string> scrolled_;
};

// Code page 437 byte to UTF-8 (the glyph a text screen shows for it).
std::string cp437_to_utf8(uint8_t ch);
// The code page 437 byte whose glyph is the UTF-16 character c, or -1.
int unicode_to_cp437(char16_t c);

}  // namespace qfrun
