// The lines the generators leave in the code for the fix-up pass, which
// replaces each by its final text. A marker is known by its record (which
// code line it stands on, its kind, the procedure it names), never by its
// text: the text stays for whoever reads the code, and a line of the user's
// assembly that reads like a marker is written as it stands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qf::marker {

// The next code line addresses the current procedure's frame through ESP:
// its displacement grows by what the procedure pushed since.
inline constexpr std::string_view kFrameDisplacement = "___STACKEDIT1___";

// The start and the end of a BASIC procedure's body: the prologue that makes
// the frame, and the release of the frame.
inline constexpr std::string_view kProcedureStart = "_SUB START_";
inline constexpr std::string_view kProcedureEnd = "_END SUB_";

// A call of an own procedure: the marker, then the procedure's name; the
// CALL line that follows names kCallTarget, replaced by the procedure's label.
inline constexpr std::string_view kCallProcedure = "___Call qfsub";
inline constexpr std::string_view kCallTarget = "[<_calling_and_qforge_sub>]";
inline constexpr std::string_view kCallLine = "CALL [<_calling_and_qforge_sub>]";
// The address of an own procedure: the marker, then the procedure's name.
inline constexpr std::string_view kProcedurePointer = "___Pointer qfsub";

// The two ends of a float-save region (the value parked in floatsave while
// the region runs); a region that holds another one keeps floatsave on the
// machine stack between them.
inline constexpr std::string_view kFirstFloatSave = ";qfsp1; Float save optimize";
inline constexpr std::string_view kSecondFloatSave = ";qfsp2; Float save optimize";

// A SELECT CASE block in the code: the pass writes the block's compare chain
// at its start.
inline constexpr std::string_view kSelectCodeStart = ";----- SELECT CASE START -----";
inline constexpr std::string_view kSelectCodeEnd = ";----- SELECT CASE END -----";

// The line after a procedure's start says whether the prologue clears its frame.
inline constexpr std::string_view kClearFrame = "_CLEAR STACK_";
inline constexpr std::string_view kKeepFrame = "_DONT CLEAR STACK_";

enum class Kind : std::uint8_t {
  kDisplacement,
  kStart,  // `name` is kClearFrame or kKeepFrame
  kEnd,
  kCall,  // `name`: the procedure
  kCallSite,
  kPointer,  // `name`: the procedure
  kFloatSaveOpen,
  kFloatSaveClose,
  kSelectStart,
  kSelectEnd,
  // Not markers: the line's final form (host/emit.h FinalForm) is `name`,
  // or its NEAR form from `at` on (NearLine), or it has none and is left out.
  kRewritten,
  kNear,
  kDropped,
};

// The text a marker of `kind` is written as ("" for the kinds that are no markers).
std::string_view TextOf(Kind kind);

struct Record {
  std::uint32_t line = 0;  // the marker's code line, counted from 0
  // kNear: NearLine's `from`; a kind with a text: the text's place in
  // Stream::texts.
  std::uint32_t at = 0;
  Kind kind = Kind::kDisplacement;
  bool resolved = false;  // kDisplacement: its text is the final line
};

// Whether a record of `kind` has a text: the procedure (kCall, kPointer),
// kClearFrame or kKeepFrame (kStart), the final line (kRewritten), the next
// line as written and, once resolved, as its procedure's frame makes it
// (kDisplacement).
inline bool HasText(Kind kind) {
  return kind == Kind::kCall || kind == Kind::kPointer || kind == Kind::kStart || kind == Kind::kRewritten ||
         kind == Kind::kDisplacement;
}

// The markers of one stream of code lines, in line order, and the lines
// written to it so far.
struct Stream {
  std::vector<Record> records;
  std::vector<std::string> texts;
  std::uint32_t lines = 0;
  // A procedure's start has been written whose frame is not known yet; its
  // displacements wait in `pending` (positions in `records`).
  bool procedureOpen = false;
  std::vector<std::uint32_t> pending;
  // The frame size a displacement outside a procedure adds: that of the
  // procedure that ended last (0 before the first).
  std::int32_t frame = 0;

  // Adds a record of `kind` on the next line, with `text` when it has one.
  Record& Add(Kind kind, std::string text = {}, std::uint32_t at = 0) {
    if (HasText(kind)) {
      at = static_cast<std::uint32_t>(texts.size());
      texts.push_back(std::move(text));
    }
    records.push_back({lines, at, kind, false});
    return records.back();
  }
  const std::string& TextOf(const Record& r) const { return texts[r.at]; }
  std::string& TextOf(const Record& r) { return texts[r.at]; }
};

}  // namespace qf::marker
