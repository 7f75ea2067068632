// State of loops, SELECT CASE and procedures for one compilation.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/errors.h"
#include "host/fixup_markers.h"
#include "symbols/state.h"

namespace qf {

// One DECLARE statement.
struct ProcedureDeclaration {
  std::string name;  // as written (a method with its "::")
  bool isFunction = false;
  int resultKind = 0;  // DeclareKind of a FUNCTION's result
  bool dll = false;    // USEDLL: called through the import
  std::string library;
  std::string symbol;
  bool exported = false;
  std::string exportName;
  bool noArgs = true;
  std::vector<int> kinds;  // DeclareKind of each parameter, in order
  std::vector<std::string> recordTypes;  // each parameter's TYPE (upper case) when it takes records, else empty
};

// A DO block between its DO and its LOOP.
struct OpenDoBlock {
  int savedNumber = 0;  // the enclosing DO block's number, given back at LOOP
  int blockDepth = 0;   // depth of the shared block stack right after the DO
  int nextOrGroup = 0;  // the LOOP condition numbers its OR groups after the DO's
  SourcePlace opened;   // the DO line, for a block never closed
};

// A FOR loop between its FOR and its NEXT.
struct OpenForLoop {
  int number = 0;       // n of the loop's labels and data words
  int savedNumber = 0;  // the enclosing loop's number, given back at NEXT
  bool savedFloating = false;
  bool savedNegative = false;
  int blockDepth = 0;     // depth of the shared block stack right after the FOR
  int variableType = 0;   // TypeCode of the control variable
  bool floating = false;  // counts on the FPU: its words are 64-bit reals
  bool unitStep = false;  // the step is 1 or -1, known when compiled
  bool computedStep = false;  // the step's sign is known only when the loop runs
  SourcePlace opened;     // the FOR line, for a loop never closed
};

// A SELECT CASE block between its SELECT and its END SELECT.
struct OpenSelectCase {
  int number = 0;                  // the block's number
  ValueKind kind = kValueInteger;  // of the selector
  int savedNumber = 0;             // the enclosing block's number, CASE count and IF block,
  int savedCaseCount = 0;          // given back at END SELECT
  int savedIfBlock = 0;
  int ifDepth = 0;     // IF blocks open at the SELECT
  int blockDepth = 0;  // depth of the shared block stack right after the SELECT
  SourcePlace opened;  // the SELECT line, for a block never closed
};

// Where a CASE statement stands in the source, for errors in its items,
// which are compiled after the whole source.
struct CaseOrigin {
  int includeLevel = -1;  // -1: not known, errors keep naming the current line
  std::string fileName;
  std::int32_t line = 0;
  std::string text;
};

// One CASE statement of a SELECT CASE block.
struct CaseClause {
  std::string line;  // the statement alone, as written
  CaseOrigin origin;
};

// What a SELECT CASE block's statements leave for its compare chain, which
// is compiled after the whole source (its labels and constants are numbered
// after the program's) and written where the block's code starts. A nested
// block has a record of its own: the records are numbered like the blocks.
struct SelectRecord {
  ValueKind kind = kValueInteger;  // of the selector
  int scope = -1;                  // the ProcedureScopes entry of its SUB or FUNCTION (-1: main program)
  std::int32_t frame = 0;          // the frame size its chain's displacements add
  bool closed = false;             // its END SELECT has been compiled
  std::vector<CaseClause> clauses;
  std::vector<std::string> code;  // the compiled compare chain
  marker::Stream markers;         // the markers among its lines
};

// A procedure's names as its END SUB or END FUNCTION found them, kept when
// one of its SELECT CASE blocks compiles its items after the whole source.
struct ProcedureScope {
  SymbolTables local;
  std::vector<VlenStringEntry> localVlen;
  std::int32_t nextLocalOffset = 0;
  std::int32_t nextLocalStringOffset = 0;
  std::int16_t localStringFrameSlot = -1;
  int procedureNumber = 0;
  int parameterBytes = 0;
  std::string functionResultName;
  int functionResultType = 0;
  std::string currentStringFunctionName;
  std::vector<int> parameterArrays;
  std::vector<int> parameterStringArrays;
  std::int32_t frame = 0;  // the frame's size
};

// One SUB or FUNCTION header, in the order the headers were compiled.
struct ProcedureRecord {
  std::string name;                 // as written (a method with its "::")
  int number = 0;                   // n of the procedure's "qf_sub" label
  std::vector<int> parameterKinds;  // kind of each parameter, in order
};

// What a procedure's prologue sets up, known once its END SUB or END
// FUNCTION has been compiled.
struct ProcedureFrame {
  std::int32_t frame = 0;    // bytes of locals below the parameters
  std::int32_t strings = 0;  // bytes of the fixed-length string area (0: none)
  std::int16_t slot = 0;     // frame slot that holds the string area's handle
  // What the procedure does with the caller's string temporaries: nothing
  // (it takes none), keeps them on the spill stack while it runs, or keeps
  // them and returns its STRING result in the block after them.
  enum class Temporaries : std::uint8_t { kNone, kKept, kKeptWithResult } temporaries = Temporaries::kNone;
  // The frame offsets of the nodes of the procedure's variable-length
  // strings, which its start links into the list the store routines walk.
  std::vector<std::int32_t> vlenLocals{};
  // Its variable-length string arrays (node offset, number text of the
  // words): the start keeps the running calls' words in the node and
  // starts with none, the end frees its own array and gives them back.
  std::vector<std::pair<std::int32_t, std::string>> vlenArrays{};
};

struct ControlState {
  int CurrentProcedureNumber = 0;  // 0 until the first procedure has ended
  int SelectBlockNumber = -1;      // current SELECT CASE block
  int SelectSavedIfBlock = 0;      // IF block number saved by SELECT
  int CaseCount = 0;

  int DoCounter = 0;                      // DO blocks, numbered program-wide
  int CurrentDoNumber = 0;                // innermost open DO block
  std::vector<OpenDoBlock> OpenDoBlocks;  // innermost last; bounded by the block stack

  int CurrentForNumber = 0;  // innermost open FOR loop (kept by FOR and NEXT)
  int ForDepth = 0;          // number of open FOR loops

  // SELECT CASE
  int SelectCounter = 0;                        // SELECT CASE blocks, numbered program-wide
  std::vector<OpenSelectCase> OpenSelectCases;  // innermost last; bounded by the block stack
  std::vector<SelectRecord> SelectRecords;      // by block number
  std::vector<ProcedureScope> ProcedureScopes;  // of the procedures with SELECT CASE blocks
  bool ScopeWanted = false;                     // the open procedure has a SELECT CASE block
  std::vector<std::string> SelectChainData;     // the data lines of every compare chain, in block order
  // Procedures: declarations, the procedure being compiled, calls.
  static constexpr int kMaxParameters = 31;
  std::vector<ProcedureDeclaration> DeclaredProcedureTable;             // one per DECLARE, in order
  std::unordered_map<std::string, std::vector<int>> DeclaredNameIndex;  // upper-cased name -> indices, ascending
  int FoundSubFlag = 0;
  int ParameterBytes = 0;                 // bytes of parameters the return removes
  std::string FunctionResultName;         // empty for a SUB
  int FunctionResultType = 0;             // 0 for a SUB
  std::string CurrentStringFunctionName;  // the STRING FUNCTION being compiled
  bool ProcedureOpen = false;             // a BASIC procedure awaits its END SUB/END FUNCTION
  std::string OpenProcedureName;
  SourcePlace OpenProcedurePlace;  // its header line
  // Local array entries that are parameters: the caller's, never released.
  std::vector<int> ParameterArrays;
  std::vector<int> ParameterStringArrays;
  // Every procedure header and every procedure frame, in source order; the
  // fix-up pass turns calls by name into labels and writes the prologues
  // from them.
  std::vector<ProcedureRecord> ProcedureRecords;
  std::unordered_map<std::string, int> ProcedureRecordIndex;  // upper-cased name -> its first record's position
  std::vector<ProcedureFrame> ProcedureFrames;

  // FOR/NEXT
  static constexpr int kForVariableStackSize = 31;
  int ForCounter = 0;                         // FOR loops, numbered program-wide
  std::string ForVariable;                    // control variable of the innermost open loop, as written
  bool ForFloating = false;                   // the innermost open loop counts on the FPU
  bool ForStepNegative = false;               // the innermost open loop counts down
  std::vector<std::string> ForVariableStack;  // the enclosing loops' variables; at most 31
  std::vector<OpenForLoop> OpenForLoops;      // innermost last
};

}  // namespace qf
