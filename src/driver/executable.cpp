#include "driver/executable.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <unordered_set>

#include "frontend/tokenizer.h"
#include "host/channels.h"
#include "host/interrupt.h"
#include "host/paths.h"
#include "host/process.h"
#include "host/written_file.h"

namespace qf {

namespace {

constexpr char kAssembler[] = "nasm";
constexpr char kImportLibraryTool[] = "i686-w64-mingw32-dlltool";
constexpr char kLinker[] = "i686-w64-mingw32-ld";
// The global label the COFF include gives the program's entry "..start".
constexpr char kEntryLabel[] = "qf_start";
constexpr char kCoffInclude[] = "coff.inc";
constexpr int kShownMessageLines = 10;

// A file name as a tool's argument: one no tool can take for an option
// ("-...") or for a file of more arguments ("@...").
std::string FileArgument(const std::string& name) {
  if (!name.empty() && (name[0] == '-' || name[0] == '@')) return "./" + name;
  return name;
}

std::string FirstLines(const std::string& text, int count) {
  std::istringstream in(text);
  std::string line, shown;
  for (int i = 0; i < count && std::getline(in, line); ++i) shown += "  " + line + "\n";
  // One more read tells whether anything was left out: with a count of 10, twelve lines give ten
  // and "  ...", exactly ten give no dots.
  if (std::getline(in, line)) shown += "  ...\n";
  return shown;
}

// Removes the scratch directory on every path out of BuildExecutable.
struct ScratchDirectory {
  std::string path = host::MakeScratchDirectory();
  ~ScratchDirectory() {
    // An empty path means that no directory was made, so there is nothing to remove.
    if (!path.empty()) host::RemoveTree(path);
  }
};

// Returns only when the tool exits with status 0. The other outcomes throw, with the first lines
// of the tool's output when it did run.
void RunOrFail(const std::vector<std::string>& argv) {
  host::ToolResult r = host::RunTool(argv);
  const std::string& tool = argv.front();
  std::string what;
  switch (r.outcome) {
    case host::ToolOutcome::NotFound:
      throw ToolFailure{"Can't make the executable: " + tool + " was not found on PATH\n"};
    case host::ToolOutcome::Signalled: what = " was stopped by signal " + std::to_string(r.status); break;
    case host::ToolOutcome::Exited:
      if (r.status == 0) return;
      what = " failed with exit status " + std::to_string(r.status);
      break;
  }
  throw ToolFailure{"Can't make the executable: " + tool + what + "\n" + FirstLines(r.output, kShownMessageLines)};
}

// The words of a line, split at blanks and tabs.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

// Writes one .def file per DLL and makes its import library; returns the
// libraries' paths.
std::vector<std::string> MakeImportLibraries(const std::string& scratch, const std::vector<DllImports>& imports) {
  std::vector<std::string> libraries;
  for (std::size_t i = 0; i < imports.size(); ++i) {
    std::string base = scratch + "/import" + std::to_string(i);
    {
      std::ofstream def(base + ".def");
      def << "LIBRARY " << imports[i].dll << "\nEXPORTS\n";
      for (const std::string& name : imports[i].names) def << name << "\n";
      if (!def) throw ToolFailure{"Can't make the executable: can't write " + base + ".def\n"};
    }
    RunOrFail({kImportLibraryTool, "-d", FileArgument(base + ".def"), "-l", FileArgument(base + ".a")});
    libraries.push_back(FileArgument(base + ".a"));
  }
  return libraries;
}

void LinkWin32(Compilation& c, const std::string& assembly, const std::string& scratch, const std::string& image) {
  std::string include = c.drv.LibraryDir + "/" + kCoffInclude;
  if (!host::FileExists(include))
    throw ToolFailure{"Can't make the executable: the run-time library has no " + std::string(kCoffInclude) +
                      " (run-time library directory " + c.drv.LibraryDir + ")\n"};
  std::string object = scratch + "/program.obj";
  RunOrFail({kAssembler, "-f", "win32", "-w-pp-macro-redef-multi", "-P", FileArgument(include), "-o",
             FileArgument(object), FileArgument(assembly)});
  std::string text;
  if (!host::ReadTextFile(assembly, text))
    throw ToolFailure{"Can't make the executable: can't read " + assembly + "\n"};
  std::vector<std::string> libraries = MakeImportLibraries(scratch, CollectImports(text));
  std::vector<std::string> link = {kLinker,       "-m",
                                   "i386pe",      "--no-insert-timestamp",
                                   "--subsystem", c.options.maketextwindow ? "windows" : "console",
                                   "-e",          kEntryLabel,
                                   "-o",          FileArgument(image),
                                   FileArgument(object)};
  link.insert(link.end(), libraries.begin(), libraries.end());
  RunOrFail(link);
}

// Puts the finished image at its name: a private copy beside the target,
// renamed over it, so that the target is either the old file or the whole
// new one, and no link placed at any name there is written through.
void PlaceExecutable(const std::string& image, const std::string& target, const std::string& shown) {
  std::string bytes;
  struct stat st;
  if (!host::ReadTextFile(image, bytes) || ::stat(image.c_str(), &st) != 0)
    throw ToolFailure{"Can't make the executable: can't read what the linker made (" + image + ")\n"};
  try {
    host::WrittenFile file(target, shown, st.st_mode & 0777);
    file.Write(bytes.data(), bytes.size());
    file.Commit();
  } catch (const CompileError& e) {
    std::string why = e.text;
    why[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(why[0])));
    throw ToolFailure{"Can't make the executable: " + why + "\n"};
  }
}

}  // namespace

std::vector<DllImports> CollectImports(const std::string& assemblyText) {
  std::vector<DllImports> imports;
  std::unordered_set<std::string> seen;
  std::istringstream in(assemblyText);
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> w = Words(line);
    // The insertion comes last in the condition, so that only real IMPORT lines enter the set. A
    // symbol counts once: a later line for it is skipped even if it names another DLL.
    if (w.size() < 3 || Upper(w[0]) != "IMPORT" || !seen.insert(w[1]).second) continue;
    std::string dll = w[2];
    // "IMPORT MessageBoxA user32" is filed under "user32.dll".
    if (dll.find('.') == std::string::npos) dll += ".dll";
    // DLL names are compared without regard to case, so "KERNEL32.DLL" and "kernel32.dll" share
    // one entry, spelled as first met.
    auto same = [&](const DllImports& d) { return Upper(d.dll) == Upper(dll); };
    auto it = std::find_if(imports.begin(), imports.end(), same);
    // New DLLs go at the end, so the order follows the text and is the same on each run.
    if (it == imports.end()) it = imports.insert(imports.end(), DllImports{dll, {}});
    it->names.push_back(w[1]);
  }
  return imports;
}

void BuildExecutable(Compilation& c) {
  std::string assembly = host::ResolvePath(c.options.OutputFileName);
  std::string target = host::ResolvePath(c.options.ExecutableFileName);
  // Until the private directory is gone, a second signal does not end the
  // process: no tool and no directory may outlive an interrupted run.
  host::SecondSignalHold hold;
  ScratchDirectory scratch;
  if (scratch.path.empty()) throw ToolFailure{"Can't make the executable: no scratch directory can be made\n"};
  std::string image = scratch.path + "/program.exe";
  if (c.options.platform == kWin32)
    LinkWin32(c, assembly, scratch.path, image);
  else
    RunOrFail({kAssembler, "-f", "bin", "-o", FileArgument(image), FileArgument(assembly)});
  host::ThrowIfInterrupted();
  PlaceExecutable(image, target, c.options.ExecutableFileName);
}

}  // namespace qf
