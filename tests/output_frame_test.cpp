// The program frame: start-up, block allocations, the code file, releases,
// exit, library files and data section, for DOS32 and WIN32.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "output_helpers.h"

namespace qf::test {
namespace {

// The separator that must stand right after the start marker. It is compared as a whole line, so
// its length counts as much as its text.
const std::string kStar = "; *-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*";

// Reads the expected lines from the fixture library on disk, independently of the LibraryDir a
// test sets on its compilation.
std::vector<std::string> Lib(const std::string& f) { return LibraryLines(f); }

// The index of `line` in `lines` from `from`, or -1.
long IndexOf(const std::vector<std::string>& lines, const std::string& line, std::size_t from = 0) {
  // `from` must not exceed the number of lines. The result still counts from the start of `lines`,
  // so a match on the third line gives 2 whatever `from` was.
  auto it = std::find(lines.begin() + static_cast<long>(from), lines.end(), line);
  return it == lines.end() ? -1 : static_cast<long>(it - lines.begin());
}

// The position of `block` as a run of consecutive lines in `lines`, or -1.
long BlockAt(const std::vector<std::string>& lines, const std::vector<std::string>& block) {
  // Only an unbroken run matches, so a line inserted inside a block makes it count as missing. An
  // empty block matches at 0.
  auto it = std::search(lines.begin(), lines.end(), block.begin(), block.end());
  return it == lines.end() ? -1 : static_cast<long>(it - lines.begin());
}

long Count(const std::vector<std::string>& lines, const std::string& line) {
  // Whole lines are compared, so spacing matters: "CALL NEAR  Clearblock" with two blanks is a
  // different line from one with a single blank.
  return static_cast<long>(std::count(lines.begin(), lines.end(), line));
}

// A Win32 program with the text window, fixed-length and variable-length
// strings, and arrays of each kind (the second one ATOFFSET).
std::vector<std::string> Win32Frame(OutputTest& t, const std::vector<std::string>& code,
                                    const std::vector<std::string>& data = {}) {
  // All of these settings must be in place before t.Frame runs at the end, because the frame is
  // written from them.
  t.c->options.platform = kWin32;
  t.c->options.maketextwindow = 1;
  t.c->sym.NextGlobalOffset = 24;
  t.c->sym.NextGlobalStringOffset = 300;
  // True marks an ATOFFSET array. The index becomes the number in the handle's name, so
  // ArrayHandle0 and ArrayHandle2 are released and 1 is passed over.
  t.c->sym.GlobalArrays = {{false}, {true}, {false}};
  t.c->sym.GlobalStringArrayCount = 1;
  // The entries with an odd number (1 and 129) are treated as arrays and the even ones (0 and 128)
  // as scalars. The tests below therefore expect vlenstringoffset0 and 2 to be set, and
  // vlenarrayoffset1 and 3 to be released.
  t.c->sym.VlenStringTable = {{"a", 0}, {"b", 1}, {"c", 128}, {"d", 129}};
  return t.Frame(code, data);
}

TEST(OutputFrame, LibraryFilesAppearOnceEachInTheirOrder) {
  // Only the code and math files differ between the targets; the other eleven names are shared.
  auto order = [](const char* code, const char* math) {
    return std::vector<std::string>{code,        "mem.asm",     "string.asm", math,        "file.asm",
                                    "text.asm",  "textwin.asm", "error.asm",  "fmath.asm", "keyboard.asm",
                                    "timer.asm", "data.asm",    "dataw.asm"};
  };
  struct Case {
    bool win32;
    std::vector<std::string> files;
  };
  for (const Case& k : {Case{false, order("code.asm", "math.asm")}, Case{true, order("code.w32", "math.w32")}}) {
    OutputTest t;
    auto frame = k.win32 ? Win32Frame(t, {"JMP NEAR EndProgram"}) : t.Frame({"JMP NEAR EndProgram"});
    const std::vector<std::string>& files = k.files;
    long previous = -1;
    for (const std::string& f : files) {
      const std::vector<std::string> lines = Lib(f);
      long at = BlockAt(frame, lines);
      EXPECT_GT(at, previous) << f << (k.win32 ? " (Win32)" : " (DOS32)");
      // A file's first line stands for the whole file here, so each fixture file needs a first
      // line that occurs nowhere else in the frame.
      EXPECT_EQ(Count(frame, lines.front()), 1) << f;
      // The maximum keeps the last good position when a file is missing, so the files after it are
      // still checked against a real place.
      previous = std::max(previous, at);
    }
    // Nothing else of the library: its other files are not read.
    for (const char* other : {"bss.asm", k.win32 ? "code.asm" : "code.w32", k.win32 ? "math.asm" : "math.w32"})
      EXPECT_EQ(Count(frame, Lib(other).front()), 0) << other;
  }
}

TEST(OutputFrame, ProgramCodeLiesBetweenTheStartAndEndMarkers) {
  const std::vector<std::string> code = {";; ** CLS", "CALL CLS", "JMP NEAR EndProgram"};
  for (bool win32 : {false, true}) {
    OutputTest t;
    auto frame = win32 ? Win32Frame(t, code) : t.Frame(code);
    long start = IndexOf(frame, ";                  Here starts the program (QUILLFORGE)");
    long end = IndexOf(frame, ";                  Here ends the program (QUILLFORGE)");
    long at = BlockAt(frame, code);
    // Both positions are needed as iterator offsets below, so the test stops here if either is
    // missing.
    ASSERT_GE(start, 0);
    ASSERT_GE(at, 0);
    // The program addresses its variables through EDI from its first line on.
    EXPECT_EQ(std::vector<std::string>(frame.begin() + start + 1, frame.begin() + at),
              (std::vector<std::string>{kStar, "MOV EDI, [varedi]"}));
    // One line stands between the code and the end marker: with the three code lines at 50 to 52,
    // the marker is at 54.
    EXPECT_EQ(end, at + static_cast<long>(code.size()) + 1);
    EXPECT_EQ(frame[end + 2], "EndProgram:");
    EXPECT_EQ(Count(frame, "CALL CLS"), 1);
    // Every block is allocated before the program starts.
    for (long i = start; i < static_cast<long>(frame.size()); ++i)
      EXPECT_NE(frame[i], "Call NEAR AllocBlock") << "line " << i;
  }
}

TEST(OutputFrame, DataFileLiesBetweenTheLibrarysDataParts) {
  const std::vector<std::string> data = {"Constfloatval0 DQ 1.5", "Strconst1 DB 'x', 0"};
  struct Case {
    bool win32;
    const char* section;
  };
  for (const Case& k : {Case{false, "[section .data]"}, Case{true, "SECTION DATA USE32 CLASS=DATA"}}) {
    OutputTest t;
    auto frame = k.win32 ? Win32Frame(t, {}, data) : t.Frame({}, data);
    // The program's data must follow the last line of data.asm and precede the first line of
    // dataw.asm with nothing in between, which the two equalities below check by adding block
    // lengths to positions.
    const std::vector<std::string> before = Lib("data.asm"), after = Lib("dataw.asm");
    long section = IndexOf(frame, k.section);
    long at = BlockAt(frame, data);
    ASSERT_GE(section, 0) << k.section;
    // BlockAt gives the place where timer.asm begins, so this only shows that the section opens
    // after that point.
    EXPECT_GT(section, BlockAt(frame, Lib("timer.asm")));
    EXPECT_LT(section, BlockAt(frame, before));
    EXPECT_EQ(BlockAt(frame, before) + static_cast<long>(before.size()), at);
    EXPECT_EQ(at + static_cast<long>(data.size()), BlockAt(frame, after));
  }
}

TEST(OutputFrame, EveryAllocatedBlockIsReleasedAtTheEnd) {
  OutputTest dos, win;
  auto dosFrame = dos.Frame({});
  auto winFrame = Win32Frame(win, {});
  // The releases in their order, named by the word they test.
  auto released = [](const std::vector<std::string>& frame) {
    std::vector<std::string> names;
    long end = IndexOf(frame, "EndProgram:");
    // The scan begins at the EndProgram label and yields no names if the label is absent. The
    // prefix "CMP DWORD [" is 11 characters long, so "CMP DWORD [ArrayHandle0], 0" gives the 12
    // characters from 11 up to the bracket, ArrayHandle0.
    for (std::size_t i = end < 0 ? frame.size() : static_cast<std::size_t>(end); i < frame.size(); ++i)
      if (frame[i].rfind("CMP DWORD [", 0) == 0) names.push_back(frame[i].substr(11, frame[i].find(']') - 11));
    return names;
  };
  // With no arrays and no fixed-length strings declared, just these three blocks remain.
  EXPECT_EQ(released(dosFrame), (std::vector<std::string>{"varblockhandle", "tmpblockhandle", "stringblockhandle"}));
  // No release for the ATOFFSET array: it owns no block.
  EXPECT_EQ(released(winFrame), (std::vector<std::string>{"varblockhandle", "fixedstringblockhandle", "tmpblockhandle",
                                                          "stringblockhandle", "ArrayHandle0", "ArrayHandle2",
                                                          "StringHandle0", "vlenarrayoffset1", "vlenarrayoffset3"}));
  // One call for each of the nine names above. The count covers the whole frame, library lines
  // included.
  EXPECT_EQ(Count(winFrame, "Call NEAR FreeBlock"), 9);
  // Variable-length scalars start in the string block; arrays get theirs later.
  for (const char* set : {"MOV [vlenstringoffset0], EAX", "MOV [vlenstringoffset2], EAX"})
    EXPECT_EQ(Count(winFrame, set), 1) << set;
  for (const char* set : {"MOV [vlenstringoffset1], EAX", "MOV [vlenstringoffset3], EAX"})
    EXPECT_EQ(Count(winFrame, set), 0) << set;
}

TEST(OutputFrame, StartAndExitOfEachTarget) {
  OutputTest dos, win;
  auto dosFrame = dos.Frame({});
  auto winFrame = Win32Frame(win, {});
  // The banner is jumped over.
  for (const auto* frame : {&dosFrame, &winFrame}) {
    long jump = IndexOf(*frame, "JMP NEAR  afterqf");
    ASSERT_GE(jump, 0);
    EXPECT_EQ((*frame)[jump + 1], "DB 'This program was made using Quillforge v0.21 alpha, a BASIC compiler', 0");
    EXPECT_EQ((*frame)[jump + 2], "afterqf:");
  }
  // The exit call closes the code, right before the library.
  auto beforeLibrary = [](const std::vector<std::string>& frame) {
    long mem = BlockAt(frame, Lib("mem.asm"));
    // Two lines before mem.asm are needed. Without them the empty result fails the comparison
    // instead of forming an iterator before the beginning.
    if (mem < 2) return std::vector<std::string>{};
    return std::vector<std::string>(frame.begin() + mem - 2, frame.begin() + mem);
  };
  // DOS function 4Ch ends the program; the low byte 00 is its exit status.
  EXPECT_EQ(beforeLibrary(dosFrame), (std::vector<std::string>{"MOV EAX, 4C00h", "INT 21h"}));
  EXPECT_EQ(beforeLibrary(winFrame), (std::vector<std::string>{"PUSH 0", "CALL NEAR  [ExitProcess]"}));
  // The Win32 text window exists before the first block and its screen
  // buffer closes the output.
  long window = IndexOf(winFrame, "CALL NEAR  Createtextwindow");
  // The two lines before the call are read next, so it can't stand earlier than index 2.
  ASSERT_GE(window, 2);
  EXPECT_EQ(std::vector<std::string>(winFrame.begin() + window - 2, winFrame.begin() + window),
            (std::vector<std::string>{"MOV EBX, textscreen", "MOV [textscreenoffset], EBX"}));
  // IndexOf finds the first allocation, so the window call precedes all of them. A frame without
  // allocations gives -1 and fails too.
  EXPECT_LT(window, IndexOf(winFrame, "Call NEAR AllocBlock"));
  EXPECT_EQ(std::vector<std::string>(winFrame.end() - 2, winFrame.end()),
            (std::vector<std::string>{"[section .bss]", "textscreen RESB 4000"}));
  // The DOS32 build clears the variable-length string block it allocated;
  // the Win32 build clears none.
  long vlen = IndexOf(dosFrame, "MOV [stringblockhandle+2], DI");
  ASSERT_GE(vlen, 0);
  // The clearing must come directly after the second half of the block's handle is stored.
  EXPECT_EQ(std::vector<std::string>(dosFrame.begin() + vlen + 1, dosFrame.begin() + vlen + 3),
            (std::vector<std::string>{"MOV EBX,  65545", "CALL NEAR  Clearblock"}));
  EXPECT_EQ(Count(winFrame, "CALL NEAR  Clearblock"), 0);
  // The fixed-length string block holds every fixed-length string.
  long fixed = IndexOf(winFrame, "; Allocate fixed lenght string block");
  ASSERT_GE(fixed, 0);
  // The size is the NextGlobalStringOffset that Win32Frame sets.
  EXPECT_EQ(winFrame[fixed + 1], "MOV EAX,  300");
}

TEST(OutputFrame, DosReleasesArraysAndClearsTheFixedStringBlock) {
  OutputTest t;
  t.c->sym.NextGlobalStringOffset = 40;
  // The ATOFFSET array comes first here, which shows that a skipped array still uses up its
  // number: the one released is ArrayHandle1, not ArrayHandle0.
  t.c->sym.GlobalArrays = {{true}, {false}};
  t.c->sym.VlenStringTable = {{"v", 129}};
  auto frame = t.Frame({});
  long fixed = IndexOf(frame, "MOV [fixedstringblockhandle+2], DI");
  ASSERT_GE(fixed, 0);
  EXPECT_EQ(frame[fixed + 1], "MOV EBX,  40");
  EXPECT_EQ(frame[fixed + 2], "CALL NEAR  Clearblock");
  EXPECT_EQ(IndexOf(frame, "MOV [vlenstringoffset0], EAX"), -1);  // an array: no scalar offset
  long array = IndexOf(frame, "CMP DWORD [ArrayHandle1], 0");
  ASSERT_GE(array, 0);
  EXPECT_EQ(IndexOf(frame, "CMP DWORD [ArrayHandle0], 0"), -1);  // ATOFFSET: nothing to free
  EXPECT_EQ(std::vector<std::string>(frame.begin() + array + 1, frame.begin() + array + 5),
            (std::vector<std::string>{"JE NEAR SkipAfree1", "MOV SI, [ArrayHandle1]", "MOV DI, [ArrayHandle1+2]",
                                      "Call NEAR FreeBlock"}));
  // For a variable-length string array the offset is what gets tested, but the two halves of its
  // handle are what go into SI and DI.
  long vlen = IndexOf(frame, "CMP DWORD [vlenarrayoffset0], 0");
  ASSERT_GE(vlen, 0);
  EXPECT_EQ(frame[vlen + 2], "MOV SI, [vlenarrayhandle0]");
  EXPECT_EQ(frame[vlen + 3], "MOV DI, [vlenarrayhandle0+2]");
  // Each of these lines belongs to the Win32 frame and must be absent from a DOS32 one.
  for (const char* l : {"MOV EBX, textscreen", "CALL NEAR  Createtextwindow", "[section .bss]", "PUSH 0"})
    EXPECT_EQ(IndexOf(frame, l), -1) << l;
}

TEST(OutputFrame, VariableBlockSizeAndTempStringSize) {
  struct Case {
    std::int32_t variables;
    std::int16_t shift;
    std::string block, temp;
  };
  // Sizes of 0 and 20 are raised to 200, while 21 is kept. The temporary string block holds two to
  // the power of the shift: 15 gives 32768, 0 gives 1 and 27 gives 134217728.
  for (const Case& k : {Case{0, 15, "MOV EAX,  200", "MOV EAX,  32768"}, Case{20, 0, "MOV EAX,  200", "MOV EAX,  1"},
                        Case{21, 27, "MOV EAX,  21", "MOV EAX,  134217728"}}) {
    OutputTest t;
    t.c->sym.NextGlobalOffset = k.variables;
    t.c->options.tempstringsize = k.shift;
    auto frame = t.Frame({});
    EXPECT_GE(IndexOf(frame, k.block), 0) << k.variables;
    long temp = IndexOf(frame, "; Allocate string block(tmp)");
    ASSERT_GE(temp, 0);
    EXPECT_EQ(frame[temp + 1], k.temp);
    // Later passes address variables within the block the frame allocated.
    EXPECT_EQ(k.block, "MOV EAX,  " + std::to_string(t.c->sym.NextGlobalOffset)) << k.variables;
  }
}

TEST(OutputFrame, RefusesTempStringSizesOutsideThirtyTwoBits) {
  // The values lie on both sides of the accepted range: 27 passes in the test above, 28 is the
  // first one refused, and -1 is just below 0.
  for (std::int16_t shift : {-1, 28, 300}) {
    OutputTest t;
    t.c->options.tempstringsize = shift;
    EXPECT_EQ(t.ErrorOf([&] { t.Frame({}); }), 0) << shift;
    EXPECT_NE(t.lastError.find("tempstringsize"), std::string::npos);
  }
}

TEST(OutputFrame, MissingLibraryFileStopsWithItsName) {
  OutputTest t;
  std::string lib = t.Path("lib");
  WriteFile(lib + "/code.asm", "; only code\n");
  // This library holds code.asm alone, so the frame gets past its first file and stops at mem.asm,
  // the next in order. The message uses the "ainclude\" name, not the directory searched.
  t.c->drv.LibraryDir = lib;
  EXPECT_EQ(t.ErrorOf([&] { t.Frame({}); }), 0);
  EXPECT_NE(t.lastError.find("ainclude\\mem.asm"), std::string::npos) << t.lastError;
}

// The library is copied as it stands: every line it writes into the output
// is already in its final form (bss.asm closes the output after the code).
TEST(OutputFrame, TheLibraryHoldsItsLinesInFinalForm) {
  for (const std::string& dir : {std::string(QF_TEST_DIR) + "/../ainclude", FixtureLibrary()}) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      const std::string name = entry.path().filename().string();
      const std::string ext = entry.path().extension().string();
      // Files with other extensions are passed over, as is bss.asm.
      if ((ext != ".asm" && ext != ".w32") || name == "bss.asm") continue;
      ++files;
      for (const std::string& line : ReadLines(entry.path().string())) {
        std::string changed;
        EXPECT_EQ(FinalForm(line, changed), LineForm::kKept) << name << ": " << line << " -> " << changed;
      }
    }
    // Without this count a directory with no library files would pass unchecked.
    EXPECT_GT(files, 0) << dir;
  }
}

TEST(OutputFrame, LibraryNamesAndExtensions) {
  OutputTest t;
  std::string lib = FixtureLibrary();
  struct Case {
    int platform;
    std::string name, path;
  };
  // Win32 prefers a .w32 file and falls back to .asm, a name with its own extension is used as
  // given, and upper-case letters still find the lower-case file.
  for (const Case& k :
       {Case{kDos, "ainclude\\math", lib + "/math.asm"}, Case{kWin32, "ainclude\\math", lib + "/math.w32"},
        Case{kWin32, "ainclude\\mem", lib + "/mem.asm"},  // no mem.w32
        Case{kWin32, "ainclude\\keyboard.asm", lib + "/keyboard.asm"},
        Case{kDos, "AINCLUDE\\Code", lib + "/code.asm"}}) {
    t.c->options.platform = k.platform;
    EXPECT_EQ(LibraryFilePath(*t.c, k.name), k.path) << k.name;
  }
  // A "." in a directory name is no extension.
  t.c->drv.LibraryDir = t.Path("lib.v2");
  // The platform is still kDos from the last case, so the name must get .asm appended even though
  // the directory holds a dot.
  WriteFile(t.Path("lib.v2/timer.asm"), "; timer\n");
  EXPECT_EQ(LibraryFilePath(*t.c, "ainclude\\timer"), t.Path("lib.v2/timer.asm"));
}

TEST(OutputFrame, CommentLinesEndingInBackslashStayApart) {
  struct Case {
    TrailingBackslash form;
    std::string in, out;
  };
  constexpr auto kBlank = TrailingBackslash::kCommentGetsBlank;
  constexpr auto kSemicolon = TrailingBackslash::kCommentLineGetsSemicolon;
  // NASM joins a line ending in a backslash to the next one, so a comment would swallow the code
  // below it. The %define lines continue on purpose and must stay as they are, and a semicolon
  // inside quotes starts no comment.
  for (const Case& k :
       {Case{kBlank, ";; ** PRINT \"a\\\"  ' \\", ";; ** PRINT \"a\\\"  ' \\ "},
        Case{kBlank, "MOV EAX, 1 ; \\", "MOV EAX, 1 ; \\ "}, Case{kBlank, "DB ';\\'", "DB ';\\'"},
        Case{kBlank, "%define x 1 \\", "%define x 1 \\"}, Case{kBlank, "", ""},
        // The generators' form only touches a line that is a comment as a whole.
        Case{kSemicolon, "  ;; ** a \\", "  ;; ** a \\ ;"}, Case{kSemicolon, "MOV EAX, 1 ; \\", "MOV EAX, 1 ; \\"},
        Case{kSemicolon, "%define x 1 \\", "%define x 1 \\"}, Case{kSemicolon, "", ""}}) {
    // KeepLineApart edits the line in place, so it works on a copy and its result can be checked
    // against the untouched input.
    std::string line = k.in;
    const bool changed = KeepLineApart(line, k.form);
    EXPECT_EQ(changed, line != k.in) << k.in;
    EXPECT_EQ(line, k.out) << k.in;
  }
}

}  // namespace
}  // namespace qf::test
