// Declared procedures: the DECLARE statement, the lookups of declared SUBs
// and FUNCTIONs, and the helpers the procedure header and the call generator
// share with it.
#pragma once

#include <string>
#include <vector>

#include "driver/compilation.h"
#include "frontend/token.h"
#include "symbols/variables.h"

namespace qf {

// How a declared parameter is passed, or a FUNCTION's result comes back: the
// first seven are the TypeCode of the value, and kDeclareByRef is added when
// the argument's address is passed instead (BYREF, a record). An array adds
// kDeclareArray: a call of an own procedure passes the address of the
// array's descriptor (ArrayDescriptor), a DLL gets the first element's address.
enum DeclareKind : int {
  kDeclareByte = kTypeByte,
  kDeclareInteger = kTypeInteger,  // pushed as a word
  kDeclareLong = kTypeLong,
  kDeclareSingle = kTypeSingle,
  kDeclareDouble = kTypeDouble,
  kDeclareExtended = kTypeExtended,
  kDeclareString = kTypeString,  // the address of a temporary copy: length, then the characters
  kDeclareZString = 8,           // the address of the first character (NUL-terminated)
  kDeclareSingleBits = 9,        // a SINGLE passed as its 32-bit pattern
  kDeclareRecord = 10,           // the element of a record array (with kDeclareArray only)
  kDeclareByRef = 64,
  kDeclareArray = 128,
};


// The DeclareKind of a name by its suffix ("%" INTEGER, "!&" SINGLE bits,
// "&" LONG, "#" DOUBLE, "!" SINGLE, "@" EXTENDED, "$" STRING, "$0" ZSTRING),
// else its DEF letter type.
int KindFromSuffix(Compilation& c, const std::string& name);
// The DeclareKind of one parameter as written in a list ("BYREF n%",
// "a()", "r AS DOUBLE", "t() AS Shape").
int DeclareKindOf(Compilation& c, const std::string& parameter);
// The TYPE, in upper case, of a parameter that takes a record or a record
// array ("r AS Shape", "t() AS Shape"); empty for any other parameter.
std::string RecordTypeOf(const std::string& parameter);

// The fields of a declared TYPE as "BYREF field AS type" parameters; none
// for a name that is no TYPE.
std::vector<std::string> TypeMemberParameters(Compilation& c, const std::string& typeName);
// The field names of a declared TYPE (nested fields as "OUTER.INNER").
std::vector<std::string> TypeFieldNames(Compilation& c, const std::string& typeName);

// Stops when a procedure `name` declares more parameters than a call can pass.
void CheckParameterCount(Compilation& c, std::size_t count, const std::string& name);

// Records a declaration in the declared-procedure table.
void AddDeclaration(Compilation& c, ProcedureDeclaration d);

// Splits a parameter or argument list at its top-level commas; an empty or
// blank list has no items.
std::vector<std::string> SplitList(Compilation& c, const std::string& list);

// The method-call form obj->Method as the name it is declared under:
// TYPE "::" Method, the TYPE being obj's record TYPE. Other names unchanged.
std::string MethodDeclarationName(Compilation& c, const std::string& name);

// The DECLARE statement, entered with the cursor after the keyword.
void CompileDeclare(Compilation& c, TokenCursor& cursor);

// Whether the BYREF string parameters of the declared procedure take
// VARPTR of the argument (the address of its characters) instead of the
// reference or descriptor of the caller's string: an ASM_SUB or
// ASM_FUNCTION's body is the user's assembly, and in the default format an
// EXPORTed procedure is called from outside code too.
bool PassesByRefCharacters(const Compilation& c, const ProcedureDeclaration& d);
bool IsAssemblyProcedure(const Compilation& c, const std::string& name);

// 1 when a SUB of that name is declared, else 0; `index` = its declaration.
int FindSub(Compilation& c, const std::string& name, int& index);
// The DeclareKind of the FUNCTION of that name's result, 0 when there is none.
int FindFunction(Compilation& c, const std::string& name, int& index);
// Whether a FUNCTION result of DeclareKind `kind` comes back in EAX as an
// integer, or on the FPU (a SINGLE passed as its bit pattern among them).
inline bool IsIntegerResult(int kind) { return kind >= kDeclareByte && kind <= kDeclareLong; }
inline bool IsFloatResult(int kind) {
  return (kind >= kDeclareSingle && kind <= kDeclareExtended) || kind == kDeclareSingleBits;
}

}  // namespace qf
