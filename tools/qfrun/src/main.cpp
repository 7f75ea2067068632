// qfrun [options] PROGRAM.EXE: runs a DOS32 or Win32 program and prints its screen.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>

#include "machine.hpp"
#include "notes.hpp"

namespace {

// The release this machine belongs to (the project's build passes it in).
#ifndef QFRUN_VERSION
#define QFRUN_VERSION "v0.21 alpha"
#endif

// Goes to standard output for --help and to standard error after a usage mistake. The doubled
// backslashes print as single ones, so the user sees \n and \xHH as they are typed.
const char kUsage[] =
    "usage: qfrun [options] PROGRAM.EXE\n"
    "Runs a DOS32 program on an emulated PC with a DPMI 0.9 host, or a Win32 PE\n"
    "program in a Win32 mode, and prints the text it left on the screen or in its\n"
    "text window (rows that scrolled off first).\n"
    "  --dir DIR        DOS current directory (drive C:), default: .\n"
    "  --keys TEXT      keyboard input (\\n Enter, \\e Esc, \\t Tab, \\b Backspace,\n"
    "                   \\\\, \\xHH, \\{UP} \\{F1} ... extended keys)\n"
    "  --keys-file FILE keyboard input from a file (line ends are Enter)\n"
    "  --limit N        stop after N instructions (default 2000000000)\n"
    "  --disk N         bytes the files in DIR may grow by in all (default 1 GiB,\n"
    "                   or half the free space when less)\n"
    "  --time-limit S   stop after S seconds of real time (default 1200)\n"
    "  --close-after N  Win32: the user closes the text window after N\n"
    "                   instructions, while the program runs\n"
    "  --args TEXT      command tail of the program\n"
    "  --time HH:MM:SS  clock at start (default 00:00:00)\n"
    "  --image          start the 32-bit image from its QF32 descriptor, skipping\n"
    "                   the real-mode stub (DOS programs only)\n"
    "  --raw            screen bytes as they are, not converted to UTF-8\n"
    "  --no-dpmi        INT 2Fh AX=1687h finds no DPMI host\n"
    "  --trace          each DOS, BIOS and DPMI call to stderr\n"
    "  --stats          print instructions executed, peak memory and the work\n"
    "                   of services counted against the limit to stderr\n"
    "  --version        print the version and exit\n"
    "  --live           show the screen in the terminal while the program runs,\n"
    "                   with the keys typed there (the default when standard\n"
    "                   input and output are a terminal and no keys are given);\n"
    "                   Ctrl+C ends the run (status 130)\n"
    "Exit status: the program's exit code; 125 bad usage or program file,\n"
    "126 CPU fault, 127 unsupported service, 128 instruction or time limit, 129 the\n"
    "keys are used up and the program waits for a key, 130 Ctrl+C in a live run.\n";

// Returns the status instead of exiting, so main can report and leave in one statement: return
// usage_error(...).
int usage_error(const std::string& text) {
  std::cerr << "qfrun: " << text << "\n" << kUsage;
  return qfrun::kStatusLoadError;
}

bool parse_count(const std::string& s, uint64_t* out) {
  if (s.empty()) return false;
  char* end = nullptr;
  if (s.find_first_of("eE.") != std::string::npos) {
    double d = std::strtod(s.c_str(), &end);
    // *end refuses trailing text such as "2e9x". The upper bound stays below 2^64 (about 1.84e19),
    // because converting a larger double to uint64_t is undefined. A fraction is dropped: 2.7
    // gives 2, while 0.5 is refused as less than 1.
    if (*end || d < 1 || d > 1e19) return false;
    *out = static_cast<uint64_t>(d);
    return true;
  }
  unsigned long long v = std::strtoull(s.c_str(), &end, 10);
  // strtoull takes a minus sign and wraps the value round, so "-5" would become a count near 2^64;
  // hence the look at the first character. A number too large for 64 bits comes back as the
  // largest one.
  if (*end || v == 0 || s[0] == '-') return false;
  *out = v;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  qfrun::Options opt;
  bool stats = false;
  bool live = false, keys_given = false;
  bool have_program = false;
  // Options and the program name may come in any order. The index also moves inside the loop body,
  // when an option takes the next argument as its value.
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    std::string value;
    bool has_inline = false;
    // Splits --name=value at the first '=', so --args=a=b gives --args the value "a=b". The value
    // is taken before a is shortened, since it is cut from the same string.
    if (a.rfind("--", 0) == 0 && a.find('=') != std::string::npos) {
      value = a.substr(a.find('=') + 1);
      a = a.substr(0, a.find('='));
      has_inline = true;
    }
    // Fetches an option's value: the inline one, or else the next argument, which it consumes by
    // moving i. That argument is taken whatever it looks like, so "--keys --raw" types the text
    // "--raw". False means the command line ended first.
    auto need = [&](std::string* out) {
      if (has_inline) {
        *out = value;
        return true;
      }
      if (i + 1 >= argc) return false;
      *out = argv[++i];
      return true;
    };
    if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (a == "--version") {
      std::cout << "qfrun " << QFRUN_VERSION << "\n";
      return 0;
    } else if (a == "--dir") {
      if (!need(&opt.dir)) return usage_error("--dir needs a directory");
    } else if (a == "--keys") {
      std::string text, error;
      if (!need(&text)) return usage_error("--keys needs a text");
      auto keys = qfrun::parse_keys(text, true, &error);
      if (!error.empty()) return usage_error("--keys: " + error);
      // Appended rather than assigned: several --keys and --keys-file options add up in command
      // line order.
      opt.keys.insert(opt.keys.end(), keys.begin(), keys.end());
      keys_given = true;
    } else if (a == "--keys-file") {
      std::string file;
      if (!need(&file)) return usage_error("--keys-file needs a file");
      std::ifstream in(file, std::ios::binary);
      if (!in) return usage_error("cannot read " + file);
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      // No error string is passed here, unlike for --keys, so the file's contents are not checked
      // for mistakes at this point.
      auto keys = qfrun::parse_keys(text, false, nullptr);
      opt.keys.insert(opt.keys.end(), keys.begin(), keys.end());
      keys_given = true;
    } else if (a == "--limit") {
      std::string n;
      if (!need(&n) || !parse_count(n, &opt.limit))
        return usage_error("--limit needs a positive number of instructions");
    } else if (a == "--disk") {
      std::string n;
      if (!need(&n) || !parse_count(n, &opt.disk_quota)) return usage_error("--disk needs a positive number of bytes");
    } else if (a == "--time-limit") {
      std::string n;
      uint64_t seconds = 0;
      // The range is checked before the narrowing to 32 bits below, where 4294967296 would turn
      // into 0.
      if (!need(&n) || !parse_count(n, &seconds) || seconds > 0xFFFFFFFF)
        return usage_error("--time-limit needs a positive number of seconds");
      opt.time_limit = static_cast<uint32_t>(seconds);
    } else if (a == "--close-after") {
      std::string n;
      if (!need(&n) || !parse_count(n, &opt.close_after))
        return usage_error("--close-after needs a positive number of instructions");
    } else if (a == "--args") {
      if (!need(&opt.args)) return usage_error("--args needs a text");
    } else if (a == "--time") {
      std::string t;
      unsigned h, m, s;
      char extra;
      // The %c catches trailing text: "12:30:00" converts exactly 3 fields, "12:30:00x" 4 and
      // "12:30" only 2. The range checks come after the count, so h, m and s are read only once
      // sscanf has set them.
      if (!need(&t) || std::sscanf(t.c_str(), "%u:%u:%u%c", &h, &m, &s, &extra) != 3 || h > 23 || m > 59 || s > 59)
        return usage_error("--time needs HH:MM:SS");
      // 18.20651 ticks a second, in integers. Multiplying first keeps the fraction until the end,
      // and 3600ull makes the sum 64 bits wide: 23:59:59 gives 86399 * 1820651, far beyond 32
      // bits, before the division brings it down to 1573024. 01:00:00 gives 65543.
      opt.start_ticks = static_cast<uint32_t>((h * 3600ull + m * 60 + s) * 1820651 / 100000);
      opt.start_seconds = h * 3600 + m * 60 + s;
    } else if (a == "--image") {
      opt.image_only = true;
    } else if (a == "--no-dpmi") {
      opt.no_dpmi = true;
    } else if (a == "--trace") {
      opt.trace = true;
    } else if (a == "--raw") {
      opt.raw = true;
    } else if (a == "--stats") {
      stats = true;
    } else if (a == "--live") {
      live = true;
    } else if (a == "--") {
      // Takes the next argument as the program even when it starts with '-'. Only that one
      // argument is exempt; those after it are read as options again.
      if (i + 1 < argc && !have_program) {
        opt.program = argv[++i];
        have_program = true;
      }
    } else if (a.rfind("-", 0) == 0) {
      // Must stay below the known options, as it refuses whatever else starts with '-', a lone "-"
      // included.
      return usage_error("unknown option " + a);
    } else if (!have_program) {
      opt.program = a;
      have_program = true;
    } else {
      return usage_error("more than one program given");
    }
  }
  if (!have_program) return usage_error("no program given");
  struct stat st;
  // stat follows links, so a symbolic link to a directory is accepted as DIR.
  if (stat(opt.dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    return usage_error("--dir " + opt.dir + " is not a directory");

  if (live && !qfrun::LiveTerminal::available()) return usage_error("--live needs a terminal for input and output");
  std::unique_ptr<qfrun::LiveTerminal> terminal;
  // Without --live, the live screen is chosen only when no keys were given and a terminal is
  // there; --live together with --keys is allowed.
  if (live || (!keys_given && qfrun::LiveTerminal::available())) {
    terminal = std::make_unique<qfrun::LiveTerminal>();
    // Only borrowed: terminal owns the object and has to outlive the run.
    opt.live = terminal.get();
  }
  qfrun::RunResult r = qfrun::run_program(opt);
  terminal.reset();  // the terminal as it was, before the screen is printed
  // Written by size, so a zero byte in the screen does not end the output early. The flush puts
  // the screen ahead of the messages below when both streams go to the same place.
  std::fwrite(r.screen.data(), 1, r.screen.size(), stdout);
  std::fflush(stdout);
  // The report may quote the program (an import's name): printed safely.
  if (!r.message.empty()) std::fprintf(stderr, "%s\n", qfrun::printable(r.message).c_str());
  // These go to standard error, which leaves standard output with nothing but the screen. The
  // casts make the 64-bit counts match %llu on every host.
  if (stats) {
    std::fprintf(stderr, "qfrun: %llu instructions executed\n", static_cast<unsigned long long>(r.instructions));
    std::fprintf(stderr, "qfrun: peak memory %llu bytes\n", static_cast<unsigned long long>(r.peak_memory));
    std::fprintf(stderr, "qfrun: work of services counted as %llu instructions\n",
                 static_cast<unsigned long long>(r.work));
  }
  return r.exit_code;
}
