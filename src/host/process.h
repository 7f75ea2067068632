// Running an outside tool (the assembler, the linker) and collecting what it
// prints.
#pragma once

#include <string>
#include <vector>

namespace qf::host {

enum class ToolOutcome {
  Exited,    // ran to its end; `status` is its exit status
  NotFound,  // no such program on PATH
  Signalled  // stopped by a signal
};

struct ToolResult {
  ToolOutcome outcome = ToolOutcome::NotFound;
  int status = 0;      // exit status, or the signal's number
  std::string output;  // standard output and standard error together
};

// Runs argv[0] (looked up on PATH, never through a shell) with the arguments
// that follow, standard input from /dev/null, and waits for it to end. A
// signal that interrupts the run (host/interrupt.h) stops the tool and throws
// Interrupted.
ToolResult RunTool(const std::vector<std::string>& argv);

// A new private directory for intermediate files, under TMPDIR or /tmp;
// "" when it cannot be made.
std::string MakeScratchDirectory();
// Removes a directory and everything in it.
void RemoveTree(const std::string& path);

}  // namespace qf::host
