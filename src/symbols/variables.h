// Type codes, DEF letters and the variable tables.
#pragma once

#include <cstdint>
#include <string>

#include "driver/compilation.h"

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
int TypeOfName(Compilation& c, const std::string& name);
int LookupName(Compilation& c, const std::string& name, LookupResult& result);
void AddVariable(Compilation& c, const std::string& name, int& type, int shared);
void AddImplicitVariable(Compilation& c, const std::string& name);
void AddStringVariable(Compilation& c, const std::string& name, int shared, int kind, const std::string& sizeText);
// DEFINT ... DEFBYT, after the keyword.
void DefineLetters(Compilation& c, int type);

}  // namespace qf
