// The marker lines source preparation writes around included files into the
// clean source, and the compile loop recognises there. A source line that
// reads like one is refused, so a marker can only come from the compiler.
#pragma once

#include <string_view>

namespace qf {

// Opens an included file: the next line is its name.
inline constexpr std::string_view kFileAddMarker = "---- File add ----";
// Closes the innermost included file.
inline constexpr std::string_view kFileEndMarker = "---- File end ----";
// Opens the deferred procedure part of an included file.
inline constexpr std::string_view kFileSubAddMarker = "---- File sub add ----";

inline bool IsIncludeMarker(std::string_view line) {
  return line == kFileAddMarker || line == kFileEndMarker || line == kFileSubAddMarker;
}

}  // namespace qf
