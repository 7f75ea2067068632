// The installed tools work on their own: cmake --install into a prefix that
// is then moved, and the Debian package cpack makes, each compile and run a
// program from a directory with nothing of the source tree in it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/e2e.h"

namespace qf::test {
namespace {

namespace fs = std::filesystem;

const char kProgram[] = "FOR i = 1 TO 3\n  PRINT \"line\" + STR$(i)\nNEXT\n";
const char kScreen[] = "line 1\nline 2\nline 3\n";

bool Have(const std::string& tool) { return RunCommand("command -v " + tool).status == 0; }

// Compiles and runs kProgram in a fresh directory with the tools of `bin`
// only, and checks the screen.
void CompileAndRunWith(const fs::path& bin, const fs::path& work) {
  fs::create_directories(work);
  WriteFile((work / "hello.bas").string(), kProgram);
  RunResult r = RunCommand("cd " + Quote(work.string()) + " && " + Quote((bin / "qforge").string()) +
                           " -basfile hello.bas -outfile hello.asm -exefile HELLO.EXE");
  ASSERT_EQ(r.status, 0) << r.output;
  r = RunCommand("cd " + Quote(work.string()) + " && " + Quote((bin / "qfrun").string()) + " HELLO.EXE");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output, kScreen);
}

TEST(Install, MovedPrefixCompilesAndRunsWithItsOwnLibrary) {
  if (!Have("nasm")) GTEST_SKIP() << "needs nasm";
  if (!fs::exists(fs::path(QF_BUILD_DIR) / "tools" / "qfrun" / "qfrun")) GTEST_SKIP() << "needs qfrun (Unicorn)";
  const fs::path temp = MakeTempDir();
  RunResult r = RunCommand("cmake --install " + Quote(QF_BUILD_DIR) + " --prefix " + Quote((temp / "p").string()));
  ASSERT_EQ(r.status, 0) << r.output;
  fs::rename(temp / "p", temp / "moved");
  const fs::path prefix = temp / "moved";
  for (const char* file : {"bin/qforge", "bin/qfrun", "share/quillforge/ainclude/code.asm",
                           "share/doc/quillforge/language.md", "share/doc/quillforge/examples/hello.bas",
                           "share/man/man1/qforge.1", "share/man/man1/qfrun.1"})
    EXPECT_TRUE(fs::exists(prefix / file)) << file;
  CompileAndRunWith(prefix / "bin", temp / "work");

  for (const char* tool : {"qforge", "qfrun"}) {
    r = RunCommand(Quote((prefix / "bin" / tool).string()) + " --version");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, std::string(tool) + " v0.21 alpha\n");
  }
  // The library used is the installed one, not the source tree's: a mark
  // put into the installed copy reaches the output.
  {
    std::ofstream(prefix / "share/quillforge/ainclude/code.asm", std::ios::app) << "; installed copy\n";
  }
  r = RunCommand("cd " + Quote((temp / "work").string()) + " && " + Quote((prefix / "bin/qforge").string()) +
                 " -basfile hello.bas -outfile again.asm");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(ReadText(temp / "work/again.asm").find("; installed copy"), std::string::npos);
  fs::remove_all(temp);
}

TEST(Install, DebianPackageHoldsTheSameLayout) {
  if (!Have("nasm") || !Have("dpkg-deb") || !Have("cpack")) GTEST_SKIP() << "needs nasm, dpkg-deb and cpack";
  if (!fs::exists(fs::path(QF_BUILD_DIR) / "tools" / "qfrun" / "qfrun")) GTEST_SKIP() << "needs qfrun (Unicorn)";
  const fs::path temp = MakeTempDir();
  RunResult r = RunCommand("cpack -G DEB --config " + Quote(std::string(QF_BUILD_DIR) + "/CPackConfig.cmake") +
                           " -B " + Quote((temp / "pkg").string()));
  ASSERT_EQ(r.status, 0) << r.output;
  fs::path deb;
  for (const auto& e : fs::directory_iterator(temp / "pkg"))
    if (e.path().extension() == ".deb") deb = e.path();
  ASSERT_FALSE(deb.empty()) << r.output;
  r = RunCommand("dpkg-deb --field " + Quote(deb.string()) + " Package Depends");
  EXPECT_NE(r.output.find("Package: quillforge"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("nasm"), std::string::npos) << r.output;
  // Unpacked where dpkg would put it, under a root of its own.
  r = RunCommand("dpkg-deb -x " + Quote(deb.string()) + " " + Quote((temp / "root").string()));
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(fs::exists(temp / "root/usr/share/quillforge/ainclude/code.asm"));
  EXPECT_TRUE(fs::exists(temp / "root/usr/share/man/man1/qforge.1"));
  CompileAndRunWith(temp / "root/usr/bin", temp / "work");
  fs::remove_all(temp);
}

}  // namespace
}  // namespace qf::test
