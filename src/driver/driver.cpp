#include "driver/driver.h"

namespace qf {

int RunCompiler(host::Host& host, const std::string&) {
  host.console->WriteLine("qforge: the driver is not built yet");
  return 1;
}

}  // namespace qf
