// The run-time routines that keep the variable-length strings in their
// block. Every string, of the main program or of a procedure, scalar or
// array element, has a 12-byte descriptor: address of its characters,
// length, and a flag that is 1 once it has been given a place. A string is
// placed behind the used part of the block on its first store; when it
// grows or shrinks, the bytes behind it move and every placed string at or
// behind the moved bytes follows, so no two strings ever overlap whatever
// the order of the stores.
#include "expressions/vlen_routines.h"

#include <string>

#include "frontend/tokenizer.h"
#include "host/emit.h"
#include "host/label_formats.h"

namespace qf {

namespace {

void Put(Compilation& c, const std::string& text) {
  std::string line = text;
  KeepLineApart(line, TrailingBackslash::kCommentGetsBlank);
  c.files.WriteLine(kChFrame, line);
}

// The loop over an array's EDI elements of 12 bytes from ECX: `body` for
// each, then on to the next; ends at the label `n` + `out`.
template <typename Body>
void EveryElement(Compilation& c, const std::string& n, const char* top, const char* out, Body& body) {
  Put(c, n + top + ":");
  Put(c, "TEST EDI, EDI");
  Put(c, "JZ NEAR " + n + out);
  body("ECX", n + "next");
  Put(c, n + "next:");
  Put(c, "ADD ECX, 12");
  Put(c, "DEC EDI");
  Put(c, "JMP NEAR " + n + top);
}

// Code run for every placed descriptor other than the one in EBP: `body`
// holds the lines that use the descriptor whose address text is given.
template <typename Body>
void ForEveryDescriptor(Compilation& c, const std::string& prefix, Body body) {
  const auto& scalars = c.expr.VlenScalarDescriptors;
  for (std::size_t k = 0; k < scalars.size(); ++k) {
    const std::string skip = prefix + NumberText(static_cast<long long>(k));
    body(scalars[k], skip);
    Put(c, skip + ":");
  }
  const auto& arrays = c.expr.VlenArrayNames;
  for (std::size_t k = 0; k < arrays.size(); ++k) {
    const std::string n = prefix + "a" + NumberText(static_cast<long long>(k));
    Put(c, "MOV ECX, [" + genlabel::VlenArrayBlock(arrays[k]) + "]");
    Put(c, "TEST ECX, ECX");
    Put(c, "JZ NEAR " + n + "end");
    Put(c, "PUSH EDI");
    Put(c, "MOV EDI, [" + genlabel::VlenArraySize(arrays[k]) + "]");
    EveryElement(c, n, "loop", "done", body);
    Put(c, n + "done:");
    Put(c, "POP EDI");
    Put(c, n + "end:");
  }
  // The arrays of the procedures' calls still running, each kept in a
  // frame's node (address of the descriptors, handle, count, data start,
  // link) while a later call of the same procedure has its own.
  if (c.expr.SavesVlenArrays) {
    const std::string n = prefix + "n";
    Put(c, "PUSH ESI");
    Put(c, "PUSH EDI");
    Put(c, "MOV ESI, [qf_vlenarrayframes]");
    Put(c, n + "loop:");
    Put(c, "TEST ESI, ESI");
    Put(c, "JZ NEAR " + n + "end");
    Put(c, "MOV ECX, [ESI]");
    Put(c, "MOV EDI, [ESI+8]");
    Put(c, "TEST ECX, ECX");
    Put(c, "JZ NEAR " + n + "node");
    EveryElement(c, n, "each", "node", body);
    Put(c, n + "node:");
    Put(c, "MOV ESI, [ESI+16]");
    Put(c, "JMP NEAR " + n + "loop");
    Put(c, n + "end:");
    Put(c, "POP EDI");
    Put(c, "POP ESI");
  }
  // The strings of the procedures being run, in the frames' nodes.
  const std::string f = prefix + "f";
  Put(c, "MOV ECX, [qf_vlenframes]");
  Put(c, f + "loop:");
  Put(c, "TEST ECX, ECX");
  Put(c, "JZ NEAR " + f + "end");
  body("ECX", f + "next");
  Put(c, f + "next:");
  Put(c, "MOV ECX, [ECX+12]");
  Put(c, "JMP NEAR " + f + "loop");
  Put(c, f + "end:");
}

}  // namespace

void WriteVlenRoutines(Compilation& c) {
  if (c.expr.VlenScalarDescriptors.empty() && c.expr.VlenArrayNames.empty() && !c.expr.CallsVlenStore) return;

  // vlenGetMaxOffset: EBX = bytes of the block in use (up to the end of the
  // placed string that ends last). Keeps the other registers.
  Put(c, "vlenGetMaxOffset:");
  Put(c, "PUSH EAX");
  Put(c, "PUSH ECX");
  Put(c, "MOV EBX, [stringblockoffset]");
  ForEveryDescriptor(c, "lasts", [&](const std::string& d, const std::string& skip) {
    Put(c, "CMP DWORD [" + d + "+8], 0");
    Put(c, "JE NEAR " + skip);
    Put(c, "MOV EAX, [" + d + "]");
    Put(c, "ADD EAX, [" + d + "+4]");
    Put(c, "CMP EAX, EBX");
    Put(c, "JBE NEAR " + skip);
    Put(c, "MOV EBX, EAX");
  });
  Put(c, "SUB EBX, [stringblockoffset]");
  Put(c, "POP ECX");
  Put(c, "POP EAX");
  Put(c, "RET");

  // vlenshift: adds EDX (signed) to the address of every placed string, other
  // than the one whose descriptor is at EBP, that lies at or behind EAX.
  Put(c, "vlenshift:");
  Put(c, "PUSH ECX");
  ForEveryDescriptor(c, "next2s", [&](const std::string& d, const std::string& skip) {
    Put(c, "CMP DWORD [" + d + "+8], 0");
    Put(c, "JE NEAR " + skip);
    Put(c, d == "ECX" ? "CMP ECX, EBP" : "CMP EBP, " + d);
    Put(c, "JE NEAR " + skip);
    Put(c, "CMP [" + d + "], EAX");
    Put(c, "JB NEAR " + skip);
    Put(c, "ADD [" + d + "], EDX");
  });
  Put(c, "POP ECX");
  Put(c, "RET");

  // vlenstore: EAX = a finished temporary string, ECX = the descriptor of the
  // string that receives it. Keeps all registers.
  for (const char* l :
       {"vlenstore:", "PUSHAD", "MOV EBP, ECX", "MOV ESI, EAX", "MOV EDX, [ESI]", "CALL NEAR vlenGetMaxOffset",
        "ADD EBX, [stringblockoffset]", "CMP DWORD [EBP+8], 0", "JNE NEAR vlenstoreplaced",
        // First store: the string goes behind the used part (Moveright moves
        // nothing here; it stops the program when EDX more bytes do not fit).
        "MOV EAX, EBX", "CALL NEAR Moveright", "MOV [EBP], EBX", "MOV DWORD [EBP+8], 1", "JMP NEAR vlenstorecopy",
        "vlenstoreplaced:", "MOV ECX, [EBP+4]", "MOV EAX, [EBP]", "ADD EAX, ECX", "CMP EDX, ECX",
        "JE NEAR vlenstorecopy", "JL NEAR vlenstoreless", "SUB EDX, ECX",
        // Room for the whole used part moved right, then the move itself.
        "PUSH EAX", "MOV EAX, EBX", "CALL NEAR Moveright", "POP EAX", "CALL NEAR Moveright", "CALL NEAR vlenshift",
        "JMP NEAR vlenstorecopy", "vlenstoreless:", "SUB ECX, EDX", "CALL NEAR Moveleft", "MOV EDX, ECX", "NEG EDX",
        "CALL NEAR vlenshift", "vlenstorecopy:", "MOV EBX, [ESI]", "MOV [EBP+4], EBX", "MOV EAX, ESI", "ADD EAX, 4",
        "MOV ECX, [EBP]", "CALL NEAR copydata2", "POPAD", "RET"})
    Put(c, l);

  // vlenleave: ECX = the first node a procedure's start linked. Every node
  // linked since is emptied (its characters leave the block) and unlinked,
  // innermost first. Keeps all registers.
  for (const char* l :
       {"vlenleave:", "PUSHAD", "MOV EBP, [ECX+12]", "MOV EAX, qf_emptystr", "vlenleaveloop:",
        "MOV ECX, [qf_vlenframes]", "CMP ECX, EBP", "JE NEAR vlenleavedone", "CALL NEAR vlenstore",
        "MOV ECX, [ECX+12]", "MOV [qf_vlenframes], ECX", "JMP NEAR vlenleaveloop", "vlenleavedone:", "POPAD", "RET"})
    Put(c, l);

  // vlenarrayleave: ECX = the first of EDX element descriptors of an array
  // a procedure's end frees: each is emptied, so its characters leave the
  // block. Keeps all registers.
  if (c.expr.SavesVlenArrays)
    for (const char* l : {"vlenarrayleave:", "PUSHAD", "MOV EAX, qf_emptystr", "vlenarrayleaveloop:", "TEST EDX, EDX",
                          "JZ NEAR vlenarrayleavedone", "CALL NEAR vlenstore", "ADD ECX, 12", "DEC EDX",
                          "JMP NEAR vlenarrayleaveloop", "vlenarrayleavedone:", "POPAD", "RET"})
      Put(c, l);
}

}  // namespace qf
