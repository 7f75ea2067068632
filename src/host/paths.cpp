/*
 * Turns DOS-style names into host paths and answers questions about what stands there. Queries
 * about an existing file or directory pass the name through ResolvePath first, so they agree on
 * which entry a differently cased name means. Nothing is cached: each call looks at the file
 * system again, and its answer can change between calls.
 */
#include "host/paths.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <filesystem>
#include <vector>

namespace qf::host {

std::string MapSeparators(std::string_view name) {
  std::string out(name);
  for (char& ch : out) {
    if (ch == '\\') ch = '/';
  }
  return out;
}

namespace {

bool Exists(const std::string& path) {
  struct stat st;
  // lstat, not stat: a link that leads nowhere still counts as an entry, so its name is kept as
  // written.
  return ::lstat(path.c_str(), &st) == 0;
}

// Finds an entry of `dir` equal to `component` ignoring case.
bool MatchIgnoringCase(const std::string& dir, const std::string& component, std::string& found) {
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return false;
  bool ok = false;
  while (dirent* e = ::readdir(d)) {
    if (::strcasecmp(e->d_name, component.c_str()) == 0) {
      // The first match in readdir's order wins, and that order is unsorted: with Main.bas and
      // MAIN.BAS both present, which one main.bas finds depends on the file system.
      found = e->d_name;
      ok = true;
      break;
    }
  }
  ::closedir(d);
  return ok;
}

}  // namespace

std::string ResolvePath(std::string_view name) {
  std::string mapped = MapSeparators(name);
  if (mapped.empty() || Exists(mapped)) return mapped;

  // Walk the components, keeping each as written when it exists and looking
  // for a differently cased entry when it does not.
  std::vector<std::string> parts;
  size_t start = 0;
  // "<=" lets a trailing slash yield an empty last part: "a/" splits into "a" and "". A leading
  // slash likewise yields an empty first part.
  while (start <= mapped.size()) {
    size_t slash = mapped.find('/', start);
    if (slash == std::string::npos) slash = mapped.size();
    parts.push_back(mapped.substr(start, slash - start));
    start = slash + 1;
  }
  std::string result;
  bool absolute = mapped[0] == '/';
  bool missing = false;
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    if (i == 0 && absolute) {
      result = "/";
      continue;
    }
    if (part.empty()) continue;
    std::string dir = result.empty() ? "" : result;
    std::string candidate = dir.empty() ? part : (dir.back() == '/' ? dir + part : dir + "/" + part);
    // Once a component has matched nothing, no entry can exist below it, so the rest is joined
    // without searching. With only src/main.bas on disk, "SRC\Main.bas" becomes "src/main.bas".
    if (!missing && part != "." && part != ".." && !Exists(candidate)) {
      std::string found;
      if (MatchIgnoringCase(dir, part, found)) {
        candidate = dir.empty() ? found : (dir.back() == '/' ? dir + found : dir + "/" + found);
      } else {
        missing = true;
      }
    }
    result = candidate;
  }
  // The empty last part was skipped above, so the trailing slash is put back here.
  if (!mapped.empty() && mapped.back() == '/' && (result.empty() || result.back() != '/')) result += '/';
  return result;
}

bool FileExists(std::string_view name) {
  struct stat st;
  return ::stat(ResolvePath(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(std::string_view name) {
  struct stat st;
  return ::stat(ResolvePath(name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string NotRegularFile(std::string_view name) {
  struct stat st;
  if (::stat(ResolvePath(name).c_str(), &st) != 0 || S_ISREG(st.st_mode)) return "";
  if (S_ISDIR(st.st_mode)) return "a directory, not a file";
  if (S_ISFIFO(st.st_mode)) return "a FIFO, not a file";
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "a device, not a file";
  if (S_ISSOCK(st.st_mode)) return "a socket, not a file";
  return "not a regular file";
}

std::string FileInstance(std::string_view name) {
  struct stat st;
  // A link is identified by its own inode, not by that of its target.
  if (::lstat(ResolvePath(name).c_str(), &st) != 0) return "";
  return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
}

std::string DirectoryOf(std::string_view name) {
  std::string mapped = MapSeparators(name);
  std::size_t slash = mapped.rfind('/');
  return slash == std::string::npos ? std::string() : mapped.substr(0, slash + 1);
}

bool StaysInside(const std::string& dir, std::string_view name, std::string& joined) {
  namespace fs = std::filesystem;
  std::string mapped = MapSeparators(name);
  joined = mapped;
  if (mapped.empty()) return true;
  if (!dir.empty() && mapped[0] != '/') joined = dir.back() == '/' ? dir + mapped : dir + "/" + mapped;
  // Where the name leads once every link along it is followed.
  std::string resolved = ResolvePath(joined);
  std::error_code ec;
  // weakly_canonical would keep a dangling link's name as an ordinary missing file inside the
  // directory, so it is refused beforehand.
  if (fs::is_symlink(fs::symlink_status(resolved, ec)) && !fs::exists(resolved, ec)) return false;
  fs::path from = dir.empty() ? fs::path(".") : fs::path(dir);
  if (!from.has_filename()) from = from.parent_path();
  fs::path base = fs::weakly_canonical(from, ec);
  if (ec) return false;
  fs::path target = fs::weakly_canonical(fs::absolute(resolved, ec), ec);
  if (ec) return false;
  // Compares whole components: "/w/src2" is outside "/w/src", though a plain text prefix would
  // match. The directory itself counts as inside.
  auto b = base.begin(), t = target.begin();
  for (; b != base.end(); ++b, ++t)
    if (t == target.end() || *b != *t) return false;
  return true;
}

std::string FileIdentity(std::string_view name) {
  std::string path = ResolvePath(name);
  std::error_code ec;
  std::filesystem::path canonical = std::filesystem::weakly_canonical(path, ec);
  if (ec) return path;
  return canonical.string();
}

}  // namespace qf::host
