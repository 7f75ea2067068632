// Shared set-up of the frame and fix-up tests: a compilation with the small
// fixture library, writing its output into its private directory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/emit.h"
#include "output/fixup.h"
#include "output/frame.h"
#include "support/harness.h"

namespace qf::test {

inline std::string FixtureLibrary() { return std::string(QF_TEST_DIR) + "/fixtures/ainclude_min"; }

inline std::vector<std::string> LibraryLines(const std::string& file) {
  return ReadLines(FixtureLibrary() + "/" + file);
}

inline void Append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
  to.insert(to.end(), lines.begin(), lines.end());
}

// The record of a SELECT CASE block closed by its END SELECT.
inline SelectRecord ClosedSelect(ValueKind kind, const std::vector<std::string>& clauses) {
  SelectRecord r;
  r.kind = kind;
  r.closed = true;
  for (const std::string& line : clauses) r.clauses.push_back({line, {}});
  return r;
}

class OutputTest : public TestCompilation {
 public:
  OutputTest() {
    c->drv.LibraryDir = FixtureLibrary();
    c->options.OutputFileName = dir + "/prog.asm";
  }

  std::string Path(const std::string& name) const { return dir + "/" + name; }

  void SetFloatSaveRecords(const std::vector<std::int16_t>& numbers) {
    c->expr.FloatSaveRecords.clear();
    for (std::int16_t n : numbers) c->expr.FloatSaveRecords.push_back(static_cast<std::uint16_t>(n));
  }

  // Runs the fix-up pass over `frame` and returns the output file's lines.
  std::vector<std::string> Fixup(const std::vector<std::string>& frame) {
    c->files.CloseAll();
    c->files.SetWorkText(c->work.frameFile, Join(frame));
    c->out.FrameParts.clear();
    FixupPass(*c);
    return ReadLines(c->options.OutputFileName);
  }

  // The same without the library's closing bss file.
  std::vector<std::string> FixupBody(const std::vector<std::string>& frame) {
    std::vector<std::string> out = Fixup(frame);
    std::size_t bss = LibraryLines("bss.asm").size();
    out.resize(out.size() >= bss ? out.size() - bss : 0);
    return out;
  }

  // Writes the frame from `code` (the code file) and `data` (the data file).
  std::vector<std::string> Frame(const std::vector<std::string>& code, const std::vector<std::string>& data = {}) {
    for (const auto& l : code) EmitCode(*c, l);
    for (const auto& l : data) EmitData(*c, l);
    c->files.CloseAll();
    WriteProgramFrame(*c);
    std::vector<std::string> lines;
    for (const std::string& part : c->out.FrameParts) Append(lines, WorkLines(c->files, part));
    return lines;
  }
};

}  // namespace qf::test
