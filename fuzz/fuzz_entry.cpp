/*
 * Runs one fuzz input at a time through the compiler, or through its command-line and project-file
 * readers, inside a private temporary directory. The directory is made once per process on first
 * need, and each run switches the working directory to it before writing the input under a fixed
 * relative name. Console output is captured in memory and the outcome comes back as a status
 * number. The working directory and the sandbox path belong to the whole process, so runs must
 * follow one another, not overlap in threads.
 */
#include "fuzz/fuzz_entry.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "driver/driver.h"
#include "frontend/tokenizer.h"

namespace qf::fuzz {

namespace {

std::string& Sandbox() {
  // Empty until EnterSandbox has made the directory, which is how later calls know there is
  // nothing left to do.
  static std::string dir;
  return dir;
}

void WriteWhole(const std::string& name, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

host::Host SandboxHost(host::Console& console) {
  host::Host h;
  // The host keeps a pointer to the caller's console, so the console must outlive it.
  h.console = &console;
  // Variables other than TEMP read as empty, so the real environment does not change a result.
  h.getEnv = [](const std::string& name) { return name == "TEMP" ? Sandbox() : std::string(); };
  return h;
}

// QF_FUZZ_VERBOSE=1 shows what the compiler printed, to look into a finding.
void ShowIfVerbose(const host::CaptureConsole& console) {
  static const bool verbose = std::getenv("QF_FUZZ_VERBOSE") != nullptr;
  if (verbose) std::fwrite(console.text.data(), 1, console.text.size(), stderr);
}

// The sandbox is the working directory while one input runs; the caller's
// (where libFuzzer keeps its corpus) comes back afterwards.
class InSandbox {
 public:
  InSandbox() : previous_(std::filesystem::current_path()) {
    EnterSandbox();
    std::filesystem::current_path(Sandbox());
  }
  ~InSandbox() {
    // The error_code overload keeps a failed change back from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
  }
  InSandbox(const InSandbox&) = delete;
  InSandbox& operator=(const InSandbox&) = delete;

 private:
  std::filesystem::path previous_;
};

bool NamesOutsideSandbox(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  return text.find_first_of("/\\") != std::string_view::npos || text.find("..") != std::string_view::npos;
}

}  // namespace

void EnterSandbox() {
  if (!Sandbox().empty()) return;
  std::string pattern = (std::filesystem::temp_directory_path() / "qffuzz-XXXXXX").string();
  // mkdtemp overwrites the X's in place, so it needs a writable, null-terminated copy.
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (!::mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed");
  Sandbox() = buf.data();
  // The sandbox goes with the process.
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(Sandbox(), ec);
  });
}

const std::string& SandboxDirectory() { return Sandbox(); }

std::string CompileOptionsFor(std::uint8_t selector) {
  // Two selector bits index this table, so it has four entries and the value 3 repeats the first
  // format.
  static const char* const kFormats[] = {"fakedvarlenght", "fixedlenght", "realvarlenght", "fakedvarlenght"};
  std::string o;
  o += (selector & 0x01) ? "-platform win32" : "-platform dos";
  // For example, 0x0B gives win32, then (0x0B >> 1) & 3 = 1 picks fixedlenght, and bit 3 adds
  // -autoaddvars false.
  o += std::string(" -stringformat ") + kFormats[(selector >> 1) & 3];
  if (selector & 0x08) o += " -autoaddvars false";
  if (selector & 0x10) o += " -fpuworkmethod extended";
  if (selector & 0x20) o += " -emptyifline false";
  if (selector & 0x40) o += " -maketextwindow true";
  if (selector & 0x80) o += " -checkbounds true -linenumbers true";
  return o;
}

int CompileOne(const std::uint8_t* data, std::size_t size, std::string* assembly, std::string* report) {
  InSandbox sandbox;
  // An empty input counts as selector 0 with an empty program.
  std::uint8_t selector = size > 0 ? data[0] : 0;
  if (size > 0) {
    ++data;
    --size;
  }
  WriteWhole("PROG.BAS", data, size);
  host::CaptureConsole console;
  host::Host h = SandboxHost(console);
  int status = RunCompiler(h, CompileOptionsFor(selector) + " -basfile PROG.BAS -outfile PROG.ASM");
  if (assembly && status == 0) {
    std::ifstream in("PROG.ASM", std::ios::binary);
    assembly->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Removed after every run, so a later input cannot pick up this one's output.
  std::remove("PROG.ASM");
  if (report) *report = console.text;
  ShowIfVerbose(console);
  return status;
}

int ReadOne(const std::uint8_t* data, std::size_t size) {
  // The whole input is scanned, project text included, so even a division sign there passes it
  // over.
  if (NamesOutsideSandbox(data, size)) return -1;
  InSandbox sandbox;
  const std::uint8_t* end = data + size;
  const std::uint8_t* newline = data;
  while (newline < end && *newline != '\n') ++newline;
  std::string commandLine(reinterpret_cast<const char*>(data), static_cast<std::size_t>(newline - data));
  // Without a newline everything is command line and the project file is written empty; "A\nBC"
  // gives "A" and "BC".
  const std::uint8_t* project = newline < end ? newline + 1 : end;
  WriteWhole("PROJ.QFP", project, static_cast<std::size_t>(end - project));

  host::CaptureConsole console;
  host::Host h = SandboxHost(console);
  Compilation c(h);
  int status = 0;
  // Only these two exceptions become a status; others leave the function and reach the caller.
  try {
    c.drv.TypedCommandLine = TrimCommandLine(commandLine);
    ParseCommandLine(c, PrepareCommandLine(commandLine));
  } catch (const StopRun& stop) {
    status = stop.status;
  } catch (const CompileError&) {
    status = 1;
  }
  c.files.CloseAll();
  ShowIfVerbose(console);
  return status;
}

}  // namespace qf::fuzz
