/*
 * Writes the code that hands an array to a procedure. PushArrayDescriptor reduces the argument to
 * a name, finds the array in the string or the numeric tables, gathers its operands in an
 * ArrayWords and writes the pushes, or just notes a parameter offset when the array is itself a
 * parameter. Its result then goes to PushDescriptorAddress with the number of bytes pushed in
 * between. LoadDescriptor serves both sides: the caller that passes a parameter on and the
 * procedure that reads its own.
 */
#include "symbols/array_descriptor.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "frontend/tokenizer.h"
#include "host/emit.h"
#include "host/fixup_markers.h"
#include "host/label_formats.h"
#include "symbols/bounds.h"
#include "symbols/declare.h"
#include "symbols/variables.h"

namespace qf {

namespace {

// The element size of the block string arrays a string array parameter
// takes: 132 characters after their length word.
constexpr std::int32_t kParameterStringElement = 136;

// What the descriptor pushes read: the words of one array.
struct ArrayWords {
  std::string prefix;  // "array" or "stringarray"
  std::string block;   // the word holding the element block's address
  bool global = false;
  int number = 0;
  int slot = 0;  // a local array's frame slot
  int dims = 0;  // as declared (0 for a record scalar)
  // Taken from ownsBlock; when false, the last bound is pushed as -1 even if subscripts are
  // checked.
  bool bounded = false;
  // Not 0 when the array is itself an array parameter: that parameter's offset.
  std::int32_t descriptor = 0;
};

std::string ArrayName(Compilation& c, const std::string& argument) {
  std::string name = TrimText(argument);
  // "a()", "a ()" and "a" give "a"; "a(3)" is refused, and so is "a( )", because the text has to
  // end in exactly "()".
  if (name.size() >= 2 && name.compare(name.size() - 2, 2, "()") == 0)
    name = TrimText(name.substr(0, name.size() - 2));
  else if (name.find('(') != std::string::npos)
    ReportError(c, "An array parameter takes a whole array, written name(): " + TrimText(argument));
  if (name.empty()) ReportError(c, "An array parameter needs an array argument");
  return name;
}

// A block string array by name as the string expressions find it: a global
// one (inside a procedure only when shared), then the procedure's own.
const StringArrayEntry* FindStringArray(Compilation& c, const std::string& name, bool& global, int& number) {
  const bool inside = c.sym.InsideProcedure == 1;
  const std::string key = Upper(name);
  auto search = [&](const std::vector<StringArrayEntry>& table, bool isGlobal) -> const StringArrayEntry* {
    for (std::size_t i = 0; i < table.size(); ++i) {
      // The first byte holds the type code plus kSharedFlag for a shared array; the cast keeps
      // codes of 128 and up from turning negative in the comparison.
      const int code = static_cast<unsigned char>(table[i].text[0]);
      if (isGlobal && inside && code < kSharedFlag) continue;
      if (Upper(EntryName(table[i].text)) != key) continue;
      global = isGlobal;
      number = static_cast<int>(i);
      return &table[i];
    }
    return nullptr;
  };
  const StringArrayEntry* e = search(c.sym.Global.StringArrayTable, true);
  if (e == nullptr && inside) e = search(c.sym.Local.StringArrayTable, false);
  return e;
}

ArrayWords StringArrayWords(Compilation& c, const std::string& name) {
  ArrayWords w;
  const StringArrayEntry* e = FindStringArray(c, name, w.global, w.number);
  // A variable-length string array keeps its elements another way.
  const std::string key = Upper(name);
  auto isVlenArray = [&](const std::vector<VlenStringEntry>& t) {
    return std::any_of(t.begin(), t.end(),
                       [&](const VlenStringEntry& v) { return (v.kind & ~kSharedFlag) == 1 && Upper(v.name) == key; });
  };
  const bool vlen = e == nullptr && (isVlenArray(c.sym.VlenStringTable) || isVlenArray(c.sym.LocalVlenStringTable));
  if (e == nullptr && !vlen) ReportError(c, name, Err::kArrayNotDefined);
  // vlen has to be tested first: e is null in that case and must not be read.
  if (vlen || (static_cast<unsigned char>(e->text[0]) & ~kSharedFlag) != kCountedString ||
      e->elementSize != kParameterStringElement)
    ReportError(c, "A string array parameter takes an array of 132-character strings (a$() in the fakedvarlenght "
                   "format, or AS VLSTRING * 132): " + name);
  w.prefix = genlabel::kStringArrayBoundPrefix;
  w.slot = e->slot;
  w.block = w.global ? genlabel::StringArrayBlock(w.number) : "ESI+" + NumberText(w.slot);
  w.dims = e->dimCount;
  w.bounded = e->ownsBlock;
  w.descriptor = e->descriptor;
  return w;
}

ArrayWords NumericArrayWords(Compilation& c, const std::string& name, int element, const std::string& recordType) {
  LookupResult r;
  const int type = LookupName(c, name, r);
  if (type < 0 || !r.foundArray) ReportError(c, name, Err::kArrayNotDefined);
  const bool record = !r.recordType.empty();
  // The looked-up type number is compared directly with the declare kind, so the two numberings
  // have to agree for numeric elements. recordType must arrive in upper case; just the looked-up
  // name is converted here.
  if (record != (element == kDeclareRecord) || (!record && type != element) ||
      (record && Upper(r.recordType) != recordType))
    ReportError(c, "The array's elements are not of the parameter's type: " + name);
  ArrayWords w;
  w.global = c.sym.InsideProcedure != 1 || r.foundShared == 1;
  const auto& table = w.global ? c.sym.Global.ArrayTable : c.sym.Local.ArrayTable;
  const ArrayEntry& e = table.at(static_cast<std::size_t>(r.index));
  w.prefix = genlabel::kArrayBoundPrefix;
  w.number = r.index;
  w.slot = std::abs(static_cast<int>(e.slot));
  w.block = w.global ? genlabel::ArrayBlock(w.number) : "ESI+" + NumberText(w.slot);
  w.dims = e.dimCount;
  w.bounded = e.ownsBlock;
  w.descriptor = e.descriptor;
  return w;
}

}  // namespace

DescriptorArgument PushArrayDescriptor(Compilation& c, const std::string& argument, int kind,
                                       const std::string& recordType) {
  const std::string name = ArrayName(c, argument);
  const int element = kind & ~kDeclareArray;
  const ArrayWords w = element == kDeclareString || element == kDeclareZString
                           ? StringArrayWords(c, name)
                           : NumericArrayWords(c, name, element, recordType);
  DescriptorArgument a;
  if (w.descriptor != 0) {
    a.forwarded = w.descriptor;
    return a;
  }
  // A record scalar has 0 subscripts and goes out as an array of one. A local array with slot 40
  // and 3 subscripts pushes [ESI+48] or -1, then [ESI+36], [ESI+32], the count 3 and [ESI+40]: 20
  // bytes.
  const int dims = std::max(w.dims, 1);
  // Bound c first: the descriptor's higher words are pushed first.
  if (CheckingBounds(c) && w.bounded)
    EmitCode(c, "PUSH DWORD [" + BoundWord(w.prefix, w.global, w.number, w.dims, w.slot, dims) + "]");
  else
    EmitCode(c, "PUSH DWORD -1");
  // These words double as index multipliers, so they are pushed whether or not subscripts are
  // checked.
  for (int m = dims - 1; m >= 1; --m)
    EmitCode(c, "PUSH DWORD [" +
                    (w.global ? genlabel::BoundWord(w.prefix, w.number, m + 1)
                              : "ESI+" + NumberText(w.slot - 4 * (dims - m))) +
                    "]");
  EmitCode(c, "PUSH DWORD " + NumberText(dims));
  EmitCode(c, "PUSH DWORD [" + w.block + "]");
  a.bytes = 4 * (dims + 2);
  return a;
}

// The distance is measured before this function's own push: directly after the descriptor it is 0.
// EAX is overwritten either way.
void PushDescriptorAddress(Compilation& c, const DescriptorArgument& a, int above) {
  if (a.forwarded != 0)
    LoadDescriptor(c, a.forwarded, "EAX");
  else
    EmitCode(c, "LEA EAX, [ESP+" + NumberText(above) + "]");
  EmitCode(c, "PUSH EAX");
}

void LoadDescriptor(Compilation& c, std::int32_t parameter, const std::string& reg) {
  EmitMarker(c, marker::Kind::kDisplacement);
  EmitCode(c, "MOV " + reg + ", [ESI+" + NumberText(parameter) + "]");
}

// Overwrites EDX and the flags, and records in the symbol state that a check was written.
void EmitSubscriptCountCheck(Compilation& c, std::int32_t parameter, int count) {
  LoadDescriptor(c, parameter, "EDX");
  EmitCode(c, "CMP DWORD [EDX+" + NumberText(kDescriptorCount) + "], " + NumberText(count));
  EmitCode(c, "JNE NEAR qf_err_dims");
  c.sym.SubscriptCountChecked = true;
}

}  // namespace qf
