// libFuzzer target: the command-line and project-file readers.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qf::fuzz::ReadOne(data, size);
  return 0;
}
