// Feeds every file of the regression corpus to the entry point its fuzz target
// uses, in this process (so a sanitizer build checks them too), and fails when
// one takes longer than the time limit: each file is a finding that once
// crashed or hung the compiler.
//
//   qf_fuzz_regress [--max-seconds N] compile|readers DIR...
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_entry.h"

namespace {

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::filesystem::path> FilesUnder(const std::vector<std::string>& dirs) {
  std::vector<std::filesystem::path> files;
  for (const auto& d : dirs)
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::absolute(d)))
      if (e.is_regular_file()) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  double maxSeconds = 20;
  int arg = 1;
  if (arg + 1 < argc && std::string(argv[arg]) == "--max-seconds") {
    maxSeconds = std::atof(argv[arg + 1]);
    arg += 2;
  }
  if (arg + 1 >= argc) {
    std::fprintf(stderr, "usage: qf_fuzz_regress [--max-seconds N] compile|readers DIR...\n");
    return 2;
  }
  std::string target = argv[arg++];
  auto run = target == "compile" ? qf::fuzz::CompileOne : target == "readers" ? qf::fuzz::ReadOne : nullptr;
  if (!run) {
    std::fprintf(stderr, "unknown target %s\n", target.c_str());
    return 2;
  }
  std::vector<std::filesystem::path> files = FilesUnder({argv + arg, argv + argc});
  int failures = 0;
  for (const auto& f : files) {
    std::vector<std::uint8_t> bytes = ReadBytes(f);
    auto start = std::chrono::steady_clock::now();
    int status = run(bytes.data(), bytes.size());
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    bool slow = seconds > maxSeconds;
    std::printf("%-40s status %3d  %7.3f s%s\n", f.filename().c_str(), status, seconds, slow ? "  TOO SLOW" : "");
    if (slow) ++failures;
  }
  std::printf("%zu inputs, %d too slow (limit %.0f s)\n", files.size(), failures, maxSeconds);
  return failures == 0 && !files.empty() ? 0 : 1;
}
