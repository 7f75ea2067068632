// The command line, the project file and the usage screen.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "driver/driver.h"
#include "frontend/source_lines.h"
#include "frontend/token.h"
#include "frontend/tokenizer.h"
#include "host/paths.h"
#include "host/program_files.h"
#include "symbols/variables.h"

namespace qf {

namespace {

// Turns the command line into c.options, reading it as separate argument words, as one line of
// text, or from a project file. ParseCommandLine runs the loop and takes each option and its value
// through OptionToken, so both come from the same source. With -makefile, ReadProjectFile stores
// the file's keys, sets InProjectFile and calls ParseCommandLine again on the file's parameters.
// That flag changes where words are read, how file names are resolved and whether another project
// file is accepted. Bad values and missing file names end in ShowUsage, which leaves by throwing
// StopRun.
constexpr int kEsc = 27;

// Gives a whole argument the word kind without tokenizing it, so blanks or punctuation inside it
// stay part of one value.
Token WordToken(std::string text) {
  Token t;
  t.kind = Token::Kind::kWord;
  t.text = std::move(text);
  return t;
}

// The next word of the command line (read from `line`). The arguments the
// system passes one by one are one word each, whatever blanks or quotes they
// hold, read in capitals; a line (a project file's parameters) is split into
// tokens.
Token OptionToken(Compilation& c, TokenCursor& line) {
  // Inside a project file the argument words are passed by even when they exist: the parameters
  // are in `line`, and NextArgument still counts the outer command line.
  DriverState& d = c.drv;
  if (d.InProjectFile || !d.ArgumentWords) return line.Next();
  if (d.NextArgument >= d.ArgumentWords->size()) return Token();
  std::string word = (*d.ArgumentWords)[d.NextArgument++];
  // The command line ends at the first NUL or CR, as a line does.
  std::size_t stop = word.find_first_of(std::string("\0\r", 2));
  // The explicit length 2 above is needed because the leading NUL would otherwise end the literal.
  // Moving NextArgument to the end drops the later arguments too, so the next call reports the
  // end.
  if (stop != std::string::npos) {
    word.erase(stop);
    d.NextArgument = d.ArgumentWords->size();
  }
  // Kept before the capitals are applied, because AsTyped takes the spelling of an output name
  // from here. It holds the latest argument, so AsTyped must run before another word is read.
  d.TypedArgument = word;
  std::string upper = Upper(word);
  // A word that is one token keeps its kind (a number, a quoted text).
  TokenCursor argument(c, upper);
  Token token = argument.Next();
  // An empty argument gives no token and one with several tokens would lose its tail, so both
  // become a single word. An empty argument is thus a word with empty text, which is why
  // ParseCommandLine tests token.empty() before looking at token[0].
  if (token.IsEnd() || !argument.Next().IsEnd()) return WordToken(upper);
  return token;
}

void PrintBannerLines(Compilation& c) {
  c.console().WriteLine("----- Quillforge " + c.drv.VersionText);
  c.console().WriteLine("BASIC to 32-bit assembly compiler for DOS32 and Win32");
  c.console().WriteLine("");
}

// The "Bad command" line, then the usage screen.
[[noreturn]] void BadCommand(Compilation& c, const std::string& option, const std::string& value) {
  // ShowUsage throws on both of its ways out, which is what the [[noreturn]] here rests on.
  // Callers therefore set their field in the good branches and need no return after a bad value.
  c.console().ClearScreen();
  c.console().WriteLine("Bad command " + option + " " + value);
  ShowUsage(c, 2);
}

// "true"/"false" in any case into 1/0.
void BooleanOption(Compilation& c, TokenCursor& line, const std::string& option, int& field) {
  // The word may arrive in capitals, so it is lowered before the compare. A missing value matches
  // neither text and ends in BadCommand, leaving `field` unchanged.
  std::string value = Lower(OptionToken(c, line).Shown());
  if (value == "true")
    field = 1;
  else if (value == "false")
    field = 0;
  else
    BadCommand(c, option, value);
}

// An integer number token within [low, high].
long long IntegerOption(Compilation& c, TokenCursor& line, const std::string& option, long long low,
                        long long high) {
  const Token value = OptionToken(c, line);
  long long n = 0;
  // The order of the tests matters: n is compared with the bounds only once ParseIntegerText has
  // filled it. Both bounds are allowed values, and callers choose them so that their narrowing
  // casts lose nothing.
  if (value.kind != Token::Kind::kInteger || !ParseIntegerText(value.text, n) || n < low || n > high)
    BadCommand(c, option, value.Shown());
  return n;
}

// The output file is created under the name as it was typed: the same
// characters of the command line before it was put into capitals (the
// value's token of `line` ends after position `before`).
std::string AsTyped(Compilation& c, const TokenCursor& line, int before, const std::string& value) {
  // ProjectFileName has already turned the value into a path in the project's directory, so going
  // back to the typed text would undo that.
  if (c.drv.InProjectFile) return value;
  std::string raw = c.drv.TypedArgument;
  if (!c.drv.ArgumentWords) {
    const std::string& typed = c.drv.TypedCommandLine;
    // The token positions come from the line in capitals and are valid in the typed text only when
    // both have the same length; otherwise the value is used as read.
    if (typed.size() != line.Text().size()) return value;
    std::size_t from = static_cast<std::size_t>(std::max(before, 0));
    std::size_t to = std::min(static_cast<std::size_t>(std::max(line.End(), 0)), typed.size());
    if (from >= to) return value;
    // The slice starts where the option word ended, so it still holds the separator. For "-outfile
    // Test.asm" with `before` 8 and an end of 17 it is " Test.asm", trimmed below to "Test.asm".
    raw = typed.substr(from, to - from);
    std::size_t a = raw.find_first_not_of(" \t");
    std::size_t b = raw.find_last_not_of(" \t,");
    if (a == std::string::npos) return value;
    raw = raw.substr(a, b - a + 1);
  }
  if (raw.size() >= 2 && raw.front() == '"' && raw.back() == '"') raw = raw.substr(1, raw.size() - 2);
  // The typed spelling is used only if its capitals equal the value: "Test.asm" replaces
  // "TEST.ASM", while a slice that caught anything else is dropped in favour of the value.
  return Upper(raw) == value ? raw : value;
}

// A file name read from a project file (a key or its parameters): taken in
// the project file's own directory, and refused when it leads out of it. A
// project file is data an editor wrote, not a script: it names files of its
// own project only.
std::string ProjectFileName(Compilation& c, const std::string& value) {
  std::string joined;
  // ProjectDir must be set by now. ReadProjectFile fills it before the first line is read, so
  // names in keys and names in the parameters resolve against the same directory.
  if (!host::StaysInside(c.drv.ProjectDir, value, joined))
    ReportError(c, "The project file names a file outside its directory: " + value);
  return joined;
}

}  // namespace

// Reads decimal, hexadecimal with a trailing h, or binary with a trailing b: "FFh" gives 255,
// "101b" gives 5. `value` is written only on success, so a caller's variable keeps its content
// when the text is empty, malformed or out of range.
bool ParseIntegerText(const std::string& text, long long& value) {
  if (text.empty() || text.size() > 40) return false;
  std::string digits = text;
  int base = 10;
  char last = digits.back();
  // The h suffix is tested first, so "1Bh" is hexadecimal 27. A trailing b counts as binary only
  // when the other characters fit: "12b" stays decimal, and strtoll then stops at the b and the
  // text is refused.
  if (last == 'h' || last == 'H') {
    base = 16;
    digits.pop_back();
  } else if ((last == 'b' || last == 'B') && digits.find_first_not_of("01bB-") == std::string::npos) {
    base = 2;
    digits.pop_back();
  }
  if (digits.empty() || digits == "-") return false;
  char* end = nullptr;
  // strtoll reports overflow through errno but never clears it, so a value left by an earlier call
  // would make a good number look out of range.
  errno = 0;
  long long n = std::strtoll(digits.c_str(), &end, base);
  if (errno != 0 || end == nullptr || *end != '\0') return false;
  value = n;
  return true;
}

// Removes leading spaces, then cuts at the first NUL or CR. Text of nothing but spaces gives an
// empty line; trailing blanks stay.
std::string TrimCommandLine(const std::string& arguments) {
  std::size_t start = arguments.find_first_not_of(' ');
  std::string line = start == std::string::npos ? std::string() : arguments.substr(start);
  std::size_t stop = line.find_first_of(std::string("\0\r", 2));
  if (stop != std::string::npos) line.erase(stop);
  return line;
}

// Trims exactly as TrimCommandLine does, so positions in the two results correspond while Upper
// keeps the length. AsTyped depends on that match.
std::string PrepareCommandLine(const std::string& arguments) { return Upper(TrimCommandLine(arguments)); }

void ParseCommandLine(Compilation& c, const std::string& commandLine) {
  Options& o = c.options;
  SetStatementText(c, commandLine);
  TokenCursor line(c, commandLine);
  bool afterUnknown = false;  // the word before was an unknown option: this one may be its value
  for (;;) {
    const Token word = OptionToken(c, line);
    if (word.IsEnd()) break;
    const std::string& token = word.text;
    std::string option = Lower(token);
    bool unknown = false;
    if (option == "-help") {
      ShowUsage(c, 0);
    } else if (option == "--version") {
      c.console().WriteLine("qforge " + c.drv.VersionText);
      throw StopRun{0};
    } else if (option == "-errorformat") {
      std::string value = Lower(OptionToken(c, line).Shown());
      if (value == "line")
        o.errorformat = kErrorFormatLine;
      else if (value == "block")
        o.errorformat = kErrorFormatBlock;
      else
        BadCommand(c, token, value);
    } else if (option == "-makefile") {
      const Token value = OptionToken(c, line);
      // A project file cannot name another one: that would never end.
      if (value.IsEnd() || c.drv.InProjectFile) BadCommand(c, token, value.Shown());
      ReadProjectFile(c, value.text);
      // The nested ParseCommandLine call has already checked the file names and printed the
      // banner, so going on would do both twice. Words after the project file's name are not read.
      return;
    } else if (option == "-autoaddvars") {
      BooleanOption(c, line, token, o.autoaddvars);
    } else if (option == "-emptyifline") {
      BooleanOption(c, line, token, o.emptyifline);
    } else if (option == "-ignorestep") {
      BooleanOption(c, line, token, o.ignorestep);
    } else if (option == "-maketextwindow") {
      BooleanOption(c, line, token, o.maketextwindow);
    } else if (option == "-checkbounds") {
      BooleanOption(c, line, token, o.checkbounds);
    } else if (option == "-linenumbers") {
      BooleanOption(c, line, token, o.linenumbers);
    } else if (option == "-fpuworkmethod") {
      std::string value = Lower(OptionToken(c, line).Shown());
      if (value == "extended")
        o.fpuworkmethod = kTypeExtended;
      else if (value == "double")
        o.fpuworkmethod = kTypeDouble;
      else
        BadCommand(c, token, value);
    } else if (option == "-tempstringsize") {
      // The temporary block holds 8 * 2^n bytes, which must fit in 32 bits.
      o.tempstringsize = static_cast<std::int16_t>(IntegerOption(c, line, token, 0, 28));
    } else if (option == "-stringsize") {
      o.stringsize = static_cast<int>(IntegerOption(c, line, token, 0, 65535));
    } else if (option == "-stringblocksize") {
      // The 10 is added after the range check, so 0 gives a block of 10 and the upper bound gives
      // 2147483647, the largest value the 32-bit field holds.
      o.stringblocksize = static_cast<std::int32_t>(IntegerOption(c, line, token, 0, 2147483647LL - 10) + 10);
    } else if (option == "-stringformat") {
      std::string value = Lower(OptionToken(c, line).Shown());
      if (value == "realvarlenght")
        o.stringformat = kRealVarLength;
      else if (value == "fakedvarlenght")
        o.stringformat = kFakedVarLength;
      else if (value == "fixedlenght")
        o.stringformat = kFixedLength;
      else
        BadCommand(c, token, value);
    } else if (option == "-platform") {
      std::string value = Lower(OptionToken(c, line).Shown());
      if (value == "win32")
        o.platform = kWin32;
      else if (value == "dos")
        o.platform = kDos;
      else
        BadCommand(c, token, value);
    } else if (option == "-basfile" || option == "-outfile" || option == "-exefile" || option == "-keepworkfiles") {
      // The position has to be taken before the value is read, as AsTyped finds the value between
      // this point and the cursor's new end.
      const int before = line.End();
      const Token read = OptionToken(c, line);
      if (read.IsEnd()) BadCommand(c, token, read.Shown());
      std::string value = read.text;
      // Must come before the branches below: each of them stores `value`, or what AsTyped makes of
      // it, and AsTyped returns it unchanged in a project file.
      if (c.drv.InProjectFile) value = ProjectFileName(c, value);
      if (option == "-basfile") {
        o.SourceFileName = value;
        o.SourceFileTyped = AsTyped(c, line, before, value);
      } else if (option == "-outfile")
        o.OutputFileName = AsTyped(c, line, before, value);
      else if (option == "-keepworkfiles")
        o.KeepWorkFilesDir = AsTyped(c, line, before, value);
      else
        o.ExecutableFileName = AsTyped(c, line, before, value);
    } else {
      // Any other word is passed over, and an unknown option's value with it;
      // the user is told, as a misspelt option would otherwise change nothing.
      unknown = true;
      // For "-foo bar baz" the first message names -foo, bar is taken as its value and skipped
      // silently, and baz is reported as not an option.
      if (!token.empty() && token[0] == '-')
        c.console().WriteDiagnostic("qforge: unknown option " + token + " passed over");
      else if (!afterUnknown)
        c.console().WriteDiagnostic("qforge: " + token + " passed over: it is not an option");
    }
    afterUnknown = unknown && !token.empty() && token[0] == '-';
  }
  // Checked after the whole line, so the names may come in any order or from a project file's
  // keys. Nothing after this block runs without both.
  if (o.SourceFileName.empty() || o.OutputFileName.empty()) {
    c.console().ClearScreen();
    ShowUsage(c, 2);
  }
  PrintBannerLines(c);
  c.console().WriteLine("Compiling....");
}

void ReadProjectFile(Compilation& c, const std::string& fileName) {
  DriverState& d = c.drv;
  c.files.Open(kChProject, fileName, host::OpenMode::Input);
  d.ProjectFileIdentity = host::FileIdentity(fileName);
  d.ProjectDir = host::DirectoryOf(host::ResolvePath(fileName));
  // Errors in the project file name it and its line.
  d.ReportLocation = true;
  d.IncludeLevel = 0;
  d.FileNameTable[0] = fileName;
  d.LineCounter[0] = 0;
  std::string parameters;
  std::string line;
  while (c.files.ReadLine(kChProject, line)) {
    ++d.LineCounter[0];
    d.SourceLineText = line;
    SetStatementText(c, line);
    TokenCursor words(c, line);
    const Token& keyToken = words.Next();
    // Blank lines and lines whose first token starts with ';' are skipped, but LineCounter has
    // already counted them, so reported line numbers match the file.
    if (keyToken.IsEnd() || keyToken.text.empty() || keyToken.text[0] == ';') continue;
    const Token& valueToken = words.Next();
    // A key without a value changes nothing.
    if (valueToken.IsEnd()) continue;
    std::string key = Lower(keyToken.text);
    std::string value = valueToken.text;
    // These five values are file names and go through the directory check before being stored. The
    // parameters are left as text, since their file names are checked one by one in
    // ParseCommandLine.
    if (key == "programfile:" || key == "asmfile:" || key == "exefile:" || key == "errorfile:" ||
        key == "completedfile:")
      value = ProjectFileName(c, value);
    if (key == "programfile:")
      c.options.SourceFileName = c.options.SourceFileTyped = value;
    else if (key == "asmfile:")
      c.options.OutputFileName = value;
    else if (key == "exefile:")
      c.options.ExecutableFileName = value;
    else if (key == "errorfile:")
      c.options.ErrorFileName = value;
    else if (key == "completedfile:")
      c.options.CompletionFileName = value;
    else if (key == "parameters:")
      parameters = value;
  }
  c.files.Close(kChProject);
  // A completion file left by an earlier run must not announce this one,
  // whatever stops it from here on.
  if (!c.options.CompletionFileName.empty() && host::FileExists(c.options.CompletionFileName) &&
      !IsProgramFile(c, c.options.CompletionFileName))
    std::remove(host::ResolvePath(c.options.CompletionFileName).c_str());
  // Clears the location set above before the parameters are parsed, so that an error in them is
  // not reported at the last line read from the file.
  d.FileNameTable[0].clear();
  d.LineCounter[0] = 0;
  d.SourceLineText.clear();
  d.ReportLocation = false;

  // Must be set before the call below: it makes OptionToken read `parameters` instead of the
  // argument words, sends file names through ProjectFileName and refuses a nested -makefile.
  d.InProjectFile = true;
  ParseCommandLine(c, parameters);
}

void PrintColoured(Compilation& c, const std::string& text) {
  std::string run;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A colour code is '&' and two digits, so "&15" sets colour 15; an '&' without them is printed
    // as it is. The text collected so far is written before the change, so it keeps its own
    // colour.
    if (text[i] == '&' && i + 2 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1])) &&
        std::isdigit(static_cast<unsigned char>(text[i + 2]))) {
      if (!run.empty()) c.console().Write(run);
      run.clear();
      c.console().SetColor((text[i + 1] - '0') * 10 + (text[i + 2] - '0'));
      // Skips the two digits, and the loop's own step skips the '&'.
      i += 2;
      continue;
    }
    run += text[i];
  }
  if (!run.empty()) c.console().Write(run);
  c.console().Write("\n");
}

// Does not return: ESC ends after the first page and any other key shows the descriptions first,
// but both throw StopRun with the caller's status, 0 for -help and 2 after a bad or incomplete
// command line.
void ShowUsage(Compilation& c, int status) {
  host::Console& con = c.console();
  con.SetColor(15);
  PrintBannerLines(c);
  con.WriteLine("Usage:");
  con.SetColor(7);
  PrintColoured(c, "  &15Qforge &07[-help] [-autoaddvars &15true/false&07] [-emptyifline &15true/false&07] ");
  PrintColoured(c, "         [-fpuworkmethod &15extended/double&07] [-tempstringsize &15INTn&07] ");
  PrintColoured(c, "         [-stringblocksize &15INTn&07] [-ignorestep &15true/false&07] [-stringsize &15INTn&07] ");
  PrintColoured(c, "         [-stringformat &15realvarlenght/fakedvarlenght/fixedlenght&07] ");
  PrintColoured(c, "         [-platform &15Win32/DOS&07]");
  PrintColoured(c, "         [-maketextwindow &15true/false&07] -basfile &15file&07 -outfile &15file&07");
  con.WriteLine("Example:");
  con.WriteLine("  Qforge -fpuworkmethod double -platform win32 -stringformat fakedvarlenght ");
  con.WriteLine("         -basfile test.bas -outfile test.asm");
  con.WriteLine("");
  con.WriteLine("Press ESC to quit, other key to read commands descriptions...");
  if (con.WaitKey() == kEsc) throw StopRun{status};

  PrintColoured(c, "&15Commands:");
  PrintColoured(c, "&15Help:&07 Display this");
  PrintColoured(c, "&15Autoaddvars:&07 When a variable is not found, if this is true, it will be");
  con.WriteLine("automatically added. Default: TRUE");
  PrintColoured(c, "&15Emptyifline:&07 This allows(if true) to use a if line like this:");
  con.WriteLine("IF myvar THEN, which compare myvar if it is not 0. Default: TRUE");
  PrintColoured(c, "&15Fpuworkmethod:&07 How the Fpu operations should work, using extended or double");
  con.WriteLine("value. I think Double values are faster than extended. Default: DOUBLE");
  PrintColoured(c, "&15Tempstringsize:&07 This is the size of the string temp block. The size is given");
  con.WriteLine("on SHIFT values. Like 1 = 2, 2 = 4, 3 = 8, 4 = 6... Default: 15");
  PrintColoured(c, "&15Stringblocksize:&07 This is the size of the Real variable lenght strings. ");
  con.WriteLine("Default: 65545");
  PrintColoured(c, "&15IgnoreStep:&07 If this is false, everytime the STEP of a for instruction dont use");
  con.WriteLine("a fixed value, a warning will be shown. Default: FALSE");
  PrintColoured(c, "&15Stringsize:&07 Standard size for the Faked variable lenght strings. Default: 500");
  PrintColoured(c, "&15Stringformat:&07 Standard string format. Realvarlenght is not recommended because");
  con.WriteLine("it is slow and increase exe size(like 20 bytes per string operation).");
  con.WriteLine("Fixedlenght/Fakedvarlenght are recommended because are a lot faster and don't");
  con.WriteLine("increase exe size. Default: Realvarlenght (because is more compatible)");
  PrintColoured(c, "&15Platform:&07 This is for which OS the exe will be compiled. Win32 = WINDOWS !");
  con.WriteLine("Default: DOS");
  PrintColoured(c, "&15Maketextwindow:&07 If destination OS = win32, enable this to use Print, CLS, ....");
  con.WriteLine("instructions(This create a window to output the screen data). Default: True");
  PrintColoured(c, "&15Basfile:&07 Basfile to compile(must be specified)");
  PrintColoured(c, "&15Outfile:&07 Out asm file(must be specified)");
  throw StopRun{status};
}

}  // namespace qf
