// The work files kept for debugging, and where the run-time library lives.
#include <filesystem>

#include "driver/driver.h"
#include "host/paths.h"
#include "host/written_file.h"

#ifndef QF_SOURCE_DIR
#define QF_SOURCE_DIR "."
#endif

namespace qf {

// Does nothing without a directory name. The error code of the directory creation is never looked
// at, so a directory that could not be made shows only when a file is written into it. The first
// file that raises a CompileError ends the loop: its text goes to the console and the error is not
// passed on.
void KeepWorkFiles(Compilation& c) {
  const std::string& dir = c.options.KeepWorkFilesDir;
  if (dir.empty()) return;
  std::error_code ec;
  std::filesystem::path base(host::MapSeparators(dir));
  std::filesystem::create_directories(base, ec);
  for (const auto& [name, text] : c.files.WorkFiles()) {
    std::string path = (base / name).string();
    try {
      host::WrittenFile file(path, path);
      file.Write(text->data(), text->size());
      file.Commit();
    } catch (const CompileError& e) {
      c.console().WriteLine(e.text);
      return;
    }
  }
}

// The first directory that exists wins: the current one, then two places relative to the program.
std::string FindLibraryDirectory(const host::Host& host) {
  if (host::DirectoryExists("ainclude")) return host::ResolvePath("ainclude");
  if (!host.programDir.empty()) {
    std::string beside = host.programDir + "/ainclude";
    if (host::DirectoryExists(beside)) return beside;
    std::string installed = host.programDir + "/../share/quillforge/ainclude";
    if (host::DirectoryExists(installed)) return installed;
  }
  // The last resort is returned without a check that it exists.
  return std::string(QF_SOURCE_DIR) + "/ainclude";
}

}  // namespace qf
