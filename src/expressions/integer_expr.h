// The integer generator and the pieces the hub and the assignment share with it.
#pragma once

#include <cstdint>
#include <string>

#include "driver/compilation.h"
#include "frontend/tokenizer.h"
#include "symbols/variables.h"

namespace qf {

// Built-in helpers of the integer generator. `position` 2 means the value
// is wanted in EBX while EAX keeps the running value.
void AscFunction(Compilation& c, const std::string& argument);  // code in EBX
void LenFunction(Compilation& c, const std::string& argument);  // length in EBX
void ValFunction(Compilation& c, const std::string& argument);  // value in EAX
void LabelPointer(Compilation& c, const std::string& argument, int position);
void ProcedurePointer(Compilation& c, const std::string& argument);
void PortInput(Compilation& c, const std::string& argument, int width, int position);

// Scans `text` as the current line (also when it is empty) while the scope lives.
[[nodiscard]] ScanScope ScanText(Compilation& c, const std::string& text);
// What follows the last character read on the current line.
std::string RestOfLine(const Compilation& c);

// The value of an integer number token as decimal text for an instruction
// operand: decimal, "h" hexadecimal, "b" binary and exponent forms are
// accepted when the value is a whole number that fits 32 bits. Returns false
// for anything else.
bool IntegerLiteralText(const std::string& token, std::string& out);
// Whether a number token is a valid real number ("1e-5", "2.5").
bool IsRealLiteral(const std::string& token);
// Whether `name` can be created as a variable: a letter, then letters,
// digits, "_" or ".", and at most one type suffix at the end.
bool IsCreatableName(const std::string& name);

// A numeric variable, array element or record field named by a word.
struct VariableRef {
  std::string name;     // what VariableAccess is given
  std::string field;    // record field, or empty
  int type = -1;        // TypeCode of the value (the field's for a record), -1 unknown
  int lookupType = -1;  // what LookupName said of `name` (0 for a record)
  LookupResult found;
};
// Looks the word up as written, then by its part before the first ".".
bool ResolveVariable(Compilation& c, const std::string& word, VariableRef& ref);

// Adds `name` (upper case) as a variable of the type its name gives: a string
// in the chosen string format, otherwise a numeric scalar.
void CreateVariable(Compilation& c, const std::string& name);
// A word that names nothing yet (no variable, array, string, constant or
// FUNCTION) is created as a variable, as its first assignment would, when
// automatic variables are on. Returns whether it was created.
bool CreateOnFirstUse(Compilation& c, const std::string& word);
// The same for an argument text that is one plain word.
bool CreateArgumentOnFirstUse(Compilation& c, const std::string& text);

}  // namespace qf
