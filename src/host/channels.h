// Numbered file channels, as the compiler's phases use them: a channel is
// opened on a file for line input, line output or positioned binary access,
// and closed before it is reused.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace qf::host {

enum class OpenMode { Input, Output, Binary };

class Channels {
 public:
  static constexpr int kCount = 128;

  Channels();
  ~Channels();
  Channels(const Channels&) = delete;
  Channels& operator=(const Channels&) = delete;

  // Opens `name` (a DOS-style name, resolved by the host path rules) on
  // channel `ch`, closing what the channel held. Output creates or empties the
  // file; Binary opens it for reading and writing, creating it when missing.
  // A file that cannot be opened stops the run with a message naming it.
  void Open(int ch, std::string_view name, OpenMode mode);
  bool IsOpen(int ch) const;
  void Close(int ch);
  void CloseAll();
  // The host path of the file open on `ch`.
  const std::string& PathOf(int ch) const;

  // Line input. Accepts LF, CR LF and a lone CR as line ends; no CR is ever
  // part of a returned line. Returns false at the end of the file.
  bool ReadLine(int ch, std::string& line);
  bool AtEnd(int ch);
  // Reads the next comma- or line-separated item (quotes group a text).
  bool ReadItem(int ch, std::string& item);

  // Line output.
  void WriteLine(int ch, std::string_view text);

  // Binary access, at byte positions counted from 0.
  void WriteAt(int ch, std::int64_t pos, const void* data, std::size_t size);
  std::size_t ReadAt(int ch, std::int64_t pos, void* data, std::size_t size);
  std::int64_t Size(int ch);

 private:
  struct Channel;
  Channel& Get(int ch, const char* what);
  std::unique_ptr<Channel> slots_[kCount];
};

// Reads a whole text file into lines (same line-end rules as ReadLine).
// Returns false when the file cannot be read.
bool ReadTextFile(const std::string& hostPath, std::string& contents);

}  // namespace qf::host
