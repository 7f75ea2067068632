#include "statements/console_extensions.h"

#include <cstdint>

#include "expressions/assignment.h"
#include "expressions/expression.h"
#include "expressions/integer_expr.h"
#include "expressions/string_expr.h"
#include "frontend/token.h"
#include "frontend/tokenizer.h"
#include "host/emit.h"
#include "statements/console.h"
#include "symbols/constants.h"

namespace qf {

namespace {

// A string the library prints and leaves the text position behind.
void PrintPart(Compilation& c, const std::string& expression, bool lineEnds) {
  StringExpression(c, expression);
  EmitCode(c, lineEnds ? "CALL Print" : "CALL qf_print_part");
  ReleaseTempString(c);
}

std::string Literal(const std::string& text) { return "\"" + text + "\""; }

// A string expression, or what the string generator reports as an unknown
// string (a name with "$"): PRINT's classic single item. The question
// leaves no line in the output.
bool IsStringItem(Compilation& c, const std::string& text) {
  ++c.drv.CommentsMuted;
  const bool isString = IsStringExpression(c, text) == 1;
  --c.drv.CommentsMuted;
  if (isString) return true;
  const Token first = TokenCursor(c, text).Next();
  // A "," and the end pass as words here (the end as "EOF").
  if (first.kind != Token::Kind::kWord && first.kind != Token::Kind::kComma && !first.IsEnd()) return false;
  const std::string token = first.Shown();
  std::int32_t number = 0;
  std::string value;
  double real = 0;
  return (!token.empty() && token.back() == '$') || LookupConstant(c, token, number, value, real) == kValueString;
}

}  // namespace

std::vector<ListItem> SplitList(const std::string& text, bool semicolons) {
  std::vector<ListItem> items(1);
  int depth = 0;
  bool quoted = false;
  for (char ch : text) {
    if (!quoted && ch == '\'') break;
    if (ch == '"') quoted = !quoted;
    if (!quoted && ch == '(') ++depth;
    if (!quoted && ch == ')' && depth > 0) --depth;
    if (!quoted && depth == 0 && (ch == ',' || (semicolons && ch == ';'))) {
      items.back().separator = ch;
      items.emplace_back();
      continue;
    }
    items.back().text += ch;
  }
  for (ListItem& item : items) item.text = TrimText(item.text);
  if (items.size() > 1 && items.back().text.empty()) items.pop_back();
  return items;
}

bool CompilePrintList(Compilation& c, const std::string& rest) {
  const std::vector<ListItem> items = SplitList(rest, true);
  // One string expression is PRINT's own form, line for line as ever.
  if (items.size() == 1 && items[0].separator == 0 && IsStringItem(c, items[0].text)) return false;
  c.expr.UsesExtensions = true;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const ListItem& item = items[i];
    const bool last = i + 1 == items.size() && item.separator == 0;
    if (!item.text.empty()) {
      // A number prints as STR$ gives it and a blank after it.
      if (IsStringExpression(c, item.text) == 1)
        PrintPart(c, item.text, last);
      else
        PrintPart(c, "STR$(" + item.text + ") + \" \"", last);
    } else if (last) {
      EmitCode(c, "MOV EBX, 0");
      EmitCode(c, "CALL Print");
    }
    if (item.separator == ',') EmitCode(c, "CALL qf_print_zone");
  }
  return true;
}

void CompileInput(Compilation& c, TokenCursor& cursor, bool wholeLine) {
  RequireTextWindow(c);
  c.expr.UsesExtensions = true;
  std::string rest = TrimText(cursor.Rest());
  cursor.PlaceScanner(static_cast<int>(cursor.Text().size()));
  // The prompt: a string literal and the ';' or ',' after it.
  std::string prompt;
  char after = 0;
  if (!rest.empty() && rest[0] == '"') {
    const std::size_t close = rest.find('"', 1);
    std::size_t next = close == std::string::npos ? close : rest.find_first_not_of(" \t", close + 1);
    if (next != std::string::npos && (rest[next] == ';' || rest[next] == ',')) {
      prompt = rest.substr(1, close - 1);
      after = rest[next];
      rest = TrimText(rest.substr(next + 1));
    }
  }
  if (!prompt.empty()) PrintPart(c, Literal(prompt), false);
  // INPUT asks with "? " after a prompt and ';', and without a prompt.
  if (!wholeLine && after != ',') PrintPart(c, Literal("? "), false);
  std::vector<ListItem> targets = SplitList(rest, false);
  if (targets.empty() || targets[0].text.empty() || (wholeLine && targets.size() > 1))
    ReportError(c, "", Err::kArgumentCount);
  EmitCode(c, "CALL qf_input_line");
  c.expr.ReadingInput = true;
  for (const ListItem& target : targets) {
    const Token first = TokenCursor(c, target.text).Next();
    // A "," and the end pass as names here (the end as "EOF"), as they always did.
    if (!first.IsWord() && first.kind != Token::Kind::kComma && !first.IsEnd())
      ReportError(c, first.text, Err::kNotFound);
    // A bad number is 0, as VAL makes it.
    const std::string field = wholeLine ? kInputLine : kInputField;
    AssignValue(c, first.Shown(), first.list, AssignedValue{field, "VAL(" + field + ")"});
  }
  c.expr.ReadingInput = false;
}

void CompileRandomize(Compilation& c, TokenCursor& cursor) {
  c.expr.UsesExtensions = true;
  // "RANDOMIZE (n)" came as a word with its list.
  const std::string& list = cursor.Last().list;
  std::string seed = list.empty() ? std::string() : "(" + list + ") ";
  seed = TrimText(seed + cursor.Rest());
  cursor.PlaceScanner(static_cast<int>(cursor.Text().size()));
  if (seed.empty()) seed = "TIMER";
  EvaluateExpression(c, seed, kFormFpu);
  EmitCode(c, "CALL qf_randomize");
}

}  // namespace qf
