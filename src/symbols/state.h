// State of declarations and symbols for one compilation.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qf {

// One global array as the program frame needs to know it.
struct GlobalArrayInfo {
  bool atOffset = false;  // declared with ATOFFSET: no block of its own to free
};

// One entry of a variable-length string table.
struct VlenStringEntry {
  std::string name;
  int kind = 0;  // 1 = array; the shared flag 128 may be added
};

struct SymbolState {
  std::array<int, 26> DefLetters{};  // TypeCode per first letter A..Z
  int InsideProcedure = 0;
  std::int32_t NextGlobalOffset = 0;        // size of the global variable block
  std::int32_t NextGlobalStringOffset = 0;  // size of the fixed-length string block
  std::vector<GlobalArrayInfo> GlobalArrays;
  int GlobalStringArrayCount = 0;
  std::vector<VlenStringEntry> VlenStringTable;  // global variable-length strings

  SymbolState() { DefLetters.fill(3); }
};

}  // namespace qf
