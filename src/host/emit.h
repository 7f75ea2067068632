// Writing generated lines: instructions to the code file, declarations to the
// data file, and the few lines every generator shares.
#pragma once

#include <string>
#include <string_view>

#include "driver/compilation.h"
#include "host/fixup_markers.h"

namespace qf {

void EmitCode(Compilation& c, std::string_view line);
// A marker line for the fix-up pass (host/fixup_markers.h), recorded in
// c.drv.CodeMarkers; `name` as its kind says.
void EmitMarker(Compilation& c, marker::Kind kind, std::string_view name = {});
// The frame size of the procedure whose end was just compiled: its frame
// displacements take their final form.
void EndProcedureFrame(Compilation& c, std::int32_t frame);
void EmitData(Compilation& c, std::string_view line);

// The final form of an assembly line: a jump or call is made NEAR unless
// its operand gives a size or distance already (NASM rejects "NEAR SHORT")
// or is a register (NASM warns on "NEAR EAX"); a MOV of 0 into a 32-bit
// register becomes an XOR, an ADD or SUB of 0 goes away (a comment after
// it with it). Lines are read as words: up to a blank, TAB, comma or "'".
enum class LineForm { kKept, kChanged, kDropped };
// `out` receives the changed line.
LineForm FinalForm(std::string_view line, std::string& out);
// The same for a line of code, whose NEAR form is left to NearLine: kChanged
// with `out` empty and `near` set means NearLine(line, near).
LineForm FinalForm(std::string_view line, std::string& out, std::size_t& near);
// A jump or call made NEAR: its mnemonic in capitals, " NEAR " and the line
// from `from` on.
std::string NearLine(std::string_view line, std::size_t from);

// ";" followed by the text, to the code file.
void WriteComment(Compilation& c, std::string_view text);
// The jump to the end of the main program.
void WriteProgramEndJump(Compilation& c);
// Releases the string temporary the caller has finished with.
void ReleaseTempString(Compilation& c);

// The block stack shared by conditional compilation, IF, DO, FOR and SELECT.
void PushBlockValue(Compilation& c, int value);
int PopBlockValue(Compilation& c);

// NASM joins a line ending in "\" with the next one, also inside a comment.
// The one rule that keeps a generated line apart has two forms, each kept by
// the writers that have always used it (their bytes are part of the output):
enum class TrailingBackslash {
  // EmitCode and EmitData: a line that is a comment as a whole gets " ;".
  kCommentLineGetsSemicolon,
  // The frame and the fix-up pass: a line whose "\" stands in a comment
  // (after a ";" outside quotes) gets a blank.
  kCommentGetsBlank,
};
// Applies `form` to `line`; true when the line was changed.
bool KeepLineApart(std::string& line, TrailingBackslash form);

// `text` with every "'" written as "', 39, '", for a DB string in single quotes.
std::string QuoteForDb(const std::string& text);

}  // namespace qf
