#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/expression_tree.h"
#include "support/harness.h"

namespace qf {
namespace {

using K = ExprNode::Kind;

// The kinds of the top-level nodes, a run shown as R.
std::string Shape(const Expression& e) {
  std::string shape;
  for (const ExprNode& node : e.Nodes()) {
    if (!shape.empty()) shape += ' ';
    shape += node.kind == K::kRun ? "R" + std::to_string(node.operands.size()) : node.Written();
  }
  return shape;
}

TEST(ExpressionTree, PrecedenceFoldsRunsIntoNodes) {
  struct Case {
    const char* text;
    const char* shape;    // top-level nodes after the precedence rule
    const char* written;  // what the listing shows
  } cases[] = {
      {"a + b * c - d", "a + R3 - d", "a + (b * c) - d"},
      {"a * b + c", "a * b + c", "a * b + c"},  // a leading stretch is computed first anyway
      {"a + b * c MOD d", "a + R5", "a + (b * c MOD d)"},
      {"a -1 * 2", "a - R3", "a - (1 * 2)"},  // the sign of "-1" is the operator
      {"(a + b) * c : + d * e", "(a + b) * c", "(a + b) * c + d * e"},
      {"f(x, y) / 2 - \"s\"", "f(x, y) / 2 - \"s\"", "f(x, y) / 2 - \"s\""},
  };
  test::TestCompilation t;
  for (const Case& tc : cases) {
    Expression e(tc.text);
    const Expression ordered = WithPrecedence(*t.c, e);
    EXPECT_EQ(Shape(ordered), tc.shape) << tc.text;
    EXPECT_EQ(WrittenText(ordered), tc.written) << tc.text;
  }
}

TEST(ExpressionTree, ReadsOnlyAsFarAsAsked) {
  test::TestCompilation t;
  t.SetLine("PRINT x", 1);
  Expression e("a$ + \"b\" + (c");
  ASSERT_NE(e.At(*t.c, 2), nullptr);
  EXPECT_EQ(e.At(*t.c, 2)->kind, K::kString);
  EXPECT_EQ(e.Nodes().size(), 3u);  // the open group after it is not read yet
  EXPECT_THROW(e.At(*t.c, 4), CompileError);
  EXPECT_EQ(t.c->tok.CurrentLine, "PRINT x");  // the caller's line came back
}

TEST(ExpressionTree, ListsAreParsedOnceAndKept) {
  test::TestCompilation t;
  Expression e("f(1, g(2 * y)) ' note");
  const ExprNode* f = e.At(*t.c, 0);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->kind, K::kApply);
  EXPECT_EQ(&f->List(), &f->List());
  const ExprNode* g = f->List().At(*t.c, 2);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->text, "g");
  EXPECT_EQ(g->column, 4);
  EXPECT_EQ(g->List().At(*t.c, 2)->text, "y");
  EXPECT_EQ(e.At(*t.c, 1), nullptr);
  EXPECT_TRUE(e.EndsInComment(*t.c));
}

}  // namespace
}  // namespace qf
