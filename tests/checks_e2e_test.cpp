// -checkbounds and -linenumbers: small programs made into DOS32 and Win32
// executables through -exefile and run in the test machine. Each case ends
// with one run-time error, so each is a program of its own; the screen's
// last row is the error message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/e2e.h"
#include "support/harness.h"

namespace qf::test {
namespace {

struct Target {
  const char* name;
  const char* options;
};
const Target kTargets[] = {{"DOS32", ""}, {"Win32", "-platform win32 -maketextwindow true"}};

// The program's screen rows and exit status on one target.
struct Outcome {
  std::string screen;
  int status = -1;
};

Outcome CompileAndRun(const std::string& source, const std::string& options, const Target& target,
                      const std::vector<std::pair<std::string, std::string>>& extraFiles = {}) {
  Outcome out;
  Program p(source, "PROG");
  for (const auto& [name, text] : extraFiles) WriteFile(p.dir + "/" + name, text);
  RunResult compile = p.Compile(std::string(target.options) + " " + options + " -exefile PROG.EXE");
  EXPECT_EQ(compile.status, 0) << compile.output;
  if (compile.status != 0) return out;
#ifdef QF_QFRUN_EXE
  RunResult run =
      RunCommand(Quote(QF_QFRUN_EXE) + " --dir " + Quote(p.dir) + " " + Quote(p.dir + "/PROG.EXE") + " 2>/dev/null");
  out.screen = Screen(run.output);
  out.status = run.status;
#endif
  return out;
}

std::string LastRow(const std::string& screen) {
  std::string s = screen;
  while (!s.empty() && s.back() == '\n') s.pop_back();
  std::size_t nl = s.rfind('\n');
  return nl == std::string::npos ? s : s.substr(nl + 1);
}

// One out-of-range write of each kind of array, after an in-range access at
// both ends of the same array.
struct BoundsCase {
  const char* kind;
  const char* options;
  const char* program;
};

const BoundsCase kOutOfRange[] = {
    {"one dimension", "", "DIM a(5) AS LONG\na(0) = 1: a(4) = a(0)\nPRINT \"in\"\ni& = 5\na(i&) = 2\n"},
    {"negative subscript", "", "DIM a(5) AS BYTE\na(0) = 1: a(4) = 1\nPRINT \"in\"\ni& = -1\na(i&) = 2\n"},
    {"second of two subscripts", "", "DIM g(3, 4) AS INTEGER\ng(0, 0) = 1: g(2, 3) = 1\nPRINT \"in\"\ng(1, 4) = 2\n"},
    {"first of three subscripts", "",
     "DIM g(2, 3, 4) AS DOUBLE\ng(0, 0, 0) = 1: g(1, 2, 3) = 1\nPRINT \"in\"\ng(2, 0, 0) = 2\n"},
    {"array of records", "",
     "TYPE pt\n x AS LONG\n y AS LONG\nEND TYPE\nDIM p(3) AS pt\np(0).x = 1: p(2).y = 1\nPRINT \"in\"\n"
     "p(3).y = 2\n"},
    {"string array", "", "DIM s$(4)\ns$(0) = \"a\": s$(3) = \"b\"\nPRINT \"in\"\ns$(4) = \"c\"\n"},
    {"two-dimensional string array", "",
     "DIM s(2, 3) AS STRING * 4\ns(0, 0) = \"a\": s(1, 2) = \"b\"\nPRINT \"in\"\ns(2, 0) = \"c\"\n"},
    {"variable-length string array", "-stringformat fixedlenght",
     "DIM s$(4)\ns$(0) = \"a\": s$(3) = \"b\"\nPRINT \"in\"\ns$(4) = \"c\"\n"},
    {"variable-length string array after REDIM", "-stringformat fixedlenght",
     "DIM s$(2)\nREDIM s$(6)\ns$(5) = \"a\"\nREDIM s$(3)\ns$(2) = s$(1)\nPRINT \"in\"\ns$(3) = \"b\"\n"},
    {"local array", "",
     "DECLARE SUB Fill(n&)\nFill 3\nEND\nSUB Fill(n&)\n  DIM b(3) AS LONG\n  b(0) = 1: b(2) = 1\n"
     "  PRINT \"in\"\n  b(n&) = 2\nEND SUB\n"},
    {"local two-dimensional array", "",
     "DECLARE SUB Fill(n&)\nFill 2\nEND\nSUB Fill(n&)\n  DIM b(2, 3) AS LONG\n  b(0, 0) = 1: b(1, 2) = 1\n"
     "  PRINT \"in\"\n  b(n&, 0) = 2\nEND SUB\n"},
    {"local string array", "",
     "DECLARE SUB Fill(n&)\nFill 2\nEND\nSUB Fill(n&)\n  DIM t$(2)\n  t$(0) = \"a\": t$(1) = \"b\"\n"
     "  PRINT \"in\"\n  t$(n&) = \"c\"\nEND SUB\n"},
    {"REDIM grown", "", "DIM a(2) AS LONG\nREDIM a(10)\na(0) = 1: a(9) = 1\nPRINT \"in\"\na(10) = 2\n"},
    {"REDIM shrunk", "", "DIM a(10) AS LONG\nREDIM a(3)\na(0) = 1: a(2) = 1\nPRINT \"in\"\na(3) = 2\n"},
    {"REDIM of a string array", "", "DIM s$(2)\nREDIM s$(6)\ns$(5) = \"a\"\nPRINT \"in\"\ns$(6) = \"b\"\n"},
    {"read, not write", "", "DIM a(5) AS LONG\nPRINT \"in\"\nx& = a(5)\n"},
};

class OutOfRange : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(OutOfRange, StopsWithSubscriptOutOfRange) {
  const BoundsCase& k = GetParam();
  const std::string program = std::string(k.program) + "PRINT \"not reached\"\n";
  for (const Target& t : kTargets) {
    SCOPED_TRACE(t.name);
    Outcome o = CompileAndRun(program, std::string("-checkbounds true ") + k.options, t);
    EXPECT_EQ(o.screen, "in\nRun-time error 12: Subscript out of range\n");
    EXPECT_EQ(o.status, 12);
  }
}

std::string CaseName(const ::testing::TestParamInfo<BoundsCase>& info) {
  std::string name;
  for (const char* p = info.param.kind; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, OutOfRange, ::testing::ValuesIn(kOutOfRange), CaseName);

// Without the option the same write is not checked (the default output has
// no checks): the program goes on.
TEST(CheckBounds, IsOffByDefault) {
  Outcome o =
      CompileAndRun("DIM a(5) AS LONG\nDIM b(5) AS LONG\ni& = 5\na(i&) = 2\nPRINT \"went on\"\n", "", kTargets[0]);
  EXPECT_EQ(o.screen, "went on\n");
  EXPECT_EQ(o.status, 0);
}

// The stack: recursion and GOSUBs that never come back stop with "Out of
// stack space" before they write below the stack's limit (without the
// option they run over the memory below the stack); recursion a program
// really uses still runs.
TEST(CheckBounds, StopsWhenTheStackRunsOut) {
  const char* const kEndless[] = {
      "DECLARE FUNCTION Deep&(n&)\nPRINT \"in\"\nPRINT STR$(Deep&(1))\nEND\n"
      "FUNCTION Deep&(n&)\n  Deep& = Deep&(n& + 1) + 1\nEND FUNCTION\n",
      "DECLARE SUB Down(a#, b#, BYREF n&)\nPRINT \"in\"\nk& = 0\nDown 1, 2, k&\nEND\n"
      "SUB Down(a#, b#, BYREF n&)\n  DIM c AS DOUBLE\n  c = a# + b#\n  n& = n& + 1\n  Down c, a#, n&\nEND SUB\n",
      "PRINT \"in\"\nAgain:\nGOSUB Again\n",
  };
  for (const Target& t : kTargets) {
    SCOPED_TRACE(t.name);
    for (const char* program : kEndless) {
      SCOPED_TRACE(program);
      Outcome o = CompileAndRun(program, "-checkbounds true", t);
      EXPECT_EQ(o.screen, "in\nRun-time error 13: Out of stack space\n");
      EXPECT_EQ(o.status, 13);
    }
    Outcome deep = CompileAndRun(
        "DECLARE FUNCTION Sum&(n&)\nPRINT STR$(Sum&(5000))\nEND\n"
        "FUNCTION Sum&(n&)\n  IF n& = 0 THEN\n    Sum& = 0\n  ELSE\n    Sum& = n& + Sum&(n& - 1)\n  END IF\nEND FUNCTION\n",
        "-checkbounds true", t);
    EXPECT_EQ(deep.screen, " 12502500\n");
    EXPECT_EQ(deep.status, 0);
  }
}

// Without the option, Win32 still reports the stack overflow Windows raises
// as error 13, on every kind of endless recursion, with -linenumbers too:
// the exception filter gets too little stack for the report and must
// leave the exhausted stack first (the test machine, like Windows, leaves
// it one guard page).
TEST(CheckBounds, Win32ReportsAStackOverflowWithoutTheOption) {
  const char* const kEndless[] = {
      "DECLARE FUNCTION Deep&(n&)\nPRINT \"in\"\nPRINT STR$(Deep&(1))\nEND\n"
      "FUNCTION Deep&(n&)\n  Deep& = Deep&(n& + 1) + 1\nEND FUNCTION\n",
      "PRINT \"in\"\nAgain:\nGOSUB Again\n",
  };
  for (const char* options : {"", "-linenumbers true"}) {
    for (const char* program : kEndless) {
      SCOPED_TRACE(std::string(options) + "\n" + program);
      Outcome o = CompileAndRun(program, options, kTargets[1]);
      EXPECT_EQ(o.screen.rfind("in\nRun-time error 13: Out of stack space", 0), 0u) << o.screen;
      EXPECT_EQ(o.status, 13);
    }
  }
}

// Where an error happened, on both targets: CPU faults (found from the
// faulting address), errors of the library and of the generated checks
// (found from the statement that runs), in the main file, in a SUB, after a
// FUNCTION call in the same statement, and in an included file.
struct WhereCase {
  const char* what;
  const char* options;
  const char* program;
  const char* lastRow;
  int status;
};

const char kInclude[] = "DECLARE SUB Divide(n&)\nSUB Divide(n&)\n  PRINT \"dividing\"\n  q& = 100 / n&\nEND SUB\n";

const WhereCase kWhere[] = {
    {"division in the main file", "", "x& = 0\nPRINT \"a\"\n\ny& = 5 / x&\n",
     "Run-time error 10: Division by zero in PROG.BAS line 4", 10},
    {"division after a FUNCTION call", "",
     "DECLARE FUNCTION One&(n&)\nx& = 0\ny& = One&(3) / x&\nEND\nFUNCTION One&(n&)\n  One& = 1\nEND FUNCTION\n",
     "Run-time error 10: Division by zero in PROG.BAS line 3", 10},
    {"division inside a SUB", "",
     "DECLARE SUB Half(n&)\nHalf 4\nHalf 0\nEND\nSUB Half(n&)\n  PRINT STR$(8 / n&)\nEND SUB\n",
     "Run-time error 10: Division by zero in PROG.BAS line 6", 10},
    {"division in an included file", "", "%%INCLUDE \"divide.inc\"\nDivide 5\nDivide 0\n",
     "Run-time error 10: Division by zero in divide.inc line 4", 10},
    // The test machine reports a page fault at the start of the translated
    // block that faulted: the IF's jump starts one inside line 3.
    {"illegal memory access", "", "PRINT \"poke\"\na& = -16\nIF a& < 0 THEN POKE a&, 1\n",
     "Run-time error 11: Illegal instruction or memory access in PROG.BAS line 3", 11},
    {"library error", "", "PRINT \"get\"\nx& = 1\nGET #3, , x&\n", "Run-time error 8: File not open in PROG.BAS line 3",
     8},
    {"library error after a FUNCTION call", "",
     "DECLARE FUNCTION One&(n&)\nx& = 1\nPRINT STR$(One&(1) + LOF(3))\nEND\nFUNCTION One&(n&)\n  One& = 1\n"
     "END FUNCTION\n",
     "Run-time error 8: File not open in PROG.BAS line 3", 8},
    {"subscript check", "-checkbounds true", "DIM a(3) AS LONG\n\na(3) = 1\n",
     "Run-time error 12: Subscript out of range in PROG.BAS line 3", 12},
    {"stack check", "-checkbounds true",
     "DECLARE SUB Down(n&)\nDown 1\nEND\nSUB Down(n&)\n  m& = n& + 1\n  Down m&\nEND SUB\n",
     "Run-time error 13: Out of stack space in PROG.BAS line 6", 13},
};

class ErrorLocation : public ::testing::TestWithParam<WhereCase> {};

TEST_P(ErrorLocation, NamesFileAndLine) {
  const WhereCase& k = GetParam();
  for (const Target& t : kTargets) {
    SCOPED_TRACE(t.name);
    Outcome o = CompileAndRun(k.program, std::string("-linenumbers true ") + k.options, t, {{"divide.inc", kInclude}});
    EXPECT_EQ(LastRow(o.screen), k.lastRow) << o.screen;
    EXPECT_EQ(o.status, k.status);
  }
}

std::string WhereName(const ::testing::TestParamInfo<WhereCase>& info) {
  std::string name;
  for (const char* p = info.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Errors, ErrorLocation, ::testing::ValuesIn(kWhere), WhereName);

}  // namespace
}  // namespace qf::test
