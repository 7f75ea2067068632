// Type codes, DEF letters and the variable tables.
#include <gtest/gtest.h>

#include "support/harness.h"
#include "symbols/variables.h"

namespace qf {
namespace {

using test::TestCompilation;

// These tests drive the symbol tables directly, mostly without a DIM statement. Names are typed by
// suffix, then by the DefLetters table that DefineLetters fills, and entries are added and read
// back through the lookups. Type codes run from 1 to 7 for BYTE, INTEGER, LONG, SINGLE, DOUBLE,
// EXTENDED and string, and 64 is added for a BYREF parameter. InsideProcedure decides which tables
// an addition or a lookup uses, so it is set before them, and ClearLocalTables starts each
// procedure with empty local tables.
int Add(Compilation& c, const std::string& name, int type, int shared = 0) {
  AddVariable(c, name, type, shared);
  return type;
}

// The suffix is tried first, then the DEF letter of the first character. Names such as _tmp, [ and
// the empty one have no DEF letter and must fall back to LONG (3) without indexing the 26-entry
// table.
TEST(TypeOfName, SuffixesAndDefLetters) {
  TestCompilation t;
  Compilation& c = *t.c;
  struct Case {
    const char* name;
    int type;
  } cases[] = {{"x$", 7},
               {"x@", 6},
               {"a%", 2},
               {"a&", 3},
               {"a#", 5},
               {"a!", 4},
               {"plain", 3},
               // A name that does not start with a letter gets the default type.
               {"_tmp", 3},
               {"1abc", 3},
               {"[", 3},
               {"", 3}};
  for (auto& k : cases) EXPECT_EQ(TypeOfName(c, k.name), k.type) << k.name;

  // The range C to D covers count, Count and dx, since the first letter is matched without regard
  // to case, while b and e on either side keep LONG.
  t.SetLine("DEFINT C-D", 1);
  DefineLetters(c, t.Resume(), 2);
  EXPECT_EQ(TypeOfName(c, "count"), 2);
  EXPECT_EQ(TypeOfName(c, "Count"), 2);
  EXPECT_EQ(TypeOfName(c, "dx"), 2);
  EXPECT_EQ(TypeOfName(c, "e"), 3);
  EXPECT_EQ(TypeOfName(c, "b"), 3);
  EXPECT_EQ(TypeOfName(c, "count&"), 3);  // the suffix wins
}

// Spaces around the dash, lower case, a trailing comment and a reversed range must all set the
// same 26 letters. The type comes from the last argument, here 5 for DOUBLE.
TEST(DefineLetters, RangeForms) {
  for (const char* line : {"DEFDBL A-Z", "DEFDBL A- Z", "DEFDBL A - Z", "DEFDBL Z-A", "DEFDBL a-z ' all"}) {
    TestCompilation t;
    t.SetLine(line, 1);
    DefineLetters(*t.c, t.Resume(), 5);
    for (int l = 0; l < 26; ++l) EXPECT_EQ(t.c->sym.DefLetters[static_cast<std::size_t>(l)], 5) << line << " " << l;
  }
}

TEST(DefineLetters, SingleLettersAndLists) {
  struct Case {
    const char* line;
    const char* letters;  // the letters that become BYTE
  } cases[] = {
      {"DEFBYT N", "N"},
      {"DEFBYT a -c", "ABC"},
      {"DEFBYT A-B, X - Y, q", "ABXYQ"},
      {"DEFBYT Z, A", "ZA"},
  };
  for (auto& k : cases) {
    TestCompilation t;
    t.SetLine(k.line, 1);
    DefineLetters(*t.c, t.Resume(), 1);
    std::string letters = k.letters;
    // Checks the letters that were not named as well: they must keep the default 3, which catches
    // a range running one letter too far.
    for (int l = 0; l < 26; ++l)
      EXPECT_EQ(t.c->sym.DefLetters[static_cast<std::size_t>(l)],
                letters.find(static_cast<char>('A' + l)) != std::string::npos ? 1 : 3)
          << k.line << " " << static_cast<char>('A' + l);
  }
}

// Code 3 is for a number where a letter belongs, and 11 for other malformed lists, such as a word
// of several letters, a dangling dash or comma, or a character outside A to Z.
TEST(DefineLetters, Errors) {
  struct Case {
    const char* line;
    int code;
  } cases[] = {
      {"DEFINT A-[", 11},   {"DEFINT [-A", 11},  {"DEFINT", 11},      {"DEFINT A-", 11},
      {"DEFINT A -", 11},   {"DEFINT A B", 11},  {"DEFINT 1-Z", 3},  // a number token, not a word
      {"DEFINT A - 5", 3},  {"DEFINT ABC", 11},  {"DEFINT A-B,", 11}, {"DEFINT A-B C", 11},
      {"DEFINT A-B, 1", 3}, {"DEFINT A-BC", 11},
  };
  for (auto& k : cases) {
    TestCompilation t;
    t.SetLine(k.line, 1);
    EXPECT_EQ(t.ErrorOf([&] { DefineLetters(*t.c, t.Resume(), 2); }), k.code) << k.line;
    // A bad list changes nothing, even when its beginning is valid: DEFINT A-B, 1 fails at the 1
    // and leaves A and B at LONG. Storing each range as it is read would break this.
    for (int l = 0; l < 26; ++l) EXPECT_EQ(t.c->sym.DefLetters[static_cast<std::size_t>(l)], 3) << k.line;
  }
}

// Each variable starts where the previous one ends: l at 0, b at 4, d at 5 and e at 13, and the 10
// bytes of the EXTENDED bring the next offset to 23.
TEST(VariableTable, GlobalOffsetsHaveNoAlignment) {
  TestCompilation t;
  Compilation& c = *t.c;
  Add(c, "l", 3);
  Add(c, "b", 1);
  Add(c, "d", 5);
  Add(c, "e", 6);
  LookupResult r;
  EXPECT_EQ(LookupName(c, "L", r), 3);
  EXPECT_EQ(r.offset, 0);
  EXPECT_EQ(LookupName(c, "b", r), 1);
  EXPECT_EQ(r.offset, 4);
  EXPECT_EQ(LookupName(c, "D", r), 5);
  EXPECT_EQ(r.offset, 5);
  // The index is the position in order of insertion, counted from 0.
  EXPECT_EQ(r.index, 2);
  EXPECT_EQ(LookupName(c, "e", r), 6);
  EXPECT_EQ(r.offset, 13);
  EXPECT_EQ(c.sym.NextGlobalOffset, 23);
  // The suffix is part of the name.
  EXPECT_EQ(LookupName(c, "l%"), -1);
  // Adding and looking up variables only changes tables and emits no instructions.
  EXPECT_EQ(t.Instructions().size(), 0u);
}

// An implicit variable gets its type from TypeOfName: idx is INTEGER through DEFINT I-K, total# is
// DOUBLE through its suffix, and n lies outside the range and is LONG. The widths put them at 0, 2
// and 10.
TEST(VariableTable, ImplicitVariablesTakeTheirNamesType) {
  TestCompilation t;
  Compilation& c = *t.c;
  t.SetLine("DEFINT I-K", 1);
  DefineLetters(c, t.Resume(), 2);
  AddImplicitVariable(c, "idx");
  AddImplicitVariable(c, "total#");
  AddImplicitVariable(c, "n");
  LookupResult r;
  EXPECT_EQ(LookupName(c, "IDX", r), 2);
  EXPECT_EQ(r.offset, 0);
  EXPECT_EQ(LookupName(c, "total#", r), 5);
  EXPECT_EQ(r.offset, 2);
  EXPECT_EQ(LookupName(c, "n", r), 3);
  EXPECT_EQ(r.offset, 10);
  EXPECT_FALSE(r.foundArray);
  EXPECT_FALSE(r.foundPointer);
}

TEST(VariableTable, SharedGlobalsAndLocalsInsideProcedures) {
  TestCompilation t;
  Compilation& c = *t.c;
  Add(c, "n", 2, 1);  // DIM SHARED n AS INTEGER
  Add(c, "hidden", 3, 0);
  LookupResult r;
  EXPECT_EQ(LookupName(c, "N", r), 2);
  // foundShared says that a lookup inside a procedure reached a shared global, not that the
  // variable was declared SHARED, so it is 0 at module level.
  EXPECT_EQ(r.foundShared, 0);

  c.sym.InsideProcedure = 1;
  ClearLocalTables(c);
  EXPECT_EQ(LookupName(c, "N", r), 2);
  EXPECT_EQ(r.foundShared, 1);
  // The same flag is also left in the symbol state, for callers that do not keep the LookupResult.
  EXPECT_EQ(c.sym.FoundShared, 1);
  EXPECT_EQ(LookupName(c, "hidden", r), -1);
  EXPECT_EQ(r.foundShared, 0);

  // A parameter named like a shared global is never found: the global is.
  AddParameterVariable(c, "n", -4, 2);
  EXPECT_EQ(LookupName(c, "n", r), 2);
  EXPECT_EQ(r.foundShared, 1);
  // Offset 0 is that of the global n; the parameter would have given -4.
  EXPECT_EQ(r.offset, 0);

  Add(c, "hidden", 5);  // a local of the same name as an unshared global
  Add(c, "k", 1);
  EXPECT_EQ(LookupName(c, "HIDDEN", r), 5);
  EXPECT_EQ(r.foundShared, 0);
  EXPECT_EQ(r.offset, 0);
  EXPECT_EQ(LookupName(c, "k", r), 1);
  // The local hidden is a DOUBLE at 0 to 7, so k follows at 8. The parameter n has its own offset
  // and takes nothing from this counter.
  EXPECT_EQ(r.offset, 8);
  EXPECT_EQ(c.sym.NextLocalOffset, 9);
  // Unchanged from the two globals, 2 + 4 bytes.
  EXPECT_EQ(c.sym.NextGlobalOffset, 6);

  // A BYREF LONG parameter is a pointer slot.
  AddParameterVariable(c, "p", -8, 67);
  // 67 is 64 for BYREF plus 3 for LONG; the lookup takes the 64 off and reports it as
  // foundPointer.
  EXPECT_EQ(LookupName(c, "P", r), 3);
  EXPECT_TRUE(r.foundPointer);
  EXPECT_EQ(r.offset, -8);

  // The next procedure starts with empty local tables.
  ClearLocalTables(c);
  EXPECT_EQ(LookupName(c, "k"), -1);
  EXPECT_EQ(c.sym.NextLocalOffset, 0);
  // Back at module level the global hidden, a LONG, is found again; the DOUBLE local of that name
  // did not replace it.
  c.sym.InsideProcedure = 0;
  EXPECT_EQ(LookupName(c, "hidden", r), 3);
}

TEST(VariableTable, HashedLookupKeepsTheFirstMatch) {
  TestCompilation t;
  Compilation& c = *t.c;
  // Two global entries with one name (only possible when a caller adds
  // without looking up): outside procedures the first one counts, inside
  // the first shared one.
  Add(c, "twin", 3, 0);
  Add(c, "TWIN", 2, 1);
  Add(c, "Twin", 1, 1);
  LookupResult r;
  EXPECT_EQ(LookupName(c, "twin", r), 3);
  EXPECT_EQ(r.index, 0);
  c.sym.InsideProcedure = 1;
  // The first entry is unshared and must be skipped, so the search cannot stop at the first equal
  // name. The match at index 1 lies at offset 4, after the LONG at index 0.
  EXPECT_EQ(LookupName(c, "twin", r), 2);
  EXPECT_EQ(r.index, 1);
  EXPECT_EQ(r.offset, 4);
}

TEST(VariableTable, ArraysAreFoundAfterScalars) {
  TestCompilation t;
  Compilation& c = *t.c;
  // The first byte of an array entry holds the type code, with 0x80 marking a shared array, and
  // the name follows it.
  AppendArrayEntry(c, std::string("\x03") + "grid", 0, 2);
  // For a record array the type code is 0, and the record's name follows after a space, closed by
  // a zero byte. That byte is appended separately because a string built from a literal stops at
  // its first zero.
  AppendArrayEntry(c, std::string("\x80") + "pts point" + std::string(1, '\0'), 0, 0);
  LookupResult r;
  EXPECT_EQ(LookupName(c, "GRID", r), 3);
  EXPECT_TRUE(r.foundArray);
  EXPECT_EQ(r.recordType, "");
  EXPECT_EQ(LookupName(c, "pts", r), 0);  // a shared record array
  EXPECT_EQ(r.index, 1);
  EXPECT_EQ(r.recordType, "point");
  EXPECT_EQ(c.sym.GlobalArrays.size(), 2u);
  c.sym.InsideProcedure = 1;
  AppendArrayEntry(c, std::string(1, static_cast<char>(0x03)) + "mine", 4, 1);
  EXPECT_EQ(c.sym.GlobalArrays.size(), 2u);  // only global arrays are released by the frame
  EXPECT_EQ(LookupName(c, "mine"), 3);
  EXPECT_EQ(LookupName(c, "grid"), -1);
  // The 0x80 mark keeps pts visible inside the procedure, while the unshared grid above is not
  // found.
  EXPECT_EQ(LookupName(c, "pts", r), 0);
  EXPECT_EQ(r.foundShared, 1);
  EXPECT_TRUE(r.foundArray);
}

TEST(StringVariables, BlockStringOffsets) {
  TestCompilation t;
  Compilation& c = *t.c;
  AddStringVariable(c, "a$", 0, 1, "");
  // The size applies to strings added from here on; a$ keeps its 500 characters, so b$ still
  // starts at 504.
  c.options.stringsize = 80;  // _SETSTRINGSIZE 80
  AddStringVariable(c, "b$", 0, 1, "");
  AddStringVariable(c, "name", 1, 2, "20");
  AddStringVariable(c, "c$", 0, 1, "");
  // The explicit length 20 of name must not leak into the default, or c$ would get the wrong size.
  EXPECT_EQ(c.options.stringsize, 80);
  EXPECT_EQ(c.sym.NextGlobalStringOffset, 504 + 84 + 20 + 84);  // kind 1: length word + characters
  std::int32_t offset = -1;
  // Starts as the opposite of the expected value, so the check below proves that the lookup set
  // it.
  bool global = false;
  EXPECT_EQ(LookupStringVariable(c, "B$", offset, global), 1);
  EXPECT_EQ(offset, 504);
  EXPECT_TRUE(global);
  EXPECT_EQ(LookupStringVariable(c, "NAME", offset, global), 2);
  EXPECT_EQ(offset, 588);
  // String variables are not numeric variables.
  EXPECT_EQ(LookupName(c, "a$"), -1);
  EXPECT_EQ(t.Instructions().size(), 0u);
  EXPECT_EQ(t.Data().size(), 0u);
}

TEST(StringVariables, LocalStringAreaAndParameters) {
  TestCompilation t;
  Compilation& c = *t.c;
  c.sym.InsideProcedure = 1;
  ClearLocalTables(c);
  Add(c, "i", 3);
  AddStringVariable(c, "s$", 0, 1, "");
  AddStringVariable(c, "u$", 0, 2, "10");
  // The first local string places its 8-byte slot after i, at 4, and u$ shares that slot, so the
  // numeric frame ends at 12 and not 20. The characters are counted apart: 504 for s$ plus 10 for
  // u$ gives 514.
  EXPECT_EQ(c.sym.LocalStringFrameSlot, 4);
  EXPECT_EQ(c.sym.NextLocalOffset, 12);
  EXPECT_EQ(c.sym.NextLocalStringOffset, 514);
  // AddStringVariable takes the offset of a parameter from this field, so it must be set before
  // the call.
  c.sym.CurrentParameterOffset = 8;
  AddStringVariable(c, "r$", 0, 65, "");
  std::int32_t offset = -1;
  bool global = true;
  EXPECT_EQ(LookupStringVariable(c, "u$", offset, global), 2);
  EXPECT_EQ(offset, 504);
  EXPECT_FALSE(global);
  // Unlike LookupName, the string lookup returns the kind with the BYREF 64 still in it: 64 + 1.
  EXPECT_EQ(LookupStringVariable(c, "R$", offset, global), 65);
  EXPECT_EQ(offset, 8);
  // A parameter uses no room in the local string area.
  EXPECT_EQ(c.sym.NextLocalStringOffset, 514);
}

// A zero size gives 22, whether it comes from the explicit text or from the default stringsize for
// kind 1, while a negative size gives code 0.
TEST(StringVariables, SizeErrors) {
  TestCompilation t;
  EXPECT_EQ(t.ErrorOf([&] { AddStringVariable(*t.c, "z", 0, 2, "0"); }), 22);
  EXPECT_EQ(t.lastError, "0");
  EXPECT_EQ(t.ErrorOf([&] { AddStringVariable(*t.c, "z", 0, 2, "-4"); }), 0);
  t.c->options.stringsize = 0;
  EXPECT_EQ(t.ErrorOf([&] { AddStringVariable(*t.c, "z$", 0, 1, ""); }), 22);
}

}  // namespace
}  // namespace qf
