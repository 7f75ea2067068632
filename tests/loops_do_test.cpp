// DO / LOOP, EXIT, GOTO and GOSUB.
#include <algorithm>
#include <string>
#include <vector>

#include "flow_test_util.h"
#include "support/error_table.h"

namespace qf::test {
namespace {

TEST(DoLoop, PlainBlock) {
  TestCompilation t;
  Compile(t, {"DO", "LOOP"});
  // LOOP jumps to dolabel0, not to DO0code, so that a condition on the DO line would be tested
  // again on every pass.
  EXPECT_EQ(t.Code(), (Lines{"dolabel0:", "DO0code:", "JMP dolabel0", "DO0end:"}));
  EXPECT_EQ(t.c->drv.BlockDepth, 0);
}

// Only WHILE and UNTIL start a condition; the listing is the same as for the bare block.
TEST(DoLoop, OtherWordsAfterDoAndLoopAreIgnored) {
  TestCompilation t;
  Compile(t, {"DO FOREVER", "LOOP AGAIN"});
  EXPECT_EQ(t.Code(), (Lines{"dolabel0:", "DO0code:", "JMP dolabel0", "DO0end:"}));
}

// The four conditional forms, each on a block of its own.
TEST(DoLoop, WhileAndUntilAtEitherEnd) {
  struct Case {
    std::string doLine, loopLine;
    Lines want;
  };
  const std::string cmp = "1 < 10";
  // The compare leaves the left value in EBX and the right one in EAX, so JNL is taken when 1 < 10
  // is false. Each form differs only in where that false jump leads and what follows it.
  auto cond = [&](const std::string& line, const std::string& jump) {
    Lines l{";" + line};
    Append(l, IntCompare(cmp, "1", "10"));
    l.push_back(jump);
    return l;
  };
  std::vector<Case> cases;
  {
    // False leaves the loop, true falls into the body.
    Lines w{"dolabel0:"};
    Append(w, cond("DO WHILE 1 < 10", "JNL DO0end"));
    Append(w, {"DO0code:", "JMP dolabel0", "DO0end:"});
    cases.push_back({"DO WHILE 1 < 10", "LOOP", w});
  }
  {
    // False enters the body, so true needs a jump of its own to the end.
    Lines w{"dolabel0:"};
    Append(w, cond("DO UNTIL 1 < 10", "JNL DO0code"));
    Append(w, {"JMP DO0end", "DO0code:", "JMP dolabel0", "DO0end:"});
    cases.push_back({"DO UNTIL 1 < 10", "LOOP", w});
  }
  {
    Lines w{"dolabel0:", "DO0code:"};
    Append(w, cond("LOOP WHILE 1 < 10", "JNL DO0end"));
    Append(w, {"JMP dolabel0", "DO0end:"});
    cases.push_back({"DO", "LOOP WHILE 1 < 10", w});
  }
  {
    // False goes back to the body and true leaves. LOOP still writes its usual JMP dolabel0 behind
    // that, though control does not reach it.
    Lines w{"dolabel0:", "DO0code:"};
    Append(w, cond("LOOP UNTIL 1 < 10", "JNL DO0code"));
    Append(w, {"JMP DO0end", "JMP dolabel0", "DO0end:"});
    cases.push_back({"DO", "loop until 1 < 10", w});
  }
  // The comment line repeats the source as typed, so the lower-case LOOP line changes only this
  // entry. Index 2 is the line after the two labels, and the LOOP UNTIL case must stay last for
  // back() to find it.
  cases.back().want[2] = ";loop until 1 < 10";
  for (const Case& k : cases) {
    TestCompilation t;
    Compile(t, {k.doLine, k.loopLine});
    EXPECT_EQ(t.Code(), k.want) << k.doLine << " / " << k.loopLine;
  }
}

// NOT turns the jump round: the loop is left when 1 = 2 holds, hence JE where the plain condition
// would give JNE. A bare value counts as true unless it is zero, so UNTIL 7 goes back to the body
// on JE.
TEST(DoLoop, NotAndBareValue) {
  TestCompilation t;
  Compile(t, {"DO WHILE NOT 1 = 2", "LOOP UNTIL 7"});
  Lines code = t.Instructions();
  Lines jumps;
  for (auto& l : code)
    if (l[0] == 'J') jumps.push_back(l);
  EXPECT_EQ(jumps, (Lines{"JE DO0end", "JE DO0code", "JMP DO0end", "JMP dolabel0"}));
}

// WHILE written against its parenthesis keeps the group as the condition.
TEST(DoLoop, WhileDirectlyBeforeAParenthesis) {
  TestCompilation t;
  Compile(t, {"DO WHILE(5)", "LOOP"});
  Lines code = t.Code();
  // The comment shows the condition the generator received, with its parentheses still on.
  EXPECT_NE(std::find(code.begin(), code.end(), ";(5)"), code.end());
  EXPECT_NE(std::find(code.begin(), code.end(), "JE DO0end"), code.end());
}

// OR groups of a DO and of its LOOP get distinct labels.
TEST(DoLoop, OrGroupsInDoAndLoop) {
  // When the first group fails, its jump leads to the second; when it holds, control goes straight
  // to the target. Numbering goes on from doOR0label0 to doOR0label1 within block 0, since
  // starting over at the LOOP would define one label twice.
  TestCompilation t;
  Compile(t, {"DO WHILE 1 = 1 | 2 = 2", "LOOP UNTIL 3 = 3 | 4 = 4"});
  Lines flow;
  for (auto& l : t.Instructions())
    if (l.find("DO0") != std::string::npos || l.find("doOR") != std::string::npos ||
        l.find("dolabel") != std::string::npos)
      flow.push_back(l);
  EXPECT_EQ(flow, (Lines{"dolabel0:", "JNE doOR0label0", "JMP DO0code", "doOR0label0:", "JNE DO0end",
                         "DO0code:", "JNE doOR0label1", "JMP DO0end", "doOR0label1:", "JNE DO0code", "JMP DO0end",
                         "JMP dolabel0", "DO0end:"}));
}

// EXIT DO aims at the innermost open block: 1 inside the inner loop, 0 again after its LOOP.
// Numbers are not reused, so the third DO gets 2 although both earlier blocks are closed.
TEST(DoLoop, NestedBlocksAndExitDo) {
  TestCompilation t;
  Compile(t, {"DO", "DO", "EXIT DO", "LOOP", "EXIT DO", "LOOP", "DO", "EXIT DO", "LOOP"});
  EXPECT_EQ(t.Code(), (Lines{"dolabel0:", "DO0code:", "dolabel1:", "DO1code:", "JMP DO1end", "JMP dolabel1",
                             "DO1end:", "JMP DO0end", "JMP dolabel0", "DO0end:", "dolabel2:", "DO2code:", "JMP DO2end",
                             "JMP dolabel2", "DO2end:"}));
}

TEST(DoLoop, IfInsideDoInsideIf) {
  TestCompilation t;
  Compile(t, {"IF 1 THEN", "DO", "IF 2 THEN", "EXIT DO", "END IF", "LOOP", "END IF"});
  EXPECT_EQ(t.c->drv.BlockDepth, 0);
  // ErrorOf gives -1 when nothing was raised.
  EXPECT_EQ(t.ErrorOf([&] { CheckBlocksClosed(*t.c); }), -1);
}

TEST(Exit, WritesTheJumpOfItsBlock) {
  TestCompilation t;
  Compilation& c = *t.c;
  // Compile handles no SUB or FOR, so the state these would leave is set by hand before the EXIT
  // lines. Without it each would be refused as standing outside its block.
  c.sym.InsideProcedure = 1;
  c.ctl.CurrentProcedureNumber = 3;
  c.ctl.ForDepth = 1;
  c.ctl.CurrentForNumber = 2;
  Compile(t, {"EXIT SUB", "EXIT function", "EXIT FOR"});
  EXPECT_EQ(t.Code(), (Lines{"JMP endsub3", "JMP endsub3", "JMP forend2"}));
}

// The label ends at the first blank, so a comment or further words are ignored, while dots and
// underscores stay in the name.
TEST(GotoGosub, LabelsLowerCasedAsTheCompileLoopWritesThem) {
  TestCompilation t;
  Compile(t, {"GOTO Again", "GOSUB Work", "GOTO 100", "GOSUB MiXeD_Name.2 ' comment", "GOTO X rest"});
  EXPECT_EQ(t.Code(), (Lines{"JMP qfprog_again", "CALL qfprog_work", "JMP qfprog_100", "CALL qfprog_mixed_name.2",
                             "JMP qfprog_x"}));
}

// Code 0 goes with a message text, the other codes stand alone. A number with a fraction, a string
// or a comma counts as no label at all (29), while a malformed word is quoted in the message.
TEST(LoopErrors, ReportedWithTheirCodes) {
  const std::vector<ErrorCase> cases = {
      {{"GOTO"}, 29},
      {{"GOSUB ' comment"}, 29},
      {{"GOTO 1.5"}, 29},
      {{"GOTO \"x\""}, 29},
      {{"GOTO ,"}, 29},
      {{"GOTO a-b"}, 0, "Invalid label name: a-b"},
      {{"GOSUB -5"}, 0, "Invalid label name: -5"},
      {{"GOTO <<"}, 0, "Invalid label name: <<"},
      {{"EXIT WHILE"}, 34},
      {{"EXIT"}, 34},
      {{"EXIT DO"}, 0, "EXIT DO outside a DO block"},
      {{"EXIT FOR"}, 0, "EXIT FOR outside a FOR loop"},
      {{"EXIT SUB"}, 0, "EXIT SUB outside a SUB or FUNCTION"},
      {{"LOOP"}, 0, "LOOP without DO"},
      {{"DO", "LOOP", "LOOP"}, 0, "LOOP without DO"},
      {{"DO", "IF 1 THEN", "LOOP"}, 0, "LOOP inside an unclosed IF block"},
      {{"DO WHILE"}, 0, "Condition expected"},
      {{"DO UNTIL 1 = \"a\""}, 27},
  };
  // Statements are compiled one at a time in the case's compilation, so earlier ones leave the
  // open or closed blocks that the last one trips over.
  ExpectErrors<TestCompilation>(cases, [](TestCompilation& t, const std::string& s) { Compile(t, {s}); });
}

TEST(LoopErrors, NestingDeeperThanTheBlockStack) {
  TestCompilation t;
  int code = t.ErrorOf([&] {
    // 120 only has to exceed the stack size, as the first error ends the loop.
    for (int i = 0; i < 120; ++i) Compile(t, {"DO"});
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(t.c->drv.BlockDepth, DriverState::kBlockStackSize);
  // The refused DO must be added to neither stack, or the two would no longer match.
  EXPECT_EQ(static_cast<int>(t.c->ctl.OpenDoBlocks.size()), DriverState::kBlockStackSize);
}

// An open DO is no error while statements are still coming; only the closing check can report it.
TEST(LoopErrors, OpenDoAtTheEnd) {
  TestCompilation t;
  Compile(t, {"DO"});
  EXPECT_EQ(t.ErrorOf([&] { CheckBlocksClosed(*t.c); }), 0);
  EXPECT_EQ(t.lastError, "DO without LOOP");
}

}  // namespace
}  // namespace qf::test
