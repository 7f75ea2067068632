/*
 * Checks an i386 PE file held in memory and turns it into a PeImage. parse_pe finds the PE header
 * with pe_offset, reads the optional header, then the section table, and last the import
 * directory. That order matters: import data is addressed by RVA, and rva_to_offset can translate
 * one only once headers_size and the sections are filled in. File reads go through Reader, whose
 * has() must cover a range before u16 or u32 touches it.
 */
#include "pe.hpp"

#include <cstring>

namespace qfrun {

namespace {

constexpr uint16_t kMachineI386 = 0x14C;
constexpr uint16_t kOptionalMagicPe32 = 0x10B;
constexpr uint32_t kImportDirectory = 1;
constexpr uint32_t kOrdinalFlag = 0x80000000;
constexpr uint32_t kLfanewOffset = 0x3C;

class Reader {
 public:
  explicit Reader(const std::vector<uint8_t>& f) : f_(f) {}
  // The arguments are 64-bit so that the sum of two 32-bit file fields cannot wrap: FFFFFFF0h +
  // 20h stays 100000010h instead of becoming 10h.
  bool has(uint64_t off, uint64_t n) const { return off + n <= f_.size(); }
  uint16_t u16(uint64_t off) const { return static_cast<uint16_t>(f_[off] | (f_[off + 1] << 8)); }
  uint32_t u32(uint64_t off) const {
    uint32_t v;
    std::memcpy(&v, f_.data() + off, 4);
    return v;
  }

 private:
  // A reference, so the file's vector must outlive the Reader.
  const std::vector<uint8_t>& f_;
};

// Returns 0 for "not a PE", which no real result can equal because offsets below 40h are refused.
// The first 40h bytes must exist before the field at 3Ch is read.
uint32_t pe_offset(const std::vector<uint8_t>& f) {
  Reader r(f);
  if (!r.has(0, 0x40) || f[0] != 'M' || f[1] != 'Z') return 0;
  uint32_t off = r.u32(kLfanewOffset);
  if (off < 0x40 || !r.has(off, 4) || std::memcmp(f.data() + off, "PE\0\0", 4) != 0) return 0;
  return off;
}

// The file offset of an RVA, through the section that holds it (or the
// headers); false when no file bytes back it.
bool rva_to_offset(const PeImage& img, uint32_t rva, uint32_t* off) {
  // Headers are mapped at the same offsets they have in the file. The result is not compared with
  // the file size here, so callers bound their own reads.
  if (rva < img.headers_size) {
    *off = rva;
    return true;
  }
  for (const auto& s : img.sections) {
    // Testing rva >= s.rva first keeps the unsigned subtraction from wrapping. The bound is
    // raw_size, so the zero-filled tail of a section has no file offset.
    if (rva >= s.rva && rva - s.rva < s.raw_size) {
      *off = s.file_offset + (rva - s.rva);
      return true;
    }
  }
  return false;
}

bool read_string(const std::vector<uint8_t>& f, const PeImage& img, uint32_t rva, std::string* out) {
  uint32_t off;
  if (!rva_to_offset(img, rva, &off)) return false;
  out->clear();
  // The terminating zero must be among the first 256 bytes, which limits a name to 255 characters
  // and stops the scan on damaged data.
  for (uint64_t i = off; i < f.size() && i < uint64_t(off) + 256; ++i) {
    if (f[i] == 0) return true;
    *out += static_cast<char>(f[i]);
  }
  return false;
}

// Walks the 20-byte descriptors, one per DLL, and each one's table of 4-byte entries. Both walks
// end at a terminator and fail if they leave the file-backed data first. Imports found before a
// failure stay in img.
bool read_imports(const std::vector<uint8_t>& f, PeImage* img, uint32_t dir_rva, std::string* error) {
  Reader r(f);
  for (uint32_t desc = dir_rva;; desc += 20) {
    uint32_t off;
    if (!rva_to_offset(*img, desc, &off) || !r.has(off, 20)) {
      *error = "damaged import directory";
      return false;
    }
    uint32_t lookup = r.u32(off), name_rva = r.u32(off + 12), slots = r.u32(off + 16);
    if (name_rva == 0 && slots == 0) return true;
    std::string dll;
    if (!read_string(f, *img, name_rva, &dll)) {
      *error = "damaged import directory (DLL name)";
      return false;
    }
    if (lookup == 0) lookup = slots;  // no lookup table: the slots hold the names
    for (uint32_t i = 0;; ++i) {
      uint32_t entry_off;
      if (!rva_to_offset(*img, lookup + i * 4, &entry_off) || !r.has(entry_off, 4)) {
        *error = "damaged import table of " + dll;
        return false;
      }
      uint32_t entry = r.u32(entry_off);
      if (entry == 0) break;
      PeImport imp;
      imp.dll = dll;
      // The slot is counted from the address table even when names come from the lookup table, as
      // both run in parallel: with slots at 2000h, entry 2 fills 2008h.
      imp.slot_rva = slots + i * 4;
      if (entry & kOrdinalFlag) {
        // The low 16 bits are the ordinal: 80000010h becomes "#16".
        imp.name = "#" + std::to_string(entry & 0xFFFF);
      } else if (!read_string(f, *img, entry + 2, &imp.name)) {
        *error = "damaged import name in " + dll;
        return false;
      }
      img->imports.push_back(imp);
    }
  }
}

}  // namespace

bool is_pe(const std::vector<uint8_t>& file) { return pe_offset(file) != 0; }

// Appends to img->sections and img->imports, so it expects a fresh image. On failure img may be
// partly filled.
bool parse_pe(const std::vector<uint8_t>& f, PeImage* img, std::string* error) {
  Reader r(f);
  uint32_t pe = pe_offset(f);
  if (!pe || !r.has(pe, 24)) {
    *error = "not a PE executable";
    return false;
  }
  uint16_t machine = r.u16(pe + 4), nsections = r.u16(pe + 6), opt_size = r.u16(pe + 20);
  if (machine != kMachineI386) {
    *error = "PE executable for another machine than i386";
    return false;
  }
  // The signature takes 4 bytes and the file header 20.
  uint32_t opt = pe + 24;
  if (opt_size < 96 || !r.has(opt, opt_size) || r.u16(opt) != kOptionalMagicPe32) {
    *error = "damaged PE optional header";
    return false;
  }
  img->entry_rva = r.u32(opt + 16);
  img->image_base = r.u32(opt + 28);
  img->image_size = r.u32(opt + 56);
  img->headers_size = r.u32(opt + 60);
  img->subsystem = r.u16(opt + 68);
  img->stack_reserve = r.u32(opt + 72);
  uint32_t ndirs = r.u32(opt + 92);
  // The base must be a multiple of 64 KB and the image must end within the lower 2 GB; the sum is
  // 64-bit so that it cannot wrap past the test.
  if (img->image_base & 0xFFFF || img->image_size == 0 || uint64_t(img->image_base) + img->image_size > 0x80000000ull) {
    *error = "PE image base or size out of range";
    return false;
  }
  uint32_t sec = opt + opt_size;
  if (!r.has(sec, uint64_t(nsections) * 40)) {
    *error = "damaged PE section table";
    return false;
  }
  for (uint32_t i = 0; i < nsections; ++i, sec += 40) {
    PeSection s;
    // A name of exactly 8 characters has no terminator, hence strnlen.
    s.name.assign(reinterpret_cast<const char*>(f.data() + sec),
                  strnlen(reinterpret_cast<const char*>(f.data() + sec), 8));
    s.virtual_size = r.u32(sec + 8);
    s.rva = r.u32(sec + 12);
    s.raw_size = r.u32(sec + 16);
    s.file_offset = r.u32(sec + 20);
    s.flags = r.u32(sec + 36);
    if (s.flags & kScnUninitialized) s.raw_size = 0;
    // Raw data is padded to the file alignment, so the padding is cut: raw 1400h with virtual
    // 1234h leaves 1234h. A virtual size of zero means no limit here and takes over the raw size
    // next.
    if (s.raw_size > s.virtual_size && s.virtual_size) s.raw_size = s.virtual_size;
    if (s.virtual_size == 0) s.virtual_size = s.raw_size;
    if (!r.has(s.file_offset, s.raw_size) || uint64_t(s.rva) + s.virtual_size > img->image_size) {
      *error = "PE section " + s.name + " lies outside the file or the image";
      return false;
    }
    img->sections.push_back(s);
  }
  // The import entry occupies bytes 104 to 111 of the optional header, so at least 112 bytes are
  // needed as well as a directory count above 1.
  if (ndirs > kImportDirectory && opt_size >= 96 + 8 * (kImportDirectory + 1)) {
    uint32_t dir_rva = r.u32(opt + 96 + 8 * kImportDirectory);
    if (dir_rva && !read_imports(f, img, dir_rva, error)) return false;
  }
  return true;
}

}  // namespace qfrun
