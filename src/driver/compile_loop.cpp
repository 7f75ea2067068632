// The compile loop: reads the cleaned source line by line, follows the
// include markers, handles the meta-commands and conditional compilation,
// and hands each statement to its generator.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "control/loops.h"
#include "driver/dispatch.h"
#include "driver/driver.h"
#include "driver/executable.h"
#include "control/select.h"
#include "frontend/include_markers.h"
#include "frontend/line_split.h"
#include "frontend/source_lines.h"
#include "frontend/source_prep.h"
#include "frontend/token.h"
#include "frontend/tokenizer.h"
#include "host/emit.h"
#include "host/limits.h"
#include "host/line_marks.h"
#include "host/paths.h"
#include "output/fixup.h"
#include "output/frame.h"
#include "symbols/constants.h"
#include "symbols/labels.h"

namespace qf {

namespace {

// Reads the line after a marker (not a source line, so not counted).
std::string ReadMarkerLine(Compilation& c) {
  std::string line;
  if (!c.files.ReadLine(kChSource, line))
    ReportError(c, "The cleaned source ends inside an include marker: " + c.work.cleanSource);
  return line;
}

// Whether the name after "%%IFC" is defined: the names of the target
// always are, and so are the program's constants.
bool ConstantDefined(Compilation& c, const std::string& name) {
  std::int32_t number = 0;
  std::string text;
  double value = 0;
  return LookupConstant(c, name, number, text, value) != -1;
}

// What must hold where a source file ends: no ASM_SUB body, no block and no
// conditional block left open. "%%ENDCOMP" ends the source where it stands,
// which may be inside a conditional block, never inside another block: the
// block's closing code and labels would be missing.
void CheckEndOfSource(Compilation& c) {
  if (c.drv.InAssemblyBody) ReportError(c, "END ASM_SUB or END ASM_FUNCTION is missing before the end of the file");
  if (!c.drv.EndRequested && (c.drv.ConditionDepth > 0 || c.drv.SkipDepth > 0))
    ReportError(c, "%%ENDIF is missing before the end of the file");
  CheckBlocksClosed(c);
}

// The include markers. Returns true when `line` was one.
bool FollowIncludeMarker(Compilation& c, const std::string& line) {
  DriverState& d = c.drv;
  if (line == kFileAddMarker) {
    --CurrentLineCounter(c);
    std::string name = ReadMarkerLine(c);
    if (d.IncludeLevel >= limits::kMaxIncludeLevel) ReportIncludesTooDeep(c, name);
    ++d.IncludeLevel;
    d.FileNameTable[static_cast<std::size_t>(d.IncludeLevel)] = name;
    CurrentLineCounter(c) = 0;
    d.IncludeActive.push_back(d.ConditionActive);
    return true;
  }
  if (line == kFileEndMarker) {
    --CurrentLineCounter(c);
    if (d.IncludeLevel <= 0) ReportError(c, "Include markers do not match in " + c.work.cleanSource);
    --d.IncludeLevel;
    return true;
  }
  if (line == kFileSubAddMarker) {
    // The procedures of an included file, moved behind the program: the file
    // name and "k n" (k = which included file, n = its lines before these).
    if (!d.SkippingDeferred) CheckEndOfSource(c);
    std::string name = ReadMarkerLine(c);
    std::string position = ReadMarkerLine(c);
    long long ordinal = 0, before = 0;
    if (std::sscanf(position.c_str(), "%lld %lld", &ordinal, &before) != 2) ordinal = before = 0;
    d.IncludeLevel = 1;
    d.FileNameTable[1] = name;
    d.LineCounter[1] = static_cast<std::int32_t>(before);
    // A file included in a switched-off region contributes no procedures.
    d.SkippingDeferred = ordinal >= 1 && ordinal <= static_cast<long long>(d.IncludeActive.size()) &&
                         !d.IncludeActive[static_cast<std::size_t>(ordinal - 1)];
    return true;
  }
  return false;
}

// The meta-commands that are followed whether or not the region is compiled.
// Returns true when `word` was one of them.
bool FollowMetaCommand(Compilation& c, TokenCursor& cursor, const std::string& word) {
  DriverState& d = c.drv;
  if (word.size() < 2 || word[0] != '%' || word[1] != '%') return false;
  if (word == "%%INCLUDE:" || word == "%%INCLUDE") return true;  // expanded before the loop
  if (word == "%%DESTOS:" || word == "%%PLATFORM:") {
    std::string target = Upper(cursor.Next().Shown());
    int platform = c.options.platform;
    if (target == "DOS32" || target == "DOS")
      platform = kDos;
    else if (target == "WIN32" || target == "WIN")
      platform = kWin32;
    // Code already written for the other target would run on this one.
    if (platform != c.options.platform && d.TargetUsed)
      ReportError(c, word + " " + target + " comes after code compiled for " +
                         (c.options.platform == kDos ? "DOS32" : "WIN32") + ": choose the target before it");
    c.options.platform = platform;
    return true;
  }
  if (word == "%%IFC" || word == "%%IF") {
    if (!d.ConditionActive) {
      ++d.SkipDepth;
      return true;
    }
    if (word == "%%IF") {
      PushBlockValue(c, d.ConditionActive ? 1 : 0);
      ++d.ConditionDepth;
      d.ConditionActive = MetaCondition(c, cursor.Rest()) != 0;
      return true;
    }
    const Token* name = &cursor.Next();
    bool negate = false;
    if (Upper(name->text) == "NOT") {
      negate = true;
      name = &cursor.Next();
    }
    if (name->IsEnd()) cursor.Fail(*name, "%%IFC needs the name of a constant");
    PushBlockValue(c, d.ConditionActive ? 1 : 0);
    ++d.ConditionDepth;
    d.ConditionActive = ConstantDefined(c, name->text) != negate;
    return true;
  }
  if (word == "%%ELSE") {
    if (d.SkipDepth == 0) {
      if (d.ConditionDepth == 0) ReportError(c, "%%ELSE without %%IF");
      d.ConditionActive = !d.ConditionActive;
    }
    return true;
  }
  if (word == "%%ENDIF") {
    if (d.SkipDepth > 0) {
      --d.SkipDepth;
    } else {
      if (d.ConditionDepth == 0) ReportError(c, "%%ENDIF without %%IF");
      --d.ConditionDepth;
      d.ConditionActive = PopBlockValue(c) != 0;
    }
    return true;
  }
  if (word == "%%SECSTACK") {
    d.SecStackRequest = 1;
    return true;
  }
  return false;
}

// A line whose parentheses nest deeper than any real expression stops here,
// before the generators, whose work grows with depth times length, meet it.
void CheckParenDepth(Compilation& c, const std::string& line) {
  if (DeepestGroup(line) > limits::kMaxParenDepth)
    ReportError(c, "Parentheses nested too deeply (more than " + NumberText(limits::kMaxParenDepth) + " levels)");
}

void CountStatement(Compilation& c) {
  if (++c.drv.StatementsCompiled > limits::kMaxStatements)
    ReportError(c, "Program too long: more than " + NumberText(limits::kMaxStatements) + " statements");
}

}  // namespace

bool CompileStatement(Compilation& c) {
  DriverState& d = c.drv;
  TokenCursor cursor = TokenCursor::OfStatement(c);
  const Token& first = cursor.Next();
  if (first.IsEnd()) return true;
  std::string token = first.text;
  bool label = !token.empty() && token.back() == ':';
  if (!label && !first.IsWord() && first.kind != Token::Kind::kComma) cursor.Fail(first, token, Err::kBadLineStart);
  std::string word = Upper(token);

  if (FollowMetaCommand(c, cursor, word)) return true;
  if (!d.ConditionActive) return true;

  if (d.InAssemblyBody) {
    if (word == "END") {
      std::string what = Upper(cursor.Next().text);
      if (IsAssemblyProcedureWord(what)) {
        ++c.ctl.CurrentProcedureNumber;
        d.InAssemblyBody = false;
        return false;
      }
    }
    NoteAssemblyLabel(c, d.SourceLineText);
    EmitCode(c, d.SourceLineText);
    return false;
  }

  return DispatchStatement(c, cursor, first, word) && !d.EndRequested;
}

// Room set aside for the code per byte of cleaned source.
constexpr std::size_t kCodeRoomPerSourceByte = 16;

void OpenLoopFiles(Compilation& c) {
  const WorkFileSet& w = c.work;
  c.files.OpenWork(kChSource, w.cleanSource, host::OpenMode::Input);
  c.files.OpenWork(kChCode, w.codeFile, host::OpenMode::Output);
  // Code is about ten times the size of its source: room set aside up front
  // spares the copies of a growing text (untouched room costs no memory).
  const std::string* clean = c.files.WorkText(w.cleanSource);
  if (clean) c.files.Reserve(kChCode, kCodeRoomPerSourceByte * clean->size());
  c.files.OpenWork(kChData, w.dataFile, host::OpenMode::Output);
  // The tables handed to the fix-up pass hold only what this compilation writes.
  c.ctl.ProcedureRecords.clear();
  c.ctl.ProcedureRecordIndex.clear();
  c.ctl.ProcedureFrames.clear();
  c.expr.FloatSaveRecords.clear();
  if (!c.options.ErrorFileName.empty() && !c.drv.ErrorFileOpen) {
    c.files.Open(kChError, c.options.ErrorFileName, host::OpenMode::Output);
    c.drv.ErrorFileOpen = true;
  }
}

void CompileLines(Compilation& c) {
  DriverState& d = c.drv;
  d.IncludeLevel = 0;
  d.LineCounter.fill(0);
  std::string first;
  d.FileNameTable[0] = c.files.ReadLine(kChSource, first) ? first : c.options.SourceFileName;
  EmitCode(c, "FINIT");

  std::string line;
  while (!d.EndRequested && ReadSourceLine(c, line)) {
    if (d.SkippingDeferred && line != kFileSubAddMarker) continue;
    if (!d.InAssemblyBody) EmitCode(c, ";; ** " + line);
    d.SourceLineText = line;
    if (FollowIncludeMarker(c, line)) continue;
    CheckParenDepth(c, line);
    // Split once per line; again only when a statement has moved the loop on
    // to another source line (a block that reads its own lines).
    SplitStatements split = SplitIntoStatements(d.SourceLineText);
    std::string splitText = d.SourceLineText;
    for (int index = 0;; ++index) {
      d.StatementIndex = index;
      if (d.SourceLineText != splitText) {
        split = SplitIntoStatements(d.SourceLineText);
        splitText = d.SourceLineText;
      }
      SelectStatement(c, split, index);
      d.SeparatorCount = split.separators;
      CountStatement(c);
      BeginStatementMark(c);
      const bool goOn = CompileStatement(c);
      EndStatementMark(c);
      if (!goOn || d.EndRequested) break;
      if (index >= d.SeparatorCount) break;
    }
  }
  if (!d.SkippingDeferred) CheckEndOfSource(c);
  WriteProgramEndJump(c);
}

void CompileSource(Compilation& c) {
  OpenLoopFiles(c);
  CompileLines(c);
  CheckLabelUses(c);
  // The error file stays open: warnings written to it are kept if a later
  // stage reports an error.
  for (int ch = 0; ch < host::Channels::kCount; ++ch)
    if (ch != kChError) c.files.Close(ch);
  CompileSelectChains(c);
  WriteProgramFrame(c);
  // The output replaces its target when whole, at the end of the pass
  // (host/written_file.h): a failed or interrupted run leaves the old one.
  FixupPass(c);
  c.files.CloseAll();
  c.drv.RemovableFiles.insert(host::FileInstance(c.options.OutputFileName));
  c.console().WriteLine("File created !");
  if (!c.options.ExecutableFileName.empty()) {
    BuildExecutable(c);
    c.drv.RemovableFiles.insert(host::FileInstance(c.options.ExecutableFileName));
    c.console().WriteLine("Executable created: " + c.options.ExecutableFileName);
  }
  if (!c.options.CompletionFileName.empty()) {
    c.files.Open(kChCompletion, c.options.CompletionFileName, host::OpenMode::Output);
    c.files.WriteLine(kChCompletion, "COMPILED");
    c.files.Close(kChCompletion);
  }
}

}  // namespace qf
