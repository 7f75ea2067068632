/*
 * Decides whether the word RND still means the built-in, and writes the calls to the runtime
 * routines behind RND and INSTR. Both writers set UsesExtensions. INSTR evaluates its operands one
 * after another and parks the earlier ones on the machine stack.
 */
#include "expressions/extensions.h"

#include <cstdint>

#include "expressions/expression.h"
#include "expressions/integer_expr.h"
#include "expressions/string_expr.h"
#include "frontend/tokenizer.h"
#include "host/emit.h"
#include "symbols/constants.h"
#include "symbols/declare.h"

namespace qf {

bool IsRndWord(Compilation& c, const std::string& token) {
  if (Upper(token) != "RND") return false;
  VariableRef ref;
  if (ResolveVariable(c, token, ref)) return false;
  std::int32_t iv = 0;
  std::string sv;
  double dv = 0;
  if (LookupConstant(c, token, iv, sv, dv) != -1) return false;
  int index = 0;
  return FindFunction(c, "RND", index) == 0;
}

void RndFunction(Compilation& c) {
  c.expr.UsesExtensions = true;
  EmitCode(c, "CALL qf_rnd");
}

void InstrFunction(Compilation& c, const std::string& list) {
  ScanScope scan = ScanText(c, list);
  const int n = SplitArguments(c);
  // Copied, because evaluating an argument can split another list into ArgList.
  auto args = c.tok.ArgList;
  scan.End();
  if (n != 2 && n != 3) ReportError(c, "", Err::kArgumentCount);
  c.expr.UsesExtensions = true;
  // ArgList counts from 1: s$ is args[2] of three, args[1] of two.
  const int first = n == 3 ? 2 : 1;
  if (n == 3) {
    EvaluateExpression(c, args[1], kFormEax);
    EmitCode(c, "PUSH EAX");
  } else {
    EmitCode(c, "PUSH dword 0");
  }
  StringExpression(c, args[first]);
  EmitCode(c, "PUSH EAX");
  StringExpression(c, args[first + 1]);
  EmitCode(c, "MOV EBX, EAX");
  // The pops mirror the pushes: s$ went on last, the start first.
  EmitCode(c, "POP EAX");
  EmitCode(c, "POP ECX");
  EmitCode(c, "CALL qf_instr");
  ReleaseTempString(c);
  ReleaseTempString(c);
}

}  // namespace qf
