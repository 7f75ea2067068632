// State of the compiler driver for one compilation.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "host/fixup_markers.h"
#include "host/limits.h"
#include "host/line_marks.h"

namespace qf {

struct DriverState {
  static constexpr int kIncludeLevels = limits::kMaxIncludeLevel + 1;
  static constexpr int kBlockStackSize = 101;

  std::string VersionText = "v0.21 alpha";
  std::string LibraryDir;  // host path of the run-time library directory

  int IncludeLevel = 0;
  std::array<std::string, kIncludeLevels> FileNameTable;
  std::array<std::int32_t, kIncludeLevels> LineCounter{};
  std::string SourceLineText;
  int StatementIndex = 0;
  int SeparatorCount = 0;

  bool ConditionActive = true;
  int SkipDepth = 0;
  // "%%IF"/"%%IFC" opened in an active region and not yet closed.
  int ConditionDepth = 0;
  bool InAssemblyBody = false;
  int SecStackRequest = 0;
  int NoZeroVarsRequest = 0;

  std::array<std::int16_t, kBlockStackSize> BlockStack{};
  int BlockDepth = 0;

  // Whether each included file (by the ordinal of its "---- File add ----"
  // marker, from 1) was included in a region that is compiled.
  std::vector<bool> IncludeActive;
  // A deferred procedure section of a file included in a switched-off region
  // is being passed over.
  bool SkippingDeferred = false;
  // Set by "%%ENDCOMP": the compile loop stops after the current statement.
  bool EndRequested = false;

  // Work done so far, held against the limits in host/limits.h.
  std::int64_t SourceLinesWritten = 0;
  std::int64_t StatementsCompiled = 0;
  std::int64_t GeneratedBytes = 0;
  // While above 0, WriteComment writes nothing: a generator asks a question
  // of the string lookups (which comment what they search) and compiles nothing.
  int CommentsMuted = 0;

  // Host identities of the project file, of the source and every file it
  // included, and of the files the compilation writes (host/program_files.h).
  std::string ProjectFileIdentity;
  // The directory part of the project file's name: names in it are taken there.
  std::string ProjectDir;
  std::unordered_set<std::string> ProgramFiles;
  std::vector<std::string> WrittenFileIdentities;

  // The warning about a statement after the procedures was given (or a label
  // there makes what follows reachable).
  bool PassedProceduresWarned = false;

  // The files at the output's and the executable's names that a failed run
  // may remove (host::FileInstance): what stood there when it began and what
  // it placed there itself, never what another run placed meanwhile.
  std::unordered_set<std::string> RemovableFiles;
  // Whether they were noted (once the options were read): a run that stops
  // before that removes what stands at the names, as it was when it began.
  bool RemovablesNoted = false;

  // Set once the error file is open on its channel.
  bool ErrorFileOpen = false;

  // Code written for the target has been compiled: a %%PLATFORM may no
  // longer change it.
  bool TargetUsed = false;

  // Whether an error report shows the line, file and line text (not while the
  // command line is read).
  bool ReportLocation = true;
  // The command line as typed (it is read in capitals).
  std::string TypedCommandLine;
  // The arguments as the system passed them, one word each (null when the
  // command line came as one text), the next one to read, and the last one
  // read as it was typed.
  const std::vector<std::string>* ArgumentWords = nullptr;
  std::size_t NextArgument = 0;
  std::string TypedArgument;
  // ParseCommandLine is reading the parameters of a project file.
  bool InProjectFile = false;
  // -linenumbers: the marks of the statements compiled so far.
  LineMarkState Marks;
  // The markers of the code being written (host/fixup_markers.h).
  marker::Stream CodeMarkers;
};

}  // namespace qf
