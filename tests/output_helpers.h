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

// The marker records of `lines` written as the generators write them: each
// line that reads like a marker is one, the line after a call, a pointer or a
// procedure start gives its name.
inline marker::Stream MarkersOf(const std::vector<std::string>& lines) {
  using marker::Kind;
  marker::Stream markers;
  markers.lines = lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i)
    for (int k = 0; k <= static_cast<int>(Kind::kSelectEnd); ++k) {
      const Kind kind = static_cast<Kind>(k);
      if (lines[i] != marker::TextOf(kind)) continue;
      const bool named = kind == Kind::kCall || kind == Kind::kPointer || kind == Kind::kStart;
      markers.records.push_back({i, kind, named && i + 1 < lines.size() ? lines[i + 1] : std::string()});
    }
  return markers;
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
  std::vector<std::string> Fixup(const std::vector<std::string>& frame) { return Fixup(frame, MarkersOf(frame)); }
  // The same with the markers given.
  std::vector<std::string> Fixup(const std::vector<std::string>& frame, const marker::Stream& markers) {
    c->files.CloseAll();
    c->files.SetWorkText(c->work.codeFile, Join(frame));
    c->out.FrameParts = {c->work.codeFile};
    c->drv.CodeMarkers = markers;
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
    const marker::Stream markers = MarkersOf(code);
    std::size_t next = 0;
    for (std::size_t i = 0; i < code.size(); ++i) {
      if (next < markers.records.size() && markers.records[next].line == i) {
        EmitMarker(*c, markers.records[next].kind, markers.records[next].name);
        ++next;
      } else {
        EmitCode(*c, code[i]);
      }
    }
    for (const auto& l : data) EmitData(*c, l);
    c->files.CloseAll();
    WriteProgramFrame(*c);
    std::vector<std::string> lines;
    for (const std::string& part : c->out.FrameParts) Append(lines, WorkLines(c->files, part));
    return lines;
  }
};

}  // namespace qf::test
