// Helpers shared by the driver tests: whole runs of the compiler with a
// recording console, and compile-loop runs over a prepared cleaned source.
#pragma once

#include <map>
#include <string>

#include "driver/driver.h"
#include "support/harness.h"

namespace qf::test {

struct QforgeRun {
  int status = -1;
  std::string text;  // what was printed
  std::string log;   // the same with colour changes and clears
};

// Runs the compiler on `commandLine` with the given environment and the key
// the usage screen reads.
inline QforgeRun RunQforge(const std::string& commandLine, const std::map<std::string, std::string>& env = {},
                           int key = 27) {
  host::CaptureConsole console;
  console.key = key;
  host::Host h;
  h.console = &console;
  h.getEnv = [env](const std::string& name) {
    auto it = env.find(name);
    return it == env.end() ? std::string() : it->second;
  };
  QforgeRun r;
  r.status = RunCompiler(h, commandLine);
  r.text = console.text;
  r.log = console.log;
  return r;
}

// Whether a whole run stopped at a stage of another area that is not part of
// this build yet.
inline bool StoppedAtMissingStage(const QforgeRun& r) {
  return r.text.find("not built yet") != std::string::npos ||
         r.text.find("not supported by this version") != std::string::npos;
}

// A compilation whose compile loop reads `cleanSource` (the lines of a cleaned
// source, first the file name).
class LoopCompilation : public TestCompilation {
 public:
  explicit LoopCompilation(const std::string& cleanSource) {
    c->files.SetWorkText(c->work.cleanSource, cleanSource);
    c->files.OpenWork(kChSource, c->work.cleanSource, host::OpenMode::Input);
  }
  // Runs the loop; returns the error code raised, or -1.
  int Compile() {
    return ErrorOf([&] { CompileLines(*c); });
  }
  // The code lines without the FINIT line and the source comments.
  std::vector<std::string> Generated() {
    std::vector<std::string> out;
    for (auto& l : Code())
      if (l != "FINIT" && l.rfind(";; ** ", 0) != 0) out.push_back(l);
    return out;
  }
};

}  // namespace qf::test
