// Numbered file channels, as the compiler's phases use them: a channel is
// opened on a file for line input, line output or positioned binary access,
// and closed before it is reused. A channel opened on a work file works on a
// text held in memory for the length of the compilation: the passes hand
// their intermediate texts to each other without touching the file system.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
  // channel `ch`, dropping what the channel held. Output writes a new file
  // that replaces the old one when the channel is closed (host/written_file.h);
  // Binary opens it for reading and writing, creating it when missing.
  // A file that cannot be opened stops the run with a message naming it.
  // `shownName`, when given, is the name a failure names instead of `name`
  // (the file the user asked for, not the temporary it is written as).
  void Open(int ch, std::string_view name, OpenMode mode, std::string_view shownName = {});
  // Opens the work file `name` on channel `ch`, with the same modes. Input
  // reads the text as it stands when opened (a missing work file stops the
  // run like a missing file); Output starts an empty text that replaces the
  // old one; Binary works on the text in place, creating it when missing.
  void OpenWork(int ch, std::string_view name, OpenMode mode);
  // Opens `ch` for line output into `lines`: each line written is appended
  // as one element, for code a pass goes on to process at once. The channel
  // must be closed before `lines` goes away.
  void OpenLines(int ch, std::vector<std::string>& lines);
  // Sets aside room for `bytes` of text on a work file open for output (a
  // hint: a text that grows by doubling copies itself each time).
  void Reserve(int ch, std::size_t bytes);
  bool IsOpen(int ch) const;
  // Closes `ch`; an output file replaces its target now.
  void Close(int ch);
  // Closes `ch` without a trace: an output file's target stays as it was.
  void Discard(int ch);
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

  // The work files by name: their texts as written so far (an open output
  // channel's text included), for the pass that reads what another wrote.
  using WorkTexts = std::map<std::string, std::shared_ptr<std::string>, std::less<>>;
  // The text of a work file, or nullptr when there is none.
  const std::string* WorkText(std::string_view name) const;
  // Puts a whole work file in place (tests, and passes that build a text at once).
  void SetWorkText(std::string_view name, std::string text);
  void RemoveWork(std::string_view name);
  const WorkTexts& WorkFiles() const { return work_; }

 private:
  struct Channel;
  Channel& Get(int ch, const char* what);
  std::unique_ptr<Channel> slots_[kCount];
  WorkTexts work_;
};

// Reads a whole text file into lines (same line-end rules as ReadLine).
// Returns false when the file cannot be read.
bool ReadTextFile(const std::string& hostPath, std::string& contents);

}  // namespace qf::host
