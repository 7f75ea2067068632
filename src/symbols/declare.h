// Declared procedures: the DECLARE statement, the lookups of declared SUBs
// and FUNCTIONs, and the helpers the procedure header and the call generator
// share with it.
#pragma once

#include <string>
#include <vector>

#include "driver/compilation.h"

namespace qf {

// A number item of the procedure files: one blank (or the minus sign), the
// digits and one trailing blank.
std::string NumberLine(long long n);

// The DeclareKind of a name by its suffix ("%" 2, "!&" 9, "&" 3, "#" 5,
// "!" 4, "@" 6, "$" 7, "$0" 8, else its DEF letter type).
int KindFromSuffix(Compilation& c, const std::string& name);
// The DeclareKind of one parameter as written in a list ("BYREF n%",
// "a()", "r AS DOUBLE", "t() AS Shape").
int DeclareKindOf(Compilation& c, const std::string& parameter);

// The fields of a declared TYPE as "BYREF field AS type" parameters; none
// for a name that is no TYPE.
std::vector<std::string> TypeMemberParameters(Compilation& c, const std::string& typeName);
// The field names of a declared TYPE (nested fields as "OUTER.INNER").
std::vector<std::string> TypeFieldNames(Compilation& c, const std::string& typeName);

// Records a declaration: its procedure file and its table entry.
void AddDeclaration(Compilation& c, ProcedureDeclaration d);

// Splits a parameter or argument list at its top-level commas; an empty or
// blank list has no items.
std::vector<std::string> SplitList(Compilation& c, const std::string& list);

// The method-call form obj->Method as the name it is declared under:
// TYPE "::" Method, the TYPE being obj's record TYPE. Other names unchanged.
std::string MethodDeclarationName(Compilation& c, const std::string& name);

// The DECLARE statement, entered with the cursor after the keyword.
void CompileDeclare(Compilation& c);

// 1 when a SUB of that name is declared, else 0; `index` = its declaration.
int FindSub(Compilation& c, const std::string& name, int& index);
// The result kind of the FUNCTION of that name (1 BYTE .. 6 EXTENDED,
// 7 STRING, 9 SINGLE returned by address), 0 when there is none.
int FindFunction(Compilation& c, const std::string& name, int& index);

}  // namespace qf
