/*
 * Passes generated assembly to the code and data channels and keeps the stack of open blocks. Code
 * goes through EmitCode, which writes a pending line mark before the line itself; data lines carry
 * no marks. The block stack lives in the driver state, so its pushes and pops must pair up across
 * statements.
 */
#include "driver/emit.h"

#include "driver/line_marks.h"

namespace qf {

namespace {

// NASM joins a line that ends in "\" with the next one, even inside a
// comment: a comment line never ends in one.
void WriteGenerated(Compilation& c, int channel, std::string_view line) {
  std::size_t first = line.find_first_not_of(" \t");
  if (!line.empty() && line.back() == '\\' && first != std::string_view::npos && line[first] == ';') {
    std::string safe(line);
    safe += " ;";
    c.files.WriteLine(channel, safe);
    return;
  }
  c.files.WriteLine(channel, line);
}

}  // namespace

void EmitCode(Compilation& c, std::string_view line) {
  if (c.drv.Marks.pending) WritePendingMark(c, line);
  WriteGenerated(c, kChCode, line);
}

void EmitData(Compilation& c, std::string_view line) { WriteGenerated(c, kChData, line); }

void WriteComment(Compilation& c, std::string_view text) {
  std::string line = ";";
  line += text;
  EmitCode(c, line);
}

void WriteProgramEndJump(Compilation& c) {
  if (c.options.platform == kWin32 && c.options.maketextwindow == 1)
    EmitCode(c, "JMP Endwinprogramloop");
  else
    EmitCode(c, "JMP NEAR EndProgram");
}

void ReleaseTempString(Compilation& c) { EmitCode(c, "DEC DWORD [curtmpblock]"); }

void PushBlockValue(Compilation& c, int value) {
  if (c.drv.BlockDepth >= DriverState::kBlockStackSize)
    ReportError(c, "Blocks nested too deeply: more than 100 open IF, DO, FOR, SELECT or %%IF blocks", 0);
  // Values are narrowed to 16 bits.
  c.drv.BlockStack[c.drv.BlockDepth++] = static_cast<std::int16_t>(value);
}

int PopBlockValue(Compilation& c) {
  // An empty stack yields 0, which callers can't tell from a pushed 0.
  if (c.drv.BlockDepth <= 0) return 0;
  return c.drv.BlockStack[--c.drv.BlockDepth];
}

}  // namespace qf
