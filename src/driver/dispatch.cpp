// The statement table: every statement keyword and the generator that
// compiles it. A generator is entered with the cursor after the keyword.
#include "driver/dispatch.h"

#include <array>

#include "control/for_next.h"
#include "control/loops.h"
#include "control/procedures.h"
#include "control/select.h"
#include "driver/driver.h"
#include "expressions/assignment.h"
#include "expressions/conditions.h"
#include "expressions/expression.h"
#include "frontend/source_lines.h"
#include "frontend/token.h"
#include "frontend/tokenizer.h"
#include "host/emit.h"
#include "statements/console.h"
#include "statements/console_extensions.h"
#include "statements/files.h"
#include "statements/memory.h"
#include "symbols/constants.h"
#include "symbols/declare.h"
#include "symbols/dim.h"
#include "symbols/labels.h"
#include "symbols/records.h"
#include "symbols/variables.h"

namespace qf {

namespace {

// Longest label NASM is given (its own limit is a little higher).
constexpr std::size_t kMaxLabelLength = 4000;

// Takes the statement's cursor after its first token (`token`, its text).
using Handler = bool (*)(Compilation& c, TokenCursor& cursor, std::string& token, std::string_view word);

// SUB, FUNCTION, ASM_SUB and ASM_FUNCTION headers. The first one ends the
// main program.
template <ProcedureKind kKind, ProcedureBody kBody>
bool Procedure(Compilation& c, TokenCursor& cursor, std::string&, std::string_view) {
  // A block of the main program cannot reach into the procedures.
  if (!c.ctl.ProcedureOpen)
    CheckBlocksClosed(c, "the first SUB or FUNCTION (line " + NumberText(CurrentPlace(c).lineNumber) + ")", false);
  if (c.ctl.CurrentProcedureNumber == 0) WriteProgramEndJump(c);
  ProcedureHeader(c, cursor, kKind, kBody);
  if (kBody == ProcedureBody::kAssembly) c.drv.InAssemblyBody = true;
  return true;
}

// "_END ASM": the first two words of the line, ignoring case.
bool IsEndOfAssembly(const std::string& line) {
  // A word ends at a blank, a tab or an apostrophe, so "_end asm'done" still matches. Further
  // words are ignored, and a missing word stays empty and matches nothing.
  std::string words[2];
  std::size_t i = 0;
  for (std::string& w : words) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\'') w += line[i++];
  }
  return Upper(words[0]) == "_END" && Upper(words[1]) == "ASM";
}

// "_ASM" ... "_END ASM": the lines between are copied unchanged.
bool InlineAssembly(Compilation& c, TokenCursor&, std::string&, std::string_view) {
  WriteComment(c, "; User ASM Routine");
  std::string line;
  for (;;) {
    if (!ReadBlockLine(c, line)) ReportError(c, "_ASM block without _END ASM");
    if (IsEndOfAssembly(line)) break;
    NoteAssemblyLabel(c, line);
    EmitCode(c, line);
  }
  // The statements after "_ASM" on its line are not compiled.
  return false;
}

bool EndForms(Compilation& c, TokenCursor& cursor, std::string&, std::string_view) {
  std::string what = Upper(cursor.Next().text);
  if (what == "IF")
    CompileEndIf(c);
  else if (what == "SELECT")
    CompileEndSelect(c);
  else if (what == "SUB" || what == "FUNCTION")
    EndProcedure(c);
  else
    // Also inside a procedure: the program ends from wherever it is.
    WriteProgramEndJump(c);
  return true;
}

bool EndCompilation(Compilation& c, TokenCursor& cursor, std::string&, std::string_view) {
  const Token& text = cursor.Next();
  if (!text.IsEnd()) {
    c.console().WriteLine("ENDCOMP processed: ");
    c.console().WriteLine(text.text);
  }
  c.drv.EndRequested = true;
  return false;
}

bool ErrorEndCompilation(Compilation& c, TokenCursor& cursor, std::string&, std::string_view) {
  std::string text = cursor.Next().Shown();
  c.drv.SourceLineText.clear();
  ReportError(c, text, Err::kErrorEndComp);
}

bool Push(Compilation& c, TokenCursor& cursor, std::string&, std::string_view) {
  std::string text = cursor.Rest();
  EvaluateExpression(c, text, kFormEax);
  EmitCode(c, "PUSH EAX");
  return true;
}

bool SetStringSize(Compilation& c, TokenCursor& cursor, std::string&, std::string_view) {
  const Token& value = cursor.Next();
  long long n = 0;
  if (value.kind != Token::Kind::kInteger || !ParseIntegerText(value.text, n))
    cursor.Fail(value, "", Err::kIntegerOnly);
  if (n < 0 || n > 65535) cursor.Fail(value, "String size out of range (0 to 65535): " + value.text);
  c.options.stringsize = static_cast<int>(n);
  return true;
}

template <auto kGenerator, auto kArg>
bool With(Compilation& c, TokenCursor& cursor, std::string&, std::string_view) {
  kGenerator(c, cursor, kArg);
  return true;
}

template <int kWidth, int kOperation>
bool MemoryBlock(Compilation& c, TokenCursor& cursor, std::string&, std::string_view) {
  CompileMemoryBlock(c, cursor, kWidth, kOperation);
  return true;
}

template <int kType>
bool DefLetters(Compilation& c, TokenCursor& cursor, std::string&, std::string_view) {
  DefineLetters(c, cursor, kType);
  return true;
}

template <void (*kGenerator)(Compilation&)>
bool Run(Compilation& c, TokenCursor&, std::string&, std::string_view) {
  kGenerator(c);
  return true;
}

template <void (*kGenerator)(Compilation&, TokenCursor&)>
bool Read(Compilation& c, TokenCursor& cursor, std::string&, std::string_view) {
  kGenerator(c, cursor);
  return true;
}

// DIM and REDIM: an ATOFFSET clause applies to its own statement only.
template <void (*kGenerator)(Compilation&, TokenCursor&)>
bool Declaration(Compilation& c, TokenCursor& cursor, std::string&, std::string_view) {
  kGenerator(c, cursor);
  c.sym.AtOffsetPending = 0;
  return true;
}

// For statements that are one fixed instruction. The table's lambdas capture nothing, which is
// what lets them convert to Handler.
bool Code(Compilation& c, std::string_view line) {
  EmitCode(c, line);
  return true;
}

bool NoZeroVars(Compilation& c, TokenCursor&, std::string&, std::string_view) {
  c.drv.NoZeroVarsRequest = 1;
  return true;
}

// INPUT, LINE INPUT and RANDOMIZE are the dialect's own unless the program
// uses the word itself: a SUB of that name, or a variable or array it
// assigns ("input = 5") keep working as before.
bool ProgramOwnsWord(Compilation& c, TokenCursor& cursor, const std::string& token) {
  int index = 0;
  if (FindSub(c, token, index) == 1) return true;
  const std::size_t mark = cursor.Position();
  const bool assigned = cursor.Next().text == "=";
  cursor.Rewind(mark);
  return assigned;
}

enum class Extension { kInput, kLine, kRandomize };

template <Extension kWhich>
bool ExtensionStatement(Compilation& c, TokenCursor& cursor, std::string& token, std::string_view) {
  if (!ProgramOwnsWord(c, cursor, token)) {
    if (kWhich == Extension::kRandomize) return Read<CompileRandomize>(c, cursor, token, "");
    if (kWhich == Extension::kInput) {
      CompileInput(c, cursor, false);
      return true;
    }
    const std::size_t mark = cursor.Position();
    if (Upper(cursor.Next().text) == "INPUT") {
      CompileInput(c, cursor, true);
      return true;
    }
    cursor.Rewind(mark);
  }
  AssignmentStatement(c, token);
  return true;
}

// The word is compared exactly with the capitalised token, so an entry written in small letters
// would never match.
struct Entry {
  std::string_view word;
  Handler run;
};

bool IsStatementWord(std::string_view upper);

// A procedure named like a statement could never be called: the statement
// would run in its place.
bool Declare(Compilation& c, TokenCursor& cursor, std::string&, std::string_view) {
  CompileDeclare(c, cursor);
  const std::string& name = c.ctl.DeclaredProcedureTable.back().name;
  if (IsStatementWord(Upper(name))) ReportError(c, "A SUB or FUNCTION can't be named like a statement: " + name);
  return true;
}

// In the order they are tried; the first match compiles the statement.
constexpr Entry kStatements[] = {
    {"%%ENDCOMP", EndCompilation},
    {"%%ERRORENDCOMP", ErrorEndCompilation},
    {"%%NOZEROVARS", NoZeroVars},
    {"SEEK", Read<SeekStatement>},
    {"POKES", Read<CompilePokes>},
    {"OUT", With<CompileOut, 1>},
    {"OUTW", With<CompileOut, 2>},
    {"OUTD", With<CompileOut, 3>},
    {"SETNEWOFFSET", Read<SetNewOffsetStatement>},
    {"CONST", Read<ConstStatement>},
    {"INT", Read<CompileInt>},
    {"INT16", Read<CompileInt16>},
    {"SETVECT", Read<CompileSetVect>},
    {"PUSH", Push},
    {"MEMFILLB", MemoryBlock<1, 2>},
    {"MEMFILL", MemoryBlock<1, 2>},
    {"MEMFILLW", MemoryBlock<2, 2>},
    {"MEMFILLD", MemoryBlock<3, 2>},
    {"MEMCOPYB", MemoryBlock<1, 1>},
    {"MEMCOPY", MemoryBlock<1, 1>},
    {"MEMCOPYW", MemoryBlock<2, 1>},
    {"MEMCOPYD", MemoryBlock<3, 1>},
    {"POKE", With<CompilePoke, 1>},
    {"POKEB", With<CompilePoke, 1>},
    {"POKEW", With<CompilePoke, 2>},
    {"POKED", With<CompilePoke, 3>},
    {"_ASM", InlineAssembly},
    {"SUB", Procedure<ProcedureKind::kSub, ProcedureBody::kBasic>},
    {"ASM_SUB", Procedure<ProcedureKind::kSub, ProcedureBody::kAssembly>},
    {"ASM_FUNCTION", Procedure<ProcedureKind::kFunction, ProcedureBody::kAssembly>},
    {"FUNCTION", Procedure<ProcedureKind::kFunction, ProcedureBody::kBasic>},
    {"DECLARE", Declare},
    {"OPEN", Read<OpenStatement>},
    {"CLOSE", Read<CloseStatement>},
    {"GET", With<GetPutStatement, 1>},
    {"PUT", With<GetPutStatement, 2>},
    {"PRINT", Read<CompilePrint>},
    {"COLOR", Read<CompileColor>},
    {"LOCATE", Read<CompileLocate>},
    {"CLS", [](Compilation& c, TokenCursor&, std::string&, std::string_view) { return Code(c, "CALL CLS"); }},
    {"INC", With<CompileIncDec, StepDirection::kUp>},
    {"DEC", With<CompileIncDec, StepDirection::kDown>},
    {"GOTO", Read<CompileGoto>},
    {"GOSUB", Read<CompileGosub>},
    {"RET", Read<CompileReturn>},
    {"RETURN", Read<CompileReturn>},
    {"DO", Read<CompileDo>},
    {"LOOP", Read<CompileLoop>},
    {"IF", Run<CompileIf>},
    {"ELSEIF", Run<CompileElseIf>},
    {"ELSE", Run<CompileElse>},
    {"SELECT", Run<CompileSelect>},
    {"CASE", Run<CompileCase>},
    {"FOR", Read<CompileFor>},
    {"NEXT", Read<CompileNext>},
    {"EXIT", Read<CompileExit>},
    {"TYPE", Read<TypeStatement>},
    {"DIM", Declaration<DimStatement>},
    {"REDIM", Declaration<RedimStatement>},
    {"_SETSTRINGSIZE", SetStringSize},
    {"DEFINT", DefLetters<kTypeInteger>},
    {"DEFLNG", DefLetters<kTypeLong>},
    {"DEFSNG", DefLetters<kTypeSingle>},
    {"DEFDBL", DefLetters<kTypeDouble>},
    {"DEFEXT", DefLetters<kTypeExtended>},
    {"DEFSTR", DefLetters<kTypeString>},
    {"DEFBYT", DefLetters<kTypeByte>},
    {"END", EndForms},
};

// The dialect's additions. A program may name its own procedures (and
// variables) like them: they are no statement words.
constexpr Entry kExtensionStatements[] = {
    {"INPUT", ExtensionStatement<Extension::kInput>},
    {"LINE", ExtensionStatement<Extension::kLine>},
    {"RANDOMIZE", ExtensionStatement<Extension::kRandomize>},
};

bool IsStatementWord(std::string_view upper) {
  for (const Entry& e : kStatements)
    if (e.word == upper) return true;
  return false;
}

// Statements that declare rather than run: they may stand between procedures.
constexpr std::string_view kDeclarations[] = {
    "SUB",    "FUNCTION", "ASM_SUB", "ASM_FUNCTION", "DECLARE", "CONST",  "TYPE",   "END",   "_SETSTRINGSIZE",
    "DEFINT", "DEFLNG",   "DEFSNG",  "DEFDBL",       "DEFEXT",  "DEFSTR", "DEFBYT", "%%NOZEROVARS",
};

// The first statement of the main program's level met after the first
// procedure began: the program has ended before it, so it never runs (a
// label there can be jumped to, and ends the watch). A DIM of scalars only
// declares them.
void WatchStatementAfterProcedures(Compilation& c, const std::string& statement, const std::string& token,
                                   const std::string& word) {
  if (c.drv.PassedProceduresWarned || c.ctl.ProcedureOpen || c.ctl.CurrentProcedureNumber == 0) return;
  if (!token.empty() && token.back() == ':') {
    c.drv.PassedProceduresWarned = true;
    return;
  }
  for (std::string_view w : kDeclarations)
    if (w == word) return;
  if ((word == "DIM" || word == "REDIM") && statement.find('(') == std::string::npos) return;
  c.drv.PassedProceduresWarned = true;
  WriteWarning(c,
               "the statement of line " + NumberText(CurrentPlace(c).lineNumber) +
                   " never runs: statements after the first SUB or FUNCTION are not part of the main program: ",
               TrimText(statement));
}

// UTF-8 in a string literal: the program prints bytes, which the screen shows
// as code page 437 characters, not as the text the editor showed.
void WatchUtf8Literal(Compilation& c, const std::string& s) {
  bool quoted = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    unsigned char ch = static_cast<unsigned char>(s[i]);
    if (ch == '"') quoted = !quoted;
    if (!quoted && ch == '\'') return;
    if (!quoted || ch < 0xC2 || ch > 0xF4) continue;
    std::size_t follow = ch >= 0xF0 ? 3 : ch >= 0xE0 ? 2 : 1;
    bool sequence = i + follow < s.size();
    for (std::size_t k = 1; sequence && k <= follow; ++k)
      sequence = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
    if (sequence) {
      WriteWarning(c, "this string holds UTF-8 text, whose bytes the program prints as code page 437 characters: ",
                   TrimText(s), "\"");
      return;
    }
  }
}

}  // namespace

void CompileLabel(Compilation& c, const TokenCursor& cursor, const Token& label) {
  const std::string& token = label.text;
  std::string name = token.substr(0, token.size() - 1);
  bool valid = label.kind != Token::Kind::kWordList && !name.empty() && name.size() <= kMaxLabelLength;
  for (char ch : name) valid = valid && IsLabelCharacter(ch);
  if (!valid) {
    // Show the label as it was written.
    const std::string& line = cursor.Text();
    std::string written = TrimText(line.substr(0, std::min(static_cast<std::size_t>(label.end), line.size())));
    cursor.Fail(label, "Invalid label name: " + (written.empty() ? token : written));
  }
  DefineLabel(c, name, token);
  EmitCode(c, "qfprog_" + Lower(token));
}

bool DispatchStatement(Compilation& c, TokenCursor& cursor, const Token& first, const std::string& word) {
  std::string token = first.text;
  WatchStatementAfterProcedures(c, cursor.Text(), token, word);
  WatchUtf8Literal(c, cursor.Text());
  for (const Entry& e : kStatements)
    if (e.word == word) return e.run(c, cursor, token, e.word);
  for (const Entry& e : kExtensionStatements)
    if (e.word == word) return e.run(c, cursor, token, e.word);
  if (!token.empty() && token.back() == ':') {
    CompileLabel(c, cursor, first);
    return true;
  }
  AssignmentStatement(c, token);
  return true;
}

}  // namespace qf
