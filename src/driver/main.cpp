#include <malloc.h>

#include <string>

#include "driver/driver.h"
#include "host/interrupt.h"

int main(int argc, char** argv) {
  // The work texts grow to megabytes: keep freed memory in the heap instead of
  // giving it back and faulting fresh pages in at every growth.
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 128 << 20);
  // The arguments as one command line; an argument holding a blank is quoted
  // so that it stays one word.
  std::string line;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (!line.empty()) line += ' ';
    if (arg.find_first_of(" \t") != std::string::npos && arg.find('"') == std::string::npos)
      line += '"' + arg + '"';
    else
      line += arg;
  }
  qf::host::InstallInterruptHandlers();
  qf::host::TerminalConsole console;
  qf::host::Host host = qf::host::ProcessHost(console, argc > 0 ? argv[0] : nullptr);
  return qf::RunCompiler(host, line);
}
