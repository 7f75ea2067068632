// Calls of declared procedures: a SUB as a statement, a FUNCTION inside an
// expression. The declaration decides what each argument pushes.
#include <utility>

#include "expressions/calls.h"
#include "expressions/expression.h"
#include "expressions/string_expr.h"
#include "expressions/string_variables.h"
#include "frontend/tokenizer.h"
#include "host/emit.h"
#include "host/fixup_markers.h"
#include "host/label_formats.h"
#include "host/line_marks.h"
#include "symbols/array_descriptor.h"
#include "symbols/declare.h"
#include "symbols/variables.h"

namespace qf {

namespace {

// The text of CurrentLine after the cursor.
std::string RestOfCurrentLine(const Compilation& c) {
  const std::string& line = c.tok.CurrentLine;
  std::size_t from = c.tok.LineCursor < 0 ? 0 : static_cast<std::size_t>(c.tok.LineCursor);
  return from < line.size() ? line.substr(from) : std::string();
}

// The FOR loops open in the calling procedure, innermost first: their end
// and step words are static, so a call of an own procedure keeps them.
struct OpenLoop {
  int number = 0;
  bool floating = false;
};

std::vector<OpenLoop> OpenForLoops(const Compilation& c) {
  std::vector<OpenLoop> loops;
  for (auto it = c.ctl.OpenForLoops.rbegin(); it != c.ctl.OpenForLoops.rend(); ++it)
    loops.push_back(OpenLoop{it->number, it->floating});
  return loops;
}

void SaveLoops(Compilation& c, const std::vector<OpenLoop>& loops) {
  for (const OpenLoop& l : loops) {
    EmitCode(c, "PUSH DWORD [" + genlabel::ForStep(l.number) + "]");
    EmitCode(c, "PUSH DWORD [" + genlabel::ForEnd(l.number) + "]");
    if (l.floating) {
      EmitCode(c, "PUSH DWORD [" + genlabel::ForStep(l.number) + "+4]");
      EmitCode(c, "PUSH DWORD [" + genlabel::ForEnd(l.number) + "+4]");
    }
  }
}

void RestoreLoops(Compilation& c, const std::vector<OpenLoop>& loops) {
  for (auto it = loops.rbegin(); it != loops.rend(); ++it) {
    if (it->floating) {
      EmitCode(c, "POP DWORD [" + genlabel::ForEnd(it->number) + "+4]");
      EmitCode(c, "POP DWORD [" + genlabel::ForStep(it->number) + "+4]");
    }
    EmitCode(c, "POP DWORD [" + genlabel::ForEnd(it->number) + "]");
    EmitCode(c, "POP DWORD [" + genlabel::ForStep(it->number) + "]");
  }
}

std::string RecordTypeAt(const ProcedureDeclaration& d, std::size_t j) {
  return j < d.recordTypes.size() ? d.recordTypes[j] : std::string();
}

// A record parameter takes a record of its own TYPE: a record of another
// TYPE is refused (its fields lie elsewhere).
void CheckRecordArgument(Compilation& c, const std::string& argument, const std::string& recordType) {
  ScanScope scan(c, argument);
  int kind = 0;
  const std::string name = NextToken(c, kind);
  scan.End();
  if ((kind != kTokWord && kind != kTokWordList) || name.find('.') != std::string::npos) return;
  LookupResult r;
  if (LookupName(c, name, r) >= 0 && !r.recordType.empty() && Upper(r.recordType) != recordType)
    ReportError(c, "The record is not of the parameter's type: " + TrimText(argument));
}

bool IsByRefString(int kind) {
  return kind == kDeclareByRef + kDeclareString || kind == kDeclareByRef + kDeclareZString;
}

// Pushes one argument as its parameter kind asks and adds the bytes pushed
// to `bytes`; returns 1 when it holds a string temporary until the call has
// returned. A BYREF string of an own procedure outside the default format
// passes the string's descriptor (in the default format, the reference the
// call pushed before the arguments), unless `own` is false: then, as for
// any BYREF parameter, VARPTR of the argument.
int PushArgument(Compilation& c, std::string a, int kind, bool own, int& bytes) {
  static constexpr int kBytes[] = {4, 4, 2, 4, 4, 8, 10, 4, 4, 4};
  bytes += kind >= kDeclareByRef ? 4 : kind >= 0 && kind <= kDeclareSingleBits ? kBytes[kind] : 0;
  if (own && IsByRefString(kind)) {
    StringDescriptorAddress(c, a);
    EmitCode(c, "PUSH EAX");
    return 0;
  }
  if (kind >= kDeclareByRef) {
    a = "VARPTR(" + a + ")";
    kind = kDeclareLong;
  }
  switch (kind) {
    case kDeclareByte:  // a BYTE travels in a double word
    case kDeclareLong:
      EvaluateExpression(c, a, kFormEax);
      EmitCode(c, "PUSH EAX");
      return 0;
    case kDeclareInteger:
      EvaluateExpression(c, a, kFormEax);
      EmitCode(c, "PUSH AX");
      return 0;
    case kDeclareSingleBits:
      EvaluateExpression(c, a, kFormSingle);
      EmitCode(c, "MOV EAX, [tmpvar]");
      EmitCode(c, "PUSH EAX");
      return 0;
    case kDeclareSingle:
      EvaluateExpression(c, a, kFormSingle);
      EmitCode(c, "PUSH DWORD [tmpvar]");
      return 0;
    case kDeclareDouble:  // all eight bytes, low double word at the lower address
      EvaluateExpression(c, a, kFormDouble);
      EmitCode(c, "PUSH DWORD [tmpfpuvar2+4]");
      EmitCode(c, "PUSH DWORD [tmpfpuvar2]");
      return 0;
    case kDeclareExtended:  // all ten bytes
      EvaluateExpression(c, a, kFormExtended);
      EmitCode(c, "PUSH WORD [tmpfpuvar3+8]");
      EmitCode(c, "PUSH DWORD [tmpfpuvar3+4]");
      EmitCode(c, "PUSH DWORD [tmpfpuvar3]");
      return 0;
    case kDeclareZString:
      StringExpression(c, a);
      EmitCode(c, "ADD EAX, 4");
      EmitCode(c, "PUSH EAX");
      return 1;
    case kDeclareString:
      StringExpression(c, a);
      EmitCode(c, "PUSH EAX");
      return 1;
    default: return 0;
  }
}

}  // namespace

void CompileProcedureCall(Compilation& c, const std::string& name, int form) {
  const std::string subscripts = c.tok.ArgText;
  const bool method = name.find("->") != std::string::npos;

  // The argument text: the rest of the statement, or the FUNCTION's list.
  std::string argumentText;
  if (form == 1) {
    std::string rest = RestOfCurrentLine(c);
    ScanScope scan(c, rest);
    int k = 0;
    std::string first = NextToken(c, k);
    scan.End();
    if (k == kTokComparison && first == "=") ReportError(c, "A SUB cannot be assigned a value: " + name);
    if (subscripts.empty() || method)
      argumentText = rest;
    else if (TrimText(rest).empty())
      argumentText = subscripts;  // Name(a, b)
    else
      argumentText = "(" + subscripts + ")" + rest;
  } else {
    // The caller made the list the current line; without a list it pushed
    // nothing, and the current line is still the enclosing expression.
    const auto& stack = c.tok.Stack;
    bool noList = !stack.empty() && stack.back().first == c.tok.CurrentLine && stack.back().second == c.tok.LineCursor;
    if (!noList) argumentText = RestOfCurrentLine(c);
  }

  int index = 0;
  bool found = form == 1 ? FindSub(c, name, index) == 1 : FindFunction(c, name, index) != 0;
  if (!found || index < 0 || index >= static_cast<int>(c.ctl.DeclaredProcedureTable.size()))
    ReportError(c, name, Err::kSubNotFound);
  const ProcedureDeclaration decl = c.ctl.DeclaredProcedureTable[static_cast<std::size_t>(index)];
  const std::string callName = MethodDeclarationName(c, name);

  std::vector<std::string> args = SplitList(c, argumentText);
  if (method) {
    std::size_t arrow = name.find("->");
    std::string object = Upper(TrimText(name.substr(0, arrow)));
    LookupResult r;
    LookupName(c, object, r);
    std::string typeName = r.recordType;
    if (form == 1) {
      if (!subscripts.empty()) object += "(" + subscripts + ")";
    } else if (r.foundArray) {
      const auto& table =
          (c.sym.InsideProcedure == 1 && r.foundShared == 0) ? c.sym.Local.ArrayTable : c.sym.Global.ArrayTable;
      int dims = r.index >= 0 && r.index < static_cast<int>(table.size())
                     ? table[static_cast<std::size_t>(r.index)].dimCount
                     : 0;
      for (int i = 0; i < dims && !args.empty(); ++i) {
        object += "(" + args.front() + ")";
        args.erase(args.begin());
      }
    }
    for (auto& field : TypeFieldNames(c, typeName)) args.push_back(object + "." + field);
  }

  const std::size_t expected = decl.noArgs ? 0 : decl.kinds.size();
  if (args.size() != expected) ReportError(c, "", Err::kArgumentCount);

  std::string target;
  if (decl.dll) {
    target = "[" + decl.symbol + "]";
  } else {
    EmitMarker(c, marker::Kind::kCall, callName);
    EmitCode(c, callName);
  }

  const bool inside = c.sym.InsideProcedure == 1;
  // The request is taken now, so that calls inside the arguments leave it alone.
  const bool secStack = c.drv.SecStackRequest != 0;
  c.drv.SecStackRequest = 0;
  std::vector<OpenLoop> loops;
  if (inside && !decl.dll) loops = OpenForLoops(c);

  if (inside) EmitCode(c, "PUSH ESI");
  SaveLoops(c, loops);
  // Saved after the loop words, so that restoring ESP keeps them poppable.
  if (secStack) {
    EmitCode(c, "MOV [tmp], ESP");
    if (inside) EmitCode(c, "MOV [tmp+4], ESI");
  }

  // The descriptors of array arguments (and the references of BYREF strings
  // in the default format) first, above every argument; each argument then
  // passes the address of its own.
  std::vector<DescriptorArgument> arrays(args.size());
  int descriptorBytes = 0;
  // An assembly or EXPORTed procedure takes the characters' address instead.
  const bool characters = !decl.dll && PassesByRefCharacters(c, decl);
  auto isArray = [&](std::size_t j) {
    const int kind = decl.kinds[j];
    return !decl.dll && ((kind & kDeclareArray) != 0 ||
                         (IsByRefString(kind) && !characters && c.options.stringformat == kFakedVarLength));
  };
  for (std::size_t j = args.size(); j-- > 0;)
    if (isArray(j)) {
      arrays[j] = (decl.kinds[j] & kDeclareArray) != 0
                      ? PushArrayDescriptor(c, args[j], decl.kinds[j], RecordTypeAt(decl, j))
                      : PushStringReference(c, args[j]);
      descriptorBytes += arrays[j].bytes;
    }
  // Each string argument keeps its temporary until the call has returned,
  // and a STRING FUNCTION's result comes back in the block after them.
  int temporaries = 0;
  int pushed = 0;     // argument bytes pushed so far
  int fromHere = 0;   // descriptor bytes of the arguments from j on
  for (std::size_t j = args.size(); j-- > 0;) {
    if (!isArray(j)) {
      if (!decl.dll && !RecordTypeAt(decl, j).empty()) CheckRecordArgument(c, args[j], RecordTypeAt(decl, j));
      if (characters && IsByRefString(decl.kinds[j]) && !IsAssemblyProcedure(c, decl.name))
        CheckCountedStringArgument(c, args[j]);
      const int held = PushArgument(c, args[j], decl.kinds[j], !decl.dll && !characters, pushed);
      HoldTemporaries(c, held, args[j]);
      temporaries += held;
      continue;
    }
    fromHere += arrays[j].bytes;
    // Between the stack top and this argument's descriptor: the arguments
    // pushed so far and the descriptors of the arguments before j.
    PushDescriptorAddress(c, arrays[j], pushed + descriptorBytes - fromHere);
    pushed += 4;
  }
  if (form == 2 && decl.resultKind == kDeclareString) {
    HoldTemporaries(c, 1, name);
    HoldTemporaries(c, -1, name);
  }

  if (decl.dll)
    EmitCode(c, "CALL " + target);
  else
    EmitMarker(c, marker::Kind::kCallSite, callName);
  if (!decl.dll) RestoreStatementMark(c);
  if (secStack) {
    EmitCode(c, "MOV ESP, [tmp]");  // also past the descriptors
    if (inside) EmitCode(c, "MOV ESI, [tmp+4]");
  } else if (descriptorBytes != 0) {
    EmitCode(c, "ADD ESP, " + NumberText(descriptorBytes));
  }
  RestoreLoops(c, loops);
  if (inside) EmitCode(c, "POP ESI");
  for (int i = 0; i < temporaries; ++i) ReleaseTempString(c);
  HoldTemporaries(c, -temporaries, name);
}

}  // namespace qf
