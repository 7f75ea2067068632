// -exefile: the executable made from the output with the outside tools.
#include <gtest/gtest.h>

#include <filesystem>

#include "driver/executable.h"
#include "support/e2e.h"

namespace qf::test {
namespace {

namespace fs = std::filesystem;

// Checks that DLLs come back in order of first mention, each with its names in the order they were
// imported. DLL names are compared in lower case and with the extension added, so kernel32 and
// KERNEL32.DLL share one entry. A name already assigned to a DLL is not listed under a second one.
TEST(CollectImports, GroupsNamesByDllOnce) {
  const std::string text =
      "EXTERN Beep\n"
      "IMPORT Beep kernel32\n"                  // no extension: ".dll" is added
      "  import   ExitProcess  KERNEL32.DLL\n"  // the same DLL in other case, blanks around
      "IMPORT MessageBoxA user32.dll\n"
      "IMPORT Beep user32.dll\n"  // imported again: keeps its first DLL
      "; IMPORT Commented out.dll\n"
      "CALL [Beep]\n";
  std::vector<DllImports> got = CollectImports(text);
  // This has to be an ASSERT: the lines below index got[0] and got[1], which must exist.
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].dll, "kernel32.dll");
  EXPECT_EQ(got[0].names, (std::vector<std::string>{"Beep", "ExitProcess"}));
  EXPECT_EQ(got[1].dll, "user32.dll");
  EXPECT_EQ(got[1].names, (std::vector<std::string>{"MessageBoxA"}));
}

// Returns size bytes from offset, or an empty string when the file is shorter, so a truncated file
// fails the comparison instead of making substr throw.
std::string Header(const std::string& file, std::size_t offset, std::size_t size) {
  std::string all = ReadText(file);
  return all.size() >= offset + size ? all.substr(offset, size) : "";
}

// The PE's subsystem word (2 GUI, 3 console).
int Subsystem(const std::string& file) {
  std::string all = ReadText(file);
  // The DOS header is 0x40 bytes long and holds the position of the PE header at 0x3C. A shorter
  // file has no such field.
  if (all.size() < 0x40) return -1;
  // The casts to uint8_t stop bytes above 0x7F from being sign-extended. Two bytes of the position
  // are read, which covers positions up to 0xFFFF.
  uint32_t pe = static_cast<uint8_t>(all[0x3C]) | static_cast<uint8_t>(all[0x3D]) << 8;
  // The length test comes first because compare throws when pe lies past the end. The signature is
  // built with an explicit length, since a plain literal would end at its first zero byte.
  if (all.size() < pe + 0x5E || all.compare(pe, 4, std::string("PE\0\0", 4)) != 0) return -1;
  // 0x5C is 4 signature bytes, 20 bytes of file header and 68 bytes into the optional header. The
  // low byte is enough for the values 2 and 3.
  return static_cast<uint8_t>(all[pe + 0x5C]);
}

// PROG.EXE runs in the test machine, ends normally and prints `screen`.
void ExpectPrints(const Program& p, const std::string& screen) {
#ifdef QF_QFRUN_EXE
  // Runs the program only in builds that define QF_QFRUN_EXE; elsewhere the helper checks nothing
  // and the tests rely on their other expectations.
  RunResult run = RunCommand(Quote(QF_QFRUN_EXE) + " --dir " + Quote(p.dir) + " " + Quote(p.dir + "/PROG.EXE"));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(Screen(run.output), screen);
#else
  (void)p, (void)screen;
#endif
}

TEST(ExeFile, DosProgramRunsFromTheExecutable) {
  Program p("PRINT \"made in one step\"\n", "PROG");
  RunResult r = p.Compile("-exefile PROG.EXE");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("Executable created: PROG.EXE"), std::string::npos) << r.output;
  EXPECT_TRUE(fs::exists(p.dir + "/PROG.asm"));  // the output file stays
  EXPECT_EQ(Header(p.dir + "/PROG.EXE", 0, 2), "MZ");
  ExpectPrints(p, "made in one step\n");
}

// The same platform gives two kinds of executable: with -maketextwindow true it is a GUI program,
// without it a console program.
TEST(ExeFile, Win32SubsystemFollowsTheTextWindow) {
  Program window("PRINT \"x\"\n", "PROG");
  ASSERT_EQ(window.Compile("-platform win32 -maketextwindow true -exefile PROG.EXE").status, 0);
  EXPECT_EQ(Subsystem(window.dir + "/PROG.EXE"), 2);
  Program console("a% = 1\n", "PROG");
  ASSERT_EQ(console.Compile("-platform win32 -exefile PROG.EXE").status, 0);
  EXPECT_EQ(Subsystem(console.dir + "/PROG.EXE"), 3);
}

// Follows one imported and one exported procedure through to the PE tables. The DLL is written
// without an extension in the source but appears as kernel32.dll in the import table.
TEST(ExeFile, Win32ImportsAndExportsLink) {
  Program p(
      "DECLARE FUNCTION Ticks&() USEDLL(kernel32) GetTickCount\n"
      "DECLARE SUB Total(x&) EXPORT TotalOf\n"
      "a& = Ticks&()\n"
      "Total 5\n"
      "END\n"
      "SUB Total(x&) EXPORT\n"
      "PRINT STR$(x&)\n"
      "END SUB\n",
      "PROG");
  RunResult r = p.Compile("-platform win32 -maketextwindow true -exefile PROG.EXE");
  ASSERT_EQ(r.status, 0) << r.output;
  RunResult dump = RunCommand("i686-w64-mingw32-objdump -p " + Quote(p.dir + "/PROG.EXE"));
  ASSERT_EQ(dump.status, 0) << dump.output;
  EXPECT_NE(dump.output.find("DLL Name: kernel32.dll"), std::string::npos) << dump.output;
  EXPECT_NE(dump.output.find("GetTickCount"), std::string::npos);
  EXPECT_NE(dump.output.find("TotalOf"), std::string::npos) << "export table";
  // STR$ puts a blank in front of a positive number, hence " 5".
  ExpectPrints(p, " 5\n");
}

// A tool that fails or is missing: exit status 3, the tool named with its first
// messages, and no executable left behind (not even an old one).
TEST(ExeFile, ToolFailuresLeaveNoExecutable) {
  Program p("PRINT \"x\"\n", "PROG");
  fs::create_directories(p.dir + "/bin");
  WriteFile(p.dir + "/bin/nasm", "#!/bin/sh\necho 'PROG.asm:1: error: something is wrong'\nexit 1\n");
  // The fake nasm needs the execute permission, or the PATH search would not accept it as a
  // program.
  fs::permissions(p.dir + "/bin/nasm", fs::perms::owner_all);
  struct Case {
    std::string path, expect;
  } cases[] = {
      {p.dir + "/bin", "nasm failed with exit status 1\n  PROG.asm:1: error: something is wrong"},
      {p.dir + "/nothing", "nasm was not found on PATH"},
  };
  for (const Case& c : cases) {
    // The old file is written again for each case, so its absence afterwards shows that the
    // failing run removed it.
    WriteFile(p.dir + "/PROG.EXE", "stale");
    // PATH is replaced, not extended, so an installed nasm cannot be picked up. The compiler
    // itself is started through QF_QFORGE_EXE.
    RunResult r = RunCommand("cd " + Quote(p.dir) + " && PATH=" + Quote(c.path) + " " + Quote(QF_QFORGE_EXE) +
                             " -basfile PROG.bas -outfile PROG.asm -exefile PROG.EXE");
    EXPECT_EQ(r.status, 3) << r.output;
    EXPECT_NE(r.output.find(c.expect), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(p.dir + "/PROG.EXE"));
    // The assembly output is complete before the tools start, so their failure leaves it in place.
    EXPECT_TRUE(fs::exists(p.dir + "/PROG.asm"));
  }
}

}  // namespace
}  // namespace qf::test
