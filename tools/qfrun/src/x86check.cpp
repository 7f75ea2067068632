#include "x86check.hpp"

namespace qfrun {

namespace {

// Immediate operand kinds.
enum : uint8_t {
  kNone = 0,
  kModrm = 0x80,   // a ModRM byte (and what it implies) follows the opcode
  kImm8 = 1,
  kImm16 = 2,
  kImmZ = 3,       // 16 or 32 bits by the operand size
  kFar = 4,        // 16- or 32-bit offset and a 16-bit selector
  kMoffs = 5,      // an offset of the address size
  kEnter = 6,      // 16 + 8 bits
  kGroup3 = 7,     // F6/F7: an immediate only for /0 and /1 (TEST)
  kPrefix = 0x40,
  kTwoByte = 0x20,
  kUnknown = 0x10,
};

constexpr uint8_t M = kModrm;

// One-byte opcodes.
constexpr uint8_t kOne[256] = {
    // 00-0F
    M, M, M, M, kImm8, kImmZ, 0, 0, M, M, M, M, kImm8, kImmZ, 0, kTwoByte,
    // 10-1F
    M, M, M, M, kImm8, kImmZ, 0, 0, M, M, M, M, kImm8, kImmZ, 0, 0,
    // 20-2F
    M, M, M, M, kImm8, kImmZ, kPrefix, 0, M, M, M, M, kImm8, kImmZ, kPrefix, 0,
    // 30-3F
    M, M, M, M, kImm8, kImmZ, kPrefix, 0, M, M, M, M, kImm8, kImmZ, kPrefix, 0,
    // 40-5F
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 60-6F
    0, 0, M, M, kPrefix, kPrefix, kPrefix, kPrefix, kImmZ, M | kImmZ, kImm8, M | kImm8, 0, 0, 0, 0,
    // 70-7F
    kImm8, kImm8, kImm8, kImm8, kImm8, kImm8, kImm8, kImm8, kImm8, kImm8, kImm8, kImm8, kImm8, kImm8, kImm8, kImm8,
    // 80-8F
    M | kImm8, M | kImmZ, M | kImm8, M | kImm8, M, M, M, M, M, M, M, M, M, M, M, M,
    // 90-9F
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kFar, 0, 0, 0, 0, 0,
    // A0-AF
    kMoffs, kMoffs, kMoffs, kMoffs, 0, 0, 0, 0, kImm8, kImmZ, 0, 0, 0, 0, 0, 0,
    // B0-BF
    kImm8, kImm8, kImm8, kImm8, kImm8, kImm8, kImm8, kImm8, kImmZ, kImmZ, kImmZ, kImmZ, kImmZ, kImmZ, kImmZ, kImmZ,
    // C0-CF
    M | kImm8, M | kImm8, kImm16, 0, M, M, M | kImm8, M | kImmZ, kEnter, 0, kImm16, 0, 0, kImm8, 0, 0,
    // D0-DF
    M, M, M, M, kImm8, kImm8, 0, 0, M, M, M, M, M, M, M, M,
    // E0-EF
    kImm8, kImm8, kImm8, kImm8, kImm8, kImm8, kImm8, kImm8, kImmZ, kImmZ, kFar, kImm8, 0, 0, 0, 0,
    // F0-FF
    kPrefix, 0, kPrefix, kPrefix, 0, 0, M | kGroup3, M | kGroup3, 0, 0, 0, 0, 0, 0, M, M,
};

// Two-byte opcodes (0F xx).
constexpr uint8_t U = kUnknown;
constexpr uint8_t kTwo[256] = {
    // 00-0F (0F 0F: 3DNow!, an immediate suffix)
    M, M, M, M, U, 0, 0, 0, 0, 0, U, 0, U, M, 0, M | kImm8,
    // 10-1F
    M, M, M, M, M, M, M, M, M, M, M, M, M, M, M, M,
    // 20-2F
    M, M, M, M, U, U, U, U, M, M, M, M, M, M, M, M,
    // 30-3F (38, 3A: three-byte opcodes)
    0, 0, 0, 0, 0, 0, U, 0, M, U, M | kImm8, U, U, U, U, U,
    // 40-4F
    M, M, M, M, M, M, M, M, M, M, M, M, M, M, M, M,
    // 50-6F
    M, M, M, M, M, M, M, M, M, M, M, M, M, M, M, M,
    M, M, M, M, M, M, M, M, M, M, M, M, M, M, M, M,
    // 70-7F
    M | kImm8, M | kImm8, M | kImm8, M | kImm8, M, M, M, 0, M, M, U, U, M, M, M, M,
    // 80-8F
    kImmZ, kImmZ, kImmZ, kImmZ, kImmZ, kImmZ, kImmZ, kImmZ, kImmZ, kImmZ, kImmZ, kImmZ, kImmZ, kImmZ, kImmZ, kImmZ,
    // 90-9F
    M, M, M, M, M, M, M, M, M, M, M, M, M, M, M, M,
    // A0-AF
    0, 0, 0, M, M | kImm8, M, U, U, 0, 0, 0, M, M | kImm8, M, M, M,
    // B0-BF
    M, M, M, M, M, M, M, M, M, M, M | kImm8, M, M, M, M, M,
    // C0-CF
    M, M, M | kImm8, M, M | kImm8, M | kImm8, M | kImm8, M, 0, 0, 0, 0, 0, 0, 0, 0,
    // D0-FF
    M, M, M, M, M, M, M, M, M, M, M, M, M, M, M, M,
    M, M, M, M, M, M, M, M, M, M, M, M, M, M, M, M,
    M, M, M, M, M, M, M, M, M, M, M, M, M, M, M, M,
};

// A LOCK prefix is allowed only on these instructions with a memory
// destination; on anything else the CPU raises #UD.
bool lockable(bool two_byte, uint8_t op, uint8_t modrm) {
  if ((modrm & 0xC0) == 0xC0) return false;
  int reg = (modrm >> 3) & 7;
  if (!two_byte) {
    if (op < 0x40) return (op & 7) <= 1 && op != 0x38 && op != 0x39;  // ADD OR ADC SBB AND SUB XOR Ev,Gv
    switch (op) {
      case 0x80: case 0x81: case 0x82: case 0x83: return reg != 7;  // not CMP
      case 0x86: case 0x87: return true;                            // XCHG
      case 0xF6: case 0xF7: return reg == 2 || reg == 3;            // NOT, NEG
      case 0xFE: case 0xFF: return reg <= 1;                        // INC, DEC
      default: return false;
    }
  }
  switch (op) {
    case 0xAB: case 0xB3: case 0xBB: return true;  // BTS, BTR, BTC
    case 0xBA: return reg >= 5;
    case 0xB0: case 0xB1: case 0xC0: case 0xC1: return true;  // CMPXCHG, XADD
    case 0xC7: return reg == 1;                                // CMPXCHG8B
    default: return false;
  }
}

}  // namespace

InsnInfo classify_instruction(const uint8_t* code, size_t avail, bool code32) {
  const InsnInfo unknown{InsnClass::Unknown, 0};
  size_t at = 0;
  bool opsize32 = code32, addr32 = code32, lock = false;
  auto byte = [&](uint8_t* out) {
    if (at >= avail || at >= 15) return false;
    *out = code[at++];
    return true;
  };
  uint8_t op;
  for (;;) {
    if (!byte(&op)) return unknown;
    if (!(kOne[op] & kPrefix)) break;
    if (op == 0x66) opsize32 = !code32;
    if (op == 0x67) addr32 = !code32;
    if (op == 0xF0) lock = true;
  }
  bool two_byte = false;
  uint8_t kind = kOne[op];
  if (kind & kTwoByte) {
    two_byte = true;
    if (!byte(&op)) return unknown;
    kind = kTwo[op];
    if (op == 0x38 || op == 0x3A) {
      uint8_t third;
      if (!byte(&third)) return unknown;
    }
  }
  if (kind & kUnknown) return unknown;
  uint8_t modrm = 0;
  if (kind & kModrm) {
    if (!byte(&modrm)) return unknown;
    int mod = modrm >> 6, rm = modrm & 7;
    // LES and LDS with a register operand (on later CPUs the VEX prefixes of
    // instructions this CPU does not have).
    if (!two_byte && (op == 0xC4 || op == 0xC5) && mod == 3) return {InsnClass::Undefined, static_cast<int>(at)};
    size_t disp = 0;
    if (mod != 3) {
      if (addr32) {
        if (rm == 4) {
          uint8_t sib;
          if (!byte(&sib)) return unknown;
          if (mod == 0 && (sib & 7) == 5) disp = 4;
        }
        if (mod == 0 && rm == 5) disp = 4;
        if (mod == 1) disp = 1;
        if (mod == 2) disp = 4;
      } else {
        if (mod == 0 && rm == 6) disp = 2;
        if (mod == 1) disp = 1;
        if (mod == 2) disp = 2;
      }
    }
    at += disp;
  }
  size_t imm = 0;
  switch (kind & 0x0F) {
    case kImm8: imm = 1; break;
    case kImm16: imm = 2; break;
    case kImmZ: imm = opsize32 ? 4 : 2; break;
    case kFar: imm = (opsize32 ? 4 : 2) + 2; break;
    case kMoffs: imm = addr32 ? 4 : 2; break;
    case kEnter: imm = 3; break;
    case kGroup3: imm = ((modrm >> 3) & 7) <= 1 ? (op == 0xF6 ? 1 : (opsize32 ? 4 : 2)) : 0; break;
    default: break;
  }
  at += imm;
  if (at > 15 || at > avail) return unknown;
  int length = static_cast<int>(at);
  int reg = (modrm >> 3) & 7;
  // Far CALL and JMP through a register operand.
  if (!two_byte && op == 0xFF && (reg == 3 || reg == 5) && (modrm & 0xC0) == 0xC0)
    return {InsnClass::Undefined, length};
  if (lock && !lockable(two_byte, op, modrm)) return {InsnClass::Undefined, length};
  return {InsnClass::Valid, length};
}

}  // namespace qfrun
