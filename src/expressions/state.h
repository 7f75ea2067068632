// State of the expression generators for one compilation.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "host/errors.h"

namespace qf {

// An IF block between its IF and its END IF.
struct OpenIfBlock {
  int savedNumber = 0;  // the enclosing block's number and branch, given back at END IF
  int savedBranch = 0;
  int blockDepth = 0;   // depth of the shared block stack right after the IF
  int nextOrGroup = 0;  // OR groups are numbered across all branches of the block
  bool sawElse = false;
  SourcePlace opened;  // the IF line, for a block never closed
};

struct ExpressionState {
  int IfCounter = 0;                      // IF blocks, numbered program-wide
  int CurrentIfBlock = 0;                 // number of the IF block being compiled
  int CurrentIfBranch = 0;                // 0 for the IF branch, then 1, 2, ... per ELSEIF or ELSE
  std::vector<OpenIfBlock> OpenIfBlocks;  // innermost last; bounded by the block stack

  // Strings.
  int InlineStringCounter = 0;  // next "Inmd" data label of a string literal
  int StringLabelCounter = 0;   // labels of the length checks of MID$ and the stores
  int StringDepth = 0;          // string temporaries held where the code being written runs
  bool ProcedureTakesTemporaries = false;  // the open procedure takes a string temporary
  bool CallsVlenStore = false;             // vlenstore serves strings without data words (procedures' own, BYREF ones)
  bool CallsReferenceStore = false;        // qf_refstore serves BYREF strings of the default format
  // The open procedure's BYREF string parameters hold the addresses of the
  // caller's characters (an EXPORTed procedure in the default format).
  bool ByRefStringsAreCharacters = false;
  int LocalVlenCounter = 0;     // variable-length strings of procedures, numbered program-wide
  // Every variable-length string of the program (global and local), as the
  // label of its 12-byte descriptor (address, length, placed flag), and every
  // variable-length string array as the number text of its words ("3",
  // "sub2"). The shared store routine walks them all.
  std::vector<std::string> VlenScalarDescriptors;
  std::vector<std::string> VlenArrayNames;
  // The variable-length string arrays of the procedure being compiled: the
  // frame offset of the node that keeps the words of the calls still
  // running, and the number text of the words. Each call has an array of
  // its own.
  std::vector<std::pair<std::int32_t, std::string>> LocalVlenArrays;
  bool SavesVlenArrays = false;  // some procedure has one (qf_vlenarrayframes)
  // Number text of each entry of the current procedure's variable-length
  // string table, by its position there.
  std::vector<std::string> LocalVlenWords;

  // The dialect's extensions (INPUT, LINE INPUT, RND, RANDOMIZE, INSTR and
  // PRINT lists): the library part they need is copied only into programs
  // that use one, so that others compile to what they always did.
  bool UsesExtensions = false;
  // While INPUT stores its fields: the operands that read the line.
  bool ReadingInput = false;

  // Floating-point expressions.
  int FpuConstCounter = 0;   // number of the next "FPUVAL" literal constant
  int FloatSaveCounter = 0;  // number of the next float-save region
  // Each region's number when it opens and again when it closes, with
  // 0xFFFF (never a region's number) between them when its code calls a
  // procedure. The fix-up pass reads them to find the regions that hold others.
  std::vector<std::uint16_t> FloatSaveRecords;
};

}  // namespace qf
