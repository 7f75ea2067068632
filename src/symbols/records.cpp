// TYPE records: each TYPE's layout is kept in memory, where field look-ups
// and the procedure declarations read it.
#include "symbols/records.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "frontend/source_lines.h"
#include "frontend/token.h"
#include "frontend/tokenizer.h"
#include "symbols/dim.h"
#include "symbols/variables.h"

namespace qf {

namespace {

// Upper limit for a field and for a whole record. Sums and products are made in 64 bits and
// compared with it before they are narrowed to the 32-bit offsets and sizes of a layout.
constexpr std::int64_t kMostRecordBytes = std::numeric_limits<std::int32_t>::max();

// The value of a field's size or dimension, rounded; only a positive number
// within 16 bits (or 31 bits for a string size) is accepted.
std::int64_t PositiveNumber(Compilation& c, const std::string& text, std::int64_t most, const char* what) {
  const std::string trimmed = TrimText(text);
  char* end = nullptr;
  double v = std::strtod(trimmed.c_str(), &end);
  // The whole text must be consumed, so "4x" is refused just like an empty text.
  bool number = !trimmed.empty() && end != nullptr && *end == '\0' && std::isfinite(v);
  // The 4e18 bound keeps llround within the range of long long. Text that is no number becomes -1
  // and fails the range test below. Rounding comes before that test: 2.5 counts as 3, while 0.4
  // becomes 0 and is refused.
  long long rounded = number && std::fabs(v) < 4e18 ? std::llround(v) : -1;
  if (rounded < 1 || rounded > most) ReportError(c, std::string(what) + trimmed);
  return rounded;
}

// Gives 0 for STRING and for record names, which TypeStatement uses to tell them from the plain
// numeric types.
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

// Stored names are already upper case, so only the argument is converted. Fields of an inner
// record are found by their full dotted name, such as "POS.X".
int FieldIndex(const RecordLayout& layout, const std::string& field) {
  const std::string key = Upper(field);
  for (std::size_t i = 0; i < layout.fields.size(); ++i)
    if (layout.fields[i].name == key) return static_cast<int>(i);
  return -1;
}

// The product of a field's dimensions, "codes(4)" or "grid(3, 5)".
// An empty list, "codes()", takes the rest of the line for its dimensions.
std::int64_t FieldFactor(Compilation& c, const TokenCursor& line, const std::string& list) {
  const std::vector<std::string> items = list.empty() ? line.Fork().Arguments() : TokenCursor(c, list).Arguments();
  std::int64_t factor = 1;
  for (const std::string& item : items) {
    factor *= PositiveNumber(c, item, std::numeric_limits<std::int16_t>::max(),
                             "Only a number is accepted as a field's dimension: ");
    // Testing after each multiplication keeps the product far inside 64 bits: the factor is at
    // most 31 bits wide before it meets another dimension of at most 32767. "grid(3, 5)" gives 15.
    if (factor > kMostRecordBytes) ReportError(c, "Field too large: " + list);
  }
  return factor;
}

// Nothing but a comment may follow.
void ExpectEnd(TokenCursor& cursor) {
  const Token& rest = cursor.Next();
  if (!rest.IsEnd()) cursor.Fail(rest, rest.text, Err::kBadWord);
}

}  // namespace

// Reads the block line by line up to END TYPE, building the layout in a local variable and placing
// fields one after another without padding. The finished layout is stored only at the end.
void TypeStatement(Compilation& c, TokenCursor& cursor) {
  SymbolState& s = c.sym;
  if (s.InsideProcedure == 1) ReportError(c, "", Err::kTypeInProcedure);
  const Token& nameToken = cursor.Next();
  if (nameToken.kind != Token::Kind::kWord) cursor.Fail(nameToken, nameToken.Shown(), Err::kBadWord);
  const std::string typeName = nameToken.text;
  if (TypeIndex(c, typeName) >= 0) cursor.Fail(nameToken, "TYPE already defined: " + typeName);
  ExpectEnd(cursor);
  const int t = static_cast<int>(s.TypeList.size());
  // Name and layout are added together so that one index serves both lists. The entry stays
  // incomplete while its fields are read, so a field whose type is the TYPE being declared is
  // refused below.
  s.TypeList.push_back(typeName);
  s.TypeLayouts.emplace_back();
  RecordLayout layout;
  std::int64_t offset = 0;

  for (;;) {
    std::string line;
    if (!ReadBlockLine(c, line)) ReportError(c, "TYPE " + typeName + " has no END TYPE");
    TokenCursor fields = TokenCursor::OfStatement(c);
    const Token& first = fields.Next();
    if (first.IsEnd()) continue;
    if (!first.IsWord() && first.kind != Token::Kind::kComma) fields.Fail(first, first.text, Err::kBadWord);
    const std::string& token = first.text;
    const std::int64_t factor = first.kind == Token::Kind::kWordList ? FieldFactor(c, fields, first.list) : 1;
    if (first.kind == Token::Kind::kWord && Upper(token) == "END") {
      // END alone does not close the block. For a field such as "END AS LONG" the next word is not
      // TYPE, so the cursor goes back to just after the name.
      const std::size_t keep = fields.Position();
      if (Upper(fields.Next().text) == "TYPE") {
        ExpectEnd(fields);
        break;
      }
      fields.Rewind(keep);  // a field named END
    }
    const Token& as = fields.NextWord();
    if (Upper(as.text) != "AS") fields.Fail(as, "", Err::kAsExpected);
    const Token& typeToken = fields.NextWord();
    if (typeToken.IsEnd() || typeToken.kind == Token::Kind::kComma)
      fields.Fail(typeToken, typeToken.Shown(), Err::kBadWord);
    const std::string& fieldType = typeToken.text;
    const std::string upperType = Upper(fieldType);

    RecordField field;
    field.name = Upper(token);
    // The narrowing loses nothing, because the size check at the bottom of the loop has kept the
    // running offset within 31 bits.
    field.offset = static_cast<std::int32_t>(offset);
    if (FieldIndex(layout, field.name) >= 0)
      fields.Fail(first, "Field already defined in TYPE " + typeName + ": " + token);

    std::int64_t size = 0;
    std::vector<RecordField> inner;
    if (upperType == "STRING") {
      const Token& star = fields.Next();
      if (star.text != "*") fields.Fail(star, "", Err::kStarBeforeSize);
      const Token& length = fields.Next();
      if (length.kind != Token::Kind::kInteger && length.kind != Token::Kind::kReal)
        fields.Fail(length, "", Err::kSizeNotNumber);
      // "names(4) AS STRING * 20" takes 80 bytes. Both factors are at most 31 bits wide, so the
      // product fits in 64 bits.
      size = factor * PositiveNumber(c, length.text, kMostRecordBytes, "String size out of range: ");
      field.typeName = "STRING";
    } else if (SimpleFieldSize(upperType) > 0) {
      size = factor * SimpleFieldSize(upperType);
      field.typeName = upperType;
    } else {
      // A record inside the record: its fields follow, named FIELD.INNER.
      const RecordLayout* nested = LayoutOf(c, fieldType);
      if (nested == nullptr || !nested->complete) fields.Fail(typeToken, fieldType, Err::kNoSuchType);
      field.typeName = upperType;
      // Inner offsets are rebased to the outer record: a field at 4 inside a record placed at 8
      // gets 12. Deeper levels need no recursion, as the nested layout already lists its own inner
      // fields. For an array of records, these entries describe the first element only.
      for (const RecordField& f : nested->fields) {
        RecordField moved = f;
        moved.name = field.name + "." + f.name;
        moved.offset = static_cast<std::int32_t>(offset + f.offset);
        inner.push_back(std::move(moved));
      }
      size = factor * nested->size;
    }
    ExpectEnd(fields);
    // Must come before the casts to 32 bits, here and for the offset of the next field.
    if (offset + size > kMostRecordBytes) ReportError(c, "TYPE too large: " + typeName);
    field.size = static_cast<std::int32_t>(size);
    // The record field itself goes in ahead of its inner fields; FirstFieldName and the next-entry
    // lookup in FieldOffset depend on this order.
    layout.fields.push_back(std::move(field));
    for (RecordField& f : inner) layout.fields.push_back(std::move(f));
    offset += size;
  }
  layout.size = static_cast<std::int32_t>(offset);
  layout.complete = true;
  s.TypeLayouts[static_cast<std::size_t>(t)] = std::move(layout);
}

int TypeIndex(Compilation& c, const std::string& name) {
  std::string key = Upper(name);
  for (std::size_t i = 0; i < c.sym.TypeList.size(); ++i)
    if (Upper(c.sym.TypeList[i]) == key) return static_cast<int>(i);
  return -1;
}

// The pointer leads into TypeLayouts, which grows with each new TYPE, so it should not be kept
// across a TypeStatement. The layout may still be incomplete; callers that need a finished one
// test the complete flag.
const RecordLayout* LayoutOf(Compilation& c, const std::string& typeName) {
  int t = TypeIndex(c, typeName);
  if (t < 0 || t >= static_cast<int>(c.sym.TypeLayouts.size())) return nullptr;
  return &c.sym.TypeLayouts[static_cast<std::size_t>(t)];
}

// The index is written even when the name is unknown, as -1 before the error is raised. The final
// dereference relies on ReportError not returning.
std::int32_t RecordSize(Compilation& c, const std::string& name, int& index) {
  index = TypeIndex(c, name);
  const RecordLayout* layout = LayoutOf(c, name);
  if (index < 0 || layout == nullptr || !layout->complete) ReportError(c, name, Err::kNoSuchType);
  return layout->size;
}

// Besides its results, a successful lookup sets FieldEnd in the symbol state. An unknown TYPE or
// field leaves both FieldEnd and typeOut as they were.
std::int32_t FieldOffset(Compilation& c, const std::string& typeName, const std::string& field, int& typeOut) {
  const RecordLayout* layout = LayoutOf(c, typeName);
  if (layout == nullptr) return -1;
  const int i = FieldIndex(*layout, field);
  if (i < 0) return -1;
  const RecordField& f = layout->fields[static_cast<std::size_t>(i)];
  const int code = FieldTypeCode(f.typeName);
  if (code >= 0) typeOut = code;
  const std::size_t next = static_cast<std::size_t>(i) + 1;
  // With a LONG at 0 followed by a last INTEGER at 4, looking up the LONG sets 4 and looking up
  // the INTEGER sets the record size, 6.
  c.sym.FieldEnd = next < layout->fields.size() ? layout->fields[next].offset : layout->size;
  return f.offset;
}

// The size covers all elements of an array field, so "codes(4) AS INTEGER" gives 8. An unknown
// TYPE or field gives 0, which no declared field has.
std::int32_t FieldSize(Compilation& c, const std::string& typeName, const std::string& field) {
  const RecordLayout* layout = LayoutOf(c, typeName);
  if (layout == nullptr) return 0;
  const int i = FieldIndex(*layout, field);
  return i < 0 ? 0 : layout->fields[static_cast<std::size_t>(i)].size;
}

// The name comes back in upper case, as stored, and is empty for an unknown TYPE or one without
// fields.
std::string FirstFieldName(Compilation& c, const std::string& typeName) {
  const RecordLayout* layout = LayoutOf(c, typeName);
  if (layout == nullptr || layout->fields.empty()) return std::string();
  return layout->fields.front().name;
}

}  // namespace qf
