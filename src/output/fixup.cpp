#include "output/fixup.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "frontend/tokenizer.h"
#include "host/emit.h"
#include "host/fixup_markers.h"
#include "host/label_formats.h"
#include "host/paths.h"
#include "output/frame.h"
#include "symbols/bounds.h"

namespace qf {

namespace {

// A SELECT CASE block's compare chain, compiled after the last source line
// with markers of its own, is placed at the block's start. Chains hold no
// SELECT CASE markers; a deeper chain means a fault.
constexpr int kMaxExpansionDepth = 4;

// The lines the pass reads, each with its marker record if it is a marker:
// the parts of the frame one after the other (the code file's markers are
// c.drv.CodeMarkers), or the code of one SELECT CASE chain held in memory.
class LineSource {
 public:
  LineSource(Compilation& c, int channel, std::vector<std::string> parts)
      : c_(c), channel_(channel), parts_(std::move(parts)) {
    NextPart();
  }
  LineSource(Compilation& c, const std::vector<std::string>& lines, const marker::Stream& markers)
      : c_(c), lines_(&lines), markers_(&markers) {
    MatchFloatRegions();
  }

  // The next line; `record` is its marker record or null.
  bool Next(std::string& line, const marker::Record*& record) {
    if (channel_ >= 0) {
      while (!c_.files.ReadLine(channel_, line))
        if (!NextPart()) return false;
    } else {
      if (next_ >= lines_->size()) return false;
      line = (*lines_)[next_];
    }
    current_ = next_++;
    record = nullptr;
    if (markers_ && nextRecord_ < markers_->records.size() && markers_->records[nextRecord_].line == current_)
      record = &markers_->records[nextRecord_++];
    return true;
  }
  // The next line, which belongs to the marker before it.
  void Skip() {
    std::string line;
    const marker::Record* record = nullptr;
    Next(line, record);
  }

  bool InMemory() const { return channel_ < 0; }
  // The text of a record this source gave.
  const std::string& TextOf(const marker::Record& record) const { return markers_->TextOf(record); }
  // For code held in memory, the float-save regions are matched on its
  // markers: whether the region opened or closed by the current marker
  // holds another region.
  bool RegionHoldsInner() const { return Flag(holdsInner_); }
  bool RegionClosedUnopened() const { return Flag(unopened_); }

 private:
  bool Flag(const std::vector<std::pair<std::size_t, bool>>& flags) const {
    auto it = std::lower_bound(flags.begin(), flags.end(), std::make_pair(current_, false));
    return it != flags.end() && it->first == current_ && it->second;
  }

  bool NextPart() {
    if (part_ >= parts_.size()) return false;
    const std::string& name = parts_[part_++];
    c_.files.OpenWork(channel_, name, host::OpenMode::Input);
    markers_ = name == c_.work.codeFile ? &c_.drv.CodeMarkers : nullptr;
    next_ = 0;
    nextRecord_ = 0;
    return true;
  }

  void MatchFloatRegions() {
    std::vector<std::size_t> open;  // positions in holdsInner_
    for (const marker::Record& r : markers_->records) {
      if (r.kind == marker::Kind::kFloatSaveOpen) {
        if (!open.empty()) holdsInner_[open.back()].second = true;
        open.push_back(holdsInner_.size());
        holdsInner_.push_back({r.line, false});
      } else if (r.kind == marker::Kind::kFloatSaveClose) {
        if (open.empty()) {
          unopened_.push_back({r.line, true});
          continue;
        }
        holdsInner_.push_back({r.line, holdsInner_[open.back()].second});
        open.pop_back();
      }
    }
  }

  Compilation& c_;
  int channel_ = -1;
  std::vector<std::string> parts_;
  std::size_t part_ = 0;
  const std::vector<std::string>* lines_ = nullptr;
  const marker::Stream* markers_ = nullptr;
  std::size_t next_ = 0;
  std::size_t current_ = 0;
  std::size_t nextRecord_ = 0;
  // (line, flag) in line order.
  std::vector<std::pair<std::size_t, bool>> holdsInner_;
  std::vector<std::pair<std::size_t, bool>> unopened_;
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
    o_.FloatSaveCounter = 0;
    c_.drv.BlockDepth = 0;
    o_.SelectCounter = 0;
    o_.PendingCallStack.clear();
    o_.OpenRegionStack.clear();
    o_.OpenSelectBlocks.clear();
    o_.ProcedureFrameSize = 0;
    o_.ProcedureStringBlockSize = 0;
    o_.ProcedureStringBlockSlot = 0;
    o_.NextProcedureFrame = 0;
    // The float-save records of the code (those of the SELECT CASE chains
    // follow them; a chain's regions are matched on its own markers).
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
    const marker::Record* record = nullptr;
    while (src.Next(line, record)) {
      if (record)
        Marker(src, *record, line, depth);
      else
        Write(line);  // final as it stands: the emitter decided so
    }
  }

  void Marker(LineSource& src, const marker::Record& record, const std::string& line, int depth) {
    using marker::Kind;
    switch (record.kind) {
      case Kind::kPointer:
        Write("MOV EAX, " + genlabel::ProcedureEntry(ProcedureNumber(ItemOf(src.TextOf(record)))));
        src.Skip();  // the name
        return;
      case Kind::kCall: {
        int n = ProcedureNumber(ItemOf(src.TextOf(record)));
        if (static_cast<int>(o_.PendingCallStack.size()) >= OutputState::kPendingCalls)
          ReportError(c_, "Procedure calls nested too deeply: more than " + NumberText(OutputState::kPendingCalls) +
                              " calls wait for their CALL line");
        o_.PendingCallStack.push_back(static_cast<std::int16_t>(n));
        src.Skip();  // the name
        return;
      }
      case Kind::kCallSite: {
        if (o_.PendingCallStack.empty())
          ReportError(c_, "A procedure call has no procedure name: its \"" + std::string(marker::kCallProcedure) +
                              "\" line is missing");
        int n = o_.PendingCallStack.back();
        o_.PendingCallStack.pop_back();
        Write("CALL NEAR " + genlabel::ProcedureEntry(n));
        return;
      }
      case Kind::kFloatSaveOpen:
        FirstFloatMarker(src);
        return;
      case Kind::kFloatSaveClose:
        SecondFloatMarker(src);
        return;
      case Kind::kDisplacement:
        // The next line as its procedure's frame made it.
        if (!record.resolved)
          ReportError(c_, "A frame displacement outside a procedure that ended: " + std::string(line));
        src.Skip();
        Write(src.TextOf(record));
        return;
      case Kind::kStart:
        src.Skip();  // whether the frame is cleared, which the record says
        Prologue(src.TextOf(record) == marker::kClearFrame);
        return;
      case Kind::kEnd:
        if (o_.ProcedureFirstVlenNode >= 0) {
          Write("LEA ECX, [ESP+" + NumberText(o_.ProcedureFirstVlenNode) + "]");
          Write("CALL NEAR vlenleave");
        }
        LeaveVlenArrays();
        if (!o_.ProcedureTemporariesEnd.empty()) Write(o_.ProcedureTemporariesEnd);
        if (o_.ProcedureFrameSize != 0) Write("ADD ESP, " + SignedText(o_.ProcedureFrameSize));
        return;
      case Kind::kSelectStart:
        SelectCase(depth);
        return;
      case Kind::kSelectEnd:
        Write(line);
        SelectEnd();
        return;
      case Kind::kRewritten:
        Write(src.TextOf(record));
        return;
      case Kind::kNear:
        Write(NearLine(line, record.at));
        return;
      case Kind::kDropped:
        return;
    }
  }

  // A procedure's name as a call or a pointer gives it: blanks trimmed, up to
  // a comma; a quoted text without its quotes.
  static std::string ItemOf(const std::string& text) {
    std::string t = TrimText(text);
    if (!t.empty() && t[0] == '"') {
      std::size_t close = t.find('"', 1);
      return t.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    }
    return TrimText(t.substr(0, t.find(',')));
  }

  int ProcedureNumber(const std::string& name) {
    int n = LookupProcedureNumber(c_, name);
    if (n >= static_cast<int>(c_.ctl.ProcedureRecords.size())) ReportError(c_, name, Err::kSubNotFound);
    return n;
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

  void Prologue(bool clearFrame) {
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
      if (clearFrame) {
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

    LineSource expansion(c_, record.code, record.markers);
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

  // After the fixed-up frame: the data lines of the SELECT CASE chains,
  // back in the data section (on WIN32 the frame ends in the
  // uninitialised-data section), then the library's bss file.
  void FinalMerge() {
    const std::vector<std::string>& data = c_.ctl.SelectChainData;
    if (!data.empty()) {
      c_.files.WriteLine(kChOutput, c_.options.platform == kWin32 ? "SECTION DATA" : "[section .data]");
      for (const std::string& line : data) WriteFrameLine(c_, line, kChOutput);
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
