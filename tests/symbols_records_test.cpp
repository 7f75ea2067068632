// TYPE records: the layout, field offsets and sizes, nested records and
// the errors of a TYPE block.
#include <gtest/gtest.h>

#include "support/harness.h"
#include "symbols/records.h"

namespace qf {
namespace {

using test::Join;
using test::TestCompilation;

// Compiles the TYPE statement `first` with `block` as the source lines that follow it.
void CompileType(TestCompilation& t, const std::string& first, const std::string& block) {
  // The same file is rewritten on every call, so one compilation can take several TYPE blocks in
  // turn.
  const std::string path = t.dir + "/src.bas";
  test::WriteFile(path, block);
  // TypeStatement gets only the first line from the tokenizer and reads the fields from this
  // channel, so it has to be open before the call.
  t.c->files.Open(kChSource, path, host::OpenMode::Input);
  t.SetLine(first, 1);
  TypeStatement(*t.c, t.Resume());
  // Frees the channel for the next CompileType on the same compilation; the nested record test
  // makes three such calls.
  t.c->files.Close(kChSource);
}

// The layout of TYPE `n`, one item a line: each field's name, offset and
// type, then the record's size.
std::string TypeFile(TestCompilation& t, std::size_t n) {
  // Layouts are indexed from 0 in the order of declaration, and at() throws when there is no
  // layout n.
  const RecordLayout& layout = t.c->sym.TypeLayouts.at(n);
  std::vector<std::string> lines;
  // SignedText puts a space before a non-negative number, so offset 2 becomes " 2 " once the
  // trailing space is added.
  auto number = [](std::int32_t v) { return SignedText(v) + " "; };
  for (const RecordField& f : layout.fields) lines.insert(lines.end(), {f.name, number(f.offset), f.typeName});
  lines.push_back(number(layout.size));
  return Join(lines);
}

TEST(Records, LayoutAndFieldLookups) {
  TestCompilation t;
  Compilation& c = *t.c;
  // The blank line and the comments add no field, and names are stored in upper case whatever the
  // source uses.
  CompileType(t, "TYPE point", "  x AS INTEGER\n\n  ' a comment\n  y AS integer ' the second\nEND TYPE\n");
  EXPECT_EQ(TypeFile(t, 0), "X\n 0 \nINTEGER\nY\n 2 \nINTEGER\n 4 \n");
  int type = -1;
  EXPECT_EQ(FieldOffset(c, "POINT", "y", type), 2);
  EXPECT_EQ(type, 2);
  // FieldOffset also leaves the end of the field it found, here offset 2 plus 2 bytes.
  EXPECT_EQ(c.sym.FieldEnd, 4);
  type = -1;
  EXPECT_EQ(FieldOffset(c, "point", "z", type), -1);
  // An unknown record gives -1 just as an unknown field does, whereas RecordSize raises error 22
  // for it.
  EXPECT_EQ(FieldOffset(c, "nosuch", "x", type), -1);
  int index = -1;
  EXPECT_EQ(RecordSize(c, "Point", index), 4);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(FirstFieldName(c, "point"), "X");
  EXPECT_EQ(t.Code().size(), 0u);  // a TYPE writes no assembly
}

// Fields are packed without padding. The number in an array field is its element count, not its
// highest index: codes(4) is 4 * 4 = 16 bytes and grid(3, 5) is 15 * 2 = 30. A fractional string
// length is rounded, so 2.6 gives 3.
TEST(Records, FieldSizesAndOffsets) {
  TestCompilation t;
  Compilation& c = *t.c;
  CompileType(t, "TYPE person",
              "name AS STRING * 20\nage AS BYTE\ncodes(4) AS LONG\ngrid(3, 5) AS INTEGER\n"
              "w AS SINGLE\nd AS DOUBLE\ne AS EXTENDED\nlast AS STRING * 2.6\nEND TYPE\n");
  struct Case {
    const char* field;
    std::int32_t offset, size;
    int type;
    // Offset plus size, which is also the offset of the next field; the last one, 92, is the
    // record's size.
    std::int32_t end;
  } cases[] = {
      {"name", 0, 20, 7, 20}, {"age", 20, 1, 1, 21}, {"codes", 21, 16, 3, 37}, {"grid", 37, 30, 2, 67},
      {"w", 67, 4, 4, 71},    {"d", 71, 8, 5, 79},   {"e", 79, 10, 6, 89},     {"LAST", 89, 3, 7, 92},
  };
  for (auto& k : cases) {
    int type = -1;
    EXPECT_EQ(FieldOffset(c, "person", k.field, type), k.offset) << k.field;
    EXPECT_EQ(type, k.type) << k.field;
    EXPECT_EQ(c.sym.FieldEnd, k.end) << k.field;
    EXPECT_EQ(FieldSize(c, "person", k.field), k.size) << k.field;
  }
  int index = 0;
  EXPECT_EQ(RecordSize(c, "person", index), 92);
}

TEST(Records, NestedRecordsListTheirInnerFields) {
  TestCompilation t;
  Compilation& c = *t.c;
  CompileType(t, "TYPE point", "x AS INTEGER\ny AS INTEGER\nEND TYPE\n");
  CompileType(t, "TYPE line", "tag AS BYTE\np AS point\nq AS Point\nEND TYPE\n");
  CompileType(t, "TYPE shape", "kind AS LONG\nedge AS line\nEND TYPE\n");
  // A record field is listed first under its own name and then once for each inner field with a
  // dotted name. The inner offsets are already moved to the outer record: Q starts at 5, so Q.Y is
  // 5 + 2 = 7.
  EXPECT_EQ(TypeFile(t, 1),
            Join({"TAG",     " 0 ", "BYTE", "P",     " 1 ", "POINT", "P.X",     " 1 ", "INTEGER", "P.Y",     " 3 ",
                  "INTEGER", "Q",   " 5 ",  "POINT", "Q.X", " 5 ",   "INTEGER", "Q.Y", " 7 ",     "INTEGER", " 9 "}));
  int type = -1;
  // Offsets add up through both levels: edge starts at 4 after the LONG, and Q.Y lies 7 bytes into
  // it, giving 11.
  EXPECT_EQ(FieldOffset(c, "shape", "edge.q.y", type), 11);
  EXPECT_EQ(type, 2);
  // Reset because the next lookup is expected to leave the variable untouched, and the 2 from the
  // previous one would hide that.
  type = -1;
  EXPECT_EQ(FieldOffset(c, "shape", "edge.p", type), 5);
  EXPECT_EQ(type, -1);  // a record field leaves the type as it was
  EXPECT_EQ(FieldSize(c, "shape", "edge.p"), 4);
  EXPECT_EQ(FieldSize(c, "shape", "edge"), 9);
  int index = 0;
  EXPECT_EQ(RecordSize(c, "shape", index), 13);
  EXPECT_EQ(index, 2);
}

// Code 0 covers several failures here, among them an absent END TYPE, a repeated field, and array
// or string sizes out of range, so 0 does not mean success. Code 4 stands for an absent AS, and 22
// for a type name not yet known, which includes the record being defined.
TEST(Records, Errors) {
  struct Case {
    const char* first;
    const char* block;
    int error;
  } cases[] = {
      {"TYPE t", "x INTEGER\nEND TYPE\n", 4},
      {"TYPE t", "s AS STRING 10\nEND TYPE\n", 5},
      {"TYPE t", "s AS STRING * n\nEND TYPE\n", 6},
      {"TYPE t", "p AS later\nEND TYPE\n", 22},
      {"TYPE t", "p AS t\nEND TYPE\n", 22},  // a TYPE inside itself
      {"TYPE t", "x AS LONG\n", 0},          // no END TYPE
      {"TYPE t", "x AS LONG\nx AS BYTE\nEND TYPE\n", 0},
      {"TYPE t", "a(0) AS LONG\nEND TYPE\n", 0},
      {"TYPE t", "a(40000) AS LONG\nEND TYPE\n", 0},
      {"TYPE t", "s AS STRING * 0\nEND TYPE\n", 0},
      {"TYPE t", "5 AS LONG\nEND TYPE\n", 3},
      {"TYPE", "", 3},
  };
  for (auto& k : cases) {
    TestCompilation t;
    int error = t.ErrorOf([&] { CompileType(t, k.first, k.block); });
    EXPECT_EQ(error, k.error) << k.block << " " << t.lastError;
  }
  // Declared twice, and inside a procedure.
  TestCompilation t;
  CompileType(t, "TYPE t", "x AS LONG\nEND TYPE\n");
  // T repeats t because record names are compared without regard to case.
  EXPECT_EQ(t.ErrorOf([&] { CompileType(t, "TYPE T", "y AS LONG\nEND TYPE\n"); }), 0);
  t.c->sym.InsideProcedure = 1;
  // The name u is new, so code 10 comes from InsideProcedure alone.
  EXPECT_EQ(t.ErrorOf([&] { CompileType(t, "TYPE u", "y AS LONG\nEND TYPE\n"); }), 10);
  int index = 0;
  EXPECT_EQ(t.ErrorOf([&] { RecordSize(*t.c, "nosuch", index); }), 22);
}

}  // namespace
}  // namespace qf
