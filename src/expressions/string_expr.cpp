#include "expressions/string_expr.h"

#include "driver/not_built.h"
#include "frontend/tokenizer.h"

namespace qf {

namespace {

constexpr const char* kStringFunctions[] = {"MID$",   "STRING$", "INKEY$", "STR$",   "CHR$",
                                            "UCASE$", "LCASE$",  "SPACE$", "LTRIM$", "RTRIM$"};

bool IsStringFunctionName(const std::string& upper) {
  for (const char* n : kStringFunctions)
    if (upper == n) return true;
  return false;
}

// Until string variables are declared by their own tables, a name is a string
// variable when it ends in "$".
bool LooksLikeStringVariable(const std::string& name) { return !name.empty() && name.back() == '$'; }

}  // namespace

int IsStringExpression(Compilation& c, const std::string& text) {
  int result = 2;
  PushLine(c, text);
  for (;;) {
    int kind = 0;
    std::string tok = NextToken(c, kind);
    if (kind == kTokWord && tok == kEndOfLine) break;
    if (kind == kTokString || IsStringFunctionName(Upper(tok))) {
      result = 1;
      break;
    }
    if (kind == kTokInteger || kind == kTokReal) break;
    bool letter = !tok.empty() && tok[0] >= 'A' && tok[0] <= 'z';
    if ((kind == kTokWord && letter) || kind == kTokWordList) {
      if (LooksLikeStringVariable(tok)) result = 1;
    }
  }
  PopLine(c);
  return result;
}

void StringExpression(Compilation& c, const std::string&) { NotBuiltYet(c, "String expressions"); }

}  // namespace qf
