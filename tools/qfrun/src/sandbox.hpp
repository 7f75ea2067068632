// DOS file names resolved inside one host directory, never outside it, and
// the disk room the program's files may take there.
#pragma once
#include <sys/stat.h>

#include <cstdint>
#include <string>

namespace qfrun {

// DOS error codes the file services return.
enum DosError : int {
  kFileNotFound = 2,
  kPathNotFound = 3,
  kTooManyOpenFiles = 4,
  kAccessDenied = 5,
  kInvalidHandle = 6,
  kInvalidAccess = 12,
};

// The largest file a FAT disk holds, and the last position DOS can seek to.
constexpr uint64_t kDosMaxFileSize = 0xFFFFFFFFull;
constexpr uint64_t kDefaultDiskQuota = 1ull << 30;

class Sandbox {
 public:
  // root: the host directory that is drive C:'s root and current directory.
  // program_host/program_name: the executable itself, reachable read-only as
  // C:\program_name whether or not it lies inside root. quota: how many
  // bytes the files in root may grow by in all (0: default_quota(root));
  // max_file: the largest size a file may reach. keep_case: a new file gets
  // the name as spelt (Windows); otherwise it is upper-cased (DOS).
  Sandbox(std::string root, std::string program_host, std::string program_name, uint64_t quota = 0,
          uint64_t max_file = kDosMaxFileSize, bool keep_case = false);

  // kDefaultDiskQuota, or half the space free on root's file system when
  // that is less.
  static uint64_t default_quota(const std::string& root);

  // Each returns a host file descriptor (>= 0) or minus a DOS error code.
  int open(const std::string& dos_path, int access);  // access 0 read, 1 write, 2 both
  int create(const std::string& dos_path);
  // Returns 0 or minus a DOS error code.
  int remove(const std::string& dos_path);

  // How many bytes a write at fd's position may put, as a disk with the
  // quota's room holds them (a position past the end takes the bytes in
  // between too) up to the largest file size; -1 when fd is no file.
  int64_t room(int fd);
  // Writes what of count bytes fits at fd's position (fewer than count:
  // the disk is full). Returns the bytes written, or -1 when the host
  // refuses the write.
  int64_t write(int fd, const void* data, uint32_t count);
  // Cuts or extends fd's file to size; false when the disk is full or the
  // host refuses.
  bool resize(int fd, uint64_t size);
  // Moves fd's position (whence: SEEK_SET, SEEK_CUR, SEEK_END); returns
  // the new position, or -1 when it would be negative or past max (fd's
  // position then stays).
  int64_t seek(int fd, int64_t offset, int whence, uint64_t max);

  uint64_t quota() const { return quota_; }
  // Bytes the files grew by since the start, less those freed.
  int64_t used() const { return used_; }

  // The note for the last refusal (a path that leads outside, a link, a
  // file that is not a regular file), empty when there was none.
  const std::string& last_refusal() const { return refusal_; }

 private:
  struct Resolved {
    int error = 0;     // DOS error, 0 when resolved
    int dir_fd = -1;   // the directory that holds the last component
    std::string name;  // the existing entry's host name, or the new name
    bool exists = false;
    bool is_program = false;
  };
  Resolved resolve(const std::string& dos_path);
  // The existing entry r names, when it may be opened or removed: a regular
  // file. Otherwise sets the refusal and returns minus the DOS error.
  int check_entry(const Resolved& r, const std::string& dos_path, struct stat* st);
  void refuse(const std::string& why, const std::string& dos_path);

  std::string root_;
  std::string program_host_;
  std::string program_name_;
  uint64_t quota_;
  uint64_t max_file_;
  int64_t used_ = 0;
  std::string refusal_;
  bool keep_case_;
};

}  // namespace qfrun
