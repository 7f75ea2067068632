// SELECT CASE: the lines written while the source is compiled, the block
// records kept for the fix-up pass, and the compare chains written there.
#include <algorithm>
#include <string>
#include <vector>

#include "control/select.h"
#include "driver_support.h"
#include "expressions/string_expr.h"
#include "flow_test_util.h"
#include "support/error_table.h"
#include "symbols/variables.h"

namespace qf::test {
namespace {

// Drives the three SELECT statements directly, so that their records and lines can be checked
// without the full compile loop.
struct SelectTest : TestCompilation {
  // Statements as the compile loop hands them over: the keyword read.
  void Run(const std::vector<std::string>& statements) {
    for (const std::string& statement : statements) {
      SetLine(statement, 0);
      // The keyword must be read before CompileSelect, CompileCase or CompileEndSelect is called,
      // as they go on from the word after it. The second word is read just when the first is END,
      // and any other statement is passed whole to Compile.
      std::string word = Upper(NextToken(*c));
      if (word == "SELECT")
        CompileSelect(*c);
      else if (word == "CASE")
        CompileCase(*c);
      else if (word == "END" && Upper(NextToken(*c)) == "SELECT")
        CompileEndSelect(*c);
      else
        Compile(*this, {statement});
    }
  }
};

// A record as its kind, whether it was closed, and its clause lines.
std::string Describe(const SelectRecord& r) {
  // A negative scope means the block belongs to the main program. A closed numeric block with two
  // clauses reads "2 closed: [CASE 1, 2] [CASE ELSE]"; a string block starts with 1.
  std::string text = NumberText(r.kind) + (r.scope >= 0 ? " proc" : "") + (r.closed ? " closed" : " open") + ":";
  for (const CaseClause& clause : r.clauses) text += " [" + clause.line + "]";
  return text;
}
std::vector<std::string> Describe(const std::vector<SelectRecord>& records) {
  std::vector<std::string> out;
  for (const SelectRecord& r : records) out.push_back(Describe(r));
  return out;
}

// The compare chain of one closed block of `clauses`.
struct ChainTest : TestCompilation {
  // Builds the record by hand, so a chain can be tested without compiling a SELECT statement.
  // `number` is the block number that the labels are to carry.
  explicit ChainTest(const Lines& clauses, int number = 0) {
    for (const std::string& l : clauses) record.clauses.push_back({l, {}});
    record.closed = true;
    number_ = number;
  }
  Lines Expand(ValueKind kind) {
    record.kind = kind;
    std::vector<SelectRecord>& records = c->ctl.SelectRecords;
    // Labels take their number from the record's position, so for number 3 three empty records go
    // in front and the jumps read select3case0. The fillers are marked closed because an open
    // record is an error in CompileSelectChains.
    SelectRecord empty;
    empty.closed = true;
    records.assign(static_cast<std::size_t>(number_), empty);
    // Pushes a copy, so changes to `record`, such as clearing `closed`, must be made before
    // Expand.
    records.push_back(record);
    CompileSelectChains(*c);
    return records.back().code;
  }
  SelectRecord record;
  int number_ = 0;
};

Lines Concat(std::initializer_list<Lines> parts) {
  Lines out;
  for (const Lines& p : parts) Append(out, p);
  return out;
}

TEST(SelectCase, IntegerBlockWithListAndElse) {
  SelectTest t;
  t.Run({"SELECT CASE a", "CASE 1, 2", "GOTO one", "CASE ELSE", "GOTO two", "END SELECT"});
  EXPECT_EQ(Describe(t.c->ctl.SelectRecords), Lines{"2 closed: [CASE 1, 2] [CASE ELSE]"});
  Lines code = t.Code();
  // The selector's own lines come from a second compilation, so this test pins what SELECT CASE
  // writes around an expression and not how the expression itself is compiled. IsStringExpression
  // has to run first, since its comment precedes the code.
  TestCompilation selector;
  IsStringExpression(*selector.c, " a");  // its comment tells what it decided
  std::string a = " a";
  EvaluateExpression(*selector.c, a, kFormEax);
  Lines head = Concat({{";SELECT CASE a"},
                       selector.Code(),
                       {"MOV [selectcmp], EAX", ";----- SELECT CASE START -----", "JMP select0end", ";----- CASE -----",
                        "select0case0:"}});
  // Guards the iterator range below, which would run past the end if too little code had been
  // written.
  ASSERT_GE(code.size(), head.size());
  EXPECT_EQ(Lines(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(head.size())), head);
  // Each CASE starts with a jump to the block's end, which keeps the clause before it from running
  // on into the next.
  Lines tail = {"JMP select0end", ";----- CASE -----", "select0case1:"};
  EXPECT_NE(std::search(code.begin(), code.end(), tail.begin(), tail.end()), code.end());
  EXPECT_EQ(Lines(code.end() - 2, code.end()), (Lines{";----- SELECT CASE END -----", "select0end:"}));
  // With no block open the number is back at -1 and the nesting depth at 0.
  EXPECT_EQ(t.c->ctl.SelectBlockNumber, -1);
  EXPECT_EQ(t.c->drv.BlockDepth, 0);

  ChainTest chain({"CASE 1, 2", "CASE ELSE"});
  // Items of one clause jump to the same label. CASE ELSE needs no compare, so its jump is
  // unconditional.
  EXPECT_EQ(chain.Expand(kValueInteger), Concat({ExprLines(" 1"),
                                                 {"CMP [selectcmp], EAX", "JE NEAR select0case0"},
                                                 ExprLines(" 2"),
                                                 {"CMP [selectcmp], EAX", "JE NEAR select0case0"},
                                                 {"JMP NEAR select0case1"}}));
}

// Each IS operator jumps when the selector stands to the item as it says.
TEST(SelectCase, IsOperatorsOnEachNumericKind) {
  struct Case {
    std::string op, integer, extended, dbl;
  };
  // The two floating columns are mirror images because the operands trade places. The extended
  // form compares the selector with the item, the double form the item with the selector. For IS
  // <= 7 and a selector of 5, the first finds 5 not above 7 (JNA) and the second finds 7 not below
  // 5 (JNB).
  const std::vector<Case> cases = {
      {"=", "JE", "JE", "JE"},     {"<>", "JNE", "JNE", "JNE"}, {"<=", "JLE", "JNA", "JNB"},
      {"=<", "JLE", "JNA", "JNB"}, {">=", "JGE", "JNB", "JNA"}, {"=>", "JGE", "JNB", "JNA"},
      {">", "JG", "JNBE", "JNAE"}, {"<", "JL", "JNAE", "JNBE"}, {"><", "JNE", "JNE", "JNE"},
  };
  for (const Case& k : cases) {
    const std::string clause = "CASE IS " + k.op + " 7";
    ChainTest i({clause}, 3);
    EXPECT_EQ(i.Expand(kValueInteger),
              Concat({ExprLines(" 7"), {"CMP [selectcmp], EAX", k.integer + " NEAR select3case0"}}))
        << k.op;
    ChainTest e({clause}, 3);
    // With this setting the selector is kept as a TWORD and loaded onto the FPU above the item, so
    // FCOMPP pops both. In the default case below it stays in memory as a QWORD, and FCOMP pops
    // the item alone. Either way nothing is left on the FPU stack.
    e.c->options.fpuworkmethod = 6;
    EXPECT_EQ(
        e.Expand(kValueFloat),
        Concat({ExprLines(" 7", kFormFpu),
                {"FLD TWORD [selectcmp]", "FCOMPP st1, st0", "FSTSW AX", "SAHF", k.extended + " NEAR select3case0"}}))
        << k.op;
    ChainTest d({clause}, 3);
    EXPECT_EQ(d.Expand(kValueFloat),
              Concat({ExprLines(" 7", kFormFpu),
                      {"", "FCOMP QWORD [selectcmp]", "FSTSW AX", "SAHF", k.dbl + " NEAR select3case0"}}))
        << k.op;
  }
}

// How the items of a clause line are cut out of it.
TEST(SelectCase, ItemsOfAClauseLine) {
  struct Case {
    std::string line;
    std::vector<std::pair<std::string, std::string>> items;  // operator, text
  };
  // Commas inside parentheses or quotes do not split an item. Blanks after a comma or an operator
  // stay in the text, so later items begin with one. The word CASE is found in any case and after
  // a label.
  const std::vector<Case> cases = {
      {"CASE 1, 2, 3", {{"", "1"}, {"", " 2"}, {"", " 3"}}},
      {"CASE IS >= 5, 7", {{">=", " 5"}, {"", " 7"}}},
      {"case is < 5", {{"<", " 5"}}},
      {"CASE IS >5", {{">", "5"}}},  // the operand keeps its first character
      {"CASE f(1, 2), \"a,b\"", {{"", "f(1, 2)"}, {"", " \"a,b\""}}},
      {"CASE 2 TO 4", {{"", "2 TO 4"}}},
      {"here: CASE 9", {{"", "9"}}},
  };
  for (const Case& k : cases) {
    TestCompilation t;
    t.SetLine(k.line);
    std::vector<std::pair<std::string, std::string>> got;
    // Shared by all calls on the line, so NextCaseItem must clear it: in "IS >= 5, 7" the 7 has to
    // come back without an operator.
    std::string op;
    bool end = false;
    // The limit of 10 ends the loop if `end` is never set, and the comparison then fails instead
    // of hanging.
    while (!end && got.size() < 10) {
      std::string item = NextCaseItem(*t.c, op, end);
      got.emplace_back(op, item);
    }
    EXPECT_EQ(got, k.items) << k.line;
  }
}

// An integer selector meets a floating value on the FPU: 2.5 equals no integer.
TEST(SelectCase, IntegerSelectorWithFloatingValue) {
  ChainTest t({"CASE 2.5"});
  // FILD brings the selector to the FPU as a floating value. Had 2.5 been turned into an integer
  // for a plain CMP, it would have matched whichever whole number it became.
  EXPECT_EQ(t.Expand(kValueInteger),
            Concat({ExprLines(" 2.5", kFormFpu),
                    {"FILD DWORD [selectcmp]", "FCOMPP st1, st0", "FSTSW AX", "SAHF", "JE NEAR select0case0"}}));
}

TEST(SelectCase, ElseIsAnItemWhateverItsCaseOrBlanks) {
  ChainTest t({"CASE 1", "case  else", "CASE Else, 4"});
  // ELSE may stand anywhere in a list. The items after it are still compiled, so the compare for 4
  // is written although the jump before it is unconditional.
  EXPECT_EQ(t.Expand(kValueInteger), Concat({ExprLines(" 1"),
                                             {"CMP [selectcmp], EAX", "JE NEAR select0case0"},
                                             {"JMP NEAR select0case1", "JMP NEAR select0case2"},
                                             ExprLines(" 4"),
                                             {"CMP [selectcmp], EAX", "JE NEAR select0case2"}}));
}

// A string selector compares with CmpStrings; its temporary is given back at
// each clause entry and after the chain.
TEST(SelectCase, StringBlock) {
  SelectTest t;
  // The size appears in the code as a shift count: SHL by 8 makes each temporary 256 bytes. Every
  // compilation compared here needs the same setting.
  t.c->options.tempstringsize = 8;
  t.Run({"SELECT CASE \"k\"", "CASE \"x\"", "CASE IS < \"m\", IS <> \"q\"", "END SELECT"});
  Lines code = t.Code();
  TestCompilation w;
  w.c->options.tempstringsize = 8;
  IsStringExpression(*w.c, " \"k\"");
  StringExpression(*w.c, " \"k\"");
  Lines want = w.Code();
  // Each clause gives the selector's temporary back on entry, because a match jumps there out of
  // the middle of the chain and never reaches the release at its end.
  Append(want, {"MOV [selectcmp], EAX", ";----- SELECT CASE START -----", "JMP select0end", ";----- CASE -----",
                "select0case0:", "DEC DWORD [curtmpblock]", "JMP select0end", ";----- CASE -----",
                "select0case1:", "DEC DWORD [curtmpblock]", ";----- SELECT CASE END -----", "select0end:"});
  want.insert(want.begin(), ";SELECT CASE \"k\"");
  EXPECT_EQ(code, want);
  EXPECT_EQ(Describe(t.c->ctl.SelectRecords), Lines{"1 closed: [CASE \"x\"] [CASE IS < \"m\", IS <> \"q\"]"});

  ChainTest chain({"CASE \"x\"", "CASE IS < \"m\", IS <> \"q\""});
  chain.c->options.tempstringsize = 8;
  TestCompilation expected;
  expected.c->options.tempstringsize = 8;
  // Writes the lines expected for one item. Once the item is built, the selector is the temporary
  // just below it: with curtmpblock at 3, EAX gets the offset 2 * 256 = 512 and EBX gets 768. The
  // item's temporary is then given back, so the selector is the newest one again for the next
  // item.
  auto compare = [&](const std::string& item, std::initializer_list<std::string> jump) {
    StringExpression(*expected.c, item);
    for (const char* l :
         {"MOV EAX, [curtmpblock]", "DEC EAX", "SHL EAX,  8", "ADD EAX, [tmpblockoffset]", "MOV EBX, [curtmpblock]",
          "SHL EBX,  8", "ADD EBX, [tmpblockoffset]", "DEC DWORD [curtmpblock]", "CALL CmpStrings"})
      EmitCode(*expected.c, l);
    for (const std::string& l : jump) EmitCode(*expected.c, l);
  };
  // CmpStrings answers in two registers: EAX is 1 for equal strings, which serves = and <>, and
  // the sign of ECX gives the order, which serves <.
  compare("\"x\"", {"CMP EAX, 1", "JE NEAR select0case0"});
  compare(" \"m\"", {"CMP ECX, 0", "JL NEAR select0case1"});
  compare(" \"q\"", {"CMP EAX, 1", "JNE NEAR select0case1"});
  // Reached when no clause matched; a match has already released the selector at its clause entry.
  // Each path must do so once.
  EmitCode(*expected.c, "DEC DWORD [curtmpblock]");
  EXPECT_EQ(chain.Expand(kValueString), expected.Code());
}

// low TO high: below low passes the item over, up to high selects.
TEST(SelectCase, Ranges) {
  ChainTest t({"CASE 2 TO 4, 9"}, 1);
  // A selector of 3 passes the JL and takes the JLE to the clause. 1 leaves at the JL, and 9 fails
  // the JLE; both arrive at select1range0, where the next item is tried.
  EXPECT_EQ(t.Expand(kValueInteger), Concat({ExprLines("2 "),
                                             {"CMP [selectcmp], EAX", "JL NEAR select1range0"},
                                             ExprLines("4"),
                                             {"CMP [selectcmp], EAX", "JLE NEAR select1case0", "select1range0:"},
                                             ExprLines(" 9"),
                                             {"CMP [selectcmp], EAX", "JE NEAR select1case0"}}));

  ChainTest text({"CASE \"b\" TO \"d\""});
  Lines chain = text.Expand(kValueString);
  Lines jumps;
  // Keeps the compares, jumps and labels and leaves out the string-building lines, which
  // StringBlock covers.
  for (const std::string& l : chain)
    if (l.rfind("CMP ", 0) == 0 || l.rfind("J", 0) == 0 || l.back() == ':') jumps.push_back(l);
  EXPECT_EQ(jumps,
            (Lines{"CMP ECX, 0", "JL NEAR select0range0", "CMP ECX, 0", "JLE NEAR select0case0", "select0range0:"}));
}

TEST(SelectCase, EmptyBlocks) {
  ChainTest numeric({});
  EXPECT_EQ(numeric.Expand(kValueInteger), Lines{});
  ChainTest text({});
  // Even without clauses the selector's temporary has to be given back.
  EXPECT_EQ(text.Expand(kValueString), Lines{"DEC DWORD [curtmpblock]"});
}

// A nested block has a record of its own and none of its clauses land in
// the enclosing block's; records are numbered program-wide like the blocks.
TEST(SelectCase, NestedBlocks) {
  SelectTest t;
  // Numbers are handed out in the order of the SELECT statements: the outer block is 0, the inner
  // 1, the one after both 2. After the inner END SELECT, CASE 2 must continue block 0 as its
  // second clause.
  t.Run({"SELECT CASE a", "CASE 1", "SELECT CASE \"k\"", "CASE \"5\"", "END SELECT", "CASE 2", "END SELECT",
         "SELECT CASE c", "CASE 3", "END SELECT"});
  EXPECT_EQ(Describe(t.c->ctl.SelectRecords),
            (Lines{"2 closed: [CASE 1] [CASE 2]", "1 closed: [CASE \"5\"]", "2 closed: [CASE 3]"}));
  Lines code = t.Instructions();
  for (const char* label : {"select0case0:", "select1case0:", "select1end:", "select0case1:", "select0end:",
                            "select2case0:", "select2end:"})
    EXPECT_NE(std::find(code.begin(), code.end(), label), code.end()) << label;

  CompileSelectChains(*t.c);
  EXPECT_EQ(t.c->ctl.SelectRecords[0].code,
            Concat({ExprLines(" 1"),
                    {"CMP [selectcmp], EAX", "JE NEAR select0case0"},
                    ExprLines(" 2"),
                    {"CMP [selectcmp], EAX", "JE NEAR select0case1"}}));
}

TEST(SelectCase, Errors) {
  // A CASE with no block open is 33, an END SELECT that closes none or meets an open IF is 30, and
  // IS without an operator is 32. The mistakes numbered 0 include an item of the wrong type and a
  // missing item.
  const std::vector<ErrorCase> cases = {
      {{"SELECT a"}, 16},
      {{"CASE 1"}, 33},
      {{"SELECT CASE a", "END SELECT", "CASE 1"}, 33},
      {{"END SELECT"}, 30},
      {{"SELECT CASE a", "IF a > 1 THEN", "END SELECT"}, 30},
      {{"SELECT CASE a", "CASE IS 5"}, 32},
      {{"SELECT CASE a", "CASE IS , 5"}, 32},
      {{"SELECT CASE a", "CASE \"x\""}, 0},        // a string item on an integer block
      {{"SELECT CASE \"k\"", "CASE 5"}, 0},        // and the other way round
      {{"SELECT CASE a", "CASE 1,"}, 0},           // an item is missing
      {{"SELECT CASE"}, 0},                        // no value
      {{"SELECT CASE a", "DO", "END SELECT"}, 0},  // DO still open
      {{"SELECT CASE a", "IF a > 1 THEN", "CASE 2"}, 0},
  };
  ExpectErrors<SelectTest>(cases, [](SelectTest& t, const std::string& s) { t.Run({s}); });
  // The items of a block in a procedure are compiled in its scope, kept at
  // its end: a local names the procedure's frame.
  SelectTest p;
  // Sets up by hand what a procedure would provide: the flag and one local variable.
  p.c->sym.InsideProcedure = 1;
  int type = kTypeLong;
  AddVariable(*p.c, "here&", type, 0);
  p.Run({"SELECT CASE here&", "CASE 1, here& + 1", "END SELECT"});
  // The scope has to be kept before the local tables are cleared, or here& could no longer be
  // resolved when the chain is compiled.
  KeepProcedureScope(*p.c);
  ClearLocalTables(*p.c);
  p.c->sym.InsideProcedure = 0;
  p.c->files.CloseAll();
  CompileSelectChains(*p.c);
  EXPECT_EQ(Describe(p.c->ctl.SelectRecords), Lines{"2 proc closed: [CASE 1, here& + 1]"});
  const Lines& chain = p.c->ctl.SelectRecords[0].code;
  // This marker goes with access to a procedure's frame, so finding it shows that here& was taken
  // as the local.
  EXPECT_NE(std::find(chain.begin(), chain.end(), "___STACKEDIT1___"), chain.end()) << Join(chain);
  // The procedure's scope was in force for its own chain alone; afterwards the state is that of
  // the main program again.
  EXPECT_EQ(p.c->sym.InsideProcedure, 0);
  EXPECT_TRUE(p.c->sym.Local.VariableTable.empty());

  // A block whose END SELECT was never compiled.
  ChainTest cut({"CASE 1"});
  // Expand must report the open record with error 31 instead of writing its chain; no message text
  // of its own comes with it.
  cut.record.closed = false;
  EXPECT_EQ(cut.ErrorOf([&] { cut.Expand(kValueInteger); }), 31);
  EXPECT_EQ(cut.lastError, "");
}

// Items are compiled after the whole source; their errors still name the
// CASE line.
TEST(SelectCase, ErrorInAnItemNamesItsLine) {
  TestCompilation t;
  WriteFile(t.dir + "/main.bas", "a& = 1\nSELECT CASE a&\nCASE 1\nCASE 2, nosuch(3)\nEND SELECT\nPRINT \"x\"\n");
  QforgeRun r = RunQforge("-basfile " + t.dir + "/main.bas -outfile " + t.dir + "/main.asm", {{"TEMP", t.dir}});
  EXPECT_NE(r.text.find("Error  18"), std::string::npos) << r.text;
  EXPECT_NE(r.text.find("At line:  4"), std::string::npos) << r.text;
  EXPECT_NE(r.text.find("CASE 2, nosuch(3)"), std::string::npos) << r.text;
}

TEST(SelectCase, BlockLeftOpenIsReported) {
  SelectTest t;
  t.Run({"SELECT CASE a", "CASE 1"});
  // Nothing is wrong with the two statements themselves; the open block is found by the check at
  // the end. Error 0 carries its own text, which is compared as well.
  EXPECT_EQ(t.ErrorOf([&] { CheckBlocksClosed(*t.c); }), 0);
  EXPECT_EQ(t.lastError, "SELECT CASE without END SELECT");
}

}  // namespace
}  // namespace qf::test
