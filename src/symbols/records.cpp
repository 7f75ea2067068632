// TYPE records: each TYPE's layout is kept in memory, where field look-ups
// and the procedure declarations read it.
#include "symbols/records.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "frontend/source_lines.h"
#include "frontend/tokenizer.h"
#include "symbols/dim.h"
#include "symbols/variables.h"

namespace qf {

namespace {

// Reads TYPE ... END TYPE blocks into in-memory layouts and answers look-ups by TYPE and field
// name. TypeStatement adds the name and an unfinished layout, gathers fields in a local layout
// while a running byte offset grows, and stores the result only when END TYPE is met. Look-ups go
// from the TYPE name to its number in TypeList, then to the layout with the same number in
// TypeLayouts, so the two lists must grow together. Offsets are summed in 64 bits and held to this
// limit, because the layouts store them in 32.
constexpr std::int64_t kMostRecordBytes = std::numeric_limits<std::int32_t>::max();

// The value of a field's size or dimension, rounded; only a positive number
// within 16 bits (or 31 bits for a string size) is accepted.
std::int64_t PositiveNumber(Compilation& c, const std::string& text, std::int64_t most, const char* what) {
  const std::string trimmed = TrimText(text);
  char* end = nullptr;
  double v = std::strtod(trimmed.c_str(), &end);
  // The whole trimmed text must be a number: "12x" leaves text behind and is refused, as is an
  // empty text.
  bool number = !trimmed.empty() && end != nullptr && *end == '\0' && std::isfinite(v);
  // The 4e18 bound keeps llround within the range of long long. Halves round away from zero, so
  // "2.5" gives 3, while "0.4" gives 0 and is refused below.
  long long rounded = number && std::fabs(v) < 4e18 ? std::llround(v) : -1;
  if (rounded < 1 || rounded > most) ReportError(c, std::string(what) + trimmed);
  return rounded;
}

// Bytes of one element, or 0 for a word that is no simple numeric type; TypeStatement takes the 0
// as the sign to look for a record TYPE.
std::int32_t SimpleFieldSize(const std::string& upperType) {
  if (upperType == "LONG" || upperType == "SINGLE") return 4;
  if (upperType == "INTEGER") return 2;
  if (upperType == "EXTENDED") return 10;
  if (upperType == "DOUBLE") return 8;
  if (upperType == "BYTE") return 1;
  return 0;
}

int FieldTypeCode(const std::string& upperType) {
  return upperType == "STRING" ? kTypeString : TypeOfKeyword(upperType);
}

// Field names are stored in upper case, so only the key is converted. An inner field is found by
// its full dotted name, such as "POS.X".
int FieldIndex(const RecordLayout& layout, const std::string& field) {
  const std::string key = Upper(field);
  for (std::size_t i = 0; i < layout.fields.size(); ++i)
    if (layout.fields[i].name == key) return static_cast<int>(i);
  return -1;
}

// The product of a field's dimensions, "codes(4)" or "grid(3, 5)".
std::int64_t FieldFactor(Compilation& c) {
  const std::string list = c.tok.ArgText;
  ScanScope scan(c, list, EmptyText::kKeepsCurrentLine, ArgumentList::kSaved);
  const int n = SplitArguments(c);
  std::vector<std::string> items;
  // The pieces are copied out before the scan ends, so the loop below no longer depends on the
  // tokenizer's list.
  for (int i = 1; i <= n; ++i) items.push_back(c.tok.ArgList[static_cast<std::size_t>(i)]);
  scan.End();
  std::int64_t factor = 1;
  for (const std::string& item : items) {
    factor *= PositiveNumber(c, item, std::numeric_limits<std::int16_t>::max(),
                             "Only a number is accepted as a field's dimension: ");
    // Checked after each factor: the product so far fits 31 bits and the next dimension 15, so the
    // 64-bit product cannot overflow. "grid(3, 5)" gives 15.
    if (factor > kMostRecordBytes) ReportError(c, "Field too large: " + list);
  }
  return factor;
}

}  // namespace

void TypeStatement(Compilation& c) {
  SymbolState& s = c.sym;
  if (s.InsideProcedure == 1) ReportError(c, "", Err::kTypeInProcedure);
  int nameKind = 0;
  const std::string typeName = NextToken(c, nameKind);
  if (nameKind != kTokWord || typeName == kEndOfLine || typeName == ",") ReportError(c, typeName, Err::kBadWord);
  if (TypeIndex(c, typeName) >= 0) ReportError(c, "TYPE already defined: " + typeName);
  {
    std::string rest = NextToken(c);
    if (rest != kEndOfLine) ReportError(c, rest, Err::kBadWord);
  }
  const int t = static_cast<int>(s.TypeList.size());
  // The name is entered before its fields are read, with a layout that is not complete. A field
  // whose type is the TYPE being declared is therefore refused instead of nesting without end.
  s.TypeList.push_back(typeName);
  s.TypeLayouts.emplace_back();
  RecordLayout layout;
  std::int64_t offset = 0;

  for (;;) {
    std::string line;
    if (!ReadBlockLine(c, line)) ReportError(c, "TYPE " + typeName + " has no END TYPE");
    int kind = 0;
    std::string token = NextToken(c, kind);
    if (kind == kTokWord && token == kEndOfLine) continue;
    if (kind != kTokWord && kind != kTokWordList) ReportError(c, token, Err::kBadWord);
    // FieldFactor reads the argument text of the token just taken, so it runs before another token
    // is read. A word with a list is not tested for END, so "END(3)" is a field.
    const std::int64_t factor = kind == kTokWordList ? FieldFactor(c) : 1;
    if (kind == kTokWord && Upper(token) == "END") {
      // END closes the block only when TYPE follows; the saved cursor lets the word after END be
      // read again as AS.
      int keep = c.tok.LineCursor;
      if (Upper(NextToken(c)) == "TYPE") {
        std::string rest = NextToken(c);
        if (rest != kEndOfLine) ReportError(c, rest, Err::kBadWord);
        break;
      }
      c.tok.LineCursor = keep;  // a field named END
    }
    if (Upper(ExpectWord(c)) != "AS") ReportError(c, "", Err::kAsExpected);
    const std::string fieldType = ExpectWord(c);
    if (fieldType == kEndOfLine || fieldType == ",") ReportError(c, fieldType, Err::kBadWord);
    const std::string upperType = Upper(fieldType);

    RecordField field;
    field.name = Upper(token);
    field.offset = static_cast<std::int32_t>(offset);
    // Inner names contain a dot and are added after their outer field, so testing the outer name
    // is enough to keep the names distinct.
    if (FieldIndex(layout, field.name) >= 0) ReportError(c, "Field already defined in TYPE " + typeName + ": " + token);

    std::int64_t size = 0;
    std::vector<RecordField> inner;
    if (upperType == "STRING") {
      if (NextToken(c) != "*") ReportError(c, "", Err::kStarBeforeSize);
      std::string length = NextToken(c, kind);
      if (kind != kTokInteger && kind != kTokReal) ReportError(c, "", Err::kSizeNotNumber);
      size = factor * PositiveNumber(c, length, kMostRecordBytes, "String size out of range: ");
      field.typeName = "STRING";
    } else if (SimpleFieldSize(upperType) > 0) {
      // For "codes(4) AS INTEGER" this is 4 * 2 = 8 bytes, with no padding before or after the
      // field.
      size = factor * SimpleFieldSize(upperType);
      field.typeName = upperType;
    } else {
      // A record inside the record: its fields follow, named FIELD.INNER.
      const RecordLayout* nested = LayoutOf(c, fieldType);
      if (nested == nullptr || !nested->complete) ReportError(c, fieldType, Err::kNoSuchType);
      field.typeName = upperType;
      for (const RecordField& f : nested->fields) {
        RecordField moved = f;
        moved.name = field.name + "." + f.name;
        // Inner offsets are moved to count from the outer record. If POINT has X at 0 and Y at 4,
        // a field POS at offset 10 yields POS.X at 10 and POS.Y at 14. For an array of records
        // these entries describe the first element.
        moved.offset = static_cast<std::int32_t>(offset + f.offset);
        inner.push_back(std::move(moved));
      }
      size = factor * nested->size;
    }
    std::string rest = NextToken(c);
    if (rest != kEndOfLine) ReportError(c, rest, Err::kBadWord);
    // Tested before the size is narrowed to 32 bits and before any field of this line is stored.
    if (offset + size > kMostRecordBytes) ReportError(c, "TYPE too large: " + typeName);
    field.size = static_cast<std::int32_t>(size);
    // The outer field goes in ahead of its inner fields, which keeps the entries in ascending
    // offset order for FieldOffset.
    layout.fields.push_back(std::move(field));
    for (RecordField& f : inner) layout.fields.push_back(std::move(f));
    offset += size;
  }
  layout.size = static_cast<std::int32_t>(offset);
  layout.complete = true;
  s.TypeLayouts[static_cast<std::size_t>(t)] = std::move(layout);
}

int TypeIndex(Compilation& c, const std::string& name) {
  // TypeList keeps the spelling of the declaration, so both sides are converted for the
  // comparison.
  std::string key = Upper(name);
  for (std::size_t i = 0; i < c.sym.TypeList.size(); ++i)
    if (Upper(c.sym.TypeList[i]) == key) return static_cast<int>(i);
  return -1;
}

// The pointer leads into the TypeLayouts vector; do not keep it across a TYPE statement, which can
// grow the vector and move its elements.
const RecordLayout* LayoutOf(Compilation& c, const std::string& typeName) {
  int t = TypeIndex(c, typeName);
  if (t < 0 || t >= static_cast<int>(c.sym.TypeLayouts.size())) return nullptr;
  return &c.sym.TypeLayouts[static_cast<std::size_t>(t)];
}

std::int32_t RecordSize(Compilation& c, const std::string& name, int& index) {
  index = TypeIndex(c, name);
  const RecordLayout* layout = LayoutOf(c, name);
  // An unfinished TYPE counts as unknown here. The dereference below relies on ReportError not
  // returning.
  if (index < 0 || layout == nullptr || !layout->complete) ReportError(c, name, Err::kNoSuchType);
  return layout->size;
}

std::int32_t FieldOffset(Compilation& c, const std::string& typeName, const std::string& field, int& typeOut) {
  const RecordLayout* layout = LayoutOf(c, typeName);
  if (layout == nullptr) return -1;
  const int i = FieldIndex(*layout, field);
  if (i < 0) return -1;
  const RecordField& f = layout->fields[static_cast<std::size_t>(i)];
  const int code = FieldTypeCode(f.typeName);
  if (code >= 0) typeOut = code;
  const std::size_t next = static_cast<std::size_t>(i) + 1;
  // A side result for the caller: with a LONG at 0 and an INTEGER at 4, asking for the first sets
  // FieldEnd to 4 and asking for the second sets it to 6. A failed look-up leaves the earlier
  // value in place.
  c.sym.FieldEnd = next < layout->fields.size() ? layout->fields[next].offset : layout->size;
  return f.offset;
}

std::int32_t FieldSize(Compilation& c, const std::string& typeName, const std::string& field) {
  const RecordLayout* layout = LayoutOf(c, typeName);
  if (layout == nullptr) return 0;
  const int i = FieldIndex(*layout, field);
  // The size covers all elements of an array field; an unknown TYPE or field gives 0 and no error.
  return i < 0 ? 0 : layout->fields[static_cast<std::size_t>(i)].size;
}

std::string FirstFieldName(Compilation& c, const std::string& typeName) {
  const RecordLayout* layout = LayoutOf(c, typeName);
  // A TYPE without fields gives the same empty name as an unknown TYPE.
  if (layout == nullptr || layout->fields.empty()) return std::string();
  return layout->fields.front().name;
}

}  // namespace qf
