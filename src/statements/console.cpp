// The console statements: they evaluate their arguments and hand them to the
// run-time library's text output.
#include "statements/console.h"

#include <string>

#include "expressions/expression.h"
#include "expressions/integer_expr.h"
#include "expressions/string_expr.h"
#include "frontend/tokenizer.h"
#include "host/emit.h"
#include "statements/console_extensions.h"

namespace qf {

namespace {

int SplitRest(Compilation& c, std::string& first, std::string& second) {
  ScanScope scan(c, RestOfLine(c));
  const int n = SplitArguments(c);
  first = n >= 1 ? c.tok.ArgList[1] : std::string();
  second = n >= 2 ? c.tok.ArgList[2] : std::string();
  scan.End();
  return n;
}

// On Win32 the text window shows the screen again once the statement has
// changed it (the window paints when the program next looks at its messages).
void RepaintTextWindow(Compilation& c) {
  if (TargetIsDos(c)) return;
  EmitCode(c, "PUSH dword 0");
  EmitCode(c, "PUSH dword rectstruct");
  EmitCode(c, "PUSH dword [Windowhandle]");
  EmitCode(c, "CALL [InvalidateRect]");
}

}  // namespace

void RequireTextWindow(Compilation& c) {
  if (!TargetIsDos(c) && c.options.maketextwindow != 1) ReportError(c, "", Err::kNeedsTextWindow);
}

void CompilePrint(Compilation& c) {
  RequireTextWindow(c);
  const std::string rest = RestOfLine(c);
  if (TrimText(rest).empty()) {
    // An empty line: the text position goes to the start of the next row,
    // and the screen scrolls at the bottom as for any printed line.
    EmitCode(c, "MOV EBX, 0");
    EmitCode(c, "CALL Print");
  } else if (!CompilePrintList(c, rest)) {
    StringExpression(c, rest);
    EmitCode(c, "CALL Print");
    ReleaseTempString(c);
  }
  RepaintTextWindow(c);
  c.tok.LineCursor = static_cast<int>(c.tok.CurrentLine.size());
}

void CompileColor(Compilation& c) {
  std::string foreground, background;
  const int n = SplitRest(c, foreground, background);
  if (n < 1 || TrimText(foreground).empty()) ReportError(c, "", Err::kArgumentCount);
  EvaluateExpression(c, foreground, kFormEax, 0);
  if (n == 1) {
    EmitCode(c, "MOV [temp], eax");
    EmitCode(c, "MOV AL, [screencolor]");
    EmitCode(c, "SHR AL, 4");
    EmitCode(c, "AND AL, 15");
    EmitCode(c, "MOV bx, [temp]");
  } else {
    // The foreground waits on the stack: the background's expression may use
    // the scratch words itself.
    EmitCode(c, "PUSH EAX");
    EvaluateExpression(c, background, kFormEax, 0);
    EmitCode(c, "POP EBX");
  }
  EmitCode(c, "SHL al, 4");
  EmitCode(c, "ADD al, bl");
  EmitCode(c, "MOV [screencolor], al");
  RepaintTextWindow(c);
  c.tok.LineCursor = static_cast<int>(c.tok.CurrentLine.size());
}

void CompileLocate(Compilation& c) {
  std::string row, column;
  const int n = SplitRest(c, row, column);
  if (n != 2) ReportError(c, "", Err::kArgumentCount);
  EvaluateExpression(c, row, kFormEax, 0);
  EmitCode(c, "MOV [texty], ax");
  EvaluateExpression(c, column, kFormEax, 0);
  EmitCode(c, "MOV [textx], ax");
  RepaintTextWindow(c);
  c.tok.LineCursor = static_cast<int>(c.tok.CurrentLine.size());
}

}  // namespace qf
