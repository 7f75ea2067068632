// Executables built around given code bytes, for running arbitrary code in
// qfrun: a real-mode DOS program, a 32-bit DOS image (run with --image) and
// a Win32 console program.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace qfrun_fuzz {

enum class Mode { Dos16, Dos32, Win32 };
constexpr Mode kModes[] = {Mode::Dos16, Mode::Dos32, Mode::Win32};

const char* mode_name(Mode m);
// The file that runs code at its entry point.
std::vector<uint8_t> code_image(Mode m, const std::vector<uint8_t>& code);
// The options qfrun needs besides the program (--image for Dos32).
std::vector<std::string> mode_options(Mode m);

}  // namespace qfrun_fuzz
