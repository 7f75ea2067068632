#include "output/frame.h"

#include <cstdint>

#include "expressions/string_variables.h"
#include "expressions/vlen_routines.h"
#include "frontend/tokenizer.h"
#include "host/emit.h"
#include "host/label_formats.h"
#include "host/line_marks.h"
#include "host/paths.h"

namespace qf {

namespace {

const std::string kStarLine = "; *-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*";
const std::string kLibraryPrefix = "ainclude\\";

// Largest shift count whose temporary block, 8 << shift bytes, still fits a
// signed 32-bit size.
constexpr int kMaxTempStringShift = 27;

// How a line reaches the frame: as one the frame writes itself, in its final
// form (host/emit.h FinalForm), or as it stands (the run-time library holds
// its lines in final form).
enum class Form { kFinal, kAsWritten };

void Line(Compilation& c, std::string_view text, int channel = kChFrame, Form form = Form::kFinal) {
  std::string finalLine;
  if (form == Form::kFinal) {
    switch (FinalForm(text, finalLine)) {
      case LineForm::kKept:
        break;
      case LineForm::kChanged:
        text = finalLine;
        break;
      case LineForm::kDropped:
        return;
    }
  }
  if (!text.empty() && text.back() == '\\') {
    std::string line(text);
    KeepLineApart(line, TrailingBackslash::kCommentGetsBlank);
    c.files.WriteLine(channel, line);
    return;
  }
  c.files.WriteLine(channel, text);
}

// Writes every line of `text` (lines end in LF, CR LF or a lone CR).
void CopyLines(Compilation& c, const std::string& text, int channel, Form form) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string::npos) end = text.size();
    Line(c, std::string_view(text).substr(pos, end - pos), channel, form);
    pos = end + 1;
    if (end < text.size() && text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
  }
}

bool IsDos(const Compilation& c) { return c.options.platform != kWin32; }

// The position after the last "\" or "/" of a name.
std::size_t LastComponent(const std::string& name) {
  std::size_t slash = name.find_last_of("\\/");
  return slash == std::string::npos ? 0 : slash + 1;
}

bool StartsWithLibraryPrefix(const std::string& name) {
  return name.size() > kLibraryPrefix.size() && Lower(name.substr(0, kLibraryPrefix.size())) == kLibraryPrefix;
}

// Where a name stands on the host, before any extension is added.
std::string Located(const Compilation& c, const std::string& name) {
  if (StartsWithLibraryPrefix(name) && !c.drv.LibraryDir.empty()) {
    std::string dir = c.drv.LibraryDir;
    if (dir.back() != '/') dir += '/';
    return dir + host::MapSeparators(name.substr(kLibraryPrefix.size()));
  }
  return name;
}

void CopyHostFile(Compilation& c, const std::string& path, const std::string& shownName, int channel) {
  std::string text;
  if (!host::FileExists(path) || !host::ReadTextFile(path, text)) {
    std::string where = StartsWithLibraryPrefix(shownName) && !c.drv.LibraryDir.empty()
                            ? " (run-time library directory " + c.drv.LibraryDir + ")"
                            : "";
    ReportError(c, "Can't open file to copy into the output: " + shownName + where);
  }
  CopyLines(c, text, channel, Form::kAsWritten);
}

// One block release: the handle test, the load of the handle, the call.
void Release(Compilation& c, const std::string& handle, const std::string& skip, bool loadAddress = false) {
  Line(c, "CMP DWORD [" + handle + "], 0");
  Line(c, "JE NEAR " + skip);
  if (IsDos(c)) {
    Line(c, "MOV SI, [" + handle + "]");
    Line(c, "MOV DI, [" + handle + "+2]");
  } else {
    Line(c, "MOV EBX, [" + handle + "]");
    if (loadAddress) Line(c, "MOV EAX, [varedi]");
  }
  Line(c, "Call NEAR FreeBlock");
  Line(c, skip + ":");
}

bool IsVlenArray(const VlenStringEntry& e) { return (e.kind & ~128) == 1; }

bool LineNumbers(const Compilation& c) { return c.options.linenumbers == 1; }
bool RunTimeChecks(const Compilation& c) { return c.options.checkbounds == 1 || LineNumbers(c); }

// With -linenumbers the error routine's calls of Print and CloseAll reach
// checks.asm first, which adds the place of the error to the message.
void RenameErrorOutput(Compilation& c, bool on) {
  if (!LineNumbers(c)) return;
  if (on) {
    Line(c, "%define Print qf_err_print");
    Line(c, "%define CloseAll qf_err_closeall");
  } else {
    Line(c, "%undef Print");
    Line(c, "%undef CloseAll");
  }
}

// The library parts of the run-time checks are assembled only when asked
// for: without the options the output is what it always was.
void WriteCheckDefines(Compilation& c) {
  if (c.options.checkbounds == 1) Line(c, "%define QF_CHECKBOUNDS");
  if (LineNumbers(c)) Line(c, "%define QF_LINENUMBERS");
}

}  // namespace

std::string LibraryFilePath(Compilation& c, const std::string& name) {
  std::string path = Located(c, name);
  if (name.find('.', LastComponent(name)) != std::string::npos) return host::ResolvePath(path);
  if (c.options.platform == kWin32 && host::FileExists(path + ".w32")) return host::ResolvePath(path + ".w32");
  return host::ResolvePath(path + ".asm");
}

void IncludeLibraryFile(Compilation& c, const std::string& name, int channel) {
  std::string path = LibraryFilePath(c, name);
  std::string shown = name;
  if (name.find('.', LastComponent(name)) == std::string::npos) shown += path.substr(path.find_last_of('.'));
  CopyHostFile(c, path, shown, channel);
}

void IncludeLibraryFile(Compilation& c, const std::string& name) { IncludeLibraryFile(c, name, kChFrame); }

void CopyTextFile(Compilation& c, const std::string& name) { CopyHostFile(c, host::ResolvePath(name), name, kChFrame); }

void CopyWorkFile(Compilation& c, const std::string& name, int channel) {
  const std::string* text = c.files.WorkText(name);
  if (!text) ReportError(c, "Can't open file to copy into the output: " + name);
  CopyLines(c, *text, channel, Form::kFinal);
}

void WriteFrameLine(Compilation& c, std::string_view line, int channel) { Line(c, line, channel, Form::kAsWritten); }

void WriteProgramFrame(Compilation& c) {
  SymbolState& s = c.sym;
  const Options& o = c.options;
  const bool dos = IsDos(c);

  if (o.tempstringsize < 0 || o.tempstringsize > kMaxTempStringShift)
    ReportError(c, "tempstringsize " + NumberText(o.tempstringsize) + " is out of range: use 0 to " +
                       NumberText(kMaxTempStringShift));

  c.files.OpenWork(kChFrame, c.work.frameFile, host::OpenMode::Output);
  if (s.NextGlobalOffset <= 20) s.NextGlobalOffset = 200;

  WriteCheckDefines(c);
  IncludeLibraryFile(c, "ainclude\\code");
  Line(c, "Jmp afterqf");
  Line(c, "DB 'This program was made using Quillforge " + c.drv.VersionText + ", a BASIC compiler', 0");
  Line(c, "afterqf:");
  if (!dos) {
    Line(c, "MOV EBX, textscreen");
    Line(c, "MOV [textscreenoffset], EBX");
    if (o.maketextwindow == 1) Line(c, "CALL Createtextwindow");
  }

  // The global variable block.
  Line(c, "MOV EAX, " + SignedText(s.NextGlobalOffset));
  Line(c, "Call NEAR AllocBlock");
  Line(c, "MOV [varedi], eax");
  Line(c, "MOV [varblockhandle], SI");
  Line(c, "MOV [varblockhandle+2], DI");

  if (s.NextGlobalStringOffset != 0) {
    Line(c, "; Allocate fixed lenght string block");
    Line(c, "MOV EAX, " + SignedText(s.NextGlobalStringOffset));
    Line(c, "Call NEAR AllocBlock");
    Line(c, "MOV [fixedstringblockoffset], EAX");
    Line(c, "MOV [fixedstringblockhandle], SI");
    Line(c, "MOV [fixedstringblockhandle+2], DI");
    if (dos) {
      Line(c, "MOV EBX, " + SignedText(s.NextGlobalStringOffset));
      Line(c, "CALL Clearblock");
    }
  }

  // The string temporaries: 8 of 2^tempstringsize bytes each.
  Line(c, "; Allocate string block(tmp)");
  Line(c, "MOV EAX, " + SignedText(std::int32_t{1} << o.tempstringsize));
  Line(c, "SHL EAX, 3");
  Line(c, "Call NEAR AllocBlock");
  Line(c, "MOV [tmpblockoffset], EAX");
  Line(c, "MOV [tmpblockhandle], SI");
  Line(c, "MOV [tmpblockhandle+2], DI");

  Line(c, "; Allocate variable lenght string block");
  Line(c, "MOV EAX, " + SignedText(o.stringblocksize));
  Line(c, "Call NEAR AllocBlock");
  Line(c, "MOV [stringblockoffset], EAX");
  Line(c, "MOV [stringblockhandle], SI");
  Line(c, "MOV [stringblockhandle+2], DI");
  for (std::size_t i = 0; i < s.VlenStringTable.size(); ++i)
    if (!IsVlenArray(s.VlenStringTable[i]))
      Line(c, "MOV [vlenstringoffset" + NumberText(static_cast<long long>(i)) + "], EAX");
  if (dos) {
    Line(c, "MOV EBX, " + SignedText(o.stringblocksize));
    Line(c, "CALL Clearblock");
  }

  if (o.checkbounds == 1) Line(c, "CALL qf_stack_start");
  Line(c, kStarLine);
  Line(c, ";                  Here starts the program (QUILLFORGE)");
  Line(c, kStarLine);
  Line(c, "MOV EDI, [varedi]");
  // A CPU fault between these labels happened in the program's own code.
  if (LineNumbers(c)) {
    Line(c, "CALL qf_lines_install");
    Line(c, "qf_progcode:");
  }
  // The code follows as it stands, read by the fix-up pass from its own work
  // file: the pass keeps every line it writes apart from the next (see
  // KeepLineApart), so the frame need not copy the code to do that.
  c.files.Close(kChFrame);
  c.out.FrameParts = {c.work.frameFile, c.work.codeFile, c.work.frameTail};
  c.files.OpenWork(kChFrame, c.work.frameTail, host::OpenMode::Output);
  if (LineNumbers(c)) Line(c, "qf_progcode_end:");
  Line(c, kStarLine);
  Line(c, ";                  Here ends the program (QUILLFORGE)");
  Line(c, kStarLine);
  Line(c, "EndProgram:");

  // Release of the blocks.
  Line(c, "; *-*-*-*-*-*-*-*-*-*-*-*- Free Var block *-*-*-*-*-*-*-*-*-*-*-*-");
  Release(c, "varblockhandle", "Skipvarblock", true);
  if (s.NextGlobalStringOffset != 0) {
    Line(c, "; Free fixed lenght string block");
    Release(c, "fixedstringblockhandle", "Skipfixedstringblock");
  }
  Line(c, "; *-*-*-*-*-*-*-*-*-*-*-*- Free String block *-*-*-*-*-*-*-*-*-*-*-*-");
  Release(c, "tmpblockhandle", "Skiptmpblock");
  Line(c, "; *-*-*-*-*-*-*-*-*-*-*-*- Free Vlen String block *-*-*-*-*-*-*-*-*-*-*-*-");
  Release(c, "stringblockhandle", "Skipstringblock");
  for (std::size_t i = 0; i < s.GlobalArrays.size(); ++i) {
    if (s.GlobalArrays[i].atOffset) continue;
    const auto n = static_cast<long long>(i);
    Release(c, genlabel::ArrayHandle(n), "SkipAfree" + NumberText(n));
  }
  for (int i = 0; i < s.GlobalStringArrayCount; ++i) {
    Release(c, genlabel::StringArrayHandle(i), "SkipSAfree" + NumberText(i));
  }
  for (std::size_t i = 0; i < s.VlenStringTable.size(); ++i) {
    if (!IsVlenArray(s.VlenStringTable[i])) continue;
    std::string n = NumberText(static_cast<long long>(i));
    // The block is known to exist by its address; it is released by its handle.
    Line(c, "CMP DWORD [" + genlabel::VlenArrayBlock(n) + "], 0");
    Line(c, "JE NEAR SkipvlenSAfree" + n);
    if (dos) {
      Line(c, "MOV SI, [" + genlabel::VlenArrayHandle(n) + "]");
      Line(c, "MOV DI, [" + genlabel::VlenArrayHandle(n) + "+2]");
    } else {
      Line(c, "MOV EBX, [" + genlabel::VlenArrayHandle(n) + "]");
    }
    Line(c, "Call NEAR FreeBlock");
    Line(c, "SkipvlenSAfree" + n + ":");
  }

  // Exit to the system.
  if (dos) {
    // The text cursor goes to the current text position, kept within row 24,
    // with its shape restored; the exit code is 0.
    for (const char* l : {"mov ah, 02", "mov ebx, 0", "CMP word [texty], 25", "JNGE skiptyinc", "mov word [texty], 24",
                          "skiptyinc:", "mov dl, [textx]", "mov dh, [texty]", "INT 10h", "MOV ah, 1", "mov bx, 0",
                          "MOV cx, [cursorshape]", "INT 10h", "MOV EAX, 4C00h", "INT 21h"})
      Line(c, l);
  } else {
    Line(c, "PUSH 0");  // the process exit code
    Line(c, "CALL [ExitProcess]");
  }

  WriteVlenRoutines(c);
  WriteReferenceStore(c);

  for (const char* lib :
       {"ainclude\\mem", "ainclude\\string", "ainclude\\math", "ainclude\\file", "ainclude\\text", "ainclude\\textwin",
        "ainclude\\error", "ainclude\\fmath", "ainclude\\keyboard.asm", "ainclude\\timer"}) {
    const bool errors = std::string(lib) == "ainclude\\error";
    if (errors) RenameErrorOutput(c, true);
    IncludeLibraryFile(c, lib);
    if (errors) RenameErrorOutput(c, false);
  }
  if (RunTimeChecks(c)) IncludeLibraryFile(c, "ainclude\\checks.asm");
  if (c.sym.SubscriptCountChecked) {
    // An array parameter indexed with another number of subscripts than the
    // caller's array has: run-time error 15.
    for (const char* l : {"qf_err_dims:", "mov eax, 15", "mov esi, qf_msg_dims", "jmp qf_rterror_plain",
                          "qf_msg_dims db 'Wrong number of subscripts', 0"})
      Line(c, l);
  }
  if (c.expr.UsesExtensions) IncludeLibraryFile(c, "ainclude\\extend.asm");

  Line(c, dos ? "[section .data]" : "SECTION DATA USE32 CLASS=DATA");
  Line(c, "Align 4");
  Line(c, "qforge2 DB 'Quillforge', 0");
  IncludeLibraryFile(c, "ainclude\\data");
  CopyWorkFile(c, c.work.dataFile, kChFrame);
  for (const std::string& line : LineTableData(c)) Line(c, line);
  if (o.checkbounds == 1) {
    Line(c, "qf_stack_limit DD 0");
    Line(c, "qf_gosub_top DD 0");
  }
  if (c.expr.UsesExtensions) IncludeLibraryFile(c, "ainclude\\extendd.asm");
  IncludeLibraryFile(c, "ainclude\\dataw");

  if (!dos) {
    Line(c, "[section .bss]");
    Line(c, "textscreen RESB 4000");
  }
  c.files.Close(kChFrame);
}

}  // namespace qf
