// Arrays passed to procedures. A call of an own procedure builds, on the
// machine stack below what it saves, a descriptor of each array argument and
// passes the descriptor's address; the procedure keeps the element block's
// address in a frame slot as for a local array and reads the number of
// subscripts and the bounds from the descriptor:
//   +0          address of the element block
//   +4          number of subscripts c the array was made with (1 or more)
//   +4 + 4*m    bound m, m = 1 .. c (bound c is -1, no limit, unless the
//               program checks subscripts and the array has its own bounds)
// The descriptor lives until the call returns, so a procedure may pass its
// array parameter on: it passes the address it was given.
#pragma once

#include <cstdint>
#include <string>

#include "driver/compilation.h"

namespace qf {

// The offset in a descriptor of bound m (1-based); the count lies at +4.
constexpr int DescriptorBound(int m) { return 4 + 4 * m; }
constexpr int kDescriptorCount = 4;

// An argument passed as the address of a descriptor the call pushes (an
// array, or a BYREF string in the default string format).
struct DescriptorArgument {
  std::int32_t forwarded = 0;  // a parameter passed on: its parameter offset
  int bytes = 0;               // bytes of the descriptor this call pushed
};

// Writes the pushes of the descriptor of `argument` ("a()" or "a") for a
// parameter of DeclareKind `kind` (an array kind) whose records are of
// `recordType` (upper case; empty for other elements); an argument that is
// no array of the parameter's element type is refused.
DescriptorArgument PushArrayDescriptor(Compilation& c, const std::string& argument, int kind,
                                       const std::string& recordType);
// Pushes the address of the argument's descriptor, which lies `above` bytes
// above the stack top (what the call pushed after it).
void PushDescriptorAddress(Compilation& c, const DescriptorArgument& a, int above);

// Loads the descriptor address of the array parameter at `parameter` into
// `reg` (EBX or EDX).
void LoadDescriptor(Compilation& c, std::int32_t parameter, const std::string& reg);
// Stops the program unless the array parameter was made with `count`
// subscripts.
void EmitSubscriptCountCheck(Compilation& c, std::int32_t parameter, int count);

}  // namespace qf
