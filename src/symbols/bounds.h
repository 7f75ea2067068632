// Run-time checks of -checkbounds: where each array keeps its bounds and the
// compare that stops the program when a subscript is outside them, and the
// stack check of procedure starts and GOSUBs.
#pragma once

#include <array>
#include <string>

#include "driver/compilation.h"

namespace qf {

// Whether the program is compiled with subscript checks.
bool CheckingBounds(const Compilation& c);

// The memory operand (without brackets) that holds bound `j` (1-based) of an
// array with `dims` subscripts. Bounds 1 .. dims-1 are the multiplier words
// the array has anyway; the last bound gets a word of its own: a data word
// `<prefix><number>Dim<dims+1>` for a global array, the frame slot 8 bytes
// past the array's slot for a local one. `prefix` is "array" or "stringarray".
std::string BoundWord(const std::string& prefix, bool global, int number, int dims, int slot, int j);

// Frame bytes the last bound of a local array takes, right after its slot.
constexpr int kLocalBoundBytes = 4;

// EAX holds a subscript: stops the program with "Subscript out of range"
// unless 0 <= EAX < the bound (one unsigned compare).
void EmitSubscriptCheck(Compilation& c, const std::string& boundWord);

// Stops the program with "Out of stack space" when ESP is below the limit the
// start-up code set (the 64 KiB under it are kept for the report). Keeps
// every register; changes the flags.
constexpr std::array<const char*, 2> kStackCheckLines = {"CMP ESP, [qf_stack_limit]", "JB NEAR qf_err_stack"};

}  // namespace qf
