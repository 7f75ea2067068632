// Helpers shared by the procedure header, DECLARE and the call generator.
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

}  // namespace qf
