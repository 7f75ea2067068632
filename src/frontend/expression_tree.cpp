/*
 * Turns expression text into a list of nodes, regroups that list by operator level, and writes it
 * back as text or feeds it to a generator. An Expression reads one token at a time, when a caller
 * asks for a node it does not hold yet, and keeps its own cursor between reads. WithPrecedence
 * builds a new, complete Expression from copies of the nodes. NodeReader walks either sort and
 * sets the shared scanner state in the Compilation after each node, as if the text had just been
 * scanned.
 */
#include "frontend/expression_tree.h"

#include "frontend/builtins.h"
#include "frontend/tokenizer.h"

namespace qf {

namespace {

ExprNode::Kind NodeKind(Token::Kind kind) {
  switch (kind) {
    case Token::Kind::kString: return ExprNode::Kind::kString;
    case Token::Kind::kInteger: return ExprNode::Kind::kInteger;
    case Token::Kind::kReal: return ExprNode::Kind::kReal;
    case Token::Kind::kComparison: return ExprNode::Kind::kComparison;
    case Token::Kind::kComma: return ExprNode::Kind::kComma;
    case Token::Kind::kWordList: return ExprNode::Kind::kApply;
    default: return ExprNode::Kind::kWord;
  }
}

// What follows the ":" word at `column` of `text`: the blank or TAB that
// ended the word is no part of it, a "," or a ' comment is.
std::string TextAfterColon(const std::string& text, int column) {
  const auto next = static_cast<std::size_t>(column);  // the character after the ":"
  if (next >= text.size()) return std::string();
  const char ch = text[next];
  return text.substr(ch == ' ' || ch == '\t' ? next + 1 : next);
}

void AppendWritten(std::string& line, const std::string& written) {
  if (!line.empty()) line += ' ';
  line += written;
}

bool IsNumber(const ExprNode& node) {
  return node.kind == ExprNode::Kind::kInteger || node.kind == ExprNode::Kind::kReal;
}

// Level 0 leaves the current level unchanged. Comparisons and words read together with a group
// (kApply) get it without a look-up.
int LevelOf(const ExprNode& node) {
  if (node.kind != ExprNode::Kind::kWord) return 0;
  const OperatorWord* op = FindOperator(node.text);
  return op != nullptr ? op->level : 0;
}

}  // namespace

// The cache is a shared pointer: copies of a node made after the first call share one parsed list,
// and a later change to `list` would not reach it.
Expression& ExprNode::List() const {
  if (!parsedList_) parsedList_ = std::make_shared<Expression>(list);
  return *parsedList_;
}

std::string ExprNode::Written() const {
  switch (kind) {
    case Kind::kString: return "\"" + text + "\"";
    case Kind::kApply: return text + "(" + list + ")";
    // The parentheses keep the grouping when the text is read again: b, * and c give "(b * c)".
    case Kind::kRun: {
      std::string inside;
      for (const ExprNode& node : operands) AppendWritten(inside, node.Written());
      return "(" + inside + ")";
    }
    default: return text;
  }
}

Expression::Expression(std::vector<ExprNode> nodes, std::string tail)
    : ended_(true), nodes_(std::move(nodes)), tail_(std::move(tail)) {}

void Expression::ReadNode(Compilation& c) {
  // The text is lent to the scanner for one token, and its cursor kept.
  const int before = cursor_;
  ScanScope scan(c, std::move(text_), ScanScope::Lent{});
  c.tok.LineCursor = cursor_;
  Token token = ReadToken(c);
  cursor_ = c.tok.LineCursor;
  // The text must be taken back before the scan ends, since it was moved into the scanner's
  // current line; later reads and the colon's tail need it.
  text_ = std::move(c.tok.CurrentLine);
  scan.End();
  if (token.kind == Token::Kind::kEndOfStatement) {
    ended_ = true;
    // Columns count from 1, so an end found within the text's length means that something, a
    // comment, stopped the scan early.
    comment_ = token.column <= static_cast<int>(text_.size());
    return;
  }
  ExprNode node;
  node.kind = NodeKind(token.kind);
  node.text = std::move(token.text);
  node.list = std::move(token.list);
  node.column = token.column;
  node.cursorBefore = before;
  node.cursorAfter = cursor_;
  if (!colon_ && node.kind == ExprNode::Kind::kWord && node.text == ":") {
    colon_ = true;
    tail_ = TrimText(TextAfterColon(text_, node.column));
  }
  nodes_.push_back(std::move(node));
}

// The pointer leads into nodes_, and a later read may reallocate that vector, so it should not be
// held across further reads.
const ExprNode* Expression::At(Compilation& c, std::size_t index) {
  while (index >= nodes_.size() && !ended_) ReadNode(c);
  return index < nodes_.size() ? &nodes_[index] : nullptr;
}

bool Expression::EndsInComment(Compilation& c) {
  while (!ended_) ReadNode(c);
  return comment_;
}

// The ":" node itself is in the returned vector, as are later nodes if they were read before, so
// the caller has to stop at the ":".
const std::vector<ExprNode>& Expression::NodesBeforeColon(Compilation& c) {
  while (!ended_ && !colon_) ReadNode(c);
  return nodes_;
}

int TokenKindOf(ExprNode::Kind kind) {
  switch (kind) {
    case ExprNode::Kind::kString: return kTokString;
    case ExprNode::Kind::kInteger: return kTokInteger;
    case ExprNode::Kind::kReal: return kTokReal;
    case ExprNode::Kind::kComparison: return kTokComparison;
    case ExprNode::Kind::kApply: return kTokWordList;
    // Commas and runs arrive as words. A run made by WithPrecedence has empty text, so a generator
    // must look at node() to find its operands.
    default: return kTokWord;
  }
}

bool NodeReader::Next(std::string& token, int& kind) {
  tokenStart_ = c_.tok.LineCursor;
  node_ = source_->At(c_, next_);
  if (node_ == nullptr) {
    c_.tok.ArgText.clear();
    kind = kTokWord;
    token = std::string(kEndOfLine);
    return false;
  }
  ++next_;
  // Node cursors count from the start of the source's text. After RereadFrom on "A(1)(2)" that
  // text starts at offset 1, so a cursor of 3 becomes 4 in the current line.
  tokenStart_ = offset_ + node_->cursorBefore;
  c_.tok.LineCursor = offset_ + node_->cursorAfter;
  c_.tok.ArgText = node_->list;
  token = node_->text;
  kind = TokenKindOf(node_->kind);
  return true;
}

void NodeReader::RereadFrom(int from) {
  const std::size_t open = c_.tok.CurrentLine.find('(', static_cast<std::size_t>(from < 0 ? 0 : from));
  if (open == std::string::npos) return;
  reread_ = std::make_unique<Expression>(c_.tok.CurrentLine.substr(open));
  source_ = reread_.get();
  offset_ = static_cast<int>(open);
  next_ = 0;
  // The old node may belong to the reread expression that was just replaced.
  node_ = nullptr;
}

Expression WithPrecedence(Compilation& c, Expression& e) {
  std::vector<ExprNode> nodes;
  for (const ExprNode& node : e.NodesBeforeColon(c)) {
    if (node.kind == ExprNode::Kind::kWord && node.text == ":") break;
    // An odd number of nodes so far means an operand came last. In "a * -1" the count is 2, so the
    // number keeps its sign.
    if (IsNumber(node) && node.text.size() > 1 && node.text[0] == '-' && nodes.size() % 2 == 1) {
      // "a -1" where an operator is expected: the sign is the operator.
      ExprNode sign;
      sign.text.push_back('-');
      sign.column = node.column;
      nodes.push_back(std::move(sign));
      nodes.push_back(node);
      nodes.back().text.erase(0, 1);
      ++nodes.back().column;
      continue;
    }
    nodes.push_back(node);
  }

  // Operators stand at the odd places. The stretches found, as [first, last].
  std::vector<std::pair<std::size_t, std::size_t>> runs;
  // Starting at level 2 makes a leading "*" or "/" count as a drop, which the i == 1 case catches.
  int current = 2;
  bool open = false;  // a stretch from the first operand, left as it is
  std::size_t runStart = 0;
  for (std::size_t i = 1; i < nodes.size(); i += 2) {
    if (nodes[i].Written().empty()) break;
    const int previous = current;
    const int level = LevelOf(nodes[i]);
    // In "a + b * c AND d + e" AND takes level 1 from "*", so the run covers places 2 to 6: b * c
    // AND d.
    current = level != 0 ? level : previous;
    if (current < previous) {
      if (i == 1)
        open = true;
      else
        runStart = i - 1;
    } else if (current > previous) {
      if (open)
        open = false;
      else
        runs.emplace_back(runStart, i - 1);
    }
  }
  // A stretch still unfinished at the end has no looser operator to close it: "a + b * c" gives
  // the run from 2 to 4 here.
  if (current == 1 && !open && !nodes.empty()) runs.emplace_back(runStart, nodes.size() - 1);

  // Folds each stretch into one kRun node, from the last so that the places
  // of the earlier ones stay.
  for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
    ExprNode folded;
    folded.kind = ExprNode::Kind::kRun;
    const auto first = nodes.begin() + static_cast<std::ptrdiff_t>(run->first);
    const auto last = nodes.begin() + static_cast<std::ptrdiff_t>(run->second) + 1;
    folded.operands.assign(std::make_move_iterator(first), std::make_move_iterator(last));
    *first = std::move(folded);
    nodes.erase(first + 1, last);
  }
  return Expression(std::move(nodes), e.Tail());
}

// Writes just the nodes read so far, as there is no Compilation to read more with; a result of
// WithPrecedence has them all.
std::string WrittenText(const Expression& e) {
  std::string line;
  for (const ExprNode& node : e.Nodes()) AppendWritten(line, node.Written());
  if (!e.Tail().empty()) line += " " + e.Tail();
  return line;
}

}  // namespace qf
