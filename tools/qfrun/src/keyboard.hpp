// Keyboard input from a text given on the command line or from a file.
#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace qfrun {

// A key as INT 16h returns it: scan code in the high byte, character low.
using Key = uint16_t;

// Turns text into keys. Line ends (LF, CR, CR LF) become Enter. With
// escapes: \n or \r Enter, \t Tab, \e Escape, \b Backspace, \\ a backslash,
// \xHH the byte HH, and \{NAME} an extended key (UP DOWN LEFT RIGHT HOME END
// PGUP PGDN INS DEL F1..F10). Returns an error text in *error on a bad escape.
std::deque<Key> parse_keys(const std::string& text, bool escapes, std::string* error);

// An extended key by its name in \{NAME} (UP, F1, ...); none for another name.
std::optional<Key> extended_key(const std::string& name);

// The key a US keyboard sends for a character.
Key key_for_char(uint8_t ch);

class Keyboard {
 public:
  void add(const std::deque<Key>& keys) { keys_.insert(keys_.end(), keys.begin(), keys.end()); }
  bool empty() const { return keys_.empty(); }
  std::optional<Key> peek() const;
  std::optional<Key> pop();

 private:
  std::deque<Key> keys_;
};

}  // namespace qfrun
