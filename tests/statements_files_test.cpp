// OPEN, CLOSE, GET, PUT and SEEK.
#include <gtest/gtest.h>

#include <functional>

#include "expressions/expression.h"
#include "expressions/string_expr.h"
#include "statements/files.h"
#include "support/harness.h"
#include "symbols/addressing.h"
#include "symbols/string_decl.h"
#include "symbols/variables.h"

namespace qf {
namespace {

using test::TestCompilation;
using Lines = std::vector<std::string>;

// Globals every case can use: n% INTEGER, b BYTE, l& LONG, s! SINGLE,
// d# DOUBLE, e@ EXTENDED, addr& LONG, name$ and buffer$ strings.
void Declare(Compilation& c) {
  // The first entry spells out std::pair because the element type of the braced list is deduced
  // from it; the other entries then convert to it.
  for (auto [name, type] : {std::pair{"n%", 2}, {"b", 1}, {"l&", 3}, {"s!", 4}, {"d#", 5}, {"e@", 6}, {"addr&", 3}}) {
    int t = type;
    AddVariable(c, name, t, 0);
  }
  DeclareStringItem(c, "name$", 0, "");
  DeclareStringItem(c, "buffer$", 0, "");
}

// Code written by one statement generator, comments left out.
Lines Statement(const std::string& line, const std::function<void(Compilation&, TokenCursor&)>& generator) {
  // Each call compiles in a fresh compilation with the same globals declared in the same order, so
  // the variable references in its code match those from Eval, Str and Ptr, and their pieces can
  // stand as expected text.
  TestCompilation t;
  Declare(*t.c);
  generator(*t.c, t.Statement(line));
  return t.Instructions();
}

// The code of one building block the generators call, for the expected lines.
Lines Eval(const std::string& text) {
  TestCompilation t;
  Declare(*t.c);
  // The evaluator gets a local copy, so the caller's const text stays as it was.
  std::string copy = text;
  EvaluateExpression(*t.c, copy, kFormEax, 0);
  return t.Instructions();
}
Lines Str(const std::string& text) {
  TestCompilation t;
  Declare(*t.c);
  StringExpression(*t.c, text);
  return t.Instructions();
}
// Code that yields a variable's address, where Eval yields its value. GET and PUT with a variable
// use this one.
Lines Ptr(const std::string& text) {
  TestCompilation t;
  Declare(*t.c);
  VarPtr(*t.c, text);
  return t.Instructions();
}

// Joins the pieces in the order given. That order is the evaluation order the tests check.
Lines Cat(std::initializer_list<Lines> parts) {
  Lines out;
  for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

void Open(Compilation& c, TokenCursor& k) { OpenStatement(c, k); }
void Close(Compilation& c, TokenCursor& k) { CloseStatement(c, k); }
void Seek(Compilation& c, TokenCursor& k) { SeekStatement(c, k); }
// GET and PUT share one generator and differ in its last argument, 1 or 2. The wrappers give all
// five statements the signature that Statement and the error table take.
void Get(Compilation& c, TokenCursor& k) { GetPutStatement(c, k, 1); }
void Put(Compilation& c, TokenCursor& k) { GetPutStatement(c, k, 2); }

// The file number is evaluated first although it stands last in the statement. It waits on the
// stack while the name is evaluated, then the name goes to EBX and the number to EAX.
TEST(FileStatements, OpenEvaluatesNumberThenName) {
  Lines want = Cat({Eval("1"), {"PUSH eax"}, Str("name$"), {"MOV EBX, eax", "POP eax", "CALL OpenFile"}});
  for (const char* line : {"OPEN name$ FOR BINARY AS #1", "OPEN name$ FOR BINARY AS 1", "open name$ for binary as #1",
                           "OPEN name$ FOR BINARY ACCESS SHARED AS #1"})
    EXPECT_EQ(test::Join(Statement(line, Open)), test::Join(want)) << line;
  // An access asked is the file's only access.
  const std::pair<const char*, const char*> accesses[] = {
      {"OPEN name$ FOR BINARY ACCESS READ AS #1", "MOV ECX, 0"},
      {"OPEN name$ FOR BINARY ACCESS WRITE AS #1", "MOV ECX, 1"},
      {"open name$ for binary access read write as #1", "MOV ECX, 2"},
  };
  for (const auto& [line, access] : accesses) {
    // The access code goes to ECX after the name and number are in place, and the call changes to
    // OpenFileAccess. ACCESS SHARED above keeps the plain OpenFile call and sets no ECX.
    Lines asked = Cat({Eval("1"), {"PUSH eax"}, Str("name$"), {"MOV EBX, eax", "POP eax", access, "CALL OpenFileAccess"}});
    EXPECT_EQ(test::Join(Statement(line, Open)), test::Join(asked)) << line;
  }
  // A name built at run time, and a literal that holds the word FOR.
  EXPECT_EQ(
      test::Join(Statement("OPEN name$ + \".DAT\" FOR BINARY AS n% + 1", Open)),
      test::Join(
          Cat({Eval("n% + 1"), {"PUSH eax"}, Str("name$ + \".DAT\""), {"MOV EBX, eax", "POP eax", "CALL OpenFile"}})));
  // The quoted FOR must not be taken for the keyword, or the name would be cut at the wrong place.
  EXPECT_EQ(test::Join(Statement("OPEN \"FOR\" FOR BINARY AS 2", Open)),
            test::Join(Cat({Eval("2"), {"PUSH eax"}, Str("\"FOR\""), {"MOV EBX, eax", "POP eax", "CALL OpenFile"}})));
}

TEST(FileStatements, CloseAndSeek) {
  EXPECT_EQ(Statement("CLOSE", Close), Lines{"Call CloseAll"});
  EXPECT_EQ(test::Join(Statement("CLOSE #2", Close)), test::Join(Cat({Eval("2"), {"CALL CloseFile"}})));
  // A list closes its files one by one from left to right, each number being evaluated just before
  // its own call.
  EXPECT_EQ(test::Join(Statement("CLOSE #1, n%", Close)),
            test::Join(Cat({Eval("1"), {"CALL CloseFile"}, Eval("n%"), {"CALL CloseFile"}})));
  // The position reaches EBX as evaluated, with no adjustment: SEEK #1, 0 passes 0.
  Lines seek = Cat({Eval("1"), {"PUSH EAX"}, Eval("0"), {"MOV EBX, EAX", "POP EAX", "CALL Setfilepos"}});
  EXPECT_EQ(test::Join(Statement("SEEK #1, 0", Seek)), test::Join(seek));
  EXPECT_EQ(test::Join(Statement("SEEK 1, 0", Seek)), test::Join(seek));
}

// With the position left empty no Setfilepos call is written, so the transfer starts where the
// file stands. The count is the size in memory: 2 for n%, 10 for e@.
TEST(FileStatements, GetPutByteCountFollowsTheType) {
  struct Case {
    const char* variable;
    const char* count;
  } cases[] = {{"b", "MOV ECX, 1"},  {"n%", "MOV ECX, 2"}, {"l&", "MOV ECX, 4"},
               {"s!", "MOV ECX, 4"}, {"d#", "MOV ECX, 8"}, {"e@", "MOV ECX, 10"}};
  for (const Case& k : cases) {
    Lines want = Cat({Eval("1"),
                      {"MOV [filetmp], EAX"},
                      Ptr(k.variable),
                      {k.count, "MOV EBX, EAX", "MOV EAX, [filetmp]", "CALL FileGet"}});
    EXPECT_EQ(test::Join(Statement(std::string("GET #1, , ") + k.variable, Get)), test::Join(want)) << k.variable;
  }
}

// The seek is complete before the buffer's address is taken. For a string the count is not a
// constant: XCHG moves what the pointer code left in EBX to ECX, the count register, and the old
// ECX to EBX, the address register.
TEST(FileStatements, PutStringAtAPosition) {
  Lines want = Cat({Eval("1"),
                    {"MOV [filetmp], EAX"},
                    Eval("100"),
                    {"MOV EBX, EAX", "MOV EAX, [filetmp]", "CALL Setfilepos"},
                    Ptr("buffer$"),
                    {"XCHG ECX, EBX", "MOV EAX, [filetmp]", "CALL FilePut"}});
  EXPECT_EQ(test::Join(Statement("PUT #1, 100, buffer$", Put)), test::Join(want));
}

// In the four-part form the count precedes the address in the source, but the address is evaluated
// first and pushed. The value of addr& is itself the address, hence Eval and not Ptr; 512 ends up
// in ECX.
TEST(FileStatements, GetCountAndAddress) {
  Lines want = Cat({Eval("1"),
                    {"MOV [filetmp], EAX"},
                    Eval("1"),
                    {"MOV EBX, EAX", "MOV EAX, [filetmp]", "CALL Setfilepos"},
                    Eval("addr&"),
                    {"PUSH EAX"},
                    Eval("512"),
                    {"MOV ECX, EAX", "POP EBX", "MOV EAX, [filetmp]", "CALL FileGet"}});
  EXPECT_EQ(test::Join(Statement("GET #1, 1, 512, addr&", Get)), test::Join(want));
}

TEST(FileStatements, Errors) {
  struct Case {
    const char* line;
    std::function<void(Compilation&, TokenCursor&)> generator;
    int code;
    const char* text;
  } cases[] = {
      {"OPEN f$ FOR INPUT AS 2", Open, 38, "INPUT"},
      {"OPEN f$ BINARY AS 1", Open, 32, ""},
      {"OPEN f$ FOR BINARY 1", Open, 4, ""},
      {"OPEN f$ FOR BINARY AS", Open, 37, ""},
      {"OPEN FOR BINARY AS 1", Open, 37, ""},
      {"GET #1, 5", Get, 37, ""},
      {"PUT , , n%", Put, 37, ""},
      {"PUT #1, , ", Put, 37, ""},
      {"GET #1, , nosuch$(1)", Get, 15, "nosuch$"},  // a plain new name is created
      {"SEEK #1", Seek, 37, ""},
      {"SEEK #1, ", Seek, 37, ""},
      {"SEEK , 5", Seek, 37, ""},
  };
  // A new compilation for each case keeps the error code and text of one line from reaching the
  // next.
  for (const Case& k : cases) {
    TestCompilation t;
    Declare(*t.c);
    EXPECT_EQ(t.ErrorOf([&] { k.generator(*t.c, t.Statement(k.line)); }), k.code) << k.line;
    EXPECT_EQ(t.lastError, k.text) << k.line;
  }
}

// At most one leading # goes, so "##1" keeps its second, and an empty text comes back empty.
TEST(FileStatements, StripHash) {
  EXPECT_EQ(StripHash("#12"), "12");
  EXPECT_EQ(StripHash("12"), "12");
  EXPECT_EQ(StripHash("##1"), "#1");
  EXPECT_EQ(StripHash(""), "");
}

}  // namespace
}  // namespace qf
