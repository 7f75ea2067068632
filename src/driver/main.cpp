#include <malloc.h>

#include <string>
#include <vector>

#include "driver/driver.h"
#include "host/interrupt.h"

int main(int argc, char** argv) {
  // The work texts grow to megabytes: keep freed memory in the heap instead of
  // giving it back and faulting fresh pages in at every growth.
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 128 << 20);
  // Each argument stays one word of the command line, as it was given.
  std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  qf::host::InstallInterruptHandlers();
  qf::host::TerminalConsole console;
  qf::host::Host host = qf::host::ProcessHost(console, argc > 0 ? argv[0] : nullptr);
  return qf::RunCompiler(host, arguments);
}
