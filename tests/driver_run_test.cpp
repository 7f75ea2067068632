// Whole runs of the compiler, from the command line to the output file.
#include <algorithm>
#include <filesystem>

#include "driver_support.h"

namespace qf::test {
namespace {

namespace fs = std::filesystem;

// Gives each test a private directory holding the sample sources, a small run-time library and an
// empty temp directory. The members depend on their order: dir comes from scratch, temp from dir
// and env from temp, so moving one up would read a member that isn't built yet.
class DriverRun : public ::testing::Test {
 protected:
  TestCompilation scratch;  // only for its private directory
  std::string dir = scratch.dir;
  std::string temp = dir + "/temp";
  std::map<std::string, std::string> env{{"TEMP", temp}};

  // Taken while the fixture is constructed, before SetUp changes the directory.
  fs::path saved = fs::current_path();

  // Included files are found from the current directory, as in a real run.
  void SetUp() override {
    fs::current_path(dir);
    fs::create_directories(temp);
    // copy_file doesn't copy directories, so the fixture directory has to stay flat.
    for (auto& entry : fs::directory_iterator(std::string(QF_TEST_DIR) + "/fixtures/driver/run"))
      fs::copy_file(entry.path(), dir + "/" + entry.path().filename().string());
    // A small run-time library in the current directory, where the compiler looks first.
    fs::copy(std::string(QF_TEST_DIR) + "/fixtures/ainclude_min", dir + "/ainclude");
  }
  // The current directory belongs to the whole process; without this, later tests would start in
  // this test's directory.
  void TearDown() override { fs::current_path(saved); }
  bool TempIsEmpty() { return fs::is_empty(temp); }
};

TEST_F(DriverRun, UsageAndHelpStatuses) {
  EXPECT_EQ(RunQforge("", env).status, 2);
  EXPECT_EQ(RunQforge("-platform", env).status, 2);
  // Ends without waiting because RunQforge answers with key 27 unless told otherwise.
  EXPECT_EQ(RunQforge("-help", env).status, 0);
  EXPECT_TRUE(TempIsEmpty());
}

TEST_F(DriverRun, CompilesAndWritesTheCompletionFile) {
  std::string project = dir + "/proj.qfp";
  WriteFile(project, "programfile: " + dir + "/Main.BAS\nasmfile: " + dir + "/main.asm\ncompletedfile: " + dir +
                         "/done.txt\nerrorfile: " + dir + "/err.txt\n");
  QforgeRun r = RunQforge("-makefile " + project, env);
  // With an error file named, the report goes there and not to the console. It is appended so that
  // the skip check can see it; on success the file is empty and the text still ends with "File
  // created !".
  r.text += Join(ReadLines(dir + "/err.txt"));
  if (StoppedAtMissingStage(r)) GTEST_SKIP() << "needs the source preparation, frame and fix-up:\n" << r.text;
  ASSERT_EQ(r.status, 0) << r.text << Join(ReadLines(dir + "/err.txt"));
  EXPECT_TRUE(r.text.ends_with("File created !\n")) << r.text;
  EXPECT_EQ(ReadLines(dir + "/done.txt"), std::vector<std::string>{"COMPILED"});
  EXPECT_TRUE(fs::is_empty(dir + "/err.txt"));
  std::string output = Join(ReadLines(dir + "/main.asm"));
  EXPECT_NE(output.find("qfprog_start:\n"), std::string::npos);
  EXPECT_NE(output.find("qfprog_again:\n"), std::string::npos);
  EXPECT_TRUE(TempIsEmpty());
}

TEST_F(DriverRun, FileNamesFromTheCommandLineMatchIgnoringCase) {
  // The source name is read in capitals, directory included, so on a case-sensitive file system
  // the whole path must be matched ignoring case.
  QforgeRun r = RunQforge("-basfile " + dir + "/main.bas -outfile " + dir + "/main.asm", env);
  if (StoppedAtMissingStage(r)) GTEST_SKIP() << "needs the source preparation, frame and fix-up:\n" << r.text;
  EXPECT_EQ(r.status, 0) << r.text;
}

TEST_F(DriverRun, AFailedRunRemovesAnOldCompletionFileAndWritesNoOutput) {
  // Left in place, this old file would make the failed run look compiled.
  WriteFile(dir + "/done.txt", "COMPILED\n");
  std::string project = dir + "/proj.qfp";
  WriteFile(project, "programfile: " + dir + "/bad_include.bas\nasmfile: " + dir + "/prog.asm\ncompletedfile: " + dir +
                         "/done.txt\n");
  QforgeRun r = RunQforge("-makefile " + project, env);
  // No skip is needed in this test: its checks don't depend on which stage stopped the run.
  EXPECT_EQ(r.status, 1);
  EXPECT_FALSE(fs::exists(dir + "/done.txt"));
  EXPECT_FALSE(fs::exists(dir + "/prog.asm"));
  EXPECT_TRUE(TempIsEmpty());
}

TEST_F(DriverRun, AnErrorInAnIncludedFileNamesIt) {
  QforgeRun r = RunQforge("-basfile " + dir + "/bad_include.bas -outfile " + dir + "/prog.asm", env);
  if (StoppedAtMissingStage(r)) GTEST_SKIP() << "needs the source preparation:\n" << r.text;
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.log.find("<c4>Error  2: <c7>Line can't start with this text: \n<c15>12.5\n\nAt line:  3\n"
                       "Of file: badinc.bi\n\nLine text: \n12.5\n"),
            std::string::npos)
      << r.log;
}

TEST_F(DriverRun, TheErrorFileReceivesTheReport) {
  std::string project = dir + "/proj.qfp";
  WriteFile(project, "programfile: " + dir + "/bad_include.bas\nasmfile: " + dir + "/prog.asm\nerrorfile: " + dir +
                         "/err.txt\n");
  QforgeRun r = RunQforge("-makefile " + project, env);
  EXPECT_EQ(r.status, 1);
  std::vector<std::string> report = ReadLines(dir + "/err.txt");
  // Guards report[0] below, which must not be read from an empty vector.
  ASSERT_FALSE(report.empty()) << r.text;
  EXPECT_TRUE(report[0].starts_with("Error ")) << report[0];
  EXPECT_EQ(r.text.find("Error "), std::string::npos) << r.text;
}

TEST_F(DriverRun, AMissingSourceFileIsNamed) {
  QforgeRun r = RunQforge("-basfile " + dir + "/absent.bas -outfile " + dir + "/prog.asm", env);
  // Checked ahead of the skip, since a run stopped at a missing stage is expected to give 1 as
  // well.
  EXPECT_EQ(r.status, 1);
  if (StoppedAtMissingStage(r)) GTEST_SKIP() << "needs the source preparation:\n" << r.text;
  EXPECT_NE(r.text.find("ABSENT.BAS"), std::string::npos) << r.text;
  EXPECT_FALSE(fs::exists(dir + "/prog.asm"));
}

// The work files live in memory: no temporary directory is needed, the run
// leaves nothing but its output, and -keepworkfiles writes the texts out.
TEST_F(DriverRun, WorkFilesNeedNoDirectoryAndAreKeptOnRequest) {
  // Sorted because directory iteration has no fixed order and the lists are compared element by
  // element.
  auto listing = [&] {
    std::vector<std::string> names;
    for (auto& e : fs::recursive_directory_iterator(dir)) names.push_back(e.path().string());
    std::sort(names.begin(), names.end());
    return names;
  };
  std::vector<std::string> before = listing();
  // Neither variable names an existing directory. If the run created it, the listing below would
  // show it as an extra entry.
  std::map<std::string, std::string> missingTemp{{"TEMP", dir + "/absent"}, {"TMP", dir + "/absent"}};
  QforgeRun r = RunQforge("-basfile main.bas -outfile main.asm", missingTemp);
  ASSERT_EQ(r.status, 0) << r.text;
  // The output is the one new entry allowed; sorting again puts it where listing() would.
  before.push_back(dir + "/main.asm");
  std::sort(before.begin(), before.end());
  EXPECT_EQ(listing(), before);

  r = RunQforge("-basfile main.bas -outfile again.asm -keepworkfiles Kept/Work", missingTemp);
  ASSERT_EQ(r.status, 0) << r.text;
  // Keeping the work files must not change the generated program.
  EXPECT_EQ(Join(ReadLines(dir + "/again.asm")), Join(ReadLines(dir + "/main.asm")));
  const std::string kept = dir + "/Kept/Work/";  // the name as typed
  // at(0) throws on an empty file, where [0] would be undefined.
  EXPECT_EQ(ReadLines(kept + "cleanbas.tmp").at(0), "MAIN.BAS");
  EXPECT_EQ(ReadLines(kept + "out.asm").at(0), "FINIT");
  std::vector<std::string> frame = ReadLines(kept + "tmp.asm");
  // Compares whole lines, so both blanks after NEAR count.
  EXPECT_NE(std::find(frame.begin(), frame.end(), "JMP NEAR  afterqf"), frame.end());
  for (const char* name : {"tmpend.asm", "dat.asm"}) EXPECT_TRUE(fs::exists(kept + name)) << name;
}

}  // namespace
}  // namespace qf::test
