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
  for (std::size_t i = 0; i < lines.size(); ++i, ++markers.lines)
    for (int k = 0; k <= static_cast<int>(Kind::kSelectEnd); ++k) {
      const Kind kind = static_cast<Kind>(k);
      if (lines[i] != marker::TextOf(kind)) continue;
      const bool named = kind == Kind::kCall || kind == Kind::kPointer || kind == Kind::kStart;
      markers.Add(kind, named && i + 1 < lines.size() ? lines[i + 1] : std::string());
    }
  return markers;
}

// Writes `lines` with EmitCode, each line that reads like a marker as that
// marker when `markers` is set, onto a code stream that starts empty.
inline void EmitAsGenerated(Compilation& c, const std::vector<std::string>& lines, bool markers = true) {
  const marker::Stream found = markers ? MarkersOf(lines) : marker::Stream{};
  std::size_t next = 0;
  std::size_t frames = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (next < found.records.size() && found.records[next].line == i) {
      // A procedure's frame is known before its end is written.
      const std::vector<ProcedureFrame>& known = c.ctl.ProcedureFrames;
      if (found.records[next].kind == marker::Kind::kEnd && frames < known.size())
        EndProcedureFrame(c, known[frames++].frame);
      const marker::Record& r = found.records[next];
      EmitMarker(c, r.kind, marker::HasText(r.kind) ? found.TextOf(r) : std::string());
      ++next;
    } else {
      EmitCode(c, lines[i]);
    }
  }
}

// Gives `record` the compare chain `lines`, written as the generators write
// it where the block sees a frame of `frame` bytes.
inline void SetChain(Compilation& c, SelectRecord& record, const std::vector<std::string>& lines,
                     std::int32_t frame = 0) {
  record.code.clear();
  record.markers = {};
  record.markers.frame = frame;
  c.files.OpenLines(kChCode, record.code);
  std::swap(c.drv.CodeMarkers, record.markers);
  EmitAsGenerated(c, lines);
  std::swap(c.drv.CodeMarkers, record.markers);
  c.files.Close(kChCode);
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
  // The code is written as the generators write it (EmitAsGenerated; no
  // markers when `markers` is false).
  std::vector<std::string> Fixup(const std::vector<std::string>& frame, bool markers = true) {
    c->files.CloseAll();
    c->drv.CodeMarkers = {};
    c->files.OpenWork(kChCode, c->work.codeFile, host::OpenMode::Output);
    EmitAsGenerated(*c, frame, markers);
    c->files.Close(kChCode);
    c->out.FrameParts = {c->work.codeFile};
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
    EmitAsGenerated(*c, code);
    for (const auto& l : data) EmitData(*c, l);
    c->files.CloseAll();
    WriteProgramFrame(*c);
    std::vector<std::string> lines;
    for (const std::string& part : c->out.FrameParts) Append(lines, WorkLines(c->files, part));
    return lines;
  }
};

}  // namespace qf::test
