// What the host process provides to one compilation.
#pragma once

#include <functional>
#include <string>

#include "host/console.h"

namespace qf::host {

struct Host {
  Console* console = nullptr;
  // Reads an environment variable ("" when unset).
  std::function<std::string(const std::string&)> getEnv;
  // The directory the running program was started from ("" when unknown); the
  // run-time library is also looked for beside it.
  std::string programDir;
};

// The real process: standard output, the process environment.
Host ProcessHost(Console& console, const char* argv0);

}  // namespace qf::host
