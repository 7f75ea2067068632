// One run of the compiler: start-up, source preparation, the compile loop,
// and the report when something stops it.
#include "driver/driver.h"

#include <cstdio>
#include <memory>

#include "driver/executable.h"
#include "frontend/source_prep.h"
#include "frontend/tokenizer.h"
#include "host/interrupt.h"
#include "host/paths.h"
#include "host/program_files.h"

namespace qf {

namespace {

// An interrupted run exits with 128 + the signal's number, as a shell reports it.
constexpr int kInterruptedStatusBase = 128;

void NoteRemovable(Compilation& c, const std::string& name) {
  if (name.empty()) return;
  std::string instance = host::FileInstance(name);
  if (!instance.empty()) c.drv.RemovableFiles.insert(instance);
}

void StartUp(Compilation& c, const std::string& commandLine) {
  DriverState& d = c.drv;
  // Tables and options start at their defaults with the compilation itself.
  d.ReportLocation = false;
  d.TypedCommandLine = TrimCommandLine(commandLine);
  ParseCommandLine(c, PrepareCommandLine(commandLine));
  NoteRemovable(c, c.options.OutputFileName);
  NoteRemovable(c, c.options.ExecutableFileName);
  d.RemovablesNoted = true;

  d.LibraryDir = FindLibraryDirectory(c.host);

  c.console().ClearScreen();
  d.ReportLocation = true;
  d.IncludeLevel = 0;
  d.FileNameTable[0] = c.options.SourceFileName;
  PrepareSource(c);
  CompileSource(c);
}

// Removes a file the failed run would have written; never a file of the
// program, whatever the names given, nothing that is not a file (a
// directory given as the output name stays), and nothing another run placed
// there while this one ran: of two runs at once, the last to end wins.
void RemoveStaleFile(Compilation& c, const std::string& name) {
  if (name.empty() || !host::FileExists(name) || IsProgramFile(c, name)) return;
  if (c.drv.RemovablesNoted && !c.drv.RemovableFiles.count(host::FileInstance(name))) return;
  std::remove(host::ResolvePath(name).c_str());
}

void ReportSafely(Compilation& c, const CompileError& e) {
  try {
    WriteErrorReport(c, e);
  } catch (const CompileError& again) {
    c.console().WriteLine(e.text);
    c.console().WriteLine(again.text);
  }
}

int Run(host::Host& host, const std::string& commandLine, const std::vector<std::string>* arguments) {
  auto owned = std::make_unique<Compilation>(host);
  Compilation& c = *owned;
  c.drv.ArgumentWords = arguments;
  int status = 0;
  try {
    StartUp(c, commandLine);
  } catch (const StopRun& stop) {
    status = stop.status;
  } catch (const CompileError& e) {
    status = 1;
    ReportSafely(c, e);
  } catch (const host::Interrupted& interrupted) {
    status = kInterruptedStatusBase + interrupted.signal;
    c.console().WriteLine("Interrupted");
  } catch (const ToolFailure& failure) {
    status = kToolFailureStatus;
    c.console().Write(failure.report);
  } catch (const std::exception& e) {
    status = 1;
    ReportSafely(c, CompileError(Err::kMessage, std::string("Internal compiler error: ") + e.what()));
  }
  // An output or completion file begun by a failed run never replaces its target.
  if (status != 0) {
    c.files.Discard(kChOutput);
    c.files.Discard(kChCompletion);
  }
  try {
    c.files.CloseAll();
  } catch (const CompileError& e) {
    if (status == 0) {
      status = 1;
      c.console().WriteLine(e.text);
    }
  }
  // A failed compilation leaves no output file and no executable, not even
  // those of an earlier run, which a script would take for this program's.
  if (status == 1 || status > kInterruptedStatusBase) RemoveStaleFile(c, c.options.OutputFileName);
  if (status == 1 || status == kToolFailureStatus || status > kInterruptedStatusBase)
    RemoveStaleFile(c, c.options.ExecutableFileName);
  KeepWorkFiles(c);
  return status;
}

}  // namespace

int RunCompiler(host::Host& host, const std::string& commandLine) { return Run(host, commandLine, nullptr); }

int RunCompiler(host::Host& host, const std::vector<std::string>& arguments) { return Run(host, "", &arguments); }

}  // namespace qf
