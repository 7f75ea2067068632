// What qforge writes, tried as a hostile user would: links placed at the
// names it writes, project files naming files elsewhere, names the tools
// could take for options, arguments holding blanks and quotes, two runs of
// one output at once, signals while a tool runs, and files that are no files.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/e2e.h"

namespace qf::test {
namespace {

namespace fs = std::filesystem;

constexpr char kVictimText[] = "the victim's own text\n";

// A directory beside the program's: what no run may write, empty or remove.
struct Victims {
  std::string dir = MakeTempDir();
  Victims() {
    for (const char* name : {"a", "b", "c"}) WriteFile(dir + "/" + name, kVictimText);
  }
  ~Victims() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  void ExpectUntouched() const {
    for (const char* name : {"a", "b", "c"}) EXPECT_EQ(ReadText(dir + "/" + name), kVictimText) << name;
    std::size_t count = 0;
    for (auto& e : fs::directory_iterator(dir)) count += e.exists() ? 1 : 0;
    EXPECT_EQ(count, 3u);
  }
};

RunResult Qforge(const Program& p, const std::string& arguments, const std::string& env = "") {
  return RunCommand("cd " + Quote(p.dir) + " && " + env + " " + Quote(QF_QFORGE_EXE) + " " + arguments);
}

bool LeftPrivateFiles(const std::string& dir) {
  for (auto& e : fs::recursive_directory_iterator(dir))
    if (e.path().filename().string().find(".qftmp-") != std::string::npos) return true;
  return false;
}

// Links at the names written, and at the names the writes once went through:
// each name is replaced, no link is written through.
TEST(WrittenFiles, ALinkAtANameIsReplacedNeverWrittenThrough) {
  Victims v;
  Program p("PRINT \"mine\"\n", "PROG");
  fs::create_directories(p.dir + "/kw");
  const std::pair<const char*, const char*> links[] = {
      {"PROG.asm", "a"}, {"PROG.asm.qftmp", "a"}, {"PROG.EXE", "b"}, {"PROG.EXE.qftmp", "b"}, {"kw/out.asm", "c"},
  };
  for (const auto& [name, victim] : links) fs::create_symlink(v.dir + "/" + victim, p.dir + "/" + name);
  RunResult r = p.Compile("-exefile PROG.EXE -keepworkfiles kw");
  ASSERT_EQ(r.status, 0) << r.output;
  v.ExpectUntouched();
  for (const char* name : {"PROG.asm", "PROG.EXE", "kw/out.asm"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(p.dir + "/" + name)));
  }
  EXPECT_NE(ReadText(p.dir + "/PROG.asm").find("mine"), std::string::npos);
  // The names no longer used stay the links they were.
  EXPECT_TRUE(fs::is_symlink(p.dir + "/PROG.asm.qftmp"));
  EXPECT_FALSE(LeftPrivateFiles(p.dir));
}

// A project file names files of its own directory only; anything else is
// refused before anything is written or removed. The same names typed on
// the command line are the user's to choose.
TEST(WrittenFiles, AProjectFileNamesOnlyFilesOfItsDirectory) {
  Victims v;
  const std::string program = "programfile: PROG.bas\nasmfile: PROG.asm\n";
  struct Case {
    std::string lines;  // after (or instead of) the program's
    std::string refused;
  };
  const Case cases[] = {
      {program + "asmfile: ../victims/a\n", "../victims/a"},
      {program + "errorfile: ../victims/b\n", "../victims/b"},
      {program + "completedfile: VICTIMS/c\n", "VICTIMS/c"},  // absolute, written below
      {program + "exefile: sub/../../victims/a\n", "sub/../../victims/a"},
      {program + "errorfile: outside/b\n", "outside/b"},  // a link to the directory
      {program + "completedfile: linked\n", "linked"},    // a link to the file
      {program + "errorfile: dangling\n", "dangling"},    // a link to nowhere
      {program + "parameters: \"-outfile ..\\victims\\a\"\n", "..\\victims\\a"},
      {"programfile: ../victims/a\nasmfile: PROG.asm\n", "../victims/a"},
  };
  for (const Case& k : cases) {
    std::string lines = k.lines;
    std::string refused = k.refused;
    for (std::string* text : {&lines, &refused}) {
      std::size_t at = text->find("VICTIMS");
      if (at != std::string::npos) text->replace(at, 7, v.dir);
    }
    SCOPED_TRACE(lines);
    Program p("PRINT \"x\"\n", "PROG");
    fs::create_directory_symlink(v.dir, p.dir + "/outside");
    fs::create_symlink(v.dir + "/c", p.dir + "/linked");
    fs::create_symlink(v.dir + "/none", p.dir + "/dangling");
    fs::rename(v.dir, p.dir + "/../victims");  // reachable as ../victims too
    fs::create_directory_symlink(p.dir + "/../victims", v.dir);
    WriteFile(p.dir + "/p.qfp", lines);
    RunResult r = Qforge(p, "-makefile p.qfp");
    fs::remove(v.dir);
    fs::rename(p.dir + "/../victims", v.dir);
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("The project file names a file outside its directory: " + refused), std::string::npos)
        << r.output;
    v.ExpectUntouched();
    EXPECT_FALSE(fs::exists(p.dir + "/PROG.asm"));
  }
}

TEST(WrittenFiles, ProjectNamesAreTakenInTheProjectsDirectory) {
  Program p("PRINT \"x\"\n", "PROG");
  fs::create_directories(p.dir + "/proj");
  WriteFile(p.dir + "/proj/PROG.bas", "PRINT \"in the project\"\n");
  WriteFile(p.dir + "/proj/p.qfp",
            "programfile: PROG.bas\nasmfile: out.asm\nerrorfile: err.txt\ncompletedfile: done.txt\n"
            "parameters: \"-exefile PROG.EXE\"\n");
  RunResult r = Qforge(p, "-makefile proj/p.qfp");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(ReadText(p.dir + "/proj/out.asm").find("in the project"), std::string::npos);
  EXPECT_EQ(ReadText(p.dir + "/proj/done.txt"), "COMPILED\n");
  EXPECT_TRUE(fs::exists(p.dir + "/proj/err.txt"));
  EXPECT_TRUE(fs::exists(p.dir + "/proj/PROG.EXE"));
  // Outside the project directory, only what was there before.
  EXPECT_FALSE(fs::exists(p.dir + "/out.asm"));
  EXPECT_FALSE(LeftPrivateFiles(p.dir));
}

// A file name that a tool would read as an option (NASM's response file
// here) reaches it as a file name; one argument stays one value.
TEST(WrittenFiles, NamesReachTheToolsAndTheOptionsAsGiven) {
  Victims v;
  Program p("PRINT \"mine\"\n", "PROG");
  WriteFile(p.dir + "/rsp", "-l " + v.dir + "/listing.lst\n");
  RunResult tools = Qforge(p, "-basfile PROG.bas -outfile -@rsp -exefile P.EXE");
  ASSERT_EQ(tools.status, 0) << tools.output;
  EXPECT_NE(ReadText(p.dir + "/-@rsp").find("mine"), std::string::npos);
  EXPECT_EQ(ReadText(p.dir + "/P.EXE").substr(0, 2), "MZ");
  v.ExpectUntouched();

  RunResult words = Qforge(p, "-basfile PROG.bas -outfile " + Quote("y.asm -keepworkfiles \"kw\""));
  ASSERT_EQ(words.status, 0) << words.output;
  EXPECT_TRUE(fs::exists(p.dir + "/y.asm -keepworkfiles \"kw\""));
  EXPECT_FALSE(fs::exists(p.dir + "/kw"));
  EXPECT_FALSE(fs::exists(p.dir + "/KW"));
}

// Two runs of one output at once: both succeed, and the output is there.
TEST(WrittenFiles, TwoRunsOfOneOutputBothLeaveIt) {
  std::string source;
  for (int i = 0; i < 3000; ++i) source += "PRINT \"line " + std::to_string(i) + "\"\n";
  Program p(source, "PROG");
  for (int attempt = 0; attempt < 3; ++attempt) {
    const std::string run = Quote(QF_QFORGE_EXE) + " -basfile PROG.bas -outfile PROG.asm >/dev/null";
    RunResult r = RunCommand("cd " + Quote(p.dir) + " || exit 1; (" + run + "; echo one=$?) & (" + run +
                             "; echo two=$?) & wait; ls PROG.asm");
    EXPECT_NE(r.output.find("one=0"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("two=0"), std::string::npos) << r.output;
    EXPECT_TRUE(fs::is_regular_file(p.dir + "/PROG.asm"));
    EXPECT_FALSE(LeftPrivateFiles(p.dir));
  }
}

// A signal while a tool makes the executable stops the tool, removes what it
// made and ends the run with 128 + the signal; a second signal, sent at
// once, changes nothing of that.
TEST(WrittenFiles, ASignalWhileAToolRunsStopsItAndLeavesNothing) {
  struct Case {
    const char* signal;
    int number;
    int count;
  };
  const Case cases[] = {{"TERM", 15, 1}, {"INT", 2, 1}, {"HUP", 1, 1}, {"TERM", 15, 2}, {"INT", 2, 2}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.signal) + " x" + std::to_string(k.count));
    Program p("PRINT \"x\"\n", "PROG");
    fs::create_directories(p.dir + "/bin");
    fs::create_directories(p.dir + "/tmp");
    // An assembler that says where it runs and then takes its time.
    WriteFile(p.dir + "/bin/nasm", "#!/bin/sh\necho $$ > tool.tmp && mv tool.tmp tool.pid\nexec sleep 20\n");
    fs::permissions(p.dir + "/bin/nasm", fs::perms::owner_all);
    std::string kill = "kill -" + std::string(k.signal) + " $q";
    if (k.count == 2) kill += "; " + kill;
    RunResult r = RunCommand("cd " + Quote(p.dir) + " || exit 1; PATH=" + Quote(p.dir + "/bin") + ":$PATH TMPDIR=" +
                             Quote(p.dir + "/tmp") + " " + Quote(QF_QFORGE_EXE) +
                             " -basfile PROG.bas -outfile PROG.asm -exefile PROG.EXE >/dev/null & q=$!; "
                             "n=0; while [ ! -f tool.pid ] && [ $n -lt 500 ]; do sleep 0.02; n=$((n+1)); done; " +
                             kill + "; wait $q; echo status=$?; sleep 0.2; "
                                    "kill -0 $(cat tool.pid) 2>/dev/null && echo orphan; true");
    EXPECT_NE(r.output.find("status=" + std::to_string(128 + k.number)), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("orphan"), std::string::npos) << r.output;
    EXPECT_TRUE(fs::is_empty(p.dir + "/tmp"));
    EXPECT_FALSE(fs::exists(p.dir + "/PROG.EXE"));
    EXPECT_FALSE(LeftPrivateFiles(p.dir));
  }
}

// What cannot be written or read says which file and why; a FIFO or a device
// is refused without waiting on it; a huge line is cut in the report.
TEST(WrittenFiles, FailuresNameTheFileAndSayWhy) {
  Program p("%%INCLUDE \"fifo\"\n", "PROG");
  ASSERT_EQ(RunCommand("mkfifo " + Quote(p.dir + "/fifo")).status, 0);
  RunResult fifo = Qforge(p, "-basfile PROG.bas -outfile PROG.asm", "timeout 10");
  EXPECT_EQ(fifo.status, 1) << fifo.output;
  EXPECT_NE(fifo.output.find("Can't include fifo (a FIFO, not a file)"), std::string::npos) << fifo.output;

  WriteFile(p.dir + "/dev.bas", "%%INCLUDE \"/dev/zero\"\n");
  RunResult device = Qforge(p, "-basfile dev.bas -outfile PROG.asm", "timeout 10");
  EXPECT_NE(device.output.find("Can't include /dev/zero (a device, not a file)"), std::string::npos)
      << device.output;

  RunResult source = Qforge(p, "-basfile fifo -outfile PROG.asm", "timeout 10");
  EXPECT_EQ(source.status, 1) << source.output;
  EXPECT_NE(source.output.find("Can't open source file: FIFO (a FIFO, not a file)"), std::string::npos)
      << source.output;

  // A device at the output's name is written to, never replaced by a file
  // (a node of its own, where this user may make one); a FIFO there is
  // refused without waiting on it.
  WriteFile(p.dir + "/ok.bas", "PRINT \"x\"\n");
  if (RunCommand("mknod " + Quote(p.dir + "/null") + " c 1 3").status == 0) {
    RunResult failed = Qforge(p, "-basfile dev.bas -outfile null");
    EXPECT_EQ(failed.status, 1) << failed.output;
    EXPECT_TRUE(fs::is_character_file(p.dir + "/null"));
    RunResult nulled = Qforge(p, "-basfile ok.bas -outfile null");
    EXPECT_EQ(nulled.status, 0) << nulled.output;
    EXPECT_TRUE(fs::is_character_file(p.dir + "/null"));
  }
  RunResult toFifo = Qforge(p, "-basfile ok.bas -outfile fifo", "timeout 10");
  EXPECT_EQ(toFifo.status, 1) << toFifo.output;
  EXPECT_NE(toFifo.output.find("Can't create file: fifo (a FIFO, not a file)"), std::string::npos) << toFifo.output;
  EXPECT_TRUE(fs::is_fifo(p.dir + "/fifo"));
  EXPECT_FALSE(LeftPrivateFiles(p.dir));

  // A file size limit stands for a full disk: the write fails as it would.
  WriteFile(p.dir + "/big.bas", std::string(20000, '\'') + "\nPRINT \"x\"\n");
  RunResult full = RunCommand("cd " + Quote(p.dir) + " && trap '' XFSZ && ulimit -f 8 && " + Quote(QF_QFORGE_EXE) +
                              " -basfile big.bas -outfile t.asm");
  EXPECT_EQ(full.status, 1) << full.output;
  EXPECT_NE(full.output.find("Can't write file: t.asm (File too large)"), std::string::npos) << full.output;
  EXPECT_FALSE(fs::exists(p.dir + "/t.asm"));
  EXPECT_FALSE(LeftPrivateFiles(p.dir));

  WriteFile(p.dir + "/long.bas", "PRINT \"x\" " + std::string(200000, '+') + "\n");
  RunResult line = Qforge(p, "-basfile long.bas -outfile PROG.asm");
  EXPECT_EQ(line.status, 1);
  EXPECT_LT(line.output.size(), 5000u) << line.output.substr(0, 300);
  EXPECT_NE(line.output.find(std::string(50, '+') + "...\n"), std::string::npos);
}

}  // namespace
}  // namespace qf::test
