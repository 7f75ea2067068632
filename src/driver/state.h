// State of the compiler driver for one compilation.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_set>

namespace qf {

struct DriverState {
  static constexpr int kIncludeLevels = 21;
  static constexpr int kBlockStackSize = 101;

  std::string VersionText = "v0.21 alpha";
  std::string TempDirectory;      // DOS-style, ends in "\"
  std::string TempDirectoryBare;  // the same without its last character
  std::string PrivateDir;         // host path of this run's private work directory ("" if none)
  std::string LibraryDir;         // host path of the run-time library directory

  int IncludeLevel = 0;
  std::array<std::string, kIncludeLevels> FileNameTable;
  std::array<std::int32_t, kIncludeLevels> LineCounter{};
  std::string SourceLineText;
  int StatementIndex = 0;
  int SeparatorCount = 0;

  bool ConditionActive = true;
  int SkipDepth = 0;
  bool InAssemblyBody = false;
  int SecStackRequest = 0;
  int NoZeroVarsRequest = 0;

  std::array<std::int16_t, kBlockStackSize> BlockStack{};
  int BlockDepth = 0;

  // Source labels already written, lower-cased, to refuse a second definition.
  std::unordered_set<std::string> Labels;
  // Set once the compile loop has opened the error file.
  bool ErrorFileOpen = false;
};

}  // namespace qf
