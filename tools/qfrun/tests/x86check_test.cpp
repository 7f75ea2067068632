// The instruction decoder of the code guard: lengths where the encodings
// differ (addressing forms, operand and address size, immediates) and the
// instructions it refuses. A wrong length would make the guard misread the
// instructions after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "x86check.hpp"

using namespace qfrun;

namespace {

std::vector<uint8_t> bytes(const std::string& hex) {
  std::vector<uint8_t> out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

TEST(X86Check, LengthsAndRefusals) {
  struct Case {
    const char* hex;
    bool code32;
    InsnClass cls;
    int length;
  } cases[] = {
      {"B878563412", true, InsnClass::Valid, 5},            // mov eax, imm32
      {"66B83412", true, InsnClass::Valid, 4},              // mov ax, imm16
      {"B83412", false, InsnClass::Valid, 3},               // 16-bit code: mov ax, imm16
      {"66B878563412", false, InsnClass::Valid, 6},         // 16-bit code, 66: imm32
      {"8B0424", true, InsnClass::Valid, 3},                // mov eax, [esp] (SIB)
      {"8B042578563412", true, InsnClass::Valid, 7},        // SIB, no base: disp32
      {"8B0578563412", true, InsnClass::Valid, 6},          // [disp32]
      {"8B4508", true, InsnClass::Valid, 3},                // [ebp+disp8]
      {"8B060000", false, InsnClass::Valid, 4},             // 16-bit [disp16]
      {"678B060000", true, InsnClass::Valid, 5},            // 67 in 32-bit code: 16-bit addressing
      {"A178563412", true, InsnClass::Valid, 5},            // mov eax, [moffs32]
      {"67A13412", true, InsnClass::Valid, 4},              // moffs16
      {"F6C001", true, InsnClass::Valid, 3},                // test al, imm8
      {"F7C078563412", true, InsnClass::Valid, 6},          // test eax, imm32
      {"F7D8", true, InsnClass::Valid, 2},                  // neg eax: no immediate
      {"C8100001", true, InsnClass::Valid, 4},              // enter 16, 1
      {"9A785634121200", true, InsnClass::Valid, 7},        // call far ptr16:32
      {"EA34121200", false, InsnClass::Valid, 5},           // jmp far ptr16:16
      {"0F3A0FC108", true, InsnClass::Valid, 5},            // palignr: three-byte opcode, imm8
      {"0F8478563412", true, InsnClass::Valid, 6},          // jz rel32
      {"0FBAE005", true, InsnClass::Valid, 4},              // bt eax, 5
      {"F00FC108", true, InsnClass::Valid, 4},              // lock xadd [eax], ecx
      {"F0FF00", true, InsnClass::Valid, 3},                // lock inc dword [eax]
      {"F0830001", true, InsnClass::Valid, 4},              // lock add dword [eax], 1
      {"FFD8", true, InsnClass::Undefined, 2},              // call far eax
      {"66FFE8", true, InsnClass::Undefined, 3},            // jmp far ax
      {"FF18", true, InsnClass::Valid, 2},                  // call far [eax]: a memory operand is fine
      {"F0A7", true, InsnClass::Undefined, 2},              // lock cmpsd
      {"F03800", true, InsnClass::Undefined, 3},            // lock cmp [eax], al
      {"F001C0", true, InsnClass::Undefined, 3},            // lock add eax, eax: a register destination
      {"F0833801", true, InsnClass::Undefined, 4},          // lock cmp dword [eax], 1
      {"C5C0", true, InsnClass::Undefined, 2},              // lds eax, eax (a VEX prefix elsewhere)
      {"C4C0", false, InsnClass::Undefined, 2},             // les ax, ax
      {"C50578563412", true, InsnClass::Valid, 6},          // lds eax, [disp32]
      {"0F04", true, InsnClass::Unknown, 0},                // no such opcode
      {"B878", true, InsnClass::Unknown, 0},                // cut short
      {"6666666666666666666666666666B80000", true, InsnClass::Unknown, 0},  // over 15 bytes
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> code = bytes(c.hex);
    InsnInfo info = classify_instruction(code.data(), code.size(), c.code32);
    EXPECT_EQ(info.cls, c.cls) << c.hex;
    if (c.cls != InsnClass::Unknown) {
      EXPECT_EQ(info.length, c.length) << c.hex;
    }
  }
}

}  // namespace
