#include "expressions/string_expr.h"

#include "driver/not_built.h"
#include "expressions/string_storage.h"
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

}  // namespace

void StringExpression(Compilation& c, const std::string&) { NotBuiltYet(c, "String expressions"); }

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
    if (((kind == kTokWord && letter) || kind == kTokWordList) && !tok.empty()) {
      // A name with the "$" suffix is a string even before it is declared.
      std::string index = c.tok.ArgText;
      if (tok.back() == '$' || LoadStringVariable(c, tok, 0, index) >= 0) result = 1;
    }
  }
  PopLine(c);
  return result;
}

}  // namespace qf
