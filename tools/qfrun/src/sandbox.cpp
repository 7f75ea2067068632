#include "sandbox.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    if (ch < 0x20 || std::strchr("\"*?<>|:+=;,[]", ch)) return false;
  }
  return true;
}

// Finds an entry of dir_fd by DOS rules (letter case does not matter); an
// exact match wins over other spellings.
bool find_entry(int dir_fd, const std::string& want, std::string* found) {
  int fd = dup(dir_fd);
  if (fd < 0) return false;
  DIR* d = fdopendir(fd);
  if (!d) {
    close(fd);
    return false;
  }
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
    if (!any && same_name(n, want)) {
      *found = n;
      any = true;
    }
  }
  closedir(d);
  return any;
}

}  // namespace

Sandbox::Sandbox(std::string root, std::string program_host, std::string program_name, bool keep_case)
    : root_(std::move(root)),
      program_host_(std::move(program_host)),
      program_name_(upper(std::move(program_name))),
      keep_case_(keep_case) {}

Sandbox::Resolved Sandbox::resolve(const std::string& dos_path) {
  Resolved r;
  refusal_.clear();
  std::string p = dos_path;
  if (p.size() >= 2 && p[1] == ':') {
    if (std::toupper(static_cast<unsigned char>(p[0])) != 'C') {
      refusal_ = "drive other than C: in \"" + dos_path + "\"";
      r.error = kPathNotFound;
      return r;
    }
    p = p.substr(2);
  }
  std::vector<std::string> parts;
  std::string cur;
  for (char c : p + "\\") {
    if (c == '\\' || c == '/') {
      if (cur == "..") {
        refusal_ = "\"..\" in \"" + dos_path + "\"";
        r.error = kAccessDenied;
        return r;
      }
      if (!cur.empty() && cur != ".") parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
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
      refusal_ = "symbolic link in \"" + dos_path + "\"";
      r.error = kAccessDenied;
      return r;
    }
    int next = openat(fd, found.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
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
    r.name = keep_case_ ? parts.back() : upper(parts.back());
  }
  return r;
}

int Sandbox::open(const std::string& dos_path, int access) {
  if (access < 0 || access > 2) return -kInvalidAccess;
  Resolved r = resolve(dos_path);
  if (r.error) return -r.error;
  if (r.is_program) {
    if (access != 0) return -kAccessDenied;
    int fd = ::open(program_host_.c_str(), O_RDONLY | O_CLOEXEC);
    return fd < 0 ? -kFileNotFound : fd;
  }
  int result;
  if (!r.exists) {
    result = -kFileNotFound;
  } else {
    static const int kFlags[3] = {O_RDONLY, O_WRONLY, O_RDWR};
    int fd = openat(r.dir_fd, r.name.c_str(), kFlags[access] | O_NOFOLLOW | O_CLOEXEC);
    struct stat st;
    if (fd < 0) {
      if (errno == ELOOP) refusal_ = "symbolic link \"" + dos_path + "\"";
      result = errno == ENOENT ? -kFileNotFound : -kAccessDenied;
    } else if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      close(fd);
      result = -kAccessDenied;
    } else {
      result = fd;
    }
  }
  close(r.dir_fd);
  return result;
}

int Sandbox::create(const std::string& dos_path) {
  Resolved r = resolve(dos_path);
  if (r.error) return -r.error;
  if (r.is_program) return -kAccessDenied;
  int fd = openat(r.dir_fd, r.name.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  int result = fd;
  if (fd < 0) {
    if (errno == ELOOP) refusal_ = "symbolic link \"" + dos_path + "\"";
    result = -kAccessDenied;
  } else {
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      close(fd);
      result = -kAccessDenied;
    }
  }
  close(r.dir_fd);
  return result;
}

int Sandbox::remove(const std::string& dos_path) {
  Resolved r = resolve(dos_path);
  if (r.error) return -r.error;
  if (r.is_program) return -kAccessDenied;
  int result = 0;
  struct stat st;
  if (!r.exists) {
    result = -kFileNotFound;
  } else if (fstatat(r.dir_fd, r.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(st.st_mode)) {
    result = -kAccessDenied;
  } else if (unlinkat(r.dir_fd, r.name.c_str(), 0) != 0) {
    result = -kAccessDenied;
  }
  close(r.dir_fd);
  return result;
}

}  // namespace qfrun
