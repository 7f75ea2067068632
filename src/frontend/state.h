// State of the source front end: the tokenizer's line and cursor, its stack,
// the argument list, and the files whose procedures are deferred.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace qf {

struct TokenizerState {
  static constexpr int kStackSize = 141;
  static constexpr int kMaxArguments = 30;

  std::string CurrentLine;
  int LineCursor = 0;  // position (from 1) of the last character read; 0 = nothing read
  std::string ArgText;
  int RawWordMode = 0;
  std::vector<std::pair<std::string, int>> Stack;  // TokenizerStack, at most kStackSize entries
  std::array<std::string, kMaxArguments + 1> ArgList;  // entries 1 to 30
};

struct DeferredProcedure {
  std::string headerLine;
  std::string fileName;
  std::vector<std::string> remainingLines;
};

struct SourcePrepState {
  static constexpr int kMaxDeferred = 21;
  std::vector<DeferredProcedure> DeferredProcedureList;
};

}  // namespace qf
