// What a failed or interrupted run leaves behind: nothing that a script or an
// editor could take for this run's result.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/e2e.h"

namespace qf::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Entries(const std::string& dir) {
  std::vector<std::string> names;
  for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(FailedRun, RemovesTheOutputAndExecutableOfAnEarlierRun) {
  Program p("PRINT \"fine\"\nNEXT\n", "PROG");
  WriteFile(p.dir + "/PROG.asm", "; an earlier run's output\n");
  WriteFile(p.dir + "/PROG.EXE", "an earlier run's executable");
  RunResult r = p.Compile("-exefile PROG.EXE");
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_EQ(Entries(p.dir), std::vector<std::string>{"PROG.bas"});
}

// A directory given as the output name is no earlier output: it stays, and
// the report says why the output could not be written.
TEST(FailedRun, LeavesADirectoryGivenAsTheOutput) {
  Program p("PRINT \"x\"\n", "PROG");
  fs::create_directories(p.dir + "/out");
  RunResult r = RunCommand("cd " + Quote(p.dir) + " && " + Quote(QF_QFORGE_EXE) + " -basfile PROG.bas -outfile out");
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("Can't write file: out (Is a directory)"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("At line:"), std::string::npos) << r.output;
  EXPECT_TRUE(fs::is_directory(p.dir + "/out"));
  EXPECT_EQ(Entries(p.dir), (std::vector<std::string>{"PROG.bas", "out"}));
}

TEST(FailedRun, NeverRemovesTheSourceGivenAsOutput) {
  Program p("NEXT\n", "PROG");
  RunResult r = RunCommand("cd " + Quote(p.dir) + " && TEMP=" + Quote(p.dir) + " " + Quote(QF_QFORGE_EXE) +
                           " -basfile PROG.bas -outfile PROG.bas");
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_EQ(ReadText(p.dir + "/PROG.bas"), "NEXT\n");
}

TEST(FailedRun, RejectedProjectParametersRemoveTheCompletionFile) {
  Program p("PRINT \"x\"\n", "PROG");
  WriteFile(p.dir + "/done.txt", "COMPILED\n");
  WriteFile(p.dir + "/p.qfp",
            "programfile: PROG.bas\nasmfile: PROG.asm\ncompletedfile: done.txt\nparameters: \"-platform nowhere\"\n");
  RunResult r =
      RunCommand("cd " + Quote(p.dir) + " && TEMP=" + Quote(p.dir) + " " + Quote(QF_QFORGE_EXE) + " -makefile p.qfp");
  EXPECT_EQ(r.status, 2) << r.output;
  EXPECT_FALSE(fs::exists(p.dir + "/done.txt"));
}

// A name that points at a file of the program (the source or an included
// file, in any spelling) for a file the compiler writes or removes stops the
// compilation before anything is written: the program is never replaced.
TEST(FailedRun, NeverWritesOverAFileOfTheProgram) {
  struct Case {
    std::string arguments;  // after the program's directory is made current
    std::string project;    // p.qfp, when the arguments read it
    std::string message;
  };
  const std::string program = "programfile: PROG.bas\nasmfile: PROG.asm\n";
  const Case cases[] = {
      {"-basfile PROG.bas -outfile PROG.bas", "", "The output file would replace a file of the program: PROG.bas"},
      {"-basfile PROG.bas -outfile ./prog.BAS", "", "The output file would replace a file of the program: ./prog.BAS"},
      {"-basfile PROG.bas -outfile INC.BAS", "", "The output file would replace a file of the program: INC.BAS"},
      {"-basfile PROG.bas -outfile PROG.asm -exefile PROG.bas", "",
       "The executable would replace a file of the program: PROG.bas"},
      {"-basfile PROG.bas -outfile PROG.asm -exefile PROG.asm", "",
       "The executable would replace the output file: PROG.asm"},
      {"-makefile p.qfp", program + "errorfile: PROG.bas\n",
       "The error file would replace a file of the program: PROG.bas"},
      {"-makefile p.qfp", program + "errorfile: sub/../inc.bas\n",
       "The error file would replace a file of the program: sub/../inc.bas"},
      {"-makefile p.qfp", program + "completedfile: PROG.bas\n",
       "The completion file would replace a file of the program: PROG.bas"},
      {"-makefile p.qfp", program + "completedfile: P.QFP\n",
       "The completion file would replace a file of the program: P.QFP"},
      {"-makefile p.qfp", program + "parameters: \"-outfile p.qfp\"\n",
       "The output file would replace a file of the program: p.qfp"},
      // The project file itself breaks off: the report still goes to the screen.
      {"-makefile p.qfp", program + "errorfile: PROG.bas\nasmfile: \"open\n",
       "The error file would replace a file of the program: PROG.bas"},
  };
  const std::string source = "%%INCLUDE \"inc.bas\"\nPRINT \"main\"\n";
  const std::string included = "PRINT \"included\"\n";
  for (const Case& k : cases) {
    SCOPED_TRACE(k.arguments + "\n" + k.project);
    Program p(source, "PROG");
    fs::create_directories(p.dir + "/sub");
    WriteFile(p.dir + "/inc.bas", included);
    if (!k.project.empty()) WriteFile(p.dir + "/p.qfp", k.project);
    RunResult r = RunCommand("cd " + Quote(p.dir) + " && " + Quote(QF_QFORGE_EXE) + " " + k.arguments);
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find(k.message), std::string::npos) << r.output;
    EXPECT_EQ(ReadText(p.dir + "/PROG.bas"), source);
    EXPECT_EQ(ReadText(p.dir + "/inc.bas"), included);
    if (!k.project.empty()) {
      EXPECT_EQ(ReadText(p.dir + "/p.qfp"), k.project);
    }
    EXPECT_FALSE(fs::exists(p.dir + "/PROG.asm"));
  }
}

// SIGINT in the middle of a long compilation: status 130, and no work
// directory, partial output or output file is left. (timeout --foreground
// sends the signal once; without it the whole group gets it a second time,
// and a second signal ends the compiler at once, by design.)
TEST(InterruptedRun, LeavesNothingBehind) {
  std::string source;
  for (int i = 0; i < 20000; ++i) {
    source += "DECLARE SUB S" + std::to_string(i) + "(a&)\n";
  }
  for (int i = 0; i < 20000; ++i) {
    std::string n = std::to_string(i);
    source += "SUB S" + n + "(a&)\nx& = a& * " + n + " + 1\nIF x& > 3 THEN x& = x& - 1\n";
    source += "y& = x& * 3 + a&\nIF y& > x& THEN x& = y& - 1\nEND SUB\n";
  }
  Program p(source, "PROG");
  fs::create_directories(p.dir + "/temp");
  RunResult r = RunCommand("cd " + Quote(p.dir) + " && TEMP=" + Quote(p.dir + "/temp") +
                           " timeout --foreground --preserve-status -s INT 0.3 " + Quote(QF_QFORGE_EXE) +
                           " -basfile PROG.bas -outfile PROG.asm");
  if (r.status == 0) GTEST_SKIP() << "the compilation ended before the signal";
  EXPECT_EQ(r.status, 130) << r.output;
  EXPECT_EQ(Entries(p.dir), (std::vector<std::string>{"PROG.bas", "temp"}));
  EXPECT_TRUE(fs::is_empty(p.dir + "/temp"));
}

}  // namespace
}  // namespace qf::test
