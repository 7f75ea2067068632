// Unit tests of the screen, the keyboard text and the file sandbox.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "keyboard.hpp"
#include "sandbox.hpp"
#include "screen.hpp"

namespace fs = std::filesystem;
using namespace qfrun;

namespace {

// The screen works on a zeroed 1 MiB buffer through a raw pointer. mem must stay declared before
// screen, because members are initialized in that order and screen takes mem.data().
struct ScreenTest : ::testing::Test {
  std::vector<uint8_t> mem = std::vector<uint8_t>(0x100000, 0);
  TextScreen screen{mem.data()};
  void SetUp() override { screen.clear(); }
  void print(const std::string& s) {
    for (char c : s) screen.console_out(static_cast<uint8_t>(c));
  }
};

TEST_F(ScreenTest, TeletypeWrapsAtColumn80AndHandlesControlCharacters) {
  // 80 characters fill row 0 and the other 5 wrap, leaving the cursor at row 1, column 5.
  print(std::string(85, 'a'));
  EXPECT_EQ(screen.cursor_row(), 1);
  EXPECT_EQ(screen.cursor_col(), 5);
  // Backspace moves without erasing: xy overwrites two of the five a's, two steps back reach
  // column 0, and z replaces x, giving zyaaa. The bell leaves no cell behind, and the tab stops at
  // column 8.
  print("\rxy\b\bz\a\n\tq");
  EXPECT_EQ(screen.render(false), std::string(80, 'a') + "\nzyaaa\n        q\n");
}

TEST_F(ScreenTest, RowsLeavingTheTopAreKeptInOrder) {
  // With 25 rows, the first 24 line ends only move the cursor down; the last three each push out a
  // row, so row0 to row2 are kept.
  for (int i = 0; i < 27; ++i) print("row" + std::to_string(i) + "\r\n");
  ASSERT_EQ(screen.scrolled().size(), 3u);
  EXPECT_EQ(screen.scrolled()[0].substr(0, 4), "row0");
  std::string out = screen.render(false);
  EXPECT_EQ(out.substr(0, 15), "row0\nrow1\nrow2\n");
  EXPECT_EQ(out.substr(out.size() - 6), "row26\n");  // no trailing empty rows
}

TEST_F(ScreenTest, OnlyFullWidthWindowsFromTheTopRecordScrolledRows) {
  print("top\r\n");
  screen.scroll_up(0, 0, 24, 39, 1, 7);  // half width: the row is just lost
  EXPECT_TRUE(screen.scrolled().empty());
  print("again");
  screen.scroll_up(0, 0, 24, 79, 0, 7);  // clearing drops the rows
  EXPECT_TRUE(screen.scrolled().empty());
  EXPECT_EQ(screen.render(false), "");
  // The text must be on row 0 for a one-line scroll to push it out; clearing the window left the
  // cursor on row 1.
  screen.set_cursor(0, 0);
  print("keep");
  screen.scroll_up(0, 0, 24, 79, 1, 7);
  EXPECT_EQ(screen.render(false), "keep\n");
}

TEST_F(ScreenTest, CodePage437BecomesUtf8UnlessRaw) {
  screen.write_at_cursor(0xC9, 7, 1, true);
  EXPECT_EQ(screen.render(false), "\xE2\x95\x94\n");
  EXPECT_EQ(screen.render(true), "\xC9\n");
  EXPECT_EQ(cp437_to_utf8(0), " ");
  EXPECT_EQ(cp437_to_utf8('A'), "A");
}

TEST(Keys, TextEscapesAndLineEnds) {
  std::string error;
  // The doubled backslashes reach the parser as single ones, while the final \r\n is a real CR LF
  // pair and must give one Enter, not two.
  auto keys = parse_keys("a\\n\\e\\x41\\{F1}\\\\\r\nz", true, &error);
  EXPECT_EQ(error, "");
  std::vector<Key> got(keys.begin(), keys.end());
  // Each key holds the scan code in its high byte and the character in its low byte: a is 0x1E61,
  // and F1, having no character, is 0x3B00.
  std::vector<Key> want = {0x1E61, 0x1C0D, 0x011B, 0x1E41, 0x3B00, 0x2B5C, 0x1C0D, 0x2C7A};
  EXPECT_EQ(got, want);
  auto raw = parse_keys("\\n", false, nullptr);
  EXPECT_EQ(raw.size(), 2u);
}

TEST(Keys, BadEscapesAreReported) {
  for (const char* bad : {"\\q", "\\x4", "\\{NOPE}", "abc\\"}) {
    std::string error;
    auto keys = parse_keys(bad, true, &error);
    EXPECT_FALSE(error.empty()) << bad;
    // One bad escape rejects the whole text: even the valid abc before a trailing backslash yields
    // no keys.
    EXPECT_TRUE(keys.empty()) << bad;
  }
}

struct SandboxTest : ::testing::Test {
  fs::path root, outside, program;
  void SetUp() override {
    // mkdtemp replaces the X's in place, so this must be a writable array.
    char tmpl[] = "/tmp/qfrun-sandbox-XXXXXX";
    fs::path base = mkdtemp(tmpl);
    root = base / "root";
    outside = base / "outside.txt";
    program = base / "prog.exe";
    fs::create_directories(root / "Sub");
    std::ofstream(outside) << "secret";
    std::ofstream(program) << "MZ";
    std::ofstream(root / "Sub" / "Data.Txt") << "data";
    fs::create_symlink(outside, root / "link.txt");
    fs::create_directory_symlink(base, root / "up");
  }
  void TearDown() override { fs::remove_all(root.parent_path()); }
  // Takes over the descriptor and closes it; a failed read and an empty file both give an empty
  // string.
  static std::string read_fd(int fd) {
    char buf[64];
    ssize_t n = read(fd, buf, sizeof buf);
    close(fd);
    return n > 0 ? std::string(buf, static_cast<size_t>(n)) : "";
  }
};

TEST_F(SandboxTest, NamesMatchWithoutRegardToCase) {
  Sandbox sb(root.string(), program.string(), "PROG.EXE");
  int fd = sb.open("C:\\SUB\\DATA.TXT", 0);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(read_fd(fd), "data");
  fd = sb.open("sub/data.txt", 2);
  ASSERT_GE(fd, 0);
  close(fd);
}

TEST_F(SandboxTest, NothingOutsideTheDirectoryIsReached) {
  Sandbox sb(root.string(), program.string(), "PROG.EXE");
  struct Case {
    const char* path;
    int error;
  } cases[] = {
      {"..\\outside.txt", kAccessDenied}, {"sub\\..\\..\\outside.txt", kAccessDenied},
      {"link.txt", kAccessDenied},        {"up\\outside.txt", kAccessDenied},
      {"d:\\x.txt", kPathNotFound},       {"missing.txt", kFileNotFound},
      {"nodir\\x.txt", kPathNotFound},    {"sub", kAccessDenied},
      {"a*.txt", kPathNotFound},
  };
  // Errors come back negated, so any result from 0 up is a descriptor.
  for (const auto& c : cases) EXPECT_EQ(sb.open(c.path, 0), -c.error) << c.path;
  EXPECT_EQ(sb.create("link.txt"), -kAccessDenied);
  EXPECT_EQ(sb.create("..\\new.txt"), -kAccessDenied);
  EXPECT_EQ(sb.remove("link.txt"), 0);  // removes the link, not its target
  EXPECT_TRUE(fs::exists(outside));
  EXPECT_FALSE(fs::exists(root.parent_path() / "new.txt"));
}

TEST_F(SandboxTest, CreatedNamesAreUpperCaseAndTheProgramIsReadOnly) {
  Sandbox sb(root.string(), program.string(), "PROG.EXE");
  int fd = sb.create("new.txt");
  ASSERT_GE(fd, 0);
  close(fd);
  EXPECT_TRUE(fs::exists(root / "NEW.TXT"));
  // The program file lies beside root, not in it, so it is found only through the path and name
  // given to the constructor.
  fd = sb.open("C:\\prog.exe", 0);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(read_fd(fd), "MZ");
  EXPECT_EQ(sb.open("PROG.EXE", 1), -kAccessDenied);
  EXPECT_EQ(sb.remove("prog.exe"), -kAccessDenied);
}

}  // namespace
