#include "host/emit.h"

#include "host/limits.h"
#include "host/line_marks.h"

namespace qf {

namespace {

void WriteGenerated(Compilation& c, int channel, std::string_view line) {
  c.drv.GeneratedBytes += static_cast<std::int64_t>(line.size()) + 1;
  if (c.drv.GeneratedBytes > limits::kMaxGeneratedBytes)
    ReportError(c, "Program too large: more than " + std::to_string(limits::kMaxGeneratedBytes >> 20) +
                       " MB of generated code and data");
  if (line.empty() || line.back() != '\\') {
    c.files.WriteLine(channel, line);
    return;
  }
  std::string apart(line);
  KeepLineApart(apart, TrailingBackslash::kCommentLineGetsSemicolon);
  c.files.WriteLine(channel, apart);
}

}  // namespace

void EmitCode(Compilation& c, std::string_view line) {
  if (c.drv.Marks.pending) WritePendingMark(c, line);
  WriteGenerated(c, kChCode, line);
}

void EmitData(Compilation& c, std::string_view line) { WriteGenerated(c, kChData, line); }

void WriteComment(Compilation& c, std::string_view text) {
  if (c.drv.CommentsMuted > 0) return;
  std::string line = ";";
  line += text;
  EmitCode(c, line);
}

void WriteProgramEndJump(Compilation& c) {
  if (!TargetIsDos(c) && c.options.maketextwindow == 1)
    EmitCode(c, "JMP Endwinprogramloop");
  else
    EmitCode(c, "JMP NEAR EndProgram");
}

void ReleaseTempString(Compilation& c) { EmitCode(c, "DEC DWORD [curtmpblock]"); }

void PushBlockValue(Compilation& c, int value) {
  if (c.drv.BlockDepth >= DriverState::kBlockStackSize)
    ReportError(c, "Blocks nested too deeply: more than " + std::to_string(DriverState::kBlockStackSize - 1) +
                       " open IF, DO, FOR, SELECT or %%IF blocks");
  c.drv.BlockStack[c.drv.BlockDepth++] = static_cast<std::int16_t>(value);
}

int PopBlockValue(Compilation& c) {
  if (c.drv.BlockDepth <= 0) return 0;
  return c.drv.BlockStack[--c.drv.BlockDepth];
}

bool KeepLineApart(std::string& line, TrailingBackslash form) {
  if (line.empty() || line.back() != '\\') return false;
  if (form == TrailingBackslash::kCommentLineGetsSemicolon) {
    std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] != ';') return false;
    line += " ;";
    return true;
  }
  char quote = 0;
  for (char ch : line) {
    if (quote) {
      if (ch == quote) quote = 0;
    } else if (ch == '\'' || ch == '"' || ch == '`') {
      quote = ch;
    } else if (ch == ';') {
      line += ' ';
      return true;
    }
  }
  return false;
}

std::string QuoteForDb(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    if (ch == '\'')
      out += "', 39, '";
    else
      out += ch;
  }
  return out;
}

}  // namespace qf
