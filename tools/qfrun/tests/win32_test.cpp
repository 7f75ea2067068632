// Whole runs of small Win32 programs (tests/win32/*.asm): assembled with
// nasm -f win32, linked into PE executables with the mingw-w64 tools, run
// by qfrun; checked by their screen text, exit status and report.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include "run_support.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using namespace qfrun_test;

bool missing(const std::string& tool) { return tool.empty() || tool.find("NOTFOUND") != std::string::npos; }

class Win32Programs : public ::testing::Test {
 protected:
  static fs::path work;

  static void SetUpTestSuite() {
    char tmpl[] = "/tmp/qfrun-w32-XXXXXX";
    work = mkdtemp(tmpl);
  }
  static void TearDownTestSuite() { fs::remove_all(work); }

  void SetUp() override {
    if (missing(QFRUN_NASM) || missing(QFRUN_MINGW_LD) || missing(QFRUN_MINGW_DLLTOOL))
      GTEST_SKIP() << "nasm and the mingw-w64 binutils (i686-w64-mingw32-ld, -dlltool) are "
                      "needed to link the Win32 test programs";
  }

  static bool sh(const std::string& cmd, const std::string& what) {
    std::string full = cmd + " 2>" + quote((work / "tool.err").string());
    if (std::system(full.c_str()) == 0) return true;
    ADD_FAILURE() << what << " failed: " << slurp(work / "tool.err");
    return false;
  }

  // Links tests/win32/NAME.asm into work/NAME.EXE (once).
  static fs::path build(const std::string& name) {
    fs::path exe = work / (name + ".EXE");
    if (fs::exists(exe)) return exe;
    std::string dir = std::string(QFRUN_TEST_DIR) + "/win32/";
    std::string libs;
    for (const char* dll : {"kernel32", "user32", "gdi32"}) {
      fs::path lib = work / (std::string("lib") + dll + ".a");
      if (!fs::exists(lib) &&
          !sh(std::string(QFRUN_MINGW_DLLTOOL) + " -d " + quote(dir + dll + ".def") + " -l " + quote(lib.string()),
              "dlltool"))
        return exe;
      libs += " " + quote(lib.string());
    }
    fs::path obj = work / (name + ".o");
    if (sh(std::string(QFRUN_NASM) + " -f win32 -I " + quote(dir) + " " + quote(dir + name + ".asm") + " -o " +
               quote(obj.string()),
           "nasm " + name))
      sh(std::string(QFRUN_MINGW_LD) + " -m i386pe --subsystem console -e start -o " + quote(exe.string()) + " " +
             quote(obj.string()) + libs,
         "ld " + name);
    return exe;
  }

  static Result run(const std::string& name, const std::vector<std::string>& args = {}) {
    return run_qfrun(build(name), args, work);
  }
};

fs::path Win32Programs::work;

TEST_F(Win32Programs, LoaderTrapsAndClock) {
  // The entry point's RET ends the process with EAX (42); a failed check
  // exits with its own number.
  Result r = run("basic", {"--time", "13:45:00"});
  EXPECT_EQ(r.status, 42) << r.err;
  EXPECT_EQ(r.out, "");
}

TEST_F(Win32Programs, Heap) {
  Result r = run("heap");
  EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(Win32Programs, FilesStayInsideTheDirectory) {
  fs::path dir = work / "files";
  fs::create_directories(dir);
  Result r = run("files", {"--dir", dir.string()});
  EXPECT_EQ(r.status, 0) << r.err;
  // Made as "Out.txt" and opened again as "OUT.TXT": the name keeps the
  // case it was made with, as on Windows.
  EXPECT_EQ(slurp(dir / "Out.txt"), "hello world");
  EXPECT_FALSE(fs::exists(dir / "OUT.TXT"));
  EXPECT_NE(r.err.find("refused path outside the directory"), std::string::npos) << r.err;
}

TEST_F(Win32Programs, FaultsReachTheExceptionFilter) {
  // Divide error, CLI, IN resumed by the filter; the write to code ends the
  // run when the filter answers EXCEPTION_EXECUTE_HANDLER.
  Result r = run("faults");
  EXPECT_EQ(r.status, 126) << r.err;
  EXPECT_NE(r.err.find("write to read-only memory"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("C0000005"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("filter returned 1"), std::string::npos) << r.err;
}

TEST_F(Win32Programs, WindowPaintsKeysScrollsAndCloses) {
  // 's' scrolls the painted "Hello" off the top: it is printed first.
  Result r = run("window", {"--keys", "ab\\{UP}s\\{F1}c"});
  EXPECT_EQ(r.status, 5) << r.err;
  EXPECT_EQ(r.out, "Hello\nHello\n ab^^c\n");
}

TEST_F(Win32Programs, TextOutsideTheCellsStopsTheRun) {
  // The stock OEM font is 8x12: its text leaves each 8x16 cell's lower part
  // unpainted, which the window's model of the text screen cannot show.
  Result r = run("window", {"--keys", "at"});
  EXPECT_EQ(r.status, 127) << r.err;
  EXPECT_NE(r.err.find("TextOutA at 8,16 in a 8x12 font: the cell's background is painted only partly"),
            std::string::npos)
      << r.err;
}

TEST_F(Win32Programs, TheUserClosesTheWindowWhileTheProgramRuns) {
  // The close comes before the keys: WM_SYSCOMMAND SC_CLOSE, WM_CLOSE,
  // WM_DESTROY, and the program ends with its quit code.
  Result r = run("window", {"--keys", "abc", "--close-after", "1"});
  EXPECT_EQ(r.status, 5) << r.err;
  EXPECT_EQ(r.out.find("abc"), std::string::npos) << r.out;
  Result bad = run("window", {"--close-after", "0"});
  EXPECT_EQ(bad.status, 125) << bad.err;
}

TEST_F(Win32Programs, UnimplementedImportFailsWhenCalled) {
  Result r = run("unsupported");
  EXPECT_EQ(r.status, 127);
  EXPECT_NE(r.err.find("kernel32.dll!GetCommandLineA"), std::string::npos) << r.err;
}

TEST_F(Win32Programs, ResourcesStayBoundedAndPointersAreChecked) {
  fs::path dir = work / "resources";
  fs::create_directories(dir);
  Result r = run("resources", {"--dir", dir.string(), "--disk", "5000", "--limit", "1e8"});
  std::string tail = r.err.substr(r.err.size() - std::min<size_t>(r.err.size(), 300));
  EXPECT_EQ(r.status, 128) << tail;
  EXPECT_EQ(fs::file_size(dir / "big.txt"), 5000u);
  EXPECT_NE(r.err.find("qfrun: message box \"title\\x1B]0;owned\\x07\\x1B[2J\": title\\x1B"), std::string::npos)
      << r.err.substr(0, 300);
  EXPECT_EQ(r.err.find_first_of("\x1B\x07"), std::string::npos);
  EXPECT_NE(r.err.find("further notes of the program are left out"), std::string::npos);
  EXPECT_LT(r.err.size(), 70000u);
  EXPECT_NE(r.err.find("for the work of services"), std::string::npos) << tail;
}

TEST_F(Win32Programs, LimitAndStats) {
  Result r = run("basic", {"--limit", "1000", "--stats"});
  EXPECT_EQ(r.status, 128);
  EXPECT_NE(r.err.find("instruction limit of 1000 reached"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("instructions executed"), std::string::npos) << r.err;
}

}  // namespace
