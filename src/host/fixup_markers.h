// The lines the generators leave in the code and side files for the fix-up
// pass, which replaces each by its final text. Both sides spell them through
// these names only.
#pragma once

#include <string_view>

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

}  // namespace qf::marker
