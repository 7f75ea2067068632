/*
 * Builds the Host of the running process: environment lookups go through getenv, and the program
 * directory comes from the /proc/self/exe link, or from argv0 when that cannot be read.
 */
#include "host/host.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace qf::host {

Host ProcessHost(Console& console, const char* argv0) {
  Host h;
  h.console = &console;
  h.getEnv = [](const std::string& name) {
    const char* v = std::getenv(name.c_str());
    return std::string(v ? v : "");
  };
  char buf[PATH_MAX];
  // readlink writes no terminator, so the string is built from the returned count.
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  std::string exe = n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string(argv0 ? argv0 : "");
  size_t slash = exe.rfind('/');
  h.programDir = slash == std::string::npos ? "" : exe.substr(0, slash);
  return h;
}

}  // namespace qf::host
