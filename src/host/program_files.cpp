#include "host/program_files.h"

#include "driver/compilation.h"
#include "host/errors.h"
#include "host/paths.h"

namespace qf {

namespace {

// A file the compilation writes or removes, and how a report names it.
struct WrittenFile {
  std::string Options::*name;
  const char* what;
};

constexpr WrittenFile kWrittenFiles[] = {
    {&Options::OutputFileName, "The output file"},
    {&Options::ExecutableFileName, "The executable"},
    {&Options::ErrorFileName, "The error file"},
    {&Options::CompletionFileName, "The completion file"},
};

// Records one file of the program and stops when a written file is that file.
void CheckProgramFile(Compilation& c, const std::string& identity) {
  DriverState& d = c.drv;
  if (!d.ProgramFiles.insert(identity).second) return;
  for (std::size_t i = 0; i < std::size(kWrittenFiles); ++i) {
    if (d.WrittenFileIdentities[i] != identity) continue;
    std::string& written = c.options.*kWrittenFiles[i].name;
    std::string message = ReplacesProgramFile(kWrittenFiles[i].what, written);
    // The report of it goes to the screen, not into the program.
    if (&written == &c.options.ErrorFileName) written.clear();
    ReportHostFailure(message);
  }
}

}  // namespace

void AddProgramFile(Compilation& c, const std::string& identity) {
  DriverState& d = c.drv;
  if (d.ProgramFiles.empty()) {
    // The names of the written files do not change once the command line is
    // read: their identities are taken once, with the source.
    d.WrittenFileIdentities.clear();
    for (const WrittenFile& w : kWrittenFiles) {
      const std::string& written = c.options.*w.name;
      d.WrittenFileIdentities.push_back(written.empty() ? std::string() : host::FileIdentity(written));
    }
    const std::string& output = d.WrittenFileIdentities[0];
    if (!output.empty() && output == d.WrittenFileIdentities[1])
      ReportHostFailure("The executable would replace the output file: " + c.options.ExecutableFileName);
    if (!d.ProjectFileIdentity.empty()) CheckProgramFile(c, d.ProjectFileIdentity);
  }
  CheckProgramFile(c, identity);
}

std::string ReplacesProgramFile(const std::string& what, const std::string& name) {
  return what + " would replace a file of the program: " + name;
}

const std::string& SourceFilePath(const Compilation& c) {
  return c.options.SourceFileTyped.empty() ? c.options.SourceFileName : c.options.SourceFileTyped;
}

bool IsProgramFile(const Compilation& c, std::string_view name) {
  if (name.empty()) return false;
  std::string identity = host::FileIdentity(name);
  if (c.drv.ProgramFiles.count(identity) || identity == c.drv.ProjectFileIdentity) return true;
  if (c.options.SourceFileName.empty()) return false;
  return identity == host::FileIdentity(c.options.SourceFileName) || identity == host::FileIdentity(SourceFilePath(c));
}

}  // namespace qf
