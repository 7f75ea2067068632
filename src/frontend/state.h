// State of the source front end: the tokenizer's line and cursor, its stack,
// the argument list, and the files whose procedures are deferred.
#pragma once

#include <array>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace qf {

struct TokenizerState {
  static constexpr int kStackSize = 141;
  static constexpr int kMaxArguments = 30;

  std::string CurrentLine;
  int LineCursor = 0;  // position (from 1) of the last character read; 0 = nothing read
  int TokenStart = 0;  // position (from 1) of the first character of the last token
  std::string ArgText;
  int RawWordMode = 0;
  std::vector<std::pair<std::string, int>> Stack;      // TokenizerStack, at most kStackSize entries
  std::array<std::string, kMaxArguments + 1> ArgList;  // entries 1 to 30
};

// The procedure part of an included file, moved behind the main program: the
// header line met, the file's name as written in the source, the lines after
// the header, where the file was included (the ordinal, from 1, of its
// "---- File add ----" marker) and how many of its lines came before the header.
struct DeferredProcedure {
  std::string headerLine;
  std::string fileName;
  std::vector<std::string> remainingLines;
  int fileOrdinal = 0;
  int linesBefore = 0;
};

struct SourcePrepState {
  static constexpr int kMaxDeferred = 21;
  std::vector<DeferredProcedure> DeferredProcedureList;
  // Files being expanded, outermost first (host paths, to find include cycles).
  std::vector<std::string> IncludeChain;
  int FileAddCount = 0;         // "---- File add ----" markers written so far
  bool InAssemblyBody = false;  // inside an ASM_SUB/ASM_FUNCTION body of the main program
  // The names (upper case) of every ASM_SUB and ASM_FUNCTION of the source and
  // its includes: a call compiled before the header passes what assembly takes.
  std::unordered_set<std::string> AssemblyProcedures;
};

}  // namespace qf
