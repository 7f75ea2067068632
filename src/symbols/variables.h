// Type codes, DEF letters and the variable tables.
#pragma once

#include <cstdint>
#include <string>

#include "driver/compilation.h"
#include "frontend/token.h"

namespace qf {

enum TypeCode : int {
  kTypeRecord = 0,
  kTypeByte = 1,
  kTypeInteger = 2,
  kTypeLong = 3,
  kTypeSingle = 4,
  kTypeDouble = 5,
  kTypeExtended = 6,
  kTypeString = 7,
};

// What LookupName found.
struct LookupResult {
  int type = -1;            // TypeCode, or -1 when the name is unknown
  int index = 0;            // the entry's index in its table
  int foundShared = 0;      // a shared global seen from inside a procedure
  std::string recordType;   // TYPE name of a record array (empty for others)
  std::int32_t offset = 0;  // storage offset of a scalar
  bool foundArray = false;
  bool foundPointer = false;
};

int TypeSize(int code);
// The NASM size word of a value of TypeCode `type` in memory: BYTE, WORD,
// DWORD (LONG and SINGLE), QWORD or TWORD.
const char* TypeSizeWord(int type);
// Takes `bytes` of the open procedure's frame and returns their offset;
// frame slots are 16-bit offsets, so a full frame stops the compilation.
std::int32_t TakeFrameBytes(Compilation& c, std::int32_t bytes);
// The type a name has by its suffix, else by the DEF letter of its first
// character; a name that does not begin with a letter is LONG.
int TypeOfName(Compilation& c, const std::string& name);
// Finds a numeric variable or array (the string tables are not searched).
// Returns its TypeCode or -1; also sets c.sym.FoundArray, FoundPointer and
// FoundShared.
int LookupName(Compilation& c, const std::string& name, LookupResult& result);
int LookupName(Compilation& c, const std::string& name);
// Adds a scalar numeric variable to the current (global or local) table.
// `type` becomes LONG when the declaration carries ATOFFSET.
void AddVariable(Compilation& c, const std::string& name, int& type, int shared);
void AddImplicitVariable(Compilation& c, const std::string& name);
// Adds a block string scalar: a StringKind, + kPointerFlag for a by-reference
// parameter.
void AddStringVariable(Compilation& c, const std::string& name, int shared, int kind, const std::string& sizeText);
// DEFINT ... DEFBYT, after the keyword.
void DefineLetters(Compilation& c, TokenCursor& cursor, int type);

// Table operations shared with arrays and procedures.
// Adds an entry to the current array table; returns its index. A global
// array with a negative slot is an ATOFFSET array (no block of its own).
int AppendArrayEntry(Compilation& c, const std::string& entryText, std::int16_t slot, std::int16_t dimCount);
// Adds a procedure parameter to the local variable table; a code above 64
// marks a pointer slot.
void AddParameterVariable(Compilation& c, const std::string& name, std::int32_t offset, int code);
// Empties the local tables and counters at the start of a procedure.
void ClearLocalTables(Compilation& c);
// Finds a block string scalar: the local table inside a procedure (after the
// shared globals), else the global one. Returns the entry's flag code or -1.
int LookupStringVariable(Compilation& c, const std::string& name, std::int32_t& offset, bool& global);

// The name part of an entry text (after the flag character, before a blank).
std::string EntryName(const std::string& entryText);

}  // namespace qf
