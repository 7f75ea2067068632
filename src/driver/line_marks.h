// Statement marks (-linenumbers): a label at the start of each statement's
// code, a store of that label into `qf_curstmt` as the statement starts, and
// a table of (label, line, file) in the data section. The library's error
// routine looks the faulting address (CPU faults inside the program's code)
// or the running statement's label (every other error) up in the table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qf {

struct Compilation;

struct LineMarkState {
  struct Mark {
    int file = 0;  // index into `files`
    int line = 0;
  };
  // A statement is being compiled and its mark is written before its first
  // instruction.
  bool pending = false;
  // Number of the last mark written (marks count from 1; 0: none yet).
  int current = 0;
  std::vector<Mark> marks;
  std::vector<std::string> files;  // names as the program gave them
};

// Called before each statement of the compile loop and after it.
void BeginStatementMark(Compilation& c);
void EndStatementMark(Compilation& c);
// Called for every code line: writes the pending mark before the first line
// that is an instruction (labels and comments stay before it, so that a jump
// to a loop's top label runs the store too).
void WritePendingMark(Compilation& c, std::string_view line);
// After a call of a BASIC procedure: the procedure's statements replaced the
// running statement's label, which comes back for the rest of the statement.
void RestoreStatementMark(Compilation& c);
// The data of the table, for the data section (nothing without -linenumbers).
std::vector<std::string> LineTableData(const Compilation& c);

}  // namespace qf
