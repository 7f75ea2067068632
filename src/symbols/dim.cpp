#include "symbols/dim.h"

#include "driver/emit.h"
#include "driver/not_built.h"
#include "frontend/tokenizer.h"
#include "symbols/string_decl.h"
#include "symbols/variables.h"

namespace qf {

namespace {

// The next token, which must be a word; `kind` tells whether it carried a
// parenthesised list.
std::string ReadWord(Compilation& c, int& kind) {
  std::string w = NextToken(c, kind);
  if (kind != kTokWord && kind != kTokWordList) ReportError(c, w, 3);
  return w;
}

// Reads the optional "," that starts another item; anything else is put back.
bool NextItemFollows(Compilation& c) {
  int keep = c.tok.LineCursor;
  int kind = 0;
  std::string w = NextToken(c, kind);
  if (kind == kTokWord && w == ",") return true;
  c.tok.LineCursor = keep;
  return false;
}

// What may follow a declared name or its type: "," or ATOFFSET(address).
// Returns true when another item follows.
bool TailCheck(Compilation& c) {
  int keep = c.tok.LineCursor;
  int kind = 0;
  std::string w = ReadWord(c, kind);
  if (kind == kTokWord && w == ",") return true;
  if (Upper(w) != "ATOFFSET") {
    c.tok.LineCursor = keep;
    return false;
  }
  std::string address = kind == kTokWordList ? c.tok.ArgText : std::string();
  if (kind != kTokWordList) {
    // ATOFFSET (address), written with a blank before the parenthesis.
    int k2 = 0;
    std::string group = NextToken(c, k2);
    if (k2 == kTokWordList && group.empty()) address = c.tok.ArgText;
  }
  if (TrimText(address).empty()) ReportError(c, w, 3);
  c.sym.AtOffsetPending = 1;
  c.sym.AtOffsetExpression = address;
  return NextItemFollows(c);
}

int TypeOfKeyword(const std::string& upper) {
  if (upper == "INTEGER") return 2;
  if (upper == "LONG") return 3;
  if (upper == "DOUBLE") return 5;
  if (upper == "SINGLE") return 4;
  if (upper == "BYTE") return 1;
  if (upper == "EXTENDED") return 6;
  return -1;
}

// AS STRING * n or AS VLSTRING * n. Returns true when another item follows.
bool DeclareSizedString(Compilation& c, const std::string& name, int shared, const std::string& bounds,
                        int stringKind) {
  int kind = 0;
  std::string star = NextToken(c, kind);
  if (star != "*") ReportError(c, "", 5);
  std::string size = NextToken(c, kind);
  if (kind != kTokInteger) ReportError(c, "", 6);
  if (!bounds.empty())
    AddStringArray(c, name, bounds, stringKind, shared, size);
  else
    AddStringVariable(c, name, shared, stringKind, size);
  return NextItemFollows(c);
}

// One DIM item; returns true when another item follows.
bool DimItem(Compilation& c, int shared) {
  SymbolState& s = c.sym;
  s.AtOffsetPending = 0;
  s.AtOffsetExpression.clear();
  s.PendingRecordType.clear();

  int kind = 0;
  std::string name = NextToken(c, kind);
  if ((kind != kTokWord && kind != kTokWordList) || name.empty() || name == kEndOfLine || name == ",")
    ReportError(c, name, 3);
  if (LookupName(c, name) >= 0) ReportError(c, name, 12);
  WriteComment(c, c.tok.CurrentLine);
  std::string bounds = kind == kTokWordList ? c.tok.ArgText : std::string();

  int keep = c.tok.LineCursor;
  int wordKind = 0;
  std::string word = ReadWord(c, wordKind);
  if (wordKind == kTokWord && Upper(word) == "AS") {
    int typeKind = 0;
    std::string typeWord = ReadWord(c, typeKind);
    if (typeWord == kEndOfLine || typeWord == ",") ReportError(c, typeWord, 3);
    std::string upper = Upper(typeWord);
    if (upper == "STRING" || upper == "VLSTRING")
      return DeclareSizedString(c, name, shared, bounds, upper == "STRING" ? 2 : 1);
    bool more = TailCheck(c);
    int type = TypeOfKeyword(upper);
    if (type < 0) {
      type = kTypeRecord;
      s.PendingRecordType = typeWord;
    }
    DeclareItem(c, name, type, shared, bounds);
    return more;
  }

  c.tok.LineCursor = keep;
  bool more = TailCheck(c);
  int type;
  switch (name.back()) {
    case '%': type = 2; break;
    case '&': type = 3; break;
    case '#': type = 5; break;
    case '!': type = 4; break;
    case '@': type = 6; break;
    case '$':
      DeclareStringItem(c, name, shared, bounds);
      return more;
    default: type = TypeOfName(c, name);
  }
  DeclareItem(c, name, type, shared, bounds);
  return more;
}

}  // namespace

void DimStatement(Compilation& c) {
  int shared = 0;
  int keep = c.tok.LineCursor;
  int kind = 0;
  std::string first = NextToken(c, kind);
  if (kind == kTokWord && Upper(first) == "SHARED") {
    if (c.sym.InsideProcedure == 1) ReportError(c, "", 9);
    shared = 1;
  } else {
    c.tok.LineCursor = keep;
  }
  while (DimItem(c, shared)) {
  }
  // Nothing but a comment may follow the last item.
  std::string rest = NextToken(c, kind);
  if (rest != kEndOfLine) ReportError(c, rest, 3);
  c.sym.AtOffsetPending = 0;
}

void DeclareItem(Compilation& c, const std::string& name, int type, int shared, const std::string& bounds) {
  SymbolState& s = c.sym;
  if (!s.PendingRecordType.empty() && bounds.empty()) {
    AddArray(c, name, type, shared, s.AtOffsetPending == 1 ? s.AtOffsetExpression : std::string("1"));
  } else if (bounds.empty()) {
    AddVariable(c, name, type, shared);
  } else {
    AddArray(c, name, type, shared, s.AtOffsetPending == 1 ? s.AtOffsetExpression : bounds);
  }
}

void AddArray(Compilation& c, const std::string&, int, int, const std::string&) {
  NotBuiltYet(c, c.sym.PendingRecordType.empty() ? "Arrays" : "TYPE records");
}

void RedimStatement(Compilation& c) { NotBuiltYet(c, "REDIM"); }
void SetNewOffsetStatement(Compilation& c) { NotBuiltYet(c, "SETNEWOFFSET"); }

}  // namespace qf
