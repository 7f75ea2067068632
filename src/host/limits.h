// Limits on the work one input may ask for. Each lies far above any real
// program; an input beyond one stops with a compile error that names it,
// instead of a run that takes minutes or fills the disk.
#pragma once

#include <cstdint>

namespace qf::limits {

// Lines of the program with every included file expanded (a file that
// includes another twice, ten levels deep, is a thousand copies).
inline constexpr std::int64_t kMaxSourceLines = 1'000'000;
// Include levels: the main file is level 0, the deepest included file this.
inline constexpr int kMaxIncludeLevel = 20;
// Statements compiled, counting each statement of a line of many.
inline constexpr std::int64_t kMaxStatements = 1'000'000;
// Parentheses open at once within one line.
inline constexpr int kMaxParenDepth = 500;
// Constants of each kind, arrays, procedures and DECLARE statements: each is
// numbered by a 16-bit counter.
inline constexpr int kMaxNumbered = 32767;
// Bytes of generated code and data, before the run-time library is added.
inline constexpr std::int64_t kMaxGeneratedBytes = std::int64_t{256} << 20;

}  // namespace qf::limits
