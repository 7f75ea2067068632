// The private work directory of one run, the names of the work files, and
// where the run-time library lives.
#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "driver/driver.h"
#include "host/paths.h"

#ifndef QF_SOURCE_DIR
#define QF_SOURCE_DIR "."
#endif

namespace qf {

void SetUpWorkFiles(Compilation& c) {
  DriverState& d = c.drv;
  std::string base = FindTempDirectory(c);
  // Without TEMP and TMP the relative "TMP\" is used when it exists; otherwise
  // the system's temporary directory.
  if (base == "TMP\\" && !host::DirectoryExists("TMP")) {
    std::string system = c.host.getEnv ? c.host.getEnv("TMPDIR") : std::string();
    if (system.empty()) system = "/tmp";
    base = system;
    if (base.back() != '\\') base += '\\';
  }
  // A directory of our own (mode 0700), so that no work file is shared with
  // another compilation or reached through a link someone else placed.
  std::string hostBase = host::ResolvePath(base);
  if (!hostBase.empty() && hostBase.back() != '/') hostBase += '/';
  std::string pattern = hostBase + "qforge-XXXXXX";
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (!::mkdtemp(buf.data()))
    ReportError(c, "Can't create a work directory in " + base + " (" + std::strerror(errno) + ")", 0);
  d.PrivateDir = buf.data();
  std::string leaf = d.PrivateDir.substr(d.PrivateDir.rfind('/') + 1);
  d.TempDirectory = base + leaf + "\\";
  d.TempDirectoryBare = d.TempDirectory.substr(0, d.TempDirectory.size() - 1);

  const std::string& t = d.TempDirectory;
  WorkFileSet& w = c.work;
  w.floatDat = t + "float.dat";
  w.constDef = t + "const.def";
  w.constDat = t + "const.dat";
  w.codeFile = t + "out.asm";
  w.dataFile = t + "dat.asm";
  w.frameFile = t + "tmp.asm";
  w.selectFile = t + "slcase.dat";
  w.procList = t + "qfsubs.dat";
  w.procMem = t + "submem.dat";
  w.cleanSource = t + "cleanbas.tmp";
}

void RemoveWorkDirectory(Compilation& c) {
  if (c.drv.PrivateDir.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(c.drv.PrivateDir, ec);
  c.drv.PrivateDir.clear();
}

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
