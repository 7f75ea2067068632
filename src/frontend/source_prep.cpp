#include "frontend/source_prep.h"

#include "host/limits.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "driver/options.h"
#include "frontend/include_markers.h"
#include "frontend/tokenizer.h"
#include "host/paths.h"
#include "host/program_files.h"

namespace qf {

namespace {

struct LeadWords {
  std::string first;
  std::string second;
};

// The first two words of a line, upper-cased, as the scanner would start
// them: blanks and TABs separate, and a word also ends at "'", "," or "(".
// Never fails, whatever the line holds (an unclosed quote or parenthesis is
// left for the compile loop to report where it compiles the line).
LeadWords LeadingWords(const std::string& line) {
  LeadWords w;
  std::size_t i = 0;
  auto skipBlanks = [&] {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  };
  auto readWord = [&](std::string& out) {
    while (i < line.size()) {
      char ch = line[i];
      if (ch == ' ' || ch == '\t' || ch == '\'' || ch == ',' || ch == '(') break;
      out += ch;
      ++i;
    }
  };
  skipBlanks();
  readWord(w.first);
  if (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
    skipBlanks();
    readWord(w.second);
  }
  w.first = Upper(w.first);
  w.second = Upper(w.second);
  return w;
}

bool IsIncludeWord(const std::string& upper) { return upper == "%%INCLUDE" || upper == "%%INCLUDE:"; }

// A line that starts the procedure part of an included file.
bool IsHeaderWord(const std::string& upper) {
  return upper == "SUB" || upper == "FUNCTION" || IsAssemblyProcedureWord(upper);
}

// An ASM_SUB or ASM_FUNCTION header: notes the procedure's name.
void NoteAssemblyHeader(Compilation& c, const LeadWords& words) {
  if (IsAssemblyProcedureWord(words.first) && !words.second.empty()) c.prep.AssemblyProcedures.insert(words.second);
}

bool HasControlCharacter(const std::string& name) {
  for (unsigned char ch : name)
    if (ch < 32 || ch == 127) return true;
  return false;
}

// Ctrl+Z: a DOS text file ends at it, whatever follows (editors of the time
// append it to what they save).
constexpr char kEndOfTextMark = '\x1a';

std::vector<std::string> ReadAllLines(Compilation& c, int channel, const std::string& name) {
  std::vector<std::string> lines;
  c.files.Open(channel, name, host::OpenMode::Input);
  std::string line;
  while (c.files.ReadLine(channel, line)) {
    std::size_t mark = line.find(kEndOfTextMark);
    if (mark != std::string::npos) {
      line.resize(mark);
      if (!line.empty()) lines.push_back(line);
      break;
    }
    lines.push_back(line);
  }
  c.files.Close(channel);
  return lines;
}

void WriteClean(Compilation& c, std::string_view line) {
  if (++c.drv.SourceLinesWritten > limits::kMaxSourceLines)
    ReportError(
        c, "Program too long: more than " + NumberText(limits::kMaxSourceLines) + " lines with its included files");
  c.files.WriteLine(kChCleanSource, line);
}

// Makes the error reporter point at line `number` of the file at `level`.
void SetPosition(Compilation& c, int level, std::int32_t number, const std::string& text) {
  c.drv.IncludeLevel = level;
  c.drv.LineCounter[static_cast<std::size_t>(level)] = number;
  c.drv.SourceLineText = text;
}

// A source line that reads exactly like a marker would be taken for one by
// the compile loop, wherever it stands (even in a switched-off region). A NUL
// character would end the line early for the assembler, in the comment that
// repeats the line as much as in a string or a name: no program holds one.
void RefuseLine(Compilation& c, const std::string& line) {
  if (IsIncludeMarker(line)) ReportError(c, "This line is reserved for the compiler's include markers: " + line);
  if (line.find('\0') != std::string::npos) {
    c.drv.SourceLineText = line;
    std::replace(c.drv.SourceLineText.begin(), c.drv.SourceLineText.end(), '\0', ' ');
    ReportError(c, "A source line can't hold a NUL character (code 0)");
  }
}

// Copies the lines of one file (the main file at level 0, an included file
// above it) to CleanSource, expanding its includes. For an included file, the
// lines from its first procedure header on are moved to DeferredProcedureList.
void CopyFile(Compilation& c, const std::vector<std::string>& lines, int level, const std::string& name, int ordinal) {
  bool included = level > 0;
  bool inAsmBlock = false;  // between "_ASM" and "_END ASM": lines are assembly text
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    SetPosition(c, level, static_cast<std::int32_t>(i + 1), line);
    RefuseLine(c, line);
    LeadWords words = LeadingWords(line);

    if (inAsmBlock) {
      if (words.first == "_END" && words.second == "ASM") inAsmBlock = false;
      WriteClean(c, line);
      continue;
    }
    if (c.prep.InAssemblyBody) {
      // Assembly lines of an ASM_SUB body ("sub eax, 1" is an instruction).
      if (words.first == "END" && IsAssemblyProcedureWord(words.second)) c.prep.InAssemblyBody = false;
    } else {
      if (words.first == "_ASM") {
        inAsmBlock = true;
        WriteClean(c, line);
        continue;
      }
      if (included && IsHeaderWord(words.first)) {
        if (static_cast<int>(c.prep.DeferredProcedureList.size()) >= SourcePrepState::kMaxDeferred)
          ReportError(c, "Too many included files with procedures (more than " +
                             NumberText(SourcePrepState::kMaxDeferred) + "): " + name);
        // The moved lines are not expanded, but their assembly procedures
        // are noted like the others (outside their bodies and _ASM blocks).
        bool movedBody = false;
        bool movedBlock = false;
        for (std::size_t k = i; k < lines.size(); ++k) {
          SetPosition(c, level, static_cast<std::int32_t>(k + 1), lines[k]);
          if (k > i) RefuseLine(c, lines[k]);
          const LeadWords moved = LeadingWords(lines[k]);
          if (movedBlock) {
            movedBlock = !(moved.first == "_END" && moved.second == "ASM");
          } else if (movedBody) {
            movedBody = !(moved.first == "END" && IsAssemblyProcedureWord(moved.second));
          } else if (moved.first == "_ASM") {
            movedBlock = true;
          } else if (IsAssemblyProcedureWord(moved.first)) {
            NoteAssemblyHeader(c, moved);
            movedBody = true;
          }
        }
        DeferredProcedure entry;
        entry.headerLine = line;
        entry.fileName = name;
        entry.remainingLines.assign(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1, lines.end());
        entry.fileOrdinal = ordinal;
        entry.linesBefore = static_cast<int>(i);
        c.prep.DeferredProcedureList.push_back(std::move(entry));
        return;
      }
      if (IsAssemblyProcedureWord(words.first)) {
        NoteAssemblyHeader(c, words);
        c.prep.InAssemblyBody = true;
      }
    }

    if (IsIncludeWord(words.first)) {
      c.tok.CurrentLine = line;
      c.tok.LineCursor = 0;
      std::string t = NextToken(c);
      ExpandInclude(c, t);
      SetPosition(c, level, static_cast<std::int32_t>(i + 1), line);
    }
    WriteClean(c, line);
  }
}

}  // namespace

void PrepareSource(Compilation& c) {
  const std::string& source = c.options.SourceFileName;
  const std::string& path = SourceFilePath(c);
  if (std::string kind = host::NotRegularFile(path); !kind.empty())
    ReportHostFailure("Can't open source file: " + source + " (" + kind + ")");
  if (source.empty() || HasControlCharacter(path) || !host::FileExists(path))
    ReportHostFailure("Can't open source file: " + source);

  c.prep = SourcePrepState{};
  c.drv.IncludeLevel = 0;
  c.drv.FileNameTable.fill(std::string());
  c.drv.LineCounter.fill(0);
  c.drv.FileNameTable[0] = source;
  c.drv.ProgramFiles.clear();
  std::string identity = host::FileIdentity(path);
  AddProgramFile(c, identity);

  std::vector<std::string> lines = ReadAllLines(c, kChSource, path);
  c.files.OpenWork(kChCleanSource, c.work.cleanSource, host::OpenMode::Output);
  WriteClean(c, source);

  c.prep.IncludeChain.push_back(identity);
  CopyFile(c, lines, 0, source, 0);
  c.prep.IncludeChain.clear();

  // The procedure parts of the included files, each introduced by its file's
  // name and by where that file stood, so that line numbers keep counting
  // within the file.
  for (const DeferredProcedure& entry : c.prep.DeferredProcedureList) {
    WriteClean(c, kFileSubAddMarker);
    WriteClean(c, entry.fileName);
    WriteClean(c, NumberText(entry.fileOrdinal) + " " + NumberText(entry.linesBefore));
    WriteClean(c, entry.headerLine);
    for (const std::string& line : entry.remainingLines) WriteClean(c, line);
  }
  c.files.Close(kChCleanSource);

  // The compile loop starts its own count of levels and lines.
  c.drv.IncludeLevel = 0;
  c.drv.FileNameTable.fill(std::string());
  c.drv.LineCounter.fill(0);
  c.drv.SourceLineText.clear();
}

void ReportIncludesTooDeep(Compilation& c, const std::string& name) {
  ReportError(c, "Includes nested too deeply (more than " + NumberText(limits::kMaxIncludeLevel) + " levels): " + name);
}

void ExpandInclude(Compilation& c, const std::string& firstToken) {
  if (!IsIncludeWord(Upper(firstToken))) return;

  int kind = 0;
  std::string name = NextToken(c, kind);
  if (kind != kTokString) ReportError(c, name, Err::kStringOnly);
  if (name.empty() || HasControlCharacter(name)) ReportError(c, name, Err::kFileNotFound);
  // A name not found from the current directory is looked for beside the
  // file that includes it, so a program compiles from any directory.
  // Such a file is then named by the including file's directory as the
  // user spelled it, followed by the name, so that reports point at it.
  std::string path = name;
  std::string shown = name;
  if (!host::FileExists(path) && host::NotRegularFile(path).empty() && !c.prep.IncludeChain.empty()) {
    std::filesystem::path mapped = host::MapSeparators(name);
    path = (std::filesystem::path(c.prep.IncludeChain.back()).parent_path() / mapped).string();
    const std::string& includer =
        c.drv.IncludeLevel <= 0 ? SourceFilePath(c) : c.drv.FileNameTable[static_cast<std::size_t>(c.drv.IncludeLevel)];
    std::filesystem::path folder = std::filesystem::path(host::MapSeparators(includer)).parent_path();
    if (!folder.empty() && mapped.is_relative()) shown = (folder / mapped).generic_string();
  }
  // A FIFO or a device is not waited on: nothing in it is a program.
  if (std::string what = host::NotRegularFile(path); !what.empty())
    ReportError(c, "Can't include " + name + " (" + what + ")");
  if (!host::FileExists(path)) ReportError(c, name, Err::kFileNotFound);

  std::string identity = host::FileIdentity(path);
  for (const std::string& open : c.prep.IncludeChain)
    if (open == identity) ReportError(c, "Include cycle: " + name);
  AddProgramFile(c, identity);
  int level = c.drv.IncludeLevel < 0 ? 1 : c.drv.IncludeLevel + 1;
  if (level > limits::kMaxIncludeLevel) ReportIncludesTooDeep(c, name);

  std::vector<std::string> lines = ReadAllLines(c, kChInclude, path);
  WriteClean(c, kFileAddMarker);
  WriteClean(c, shown);
  int ordinal = ++c.prep.FileAddCount;

  int outer = level - 1;
  c.drv.FileNameTable[static_cast<std::size_t>(level)] = shown;
  c.prep.IncludeChain.push_back(identity);
  CopyFile(c, lines, level, shown, ordinal);
  c.prep.IncludeChain.pop_back();
  c.drv.IncludeLevel = outer;

  WriteClean(c, kFileEndMarker);
}

}  // namespace qf
