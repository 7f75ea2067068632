// FOR / NEXT: the lines of integer and floating loops, the step forms, the
// ends of the integer types, nesting with the other blocks, and the errors.
#include <string>
#include <vector>

#include "control/for_next.h"
#include "flow_test_util.h"
#include "support/error_table.h"
#include "symbols/dim.h"

namespace qf::test {
namespace {

// Compiles statements as the compile loop hands them over; FOR, NEXT and DIM
// here, the other block statements through the flow helpers.
void CompileAll(TestCompilation& t, std::initializer_list<std::string> statements) {
  // The first word is consumed here, so CompileFor and CompileNext get a cursor that stands after
  // their keyword, while the flow helper gets the whole statement again. State carries over from
  // one statement to the next, which lets a NEXT in a later call close a FOR of an earlier one.
  for (const std::string& statement : statements) {
    t.SetLine(statement, 0);
    TokenCursor cursor = TokenCursor::OfStatement(*t.c);
    std::string word = Upper(cursor.Next().text);
    if (word == "FOR")
      CompileFor(*t.c, cursor);
    else if (word == "NEXT")
      CompileNext(*t.c, cursor);
    else if (word == "DIM")
      DimStatement(*t.c, t.Resume());
    else
      Compile(t, {statement});
  }
}

// Declares the variables, then starts the code file afresh.
void Declare(TestCompilation& t, std::initializer_list<std::string> dims) {
  // Only the code file is reopened. The data file is left as it is, so a test that compares all of
  // Data() also relies on its DIMs writing nothing there.
  for (const std::string& d : dims) CompileAll(t, {"DIM " + d});
  t.Code();
  t.c->files.OpenWork(kChCode, t.c->work.codeFile, host::OpenMode::Output);
}

// The lines from the first one equal to `from` on.
Lines From(const Lines& lines, const std::string& from) {
  // The whole line must be equal, not just its start. An empty result means the line was never
  // written, and offsets from begin() are not valid on it.
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == from) return Lines(lines.begin() + static_cast<std::ptrdiff_t>(i), lines.end());
  return {};
}

// Tells that a line is present, not where or how often; order is checked through From.
bool Contains(const Lines& lines, const std::string& line) {
  for (auto& l : lines)
    if (l == line) return true;
  return false;
}

TEST(ForNext, LongLoopFromOneToTen) {
  TestCompilation t;
  CompileAll(t, {"FOR I = 1 TO 10", "NEXT I"});
  Lines want = ExprLines("1");
  want.push_back("MOV [EDI], EAX");
  Append(want, ExprLines("10"));
  Append(want, {"MOV [FOR0END], EAX", "___STACKEDIT1___", "MOV EAX, [EDI]", "CMP EAX, [FOR0END]", "JG forend0",
                "forloop0:", ";Next", "MOV EAX, EDI", "MOV EBX, [EAX]", "MOV ECX, EBX", "MOV EDX, [FOR0STEP]",
                "ADD ECX, EDX", "MOV [EAX], ECX", "CMP EBX, [FOR0END]", "JNGE forloop0", "forend0:"});
  EXPECT_EQ(t.Code(), want);
  EXPECT_EQ(t.Data(), (Lines{"FOR0END DD 0", "FOR0STEP DD 1"}));
  // Closing the loop takes the depth back to 0, but the counter stays at 1: it numbers the labels
  // and FORnEND words, which must not be used twice in one program.
  EXPECT_EQ(t.c->ctl.ForDepth, 0);
  EXPECT_EQ(t.c->ctl.ForCounter, 1);
  EXPECT_EQ(t.c->drv.BlockDepth, 0);
}

// What each step form writes into the data file and how NEXT steps and tests.
TEST(ForNext, StepForms) {
  // An integer loop stores the size of a literal step and puts its sign into the code: -2 becomes
  // DD 2 with SUB, and the entry jump turns from JG to JL. A step of 1 needs one test in NEXT. A
  // larger one also needs the distance left: for 1 TO 9 STEP 3, at 4 the distance 5 covers the
  // step and the loop goes on, while at 7 only 2 is left and it ends. JAE compares unsigned
  // because the distance between two LONGs can exceed 2147483647.
  struct Case {
    std::string forLine;
    std::string stepData;
    std::string entryJump;
    Lines nextTail;  // from the step instruction on
  };
  const std::vector<Case> cases = {
      {"FOR i = 10 TO 1 STEP -1",
       "FOR0STEP DD 1",
       "JL forend0",
       {"SUB ECX, EDX", "MOV [EAX], ECX", "CMP EBX, [FOR0END]", "JNLE forloop0", "forend0:"}},
      {"FOR i = 1 TO 9 STEP 3",
       "FOR0STEP DD 3",
       "JG forend0",
       {"ADD ECX, EDX", "MOV [EAX], ECX", "CMP EBX, [FOR0END]", "JNL forend0", "MOV ECX, [FOR0END]", "SUB ECX, EBX",
        "CMP ECX, EDX", "JAE forloop0", "forend0:"}},
      {"FOR i = 9 TO 1 STEP -2",
       "FOR0STEP DD 2",
       "JL forend0",
       {"SUB ECX, EDX", "MOV [EAX], ECX", "CMP EBX, [FOR0END]", "JNG forend0", "SUB EBX, [FOR0END]", "CMP EBX, EDX",
        "JAE forloop0", "forend0:"}},
      {"FOR i = 1 TO 9 STEP 10h",
       "FOR0STEP DD 16",
       "JG forend0",
       {"ADD ECX, EDX", "MOV [EAX], ECX", "CMP EBX, [FOR0END]", "JNL forend0", "MOV ECX, [FOR0END]", "SUB ECX, EBX",
        "CMP ECX, EDX", "JAE forloop0", "forend0:"}},
      {"FOR i = 1 TO 9 STEP 1",
       "FOR0STEP DD 1",
       "JG forend0",
       {"ADD ECX, EDX", "MOV [EAX], ECX", "CMP EBX, [FOR0END]", "JNGE forloop0", "forend0:"}},
  };
  for (const Case& k : cases) {
    TestCompilation t;
    CompileAll(t, {k.forLine, "NEXT"});
    Lines code = t.Code();
    // The end word is 0 even for a literal end, since integer loops store the end at run time.
    EXPECT_EQ(t.Data(), (Lines{"FOR0END DD 0", k.stepData})) << k.forLine;
    EXPECT_TRUE(Contains(code, k.entryJump)) << k.forLine;
    Lines tail = From(code, "MOV EDX, [FOR0STEP]");
    ASSERT_FALSE(tail.empty()) << k.forLine;
    // The load of the step is common to all forms, so the comparison starts on the line after it.
    EXPECT_EQ(Lines(tail.begin() + 1, tail.end()), k.nextTail) << k.forLine;
  }
}

TEST(ForNext, StepComputedAtRunTimeWarns) {
  // The sign of k is not known while compiling, so the code is fixed as an upward loop with ADD
  // and the distance test, and the user is warned.
  TestCompilation t;
  CompileAll(t, {"FOR i = 1 TO n STEP k", "NEXT"});
  EXPECT_EQ(t.console.text, "Warning: STEP cannot be negative in this sentence: \nFOR i = 1 TO n STEP k\n");
  Lines code = t.Code();
  const Lines want = {";intgrMath: k", "___STACKEDIT1___", "MOV EAX, [EDI+ 8]", "MOV [FOR0STEP], EAX"};
  Lines after = From(code, "MOV [FOR0END], EAX");
  ASSERT_GT(after.size(), want.size());
  // The step is evaluated once, after the end has been stored and before the loop starts. The
  // offset 8 is that of the third LONG: i is at 0, n at 4 and k at 8.
  EXPECT_EQ(Lines(after.begin() + 1, after.begin() + 1 + static_cast<std::ptrdiff_t>(want.size())), want);
  EXPECT_TRUE(Contains(code, "ADD ECX, EDX"));
  EXPECT_TRUE(Contains(code, "JAE forloop0"));
  EXPECT_EQ(t.Data(), (Lines{"FOR0END DD 0", "FOR0STEP DD 0"}));

  // A negative step written as an expression is computed too; without STEP
  // nothing is said. Without ignorestep the warning waits for a key.
  TestCompilation u;
  u.c->options.ignorestep = 0;
  // The key the waiting warning reads; 13 is Enter.
  u.console.key = 13;
  CompileAll(u, {"FOR i = 1 TO 5", "NEXT", "FOR j = 5 TO 1 STEP 0 - 1", "NEXT"});
  // The text holds one warning only, which shows that the first loop, without STEP, added none.
  EXPECT_EQ(u.console.text, "Warning: STEP cannot be negative in this sentence: \nFOR j = 5 TO 1 STEP 0 - 1\n");
}

// BYTE and INTEGER loops keep the end inside the variable's range and read
// the old value with the type's sign.
TEST(ForNext, SmallIntegerTypes) {
  // The end is clamped because NEXT compares it with a value read back from the variable. A BYTE
  // wraps from 255 to 0 and would never reach an end of 300; clamped to 255, the loop leaves when
  // the old value is 255, although the store has wrapped to 0. An upward loop clamps at the top of
  // the range, a downward one at the bottom. MOVSX lets an INTEGER of -3 read back as -3 and not
  // as 65533.
  struct Case {
    std::string dim, forLine;
    Lines limit;  // between the end value and its store
    Lines load;   // old value into EBX in NEXT
    std::string store;
  };
  const std::vector<Case> cases = {
      {"b AS BYTE",
       "FOR b = 250 TO 255",
       {"CMP EAX, 255", "JLE forlimit0", "MOV EAX, 255", "forlimit0:"},
       {"MOV EBX, 0", "MOV BL, [EAX]"},
       "MOV [EAX], CL"},
      {"b AS BYTE",
       "FOR b = 5 TO 0 STEP -1",
       {"CMP EAX, 0", "JGE forlimit0", "MOV EAX, 0", "forlimit0:"},
       {"MOV EBX, 0", "MOV BL, [EAX]"},
       "MOV [EAX], CL"},
      {"w AS INTEGER",
       "FOR w = -3 TO 3",
       {"CMP EAX, 32767", "JLE forlimit0", "MOV EAX, 32767", "forlimit0:"},
       {"MOVSX EBX, WORD [EAX]"},
       "MOV [EAX], CX"},
      {"w AS INTEGER",
       "FOR w = 3 TO -3 STEP -1",
       {"CMP EAX, -32768", "JGE forlimit0", "MOV EAX, -32768", "forlimit0:"},
       {"MOVSX EBX, WORD [EAX]"},
       "MOV [EAX], CX"},
  };
  for (const Case& k : cases) {
    TestCompilation t;
    Declare(t, {k.dim});
    CompileAll(t, {k.forLine, "NEXT"});
    Lines code = t.Code();
    Lines limit = From(code, k.limit[0]);
    ASSERT_GE(limit.size(), k.limit.size() + 1) << k.forLine;
    // Five lines: the four of the clamp and the store, which must come after the clamp's label so
    // that both paths reach it.
    EXPECT_EQ(Lines(limit.begin(), limit.begin() + 5),
              (Lines{k.limit[0], k.limit[1], k.limit[2], k.limit[3], "MOV [FOR0END], EAX"}))
        << k.forLine;
    // FOR stores an integer start straight through EDI, so the first such line belongs to NEXT.
    Lines next = From(code, "MOV EAX, EDI");
    ASSERT_GE(next.size(), k.load.size() + 1) << k.forLine;
    EXPECT_EQ(Lines(next.begin() + 1, next.begin() + 1 + static_cast<std::ptrdiff_t>(k.load.size())), k.load)
        << k.forLine;
    EXPECT_TRUE(Contains(code, k.store)) << k.forLine;
  }
}

// Unlike the integer loop, NEXT tests the new value: 0, 0.25, 0.5, 0.75 and 1 run the body, and
// 1.25 leaves. FCOM compares before FSTP narrows the sum to a SINGLE. The address moves to EBX
// because FSTSW AX overwrites part of EAX. In FOR the address waits on the stack while the start
// value is evaluated.
TEST(ForNext, FloatingLoopWithLiteralEndAndStep) {
  TestCompilation t;
  CompileAll(t, {"FOR X! = 0 TO 1 STEP 0.25", "NEXT X!"});
  EXPECT_EQ(t.Data(), (Lines{"FOR0END DQ 1.0", "FOR0STEP DQ 0.25"}));
  Lines want{"MOV EAX, EDI", "PUSH EAX"};
  Append(want, ExprLines("0", kFormFpu));
  Append(want, {"POP EAX",
                "FSTP DWORD [EAX]",
                "MOV EAX, EDI",
                "FLD DWORD [EAX]",
                "FCOMP QWORD [FOR0END]",
                "FSTSW AX",
                "SAHF",
                "JNBE forend0",
                "forloop0:",
                ";Next",
                "MOV EAX, EDI",
                "MOV EBX, EAX",
                "FLD DWORD [EAX]",
                "FADD QWORD [FOR0STEP]",
                "FCOM QWORD [FOR0END]",
                "FSTSW AX",
                "FSTP DWORD [EBX]",
                "SAHF",
                "JNA forloop0",
                "forend0:"});
  EXPECT_EQ(t.Code(), want);
}

// The literal forms of a floating loop's data words, and the stores by type.
TEST(ForNext, FloatingLiteralsAndStores) {
  // A fraction in the end or the step makes even an INTEGER or LONG variable loop on the FPU, with
  // FISTP for its stores. Here the step keeps its sign in the data word, so NEXT adds it in both
  // directions and only the jump differs: JNA going up, JNB going down. Literals gain a decimal
  // point, as in 5 to 5.0, since NASM would store a plain 5 in a DQ line as integer bits.
  struct Case {
    std::string dim, forLine;
    Lines data;
    std::string forStore, nextStore, nextJump;
  };
  const std::vector<Case> cases = {
      {"d AS DOUBLE",
       "FOR d = 10 TO 0 STEP -2",
       {"FOR0END DQ 0.0", "FOR0STEP DQ -2.0"},
       "FSTP QWORD [EAX]",
       "FSTP QWORD [EBX]",
       "JNB forloop0"},
      {"e AS EXTENDED",
       "FOR e = 1 TO 2 STEP 2",
       {"FOR0END DQ 2.0", "FOR0STEP DQ 2.0"},
       "FSTP TWORD [EAX]",
       "FSTP TWORD [EBX]",
       "JNA forloop0"},
      {"w AS INTEGER",
       "FOR w = 1 TO 2.5",
       {"FOR0END DQ 2.5", "FOR0STEP DQ 1.0"},
       "FISTP WORD [EAX]",
       "FISTP WORD [EBX]",
       "JNA forloop0"},
      {"l AS LONG",
       "FOR l = 1 TO 5 STEP .5",
       {"FOR0END DQ 5.0", "FOR0STEP DQ 0.5"},
       "FISTP DWORD [EAX]",
       "FISTP DWORD [EBX]",
       "JNA forloop0"},
      {"s AS SINGLE",
       "FOR s = 1 TO 1e3 STEP -0.5",
       {"FOR0END DQ 1.0e3", "FOR0STEP DQ -0.5"},
       "FSTP DWORD [EAX]",
       "FSTP DWORD [EBX]",
       "JNB forloop0"},
  };
  for (const Case& k : cases) {
    TestCompilation t;
    Declare(t, {k.dim});
    // ErrorOf gives -1 when nothing was raised; 0 stands for an error that has only a message.
    int error = t.ErrorOf([&] { CompileAll(t, {k.forLine, "NEXT"}); });
    ASSERT_EQ(error, -1) << k.forLine << ": " << t.lastError;
    EXPECT_EQ(t.Data(), k.data) << k.forLine;
    Lines code = t.Code();
    EXPECT_TRUE(Contains(code, k.forStore)) << k.forLine;
    EXPECT_TRUE(Contains(code, k.nextStore)) << k.forLine;
    // The last line is the forend label, so the jump back is the one before it.
    EXPECT_EQ(code[code.size() - 2], k.nextJump) << k.forLine;
  }
}

// A BYTE on the FPU goes through the dword temp; a value that leaves the
// byte's range ends the loop.
TEST(ForNext, FloatingByteVariable) {
  // The FPU has no byte load or store, which is why both directions pass through a dword.
  TestCompilation t;
  Declare(t, {"b AS BYTE"});
  CompileAll(t, {"FOR b = 0 TO 10 STEP 0.5", "NEXT"});
  Lines code = t.Code();
  Lines forStore = From(code, "POP EAX");
  EXPECT_EQ(Lines(forStore.begin() + 1, forStore.begin() + 4),
            (Lines{"FISTP DWORD [temp]", "MOV ECX, [temp]", "MOV [EAX], CL"}));
  // JA is unsigned, so one comparison catches values above 255 and negative ones: -1 reads as
  // FFFFFFFFh. SAHF has to come after this CMP, which would otherwise destroy the flags of the FPU
  // comparison; the status word waits in AX meanwhile.
  EXPECT_EQ(
      From(code, ";Next"),
      (Lines{";Next", "MOV EAX, EDI", "MOV EBX, EAX", "MOV ECX, 0", "MOV CL, [EAX]", "MOV [temp], ECX",
             "FILD DWORD [temp]", "FADD QWORD [FOR0STEP]", "FCOM QWORD [FOR0END]", "FSTSW AX", "FISTP DWORD [temp]",
             "MOV ECX, [temp]", "MOV [EBX], CL", "CMP ECX, 255", "JA forend0", "SAHF", "JNA forloop0", "forend0:"}));
}

TEST(ForNext, FloatingEndAndStepComputed) {
  TestCompilation t;
  CompileAll(t, {"FOR x! = 1 TO n STEP k", "NEXT"});
  EXPECT_EQ(t.Data(), (Lines{"FOR0END DQ 0.0", "FOR0STEP DQ 0.0"}));
  Lines code = t.Code();
  EXPECT_TRUE(Contains(code, "FSTP QWORD [FOR0END]"));
  EXPECT_TRUE(Contains(code, "FSTP QWORD [FOR0STEP]"));
  // The step's sign bit chooses the direction when the loop runs.
  EXPECT_EQ(From(code, "FSTSW AX"), (Lines{"FSTSW AX", "TEST BYTE [FOR0STEP+7], 80h", "JNZ forstartdown0", "SAHF",
                                           "JNBE forend0", "JMP forloop0", "forstartdown0:", "SAHF", "JNAE forend0",
                                           "forloop0:", ";Next", "MOV EAX, EDI", "MOV EBX, EAX",
                                           "FLD DWORD [EAX]", "FADD QWORD [FOR0STEP]", "FCOM QWORD [FOR0END]",
                                           "FSTSW AX", "FSTP DWORD [EBX]", "TEST BYTE [FOR0STEP+7], 80h",
                                           "JNZ fornextdown0", "SAHF", "JNA forloop0", "JMP forend0",
                                           "fornextdown0:", "SAHF", "JNB forloop0", "forend0:"}));
}

TEST(ForNext, NestingRestoresTheOuterLoop) {
  TestCompilation t;
  CompileAll(t, {"FOR i = 1 TO 3", "FOR j! = 1 TO 2 STEP -1", "EXIT FOR", "NEXT j!", "EXIT FOR", "NEXT",
                 "FOR k = 1 TO 2", "EXIT FOR", "NEXT"});
  // Keeps the labels, the EXIT FOR jumps and the jumps back; the entry tests are left out.
  Lines flow;
  for (auto& l : t.Code())
    if (l.rfind("for", 0) == 0 || l.rfind("JMP for", 0) == 0 || l.find(" forloop") != std::string::npos)
      flow.push_back(l);
  // After NEXT j! the second EXIT FOR goes to forend0, so the outer loop is current again. The
  // third loop gets number 2, not the freed 1.
  EXPECT_EQ(flow, (Lines{"forloop0:", "forloop1:", "JMP forend1", "JNB forloop1", "forend1:", "JMP forend0",
                         "JNGE forloop0", "forend0:", "forloop2:", "JMP forend2", "JNGE forloop2", "forend2:"}));
  EXPECT_EQ(t.c->ctl.ForDepth, 0);
  EXPECT_EQ(t.c->drv.BlockDepth, 0);
  EXPECT_TRUE(t.c->ctl.ForVariableStack.empty());
}

TEST(ForNext, NextWithNamesClosesOneLoopPerName) {
  TestCompilation t;
  // Names go from the innermost loop outwards, and their case does not matter: J closes the loop
  // on j.
  CompileAll(t, {"FOR i = 1 TO 3", "FOR j = 1 TO 3", "NEXT J, i"});
  EXPECT_EQ(t.c->ctl.ForDepth, 0);
  EXPECT_EQ(t.c->drv.BlockDepth, 0);
  Lines code = t.Code();
  Lines tail = From(code, "forend1:");
  ASSERT_FALSE(tail.empty());
  // The NEXT code of i starts right after the inner loop's end label, so leaving j steps i.
  EXPECT_EQ(tail[1], ";Next");
  EXPECT_EQ(tail.back(), "forend0:");
  EXPECT_EQ(t.ErrorOf([&] { CheckBlocksClosed(*t.c); }), -1);
}

TEST(ForNext, Errors) {
  // Error 28 covers a missing or unsuitable loop variable or equals sign, and 29 a missing or
  // misplaced end value, TO or step value. Faults of nesting and of the NEXT list carry 0 and are
  // told apart by their text.
  const std::vector<ErrorCase> cases = {
      {{"FOR A(1) = 1 TO 5"}, 28},
      {{"FOR I 1 TO 5"}, 28},
      {{"FOR"}, 28},
      {{"FOR s$ = 1 TO 5"}, 28},
      {{"FOR I = 1"}, 29},
      {{"FOR I = 1 TO"}, 29},
      {{"FOR I = \" TO \""}, 29},
      {{"FOR I = 1 STEP 2 TO 5"}, 29},
      {{"FOR I = TO 5"}, 29},
      {{"FOR I = 1 TO 5 STEP"}, 29},
      {{"NEXT"}, 0, "NEXT without FOR"},
      {{"FOR i = 1 TO 2", "NEXT i, j"}, 0, "NEXT without FOR"},
      {{"FOR i = 1 TO 2", "FOR j = 1 TO 2", "NEXT i"}, 0, "NEXT i does not close the innermost FOR loop"},
      {{"FOR i = 1 TO 2", "NEXT i j"}, 0, "Comma expected"},
      {{"FOR i = 1 TO 2", "IF 1 THEN", "NEXT"}, 0, "NEXT inside an unclosed IF block"},
      {{"FOR i = 1 TO 2", "DO", "NEXT"}, 0, "NEXT inside an unclosed DO block"},
      {{"DO", "FOR i = 1 TO 2", "LOOP"}, 0, "LOOP inside an unclosed FOR loop"},
      {{"IF 1 THEN", "FOR i = 1 TO 2", "END IF"}, 0, "END IF inside an unclosed"},
  };
  ExpectErrors<TestCompilation>(cases, [](TestCompilation& t, const std::string& s) { CompileAll(t, {s}); });
}

// A TO or STEP inside a string literal is part of the expression.
TEST(ForNext, KeywordsInsideStringsDoNotCount) {
  TestCompilation t;
  CompileAll(t, {"FOR i = LEN(\" TO \") TO LEN(\" STEP \")", "NEXT"});
  EXPECT_TRUE(t.console.text.empty());
  Lines words;
  // Only the loop's own words are compared, whatever else the string literals may add. The step of
  // 1 shows that the quoted STEP was not taken for the keyword.
  for (auto& l : t.Data())
    if (l.rfind("FOR", 0) == 0) words.push_back(l);
  EXPECT_EQ(words, (Lines{"FOR0END DD 0", "FOR0STEP DD 1"}));
}

TEST(ForNext, NestingLimitAndOpenLoopAtTheEnd) {
  TestCompilation t;
  // The same variable may serve every level; only the depth is limited.
  for (int i = 0; i < ControlState::kForVariableStackSize; ++i) CompileAll(t, {"FOR i = 1 TO 2"});
  EXPECT_EQ(t.ErrorOf([&] { CompileAll(t, {"FOR j = 1 TO 2"}); }), 0);
  EXPECT_NE(t.lastError.find("nested too deeply"), std::string::npos);
  // The refused FOR has not opened a level, so the depth still equals the limit.
  EXPECT_EQ(t.c->ctl.ForDepth, ControlState::kForVariableStackSize);
  EXPECT_EQ(t.ErrorOf([&] { CheckBlocksClosed(*t.c); }), 0);
  EXPECT_EQ(t.lastError, "FOR without NEXT");
}

}  // namespace
}  // namespace qf::test
