#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "frontend/source_prep.h"
#include "support/harness.h"

namespace qf {
namespace {

namespace fs = std::filesystem;
using test::ReadLines;
using test::TestCompilation;
using test::WriteFile;

const std::string kFixtures = std::string(QF_TEST_DIR) + "/fixtures/frontend";

// Include names are relative to the current directory, as on DOS: each test
// runs in the directory that holds its BASIC files.
class ScopedCwd {
 public:
  explicit ScopedCwd(const std::string& dir) : saved_(fs::current_path()) { fs::current_path(dir); }
  ~ScopedCwd() { fs::current_path(saved_); }

 private:
  fs::path saved_;
};

struct Prepared {
  std::vector<std::string> clean;  // CleanSource
  int code = -1;                   // error raised, or -1
  std::string text;                // the error's text
  long line = 0;                   // and where it was found
  std::string file;
  std::vector<std::string> assembly;  // the ASM_SUB and ASM_FUNCTION names noted, sorted
};

Prepared Prepare(const std::string& dir, const std::string& mainFile) {
  TestCompilation t;
  t.c->options.SourceFileName = mainFile;
  Prepared p;
  ScopedCwd cwd(dir);
  try {
    PrepareSource(*t.c);
    p.clean = test::WorkLines(t.c->files, t.c->work.cleanSource);
    p.assembly.assign(t.c->prep.AssemblyProcedures.begin(), t.c->prep.AssemblyProcedures.end());
    std::sort(p.assembly.begin(), p.assembly.end());
  } catch (const CompileError& e) {
    p.code = static_cast<int>(e.code);
    p.text = e.text;
    p.line = e.lineNumber;
    p.file = e.fileName;
  }
  return p;
}

TEST(SourcePrep, CleanSourceOfFixtures) {
  struct Case {
    std::string main;
    std::vector<std::string> clean;
  };
  const std::vector<Case> cases = {
      // Constants stay in place, the SUB part follows the main program; CR LF
      // line ends of the included file do not reach CleanSource.
      {"main_basic.bas",
       {"main_basic.bas", "' main program", "CONST A = 1", "---- File add ----", "consts.bas", "CONST X = 1",
        "CONST Y = 2", "---- File end ----", "%%INCLUDE \"consts.bas\"", "PRINT A", "---- File sub add ----",
        "consts.bas", "1 2", "SUB Show", "  PRINT X", "END SUB"}},
      // Lower-case %%include:, a TAB before %%INCLUDE, a nested include named
      // with a backslash and in other case than the file, procedure parts in
      // the order their headers were met, an include inside a deferred part
      // left alone, and "sub" inside an _ASM block that is no header while
      // ASM_SUB is one.
      {"main_nested.bas",
       {"main_nested.bas",
        "---- File add ----",
        "outer.bas",
        "DIM o AS LONG",
        "---- File add ----",
        "INC\\Inner.BAS",
        "DIM i AS LONG",
        "---- File end ----",
        "%%INCLUDE \"INC\\Inner.BAS\"",
        "---- File end ----",
        "%%include: \"outer.bas\"",
        "---- File add ----",
        "procs.bas",
        "_ASM",
        "  sub eax, 1",
        "  %%INCLUDE \"consts.bas\"",
        "_END ASM",
        "---- File end ----",
        "\t%%INCLUDE \"procs.bas\"",
        "END",
        "---- File sub add ----",
        "INC\\Inner.BAS",
        "2 1",
        "sub InnerSub",
        "END SUB",
        "---- File sub add ----",
        "outer.bas",
        "1 2",
        "FUNCTION Twice (v AS LONG)",
        "  %%INCLUDE \"nothere.bas\"",
        "END FUNCTION",
        "---- File sub add ----",
        "procs.bas",
        "3 4",
        "ASM_SUB Fast",
        "  sub eax, 2",
        "END ASM_SUB"}},
      // A file included into an ASM_SUB body of the main program is assembly
      // text: its "sub" line stays where it is.
      {"main_asmbody.bas",
       {"main_asmbody.bas", "ASM_SUB Fast", "---- File add ----", "asmbody.inc", "  sub eax, 2", "  ret",
        "---- File end ----", "%%INCLUDE \"asmbody.inc\"", "END ASM_SUB", "PRINT 1"}},
  };
  for (const Case& tc : cases) {
    Prepared p = Prepare(kFixtures, tc.main);
    EXPECT_EQ(p.code, -1) << tc.main << ": " << p.text;
    EXPECT_EQ(p.clean, tc.clean) << tc.main << "\n" << test::Join(p.clean);
  }
}

TEST(SourcePrep, Errors) {
  struct Case {
    std::string main;
    int code;
    std::string text;
    std::string file;  // where the error is shown
    long line;
  };
  const std::vector<Case> cases = {
      {"main_noquote.bas", 23, "consts.bas", "main_noquote.bas", 1},
      {"main_bad.bas", 45, "nothere.bas", "bad_inner.bas", 2},
      {"cycle_a.bas", 0, "Include cycle: CYCLE_A.BAS", "cycle_b.bas", 2},
  };
  for (const Case& tc : cases) {
    Prepared p = Prepare(kFixtures, tc.main);
    EXPECT_EQ(p.code, tc.code) << tc.main;
    EXPECT_EQ(p.text, tc.text) << tc.main;
    EXPECT_EQ(p.file, tc.file) << tc.main;
    EXPECT_EQ(p.line, tc.line) << tc.main;
  }
}

TEST(SourcePrep, MissingSourceFileIsNamed) {
  Prepared p = Prepare(kFixtures, "nosuch.bas");
  EXPECT_EQ(p.code, 0);
  EXPECT_EQ(p.text, "Can't open source file: nosuch.bas");
}

// Files written for one test into its private directory.
class GeneratedSources : public ::testing::Test {
 protected:
  TestCompilation files;  // only for its private directory
  std::string Dir() const { return files.dir + "/src"; }
  void Write(const std::string& name, const std::string& text) { WriteFile(Dir() + "/" + name, text); }
};

TEST_F(GeneratedSources, IncludeDepthIsBoundedAtTwentyLevels) {
  // main.bas includes f1.bas, which includes f2.bas, ... up to f<depth>.bas.
  for (int depth : {20, 21}) {
    Write("main.bas", "%%INCLUDE \"f1.bas\"\n");
    for (int i = 1; i <= depth; ++i)
      Write("f" + std::to_string(i) + ".bas",
            i < depth ? "%%INCLUDE \"f" + std::to_string(i + 1) + ".bas\"\n" : "PRINT 1\n");
    Prepared p = Prepare(Dir(), "main.bas");
    if (depth == 20) {
      EXPECT_EQ(p.code, -1) << p.text;
      EXPECT_EQ(p.clean.size(), 1u + 20 * 4 + 1);  // name; per file: markers, name, include line; PRINT 1
    } else {
      EXPECT_EQ(p.code, 0);
      EXPECT_EQ(p.text, "Includes nested too deeply (more than 20 levels): f21.bas");
      EXPECT_EQ(p.file, "f20.bas");
    }
  }
}

TEST_F(GeneratedSources, DeferredListHoldsTwentyOneFiles) {
  for (int count : {21, 22}) {
    std::string main;
    for (int i = 1; i <= count; ++i) {
      std::string name = "p" + std::to_string(i) + ".bas";
      Write(name, "SUB S" + std::to_string(i) + "\nEND SUB\n");
      main += "%%INCLUDE \"" + name + "\"\n";
    }
    Write("main.bas", main);
    Prepared p = Prepare(Dir(), "main.bas");
    if (count == 21) {
      ASSERT_EQ(p.code, -1) << p.text;
      EXPECT_EQ(p.clean.back(), "END SUB");
      EXPECT_EQ(p.clean[p.clean.size() - 3], "21 0");
    } else {
      EXPECT_EQ(p.code, 0);
      EXPECT_EQ(p.text, "Too many included files with procedures (more than 21): p22.bas");
    }
  }
}

// Calls compiled before an assembly procedure's header must know it is one:
// the names come from the whole source, also from the moved procedure parts
// of included files, but not from assembly text.
TEST_F(GeneratedSources, AssemblyProceduresAreNotedBeforeTheCompileLoop) {
  Write("main.bas", "%%INCLUDE \"lib.bas\"\nASM_SUB Main1(BYREF s$)\nASM_SUB Inside\nEND ASM_SUB\n");
  Write("lib.bas",
        "SUB First\nEND SUB\nasm_function Lib2&(x&)\nRETN 4\nEND ASM_FUNCTION\n_ASM\nASM_SUB NotOne\n_END ASM\n"
        "ASM_SUB Lib3\nRET\nEND ASM_SUB\n");
  Prepared p = Prepare(Dir(), "main.bas");
  ASSERT_EQ(p.code, -1) << p.text;
  EXPECT_EQ(p.assembly, (std::vector<std::string>{"LIB2&", "LIB3", "MAIN1"}));
}

TEST_F(GeneratedSources, ControlCharactersPassThroughButNulIsRefused) {
  std::string odd = "PRINT \"a\x01\x1b\tb\"";
  Write("main.bas", odd + "\n%%INCLUDE \"lib.bas\"\n");
  Write("lib.bas", "X = 1\x02\n");
  Prepared p = Prepare(Dir(), "main.bas");
  ASSERT_EQ(p.code, -1) << p.text;
  EXPECT_EQ(p.clean, (std::vector<std::string>{"main.bas", odd, "---- File add ----", "lib.bas", "X = 1\x02",
                                               "---- File end ----", "%%INCLUDE \"lib.bas\""}));

  // A NUL would end the line early for the assembler: refused where it
  // stands, in an included file as in an include's name (which then never
  // opens the file its first part names).
  for (const std::string& lib :
       {std::string("CLS\nX = 1") + '\0' + "\n", std::string("CLS\n%%INCLUDE \"main.bas") + '\0' + "x\"\n"}) {
    Write("lib.bas", lib);
    p = Prepare(Dir(), "main.bas");
    EXPECT_EQ(p.code, 0);
    EXPECT_EQ(p.text, "A source line can't hold a NUL character (code 0)");
    EXPECT_EQ(p.file, "lib.bas");
    EXPECT_EQ(p.line, 2);
  }
}

TEST_F(GeneratedSources, MarkerTextInASourceIsRefused) {
  // Also in the part of an included file that is moved behind the program.
  Write("main.bas", "%%INCLUDE \"lib.bas\"\n");
  Write("lib.bas", "SUB S\n---- File end ----\nEND SUB\n");
  Prepared p = Prepare(Dir(), "main.bas");
  EXPECT_EQ(p.code, 0);
  EXPECT_EQ(p.text, "This line is reserved for the compiler's include markers: ---- File end ----");
  EXPECT_EQ(p.file, "lib.bas");
  EXPECT_EQ(p.line, 2);
}

TEST_F(GeneratedSources, UnclosedQuoteOutsideAnIncludeIsLeftToTheCompileLoop) {
  Write("main.bas", "\"open\nf(1\n%%INCLUDE \"lib.bas\n");
  Prepared p = Prepare(Dir(), "main.bas");
  EXPECT_EQ(p.code, 1);  // the include line itself is read as a statement
  EXPECT_EQ(p.line, 3);
  Write("main.bas", "\"open\nf(1\n");
  p = Prepare(Dir(), "main.bas");
  EXPECT_EQ(p.code, -1);
  EXPECT_EQ(p.clean.size(), 3u);
}

}  // namespace
}  // namespace qf
