// Reading string variables into ECX (characters) and EBX (length), and
// storing a finished temporary string into them. Every store stays inside
// the storage its declaration gave: longer values are cut.
#include "expressions/string_variables.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

#include "expressions/expression.h"
#include "expressions/integer_expr.h"
#include "frontend/tokenizer.h"
#include "host/emit.h"
#include "host/fixup_markers.h"
#include "host/label_formats.h"
#include "symbols/addressing.h"
#include "symbols/bounds.h"
#include "symbols/records.h"
#include "symbols/variables.h"

namespace qf {

namespace {

enum class Scheme { kNone, kBlock, kParameter, kVlen, kBlockArray, kVlenArray, kRecordField };

// Where a string variable lives, as the lookup found it.
struct StringRef {
  Scheme scheme = Scheme::kNone;
  int kind = 0;  // StringKind
  bool global = true;
  std::int32_t offset = 0;      // block strings and parameters; field offset of a record field
  std::int32_t size = 0;        // bytes of storage of a block string or element, size of a field
  int number = 0;               // block string array or record array number
  std::string words;            // variable-length strings: text after the base names
  std::string base;             // record field: the memory operand holding the record's block
  std::int32_t recordSize = 0;  // record field with an index
  std::string otherField;       // a record field of another type: no string, but named so a read can say why
  bool descriptor = false;      // a parameter whose slot holds the address of a variable-length string's descriptor
  bool characters = false;      // a parameter whose slot holds the address of the caller's characters
};

// Outside the default format a BYREF string parameter stands for a
// variable-length string: its slot holds the address of the string's
// 12-byte descriptor, so that a store can give the string a new length. In
// the default format it holds the address of a reference the call pushed
// (see PushStringReference), which bounds a store to the caller's string.
bool ParametersAreDescriptors(const Compilation& c) { return c.options.stringformat != kFakedVarLength; }

int FlagCode(const std::string& entryText) { return entryText.empty() ? 0 : static_cast<unsigned char>(entryText[0]); }

// Bytes of a block string slot: up to the next slot of its table, or to the
// end of the block for the last one.
std::int32_t SlotSize(const Compilation& c, bool global, std::int32_t offset) {
  const auto& table = global ? c.sym.Global.StringVariableTable : c.sym.Local.StringVariableTable;
  std::int32_t end = global ? c.sym.NextGlobalStringOffset : c.sym.NextLocalStringOffset;
  for (const VariableEntry& e : table) {
    if ((FlagCode(e.text) & ~kSharedFlag) > kPointerFlag) continue;  // a parameter has no slot here
    if (e.offset > offset && e.offset < end) end = e.offset;
  }
  return end - offset;
}

bool FindBlockArray(Compilation& c, const std::string& upper, StringRef& ref) {
  const bool inside = c.sym.InsideProcedure == 1;
  auto search = [&](const std::vector<StringArrayEntry>& table, bool global) {
    for (std::size_t i = 0; i < table.size(); ++i) {
      const int code = FlagCode(table[i].text);
      if (global && inside && code < kSharedFlag) continue;
      if (Upper(EntryName(table[i].text)) != upper) continue;
      ref.scheme = Scheme::kBlockArray;
      ref.kind = code & ~kSharedFlag;
      ref.global = global;
      ref.number = static_cast<int>(i);
      ref.size = table[i].elementSize;
      ref.offset = table[i].slot;
      return true;
    }
    return false;
  };
  return search(c.sym.Global.StringArrayTable, true) || (inside && search(c.sym.Local.StringArrayTable, false));
}

bool FindVlen(Compilation& c, const std::string& upper, bool array, StringRef& ref) {
  const bool inside = c.sym.InsideProcedure == 1;
  auto search = [&](const std::vector<VlenStringEntry>& table, bool global) {
    for (std::size_t i = 0; i < table.size(); ++i) {
      const VlenStringEntry& e = table[i];
      if (global && inside && e.kind < kSharedFlag) continue;
      if (((e.kind & ~kSharedFlag) == 1) != array || Upper(e.name) != upper) continue;
      ref.scheme = array ? Scheme::kVlenArray : Scheme::kVlen;
      ref.kind = kCountedString;
      ref.global = global;
      ref.offset = e.frameOffset;
      if (e.frameOffset >= 0)
        ref.words.clear();
      else if (global)
        ref.words = NumberText(static_cast<long long>(i));
      else if (i < c.expr.LocalVlenWords.size())
        ref.words = c.expr.LocalVlenWords[i];
      else
        ReportError(c, "Variable-length string without storage: " + e.name);
      return true;
    }
    return false;
  };
  return (inside && search(c.sym.LocalVlenStringTable, false)) || search(c.sym.VlenStringTable, true);
}

bool FindRecordField(Compilation& c, const std::string& upper, StringRef& ref) {
  const std::size_t dot = upper.find('.');
  if (dot == std::string::npos) return false;
  const std::string baseName = upper.substr(0, dot);
  const std::string field = upper.substr(dot + 1);
  LookupResult r;
  if (LookupName(c, baseName, r) < 0 || r.recordType.empty()) return false;
  int fieldType = kTypeRecord;
  const std::int32_t offset = FieldOffset(c, r.recordType, field, fieldType);
  if (offset < 0) ReportError(c, r.recordType, Err::kNoSuchType);
  if (fieldType != kTypeString) {
    // A numeric field (or a whole inner record) is simply no string: whoever
    // only asks whether the name is a string gets "no", and only a read that
    // needs the characters stops.
    ref.otherField = field;
    return false;
  }
  int typeNumber = 0;
  ref.scheme = Scheme::kRecordField;
  ref.kind = kPlainString;
  ref.offset = offset;
  ref.size = FieldSize(c, r.recordType, field);
  ref.recordSize = RecordSize(c, r.recordType, typeNumber);
  ref.global = !(c.sym.InsideProcedure == 1 && r.foundShared == 0);
  if (ref.global) {
    ref.base = "[" + genlabel::ArrayBlock(r.index) + "]";
  } else {
    const auto& table = c.sym.Local.ArrayTable;
    const int slot = r.index >= 0 && r.index < static_cast<int>(table.size())
                         ? std::abs(static_cast<int>(table[static_cast<std::size_t>(r.index)].slot))
                         : 0;
    ref.base = "[ESI+" + NumberText(slot) + "]";
  }
  ref.number = r.index;
  return true;
}

StringRef FindString(Compilation& c, const std::string& name, const std::string& index) {
  StringRef ref;
  const std::string upper = Upper(name);
  if (TrimText(index).empty()) {
    std::int32_t offset = 0;
    bool global = true;
    const int code = LookupStringVariable(c, upper, offset, global);
    if (code >= 0) {
      ref.global = global;
      ref.offset = offset;
      if (code > kPointerFlag) {
        ref.scheme = Scheme::kParameter;
        ref.kind = code - kPointerFlag;
        ref.characters = c.expr.ByRefStringsAreCharacters;
        ref.descriptor = !ref.characters && ParametersAreDescriptors(c);
      } else {
        ref.scheme = Scheme::kBlock;
        ref.kind = code;
        ref.size = SlotSize(c, global, offset);
      }
      return ref;
    }
    if (FindVlen(c, upper, false, ref)) return ref;
  } else {
    if (FindBlockArray(c, upper, ref)) return ref;
    if (FindVlen(c, upper, true, ref)) return ref;
  }
  FindRecordField(c, upper, ref);
  return ref;
}

// The address of a variable-length string's descriptor, as an operand of
// LEA (a procedure's own string) or of MOV (one with data words).
std::string VlenDescriptor(const StringRef& ref) {
  return ref.offset >= 0 ? "[ESI+" + NumberText(ref.offset) + "]" : "vlenstringoffset" + ref.words;
}

// Text of the frame slot that holds the procedure's string area.
std::string LocalAreaSlot(const Compilation& c) { return NumberText(c.sym.LocalStringFrameSlot); }

// "MOV ECX, <address of the block string's slot>".
void BlockAddress(Compilation& c, const StringRef& ref, bool spaced) {
  EmitCode(c, "MOV ECX," + SignedText(ref.offset));
  if (ref.global)
    EmitCode(c, "ADD ECX, [fixedstringblockoffset]");
  else
    EmitCode(c, std::string("ADD ECX, [ESI +") + (spaced ? " " : "") + LocalAreaSlot(c) + "]");
}

// EAX := address of the element of a block string array; EAX on entry is
// kept on the stack by the caller.
void BlockElementAddress(Compilation& c, const StringRef& ref, const std::string& index) {
  StringElementIndex(c, index, ref.number, ref.global);
  EmitCode(c, "MOV EBX, " + SignedText(ref.size));
  EmitCode(c, "MUL EBX");
  if (ref.global)
    EmitCode(c, "ADD EAX, [" + genlabel::StringArrayBlock(ref.number) + "]");
  else
    EmitCode(c, "ADD EAX, [ESI+" + NumberText(ref.offset) + "]");
}

// EAX := address of the 12-byte descriptor of an element of a
// variable-length string array (one subscript).
void VlenElementAddress(Compilation& c, const StringRef& ref, const std::string& index) {
  std::string subscript = index;
  EvaluateExpression(c, subscript, kFormEax, 0);
  // Elements 0 to the count less one, as in every other array.
  if (CheckingBounds(c)) EmitSubscriptCheck(c, genlabel::VlenArraySize(ref.words));
  EmitCode(c, "LEA EAX, [EAX+EAX*2]");
  EmitCode(c, "SHL EAX, 2");
  EmitCode(c, "ADD EAX, [" + genlabel::VlenArrayBlock(ref.words) + "]");
}

// EAX := address of a STRING field of a record or record array element.
void FieldAddress(Compilation& c, const StringRef& ref, const std::string& index) {
  if (TrimText(index).empty()) {
    EmitCode(c, "MOV EAX, 0");
  } else {
    ElementIndex(c, index, ref.number, ref.global);
    EmitCode(c, "MOV EBX, " + SignedText(ref.recordSize));
    EmitCode(c, "MUL EBX");
  }
  EmitCode(c, "ADD EAX, " + ref.base);
  EmitCode(c, "ADD EAX, " + SignedText(ref.offset));
}

// Cuts the length in EBX to `capacity`.
void LimitLength(Compilation& c, std::int32_t capacity) {
  const std::string label = "strfits" + NumberText(c.expr.StringLabelCounter++);
  EmitCode(c, "CMP EBX, " + SignedText(capacity));
  EmitCode(c, "JLE " + label);
  EmitCode(c, "MOV EBX, " + SignedText(capacity));
  EmitCode(c, label + ":");
}

std::int32_t Capacity(const StringRef& ref) {
  std::int32_t room = ref.kind == kCountedString ? ref.size - 4 : ref.size;
  return room < 0 ? 0 : room;
}

// ECX = destination of the characters, EAX = the temporary: fills a
// fixed-length string of `size` bytes with blanks and copies the value in.
void StoreFixed(Compilation& c, std::int32_t size) {
  EmitCode(c, "MOV EBX, " + SignedText(size));
  EmitCode(c, "MOV [push1], ECX");
  EmitCode(c, "CALL NEAR clearstring");
  EmitCode(c, "MOV ECX, [push1]");
  EmitCode(c, "MOV EBX, [EAX]");
  LimitLength(c, size);
  EmitCode(c, "ADD EAX, 4");
  EmitCode(c, "CALL NEAR copydata2");
}

// ECX = the slot of a length word and characters, EAX = the temporary.
void StoreCounted(Compilation& c, std::int32_t capacity) {
  EmitCode(c, "MOV EBX, [EAX]");
  LimitLength(c, capacity);
  EmitCode(c, "MOV [ECX], EBX");
  EmitCode(c, "ADD EAX, 4");
  EmitCode(c, "ADD ECX, 4");
  EmitCode(c, "CALL NEAR copydata2");
}

// The string a BYREF argument names when it is a whole name or element
// (an empty StringRef otherwise), and the element's subscripts ("0" for
// empty parentheses).
StringRef ArgumentString(Compilation& c, const std::string& argument, std::string& subscript) {
  ScanScope scan(c, argument);
  int kind = 0;
  const std::string name = NextToken(c, kind);
  const std::string index = kind == kTokWordList ? c.tok.ArgText : std::string();
  int after = 0;
  const std::string rest = NextToken(c, after);
  scan.End();
  subscript = kind == kTokWordList && TrimText(index).empty() ? "0" : index;
  const bool whole = (kind == kTokWord || kind == kTokWordList) && rest == kEndOfLine;
  return whole ? FindString(c, name, subscript) : StringRef();
}

}  // namespace

void StringDescriptorAddress(Compilation& c, const std::string& argument) {
  std::string subscript;
  const StringRef ref = ArgumentString(c, argument, subscript);
  switch (ref.scheme) {
    case Scheme::kVlen: EmitCode(c, (ref.offset >= 0 ? "LEA EAX, " : "MOV EAX, ") + VlenDescriptor(ref)); return;
    case Scheme::kVlenArray: VlenElementAddress(c, ref, subscript); return;
    case Scheme::kParameter:
      if (!ref.descriptor) break;
      if (ref.offset < 0) EmitMarker(c, marker::Kind::kDisplacement);
      EmitCode(c, "MOV EAX, [ESI + " + NumberText(ref.offset) + "]");
      return;
    default: break;
  }
  ReportError(c, "A BYREF string argument must be a $ variable or array element in this string format: " +
                     TrimText(argument));
}

DescriptorArgument PushStringReference(Compilation& c, const std::string& argument) {
  CreateArgumentOnFirstUse(c, argument);
  std::string subscript;
  const StringRef ref = ArgumentString(c, argument, subscript);
  DescriptorArgument a;
  a.bytes = kReferenceBytes;
  // The characters' address goes to ECX; for a string with a length word
  // that word lies just before them.
  bool fixed = true;
  std::int32_t room = ref.size;
  switch (ref.scheme) {
    case Scheme::kParameter:
      if (!ref.characters) {
        a.forwarded = ref.offset;
        a.bytes = 0;
        return a;
      }
      // The characters an outside caller passed: their length word lies
      // before them, their room is unknown.
      if (ref.offset < 0) EmitMarker(c, marker::Kind::kDisplacement);
      EmitCode(c, "MOV ECX, [ESI + " + NumberText(ref.offset) + "]");
      EmitCode(c, "SUB ECX, 4");
      fixed = false;
      room = std::numeric_limits<std::int32_t>::max();
      break;
    case Scheme::kBlock:
      BlockAddress(c, ref, false);
      fixed = ref.kind == kPlainString;
      break;
    case Scheme::kBlockArray:
      BlockElementAddress(c, ref, subscript);
      EmitCode(c, "MOV ECX, EAX");
      fixed = ref.kind == kPlainString;
      break;
    case Scheme::kRecordField:
      FieldAddress(c, ref, subscript);
      EmitCode(c, "MOV ECX, EAX");
      break;
    default:
      ReportError(c, "A BYREF string argument must be a string variable, array element or record field: " +
                         TrimText(argument));
  }
  if (!fixed && ref.scheme != Scheme::kParameter) room = Capacity(ref);
  // Pushed from its last word down: +12, the fixed-length flag; +8, the
  // room; +4, the length word's address (a fixed-length string's length is
  // its room: the word at +8, which PUSH ESP gives); +0, the characters.
  EmitCode(c, std::string("PUSH DWORD ") + (fixed ? "1" : "0"));
  EmitCode(c, "PUSH DWORD " + NumberText(room));
  if (fixed) {
    EmitCode(c, "PUSH ESP");
  } else {
    EmitCode(c, "PUSH ECX");
    EmitCode(c, "ADD ECX, 4");
  }
  EmitCode(c, "PUSH ECX");
  return a;
}

void CheckCountedStringArgument(Compilation& c, const std::string& argument) {
  CreateArgumentOnFirstUse(c, argument);
  std::string subscript;
  const StringRef ref = ArgumentString(c, argument, subscript);
  const bool counted = ((ref.scheme == Scheme::kBlock || ref.scheme == Scheme::kBlockArray) &&
                        ref.kind == kCountedString) ||
                       (ref.scheme == Scheme::kParameter && ref.characters);
  if (!counted)
    ReportError(c, "A BYREF string argument of an EXPORTed procedure must be a $ variable or $ array element: " +
                       TrimText(argument));
}

void WriteReferenceStore(Compilation& c) {
  if (!c.expr.CallsReferenceStore) return;
  // qf_refstore: EAX = a finished temporary string, ECX = the reference of
  // the string that receives it; the value is cut to the string's room, and
  // a fixed-length string is filled with blanks first. Keeps all registers.
  for (const char* l :
       {"qf_refstore:", "PUSHAD", "MOV EBX, [EAX]", "CMP EBX, [ECX+8]", "JBE NEAR qf_refstorefits", "MOV EBX, [ECX+8]",
        "qf_refstorefits:", "ADD EAX, 4", "CMP DWORD [ECX+12], 0", "JNE NEAR qf_refstorefixed", "MOV EDX, [ECX+4]",
        "MOV [EDX], EBX", "MOV ECX, [ECX]", "CALL NEAR copydata2", "POPAD", "RET", "qf_refstorefixed:", "PUSH EBX",
        "MOV EBX, [ECX+8]", "MOV ECX, [ECX]", "CALL NEAR clearstring", "POP EBX", "CALL NEAR copydata2", "POPAD",
        "RET"})
    c.files.WriteLine(kChFrame, l);
}

int LoadStringVariable(Compilation& c, const std::string& name, int mode, const std::string& indexText) {
  WriteComment(c, "String search and maybe leave in MEM: " + name);
  const StringRef ref = FindString(c, name, indexText);
  if (ref.scheme == Scheme::kNone) {
    if (mode == 2 && !ref.otherField.empty()) ReportError(c, ref.otherField, Err::kStringOnly);
    return -1;
  }
  if (mode != 2) return ref.scheme == Scheme::kParameter ? ref.kind + kPointerFlag : ref.kind;
  switch (ref.scheme) {
    case Scheme::kBlock:
      if (ref.kind == kPlainString) EmitCode(c, "MOV EBX," + SignedText(ref.size));
      BlockAddress(c, ref, false);
      if (ref.kind == kCountedString) {
        EmitCode(c, "MOV EBX, [ECX]");
        EmitCode(c, "ADD ECX, 4");
      }
      break;
    case Scheme::kParameter:
      // A parameter's slot lies above the frame: the marker adds its size.
      if (ref.offset < 0) EmitMarker(c, marker::Kind::kDisplacement);
      EmitCode(c, "MOV ECX,[ESI + " + NumberText(ref.offset) + "]");
      if (ref.characters) {
        EmitCode(c, "MOV EBX, [ECX - 4]");
        break;
      }
      if (!ref.descriptor) EmitCode(c, "MOV EBX, [ECX+" + NumberText(kReferenceLength) + "]");
      EmitCode(c, ref.descriptor ? "MOV EBX, [ECX+4]" : "MOV EBX, [EBX]");
      EmitCode(c, "MOV ECX, [ECX]");
      break;
    case Scheme::kVlen:
      if (ref.offset >= 0) {
        EmitCode(c, "MOV EBX, [ESI+" + NumberText(ref.offset + 4LL) + "]");
        EmitCode(c, "MOV ECX, [ESI+" + NumberText(ref.offset) + "]");
      } else {
        EmitCode(c, "MOV EBX, [vlenstringsize" + ref.words + "]");
        EmitCode(c, "MOV ECX, [vlenstringoffset" + ref.words + "]");
      }
      break;
    case Scheme::kBlockArray:
      EmitCode(c, "PUSH EAX");
      BlockElementAddress(c, ref, indexText);
      EmitCode(c, "MOV ECX, EAX");
      if (ref.kind == kCountedString) {
        EmitCode(c, "MOV EBX, [EAX]");
        EmitCode(c, "ADD ECX, 4");
      } else {
        EmitCode(c, "MOV EBX, " + SignedText(ref.size));
      }
      EmitCode(c, "POP EAX");
      break;
    case Scheme::kVlenArray:
      EmitCode(c, "PUSH EAX");
      VlenElementAddress(c, ref, indexText);
      EmitCode(c, "MOV ECX, [EAX]");
      EmitCode(c, "MOV EBX, [EAX+4]");
      EmitCode(c, "POP EAX");
      break;
    case Scheme::kRecordField:
      EmitCode(c, "PUSH EAX");
      FieldAddress(c, ref, indexText);
      EmitCode(c, "MOV ECX, EAX");
      EmitCode(c, "MOV EBX, " + SignedText(ref.size));
      EmitCode(c, "POP EAX");
      break;
    case Scheme::kNone: break;
  }
  return ref.scheme == Scheme::kParameter ? ref.kind + kPointerFlag : ref.kind;
}

void StoreString(Compilation& c, const std::string& name, const std::string& indexText) {
  WriteComment(c, "Store string: " + name);
  const StringRef ref = FindString(c, name, indexText);
  switch (ref.scheme) {
    case Scheme::kBlock:
      if (ref.kind == kPlainString) {
        BlockAddress(c, ref, true);
        StoreFixed(c, ref.size);
      } else {
        BlockAddress(c, ref, true);
        StoreCounted(c, Capacity(ref));
      }
      break;
    case Scheme::kParameter:
      // The caller's string: its room is known only to the caller, who
      // passed it in the string's descriptor or reference.
      if (ref.offset < 0) EmitMarker(c, marker::Kind::kDisplacement);
      EmitCode(c, "MOV ECX, [ESI + " + NumberText(ref.offset) + "]");
      if (ref.characters) {
        // Unbounded: the room of an outside caller's string is not known.
        EmitCode(c, "MOV EBX, [EAX]");
        EmitCode(c, "MOV [ECX - 4], EBX");
        EmitCode(c, "ADD EAX, 4");
        EmitCode(c, "CALL NEAR copydata2");
      } else if (ref.descriptor) {
        c.expr.CallsVlenStore = true;
        EmitCode(c, "CALL NEAR vlenstore");
      } else {
        c.expr.CallsReferenceStore = true;
        EmitCode(c, "CALL NEAR qf_refstore");
      }
      break;
    case Scheme::kVlen:
      EmitCode(c, (ref.offset >= 0 ? "LEA ECX, " : "MOV ECX, ") + VlenDescriptor(ref));
      EmitCode(c, "CALL NEAR vlenstore");
      break;
    case Scheme::kBlockArray:
      EmitCode(c, "PUSH EAX");
      BlockElementAddress(c, ref, indexText);
      EmitCode(c, "MOV ECX, EAX");
      EmitCode(c, "POP EAX");
      if (ref.kind == kCountedString)
        StoreCounted(c, Capacity(ref));
      else
        StoreFixed(c, ref.size);
      break;
    case Scheme::kVlenArray:
      EmitCode(c, "PUSH EAX");
      VlenElementAddress(c, ref, indexText);
      EmitCode(c, "MOV ECX, EAX");
      EmitCode(c, "POP EAX");
      EmitCode(c, "CALL NEAR vlenstore");
      break;
    case Scheme::kRecordField:
      EmitCode(c, "PUSH EAX");
      FieldAddress(c, ref, indexText);
      EmitCode(c, "MOV ECX, EAX");
      EmitCode(c, "POP EAX");
      StoreFixed(c, ref.size);
      break;
    case Scheme::kNone: break;
  }
}

}  // namespace qf
