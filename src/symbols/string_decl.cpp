// String declarations: which storage a string gets, and the code that
// allocates block string arrays and variable-length string arrays.
#include "host/label_formats.h"
#include "symbols/string_decl.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "frontend/token.h"
#include "frontend/tokenizer.h"
#include "host/emit.h"
#include "symbols/bounds.h"
#include "symbols/expression_services.h"
#include "symbols/variables.h"

namespace qf {

namespace {

const char* AllocCall(Compilation& c) { return TargetIsDos(c) ? "CALL NEAR AllocBlock" : "CALL NEAR AllocBlockw"; }

// The declared size of a string array's elements; a size below 1 has no room
// for a character and is refused.
std::int32_t DeclaredSize(Compilation& c, const std::string& sizeText) {
  const std::string trimmed = TrimText(sizeText);
  double v = std::strtod(trimmed.c_str(), nullptr);
  // A value that is not finite or is far too large becomes -1 and ends in the range error below;
  // zero gets its own error.
  long long size = std::isfinite(v) && std::fabs(v) < 4e9 ? std::llround(v) : -1;
  if (size == 0) ReportError(c, sizeText, Err::kNoSuchType);
  // The 4 bytes held back leave room for the length word AddStringArray adds to a counted string.
  if (size < 0 || size > std::numeric_limits<std::int32_t>::max() - 4)
    ReportError(c, "String size out of range: " + trimmed);
  return static_cast<std::int32_t>(size);
}

}  // namespace

// Writes the multipliers of a block string array (bound k - 1 for k = 2 .. n)
// and turns `bounds` into the element-count expression.
void StringArrayMultipliers(Compilation& c, std::string& bounds, int i) {
  const std::vector<std::string> pieces = SplitAtCommas(c, bounds);
  const int n = static_cast<int>(pieces.size());
  if (n <= 1) return;
  bounds = pieces[0];
  const bool inside = c.sym.InsideProcedure == 1;
  for (int k = 2; k <= n; ++k) {
    bounds += " * (" + pieces[static_cast<std::size_t>(k - 1)] + ")";
    std::string bound = pieces[static_cast<std::size_t>(k - 2)];
    EvaluateIntoEax(c, bound);
    if (!inside) {
      const std::string word = genlabel::BoundWord(genlabel::kStringArrayBoundPrefix, i, k);
      EmitData(c, word + " DD 0");
      EmitCode(c, "MOV [" + word + "], EAX");
    } else {
      EmitCode(c, "MOV [ESI +" + NumberText(TakeFrameBytes(c, 4)) + "], EAX");
    }
  }
}

void DeclareStringItem(Compilation& c, const std::string& name, int shared, const std::string& bounds) {
  const int format = c.options.stringformat;
  if (!bounds.empty()) {
    if (format == kRealVarLength) ReportError(c, name, Err::kRealVlenArray);
    // Faked variable length gives each array element a fixed room of 132 characters behind a
    // length word.
    if (format == kFakedVarLength)
      AddStringArray(c, name, bounds, kCountedString, shared, " 132");
    else
      AddVlenString(c, name, shared, 1, bounds);
    return;
  }
  if (format == kFakedVarLength)
    AddStringVariable(c, name, shared, kCountedString, "");
  else
    AddVlenString(c, name, shared, 0, "");
}

void AddStringArray(Compilation& c, const std::string& name, const std::string& bounds, int kind, int shared,
                    const std::string& sizeText) {
  const std::int32_t declared = DeclaredSize(c, sizeText);
  const bool inside = c.sym.InsideProcedure == 1;
  SymbolTables& tables = inside ? c.sym.Local : c.sym.Global;
  const int i = static_cast<int>(tables.StringArrayTable.size());
  std::string count = bounds;
  const std::int32_t firstMultiplier = c.sym.NextLocalOffset;
  StringArrayMultipliers(c, count, i);

  StringArrayEntry entry;
  entry.text = std::string(1, static_cast<char>((kind + (shared == 1 ? kSharedFlag : 0)) & 0xFF)) + name;
  std::string handle, address, skip;
  const bool checked = CheckingBounds(c);
  if (inside) {
    entry.slot = TakeFrameBytes(c, 8);
    if (checked) TakeFrameBytes(c, kLocalBoundBytes);
    handle = "ESI+" + NumberText(entry.slot + 4);
    address = "ESI+" + NumberText(entry.slot);
    skip = "substringskip" + NumberText(c.expr.StringLabelCounter++);
  } else {
    handle = genlabel::StringArrayHandle(i);
    address = genlabel::StringArrayBlock(i);
    skip = "stringskip" + NumberText(i);
  }
  entry.dimCount = std::max(static_cast<int>(SplitAtCommas(c, bounds).size()), 1);
  std::string lastBound;
  if (checked) {
    lastBound = BoundWord(genlabel::kStringArrayBoundPrefix, !inside, i, entry.dimCount, entry.slot, entry.dimCount);
    if (!inside) EmitData(c, lastBound + " DD 0");
  }
  EmitCode(c, "CMP DWORD [" + handle + "], 0");
  EmitCode(c, "JNE " + skip);
  // The element count: the last bound times the multiplier words, so that
  // a product beyond 32 bits stops the program instead of wrapping round.
  const std::vector<std::string> split = SplitAtCommas(c, bounds);
  const int pieces = static_cast<int>(split.size());
  std::string last = pieces > 1 ? split.back() : count;
  EvaluateIntoEax(c, last);
  if (!lastBound.empty()) EmitCode(c, "MOV [" + lastBound + "], EAX");
  for (int k = pieces; k >= 2; --k) {
    const std::string word = inside ? "ESI+" + NumberText(firstMultiplier + 4 * (k - 2))
                                    : genlabel::BoundWord(genlabel::kStringArrayBoundPrefix, i, k);
    EmitCode(c, "MUL DWORD [" + word + "]");
    EmitCode(c, "JC NEAR qf_err_nomem");
  }
  // The number as the compiler read it, not as the source spelt it (1e2).
  std::string size = NumberText(declared);
  entry.elementSize = declared;
  if (kind == kCountedString) {
    entry.elementSize = declared + 4;  // the length word before the characters
    size = SignedText(entry.elementSize);
  }
  EmitCode(c, "MOV EBX, " + size);
  EmitCode(c, "MUL EBX");
  EmitCode(c, "JC NEAR qf_err_nomem");
  if (inside) EmitCode(c, "PUSH ESI");
  EmitCode(c, AllocCall(c));
  if (!inside) {
    EmitData(c, handle + " DD 0");
    EmitData(c, address + " DD 0");
  }
  if (TargetIsDos(c)) {
    if (inside) {
      // The handle comes back in SI:DI; the frame base is restored first.
      EmitCode(c, "MOV ECX, ESI");
      EmitCode(c, "POP ESI");
    }
    EmitCode(c, "MOV [" + handle + "], " + (inside ? "CX" : "SI"));
    EmitCode(c, "MOV [" + handle + "+2], DI");
  } else {
    if (inside) EmitCode(c, "POP ESI");
    EmitCode(c, "MOV [" + handle + "], EBX");
  }
  EmitCode(c, "MOV [" + address + "], EAX");
  EmitCode(c, "MOV EDI, [varedi]");
  entry.ownsBlock = true;
  tables.StringArrayTable.push_back(std::move(entry));
  if (!inside) ++c.sym.GlobalStringArrayCount;
  EmitCode(c, skip + ":");
}

void AddVlenString(Compilation& c, const std::string& name, int shared, int isArray, const std::string& bounds) {
  const bool inside = c.sym.InsideProcedure == 1;
  std::vector<VlenStringEntry>& table = inside ? c.sym.LocalVlenStringTable : c.sym.VlenStringTable;
  VlenStringEntry entry;
  entry.name = name;
  entry.kind = (isArray == 1 ? 1 : 0) + (shared == 1 ? kSharedFlag : 0);
  if (isArray != 1 && inside) {
    // Each call has a string of its own: the descriptor lies in the frame,
    // and the procedure's start links it into the list the store routines
    // walk (qf_vlenframes), its end unlinks it.
    entry.frameOffset = TakeFrameBytes(c, 16);
    c.expr.CallsVlenStore = true;
    c.expr.LocalVlenWords.resize(table.size() + 1);
    table.push_back(std::move(entry));
    return;
  }
  // Strings of procedures are numbered across the program so that no two
  // procedures declare the same data words.
  const std::string w =
      inside ? "sub" + NumberText(c.expr.LocalVlenCounter++) : NumberText(static_cast<long long>(table.size()));
  if (inside) {
    c.expr.LocalVlenWords.resize(table.size() + 1);
    c.expr.LocalVlenWords[table.size()] = w;
  }
  if (isArray != 1) {
    // Address, length and placed flag stay together: the store routine
    // takes the address of the first word.
    EmitData(c, "vlenstringoffset" + w + " DD 0");
    EmitData(c, "vlenstringsize" + w + " DD 0");
    EmitData(c, "vlenstringwork" + w + " DD 0");
    c.expr.VlenScalarDescriptors.push_back("vlenstringoffset" + w);
    table.push_back(std::move(entry));
    return;
  }
  const std::size_t pieces = SplitAtCommas(c, bounds).size();
  if (pieces != 1) ReportError(c, "A variable-length string array has one dimension: " + name);
  const std::string offset = genlabel::VlenArrayBlock(w), handle = genlabel::VlenArrayHandle(w);
  EmitData(c, offset + " DD 0");
  EmitData(c, handle + " DD 0");
  EmitData(c, genlabel::VlenArraySize(w) + " DD 0");
  EmitData(c, genlabel::VlenArrayDataStart(w) + " DD 0");
  if (inside) {
    // The node of 20 bytes: the four words as a call still running left
    // them, and the link to the node linked before it.
    c.expr.LocalVlenArrays.emplace_back(TakeFrameBytes(c, 20), w);
    if (!c.expr.SavesVlenArrays) EmitData(c, "qf_vlenarrayframes DD 0");
    c.expr.SavesVlenArrays = true;
  }
  const std::string skip = "createvlenarray" + w;
  EmitCode(c, "CMP DWORD [" + offset + "], 0");
  EmitCode(c, "JNE " + skip);
  std::string count = bounds;
  EvaluateIntoEax(c, count);
  // Elements 0 to the count less one, as in every other array, each a
  // 12-byte descriptor (address, length, placed flag); the characters live
  // in the variable-length string block.
  EmitCode(c, "MOV [" + genlabel::VlenArraySize(w) + "], EAX");
  EmitCode(c, "MOV EBX, 12");
  EmitCode(c, "MUL EBX");
  if (inside) EmitCode(c, "PUSH ESI");
  EmitCode(c, AllocCall(c));
  if (TargetIsDos(c)) {
    EmitCode(c, "MOV [" + handle + "], SI");
    EmitCode(c, "MOV [" + handle + "+2], DI");
  } else {
    EmitCode(c, "MOV [" + handle + "], EBX");
  }
  if (inside) EmitCode(c, "POP ESI");
  EmitCode(c, "MOV [" + offset + "], EAX");
  EmitCode(c, "MOV EDI, [varedi]");
  EmitCode(c, skip + ":");
  c.expr.VlenArrayNames.push_back(w);
  table.push_back(std::move(entry));
}

}  // namespace qf
