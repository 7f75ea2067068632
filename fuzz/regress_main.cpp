// Feeds every file of the regression corpus to the entry point its fuzz target
// uses, in this process (so a sanitizer build checks them too), and fails when
// one takes longer than the time limit: each file is a finding that once
// crashed or hung the compiler. With --assemble, every compile input the
// compiler accepts must also give an output NASM assembles without a message
// (a program with assembly of its own is passed over: its text reaches the
// assembler as written), so that a run never reports success for an output
// that cannot be built. With --digest, each compile input's line shows a
// digest of what it compiled to (the output, or what the compiler printed
// when it refused the program) in place of its time, so that two builds of
// the compiler can be compared over a whole corpus (scripts/compare_outputs.sh).
//
//   qf_fuzz_regress [--max-seconds N] [--assemble] [--digest] compile|readers DIR...
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdint>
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

// Whether the program (after the option byte) holds assembly of its own: an
// "_ASM" block or an ASM_SUB / ASM_FUNCTION body.
bool HasOwnAssembly(const std::vector<std::uint8_t>& bytes) {
  std::string upper;
  for (std::size_t i = 1; i < bytes.size(); ++i) upper += static_cast<char>(std::toupper(bytes[i]));
  return upper.find("_ASM") != std::string::npos || upper.find("ASM_SUB") != std::string::npos ||
         upper.find("ASM_FUNCTION") != std::string::npos;
}

// Assembles `assembly` for the target it was made for (the option byte
// chooses one, but a program can choose its own with %%PLATFORM): a Win32
// output is an object file with CLASS= sections, a DOS32 one a flat binary.
// Returns what NASM printed, with "exit status N" added when it failed
// without a word.
std::string Assemble(const std::string& assembly) {
  std::string dir = qf::fuzz::SandboxDirectory();
  std::string source = dir + "/CHECK.ASM";
  std::string object = dir + "/CHECK.OUT";
  std::ofstream(source, std::ios::binary) << assembly;
  std::string command = std::string("nasm -f ") +
                        (assembly.find("USE32 CLASS=CODE") != std::string::npos ? "obj " : "bin ") + source + " -o " +
                        object + " 2>&1";
  std::string printed;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return "cannot run nasm";
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) printed.append(buffer, n);
  int status = ::pclose(pipe);
  std::remove(source.c_str());
  std::remove(object.c_str());
  if (status != 0 && printed.empty()) printed = "exit status " + std::to_string(status);
  return printed;
}

// FNV-1a, 64 bits: enough to tell two outputs apart.
std::uint64_t Digest(const std::string& text) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char ch : text) h = (h ^ ch) * 1099511628211ull;
  return h;
}

}  // namespace

int main(int argc, char** argv) {
  double maxSeconds = 20;
  bool assemble = false;
  bool digest = false;
  int arg = 1;
  for (;;) {
    if (arg + 1 < argc && std::string(argv[arg]) == "--max-seconds") {
      maxSeconds = std::atof(argv[arg + 1]);
      arg += 2;
    } else if (arg < argc && std::string(argv[arg]) == "--assemble") {
      assemble = true;
      ++arg;
    } else if (arg < argc && std::string(argv[arg]) == "--digest") {
      digest = true;
      ++arg;
    } else {
      break;
    }
  }
  if (arg + 1 >= argc) {
    std::fprintf(stderr, "usage: qf_fuzz_regress [--max-seconds N] [--assemble] [--digest] compile|readers DIR...\n");
    return 2;
  }
  std::string target = argv[arg++];
  bool compile = target == "compile";
  if (!compile && target != "readers") {
    std::fprintf(stderr, "unknown target %s\n", target.c_str());
    return 2;
  }
  qf::fuzz::EnterSandbox();
  std::vector<std::filesystem::path> files = FilesUnder({argv + arg, argv + argc});
  int slowInputs = 0;
  int refused = 0;
  int assembled = 0;
  for (const auto& f : files) {
    std::vector<std::uint8_t> bytes = ReadBytes(f);
    std::string assembly;
    std::string report;
    auto start = std::chrono::steady_clock::now();
    int status = compile ? qf::fuzz::CompileOne(bytes.data(), bytes.size(),
                                                assemble || digest ? &assembly : nullptr, &report)
                         : qf::fuzz::ReadOne(bytes.data(), bytes.size());
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    bool slow = seconds > maxSeconds;
    if (digest && compile)
      std::printf("%-40s status %3d  %016llx%s\n", f.filename().c_str(), status,
                  static_cast<unsigned long long>(Digest(status == 0 ? assembly : report)), slow ? "  TOO SLOW" : "");
    else
      std::printf("%-40s status %3d  %7.3f s%s\n", f.filename().c_str(), status, seconds, slow ? "  TOO SLOW" : "");
    if (slow) ++slowInputs;
    if (!assemble || !compile || status != 0 || HasOwnAssembly(bytes)) continue;
    std::string printed = Assemble(assembly);
    if (printed.empty()) {
      ++assembled;
      continue;
    }
    ++refused;
    std::printf("%-40s NASM REFUSED THE OUTPUT:\n%s", f.filename().c_str(), printed.c_str());
  }
  std::printf("%zu inputs, %d too slow (limit %.0f s)", files.size(), slowInputs, maxSeconds);
  if (assemble) std::printf(", %d outputs assembled, %d refused by NASM", assembled, refused);
  std::printf("\n");
  return slowInputs == 0 && refused == 0 && !files.empty() ? 0 : 1;
}
