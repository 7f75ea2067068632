/*
 * Hands finished error objects to WriteErrorReport and checks the exact text and where it goes.
 * Without an error file the whole report appears on the console; with one, the text goes to the
 * file and the console receives just the colour changes. If the file cannot be created, the report
 * returns to the screen.
 */
#include "driver_support.h"

namespace qf::test {
namespace {

// Builds an error with its place already filled in. The flag located decides whether the report
// has the part with line, file and line text; the cast lets a case use a number without a message,
// such as 99.
CompileError Located(int code, const std::string& text, long line, const std::string& file,
                     const std::string& lineText) {
  CompileError e(static_cast<Err>(code), text);
  e.lineNumber = line;
  e.fileName = file;
  e.lineText = lineText;
  e.located = true;
  return e;
}

TEST(DriverReport, ScreenLayouts) {
  struct Case {
    CompileError error;
    const char* log;
  };
  // The table covers the different layouts: text on the message line (15), text on a line of its
  // own in another colour (2), no text (7), an empty source line (46), an error without a place,
  // and an unknown number, which leaves the message empty.
  const Case cases[] = {
      {Located(15, "counter", 12, "MAIN.BAS", "x = counter + 1"),
       "<c4>Error  15: <c7>Object not found: counter\n\nAt line:  12\nOf file: MAIN.BAS\n\nLine text: \n"
       "x = counter + 1\n"},
      {Located(2, "123", 3, "a.bas", "123 = x"),
       "<c4>Error  2: <c7>Line can't start with this text: \n<c15>123\n\nAt line:  3\nOf file: a.bas\n\n"
       "Line text: \n123 = x\n"},
      {Located(7, "", 1, "a.bas", "x = (1"),
       "<c4>Error  7: <c7>) expected\n\nAt line:  1\nOf file: a.bas\n\nLine text: \nx = (1\n"},
      {Located(1, "", 1, "a.bas", "PRINT \"x"),
       "<c4>Error  1: <c7>\" is missing\n\nAt line:  1\nOf file: a.bas\n\nLine text: \nPRINT \"x\n"},
      {Located(25, "a$(10)", 1, "a.bas", "DIM a$(10)"),
       "<c4>Error  25: <c7>Real variable size arrays not avaiable in this version\n"
       "Use DIM a$(10) AS { STRING | VLSTRING }\n\nAt line:  1\nOf file: a.bas\n\nLine text: \nDIM a$(10)\n"},
      {Located(46, "stop", 4, "a.bas", ""),
       "<c4>Error  46: <c7>%%ERRORENDCOMP processed: \nstop\n\nAt line:  4\nOf file: a.bas\n\nLine text: \n\n"},
      {Located(0, "Label already defined: a:", 2, "a.bas", "a:"),
       "<c4>Error  0: <c7>Label already defined: a:\n\nAt line:  2\nOf file: a.bas\n\nLine text: \na:\n"},
      {CompileError(Err::kMessage, "Can't open file: X.BAS"), "<c4>Error  0: <c7>Can't open file: X.BAS\n"},
      {Located(99, "", 5, "a.bas", "x"), "<c4>Error  99: <c7>\nAt line:  5\nOf file: a.bas\n\nLine text: \nx\n"},
  };
  for (const Case& k : cases) {
    // A new compilation per case keeps the log free of the previous report.
    TestCompilation t;
    WriteErrorReport(*t.c, k.error);
    EXPECT_EQ(t.console.log, k.log);
  }
}

TEST(DriverReport, ErrorFileHoldsHeadingOnItsOwnLine) {
  TestCompilation t;
  t.c->options.ErrorFileName = t.dir + "/errors.txt";
  WriteErrorReport(*t.c, Located(2, "10.5", 7, "inc.bi", "10.5"));
  // The file has to be closed before it is read back, so that buffered text has reached it.
  t.c->files.Close(kChError);
  // In the file the heading is followed by a line end, while on the screen the message continues
  // on the same line.
  EXPECT_EQ(Join(ReadLines(t.dir + "/errors.txt")),
            "Error  2: \nLine can't start with this text: \n10.5\n\nAt line:  7\nOf file: inc.bi\n\nLine text: \n"
            "10.5\n");
  // Only the colours reach the screen.
  EXPECT_EQ(t.console.log, "<c4><c7><c15>");
}

TEST(DriverReport, UnwritableErrorFileFallsBackToTheScreen) {
  TestCompilation t;
  // The parent directories do not exist, so creating the file fails. The user must still see both
  // that failure and the original error.
  t.c->options.ErrorFileName = t.dir + "/no/such/dir/errors.txt";
  WriteErrorReport(*t.c, CompileError(Err::kMessage, "Something failed"));
  EXPECT_NE(t.console.text.find("Can't create file"), std::string::npos);
  EXPECT_NE(t.console.text.find("Error  0: Something failed\n"), std::string::npos);
}

}  // namespace
}  // namespace qf::test
