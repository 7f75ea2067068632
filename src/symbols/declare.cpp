// DECLARE: the declarations that tell calls how to pass each argument, and
// the lookups of declared SUBs and FUNCTIONs.
#include <cstdlib>

#include "frontend/token.h"
#include "frontend/tokenizer.h"
#include "symbols/declare.h"
#include "symbols/dim.h"
#include "symbols/records.h"
#include "symbols/variables.h"

namespace qf {

namespace {

// The size test runs first because size() is unsigned: with a tail longer than the text, the
// subtraction would wrap.
bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The declarations named `name` (upper case compared), in order.
const std::vector<int>& Declarations(Compilation& c, const std::string& name) {
  // A shared empty list lets a miss return a reference too, so callers can loop over the result
  // without a null test.
  static const std::vector<int> kNone;
  auto it = c.ctl.DeclaredNameIndex.find(Upper(name));
  return it == c.ctl.DeclaredNameIndex.end() ? kNone : it->second;
}

}  // namespace

int KindFromSuffix(Compilation& c, const std::string& name) {
  // The two-character suffixes are tested before the switch, which sees only the last character:
  // "x!&" would count as LONG there, and "s$0" would match no case.
  if (EndsWith(name, "$0")) return kDeclareZString;
  if (EndsWith(name, "!&")) return kDeclareSingleBits;
  if (!name.empty()) {
    switch (name.back()) {
      case '%': return kDeclareInteger;
      case '&': return kDeclareLong;
      case '#': return kDeclareDouble;
      case '!': return kDeclareSingle;
      case '@': return kDeclareExtended;
      case '$': return kDeclareString;
      default: break;
    }
  }
  return TypeOfName(c, name);
}

int DeclareKindOf(Compilation& c, const std::string& parameter) {
  std::string p = TrimText(parameter);
  int flag = 0;
  if (p.size() >= 6 && Upper(p.substr(0, 6)) == "BYREF ") {
    flag = kDeclareByRef;
    p = TrimText(p.substr(6));
  }
  std::string upper = Upper(p);
  std::size_t as = upper.find(" AS ");
  std::string name = TrimText(as == std::string::npos ? p : p.substr(0, as));
  // An array parameter, with or without an AS clause, passes its descriptor.
  if (EndsWith(name, "()")) {
    flag = kDeclareArray;
    name = TrimText(name.substr(0, name.size() - 2));
  }
  if (name.empty()) ReportError(c, "A parameter has no name: " + TrimText(parameter));
  if (as == std::string::npos) return KindFromSuffix(c, name) + flag;
  std::string word = TrimText(upper.substr(as + 4));
  // The numeric DeclareKinds are their values' TypeCodes.
  if (const int type = TypeOfKeyword(word); type > 0) return type + flag;
  if (word == "STRING" || word == "VLSTRING") return kDeclareString + flag;
  if (flag == kDeclareArray) return kDeclareRecord + kDeclareArray;
  return kDeclareLong + kDeclareByRef;  // a record: its address
}

std::string RecordTypeOf(const std::string& parameter) {
  const std::string upper = Upper(TrimText(parameter));
  const std::size_t as = upper.find(" AS ");
  if (as == std::string::npos) return std::string();
  const std::string word = TrimText(upper.substr(as + 4));
  return TypeOfKeyword(word) > 0 || word == "STRING" || word == "VLSTRING" ? std::string() : word;
}

// Writes each field in the syntax DeclareKindOf parses, so CompileDeclare can treat fields and
// written parameters alike.
std::vector<std::string> TypeMemberParameters(Compilation& c, const std::string& typeName) {
  std::vector<std::string> out;
  if (const RecordLayout* layout = LayoutOf(c, typeName))
    for (const RecordField& f : layout->fields) out.push_back("BYREF " + f.name + " AS " + f.typeName);
  return out;
}

std::vector<std::string> TypeFieldNames(Compilation& c, const std::string& typeName) {
  std::vector<std::string> out;
  if (const RecordLayout* layout = LayoutOf(c, typeName))
    for (const RecordField& f : layout->fields) out.push_back(f.name);
  return out;
}

std::vector<std::string> SplitList(Compilation& c, const std::string& list) {
  std::vector<std::string> items;
  if (TrimText(list).empty()) return items;
  return TokenCursor(c, list).Arguments();
}

// For "obj->Draw" the arrow is at 3 and the method starts at 5; if obj's record TYPE is SHAPE, the
// result is "SHAPE::Draw".
std::string MethodDeclarationName(Compilation& c, const std::string& name) {
  std::size_t arrow = name.find("->");
  if (arrow == std::string::npos) return name;
  LookupResult r;
  LookupName(c, Upper(TrimText(name.substr(0, arrow))), r);
  std::string method = name.substr(arrow + 2);
  while (!method.empty() && (method.back() == ' ' || method.back() == '\t')) method.pop_back();
  return r.recordType + "::" + method;
}

void CompileDeclare(Compilation& c, TokenCursor& cursor) {
  const Token& keywordToken = cursor.Next();
  std::string keyword = Upper(keywordToken.text);
  if (keyword != "SUB" && keyword != "FUNCTION") cursor.Fail(keywordToken, "", Err::kUseDeclare);
  ProcedureDeclaration d;
  d.isFunction = keyword == "FUNCTION";

  // (A "," passes as a name here, as it always did.)
  const Token& nameToken = cursor.Next();
  const std::string& name = nameToken.text;
  if ((!nameToken.IsWord() && nameToken.kind != Token::Kind::kComma) || name.empty())
    cursor.Fail(nameToken, "DECLARE " + keyword + " needs a procedure name");
  d.name = name;

  // A method of a TYPE gets the TYPE's fields as further parameters.
  std::string typeName;
  if (std::size_t colons = name.find("::"); colons != std::string::npos) {
    std::string before = name.substr(0, colons);
    if (TypeIndex(c, before) >= 0) typeName = before;
  }

  // The list follows the name directly or as a group after a blank.
  std::string list;
  const Token* next = nullptr;  // USEDLL, EXPORT or the end of the statement, once read
  if (nameToken.kind == Token::Kind::kWordList) {
    list = nameToken.list;
  } else {
    next = &cursor.Next();
    if (next->kind == Token::Kind::kWordList && next->text.empty()) {
      list = next->list;
      next = nullptr;
    }
  }

  std::vector<std::string> parameters = SplitList(c, list);
  if (!typeName.empty())
    for (auto& member : TypeMemberParameters(c, typeName)) parameters.push_back(member);
  CheckParameterCount(c, parameters.size(), name);

  if (!next) next = &cursor.Next();
  // A name after USEDLL or EXPORT: a word (or a ",", as it always was).
  auto isName = [](const Token& t) { return t.kind == Token::Kind::kWord || t.kind == Token::Kind::kComma; };
  if (Upper(next->text) == "USEDLL") {
    // A DOS program has no DLLs: the call would name a symbol nothing defines.
    if (TargetIsDos(c)) cursor.Fail(*next, "WIN32", Err::kWrongPlatform);
    d.dll = true;
    d.library = TrimText(next->list);
    const Token& symbol = cursor.Next();
    d.symbol = symbol.Shown();
    if (d.library.empty() || !isName(symbol))
      cursor.Fail(symbol, "USEDLL needs the library in parentheses and the imported name: " + name);
    next = &cursor.Next();
  }
  if (Upper(next->text) == "EXPORT") {
    d.exported = true;
    const Token& exportName = cursor.Next();
    d.exportName = exportName.Shown();
    if (!isName(exportName)) cursor.Fail(exportName, "EXPORT needs the name the procedure is exported under: " + name);
    next = &cursor.Next();
  }
  if (!next->IsEnd()) cursor.Fail(*next, "Unexpected text in DECLARE: " + next->text);

  if (d.isFunction) d.resultKind = KindFromSuffix(c, name);
  d.noArgs = parameters.empty();
  for (auto& p : parameters) {
    d.kinds.push_back(DeclareKindOf(c, p));
    d.recordTypes.push_back(RecordTypeOf(p));
  }

  AddDeclaration(c, std::move(d));
}

void CheckParameterCount(Compilation& c, std::size_t count, const std::string& name) {
  if (count > static_cast<std::size_t>(ControlState::kMaxParameters))
    ReportError(c, "Too many parameters (more than " + NumberText(ControlState::kMaxParameters) + "): " + name);
}

void AddDeclaration(Compilation& c, ProcedureDeclaration d) {
  int index = static_cast<int>(c.ctl.DeclaredProcedureTable.size());
  if (index >= limits::kMaxNumbered) ReportError(c, "Too many DECLARE statements");
  c.ctl.DeclaredNameIndex[Upper(d.name)].push_back(index);
  c.ctl.DeclaredProcedureTable.push_back(std::move(d));
}

// Passes over FUNCTIONs of the same name and takes the first SUB. FoundSubFlag ends up equal to
// the return value.
int FindSub(Compilation& c, const std::string& name, int& index) {
  c.ctl.FoundSubFlag = 1;
  std::string key = MethodDeclarationName(c, name);
  for (int i : Declarations(c, key)) {
    if (!c.ctl.DeclaredProcedureTable[static_cast<std::size_t>(i)].isFunction) {
      index = i;
      return 1;
    }
  }
  c.ctl.FoundSubFlag = 0;
  // On a miss the index is one past the last entry, so test the return value before using it as a
  // subscript.
  index = static_cast<int>(c.ctl.DeclaredProcedureTable.size());
  return 0;
}

int FindFunction(Compilation& c, const std::string& name, int& index) {
  std::string key = MethodDeclarationName(c, name);
  const std::vector<int>& found = Declarations(c, key);
  if (found.empty()) {
    index = static_cast<int>(c.ctl.DeclaredProcedureTable.size());
    return 0;
  }
  int i = found.front();
  index = i;
  const ProcedureDeclaration& d = c.ctl.DeclaredProcedureTable[static_cast<std::size_t>(i)];
  return d.isFunction ? d.resultKind : 0;
}

bool IsAssemblyProcedure(const Compilation& c, const std::string& name) {
  return c.prep.AssemblyProcedures.count(Upper(TrimText(name))) != 0;
}

bool PassesByRefCharacters(const Compilation& c, const ProcedureDeclaration& d) {
  return IsAssemblyProcedure(c, d.name) || (d.exported && c.options.stringformat == kFakedVarLength);
}

}  // namespace qf
