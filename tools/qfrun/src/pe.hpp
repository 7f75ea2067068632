// A 32-bit PE executable as the Win32 mode loads it: headers, sections and
// the import table.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace qfrun {

// Section flags of the PE format that decide a section's protection.
enum PeSectionFlags : uint32_t {
  kScnUninitialized = 0x00000080,
  kScnExecute = 0x20000000,
  kScnRead = 0x40000000,
  kScnWrite = 0x80000000,
};

struct PeSection {
  std::string name;
  uint32_t rva = 0;
  uint32_t virtual_size = 0;
  uint32_t file_offset = 0;
  uint32_t raw_size = 0;
  uint32_t flags = 0;
};

// One imported function: the slot of the import address table it fills.
struct PeImport {
  std::string dll;   // as named in the file, e.g. "kernel32.dll"
  std::string name;  // function name, or "#n" for an import by ordinal
  uint32_t slot_rva = 0;
};

struct PeImage {
  uint32_t image_base = 0;
  uint32_t image_size = 0;
  uint32_t headers_size = 0;
  uint32_t entry_rva = 0;
  uint32_t stack_reserve = 0;
  uint16_t subsystem = 0;
  std::vector<PeSection> sections;
  std::vector<PeImport> imports;
};

// True when the file starts with an MZ header whose e_lfanew points at a
// "PE\0\0" signature (whatever the machine).
bool is_pe(const std::vector<uint8_t>& file);

// Reads an i386 PE image; false with a reason in *error when it is damaged
// or not one this machine runs.
bool parse_pe(const std::vector<uint8_t>& file, PeImage* image, std::string* error);

}  // namespace qfrun
