/*
 * Escapes text chosen by the program and writes it to standard error, counting the bytes in
 * function statics until the budget of the process is spent.
 */
#include "notes.hpp"

#include <cstdio>

namespace qfrun {

std::string printable(std::string_view text, size_t max) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  size_t keep = std::string::npos;  // where a cut leaves room for "..."
  for (unsigned char c : text) {
    char piece[4] = {static_cast<char>(c)};
    size_t width = 1;
    if (c < 0x20 || c >= 0x7F) {
      piece[0] = '\\';
      piece[1] = 'x';
      piece[2] = kHex[c >> 4];
      piece[3] = kHex[c & 15];
      width = 4;
    }
    // Remembers the last length that still has room for the dots. With max 10, eleven letters set
    // keep to 7 and end as 7 letters and "...", while ten letters fit uncut. An escape is added or
    // dropped whole.
    if (keep == std::string::npos && out.size() + width + 3 > max) keep = out.size();
    if (out.size() + width > max) {
      out.resize(keep);
      return out + "...";
    }
    out.append(piece, width);
  }
  return out;
}

void note(std::string_view text) {
  // One run per process: the budget is the process's.
  static size_t printed = 0;
  static bool cut = false;
  if (cut) return;
  std::string line = "qfrun: " + printable(text) + "\n";
  if (printed + line.size() > kNotesBudget) {
    cut = true;
    line = "qfrun: further notes of the program are left out (" + std::to_string(printed) + " bytes printed)\n";
  }
  printed += line.size();
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace qfrun
