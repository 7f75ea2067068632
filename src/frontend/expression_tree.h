// An expression's text read once into a tree: its operands and operators in
// order, each parenthesised list parsed on first use and kept, and the
// dialect's precedence rule applied from one table of operators.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "driver/compilation.h"
#include "frontend/token.h"

namespace qf {

class Expression;

// One operand or operator of an expression.
struct ExprNode {
  // What a node is; each kind says which of the fields it uses.
  enum class Kind {
    kString,      // a string literal: `text` without its quotes
    kInteger,     // a whole number that fits 32 bits: `text` as written
    kReal,        // any other number: `text` as written
    kComparison,  // <, >, =, or two of them: `text`
    kComma,       // the "," between arguments
    kWord,        // a name, keyword or operator word ("AND", "<<"): `text`
    kApply,       // a word (`text`, empty for a bare group, "+" or "-" for a signed one) and its
                  // parenthesised groups: `list` their insides joined by ",", List() them parsed
    kRun,         // operands that bind tighter than what stands around them, with the
                  // operators between them: `operands`; written in parentheses
  };
  Kind kind = Kind::kWord;
  std::string text;
  std::string list;
  std::vector<ExprNode> operands;
  int column = 0;        // from 1, in the text the node was read from
  int cursorBefore = 0;  // the scanner's cursor before the node: the text before it is text.substr(0, cursorBefore)
  int cursorAfter = 0;   // and after it

  // The parsed `list` of a kApply node, made on the first call and kept.
  Expression& List() const;
  // The text the node is written as: a string in quotes, a word with its
  // groups, a run in parentheses.
  std::string Written() const;

 private:
  mutable std::shared_ptr<Expression> parsedList_;
};

// The nodes of one expression text, in order, read from the text as they are
// first asked for: an error of the text (a quote or a group left open) is
// reported on the current line when the node it is in is reached, as a
// scan of the text from its start would report it, and not before.
class Expression {
 public:
  explicit Expression(std::string text = std::string()) : text_(std::move(text)) {}
  // Nodes already made (precedence applied), with `tail` after them.
  Expression(std::vector<ExprNode> nodes, std::string tail);

  // The node at `index`, or nullptr past the end of the text.
  const ExprNode* At(Compilation& c, std::size_t index);
  // Whether the text ends with a ' comment (read to its end to tell).
  bool EndsInComment(Compilation& c);
  // The nodes before the first ":" word, or all; the text after that ":" as
  // written, trimmed (the precedence rule leaves it alone).
  const std::vector<ExprNode>& NodesBeforeColon(Compilation& c);
  const std::string& Tail() const { return tail_; }
  // Nodes read so far.
  const std::vector<ExprNode>& Nodes() const { return nodes_; }
  // The text the nodes are read from (empty for nodes already made).
  const std::string& Text() const { return text_; }

 private:
  void ReadNode(Compilation& c);

  std::string text_;
  int cursor_ = 0;  // the scanner's cursor after the last node read
  bool ended_ = false;
  bool comment_ = false;
  bool colon_ = false;
  std::vector<ExprNode> nodes_;
  std::string tail_;
};
// Hands the nodes of an expression to a generator that reads them in order
// as the scanner gave them: while the generator runs, the expression's text
// is the current line (the generator's own scan), and after each node the
// cursor and the argument text stand where NextToken would leave them.
class NodeReader {
 public:
  NodeReader(Compilation& c, Expression& tree) : c_(c), source_(&tree) {}
  // The next node's text and token kind (TokenKind); false at the end.
  bool Next(std::string& token, int& kind);
  // The node just read; nullptr at the end and after RereadFrom.
  const ExprNode* node() const { return node_; }
  // The cursor before the node just read.
  int TokenStart() const { return tokenStart_; }
  // The parsed list of the node just read when `list` is its list (read
  // once for all who evaluate it), or nullptr.
  Expression* ParsedList(const std::string& list) const {
    return node_ != nullptr && node_->kind == ExprNode::Kind::kApply && node_->list == list ? &node_->List() : nullptr;
  }
  // Reads on from the first "(" of the current line at `from` or after it
  // (nothing changes when there is none): the groups of a word are read
  // again, each as a group of its own.
  void RereadFrom(int from);

 private:
  Compilation& c_;
  Expression* source_;
  std::unique_ptr<Expression> reread_;
  int offset_ = 0;  // of the source's text in the current line
  std::size_t next_ = 0;
  const ExprNode* node_ = nullptr;
  int tokenStart_ = 0;
};

// `e` with the precedence made explicit for the strictly left-to-right
// generators: a number written "-1" where an operator is due becomes "-"
// and "1", and every stretch of operands joined by "*" and "/" (and the
// level-0 operators after them) that follows a "+" or "-" becomes a kRun.
// A stretch at the start stays as it is: it is computed first anyway. Only
// the nodes before a ":" word take part; the text after it is kept.
Expression WithPrecedence(Compilation& c, Expression& e);

// The text of `e`: its nodes written and joined by blanks, then its tail.
std::string WrittenText(const Expression& e);

}  // namespace qf
