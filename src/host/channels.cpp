#include "host/channels.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "host/errors.h"
#include "host/interrupt.h"
#include "host/paths.h"
#include "host/written_file.h"

namespace qf::host {

constexpr std::size_t kOutputBuffer = 1 << 18;

struct Channels::Channel {
  OpenMode mode = OpenMode::Input;
  std::string path;
  std::string shownName;  // the name failures give
  // Input: the whole file, read once (or the work file's text), and the read
  // position. A work file in any mode: its text, shared with the store.
  std::shared_ptr<std::string> text = std::make_shared<std::string>();
  std::size_t pos = 0;
  bool inMemory = false;
  // Output and binary on a host file.
  std::FILE* file = nullptr;
  // Output on a host file: a large buffer, so a big program's output leaves
  // in few writes, and the private file renamed over the target at Close
  // (declared after the buffer: it goes first, while its buffer still exists).
  std::unique_ptr<char[]> buffer;
  std::unique_ptr<WrittenFile> written;
  std::int64_t cursor = -1;  // binary: the position the stream is known to be at
  // Output into a caller's lines (OpenLines) instead of a text.
  std::vector<std::string>* lines = nullptr;

  // A channel dropped without Close (a failed run) leaves its target as it was.
  ~Channel() {
    if (file && !written) std::fclose(file);
  }
};

Channels::Channels() = default;
Channels::~Channels() = default;

bool ReadTextFile(const std::string& hostPath, std::string& contents) {
  // Opened without waiting: a FIFO or a device is refused, not waited on.
  int fd = ::open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = 0;  // not a failure of the system: what NotRegularFile says
    return false;
  }
  std::FILE* f = ::fdopen(fd, "rb");
  if (!f) {
    ::close(fd);
    return false;
  }
  contents.clear();
  char buf[65536];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) contents.append(buf, n);
  bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

void Channels::Open(int ch, std::string_view name, OpenMode mode, std::string_view shownName) {
  if (ch < 0 || ch >= kCount) ReportHostFailure("Invalid file channel " + std::to_string(ch));
  slots_[ch].reset();
  auto channel = std::make_unique<Channel>();
  channel->mode = mode;
  channel->path = ResolvePath(name);
  channel->shownName = shownName.empty() ? channel->path : std::string(shownName);
  if (!shownName.empty()) name = shownName;
  switch (mode) {
    case OpenMode::Input:
      if (!ReadTextFile(channel->path, *channel->text)) {
        std::string why = errno ? std::strerror(errno) : NotRegularFile(name);
        ReportHostFailure("Can't open file: " + std::string(name) + " (" + why + ")");
      }
      break;
    case OpenMode::Output:
      channel->written = std::make_unique<WrittenFile>(channel->path, std::string(name));
      channel->file = channel->written->Stream();
      channel->buffer = std::make_unique<char[]>(kOutputBuffer);
      std::setvbuf(channel->file, channel->buffer.get(), _IOFBF, kOutputBuffer);
      break;
    case OpenMode::Binary:
      channel->file = std::fopen(channel->path.c_str(), "r+b");
      if (!channel->file) channel->file = std::fopen(channel->path.c_str(), "w+b");
      if (!channel->file)
        ReportHostFailure("Can't open file: " + std::string(name) + " (" + std::strerror(errno) + ")");
      break;
  }
  slots_[ch] = std::move(channel);
}

// The name is the store's key exactly as given, with no path resolution: spellings that differ in
// case are different work files.
void Channels::OpenWork(int ch, std::string_view name, OpenMode mode) {
  if (ch < 0 || ch >= kCount) ReportHostFailure("Invalid file channel " + std::to_string(ch));
  slots_[ch].reset();
  auto channel = std::make_unique<Channel>();
  channel->mode = mode;
  channel->path = std::string(name);
  channel->inMemory = true;
  auto it = work_.find(name);
  switch (mode) {
    case OpenMode::Input:
      if (it == work_.end()) ReportHostFailure("Can't open file: " + std::string(name) + " (no such work file)");
      // Shares the string instead of copying it. SetWorkText and RemoveWork change only the
      // store's pointer, so this reader keeps its text.
      channel->text = it->second;
      break;
    case OpenMode::Output:
      // A new text: a channel still reading the old one keeps it.
      work_.insert_or_assign(std::string(name), channel->text);
      break;
    case OpenMode::Binary:
      // A missing work file is entered with this channel's own empty string, so the store and the
      // channel point at one text in both cases.
      if (it == work_.end()) it = work_.emplace(std::string(name), channel->text).first;
      channel->text = it->second;
      break;
  }
  slots_[ch] = std::move(channel);
}

void Channels::OpenLines(int ch, std::vector<std::string>& lines) {
  if (ch < 0 || ch >= kCount) ReportHostFailure("Invalid file channel " + std::to_string(ch));
  slots_[ch].reset();
  auto channel = std::make_unique<Channel>();
  channel->mode = OpenMode::Output;
  channel->inMemory = true;
  // Borrowed, not owned. WriteLine tests `lines` before `text`, which is how these channels bypass
  // the text.
  channel->lines = &lines;
  slots_[ch] = std::move(channel);
}

void Channels::Reserve(int ch, std::size_t bytes) {
  Channel& c = Get(ch, "Reserve");
  if (c.inMemory && c.mode == OpenMode::Output) c.text->reserve(bytes);
}

// The pointer is borrowed from the store: replacing or removing the work file may free the string
// behind it.
const std::string* Channels::WorkText(std::string_view name) const {
  auto it = work_.find(name);
  return it == work_.end() ? nullptr : it->second.get();
}

void Channels::SetWorkText(std::string_view name, std::string text) {
  work_.insert_or_assign(std::string(name), std::make_shared<std::string>(std::move(text)));
}

void Channels::RemoveWork(std::string_view name) {
  auto it = work_.find(name);
  if (it != work_.end()) work_.erase(it);
}

bool Channels::IsOpen(int ch) const { return ch >= 0 && ch < kCount && slots_[ch] != nullptr; }

void Channels::Close(int ch) {
  if (ch < 0 || ch >= kCount || !slots_[ch]) return;
  Channel& c = *slots_[ch];
  if (c.written) {
    // The channel goes away whatever the commit says.
    std::unique_ptr<Channel> closing = std::move(slots_[ch]);
    closing->written->Commit();
    return;
  }
  if (c.file) {
    bool failed = std::fclose(c.file) != 0;
    int error = errno;
    c.file = nullptr;
    if (failed) {
      std::string shown = c.shownName;
      slots_[ch].reset();
      ReportHostFailure("Can't write file: " + shown + " (" + std::strerror(error) + ")");
    }
  }
  slots_[ch].reset();
}

void Channels::Discard(int ch) {
  if (ch >= 0 && ch < kCount) slots_[ch].reset();
}

void Channels::CloseAll() {
  for (int ch = 0; ch < kCount; ++ch) Close(ch);
}

// For a work file this is its plain name, and for a closed channel or a line vector it is empty.
// The reference to an open channel's path ends with that channel.
const std::string& Channels::PathOf(int ch) const {
  static const std::string empty;
  return IsOpen(ch) ? slots_[ch]->path : empty;
}

Channels::Channel& Channels::Get(int ch, const char* what) {
  // Every file operation is a point where an interrupted run stops.
  ThrowIfInterrupted();
  if (!IsOpen(ch)) ReportHostFailure(std::string(what) + " on a closed file channel " + std::to_string(ch));
  return *slots_[ch];
}

// With "a\r\nb" the first call returns "a" and moves to position 3, the second returns "b" and the
// third returns false. A line end at the very end of the text adds no empty line.
bool Channels::ReadLine(int ch, std::string& line) {
  Channel& c = Get(ch, "Read");
  if (c.mode != OpenMode::Input) ReportHostFailure("Read from an output channel " + std::to_string(ch));
  const std::string& t = *c.text;
  if (c.pos >= t.size()) return false;
  // A plain loop: find_first_of would call memchr once per character.
  std::size_t end = c.pos;
  while (end < t.size() && t[end] != '\n' && t[end] != '\r') ++end;
  if (end == t.size()) {
    line.assign(t, c.pos, std::string::npos);
    c.pos = t.size();
    return true;
  }
  line.assign(t, c.pos, end - c.pos);
  c.pos = end + 1;
  if (t[end] == '\r' && c.pos < t.size() && t[c.pos] == '\n') ++c.pos;
  return true;
}

// Only the position counts: with a line end still unread after the last item this is false, yet
// the next ReadItem finds nothing.
bool Channels::AtEnd(int ch) {
  Channel& c = Get(ch, "Read");
  return c.pos >= c.text->size();
}

// The text "a,b" , 12 with its quotes gives the items a,b and 12. Two commas in a row give an
// empty item, but a comma that ends the text adds none.
bool Channels::ReadItem(int ch, std::string& item) {
  Channel& c = Get(ch, "Read");
  const std::string& t = *c.text;
  // Skip separators left from the previous item.
  while (c.pos < t.size() && (t[c.pos] == ' ' || t[c.pos] == '\t' || t[c.pos] == '\r' || t[c.pos] == '\n')) ++c.pos;
  if (c.pos >= t.size()) return false;
  item.clear();
  if (t[c.pos] == '"') {
    ++c.pos;
    while (c.pos < t.size() && t[c.pos] != '"') item += t[c.pos++];
    // The closing quote may be missing at the end of the text. Whatever stands between it and the
    // next comma or line end is dropped.
    if (c.pos < t.size()) ++c.pos;
    while (c.pos < t.size() && t[c.pos] != ',' && t[c.pos] != '\r' && t[c.pos] != '\n') ++c.pos;
  } else {
    while (c.pos < t.size() && t[c.pos] != ',' && t[c.pos] != '\r' && t[c.pos] != '\n') item += t[c.pos++];
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.pop_back();
  }
  if (c.pos < t.size() && t[c.pos] == ',') ++c.pos;
  return true;
}

void Channels::WriteLine(int ch, std::string_view text) {
  Channel& c = Get(ch, "Write");
  if (c.mode != OpenMode::Output) ReportHostFailure("Write to an input channel " + std::to_string(ch));
  if (c.inMemory) {
    if (c.lines) {
      c.lines->emplace_back(text);
      return;
    }
    c.text->append(text);
    c.text->push_back('\n');
    return;
  }
  // Only this compilation's thread writes the stream: no locking per line.
  fwrite_unlocked(text.data(), 1, text.size(), c.file);
  putc_unlocked('\n', c.file);
}

void Channels::WriteAt(int ch, std::int64_t pos, const void* data, std::size_t size) {
  Channel& c = Get(ch, "Write");
  if (c.mode != OpenMode::Binary) ReportHostFailure("Positioned write on a text channel " + std::to_string(ch));
  if (c.inMemory) {
    std::string& t = *c.text;
    auto at = static_cast<std::size_t>(pos);
    // Writing past the end fills the gap with zeros: 2 bytes at position 6 of a 4-byte text make
    // it 8 long, with bytes 4 and 5 zero.
    if (t.size() < at + size) t.resize(at + size, '\0');
    std::memcpy(t.data() + at, data, size);
    return;
  }
  if (c.cursor != pos) std::fseek(c.file, static_cast<long>(pos), SEEK_SET);
  std::fwrite(data, 1, size, c.file);
  // C requires a flush or a seek between writing and reading on an update stream; this also hands
  // the bytes to the system at once.
  std::fflush(c.file);
  c.cursor = -1;
}

// The whole buffer is set even on a short read: asking for 4 bytes at position 8 of a 10-byte file
// returns 2 and zeroes the other 2.
std::size_t Channels::ReadAt(int ch, std::int64_t pos, void* data, std::size_t size) {
  Channel& c = Get(ch, "Read");
  if (c.mode != OpenMode::Binary) ReportHostFailure("Positioned read on a text channel " + std::to_string(ch));
  if (c.inMemory) {
    const std::string& t = *c.text;
    auto at = static_cast<std::size_t>(pos);
    // Comparing first keeps the unsigned subtraction from wrapping when the position lies beyond
    // the end.
    std::size_t n = at < t.size() ? std::min(size, t.size() - at) : 0;
    if (n > 0) std::memcpy(data, t.data() + at, n);
    if (n < size) std::memset(static_cast<char*>(data) + n, 0, size - n);
    return n;
  }
  std::fseek(c.file, static_cast<long>(pos), SEEK_SET);
  std::size_t n = std::fread(data, 1, size, c.file);
  if (n < size) std::memset(static_cast<char*>(data) + n, 0, size - n);
  c.cursor = -1;
  return n;
}

std::int64_t Channels::Size(int ch) {
  Channel& c = Get(ch, "Size");
  if (c.mode == OpenMode::Input || c.inMemory) return static_cast<std::int64_t>(c.text->size());
  // Buffered output has to reach the file before its end is measured. The seek moves the stream,
  // so the known position is then forgotten.
  std::fflush(c.file);
  std::fseek(c.file, 0, SEEK_END);
  c.cursor = -1;
  return std::ftell(c.file);
}

}  // namespace qf::host
