// Every file the compiler writes for the user (the output, the executable,
// the error and completion files, the kept work files) is written under a
// private name of its own beside the target and renamed over the target when
// whole. The private name is created new (never an existing entry, never
// through a symbolic link), so no link or file placed in the directory
// beforehand is written through; the target is at every moment either what
// it was or the whole new file; and of two runs writing one target at once,
// the one that finishes last wins. A character device at the target's name
// (/dev/null, a terminal) is written to in place; a FIFO, socket or block
// device there is refused.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>

namespace qf::host {

class WrittenFile {
 public:
  // Creates the private file beside `target` (a host path); `shown` is the
  // name as the user gave it, for the reports. `mode` goes through the umask
  // as for any new file. Stops the run with a report naming `shown` and
  // saying why when the file cannot be created.
  WrittenFile(std::string target, std::string shown, mode_t mode = 0666);
  // Removes the private file unless it was committed.
  ~WrittenFile();
  WrittenFile(const WrittenFile&) = delete;
  WrittenFile& operator=(const WrittenFile&) = delete;

  // The private file, open for writing.
  std::FILE* Stream() { return stream_; }
  // Writes all of `size` bytes; stops the run with the reason when it cannot.
  void Write(const void* data, std::size_t size);
  // Flushes and closes the private file and renames it over the target. A
  // failure (a full disk, a directory at the target's name) stops the run
  // with a report naming the file and saying why; nothing is left.
  void Commit();
  // Closes and removes the private file; the target stays as it was.
  void Discard();

  const std::string& Shown() const { return shown_; }

 private:
  [[noreturn]] void Fail(const std::string& what, int error);
  // Opens a character device at the target's name for writing in place and
  // refuses other special files; false when the target is a regular file, a
  // link, a directory or absent (the private file is made then).
  bool OpensExisting();
  std::string target_;
  std::string shown_;
  std::string private_;
  std::FILE* stream_ = nullptr;
};

}  // namespace qf::host
