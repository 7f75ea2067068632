// INPUT and LINE INPUT on a real DPMI host: the DOS32 build runs in DOSBox
// under the HX host (HDPMI32.EXE), with the keys typed by a resident
// INT 16h program (fixtures/realhost/keys.asm), and must leave the screen
// the test machine shows for the same keys. Needs dosbox and the host's
// directory (QF_DPMI_DIR, or shared/tools/dpmi beside the checkout);
// skipped without them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/e2e.h"

namespace qf::test {
namespace {

namespace fs = std::filesystem;

fs::path HostDir() {
  std::vector<fs::path> candidates;
  if (const char* env = std::getenv("QF_DPMI_DIR")) candidates.push_back(env);
  candidates.push_back(fs::path(QF_TEST_DIR) / ".." / ".." / "shared" / "tools" / "dpmi");
  candidates.push_back(fs::path(QF_TEST_DIR) / ".." / ".." / ".." / "shared" / "tools" / "dpmi");
  for (const fs::path& p : candidates)
    if (fs::exists(p / "HDPMI32.EXE") && fs::exists(p / "dump.asm")) return p;
  return {};
}

// The rows of a screen text without blanks at their ends and without empty rows.
std::string Rows(const std::string& text) {
  std::istringstream in(text);
  std::string line, out;
  while (std::getline(in, line)) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    if (!line.empty()) out += line + "\n";
  }
  return out;
}

#ifdef QF_QFRUN_EXE

TEST(RealDpmiHost, InputReadsTypedLinesAsInTheTestMachine) {
  const fs::path host = HostDir();
  if (host.empty()) GTEST_SKIP() << "no HDPMI32.EXE (set QF_DPMI_DIR): INPUT is not run on a real DPMI host";
  if (std::system("command -v dosbox >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "dosbox is not installed: INPUT is not run on a real DPMI host";
  Program p(
      "INPUT \"Name\"; who$\n"
      "INPUT \"Two numbers\", a, b!\n"
      "INPUT n\n"
      "LINE INPUT \"Line: \"; l$\n"
      "PRINT who$; a + 1; b! * 2; n; \"[\"; l$; \"]\"\n",
      "PROG");
  RunResult compile = p.Compile("-exefile PROG.EXE");
  ASSERT_EQ(compile.status, 0) << compile.output;
  const std::string dir = p.dir;
  WriteFile(dir + "/keys.inc", "db 'Ada', 13, '42, 2.5', 13, 'x', 8, '7', 13, ' a, b ', 13\n");
  const std::string fixtures = std::string(QF_TEST_DIR) + "/fixtures/realhost/";
  ASSERT_EQ(RunCommand("nasm -f bin -I" + Quote(dir + "/") + " " + Quote(fixtures + "keys.asm") + " -o " +
                       Quote(dir + "/KEYS.COM"))
                .status,
            0);
  ASSERT_EQ(RunCommand("nasm -f bin " + Quote((host / "dump.asm").string()) + " -o " + Quote(dir + "/DUMP.COM")).status,
            0);
  fs::copy_file(host / "HDPMI32.EXE", dir + "/HDPMI32.EXE");
  WriteFile(dir + "/RUN.BAT", "@echo off\r\nHDPMI32 -r > NUL\r\nKEYS\r\ncls\r\nPROG\r\nDUMP SCREEN.TXT\r\n");
  RunCommand("cd " + Quote(dir) +
             " && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 60 dosbox -noconsole -c \"mount c .\" -c c: "
             "-c \"call RUN.BAT\" -c exit");
  const std::string real = Rows(ReadText(dir + "/SCREEN.TXT"));
  RunResult machine = RunCommand(Quote(QF_QFRUN_EXE) + " --dir " + Quote(dir) +
                                 " --keys 'Ada\\n42, 2.5\\nx\\b7\\n a, b \\n' " + Quote(dir + "/PROG.EXE") +
                                 " 2>/dev/null");
  EXPECT_EQ(machine.status, 0);
  EXPECT_EQ(real, "Name? Ada\nTwo numbers42, 2.5\n? 7\nLine:  a, b\nAda 43  5  7 [ a, b ]\n");
  EXPECT_EQ(Rows(machine.output), real);
}

#endif

}  // namespace
}  // namespace qf::test
