// One BASIC program file with its expected screen (NAME.out beside it), made
// into a DOS32 and a Win32 executable through -exefile and run in the test
// machine: both must print the expected screen and exit as expected. The Win32
// output must also assemble with `nasm -f obj` without a message. NAME.dir is
// copied in (files the program reads); NAME.files lists "file expected" pairs
// of files the program must leave behind. The header lines of
// program_settings.h give options, the few differences between targets and
// further runs of the same program under other options. A program that ends
// normally runs once more with -checkbounds and -linenumbers true.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "support/e2e.h"
#include "support/program_settings.h"

namespace qf::test {

// Runs dir/PROG.EXE and compares the screen, the exit status and the files
// the program left with what `program` expects.
inline void ExpectRun(const std::filesystem::path& program, const std::string& dir, const std::string& machine,
                      const std::string& expected, int exit) {
#ifdef QF_QFRUN_EXE
  namespace fs = std::filesystem;
  // The machine's own reports (a message box, a fault) stay apart from the screen.
  const std::string errors = dir + "/qfrun.err";
  RunResult run = RunCommand(Quote(QF_QFRUN_EXE) + " --dir " + Quote(dir) + " " + machine + " " +
                             Quote(dir + "/PROG.EXE") + " 2>" + Quote(errors));
  EXPECT_EQ(run.status, exit) << run.output << ReadText(errors);
  EXPECT_EQ(Screen(run.output), Screen(ReadText(program.parent_path() / expected)));
  fs::path files = program;
  files.replace_extension(".files");
  if (fs::exists(files)) {
    std::istringstream pairs(ReadText(files));
    std::string left, want;
    while (pairs >> left >> want)
      EXPECT_EQ(ReadText(fs::path(dir) / left), ReadText(program.parent_path() / want)) << left;
  }
#else
  (void)program, (void)dir, (void)machine, (void)expected, (void)exit;
#endif
}

inline void CopyProgramData(const std::filesystem::path& program, const std::string& dir) {
  std::filesystem::path data = program;
  data.replace_extension(".dir");
  if (std::filesystem::is_directory(data)) std::filesystem::copy(data, dir, std::filesystem::copy_options::recursive);
}

// One run of a program's source on both targets: `options` are the compiler
// options beyond the target's own, `expected` the screen file of both builds
// unless the program names another for Win32.
inline void ExpectRunsOnBothTargets(const std::filesystem::path& program, const std::string& source,
                                    const ProgramSettings& set, const std::string& options, const std::string& expected,
                                    const std::string& machine) {
  ASSERT_TRUE(std::filesystem::exists(program.parent_path() / expected)) << expected << " is missing";
  {
    SCOPED_TRACE("DOS32");
    Program p(source, "PROG");
    CopyProgramData(program, p.dir);
    RunResult compile = p.Compile(options + " -exefile PROG.EXE");
    ASSERT_EQ(compile.status, 0) << compile.output;
    ExpectRun(program, p.dir, machine + set.machine, expected, set.exit);
  }
  if (set.dosOnly) return;

  SCOPED_TRACE("Win32");
  Program w(source, "PROG");
  CopyProgramData(program, w.dir);
  RunResult compile = w.Compile("-platform win32 -maketextwindow true -exefile PROG.EXE" + options);
  ASSERT_EQ(compile.status, 0) << compile.output;
  RunResult omf = w.Assemble(true);
  EXPECT_EQ(omf.status, 0) << omf.output;
  EXPECT_EQ(omf.output, "") << "NASM warned (Win32, -f obj)";
  ExpectRun(program, w.dir, machine + set.machine, set.win32Output.empty() ? expected : set.win32Output,
            set.win32Exit >= 0 ? set.win32Exit : set.exit);
}

// `machine` is added to the test-machine options of every run. The program
// runs with its own options and then once per ' ALSO QFORGE: line.
inline void ExpectProgramRunsOnBothTargets(const std::filesystem::path& program, const std::string& machine = "") {
  const std::string source = ReadText(program);
  const ProgramSettings set = ReadProgramSettings(source);
  ASSERT_EQ(set.problem, "");
  const std::string expected = program.stem().string() + ".out";
  ExpectRunsOnBothTargets(program, source, set, set.compiler, expected, machine);
  // A program that ends normally runs the same with every run-time check on:
  // a subscript out of range there is a fault of the program the checks
  // would otherwise hide.
  if (set.exit == 0 && set.win32Exit <= 0 && !set.timed) {
    SCOPED_TRACE("with -checkbounds true -linenumbers true");
    ExpectRunsOnBothTargets(program, source, set, set.compiler + " -checkbounds true -linenumbers true", expected,
                            machine);
  }
  for (const ExtraRun& extra : set.extraRuns) {
    SCOPED_TRACE("also with options" + extra.compiler);
    ProgramSettings again = set;
    // A screen of its own replaces the usual one on both targets.
    if (!extra.output.empty()) again.win32Output.clear();
    ExpectRunsOnBothTargets(program, source, again, set.compiler + extra.compiler,
                            extra.output.empty() ? expected : extra.output, machine);
  }
}

}  // namespace qf::test
