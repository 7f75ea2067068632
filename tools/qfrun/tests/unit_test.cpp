// Unit tests of the screen, the keyboard text and the file sandbox.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "keyboard.hpp"
#include "notes.hpp"
#include "sandbox.hpp"
#include "screen.hpp"

namespace fs = std::filesystem;
using namespace qfrun;

namespace {

// The screen draws into memory it doesn't own, so mem is declared before screen: members are built
// in that order, and mem must keep its size while screen holds the pointer.
struct ScreenTest : ::testing::Test {
  std::vector<uint8_t> mem = std::vector<uint8_t>(0x100000, 0);
  TextScreen screen{mem.data()};
  void SetUp() override { screen.clear(); }
  void print(const std::string& s) {
    for (char c : s) screen.console_out(static_cast<uint8_t>(c));
  }
};

TEST_F(ScreenTest, TeletypeWrapsAtColumn80AndHandlesControlCharacters) {
  print(std::string(85, 'a'));
  EXPECT_EQ(screen.cursor_row(), 1);
  EXPECT_EQ(screen.cursor_col(), 5);
  // Backspace moves the cursor without erasing. After the return, x and y overwrite two of the
  // five a's, two backspaces lead back to column 0 and z replaces x: "zyaaa". The tab then goes to
  // column 8, which renders as eight spaces before q.
  print("\rxy\b\bz\a\n\tq");
  EXPECT_EQ(screen.render(false), std::string(80, 'a') + "\nzyaaa\n        q\n");
}

TEST_F(ScreenTest, RowsLeavingTheTopAreKeptInOrder) {
  // The screen has 25 rows. The line end after row24 is the first to scroll, and those after row25
  // and row26 scroll again, so three rows have left when the loop ends.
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
  // A count of 0 blanks the whole window instead of moving it by no rows.
  screen.scroll_up(0, 0, 24, 79, 0, 7);  // clearing drops the rows
  EXPECT_TRUE(screen.scrolled().empty());
  EXPECT_EQ(screen.render(false), "");
  // The cursor still stands after "again" on row 1, and clearing a window does not promise to move
  // it. "keep" must start at the top left to be the row that scrolls off next.
  screen.set_cursor(0, 0);
  print("keep");
  screen.scroll_up(0, 0, 24, 79, 1, 7);
  EXPECT_EQ(screen.render(false), "keep\n");
}

TEST_F(ScreenTest, OnlyTheLastRowsThatScrolledOffAreKept) {
  // Scrolling forever must not take qfrun's memory with it.
  size_t rows = 0;
  // Each round pushes off one numbered row and 23 empty ones. The last number, 12499, means 12500
  // rounds or 300000 rows, so the literal expected below depends on kKeptRows and must change with
  // it.
  for (int n = 0; rows < 3 * TextScreen::kKeptRows; ++n) {
    screen.set_cursor(0, 0);
    print(std::to_string(n));
    screen.scroll_up(0, 0, 24, 79, 24, 7);
    rows += 24;
  }
  std::string out = screen.render(false);
  // The kept rows less the 23 empty ones after the last number, trimmed.
  EXPECT_EQ(static_cast<size_t>(std::count(out.begin(), out.end(), '\n')), TextScreen::kKeptRows - 23);
  // The store may grow to twice the limit before old rows are dropped, while render gives at most
  // the last kKeptRows of them.
  EXPECT_LE(screen.scrolled().size(), 2 * TextScreen::kKeptRows);
  EXPECT_EQ(out.substr(out.size() - 6), "12499\n");  // the last scrolled row: the last number
}

// The limit counts characters after escaping, the three dots included: eleven letters with a limit
// of 10 become seven and the dots. Two escapes after "abcde" make 13 characters, and since the
// seventh would fall inside the first escape, the cut moves back to five. The text holding a zero
// byte needs its explicit length of 7, or it would end after "a".
TEST(Notes, ControlBytesAreEscapedAndLongTextIsCut) {
  struct Case {
    std::string text;
    size_t max;
    std::string want;
  } cases[] = {
      {"plain C:\\A.TXT", 100, "plain C:\\A.TXT"},
      {"\x1B]0;title\x07\x1B[2J", 100, "\\x1B]0;title\\x07\\x1B[2J"},
      {std::string("a\0b\x7F\x9B\xC3\xA9", 7), 100, "a\\x00b\\x7F\\x9B\\xC3\\xA9"},
      {"abcdefghij", 10, "abcdefghij"},
      {"abcdefghijk", 10, "abcdefg..."},
      {"abcde\x1B\x1B", 10, "abcde..."},  // an escape is never cut in two
  };
  for (const auto& c : cases) EXPECT_EQ(printable(c.text, c.max), c.want) << c.text;
}

TEST_F(ScreenTest, CodePage437BecomesUtf8UnlessRaw) {
  screen.write_at_cursor(0xC9, 7, 1, true);
  EXPECT_EQ(screen.render(false), "\xE2\x95\x94\n");
  EXPECT_EQ(screen.render(true), "\xC9\n");
  // Code 0 has no glyph of its own and must come out as a space, not as a zero byte in the text.
  EXPECT_EQ(cp437_to_utf8(0), " ");
  EXPECT_EQ(cp437_to_utf8('A'), "A");
}

TEST(Keys, TextEscapesAndLineEnds) {
  std::string error;
  // A key holds the scan code in its high byte and the character in its low one: 'a' is 0x1E61,
  // and F1, which has no character, is 0x3B00. The real CR LF pair near the end gives one Enter,
  // not two.
  auto keys = parse_keys("a\\n\\e\\x41\\{F1}\\\\\r\nz", true, &error);
  EXPECT_EQ(error, "");
  std::vector<Key> got(keys.begin(), keys.end());
  std::vector<Key> want = {0x1E61, 0x1C0D, 0x011B, 0x1E41, 0x3B00, 0x2B5C, 0x1C0D, 0x2C7A};
  EXPECT_EQ(got, want);
  // With escapes off, the backslash and the n are two ordinary keys, and a null error pointer is
  // accepted.
  auto raw = parse_keys("\\n", false, nullptr);
  EXPECT_EQ(raw.size(), 2u);
}

TEST(Keys, BadEscapesAreReported) {
  for (const char* bad : {"\\q", "\\x4", "\\{NOPE}", "abc\\"}) {
    std::string error;
    auto keys = parse_keys(bad, true, &error);
    EXPECT_FALSE(error.empty()) << bad;
    // One bad escape voids the whole text: the good keys of "abc" before the lone backslash are
    // not returned either.
    EXPECT_TRUE(keys.empty()) << bad;
  }
}

struct SandboxTest : ::testing::Test {
  fs::path root, outside, program;
  void SetUp() override {
    // mkdtemp writes the final name into this buffer, so it has to be a writable array and not a
    // pointer to a literal.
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
    // This link leads back to the directory that holds root, so following it would both leave the
    // sandbox and form a loop.
    fs::create_directory_symlink(base, root / "up");
  }
  // Removes the base directory with everything beside root. remove_all deletes symbolic links
  // without following them, so the loop through "up" does no harm.
  void TearDown() override { fs::remove_all(root.parent_path()); }
  // Takes over the descriptor and closes it. A single read of up to 64 bytes is enough for these
  // tiny files; an error or an empty file gives "".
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
      {"a*.txt", kPathNotFound},          {"sub\\data.txt\\", kPathNotFound},
      {"sub\\\\data.txt", kPathNotFound},
  };
  // Errors come back negated, so that they can't be mistaken for a descriptor. A missing last name
  // is kFileNotFound, while a missing directory before it is kPathNotFound.
  for (const auto& c : cases) EXPECT_EQ(sb.open(c.path, 0), -c.error) << c.path;
  // Creating empties an existing file, so following the link here would wipe the file outside.
  EXPECT_EQ(sb.create("link.txt"), -kAccessDenied);
  EXPECT_EQ(sb.create("..\\new.txt"), -kAccessDenied);
  EXPECT_EQ(sb.remove("link.txt"), -kAccessDenied);  // a link is no more removed than followed
  EXPECT_TRUE(fs::is_symlink(root / "link.txt"));
  EXPECT_TRUE(fs::exists(outside));
  EXPECT_FALSE(fs::exists(root.parent_path() / "new.txt"));
}

TEST_F(SandboxTest, NonRegularFilesAreRefusedWithoutOpeningThem) {
  // Opening a FIFO for reading waits for a writer: it must not be opened.
  ASSERT_EQ(mkfifo((root / "pipe").c_str(), 0644), 0);
  Sandbox sb(root.string(), program.string(), "PROG.EXE");
  for (int access : {0, 1, 2}) EXPECT_EQ(sb.open("pipe", access), -kAccessDenied);
  EXPECT_EQ(sb.create("PIPE"), -kAccessDenied);
  EXPECT_EQ(sb.remove("pipe"), -kAccessDenied);
  EXPECT_EQ(sb.last_refusal(), "refused file that is not a regular file: \"pipe\"");
  EXPECT_TRUE(fs::is_fifo(root / "pipe"));
}

TEST_F(SandboxTest, TheQuotaIsADiskThatFillsUp) {
  Sandbox sb(root.string(), program.string(), "PROG.EXE", 100, 150);
  std::string data(80, 'x');
  int fd = sb.create("a.txt");
  ASSERT_GE(fd, 0);
  EXPECT_EQ(sb.write(fd, data.data(), 80), 80);
  EXPECT_EQ(sb.write(fd, data.data(), 80), 20);  // the disk is full
  EXPECT_EQ(sb.write(fd, data.data(), 80), 0);
  // Bytes 10 to 89 already belong to the 100-byte file, so this write succeeds on a full disk.
  EXPECT_EQ(sb.seek(fd, 10, SEEK_SET, 150), 10);  // rewriting takes no room
  EXPECT_EQ(sb.write(fd, data.data(), 80), 80);
  EXPECT_FALSE(sb.resize(fd, 101));
  EXPECT_TRUE(sb.resize(fd, 40));  // cutting frees room
  EXPECT_EQ(sb.used(), 40);
  // A position past the end takes the bytes in between.
  EXPECT_EQ(sb.seek(fd, 0, SEEK_CUR, 150), 90);
  // The cut to 40 left the position at 90. Of the 60 bytes of room, 50 go to the gap from 40 to
  // 90, which leaves 10 for data.
  EXPECT_EQ(sb.write(fd, data.data(), 80), 10);  // 40 + 60 bytes of room
  EXPECT_EQ(sb.used(), 100);
  // The largest file size bounds the position and the writes; a refused
  // seek leaves the position where it was.
  EXPECT_EQ(sb.seek(fd, 151, SEEK_SET, 150), -1);
  EXPECT_EQ(sb.seek(fd, -101, SEEK_END, 150), -1);
  EXPECT_EQ(sb.seek(fd, 0, SEEK_CUR, 150), 100);
  close(fd);
  // Deleting and re-creating give the room back; a second link keeps it in use.
  fd = sb.create("A.TXT");
  ASSERT_GE(fd, 0);
  EXPECT_EQ(sb.used(), 0);
  EXPECT_EQ(sb.write(fd, data.data(), 60), 60);
  close(fd);
  // The host's names are case-sensitive, so the link must use the upper-case name that create gave
  // the file.
  fs::create_hard_link(root / "A.TXT", root / "b.txt");
  EXPECT_EQ(sb.remove("a.txt"), 0);
  EXPECT_EQ(sb.used(), 60);
  EXPECT_EQ(sb.remove("b.txt"), 0);
  EXPECT_EQ(sb.used(), 0);
  // With a quota of 1000 the disk no longer sets the bound; the file size of 150 does, leaving 20
  // bytes after position 130.
  Sandbox roomy(root.string(), program.string(), "PROG.EXE", 1000, 150);
  fd = roomy.create("c.txt");
  EXPECT_EQ(roomy.seek(fd, 130, SEEK_SET, 150), 130);
  EXPECT_EQ(roomy.write(fd, data.data(), 80), 20);
  close(fd);
  EXPECT_EQ(Sandbox(root.string(), program.string(), "PROG.EXE").quota(), Sandbox::default_quota(root.string()));
  EXPECT_GT(Sandbox::default_quota(root.string()), 0u);
  EXPECT_LE(Sandbox::default_quota(root.string()), kDefaultDiskQuota);
}

TEST_F(SandboxTest, CreatedNamesAreUpperCaseAndTheProgramIsReadOnly) {
  Sandbox sb(root.string(), program.string(), "PROG.EXE");
  int fd = sb.create("new.txt");
  ASSERT_GE(fd, 0);
  close(fd);
  EXPECT_TRUE(fs::exists(root / "NEW.TXT"));
  // The program lies beside root, not in it, yet it can be read under the name passed to the
  // constructor.
  fd = sb.open("C:\\prog.exe", 0);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(read_fd(fd), "MZ");
  EXPECT_EQ(sb.open("PROG.EXE", 1), -kAccessDenied);
  EXPECT_EQ(sb.remove("prog.exe"), -kAccessDenied);
}

}  // namespace
