// What the whole-run tests share: running the qfrun executable on a program
// and collecting its screen, report and exit status.
#pragma once
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace qfrun_test {

namespace fs = std::filesystem;

struct Result {
  int status = -1;
  std::string out, err;
};

inline std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline std::string quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Runs qfrun with args on exe; its output files go to work.
inline Result run_qfrun(const fs::path& exe, const std::vector<std::string>& args, const fs::path& work) {
  std::string cmd = quote(QFRUN_EXE);
  for (const auto& a : args) cmd.append(" ").append(quote(a));
  cmd.append(" ").append(quote(exe.string()));
  cmd.append(" >").append(quote((work / "out").string()));
  cmd.append(" 2>").append(quote((work / "err").string()));
  cmd.append(" </dev/null");
  Result r;
  int rc = std::system(cmd.c_str());
  r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  r.out = slurp(work / "out");
  r.err = slurp(work / "err");
  return r;
}

}  // namespace qfrun_test
