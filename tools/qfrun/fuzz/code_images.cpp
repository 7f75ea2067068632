#include "code_images.hpp"

#include <cstring>

namespace qfrun_fuzz {

namespace {

void put16(std::vector<uint8_t>& f, size_t at, uint32_t v) {
  f[at] = v & 0xFF;
  f[at + 1] = (v >> 8) & 0xFF;
}

void put32(std::vector<uint8_t>& f, size_t at, uint32_t v) {
  put16(f, at, v & 0xFFFF);
  put16(f, at + 2, v >> 16);
}

// An MZ header of 40h bytes (room for the QF32 descriptor after it) whose
// load module is the rest of the file, entered at 0:0 with the stack at
// the end of 64 KiB.
std::vector<uint8_t> mz(size_t body) {
  std::vector<uint8_t> f(0x60 + body, 0);
  f[0] = 'M';
  f[1] = 'Z';
  size_t total = f.size();
  put16(f, 2, total % 512);
  put16(f, 4, static_cast<uint32_t>((total + 511) / 512));
  put16(f, 8, 0x60 / 16);      // header paragraphs
  put16(f, 10, 0x1000);        // minalloc: 64 KiB
  put16(f, 12, 0x1000);        // maxalloc
  put16(f, 16, 0xFFFE);        // SP
  put16(f, 24, 0x40);          // relocations (none)
  return f;
}

}  // namespace

const char* mode_name(Mode m) {
  switch (m) {
    case Mode::Dos16: return "dos16";
    case Mode::Dos32: return "dos32";
    case Mode::Win32: return "win32";
  }
  return "?";
}

std::vector<std::string> mode_options(Mode m) {
  if (m == Mode::Dos32) return {"--image"};
  return {};
}

std::vector<uint8_t> code_image(Mode m, const std::vector<uint8_t>& code) {
  if (m == Mode::Dos16) {
    std::vector<uint8_t> f = mz(code.size());
    std::memcpy(f.data() + 0x60, code.data(), code.size());
    return f;
  }
  if (m == Mode::Dos32) {
    // QF32 descriptor: image offset, bytes, memory size, entry, stack.
    std::vector<uint8_t> f = mz(code.size());
    std::memcpy(f.data() + 0x40, "QF32", 4);
    put32(f, 0x44, 0x60);
    put32(f, 0x48, static_cast<uint32_t>(code.size()));
    put32(f, 0x4C, static_cast<uint32_t>(code.size() + 0x1000));
    put32(f, 0x50, 0);
    put32(f, 0x54, 0x10000);
    std::memcpy(f.data() + 0x60, code.data(), code.size());
    return f;
  }
  // A PE32 console program: headers, then one section of code (readable,
  // writable and executable) at RVA 1000h, entered at its start.
  const uint32_t file_align = 0x200, raw = static_cast<uint32_t>((code.size() + file_align - 1) / file_align * file_align);
  const uint32_t virt = static_cast<uint32_t>((code.size() + 0xFFF) / 0x1000 * 0x1000);
  std::vector<uint8_t> f(0x200 + raw, 0);
  f[0] = 'M';
  f[1] = 'Z';
  put32(f, 0x3C, 0x40);
  std::memcpy(f.data() + 0x40, "PE\0\0", 4);
  size_t coff = 0x44;
  put16(f, coff, 0x14C);
  put16(f, coff + 2, 1);      // sections
  put16(f, coff + 16, 0xE0);  // optional header size
  put16(f, coff + 18, 0x0102);
  size_t opt = coff + 20;
  put16(f, opt, 0x10B);
  put32(f, opt + 4, raw);             // size of code
  put32(f, opt + 16, 0x1000);         // entry
  put32(f, opt + 20, 0x1000);         // base of code
  put32(f, opt + 28, 0x400000);       // image base
  put32(f, opt + 32, 0x1000);         // section alignment
  put32(f, opt + 36, file_align);
  put16(f, opt + 40, 4);              // OS version
  put16(f, opt + 48, 4);              // subsystem version
  put32(f, opt + 56, 0x1000 + virt);  // size of image
  put32(f, opt + 60, 0x200);          // size of headers
  put16(f, opt + 68, 3);              // console
  put32(f, opt + 72, 0x100000);       // stack reserve
  put32(f, opt + 76, 0x1000);
  put32(f, opt + 80, 0x100000);       // heap reserve
  put32(f, opt + 84, 0x1000);
  put32(f, opt + 92, 16);             // data directories (all empty)
  size_t sec = opt + 0xE0;
  std::memcpy(f.data() + sec, ".text", 5);
  put32(f, sec + 8, static_cast<uint32_t>(code.size()));
  put32(f, sec + 12, 0x1000);
  put32(f, sec + 16, raw);
  put32(f, sec + 20, 0x200);
  put32(f, sec + 36, 0xE0000020);  // code; read, write, execute
  std::memcpy(f.data() + 0x200, code.data(), code.size());
  return f;
}

}  // namespace qfrun_fuzz
