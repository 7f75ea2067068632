// Helpers for the IF and DO tests: the lines an expression compiles to on its
// own, so that expected listings hold exactly what the generators around the
// condition code write.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "control/loops.h"
#include "expressions/conditions.h"
#include "expressions/expression.h"
#include "support/harness.h"

namespace qf::test {

using Lines = std::vector<std::string>;

// What EvaluateExpression writes for `text` in a fresh compilation.
inline Lines ExprLines(const std::string& text, int form = kFormEax) {
  TestCompilation t;
  std::string s = text;
  EvaluateExpression(*t.c, s, form, 0);
  return t.Code();
}

// The code lines `gen` writes for `left` and then for `right`, both in one
// compilation as a condition compiles them, split into the two pieces.
template <typename Gen>
std::pair<Lines, Lines> PairLines(const std::string& left, const std::string& right, Gen gen) {
  TestCompilation a;
  gen(*a.c, left);
  Lines first = a.Code();
  TestCompilation b;
  gen(*b.c, left);
  gen(*b.c, right);
  Lines both = b.Code();
  return {first, Lines(both.begin() + static_cast<std::ptrdiff_t>(first.size()), both.end())};
}

inline void Append(Lines& to, const Lines& more) { to.insert(to.end(), more.begin(), more.end()); }
inline void Append(Lines& to, std::initializer_list<std::string> more) {
  to.insert(to.end(), more.begin(), more.end());
}

// The comment and compare code of one integer comparison.
inline Lines IntCompare(const std::string& part, const std::string& left, const std::string& right) {
  Lines out{";" + part};
  Append(out, ExprLines(left));
  out.push_back("PUSH EAX");
  Append(out, ExprLines(right));
  Append(out, {"POP EBX", "CMP EBX, EAX"});
  return out;
}

// Compiles block statements the way the compile loop hands them over: the
// keyword read, the generator called. Statements are IF, ELSEIF, ELSE,
// END IF, DO, LOOP, EXIT, GOTO and GOSUB.
inline void Compile(TestCompilation& t, std::initializer_list<std::string> statements) {
  for (const std::string& statement : statements) {
    t.SetLine(statement, 0);
    Compilation& c = *t.c;
    TokenCursor cursor = TokenCursor::OfStatement(c);
    std::string word = Upper(cursor.Next().text);
    if (word == "IF")
      CompileIf(c);
    else if (word == "ELSEIF")
      CompileElseIf(c);
    else if (word == "ELSE")
      CompileElse(c);
    else if (word == "END" && Upper(cursor.Next().text) == "IF")
      CompileEndIf(c);
    else if (word == "DO")
      CompileDo(c, cursor);
    else if (word == "LOOP")
      CompileLoop(c, cursor);
    else if (word == "EXIT")
      CompileExit(c, cursor);
    else if (word == "GOTO")
      CompileGoto(c, cursor);
    else if (word == "GOSUB")
      CompileGosub(c, cursor);
    else
      ADD_FAILURE() << "no block statement: " << statement;
  }
}

}  // namespace qf::test
