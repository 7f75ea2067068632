// State of declarations and symbols for one compilation.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace qf {

struct Compilation;

// The symbol generators sit below the expression generators, yet array
// bounds, subscripts and initial values are integer expressions, and a string
// subscript reads a string variable. The expression layer offers these two
// services here when a compilation is made, so that the symbols call no
// layer above them.
struct ExpressionServices {
  // Writes the code that leaves the integer value of `text` in EAX.
  void (*integerIntoEax)(Compilation& c, std::string& text) = nullptr;
  // LoadStringVariable of the string expressions.
  int (*loadStringVariable)(Compilation& c, const std::string& name, int mode, const std::string& indexText) = nullptr;
};

// One global array as the program frame needs to know it.
struct GlobalArrayInfo {
  bool atOffset = false;  // declared with ATOFFSET: no block of its own to free
};

// One entry of a variable-length string table.
struct VlenStringEntry {
  std::string name;
  int kind = 0;  // 1 = array; the shared flag 128 may be added
  // A procedure's own string: the frame offset of its 16-byte node (the
  // 12-byte descriptor, then the link to the node linked before it);
  // -1 for a string with data words of its own.
  std::int32_t frameOffset = -1;
};

// What an expression, a constant or a SELECT CASE selector holds.
enum ValueKind : int { kValueString = 1, kValueInteger = 2, kValueFloat = 3 };

// How a block string keeps its text.
enum StringKind : int {
  kCountedString = 1,  // a length word, then the characters
  kPlainString = 2,    // the characters only (STRING * n)
};

// Flag bits added to the type code in the first character of an entry.
inline constexpr int kSharedFlag = 128;
inline constexpr int kPointerFlag = 64;

// A scalar: its entry text (flag character, then the name as declared) and
// its storage offset (global block, or frame offset inside a procedure).
struct VariableEntry {
  std::string text;
  std::int32_t offset = 0;
};

// A numeric or record array. `text` is the flag character and the name,
// followed for a record array by a blank, the TYPE name and a NUL character.
struct ArrayEntry {
  std::string text;
  std::int16_t slot = 0;      // local arrays: frame slot, negative for a pointer slot
  std::int16_t dimCount = 0;  // number of subscripts; 0 marks a record scalar
  bool ownsBlock = false;     // allocated by DIM (not ATOFFSET, not a parameter): freed at the end
  // An array parameter: the (negative) parameter offset of the address of
  // the caller's descriptor, which gives the subscripts and bounds; else 0.
  std::int32_t descriptor = 0;
};

// A block string array.
struct StringArrayEntry {
  std::string text;
  std::int32_t elementSize = 0;
  std::int32_t slot = 0;   // local arrays only
  bool ownsBlock = false;  // allocated by DIM (not a parameter): freed at the end
  int dimCount = 0;        // number of subscripts (set by DIM)
  std::int32_t descriptor = 0;  // as ArrayEntry::descriptor
};

// Upper-cased name -> indices of the entries with that name, ascending, so
// that a lookup sees exactly the entries a walk from index 0 would see.
using NameIndex = std::unordered_map<std::string, std::vector<int>>;

// One instance (global, or the current procedure's) of every symbol table.
struct SymbolTables {
  std::vector<VariableEntry> VariableTable;
  NameIndex VariableIndex;
  std::vector<ArrayEntry> ArrayTable;
  NameIndex ArrayIndex;
  std::vector<VariableEntry> StringVariableTable;
  NameIndex StringVariableIndex;
  std::vector<StringArrayEntry> StringArrayTable;

  void Clear() {
    VariableTable.clear();
    VariableIndex.clear();
    ArrayTable.clear();
    ArrayIndex.clear();
    StringVariableTable.clear();
    StringVariableIndex.clear();
    StringArrayTable.clear();
  }
};

// One field of a TYPE, in declaration order. A field that is itself a
// record is followed by its inner fields, named "FIELD.INNER", with their
// offsets counted from the start of the outer record.
struct RecordField {
  std::string name;  // upper case
  std::int32_t offset = 0;
  std::string typeName;   // upper case: STRING, LONG, ... or a TYPE's name
  std::int32_t size = 0;  // bytes the field takes (all its elements)
};

// The layout of one TYPE; complete once its END TYPE has been read.
struct RecordLayout {
  std::vector<RecordField> fields;
  std::int32_t size = 0;
  bool complete = false;
};

// Where a statement named a label, for the report when it is never defined.
struct LabelUse {
  std::string written;  // as the statement wrote it
  int level = 0;        // include level, line, file and text of the statement
  std::int32_t line = 0;
  std::string file;
  std::string lineText;
};

// Source labels defined and used, names lower-cased.
struct LabelTable {
  std::unordered_set<std::string> defined;
  std::unordered_set<std::string> usedNames;
  std::vector<LabelUse> uses;  // the first use of each name, in program order
};

struct SymbolState {
  LabelTable Labels;
  ExpressionServices Expressions;
  std::array<int, 26> DefLetters{};  // TypeCode per first letter A..Z
  int InsideProcedure = 0;

  SymbolTables Global;
  SymbolTables Local;
  std::vector<VlenStringEntry> LocalVlenStringTable;

  std::int32_t NextGlobalOffset = 0;        // size of the global variable block
  std::int32_t NextGlobalStringOffset = 0;  // size of the fixed-length string block
  std::int32_t NextLocalOffset = 0;         // next free byte of the procedure's frame
  std::int32_t NextLocalStringOffset = 0;   // next free byte of the procedure's string area
  std::int16_t LocalStringFrameSlot = -1;   // frame slot of the procedure's string area
  // Offset given to a by-reference string parameter; set by the procedure
  // header before it adds one.
  std::int32_t CurrentParameterOffset = 0;

  // Set when the code checks the number of subscripts used on an array
  // parameter: the program then gets the routine that reports a mismatch.
  bool SubscriptCountChecked = false;

  std::vector<GlobalArrayInfo> GlobalArrays;
  int GlobalStringArrayCount = 0;
  std::vector<VlenStringEntry> VlenStringTable;  // global variable-length strings

  // The DIM item being declared.
  int AtOffsetPending = 0;
  std::string AtOffsetExpression;
  std::string PendingRecordType;

  // What the latest lookup found.
  int FoundArray = 0;
  int FoundPointer = 0;
  int FoundShared = 0;

  // Set by the integer generator to ask for a scalar's memory operand in
  // place of a load; VariableAccess answers with "[EDI+ 8]" and the like.
  std::string MemoryOperandSlot;

  // Declared TYPE names in declaration order (filled by the TYPE statement).
  std::vector<std::string> TypeList;

  // Arrays and TYPE records.
  // Array layout at run time. Global array n: "Array<n>" holds the element
  // block's address, "ArrayHandle<n>" its handle (SI at +0, DI at +2 on DOS;
  // EBX on Win32), "array<n>Dim<k>" (k = 2 .. c) the value of bound k - 1.
  // Local array: an 8-byte frame slot at ESI + ArrayEntry::slot (address,
  // then handle), the multiplier of bound m at slot - 4 * (c - m); a negative
  // slot marks an ATOFFSET array whose slot is at the absolute value.
  // ArrayEntry::dimCount is the number of bounds declared (0 for a record
  // scalar, bound text "1"); GlobalArrays[n].atOffset marks a global ATOFFSET
  // array. Element i lies at the address + i * element size, bound 1
  // varying fastest; elements are numbered from 0 to bound - 1.
  std::vector<RecordLayout> TypeLayouts;  // per TypeList entry
  std::int32_t FieldEnd = 0;              // set by FieldOffset: next field's offset or the record size

  // Constants (CONST): a mirror of "const.def"/"const.dat" that answers lookups.
  struct ConstantRecord {
    ValueKind kind = kValueInteger;
    int labelNumber = 0;       // n of Constfloatval / m of Conststring
    std::int32_t integer = 0;  // kind 2
    double real = 0;           // kind 3
    std::string text;          // kind 1
  };
  std::vector<ConstantRecord> Constants;
  std::unordered_map<std::string, int> ConstantIndex;  // upper-cased name -> record
  std::int16_t ConstantCount = 0;
  std::int16_t FloatConstantCount = 0;
  std::int16_t StringConstantCount = 0;
  std::int32_t ConstantDataSize = 0;  // bytes of all constant values, for the size limit

  SymbolState() { DefLetters.fill(3); }
};

}  // namespace qf
