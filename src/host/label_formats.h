// The names of the labels and data words the compiler generates, each built
// here from its number: every writer and reader of one takes its name from
// the same function.
#pragma once

#include <array>
#include <string>

namespace qf::genlabel {

inline std::string Numbered(const char* family, long long n) { return family + std::to_string(n); }

// A global numeric array's block pointer and its allocation handle.
inline std::string ArrayBlock(long long n) { return Numbered("Array", n); }
inline std::string ArrayHandle(long long n) { return Numbered("ArrayHandle", n); }
// A global string array's block pointer and its allocation handle.
inline std::string StringArrayBlock(long long n) { return Numbered("StringOffset", n); }
inline std::string StringArrayHandle(long long n) { return Numbered("StringHandle", n); }
// The stem of a global array's bound words: the word of bound j is the stem
// followed by j ("array3Dim1"; a string array's "stringarray3Dim1").
inline std::string BoundStem(const std::string& prefix, long long n) { return prefix + std::to_string(n) + "Dim"; }
inline std::string BoundWord(const std::string& prefix, long long n, long long j) {
  return BoundStem(prefix, n) + std::to_string(j);
}
inline constexpr const char* kArrayBoundPrefix = "array";
inline constexpr const char* kStringArrayBoundPrefix = "stringarray";

// A variable-length string array's block pointer, allocation handle and
// element count; `words` names the array (its number, or a procedure's own
// suffix for a local one).
inline std::string VlenArrayBlock(const std::string& words) { return "vlenarrayoffset" + words; }
inline std::string VlenArrayHandle(const std::string& words) { return "vlenarrayhandle" + words; }
inline std::string VlenArraySize(const std::string& words) { return "vlenarraysize" + words; }
inline std::string VlenArrayDataStart(const std::string& words) { return "vlenarraydatastart" + words; }
// The four words in the order a procedure's frame node keeps them.
inline std::array<std::string, 4> VlenArrayWords(const std::string& words) {
  return {VlenArrayBlock(words), VlenArrayHandle(words), VlenArraySize(words), VlenArrayDataStart(words)};
}

// FOR loop n: its end value and step words, the top of its body, the label
// after the loop, and the labels of the ways down a computed step may take.
inline std::string ForEnd(long long n) { return "FOR" + std::to_string(n) + "END"; }
inline std::string ForStep(long long n) { return "FOR" + std::to_string(n) + "STEP"; }
inline std::string ForBody(long long n) { return Numbered("forloop", n); }
inline std::string AfterFor(long long n) { return Numbered("forend", n); }
inline std::string ForStartDown(long long n) { return Numbered("forstartdown", n); }
inline std::string ForNextDown(long long n) { return Numbered("fornextdown", n); }
inline std::string ForClampDown(long long n) { return Numbered("forclampdown", n); }
inline std::string ForLimited(long long n) { return Numbered("forlimit", n); }
// DO loop n: the label of its body and the one after the loop.
inline std::string DoBody(long long n) { return "DO" + std::to_string(n) + "code"; }
inline std::string AfterDo(long long n) { return "DO" + std::to_string(n) + "end"; }
// Procedure n: its entry and the label of its return.
inline std::string ProcedureEntry(long long n) { return Numbered("qf_sub", n); }
inline std::string ProcedureEnd(long long n) { return Numbered("endsub", n); }
// IF block n: the label after it.
inline std::string AfterIf(long long n) { return Numbered("ENDIF", n); }
// The data of floating-point and string constant n.
inline std::string FloatConstant(long long n) { return Numbered("Constfloatval", n); }
inline std::string StringConstant(long long n) { return Numbered("Conststring", n); }

}  // namespace qf::genlabel
