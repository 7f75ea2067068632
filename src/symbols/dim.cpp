#include "symbols/dim.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "frontend/token.h"
#include "frontend/tokenizer.h"
#include "host/emit.h"
#include "host/label_formats.h"
#include "symbols/addressing.h"
#include "symbols/bounds.h"
#include "symbols/expression_services.h"
#include "symbols/records.h"
#include "symbols/string_decl.h"
#include "symbols/variables.h"

namespace qf {

namespace {

// Reads the optional "," that starts another item; anything else is put back.
bool NextItemFollows(TokenCursor& cursor) {
  const std::size_t keep = cursor.Position();
  if (cursor.Next().kind == Token::Kind::kComma) return true;
  cursor.Rewind(keep);
  return false;
}

// What may follow a declared name or its type: "," or ATOFFSET(address).
// Returns true when another item follows.
bool TailCheck(Compilation& c, TokenCursor& cursor) {
  const std::size_t keep = cursor.Position();
  const Token& w = cursor.NextWord();
  if (w.kind == Token::Kind::kComma) return true;
  if (Upper(w.text) != "ATOFFSET") {
    cursor.Rewind(keep);
    return false;
  }
  std::string address = w.list;
  if (w.kind != Token::Kind::kWordList) {
    // ATOFFSET (address), written with a blank before the parenthesis.
    const Token& group = cursor.Next();
    if (group.kind == Token::Kind::kWordList && group.text.empty()) address = group.list;
  }
  if (TrimText(address).empty()) cursor.Fail(w, w.text, Err::kBadWord);
  c.sym.AtOffsetPending = 1;
  c.sym.AtOffsetExpression = address;
  return NextItemFollows(cursor);
}

// AS STRING * n or AS VLSTRING * n. Returns true when another item follows.
bool DeclareSizedString(Compilation& c, TokenCursor& cursor, const std::string& name, int shared,
                        const std::string& bounds, int stringKind) {
  const Token& star = cursor.Next();
  if (star.text != "*") cursor.Fail(star, "", Err::kStarBeforeSize);
  const Token& sizeToken = cursor.Next();
  const std::string& size = sizeToken.text;
  // A number token runs on to the next blank ("4abc" is one token): the
  // whole of it must be the number.
  char* end = nullptr;
  std::strtod(size.c_str(), &end);
  if (sizeToken.kind != Token::Kind::kInteger || end == size.c_str() || *end != '\0')
    cursor.Fail(sizeToken, "", Err::kSizeNotNumber);
  if (!bounds.empty())
    AddStringArray(c, name, bounds, stringKind, shared, size);
  else
    AddStringVariable(c, name, shared, stringKind, size);
  return NextItemFollows(cursor);
}

// One DIM item; returns true when another item follows.
bool DimItem(Compilation& c, TokenCursor& cursor, int shared) {
  SymbolState& s = c.sym;
  s.AtOffsetPending = 0;
  s.AtOffsetExpression.clear();
  s.PendingRecordType.clear();

  const Token& nameToken = cursor.Next();
  const std::string& name = nameToken.text;
  if (!nameToken.IsWord() || name.empty()) cursor.Fail(nameToken, nameToken.Shown(), Err::kBadWord);
  if (LookupName(c, name) >= 0) cursor.Fail(nameToken, name, Err::kAlreadyDefined);
  WriteComment(c, cursor.Text());
  const std::string& bounds = nameToken.list;

  const std::size_t keep = cursor.Position();
  const Token& word = cursor.NextWord();
  if (word.kind == Token::Kind::kWord && Upper(word.text) == "AS") {
    const Token& typeToken = cursor.NextWord();
    if (typeToken.IsEnd() || typeToken.kind == Token::Kind::kComma)
      cursor.Fail(typeToken, typeToken.Shown(), Err::kBadWord);
    const std::string& typeWord = typeToken.text;
    std::string upper = Upper(typeWord);
    if (upper == "STRING" || upper == "VLSTRING")
      return DeclareSizedString(c, cursor, name, shared, bounds, upper == "STRING" ? kPlainString : kCountedString);
    bool more = TailCheck(c, cursor);
    int type = TypeOfKeyword(upper);
    if (type < 0) {
      type = kTypeRecord;
      s.PendingRecordType = typeWord;
    }
    DeclareItem(c, name, type, shared, bounds);
    return more;
  }

  cursor.Rewind(keep);
  bool more = TailCheck(c, cursor);
  int type;
  switch (name.back()) {
    case '%': type = 2; break;
    case '&': type = 3; break;
    case '#': type = 5; break;
    case '!': type = 4; break;
    case '@': type = 6; break;
    case '$': DeclareStringItem(c, name, shared, bounds); return more;
    default: type = TypeOfName(c, name);
  }
  DeclareItem(c, name, type, shared, bounds);
  return more;
}

}  // namespace

int TypeOfKeyword(const std::string& upper) {
  if (upper == "INTEGER") return kTypeInteger;
  if (upper == "LONG") return kTypeLong;
  if (upper == "DOUBLE") return kTypeDouble;
  if (upper == "SINGLE") return kTypeSingle;
  if (upper == "BYTE") return kTypeByte;
  if (upper == "EXTENDED") return kTypeExtended;
  return -1;
}

void DimStatement(Compilation& c, TokenCursor& cursor) {
  int shared = 0;
  const std::size_t keep = cursor.Position();
  const Token& first = cursor.Next();
  if (first.kind == Token::Kind::kWord && Upper(first.text) == "SHARED") {
    if (c.sym.InsideProcedure == 1) cursor.Fail(first, "", Err::kDimSharedInProcedure);
    shared = 1;
  } else {
    cursor.Rewind(keep);
  }
  while (DimItem(c, cursor, shared)) {
  }
  // Nothing but a comment may follow the last item.
  const Token& rest = cursor.Next();
  if (!rest.IsEnd()) cursor.Fail(rest, rest.text, Err::kBadWord);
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

namespace {


// The library refuses blocks of 7FFF0000h bytes and more; a larger array
// stops the program with "Out of memory" before anything is allocated.
constexpr std::uint32_t kMostBlockBytes = 0x7FFEFFFFu;
constexpr const char* kOutOfMemoryJump = "JA NEAR qf_err_nomem";
constexpr const char* kOverflowJump = "JC NEAR qf_err_nomem";


// Splits a bounds or subscript list at its top-level commas, leaving the
// caller's tokenizer position and argument list as they were.
std::vector<std::string> SplitBounds(Compilation& c, const std::string& bounds, const std::string& name) {
  if (TrimText(bounds).empty()) ReportError(c, "Array bound missing: " + name + "()");
  std::vector<std::string> pieces = TokenCursor(c, bounds).Arguments();
  for (std::string& p : pieces) p = TrimText(p);
  for (const std::string& p : pieces)
    if (TrimText(p).empty()) ReportError(c, "Array bound missing: " + name + "(" + bounds + ")");
  return pieces;
}

// REDIM resizes an array with the number of subscripts it was made with.
void RequireSubscriptCount(Compilation& c, const std::string& name, const std::vector<std::string>& pieces,
                           int dimCount) {
  const int expected = dimCount > 1 ? dimCount : 1;
  if (static_cast<int>(pieces.size()) != expected)
    ReportError(c, "REDIM keeps the number of subscripts: " + name + " has " + NumberText(expected));
}

void Evaluate(Compilation& c, const std::string& text) {
  std::string expression = text;
  EvaluateIntoEax(c, expression);
}

// Bytes of one element: the record size of a record array, else the type's.
std::int32_t ElementBytes(Compilation& c, int type, const std::string& recordType) {
  if (recordType.empty()) return TypeSize(type);
  int index = 0;
  return RecordSize(c, recordType, index);
}

// With subscript checks, the last bound (in EAX) goes into its own word.
void KeepLastBound(Compilation& c, const std::string& word) {
  if (!word.empty()) EmitCode(c, "MOV [" + word + "], EAX");
}

// Leaves the element count in EAX: the last bound times every multiplier
// word (bounds 1 .. c-1), stopping the program when the product does not
// fit in 32 bits.
void CheckedElementCount(Compilation& c, const std::vector<std::string>& pieces,
                         const std::vector<std::string>& multiplierWords, const std::string& lastBoundWord) {
  Evaluate(c, pieces.back());
  KeepLastBound(c, lastBoundWord);
  for (auto it = multiplierWords.rbegin(); it != multiplierWords.rend(); ++it) {
    EmitCode(c, "MUL DWORD [" + *it + "]");
    EmitCode(c, kOverflowJump);
  }
}

// Turns the element count in EAX into bytes, after checking that the
// block can exist.
void ScaleToBytes(Compilation& c, int type, const std::string& recordType) {
  const std::int32_t size = ElementBytes(c, type, recordType);
  const std::uint32_t most = size > 0 ? kMostBlockBytes / static_cast<std::uint32_t>(size) : kMostBlockBytes;
  EmitCode(c, "CMP EAX, " + NumberText(most));
  EmitCode(c, kOutOfMemoryJump);
  if (!recordType.empty()) {
    EmitCode(c, "MOV EBX, " + SignedText(size));
    EmitCode(c, "MUL EBX");
    return;
  }
  switch (type) {
    case kTypeDouble: EmitCode(c, "SHL EAX, 3"); break;
    case kTypeLong:
    case kTypeSingle: EmitCode(c, "SHL EAX, 2"); break;
    case kTypeInteger: EmitCode(c, "SHL EAX, 1"); break;
    case kTypeExtended:
      EmitCode(c, "MOV EBX, 10");
      EmitCode(c, "MUL EBX");
      break;
    default: break;  // BYTE: one byte an element
  }
}

// Writes the multiplier code of a new array (bound k - 1 for k = 2 .. c)
// and returns the words that hold them, bound 1 first; `bounds` becomes
// the element-count expression and `dims` the dimension count.
std::vector<std::string> WriteMultipliers(Compilation& c, std::string& bounds, int n, int& dims,
                                          std::vector<std::string>& pieces, const std::string& name) {
  pieces = SplitBounds(c, bounds, name);
  const int count = static_cast<int>(pieces.size());
  dims = bounds == "1" ? 0 : count;  // a record scalar has the bound text "1"
  std::vector<std::string> words;
  if (dims <= 1) return words;
  const bool inside = c.sym.InsideProcedure == 1;
  bounds = pieces[0];
  for (int k = 2; k <= count; ++k) {
    bounds += " * (" + pieces[static_cast<std::size_t>(k - 1)] + ")";
    Evaluate(c, pieces[static_cast<std::size_t>(k - 2)]);
    if (!inside) {
      const std::string word = genlabel::BoundWord(genlabel::kArrayBoundPrefix, n, k);
      EmitData(c, word + " DD 0");
      EmitCode(c, "MOV [" + word + "], EAX");
      words.push_back(word);
    } else {
      const std::int32_t at = TakeFrameBytes(c, 4);
      EmitCode(c, "MOV [ESI +" + NumberText(at) + "], EAX");
      words.push_back("ESI+" + NumberText(at));
    }
  }
  return words;
}

// New bounds for an existing array: the multiplier words (bound 1 first) are
// rewritten and the new element count is left in EAX.
void NewElementCount(Compilation& c, const std::vector<std::string>& pieces,
                     const std::vector<std::string>& multiplierWords, const std::string& lastBoundWord) {
  for (std::size_t k = 0; k < multiplierWords.size(); ++k) {
    Evaluate(c, pieces[k]);
    EmitCode(c, "MOV [" + multiplierWords[k] + "], EAX");
  }
  CheckedElementCount(c, pieces, multiplierWords, lastBoundWord);
}

// The multiplier words of an existing array with `count` subscripts: global
// words by their base name, local ones below the frame slot.
std::vector<std::string> ExistingMultipliers(int count, bool global, const std::string& globalBase, int slot) {
  std::vector<std::string> words;
  for (int k = 2; k <= count; ++k) {
    if (global)
      words.push_back(globalBase + NumberText(k));
    else
      words.push_back("ESI+" + NumberText(slot - 4 * (count - (k - 1))));
  }
  return words;
}

// Resizes a block whose address and handle lie at `address` and `handle`
// (the handle as SI at +0 and DI at +2); the new size in bytes is in EAX.
// `frame` is true when both are frame slots of the running procedure.
void ResizeBlock(Compilation& c, const std::string& address, const std::string& handle, bool frame) {
  const bool inside = c.sym.InsideProcedure == 1;
  if (frame) {
    // SI and DI are loaded over the frame base: address the slot through EBX,
    // which the library keeps.
    EmitCode(c, "PUSH ESI");
    EmitCode(c, "MOV EBX, ESI");
    EmitCode(c, "mov si, [EBX+" + handle + "]");
    EmitCode(c, "mov di, [EBX+" + handle + "+2]");
    EmitCode(c, "Call NEAR ChangeBlockSize");
    EmitCode(c, "MOV [EBX+" + address + "], EAX");
    EmitCode(c, "MOV [EBX+" + handle + "], SI");
    EmitCode(c, "MOV [EBX+" + handle + "+2], DI");
    EmitCode(c, "POP ESI");
  } else {
    if (inside) EmitCode(c, "PUSH ESI");
    EmitCode(c, "mov si, [" + handle + "]");
    EmitCode(c, "mov di, [" + handle + "+2]");
    EmitCode(c, "Call NEAR ChangeBlockSize");
    EmitCode(c, "MOV [" + address + "], EAX");
    EmitCode(c, "MOV [" + handle + "], SI");
    EmitCode(c, "MOV [" + handle + "+2], DI");
    if (inside) EmitCode(c, "POP ESI");
  }
  EmitCode(c, "MOV EDI, [varedi]");
}

void RedimNumericArray(Compilation& c, const std::string& name, const LookupResult& r, int type,
                       const std::string& subscripts) {
  SymbolState& s = c.sym;
  const bool global = s.InsideProcedure != 1 || r.foundShared == 1;
  const auto& table = global ? s.Global.ArrayTable : s.Local.ArrayTable;
  if (r.index < 0 || r.index >= static_cast<int>(table.size())) ReportError(c, name, Err::kArrayNotDefined);
  const ArrayEntry& entry = table[static_cast<std::size_t>(r.index)];
  if (entry.descriptor != 0) ReportError(c, "An array parameter cannot be resized: " + name);
  const bool atOffset = global ? s.GlobalArrays[static_cast<std::size_t>(r.index)].atOffset : entry.slot < 0;
  if (atOffset) ReportError(c, "An array placed with ATOFFSET has no block to resize: " + name);
  std::vector<std::string> pieces = SplitBounds(c, subscripts, name);
  RequireSubscriptCount(c, name, pieces, entry.dimCount);
  const int expected = static_cast<int>(pieces.size());
  const int slot = entry.slot;
  const std::string lastBound =
      CheckingBounds(c) ? BoundWord(genlabel::kArrayBoundPrefix, global, r.index, expected, slot, expected) : std::string();
  NewElementCount(c, pieces, ExistingMultipliers(expected, global, genlabel::BoundStem(genlabel::kArrayBoundPrefix, r.index), slot),
                  lastBound);
  ScaleToBytes(c, type, r.recordType);
  if (global) {
    ResizeBlock(c, genlabel::ArrayBlock(r.index), genlabel::ArrayHandle(r.index), false);
  } else {
    ResizeBlock(c, NumberText(slot), NumberText(slot + 4), true);
  }
}

void RedimStringArrays(Compilation& c, const std::string& name, const std::string& subscripts) {
  const bool inside = c.sym.InsideProcedure == 1;
  const auto& table = inside ? c.sym.Local.StringArrayTable : c.sym.Global.StringArrayTable;
  const std::string key = Upper(name);
  // A variable-length string array has one dimension.
  for (const VlenStringEntry& e : inside ? c.sym.LocalVlenStringTable : c.sym.VlenStringTable)
    if ((e.kind & ~kSharedFlag) == 1 && Upper(e.name) == key)
      RequireSubscriptCount(c, name, SplitBounds(c, subscripts, name), 1);
  for (std::size_t i = 0; i < table.size(); ++i) {
    const StringArrayEntry& entry = table[i];
    if (Upper(EntryName(entry.text)) != key) continue;
    // The block belongs to the caller, who keeps its bounds.
    if (entry.descriptor != 0) ReportError(c, "An array parameter cannot be resized: " + name);
    std::vector<std::string> pieces = SplitBounds(c, subscripts, name);
    RequireSubscriptCount(c, name, pieces, entry.dimCount);
    const int count = static_cast<int>(pieces.size());
    const int slot = static_cast<int>(entry.slot);
    const int number = static_cast<int>(i);
    const std::string lastBound = CheckingBounds(c) && entry.ownsBlock && count == std::max(entry.dimCount, 1)
                                      ? BoundWord(genlabel::kStringArrayBoundPrefix, !inside, number, count, slot, count)
                                      : std::string();
    NewElementCount(c, pieces, ExistingMultipliers(count, !inside, genlabel::BoundStem(genlabel::kStringArrayBoundPrefix, number), slot),
                    lastBound);
    EmitCode(c, "MOV EBX, " + SignedText(entry.elementSize));
    EmitCode(c, "MUL EBX");
    EmitCode(c, kOverflowJump);
    if (!inside) {
      const auto n = static_cast<long long>(i);
      ResizeBlock(c, genlabel::StringArrayBlock(n), genlabel::StringArrayHandle(n), false);
    } else {
      ResizeBlock(c, NumberText(slot), NumberText(slot + 4), true);
    }
  }
}

// REDIM of a variable-length string array: its table of 12-byte element
// descriptors takes the new count (elements 0 to the count less one); the elements
// kept keep their strings, new ones are empty. False when `name` is none.
bool RedimVlenArray(Compilation& c, const std::string& name, const std::string& subscripts) {
  const bool inside = c.sym.InsideProcedure == 1;
  const std::string key = Upper(name);
  std::string words;
  auto search = [&](const std::vector<VlenStringEntry>& table, bool global) {
    for (std::size_t i = 0; i < table.size(); ++i) {
      const VlenStringEntry& e = table[i];
      if ((e.kind & ~kSharedFlag) != 1 || Upper(e.name) != key) continue;
      if (global && inside && e.kind < kSharedFlag) continue;
      if (global)
        words = NumberText(static_cast<long long>(i));
      else if (i < c.expr.LocalVlenWords.size())
        words = c.expr.LocalVlenWords[i];
      return true;
    }
    return false;
  };
  if (!(inside && search(c.sym.LocalVlenStringTable, false)) && !search(c.sym.VlenStringTable, true)) return false;
  if (words.empty()) return false;
  std::vector<std::string> pieces = SplitBounds(c, subscripts, name);
  RequireSubscriptCount(c, name, pieces, 1);  // one dimension
  EvaluateIntoEax(c, pieces[0]);
  EmitCode(c, "PUSH EAX");
  EmitCode(c, "MOV EBX, 12");
  EmitCode(c, "MUL EBX");
  EmitCode(c, kOverflowJump);
  ResizeBlock(c, genlabel::VlenArrayBlock(words), genlabel::VlenArrayHandle(words), false);
  EmitCode(c, "POP EAX");
  EmitCode(c, "MOV [" + genlabel::VlenArraySize(words) + "], EAX");
  return true;
}

}  // namespace

void ArrayMultipliers(Compilation& c, std::string& bounds, int n) {
  int dims = 0;
  std::vector<std::string> pieces;
  const std::string name = bounds;
  WriteMultipliers(c, bounds, n, dims, pieces, name);
}

void AddArray(Compilation& c, const std::string& name, int type, int shared, const std::string& bounds) {
  SymbolState& s = c.sym;
  const bool inside = s.InsideProcedure == 1;
  const bool dos = TargetIsDos(c);
  SymbolTables& tables = inside ? s.Local : s.Global;
  const int n = static_cast<int>(tables.ArrayTable.size());
  if (n >= limits::kMaxNumbered) ReportError(c, "Too many arrays");

  // A record's TYPE must be known before anything is written for it.
  std::string recordType;
  if (!s.PendingRecordType.empty()) {
    int typeNumber = TypeIndex(c, s.PendingRecordType);
    if (typeNumber < 0) ReportError(c, s.PendingRecordType, Err::kNoSuchType);
    recordType = s.TypeList[static_cast<std::size_t>(typeNumber)];
  }

  WriteComment(c, "Array " + SignedText(static_cast<long long>(s.Global.ArrayTable.size())) +
                      SignedText(static_cast<long long>(s.Local.ArrayTable.size())));
  std::string count = bounds;
  int dims = 0;
  std::vector<std::string> pieces;
  std::vector<std::string> multipliers = WriteMultipliers(c, count, n, dims, pieces, name);

  std::string entryText(1, static_cast<char>((type + (shared == 1 ? kSharedFlag : 0)) & 0xFF));
  entryText += name;
  if (!recordType.empty()) entryText += " " + recordType + std::string(1, '\0');

  std::string base, skip;
  std::int32_t slot = 0;
  const bool checked = CheckingBounds(c) && s.AtOffsetPending != 1;
  if (inside) {
    slot = TakeFrameBytes(c, 8);
    if (checked) TakeFrameBytes(c, kLocalBoundBytes);
    base = "ESI +" + SignedText(slot);
    skip = "sub" + NumberText(c.ctl.CurrentProcedureNumber) + "Arrayskip" + NumberText(n);
  } else {
    base = genlabel::ArrayBlock(n);
    skip = "subArrayskip" + NumberText(n);
  }

  if (s.AtOffsetPending == 1) {
    // Placed at an address of the program's choosing: nothing to allocate.
    if (!inside) EmitData(c, genlabel::ArrayBlock(n) + " DD 0");
    Evaluate(c, bounds);
    EmitCode(c, "MOV [" + base + "], EAX");
    AppendArrayEntry(c, entryText, static_cast<std::int16_t>(inside ? -slot : -1), static_cast<std::int16_t>(dims));
    return;
  }

  std::string lastBound;
  if (checked) {
    lastBound = BoundWord(genlabel::kArrayBoundPrefix, !inside, n, dims, slot, std::max(dims, 1));
    if (!inside) EmitData(c, lastBound + " DD 0");
  }
  WriteComment(c, count);
  EmitCode(c, "CMP DWORD [" + base + "], 0");
  EmitCode(c, "JNE " + skip);
  if (multipliers.empty()) {
    Evaluate(c, count);
    KeepLastBound(c, lastBound);
  } else {
    CheckedElementCount(c, pieces, multipliers, lastBound);
  }
  ScaleToBytes(c, type, recordType);
  if (dos) EmitCode(c, "MOV [push1], EAX");
  if (inside) EmitCode(c, "PUSH ESI");
  EmitCode(c, dos ? "CALL NEAR AllocBlock" : "CALL NEAR AllocBlockw");
  if (!inside) {
    const std::string handle = genlabel::ArrayHandle(n);
    EmitData(c, genlabel::ArrayBlock(n) + " DD 0");
    EmitData(c, handle + " DD 0");
    EmitCode(c, "MOV [" + base + "], EAX");
    if (dos) {
      EmitCode(c, "MOV [" + handle + "], SI");
      EmitCode(c, "MOV [" + handle + "+2], DI");
      EmitCode(c, "MOV EBX, [push1]");
      EmitCode(c, "CALL Clearblock");
    } else {
      EmitCode(c, "MOV [" + handle + "], EBX");
    }
  } else if (dos) {
    // The handle comes back in SI:DI, over the frame base: keep SI in CX
    // while the frame base is restored.
    EmitCode(c, "MOV ECX, ESI");
    EmitCode(c, "POP ESI");
    EmitCode(c, "MOV [" + base + "], EAX");
    EmitCode(c, "MOV [" + base + "+4], CX");
    EmitCode(c, "MOV [" + base + "+6], DI");
    EmitCode(c, "MOV EBX, [push1]");
    EmitCode(c, "PUSH ESI");
    EmitCode(c, "CALL Clearblock");
    EmitCode(c, "POP ESI");
  } else {
    EmitCode(c, "POP ESI");
    EmitCode(c, "MOV [" + base + "], EAX");
    EmitCode(c, "MOV [" + base + "+4], EBX");
  }
  EmitCode(c, "MOV EDI, [varedi]");
  const int index =
      AppendArrayEntry(c, entryText, static_cast<std::int16_t>(inside ? slot : 0), static_cast<std::int16_t>(dims));
  tables.ArrayTable[static_cast<std::size_t>(index)].ownsBlock = true;
  EmitCode(c, skip + ":");
}

void RedimStatement(Compilation& c, TokenCursor& cursor) {
  SymbolState& s = c.sym;
  const std::size_t keep = cursor.Position();
  const Token& word = cursor.Next();
  std::string upper = Upper(word.text);
  if (word.kind == Token::Kind::kWord && upper == "SHARED") {
    if (s.InsideProcedure == 1) cursor.Fail(word, "", Err::kDimSharedInProcedure);
  } else if (!(word.kind == Token::Kind::kWord && upper == "PRESERVE")) {
    // Every REDIM keeps the contents, so PRESERVE changes nothing anywhere.
    cursor.Rewind(keep);
  }
  s.PendingRecordType.clear();
  const Token& nameToken = cursor.Next();
  const std::string& name = nameToken.text;
  // (A "," passes here, and is no array's name further on.)
  if ((!nameToken.IsWord() && nameToken.kind != Token::Kind::kComma) || name.empty())
    cursor.Fail(nameToken, nameToken.Shown(), Err::kBadWord);
  const std::string& subscripts = nameToken.list;
  const Token& rest = cursor.Next();
  if (!rest.IsEnd()) cursor.Fail(rest, rest.text, Err::kBadWord);

  LookupResult r;
  const int type = LookupName(c, name, r);
  if (type >= 0 && !r.foundArray) ReportError(c, name, Err::kArrayNotDefined);
  if (TrimText(subscripts).empty()) {
    if (type >= 0) ReportError(c, "REDIM needs the new bounds: " + name);
    return;
  }
  WriteComment(c, cursor.Text());
  if (type >= 0)
    RedimNumericArray(c, name, r, type, subscripts);
  else if (!RedimVlenArray(c, name, subscripts))
    RedimStringArrays(c, name, subscripts);
  s.AtOffsetPending = 0;
}

void SetNewOffsetStatement(Compilation& c, TokenCursor& cursor) {
  const std::vector<std::string> args = cursor.Arguments();
  const int count = static_cast<int>(args.size());
  const std::string name = TrimText(args[0]);
  const std::string address = count >= 2 ? args[1] : std::string();
  if (count != 2 || name.empty() || TrimText(address).empty()) ReportError(c, "", Err::kArgumentCount);
  LookupResult r;
  const int type = LookupName(c, name, r);
  if (type >= 0 && r.foundArray) {
    const bool global = c.sym.InsideProcedure != 1 || r.foundShared == 1;
    std::string target = genlabel::ArrayBlock(r.index);
    if (!global) {
      const auto& table = c.sym.Local.ArrayTable;
      if (r.index < 0 || r.index >= static_cast<int>(table.size())) ReportError(c, name, Err::kArrayNotDefined);
      target = "ESI+" + NumberText(std::abs(static_cast<int>(table[static_cast<std::size_t>(r.index)].slot)));
    }
    Evaluate(c, address);
    EmitCode(c, "MOV [" + target + "], EAX");
    return;
  }
  if (type < 0 || c.sym.FoundPointer != 1) ReportError(c, "", Err::kNeedsAtOffset);
  Evaluate(c, address);
  int typeOut = 0;
  VariableAccess(c, name, "", AccessMode::kIntoEax, "", AccessOp::kSetPointer, typeOut);
}

}  // namespace qf
