// POKE, POKES, OUT, MEMFILL, MEMCOPY, INT, INT16, SETVECT, INC and DEC.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "statements/memory.h"
#include "support/harness.h"
#include "symbols/dim.h"
#include "symbols/variables.h"

namespace qf::test {
namespace {

using Lines = std::vector<std::string>;
using Generator = std::function<void(Compilation&, TokenCursor&)>;

// The statement's instructions, compiled with the cursor after its keyword.
Lines Compile(TestCompilation& t, const std::string& statement, const Generator& generator) {
  // Instructions returns the code of the whole compilation, so anything written to it before this
  // call is in the result too. Tests that declare variables or arrays first cut that part off.
  generator(*t.c, t.Statement(statement));
  return t.Instructions();
}

// The width is a code and not a byte count: 1 is a byte, 2 a word, 3 a doubleword. POKED therefore
// passes 3 and stores EAX.
Generator Poke(int width) {
  return [width](Compilation& c, TokenCursor& k) { CompilePoke(c, k, width); };
}
Generator Out(int width) {
  return [width](Compilation& c, TokenCursor& k) { CompileOut(c, k, width); };
}
// Operation 1 copies and 2 fills; the width codes are those of Poke and Out.
Generator Block(int width, int operation) {
  return [width, operation](Compilation& c, TokenCursor& k) { CompileMemoryBlock(c, k, width, operation); };
}
// Direction 2 counts up and 1 counts down. The tables keep plain integers, and the cast happens
// here.
Generator IncDec(int direction) {
  return [direction](Compilation& c, TokenCursor& k) { CompileIncDec(c, k, static_cast<StepDirection>(direction)); };
}

// Puts the compilation in the state of a procedure body with no locals. It must run before the
// statement is compiled, since the generators look at that state to decide whether ESI has to be
// saved.
void EnterProcedure(Compilation& c) {
  c.sym.InsideProcedure = 1;
  ClearLocalTables(c);
}

TEST(MemoryStatements, StoresAndPortOutputByWidth) {
  struct Case {
    const char* statement;
    Generator generator;
    int platform;
    const char* last;
  };
  const Case cases[] = {
      {"POKE 100, 5", Poke(1), kDos, "MOV [EDX], AL"},   {"POKEW 100, 5", Poke(2), kDos, "MOV [EDX], AX"},
      {"POKED 100, 5", Poke(3), kDos, "MOV [EDX], EAX"}, {"OUT 100, 5", Out(1), kDos, "OUT DX, AL"},
      {"OUTW 100, 5", Out(2), kDos, "OUT DX, AX"},       {"OUTD 100, 5", Out(3), kDos, "OUT DX, EAX"},
  };
  for (const Case& k : cases) {
    TestCompilation t;
    t.c->options.platform = k.platform;
    // The address waits on the stack while the value is evaluated in EAX, then comes back in EDX,
    // which is also the register a port number needs for OUT. The width changes the last
    // instruction alone.
    EXPECT_EQ(Join(Compile(t, k.statement, k.generator)),
              Join({"MOV EAX, 100", "PUSH EAX", "MOV EAX, 5", "POP EDX", k.last}))
        << k.statement;
  }
}

// Missing, empty and surplus arguments all give code 37. The statements tied to DOS give 35 with
// the text "DOS" on the Windows target even when their arguments are complete.
TEST(MemoryStatements, ArgumentErrors) {
  struct Case {
    const char* statement;
    Generator generator;
    int platform;
    int code;
    const char* text;
  };
  const Case cases[] = {
      {"POKE 1", Poke(1), kDos, 37, ""},
      {"POKEW , 2", Poke(2), kDos, 37, ""},
      {"OUT 1", Out(1), kDos, 37, ""},
      {"OUTD 1, 2, 3", Out(3), kDos, 37, ""},
      {"POKES 1", CompilePokes, kDos, 37, ""},
      {"POKES 1, 2, \"a\", 4", CompilePokes, kDos, 37, ""},
      {"POKES 1, , \"a\"", CompilePokes, kDos, 37, ""},
      {"MEMFILL 1, 2", Block(1, 2), kDos, 37, ""},
      {"MEMCOPYD 1, , 3", Block(3, 1), kDos, 37, ""},
      {"INT 33", CompileInt, kDos, 37, ""},
      {"INT16 , 5", CompileInt16, kDos, 37, ""},
      {"SETVECT 96", CompileSetVect, kDos, 37, ""},
      {"INT 33, 100", CompileInt, kWin32, 35, "DOS"},
      {"INT16 33, 100", CompileInt16, kWin32, 35, "DOS"},
      {"SETVECT 96, 100", CompileSetVect, kWin32, 35, "DOS"},
      // Ports fault in a Windows program: refused before any code is written.
      {"OUT 100, 5", Out(1), kWin32, 35, "DOS"},
      {"OUTW 100, 5", Out(2), kWin32, 35, "DOS"},
      {"OUTD 100, 5", Out(3), kWin32, 35, "DOS"},
      {"INC nothere.x", IncDec(2), kDos, 15, "nothere.x"},  // a plain new name is created
      {"DEC nothere(1)", IncDec(1), kDos, 15, "nothere"},
      {"INC", IncDec(2), kDos, 37, ""},
      {"INC i%(2)", IncDec(2), kDos, 18, "i%"},
  };
  for (const Case& k : cases) {
    TestCompilation t;
    t.c->options.platform = k.platform;
    int integer = kTypeInteger;
    // i% exists as a plain variable, so INC i%(2) fails because of the subscript (code 18) and not
    // because the name is unknown (code 15).
    AddVariable(*t.c, "i%", integer, 0);
    EXPECT_EQ(t.ErrorOf([&] { Compile(t, k.statement, k.generator); }), k.code) << k.statement;
    EXPECT_EQ(t.lastError, k.text) << k.statement;
  }
}

// Head and Tail clamp n to the size of the code, so code that is too short shows up as a failed
// comparison and not as a read past the end.
Lines Head(const Lines& code, std::size_t n) { return Lines(code.begin(), code.begin() + std::min(n, code.size())); }
Lines Tail(const Lines& code, std::size_t n) { return Lines(code.end() - std::min(n, code.size()), code.end()); }

// Only the two ends of the code are compared; the evaluation of the string between them is left
// open. Without a count, ECX comes from the four bytes in front of the characters. With one, it
// comes from the stack, so 3 with "abcd" copies "abc".
TEST(MemoryStatements, PokesCopiesTheStringAndGivesItsTemporaryBack) {
  struct Case {
    const char* statement;
    bool inside;
    Lines head;
    Lines tail;
  };
  const Case cases[] = {
      {"POKES 100, \"ab\"",
       false,
       {"MOV EAX, 100", "PUSH EAX"},
       {"MOV ECX, [EAX]", "ADD EAX, 4", "POP EDI", "MOV ESI, EAX", "CLD", "REP MOVSB", "MOV EDI, [varedi]",
        "DEC DWORD [curtmpblock]"}},
      // Inside a procedure ESI is the frame base: it waits in push4.
      {"POKES 100, \"ab\"",
       true,
       {"MOV EAX, 100", "PUSH EAX"},
       {"MOV ECX, [EAX]", "ADD EAX, 4", "MOV [push4], ESI", "POP EDI", "MOV ESI, EAX", "CLD", "REP MOVSB",
        "MOV EDI, [varedi]", "MOV ESI, [push4]", "DEC DWORD [curtmpblock]"}},
      {"POKES 100, 3, \"abcd\"",
       false,
       {"MOV EAX, 100", "PUSH EAX", "MOV EAX, 3", "PUSH EAX"},
       {"POP ECX", "ADD EAX, 4", "POP EDI", "MOV ESI, EAX", "CLD", "REP MOVSB", "MOV EDI, [varedi]",
        "DEC DWORD [curtmpblock]"}},
  };
  for (const Case& k : cases) {
    TestCompilation t;
    // This has to come before Compile, or the code would lack the two push4 moves.
    if (k.inside) EnterProcedure(*t.c);
    Lines code = Compile(t, k.statement, CompilePokes);
    EXPECT_EQ(Join(Head(code, k.head.size())), Join(k.head)) << k.statement;
    // The tail shows the clean-up order: EDI, used as the copy's destination, is reloaded from
    // varedi, then ESI if it was saved, and last the temporary block count drops by one.
    EXPECT_EQ(Join(Tail(code, k.tail.size())), Join(k.tail)) << k.statement;
  }
}

TEST(MemoryStatements, FillAndCopy) {
  {
    TestCompilation t;
    // The source order is address, value, count, but the count is evaluated before the value so
    // that 7 is left in EAX, where STOSW takes it. Three words from address 100 fill bytes 100 to
    // 105.
    EXPECT_EQ(Join(Compile(t, "MEMFILLW 100, 7, 3", Block(2, 2))),
              Join({"MOV EAX, 100", "PUSH EAX", "MOV EAX, 3", "PUSH EAX", "MOV EAX, 7", "POP ECX", "POP EDI", "CLD",
                    "REP STOSW", "MOV EDI, [varedi]"}));
  }
  {
    TestCompilation t;
    EnterProcedure(*t.c);
    // Inside a procedure the fill also puts ESI in push4, ahead of popping the destination, and
    // restores it as the last step.
    EXPECT_EQ(Join(Compile(t, "MEMFILLD 100, 7, 3", Block(3, 2))),
              Join({"MOV EAX, 100", "PUSH EAX", "MOV EAX, 3", "PUSH EAX", "MOV EAX, 7", "POP ECX", "MOV [push4], ESI",
                    "POP EDI", "CLD", "REP STOSD", "MOV EDI, [varedi]", "MOV ESI, [push4]"}));
  }
  {
    // A copy runs backwards when the destination starts inside the source,
    // so overlapping blocks arrive intact; each copy has its own label.
    TestCompilation t;
    // Both copies go into one compilation, because the label number must rise from memcopyfwd0 to
    // memcopyfwd1; with a compilation each, both would start at 0.
    CompileMemoryBlock(*t.c, t.Statement("MEMCOPY 100, 200, 3"), 1, 1);
    CompileMemoryBlock(*t.c, t.Statement("MEMCOPYD 100, 200, 3"), 3, 1);
    const Lines direction = {"CMP EDI, ESI", "JBE memcopyfwd0"};
    // Source 100, destination 200, count 3: the byte copy compares 200 with the source's end, 103,
    // and the doubleword copy with 112, so both run forward. A destination of 102 would lie inside
    // the source; both pointers would then move to their last unit and STD would make the copy run
    // down. The CLD after REP MOVS puts the direction flag back for the code that follows.
    EXPECT_EQ(Join(t.Instructions()), Join({"MOV EAX, 100",
                                            "PUSH EAX",
                                            "MOV EAX, 200",
                                            "PUSH EAX",
                                            "MOV EAX, 3",
                                            "MOV ECX, EAX",
                                            "POP EDI",
                                            "POP ESI",
                                            "CLD",
                                            "CMP EDI, ESI",
                                            "JBE memcopyfwd0",
                                            "LEA EAX, [ESI+ECX]",
                                            "CMP EDI, EAX",
                                            "JAE memcopyfwd0",
                                            "LEA ESI, [ESI+ECX-1]",
                                            "LEA EDI, [EDI+ECX-1]",
                                            "STD",
                                            "memcopyfwd0:",
                                            "REP MOVSB",
                                            "CLD",
                                            "MOV EDI, [varedi]",
                                            "MOV EAX, 100",
                                            "PUSH EAX",
                                            "MOV EAX, 200",
                                            "PUSH EAX",
                                            "MOV EAX, 3",
                                            "MOV ECX, EAX",
                                            "POP EDI",
                                            "POP ESI",
                                            "CLD",
                                            "CMP EDI, ESI",
                                            "JBE memcopyfwd1",
                                            "LEA EAX, [ESI+ECX*4]",
                                            "CMP EDI, EAX",
                                            "JAE memcopyfwd1",
                                            "LEA ESI, [ESI+ECX*4-4]",
                                            "LEA EDI, [EDI+ECX*4-4]",
                                            "STD",
                                            "memcopyfwd1:",
                                            "REP MOVSD",
                                            "CLD",
                                            "MOV EDI, [varedi]"}));
  }
  {
    TestCompilation t;
    EnterProcedure(*t.c);
    Lines code = Compile(t, "MEMCOPYW 100, 200, 3", Block(2, 1));
    // The first five instructions evaluate the arguments and push two of them. ESI must reach
    // push4 before POP ESI overwrites it with the source address.
    EXPECT_EQ(Join(Lines(code.begin() + 5, code.begin() + 9)),
              Join({"MOV ECX, EAX", "MOV [push4], ESI", "POP EDI", "POP ESI"}));
    // ESI comes back last, after the direction flag is cleared and EDI is reloaded.
    EXPECT_EQ(Join(Tail(code, 4)), Join({"REP MOVSW", "CLD", "MOV EDI, [varedi]", "MOV ESI, [push4]"}));
  }
}

TEST(MemoryStatements, InterruptsAndVectors) {
  // DPMI function 0204h returns the protected mode handler in CX:EDX, which is stored as a far
  // pointer. The block at 100 supplies EAX, EBX, ECX and EDX from offsets 0, 4, 8 and 12; EAX
  // holds the block's address, so its own value waits on the stack until the rest are loaded.
  // PUSHFD, CLI and the far call build the frame an INT would, so the handler's IRETD finds its
  // flags.
  const Lines intLines = {"MOV EAX, 33",
                          "MOV BL, AL",
                          "MOV EAX, 0204h",
                          "INT 31h",
                          "MOV [intoffset+4], CX",
                          "MOV [intoffset], EDX",
                          "MOV EAX, 100",
                          "MOV EBX, [EAX]",
                          "MOV ECX, [EAX+8]",
                          "MOV EDX, [EAX+12]",
                          "PUSH EBX",
                          "MOV EBX, [EAX+4]",
                          "POP EAX",
                          "PUSHFD",
                          "CLI",
                          "CALL DWORD FAR [intoffset]"};
  {
    TestCompilation t;
    Lines expected = intLines;
    // The handler may return with another EDI, and later code addresses globals through it, so it
    // is reloaded.
    expected.push_back("MOV EDI, [varedi]");
    EXPECT_EQ(Join(Compile(t, "INT 33, 100", CompileInt)), Join(expected));
  }
  {
    TestCompilation t;
    EnterProcedure(*t.c);
    // Here ESI is kept on the stack around the whole sequence and not in push4. The pop must come
    // after the far call, when the handler has taken its own frame off.
    Lines expected = {"PUSH ESI"};
    expected.insert(expected.end(), intLines.begin(), intLines.end());
    expected.push_back("POP ESI");
    expected.push_back("MOV EDI, [varedi]");
    EXPECT_EQ(Join(Compile(t, "INT 33, 100", CompileInt)), Join(expected));
  }
  {
    TestCompilation t;
    // DPMI function 0300h simulates a real mode interrupt: BL holds the number, BH the flags, CX
    // the count of stack words to copy (none here), and EDI points to the register block. EDI is
    // reloaded afterwards because it carried that address.
    EXPECT_EQ(Join(Compile(t, "INT16 33, 100", CompileInt16)),
              Join({"MOV EAX, 33", "PUSH EAX", "MOV EAX, 100", "POP EBX", "MOV EDI, EAX", "MOV AX, 0300h", "MOV BH, 0",
                    "MOV ECX, 0", "INT 31h", "MOV EDI, [varedi]"}));
  }
  {
    // The handler's selector is the code selector.
    TestCompilation t;
    // DPMI function 0205h sets a protected mode vector: the number in BL, the handler in CX:EDX.
    // EDI and ESI are not touched, so nothing is reloaded.
    EXPECT_EQ(
        Join(Compile(t, "SETVECT 96, 100", CompileSetVect)),
        Join({"MOV EAX, 96", "MOV BL, AL", "MOV EAX, 100", "MOV EDX, EAX", "MOV CX, CS", "MOV AX, 205h", "INT 31h"}));
  }
}

// Integers are widened, stepped in EAX and stored back at their own width, so a BYTE of 255
// becomes 256 in EAX and 0 in memory. Floating point variables load incdecval first and the
// variable on top of it, so FSUB st1 gives variable minus step; FSTP stores and pops, and FFREE
// releases the step. A string operand writes no code.
TEST(MemoryStatements, IncAndDec) {
  struct Case {
    const char* statement;
    int direction;
    Lines lines;
  };
  // Globals: i% at 0, l& at 2, b at 6, d# at 7, s! at 15, p& (ATOFFSET) at 19.
  const Case cases[] = {
      {"INC i%", 2, {"___STACKEDIT1___", "MOVSX EAX, WORD [EDI]", "INC EAX", "MOV [EDI], AX"}},
      {"DEC l&", 1, {"___STACKEDIT1___", "MOV EAX, [EDI+ 2]", "DEC EAX", "___STACKEDIT1___", "MOV [EDI+ 2], EAX"}},
      {"INC b", 2, {"___STACKEDIT1___", "MOVZX EAX, BYTE [EDI+ 6]", "INC EAX", "___STACKEDIT1___", "MOV [EDI+ 6], AL"}},
      {"DEC d#",
       1,
       {"MOV EAX, EDI", "___STACKEDIT1___", "ADD EAX,  7", "FLD QWORD [incdecval]", "FLD QWORD [EAX]", "FSUB st1",
        "FSTP QWORD [EAX]", "FFREE st0"}},
      {"INC s!",
       2,
       {"MOV EAX, EDI", "___STACKEDIT1___", "ADD EAX,  15", "FLD QWORD [incdecval]", "FLD DWORD [EAX]", "FADD st1",
        "FSTP DWORD [EAX]", "FFREE st0"}},
      {"INC p&",
       2,
       {"___STACKEDIT1___", "MOV EDX, [EDI+ 19]", "MOV EAX, [EDX]", "INC EAX", "___STACKEDIT1___", "MOV EDX, [EDI+ 19]",
        "MOV [EDX], EAX"}},
      {"INC s$", 2, {}},
  };
  for (const Case& k : cases) {
    TestCompilation t;
    Compilation& c = *t.c;
    // The order of this list fixes the offsets in the expected lines: each variable starts where
    // the one before ends, so d# with its 8 bytes from 7 puts s! at 15.
    for (auto [name, type] : {std::pair{"i%", 2}, {"l&", 3}, {"b", 1}, {"d#", 5}, {"s!", 4}}) {
      int ty = type;
      AddVariable(c, name, ty, 0);
    }
    // The pending flag and its expression must be set before p& is added. The variable then holds
    // an address, which is why INC p& loads EDX from it and steps the LONG found there.
    c.sym.AtOffsetPending = 1;
    c.sym.AtOffsetExpression = "100";
    int ty = kTypeLong;
    AddVariable(c, "p&", ty, 0);
    c.sym.AtOffsetPending = 0;
    t.SetLine("", 0);
    Lines code = Compile(t, k.statement, IncDec(k.direction));
    // The ATOFFSET declaration's own store comes first.
    code.erase(code.begin(), code.begin() + 2);
    EXPECT_EQ(Join(code), Join(k.lines)) << k.statement;
  }
}

// The subscript is shifted to a byte offset and added to the array's base: a%(3) gives 3 * 2 = 6
// past [Array0]. Integer elements are then stepped directly in memory, and a name without a
// subscript means element 0.
TEST(MemoryStatements, IncAndDecOfArrayElementsChangeTheElementInPlace) {
  struct Case {
    const char* statement;
    int direction;
    Lines lines;
  };
  // a% is array 0, f! array 1, k array 2 (BYTE, two dimensions).
  const Case cases[] = {
      {"INC a%(3)", 2, {"MOV EAX, 3", "SHL EAX, 1", "ADD EAX, [Array0]", "INC WORD [EAX]"}},
      {"DEC a%", 1, {"MOV EAX, 0", "SHL EAX, 1", "ADD EAX, [Array0]", "DEC WORD [EAX]"}},
      {"DEC f!(2)",
       1,
       {"MOV EAX, 2", "SHL EAX, 2", "ADD EAX, [Array1]", "FLD QWORD [incdecval]", "FLD DWORD [EAX]", "FSUB st1",
        "FSTP DWORD [EAX]", "FFREE st0"}},
  };
  for (const Case& k : cases) {
    TestCompilation t;
    // The arrays are numbered in the order they are declared, so this order ties a% to Array0 and
    // f! to Array1 in the expected lines.
    for (const char* dim : {"DIM a%(5)", "DIM f!(5)", "DIM k(3, 4) AS BYTE"}) {
      t.SetLine(dim, 1);
      DimStatement(*t.c, t.Resume());
    }
    // MARK divides the code of the DIM statements from that of the tested statement. The erase
    // below removes everything up to and including it, so it has to be written after the last DIM
    // and before Compile.
    EmitCode(*t.c, "MARK");
    Lines code = Compile(t, k.statement, IncDec(k.direction));
    code.erase(code.begin(), std::find(code.begin(), code.end(), "MARK") + 1);
    EXPECT_EQ(Join(code), Join(k.lines)) << k.statement;
  }
  {
    // Two subscripts: the element's address, then the byte itself.
    TestCompilation t;
    t.SetLine("DIM k(3, 4) AS BYTE", 1);
    DimStatement(*t.c, t.Resume());
    EmitCode(*t.c, "MARK");
    Lines code = Compile(t, "INC k(1, 2)", IncDec(2));
    // Stops the test when there is too little code to hold the two final instructions.
    ASSERT_GE(code.size(), 2u);
    // This compilation declares k alone, so its base is Array0. The arithmetic that combines the
    // two subscripts is not compared, just the final address step and the byte increment.
    EXPECT_EQ(Join(Tail(code, 2)), Join({"ADD EAX, [Array0]", "INC BYTE [EAX]"}));
  }
}

}  // namespace
}  // namespace qf::test
