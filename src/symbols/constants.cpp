/*
 * Evaluates constant expressions while compiling, for CONST definitions and for %%IF conditions.
 * Both first let ConstantKind classify an expression by its operands, then run
 * NumericConstantValue or StringConstantValue over the same text with a fresh cursor, since the
 * first pass has used up its own. Names inside an expression are resolved through LookupConstant,
 * which knows a few built-in platform names and the records DefineConstant has stored.
 * MetaCondition cuts a condition into parts and combines their truth values.
 */
#include "symbols/constants.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

#include "driver/options.h"
#include "frontend/token.h"
#include "frontend/tokenizer.h"
#include "host/emit.h"
#include "host/errors.h"
#include "host/label_formats.h"
#include "host/limits.h"

namespace qf {

namespace {

constexpr std::size_t kMaxConstantName = 40;
constexpr int kMaxConditionParts = 41;


// Reads the whole token as a number: decimal (with fraction and exponent),
// or hexadecimal / binary with an "h" / "b" suffix. False when any of it is
// not part of the number ("2*3" is one token, and it is not 2).
bool NumberTokenValue(const std::string& token, double& value) {
  std::string body = token;
  bool negative = false;
  if (!body.empty() && body[0] == '-') {
    negative = true;
    body.erase(0, 1);
  }
  if (body.empty()) return false;
  // Setting bit 0x20 turns a capital letter into a small one and leaves digits as they are, since
  // they have that bit already.
  char last = static_cast<char>(body.back() | 0x20);
  if (last == 'h' || last == 'b') {
    const int base = last == 'h' ? 16 : 2;
    body.pop_back();
    if (body.empty() || body.size() > 64) return false;
    unsigned long long acc = 0;
    for (char ch : body) {
      int digit;
      if (ch >= '0' && ch <= '9')
        digit = ch - '0';
      else if ((ch | 0x20) >= 'a' && (ch | 0x20) <= 'f')
        digit = (ch | 0x20) - 'a' + 10;
      else
        return false;
      if (digit >= base) return false;
      // Checked before the multiplication, so that acc * 16 plus a digit still fits in 64 bits.
      // "0FFh" runs through 0, 15 and 15 * 16 + 15 = 255.
      if (acc > (~0ULL >> 4)) return false;
      acc = acc * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
    }
    value = static_cast<double>(acc);
  } else {
    // strtod alone would also take "inf", "nan" and "0x10"; this filter keeps such words from
    // passing as numbers. A misplaced sign, as in "1-2", gets through here and fails the end test
    // below.
    for (char ch : body)
      if (!((ch >= '0' && ch <= '9') || ch == '.' || ch == 'e' || ch == 'E' || ch == '+' || ch == '-')) return false;
    const char* first = body.c_str();
    char* end = nullptr;
    value = std::strtod(first, &end);
    if (end != first + body.size() || !std::isfinite(value)) return false;
  }
  if (negative) value = -value;
  return true;
}

// A value as a 32-bit integer: values up to 2^32 - 1 wrap (so that 0FFFFFFFFh
// is -1); anything further out cannot be held and stops the compilation.
std::int32_t ToInt32(Compilation& c, double value, const std::string& what) {
  // The range test is negated so that a NaN, which fails both comparisons, is refused as well.
  if (!(value >= -2147483648.0 && value <= 4294967295.0))
    ReportError(c, "Constant value out of the 32-bit range: " + what);
  if (value > 2147483647.0) value -= 4294967296.0;
  return static_cast<std::int32_t>(value);
}

// Rounds by the current floating-point mode, by default halves to the even neighbour: 2.5 gives 2
// and 3.5 gives 4. An integer CONST is truncated instead.
std::int32_t Rounded(Compilation& c, double value, const std::string& what) {
  return ToInt32(c, std::nearbyint(value), what);
}

// The text of a floating constant in its data line: the shortest decimal
// text that reads back as the same double, a blank before values of 0 or
// more, and ".0" after a whole number (not after an exponent, which the
// assembler would reject).
std::string FloatDataText(double value) {
  if (value == 0) value = 0;  // no "-0"
  // The shortest form of a double takes at most 24 characters, so the buffer cannot run out.
  std::array<char, 64> buf{};
  auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value);
  std::string text(buf.data(), res.ptr);
  if (text.find_first_of(".eE") == std::string::npos) text += ".0";
  return value >= 0 ? " " + text : text;
}

// Constants of one kind are numbered by a 16-bit counter; `count` of them exist.
void CheckConstantRoom(Compilation& c, int count, const std::string& what) {
  if (count == limits::kMaxNumbered)
    ReportError(c, "Too many " + what + " (at most " + NumberText(limits::kMaxNumbered) + ")");
}

// One definition "name = expression".
void DefineConstant(Compilation& c, TokenCursor& definition) {
  SymbolState& s = c.sym;
  const Token& nameToken = definition.Next();
  const std::string& name = nameToken.text;
  if (nameToken.IsEnd()) definition.Fail(nameToken, "=", Err::kMissing);
  if (nameToken.kind != Token::Kind::kWord) definition.Fail(nameToken, name, Err::kBadWord);
  const Token& eq = definition.Next();
  if (eq.kind != Token::Kind::kComparison || eq.text != "=") definition.Fail(eq, "=", Err::kMissing);
  // The scanner consumed the character after "="; it belongs to the value
  // when it is not the blank ("a =5").
  std::string value;
  const std::string& line = definition.Text();
  // When nothing follows the sign, value stays empty and is reported as missing below.
  if (eq.end >= 1 && static_cast<std::size_t>(eq.end) <= line.size())
    value = line.substr(static_cast<std::size_t>(eq.end - 1));
  value = TrimText(value);
  if (value.empty()) ReportError(c, "The value of " + name, Err::kMissing);

  std::int32_t iv = 0;
  std::string sv;
  double dv = 0;
  // The lookup covers the built-in names too, so DOS or WIN32 cannot be redefined. The new name is
  // entered at the very end, so a definition that uses itself, such as a = a + 1, fails as not
  // found.
  if (LookupConstant(c, name, iv, sv, dv) != -1) ReportError(c, name, Err::kAlreadyDefined);
  if (name.size() > kMaxConstantName) ReportError(c, name, Err::kConstantNameTooLong);
  CheckConstantRoom(c, s.ConstantCount, "constants");
  // One constant adds at most 65536 bytes, the longest string accepted, so this margin keeps the
  // 32-bit total from overflowing.
  if (s.ConstantDataSize > INT32_MAX - 65536) ReportError(c, "The constants take too much space");

  SymbolState::ConstantRecord record;
  record.kind = ConstantKind(c, value);
  TokenCursor scan(c, value);
  if (record.kind == kValueFloat) {
    CheckConstantRoom(c, s.FloatConstantCount, "floating-point constants");
    record.real = NumericConstantValue(c, scan);
    record.labelNumber = s.FloatConstantCount++;
    s.ConstantDataSize += 8;
    EmitData(c, genlabel::FloatConstant(record.labelNumber) + " DQ " + FloatDataText(record.real));
  } else if (record.kind == kValueInteger) {
    // The fraction is dropped after the whole expression is worked out, not at each step: 7 / 2
    // gives 3, but 7 / 2 * 2 gives 7.
    record.integer = ToInt32(c, std::trunc(NumericConstantValue(c, scan)), name);
    s.ConstantDataSize += 4;
  } else {
    CheckConstantRoom(c, s.StringConstantCount, "string constants");
    record.text = StringConstantValue(c, scan);
    if (record.text.size() > 65536) ReportError(c, "String constant longer than 65536 characters: " + name);
    record.labelNumber = s.StringConstantCount++;
    s.ConstantDataSize += static_cast<std::int32_t>(record.text.size());
    EmitData(c, genlabel::StringConstant(record.labelNumber) + " DB '" + QuoteForDb(record.text) + "'");
  }
  // The index is the position the record is about to take, so it has to be read before push_back.
  s.ConstantIndex.emplace(Upper(name), static_cast<int>(s.Constants.size()));
  s.Constants.push_back(std::move(record));
  ++s.ConstantCount;
}

// One side of a %%IF comparison, numeric or string.
struct ConditionSide {
  bool numeric = true;
  double number = 0;
  std::string text;
};

// Integer and floating sides both become doubles and are not truncated: 7 / 2 = 3 is false here,
// although a constant defined as 7 / 2 holds 3. An empty side counts as the number 0.
ConditionSide SideValue(Compilation& c, const std::string& text) {
  ConditionSide side;
  side.numeric = ConstantKind(c, text) != kValueString;
  TokenCursor scan(c, text);
  if (side.numeric)
    side.number = NumericConstantValue(c, scan);
  else
    side.text = StringConstantValue(c, scan);
  return side;
}

// The two-character operators are accepted in either order. Texts are compared byte by byte, so
// case matters: "a" is greater than "B".
template <typename T>
bool Compare(const T& a, const T& b, const std::string& op) {
  if (op == ">=" || op == "=>") return a >= b;
  if (op == "<=" || op == "=<") return a <= b;
  if (op == "=" || op == "==") return a == b;
  if (op == ">") return a > b;
  if (op == "<") return a < b;
  if (op == "<>" || op == "><") return a != b;
  return false;
}

// The connector belongs to the part that follows it; the first part keeps 0.
struct ConditionPart {
  std::string text;
  int connector = 0;  // 1 OR, 2 AND (before this part)
  bool negated = false;
};

bool PartValue(Compilation& c, const ConditionPart& part) {
  if (part.text.empty()) ReportError(c, "", Err::kIfMismatch);
  std::string left, right, op;
  SplitComparison(c, part.text, left, right, op);
  bool value;
  if (op.empty()) {
    // No comparison: a number is true when it is not 0, a text when it is
    // not empty.
    ConditionSide side = SideValue(c, part.text);
    value = side.numeric ? side.number != 0 : !side.text.empty();
  } else {
    ConditionSide a = SideValue(c, left);
    ConditionSide b = SideValue(c, right);
    if (a.numeric != b.numeric) ReportError(c, "", Err::kIfMismatch);
    value = a.numeric ? Compare(a.number, b.number, op) : Compare(a.text, b.text, op);
  }
  // For truth values, "not equal" inverts the result exactly when the part is negated.
  return value != part.negated;
}

bool IsBlank(const std::string& w) { return w == " " || w == "\t"; }

}  // namespace

// Definitions are entered from left to right, so a later one can use an earlier one: in a = 2, b =
// a * 3 the value of b is 6.
void ConstStatement(Compilation& c, TokenCursor& cursor) {
  for (const std::string& piece : cursor.Arguments()) {
    TokenCursor definition(c, piece);
    DefineConstant(c, definition);
  }
}

// Returns the kind, or -1 for an unknown name, and sets just the outputs that belong to the kind.
// For floating and string constants intOut is the label number, not a value, so callers have to
// look at the kind before using it. Built-in names are matched first.
int LookupConstant(Compilation& c, const std::string& name, std::int32_t& intOut, std::string& textOut,
                   double& doubleOut) {
  std::string n = Upper(name);
  if (n == "DESTOS" || n == "PLATFORM") {
    intOut = c.options.platform;
    return kValueInteger;
  }
  if (n == "DOS32" || n == "DOS") {
    intOut = 2;
    return kValueInteger;
  }
  if (n == "WIN32" || n == "WIN") {
    intOut = 1;
    return kValueInteger;
  }
  auto it = c.sym.ConstantIndex.find(n);
  if (it == c.sym.ConstantIndex.end()) return -1;
  const SymbolState::ConstantRecord& r = c.sym.Constants[static_cast<std::size_t>(it->second)];
  switch (r.kind) {
    case kValueInteger: intOut = r.integer; break;
    case kValueFloat:
      doubleOut = r.real;
      intOut = r.labelNumber;
      break;
    default:
      textOut = r.text;
      intOut = r.labelNumber;  // the string generator addresses it by label
      break;
  }
  return r.kind;
}

// The first operand that is not an integer decides: 1 + 2.5 is floating, while 7 / 2 stays integer
// because operators do not count. Later operands are not looked at, so a mixture of text and
// numbers is left for the evaluators to refuse. Empty text is an integer.
ValueKind ConstantKind(Compilation& c, const std::string& text) {
  TokenCursor scan(c, text);
  ValueKind result = kValueInteger;
  for (;;) {
    const Token& t = scan.Next();
    if (t.IsEnd()) break;
    const std::string& token = t.text;
    if (t.kind == Token::Kind::kInteger) continue;
    if (t.kind == Token::Kind::kReal) {
      result = kValueFloat;
      break;
    }
    if (t.kind == Token::Kind::kString) {
      result = kValueString;
      break;
    }
    std::string upper = Upper(token);
    // Operator words have to be skipped before the lookup, which would otherwise report them as
    // unknown constants.
    if (t.kind == Token::Kind::kWord &&
        (upper == "-" || upper == "*" || upper == "/" || upper == "+" || upper == "^" || upper == "\\" ||
         upper == "MOD" || upper == "AND" || upper == "OR" || upper == "XOR" || upper == "NOT"))
      continue;
    std::int32_t iv = 0;
    std::string sv;
    double dv = 0;
    int k = LookupConstant(c, token, iv, sv, dv);
    if (k == -1) scan.Fail(t, token, Err::kNotFound);
    if (k != kValueInteger) {
      result = static_cast<ValueKind>(k);
      break;
    }
  }
  return result;
}

// Works strictly from left to right without operator precedence: 2 + 3 * 4 is (2 + 3) * 4 = 20.
// The running value stays a double throughout, and empty text gives 0.
double NumericConstantValue(Compilation& c, TokenCursor& scan) {
  double value = 0;
  bool haveValue = false;
  std::string op;
  for (;;) {
    const Token* t = &scan.Next();
    if (t->IsEnd()) break;
    bool negate = false;
    if (t->kind == Token::Kind::kWord && Upper(t->text) == "NOT") {
      negate = true;
      t = &scan.Next();
      if (t->IsEnd()) break;
    }
    const std::string& token = t->text;
    double operand = 0;
    if (t->kind == Token::Kind::kInteger || t->kind == Token::Kind::kReal) {
      if (!NumberTokenValue(token, operand)) ReportError(c, token, Err::kBadConstantType);
    } else {
      std::int32_t iv = 0;
      std::string sv;
      double dv = 0;
      int k = LookupConstant(c, token, iv, sv, dv);
      if (k == -1) ReportError(c, token, Err::kNotFound);
      if (k == kValueString) ReportError(c, token, Err::kBadConstantType);
      operand = k == kValueFloat ? dv : iv;
    }
    // NOT applies to the single operand after it and works on its rounded 32-bit value: NOT 0 is
    // -1, NOT 2.5 is -3.
    if (negate) operand = ~Rounded(c, operand, token);
    if (!haveValue) {
      value = operand;
      haveValue = true;
    } else if (op == "*") {
      value *= operand;
    } else if (op == "/") {
      value /= operand;
    } else if (op == "-") {
      value -= operand;
    } else if (op == "+") {
      value += operand;
    } else if (op == "^") {
      value = std::pow(value, operand);
    } else if (op == "MOD" || op == "\\" || op == "AND" || op == "OR" || op == "XOR") {
      std::int64_t a = Rounded(c, value, op), b = Rounded(c, operand, token);
      if ((op == "MOD" || op == "\\") && b == 0) ReportError(c, "Division by zero in a constant expression");
      if (op == "MOD")
        value = static_cast<double>(a % b);
      else if (op == "\\")
        value = static_cast<double>(a / b);
      else if (op == "AND")
        value = static_cast<double>(static_cast<std::int32_t>(a & b));
      else if (op == "OR")
        value = static_cast<double>(static_cast<std::int32_t>(a | b));
      else
        value = static_cast<double>(static_cast<std::int32_t>(a ^ b));
    } else {
      ReportError(c, op, Err::kBadConstantType);
    }
    // Tested after each step, so the message names the operand that caused it; this also catches 0
    // / 0 and a fractional power of a negative number.
    if (!std::isfinite(value)) ReportError(c, "A constant expression divides by zero or overflows at: " + token);
    const Token& next = scan.Next();
    if (next.IsEnd()) break;
    op = Upper(next.text);
  }
  return value;
}

// Joins quoted texts and string constants, with "+" as the sole operator. Numbers and numeric
// constants are refused, not converted.
std::string StringConstantValue(Compilation& c, TokenCursor& scan) {
  std::string value;
  bool first = true;
  for (;;) {
    const Token* t = &scan.Next();
    if (t->IsEnd()) break;
    if (!first) {
      if (t->text != "+") scan.Fail(*t, t->text, Err::kBadConstantType);
      t = &scan.Next();
      if (t->IsEnd()) break;
    }
    first = false;
    const std::string& token = t->text;
    if (t->kind == Token::Kind::kString) {
      value += token;
      continue;
    }
    if (t->kind == Token::Kind::kInteger || t->kind == Token::Kind::kReal) ReportError(c, token, Err::kBadConstantType);
    std::int32_t iv = 0;
    std::string sv;
    double dv = 0;
    int k = LookupConstant(c, token, iv, sv, dv);
    if (k == -1) ReportError(c, token, Err::kNotFound);
    if (k != kValueString) ReportError(c, token, Err::kBadConstantType);
    value += sv;
  }
  return value;
}

int MetaCondition(Compilation& c, const std::string& rest) {
  // The rest of the line is read one character at a time through a window
  // of the last six characters, w[0] the newest; the part text trails the
  // newest character by two, so that THEN, NOT and the connectors are seen
  // whole before they would be copied.
  std::array<std::string, 6> w;
  std::vector<ConditionPart> parts;
  ConditionPart current;
  bool inQuotes = false;
  // Saves the part with the connector and negation noted while its text was being read.
  auto store = [&](std::string text) {
    if (static_cast<int>(parts.size()) >= kMaxConditionParts)
      ReportError(c, "Too many parts in a %%IF condition (at most " + NumberText(kMaxConditionParts) + ")");
    current.text = TrimText(text);
    parts.push_back(current);
  };
  std::string text;
  std::size_t read = 0;
  for (;;) {
    for (int i = 5; i > 0; --i) w[static_cast<std::size_t>(i)] = w[static_cast<std::size_t>(i - 1)];
    w[0] = read < rest.size() ? std::string(1, rest[read++]) : std::string(kEndOfLine);
    text += w[2];
    const bool atEnd = w[0] == kEndOfLine;
    if (w[0] == "\"") inQuotes = !inQuotes;
    // Keywords and connectors inside quotes are plain text. The end of the line must still get
    // through, or an unclosed quote would keep the loop running forever.
    if (inQuotes && !atEnd) continue;
    if (IsBlank(w[5]) && Upper(w[4] + w[3] + w[2] + w[1]) == "THEN" && (IsBlank(w[0]) || atEnd)) {
      // The text trails by two, so it ends in the blank and "THE"; the N was not copied yet.
      // Removing four characters turns "DOS THE" into "DOS".
      text.resize(text.size() >= 4 ? text.size() - 4 : 0);
      store(text);
      break;
    }
    if (atEnd) {
      // No THEN: the condition runs to the end of the line.
      store(text + w[1]);
      break;
    }
    // NOT as the first word of a part (so CANNOT, NOTE and XNOT are names).
    if (IsBlank(w[0]) && Upper(w[3] + w[2] + w[1]) == "NOT" && Upper(TrimText(text)) == "NO") {
      // The T still waits in w[1] and would be copied into the text on the next round, so it is
      // cleared along with the "NO" already collected.
      text.clear();
      w[2].clear();
      w[1].clear();
      current.negated = true;
      continue;
    }
    if (IsBlank(w[2]) && IsBlank(w[0]) && (w[1] == "&" || w[1] == "|")) {
      // The text ends with the blank before the connector. The sign itself is still in w[1] and is
      // cleared below so that it does not open the next part.
      store(text);
      current = ConditionPart{};
      current.connector = w[1] == "&" ? 2 : 1;
      text.clear();
      w[2].clear();
      w[1].clear();
    }
  }

  // AND binds tighter than OR: result covers the current run of AND parts. At an OR a true run
  // ends the evaluation, and the parts after it are not evaluated or checked; a false run starts
  // over at 1. So 0 & 1 | 1 goes 0, 0, back to 1, and returns 1.
  int result = 1;
  for (const ConditionPart& part : parts) {
    if (part.connector == 1) {
      if (result == 1) return 1;
      result = 1;
    }
    if (!PartValue(c, part)) result = 0;
  }
  return result;
}

}  // namespace qf
