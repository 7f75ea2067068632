// PRINT, COLOR and LOCATE.
#include <string>
#include <vector>

#include "statements/console.h"
#include "support/harness.h"

namespace qf::test {
namespace {

using Lines = std::vector<std::string>;

// Instructions() holds the lines of every statement compiled so far, so each exact comparison
// below starts from a new TestCompilation.
Lines Compile(TestCompilation& t, const std::string& statement, void (*generator)(Compilation&, TokenCursor&)) {
  generator(*t.c, t.Statement(statement));
  return t.Instructions();
}

TEST(Console, Print) {
  {
    TestCompilation t;
    Lines code = Compile(t, "PRINT \"hi\"", CompilePrint);
    ASSERT_GE(code.size(), 2u);
    // Only the tail is compared, which leaves the lines that evaluate the string free to change.
    EXPECT_EQ(Lines(code.end() - 2, code.end()), (Lines{"CALL Print", "DEC DWORD [curtmpblock]"}));
  }
  {
    // An empty PRINT goes to the next row through Print, which scrolls.
    TestCompilation t;
    EXPECT_EQ(Compile(t, "PRINT", CompilePrint), (Lines{"MOV EBX, 0", "CALL Print"}));
  }
  {
    TestCompilation t;
    t.c->options.platform = kWin32;
    t.c->options.maketextwindow = 1;
    // InvalidateRect takes its arguments pushed last first, so the window handle goes on the stack
    // just before the call.
    EXPECT_EQ(Compile(t, "PRINT", CompilePrint),
              (Lines{"MOV EBX, 0", "CALL Print", "PUSH dword 0", "PUSH dword rectstruct", "PUSH dword [Windowhandle]",
                     "CALL [InvalidateRect]"}));
  }
  {
    TestCompilation t;
    t.c->options.platform = kWin32;
    // Win32 without maketextwindow refuses PRINT with error 36.
    EXPECT_EQ(t.ErrorOf([&] { CompilePrint(*t.c, t.Statement("PRINT")); }), 36);
  }
  {
    // Many bare PRINT statements leave the scanner as they found it.
    TestCompilation t;
    for (int i = 0; i < 300; ++i) {
      CompilePrint(*t.c, t.Statement("PRINT"));
    }
    // 300 statements of two lines each.
    EXPECT_EQ(t.Instructions().size(), 600u);
  }
}

TEST(Console, ColorAndLocate) {
  {
    TestCompilation t;
    // With one argument the background is kept: a screencolor of 1Fh becomes 1 after SHR, 10h
    // after SHL and 1Eh once the 14 is added.
    EXPECT_EQ(Compile(t, "COLOR 14", CompileColor),
              (Lines{"MOV EAX, 14", "MOV [temp], eax", "MOV AL, [screencolor]", "SHR AL, 4", "AND AL, 15",
                     "MOV bx, [temp]", "SHL al, 4", "ADD al, bl", "MOV [screencolor], al"}));
  }
  {
    // The foreground waits on the stack while the background is computed.
    TestCompilation t;
    // 15 + 1 * 16 makes 1Fh. The third argument, 7, leaves no line in the code.
    EXPECT_EQ(Compile(t, "COLOR 15, 1, 7", CompileColor), (Lines{"MOV EAX, 15", "PUSH EAX", "MOV EAX, 1", "POP EBX",
                                                                 "SHL al, 4", "ADD al, bl", "MOV [screencolor], al"}));
  }
  {
    TestCompilation t;
    EXPECT_EQ(Compile(t, "LOCATE 10, 5", CompileLocate),
              (Lines{"MOV EAX, 10", "MOV [texty], ax", "MOV EAX, 5", "MOV [textx], ax"}));
  }
  for (const char* bad : {"LOCATE 10", "LOCATE 1, 2, 3"}) {
    TestCompilation t;
    // LOCATE takes exactly two arguments; one too few and one too many give the same error.
    EXPECT_EQ(t.ErrorOf([&] { CompileLocate(*t.c, t.Statement(bad)); }), 37) << bad;
  }
}

}  // namespace
}  // namespace qf::test
