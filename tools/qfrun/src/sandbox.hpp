// DOS file names resolved inside one host directory, never outside it.
#pragma once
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

class Sandbox {
 public:
  // root: the host directory that is drive C:'s root and current directory.
  // program_host/program_name: the executable itself, reachable read-only as
  // C:\program_name whether or not it lies inside root.
  // keep_case: a new file gets the name as spelt (Windows); otherwise it is
  // upper-cased (DOS).
  Sandbox(std::string root, std::string program_host, std::string program_name, bool keep_case = false);

  // Each returns a host file descriptor (>= 0) or minus a DOS error code.
  int open(const std::string& dos_path, int access);  // access 0 read, 1 write, 2 both
  int create(const std::string& dos_path);
  // Returns 0 or minus a DOS error code.
  int remove(const std::string& dos_path);

  // Why the last refusal happened, when it was a path that leads outside.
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

  std::string root_;
  std::string program_host_;
  std::string program_name_;
  std::string refusal_;
  bool keep_case_;
};

}  // namespace qfrun
