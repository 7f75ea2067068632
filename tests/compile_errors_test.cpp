// Whole sources the built compiler refuses: it exits with status 1, names
// the fault and writes no output.
#include <gtest/gtest.h>

#include "support/error_table.h"

namespace qf::test {
namespace {

TEST(CompilerErrors, ExpressionsNameTheirFault) {
  ExpectCompilerErrors({
      {"x = 1\nx(2) = 5\n", "Array not defined: x"},
      {"y = 2 ^ 3\n", "Invalid operation: ^"},
      {"y = 12abc\n", "Only integer number accepted: 12abc"},
      {"y = FOO(1)\n", "Array not defined: FOO"},
  });
}

// A missing operand would leave whatever EAX or ST0 held as its value.
TEST(CompilerErrors, MissingOperands) {
  ExpectCompilerErrors({
      {"a = 5 +\n", "Expression expected after + in: 5 +"},
      {"d# = 1.5 *\n", "Expression expected after * in: 1.5 *"},
      {"x = ()\n", "Expression expected: ()"},
      {"x = 7 * ()\n", "Expression expected"},
      {"PRINT STR$()\n", "Expression expected"},
      {"x = LEN()\n", "Expression expected"},
      {"PRINT UCASE$() + \"|\"\n", "Expression expected"},
      {"IF () THEN PRINT \"x\"\n", "Expression expected: ()"},
      {"DIM b(())\n", "Expression expected: ()"},
  });
}

TEST(CompilerErrors, StatementsThatCouldNotWorkAsWritten) {
  ExpectCompilerErrors({
      // The statement would run in place of the call.
      {"DECLARE SUB Push(v)\n", "A SUB or FUNCTION can't be named like a statement: Push"},
      {"DECLARE SUB Cls\n", "A SUB or FUNCTION can't be named like a statement: Cls"},
      {"GOSUB a\nEND\na:\nRETURN 1 2 3 xyz\n", "Nothing may follow RETURN: 1 2 3 xyz"},
      // The DOS code compiled before it would run in a Windows program.
      {"x = INP(96)\n%%PLATFORM: WIN32\n", "%%PLATFORM: WIN32 comes after code compiled for DOS32"},
      {"DIM a$(5)\na$(1, 2) = \"x\"\n", "Array a$ has 1 subscripts, not 2"},
      {"DIM a$(5)\nREDIM a$(3, 3)\n", "REDIM keeps the number of subscripts: a$ has 1"},
      {"DIM a$(5)\nREDIM a$(3, 3)\n", "REDIM keeps the number of subscripts: a$ has 1", "-stringformat fixedlenght"},
      // A BYREF string is a string the procedure can store into.
      {"DECLARE SUB G(BYREF s$)\na$ = \"1\"\nG a$ + \"x\"\n",
       "A BYREF string argument must be a string variable, array element or record field: a$ + \"x\""},
      {"DECLARE SUB G(BYREF s$)\nn& = 1\nG n&\n",
       "A BYREF string argument must be a string variable, array element or record field: n&"},
      // An EXPORTed procedure finds a string's length in the word before its
      // characters, which a fixed-length string lacks.
      {"DECLARE SUB E(BYREF s$) EXPORT Ex\nDIM f AS STRING * 4\nE f\n",
       "A BYREF string argument of an EXPORTed procedure must be a $ variable or $ array element: f"},
      {"DECLARE SUB E(BYREF s$) EXPORT Ex\nDECLARE SUB P(BYREF t$)\nSUB P(BYREF t$)\n  E t$\nEND SUB\n",
       "A BYREF string argument of an EXPORTed procedure must be a $ variable or $ array element: t$"},
      // Calls made before either header passed the characters' address.
      {"DECLARE SUB T(BYREF s$)\n%%IF 0 THEN\nASM_SUB T(BYREF s$)\nRETN 4\nEND ASM_SUB\n%%ENDIF\nSUB T(BYREF s$)\nEND SUB\n",
       "T is also an ASM_SUB or ASM_FUNCTION: its BYREF strings can't be passed both ways"},
  });
}

// What an array parameter is given must be an array the procedure can index
// as the caller does.
TEST(CompilerErrors, ArrayArguments) {
  const std::string declare = "DECLARE SUB T(v() AS LONG)\nDECLARE SUB S(v$())\n";
  ExpectCompilerErrors({
      {declare + "x& = 1\nT x&\n", "Array not defined: x&"},
      {declare + "DIM a(3) AS INTEGER\nT a()\n", "The array's elements are not of the parameter's type: a"},
      {declare + "DIM a(3) AS LONG\nT a(1)\n", "An array parameter takes a whole array, written name(): a(1)"},
      {declare + "DIM a(3) AS STRING * 10\nS a()\n", "A string array parameter takes an array of 132-character"},
      {declare + "DIM a$(3)\nS a$()\n", "A string array parameter takes an array of 132-character",
       "-stringformat fixedlenght"},
      {"SUB S(v$())\nREDIM v$(5)\nEND SUB\n", "An array parameter cannot be resized: v$"},
      {"SUB T(v())\nREDIM v(5)\nEND SUB\n", "An array parameter cannot be resized: v"},
  });
  // Records of another TYPE have their fields elsewhere: the procedure would
  // write past them.
  const std::string types = "TYPE A\n  x AS LONG\nEND TYPE\nTYPE B\n  y AS DOUBLE\n  z AS LONG\nEND TYPE\n";
  ExpectCompilerErrors({
      {types + "DECLARE SUB F(v() AS B)\nDIM q(3) AS A\nF q()\n", "The array's elements are not of the parameter's type: q"},
      {types + "DECLARE SUB F(v() AS B)\nDECLARE SUB G(w() AS A)\nSUB G(w() AS A)\n  F w()\nEND SUB\n",
       "The array's elements are not of the parameter's type: w"},
      {types + "DECLARE SUB F(r AS B)\nDIM s AS A\nF s\n", "The record is not of the parameter's type: s"},
      {types + "DECLARE SUB F(r AS B)\nDIM q(3) AS A\nF q(1)\n", "The record is not of the parameter's type: q(1)"},
      {types + "DECLARE SUB F(v() AS B)\nSUB F(v() AS A)\nEND SUB\n", "The parameters of F differ from its DECLARE"},
  });
}

TEST(CompilerErrors, DeclarationsNameTheirFault) {
  ExpectCompilerErrors({
      {"DIM a\nDIM b, A\n", "Variable/Constant already defined"},
      {"DEFINT A-[\n", "Invalid DEF parameters"},
      {"DIM s AS STRING 10\n", "* before string size"},
      // A number token runs on to the next blank: all of it must be the number.
      {"DIM s AS STRING * 4abc\n", "Only a number is accepted as the string size"},
      {"DIM g(2) AS STRING * 4\x07\xff\n", "Only a number is accepted as the string size"},
  });
}

// A floating constant too large for the data line it is written to would be
// stored overflowed: DOUBLE work values and FOR limits take a DQ line, and
// -fpuworkmethod extended takes DT lines for expression constants.
TEST(CompilerErrors, FloatingConstantsBeyondTheirRange) {
  ExpectCompilerErrors({
      {"d# = 1e350 * 2\n", "Number out of range: 1e350"},
      {"DIM k$(3E552)\n", "Number out of range: 3E552"},
      {"FOR x# = 0 TO 1e999\nNEXT\n", "Number out of range: 1e999"},
      {"FOR x# = 0 TO 1 STEP -2e400\nNEXT\n", "Number out of range: -2e400"},
  });
  Program p("d# = 1e350 / 1e340\nPRINT STR$(d#)\n");
  RunResult r = p.Compile("-fpuworkmethod extended");
  EXPECT_EQ(r.status, 0) << r.output;
}

TEST(CompilerErrors, BlocksLeftOpenAtTheEndOfTheSource) {
  ExpectCompilerErrors({
      {"IF 1 = 1 THEN\nCLS\n", "IF without END IF"},
      {"DO\nCLS\n", "DO without LOOP"},
      // %%ENDCOMP ends the source where it stands, also for the blocks.
      {"DO\n%%ENDCOMP\nLOOP\n", "DO without LOOP"},
      {"DECLARE SUB S\nSUB S\nFOR i = 1 TO 2\n%%ENDCOMP\nNEXT\nEND SUB\n", "FOR without NEXT"},
  });
}

}  // namespace
}  // namespace qf::test
