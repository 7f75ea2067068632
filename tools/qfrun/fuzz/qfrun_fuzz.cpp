// Random code for qfrun: builds programs around random code bytes in each
// mode (real-mode DOS, 32-bit DOS image, Win32) and checks that qfrun ends
// each with one of its statuses and its report, never dying itself or
// hanging. The CPU emulator library dies on some code; qfrun decodes the
// patterns known to kill it as the invalid-opcode fault they are, and
// contains the rest (status 126, "the CPU emulator failed").
//
//   qfrun_fuzz QFRUN --seconds N [--seed S] [--save DIR]
//       random code for N seconds; a run that kills or hangs qfrun fails,
//       a contained death of the emulator is reported (and its code saved)
//   qfrun_fuzz QFRUN --corpus FILE
//       each line of FILE is code in hex (# starts a comment); in every mode
//       it must end in an invalid-opcode fault, or, when the line starts
//       with "contained:", may end in the emulator's contained death
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "code_images.hpp"

namespace {

using namespace qfrun_fuzz;

constexpr int kTimeoutSeconds = 30;
const char kEmulatorDied[] = "qfrun: the CPU emulator failed";

struct Outcome {
  enum Kind { Ended, Contained, Killed, Hung, Undocumented, Sanitizer } kind;
  int status = 0;
  std::string report;
};

std::string work_dir;

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string hex(const std::vector<uint8_t>& code) {
  std::string s;
  char b[4];
  for (uint8_t c : code) {
    std::snprintf(b, sizeof b, "%02X", c);
    s += b;
  }
  return s;
}

Outcome run(const std::string& qfrun, Mode mode, const std::vector<uint8_t>& code) {
  std::string exe = work_dir + "/PROG.EXE", err = work_dir + "/err";
  {
    std::vector<uint8_t> image = code_image(mode, code);
    std::ofstream out(exe, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
  }
  std::vector<std::string> args = {qfrun, "--dir", work_dir + "/dir", "--limit", "200000"};
  for (const auto& o : mode_options(mode)) args.push_back(o);
  args.push_back(exe);
  pid_t pid = fork();
  if (pid == 0) {
    int null = open("/dev/null", O_RDWR);
    int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(null, 0);
    dup2(null, 1);
    dup2(e, 2);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(99);
  }
  Outcome o{Outcome::Ended, 0, ""};
  int status = 0;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kTimeoutSeconds);
  for (;;) {
    pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      o.kind = Outcome::Hung;
      return o;
    }
    usleep(1000);
  }
  o.report = slurp(err);
  if (WIFSIGNALED(status)) {
    o.kind = Outcome::Killed;
    o.status = WTERMSIG(status);
    return o;
  }
  o.status = WEXITSTATUS(status);
  // qfrun's own faults, found by the sanitizers of a sanitizer build.
  if (o.report.find("Sanitizer: ") != std::string::npos || o.report.find("runtime error:") != std::string::npos) {
    o.kind = Outcome::Sanitizer;
    return o;
  }
  if (o.status >= 125 && o.status <= 128 && o.report.rfind("qfrun: ", 0) != 0) o.kind = Outcome::Undocumented;
  if (o.status == 126 && o.report.find(kEmulatorDied) != std::string::npos) o.kind = Outcome::Contained;
  return o;
}

std::string describe(const Outcome& o) {
  switch (o.kind) {
    case Outcome::Killed: return "qfrun killed by signal " + std::to_string(o.status);
    case Outcome::Hung: return "qfrun still running after " + std::to_string(kTimeoutSeconds) + " s";
    case Outcome::Undocumented: return "status " + std::to_string(o.status) + " without a report";
    case Outcome::Sanitizer: return "a sanitizer report: " + o.report.substr(0, 400);
    default: break;
  }
  std::string first = o.report.substr(0, o.report.find('\n'));
  return "status " + std::to_string(o.status) + (first.empty() ? "" : ": " + first);
}

// Random code: plain random bytes, or bytes drawn mostly from prefixes and
// opcodes that lead into the less common parts of the decoder.
std::vector<uint8_t> random_code(std::mt19937& rng) {
  static const uint8_t kSpicy[] = {0xF0, 0x66, 0x67, 0x0F, 0xFF, 0xF2, 0xF3, 0x26, 0x64, 0xC4, 0xC5, 0x8F,
                                   0xFE, 0xF6, 0xF7, 0xD8, 0xDF, 0x9A, 0xEA, 0xCD, 0xCF, 0x8E, 0x62, 0x63};
  size_t n = 16 + rng() % 240;
  std::vector<uint8_t> code(n);
  bool spicy = rng() % 2;
  for (auto& c : code) c = spicy && rng() % 3 == 0 ? kSpicy[rng() % sizeof kSpicy] : static_cast<uint8_t>(rng());
  return code;
}

int campaign(const std::string& qfrun, double seconds, unsigned seed, const std::string& save) {
  std::mt19937 rng(seed);
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  long runs = 0, contained = 0, failures = 0;
  while (std::chrono::steady_clock::now() < end) {
    std::vector<uint8_t> code = random_code(rng);
    for (Mode m : kModes) {
      Outcome o = run(qfrun, m, code);
      ++runs;
      if (o.kind == Outcome::Ended) continue;
      bool failure = o.kind != Outcome::Contained;
      (failure ? failures : contained)++;
      std::printf("%s %s: %s\n  code %s\n", failure ? "FAILURE" : "contained", mode_name(m), describe(o).c_str(),
                  hex(code).c_str());
      if (!save.empty()) {
        std::ofstream out(save + "/" + (failure ? "failure-" : "contained-") + mode_name(m) + "-" +
                              std::to_string(runs) + ".hex");
        out << hex(code) << "\n";
      }
    }
  }
  std::printf("qfrun_fuzz: %ld runs (seed %u), %ld contained emulator deaths, %ld failures\n", runs, seed, contained,
              failures);
  return failures ? 1 : 0;
}

bool parse_hex(const std::string& text, std::vector<uint8_t>* out) {
  out->clear();
  std::string digits;
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) digits += c;
  if (digits.size() % 2) return false;
  for (size_t i = 0; i < digits.size(); i += 2) {
    char* end = nullptr;
    std::string byte = digits.substr(i, 2);
    long v = std::strtol(byte.c_str(), &end, 16);
    if (*end) return false;
    out->push_back(static_cast<uint8_t>(v));
  }
  return !out->empty();
}

int corpus(const std::string& qfrun, const std::string& file) {
  std::ifstream in(file);
  if (!in) {
    std::fprintf(stderr, "qfrun_fuzz: cannot read %s\n", file.c_str());
    return 2;
  }
  std::string line;
  int lines = 0, failures = 0;
  while (std::getline(in, line)) {
    std::string text = line.substr(0, line.find('#'));
    bool may_contain = text.rfind("contained:", 0) == 0;
    if (may_contain) text = text.substr(10);
    if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::vector<uint8_t> code;
    if (!parse_hex(text, &code)) {
      std::printf("FAILURE: not hex: %s\n", line.c_str());
      ++failures;
      continue;
    }
    ++lines;
    for (Mode m : kModes) {
      Outcome o = run(qfrun, m, code);
      // The code is decoded as the invalid opcode it is.
      bool ok = (o.kind == Outcome::Ended && o.report.find("invalid opcode") != std::string::npos) ||
                (o.kind == Outcome::Contained && may_contain);
      if (!ok) ++failures;
      std::printf("%s %s %s: %s\n", ok ? "ok     " : "FAILURE", mode_name(m), hex(code).c_str(), describe(o).c_str());
    }
  }
  std::printf("qfrun_fuzz: %d corpus entries, %d failures\n", lines, failures);
  return failures ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: qfrun_fuzz QFRUN --seconds N [--seed S] [--save DIR] | QFRUN --corpus FILE\n");
    return 2;
  }
  std::string qfrun = argv[1], mode = argv[2], save;
  double seconds = 0;
  unsigned seed = 1;
  for (int i = 2; i + 1 < argc; i += 2) {
    std::string o = argv[i];
    if (o == "--seconds") seconds = std::atof(argv[i + 1]);
    if (o == "--seed") seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
    if (o == "--save") save = argv[i + 1];
  }
  char tmpl[] = "/tmp/qfrun-fuzz-XXXXXX";
  if (!mkdtemp(tmpl)) return 2;
  work_dir = tmpl;
  mkdir((work_dir + "/dir").c_str(), 0755);
  int rc = mode == "--corpus" ? corpus(qfrun, argv[3]) : campaign(qfrun, seconds, seed, save);
  std::system(("rm -rf '" + work_dir + "'").c_str());
  return rc;
}
