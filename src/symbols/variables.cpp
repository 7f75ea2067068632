/*
 * Records variables, arrays and strings in the global or the procedure's local tables, hands out
 * their storage offsets, and answers lookups by name. An entry is appended to its table and its
 * position is then filed under the upper-cased name, so table and index have to grow together.
 * Lookups go through that index and split the entry's first character into type code and flags.
 * InsideProcedure picks the tables and counters in use, while the Found fields in the shared
 * symbol state hold the outcome of the latest name lookup. Clearing the local tables also restarts
 * the frame offsets, so one procedure's entries must be finished with before the next begins.
 */
#include "symbols/variables.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "frontend/token.h"
#include "frontend/tokenizer.h"
#include "host/emit.h"
#include "host/fixup_markers.h"
#include "symbols/expression_services.h"

namespace qf {

namespace {

// The cast to unsigned matters: where char is signed, a flag character of 128 or more would come
// out negative and fail the comparisons with kSharedFlag.
int FlagCode(const std::string& text) { return text.empty() ? 0 : static_cast<unsigned char>(text[0]); }

SymbolTables& CurrentTables(Compilation& c) { return c.sym.InsideProcedure == 1 ? c.sym.Local : c.sym.Global; }

// Positions arrive in rising order because entries are only appended to a table. A repeated name
// adds to its list instead of replacing the earlier entry.
void IndexName(NameIndex& index, const std::string& name, int position) { index[Upper(name)].push_back(position); }

// A list that exists holds at least one position, since IndexName creates it by pushing one;
// callers may therefore use front() after testing for null alone.
const std::vector<int>* Candidates(const NameIndex& index, const std::string& upperName) {
  auto it = index.find(upperName);
  return it == index.end() ? nullptr : &it->second;
}

// The record TYPE name of an array entry: the text after the first blank
// without its last character (the NUL that ends it).
std::string RecordTypeOf(const std::string& text) {
  // An entry made of the flag character, "PTS POINT" and NUL gives "POINT". A numeric array has no
  // blank and gives an empty string.
  std::size_t blank = text.find(' ');
  if (blank == std::string::npos) return std::string();
  std::string rest = text.substr(blank + 1);
  if (!rest.empty()) rest.pop_back();
  return rest;
}

int Found(LookupResult& r, int type) {
  r.type = type;
  return type;
}

// The search outside procedures: every global scalar, then every global array.
int LookupGlobalName(Compilation& c, const std::string& key, LookupResult& r) {
  SymbolState& s = c.sym;
  if (auto* list = Candidates(s.Global.VariableIndex, key)) {
    // With several entries of one name, the earliest declared is the one that answers.
    int i = list->front();
    const VariableEntry& e = s.Global.VariableTable[static_cast<std::size_t>(i)];
    int code = FlagCode(e.text);
    // Flags come off from the highest down: 196 is 128 + 64 + 4, so a shared ATOFFSET variable of
    // type 4 leaves 68, then 4 with FoundPointer set.
    if (code >= kSharedFlag) code -= kSharedFlag;
    if (code >= kPointerFlag) {
      code -= kPointerFlag;
      s.FoundPointer = 1;
    }
    r.index = i;
    r.offset = e.offset;
    return Found(r, code);
  }
  if (auto* list = Candidates(s.Global.ArrayIndex, key)) {
    int i = list->front();
    const ArrayEntry& e = s.Global.ArrayTable[static_cast<std::size_t>(i)];
    int code = FlagCode(e.text);
    if (code >= kSharedFlag) code -= kSharedFlag;
    s.FoundArray = 1;
    r.index = i;
    r.recordType = RecordTypeOf(e.text);
    return Found(r, code);
  }
  // A result of -1 means that no entry has the name; 0 could not serve, as FlagCode returns it for
  // an empty text.
  return Found(r, -1);
}

// The search inside a procedure: shared globals first, then the locals. A
// global that is not shared is invisible there.
int LookupInProcedure(Compilation& c, const std::string& key, LookupResult& r) {
  SymbolState& s = c.sym;
  if (auto* list = Candidates(s.Global.VariableIndex, key)) {
    // All entries of the name are walked, not just the first, because an unshared global may stand
    // before a shared one.
    for (int i : *list) {
      const VariableEntry& e = s.Global.VariableTable[static_cast<std::size_t>(i)];
      int code = FlagCode(e.text);
      if (code < kSharedFlag) continue;
      code -= kSharedFlag;
      if (code > kPointerFlag) {
        code -= kPointerFlag;
        s.FoundPointer = 1;
      }
      s.FoundShared = 1;
      r.index = i;
      r.offset = e.offset;
      return Found(r, code);
    }
  }
  if (auto* list = Candidates(s.Global.ArrayIndex, key)) {
    for (int i : *list) {
      const ArrayEntry& e = s.Global.ArrayTable[static_cast<std::size_t>(i)];
      int code = FlagCode(e.text);
      if (code < kSharedFlag) continue;
      s.FoundShared = 1;
      s.FoundArray = 1;
      r.index = i;
      r.recordType = RecordTypeOf(e.text);
      return Found(r, code - kSharedFlag);
    }
  }
  // Reached only when no shared global has the name, so a shared global hides a local of the same
  // name.
  if (auto* list = Candidates(s.Local.VariableIndex, key)) {
    int i = list->front();
    const VariableEntry& e = s.Local.VariableTable[static_cast<std::size_t>(i)];
    int code = FlagCode(e.text);
    if (code > kPointerFlag) {
      code -= kPointerFlag;
      s.FoundPointer = 1;
    }
    r.index = i;
    r.offset = e.offset;
    return Found(r, code);
  }
  if (auto* list = Candidates(s.Local.ArrayIndex, key)) {
    int i = list->front();
    const ArrayEntry& e = s.Local.ArrayTable[static_cast<std::size_t>(i)];
    s.FoundArray = 1;
    r.index = i;
    r.recordType = RecordTypeOf(e.text);
    return Found(r, FlagCode(e.text));
  }
  return Found(r, -1);
}

}  // namespace

// Returns the start of the bytes taken. The limit is that of a 16-bit offset, as frame slots are
// stored in that width: 8 bytes at 32759 end at 32767 and pass, while at 32760 they are reported.
// Subtracting from the limit keeps the test itself from overflowing.
std::int32_t TakeFrameBytes(Compilation& c, std::int32_t bytes) {
  if (c.sym.NextLocalOffset > std::numeric_limits<std::int16_t>::max() - bytes)
    ReportError(c, "Too many local variables: the procedure frame is full");
  std::int32_t at = c.sym.NextLocalOffset;
  c.sym.NextLocalOffset += bytes;
  return at;
}

// Indexed by type code: 3 and 4 both take 4 bytes, 6 takes 10. Codes 0 and 7 and those outside the
// table give 0, so a caller cannot take 0 for a real size.
int TypeSize(int code) {
  static constexpr int kSizes[8] = {0, 1, 2, 4, 4, 8, 10, 0};
  return code >= 0 && code < 8 ? kSizes[code] : 0;
}

// Has to agree with the sizes in TypeSize, code by code, since the word tells the assembler how
// many bytes an operand has.
const char* TypeSizeWord(int type) {
  static constexpr const char* kWords[7] = {"", "BYTE", "WORD", "DWORD", "DWORD", "QWORD", "TWORD"};
  return type >= 0 && type < 7 ? kWords[type] : "";
}

// A suffix character decides before the first letter does: "A%" is an integer whatever DefLetters
// holds for A. Names that are empty or start with something other than a letter fall back to long.
int TypeOfName(Compilation& c, const std::string& name) {
  if (name.empty()) return kTypeLong;
  switch (name.back()) {
    case '%': return kTypeInteger;
    case '&': return kTypeLong;
    case '#': return kTypeDouble;
    case '!': return kTypeSingle;
    case '$': return kTypeString;
    case '@': return kTypeExtended;
    default: break;
  }
  char first = name[0];
  if (first >= 'a' && first <= 'z') first = static_cast<char>(first - 32);
  if (first < 'A' || first > 'Z') return kTypeLong;
  return c.sym.DefLetters[static_cast<std::size_t>(first - 'A')];
}

int LookupName(Compilation& c, const std::string& name, LookupResult& result) {
  // The result and the three Found fields are cleared first because the searches only ever set
  // them; a flag from the previous name would otherwise survive.
  result = LookupResult();
  c.sym.FoundArray = 0;
  c.sym.FoundPointer = 0;
  c.sym.FoundShared = 0;
  std::string key = Upper(name);
  int type = c.sym.InsideProcedure == 1 ? LookupInProcedure(c, key, result) : LookupGlobalName(c, key, result);
  result.foundArray = c.sym.FoundArray == 1;
  result.foundPointer = c.sym.FoundPointer == 1;
  result.foundShared = c.sym.FoundShared;
  return type;
}

// Drops the index and offset; the Found fields in the symbol state are still updated.
int LookupName(Compilation& c, const std::string& name) {
  LookupResult r;
  return LookupName(c, name, r);
}

// `type` is also an output: for an ATOFFSET item it comes back as kTypeLong, the type of the
// stored address.
void AddVariable(Compilation& c, const std::string& name, int& type, int shared) {
  SymbolState& s = c.sym;
  bool local = s.InsideProcedure == 1;
  SymbolTables& t = CurrentTables(c);
  // Built before `type` is changed below, so the entry keeps the declared type: a shared ATOFFSET
  // item of type 2 is stored as 2 + 128 + 64 = 194, yet takes the size of a long.
  int flag = type + (shared == 1 ? kSharedFlag : 0) + (s.AtOffsetPending == 1 ? kPointerFlag : 0);
  // A reference, not a copy: evaluating the ATOFFSET expression may add variables and move the
  // counter, and the slot must then lie behind them.
  std::int32_t& counter = local ? s.NextLocalOffset : s.NextGlobalOffset;
  if (s.AtOffsetPending == 1) {
    // The slot receives the address the ATOFFSET expression gives.
    // The address expression may create variables of its own: they are
    // plain variables, not further ATOFFSET declarations.
    std::string expr = s.AtOffsetExpression;
    s.AtOffsetPending = 0;
    EvaluateIntoEax(c, expr);
    // The flag is put back to 1 as the caller had it; it is not cleared here once the item is
    // declared.
    s.AtOffsetPending = 1;
    if (local) {
      EmitMarker(c, marker::Kind::kDisplacement);
      EmitCode(c, "MOV [ESI+" + SignedText(counter) + "], EAX");
    } else {
      EmitCode(c, "MOV [EDI+" + SignedText(counter) + "], EAX");
    }
    type = kTypeLong;
  }
  std::int32_t size = TypeSize(type);
  // Tested before the addition, because a signed counter must not be carried past its maximum.
  if (counter > std::numeric_limits<std::int32_t>::max() - size)
    ReportError(c, "Too many variables: the variable block is full");
  VariableEntry e;
  e.text = std::string(1, static_cast<char>(flag & 0xFF)) + name;
  e.offset = counter;
  t.VariableTable.push_back(std::move(e));
  IndexName(t.VariableIndex, name, static_cast<int>(t.VariableTable.size()) - 1);
  counter += size;
}

void AddImplicitVariable(Compilation& c, const std::string& name) {
  int type = TypeOfName(c, name);
  AddVariable(c, name, type, 0);
}

void AddStringVariable(Compilation& c, const std::string& name, int shared, int kind, const std::string& sizeText) {
  SymbolState& s = c.sym;
  // The size from the options applies when no size text is given.
  long long size = c.options.stringsize;
  std::string trimmed = TrimText(sizeText);
  if (!trimmed.empty()) {
    double v = std::strtod(trimmed.c_str(), nullptr);
    // The 4e9 bound keeps the rounding within range. "1e2" gives 100; 3e9 passes here and is
    // reported as out of range below, while 5e9 becomes 0 and is reported as kNoSuchType.
    size = std::isfinite(v) && std::fabs(v) < 4e9 ? std::llround(v) : 0;
  }
  if (size == 0) ReportError(c, sizeText, Err::kNoSuchType);
  if (size < 0 || size > std::numeric_limits<std::int32_t>::max())
    ReportError(c, "String size out of range: " + trimmed);
  // A kind-1 string keeps its length word in front of its characters.
  if (kind == kCountedString) size += 4;
  bool local = s.InsideProcedure == 1;
  SymbolTables& t = CurrentTables(c);
  VariableEntry e;
  e.text = std::string(1, static_cast<char>((kind + (shared == 1 ? kSharedFlag : 0)) & 0xFF)) + name;
  // `size` is 64 bits wide, so the subtraction cannot overflow even when the length word takes it
  // past the 32-bit maximum; the difference is then negative and even a counter of 0 is refused.
  auto advance = [&](std::int32_t& counter) {
    if (counter > std::numeric_limits<std::int32_t>::max() - size)
      ReportError(c, "Too many strings: the string block is full");
    e.offset = counter;
    counter += static_cast<std::int32_t>(size);
  };
  if (!local) {
    advance(s.NextGlobalStringOffset);
  } else if (kind > kPointerFlag) {
    // A by-reference parameter has its text in the caller's storage, so it takes the offset set
    // beforehand and uses none of the string area.
    e.offset = s.CurrentParameterOffset;
  } else {
    advance(s.NextLocalStringOffset);
    // The first local string of a procedure takes the 8-byte frame slot and later ones share it;
    // -1 means not taken yet. The narrowing cast loses nothing, as TakeFrameBytes stays within 16
    // bits.
    if (s.LocalStringFrameSlot < 0) {
      s.LocalStringFrameSlot = static_cast<std::int16_t>(TakeFrameBytes(c, 8));
    }
  }
  t.StringVariableTable.push_back(std::move(e));
  IndexName(t.StringVariableIndex, name, static_cast<int>(t.StringVariableTable.size()) - 1);
}

void DefineLetters(Compilation& c, TokenCursor& cursor, int type) {
  // Ranges "A-Z", "A- Z", "A - Z" or "A -Z", a single letter, or a list of
  // them separated by commas. Every range is checked before any is applied.
  auto letter = [](const std::string& w, std::size_t i) {
    // A missing character becomes NUL, which the A to Z test further down rejects.
    char l = i < w.size() ? w[i] : '\0';
    return l >= 'a' && l <= 'z' ? static_cast<char>(l - 32) : l;
  };
  auto lastLetter = [&](void) {
    const Token& w = cursor.NextWord();
    if (w.IsEnd() || w.text.size() != 1) cursor.Fail(w, "", Err::kBadDefParameters);
    return letter(w.text, 0);
  };
  std::vector<std::pair<char, char>> ranges;
  for (;;) {
    const Token& token = cursor.NextWord();
    if (token.IsEnd() || token.kind == Token::Kind::kComma) cursor.Fail(token, "", Err::kBadDefParameters);
    const std::string& w = token.text;
    char first = letter(w, 0);
    char last = first;
    if (w.size() == 1) {
      // Looking for a hyphen reads one word ahead. If the word is something else, such as the
      // comma in "A, C", the cursor goes back so that it is read again as the separator.
      const std::size_t keep = cursor.Position();
      const std::string& next = cursor.NextWord().text;
      if (next == "-")
        last = lastLetter();
      else if (next.size() == 2 && next[0] == '-')
        last = letter(next, 1);
      else
        cursor.Rewind(keep);
    } else if (w.size() == 2 && w[1] == '-') {
      last = lastLetter();
    } else if (w.size() == 3 && w[1] == '-') {
      last = letter(w, 2);
    } else {
      cursor.Fail(token, "", Err::kBadDefParameters);
    }
    if (first < 'A' || first > 'Z' || last < 'A' || last > 'Z') cursor.Fail(token, "", Err::kBadDefParameters);
    // A reversed range is accepted: "Z-A" means the same as "A-Z".
    if (last < first) std::swap(first, last);
    ranges.emplace_back(first, last);
    const Token& separator = cursor.NextWord();
    // The list may end only after a range; after a trailing comma the loop runs again and meets
    // the end as an error.
    if (separator.IsEnd()) break;
    if (separator.kind != Token::Kind::kComma) cursor.Fail(separator, "", Err::kBadDefParameters);
  }
  // "A-C, X" sets elements 0, 1, 2 and 23.
  for (auto [first, last] : ranges)
    for (char l = first; l <= last; ++l) c.sym.DefLetters[static_cast<std::size_t>(l - 'A')] = type;
}

int AppendArrayEntry(Compilation& c, const std::string& entryText, std::int16_t slot, std::int16_t dimCount) {
  SymbolTables& t = CurrentTables(c);
  ArrayEntry e;
  e.text = entryText;
  e.slot = slot;
  e.dimCount = dimCount;
  t.ArrayTable.push_back(std::move(e));
  // The program frame releases global arrays by their number: keep its
  // list in step with the global table.
  if (&t == &c.sym.Global) c.sym.GlobalArrays.push_back(GlobalArrayInfo{slot < 0});
  int index = static_cast<int>(t.ArrayTable.size()) - 1;
  // The index key is the bare name, without the flag character or the record TYPE name, to match
  // what LookupName searches for.
  IndexName(t.ArrayIndex, EntryName(entryText), index);
  return index;
}

// Writes to the local tables whatever InsideProcedure says, and leaves NextLocalOffset alone
// because the caller supplies the offset. `code` must already include its flags.
void AddParameterVariable(Compilation& c, const std::string& name, std::int32_t offset, int code) {
  SymbolTables& t = c.sym.Local;
  VariableEntry e;
  e.text = std::string(1, static_cast<char>(code & 0xFF)) + name;
  e.offset = offset;
  t.VariableTable.push_back(std::move(e));
  IndexName(t.VariableIndex, name, static_cast<int>(t.VariableTable.size()) - 1);
}

void ClearLocalTables(Compilation& c) {
  c.sym.Local.Clear();
  c.sym.LocalVlenStringTable.clear();
  c.sym.NextLocalOffset = 0;
  c.sym.NextLocalStringOffset = 0;
  // Without this the next procedure's strings would use a slot number from the previous frame and
  // never reserve their own.
  c.sym.LocalStringFrameSlot = -1;
}

// Returns the string's kind without the shared flag, or -1 with `offset` and `global` left
// untouched. Shared globals come before locals here too.
int LookupStringVariable(Compilation& c, const std::string& name, std::int32_t& offset, bool& global) {
  std::string key = Upper(name);
  SymbolState& s = c.sym;
  bool inside = s.InsideProcedure == 1;
  if (auto* list = Candidates(s.Global.StringVariableIndex, key)) {
    for (int i : *list) {
      const VariableEntry& e = s.Global.StringVariableTable[static_cast<std::size_t>(i)];
      int code = FlagCode(e.text);
      if (inside && code < kSharedFlag) continue;
      offset = e.offset;
      global = true;
      return code >= kSharedFlag ? code - kSharedFlag : code;
    }
  }
  if (inside) {
    if (auto* list = Candidates(s.Local.StringVariableIndex, key)) {
      const VariableEntry& e = s.Local.StringVariableTable[static_cast<std::size_t>(list->front())];
      offset = e.offset;
      global = false;
      // A pointer flag stays in the returned code, which lets the caller tell a by-reference
      // parameter from a string in the procedure's own area.
      return FlagCode(e.text);
    }
  }
  return -1;
}

std::string EntryName(const std::string& entryText) {
  // Needed because substr(1) on an empty string throws.
  if (entryText.empty()) return std::string();
  // The search starts behind the flag character. With "PTS POINT" after the flag, the blank is at
  // 4 and the 3 characters from position 1 give "PTS".
  std::size_t blank = entryText.find(' ', 1);
  return entryText.substr(1, blank == std::string::npos ? std::string::npos : blank - 1);
}

}  // namespace qf
