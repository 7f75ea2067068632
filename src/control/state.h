// State of loops, SELECT CASE and procedures for one compilation.
#pragma once

namespace qf {

struct ControlState {
  int CurrentProcedureNumber = 0;  // 0 until the first procedure has ended
  int SelectBlockNumber = -1;      // current SELECT CASE block
  int SelectSavedIfBlock = 0;      // IF block number saved by SELECT
  int CaseCount = 0;
  int ProcedureDeclarationFiles = 0;  // number of "\subd." files written
};

}  // namespace qf
