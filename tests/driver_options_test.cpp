/*
 * Checks how a command line or a project file turns into compiler options, and what the console
 * shows when it can't. Apart from a direct check of the colour printer, the tests send a text
 * through Parse and then look at the options, the stop status and the recorded console output.
 * Status 2 goes with the usage screen after a wrong or incomplete command, 0 with requested help,
 * and -1 means the options were accepted. The project file tests first write their input into the
 * compilation's own directory.
 */
#include <filesystem>

#include "driver_support.h"

namespace qf::test {
namespace {

// Reads `commandLine` with the option reader; returns the stop status, or -1
// when the run would go on.
int Parse(TestCompilation& t, const std::string& commandLine) {
  // The typed text is stored beside the prepared one because options are read in capitals while
  // the output name must come out as typed: test.asm, but TEST.BAS for the source.
  t.c->drv.TypedCommandLine = TrimCommandLine(commandLine);
  try {
    ParseCommandLine(*t.c, PrepareCommandLine(commandLine));
  } catch (const StopRun& s) {
    // Nothing but StopRun becomes a status. A compile error passes through to the caller, which
    // MissingFileStopsWithItsName relies on.
    return s.status;
  }
  return -1;
}

TEST(DriverOptions, DefaultsAndAcceptedValues) {
  TestCompilation t;
  // Being a reference, o shows the defaults here and the parsed values after the call below, so
  // the defaults must be checked first.
  const Options& o = t.c->options;
  EXPECT_EQ(o.autoaddvars, 1);
  EXPECT_EQ(o.fpuworkmethod, 5);
  EXPECT_EQ(o.stringblocksize, 65545);
  EXPECT_EQ(o.stringformat, kFakedVarLength);
  EXPECT_EQ(o.ignorestep, 1);
  EXPECT_EQ(o.platform, kDos);
  EXPECT_EQ(o.maketextwindow, 0);
  EXPECT_EQ(o.checkbounds, 0);
  EXPECT_EQ(o.linenumbers, 0);

  // Every value differs from its default where one is checked above, so an option that was
  // silently skipped would show. Option names and word values are accepted in mixed case.
  EXPECT_EQ(Parse(t,
                  "  -autoaddvars False -emptyifline FALSE -ignorestep false -maketextwindow TRUE "
                  "-checkbounds True -LINENUMBERS true "
                  "-fpuworkmethod Extended -tempstringsize 12 -stringsize 500 -stringblocksize 100 "
                  "-STRINGFORMAT FixedLenght -platform Win32 -basfile test.bas -outfile test.asm"),
            -1);
  EXPECT_EQ(o.autoaddvars, 0);
  EXPECT_EQ(o.emptyifline, 0);
  EXPECT_EQ(o.ignorestep, 0);
  EXPECT_EQ(o.maketextwindow, 1);
  EXPECT_EQ(o.checkbounds, 1);
  EXPECT_EQ(o.linenumbers, 1);
  EXPECT_EQ(o.fpuworkmethod, 6);
  EXPECT_EQ(o.tempstringsize, 12);
  EXPECT_EQ(o.stringsize, 500);
  // The stored size is ten more than the typed one: 100 becomes 110.
  EXPECT_EQ(o.stringblocksize, 110);
  EXPECT_EQ(o.stringformat, kFixedLength);
  EXPECT_EQ(o.platform, kWin32);
  // The command line arrives in capitals; the output file keeps the name as typed.
  EXPECT_EQ(o.SourceFileName, "TEST.BAS");
  EXPECT_EQ(o.OutputFileName, "test.asm");
  EXPECT_EQ(t.console.text,
            "----- Quillforge v0.21 alpha\nBASIC to 32-bit assembly compiler for DOS32 and Win32\n\n"
            "Compiling....\n");
}

TEST(DriverOptions, UnknownWordsAreSkippedAndTextEndsAtCarriageReturn) {
  TestCompilation t;
  // Three rules in one line: an unknown option and its value are passed over, quotes hold a name
  // with blanks together, and the carriage return ends the text. The win32 after it is therefore
  // not read and the platform stays at kDos.
  EXPECT_EQ(Parse(t, "-verbose yes -basfile \"my file.bas\" -outfile \"Out Dir\\A.asm\"\r-platform win32"), -1);
  EXPECT_EQ(t.c->options.SourceFileName, "MY FILE.BAS");
  EXPECT_EQ(t.c->options.OutputFileName, "Out Dir\\A.asm");
  EXPECT_EQ(t.c->options.platform, kDos);
}

TEST(DriverOptions, BadCommandsShowTheUsageScreen) {
  struct Case {
    const char* line;
    const char* shown;
  };
  // Most of these lines also lack file names, yet the bad command is what gets reported, so values
  // must be checked before missing names. A value that isn't there is shown as end of text: eof
  // for -platform, whose values are shown in small letters, and EOF for file names, which are
  // shown in capitals.
  const Case cases[] = {
      {"-platform", "Bad command -PLATFORM eof"},
      {"-platform linux -basfile a -outfile b", "Bad command -PLATFORM linux"},
      {"-autoaddvars yes", "Bad command -AUTOADDVARS yes"},
      {"-checkbounds on", "Bad command -CHECKBOUNDS on"},
      {"-linenumbers 1", "Bad command -LINENUMBERS 1"},
      {"-fpuworkmethod single", "Bad command -FPUWORKMETHOD single"},
      {"-stringformat vlstring", "Bad command -STRINGFORMAT vlstring"},
      {"-tempstringsize 12.5", "Bad command -TEMPSTRINGSIZE 12.5"},
      {"-tempstringsize 29", "Bad command -TEMPSTRINGSIZE 29"},
      {"-stringsize 70000", "Bad command -STRINGSIZE 70000"},
      {"-stringsize abc", "Bad command -STRINGSIZE ABC"},
      {"-stringblocksize -5", "Bad command -STRINGBLOCKSIZE -5"},
      {"-basfile", "Bad command -BASFILE EOF"},
      {"-basfile a.bas -outfile", "Bad command -OUTFILE EOF"},
      {"-makefile", "Bad command -MAKEFILE EOF"},
  };
  for (const Case& k : cases) {
    // A new compilation for each case keeps options and console output of the previous line out of
    // the comparison.
    TestCompilation t;
    EXPECT_EQ(Parse(t, k.line), 2) << k.line;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The message has to stand between the clear and the usage screen.
    EXPECT_EQ(t.console.log.rfind(std::string("<cls>") + k.shown + "\n<c15>----- Quillforge", 0), 0u) << k.line << "\n"
                                                                                                      << t.console.log;
  }
}

TEST(DriverOptions, MissingFileNamesClearTheScreenAndShowUsage) {
  // Each line is valid as far as it goes but lacks one or both names. No message precedes the
  // usage screen here, unlike after a bad command.
  for (const char* line : {"", "-basfile a.bas", "-outfile a.asm", "-platform dos"}) {
    TestCompilation t;
    EXPECT_EQ(Parse(t, line), 2) << line;
    EXPECT_EQ(t.console.log.rfind("<cls><c15>----- Quillforge v0.21 alpha\n", 0), 0u) << line;
  }
}

// Expected console log, where <cN> marks a change to colour N. It is an array, not a pointer,
// because a test below takes its length with sizeof.
const char kUsageScreen[] =
    "<c15>----- Quillforge v0.21 alpha\n"
    "BASIC to 32-bit assembly compiler for DOS32 and Win32\n"
    "\n"
    "Usage:\n"
    "<c7>  <c15>Qforge <c7>[-help] [-autoaddvars <c15>true/false<c7>] [-emptyifline <c15>true/false<c7>] \n"
    "         [-fpuworkmethod <c15>extended/double<c7>] [-tempstringsize <c15>INTn<c7>] \n"
    "         [-stringblocksize <c15>INTn<c7>] [-ignorestep <c15>true/false<c7>] [-stringsize <c15>INTn<c7>] \n"
    "         [-stringformat <c15>realvarlenght/fakedvarlenght/fixedlenght<c7>] \n"
    "         [-platform <c15>Win32/DOS<c7>]\n"
    "         [-maketextwindow <c15>true/false<c7>] -basfile <c15>file<c7> -outfile <c15>file<c7>\n"
    "Example:\n"
    "  Qforge -fpuworkmethod double -platform win32 -stringformat fakedvarlenght \n"
    "         -basfile test.bas -outfile test.asm\n"
    "\n"
    "Press ESC to quit, other key to read commands descriptions...\n";

TEST(DriverOptions, HelpShowsUsageAndEscEndsIt) {
  TestCompilation t;
  // Help stops the run although both file names are present, and with 0 instead of 2. No key is
  // set, so the console's initial key has to count as ESC. The screen isn't cleared first.
  EXPECT_EQ(Parse(t, "-help -basfile a -outfile b"), 0);
  EXPECT_EQ(t.console.log, kUsageScreen);
}

TEST(DriverOptions, AnyOtherKeyShowsTheDescriptions) {
  TestCompilation t;
  t.console.key = 'x';
  EXPECT_EQ(Parse(t, "-help"), 0);
  const std::string log = t.console.log;
  // Must be an ASSERT: with a shorter log the substr below would start past the end and throw.
  ASSERT_EQ(log.rfind(kUsageScreen, 0), 0u);
  // sizeof counts the terminating zero, hence the minus one.
  std::string rest = log.substr(sizeof kUsageScreen - 1);
  EXPECT_EQ(rest.rfind("<c15>Commands:\n<c15>Help:<c7> Display this\n<c15>Autoaddvars:<c7> When a variable", 0), 0u)
      << rest;
  EXPECT_NE(rest.find("<c15>Stringblocksize:<c7> This is the size of the Real variable lenght strings. \n"
                      "Default: 65545\n"),
            std::string::npos);
  EXPECT_NE(rest.find("Default: Realvarlenght (because is more compatible)\n"), std::string::npos);
  EXPECT_TRUE(rest.ends_with("\n<c15>Outfile:<c7> Out asm file(must be specified)\n"));
  // 25 description lines.
  EXPECT_EQ(std::count(rest.begin(), rest.end(), '\n'), 25);
}

TEST(DriverOptions, PrintColouredReadsTwoDigitColours) {
  TestCompilation t;
  // &15 has two digits and becomes a colour, while &7 has one and stays as text. A line end is
  // added.
  PrintColoured(*t.c, "a&15b&7");
  EXPECT_EQ(t.console.log, "a<c15>b&7\n");
}

class DriverProjectFile : public ::testing::Test {
 protected:
  TestCompilation t;
  std::string Write(const std::string& text) {
    // The name has small letters on purpose: the command line is read in capitals, yet this file
    // must still be found.
    std::string path = t.dir + "/Proj.qfp";
    WriteFile(path, text);
    return path;
  }
};

TEST_F(DriverProjectFile, KeysThenParametersOverride) {
  // Lines with an unknown key, no proper key or no value must not stop the run. The parameters are
  // applied over the keys, so Final.asm replaces the asmfile given earlier.
  std::string path = Write(
      "; project of the demo\n"
      "\n"
      "ProgramFile: Main.bas\n"
      "asmfile: \"out dir\\Main.asm\" trailing words\n"
      "errorfile: err.txt\n"
      "completedfile: done.txt\n"
      "unknownkey: value\n"
      "(odd) line\n"
      "\"\" empty key\n"
      "asmfile:\n"
      "parameters: \"-platform win32 -stringformat fixedlenght -outfile Final.asm -checkbounds true "
      "-linenumbers true\"\n");
  EXPECT_EQ(Parse(t, "-makefile " + path + " -platform dos"), -1);
  const Options& o = t.c->options;
  // Names are taken in the project file's directory; the project file keeps their case.
  EXPECT_EQ(o.SourceFileName, t.dir + "/Main.bas");
  EXPECT_EQ(o.OutputFileName, t.dir + "/Final.asm");
  EXPECT_EQ(o.ErrorFileName, t.dir + "/err.txt");
  EXPECT_EQ(o.CompletionFileName, t.dir + "/done.txt");
  EXPECT_EQ(o.platform, kWin32);  // the rest of the command line is not read
  EXPECT_EQ(o.stringformat, kFixedLength);
  EXPECT_EQ(o.checkbounds, 1);
  EXPECT_EQ(o.linenumbers, 1);
  EXPECT_NE(t.console.text.find("Compiling...."), std::string::npos);
}

TEST_F(DriverProjectFile, WithoutFileNamesShowsUsage) {
  std::string path = Write("programfile: a.bas\n");
  EXPECT_EQ(Parse(t, "-makefile " + path), 2);
}

TEST_F(DriverProjectFile, AnotherProjectFileInsideIsABadCommand) {
  // Both file names are given, so status 2 can't come from a missing name. The message shows the
  // command in the small letters of the project file.
  std::string path = Write("programfile: a.bas\nasmfile: a.asm\nparameters: \"-makefile other.qfp\"\n");
  EXPECT_EQ(Parse(t, "-makefile " + path), 2);
  EXPECT_NE(t.console.text.find("Bad command -makefile other.qfp\n"), std::string::npos);
}

TEST_F(DriverProjectFile, MissingFileStopsWithItsName) {
  // The 0 is the code of the raised error, not success; ErrorOf would give -1 if nothing was
  // raised.
  EXPECT_EQ(t.ErrorOf([&] { Parse(t, "-makefile " + t.dir + "/none.qfp"); }), 0);
  EXPECT_NE(t.lastError.find("NONE.QFP"), std::string::npos) << t.lastError;
}

}  // namespace
}  // namespace qf::test
