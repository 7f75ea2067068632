// SUB and FUNCTION headers and their ends: entry label, parameters turned
// into frame symbols, the FUNCTION result, the frame markers and the return.
#include "control/procedures.h"

#include "control/loops.h"

#include <algorithm>

#include "expressions/string_expr.h"
#include "expressions/string_variables.h"
#include "frontend/tokenizer.h"
#include "host/emit.h"
#include "control/select.h"
#include "host/fixup_markers.h"
#include "host/label_formats.h"
#include "host/limits.h"
#include "symbols/addressing.h"
#include "symbols/declare.h"
#include "symbols/dim.h"
#include "symbols/records.h"
#include "symbols/string_decl.h"
#include "symbols/variables.h"

namespace qf {

namespace {

// The base kind of a record parameter (beside the DeclareKinds of values).
constexpr int kHeaderRecord = 11;
// Added to the base kind of an array parameter in the procedure list.
constexpr int kHeaderArray = 75;

// A record's address, or an array's descriptor (see ArrayDescriptor).
enum class Passing { kValue, kByRef, kRecord, kArray };

// A parameter as the header reads it.
struct HeaderParameter {
  std::string name;      // without BYREF, parentheses and AS clause
  std::string typeName;  // the word after AS when it names no built-in type
  int base = 0;          // DeclareKind of the value, or kHeaderRecord
  Passing passing = Passing::kValue;
  int kind = 0;  // for the procedure list: base, + kDeclareByRef, or + kHeaderArray (a record: kHeaderArray)
};

// The size test comes first because text.size() - tail.size() is unsigned and would wrap for a
// text shorter than the tail.
bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

HeaderParameter ReadParameter(Compilation& c, const std::string& text) {
  HeaderParameter p;
  std::string t = TrimText(text);
  bool byRef = false;
  if (t.size() >= 6 && Upper(t.substr(0, 6)) == "BYREF ") {
    byRef = true;
    t = TrimText(t.substr(6));
  }
  std::string upper = Upper(t);
  std::size_t as = upper.find(" AS ");
  std::string head = TrimText(as == std::string::npos ? t : t.substr(0, as));
  bool array = head.find('(') != std::string::npos;
  p.name = TrimText(head.substr(0, head.find('(')));
  if (p.name.empty()) ReportError(c, "A parameter has no name: " + TrimText(text));
  int base = 0;
  if (as != std::string::npos) {
    std::string word = TrimText(upper.substr(as + 4));
    // The numeric DeclareKinds are their values' TypeCodes.
    if (const int type = TypeOfKeyword(word); type > 0)
      base = type;
    else if (word == "STRING" || word == "VLSTRING")
      base = kDeclareString;
    else {
      base = kHeaderRecord;
      p.typeName = TrimText(t.substr(as + 4));
    }
  } else if (EndsWith(p.name, "$0")) {
    base = kDeclareZString;
  } else {
    base = TypeOfName(c, p.name);
  }
  p.base = base;
  if (base == kHeaderRecord && !array) {
    p.passing = Passing::kRecord;  // a record is passed by its address
    p.kind = kHeaderArray;
  } else if (array) {
    p.passing = Passing::kArray;
    p.kind = base + kHeaderArray;
  } else {
    p.passing = byRef ? Passing::kByRef : Passing::kValue;
    p.kind = base + (byRef ? kDeclareByRef : 0);
  }
  return p;
}

// A string of the procedure's own that takes any value: a block string of
// the string size in the default format, a variable-length one otherwise
// (which the procedure's start and end keep apart per activation).
void AddLocalString(Compilation& c, const std::string& name) {
  if (c.options.stringformat == kFakedVarLength)
    AddStringVariable(c, name, 0, kCountedString, "");
  else
    AddVlenString(c, name, 0, 0, "");
}

// Copies the pointer a parameter holds into a frame slot of its own; for an
// array the pointer is the descriptor's, and the slot gets the element
// block's address from it.
void CopyPointerToSlot(Compilation& c, const std::string& displacement, std::int32_t slot, bool array) {
  EmitMarker(c, marker::Kind::kDisplacement);
  EmitCode(c, "MOV EAX, [ESI+" + displacement + "]");
  if (array) EmitCode(c, "MOV EAX, [EAX]");
  EmitCode(c, "MOV [ESI+" + NumberText(slot) + "], EAX");
}


void SetUpParameter(Compilation& c, const HeaderParameter& p) {
  ControlState& k = c.ctl;
  int& P = k.ParameterBytes;
  if (P > 0x7FFF - 16) ReportError(c, "Parameters too large: more than 32 KiB");
  const std::int32_t offset = -(P + 4);
  const std::string d = NumberText(offset);
  const bool isString = p.base == kDeclareString || p.base == kDeclareZString;
  switch (p.passing) {
    case Passing::kValue:
      if (isString) {
        // The value is the caller's temporary; the procedure keeps a copy.
        AddLocalString(c, p.name);
        EmitMarker(c, marker::Kind::kDisplacement);
        EmitCode(c, "MOV EAX, [ESI+" + d + "]");
        if (p.base == kDeclareZString) EmitCode(c, "SUB EAX, 4");
        StoreString(c, p.name, "");
        P += 4;
      } else if (p.base >= kDeclareByte && p.base <= kDeclareExtended) {
        // A BYTE travels in a double word.
        static constexpr int kBytes[] = {0, 4, 2, 4, 4, 8, 10};
        AddParameterVariable(c, p.name, offset, p.kind);
        P += kBytes[p.base];
      }
      break;
    case Passing::kByRef:
      if (isString) {
        // The slot holds the address of the caller's characters; it lies
        // above the frame like every other parameter.
        P += 4;
        c.sym.CurrentParameterOffset = -P;
        AddStringVariable(c, p.name, 0, kCountedString + kPointerFlag, "");
      } else if (p.base >= kDeclareByte && p.base <= kDeclareExtended) {
        AddParameterVariable(c, p.name, offset, p.kind);
        P += 4;
      }
      break;
    case Passing::kRecord: {
      auto slot = static_cast<std::int16_t>(TakeFrameBytes(c, 4));
      std::string text = std::string(1, '\0') + p.name + " " + p.typeName + std::string(1, '\0');
      c.ctl.ParameterArrays.push_back(AppendArrayEntry(c, text, static_cast<std::int16_t>(-slot), 0));
      CopyPointerToSlot(c, d, slot, false);
      P += 4;
      break;
    }
    case Passing::kArray: {
      auto slot = static_cast<std::int16_t>(TakeFrameBytes(c, 4));
      // Subscripts and bounds come from the caller's descriptor: the
      // entry's count of 1 only serves the compile-time lookups.
      if (isString) {
        StringArrayEntry e;
        e.text = std::string(1, '\1') + p.name;
        e.elementSize = 136;
        e.slot = slot;  // string elements are addressed through the slot as it is
        e.dimCount = 1;
        e.descriptor = offset;
        c.ctl.ParameterStringArrays.push_back(static_cast<int>(c.sym.Local.StringArrayTable.size()));
        c.sym.Local.StringArrayTable.push_back(std::move(e));
      } else {
        std::string text = std::string(1, static_cast<char>(p.base == kHeaderRecord ? 0 : p.base)) + p.name;
        if (p.base == kHeaderRecord) text += " " + p.typeName + std::string(1, '\0');
        const int index = AppendArrayEntry(c, text, static_cast<std::int16_t>(-slot), 1);
        c.sym.Local.ArrayTable[static_cast<std::size_t>(index)].descriptor = offset;
        c.ctl.ParameterArrays.push_back(index);
      }
      CopyPointerToSlot(c, d, slot, true);
      P += 4;
      break;
    }
  }
}

// The declaration the header must agree with; an undeclared procedure is
// declared by its header, so that it can be called after its definition.
void MatchDeclaration(Compilation& c, ProcedureKind kind, const std::string& name,
                      const std::vector<std::string>& parameters) {
  std::vector<int> kinds;
  std::vector<std::string> recordTypes;
  for (auto& p : parameters) {
    kinds.push_back(DeclareKindOf(c, p));
    recordTypes.push_back(RecordTypeOf(p));
  }
  int index = 0;
  bool found = kind == ProcedureKind::kSub ? FindSub(c, name, index) == 1 : FindFunction(c, name, index) != 0;
  if (!found) {
    ProcedureDeclaration d;
    d.name = name;
    d.isFunction = kind == ProcedureKind::kFunction;
    if (d.isFunction) d.resultKind = KindFromSuffix(c, name);
    d.noArgs = kinds.empty();
    d.kinds = kinds;
    d.recordTypes = recordTypes;
    AddDeclaration(c, std::move(d));
    return;
  }
  const ProcedureDeclaration& d = c.ctl.DeclaredProcedureTable[static_cast<std::size_t>(index)];
  if (d.dll) return;
  if (d.kinds.size() != kinds.size()) ReportError(c, "", Err::kArgumentCount);
  if (d.kinds != kinds || d.recordTypes != recordTypes)
    ReportError(c, "The parameters of " + name + " differ from its DECLARE");
}

void ReleaseBlock(Compilation& c, const std::string& handleLow, const std::string& handleHigh) {
  if (!TargetIsDos(c)) {
    EmitCode(c, "MOV EBX, " + handleLow);
  } else {
    // DI first: loading SI changes the frame base register.
    EmitCode(c, "MOV DI, " + handleHigh);
    EmitCode(c, "MOV SI, " + handleLow);
  }
  EmitCode(c, "Call NEAR FreeBlock");
  if (TargetIsDos(c)) EmitCode(c, "MOV ESI, ESP");
}

}  // namespace

ProcedureRecord& AddProcedureRecord(Compilation& c, const std::string& name, int number) {
  ControlState& k = c.ctl;
  // A name given twice keeps its first record.
  k.ProcedureRecordIndex.try_emplace(Upper(TrimText(name)), static_cast<int>(k.ProcedureRecords.size()));
  k.ProcedureRecords.push_back({name, number, {}});
  return k.ProcedureRecords.back();
}

void ProcedureHeader(Compilation& c, TokenCursor& cursor, ProcedureKind kind, ProcedureBody body) {
  const bool basic = body == ProcedureBody::kBasic;
  ControlState& k = c.ctl;
  if (k.ProcedureOpen) ReportError(c, k.OpenProcedureName + " has no END SUB or END FUNCTION");
  k.ParameterBytes = 0;
  c.sym.LocalStringFrameSlot = -1;
  WriteComment(c, cursor.Text());

  const Token& nameToken = cursor.Next();
  const std::string& name = nameToken.text;
  if (name.empty() || !nameToken.IsWord())
    cursor.Fail(nameToken, std::string(kind == ProcedureKind::kSub ? "SUB" : "FUNCTION") + " needs a name");
  std::string list = nameToken.list;

  std::string typeName;
  if (std::size_t colons = name.find("::"); colons != std::string::npos) {
    std::string before = name.substr(0, colons);
    if (TypeIndex(c, before) >= 0) typeName = before;
  }
  k.FunctionResultName.clear();
  k.FunctionResultType = 0;
  k.CurrentStringFunctionName.clear();

  const int n = k.CurrentProcedureNumber;
  ProcedureRecord& record = AddProcedureRecord(c, name, n);

  const Token* w = nullptr;  // the word after the name, when it is read
  if (list.empty() && nameToken.kind != Token::Kind::kWordList) {
    w = &cursor.Next();
    if (w->kind == Token::Kind::kWordList && w->text.empty()) list = w->list;
  }
  EmitCode(c, genlabel::ProcedureEntry(n) + ":");

  c.sym.InsideProcedure = 1;
  c.expr.ProcedureTakesTemporaries = false;
  c.expr.LocalVlenArrays.clear();
  ClearLocalTables(c);
  k.ParameterArrays.clear();
  k.ParameterStringArrays.clear();

  if (kind == ProcedureKind::kFunction && basic) {
    k.FunctionResultName = typeName.empty() ? name : typeName + "<-" + name.substr(name.find("::") + 2);
    int t = TypeOfName(c, name);
    if (t >= kTypeByte && t <= kTypeExtended) {
      AddVariable(c, k.FunctionResultName, t, 0);
    } else {
      t = kTypeString;
      AddLocalString(c, k.FunctionResultName);
      k.CurrentStringFunctionName = name;
    }
    k.FunctionResultType = t;
  }

  std::vector<std::string> parameters = SplitList(c, list);

  bool exportLabel = false;
  auto exportCheck = [&](const std::string& word) {
    if (Upper(word) == "EXPORT" && !exportLabel) {
      EmitCode(c, name + ":");
      exportLabel = true;
    }
  };
  if (w) exportCheck(w->text);
  if (!(w && w->IsEnd())) exportCheck(cursor.Next().text);

  if (basic) {
    const std::string_view clear = c.drv.NoZeroVarsRequest == 1 ? marker::kKeepFrame : marker::kClearFrame;
    c.drv.NoZeroVarsRequest = 0;
    EmitMarker(c, marker::Kind::kStart, clear);
    EmitCode(c, clear);
    EmitCode(c, "MOV ESI, ESP");
  }

  if (!typeName.empty())
    for (auto& member : TypeMemberParameters(c, typeName)) parameters.push_back(member);
  CheckParameterCount(c, parameters.size(), name);

  // An EXPORTed procedure reads its BYREF strings as outside code passes
  // them; calls of an assembly procedure pass what its body expects.
  int declared = 0;
  const bool found = kind == ProcedureKind::kSub ? FindSub(c, name, declared) == 1 : FindFunction(c, name, declared) != 0;
  c.expr.ByRefStringsAreCharacters =
      basic && found && PassesByRefCharacters(c, c.ctl.DeclaredProcedureTable[static_cast<std::size_t>(declared)]);
  for (const std::string& text : parameters) {
    HeaderParameter p = ReadParameter(c, text);
    if (basic && p.passing == Passing::kByRef && (p.base == kDeclareString || p.base == kDeclareZString) &&
        IsAssemblyProcedure(c, name))
      ReportError(c, name + " is also an ASM_SUB or ASM_FUNCTION: its BYREF strings can't be passed both ways");
    if (basic) SetUpParameter(c, p);
    record.parameterKinds.push_back(p.kind);
  }
  MatchDeclaration(c, kind, name, parameters);

  if (basic) {
    k.ProcedureOpen = true;
    k.OpenProcedureName = name;
    k.OpenProcedurePlace = CurrentPlace(c, name);
  }
}

void EndProcedure(Compilation& c) {
  ControlState& k = c.ctl;
  SymbolState& s = c.sym;
  if (!k.ProcedureOpen) ReportError(c, "END SUB or END FUNCTION without SUB or FUNCTION");
  SourcePlace end = CurrentPlace(c);
  CheckBlocksClosed(c, "the end of " + k.OpenProcedureName + " (line " + NumberText(end.lineNumber) + ")", false);
  const int n = k.CurrentProcedureNumber;

  if (s.LocalStringFrameSlot < 0) s.LocalStringFrameSlot = 0;
  using Temporaries = ProcedureFrame::Temporaries;
  const Temporaries temporaries = k.FunctionResultType == kTypeString ? Temporaries::kKeptWithResult
                                  : c.expr.ProcedureTakesTemporaries ? Temporaries::kKept
                                                                     : Temporaries::kNone;
  std::vector<std::int32_t> vlenLocals;
  for (const VlenStringEntry& e : s.LocalVlenStringTable)
    if (e.frameOffset >= 0) vlenLocals.push_back(e.frameOffset);
  k.ProcedureFrames.push_back({s.NextLocalOffset, s.NextLocalStringOffset, s.LocalStringFrameSlot, temporaries,
                               std::move(vlenLocals), std::move(c.expr.LocalVlenArrays)});
  c.expr.LocalVlenArrays.clear();
  EndProcedureFrame(c, s.NextLocalOffset);
  const std::int32_t stringArea = s.NextLocalStringOffset;
  const std::string slot = NumberText(s.LocalStringFrameSlot);

  EmitCode(c, genlabel::ProcedureEnd(n) + ":");

  if (k.FunctionResultType == kTypeString) {
    StringExpression(c, k.FunctionResultName);
    EmitCode(c, "MOV [funceax], EAX");
  }

  bool released = false;
  if (stringArea != 0) {
    EmitCode(c, "CMP DWORD [ESI +" + slot + "+4], 0");
    EmitCode(c, "JE NEAR Skipfixedstringblock" + NumberText(n));
    ReleaseBlock(c, "[ESI +" + slot + "+4]", "[ESI +" + slot + "+6]");
    EmitCode(c, "Skipfixedstringblock" + NumberText(n) + ":");
    released = true;
  }
  // Every array the procedure allocated, also one in the frame's first slot;
  // parameters and ATOFFSET arrays (negative slots) are not the procedure's.
  auto isParameter = [](const std::vector<int>& list, std::size_t v) {
    return std::find(list.begin(), list.end(), static_cast<int>(v)) != list.end();
  };
  const auto& arrays = s.Local.ArrayTable;
  for (std::size_t v = 0; v < arrays.size(); ++v) {
    // Slot 0 is a real slot: only the arrays DIM allocated own a block.
    if (!arrays[v].ownsBlock) continue;
    int at = arrays[v].slot;
    if (at < 0 || isParameter(k.ParameterArrays, v)) continue;
    std::string skip = "sub" + NumberText(n) + "SkipAfree" + NumberText(static_cast<long long>(v));
    EmitCode(c, "CMP DWORD [ESI +" + NumberText(at + 4) + "], 0");
    EmitCode(c, "JE NEAR " + skip);
    ReleaseBlock(c, "[ESI+" + NumberText(at) + "+4]", "[ESI+" + NumberText(at) + "+6]");
    EmitCode(c, skip + ":");
    released = true;
  }
  const auto& stringArrays = s.Local.StringArrayTable;
  for (std::size_t v = 0; v < stringArrays.size(); ++v) {
    if (!stringArrays[v].ownsBlock) continue;
    std::int32_t at = stringArrays[v].slot;
    if (at < 0 || isParameter(k.ParameterStringArrays, v)) continue;
    std::string skip = "Skipsub" + NumberText(n) + "SAfree" + NumberText(static_cast<long long>(v));
    EmitCode(c, "CMP DWORD [ESI+" + NumberText(at + 4LL) + "], 0");
    EmitCode(c, "JE NEAR " + skip);
    ReleaseBlock(c, "[ESI+" + NumberText(at + 4LL) + "]", "[ESI+" + NumberText(at + 6LL) + "]");
    EmitCode(c, skip + ":");
    released = true;
  }
  if (released) EmitCode(c, "MOV EDI, [varedi]");

  int typeOut = 0;
  if (k.FunctionResultType >= kTypeByte && k.FunctionResultType <= kTypeLong) {
    VariableAccess(c, k.FunctionResultName, "", AccessMode::kIntoEax, "", AccessOp::kLoad, typeOut);
  } else if (k.FunctionResultType >= kTypeSingle && k.FunctionResultType <= kTypeExtended) {
    VariableAccess(c, k.FunctionResultName, "", AccessMode::kIntoEax, "", AccessOp::kAddress, typeOut);
  }

  EmitMarker(c, marker::Kind::kEnd);
  if (k.FunctionResultType == kTypeString) EmitCode(c, "MOV EAX, [funceax]");
  EmitCode(c, k.ParameterBytes != 0 ? "RETN " + NumberText(k.ParameterBytes) : std::string("RET"));

  KeepProcedureScope(c);
  ClearLocalTables(c);
  k.CurrentStringFunctionName.clear();
  k.FunctionResultName.clear();
  k.FunctionResultType = 0;
  k.ProcedureOpen = false;
  k.OpenProcedureName.clear();
  c.expr.ByRefStringsAreCharacters = false;
  if (n >= limits::kMaxNumbered) ReportError(c, "Too many procedures");
  k.CurrentProcedureNumber = n + 1;
}

}  // namespace qf
