#include "output/fixup.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "control/select.h"
#include "frontend/tokenizer.h"
#include "host/emit.h"
#include "host/fixup_markers.h"
#include "host/label_formats.h"
#include "host/paths.h"
#include "output/frame.h"
#include "symbols/bounds.h"

namespace qf {

namespace {

// A SELECT CASE expansion writes its code with EmitCode on the code channel
// (closed since the compile loop ended) into lines it hands back, which the
// pass then runs through its rules like every other line. Expansions write
// no SELECT CASE markers; a deeper chain means a fault.
constexpr int kMaxExpansionDepth = 4;

constexpr std::array<std::string_view, 25> kJumpMnemonics = {
    "JC", "JE", "JNE", "JL",  "JNL", "JLE", "JNLE", "JG",  "JNG", "JMP",  "CALL", "JGE", "JNGE",
    "JP", "JZ", "JNP", "JNZ", "JA",  "JNA", "JB",   "JNB", "JAE", "JNAE", "JBE",  "JNBE"};
// Operands a jump or call keeps as written: a size or distance already given
// (NASM rejects "NEAR SHORT"), or a register (NASM warns on "NEAR EAX").
constexpr std::array<std::string_view, 12> kKeptOperands = {"NEAR", "FAR", "DWORD", "SHORT", "EAX", "EBX",
                                                            "ECX",  "EDX", "ESI",   "EDI",   "EBP", "ESP"};
constexpr std::array<std::string_view, 7> kRegisterNames = {"EAX", "EBX", "ECX", "EDX", "EDI", "ESI", "ESP"};

template <std::size_t N>
bool OneOf(const std::array<std::string_view, N>& list, std::string_view word) {
  for (std::string_view w : list)
    if (w == word) return true;
  return false;
}

char ToUpperAscii(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }

// The lines the pass reads: the parts of the frame one after the other, or
// the code of one SELECT CASE expansion held in memory.
class LineSource {
 public:
  LineSource(Compilation& c, int channel, std::vector<std::string> parts)
      : c_(c), channel_(channel), parts_(std::move(parts)) {
    NextPart();
  }
  LineSource(Compilation& c, std::vector<std::string> lines) : c_(c), lines_(std::move(lines)) { MatchFloatRegions(); }

  bool Next(std::string& line) {
    if (channel_ >= 0) {
      while (!c_.files.ReadLine(channel_, line))
        if (!NextPart()) return false;
      return true;
    }
    if (next_ >= lines_.size()) return false;
    current_ = next_;
    line = lines_[next_++];
    return true;
  }
  // The next line read as one item: up to a comma, blanks trimmed; a quoted
  // text without its quotes.
  std::string NextItem() {
    std::string line;
    if (!Next(line)) return "";
    std::string t = TrimText(line);
    if (!t.empty() && t[0] == '"') {
      std::size_t close = t.find('"', 1);
      return t.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    }
    return TrimText(t.substr(0, t.find(',')));
  }

  bool InMemory() const { return channel_ < 0; }
  // For code held in memory, the float-save regions are matched on the lines
  // themselves: whether the region opened or closed by the current marker
  // line holds another region.
  bool RegionHoldsInner() const { return current_ < holdsInner_.size() && holdsInner_[current_]; }
  bool RegionClosedUnopened() const { return current_ < unopened_.size() && unopened_[current_]; }

 private:
  bool NextPart() {
    if (part_ >= parts_.size()) return false;
    c_.files.OpenWork(channel_, parts_[part_++], host::OpenMode::Input);
    return true;
  }

  void MatchFloatRegions() {
    holdsInner_.assign(lines_.size(), 0);
    unopened_.assign(lines_.size(), 0);
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      if (lines_[i] == marker::kFirstFloatSave) {
        if (!open.empty()) holdsInner_[open.back()] = 1;
        open.push_back(i);
      } else if (lines_[i] == marker::kSecondFloatSave) {
        if (open.empty()) {
          unopened_[i] = 1;
          continue;
        }
        holdsInner_[i] = holdsInner_[open.back()];
        open.pop_back();
      }
    }
  }

  Compilation& c_;
  int channel_ = -1;
  std::vector<std::string> parts_;
  std::size_t part_ = 0;
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  std::size_t current_ = 0;
  std::vector<std::uint8_t> holdsInner_;
  std::vector<std::uint8_t> unopened_;
};

void LoadFloatRegions(Compilation& c) {
  OutputState& o = c.out;
  o.RegionHoldsInner.assign(65536, 0);
  const std::vector<std::uint16_t>& records = c.expr.FloatSaveRecords;
  const std::size_t count = records.size();
  // A region's first record decides: the record after it is another region's
  // when the region holds one.
  std::vector<std::uint8_t> seen(65536, 0);
  for (std::size_t i = 0; i < count; ++i) {
    std::uint16_t k = records[i];
    if (seen[k]) continue;
    seen[k] = 1;
    o.RegionHoldsInner[k] = i + 1 < count && records[i + 1] != k;
  }
}

class FixupRun {
 public:
  explicit FixupRun(Compilation& c) : c_(c), o_(c.out) {}

  void Run() {
    Reset();
    c_.files.Open(kChOutput, c_.options.OutputFileName, host::OpenMode::Output);
    c_.files.OpenWork(kChData, c_.work.dataFile, host::OpenMode::Output);

    if (c_.options.platform == kWin32) WriteDeclarations();

    std::vector<std::string> parts = o_.FrameParts;
    if (parts.empty()) parts.push_back(c_.work.frameFile);
    LineSource frame(c_, kChFrame, parts);
    Process(frame, 0);

    c_.files.Close(kChFrame);
    if (c_.options.KeepWorkFilesDir.empty())
      for (const std::string& part : parts) c_.files.RemoveWork(part);
    FinalMerge();
    c_.files.CloseAll();
  }

 private:
  void Reset() {
    c_.tok.RawWordMode = 1;
    o_.FloatSaveCounter = 0;
    c_.drv.BlockDepth = 0;
    c_.ctl.SelectBlockNumber = 0;
    c_.ctl.CaseCount = 0;
    o_.SelectCounter = 0;
    o_.PendingCallStack.clear();
    o_.OpenRegionStack.clear();
    o_.OpenSelectBlocks.clear();
    o_.ProcedureFrameSize = 0;
    o_.ProcedureStringBlockSize = 0;
    o_.ProcedureStringBlockSlot = 0;
    o_.NextProcedureFrame = 0;
    // The float-save records are final now (a SELECT CASE expansion adds
    // records of its own, but its regions are matched on its lines).
    LoadFloatRegions(c_);
  }

  void Write(std::string line) {
    KeepLineApart(line, TrailingBackslash::kCommentGetsBlank);
    c_.files.WriteLine(kChOutput, line);
  }

  // The imports and exports the WIN32 program declares.
  void WriteDeclarations() {
    for (const ProcedureDeclaration& d : c_.ctl.DeclaredProcedureTable) {
      if (d.dll) {
        Write("EXTERN " + d.symbol);
        Write("IMPORT " + d.symbol + " " + d.library);
      } else if (d.exported) {
        Write("GLOBAL " + d.name);
        Write("EXPORT " + d.name + " " + d.exportName);
      }
    }
  }

  void Process(LineSource& src, int depth) {
    std::string line;
    while (src.Next(line)) ProcessLine(src, line, depth);
  }

  // Whether the pass writes `line` as it is, decided without scanning it:
  // no marker, and a mnemonic the pass does not rewrite (read as the scanner
  // reads words in raw mode: up to a blank, TAB, comma or quote). Most lines
  // of the code and of the library are such lines.
  static bool PassesUnchanged(const std::string& line) {
    if (!line.empty() && line[0] == '_') return false;
    if (line == marker::kFirstFloatSave || line == marker::kSecondFloatSave || line == marker::kSelectCodeStart ||
        line == marker::kSelectCodeEnd)
      return false;
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == ',' || line[first] == '\'') return true;
    const std::size_t end = std::min(line.find_first_of(" \t,'", first), line.size());
    // No mnemonic the pass rewrites (the jumps, CALL, MOV, ADD, SUB) is
    // longer than four letters.
    if (end - first > 4) return true;
    char upper[4];
    for (std::size_t i = first; i < end; ++i) upper[i - first] = ToUpperAscii(line[i]);
    const std::string_view mnemonic(upper, end - first);
    if ((mnemonic[0] == 'J' || mnemonic == "CALL") && OneOf(kJumpMnemonics, mnemonic)) return false;
    if (mnemonic == "MOV" || mnemonic == "ADD" || mnemonic == "SUB") return line.find('0') == std::string::npos;
    return true;
  }

  void ProcessLine(LineSource& src, const std::string& line, int depth) {
    if (PassesUnchanged(line)) {
      Write(line);
      return;
    }
    c_.tok.CurrentLine = line;
    c_.tok.LineCursor = 0;

    if (line == marker::kProcedurePointer) {
      Write("MOV EAX, " + genlabel::ProcedureEntry(ProcedureNumber(src.NextItem())));
      return;
    }
    if (line == marker::kCallProcedure) {
      int n = ProcedureNumber(src.NextItem());
      if (static_cast<int>(o_.PendingCallStack.size()) >= OutputState::kPendingCalls)
        ReportError(c_, "Procedure calls nested too deeply: more than " + NumberText(OutputState::kPendingCalls) +
                           " calls wait for their CALL line");
      o_.PendingCallStack.push_back(static_cast<std::int16_t>(n));
      return;
    }
    std::string mnemonic = NextToken(c_);
    std::string upperMnemonic = Upper(mnemonic);
    if (OneOf(kJumpMnemonics, upperMnemonic)) {
      JumpOrCall(line, upperMnemonic);
      return;
    }
    if (line == marker::kFirstFloatSave) {
      FirstFloatMarker(src);
      return;
    }
    if (line == marker::kSecondFloatSave) {
      SecondFloatMarker(src);
      return;
    }
    if (line == marker::kFrameDisplacement) {
      std::string next;
      if (src.Next(next)) Write(Displaced(next));
      return;
    }
    if (line == marker::kProcedureStart) {
      Prologue(src);
      return;
    }
    if (line == marker::kProcedureEnd) {
      if (o_.ProcedureFirstVlenNode >= 0) {
        Write("LEA ECX, [ESP+" + NumberText(o_.ProcedureFirstVlenNode) + "]");
        Write("CALL NEAR vlenleave");
      }
      LeaveVlenArrays();
      if (!o_.ProcedureTemporariesEnd.empty()) Write(o_.ProcedureTemporariesEnd);
      if (o_.ProcedureFrameSize != 0) Write("ADD ESP, " + SignedText(o_.ProcedureFrameSize));
      return;
    }
    if (line == marker::kSelectCodeStart) {
      SelectCase(depth);
      return;
    }
    if (line == marker::kSelectCodeEnd) {
      Write(line);
      SelectEnd();
      return;
    }
    ZeroRegister(line, mnemonic);
  }

  int ProcedureNumber(const std::string& name) {
    int n = LookupProcedureNumber(c_, name);
    if (n >= static_cast<int>(c_.ctl.ProcedureRecords.size())) ReportError(c_, name, Err::kSubNotFound);
    return n;
  }

  // Jumps and calls are written NEAR; the call of an own procedure gets its label.
  void JumpOrCall(const std::string& line, const std::string& mnemonic) {
    int afterMnemonic = c_.tok.LineCursor;
    std::string operand = NextToken(c_);
    if (OneOf(kKeptOperands, Upper(operand))) {
      Write(line);
    } else if (operand == marker::kCallTarget) {
      if (o_.PendingCallStack.empty())
        ReportError(c_, "A procedure call has no procedure name: its \"" + std::string(marker::kCallProcedure) +
                            "\" line is missing");
      int n = o_.PendingCallStack.back();
      o_.PendingCallStack.pop_back();
      Write("CALL NEAR " + genlabel::ProcedureEntry(n));
    } else {
      std::size_t from = static_cast<std::size_t>(afterMnemonic > 0 ? afterMnemonic - 1 : 0);
      Write(mnemonic + " NEAR " + (from < line.size() ? line.substr(from) : std::string()));
    }
  }

  // A float-save region that holds another region keeps floatsave on the
  // machine stack around its inner code.
  void FirstFloatMarker(LineSource& src) {
    bool inner;
    if (src.InMemory()) {
      inner = src.RegionHoldsInner();
    } else {
      std::int16_t k = static_cast<std::int16_t>(o_.FloatSaveCounter);
      o_.OpenRegionStack.push_back(k);
      inner = o_.RegionHoldsInner[static_cast<std::uint16_t>(k)] != 0;
      o_.FloatSaveCounter = static_cast<std::int16_t>(k + 1);
    }
    if (inner) {
      Write("PUSH DWORD [floatsave]");
      Write("PUSH DWORD [floatsave+4]");
    }
  }

  void SecondFloatMarker(LineSource& src) {
    bool inner;
    if (src.InMemory()) {
      if (src.RegionClosedUnopened()) UnopenedRegion();
      inner = src.RegionHoldsInner();
    } else {
      if (o_.OpenRegionStack.empty()) UnopenedRegion();
      std::int16_t k = o_.OpenRegionStack.back();
      o_.OpenRegionStack.pop_back();
      inner = o_.RegionHoldsInner[static_cast<std::uint16_t>(k)] != 0;
    }
    if (inner) {
      Write("POP DWORD [floatsave+4]");
      Write("POP DWORD [floatsave]");
    }
  }

  [[noreturn]] void UnopenedRegion() { ReportError(c_, "A float-save region is closed that was never opened"); }

  // A negative frame displacement addresses the area above the procedure's
  // frame: "-" and its digits become the number plus the frame size.
  std::string Displaced(const std::string& line) {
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
      out += SignedText(value + o_.ProcedureFrameSize);
      if (i < line.size()) out += line[i++];
    }
    return out;
  }

  // The frame of the procedure whose start marker comes next: the
  // procedures' frames are recorded in the order their starts stand.
  const ProcedureFrame& NextFrame() {
    const std::vector<ProcedureFrame>& frames = c_.ctl.ProcedureFrames;
    if (o_.NextProcedureFrame >= frames.size())
      ReportError(c_, "The frame sizes of procedure " + NumberText(static_cast<long long>(o_.NextProcedureFrame)) +
                          " are missing (" + NumberText(static_cast<long long>(frames.size())) +
                          " procedure frames recorded)");
    return frames[o_.NextProcedureFrame++];
  }

  void Prologue(LineSource& src) {
    std::string clearLine;
    src.Next(clearLine);
    const ProcedureFrame& f = NextFrame();
    if (f.frame < 0 || f.strings < 0) ReportError(c_, "A procedure's frame sizes are out of range (below 0)");
    o_.ProcedureFrameSize = f.frame;
    o_.ProcedureStringBlockSize = f.strings;
    o_.ProcedureStringBlockSlot = f.slot;
    using Temporaries = ProcedureFrame::Temporaries;
    o_.ProcedureTemporariesEnd = f.temporaries == Temporaries::kNone           ? std::string()
                                 : f.temporaries == Temporaries::kKeptWithResult ? "CALL NEAR qf_tmpresult"
                                                                                 : "CALL NEAR qf_tmprestore";

    if (o_.ProcedureFrameSize != 0) {
      Write("SUB ESP, " + SignedText(o_.ProcedureFrameSize));
      // Stops before the frame is written when it passes the stack's limit
      // (a borrow: it would wrap below 0).
      if (CheckingBounds(c_)) Write("JB NEAR qf_err_stack");
    }
    if (CheckingBounds(c_))
      for (const char* line : kStackCheckLines) Write(line);
    if (o_.ProcedureFrameSize != 0) {
      if (clearLine == "_CLEAR STACK_") {
        Write("XOR EAX, EAX");
        Write("MOV ECX, " + SignedText(o_.ProcedureFrameSize));
        Write("MOV EDI, ESP");
        Write("REP STOSB");
        Write("MOV EDI, [varedi]");
      }
    }
    if (o_.ProcedureStringBlockSize != 0) {
      std::string s = NumberText(o_.ProcedureStringBlockSlot);
      Write("; Allocate sub fixed lenght string block");
      Write("MOV EAX, " + SignedText(o_.ProcedureStringBlockSize));
      Write("Call NEAR AllocBlock");
      Write("MOV [ESP +" + s + "], EAX");
      Write("MOV [ESP +" + s + "+4], SI");
      Write("MOV [ESP +" + s + "+6], DI");
      if (c_.options.platform != kWin32) {
        Write("MOV EBX, " + SignedText(o_.ProcedureStringBlockSize));
        Write("CALL Clearblock");
      }
      // The allocation may change EDI; the procedure's header sets ESI next.
      Write("MOV EDI, [varedi]");
    }
    // The caller's string temporaries wait on the spill stack: the
    // procedure's own start at block 0 however deep the recursion.
    if (f.temporaries != ProcedureFrame::Temporaries::kNone) Write("CALL NEAR qf_tmpsave");
    // The procedure's variable-length strings start empty, each call with
    // descriptors of its own, linked where the store routines find them.
    o_.ProcedureVlenArrays = f.vlenArrays;
    EnterVlenArrays();
    o_.ProcedureFirstVlenNode = f.vlenLocals.empty() ? -1 : f.vlenLocals.front();
    for (const std::int32_t node : f.vlenLocals) {
      Write("MOV DWORD [ESP+" + NumberText(node + 4LL) + "], 0");
      Write("MOV DWORD [ESP+" + NumberText(node + 8LL) + "], 0");
      Write("MOV EAX, [qf_vlenframes]");
      Write("MOV [ESP+" + NumberText(node + 12LL) + "], EAX");
      Write("LEA EAX, [ESP+" + NumberText(node) + "]");
      Write("MOV [qf_vlenframes], EAX");
    }
  }

  // A procedure's variable-length string arrays start as none: the words of
  // the calls still running go to the frame's node, linked where the store
  // routines find their strings.
  void EnterVlenArrays() {
    for (const auto& [node, w] : o_.ProcedureVlenArrays) {
      const auto words = genlabel::VlenArrayWords(w);
      for (int k = 0; k < 4; ++k) {
        const std::string& word = words[static_cast<std::size_t>(k)];
        Write("MOV EAX, [" + word + "]");
        Write("MOV [ESP+" + NumberText(node + 4LL * k) + "], EAX");
        Write("MOV DWORD [" + word + "], 0");
      }
      Write("MOV EAX, [qf_vlenarrayframes]");
      Write("MOV [ESP+" + NumberText(node + 16LL) + "], EAX");
      Write("LEA EAX, [ESP+" + NumberText(node) + "]");
      Write("MOV [qf_vlenarrayframes], EAX");
    }
  }

  // At the end, innermost first: the procedure's own array (when it made
  // one) gives its strings' room back and is freed, and the words of the
  // call it interrupted come back. Keeps every register (EAX may hold the
  // FUNCTION's result).
  void LeaveVlenArrays() {
    const auto& arrays = o_.ProcedureVlenArrays;
    for (auto it = arrays.rbegin(); it != arrays.rend(); ++it) {
      const auto& [node, w] = *it;
      const std::string skip = "vlenarraygone" + w;
      Write("PUSHAD");
      const auto words = genlabel::VlenArrayWords(w);
      Write("MOV ECX, [" + genlabel::VlenArrayBlock(w) + "]");
      Write("TEST ECX, ECX");
      Write("JZ NEAR " + skip);
      Write("MOV EDX, [" + genlabel::VlenArraySize(w) + "]");
      Write("CALL NEAR vlenarrayleave");
      if (c_.options.platform == kWin32) {
        Write("MOV EBX, [" + genlabel::VlenArrayHandle(w) + "]");
      } else {
        Write("MOV DI, [" + genlabel::VlenArrayHandle(w) + "+2]");
        Write("MOV SI, [" + genlabel::VlenArrayHandle(w) + "]");
      }
      Write("Call NEAR FreeBlock");
      Write(skip + ":");
      Write("POPAD");
      for (int k = 0; k < 4; ++k) {
        Write("PUSH DWORD [ESP+" + NumberText(node + 4LL * k) + "]");
        Write("POP DWORD [" + words[static_cast<std::size_t>(k)] + "]");
      }
      Write("PUSH DWORD [ESP+" + NumberText(node + 16LL) + "]");
      Write("POP DWORD [qf_vlenarrayframes]");
    }
  }

  void SelectCase(int depth) {
    if (depth >= kMaxExpansionDepth) ReportError(c_, "SELECT CASE expansions nested too deeply");
    if (static_cast<int>(o_.OpenSelectBlocks.size()) >= OutputState::kSelectNesting)
      ReportError(c_, "SELECT CASE blocks nested too deeply: more than " + NumberText(OutputState::kSelectNesting - 1));
    const int number = o_.SelectCounter;
    c_.ctl.SelectBlockNumber = number;

    const std::vector<SelectRecord>& records = c_.ctl.SelectRecords;
    if (number >= static_cast<int>(records.size())) ReportError(c_, "", Err::kSelectError);
    const SelectRecord& record = records[static_cast<std::size_t>(number)];

    // A block nested in a clause body keeps the machine stack as it is: the
    // enclosing block has finished its compares before any clause body
    // runs, so its compare value needs no saving, and a value pushed here
    // would stay on the stack whenever EXIT, GOTO or RETURN leaves the block.
    OpenSelectBlock block;
    block.number = number;
    o_.OpenSelectBlocks.push_back(std::move(block));
    Write("");
    Write("");

    c_.tok.RawWordMode = 0;
    std::vector<std::string> code = o_.SelectExpander ? o_.SelectExpander(c_, record) : ExpandSelectCase(c_, record);
    c_.tok.RawWordMode = 1;
    LineSource expansion(c_, std::move(code));
    Process(expansion, depth + 1);

    Write("");
    Write("");
    o_.SelectCounter = number + 1;
  }

  // At the end comment of a block: the block is no longer open. Nothing is
  // restored after it (a nested block leaves the machine stack as it is).
  void SelectEnd() {
    if (!o_.OpenSelectBlocks.empty()) o_.OpenSelectBlocks.pop_back();
  }

  // MOV of 0 into a 32-bit register becomes XOR; ADD and SUB of 0 go away.
  void ZeroRegister(const std::string& line, const std::string& t1) {
    std::string op = Upper(t1);
    if (op == "MOV" || op == "ADD" || op == "SUB") {
      std::string reg = Upper(NextToken(c_));
      std::string comma = NextToken(c_);
      std::string value = NextToken(c_);
      if (comma == "," && value == "0" && OneOf(kRegisterNames, reg) && OnlyCommentFollows(line)) {
        if (op == "MOV") Write("XOR " + reg + ", " + reg);
        return;
      }
    }
    Write(line);
  }

  // Whether the rest of the line after the cursor is blank or a comment, so
  // that a rewrite loses nothing but the comment.
  bool OnlyCommentFollows(const std::string& line) const {
    std::size_t from = static_cast<std::size_t>(c_.tok.LineCursor);
    if (from >= line.size()) return true;
    std::string rest = TrimText(std::string_view(line).substr(from));
    return rest.empty() || rest[0] == ';';
  }

  // After the fixed-up frame: the data lines of the SELECT CASE expansions,
  // back in the data section (on WIN32 the frame ends in the
  // uninitialised-data section), then the library's bss file.
  void FinalMerge() {
    c_.files.Close(kChData);
    const std::string* dataText = c_.files.WorkText(c_.work.dataFile);
    if (dataText && !dataText->empty()) {
      c_.files.WriteLine(kChOutput, c_.options.platform == kWin32 ? "SECTION DATA" : "[section .data]");
      CopyWorkFile(c_, c_.work.dataFile, kChOutput);
    }
    IncludeLibraryFile(c_, "ainclude\\bss.asm", kChOutput);
  }


  Compilation& c_;
  OutputState& o_;
};

}  // namespace

void FixupPass(Compilation& c) {
  FixupRun run(c);
  run.Run();
}

int LookupProcedureNumber(const Compilation& c, const std::string& name) {
  const ControlState& k = c.ctl;
  auto it = k.ProcedureRecordIndex.find(Upper(TrimText(name)));
  return it == k.ProcedureRecordIndex.end() ? static_cast<int>(k.ProcedureRecords.size()) : it->second;
}

}  // namespace qf
