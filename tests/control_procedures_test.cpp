// SUB and FUNCTION definitions, DECLARE and procedure calls: the exact lines
// written, the procedure records and frames, and the errors.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "control/loops.h"
#include "control/procedures.h"
#include "driver/driver.h"
#include "host/host.h"
#include "host/paths.h"
#include "support/error_table.h"
#include "support/harness.h"
#include "symbols/declare.h"
#include "symbols/variables.h"

namespace qf::test {
namespace {

using Lines = std::vector<std::string>;

// A compilation fed whole statements the way the compile loop hands them over.
struct Procedures {
  // Declared before c, because members are initialized in declaration order and c refers to the
  // compilation that t owns.
  TestCompilation t;
  Compilation& c = *t.c;

  // Statements compile into the same compilation, so declarations, open blocks and procedure
  // numbers carry over from one to the next and from one Run to a later one.
  void Run(std::initializer_list<std::string> statements) {
    for (const std::string& s : statements) {
      t.SetLine(s);
      CompileStatement(c);
    }
  }
  // Gives the number of the error raised while the statements compile. 0 is an error number like
  // the others; a run without an error gives -1, as UnbalancedEnds relies on.
  int ErrorOf(std::initializer_list<std::string> statements) {
    return t.ErrorOf([&] { Run(statements); });
  }
  // Each procedure record as "name #number: kinds".
  Lines ProcList() {
    Lines out;
    for (const ProcedureRecord& r : c.ctl.ProcedureRecords) {
      std::string line = r.name + " #" + std::to_string(r.number) + ":";
      for (int kind : r.parameterKinds) line += " " + std::to_string(kind);
      out.push_back(line);
    }
    return out;
  }
  // Each procedure frame as {frame bytes, string area bytes, string area slot}.
  std::vector<std::array<int, 3>> ProcMem() {
    std::vector<std::array<int, 3>> out;
    for (const ProcedureFrame& f : c.ctl.ProcedureFrames) out.push_back({f.frame, f.strings, f.slot});
    return out;
  }
  // Numbers are compared with a blank on each side: 5 becomes " 5 ", where the leading blank comes
  // from SignedText and the trailing one is added here.
  static std::string NumberLine(int n) { return SignedText(n) + " "; }
  // Declaration `k` as items: kind (and result), name, import or export, parameter kinds.
  Lines Declaration(std::size_t k) {
    // at() throws when there is no declaration `k`, so a statement that recorded nothing fails the
    // test instead of reading past the table.
    const ProcedureDeclaration& d = c.ctl.DeclaredProcedureTable.at(k);
    // The items follow a fixed order, and the expected lists depend on it: kind, name, import,
    // export, parameters. A declaration without parameters ends in "No args", which takes the
    // place of both the list and its "_End".
    Lines out = d.isFunction ? Lines{"__FUNCTION", NumberLine(d.resultKind)} : Lines{"__SUB"};
    out.push_back(d.name);
    if (d.dll) out.insert(out.end(), {"_dll", d.library, d.symbol});
    if (d.exported) out.insert(out.end(), {"_export", d.exportName});
    if (d.noArgs) out.push_back("No args");
    for (int kind : d.kinds) out.insert(out.end(), {"_Par", NumberLine(kind)});
    if (!d.noArgs) out.push_back("_End");
    return out;
  }
  // The instructions without the ";" comment lines and the end jump the
  // first header writes.
  Lines Code() {
    Lines out;
    // A line is dropped when it starts with "JMP " and does not name an endsub label. Conditional
    // jumps such as JE stay, but an unconditional jump to any other label never shows up in
    // Code().
    for (auto& l : t.Instructions())
      if (l.rfind("JMP ", 0) != 0 || l.find("endsub") != std::string::npos) out.push_back(l);
    return out;
  }
};

// Clips instead of failing: 6 lines asked from position 8 of 10 give 2, and a start past the end
// gives none. A -1 from Find cast to size_t is such a start, so a missing line shows up as a
// mismatch and not as a bad read.
Lines Slice(const Lines& l, std::size_t from, std::size_t count) {
  if (from >= l.size()) return {};
  return Lines(l.begin() + static_cast<std::ptrdiff_t>(from),
               l.begin() + static_cast<std::ptrdiff_t>(std::min(l.size(), from + count)));
}

// Matches whole lines and gives the first one's position. The result is signed so that -1 can mean
// "not there"; check it before using it as an index.
std::ptrdiff_t Find(const Lines& l, const std::string& line) {
  auto it = std::find(l.begin(), l.end(), line);
  return it == l.end() ? -1 : it - l.begin();
}

TEST(ProcedureHeader, ScalarParametersFrameAndProcedureList) {
  Procedures p;
  p.Run({"SUB Show(a%, b#)", "END SUB"});
  // The callee removes its parameters: 2 bytes for a% and 8 for b# make RETN 10.
  EXPECT_EQ(p.Code(),
            (Lines{"qf_sub0:", "_SUB START_", "_CLEAR STACK_", "MOV ESI, ESP", "endsub0:", "_END SUB_", "RETN 10"}));
  EXPECT_EQ(p.ProcList(), (Lines{"Show #0: 2 5"}));
  // Parameters take no room in the frame, so a SUB without locals has a frame of 0 bytes.
  EXPECT_EQ(p.ProcMem(), (std::vector<std::array<int, 3>>{{0, 0, 0}}));
  // The number has moved on to 1 after END SUB, ready for the next procedure.
  EXPECT_EQ(p.c.ctl.CurrentProcedureNumber, 1);
}

TEST(ProcedureHeader, ParametersSitAboveTheFrame) {
  Procedures p;
  // There is no END SUB, so the names are looked up while the procedure is still open.
  p.Run({"SUB Show(a%, b#, BYREF k AS LONG)"});
  LookupResult r;
  // LookupName returns the kind and ignores case. The first parameter is at -4, and each later one
  // lies further out by the size of the one before: a% takes 2 bytes, so b# is at -6, and b# takes
  // 8, so k is at -14.
  ASSERT_EQ(LookupName(p.c, "A%", r), 2);
  EXPECT_EQ(r.offset, -4);
  ASSERT_EQ(LookupName(p.c, "b#", r), 5);
  EXPECT_EQ(r.offset, -6);
  ASSERT_EQ(LookupName(p.c, "K", r), 3);
  EXPECT_EQ(r.offset, -14);
  EXPECT_TRUE(r.foundPointer);
  // 2 + 8 + 4: a BYREF parameter counts as a 4-byte address whatever it points to.
  EXPECT_EQ(p.c.ctl.ParameterBytes, 14);
}

TEST(ProcedureHeader, NoZeroVarsLastsForOneHeader) {
  Procedures p;
  // Stands for one header. A leaves the request used up, so B must clear its stack again.
  p.c.drv.NoZeroVarsRequest = 1;
  p.Run({"SUB A", "END SUB", "SUB B", "END SUB"});
  Lines code = p.Code();
  EXPECT_EQ(code[2], "_DONT CLEAR STACK_");
  EXPECT_EQ(code[Find(code, "qf_sub1:") + 2], "_CLEAR STACK_");
  // Without parameters there is nothing to remove, hence a plain RET and no count.
  EXPECT_EQ(code.back(), "RET");
  EXPECT_EQ(p.ProcList(), (Lines{"A #0:", "B #1:"}));
  EXPECT_EQ(p.ProcMem().size(), 2u);
}

TEST(ProcedureHeader, LongFunctionLoadsItsResult) {
  Procedures p;
  p.Run({"FUNCTION Total&(x&)", "Total& = x&", "END FUNCTION"});
  Lines code = p.Code();
  // The result variable is the first local, before the parameter.
  std::ptrdiff_t end = Find(code, "endsub0:");
  ASSERT_GE(end, 0);
  // Six lines are asked for and five expected, which also proves that nothing follows the RETN.
  // Its 4 is the size of x&, while the 4 in the frame record below is the result variable at
  // [ESI].
  EXPECT_EQ(Slice(code, static_cast<std::size_t>(end), 6),
            (Lines{"endsub0:", "___STACKEDIT1___", "MOV EAX, [ESI]", "_END SUB_", "RETN 4"}));
  EXPECT_EQ(p.ProcMem(), (std::vector<std::array<int, 3>>{{4, 0, 0}}));
}

TEST(ProcedureHeader, StringFunctionBuildsItsResultBeforeReleasingItsStrings) {
  Procedures p;
  p.Run({"FUNCTION Name$(n%)", "END FUNCTION"});
  Lines code = p.Code();
  std::ptrdiff_t end = Find(code, "endsub0:");
  ASSERT_GE(end, 0);
  // The result has to be taken before FreeBlock runs, since it comes from a string the procedure
  // is about to release. It waits in funceax and is loaded into EAX again just before the return.
  std::ptrdiff_t result = Find(code, "MOV [funceax], EAX");
  std::ptrdiff_t release = Find(code, "Call NEAR FreeBlock");
  EXPECT_LT(end, result);
  EXPECT_LT(result, release);
  EXPECT_EQ(Slice(code, code.size() - 3, 3), (Lines{"_END SUB_", "MOV EAX, [funceax]", "RETN 2"}));
  // The release reads the handle before ESI changes and then gives ESI back.
  EXPECT_EQ(Slice(code, static_cast<std::size_t>(release) - 2, 4),
            (Lines{"MOV DI, [ESI +0+6]", "MOV SI, [ESI +0+4]", "Call NEAR FreeBlock", "MOV ESI, ESP"}));
  ASSERT_EQ(p.ProcMem().size(), 1u);
  EXPECT_EQ(p.ProcMem()[0][2], 0);
}

TEST(ProcedureHeader, ArrayParametersCopyTheirPointerIntoTheFrame) {
  Procedures p;
  p.Run({"SUB Grow(a(), b(), t() AS INTEGER)", "END SUB"});
  Lines code = p.Code();
  // The parameter is the address of the caller's descriptor, whose first
  // word is the element block's address.
  EXPECT_EQ(Slice(code, 4, 12),
            (Lines{"___STACKEDIT1___", "MOV EAX, [ESI+-4]", "MOV EAX, [EAX]", "MOV [ESI+0], EAX", "___STACKEDIT1___",
                   "MOV EAX, [ESI+-8]", "MOV EAX, [EAX]", "MOV [ESI+4], EAX", "___STACKEDIT1___", "MOV EAX, [ESI+-12]",
                   "MOV EAX, [EAX]", "MOV [ESI+8], EAX"}));
  EXPECT_EQ(p.ProcList(), (Lines{"Grow #0: 78 78 77"}));
  // Parameter arrays are the caller's: nothing is released at the end.
  EXPECT_EQ(Find(code, "Call NEAR FreeBlock"), -1);
}

TEST(ProcedureHeader, ExportLabelIsWrittenOnce) {
  for (const char* header : {"SUB Total EXPORT", "SUB Total(x%) EXPORT", "SUB Total (x%) EXPORT"}) {
    // A new compilation for each header, so that the count covers one label. The three spellings
    // differ in whether a parameter list is there and whether a blank precedes it.
    Procedures p;
    p.Run({header});
    Lines code = p.Code();
    EXPECT_EQ(std::count(code.begin(), code.end(), "Total:"), 1) << header;
  }
}

TEST(ProcedureHeader, AssemblyProcedureHasNoMarkers) {
  Procedures p;
  p.t.SetLine("ASM_SUB Fast(a&, b&)");
  TokenCursor cursor = TokenCursor::OfStatement(p.c);
  // Reads the ASM_SUB keyword, so that ProcedureHeader starts at the procedure's name.
  cursor.Next();
  ProcedureHeader(p.c, cursor, ProcedureKind::kSub, ProcedureBody::kAssembly);
  // Just the label is left: no start marker, no stack clearing and no ESI setup, though the
  // parameters are still recorded.
  EXPECT_EQ(p.Code(), (Lines{"qf_sub0:"}));
  EXPECT_EQ(p.ProcList(), (Lines{"Fast #0: 3 3"}));
}

TEST(Declare, DeclarationsRecordKindsImportsAndExports) {
  struct Case {
    std::string statement;
    Lines file;
  };
  // A BYREF scalar adds 64 to its kind, so BYREF n% is 64 + 2 = 66, and an array adds 128, so a()
  // AS LONG is 128 + 3 = 131. BYREF changes nothing on an array: b() is 131 too. BYREFX% is a
  // plain INTEGER name, because BYREF counts as a keyword just when it stands as a word of its
  // own.
  const Case cases[] = {
      {"DECLARE FUNCTION Area#(r AS DOUBLE, BYREF n%)",
       {"__FUNCTION", " 5 ", "Area#", "_Par", " 5 ", "_Par", " 66 ", "_End"}},
      {"DECLARE SUB Beep2(f&, d&) USEDLL(kernel32) Beep",
       {"__SUB", "Beep2", "_dll", "kernel32", "Beep", "_Par", " 3 ", "_Par", " 3 ", "_End"}},
      {"DECLARE SUB P", {"__SUB", "P", "No args"}},
      {"DECLARE SUB P()", {"__SUB", "P", "No args"}},
      {"DECLARE SUB P (x AS LONG)", {"__SUB", "P", "_Par", " 3 ", "_End"}},
      {"DECLARE SUB P(byRef x%, BYREFX%, s$, z$0, q!&, r AS Shape, a() AS LONG, BYREF b(), rs() AS Shape)",
       {"__SUB", "P", "_Par", " 66 ", "_Par", " 2 ", "_Par", " 7 ", "_Par", " 8 ", "_Par", " 9 ", "_Par", " 67 ",
        "_Par", " 131 ", "_Par", " 131 ", "_Par", " 138 ", "_End"}},
      {"DECLARE FUNCTION Now& USEDLL(kernel32) GetTickCount",
       {"__FUNCTION", " 3 ", "Now&", "_dll", "kernel32", "GetTickCount", "No args"}},
      {"DECLARE SUB Total(x%) EXPORT TotalAll", {"__SUB", "Total", "_export", "TotalAll", "_Par", " 2 ", "_End"}},
  };
  for (const Case& k : cases) {
    Procedures p;
    p.c.options.platform = kWin32;  // DLL imports exist only there
    p.Run({k.statement});
    EXPECT_EQ(p.Declaration(0), k.file) << k.statement;
    EXPECT_EQ(p.c.ctl.DeclaredProcedureTable.size(), 1u);
  }
}

TEST(Declare, LookupsAnswerFromTheFirstMatchingDeclaration) {
  Procedures p;
  // The table positions checked below follow this order: Both is 0, Both% is 1, and the SUB Dup is
  // 5.
  p.Run({"DECLARE SUB Both(x&)", "DECLARE FUNCTION Both%(x&)", "DECLARE FUNCTION Twice#", "DECLARE FUNCTION twice$",
         "DECLARE FUNCTION Dup&", "DECLARE SUB Dup"});
  int index = -1;
  EXPECT_EQ(FindSub(p.c, "both", index), 1);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(FindFunction(p.c, "BOTH", index), 0);
  // The type suffix belongs to a function's name: TWICE finds neither Twice# nor twice$, while
  // Twice# answers with its result kind, 5.
  EXPECT_EQ(FindFunction(p.c, "TWICE", index), 0);
  EXPECT_EQ(FindFunction(p.c, "Twice#", index), 5);
  EXPECT_EQ(FindFunction(p.c, "Dup&", index), 3);
  EXPECT_EQ(FindSub(p.c, "DUP", index), 1);
  EXPECT_EQ(index, 5);
  EXPECT_EQ(FindSub(p.c, "Nothing", index), 0);
  // After a failed search the index equals the table's size, 6 here, so it must not be used unless
  // the result is nonzero.
  EXPECT_EQ(index, 6);
  EXPECT_EQ(p.c.ctl.FoundSubFlag, 0);
}

TEST(Declare, Errors) {
  Procedures p;
  EXPECT_EQ(p.ErrorOf({"DECLARE PROC X"}), 39);
  EXPECT_EQ(p.ErrorOf({"DECLARE SUB"}), 0);
  EXPECT_EQ(p.ErrorOf({"DECLARE SUB P(a, , b)"}), 0);
  // Has to run before the platform is switched, because it relies on the default one.
  EXPECT_EQ(p.ErrorOf({"DECLARE SUB P USEDLL(kernel32) Beep"}), 35);  // DOS has no DLLs
  p.c.options.platform = kWin32;
  EXPECT_EQ(p.ErrorOf({"DECLARE SUB P USEDLL(kernel32)"}), 0);
  // A list that is not in parentheses is no silent "No args".
  EXPECT_EQ(p.ErrorOf({"DECLARE SUB P byRef x%, y%"}), 0);
}

TEST(ProcedureCall, OwnSubWithoutArgumentsFromTheMainProgram) {
  Procedures p;
  p.Run({"DECLARE SUB Beep", "Beep"});
  // The call line holds a placeholder, and the two lines before it name the procedure. In the main
  // program neither ESI nor any loop is saved around it.
  EXPECT_EQ(p.Code(), (Lines{"___Call qfsub", "Beep", "CALL [<_calling_and_qforge_sub>]"}));
}

TEST(ProcedureCall, InsideAProcedureSavesEsiAndOpenForLoops) {
  Procedures p;
  // Loops 0 and 2 are open at the call (loop 1 has ended); loop 2 counts
  // on the FPU, so its words are twice as wide.
  p.Run({"DECLARE SUB Beep", "SUB Outer", "FOR i = 1 TO 2", "FOR j = 1 TO 2", "NEXT", "FOR x! = 1 TO 2", "Beep"});
  Lines code = p.Code();
  std::ptrdiff_t at = Find(code, "___Call qfsub");
  ASSERT_GE(at, 0);
  // The pops mirror the pushes exactly, with ESI outermost. A change to one side needs the same
  // change on the other, or loop limits come back in the wrong words.
  EXPECT_EQ(
      Slice(code, static_cast<std::size_t>(at), 17),
      (Lines{"___Call qfsub", "Beep", "PUSH ESI", "PUSH DWORD [FOR2STEP]", "PUSH DWORD [FOR2END]",
             "PUSH DWORD [FOR2STEP+4]", "PUSH DWORD [FOR2END+4]", "PUSH DWORD [FOR0STEP]", "PUSH DWORD [FOR0END]",
             "CALL [<_calling_and_qforge_sub>]", "POP DWORD [FOR0END]", "POP DWORD [FOR0STEP]", "POP DWORD [FOR2END+4]",
             "POP DWORD [FOR2STEP+4]", "POP DWORD [FOR2END]", "POP DWORD [FOR2STEP]", "POP ESI"}));
}

TEST(ProcedureCall, DllFunctionCallsThroughTheImport) {
  Procedures p;
  p.c.options.platform = kWin32;
  p.Run({"DECLARE FUNCTION Ticks& USEDLL(kernel32) GetTickCount", "t& = Ticks&"});
  Lines code = p.Code();
  // An import is called directly by its symbol, GetTickCount, and not by the declared name Ticks&;
  // it gets neither the marker nor the placeholder.
  EXPECT_EQ(Find(code, "___Call qfsub"), -1);
  EXPECT_NE(Find(code, "CALL [GetTickCount]"), -1);
}

TEST(ProcedureCall, ArgumentsArePushedLastFirstAsDeclared) {
  Procedures p;
  p.Run({"DECLARE SUB Put3(a%, BYREF b&, c$0)", "x& = 1", "Put3 7, x&, \"hi\""});
  Lines code = p.Code();
  // The string's characters first, then the address of x&, then the INTEGER
  // as a word; the string's temporary is given back after the call.
  std::ptrdiff_t chars = Find(code, "ADD EAX, 4");
  ASSERT_GE(chars, 0);
  // One line more is asked for than expected, so giving back the temporary must be the last thing
  // written.
  EXPECT_EQ(Slice(code, static_cast<std::size_t>(chars), 9),
            (Lines{"ADD EAX, 4", "PUSH EAX", "MOV EAX, EDI", "PUSH EAX", "MOV EAX, 7", "PUSH AX",
                   "CALL [<_calling_and_qforge_sub>]", "DEC DWORD [curtmpblock]"}));
}

TEST(ProcedureCall, SecStackWrapsOneCall) {
  Procedures p;
  p.Run({"DECLARE SUB Beep", "%%SECSTACK", "Beep", "Beep"});
  // The directive is used up by the next call: the first Beep restores ESP from tmp, whatever the
  // callee leaves on the stack, and the second is plain again.
  EXPECT_EQ(p.Code(), (Lines{"___Call qfsub", "Beep", "MOV [tmp], ESP", "CALL [<_calling_and_qforge_sub>]",
                             "MOV ESP, [tmp]", "___Call qfsub", "Beep", "CALL [<_calling_and_qforge_sub>]"}));
}

TEST(ProcedureCall, ParenthesisedArgumentsOfAStatementCall) {
  Procedures p;
  p.Run({"DECLARE SUB Two(a&, b&)", "Two(1, 2)"});
  Lines code = p.Code();
  // One push for each LONG: the parentheses enclose the argument list and do not make it a single
  // expression.
  EXPECT_EQ(std::count(code.begin(), code.end(), "PUSH EAX"), 2);
}

TEST(ProcedureCall, Errors) {
  // Error 37 covers every wrong argument count: too few, too many, one for a SUB that takes none,
  // and none for a FUNCTION that needs one. An unknown name is 16, and assigning to a SUB is a 0.
  const std::vector<ErrorCase> cases = {
      {{"DECLARE SUB Two(a&, b&)", "Two 1"}, 37},
      {{"DECLARE SUB Two(a&, b&)", "Two 1, 2, 3"}, 37},
      {{"DECLARE SUB None", "None 5"}, 37},
      {{"DECLARE FUNCTION F&(a&)", "x& = F&"}, 37},
      {{"Missing 1, 2"}, 16},
      {{"DECLARE SUB Two(a&, b&)", "Two = 5"}, 0},
  };
  ExpectErrors<Procedures>(cases, [](Procedures& p, const std::string& s) { p.Run({s}); });
}

TEST(ProcedureDefinition, HeaderMustAgreeWithItsDeclaration) {
  {
    Procedures p;
    // A different parameter count is error 37, while the same count with a different type, as in
    // the next block, is error 0.
    EXPECT_EQ(p.ErrorOf({"DECLARE SUB S(a&, b&)", "SUB S(a&)"}), 37);
  }
  {
    Procedures p;
    EXPECT_EQ(p.ErrorOf({"DECLARE SUB S(a&)", "SUB S(a%)"}), 0);
  }
  {
    // Undeclared: the header declares it, so later calls find it.
    Procedures p;
    p.Run({"SUB S(a&)", "END SUB"});
    int index = -1;
    EXPECT_EQ(FindSub(p.c, "s", index), 1);
  }
}

TEST(ProcedureDefinition, UnbalancedEnds) {
  Procedures p;
  EXPECT_EQ(p.ErrorOf({"END SUB"}), 0);
  Procedures q;
  EXPECT_EQ(q.ErrorOf({"SUB A", "SUB B"}), 0);
  Procedures r;
  // Leaving a SUB open is no error while statements compile; CheckBlocksClosed reports it once the
  // source has ended.
  EXPECT_EQ(r.ErrorOf({"SUB A"}), -1);
  EXPECT_EQ(r.t.ErrorOf([&] { CheckBlocksClosed(r.c); }), 0);
}

}  // namespace
}  // namespace qf::test
