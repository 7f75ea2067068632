/*
 * With the linenumbers option at 1, puts a numbered label and a store of its address into
 * qf_curstmt before a statement's first instruction, then builds the table that maps labels to
 * lines and files. BeginStatementMark arms a mark, WritePendingMark spends it on the first line
 * that holds an instruction, and EndStatementMark drops one left unspent. They share c.drv.Marks,
 * so LineTableData covers just the marks written before it is called.
 */
#include "host/line_marks.h"

#include "driver/compilation.h"
#include "host/emit.h"

namespace qf {

namespace {

bool Enabled(const Compilation& c) { return c.options.linenumbers == 1; }

std::string MarkLabel(int n) { return "qf_ln" + std::to_string(n); }

std::string StoreLine(int n) { return "MOV DWORD [qf_curstmt], " + MarkLabel(n); }

// A line that holds an instruction: not empty, not a comment, not a label alone.
bool IsInstruction(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos || line[first] == ';') return false;
  const std::size_t last = line.find_last_not_of(" \t");
  const std::string_view word = line.substr(first, last - first + 1);
  // A single word ending in a colon is refused, such as "L1:"; "L1: NOP" passes, as its last
  // character is no colon.
  return !(word.back() == ':' && word.find_first_of(" \t") == std::string_view::npos);
}

// The index becomes part of the qf_lnfile label, so entries keep their position once added.
int FileIndex(LineMarkState& m, const std::string& name) {
  for (std::size_t i = 0; i < m.files.size(); ++i)
    if (m.files[i] == name) return static_cast<int>(i);
  m.files.push_back(name);
  return static_cast<int>(m.files.size() - 1);
}

// The library's message buffer has room for a name this long; a longer
// one keeps its end, where the file's own name is.
constexpr std::size_t kLongestName = 100;

// The characters of a name as byte values: a name may hold quotes.
std::string Bytes(const std::string& name) {
  const std::string text = name.size() > kLongestName ? name.substr(name.size() - kLongestName) : name;
  std::string out;
  // Going through unsigned char keeps bytes above 127 from turning negative; "AB" gives "65, 66,
  // 0".
  for (unsigned char ch : text) out += std::to_string(static_cast<unsigned>(ch)) + ", ";
  return out + "0";
}

}  // namespace

void BeginStatementMark(Compilation& c) { c.drv.Marks.pending = Enabled(c) && !c.drv.InAssemblyBody; }

void EndStatementMark(Compilation& c) { c.drv.Marks.pending = false; }

void WritePendingMark(Compilation& c, std::string_view line) {
  LineMarkState& m = c.drv.Marks;
  if (!m.pending || !IsInstruction(line)) return;
  // Cleared before the lines below are emitted, so one statement gets one mark.
  m.pending = false;
  const auto level = static_cast<std::size_t>(c.drv.IncludeLevel);
  m.marks.push_back({FileIndex(m, c.drv.FileNameTable[level]), c.drv.LineCounter[level]});
  // The count after the push is the mark's number: numbering starts at 1, and 0 means no mark yet.
  m.current = static_cast<int>(m.marks.size());
  EmitCode(c, MarkLabel(m.current) + ":");
  EmitCode(c, StoreLine(m.current));
}

// Stores the latest mark's label again without making a new mark or table row.
void RestoreStatementMark(Compilation& c) {
  if (Enabled(c) && c.drv.Marks.current > 0) EmitCode(c, StoreLine(c.drv.Marks.current));
}

std::vector<std::string> LineTableData(const Compilation& c) {
  std::vector<std::string> out;
  if (!Enabled(c)) return out;
  const LineMarkState& m = c.drv.Marks;
  out.push_back("qf_curstmt DD 0");
  out.push_back("qf_faulteip DD 0");
  out.push_back("qf_where_done DB 0");
  out.push_back("qf_linetable:");
  for (std::size_t i = 0; i < m.marks.size(); ++i)
    out.push_back("DD " + MarkLabel(static_cast<int>(i + 1)) + ", " + std::to_string(m.marks[i].line) + ", qf_lnfile" +
                  std::to_string(m.marks[i].file));
  out.push_back("qf_linetable_end:");
  for (std::size_t i = 0; i < m.files.size(); ++i)
    out.push_back("qf_lnfile" + std::to_string(static_cast<long long>(i)) + " DB " + Bytes(m.files[i]));
  return out;
}

}  // namespace qf
