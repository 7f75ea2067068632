#include "host/emit.h"

#include <algorithm>
#include <array>

#include "host/limits.h"
#include "host/line_marks.h"

namespace qf {

namespace {

constexpr std::array<std::string_view, 25> kJumpMnemonics = {
    "JC", "JE", "JNE", "JL",  "JNL", "JLE", "JNLE", "JG",  "JNG", "JMP",  "CALL", "JGE", "JNGE",
    "JP", "JZ", "JNP", "JNZ", "JA",  "JNA", "JB",   "JNB", "JAE", "JNAE", "JBE",  "JNBE"};
// Operands a jump or call keeps as written.
constexpr std::array<std::string_view, 12> kKeptOperands = {"NEAR", "FAR", "DWORD", "SHORT", "EAX", "EBX",
                                                            "ECX",  "EDX", "ESI",   "EDI",   "EBP", "ESP"};
constexpr std::array<std::string_view, 7> kRegisterNames = {"EAX", "EBX", "ECX", "EDX", "EDI", "ESI", "ESP"};

template <std::size_t N>
bool OneOf(const std::array<std::string_view, N>& list, std::string_view word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

std::string UpperAscii(std::string_view text) {
  std::string out(text);
  for (char& ch : out)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return out;
}

// The words of an assembly line one after the other: blanks and TABs
// between them, a comma a word of its own, a "'" the end of the line.
class LineWords {
 public:
  explicit LineWords(std::string_view line) : line_(line) {}
  // The next word, "" at the end.
  std::string_view Next() {
    while (at_ < line_.size() && (line_[at_] == ' ' || line_[at_] == '\t')) ++at_;
    if (at_ >= line_.size() || line_[at_] == '\'') return {};
    const std::size_t start = at_++;
    if (line_[start] == ',') return line_.substr(start, 1);
    while (at_ < line_.size() && line_[at_] != ',' && line_[at_] != ' ' && line_[at_] != '\t' && line_[at_] != '\'')
      ++at_;
    std::string_view word = line_.substr(start, at_ - start);
    // The blank that ends a word is read with it, and so is the end of the
    // line: the rest then starts past it.
    if (at_ >= line_.size() || line_[at_] == ' ' || line_[at_] == '\t') ++at_;
    return word;
  }
  // Where the text after the last word (and what ended it) starts.
  std::size_t At() const { return at_; }

 private:
  std::string_view line_;
  std::size_t at_ = 0;
};

// Whether `line` keeps its form, decided without reading it as words: most
// lines of the code and of the library are such lines.
bool PlainlyKept(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos || line[first] == ',' || line[first] == '\'') return true;
  const std::size_t end = std::min(line.find_first_of(" \t,'", first), line.size());
  // No mnemonic rewritten (the jumps, CALL, MOV, ADD, SUB) is longer than
  // four letters.
  if (end - first > 4) return true;
  const std::string mnemonic = UpperAscii(line.substr(first, end - first));
  if ((mnemonic[0] == 'J' || mnemonic == "CALL") && OneOf(kJumpMnemonics, mnemonic)) return false;
  if (mnemonic == "MOV" || mnemonic == "ADD" || mnemonic == "SUB") return line.find('0') == std::string_view::npos;
  return true;
}

void WriteGenerated(Compilation& c, int channel, std::string_view line) {
  // The extra 1 is the line end. Counting comes before writing, so the line that crosses the limit
  // is not written.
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

// Whether the next code line belongs to the marker before it (the line a
// displacement changes, the name of a call or pointer, the frame's clearing),
// which the fix-up pass reads as that marker says.
bool OwnedByMarker(const marker::Stream& markers) {
  if (markers.records.empty() || markers.records.back().line + 1 != markers.lines) return false;
  using marker::Kind;
  const Kind k = markers.records.back().kind;
  return k == Kind::kDisplacement || k == Kind::kCall || k == Kind::kPointer || k == Kind::kStart;
}

// A negative frame displacement addresses the area above the procedure's
// frame: "-" and its digits become the number plus the frame size.
std::string Displaced(std::string_view line, std::int32_t frame) {
  std::string out;
  std::size_t i = 0;
  while (i < line.size()) {
    char ch = line[i++];
    if (ch != '-') {
      out += ch;
      continue;
    }
    std::size_t start = i;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i;
    if (i - start > 12) {  // no displacement is that long: keep the text
      out += line.substr(start - 1, i - start + 1);
      continue;
    }
    long long value = 0;
    for (std::size_t j = start; j < i; ++j) value = value * 10 + (line[j] - '0');
    value += frame;
    out += value >= 0 ? " " + std::to_string(value) : std::to_string(value);
    if (i < line.size()) out += line[i++];
  }
  return out;
}

void Resolve(marker::Stream& markers, marker::Record& r, std::int32_t frame) {
  std::string& text = markers.TextOf(r);
  text = Displaced(text, frame);
  r.resolved = true;
}

}  // namespace

void EmitCode(Compilation& c, std::string_view line) {
  if (c.drv.Marks.pending) WritePendingMark(c, line);
  marker::Stream& markers = c.drv.CodeMarkers;
  if (OwnedByMarker(markers) && markers.records.back().kind == marker::Kind::kDisplacement) {
    // The line a displacement changes: final now outside a procedure, at
    // the procedure's end inside one.
    marker::Record& r = markers.records.back();
    markers.TextOf(r) = line;
    if (markers.procedureOpen)
      markers.pending.push_back(static_cast<std::uint32_t>(markers.records.size() - 1));
    else
      Resolve(markers, r, markers.frame);
  } else if (!OwnedByMarker(markers)) {
    // The line's final form is decided here and handed on with it.
    std::string finalLine;
    std::size_t near = 0;
    switch (FinalForm(line, finalLine, near)) {
      case LineForm::kKept:
        break;
      case LineForm::kChanged:
        if (finalLine.empty())  // the NEAR form, made from the line when written
          markers.Add(marker::Kind::kNear, {}, static_cast<std::uint32_t>(near));
        else
          markers.Add(marker::Kind::kRewritten, std::move(finalLine));
        break;
      case LineForm::kDropped:
        markers.Add(marker::Kind::kDropped);
        break;
    }
  }
  ++markers.lines;
  WriteGenerated(c, kChCode, line);
}

void EmitMarker(Compilation& c, marker::Kind kind, std::string_view name) {
  const std::string_view text = marker::TextOf(kind);
  if (c.drv.Marks.pending) WritePendingMark(c, text);
  marker::Stream& markers = c.drv.CodeMarkers;
  if (kind == marker::Kind::kStart) markers.procedureOpen = true;
  markers.Add(kind, std::string(name));
  ++markers.lines;
  WriteGenerated(c, kChCode, text);
}

void EndProcedureFrame(Compilation& c, std::int32_t frame) {
  marker::Stream& markers = c.drv.CodeMarkers;
  for (std::uint32_t at : markers.pending) Resolve(markers, markers.records[at], frame);
  markers.pending.clear();
  markers.procedureOpen = false;
  markers.frame = frame;
}

namespace marker {

std::string_view TextOf(Kind kind) {
  switch (kind) {
    case Kind::kDisplacement: return kFrameDisplacement;
    case Kind::kStart: return kProcedureStart;
    case Kind::kEnd: return kProcedureEnd;
    case Kind::kCall: return kCallProcedure;
    case Kind::kCallSite: return kCallLine;
    case Kind::kPointer: return kProcedurePointer;
    case Kind::kFloatSaveOpen: return kFirstFloatSave;
    case Kind::kFloatSaveClose: return kSecondFloatSave;
    case Kind::kSelectStart: return kSelectCodeStart;
    case Kind::kSelectEnd: return kSelectCodeEnd;
    case Kind::kRewritten:
    case Kind::kNear:
    case Kind::kDropped: return {};
  }
  return {};
}

}  // namespace marker

std::string NearLine(std::string_view line, std::size_t from) {
  LineWords words(line);
  return UpperAscii(words.Next()) + " NEAR " + std::string(from < line.size() ? line.substr(from) : std::string_view());
}

LineForm FinalForm(std::string_view line, std::string& out) {
  std::size_t near = 0;
  const LineForm form = FinalForm(line, out, near);
  if (form == LineForm::kChanged && out.empty()) out = NearLine(line, near);
  return form;
}

LineForm FinalForm(std::string_view line, std::string& out, std::size_t& near) {
  out.clear();
  if (PlainlyKept(line)) return LineForm::kKept;
  LineWords words(line);
  const std::string mnemonic = UpperAscii(words.Next());
  if (OneOf(kJumpMnemonics, mnemonic)) {
    // The rest of the line from the blank that ended the mnemonic.
    near = words.At() > 0 ? words.At() - 1 : 0;
    if (OneOf(kKeptOperands, UpperAscii(words.Next()))) return LineForm::kKept;
    return LineForm::kChanged;
  }
  if (mnemonic != "MOV" && mnemonic != "ADD" && mnemonic != "SUB") return LineForm::kKept;
  const std::string reg = UpperAscii(words.Next());
  const std::string_view comma = words.Next();
  const std::string_view value = words.Next();
  if (comma != "," || value != "0" || !OneOf(kRegisterNames, reg)) return LineForm::kKept;
  // Nothing but a comment may follow, which the rewrite loses.
  const std::size_t rest = line.find_first_not_of(' ', words.At());
  if (rest != std::string_view::npos && line[rest] != ';') return LineForm::kKept;
  if (mnemonic != "MOV") return LineForm::kDropped;
  out = "XOR " + reg + ", " + reg;
  return LineForm::kChanged;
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
  // An empty stack yields 0, which a caller can't tell from a pushed 0.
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
  // Only the character that opened a quote closes it, so the semicolon in "it's; \" does not start
  // a comment.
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

// The text it's becomes it', 39, 's, where 39 is the ASCII code of the apostrophe.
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
