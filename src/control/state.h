// State of loops, SELECT CASE and procedures for one compilation.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qf {

// A DO block between its DO and its LOOP.
struct OpenDoBlock {
  int savedNumber = 0;  // the enclosing DO block's number, given back at LOOP
  int blockDepth = 0;   // depth of the shared block stack right after the DO
  int nextOrGroup = 0;  // the LOOP condition numbers its OR groups after the DO's
};

// A SELECT CASE block between its SELECT and its END SELECT.
struct OpenSelectCase {
  int number = 0;       // the block's number
  int kind = 0;         // selector kind: 1 string, 2 integer, 3 floating
  int savedNumber = 0;  // the enclosing block's number, CASE count and IF block,
  int savedCaseCount = 0;  // given back at END SELECT
  int savedIfBlock = 0;
  int ifDepth = 0;      // IF blocks open at the SELECT
  int blockDepth = 0;   // depth of the shared block stack right after the SELECT
};

// Where a CASE statement stands in the source, for errors in its items,
// which are compiled after the whole source.
struct CaseOrigin {
  int includeLevel = 0;
  std::string fileName;
  std::int32_t line = 0;
  std::string text;
};

struct ControlState {
  int CurrentProcedureNumber = 0;  // 0 until the first procedure has ended
  int SelectBlockNumber = -1;      // current SELECT CASE block
  int SelectSavedIfBlock = 0;      // IF block number saved by SELECT
  int CaseCount = 0;
  int ProcedureDeclarationFiles = 0;  // number of "\subd." files written

  int DoCounter = 0;          // DO blocks, numbered program-wide
  int CurrentDoNumber = 0;    // innermost open DO block
  std::vector<OpenDoBlock> OpenDoBlocks;  // innermost last; bounded by the block stack

  int CurrentForNumber = 0;   // innermost open FOR loop (kept by FOR and NEXT)
  int ForDepth = 0;           // number of open FOR loops

  // SELECT CASE
  int SelectCounter = 0;  // SELECT CASE blocks, numbered program-wide
  std::vector<OpenSelectCase> OpenSelectCases;  // innermost last; bounded by the block stack
  std::vector<std::vector<CaseOrigin>> CaseOrigins;  // by block number, then clause number
};

}  // namespace qf
