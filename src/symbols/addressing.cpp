#include "host/label_formats.h"
#include "symbols/addressing.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "frontend/token.h"
#include "frontend/tokenizer.h"
#include "host/emit.h"
#include "host/fixup_markers.h"
#include "symbols/array_descriptor.h"
#include "symbols/bounds.h"
#include "symbols/expression_services.h"
#include "symbols/records.h"
#include "symbols/variables.h"

namespace qf {

namespace {

// Keeps the memory-operand request of an enclosing expression away from
// the expressions evaluated inside (subscripts): they load their variables
// normally, and the request is back in place afterwards.
class MemoryOperandGuard {
 public:
  explicit MemoryOperandGuard(Compilation& c) : c_(c), saved_(std::move(c.sym.MemoryOperandSlot)) {
    // A moved-from string has unspecified contents, and an empty slot is what means "no request",
    // so it is cleared explicitly.
    c_.sym.MemoryOperandSlot.clear();
  }
  // Overwrites whatever the inner expressions left in the slot. Guards therefore nest: each one
  // puts back what it found.
  ~MemoryOperandGuard() { c_.sym.MemoryOperandSlot = std::move(saved_); }
  MemoryOperandGuard(const MemoryOperandGuard&) = delete;
  MemoryOperandGuard& operator=(const MemoryOperandGuard&) = delete;

 private:
  Compilation& c_;
  std::string saved_;
};

// Splits a subscript list at its top-level commas without disturbing the
// caller's tokenizer position or argument list.
std::vector<std::string> SplitSubscripts(Compilation& c, const std::string& subscripts) {
  return SplitAtCommas(c, subscripts);
}

void EvaluateInto(Compilation& c, const std::string& text) {
  // The evaluator gets a string of its own, so the caller's pieces stay unchanged.
  std::string expr = text;
  EvaluateIntoEax(c, expr);
}

// The linear index of subscripts s1..sc: s1 + b1 * (s2 + b2 * (... + b(c-1) * sc)),
// with the multiplier of bound j-1 read from `multiplier(j)`. The partial
// index waits on the machine stack, so a subscript may itself index a
// multi-dimensional array.
// `bound(j, count)` names the word holding bound j, or "" when the access
// is not checked. An array parameter (`descriptor`, its parameter offset,
// not 0) takes its multipliers and bounds from the caller's descriptor, and
// more than one subscript on it is checked against the number the array was
// made with when the program runs.
template <typename Multiplier, typename Bound>
void LinearIndex(Compilation& c, const std::string& subscripts, Multiplier multiplier, Bound bound, int expectedCount,
                 const std::string& arrayName, std::int32_t descriptor = 0) {
  MemoryOperandGuard guard(c);
  if (TrimText(subscripts).empty()) {
    EmitCode(c, "MOV EAX, 0");
    return;
  }
  std::vector<std::string> pieces = SplitSubscripts(c, subscripts);
  int count = static_cast<int>(pieces.size());
  auto check = [&](int j) {
    if (descriptor != 0) {
      if (!CheckingBounds(c)) return;
      LoadDescriptor(c, descriptor, "EDX");
      EmitSubscriptCheck(c, "EDX+" + NumberText(DescriptorBound(j)));
      return;
    }
    const std::string word = bound(j, count < 1 ? 1 : count);
    if (!word.empty()) EmitSubscriptCheck(c, word);
  };
  if (count <= 1) {
    EvaluateInto(c, subscripts);
    check(1);
    return;
  }
  if (descriptor != 0)
    EmitSubscriptCountCheck(c, descriptor, count);
  else if (expectedCount > 0 && count != expectedCount)
    ReportError(c,
                "Array " + arrayName + " has " + NumberText(expectedCount) + " subscripts, not " + NumberText(count));
  for (int j = count; j >= 1; --j) {
    if (j < count) EmitCode(c, "PUSH EAX");
    EvaluateInto(c, pieces[static_cast<std::size_t>(j - 1)]);
    check(j);
    if (j < count) {
      EmitCode(c, "POP EBX");
      EmitCode(c, "ADD EAX, EBX");
    }
    if (j > 1) {
      if (descriptor != 0) {
        LoadDescriptor(c, descriptor, "EBX");
        EmitCode(c, "MOV EBX, [EBX+" + NumberText(DescriptorBound(j - 1)) + "]");
      } else {
        EmitCode(c, "MOV EBX, [" + multiplier(j, count) + "]");
      }
      EmitCode(c, "MUL EBX");
    }
  }
}

// The result refers into the symbol table's vector, so it holds only while no array is added to
// that table.
const ArrayEntry& ArrayAt(Compilation& c, int n, bool global) {
  const auto& table = global ? c.sym.Global.ArrayTable : c.sym.Local.ArrayTable;
  if (n < 0 || n >= static_cast<int>(table.size())) ReportError(c, "Unknown array number " + NumberText(n));
  return table[static_cast<std::size_t>(n)];
}

}  // namespace

// Compares without regard to case, trying string variables first, then the string arrays and
// variable-length strings of both scopes. The offset and scope from the first lookup are not
// needed here.
bool IsStringName(Compilation& c, const std::string& name) {
  std::int32_t offset = 0;
  bool global = false;
  if (LookupStringVariable(c, name, offset, global) >= 0) return true;
  std::string key = Upper(name);
  auto inArrays = [&](const std::vector<StringArrayEntry>& t) {
    for (auto& e : t)
      if (Upper(EntryName(e.text)) == key) return true;
    return false;
  };
  auto inVlen = [&](const std::vector<VlenStringEntry>& t) {
    for (auto& e : t)
      if (Upper(e.name) == key) return true;
    return false;
  };
  return inArrays(c.sym.Global.StringArrayTable) || inArrays(c.sym.Local.StringArrayTable) ||
         inVlen(c.sym.VlenStringTable) || inVlen(c.sym.LocalVlenStringTable);
}

namespace {

// A zero offset gives no text at all, so the operand is plain [EDI] or [ESI].
std::string Displacement(std::int32_t offset) { return offset == 0 ? std::string() : "+" + SignedText(offset); }

void ScalarAccess(Compilation& c, const LookupResult& r, int type, AccessMode mode, AccessOp op, int& typeOut) {
  SymbolState& s = c.sym;
  const bool second = mode == AccessMode::kIntoEbxKeepEax || mode == AccessMode::kIntoEbx;
  const std::string r32 = second ? "EBX" : "EAX";
  const std::string base = (s.InsideProcedure != 1 || r.foundShared == 1) ? "EDI" : "ESI";
  const std::string disp = Displacement(r.offset);
  bool pointer = s.FoundPointer == 1;

  if (op == AccessOp::kLoad) {
    typeOut = type;
    if (type == kTypeByte || type == kTypeInteger || type == kTypeLong) {
      // A memory operand is handed out only where it is as wide as EAX.
      if (!s.MemoryOperandSlot.empty() && type == kTypeLong && !pointer) {
        EmitMarker(c, marker::Kind::kDisplacement);
        s.MemoryOperandSlot = "[" + base + disp + "]";
        return;
      }
      std::string source = "[" + base + disp + "]";
      EmitMarker(c, marker::Kind::kDisplacement);
      if (pointer) {
        EmitCode(c, "MOV EDX, " + source);
        source = "[EDX]";
      }
      if (type == kTypeLong)
        EmitCode(c, "MOV " + r32 + ", " + source);
      else if (type == kTypeInteger)
        EmitCode(c, "MOVSX " + r32 + ", WORD " + source);
      else
        EmitCode(c, "MOVZX " + r32 + ", BYTE " + source);
      return;
    }
    if (type == kTypeSingle || type == kTypeDouble || type == kTypeExtended) {
      // Raw bits in EAX, EBX and CX. A parameter's negative offset is turned
      // into its frame position by the marker, one line at a time.
      auto raw = [&](const std::string& reg, std::int32_t at) {
        if (at < 0) EmitMarker(c, marker::Kind::kDisplacement);
        EmitCode(c, "MOV " + reg + ", [" + base + "+" + SignedText(at) + "]");
      };
      // A parameter's offset counts down from the frame: its later bytes
      // have more negative offsets.
      const std::int32_t step = r.offset < 0 ? -1 : 1;
      raw("EAX", r.offset);
      if (type != kTypeSingle) raw("EBX", r.offset + 4 * step);
      if (type == kTypeExtended) raw("CX", r.offset + 8 * step);
    }
    return;
  }

  if (op == AccessOp::kSetPointer) {
    if (!pointer) return;
    s.FoundPointer = 0;
    pointer = false;
    type = kTypeLong;
    op = AccessOp::kStore;
  }

  if (op == AccessOp::kStore) {
    std::string address = base;
    if (r.offset != 0) {
      address += "+" + SignedText(r.offset);
      EmitMarker(c, marker::Kind::kDisplacement);
    }
    std::string reg;
    if (type == kTypeByte)
      reg = "AL";
    else if (type == kTypeInteger)
      reg = "AX";
    else if (type == kTypeLong || type == kTypeSingle)
      reg = "EAX";
    else
      return;
    if (pointer) {
      EmitCode(c, "MOV EDX, [" + address + "]");
      address = "EDX";
    }
    EmitCode(c, "MOV [" + address + "], " + reg);
    return;
  }

  if (op == AccessOp::kAddress) {
    typeOut = type;
    if (!pointer) {
      EmitCode(c, "MOV EAX, " + base);
      if (r.offset != 0) {
        EmitMarker(c, marker::Kind::kDisplacement);
        EmitCode(c, "ADD EAX, " + SignedText(r.offset));
      }
    } else {
      EmitMarker(c, marker::Kind::kDisplacement);
      EmitCode(c, "MOV EAX, [" + base + "+" + SignedText(r.offset) + "]");
    }
  }
}

void ElementAccess(Compilation& c, const std::string& name, const LookupResult& r, int type, AccessMode mode,
                   const std::string& fieldName, AccessOp op, int& typeOut, const std::string& subscripts) {
  if (op != AccessOp::kLoad && op != AccessOp::kAddress)
    ReportError(c, "An array element cannot be stored directly: " + name);
  // The element's own subscripts never answer the enclosing request for a
  // memory operand; the request stays for the caller.
  MemoryOperandGuard guard(c);
  const bool global = c.sym.InsideProcedure != 1 || r.foundShared == 1;
  const ArrayEntry& entry = ArrayAt(c, r.index, global);
  const std::string base =
      global ? genlabel::ArrayBlock(r.index) : "ESI+" + NumberText(std::abs(static_cast<int>(entry.slot)));
  const std::string shown = fieldName.empty() ? name : name + "." + fieldName;

  if (mode == AccessMode::kIntoEbxKeepEax && op == AccessOp::kLoad) EmitCode(c, "PUSH EAX");
  if (TrimText(subscripts).empty())
    EmitCode(c, "MOV EAX, 0");
  else
    ElementIndex(c, subscripts, r.index, global);

  int elementType = type;
  std::int32_t fieldOffset = 0;
  if (r.recordType.empty()) {
    if (!fieldName.empty()) ReportError(c, shown, Err::kBadName);
    int size = TypeSize(type);
    if (size == 2)
      EmitCode(c, "SHL EAX, 1");
    else if (size == 4)
      EmitCode(c, "SHL EAX, 2");
    else if (size == 8)
      EmitCode(c, "SHL EAX, 3");
    else {
      EmitCode(c, "MOV EBX, " + SignedText(size));
      EmitCode(c, "MUL EBX");
    }
  } else {
    if (!TrimText(subscripts).empty()) {
      int typeIndex = 0;
      std::int32_t recordSize = RecordSize(c, r.recordType, typeIndex);
      EmitCode(c, "MOV EBX, " + SignedText(recordSize));
      EmitCode(c, "MUL EBX");
    }
    elementType = kTypeRecord;
    fieldOffset = FieldOffset(c, r.recordType, fieldName, elementType);
    if (fieldOffset < 0) ReportError(c, shown, Err::kBadName);
  }
  typeOut = elementType;
  EmitCode(c, "ADD EAX, [" + base + "]");
  if (fieldOffset != 0) EmitCode(c, "ADD EAX, " + SignedText(fieldOffset));

  if (op == AccessOp::kAddress) return;  // the address stays in EAX whatever the mode
  switch (elementType) {
    case kTypeInteger: EmitCode(c, "MOVSX EBX, WORD [EAX]"); break;
    case kTypeLong: EmitCode(c, "MOV EBX, [EAX]"); break;
    case kTypeByte: EmitCode(c, "MOVZX EBX, BYTE [EAX]"); break;
    case kTypeSingle:
      EmitCode(c, "MOV EBX, [EAX]");
      EmitCode(c, "MOV EAX, EBX");
      break;
    case kTypeDouble:
    case kTypeExtended:
      EmitCode(c, "MOV EDX, EAX");
      EmitCode(c, "MOV EAX, [EDX]");
      EmitCode(c, "MOV EBX, [EDX+4]");
      if (elementType == kTypeExtended) EmitCode(c, "MOV CX, [EDX+8]");
      break;
    default: ReportError(c, shown, Err::kNotIntegerObject);
  }
  if (mode == AccessMode::kIntoEax) EmitCode(c, "MOV EAX, EBX");
  if (mode == AccessMode::kIntoEbxKeepEax) EmitCode(c, "POP EAX");
}

}  // namespace

void VariableAccess(Compilation& c, const std::string& name, AccessMode mode, const std::string& fieldName, AccessOp op,
                    int& typeOut) {
  const std::string subscripts = ScannedGroup(c);
  VariableAccess(c, name, subscripts, mode, fieldName, op, typeOut);
}

void VariableAccess(Compilation& c, const std::string& name, const std::string& subscripts, AccessMode mode,
                    const std::string& fieldName, AccessOp op, int& typeOut) {
  LookupResult r;
  int type = LookupName(c, name, r);
  if (type < 0) ReportError(c, name, Err::kNotFound);
  if (r.foundArray) {
    ElementAccess(c, name, r, type, mode, fieldName, op, typeOut, subscripts);
    return;
  }
  if (!fieldName.empty()) ReportError(c, name + "." + fieldName, Err::kBadName);
  // A subscript on a scalar would silently address the scalar itself.
  if ((op == AccessOp::kLoad || op == AccessOp::kAddress) && !TrimText(subscripts).empty())
    ReportError(c, name, Err::kArrayNotDefined);
  ScalarAccess(c, r, type, mode, op, typeOut);
}

void ElementIndex(Compilation& c, const std::string& subscripts, int arrayNumber, bool global) {
  const ArrayEntry& entry = ArrayAt(c, arrayNumber, global);
  const int slot = std::abs(static_cast<int>(entry.slot));
  const std::string name = EntryName(entry.text);
  const int expected = entry.dimCount;
  LinearIndex(
      c, subscripts,
      [&](int j, int count) {
        return global ? genlabel::BoundWord(genlabel::kArrayBoundPrefix, arrayNumber, j)
                      : "ESI+" + NumberText(slot - 4 * (count - j + 1));
      },
      [&](int j, int count) {
        // Arrays placed with ATOFFSET and array parameters carry no bounds.
        const int dims = std::max<int>(entry.dimCount, 1);
        if (!CheckingBounds(c) || !entry.ownsBlock || count > dims) return std::string();
        return BoundWord(genlabel::kArrayBoundPrefix, global, arrayNumber, dims, slot, j);
      },
      expected, name, entry.descriptor);
}

void StringElementIndex(Compilation& c, const std::string& subscripts, int arrayNumber, bool global) {
  const auto& table = global ? c.sym.Global.StringArrayTable : c.sym.Local.StringArrayTable;
  if (arrayNumber < 0 || arrayNumber >= static_cast<int>(table.size()))
    ReportError(c, "Unknown string array number " + NumberText(arrayNumber));
  const StringArrayEntry& entry = table[static_cast<std::size_t>(arrayNumber)];
  const long long slot = std::llabs(static_cast<long long>(entry.slot));
  // An access must have the declared number of subscripts: the multiplier
  // and bound words exist for those only.
  const bool checked = CheckingBounds(c) && entry.ownsBlock;
  LinearIndex(
      c, subscripts,
      [&](int j, int count) {
        return global ? genlabel::BoundWord(genlabel::kStringArrayBoundPrefix, arrayNumber, j)
                      : "ESI+" + NumberText(slot - 4LL * (count - j + 1));
      },
      [&](int j, int count) {
        const int dims = std::max(entry.dimCount, 1);
        if (!checked || count > dims) return std::string();
        return BoundWord(genlabel::kStringArrayBoundPrefix, global, arrayNumber, dims, static_cast<int>(slot), j);
      },
      entry.dimCount, EntryName(entry.text), entry.descriptor);
}

int VarPtr(Compilation& c, const std::string& argument) {
  WriteComment(c, "VARPTR");
  if (TrimText(argument).empty()) ReportError(c, argument, Err::kNotFound);
  const Token named = TokenCursor(c, argument).Next();
  std::string name = named.text;
  std::string subscripts = named.list;
  const bool hadList = named.kind == Token::Kind::kWordList;
  LookupResult r;
  int type = LookupName(c, name, r);
  int result = -1;
  if (r.foundArray && TrimText(subscripts).empty()) subscripts = "0";
  bool fieldForm = name.find('.') != std::string::npos;
  if (type >= 0 && !r.recordType.empty() && !fieldForm) {
    // A record stands for its first field.
    std::string first = FirstFieldName(c, r.recordType);
    name += "." + first;
    fieldForm = true;
  } else if (type >= 0) {
    if (!r.foundArray && hadList) ReportError(c, name, Err::kArrayNotDefined);
    VariableAccess(c, name, subscripts, AccessMode::kAddressKept, "", AccessOp::kAddress, result);
  }
  if (result < 0 && fieldForm) {
    std::size_t dot = name.find('.');
    std::string base = name.substr(0, dot);
    std::string field = name.substr(dot + 1);
    LookupResult b;
    if (LookupName(c, base, b) >= 0) {
      // A fixed-length STRING field holds its characters in the record
      // itself: its address is found like any other field's.
      if (b.foundArray && TrimText(subscripts).empty()) subscripts = "0";
      VariableAccess(c, base, subscripts, AccessMode::kAddressKept, field, AccessOp::kAddress, result);
      // Callers take a string's characters from ECX.
      if (result == kTypeString) EmitCode(c, "MOV ECX, EAX");
    }
  }
  if (result < 0) {
    if (hadList && TrimText(subscripts).empty()) subscripts = "0";
    if (!IsStringName(c, name) || ReadStringVariable(c, Upper(name), 2, subscripts) < 0)
      ReportError(c, name, Err::kNotFound);
    result = kTypeString;
  }
  return result;
}

}  // namespace qf
