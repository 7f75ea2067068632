/*
 * Maps DOS paths to files below one host directory and keeps count of the disk room they take.
 * open, create and remove first call resolve, which walks the path one directory descriptor at a
 * time, then check_entry on an existing entry, and only then touch the file. They hand out plain
 * host descriptors, which write, resize, room and seek take back. Growth has to go through write
 * and resize, because these keep used_ in step with the files.
 */
#include "sandbox.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

namespace qfrun {

namespace {

std::string upper(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

bool same_name(const std::string& a, const std::string& b) { return upper(a) == upper(b); }

bool valid_component(const std::string& c) {
  for (unsigned char ch : c) {
    // The control character test comes first for a reason: strchr would also find a zero byte, as
    // the string's terminator. A drive's colon is already gone here, so a further one makes the
    // name invalid.
    if (ch < 0x20 || std::strchr("\"*?<>|:+=;,[]", ch)) return false;
  }
  return true;
}

// Finds an entry of dir_fd by DOS rules (letter case does not matter); an
// exact match wins over other spellings.
bool find_entry(int dir_fd, const std::string& want, std::string* found) {
  // closedir closes the descriptor it was given, so the scan works on a duplicate and dir_fd stays
  // open for the caller.
  int fd = dup(dir_fd);
  if (fd < 0) return false;
  DIR* d = fdopendir(fd);
  if (!d) {
    close(fd);
    return false;
  }
  // A duplicate shares its read position with dir_fd; without the rewind, a second scan of the
  // same directory would start where the last one ended.
  rewinddir(d);
  bool any = false;
  while (dirent* e = readdir(d)) {
    std::string n = e->d_name;
    if (n == "." || n == "..") continue;
    if (n == want) {
      *found = n;
      any = true;
      break;
    }
    // Keeps the first other spelling but goes on looking, since an exact match may still follow.
    if (!any && same_name(n, want)) {
      *found = n;
      any = true;
    }
  }
  closedir(d);
  return any;
}

}  // namespace

Sandbox::Sandbox(std::string root, std::string program_host, std::string program_name, uint64_t quota,
                 uint64_t max_file, bool keep_case)
    : root_(std::move(root)),
      program_host_(std::move(program_host)),
      program_name_(upper(std::move(program_name))),
      quota_(quota ? quota : default_quota(root_)),
      max_file_(max_file),
      keep_case_(keep_case) {}

// Counts the blocks open to unprivileged users: 600 MiB free gives a quota of 300 MiB. The result
// is at least 1, even on a full disk. When the file system cannot be asked, the fixed default
// holds.
uint64_t Sandbox::default_quota(const std::string& root) {
  struct statvfs fs;
  if (statvfs(root.c_str(), &fs) != 0) return kDefaultDiskQuota;
  uint64_t free_bytes = uint64_t(fs.f_bavail) * fs.f_frsize;
  return std::max<uint64_t>(1, std::min(kDefaultDiskQuota, free_bytes / 2));
}

void Sandbox::refuse(const std::string& why, const std::string& dos_path) {
  refusal_ = "refused path outside the directory: " + why + " \"" + dos_path + "\"";
}

// On success r.dir_fd is open and the caller must close it. With an error, or for the program
// itself, it stays -1 and there is nothing to close.
Sandbox::Resolved Sandbox::resolve(const std::string& dos_path) {
  Resolved r;
  refusal_.clear();
  std::string p = dos_path;
  if (p.size() >= 2 && p[1] == ':') {
    if (std::toupper(static_cast<unsigned char>(p[0])) != 'C') {
      refuse("drive other than C: in", dos_path);
      r.error = kPathNotFound;
      return r;
    }
    p = p.substr(2);
  }
  // Components between separators; only the root's leading separator may
  // have nothing before it (`NAME\` and `A\\B` name no file).
  std::vector<std::string> parts;
  std::string cur;
  // Runs one step past the end and takes that as a separator, which completes the last component.
  // `A\B.TXT` gives A and B.TXT; in `NAME\` the extra step meets an empty component and fails.
  for (size_t i = 0; i <= p.size(); ++i) {
    char c = i < p.size() ? p[i] : '\\';
    if (c != '\\' && c != '/') {
      cur += c;
      continue;
    }
    // Refused wherever it stands, even in `A\..\B`, which would stay inside the directory.
    if (cur == "..") {
      refuse("\"..\" in", dos_path);
      r.error = kAccessDenied;
      return r;
    }
    if (cur.empty() && i != 0) {
      r.error = kPathNotFound;
      return r;
    }
    if (!cur.empty() && cur != ".") parts.push_back(cur);
    cur.clear();
  }
  if (parts.empty()) {
    r.error = kPathNotFound;
    return r;
  }
  for (const auto& part : parts) {
    if (!valid_component(part)) {
      r.error = kPathNotFound;
      return r;
    }
  }
  // Tested before the directory is searched, so this name means the running executable even when
  // root holds a file of the same name. Only a path of one component can match.
  if (parts.size() == 1 && upper(parts[0]) == program_name_) {
    r.is_program = true;
    return r;
  }
  int fd = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    r.error = kPathNotFound;
    return r;
  }
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    std::string found;
    if (!find_entry(fd, parts[i], &found)) {
      close(fd);
      r.error = kPathNotFound;
      return r;
    }
    // A symbolic link is never followed: it could lead out of the directory.
    struct stat st;
    if (fstatat(fd, found.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)) {
      close(fd);
      refuse("symbolic link in", dos_path);
      r.error = kAccessDenied;
      return r;
    }
    // Opened relative to the directory already held, and with O_NOFOLLOW, so a link put in place
    // after the check above makes the open fail.
    int next = openat(fd, found.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    close(fd);
    if (next < 0) {
      r.error = kPathNotFound;
      return r;
    }
    fd = next;
  }
  r.dir_fd = fd;
  std::string found;
  if (find_entry(fd, parts.back(), &found)) {
    r.name = found;
    r.exists = true;
  } else {
    // Nothing exists under this name, so this is the spelling create gives the new file.
    r.name = keep_case_ ? parts.back() : upper(parts.back());
  }
  return r;
}

// Returns 0 for a regular file and leaves its data in *st, from which remove takes the size and
// link count.
int Sandbox::check_entry(const Resolved& r, const std::string& dos_path, struct stat* st) {
  // Looked at before anything opens it: opening a FIFO or a device for
  // reading could wait forever, or act on the device.
  if (fstatat(r.dir_fd, r.name.c_str(), st, AT_SYMLINK_NOFOLLOW) != 0) return -kFileNotFound;
  if (S_ISLNK(st->st_mode)) {
    refuse("symbolic link", dos_path);
    return -kAccessDenied;
  }
  if (S_ISDIR(st->st_mode)) return -kAccessDenied;  // DOS: a directory is no file
  if (!S_ISREG(st->st_mode)) {
    refusal_ = "refused file that is not a regular file: \"" + dos_path + "\"";
    return -kAccessDenied;
  }
  return 0;
}

namespace {

// Opens a regular file without waiting and without following a link: what
// took the name's place since it was looked at is refused too.
int open_regular(int dir_fd, const std::string& name, int flags) {
  int fd = openat(dir_fd, name.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (fd < 0) return -(errno == ENOENT ? kFileNotFound : kAccessDenied);
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return -kAccessDenied;
  }
  // O_NONBLOCK was needed only for the opening; later reads and writes use the descriptor in the
  // normal way.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

}  // namespace

int Sandbox::open(const std::string& dos_path, int access) {
  if (access < 0 || access > 2) return -kInvalidAccess;
  Resolved r = resolve(dos_path);
  if (r.error) return -r.error;
  // The executable may lie outside root, so it is opened by its host path, and for reading only.
  if (r.is_program) {
    if (access != 0) return -kAccessDenied;
    int fd = ::open(program_host_.c_str(), O_RDONLY | O_CLOEXEC);
    return fd < 0 ? -kFileNotFound : fd;
  }
  int result = -kFileNotFound;
  struct stat st;
  if (r.exists && (result = check_entry(r, dos_path, &st)) == 0) {
    static const int kFlags[3] = {O_RDONLY, O_WRONLY, O_RDWR};
    result = open_regular(r.dir_fd, r.name, kFlags[access]);
  }
  close(r.dir_fd);
  return result;
}

int Sandbox::create(const std::string& dos_path) {
  Resolved r = resolve(dos_path);
  if (r.error) return -r.error;
  if (r.is_program) return -kAccessDenied;
  struct stat st;
  // A new name has nothing to check and goes straight to O_CREAT.
  int result = r.exists ? check_entry(r, dos_path, &st) : 0;
  if (result == 0) result = open_regular(r.dir_fd, r.name, O_RDWR | O_CREAT);
  close(r.dir_fd);
  // Cut only once it is known to be a regular file; its bytes are free again.
  if (result >= 0 && !resize(result, 0)) {
    close(result);
    result = -kAccessDenied;
  }
  return result;
}

int Sandbox::remove(const std::string& dos_path) {
  Resolved r = resolve(dos_path);
  if (r.error) return -r.error;
  if (r.is_program) return -kAccessDenied;
  int result = -kFileNotFound;
  struct stat st;
  if (r.exists && (result = check_entry(r, dos_path, &st)) == 0) {
    if (unlinkat(r.dir_fd, r.name.c_str(), 0) != 0)
      result = -kAccessDenied;
    else if (st.st_nlink == 1)
      used_ -= st.st_size;  // another link keeps the bytes in use
  }
  close(r.dir_fd);
  return result;
}

// ---------------------------------------------------------------- disk room

namespace {

// These errors count as a full disk, which write reports as a short count and not as a failure.
bool disk_full(int error) { return error == ENOSPC || error == EFBIG || error == EDQUOT; }

}  // namespace

int64_t Sandbox::room(int fd) {
  struct stat st;
  off_t pos = lseek(fd, 0, SEEK_CUR);
  if (pos < 0 || fstat(fd, &st) != 0) return -1;
  // With quota 1000, used_ 400 and a file of 100 bytes, the file may reach 700 bytes: at position
  // 50 that leaves 650, at position 900 nothing. Overwriting existing bytes costs no quota.
  uint64_t free_bytes = static_cast<uint64_t>(std::max<int64_t>(0, int64_t(quota_) - used_));
  uint64_t end = std::min<uint64_t>(max_file_, uint64_t(st.st_size) + free_bytes);
  return uint64_t(pos) >= end ? 0 : static_cast<int64_t>(end - uint64_t(pos));
}

int64_t Sandbox::write(int fd, const void* data, uint32_t count) {
  int64_t fits = room(fd);
  struct stat st;
  off_t pos = lseek(fd, 0, SEEK_CUR);
  if (fits < 0 || pos < 0 || fstat(fd, &st) != 0) return -1;
  uint64_t n = std::min<uint64_t>(count, static_cast<uint64_t>(fits)), done = 0;
  const char* p = static_cast<const char*>(data);
  while (done < n) {
    ssize_t put = ::write(fd, p + done, n - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      // -1 only when nothing was written and the cause was not a full disk. After a partial write
      // the count done so far is returned, so that it is also charged below.
      if (done == 0 && !(put < 0 && disk_full(errno))) return -1;
      break;  // the host's disk is full
    }
    done += static_cast<uint64_t>(put);
  }
  uint64_t size = static_cast<uint64_t>(st.st_size), end = static_cast<uint64_t>(pos) + done;
  // Only bytes past the old end are charged: 80 bytes at position 50 of a 100-byte file add 30. A
  // gap counts too: 10 bytes at position 150 add 60.
  if (end > size) used_ += static_cast<int64_t>(end - size);
  return static_cast<int64_t>(done);
}

bool Sandbox::resize(int fd, uint64_t size) {
  struct stat st;
  if (fstat(fd, &st) != 0) return false;
  int64_t grow = int64_t(size) - st.st_size;
  // Limits apply to growth alone; cutting a file is allowed even with the quota used up, and the
  // negative grow gives its bytes back to used_.
  if (grow > 0 && (size > max_file_ || grow > int64_t(quota_) - used_)) return false;
  if (ftruncate(fd, static_cast<off_t>(size)) != 0) return false;
  used_ += grow;
  return true;
}

int64_t Sandbox::seek(int fd, int64_t offset, int whence, uint64_t max) {
  int64_t from = 0;
  struct stat st;
  if (whence == SEEK_CUR) {
    from = lseek(fd, 0, SEEK_CUR);
  } else if (whence == SEEK_END) {
    from = fstat(fd, &st) == 0 ? st.st_size : -1;
  }
  if (from < 0) return -1;
  // The distance is taken in unsigned arithmetic, as negating the lowest int64_t would overflow.
  uint64_t at = static_cast<uint64_t>(from), distance = offset < 0 ? 0 - uint64_t(offset) : uint64_t(offset);
  // Compares before adding or subtracting, so neither can wrap: from position 100, an offset of
  // -150 is refused here. max - distance is reached only once distance is known to be within max.
  if (offset < 0 ? distance > at : distance > max || at > max - distance) return -1;
  uint64_t to = offset < 0 ? at - distance : at + distance;
  // Still needed for a move backwards that starts beyond max and does not get below it. The
  // position changes only in the lseek after all checks.
  if (to > max) return -1;
  return lseek(fd, static_cast<off_t>(to), SEEK_SET);
}

}  // namespace qfrun
