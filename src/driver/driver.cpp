// One run of the compiler: start-up, source preparation, the compile loop,
// and the report when something stops it.
#include "driver/driver.h"

#include <cstdio>
#include <memory>

#include "driver/executable.h"
#include "frontend/source_prep.h"
#include "frontend/tokenizer.h"
#include "host/paths.h"

namespace qf {

namespace {

void StartUp(Compilation& c, const std::string& commandLine) {
  DriverState& d = c.drv;
  // Tables and options start at their defaults with the compilation itself.
  d.TempDirectory = FindTempDirectory(c);
  d.TempDirectoryBare = d.TempDirectory.substr(0, d.TempDirectory.size() - 1);

  d.ReportLocation = false;
  d.TypedCommandLine = TrimCommandLine(commandLine);
  c.tok.CurrentLine = PrepareCommandLine(commandLine);
  c.tok.LineCursor = 0;
  ParseCommandLine(c);

  d.LibraryDir = FindLibraryDirectory(c.host);
  SetUpWorkFiles(c);
  // A completion file left by an earlier run must not announce this one.
  if (!c.options.CompletionFileName.empty() && host::FileExists(c.options.CompletionFileName))
    std::remove(host::ResolvePath(c.options.CompletionFileName).c_str());

  c.console().ClearScreen();
  d.ReportLocation = true;
  d.IncludeLevel = 0;
  d.FileNameTable[0] = c.options.SourceFileName;
  PrepareSource(c);
  CompileSource(c);
}

void ReportSafely(Compilation& c, const CompileError& e) {
  try {
    WriteErrorReport(c, e);
  } catch (const CompileError& again) {
    c.console().WriteLine(e.text);
    c.console().WriteLine(again.text);
  }
}

}  // namespace

int RunCompiler(host::Host& host, const std::string& commandLine) {
  auto owned = std::make_unique<Compilation>(host);
  Compilation& c = *owned;
  int status = 0;
  try {
    StartUp(c, commandLine);
  } catch (const StopRun& stop) {
    status = stop.status;
  } catch (const CompileError& e) {
    status = 1;
    ReportSafely(c, e);
  } catch (const ToolFailure& failure) {
    status = kToolFailureStatus;
    c.console().Write(failure.report);
  } catch (const std::exception& e) {
    status = 1;
    ReportSafely(c, CompileError(0, std::string("Internal compiler error: ") + e.what()));
  }
  try {
    c.files.CloseAll();
  } catch (const CompileError& e) {
    if (status == 0) {
      status = 1;
      c.console().WriteLine(e.text);
    }
  }
  // An output file the fix-up pass had begun is incomplete.
  if (status != 0 && c.drv.OutputStarted && !c.options.OutputFileName.empty())
    std::remove(host::ResolvePath(c.options.OutputFileName).c_str());
  // A failed run leaves no executable: not an old one either, which a script
  // would otherwise run as if it were this program.
  if (status != 0 && !c.options.ExecutableFileName.empty())
    std::remove(host::ResolvePath(c.options.ExecutableFileName).c_str());
  RemoveWorkDirectory(c);
  return status;
}

}  // namespace qf
