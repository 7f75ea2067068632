// The work files kept for debugging, and where the run-time library lives.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "driver/driver.h"
#include "host/paths.h"

#ifndef QF_SOURCE_DIR
#define QF_SOURCE_DIR "."
#endif

namespace qf {

void KeepWorkFiles(Compilation& c) {
  const std::string& dir = c.options.KeepWorkFilesDir;
  if (dir.empty()) return;
  // The error code keeps this call from throwing; a directory that could not be made shows up
  // below as a failing fopen.
  std::error_code ec;
  std::filesystem::path base(host::MapSeparators(dir));
  std::filesystem::create_directories(base, ec);
  for (const auto& [name, text] : c.files.WorkFiles()) {
    std::filesystem::path path = base / name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    bool ok = f && std::fwrite(text->data(), 1, text->size(), f) == text->size();
    // Closing writes out what is still buffered, so a full disk may show only here. The file is
    // closed after a short write too.
    if (f && std::fclose(f) != 0) ok = false;
    if (!ok) {
      c.console().WriteLine("Can't write work file " + path.string() + " (" + std::strerror(errno) + ")");
      return;
    }
  }
}

// The first directory that exists wins: the current one, then the program's own, then the
// installed share tree. The last resort, fixed at build time, is returned without a check.
std::string FindLibraryDirectory(const host::Host& host) {
  if (host::DirectoryExists("ainclude")) return host::ResolvePath("ainclude");
  if (!host.programDir.empty()) {
    std::string beside = host.programDir + "/ainclude";
    if (host::DirectoryExists(beside)) return beside;
    std::string installed = host.programDir + "/../share/quillforge/ainclude";
    if (host::DirectoryExists(installed)) return installed;
  }
  return std::string(QF_SOURCE_DIR) + "/ainclude";
}

}  // namespace qf
