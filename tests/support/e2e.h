// End-to-end helpers: compile a BASIC program with the built qforge, assemble
// the output with NASM, and run a DOS32 executable in the test machine.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"

namespace qf::test {

// The whole contents of a file.
inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Screen text compared row by row: rows without trailing blanks, and no
// empty rows at the end.
inline std::string Screen(const std::string& text) {
  std::istringstream in(text);
  std::string line, out;
  std::vector<std::string> rows;
  while (std::getline(in, line)) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    rows.push_back(line);
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  for (auto& r : rows) out += r + "\n";
  return out;
}

struct RunResult {
  int status = -1;
  std::string output;  // standard output and standard error together
};

// Runs a shell command; stdin comes from /dev/null.
inline RunResult RunCommand(const std::string& command) {
  RunResult r;
  std::string full = "(" + command + ") </dev/null 2>&1";
  FILE* p = ::popen(full.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
  int st = ::pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

inline std::string Quote(const std::string& s) {
  std::string out = "'";
  for (char ch : s) {
    if (ch == '\'')
      out += "'\\''";
    else
      out += ch;
  }
  return out + "'";
}

// A directory with one program in it, compiled, assembled and run there.
class Program {
 public:
  std::string dir;
  explicit Program(const std::string& source, const std::string& name = "prog") : name_(name) {
    dir = MakeTempDir();
    WriteFile(dir + "/" + name + ".bas", source);
  }
  ~Program() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::string Asm() const { return dir + "/" + name_ + ".asm"; }

  // qforge with extra options; TEMP points inside the directory.
  RunResult Compile(const std::string& options = "") {
    return RunCommand("cd " + Quote(dir) + " && TEMP=" + Quote(dir) + " " + Quote(QF_QFORGE_EXE) + " " + options +
                      " -basfile " + name_ + ".bas -outfile " + name_ + ".asm");
  }
  // nasm -f bin (DOS32) or -f obj (Win32); warnings count as failures.
  RunResult Assemble(bool win32 = false) {
    std::string out = dir + "/" + name_ + (win32 ? ".obj" : ".exe");
    return RunCommand(std::string("nasm ") + (win32 ? "-f obj " : "-f bin ") + Quote(Asm()) + " -o " + Quote(out));
  }
#ifdef QF_QFRUN_EXE
  RunResult Run(const std::string& options = "") {
    return RunCommand(Quote(QF_QFRUN_EXE) + " --dir " + Quote(dir) + " " + options + " " +
                      Quote(dir + "/" + name_ + ".exe") + " 2>/dev/null");
  }
#endif

 private:
  std::string name_;
};

}  // namespace qf::test
