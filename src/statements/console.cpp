// The console statements: they evaluate their arguments and hand them to the
// run-time library's text output.
#include "statements/console.h"

#include <string>
#include <vector>

#include "expressions/expression.h"
#include "expressions/integer_expr.h"
#include "expressions/string_expr.h"
#include "frontend/token.h"
#include "frontend/tokenizer.h"
#include "host/emit.h"
#include "statements/console_extensions.h"

namespace qf {

namespace {

int SplitRest(Compilation& c, const TokenCursor& cursor, std::string& first, std::string& second) {
  const std::vector<std::string> args = TokenCursor(c, cursor.Rest()).Arguments();
  first = args[0];
  second = args.size() >= 2 ? args[1] : std::string();
  return static_cast<int>(args.size());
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

void CompilePrint(Compilation& c, TokenCursor& cursor) {
  RequireTextWindow(c);
  const std::string rest = cursor.Rest();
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
}

void CompileColor(Compilation& c, TokenCursor& cursor) {
  std::string foreground, background;
  const int n = SplitRest(c, cursor, foreground, background);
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
}

void CompileLocate(Compilation& c, TokenCursor& cursor) {
  std::string row, column;
  const int n = SplitRest(c, cursor, row, column);
  if (n != 2) ReportError(c, "", Err::kArgumentCount);
  EvaluateExpression(c, row, kFormEax, 0);
  EmitCode(c, "MOV [texty], ax");
  EvaluateExpression(c, column, kFormEax, 0);
  EmitCode(c, "MOV [textx], ax");
  RepaintTextWindow(c);
}

}  // namespace qf
