// The program frame: start-up, block allocations, the code file, releases,
// exit, library files and data section, for DOS32 and WIN32.
#include <gtest/gtest.h>

#include <algorithm>

#include "output_helpers.h"

namespace qf::test {
namespace {

const std::string kStar = "; *-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*";

std::vector<std::string> Lib(const std::string& f) { return LibraryLines(f); }

// The index of `line` in `lines` from `from`, or -1.
long IndexOf(const std::vector<std::string>& lines, const std::string& line, std::size_t from = 0) {
  auto it = std::find(lines.begin() + static_cast<long>(from), lines.end(), line);
  return it == lines.end() ? -1 : static_cast<long>(it - lines.begin());
}

TEST(OutputFrame, DosFrameOfAProgramWithoutVariables) {
  OutputTest t;
  auto frame = t.Frame({";; ** CLS", "CALL CLS", "JMP NEAR EndProgram"}, {"Constfloatval0 DQ 1.5"});

  std::vector<std::string> want = Lib("code.asm");
  Append(want, {"Jmp afterqf",
                "DB 'This program was made using Quillforge v0.21 alpha, a BASIC compiler', 0",
                "afterqf:",
                "MOV EAX,  200",  // fewer than 21 bytes of variables: a 200-byte block
                "Call NEAR AllocBlock",
                "MOV [varedi], eax",
                "MOV [varblockhandle], SI",
                "MOV [varblockhandle+2], DI",
                "; Allocate string block(tmp)",
                "MOV EAX,  32768",
                "SHL EAX, 3",
                "Call NEAR AllocBlock",
                "MOV [tmpblockoffset], EAX",
                "MOV [tmpblockhandle], SI",
                "MOV [tmpblockhandle+2], DI",
                "; Allocate variable lenght string block",
                "MOV EAX,  65545",
                "Call NEAR AllocBlock",
                "MOV [stringblockoffset], EAX",
                "MOV [stringblockhandle], SI",
                "MOV [stringblockhandle+2], DI",
                "MOV EBX,  65545",
                "CALL Clearblock",
                kStar,
                ";                  Here starts the program (QUILLFORGE)",
                kStar,
                "MOV EDI, [varedi]",
                ";; ** CLS",
                "CALL CLS",
                "JMP NEAR EndProgram",
                kStar,
                ";                  Here ends the program (QUILLFORGE)",
                kStar,
                "EndProgram:",
                "; *-*-*-*-*-*-*-*-*-*-*-*- Free Var block *-*-*-*-*-*-*-*-*-*-*-*-",
                "CMP DWORD [varblockhandle], 0",
                "JE NEAR Skipvarblock",
                "MOV SI, [varblockhandle]",
                "MOV DI, [varblockhandle+2]",
                "Call NEAR FreeBlock",
                "Skipvarblock:",
                "; *-*-*-*-*-*-*-*-*-*-*-*- Free String block *-*-*-*-*-*-*-*-*-*-*-*-",
                "CMP DWORD [tmpblockhandle], 0",
                "JE NEAR Skiptmpblock",
                "MOV SI, [tmpblockhandle]",
                "MOV DI, [tmpblockhandle+2]",
                "Call NEAR FreeBlock",
                "Skiptmpblock:",
                "; *-*-*-*-*-*-*-*-*-*-*-*- Free Vlen String block *-*-*-*-*-*-*-*-*-*-*-*-",
                "CMP DWORD [stringblockhandle], 0",
                "JE NEAR Skipstringblock",
                "MOV SI, [stringblockhandle]",
                "MOV DI, [stringblockhandle+2]",
                "Call NEAR FreeBlock",
                "Skipstringblock:",
                "mov ah, 02",
                "mov ebx, 0",
                "CMP word [texty], 25",
                "JNGE skiptyinc",
                "mov word [texty], 24",
                "skiptyinc:",
                "mov dl, [textx]",
                "mov dh, [texty]",
                "INT 10h",
                "MOV ah, 1",
                "mov bx, 0",
                "MOV cx, [cursorshape]",
                "INT 10h",
                "MOV EAX, 4C00h",
                "INT 21h"});
  for (const char* f : {"mem.asm", "string.asm", "math.asm", "file.asm", "text.asm", "textwin.asm", "error.asm",
                        "fmath.asm", "keyboard.asm", "timer.asm"})
    Append(want, Lib(f));
  Append(want, {"[section .data]", "Align 4", "qforge2 DB 'Quillforge', 0"});
  Append(want, Lib("data.asm"));
  Append(want, {"Constfloatval0 DQ 1.5"});  // the data file between data and dataw
  Append(want, Lib("dataw.asm"));
  EXPECT_EQ(Join(frame), Join(want));
  EXPECT_EQ(t.c->sym.NextGlobalOffset, 200);
}

TEST(OutputFrame, Win32FrameWithTextWindowArraysAndStrings) {
  OutputTest t;
  t.c->options.platform = kWin32;
  t.c->options.maketextwindow = 1;
  t.c->options.tempstringsize = 10;
  t.c->sym.NextGlobalOffset = 24;
  t.c->sym.NextGlobalStringOffset = 300;
  t.c->sym.GlobalArrays = {{false}, {true}, {false}};
  t.c->sym.GlobalStringArrayCount = 1;
  t.c->sym.VlenStringTable = {{"a", 0}, {"b", 1}, {"c", 128}, {"d", 129}};
  auto frame = t.Frame({"JMP Endwinprogramloop"});

  std::vector<std::string> want = Lib("code.w32");
  Append(want, {"Jmp afterqf",
                "DB 'This program was made using Quillforge v0.21 alpha, a BASIC compiler', 0",
                "afterqf:",
                "MOV EBX, textscreen",
                "MOV [textscreenoffset], EBX",
                "CALL Createtextwindow",
                "MOV EAX,  24",
                "Call NEAR AllocBlock",
                "MOV [varedi], eax",
                "MOV [varblockhandle], SI",
                "MOV [varblockhandle+2], DI",
                "; Allocate fixed lenght string block",
                "MOV EAX,  300",
                "Call NEAR AllocBlock",
                "MOV [fixedstringblockoffset], EAX",
                "MOV [fixedstringblockhandle], SI",
                "MOV [fixedstringblockhandle+2], DI",
                "; Allocate string block(tmp)",
                "MOV EAX,  1024",
                "SHL EAX, 3",
                "Call NEAR AllocBlock",
                "MOV [tmpblockoffset], EAX",
                "MOV [tmpblockhandle], SI",
                "MOV [tmpblockhandle+2], DI",
                "; Allocate variable lenght string block",
                "MOV EAX,  65545",
                "Call NEAR AllocBlock",
                "MOV [stringblockoffset], EAX",
                "MOV [stringblockhandle], SI",
                "MOV [stringblockhandle+2], DI",
                "MOV [vlenstringoffset0], EAX",
                "MOV [vlenstringoffset2], EAX",
                kStar,
                ";                  Here starts the program (QUILLFORGE)",
                kStar,
                "MOV EDI, [varedi]",
                "JMP Endwinprogramloop",
                kStar,
                ";                  Here ends the program (QUILLFORGE)",
                kStar,
                "EndProgram:",
                "; *-*-*-*-*-*-*-*-*-*-*-*- Free Var block *-*-*-*-*-*-*-*-*-*-*-*-",
                "CMP DWORD [varblockhandle], 0",
                "JE NEAR Skipvarblock",
                "MOV EBX, [varblockhandle]",
                "MOV EAX, [varedi]",
                "Call NEAR FreeBlock",
                "Skipvarblock:",
                "; Free fixed lenght string block",
                "CMP DWORD [fixedstringblockhandle], 0",
                "JE NEAR Skipfixedstringblock",
                "MOV EBX, [fixedstringblockhandle]",
                "Call NEAR FreeBlock",
                "Skipfixedstringblock:",
                "; *-*-*-*-*-*-*-*-*-*-*-*- Free String block *-*-*-*-*-*-*-*-*-*-*-*-",
                "CMP DWORD [tmpblockhandle], 0",
                "JE NEAR Skiptmpblock",
                "MOV EBX, [tmpblockhandle]",
                "Call NEAR FreeBlock",
                "Skiptmpblock:",
                "; *-*-*-*-*-*-*-*-*-*-*-*- Free Vlen String block *-*-*-*-*-*-*-*-*-*-*-*-",
                "CMP DWORD [stringblockhandle], 0",
                "JE NEAR Skipstringblock",
                "MOV EBX, [stringblockhandle]",
                "Call NEAR FreeBlock",
                "Skipstringblock:",
                "CMP DWORD [ArrayHandle0], 0",
                "JE NEAR SkipAfree0",
                "MOV EBX, [ArrayHandle0]",
                "Call NEAR FreeBlock",
                "SkipAfree0:",
                "CMP DWORD [ArrayHandle2], 0",
                "JE NEAR SkipAfree2",
                "MOV EBX, [ArrayHandle2]",
                "Call NEAR FreeBlock",
                "SkipAfree2:",
                "CMP DWORD [StringHandle0], 0",
                "JE NEAR SkipSAfree0",
                "MOV EBX, [StringHandle0]",
                "Call NEAR FreeBlock",
                "SkipSAfree0:",
                "CMP DWORD [vlenarrayoffset1], 0",
                "JE NEAR SkipvlenSAfree1",
                "MOV EBX, [vlenarrayhandle1]",
                "Call NEAR FreeBlock",
                "SkipvlenSAfree1:",
                "CMP DWORD [vlenarrayoffset3], 0",
                "JE NEAR SkipvlenSAfree3",
                "MOV EBX, [vlenarrayhandle3]",
                "Call NEAR FreeBlock",
                "SkipvlenSAfree3:",
                "PUSH 0",
                "CALL [ExitProcess]"});
  // math.w32 replaces math.asm; keyboard.asm keeps its name.
  for (const char* f : {"mem.asm", "string.asm", "math.w32", "file.asm", "text.asm", "textwin.asm", "error.asm",
                        "fmath.asm", "keyboard.asm", "timer.asm"})
    Append(want, Lib(f));
  Append(want, {"SECTION DATA USE32 CLASS=DATA", "Align 4", "qforge2 DB 'Quillforge', 0"});
  Append(want, Lib("data.asm"));
  Append(want, Lib("dataw.asm"));
  Append(want, {"[section .bss]", "textscreen RESB 4000"});
  EXPECT_EQ(Join(frame), Join(want));
}

TEST(OutputFrame, DosReleasesArraysAndClearsTheFixedStringBlock) {
  OutputTest t;
  t.c->sym.NextGlobalStringOffset = 40;
  t.c->sym.GlobalArrays = {{true}, {false}};
  t.c->sym.VlenStringTable = {{"v", 129}};
  auto frame = t.Frame({});
  long fixed = IndexOf(frame, "MOV [fixedstringblockhandle+2], DI");
  ASSERT_GE(fixed, 0);
  EXPECT_EQ(frame[fixed + 1], "MOV EBX,  40");
  EXPECT_EQ(frame[fixed + 2], "CALL Clearblock");
  EXPECT_EQ(IndexOf(frame, "MOV [vlenstringoffset0], EAX"), -1);  // an array: no scalar offset
  long array = IndexOf(frame, "CMP DWORD [ArrayHandle1], 0");
  ASSERT_GE(array, 0);
  EXPECT_EQ(IndexOf(frame, "CMP DWORD [ArrayHandle0], 0"), -1);  // ATOFFSET: nothing to free
  EXPECT_EQ(std::vector<std::string>(frame.begin() + array + 1, frame.begin() + array + 5),
            (std::vector<std::string>{"JE NEAR SkipAfree1", "MOV SI, [ArrayHandle1]", "MOV DI, [ArrayHandle1+2]",
                                      "Call NEAR FreeBlock"}));
  long vlen = IndexOf(frame, "CMP DWORD [vlenarrayoffset0], 0");
  ASSERT_GE(vlen, 0);
  EXPECT_EQ(frame[vlen + 2], "MOV SI, [vlenarrayhandle0]");
  EXPECT_EQ(frame[vlen + 3], "MOV DI, [vlenarrayhandle0+2]");
  for (const char* l : {"MOV EBX, textscreen", "CALL Createtextwindow", "[section .bss]", "PUSH 0"})
    EXPECT_EQ(IndexOf(frame, l), -1) << l;
}

TEST(OutputFrame, VariableBlockSizeAndTempStringSize) {
  struct Case {
    std::int32_t variables;
    std::int16_t shift;
    std::string block, temp;
  };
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
  }
}

TEST(OutputFrame, RefusesTempStringSizesOutsideThirtyTwoBits) {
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
  t.c->drv.LibraryDir = lib;
  EXPECT_EQ(t.ErrorOf([&] { t.Frame({}); }), 0);
  EXPECT_NE(t.lastError.find("ainclude\\mem.asm"), std::string::npos) << t.lastError;
}

TEST(OutputFrame, LibraryNamesAndExtensions) {
  OutputTest t;
  std::string lib = FixtureLibrary();
  struct Case {
    int platform;
    std::string name, path;
  };
  for (const Case& k : {Case{kDos, "ainclude\\math", lib + "/math.asm"},
                        Case{kWin32, "ainclude\\math", lib + "/math.w32"},
                        Case{kWin32, "ainclude\\mem", lib + "/mem.asm"},  // no mem.w32
                        Case{kWin32, "ainclude\\keyboard.asm", lib + "/keyboard.asm"},
                        Case{kDos, "AINCLUDE\\Code", lib + "/code.asm"}}) {
    t.c->options.platform = k.platform;
    EXPECT_EQ(LibraryFilePath(*t.c, k.name), k.path) << k.name;
  }
  // A "." in a directory name is no extension.
  t.c->drv.LibraryDir = t.Path("lib.v2");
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
  for (const Case& k : {Case{kBlank, ";; ** PRINT \"a\\\"  ' \\", ";; ** PRINT \"a\\\"  ' \\ "},
                        Case{kBlank, "MOV EAX, 1 ; \\", "MOV EAX, 1 ; \\ "}, Case{kBlank, "DB ';\\'", "DB ';\\'"},
                        Case{kBlank, "%define x 1 \\", "%define x 1 \\"}, Case{kBlank, "", ""},
                        // The generators' form only touches a line that is a comment as a whole.
                        Case{kSemicolon, "  ;; ** a \\", "  ;; ** a \\ ;"},
                        Case{kSemicolon, "MOV EAX, 1 ; \\", "MOV EAX, 1 ; \\"},
                        Case{kSemicolon, "%define x 1 \\", "%define x 1 \\"}, Case{kSemicolon, "", ""}}) {
    std::string line = k.in;
    const bool changed = KeepLineApart(line, k.form);
    EXPECT_EQ(changed, line != k.in) << k.in;
    EXPECT_EQ(line, k.out) << k.in;
  }
}

}  // namespace
}  // namespace qf::test
