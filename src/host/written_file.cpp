#include "host/written_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "host/errors.h"
#include "host/paths.h"

namespace qf::host {

namespace {

// The longest part of the target's name kept in the private name: the rest
// of a name near the system's limit would not fit with the suffix.
constexpr std::size_t kKeptNameBytes = 200;
constexpr int kNameTries = 100;

std::string RandomSuffix() {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static std::mt19937_64 generator{std::random_device{}() ^ static_cast<std::uint64_t>(::getpid())};
  std::string suffix;
  for (int i = 0; i < 8; ++i) suffix += kLetters[generator() % (sizeof kLetters - 1)];
  return suffix;
}

}  // namespace

WrittenFile::WrittenFile(std::string target, std::string shown, mode_t mode)
    : target_(std::move(target)), shown_(std::move(shown)) {
  if (OpensExisting()) return;
  std::size_t slash = target_.rfind('/');
  std::string dir = slash == std::string::npos ? "" : target_.substr(0, slash + 1);
  std::string base = slash == std::string::npos ? target_ : target_.substr(slash + 1);
  if (base.size() > kKeptNameBytes) base.resize(kKeptNameBytes);
  int fd = -1;
  int error = 0;
  for (int attempt = 0; attempt < kNameTries && fd < 0; ++attempt) {
    private_ = dir + base + ".qftmp-" + RandomSuffix();
    // O_EXCL: a new entry only, never one placed there before (a link
    // included, wherever it points).
    fd = ::open(private_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    error = errno;
    if (fd < 0 && error != EEXIST) break;
  }
  if (fd < 0) {
    private_.clear();
    Fail("Can't create file", error);
  }
  stream_ = ::fdopen(fd, "wb");
  if (!stream_) {
    error = errno;
    ::close(fd);
    Fail("Can't create file", error);
  }
}

bool WrittenFile::OpensExisting() {
  struct stat st;
  if (::lstat(target_.c_str(), &st) != 0 || S_ISREG(st.st_mode) || S_ISLNK(st.st_mode) || S_ISDIR(st.st_mode))
    return false;
  // A character device (/dev/null, a terminal) is written to where it is:
  // renaming a file over it would put a file in the device's place.
  if (!S_ISCHR(st.st_mode))
    ReportHostFailure("Can't create file: " + shown_ + " (" + NotRegularFile(target_) + ")");
  int fd = ::open(target_.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) Fail("Can't create file", errno);
  stream_ = ::fdopen(fd, "wb");
  if (!stream_) {
    int error = errno;
    ::close(fd);
    Fail("Can't create file", error);
  }
  return true;
}

WrittenFile::~WrittenFile() { Discard(); }

void WrittenFile::Fail(const std::string& what, int error) {
  Discard();
  ReportHostFailure(what + ": " + shown_ + " (" + std::strerror(error) + ")");
}

void WrittenFile::Write(const void* data, std::size_t size) {
  if (size > 0 && std::fwrite(data, 1, size, stream_) != size) Fail("Can't write file", errno);
}

void WrittenFile::Commit() {
  if (!stream_) return;
  // A full disk shows at the flush or at the close, not always at a write.
  int error = 0;
  errno = 0;
  if (std::fflush(stream_) != 0 || std::ferror(stream_)) error = errno ? errno : EIO;
  std::FILE* stream = stream_;
  stream_ = nullptr;
  if (std::fclose(stream) != 0 && error == 0) error = errno;
  if (error == 0 && !private_.empty() && std::rename(private_.c_str(), target_.c_str()) != 0) error = errno;
  if (error != 0) Fail("Can't write file", error);
  private_.clear();
}

void WrittenFile::Discard() {
  if (stream_) std::fclose(stream_);
  stream_ = nullptr;
  if (!private_.empty()) ::unlink(private_.c_str());
  private_.clear();
}

}  // namespace qf::host
