#include "control/loops.h"

#include <string>

#include "expressions/conditions.h"
#include "expressions/integer_expr.h"
#include "frontend/token.h"
#include "frontend/tokenizer.h"
#include "host/emit.h"
#include "host/label_formats.h"
#include "symbols/bounds.h"
#include "symbols/labels.h"

namespace qf {

namespace {

enum class LoopTest { kNone, kWhile, kUntil };

// Reads WHILE or UNTIL after DO or LOOP; any other word leaves a plain end.
LoopTest ReadLoopTest(TokenCursor& cursor) {
  const Token& token = cursor.Next();
  std::string word = Upper(token.text);
  LoopTest test = word == "WHILE" ? LoopTest::kWhile : word == "UNTIL" ? LoopTest::kUntil : LoopTest::kNone;
  // WHILE(...): the condition starts at the parenthesis, not after it.
  if (test != LoopTest::kNone && token.kind == Token::Kind::kWordList)
    cursor.PlaceScanner(token.column - 1 + static_cast<int>(word.size()));
  return test;
}

// Compiles the WHILE or UNTIL condition of DO block n; returns the OR groups it used.
int CompileLoopCondition(Compilation& c, LoopTest test, int n, int firstOrGroup) {
  const std::string code = genlabel::DoBody(n);
  const std::string end = genlabel::AfterDo(n);
  ConditionSettings s;
  s.endsAtThen = false;
  s.orLabel = "doOR" + NumberText(n) + "label";
  s.firstOrGroup = firstOrGroup;
  s.passTarget = test == LoopTest::kWhile ? code : end;
  s.failTarget = test == LoopTest::kWhile ? end : code;
  return CompileCondition(c, s);
}

// Writes "JMP qfprog_" or "CALL qfprog_" and the label, lower-cased as the
// compile loop writes label lines.
void CompileJumpToLabel(Compilation& c, TokenCursor& cursor, const char* instruction) {
  const Token& token = cursor.Next();
  // Line numbers are labels too.
  if (token.kind != Token::Kind::kWord && token.kind != Token::Kind::kInteger) cursor.Fail(token, "", Err::kIncompleteFor);
  const std::string& label = token.text;
  bool valid = true;
  for (char ch : label) valid = valid && IsLabelCharacter(ch);
  if (!valid) cursor.Fail(token, "Invalid label name: " + label);
  UseLabel(c, label);
  EmitCode(c, std::string(instruction) + " qfprog_" + Lower(label));
}

}  // namespace

void CompileDo(Compilation& c, TokenCursor& cursor) {
  PushBlockValue(c, c.ctl.CurrentDoNumber);
  OpenDoBlock block;
  block.savedNumber = c.ctl.CurrentDoNumber;
  block.blockDepth = c.drv.BlockDepth;
  c.ctl.CurrentDoNumber = c.ctl.DoCounter;
  const int n = c.ctl.CurrentDoNumber;

  LoopTest test = ReadLoopTest(cursor);
  EmitCode(c, "dolabel" + NumberText(n) + ":");
  if (test != LoopTest::kNone) block.nextOrGroup = CompileLoopCondition(c, test, n, 0);
  if (test == LoopTest::kUntil) EmitCode(c, "JMP " + genlabel::AfterDo(n));
  EmitCode(c, genlabel::DoBody(n) + ":");
  block.opened = CurrentPlace(c, "DO");
  c.ctl.OpenDoBlocks.push_back(block);
  ++c.ctl.DoCounter;
}

void CompileLoop(Compilation& c, TokenCursor& cursor) {
  if (c.ctl.OpenDoBlocks.empty()) ReportError(c, "LOOP without DO");
  OpenDoBlock block = c.ctl.OpenDoBlocks.back();
  if (c.drv.BlockDepth != block.blockDepth) {
    bool ifInside = !c.expr.OpenIfBlocks.empty() && c.expr.OpenIfBlocks.back().blockDepth > block.blockDepth;
    bool forInside = !c.ctl.OpenForLoops.empty() && c.ctl.OpenForLoops.back().blockDepth > block.blockDepth;
    ReportError(c, std::string("LOOP inside an unclosed ") + (ifInside    ? "IF block (END IF missing)"
                                                              : forInside ? "FOR loop (NEXT missing)"
                                                                          : "SELECT CASE or %%IF block"));
  }
  const int n = c.ctl.CurrentDoNumber;
  LoopTest test = ReadLoopTest(cursor);
  // The LOOP condition numbers its OR groups after those of the DO condition.
  if (test != LoopTest::kNone) CompileLoopCondition(c, test, n, block.nextOrGroup);
  if (test == LoopTest::kUntil) EmitCode(c, "JMP " + genlabel::AfterDo(n));
  EmitCode(c, "JMP dolabel" + NumberText(n));
  EmitCode(c, genlabel::AfterDo(n) + ":");
  PopBlockValue(c);
  c.ctl.OpenDoBlocks.pop_back();
  c.ctl.CurrentDoNumber = block.savedNumber;
}

void CompileExit(Compilation& c, TokenCursor& cursor) {
  const Token& token = cursor.Next();
  std::string word = Upper(token.text);
  if (word == "FOR") {
    if (c.ctl.ForDepth <= 0) ReportError(c, "EXIT FOR outside a FOR loop");
    EmitCode(c, "JMP " + genlabel::AfterFor(c.ctl.CurrentForNumber));
  } else if (word == "DO") {
    if (c.ctl.OpenDoBlocks.empty()) ReportError(c, "EXIT DO outside a DO block");
    EmitCode(c, "JMP " + genlabel::AfterDo(c.ctl.CurrentDoNumber));
  } else if (word == "SUB" || word == "FUNCTION") {
    if (c.sym.InsideProcedure == 0) ReportError(c, "EXIT " + word + " outside a SUB or FUNCTION");
    EmitCode(c, "JMP " + genlabel::ProcedureEnd(c.ctl.CurrentProcedureNumber));
  } else {
    cursor.Fail(token, "", Err::kBadExit);
  }
}

void CompileGoto(Compilation& c, TokenCursor& cursor) { CompileJumpToLabel(c, cursor, "JMP"); }

void CompileGosub(Compilation& c, TokenCursor& cursor) {
  // A GOSUB pushes its return address: GOSUBs that never RETURN fill the
  // stack as recursion does.
  if (!CheckingBounds(c)) {
    CompileJumpToLabel(c, cursor, "CALL");
    return;
  }
  for (const char* line : kStackCheckLines) EmitCode(c, line);
  // qf_gosub_top holds ESP as the latest pending GOSUB calls (its return
  // address lies just below); the value for the GOSUB before it is saved on
  // the stack and comes back after the return.
  EmitCode(c, "PUSH DWORD [qf_gosub_top]");
  EmitCode(c, "MOV [qf_gosub_top], ESP");
  CompileJumpToLabel(c, cursor, "CALL");
  EmitCode(c, "POP DWORD [qf_gosub_top]");
}

void CompileReturn(Compilation& c, TokenCursor& cursor) {
  const std::string rest = TrimText(cursor.Rest());
  const Token& after = cursor.Next();
  if (!after.IsEnd()) cursor.Fail(after, "Nothing may follow RETURN: " + rest);
  if (CheckingBounds(c)) {
    // Only the return address of the pending GOSUB may be taken.
    EmitCode(c, "LEA EAX, [ESP+4]");
    EmitCode(c, "CMP EAX, [qf_gosub_top]");
    EmitCode(c, "JNE NEAR qf_err_return");
  }
  EmitCode(c, "RET");
}

void CheckBlocksClosed(Compilation& c, const std::string& where, bool endOfSource) {
  // The innermost block still open is the one its closing word was forgotten
  // for; it is reported at the line that opened it.
  const SourcePlace* at = nullptr;
  std::string message;
  int depth = -1;
  auto consider = [&](int blockDepth, const SourcePlace& opened, const char* text) {
    if (blockDepth > depth) {
      depth = blockDepth;
      at = &opened;
      message = text;
    }
  };
  if (!c.expr.OpenIfBlocks.empty())
    consider(c.expr.OpenIfBlocks.back().blockDepth, c.expr.OpenIfBlocks.back().opened, "IF without END IF");
  if (!c.ctl.OpenDoBlocks.empty())
    consider(c.ctl.OpenDoBlocks.back().blockDepth, c.ctl.OpenDoBlocks.back().opened, "DO without LOOP");
  if (!c.ctl.OpenForLoops.empty())
    consider(c.ctl.OpenForLoops.back().blockDepth, c.ctl.OpenForLoops.back().opened, "FOR without NEXT");
  if (!c.ctl.OpenSelectCases.empty())
    consider(c.ctl.OpenSelectCases.back().blockDepth, c.ctl.OpenSelectCases.back().opened,
             "SELECT CASE without END SELECT");
  if (at) ReportErrorAt(c, *at, message, "the block opened here is still open at " + where);
  if (endOfSource && c.ctl.ProcedureOpen)
    ReportErrorAt(c, c.ctl.OpenProcedurePlace, c.ctl.OpenProcedureName + " has no END SUB or END FUNCTION",
                  "the procedure begun here is still open at " + where);
}

}  // namespace qf
