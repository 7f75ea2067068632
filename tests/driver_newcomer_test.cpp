// What a programmer new to the dialect meets: the one-line error format an
// editor reads, the hints after a report, the warnings about programs that
// compile into something else than was meant, and the command line's notes.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "support/e2e.h"

namespace qf::test {
namespace {

namespace fs = std::filesystem;

struct QforgeResult {
  int status = -1;
  std::string screen;       // standard output
  std::string diagnostics;  // standard error
};

// qforge in `dir` with `arguments`, standard error kept apart.
QforgeResult Qforge(const std::string& dir, const std::string& arguments) {
  RunResult r = RunCommand("cd " + Quote(dir) + " && " + Quote(QF_QFORGE_EXE) + " " + arguments + " 2>qf.stderr");
  QforgeResult run{r.status, r.output, ReadText(fs::path(dir) / "qf.stderr")};
  fs::remove(fs::path(dir) / "qf.stderr");
  return run;
}

class Newcomer : public ::testing::Test {
 protected:
  std::string dir = MakeTempDir();
  ~Newcomer() override { fs::remove_all(dir); }
  void Write(const std::string& name, const std::string& text) {
    fs::create_directories((fs::path(dir) / name).parent_path());
    WriteFile(dir + "/" + name, text);
  }
};

TEST_F(Newcomer, LineFormatNamesFileLineColumnAndHints) {
  struct Case {
    const char* file;
    const char* source;
    const char* options;
    const char* expected;  // standard error
  };
  const Case cases[] = {
      {"prog.bas", "x = 5\nPRINT \"a\" + x\n", "",
       "prog.bas:2:13: error 15: Object not found: x\nprog.bas:2:13: note: PRINT takes one string or a list: use "
       "STR$(x), or PRINT \"...\"; x\n"},
      // The name as typed, not in the capitals the command line is read in;
      // a message of two lines becomes one.
      {"Mixed.bas", "x = 1\n1.5 = x\n", "", "Mixed.bas:2:1: error 2: Line can't start with this text: 1.5\n"},
      // A block never closed: the line that opened it, never a line of the
      // compiler's own making.
      {"lib.bas", "DECLARE FUNCTION f(a)\nPRINT STR$(f(1))\nFUNCTION f(a)\n  IF a > 0 THEN\n    f = 1\nEND FUNCTION\n",
       "", "lib.bas:4:3: error: IF without END IF\nlib.bas:4:3: note: the block opened here is still open at the end of f (line 6)\n"},
      {"warn.bas", "s = 1\nFOR i = 1 TO 3 STEP s\nNEXT\n", "",
       "warn.bas:2:16: warning: STEP cannot be negative in this sentence: FOR i = 1 TO 3 STEP s\n"},
      {"out.bas", "PRINT \"a\"\n", "-outfile /nonexistent-dir/x.asm",
       "qforge: error: Can't create file: /nonexistent-dir/x.asm (No such file or directory)\n"},
  };
  for (const Case& k : cases) {
    Write(k.file, k.source);
    std::string options = *k.options ? k.options : "-outfile out.asm";
    QforgeResult r = Qforge(dir, std::string("-errorformat line -basfile ") + k.file + " " + options);
    EXPECT_EQ(r.diagnostics, k.expected) << k.source;
    EXPECT_EQ(r.screen.find("Error "), std::string::npos) << r.screen;
  }
}

// The column is that of the token the error is about, also where the same
// word stands earlier in the line, in a later statement of the line, or
// where the message names no word at all.
TEST_F(Newcomer, LineFormatPointsAtTheTokenAnErrorIsAbout) {
  struct Case {
    const char* source;
    const char* expected;
  };
  const Case cases[] = {
      {"DIM x AS INTEGER x\n", "prog.bas:1:18: error 3: Can't use this word: x\n"},
      {"y = 2: DIM s AS STRING * y\n", "prog.bas:1:26: error 6: Only a number is accepted as the string size\n"},
      {"FOR 5 = 1 TO 3\n", "prog.bas:1:5: error 28: Only variables(not arrays) are accepted on FOR line\n"},
      {"FOR i = 1 TO 2\nNEXT i j\n", "prog.bas:2:8: error: Comma expected between the names after NEXT\n"},
  };
  for (const Case& k : cases) {
    Write("prog.bas", k.source);
    QforgeResult r = Qforge(dir, "-errorformat line -basfile prog.bas -outfile prog.asm");
    EXPECT_EQ(r.diagnostics, k.expected) << k.source;
  }
}

TEST_F(Newcomer, IncludedFileIsFoundBesideTheIncludingFileAndNamedByItsPath) {
  Write("p5/lib.inc", "CONST k = 1\nFUNCTION add(a, b)\nIF a > 0 THEN\nadd = a + b\nEND FUNCTION\n");
  Write("p5/main.bas", "DECLARE FUNCTION add(a, b)\n%%INCLUDE \"lib.inc\"\nPRINT STR$(add(1, k))\n");
  QforgeResult r = Qforge(dir, "-errorformat line -basfile p5/main.bas -outfile p5/main.asm");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.diagnostics,
            "p5/lib.inc:3:1: error: IF without END IF\np5/lib.inc:3:1: note: the block opened here is still open at "
            "the end of add (line 5)\n");
  // The block report shows the same place.
  r = Qforge(dir, "-basfile p5/main.bas -outfile p5/main.asm");
  EXPECT_NE(r.screen.find("At line:  3\nOf file: p5/lib.inc\n\nLine text: \nIF a > 0 THEN\nHint: the block opened here"),
            std::string::npos)
      << r.screen;
  EXPECT_EQ(r.screen.find("----"), r.screen.find("----- Quillforge")) << r.screen;
}

TEST_F(Newcomer, ProjectFileParametersChooseTheLineFormat) {
  Write("p.bas", "PRINT \"n\" + 5\n");
  Write("p.qfp", "programfile: p.bas\nasmfile: p.asm\nerrorfile: p.err\nparameters: \"-errorformat line\"\n");
  QforgeResult r = Qforge(dir, "-makefile p.qfp");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(ReadText(fs::path(dir) / "p.err"),
            "p.bas:1:13: error 21: Can't have numbers on a string operation: 5\n"
            "p.bas:1:13: note: PRINT takes one string or a list: use STR$(5), or PRINT \"...\"; 5\n");
}

// Each mistake gets its hint after the unchanged report.
TEST_F(Newcomer, HintsForCommonMistakes) {
  struct Case {
    const char* source;
    const char* hint;
  };
  const Case cases[] = {
      {"x = 1\nPRINT \"a\" + x\n", "PRINT takes one string or a list: use STR$(x)"},
      {"x = 5\nIF x > 1 AND x < 9 THEN PRINT \"y\"\n", "conditions join comparisons with & (and) and | (or)"},
      {"y=1\n", "operators are written between blanks"},
      {"x = 5\ny = x+1\n", "operators are written between blanks"},
      {"x = RND(10)\n", "RND takes no argument"},
      {"REM note\n", "a comment starts with '"},
      {"WHILE 1\nWEND\n", "DO WHILE condition ... LOOP"},
      {"DECLARE SUB s\nCALL s\nSUB s\nEND SUB\n", "without CALL"},
      {"a$ = LEFT$(\"abc\", 1)\n", "MID$(s$, 0, n)"},
      {"a$ = RIGHT$(\"abc\", 1)\n", "MID$(s$, LEN(s$) - n, n)"},
      {"x = 2 ^ 3\n", "no ^ operator"},
      {"TYPE r\na AS LONG\nEND TYPE\nDIM v AS r\nx = LEN(v)\n", "a record's size is the sum of its fields' sizes"},
      {"x = twice(3)\nFUNCTION twice(a)\ntwice = a * 2\nEND FUNCTION\n",
       "twice is defined further down: declare it before its first use, with DECLARE FUNCTION twice(a)"},
      {"%%PLATFORM: WIN32\nPRINT \"a\"\n", "compile with -maketextwindow true"},
      {"x = unset + 1\n", "with -autoaddvars false, a variable must be assigned or declared with DIM"},
  };
  for (const Case& k : cases) {
    Write("prog.bas", k.source);
    QforgeResult r = Qforge(dir, std::string(std::strstr(k.source, "unset") ? "-autoaddvars false " : "") +
                                     "-basfile prog.bas -outfile prog.asm");
    EXPECT_EQ(r.status, 1) << k.source;
    std::size_t hint = r.screen.find("\nHint: ");
    ASSERT_NE(hint, std::string::npos) << k.source << r.screen;
    EXPECT_NE(r.screen.find(k.hint, hint), std::string::npos) << k.source << r.screen;
    // After the whole report: the line text comes first.
    EXPECT_LT(r.screen.find("Line text: "), hint);
  }
  // A correct program gets none.
  Write("prog.bas", "x = 5\nPRINT STR$(x + 1)\n");
  EXPECT_EQ(Qforge(dir, "-basfile prog.bas -outfile prog.asm").screen.find("Hint"), std::string::npos);
}

TEST_F(Newcomer, WarnsAboutStatementsThatNeverRunAndUtf8Strings) {
  Write("prog.bas", "PRINT \"a\"\nSUB s\nEND SUB\nPRINT \"never\"\nPRINT \"caf\xc3\xa9\"\n");
  QforgeResult r = Qforge(dir, "-errorformat line -basfile prog.bas -outfile prog.asm");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.diagnostics,
            "prog.bas:4:1: warning: the statement of line 4 never runs: statements after the first SUB or FUNCTION "
            "are not part of the main program: PRINT \"never\"\n"
            "prog.bas:5:7: warning: this string holds UTF-8 text, whose bytes the program prints as code page 437 "
            "characters: PRINT \"caf\xc3\xa9\"\n");
  // Declarations between procedures, and code after a label (a jump target),
  // are no such statements; code page 437 bytes are not UTF-8.
  Write("prog.bas", "DECLARE SUB s\nGOTO there\nSUB s\nEND SUB\nCONST k = 1\nDIM v AS LONG\nthere:\n"
                    "PRINT \"\x82\"\n");
  r = Qforge(dir, "-basfile prog.bas -outfile prog.asm");
  EXPECT_EQ(r.status, 0) << r.screen;
  EXPECT_EQ(r.screen.find("Warning"), std::string::npos) << r.screen;
}

TEST_F(Newcomer, CommandLineSaysWhatItPassesOverAndGivesTheVersion) {
  Write("prog.bas", "PRINT \"lower\"\n");
  Write("PROG.BAS", "PRINT \"upper\"\n");
  QforgeResult r = Qforge(dir, "-plattform win32 --platform dos stray -basfile prog.bas -outfile a.asm");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.diagnostics,
            "qforge: unknown option -PLATTFORM passed over\nqforge: unknown option --PLATFORM passed over\n"
            "qforge: STRAY passed over: it is not an option\n");
  // Of prog.bas and PROG.BAS the one typed is compiled.
  EXPECT_NE(ReadText(fs::path(dir) / "a.asm").find("PRINT \"lower\""), std::string::npos);
  Qforge(dir, "-basfile PROG.BAS -outfile b.asm");
  EXPECT_NE(ReadText(fs::path(dir) / "b.asm").find("PRINT \"upper\""), std::string::npos);

  r = Qforge(dir, "--version");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.screen, "qforge v0.21 alpha\n");
}

}  // namespace
}  // namespace qf::test
