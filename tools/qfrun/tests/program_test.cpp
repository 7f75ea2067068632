// Whole runs: small NASM programs (tests/programs) assembled with
// nasm -f bin, run by the qfrun executable, checked by their screen text,
// exit status and report.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include "run_support.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using namespace qfrun_test;

class Programs : public ::testing::Test {
 protected:
  static fs::path work;

  static void SetUpTestSuite() {
    char tmpl[] = "/tmp/qfrun-test-XXXXXX";
    work = mkdtemp(tmpl);
  }
  static void TearDownTestSuite() { fs::remove_all(work); }

  // Assembles tests/programs/NAME.asm into work/NAME.EXE (once).
  static fs::path build(const std::string& name) {
    fs::path exe = work / (name + ".EXE");
    if (std::string(QFRUN_NASM).find("NOTFOUND") != std::string::npos) {
      ADD_FAILURE() << "nasm is needed to assemble the test programs";
      return exe;
    }
    if (fs::exists(exe)) return exe;
    std::string tests = QFRUN_TEST_DIR;
    std::string cmd = QFRUN_NASM;
    cmd.append(" -f bin -I ").append(quote(tests + "/"));
    cmd.append(" ").append(quote(tests + "/programs/" + name + ".asm"));
    cmd.append(" -o ").append(quote(exe.string()));
    cmd.append(" 2>").append(quote((work / "nasm.err").string()));
    if (std::system(cmd.c_str()) != 0) {
      ADD_FAILURE() << "nasm failed for " << name << ": " << slurp(work / "nasm.err");
    }
    return exe;
  }

  static Result run(const std::string& name, const std::vector<std::string>& args) {
    return run_qfrun(build(name), args, work);
  }
};

fs::path Programs::work;

TEST_F(Programs, StubSwitchesToProtectedModeAndImageModeStartsTheSame) {
  for (auto mode : {std::vector<std::string>{}, std::vector<std::string>{"--image"}}) {
    Result r = run("hello", mode);
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_EQ(r.out, "Hello from protected mode\nDOS\n");
    EXPECT_EQ(r.err, "");
  }
  Result r = run("hello", {"--no-dpmi"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "This program needs a DPMI host.\n");
}

TEST_F(Programs, PlainRealModeProgramWithItsOwnInterruptHandler) {
  Result r = run("realmode", {});
  EXPECT_EQ(r.status, 5) << r.err;
  EXPECT_EQ(r.out, "\n\n   *real mode\n");
}

TEST_F(Programs, ClockFollowsInstructionsAndCommandTailIsInThePsp) {
  // Three ticks for 3,000,000 instructions; 12:34:56 plus those ticks
  // (0.16 s); the tail keeps its leading blank.
  Result r = run("clock", {"--time", "12:34:56", "--args", "hello there"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "0003 0C22 3810  hello there\n");
  r = run("clock", {});
  EXPECT_EQ(r.out, "0003 0000 0010\n");
}

TEST_F(Programs, ScreenPrintsScrolledRowsFirstAndTrimsBlanks) {
  Result r = run("screen", {});
  std::string want = "Line 01" + std::string(33, ' ') + "VIDEO\n";
  for (int i = 2; i <= 30; ++i) want += (i < 10 ? "Line 0" : "Line ") + std::to_string(i) + "\n";
  want += "\n     XXX\n";
  EXPECT_EQ(r.out, want);
  EXPECT_EQ(r.status, 24 + 5) << r.err;  // cursor row + column from INT 10h AH=03h
}

TEST_F(Programs, DpmiMemoryDescriptorsAndVectors) {
  Result r = run("dpmi", {});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(r.out, "0000005A" + std::string(71, ' ') +
                       "Z\n"         // version; Z written through a selector
                       "CCCCCCCC\n"  // a new block is not cleared
                       "resize ok\n"
                       "00008023\n"  // the handle a block had before it moved
                       "00008013\n"  // a block larger than the host has
                       "00008021\n"  // access rights of privilege level 0
                       "000B8000\n"  // base read back
                       "000000F3\n"  // descriptor read back (accessed bit set by the load)
                       "!\n"         // the host's INT 10h handler called as the INT statement does
                       "00008022\n"  // a data selector as an interrupt handler
                       "00000042\n"  // INT 60h through the program's own handler
                       "all ok\n");
}

TEST_F(Programs, ServicesAnswerAsTheHostAndDosDo) {
  fs::path dir = work / "services";
  fs::create_directories(dir);
  Result r = run("services", {"--dir", dir.string()});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(r.out,
            "00000002\n"  // video mode 2
            "00008021\n"  // no descriptors asked for
            "00017FFF\n"  // 96 KiB of DOS memory: the first selector's limit
            "00007FFF\n"  // and the second's
            "00008022\n"  // freeing DOS memory through a selector of another kind
            "00008021\n"  // a buffer past its segment's limit
            "00000006\n"  // writing to device handle 3 after closing it
            "00000003\n"  // the next file takes that handle
            "all ok\n");
  EXPECT_TRUE(fs::exists(dir / "NEW.TXT"));
  // A mode switch whose ES is not the program's DOS memory for the host.
  r = run("badprivate", {});
  EXPECT_EQ(r.status, 126);
  EXPECT_EQ(r.err.rfind("qfrun: DPMI mode switch with ES=B800, not 512 bytes", 0), 0u) << r.err;
}

TEST_F(Programs, PortsKeepTheCrtRegistersAndFloatElsewhere) {
  Result r = run("ports", {});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(r.out,
            "0000200A\n"    // index and data read back as one word
            "0000001E\n"    // a word written at the index port set a register
            "FFFFFFFF\n"    // nothing at port 300h
            "00000009\n");  // retrace bits change between reads
}

TEST_F(Programs, FilesStayInsideTheDirectory) {
  fs::path dir = work / "files";
  fs::create_directories(dir / "sub");
  std::ofstream(work / "outside.txt") << "secret";
  fs::create_symlink(work / "outside.txt", dir / "link.txt");
  std::ofstream(dir / "DEL.TXT") << "x";
  std::ofstream(dir / "sub" / "Inner.txt") << "inner";
  Result r = run("files", {"--dir", dir.string()});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "00000010\n"          // size from a seek to the end
            "Written by qfrun\n"  // read back
            "error 00000005\n"    // ..\escape.txt
            "error 00000005\n"    // c:\sub\..\out.txt
            "error 00000005\n"    // a symbolic link to a file outside
            "error 00000002\n"    // missing.txt
            "error 00000003\n"    // drive D:
            "ok\n"                // sub\inner.txt in another letter case
            "ok\n"                // DEL.TXT deleted
            "Written b\n");       // handle 1 is the screen
  EXPECT_EQ(slurp(dir / "OUT.TXT"), "Written by qfrun");
  EXPECT_FALSE(fs::exists(dir / "DEL.TXT"));
  EXPECT_FALSE(fs::exists(work / "escape.txt"));
  EXPECT_EQ(slurp(work / "outside.txt"), "secret");
  EXPECT_NE(r.err.find("refused path outside the directory"), std::string::npos);
}

TEST_F(Programs, DiskQuotaPositionsAndNamesThatAreNoFile) {
  fs::path dir = work / "resources";
  fs::create_directories(dir);
  Result r = run("resources", {"--dir", dir.string(), "--disk", "10000", "--keys", "w"});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(r.out,
            "00001000\n00001000\n"
            "00000710\n"        // what is left of 10000 bytes: a full disk writes less
            "00000000\n"        // and then nothing, without an error
            "ok\nok\n"          // positions 7FFFFFFFh, FFFFFFFEh
            "ok\n"              // FFFFFFFFh
            "error 00000019\n"  // one past it
            "ok\n"              // the file deleted: its room is free
            "00001000\n");
  EXPECT_EQ(fs::file_size(dir / "BIG.TXT"), 4096u);

  // Opening a FIFO would wait for a writer: it is refused without being opened.
  ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0644), 0);
  std::ofstream(work / "victim.txt") << "keep";
  fs::create_symlink(work / "victim.txt", dir / "link.txt");
  std::ofstream(dir / "in.txt") << "in";
  r = run("resources", {"--dir", dir.string(), "--keys", "n"});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(r.out,
            "error 00000005\n"  // open the FIFO
            "error 00000005\n"  // create over it
            "error 00000005\n"  // delete the symbolic link
            "error 00000003\n"  // in.txt with a backslash after it
            "ok\n");
  EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
  EXPECT_NE(r.err.find("qfrun: refused file that is not a regular file: \"pipe\""), std::string::npos) << r.err;

  // The host's work for DPMI blocks counts against the limit, and real time
  // is bounded too.
  r = run("resources", {"--keys", "m", "--limit", "2e7"});
  EXPECT_EQ(r.status, 128) << r.err;
  EXPECT_NE(r.err.find("for the work of services"), std::string::npos) << r.err;
  r = run("fail", {"--keys", "l", "--limit", "1e15", "--time-limit", "1"});
  EXPECT_EQ(r.status, 128) << r.err;
  EXPECT_EQ(r.err.rfind("qfrun: time limit of 1 second reached at ", 0), 0u) << r.err;
}

TEST_F(Programs, KeyboardFromArgumentAndFile) {
  Result r = run("keys", {"--keys", "xy\\{UP}typed line\\n"});
  EXPECT_EQ(r.status, 129) << r.err;
  EXPECT_NE(r.err.find("qfrun: no keys left: the program waits for a key at "), std::string::npos) << r.err;
  EXPECT_EQ(r.out,
            "00002D78\n00002D78\n00001579\n00004800\n"
            "typed line\n"  // DOS echoes the line it reads
            "0000000C\n"    // its length with CR LF
            "no key\n"
            "0000011B\n");  // Escape once the input has run out, then the next read ends the run
  fs::path keys = work / "keys.txt";
  std::ofstream(keys) << "abc\r\nfrom file\n";
  r = run("keys", {"--keys-file", keys.string()});
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(r.out,
            "00001E61\n00001E61\n00003062\n00002E63\n"
            "\n00000002\n"  // the CR LF after abc ends an empty line
            "FAILED\n");    // "from file" is still waiting: a key is ready
}

TEST_F(Programs, PollingForAKeyThatCannotComeEndsTheRunSoon) {
  // Without the stop the loop would run to the 2e9-instruction limit (about a minute).
  Result r = run("keywait", {"--stats"});
  EXPECT_EQ(r.status, 129) << r.err;
  EXPECT_EQ(r.out, "waiting\n");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(r.err, m, std::regex("qfrun: (\\d+) instructions executed"))) << r.err;
  EXPECT_LT(std::stoull(m[1]), 20000000ull) << r.err;
}

TEST_F(Programs, FailuresAreReportedWithPlaceAndStatus) {
  const std::regex place(" at [0-9A-F]{4}:[0-9A-F]{8}");
  struct Case {
    const char* key;
    int status;
    const char* report;
  } cases[] = {
      {"d", 126, "qfrun: divide error (exception 00h)"},
      {"g", 126, "qfrun: general protection fault (exception 0Dh)"},
      {"h", 126, "qfrun: general protection fault"},
      {"i", 126, "qfrun: invalid opcode"},
      {"m", 126, "qfrun: read from unmapped memory (linear address 70400000"},
      {"u", 127, "qfrun: unsupported service INT 21h AX=4400h (protected mode)"},
      {"p", 127, "qfrun: unsupported service INT 21h AX=0970h (protected mode): a pointer"},
      {"l", 128, "qfrun: instruction limit of 200000 reached"},
  };
  for (const auto& c : cases) {
    Result r = run("fail", {"--keys", c.key, "--limit", "200000"});
    EXPECT_EQ(r.status, c.status) << c.key << ": " << r.err;
    EXPECT_EQ(r.err.rfind(c.report, 0), 0u) << c.key << ": " << r.err;
    EXPECT_TRUE(std::regex_search(r.err, place)) << c.key << ": " << r.err;
    EXPECT_EQ(r.out, "before\n") << c.key;  // the screen is still printed
  }
}

TEST_F(Programs, RealModeHandlerReachedFromProtectedMode) {
  // The handler prints R through DOS and adds one to AX: once through
  // INT 31h AX=0300h, once by reflection of INT 60h.
  Result r = run("rmcall", {});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "R00001234\nR00000042\n");
}

TEST_F(Programs, ExceptionHandlersGetTheFaultsAndMayResume) {
  Result r = run("exceptions", {});
  EXPECT_EQ(r.out,
            "exception 00000000 ok\n"  // divide error, at the DIV
            "exception 00000000 ok\n"  // invalid opcode, at the UD2
            "exception 00000000 ok\n"  // at a far call through a register
            "exception 00000000 ok\n"  // at LOCK CMPSD
            "exception 00000000 ok\n"  // general protection, at the MOV ES
            "exception 00000004 ok\n"  // unmapped memory as a page fault
            "resumed\n");
  EXPECT_EQ(r.status, 126);
  EXPECT_EQ(r.err.rfind("qfrun: divide error (exception 00h, passed on by the program's handler) at ", 0), 0u) << r.err;
}

TEST_F(Programs, StatsCountInstructionsAndPeakMemory) {
  Result r = run("fail", {"--keys", "c", "--stats"});
  EXPECT_EQ(r.status, 0) << r.err;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(r.err, m, std::regex("qfrun: (\\d+) instructions executed"))) << r.err;
  long long n = std::stoll(m[1]);
  EXPECT_GE(n, 200000);  // the loop alone: 100000 x (DEC, JNZ)
  EXPECT_LT(n, 210000);
  // The only DPMI block is the image's: code and data pages plus the stub's
  // 64 KiB stack.
  ASSERT_TRUE(std::regex_search(r.err, m, std::regex("\nqfrun: peak memory (\\d+) bytes\n"))) << r.err;
  EXPECT_EQ(std::stoll(m[1]) % 4096, 0);
  EXPECT_GT(std::stoll(m[1]), 0x10000);
  EXPECT_LT(std::stoll(m[1]), 0x20000);
  // A handful of service calls, and the image's block filled.
  ASSERT_TRUE(std::regex_search(r.err, m, std::regex("qfrun: work of services counted as (\\d+) instructions")))
      << r.err;
  EXPECT_GT(std::stoll(m[1]), 0);
  EXPECT_LT(std::stoll(m[1]), 10000);
}

TEST_F(Programs, FreedMemoryIsTakenAgainAndPeakStaysFlat) {
  // 100,000 rounds of allocate, grow past 256 KiB, shrink and free: without
  // reuse the linear space runs out after about 10,000.
  Result r = run("soak", {"--stats"});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(r.out, "000186A0 ok\n");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(r.err, m, std::regex("qfrun: peak memory (\\d+) bytes"))) << r.err;
  EXPECT_LT(std::stoll(m[1]), 1 << 20);  // image and one block at a time
}

TEST_F(Programs, BlocksAllocatedAndFreedInTurnGoToThePoolAfterTheFirst64) {
  // A procedure that allocates in every call: mapping and unmapping a
  // region each time cost more than the call (300,000 calls of a SUB with a
  // local string took 48 s).
  Result r = run("cycles", {});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(r.out, "000000C8 ok\n");
}

TEST_F(Programs, TenThousandSmallBlocksAtOnceAndAllMemoryInSmallOnes) {
  // The emulator library fails at about 4,100 mapped regions and slows down
  // with each one: small blocks share the pool.
  Result r = run("manyblocks", {"--stats"});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  // 256 MiB in 64 KiB blocks, less the image and the 80,000-byte table.
  EXPECT_EQ(r.out, "00000FFD ok\n");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(r.err, m, std::regex("qfrun: peak memory (\\d+) bytes"))) << r.err;
  EXPECT_GT(std::stoll(m[1]), 255 << 20);
}

TEST_F(Programs, UsageAndLoadErrorsExit125) {
  Result r = run("hello", {"--limit", "many"});
  EXPECT_EQ(r.status, 125);
  fs::path bogus = work / "BOGUS.EXE";
  std::ofstream(bogus) << "not an executable";
  std::string cmd = quote(QFRUN_EXE);
  cmd.append(" ").append(quote(bogus.string())).append(" 2>/dev/null >/dev/null");
  int rc = std::system(cmd.c_str());
  EXPECT_EQ(WEXITSTATUS(rc), 125);
  // A file larger than any program is not read into memory (a sparse one here).
  fs::path huge = work / "HUGE.EXE";
  std::ofstream(huge) << "MZ";
  fs::resize_file(huge, 300u << 20);
  r = run_qfrun(huge, {}, work);
  EXPECT_EQ(r.status, 125);
  EXPECT_NE(r.err.find("larger than any program this machine loads"), std::string::npos) << r.err;
  fs::remove(huge);
}

}  // namespace
