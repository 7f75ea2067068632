// IF / ELSEIF / ELSE / END IF and the conditions they carry.
#include <algorithm>
#include <string>
#include <vector>

#include "expressions/string_expr.h"
#include "flow_test_util.h"
#include "support/error_table.h"

namespace qf::test {
namespace {

// One operator with its jump in both senses. The mnemonics end in a blank so the label can be
// appended directly. The floating test reads only the negated form and the string test only the
// plain one.
struct JumpCase {
  std::string op;
  std::string plain;    // jump taken when the comparison fails
  std::string negated;  // jump taken when it holds (NOT)
};

// Every comparison operator, plain and under NOT, on integers.
TEST(IfConditions, EachOperatorJumpsToTheFailTargetWhenFalse) {
  // Two spellings of one operator must give the same jump, as ">=" and "=>" both give JNGE. The
  // plain jump is the inverse of the operator because it leaves the block: 7 > 3 falls through
  // into IF0code0 and JNG goes to ELSE0label0 only when the comparison fails.
  const std::vector<JumpCase> cases = {
      {"=", "JNE ", "JE "},    {"==", "JNE ", "JE "},   {">", "JNG ", "JG "},    {"<", "JNL ", "JL "},
      {">=", "JNGE ", "JGE "}, {"=>", "JNGE ", "JGE "}, {"<=", "JNLE ", "JLE "}, {"=<", "JNLE ", "JLE "},
      {"<>", "JE ", "JNE "},   {"><", "JE ", "JNE "},
  };
  for (const JumpCase& k : cases) {
    for (bool negate : {false, true}) {
      const std::string statement = std::string("IF ") + (negate ? "NOT " : "") + "7 " + k.op + " 3 THEN";
      // A fresh compilation for each case keeps the block number at 0, which the expected labels
      // rely on.
      TestCompilation t;
      Compile(t, {statement});
      Lines want{";" + statement};
      // The expected compare text leaves NOT out even when the statement has it, since NOT changes
      // nothing but the jump chosen afterwards.
      Append(want, IntCompare("7 " + k.op + " 3", "7", "3"));
      Append(want, {(negate ? k.negated : k.plain) + "ELSE0label0", "IF0code0:"});
      EXPECT_EQ(t.Code(), want) << statement;
    }
  }
}

// Floating comparisons keep the left value in tmpfpuvar4 and test the FPU
// flags with unsigned jumps.
TEST(IfConditions, FloatingComparison) {
  // SAHF moves the FPU condition bits into the carry and zero flags, where only the unsigned jumps
  // look, so ">" needs JA and not JG. Under NOT the jump is the operator itself: for NOT 1.5 > 2
  // JA is not taken, because 1.5 is below 2, and the block runs.
  const std::vector<JumpCase> cases = {{"=", "JNE ", "JE "},    {">", "JNA ", "JA "},    {"<", "JNB ", "JB "},
                                       {">=", "JNAE ", "JAE "}, {"<=", "JNBE ", "JBE "}, {"<>", "JE ", "JNE "}};
  for (int method : {5, 6}) {
    const std::string size = method == 6 ? "TWORD" : "QWORD";
    // The literal constants take the working width too.
    const std::pair<Lines, Lines> sides = PairLines("1.5", "2", [method](Compilation& c, const std::string& text) {
      c.options.fpuworkmethod = method;
      std::string s = text;
      EvaluateExpression(c, s, kFormFpu, 0);
    });
    for (const JumpCase& k : cases) {
      TestCompilation t;
      t.c->options.fpuworkmethod = method;
      Compile(t, {"IF NOT 1.5 " + k.op + " 2 THEN"});
      Lines want{";IF NOT 1.5 " + k.op + " 2 THEN", ";1.5 " + k.op + " 2"};
      Append(want, sides.first);
      // The left value is popped into memory while the right one is computed, then loaded again on
      // top. FCOMPP therefore compares left with right, the order the jump expects, and pops both.
      want.push_back("FSTP " + size + " [tmpfpuvar4]");
      Append(want, sides.second);
      Append(want,
             {"FLD " + size + " [tmpfpuvar4]", "FCOMPP", "FSTSW AX", "SAHF", k.negated + "ELSE0label0", "IF0code0:"});
      EXPECT_EQ(t.Code(), want) << k.op << " method " << method;
    }
  }
}

// Strings are built in two temporaries, compared for equality by the library
// and both temporaries given back.
TEST(IfConditions, StringEquality) {
  // The right operand holds " & " inside its quotes, so the test also shows that the literal isn't
  // cut there: the comparison's comment line must carry it whole.
  const std::pair<Lines, Lines> sides =
      PairLines("\"ab\"", "\"x & y\"", [](Compilation& c, const std::string& text) { StringExpression(c, text); });
  for (const JumpCase& k : std::vector<JumpCase>{{"=", "JNE ", "JE "}, {"<>", "JE ", "JNE "}}) {
    TestCompilation t;
    Compile(t, {"IF \"ab\" " + k.op + " \"x & y\" THEN"});
    Lines want{";IF \"ab\" " + k.op + " \"x & y\" THEN", ";\"ab\" " + k.op + " \"x & y\""};
    Append(want, sides.first);
    Append(want, sides.second);
    // The two newest temporaries are the operands, each block 32768 bytes (1 shifted left by 15)
    // after the one before. With curtmpblock at 2, EAX gets block 1, the left string, and EBX
    // block 2, the right one. Both addresses are computed before the two DECs, which would
    // otherwise shift them. CmpStrings answers 1 for equal, so "=" leaves on JNE.
    Append(want, {"MOV EAX, [curtmpblock]", "DEC EAX", "SHL EAX,  15", "ADD EAX, [tmpblockoffset]",
                  "MOV EBX, [curtmpblock]", "SHL EBX,  15", "ADD EBX, [tmpblockoffset]", "DEC DWORD [curtmpblock]",
                  "DEC DWORD [curtmpblock]", "CALL CmpStrings", "CMP EAX, 1", k.plain + "ELSE0label0", "IF0code0:"});
    EXPECT_EQ(t.Code(), want) << k.op;
  }
}

// "&" and "|" inside a string literal join nothing.
TEST(IfConditions, ConnectorsInsideQuotesAreText) {
  TestCompilation t;
  // The error code is dropped on purpose: the statement may stop part way, and only the comment
  // lines written up to then are examined.
  t.ErrorOf([&] { Compile(t, {"IF a$ = \"&\" | b$ = \" | \" THEN"}); });
  Lines parts;
  for (auto& l : t.Code())
    if (l.rfind(";a$", 0) == 0 || l.rfind(";b$", 0) == 0) parts.push_back(l);
  ASSERT_FALSE(parts.empty());
  EXPECT_EQ(parts[0], ";a$ = \"&\"");
  // The second part is checked only if compilation got that far; the first one alone already shows
  // that the quoted "&" made no cut.
  if (parts.size() > 1) {
    EXPECT_EQ(parts[1], ";b$ = \" | \"");
  }
}

TEST(IfConditions, BareValueTestsForNonZero) {
  TestCompilation t;
  Compile(t, {"IF 5 THEN"});
  Lines want{";IF 5 THEN"};
  // A value with no operator is compared with 0, and JE leaves the block on equality, so "IF 5"
  // behaves as "IF 5 <> 0".
  Append(want, IntCompare("5", "5", "0"));
  Append(want, {"JE ELSE0label0", "IF0code0:"});
  EXPECT_EQ(t.Code(), want);
}

// "&" binds tighter than "|": a false part skips to the next OR group.
TEST(IfConditions, AndOrGroups) {
  TestCompilation t;
  // Either comparison of the first group, when false, goes to OR0label0, where the second group
  // starts. When both hold, JMP IF0code0 skips that group. The last group has no successor, so its
  // failure goes to ELSE0label0 and its success falls into the block.
  Compile(t, {"IF 1 = 1 & 2 = 2 | 3 = 3 THEN"});
  Lines want{";IF 1 = 1 & 2 = 2 | 3 = 3 THEN"};
  Append(want, IntCompare("1 = 1", "1", "1"));
  want.push_back("JNE OR0label0");
  Append(want, IntCompare("2 = 2", "2", "2"));
  Append(want, {"JNE OR0label0", "JMP IF0code0", "OR0label0:"});
  Append(want, IntCompare("3 = 3", "3", "3"));
  Append(want, {"JNE ELSE0label0", "IF0code0:"});
  EXPECT_EQ(t.Code(), want);
}

TEST(IfConditions, TabsAroundConnectorsAndThen) {
  TestCompilation t;
  Compile(t, {"IF 1 = 1\t|\t2 = 2\tTHEN"});
  Lines code = t.Instructions();
  // The last part's jump and the block label end the code. A tab not taken as a blank would leave
  // "|" or THEN unrecognised and change these lines.
  EXPECT_EQ(code[code.size() - 1], "IF0code0:");
  EXPECT_EQ(code[code.size() - 2], "JNE ELSE0label0");
}

// The comment written before each part's compare code shows how the
// condition was cut: "&" glued to a name is no connector.
TEST(IfConditions, ConnectorsNeedBlanksOnBothSides) {
  TestCompilation t;
  Compile(t, {"IF x& = 2 & y = 1 THEN"});
  // The wrong cuts are listed as well, so that a bad split shows up in the result: cutting at the
  // "&" of "x&" would give ";x" and ";= 2 & y = 1".
  const Lines candidates{";x& = 2", ";y = 1", ";x& = 2 & y = 1", ";x", ";2 & y = 1", ";= 2 & y = 1"};
  Lines parts;
  for (auto& l : t.Code())
    if (std::find(candidates.begin(), candidates.end(), l) != candidates.end()) parts.push_back(l);
  EXPECT_EQ(parts, (Lines{";x& = 2", ";y = 1"}));
}

TEST(IfConditions, NotOnlyAsAWordOfItsOwn) {
  struct Case {
    std::string statement;
    std::string part;  // the comparison left after NOT is taken off
    std::string jump;
  };
  const std::vector<Case> cases = {
      {"IF NOT 1 = 2 THEN", ";1 = 2", "JE ELSE0label0"},
      {"IF not 1 = 2 THEN", ";1 = 2", "JE ELSE0label0"},
      {"IF notes = 1 THEN", ";notes = 1", "JNE ELSE0label0"},
      {"IF another = 1 THEN", ";another = 1", "JNE ELSE0label0"},
      {"IF cannot = 1 THEN", ";cannot = 1", "JNE ELSE0label0"},
      {"IF 1 = 1 & NOT 1 = 2 THEN", ";1 = 2", "JE ELSE0label0"},
      {"IF 1 = 1 & xnot = 2 THEN", ";xnot = 2", "JNE ELSE0label0"},
  };
  for (const Case& k : cases) {
    TestCompilation t;
    Compile(t, {k.statement});
    Lines code = t.Code();
    ASSERT_GE(code.size(), 3u) << k.statement;
    // The block label is the last line, so the jump stands just before it. JE shows that NOT was
    // applied to "=", JNE that the letters were taken as part of a name.
    EXPECT_EQ(code[code.size() - 2], k.jump) << k.statement;
    Lines comments;
    for (auto& l : code)
      if (l == k.part) comments.push_back(l);
    // The comparison must appear once in exactly this form, with a real NOT removed and a name
    // such as "notes" left whole.
    EXPECT_EQ(comments.size(), 1u) << k.statement;
  }
}

TEST(IfBlocks, IfElseIfElseEndIf) {
  TestCompilation t;
  Compile(t, {"IF 1 = 2 THEN", "ELSEIF 3 < 4 THEN", "ELSE", "END IF"});
  Lines want{";IF 1 = 2 THEN"};
  Append(want, IntCompare("1 = 2", "1", "2"));
  Append(want, {"JNE ELSE0label0", "IF0code0:", "JMP ENDIF0", "ELSE0label0:", ";ELSEIF 3 < 4 THEN"});
  Append(want, IntCompare("3 < 4", "3", "4"));
  // The first number belongs to the block and the second counts its branches. END IF writes the
  // next ELSE label too, here ELSE0label2 that no jump uses; without an ELSE branch that label is
  // where the last failed condition lands.
  Append(want, {"JNL ELSE0label1", "IF0code1:", "JMP ENDIF0", "ELSE0label1:", "ELSE0label2:", "ENDIF0:"});
  EXPECT_EQ(t.Code(), want);
  EXPECT_EQ(t.c->drv.BlockDepth, 0);
}

TEST(IfBlocks, NestedBlocksRestoreTheOuterNumbers) {
  TestCompilation t;
  Compile(t, {"IF 1 THEN", "IF 2 THEN", "END IF", "ELSE", "IF 3 THEN", "END IF", "END IF", "IF 4 THEN", "END IF"});
  Lines labels;
  for (auto& l : t.Instructions())
    if (l.back() == ':' || l.rfind("JMP", 0) == 0) labels.push_back(l);
  // The inner block takes number 1 and END IF brings back 0, so the outer ELSE writes ELSE0label0.
  // The next inner block gets 2, not 1 again, since a reused number would define the same labels
  // twice.
  EXPECT_EQ(labels,
            (Lines{"IF0code0:", "IF1code0:", "ELSE1label0:", "ENDIF1:", "JMP ENDIF0", "ELSE0label0:", "IF2code0:",
                   "ELSE2label0:", "ENDIF2:", "ELSE0label1:", "ENDIF0:", "IF3code0:", "ELSE3label0:", "ENDIF3:"}));
  // The counter never goes back: four IF statements leave it at 4 although all the blocks are
  // closed.
  EXPECT_EQ(t.c->expr.IfCounter, 4);
}

// Two branches of one block with "|" each: the OR labels must not repeat.
TEST(IfBlocks, OrLabelsAreUniqueAcrossBranches) {
  TestCompilation t;
  Compile(t, {"IF 1 = 1 | 2 = 2 THEN", "ELSEIF 3 = 3 | 4 = 4 | 5 = 5 THEN", "ELSEIF 6 = 6 | 7 = 7 THEN", "END IF"});
  Lines orLines;
  for (auto& l : t.Instructions())
    if (l.find("OR0label") != std::string::npos) orLines.push_back(l);
  // Numbering runs on through the whole block: the first branch uses 0, the second with its three
  // parts 1 and 2, the third 3.
  EXPECT_EQ(orLines, (Lines{"JNE OR0label0", "OR0label0:", "JNE OR0label1", "OR0label1:", "JNE OR0label2",
                            "OR0label2:", "JNE OR0label3", "OR0label3:"}));
}

TEST(IfBlocks, SingleLineIfAsSplitIntoStatements) {
  // IF 1 = 2 THEN GOTO Done ELSE GOSUB Work reaches the generators as five
  // statements.
  TestCompilation t;
  Compile(t, {"IF 1 = 2 THEN", " GOTO Done", "ELSE", " GOSUB Work", "END IF"});
  Lines tail = t.Instructions();
  ASSERT_GE(tail.size(), 8u);
  // Only the last eight lines are kept, which drops the compare code; the size check above makes
  // end() - 8 valid.
  tail.erase(tail.begin(), tail.end() - 8);
  EXPECT_EQ(tail, (Lines{"JNE ELSE0label0", "IF0code0:", "JMP qfprog_done", "JMP ENDIF0",
                         "ELSE0label0:", "CALL qfprog_work", "ELSE0label1:", "ENDIF0:"}));
}

TEST(IfErrors, ReportedWithTheirCodes) {
  // Each row holds the statements, the expected code and, for code 0, the text that names the
  // fault. "THENX" must not pass as THEN, nor "ELSE IF" as ELSEIF. The DO rows show that a block
  // can't be closed or continued across a newer open one.
  const std::vector<ErrorCase> cases = {
      {{"IF 1 = 1"}, 26},
      {{"IF 1 = 1 THENX"}, 26},
      {{"IF 1 = a$ THEN"}, 27},
      {{"IF \"a\" <> 2 THEN"}, 27},
      {{"IF 1 = THEN"}, 0, "Value missing"},
      {{"IF THEN"}, 0, "Condition expected"},
      {{"IF 1 = 1 & THEN"}, 0, "Condition expected"},
      {{"END IF"}, 0, "END IF without IF"},
      {{"ELSE"}, 0, "ELSE without IF"},
      {{"ELSEIF 1 THEN"}, 0, "ELSEIF without IF"},
      {{"IF 1 THEN", "ELSE", "ELSE"}, 0, "ELSE after ELSE"},
      {{"IF 1 THEN", "ELSE", "ELSEIF 2 THEN"}, 0, "ELSEIF after ELSE"},
      {{"IF 1 THEN", "ELSE IF 2 = 3 THEN"}, 0, "Nothing may follow ELSE"},
      {{"IF 1 THEN", "DO", "END IF"}, 0, "END IF inside an unclosed DO block"},
      {{"IF 1 THEN", "DO", "ELSE"}, 0, "ELSE inside an unclosed DO block"},
  };
  ExpectErrors<TestCompilation>(cases, [](TestCompilation& t, const std::string& s) { Compile(t, {s}); });
}

TEST(IfErrors, BareValueWithEmptyIfLineOff) {
  TestCompilation t;
  // The same statement compiles in BareValueTestsForNonZero, where this option keeps its default.
  t.c->options.emptyifline = 0;
  EXPECT_EQ(t.ErrorOf([&] { Compile(t, {"IF 5 THEN"}); }), 27);
}

TEST(IfErrors, ConditionTableHoldsFortyOneParts) {
  std::string cond = "1 = 1";
  // The loop starts at 1 because the string already holds one part, so the result has exactly
  // kMaxConditionParts.
  for (int i = 1; i < kMaxConditionParts; ++i) cond += " & 1 = 1";
  {
    TestCompilation t;
    // ErrorOf gives -1 when nothing was reported, so a full table is still accepted; one more
    // part, joined by "|", must then fail.
    EXPECT_EQ(t.ErrorOf([&] { Compile(t, {"IF " + cond + " THEN"}); }), -1);
  }
  TestCompilation t;
  EXPECT_EQ(t.ErrorOf([&] { Compile(t, {"IF " + cond + " | 2 = 2 THEN"}); }), 0);
  EXPECT_NE(t.lastError.find("at most 41"), std::string::npos);
}

TEST(IfErrors, NestingDeeperThanTheBlockStack) {
  TestCompilation t;
  int code = t.ErrorOf([&] {
    // ErrorOf ends the loop at the first error. The count must stay above kBlockStackSize, or no
    // error would come.
    for (int i = 0; i < 60; ++i) Compile(t, {"IF 1 THEN"});
  });
  EXPECT_EQ(code, 0);
  // The depth is checked before the new block is stored, so a refused IF can't push it beyond the
  // stack.
  EXPECT_LE(t.c->drv.BlockDepth, DriverState::kBlockStackSize);
}

TEST(IfErrors, OpenBlocksAtTheEnd) {
  TestCompilation t;
  Compile(t, {"IF 1 THEN"});
  EXPECT_EQ(t.ErrorOf([&] { CheckBlocksClosed(*t.c); }), 0);
  EXPECT_EQ(t.lastError, "IF without END IF");
  // The failed check leaves the open block in place, so END IF can still close it and the next
  // check reports nothing.
  Compile(t, {"END IF"});
  EXPECT_EQ(t.ErrorOf([&] { CheckBlocksClosed(*t.c); }), -1);
}

}  // namespace
}  // namespace qf::test
