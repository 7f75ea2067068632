/*
 * Turns key text into a queue of key words and hands them out in order. A key word holds the scan
 * code in its high byte and the character in its low byte. parse_keys walks the text once, sending
 * characters and control escapes through key_for_char and named keys through extended_key.
 * Keyboard then serves its queue from the front, with peek leaving the key there and pop removing
 * it.
 */
#include "keyboard.hpp"

#include <cctype>
#include <cstring>
#include <utility>

namespace qfrun {

namespace {

// Scan codes of a US keyboard for the printable characters 20h-7Eh.
const uint8_t kScan[95] = {0x39, 0x02, 0x28, 0x04, 0x05, 0x06, 0x08, 0x28,  // space ! " # $ % & '
                           0x0A, 0x0B, 0x09, 0x0D, 0x33, 0x0C, 0x34, 0x35,  // ( ) * + , - . /
                           0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,  // 0-7
                           0x09, 0x0A, 0x27, 0x27, 0x33, 0x0D, 0x34, 0x35,  // 8 9 : ; < = > ?
                           0x03, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22,  // @ A-G
                           0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,  // H-O
                           0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11,  // P-W
                           0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x07, 0x0C,  // X Y Z [ \ ] ^ _
                           0x29, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22,  // ` a-g
                           0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,  // h-o
                           0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11,  // p-w
                           0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x29};       // x y z { | } ~

// Names are upper case because extended_key compares exactly; parse_keys raises its text to upper
// case first.
const std::pair<const char*, uint8_t> kExtended[] = {
    {"UP", 0x48},   {"DOWN", 0x50}, {"LEFT", 0x4B}, {"RIGHT", 0x4D}, {"HOME", 0x47}, {"END", 0x4F}, {"PGUP", 0x49},
    {"PGDN", 0x51}, {"INS", 0x52},  {"DEL", 0x53},  {"F1", 0x3B},    {"F2", 0x3C},   {"F3", 0x3D},  {"F4", 0x3E},
    {"F5", 0x3F},   {"F6", 0x40},   {"F7", 0x41},   {"F8", 0x42},    {"F9", 0x43},   {"F10", 0x44}};

// Gives -1 for a character that is no hexadecimal digit, so callers test for a negative value.
int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// The low byte stays zero, which marks a key without a character: "UP" gives 0x4800.
std::optional<Key> extended_key(const std::string& name) {
  for (const auto& [n, scan] : kExtended)
    if (name == n) return static_cast<Key>(scan << 8);
  return std::nullopt;
}

// 'A' (0x41) takes entry 33 of kScan, 0x1E, and becomes 0x1E41; 'a' shares that scan code and
// becomes 0x1E61.
Key key_for_char(uint8_t ch) {
  switch (ch) {
    case 8: return 0x0E08;
    case 9: return 0x0F09;
    case 13: return 0x1C0D;
    case 27: return 0x011B;
    default: break;
  }
  if (ch >= 0x20 && ch <= 0x7E) return static_cast<Key>((kScan[ch - 0x20] << 8) | ch);
  return ch;  // other bytes arrive as if typed on the numeric pad: no scan code
}

// An error drops the keys parsed so far and returns an empty queue. Empty text gives an empty
// queue too, so only *error tells them apart; error may be null. Without escapes a backslash is an
// ordinary key.
std::deque<Key> parse_keys(const std::string& text, bool escapes, std::string* error) {
  std::deque<Key> keys;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r') {
      keys.push_back(key_for_char(13));
      // CR LF counts as one Enter, so the LF is skipped here; a lone LF gives its own Enter.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      continue;
    }
    if (c == '\n') {
      keys.push_back(key_for_char(13));
      continue;
    }
    if (!escapes || c != '\\') {
      keys.push_back(key_for_char(static_cast<uint8_t>(c)));
      continue;
    }
    if (++i >= text.size()) {
      if (error) *error = "a backslash ends the key text";
      return {};
    }
    switch (text[i]) {
      case 'n':
      case 'r': keys.push_back(key_for_char(13)); break;
      case 't': keys.push_back(key_for_char(9)); break;
      case 'e': keys.push_back(key_for_char(27)); break;
      case 'b': keys.push_back(key_for_char(8)); break;
      case '\\': keys.push_back(key_for_char('\\')); break;
      case 'x': {
        // Both digits are bounds-checked, so text that ends early yields -1 and the error below.
        // For \x41 the value is 4 * 16 + 1 = 65, the key 'A'.
        int hi = i + 1 < text.size() ? hex_digit(text[i + 1]) : -1;
        int lo = i + 2 < text.size() ? hex_digit(text[i + 2]) : -1;
        if (hi < 0 || lo < 0) {
          if (error) *error = "\\x needs two hexadecimal digits";
          return {};
        }
        keys.push_back(key_for_char(static_cast<uint8_t>(hi * 16 + lo)));
        // Leaves i on the last digit; the loop's increment steps past it.
        i += 2;
        break;
      }
      case '{': {
        size_t end = text.find('}', i);
        // Without a closing brace the name is empty, which matches no key, so the error return
        // comes before i could be set to npos.
        std::string name = end == std::string::npos ? "" : text.substr(i + 1, end - i - 1);
        for (auto& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        auto key = extended_key(name);
        if (key) keys.push_back(*key);
        if (!key) {
          if (error) *error = "unknown key name in \\{...}: " + name;
          return {};
        }
        i = end;
        break;
      }
      default:
        if (error) *error = std::string("unknown escape \\") + text[i];
        return {};
    }
  }
  return keys;
}

std::optional<Key> Keyboard::peek() const {
  if (keys_.empty()) return std::nullopt;
  return keys_.front();
}

// An empty queue gives nullopt, since front() and pop_front() need an element.
std::optional<Key> Keyboard::pop() {
  if (keys_.empty()) return std::nullopt;
  Key k = keys_.front();
  keys_.pop_front();
  return k;
}

}  // namespace qfrun
