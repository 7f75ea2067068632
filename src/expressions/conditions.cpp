#include "expressions/conditions.h"

#include <cstddef>
#include <vector>

#include "expressions/expression.h"
#include "expressions/string_expr.h"
#include "frontend/builtins.h"
#include "frontend/tokenizer.h"
#include "host/emit.h"
#include "host/label_formats.h"
#include "symbols/declare.h"

namespace qf {

namespace {

struct ConditionPart {
  std::string text;
  int connector = 0;  // 0 none, 1 "|", 2 "&": what joins the part to the one before
  bool negated = false;
};

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

bool WordAt(const std::string& text, std::size_t pos, std::string_view word) {
  return pos + word.size() <= text.size() && Upper(std::string_view(text).substr(pos, word.size())) == word;
}

// Cuts the condition after LineCursor into its comparisons. A part is joined
// to the one before by a "&" or "|" with a blank or TAB on both sides, and may
// begin with the word NOT. Nothing inside double quotes counts.
std::vector<ConditionPart> SplitCondition(Compilation& c, bool endsAtThen) {
  const std::string& line = c.tok.CurrentLine;
  std::size_t start = c.tok.LineCursor < 0 ? 0 : static_cast<std::size_t>(c.tok.LineCursor);
  if (start > line.size()) start = line.size();
  const std::string text = line.substr(start);

  std::vector<ConditionPart> parts;
  ConditionPart current;
  std::size_t partStart = 0;
  bool inQuotes = false;
  bool atPartStart = true;  // nothing but blanks seen in the current part yet

  auto finishPart = [&](std::size_t end) {
    if (static_cast<int>(parts.size()) >= kMaxConditionParts)
      ReportError(c, "Condition too long: at most " + NumberText(kMaxConditionParts) + " comparisons can be joined with & and |");
    current.text = TrimText(std::string_view(text).substr(partStart, end - partStart));
    parts.push_back(current);
  };

  for (std::size_t p = 0; p < text.size(); ++p) {
    char ch = text[p];
    if (ch == '"') {
      inQuotes = !inQuotes;
      atPartStart = false;
      continue;
    }
    if (inQuotes) continue;
    if (endsAtThen && (p == 0 || IsBlank(text[p - 1])) && WordAt(text, p, "THEN") &&
        (p + 4 == text.size() || IsBlank(text[p + 4]))) {
      finishPart(p == 0 ? 0 : p - 1);
      c.tok.LineCursor = static_cast<int>(start + p + 4);
      return parts;
    }
    if (IsBlank(ch)) continue;
    if (atPartStart) {
      atPartStart = false;
      // NOT counts only as a word of its own.
      if (WordAt(text, p, "NOT") && (p + 3 == text.size() || IsBlank(text[p + 3]) || text[p + 3] == '(')) {
        current.negated = true;
        partStart = p + 3;
        p += 2;
        continue;
      }
    }
    if ((ch == '&' || ch == '|') && p > 0 && IsBlank(text[p - 1]) && p + 1 < text.size() && IsBlank(text[p + 1])) {
      finishPart(p);
      current = ConditionPart{};
      current.connector = ch == '|' ? 1 : 2;
      partStart = p + 1;
      atPartStart = true;
    }
  }
  if (endsAtThen) ReportError(c, "", Err::kIfWithoutThen);
  finishPart(text.size());
  c.tok.LineCursor = static_cast<int>(line.size()) + 1;
  return parts;
}

// Whether `text` holds a comparison operator outside parentheses and quotes.
bool HasComparison(Compilation& c, const std::string& text) {
  ScanScope scan(c, text);
  bool found = false;
  for (;;) {
    int kind = 0;
    const std::string token = NextToken(c, kind);
    if (kind == kTokWord && token == kEndOfLine) break;
    if (kind == kTokComparison) {
      found = true;
      break;
    }
  }
  scan.End();
  return found;
}

// "(a < b)" compares as "a < b" (also "DO WHILE(a < b)"): a part that is one
// parenthesised group around a comparison loses its parentheses, or the
// expression generators would meet the comparison operator. A group around a
// value alone, "(x)" or "(a + b)", is left to them.
std::string WithoutGroupAround(Compilation& c, const std::string& text) {
  std::string inner = text;
  for (;;) {
    ScanScope scan(c, inner);
    int kind = 0;
    const std::string first = NextToken(c, kind);
    const bool group = kind == kTokWordList && first.empty();
    const std::string content = c.tok.ArgText;
    const std::string next = NextToken(c, kind);
    const bool alone = kind == kTokWord && next == kEndOfLine;
    scan.End();
    if (!group || !alone) break;
    inner = TrimText(content);
  }
  return inner != text && HasComparison(c, inner) ? inner : text;
}

enum class CompareKind { kInteger, kFloating, kString };

// The jump taken when a comparison fails (or, with NOT, when it holds):
// index 0 plain, 1 negated.
const char* const* JumpsFor(const std::string& op, CompareKind kind) {
  static constexpr const char* kFloat[][2] = {{"JNE ", "JE "},   {"JNA ", "JA "},   {"JNB ", "JB "},
                                              {"JNAE ", "JAE "}, {"JNBE ", "JBE "}, {"JE ", "JNE "}};
  static constexpr const char* kInt[][2] = {{"JNE ", "JE "},   {"JNG ", "JG "},   {"JNL ", "JL "},
                                            {"JNGE ", "JGE "}, {"JNLE ", "JLE "}, {"JE ", "JNE "}};
  const Comparison comparison = FindComparison(op);
  if (comparison == Comparison::kNone) return nullptr;
  const auto row = static_cast<std::size_t>(comparison);
  return kind == CompareKind::kFloating ? kFloat[row] : kInt[row];
}

bool IsOrdering(const std::string& op) {
  const Comparison comparison = FindComparison(op);
  return comparison != Comparison::kEqual && comparison != Comparison::kNotEqual;
}

// Whether `text` calls one of the program's FUNCTIONs, also inside an
// argument list or a parenthesised group.
bool CallsFunction(Compilation& c, const std::string& text) {
  std::vector<std::string> pending{text};
  while (!pending.empty()) {
    const std::string piece = std::move(pending.back());
    pending.pop_back();
    ScanScope scan(c, piece);
    bool found = false;
    for (;;) {
      int kind = 0;
      const std::string token = NextToken(c, kind);
      if (kind == kTokWord && token == kEndOfLine) break;
      if (kind != kTokWord && kind != kTokWordList) continue;
      int index = 0;
      if (!token.empty() && FindFunction(c, Upper(token), index) != 0) {
        found = true;
        break;
      }
      if (kind == kTokWordList) pending.push_back(c.tok.ArgText);
    }
    scan.End();
    if (found) return true;
  }
  return false;
}

void CompareNumbers(Compilation& c, std::string left, std::string right, CompareKind kind) {
  if (kind == CompareKind::kFloating) {
    const char* size = TypeSizeWord(c.options.fpuworkmethod);
    // The left value waits in a fixed scratch word, unless the right side
    // calls a FUNCTION: a condition in that FUNCTION uses the same word, so
    // the value waits on the machine stack instead.
    const bool call = CallsFunction(c, right);
    const std::string slot = call ? std::string("[ESP]") : std::string("[tmpfpuvar4]");
    EvaluateExpression(c, left, kFormFpu, 0);
    if (call) EmitCode(c, "SUB ESP, 12");
    EmitCode(c, std::string("FSTP ") + size + " " + slot);
    EvaluateExpression(c, right, kFormFpu, 0);
    EmitCode(c, std::string("FLD ") + size + " " + slot);
    if (call) EmitCode(c, "ADD ESP, 12");
    EmitCode(c, "FCOMPP");
    EmitCode(c, "FSTSW AX");
    EmitCode(c, "SAHF");
  } else {
    EvaluateExpression(c, left, kFormEax, 0);
    EmitCode(c, "PUSH EAX");
    EvaluateExpression(c, right, kFormEax, 0);
    EmitCode(c, "POP EBX");
    EmitCode(c, "CMP EBX, EAX");
  }
}

void CompareStrings(Compilation& c, const std::string& left, const std::string& right, bool ordering) {
  const std::string shift = SignedText(c.options.tempstringsize);
  StringExpression(c, left);
  HoldTemporaries(c, 1, left);
  StringExpression(c, right);
  HoldTemporaries(c, -1, left);
  EmitCode(c, "MOV EAX, [curtmpblock]");
  EmitCode(c, "DEC EAX");
  EmitCode(c, "SHL EAX, " + shift);
  EmitCode(c, "ADD EAX, [tmpblockoffset]");
  EmitCode(c, "MOV EBX, [curtmpblock]");
  EmitCode(c, "SHL EBX, " + shift);
  EmitCode(c, "ADD EBX, [tmpblockoffset]");
  ReleaseTempString(c);
  ReleaseTempString(c);
  EmitCode(c, "CALL CmpStrings");
  // CmpStrings also leaves the order in ECX (-1, 0, 1: bytes, then lengths),
  // which the signed jumps of the integer comparisons test.
  EmitCode(c, ordering ? "CMP ECX, 0" : "CMP EAX, 1");
}

std::string IfLabel(const char* word, int number, const char* middle, int index) {
  return std::string(word) + NumberText(number) + middle + NumberText(index);
}

// The IF block that ELSEIF, ELSE or END IF (`what`) belongs to; stops when no
// IF block is open or when a block opened inside it is still open.
OpenIfBlock& InnermostIf(Compilation& c, const std::string& what) {
  if (c.expr.OpenIfBlocks.empty()) ReportError(c, what + " without IF");
  OpenIfBlock& block = c.expr.OpenIfBlocks.back();
  if (c.drv.BlockDepth != block.blockDepth) {
    bool doInside = !c.ctl.OpenDoBlocks.empty() && c.ctl.OpenDoBlocks.back().blockDepth > block.blockDepth;
    ReportError(
        c, what + " inside an unclosed " +
               (doInside ? std::string("DO block (LOOP missing)") : std::string("FOR, SELECT CASE or %%IF block")));
  }
  return block;
}

void CompileBranchCondition(Compilation& c, OpenIfBlock& block) {
  const int n = c.expr.CurrentIfBlock;
  const int m = c.expr.CurrentIfBranch;
  ConditionSettings s;
  s.endsAtThen = true;
  s.orLabel = "OR" + NumberText(n) + "label";
  s.firstOrGroup = block.nextOrGroup;
  s.passTarget = IfLabel("IF", n, "code", m);
  s.failTarget = IfLabel("ELSE", n, "label", m);
  block.nextOrGroup += CompileCondition(c, s);
  EmitCode(c, s.passTarget + ":");
}

}  // namespace

int CompileCondition(Compilation& c, const ConditionSettings& s) {
  WriteComment(c, c.tok.CurrentLine);
  const std::vector<ConditionPart> parts = SplitCondition(c, s.endsAtThen);

  int orCount = 0;
  for (const ConditionPart& part : parts)
    if (part.connector == 1) ++orCount;

  int group = 0;  // OR groups passed
  for (const ConditionPart& part : parts) {
    if (part.text.empty()) ReportError(c, "Condition expected");
    std::string left, right, op;
    SplitComparison(c, WithoutGroupAround(c, part.text), left, right, op);
    left = TrimText(left);
    right = TrimText(right);
    if (op.empty()) {
      // A bare value holds when it is not zero.
      right = "0";
      op = "<>";
    } else if (left.empty() || right.empty()) {
      ReportError(c, "Value missing on one side of the comparison: " + part.text);
    }

    if (part.connector == 1) {
      EmitCode(c, "JMP " + s.passTarget);
      EmitCode(c, s.orLabel + NumberText(s.firstOrGroup + group) + ":");
      ++group;
    }

    const int leftKind = IsStringExpression(c, left);
    if (leftKind != IsStringExpression(c, right)) ReportError(c, "", Err::kIfMismatch);

    const std::string target = group < orCount ? s.orLabel + NumberText(s.firstOrGroup + group) : s.failTarget;

    CompareKind kind = CompareKind::kInteger;
    if (leftKind == 1) {
      kind = CompareKind::kString;
    } else {
      int split = 0;
      if (ClassifyExpression(c, left, split) == kValueFloat || ClassifyExpression(c, right, split) == kValueFloat ||
          ReadsVal(c, left) || ReadsVal(c, right))
        kind = CompareKind::kFloating;
    }

    WriteComment(c, part.text);
    if (kind == CompareKind::kString)
      CompareStrings(c, left, right, IsOrdering(op));
    else
      CompareNumbers(c, left, right, kind);

    if (const char* const* jumps = JumpsFor(op, kind)) EmitCode(c, jumps[part.negated ? 1 : 0] + target);
  }
  return orCount;
}

void CompileIf(Compilation& c) {
  PushBlockValue(c, c.expr.CurrentIfBlock);
  PushBlockValue(c, c.expr.CurrentIfBranch);
  OpenIfBlock block;
  block.savedNumber = c.expr.CurrentIfBlock;
  block.savedBranch = c.expr.CurrentIfBranch;
  block.blockDepth = c.drv.BlockDepth;
  block.opened = CurrentPlace(c, "IF");
  c.expr.OpenIfBlocks.push_back(block);
  c.expr.CurrentIfBranch = 0;
  c.expr.CurrentIfBlock = c.expr.IfCounter;
  CompileBranchCondition(c, c.expr.OpenIfBlocks.back());
  ++c.expr.IfCounter;
}

void CompileElseIf(Compilation& c) {
  OpenIfBlock& block = InnermostIf(c, "ELSEIF");
  if (block.sawElse) ReportError(c, "ELSEIF after ELSE");
  const int n = c.expr.CurrentIfBlock;
  EmitCode(c, "JMP " + genlabel::AfterIf(n));
  EmitCode(c, IfLabel("ELSE", n, "label", c.expr.CurrentIfBranch) + ":");
  ++c.expr.CurrentIfBranch;
  CompileBranchCondition(c, block);
}

void CompileElse(Compilation& c) {
  OpenIfBlock& block = InnermostIf(c, "ELSE");
  if (block.sawElse) ReportError(c, "ELSE after ELSE");
  // ELSE stands alone; "ELSE IF" on one line of a block IF is no ELSEIF.
  int kind = 0;
  std::string rest = NextToken(c, kind);
  if (!(kind == kTokWord && rest == kEndOfLine)) ReportError(c, "Nothing may follow ELSE here (ELSEIF?): " + rest);
  block.sawElse = true;
  const int n = c.expr.CurrentIfBlock;
  EmitCode(c, "JMP " + genlabel::AfterIf(n));
  EmitCode(c, IfLabel("ELSE", n, "label", c.expr.CurrentIfBranch) + ":");
  ++c.expr.CurrentIfBranch;
}

void CompileEndIf(Compilation& c) {
  OpenIfBlock block = InnermostIf(c, "END IF");
  const int n = c.expr.CurrentIfBlock;
  EmitCode(c, IfLabel("ELSE", n, "label", c.expr.CurrentIfBranch) + ":");
  EmitCode(c, genlabel::AfterIf(n) + ":");
  PopBlockValue(c);
  PopBlockValue(c);
  c.expr.OpenIfBlocks.pop_back();
  // The saved values are taken from the open-block record, which keeps them
  // at full width.
  c.expr.CurrentIfBranch = block.savedBranch;
  c.expr.CurrentIfBlock = block.savedNumber;
}

}  // namespace qf
